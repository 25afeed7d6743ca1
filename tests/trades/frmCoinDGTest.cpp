/*
 * Drives the screen where the user sees waivers, the trade market and the clubs' needs, and acts
 * on them. The lists are compared as whole texts against a small league, and the buttons and
 * double-clicks are called directly. Message boxes are answered by ScriptedDialogs, so an
 * expectation is placed before the click that raises its box. Claims leave a record in
 * tblMultiGMActions and a flag that blocks a second one, while double-clicks lead to frmTrade with
 * the club already chosen.
 */
#include "TradesFixture.h"

#include "desk/ScreenRegistry.h"
#include "trades/GMCorner.h"
#include "trades/frmCoinDG.h"
#include "trades/frmTrade.h"

#include <QComboBox>
#include <QListWidget>

#include <gtest/gtest.h>
#include <memory>

namespace {

// Texts are gathered in row order, so comparing them also checks the sorting.
QStringList Lines(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

class GMCornerScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        league.AddSkater("A.Waive", "Dallas", "C", {{"Ballot", true}});
        league.AddSkater("B.Mine", "Boston", "D", {{"Ballot", true}, {"TradeAvail", true}});
        // F.Libre carries both flags but belongs to FA, so he must appear in neither the waiver
        // nor the market list.
        league.AddSkater("F.Libre", "FA", "RW", {{"Ballot", true}, {"TradeAvail", true}});
        league.AddGoalie("G.Market", "Dallas", {{"TradeAvail", true}});
        league.AddGoalie("H.Waive", "Montreal", {{"Ballot", true}});
        league.Insert("tblGMNeeds", {{"Equipe", "Montreal"}, {"Needs", 7}});
        league.Insert("tblGMNeeds", {{"Equipe", "Boston"}, {"Needs", 3}});
        // 30 lies past the last code, 25, so Dallas must show the last caption.
        league.Insert("tblGMNeeds", {{"Equipe", "Dallas"}, {"Needs", 30}});
        RegisterAllScreens();
    }
    void TearDown() override { UnloadChildScreens(); }

    TradeLeague league;
};

TEST_F(GMCornerScreen, ListsWaiversMarketAndNeeds)
{
    frmCoinDG screen;
    // Rows follow the club name, not the player or the order of insertion: B.Mine of Boston stands
    // before A.Waive of Dallas, who was added first. Skaters and goalies share the list.
    EXPECT_EQ(Lines(screen.List1), (QStringList{"B.Mine (D), soumis au ballottage par Boston",
                                                "A.Waive (C), soumis au ballottage par Dallas",
                                                "H.Waive (G), soumis au ballottage par Montreal"}));
    EXPECT_EQ(Lines(screen.List2), (QStringList{"B.Mine (D) évolue pour Boston", "G.Market (G) évolue pour Dallas"}));
    EXPECT_EQ(Lines(screen.List3), (QStringList{"Boston (Besoin d'un centre vs ailier gauche)",
                                                "Dallas (Besoin d'un gardien vs défenseur)",
                                                "Montreal (Besoin d'un ailier droit vs centre)"}));
    EXPECT_EQ(screen.Combo1->count(), 26);
    // The box opens on the code stored for the user's club, 3 for Boston. Codes start at 0, so the
    // index and the code are the same number.
    EXPECT_EQ(screen.Combo1->currentIndex(), 3);
    EXPECT_EQ(screen.List1->currentRow(), 0);

    // Saving the need refreshes the list at once.
    screen.Combo1->setCurrentIndex(21);
    screen.Command4_Click();
    EXPECT_EQ(league.Get("tblGMNeeds", "Needs", "Equipe = 'Boston'").toInt(), 21);
    EXPECT_EQ(screen.List3->item(0)->text(), QStringLiteral("Boston (Besoin d'un gardien)"));
}

TEST_F(GMCornerScreen, OneClaimATurnNeverOnesOwnAndNoWritesNothing)
{
    // Held by pointer so that this screen can be destroyed before a second one is opened at the
    // end.
    auto screen = std::make_unique<frmCoinDG>();
    screen->List1->setCurrentRow(0);  // B.Mine, the user's own
    // One's own player is refused at once, with no question asked first.
    league.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Réclamer"),
                             QStringLiteral("Vous ne pouvez pas réclamer un joueur que vous avez vous-même soumis au "
                                            "ballottage"));
    screen->Command2_Click();

    screen->List1->setCurrentRow(1);
    league.dialogs.expectBox(MsgAnswer::No, QStringLiteral("Confirmation"),
                             QStringLiteral("Vous ne pouvez tenter de réclamer qu'un joueur par tour. Êtes-vous sûr de "
                                            "vouloir réclamer ce joueur ?"));
    screen->Command2_Click();
    // After a No there must be neither an action record nor a used turn, or the user would lose
    // the claim without making it.
    EXPECT_TRUE(league.Actions().isEmpty());
    EXPECT_FALSE(league.Get("tblMultiLeagueInfos", "AlreadyBallot", "").toBool());

    // One click raises both boxes, so both are queued before it, in the order they appear.
    league.dialogs.expectBox(MsgAnswer::Yes, QStringLiteral("Confirmation"));
    league.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("À suivre..."),
                             QStringLiteral("Voyons voir si vous êtes parvenus à réclamer ce joueur lors du prochain "
                                            "tour..."));
    screen->Command2_Click();
    EXPECT_EQ(league.Actions(), QStringList{"###|A.Waive"});
    EXPECT_TRUE(league.Get("tblMultiLeagueInfos", "AlreadyBallot", "").toBool());
    EXPECT_EQ(screen->List1->count(), 3);  // stays listed until the corner opens again

    screen->List1->setCurrentRow(2);
    // The claim is refused for H.Waive too, another player: the limit is held by AlreadyBallot,
    // not by the row chosen.
    league.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Limite une réclamation par tour !"),
                             QStringLiteral("Vous avez déjà tenté de réclamer un joueur au ballottage pour ce jour !"));
    screen->Command2_Click();
    screen.reset();

    frmCoinDG again;
    // A new screen reads the lists afresh and leaves out A.Waive, who has been claimed. Opening it
    // adds no action record, so the count stays at one.
    EXPECT_EQ(Lines(again.List1), (QStringList{"B.Mine (D), soumis au ballottage par Boston",
                                               "H.Waive (G), soumis au ballottage par Montreal"}));
    EXPECT_EQ(league.Actions(), QStringList{"###|A.Waive"});
}

