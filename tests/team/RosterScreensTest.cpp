/*
 * Drives the farm, call-up, final roster and rookie camp screens through their own widgets, then
 * checks both what the lists show and what the league file holds. The global Run carries the club,
 * the week, the chosen player and the wait flag between screens, so tests set the fields they need
 * before opening one. Screens are made with new and shown; a test that closes one watches it
 * through a QPointer or does not touch it again. Message boxes are answered from a script that
 * must be filled before the click that raises them.
 */
#include "TestLeague.h"

#include "platform/TabListBox.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedDialogs.h"
#include "desk/RosterSupport.h"
#include "team/frmDetermine.h"
#include "team/frmMineurs.h"
#include "team/frmMonter.h"
#include "team/frmRookieCamp.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

const QString kRosterScreensTestTeam = QStringLiteral("Montreal");

// Gives the first field of each line. The farm's statistics lists are cut at the tab, the "Name
// (POS)" lists at the space, so players checked through the latter need names of one word.
QStringList names(QListWidget* list, QChar separator)
{
    QStringList n;
    for (int i = 0; i < list->count(); ++i)
        n << list->item(i)->text().section(separator, 0, 0);
    return n;
}

// Shown as a window of its own, a screen becomes the active window once; the activation that a
// first click would bring is made here, as the user's first look at the screen.
void activate(QWidget* w)
{
    w->activateWindow();
    (void)QTest::qWaitForWindowActive(w, 500);  // an offscreen window may never become active
    // Delivers the activation still waiting in the queue, so that the lists are filled before the
    // test reads them.
    QApplication::processEvents();
}

void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton);
    QApplication::processEvents();
}

class RosterScreens : public ::testing::Test {
protected:
    // Run is a global that outlives each fixture, so the club and the week are set anew before
    // each test. Week 20 is the default; the farm list test sets its own.
    void SetUp() override
    {
        ::Run.UserTeam = kRosterScreensTestTeam;
        ::Run.CurrentRound = 20;
    }

    // Members are destroyed in reverse order, so the league file outlasts the scripted dialogs and
    // the recorded audio.
    TestLeague league;
    ScriptedDialogs dialogs;
    RecordingAudio audio;
};

TEST_F(RosterScreens, RegisteredUnderTheirNamesWithTheirCaptions)
{
    // The registry has to be filled before CreateScreen can find a screen by name.
    RegisterAllScreens();
    struct Case { const char* name; const char* caption; } cases[] = {
        {"frmMineurs", "Ligues Mineures"}, {"frmMonter", "Monter un joueur"},
        {"frmRookieCamp", "Camp des recrues"}, {"frmDetermine", "Déterminer l'alignement partant"},
    };
    for (const Case& c : cases) {
        // These screens are never shown or closed, so the unique_ptr is what disposes of them.
        std::unique_ptr<QWidget> w(CreateScreen(c.name));
        ASSERT_TRUE(w) << c.name;
        EXPECT_EQ(w->objectName(), c.name);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
    }
}

