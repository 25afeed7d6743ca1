// The players live on a thread of their own: a request that never comes back out of the media
// backend holds neither the desk nor the sound for good.
#include "platform/DeskLog.h"
#include "platform/QtAudioOut.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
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
// A request for a file named `sticking` stays inside the backend until release() (or the end).
class AudioThreadTestTaken {
public:
    explicit AudioThreadTestTaken(QString sticking = QString()) : m_sticking(std::move(sticking)) {}
    ~AudioThreadTestTaken()
    {
        // The threads left behind come back out before what they wait on goes.
        release();
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_inside == 0; });
    }
    QtAudioOut::Options options()
    {
        QtAudioOut::Options o;
        o.beforeRequest = [this](AudioChannel channel, const QString& file) {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_taken << QStringLiteral("%1:%2").arg(channel == AudioChannel::Music ? "musique" : "effet", QFileInfo(file).fileName());
            if (m_sticking.isEmpty() || QFileInfo(file).fileName() != m_sticking)
                return;
            ++m_inside;
            m_changed.wait(lock, [this] { return m_released; });
            --m_inside;
            m_changed.notify_all();
        };
        return o;
    }
    QStringList list()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_taken;
    }
    // How many audio threads are held inside a request now.
    int inside()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_inside;
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }

private:
    const QString m_sticking;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    QStringList m_taken;
    int m_inside = 0;
    bool m_released = false;
};

TEST(AudioThread, ARequestThatNeverComesBackIsLeftBehindAndFreshPlayersTakeTheChannels)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList files = audioThreadTestFiles(dir, {{"Depart.mp3", "music.mp3"}, {"Jingle.wav", "effect.wav"}});
    const QString music = files[0];
    const QString effect = files[1];

    // The music's first request stays inside the backend until the test lets it go.
    std::binary_semaphore release(0);
    std::atomic<bool> held{false};
    std::atomic<int> requests{0};
    QtAudioOut::Options options;
    options.stuckAfterMs = 300;
    options.beforeRequest = [&](AudioChannel channel, const QString&) {
        ++requests;
        if (channel == AudioChannel::Music && !held.exchange(true))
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
        EXPECT_LT(calls.elapsed(), 100) << "play waited on the audio thread";
        audioThreadTestRunUntil([&] { return held.load(); }, 5000);
        // Asked again while the first is held: a later wish, which the fresh player takes.
        calls.restart();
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

// A sound whose request never comes back out of the backend is given up once: the fresh player is
// not asked it again, and the channel falls silent, noted in the desk's log. A sound asked later
// still plays, until the channel has left its bound of threads behind; then it stays silent for
// the run, noted once, while the other channel plays on.
TEST(AudioThread, ASoundThatSticksIsGivenUpOnceAndAChannelLeavesABoundedNumberOfThreadsBehind)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList files = audioThreadTestFiles(dir, {{"Bloque.wav", "effect.wav"}, {"Jingle.wav", "effect.wav"}});
    const QString sticking = files[0];
    const QString jingle = files[1];
    const auto previousFolder = SetDeskLogFolderSource([&] { return dir.path(); });

    AudioThreadTestTaken taken(QStringLiteral("Bloque.wav"));
    QtAudioOut::Options options = taken.options();
    options.stuckAfterMs = 150;
    auto countOf = [&](const QString& request) { return int(taken.list().count(request)); };
    {
        QtAudioOut audio(options);
        bool ended[2] = {false, false};
        QObject::connect(&audio, &QtAudioOut::mediaStatusChanged, &audio, [&](int channel, const QString& file, int status) {
            if (status == QMediaPlayer::EndOfMedia && QFileInfo(file) == QFileInfo(jingle))
                ended[channel] = true;
        });
        qint64 longestCall = 0;
        auto timed = [&](const std::function<void()>& call) {
            QElapsedTimer t;
            t.start();
            call();
            longestCall = std::max(longestCall, t.elapsed());
        };
        qint64 longestGap = 0;
        auto runFor = [&](int ms) { longestGap = std::max(longestGap, audioThreadTestRunUntil([] { return false; }, ms)); };
        auto playToItsEnd = [&](AudioChannel channel) {
            const int i = channel == AudioChannel::Music ? 0 : 1;
            ended[i] = false;
            timed([&] { audio.play(channel, jingle); });
            longestGap = std::max(longestGap, audioThreadTestRunUntil([&] { return ended[i]; }, 10000));
            return ended[i];
        };

        // Several limits pass: the sound stuck is given up once, never asked of the fresh player.
        timed([&] { audio.play(AudioChannel::Music, sticking); });
        runFor(1200);
        EXPECT_EQ(audio.abandonedThreads(), 1);
        EXPECT_EQ(taken.list().join(',').toStdString(), "musique:Bloque.wav");
        EXPECT_TRUE(playToItsEnd(AudioChannel::Music)) << "a sound asked after the one given up never played";

        // Stuck again: the channel reaches its bound and stays silent, its calls returning at once.
        timed([&] { audio.play(AudioChannel::Music, sticking); });
        runFor(1200);
        EXPECT_EQ(audio.abandonedThreads(), QtAudioOut::kLeftBehindPerChannel);
        EXPECT_EQ(taken.inside(), QtAudioOut::kLeftBehindPerChannel);
        EXPECT_EQ(countOf("musique:Bloque.wav"), 2);
        const int before = int(taken.list().size());
        ended[0] = false;
        timed([&] { audio.play(AudioChannel::Music, jingle); });
        timed([&] { audio.stop(AudioChannel::Music, jingle); });
        timed([&] { audio.play(AudioChannel::Music, sticking); });
        runFor(600);
        EXPECT_EQ(taken.list().size(), before) << taken.list().join(',').toStdString();
        EXPECT_FALSE(ended[0]);
        EXPECT_EQ(audio.abandonedThreads(), QtAudioOut::kLeftBehindPerChannel);

        EXPECT_TRUE(playToItsEnd(AudioChannel::Effect)) << "the other channel fell silent with the stuck one";
        EXPECT_LT(longestCall, 100) << "a play or stop waited on an audio thread";
        EXPECT_LT(longestGap, 1000) << "the desk's loop went that long without a turn";

        // The held requests come back: their threads end without taking anything more.
        const int all = int(taken.list().size());
        taken.release();
        audioThreadTestRunUntil([&] { return taken.inside() == 0; }, 5000);
        runFor(300);
        EXPECT_EQ(taken.list().size(), all);
    }
    QFile log(dir.filePath(kDeskLogName));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    SetDeskLogFolderSource(previousFolder);
    ASSERT_EQ(lines.size(), 3) << lines.join('\n').toStdString();
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(lines[i].contains(QStringLiteral("\tSon\t"))) << lines[i].toStdString();
        EXPECT_TRUE(lines[i].contains(QStringLiteral("Bloque.wav"))) << lines[i].toStdString();
        EXPECT_TRUE(lines[i].endsWith(QStringLiteral("le lecteur ne répond plus : le son n'est pas joué"))) << lines[i].toStdString();
    }
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("\tSon\tmusique\tle lecteur a cessé de répondre 2 fois : plus rien n'est "
                                                 "joué jusqu'à la fermeture du programme")))
        << lines[2].toStdString();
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

