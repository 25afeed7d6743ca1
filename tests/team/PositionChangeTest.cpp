/*
 * Tests the conversion of a skater to another position, first the functions that word the risk and
 * then the dialog on a small league. The dialog takes its player and its opener from the shared
 * Run state, so both are set before it is built. Picking an entry shows the sentence for it and
 * enables or disables the confirm button. Confirming asks first, checks the player again, then
 * writes the position, the mark and an action row, and reloads the screen that the caller's word
 * stands for.
 */
#include "StaffTestSupport.h"

#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "support/ScriptedDialogs.h"
#include "team/PositionChange.h"
#include "team/frmChangePosition.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(PositionRisk, WordByConversionAndQualityOfLife)
{
    // The cases sit on the limits of three bands of QualiteVie: 16 and up, 11 to 15, and 10 or
    // less. Each lower band raises the risk one step along Minime, Modéré, Important, Majeur,
    // Incroyable. Going between defence and a forward position adds two more steps. D to C at 11
    // is the middle band, so Modéré moves up two and becomes Majeur.
    struct Case {
        const char* from;
        const char* to;
        int qualiteVie;
        const char* risk;
    } cases[] = {
        {"RW", "LW", 16, "Minime"},     {"RW", "LW", 15, "Modéré"},     {"RW", "LW", 11, "Modéré"},
        {"RW", "LW", 10, "Important"},  {"C", "RW", 20, "Minime"},      {"D", "C", 16, "Important"},
        {"D", "C", 11, "Majeur"},       {"D", "C", 10, "Incroyable"},   {"LW", "D", 20, "Important"},
        {"C", "D", 0, "Incroyable"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PositionRiskWord(c.from, c.to, c.qualiteVie), QString::fromUtf8(c.risk))
            << c.from << "->" << c.to << " " << c.qualiteVie;
}

TEST(PositionRisk, SentenceForEachEntry)
{
    // The last argument is the entry's index: 0 centre, 1 right wing, 2 left wing, 3 defence. Here
    // it matches the present position, so the sentence refuses and allowed is false.
    const PositionChoice same = DescribePositionChoice("Guy Lafleur", "C", 12, 0);
    EXPECT_EQ(same.text, "Guy Lafleur joue présentement au centre. Vous ne pouvez le convertir en joueur de centre car il "
                         "s'agit de sa position actuelle.");
    EXPECT_FALSE(same.allowed);
    // 12 lies in the middle band and defence adds two steps, which gives Majeur. The field keeps
    // its capital, while the sentence uses the word in lower case.
    const PositionChoice toD = DescribePositionChoice("Guy Lafleur", "RW", 12, 3);
    EXPECT_EQ(toD.text, "Guy Lafleur joue présentement à l'aile droite. Le convertir en défenseur représente un risque "
                        "majeur.");
    EXPECT_TRUE(toD.allowed);
    EXPECT_EQ(toD.risk, "Majeur");
    EXPECT_EQ(DescribePositionChoice("X", "LW", 20, 1).text,
              "X joue présentement à l'aile gauche. Le convertir en ailier droit représente un risque minime.");
    EXPECT_EQ(DescribePositionChoice("X", "D", 20, 2).text,
              "X joue présentement à la défense. Le convertir en ailier gauche représente un risque important.");
    // The present position is refused whatever the quality of life, and no risk is mentioned.
    EXPECT_EQ(DescribePositionChoice("X", "D", 5, 3).text,
              "X joue présentement à la défense. Vous ne pouvez le convertir en défenseur car il s'agit de sa position "
              "actuelle.");
}

struct PositionLeague : TestLeague {
    PositionLeague()
    {
        AddTeam("Montreal");
        // An apostrophe would end a quoted SQL string, so a statement with this name pasted in
        // unescaped would fail. The queries here bind it through the "?" instead. His 16 is the
        // lowest value of the best band.
        AddSkater("Guy D'Amour", "Montreal", "RW", {{"QualiteVie", 16}});
        AddSkater("Centre", "Montreal", "C", {{"QualiteVie", 8}});
        ::Run.UserTeam = "Montreal";
        ::Run.PositionChangePlayer = "Guy D'Amour";
        // Must come after the skaters are added, because the main recordset is then placed on his
        // row.
        OpenLeagueQuery("Select * From tblJoueurs Where Nom = ?", {"Guy D'Amour"});
        ::Run.MainRecordset.MoveFirst();
    }
};

TEST(PositionChangeDialog, ConfirmWritesThePositionTheMarkAndTheRecordThenReloadsTheOpener)
{
    PositionLeague league;
    ::Run.CallerTag = "Blesse";
    // The screens have to be registered before one can be opened by name. The injured list opened
    // next is the screen that the "Blesse" tag stands for.
    RegisterAllScreens();
    QWidget* list = ShowMenuScreen("frmBlesse");
    ASSERT_TRUE(list);

    // A QPointer turns null if the dialog is deleted, so the checks after the click and the final
    // delete work whether or not the dialog still exists.
    QPointer<frmChangePosition> dialog = new frmChangePosition;
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), "Changer de position");
    ASSERT_EQ(dialog->Combo1->count(), 4);
    // The dialog opens on the first entry and not on his position. He is a right winger, so
    // confirming is possible at once.
    EXPECT_EQ(dialog->Combo1->currentText(), "Joueur de centre");
    EXPECT_TRUE(dialog->Command1->isEnabled());
    dialog->Combo1->setCurrentIndex(1);  // his present position
    EXPECT_FALSE(dialog->Command1->isEnabled());
    EXPECT_TRUE(dialog->Label1->text().endsWith("car il s'agit de sa position actuelle."));
    dialog->Combo1->setCurrentIndex(2);  // Ailier Gauche
    EXPECT_EQ(dialog->Label1->text(), "Guy D'Amour joue présentement à l'aile droite. Le convertir en ailier gauche "
                                      "représente un risque minime.");

    // Marks the list with a line it will lose when it is reloaded.
    auto* listWidget = list->findChild<QListWidget*>("List1");
    listWidget->addItem("marque");
    ScriptedDialogs dialogs;
    // Both answers are queued before the click, because the click runs the handler through its
    // message boxes before it returns.
    dialogs.expectBox(MsgAnswer::Yes, QStringLiteral("Confirmation Changement Position"),
                      QStringLiteral("Êtes-vous sûr de vouloir procéder à cette conversion ? Cela peut entraîner des "
                                     "baisses d'attributs irréversibles même si vous réassigner la position "
                                     "d'origine au joueur."));
    dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Conséquences à venir"),
                      QStringLiteral("Vous connaîtrez les conséquences sur les attributs du joueur au prochain tour..."));
    QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
    // The new position and the mark that he was converted are both read from the table, not from
    // the dialog.
    EXPECT_EQ(league.Get("tblJoueurs", "Position", "Nom = ?", {"Guy D'Amour"}).toString(), "LW");
    EXPECT_EQ(league.Get("tblJoueurs", "AlreadyPosChange", "Nom = ?", {"Guy D'Amour"}).toInt(), 1);
    // Exactly one action is queued, holding the name, the club, the new position and the risk
    // word. The word is Minime because RW to LW at 16 is the lowest step.
    const auto rows = ActionRows(league);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].code, "MMM");
    EXPECT_EQ(rows[0].values, ActionValues({"Guy D'Amour", "Montreal", "LW", "Minime"}));
    EXPECT_EQ(listWidget->count(), 0);  // reloaded through InitForm
    delete dialog.data();  // shown by hand, so not deleted on close
}