TEST_F(RosterScreens, FarmListsFollowTheWeekOnActivationAndAColumnHeadOtherwise)
{
    // Goals and points rank the three differently: Bob leads in goals with 9, Cid in points with
    // 12. That tells a sort by goals from one by points, and both from the order of the farm
    // numbers 23, 24, 25.
    league.AddSkater("Ann", kRosterScreensTestTeam, "C", {{"LineNormal", 23}, {"MinButs", 2}, {"MinPoints", 3}});
    league.AddSkater("Bob", kRosterScreensTestTeam, "C", {{"LineNormal", 24}, {"MinButs", 9}, {"MinPoints", 9}});
    league.AddSkater("Cid", kRosterScreensTestTeam, "C", {{"LineNormal", 25}, {"MinButs", 5}, {"MinPoints", 12}});
    league.AddGoalie("Gus", kRosterScreensTestTeam, {{"BenchPos", 3}, {"MinV", 1}});
    league.AddGoalie("Hal", kRosterScreensTestTeam, {{"BenchPos", 4}, {"MinV", 7}});

    // 8 and 9 are the two sides of the change of default order: week 8 lists the players as
    // numbered on the farm, week 9 by points for skaters and by wins for goalies.
    for (int week : {8, 9}) {
        ::Run.CurrentRound = week;
        auto* farm = new frmMineurs;
        ShowAtTopLeft(farm);
        activate(farm);
        if (week == 8) {
            EXPECT_EQ(names(farm->List1, '\t'), QStringList({"Ann", "Bob", "Cid"}));
            EXPECT_EQ(names(farm->List2, '\t'), QStringList({"Gus", "Hal"}));
        } else {
            EXPECT_EQ(names(farm->List1, '\t'), QStringList({"Cid", "Bob", "Ann"}));
            EXPECT_EQ(names(farm->List2, '\t'), QStringList({"Hal", "Gus"}));
        }
        // A click on a column head gives the same order in both weeks, whatever the default was:
        // goals 9, 5, 2.
        click(farm->lblG);
        EXPECT_EQ(names(farm->List1, '\t'), QStringList({"Bob", "Cid", "Ann"}));
        // The goalies' head reorders the goalies and also puts the skaters back by points, so the
        // sort by goals just chosen does not survive it.
        click(farm->Label4);
        EXPECT_EQ(names(farm->List2, '\t'), QStringList({"Gus", "Hal"}));
        EXPECT_EQ(names(farm->List1, '\t'), QStringList({"Cid", "Bob", "Ann"}));  // back to points
        // Called directly because a second activation may never reach an offscreen window. It must
        // bring back the week's own order, with the first line selected.
        farm->Form_Activate();
        EXPECT_EQ(farm->List1->item(0)->text().section('\t', 0, 0), week == 8 ? "Ann" : "Cid");
        EXPECT_EQ(farm->List1->currentRow(), 0);
        // The screen goes before the next week's one is made, so two farm screens are not open
        // together.
        farm->close();
        QApplication::processEvents();
    }
}

TEST_F(RosterScreens, FarmButtonsWithEmptyListsDoNothing)
{
    auto* farm = new frmMineurs;
    ShowAtTopLeft(farm);
    // No list has a current row here, so each handler must return before it reads a selected item.
    for (QPushButton* b : {farm->Command1, farm->Command2, farm->Command3, farm->Command4})
        click(b);
    click(farm->UpDown1->upButton());
    click(farm->UpDown2->downButton());
    // A call-up begun without a player would show itself in one of two ways: an open dialog, or a
    // name left in Run.
    EXPECT_EQ(FindLoadedScreen("frmMonter"), nullptr);
    EXPECT_TRUE(::Run.PlayerName.isEmpty());
}

TEST_F(RosterScreens, TheSelectionFollowsThePlayerMovedInTheCallUpOrder)
{
    league.AddSkater("First", kRosterScreensTestTeam, "C", {{"LineNormal", 23}});
    league.AddSkater("Second", kRosterScreensTestTeam, "D", {{"LineNormal", 24}});
    league.AddSkater("Third", kRosterScreensTestTeam, "RW", {{"LineNormal", 25}});
    auto* farm = new frmMineurs;
    ShowAtTopLeft(farm);
    activate(farm);
    // Third starts at row 2. One step up exchanges him with Second, one step down brings him back
    // to row 2.
    farm->List3->setCurrentRow(2);
    click(farm->UpDown1->upButton());
    // If the selection stayed on the row number instead of the player, this line would read
    // Second, and the next click would move the wrong man.
    EXPECT_EQ(farm->List3->currentItem()->text(), "Third (RW)");
    EXPECT_EQ(farm->List3->currentRow(), 1);
    click(farm->UpDown1->downButton());
    EXPECT_EQ(farm->List3->currentRow(), 2);
    EXPECT_EQ(farm->List3->currentItem()->text(), "Third (RW)");
}

