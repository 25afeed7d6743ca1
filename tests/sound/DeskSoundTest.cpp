// The desk's own music: every music and sound file the code names is in the shipped set, each
// is a real MP3 (or WAV) of its jingle's length, and the set fills the program folder's gaps
// without ever replacing a file that is there; the sound option still silences it.
#include "sound/DeskSound.h"
#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "support/RecordingAudio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

namespace {

// A source that can't be opened reads as an empty string, so the checks on its text below fail
// instead of the names going missing unnoticed.
QString deskSoundTestRead(const QString& relative)
{
    QFile f(QStringLiteral(ORVALIS_SOURCE_DIR "/") + relative);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The sound files the sources name: every literal "Musique\\…" file name, and the names built
// from a word (the awards night's music, the three ways to travel, the demo league's event sound).
QSet<QString> deskSoundTestNamedFiles()
{
    // The pattern runs over source text, where a path's backslash is written twice, so four
    // backslashes in the raw string match those two. One subfolder is allowed, and the file name
    // may hold accents because its class only bars quotes, slashes and backslashes.
    static const QRegularExpression literal(QStringLiteral(R"re(Musique\\\\((?:\w+\\\\)?[^"\\/]+\.(?:mp3|wav))")re"));
    QSet<QString> named;
    // Only src is walked, so the names written in this test don't count as named by the code.
    QDirIterator it(QStringLiteral(ORVALIS_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        // The capture starts after the music folder: source text Musique\\Match\\Hurting.mp3 gives
        // Match\\Hurting.mp3, kept as Musique/Match/Hurting.mp3, the form DeskSoundPaths() is
        // compared in.
        for (auto m = literal.globalMatch(text); m.hasNext();)
            named << QStringLiteral("Musique/") + m.next().captured(1).replace(QStringLiteral("\\\\"), QStringLiteral("/"));
    }

    // Describes names that the literal scan can't see because the folder and the word stand apart
    // in the source. An empty path marks a pattern that captures a whole list of quoted words
    // instead of one file name.
    struct Built {
        const char* source;
        const char* pattern;  // captures the word the name is built from
        const char* path;     // the file's path, %1 the word
        int atLeast;
    };
    const Built built[] = {
        {"src/season/frmCeremonie.cpp", R"re(playMusic\(QStringLiteral\("([^"]+)"\)\))re", "Musique/%1", 4},
        {"src/career/frmVoyage.cpp", R"re(names\[\] = \{([^}]+)\})re", "", 1},
        {"src/demo/DemoWriteNews.cpp", R"re(\{"Sound", "([^"]+)"\})re", "Musique/%1", 1},
    };
    for (const Built& b : built) {
        const QString text = deskSoundTestRead(QString::fromUtf8(b.source));
        // The row with the empty path is let off here because its folder is checked on its own
        // after the loop.
        EXPECT_TRUE(text.contains(QStringLiteral("Musique")) || QString::fromUtf8(b.path).isEmpty()) << b.source;
        int found = 0;
        // Counts matches of the pattern, not names: the travel list is one match however many
        // transports it holds, hence its minimum of 1.
        for (auto m = QRegularExpression(QString::fromUtf8(b.pattern)).globalMatch(text); m.hasNext(); ++found) {
            const QString word = m.next().captured(1);
            // The captured list is cut at its commas, then blanks and quotes are dropped, so an
            // entry "Autobus" becomes Musique/Voyage/Autobus.mp3.
            if (QString::fromUtf8(b.path).isEmpty()) {
                // The transports' names, each the stem of a file of the travel folder.
                for (const QString& quoted : word.split(QLatin1Char(',')))
                    named << QStringLiteral("Musique/Voyage/%1.mp3").arg(quoted.trimmed().remove(QLatin1Char('"')));
            } else {
                named << QString::fromUtf8(b.path).arg(word);
            }
        }
        // Without this minimum, a reworded source would match nothing and its files would silently
        // leave the comparison.
        EXPECT_GE(found, b.atLeast) << b.source << " no longer builds its names this way";
    }
    // Ties the travel folder written out in the loop above to the one the screen uses; if the
    // screen's folder moves, both must change.
    EXPECT_TRUE(deskSoundTestRead("src/career/frmVoyage.cpp").contains(QStringLiteral(R"("\\Musique\\Voyage\\")")));
    return named;
}

// A missing resource gives an empty array. The MP3 walk refuses that for having no frame, and the
// wave test for being under 44 bytes.
QByteArray deskSoundTestShipped(const QString& path)
{
    QFile f(QStringLiteral(":/sound/") + path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the frame walk found. The fault text is filled only when valid is false, and the other
// fields then cover just the frames read before the fault. Mono starts true and one frame of
// another mode clears it.
struct DeskSoundTestMp3 {
    bool valid = false;
    QString fault;
    int frames = 0;
    int sampleRate = 0;
    bool mono = true;
    double seconds = 0.0;
};

// Walks an MP3's frames from their headers (Layer III only): every frame must start with the
// sync word right where the previous one ends, and the last one must end with the file.
DeskSoundTestMp3 deskSoundTestReadMp3(const QByteArray& bytes)
{
    // Kilobits per second by the header's bitrate index: the first row is for MPEG-1, the second
    // serves both MPEG-2 and MPEG-2.5.
    static const int bitrates[2][15] = {{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
                                        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}};
    static const int rates[3][3] = {{44100, 48000, 32000}, {22050, 24000, 16000}, {11025, 12000, 8000}};
    DeskSoundTestMp3 r;
    // The position stands on a frame's first byte at the top of the loop. Nothing is skipped to
    // find one, so a tag before or after the audio makes the file invalid.
    qsizetype pos = 0;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    while (pos < bytes.size()) {
        if (pos + 4 > bytes.size()) {
            r.fault = QStringLiteral("a cut header at %1").arg(pos);
            return r;
        }
        // The sync word is eleven set bits: the whole first byte and the top three bits of the
        // second.
        if (b[pos] != 0xFF || (b[pos + 1] & 0xE0) != 0xE0) {
            r.fault = QStringLiteral("no sync word at %1").arg(pos);
            return r;
        }
        const int version = (b[pos + 1] >> 3) & 3;  // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
        const int layer = (b[pos + 1] >> 1) & 3;    // 1 Layer III
        const int bitrateIndex = b[pos + 2] >> 4;
        const int rateIndex = (b[pos + 2] >> 2) & 3;
        const int padding = (b[pos + 2] >> 1) & 1;
        // Besides refusing reserved values, this keeps the table lookups in range: bitrate index
        // 15 and rate index 3 lie past the ends of their rows. Bitrate index 0 names no rate, so
        // no frame length could be worked out from it.
        if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) {
            r.fault = QStringLiteral("a bad header at %1").arg(pos);
            return r;
        }
        const int family = version == 3 ? 0 : 1;
        const int rate = rates[version == 3 ? 0 : version == 2 ? 1 : 2][rateIndex];
        const int samplesPerFrame = version == 3 ? 1152 : 576;
        // The frame's length in bytes, header included. The division comes last and drops the
        // fraction: MPEG-1 at 128 kbit/s and 44100 Hz gives 144 * 128 * 1000 / 44100 = 417, or 418
        // with the padding byte.
        const int length = samplesPerFrame / 8 * bitrates[family][bitrateIndex] * 1000 / rate + padding;
        if (r.frames > 0 && rate != r.sampleRate) {
            r.fault = QStringLiteral("the sample rate changes at %1").arg(pos);
            return r;
        }
        r.sampleRate = rate;
        // The top two bits of the fourth byte are the channel mode, and 3 is single channel.
        r.mono = r.mono && (b[pos + 3] >> 6) == 3;
        r.seconds += static_cast<double>(samplesPerFrame) / rate;
        ++r.frames;
        // With the values let through above, a frame is at least 24 bytes long, so the walk moves
        // forward and ends.
        pos += length;
    }
    // A cut last frame carries the position past the end: 417 bytes claimed with 400 left
    // overshoots by 17, and the equality fails. Empty input meets the equality at 0, so the frame
    // count is tested too.
    r.valid = pos == bytes.size() && r.frames > 0;
    if (!r.valid)
        r.fault = QStringLiteral("the last frame runs past the end");
    return r;
}

// Reads a little-endian number by starting at its highest byte: the bytes 44 AC give 0xAC * 256 +
// 0x44 = 44100. The caller must make sure the bytes are there.
quint32 deskSoundTestLe(const QByteArray& b, int at, int bytes)
{
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// The length comes from the samples the jingle is made of, not from the shipped file, so it can be
// held against the file's own length. One sample is one moment of sound, as the jingles are mono.
double deskSoundTestExpectedSeconds(const QString& path)
{
    return static_cast<double>(DeskSoundSamples(path).size()) / DeskSoundRate();
}

}  // namespace

TEST(DeskSound, EveryFileTheCodeNamesIsShipped)
{
    const QSet<QString> named = deskSoundTestNamedFiles();
    // A scan that found nothing would pass the first loop below with nothing to check, so a floor
    // is set on its size.
    ASSERT_GE(named.size(), 80) << "the scan found the screens' music";
    for (const char* path : {"Musique/Page.wav", "Musique/Blessés.mp3", "Musique/Match/Hurting.mp3",
                             "Musique/Voyage/Autobus.mp3", "Musique/Hey.mp3", "Musique/Event.mp3"})
        EXPECT_TRUE(named.contains(QString::fromUtf8(path))) << path << " is named by the code";
    // The list and the resources are checked separately because a path can be in one and not the
    // other.
    const QStringList set = DeskSoundPaths();
    for (const QString& path : named) {
        EXPECT_TRUE(set.contains(path)) << path.toStdString() << " is not in the set";
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/sound/") + path)) << path.toStdString() << " is not in the resources";
    }
    // With the loop above, this makes the two sets equal: a sound added to the set fails here
    // until something under src names it.
    for (const QString& path : set)
        EXPECT_TRUE(named.contains(path)) << path.toStdString() << " is shipped but no screen plays it";
}

TEST(DeskSound, EveryFileHasOnePathAndItsOwnTune)
{
    QSet<QString> paths;
    QSet<QByteArray> contents;
    for (const QString& path : DeskSoundPaths()) {
        EXPECT_FALSE(paths.contains(path)) << path.toStdString() << " is made twice";
        paths << path;
        const QByteArray bytes = deskSoundTestShipped(path);
        // Only files identical byte for byte are caught.
        EXPECT_FALSE(contents.contains(bytes)) << path.toStdString() << " sounds like another file";
        contents << bytes;
    }
}

TEST(DeskSound, EachJingleIsARealMonoMp3OfItsLength)
{
    for (const QString& path : DeskSoundPaths()) {
        if (!path.endsWith(QLatin1String(".mp3")))
            continue;
        SCOPED_TRACE(path.toStdString());
        const DeskSoundTestMp3 mp3 = deskSoundTestReadMp3(deskSoundTestShipped(path));
        ASSERT_TRUE(mp3.valid) << mp3.fault.toStdString();
        EXPECT_EQ(mp3.sampleRate, DeskSoundRate());
        EXPECT_TRUE(mp3.mono);
        // The encoder adds its delay and pads the last frame: a few frames at most.
        const std::vector<float> samples = DeskSoundSamples(path);
        const double expected = static_cast<double>(samples.size()) / DeskSoundRate();
        // The encoder only adds sound time, so a file shorter than its samples has lost some of
        // the tune.
        EXPECT_GE(mp3.seconds, expected);
        EXPECT_LE(mp3.seconds, expected + 0.2);
        // Effects are short; the screens' music lasts a few seconds.
        EXPECT_GE(expected, 0.5);
        EXPECT_LE(expected, 10.0);
        const float peak = *std::max_element(samples.begin(), samples.end());
        // This peak is that of the source samples; what the MP3 itself gives back is measured in
        // the decoding test below.
        EXPECT_GT(peak, 0.5f) << "not silent";
    }
    EXPECT_GE(deskSoundTestExpectedSeconds(QStringLiteral("Musique/Quiz.mp3")), 3.0);
    EXPECT_GE(deskSoundTestExpectedSeconds(QStringLiteral("Musique/Mort.mp3")), 3.0);
    // An unknown path yields no samples rather than an error.
    EXPECT_EQ(DeskSoundSamples(QStringLiteral("Musique/Inconnu.mp3")).size(), 0u);
}

TEST(DeskSound, ThePageSoundIsAPlainWave)
{
    const QByteArray wav = deskSoundTestShipped(QStringLiteral("Musique/Page.wav"));
    // The fields read below reach up to byte 43, so a shorter file must stop the test here.
    ASSERT_GE(wav.size(), 44);
    EXPECT_EQ(wav.left(4), QByteArray("RIFF"));
    // The RIFF size leaves out its own first 8 bytes. With 1000 samples the data is 2000 bytes,
    // the file 2044 and this field 2036.
    EXPECT_EQ(deskSoundTestLe(wav, 4, 4), static_cast<quint32>(wav.size() - 8));
    EXPECT_EQ(wav.mid(8, 8), QByteArray("WAVEfmt "));
    // A format block of 16 bytes starting at byte 20 is what puts the data mark at byte 36.
    EXPECT_EQ(deskSoundTestLe(wav, 16, 4), 16u);
    EXPECT_EQ(deskSoundTestLe(wav, 20, 2), 1u) << "PCM";
    EXPECT_EQ(deskSoundTestLe(wav, 22, 2), 1u) << "mono";
    EXPECT_EQ(deskSoundTestLe(wav, 24, 4), static_cast<quint32>(DeskSoundRate()));
    EXPECT_EQ(deskSoundTestLe(wav, 34, 2), 16u);
    EXPECT_EQ(wav.mid(36, 4), QByteArray("data"));
    const std::vector<float> samples = DeskSoundSamples(QStringLiteral("Musique/Page.wav"));
    EXPECT_EQ(deskSoundTestLe(wav, 40, 4), static_cast<quint32>(samples.size() * 2));
    // Nothing may follow the samples: the file is the 44-byte header and two bytes a sample.
    EXPECT_EQ(wav.size(), static_cast<qsizetype>(44 + samples.size() * 2));
}

// Decodes a shipped jingle through Qt Multimedia, as the desk plays it.
TEST(DeskSound, TheDeskDecodesAShippedJingleToItsLength)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("Quiz.mp3"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/sound/Musique/Quiz.mp3"), file));
    // Qt Multimedia picks its backend when first used, so this has to come before the decoder is
    // made. It stays set for the rest of the process.
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QAudioDecoder decoder;
    qint64 frames = 0, micros = 0;
    float peak = 0.0f;
    bool failed = false;
    QEventLoop loop;
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, &loop, [&] {
        const QAudioBuffer buffer = decoder.read();
        frames += buffer.frameCount();
        micros += buffer.duration();
        const QAudioFormat format = buffer.format();
        // A buffer in another sample format adds to the length but leaves the peak at 0, which the
        // last check then reports.
        if (format.sampleFormat() == QAudioFormat::Int16) {
            const auto* data = buffer.constData<qint16>();
            // The sample count covers all channels together. Converting to float before taking the
            // absolute value lets -32768 become 1.0 without overflow.
            for (qsizetype i = 0; i < buffer.sampleCount(); ++i)
                peak = std::max(peak, std::abs(static_cast<float>(data[i]) / 32768.0f));
        } else if (format.sampleFormat() == QAudioFormat::Float) {
            const auto* data = buffer.constData<float>();
            for (qsizetype i = 0; i < buffer.sampleCount(); ++i)
                peak = std::max(peak, std::abs(data[i]));
        }
    });
    QObject::connect(&decoder, &QAudioDecoder::finished, &loop, &QEventLoop::quit);
    // The overload is spelled out because the decoder's error is both a getter and a signal.
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &loop, [&] {
        failed = true;
        loop.quit();
    });
    // Ends the wait if neither signal comes. It also covers an error sent from within start():
    // quitting a loop that isn't running yet has no effect, so the flag is then read once the time
    // is up. A timeout alone doesn't set the flag; the frame count and length checks catch it.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    decoder.setSource(QUrl::fromLocalFile(file));
    decoder.start();
    loop.exec();
    ASSERT_FALSE(failed) << decoder.errorString().toStdString();
    ASSERT_GT(frames, 0);
    const double seconds = static_cast<double>(micros) / 1e6;
    const double expected = deskSoundTestExpectedSeconds(QStringLiteral("Musique/Quiz.mp3"));
    EXPECT_NEAR(seconds, expected, 0.2);
    EXPECT_GT(peak, 0.3f) << "the decoded jingle is heard";
}

TEST(DeskSound, InstallingFillsTheGapsAndKeepsTheCommissionersMusic)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString own = dir.filePath(QStringLiteral("Musique/Quiz.mp3"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(own).absolutePath()));
    {
        // The inner scope closes the file, so its bytes are on disk before the install looks at
        // the folder.
        QFile f(own);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("la musique du commissaire");
    }
    // The result counts files written, so the one already there is missing from it.
    EXPECT_EQ(InstallDeskSounds(dir.path()), DeskSoundPaths().size() - 1);
    QFile f(own);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("la musique du commissaire"));
    for (const QString& path : DeskSoundPaths()) {
        if (path == QLatin1String("Musique/Quiz.mp3"))
            continue;
        QFile installed(dir.filePath(path));
        ASSERT_TRUE(installed.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_EQ(installed.readAll(), deskSoundTestShipped(path)) << path.toStdString();
        // Qt resources are read-only and a plain QFile::copy hands that on, which would leave the
        // commissioner unable to replace a file.
        EXPECT_TRUE(QFileInfo(dir.filePath(path)).isWritable()) << path.toStdString();
    }
    EXPECT_EQ(InstallDeskSounds(dir.path()), 0) << "a second start writes nothing";
    EXPECT_EQ(InstallDeskSounds(QString()), 0);
}

