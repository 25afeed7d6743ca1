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

// Waits until both players reached the end of their file, or until the timeout.
bool waitForEnd(QMediaPlayer* a, QMediaPlayer* b, int timeoutMs)
{
    auto done = [&] {
        return a->mediaStatus() == QMediaPlayer::EndOfMedia && b->mediaStatus() == QMediaPlayer::EndOfMedia;
    };
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    for (QMediaPlayer* p : {a, b})
        QObject::connect(p, &QMediaPlayer::mediaStatusChanged, &loop, [&] {
            if (done())
                loop.quit();
        });
    timeout.start(timeoutMs);
    if (!done())
        loop.exec();
    return done();
}

// Plays the committed MP3 and WAV to their end through Qt Multimedia with no sound device: this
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

    QMediaPlayer* music = qtAudio.player(AudioChannel::Music);
    QMediaPlayer* effect = qtAudio.player(AudioChannel::Effect);
    std::vector<QString> errors;
    for (QMediaPlayer* p : {music, effect})
        QObject::connect(p, &QMediaPlayer::errorOccurred, p,
                         [&](QMediaPlayer::Error, const QString& text) { errors.push_back(text); });

    ::Run.MusicPath = ::Run.AppFolder + "\\Musique\\Depart.mp3";
    ::Run.EffectPath = ::Run.AppFolder + "\\Musique\\Jingle.wav";
    PlayMusic();
    PlaySoundEffect();
    // Stopping a file the channel does not play leaves the one that plays alone.
    ::Run.EffectPath = ::Run.AppFolder + "\\Musique\\Autre.wav";
    StopSoundEffect();

    EXPECT_TRUE(waitForEnd(music, effect, 10000))
        << "music status " << int(music->mediaStatus()) << ", effect status " << int(effect->mediaStatus());
    for (const QString& e : errors)
        ADD_FAILURE() << "player error: " << e.toStdString();

    SetActiveAudio(previous);
}

}  // namespace
