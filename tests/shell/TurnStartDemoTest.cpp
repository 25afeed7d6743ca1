#include "RecordingAudio.h"

#include "demo/DemoLeague.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "shell/MDIForm1.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "shell/TurnStart.h"
#include "shell/frmDepart.h"
#include "shell/frmLoad.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <iostream>

namespace {

// Answers whatever box the turn start shows (OK, or No to a question) and keeps the list, so a
// whole week can be played through without knowing its boxes in advance.
class TurnDemoAnswerer : public DialogHandler {
public:
    TurnDemoAnswerer() : m_previous(SetDialogHandler(this)) {}
    ~TurnDemoAnswerer() override { SetDialogHandler(m_previous); }
    MsgAnswer messageBox(const MsgBoxRequest& request) override
    {
        titles << request.title;
        texts << request.text;
        return request.buttons == MsgButtons::OK ? MsgAnswer::OK : MsgAnswer::No;
    }
    std::optional<QString> openFile(const FileDialogRequest&) override { return league; }
    QString league;
    QStringList titles, texts;

private:
    DialogHandler* m_previous;
};

// Plays the manager through the start-up: the start screen's load button, the splash's button,
// then every screen the turn start waits on is recorded and closed as soon as it shows.
class TurnDemoCloser {
public:
    TurnDemoCloser()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_timer.start();
    }
    QStringList shown;

private:
    // Each answer runs from its own event: an answer that opens a wait of its own must not hold
    // this timer, which has the later screens to answer.
    static void later(QPushButton* button)
    {
        QTimer::singleShot(0, button, [button] { button->click(); });
    }
    void tick()
    {
        if (auto* splash = qobject_cast<frmLoad*>(FindLoadedScreen("frmLoad")); splash && splash->isVisible()) {
            if (!m_done.contains(splash)) {
                m_done.insert(splash);
                later(splash->Command1);
            }
            return;
        }
        if (auto* depart = qobject_cast<frmDepart*>(QApplication::activeModalWidget()); depart && !m_done.contains(depart)) {
            m_done.insert(depart);
            later(depart->Command5);
            return;
        }
        if (!::Run.WaitFlag)
            return;
        for (QWidget* w : QApplication::allWidgets()) {
            if (!w->isVisible() || !w->objectName().startsWith("frm") || m_done.contains(w))
                continue;
            if (w->objectName() == "frmDepart" || w->objectName() == "frmLoad")
                continue;
            m_done.insert(w);
            shown << w->objectName();
            QTimer::singleShot(0, w, [w] {
                EndWait();
                w->close();
            });
            return;
        }
    }
    QTimer m_timer;
    QSet<QWidget*> m_done;
};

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
    CloseDatabases();
    ResetRunState();
    ResetShellServices();
    RegisterAllScreens();
    bool ended = false;
    SetEndRunHook([&ended] { ended = true; });
    QStringList shown, titles;
    {
        RecordingAudio audio;
        TurnDemoAnswerer boxes;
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
