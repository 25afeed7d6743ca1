// The record beside a league (`<league>-ident`) goes with a foreign journal set aside only while it
// is the desk's: another's file or a link at its name stays, a record that cannot go refuses the
// opening, and a listing of the folder broken off has the file read whole. The record itself takes
// its name only where nothing stands or over the desk's own: another's file there refuses the write.
#include "CrashedLeague.h"
#include "TestLeague.h"

#include "data/LeagueJournal.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/FileLayer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray journalRecordBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A turn's league file written once by the desk (which records what it is), then left by a desk
// killed in the middle of a commit; the next turn's file beside it.
class LeagueJournalRecord : public ::testing::Test {
protected:
    void SetUp() override
    {
        league.AddTeams();
        league.SetLeagueInfos({{"NomLigue", "Ligue"}, {"LeagueIdent", "L-1"}, {"TurnID", "T-1"}});
        turn = league.path("Sauvegarde/Tour.mdb");
        ASSERT_TRUE(QFile::copy(league.leaguePath(), turn));
        nextTurn = league.path("Tour-suivant.mdb");
        league.SetLeagueInfos({{"TurnID", "T-2"}});
        ASSERT_TRUE(QFile::copy(league.leaguePath(), nextTurn));
        ::Run.DatabasePath = turn;
        ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + TestLeague::Key;
        LeagueConnection()->Exec(QStringLiteral("UPDATE tblTeam SET Nom = ?"), {QStringLiteral("Bureau")});
        CloseDatabases();
        ASSERT_TRUE(KillDeskInChange(turn));
        TakeSetAsideJournal();
    }
    void TearDown() override
    {
        FileLayerCalls() = FileSystemCallsOfSystem();
        CloseDatabases();
        TakeSetAsideJournal();
    }

    TestLeague league;
    QString turn;
    QString nextTurn;
};

}  // namespace

namespace {

// What stands at the record's name when a foreign journal is set aside.
enum class RecordAtName {
    AnothersFile,           // a file of another's, which reads as no record
    LinkToARecord,          // a link to a copy of the desk's record, out of the folder
    SwappedBeforeRemoval,   // the desk's record, another's file renamed over it at the removal's last look
};

class LeagueJournalRecordAtName : public LeagueJournalRecord, public ::testing::WithParamInterface<RecordAtName> {};

}  // namespace

// The next turn's file put in place beside the desk's crash journal: the journal is set aside, and
// what stands at the record's name and is not the record the desk wrote stays, with its bytes.
TEST_P(LeagueJournalRecordAtName, AnothersFileAtTheRecordsNameStaysWhenAForeignJournalIsSetAside)
{
    const QString record = turn + "-ident";
    const QByteArray deskRecord = journalRecordBytes(record);
    ASSERT_FALSE(deskRecord.isEmpty());
    QFile::remove(turn);
    ASSERT_TRUE(QFile::copy(nextTurn, turn));
    const QByteArray anothers("les notes d'un autre programme\n");
    const QString copy = league.path("ailleurs-ident");
    bool swapped = false;
    switch (GetParam()) {
    case RecordAtName::AnothersFile:
        ASSERT_TRUE(QFile::remove(record));
        league.WriteFile("Sauvegarde/Tour.mdb-ident", anothers);
        break;
    case RecordAtName::LinkToARecord:
        ASSERT_TRUE(QFile::rename(record, copy));
        ASSERT_EQ(::symlink("../ailleurs-ident", QFile::encodeName(record).constData()), 0);
        break;
    case RecordAtName::SwappedBeforeRemoval: {
        // The removal's last look is the second look at that name, after the one that opens it.
        league.WriteFile("autre-ident", anothers);
        const QByteArray name = QFile::encodeName(record);
        const QByteArray other = QFile::encodeName(league.path("autre-ident"));
        auto looks = std::make_shared<int>(0);
        FileLayerCalls().statx = [name, other, looks, &swapped](int folder, const char* at, int flags, unsigned mask,
                                                                struct statx* out) {
            if (name == at && ++*looks == 2)
                swapped = ::rename(other.constData(), at) == 0;
            return FileSystemCallsOfSystem().statx(folder, at, flags, mask, out);
        };
        break;
    }
    }
    const std::optional<QString> aside = SetAsideForeignJournal(turn, TestLeague::Key);
    FileLayerCalls() = FileSystemCallsOfSystem();
    EXPECT_TRUE(aside && aside->startsWith(turn + "-journal.ecarte-"));
    EXPECT_FALSE(QFileInfo::exists(turn + "-journal"));
    switch (GetParam()) {
    case RecordAtName::AnothersFile: EXPECT_EQ(journalRecordBytes(record), anothers); break;
    case RecordAtName::LinkToARecord:
        EXPECT_TRUE(QFileInfo(record).isSymLink());
        EXPECT_EQ(journalRecordBytes(copy), deskRecord);
        break;
    case RecordAtName::SwappedBeforeRemoval:
        EXPECT_TRUE(swapped) << "nothing was put at the record's name";
        EXPECT_EQ(journalRecordBytes(record), anothers);
        break;
    }
}

