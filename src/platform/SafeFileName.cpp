#include "platform/SafeFileName.h"

#include <QDir>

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
bool safeFileNameIsFiller(char32_t u) { return u == 0x115F || u == 0x1160 || u == 0x3164 || u == 0xFFA0 || u == 0x2800; }

// One character of a name: a whole UTF-16 pair is one character, a lone half is one of its own.
struct SafeFileNameChar {
    char32_t code;
    bool loneHalf;
};

// The character that starts at `at`, and how many UTF-16 units it takes.
SafeFileNameChar safeFileNameCharAt(const QString& name, qsizetype at, qsizetype* units)
{
    const QChar c = name.at(at);
    if (c.isHighSurrogate() && at + 1 < name.size() && name.at(at + 1).isLowSurrogate()) {
        *units = 2;
        return {QChar::surrogateToUcs4(c, name.at(at + 1)), false};
    }
    *units = 1;
    return {c.unicode(), c.isSurrogate()};
}

// What a listing does not show, or the system's calls cut (a format character above the first
// plane, such as a tag, included).
bool safeFileNameIsInvisible(const SafeFileNameChar& c)
{
    const QChar::Category category = QChar::category(c.code);
    return c.loneHalf || safeFileNameIsFiller(c.code) || category == QChar::Other_Control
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
    for (qsizetype at = 0, units = 1; at < part.size(); at += units) {
        const SafeFileNameChar c = safeFileNameCharAt(part, at, &units);
        if ((c.code < 0x10000 && refused.contains(QChar(char16_t(c.code)))) || safeFileNameIsInvisible(c))
            return false;
    }
    return true;
}

QString ShownName(const QString& name)
{
    QString shown;
    for (qsizetype at = 0, units = 1; at < name.size(); at += units) {
        const SafeFileNameChar c = safeFileNameCharAt(name, at, &units);
        if (safeFileNameIsInvisible(c))
            shown += QStringLiteral("\\x%1").arg(uint(c.code), c.code > 0xFF ? 4 : 2, 16, QLatin1Char('0'));
        else
            shown += name.mid(at, units);
    }
    return shown;
}

QString ShownPath(const QString& path) { return ShownName(QDir::toNativeSeparators(path)); }
