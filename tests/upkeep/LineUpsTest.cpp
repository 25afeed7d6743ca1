#include "TestLeague.h"

#include "upkeep/LineUps.h"

#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <set>

namespace {

class LineUpsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::Run.UserTeam = "Boston";
        league.AddTeam("Boston");
        league.AddTeam("Calgary");
    }
    // Adds n skaters of a position, ratings from `top` down by 1; names "<prefix><k>".
    void Add(const QString& club, const QString& prefix, const QString& position, int n, int top, const Fields& extra = {})
    {
        for (int k = 1; k <= n; ++k) {
            Fields f{{"Overall", top - k}, {"Potentiel", 20 - k}};
            f.insert(f.end(), extra.begin(), extra.end());
            league.AddSkater(prefix + QString::number(k), club, position, f);
        }
    }
    int Line(const QString& nom, const char* field = "LineNormal")
    {
        return league.Get("tblJoueurs", field, "Nom = ?", {nom}).toInt();
    }
    TestLeague league;
};

TEST_F(LineUpsTest, LeagueTableFullRosterAndSpares)
{
    Add("Calgary", "C", "C", 6, 90);
    Add("Calgary", "L", "LW", 5, 80);
    Add("Calgary", "R", "RW", 5, 70);
    Add("Calgary", "D", "D", 10, 60);
    league.AddGoalie("G.Ferme", "Calgary", {{"BenchPos", 4}, {"Overall", 80}});
    league.AddGoalie("G.Partant", "Calgary", {{"BenchPos", 1}, {"Overall", 70}});
    BuildLeagueLinesByOverall();
    const std::pair<const char*, int> expected[] = {
        {"C1", 1}, {"C2", 6}, {"C3", 11}, {"C4", 16}, {"C5", 19}, {"C6", 22}, {"L1", 2}, {"L4", 17}, {"L5", 23},
        {"R1", 3}, {"R4", 18}, {"R5", 24}, {"D1", 4}, {"D5", 14}, {"D6", 15}, {"D7", 20}, {"D8", 21}, {"D9", 25}, {"D10", 26}};
    for (const auto& [nom, line] : expected)
        EXPECT_EQ(Line(nom), line) << nom;
    EXPECT_EQ(Line("L1", "LineF"), 1);
    EXPECT_EQ(Line("C1", "LineF"), 2);
    EXPECT_EQ(Line("L3", "LinePP"), 7);
    EXPECT_EQ(Line("C3", "LineSH"), 1);
    EXPECT_EQ(Line("D5", "LineSH"), 8);
    EXPECT_EQ(league.Get("tblGardiens", "BenchPos", "Nom = 'G.Ferme'").toInt(), 1);
}

TEST_F(LineUpsTest, LeagueCentresFromOtherPositionsAndInjuredByRating)
{
    // Four centres: 19 stays empty and the first spare is 22. Three centres rated below five
    // wingers: the wingers play centre and the centres take 22, 23, 24.
    Add("Calgary", "C", "C", 4, 90);
    Add("Calgary", "D", "D", 6, 60);
    Add("Boston", "W", "LW", 5, 95);
    Add("Boston", "B", "C", 3, 50);
    league.AddSkater("X.Blesse", "Boston", "C", {{"Injury", true}, {"LineNormal", 3}, {"Overall", 99}});
    league.AddSkater("Y.Blesse", "Boston", "C", {{"Injury", true}, {"LineNormal", 0}, {"Overall", 10}});
    league.AddSkater("Z.Libre", "FA", "C", {{"LineNormal", 5}, {"LinePP", 2}});
    BuildLeagueLinesByOverall();
    EXPECT_EQ(Line("C4"), 16);
    EXPECT_EQ(Line("D1"), 2);  // no wing on the club: the defencemen fill the wing places
    EXPECT_EQ(league.Count("tblJoueurs", "Equipe = 'Calgary' AND LineNormal IN (19, 20, 21)"), 0);
    EXPECT_EQ(Line("W1"), 1);
    EXPECT_EQ(Line("W5"), 19);
    EXPECT_EQ(Line("B1") * 10000 + Line("B2") * 100 + Line("B3"), 222324);
    EXPECT_EQ(Line("X.Blesse"), 3);
    EXPECT_EQ(Line("Y.Blesse"), 25);
    EXPECT_EQ(Line("Z.Libre") + Line("Z.Libre", "LinePP"), 0);

    BuildLeagueLinesByPotential();
    for (const char* f : {"LineNormal", "LinePP", "LineSH", "LineF"})
        EXPECT_EQ(Line("X.Blesse", f), 100) << f;
}