TEST_F(RosterScreens, CallUpFromTheFarmScreenThroughTheDialog)
{
    // A's two line places, 7 and 5, are what B must inherit. His Experience of 1 raises no waiver
    // question, unlike the 6 of the veteran in the next test.
    league.AddSkater("A", kRosterScreensTestTeam, "C", {{"LineNormal", 7}, {"LineF", 5}, {"Experience", 1}});
    league.AddSkater("Zed", kRosterScreensTestTeam, "D", {{"LineNormal", 4}});
    league.AddSkater("B", kRosterScreensTestTeam, "C", {{"LineNormal", 23}, {"MinPoints", 1}});
    league.AddSkater("Kid", kRosterScreensTestTeam, "LW", {{"LineNormal", 24}, {"MinPoints", 5}});

    auto* farm = new frmMineurs;
    ShowAtTopLeft(farm);
    // A dialog opened for one player goes when another call-up starts.
    farm->List1->setCurrentRow(0);
    click(farm->Command1);
    // A QPointer, because the second call-up may destroy this dialog; it then reads as null
    // instead of dangling.
    QPointer<QWidget> first = FindLoadedScreen("frmMonter");
    ASSERT_TRUE(first);
    // The farm list is ordered by points in week 20, so Kid with 5 is row 0 and B with 1 is row 1.
    // The assertion below guards that assumption.
    farm->List1->setCurrentRow(1);
    ASSERT_EQ(farm->List1->currentItem()->text().section('\t', 0, 0), "B");
    click(farm->Command1);
    EXPECT_TRUE(first.isNull() || !first->isVisible());
    auto* dialog = qobject_cast<frmMonter*>(FindLoadedScreen("frmMonter"));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->Label1->text(), QString::fromUtf8("Quel joueur voulez-vous envoyer dans les mineures pour faire "
                                                        "de la place à B à Montreal ?"));
    EXPECT_EQ(names(dialog->List1, ' '), QStringList({"A", "Zed"}));

    // A card asked for from the dialog borrows PlayerName and CallerTag; the call-up that follows
    // still names B. The card itself is not part of this desk yet, so nothing opens.
    click(dialog->Command3);
    // The dialog's first line is A. His name replaces B's in PlayerName, and B is kept in the
    // saved pair.
    EXPECT_EQ(::Run.SavedPlayerName, "B");
    EXPECT_EQ(::Run.SavedCallerTag, CallerTags::Joueurs);
    EXPECT_EQ(::Run.PlayerName, "A");
    ::Run.CallerTag = CallerTags::Gardiens;

    QPointer<frmMonter> guard = dialog;
    // At this point PlayerName says A and CallerTag says goalies. The call-up must still bring up
    // B as a skater, so it cannot act on these two fields as they stand.
    click(dialog->Command1);
    EXPECT_TRUE(guard.isNull() || !guard->isVisible());
    // The two men trade places: B takes 7 and 5 from A, and A takes the farm number 23 that B
    // leaves.
    EXPECT_EQ(league.Get("tblJoueurs", "LineNormal", "Nom = 'B'").toInt(), 7);
    EXPECT_EQ(league.Get("tblJoueurs", "LineF", "Nom = 'B'").toInt(), 5);
    EXPECT_EQ(league.Get("tblJoueurs", "LineNormal", "Nom = 'A'").toInt(), 23);
    // The farm screen shows the new farm at once.
    EXPECT_EQ(names(farm->List3, ' '), QStringList({"A", "Kid"}));
    // Neither an error nor a waiver question appeared on the way.
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(RosterScreens, DeclinedWaiversLeaveTheDialogOpen)
{
    league.AddSkater("Vet", kRosterScreensTestTeam, "C", {{"LineNormal", 1}, {"Experience", 6}});
    league.AddSkater("Kid", kRosterScreensTestTeam, "C", {{"LineNormal", 23}});
    ::Run.PlayerName = "Kid";
    ::Run.CallerTag = CallerTags::Joueurs;
    // The dialog is opened without the farm screen, so Run has to name the player and his kind
    // beforehand.
    auto* dialog = new frmMonter;
    ShowAtTopLeft(dialog);
    // The answer is queued before the click, because the box is answered while the click is still
    // being handled.
    dialogs.expectBox(MsgAnswer::No, QStringLiteral("Confirmation ballottage"));
    click(dialog->Command1);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(league.Get("tblJoueurs", "LineNormal", "Nom = 'Vet'").toInt(), 1);
    // Leaving by the other button completes no call-up either, so Kid is still on the farm at 23.
    click(dialog->Command2);
    EXPECT_EQ(league.Get("tblJoueurs", "LineNormal", "Nom = 'Kid'").toInt(), 23);
}

