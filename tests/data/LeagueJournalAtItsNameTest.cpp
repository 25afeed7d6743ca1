// While the desk holds a league, its journal's name may be emptied or taken between two
// transactions (a manager tidying the folder, another program), and a copy of the folder may cut a
// crash's journal short. Each transaction is still whole or absent after a kill, nobody's file is
// removed, and no league is opened as sound that a journal left half-changed.
#include "ChildUnderFileLimit.h"
#include "CrashedLeague.h"
#include "EngineCalls.h"
#include "FailingDeskRead.h"
#include "FailingEngineFile.h"
#include "FileFlags.h"
#include "PlaceAtName.h"
#include "SmallLeague.h"
#include "SwapBeforeRemoval.h"
#include "TestLeague.h"
#include "UnreadFault.h"

#include "data/LeagueFileRecord.h"
#include "data/LeagueJournal.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/FileLayer.h"
#include "platform/RegularFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <climits>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <vector>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray journalAtNameBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the league's connection reads of it: its integrity, its clubs' names and its players'
// salaries.
QString journalAtNameRead(LeagueDb& db)
{
    try {
        return QStringLiteral("%1 | %2 | %3")
            .arg(db.Scalar(QStringLiteral("PRAGMA integrity_check")).toString(),
                 db.Scalar(QStringLiteral("SELECT group_concat(substr(Nom, 1, 2), ' ') FROM tblTeam")).toString(),
                 db.Scalar(QStringLiteral("SELECT group_concat(Nom || '=' || Salaire, ' ') FROM tblJoueurs")).toString());
    } catch (const DbError& e) {
        return e.message();
    }
}

// The league of `path` opened as the desk opens it, and read; the opening's refusal otherwise.
QString journalAtNameOpen(const QString& path)
{
    CloseDatabases();
    ::Run.DatabasePath = path;
    try {
        const QString read = journalAtNameRead(*LeagueConnection());
        CloseDatabases();
        return read;
    } catch (const DbError& e) {
        CloseDatabases();
        return e.message();
    }
}

// The two transactions of the desk: the first commits; the second, a change bigger than the page
// cache (its pages spill into the league before its commit), is where the desk is killed.
const QString kFirstChange = QStringLiteral("UPDATE tblJoueurs SET Salaire = Salaire + 1");
const QString kSecondChange = QStringLiteral("UPDATE tblJoueurs SET Salaire = Salaire * 2");
void journalAtNameRewriteClubs(LeagueDb& db)
{
    db.Exec(QStringLiteral("UPDATE tblTeam SET Nom = ?, Prenom = ?"),
            {QString(3000, QLatin1Char('x')), QString(3000, QLatin1Char('y'))});
}

// Where the desk is killed in the second transaction.
enum class Kill {
    None,                     // it ends, and closes the league
    AfterItsFirstStatement,   // its journal made, little of it written
    AfterTheChange,           // its pages spilled into the league, before its commit
    AsItsCommitWritesPageOne, // the commit's first page, before it reaches the file
    OncePageOneReachedTheFile,
    AtItsCommitsThirdWrite,   // later in the commit, once two pages reached the file
};

struct DeskRun {
    bool killed = false;
    bool endedByItself = false;  // exited, its status 0
    QString said;  // what the desk was told, when a statement was refused
};

