/*
 * Checks the options screen, the about box and the menu actions that open them, against a league
 * on disk and a recorded run. Each options test prepares the league's tables before the screen is
 * constructed, because the screen takes its values from them as it is built. The sound setting
 * lives in three places, the league's tblSettings, ::Run.SoundOn and LocalSettings.mlt, and the
 * tests compare all three after each step. The about box is judged by what it leaves with the
 * recording audio and the replaced link opener.
 */
#include "ShellTestSupport.h"

#include "data/RunState.h"
#include "platform/Desktop.h"
#include "shell/MDIForm1.h"
#include "shell/ShellScreens.h"
#include "shell/frmAPropos.h"
#include "shell/frmOptions.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <QTest>

#include <QMdiArea>
#include <sqlite3.h>

namespace {

class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetUpLeague(league);
        ::Run.UserTeam = QStringLiteral("Montreal");
        // The 7 is the slider value the start-up test expects; the goalie rotation test overwrites
        // it with 25 before building its screen.
        league.Update("tblTeam", {{"GoalieRate", 7}}, "Equipe = ?", {"Montreal"});
    }
    // No value means the file is absent, which the cases tell apart from an empty file.
    std::optional<QByteArray> localSettings()
    {
        QFile f(league.path("LocalSettings.mlt"));
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        return f.readAll();
    }
    // SQLite's running total of rows changed through this connection, so two equal readings mean
    // nothing was inserted, updated or deleted through it in between.
    int changes() { return sqlite3_total_changes(league.db().handle()); }

    TestLeague league;
    ShellRun run;
};

}  // namespace

