/*
 * Checks the career screens and the helpers behind them on small leagues filled row by row. Two
 * fixtures give their tests a fresh TestLeague and set the global ::Run state; values planted in
 * the tables then come back as label texts, bar pictures and widths, or as rows written by a
 * click. Message boxes are queued in ScriptedDialogs before the call that raises them, and the
 * player card screens are swapped for recorders in the screen registry. The last tests grab
 * screens as images and measure pixels, to see whether headings are drawn and grounds are dark.
 */
#include "TestLeague.h"
#include "career/CareerScreens.h"
#include "career/ClickLabel.h"
#include "career/GMOffice.h"
#include "career/SkillsContest.h"
#include "career/frmAbilities.h"
#include "career/frmAllStarSelect.h"
#include "career/frmAttribDG.h"
#include "career/frmBureauPrez.h"
#include "art/DeskArt.h"
#include "platform/PictureBox.h"
#include "platform/TabListBox.h"
#include "shell/NewsStep.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "shell/TurnStart.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedDialogs.h"

#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Records which card a screen opened, on which row and with which word.
struct CardSpy {
    // The factory in place is saved before its name is registered again, so the destructor can put
    // it back. The replacement captures this, so a spy must stay at one address for as long as it
    // is registered. It returns a bare QWidget, which keeps the real card from being built.
    CardSpy()
    {
        for (const char* card : {"frmCarteJoueur", "frmCarteGardien"}) {
            const QString name = QString::fromLatin1(card);
            saved.push_back({name, RegisteredScreenFactory(name)});
            RegisterScreen(name, [this, name] {
                opened << name;
                // Row and tag are read at the moment the card is asked for, since later clicks can
                // change both. With no current row an empty string is stored, so the three lists
                // stay the same length and an index means the same opening in each.
                rowNames << (::Run.MainRecordset.HasCurrent() ? ::Run.MainRecordset["Nom"].toString() : QString());
                tags << ::Run.CallerTag;
                return new QWidget;
            });
        }
    }
    // The names must be released here, or the registry would keep lambdas that write through a
    // dead spy. A name that had no factory before is left unregistered; the others get their own
    // back.
    ~CardSpy()
    {
        for (auto& [name, factory] : saved) {
            UnregisterScreen(name);
            if (factory)
                RegisterScreen(name, factory);
        }
    }
    QStringList opened, rowNames, tags;
    std::vector<std::pair<QString, ScreenFactory>> saved;
};

// Colour of the selected name on the All-Star screen. It is compared exactly, so a label in
// another shade of green counts as not selected.
const QColor screensGreen(0, 255, 0);
}  // namespace

// The place of the step matters as well as its presence: the All-Star article has to come directly
// before the local news of page 1. Were both names absent, indexOf would give -1 twice, and -1 + 1
// = 0 still fails the comparison.
TEST(CareerRegistration, ScreensAndTheAllStarPageStepAreRegistered)
{
    RegisterAllScreens();
    for (const char* s : {"frmConfPresse", "frmAllStarSelect", "frmAbilities", "frmAttribDG", "frmBureauPrez"})
        EXPECT_TRUE(IsScreenRegistered(s)) << s;
    EXPECT_TRUE(IsNewsPageStepRegistered(NewsPageSteps::WriteAllStarArticle));
    EXPECT_EQ(NewsPageStepNames().indexOf(NewsPageSteps::WriteAllStarArticle) + 1,
              NewsPageStepNames().indexOf(NewsPageSteps::WritePage1LocalNews));
    // Takes the names from WeekScreens instead of a fixed list, so a screen put into one of these
    // weeks without a factory fails here under its own name.
    for (int week : {50, 58, 59})
        for (const QString& screen : WeekScreens(week))
            EXPECT_TRUE(IsScreenRegistered(screen)) << screen.toStdString();
}

namespace {
// ::Run is global and outlives a test, so the user's club is set anew each time instead of being
// inherited from whichever test ran before. The league is a member, so rows inserted by one test
// are not seen by the next.
class AllStarScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::Run.UserTeam = "Montreal";
    }
    TestLeague lg;
    RecordingAudio audio;
};
}  // namespace

