#include "platform/SafeFileName.h"

bool IsSafeFileNamePart(const QString& part)
{
    static const QString refused = QStringLiteral("/\\:*?[]<>|\"");
    if (part.isEmpty() || part.contains(QLatin1String("..")))
        return false;
    for (const QChar c : part)
        if (refused.contains(c) || c.category() == QChar::Other_Control || c.isSurrogate())
            return false;
    return true;
}
