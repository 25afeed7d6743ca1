#include "platform/RegularFile.h"
#include "platform/FileLayer.h"
#include "platform/LaunchValues.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

std::function<void(const QString&)>& regularFileOpenHook()
{
    static auto* hook = new std::function<void(const QString&)>;
    return *hook;
}
const LaunchReset regularFileOpenHookAtLaunch([] { regularFileOpenHook() = {}; });

}  // namespace

void SetRegularFileOpenHook(std::function<void(const QString&)> hook) { regularFileOpenHook() = std::move(hook); }

RegularFile RegularFile::Open(const QString& path, LinkAtName link)
{
    const bool follow = link == LinkAtName::Followed;
    RegularFile file;
    const QByteArray name = QFile::encodeName(path);
    auto failed = [&](int error) {
        file.m_state = error == ENOENT || error == ENOTDIR ? Missing : Failed;
        file.m_error = error;
        return std::move(file);
    };
    const FileLook named = LookAtName(AT_FDCWD, name, follow ? FileLink::Followed : FileLink::NotFollowed);
    if (!named.found())
        return failed(named.error);
    if (!named.isFile()) {
        file.m_state = NotARegularFile;
        file.m_info = named.st;
        return file;
    }
    if (const std::function<void(const QString&)>& hook = regularFileOpenHook())
        hook(path);
    const int fd = OpenFileAt(AT_FDCWD, name, O_RDONLY | (follow ? 0 : O_NOFOLLOW) | O_NONBLOCK);
    if (fd < 0) {
        // A link put in the file's place since it was looked at.
        if (errno == ELOOP && !follow) {
            file.m_state = NotARegularFile;
            file.m_info.st_mode = S_IFLNK;
            return file;
        }
        return failed(errno);
    }
    file.m_fd = fd;
    const FileLook opened = LookAtOpened(fd);
    if (!opened.found()) {
        file.close();
        return failed(opened.error);
    }
    file.m_info = opened.st;
    file.m_id = opened.id;
    if (!S_ISREG(file.m_info.st_mode)) {
        file.close();
        file.m_state = NotARegularFile;
        return file;
    }
    file.m_state = Opened;
    return file;
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : m_state(other.m_state), m_fd(std::exchange(other.m_fd, -1)), m_error(other.m_error), m_info(other.m_info),
      m_id(other.m_id)
{
}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept
{
    if (this != &other) {
        close();
        m_state = other.m_state;
        m_fd = std::exchange(other.m_fd, -1);
        m_error = other.m_error;
        m_info = other.m_info;
        m_id = other.m_id;
    }
    return *this;
}

RegularFile::~RegularFile() { close(); }

void RegularFile::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

QString RegularFile::kind() const { return FileKindText(m_info.st_mode); }

qint64 RegularFile::read(qint64 limit, const std::function<void(const char*, qint64)>& take)
{
    if (m_fd < 0) {
        m_error = EBADF;
        return -1;
    }
    // What the file held when it was opened, from here: a read that ends before it is the disk's
    // failure (it gave less than the file holds, or the file shrank meanwhile), never a shorter file.
    // The files of /proc say they are empty and fill as they are read.
    const off_t at = ::lseek(m_fd, 0, SEEK_CUR);
    const qint64 held = at < 0 ? 0 : std::min<qint64>(limit, qint64(m_info.st_size) - at);
    char buffer[64 * 1024];
    qint64 total = 0;
    while (total < limit) {
        const ssize_t n = FileLayerCalls().read(m_fd, buffer, size_t(std::min<qint64>(sizeof buffer, limit - total)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            m_error = errno;
            return -1;
        }
        if (n == 0) {
            if (total < held) {
                m_error = EIO;
                return -1;
            }
            break;
        }
        take(buffer, n);
        total += n;
    }
    return total;
}

RegularFileBytes ReadRegularFile(const QString& path, qint64 limit, RegularFile::LinkAtName link)
{
    RegularFileBytes out;
    RegularFile file = RegularFile::Open(path, link);
    out.state = file.state();
    out.error = file.error();
    if (file.state() == RegularFile::NotARegularFile)
        out.kind = file.kind();
    if (!file.opened())
        return out;
    out.size = file.info().st_size;
    out.id = file.id();
    if (out.size > limit) {
        out.tooLarge = true;
        return out;
    }
    // One more byte than allowed tells a file that grew since fstat.
    const qint64 got = file.read(limit + 1, [&](const char* data, qint64 n) { out.bytes.append(data, n); });
    if (got < 0) {
        out.state = RegularFile::Failed;
        out.error = file.error();
        out.bytes.clear();
    } else if (got > limit) {
        out.tooLarge = true;
        out.bytes.clear();
    }
    return out;
}

QString RegularFileRefusalText(const RegularFileBytes& read, const QString& limit)
{
    if (read.state == RegularFile::NotARegularFile)
        return QStringLiteral("n'est pas un fichier ordinaire (%1)").arg(read.kind);
    if (read.state == RegularFile::Opened && read.tooLarge)
        return QStringLiteral("dépasse %1").arg(limit);
    return QStringLiteral("n'a pas pu être lu (%1)").arg(ReadErrorText(read.error));
}

QString RegularFileRefusalText(const RegularFile& file)
{
    RegularFileBytes read;
    read.state = file.state();
    read.error = file.error();
    if (file.state() == RegularFile::NotARegularFile)
        read.kind = file.kind();
    return RegularFileRefusalText(read);
}

QString FileKindText(mode_t mode)
{
    if (S_ISFIFO(mode) || S_ISCHR(mode) || S_ISBLK(mode) || S_ISDIR(mode) || S_ISLNK(mode) || S_ISSOCK(mode))
        return QStringLiteral("c'est ") + FileKindNoun(mode);
    return QStringLiteral("ce n'est pas un fichier de données");
}

QString FileKindNoun(mode_t mode)
{
    if (S_ISREG(mode))
        return QStringLiteral("un fichier");
    if (S_ISFIFO(mode))
        return QStringLiteral("un tube nommé");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("un périphérique");
    if (S_ISDIR(mode))
        return QStringLiteral("un dossier");
    if (S_ISLNK(mode))
        return QStringLiteral("un lien");
    if (S_ISSOCK(mode))
        return QStringLiteral("une prise de communication");
    return QStringLiteral("un fichier d'un genre inconnu");
}

QString SystemRefusalText(int error, const QString& what)
{
    const char* name = ::strerrorname_np(error);
    return QStringLiteral("Le système a refusé %1 (erreur %2%3)")
        .arg(what)
        .arg(error)
        .arg(name ? QStringLiteral(", ") + QString::fromLatin1(name) : QString());
}

namespace {

// The one table from the system's error numbers to French: what every act says of them alike.
struct SystemErrorWords {
    int error;
    const char* words;
};
constexpr SystemErrorWords kSystemErrorWords[] = {
    {ENOSPC, "Le disque est plein"},
    {EDQUOT, "Le disque est plein"},
    {EROFS, "Le disque est en lecture seule"},
    {EFBIG, "Le fichier dépasse la taille permise sur ce disque"},
    {ENOENT, "Le dossier n'existe pas"},
    {ENOTDIR, "Le dossier n'existe pas"},
    {EISDIR, "Un dossier porte déjà ce nom"},
    {EEXIST, "Quelque chose porte déjà ce nom"},
    {EIO, "Le disque a signalé une erreur"},
    {EACCES, "Vous n'avez pas le droit d'écrire dans ce dossier"},
    // Nobody is refused a write by rights with EPERM: a protection against any change is (an
    // immutable or append-only attribute), which no right given lifts.
    {EPERM, "Ce dossier ou ce fichier est protégé contre toute modification, ou le système n'y permet pas d'écrire"},
};

// Where an act needs its own words for an error: rights refused are the file's to a reading and the
// folder's to a writing, a disk's error is told as what failed, a name the system will not remove
// may be protected itself. Null: the table's words.
const char* systemErrorOverride(int error, SystemAct act)
{
    switch (act) {
    case SystemAct::Reading:
        if (error == EIO)
            return "Le disque n'a pas pu lire le fichier";
        if (error == EACCES || error == EPERM)
            return "Vous n'avez pas le droit de lire ce fichier";
        if (error == ENOENT || error == ENOTDIR)
            return "Le fichier n'existe pas";
        return nullptr;
    case SystemAct::Writing:
        return error == EIO ? "Le disque n'a pas pu écrire le fichier" : nullptr;
    case SystemAct::Syncing:
        return nullptr;
    case SystemAct::Removing:
        if (error == EACCES)
            return "Vous n'avez pas le droit d'écrire dans son dossier";
        if (error == EPERM)
            return "il est protégé contre toute modification, ou son dossier ne permet pas de le retirer";
        return nullptr;
    case SystemAct::Creating:
        // The folder was just opened: a name it will not take is the disk's refusal (/proc), or the
        // folder went meanwhile, and a protection is the folder's own.
        if (error == ENOENT || error == ENOTDIR)
            return "Ce dossier ne prend pas de nouveaux fichiers, ou il vient d'être retiré";
        if (error == EPERM)
            return "Ce dossier est protégé contre toute modification, ou le système n'y permet pas d'écrire";
        if (error == EOPNOTSUPP)
            return "Ce disque ne permet pas de créer de fichier dans ce dossier";
        return nullptr;
    case SystemAct::OpeningFolder:
        if (error == EACCES || error == EPERM)
            return "Vous n'avez pas le droit de lire ce dossier";
        if (error == EIO)
            return "Le disque n'a pas pu lire le dossier";
        return nullptr;
    }
    return nullptr;
}

}  // namespace

QString SystemErrorText(int error, SystemAct act)
{
    if (const char* words = systemErrorOverride(error, act))
        return QString::fromUtf8(words);
    for (const SystemErrorWords& row : kSystemErrorWords)
        if (row.error == error)
            return QString::fromUtf8(row.words);
    return SystemRefusalText(error, act == SystemAct::Reading         ? QStringLiteral("la lecture")
                                    : act == SystemAct::OpeningFolder ? QStringLiteral("l'ouverture")
                                    : act == SystemAct::Creating      ? QStringLiteral("la création")
                                                                      : QStringLiteral("l'écriture"));
}

QString ReadErrorText(int error) { return SystemErrorText(error, SystemAct::Reading); }

QString DiskUnreadCause(int error)
{
    return error == 0 || error == EIO ? QString() : QStringLiteral(" (%1)").arg(ReadErrorText(error));
}

namespace {

// The attributes the system keeps for a file or folder (statx), or, where it does not say, those
// its file system keeps (the same flags through an opened descriptor): whether changes are barred.
bool regularFileProtectedFlags(const QByteArray& name)
{
    const FileLook look = LookAtName(AT_FDCWD, name, FileLink::Followed);
    if (!look.isFile() && !look.isFolder())
        return false;
    constexpr quint64 barred = STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND;
    if ((look.attributesKnown & barred) == barred)
        return (look.attributes & barred) != 0;
    // Opened without waiting, and only a file or a folder: a device is never opened.
    const int fd = OpenFileAt(AT_FDCWD, name, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat st {};
    int flags = 0;
    const bool known = ::fstat(fd, &st) == 0 && (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))
                       && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    ::close(fd);
    return known && (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
}

}  // namespace

bool IsProtectedAgainstChange(const QString& path)
{
    return !path.isEmpty() && regularFileProtectedFlags(QFile::encodeName(path));
}

ChangeProtection ProtectionAgainstChange(const QString& path, SystemAct act)
{
    if (path.isEmpty() || (act != SystemAct::Writing && act != SystemAct::Removing && act != SystemAct::Creating))
        return ChangeProtection::None;
    if (IsProtectedAgainstChange(path))
        return act == SystemAct::Creating || QFileInfo(path).isDir() ? ChangeProtection::Folder : ChangeProtection::File;
    // A file is written or removed through its folder, which may be what bars the change.
    if (act != SystemAct::Creating && IsProtectedAgainstChange(QFileInfo(path).path()))
        return ChangeProtection::Folder;
    return ChangeProtection::None;
}

QString SystemErrorTextAt(int error, SystemAct act, const QString& path)
{
    if ((error != EPERM && error != EACCES) || path.isEmpty())
        return SystemErrorText(error, act);
    const bool removing = act == SystemAct::Removing;
    switch (ProtectionAgainstChange(path, act)) {
    case ChangeProtection::File:
        return removing ? QStringLiteral("il est protégé contre toute modification")
                        : QStringLiteral("Ce fichier est protégé contre toute modification");
    case ChangeProtection::Folder:
        return removing ? QStringLiteral("son dossier est protégé contre toute modification")
                        : QStringLiteral("Ce dossier est protégé contre toute modification");
    case ChangeProtection::None:
        break;
    }
    // No protection: a refused right is one; the system's own refusal is not told as a right.
    if (error == EACCES || act == SystemAct::Reading || act == SystemAct::OpeningFolder || act == SystemAct::Syncing)
        return SystemErrorText(error, act);
    return removing ? QStringLiteral("son dossier ne permet pas de le retirer")
                    : QStringLiteral("Le système ne permet pas d'écrire dans ce dossier");
}
