/*
 * Drives the goalie schedule, camp schedule, advanced strategy and depth screens with Qt events,
 * and checks what they show and what they write to the league tables. The league and the global
 * Run are filled before a screen is built, since the screen takes its club from there. pick() and
 * dropOn() act as the user, while ScriptedRandom, ScriptedDialogs and RecordingAudio take the
 * place of chance, message boxes and sound. The schedule, camp and strategy screens save at each
 * action, so a test can read the table right after the event. Opening a schedule screen may also
 * write, because stale or injured goalies are replaced then.
 */
#include "TestLeague.h"

#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedRandom.h"
#include "team/GoalieFacts.h"
#include "team/GoalieScheduleControls.h"
#include "team/frmAdvancedStrat.h"
#include "team/frmProfondeur.h"
#include "team/frmScheduleGoalie.h"
#include "team/frmScheduleGoalieCamp.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDropEvent>
#include <QFontMetrics>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QGraphicsScene>
#include <QGraphicsTextItem>

namespace {

using Verb = RecordingAudio::Verb;

// The goalie card is another subsystem's: a stand-in records that it was shown.
struct FakeCard {
    // The screen name is registered for as long as this object lives, so a test creates it before
    // the click that opens a card.
    FakeCard()
    {
        RegisterScreen(QStringLiteral("frmCarteGardien"), [] { return new QWidget; });
    }
    ~FakeCard()
    {
        UnregisterScreen(QStringLiteral("frmCarteGardien"));
    }
    // Asks for a card that is loaded now, so the answer turns false again once the card is
    // unloaded.
    bool shown() const { return FindLoadedScreen(QStringLiteral("frmCarteGardien")) != nullptr; }
};

QColor textColour(QLabel* l) { return l->palette().color(QPalette::WindowText); }
const QColor kGreen(0, 255, 0);

// The user picks an entry of a drop-down list.
void pick(QComboBox* list, const QString& text)
{
    const int i = list->findText(text);
    // findText gives -1 for an entry that is not there. ASSERT leaves only this helper, so the
    // calling test carries on and its later checks may fail as well.
    ASSERT_GE(i, 0) << text.toStdString();
    list->setCurrentIndex(i);
    // setCurrentIndex does not send activated, which Qt keeps for a choice made by the user, so it
    // is sent by hand. It also goes out when the picked entry was already the current one.
    emit list->activated(i);
}

// A drag enters the widget, then lets go over it.
void dropOn(QWidget* target, const QMimeData& mime)
{
    // Qt passes a drop to the widget that accepted the drag enter, so without this first event the
    // drop would have no target.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

void dropGoalieOn(QWidget* target)
{
    QMimeData mime;
    // The content "x" names nobody. The format alone marks a goalie drag, and the name planned
    // comes from what the screen remembers.
    mime.setData(kGoalieDragMime, "x");
    dropOn(target, mime);
}

TEST(GoalieScreens, RegisteredUnderTheirNamesWithTheirCaptions)
{
    TestLeague league;
    ::Run.SoundOn = false;
    RegisterAllScreens();
    struct Case { const char* name; const char* caption; } cases[] = {
        {"frmScheduleGoalie", "Scheduler les gardiens"},
        {"frmScheduleGoalieCamp", "Scheduler les gardiens (Camp)"},
        {"frmAdvancedStrat", "Stratégies de matchs avancées"},
        {"frmProfondeur", "Profondeur"},
    };
    for (const Case& c : cases) {
        // The goalie schedule draws one number while it is built, so its script needs one entry.
        // The other screens draw nothing and get an empty script.
        ScriptedRandom rnd;
        if (QString(c.name) == "frmScheduleGoalie")
            rnd.push({0.0f});
        std::unique_ptr<QWidget> w(CreateScreen(c.name));
        ASSERT_TRUE(w) << c.name;
        EXPECT_EQ(w->objectName(), c.name);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
    }
}

TEST(GoalieScreens, EachScreenPlaysItsMusicAndStopsItOnClosing)
{
    // draws is how many random numbers the screen takes while opening.
    struct Case { const char* music; std::function<QWidget*()> make; int draws; } cases[] = {
        {"Gardiens.mp3", [] { return new frmScheduleGoalie; }, 1},
        {"Gardiens.mp3", [] { return new frmScheduleGoalieCamp; }, 0},
        {"AnalyseMatch.mp3", [] { return new frmAdvancedStrat; }, 0},
        {"Divers2.mp3", [] { return new frmProfondeur; }, 0},
    };
    for (const Case& c : cases) {
        TestLeague league;
        league.WriteFile(QStringLiteral("Musique/") + c.music, "ID3");
        ::Run.UserTeam = QStringLiteral("Montreal");
        RecordingAudio audio;
        ScriptedRandom rnd;
        for (int i = 0; i < c.draws; ++i)
            rnd.push({0.5f});
        // QPointer becomes null if closing deletes the screen, so no dangling pointer is left
        // behind.
        QPointer<QWidget> screen = c.make();
        ShowAtTopLeft(screen);
        ASSERT_FALSE(audio.events().empty());
        EXPECT_EQ(audio.events().front().verb, Verb::Play);
        // Run.MusicPath is compared as text and is expected with backslashes, although the file
        // was written with a slash.
        EXPECT_EQ(::Run.MusicPath, league.folder() + "\\Musique\\" + c.music);
        screen->close();
        // Lets work queued by the closing run before the last sound event is read.
        QApplication::processEvents();
        EXPECT_EQ(audio.events().back().verb, Verb::Stop) << c.music;
        ResetShellServices();
    }
}

// Montreal in week 30: Alpha starts, Beta backs up, Gamma sits. Five games left.
class ScheduleGoalieScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        league.AddTeams();
        ::Run.UserTeam = QStringLiteral("Montreal");
        ::Run.CurrentRound = 30;
        ::Run.SoundOn = false;
        league.AddGoalie("Alpha", "Montreal", {{"BenchPos", 1}, {"CurMatch", 20}, {"CurMBA", 2.5}, {"CurPCT", 912}});
        league.AddGoalie("Beta", "Montreal", {{"BenchPos", 2}, {"CurMatch", 6}});
        league.AddGoalie("Gamma", "Montreal", {{"BenchPos", 7}});
        // Played, so the first slot belongs to game 2. From there slot index k holds game k + 2:
        // Picture[0] is game 2 and Picture[4] is game 6.
        league.AddGame(1, 20, "Montreal", "Boston", true);
        league.AddGame(2, 30, "Montreal", "Boston", false);
        league.AddGame(3, 30, "Toronto", "Montreal", false);
        league.Update("tblSchedule", {{"GoalieAway", "Beta"}}, "NoAuto = 3");
        league.AddGame(4, 30, "Montreal", "Ottawa", false);
        league.Update("tblSchedule", {{"GoalieHome", "Gamma"}}, "NoAuto = 4");  // not dressed: stale
        league.AddGame(5, 31, "Buffalo", "Montreal", false);
        league.AddGame(6, 31, "Montreal", "Buffalo", false);
    }