TEST_F(LineUpsTest, UserLinesWithSparesAndFarm)
{
    // 26 healthy skaters numbered 1 to 26: those at 23 to 26 are not reset and are renumbered by Overall.
    int line = 1;
    auto add = [&](const QString& nom, const char* pos, int overall) {
        league.AddSkater(nom, "Boston", pos, {{"LineNormal", line++}, {"Overall", overall}});
    };
    for (int k = 1; k <= 5; ++k) add(QStringLiteral("C%1").arg(k), "C", 80 - k);
    for (int k = 1; k <= 5; ++k) add(QStringLiteral("L%1").arg(k), "LW", 80 - k);
    for (int k = 1; k <= 5; ++k) add(QStringLiteral("R%1").arg(k), "RW", 80 - k);
    for (int k = 1; k <= 7; ++k) add(QStringLiteral("D%1").arg(k), "D", 80 - k);
    add("F1", "C", 10);
    add("F2", "C", 40);
    add("F3", "D", 20);
    add("F4", "LW", 30);
    BuildUserLinesByOverall();
    EXPECT_EQ(Line("C1"), 1);
    EXPECT_EQ(Line("L1", "LineF"), 1);
    EXPECT_EQ(Line("D6"), 15);
    // Leftovers C5, L5, R5, D7: 19 to 22 in table order.
    EXPECT_EQ(Line("C5"), 19);
    EXPECT_EQ(Line("D7"), 22);
    EXPECT_EQ(Line("F2"), 23);
    EXPECT_EQ(Line("F4"), 24);
    EXPECT_EQ(Line("F3"), 25);
    EXPECT_EQ(Line("F1"), 26);
}

TEST_F(LineUpsTest, UserGapsAreFilledAndNoTwoSkatersShareAPlace)
{
    // 3 centres and spare forwards: the best spare forward is C4. Only 4 defencemen, 8 leftovers.
    Add("Boston", "C", "C", 3, 90);
    Add("Boston", "L", "LW", 8, 80);
    Add("Boston", "R", "RW", 6, 70);
    Add("Boston", "D", "D", 4, 60);
    league.AddSkater("X.Blesse", "Boston", "C", {{"Injury", true}, {"LineNormal", 1}});
    BuildUserLinesByOverall();
    EXPECT_EQ(Line("L5"), 16);
    std::set<int> seen;
    auto rows = league.db().Query("SELECT Nom, LineNormal FROM tblJoueurs WHERE Equipe = 'Boston' AND Injury = 0");
    for (int i = 0; i < rows.RecordCount(); ++i) {
        EXPECT_TRUE(seen.insert(rows["LineNormal"].toInt()).second) << rows["Nom"].toString().toStdString();
        rows.MoveNext();
    }
    EXPECT_EQ(seen.count(14) + seen.count(15), 2u);
    EXPECT_EQ(Line("X.Blesse"), 1);  // an injured skater keeps his place
}

TEST_F(LineUpsTest, ByPotentialTheInjuredGoalieWithTheBestPotentialStarts)
{
    Add("Boston", "C", "C", 5, 90);
    league.AddGoalie("G.Blesse", "Boston", {{"Injury", true}, {"Potentiel", 18}, {"BenchPos", 3}});
    league.AddGoalie("G.Sain", "Boston", {{"Potentiel", 10}, {"BenchPos", 1}});
    RebuildUserLinesByPotential();
    EXPECT_EQ(league.Get("tblGardiens", "BenchPos", "Nom = 'G.Blesse'").toInt(), 1);
    EXPECT_EQ(league.Get("tblGardiens", "BenchPos", "Nom = 'G.Sain'").toInt(), 2);
    // The fifth centre is the best forward left for the empty left-wing places.
    EXPECT_EQ(Line("C5"), 2);
}

