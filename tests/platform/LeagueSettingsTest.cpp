// The settings file that holds the league key: each form of its value read as the toolkit's own
// settings reader reads the same bytes, or refused naming its line where that reader gives no text
// or another text than the file says; the file itself followed through a link and refused aloud
// when it is not a small regular file.
#include "platform/DbError.h"
#include "platform/LeagueSettings.h"
#include "platform/SettingsText.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The environment's key set aside for the test, put back after it.
class WithoutEnvironmentKey {
public:
    // The member is initialised before the body runs, so the value is copied out before the
    // variable is dropped. qgetenv gives an empty array when the variable is not set.
    WithoutEnvironmentKey() : m_saved(qgetenv("ORVALIS_LEAGUE_KEY")) { qunsetenv("ORVALIS_LEAGUE_KEY"); }
    ~WithoutEnvironmentKey()
    {
        // A variable that was not set and one that was set to nothing both read as empty here, and
        // both end up unset; only a value with at least one byte is put back.
        if (m_saved.isEmpty())
            qunsetenv("ORVALIS_LEAGUE_KEY");
        else
            qputenv("ORVALIS_LEAGUE_KEY", m_saved);
    }
    // Not copied: a second object would restore the variable when it goes, while the first still
    // counts on its being unset.
    WithoutEnvironmentKey(const WithoutEnvironmentKey&) = delete;
    WithoutEnvironmentKey& operator=(const WithoutEnvironmentKey&) = delete;

private:
    QByteArray m_saved;
};

// Puts exactly `bytes` at `path`, replacing what was there. False when the file cannot be opened
// or takes fewer bytes than given. The QFile closes on return, so the bytes are out of its buffer
// before a reader opens the path.
bool writeSettingsFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// One settings text and what both readers must make of it. `outcome` picks the checks in the test
// below, and there a null `key` differs from an empty one: under Refused and Misnamed, null says
// that the toolkit gives no text at all.
struct SettingsFormCase {
    const char* name;
    QByteArray ini;
    // Key: both readers give the same text. NoKey: neither finds the key. Refused: the toolkit
    // finds the key, but ours takes its value for no text. Misnamed: ours names a line whose key
    // the toolkit files under another name.
    enum Outcome { Key, NoKey, Refused, Misnamed } outcome;
    QString key;  // Key: the text both give; Refused, Misnamed: the text the toolkit gives, if it gives one
    // Counted from 1, every line of the file included; 0 in the rows that name none.
    int line;     // Refused, Misnamed: the line named
};