// A desk in a child process: it opens the league, commits the first change, lets `between` do its
// work at the journal's name, then makes the second change, killed at `kill`. A refused statement
// ends the change; what it said comes back.
DeskRun journalAtNameDesk(const QString& path, const std::function<void(const QString& journal)>& between, Kill kill,
                          const std::function<void(const QString& journal)>& afterRefusal = {},
                          const std::function<void(const QString& journal)>& during = {})
{
    CloseDatabases();
    int channel[2];
    if (::pipe(channel) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        auto tell = [&](const QString& text) {
            const QByteArray bytes = text.toUtf8();
            [[maybe_unused]] const ssize_t sent = ::write(channel[1], bytes.constData(), size_t(bytes.size()));
        };
        const QString journal = path + QStringLiteral("-journal");
        try {
            // The league's file is watched from its opening on; the count is set where the kill is due.
            KillAtPageOneWrite(INT_MAX, false);
            ::Run.DatabasePath = path;
            auto db = LeagueConnection();
            db->Exec(kFirstChange);
            if (between)
                between(journal);
            db->Exec(QStringLiteral("PRAGMA cache_size = 2"));
            auto change = [&] {
                Transaction tx(*db);
                db->Exec(kSecondChange);
                if (during)
                    during(journal);
                if (kill == Kill::AfterItsFirstStatement)
                    ::kill(::getpid(), SIGKILL);
                journalAtNameRewriteClubs(*db);
                if (kill == Kill::AfterTheChange)
                    ::kill(::getpid(), SIGKILL);
                if (kill == Kill::AsItsCommitWritesPageOne || kill == Kill::OncePageOneReachedTheFile)
                    KillAtPageOneWrite(1, kill == Kill::OncePageOneReachedTheFile);
                if (kill == Kill::AtItsCommitsThirdWrite)
                    KillAtPageOneWrite(3, kKillOncePageOneIsWritten, true);
                tx.Commit();
            };
            try {
                change();
            } catch (const DbError& e) {
                tell(e.message());
                if (!afterRefusal)
                    throw;
                afterRefusal(journal);
                change();
            }
            if (kill != Kill::None)
                ::_exit(1);
            CloseDatabases();
        } catch (const DbError&) {
            if (kill != Kill::None && !afterRefusal)
                ::kill(::getpid(), SIGKILL);
            CloseDatabases();
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    DeskRun run;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        run.said += QString::fromUtf8(buffer, int(n));
    ::close(channel[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) == child) {
        run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        run.endedByItself = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return run;
}

// A league file of 30 clubs and three players, written once by the desk, at Sauvegarde/Tour.mdb of
// the program folder, and what it reads after each of the desk's two transactions.
class LeagueJournalAtItsName : public ::testing::Test {
protected:
    void SetUp() override
    {
        league.AddTeams({{"Nom", "Bureau"}});
        league.SetLeagueInfos({{"NomLigue", "Ligue"}, {"LeagueIdent", "L-1"}, {"TurnID", "T-1"}});
        for (const auto& [nom, salaire] : {std::pair{"A.Alpha", 1000000}, {"B.Beta", 750000}, {"C.Gamma", 2500000}})
            league.AddSkater(QString::fromLatin1(nom), QStringLiteral("Montreal"), QStringLiteral("C"),
                             {{"Salaire", salaire}});
        turn = league.path("Sauvegarde/Tour.mdb");
        journal = turn + QStringLiteral("-journal");
        ASSERT_TRUE(QFile::copy(league.leaguePath(), turn));
        ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + TestLeague::Key;
        const QString scratch = league.path("Sauvegarde/Essai.mdb");
        ASSERT_TRUE(QFile::copy(turn, scratch));
        ::Run.DatabasePath = scratch;
        LeagueConnection()->Exec(kFirstChange);
        firstCommitted = journalAtNameRead(*LeagueConnection());
        LeagueConnection()->Exec(kSecondChange);
        journalAtNameRewriteClubs(*LeagueConnection());
        secondCommitted = journalAtNameRead(*LeagueConnection());
        CloseDatabases();
        ASSERT_TRUE(firstCommitted.startsWith(QStringLiteral("ok | Bu "))) << firstCommitted.toStdString();
        ASSERT_TRUE(secondCommitted.startsWith(QStringLiteral("ok | xx "))) << secondCommitted.toStdString();
        ::Run.DatabasePath = turn;
    }
    void TearDown() override
    {
        CloseDatabases();
        TakeSetAsideJournal();
    }

    TestLeague league;
    QString turn;
    QString journal;
    QString firstCommitted;   // what the league reads once the first transaction is in
    QString secondCommitted;  // and the second
};

const QString kTakenText = QStringLiteral(
    "Instruction refusée : Le nom du journal « %1 » a été pris pendant que la ligue était ouverte : ce qui s'y "
    "trouve maintenant (c'est un fichier) n'est pas le journal du moteur des ligues, qui n'y écrit rien. La "
    "modification demandée n'a rien écrit dans la ligue. Déplacez ce qui se trouve à ce nom hors de ce dossier, "
    "puis réessayez.");

}  // namespace

// The journal's name removed between two transactions: the second makes its journal afresh at that
// name before it writes a page, so a kill anywhere in it leaves the league at one commit or the
// other, never between.
TEST_F(LeagueJournalAtItsName, AJournalRemovedBetweenTwoTransactionsIsMadeAfreshAndEachTransactionIsWhole)
{
    for (const Kill kill :
         {Kill::AfterTheChange, Kill::AsItsCommitWritesPageOne, Kill::OncePageOneReachedTheFile, Kill::AtItsCommitsThirdWrite}) {
        SCOPED_TRACE(int(kill));
        ASSERT_TRUE(QFile::remove(turn) && QFile::copy(league.leaguePath(), turn));
        QFile::remove(journal);
        const DeskRun run = journalAtNameDesk(
            turn, [](const QString& j) { ASSERT_EQ(::unlink(QFile::encodeName(j).constData()), 0); }, kill);
        ASSERT_TRUE(run.killed) << run.said.toStdString();
        EXPECT_TRUE(CrashJournalIsHot(turn)) << "the transaction's journal at its name";
        const QString read = journalAtNameOpen(turn);
        EXPECT_TRUE(read == firstCommitted || read == secondCommitted) << read.toStdString();
        EXPECT_EQ(read.toStdString(), firstCommitted.toStdString()) << "the second transaction never committed";
    }
}

// The journal's name removed in the middle of a transaction, once it has written into its journal:
// before the transaction's records count as written and its pages reach the league, the journal is
// made afresh at its name with what it held, so a kill after that leaves the league whole.
TEST_F(LeagueJournalAtItsName, AJournalRemovedInTheMiddleOfATransactionIsMadeAfreshWithWhatItHeld)
{
    for (const Kill kill : {Kill::AfterTheChange, Kill::OncePageOneReachedTheFile}) {
        SCOPED_TRACE(int(kill));
        ASSERT_TRUE(QFile::remove(turn) && QFile::copy(league.leaguePath(), turn));
        QFile::remove(journal);
        const DeskRun run = journalAtNameDesk(
            turn, {}, kill, {}, [](const QString& j) { ASSERT_EQ(::unlink(QFile::encodeName(j).constData()), 0); });
        ASSERT_TRUE(run.killed) << run.said.toStdString();
        EXPECT_EQ(journalAtNameOpen(turn).toStdString(), firstCommitted.toStdString());
    }
}

// A file of another's renamed over the journal between two transactions: the next transaction is
// refused with nothing of it in the league, the file named; the desk's closing, or a kill, leaves
// the file at that name with its bytes. Moved away, as the message says (even while the desk still
// holds the league, which then makes its journal afresh), the league opens whole at a commit.
TEST_F(LeagueJournalAtItsName, AFileRenamedOverTheJournalIsLeftWithItsBytesAndTheLeagueStaysAtACommit)
{
    const QString put = league.path("Sauvegarde/notes.txt");
    const QString movedTo = league.path("notes-deplacees.txt");
    const struct {
        const char* what;
        Kill kill;
        bool movedWhileHeld;
    } cases[] = {
        {"closed once refused", Kill::None, false},
        {"killed once refused", Kill::AfterItsFirstStatement, false},
        {"moved away while held, then killed in the commit made again", Kill::OncePageOneReachedTheFile, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QFile::remove(turn) && QFile::copy(league.leaguePath(), turn));
        QFile::remove(journal);
        QFile::remove(movedTo);
        const DeskRun run = journalAtNameDesk(
            turn,
            [&](const QString& j) {
                PlaceAtName(Standing::File, put, league.folder());
                ASSERT_EQ(::rename(QFile::encodeName(put).constData(), QFile::encodeName(j).constData()), 0);
            },
            c.kill,
            c.movedWhileHeld ? std::function<void(const QString&)>([&](const QString& j) {
                ASSERT_TRUE(QFile::rename(j, movedTo));
            })
                             : std::function<void(const QString&)>());
        EXPECT_EQ(run.killed, c.kill != Kill::None);
        EXPECT_EQ(run.said.left(kTakenText.arg(journal).size()).toStdString(), kTakenText.arg(journal).toStdString());
        const QString kept = c.movedWhileHeld ? movedTo : journal;
        EXPECT_EQ(journalAtNameBytes(kept), kPlacedFileBytes) << "the file put there, with its bytes";
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(kept).constData(), &st), 0);
        EXPECT_EQ(st.st_nlink, 1u);
        if (!c.movedWhileHeld) {
            // Opened with the file still there, the league reads; the file stays.
            EXPECT_EQ(journalAtNameOpen(turn).toStdString(), firstCommitted.toStdString());
            EXPECT_EQ(journalAtNameBytes(journal), kPlacedFileBytes);
            ASSERT_TRUE(QFile::rename(journal, movedTo));
        }
        EXPECT_EQ(journalAtNameOpen(turn).toStdString(), firstCommitted.toStdString());
        // And it is written again, its journal its own.
        ::Run.DatabasePath = turn;
        LeagueConnection()->Exec(kSecondChange);
        journalAtNameRewriteClubs(*LeagueConnection());
        EXPECT_EQ(journalAtNameOpen(turn).toStdString(), secondCommitted.toStdString());
    }
}

