#pragma once
#include "platform/AudioOut.h"

#include <QObject>

#include <functional>
#include <memory>

class AudioLanePlayer;
class QThread;
struct AudioLaneState;

// Plays through Qt Multimedia's GStreamer backend, one player and one output per channel.
// Needs gstreamer1.0-plugins-base (the player cannot be built without it) and -good (MP3).
// QSoundEffect and the ffmpeg backend are avoided: without a sound device the first never
// reports its end and the second crashes.
//
// Each channel's player lives on a thread of its own. GStreamer can lock up inside a player whose
// pipeline is stopped, sought or given a new file while its decoder links its output, and a switch
// can wait up to a second on the pipeline; on that thread either holds only that channel, never
// the desk. play and stop only leave the channel's latest wish for its thread and return: a wish
// the thread has not taken yet is replaced by the next one. The thread reads each file itself and
// feeds it to the player from memory, so that the decoder links only while the thread waits in
// its event loop, and a channel whose new file is still being linked takes no other wish until
// it is linked (or a second has passed): the switches that lock up are not made. Should a thread
// still stay inside one request too long, it is left behind and that request is given up: a fresh
// player on a new thread takes only what the channel was asked after it. A channel leaves at most
// kLeftBehindPerChannel threads behind in a run; past that it stays silent.
class QtAudioOut : public QObject, public AudioOut {
    Q_OBJECT
public:
    // What tests change: how long a request may hold the audio thread before it is given up,
    // and a call made on the audio thread before each request it takes.
    struct Options {
        int stuckAfterMs = 5000;
        std::function<void(AudioChannel, const QString&)> beforeRequest;
    };

    // Each thread left behind keeps its pipeline, and a backend that locked up twice on one channel
    // is likely to again: a channel that has left this many falls silent for the rest of the run.
    static constexpr int kLeftBehindPerChannel = 2;

    explicit QtAudioOut(QObject* parent = nullptr);
    QtAudioOut(const Options& options, QObject* parent = nullptr);
    ~QtAudioOut() override;

    void play(AudioChannel channel, const QString& file) override;
    void stop(AudioChannel channel, const QString& file) override;

    // How many audio threads were left behind because a request held them too long.
    int abandonedThreads() const { return m_lanes[0].abandoned + m_lanes[1].abandoned; }
    // How many requests the audio threads have taken to their players.
    int requestsTaken() const;

    // Picks the GStreamer backend unless the environment already names one; must run before
    // the first media object of the process is made.
    static void SelectBackend();

signals:
    // From the players, relayed to this object's thread: the channel, the file it plays and
    // the player's QMediaPlayer::MediaStatus, or its error text.
    void mediaStatusChanged(int channel, const QString& file, int status);
    void errorOccurred(int channel, const QString& file, const QString& text);

private:
    struct Lane {
        std::shared_ptr<AudioLaneState> state;
        QThread* thread = nullptr;
        AudioLanePlayer* player = nullptr;
        // The file the channel was last asked to play, until it is stopped: what stop compares with.
        QString current;
        // The generation of the channel's latest wish.
        quint64 wished = 0;
        int abandoned = 0;
        int takenByAbandoned = 0;
    };

    void wish(AudioChannel channel, const QString& file);
    void giveUp(int index);
    void startThread(AudioChannel channel);
    void checkStuck();

    Options m_options;
    Lane m_lanes[2];
    quint64 m_generation = 0;
};
