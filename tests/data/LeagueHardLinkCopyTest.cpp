// A copy of the program folder made with hard links (`cp -al`) gives every file of it, the league's
// journal included, a second name, and shares the league file itself. That costs the league nothing:
// a crash's journal is played back whatever names it has, the journal the engine keeps while it
// holds the league blocks no later opening, and the copy, opened afterwards, is the same league,
// whole, with the commits made since.
#include "ChildUnderFileLimit.h"
#include "CrashedLeague.h"
#include "TestLeague.h"

#include "data/LeagueJournal.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// What the league's connection reads of it: its integrity, its clubs, and its players' salaries.
QString hardLinkCopyRead(LeagueDb& db)
{
    try {
        QStringList salaries;
        for (Recordset rs = db.Query(QStringLiteral("SELECT Nom, Salaire FROM tblJoueurs ORDER BY Nom")); rs.HasCurrent();
             rs.MoveNext())
            salaries << rs["Nom"].toString() + QLatin1Char('=') + rs["Salaire"].toString();
        return QStringLiteral("%1, %2 clubs, %3 aux noms du bureau, %4")
            .arg(db.Scalar(QStringLiteral("PRAGMA integrity_check")).toString())
            .arg(db.Scalar(QStringLiteral("SELECT count(*) FROM tblTeam")).toInt())
            .arg(db.Scalar(QStringLiteral("SELECT count(*) FROM tblTeam WHERE Nom = 'Bureau'")).toInt())
            .arg(salaries.join(QLatin1Char(' ')));
    } catch (const DbError& e) {
        return e.message();
    }
}

// The league of `path` opened as the desk opens it, and read; the opening's refusal otherwise.
QString hardLinkCopyOpen(const QString& path)
{
    CloseDatabases();
    ::Run.DatabasePath = path;
    try {
        return hardLinkCopyRead(*LeagueConnection());
    } catch (const DbError& e) {
        return e.message();
    }
}

// A league file of 30 clubs and three players, written once by the desk, at Sauvegarde/Tour.mdb of
// the program folder.
class LeagueHardLinkCopy : public ::testing::Test {
protected:
    void SetUp() override
    {
        league.AddTeams();
        league.SetLeagueInfos({{"NomLigue", "Ligue"}, {"LeagueIdent", "L-1"}, {"TurnID", "T-1"}});
        for (const auto& [nom, salaire] : {std::pair{"A.Alpha", 1000000}, {"B.Beta", 750000}, {"C.Gamma", 2500000}})
            league.AddSkater(QString::fromLatin1(nom), QStringLiteral("Montreal"), QStringLiteral("C"),
                             {{"Salaire", salaire}});
        turn = league.path("Sauvegarde/Tour.mdb");
        ASSERT_TRUE(QFile::copy(league.leaguePath(), turn));
        ::Run.DatabasePath = turn;
        ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + TestLeague::Key;
        LeagueConnection()->Exec(QStringLiteral("UPDATE tblTeam SET Nom = ?"), {QStringLiteral("Bureau")});
        CloseDatabases();
        whole = hardLinkCopyOpen(turn);
        CloseDatabases();
        ASSERT_TRUE(whole.startsWith(QStringLiteral("ok, 30 clubs, 30 aux noms du bureau, A.Alpha=1000000 ")))
            << whole.toStdString();
    }
    void TearDown() override
    {
        CloseDatabases();
        TakeSetAsideJournal();
    }

    // The program folder copied as `cp -al` copies it; the copy's league.
    QString copyWithHardLinks()
    {
        const QString to = copies.filePath(QStringLiteral("copie"));
        if (QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-al"), league.folder(), to}) != 0)
            return QString();
        return to + QStringLiteral("/Sauvegarde/Tour.mdb");
    }

    TestLeague league;
    QTemporaryDir copies;
    QString turn;
    QString whole;  // what the league reads as the desk left it
};

const DeskStatements kSalariesDoubled{{"UPDATE tblJoueurs SET Salaire = Salaire * 2", {}}};
const DeskStatements kTurnChanged{{"UPDATE tblMultiLeagueInfos SET TurnID = ?", {"T-9"}}};

struct HardLinkCopyKill {
    const char* name;
    DeskCrash crash;
};

class LeagueHardLinkCopyKill : public LeagueHardLinkCopy, public ::testing::WithParamInterface<HardLinkCopyKill> {};

}  // namespace

