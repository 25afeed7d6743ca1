/*
 * Plays whole weeks of the computer managers: a possible buy-out, market moves, then a trade drawn
 * at random or left to the trade desk. Each script lists the draws in the order in which the week
 * takes them, so a step added, removed or moved in the week shifts every draw after it.
 * Run.CurrentRound decides which steps draw at all: round 7 has no buy-out draw, and round 71 has
 * nothing else. The handler for the desk's own trades is global, so the fixture replaces it and
 * puts it back.
 */
#include "EngineTestDraws.h"
#include "KillPoints.h"
#include "ScriptedRandom.h"
#include "TestLeague.h"

#include "engine/CpuManagersWeek.h"
#include "trades/TradeExecution.h"

#include <gtest/gtest.h>

namespace {

constexpr float kCalgary = 0.0f;        // OtherTeamDraw: the first club other than the user's
constexpr float kDallas = 1.0f / 30.0f;  // the second

TEST(TradeVerdict, Thresholds)
{
    // The difference is what A gives less what it receives, so a positive one favours B. The
    // limits themselves are tried: -15 is still a slight advantage and -5 already a fair trade,
    // while 1 favours B and 5 is a theft.
    struct Case { float d; const char* text; } cases[] = {
        {-16.0f, "À mon avis, A ressort gagnant de cette transaction ! Un bon échange pour cette formation..."},
        {-15.0f, "Je me dois de donner un léger avantage à A dans cette échange..."},
        {-5.0f, "À mon avis, il s'agit d'un échange équitable où les deux partis sont gagnants !"},
        {0.0f, "À mon avis, il s'agit d'un échange équitable où les deux partis sont gagnants !"},
        {0.5f, "À mon avis, il s'agit d'un échange équitable où les deux partis sont gagnants !"},
        {1.0f, "Je crois que cette échange est tout à l'avantage de B !"},
        {5.0f, "B a carrément volé A dans cette transaction !"}};
    for (const auto& c : cases)
        EXPECT_EQ(TradeVerdict(TradeNewsScreen::Offer, c.d, "A", "B"), QString::fromUtf8(c.text)) << c.d;
}

class CpuManagersWeekTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::Run.UserTeam = "Boston";
        for (const char* club : {"Boston", "Calgary", "Dallas"})
            league.AddTeam(club);
        // At 100 even a roll of 100 lets a trade through; GatesByWeekAndChance sets 0, where a
        // roll of 1 is already too high.
        league.SetSettings({{"PCTCPUTrades", 100}});
        // The trade made in round 30 is expected to bear the date of this game.
        league.AddGame(500, 30, "Calgary", "Dallas", false, {{"MatchDate", "2024-11-20"}});
        league.AddSkater("A.Calgary", "Calgary", "C", {{"OverallTrade", 60}, {"LineNormal", 3}, {"LinePP", 3}, {"CurButs", 5}, {"CurPasses", 6}, {"CurMatch", 20}});
        league.AddSkater("B.Dallas", "Dallas", "LW", {{"OverallTrade", 60}, {"LineNormal", 7}, {"CurButs", 1}, {"CurPasses", 2}, {"CurMatch", 19}});
        // The need-driven trades are the trade desk's: only that they are called matters here.
        m_trades = SetMakeComputerTrades([] {});
    }
    void TearDown() override { SetMakeComputerTrades(m_trades); }
    TestLeague league;
    std::function<void()> m_trades;
};