TEST_F(GMCornerScreen, PriorityOrderFewestPointsThenMoreGamesFirst)
{
    // Dallas and Boston are level on 20 points, and Dallas goes first with 12 games against 10.
    // Montreal has 12 games as well but 30 points, so it comes last: games matter only on a tie.
    league.Update("tblTeam", {{"Points", 20}, {"Match", 10}}, "Equipe = 'Boston'");
    league.Update("tblTeam", {{"Points", 20}, {"Match", 12}}, "Equipe = 'Dallas'");
    league.Update("tblTeam", {{"Points", 30}, {"Match", 12}}, "Equipe = 'Montreal'");
    frmCoinDG screen;
    league.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Classement pour réclamer les joueurs au ballottage"),
                             QStringLiteral("Ordre de Priorité : \r\n\r\n1. Dallas\r\n2. Boston\r\n3. Montreal"));
    screen.Command5_Click();
}

TEST_F(GMCornerScreen, DoubleClicksGoToTheTradeScreenUntilWeekSeventy)
{
    ::Run.CurrentRound = 71;
    auto screen = std::make_unique<frmCoinDG>();
    // Row 1 is G.Market of Dallas, a player the user could otherwise ask for, so the refusal is
    // due to week 71 alone.
    screen->List2->setCurrentRow(1);
    league.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Aller Chercher"),
                             QStringLiteral("Malheureusement, la date limite pour les échanges est passée. Vous devez "
                                            "attendre à l'an prochain !"));
    screen->List2_DblClick();
    screen->List3->setCurrentRow(1);
    league.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Aller Chercher"));
    screen->List3_DblClick();
    // GoTrade still reads false after both refusals, so nothing has been sent on to the trade
    // screen.
    EXPECT_FALSE(screen->GoTrade());

    ::Run.CurrentRound = 70;
    // Week 70 is still open, so the deadline box no longer comes first and the checks on the
    // user's own player and own club are reached.
    screen->List2->setCurrentRow(0);
    league.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Aller Chercher"),
                             QStringLiteral("Ce joueur vous appartient déjà"));
    screen->List2_DblClick();
    screen->List3->setCurrentRow(0);
    league.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Aller Chercher"),
                             QStringLiteral("Il s'agit de votre équipe !"));
    screen->List3_DblClick();

    // From the market: that club, the player asked for.
    ShowAtTopLeft(screen.release());
    // release() gave up the pointer, so from here the screen is found by name among the loaded
    // ones.
    auto* corner = qobject_cast<frmCoinDG*>(FindLoadedScreen("frmCoinDG"));
    ASSERT_TRUE(corner);
    corner->List2->setCurrentRow(1);
    corner->List2_DblClick();
    auto* trade = qobject_cast<frmTrade*>(FindLoadedScreen("frmTrade"));
    ASSERT_TRUE(trade);
    EXPECT_EQ(::Run.TradeMode, QStringLiteral("FindPlayer"));
    EXPECT_EQ(trade->Combo1->currentText(), QStringLiteral("Dallas"));
    // Side 1 is the other club's, and the player double-clicked is put in its first place.
    EXPECT_EQ(trade->Places(1)[0], QStringLiteral("G.Market"));
    EXPECT_TRUE(::Run.ScreenOpen);
    // Both screens are unloaded before the second way in is tried, so the old pointers must not be
    // used again and are looked up afresh below.
    UnloadChildScreens();

    // From a need: that club, every place empty.
    ShowAtTopLeft(new frmCoinDG);
    corner = qobject_cast<frmCoinDG*>(FindLoadedScreen("frmCoinDG"));
    ASSERT_TRUE(corner);
    // Row 2 is Montreal, the last club by name.
    corner->List3->setCurrentRow(2);
    corner->List3_DblClick();
    trade = qobject_cast<frmTrade*>(FindLoadedScreen("frmTrade"));
    ASSERT_TRUE(trade);
    EXPECT_EQ(trade->Combo1->currentText(), QStringLiteral("Montreal"));
    // A need names a position and not a player, so there is nobody to fill in and both sides start
    // empty.
    EXPECT_EQ(trade->Places(1), OfferSide{});
    EXPECT_EQ(trade->Places(0), OfferSide{});
}

}  // namespace
