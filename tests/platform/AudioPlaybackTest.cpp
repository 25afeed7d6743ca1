#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/QtAudioOut.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <QTimer>

namespace {

const QString kMedia = QStringLiteral(ORVALIS_SOURCE_DIR "/tests/support/media");

// Waits until both channels reached the end of their file, or until the timeout.
bool waitForEnd(QtAudioOut& audio, int timeoutMs)
{
    bool ended[2] = {false, false};
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&audio, &QtAudioOut::mediaStatusChanged, &loop, [&](int channel, const QString&, int status) {
        ended[channel] = status == QMediaPlayer::EndOfMedia;
        if (ended[0] && ended[1])
            loop.quit();
    });
    timeout.start(timeoutMs);
    loop.exec();
    return ended[0] && ended[1];
}

// Plays the committed MP3 and WAV to their end through Qt Multimedia with no sound device, on the
// audio thread: this
// fails when the GStreamer backend or its MP3 and WAV plug-ins are missing.
TEST(AudioPlayback, MusicAndEffectPlayTogetherToTheirEndWithoutASoundDevice)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath("Musique"));
    ASSERT_TRUE(QFile::copy(kMedia + "/music.mp3", dir.filePath("Musique/Depart.mp3")));
    ASSERT_TRUE(QFile::copy(kMedia + "/effect.wav", dir.filePath("Musique/Jingle.wav")));
    ASSERT_TRUE(QFile::copy(kMedia + "/effect.wav", dir.filePath("Musique/Autre.wav")));
    ::Run.AppFolder = dir.path();

    QtAudioOut qtAudio;
    AudioOut* previous = SetActiveAudio(&qtAudio);
    EXPECT_EQ(qgetenv("QT_MEDIA_BACKEND"), QByteArray("gstreamer"));

    std::vector<QString> errors;
    QObject::connect(&qtAudio, &QtAudioOut::errorOccurred, &qtAudio,
                     [&](int, const QString&, const QString& text) { errors.push_back(text); });

    ::Run.MusicPath = ::Run.AppFolder + "\\Musique\\Depart.mp3";
    ::Run.EffectPath = ::Run.AppFolder + "\\Musique\\Jingle.wav";
    PlayMusic();
    PlaySoundEffect();
    // Stopping a file the channel does not play leaves the one that plays alone.
    ::Run.EffectPath = ::Run.AppFolder + "\\Musique\\Autre.wav";
    StopSoundEffect();

    EXPECT_TRUE(waitForEnd(qtAudio, 10000));
    for (const QString& e : errors)
        ADD_FAILURE() << "player error: " << e.toStdString();

    SetActiveAudio(previous);
}

}  // namespace