    frmScheduleGoalie* open()
    {
        // The script ends with this function and covers just the draw made while opening. A test
        // that needs a second draw builds the screen itself.
        ScriptedRandom rnd({0.0f});
        auto* f = new frmScheduleGoalie;
        ShowAtTopLeft(f);
        return f;
    }
    QString goalieOf(int noAuto, const char* field)
    {
        return league.Get("tblSchedule", field, "NoAuto = ?", {noAuto}).toString();
    }

    TestLeague league;
};

TEST_F(ScheduleGoalieScreen, OpeningShowsTheGamesLeftTheirPlanAndTheTwoGoalies)
{
    frmScheduleGoalie* f = open();
    for (int k = 1; k <= 8; ++k) {
        const bool shown = k <= 5;
        // isVisibleTo tells whether the control would show when the form does, so the answer does
        // not hang on the window being on screen.
        EXPECT_EQ(f->LabelB[k - 1]->isVisibleTo(f), shown) << k;
        EXPECT_EQ(f->Picture[k - 1]->isVisibleTo(f), shown) << k;
        EXPECT_EQ(f->Image[k - 1]->isVisibleTo(f), shown) << k;
        EXPECT_EQ(f->Label[k - 1]->isVisibleTo(f), shown) << k;
    }
    // "Vide" is how the screen writes a stored "NA".
    EXPECT_EQ(f->LabelB[0]->text(), "Vide");
    EXPECT_EQ(f->LabelB[1]->text(), "Beta");
    EXPECT_EQ(f->LabelB[2]->text(), "Vide") << "Gamma is not dressed: the game went back to the coach";
    // The reset is saved in the schedule, not merely shown.
    EXPECT_EQ(goalieOf(4, "GoalieHome"), "NA");
    EXPECT_EQ(f->Label[0]->text(), "Domicile");
    EXPECT_EQ(f->Label[1]->text(), QString::fromUtf8("Étranger"));
    // Home or away is written light on the night background.
    const QImage home = f->grab(f->Label[0]->geometry()).toImage();
    // Looks for the brightest pixel. The grab is taken from the form, so the background behind the
    // label is in the picture too, and on that dark ground a grey of 200 out of 255 means light
    // lettering.
    int lightest = 0;
    for (int y = 0; y < home.height(); ++y)
        for (int x = 0; x < home.width(); ++x)
            lightest = std::max(lightest, qGray(home.pixel(x, y)));
    EXPECT_GE(lightest, 200);
    EXPECT_EQ(f->SlotOpponents[1], "Toronto");
    // Index 5 is past the five games left, and such a slot holds the user's own club.
    EXPECT_EQ(f->SlotOpponents[5], "Montreal");
    EXPECT_EQ(f->Picture[0]->file(), league.path("Images/Joueurs/CoachChoice.jpg"));

    EXPECT_EQ(f->Label21->text(), "Alpha");
    EXPECT_EQ(f->Label28->text(), "2,50");
    EXPECT_EQ(f->Label29->text(), ".912");
    EXPECT_EQ(f->Label32->text(), "Beta");
    // Green marks the selected row: Label21 and Label31 lie in row 1, Label32 in row 2.
    EXPECT_EQ(textColour(f->Label21), kGreen);
    EXPECT_EQ(textColour(f->Label31), kGreen);
    EXPECT_EQ(textColour(f->Label32), QColor(Qt::white));
    EXPECT_EQ(f->SelectedRow(), 1);
    // Gamma's gap is closed at opening.
    EXPECT_EQ(league.Get("tblGardiens", "BenchPos", "Nom = 'Gamma'").toInt(), 3);
}

