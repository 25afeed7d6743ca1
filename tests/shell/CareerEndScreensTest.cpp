/*
 * Exercises the career-end screens and a small maintenance screen as real widgets: the tests show
 * them, click their buttons, and read what comes of it. Sound goes to a recorder and message boxes
 * to scripted answers, so the results are found in the recorded events, in the global Run and in
 * the league's tables. The league is built before any screen, because the music path each screen
 * plays is made from the league's folder. Screens may delete themselves when they close, so the
 * tests hold them by QPointer.
 */
#include "TestLeague.h"

#include "data/LeagueFile.h"
#include "data/LeagueSchema.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "platform/LeagueSettings.h"
#include "shell/frmDead.h"
#include "shell/frmFired.h"
#include "shell/frmPolice.h"
#include "shell/frmUseless.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Verb = RecordingAudio::Verb;

TEST(CareerEndScreens, RegisteredUnderTheirNamesWithTheirCaptions)
{
    RegisterAllScreens();
    struct Case { const char* name; const char* caption; } cases[] = {
        {"frmFired", "Vous êtes congédié..."}, {"frmDead", "Le destin a frappé..."},
        {"frmPolice", "Manque de subtilité..."}, {"frmUseless", "Useless"},
    };
    for (const Case& c : cases) {
        // The caller owns what CreateScreen returns; each screen is only built here, not shown, so
        // no music or wait is involved.
        std::unique_ptr<QWidget> w(CreateScreen(c.name));
        ASSERT_TRUE(w) << c.name;
        EXPECT_EQ(w->objectName(), c.name);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
    }
}

