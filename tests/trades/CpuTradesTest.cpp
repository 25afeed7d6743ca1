/*
 * Plays the computer clubs' trades on a small league database and checks the moved players, the
 * history rows in the order written and the news article. Dallas and Montreal sit in the shared
 * DeadlineTrades() state with a needed position, and the tests of the veteran, two-for-two and
 * depth trades call those steps directly on that pair. RunDeadlineTradePairs and
 * MakeComputerTrades find their clubs themselves, by conference rank or by random draws that a
 * script fixes. Many ratings sit just inside or just outside a limit.
 */
#include "TradesFixture.h"

#include "ScriptedRandom.h"
#include "trades/CpuTrades.h"
#include "trades/TradeHistory.h"

#include <gtest/gtest.h>

namespace {

class CpuTrades : public ::testing::Test {
protected:
    void SetUp() override
    {
        league.AddGame(1, 71, "Boston", "Dallas", false, {{"MatchDate", "2007-02-24"}});
        league.Insert("tblGMNeeds", {{"Equipe", "Dallas"}, {"Needs", 1}});
        league.Insert("tblGMNeeds", {{"Equipe", "Montreal"}, {"Needs", 0}});
        // Dallas is the club that receives veterans and Montreal the one that gives them up. This
        // state lives outside the fixture, so it is set again before each test.
        DeadlineTrades() = {"Dallas", "Montreal", "C"};
    }
    // Skaters are searched first, and goalies when that yields null, so a test name must not occur
    // in both tables.
    QString Club(const QString& nom)
    {
        const Value v = league.Get("tblJoueurs", "Equipe", "Nom = ?", {nom});
        return v.isNull() ? league.Get("tblGardiens", "Equipe", "Nom = ?", {nom}).toString() : v.toString();
    }
    // Rows come back in rowid order, so comparisons check the order of writing as well as the
    // content. The first field is the trade number, which the rows of one trade share.
    QStringList History()
    {
        QStringList out;
        Recordset rs = league.db().Query("SELECT * FROM tblTradeHistory ORDER BY rowid");
        for (; !rs.IsEOF(); rs.MoveNext())
            out << rs["NoIdent"].toString() + "|" + rs["Nom"].toString() + "|" + rs["OldTeam"].toString() + ">" +
                       rs["NewTeam"].toString() + "|" + rs["Choice"].toString();
        return out;
    }
    // Overall and OverallTrade start equal here; a test that needs them to differ changes one
    // afterwards.
    void Veteran(const QString& nom, int overall, const QString& club = "Montreal", const QString& pos = "C")
    {
        league.AddSkater(nom, club, pos, {{"Age", 33}, {"Experience", 8}, {"AnneeCont", 1}, {"Overall", overall}, {"OverallTrade", overall}});
    }
    TradeLeague league;
};

TEST_F(CpuTrades, VeteranRoundTableAndNeedPositions)
{
    // The pairs sit on the edges of the bands: 71 gives round 1, 70 and 61 give round 2, 60 and 56
    // round 3, 45 and 41 round 6. The change from round 4 to round 5 lies somewhere between 55 and
    // 46 and is not pinned.
    for (auto [overall, round] : {std::pair{71, 1}, std::pair{70, 2}, std::pair{61, 2}, std::pair{60, 3}, std::pair{56, 3},
                                  std::pair{55, 4}, std::pair{46, 5}, std::pair{45, 6}, std::pair{41, 6}})
        EXPECT_EQ(VeteranPickRound(overall), round) << overall;
    // Code 0 means no need. The centres end at 5, and the goalies begin at 21, right after 20 for
    // a defenceman.
    for (auto [code, pos] : {std::pair{0, "None"}, std::pair{5, "C"}, std::pair{6, "RW"}, std::pair{15, "LW"},
                             std::pair{20, "D"}, std::pair{21, "G"}, std::pair{26, "G"}})
        EXPECT_EQ(NeedPositionOfCode(code), QLatin1String(pos)) << code;
}

TEST_F(CpuTrades, VeteranForTheContendersOwnPickIncludingAnNaPick)
{
    Veteran("V.Vieux", 71);
    Veteran("V.Faible", 40);
    // Overall 71 calls for a first-round pick. NA in From marks the pick as the holder's own; once
    // it moves, the row must read Dallas, or its origin would be lost with the change of owner.
    league.Insert("tblDraftChoice", {{"Equipe", "Dallas"}, {"From", "NA"}, {"ChoixRonde", 1}});
    EXPECT_TRUE(TradeVeteranForPick());
    EXPECT_EQ(Club("V.Vieux"), QStringLiteral("Dallas"));
    EXPECT_EQ(league.Count("tblDraftChoice", "Equipe = 'Montreal' AND \"From\" = 'Dallas' AND ChoixRonde = 1"), 1);
    EXPECT_EQ(History(), (QStringList{"1|V.Vieux|Montreal>Dallas|NA",
                                      "1|Choix au repêchage Ronde 1 (de Dallas).|Dallas>Montreal|Non déterminé"}));
    // Overall 40 is never eligible, and with no pair of veterans or depth player nothing moves.
    league.db().Exec("DELETE FROM tblTradeHistory");
    EXPECT_FALSE(TradeVeteranForPick());
    EXPECT_EQ(Club("V.Faible"), QStringLiteral("Montreal"));
}

TEST_F(CpuTrades, APickAlreadyTradedAwayFallsToTheTwoForTwoWithItsWindows)
{
    Veteran("V.Un", 65);
    // The windows below are measured from OverallTrade, here 60, and not from the Overall of 65,
    // which would have let 64 in.
    league.Update("tblJoueurs", {{"OverallTrade", 60}}, "Nom = 'V.Un'");
    league.AddSkater("V.Deux", "Montreal", "C", {{"Age", 31}, {"Overall", 60}, {"OverallTrade", 50}});
    // An Overall of 65 means round 2, and Calgary already holds Dallas's pick of that round, so
    // the veteran-for-pick deal fails and the two-for-two is tried.
    league.Insert("tblDraftChoice", {{"Equipe", "Calgary"}, {"From", "Dallas"}, {"ChoixRonde", 2}});
    // The window is three points either way of a veteran's OverallTrade. Against 60, Y.Hors at 64
    // is out despite the best Overall and Y.Un at 63 is in; against 50, Y.Deux at 47 is in.
    league.AddSkater("Y.Hors", "Dallas", "RW", {{"Age", 22}, {"Overall", 90}, {"OverallTrade", 64}});
    league.AddSkater("Y.Un", "Dallas", "RW", {{"Age", 22}, {"Overall", 80}, {"OverallTrade", 63}});
    // His rating of 60 matches V.Un exactly, so it is the age of 25 that excludes him where 22
    // passes.
    league.AddSkater("Y.Vieux", "Dallas", "RW", {{"Age", 25}, {"Overall", 85}, {"OverallTrade", 60}});
    league.AddSkater("Y.Deux", "Dallas", "D", {{"Age", 20}, {"Overall", 70}, {"OverallTrade", 47}});
    EXPECT_TRUE(TradeVeteranForPick());
    // The young players' rows come first, then the veterans', four rows under one trade number.
    EXPECT_EQ(History(), (QStringList{"1|Y.Un|Dallas>Montreal|NA", "1|Y.Deux|Dallas>Montreal|NA",
                                      "1|V.Un|Montreal>Dallas|NA", "1|V.Deux|Montreal>Dallas|NA"}));
    EXPECT_EQ(league.Count("tblDraftChoice", "Equipe = 'Calgary'"), 1);
}

TEST_F(CpuTrades, GoalieForTwoSkatersInTheWindowBelowHim)
{
    // A needed G turns the trade into one goalie for two skaters.
    DeadlineTrades().NeededPosition = "G";
    // An injury does not hold the goalie back from this trade. With his 70, the skaters must lie
    // from 7 to 14 points below: 63 and 56 are taken, 64 and 55 are refused.
    league.AddGoalie("G.Blesse", "Montreal", {{"Overall", 80}, {"OverallTrade", 70}, {"Injury", true}});
    league.AddSkater("K.Trop", "Dallas", "C", {{"OverallTrade", 64}});
    league.AddSkater("K.Un", "Dallas", "C", {{"OverallTrade", 63}});
    league.AddSkater("K.Deux", "Dallas", "C", {{"OverallTrade", 56}});
    league.AddSkater("K.Bas", "Dallas", "C", {{"OverallTrade", 55}});
    EXPECT_TRUE(TradeTwoVeteransForYouth());
    EXPECT_EQ(History(), (QStringList{"1|G.Blesse|Montreal>Dallas|NA", "1|K.Un|Dallas>Montreal|NA",
                                      "1|K.Deux|Dallas>Montreal|NA"}));
}

TEST_F(CpuTrades, DepthTradeWindowIsPlusOrMinusThree)
{
    league.AddSkater("P.Depth", "Montreal", "D", {{"Age", 30}, {"Overall", 50}, {"OverallTrade", 50}});
    // 54 is four above P.Depth's 50, so the first call finds no partner, even with an Overall of
    // 90.
    league.AddSkater("Q.Loin", "Dallas", "LW", {{"Overall", 90}, {"OverallTrade", 54}});
    EXPECT_FALSE(TradeDepthPlayerOneForOne());
    // 47 is exactly three below 50 and counts as inside. The positions need not match: a
    // defenceman goes for a left winger.
    league.AddSkater("Q.Pres", "Dallas", "LW", {{"Overall", 80}, {"OverallTrade", 47}});
    EXPECT_TRUE(TradeDepthPlayerOneForOne());
    EXPECT_EQ(History(), (QStringList{"1|Q.Pres|Dallas>Montreal|NA", "1|P.Depth|Montreal>Dallas|NA"}));
}

TEST_F(CpuTrades, PairsSkipTheUsersClub)
{
    // Clubs meet across conferences by rank: Ottawa, first in the East, deals with Seattle,
    // fifteenth in the West. Boston and Dallas, third and thirteenth, leave no trade behind.
    league.Update("tblTeam", {{"Conference", "East"}, {"RankConf", 3}}, "Equipe = 'Boston'");
    league.Update("tblTeam", {{"Conference", "West"}, {"RankConf", 13}}, "Equipe = 'Dallas'");
    league.AddTeam("Ottawa", {{"Conference", "East"}, {"RankConf", 1}});
    league.AddTeam("Seattle", {{"Conference", "West"}, {"RankConf", 15}});
    league.AddSkater("P.Boston", "Boston", "C", {{"Age", 30}, {"Overall", 50}, {"OverallTrade", 50}});
    league.AddSkater("Q.Dallas", "Dallas", "C", {{"OverallTrade", 50}});
    league.AddSkater("P.Seattle", "Seattle", "C", {{"Age", 30}, {"Overall", 50}, {"OverallTrade", 50}});
    league.AddSkater("Q.Ottawa", "Ottawa", "C", {{"OverallTrade", 50}});
    // The Dallas and Montreal stored by SetUp do not trade here, since this entry point works from
    // its own pairs.
    RunDeadlineTradePairs();
    EXPECT_EQ(History(), (QStringList{"1|Q.Ottawa|Ottawa>Seattle|NA", "1|P.Seattle|Seattle>Ottawa|NA"}));
    EXPECT_EQ(Club("Q.Dallas"), QStringLiteral("Dallas"));
}

TEST_F(CpuTrades, NeedTradeSwapsLinesWithinTwoAndWritesTheDuvArticle)
{
    // Dallas's need code of 1 is met by a centre. The line slots differ between the two players so
    // that the swap can be seen.
    league.AddSkater("A.Marche", "Dallas", "LW", {{"OverallTrade", 70}, {"TradeAvail", true}, {"LineNormal", 4},
                                                   {"LinePP", 2}, {"CurButs", 10}, {"CurPasses", 5}, {"CurMatch", 30}});
    // B.Trop has the higher rating but, at 71, stands one above A.Marche's 70. B.Centre at 68, two
    // below, is the one accepted.
    league.AddSkater("B.Trop", "Montreal", "C", {{"OverallTrade", 71}});
    league.AddSkater("B.Centre", "Montreal", "C", {{"OverallTrade", 68}, {"LineNormal", 9}, {"LineSH", 1},
                                                   {"CurButs", 3}, {"CurPasses", 4}, {"CurMatch", 28}});
    // A = Dallas (k 0), B = Dallas again (k 0) then Montreal (k 15 → the last row).
    ScriptedRandom random{0.0f, 0.0f, 0.5f};
    EXPECT_TRUE(MakeComputerTrades());
    EXPECT_EQ(Club("A.Marche"), QStringLiteral("Montreal"));
    // Each player takes over the other's slots, so neither line-up is left with a hole: A.Marche
    // inherits 9 and 1, B.Centre inherits 2.
    EXPECT_EQ(league.Get("tblJoueurs", "LineNormal", "Nom = 'A.Marche'").toInt(), 9);
    EXPECT_EQ(league.Get("tblJoueurs", "LineSH", "Nom = 'A.Marche'").toInt(), 1);
    EXPECT_EQ(league.Get("tblJoueurs", "LinePP", "Nom = 'B.Centre'").toInt(), 2);
    // Left up, the flag would still list him as available at his new club.
    EXPECT_FALSE(league.Get("tblJoueurs", "TradeAvail", "Nom = 'A.Marche'").toBool());
    EXPECT_EQ(History(), (QStringList{"1|A.Marche|Dallas>Montreal|NA", "1|B.Centre|Montreal>Dallas|NA"}));
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Headline", "Page = 5").toString(),
              QStringLiteral("Échange entre Dallas et Montreal."));
    // 70 and 68 both weigh 0.8: d = 1.6, already Montreal's advantage.
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Article", "Page = 5").toString(),
              QStringLiteral("Il y a eu une échange dans le merveilleux monde de la DUV hier. Dallas a cédé A.Marche à "
                             "Montreal en retour de B.Centre. Depuis le début de la saison, A.Marche a récolté 10 buts et "
                             "5 assistances en 30 matchs. De son côté, B.Centre a amassé 3 buts et 4 assistances en 28 "
                             "parties. Je crois que cette échange est tout à l'avantage de Montreal !"));
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Priority", "Page = 5").toInt(), 10);
}

