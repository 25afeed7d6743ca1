/*
 * Tests what happens to the line-up when a player is hurt and when he comes back, both through the
 * team functions and through the two dialogs that call them. A replacement moves a farm player
 * into the injured man's slots; a return either sends the player to the farm or gives him a
 * dressed player's slots, and puts a news item in tblHeadlinesAction. The dialogs take their
 * player from the shared run state, so it is filled before they are built, and they clear WaitFlag
 * to release whoever waits on them. Random draws are scripted wherever a headline's exact wording
 * is checked.
 */
#include "StaffTestSupport.h"

#include "desk/ShellServices.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedRandom.h"
#include "team/InjuryReturn.h"
#include "team/frmReplaceInjury.h"
#include "team/frmReturnInjury.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Places from 23 up are the farm. The numbering leaves 24 free on purpose of no test step: what
// matters is that it shows whether players are shifted or renumbered when someone leaves the farm.
struct LineLeague : TestLeague {
    LineLeague()
    {
        AddTeam("Montreal");
        // Dressed: 1, 2, 3 (Bob with experience 4); the farm at 23, 25, 26, 27; the injured Paul.
        AddSkater("Alain Côté", "Montreal", "C", {{"LineNormal", 1}, {"LinePP", 1}, {"LineSH", 2}, {"LineF", 1},
                                                  {"Experience", 3}, {"CurMatch", 30}, {"CurButs", 12}, {"CurPasses", 9}});
        AddSkater("Bob Gainey", "Montreal", "LW", {{"LineNormal", 2}, {"LinePP", 4}, {"LineSH", 1}, {"LineF", 3},
                                                   {"Experience", 4}});
        AddSkater("Yvan Cournoyer", "Montreal", "RW", {{"LineNormal", 3}});
        AddSkater("Zed Farmer", "Montreal", "D", {{"LineNormal", 23}});
        AddSkater("Mario Tremblay", "Montreal", "RW", {{"LineNormal", 25}});
        AddSkater("Doug Risebrough", "Montreal", "C", {{"LineNormal", 26}});
        AddSkater("Pierre Mondou", "Montreal", "C", {{"LineNormal", 27}});
        AddSkater("Rick Hurt", "Montreal", "D", {{"LineNormal", 28}, {"Injury", true}});
        AddSkater("Paul Back", "Montreal", "C", {{"LineNormal", 5}, {"LinePP", 2}, {"LineSH", 0}, {"LineF", 2},
                                                 {"Injury", true}, {"CurMatch", 0},
                                                 {"PlayOffsMatch", 4}, {"PlayOffsButs", 2}, {"PlayOffsPasses", 1}});
        ::Run.UserTeam = "Montreal";
        ::Run.CurrentRound = 30;
    }
    // Reads the skaters' table only; goalies are checked through tblGardiens and BenchPos instead.
    int line(const char* nom, const char* field = "LineNormal")
    {
        return Get("tblJoueurs", field, "Nom = ?", {nom}).toInt();
    }
};

TEST(InjuryReplacement, FarmPlayerTakesTheInjuredSlotsAndTheFarmClosesUp)
{
    LineLeague league;
    // The question announces one game fewer than it is given: 4 becomes "3 matchs".
    EXPECT_EQ(ReplacementQuestion("Paul Back", "C", 4, "Commotion"),
              "Paul Back (C) devra s'absenter pour 3 matchs (Commotion). Par quel joueur de votre club ferme "
              "désirez-vous le remplacer ?");
    // Sorted by name and not by place: the four stand at 26, 25, 27 and 23. Rick Hurt has a farm
    // place but is injured, so he is not offered.
    EXPECT_EQ(FarmReplacementLines("Montreal"),
              QStringList({"Doug Risebrough (C)", "Mario Tremblay (RW)", "Pierre Mondou (C)", "Zed Farmer (D)"}));
    // The four numbers are the injured player's slots in the order LineNormal, LinePP, LineSH,
    // LineF.
    ReplaceInjuredBy("Mario Tremblay", "Montreal", {5, 2, 0, 2});
    EXPECT_EQ(league.line("Mario Tremblay"), 5);
    EXPECT_EQ(league.line("Mario Tremblay", "LinePP"), 2);
    EXPECT_EQ(league.line("Mario Tremblay", "LineSH"), 0);
    EXPECT_EQ(league.line("Mario Tremblay", "LineF"), 2);
    // Players behind the one who left move up by exactly one, 26 to 25 and 27 to 26. The farm is
    // not renumbered from 23, which would have put this player at 24.
    EXPECT_EQ(league.line("Doug Risebrough"), 25);
    EXPECT_EQ(league.line("Pierre Mondou"), 26);
    EXPECT_EQ(league.line("Zed Farmer"), 23);  // ahead of him: unchanged
    EXPECT_EQ(league.line("Rick Hurt"), 28);   // injured: not in the healthy farm order
    EXPECT_EQ(league.line("Paul Back"), 5);    // the injured player's own slots stay
}