TEST(CareerEndScreens, ButtonEndsTheWaitAndClosingStopsTheMusic)
{
    struct Case { const char* music; std::function<QWidget*()> make; } cases[] = {
        {"Fired.mp3", [] { return new frmFired; }},
        {"Mort.mp3", [] { return new frmDead; }},
    };
    for (const Case& c : cases) {
        // Each case has its own league and recorder, so that events()[0] is this screen's own Play
        // and not one left by the case before.
        TestLeague league;
        league.WriteFile(QStringLiteral("Musique/") + c.music, "ID3");
        RecordingAudio audio;
        // The QPointer turns null if closing deletes the screen, which is why the later checks
        // accept either a null pointer or a hidden widget.
        QPointer<QWidget> screen = c.make();
        ShowAtTopLeft(screen);
        ASSERT_EQ(audio.events().size(), 1u);
        EXPECT_EQ(audio.events()[0].verb, Verb::Play);
        EXPECT_TRUE(audio.events()[0].file.endsWith(QStringLiteral("/Musique/") + c.music));
        // Run keeps the path with backslashes while the player receives it with slashes: for
        // Fired.mp3, "\Musique\Fired.mp3" in Run and "/Musique/Fired.mp3" in the event.
        EXPECT_EQ(::Run.MusicPath, league.folder() + "\\Musique\\" + c.music);

        // With or without someone waiting, the button leaves WaitFlag down.
        for (bool waiting : {true, false}) {
            // The first pass uses the screen shown above; the second needs a new one if the first
            // click's closing deleted it.
            if (!screen) {
                screen = c.make();
                ShowAtTopLeft(screen);
            }
            ::Run.WaitFlag = waiting;
            QTest::mouseClick(screen->findChild<QPushButton*>("Command1"), Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_FALSE(::Run.WaitFlag);
            EXPECT_TRUE(screen.isNull() || !screen->isVisible());
        }
        // Only the last event is checked, since a screen made for the second pass adds a Play and
        // a Stop of its own.
        EXPECT_EQ(audio.events().back().verb, Verb::Stop);
        ResetShellServices();
    }
}

TEST(CareerEndScreens, PoliceGoesWhenAnotherWindowIsActivated)
{
    TestLeague league;
    league.WriteFile("Musique/Police.mp3", "ID3");
    RecordingAudio audio;
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    QApplication::setActiveWindow(&area);
    // With a host set, the screen opens as a child window of this area, so another child window
    // can take the activation from it.
    SetScreenHost(&area);

    QPointer<QWidget> police = new frmPolice;
    ShowAtTopLeft(police);
    QApplication::processEvents();
    ASSERT_FALSE(police.isNull());
    EXPECT_TRUE(police->findChild<QWidget*>("WebBrowser1")->geometry().top() < 0);

    auto* other = new QLabel("autre");
    QMdiSubWindow* sub = area.addSubWindow(other);
    sub->show();
    // Activating the other child is the only thing done to the police screen: no button is clicked
    // and nothing closes it directly.
    area.setActiveSubWindow(sub);
    QApplication::processEvents();

    EXPECT_TRUE(police.isNull() || !police->isVisible());
    // Exactly two events, a Play then a Stop: a second Stop, sent on destruction after the one on
    // deactivation, would fail here.
    ASSERT_EQ(audio.events().size(), 2u);
    EXPECT_EQ(audio.events()[1].verb, Verb::Stop);
    EXPECT_TRUE(audio.events()[1].file.endsWith("/Musique/Police.mp3"));
}

// A league whose distance table starts symmetric: the distance is 100 plus the lengths of both
// names, so Boston (6) and Calgary (7) are 113 apart whichever row is read, and a team is 0 from
// itself.
struct DistanceLeague : TestLeague {
    DistanceLeague()
    {
        for (const char* team : {"Boston", "Calgary", "St.Louis"})
            AddTeam(team);
        const QStringList keys{"Boston", "Calgary", "St.Louis"};
        for (const QString& a : keys) {
            // The row is keyed by the team's column name, not its plain name, so St.Louis is found
            // under "StLouis" in rows as in columns.
            Fields f{{"Equipe", TeamColumnName(a)}};
            for (const QString& b : keys)
                f.push_back({TeamColumnName(b), a == b ? 0 : 100 + a.size() + b.size()});
            Insert("tblDistance", f);
        }
    }
};

TEST(UselessScreen, DistanceCheckReportsEachAsymmetryFromBothSides)
{
    DistanceLeague league;
    EXPECT_TRUE(AsymmetricDistances().isEmpty());
    // Boston's row now says 999 for Calgary while Calgary's row still says 113; the one changed
    // cell is reported once from each row.
    league.Update("tblDistance", {{"Calgary", 999}}, "Equipe = ?", {"Boston"});
    EXPECT_EQ(AsymmetricDistances(), (QStringList{"Boston, Calgary", "Calgary, Boston"}));
    league.Update("tblDistance", {{"StLouis", 1}}, "Equipe = ?", {"Boston"});
    EXPECT_EQ(AsymmetricDistances(), (QStringList{"Boston, Calgary", "Boston, StLouis", "Calgary, Boston", "StLouis, Boston"}));
}

TEST(UselessScreen, ButtonsWorkOnTheDefaultLeagueFile)
{
    TestLeague league;
    // A second league file is made at the default path and adopted as the current connection, so
    // the screen's buttons work on these rows.
    auto vespra = CreateLeagueFile(league.path("Database/Vespra.mdb"), LeagueKey(league.folder()));
    vespra->Exec("INSERT INTO tblTeam (Equipe) VALUES ('Boston')");
    vespra->Exec("INSERT INTO tblTeam (Equipe) VALUES ('Calgary')");
    // Boston to Calgary is 5 and the way back 6: one asymmetric pair, hence two boxes before
    // "Finish".
    vespra->Exec("INSERT INTO tblDistance (Equipe, Boston, Calgary) VALUES ('Boston', 0, 5)");
    vespra->Exec("INSERT INTO tblDistance (Equipe, Boston, Calgary) VALUES ('Calgary', 6, 0)");
    vespra->Exec("INSERT INTO tblDGRecords (Type, Player, Number, Details, Year, Team, Week, NickName) "
                 "VALUES ('AllTime', 'Un Tel', 42, 'x', 2003, 'Boston', 12, 'Tel')");
    vespra->Exec("INSERT INTO tblDGRecords (Type, Player, Number) VALUES ('Season', 'Autre', 7)");
    AdoptLeagueConnection(vespra);

    frmUseless screen;
    {
        ScriptedDialogs boxes;
        boxes.expectBox(MsgAnswer::OK, QString(), "Boston, Calgary")
            .expectBox(MsgAnswer::OK, QString(), "Calgary, Boston")
            .expectBox(MsgAnswer::OK, QString(), "Finish");
        QTest::mouseClick(screen.Command1, Qt::LeftButton);
    }
    EXPECT_EQ(::Run.DatabasePath, league.path("Database/Vespra.mdb"));
    {
        ScriptedDialogs boxes;
        boxes.expectBox(MsgAnswer::OK, QString(), "Allo");
        QTest::mouseClick(screen.Command2, Qt::LeftButton);
    }
    // The whole row is read as one string so that every column is checked at once; "0.0" is how
    // SQLite writes a zero held as a real number, and Details becomes a single space.
    EXPECT_EQ(vespra->Scalar("SELECT Player || '/' || Number || '/' || Details || '/' || Year || '/' || Team || '/' || "
                             "Week || '/' || NickName FROM tblDGRecords WHERE Type = 'AllTime'").toString(),
              "None/0.0/ /0/None/0/None");
    // The Season row must keep its player: the reset reaches only the AllTime records.
    EXPECT_EQ(vespra->Scalar("SELECT Player FROM tblDGRecords WHERE Type = 'Season'").toString(), "Autre");
}

}  // namespace
