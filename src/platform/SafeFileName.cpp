#include "platform/SafeFileName.h"

namespace {

// A device's name on the commissioner's system: the name itself, whatever follows its first dot.
bool safeFileNameIsDevice(const QString& part)
{
    QString base = part.left(part.indexOf(QLatin1Char('.'))).toUpper();
    while (base.endsWith(QLatin1Char(' ')))
        base.chop(1);
    for (const char* device : {"CON", "PRN", "AUX", "NUL"})
        if (base == QLatin1String(device))
            return true;
    if (base.size() != 4 || !(base.startsWith(QLatin1String("COM")) || base.startsWith(QLatin1String("LPT"))))
        return false;
    const QChar n = base.at(3);
    return (n >= QLatin1Char('1') && n <= QLatin1Char('9')) || n == QChar(0x00B9) || n == QChar(0x00B2)
           || n == QChar(0x00B3);
}

}  // namespace

bool IsSafeFileNamePart(const QString& part)
{
    static const QString refused = QStringLiteral("/\\:*?[]<>|\"");
    if (part.isEmpty() || part.contains(QLatin1String("..")) || part.endsWith(QLatin1Char('.'))
        || part.endsWith(QLatin1Char(' ')) || safeFileNameIsDevice(part))
        return false;
    for (const QChar c : part) {
        const QChar::Category category = c.category();
        if (refused.contains(c) || c.isSurrogate() || category == QChar::Other_Control || category == QChar::Other_Format
            || category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
            return false;
    }
    return true;
}