std::string RecordAtNameShown(const ::testing::TestParamInfo<RecordAtName>& info)
{
    const char* names[] = {"AnothersFile", "LinkToARecord", "SwappedBeforeRemoval"};
    return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Names, LeagueJournalRecordAtName,
                         ::testing::Values(RecordAtName::AnothersFile, RecordAtName::LinkToARecord,
                                           RecordAtName::SwappedBeforeRemoval),
                         RecordAtNameShown);

// The desk's own record goes with a journal set aside: it would say that the file as it lies is
// the desk's last write, and the file would not be read whole.
TEST_F(LeagueJournalRecord, TheDesksRecordGoesWhenAForeignJournalIsSetAside)
{
    ASSERT_TRUE(QFileInfo::exists(turn + "-ident"));
    QFile::remove(turn);
    ASSERT_TRUE(QFile::copy(nextTurn, turn));
    ASSERT_TRUE(SetAsideForeignJournal(turn, TestLeague::Key));
    EXPECT_FALSE(QFileInfo::exists(turn + "-ident"));
}

// The desk's record cannot be removed (the disk's error): the journal is not set aside, both stay,
// and the message names the record, the system's reason and what to do.
TEST_F(LeagueJournalRecord, ARecordThatCannotBeRemovedLeavesTheJournalAtItsNameAndSaysWhy)
{
    const QString record = turn + "-ident";
    const QByteArray deskRecord = journalRecordBytes(record);
    QFile::remove(turn);
    ASSERT_TRUE(QFile::copy(nextTurn, turn));
    const QByteArray journal = journalRecordBytes(turn + "-journal");
    const QByteArray name = QFile::encodeName(record);
    FileLayerCalls().unlinkat = [name](int folder, const char* at, int flags) {
        if (name == at) {
            errno = EIO;
            return -1;
        }
        return FileSystemCallsOfSystem().unlinkat(folder, at, flags);
    };
    QString said;
    try {
        SetAsideForeignJournal(turn, TestLeague::Key);
    } catch (const DbError& e) {
        said = e.message();
    }
    FileLayerCalls() = FileSystemCallsOfSystem();
    EXPECT_EQ(said.toStdString(),
              QStringLiteral("Le fichier « %1 », enregistré à côté du fichier ligue, n'a pas pu être retiré (Le disque a "
                             "signalé une erreur) : le journal « %2-journal », laissé par un arrêt brutal du programme, "
                             "n'a donc pas été mis de côté, et la ligue n'est pas ouverte. Vérifiez le disque, puis "
                             "relancez le programme.")
                  .arg(QDir::toNativeSeparators(record), QDir::toNativeSeparators(turn))
                  .toStdString());
    EXPECT_EQ(journalRecordBytes(record), deskRecord);
    EXPECT_EQ(journalRecordBytes(turn + "-journal"), journal);
}