TEST_F(ScheduleGoalieScreen, DroppingANameOnAGamePlansItAndADoubleClickGivesItBack)
{
    frmScheduleGoalie* f = open();
    // Pressing a name selects its row and remembers the goalie. The button is let go without a
    // move, so no real drag starts and the drops below are sent by hand.
    QTest::mousePress(f->Label32, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(f->DraggedGoalie, "Beta");
    EXPECT_EQ(f->SelectedRow(), 2);
    QTest::mouseRelease(f->Label32, Qt::LeftButton, {}, QPoint(5, 5));

    dropGoalieOn(f->Picture[0]);  // home game: the club's entry is GoalieHome
    EXPECT_EQ(f->LabelB[0]->text(), "Beta");
    EXPECT_EQ(goalieOf(2, "GoalieHome"), "Beta");
    EXPECT_EQ(goalieOf(2, "GoalieAway"), "NA");
    dropGoalieOn(f->Picture[3]);  // away game: GoalieAway; the same goalie may be planned again
    EXPECT_EQ(goalieOf(5, "GoalieAway"), "Beta");
    EXPECT_EQ(goalieOf(5, "GoalieHome"), "NA");

    // Slot 1 is game 3, an away game, so GoalieAway is the entry cleared.
    QTest::mouseDClick(f->Picture[1], Qt::LeftButton);
    EXPECT_EQ(f->LabelB[1]->text(), "Vide");
    EXPECT_EQ(goalieOf(3, "GoalieAway"), "NA");
    EXPECT_EQ(goalieOf(2, "GoalieHome"), "Beta");

    // A drop from outside the schedule (a file, a text) is not a goalie.
    QMimeData text;
    text.setText("Alpha");
    // DraggedGoalie still holds a name from the press above, so a drop handler that did not look
    // at the format would plan that goalie for game 6.
    dropOn(f->Picture[4], text);
    EXPECT_EQ(goalieOf(6, "GoalieHome"), "NA");
}

TEST_F(ScheduleGoalieScreen, ALongPlannedNameFitsItsGameBoxAndAShortOneKeepsItsType)
{
    const QString longName = QStringLiteral("M.Vanderhoeve");
    league.Update("tblGardiens", {{"Nom", longName}}, "Nom = 'Alpha'");
    // The plan entry must be renamed along with the goalie. Under the old name it would match no
    // dressed goalie and go back to the coach at opening.
    league.Update("tblSchedule", {{"GoalieHome", longName}}, "NoAuto = 2");
    frmScheduleGoalie* f = open();
    ASSERT_EQ(f->LabelB[0]->text(), longName);
    EXPECT_LE(QFontMetrics(f->LabelB[0]->font()).horizontalAdvance(longName), f->LabelB[0]->width());
    EXPECT_EQ(f->LabelB[1]->text(), "Beta");
    // The type shrinks for each box on its own, so the long name next door leaves Beta at the
    // form's size.
    EXPECT_EQ(f->LabelB[1]->font().pointSizeF(), f->font().pointSizeF());
    EXPECT_TRUE(f->LabelB[0]->font().bold());
}

TEST_F(ScheduleGoalieScreen, KeyboardPlansTheSelectedGoalieAndDeleteGivesTheGameBack)
{
    frmScheduleGoalie* f = open();
    // The keys act on the game that has the focus and plan the goalie of the selected row, which
    // is row 1 after opening.
    f->Picture[4]->setFocus();
    QTest::keyClick(f->Picture[4], Qt::Key_Return);
    EXPECT_EQ(goalieOf(6, "GoalieHome"), "Alpha");
    // Sent to the form, where Down moves the selection to row 2. Return and Space then plan alike.
    QTest::keyClick(f, Qt::Key_Down);
    QTest::keyClick(f->Picture[4], Qt::Key_Space);
    EXPECT_EQ(goalieOf(6, "GoalieHome"), "Beta");
    QTest::keyClick(f->Picture[4], Qt::Key_Delete);
    EXPECT_EQ(goalieOf(6, "GoalieHome"), "NA");
    EXPECT_EQ(f->LabelB[4]->text(), "Vide");
}

TEST_F(ScheduleGoalieScreen, SwapMarksActOnlyFromTheOtherRowAndTheSelectionFollows)
{
    frmScheduleGoalie* f = open();
    auto bench = [&](const char* nom) { return league.Get("tblGardiens", "BenchPos", "Nom = ?", {nom}).toInt(); };

    // Label43 and Label44 are the swap marks of rows 1 and 2. A click brings the selected goalie
    // to the mark's row, so nothing happens when he is already there.
    QTest::mouseClick(f->Label43, Qt::LeftButton);  // row 1 selected: nothing
    EXPECT_EQ(bench("Alpha"), 1);

    QTest::mouseClick(f->Label35, Qt::LeftButton);  // any label of row 2 selects it
    EXPECT_EQ(f->SelectedRow(), 2);
    QTest::mouseClick(f->Label44, Qt::LeftButton);  // row 2 selected: nothing
    EXPECT_EQ(bench("Alpha"), 1);

    // Beta is selected in row 2 and moves up to row 1. The selection goes with him, which makes
    // Label44 the mark that acts next.
    QTest::mouseClick(f->Label43, Qt::LeftButton);
    EXPECT_EQ(bench("Beta"), 1);
    EXPECT_EQ(bench("Alpha"), 2);
    EXPECT_EQ(f->Label21->text(), "Beta");
    EXPECT_EQ(f->SelectedRow(), 1);
    EXPECT_EQ(goalieOf(3, "GoalieAway"), "Beta") << "the plan is not touched by a swap";

    QTest::mouseClick(f->Label44, Qt::LeftButton);
    EXPECT_EQ(bench("Alpha"), 1);
    EXPECT_EQ(f->Label32->text(), "Beta");
    EXPECT_EQ(f->SelectedRow(), 2);
}

TEST_F(ScheduleGoalieScreen, CardOfTheSelectedGoalieOpensOnHisRow)
{
    FakeCard card;
    frmScheduleGoalie* f = open();
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_TRUE(card.shown());
    EXPECT_EQ(::Run.PlayerName, "Alpha");
    // The tag tells the card which screen opened it; the camp screen uses "ScheduleCamp".
    EXPECT_EQ(::Run.CallerTag, "Schedule");
    // The card expects the shared recordset to stand on the goalie's row, so having a current row
    // is checked before a field is read.
    ASSERT_TRUE(::Run.MainRecordset.HasCurrent());
    EXPECT_EQ(::Run.MainRecordset["Nom"].toString(), "Alpha");

    QTest::mouseDClick(f->Label40, Qt::LeftButton);  // a double click on row 2 selects it, then opens
    EXPECT_EQ(::Run.PlayerName, "Beta");
    EXPECT_EQ(f->SelectedRow(), 2);
}

TEST_F(ScheduleGoalieScreen, LogoToolTipGivesTheOpponentsRecord)
{
    league.Update("tblTeam", {{"V", 10}, {"D", 5}, {"DF", 1}, {"DP", 2}, {"Points", 23}, {"RankConf", 2}},
                  "Equipe = 'Toronto'");
    frmScheduleGoalie* f = open();
    // Image[1] is the logo for game 3, where Toronto is the opponent.
    QTest::mouseMove(f->Image[1], QPoint(3, 3));
    QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), QPointF(4, 4), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // Sent straight to the logo, so the tooltip does not depend on the platform turning the
    // cursor's move into an event.
    QApplication::sendEvent(f->Image[1], &move);
    EXPECT_EQ(f->Image[1]->toolTip(), QString::fromUtf8("Classement : 10-5-1-2, 23 PTS, Conférence : 2ème"));
}