// 4 C, 4 LW, 4 RW, 2 extra forwards, 8 D, 2 G, and one more goalie and one more defenceman.
void addOrganisation(TestLeague& league)
{
    int overall = 90;
    for (const char* pos : {"C", "LW", "RW"})
        for (int i = 1; i <= 4; ++i)
            league.AddSkater(QStringLiteral("%1%2").arg(QLatin1String(pos)).arg(i), kRosterScreensTestTeam, pos,
                             {{"Overall", overall--}, {"Age", 25}, {"Salaire", 1000000}});
    league.AddSkater("XC", kRosterScreensTestTeam, "C", {{"Overall", 40}, {"Age", 22}, {"Salaire", 1000000}});
    league.AddSkater("XLW", kRosterScreensTestTeam, "LW", {{"Overall", 41}, {"Age", 22}, {"Salaire", 1000000}});
    // Overall runs from 79 for D1 to 71 for D9, which makes D9 the weakest defenceman.
    for (int i = 1; i <= 9; ++i)
        league.AddSkater(QStringLiteral("D%1").arg(i), kRosterScreensTestTeam, "D", {{"Overall", 80 - i}, {"Age", 28}, {"Salaire", 1000000}});
    for (const char* g : {"G1", "G2", "G3"})
        league.AddGoalie(g, kRosterScreensTestTeam, {{"Overall", 70}, {"Age", 29}, {"Salaire", 250000}});
    // Hurt must stay out of the count and out of the payroll; his 9 million would be plain to see
    // in the total. His line number 3 has to survive the whole screen.
    league.AddSkater("Hurt", kRosterScreensTestTeam, "C", {{"Injury", true}, {"Salaire", 9000000}, {"LineNormal", 3}});
}

TEST_F(RosterScreens, FinalRosterFromOpeningToContinue)
{
    addOrganisation(league);
    // A salary mass of 1 is a marker: the last check of this test only asks that it has been
    // replaced.
    league.AddTeam(kRosterScreensTestTeam, {{"SalaryMass", 1}});
    league.SetSettings({{"MinPlafond", 40000000}, {"MaxPlafond", 56700000}});
    // The screen must clear this mark on opening; otherwise D9 would start in the second list and
    // the counts below would be off by one.
    league.Update("tblJoueurs", {{"BuildTeam", true}}, "Nom = 'D9'");  // an earlier opening's choice
    ::Run.WaitFlag = true;
    auto* screen = new frmDetermine;
    ShowAtTopLeft(screen);

    // 12 forwards, 2 extras, 9 defencemen and 3 goalies make 26; the injured Hurt is not listed.
    EXPECT_EQ(screen->List1->count(), 26);
    EXPECT_EQ(screen->List2->count(), 0);
    EXPECT_EQ(screen->Label3->text(), "26/24");
    EXPECT_TRUE(screen->Label3->styleSheet().contains("red"));
    EXPECT_EQ(screen->Label4->text(), "3/2");
    EXPECT_EQ(screen->Label5->text(), "14/14");
    EXPECT_TRUE(screen->Label5->styleSheet().contains("white"));
    EXPECT_EQ(screen->Label6->text(), "9/8");
    // 23 skaters at 1 million and 3 goalies at 250 000 make 23.75 million, shown as 23,8.
    EXPECT_EQ(screen->Label1->text(), "23,8 millions");
    // The limits are shown in whole millions, so 56 700 000 reads 57.
    EXPECT_EQ(screen->Label2->text(), "40/57");

    // With 26 men, one goalie and one defenceman too many, the roster is refused and the screen
    // stays open.
    dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Alignement"),
                      QString::fromUtf8("Votre alignement ne répond pas pas aux exigences."));
    click(screen->Command5);
    EXPECT_TRUE(screen->isVisible());

    // The last line sent down: the new last line is selected; the goalies come last in the club list.
    screen->List1->setCurrentRow(screen->List1->count() - 1);
    EXPECT_EQ(screen->List1->currentItem()->text(), "(G) G3, 29 ans");
    click(screen->Command1);
    EXPECT_EQ(screen->List1->currentRow(), screen->List1->count() - 1);
    EXPECT_EQ(screen->List2->item(0)->text(), "(G) G3, 29 ans");
    // 23.75 less the goalie's 0.25 million.
    EXPECT_EQ(screen->Label1->text(), "23,5 millions");
    // The first line sent down: the first line stays selected.
    screen->List1->setCurrentRow(0);
    // Despite the name, this is the second line's text. That line moves up to first place once the
    // first is sent down, and must then be the selected one.
    const QString firstBefore = screen->List1->item(1)->text();
    click(screen->Command1);
    EXPECT_EQ(screen->List1->currentRow(), 0);
    EXPECT_EQ(screen->List1->currentItem()->text(), firstBefore);
    // ... and back with a double click.
    QListWidgetItem* back = screen->List2->findItems("(C) C1, 25 ans", Qt::MatchExactly).value(0);
    // value(0) gives null when no line matches, so the test stops here rather than pass null on.
    ASSERT_TRUE(back);
    screen->List2->setCurrentItem(back);
    // The signal is emitted by hand, which needs no mouse position. C1's return makes 25: 26 less
    // G3 and C1, plus C1.
    emit screen->List2->itemDoubleClicked(back);
    EXPECT_EQ(screen->List1->count(), 25);

    // Sending D9 down leaves 14 forwards, 8 defencemen and 2 goalies, the 24 that the screen
    // accepts.
    const int d9 = screen->List1->row(screen->List1->findItems("(D) D9, 28 ans", Qt::MatchExactly).value(0));
    screen->List1->setCurrentRow(d9);
    click(screen->Command1);
    EXPECT_EQ(screen->Label3->text(), "24/24");

    QPointer<frmDetermine> guard = screen;
    click(screen->Command5);
    // Accepting the roster clears the flag that was set before the screen opened; a refused one
    // left the screen up.
    EXPECT_FALSE(::Run.WaitFlag);
    EXPECT_TRUE(guard.isNull() || !guard->isVisible());
    EXPECT_EQ(league.Get("tblJoueurs", "LineNormal", "Nom = 'C1'").toInt(), 1);
    // Those sent down get the first number outside the line-up: 23 for a skater, 3 for a goalie.
    EXPECT_EQ(league.Get("tblJoueurs", "LineNormal", "Nom = 'D9'").toInt(), 23);
    EXPECT_EQ(league.Get("tblGardiens", "BenchPos", "Nom = 'G3'").toInt(), 3);
    EXPECT_EQ(league.Get("tblJoueurs", "LineNormal", "Nom = 'Hurt'").toInt(), 3);
    EXPECT_NE(league.Get("tblTeam", "SalaryMass", "Equipe = ?", {kRosterScreensTestTeam}).toDouble(), 1.0);
}

