#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

// A screenshot of the whole X screen as xwd writes it (ZPixmap, 32 bits a pixel), as an image.
QImage ReadXwd(const QByteArray& d)
{
    if (d.size() < 100)
        return {};
    const auto field = [&d](int i) { return qFromBigEndian<quint32>(d.constData() + 4 * i); };
    const quint32 headerSize = field(0), width = field(4), height = field(5), byteOrder = field(7),
                  bytesPerLine = field(12), colours = field(19);
    const qint64 offset = qint64(headerSize) + qint64(colours) * 12;
    if (width == 0 || height == 0 || bytesPerLine < width * 4 || offset + qint64(bytesPerLine) * height > d.size())
        return {};
    QImage image(int(width), int(height), QImage::Format_RGB32);
    for (quint32 y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uchar*>(d.constData() + offset + qint64(y) * bytesPerLine);
        for (quint32 x = 0; x < width; ++x) {
            const uchar* p = row + 4 * x;
            image.setPixel(int(x), int(y),
                           byteOrder == 0 ? qRgb(p[2], p[1], p[0]) : qRgb(p[1], p[2], p[3]));
        }
    }
    return image;
}

// The start screen stands in the middle of the screen, night-blue behind its title.
bool DeskBinaryShowsItsStartScreen(const QImage& screen)
{
    if (screen.isNull())
        return false;
    const QColor middle = screen.pixelColor(screen.width() / 2, screen.height() / 2 - 120);
    return middle.blue() > middle.red() + 40;
}

}  // namespace

// The desk is started under a bare X server and waited on by the signs it gives, never for a fixed
// time: the system shows its termination handler standing, then a screenshot shows its start
// screen. Terminated then, it ends as "Quitter" ends it.
TEST(DeskBinary, StartsOnItsStartScreenUnderXAndEndsCleanlyOnTermination)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    const QString xwd = QStandardPaths::findExecutable(QStringLiteral("xwd"));
    const QString desk = QStringLiteral(ORVALIS_BINARY_DIR "/orvalis");
    if (xvfb.isEmpty() || xwd.isEmpty() || !QFile::exists(desk))
        GTEST_SKIP() << "needs xvfb-run, xwd and the orvalis binary";

    QTemporaryDir home;
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Sauvegarde")));
    const QString shot = home.filePath(QStringLiteral("screen.xwd"));
    const QString seen = home.filePath(QStringLiteral("vu"));
    const QString script = home.filePath(QStringLiteral("run.sh"));
    QFile s(script);
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    // SIGTERM is signal 15: bit 0x4000 of the signals the process catches, as its status shows them.
    // Screenshots are taken, each put in place whole, until the test has seen the start screen.
    s.write(QStringLiteral("\"$1\" > \"$2.log\" 2>&1 &\n"
                           "pid=$!\n"
                           "caught() {\n"
                           "  mask=$(sed -n 's/^SigCgt:[[:space:]]*//p' /proc/$pid/status 2> /dev/null)\n"
                           "  [ -n \"$mask\" ] && [ $(( 0x${mask#${mask%????}} & 0x4000 )) -ne 0 ]\n"
                           "}\n"
                           "until caught; do\n"
                           "  kill -0 $pid 2> /dev/null || break\n"
                           "  sleep 0.1\n"
                           "done\n"
                           "until [ -e \"$3\" ]; do\n"
                           "  kill -0 $pid 2> /dev/null || break\n"
                           "  xwd -root -silent > \"$2.new\" && mv \"$2.new\" \"$2\"\n"
                           "  sleep 0.2\n"
                           "done\n"
                           "kill -TERM $pid\n"
                           "wait $pid\n"
                           "echo \"exit=$?\"\n")
                .toUtf8());
    s.close();

    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORVALIS_HOME"), home.path());
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    run.setProcessEnvironment(env);
    run.start(xvfb, {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1024x768x24"),
                     QStringLiteral("sh"), script, desk, shot, seen});
    // A bound for a desk that never shows its start screen, far past any machine's slowness.
    QElapsedTimer waited;
    waited.start();
    bool shown = false;
    while (!shown && run.state() != QProcess::NotRunning && waited.elapsed() < 240000) {
        QFile f(shot);
        shown = f.open(QIODevice::ReadOnly) && DeskBinaryShowsItsStartScreen(ReadXwd(f.readAll()));
        if (!shown)
            run.waitForFinished(200);
    }
    QFile(seen).open(QIODevice::WriteOnly);
    ASSERT_TRUE(run.waitForFinished(60000));
    const QString out = QString::fromUtf8(run.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QStringLiteral("exit=0"))) << out.toStdString() << run.readAllStandardError().toStdString();

    QFile f(shot);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QImage screen = ReadXwd(f.readAll());
    ASSERT_FALSE(screen.isNull());
    EXPECT_TRUE(screen.save(QStringLiteral(ORVALIS_BINARY_DIR "/shell-desk-xvfb.png")));
    EXPECT_TRUE(DeskBinaryShowsItsStartScreen(screen)) << "the start screen never showed";
}