// What the desk looked at is what the audio thread reads: a named pipe put under a sound's name
// once the desk has looked at it is refused there without waiting, and the channel plays on.
TEST(AudioThread, ASoundReplacedAfterTheDeskLookedAtItIsReadWithoutWaiting)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList files = audioThreadTestFiles(dir, {{"Jingle.wav", "effect.wav"}, {"Autre.wav", "effect.wav"}});
    const QString pipe = dir.filePath("Tube.wav");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    std::atomic<bool> swapped{false};
    QtAudioOut::Options options;
    options.stuckAfterMs = 300;
    options.beforeRequest = [&](AudioChannel, const QString& file) {
        if (QFileInfo(file).fileName() == QStringLiteral("Jingle.wav") && !swapped.exchange(true))
            ::rename(QFile::encodeName(pipe).constData(), QFile::encodeName(file).constData());
    };
    QtAudioOut audio(options);
    QString refusal;
    bool ended = false;
    QObject::connect(&audio, &QtAudioOut::errorOccurred, &audio, [&](int, const QString&, const QString& text) { refusal = text; });
    QObject::connect(&audio, &QtAudioOut::mediaStatusChanged, &audio, [&](int, const QString& file, int status) {
        ended = ended || (status == QMediaPlayer::EndOfMedia && QFileInfo(file).fileName() == QStringLiteral("Autre.wav"));
    });

    audio.play(AudioChannel::Effect, files[0]);
    audioThreadTestRunUntil([&] { return !refusal.isEmpty(); }, 5000);
    EXPECT_TRUE(refusal.contains(QStringLiteral("tube nommé"))) << refusal.toStdString();
    audio.play(AudioChannel::Effect, files[1]);
    audioThreadTestRunUntil([&] { return ended; }, 10000);
    EXPECT_TRUE(ended) << "the channel fell silent";
    EXPECT_EQ(audio.abandonedThreads(), 0) << "the audio thread waited on the named pipe";
}

}  // namespace
