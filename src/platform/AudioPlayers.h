#pragma once
#include "platform/QtAudioOut.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>

class QAudioOutput;
class QBuffer;
class QMediaPlayer;
class QTimer;

// What the desk and one channel's audio thread share: the channel's latest wish, and whether the
// thread is inside a request (so that the desk can tell a thread that no longer comes back).
struct AudioLaneState {
    struct Wish {
        quint64 generation = 0;  // a new play of the same file is a new wish
        QString file;            // empty: silence
    };

    std::mutex mutex;
    Wish wish;
    bool drainPosted = false;
    // The wish the thread is in, or was last in: what the desk gives up on should it not come back.
    Wish request;

    // Monotonic milliseconds at which the thread went into the request it is in; 0 between two.
    std::atomic<qint64> busySinceMs{0};
    std::atomic<bool> abandoned{false};
    std::atomic<int> taken{0};
};

// The player of one channel, made, used and deleted on that channel's audio thread only.
class AudioLanePlayer : public QObject {
    Q_OBJECT
public:
    AudioLanePlayer(AudioChannel channel, std::shared_ptr<AudioLaneState> state, QtAudioOut::Options options);

    // Run on the audio thread.
    void start();
    void drain();
    void finish();

signals:
    void mediaStatusChanged(int channel, const QString& file, int status);
    void errorOccurred(int channel, const QString& file, const QString& text);

private:
    void apply(const AudioLaneState::Wish& wish);
    void load(const QString& file);
    void linked();

    AudioChannel m_channel;
    std::shared_ptr<AudioLaneState> m_state;
    QtAudioOut::Options m_options;
    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_output = nullptr;
    QBuffer* m_source = nullptr;  // the file's bytes, which the player reads
    QTimer* m_linkTimeout = nullptr;
    quint64 m_applied = 0;
    QString m_file;
    // Its new file is being given or linked by the decoder: no stop and no new file meanwhile.
    bool m_linking = false;
};
