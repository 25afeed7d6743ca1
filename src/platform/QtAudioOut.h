#pragma once
#include "platform/AudioOut.h"

#include <QObject>

class QAudioOutput;
class QMediaPlayer;

// Plays through Qt Multimedia's GStreamer backend, one player and one output per channel.
// Needs gstreamer1.0-plugins-base (the player cannot be built without it) and -good (MP3).
// QSoundEffect and the ffmpeg backend are avoided: without a sound device the first never
// reports its end and the second crashes.
class QtAudioOut : public QObject, public AudioOut {
    Q_OBJECT
public:
    explicit QtAudioOut(QObject* parent = nullptr);
    ~QtAudioOut() override;

    void play(AudioChannel channel, const QString& file) override;
    void stop(AudioChannel channel, const QString& file) override;

    QMediaPlayer* player(AudioChannel channel) const;

    // Picks the GStreamer backend unless the environment already names one; must run before
    // the first media object of the process is made.
    static void SelectBackend();

private:
    struct Channel {
        QMediaPlayer* player = nullptr;
        QAudioOutput* output = nullptr;
    };
    Channel m_channels[2];
};