TEST_F(ScheduleGoalieScreen, FactsStripScrollsTheDrawnFactAndDrawsAgainAtItsEnd)
{
    league.Update("tblGardiens", {{"CarV", 7}}, "Nom = 'Beta'");
    // A draw of 0.0 picks the first fact, index 0.
    ScriptedRandom rnd({0.0f});
    QPointer<frmScheduleGoalie> f = new frmScheduleGoalie;
    const QString fact = f->Facts.at(0);
    ASSERT_FALSE(fact.isEmpty());
    EXPECT_EQ(f->lblFacts->text(), GoalieStripText(fact));
    EXPECT_EQ(f->Timer1->interval(), 100);
    EXPECT_TRUE(f->Timer1->isActive());

    // The tick is called directly instead of waiting 100 ms, and each one takes a character off
    // the front.
    f->Timer1_Timer();
    EXPECT_EQ(f->lblFacts->text(), GoalieStripText(fact).mid(1));
    // The strip is twice as long as its fact. With the tick above, this makes 2n - 1 ticks and
    // leaves one character: a fact of 10 gives a strip of 20, and after 19 ticks a single space
    // remains.
    for (int i = 1; i < 2 * fact.size() - 1; ++i)
        f->Timer1_Timer();
    EXPECT_EQ(f->lblFacts->text(), " ");
    rnd.push({0.99f});  // entry 9
    // The tick that follows the last character draws a new fact and shows it from its start.
    f->Timer1_Timer();
    // Entries count from 1 and the list from 0, so entry 9 is index 8.
    EXPECT_EQ(f->lblFacts->text(), GoalieStripText(f->Facts.at(8)));

    f->close();
    EXPECT_FALSE(f->Timer1->isActive());
    // Does nothing if closing has already deleted the form, because the QPointer is then null.
    delete f;
}