TEST_F(CpuManagersWeekTest, ARegularTradeWithItsHistoryAndVerdict)
{
    ::Run.CurrentRound = 30;
    // Buy-out draw 3 (no buy-out); no withdrawal, no rumour; a trade, a random one; A Calgary,
    // B Dallas; a regular trade with ceiling 46 + 35 = 81.
    ScriptedRandom random{0.5f, RollOf(78), RollOf(45), RollOf(100), RollOf(19), kCalgary, kDallas, RollOf(74), 1.0f};
    RunCpuManagersWeek();
    EXPECT_EQ(league.Get("tblJoueurs", "Equipe", "Nom = 'A.Calgary'").toString(), "Dallas");
    EXPECT_EQ(league.Get("tblJoueurs", "LineNormal", "Nom = 'A.Calgary'").toInt(), 7);
    EXPECT_EQ(league.Get("tblJoueurs", "LineNormal", "Nom = 'B.Dallas'").toInt(), 3);
    EXPECT_EQ(league.Get("tblJoueurs", "LinePP", "Nom = 'B.Dallas'").toInt(), 3);
    EXPECT_EQ(league.Count("tblTradeHistory", "NoIdent = 1 AND Choice = 'NA' AND TradeDate LIKE '2024-11-20%'"), 2);
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Headline", "1").toString(), "Échange entre Calgary et Dallas.");
    // Both players are worth 60, so the difference is 0 and the verdict is a fair trade.
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Article", "1").toString(),
              "Il y a eu une échange dans le merveilleux monde de la DUV hier. Calgary a cédé A.Calgary à Dallas en retour de B.Dallas. Depuis le début de la saison, A.Calgary a récolté 5 buts et 6 assistances en 20 matchs. De son côté, B.Dallas a amassé 1 buts et 2 assistances en 19 parties. À mon avis, il s'agit d'un échange équitable où les deux partis sont gagnants !");
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Priority", "1").toInt(), 10);
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Picture", "1").toString(), league.folder() + "\\Images\\Joueurs\\B.Dallas.jpg");
}

// Both players must fit under the ceiling of 85, as 80 and 78 do. 90 is the superstar side of the
// kind roll; 89, used in the next test, still gives a mega-trade.
TEST_F(CpuManagersWeekTest, ASuperstarTrade)
{
    ::Run.CurrentRound = 7;
    league.Update("tblJoueurs", {{"OverallTrade", 80}}, "Nom = 'A.Calgary'");
    league.Update("tblJoueurs", {{"OverallTrade", 78}}, "Nom = 'B.Dallas'");
    // Kind roll 90: a superstar trade with ceiling 71 + 14 = 85. A gives 80 × 2, receives 78 × 2.
    ScriptedRandom random{RollOf(1), RollOf(1), RollOf(100), RollOf(19), kCalgary, kDallas, RollOf(90), 1.0f};
    RunCpuManagersWeek();
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Headline", "1").toString(), "Calgary et Dallas s'échangent deux superstars !");
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Priority", "1").toInt(), 15);
    const QString article = league.Get("tblHeadlinesAction", "Article", "1").toString();
    EXPECT_TRUE(article.startsWith("Il y a eu une échange majeure dans le merveilleux monde de la DUV hier. Calgary a cédé A.Calgary à Dallas"));
    // 160 given less 156 received is 4, from 1 up but below 5: to Dallas's advantage, but not yet
    // a theft.
    EXPECT_TRUE(article.endsWith("Je crois que cette échange est tout à l'avantage de Dallas !"));
}

