/*
 * Checks the parts that the weekly column is built on: the merge of goalies into a top three, the
 * table of topics by week, and the frame that picks a writer and fills page 4. The merge and the
 * topics are called directly. The frame tests build a league, set the week through it, run the
 * column and read the rows back. The last test reaches the column through the registered news step
 * instead.
 */
#include "ColumnFixture.h"

#include "column/ColumnStories.h"
#include "newspaper/ColumnTopics.h"
#include "column/ColumnWriters.h"

#include <gtest/gtest.h>

namespace {

// The places start as skaters marked F, and each goalie is then offered in turn. The expected
// scores and kinds describe the three places after the last goalie.
struct MergeCase {
    std::array<float, 3> skaters;
    std::vector<float> goalies;
    std::array<float, 3> scores;
    QString kinds;
};

// A goalie takes the first place he is strictly above; on a tie the entry already there stays.
TEST(ColumnTopThree, GoaliesEnterOnlyStrictlyAboveAPlace)
{
    // In the second case 18 takes first place and pushes 17 down, 16 then beats the 15 left in
    // third, and the last 15 beats nobody, which gives 18, 17, 16. The fourth case shows that the
    // merge doesn't sort: 13 beats the 10 in first place, so 10 and 15 move down and 12 drops out.
    // Skaters must therefore arrive in descending order.
    const MergeCase cases[] = {
        {{17, 16, 16}, {16, 16, 15}, {17, 16, 16}, QStringLiteral("FFF")},
        {{17, 15, 14}, {18, 16, 15}, {18, 17, 16}, QStringLiteral("GFG")},
        {{17, 15, 14}, {17, 17, 17}, {17, 17, 17}, QStringLiteral("FGG")},
        {{10, 15, 12}, {13}, {13, 10, 15}, QStringLiteral("GFF")},
    };
    for (const MergeCase& c : cases) {
        ColumnPlaces places;
        for (size_t i = 0; i < 3; ++i)
            places[i] = {QStringLiteral("S%1").arg(i + 1), c.skaters[i], QStringLiteral("F")};
        int g = 0;
        for (float score : c.goalies)
            ColumnTopThreeMerge(places, QStringLiteral("G%1").arg(++g), score);
        QString kinds;
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(places[i].score, c.scores[i]) << i;
            kinds += places[i].kind;
        }
        EXPECT_EQ(kinds, c.kinds);
    }
}

TEST(ColumnTopics, EveryWeekHasItsTitleAndRepeatsShareOne)
{
    for (int week = 1; week <= 119; ++week)
        EXPECT_TRUE(ColumnSectionTitle(week).startsWith(QStringLiteral("Ambrin Vollet : "))) << week;
    EXPECT_EQ(ColumnSectionTitle(1), QStringLiteral("Ambrin Vollet : Recrues à surveiller Conférence de l'Est"));
    EXPECT_EQ(ColumnSectionTitle(102), QStringLiteral("Ambrin Vollet : Joueurs sous - payés"));
    // Pairs of a later week and the earlier week whose title it repeats.
    for (auto [later, earlier] : {std::pair{107, 60}, {109, 38}, {113, 35}, {114, 52}, {117, 31}})
        EXPECT_EQ(ColumnSectionTitle(later), ColumnSectionTitle(earlier)) << later;
    EXPECT_TRUE(ColumnSectionTitle(0).isEmpty());
    EXPECT_TRUE(ColumnSectionTitle(120).isEmpty());
    EXPECT_EQ(ColumnTopicOf(37)->argument, QStringLiteral("NY Rockies"));
    EXPECT_EQ(ColumnTopicOf(61)->argument, QStringLiteral("St.Louis"));
    EXPECT_EQ(ColumnTopicOf(77)->argument, QStringLiteral("Montreal"));
    EXPECT_EQ(ColumnTopicOf(13)->argument, QStringLiteral("NorthWest"));
}

TEST(ColumnFrame, WeeksOutsideTheCalendarGetThreeBlankRows)
{
    // These are the nearest weeks on either side of 1 to 119. The old stories must be replaced by
    // blanks here, not left in place.
    for (int week : {0, 120}) {
        ColumnLeague league(week);
        league.AddTeams();
        WriteColumnistPage();
        for (int row = 1; row <= 3; ++row)
            EXPECT_TRUE(league.Blank(row)) << week << " " << row;
    }
}

