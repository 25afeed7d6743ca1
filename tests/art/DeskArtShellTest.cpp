// The frame's and the team screens' pictures: the words their backgrounds carry stand where the
// screens put the controls they name, and every picture these screens name is in the set.
#include "art/DeskArt.h"
#include "demo/DemoLeague.h"
#include "data/LeagueQuery.h"
#include "platform/TabListBox.h"
#include "desk/ShellServices.h"
#include "shell/frmAPropos.h"
#include "shell/frmDead.h"
#include "shell/frmFired.h"
#include "shell/frmInformations.h"
#include "shell/frmOptions.h"
#include "shell/frmPolice.h"
#include "shell/frmQuiz.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedDialogs.h"
#include "team/GoalieScheduleControls.h"
#include "team/frmBlesse.h"
#include "team/frmDetermine.h"
#include "team/frmMineurs.h"
#include "team/frmMonter.h"
#include "team/frmReplaceInjury.h"
#include "team/frmReturnInjury.h"
#include "team/frmRookieCamp.h"
#include "team/frmScheduleGoalie.h"
#include "team/frmScheduleGoalieCamp.h"
#include "team/frmTrios.h"
#include "TestLeague.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QVariant>

#include <functional>
#include <vector>

namespace {

// Saves a screen's rendering under the build folder for a look.
QImage deskArtShellShot(QWidget* screen, const char* name)
{
    // The shot is taken from the live widget with its children drawn in. The checks count pixels
    // on the returned image, so they don't depend on the PNG that is also written.
    const QImage shot = screen->grab().toImage();
    // QImage::save does not create folders, so the path must exist before the file is written.
    QDir().mkpath(QStringLiteral(ORVALIS_BINARY_DIR "/art-shots"));
    shot.save(QStringLiteral(ORVALIS_BINARY_DIR "/art-shots/%1.png").arg(QLatin1String(name)));
    return shot;
}

// How many pixels of the box are dark lettering (on paper) or light lettering (on a dark ground).
int deskArtShellCount(const QImage& shot, const QRect& box, bool dark)
{
    // The count gives a rough measure of lettering: callers ask for a minimum number of pixels,
    // not for a particular word or font.
    int n = 0;
    // Clipping keeps pixel() inside the image when a box runs past the edge. A box wholly outside
    // becomes empty, its bottom lies above its top, and the count is 0.
    const QRect in = box.intersected(shot.rect());
    // QRect::bottom() and right() name the last row and column inside the box, hence the <= in
    // both loops.
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x) {
            // Dark lettering is judged by its grey value, light lettering by red alone. So white
            // (255,255,255) and gold (200,160,60) both count as light, while a plate of
            // (40,120,50) does not.
            const int grey = qGray(shot.pixel(x, y));
            if (dark ? grey < 100 : qRed(shot.pixel(x, y)) > 170)
                ++n;
        }
    return n;
}

// Gold lettering: strong red and green, little blue.
int deskArtShellGold(const QImage& shot, const QRect& box)
{
    // Works like the light count but also looks at green and blue, so that white lettering is left
    // out.
    int n = 0;
    const QRect in = box.intersected(shot.rect());
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x) {
            // For example (200,160,60) passes all three limits, white (255,255,255) fails on blue,
            // and a red (200,40,40) fails on green.
            const QRgb c = shot.pixel(x, y);
            if (qRed(c) > 150 && qGreen(c) > 110 && qBlue(c) < 110)
                ++n;
        }
    return n;
}

// Gives each test a fresh small league with Montreal as the user's club, sound off, and the
// pictures installed in the league's own folder. Tests add the goalies, games or settings they
// need before building the screen, then measure its rendering.
class DeskArtShellScreens : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::Run.UserTeam = QStringLiteral("Montreal");
        ::Run.SoundOn = false;
        // The teams and the pictures are in place before a test body builds its screen. The rush
        // button test, for one, picks Boston from a list.
        league.AddTeams();
        // A fatal failure in SetUp makes gtest skip the test body, so no screen is measured when
        // no pictures were installed.
        ASSERT_GT(InstallDeskPictures(league.folder()), 0);
    }

    // Members are destroyed in reverse order, so the league outlives the dialog and audio
    // recorders.
    TestLeague league;
    ScriptedDialogs dialogs;
    RecordingAudio audio;
};

