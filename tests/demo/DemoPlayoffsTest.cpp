#include "art/DeskArt.h"
#include "demo/DemoLeague.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "playoffs/PlayoffBracket.h"
#include "season/Bracket.h"
#include "season/frmPlayOffs.h"
#include "cards/frmAnalMatch.h"
#include "team/frmScheduleGoalie.h"
#include "platform/PictureBox.h"
#include "desk/ShellServices.h"
#include "support/RecordingAudio.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A demo league made for a playoff week; open() makes it the run's league.
struct DemoPlayoffLeague {
    QTemporaryDir folder;
    DemoLeagueOptions options;
    explicit DemoPlayoffLeague(int week)
    {
        options.folder = folder.path();
        options.week = week;
        options.key = QStringLiteral("cle-de-la-demo");
        QString error;
        made = MakeDemoLeague(options, &error);
        EXPECT_TRUE(made) << error.toStdString();
        open();
    }
    ~DemoPlayoffLeague() { CloseDatabases(); }
    void open()
    {
        CloseDatabases();
        ResetRunState();
        ::Run.AppFolder = folder.path();
        ::Run.DatabasePath = DemoLeagueFilePath(options);
        ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + options.key;
        ::Run.UserTeam = options.team;
        ::Run.CurrentRound = qint16(options.week);
    }
    Value scalar(const QString& sql, const Params& p = {}) { return LeagueConnection()->Scalar(sql, p); }
    int count(const QString& where, const Params& p = {})
    {
        return scalar("Select Count(*) From tblSchedule Where " + where, p).toInt();
    }
    bool made = false;
};

// The whole season's league is made once for the suite's tests that read it.
class DemoPlayoffs : public ::testing::Test {
protected:
    static void TearDownTestSuite() { seasonEnd.reset(); }
    static DemoPlayoffLeague& SeasonEnd()
    {
        if (!seasonEnd)
            seasonEnd = std::make_unique<DemoPlayoffLeague>(119);
        else
            seasonEnd->open();
        return *seasonEnd;
    }
    static inline std::unique_ptr<DemoPlayoffLeague> seasonEnd;
};

// Every decided series: four wins for the side its Winner names, fewer for the other.
void ExpectDecided(DemoPlayoffLeague& d, int series)
{
    Recordset rs = LeagueConnection()->Query("Select * From tblPlayOffStruct Where NoAuto = ?", {series});
    ASSERT_EQ(rs.RecordCount(), 1);
    const int c1 = rs["Count1"].toInt(), c2 = rs["Count2"].toInt();
    const QString first = d.scalar("Select Home From tblSchedule Where NoAuto = ?", {PlayoffGameNo(series, 1)}).toString();
    const QString second = d.scalar("Select Away From tblSchedule Where NoAuto = ?", {PlayoffGameNo(series, 1)}).toString();
    EXPECT_EQ(std::max(c1, c2), 4) << series;
    EXPECT_LT(std::min(c1, c2), 4) << series;
    EXPECT_EQ(rs["Winner"].toString(), c1 == 4 ? first : second) << series;
    // Only the games of the series that were needed carry a score.
    EXPECT_EQ(d.scalar("Select Count(*) From tblSchedule Where NoAuto In (?, ?, ?, ?, ?, ?, ?) And ScoreHome + ScoreAway > 0",
                       {PlayoffGameNo(series, 1), PlayoffGameNo(series, 2), PlayoffGameNo(series, 3),
                        PlayoffGameNo(series, 4), PlayoffGameNo(series, 5), PlayoffGameNo(series, 6),
                        PlayoffGameNo(series, 7)})
                  .toInt(),
              c1 + c2)
        << series;
}