TEST_F(ScheduleGoalieScreen, ClubWithOneGoalieLeavesRowTwoBlankAndPlansNothingFromIt)
{
    league.db().Exec("DELETE FROM tblGardiens WHERE Nom <> 'Alpha'");
    frmScheduleGoalie* f = open();
    EXPECT_EQ(f->Label21->text(), "Alpha");
    EXPECT_TRUE(f->Label32->text().isEmpty());
    EXPECT_TRUE(f->Label42->text().isEmpty());

    // Row 2 has no name to drag, so the drop that follows must leave both the label and the table
    // as they were.
    QTest::mousePress(f->Label32, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(f->Label32, Qt::LeftButton, {}, QPoint(5, 5));
    dropGoalieOn(f->Picture[0]);
    EXPECT_EQ(goalieOf(2, "GoalieHome"), "NA") << "a blank name is not a plan entry";
    EXPECT_EQ(f->LabelB[0]->text(), "Vide");

    // There is no second goalie to exchange with, so Alpha has to keep place 1.
    QTest::mouseClick(f->Label43, Qt::LeftButton);
    EXPECT_EQ(league.Get("tblGardiens", "BenchPos", "Nom = 'Alpha'").toInt(), 1);
}

// Montreal's camp: three healthy goalies, one injured; two camp games left of four.
class CampScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::Run.UserTeam = QStringLiteral("Montreal");
        ::Run.CurrentRound = 5;
        ::Run.SoundOn = false;
        league.AddGoalie("Alpha", "Montreal", {{"Potentiel", 12}});
        league.AddGoalie("Beta", "Montreal", {{"Potentiel", 15}});
        league.AddGoalie("Gamma", "Montreal", {{"Potentiel", 9}});
        // The highest Potentiel belongs to the injured goalie, so a repair that ignored injuries
        // would choose him.
        league.AddGoalie("Hurt", "Montreal", {{"Potentiel", 19}, {"Injury", true}});
        const char* vs[] = {"Toronto", "Ottawa", "Buffalo", "Boston"};
        for (int j = 1; j <= 4; ++j) {
            league.Insert("tblScheduleGoalieCamp", {{"Equipe", "Montreal"}, {"NoMatch", j}, {"VS", vs[j - 1]},
                                                    {"Gardien1", "Alpha"}, {"Gardien2", "Gamma"},
                                                    {"Substitution", "Jamais"}});
            // Camp games 1 to 4 are schedule rows 3 to 6 in weeks 3 to 6, at home when j is odd.
            // The first two are played, which locks their columns.
            league.AddGame(2 + j, 2 + j, j % 2 ? "Montreal" : vs[j - 1], j % 2 ? vs[j - 1] : "Montreal", j <= 2,
                           {{"Camp", true}});
        }
        // The first game's starter got hurt since the last opening.
        league.Update("tblScheduleGoalieCamp", {{"Gardien1", "Hurt"}}, "NoMatch = 1");
    }

    QString campField(int noMatch, const char* field)
    {
        return league.Get("tblScheduleGoalieCamp", field, "NoMatch = ?", {noMatch}).toString();
    }

    TestLeague league;
};