TEST_F(LineUpsTest, CheckUserLineGapsRebuildsOnlyOnAHoleOrADouble)
{
    struct Case { std::vector<int> lines; bool rebuilt; } cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, false},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, false},
        {{1, 2, 3, 4, 5, 6, 8, 9}, true},
        {{1, 2, 3, 3, 4}, true}};
    for (const auto& c : cases) {
        league.db().Exec("DELETE FROM tblJoueurs");
        int k = 0;
        for (int line : c.lines)
            league.AddSkater(QStringLiteral("P%1").arg(++k), "Boston", "C", {{"LineNormal", line}, {"LinePP", 9}});
        CheckUserLineGaps();
        // A rebuild clears the power-play places of the players it resets.
        EXPECT_EQ(league.Count("tblJoueurs", "LinePP = 9") == 0, c.rebuilt) << c.lines.size();
    }
}

// The league's builders run again on lines they made write nothing; a skater whose lines the file
// holds in another form than whole numbers (a real, a text) is written back as numbers, as the
// clearing before the build always left them, and he alone.
struct LeagueBuilder {
    const char* name;
    void (*build)();
    friend void PrintTo(const LeagueBuilder& b, std::ostream* os) { *os << b.name; }
};

class LineUpsLeagueBuilderTest : public LineUpsTest, public ::testing::WithParamInterface<LeagueBuilder> {};

TEST_P(LineUpsLeagueBuilderTest, RunAgainItWritesOnlyTheSkaterTheFileHeldOtherwise)
{
    Add("Calgary", "C", "C", 6, 90);
    Add("Calgary", "L", "LW", 5, 80);
    Add("Calgary", "R", "RW", 5, 70);
    Add("Calgary", "D", "D", 9, 60);
    Add("Boston", "B", "C", 4, 50);
    league.AddSkater("X.Blesse", "Calgary", "D", {{"Injury", true}, {"LineNormal", 0}});
    league.AddSkater("Z.Libre", "FA", "C", {{"LineNormal", 5}, {"LinePP", 2}});
    league.AddGoalie("G.Ferme", "Calgary", {{"BenchPos", 4}, {"Overall", 80}});
    league.AddGoalie("G.Partant", "Calgary", {{"BenchPos", 1}, {"Overall", 70}});
    sqlite3* db = league.db().handle();
    GetParam().build();
    const int first = sqlite3_total_changes(db);
    GetParam().build();
    EXPECT_EQ(sqlite3_total_changes(db), first) << "a second build wrote";

    // R3 plays on the second power play (LinePP 8): 7.5 reads as 8, 'x' as 0.
    ASSERT_EQ(Line("R3", "LinePP"), 8);
    ASSERT_EQ(Line("R3", "LineSH"), 0);
    league.db().Exec("UPDATE tblJoueurs SET LinePP = 7.5, LineSH = 'x' WHERE Nom = 'R3'");
    const int before = sqlite3_total_changes(db);
    GetParam().build();
    EXPECT_EQ(sqlite3_total_changes(db) - before, 1);
    EXPECT_EQ(league.Count("tblJoueurs", "Nom = 'R3' AND typeof(LinePP) = 'integer' AND LinePP = 8 AND LineSH = 0"), 1);
}

INSTANTIATE_TEST_SUITE_P(Builders, LineUpsLeagueBuilderTest,
                         ::testing::Values(LeagueBuilder{"ByOverall", BuildLeagueLinesByOverall},
                                           LeagueBuilder{"ByPotential", BuildLeagueLinesByPotential},
                                           LeagueBuilder{"CpuByOverall", BuildCpuLinesByOverall},
                                           LeagueBuilder{"CpuByPotential", BuildCpuLinesByPotential}),
                         [](const ::testing::TestParamInfo<LeagueBuilder>& info) { return std::string(info.param.name); });

}  // namespace