// Checks the names in two ways: the set must list the path, and the resource under the same path
// must decode to a real image. A name that is listed but cannot be loaded fails the second check.
TEST(DeskArtShell, EveryPictureTheseScreensNameIsShipped)
{
    const QStringList set = DeskPicturePaths();
    const char* const named[] = {
        "Images/Autres/FondDepart.jpg",         "Images/Autres/FondChargement.jpg",   "Images/Autres/FondOptions.jpg",
        "Images/Autres/FondAPropos.jpg",        "Images/Autres/FondInformations.jpg", "Images/Autres/FondQuiz.jpg",
        "Images/Autres/FondGardiens.jpg",       "Images/Autres/FondGardiensCamp.jpg", "Images/Autres/Fired.jpg",
        "Images/Autres/Mort.jpg",               "Images/Autres/BoutonAccelerer.jpg",  "Images/Autres/BoutonAccelererOff.jpg",
        "Images/Autres/BoutonAppel.jpg",        "Images/Autres/BoutonAppelOff.jpg",   "Images/Autres/BoutonConvertir.jpg",
        "Images/Autres/BoutonConvertirOff.jpg", "Images/Autres/BoutonFicheGardien.jpg", "Images/Autres/FondPolice.jpg"};
    for (const char* path : named) {
        EXPECT_TRUE(set.contains(QLatin1String(path))) << path;
        EXPECT_FALSE(QImage(QStringLiteral(":/art/") + QLatin1String(path)).isNull()) << path;
    }
    // A background is the size of its window's client area.
    EXPECT_EQ(QImage(QStringLiteral(":/art/Images/Autres/FondGardiens.jpg")).size(), QSize(760, 446));
    // The career end test looks for gold lettering at rows 300 to 329, which fits this height of
    // 360.
    EXPECT_EQ(QImage(QStringLiteral(":/art/Images/Autres/Fired.jpg")).size(), QSize(480, 360));
}

TEST_F(DeskArtShellScreens, ProfileCaptionsStandLeftOfEveryFieldAndNoLabelIsLeft)
{
    auto* screen = new frmInformations;
    screen->show();
    // Lets the events posted by show() run before the screen is grabbed.
    QApplication::processEvents();
    const QImage shot = deskArtShellShot(screen, "informations");
    // The boxes below are in widget coordinates and are read as image pixels, so the shot must
    // have the window's size. A display scale of 2 would give 960 by 840 and stop the test here.
    ASSERT_EQ(shot.size(), QSize(480, 420));
    // The search goes through nested children too. With no label on the screen, the dark lettering
    // counted beside the fields has to come from the background.
    EXPECT_TRUE(screen->findChildren<QLabel*>().isEmpty()) << "the captions are the picture's";
    // The order matters: the index in this array is the number passed to InformationsFieldRect.
    const std::array<QWidget*, 8> fields{screen->Text1,  screen->Text2,  screen->Text3,  screen->Combo1,
                                         screen->Combo2, screen->Combo3, screen->Combo4, screen->Combo5};
    for (size_t i = 0; i < fields.size(); ++i) {
        // The box beside the field starts at x 8 and stops 4 pixels short of it, so the field's
        // own border is not counted. For a field at x 150 the width is 138, which covers x 8 to
        // 145.
        const QRect field = fields[i]->geometry();
        EXPECT_EQ(field, InformationsFieldRect(int(i)));
        EXPECT_GE(deskArtShellCount(shot, QRect(8, field.top(), field.left() - 12, field.height()), true), 30) << i;
    }
    // Comparing just the end of the path leaves the folder and the kind of slash open.
    EXPECT_TRUE(screen->Command1->property("facePicture").toString().endsWith(QLatin1String("BoutonValider.jpg")));
    screen->close();
    delete screen;
}

