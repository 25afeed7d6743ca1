/*
 * Checks how rosters become trade needs and trade rumours. ComputeTeamNeeds turns player ratings
 * into position totals and ranks in tblGMNeeds, RankTeamNeeds turns those ranks into a single
 * Needs code, and SpreadTradeRumour reads the code to put a player on the market and queue a
 * headline. AddToTradeValueTotal is tested beside them. The tests build their own league, but the
 * code under test also reads the global ::Run, so UserTeam and the trade fields are set before the
 * calls.
 */
#include "EngineTestDraws.h"
#include "ScriptedRandom.h"
#include "TestLeague.h"

#include "engine/TeamNeeds.h"
#include "trades/TradeValuation.h"

#include <gtest/gtest.h>

namespace {


// One row per case: the five ranks in the order C, LW, RW, D, G, and the code.
TEST(RankTeamNeeds, Cases)
{
    TestLeague league;
    ::Run.UserTeam = "Boston";
    // The rows sit on the edges of the rule. Rank 22 is no need and 23 is one; a rank of 8 is good
    // enough to offer in return (code 3) while 9 is not (code 1). In F26 LW and G tie at 5 and the
    // code is 5, not the 3 that LW gives in B08.
    struct Case { const char* club; int c, lw, rw, d, g; int needs; } cases[] = {
        {"A22", 22, 10, 10, 10, 10, 0},   {"A23", 23, 10, 10, 10, 10, 1},   {"B08", 23, 8, 10, 10, 10, 3},
        {"B09", 23, 9, 10, 10, 10, 1},    {"C25", 25, 25, 10, 10, 10, 11}, {"D24", 10, 10, 10, 24, 3, 20},
        {"D24C", 3, 10, 10, 24, 10, 17},  {"E30", 30, 30, 30, 30, 30, 21}, {"F26", 26, 5, 10, 10, 5, 5},
    };
    // Needs starts at 99, a value no case expects, so a club that was passed over cannot pass, not
    // even A22 whose answer is 0.
    for (const auto& c : cases)
        league.Insert("tblGMNeeds", {{"Equipe", c.club}, {"CRank", c.c}, {"LWRank", c.lw}, {"RWRank", c.rw},
                                     {"DRank", c.d}, {"GRank", c.g}, {"Needs", 99}});
    // The user's own club keeps its 7 although its CRank of 30 would be a need for another club.
    league.Insert("tblGMNeeds", {{"Equipe", "Boston"}, {"CRank", 30}, {"Needs", 7}});
    RankTeamNeeds();
    for (const auto& c : cases)
        EXPECT_EQ(league.Get("tblGMNeeds", "Needs", "Equipe = ?", {c.club}).toInt(), c.needs) << c.club;
    EXPECT_EQ(league.Get("tblGMNeeds", "Needs", "Equipe = 'Boston'").toInt(), 7);
}

TEST(ComputeTeamNeeds, TotalsCountTheBestAtEachPosition)
{
    // Only the best few at a position count, and neither injury nor line placement keeps a player
    // out of the sum.
    TestLeague league;
    ::Run.UserTeam = "Boston";
    for (const char* club : {"Boston", "Calgary"})
        league.Insert("tblGMNeeds", {{"Equipe", club}});
    // Three centres rated 61 to 63, the first of them injured. All three are expected in the
    // total.
    for (int i = 1; i <= 3; ++i)
        league.AddSkater(QStringLiteral("C.Centre%1").arg(i), "Calgary", "C", {{"Overall", 60 + i}, {"Injury", i == 1}});
    // Ten defencemen rated 51 to 60. The six best, 55 to 60, make DTotal 345.
    for (int i = 1; i <= 10; ++i)
        league.AddSkater(QStringLiteral("D.Def%1").arg(i), "Calgary", "D", {{"Overall", 50 + i}, {"LineNormal", 20 + i}});
    league.AddSkater("C.Boston", "Boston", "C", {{"Overall", 99}});
    league.AddGoalie("G.Un", "Boston", {{"Overall", 70}});
    ComputeTeamNeeds();
    EXPECT_EQ(league.Get("tblGMNeeds", "CTotal", "Equipe = 'Calgary'").toInt(), 61 + 62 + 63);
    EXPECT_EQ(league.Get("tblGMNeeds", "DTotal", "Equipe = 'Calgary'").toInt(), 55 + 56 + 57 + 58 + 59 + 60);
    // Rank 1 is the highest total: Calgary's 186 at centre beats Boston's 99. The user's club is
    // ranked too, even though RankTeamNeeds gives it no code.
    EXPECT_EQ(league.Get("tblGMNeeds", "CRank", "Equipe = 'Calgary'").toInt(), 1);
    EXPECT_EQ(league.Get("tblGMNeeds", "CRank", "Equipe = 'Boston'").toInt(), 2);
    EXPECT_EQ(league.Get("tblGMNeeds", "GRank", "Equipe = 'Boston'").toInt(), 1);
}

// Clubs and positions written in other cases, nulls and reals among the ratings, and a player of
// no position: each total is the sum the league's own `ORDER BY Overall DESC LIMIT n` gives.
TEST(ComputeTeamNeeds, TotalsAreThoseOfTheSortedQueriesThroughCaseAndNulls)
{
    TestLeague league;
    ::Run.UserTeam = "Boston";
    for (const char* club : {"Boston", "Calgary"})
        league.Insert("tblGMNeeds", {{"Equipe", club}});
    // "Calgaryy" is there to catch a loose match: its players must not count for Calgary.
    const char* const clubs[] = {"Calgary", "calgary", "CALGARY", "Boston", "Calgaryy"};
    const Value positions[] = {Value("C"), Value("c"), Value("rw"), Value("RW"), Value("D"), Value("lW"), Value()};
    // The repeated 70 makes ties likely at the cut, and 65.5 makes a sum that integer arithmetic
    // would spoil.
    const Value ratings[] = {Value(70), Value(70), Value(65.5), Value(), Value(80), Value(12)};
    // A fixed seed with unsigned arithmetic that wraps at 32 bits, so the draws need no outside
    // source of chance. The high half is used because the low bits of such a generator repeat
    // quickly.
    quint32 state = 99;
    auto draw = [&state](quint32 n) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % n;
    };
    for (int i = 0; i < 60; ++i) {
        const QString nom = QString("J%1").arg(i);
        league.AddSkater(nom, clubs[draw(5)], "C", {{"Overall", ratings[draw(6)]}});
        // The position is written over the "C" given at creation, which lets it take odd spellings
        // or null.
        league.Update("tblJoueurs", {{"Position", positions[draw(7)]}}, "Nom = ?", {nom});
    }
    for (int i = 0; i < 8; ++i)
        league.AddGoalie(QString("G%1").arg(i), clubs[draw(5)], {{"Overall", ratings[draw(6)]}});
    ComputeTeamNeeds();
    struct Total { const char* field; const char* position; int best; };
    // How many players count at each position. A null position sends the check to the goalies'
    // table, which is not split by position.
    const Total totals[] = {{"CTotal", "C", 4}, {"RWTotal", "RW", 4}, {"LWTotal", "LW", 4}, {"DTotal", "D", 6}, {"GTotal", nullptr, 2}};
    for (const char* club : {"Boston", "Calgary"})
        for (const Total& t : totals) {
            // The expected players are read from the same rows by the database itself, so the
            // check holds whatever was drawn. SQLite sorts nulls last in descending order, so an
            // unrated player is taken only when the rated ones run out.
            const Recordset best = t.position ? league.db().Query(QString("SELECT Overall FROM tblJoueurs WHERE Equipe = ? AND Position = ? "
                                                                          "ORDER BY Overall DESC LIMIT %1").arg(t.best),
                                                                  {club, t.position})
                                              : league.db().Query("SELECT Overall FROM tblGardiens WHERE Equipe = ? ORDER BY Overall DESC LIMIT 2",
                                                                  {club});
            double sum = 0;
            for (Recordset rs = best; rs.HasCurrent(); rs.MoveNext())
                sum += rs["Overall"].toDouble();
            EXPECT_DOUBLE_EQ(league.Get("tblGMNeeds", t.field, "Equipe = ?", {club}).toDouble(), sum) << club << " " << t.field;
        }
}

