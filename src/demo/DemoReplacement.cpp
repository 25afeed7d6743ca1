#include "demo/DemoReplacement.h"

#include "data/LeagueReplacement.h"
#include "data/LeagueSchema.h"
#include "demo/DemoSite.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One line of the record: what becomes of the file, and whether an old file was there.
struct ReplacementEntry {
    QString path;  // absolute
    bool removed = false;
    bool hadOld = false;
};

// The record's first line: the new files all have their names (from then on the replacement is
// finished, never undone), or not yet.
const QString kReplacementUnderway = QStringLiteral("Remplacement en cours");
const QString kReplacementDone = QStringLiteral("Remplacement fait");

QString replacementBackup(const QString& path) { return path + QStringLiteral(".ancien"); }

QByteArray replacementName(const QString& path) { return QFile::encodeName(path); }

bool replacementExists(const QString& path)
{
    struct stat st {};
    return ::lstat(replacementName(path).constData(), &st) == 0;
}

bool replacementUnlink(const QString& path)
{
    return ::unlink(replacementName(path).constData()) == 0 || errno == ENOENT;
}

bool replacementRename(const QString& from, const QString& to)
{
    return ::rename(replacementName(from).constData(), replacementName(to).constData()) == 0;
}

// Written when the record is on the disk, with its folder (see SaveFileResult).
SaveFileResult replacementWriteRecord(const QString& folder, bool done, const std::vector<ReplacementEntry>& entries)
{
    const QDir root(folder);
    QString text = (done ? kReplacementDone : kReplacementUnderway) + QLatin1Char('\n');
    for (const ReplacementEntry& e : entries)
        text += QLatin1String(e.removed ? "D " : "N ") + QLatin1String(e.hadOld ? "1 " : "0 ") + root.relativeFilePath(e.path)
                + QLatin1Char('\n');
    return SaveFileAtomicallyOrError(LeagueReplacementRecordPath(folder), text.toUtf8());
}

QString replacementRecordRefused(const QString& folder, const SaveFileResult& result)
{
    return QStringLiteral("Impossible d'écrire le fichier %1 (%2). %3, puis réessayez.")
        .arg(QDir::toNativeSeparators(LeagueReplacementRecordPath(folder)), SaveFileErrorText(result),
             SaveFileAdvice(result));
}

// The renames and removals of the replacement reach the disk before the record says what comes
// next: each folder that holds one of its files is synced. 0, else the system's error number.
int replacementSyncFolders(const QString& folder, const std::vector<ReplacementEntry>& entries)
{
    QStringList folders{QFileInfo(LeagueReplacementRecordPath(folder)).path()};
    for (const ReplacementEntry& e : entries) {
        const QString path = QFileInfo(e.path).path();
        if (!folders.contains(path))
            folders << path;
    }
    for (const QString& path : folders)
        if (const int error = SyncToDisk(path))
            return error;
    return 0;
}

// The record goes last, once what it describes is on the disk: 0, else the system's error number.
int replacementDropRecord(const QString& folder, const std::vector<ReplacementEntry>& entries)
{
    if (const int error = replacementSyncFolders(folder, entries))
        return error;
    if (!replacementUnlink(LeagueReplacementRecordPath(folder)))
        return errno;
    SyncToDisk(QFileInfo(LeagueReplacementRecordPath(folder)).path());
    return 0;
}

// The record as written; false when it cannot be read whole, or when it names a file no
// replacement touches (`stranger`, when given, gets that name as written).
bool replacementReadRecord(const QString& folder, bool* done, std::vector<ReplacementEntry>* entries,
                           QString* stranger = nullptr)
{
    QFile file(LeagueReplacementRecordPath(folder));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.isEmpty() || (lines[0] != kReplacementUnderway && lines[0] != kReplacementDone))
        return false;
    *done = lines[0] == kReplacementDone;
    const QDir root(folder);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.size() < 5 || !QStringLiteral("ND").contains(line[0]) || !QStringLiteral("01").contains(line[2])
            || line[1] != QLatin1Char(' ') || line[3] != QLatin1Char(' '))
            return false;
        // Only a name the maker itself gives, inside the folder: the undo and the finish remove and
        // rename what the record names.
        if (!demo::DemoReplacesFile(line.mid(4))) {
            if (stranger)
                *stranger = line.mid(4);
            return false;
        }
        entries->push_back({root.filePath(line.mid(4)), line[0] == QLatin1Char('D'), line[2] == QLatin1Char('1')});
    }
    return true;
}

