#include "platform/SettingsText.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <utility>
#include <vector>

// The reader's rules are followed to the letter, quirks included (an escaped character it does
// not know is dropped, "\x" takes every hexadecimal digit that follows, a quote ends a value's
// blanks, a blank after the byte order mark that opens the file stays in the first key's name): a
// hand-written file gives here the key it gave the toolkit, or is refused where that key would
// not be the one it shows.

namespace {

bool settingsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool settingsSpecial(char c)
{
    return c == '\n' || c == '\r' || c == '"' || c == ';' || c == '=' || c == '\\';
}

int settingsHexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int settingsOctalDigit(char c) { return c >= '0' && c <= '7' ? c - '0' : -1; }

// One logical line: where it starts, how long it is, where its first "=" outside quotes stands
// (-1: none), all in the data's own positions.
struct SettingsLine {
    qsizetype start = 0;
    qsizetype size = 0;
    qsizetype equals = -1;
};

// The next logical line from `pos`, as the reader cuts them: blanks and empty lines before it
// skipped, a comment at a line's start skipped whole, a line break inside quotes or after a
// backslash kept in the line, a ";" outside quotes ending it. False at the end of the data.
bool nextSettingsLine(QByteArrayView data, qsizetype& pos, SettingsLine& line)
{
    const qsizetype n = data.size();
    bool quoted = false;
    bool ended = false;
    line.equals = -1;
    line.start = pos;
    while (line.start < n && settingsBlank(data[line.start]))
        ++line.start;
    qsizetype i = line.start;
    while (i < n && !ended) {
        const char c = data[i++];
        if (!settingsSpecial(c))
            continue;
        switch (c) {
        case '=':
            if (!quoted && line.equals < 0)
                line.equals = i - 1;
            break;
        case '\n':
        case '\r':
            if (i == line.start + 1) {
                ++line.start;
            } else if (!quoted) {
                --i;
                ended = true;
            }
            break;
        case '\\':
            // The escaped character belongs to the line, a line break too (CR LF and LF CR as one).
            if (i < n) {
                const char next = data[i++];
                if (i < n && ((next == '\n' && data[i] == '\r') || (next == '\r' && data[i] == '\n')))
                    ++i;
            }
            break;
        case '"':
            quoted = !quoted;
            break;
        default:  // ';'
            if (i == line.start + 1) {
                while (i < n && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < n && settingsBlank(data[i]))
                    ++i;
                line.start = i;
            } else if (!quoted) {
                --i;
                ended = true;
            }
        }
    }
    pos = i;
    line.size = i - line.start;
    return line.size > 0;
}

// A key's name with its escapes undone: "\" is "/", "%XX" and "%UXXXX" a character.
QString settingsKeyName(QByteArrayView raw)
{
    const QString text = QString::fromUtf8(raw);
    QString name;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\')) {
            name += QLatin1Char('/');
            ++i;
            continue;
        }
        if (c != QLatin1Char('%') || i == text.size() - 1) {
            name += c;
            ++i;
            continue;
        }
        qsizetype first = i + 1;
        qsizetype digits = 2;
        if (text[first] == QLatin1Char('U')) {
            ++first;
            digits = 4;
        }
        bool ok = false;
        const ushort code = first + digits <= text.size() ? QStringView(text).sliced(first, digits).toUShort(&ok, 16) : 0;
        if (!ok) {
            name += QLatin1Char('%');
            ++i;
            continue;
        }
        name += QChar(code);
        i = first + digits;
    }
    return name;
}

// Bytes that decode to UTF-8 text and back unchanged: nothing replaced, a byte order mark kept.
bool isUtf8Text(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder(bytes);
    return !decoder.hasError() && text.toUtf8() == bytes;
}

// A value as the reader unescapes it: one text, or a list when a comma stands outside quotes.
struct SettingsValue {
    QString text;
    QStringList list;
    bool isList = false;
    bool utf8 = true;  // every byte taken as it stands forms UTF-8 text
};