// A mega-trade takes a skater and a goalie from each club. Calgary has no goalie at first, so the
// skaters must not move either, and no history or headline may be written. Once it has one, the
// same draws go through, and 75 and 89 try both ends of the mega-trade's rolls.
TEST_F(CpuManagersWeekTest, AMegaTradeWithAMissingGoalieChangesNothing)
{
    ::Run.CurrentRound = 7;  // no buy-out draw in camp
    league.AddGoalie("G.Dallas", "Dallas", {{"OverallTrade", 60}, {"BenchPos", 1}});
    ScriptedRandom random{RollOf(1), RollOf(1), RollOf(100), RollOf(19), kCalgary, kDallas, RollOf(75), 1.0f};
    RunCpuManagersWeek();
    EXPECT_EQ(league.Get("tblJoueurs", "Equipe", "Nom = 'A.Calgary'").toString(), "Calgary");
    EXPECT_EQ(league.Count("tblTradeHistory"), 0);
    EXPECT_EQ(league.Count("tblHeadlinesAction"), 0);

    league.AddGoalie("G.Calgary", "Calgary", {{"OverallTrade", 70}, {"BenchPos", 2}});
    ScriptedRandom again{RollOf(1), RollOf(1), RollOf(100), RollOf(19), kCalgary, kDallas, RollOf(89), 1.0f};
    RunCpuManagersWeek();
    EXPECT_EQ(league.Get("tblGardiens", "Equipe", "Nom = 'G.Calgary'").toString(), "Dallas");
    // The goalies exchange their bench places as the skaters do their lines: G.Calgary goes from 2
    // to 1 and G.Dallas from 1 to 2.
    EXPECT_EQ(league.Get("tblGardiens", "BenchPos", "Nom = 'G.Calgary'").toInt(), 1);
    EXPECT_EQ(league.Get("tblGardiens", "BenchPos", "Nom = 'G.Dallas'").toInt(), 2);
    EXPECT_EQ(league.Count("tblTradeHistory"), 4);
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Headline", "1").toString(), "Méga-échange entre Calgary et Dallas !");
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Priority", "1").toInt(), 15);
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Picture", "1").toString(), league.folder() + "\\Images\\Joueurs\\G.Dallas.jpg");
}

// KillPoints gives a copy of the league as it stood after each statement of the week. Each copy
// must equal the league before the trade or after it, with nothing in between; the two further
// counts tell whether a player was lost or doubled, or whether the history disagrees with the
// rosters.
TEST_F(CpuManagersWeekTest, AKillAtAnyStatementLeavesTheTradeWholeOrNotBegun)
{
    ::Run.CurrentRound = 7;
    league.AddGoalie("G.Calgary", "Calgary", {{"OverallTrade", 70}, {"BenchPos", 2}});
    league.AddGoalie("G.Dallas", "Dallas", {{"OverallTrade", 60}, {"BenchPos", 1}});
    const char* const players = "SELECT (SELECT COUNT(*) FROM tblJoueurs) + (SELECT COUNT(*) FROM tblGardiens)";
    // Every row of the latest trade's history names the club its player is now with.
    const char* const strayHistory =
        "SELECT COUNT(*) FROM tblTradeHistory h WHERE NoIdent = (SELECT MAX(NoIdent) FROM tblTradeHistory) "
        "AND NOT EXISTS (SELECT 1 FROM tblJoueurs j WHERE j.Nom = h.Nom AND j.Equipe = h.NewTeam) "
        "AND NOT EXISTS (SELECT 1 FROM tblGardiens g WHERE g.Nom = h.Nom AND g.Equipe = h.NewTeam)";
    // A regular trade, then a mega-trade that sends the two skaters back with the two goalies.
    struct Case { const char* kind; int kindRoll; int historyRows; } cases[] = {{"regular", 74, 2}, {"mega", 89, 4}};
    for (const Case& c : cases) {
        // Taken anew for each case, since the mega-trade starts from the league that the regular
        // trade left.
        const QString before = LeagueRows(league.db());
        const int history = league.Count("tblTradeHistory");
        KillPoints kills(league.db(), league.path("Sauvegarde"));
        {
            ScriptedRandom random{RollOf(1), RollOf(1), RollOf(100), RollOf(19), kCalgary, kDallas, RollOf(c.kindRoll), 1.0f};
            RunCpuManagersWeek();
        }
        kills.stop();
        const QString after = LeagueRows(league.db());
        // Without a trade, before and after would be equal and the copies would prove nothing, so
        // the test stops here if the history has not grown by the expected rows.
        ASSERT_EQ(league.Count("tblTradeHistory"), history + c.historyRows) << c.kind;
        for (int k = 0; k < kills.count(); ++k) {
            auto copy = LeagueDb::Open(kills.copyOf(k, "Test.mdb"), TestLeague::Key);
            const QString rows = LeagueRows(*copy);
            EXPECT_TRUE(rows == before || rows == after) << c.kind << ", killed after statement " << k;
            EXPECT_EQ(copy->Scalar(players).toInt(), 4) << c.kind << ", killed after statement " << k;
            // Only the latest trade can be checked: the mega-trade sends A.Calgary back to
            // Calgary, while the regular trade's history still names Dallas. Before the first
            // trade MAX(NoIdent) is NULL, which matches no row, so the count is 0 there too.
            EXPECT_EQ(copy->Scalar(strayHistory).toInt(), 0) << c.kind << ", killed after statement " << k;
        }
    }
}