TEST_F(OptionsTest, LocalFileDecidesAtStartUpAndTheScreenFollowsTheLeagueFile)
{
    // The box means silence: checked is the opposite of leagueSound in each row. A silent league
    // checks it on opening, which turns the run's sound off and writes "Sound = False"; a league
    // with sound leaves the run and the file as they were. So with "Sound = False" on disk and a
    // league with sound, the box is unchecked yet SoundOn stays false. The lower-case "sound =
    // True" reads as no sound, and a missing file as sound.
    struct Case {
        const char* name;
        std::optional<QByteArray> file;  // LocalSettings.mlt before; nothing: no file
        bool leagueSound;
        bool soundAtStart;
        bool checked;
        std::optional<QByteArray> fileAfter;
        bool soundAfter;
    } cases[] = {
        {"no file, league silent", std::nullopt, false, true, true, "Sound = False\r\n", false},
        {"no file, league with sound", std::nullopt, true, true, false, std::nullopt, true},
        {"file with sound, league silent", "Sound = True\r\n", false, true, true, "Sound = False\r\n", false},
        {"file silent, league with sound", "Sound = False\r\n", true, false, false, "Sound = False\r\n", false},
        {"file in other letters, league with sound", "sound = True\r\n", true, false, false, "sound = True\r\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is shared by all the cases, so the file left by the one before must go first.
        QFile::remove(league.path("LocalSettings.mlt"));
        if (c.file)
            league.WriteFile("LocalSettings.mlt", *c.file);
        league.SetSettings({{"Sound", c.leagueSound}});
        ::Run.SoundOn = ReadSoundSetting(league.folder());
        EXPECT_EQ(::Run.SoundOn, c.soundAtStart);

        frmOptions options;
        EXPECT_EQ(options.Check1->isChecked(), c.checked);
        EXPECT_EQ(localSettings(), c.fileAfter);
        EXPECT_EQ(::Run.SoundOn, c.soundAfter);
        EXPECT_EQ(league.Get("tblSettings", "Sound", "").toBool(), c.leagueSound);
        EXPECT_EQ(options.Slider1->value(), 7);
    }
}

TEST_F(OptionsTest, TheCheckBoxWritesTheLeagueTheRunAndTheLocalFile)
{
    // Starting with sound leaves the box unchecked, so the first click silences and the second
    // brings the sound back.
    league.SetSettings({{"Sound", true}});
    frmOptions options;
    options.show();
    options.Check1->click();
    EXPECT_TRUE(options.Check1->isChecked());
    EXPECT_FALSE(league.Get("tblSettings", "Sound", "").toBool());
    EXPECT_FALSE(::Run.SoundOn);
    EXPECT_EQ(localSettings(), QByteArray("Sound = False\r\n"));

    options.Check1->click();
    EXPECT_TRUE(league.Get("tblSettings", "Sound", "").toBool());
    EXPECT_TRUE(::Run.SoundOn);
    EXPECT_EQ(localSettings(), QByteArray("Sound = True\r\n"));
}

TEST_F(OptionsTest, OnlyTheManagersSliderMoveWritesTheGoalieRotation)
{
    league.SetSettings({{"Sound", true}});
    league.Update("tblTeam", {{"GoalieRate", 25}}, "Equipe = ?", {"Montreal"});
    // Counted after the test's own update and before the screen exists, so that filling the slider
    // with 25 would show up if it wrote the value back.
    const int before = changes();
    frmOptions options;
    options.show();
    EXPECT_EQ(options.Slider1->value(), 25);
    EXPECT_EQ(changes(), before);

    options.Slider1->setFocus();
    // Keys move the slider as the manager would: Home takes it from 25 to its minimum, then Right
    // adds one step, and each move is stored at once. Boston's 0 shows that the update is limited
    // to the user's team.
    QTest::keyClick(options.Slider1, Qt::Key_Home);
    EXPECT_EQ(league.Get("tblTeam", "GoalieRate", "Equipe = ?", {"Montreal"}).toInt(), options.Slider1->minimum());
    QTest::keyClick(options.Slider1, Qt::Key_Right);
    EXPECT_EQ(league.Get("tblTeam", "GoalieRate", "Equipe = ?", {"Montreal"}).toInt(), options.Slider1->minimum() + 1);
    EXPECT_EQ(league.Get("tblTeam", "GoalieRate", "Equipe = ?", {"Boston"}).toInt(), 0);
}

TEST_F(OptionsTest, AboutBoxPlaysItsMusicAndOpensItsTwoLinks)
{
    league.WriteFile("Musique/About.mp3", "ID3");
    std::vector<QUrl> opened;
    // Keeps the addresses in the order they were clicked and answers true in place of opening
    // them.
    const UrlOpener previous = SetUrlOpener([&opened](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    {
        // The box lives in its own block so that it is closed and destroyed before the audio
        // events are compared.
        frmAPropos about;
        about.show();
        EXPECT_EQ(about.windowTitle(), "À propos");
        EXPECT_EQ(about.Label1->text(), "Cliquez ici pour visiter notre site internet");
        EXPECT_EQ(about.Label2->text(), "Cliquez ici pour visiter notre forum de discusion");
        const auto colour = [](QLabel* l) { return l->palette().color(QPalette::WindowText); };
        // Sends the move straight to the widget, with no button held, so the result does not
        // depend on where the real pointer is.
        const auto hover = [](QWidget* w) {
            QMouseEvent move(QEvent::MouseMove, QPointF(w->rect().center()), w->mapToGlobal(QPointF(w->rect().center())),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &move);
        };
        hover(about.Label1);
        EXPECT_EQ(colour(about.Label1), QColor(0, 255, 0));
        EXPECT_EQ(colour(about.Label2), QColor(255, 255, 255));
        hover(about.Label2);
        EXPECT_EQ(colour(about.Label1), QColor(255, 255, 255));
        EXPECT_EQ(colour(about.Label2), QColor(0, 255, 0));
        // Moving over the form itself, off both labels, must turn the last green label white
        // again.
        hover(&about);
        EXPECT_EQ(colour(about.Label2), QColor(255, 255, 255));
        QTest::mouseClick(about.Label1, Qt::LeftButton);
        QTest::mouseClick(about.Label2, Qt::LeftButton);
        about.close();
    }
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].toString(), frmAPropos::SiteAddress);
    EXPECT_EQ(opened[1].toString(), frmAPropos::ForumAddress);
    using E = RecordingAudio::Event;
    const QString music = league.path("Musique/About.mp3");
    // The whole list is compared, so a second Play or a missing Stop fails too.
    EXPECT_EQ(run.audio.events(), (std::vector<E>{{RecordingAudio::Verb::Play, AudioChannel::Music, music},
                                                  {RecordingAudio::Verb::Stop, AudioChannel::Music, music}}));
    SetUrlOpener(previous);
}

TEST_F(OptionsTest, OptionsAndAboutAreScreensOfTheMenus)
{
    RegisterShellScreens();
    MDIForm1 desk;
    for (const char* name : {"frmDepart", "frmLoad", "frmOptions", "frmAPropos"})
        EXPECT_TRUE(IsScreenRegistered(QString::fromLatin1(name))) << name;
    // A disabled QAction ignores trigger(), so this is checked before the menu is used.
    EXPECT_TRUE(desk.findChild<QAction*>("mnuGameOptions")->isEnabled());
    desk.findChild<QAction*>("mnuGameOptions")->trigger();
    ASSERT_NE(FindLoadedScreen("frmOptions"), nullptr);
    EXPECT_TRUE(desk.mdiArea()->isAncestorOf(FindLoadedScreen("frmOptions")));
    // Opening the about box from the menu unloads the options screen.
    desk.findChild<QAction*>("mnuAbout")->trigger();
    EXPECT_EQ(FindLoadedScreen("frmOptions"), nullptr);
    EXPECT_NE(FindLoadedScreen("frmAPropos"), nullptr);
}
