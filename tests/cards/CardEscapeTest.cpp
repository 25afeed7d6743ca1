// A card closes with Escape, inside the desk's window as alone.
#include "TestLeague.h"

#include "desk/CardProtocol.h"
#include "cards/CardScreens.h"
#include "data/RunState.h"
#include "desk/ShellServices.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QMdiArea>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// One skater and one goalie, so that both kinds of card can be opened.
class CardEscape : public ::testing::Test {
protected:
    void SetUp() override
    {
        league.AddTeam("Montreal", {{"Match", 41}});
        league.Insert("tblResponsabilites", {{"Equipe", "Montreal"}, {"ApplyAlgo", false}});
        league.AddSkater("Bob.Gainey", "Montreal", "LW", {{"Overall", 60}});
        league.AddGoalie("Ken.Dryden", "Montreal", {{"Overall", 80}});
        league.SetSettings({{"TempRound", 30}, {"CurrentYear", 2013}});
        ::Run.UserTeam = "Montreal";
        ::Run.CurrentRound = 30;
        ::Run.SoundOn = false;
        RegisterCardScreens();
    }

    TestLeague league;
    ScriptedDialogs dialogs;
};

TEST_F(CardEscape, EscapeClosesEitherCardInTheDeskOrAlone)
{
    QMdiArea area;
    area.resize(1000, 700);
    struct Case {
        const char* nom;
        CardKind kind;
        bool inDesk;
    } cases[] = {{"Bob.Gainey", CardKind::Skater, true}, {"Ken.Dryden", CardKind::Goalie, true},
                 {"Bob.Gainey", CardKind::Skater, false}};
    for (const Case& c : cases) {
        // The last case sets the host to null, so it no longer points to the local area when the
        // test returns.
        SetScreenHost(c.inDesk ? &area : nullptr);
        if (c.inDesk) {
            area.show();
            area.activateWindow();
        }
        // A QPointer turns null if Escape destroys the card, which the check below relies on.
        QPointer<QWidget> card = ShowPlayerCard(c.nom, CallerTags::FindPlayer, c.kind);
        ASSERT_TRUE(card) << c.nom;
        card->window()->activateWindow();
        // Qt gives key focus to a widget of the active window only.
        ASSERT_TRUE(QTest::qWaitForWindowActive(card->window())) << c.nom;
        card->setFocus();
        // Escape is sent where a real key press would land: on the child that holds the focus, or
        // else on the card.
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : card.data();
        QTest::keyClick(focus, Qt::Key_Escape);
        // Deferred deletions wait for an event loop the test does not return to, so they are
        // delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(!card || !card->isVisible()) << c.nom << (c.inDesk ? " in the desk" : " alone");
        UnloadChildScreens();
    }
}

}  // namespace
