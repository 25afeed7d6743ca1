/*
 * Checks a club's goalie plan for its four camp games: reading it, repairing it, editing one game,
 * counting the games left and building it afresh. The fixture fills a new league before each test
 * with Montreal's four rows and four decoy rows of Boston, and the functions under test are told
 * the club through ::Run.UserTeam. The tests then damage rows or add games, call the function and
 * read the plan back, through row or straight from the table.
 */
#include "TestLeague.h"

#include "team/CampGoaliePlan.h"

#include <gtest/gtest.h>

namespace {

// Montreal has three healthy goalies (Potentiel: Beta 15, Alpha 12, Gamma 9) and one injured.
class CampGoaliePlanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::Run.UserTeam = QStringLiteral("Montreal");
        // By name the healthy goalies go Alpha, Beta, Gamma, but by Potentiel Beta, Alpha, Gamma,
        // so a list in the wrong order shows. Hurt at 19 and Bruin at 20 outrank them and would be
        // picked if injury or club were overlooked.
        league.AddGoalie("Alpha", "Montreal", {{"Potentiel", 12}});
        league.AddGoalie("Beta", "Montreal", {{"Potentiel", 15}});
        league.AddGoalie("Gamma", "Montreal", {{"Potentiel", 9}});
        league.AddGoalie("Hurt", "Montreal", {{"Potentiel", 19}, {"Injury", true}});
        league.AddGoalie("Bruin", "Boston", {{"Potentiel", 20}});
        // Boston's rows come first in the table.
        for (int j = 1; j <= 4; ++j)
            league.Insert("tblScheduleGoalieCamp", {{"Equipe", "Boston"}, {"NoMatch", 100 + j}, {"VS", "Ottawa"},
                                                    {"Gardien1", "Bruin"}, {"Gardien2", "Nobody"}, {"Substitution", "Jamais"}});
        const char* vs[] = {"Toronto", "Ottawa", "Buffalo", "Boston"};
        for (int j = 1; j <= 4; ++j)
            league.Insert("tblScheduleGoalieCamp",
                          {{"Equipe", "Montreal"}, {"NoMatch", j}, {"VS", vs[j - 1]}, {"Gardien1", "Alpha"},
                           {"Gardien2", "Gamma"}, {"Substitution", QString::fromUtf8("Après la 1ère période")}});
    }

    QStringList row(int j)
    {
        const auto plan = CampGoaliePlan();
        // Games count from 1 and the plan's entries from 0; at() throws if the plan is too short.
        const CampGoalieGame& g = plan.at(static_cast<size_t>(j - 1));
        return {g.gardien1, g.gardien2, g.substitution};
    }
    // SQLite's total of rows changed on this connection, which also counts an update that writes
    // the same values again.
    int changes() { return league.db().Scalar("SELECT total_changes()").toInt(); }

    TestLeague league;
};

TEST_F(CampGoaliePlanTest, PlanIsTheClubsFourRowsAndTheListsOfferOnlyHealthyGoalies)
{
    const auto plan = CampGoaliePlan();
    ASSERT_EQ(plan.size(), 4u);
    EXPECT_EQ(plan[0].vs, "Toronto");
    EXPECT_EQ(plan[3].vs, "Boston");
    EXPECT_EQ(HealthyGoalieNames(), QStringList({"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(CampSubstitutions(), QStringList({"Jamais", QString::fromUtf8("Après la 1ère période"),
                                                QString::fromUtf8("Après la 2ème période")}));
}

TEST_F(CampGoaliePlanTest, RowsNamingAnInjuredOrForeignGoalieAreRepairedWithTheTwoBestHealthy)
{
    league.Update("tblScheduleGoalieCamp", {{"Gardien1", "Hurt"}}, "Equipe = 'Montreal' AND NoMatch = 1");
    league.Update("tblScheduleGoalieCamp", {{"Gardien2", "Bruin"}}, "Equipe = 'Montreal' AND NoMatch = 3");
    league.Update("tblScheduleGoalieCamp", {{"Gardien2", "Ghost"}}, "Equipe = 'Montreal' AND NoMatch = 4");

    EXPECT_EQ(RepairCampGoaliePlan(), 3);
    // The whole row is replaced: game 1 loses its healthy second goalie Gamma and its substitution
    // too, though only Gardien1 was bad.
    const QStringList repaired = {"Beta", "Alpha", "Jamais"};
    EXPECT_EQ(row(1), repaired);
    EXPECT_EQ(row(2), QStringList({"Alpha", "Gamma", QString::fromUtf8("Après la 1ère période")}));
    EXPECT_EQ(row(3), repaired);
    EXPECT_EQ(row(4), repaired);
    // Another club's rows are its own.
    EXPECT_EQ(league.Get("tblScheduleGoalieCamp", "Gardien2", "Equipe = 'Boston' AND NoMatch = 101").toString(), "Nobody");
}

