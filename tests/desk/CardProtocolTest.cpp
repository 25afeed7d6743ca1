#include "TestLeague.h"

#include "desk/CardProtocol.h"
#include "cards/CardScreens.h"
#include "cards/frmCarteGardien.h"
#include "cards/frmCarteJoueur.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "support/ScriptedDialogs.h"
#include "team/frmSuspensions.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <optional>

#include <gtest/gtest.h>

namespace {

class Protocol : public ::testing::Test {
protected:
    void SetUp() override
    {
        league.AddTeam("Montreal", {{"Match", 41}});
        league.AddSkater("Bob.Gainey", "Montreal", "LW", {{"AnneeCont", 2}, {"CurPoints", 40}});
        league.AddSkater("Guy.Lafleur", "Montreal", "RW", {{"AnneeCont", 3}, {"CurPoints", 90}});
        league.AddSkater("Farm.Kid", "Montreal", "C", {{"AnneeCont", 3}});
        league.AddGoalie("Ken.Dryden", "Montreal", {{"AnneeCont", 2}});
        ::Run.UserTeam = "Montreal";
        ::Run.CurrentRound = 30;
        ::Run.SoundOn = false;
        RegisterCardScreens();
    }
    void TearDown() override
    {
        RegisterCardScreens();
    }
    // A stand-in for an opener screen that a card gives something back to.
    static QWidget* showStandIn(const QString& name)
    {
        auto* w = new QWidget;
        w->setObjectName(name);
        ShowAtTopLeft(w);
        return w;
    }