TEST_F(CpuTrades, NeedTradeRefusedThreeBelowAndGoalieTradeSendsToTheFarm)
{
    league.AddSkater("A.Marche", "Dallas", "LW", {{"OverallTrade", 70}, {"TradeAvail", true}});
    // 67 is three below 70, one more than this trade allows, so the first run must fail.
    league.AddSkater("B.Bas", "Montreal", "C", {{"OverallTrade", 67}});
    {
        // The block ends the first script before the second run sets up its own. Both draw Dallas
        // first and Montreal second.
        ScriptedRandom random{0.0f, 0.5f};
        EXPECT_FALSE(MakeComputerTrades());
    }
    // Code 21 asks for a goalie, so the next run can offer A.Marche for B.Gardien, whose 69 is one
    // below 70.
    league.Update("tblGMNeeds", {{"Needs", 21}}, "Equipe = 'Dallas'");
    league.AddGoalie("B.Gardien", "Montreal", {{"OverallTrade", 69}, {"BenchPos", 1}});
    ScriptedRandom random{0.0f, 0.5f};
    EXPECT_TRUE(MakeComputerTrades());
    // A skater and a goalie have no matching slots to swap, so the skater gets 30 in his line
    // columns and the goalie gets BenchPos 15.
    EXPECT_EQ(league.Get("tblJoueurs", "LineNormal", "Nom = 'A.Marche'").toInt(), 30);
    EXPECT_EQ(league.Get("tblJoueurs", "LineF", "Nom = 'A.Marche'").toInt(), 30);
    EXPECT_EQ(league.Get("tblGardiens", "BenchPos", "Nom = 'B.Gardien'").toInt(), 15);
    EXPECT_EQ(Club("B.Gardien"), QStringLiteral("Dallas"));
    EXPECT_TRUE(league.Get("tblHeadlinesAction", "Article", "Page = 5")
                    .toString()
                    .contains(QStringLiteral("en retour de B.Gardien. Un échange gardien vs joueur est généralement un "
                                             "pari risqué. ")));
}

}  // namespace
