#include "platform/EngineOpen.h"

#include "platform/RegularFile.h"
#include "platform/SafeFileName.h"
#include "platform/SaveFile.h"

#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

using EngineOpenCall = int (*)(const char*, int, int);
using EngineUnlinkCall = int (*)(const char*);

// The layer's own calls, which the replacements hand every opening and removal to.
EngineOpenCall engineOpenNext = nullptr;
EngineUnlinkCall engineUnlinkNext = nullptr;

thread_local EngineRefusal engineOpenRefused;
// The name whose opening to write was the last opening in this thread, refused.
thread_local std::string engineOpenWriteRefused;
thread_local EngineOpensHeld* engineOpenHeld = nullptr;

// The engine's source of randomness, a device it only reads.
constexpr const char* kEngineOpenRandom = "/dev/urandom";

// The file `flags` ask for, never through a link at its name and never waiting. A file to create is
// created exclusively; where one stands already, it is opened as it is, for the look that follows
// to judge. `created`: this call made it.
int engineOpenFile(const char* name, int flags, int mode, bool* created)
{
    *created = false;
    const int plain = flags | O_NOFOLLOW | O_NONBLOCK;
    if (!(flags & O_CREAT) || (flags & O_EXCL))
        return engineOpenNext(name, plain, mode);
    // A name removed between the two tries is tried again: a few times, since each try is one
    // more race to lose for whoever plays with the name.
    for (int tries = 0; tries < 3; ++tries) {
        int fd = engineOpenNext(name, plain | O_EXCL, mode);
        if (fd >= 0) {
            *created = true;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
        fd = engineOpenNext(name, plain & ~O_CREAT, mode);
        if (fd >= 0 || errno != ENOENT)
            return fd;
    }
    return -1;
}

EngineRefusal engineOpenRefusal(EngineRefusal::Why why, const char* name)
{
    EngineRefusal refusal;
    refusal.why = why;
    refusal.name = name;
    refusal.league = engineOpenHeld && refusal.name == engineOpenHeld->name();
    return refusal;
}

// What the engine may not have of the file it opened as `name`: anything but a regular file, or one
// that bears another name too; for the league held, anything but that very file.
EngineRefusal engineOpenLook(int fd, const char* name)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        EngineRefusal refusal = engineOpenRefusal(EngineRefusal::Why::System, name);
        refusal.error = errno;
        return refusal;
    }
    if (engineOpenHeld && engineOpenHeld->name() == name)
        return engineOpenHeld->look(name, st);
    if (!S_ISREG(st.st_mode)) {
        EngineRefusal refusal = engineOpenRefusal(EngineRefusal::Why::NotAFile, name);
        refusal.mode = st.st_mode;
        return refusal;
    }
    if (st.st_nlink != 1) {
        EngineRefusal refusal = engineOpenRefusal(EngineRefusal::Why::OtherNames, name);
        refusal.links = static_cast<unsigned long long>(st.st_nlink);
        return refusal;
    }
    return {};
}

// What the refusal gives the engine: an error that means "cannot open" to it.
int engineOpenErrno(const EngineRefusal& refusal)
{
    switch (refusal.why) {
    case EngineRefusal::Why::System: return refusal.error;
    case EngineRefusal::Why::OtherNames: return EMLINK;
    case EngineRefusal::Why::NotAFile: return S_ISDIR(refusal.mode) ? EISDIR : ENXIO;
    case EngineRefusal::Why::NotHeld:
    case EngineRefusal::Why::None: break;
    }
    return EPERM;
}

int engineOpenChecked(const char* name, int flags, int mode)
{
    if (std::strcmp(name, kEngineOpenRandom) == 0)
        return engineOpenNext(name, flags | O_NOFOLLOW, mode);
    const bool writing = (flags & O_CREAT) || (flags & O_ACCMODE) != O_RDONLY;
    // The engine tries a file it could not open to write again for reading only, and would then
    // fail on its first write with a disk error that tells nothing. The league held is the
    // exception: a league the manager may only read is opened for reading.
    const bool retry = !writing && engineOpenWriteRefused == name && !(engineOpenHeld && engineOpenHeld->name() == name);
    engineOpenWriteRefused.clear();
    if (retry) {
        errno = engineOpenErrno(engineOpenRefused);
        return -1;
    }
    bool created = false;
    int fd = engineOpenFile(name, flags, mode, &created);
    EngineRefusal refusal;
    if (fd < 0) {
        refusal = engineOpenRefusal(EngineRefusal::Why::System, name);
        refusal.error = errno;
    } else {
        refusal = engineOpenLook(fd, name);
    }
    if (fd >= 0 && refusal.why != EngineRefusal::Why::None) {
        // A file this call made is the engine's own: it goes with the refusal.
        struct stat opened {}, named {};
        if (created && ::fstat(fd, &opened) == 0 && ::lstat(name, &named) == 0 && opened.st_dev == named.st_dev
            && opened.st_ino == named.st_ino)
            engineUnlinkNext(name);
        ::close(fd);
        fd = -1;
    }
    if (writing) {
        engineOpenRefused = refusal;
        if (fd < 0)
            engineOpenWriteRefused = name;
    }
    if (fd < 0)
        errno = engineOpenErrno(refusal);
    return fd;
}