namespace {

// The journal a copy cut off at `fraction` of its size.
void journalAtNameCut(const QString& journal, double fraction)
{
    ASSERT_TRUE(QFile::resize(journal, qint64(QFileInfo(journal).size() * fraction)));
}

const QString kCutShortText = QStringLiteral(
    "Impossible d'ouvrir le fichier ligue « %1 » : Le journal « %1-journal », laissé par un arrêt brutal du "
    "programme, est incomplet : ses enregistrements s'arrêtent avant la fin de la modification qu'il doit défaire "
    "(une copie interrompue ou un disque plein l'a coupé). Rejoué en partie, il laisserait la ligue à moitié "
    "modifiée : le moteur des ligues ne le rejoue pas, et laisse la ligue et ce journal tels quels. Remettez à sa "
    "place le journal entier (depuis le dossier d'où celui-ci a été copié), ou la dernière copie du fichier ligue "
    "envoyée par votre commissaire, puis réessayez.");

}  // namespace

// A crash's journal cut off by a copy that stopped part-way, killed at points late in the change:
// the desk's opening and the engine's own are refused, saying the journal is incomplete and what to
// do, and leave the league and the journal byte for byte. The whole journal put back, the league
// opens at its last commit.
TEST_F(LeagueJournalAtItsName, AHotJournalCutShortIsNeverPlayedBackInPart)
{
    for (const Kill kill :
         {Kill::AfterTheChange, Kill::AsItsCommitWritesPageOne, Kill::OncePageOneReachedTheFile, Kill::AtItsCommitsThirdWrite})
        for (const double fraction : {0.5, 0.25, 0.9}) {
            SCOPED_TRACE(QStringLiteral("kill %1, cut to %2").arg(int(kill)).arg(fraction).toStdString());
            ASSERT_TRUE(QFile::remove(turn) && QFile::copy(league.leaguePath(), turn));
            QFile::remove(journal);
            const DeskRun run = journalAtNameDesk(turn, {}, kill);
            ASSERT_TRUE(run.killed) << run.said.toStdString();
            ASSERT_TRUE(CrashJournalIsHot(turn));
            const QByteArray whole = journalAtNameBytes(journal);
            journalAtNameCut(journal, fraction);
            const QByteArray cut = journalAtNameBytes(journal);
            const QByteArray leagueBytes = journalAtNameBytes(turn);
            EXPECT_EQ(journalAtNameOpen(turn).toStdString(), kCutShortText.arg(turn).toStdString()) << "the desk's opening";
            try {
                LeagueDb::Open(turn, TestLeague::Key);
                ADD_FAILURE() << "opened";
            } catch (const LeagueFileRefused& e) {
                EXPECT_EQ(e.message().toStdString(), kCutShortText.arg(turn).toStdString()) << "the engine's own opening";
            }
            EXPECT_TRUE(journalAtNameBytes(journal) == cut) << "the journal as it lay";
            EXPECT_TRUE(journalAtNameBytes(turn) == leagueBytes) << "the league as it lay";
            QFile put(journal);
            ASSERT_TRUE(put.open(QIODevice::WriteOnly | QIODevice::Truncate) && put.write(whole) == whole.size());
            put.close();
            EXPECT_EQ(journalAtNameOpen(turn).toStdString(), firstCommitted.toStdString());
        }
}

// A journal cut exactly where one of its segments ends shows nothing missing: it is played back,
// and the league it leaves does not read whole. The opening says so at once, and the whole journal,
// put back, still brings the league back to its last commit.
TEST_F(LeagueJournalAtItsName, ALeagueAPlaybackLeavesDamagedIsNeverOpenedAsSound)
{
    const DeskRun run = journalAtNameDesk(turn, {}, Kill::AsItsCommitWritesPageOne);
    ASSERT_TRUE(run.killed);
    const QByteArray whole = journalAtNameBytes(journal);
    // The first segment: a header of its sector, then the records it counts.
    auto big32 = [&](int at) {
        return (quint32(quint8(whole[at])) << 24) | (quint32(quint8(whole[at + 1])) << 16)
               | (quint32(quint8(whole[at + 2])) << 8) | quint32(quint8(whole[at + 3]));
    };
    const qint64 firstEnd = qint64(big32(20)) + qint64(big32(8)) * (qint64(big32(24)) + 8);
    ASSERT_LT(firstEnd, whole.size()) << "a journal of one segment";
    ASSERT_TRUE(QFile::resize(journal, firstEnd));
    const QString said = journalAtNameOpen(turn);
    EXPECT_EQ(said.toStdString(),
              QStringLiteral("Le fichier ligue « %1 » est endommagé : le journal laissé par un arrêt brutal du programme "
                             "y a été rejoué, mais la ligue ne se lit pas en entier ensuite. Demandez une nouvelle copie "
                             "du fichier ligue à votre commissaire, ou remettez en place votre propre copie.")
                  .arg(turn)
                  .toStdString());
    QFile put(journal);
    ASSERT_TRUE(put.open(QIODevice::WriteOnly | QIODevice::Truncate) && put.write(whole) == whole.size());
    put.close();
    EXPECT_EQ(journalAtNameOpen(turn).toStdString(), firstCommitted.toStdString());
}

// Every piece of advice the opening of a crashed league gives, followed, leads to the league whole
// at its last commit: a link at the journal's name that leads to the crash's journal is to be
// replaced by that journal itself, never removed alone; a record that cannot be written beside the
// league says that the playback already brought the league back to its last commit.
TEST_F(LeagueJournalAtItsName, TheAdviceOfACrashedLeaguesOpeningLeadsToAWholeLeague)
{
    ASSERT_TRUE(journalAtNameDesk(turn, {}, Kill::AsItsCommitWritesPageOne).killed);
    const QString elsewhere = league.path("ailleurs/Tour.mdb-journal");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(elsewhere).path()) && QFile::rename(journal, elsewhere));
    ASSERT_EQ(::symlink(QFile::encodeName(elsewhere).constData(), QFile::encodeName(journal).constData()), 0);
    EXPECT_EQ(journalAtNameOpen(turn).toStdString(),
              QStringLiteral("Impossible d'ouvrir le fichier ligue « %1 » : Un lien se trouve à la place du journal « %2 » "
                             "et mène à « %3 », un journal qui contient une transaction inachevée, laissée par un arrêt "
                             "brutal : le moteur des ligues n'ouvre aucun fichier à travers un lien à son nom, et laisse "
                             "le lien et ce journal tels quels. Ne retirez pas le lien seul : mettez à sa place le "
                             "fichier « %3 » lui-même (déplacez-le au nom « %2 »), puis réessayez.")
                  .arg(turn, journal, elsewhere)
                  .toStdString());
    EXPECT_TRUE(CrashJournalIsHot(turn)) << "the link and its journal as they were";
    ASSERT_EQ(::rename(QFile::encodeName(elsewhere).constData(), QFile::encodeName(journal).constData()), 0);

    // Its folder now lets no name go: the journal is played back, but the record beside the league
    // cannot take its new content.
    const QString folder = QFileInfo(turn).path();
    if (!SetFileFlag(folder, FileFlag::AppendOnly, true))
        GTEST_SKIP() << "the disk or the user cannot protect a folder here";
    const QString said = journalAtNameOpen(turn);
    SetFileFlag(folder, FileFlag::AppendOnly, false);
    EXPECT_TRUE(said.contains(QStringLiteral(
        "Le journal laissé par un arrêt brutal du programme y a été rejoué à l'ouverture : la ligue a été ramenée à sa "
        "dernière modification complète, et rien d'autre n'y a été écrit.")))
        << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("n'a pas été modifiée"))) << said.toStdString();
    EXPECT_EQ(journalAtNameOpen(turn).toStdString(), firstCommitted.toStdString());
}