// Rank follows CurStar, not insertion: Premier with 9 goes in after Jean De Lisle with 5, yet
// takes label 3 as number 1. In the star tables InjuryType carries the conference, and together
// with the position it picks the block of labels: eastern centres start at 3, western defenders at
// 33, eastern goalies at 26.
TEST_F(AllStarScreenTest, LabelsFollowTheMapAndOneIsGreen)
{
    lg.Insert("tblJoueursStar", {{"Nom", "Jean De Lisle"}, {"Equipe", "Boston"}, {"Position", "C"}, {"CurStar", 5}, {"InjuryType", "East"}});
    lg.Insert("tblJoueursStar", {{"Nom", "Premier"}, {"Equipe", "Ottawa"}, {"Position", "C"}, {"CurStar", 9}, {"InjuryType", "East"}});
    lg.Insert("tblJoueursStar", {{"Nom", "Ouest"}, {"Equipe", "Calgary"}, {"Position", "D"}, {"CurStar", 9}, {"InjuryType", "West"}});
    lg.Insert("tblGardiensStar", {{"Nom", "Price"}, {"Equipe", "Montreal"}, {"CurStar", 9}, {"InjuryType", "East"}});
    // These two also go into the ordinary player tables, because their cards are opened below and
    // the main recordset must then stand on a row with their name.
    lg.AddGoalie("Price", "Montreal");
    lg.AddSkater("Jean De Lisle", "Boston", "C");
    frmAllStarSelect screen;
    EXPECT_EQ(screen.NameLabel(3)->text(), "1. Premier, Ottawa");
    EXPECT_EQ(screen.NameLabel(4)->text(), "2. Jean De Lisle, Boston");
    EXPECT_EQ(screen.NameLabel(33)->text(), "1. Ouest, Calgary");
    EXPECT_EQ(screen.NameLabel(26)->text(), "1. Price, Montreal");
    EXPECT_EQ(screen.NameLabel(5)->text(), "");  // a short roster leaves labels empty
    EXPECT_EQ(LabelTextColor(screen.NameLabel(3)), screensGreen);
    // Rank and club are cut off, but the spaces inside the name have to survive, which is why a
    // name of three words is used.
    EXPECT_EQ(AllStarLabelName("2. Jean De Lisle, Boston"), "Jean De Lisle");

    CardSpy spy;
    QTest::mouseClick(screen.NameLabel(4), Qt::LeftButton);
    QTest::mouseClick(screen.NameLabel(26), Qt::LeftButton);
    // Label 3 began green and two other labels were clicked, so a count of one shows that each
    // click takes the mark from the label before. The null check allows for numbers between 3 and
    // 53 that have no label.
    int green = 0;
    for (int n = 3; n <= 53; ++n)
        if (screen.NameLabel(n) && LabelTextColor(screen.NameLabel(n)) == screensGreen)
            ++green;
    EXPECT_EQ(green, 1);
    // Command1 acts on the green name. Label 26 was clicked last, so the first press opens Price
    // on the goalie card; after label 4 is clicked again the second press opens the skater card.
    QTest::mouseClick(screen.Command1, Qt::LeftButton);
    QTest::mouseClick(screen.NameLabel(4), Qt::LeftButton);
    QTest::mouseClick(screen.Command1, Qt::LeftButton);
    EXPECT_EQ(spy.opened, (QStringList{"frmCarteGardien", "frmCarteJoueur"}));
    EXPECT_EQ(spy.rowNames, (QStringList{"Price", "Jean De Lisle"}));
    EXPECT_EQ(spy.tags, (QStringList{"AllStar", "AllStar"}));
    EXPECT_EQ(::Run.PlayerName, "Jean De Lisle");
}

// Results take a decimal comma and lose an empty fraction: 3.0 reads "3 BC". The accuracy number
// packs targets and shots together: 1 is one target in 8 shots, while 5 and 8 both mean four
// targets, in 12 - 5 = 7 and 12 - 8 = 4 shots.
TEST(SkillsTexts, ResultsAndAccuracy)
{
    EXPECT_EQ(SkillsResultText("ASControl", 9.5f), "9,5 sec");
    EXPECT_EQ(SkillsResultText("ASHardShot", 101.4f), "101,4 mph");
    EXPECT_EQ(SkillsResultText("ASGoalieBreak", 3.0f), "3 BC");
    EXPECT_EQ(SkillsAccuracyText(8), "4 cibles, 4 tirs");
    EXPECT_EQ(SkillsAccuracyText(1), "1 cibles, 8 tirs");
    EXPECT_EQ(SkillsAccuracyText(5), "4 cibles, 7 tirs");
}