TEST_F(CpuManagersWeekTest, GatesByWeekAndChance)
{
    league.SetSettings({{"PCTCPUTrades", 0}});
    int needTrades = 0;
    // Counts the calls to the trade desk over the three weeks below. The handler holds a reference
    // to needTrades, so it is taken out before the test ends.
    auto previous = SetMakeComputerTrades([&] { ++needTrades; });
    {
        ::Run.CurrentRound = 71;  // the buy-out draw only
        ScriptedRandom random{0.5f};
        RunCpuManagersWeek();
    }
    {
        ::Run.CurrentRound = 30;  // PCTCPUTrades 0: a roll of 1 is still above it
        ScriptedRandom random{0.5f, RollOf(1), RollOf(1), RollOf(1)};
        RunCpuManagersWeek();
    }
    league.SetSettings({{"PCTCPUTrades", 100}});
    {
        // 20 is the first roll that leaves the trade to the desk; 19, in the tests above, draws
        // the two clubs for a random one.
        ScriptedRandom random{0.5f, RollOf(1), RollOf(1), RollOf(100), RollOf(20)};
        RunCpuManagersWeek();
    }
    SetMakeComputerTrades(previous);
    // The one call comes from the third week: the first never reaches the trades and the second is
    // stopped by the chance of 0.
    EXPECT_EQ(needTrades, 1);
}

// Calgary's centres are C1 to C5, Cher and A.Calgary from the fixture, which makes exactly seven.
// The rolls of 100 and 20 then hand the trade to the desk, whose handler is empty here, so no
// player moves after the buy-out.
TEST_F(CpuManagersWeekTest, TheBuyOutNeedsSevenAtThePosition)
{
    ::Run.CurrentRound = 30;
    for (int k = 1; k <= 5; ++k)
        league.AddSkater(QStringLiteral("C%1").arg(k), "Calgary", "C");
    league.AddSkater("Cher", "Calgary", "C", {{"LineNormal", 30}, {"Salaire", 2500000.0}, {"Overall", 50}});
    {
        // 7 centres with A.Calgary: bought out, and the week goes on (no market move, no trade).
        ScriptedRandom random{0.0f, kCalgary, RollOf(1), RollOf(1), RollOf(100), RollOf(20)};
        RunCpuManagersWeek();
    }
    EXPECT_EQ(league.Get("tblJoueurs", "Equipe", "Nom = 'Cher'").toString(), "FA");
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Headline", "1").toString(), "Calgary rachète le contrat de Cher.");
    league.db().Exec("DELETE FROM tblJoueurs WHERE Nom = 'C1'");
    // Cher comes back with the line and salary he had, so that the number of centres is what
    // differs: without C1 there are six, and he keeps his contract.
    league.Update("tblJoueurs", {{"Equipe", "Calgary"}, {"LineNormal", 30}, {"Salaire", 2500000.0}}, "Nom = 'Cher'");
    ScriptedRandom random{0.0f, kCalgary};  // 6 centres: the week ends there
    RunCpuManagersWeek();
    EXPECT_EQ(league.Get("tblJoueurs", "Equipe", "Nom = 'Cher'").toString(), "Calgary");
}

}  // namespace