// The listing of the league's folder breaks off (the disk's error): whether a journal was set aside
// there is not known, and the file is read whole; damage in a table the quick look does not read is
// seen.
TEST_F(LeagueJournalRecord, AListingOfTheLeaguesFolderBrokenOffHasTheFileReadWhole)
{
    {
        auto next = LeagueDb::Open(nextTurn, TestLeague::Key);
        next->Exec("CREATE TABLE tblAutre (Texte TEXT)");
        Transaction tx(*next);
        for (int i = 0; i < 400; ++i)
            next->Exec("INSERT INTO tblAutre (Texte) VALUES (?)", {QString(200, QLatin1Char('a' + i % 26))});
    }
    QFile damaged(nextTurn);
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    ASSERT_TRUE(damaged.seek(damaged.size() - 4096));
    ASSERT_EQ(damaged.write(QByteArray(4096, '\0')), 4096);
    damaged.close();
    auto db = LeagueDb::Open(nextTurn, TestLeague::Key);
    ASSERT_FALSE(LeagueFileDamaged(*db)) << "no journal set aside beside it: the quick look alone";
    const QByteArray folder = QFile::encodeName(QFileInfo(nextTurn).absolutePath());
    FileLayerCalls().openat = [folder](int at, const char* name, int flags, mode_t mode) {
        if ((flags & O_DIRECTORY) && folder == name) {
            errno = EIO;
            return -1;
        }
        return FileSystemCallsOfSystem().openat(at, name, flags, mode);
    };
    const bool seen = LeagueFileDamaged(*db);
    FileLayerCalls() = FileSystemCallsOfSystem();
    EXPECT_TRUE(seen);
}