// The rows run by outcome: first those that give a key or none, then the refused, then the
// misnamed. A doubled backslash here is a single one in the file, so the settings reader decodes
// that escape, not the C++ compiler.
std::vector<SettingsFormCase> settingsFormCases()
{
    using C = SettingsFormCase;
    return {
        {"plain", "LeagueKey=cle-simple\n", C::Key, QStringLiteral("cle-simple"), 0},
        {"quoted, its blanks and comma kept", "LeagueKey=\"  une clé, avec virgule \"\n", C::Key,
         QStringLiteral("  une clé, avec virgule "), 0},
        {"a quoted part and a plain one", "LeagueKey=\"a\" b\n", C::Key, QStringLiteral("ab"), 0},
        {"a quoted key and a number", "LeagueKey=\"K\" 2\n", C::Key, QStringLiteral("K2"), 0},
        {"bytes", "LeagueKey=@ByteArray(abc)\n", C::Key, QStringLiteral("abc"), 0},
        {"bytes of UTF-8 text written as escapes", "LeagueKey=@ByteArray(\\xc3\\xa9t\\xc3\\xa9)\n", C::Key,
         QStringLiteral("été"), 0},
        {"a leading @ doubled", "LeagueKey=@@abc\n", C::Key, QStringLiteral("@abc"), 0},
        {"a text marked as such", "LeagueKey=@String(abc)\n", C::Key, QStringLiteral("abc"), 0},
        {"an unknown form is a text", "LeagueKey=@Rect(1 2)\n", C::Key, QStringLiteral("@Rect(1 2)"), 0},
        {"a hexadecimal escape takes every digit", "LeagueKey=\\x41b\n", C::Key, QString(QChar(0x41B)), 0},
        {"octal escapes", "LeagueKey=\\101\\102\n", C::Key, QStringLiteral("AB"), 0},
        {"an escaped semicolon and comma are dropped", "LeagueKey=a\\;b\\,c\n", C::Key, QStringLiteral("abc"), 0},
        {"an escaped blank is dropped, an escape's own kept", "LeagueKey= a\\ \\x20  \n", C::Key, QStringLiteral("a "), 0},
        {"a line continued", "LeagueKey=de\\\nux\n", C::Key, QStringLiteral("deux"), 0},
        {"a line continued, CR LF", "LeagueKey=de\\\r\nux\r\n", C::Key, QStringLiteral("deux"), 0},
        {"a line break inside quotes", "LeagueKey=\"a\nb\"\n", C::Key, QStringLiteral("a\nb"), 0},
        {"[General]", "[General]\nLeagueKey=general\n", C::Key, QStringLiteral("general"), 0},
        {"[general] with blanks", "[ general ]\nLeagueKey=general\n", C::Key, QStringLiteral("general"), 0},
        {"another section", "[Autre]\nLeagueKey=ailleurs\n", C::NoKey, {}, 0},
        {"a section named General", "[%General]\nLeagueKey=ailleurs\n", C::NoKey, {}, 0},
        {"%XX in the key's name", "%4Ceague%4Bey=pourcent\n", C::Key, QStringLiteral("pourcent"), 0},
        {"%UXXXX in the key's name", "League%U004Bey=unicode\n", C::Key, QStringLiteral("unicode"), 0},
        {"the key's case", "leaguekey=casse\n", C::NoKey, {}, 0},
        {"a byte order mark", "\xEF\xBB\xBFLeagueKey=bom\n", C::Key, QStringLiteral("bom"), 0},
        {"a byte order mark, an empty line", "\xEF\xBB\xBF\nLeagueKey=bom\n", C::Key, QStringLiteral("bom"), 0},
        {"a byte order mark, a blank line, CR LF", "\xEF\xBB\xBF \r\nLeagueKey=bom\r\n", C::Key, QStringLiteral("bom"), 0},
        {"a byte order mark, [General]", "\xEF\xBB\xBF[General]\nLeagueKey=bom\n", C::Key, QStringLiteral("bom"), 0},
        {"a byte order mark, a blank, [General]", "\xEF\xBB\xBF [General]\nLeagueKey=bom\n", C::Key, QStringLiteral("bom"),
         0},
        {"a byte order mark, another section", "\xEF\xBB\xBF[Autre]\nLeagueKey=ailleurs\n", C::NoKey, {}, 0},
        {"a byte order mark, a blank, another section", "\xEF\xBB\xBF [Autre]\nLeagueKey=ailleurs\n", C::NoKey, {}, 0},
        {"a byte order mark, a comment", "\xEF\xBB\xBF; note\nLeagueKey=bom\n", C::Key, QStringLiteral("bom"), 0},
        {"a byte order mark, a blank, a comment", "\xEF\xBB\xBF ; note\nLeagueKey=bom\n", C::Key, QStringLiteral("bom"), 0},
        {"a byte order mark before a line of its own", "Autre=1\n\xEF\xBB\xBFLeagueKey=bom\n", C::Key, QStringLiteral("bom"),
         0},
        {"a byte order mark and a blank, the key given again after", "\xEF\xBB\xBF LeagueKey=non\nLeagueKey=apres\n", C::Key,
         QStringLiteral("apres"), 0},
        {"a byte order mark at the value's start", "LeagueKey=\xEF\xBB\xBFx\n", C::Key, QStringLiteral("x"), 0},
        {"CR LF", "Autre=1\r\nLeagueKey=crlf\r\n", C::Key, QStringLiteral("crlf"), 0},
        {"the last one wins, [General] again", "LeagueKey=premiere\n[Autre]\nLeagueKey=non\n[General]\nLeagueKey=derniere\n",
         C::Key, QStringLiteral("derniere"), 0},
        {"an empty value", "LeagueKey=\n", C::Key, QString(""), 0},
        {"comments", "; LeagueKey=commentaire\nLeagueKey = vraie ; note\n", C::Key, QStringLiteral("vraie"), 0},
        {"a semicolon inside quotes", "LeagueKey=\"a;b\" ; note\n", C::Key, QStringLiteral("a;b"), 0},
        {"a NUL", "LeagueKey=a\\0b\n", C::Key, QString::fromUtf16(u"a\0b", 3), 0},
        {"none", "Autre=1\n", C::NoKey, {}, 0},

        {"a list", "LeagueKey=a,b\n", C::Refused, {}, 1},
        {"a list of quoted parts, line 2", "Autre=1\nLeagueKey=\"a\", \"b\"\n", C::Refused, {}, 2},
        {"a list after a comment, [General] and a value over two lines",
         "; note\n[General]\nAutre=\"x\ny\"\nLeagueKey=a,b\n", C::Refused, {}, 5},
        {"the last one counts, CR LF", "LeagueKey=ok\r\n[Autre]\r\nx=1\r\n[General]\r\nLeagueKey=@Invalid()\r\n", C::Refused,
         {}, 5},
        {"a number in @Variant", "LeagueKey=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n", C::Refused, {}, 1},
        {"a text in @Variant", "LeagueKey=@Variant(\\0\\0\\0\\n\\0\\0\\0\\x2\\0\\x61)\n", C::Refused, QStringLiteral("a"), 1},
        {"a rectangle", "LeagueKey=@Rect(1 2 3 4)\n", C::Refused, {}, 1},
        {"a size, as the reader counts its arguments", "LeagueKey=@Size(1)2)\n", C::Refused, {}, 1},
        {"Windows-1252 bytes", "LeagueKey=cl\xE9\n", C::Refused, QStringLiteral("cl"), 1},
        {"bytes beyond one each", "LeagueKey=@ByteArray(€)\n", C::Refused, QStringLiteral("?"), 1},
        {"bytes that are no UTF-8", "LeagueKey=@ByteArray(é)\n", C::Refused, QString(QChar(0xFFFD)), 1},

        // The reader takes these for another key: read so, they would open the league under the
        // shipped key or an earlier one.
        {"a byte order mark, then a blank", "\xEF\xBB\xBF LeagueKey=K\n", C::Misnamed, {}, 1},
        {"a byte order mark, then a tab", "\xEF\xBB\xBF\tLeagueKey=K\n", C::Misnamed, {}, 1},
        {"two byte order marks", "\xEF\xBB\xBF\xEF\xBB\xBFLeagueKey=K\n", C::Misnamed, {}, 1},
        {"a byte order mark and a blank on a later line, after the key", "LeagueKey=avant\n\xEF\xBB\xBF LeagueKey=K\n",
         C::Misnamed, QStringLiteral("avant"), 2},
        {"a blank given as an escape", "\xEF\xBB\xBF%20LeagueKey=K\n", C::Misnamed, {}, 1},
        {"a no-break space after the name", "LeagueKey\xC2\xA0=K\n", C::Misnamed, {}, 1},
    };
}

}  // namespace

