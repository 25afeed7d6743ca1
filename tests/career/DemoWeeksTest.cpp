/*
 * Runs the career screens and season steps on whole leagues generated by MakeDemoLeague, at weeks
 * 50, 58 and 20. DemoWeek builds the league in a temporary folder and points the global ::Run at
 * it, after which the screens and LeagueConnection() work on that league. Contents are generated,
 * not planted, so the checks look at counts, ranges and filled labels more than at exact texts.
 * Each test asserts demo.ok before anything else.
 */
#include "career/AllStar.h"
#include "career/ClickLabel.h"
#include "career/PressConference.h"
#include "career/frmAbilities.h"
#include "career/frmAllStarSelect.h"
#include "career/frmConfPresse.h"
#include "art/DeskArt.h"
#include "demo/DemoLeague.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "support/RecordingAudio.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// A demo league of the given week, opened as the run's league.
struct DemoWeek {
    // ASSERT macros cannot be used in a constructor, so failure is kept in ok for the test to
    // assert. Path and connection suffix must come from the same options the league was made with.
    // ::Run keeps these values after the folder is removed, so a test needs a DemoWeek of its own.
    explicit DemoWeek(int week)
    {
        options.folder = folder.path();
        options.week = week;
        options.key = QStringLiteral("cle-demo");
        QString error;
        ok = MakeDemoLeague(options, &error);
        EXPECT_TRUE(ok) << error.toStdString();
        ::Run.AppFolder = folder.path();
        ::Run.DatabasePath = DemoLeagueFilePath(options);
        ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + options.key;
        ::Run.UserTeam = options.team;
        ::Run.CurrentRound = static_cast<qint16>(week);
        InstallDeskPictures(folder.path());
    }
    QTemporaryDir folder;
    DemoLeagueOptions options;
    bool ok = false;
    RecordingAudio audio;
};
}  // namespace

TEST(DemoWeeks, ThePressConferenceRunsToItsEnd)
{
    DemoWeek demo(50);
    ASSERT_TRUE(demo.ok);
    auto* screen = new frmConfPresse;
    ShowAtTopLeft(screen);
    {
        // "Au micro :" stands over the journalist's name.
        const QImage image = screen->grab().toImage();
        // Counts bright pixels in a strip 60 wide and 16 high that ends 4 pixels above the name,
        // so the name itself is not counted.
        int ink = 0;
        for (int y = screen->Label5->y() - 20; y < screen->Label5->y() - 4; ++y)
            for (int x = screen->Label5->x(); x < screen->Label5->x() + 60; ++x)
                ink += qGray(image.pixel(x, y)) > 120 ? 1 : 0;
        EXPECT_GT(ink, 20);
    }
    ::Run.WaitFlag = true;
    int asked = 0;
    // Answers cycle through the three options until the screen closes itself. The cap of 60 keeps
    // a conference that does not end from hanging the test, and the later limit of 50 then reports
    // it. The pointer is read after the last click, so closing must not delete the widget at once.
    for (int option = 0; screen->isVisible() && asked < 60; ++asked, ++option) {
        EXPECT_FALSE(screen->Label4->text().isEmpty()) << screen->QuestionNo;
        EXPECT_FALSE(screen->Label1->text().isEmpty()) << screen->QuestionNo;
        (option % 3 == 0 ? screen->Option1 : option % 3 == 1 ? screen->Option2 : screen->Option3)->setChecked(true);
        QTest::mouseClick(screen->Command1, Qt::LeftButton);
    }
    EXPECT_GT(asked, 5);
    EXPECT_LE(asked, 50);
    EXPECT_FALSE(::Run.WaitFlag);
    // Whatever the answers did to the president's confidence, it must stay within 1 to 100.
    const int prez = LeagueConnection()->Scalar("SELECT FaithPrez FROM tblTeam WHERE Equipe = ?", {::Run.UserTeam}).toInt();
    EXPECT_TRUE(prez >= 1 && prez <= 100);
}

TEST(DemoWeeks, AllStarWeekAndSkillsContest)
{
    DemoWeek demo(58);
    ASSERT_TRUE(demo.ok);
    // The teams must be picked first: the article and the selection screen both come after, and
    // the screen fills its labels from the star tables.
    SelectAllStarTeams();
    EXPECT_EQ(LeagueConnection()->Scalar("SELECT COUNT(*) FROM tblJoueursStar").toInt(), 36);
    EXPECT_EQ(LeagueConnection()->Scalar("SELECT COUNT(*) FROM tblGardiensStar").toInt(), 6);
    WriteAllStarArticle();
    EXPECT_NE(LeagueConnection()->Scalar("SELECT Headline FROM tblHeadlines WHERE Page = 1 AND NoArticle = 1").toString(),
              " ");
    frmAllStarSelect select;
    for (int n : {3, 48, 18, 28, 26, 51})
        EXPECT_FALSE(select.NameLabel(n)->text().isEmpty()) << n;

    auto* contest = new frmAbilities;
    ShowAtTopLeft(contest);
    ::Run.WaitFlag = true;
    // Five presses reveal the events and the sixth closes the contest, which clears WaitFlag.
    for (int press = 0; press < 6; ++press)
        QTest::mouseClick(contest->Command2, Qt::LeftButton);
    EXPECT_FALSE(::Run.WaitFlag);
}

