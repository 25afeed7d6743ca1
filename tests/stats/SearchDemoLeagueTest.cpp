/*
 * Opens a demo league at week 30 in a temporary folder and runs the player searches, the ranking
 * boards and the go-get action over it. The expected counts and rankings come from direct SQL on
 * the same connection, so they follow whatever data the demo league holds. Search rows also supply
 * the names for the go-get calls, which leave their result in the shared run state.
 */
#include "demo/DemoLeague.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "stats/HotPlayers.h"
#include "stats/PlayerSearch.h"
#include "support/TestLeague.h"
#include "support/ScriptedRandom.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The searches and the board over a complete league, as the desk opens it.
class SearchDemoLeague : public ::testing::Test {
protected:
    void SetUp() override
    {
        DemoLeagueOptions o;
        o.folder = folder.path();
        o.week = 30;
        o.key = QStringLiteral("cle-de-la-demo");
        // Returns an empty text on success. Anything else is printed and fails the set-up, so no
        // test body runs on a league that did not open.
        const QString made = OpenDemoLeagueRun(o);
        ASSERT_TRUE(made.isEmpty()) << made.toStdString();
        ::Run.CurrentRound = 30;
    }
    int count(const QString& sql, const Params& params = {}) { return LeagueConnection()->Scalar(sql, params).toInt(); }

    QTemporaryDir folder;
};

TEST_F(SearchDemoLeague, SearchesListWhatTheirCriteriaAskFor)
{
    const auto all = RunSearch(SearchTable::Skaters, {});
    EXPECT_EQ(static_cast<int>(all.size()), count("SELECT count(*) FROM tblJoueurs"));
    EXPECT_EQ(RunSearch(SearchTable::Goalies, {}).size(),
              static_cast<size_t>(count("SELECT count(*) FROM tblGardiens")));
    // Criteria are keyed by the combo box names of the search screen and combine with AND: the
    // club, and "Avants" for every position other than D.
    const auto forwards = RunSearch(SearchTable::Skaters, {"", {{"Combo4", "Boston"}, {"Combo5", "Avants"}}});
    ASSERT_FALSE(forwards.empty());
    EXPECT_EQ(static_cast<int>(forwards.size()),
              count("SELECT count(*) FROM tblJoueurs WHERE Equipe = 'Boston' AND Position <> 'D'"));
    for (const SearchRow& r : forwards)
        EXPECT_EQ(r.text, r.nom + " (Boston)");
    // The letter stands for a threshold, here Reflexes of 15 or more, while the age bound is
    // strict: a goalie of exactly 27 is left out.
    const auto strong = RunSearch(SearchTable::Goalies, {"", {{"Combo1", "B"}, {"Combo20", "27 ans"}}});
    EXPECT_EQ(static_cast<int>(strong.size()),
              count("SELECT count(*) FROM tblGardiens WHERE Reflexes >= 15 AND Age > 27"));
}

TEST_F(SearchDemoLeague, BoardsRankTheirTenBest)
{
    const auto week = HotBoard(HotRanking::Week, {}, HotPosition::All);
    ASSERT_EQ(week.size(), 10u);
    // Starts at the largest int so that the first line passes; after that equal stars are allowed,
    // but a rise is not.
    int previous = std::numeric_limits<int>::max();
    for (const HotLine& l : week) {
        EXPECT_TRUE(l.text.startsWith(l.nom + ", ")) << l.text.toStdString();
        // The board mixes skaters and goalies, so a name missing from the skater table is looked
        // up among the goalies.
        int star = count("SELECT WeekStar FROM tblJoueurs WHERE Nom = ?", {l.nom});
        if (count("SELECT count(*) FROM tblJoueurs WHERE Nom = ?", {l.nom}) == 0)
            star = count("SELECT WeekStar FROM tblGardiens WHERE Nom = ?", {l.nom});
        EXPECT_LE(star, previous);
        previous = star;
    }
    // Accepts for instance "Holtby, Washington (3V, 1BL, MBA de 2,15, .925 en 4M)". Wins and
    // shutouts may be absent, the average takes a decimal comma, and a perfect rate reads 1.000.
    const QRegularExpression goalieLine(QStringLiteral(
        "^\\S+, [^(]+ \\((aucune activité|(\\d+V, )?(\\d+BL, )?MBA de \\d+,\\d\\d, (\\.\\d{3}|1\\.000) en \\d+M)\\)$"));
    const auto goalies = HotBoard(HotRanking::Month, {HotArea::Kind::West, {}}, HotPosition::Goalies);
    EXPECT_FALSE(goalies.empty());
    for (const HotLine& l : goalies)
        EXPECT_TRUE(goalieLine.match(l.text).hasMatch()) << l.text.toStdString();
    const auto votes = HotBoard(HotRanking::AllStarVotes, {HotArea::Kind::East, {}}, HotPosition::Forwards);
    ASSERT_EQ(votes.size(), 10u);
    for (const HotLine& l : votes)
        EXPECT_TRUE(l.text.endsWith(" votes)")) << l.text.toStdString();
}

TEST_F(SearchDemoLeague, GoGetOfAnotherClubsPlayerAndOfAFreeAgent)
{
    const auto boston = RunSearch(SearchTable::Skaters, {"", {{"Combo4", "Boston"}}});
    ASSERT_FALSE(boston.empty());
    EXPECT_EQ(GoGetPlayer(SearchTable::Skaters, boston.front().nom).outcome, GoGetOutcome::Trade);
    EXPECT_EQ(::Run.TargetTeam, "Boston");
    const auto goalies = RunSearch(SearchTable::Goalies, {});
    // A row carries the club in its text, so a free agent is recognised by the "(FA)" at its end.
    const auto freeAgent = std::find_if(goalies.begin(), goalies.end(),
                                        [](const SearchRow& r) { return r.text.endsWith("(FA)"); });
    ASSERT_NE(freeAgent, goalies.end());
    ScriptedRandom draw{0.0f};  // d = 1: any manager with a skill gets him to negotiate
    ASSERT_EQ(GoGetPlayer(SearchTable::Goalies, freeAgent->nom).outcome, GoGetOutcome::Contract);
    EXPECT_EQ(::Run.PlayerName, freeAgent->nom);
    // The demand is bounded on both sides: at least 525000 and no more than the league's salary
    // ceiling.
    EXPECT_GE(::Run.AskedSalary, 525000.0f);
    EXPECT_LE(::Run.AskedSalary, ::Run.SalaryCeiling);
}

}  // namespace