// Runs each row through both readers and compares each with the row, not merely with the other, so
// a change in the toolkit's behaviour shows up here as well as one in ours.
TEST(SettingsTextTest, EachFormReadsAsTheToolkitsReaderReadsTheSameBytes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int index = 0;
    for (const SettingsFormCase& c : settingsFormCases()) {
        // The rows share the same checks, so a failure's line number alone would not tell which
        // row failed.
        SCOPED_TRACE(c.name);
        // A name of its own for each case: the toolkit's reader keeps what it parsed by name.
        const QString path = dir.filePath(QStringLiteral("cas-%1.ini").arg(++index));
        ASSERT_TRUE(writeSettingsFile(path, c.ini));
        // The toolkit is given the path while our reader is given the bytes, so the file must be
        // written in full before this line.
        QSettings toolkit(path, QSettings::IniFormat);
        toolkit.sync();
        const QVariant theirs = toolkit.value(QStringLiteral("LeagueKey"));
        // A list, a number or a rectangle arrives as another type. Bytes count as text because
        // @ByteArray(abc) is an accepted way to write the key.
        const bool theirText = theirs.typeId() == QMetaType::QString || theirs.typeId() == QMetaType::QByteArray;
        const SettingsString ours = ReadSettingsString(c.ini, QStringLiteral("LeagueKey"));
        switch (c.outcome) {
        case SettingsFormCase::Key:
            EXPECT_EQ(ours.state, SettingsString::Text) << ours.why.toStdString();
            EXPECT_EQ(ours.text, c.key);
            // The type is checked apart from the text, since toString() also turns a number into
            // text: a value of 5 would compare equal to "5".
            EXPECT_TRUE(theirText) << theirs.typeName();
            EXPECT_EQ(theirs.toString(), c.key);
            break;
        case SettingsFormCase::NoKey:
            EXPECT_EQ(ours.state, SettingsString::Absent);
            // contains() tells a missing key from one with an empty value, which toString() would
            // show alike.
            EXPECT_FALSE(toolkit.contains(QStringLiteral("LeagueKey")));
            break;
        case SettingsFormCase::Refused:
            EXPECT_EQ(ours.state, SettingsString::NotText) << ours.text.toStdString();
            EXPECT_EQ(ours.line, c.line);
            // The toolkit does find the key in these rows; what is refused is its value, so ours
            // must not report it as absent.
            EXPECT_TRUE(toolkit.contains(QStringLiteral("LeagueKey")));
            // isNull, not isEmpty: null stands for "no text", so the value's type is checked. For
            // the list "a,b" the toolkit gives a list; for the Windows-1252 bytes it gives the
            // text "cl", and that row names it.
            if (c.key.isNull()) {
                EXPECT_FALSE(theirText) << "the toolkit gives a text: " << theirs.toString().toStdString();
            } else {
                // The toolkit gives a text, but not the one the file says.
                EXPECT_EQ(theirs.toString(), c.key);
            }
            break;
        case SettingsFormCase::Misnamed:
            EXPECT_EQ(ours.state, SettingsString::Misnamed) << ours.text.toStdString();
            EXPECT_EQ(ours.line, c.line);
            EXPECT_EQ(toolkit.contains(QStringLiteral("LeagueKey")), !c.key.isNull());
            EXPECT_EQ(theirs.toString(), c.key.isNull() ? QString() : c.key);
            break;
        }
    }
}

