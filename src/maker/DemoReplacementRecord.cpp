/*
 * Turns a replacement record into text and back, and takes from the disk the file identities that
 * such a record holds. Reading runs in stages: the bytes are bounded and loaded, the whole text is
 * checked, then each file line is split into words and its identities into numbers. A failure at
 * any stage ends the reading with a refusal and no record. Writing uses the same grammar, so a
 * change to the writer or to the parser must be matched in the other.
 */
#include "maker/DemoReplacementRecord.h"

#include "data/LeagueSchema.h"
#include "platform/RegularFile.h"
#include "platform/SafeFileName.h"

#include <QCryptographicHash>
#include <QStringDecoder>
#include <QStringList>

#include <limits>

namespace {

// Part of the format, not only wording: the writer emits these four strings and the parser
// compares them exactly, so changing one makes records already on disk unreadable.
const QString kRecordUnderway = QStringLiteral("Remplacement en cours");
const QString kRecordDone = QStringLiteral("Remplacement fait");
const QString kRecordLeague = QStringLiteral("Ligue ");
const QString kRecordTeam = QStringLiteral("Club ");

// "<device>:<inode>:<size>:<SHA-256>", then ":<birth>" where the disk keeps one.
QString recordIdentityText(const demo::DemoFileIdentity& id)
{
    // Device 5, inode 12 and size 300 give "5:12:300:" and the digest; a birth of 1700 adds
    // ":1700".
    const QString text = QStringLiteral("%1:%2:%3:%4").arg(id.device).arg(id.inode).arg(id.size).arg(QString::fromLatin1(id.digest));
    return id.birth > 0 ? text + QStringLiteral(":%1").arg(id.birth) : text;
}

std::optional<demo::DemoFileIdentity> recordIdentity(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if ((parts.size() != 4 && parts.size() != 5) || parts[3].size() != 64)
        return std::nullopt;
    // Lowercase only, as toHex() writes it: digests are compared byte for byte, so an uppercase
    // one would parse and then never match its file.
    for (const QChar c : parts[3])
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return std::nullopt;
    const auto device = demo::DemoRecordNumber(parts[0]), inode = demo::DemoRecordNumber(parts[1]),
               size = demo::DemoRecordNumber(parts[2]);
    // The size, like the birth below, is kept as a signed 64-bit number; a value above that range
    // would turn negative in the cast.
    if (!device || !inode || !size || *size > quint64(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    // Four parts mean an unknown birth, held as 0. A fifth part that says 0 is refused, since the
    // writer leaves the part out in that case.
    const auto birth = parts.size() == 5 ? demo::DemoRecordNumber(parts[4]) : std::optional<quint64>(0);
    if (!birth || *birth > quint64(std::numeric_limits<qint64>::max()) || (parts.size() == 5 && *birth == 0))
        return std::nullopt;
    return demo::DemoFileIdentity{*device, *inode, qint64(*size), parts[3].toLatin1(), qint64(*birth)};
}

// "<N|D> <0|1> <new file|-> <old file|-> <path>": a file removed has no new file and always an
// old one; a file with no old one has no old identity.
std::optional<demo::DemoRecordEntry> recordEntry(const QString& line)
{
    const QStringList words = line.split(QLatin1Char(' '));
    // Only a lower bound: a path with spaces in it splits into more than five words.
    if (words.size() < 5)
        return std::nullopt;
    demo::DemoRecordEntry e;
    if (words[0] != QLatin1String("N") && words[0] != QLatin1String("D"))
        return std::nullopt;
    if (words[1] != QLatin1String("0") && words[1] != QLatin1String("1"))
        return std::nullopt;
    e.removed = words[0] == QLatin1String("D");
    e.hadOld = words[1] == QLatin1String("1");
    if (e.removed && !e.hadOld)
        return std::nullopt;
    // The dashes must agree with the flags. "N 0 <id> - a.txt" passes, while "N 1 <id> - a.txt" is
    // refused because it claims an old file and gives none.
    if (e.removed != (words[2] == QLatin1String("-")) || e.hadOld == (words[3] == QLatin1String("-")))
        return std::nullopt;
    if (!e.removed) {
        const auto written = recordIdentity(words[2]);
        if (!written)
            return std::nullopt;
        e.written = *written;
    }
    if (e.hadOld) {
        const auto old = recordIdentity(words[3]);
        if (!old)
            return std::nullopt;
        e.old = *old;
    }
    // Takes everything from the fifth word on, so the spaces of a path survive: "N 0 <id> - a
    // b.txt" yields "a b.txt". A line ending right after the fourth word's space has five words
    // but an empty path, hence the check below.
    e.relative = line.section(QLatin1Char(' '), 4);
    if (e.relative.isEmpty())
        return std::nullopt;
    return e;
}

QString recordQuoted(const QString& text) { return QStringLiteral("« %1 »").arg(demo::DemoRecordShown(text)); }

// The record's text checked line by line: a refusal as DemoRecordReading's, or the record.
demo::DemoRecordReading recordParse(const QByteArray& bytes)
{
    demo::DemoRecordReading reading;
    auto refuse = [&](const QString& why) {
        reading.refusal = why;
        return reading;
    };
    if (bytes.isEmpty())
        return refuse(QStringLiteral("est vide"));
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoding happens on conversion to QString, so the error flag means something only after
    // this line.
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return refuse(QStringLiteral("n'est pas écrit en UTF-8"));
    if (!text.endsWith(QLatin1Char('\n')))
        return refuse(QStringLiteral("a été coupé (sa dernière ligne n'a pas de fin)"));
    // Without dropping the final newline, the split would yield an empty last line, which would
    // then be refused as an unreadable entry.
    const QStringList lines = text.chopped(1).split(QLatin1Char('\n'));
    // Tested per UTF-16 unit: a carriage return is refused, and so is a character beyond U+FFFF,
    // which is held as two surrogates.
    for (qsizetype i = 0; i < lines.size(); ++i)
        for (const QChar c : lines[i])
            if (c.category() == QChar::Other_Control || c.isSurrogate())
                return refuse(QStringLiteral("contient, à sa ligne %1 (%2), un caractère de contrôle")
                                  .arg(i + 1)
                                  .arg(recordQuoted(lines[i])));
    if (lines[0] != kRecordUnderway && lines[0] != kRecordDone)
        return refuse(QStringLiteral("ne commence ni par « %1 » ni par « %2 »").arg(kRecordUnderway, kRecordDone));
    if (lines.size() < 3 || !lines[1].startsWith(kRecordLeague) || !lines[2].startsWith(kRecordTeam))
        return refuse(QStringLiteral("ne nomme pas, à ses deuxième et troisième lignes, la ligue et le club pour lesquels "
                                     "il a été écrit (« %1<nom> », « %2<club> ») ; une version antérieure du créateur "
                                     "de ligues l'a peut-être écrit")
                          .arg(kRecordLeague, kRecordTeam));
    demo::DemoReplacementRecord record;
    record.done = lines[0] == kRecordDone;
    record.leagueName = lines[1].mid(kRecordLeague.size());
    record.team = lines[2].mid(kRecordTeam.size());
    if (!IsSafeFileNamePart(record.leagueName))
        return refuse(QStringLiteral("nomme la ligue %1, dont le nom ne peut pas faire partie d'un nom de fichier")
                          .arg(recordQuoted(record.leagueName)));
    if (!TeamKeys().contains(record.team))
        return refuse(QStringLiteral("nomme le club %1, qui n'est pas un club de la ligue").arg(recordQuoted(record.team)));
    // A record of just the three heading lines is accepted with no entries. One bad line refuses
    // the whole record, so a partial list is never returned.
    for (qsizetype i = 3; i < lines.size(); ++i) {
        const auto entry = recordEntry(lines[i]);
        if (!entry)
            return refuse(QStringLiteral("ne se lit pas à sa ligne %1 (%2)").arg(i + 1).arg(recordQuoted(lines[i])));
        record.entries.push_back(*entry);
    }
    reading.record = std::move(record);
    return reading;
}

}  // namespace

namespace demo {

DemoFileOnDisk DemoFileAt(const QString& path)
{
    RegularFile file = RegularFile::Open(path);
    return DemoFileOf(file);
}

DemoFileOnDisk DemoFileOf(RegularFile& file)
{
    DemoFileOnDisk on;
    switch (file.state()) {
    case RegularFile::Missing:
        return on;
    case RegularFile::NotARegularFile:
        on.state = DemoFileOnDisk::NotAFile;
        return on;
    case RegularFile::Failed:
        on.state = DemoFileOnDisk::Unreadable;
        on.error = file.error();
        return on;
    case RegularFile::Opened:
        break;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The size recorded is the count of bytes hashed, so size and digest describe the same read.
    // An empty file is still a File, with size 0.
    const qint64 read = file.read(std::numeric_limits<qint64>::max(),
                                  [&](const char* data, qint64 n) { hash.addData(QByteArrayView(data, n)); });
    if (read < 0) {
        on.state = DemoFileOnDisk::Unreadable;
        on.error = file.error();
        return on;
    }
    on.state = DemoFileOnDisk::File;
    const FileId& id = file.id();
    on.identity = {id.device, id.inode, read, hash.result().toHex(), id.birth};
    return on;
}

QByteArray DemoReplacementRecord::text() const
{
    // The parentheses matter: + binds tighter than ?:, so without them the rest of the heading
    // would join only the second choice.
    QString out = (done ? kRecordDone : kRecordUnderway) + QLatin1Char('\n') + kRecordLeague + leagueName
                  + QLatin1Char('\n') + kRecordTeam + team + QLatin1Char('\n');
    // The path comes last because it alone may hold spaces.
    for (const DemoRecordEntry& e : entries)
        out += QLatin1String(e.removed ? "D " : "N ") + QLatin1String(e.hadOld ? "1 " : "0 ")
               + (e.removed ? QStringLiteral("-") : recordIdentityText(e.written)) + QLatin1Char(' ')
               + (e.hadOld ? recordIdentityText(e.old) : QStringLiteral("-")) + QLatin1Char(' ') + e.relative
               + QLatin1Char('\n');
    return out.toUtf8();
}

DemoRecordReading ReadDemoReplacementRecord(const QString& path)
{
    DemoRecordReading reading;
    auto refuse = [&](const QString& why) {
        reading.refusal = why;
        return reading;
    };
    const RegularFileBytes file = ReadRegularFile(path, kDemoRecordMaxBytes);
    switch (file.state) {
    case RegularFile::Missing:
    case RegularFile::Failed:
    case RegularFile::NotARegularFile:
        return refuse(RegularFileRefusalText(file));
    case RegularFile::Opened:
        break;
    }
    // 65537 bytes is refused here as too big. Too large with a size within the limit, or a byte
    // count unlike the size, falls to the next check as a file that changed while being read.
    if (file.tooLarge && file.size > kDemoRecordMaxBytes)
        return refuse(QStringLiteral("fait %1 octets, plus que les %2 d'un relevé de remplacement")
                          .arg(file.size)
                          .arg(kDemoRecordMaxBytes));
    if (file.tooLarge || file.bytes.size() != file.size)
        return refuse(QStringLiteral("a changé pendant sa lecture"));
    reading = recordParse(file.bytes);
    // Set after the parse, which replaces the whole reading; the id is therefore known even when
    // the text is refused.
    reading.id = file.id;
    return reading;
}

QString DemoRecordShown(const QString& text) { return ShownName(text); }

std::optional<quint64> DemoRecordNumber(const QString& text)
{
    // The largest quint64, 18446744073709551615, has 20 digits.
    if (text.isEmpty() || text.size() > 20)
        return std::nullopt;
    // Checked by hand because toULongLong would accept surrounding blanks and a plus sign.
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    // Twenty digits can still overflow: 99999999999999999999 leaves ok false and gives no number.
    bool ok = false;
    const quint64 n = text.toULongLong(&ok);
    return ok ? std::optional<quint64>(n) : std::nullopt;
}

}  // namespace demo
