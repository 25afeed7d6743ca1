/*
 * Checks the pop-ups shown at a turn, from the helpers that build texts, paths and lists up to
 * whole screens driven by mouse clicks. A test fills a league with rows, calls the code, then
 * reads back the rows it wrote or what the widgets displayed. The calls that show a screen return
 * only once it is dismissed, so the click has to be arranged before the call. Run state and the
 * screen registry are global, so a test that registers its own screen takes it out again before
 * its locals go.
 */
#include "TestLeague.h"
#include "TestPrinters.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "career/TurnPopUps.h"
#include "shell/TurnScreens.h"
#include "career/frmEvent1.h"
#include "career/frmEvent2.h"
#include "shell/frmFax.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedRandom.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Clicks the named button of the loaded screen of that name as soon as it shows.
void ClickWhenShown(const QString& screen, const QString& button, std::function<void(QWidget*)> before = {})
{
    // Captured by copy: the callback runs after this function has returned, when the callers'
    // temporary strings would be gone.
    WhenReady([screen] { return FindLoadedScreen(screen) != nullptr; }, [=] {
        QWidget* w = FindLoadedScreen(screen);
        if (before)
            before(w);
        // The click comes last because it may close the screen, and `before` still needs its
        // widgets.
        QTest::mouseClick(w->findChild<QPushButton*>(button), Qt::LeftButton);
    });
}
}  // namespace

TEST(EventText, ReplacesEveryPlaceholderExactly)
{
    // Both "#Player#" are replaced, while "#player#" stays because case counts.
    EXPECT_EQ(EventText("#Player# a vu #Player# à #Team#, pas #player#.", "Roy", "Montreal"),
              "Roy a vu Roy à Montreal, pas #player#.");
}

TEST(EventMusicPath, OnlyABareFileNameUnderMusique)
{
    EXPECT_EQ(EventMusicPath("C:/Orv", "Triste.mp3"), "C:/Orv\\Musique\\Triste.mp3");
    // An empty name, a climb to the parent folder, a drive, a subfolder and a wildcard each give
    // an empty path; the name is not trimmed into an acceptable one.
    for (const char* bad : {"", "..\\..\\x.mp3", "C:\\x.mp3", "sous/x.mp3", "*.mp3"})
        EXPECT_EQ(EventMusicPath("C:/Orv", bad), "") << bad;
}

TEST(EventChoiceNames, ByPositionSortedAndUnknownNamesNobody)
{
    // Zed goes in before Adam so that insertion order cannot pass for sorting. Ferme and Vieux
    // differ in both line and age, so the pair does not tell which of the two keeps Vieux off the
    // farm list.
    TestLeague lg;
    lg.AddSkater("Zed", "Montreal", "C", {{"LineNormal", 1}});
    lg.AddSkater("Adam", "Montreal", "D", {{"LineNormal", 5}});
    lg.AddSkater("Blesse", "Montreal", "D", {{"LineNormal", 5}, {"Injury", true}});
    lg.AddSkater("Ferme", "Montreal", "LW", {{"LineNormal", 23}, {"Age", 22}});
    lg.AddSkater("Vieux", "Montreal", "LW", {{"LineNormal", 24}, {"Age", 30}});
    lg.AddSkater("Autre", "Boston", "D", {{"LineNormal", 5}});
    lg.AddGoalie("Gardien", "Montreal", {{"BenchPos", 3}});
    EXPECT_EQ(EventChoiceNames("All", "Montreal"), (QStringList{"Adam", "Zed"}));
    EXPECT_EQ(EventChoiceNames("D", "Montreal"), QStringList{"Adam"});
    EXPECT_EQ(EventChoiceNames("G", "Montreal"), QStringList{"Gardien"});
    EXPECT_EQ(EventChoiceNames("Farm", "Montreal"), QStringList{"Ferme"});
    EXPECT_EQ(EventChoiceNames("X", "Montreal"), QStringList{});
}

TEST(RecordEventChoice, MoodClampedAndOneLllRecordHoldingTheLaterChoice)
{
    TestLeague lg;
    lg.Insert("tblEvents", {{"NoAuto", 4}, {"Event", "x"}, {"MoodAffect", -3}});
    lg.Insert("tblEvents", {{"NoAuto", 5}, {"Event", "y"}, {"MoodAffect", 1}});
    lg.AddSkater("Roy", "Montreal", "C", {{"Emotion", 0}});
    lg.AddGoalie("Price", "Montreal", {{"Emotion", 2}});
    // A record of another kind, there to show that replacing the LLL record leaves it alone.
    lg.Insert("tblMultiGMActions", {{"UniqueIdent", "EEE"}, {"Value1", "Roy"}});

    // 0 - 3 would be -3 and stops at -2; below, 2 + 1 would be 3 and stops at 2.
    RecordEventChoice("Montreal", 4, "Roy");
    EXPECT_EQ(lg.Get("tblJoueurs", "Emotion", "Nom = 'Roy'").toInt(), -2);
    RecordEventChoice("Montreal", 5, "Price");
    EXPECT_EQ(lg.Get("tblGardiens", "Emotion", "Nom = 'Price'").toInt(), 2);

    EXPECT_EQ(lg.Count("tblMultiGMActions", "UniqueIdent = 'LLL'"), 1);
    EXPECT_EQ(lg.Get("tblMultiGMActions", "Value2", "UniqueIdent = 'LLL'").toString(), "5");
    EXPECT_EQ(lg.Get("tblMultiGMActions", "Value3", "UniqueIdent = 'LLL'").toString(), "Price");
    EXPECT_EQ(lg.Get("tblMultiGMActions", "Value1", "UniqueIdent = 'LLL'").toString(), "Montreal");
    // The EEE record and the single LLL one.
    EXPECT_EQ(lg.Count("tblMultiGMActions"), 2);
}