TEST_F(DeskArtShellScreens, OptionsNameBothControlsLeftOfThem)
{
    league.SetSettings({{"Sound", true}});
    auto* screen = new frmOptions;
    screen->show();
    QApplication::processEvents();
    const QImage shot = deskArtShellShot(screen, "options");
    EXPECT_TRUE(screen->findChildren<QLabel*>().isEmpty());
    // The casts give both entries one type, which the braced list needs because a check box and a
    // slider are different classes.
    for (QWidget* control : {static_cast<QWidget*>(screen->Check1), static_cast<QWidget*>(screen->Slider1)}) {
        const QRect c = control->geometry();
        // The same idea as on the profile screen, with a margin of 12: for a control at x 200 the
        // width is 184, covering x 12 to 195 and leaving 4 pixels free.
        EXPECT_GE(deskArtShellCount(shot, QRect(12, c.top(), c.left() - 16, c.height()), true), 30)
            << control->objectName().toStdString();
    }
    screen->close();
    delete screen;
}

// Montreal in week 30 with its two dressed goalies and three games ahead.
TEST_F(DeskArtShellScreens, GoalieScheduleHeadsEveryColumnAndMarksBothSwaps)
{
    ::Run.CurrentRound = 30;
    // The goalies differ in bench position and in matches played, so the two have distinct figures
    // to show.
    league.AddGoalie("Alpha", "Montreal", {{"BenchPos", 1}, {"CurMatch", 20}});
    league.AddGoalie("Beta", "Montreal", {{"BenchPos", 2}, {"CurMatch", 6}});
    // Two games fall in the current week 30 and one in week 31, and Montreal is named second in
    // the middle one, so both sides of a fixture occur.
    league.AddGame(1, 30, "Montreal", "Boston", false);
    league.AddGame(2, 30, "Toronto", "Montreal", false);
    league.AddGame(3, 31, "Montreal", "Ottawa", false);
    auto* screen = new frmScheduleGoalie;
    screen->show();
    QApplication::processEvents();
    const QImage shot = deskArtShellShot(screen, "goalie-schedule-test");
    // Gold heads right above each column of the first row, none under the rows' own figures.
    for (const QLabel* cell : {static_cast<QLabel*>(screen->Label21), static_cast<QLabel*>(screen->Label22),
                               static_cast<QLabel*>(screen->Label26), static_cast<QLabel*>(screen->Label23),
                               static_cast<QLabel*>(screen->Label28), static_cast<QLabel*>(screen->Label31)}) {
        // The box for a head is 20 rows high and ends 4 pixels above the cell: for a cell at y 40
        // it covers rows 16 to 35. The width is capped at 60, so a wide column is checked at its
        // start, where the head begins.
        const QRect c = cell->geometry();
        EXPECT_GE(deskArtShellGold(shot, QRect(c.left(), c.top() - 24, std::min(c.width(), 60), 20)), 8)
            << cell->objectName().toStdString();
    }
    // Exactly zero is asked here, so neither the background nor the label itself may put a gold
    // pixel in this cell.
    EXPECT_EQ(deskArtShellGold(shot, screen->Label33->geometry()), 0);
    // The two swap marks are looked for inside the labels' own boxes, not above them as the heads
    // are.
    EXPECT_GE(deskArtShellGold(shot, screen->Label43->geometry()), 20);
    EXPECT_GE(deskArtShellGold(shot, screen->Label44->geometry()), 20);
    EXPECT_TRUE(screen->Command1->property("facePicture").toString().endsWith(QLatin1String("BoutonFicheGardien.jpg")));
    screen->close();
    delete screen;
}