// Command2 moves the contest on by one step per press: five presses reveal the five events in
// turn, and the sixth closes the screen and clears WaitFlag. Before its turn an event lists dashes
// instead of results and its panel shows an earlier champion.
TEST_F(AllStarScreenTest, SkillsContestRevealsEventByEventThenCloses)
{
    ::Run.SeasonYear = 2013;
    int k = 0;
    for (const SkillsEvent& e : SkillsEvents()) {
        // Clubs run against the results: i = 1 has the lowest result and Club6, i = 6 the highest
        // and Club1. The hidden list starts with ASControl-6 of Club1, so seeing ASControl-1 on
        // top after the press proves a new sort by result. Adding k sets the events apart: the
        // hardest shot, with k = 2, peaks at 2.5 * 6 + 2 = 17.
        for (int i = 1; i <= 6; ++i)
            lg.Insert("tblAbilities", {{"Competition", e.key}, {"Equipe", QString("Club%1").arg(7 - i)},
                                       {"Nom", QString("%1-%2").arg(e.key).arg(i)}, {"Result1", 2.5 * i + k}});
        // StarType holds the champion's result here, as text with a decimal comma. Of the two rows
        // per event the panel is expected to show the one from 2012.
        lg.Insert("tblTrophees", {{"Award", e.key}, {"Year", 2013}, {"Name1", "Dernier"}, {"StarType", "1"}});
        lg.Insert("tblTrophees", {{"Award", e.key}, {"Year", 2012}, {"Name1", "Ancien"}, {"StarType", "12,5"}});
        ++k;
    }
    lg.Update("tblAbilities", {{"Result1", 8}}, "Competition = 'ASAccuracy' AND Nom = 'ASAccuracy-2'");
    // Leaves this event a single trophy row, the case in which its panel has no earlier champion
    // to show.
    lg.db().Exec("DELETE FROM tblTrophees WHERE Award = 'ASGoalieBreak' AND Year = 2012");
    // The only contestant who also gets a row in a player table. The card opened near the end is
    // accordingly a goalie's.
    lg.AddGoalie("ASGoalieBreak-1", "Club6");
    {
        // The generic portrait of the initial A ("Ancien", "ASControl-1").
        QImage face(8, 8, QImage::Format_RGB32);
        // What the picture shows is of no interest, since the checks only ask that the picture
        // boxes are not blank. It is encoded in memory because WriteFile is given bytes.
        face.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        face.save(&buffer, "JPG");
        lg.WriteFile("Images/CustomJoueurs/Joueur1.jpg", bytes);
    }
    auto* screen = new frmAbilities;
    ShowAtTopLeft(screen);
    EXPECT_EQ(screen->Lists[0]->count(), 6);
    EXPECT_EQ(screen->Lists[0]->item(0)->text(), "ASControl-6\tClub1\t------------");
    EXPECT_EQ(screen->Lists[0]->currentRow(), 0);
    EXPECT_EQ(screen->NameLabels[1]->text(), "2012 : Ancien");
    EXPECT_EQ(screen->ResultLabels[1]->text(), "12,5 sec");
    EXPECT_FALSE(screen->Images[1]->isBlank());  // the previous champion's photo
    EXPECT_EQ(screen->NameLabels[4]->text(), "");  // one history row only: the panel stays empty

    QTest::mouseClick(screen->Command2, Qt::LeftButton);  // puck control, ascending
    EXPECT_EQ(screen->Lists[0]->item(0)->text(), "ASControl-1\tClub6\t2,5 sec");
    // The winner takes over the panel of the earlier champion, under the year SeasonYear + 1: 2013
    // gives "2014".
    EXPECT_EQ(screen->NameLabels[0]->text(), "2014 : ASControl-1");
    EXPECT_FALSE(screen->Images[0]->isBlank());  // the winner's photo
    // This press reveals the second event, which is not checked; the next one reaches the hardest
    // shot.
    QTest::mouseClick(screen->Command2, Qt::LeftButton);
    QTest::mouseClick(screen->Command2, Qt::LeftButton);  // hardest shot, descending
    EXPECT_EQ(screen->Lists[2]->item(0)->text(), "ASHardShot-6\tClub1\t17 mph");
    EXPECT_EQ(screen->ResultLabels[2]->text(), "17 mph");
    QTest::mouseClick(screen->Command2, Qt::LeftButton);  // accuracy, descending
    // ASAccuracy-6 holds at least 2.5 * 6 = 15, yet reads the same as a result of 8: the wording
    // does not go beyond four targets in four shots.
    EXPECT_EQ(screen->Lists[3]->item(0)->text(), "ASAccuracy-6\tClub1\t4 cibles, 4 tirs");
    QTest::mouseClick(screen->Command2, Qt::LeftButton);  // breakaways
    EXPECT_EQ(screen->Lists[4]->currentRow(), 0);
    // Revealing an event selects its first row and must also drop the selection in the list before
    // it, so that a single contestant stays marked.
    EXPECT_TRUE(screen->Lists[3]->selectedItems().isEmpty());

    CardSpy spy;
    QTest::mouseClick(screen->Command1, Qt::LeftButton);
    EXPECT_EQ(spy.opened, QStringList{"frmCarteGardien"});
    EXPECT_EQ(spy.tags, QStringList{"Ability"});

    ::Run.WaitFlag = true;
    QTest::mouseClick(screen->Command2, Qt::LeftButton);
    EXPECT_FALSE(::Run.WaitFlag);
    // The screen is looked up again by name because closing may have destroyed it. Both outcomes,
    // unloaded or merely hidden, count as closed.
    QWidget* left = FindLoadedScreen("frmAbilities");
    EXPECT_TRUE(!left || !left->isVisible());
}