TEST_F(CampGoaliePlanTest, RepairWritesNothingWhenEveryRowIsSound)
{
    const int before = changes();
    EXPECT_EQ(RepairCampGoaliePlan(), 0);
    EXPECT_EQ(changes(), before);
}

TEST_F(CampGoaliePlanTest, ColumnsOfPlayedGamesLockFirst)
{
    // gamesLeft -> columns 1..4 enabled
    struct Case { int left; bool cols[4]; } cases[] = {
        {4, {true, true, true, true}},  {3, {false, true, true, true}}, {2, {false, false, true, true}},
        {1, {false, false, false, true}}, {0, {false, false, false, false}}, {5, {false, false, false, false}},
    };
    // For 0 to 4 games left, column j is open when j > 4 - left: with 3 left, column 1 is locked
    // and 2 to 4 are open. A count of 5 is out of range and locks them all.
    for (const Case& c : cases)
        for (int j = 1; j <= 4; ++j)
            EXPECT_EQ(CampColumnEnabled(j, c.left), c.cols[j - 1]) << c.left << " column " << j;
}

TEST_F(CampGoaliePlanTest, GamesLeftCountsTheClubsUnplayedCampGamesAfterWeek2)
{
    league.AddGame(1, 2, "Montreal", "Boston", false, {{"Camp", true}});   // rookie camp week
    league.AddGame(3, 3, "Montreal", "Toronto", true, {{"Camp", true}});   // played
    league.AddGame(4, 4, "Ottawa", "Montreal", false, {{"Camp", true}});
    league.AddGame(5, 5, "Montreal", "Buffalo", false, {{"Camp", true}});
    league.AddGame(6, 5, "Toronto", "Boston", false, {{"Camp", true}});    // not the club's
    league.AddGame(7, 8, "Montreal", "Boston", false);                      // season
    // Games 4 and 5 are left: the club's away game counts like its home one, and the played one
    // drops out.
    EXPECT_EQ(CampGamesLeft(), 2);
}

TEST_F(CampGoaliePlanTest, SameGoalieTwiceIsRefusedAndTheRowKeepsItsGoalie)
{
    QString stored;
    EXPECT_FALSE(SetCampGoalie(2, false, "Gamma", "Gamma", &stored));
    EXPECT_EQ(stored, "Alpha");
    EXPECT_EQ(row(2).at(0), "Alpha");

    EXPECT_TRUE(SetCampGoalie(2, false, "Beta", "Gamma", &stored));
    // True picks the second goalie. The name refused is the other goalie as the caller passes it,
    // not as stored: row 4 has Alpha first, yet Alpha is accepted beside the "Beta" passed here.
    EXPECT_TRUE(SetCampGoalie(4, true, "Alpha", "Beta"));
    EXPECT_EQ(row(2), QStringList({"Beta", "Gamma", QString::fromUtf8("Après la 1ère période")}));
    EXPECT_EQ(row(4).at(1), "Alpha");

    EXPECT_TRUE(SetCampSubstitution(3, "Jamais"));
    EXPECT_EQ(row(3).at(2), "Jamais");
    // The plan holds games 1 to 4, so there is no row to write for a fifth.
    EXPECT_FALSE(SetCampSubstitution(5, "Jamais"));
}

TEST_F(CampGoaliePlanTest, FreshPlanFacesTheCampOpponentsAndTouchesOnlyTheClubsRows)
{
    league.AddGame(2, 2, "Montreal", "Calgary", false, {{"Camp", true}});  // NoAuto 2: not a camp game of the plan
    league.AddGame(3, 3, "Montreal", "Dallas", false, {{"Camp", true}});
    league.AddGame(4, 4, "Detroit", "Montreal", false, {{"Camp", true}});
    league.AddGame(5, 5, "Montreal", "Florida", false, {{"Camp", true}});
    league.AddGame(6, 6, "Chicago", "Montreal", false, {{"Camp", true}});

    // The opponent is whichever side is not Montreal, so Detroit and Chicago, listed first in
    // their games, still appear; the opponents follow the order of the games.
    InitCampGoalieSchedule();
    const auto plan = CampGoaliePlan();
    const char* vs[] = {"Dallas", "Detroit", "Florida", "Chicago"};
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(plan[j].vs, vs[j]);
        EXPECT_EQ(plan[j].gardien1, "Beta");
        EXPECT_EQ(plan[j].gardien2, "Alpha");
        EXPECT_EQ(plan[j].substitution, "Jamais");
    }
    EXPECT_EQ(league.Count("tblScheduleGoalieCamp", "Equipe = 'Boston' AND Gardien1 = 'Bruin' AND VS = 'Ottawa'"), 4);
}

}  // namespace