// How an undo ended.
struct ReplacementUndone {
    bool namesBack = true;  // every old file has its name again, every new one is gone
    int recordKept = 0;     // else 0: the record could not go (its folder not synced), the error
    bool done() const { return namesBack && recordKept == 0; }
};

// Every old file back under its name, every new one gone. Each step can be taken again: a run
// killed while undoing is undone by the next.
ReplacementUndone replacementUndo(const QString& folder, const std::vector<ReplacementEntry>& entries)
{
    ReplacementUndone undone;
    bool& ok = undone.namesBack;
    for (const ReplacementEntry& e : entries) {
        const QString backup = replacementBackup(e.path);
        if (e.hadOld) {
            // The backup may still be a second name of the file in place, which the rename leaves
            // as it is.
            if (replacementExists(backup))
                ok = replacementRename(backup, e.path) && replacementUnlink(backup) && ok;
        } else if (!e.removed) {
            ok = replacementUnlink(e.path) && ok;
        }
        if (!e.removed)
            ok = replacementUnlink(demo::DemoPartPath(e.path)) && ok;
    }
    if (ok)
        undone.recordKept = replacementDropRecord(folder, entries);
    return undone;
}

// The new files have their names: the old ones go. `failed`, when given, gets the first file
// that stayed.
bool replacementFinish(const QString& folder, const std::vector<ReplacementEntry>& entries, QString* failed = nullptr)
{
    bool ok = true;
    auto remove = [&](const QString& path) {
        if (replacementUnlink(path))
            return;
        if (ok && failed)
            *failed = path;
        ok = false;
    };
    for (const ReplacementEntry& e : entries) {
        if (e.removed)
            remove(e.path);
        if (e.hadOld)
            remove(replacementBackup(e.path));
        if (!e.removed)
            remove(demo::DemoPartPath(e.path));
    }
    return ok && replacementDropRecord(folder, entries) == 0;
}

QString replacementRunAgain(const QString& folder)
{
    return QStringLiteral(" Relancez le créateur de ligues sur le dossier « %1 » pour le terminer ; d'ici là, le bureau "
                          "du DG n'ouvre pas cette ligue.")
        .arg(QDir::toNativeSeparators(folder));
}

// What an undo that did not end says after the message of what stopped the replacement.
QString replacementUndoLeft(const QString& folder, const ReplacementUndone& undone)
{
    if (!undone.namesBack)
        return QStringLiteral(" Les anciens fichiers n'ont pas tous pu reprendre leur nom.") + replacementRunAgain(folder);
    return QStringLiteral(" Les anciens fichiers ont repris leur nom, mais leur dossier n'a pas pu être synchronisé sur "
                          "le disque (%1).")
               .arg(SaveFileErrorText(undone.recordKept))
           + replacementRunAgain(folder);
}

}  // namespace