TEST_F(DeskArtShellScreens, CampScheduleNamesEachListAboveIt)
{
    ::Run.CurrentRound = 5;
    league.AddGoalie("Alpha", "Montreal");
    league.AddGoalie("Beta", "Montreal");
    // NoMatch runs from 1 while the array starts at 0, hence vs[j - 1]: match 1 is against Toronto
    // and match 4 against Boston.
    const char* vs[] = {"Toronto", "Ottawa", "Buffalo", "Boston"};
    for (int j = 1; j <= 4; ++j)
        league.Insert("tblScheduleGoalieCamp", {{"Equipe", "Montreal"}, {"NoMatch", j}, {"VS", vs[j - 1]},
                                                {"Gardien1", "Alpha"}, {"Gardien2", "Beta"}, {"Substitution", "Jamais"}});
    auto* screen = new frmScheduleGoalieCamp;
    screen->show();
    QApplication::processEvents();
    const QImage shot = deskArtShellShot(screen, "goalie-camp");
    // Twelve lists for four matches make three per match, and the third of each group (3, 6, 9 and
    // 12) is the substitution list.
    const QComboBox* lists[] = {screen->Combo1, screen->Combo2, screen->Combo3,  screen->Combo4,
                                screen->Combo5, screen->Combo6, screen->Combo7,  screen->Combo8,
                                screen->Combo9, screen->Combo10, screen->Combo11, screen->Combo12};
    for (const QComboBox* list : lists) {
        const QRect c = list->geometry();
        // The box is 18 rows high and stops 2 pixels above the list: for a list at y 100 it covers
        // rows 80 to 97, so the list's own frame and text stay out of the count.
        EXPECT_GE(deskArtShellCount(shot, QRect(c.left(), c.top() - 20, c.width(), 18), true), 30)
            << list->objectName().toStdString();
    }
    // The substitution lists are narrow: their longest choice is not cut.
    for (const QComboBox* list : {screen->Combo3, screen->Combo6, screen->Combo9, screen->Combo12})
        EXPECT_LE(QFontMetrics(list->font()).horizontalAdvance(QString::fromUtf8("Après la 2ème période")),
                  list->width() - 30)
            << list->objectName().toStdString();
    screen->close();
    delete screen;
}

// The roster dialogs' buttons show a face drawn in the set (their words are in the picture); a
// face too long for one line of its narrow button is lettered on two.
TEST_F(DeskArtShellScreens, RosterDialogsButtonsWearFacesOfTheSet)
{
    // The skater has the same name as Run.PlayerName below, so the chosen player exists in the
    // league when the dialogs are built.
    league.AddSkater("Alpha", "Montreal", "C");
    ::Run.PlayerName = QStringLiteral("Alpha");
    const QStringList set = DeskPicturePaths();
    // Turns the button's face path into the form used by the set: slashes are made uniform and
    // what stands before "Images/" is cut. A folder path ending in \Images\Autres\X.jpg becomes
    // Images/Autres/X.jpg; a property without "Images/" gives an empty string.
    auto faceOf = [&](QPushButton* b) {
        QString face = b->property("facePicture").toString();
        face.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const qsizetype at = face.indexOf(QLatin1String("Images/"));
        return at < 0 ? QString() : face.mid(at);
    };
    // One row per dialog: how to build it and how to list its buttons. Both are held as
    // std::function so that different lambdas fit in one array.
    struct Screen {
        const char* name;
        std::function<QWidget*()> make;
        std::function<std::vector<QPushButton*>(QWidget*)> buttons;
    };
    // In a row, make and buttons must name the same class, because the static_cast from QWidget is
    // not checked at run time.
    const Screen screens[] = {
        {"frmReplaceInjury", [] { return new frmReplaceInjury; },
         [](QWidget* w) { auto* f = static_cast<frmReplaceInjury*>(w); return std::vector{f->Command1, f->Command3, f->Command4}; }},
        {"frmReturnInjury", [] { return new frmReturnInjury; },
         [](QWidget* w) {
             auto* f = static_cast<frmReturnInjury*>(w);
             return std::vector{f->Command1, f->Command2, f->Command3, f->Command4};
         }},
        {"frmDetermine", [] { return new frmDetermine; },
         [](QWidget* w) {
             auto* f = static_cast<frmDetermine*>(w);
             return std::vector{f->Command1, f->Command2, f->Command3, f->Command4, f->Command5};
         }},
        {"frmMineurs", [] { return new frmMineurs; },
         [](QWidget* w) {
             auto* f = static_cast<frmMineurs*>(w);
             return std::vector{f->Command1, f->Command2, f->Command3, f->Command4};
         }},
        {"frmMonter", [] { return new frmMonter; },
         [](QWidget* w) { auto* f = static_cast<frmMonter*>(w); return std::vector{f->Command1, f->Command2, f->Command3}; }},
        {"frmRookieCamp", [] { return new frmRookieCamp; },
         [](QWidget* w) { auto* f = static_cast<frmRookieCamp*>(w); return std::vector{f->Command1, f->Command2}; }},
    };
    for (const Screen& s : screens) {
        // The dialog is not shown here, so the faces must already be set when its constructor
        // ends. QPointer turns null if the dialog deletes itself on closing, and the delete below
        // then does nothing.
        QPointer<QWidget> screen = s.make();
        for (QPushButton* b : s.buttons(screen)) {
            const QString face = faceOf(b);
            EXPECT_TRUE(set.contains(face)) << s.name << " " << b->objectName().toStdString() << " " << face.toStdString();
        }
        if (screen)
            screen->close();
        delete screen.data();
        UnloadChildScreens();
    }
    // "CARTE DU" over "JOUEUR CHOISI": white lettering in both halves of the narrow face.
    const QImage face(QStringLiteral(":/art/Images/Autres/BoutonRetourCarteChoisi.jpg"));
    // The two boxes below are fixed for this size: rows 4 to 18 for the upper line and 20 to 34
    // for the lower, so a change of size stops the test before they are read.
    ASSERT_EQ(face.size(), QSize(108, 38));
    EXPECT_GE(deskArtShellCount(face, QRect(6, 4, 96, 15), false), 20);
    EXPECT_GE(deskArtShellCount(face, QRect(6, 20, 96, 15), false), 20);
}

