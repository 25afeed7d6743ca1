/*
 * Runs the newspaper from end to end on a complete demo league, once for each chosen week.
 * ProceedWeek writes the paper, the desk's menu shows the cover, a real mouse click on the hot
 * area opens the newspaper, and its pages are turned to the last. Screenshots are saved along the
 * way. The menu call does not return while the cover is waiting, so a timer started beforehand
 * does the clicking.
 */
#include "demo/DemoLeague.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/NewsQueue.h"
#include "newspaper/NewspaperScreens.h"
#include "newspaper/frmCover.h"
#include "newspaper/frmJournal.h"
#include "platform/PictureBox.h"
#include "shell/MDIForm1.h"
#include "shell/NewsStep.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "support/TestLeague.h"
#include "support/ScriptedDialogs.h"

#include <QLabel>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The paper of a complete league, read from the menu as the manager reads it.
class DemoPaper : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        DemoLeagueOptions o;
        o.folder = folder.path();
        o.week = GetParam();
        o.key = QStringLiteral("cle-de-la-demo");
        const QString made = OpenDemoLeagueRun(o);
        // The call returns an error message, empty on success. A fatal failure here makes
        // GoogleTest skip the body, which would have no league to work on.
        ASSERT_TRUE(made.isEmpty()) << made.toStdString();
        ::Run.CurrentRound = static_cast<qint16>(GetParam());
        ::Run.MainUserNickName = QStringLiteral("Ti-Jean");
        RegisterNewspaperScreens();
    }
    // Saves the widget's picture in the build folder. Names carry the week, so the runs do not
    // overwrite one another.
    static void shot(QWidget* w, const QString& name)
    {
        const QString path = QStringLiteral(ORVALIS_BINARY_DIR "/%1.png").arg(name);
        EXPECT_TRUE(w->grab().save(path)) << path.toStdString();
    }

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
};

TEST_P(DemoPaper, TheMenuOpensTheCoverWhoseHotAreaOpensThePaper)
{
    const int week = GetParam();
    // The turn's news step writes the paper first, as the turn start does.
    ProceedWeek();
    MDIForm1 desk;
    desk.resize(1100, 640);
    desk.show();
    bool coverSeen = false;
    QString headline;
    auto* timer = new QTimer(&desk);
    timer->setInterval(10);
    // Runs inside the event loop of the menu call. Until the cover is loaded it returns and tries
    // again 10 ms later.
    QObject::connect(timer, &QTimer::timeout, [&] {
        auto* cover = qobject_cast<frmCover*>(FindLoadedScreen("frmCover"));
        if (!cover)
            return;
        // Stopped before the click, so that a later tick cannot click a second time.
        timer->stop();
        // Records that the desk was really waiting while the cover was up; the flag must be down
        // again after the menu call returns.
        coverSeen = ::Run.WaitFlag;
        headline = cover->Label2->text();
        shot(&desk, QStringLiteral("news-cover-week%1").arg(week));
        QTest::mouseClick(cover->Label9, Qt::LeftButton);
    });
    timer->start();
    desk.mnuReadNews_Click();
    EXPECT_TRUE(coverSeen);
    EXPECT_FALSE(::Run.WaitFlag);
    auto* journal = qobject_cast<frmJournal*>(FindLoadedScreen("frmJournal"));
    ASSERT_NE(journal, nullptr);
    EXPECT_EQ(journal->Label1->text(), "Page 1");
    // Lets pending layout and painting finish, so that the picture shows the newspaper as it
    // stands.
    QCoreApplication::processEvents();
    shot(&desk, QStringLiteral("news-journal-week%1").arg(week));
    for (int page = 2; page <= 5; ++page) {
        journal->Image6_Click();
        EXPECT_EQ(journal->Label1->text(), QStringLiteral("Page %1").arg(page));
        // Each of the pages 2 to 5 must have a file in all three picture boxes.
        for (PictureBox* box : {journal->Image1, journal->Image2, journal->Image3})
            EXPECT_FALSE(box->file().isEmpty());
    }
    QCoreApplication::processEvents();
    shot(&desk, QStringLiteral("news-journal-week%1-page5").arg(week));
    EXPECT_TRUE(dialogs.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Weeks, DemoPaper, ::testing::Values(2, 20, 100));

}  // namespace