TEST(PositionChangeDialog, NoWritesNothingButStillReloadsAndCloses)
{
    PositionLeague league;
    ::Run.CallerTag = "Contrat";  // that screen is not loaded: nothing to reload
    QPointer<frmChangePosition> dialog = new frmChangePosition;
    dialog->show();
    // Defence from the wing at 16 starts at Minime and moves up two steps to Important.
    dialog->Combo1->setCurrentIndex(3);
    EXPECT_TRUE(dialog->Label1->text().endsWith("représente un risque important."));
    ScriptedDialogs dialogs;
    dialogs.expectBox(MsgAnswer::No, QStringLiteral("Confirmation Changement Position"));
    QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
    // Position, mark and action list are each checked, as a refusal must leave all three
    // untouched.
    EXPECT_EQ(league.Get("tblJoueurs", "Position", "Nom = ?", {"Guy D'Amour"}).toString(), "RW");
    EXPECT_EQ(league.Get("tblJoueurs", "AlreadyPosChange", "Nom = ?", {"Guy D'Amour"}).toInt(), 0);
    EXPECT_TRUE(ActionRows(league).empty());
    delete dialog.data();
}

TEST(PositionChangeDialog, ConfirmationChecksAgainWhatTheCardChecked)
{
    struct Case {
        const char* name;
        Fields change;  // made while the dialog is open
        const char* refusal;
    } cases[] = {
        {"traded", {{"Equipe", "Boston"}},
         "Vous ne pouvez pas changer la position d'un joueur qui n'est pas sous contrat avec votre équipe"},
        {"on waivers", {{"Ballot", true}}, "Vous ne pouvez pas changer la position d'un joueur qui est au ballottage."},
        {"converted already", {{"AlreadyPosChange", true}},
         "Vous ne pouvez pas effectuer plus d'un changement de position par joueur, par saison"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new league for each case, so the change made for one does not reach the next.
        PositionLeague league;
        ::Run.CallerTag = "Contrat";
        QPointer<frmChangePosition> dialog = new frmChangePosition;
        dialog->show();
        dialog->Combo1->setCurrentIndex(2);
        // Changes the row behind the open dialog. Its button was enabled from the earlier state,
        // so the refusal has to come from a check made at confirmation.
        league.Update("tblJoueurs", c.change, "Nom = ?", {"Guy D'Amour"});
        ScriptedDialogs dialogs;
        // The question is answered Yes before the refusal appears, so the check comes after the
        // answer and before the first write.
        dialogs.expectBox(MsgAnswer::Yes, QStringLiteral("Confirmation Changement Position"));
        dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Changement Position"), QString::fromUtf8(c.refusal));
        QTest::mouseClick(dialog->Command1, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(dialogs.allAnswered());
        EXPECT_EQ(league.Get("tblJoueurs", "Position", "Nom = ?", {"Guy D'Amour"}).toString(), "RW");
        EXPECT_TRUE(ActionRows(league).empty());
        delete dialog.data();
    }
}

TEST(PositionChangeDialog, ACentreOpensOnHisOwnPositionWithConfirmDisabled)
{
    PositionLeague league;
    ::Run.PositionChangePlayer = "Centre";  // the main slot is not on him: the dialog reads his row itself
    // Built on the stack and not shown: the constructor alone fills the label and sets the button.
    // The first entry is his own position, so the dialog starts with confirming disabled.
    frmChangePosition dialog;
    EXPECT_EQ(dialog.Label1->text(), "Centre joue présentement au centre. Vous ne pouvez le convertir en joueur de "
                                     "centre car il s'agit de sa position actuelle.");
    EXPECT_FALSE(dialog.Command1->isEnabled());
    // His 8 lies in the lowest band, which is Important between forwards. Defence adds two steps
    // and ends at Incroyable.
    dialog.Combo1->setCurrentIndex(3);
    EXPECT_TRUE(dialog.Label1->text().endsWith("représente un risque incroyable."));
}

TEST(PositionChangeDialog, AnotherWindowActivatedClosesItAndEnablesTheLineEditorAgain)
{
    PositionLeague league;
    ::Run.CallerTag = "Trios";
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    QApplication::setActiveWindow(&area);
    // The area becomes the host for screens, so the windows shown below are its children and
    // activating one takes the focus from another.
    SetScreenHost(&area);
    // A plain widget is enough for the line editor, since the dialog finds it by its object name.
    auto* trios = new QWidget;
    trios->setObjectName("frmTrios");
    ShowAtTopLeft(trios);

    QPointer<QWidget> dialog = new frmChangePosition;
    // The editor is disabled as soon as the dialog is constructed, before it is shown.
    EXPECT_FALSE(trios->isEnabled());
    ShowAtTopLeft(dialog);
    QApplication::processEvents();
    // Showing the dialog changes the active window as well. It must not take its own activation
    // for a move to another window and close.
    ASSERT_FALSE(dialog.isNull());

    // Activating this unrelated window is what should close the dialog. The editor must then be
    // usable again, or it would stay locked with no dialog left to release it.
    auto* other = new QLabel("autre");
    QMdiSubWindow* sub = area.addSubWindow(other);
    sub->show();
    area.setActiveSubWindow(sub);
    QApplication::processEvents();
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
    EXPECT_TRUE(trios->isEnabled());
    EXPECT_TRUE(ActionRows(league).empty());
}

TEST(PositionChangeDialog, OpenersReloadedByTheirWord)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Blesse", "frmBlesse"},         {"Contrat", "frmContrats"},      {"Trios", "frmTrios"},
        {"FindPlayer", "frmFindPlayer"}, {"Leader", "frmMeneursJoueurs"}, {"Suspension", "frmSuspensions"},
        {"Trade", "frmTrade"},           {"Mineurs", ""},                 {"", ""},
    };
    // "Mineurs" and an empty tag give an empty name, meaning that no screen is reloaded.
    for (const auto& [tag, screen] : cases)
        EXPECT_EQ(PositionChangeReloadScreen(tag), screen) << tag;
}

}  // namespace