namespace {

// A journal's segments as its headers give them: where each header starts, where its records
// start and how many it counts.
struct JournalSegment {
    qint64 header = 0;
    qint64 records = 0;
    qint64 count = 0;
};
struct JournalLayout {
    qint64 recordSize = 0;
    std::vector<JournalSegment> segments;
};
JournalLayout journalAtNameLayout(const QByteArray& journal)
{
    auto big32 = [&](qint64 at) {
        return (quint32(quint8(journal[at])) << 24) | (quint32(quint8(journal[at + 1])) << 16)
               | (quint32(quint8(journal[at + 2])) << 8) | quint32(quint8(journal[at + 3]));
    };
    JournalLayout layout;
    const qint64 sector = big32(20);
    layout.recordSize = qint64(big32(24)) + 8;
    for (qint64 header = 0; header + 28 <= journal.size() && journal.mid(header, 8) == journal.left(8);) {
        const JournalSegment segment{header, header + sector, qint64(big32(header + 8))};
        layout.segments.push_back(segment);
        const qint64 end = segment.records + segment.count * layout.recordSize;
        header = ((end - 1) / sector + 1) * sector;
    }
    return layout;
}

// The journal put back whole, as the message advises.
void journalAtNamePutBack(const QString& journal, const QByteArray& whole)
{
    QFile put(journal);
    ASSERT_TRUE(put.open(QIODevice::WriteOnly | QIODevice::Truncate) && put.write(whole) == whole.size());
}

}  // namespace

// A crash's journal that a copy cut off inside its header (its magic whole, then 12, 20 or 27 bytes
// of it), or inside the first record, killed at two points late in the change: the desk's own
// verdict refuses it before anything would set it aside, and the engine's does too; the league and
// the journal are left byte for byte, and the whole journal put back brings the league to its last
// commit. Never does a torn league open.
TEST_F(LeagueJournalAtItsName, AJournalCutInsideItsHeaderOrItsFirstRecordIsCutShort)
{
    for (const Kill kill : {Kill::AsItsCommitWritesPageOne, Kill::AtItsCommitsThirdWrite}) {
        ASSERT_TRUE(QFile::remove(turn) && QFile::copy(league.leaguePath(), turn));
        QFile::remove(journal);
        const DeskRun run = journalAtNameDesk(turn, {}, kill);
        ASSERT_TRUE(run.killed) << run.said.toStdString();
        const QByteArray whole = journalAtNameBytes(journal);
        const JournalLayout layout = journalAtNameLayout(whole);
        ASSERT_FALSE(layout.segments.empty());
        const QByteArray leagueBytes = journalAtNameBytes(turn);
        for (const qint64 cut : {qint64(8), qint64(12), qint64(20), qint64(27), layout.segments[0].records + 100}) {
            SCOPED_TRACE(QStringLiteral("kill %1, cut to %2 bytes").arg(int(kill)).arg(cut).toStdString());
            ASSERT_TRUE(QFile::resize(journal, cut));
            EXPECT_EQ(journalAtNameOpen(turn).toStdString(), kCutShortText.arg(turn).toStdString()) << "the desk's opening";
            try {
                LeagueDb::Open(turn, TestLeague::Key);
                ADD_FAILURE() << "opened";
            } catch (const LeagueFileRefused& e) {
                EXPECT_EQ(e.message().toStdString(), kCutShortText.arg(turn).toStdString()) << "the engine's own opening";
            }
            EXPECT_TRUE(journalAtNameBytes(journal) == whole.left(cut)) << "the journal as it lay";
            EXPECT_TRUE(journalAtNameBytes(turn) == leagueBytes) << "the league as it lay";
            journalAtNamePutBack(journal, whole);
        }
        EXPECT_EQ(journalAtNameOpen(turn).toStdString(), firstCommitted.toStdString());
    }
}

// A crash's journal of several segments, cut between two of them or inside the next one's header:
// the records the next segment counted are lost with it, so it is refused, never played back in
// part; put back whole, the league opens at its last commit.
TEST_F(LeagueJournalAtItsName, AJournalCutBetweenTwoSegmentsOrInsideTheNextHeaderIsCutShort)
{
    ASSERT_TRUE(journalAtNameDesk(turn, {}, Kill::AsItsCommitWritesPageOne).killed);
    const QByteArray whole = journalAtNameBytes(journal);
    const JournalLayout layout = journalAtNameLayout(whole);
    ASSERT_GE(layout.segments.size(), 2u) << "a journal of one segment";
    const qint64 firstEnd = layout.segments[0].records + layout.segments[0].count * layout.recordSize;
    const qint64 next = layout.segments[1].header;
    ASSERT_LT(firstEnd + 4, next) << "no room between the segments";
    const QByteArray leagueBytes = journalAtNameBytes(turn);
    for (const qint64 cut : {firstEnd + 4, next, next + 8, next + 20, next + 27}) {
        SCOPED_TRACE(QStringLiteral("cut to %1 bytes, the next header at %2").arg(cut).arg(next).toStdString());
        ASSERT_TRUE(QFile::resize(journal, cut));
        EXPECT_EQ(journalAtNameOpen(turn).toStdString(), kCutShortText.arg(turn).toStdString());
        EXPECT_TRUE(journalAtNameBytes(journal) == whole.left(cut)) << "the journal as it lay";
        EXPECT_TRUE(journalAtNameBytes(turn) == leagueBytes) << "the league as it lay";
        journalAtNamePutBack(journal, whole);
    }
    EXPECT_EQ(journalAtNameOpen(turn).toStdString(), firstCommitted.toStdString());
}

