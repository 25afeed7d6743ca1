/*
 * Tests how the players listed in tblRetirement leave the league, and the screen that announces
 * them. RetireListedPlayers returns one line per listed name and deletes a matching row, looking
 * among the skaters before the goalies. frmRetirement does this work while it is constructed, then
 * sorts the lines into its list. Tables, triggers and expected dialogs must therefore be ready
 * before the screen is created.
 */
#include "TestLeague.h"

#include "season/Retirements.h"
#include "season/frmRetirement.h"
#include "desk/ShellServices.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedDialogs.h"

#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void Retire(TestLeague& league, const char* nom, int age, const char* equipe, const char* raison)
{
    league.Insert("tblRetirement", {{"Nom", nom}, {"Age", age}, {"Equipe", equipe}, {"Raison", raison}});
}

// A skater and a goalie of one name, a goalie alone, a name found nowhere, and players who stay.
void RetirementFixture(TestLeague& league)
{
    // Three skaters and three goalies to start with. O'Brien's apostrophe would break a query that
    // pasted the name in unescaped.
    league.AddSkater("Savard", "Boston", "C");
    league.AddGoalie("Savard", "Boston");
    league.AddGoalie("Dryden", "Montreal");
    league.AddSkater("O'Brien", "Toronto", "D");
    league.AddSkater("Reste", "Boston", "LW");
    league.AddGoalie("Garde", "Dallas");
    Retire(league, "Savard", 36, "Boston", "Blessures");
    Retire(league, "Dryden", 33, "Montreal", "Etudes");
    Retire(league, "Inconnu", 40, "FA", "Age");
    Retire(league, "O'Brien", 38, "Toronto", "Famille");
}

TEST(Retirements, EachRetiringPlayerLosesExactlyOneRowSkatersFirst)
{
    TestLeague league;
    RetirementFixture(league);

    const QStringList lines = RetireListedPlayers();

    EXPECT_EQ(lines, (QStringList{"Savard, 36 ans, Boston, (Blessures)", "Dryden, 33 ans, Montreal, (Etudes)",
                                  "Inconnu, 40 ans, FA, (Age)", "O'Brien, 38 ans, Toronto, (Famille)"}));
    EXPECT_EQ(league.Count("tblJoueurs", "Nom = ?", {"Savard"}), 0);
    EXPECT_EQ(league.Count("tblGardiens", "Nom = ?", {"Savard"}), 1);  // the skater of that name went instead
    EXPECT_EQ(league.Count("tblGardiens", "Nom = ?", {"Dryden"}), 0);
    EXPECT_EQ(league.Count("tblJoueurs", "Nom = ?", {"O'Brien"}), 0);
    // Reste is the skater left; the two goalies are Garde and the second Savard. The retirement
    // list itself keeps its four rows.
    EXPECT_EQ(league.Count("tblJoueurs"), 1);
    EXPECT_EQ(league.Count("tblGardiens"), 2);
    EXPECT_EQ(league.Count("tblRetirement"), 4);
}

TEST(Retirements, ASecondRunListsTheSamePlayersAndDeletesNothingMore)
{
    TestLeague league;
    league.AddGoalie("Dryden", "Montreal");
    league.AddSkater("Reste", "Boston", "LW");
    league.AddGoalie("Garde", "Dallas");
    Retire(league, "Dryden", 33, "Montreal", "Etudes");
    const QStringList first = RetireListedPlayers();
    // The lines come from tblRetirement, so Dryden is listed again although his goalie row is
    // already gone.
    EXPECT_EQ(RetireListedPlayers(), first);
    EXPECT_EQ(league.Count("tblJoueurs"), 1);
    EXPECT_EQ(league.Count("tblGardiens"), 1);
}

TEST(Retirements, AFailureHalfwayDeletesNobody)
{
    TestLeague league;
    RetirementFixture(league);
    // Savard's skater row goes first and does not fire this trigger; Dryden's goalie row then
    // does. In SQLite, ABORT undoes just the failing statement, so the three skaters counted below
    // show that the earlier deletion was rolled back too.
    league.db().Exec("CREATE TRIGGER refuse BEFORE DELETE ON tblGardiens BEGIN SELECT RAISE(ABORT, 'refused'); END");

    EXPECT_THROW(RetireListedPlayers(), DbError);

    EXPECT_EQ(league.Count("tblJoueurs"), 3);
    EXPECT_EQ(league.Count("tblGardiens"), 3);
}

TEST(RetirementScreen, ListsAlphabeticallySelectsTheFirstAndItsButtonEndsTheWait)
{
    TestLeague league;
    RecordingAudio audio;
    RetirementFixture(league);
    league.WriteFile("Musique/Retraite.mp3", "ID3");
    ::Run.WaitFlag = true;

    QPointer<frmRetirement> screen = new frmRetirement;
    ShowAtTopLeft(screen);
    EXPECT_EQ(screen->windowTitle(), "Retraites");
    ASSERT_EQ(screen->List1->count(), 4);
    QStringList shown;
    for (int i = 0; i < screen->List1->count(); ++i)
        shown << screen->List1->item(i)->text();
    // Alphabetical, unlike the table, where Savard comes first.
    EXPECT_EQ(shown, (QStringList{"Dryden, 33 ans, Montreal, (Etudes)", "Inconnu, 40 ans, FA, (Age)",
                                  "O'Brien, 38 ans, Toronto, (Famille)", "Savard, 36 ans, Boston, (Blessures)"}));
    EXPECT_EQ(screen->List1->currentRow(), 0);
    EXPECT_EQ(::Run.MusicPath, league.folder() + "\\Musique\\Retraite.mp3");
    EXPECT_TRUE(::Run.WaitFlag);

    // The click closes the screen, which deletes itself, lowers the wait flag and stops the music.
    QTest::mouseClick(screen->Command1, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(screen.isNull());
    EXPECT_FALSE(::Run.WaitFlag);
    // An assertion that ends the test, because back() on an empty list is undefined.
    ASSERT_FALSE(audio.events().empty());
    EXPECT_EQ(audio.events().back().verb, RecordingAudio::Verb::Stop);
}

TEST(RetirementScreen, EmptyRetirementTableGivesAnEmptyListWithNothingSelected)
{
    TestLeague league;
    league.AddSkater("Reste", "Boston", "LW");
    frmRetirement screen;
    EXPECT_EQ(screen.List1->count(), 0);
    // Qt's value for no current row; selecting the first one must not be tried on an empty list.
    EXPECT_EQ(screen.List1->currentRow(), -1);
    EXPECT_EQ(league.Count("tblJoueurs"), 1);
}

TEST(RetirementScreen, AFailedDeletionIsReportedAndTheListStaysEmpty)
{
    TestLeague league;
    RetirementFixture(league);
    league.db().Exec("CREATE TRIGGER refuse BEFORE DELETE ON tblGardiens BEGIN SELECT RAISE(ABORT, 'refused'); END");
    ScriptedDialogs dialogs;
    // Registered before the screen exists, because the error box opens inside the constructor. The
    // failure is reported there and does not leave it as an exception.
    dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Retraites"));
    frmRetirement screen;
    EXPECT_EQ(screen.List1->count(), 0);
    EXPECT_EQ(league.Count("tblJoueurs"), 3);
}

}  // namespace