TEST(ColumnFrame, WeekFourWithTooFewVeteransKeepsLastWeeksPage)
{
    ColumnLeague league(4);
    league.AddTeams();
    const Fields veteran{{"AnneeCont", 1}, {"Age", 31}};
    league.AddSkater(QStringLiteral("A.Vieux"), QStringLiteral("Boston"), QStringLiteral("C"), veteran);
    league.AddSkater(QStringLiteral("B.Vieux"), QStringLiteral("Boston"), QStringLiteral("D"), veteran);
    // The free agent and the 29-year-old must not count; either one would bring the two veterans
    // up to the three that the page needs.
    league.AddSkater(QStringLiteral("C.Libre"), QStringLiteral("FA"), QStringLiteral("D"), veteran);
    league.AddSkater(QStringLiteral("D.Jeune"), QStringLiteral("Boston"), QStringLiteral("D"), {{"AnneeCont", 1}, {"Age", 29}});
    WriteColumnistPage();
    EXPECT_EQ(league.Headline(1), QStringLiteral("Ancienne 1"));
    EXPECT_EQ(league.Headline(3), QStringLiteral("Ancienne 3"));
    EXPECT_EQ(league.Priority(2), 3);

    // The third qualifier is exactly 30, so that age is included. His overall of 90 puts him
    // first.
    league.AddSkater(QStringLiteral("E.Vieux"), QStringLiteral("Ottawa"), QStringLiteral("LW"), {{"AnneeCont", 1}, {"Age", 30}, {"Overall", 90}});
    WriteColumnistPage();
    EXPECT_EQ(league.Headline(1), QStringLiteral("E.Vieux, un futur agent libre très interessant."));
    EXPECT_TRUE(league.Article(3).startsWith(QStringLiteral("On parle ici d'un joueur qui dispute probablement sa dernière")));
    EXPECT_EQ(league.Picture(1), league.Photo(QStringLiteral("E.Vieux")));
    EXPECT_EQ(league.Priority(1), 4);
}

// The frame hands each week to the writer its topic names.
TEST(ColumnFrame, DispatchesByTopic)
{
    ColumnLeague league(15);
    league.AddTeams();
    for (const QString& team : {QStringLiteral("Dallas"), QStringLiteral("Boston")})
        for (int i = 1; i <= 3; ++i) {
            // The values make each topic pick a different name: Bos1 has the most penalty minutes
            // (199 against 99 for Dal1), while Bos3 is the oldest at 43.
            league.AddSkater(team.left(3) + QString::number(i), team, QStringLiteral("C"),
                             {{"CurStar", 10 - i}, {"CurPIM", (team == QStringLiteral("Boston") ? 200 : 100) - i},
                              {"Age", (team == QStringLiteral("Boston") ? 40 : 30) + i}, {"LineNormal", i}});
            league.AddGoalie(team.left(3) + QStringLiteral("G") + QString::number(i), team, {{"CurStar", 1}});
        }
    struct Case {
        int week;
        QString headline1;
    };
    const Case cases[] = {
        {15, QStringLiteral("Dallas exclut de la lutte pour les séries !")},
        {64, QStringLiteral("Boston exclut de la lutte pour les séries !")},
        {60, QStringLiteral("Bos1, une vraie bête sur patins.")},
        {107, QStringLiteral("Bos1, une vraie bête sur patins.")},
        {118, QStringLiteral("Bos3 reviendra-t-il l'an prochain ?")},
    };
    league.Update(QStringLiteral("tblTeam"), {{"RankConf", 12}}, QString());
    for (const Case& c : cases) {
        league.Week(c.week);
        WriteColumnistPage();
        EXPECT_EQ(league.Headline(1), c.headline1) << c.week;
    }
}

}  // namespace

#include "shell/NewsStep.h"
#include "desk/ScreenRegistry.h"

namespace {

// The weekly news step runs the column among its page steps.
TEST(ColumnFrame, TheNewsStepRunsTheColumn)
{
    RegisterAllScreens();
    ColumnLeague league(0);
    league.AddTeams();
    // Registering an empty step hands back the one registered before, which is how the test gets
    // hold of it. It has to be put back afterwards, or later tests in the same process would find
    // no column step.
    const NewsPageStep step = RegisterNewsPageStep(NewsPageSteps::WriteColumnistPage, {});
    ASSERT_TRUE(step);
    step();
    RegisterNewsPageStep(NewsPageSteps::WriteColumnistPage, step);
    // Week 0 has no topic, so blank rows in place of the old stories prove that the step really
    // ran the column.
    EXPECT_TRUE(league.Blank(1));
    EXPECT_TRUE(league.Blank(3));
}

}  // namespace