TEST(InjuryReplacement, DialogAnnouncesTheInjuryAndConfirmEndsTheWait)
{
    LineLeague league;
    RecordingAudio audio;
    ::Run.InjuredPlayerName = "Paul Back";
    ::Run.InjuryText = "Commotion";
    ::Run.InjuryGames = 4;
    ::Run.InjuredLineNormal = 5;
    ::Run.InjuredLinePP = 2;
    ::Run.InjuredLineF = 2;
    // A QPointer turns null if the dialog is destroyed, so it can be tested after the click
    // whether the dialog deletes itself or only hides.
    QPointer<frmReplaceInjury> dialog = new frmReplaceInjury;
    ShowAtTopLeft(dialog);
    EXPECT_EQ(dialog->windowTitle(), "Remplacer un blessé");
    EXPECT_TRUE(dialog->Label1->text().contains("devra s'absenter pour 3 matchs (Commotion)"));
    EXPECT_EQ(::Run.MusicPath, league.folder() + "\\Musique\\Match\\Hurting.mp3");
    dialog->Combo1->setCurrentIndex(dialog->Combo1->findText("Zed Farmer (D)"));
    ::Run.WaitFlag = true;
    QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    // Lets events still pending from the click run before the dialog's state is checked.
    QApplication::processEvents();
    // Confirming has to clear the flag, otherwise code waiting on it would go on waiting.
    EXPECT_FALSE(::Run.WaitFlag);
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
    EXPECT_EQ(league.line("Zed Farmer"), 5);
    // Zed Farmer left place 23, so everyone behind him moves up one: 25 becomes 24.
    EXPECT_EQ(league.line("Mario Tremblay"), 24);
    // The chosen name is handed back through the run state, without the position shown in the box.
    EXPECT_EQ(::Run.PlayerName, "Zed Farmer");
}