#include "career/Travel.h"
#include "career/frmAttribDG.h"
#include "career/frmBureauPrez.h"
#include "career/frmDeathPlayer.h"
#include "career/frmDestineeOff.h"
#include "career/frmDestineeOn.h"
#include "career/frmVoyage.h"
#include "platform/PictureBox.h"
#include "support/ScriptedRandom.h"

TEST(DemoWeeks, OfficesAndCareerScreensOpenOnTheDemoLeague)
{
    DemoWeek demo(20);
    ASSERT_TRUE(demo.ok);
    {
        frmAttribDG office;
        EXPECT_FALSE(office.Label8->text().trimmed().isEmpty());
        frmBureauPrez president;
        EXPECT_GT(president.Prez.image->width(), 0);
        frmDestineeOn epilogue;
        EXPECT_FALSE(epilogue.Label1->text().isEmpty());
    }
    ClearTravelItinerary();
    BuildTravelItinerary();
    EXPECT_GT(LeagueConnection()->Scalar("SELECT COUNT(*) FROM tblVoyage").toInt(), 0);
    // Any trip of zero length is a failure. Walking the rows instead of counting them lets the
    // message name both cities.
    Recordset zero = LeagueConnection()->Query("SELECT * FROM tblVoyage WHERE Distance = 0");
    for (; !zero.IsEOF(); zero.MoveNext())
        ADD_FAILURE() << zero["FromCity"].toString().toStdString() << " -> " << zero["ToCity"].toString().toStdString();
    {
        frmVoyage voyage;
        // The screen is not shown here, so isVisible() would be false in any case; isHidden()
        // tells whether the row itself was hidden.
        EXPECT_FALSE(voyage.Rows[0]->isHidden());
    }
    // Taken before the screen exists, because building it already removes the player; no button is
    // pressed. The draws are scripted, so the same ones come up on each run.
    const int before = LeagueConnection()->Scalar("SELECT COUNT(*) FROM tblJoueurs").toInt();
    {
        ScriptedRandom draws{0.3f, 0.5f};
        frmDeathPlayer death;
        EXPECT_FALSE(death.Label1->text().isEmpty());
    }
    EXPECT_EQ(LeagueConnection()->Scalar("SELECT COUNT(*) FROM tblJoueurs").toInt(), before - 1);
    {
        ScriptedRandom draws{0.1f, 0.2f, 0.3f, 0.4f};
        frmDestineeOff offers;
        EXPECT_FALSE(offers.Labels[3]->text().isEmpty());
    }
}

#include "career/SecondChance.h"
#include "desk/IdentityFile.h"

// Accepting a new club must leave a playable season behind: the user moved to Boston, an
// itinerary, a full lineup and an identity file. The league name in ::Run has to match the demo
// options, as the file is looked up under that name.
TEST(DemoWeeks, ASecondChanceRebuildsTheSeasonWithTheLeaguesOwnSteps)
{
    DemoWeek demo(20);
    ASSERT_TRUE(demo.ok);
    RegisterAllScreens();
    ::Run.NomLigue = demo.options.leagueName;
    ::Run.MainUserFirstName = "Marc";
    ::Run.MainUserLastName = "Bergevin";
    ASSERT_TRUE(AcceptSecondChance("Boston"));
    EXPECT_EQ(::Run.UserTeam, "Boston");
    EXPECT_GT(LeagueConnection()->Scalar("SELECT COUNT(*) FROM tblVoyage").toInt(), 0);
    // Lineup places 1 to 18 must be filled by uninjured skaters, so an injured one in a place
    // brings the count below 18.
    EXPECT_EQ(LeagueConnection()->Scalar("SELECT COUNT(*) FROM tblJoueurs WHERE Equipe = 'Boston' AND LineNormal "
                                         "BETWEEN 1 AND 18 AND Injury = 0").toInt(),
              18);
    const std::optional<QString> line = ReadIdentityLine(IdentityFilePath(demo.options.leagueName, "Boston"));
    // Stops here when no line could be read, since the optional is dereferenced next.
    ASSERT_TRUE(line);
    EXPECT_EQ(ParseIdentityFields(*line)[0], "Boston");
}
