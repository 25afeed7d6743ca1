// The turn start's commit and its first write, failed by the disk: the manager is told what the
// league holds. A commit the disk fails once past its commit point (the journal's last sync) has
// saved the week: it is told as saved, with the cause, and the next start does not run it again.
// A start whose first write fails never began: it leaves no menus up and gives the advice to start
// again, as a start that fails inside its change does.
#include "FailingEngineFile.h"
#include "FailingJournalSync.h"
#include "TurnStartPlay.h"

#include "desk/TurnStartMark.h"
#include "shell/TurnStart.h"

#include <optional>
#include <ostream>

namespace {

const QString kDiskCause = QStringLiteral("Le disque n'a pas pu lire ou écrire le fichier ligue");

struct CommitCase {
    const char* name;
    TurnPlayLeague league;
    bool newAddress;
};

void PrintTo(const CommitCase& c, std::ostream* out) { *out << c.name; }

// The program folder of a case, its identity file the turn before's (a first turn's is the
// commissioner's).
void commitProgramFolder(const CommitCase& c, const QString& home)
{
    turnPlayProgramFolder(c.league, home);
    if (!c.league.firstTurn)
        turnPlayIdentityOfTheTurnBefore(home, c.newAddress);
}

// The undisturbed start of a case: the rows it leaves, the identity file's fields.
struct CommitUndisturbed {
    QString rows;
    QStringList identity;
};

CommitUndisturbed commitUndisturbed(const CommitCase& c)
{
    QTemporaryDir home;
    commitProgramFolder(c, home.path());
    const TurnPlayStart start = turnPlayStartOrQuit(home.path(), [] { return false; });
    EXPECT_TRUE(start.reachedMenus) << c.name << ": " << start.events.join(" | ").toStdString();
    return {turnPlayRowsIn(turnPlayOpenedRows(home.path()), home.path()),
            ParseIdentityFields(ReadIdentityLine(turnPlayIdentity(home.path())).value_or(QString()))};
}

// The next start on a mended disk: it tells nothing of a failure, reaches the menus, and leaves
// what the undisturbed start leaves; it asks no screen of the first turn again.
void expectNextStartLeavesTheUndisturbed(const CommitUndisturbed& undisturbed, const QString& home,
                                         const std::string& where)
{
    TurnPlayHooks hooks;
    hooks.atScreen = turnPlayAnswer;
    const TurnPlayStart next = turnPlayStart(home, hooks);
    CloseDatabases();
    EXPECT_TRUE(next.reachedMenus) << where << ": " << next.events.join(" | ").toStdString();
    for (const QString& box : next.boxes)
        EXPECT_FALSE(box.startsWith(QLatin1String("Erreur"))) << where << ": " << box.toStdString();
    EXPECT_TRUE(turnPlayRowsIn(turnPlayOpenedRows(home), home) == undisturbed.rows)
        << where << ": the next start did not leave the league an undisturbed start leaves";
    EXPECT_EQ(ParseIdentityFields(ReadIdentityLine(turnPlayIdentity(home)).value_or(QString())), undisturbed.identity)
        << where;
}

// The journal's syncs past a commit point in an undisturbed start of the case: one for each commit.
int commitSyncs(const CommitCase& c)
{
    QTemporaryDir home;
    commitProgramFolder(c, home.path());
    FailingJournalSync syncs;
    syncs.failAt(0);
    turnPlayStartOrQuit(home.path(), [] { return false; });
    return syncs.syncs();
}

class TurnStartCommit : public ::testing::TestWithParam<CommitCase> {};

// Every commit of the start whose journal's last sync fails, once its commit point has passed.
TEST_P(TurnStartCommit, ACommitFailedPastItsCommitPointIsToldAsWhatTheLeagueHolds)
{
    const CommitCase& c = GetParam();
    const CommitUndisturbed undisturbed = commitUndisturbed(c);
    const int counted = commitSyncs(c);
    ASSERT_GE(counted, 1);
    int weekSaved = 0, addressSaved = 0;
    for (int n = 1; n <= counted; ++n) {
        const std::string where = "the journal's last sync of commit " + std::to_string(n) + " of " + std::to_string(counted);
        QTemporaryDir home;
        commitProgramFolder(c, home.path());
        bool failed = false;
        TurnPlayStart stopped;
        {
            FailingJournalSync syncs;
            syncs.failAt(n);
            stopped = turnPlayStartOrQuit(home.path(), [&] { return syncs.failed(); });
            failed = syncs.failed();
        }
        ASSERT_TRUE(failed) << where;
        const bool marked = turnPlayMarked(home.path());
        const std::string told = where + ": " + stopped.events.join(QStringLiteral(" | ")).toStdString();
        const qsizetype at = stopped.firstTold(kDiskCause);
        ASSERT_GE(at, 0) << told;
        const QString box = stopped.events[at];
        EXPECT_EQ(stopped.boxes.filter(kDiskCause).size(), 1) << told;
        // The opening's write of the new address: told as written where the league holds it.
        ::Run.DatabasePath = turnPlayLeagueFile(home.path());
        const bool newAddressHeld =
            c.newAddress
            && LeagueConnection()
                       ->Scalar(QStringLiteral("SELECT count(*) FROM tblMultiGM WHERE Email = ?"),
                                {QStringLiteral("nouvelle.adresse@exemple.ca")})
                       .toInt()
                   > 0;
        CloseDatabases();
        if (!box.contains(QStringLiteral("Ce début de tour"))) {
            EXPECT_EQ(box.contains(QStringLiteral("nouvelle adresse de courriel est tout de même enregistrée")),
                      newAddressHeld && !marked)
                << told;
            addressSaved += newAddressHeld && !marked ? 1 : 0;
        }
        if (box.contains(QStringLiteral("Ce début de tour"))) {
            // The turn start's own commit: told as what the league holds, no menus.
            EXPECT_FALSE(stopped.reachedEnd()) << told;
            EXPECT_FALSE(stopped.menusAtEnd) << told;
            if (marked) {
                ++weekSaved;
                EXPECT_TRUE(box.contains(TurnStartRecordedText())) << told;
                EXPECT_FALSE(box.contains(QStringLiteral("rien n'en a été enregistré"))) << told;
            } else {
                EXPECT_TRUE(box.contains(TurnStartNotRecordedText())) << told;
            }
        }
        expectNextStartLeavesTheUndisturbed(undisturbed, home.path(), where);
    }
    std::printf("[ points   ] %d commits, %d told as a week saved\n", counted, weekSaved);
    EXPECT_GE(weekSaved, 1) << "no commit of the turn start failed past its commit point";
    if (c.newAddress) {
        EXPECT_EQ(addressSaved, 1) << "the new address's commit never failed past its commit point";
    }
}

// Every commit of the start whose journal's last sync fails past its commit point, and every read
// of the league after it: what the league holds cannot be read again, and the manager is told so,
// never that the week (or the address) is saved, nor that nothing of it is.
TEST_P(TurnStartCommit, ACommitTheLeagueCannotBeReadAgainAfterIsToldAsNotKnown)
{
    const CommitCase& c = GetParam();
    const CommitUndisturbed undisturbed = commitUndisturbed(c);
    const int counted = commitSyncs(c);
    ASSERT_GE(counted, 1);
    int notKnown = 0;
    for (int n = 1; n <= counted; ++n) {
        const std::string where = "the journal's last sync of commit " + std::to_string(n) + " of " + std::to_string(counted)
                                  + ", the league unreadable after";
        QTemporaryDir home;
        commitProgramFolder(c, home.path());
        std::optional<FailingEngineFile> engine;
        engine.emplace(turnPlayLeagueFile(home.path()));
        bool failed = false;
        TurnPlayStart stopped;
        {
            FailingJournalSync syncs;
            syncs.failAt(n);
            syncs.atFailure([&engine] { engine->failFrom(FailingEngineFile::Fault::Read, 1); });
            stopped = turnPlayStartOrQuit(home.path(), [&] { return syncs.failed(); });
            failed = syncs.failed();
        }
        engine.reset();
        ASSERT_TRUE(failed) << where;
        const std::string told = where + ": " + stopped.events.join(QStringLiteral(" | ")).toStdString();
        const qsizetype at = stopped.firstTold(kDiskCause);
        ASSERT_GE(at, 0) << told;
        const QString box = stopped.events[at];
        EXPECT_FALSE(box.contains(TurnStartRecordedText())) << told;
        EXPECT_FALSE(box.contains(QStringLiteral("tout de même enregistrée"))) << told;
        // The turn start's own commit, its mark written past the commit point: neither saved nor
        // lost. An earlier commit's leaves the turn start failing inside its change, nothing of it
        // written.
        if (box.contains(QStringLiteral("début de tour"))) {
            const bool marked = turnPlayMarked(home.path());
            EXPECT_EQ(box.contains(TurnStartMaybeRecordedText()), marked) << told;
            EXPECT_EQ(box.contains(TurnStartNotRecordedText()), !marked) << told;
            EXPECT_FALSE(stopped.reachedEnd()) << told;
            EXPECT_FALSE(stopped.menusAtEnd) << told;
            notKnown += marked ? 1 : 0;
        }
        expectNextStartLeavesTheUndisturbed(undisturbed, home.path(), where);
    }
    std::printf("[ points   ] %d commits, %d told as not known\n", counted, notKnown);
    EXPECT_EQ(notKnown, 1) << "the turn start's own commit was not told as not known";
}

// The turn start's first write (the file's header mark, as its transaction begins) on a full
// disk: the week never began; the manager is told the cause and to start again, with no menus of
// last week's desk left up; the next start runs the week.
TEST_P(TurnStartCommit, AStartWhoseFirstWriteFailsLeavesNoMenusAndGivesTheAdvice)
{
    const CommitCase& c = GetParam();
    const CommitUndisturbed undisturbed = commitUndisturbed(c);
    // The first write of the turn start: the one after the writes of the opening (its new address).
    int opening = 0;
    {
        QTemporaryDir home;
        commitProgramFolder(c, home.path());
        FailingEngineFile engine(turnPlayLeagueFile(home.path()));
        TurnPlayHooks hooks;
        hooks.atScreen = [&](QWidget* w) {
            if (w->objectName() == QLatin1String("frmLoad") && opening == 0)
                opening = engine.writes();
            return turnPlayAnswer(w);
        };
        turnPlayStart(home.path(), hooks);
        CloseDatabases();
    }
    QTemporaryDir home;
    commitProgramFolder(c, home.path());
    std::optional<FailingEngineFile> engine;
    engine.emplace(turnPlayLeagueFile(home.path()));
    engine->failAt(FailingEngineFile::Fault::Full, opening + 1);
    const TurnPlayStart stopped = turnPlayStartOrQuit(home.path(), [&] { return engine->failed(); });
    ASSERT_TRUE(engine->failed());
    engine.reset();
    const std::string told = stopped.events.join(QStringLiteral(" | ")).toStdString();
    const qsizetype at = stopped.firstTold(QStringLiteral("Le disque est plein"));
    ASSERT_GE(at, 0) << told;
    EXPECT_TRUE(stopped.events[at].contains(TurnStartNotRecordedText())) << told;
    EXPECT_FALSE(stopped.reachedEnd()) << told;
    EXPECT_FALSE(stopped.menusAtEnd) << told;
    EXPECT_FALSE(stopped.screens.contains(QStringLiteral("frmInformations"))) << told;
    EXPECT_FALSE(turnPlayMarked(home.path()));
    expectNextStartLeavesTheUndisturbed(undisturbed, home.path(), "after the first write failed");
}

const CommitCase kCommitCases[] = {
    {"Week20NewAddress", {20}, true},
    {"Week58", {58}, false},
    {"FirstTurn", {20, true}, false},
};

INSTANTIATE_TEST_SUITE_P(Weeks, TurnStartCommit, ::testing::ValuesIn(kCommitCases),
                         [](const ::testing::TestParamInfo<CommitCase>& info) { return std::string(info.param.name); });

}  // namespace