// Puts each kind of thing at Orvalis.ini in turn and reads it two ways: ReadLeagueKey hands back
// the key or the reason, LeagueKey returns the key or throws that same reason as a DbError.
TEST(LeagueSettingsTest, TheFileIsFollowedThroughALinkAndRefusedAloudWhenNotASmallRegularFile)
{
    // Declared first: a key in the environment comes before the file, so it would answer for every
    // case below. Being a local object, it puts the variable back even when an ASSERT leaves the
    // test early.
    const WithoutEnvironmentKey noEnvironmentKey;
    // The key given with no folder to read from, taken from the code rather than written here. It
    // is what a missing file and an empty LeagueKey must both come back to.
    const QString shipped = LeagueKey(QString());
    // Holds what the links lead to, apart from the folder made anew for each case, so the targets
    // last through the whole loop.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString kept = elsewhere.filePath(QStringLiteral("reglages.ini"));
    ASSERT_TRUE(writeSettingsFile(kept, "[General]\nLeagueKey=cle-liee\n"));
    const QString fifo = elsewhere.filePath(QStringLiteral("tube"));
    // Nothing ever writes to this pipe. A plain blocking open for reading would wait for a writer,
    // so a reader that opened it that way would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    // Gives back a function that makes the link later, once the case's folder exists. `to` is
    // captured by value because it is used after this call has returned. symlink() does not need
    // its target to exist, which is how the link that leads nowhere is made.
    auto link = [](const QString& to) {
        return [to](const QString& ini) { return ::symlink(QFile::encodeName(to).constData(), QFile::encodeName(ini).constData()) == 0; };
    };
    auto write = [](const QByteArray& bytes) { return [bytes](const QString& ini) { return writeSettingsFile(ini, bytes); }; };
    // Exactly at the limit: the key's line takes 28 bytes with its line break, the semicolon 1 and
    // the last line break 1, so 30 bytes go around 65,506 of filler. The filler sits in a comment
    // and leaves the key alone. One byte more, in a later row, must be refused.
    const QByteArray largest = "LeagueKey=cle-au-plus-juste\n;" + QByteArray(64 * 1024 - 30, 'x') + '\n';
    ASSERT_EQ(largest.size(), 64 * 1024);
    const QString unread = QStringLiteral(" : la clé des ligues ne peut pas y être lue");
    // Each row fills either `key` or `why` and leaves the other empty; an empty `why` is what
    // marks a row as one that must give a key.
    const struct {
        const char* name;
        std::function<bool(const QString&)> put;  // what is put at Orvalis.ini
        QString key;                              // the key read, or empty
        QString why;                              // the refusal, or empty
    } cases[] = {
        {"nothing", [](const QString&) { return true; }, shipped, {}},
        {"a link to a settings file", link(kept), QStringLiteral("cle-liee"), {}},
        {"a file of 64 Kio", write(largest), QStringLiteral("cle-au-plus-juste"), {}},
        {"a FIFO", [](const QString& ini) { return ::mkfifo(QFile::encodeName(ini).constData(), 0644) == 0; }, {},
         QStringLiteral("n'est pas un fichier ordinaire (c'est un tube nommé)") + unread},
        {"a link to a FIFO", link(fifo), {}, QStringLiteral("n'est pas un fichier ordinaire (c'est un tube nommé)") + unread},
        {"a folder", [](const QString& ini) { return QDir().mkdir(ini); }, {},
         QStringLiteral("n'est pas un fichier ordinaire (c'est un dossier)") + unread},
        {"a link that leads nowhere", link(elsewhere.filePath(QStringLiteral("parti.ini"))), {},
         QStringLiteral("est un lien qui ne mène à aucun fichier") + unread},
        {"a file beyond 64 Kio", write(largest + 'x'), {}, QStringLiteral("dépasse 64 Kio") + unread},
        {"a list", write("Autre=1\nLeagueKey=a, b\n"), {},
         QStringLiteral("donne à la ligne 2 une clé des ligues (LeagueKey) qui n'est pas un texte : une liste de valeurs "
                        "(une virgule hors des guillemets)")},
        {"an empty key", write("LeagueKey=\"\"\n"), shipped, {}},
        {"a byte order mark, then a blank", write("\xEF\xBB\xBF LeagueKey=K\n"), {},
         QStringLiteral("donne à la ligne 1 la clé des ligues sous un nom que le lecteur de réglages ne prend pas pour LeagueKey : "
                        "un blanc ou un caractère invisible (marque d'ordre des octets U+FEFF, caractère de contrôle) le précède "
                        "ou le suit")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case: symlink, mkfifo and mkdir all fail if Orvalis.ini is already
        // there.
        QTemporaryDir folder;
        const QString ini = QDir(folder.path()).filePath(QStringLiteral("Orvalis.ini"));
        ASSERT_TRUE(c.put(ini));
        const LeagueKeyReading reading = ReadLeagueKey(folder.path());
        // For a refused file this expects an empty key, so the shipped one is never handed over in
        // its place.
        EXPECT_EQ(reading.key, c.key);
        EXPECT_EQ(reading.why, c.why);
        if (c.why.isEmpty()) {
            EXPECT_EQ(LeagueKey(folder.path()), c.key);
            continue;
        }
        // Both texts go in through one arg() call, so a "%1" that came with the path would not be
        // taken for a place to fill.
        const QString refusal = QStringLiteral("Le fichier de réglages « %1 » %2.").arg(ini, c.why);
        EXPECT_EQ(reading.refusal(), refusal);
        try {
            LeagueKey(folder.path());
            // Reached only if LeagueKey returned. ADD_FAILURE records the failure without
            // throwing, so the handler below does not see it.
            ADD_FAILURE() << "a key given for refused settings";
        } catch (const DbError& e) {
            EXPECT_EQ(e.message(), refusal);
        }
        // The environment's key comes first: the file is not read.
        qputenv("ORVALIS_LEAGUE_KEY", "cle-de-l-environnement");
        // Tried over the very file just refused: a key from the environment must give neither its
        // refusal nor an empty key.
        EXPECT_EQ(ReadLeagueKey(folder.path()).key, QStringLiteral("cle-de-l-environnement"));
        EXPECT_FALSE(ReadLeagueKey(folder.path()).refused());
        // Unset again before the next case, which would otherwise get this key instead of reading
        // its own file.
        qunsetenv("ORVALIS_LEAGUE_KEY");
    }
}
