/*
 * Checks how trade offers to the user's club are built and then shown. Skaters are added with
 * chosen ratings, and ScriptedRandom supplies the draws in the order the finders take them.
 * FindNeedBasedOffer is tried on a stored need and on its fallback, and FindOneForOneOffer on its
 * rating bar. The last two tests carry a ready-made offer through frmTradeOffer, and tell refusal,
 * counter-offer and acceptance apart by the screens opened, ::Run and tblTradeHistory.
 */
#include "TradesFixture.h"

#include "ScriptedRandom.h"
#include "desk/ScreenRegistry.h"
#include "trades/OfferPlaceLabel.h"
#include "trades/TradeOffers.h"
#include "trades/frmTrade.h"
#include "trades/frmTradeOffer.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {


class TradeOffers : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Dallas alone sits in the other conference, so it is the partner the tests expect unless
        // they add another club there, as the bar test does with Calgary.
        league.Update("tblTeam", {{"Conference", "East"}}, "Equipe IN ('Boston', 'Montreal')");
        league.Update("tblTeam", {{"Conference", "West"}}, "Equipe = 'Dallas'");
        RegisterAllScreens();
    }
    // TearDown runs before the fixture's members are destroyed, so open screens are unloaded while
    // the league still exists.
    void TearDown() override { UnloadChildScreens(); }
    TradeLeague league;
};

TEST_F(TradeOffers, NeedOfferAsksTheMarketPlayerAndGivesTheWantedPositionWithinTwo)
{
    league.Insert("tblGMNeeds", {{"Equipe", "Boston"}, {"Needs", 7}});  // wants a RW, gives a C
    // U.Centre is the one to give: a centre marked TradeAvail. U.Autre is marked too and rated
    // higher at 70, but he is a defenceman.
    league.AddSkater("U.Centre", "Boston", "C", {{"OverallTrade", 62}, {"TradeAvail", true}});
    league.AddSkater("U.Autre", "Boston", "D", {{"OverallTrade", 70}, {"TradeAvail", true}});
    // Two above 62 is 64, so T.Bon is just within reach and is expected ahead of T.Bas at 61.
    // T.Centre matches the rating but not the wanted RW.
    league.AddSkater("T.Bas", "Dallas", "RW", {{"OverallTrade", 61}});
    league.AddSkater("T.Bon", "Dallas", "RW", {{"OverallTrade", 64}});
    league.AddSkater("T.Centre", "Dallas", "C", {{"OverallTrade", 62}});
    ScriptedRandom random{0.0f};
    const auto offer = FindNeedBasedOffer();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->team, QStringLiteral("Dallas"));
    EXPECT_EQ(offer->given, (OfferSide{"U.Centre", "", "", ""}));
    EXPECT_EQ(offer->received, (OfferSide{"T.Bon", "", "", ""}));
    // Besides returning the club in the offer, the finder writes it to ::Run.TargetTeam.
    EXPECT_EQ(::Run.TargetTeam, QStringLiteral("Dallas"));
}

TEST_F(TradeOffers, NeedOfferFallsBackWhenTheClubsPlayerIsThreeAbove)
{
    league.Insert("tblGMNeeds", {{"Equipe", "Boston"}, {"Needs", 7}});
    league.AddSkater("U.Centre", "Boston", "C", {{"OverallTrade", 62}, {"TradeAvail", true}});
    // 65 is three above U.Centre's 62, one past the limit, so the need search ends without a
    // return and the general maker takes over. T.Partner at 60 is then expected, although he is a
    // LW and the need asked for a RW.
    league.AddSkater("T.Haut", "Dallas", "RW", {{"OverallTrade", 65}});
    league.AddSkater("T.Partner", "Dallas", "LW", {{"OverallTrade", 60}});
    // Need: club draw; then the general maker: club draw, r1 = 80 (market offer).
    ScriptedRandom random{0.0f, 0.0f, RollOf(80)};
    const auto offer = FindNeedBasedOffer();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->given[0], QStringLiteral("U.Centre"));
    EXPECT_EQ(offer->received[0], QStringLiteral("T.Partner"));
}

TEST_F(TradeOffers, NoNeedGoesStraightToTheGeneralMakerAndNoClubMeansNoOffer)
{
    // Code 0 means no need, so the script holds no draw for a need search: its first value already
    // belongs to the general maker.
    league.Insert("tblGMNeeds", {{"Equipe", "Boston"}, {"Needs", 0}});
    league.AddSkater("U.Un", "Boston", "C", {{"OverallTrade", 60}});
    league.AddSkater("T.Un", "Dallas", "C", {{"OverallTrade", 58}});
    {
        // Club draw, r1 = 10, r2 = 5: the top skater for the club's best not above him.
        ScriptedRandom random{0.0f, RollOf(10), RollOf(5)};
        const auto offer = FindNeedBasedOffer();
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->given[0], QStringLiteral("U.Un"));
        EXPECT_EQ(offer->received[0], QStringLiteral("T.Un"));
    }
    // With Dallas refusing trades, the other club left is Montreal, in Boston's own conference,
    // and neither finder may make an offer.
    league.Update("tblTeam", {{"DontWantTrade", 1}}, "Equipe = 'Dallas'");
    ScriptedRandom none;
    EXPECT_FALSE(FindNeedBasedOffer());
    EXPECT_FALSE(FindOneForOneOffer());
}

