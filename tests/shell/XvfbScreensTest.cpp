// Screens of the demo league as an X server shows them: the test runs itself again under Xvfb on
// the xcb platform, opens each screen over its installed pictures and takes it from the screen.
#include "cards/CardActions.h"
#include "desk/CardProtocol.h"
#include "art/DeskArt.h"
#include "demo/DemoLeague.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedDialogs.h"
#include "TestLeague.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

namespace {

// The screens a manager looks at most, and the file each one is kept in.
const std::pair<const char*, const char*> kXvfbScreensShown[] = {
    {"frmFinances", "finances"},     {"frmCarteJoueur", "player-card"},    {"frmTrios", "lines"},
    {"frmMineurs", "minors"},        {"frmQuiz", "quiz"},                   {"frmScheduleGoalie", "goalie-schedule"},
    {"frmContrats", "contracts"},    {"frmCover", "cover"},                 {"frmTrade", "trade-desk"},
};

void xvfbScreensSettle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The share of a picture that differs from its most common colour: a plain fill gives 0.
double xvfbScreensInk(const QImage& image)
{
    QHash<QRgb, int> counts;
    int total = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2, ++total)
            ++counts[image.pixel(x, y)];
    int most = 0;
    for (int n : counts)
        most = std::max(most, n);
    return total ? 1.0 - double(most) / total : 0.0;
}

}  // namespace

// Runs only inside the Xvfb run below.
TEST(XvfbScreens, DemoLeagueScreensTakenFromTheScreen)
{
    const QString out = qEnvironmentVariable("ORVALIS_XVFB_SHOTS");
    if (out.isEmpty())
        GTEST_SKIP() << "run by XvfbScreens.ScreensUnderXvfb";
    TestLeague league;
    ScriptedDialogs dialogs;
    RecordingAudio audio;
    ASSERT_EQ(league.UseDemoLeague(QStringLiteral("cle-demo-xvfb")), QString());
    RegisterAllScreens();

    for (const auto& [name, file] : kXvfbScreensShown) {
        const QString screenName = QLatin1String(name);
        if (screenName == QLatin1String("frmCarteJoueur")) {
            Recordset rs = LeagueConnection()->Query(
                QStringLiteral("SELECT Nom FROM tblJoueurs WHERE Equipe = ? ORDER BY Overall DESC"), {::Run.UserTeam});
            ASSERT_GT(rs.RecordCount(), 0);
            ::Run.PlayerName = rs["Nom"].toString();
            OpenCardRow(CardKind::Skater, ::Run.PlayerName);
        }
        if (screenName == QLatin1String("frmTrade"))
            ::Run.TradeMode = QStringLiteral("Normal");
        QPointer<QWidget> w = CreateScreen(screenName);
        ASSERT_TRUE(w) << name;
        w->move(0, 0);
        w->show();
        w->raise();
        w->activateWindow();
        xvfbScreensSettle(700);
        ASSERT_TRUE(w) << name << " closed itself";
        const QRect frame = w->frameGeometry();
        const QPixmap shot = w->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
        // A palette of 256 colours keeps the kept samples small.
        EXPECT_TRUE(shot.toImage()
                        .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither)
                        .save(QDir(out).filePath(QLatin1String(file) + QStringLiteral(".png"))))
            << name;
        w->close();
        xvfbScreensSettle(50);
        delete w.data();
        ::Run.WaitFlag = false;
    }
}

TEST(XvfbScreens, ScreensUnderXvfb)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfb.isEmpty() || !qEnvironmentVariable("ORVALIS_XVFB_SHOTS").isEmpty())
        GTEST_SKIP() << "needs xvfb-run";
    // Each run takes its pictures in a folder of its own, so that two runs at once never check
    // each other's; the last run's pictures are kept in xvfb-shots for people to look at.
    const QString kept = QStringLiteral(ORVALIS_BINARY_DIR "/xvfb-shots");
    QTemporaryDir taken(kept + QStringLiteral("-XXXXXX"));
    ASSERT_TRUE(taken.isValid());
    const QString out = taken.path();
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORVALIS_XVFB_SHOTS"), out);
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    // -platform wins over the offscreen platform the test main sets.
    run.start(xvfb, {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x1024x24"),
                     QCoreApplication::applicationFilePath(), QStringLiteral("-platform"), QStringLiteral("xcb"),
                     QStringLiteral("--gtest_filter=XvfbScreens.DemoLeagueScreensTakenFromTheScreen")});
    ASSERT_TRUE(run.waitForFinished(240000));
    const QString log = QString::fromUtf8(run.readAll());
    ASSERT_EQ(run.exitCode(), 0) << log.toStdString();
    for (const auto& [name, file] : kXvfbScreensShown) {
        const QImage shot(QDir(out).filePath(QLatin1String(file) + QStringLiteral(".png")));
        ASSERT_FALSE(shot.isNull()) << name;
        EXPECT_GT(shot.width(), 200) << name;
        EXPECT_GT(xvfbScreensInk(shot), 0.05) << name << " shows more than a plain fill";
    }
    QDir(kept).removeRecursively();
    QDir().rename(out, kept);
}