TEST(InjuryReturnNews, HeadlinesAndArticlesByDrawAndWeek)
{
    // h picks the wording and an empty dressed name means the returning player himself goes to the
    // farm. The third wording is reached here with 3 when a dressed player is named and with 2
    // when none is.
    struct Case {
        int h;
        const char* dressed;
        const char* headline;
    } heads[] = {
        {0, "X Y", "P Q de retour dans l'alignement ! X Y écope !"},
        {1, "X Y", "P Q prêt à revenir au jeu ! X Y rétrogradé !"},
        {3, "X Y", "P Q revient dans le feu de l'action ! X Y dans les mineures !"},
        {0, "", "P Q de retour mais cédé aux mineures !"},
        {1, "", "P Q prêt à revenir au jeu mais ira dans les mineures"},
        {2, "", "P Q revient dans le feu de l'action...dans les mineures..."},
    };
    for (const Case& c : heads)
        EXPECT_EQ(ReturnHeadline(c.h, "P Q", c.dressed), QString::fromUtf8(c.headline));

    // After the club come games, goals and assists for the season (30, 12, 9), then the same three
    // for the playoffs (4, 2, 1).
    ReturnStats played{"Montreal", 30, 12, 9, 4, 2, 1};
    ReturnStats idle{"Montreal", 0, 0, 0, 0, 0, 0};
    // The last two arguments are the round and the choice of form. In the season false opens with
    // "est finalement prêt" and true with "a annoncé"; the ending depends only on whether a
    // dressed player is named.
    EXPECT_EQ(ReturnArticle("P Q", played, "X Y", 30, false),
              "P Q, de Montreal est finalement prêt à regagner l'alignement, suite à son absence. Depuis le début de "
              "la saison, il a enregistré 12 buts et ajouté 9 assistances jusqu'à maintenant cette année, en 30 "
              "parties. C'est X Y qui a écopé suite à ce retour en étant cédé aux mineures...");
    EXPECT_EQ(ReturnArticle("P Q", played, "", 30, true),
              "P Q, de Montreal a annoncé qu'il était prêt à effectuer un retour au jeu après une absence provoquée. "
              "Depuis le début de la saison, il a enregistré 12 buts et ajouté 9 assistances jusqu'à maintenant "
              "cette année, en 30 parties. Il a cependant été immédiatement rétrogradé dans le club ferme.");
    // With no games played the figures are replaced by a sentence saying so, and its text also
    // differs between the two forms.
    EXPECT_EQ(ReturnArticle("P Q", idle, "X Y", 30, false),
              "P Q, de Montreal est finalement prêt à regagner l'alignement, suite à son absence. Il n'a toujours pas "
              "joué de matchs cette saison dans la DUV mais son retour au jeu donne définitivement plus de profondeur "
              "à sa formation. C'est X Y qui a écopé suite à ce retour en étant cédé aux mineures...");
    EXPECT_EQ(ReturnArticle("P Q", idle, "", 30, true),
              "P Q, de Montreal a annoncé qu'il était prêt à effectuer un retour au jeu après une absence provoquée. "
              "Il n'a toujours pas disputé de match cette saison dans la DUV. Il a cependant été immédiatement "
              "rétrogradé dans le club ferme.");
    // Round 91 switches to the playoff figures: 2 goals, 1 assist, 4 games. The form argument is
    // true, yet the opening is the one that false gives in the season.
    EXPECT_EQ(ReturnArticle("P Q", played, "", 91, true),
              "P Q, de Montreal est finalement prêt à regagner l'alignement, suite à son absence. Depuis le début des "
              "séries, il a enregistré 2 buts et ajouté 1 assistances jusqu'à maintenant, en 4 parties. Il a "
              "cependant été immédiatement rétrogradé dans le club ferme.");
    EXPECT_EQ(ReturnArticle("P Q", idle, "X Y", 91, false),
              "P Q, de Montreal est finalement prêt à regagner l'alignement, suite à son absence. Il n'a disputé aucun "
              "match au cours des présentes séries éliminatoires. C'est X Y qui a écopé suite à ce retour en étant "
              "cédé aux mineures...");
}

TEST(InjuryReturn, SentDownLandsAfterTheHighestHealthyPlaceAndReusesAFreeNewsRow)
{
    LineLeague league;
    league.Insert("tblHeadlinesAction", {{"Page", 2}, {"Headline", "Ancienne"}, {"Article", "a"}});
    // The row that counts as free: it should be overwritten, so the table stays at two rows after
    // the first news item.
    league.Insert("tblHeadlinesAction", {{"Page", 0}, {"Headline", "None"}, {"Article", "None"}});
    // The draws are used in this order, headline first and article form second; swapping them
    // would change both texts.
    ScriptedRandom random{0.9f, 0.2f};  // h = 3 (2.7 rounds to 3), d = 0: form A
    SendReturningDown("Paul Back", "Montreal", true);
    EXPECT_EQ(league.line("Paul Back"), 28);  // healthy highest is 27; Rick Hurt (28) is injured
    EXPECT_EQ(league.line("Paul Back", "LinePP"), 0);
    EXPECT_EQ(league.line("Paul Back", "LineF"), 0);
    EXPECT_EQ(league.Count("tblHeadlinesAction"), 2);
    // Leaves out the old item, so the checks read the row that was free before.
    const QString where = "Headline <> 'Ancienne'";
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Headline", where).toString(),
              "Paul Back revient dans le feu de l'action...dans les mineures...");
    // He has 4 playoff games on file but none this season, and at round 30 only the season counts,
    // hence the "no games yet" text.
    EXPECT_TRUE(league.Get("tblHeadlinesAction", "Article", where).toString().startsWith(
        "Paul Back, de Montreal est finalement prêt à regagner l'alignement, suite à son absence. Il n'a toujours pas"));
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Page", where).toInt(), 1);
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Priority", where).toInt(), 7);
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Picture", where).toString(),
              league.folder() + "\\Images\\Joueurs\\Paul Back.jpg");
    // No free row left: the next item adds one.
    ScriptedRandom more{0.0f, 0.0f};
    // The earlier item took the free row, so this one can only be inserted: 2 rows become 3.
    SendReturningDown("Alain Côté", "Montreal", true);
    EXPECT_EQ(league.Count("tblHeadlinesAction"), 3);
}