TEST_F(CampScreen, OpeningRepairsOffersHealthyGoaliesAndLocksThePlayedGames)
{
    auto* f = new frmScheduleGoalieCamp;
    ShowAtTopLeft(f);
    // The three healthy goalies; the injured one is not offered.
    EXPECT_EQ(f->Combo1->count(), 3);
    EXPECT_EQ(f->Combo1->findText("Hurt"), -1);
    EXPECT_EQ(f->Combo3->count(), 3);
    EXPECT_EQ(f->Combo3->itemText(1), QString::fromUtf8("Après la 1ère période"));

    // Repaired even though its column is locked.
    EXPECT_EQ(f->Combo1->currentText(), "Beta");
    // Hurt's entry causes both places to be filled again with the best healthy goalies by
    // Potentiel: Beta with 15, then Alpha with 12. Gamma, healthy but at 9, loses the second
    // place.
    EXPECT_EQ(f->Combo2->currentText(), "Alpha");
    EXPECT_EQ(campField(1, "Gardien1"), "Beta");
    EXPECT_EQ(campField(1, "Substitution"), "Jamais");
    // Both goalies of game 2 are healthy, so its choices stay as stored.
    EXPECT_EQ(f->Combo4->currentText(), "Alpha");
    EXPECT_EQ(f->Combo5->currentText(), "Gamma");

    // The lists run in threes for each game: first goalie, second goalie, substitution.
    const QComboBox* columns[4][3] = {{f->Combo1, f->Combo2, f->Combo3}, {f->Combo4, f->Combo5, f->Combo6},
                                      {f->Combo7, f->Combo8, f->Combo9}, {f->Combo10, f->Combo11, f->Combo12}};
    for (int j = 0; j < 4; ++j)
        for (const QComboBox* c : columns[j])
            EXPECT_EQ(c->isEnabled(), j >= 2) << "column " << j + 1;
    // The card can still be opened from a locked column, because looking changes nothing.
    EXPECT_TRUE(f->Command1->isEnabled());
}

TEST_F(CampScreen, SameGoalieTwiceIsRefusedAndOtherChoicesAreWrittenAtOnce)
{
    ScriptedDialogs dialogs;
    auto* f = new frmScheduleGoalieCamp;
    ShowAtTopLeft(f);

    // The answer must be queued before the pick, since the box opens while the pick is being
    // handled.
    dialogs.expectBox(MsgAnswer::OK, QString::fromUtf8("Erreur Schéduler"),
                      QString::fromUtf8("Vous ne pouvez pas schéduler le même gardien aux deux endroits"));
    // Gamma is already the second goalie of game 3. The choice is refused, the list returns to
    // Alpha and the table is not written.
    pick(f->Combo7, "Gamma");
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(f->Combo7->currentText(), "Alpha");
    EXPECT_EQ(campField(3, "Gardien1"), "Alpha");

    pick(f->Combo7, "Beta");
    EXPECT_EQ(campField(3, "Gardien1"), "Beta");
    pick(f->Combo11, "Beta");
    EXPECT_EQ(campField(4, "Gardien2"), "Beta");
    pick(f->Combo12, QString::fromUtf8("Après la 2ème période"));
    EXPECT_EQ(campField(4, "Substitution"), QString::fromUtf8("Après la 2ème période"));
    // One box in all: the three valid choices after the refusal raised none.
    EXPECT_EQ(dialogs.shown().size(), 1u);
}

