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
// blanks): a hand-written file gives here the key it gave the toolkit.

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

SettingsValue settingsValue(QByteArrayView raw)
{
    static const char escapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'},  {'t', '\t'},
                                      {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    enum class Step { Blanks, Plain, Hex, Octal };
    SettingsValue value;
    QString& text = value.text;
    // One decoder for the whole value, as the reader's: a byte order mark at its start goes.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const qsizetype n = raw.size();
    qsizetype i = 0;
    bool inQuotes = false;
    bool quotedItem = false;  // the item has quotes: none of its blanks is chopped
    qsizetype keep = 0;       // what escapes gave is never chopped
    char16_t code = 0;
    Step step = Step::Blanks;
    for (;;) {
        if (step == Step::Blanks) {
            while (i < n && (raw[i] == ' ' || raw[i] == '\t'))
                ++i;
            step = Step::Plain;
            keep = text.size();
            continue;
        }
        if (step == Step::Hex || step == Step::Octal) {
            const int digit = i >= n ? -1 : step == Step::Hex ? settingsHexDigit(raw[i]) : settingsOctalDigit(raw[i]);
            if (digit >= 0) {
                code = char16_t(code * (step == Step::Hex ? 16 : 8) + digit);
                ++i;
                continue;
            }
            text += QChar(code);
            if (i >= n)
                break;
            step = Step::Plain;
            keep = text.size();
            continue;
        }
        if (i >= n) {
            if (!quotedItem)
                chopSettingsBlanks(text, keep);
            break;
        }
        const char c = raw[i];
        if (c == '\\') {
            if (++i >= n)
                break;
            const char escaped = raw[i++];
            bool known = false;
            for (const auto& e : escapes) {
                if (escaped == e[0]) {
                    text += QLatin1Char(e[1]);
                    known = true;
                    break;
                }
            }
            if (known) {
                keep = text.size();
                continue;
            }
            if (escaped == 'x') {
                code = 0;
                if (i >= n)
                    break;
                if (settingsHexDigit(raw[i]) >= 0) {
                    step = Step::Hex;
                    continue;
                }
            } else if (settingsOctalDigit(escaped) >= 0) {
                code = char16_t(settingsOctalDigit(escaped));
                step = Step::Octal;
                continue;
            } else if (escaped == '\n' || escaped == '\r') {
                if (i < n && (raw[i] == '\n' || raw[i] == '\r') && raw[i] != escaped)
                    ++i;
            }
            // Any other escaped character is dropped.
            keep = text.size();
            continue;
        }
        if (c == '"') {
            ++i;
            quotedItem = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                step = Step::Blanks;
            continue;
        }
        if (c == ',' && !inQuotes) {
            if (!quotedItem)
                chopSettingsBlanks(text, keep);
            value.isList = true;
            value.list.append(std::exchange(text, QString()));
            quotedItem = false;
            ++i;
            step = Step::Blanks;
            continue;
        }
        qsizetype j = i + 1;
        while (j < n && raw[j] != '\\' && raw[j] != '"' && raw[j] != ',')
            ++j;
        const QByteArrayView bytes = raw.sliced(i, j - i);
        text += utf8(bytes);
        value.utf8 = value.utf8 && isUtf8Text(bytes);
        i = j;
    }
    if (value.isList)
        value.list.append(text);
    return value;
}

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

}  // namespace

SettingsString ReadSettingsString(const QByteArray& bytes, const QString& key)
{
    QByteArrayView data(bytes);
    qsizetype skipped = 0;
    if (data.startsWith("\xEF\xBB\xBF")) {
        data = data.sliced(3);
        skipped = 3;
    }
    // The general section, gathered as the reader gathers it: each part of the file under no
    // section or under [General], in order, the parts joined by a line break. `parts`: where each
    // starts here and in the file.
    QByteArray general;
    std::vector<std::pair<qsizetype, qsizetype>> parts;
    bool inGeneral = true;
    qsizetype partStart = 0;
    auto gather = [&](qsizetype end) {
        if (!inGeneral)
            return;
        if (!general.isEmpty())
            general += '\n';
        parts.emplace_back(general.size(), skipped + partStart);
        general += data.sliced(partStart, end - partStart);
    };
    qsizetype pos = 0;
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

    SettingsString found;
    qsizetype foundAt = -1;
    SettingsValue foundValue;
    pos = 0;
    while (nextSettingsLine(general, pos, line)) {
        if (line.equals < 0)
            continue;
        const QByteArrayView name = QByteArrayView(general).sliced(line.start, line.equals - line.start).trimmed();
        if (settingsKeyName(name) != key)
            continue;
        foundAt = line.start;
        foundValue = settingsValue(QByteArrayView(general).sliced(line.equals + 1, line.start + line.size - line.equals - 1));
    }
    if (foundAt < 0)
        return found;
    found = settingsTyped(foundValue);
    auto part = parts.begin();
    for (auto p = parts.begin(); p != parts.end(); ++p)
        if (p->first <= foundAt)
            part = p;
    found.line = settingsLineNumber(bytes, part->second + (foundAt - part->first));
    return found;
}