// Bob Gainey has 4 seasons and Alain Côté exactly 3, one on each side of the waivers limit. Both
// choices are made in the same dialog, which shows that a refusal leaves it usable.
TEST(InjuryReturn, DialogAsksWaiversOnlyAboveThreeSeasonsAndNoLeavesAllAsItWas)
{
    LineLeague league;
    RecordingAudio audio;
    ::Run.PlayerName = "Paul Back";
    ::Run.CallerTag = "Joueurs";
    QPointer<frmReturnInjury> dialog = new frmReturnInjury;
    ShowAtTopLeft(dialog);
    EXPECT_EQ(dialog->windowTitle(), "Retour de la liste des blessés");
    EXPECT_EQ(dialog->Label1->text(),
              "Paul Back (C) est maintenant prêt à revenir au jeu. Que désirez-vous faire avec lui ?");
    EXPECT_EQ(dialog->Combo1->count(), 4);  // dressed: Alain, Bob, Paul (5), Yvan
    EXPECT_EQ(dialog->Combo1->itemText(0), "Alain Côté (C)");

    // Experience 4: the waivers question first; No changes nothing and the dialog stays.
    dialog->Combo1->setCurrentIndex(dialog->Combo1->findText("Bob Gainey (LW)"));
    {
        ScriptedDialogs dialogs;
        // Queued before the click because the question is asked while the click is handled; the No
        // must stop the return before any slot is changed.
        dialogs.expectBox(MsgAnswer::No, QStringLiteral("Confirmation ballottage"),
                          QStringLiteral("Étant donné que Bob Gainey compte plus de 3 années d'expérience dans la DUV, "
                                         "vous devrez le soumettre au ballottage. Voulez-vous continuer ?"));
        ::Run.WaitFlag = true;
        QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    }
    // No decision has been made yet, so the flag must still be set and the dialog must still
    // exist.
    EXPECT_TRUE(::Run.WaitFlag);
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(league.line("Bob Gainey"), 2);
    EXPECT_EQ(league.Get("tblJoueurs", "Ballot", "Nom = ?", {"Bob Gainey"}).toInt(), 0);

    // Experience 3: no question; Paul takes Alain's four slots, Alain goes to the end of the farm.
    dialog->Combo1->setCurrentIndex(dialog->Combo1->findText("Alain Côté (C)"));
    // Draws of 0 select the first headline wording, which lets the headline be compared in full at
    // the end.
    ScriptedRandom random{0.0f, 0.0f};
    QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(::Run.WaitFlag);
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
    // The returning player takes all four slots of the man he replaces, 1, 1, 2, 1, in place of
    // his own 5, 2, 0, 2.
    EXPECT_EQ(league.line("Paul Back"), 1);
    EXPECT_EQ(league.line("Paul Back", "LinePP"), 1);
    EXPECT_EQ(league.line("Paul Back", "LineSH"), 2);
    EXPECT_EQ(league.line("Paul Back", "LineF"), 1);
    // The highest healthy farm place is 27, so the player sent down gets 28 and loses his
    // special-unit slots.
    EXPECT_EQ(league.line("Alain Côté"), 28);
    EXPECT_EQ(league.line("Alain Côté", "LinePP"), 0);
    EXPECT_EQ(league.Get("tblJoueurs", "Ballot", "Nom = ?", {"Alain Côté"}).toInt(), 0);
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Headline", "").toString(),
              "Paul Back de retour dans l'alignement ! Alain Côté écope !");
}