void chopSettingsBlanks(QString& text, qsizetype keep)
{
    qsizetype size = text.size();
    while (size > keep && (text[size - 1] == QLatin1Char(' ') || text[size - 1] == QLatin1Char('\t')))
        --size;
    text.truncate(size);
}

// Appends the character a known escape ("\n", "\"", …) stands for; false for any other.
bool appendSettingsEscape(QString& text, char escaped)
{
    static const char escapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'},  {'t', '\t'},
                                      {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    for (const auto& e : escapes) {
        if (escaped == e[0]) {
            text += QLatin1Char(e[1]);
            return true;
        }
    }
    return false;
}

// A value read from its bytes as the reader unescapes them, step by step: blanks before an item,
// plain runs, escapes, quotes, commas between items.
class SettingsValueReader {
public:
    explicit SettingsValueReader(QByteArrayView raw) : m_raw(raw), m_size(raw.size()) {}

    SettingsValue read()
    {
        skipBlanks();
        while (m_at < m_size) {
            const char c = m_raw[m_at];
            if (c == '\\') {
                // A value that ends inside an escape keeps the blanks before it.
                if (!readEscape())
                    return finish(false);
            } else if (c == '"') {
                readQuote();
            } else if (c == ',' && !m_inQuotes) {
                endItem();
            } else {
                readPlainRun();
            }
        }
        return finish(true);
    }

private:
    QString& text() { return m_value.text; }

    void skipBlanks()
    {
        while (m_at < m_size && (m_raw[m_at] == ' ' || m_raw[m_at] == '\t'))
            ++m_at;
        m_keep = text().size();
    }

    // After the backslash. False when the value ends before the escape does.
    bool readEscape()
    {
        if (++m_at >= m_size)
            return false;
        const char escaped = m_raw[m_at++];
        if (appendSettingsEscape(text(), escaped)) {
            m_keep = text().size();
            return true;
        }
        if (escaped == 'x') {
            if (m_at >= m_size)
                return false;
            if (settingsHexDigit(m_raw[m_at]) >= 0) {
                readNumber(16, 0);
                return true;
            }
        } else if (settingsOctalDigit(escaped) >= 0) {
            readNumber(8, settingsOctalDigit(escaped));
            return true;
        } else if (escaped == '\n' || escaped == '\r') {
            // A line continued: CR LF and LF CR are one break.
            if (m_at < m_size && (m_raw[m_at] == '\n' || m_raw[m_at] == '\r') && m_raw[m_at] != escaped)
                ++m_at;
        }
        // Any other escaped character is dropped.
        m_keep = text().size();
        return true;
    }

    // Every digit of the base that follows is taken, as many as there are.
    void readNumber(int base, int first)
    {
        char16_t code = char16_t(first);
        for (; m_at < m_size; ++m_at) {
            const int digit = base == 16 ? settingsHexDigit(m_raw[m_at]) : settingsOctalDigit(m_raw[m_at]);
            if (digit < 0)
                break;
            code = char16_t(code * base + digit);
        }
        text() += QChar(code);
        m_keep = text().size();
    }

    void readQuote()
    {
        ++m_at;
        m_quotedItem = true;
        m_inQuotes = !m_inQuotes;
        if (!m_inQuotes)
            skipBlanks();
    }

    void endItem()
    {
        if (!m_quotedItem)
            chopSettingsBlanks(text(), m_keep);
        m_value.isList = true;
        m_value.list.append(std::exchange(text(), QString()));
        m_quotedItem = false;
        ++m_at;
        skipBlanks();
    }

    // Up to the next backslash, quote or comma, decoded by the one decoder of the whole value.
    void readPlainRun()
    {
        qsizetype end = m_at + 1;
        while (end < m_size && m_raw[end] != '\\' && m_raw[end] != '"' && m_raw[end] != ',')
            ++end;
        const QByteArrayView bytes = m_raw.sliced(m_at, end - m_at);
        text() += m_utf8(bytes);
        m_value.utf8 = m_value.utf8 && isUtf8Text(bytes);
        m_at = end;
    }

    SettingsValue finish(bool chopBlanks)
    {
        if (chopBlanks && !m_quotedItem)
            chopSettingsBlanks(text(), m_keep);
        if (m_value.isList)
            m_value.list.append(text());
        return std::move(m_value);
    }

    QByteArrayView m_raw;
    qsizetype m_size;
    qsizetype m_at = 0;
    SettingsValue m_value;
    // One decoder for the whole value, as the reader's: a byte order mark at its start goes.
    QStringDecoder m_utf8{QStringDecoder::Utf8};
    bool m_inQuotes = false;
    bool m_quotedItem = false;  // the item has quotes: none of its blanks is chopped
    qsizetype m_keep = 0;       // what escapes gave is never chopped
};

// How many arguments the reader finds in "@Rect(1 2 3 4)" from its parenthesis: one at each blank
// and at each closing parenthesis.
qsizetype settingsArgumentCount(QStringView text, qsizetype open)
{
    qsizetype count = 0;
    for (qsizetype k = open + 1; k < text.size(); ++k)
        count += text[k] == QLatin1Char(' ') || text[k] == QLatin1Char(')');
    return count;
}

// The value as the reader types it: a text, bytes taken as UTF-8 text, or another kind of value.
SettingsString settingsTyped(const SettingsValue& value)
{
    SettingsString out;
    auto notText = [&](const char* why) {
        out.state = SettingsString::NotText;
        out.why = QString::fromUtf8(why);
        return out;
    };
    auto isText = [&](const QString& text) {
        out.state = SettingsString::Text;
        out.text = text;
        return out;
    };
    if (value.isList)
        return notText("une liste de valeurs (une virgule hors des guillemets)");
    // The reader gives what it could decode, which is not what the file says.
    if (!value.utf8)
        return notText("des octets qui ne forment pas un texte UTF-8");
    const QString& s = value.text;
    if (s.startsWith(QLatin1Char('@'))) {
        if (s.endsWith(QLatin1Char(')'))) {
            if (s.startsWith(QLatin1String("@ByteArray("))) {
                const QStringView inside = QStringView(s).sliced(11).chopped(1);
                const QByteArray bytes = inside.toLatin1();
                // Bytes are text when every character is one byte and the bytes are UTF-8.
                const bool oneByteEach = std::all_of(inside.begin(), inside.end(), [](QChar c) { return c.unicode() <= 0xFF; });
                if (!oneByteEach || !isUtf8Text(bytes))
                    return notText("des octets « @ByteArray(…) » qui ne forment pas un texte UTF-8");
                return isText(QString::fromUtf8(bytes));
            }
            if (s.startsWith(QLatin1String("@String(")))
                return isText(QStringView(s).sliced(8).chopped(1).toString());
            if (s.startsWith(QLatin1String("@Variant(")))
                return notText("une valeur codée « @Variant(…) »");
            if (s.startsWith(QLatin1String("@DateTime(")))
                return notText("une date « @DateTime(…) »");
            if ((s.startsWith(QLatin1String("@Rect(")) && settingsArgumentCount(s, 5) == 4)
                || (s.startsWith(QLatin1String("@Size(")) && settingsArgumentCount(s, 5) == 2)
                || (s.startsWith(QLatin1String("@Point(")) && settingsArgumentCount(s, 6) == 2))
                return notText("une valeur géométrique « @Rect », « @Size » ou « @Point »");
            if (s == QLatin1String("@Invalid()"))
                return notText("la valeur nulle « @Invalid() »");
        }
        if (s.startsWith(QLatin1String("@@")))
            return isText(s.mid(1));
    }
    return isText(s);
}

// The line (from 1) of the byte at `at`: CR LF, LF and CR each end one.
int settingsLineNumber(QByteArrayView bytes, qsizetype at)
{
    int line = 1;
    for (qsizetype k = 0; k < at && k < bytes.size(); ++k) {
        if (bytes[k] == '\n' || (bytes[k] == '\r' && (k + 1 >= bytes.size() || bytes[k + 1] != '\n')))
            ++line;
    }
    return line;
}

// The general section as the reader gathers it: each part of the file under no section or under
// [General], in order, the parts joined by a line break.
struct SettingsGeneral {
    QByteArray text;
    std::vector<std::pair<qsizetype, qsizetype>> parts;  // where each part starts, here and in the file

    // The file's position of a position here.
    qsizetype inFile(qsizetype at) const
    {
        auto part = parts.begin();
        for (auto p = parts.begin(); p != parts.end(); ++p)
            if (p->first <= at)
                part = p;
        return part->second + (at - part->first);
    }
};

// The reader looks for sections after a byte order mark but gathers the first part from the
// file's first byte: the mark stays at the start of the first line, where the line's blanks are
// not skipped and stay in its key's name.
SettingsGeneral settingsGeneralSection(QByteArrayView data)
{
    SettingsGeneral general;
    bool inGeneral = true;
    qsizetype partStart = 0;
    auto gather = [&](qsizetype end) {
        if (!inGeneral)
            return;
        if (!general.text.isEmpty())
            general.text += '\n';
        general.parts.emplace_back(general.text.size(), partStart);
        general.text += data.sliced(partStart, end - partStart);
    };
    qsizetype pos = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    SettingsLine line;
    while (nextSettingsLine(data, pos, line)) {
        if (data[line.start] != '[')
            continue;
        gather(line.start);
        const QByteArrayView header = data.sliced(line.start, line.size);
        qsizetype close = header.indexOf(']');
        if (close < 0)
            close = header.size();
        inGeneral = header.sliced(1, close - 1).trimmed().compare("general", Qt::CaseInsensitive) == 0;
        partStart = pos;
    }
    gather(data.size());
    return general;
}

bool settingsShowsNothing(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return QChar::isSpace(c) || category == QChar::Other_Control || category == QChar::Other_Format;
}

// A name that is `key` once the blanks, controls and format characters at its ends are dropped,
// but is not `key` itself.
bool settingsNameHidesKey(const QString& name, const QString& key)
{
    if (name == key)
        return false;
    const QList<uint> codes = name.toUcs4();
    qsizetype first = 0;
    qsizetype last = codes.size();
    while (first < last && settingsShowsNothing(codes[first]))
        ++first;
    while (last > first && settingsShowsNothing(codes[last - 1]))
        --last;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codes.constData()) + first, last - first) == key;
}

