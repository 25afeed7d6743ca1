/*
 * Tests the injured and suspended lists and the two requests a manager can make about them, first
 * as plain functions and then through the screens that show them. Each test creates its own
 * league, whose constructor fills the player tables and sets the user's club in the shared run
 * state. A request returns a message and, when accepted, writes an action record and sets the
 * player's InjuryRush flag. The screen tests click widgets found by object name, so league, run
 * state and expected dialogs have to be in place before the click.
 */
#include "StaffTestSupport.h"

#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedDialogs.h"
#include "team/Injuries.h"
#include "team/frmBlesse.h"
#include "team/frmSuspensions.h"
#include "platform/TabListBox.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Montreal (the user's club) and Boston, with injured, suspended and healthy players.
struct InjuryLeague : TestLeague {
    // The text given to SetOut decides the list: "Suspension" puts a player among the suspended,
    // while the other reasons used here, even a contract in Europe, count as injuries. Henri Sain
    // stays healthy so that a later test can injure him, and Anaheim has no players at all.
    InjuryLeague()
    {
        AddTeam("Montreal");
        AddTeam("Boston");
        AddTeam("Anaheim");
        AddSkater("Jean Béliveau", "Montreal", "C");
        AddSkater("Guy O'Neil", "Montreal", "RW");
        AddSkater("Pavel Dvorak", "Montreal", "D");
        AddSkater("Henri Sain", "Montreal", "LW");
        AddSkater("Ray Bourque", "Boston", "D");
        AddGoalie("Ken Dryden", "Montreal");
        SetOut(*this, "tblJoueurs", "Jean Béliveau", 4, "Genou");
        SetOut(*this, "tblJoueurs", "Guy O'Neil", 3, "Suspension");
        SetOut(*this, "tblJoueurs", "Pavel Dvorak", 20, "Contrat en Europe");
        SetOut(*this, "tblJoueurs", "Ray Bourque", 2, "Épaule");
        SetOut(*this, "tblGardiens", "Ken Dryden", 5, "Dos");
        ::Run.UserTeam = "Montreal";
    }
};

TEST(InjuryLists, EachListHoldsOnlyItsOwnSkatersInItsOwnWords)
{
    InjuryLeague league;
    // Ken Dryden is out for 5 games too, but he is a goalie and the list holds skaters only, so
    // Montreal gives two lines.
    EXPECT_EQ(InjuredListLines("Montreal"),
              QStringList({"Jean Béliveau, 4 matchs (Genou)", "Pavel Dvorak, 20 matchs (Contrat en Europe)"}));
    EXPECT_EQ(SuspendedListLines("Montreal"), QStringList({"Guy O'Neil, suspendu pour 3 matchs."}));
    EXPECT_EQ(InjuredListLines("Boston"), QStringList({"Ray Bourque, 2 matchs (Épaule)"}));
    EXPECT_TRUE(SuspendedListLines("Boston").isEmpty());
    EXPECT_TRUE(InjuredListLines("Anaheim").isEmpty());
    // The reverse step, from a displayed line back to the name; the apostrophe in the name must
    // come through whole.
    EXPECT_EQ(InjuryLinePlayer("Guy O'Neil, suspendu pour 3 matchs."), "Guy O'Neil");
}

