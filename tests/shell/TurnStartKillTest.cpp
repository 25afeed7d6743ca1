// A turn start killed at any moment: the league the next start opens is the league as it was
// before the turn start or as the turn start left it, never part of the week's newspaper, and the
// next start completes the week. The kills are the copies of the league's folder taken after each
// statement of the desk's connection (KillPoints), the files beside the league included.
#include "TurnStartPlay.h"

#include <QSet>

#include <memory>
#include <ostream>

namespace {

const TurnPlayLeague kTurnKillLeague{20, false};

// The undisturbed turn start, watched: the league before and after it, the identity file before
// it, and the copy of the league's folder at each kill point.
struct TurnKillRun {
    QTemporaryDir home;
    std::unique_ptr<KillPoints> kills;
    QString before, after;
    QByteArray identityBefore;
    TurnPlayStart start;

    TurnKillRun()
    {
        turnPlayProgramFolder(kTurnKillLeague, home.path());
        identityBefore = FileBytes(turnPlayIdentity(home.path()));
        // The league is opened for the desk as it is picked, so that the kill points watch its
        // connection from the first statement; the desk's opening then finds it open.
        TurnPlayHooks hooks;
        hooks.atPick = [this] {
            ::Run.DatabasePath = turnPlayLeagueFile(home.path());
            auto db = LeagueConnection();
            before = LeagueRows(*db);
            kills = std::make_unique<KillPoints>(*db, QFileInfo(db->Path()).absolutePath());
        };
        start = turnPlayStart(home.path(), hooks);
        if (kills)
            kills->stop();
        after = LeagueRows(*LeagueConnection());
        CloseDatabases();
    }
    // The program folder as a kill after statement k leaves it.
    QString folderAt(int k) const { return kills->programFolder(k); }
};

// Every kill point of a turn start reads as the league before it or after it.
TEST(TurnStartKill, EveryKillLeavesTheLeagueAsBeforeTheTurnStartOrAsAfterIt)
{
    TurnKillRun run;
    ASSERT_TRUE(run.kills && run.start.reachedMenus) << run.start.boxes.join(QStringLiteral(" | ")).toStdString();
    ASSERT_NE(run.before, run.after) << "the turn start wrote nothing";
    QSet<QByteArray> seen;
    for (int k = 0; k < run.kills->count(); ++k) {
        // Copies alike on the disk read alike: each is read once.
        const QByteArray bytes = turnPlayFolderBytes(run.folderAt(k));
        if (seen.contains(bytes))
            continue;
        seen.insert(bytes);
        const QString rows = turnPlayProbedRows(run.folderAt(k));
        EXPECT_TRUE(rows == run.before || rows == run.after)
            << "killed after statement " << k << " of " << run.kills->count() - 1 << ": " << rows.left(200).toStdString();
    }
    EXPECT_GT(seen.size(), 2) << "the kill points saw no change on the disk";
}

// Where the kill comes.
enum class TurnKillMoment {
    BeforeAnyStatement,
    OpeningsFirstCommitDone,  // the token of the opening in the file, no page yet
    InTheWeeksPages,          // the last statement before the pages' commit
    PagesWrittenIdentityNot,  // the pages committed, the identity file not yet rewritten
    TurnStartDone,
};
const char* const kTurnKillMomentNames[] = {"BeforeAnyStatement", "OpeningsFirstCommitDone", "InTheWeeksPages",
                                            "PagesWrittenIdentityNot", "TurnStartDone"};

void PrintTo(TurnKillMoment m, std::ostream* out) { *out << kTurnKillMomentNames[int(m)]; }

// The copy taken at the moment: found by the statements of the undisturbed start (its first
// commit is the opening's token, its last the week's pages).
int turnKillAt(const KillPoints& kills, TurnKillMoment moment)
{
    int first = -1, last = -1;
    for (int k = 0; k < kills.count(); ++k)
        if (kills.statement(k) == QLatin1String("COMMIT")) {
            if (first < 0)
                first = k;
            last = k;
        }
    switch (moment) {
    case TurnKillMoment::BeforeAnyStatement: return 0;
    case TurnKillMoment::OpeningsFirstCommitDone: return first;
    case TurnKillMoment::InTheWeeksPages: return last > first ? last - 1 : -1;
    case TurnKillMoment::PagesWrittenIdentityNot: return last > first ? last : -1;
    case TurnKillMoment::TurnStartDone: return kills.count() - 1;
    }
    return -1;
}

class TurnStartKilled : public ::testing::TestWithParam<TurnKillMoment> {};

// Killed at each moment, the next start opens the league without a word, reaches the menus and
// completes the week: the very league the undisturbed start made, whether the kill left the league
// before the week or with it (the league's own mark then keeps the week from running twice, though
// the identity file still says it is pending).
TEST_P(TurnStartKilled, TheNextStartCompletesTheWeek)
{
    TurnKillRun run;
    ASSERT_TRUE(run.kills && run.start.reachedMenus);
    const int at = turnKillAt(*run.kills, GetParam());
    ASSERT_GE(at, 0) << "no kill point at that moment";
    const QString folder = run.folderAt(at);
    const bool identityKept = FileBytes(folder + QStringLiteral("/Sauvegarde/Quillmere_Montreal.Idt")) == run.identityBefore;
    EXPECT_EQ(identityKept, GetParam() != TurnKillMoment::TurnStartDone);

    // The league the kill left, read in a copy: the next start finds the files as the kill left
    // them, a crash's journal included, and must deal with it itself.
    QTemporaryDir next;
    turnPlayProgramFolder(kTurnKillLeague, next.path(), folder);
    const QString opened = turnPlayProbedRows(folder);
    const bool pagesWritten = GetParam() >= TurnKillMoment::PagesWrittenIdentityNot;
    EXPECT_TRUE(opened == (pagesWritten ? run.after : run.before)) << opened.left(300).toStdString();
    const TurnPlayStart start = turnPlayStart(next.path());
    const QString made = LeagueRows(*LeagueConnection());
    CloseDatabases();
    EXPECT_TRUE(start.reachedMenus) << start.boxes.join(QStringLiteral(" | ")).toStdString();
    for (const QString& box : start.boxes)
        EXPECT_FALSE(box.startsWith(QLatin1String("Erreur")) || box.contains(QStringLiteral("arrêt brutal")))
            << box.toStdString();
    // The week's events are done: the identity file says so.
    const auto pending = [](const QString& home) {
        return ParseIdentityFields(ReadIdentityLine(turnPlayIdentity(home)).value_or(QString())).value(6);
    };
    EXPECT_EQ(pending(next.path()), pending(run.home.path()));
    EXPECT_NE(ParseIdentityFields(DecodeIdentityBytes(run.identityBefore)).value(6), pending(run.home.path()))
        << "the week was pending";
    // A kill after the commit leaves the pages written with the undisturbed start's folder in their
    // pictures' paths.
    EXPECT_TRUE(turnPlayRowsIn(turnPlayRowsIn(made, next.path()), run.home.path())
                == turnPlayRowsIn(run.after, run.home.path()))
        << "the next start did not make the week the undisturbed start made";
}

std::string turnKillMomentName(const ::testing::TestParamInfo<TurnKillMoment>& info)
{
    return kTurnKillMomentNames[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Moments, TurnStartKilled,
                         ::testing::Values(TurnKillMoment::BeforeAnyStatement, TurnKillMoment::OpeningsFirstCommitDone,
                                           TurnKillMoment::InTheWeeksPages, TurnKillMoment::PagesWrittenIdentityNot,
                                           TurnKillMoment::TurnStartDone),
                         turnKillMomentName);

}  // namespace