TEST(InjuryReturn, SendDownButtonEndsTheWaitAndUnloadingWithoutADecisionNeverHangsIt)
{
    LineLeague league;
    ::Run.PlayerName = "Paul Back";
    ::Run.CallerTag = "Joueurs";
    QPointer<frmReturnInjury> dialog = new frmReturnInjury;
    ShowAtTopLeft(dialog);
    ScriptedRandom random{0.0f, 0.0f};
    ::Run.WaitFlag = true;
    QTest::mouseClick(dialog->Command2, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(::Run.WaitFlag);
    EXPECT_EQ(league.line("Paul Back"), 28);
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Headline", "").toString(),
              "Paul Back de retour mais cédé aux mineures !");

    // The desk closing its windows while the dialog is waited on: nothing moves, the wait ends.
    ::Run.PlayerName = "Alain Côté";
    // The second dialog is built after the run state names another player, so a wrong move would
    // show on Alain Côté's place.
    QPointer<frmReturnInjury> again = new frmReturnInjury;
    ShowAtTopLeft(again);
    ::Run.WaitFlag = true;
    // Closes the dialog from outside with neither button pressed. The flag must be cleared on this
    // path as well, or a loop waiting for a decision would never end.
    UnloadChildScreens();
    QApplication::processEvents();
    EXPECT_FALSE(::Run.WaitFlag);
    EXPECT_EQ(league.line("Alain Côté"), 1);
    // The one item is from the send-down in the first half; closing without a decision adds no
    // news.
    EXPECT_EQ(league.Count("tblHeadlinesAction"), 1);
}

TEST(InjuryReturn, WaiversYesPutsTheDressedPlayerOnWaivers)
{
    LineLeague league;
    ScriptedRandom random{0.0f, 0.0f};
    EXPECT_TRUE(ReturnNeedsWaivers("Bob Gainey", true));
    EXPECT_FALSE(ReturnNeedsWaivers("Alain Côté", true));
    // The two flags are both true for a skater going on waivers; the goalie test passes false for
    // both.
    ReturnInPlaceOf("Paul Back", "Bob Gainey", "Montreal", true, true);
    EXPECT_EQ(league.Get("tblJoueurs", "Ballot", "Nom = ?", {"Bob Gainey"}).toInt(), 1);
    EXPECT_EQ(league.line("Bob Gainey"), 28);
    // He had LinePP 2 himself, so 4 proves that the slot came from Bob Gainey.
    EXPECT_EQ(league.line("Paul Back", "LinePP"), 4);
}

TEST(InjuryReturn, AClubWithoutAFarmStillSendsThePlayerToTheFarm)
{
    // A bare league is used because the other one already has farm players.
    TestLeague league;
    league.AddTeam("Boston");
    league.AddSkater("Only One", "Boston", "C", {{"LineNormal", 4}, {"Injury", true}});
    league.AddSkater("Dressed", "Boston", "C", {{"LineNormal", 7}});
    ::Run.UserTeam = "Boston";
    ScriptedRandom random{0.0f, 0.0f};
    SendReturningDown("Only One", "Boston", true);
    // The highest healthy place is 7, but the next one, 8, would still be among the dressed. With
    // no farm to follow, the player starts it at 23.
    EXPECT_EQ(league.Get("tblJoueurs", "LineNormal", "Nom = 'Only One'").toInt(), 23);
}

TEST(InjuryReturn, AGoalieReturnMovesTheGoalieDepth)
{
    LineLeague league;
    // Goalies have a single order, BenchPos, instead of the four line slots. Places 1 and 2 are
    // offered for replacement; the healthy third goalie is not.
    league.AddGoalie("Patrick Roy", "Montreal", {{"BenchPos", 1}});
    league.AddGoalie("Steve Penney", "Montreal", {{"BenchPos", 2}});
    league.AddGoalie("Third Man", "Montreal", {{"BenchPos", 3}});
    league.AddGoalie("Back Goalie", "Montreal", {{"BenchPos", 4}, {"Injury", true}});
    EXPECT_EQ(ReturnChoiceLines("Montreal", false), QStringList({"Patrick Roy (G)", "Steve Penney (G)"}));
    ScriptedRandom random{0.0f, 0.0f};
    ReturnInPlaceOf("Back Goalie", "Steve Penney", "Montreal", false, false);
    EXPECT_EQ(league.Get("tblGardiens", "BenchPos", "Nom = 'Back Goalie'").toInt(), 2);
    // Steve Penney gives up 2 and lands on 4, the place after Third Man's 3 and the one the
    // returning goalie held.
    EXPECT_EQ(league.Get("tblGardiens", "BenchPos", "Nom = 'Steve Penney'").toInt(), 4);
}

}  // namespace