// A crash's journal whose last record a copy filled with garbage or with zeros, as a disk may leave a
// file's tail: its check sum fails before the count its header gives, so it is never played back,
// in part or whole; put back as it was, the league opens at its last commit.
TEST_F(LeagueJournalAtItsName, AJournalRecordThatFailsItsCheckSumIsNeverPlayedBack)
{
    ASSERT_TRUE(journalAtNameDesk(turn, {}, Kill::AsItsCommitWritesPageOne).killed);
    const QByteArray whole = journalAtNameBytes(journal);
    const JournalLayout layout = journalAtNameLayout(whole);
    ASSERT_FALSE(layout.segments.empty());
    const JournalSegment& last = layout.segments.back();
    ASSERT_GT(last.count, 0);
    const qint64 lastRecord = last.records + (last.count - 1) * layout.recordSize;
    const QByteArray leagueBytes = journalAtNameBytes(turn);
    const struct {
        const char* what;
        QByteArray tail;  // from the last record's page on, its page number kept
    } cases[] = {
        {"garbage", QByteArray(layout.recordSize - 4, '\x5a')},
        {"zeros", QByteArray(layout.recordSize - 4, '\0')},
        {"zeros, its page number too", QByteArray(layout.recordSize, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray spoiled = whole;
        spoiled.replace(lastRecord + layout.recordSize - c.tail.size(), c.tail.size(), c.tail);
        journalAtNamePutBack(journal, spoiled);
        EXPECT_EQ(journalAtNameOpen(turn).toStdString(), kCutShortText.arg(turn).toStdString());
        EXPECT_TRUE(journalAtNameBytes(journal) == spoiled) << "the journal as it lay";
        EXPECT_TRUE(journalAtNameBytes(turn) == leagueBytes) << "the league as it lay";
    }
    journalAtNamePutBack(journal, whole);
    EXPECT_EQ(journalAtNameOpen(turn).toStdString(), firstCommitted.toStdString());
}

// Renamed over the journal between two transactions, none of these is the engine's, whatever it
// holds: an empty file, a header of zeros, another league's crash journal. The next transaction is
// refused naming it, the desk closes the league and ends by itself, and the file is still at the
// journal's name with its bytes; the league opens at its commit.
TEST_F(LeagueJournalAtItsName, WhatIsRenamedOverTheJournalBetweenTwoTransactionsStaysWithItsBytes)
{
    const QString put = league.path("Sauvegarde/pose.bin");
    const QByteArray otherCrash = SmallLeagueCrashJournal(league.path("Sauvegarde/Autre.mdb"));
    ASSERT_FALSE(otherCrash.isEmpty());
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"an empty file", QByteArray()},
        {"a header of zeros", QByteArray(28, '\0')},
        {"another league's crash journal", otherCrash},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QFile::remove(turn) && QFile::copy(league.leaguePath(), turn));
        QFile::remove(journal);
        const DeskRun run = journalAtNameDesk(
            turn,
            [&](const QString& j) {
                QFile f(put);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(c.bytes) == c.bytes.size());
                f.close();
                ASSERT_EQ(::rename(QFile::encodeName(put).constData(), QFile::encodeName(j).constData()), 0);
            },
            Kill::None);
        EXPECT_TRUE(run.endedByItself);
        EXPECT_EQ(run.said.left(kTakenText.arg(journal).size()).toStdString(), kTakenText.arg(journal).toStdString());
        ASSERT_TRUE(QFileInfo::exists(journal)) << "removed";
        EXPECT_TRUE(journalAtNameBytes(journal) == c.bytes) << "its bytes as they were";
        EXPECT_EQ(journalAtNameOpen(turn).toStdString(), firstCommitted.toStdString());
        TakeSetAsideJournal();
        QFile::remove(journal);
    }
}

// The journal's name emptied between two transactions, and another's file renamed over the journal
// the engine has just made afresh there, before it is given the engine's descriptor: the look at the
// name that follows finds it, the transaction is refused with nothing of it in the league, and the
// file is left with its bytes. A kill in the commit that would have followed finds the league at
// its last commit.
TEST_F(LeagueJournalAtItsName, AFileRenamedOverAJournalJustMadeAfreshRefusesTheTransaction)
{
    const QString put = league.path("Sauvegarde/notes.txt");
    const QString changed = QStringLiteral(
        "Instruction refusée : Le journal « %1 » a changé pendant que le moteur des ligues l'ouvrait : un autre "
        "programme l'a remplacé ou modifié. Le moteur des ligues n'y écrit rien et laisse tel quel ce qui se trouve à "
        "ce nom. Vérifiez qu'aucun autre programme ne travaille dans ce dossier, puis réessayez.")
                                .arg(journal);
    std::unique_ptr<EngineCallWatch> watch;
    const DeskRun run = journalAtNameDesk(
        turn,
        [&](const QString& j) {
            ASSERT_EQ(::unlink(QFile::encodeName(j).constData()), 0);
            PlaceAtName(Standing::File, put, league.folder());
            const QByteArray name = QFile::encodeName(j);
            // Once the journal stands at its name again, made afresh, the next look at it finds another's.
            watch = std::make_unique<EngineCallWatch>([name, put](EngineCallWatch::Call call, const char* at) {
                struct stat st {};
                if (call == EngineCallWatch::Call::Lstat && name == at && ::lstat(at, &st) == 0 && QFileInfo::exists(put))
                    ::rename(QFile::encodeName(put).constData(), at);
            });
        },
        Kill::OncePageOneReachedTheFile);
    EXPECT_EQ(run.said.left(changed.size()).toStdString(), changed.toStdString());
    EXPECT_EQ(journalAtNameBytes(journal), kPlacedFileBytes) << "the file put there, with its bytes";
    ASSERT_TRUE(QFile::remove(journal));
    EXPECT_EQ(journalAtNameOpen(turn).toStdString(), firstCommitted.toStdString());
}

// The journal's name emptied in the middle of a transaction, and the disk full as the journal made
// afresh there is written (a write that takes nothing and says no error): the transaction is refused
// as by a full disk, never by an earlier call's error, and the file made goes only while it is still
// at the name: another's put there just before the removal stays with its bytes.
TEST_F(LeagueJournalAtItsName, AJournalMadeAfreshOnAFullDiskGoesOnlyWhileItIsStillAtItsName)
{
    QString said;
    SwapBeforeRemoval swap(SwapBeforeRemoval::EndingWith("-journal"), QByteArrayLiteral("notes d'un autre\n"), 0, false);
    int full = 0;
    FileLayerCalls().write = [&full](int fd, const void* data, size_t size) -> ssize_t {
        if (full > 0) {
            --full;
            errno = EBADF;  // an earlier call's, which the refusal must not name
            return 0;
        }
        return FileSystemCallsOfSystem().write(fd, data, size);
    };
    {
        auto db = LeagueConnection();
        db->Exec(kFirstChange);
        db->Exec(QStringLiteral("PRAGMA cache_size = 2"));
        try {
            Transaction tx(*db);
            db->Exec(kSecondChange);
            ASSERT_EQ(::unlink(QFile::encodeName(journal).constData()), 0);
            full = 1;
            swap.arm();
            journalAtNameRewriteClubs(*db);
            tx.Commit();
        } catch (const DbError& e) {
            said = e.message();
        }
    }
    FileLayerCalls().write = FileSystemCallsOfSystem().write;
    CloseDatabases();
    const QString diskFull =
        QStringLiteral("Instruction refusée : Le disque est plein. Libérez de l'espace, puis réessayez.");
    EXPECT_EQ(said.left(diskFull.size()).toStdString(), diskFull.toStdString());
    EXPECT_TRUE(swap.swapped()) << "the removal's last look came";
    EXPECT_EQ(journalAtNameBytes(journal), swap.otherBytes()) << "the file put there, with its bytes";
    ASSERT_TRUE(QFile::remove(journal));
    EXPECT_EQ(journalAtNameOpen(turn).toStdString(), firstCommitted.toStdString());
}