// Killed in a change, then copied: the next opening, the desk's own way, opens the league whole at
// its last commit, whatever names its journal has; a commit made then is the copy's too, and the
// copy, opened after it, reads whole with it. The journal of an opening's first commit is set aside
// quietly, as it is without a copy; the copy's name of it, stale once the league has moved on, is
// set aside by the copy's opening.
TEST_P(LeagueHardLinkCopyKill, ACrashThenAHardLinkCopyOpensAtTheLastCommitAndTheCopyFollows)
{
    ASSERT_TRUE(KillDeskInChange(turn, GetParam().crash));
    ASSERT_TRUE(CrashJournalIsHot(turn));
    const QString copy = copyWithHardLinks();
    ASSERT_FALSE(copy.isEmpty());
    ASSERT_TRUE(CrashJournalIsHot(copy)) << "the copy's journal is the same file";

    EXPECT_EQ(hardLinkCopyOpen(turn).toStdString(), whole.toStdString());
    EXPECT_FALSE(TakeSetAsideJournal()) << "the league's own journal, played back or left aside quietly";
    LeagueConnection()->Exec(QStringLiteral("UPDATE tblJoueurs SET Salaire = ? WHERE Nom = ?"), {1234567, "B.Beta"});
    CloseDatabases();
    EXPECT_FALSE(QFileInfo::exists(turn + QStringLiteral("-journal"))) << "the engine's name of its journal removed";

    QString committed = whole;
    committed.replace(QStringLiteral("B.Beta=750000"), QStringLiteral("B.Beta=1234567"));
    EXPECT_EQ(hardLinkCopyOpen(copy).toStdString(), committed.toStdString());
    CloseDatabases();
    EXPECT_FALSE(CrashJournalIsHot(copy)) << "nothing left to play back beside the copy";
    EXPECT_EQ(hardLinkCopyOpen(turn).toStdString(), committed.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    KillPoints, LeagueHardLinkCopyKill,
    ::testing::Values(
        HardLinkCopyKill{"InTheMiddleOfTheChange", {{}, {}, 0, kSalariesDoubled}},
        HardLinkCopyKill{"InTheMiddleOfTheChangeAfterACommitOfTheSameOpening", {kTurnChanged, {}, 0, kSalariesDoubled}},
        HardLinkCopyKill{"AsItsCommitWritesPageOne", {{}, {}, 0, kSalariesDoubled, 2, kKillAsPageOneIsWritten}},
        HardLinkCopyKill{"OncePageOneOfItsCommitReachedTheFile",
                         {{}, {}, 0, kSalariesDoubled, 2, kKillOncePageOneIsWritten}},
        HardLinkCopyKill{"InTheOpeningsFirstCommit", {{}, {}, 0, kSalariesDoubled, 1, kKillOncePageOneIsWritten}}),
    [](const ::testing::TestParamInfo<HardLinkCopyKill>& info) { return std::string(info.param.name); });

// Copied while the desk holds the league: the journal the engine keeps between its transactions
// (its header zeroed) gets a second name. The desk closes, and opens the league again: nothing
// blocks it, and the copy opens too.
TEST_F(LeagueHardLinkCopy, ACopyMadeWhileTheDeskHoldsTheLeagueBlocksNoOpening)
{
    ::Run.DatabasePath = turn;
    LeagueConnection()->Exec(QStringLiteral("UPDATE tblJoueurs SET Salaire = ? WHERE Nom = ?"), {1234567, "B.Beta"});
    ASSERT_TRUE(QFileInfo::exists(turn + QStringLiteral("-journal"))) << "no journal kept while the league is held";
    const QString copy = copyWithHardLinks();
    ASSERT_FALSE(copy.isEmpty());
    LeagueConnection()->Exec(QStringLiteral("UPDATE tblJoueurs SET Salaire = ? WHERE Nom = ?"), {7654321, "C.Gamma"});
    CloseDatabases();

    QString committed = whole;
    committed.replace(QStringLiteral("B.Beta=750000"), QStringLiteral("B.Beta=1234567"));
    committed.replace(QStringLiteral("C.Gamma=2500000"), QStringLiteral("C.Gamma=7654321"));
    EXPECT_EQ(hardLinkCopyOpen(turn).toStdString(), committed.toStdString());
    LeagueConnection()->Exec(QStringLiteral("UPDATE tblJoueurs SET Salaire = ? WHERE Nom = ?"), {1000001, "A.Alpha"});
    CloseDatabases();
    committed.replace(QStringLiteral("A.Alpha=1000000"), QStringLiteral("A.Alpha=1000001"));
    EXPECT_EQ(hardLinkCopyOpen(copy).toStdString(), committed.toStdString());
    LeagueConnection()->Exec(QStringLiteral("UPDATE tblJoueurs SET Salaire = ? WHERE Nom = ?"), {1000002, "A.Alpha"});
    committed.replace(QStringLiteral("A.Alpha=1000001"), QStringLiteral("A.Alpha=1000002"));
    EXPECT_EQ(hardLinkCopyOpen(turn).toStdString(), committed.toStdString());
}

// A process started with its standard descriptors closed: the first files it opens would take them,
// and whatever it writes to its standard outputs would reach them. The desk's opening commits, and
// what is then written to those descriptors reaches nothing of the league.
TEST_F(LeagueHardLinkCopy, TheDesksOpeningCommitsWithTheStandardDescriptorsClosed)
{
    const QString path = turn;
    const std::optional<QString> said = SaidByChild(
        [] { return ::close(STDIN_FILENO) == 0 && ::close(STDOUT_FILENO) == 0 && ::close(STDERR_FILENO) == 0; },
        [&path] {
            ::Run.DatabasePath = path;
            try {
                LeagueConnection()->Exec(QStringLiteral("UPDATE tblJoueurs SET Salaire = ? WHERE Nom = ?"),
                                         {1234567, "B.Beta"});
            } catch (const DbError& e) {
                return e.message();
            }
            // As a message written to the standard outputs while the league is open would.
            for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
                [[maybe_unused]] const ssize_t written = ::write(fd, "bruit", 5);
            return hardLinkCopyOpen(path);
        });
    QString committed = whole;
    committed.replace(QStringLiteral("B.Beta=750000"), QStringLiteral("B.Beta=1234567"));
    EXPECT_EQ(said.value_or(QStringLiteral("l'enfant a échoué")).toStdString(), committed.toStdString());
    EXPECT_EQ(hardLinkCopyOpen(turn).toStdString(), committed.toStdString());
}
