#include "platform/GifWriter.h"

#include <gif_lib.h>

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <cstring>

namespace {

bool gifWriterFail(QString* error, const QString& path)
{
    if (error)
        *error = QStringLiteral("Impossible d'écrire l'image %1.").arg(path);
    return false;
}

// The frame in at most 256 colours, with the palette giflib wants.
ColorMapObject* gifWriterPalette(const QImage& indexed)
{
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
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString part = path + QStringLiteral(".part");
    const QByteArray file = QFile::encodeName(part);
    int code = 0;
    GifFileType* gif = EGifOpenFileName(file.constData(), false, &code);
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
        const QImage indexed = frame.scaled(width, height)
                                   .convertToFormat(QImage::Format_RGB32)
                                   .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
        ColorMapObject* map = gifWriterPalette(indexed);
        if (!map) {
            ok = false;
            break;
        }
        if (frames.size() > 1) {
            GraphicsControlBlock gcb;
            std::memset(&gcb, 0, sizeof gcb);
            gcb.DisposalMode = DISPOSE_DO_NOT;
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
        GifFreeMapObject(map);
    }
    if (EGifCloseFile(gif, &code) != GIF_OK)
        ok = false;
    if (ok) {
        QFile::remove(path);
        ok = QFile::rename(part, path);
    }
    if (!ok) {
        QFile::remove(part);
        return gifWriterFail(error, path);
    }
    return true;
}
