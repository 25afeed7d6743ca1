// Synthesises the desk's own music into a folder, with the resource list that ships it:
//   orvalis-sound --out <dossier>
// The jingles are encoded as mono MP3 (LAME, constant bit rate), the page sound as a WAV.
#include "platform/SafeFileName.h"
#include "platform/SaveFile.h"
#include "platform/RegularFile.h"
#include "platform/FileLayer.h"
#include "sound/DeskSound.h"

#include <lame/lame.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace {

constexpr int kSoundToolBitRate = 40;  // kbit/s: the whole set stays a few megabytes
// These words are hashed into the list's digest, so they have to change along with the bit rate,
// quality or mode set in soundToolMp3. Otherwise files encoded with the former settings still
// count as current.
const char* const kSoundToolSettings = "lame cbr 40 q7 mono";

std::vector<short> soundToolPcm(const std::vector<float>& samples)
{
    // Clamping comes before scaling, so an overshoot of 1.5 becomes 32767 instead of wrapping
    // round. 0.5 gives 16383.5, rounded to 16384, and -1.0 gives -32767, so -32768 is never
    // produced.
    std::vector<short> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<short>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    return pcm;
}

// An empty result means failure at some step; main relies on that and writes no file for it.
QByteArray soundToolMp3(std::vector<short> pcm)
{
    lame_global_flags* lame = lame_init();
    if (!lame)
        return {};
    lame_set_num_channels(lame, 1);
    lame_set_in_samplerate(lame, DeskSoundRate());
    lame_set_out_samplerate(lame, DeskSoundRate());
    lame_set_mode(lame, MONO);
    lame_set_VBR(lame, vbr_off);
    lame_set_brate(lame, kSoundToolBitRate);
    lame_set_quality(lame, 7);
    // The tag frame would be a placeholder at the head of the stream, to be filled in after
    // encoding. Nothing here goes back to do that, so it is turned off.
    lame_set_bWriteVbrTag(lame, 0);
    QByteArray out;
    if (lame_init_params(lame) >= 0) {
        // LAME's worst-case bound: a quarter more bytes than samples, plus 7200. For 44100 samples
        // that is 55125 + 7200 = 62325 bytes.
        std::vector<unsigned char> buffer(pcm.size() * 5 / 4 + 7200);
        const int n = lame_encode_buffer(lame, pcm.data(), pcm.data(), static_cast<int>(pcm.size()), buffer.data(),
                                         static_cast<int>(buffer.size()));
        if (n >= 0) {
            out.append(reinterpret_cast<const char*>(buffer.data()), n);
            // The encoder still holds the last samples, and the flush brings them out. It reuses
            // the buffer, so the first bytes must already have been appended. If it fails, the
            // partial stream is dropped.
            const int tail = lame_encode_flush(lame, buffer.data(), static_cast<int>(buffer.size()));
            if (tail >= 0)
                out.append(reinterpret_cast<const char*>(buffer.data()), tail);
            else
                out.clear();
        }
    }
    lame_close(lame);
    return out;
}

// Runs job(i) for every i below count on a few threads.
template <typename Job>
void soundToolForEach(size_t count, Job job)
{
    // Shared by the workers: each increment hands out one index, so no job runs twice. Jobs run at
    // the same time and in no fixed order, so each may touch only its own element or atomics.
    std::atomic<size_t> next{0};
    // hardware_concurrency may return 0 when the count is unknown; the clamp then still gives one
    // worker. Eight cores give three.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1U, 3U);
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w)
        threads.emplace_back([&] {
            for (size_t i = next++; i < count; i = next++)
                job(i);
        });
    // The threads hold references to next and job, which live in this call, so all must end before
    // it returns.
    for (std::thread& t : threads)
        t.join();
}

bool soundToolWrite(const QString& path, const QByteArray& bytes)
{
    MakeFolders(QFileInfo(path).absolutePath());
    return SaveFileAtomically(path, bytes);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2 || args[0] != QLatin1String("--out")) {
        err << QString::fromUtf8("Usage : orvalis-sound --out <dossier>\n");
        return 1;
    }
    const QDir folder(args[1]);
    const QStringList paths = DeskSoundPaths();

    // Sized before the threads start, so each one fills its own slot and the outer vector never
    // reallocates under them.
    std::vector<std::vector<short>> pcm(static_cast<size_t>(paths.size()));
    soundToolForEach(pcm.size(), [&](size_t i) { pcm[i] = soundToolPcm(DeskSoundSamples(paths[static_cast<qsizetype>(i)])); });

    // The list names the files and carries a digest of the samples and the encoder's settings.
    // When it is unchanged and every file is there, nothing is encoded again, and the list is not
    // rewritten, so that an unchanged set is not compiled into the resources again.
    QCryptographicHash digest(QCryptographicHash::Sha1);
    // Settings, then each path with its samples, in list order: a change to any of them, or to the
    // order, changes the digest.
    digest.addData(QByteArray(kSoundToolSettings));
    QString list = QStringLiteral("<RCC>\n  <qresource prefix=\"/sound\">\n");
    bool allThere = true;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const std::vector<short>& samples = pcm[static_cast<size_t>(i)];
        digest.addData(paths[i].toUtf8());
        digest.addData(QByteArrayView(reinterpret_cast<const char*>(samples.data()),
                                      static_cast<qsizetype>(samples.size() * sizeof(short))));
        list += QStringLiteral("    <file>") + paths[i].toHtmlEscaped() + QStringLiteral("</file>\n");
        // Only presence is checked, not content. After the first missing file the && skips the
        // remaining lookups.
        allThere = allThere && LookAtName(folder.filePath(paths[i]), FileLink::Followed).found();
    }
    list += QStringLiteral("  </qresource>\n</RCC>\n<!-- ") + QString::fromLatin1(digest.result().toHex())
            + QStringLiteral(" -->\n");
    const QByteArray bytes = list.toUtf8();
    const QString qrcPath = folder.filePath(QStringLiteral("sound.qrc"));
    // The digest sits inside the text, so comparing bytes covers names, samples and settings at
    // once.
    if (const RegularFileBytes current = ReadRegularFile(qrcPath, 1024 * 1024);
        allThere && current.read() && current.bytes == bytes)
        return 0;

    std::atomic<bool> failed{false};
    soundToolForEach(pcm.size(), [&](size_t i) {
        const QString& path = paths[static_cast<qsizetype>(i)];
        QByteArray encoded;
        if (path.endsWith(QLatin1String(".wav"))) {
            std::vector<float> samples(pcm[i].size());
            std::transform(pcm[i].begin(), pcm[i].end(), samples.begin(),
                           [](short s) { return static_cast<float>(s) / 32767.0f; });
            encoded = DeskSoundWav(samples);
        } else {
            // The samples can be moved out because the digest has already been taken and no other
            // job reads this slot.
            encoded = soundToolMp3(std::move(pcm[i]));
        }
        // A failure does not stop the other jobs; it is only recorded, and reported once all have
        // finished.
        if (encoded.isEmpty() || !soundToolWrite(folder.filePath(path), encoded))
            failed = true;
    });
    if (failed) {
        err << QString::fromUtf8("Erreur : impossible d'écrire la musique dans ") << ShownPath(folder.path()) << '\n';
        return 1;
    }
    // Written last, after every sound has been saved, so that a run that failed midway does not
    // leave a new list vouching for missing or older files.
    if (!soundToolWrite(qrcPath, bytes)) {
        err << QString::fromUtf8("Erreur : impossible d'écrire sound.qrc\n");
        return 1;
    }
    return 0;
}