// A name the engine removes as its own (a journal once its transactions are done, a stale journal
// or log of an empty league): a link, anything but a regular file, or a second name of a file is
// never its own, and is left as it stands. Between the look and the removal another may put
// something at the name: what is removed then is that name alone, never a file it leads to.
int engineUnlinkOwnOnly(const char* name)
{
    struct stat st {};
    if (::lstat(name, &st) == 0 && (!S_ISREG(st.st_mode) || st.st_nlink != 1)) {
        EngineRefusal refusal = engineOpenRefusal(
            S_ISREG(st.st_mode) ? EngineRefusal::Why::OtherNames : EngineRefusal::Why::NotAFile, name);
        refusal.mode = st.st_mode;
        refusal.links = static_cast<unsigned long long>(st.st_nlink);
        refusal.removal = true;
        engineOpenRefused = refusal;
        errno = EPERM;
        return -1;
    }
    return engineUnlinkNext(name);
}

// The engine resolves a link at a database's name before it opens it: the file it leads to would
// be opened, by its own name, wherever it lies.
ssize_t engineReadNoLink(const char* name, char*, size_t)
{
    engineOpenRefused = engineOpenRefusal(EngineRefusal::Why::System, name);
    errno = engineOpenRefused.error = ELOOP;
    return -1;
}

// The folder of `file` as the engine names it, opened to sync it: a link there is followed when it
// leads to a folder, and to nothing else. Refused only where no folder can be opened there: the
// engine then skips the sync without a word, as on a system that cannot open folders.
int engineOpenFolder(const char* file, int* fd)
{
    std::string folder(file);
    const std::string::size_type slash = folder.rfind('/');
    if (slash == std::string::npos)
        folder = ".";
    else if (slash == 0)
        folder = "/";
    else
        folder.resize(slash);
    *fd = engineOpenNext(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    return *fd >= 0 ? SQLITE_OK : SQLITE_CANTOPEN;
}

bool engineOpenReplace(sqlite3_vfs* layer, const char* call, sqlite3_syscall_ptr with)
{
    return layer->xSetSystemCall(layer, call, with) == SQLITE_OK;
}

// The file a refusal names, as a sentence's subject ("Le journal « … »") or after "du"/"de"
// ("du journal « … »").
struct EngineNamed {
    QString subject;
    QString after;
    QString path;
};
EngineNamed engineOpenNamed(const EngineRefusal& refusal)
{
    const QString path = QFile::decodeName(QByteArray::fromStdString(refusal.name));
    const QString shown = ShownPath(path);
    if (refusal.league)
        return {QStringLiteral("Le fichier ligue « %1 »").arg(shown), QStringLiteral("du fichier ligue « %1 »").arg(shown), path};
    if (QByteArray::fromStdString(refusal.name).endsWith("-journal"))
        return {QStringLiteral("Le journal « %1 »").arg(shown), QStringLiteral("du journal « %1 »").arg(shown), path};
    return {QStringLiteral("Le fichier « %1 »").arg(shown), QStringLiteral("du fichier « %1 »").arg(shown), path};
}

}  // namespace