// A big transaction, then a smaller one killed late in its commit: the journal was emptied at the
// big one's commit, so nothing of it lies past the smaller one's records, and the league opens at
// the big one's commit.
TEST_F(LeagueJournalAtItsName, TheJournalIsEmptiedAtEachCommit)
{
    const QString sizes = league.path("tailles");
    const DeskRun run = journalAtNameDesk(
        turn,
        [&](const QString& j) {
            auto db = LeagueConnection();
            db->Exec(QStringLiteral("PRAGMA cache_size = 2"));
            db->Exec(QStringLiteral("UPDATE tblTeam SET Nom = ?, Prenom = ?"),
                     {QString(9000, QLatin1Char('z')), QString(9000, QLatin1Char('w'))});
            QFile f(sizes);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray::number(QFileInfo(j).size()));
        },
        Kill::AtItsCommitsThirdWrite);
    ASSERT_TRUE(run.killed) << run.said.toStdString();
    EXPECT_EQ(journalAtNameBytes(sizes).toStdString(), "0") << "the journal emptied at the big transaction's commit";
    const QByteArray crash = journalAtNameBytes(journal);
    const JournalLayout layout = journalAtNameLayout(crash);
    ASSERT_FALSE(layout.segments.empty());
    const JournalSegment& last = layout.segments.back();
    EXPECT_EQ(crash.size(), last.records + last.count * layout.recordSize) << "nothing past the crash's records";
    QString bigCommitted = firstCommitted;
    bigCommitted.replace(QStringLiteral("Bu"), QStringLiteral("zz"));
    EXPECT_EQ(journalAtNameOpen(turn).toStdString(), bigCommitted.toStdString());
}

// A record beside the league that cannot be written once the desk's mark is in the league's header
// (its folder lets no name go) is told as what was written: the mark, after the playback of a
// crash's journal when one was played back at the opening; never as a league left unmodified. The
// league opened again, its record still refused, is told the same.
TEST_F(LeagueJournalAtItsName, ARecordThatCannotBeWrittenAfterAWriteSaysWhatWasWritten)
{
    const QString playback = QStringLiteral(
        "Le journal laissé par un arrêt brutal du programme y a été rejoué à l'ouverture : la ligue a été ramenée à sa "
        "dernière modification complète");
    const QString stamped = QStringLiteral(
        "Seule la marque d'ouverture du bureau a été écrite dans l'en-tête de la ligue : aucune des modifications "
        "demandées n'y a été écrite.");
    const QString stampedAfterPlayback = playback + QStringLiteral(
        " ; seule la marque d'ouverture du bureau y a été écrite ensuite, dans son en-tête, et aucune des modifications "
        "demandées.");
    const QString folder = QFileInfo(turn).path();
    for (const bool crash : {false, true}) {
        SCOPED_TRACE(crash ? "after a crash's journal played back" : "a league opened whole");
        ASSERT_TRUE(QFile::remove(turn) && QFile::copy(league.leaguePath(), turn));
        QFile::remove(journal);
        QFile::remove(turn + QStringLiteral("-ident"));
        if (crash) {
            ASSERT_TRUE(journalAtNameDesk(turn, {}, Kill::AsItsCommitWritesPageOne).killed);
        }
        // What the league holds at its last commit, which the refused change leaves.
        const QString committed = crash ? firstCommitted : journalAtNameOpen(turn);
        CloseDatabases();
        ::Run.DatabasePath = turn;
        auto db = LeagueConnection();
        if (!SetFileFlag(folder, FileFlag::AppendOnly, true)) {
            GTEST_SKIP() << "the disk or the user cannot protect a folder here";
        }
        QString said;
        try {
            db->Exec(kSecondChange);
        } catch (const DbError& e) {
            said = e.message();
        }
        db.reset();
        const QString again = journalAtNameOpen(turn);
        SetFileFlag(folder, FileFlag::AppendOnly, false);
        const QString expected = crash ? stampedAfterPlayback : stamped;
        EXPECT_TRUE(said.contains(expected)) << said.toStdString();
        EXPECT_TRUE(again.contains(expected)) << again.toStdString();
        for (const QString& told : {said, again})
            EXPECT_FALSE(told.contains(QStringLiteral("n'a pas été modifiée"))) << told.toStdString();
        EXPECT_EQ(journalAtNameOpen(turn).toStdString(), committed.toStdString());
    }
}