// Values sit right at the limits, where a wrong comparison would show. Payroll differs from the
// other bars in having green in the middle: with limits of 40 and 60 million, green runs from 43
// to 57 inclusive, yellow covers the 3 million inside either limit, the floor itself included, and
// red lies outside.
TEST(OfficeBars, ColoursAndWidthsAtTheBounds)
{
    const QString red = "\\Images\\Barres\\Rouge.jpg", yellow = "\\Images\\Barres\\Jaune.jpg",
                  green = "\\Images\\Barres\\Verte.jpg";
    EXPECT_EQ(AttributeBarPicture(4), red);
    EXPECT_EQ(AttributeBarPicture(5), yellow);
    EXPECT_EQ(AttributeBarPicture(8), green);
    EXPECT_EQ(HealthBarPicture(39), red);
    EXPECT_EQ(HealthBarPicture(40), yellow);
    EXPECT_EQ(HealthBarPicture(70), green);
    EXPECT_EQ(PresidentBarPicture(29), red);
    EXPECT_EQ(PresidentBarPicture(30), yellow);
    EXPECT_EQ(PresidentBarPicture(69), yellow);
    EXPECT_EQ(PresidentBarPicture(70), green);
    const double lo = 40e6, hi = 60e6;
    EXPECT_EQ(PayrollBarPicture(lo - 1, lo, hi), red);
    EXPECT_EQ(PayrollBarPicture(lo, lo, hi), yellow);
    EXPECT_EQ(PayrollBarPicture(lo + 3e6, lo, hi), green);
    EXPECT_EQ(PayrollBarPicture(hi - 3e6, lo, hi), green);
    EXPECT_EQ(PayrollBarPicture(hi - 3e6 + 1, lo, hi), yellow);
    EXPECT_EQ(PayrollBarPicture(hi + 1, lo, hi), red);
    // The width is the share of the span from floor to ceiling, not of the ceiling alone. 50
    // million is halfway between 40 and 60, and half of 329 is 164.5, drawn as 164. Below the
    // floor one pixel remains, so the bar does not vanish or turn negative.
    EXPECT_EQ(PayrollBarWidth(lo - 5e6, lo, hi, 329), 1);
    EXPECT_EQ(PayrollBarWidth(50e6, lo, hi, 329), 164);
    EXPECT_EQ(PayrollBarWidth(hi, lo, hi, 329), 329);
    EXPECT_EQ(PayrollBarWidth(hi, hi, hi, 329), 329);  // floor equal to ceiling: no division
    EXPECT_EQ(PayrollBarWidth(hi - 1, hi, hi, 329), 1);
    // The arguments are games and then wins: 5 of 8 is 62.5 percent, shown as 62. Without games
    // there is nothing to divide by, hence "NA".
    EXPECT_EQ(WinPercentText(0, 0), "NA");
    EXPECT_EQ(WinPercentText(8, 5), "62 %");
    // Amounts are turned into millions with one decimal, 35.55 becoming 35,6, and a whole number
    // of millions loses its decimal.
    EXPECT_EQ(PlafondText("Min : ", 35550000), "Min : 35,6 millions");
    EXPECT_EQ(PlafondText("Max : ", 60000000), "Max : 60 millions");
}

