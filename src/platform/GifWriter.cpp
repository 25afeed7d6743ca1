/*
 * Turns a list of pictures into the bytes of a GIF and saves them in one go. The first frame fixes
 * the size; each frame is scaled to it if need be, reduced to indexed colours, given its own
 * colour table and handed to giflib line by line. giflib passes its output to a callback that
 * gathers it in a byte array, which is saved only after giflib has closed without error. A failed
 * step stops the writing and ends in one shared error message.
 */
#include "platform/GifWriter.h"
#include "platform/FileLayer.h"
#include "platform/SafeFileName.h"
#include "platform/SaveFile.h"

#include <gif_lib.h>

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

namespace {

// The picture is made in memory and written whole: what stood there before stays until then.
int gifWriterAppend(GifFileType* gif, const GifByteType* data, int size)
{
    // UserData is the byte array given to EGifOpen. giflib takes a count other than size for a
    // failed write, so the full size is returned.
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), size);
    return size;
}

bool gifWriterFail(QString* error, const QString& path)
{
    if (error)
        *error = QStringLiteral("Impossible d'écrire l'image %1.").arg(ShownPath(path));
    return false;
}

// The frame in at most 256 colours. Qt's own reduction falls back to a fixed colour cube as soon
// as a picture has more colours (any smoothed edge), which shifts every colour: here the palette
// is the frame's most used colours (by 4-bit buckets, averaged), each pixel taking the nearest.
QImage gifWriterReduce(const QImage& frame)
{
    const QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
    struct Bucket {
        qint64 r = 0, g = 0, b = 0, n = 0;
    };
    std::vector<Bucket> buckets(4096);
    // The four high bits of each channel make an index from 0 to 4095: (200, 100, 50) gives 12, 6
    // and 3, so 12 * 256 + 6 * 16 + 3 = 3171.
    auto key = [](QRgb c) { return ((qRed(c) >> 4) << 8) | ((qGreen(c) >> 4) << 4) | (qBlue(c) >> 4); };
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            Bucket& b = buckets[static_cast<size_t>(key(line[x]))];
            b.r += qRed(line[x]);
            b.g += qGreen(line[x]);
            b.b += qBlue(line[x]);
            ++b.n;
        }
    }
    std::vector<int> used;
    for (int i = 0; i < 4096; ++i)
        if (buckets[static_cast<size_t>(i)].n > 0)
            used.push_back(i);
    // Most used first, so that the cut to 256 drops the rarest. The stable sort leaves equal
    // counts in index order, so the same picture gives the same palette.
    std::stable_sort(used.begin(), used.end(), [&](int a, int b) {
        return buckets[static_cast<size_t>(a)].n > buckets[static_cast<size_t>(b)].n;
    });
    if (used.size() > 256)
        used.resize(256);
    QList<QRgb> palette;
    for (int i : used) {
        const Bucket& b = buckets[static_cast<size_t>(i)];
        palette << qRgb(static_cast<int>(b.r / b.n), static_cast<int>(b.g / b.n), static_cast<int>(b.b / b.n));
    }
    QImage out(rgb.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    std::vector<int> nearest(4096, -1);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            // The search is made once per bucket: the first pixel met there chooses for the later
            // ones of the same bucket. On equal distances the lower index wins, a colour used at
            // least as much.
            int& best = nearest[static_cast<size_t>(key(line[x]))];
            if (best < 0) {
                int bestDist = INT_MAX;
                for (int i = 0; i < palette.size(); ++i) {
                    const int dr = qRed(palette[i]) - qRed(line[x]);
                    const int dg = qGreen(palette[i]) - qGreen(line[x]);
                    const int db = qBlue(palette[i]) - qBlue(line[x]);
                    const int d = dr * dr + dg * dg + db * db;
                    if (d < bestDist) {
                        bestDist = d;
                        best = i;
                    }
                }
            }
            dst[x] = static_cast<uchar>(best);
        }
    }
    return out;
}

// The palette giflib wants, padded to a power of two.
ColorMapObject* gifWriterPalette(const QImage& indexed)
{
    // giflib wants a power of two, and 2 is the smallest made here: 5 colours give 8 entries, the
    // last 3 black; 256 stay 256.
    int size = 2;
    while (size < indexed.colorCount())
        size *= 2;
    ColorMapObject* map = GifMakeMapObject(size, nullptr);
    if (!map)
        return nullptr;
    const QList<QRgb> table = indexed.colorTable();
    for (int i = 0; i < size; ++i) {
        const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
        map->Colors[i].Red = static_cast<GifByteType>(qRed(c));
        map->Colors[i].Green = static_cast<GifByteType>(qGreen(c));
        map->Colors[i].Blue = static_cast<GifByteType>(qBlue(c));
    }
    return map;
}

}  // namespace

bool WriteGif(const std::vector<QImage>& frames, const QString& path, int delayMs, QString* error)
{
    if (frames.empty() || frames.front().isNull())
        return gifWriterFail(error, path);
    MakeFolders(QFileInfo(path).absolutePath());
    QByteArray bytes;
    int code = 0;
    GifFileType* gif = EGifOpen(&bytes, gifWriterAppend, &code);
    if (!gif)
        return gifWriterFail(error, path);
    const int width = frames.front().width();
    const int height = frames.front().height();
    bool ok = EGifPutScreenDesc(gif, width, height, 8, 0, nullptr) == GIF_OK;
    EGifSetGifVersion(gif, true);
    if (ok && frames.size() > 1) {
        // NETSCAPE2.0: loop forever.
        unsigned char app[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
        unsigned char loop[] = {1, 0, 0};
        ok = EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK
             && EGifPutExtensionBlock(gif, sizeof app, app) == GIF_OK
             && EGifPutExtensionBlock(gif, sizeof loop, loop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
    }
    for (const QImage& frame : frames) {
        if (!ok)
            break;
        const QImage indexed = gifWriterReduce(frame.size() == QSize(width, height) ? frame : frame.scaled(width, height));
        ColorMapObject* map = gifWriterPalette(indexed);
        if (!map) {
            ok = false;
            break;
        }
        if (frames.size() > 1) {
            GraphicsControlBlock gcb;
            std::memset(&gcb, 0, sizeof gcb);
            // Each frame covers the whole picture and has no transparent colour, so the one before
            // can be left in place and is simply painted over.
            gcb.DisposalMode = DISPOSE_DO_NOT;
            // GIF counts delays in hundredths of a second: 100 ms gives 10, and the division drops
            // the rest, 45 ms giving 4.
            gcb.DelayTime = delayMs / 10;
            gcb.TransparentColor = NO_TRANSPARENT_COLOR;
            GifByteType ext[4];
            const size_t len = EGifGCBToExtension(&gcb, ext);
            ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(len), ext) == GIF_OK;
        }
        ok = ok && EGifPutImageDesc(gif, 0, 0, width, height, false, map) == GIF_OK;
        for (int y = 0; ok && y < height; ++y) {
            auto* line = const_cast<GifPixelType*>(reinterpret_cast<const GifPixelType*>(indexed.constScanLine(y)));
            ok = EGifPutLine(gif, line, width) == GIF_OK;
        }
        // Freed even after a failed write; giflib keeps a copy of its own.
        GifFreeMapObject(map);
    }
    // Closed whatever happened before, as this also frees gif. It writes the end of the GIF
    // through gifWriterAppend, so bytes is complete only from here on.
    if (EGifCloseFile(gif, &code) != GIF_OK)
        ok = false;
    if (!ok || !SaveFileAtomically(path, bytes))
        return gifWriterFail(error, path);
    return true;
}
