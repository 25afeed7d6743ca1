// The desk never waits on its music: its whole set of files switched on both channels as fast as
// the screens could ask, thousands of times, while a watch outside the main thread times how long
// the main thread goes without coming back to its loop.
#include "sound/DeskSound.h"
#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/QtAudioOut.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <QTimer>

namespace {

qint64 musicSwitchNowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Times, from its own thread, the longest the main thread went without a beat. A main thread
// that never comes back would hold the run until its time limit: past kGiveUpMs the watch ends
// the process with the reason.
class MusicSwitchMainWatch {
public:
    static constexpr qint64 kGiveUpMs = 15000;

    MusicSwitchMainWatch() : m_last(musicSwitchNowMs()), m_thread([this] { watch(); }) {}
    ~MusicSwitchMainWatch()
    {
        m_done = true;
        m_thread.join();
    }
    void beat() { m_last = musicSwitchNowMs(); }
    qint64 longestMs() const { return m_longest; }

private:
    void watch()
    {
        while (!m_done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const qint64 gap = musicSwitchNowMs() - m_last;
            if (gap > m_longest)
                m_longest = gap;
            if (gap > kGiveUpMs) {
                std::fprintf(stderr, "The main thread has not come back to its loop for %lld ms: the desk is frozen.\n",
                             static_cast<long long>(gap));
                std::fflush(stderr);
                std::_Exit(3);
            }
        }
    }

    std::atomic<qint64> m_last;
    std::atomic<qint64> m_longest{0};
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

TEST(MusicSwitch, ThousandsOfSwitchesOnBothChannelsNeverHoldTheMainThreadAndTheLastMusicPlays)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(InstallDeskSounds(dir.path()), DeskSoundPaths().size());
    QStringList files;
    for (const QString& path : DeskSoundPaths())
        files << QStringLiteral("\\") + QString(path).replace(QLatin1Char('/'), QLatin1Char('\\'));
    ::Run.AppFolder = dir.path();
    ::Run.SoundOn = true;

    QtAudioOut audio;
    AudioOut* previous = SetActiveAudio(&audio);
    const QFileInfo last(dir.filePath(DeskSoundPaths().first()));
    bool lastAsked = false;
    bool lastPlays[2] = {false, false};
    QObject::connect(&audio, &QtAudioOut::mediaStatusChanged, &audio, [&](int channel, const QString& file, int status) {
        if (lastAsked && QFileInfo(file) == last)
            lastPlays[channel] = lastPlays[channel] || status == QMediaPlayer::BufferedMedia || status == QMediaPlayer::EndOfMedia;
    });

    constexpr int kSwitches = 3000;
    std::mt19937 draw(110);
    // The last sound is one the switches never ask for: what a player says of it is of the last request.
    std::uniform_int_distribution<int> pick(1, int(files.size()) - 1);
    // Pauses of up to a few times a file's linking, so that switches land at every point of it:
    // a switch that can lock a player up then does so in most runs.
    std::uniform_int_distribution<int> pauseUs(0, 6000);
    std::uniform_int_distribution<int> verb(0, 9);
    qint64 longestCallMs = 0;
    {
        MusicSwitchMainWatch watch;
        for (int i = 0; i < kSwitches; ++i) {
            const qint64 before = musicSwitchNowMs();
            ::Run.MusicPath = files[pick(draw)];
            ::Run.EffectPath = files[pick(draw)];
            switch (verb(draw)) {
            case 0:
                StopMusic();
                break;
            case 1:
                StopSoundEffect();
                break;
            default:
                PlayMusic();
                PlaySoundEffect();
            }
            longestCallMs = std::max(longestCallMs, musicSwitchNowMs() - before);
            QCoreApplication::processEvents();
            watch.beat();
            std::this_thread::sleep_for(std::chrono::microseconds(pauseUs(draw)));
        }
        ::Run.MusicPath = files.first();
        ::Run.EffectPath = files.first();
        lastAsked = true;
        PlayMusic();
        PlaySoundEffect();

        // What the screens last asked for still comes on both channels, however the switches went;
        // a thread locked up by a switch is given up before, so that it shows below.
        QEventLoop loop;
        QTimer beat;
        QObject::connect(&beat, &QTimer::timeout, &loop, [&] {
            watch.beat();
            if (lastPlays[0] && lastPlays[1])
                loop.quit();
        });
        beat.start(10);
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        limit.start(30000);
        loop.exec();
        watch.beat();

        EXPECT_LT(watch.longestMs(), 2000) << "the main thread went that long without its loop";
        RecordProperty("longest_main_gap_ms", int(watch.longestMs()));
    }
    EXPECT_LT(longestCallMs, 500) << "a play or stop took that long";
    EXPECT_TRUE(lastPlays[0]) << "the last music asked for never played";
    EXPECT_TRUE(lastPlays[1]) << "the last sound effect asked for never played";
    EXPECT_GT(audio.requestsTaken(), 0);
    // A switch never locks a player up: the desk would lose that channel's sound for a while.
    EXPECT_EQ(audio.abandonedThreads(), 0) << "audio threads locked up by the switches and left behind";
    RecordProperty("requests_taken", audio.requestsTaken());
    std::printf("%d requests taken to the players\n", audio.requestsTaken());

    SetActiveAudio(previous);
}

}  // namespace