TEST_F(TradeOffers, OneForOneBarAndClubChoice)
{
    // Calgary is added after the fixture's clubs, so it is stored after Dallas. Both hold a centre
    // rated 59, which makes the partner depend on the club draw and not on the ratings.
    league.AddTeam("Calgary", {{"Conference", "West"}});
    league.AddSkater("U.Star", "Boston", "C", {{"OverallTrade", 70}});
    league.AddSkater("U.Moyen", "Boston", "C", {{"OverallTrade", 60}});
    league.AddSkater("T.Dallas", "Dallas", "C", {{"OverallTrade", 59}});
    league.AddSkater("T.Calgary", "Calgary", "C", {{"OverallTrade", 59}});
    // Two clubs: k = 1 + Round(Rnd × 2) is at most 1, the first row is never taken. Bar 47 + 1 + 12 = 60.
    ScriptedRandom random{0.0f, 12.0f / 19.0f};
    // U.Star at 70 is over the bar of 60 and U.Moyen sits exactly on it, so the bar itself is
    // allowed. The second draw supplies the 12 in that sum: 19 × 12 / 19 = 12.
    const auto offer = FindOneForOneOffer();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->given[0], QStringLiteral("U.Moyen"));
    EXPECT_EQ(offer->team, QStringLiteral("Calgary"));  // the second of the rows as stored
}

TEST_F(TradeOffers, RefusalOpensNothingAndACounterOfferFillsTheTradeScreen)
{
    league.AddSkater("U.Un", "Boston", "C");
    league.AddSkater("T.Un", "Dallas", "C");
    // The first four places hold what Dallas gives and the next four what Boston gives, the
    // reverse of frmTrade, where side 0 is the user's.
    IncomingOffer offer{"Dallas", "", {"T.Un", "", "", ""}, {"U.Un", "", "", ""}};

    // The click has to be queued first, because PresentTradeOffer handles events while its screen
    // is up and the results are read once it returns. A failed ASSERT in here leaves the lambda,
    // not the test.
    QTimer::singleShot(0, [] {
        auto* screen = qobject_cast<frmTradeOffer*>(FindLoadedScreen("frmTradeOffer"));
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->Selected(), 2);
        screen->Command4_Click();
    });
    {
        ScriptedRandom pitch{0.0f};
        PresentTradeOffer(offer);
    }
    EXPECT_FALSE(::Run.OfferAccepted);
    EXPECT_FALSE(FindLoadedScreen("frmTrade"));
    EXPECT_EQ(league.Count("tblTradeHistory"), 0);

    QStringList placesSeen;
    QTimer::singleShot(0, [&] {
        auto* screen = qobject_cast<frmTradeOffer*>(FindLoadedScreen("frmTradeOffer"));
        ASSERT_TRUE(screen);
        EXPECT_TRUE(screen->Label1->text().startsWith("Suite à de nombreuses"));
        screen->Command3_Click();
        // The trade screen is looked up in a later pass of the event loop, once Command3_Click has
        // returned. Its places are copied before Command2_Click quits it.
        QTimer::singleShot(0, [&] {
            auto* trade = qobject_cast<frmTrade*>(FindLoadedScreen("frmTrade"));
            ASSERT_TRUE(trade);
            for (int side = 0; side < 2; ++side)
                for (const QString& p : trade->Places(side))
                    placesSeen << p;
            trade->Command2_Click();  // quit in offer mode
        });
    });
    {
        ScriptedRandom pitch{0.0f};
        PresentTradeOffer(offer);
    }
    EXPECT_EQ(placesSeen, (QStringList{"U.Un", "", "", "", "T.Un", "", "", ""}));
    EXPECT_FALSE(::Run.OfferAccepted);
    EXPECT_EQ(::Run.TradeMode, QStringLiteral("Offer"));
}

TEST_F(TradeOffers, AcceptNeedsAYes)
{
    league.AddSkater("U.Un", "Boston", "C");
    league.AddSkater("T.Un", "Dallas", "C");
    for (const char* nom : {"Tremblay", "Gagnon", "Roy", "Cote"})
        league.Insert("tblChoixNomOri", {{"Nom", nom}, {"Europeen", false}});
    // The recorded trade takes its date from the next game not yet played; the false marks this
    // one as unplayed.
    league.AddGame(1, 30, "Boston", "Dallas", false, {{"MatchDate", "2006-11-01"}});
    frmTradeOffer screen;
    screen.SetOffer({"Dallas", "", {"T.Un", "", "", ""}, {"U.Un", "", "", ""}});
    screen.NameClick(3);  // empty: the selection stays
    EXPECT_EQ(screen.Selected(), 2);
    league.dialogs.expectBox(MsgAnswer::No, QStringLiteral("Confirmation Échange"),
                             QStringLiteral("Êtes-vous sûr de vouloir accepter cette offre d'échange ?"));
    screen.Command2_Click();
    EXPECT_EQ(league.Count("tblTradeHistory"), 0);
    league.dialogs.expectBox(MsgAnswer::Yes, QStringLiteral("Confirmation Échange"));
    ::Run.WaitFlag = true;
    // With the Yes both players change clubs and history gets one row for each, hence 2. WaitFlag
    // was raised beforehand so that its clearing can be put down to this click.
    screen.Command2_Click();
    EXPECT_EQ(league.Count("tblTradeHistory"), 2);
    EXPECT_EQ(league.Get("tblJoueurs", "Equipe", "Nom = 'T.Un'").toString(), QStringLiteral("Boston"));
    EXPECT_FALSE(::Run.WaitFlag);
    // OfferAccepted is false even after a Yes here, so the completed trade has to be read from the
    // player's club and the history rows.
    EXPECT_FALSE(::Run.OfferAccepted);
}

}  // namespace