bool EngineOpensNoLink()
{
    // The calls are the layer's, shared by every file layer of its family ("unix-none" included).
    static const bool done = [] {
        sqlite3_vfs* layer = sqlite3_vfs_find("unix");
        if (!layer || layer->iVersion < 3 || !layer->xSetSystemCall || !layer->xGetSystemCall)
            return false;
        engineOpenNext = reinterpret_cast<EngineOpenCall>(layer->xGetSystemCall(layer, "open"));
        engineUnlinkNext = reinterpret_cast<EngineUnlinkCall>(layer->xGetSystemCall(layer, "unlink"));
        if (!engineOpenNext || !engineUnlinkNext)
            return false;
        // The folder's opening first: once `open` refuses links, the layer's own would refuse the
        // folder's. A layer built without link resolution has no readlink to replace.
        if (!engineOpenReplace(layer, "openDirectory", reinterpret_cast<sqlite3_syscall_ptr>(&engineOpenFolder)))
            return false;
        if (layer->xGetSystemCall(layer, "readlink")
            && !engineOpenReplace(layer, "readlink", reinterpret_cast<sqlite3_syscall_ptr>(&engineReadNoLink)))
            return false;
        if (!engineOpenReplace(layer, "unlink", reinterpret_cast<sqlite3_syscall_ptr>(&engineUnlinkOwnOnly)))
            return false;
        return engineOpenReplace(layer, "open", reinterpret_cast<sqlite3_syscall_ptr>(&engineOpenChecked));
    }();
    return done;
}

EngineRefusal EngineRefused() { return engineOpenRefused; }

QString EngineRefusalText(const EngineRefusal& refusal)
{
    const EngineNamed named = engineOpenNamed(refusal);
    const QString act = refusal.removal ? QStringLiteral("ne retire") : QStringLiteral("n'ouvre");
    switch (refusal.why) {
    case EngineRefusal::Why::None: return QString();
    case EngineRefusal::Why::System:
        if (refusal.error == ELOOP)
            return QStringLiteral("Un lien se trouve à la place %1 : le moteur des ligues n'ouvre aucun fichier à travers "
                                  "un lien à son nom. Le lien est laissé tel quel ; retirez-le, puis réessayez.")
                .arg(named.after);
        return QStringLiteral("%1 ne peut pas être ouvert (%2). %3, puis réessayez.")
            .arg(named.subject, SaveFileErrorText(refusal.error, named.path), SaveFileAdvice(refusal.error, named.path));
    case EngineRefusal::Why::NotHeld:
        return QStringLiteral("%1 n'est plus le fichier réservé à son ouverture : un autre fichier a pris son nom "
                              "entre-temps. Le moteur des ligues n'y écrit rien et le laisse tel quel. Vérifiez "
                              "qu'aucun autre programme ne travaille dans ce dossier, puis réessayez.")
            .arg(named.subject);
    case EngineRefusal::Why::OtherNames:
        return QStringLiteral("%1 porte aussi un autre nom (%2 noms en tout) : le moteur des ligues %3 pas un fichier "
                              "qui porte un autre nom que le sien, et le laisse tel quel. Retirez ce nom de ce dossier "
                              "(le fichier reste sous son autre nom), puis réessayez.")
            .arg(named.subject, QString::number(refusal.links), act);
    case EngineRefusal::Why::NotAFile:
        if (S_ISLNK(refusal.mode))
            return QStringLiteral("Un lien se trouve à la place %1 : le moteur des ligues %2. Le lien est laissé tel "
                                  "quel ; retirez-le, puis réessayez.")
                .arg(named.after, refusal.removal ? QStringLiteral("ne retire que ses propres fichiers")
                                                  : QStringLiteral("n'ouvre aucun fichier à travers un lien à son nom"));
        return QStringLiteral("%1 n'est pas un fichier ordinaire (%2) : le moteur des ligues %3 que ses propres "
                              "fichiers, et le laisse tel quel. Retirez-le, puis réessayez.")
            .arg(named.subject, FileKindText(refusal.mode), act);
    }
    return QString();
}

EngineOpensHeld::EngineOpensHeld(std::string name, unsigned long long device, unsigned long long inode, bool oneName)
    : m_name(std::move(name)), m_device(device), m_inode(inode), m_oneName(oneName)
{
    engineOpenHeld = this;
}

EngineOpensHeld::~EngineOpensHeld() { engineOpenHeld = nullptr; }

EngineRefusal EngineOpensHeld::look(const char* name, const struct stat& st)
{
    EngineRefusal refusal = engineOpenRefusal(EngineRefusal::Why::None, name);
    refusal.league = true;
    if (static_cast<unsigned long long>(st.st_dev) != m_device || static_cast<unsigned long long>(st.st_ino) != m_inode) {
        refusal.why = EngineRefusal::Why::NotHeld;
    } else if (m_oneName && st.st_nlink != 1) {
        refusal.why = EngineRefusal::Why::OtherNames;
        refusal.links = static_cast<unsigned long long>(st.st_nlink);
    } else {
        m_opened = true;
        return {};
    }
    return refusal;
}