TEST(ComputeTeamNeeds, AFailureHalfwayLeavesEveryClubsTotalsAsTheyWere)
{
    TestLeague league;
    ::Run.UserTeam = "Boston";
    for (const char* club : {"Boston", "Calgary", "Dallas"})
        league.Insert("tblGMNeeds", {{"Equipe", club}, {"CTotal", 7}});
    // With this centre Calgary's CTotal would become 61, so a total that was written and kept
    // would show.
    league.AddSkater("C.Calgary", "Calgary", "C", {{"Overall", 61}});
    // RAISE(ABORT) undoes only the statement that fired it. Finding all three rows still at 7
    // therefore means that updates made before Dallas were rolled back as well.
    league.db().Exec("CREATE TRIGGER needsFail BEFORE UPDATE ON tblGMNeeds WHEN NEW.Equipe = 'Dallas' "
                     "BEGIN SELECT RAISE(ABORT, 'panne'); END");
    EXPECT_THROW(ComputeTeamNeeds(), DbError);
    EXPECT_EQ(league.Count("tblGMNeeds", "CTotal = 7"), 3);
}

TEST(TradeValueTotal, Bands)
{
    TestLeague league;
    // Each pair straddles a change of multiplier: 96 counts ten times and 95 eight times, 71
    // counts once and 70 at 0.8, giving 56. At 40 only a twentieth is left, 2.
    struct Case { int trade; float added; } cases[] = {{96, 960}, {95, 760}, {71, 71}, {70, 56}, {40, 2}};
    for (const auto& c : cases) {
        league.AddSkater(QStringLiteral("P.%1").arg(c.trade), "Boston", "C", {{"OverallTrade", c.trade}});
        ::Run.TradeTotalMain = ::Run.TradeTotalOther = 0;
        ::Run.TradeSide = "Main";
        AddToTradeValueTotal(QStringLiteral("P.%1").arg(c.trade));
        EXPECT_FLOAT_EQ(::Run.TradeTotalMain, c.added) << c.trade;
        ::Run.TradeSide = "CPU";
        // The same player is now added for the other side. TradeTotalOther must equal a single
        // addition, which also shows that the "Main" call did not touch it.
        AddToTradeValueTotal(QStringLiteral("P.%1").arg(c.trade));
        EXPECT_FLOAT_EQ(::Run.TradeTotalOther, c.added) << c.trade;
    }
}

class TradeRumourTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::Run.UserTeam = "Boston";
        league.Insert("tblGMNeeds", {{"Equipe", "Boston"}, {"Needs", 3}});
        league.Insert("tblGMNeeds", {{"Equipe", "Calgary"}, {"Needs", 3}});
        for (int i = 1; i <= 4; ++i)
            league.AddSkater(QStringLiteral("L.Ailier%1").arg(i), "Calgary", "LW", {{"Overall", 90 - i}});
    }
    TestLeague league;
};

TEST_F(TradeRumourTest, ANeedForACentreOffersALeftWing)
{
    // The second value is the roll that picks the player. Over these tests a roll of 4 takes the
    // best wing, 50 the third and 70 the fourth.
    ScriptedRandom random{0.0f, RollOf(4)};
    SpreadTradeRumour();
    EXPECT_TRUE(league.Get("tblJoueurs", "TradeAvail", "Nom = 'L.Ailier1'").toBool());
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Headline", "1").toString(), "L.Ailier1 sur le marché !");
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Article", "1").toString(),
              "Calgary a décidé de prendre un nouveau tournant et il aurait été entendu que leur joueur étoile, L.Ailier1, serait sur le marché. Il paraîtrait que le DG soit à la recherche d'un centre en échange de son joueur.");
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Priority", "1").toInt(), 12);

    // With two on the market already a rumour still comes: r = 70 takes the fourth of those left.
    league.Update("tblJoueurs", {{"TradeAvail", false}}, "1");
    ScriptedRandom again{0.0f, RollOf(70)};
    SpreadTradeRumour();
    EXPECT_TRUE(league.Get("tblJoueurs", "TradeAvail", "Nom = 'L.Ailier4'").toBool());
}

TEST_F(TradeRumourTest, NoRumourWithoutAnOfferOrEnoughPlayers)
{
    // Code 21, which RankTeamNeeds gives a club weak everywhere, has nothing to offer, so no
    // rumour comes.
    league.Update("tblGMNeeds", {{"Needs", 21}}, "Equipe = 'Calgary'");
    ScriptedRandom random{0.0f};
    SpreadTradeRumour();
    league.Update("tblGMNeeds", {{"Needs", 3}}, "Equipe = 'Calgary'");
    // With one wing injured only three remain, one too few for a rumour.
    league.Update("tblJoueurs", {{"Injury", true}}, "Nom = 'L.Ailier4'");
    ScriptedRandom again{0.0f};
    SpreadTradeRumour();
    EXPECT_EQ(league.Count("tblJoueurs", "TradeAvail = 1"), 0);
    EXPECT_EQ(league.Count("tblHeadlinesAction"), 0);
}

}  // namespace

namespace {

TEST_F(TradeRumourTest, TwoOnTheMarketStillAllowARumourThreeDoNot)
{
    // One skater and one goalie are marked, so the market count has to look at both tables.
    // Neither is a left wing, which leaves the four candidates untouched.
    league.AddSkater("M.Un", "Calgary", "C", {{"TradeAvail", true}});
    league.AddGoalie("M.Deux", "Calgary", {{"TradeAvail", true}});
    {
        ScriptedRandom random{0.0f, RollOf(50)};
        SpreadTradeRumour();
    }
    EXPECT_TRUE(league.Get("tblJoueurs", "TradeAvail", "Nom = 'L.Ailier3'").toBool());
    // The wing just offered is taken back, so that M.Trois brings the count to exactly three.
    league.Update("tblJoueurs", {{"TradeAvail", false}}, "Nom = 'L.Ailier3'");
    league.AddSkater("M.Trois", "Calgary", "RW", {{"TradeAvail", true}});
    ScriptedRandom random{0.0f};
    SpreadTradeRumour();
    // Only wings are counted, since the three players marked by hand stay on the market.
    EXPECT_EQ(league.Count("tblJoueurs", "Position = 'LW' AND TradeAvail = 1"), 0);
}

}  // namespace
