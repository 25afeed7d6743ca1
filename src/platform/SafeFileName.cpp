#include "platform/SafeFileName.h"

namespace {

// A device's name on the commissioner's system: the name itself, whatever follows its first dot.
bool safeFileNameIsDevice(const QString& part)
{
    QString base = part.left(part.indexOf(QLatin1Char('.'))).toUpper();
    while (base.endsWith(QLatin1Char(' ')))
        base.chop(1);
    for (const char* device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"})
        if (base == QLatin1String(device))
            return true;
    if (base.size() != 4 || !(base.startsWith(QLatin1String("COM")) || base.startsWith(QLatin1String("LPT"))))
        return false;
    const QChar n = base.at(3);
    return (n >= QLatin1Char('1') && n <= QLatin1Char('9')) || n == QChar(0x00B9) || n == QChar(0x00B2)
           || n == QChar(0x00B3);
}

// Letters that draw nothing (Hangul fillers, the blank Braille pattern): a name of them alone, or
// with them inside, reads as another in a listing.
bool safeFileNameIsFiller(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x115F || u == 0x1160 || u == 0x3164 || u == 0xFFA0 || u == 0x2800;
}

// What a listing does not show, or the system's calls cut.
bool safeFileNameIsInvisible(QChar c)
{
    const QChar::Category category = c.category();
    return c.isSurrogate() || safeFileNameIsFiller(c) || category == QChar::Other_Control
           || category == QChar::Other_Format || category == QChar::Separator_Line
           || category == QChar::Separator_Paragraph;
}

}  // namespace

bool IsSafeFileNamePart(const QString& part)
{
    static const QString refused = QStringLiteral("/\\:*?[]<>|\"");
    if (part.isEmpty() || part.contains(QLatin1String("..")) || part.endsWith(QLatin1Char('.'))
        || part.endsWith(QLatin1Char(' ')) || safeFileNameIsDevice(part))
        return false;
    for (const QChar c : part)
        if (refused.contains(c) || safeFileNameIsInvisible(c))
            return false;
    return true;
}

QString ShownName(const QString& name)
{
    QString shown;
    for (const QChar c : name) {
        if (safeFileNameIsInvisible(c))
            shown += QStringLiteral("\\x%1").arg(c.unicode(), c.unicode() > 0xFF ? 4 : 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}
