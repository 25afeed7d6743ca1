#include "platform/ShippedFiles.h"
#include "platform/FileLayer.h"

#include "platform/RegularFile.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder descriptor that closes itself.
class ShippedFolder {
public:
    explicit ShippedFolder(int fd = -1) : m_fd(fd) {}
    ShippedFolder(const ShippedFolder&) = delete;
    ShippedFolder& operator=(const ShippedFolder&) = delete;
    ~ShippedFolder() { reset(-1); }
    void reset(int fd)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// A link at a folder is the manager's arrangement (a folder on another disk): followed. What it
// leads to must be a folder; the file's own name is never followed (SaveNewFileAt).
int shippedOpenFolder(int at, const QByteArray& name)
{
    return OpenFileAt(at, name, O_RDONLY | O_DIRECTORY | O_NONBLOCK);
}

// What stands at `name`, in French, as it stands: a link with what it leads to.
QString shippedStanding(int at, const QByteArray& name, mode_t mode)
{
    if (S_ISREG(mode))
        return QStringLiteral("c'est un fichier");
    if (!S_ISLNK(mode))
        return FileKindText(mode);
    const FileLook to = LookAtName(at, name, FileLink::Followed);
    if (to.found())
        return QStringLiteral("c'est un lien vers ") + FileKindNoun(to.st.st_mode);
    const int error = to.error;
    if (error == ENOENT)
        return QStringLiteral("c'est un lien qui ne mène nulle part");
    if (error == ELOOP)
        return QStringLiteral("c'est un lien qui tourne en rond");
    return QStringLiteral("c'est un lien que le système ne laisse pas suivre (%1)")
        .arg(SystemErrorText(error, SystemAct::OpeningFolder));
}

NewFileInstall shippedFailed(int error, const QString& folder, SystemAct act)
{
    NewFileInstall out;
    out.error = error;
    out.blocking = folder;
    out.why = SystemErrorTextAt(error, act, folder);
    return out;
}

NewFileInstall shippedKept(int at, const QByteArray& name, const QString& path, bool onTheWay)
{
    const FileLook st = LookAtName(at, name);
    if (!st.found())
        return shippedFailed(st.error, path, SystemAct::OpeningFolder);
    NewFileInstall out;
    out.state = NewFileInstall::Kept;
    out.blocking = path;
    out.mode = st.st.st_mode;
    out.onTheWay = onTheWay;
    out.why = shippedStanding(at, name, st.st.st_mode);
    return out;
}

}  // namespace

namespace {

// The folders of `parts` under `folder`, made where no name stands, each taken as it stands: a link
// that leads to a folder is followed, and one that leads nowhere or to anything else is kept as it
// is, nothing made where it leads. `at` ends on the last one; `path` names it. A result that is not
// Written stops the walk.
NewFileInstall shippedWalk(const QString& folder, const QStringList& parts, ShippedFolder& at, QString& path)
{
    at.reset(OpenFile(folder, O_RDONLY | O_DIRECTORY));
    if (at.fd() < 0)
        return shippedFailed(errno, folder, SystemAct::OpeningFolder);
    // From the root, the names are the root's without a second slash.
    path = folder.endsWith(QLatin1Char('/')) ? folder.chopped(1) : folder;
    for (const QString& part : parts) {
        const QByteArray name = QFile::encodeName(part);
        const QString within = path;
        path += QLatin1Char('/') + part;
        int next = shippedOpenFolder(at.fd(), name);
        // Nothing there, or a link that leads nowhere: a folder is made only where no name stands
        // (a link is never made to lead somewhere).
        if (next < 0 && errno == ENOENT) {
            if (const int error = MakeFolderAt(at.fd(), name); error && error != EEXIST)
                return shippedFailed(error, within, SystemAct::Creating);
            next = shippedOpenFolder(at.fd(), name);
        }
        if (next < 0) {
            if (errno == ELOOP || errno == ENOTDIR || errno == ENOENT)
                return shippedKept(at.fd(), name, path, true);
            return shippedFailed(errno, path, SystemAct::OpeningFolder);
        }
        at.reset(next);
    }
    NewFileInstall out;
    out.state = NewFileInstall::Written;
    return out;
}

QStringList shippedParts(const QString& relative)
{
    const QStringList parts = QDir::cleanPath(relative).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return parts.contains(QStringLiteral("..")) ? QStringList() : parts;
}

}  // namespace

NewFileInstall MakeFoldersWithin(const QString& folder, const QString& relative)
{
    const QStringList parts = shippedParts(relative);
    ShippedFolder at;
    QString path;
    if (parts.isEmpty())
        return shippedFailed(EINVAL, folder, SystemAct::Creating);
    return shippedWalk(folder, parts, at, path);
}

NewFileInstall InstallNewFile(const QString& folder, const QString& relative, const QByteArray& bytes)
{
    const QStringList parts = shippedParts(relative);
    if (parts.isEmpty())
        return shippedFailed(EINVAL, folder, SystemAct::Creating);
    ShippedFolder at;
    QString path;
    if (const NewFileInstall walked = shippedWalk(folder, parts.mid(0, parts.size() - 1), at, path); !walked.written())
        return walked;
    const QString within = path;
    path += QLatin1Char('/') + parts.last();
    const SaveFileResult written = SaveNewFileAt(at.fd(), parts.last(), bytes);
    if (written.error == EEXIST)
        return shippedKept(at.fd(), QFile::encodeName(parts.last()), path, false);
    // A file whose folder alone could not be synced is whole under its name.
    if (written.written() || written.inPlace) {
        NewFileInstall out;
        out.state = NewFileInstall::Written;
        out.error = written.error;
        out.device = written.device;
        out.inode = written.inode;
        out.birth = written.birth;
        return out;
    }
    return shippedFailed(written.error, within, SystemAct::Creating);
}

NewFileInstall InstallShippedFile(const QString& resource, const QString& target)
{
    // The target's folder is reached as every folder of the program folder is: a link there
    // followed only when it leads to a folder.
    const QFileInfo info(target);
    const QFileInfo folder(info.absolutePath());
    // What stops the folder that holds it is told by the walk, which finds it again.
    MakeFolders(folder.absolutePath());
    QFile source(resource);
    if (!source.open(QIODevice::ReadOnly)) {
        NewFileInstall out;
        out.error = ENOENT;
        out.why = QStringLiteral("Le programme n'a pas trouvé ce fichier parmi les siens");
        return out;
    }
    const QString relative = folder.fileName() + QLatin1Char('/') + info.fileName();
    return InstallNewFile(folder.absolutePath(), relative, source.readAll());
}

int InstallShippedFiles(const QString& resourcePrefix, const QString& appFolder, QList<ShippedFileMissing>* missing)
{
    if (appFolder.isEmpty())
        return 0;
    const QDir root(appFolder);
    int written = 0;
    QDirIterator it(resourcePrefix, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = source.mid(resourcePrefix.size());
        // Whatever stands there is kept: looked at first, so that a folder already installed is
        // done without reading a resource.
        if (LookAtName(root.filePath(relative)).found())
            continue;
        QFile file(source);
        const NewFileInstall installed = file.open(QIODevice::ReadOnly)
                                             ? InstallNewFile(appFolder, relative, file.readAll())
                                             : NewFileInstall{};
        if (installed.written())
            ++written;
        else if (installed.missing() && missing)
            *missing << ShippedFileMissing{relative, installed};
    }
    return written;
}