TEST(WaiverFaxLines, SkatersAndGoaliesOfEveryClubSorted)
{
    TestLeague lg;
    lg.AddSkater("Tremblay", "Montreal", "C", {{"Ballot", true}});
    lg.AddSkater("Bergeron", "Boston", "D", {{"Ballot", true}});
    // On waivers but with "FA" as club, so no line is expected for him.
    lg.AddSkater("Libre", "FA", "D", {{"Ballot", true}});
    lg.AddSkater("Normal", "Boston", "D");
    lg.AddGoalie("Dryden", "Montreal", {{"Ballot", true}});
    QStringList texts;
    for (const FaxLine& l : WaiverFaxLines())
        texts << l.text;
    // Dryden falls between two skaters: the lines are sorted after goalies and skaters are put
    // together.
    EXPECT_EQ(texts, (QStringList{"Bergeron (D), par Boston", "Dryden (G), par Montreal", "Tremblay (C), par Montreal"}));
}

TEST(EightBall, DrawsOneToTwentyFiveWithTheEndsHalfAsLikely)
{
    // The draw is multiplied by 24, rounded, then 1 is added: 0.99 gives 23.76, 24, then 25. Only
    // products below 0.5 give 1 and only those from about 23.5 up give 25, half the width that
    // leads to any number between.
    EXPECT_EQ(EightBallDraw(0.0f), 1);
    EXPECT_EQ(EightBallDraw(0.02f), 1);      // 0.48 → 0
    EXPECT_EQ(EightBallDraw(0.0625f), 3);    // 1.5 → 2
    EXPECT_EQ(EightBallDraw(0.99f), 25);
    EXPECT_EQ(EightBallAnswer(1), "Dans vos rêves seulement !!!");
    EXPECT_EQ(EightBallAnswer(25), "Disons que cela est possible à 20%");
}

class PopUpScreens : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Repeated before each test, since some tests here change the registry.
        RegisterTurnScreens();
        ::Run.UserTeam = "Montreal";
    }
    TestLeague lg;
    RecordingAudio audio;
};

TEST_F(PopUpScreens, OnlyTheFirstEventRowIsShown)
{
    lg.Insert("tblEvents", {{"NoAuto", 7}, {"Event", "#Player# fête à #Team#"}, {"Sound", "Fete.mp3"}});
    lg.Insert("tblEvents", {{"NoAuto", 8}, {"Event", "Deuxième"}});
    lg.WriteFile("Musique/Fete.mp3", "ID3");
    lg.Insert("tblMultiPopUp", {{"Equipe", "Montreal"}, {"PopUpType", "Event"}, {"Value1", "7"}, {"Value2", "Roy"}});
    lg.Insert("tblMultiPopUp", {{"Equipe", "Montreal"}, {"PopUpType", "Event"}, {"Value1", "8"}, {"Value2", "Roy"}});
    QString shown;
    // The text is read before the click, while the label surely still exists.
    ClickWhenShown("frmEvent1", "Command1", [&](QWidget* w) { shown = w->findChild<QLabel*>("Label1")->text(); });
    ShowTurnPopUps();
    EXPECT_EQ(shown, "Roy fête à Montreal");
    EXPECT_FALSE(::Run.WaitFlag);
    // A dismissed screen may be unloaded or merely hidden; both count as closed.
    QWidget* left = FindLoadedScreen("frmEvent1");
    EXPECT_TRUE(!left || !left->isVisible());
    bool played = false;
    for (const auto& e : audio.events())
        played = played || (e.verb == RecordingAudio::Verb::Play && e.file.endsWith("Fete.mp3"));
    EXPECT_TRUE(played);
}