namespace {
// Respect 0, Negociation 12 and FaithPlayer 104 are out of range on purpose, so that closing the
// office has something to clamp. The two salaries add up to 15 million, below the floor of 40,
// which decides both the payroll bar and the preseason estimate.
class GMOfficeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::Run.UserTeam = "Montreal";
        ::Run.CurrentRound = 20;
        lg.AddTeams();
        lg.SetSettings({{"MinPlafond", 40000000}, {"MaxPlafond", 60000000}});
        lg.SetLeagueInfos({{"NomLigue", "Ligue"}});
        // An update only touches rows that exist, so AddTeams has to come first. Sante is stored
        // as text, unlike its neighbours.
        lg.Update("tblTeam", {{"MainUserFirstName", "Marc"}, {"MainUserLastName", "Bergevin"}, {"Popularite", 5},
                              {"Influence", 8}, {"Respect", 0}, {"Negociation", 12}, {"Sante", "40"},
                              {"FaithPrez", 50}, {"FaithPopu", 29}, {"FaithPlayer", 104}},
                  "Equipe = 'Montreal'");
        lg.AddSkater("Subban", "Montreal", "D", {{"Salaire", 9000000}});
        lg.AddGoalie("Price", "Montreal", {{"Salaire", 6000000}});
        InstallDeskPictures(lg.folder());
    }
    int actions() { return lg.Count("tblMultiGMActions"); }
    TestLeague lg;
    RecordingAudio audio;
};
}  // namespace

// TakeGMStand returns true only when the stand was taken. Going down to the locker room asks
// nothing beforehand, while praise and blame first want a Yes. The boxes are queued in the order
// in which the calls raise them, so moving a call means moving its boxes too.
TEST_F(GMOfficeTest, EachStandOncePerTurnWithOneActionRow)
{
    ScriptedDialogs dialogs;
    dialogs.expectBox(MsgAnswer::OK, QString("Impact à venir"), QString("Vous connaîtrez l'impact de votre action au prochain tour..."));
    dialogs.expectBox(MsgAnswer::OK, QString("Erreur Descente dans le vestiaire."),
                      QString("Vous êtes déjà descendu dans le vestiaire ce tour-ci."));
    EXPECT_TRUE(TakeGMStand(GMStand::Locker));
    EXPECT_FALSE(TakeGMStand(GMStand::Locker));
    EXPECT_EQ(lg.Count("tblMultiGMActions", "UniqueIdent = 'RRR' AND Value1 = 'Montreal'"), 1);

    dialogs.expectBox(MsgAnswer::Yes, QString("Confirmation Féliciter"));
    dialogs.expectBox(MsgAnswer::OK, QString("Impact à venir"));
    dialogs.expectBox(MsgAnswer::OK, QString("Erreur Blâmer Entraîneur"));
    EXPECT_TRUE(TakeGMStand(GMStand::PraiseCoach));
    // Praise and blame of the coach share one allowance per turn, so having praised him blocks
    // blaming him. The refusal comes before the question, which is why no confirmation is queued
    // for it.
    EXPECT_FALSE(TakeGMStand(GMStand::BlameCoach));
    EXPECT_EQ(lg.Count("tblMultiGMActions", "UniqueIdent = 'NNN'"), 1);

    // A goalie is found in the second table; the praise is written with his name.
    dialogs.expectBox(MsgAnswer::Yes, QString("Confirmation Féliciter"),
                      QString("Êtes-vous sûr de vouloir féliciter Price dans les journaux ? Vous ne pourrez pas le "
                              "féliciter à nouveau cette saison et vous n'avez droit qu'à un commentaire sur les joueurs "
                              "par tour."));
    dialogs.expectBox(MsgAnswer::OK, QString("Impact à venir"));
    dialogs.expectBox(MsgAnswer::OK, QString("Erreur Féliciter Joueur"),
                      QString("Vous avez déjà émis vos commentaires sur un joueur pendant ce tour."));
    // Two limits are at work. One comment on players per turn stops Subban, although nobody has
    // praised him yet; one praise per player and season is kept as AlreadyCong on the player's own
    // row.
    EXPECT_TRUE(TakeGMStand(GMStand::PraisePlayer, "Price"));
    EXPECT_FALSE(TakeGMStand(GMStand::PraisePlayer, "Subban"));
    EXPECT_TRUE(lg.Get("tblGardiens", "AlreadyCong", "Nom = 'Price'").toBool());
    EXPECT_EQ(lg.Get("tblMultiGMActions", "Value2", "UniqueIdent = 'QQQ'").toString(), "Price");
    // One row each for locker room, coach and player; the three refusals in between added none.
    EXPECT_EQ(actions(), 3);

    // Next turn: the player's season flag still refuses him.
    lg.SetLeagueInfos({{"AlreadyCommentPlayer", false}});
    // With the turn flag cleared, the refusal now comes from AlreadyCong and has its own wording,
    // again without a confirmation first.
    dialogs.expectBox(MsgAnswer::OK, QString("Erreur Féliciter Joueur"),
                      QString("Vous ou un autre DG a déjà félicité ce joueur cette année dans les journaux. Impossible "
                              "de procéder à nouveau."));
    EXPECT_FALSE(TakeGMStand(GMStand::PraisePlayer, "Price"));
    EXPECT_EQ(actions(), 3);
}