TEST(InjuryRequests, RushAndAppealWriteOneRecordPerPlayerAndKeepTheFlag)
{
    InjuryLeague league;
    // The steps run in order on one league and depend on the flag left by earlier ones: the rush
    // accepted in the second step is what gets the third and the last refused.
    struct Step {
        bool appeal;
        const char* player;
        const char* text;
        const char* title;
        bool writes;
    } steps[] = {
        {false, "Pavel Dvorak", "Il est impossible d'accélérer le traitement d'un contrat en Europe.", "Erreur Accélérer",
         false},
        {false, "Jean Béliveau", "Nous en saurons plus sur le résultat de notre opération expérimentale au prochain tour...",
         "À suivre au prochain tour !", true},
        {false, "Jean Béliveau",
         "Nous ne pouvons risquer d'autres médecines alternatives sans risquer de compromettre la santé de ce joueur. "
         "Nous sommes désolés...",
         "Impossible", false},
        {true, "Guy O'Neil", "Vous aurez votre audience après le match de ce soir !", "À suivre au prochain tour !", true},
        {true, "Guy O'Neil",
         "Vous êtes déjà allé en appel concernant ce dossier ! Cessez de m'importuner avec cette situation !",
         "Impossible", false},
        // The same flag serves both requests: a rushed player cannot appeal later.
        {true, "Jean Béliveau",
         "Vous êtes déjà allé en appel concernant ce dossier ! Cessez de m'importuner avec cette situation !",
         "Impossible", false},
    };
    size_t expectedRows = 0;
    for (const Step& s : steps) {
        const DeskMessage m = s.appeal ? RequestSuspensionAppeal(s.player) : RequestInjuryRush(s.player);
        EXPECT_EQ(m.text, QString::fromUtf8(s.text)) << s.player;
        EXPECT_EQ(m.title, QString::fromUtf8(s.title)) << s.player;
        // Running total of accepted requests: 0, 1, 1, 2, 2, 2 over the six steps. Checking it
        // each time shows a stray record at the step that wrote it.
        expectedRows += s.writes ? 1 : 0;
        EXPECT_EQ(ActionRows(league).size(), expectedRows) << s.player;
    }
    const auto rows = ActionRows(league);
    ASSERT_EQ(rows.size(), 2u);
    // The code tells the requests apart, "---" for a rush and "HHH" for an appeal; the values hold
    // the club first, then the player.
    EXPECT_EQ(rows[0].code, "---");
    EXPECT_EQ(rows[0].values, ActionValues({"Montreal", "Jean Béliveau"}));
    EXPECT_EQ(rows[1].code, "HHH");
    EXPECT_EQ(rows[1].values, ActionValues({"Montreal", "Guy O'Neil"}));
    EXPECT_EQ(league.Get("tblJoueurs", "InjuryRush", "Nom = ?", {"Jean Béliveau"}).toInt(), 1);
    EXPECT_EQ(league.Get("tblJoueurs", "InjuryRush", "Nom = ?", {"Guy O'Neil"}).toInt(), 1);
    // Refused: nothing written, the European contract is refused before the flag is looked at.
    EXPECT_EQ(league.Get("tblJoueurs", "InjuryRush", "Nom = ?", {"Pavel Dvorak"}).toInt(), 0);
    // With the flag set, a flag check coming first would answer "Impossible"; getting the contract
    // title instead proves the order.
    league.Update("tblJoueurs", {{"InjuryRush", true}}, "Nom = ?", {"Pavel Dvorak"});
    EXPECT_EQ(RequestInjuryRush("Pavel Dvorak").title, "Erreur Accélérer");
}

TEST(InjuryRequests, AGoalieFoundByNameIsMarkedOnHisOwnRow)
{
    InjuryLeague league;
    // Only a name is passed, so the request itself has to find the goalie and set the flag in
    // tblGardiens.
    EXPECT_EQ(RequestInjuryRush("Ken Dryden").title, "À suivre au prochain tour !");
    EXPECT_EQ(league.Get("tblGardiens", "InjuryRush", "Nom = ?", {"Ken Dryden"}).toInt(), 1);
    // An unknown name gives an empty message and writes nothing: the one record counted next is
    // the goalie's.
    EXPECT_TRUE(RequestInjuryRush("Personne").empty());
    EXPECT_EQ(ActionRows(league).size(), 1u);
}