    TestLeague league;
    ScriptedDialogs dialogs;
};

TEST_F(Protocol, EachWordOpensItsCardAtItsPlaceAndGetsItsDueOnClosing)
{
    const QString leaders = "Select * From tblJoueurs Order By CurPoints Desc";
    struct Case {
        QString word;
        QString nom;
        std::optional<CardKind> kind;  // the one table to look in; both without
        QString card;
        QPoint place;
        // Run state after the card closed.
        QString playerName;
        QString callerTag;
        int slotRows;
        bool lineCardOpen;
    } cases[] = {
        // The leader list gets its query back on the main slot.
        {CallerTags::Leader, "Bob.Gainey", CardKind::Skater, "frmCarteJoueur", {0, 0}, "Bob.Gainey", "Leader", 3, false},
        // Any other word keeps the player's own row.
        {CallerTags::FindPlayer, "Ken.Dryden", CardKind::Goalie, "frmCarteGardien", {0, 0}, "Ken.Dryden", "FindPlayer", 1, true},
        {CallerTags::Blesse, "Ken.Dryden", std::nullopt, "frmCarteGardien", {13, 13}, "Ken.Dryden", "Blesse", 1, true},
        {CallerTags::Journal, "Guy.Lafleur", std::nullopt, "frmCarteJoueur", {13, 13}, "Guy.Lafleur", "Journal", 1, false},
        // The call-up dialog gets its player and its word back.
        {CallerTags::Monter, "Guy.Lafleur", std::nullopt, "frmCarteJoueur", {13, 13}, "Farm.Kid", "Joueurs", 1, false},
        {CallerTags::ReturnInjury2, "Guy.Lafleur", CardKind::Skater, "frmCarteJoueur", {13, 13}, "Farm.Kid", "ReturnInjury2", 1, false},
        {CallerTags::Trios, "Guy.Lafleur", CardKind::Skater, "frmCarteJoueur", {0, 0}, "Guy.Lafleur", "Trios", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        ::Run.PlayerName = "Farm.Kid";
        ::Run.CallerTag = CallerTags::Joueurs;
        ::Run.LeaderListQuery = leaders;
        // Only the line editor's card clears LineCardOpen: a goalie card leaves it as it is.
        ::Run.LineCardOpen = true;
        QWidget* lines = c.word == CallerTags::Trios ? showStandIn("frmTrios") : nullptr;
        if (lines)
            lines->setEnabled(false);

        QPointer<QWidget> card = c.kind ? ShowPlayerCard(c.nom, c.word, *c.kind) : ShowPlayerCard(c.nom, c.word);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->objectName(), c.card);
        EXPECT_EQ(card->pos(), c.place);
        EXPECT_EQ(::Run.CallerTag, c.word);
        EXPECT_EQ(::Run.PlayerName, c.nom);

        card->close();
        EXPECT_EQ(::Run.PlayerName, c.playerName);
        EXPECT_EQ(::Run.CallerTag, c.callerTag);
        EXPECT_EQ(::Run.MainRecordset.RecordCount(), c.slotRows);
        EXPECT_EQ(::Run.LineCardOpen, c.lineCardOpen);
        if (c.word == CallerTags::Leader) {
            EXPECT_EQ(::Run.QueryText, leaders);
            EXPECT_EQ(::Run.MainRecordset["Nom"].toString(), "Guy.Lafleur");
        }
        if (lines) {
            EXPECT_TRUE(lines->isEnabled());
        }
        UnloadChildScreens();
    }
}

TEST_F(Protocol, NamesFoundNowhereOrInTheWrongTableOpenNothing)
{
    ::Run.PlayerName = "Farm.Kid";
    ::Run.CallerTag = CallerTags::Joueurs;
    EXPECT_EQ(ShowPlayerCard("Personne", CallerTags::CoinChaud), nullptr);
    EXPECT_EQ(ShowPlayerCard("Bob.Gainey", CallerTags::Schedule, CardKind::Goalie), nullptr);
    EXPECT_EQ(ShowPlayerCard("", CallerTags::Leader), nullptr);
    EXPECT_EQ(::Run.PlayerName, "Farm.Kid");
    EXPECT_EQ(::Run.CallerTag, CallerTags::Joueurs);
    EXPECT_EQ(LoadedCard(), nullptr);
    // A goalie asked for by a list of both kinds.
    EXPECT_EQ(ShowPlayerCard("Ken.Dryden", CallerTags::CoinChaud)->objectName(), "frmCarteGardien");
}

TEST_F(Protocol, ASecondOpenerReplacesTheCardUnderItsOwnWord)
{
    ::Run.LeaderListQuery = "Select * From tblJoueurs Order By CurPoints Desc";
    QPointer<QWidget> first = ShowPlayerCard("Bob.Gainey", CallerTags::Blesse);
    ASSERT_TRUE(first);
    auto* second = qobject_cast<CardScreen*>(ShowPlayerCard("Ken.Dryden", CallerTags::Leader));
    ASSERT_TRUE(second);
    EXPECT_TRUE(first.isNull() || !first->isVisible());
    EXPECT_EQ(LoadedCard(), second);
    EXPECT_EQ(second->callerWord(), "Leader");
    EXPECT_EQ(second->pos(), QPoint(0, 0));
    second->close();
    EXPECT_EQ(::Run.MainRecordset.RecordCount(), 3);

    // Twice from the call-up dialog: the dialog still gets its own word back, not the first card's.
    ::Run.PlayerName = "Farm.Kid";
    ::Run.CallerTag = CallerTags::Joueurs;
    ShowPlayerCard("Bob.Gainey", CallerTags::Monter);
    QWidget* again = ShowPlayerCard("Guy.Lafleur", CallerTags::Monter);
    ASSERT_TRUE(again);
    EXPECT_EQ(::Run.CallerTag, CallerTags::Monter);
    again->close();
    EXPECT_EQ(::Run.PlayerName, "Farm.Kid");
    EXPECT_EQ(::Run.CallerTag, CallerTags::Joueurs);
}

TEST_F(Protocol, AnotherScreenBecomingActiveClosesTheCard)
{
    QMdiArea area;
    area.resize(900, 800);
    area.show();
    SetScreenHost(&area);
    QWidget* opener = showStandIn("frmTrios");
    opener->setEnabled(false);
    auto* openerFrame = qobject_cast<QMdiSubWindow*>(opener->parentWidget());
    ASSERT_TRUE(openerFrame);
    QPointer<QWidget> card = ShowPlayerCard("Bob.Gainey", CallerTags::Trios, CardKind::Skater);
    ASSERT_TRUE(card);
    auto* frame = qobject_cast<QMdiSubWindow*>(card->parentWidget());
    ASSERT_TRUE(frame);
    // No close box on a card; dialogs shown at 200 twips, menu screens at the corner.
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(frame->pos(), QPoint(0, 0));

    area.setActiveSubWindow(openerFrame);
    QCoreApplication::processEvents();
    EXPECT_TRUE(card.isNull() || !card->isVisible());
    EXPECT_TRUE(opener->isEnabled());

    QPointer<QWidget> offset = ShowPlayerCard("Bob.Gainey", CallerTags::Blesse);
    ASSERT_TRUE(offset);
    EXPECT_EQ(offset->parentWidget()->pos(), QPoint(13, 13));
    UnloadChildScreens();
    SetScreenHost(nullptr);
}

// The team's screens open the cards through the one opener: a real card, in its place, under
// their word, and one card at a time.
TEST_F(Protocol, TeamScreensOpenTheRealCards)
{
    league.Update("tblJoueurs", {{"Injury", true}, {"InjuryType", "Suspension"}, {"InjuryTime", 3}}, "Nom = 'Bob.Gainey'");
    frmSuspensions suspensions;
    QTest::mouseClick(suspensions.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    auto* card = qobject_cast<frmCarteJoueur*>(LoadedCard());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->callerWord(), "Suspension");
    EXPECT_EQ(card->Label1->text(), "Bob.Gainey");
    EXPECT_EQ(card->pos(), QPoint(13, 13));

    // Asked again: still one card, a fresh one.
    QPointer<QWidget> first = card;
    QTest::mouseClick(suspensions.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_TRUE(first.isNull() || !first->isVisible());
    ASSERT_TRUE(LoadedCard());
    EXPECT_NE(LoadedCard(), first.data());
}

}  // namespace