// A stand may use up its allowance only once its action row is in the table. Answering No is the
// first way to stop short of that, a failing insert the second.
TEST_F(GMOfficeTest, NoWritesNothingAndAFailedSendSpendsNothing)
{
    ScriptedDialogs dialogs;
    dialogs.expectBox(MsgAnswer::No, QString("Confirmation Blâmer"));
    EXPECT_FALSE(TakeGMStand(GMStand::BlameCoach));
    EXPECT_FALSE(lg.Get("tblMultiLeagueInfos", "AlreadyCommentCoach", "1").toBool());
    EXPECT_EQ(actions(), 0);

    // The trigger makes SQLite refuse the row, so the failure comes after the user has said Yes.
    // Neither the turn flag nor the player's season flag may be set then, or a comment that was
    // not sent would still be spent.
    lg.db().Exec("CREATE TRIGGER refuse BEFORE INSERT ON tblMultiGMActions BEGIN SELECT RAISE(ABORT, 'plein'); END");
    dialogs.expectBox(MsgAnswer::Yes, QString("Confirmation Féliciter"));
    dialogs.expectBox(MsgAnswer::OK, QString("Erreur Bureau du DG"));
    EXPECT_FALSE(TakeGMStand(GMStand::PraisePlayer, "Subban"));
    EXPECT_FALSE(lg.Get("tblMultiLeagueInfos", "AlreadyCommentPlayer", "1").toBool());
    EXPECT_FALSE(lg.Get("tblJoueurs", "AlreadyCong", "Nom = 'Subban'").toBool());
}

TEST_F(GMOfficeTest, OfficeShowsTheStandingAndClampsOnClosing)
{
    // The condition "1" holds for every row, so all the existing ones go to zero games before
    // Montreal's row is added. Zero games is what makes Label23 read "NA".
    lg.Update("tblMultiGM", {{"Match", 0}}, "1");
    lg.Insert("tblMultiGM", {{"Equipe", "Montreal"}, {"Match", 0}, {"V", 0}});
    ScriptedDialogs dialogs;
    auto* office = new frmAttribDG;
    ShowAtTopLeft(office);
    EXPECT_EQ(office->Label8->text(), "Marc Bergevin");
    EXPECT_EQ(office->Label23->text(), "NA");
    EXPECT_EQ(office->Label5->text(), "Min : 40 millions");
    EXPECT_FALSE(office->Command7->isEnabled());
    EXPECT_EQ(office->Combo5->itemText(0), "Price");
    EXPECT_EQ(office->Popularite.image->property("storedPicture").toString(), "\\Images\\Barres\\Jaune.jpg");
    // A popularity of 5 on a scale of 10 fills half the box; 5 is also the lowest value that is
    // drawn yellow.
    EXPECT_EQ(office->Popularite.image->width(), office->Popularite.box->width() / 2);
    EXPECT_EQ(office->Health.image->property("storedPicture").toString(), "\\Images\\Barres\\Jaune.jpg");
    // Payroll of 15 M under a 40 M floor: red, one pixel.
    EXPECT_EQ(office->Payroll.image->property("storedPicture").toString(), "\\Images\\Barres\\Rouge.jpg");
    EXPECT_EQ(office->Payroll.image->width(), 1);
    // Closing writes the clamped values back to the table: 104 becomes 100, 0 becomes 1 and 12
    // becomes 10. Sante is within its range and keeps its text.
    office->close();
    EXPECT_EQ(lg.Get("tblTeam", "FaithPlayer", "Equipe = 'Montreal'").toInt(), 100);
    EXPECT_EQ(lg.Get("tblTeam", "Respect", "Equipe = 'Montreal'").toInt(), 1);
    EXPECT_EQ(lg.Get("tblTeam", "Negociation", "Equipe = 'Montreal'").toInt(), 10);
    EXPECT_EQ(lg.Get("tblTeam", "Sante", "Equipe = 'Montreal'").toString(), "40");
}

