#include "TestLeague.h"

#include "engine/ScheduleRounds.h"

#include <gtest/gtest.h>

namespace {

TEST(AssignScheduleRounds, TheCalendarFollowsTheUsersGames)
{
    TestLeague league;
    ::Run.UserTeam = "Boston";
    Transaction tx(league.db());
    // Games 1 and 2 keep their round; then one user game in every other game up to 62.
    for (int n = 1; n <= 62; ++n)
        league.AddGame(n, 77, n % 2 ? "Boston" : "Calgary", "Dallas", false);
    // From game 63 every game is the user's, up to game 200; then two others and a playoff game.
    for (int n = 63; n <= 200; ++n)
        league.AddGame(n, 0, "Edmonton", "Boston", false);
    league.AddGame(201, 0, "Calgary", "Dallas", false);
    league.AddGame(1293, 91, "Calgary", "Dallas", false);
    tx.Commit();
    AssignScheduleRounds();
    auto round = [&](int n) { return league.Get("tblSchedule", "Round", "NoAuto = ?", {n}).toInt(); };
    EXPECT_EQ(round(1), 77);
    EXPECT_EQ(round(2), 77);
    EXPECT_EQ(round(3), 3);   // the user's: r becomes 4
    EXPECT_EQ(round(4), 4);
    EXPECT_EQ(round(5), 4);
    EXPECT_EQ(round(63), 8);  // the season opener, whatever camp reached
    EXPECT_EQ(round(64), 9);
    // Game 63 + 50 is week 58; the next game is week 60.
    EXPECT_EQ(round(113), 58);
    EXPECT_EQ(round(114), 60);
    EXPECT_EQ(league.Count("tblSchedule", "Round = 59"), 0);
    EXPECT_EQ(round(143), 89);
    EXPECT_EQ(round(144), 90);
    EXPECT_EQ(round(200), 90);
    EXPECT_EQ(round(201), 90);
    EXPECT_EQ(round(1293), 91);
}

TEST(AssignCaptainsAndVisitors, RolesAndRooms)
{
    TestLeague league;
    league.AddTeam("Boston");
    league.AddTeam("Calgary");
    Transaction tx(league.db());
    for (int k = 1; k <= 22; ++k)
        league.AddSkater(QStringLiteral("S%1").arg(k), "Boston", "C",
                         {{"LineNormal", k}, {"Leadership", 30 - k}, {"QualiteVie", k}, {"Age", 20 + k % 5}});
    league.AddSkater("Ferme", "Boston", "C", {{"LineNormal", 23}, {"Leadership", 99}});
    league.AddSkater("Seul", "Calgary", "C", {{"LineNormal", 1}});
    league.Insert("tblResponsabilites", {{"Equipe", "Boston"}, {"Capitaine", "S1"}, {"Assist1", "S3"}, {"Assist2", "S9"}});
    league.Insert("tblResponsabilites", {{"Equipe", "Calgary"}, {"Capitaine", "Seul"}});
    tx.Commit();
    AssignCaptainsAndVisitors();
    auto role = [&](const char* club, const QString& field) {
        return league.db().Scalar(QStringLiteral("SELECT \"%1\" FROM tblResponsabilites WHERE Equipe = ?").arg(field), {club}).toString();
    };
    EXPECT_EQ(role("Boston", "Assist3"), "S2");
    EXPECT_EQ(role("Boston", "Assist4"), "S4");
    EXPECT_EQ(role("Boston", "Hôpital1"), "S22");
    EXPECT_EQ(role("Boston", "Hôpital4"), "S19");
    EXPECT_EQ(role("Boston", "Appel"), "S5");   // age 20, the first the table gives
    EXPECT_EQ(role("Boston", "Syndic"), "S4");  // age 24
    const std::pair<const char*, const char*> rooms[] = {{"Chambre1A", "S1"}, {"Chambre1B", "S7"}, {"Chambre2A", "S10"},
                                                         {"Chambre2B", "S21"}, {"Chambre6A", "S22"}, {"Chambre11B", "S18"}};
    for (const auto& [field, nom] : rooms)
        EXPECT_EQ(role("Boston", field), nom) << field;
    // A club of one skater: the fields it cannot fill are empty.
    EXPECT_EQ(role("Calgary", "Assist3"), "");
    EXPECT_EQ(role("Calgary", "Chambre1A"), "Seul");
    EXPECT_EQ(role("Calgary", "Chambre1B"), "");
}

}  // namespace