namespace {

// When another's file stands at the record's name as the desk is about to write its record.
enum class RecordTaken {
    AtAPlainOpening,           // a clean league opened: the opening records it at once
    AtTheFirstWrite,           // put there once the opening had recorded the league
    WithAForeignJournalSetAside,
    SwappedInBeforeTheExchange,  // the desk's earlier record when judged, another's renamed over it just then
};

class LeagueJournalRecordTaken : public LeagueJournalRecord, public ::testing::WithParamInterface<RecordTaken> {};

std::string RecordTakenShown(const ::testing::TestParamInfo<RecordTaken>& info)
{
    const char* names[] = {"AtAPlainOpening", "AtTheFirstWrite", "WithAForeignJournalSetAside",
                           "SwappedInBeforeTheExchange"};
    return names[int(info.param)];
}

// The names the desk gave beside the league but the league, its journal set aside and the record:
// a temporary name, an earlier record kept.
QStringList RecordTakenLeftovers(const QString& turn)
{
    QStringList left;
    const QFileInfo league(turn);
    for (const QString& name : QDir(league.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        if ((name.startsWith(league.fileName()) || name.startsWith("." + league.fileName()))
            && name != league.fileName() && name != league.fileName() + "-ident"
            && !name.startsWith(league.fileName() + "-journal.ecarte-"))
            left << name;
    return left;
}

}  // namespace

// Another's file at the record's name is never written over nor moved: the desk's write is refused,
// the message names the file and says to move it away, and the league is not changed by the desk.
TEST_P(LeagueJournalRecordTaken, AnothersFileAtTheRecordsNameStaysAndTheWriteIsRefused)
{
    const QString record = turn + "-ident";
    const QByteArray anothers("les notes d'un autre programme\n");
    const QByteArray name = QFile::encodeName(record);
    const QByteArray other = QFile::encodeName(league.path("autre-ident"));
    // The next turn's file in place: its crash journal is another's; clean, there is none.
    QFile::remove(turn);
    ASSERT_TRUE(QFile::copy(nextTurn, turn));
    if (GetParam() != RecordTaken::WithAForeignJournalSetAside) {
        ASSERT_TRUE(QFile::remove(turn + "-journal"));
    }
    bool swapped = false;
    switch (GetParam()) {
    case RecordTaken::AtAPlainOpening:
    case RecordTaken::WithAForeignJournalSetAside:
        ASSERT_TRUE(QFile::remove(record));
        league.WriteFile("Sauvegarde/Tour.mdb-ident", anothers);
        break;
    case RecordTaken::AtTheFirstWrite: break;
    case RecordTaken::SwappedInBeforeTheExchange:
        league.WriteFile("autre-ident", anothers);
        FileLayerCalls().renameat2 = [name, other, &swapped](int fromFolder, const char* from, int toFolder,
                                                            const char* to, unsigned flags) {
            if (name == to && (flags & RENAME_EXCHANGE) && !swapped)
                swapped = ::rename(other.constData(), to) == 0;
            return FileSystemCallsOfSystem().renameat2(fromFolder, from, toFolder, to, flags);
        };
        break;
    }
    const QByteArray lying = journalRecordBytes(turn);
    QString said;
    try {
        auto db = LeagueConnection();
        if (GetParam() == RecordTaken::AtTheFirstWrite) {
            ASSERT_NE(journalRecordBytes(record), QByteArray()) << "the opening recorded the league";
            league.WriteFile("autre-ident", anothers);
            ASSERT_EQ(::rename(other.constData(), name.constData()), 0);
        }
        db->Exec(QStringLiteral("UPDATE tblTeam SET Nom = ?"), {QStringLiteral("Autre")});
        said = QStringLiteral("écrit");
    } catch (const DbError& e) {
        said = e.message();
    }
    FileLayerCalls() = FileSystemCallsOfSystem();
    CloseDatabases();
    const bool setAside = GetParam() == RecordTaken::WithAForeignJournalSetAside;
    const std::optional<QString> aside = TakeSetAsideJournal();
    EXPECT_EQ(aside.has_value(), setAside);
    EXPECT_EQ(said.toStdString(),
              QStringLiteral("Le fichier « %1 » se trouve à côté du fichier ligue, sous le nom de l'enregistrement que le "
                             "bureau doit y écrire avant toute modification de la ligue, mais il ne se lit pas comme un "
                             "enregistrement du bureau : le bureau l'a laissé tel quel. %2 Déplacez ce fichier hors du "
                             "dossier, puis rouvrez la ligue.")
                  .arg(QDir::toNativeSeparators(record), QStringLiteral("La ligue n'a pas été modifiée."))
                  .toStdString());
    EXPECT_EQ(journalRecordBytes(record), anothers) << "left byte for byte";
    if (GetParam() == RecordTaken::SwappedInBeforeTheExchange) {
        EXPECT_TRUE(swapped) << "nothing was put at the record's name";
    }
    // Refused before the opening's mark: the league as it lay.
    EXPECT_TRUE(journalRecordBytes(turn) == lying) << "the league was written";
    EXPECT_EQ(RecordTakenLeftovers(turn).join(", ").toStdString(), "") << "nothing of the desk's left beside it";
}

INSTANTIATE_TEST_SUITE_P(Moments, LeagueJournalRecordTaken,
                         ::testing::Values(RecordTaken::AtAPlainOpening, RecordTaken::AtTheFirstWrite,
                                           RecordTaken::WithAForeignJournalSetAside,
                                           RecordTaken::SwappedInBeforeTheExchange),
                         RecordTakenShown);

// The desk's own earlier record is replaced, at the opening and at its first write: the new one
// names the file as it is, confirmed, and nothing of the old one or of the write stays beside it.
TEST_F(LeagueJournalRecord, TheDesksOwnEarlierRecordIsReplaced)
{
    const QString record = turn + "-ident";
    QFile::remove(turn);
    ASSERT_TRUE(QFile::copy(nextTurn, turn));
    ASSERT_TRUE(QFile::remove(turn + "-journal"));
    const QByteArray earlier = journalRecordBytes(record);
    ASSERT_TRUE(earlier.endsWith("confirme\n")) << earlier.toStdString();
    auto db = LeagueConnection();
    const QByteArray opened = journalRecordBytes(record);
    EXPECT_TRUE(opened.endsWith("en-attente\n")) << opened.toStdString();
    db->Exec(QStringLiteral("UPDATE tblTeam SET Nom = ?"), {QStringLiteral("Autre")});
    const QByteArray written = journalRecordBytes(record);
    EXPECT_EQ(written, QByteArray(opened).replace("en-attente\n", "confirme\n"));
    EXPECT_NE(written, earlier);
    db.reset();
    CloseDatabases();
    EXPECT_EQ(RecordTakenLeftovers(turn).join(", ").toStdString(), "");
}