TEST_F(DeskArtShellScreens, RushButtonShowsItsDisabledFaceForAnotherClub)
{
    auto* screen = new frmBlesse;
    screen->show();
    QApplication::processEvents();
    EXPECT_TRUE(screen->Command1->isEnabled());
    // Must be grabbed before the club changes, since the same button is drawn again afterwards
    // with its other face.
    const QImage enabled = screen->Command1->grab().toImage();
    // Boston must be in the list: findText returns -1 for a missing text, and setCurrentIndex(-1)
    // would clear the choice instead of picking another club.
    screen->Combo1->setCurrentIndex(screen->Combo1->findText(QStringLiteral("Boston")));
    QApplication::processEvents();
    ASSERT_FALSE(screen->Command1->isEnabled());
    const QImage disabled = screen->Command1->grab().toImage();
    // A green plate while the rush can be asked, a grey one once it cannot; lettering on both.
    const QRgb on = enabled.pixel(enabled.width() / 8, enabled.height() / 2);
    // Both samples are taken an eighth of the way in at mid height, to read the plate near its
    // left edge and not the lettering.
    const QRgb off = disabled.pixel(disabled.width() / 8, disabled.height() / 2);
    // Green must lead red by more than 40: (40,120,50) passes. The disabled plate needs the two
    // within 20 of each other, as in a neutral grey.
    EXPECT_GT(qGreen(on), qRed(on) + 40);
    EXPECT_LT(std::abs(qGreen(off) - qRed(off)), 20);
    EXPECT_GE(deskArtShellCount(disabled, disabled.rect(), false), 30);
    screen->close();
    delete screen;
}

TEST_F(DeskArtShellScreens, CareerEndsShowTheirPictureAndTheirButtonFace)
{
    for (const bool dead : {false, true}) {
        // The cast on one branch gives the conditional its type. Pointers to the two sibling
        // classes have no common type of their own, and the frmFired pointer then converts to the
        // base.
        CareerEndPicture* screen = dead ? static_cast<CareerEndPicture*>(new frmDead) : new frmFired;
        screen->show();
        QApplication::processEvents();
        const QImage shot = deskArtShellShot(screen, dead ? "dead" : "fired");
        // The picture's title in gold at the foot, left of the button.
        EXPECT_GE(deskArtShellGold(shot, QRect(16, 300, 300, 30)), 40) << dead;
        EXPECT_FALSE(screen->Command1->property("facePicture").toString().isEmpty()) << dead;
        screen->close();
        delete screen;
    }
}

TEST_F(DeskArtShellScreens, ArrestFramesItsAnimationOverItsWords)
{
    // The guarded pointer lets the assertion after processEvents notice a screen that was
    // destroyed while its first events ran.
    QPointer<frmPolice> screen = new frmPolice;
    screen->show();
    QApplication::processEvents();
    ASSERT_TRUE(screen);
    const QImage shot = deskArtShellShot(screen, "police");
    const QRect frame = screen->Picture1->geometry();
    // The words are looked for in 30 rows starting just below the animation, across its full
    // width.
    EXPECT_GE(deskArtShellGold(shot, QRect(frame.left(), frame.bottom() + 12, frame.width(), 30)), 40);
    // A strip 4 pixels wide just outside the left edge: with the animation at x 100 it covers x 95
    // to 98, so the animation itself adds nothing to the count.
    EXPECT_GE(deskArtShellGold(shot, QRect(frame.left() - 5, frame.top(), 4, frame.height())), 100) << "the frame";
    delete screen.data();
}

