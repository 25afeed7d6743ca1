#include "platform/SaveFile.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Written by hand rather than with a save-file class: each step's errno is kept as the system
// gave it, where a class's error text is English and may come from a later call.
int saveFileWrite(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A write that takes nothing without an error: the disk has no room left.
        if (n == 0)
            return ENOSPC;
        done += n;
    }
    return 0;
}

int saveFileReplace(const QByteArray& target, const QByteArray& bytes)
{
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return EISDIR;
    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = target + ".tmp-" + QByteArray::number(QRandomGenerator::global()->generate(), 16);
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return errno;
    }
    if (fd < 0)
        return EEXIST;
    // The new file keeps the old one's permissions, as a save in place would.
    int error = exists && ::fchmod(fd, old.st_mode & 07777) != 0 ? errno : 0;
    if (!error)
        error = saveFileWrite(fd, bytes);
    // Synced before the rename, so what the disk refuses late is seen here too.
    if (!error && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && !error)
        error = errno;
    if (!error && ::rename(temp.constData(), target.constData()) != 0)
        error = errno;
    if (error)
        ::unlink(temp.constData());
    return error;
}

}  // namespace

QString SaveFileErrorText(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Le disque est plein");
    case EACCES:
    case EPERM:
        return QStringLiteral("Vous n'avez pas le droit d'écrire dans ce dossier");
    case EROFS:
        return QStringLiteral("Le disque est en lecture seule");
    case EFBIG:
        return QStringLiteral("Le fichier dépasse la taille permise sur ce disque");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("Le dossier n'existe pas");
    case EISDIR:
        return QStringLiteral("Un dossier porte déjà ce nom");
    case EIO:
        return QStringLiteral("Le disque n'a pas pu écrire le fichier");
    default: {
        const char* name = ::strerrorname_np(error);
        return QStringLiteral("Le système a refusé l'écriture (erreur %1%2)")
            .arg(error)
            .arg(name ? QStringLiteral(", ") + QString::fromLatin1(name) : QString());
    }
    }
}

bool SaveFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    const int failure = path.isEmpty() ? ENOENT : saveFileReplace(QFile::encodeName(path), bytes);
    if (failure && error)
        *error = SaveFileErrorText(failure);
    return failure == 0;
}

bool WriteUtf8Lines(const QString& path, const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1Char('\n');
    return SaveFileAtomically(path, text.toUtf8());
}