TEST_F(GMOfficeTest, PreseasonEstimateIsShownInWeekSeven)
{
    ::Run.CurrentRound = 7;
    ScriptedDialogs dialogs;
    // The estimate is Subban's 9 million plus Price's 6. The digits are grouped with non-breaking
    // spaces, while a plain space stands before the dollar sign and another ends the text. The box
    // is queued before the office is built, so it is ready whenever the warning is raised.
    dialogs.expectBox(MsgAnswer::OK, QString("Avertissement Masse"),
                      QString("En pré-saison, la masse salariale indiquée ici n'est pas représentative de la réalité. "
                              "Cependant, en calculant les salaires de vos meilleurs joueurs à chaque position, on estime "
                              "que la masse salariale du grand club se situera aux alentours de 15\u00A0000\u00A0000 $. "));
    auto* office = new frmAttribDG;
    ShowAtTopLeft(office);
    office->close();
}

TEST_F(GMOfficeTest, PresidentBarsAndNothingWritten)
{
    // Replaces the fixture's 29 and 104: 70 is the lowest green value and 100 fills the whole box.
    lg.Update("tblTeam", {{"FaithPrez", 50}, {"FaithPopu", 70}, {"FaithPlayer", 100}}, "Equipe = 'Montreal'");
    auto* office = new frmBureauPrez;
    ShowAtTopLeft(office);
    const int w = office->Prez.box->width();
    EXPECT_EQ(office->Prez.image->width(), w * 50 / 100);
    EXPECT_EQ(office->Prez.image->property("storedPicture").toString(), "\\Images\\Barres\\Jaune.jpg");
    EXPECT_EQ(office->Popu.image->property("storedPicture").toString(), "\\Images\\Barres\\Verte.jpg");
    EXPECT_EQ(office->Player.image->width(), w);
    office->close();
    EXPECT_EQ(lg.Get("tblTeam", "FaithPlayer", "Equipe = 'Montreal'").toInt(), 100);
}

TEST_F(GMOfficeTest, TheHiddenSpotOpensTheOracleAndClosesTheOffice)
{
    RegisterAllScreens();
    ScriptedDialogs dialogs;
    auto* office = new frmAttribDG;
    ShowAtTopLeft(office);
    // Set after the office has opened, so the 100 read at the end can only come from the clamp on
    // closing and not from anything done while loading.
    lg.Update("tblTeam", {{"FaithPlayer", 130}}, "Equipe = 'Montreal'");
    QTest::mouseDClick(office->Label10, Qt::LeftButton);
    EXPECT_NE(FindLoadedScreen("frm8Ball"), nullptr);
    EXPECT_TRUE(::Run.ScreenOpen);
    EXPECT_TRUE(::Run.EffectPath.endsWith("\\Musique\\8Ball.mp3"));
    EXPECT_EQ(lg.Get("tblTeam", "FaithPlayer", "Equipe = 'Montreal'").toInt(), 100);  // its closing clamp ran
}

#include "shell/MDIForm1.h"

#include <QAction>

TEST_F(GMOfficeTest, BothOfficesAreOnTheMenusAndOpenFromThem)
{
    RegisterAllScreens();
    ScriptedDialogs dialogs;
    MDIForm1 desk;
    for (const char* name : {"mnuGMAttributes", "mnuPresidentDesk"}) {
        QAction* item = desk.findChild<QAction*>(name);
        // An assertion that stops the test, because the next lines go through the pointer.
        ASSERT_NE(item, nullptr) << name;
        EXPECT_TRUE(item->isEnabled()) << name;
        EXPECT_FALSE(desk.UnavailableMenuItems().contains(name)) << name;
    }
    desk.findChild<QAction*>("mnuGMAttributes")->trigger();
    EXPECT_NE(FindLoadedScreen("frmAttribDG"), nullptr);
    // Opening the second office has to close the first; as elsewhere, unloaded and hidden both
    // count.
    desk.findChild<QAction*>("mnuPresidentDesk")->trigger();
    QWidget* office = FindLoadedScreen("frmAttribDG");
    EXPECT_TRUE(!office || !office->isVisible());
    EXPECT_NE(FindLoadedScreen("frmBureauPrez"), nullptr);
}

