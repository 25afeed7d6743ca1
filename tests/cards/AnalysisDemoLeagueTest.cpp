/*
 * Checks the analysis, matchup, trophy, honours and chart screens, and the functions that feed
 * them, against a complete demo league at week 40. The fixture opens a new league in a temporary
 * folder for each test and points the run at St.Louis. One test calls the functions directly; the
 * other opens the screens and compares their controls with the same kind of figures.
 */
#include "TestLeague.h"
#include "cards/HeadToHead.h"
#include "cards/RosterCharts.h"
#include "cards/TeamAnalysis.h"
#include "cards/TrophyArchive.h"
#include "cards/frmAnalMatch.h"
#include "cards/frmAnalyseTeam.h"
#include "cards/frmGraphiques.h"
#include "cards/frmHonneurs.h"
#include "cards/frmTrophees.h"
#include "demo/DemoLeague.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/TabListBox.h"
#include "desk/ShellServices.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPieSeries>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The screens on a complete league, as the commissioner's file gives it in mid-season.
class AnalysisOnDemoLeague : public ::testing::Test {
protected:
    void SetUp() override
    {
        options.folder = folder.path();
        options.week = 40;
        options.team = QStringLiteral("St.Louis");
        options.key = QStringLiteral("cle-de-la-demo");
        const QString made = OpenDemoLeagueRun(options);
        // An empty text means the league opened; otherwise it is the message to show. A fatal
        // failure here also keeps the test body from running.
        ASSERT_TRUE(made.isEmpty()) << made.toStdString();
        ::Run.CurrentRound = 40;
    }

    // Removed with its contents when the fixture is destroyed.
    QTemporaryDir folder;
    DemoLeagueOptions options;
};

TEST_F(AnalysisOnDemoLeague, EveryFigureIsFoundForTheUsersClub)
{
    const QStringList lines = TeamAnalysisLines("St.Louis", "St.Louis");
    ASSERT_EQ(lines.size(), 36);
    for (const QString& line : lines)
        EXPECT_FALSE(line.endsWith("Aucun")) << line.toStdString();
    for (const AnalysisPanel& p : TeamAnalysisPanels("St.Louis", 40))
        EXPECT_FALSE(p.name.isEmpty());

    // Forty weeks played: the club has met others, and every record reads.
    int games = 0;
    // No single opponent has to have been met; only the sum over the five must be above zero.
    for (const char* opponent : {"Chicago", "Detroit", "Nashville", "Columbus", "Montreal"}) {
        const MatchupRecord r = ReadMatchup("St.Louis", opponent);
        EXPECT_TRUE(r.readable) << opponent;
        games += r.wins + r.losses;
    }
    EXPECT_GT(games, 0);
    EXPECT_EQ(NextOpponents("St.Louis").size(), 5);

    int players = 0;
    // Each slice's value is a number of players, so the sum is the club's roster.
    for (const PieSlice& s : RosterChartSlices(RosterChart::Positions, "St.Louis"))
        players += s.value;
    EXPECT_GT(players, 20);
}

TEST_F(AnalysisOnDemoLeague, TheScreensOpenWithoutAMessage)
{
    auto* analysis = new frmAnalyseTeam;
    ShowAtTopLeft(analysis);
    EXPECT_EQ(analysis->Combo1->currentText(), "St.Louis");
    EXPECT_EQ(analysis->List3->count(), 36);

    auto* matchup = new frmAnalMatch;
    ShowAtTopLeft(matchup);
    EXPECT_EQ(matchup->Combo1->count(), 29);
    EXPECT_TRUE(matchup->Label7->text().endsWith(" BC.")) << matchup->Label7->text().toStdString();

    auto* trophies = new frmTrophees;
    ShowAtTopLeft(trophies);
    EXPECT_EQ(trophies->List1->count(), int(TrophyHolders(0).size()));

    auto* honours = new frmHonneurs;
    ShowAtTopLeft(honours);

    auto* charts = new frmGraphiques;
    ShowAtTopLeft(charts);
    ASSERT_TRUE(charts->series());
    EXPECT_GT(charts->series()->count(), 0);
    // Setting the index already chosen sends no change signal, so the first chart may simply be
    // the one checked above.
    for (int chart = 0; chart < charts->Combo2->count(); ++chart) {
        charts->Combo2->setCurrentIndex(chart);
        EXPECT_GT(charts->series()->count(), 0) << chart;
    }
}

}  // namespace