namespace {

// The files of the league's folder, names and bytes.
std::map<QString, QByteArray> journalUnreadFolder(const QString& folder)
{
    std::map<QString, QByteArray> files;
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        files[f.fileName()] = journalAtNameBytes(f.filePath());
    return files;
}

// The folder laid again as `files` say, nothing else in it.
void journalUnreadLay(const QString& folder, const std::map<QString, QByteArray>& files)
{
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        ASSERT_TRUE(QFile::remove(f.filePath()));
    for (const auto& [name, bytes] : files) {
        QFile out(QDir(folder).filePath(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
    }
}

// The desk's opening and what it read, with whether it set a journal aside.
QString journalUnreadOpening(const QString& path)
{
    QString said = journalAtNameOpen(path);
    if (TakeSetAsideJournal())
        said += QStringLiteral(" | journal mis de côté");
    return said;
}

// The reads to fail among `count`: the first and last few, each reading's first and the one before
// it, and a spread between.
std::vector<int> journalUnreadPoints(int count, const std::vector<int>& starts)
{
    std::set<int> points;
    for (int n = 1; n <= std::min(count, 4); ++n)
        points.insert(n);
    for (int n = std::max(1, count - 2); n <= count; ++n)
        points.insert(n);
    for (int s : starts)
        for (int n : {s - 1, s, s + 1})
            if (n >= 1 && n <= count)
                points.insert(n);
    const int step = std::max(1, count / 8);
    for (int n = 1; n <= count; n += step)
        points.insert(n);
    return {points.begin(), points.end()};
}

// The opening with the `n`th call of `source` failing, once or for good (`shortRead`: a read
// cut short), beside a crash's journal as `laid` leaves it: either it is what an undisturbed one is
// (the read was made again), or it stops with the disk's cause, told once, nothing set aside, played
// back or removed, and on a mended disk it is the undisturbed opening. Whether it stopped.
bool journalUnreadOpeningWith(const QString& turn, const std::map<QString, QByteArray>& laid, const QString& undisturbed,
                              UnreadSource source, int n, int count, bool forGood, bool shortRead)
{
    const QString folder = QFileInfo(turn).absolutePath();
    const QString journalName = QFileInfo(turn).fileName() + QStringLiteral("-journal");
    const std::string where = std::string(UnreadSourceName(source)) + ", call " + std::to_string(n) + " of "
                              + std::to_string(count) + (shortRead ? " cut short" : " failing")
                              + (forGood ? " for good" : " once");
    journalUnreadLay(folder, laid);
    QString said;
    {
        UnreadFault fault(source, turn);
        fault.fail(n, forGood, shortRead);
        said = journalUnreadOpening(turn);
        EXPECT_TRUE(fault.failed()) << where;
    }
    if (said == undisturbed)
        return false;
    // A look failing once the journal is set aside, as the undisturbed opening sets it aside: that
    // verdict came first, on what was read whole, and the opening stops there.
    const QString aside = QStringLiteral(" | journal mis de côté");
    const bool lookAfterAside = (source == UnreadSource::DeskLooks || source == UnreadSource::EngineLooks)
                                && undisturbed.endsWith(aside) && said.endsWith(aside);
    if (lookAfterAside)
        said.chop(aside.size());
    EXPECT_EQ(said.count(QStringLiteral("e disque n'a pas pu lire")), 1) << where << ": " << said.toStdString();
    // The desk's own reads name the file they could not read; a look names the journal.
    if (source != UnreadSource::EngineJournal)
        EXPECT_TRUE(said.contains(QStringLiteral("e disque n'a pas pu lire %1 « %2 »")
                                      .arg(source == UnreadSource::DeskLeague ? QStringLiteral("le fichier ligue")
                                                                              : QStringLiteral("le journal"),
                                           source == UnreadSource::DeskLeague ? turn : turn + QStringLiteral("-journal"))))
            << where << ": " << said.toStdString();
    for (const char* wrong : {"endommagé", "incomplet", "a changé", "Déplacez", "transaction inachevée",
                              " | journal mis de côté"})
        EXPECT_FALSE(said.contains(QString::fromUtf8(wrong))) << where << ": " << said.toStdString();
    std::map<QString, QByteArray> lying = journalUnreadFolder(folder);
    if (source == UnreadSource::EngineJournal) {
        // A playback the engine could not finish may have put back part of the pages: the journal
        // stays whole beside them, to play them all back again.
        EXPECT_TRUE(lying.count(journalName) && lying.at(journalName) == laid.at(journalName))
            << where << ": the journal as it lay";
    } else if (lookAfterAside) {
        // The league's record goes with its journal set aside: the file is read whole until written.
        std::map<QString, QByteArray> kept = laid;
        kept.erase(journalName);
        kept.erase(QFileInfo(LeagueFileRecordPath(turn)).fileName());
        std::erase_if(lying, [&](const auto& file) { return file.first.startsWith(journalName + QStringLiteral(".ecarte-")); });
        EXPECT_TRUE(lying == kept) << where << ": the league as it lay, its journal set aside";
    } else {
        EXPECT_TRUE(lying == laid) << where << ": the files beside the league as they lay";
    }
    EXPECT_EQ(journalUnreadOpening(turn).toStdString(),
              (lookAfterAside ? undisturbed.chopped(aside.size()) : undisturbed).toStdString())
        << where << ", mended";
    return true;
}

// How many calls of `source` an undisturbed opening beside `laid` makes, and where the desk's
// readings of the file begin.
int journalUnreadCount(const QString& turn, const std::map<QString, QByteArray>& laid, const QString& undisturbed,
                       UnreadSource source, std::vector<int>* starts = nullptr)
{
    journalUnreadLay(QFileInfo(turn).absolutePath(), laid);
    UnreadFault counting(source, turn);
    counting.fail(0, false);
    EXPECT_EQ(journalUnreadOpening(turn).toStdString(), undisturbed.toStdString()) << UnreadSourceName(source);
    if (starts)
        *starts = counting.startsOfReadings();
    return counting.reads();
}

// A crash's journal beside the league as `lay` leaves it; each read of every source failing once,
// for good, or cut short: a read that did not happen decides nothing (journalUnreadOpeningWith).
// Returns how many reads each source made in the undisturbed opening.
std::vector<int> journalUnreadSweep(const QString& turn, const std::map<QString, QByteArray>& laid,
                                    const QString& undisturbed)
{
    std::vector<int> counts;
    for (const UnreadSource source : {UnreadSource::DeskLeague, UnreadSource::DeskJournal, UnreadSource::EngineJournal}) {
        std::vector<int> starts;
        const int count = journalUnreadCount(turn, laid, undisturbed, source, &starts);
        counts.push_back(count);
        int told = 0;
        for (const auto& [shortRead, forGood] : {std::pair{false, false}, {false, true}, {true, false}})
            for (const int n : journalUnreadPoints(count, starts))
                told += journalUnreadOpeningWith(turn, laid, undisturbed, source, n, count, forGood, shortRead);
        if (count > 0)
            EXPECT_GE(told, 1) << UnreadSourceName(source) << ": no failing read was told";
    }
    return counts;
}

}  // namespace

// A desk killed in its commit, part of the commit in the file: the league's own journal beside it.
TEST_F(LeagueJournalAtItsName, AReadTheDiskFailsBesideACrashsJournalDecidesNothing)
{
    const DeskRun run = journalAtNameDesk(turn, {}, Kill::AtItsCommitsThirdWrite);
    ASSERT_TRUE(run.killed) << run.said.toStdString();
    ASSERT_TRUE(CrashJournalIsHot(turn));
    const std::map<QString, QByteArray> laid = journalUnreadFolder(QFileInfo(turn).absolutePath());
    for (const int count : journalUnreadSweep(turn, laid, firstCommitted))
        EXPECT_GE(count, 2) << "the opening read too little to be swept";
}

// The same beside a journal that is truly another's (the league replaced by another copy), and one
// truly cut short: set aside, or refused, as the undisturbed opening does, once the disk reads.
TEST_F(LeagueJournalAtItsName, AReadTheDiskFailsBesideAnothersOrACutJournalDecidesNothing)
{
    const DeskRun run = journalAtNameDesk(turn, {}, Kill::AtItsCommitsThirdWrite);
    ASSERT_TRUE(run.killed) << run.said.toStdString();
    const QString folder = QFileInfo(turn).absolutePath();
    const std::map<QString, QByteArray> crashed = journalUnreadFolder(folder);
    {
        SCOPED_TRACE("another's journal");
        ASSERT_TRUE(QFile::remove(turn) && QFile::copy(league.leaguePath(), turn));
        const std::map<QString, QByteArray> laid = journalUnreadFolder(folder);
        const QString undisturbed = journalUnreadOpening(turn);
        ASSERT_TRUE(undisturbed.endsWith(QStringLiteral(" | journal mis de côté"))) << undisturbed.toStdString();
        // Each opening that sets it aside is judged by the rest: the name it gets is not compared.
        journalUnreadSweep(turn, laid, undisturbed);
    }
    {
        SCOPED_TRACE("a journal cut short");
        journalUnreadLay(folder, crashed);
        journalAtNameCut(journal, 0.5);
        const std::map<QString, QByteArray> laid = journalUnreadFolder(folder);
        ASSERT_EQ(journalUnreadOpening(turn).toStdString(), kCutShortText.arg(turn).toStdString());
        journalUnreadSweep(turn, laid, kCutShortText.arg(turn));
    }
}

// The league replaced by something else at its name (here a FIFO) just as the desk looks at its
// first bytes beside a crash's journal: nothing read, so nothing judged. The opening is refused,
// naming what stands there, never waiting on it, and the journal stays at its name.
TEST_F(LeagueJournalAtItsName, ALeagueGoneFromItsNameAsItsJournalIsJudgedSetsNothingAside)
{
    const DeskRun run = journalAtNameDesk(turn, {}, Kill::AtItsCommitsThirdWrite);
    ASSERT_TRUE(run.killed) << run.said.toStdString();
    const QByteArray crashJournal = journalAtNameBytes(journal);
    bool journalOpened = false, swapped = false;
    SetRegularFileOpenHook([&](const QString& path) {
        if (path == journal)
            journalOpened = true;
        else if (path == turn && journalOpened && !swapped) {
            swapped = QFile::rename(turn, turn + QStringLiteral(".mis-de-cote-par-le-test"))
                      && ::mkfifo(QFile::encodeName(turn).constData(), 0600) == 0;
        }
    });
    const QString said = journalUnreadOpening(turn);
    SetRegularFileOpenHook({});
    ASSERT_TRUE(swapped);
    EXPECT_TRUE(said.contains(QStringLiteral("n'est pas un fichier ordinaire"))) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("journal mis de côté"))) << said.toStdString();
    EXPECT_TRUE(journalAtNameBytes(journal) == crashJournal) << "the journal at its name, as it lay";
    // The league put back: its own journal is played back.
    ASSERT_TRUE(QFile::remove(turn) && QFile::rename(turn + QStringLiteral(".mis-de-cote-par-le-test"), turn));
    EXPECT_EQ(journalUnreadOpening(turn).toStdString(), firstCommitted.toStdString());
}

