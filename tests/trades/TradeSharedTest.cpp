/*
 * Pins down the rules that trades share: need codes, the text standing for a draft pick, the
 * numbering and dating of recorded trades, and the worth of players and picks. Valuation works
 * through shared state: ::Run.TradeSide names the side, ::Run holds the totals, and a
 * TradeEvaluation gathers salary, best rating and flags. Tests therefore set side and mode before
 * a call, and take a new TradeEvaluation where an earlier flag would blur the result.
 */
#include "TestLeague.h"

#include "data/RunState.h"
#include "trades/NeedCode.h"
#include "trades/TradeHistory.h"
#include "trades/TradeValuation.h"

#include <gtest/gtest.h>

namespace {

// Codes 1 to 25 form five blocks of five by needed position, in the order C, RW, LW, D, G. The
// first code of a block asks for no position in return, and the next four go through the remaining
// positions in that same order. Code 19 is three steps into the block that starts at 16 (D), past
// C and RW, so it gives LW; code 13 is two steps into the block from 11 (LW), so it gives RW.
TEST(NeedCodeTest, CaptionsAndPositionsFollowTheFiveBlocks)
{
    ASSERT_EQ(NeedCode::Captions().size(), 26);
    EXPECT_EQ(NeedCode::Caption(0), QStringLiteral("Aucun besoin"));
    EXPECT_EQ(NeedCode::Caption(4), QStringLiteral("Besoin d'un centre vs défenseur"));
    EXPECT_EQ(NeedCode::Caption(13), QStringLiteral("Besoin d'un ailier gauche vs ailier droit"));
    EXPECT_EQ(NeedCode::Caption(25), QStringLiteral("Besoin d'un gardien vs défenseur"));
    // The list shows the last caption for anything outside 0 to 24.
    EXPECT_EQ(NeedCode::Caption(26), NeedCode::Caption(25));
    EXPECT_EQ(NeedCode::Caption(-1), NeedCode::Caption(25));

    struct Case {
        int code;
        const char* needed;
        const char* inReturn;
    };
    for (const Case& c : {Case{0, "", ""}, Case{1, "C", ""}, Case{2, "C", "RW"}, Case{5, "C", "G"},
                          Case{7, "RW", "C"}, Case{8, "RW", "LW"}, Case{12, "LW", "C"}, Case{13, "LW", "RW"},
                          Case{16, "D", ""}, Case{19, "D", "LW"}, Case{21, "G", ""}, Case{25, "G", "D"}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(NeedCode::NeededPosition(c.code), QLatin1String(c.needed));
        EXPECT_EQ(NeedCode::ReturnPosition(c.code), QLatin1String(c.inReturn));
        // Code 0 has no positions, so the way back from positions to code is checked from 1 up.
        if (c.code > 0) {
            EXPECT_EQ(NeedCode::FromPositions(QLatin1String(c.needed), QLatin1String(c.inReturn)), c.code);
        }
    }
}

TEST(PickTextTest, ReadsRoundAndOrigin)
{
    EXPECT_EQ(PickText(2, "Boston"), QStringLiteral("Choix au repêchage Ronde 2 (de Boston)."));
    // With NA as the origin, the text names the club in the last argument; a real origin such as
    // Dallas takes its place.
    EXPECT_EQ(PickTextOfRow(2, "NA", "Boston"), QStringLiteral("Choix au repêchage Ronde 2 (de Boston)."));
    EXPECT_EQ(PickTextOfRow(3, "Dallas", "Boston"), QStringLiteral("Choix au repêchage Ronde 3 (de Dallas)."));
    // Round 8 is still read back while 9 gives 0, so 0 stands for a round that cannot be used.
    EXPECT_EQ(PickRound(PickText(8, "Dallas")), 8);
    EXPECT_EQ(PickRound("Choix au repêchage Ronde 9 (de X)."), 0);
    // The origin is read whole, space included. The player's name below has letters close to
    // "Choix" after its initial and still must not pass for a pick.
    EXPECT_EQ(PickOrigin(PickText(1, "NY Rangers")), QStringLiteral("NY Rangers"));
    EXPECT_TRUE(IsPickText(PickText(1, "Boston")));
    EXPECT_FALSE(IsPickText("J. Chouinard"));
}

// The next game cannot be found by position here: game 1 has the earliest date but is already
// played, and game 3 is stored after game 2 yet falls two days before it. Trades must therefore be
// dated 2006-10-03.
struct HistoryLeague : TestLeague {
    HistoryLeague()
    {
        AddGame(1, 10, "Boston", "Dallas", true, {{"MatchDate", "2006-10-01"}});
        AddGame(2, 11, "Boston", "Dallas", false, {{"MatchDate", "2006-10-05"}});
        AddGame(3, 12, "Boston", "Dallas", false, {{"MatchDate", "2006-10-03"}});
    }
    std::vector<QStringList> Rows()
    {
        std::vector<QStringList> out;
        // Rowid order gives the rows as they were written, which the comparison with the expected
        // list relies on.
        Recordset rs = db().Query("SELECT * FROM tblTradeHistory ORDER BY rowid");
        for (; !rs.IsEOF(); rs.MoveNext())
            out.push_back({rs["NoIdent"].toString(), rs["Nom"].toString(), rs["OldTeam"].toString(),
                           rs["NewTeam"].toString(), rs["Choice"].toString(), rs["TradeDate"].toString()});
        return out;
    }
};

TEST(TradeHistoryRecorderTest, NumbersTradesAndDatesThemByTheNextGame)
{
    HistoryLeague league;
    // One call is one trade: its rows share a number, whichever way the players and picks move.
    EXPECT_EQ(RecordTrade({{"A. Veteran", "Dallas", "Boston"}, {PickText(3, "Boston"), "Boston", "Dallas"}}), 1);
    EXPECT_EQ(RecordTrade({{"B. Un", "Boston", "Dallas"}, {"C. Deux", "Dallas", "Boston"}}), 2);
    // Choice holds NA for a player and Non déterminé for a pick. The date is the same in all four
    // rows because no game is played between the two calls.
    const std::vector<QStringList> expected{
        {"1", "A. Veteran", "Dallas", "Boston", "NA", "2006-10-03"},
        {"1", "Choix au repêchage Ronde 3 (de Boston).", "Boston", "Dallas", "Non déterminé", "2006-10-03"},
        {"2", "B. Un", "Boston", "Dallas", "NA", "2006-10-03"},
        {"2", "C. Deux", "Dallas", "Boston", "NA", "2006-10-03"},
    };
    EXPECT_EQ(league.Rows(), expected);
    // The deadline screen's reading: an equality on the stored day finds both trades.
    EXPECT_EQ(league.Count("tblTradeHistory", "TradeDate = ?", {FirstUnplayedGameDate()}), 4);
}

TEST(TradeHistoryRecorderTest, NumbersAfterTheHighestEvenWhenRowsComeInAnotherOrder)
{
    HistoryLeague league;
    // The highest number is stored first and a lower one last. Counting on from the last row would
    // give 8, so 42 shows that the maximum is used.
    league.Insert("tblTradeHistory", {{"NoIdent", 41}, {"Nom", "X. Old"}});
    league.Insert("tblTradeHistory", {{"NoIdent", 7}, {"Nom", "Y. Old"}});
    EXPECT_EQ(RecordTrade({{"B. Un", "Boston", "Dallas"}, {"C. Deux", "Dallas", "Boston"}}), 42);
}

TEST(TradeValuationTest, BandTableWorkedNumbers)
{
    // The rating picks a factor and is multiplied by it: 95 × 8 = 760 but 96 × 10 = 960, and 40 ×
    // 0.05 = 2 but 41 × 0.1 = 4.1, so these pairs sit on band edges. The reduced factors are not
    // one fixed cut: 0.04 for 0.05 at 40 takes off a fifth, 0.9 for 1 at 72 a tenth.
    struct Case {
        double overallTrade;
        bool reduced;
        float expected;
    };
    for (const Case& c : {Case{95, false, 760.0f}, Case{96, false, 960.0f}, Case{40, false, 2.0f},
                          Case{41, false, 0.1f * 41.0f}, Case{72, true, 0.9f * 72.0f}, Case{72, false, 72.0f},
                          Case{40, true, 1.6f}, Case{91, true, 6.5f * 91.0f}}) {
        SCOPED_TRACE(c.overallTrade);
        EXPECT_FLOAT_EQ(WeightedTradeValue(c.overallTrade, c.reduced), c.expected);
    }
    // The same products in plain decimals, with a tolerance because a float cannot hold 4.1 or
    // 64.8 exactly.
    EXPECT_NEAR(WeightedTradeValue(41), 4.1f, 1e-5);
    EXPECT_NEAR(WeightedTradeValue(72, true), 64.8f, 1e-4);
}

TEST(TradeValuationTest, PlayerValuesGoToTheSideNamedAndTheMarketCutOnlyInOfferMode)
{
    TestLeague league;
    league.AddSkater("A. Marche", "Dallas", "C", {{"OverallTrade", 72}, {"TradeAvail", true}, {"Salaire", 1000000.0}});
    league.AddGoalie("G. Gardien", "Dallas", {{"OverallTrade", 96}, {"Salaire", 500000.0}});

    ::Run.TradeSide = "Main";
    // A goalie is found by name just as a skater is. His 96 × 10 = 960 goes to the Main total, and
    // MainRecordset is left on his row.
    EXPECT_TRUE(AddToTradeValueTotal("G. Gardien"));
    EXPECT_FLOAT_EQ(::Run.TradeTotalMain, 960.0f);
    EXPECT_EQ(::Run.MainRecordset["Nom"].toString(), QStringLiteral("G. Gardien"));
    ::Run.TradeSide = "CPU";
    // A. Marche is marked TradeAvail, yet this call counts his full 72; the cut to 64.8 is
    // expected below, from EditPlayerValue in Offer mode. An unknown name returns false.
    EXPECT_TRUE(AddToTradeValueTotal("A. Marche"));
    EXPECT_FLOAT_EQ(::Run.TradeTotalOther, 72.0f);
    EXPECT_FALSE(AddToTradeValueTotal("Z. Personne"));

    // The totals live in ::Run and not in eval, so a new TradeEvaluation does not clear them and
    // the test zeroes the one it reads. TradeSide is still CPU from above.
    TradeEvaluation eval;
    ::Run.TradeTotalOther = 0;
    ::Run.TradeMode = "Offer";
    EXPECT_TRUE(EditPlayerValue(eval, "A. Marche"));
    EXPECT_NEAR(::Run.TradeTotalOther, 64.8f, 1e-4);
    EXPECT_FLOAT_EQ(eval.TradeSalaryOther, 1000000.0f);
    // The best rating keeps the raw 72, not the value after the market cut.
    EXPECT_EQ(eval.TradeBestOther, 72);
    ::Run.TradeMode = "Normal";
    ::Run.TradeTotalOther = 0;
    EXPECT_TRUE(EditPlayerValue(eval, "A. Marche"));
    EXPECT_FLOAT_EQ(::Run.TradeTotalOther, 72.0f);
}

TEST(TradeValuationTest, PickValuesByRoundRankAndWeek)
{
    EXPECT_EQ(PickTradeValue(1, 15, 60), 550);
    EXPECT_EQ(PickTradeValue(2, 3, 45), 53);
    EXPECT_EQ(PickTradeValue(1, 1, 19), 250);  // before week 20
    // A third-round pick at rank 7 is worth the same 50 in all three weeks tried.
    for (int week : {20, 45, 80})
        EXPECT_EQ(PickTradeValue(3, 7, week), 50);

    TestLeague league;
    league.AddTeam("Boston", {{"RankConf", 15}});
    ::Run.CurrentRound = 60;
    TradeEvaluation eval;
    ::Run.TradeSide = "CPU";
    // Rank 15 is read from tblTeam and week 60 from ::Run, which gives the 550 checked above. A
    // first-round pick also counts as 80 for the best rating.
    EditChoiceValue(eval, PickText(1, "Boston"));
    EXPECT_FLOAT_EQ(::Run.TradeTotalOther, 550.0f);
    EXPECT_EQ(eval.TradeBestOther, 80);
    ::Run.TradeSide = "Main";
    // On the Main side the same pick brings 138, which fits a quarter of 550 (137.5) rounded up.
    // Round 9 cannot be used, so the call after it leaves the total alone.
    EditChoiceValue(eval, PickText(1, "Boston"));
    EXPECT_FLOAT_EQ(::Run.TradeTotalMain, 138.0f);
    EditChoiceValue(eval, "Choix au repêchage Ronde 9 (de Boston).");
    EXPECT_FLOAT_EQ(::Run.TradeTotalMain, 138.0f);
}

TEST(TradeValuationTest, PickChecks)
{
    TestLeague league;
    league.AddSkater("A. Star", "Boston", "C", {{"Overall", 80}});
    league.AddSkater("B. Bon", "Boston", "C", {{"Overall", 79}});
    const QString r1 = PickText(1, "Dallas"), r2 = PickText(2, "Boston"), r3 = PickText(3, "Dallas");

    TradeEvaluation eval;
    // Places 0 to 3 are one side of the trade and 4 to 7 the other. Two picks against a player
    // pass; the third sets the flag.
    VerifyAmountChoice(eval, {r1, r2, "", "", "X. Y", "", "", ""});
    EXPECT_FALSE(eval.PickCheckFlag);
    VerifyAmountChoice(eval, {r1, r2, r3, "", "X. Y", "", "", ""});
    EXPECT_TRUE(eval.PickCheckFlag);

    // A player with an Overall of 80 is enough for a first-round pick, and one of 79 falls just
    // short and sets the flag.
    TradeEvaluation first;
    VerifyIf1Choix(first, {"A. Star", "", "", "", r1, "", "", ""});
    EXPECT_FALSE(first.FirstRoundPickFlag);
    VerifyIf1Choix(first, {"B. Bon", "", "", "", r1, "", "", ""});
    EXPECT_TRUE(first.FirstRoundPickFlag);
    VerifyIf1Choix(first, {"A. Star", "", "", "", r2, "", "", ""});
    EXPECT_TRUE(first.FirstRoundPickFlag);  // no first-round pick asked: left as it was

    // A lower round is the better pick, so round 3 against round 2 passes and round 2 against
    // round 3 sets the flag. A player beside the pick lifts the check, while a pick against
    // nothing sets it. A flag once set could hide a later result, hence the new evaluations.
    TradeEvaluation over;
    VerifyIfOverChoice(over, {r3, "", "", "", r2, "", "", ""});
    EXPECT_FALSE(over.PickCheckFlag);
    VerifyIfOverChoice(over, {r2, "", "", "", r3, "", "", ""});
    EXPECT_TRUE(over.PickCheckFlag);
    TradeEvaluation withPlayer;
    VerifyIfOverChoice(withPlayer, {r2, "B. Bon", "", "", r3, "", "", ""});
    EXPECT_FALSE(withPlayer.PickCheckFlag);
    TradeEvaluation forNothing;
    VerifyIfOverChoice(forNothing, {r3, "", "", "", "", "", "", ""});
    EXPECT_TRUE(forNothing.PickCheckFlag);
}

}  // namespace