TEST_F(RosterScreens, RookieCampSortsByAHeadAndItsCloseEndsTheWait)
{
    // The content need not be playable, because RecordingAudio only notes the calls.
    league.WriteFile("Musique/Rookie.mp3", "ID3");
    league.AddSkater("Ann", kRosterScreensTestTeam, "RW", {{"Experience", 0}, {"RookEnergie", 3}});
    league.AddSkater("Bob", "Prospect Montreal", "C", {{"Experience", 0}, {"RookEnergie", 14}});
    league.AddGoalie("Cal", kRosterScreensTestTeam, {{"Experience", 0}, {"RookEnergie", 9}});
    ::Run.WaitFlag = true;
    auto* camp = new frmRookieCamp;
    ShowAtTopLeft(camp);
    // The camp opens by name. The first head then sorts energy downwards, 14, 9, 3, and the fifth
    // sorts positions upwards.
    EXPECT_EQ(names(camp->List1, '\t'), QStringList({"Ann", "Bob", "Cal"}));
    click(camp->Label1);
    EXPECT_EQ(names(camp->List1, '\t'), QStringList({"Bob", "Cal", "Ann"}));
    click(camp->Label5);
    EXPECT_EQ(names(camp->List1, '\t'), QStringList({"Bob", "Cal", "Ann"}));  // C, G, RW
    EXPECT_EQ(camp->Label1->toolTip(), QString::fromUtf8("Énergie"));
    click(camp->Command2);
    EXPECT_FALSE(::Run.WaitFlag);
    // back() on an empty list is undefined, so the test stops here if nothing was recorded.
    ASSERT_FALSE(audio.events().empty());
    EXPECT_EQ(audio.events().back().verb, RecordingAudio::Verb::Stop);
}

}  // namespace