TEST_F(DeskArtShellScreens, AboutBoxLinksStandUnderTheNameOnTheNightBlue)
{
    auto* screen = new frmAPropos;
    screen->show();
    QApplication::processEvents();
    const QImage shot = deskArtShellShot(screen, "apropos");
    // The name is looked for in rows 18 to 57, and the first link must start below y 100, which
    // keeps the two apart.
    EXPECT_GE(deskArtShellGold(shot, QRect(190, 18, 250, 40)), 40) << "the desk's name";
    EXPECT_LT(screen->Label2->y() - screen->Label1->y(), 60);
    EXPECT_GT(screen->Label1->y(), 100);
    // The links' own white, not the background's.
    EXPECT_GE(deskArtShellCount(shot, screen->Label1->geometry(), false), 40);
    screen->close();
    delete screen;
}

// The demo league as the manager sees it: the lines, the quiz and the goalie schedule.
TEST(DeskArtShellDemo, LinesQuizAndGoalieScheduleOnTheDemoLeague)
{
    // This test stands outside the fixture, so SetUp's small league is not built and the demo
    // league is used in its place.
    TestLeague league;
    ScriptedDialogs dialogs;
    RecordingAudio audio;
    // An empty result means success; otherwise the returned text appears in the failure message.
    ASSERT_EQ(league.UseDemoLeague(QStringLiteral("cle-demo-art-shell")), QString());
    ::Run.CurrentRound = 20;

    auto* lines = new frmTrios;
    lines->show();
    QApplication::processEvents();
    // The returned image is not used: the rendering is kept for a look, and the check is on the
    // list's contents.
    deskArtShellShot(lines, "lines");
    EXPECT_GT(lines->List1->count(), 10);
    lines->close();
    delete lines;

    ::Run.QuizQuestionNumber = 3;
    // The question number is set before the form is built and put back to 0 once it is gone, so it
    // does not carry over to the goalie screen.
    auto* quiz = new frmQuiz;
    quiz->show();
    QApplication::processEvents();
    const QImage quizShot = deskArtShellShot(quiz, "quiz");
    EXPECT_FALSE(quiz->Label2->text().isEmpty());
    // The box spans the full width of the form and its top 34 rows, so the title may stand
    // anywhere along the band.
    EXPECT_GE(deskArtShellGold(quizShot, QRect(0, 0, quiz->width(), 34)), 40) << "the title band";
    EXPECT_EQ(quiz->Image1->property("Tag").toString(), QStringLiteral("Checked"));
    quiz->close();
    delete quiz;
    ::Run.QuizQuestionNumber = 0;

    auto* goalies = new frmScheduleGoalie;
    goalies->show();
    QApplication::processEvents();
    const QImage goalieShot = deskArtShellShot(goalies, "goalie-schedule");
    EXPECT_FALSE(goalies->Label21->text().isEmpty());
    // The column comes from the label but the rows, 14 to 33, are fixed, so moving the head in the
    // background needs a change here too.
    EXPECT_GE(deskArtShellGold(goalieShot, QRect(goalies->Label21->x(), 14, 60, 20)), 8);
    // The selected row's names are drawn green over the picture's row band.
    int green = 0;
    // The box is not clipped as in the counting helpers, so the label must lie wholly inside the
    // shot. Its geometry is relative to its parent, which matches the shot when that parent is the
    // screen.
    const QRect name = goalies->Label21->geometry();
    for (int y = name.top(); y <= name.bottom(); ++y)
        for (int x = name.left(); x <= name.right(); ++x)
            if (qGreen(goalieShot.pixel(x, y)) > 200 && qRed(goalieShot.pixel(x, y)) < 100)
                ++green;
    // Strong green with little red singles out the selected row's names: white has red at 255 and
    // the gold of the heads has it above 150, so neither is counted.
    EXPECT_GE(green, 20);
    goalies->close();
    delete goalies;
}

}  // namespace