namespace {

// Where the desk is killed, whether the league is then replaced by another copy (its journal then
// another's, set aside by the desk's opening before the engine looks), whose looks at the
// journal's name fail, and how.
struct JournalLookCase {
    const char* name;
    Kill kill;
    bool another;
    UnreadSource source;
    bool forGood;
};

void PrintTo(const JournalLookCase& c, std::ostream* out) { *out << c.name; }

class JournalLookFails : public LeagueJournalAtItsName, public ::testing::WithParamInterface<JournalLookCase> {};

}  // namespace

// A desk killed in its commit, its journal hot beside the league; at the next opening each look at
// the journal's name, the desk's own or the engine's, failing once or for good. A look the disk
// failed is no "nothing there": the opening stops with the disk's cause, every file as it lay, or
// is what an undisturbed one is; never the league opened as it lies, nor another's journal played
// back into it.
TEST_P(JournalLookFails, ALookTheDiskFailsBesideACrashsJournalDecidesNothing)
{
    const JournalLookCase& c = GetParam();
    const DeskRun run = journalAtNameDesk(turn, {}, c.kill);
    ASSERT_TRUE(run.killed) << run.said.toStdString();
    ASSERT_TRUE(CrashJournalIsHot(turn));
    if (c.another)
        ASSERT_TRUE(QFile::remove(turn) && QFile::copy(league.leaguePath(), turn));
    const QString folder = QFileInfo(turn).absolutePath();
    const std::map<QString, QByteArray> laid = journalUnreadFolder(folder);
    const QString undisturbed = journalUnreadOpening(turn);
    if (c.another)
        ASSERT_TRUE(undisturbed.endsWith(QStringLiteral(" | journal mis de côté"))) << undisturbed.toStdString();
    else
        ASSERT_EQ(undisturbed.toStdString(), firstCommitted.toStdString());
    const int count = journalUnreadCount(turn, laid, undisturbed, c.source);
    ASSERT_GE(count, 1) << "no look at the journal's name";
    int told = 0;
    for (int n = 1; n <= count; ++n)
        told += journalUnreadOpeningWith(turn, laid, undisturbed, c.source, n, count, c.forGood, false);
    std::printf("[ points   ] %d looks, %d told as the disk's\n", count, told);
    EXPECT_GE(told, 1);
}

const JournalLookCase kJournalLookCases[] = {
    {"TheDesksLooksOnceAfterTheChange", Kill::AfterTheChange, false, UnreadSource::DeskLooks, false},
    {"TheDesksLooksForGoodAfterTheChange", Kill::AfterTheChange, false, UnreadSource::DeskLooks, true},
    {"TheEnginesLooksOnceAfterTheChange", Kill::AfterTheChange, false, UnreadSource::EngineLooks, false},
    {"TheEnginesLooksForGoodAfterTheChange", Kill::AfterTheChange, false, UnreadSource::EngineLooks, true},
    {"TheDesksLooksOnceInTheCommit", Kill::AtItsCommitsThirdWrite, false, UnreadSource::DeskLooks, false},
    {"TheDesksLooksForGoodInTheCommit", Kill::AtItsCommitsThirdWrite, false, UnreadSource::DeskLooks, true},
    {"TheEnginesLooksOnceInTheCommit", Kill::AtItsCommitsThirdWrite, false, UnreadSource::EngineLooks, false},
    {"TheEnginesLooksForGoodInTheCommit", Kill::AtItsCommitsThirdWrite, false, UnreadSource::EngineLooks, true},
    {"TheDesksLooksOnceBesideAnothersJournal", Kill::AtItsCommitsThirdWrite, true, UnreadSource::DeskLooks, false},
    {"TheDesksLooksForGoodBesideAnothersJournal", Kill::AtItsCommitsThirdWrite, true, UnreadSource::DeskLooks, true},
};

INSTANTIATE_TEST_SUITE_P(Looks, JournalLookFails, ::testing::ValuesIn(kJournalLookCases),
                         [](const ::testing::TestParamInfo<JournalLookCase>& info) { return std::string(info.param.name); });

// The engine's look for a crash's journal failing once where none stands: its next look finds
// nothing there, so the opening goes on, and the failure refuses none of the transactions after it.
TEST_F(LeagueJournalAtItsName, AnEngineLookThatFailsOnceWhereNoJournalStandsRefusesNothingAfter)
{
    ASSERT_FALSE(QFileInfo::exists(journal));
    UnreadFault fault(UnreadSource::EngineLooks, turn);
    fault.fail(1, false);
    EXPECT_NO_THROW({
        auto db = LeagueConnection();
        db->Exec(kFirstChange);
        db->Exec(kSecondChange);
    });
    EXPECT_TRUE(fault.failed());
    CloseDatabases();
    const QString read = journalAtNameOpen(turn);
    EXPECT_TRUE(read.startsWith(QStringLiteral("ok | Bu ")) && read.contains(QStringLiteral("A.Alpha=2000002")))
        << read.toStdString();
}
