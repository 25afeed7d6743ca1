// The players live on a thread of their own: a request that never comes back out of the media
// backend holds neither the desk nor the sound for good.
#include "platform/DeskLog.h"
#include "platform/QtAudioOut.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <semaphore>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <QTimer>

namespace {

const QString kAudioThreadTestMedia = QStringLiteral(ORVALIS_SOURCE_DIR "/tests/support/media");

// Runs the event loop until `done` or the timeout; returns the longest the loop went between two
// turns of a 10 ms timer.
qint64 audioThreadTestRunUntil(const std::function<bool()>& done, int timeoutMs)
{
    QEventLoop loop;
    QElapsedTimer since;
    qint64 longest = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        longest = std::max(longest, since.restart());
        if (done())
            loop.quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    since.start();
    tick.start(10);
    limit.start(timeoutMs);
    if (!done())
        loop.exec();
    return longest;
}

// Copies the committed media into a folder of the test's own: {name, media file} pairs.
QStringList audioThreadTestFiles(const QTemporaryDir& dir, const std::vector<std::pair<QString, QString>>& files)
{
    QStringList paths;
    for (const auto& [name, media] : files) {
        paths << dir.filePath(name);
        if (!QFile::copy(kAudioThreadTestMedia + "/" + media, paths.back()))
            ADD_FAILURE() << "cannot copy " << media.toStdString();
    }
    return paths;
}

// The requests the audio threads take, in order, as "musique:Fichier.wav" ("musique:" for silence).
class AudioThreadTestTaken {
public:
    QtAudioOut::Options options()
    {
        QtAudioOut::Options o;
        o.beforeRequest = [this](AudioChannel channel, const QString& file) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_taken << QStringLiteral("%1:%2").arg(channel == AudioChannel::Music ? "musique" : "effet", QFileInfo(file).fileName());
        };
        return o;
    }
    QStringList list()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_taken;
    }

private:
    std::mutex m_mutex;
    QStringList m_taken;
};

TEST(AudioThread, ARequestThatNeverComesBackIsLeftBehindAndFreshPlayersTakeTheChannels)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList files = audioThreadTestFiles(dir, {{"Depart.mp3", "music.mp3"}, {"Jingle.wav", "effect.wav"}});
    const QString music = files[0];
    const QString effect = files[1];

    // The first request the players take stays inside the backend until the test lets it go.
    std::binary_semaphore release(0);
    std::atomic<bool> held{false};
    std::atomic<int> requests{0};
    QtAudioOut::Options options;
    options.stuckAfterMs = 300;
    options.beforeRequest = [&](AudioChannel, const QString&) {
        ++requests;
        if (!held.exchange(true))
            release.acquire();
    };
    {
        QtAudioOut audio(options);
        bool ended[2] = {false, false};
        QObject::connect(&audio, &QtAudioOut::mediaStatusChanged, &audio, [&](int channel, const QString& file, int status) {
            const QString expected = channel == 0 ? music : effect;
            if (status == QMediaPlayer::EndOfMedia && QFileInfo(file) == QFileInfo(expected))
                ended[channel] = true;
        });

        QElapsedTimer calls;
        calls.start();
        audio.play(AudioChannel::Music, music);
        audio.play(AudioChannel::Effect, effect);
        // Asked again while the first is held: it waits with the channel's other wishes.
        audio.play(AudioChannel::Music, music);
        EXPECT_LT(calls.elapsed(), 100) << "play waited on the audio thread";

        const qint64 longest = audioThreadTestRunUntil([&] { return ended[0] && ended[1]; }, 15000);
        EXPECT_TRUE(ended[0]) << "the music never played after its player was left behind";
        EXPECT_TRUE(ended[1]) << "the effect never played after its player was left behind";
        EXPECT_EQ(audio.abandonedThreads(), 1);
        EXPECT_LT(longest, 1000) << "the desk's loop went that long without a turn";

        // The held request comes back at last: its thread ends its players and itself, and takes
        // nothing more.
        const int before = requests;
        release.release();
        audioThreadTestRunUntil([] { return false; }, 1000);
        EXPECT_EQ(requests, before);
    }
}

// A channel takes only its latest wish: a stop of another file leaves what plays, a stop of the
// file that plays silences it, and the file it was asked last is what it plays.
TEST(AudioThread, StopsTouchOnlyTheFileTheChannelWasLastAskedToPlay)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList files = audioThreadTestFiles(dir, {{"Premier.wav", "effect.wav"}, {"Second.wav", "effect.wav"}});
    const QString first = files[0];
    const QString second = files[1];

    AudioThreadTestTaken taken;
    QtAudioOut audio(taken.options());
    auto takenNow = [&] { return taken.list(); };
    auto settle = [&](int count) { audioThreadTestRunUntil([&] { return takenNow().size() >= count; }, 10000); };

    audio.play(AudioChannel::Music, first);
    settle(1);
    audio.stop(AudioChannel::Music, second);
    audio.stop(AudioChannel::Effect, first);
    audioThreadTestRunUntil([] { return false; }, 300);
    EXPECT_EQ(takenNow(), QStringList({"musique:Premier.wav"}));

    audio.stop(AudioChannel::Music, first);
    settle(2);
    EXPECT_EQ(takenNow(), QStringList({"musique:Premier.wav", "musique:"}));
    // Stopped already: the second stop asks nothing.
    audio.stop(AudioChannel::Music, first);
    audio.play(AudioChannel::Music, second);
    settle(3);
    audioThreadTestRunUntil([] { return false; }, 300);
    EXPECT_EQ(takenNow(), QStringList({"musique:Premier.wav", "musique:", "musique:Second.wav"}));
}

// What stands at a sound's name other than a regular file (a link, a named pipe) is noted in the
// desk's log as before, without waiting on it, and the channel falls silent.
TEST(AudioThread, ASoundThatIsNotARegularFileIsNotedAndSilencesItsChannelWithoutWaiting)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList files = audioThreadTestFiles(dir, {{"Jingle.wav", "effect.wav"}});
    const QString link = dir.filePath("Lien.wav");
    const QString pipe = dir.filePath("Tube.wav");
    ASSERT_TRUE(QFile::link(files[0], link));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const auto previousFolder = SetDeskLogFolderSource([&] { return dir.path(); });

    AudioThreadTestTaken taken;
    {
        QtAudioOut audio(taken.options());
        for (const QString& refused : {link, pipe}) {
            audio.play(AudioChannel::Effect, files[0]);
            QElapsedTimer call;
            call.start();
            audio.play(AudioChannel::Effect, refused);
            EXPECT_LT(call.elapsed(), 100) << refused.toStdString();
            audioThreadTestRunUntil([&] { return taken.list().endsWith(QStringLiteral("effet:")); }, 10000);
            const QStringList now = taken.list();
            EXPECT_TRUE(now.endsWith(QStringLiteral("effet:"))) << "the channel was not silenced: " << now.join(',').toStdString();
            EXPECT_FALSE(now.contains(QStringLiteral("effet:") + QFileInfo(refused).fileName()));
        }
    }
    QFile log(dir.filePath(kDeskLogName));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    SetDeskLogFolderSource(previousFolder);
    ASSERT_EQ(lines.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(lines[i].contains(QStringLiteral("\tSon\t"))) << lines[i].toStdString();
        EXPECT_TRUE(lines[i].contains(i == 0 ? QStringLiteral("Lien.wav") : QStringLiteral("Tube.wav"))) << lines[i].toStdString();
        EXPECT_TRUE(lines[i].endsWith(QStringLiteral(" : le son n'est pas joué"))) << lines[i].toStdString();
    }
}

}  // namespace