namespace demo {

QString DemoPartPath(const QString& path) { return path + QStringLiteral(".part"); }

bool SafeFileName(const QString& name)
{
    if (name.isEmpty() || name.contains(QLatin1String("..")))
        return false;
    for (QChar c : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            return false;
    return true;
}

std::vector<DemoReplacedFile> DemoReplacedFiles(const QString& leagueName, const QString& team)
{
    const QString league = QStringLiteral("Sauvegarde/") + leagueName + QStringLiteral(".mdb");
    const QString copy = QStringLiteral("Database/Vespra.mdb");
    auto identity = [&](const QString& club) {
        return QStringLiteral("Sauvegarde/") + leagueName + QLatin1Char('_') + club + QStringLiteral(".Idt");
    };
    std::vector<DemoReplacedFile> files{{league}, {copy}, {identity(team)}};
    for (const QString& page : DemoSitePages())
        files.push_back({QStringLiteral("Site/") + page});
    // The old files' crash journals (and the records of what they were written for) would be
    // played back into the new files at their next opening. The desk takes the first club, in key
    // order, whose identity file exists: an older league's file for another club would win.
    for (const QString& path : {league, copy})
        for (const QString& suffix : {QStringLiteral("-journal"), QStringLiteral("-ident")})
            files.push_back({path + suffix, true});
    for (const QString& other : TeamKeys())
        if (other != team)
            files.push_back({identity(other), true});
    return files;
}

bool DemoReplacesFile(const QString& relative)
{
    // The league's name the path would be written for: what stands between "Sauvegarde/" and the
    // league's or an identity file's ending; any safe name where no league name appears.
    QStringList names{QStringLiteral("Ligue")};
    const QString saved = QStringLiteral("Sauvegarde/");
    if (relative.startsWith(saved)) {
        const QString file = relative.mid(saved.size());
        for (const QString& end : {QStringLiteral(".mdb"), QStringLiteral(".mdb-journal"), QStringLiteral(".mdb-ident")})
            if (file.endsWith(end))
                names << file.chopped(end.size());
        for (const QString& club : TeamKeys())
            if (const QString end = QLatin1Char('_') + club + QStringLiteral(".Idt"); file.endsWith(end))
                names << file.chopped(end.size());
    }
    for (const QString& name : names) {
        if (!SafeFileName(name))
            continue;
        const std::vector<DemoReplacedFile> files = DemoReplacedFiles(name, TeamKeys().value(0));
        if (std::any_of(files.begin(), files.end(), [&](const DemoReplacedFile& f) { return f.path == relative; }))
            return true;
    }
    return false;
}

QString ReplaceDemoFiles(const QString& folder, const std::vector<DemoReplacedFile>& files)
{
    const QDir root(folder);
    std::vector<ReplacementEntry> entries;
    for (const DemoReplacedFile& f : files) {
        const QString path = root.filePath(f.path);
        struct stat st {};
        const bool hadOld = ::lstat(replacementName(path).constData(), &st) == 0;
        // Only a file can be kept aside and put back whole. A link would be replaced by a file, and
        // what it leads to left as it was.
        if (hadOld && S_ISLNK(st.st_mode))
            return QStringLiteral("« %1 » est un lien vers « %2 », et non le fichier lui-même : le créateur de ligues "
                                  "ne remplace pas un fichier à travers un lien. Remplacez ce lien par une copie du "
                                  "fichier qu'il désigne, ou retirez-le, puis réessayez.")
                .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(QFileInfo(path).symLinkTarget()));
        if (hadOld && !S_ISREG(st.st_mode))
            return QStringLiteral("« %1 » n'est pas un fichier : déplacez-le, puis réessayez.")
                .arg(QDir::toNativeSeparators(path));
        if (f.removed && !hadOld)
            continue;
        entries.push_back({path, f.removed, hadOld});
        // A second name left by someone else would be taken for the old file.
        if (hadOld && !replacementUnlink(replacementBackup(path)))
            return QStringLiteral("Impossible de retirer le fichier %1.").arg(QDir::toNativeSeparators(replacementBackup(path)));
    }
    // The new files reach the disk before any takes its name: a power cut leaves none half there.
    for (const ReplacementEntry& e : entries) {
        if (e.removed)
            continue;
        if (const int error = SyncToDisk(DemoPartPath(e.path)))
            return QStringLiteral("Le nouveau fichier %1 n'a pas pu être enregistré sur le disque (%2). %3, puis réessayez.")
                .arg(QDir::toNativeSeparators(e.path), SaveFileErrorText(error), SaveFileAdvice(error));
    }
    // Nothing is renamed yet: a record left in place unsynced goes as one that was not written.
    if (const SaveFileResult record = replacementWriteRecord(folder, false, entries); !record.written()) {
        replacementUnlink(LeagueReplacementRecordPath(folder));
        return replacementRecordRefused(folder, record);
    }
    auto undo = [&](const QString& message) {
        const ReplacementUndone undone = replacementUndo(folder, entries);
        return undone.done() ? message : message + replacementUndoLeft(folder, undone);
    };

    // Each old file gets its second name while it keeps its own, so that its name never lies
    // empty; where the disk has no second names, it is moved aside.
    for (const ReplacementEntry& e : entries) {
        if (!e.hadOld)
            continue;
        const QByteArray backup = replacementName(replacementBackup(e.path));
        if (::link(replacementName(e.path).constData(), backup.constData()) != 0
            && !replacementRename(e.path, replacementBackup(e.path)))
            return undo(QStringLiteral("Impossible de mettre de côté le fichier %1.").arg(QDir::toNativeSeparators(e.path)));
    }
    // An old file's second name is on the disk before the new file takes its first.
    if (const int error = replacementSyncFolders(folder, entries))
        return undo(QStringLiteral("Les fichiers de la ligue n'ont pas pu être mis de côté sur le disque (%1). %2, puis "
                                   "réessayez.")
                        .arg(SaveFileErrorText(error), SaveFileAdvice(error)));
    for (const ReplacementEntry& e : entries) {
        if (!e.removed && !replacementRename(DemoPartPath(e.path), e.path))
            return undo(QStringLiteral("Impossible de remplacer le fichier %1.").arg(QDir::toNativeSeparators(e.path)));
    }
    for (const ReplacementEntry& e : entries) {
        if (e.removed && !replacementUnlink(e.path))
            return undo(QStringLiteral("Impossible de retirer le fichier %1.").arg(QDir::toNativeSeparators(e.path)));
    }
    // The new names are on the disk before the record says they are.
    if (const int error = replacementSyncFolders(folder, entries))
        return undo(QStringLiteral("Les nouveaux fichiers de la ligue n'ont pas pu être enregistrés sur le disque (%1). %2, "
                                   "puis réessayez.")
                        .arg(SaveFileErrorText(error), SaveFileAdvice(error)));
    const SaveFileResult done = replacementWriteRecord(folder, true, entries);
    if (!done.written()) {
        // The record may say « fait » all the same (renamed into place, its folder not synced):
        // what it says decides, and a replacement it may call done is never undone.
        bool saysDone = true;
        std::vector<ReplacementEntry> read;
        if (!done.inPlace && replacementReadRecord(folder, &saysDone, &read) && !saysDone)
            return undo(replacementRecordRefused(folder, done));
        // The old files stay under their second names until a run finds the record on the disk:
        // a power cut that takes the record back to « en cours » then puts them back whole.
        return QStringLiteral("La nouvelle ligue est en place, mais le remplacement n'a pas pu être achevé : le fichier %1")
                   .arg(QDir::toNativeSeparators(LeagueReplacementRecordPath(folder)))
               + (done.inPlace ? SaveFileNotSyncedText(done) + QStringLiteral(". ") + SaveFileAdvice(done) + QLatin1Char('.')
                               : QStringLiteral(" n'a pas pu être relu (%1).").arg(SaveFileErrorText(done)))
               + replacementRunAgain(folder);
    }
    // From here the new league is the folder's: an old file that stays behind is the next run's,
    // and until then the desk refuses the league, so the run says so instead of its success.
    QString stayed;
    if (!replacementFinish(folder, entries, &stayed))
        return QStringLiteral("La nouvelle ligue est en place, mais le remplacement n'a pas pu être achevé : %1 n'a pas "
                              "pu être retiré.")
                   .arg(stayed.isEmpty() ? QDir::toNativeSeparators(LeagueReplacementRecordPath(folder))
                                         : QDir::toNativeSeparators(stayed))
               + replacementRunAgain(folder);
    return {};
}

QString FinishCutShortDemoReplacement(const QString& folder, QString* told)
{
    const QString record = LeagueReplacementRecordPath(folder);
    if (!replacementExists(record))
        return {};
    bool done = false;
    std::vector<ReplacementEntry> entries;
    QString stranger;
    if (!replacementReadRecord(folder, &done, &entries, &stranger)) {
        // Written whole before the first rename, naming the maker's own files only: any other
        // record was never ours, and nothing it names is touched.
        if (!stranger.isEmpty())
            return QStringLiteral("Le fichier %1 nomme « %2 », qui n'est pas un des fichiers de ligue que le créateur de "
                                  "ligues remplace : le remplacement qu'il décrit ne peut être ni achevé ni annulé, et "
                                  "rien n'a été touché. Vérifiez d'où vient ce fichier et que les fichiers de la ligue "
                                  "du dossier « %3 » sont ceux que vous attendez (sinon, restaurez une sauvegarde du "
                                  "dossier), puis retirez ce fichier.")
                .arg(QDir::toNativeSeparators(record), stranger, QDir::toNativeSeparators(folder));
        return QStringLiteral("Le fichier %1 ne se lit pas : le remplacement qu'il décrit ne peut être ni achevé ni "
                              "annulé. Restaurez une sauvegarde du dossier, puis retirez ce fichier.")
            .arg(QDir::toNativeSeparators(record));
    }
    if (done ? replacementFinish(folder, entries) : replacementUndo(folder, entries).done()) {
        if (told) {
            const bool hadOld = std::any_of(entries.begin(), entries.end(), [](const ReplacementEntry& e) { return e.hadOld; });
            *told = QStringLiteral("Le remplacement interrompu des fichiers de la ligue du dossier « %1 » a été %2.")
                        .arg(QDir::toNativeSeparators(folder),
                             done     ? QStringLiteral("achevé : la nouvelle ligue est en place")
                             : hadOld ? QStringLiteral("annulé : l'ancienne ligue est de nouveau en place")
                                      : QStringLiteral("annulé : les fichiers qu'il avait mis en place sont retirés"));
        }
        return {};
    }
    return QStringLiteral("Le remplacement interrompu des fichiers de la ligue n'a pas pu être %1.")
               .arg(done ? QStringLiteral("achevé") : QStringLiteral("annulé"))
           + replacementRunAgain(folder);
}

}  // namespace demo
