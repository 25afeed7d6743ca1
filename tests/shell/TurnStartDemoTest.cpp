/*
 * Plays the desk's whole start-up on a freshly made demo league, once for each listed week, and
 * checks what the manager saw and what was written. The league goes into a temporary folder, the
 * environment points at it, and shared run state is reset before the desk is built. A dialog
 * handler and a timer then answer boxes and screens while MDIForm_Load runs, and their lists are
 * compared with the week's expected screens. The tblHeadlines rows are read last, through the
 * league connection the desk used.
 */
#include "RecordingAudio.h"
#include "TurnStartDriver.h"

#include "demo/DemoLeague.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "shell/MDIForm1.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "shell/TurnStart.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <iostream>

namespace {

struct TurnDemoWeek {
    int week;
    QStringList screens;  // the week's scripted screens, in their order
};

class TurnStartDemo : public ::testing::TestWithParam<TurnDemoWeek> {};

TEST_P(TurnStartDemo, TheWeekOpensItsScreensAndWritesTheNewspaper)
{
    const TurnDemoWeek& c = GetParam();
    QTemporaryDir folder;
    DemoLeagueOptions options;
    options.folder = folder.path();
    options.week = c.week;
    options.team = QStringLiteral("Montreal");
    options.key = QStringLiteral("cle-de-la-demo");
    QString error;
    ASSERT_TRUE(MakeDemoLeague(options, &error)) << error.toStdString();
    qputenv("ORVALIS_HOME", folder.path().toUtf8());
    qputenv("ORVALIS_LEAGUE_KEY", options.key.toUtf8());
    // Cases can share one process, and the connection opened further down is not closed by the
    // test, so each case drops it and the run state before starting on its own folder.
    CloseDatabases();
    ResetRunState();
    ResetShellServices();
    RegisterAllScreens();
    bool ended = false;
    SetEndRunHook([&ended] { ended = true; });
    QStringList shown, titles;
    {
        RecordingAudio audio;
        // The handler and the closer are declared before the desk, so they outlive it: destruction
        // runs in reverse, and the previous dialog handler comes back only once the desk is gone.
        TurnDemoAnswerer boxes;
        // This path is the answer to the file dialog that picks the league.
        boxes.league = DemoLeagueFilePath(options);
        TurnDemoCloser closer;
        MDIForm1 desk;
        desk.show();
        desk.MDIForm_Load();
        shown = closer.shown;
        titles = boxes.titles;
        EXPECT_FALSE(ended) << c.week;
        EXPECT_FALSE(::Run.BusyFlag) << c.week;
        EXPECT_FALSE(::Run.WaitFlag) << c.week;
        EXPECT_EQ(::Run.UserTeam, "Montreal");
        // No step of the turn fails, a week screen that cannot be opened included.
        for (qsizetype i = 0; i < boxes.titles.size(); ++i)
            EXPECT_FALSE(boxes.titles[i].startsWith("Erreur"))
                << c.week << ": " << (boxes.titles[i] + " / " + boxes.texts[i]).toStdString();
        std::cout << "week " << c.week << " screens: " << shown.join(", ").toStdString()
                  << " | boxes: " << titles.join(", ").toStdString() << '\n';

        // The week's own screens, each opened once and in the week's order.
        QStringList weekShown;
        // The closer also records other screens, such as frmCover, so only those WeekScreens names
        // are kept. Repeats stay in: week 8 with frmDetermine recorded twice would fail the
        // comparison.
        for (const QString& s : shown)
            if (WeekScreens(c.week).contains(s))
                weekShown << s;
        EXPECT_EQ(weekShown, c.screens) << c.week;
        // The newspaper is read at the end of an open start.
        const bool locked = titles.contains(QStringLiteral("Non accès à l'Orvalis"))
                            || titles.contains(QStringLiteral("Actions générées"));
        EXPECT_EQ(shown.contains("frmCover"), !locked) << c.week;

        // Every page written holds a headline and an article with every token replaced.
        const QRegularExpression token(QStringLiteral("#[A-Za-z]+#|%[0-9]"));
        Recordset rs = LeagueConnection()->Query(QStringLiteral("SELECT * FROM tblHeadlines ORDER BY Page, NoArticle"));
        EXPECT_GT(rs.RecordCount(), 0) << c.week;
        QSet<int> pages;
        // EXPECT_GT lets the test go on after a failure, so this guard keeps the loop off an empty
        // recordset.
        if (rs.RecordCount() > 0)
            for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
                const int page = rs["Page"].toInt();
                const QString headline = rs["Headline"].toString();
                const QString article = rs["Article"].toString();
                pages.insert(page);
                EXPECT_TRUE(page >= 1 && page <= 5) << c.week << " page " << page;
                EXPECT_FALSE(headline.trimmed().isEmpty()) << c.week << " page " << page;
                EXPECT_FALSE(article.trimmed().isEmpty()) << c.week << " page " << page << " " << headline.toStdString();
                EXPECT_FALSE(token.match(headline + article).hasMatch())
                    << c.week << " page " << page << ": " << (headline + " / " + article).toStdString();
            }
        EXPECT_TRUE(pages.contains(1)) << c.week;
        UnloadChildScreens();
    }
    // The hook records into this test's own variable, which goes with it.
    SetEndRunHook({});
}

// An empty list is a check too: none of that week's WeekScreens may show.
INSTANTIATE_TEST_SUITE_P(Weeks, TurnStartDemo,
                         ::testing::Values(TurnDemoWeek{1, {}}, TurnDemoWeek{2, {"frmRookieCamp", "frmFASignStart"}},
                                           TurnDemoWeek{8, {"frmDetermine"}}, TurnDemoWeek{20, {}},
                                           TurnDemoWeek{50, {"frmConfPresse"}}, TurnDemoWeek{58, {"frmAllStarSelect"}},
                                           TurnDemoWeek{59, {"frmAbilities"}}, TurnDemoWeek{71, {"frmTradeDeadline"}},
                                           TurnDemoWeek{91, {}}, TurnDemoWeek{100, {}}, TurnDemoWeek{119, {}}),
                         [](const ::testing::TestParamInfo<TurnDemoWeek>& info) {
                             return "Week" + std::to_string(info.param.week);
                         });

}  // namespace
