/*
 * Remembers, for as long as the process lasts, which file on the disk was written at each waiting
 * path, and tells later whether the path still leads to that file. Noting stores the identity in
 * one shared table and then calls the hook; the checks look at the name afresh and compare what
 * they find with the table. A path that was not noted, or was cleared since, matches nothing. The
 * league's bytes are read apart from this, through SQLite's own open file.
 */
#include "maker/DemoWaitingWritten.h"

#include "maker/DemoProgramFolder.h"
#include "platform/FileLayer.h"
#include "platform/LeagueDb.h"
#include "platform/RegularFile.h"
#include "platform/SafeFileName.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <sqlcipher/sqlite3.h>

#include <cerrno>

namespace {

QHash<QString, DemoWrittenFile>& waitingWrittenFiles()
{
    // The table is allocated once and never freed, so code that runs while the program shuts down
    // can still use it.
    static auto* files = new QHash<QString, DemoWrittenFile>;
    return *files;
}

std::function<void(const QString&)>& waitingWrittenHook()
{
    static auto* hook = new std::function<void(const QString&)>;
    return *hook;
}

// Cleaning works on the text alone: "a//b/../c" and "a/c" share a key, while a relative and an
// absolute path to one file do not.
QString waitingWrittenKey(const QString& path) { return QDir::cleanPath(path); }

// The identity the file layer's look found, for a regular file only.
std::optional<DemoWrittenFile> waitingWrittenLooked(const FileLook& look)
{
    if (!look.isFile())
        return std::nullopt;
    return look.id;
}

}  // namespace

void NoteDemoWaitingWritten(const QString& waitingPath, const DemoWrittenFile& file)
{
    // A second note for the same path replaces the first. The entry goes in before the hook runs,
    // so the hook can already look it up.
    waitingWrittenFiles().insert(waitingWrittenKey(waitingPath), file);
    if (const auto& hook = waitingWrittenHook())
        hook(waitingPath);
}

std::optional<DemoWrittenFile> DemoWaitingWritten(const QString& waitingPath)
{
    const auto& files = waitingWrittenFiles();
    const auto found = files.constFind(waitingWrittenKey(waitingPath));
    return found == files.cend() ? std::nullopt : std::optional<DemoWrittenFile>(*found);
}

std::optional<DemoWrittenFile> DemoWrittenFileOf(int fd) { return waitingWrittenLooked(LookAtOpened(fd)); }

std::optional<DemoWrittenFile> DemoWrittenFileAt(const QString& path)
{
    return waitingWrittenLooked(LookAtName(path));
}

void ForgetDemoWaitingWritten() { waitingWrittenFiles().clear(); }

void SetDemoWaitingWrittenHook(std::function<void(const QString&)> hook) { waitingWrittenHook() = std::move(hook); }

QString DemoWaitingNotWrittenReason(const QString& waitingPath)
{
    const FileLook found = LookAtName(waitingPath);
    if (!found.found())
        return found.error == ENOENT || found.error == ENOTDIR ? QStringLiteral("aucun fichier ne porte plus ce nom")
                                                               : ReadErrorText(found.error);
    return DemoWaitingNotWrittenReason(waitingPath, found);
}

bool IsDemoWaitingWritten(const QString& waitingPath, const FileLook& found)
{
    const std::optional<DemoWrittenFile> written = DemoWaitingWritten(waitingPath);
    return found.isFile() && written && SameFile(*written, found.id);
}

QString DemoWaitingNotWrittenReason(const QString& waitingPath, const FileLook& found)
{
    if (!found.isFile())
        return DemoStandingText(found.st.st_mode);
    if (!IsDemoWaitingWritten(waitingPath, found))
        return QStringLiteral("c'est un autre fichier");
    // The link count is tested last, once the file is known to be the run's own: one extra hard
    // link makes it 2.
    if (found.st.st_nlink != 1)
        return QStringLiteral("ce fichier porte aussi un autre nom");
    return {};
}

QString DemoWaitingForeignText(const QString& waitingPath, const QString& what)
{
    return QStringLiteral("« %1 » n'est plus le fichier que le créateur de ligues a écrit sous ce nom, et sous ce seul "
                          "nom (%2) : quelqu'un y a touché pendant que le créateur de ligues travaillait. Le créateur "
                          "de ligues le laisse tel quel : déplacez-le, puis réessayez.")
        .arg(ShownPath(waitingPath), what);
}

QByteArray DemoLeagueFileBytes(LeagueDb& db)
{
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db.handle(), "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file
        || !file->pMethods)
        return {};
    sqlite3_int64 length = 0;
    // The limit of 1 GiB keeps the length within the int that xRead takes.
    if (file->pMethods->xFileSize(file, &length) != SQLITE_OK || length <= 0 || length > (qint64(1) << 30))
        return {};
    QByteArray bytes(qsizetype(length), '\0');
    // SQLite reports a short read as an error, so a partly filled buffer is never returned.
    if (file->pMethods->xRead(file, bytes.data(), int(bytes.size()), 0) != SQLITE_OK)
        return {};
    return bytes;
}
