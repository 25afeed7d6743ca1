/*
 * Runs both draft lotteries with scripted rolls on thirty clubs, ordered from the fewest points to
 * the most. One lottery swaps places and shows the change; the other draws clubs by weight into
 * ::Run.LotteryOrder. The rolls must be scripted before the screen is built or the draw is called,
 * because the results are read straight afterwards.
 */
#include "TradesFixture.h"

#include "ScriptedRandom.h"
#include "trades/Lotteries.h"
#include "trades/frmLoterie.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {


// Thirty clubs "T01" … "T30", T01 with the fewest points.
struct LotteryLeague : TradeLeague {
    LotteryLeague()
    {
        // The fixture's own clubs would otherwise take part beside the thirty added here.
        db().Exec("DELETE FROM tblTeam");
        for (int i = 1; i <= 30; ++i)
            AddTeam(QStringLiteral("T%1").arg(i, 2, 10, QLatin1Char('0')), {{"Points", 10 + i}, {"V", i}});
    }
};

TEST(Lotteries, DraftSwapsPairsAndLabelsTheirChange)
{
    LotteryLeague league;
    ::Run.UserTeam = "T02";
    ScriptedRandom random;
    // 51 swaps a pair and 50 leaves it, so these two rolls mark the limit.
    random.push({RollOf(51)});  // places 1 and 2 swap
    for (int i = 3; i <= 30; ++i)
        random.push({RollOf(50)});
    frmLoterie screen;
    EXPECT_EQ(screen.Label[0]->text(), QStringLiteral("1.T02 (+1)"));
    EXPECT_EQ(screen.Label[1]->text(), QStringLiteral("2.T01 (-1)"));
    EXPECT_EQ(screen.Label[2]->text(), QStringLiteral("3.T03 (+0)"));
    EXPECT_EQ(screen.Label[29]->text(), QStringLiteral("30.T30 (+0)"));
    // One label alone may be green: that of T02, which the swap has carried to first place.
    int green = 0;
    for (QLabel* l : screen.Label)
        green += l->styleSheet().contains("rgb(0,255,0)") ? 1 : 0;
    EXPECT_EQ(green, 1);
    EXPECT_TRUE(screen.Label[0]->styleSheet().contains("rgb(0,255,0)"));
}

TEST(Lotteries, InitialDraftDrawsByWeightAndTakesEveryClubOnce)
{
    LotteryLeague league;
    ScriptedRandom random;
    // 95 takes T30 (weight 90); 5 takes T01 (weight 3); 1 to 3 take nobody.
    random.push({RollOf(95), RollOf(5), RollOf(1), RollOf(3)});
    // The four rolls above place two clubs and waste two, so 28 more fill the thirty places.
    for (int i = 0; i < 28; ++i)
        random.push({RollOf(100)});
    const QStringList labels = DrawInitialDraftLottery();
    ASSERT_EQ(labels.size(), 30);
    EXPECT_EQ(labels[0], QStringLiteral("1.T30"));
    EXPECT_EQ(labels[1], QStringLiteral("2.T01"));
    // Every later 100 takes the highest place still undrawn.
    EXPECT_EQ(labels[2], QStringLiteral("3.T29"));
    // T29 down to T02 fill places 3 to 30, so place n holds club 32 - n.
    EXPECT_EQ(labels[29], QStringLiteral("30.T02"));
    QStringList clubs;
    for (const QString& o : ::Run.LotteryOrder)
        clubs << o;
    clubs.removeDuplicates();
    EXPECT_EQ(clubs.size(), 30);
    for (bool drawn : ::Run.LotteryDrawn)
        EXPECT_TRUE(drawn);
}

TEST(Lotteries, LeavingLowersTheWait)
{
    LotteryLeague league;
    SetRandomSource(nullptr);
    frmLoterieDraft screen;
    ::Run.WaitFlag = true;
    // Nothing waits on the screen here; the flag was raised by hand so that the click has
    // something to lower.
    screen.Command1_Click();
    EXPECT_FALSE(::Run.WaitFlag);
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Loterie Repêchage initial"));
}

}  // namespace