// The line of the general section that counts for `key`: the last one given under its name, or
// under a name that hides it. None: `at` is -1.
struct SettingsKeyLine {
    qsizetype at = -1;
    bool misnamed = false;
    QByteArrayView value;
};

SettingsKeyLine settingsKeyLine(QByteArrayView general, const QString& key)
{
    SettingsKeyLine found;
    qsizetype pos = 0;
    SettingsLine line;
    while (nextSettingsLine(general, pos, line)) {
        if (line.equals < 0)
            continue;
        const QString name = settingsKeyName(general.sliced(line.start, line.equals - line.start).trimmed());
        const bool misnamed = settingsNameHidesKey(name, key);
        if (name != key && !misnamed)
            continue;
        found.at = line.start;
        found.misnamed = misnamed;
        found.value = general.sliced(line.equals + 1, line.start + line.size - line.equals - 1);
    }
    return found;
}

}  // namespace

SettingsString ReadSettingsString(const QByteArray& bytes, const QString& key)
{
    const SettingsGeneral general = settingsGeneralSection(bytes);
    const SettingsKeyLine keyLine = settingsKeyLine(general.text, key);
    if (keyLine.at < 0)
        return {};
    SettingsString found;
    if (keyLine.misnamed) {
        found.state = SettingsString::Misnamed;
        found.why = QStringLiteral("un blanc ou un caractère invisible (marque d'ordre des octets U+FEFF, caractère de "
                                   "contrôle) le précède ou le suit");
    } else {
        found = settingsTyped(SettingsValueReader(keyLine.value).read());
    }
    found.line = settingsLineNumber(bytes, general.inFile(keyLine.at));
    return found;
}
