#include "platform/SafeFileName.h"

#include <QDir>
#include <QFile>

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

// Unicode's default-ignorable characters, whole: a font draws none of them, whatever it holds,
// whether or not the toolkit's tables know them yet (U+2065, U+FFF0 are not assigned, the variation
// selectors are marks). The Hangul fillers are among them.
struct SafeFileNameRange {
    char32_t first, last;
};
constexpr SafeFileNameRange kSafeFileNameIgnorable[] = {
    {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C},   {0x115F, 0x1160},   {0x17B4, 0x17B5},
    {0x180B, 0x180F},   {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x206F},   {0x3164, 0x3164},
    {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFF8},   {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

bool safeFileNameIsIgnorable(char32_t u)
{
    for (const SafeFileNameRange& r : kSafeFileNameIgnorable)
        if (u >= r.first && u <= r.last)
            return true;
    return false;
}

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

// What shows nothing, changes how others show, or the system's calls cut: the default-ignorables,
// the controls, every format character (a tag above the first plane included), the line and
// paragraph separators, the blank Braille pattern, and a lone half.
bool safeFileNameIsHidden(const SafeFileNameChar& c)
{
    const QChar::Category category = QChar::category(c.code);
    return c.loneHalf || c.code == 0x2800 || safeFileNameIsIgnorable(c.code) || category == QChar::Other_Control
           || category == QChar::Other_Format || category == QChar::Separator_Line
           || category == QChar::Separator_Paragraph;
}

bool safeFileNameIsHexDigit(char32_t u)
{
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

// What a shown text does with a backslash: a name's is escaped; a text that holds shown names
// keeps its own, which start their escapes.
enum class SafeFileNameBackslash { Escaped, Kept };

// A shown name as it is built: an escape's digits end where the next character is no hexadecimal
// digit, so that a digit right after an escape is escaped as well.
class SafeFileNameShown {
public:
    void escape(char32_t value, int digits)
    {
        m_text += QStringLiteral("\\x%1").arg(uint(value), digits, 16, QLatin1Char('0'));
        m_afterEscape = true;
    }
    // A character escaped: two digits up to U+007F, four up to U+FFFF, as many as it takes above.
    void escapeChar(char32_t code) { escape(code, code <= 0x7F ? 2 : code <= 0xFFFF ? 4 : 0); }
    void add(const SafeFileNameChar& c, QStringView units, SafeFileNameBackslash backslash)
    {
        if (safeFileNameIsHidden(c) || (c.code == '\\' && backslash == SafeFileNameBackslash::Escaped)
            || (m_afterEscape && safeFileNameIsHexDigit(c.code))) {
            escapeChar(c.code);
            return;
        }
        m_text += units;
        m_afterEscape = false;
    }
    QString text() const { return m_text; }

private:
    QString m_text;
    bool m_afterEscape = false;
};

QString safeFileNameShown(const QString& name, SafeFileNameBackslash backslash)
{
    SafeFileNameShown shown;
    for (qsizetype at = 0, units = 1; at < name.size(); at += units) {
        const SafeFileNameChar c = safeFileNameCharAt(name, at, &units);
        shown.add(c, QStringView(name).mid(at, units), backslash);
    }
    return shown.text();
}

// The length of the well-formed UTF-8 sequence at `at` (Unicode's table of well-formed byte
// sequences: no overlong form, no half of a UTF-16 pair, nothing above U+10FFFF), with its
// character; 0 when the byte there starts none.
int safeFileNameUtf8At(const QByteArray& bytes, qsizetype at, char32_t* code)
{
    const auto byte = [&](qsizetype i) { return i < bytes.size() ? uchar(bytes.at(i)) : 0u; };
    const uint lead = byte(at);
    if (lead < 0x80) {
        *code = lead;
        return 1;
    }
    // The second byte's range: narrower after E0, ED, F0 and F4.
    const int length = lead >= 0xC2 && lead <= 0xDF   ? 2
                       : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                      : 0;
    if (length == 0)
        return 0;
    const uint low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const uint high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    char32_t value = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const uint next = byte(at + i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF))
            return 0;
        value = (value << 6) | (next & 0x3F);
    }
    *code = value;
    return length;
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
        if ((c.code < 0x10000 && refused.contains(QChar(char16_t(c.code)))) || safeFileNameIsHidden(c))
            return false;
    }
    return true;
}

QString ShownName(const QString& name) { return safeFileNameShown(name, SafeFileNameBackslash::Escaped); }

QString ShownPath(const QString& path) { return ShownName(QDir::toNativeSeparators(path)); }

QString ShownText(const QString& text) { return safeFileNameShown(text, SafeFileNameBackslash::Kept); }

QString ShownBytes(const QByteArray& name)
{
    SafeFileNameShown shown;
    for (qsizetype at = 0; at < name.size();) {
        char32_t code = 0;
        const int length = safeFileNameUtf8At(name, at, &code);
        if (length == 0) {
            shown.escape(uchar(name.at(at)), 2);
            ++at;
            continue;
        }
        const QString character = QString::fromUcs4(&code, 1);
        shown.add({code, /*loneHalf=*/false}, character, SafeFileNameBackslash::Escaped);
        at += length;
    }
    return shown.text();
}

bool IsFileNameKeptByToolkitText(const QByteArray& name) { return QFile::encodeName(QFile::decodeName(name)) == name; }