TEST_F(CampScreen, CardButtonsOpenTheListedGoalieAndNothingForAnEmptyList)
{
    FakeCard card;
    auto* f = new frmScheduleGoalieCamp;
    ShowAtTopLeft(f);
    QTest::mouseClick(f->Command7, Qt::LeftButton);  // second goalie of game 3
    EXPECT_TRUE(card.shown());
    EXPECT_EQ(::Run.PlayerName, "Gamma");
    EXPECT_EQ(::Run.CallerTag, "ScheduleCamp");

    // Unloads the first card as well, so shown() starts from false for the second half.
    UnloadChildScreens();
    f = new frmScheduleGoalieCamp;
    ShowAtTopLeft(f);
    ::Run.CallerTag.clear();
    // Index -1 leaves the first list of game 2 without a name. Since activated is not sent, this
    // does not count as a choice by the user.
    f->Combo4->setCurrentIndex(-1);
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_FALSE(card.shown());
    EXPECT_TRUE(::Run.CallerTag.isEmpty());
}

class AdvancedStratScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Montreal and Boston start with the same words, so a write that reached the wrong club
        // can be seen. "Bizarre" is a word the screen does not know.
        league.AddTeams({{"StratBehind2", "Same"}, {"StratLead2", "Offensif"}, {"StratBehind3", "Bizarre"},
                         {"StratLead3", "Balancé"}});
        ::Run.UserTeam = QStringLiteral("Montreal");
        ::Run.SoundOn = false;
        // The two differences sit at the ends of the ranking: -3 is expected in 30th place and +10
        // in first.
        league.Update("tblTeam", {{"BP3", 8}, {"BC3", 11}, {"DiffBPBC3", -3}}, "Equipe = 'Montreal'");
        league.Update("tblTeam", {{"BP3", 15}, {"BC3", 5}, {"DiffBPBC3", 10}}, "Equipe = 'Boston'");
    }
    TestLeague league;
};

TEST_F(AdvancedStratScreen, OpensOnTheUsersClubWithItsStrategiesAndSegments)
{
    auto* f = new frmAdvancedStrat;
    ShowAtTopLeft(f);
    EXPECT_EQ(f->Combo1->count(), 30);
    EXPECT_EQ(f->Combo1->currentText(), "Montreal");
    // The lists show StratBehind2, StratLead2, StratBehind3 and StratLead3 in that order. A word
    // the screen does not know, as in Combo4, appears as the very defensive entry.
    EXPECT_EQ(f->Combo2->currentText(), QString::fromUtf8("Conserver la stratégie déterminée dans Trios"));
    EXPECT_EQ(f->Combo3->currentText(), "Utiliser une stratégie offensive");
    EXPECT_EQ(f->Combo4->currentText(), QString::fromUtf8("Utiliser une stratégie très défensive"));
    EXPECT_EQ(f->Combo5->currentText(), QString::fromUtf8("Utiliser une stratégie balancée"));
    EXPECT_EQ(f->Label3->text(), QString::fromUtf8("8 BP, 11 BC, différentiel de -3 (30e rang)"));
    EXPECT_FALSE(f->Combo2->isHidden());
    // Opening wrote nothing: the odd word stays until the manager picks an entry.
    EXPECT_EQ(league.Get("tblTeam", "StratBehind3", "Equipe = 'Montreal'").toString(), "Bizarre");
}

TEST_F(AdvancedStratScreen, AnotherClubsStrategiesAreSecretAndTheUsersAreWrittenAtOnce)
{
    auto* f = new frmAdvancedStrat;
    ShowAtTopLeft(f);
    pick(f->Combo1, "Boston");
    for (QComboBox* c : {f->Combo2, f->Combo3, f->Combo4, f->Combo5})
        EXPECT_TRUE(c->isHidden());
    EXPECT_EQ(f->Label6->text(), "(Secret)");
    // A positive difference gets a plus sign. The rank ends in "e" even for 1, unlike the "1er" of
    // the opponent's tooltip.
    EXPECT_EQ(f->Label3->text(), QString::fromUtf8("15 BP, 5 BC, différentiel de +10 (1e rang)"));

    pick(f->Combo1, "Montreal");
    EXPECT_FALSE(f->Combo4->isHidden());
    // The list already shows this entry for "Bizarre", so its index does not change and it is the
    // activated signal that must cause the write.
    pick(f->Combo4, QString::fromUtf8("Utiliser une stratégie très défensive"));
    EXPECT_EQ(league.Get("tblTeam", "StratBehind3", "Equipe = 'Montreal'").toString(), QString::fromUtf8("Très défensif"));
    pick(f->Combo3, QString::fromUtf8("Utiliser une stratégie très offensive"));
    EXPECT_EQ(league.Get("tblTeam", "StratLead2", "Equipe = 'Montreal'").toString(), QString::fromUtf8("Très offensif"));
    // Boston keeps its own word, so the write was limited to the user's club.
    EXPECT_EQ(league.Get("tblTeam", "StratLead2", "Equipe = 'Boston'").toString(), "Offensif");
}