TEST_F(DemoPlayoffs, AWholeSeasonEndsWithAChampionAndTheManagersVerdict)
{
    DemoPlayoffLeague& d = SeasonEnd();
    ASSERT_TRUE(d.made);
    for (int s = 1; s <= 15; ++s)
        ExpectDecided(d, s);
    // A game its series did not need is done without a score: no game is left to play, so the
    // desk's start-up takes the season as over.
    EXPECT_EQ(d.count("Done = 0"), 0);
    EXPECT_EQ(d.count("NoAuto >= 1293 And ScoreHome + ScoreAway > 0"),
              d.scalar("Select Sum(Count1 + Count2) From tblPlayOffStruct").toInt());
    const QString champion = d.scalar("Select Winner From tblPlayOffStruct Where Serie = 'Finales'").toString();
    EXPECT_EQ(d.scalar("Select Name1 From tblTrophees Where Award = 'Stanley' Order By Year Desc, rowid Desc").toString(),
              champion);
    EXPECT_EQ(d.scalar("Select Count(*) From tblTrophees Where Year = 2013 And Award In "
                       "('Stanley', 'Finaliste', 'Connie Smythe')").toInt(),
              3);
    EXPECT_EQ(d.scalar("Select Count(*) From tblTeam Where WonCup = 1").toInt(), 1);

    // The queue holds the last turn's news only: one item a game of week 118, and the most valuable
    // player's when the final ended that week.
    const int played = d.scalar("Select Sum(Count1 + Count2) From tblPlayOffStruct").toInt();
    const int lastWeek = d.count("Round = 118 And NoAuto >= 1293 And ScoreHome + ScoreAway > 0");
    const bool finalLastWeek =
        d.scalar("Select Max(Round) From tblSchedule Where NoAuto >= 1293 And ScoreHome + ScoreAway > 0").toInt() == 118;
    EXPECT_EQ(d.scalar("Select Count(*) From tblHeadlinesAction Where Headline <> 'None'").toInt(),
              lastWeek + (finalLastWeek ? 1 : 0));
    EXPECT_EQ(d.scalar("Select Count(*) From tblHeadlinesAction Where Headline = 'None' And Article <> 'None'").toInt(), 0);
    EXPECT_EQ(d.scalar("Select Count(*) From tblGameLog Where NoGame >= 1293").toInt(), 4 * played);

    // The leaders and the cards read the playoff figures: every game has one winning and one losing
    // goalie, the goals against are the games' goals, the averages follow the totals, and each side
    // of a game dressed eighteen healthy skaters: each turn's lines give a hurt man's place to
    // another.
    EXPECT_EQ(d.scalar("Select Sum(PlayOffsV) From tblGardiens").toInt(), played);
    EXPECT_EQ(d.scalar("Select Sum(PlayOffsD) From tblGardiens").toInt(), played);
    EXPECT_EQ(d.scalar("Select Sum(PlayOffsMatch) From tblGardiens").toInt(), 2 * played);
    EXPECT_EQ(d.scalar("Select Sum(PlayOffsBC) From tblGardiens").toInt(),
              d.scalar("Select Sum(ScoreHome + ScoreAway) From tblSchedule Where NoAuto >= 1293").toInt());
    EXPECT_EQ(d.scalar("Select Count(*) From tblGardiens Where PlayOffsMatch > 0 And (PlayOffsMinutes < 60 * PlayOffsMatch "
                       "Or Abs(PlayOffsMBA - PlayOffsBC * 60.0 / PlayOffsMinutes) > 0.006 "
                       "Or Abs(PlayOffsPCT - 1000.0 * (PlayOffsTirs - PlayOffsBC) / PlayOffsTirs) > 0.5)")
                  .toInt(),
              0);
    const int championGames =
        d.count("NoAuto >= 1293 And ScoreHome + ScoreAway > 0 And (Home = ? Or Away = ?)", {champion, champion});
    EXPECT_GE(championGames, 16);
    EXPECT_EQ(d.scalar("Select Sum(PlayOffsMatch) From tblJoueurs").toInt(), 36 * played);
    EXPECT_EQ(d.scalar("Select Count(*) From tblJoueurs Where Equipe = ? And PlayOffsMatch > ?", {champion, championGames}).toInt(), 0);
    EXPECT_EQ(d.scalar("Select Count(*) From tblJoueurs Where PlayOffsShots < PlayOffsButs").toInt(), 0);
    EXPECT_GT(d.scalar("Select Sum(PlayOffsPIM) From tblJoueurs").toInt(), 0);
    EXPECT_GT(d.scalar("Select Max(PlayOffsPlusMinus) From tblJoueurs").toInt(), 0);

    // The manager's season is over: his verdict is written.
    const int rank = d.scalar("Select RankConf From tblTeam Where Equipe = 'Montreal'").toInt();
    const QString verdict = d.scalar("Select PlayOffHistory From tblDGHistory Order By Year Desc").toString();
    EXPECT_NE(verdict, "Inconnu");
    if (rank >= 9) {
        EXPECT_EQ(verdict, QString::fromUtf8("Manqué les séries"));
    }
}

