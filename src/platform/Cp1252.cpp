/*
 * Converts text to and from Windows-1252, strictly or by folding. The strict way refuses a text
 * that does not survive the round trip; the folding way swaps what has no byte for something
 * close. Folding rests on one table, built on first use from the converter itself, and goes by
 * whole code points, not UTF-16 units. Files of lines are read with their ends brought to one form
 * and written through the folding, so a character without a byte can change but does not stop the
 * save.
 */
#include "platform/Cp1252.h"
#include "platform/RegularFile.h"

#include "platform/SaveFile.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <QHash>

std::optional<QByteArray> EncodeCp1252(const QString& text)
{
    QStringEncoder encoder("Windows-1252", QStringConverter::Flag::Stateless);
    if (!encoder.isValid())
        return std::nullopt;
    QByteArray bytes = encoder.encode(text);
    // The converter substitutes what it cannot encode; the round trip catches any it does silently.
    if (encoder.hasError() || DecodeCp1252(bytes) != text)
        return std::nullopt;
    return bytes;
}

QString DecodeCp1252(const QByteArray& bytes)
{
    QStringDecoder decoder("Windows-1252", QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

namespace {

// Each character the code page holds, with its byte.
const QHash<char32_t, char>& cp1252Bytes()
{
    static const QHash<char32_t, char> table = [] {
        QHash<char32_t, char> t;
        for (int b = 0; b < 256; ++b) {
            const QByteArray byte(1, static_cast<char>(b));
            const QString text = DecodeCp1252(byte);
            if (text.size() != 1)
                continue;
            // A byte that does not come back as itself stays out of the table, so whatever the
            // table accepts can be written and read again.
            QStringEncoder encoder("Windows-1252", QStringConverter::Flag::Stateless);
            if (encoder.encode(text) == byte && !encoder.hasError())
                t.insert(text.at(0).unicode(), static_cast<char>(b));
        }
        return t;
    }();
    return table;
}

// Letters whose base form no decomposition gives.
char32_t cp1252PlainLetter(char32_t c)
{
    switch (c) {
    case U'Ł': return U'L';
    case U'ł': return U'l';
    case U'Đ': return U'D';
    case U'đ': return U'd';
    case U'Ħ': return U'H';
    case U'ħ': return U'h';
    case U'ı': return U'i';
    case U'Ŧ': return U'T';
    case U'ŧ': return U't';
    case U'ĸ': return U'k';
    // Its decomposition is L and a middle dot, both in the code page: without this case the fold
    // would give two characters.
    case U'Ŀ': return U'L';
    case U'ŀ': return U'l';
    default: return 0;
    }
}

// The closest text the code page holds for one character.
QString cp1252Fold(char32_t c)
{
    const auto& bytes = cp1252Bytes();
    if (bytes.contains(c))
        return QString::fromUcs4(&c, 1);
    if (const char32_t plain = cp1252PlainLetter(c))
        return QString::fromUcs4(&plain, 1);
    // Base letter and marks: keep as many marks as the code page has a composed letter for.
    const QList<uint> parts = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD).toUcs4();
    if (!parts.isEmpty()) {
        QList<uint> base;
        QList<uint> marks;
        for (uint u : parts) {
            if (QChar::category(u) == QChar::Mark_NonSpacing)
                marks << u;
            else
                base << u;
        }
        if (base.size() == 1) {
            // Marks are dropped from the last one back. For ế (e, circumflex, acute), two marks
            // compose to ế, which has no byte; one mark gives ê, which has one. When no composed
            // letter fits, the bare base below is used.
            for (qsizetype keep = marks.size(); keep > 0; --keep) {
                QList<uint> composed = base + marks.mid(0, keep);
                const QList<uint> one =
                    QString::fromUcs4(reinterpret_cast<const char32_t*>(composed.constData()), composed.size())
                        .normalized(QString::NormalizationForm_C)
                        .toUcs4();
                if (one.size() == 1 && bytes.contains(one.at(0)))
                    return QString::fromUcs4(reinterpret_cast<const char32_t*>(one.constData()), 1);
            }
        }
        QString out;
        // A compatibility character can have several bases: the ligature ﬁ gives "fi", so folded
        // text may be longer than its source. One base without a byte turns the whole character
        // into a single "?".
        for (uint u : base) {
            if (!bytes.contains(u))
                return QStringLiteral("?");
            out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&u), 1);
        }
        if (!out.isEmpty())
            return out;
    }
    return QStringLiteral("?");
}

}  // namespace

bool FitsCp1252(const QString& text)
{
    const auto& bytes = cp1252Bytes();
    const QList<uint> codes = text.toUcs4();
    for (uint u : codes)
        if (!bytes.contains(u))
            return false;
    return true;
}

QString FoldToCp1252(const QString& text)
{
    if (FitsCp1252(text))
        return text;
    QString out;
    const QList<uint> codes = text.toUcs4();
    for (uint u : codes)
        out += cp1252Fold(u);
    return out;
}

QByteArray EncodeCp1252Folded(const QString& text)
{
    const auto& bytes = cp1252Bytes();
    const QList<uint> codes = FoldToCp1252(text).toUcs4();
    QByteArray out;
    out.reserve(codes.size());
    for (uint u : codes)
        out += bytes.value(u, '?');
    return out;
}

std::optional<QStringList> ReadCp1252Lines(const QString& path)
{
    // As every file of the program folder is read: a regular file only, never waiting.
    const RegularFileBytes read = ReadRegularFile(path, 16 * 1024 * 1024);
    if (!read.read())
        return std::nullopt;
    QString text = DecodeCp1252(read.bytes);
    // The pair goes first: were the lone CR replaced before it, each CR LF would become two line
    // ends.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // An empty file has no lines, whereas the split below would give one empty line.
    if (text.isEmpty())
        return QStringList();
    // Only one end is taken off, the one that closes the last line: "a", CR LF, CR LF reads as "a"
    // and an empty line.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

bool WriteCp1252Lines(const QString& path, const QStringList& lines, QString* notSynced)
{
    // The last line gets its end too, which ReadCp1252Lines takes off again. An empty list gives
    // an empty file, read back as an empty list. A line that itself holds a line break comes back
    // as several.
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return SaveFileInPlace(path, EncodeCp1252Folded(text), notSynced);
}