TEST(InjuryScreens, RequestButtonWorksOnlyForTheUsersClub)
{
    InjuryLeague league;
    league.WriteFile("Musique/Blessés.mp3", "ID3");
    // Declared before the screen so that it is destroyed after it and can still record the Stop
    // caused by closing.
    RecordingAudio audio;
    frmBlesse screen;
    auto* combo = screen.findChild<QComboBox*>("Combo1");
    auto* list = screen.findChild<TabListBox*>("List1");
    auto* rush = screen.findChild<QPushButton*>("Command1");
    EXPECT_EQ(screen.windowTitle(), "Gérer la liste des blessés");
    EXPECT_EQ(::Run.MusicPath, league.folder() + "\\Musique\\Blessés.mp3");
    ASSERT_EQ(combo->count(), 3);
    // Anaheim was added last but comes first, so the box does not follow insertion order; the
    // selection still starts on the user's club.
    EXPECT_EQ(combo->itemText(0), "Anaheim");
    EXPECT_EQ(combo->currentText(), "Montreal");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(rush->isEnabled());

    combo->setCurrentIndex(combo->findText("Boston"));
    EXPECT_EQ(list->count(), 1);
    // Boston has a line to select, so the button is off because of the club and not because the
    // list is empty.
    EXPECT_FALSE(rush->isEnabled());
    combo->setCurrentIndex(combo->findText("Anaheim"));
    EXPECT_EQ(list->count(), 0);
    combo->setCurrentIndex(combo->findText("Montreal"));
    EXPECT_TRUE(rush->isEnabled());

    // A click on the selected line's rush shows the message and writes the record.
    ScriptedDialogs dialogs;
    // The answer is queued before the click, since the message box opens while the click is being
    // handled.
    dialogs.expectBox(MsgAnswer::OK, QStringLiteral("À suivre au prochain tour !"));
    QTest::mouseClick(rush, Qt::LeftButton);
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(ActionRows(league).size(), 1u);
    // The list shows the same lines afterwards.
    EXPECT_EQ(list->item(0)->text(), "Jean Béliveau, 4 matchs (Genou)");

    screen.close();
    EXPECT_EQ(audio.events().back().verb, RecordingAudio::Verb::Stop);
}

TEST(InjuryScreens, EmptyListMakesBothButtonsDoNothing)
{
    InjuryLeague league;
    ::Run.UserTeam = "Anaheim";
    // Built after the club is changed: the league's constructor sets Montreal, and the screen
    // opens on the club it finds in the run state.
    frmSuspensions screen;
    EXPECT_EQ(screen.windowTitle(), "Suspensions");
    EXPECT_EQ(screen.findChild<TabListBox*>("List1")->count(), 0);
    ScriptedDialogs dialogs;  // any box fails the test
    // With no line selected neither button has a player to act on, so no box, action record or
    // card screen may result.
    QTest::mouseClick(screen.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QTest::mouseClick(screen.findChild<QPushButton*>("Command2"), Qt::LeftButton);
    EXPECT_TRUE(ActionRows(league).empty());
    EXPECT_TRUE(LoadedScreens().isEmpty());
}

TEST(InjuryScreens, CardButtonOpensTheCardOnThePlayersRow)
{
    InjuryLeague league;
    QString seenTag, seenName;
    // The factory runs while the card is being opened, so it captures the caller tag and the
    // current record exactly as the card would find them.
    RegisterScreen("frmCarteJoueur", [&] {
        seenTag = ::Run.CallerTag;
        seenName = ::Run.MainRecordset["Nom"].toString();
        return new QWidget;
    });
    frmSuspensions screen;
    QTest::mouseClick(screen.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_EQ(seenTag, "Suspension");
    EXPECT_EQ(seenName, "Guy O'Neil");
    EXPECT_EQ(::Run.PlayerName, "Guy O'Neil");
    // 200 twips from the left and the top.
    ASSERT_EQ(LoadedScreens().size(), 1);
    // At 15 twips to the pixel, 200 / 15 = 13.3, which gives 13.
    EXPECT_EQ(LoadedScreens()[0]->pos(), QPoint(13, 13));
    UnloadChildScreens();
    // The factory holds references to this test's local strings, so it must not stay registered
    // after they are gone.
    UnregisterScreen("frmCarteJoueur");
}

TEST(InjuryScreens, RegisteredAndReloadedByName)
{
    InjuryLeague league;
    RegisterAllScreens();
    for (const char* name : {"frmBlesse", "frmSuspensions", "frmReplaceInjury", "frmReturnInjury",
                             "frmChangePosition", "frmCoach", "frmResponsabilites"})
        EXPECT_TRUE(IsScreenRegistered(name)) << name;
    // The position-change dialog reloads the list through its public InitForm.
    QWidget* screen = ShowMenuScreen("frmBlesse");
    ASSERT_TRUE(screen);
    auto* list = screen->findChild<TabListBox*>("List1");
    EXPECT_EQ(list->count(), 2);
    league.Update("tblJoueurs", {{"Injury", true}, {"InjuryType", "Cheville"}}, "Nom = ?", {"Henri Sain"});
    // The table change alone does not reach the open screen. The reload refills the same list
    // widget, which is why the pointer taken earlier is still used, and the count goes from 2 to
    // 3.
    ReloadLoadedScreen("frmBlesse");
    EXPECT_EQ(list->count(), 3);
}

}  // namespace