TEST_F(DemoPlayoffs, SecondRoundWeekShowsAFilledBracketAndPlayoffNews)
{
    RecordingAudio audio;
    DemoPlayoffLeague d(100);
    ASSERT_TRUE(d.made);
    for (int s = 1; s <= 8; ++s)
        ExpectDecided(d, s);
    // Round 2 filled and two weeks of it played; the conference finals still wait.
    EXPECT_EQ(d.count("NoAuto Between 1349 And 1376 And Home Like '%Semi'"), 0);
    EXPECT_EQ(d.count("NoAuto >= 1349 And NoAuto < 1357 And Done = 0"), 0);
    EXPECT_EQ(d.count("NoAuto >= 1357 And Done = 1"), 0);
    EXPECT_EQ(d.scalar("Select Home From tblSchedule Where NoAuto = 1377").toString(), "1EastFinal");
    EXPECT_EQ(d.scalar("Select Sum(Count1 + Count2) From tblPlayOffStruct Where NoAuto Between 9 And 12").toInt(), 8);
    EXPECT_GT(d.scalar("Select Count(*) From tblHeadlines Where Page = 2 And Priority >= 10").toInt(), 0);
    // Men are hurt, each with a week or more still to miss: the injury step heals him when his
    // last runs out.
    EXPECT_GT(d.scalar("Select Count(*) From tblJoueurs Where Injury <> 0").toInt(), 0);
    EXPECT_EQ(d.scalar("Select Count(*) From tblJoueurs Where Injury <> 0 And InjuryTime < 1").toInt(), 0);
    // Only week 99's games are news: no game 1 item beside a game 2 item of the same series. Beside
    // them, the turn's returns from injury (priority 7), each of a club of the round.
    const int week99 = d.count("Round = 99 And NoAuto >= 1293 And ScoreHome + ScoreAway > 0");
    EXPECT_GT(week99, 0);
    EXPECT_EQ(d.scalar("Select Count(*) From tblHeadlinesAction Where Headline <> 'None' And Priority <> 7").toInt(), week99);
    EXPECT_GT(d.scalar("Select Count(*) From tblHeadlinesAction Where Headline <> 'None' And Priority = 7").toInt(), 0);
    EXPECT_EQ(d.scalar("Select Count(*) From tblHeadlinesAction h Where Headline <> 'None' And Priority = 7 And Not Exists "
                       "(Select 1 From tblJoueurs j Join tblSchedule s On j.Equipe In (s.Home, s.Away) "
                       "Where s.NoAuto Between 1349 And 1376 And h.Article Like j.Nom || ', de ' || j.Equipe || '%')")
                  .toInt(),
              0);

    InstallDeskPictures(::Run.AppFolder);
    frmPlayOffs screen;
    screen.resize(screen.sizeHint().expandedTo(QSize(1000, 700)));
    for (int s = 1; s <= 12; ++s)
        for (int t = 1; t <= 2; ++t)
            EXPECT_FALSE(screen.BracketLabel(TeamCodeLabel(s, t))->isHidden()) << s;
    EXPECT_TRUE(screen.BracketLabel(TeamCodeLabel(13, 1))->isHidden());
    EXPECT_TRUE(screen.grab().save(QStringLiteral(ORVALIS_BINARY_DIR "/playoffs-bracket-week100.png")));

    // Run again under an X server (see below): the screen as X draws it.
    const QString shot = qEnvironmentVariable("ORVALIS_BRACKET_SHOT");
    if (!shot.isEmpty() && QGuiApplication::platformName() == QLatin1String("xcb")) {
        screen.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
        QTest::qWait(300);
        const QPixmap pixels = screen.screen()->grabWindow(screen.winId());
        EXPECT_TRUE(pixels.save(shot));
    }
}

TEST_F(DemoPlayoffs, AfterTheFinalNoScreenShowsAGameToComeNorOneNotPlayed)
{
    RecordingAudio audio;
    DemoPlayoffLeague& d = SeasonEnd();
    ASSERT_TRUE(d.made);
    InstallDeskPictures(::Run.AppFolder);
    const QString club = ::Run.UserTeam;
    ASSERT_NE(d.scalar("Select Winner From tblPlayOffStruct Where Serie = 'Finales'").toString(), club);
    // « Prochains matchs » of the goalies' plan and the logo strip of the matchups: nothing.
    {
        frmScheduleGoalie goalies;
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(goalies.SlotOpponents[size_t(k)], club) << "game " << k + 1;
            EXPECT_TRUE(goalies.Image[size_t(k)]->isHidden()) << "game " << k + 1;
        }
    }
    {
        frmAnalMatch matchup;
        for (int k = 0; k < 5; ++k)
            EXPECT_TRUE(matchup.imggame[size_t(k)]->isHidden()) << "game " << k + 1;
    }
    // The bracket shows the scores of the games played, and leaves the others blank.
    frmPlayOffs bracket;
    for (int s = 1; s <= 15; ++s)
        for (int g = 1; g <= 7; ++g) {
            const bool played =
                d.count("NoAuto = ? And ScoreHome + ScoreAway > 0", {PlayoffGameNo(s, g)}) == 1;
            for (int t = 1; t <= 2; ++t)
                EXPECT_EQ(bracket.BracketLabel(ScoreLabel(s, t, g))->isHidden(), !played) << s << ", game " << g;
        }
}

TEST_F(DemoPlayoffs, BracketScreenshotUnderXvfb)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfb.isEmpty() || !qEnvironmentVariable("ORVALIS_BRACKET_SHOT").isEmpty())
        GTEST_SKIP() << "needs xvfb-run";
    QTemporaryDir dir;
    const QString shot = dir.filePath(QStringLiteral("bracket.png"));
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORVALIS_BRACKET_SHOT"), shot);
    run.setProcessEnvironment(env);
    // -platform wins over the offscreen platform the test main sets.
    run.start(xvfb, {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x1024x24"),
                     QCoreApplication::applicationFilePath(), QStringLiteral("-platform"), QStringLiteral("xcb"),
                     QStringLiteral("--gtest_filter=DemoPlayoffs.SecondRoundWeekShowsAFilledBracketAndPlayoffNews")});
    ASSERT_TRUE(run.waitForFinished(180000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardOutput().toStdString();
    const QImage image(shot);
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 600);
    EXPECT_TRUE(image.save(QStringLiteral(ORVALIS_BINARY_DIR "/playoffs-bracket-xvfb.png")));
}

}  // namespace
