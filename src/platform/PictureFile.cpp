/*
 * Reads picture files for display and writes images out. LoadPicture decodes the bytes
 * ReadPictureFile returns, while SheetPicture opens a file only to decide whether its path may go
 * into a style sheet. Both log a refused file, but a missing one gives an empty result silently.
 */
#include "platform/PictureFile.h"

#include "platform/DeskLog.h"
#include "platform/SafeFileName.h"
#include "platform/RegularFile.h"
#include "platform/FileLayer.h"
#include "platform/SaveFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>

namespace {

// 33554432 bytes; ReadPictureFile's refusal text spells it out as 32 Mio, so the two change
// together.
constexpr qint64 kPictureFileLimit = 32 * 1024 * 1024;

// A picture the desk will not read, noted in its log with why, in French.
void pictureFileRefused(const QString& path, const QString& why)
{
    AppendDeskLog({QStringLiteral("Image"), ShownPath(path), why + QStringLiteral(" : l'image n'est pas montrée")});
}

}  // namespace

std::optional<QByteArray> ReadPictureFile(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    RegularFileBytes read = ReadRegularFile(path, kPictureFileLimit);
    if (read.read())
        return std::move(read.bytes);
    if (read.state != RegularFile::Missing)
        pictureFileRefused(path, RegularFileRefusalText(read, QStringLiteral("32 Mio")));
    return std::nullopt;
}

QPixmap LoadPicture(const QString& path)
{
    QPixmap pixmap;
    // Bytes that do not decode leave the pixmap null, with no log line.
    if (const std::optional<QByteArray> bytes = ReadPictureFile(path))
        pixmap.loadFromData(*bytes);
    return pixmap;
}

QString SheetPicture(const QString& path)
{
    if (path.isEmpty())
        return QString();
    const RegularFile file = RegularFile::Open(path);
    if (file.opened())
        return path;
    if (file.state() != RegularFile::Missing)
        pictureFileRefused(path, RegularFileRefusalText(file));
    return QString();
}

bool SavePictureFile(const QImage& image, const QString& path, const char* format, int quality)
{
    // Encoding goes to memory first, so a null image or failed encoding returns before any folder
    // or file is touched.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format, quality))
        return false;
    MakeFolders(QFileInfo(path).absolutePath());
    return SaveFileAtomically(path, bytes);
}