TEST(ProfondeurScreen, ChartsTheUsersClubThenAnyClubAndGroup)
{
    TestLeague league;
    league.AddTeams();
    ::Run.UserTeam = QStringLiteral("Montreal");
    ::Run.SoundOn = false;
    league.AddSkater("C1", "Montreal", "C", {{"Overall", 70}, {"Potentiel", 14}});
    // Counts for Montreal although the club field reads "Prospect Montreal", and comes first in
    // the chart as the stronger of the two centres.
    league.AddSkater("C2", "Prospect Montreal", "C", {{"Overall", 82}, {"Potentiel", 20}});
    league.AddGoalie("G1", "Montreal", {{"Overall", 60}, {"Potentiel", 11}});
    league.AddSkater("CB", "Boston", "C", {{"Overall", 75}, {"Potentiel", 10}});

    auto* f = new frmProfondeur;
    ShowAtTopLeft(f);
    // Looks the series and axis up again at each call, because a pick may replace them. With no
    // axis it gives an empty list of names.
    auto bars = [f] {
        auto* series = qobject_cast<QBarSeries*>(f->MSChart1->chart()->series().value(0));
        auto* axis = qobject_cast<QBarCategoryAxis*>(f->MSChart1->chart()->axes(Qt::Horizontal).value(0));
        return std::make_pair(series, axis ? axis->categories() : QStringList());
    };
    EXPECT_EQ(f->Combo1->currentText(), "Montreal");
    EXPECT_EQ(f->Combo2->currentText(), "Centres");
    auto [series, names] = bars();
    ASSERT_TRUE(series);
    EXPECT_EQ(names, QStringList({"C2", "C1"}));
    ASSERT_EQ(series->count(), 2);
    EXPECT_EQ(series->barSets()[0]->label(), QString::fromUtf8("Potentiel Présent"));
    EXPECT_EQ(series->barSets()[1]->label(), "Potentiel Futur");
    EXPECT_EQ(series->barSets()[0]->at(0), 82);
    // A Potentiel of 20 is drawn as 100, which puts it on the same scale as Overall.
    EXPECT_EQ(series->barSets()[1]->at(0), 100);

    pick(f->Combo2, "Gardiens");
    EXPECT_EQ(bars().second, QStringList({"G1"}));
    // The chosen group stays when the club changes, so Boston is charted for goalies first and
    // shows no bars.
    pick(f->Combo1, "Boston");
    EXPECT_TRUE(bars().second.isEmpty()) << "Boston has no goalie";
    pick(f->Combo2, "Centres");
    EXPECT_EQ(bars().second, QStringList({"CB"}));
}

// The value axis reads as the desk writes numbers: whole potentials, never "100.0".
TEST(ProfondeurScreen, TheValueAxisReadsInWholeNumbers)
{
    TestLeague league;
    league.AddTeams();
    ::Run.UserTeam = QStringLiteral("Montreal");
    ::Run.SoundOn = false;
    league.AddSkater("C1", "Montreal", "C", {{"Overall", 70}, {"Potentiel", 14}});
    auto* f = new frmProfondeur;
    ShowAtTopLeft(f);
    QTest::qWait(300);  // the chart lays its axes out from the event loop
    QStringList labels;
    // Reads the axis labels as they are drawn, from the text items of the scene. The cast passes
    // over bars and lines, and hidden texts are left out.
    for (QGraphicsItem* item : f->MSChart1->scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
            labels << text->toPlainText();
    for (const char* expected : {"0", "20", "40", "60", "80", "100"})
        EXPECT_TRUE(labels.contains(QString::fromLatin1(expected))) << expected << " among " << labels.join(" | ").toStdString();
    // Other texts of the chart are checked too; a name such as "C1" passes because the pattern
    // needs a digit on both sides of a point.
    for (const QString& label : labels)
        EXPECT_FALSE(label.contains(QRegularExpression(QStringLiteral("[0-9][.][0-9]")))) << label.toStdString();
    // Deleted while the league it was built on still exists, since league is destroyed when the
    // test returns.
    delete f;
}

}  // namespace