TEST_F(PopUpScreens, AChoiceMovesTheChosenPlayerAndRecordsIt)
{
    lg.Insert("tblEvents", {{"NoAuto", 3}, {"Event", "Choisissez"}, {"Position", "D"}, {"MoodAffect", 1}});
    lg.Insert("tblMultiPopUp", {{"Equipe", "Montreal"}, {"PopUpType", "Event"}, {"Value1", "3"}, {"Value2", "Choice"}});
    lg.AddSkater("Markov", "Montreal", "D", {{"LineNormal", 4}});
    lg.AddSkater("Gorges", "Montreal", "D", {{"LineNormal", 5}});
    ClickWhenShown("frmEvent2", "Command1", [](QWidget* w) {
        auto* list = w->findChild<QListWidget*>("List1");
        // A failed ASSERT leaves only this lambda; the click still follows, so the screen is
        // dismissed.
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->currentItem()->text(), "Gorges");  // sorted, first line selected
        // Moves off the default line, so Markov in the records proves that the selection was read.
        list->setCurrentRow(1);
    });
    ShowTurnPopUps();
    EXPECT_EQ(lg.Get("tblJoueurs", "Emotion", "Nom = 'Markov'").toInt(), 1);
    EXPECT_EQ(lg.Get("tblMultiGMActions", "Value3", "UniqueIdent = 'LLL'").toString(), "Markov");
    EXPECT_EQ(lg.Get("tblMultiGMActions", "Value2", "UniqueIdent = 'LLL'").toString(), "3");
}

TEST_F(PopUpScreens, AChoiceWithNobodyToChooseClosesAndWritesNothing)
{
    // No skater is added, so the "Farm" list is empty and the click has nobody to record.
    lg.Insert("tblEvents", {{"NoAuto", 3}, {"Event", "Choisissez"}, {"Position", "Farm"}, {"MoodAffect", 1}});
    lg.Insert("tblMultiPopUp", {{"Equipe", "Montreal"}, {"PopUpType", "Event"}, {"Value1", "3"}, {"Value2", "Choice"}});
    ClickWhenShown("frmEvent2", "Command1");
    ShowTurnPopUps();
    EXPECT_FALSE(::Run.WaitFlag);
    EXPECT_EQ(lg.Count("tblMultiGMActions"), 0);
}

TEST_F(PopUpScreens, ProspectReportsEachWaitedOnAndSkippedWhileUnregistered)
{
    for (const char* n : {"P1", "P2", "P3"}) {
        lg.Insert("tblProspects", {{"Nom", n}});
        lg.Insert("tblMultiPopUp", {{"Equipe", "Montreal"}, {"PopUpType", "Prospect"}, {"Value1", n}});
    }
    UnregisterScreen("frmScoutReport");  // another test may have registered every screen
    ShowTurnPopUps();  // no scout report screen: nothing shown, nothing waits
    EXPECT_FALSE(::Run.WaitFlag);

    QStringList seen;
    // The name is noted as the screen is created, so the player must be set in the run state
    // before that.
    RegisterScreen("frmScoutReport", [&seen] {
        auto* w = new QWidget;
        seen << ::Run.PlayerName;
        // The zero timer fires once the event loop runs, after this function has returned the
        // widget; ending the wait right here would come before the caller starts waiting.
        QTimer::singleShot(0, w, [w] {
            EndWait();
            w->close();
        });
        return w;
    });
    // The same rows serve again: the call that showed nothing did not use them up.
    ShowTurnPopUps();
    // The registered function holds a reference to `seen` and must not outlive it.
    UnregisterScreen("frmScoutReport");
    EXPECT_EQ(seen, (QStringList{"P1", "P2", "P3"}));
    EXPECT_TRUE(::Run.ScoutReportPopUp);
}

TEST_F(PopUpScreens, TheFaxListsThePlayersOnWaiversAndOnlyWhenThereAreAny)
{
    ShowWaiverFax();  // nobody on waivers: no fax, no wait
    EXPECT_FALSE(::Run.WaitFlag);

    lg.AddSkater("Jean Roy", "Boston", "C", {{"Ballot", true}});
    QStringList lines;
    ClickWhenShown("frmFax", "Command1", [&](QWidget* w) {
        auto* list = w->findChild<QListWidget*>("List1");
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
    });
    ShowWaiverFax();
    EXPECT_EQ(lines, QStringList{"Jean Roy (C), par Boston"});
    EXPECT_FALSE(::Run.WaitFlag);
}

TEST_F(PopUpScreens, TheFaxCardFindsAPlayerWhoseNameHoldsABlank)
{
    lg.AddSkater("Jean Roy", "Boston", "C", {{"Ballot", true}});
    QString carded;
    // Reads the current record as the card is created, so the player must have been looked up by
    // then.
    RegisterScreen("frmCarteJoueur", [&carded] {
        carded = ::Run.MainRecordset.Field("Nom").toString();
        return new QWidget;
    });
    // Built directly, so nothing waits on it. Its line reads "Jean Roy (C), par Boston"; cutting
    // the name at the first blank would look for "Jean".
    frmFax fax;
    QTest::mouseClick(fax.Command2, Qt::LeftButton);
    UnregisterScreen("frmCarteJoueur");
    EXPECT_EQ(carded, "Jean Roy");
    EXPECT_EQ(::Run.CallerTag, "Fax");
}