// The installed music plays only while the sound option is on.
TEST(DeskSound, TheSoundOptionStillSilencesTheInstalledMusic)
{
    struct Case {
        const char* setting;  // LocalSettings.mlt's first line, or nullptr for no file
        bool played;
    };
    // With no settings file the sound counts as on.
    for (const Case& c : {Case{"Sound = True", true}, Case{"Sound = False", false}, Case{nullptr, true}}) {
        SCOPED_TRACE(c.setting ? c.setting : "no settings file");
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        ASSERT_GT(InstallDeskSounds(dir.path()), 0);
        if (c.setting) {
            QFile f(dir.filePath(QStringLiteral("LocalSettings.mlt")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(c.setting) + "\r\n");
        }
        // The reset comes before the Run fields are filled in, so that a case starts from a fresh
        // state and keeps what it sets.
        ResetRunState();
        ::Run.AppFolder = dir.path();
        ::Run.SoundOn = ReadSoundSetting(dir.path());
        // Made anew for each case and before anything plays, so its events belong to this case
        // alone.
        RecordingAudio audio;
        ::Run.MusicPath = dir.path() + QStringLiteral("\\Musique\\Quiz.mp3");
        PlayMusic();
        ::Run.EffectPath = dir.path() + QStringLiteral("\\Musique\\Page.wav");
        PlaySoundEffect();
        if (c.played) {
            using E = RecordingAudio::Event;
            // The exact list is compared: music first, then the effect, on separate channels and
            // with no other event. The paths went in with backslashes and must arrive as real
            // paths with slashes.
            const std::vector<E> expected{
                {RecordingAudio::Verb::Play, AudioChannel::Music, dir.filePath(QStringLiteral("Musique/Quiz.mp3"))},
                {RecordingAudio::Verb::Play, AudioChannel::Effect, dir.filePath(QStringLiteral("Musique/Page.wav"))}};
            EXPECT_EQ(audio.events(), expected);
        } else {
            // Silenced means that the player is not called at all, not even to stop.
            EXPECT_TRUE(audio.events().empty());
        }
    }
}