#include "career/frmDestineeOff.h"
#include "support/ScriptedRandom.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {
// Pixels of the rectangle that stand out from its ground (the brightness most of it shares): a
// heading drawn there.
int careerScreensInk(QWidget* screen, const QRect& area)
{
    // The rectangle is in widget coordinates but is read as image pixels, which agree at a device
    // pixel ratio of 1. It must not be empty and must lie inside the screen.
    const QImage image = screen->grab().toImage();
    std::vector<int> grey;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            grey.push_back(qGray(image.pixel(x, y)));
    // The median stands for the ground, which works as long as drawn strokes cover less than half
    // of the rectangle. nth_element puts just the middle value in its place, cheaper than a full
    // sort.
    std::vector<int> sorted = grey;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
    const int ground = sorted[sorted.size() / 2];
    int ink = 0;
    // The absolute difference finds light text on dark as well as dark on light. On a ground of
    // 200 a pixel of 150 is ignored, 50 away, while one of 130 counts, 70 away, so faint shading
    // is not taken for a heading.
    for (const int g : grey)
        ink += std::abs(g - ground) > 60 ? 1 : 0;
    return ink;
}
}  // namespace

// The offices name what they show (bars, career columns), and the screens that write their names in
// white give them a dark ground to stand on.
TEST_F(GMOfficeTest, HeadingsAreDrawnAndWhiteNamesStandOnADarkGround)
{
    lg.Insert("tblMultiGM", {{"Equipe", "Montreal"}, {"Match", 10}, {"V", 5}});
    {
        frmAttribDG office;
        office.show();
        const QLabel* name = office.Label8;
        // The probed strips are placed relative to the widget each heading belongs to, left of it
        // or above it, so they follow when the layout moves. More than 20 standing-out pixels is
        // taken as text.
        EXPECT_GT(careerScreensInk(&office, QRect(4, name->y(), name->x() - 8, 14)), 20) << "Nom du DG:";
        EXPECT_GT(careerScreensInk(&office, QRect(4, office.Popularite.box->y(), office.Popularite.box->x() - 8, 14)), 20)
            << "Popularité:";
        const QLabel* games = office.Label26;
        EXPECT_GT(careerScreensInk(&office, QRect(games->x(), games->y() - 22, 40, 16)), 20) << "Match";
        office.close();
    }
    {
        frmBureauPrez president;
        president.show();
        const QWidget* bar = president.Popu.box;
        EXPECT_GT(careerScreensInk(&president, QRect(bar->x(), bar->y() - 20, 120, 16)), 20) << "Confiance des spectateurs";
        president.close();
    }
    {
        frmAbilities contest;
        const QWidget* list = contest.Lists[2];
        EXPECT_GT(careerScreensInk(&contest, QRect(list->x(), list->y() - 33, 120, 14)), 20) << "Lancer le plus puissant";
        contest.close();
    }
    frmAllStarSelect allStars;
    // One pixel near the corner stands for the ground behind the names; a lightness under 100 on
    // the scale to 255 is dark enough for white.
    EXPECT_LT(allStars.grab().toImage().pixelColor(2, 2).lightness(), 100);
    // Put in place before the offers screen is built, so that draws made during its construction
    // are fixed.
    ScriptedRandom draws{0.1f, 0.2f, 0.3f, 0.4f};
    frmDestineeOff offers;
    EXPECT_LT(offers.grab().toImage().pixelColor(2, 2).lightness(), 100);
}

// Every action of the office reads whole on its button.
TEST_F(GMOfficeTest, TheActionCaptionsFitTheirButtons)
{
    frmAttribDG office;
    // The 8 pixels leave room for the button's border, so a caption as wide as the button itself
    // does not pass.
    for (QPushButton* button : {office.Command6, office.Command7, office.Command9, office.Command8, office.Command10})
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width() - 8)
            << button->text().toStdString();
}
