#pragma once
#include <QByteArray>
#include <QPixmap>
#include <QString>

#include <optional>

// The pictures the screens show from the program folder, read as every file there is
// (platform/RegularFile.h): nothing but a regular file is read, and nothing makes the desk wait.
// A picture that is missing is shown as missing; one refused (a FIFO, a folder, a link, a file the
// system will not read, one past 32 MiB) is shown as missing too, with a line in the desk's log
// naming it and why. The toolkit is never given the file's name to open.

// The picture's bytes; nothing when it is missing or refused.
std::optional<QByteArray> ReadPictureFile(const QString& path);

// The picture; null when it is missing, refused or no picture the toolkit can read.
QPixmap LoadPicture(const QString& path);

// Writes `image` to `path` in `format` ("JPG", "PNG"; `quality` as the toolkit takes it) whole, as
// every file the desk writes is (SaveFileAtomically), its folders made first: true when written.
bool SavePictureFile(const QImage& image, const QString& path, const char* format, int quality = -1);

// For a style sheet's url(): the picture's path when a regular file stands there, else an empty
// text (the style then draws none), refused as LoadPicture refuses. The style sheet reads it
// later by its name: what stands there now is what is looked at.
QString SheetPicture(const QString& path);
