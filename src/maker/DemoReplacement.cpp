#include "maker/DemoReplacement.h"

#include "data/LeagueReplacement.h"
#include "data/LeagueSchema.h"
#include "maker/DemoFreeName.h"
#include "maker/DemoProgramFolder.h"
#include "maker/DemoReplacementKit.h"
#include "maker/ProgramFolderNames.h"
#include "maker/DemoStandingText.h"
#include "maker/DemoWaitingFiles.h"
#include "maker/DemoWaitingWritten.h"
#include "platform/FrenchList.h"
#include "platform/FileLayer.h"
#include "platform/RegularFile.h"
#include "platform/SaveFile.h"
#include "platform/SafeFileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::vector<demo::DemoReplacedFile> replacementFiles(const QString& leagueName, const QString& team)
{
    const QString league = QStringLiteral("Sauvegarde/") + leagueName + QStringLiteral(".mdb");
    const QString copy = QStringLiteral("Database/Vespra.mdb");
    auto identity = [&](const QString& club) {
        return QStringLiteral("Sauvegarde/") + leagueName + QLatin1Char('_') + club + QStringLiteral(".Idt");
    };
    std::vector<demo::DemoReplacedFile> files{{league}, {copy}, {identity(team)}};
    for (const QString& page : ProgramFolderSitePages())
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

// A record that cannot be followed, in French: `why` follows the record's name ("n'est pas un
// fichier ordinaire (…)").
QString replacementRefusal(const QString& record, const QString& folder, const QString& why)
{
    return QStringLiteral("Le fichier %1 %2 : le remplacement qu'il décrit ne peut être ni achevé ni annulé, et rien "
                          "n'a été touché. Vérifiez d'où vient ce fichier et que les fichiers de la ligue du dossier "
                          "« %3 » sont ceux que vous attendez (sinon, restaurez une sauvegarde du dossier), puis "
                          "retirez ce fichier.")
        .arg(demo::replacement::Shown(record), why, demo::replacement::Shown(folder));
}

// Where the link at `path` leads, as an absolute path: its text, taken from the link's folder when
// relative.
QString linkTarget(const QString& path)
{
    const QString text = QFile::decodeName(ReadLink(path));
    if (text.isEmpty())
        return {};
    return QDir::cleanPath(QDir::isAbsolutePath(text) ? text : QFileInfo(path).absolutePath() + QLatin1Char('/') + text);
}

}  // namespace

namespace demo {

DemoReplacement::DemoReplacement(const QString& folder, const QString& leagueName, const QString& team)
    : m_folder(folder),
      m_leagueName(leagueName),
      m_team(team),
      m_record(LeagueReplacementRecordPath(folder)),
      m_files(replacementFiles(leagueName, team))
{
}

QString DemoReplacement::pathOf(const DemoRecordEntry& e) const { return QDir(m_folder).filePath(e.relative); }

DemoReplacementRecord DemoReplacement::record(RecordSays says) const
{
    return {says == RecordSays::Done, m_leagueName, m_team, m_entries};
}

QStringList DemoReplacement::standing() const
{
    QStringList found;
    for (const DemoReplacedFile& f : m_files) {
        const QString path = QDir(m_folder).filePath(f.path);
        if (LookAtName(path).found())
            found << path;
    }
    return found;
}

// The record's entries are this replacement's files, each as it treats it, each once, and every
// file it writes is there: else why not, as what follows the record's name.
QString DemoReplacement::adopt(const DemoReplacementRecord& record)
{
    m_entries.clear();
    QSet<QString> named;
    for (const DemoRecordEntry& e : record.entries) {
        const QString shown = DemoRecordShown(e.relative);
        const auto file =
            std::find_if(m_files.begin(), m_files.end(), [&](const DemoReplacedFile& f) { return f.path == e.relative; });
        if (file == m_files.end())
            return QStringLiteral("nomme « %1 », qui n'est pas un des fichiers de la ligue « %2 » que le créateur de "
                                  "ligues remplace")
                .arg(shown, m_leagueName);
        if (file->removed != e.removed)
            return file->removed
                       ? QStringLiteral("dit de mettre en place « %1 », que le remplacement ne fait que retirer").arg(shown)
                       : QStringLiteral("dit de retirer « %1 », l'un des fichiers que le remplacement met en place").arg(shown);
        if (named.contains(e.relative))
            return QStringLiteral("nomme « %1 » deux fois").arg(shown);
        named.insert(e.relative);
    }
    for (const DemoReplacedFile& f : m_files)
        if (!f.removed && !named.contains(f.path))
            return QStringLiteral("ne nomme pas « %1 », que tout remplacement met en place").arg(DemoRecordShown(f.path));
    m_entries = record.entries;
    return {};
}

// The old files the refused replacement kept aside are named too: once the record is gone, nothing
// proves them the maker's, and a run would refuse them one by one.
QString DemoReplacement::refusal(const QString& why, bool finishing) const
{
    // A file the disk could not read contradicts nothing: the record stays for the next run.
    if (!m_unread.path.isEmpty())
        return QStringLiteral("Le remplacement interrompu des fichiers de la ligue n'a pas pu être %1, car %2.")
                   .arg(finishing ? QStringLiteral("achevé") : QStringLiteral("annulé"), unreadText())
               + QStringLiteral(" Rien n'a été touché : vérifiez le disque.") + runAgain();
    QStringList aside;
    for (const DemoReplacedFile& f : m_files) {
        const QString backup = replacement::Backup(QDir(m_folder).filePath(f.path));
        if (LookAtName(backup).found())
            aside << QStringLiteral("« %1 »").arg(replacement::Shown(backup));
    }
    QString text = replacementRefusal(m_record, m_folder, why);
    if (!aside.isEmpty()) {
        text.chop(1);
        text += QStringLiteral(" et déplacez ailleurs les anciens fichiers qu'il avait mis de côté (%1).").arg(FrenchList(aside));
    }
    return text;
}

QString DemoReplacement::runAgain() const
{
    return QStringLiteral(" Relancez le créateur de ligues sur le dossier « %1 » pour terminer le remplacement que décrit "
                          "le fichier %2 ; d'ici là, le bureau du DG n'ouvre pas cette ligue.")
        .arg(replacement::Shown(m_folder), replacement::Shown(m_record));
}

QString DemoReplacement::LinkRefusal(const QString& path)
{
    return QStringLiteral("« %1 » est un lien vers « %2 », et non le fichier lui-même : le créateur de ligues ne remplace "
                          "pas un fichier à travers un lien. Remplacez ce lien par une copie du fichier qu'il désigne, ou "
                          "retirez-le, puis réessayez.")
        .arg(replacement::Shown(path), replacement::Shown(linkTarget(path)));
}

QString DemoReplacement::replace(DemoReplaces replaces)
{
    m_replaces = replaces;
    m_newInPlace = false;
    m_told.clear();
    m_entries.clear();
    using Step = QString (DemoReplacement::*)();
    for (const Step step : {&DemoReplacement::listEntries, &DemoReplacement::clearAside,
                            &DemoReplacement::takeIdentities, &DemoReplacement::writeUnderway})
        if (QString refused = (this->*step)(); !refused.isEmpty())
            return refused;
    // From the record on, a step that stops undoes the replacement.
    if (const QString refused = swapNames(); !refused.isEmpty())
        return refused + undoLeft(undo(DemoUndoBy::ThisRun), refused);
    return conclude();
}

// The files the replacement touches, each old one checked to be a file it can set aside and put
// back whole: empty, else why not.
QString DemoReplacement::listEntries()
{
    QStringList notAside;  // second names taken by files that are not the old ones
    std::vector<std::pair<QString, mode_t>> taken;  // a first run's names, taken meanwhile
    for (const DemoReplacedFile& f : m_files) {
        const QString path = QDir(m_folder).filePath(f.path);
        const FileLook here = LookAtName(path);
        const bool hadOld = here.found();
        // The set was found free: whatever stands now is another's, never the old league.
        if (hadOld && m_replaces == DemoReplaces::Nothing) {
            taken.push_back({path, here.st.st_mode});
            continue;
        }
        // Only a file can be kept aside and put back whole. A link would be replaced by a file, and
        // what it leads to left as it was.
        if (hadOld && here.isLink())
            return LinkRefusal(path);
        if (hadOld && !here.isFile())
            return QStringLiteral("« %1 » n'est pas un fichier : déplacez-le, puis réessayez.").arg(replacement::Shown(path));
        if (f.removed && !hadOld)
            continue;
        // The old file's second name must be free. One that is already a second name of the file
        // itself goes below; anything else is no leftover of the maker's and would be taken for
        // the old file.
        if (hadOld) {
            const QString backup = replacement::Backup(path);
            if (const FileLook aside = LookAtName(backup); aside.found() && (!aside.isFile() || !SameFile(here.id, aside.id))) {
                notAside << backup;
                continue;
            }
        }
        m_entries.push_back({f.path, f.removed, hadOld, {}, {}});
    }
    if (!taken.empty())
        return takenMeanwhileText(taken);
    return notAsideText(notAside);
}

QString DemoReplacement::takenMeanwhileText(const std::vector<std::pair<QString, mode_t>>& taken)
{
    QStringList named;
    for (const auto& [path, mode] : taken)
        named << QStringLiteral("« %1 » (%2)").arg(replacement::Shown(path), DemoStandingText(mode));
    if (named.size() == 1)
        return QStringLiteral("%1 a pris entre-temps un nom que le créateur de ligues destinait à la nouvelle ligue. Sans "
                              "--force, le créateur de ligues ne remplace rien : il le laisse tel quel, et aucun fichier "
                              "n'a été remplacé. Déplacez-le, puis réessayez.")
            .arg(named.front());
    return QStringLiteral("%1 ont pris entre-temps des noms que le créateur de ligues destinait à la nouvelle ligue. Sans "
                          "--force, le créateur de ligues ne remplace rien : il les laisse tels quels, et aucun fichier "
                          "n'a été remplacé. Déplacez-les, puis réessayez.")
        .arg(FrenchListCut(named, 6));
}

// Second names of old files taken by something else, all told at once: the manager moves them in
// one go. Empty when there is none.
QString DemoReplacement::notAsideText(const QStringList& notAside)
{
    if (notAside.size() == 1)
        return QStringLiteral("« %1 » porte le nom que le créateur de ligues donne à l'ancien fichier qu'il met de côté "
                              "pendant un remplacement, mais ce n'est pas un autre nom de « %2 » : déplacez-le, puis "
                              "réessayez.")
            .arg(replacement::Shown(notAside[0]), replacement::Shown(notAside[0].chopped(replacement::Backup({}).size())));
    if (notAside.isEmpty())
        return {};
    QStringList shown;
    for (const QString& backup : notAside)
        shown << QStringLiteral("« %1 »").arg(replacement::Shown(backup));
    return QStringLiteral("%1 portent les noms que le créateur de ligues donne aux anciens fichiers qu'il met de côté "
                          "pendant un remplacement, mais ce ne sont pas d'autres noms de ces fichiers : déplacez-les, "
                          "puis réessayez.")
        .arg(FrenchList(shown));
}

// An old file's second name that is already a second name of the file itself (a replacement
// stopped before this one) goes, and nothing is lost: only while it is still the file at its first
// name. Another put there meanwhile stays, and is named.
QString DemoReplacement::clearAside()
{
    for (const DemoRecordEntry& e : m_entries) {
        if (!e.hadOld)
            continue;
        const QString backup = replacement::Backup(pathOf(e));
        const FileLook old = LookAtName(pathOf(e));
        if (const int error = replacement::Remove(backup, old.isFile() ? old.id : FileId{})) {
            if (error == EEXIST)
                return notAsideText({backup});
            return QStringLiteral("Impossible de retirer le fichier %1 (%2). %3, puis réessayez.")
                .arg(replacement::Shown(backup), FileNamingErrorText(error), SaveFileAdvice(error));
        }
    }
    return {};
}

// The new files reach the disk before any takes its name: a power cut leaves none half there.
// The record keeps what shows each new file and each old one is the maker's own. A new file is
// synced and read through a descriptor found to be the very file this run wrote, under that one
// name: anything else there is named and left as it stands.
QString DemoReplacement::takeIdentities()
{
    for (DemoRecordEntry& e : m_entries) {
        const QString path = pathOf(e);
        if (!e.removed)
            if (const QString refused = takeWritten(e); !refused.isEmpty())
                return refused;
        if (e.hadOld) {
            const DemoFileOnDisk old = DemoFileAt(path);
            if (old.state != DemoFileOnDisk::File)
                return QStringLiteral("Le fichier %1 n'a pas pu être lu (%2). Vérifiez le disque, puis réessayez.")
                    .arg(replacement::Shown(path), old.error ? ReadErrorText(old.error)
                                                            : QStringLiteral("ce n'est plus un fichier"));
            e.old = old.identity;
            for (const auto& [relative, held] : m_expectedOld)
                if (relative == e.relative && !SameFile(FileId{held.first, held.second, 0}, e.old.file()))
                    return oldReplacedText(path, QStringLiteral("c'est un autre fichier"));
        }
    }
    return {};
}

QString DemoReplacement::takeWritten(DemoRecordEntry& e) const
{
    const QString path = pathOf(e), waiting = DemoWaitingPath(path);
    RegularFile file = RegularFile::Open(waiting);
    if (file.state() == RegularFile::Failed)
        return QStringLiteral("Le nouveau fichier %1 n'a pas pu être relu (%2). Vérifiez le disque, puis réessayez.")
            .arg(replacement::Shown(path), ReadErrorText(file.error()));
    // Known by the descriptor it will be synced and read through, never by the name again.
    if (!file.opened())
        return DemoWaitingForeignText(waiting, DemoWaitingNotWrittenReason(waiting));
    if (const QString what = DemoWaitingNotWrittenReason(waiting, LookAtOpened(file.fd())); !what.isEmpty())
        return DemoWaitingForeignText(waiting, what);
    if (const int error = SyncFile(file.fd()); error && error != EINVAL) {
        return QStringLiteral("Le nouveau fichier %1 n'a pas pu être enregistré sur le disque (%2). %3, puis réessayez.")
            .arg(replacement::Shown(path), SaveFileErrorText(error), SaveFileAdvice(error));
    }
    const DemoFileOnDisk read = DemoFileOf(file);
    if (read.state != DemoFileOnDisk::File)
        return QStringLiteral("Le nouveau fichier %1 n'a pas pu être relu (%2). Vérifiez le disque, puis réessayez.")
            .arg(replacement::Shown(path), ReadErrorText(read.error));
    e.written = read.identity;
    return {};
}

// Nothing is renamed yet: a record left in place unsynced goes as one that was not written, and
// the message says so, not that it was written.
QString DemoReplacement::writeUnderway()
{
    const SaveFileResult written = writeRecord(record(RecordSays::Underway).text());
    // Only the record this run wrote goes: what stands at its name otherwise is another's.
    m_recordId = written.written() || written.inPlace ? written.id() : FileId{};
    if (written.written())
        return {};
    if (written.error == EEXIST || written.error == kFileNoFreeName)
        return DemoFreeNameRefused(QStringLiteral("Impossible d'écrire le fichier %1"), m_record, m_record, written.error);
    if (!written.inPlace) {
        // One that took its name before the failure goes while it is still the run's.
        replacement::Remove(m_record, written.id());
        return recordRefused(written) + recordTemporariesLeft(written.error);
    }
    const QString notSynced =
        QStringLiteral("Le fichier %1 n'a pas pu être enregistré sur le disque : son dossier n'a pas pu être "
                       "synchronisé (%2). ")
            .arg(replacement::Shown(m_record), SaveFileSyncErrorText(written.error));
    if (const int error = replacement::Remove(m_record, m_recordId)) {
        return notSynced
               + QStringLiteral("Il n'a pas pu être retiré (%1) : aucun fichier de la ligue n'a été remplacé, mais il "
                                "reste.")
                     .arg(error == EEXIST ? replacement::AnotherText() : FileNamingErrorText(error))
               + runAgain();
    }
    return notSynced
           + QStringLiteral("Il a été retiré et aucun fichier de la ligue n'a été remplacé. %1, puis réessayez.")
                 .arg(SaveFileAdvice(written));
}

QString DemoReplacement::recordRefused(const SaveFileResult& result) const
{
    return QStringLiteral("Impossible d'écrire le fichier %1 (%2). %3, puis réessayez.")
        .arg(replacement::Shown(m_record), SaveFileErrorText(result), SaveFileAdvice(result));
}

// What a write of the record that could not take its name left under the writer's temporary name
// (a folder that lets no name go): named, for the next run removes it once this one has ended.
QString DemoReplacement::recordTemporariesLeft(int error) const
{
    const QString prefix = QLatin1Char('.') + QFileInfo(m_record).fileName() + QLatin1Char('.');
    QStringList names;
    ListFolder(AT_FDCWD, replacement::Name(QFileInfo(m_record).path()), [&](int fd, const QByteArray& entry) {
        const QString name = QFile::decodeName(entry);
        if (name.startsWith(prefix) && IsSaveFileTemporaryName(name) && !LookAtName(fd, entry, FileLink::Followed).isFolder())
            names << name;
    });
    names.sort();
    QStringList left;
    for (const QString& name : names)
        left << QFileInfo(m_record).dir().filePath(name);
    if (left.isEmpty())
        return {};
    return QLatin1Char(' ')
           + (left.size() == 1 ? QStringLiteral("Son nom temporaire %1 n'a pas pu être retiré (%2) : le prochain créateur "
                                                "de ligues le retirera, une fois cela fait.")
                               : QStringLiteral("Ses noms temporaires %1 n'ont pas pu être retirés (%2) : le prochain "
                                                "créateur de ligues les retirera, une fois cela fait."))
                 .arg(replacement::QuotedList(left), FileNamingErrorText(error));
}

// Each old file gets its second name while it keeps its own, so that its name never lies empty
// (where the disk has no second names, it is moved aside); then each new file takes its name, once
// its waiting name is found to be still the file this run wrote, and the files that go are
// removed. Empty when done; else what stopped it, the caller undoing the replacement.
QString DemoReplacement::swapNames()
{
    for (const DemoRecordEntry& e : m_entries)
        if (e.hadOld)
            if (const QString refused = setAside(e); !refused.isEmpty())
                return refused;
    // An old file's second name is on the disk before the new file takes its first.
    if (const FolderFault fault = syncFolders())
        return QStringLiteral("Les fichiers de la ligue n'ont pas pu être mis de côté sur le disque (%1). %2, puis "
                              "réessayez.")
            .arg(SaveFileErrorText(fault.error), SaveFileAdvice(fault.error));
    for (const DemoRecordEntry& e : m_entries)
        if (!e.removed)
            if (const QString refused = takeName(e); !refused.isEmpty())
                return refused;
    // Only the old file the run looked at: another put there meanwhile stays, and is named.
    for (const DemoRecordEntry& e : m_entries)
        if (const int error = e.removed ? replacement::Remove(pathOf(e), e.old.file()) : 0) {
            return DemoFreeNameRefused(QStringLiteral("Impossible de retirer le fichier %1"), pathOf(e), QString(), error);
        }
    // The new names are on the disk before the record says they are.
    if (const FolderFault fault = syncFolders())
        return QStringLiteral("Les nouveaux fichiers de la ligue n'ont pas pu être enregistrés sur le disque (%1). %2, "
                              "puis réessayez.")
            .arg(SaveFileErrorText(fault.error), SaveFileAdvice(fault.error));
    return {};
}

// The old file gets its second name through a descriptor found to be that very file: a file another
// put at its name meanwhile is given no name of the maker's. Where it cannot be so (a file the
// maker may not read, a disk without second names), it is given the name by its own name, and
// what took the name is looked at at once: another's file loses that name again (a second name of
// it, or moved back), and the replacement stops.
QString DemoReplacement::setAside(const DemoRecordEntry& e) const
{
    const QString path = pathOf(e), backup = replacement::Backup(path);
    const QString what = QStringLiteral("Impossible de mettre de côté le fichier %1");
    NewFile opened;
    opened.fd = OpenFile(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    int error = opened.fd < 0 ? errno : 0;
    if (error == ENOENT || error == ELOOP)
        return oldReplacedText(path, DemoWaitingNotWrittenReason(path));
    if (opened.fd >= 0) {
        const FileLook look = LookAtOpened(opened.fd);
        const bool old = look.isFile() && SameFile(e.old.file(), look.id);
        bool nameless = false;
        if (old) {
            // Named by its descriptor, as a file made unnamed is.
            error = NameNewFile(opened, AT_FDCWD, replacement::Name(backup));
            // Its last name taken since it was opened: no name of it is left to give.
            if (error == ENOENT)
                if (const FileLook now = LookAtOpened(opened.fd); now.found())
                    nameless = now.st.st_nlink == 0;
        }
        ::close(opened.fd);
        if (nameless)
            return oldReplacedText(path, QStringLiteral("c'est un autre fichier"));
        if (!old)
            return oldReplacedText(path, look.isFile() ? QStringLiteral("c'est un autre fichier")
                                                       : DemoStandingText(look.st.st_mode));
        if (error == 0)
            return {};
        if (error != EPERM && error != EOPNOTSUPP && error != EMLINK && error != ENOSYS && error != ENOENT
            && error != kFileCannotNameUnnamed)
            return DemoFreeNameRefused(what, path, backup, error);
    }
    if (const int given = GiveSecondFreeName(path, backup))
        return DemoFreeNameRefused(what, path, backup, given);
    if (replacement::Holds(backup, e.old.file()))
        return {};
    // Another's file took the name first: a second name of it goes, a file moved goes back.
    const FileLook named = LookAtName(path), aside = LookAtName(backup);
    const QString replaced = oldReplacedText(path, QStringLiteral("c'est un autre fichier"));
    if (named.found() && aside.found() && SameFile(named.id, aside.id)) {
        if (const int error = replacement::Remove(backup, aside.id); error && error != EEXIST)
            return replaced
                   + QStringLiteral(" Il porte aussi le nom « %1 », que le créateur de ligues n'a pas pu lui retirer (%2).")
                         .arg(replacement::Shown(backup), FileNamingErrorText(error));
    } else if (const int error = aside.found() ? GiveFreeName(backup, path) : 0) {
        return replaced
               + QStringLiteral(" Il se trouve maintenant sous le nom « %1 », et n'a pas pu reprendre le sien (%2).")
                     .arg(replacement::Shown(backup), FileNamingErrorText(error));
    }
    return replaced;
}

QString DemoReplacement::oldReplacedText(const QString& path, const QString& what)
{
    return QStringLiteral("« %1 » n'est plus l'ancien fichier que le créateur de ligues met de côté (%2) : un autre "
                          "programme l'a remplacé entre-temps. Le créateur de ligues ne lui donne aucun autre nom et le "
                          "laisse tel quel : déplacez-le, puis réessayez.")
        .arg(replacement::Shown(path), what.isEmpty() ? QStringLiteral("aucun fichier ne porte plus ce nom") : what);
}

void DemoReplacement::expectOld(const QString& relative, quint64 device, quint64 inode)
{
    m_expectedOld.push_back({relative, {device, inode}});
}

// A new file takes its name only where nothing stands (no file stood there, or the old one was
// moved to its second name on a disk without second names), or by an exchange with the old file
// that still holds it: a file another put there meanwhile is named and left, never replaced. The
// new file is known by a descriptor found to be the very file this run wrote, and named through it
// where the disk allows, so that a file put at its waiting name meanwhile is given no name of the
// maker's; it then loses its waiting name only while that is still it.
QString DemoReplacement::takeName(const DemoRecordEntry& e) const
{
    const QString path = pathOf(e), waiting = DemoWaitingPath(path);
    NewFile written;
    written.fd = OpenFile(waiting, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    if (written.fd < 0)
        return DemoWaitingForeignText(waiting, DemoWaitingNotWrittenReason(waiting));
    const FileLook look = LookAtOpened(written.fd);
    QString refused = DemoWaitingNotWrittenReason(waiting, look);
    if (!refused.isEmpty())
        refused = DemoWaitingForeignText(waiting, refused);
    else if (!look.isFile() || !SameFile(e.written.file(), look.id))
        refused = DemoWaitingForeignText(waiting, QStringLiteral("c'est un autre fichier"));
    else if (e.hadOld && replacement::Holds(path, e.old.file()))
        refused = exchangeIn(e, written);
    else
        refused = nameThrough(e, written);
    ::close(written.fd);
    return refused;
}

// The new file takes a name where nothing stands: through its descriptor, else (a disk without
// second names, a system that links no file by its descriptor) by its waiting name, and then the
// name given must hold it: another's file that took the waiting name in the instant before goes
// back there, named.
QString DemoReplacement::nameThrough(const DemoRecordEntry& e, const NewFile& written) const
{
    const QString path = pathOf(e), waiting = DemoWaitingPath(path);
    const QString what = e.hadOld ? QStringLiteral("Impossible de remplacer le fichier %1")
                                  : QStringLiteral("Impossible de mettre en place le fichier %1");
    const int error = NameNewFile(written, AT_FDCWD, replacement::Name(path));
    if (error == 0)
        return removeWaitingName(waiting, e.written.file());
    // Its one name taken since it was opened: the new file is lost, and what took the name stays.
    if (error == ENOENT)
        if (const FileLook now = LookAtOpened(written.fd); now.found() && now.st.st_nlink == 0)
            return DemoWaitingForeignText(waiting, QStringLiteral("c'est un autre fichier"));
    if (error != EPERM && error != EOPNOTSUPP && error != EMLINK && error != ENOSYS && error != kFileCannotNameUnnamed)
        return DemoFreeNameRefused(what, path, path, error);
    if (const int given = GiveFreeName(waiting, path))
        return DemoFreeNameRefused(what, path, path, given);
    if (replacement::Holds(path, e.written.file()))
        return {};
    return notTheNewFile(path, waiting);
}

// Another's file holds the name the new file was just given, by its waiting name: put at that name
// after the rename, or at the waiting name in the instant before it. Which, no look can tell: it is
// left where it stands, and named.
QString DemoReplacement::notTheNewFile(const QString& path, const QString& waiting) const
{
    m_othersAt << path;
    const FileLook found = LookAtName(path);
    return QStringLiteral("« %1 »%2 n'est pas le nouveau fichier que le créateur de ligues a mis sous ce nom : un autre "
                          "programme y a mis le sien entre-temps, ou sous le nom d'attente « %3 » au moment où ce "
                          "fichier prenait le sien. Le créateur de ligues le laisse tel quel : déplacez-le, puis "
                          "réessayez.")
        .arg(replacement::Shown(path),
             found.found() ? QStringLiteral(" (%1)").arg(DemoStandingText(found.st.st_mode)) : QString(),
             replacement::Shown(waiting));
}

// The new file has its name: its waiting name goes while it is still that file (the descriptor
// holds it meanwhile). Another's file put there stays, and is named: the replacement stops.
QString DemoReplacement::removeWaitingName(const QString& waiting, const FileId& written)
{
    const FileRemoval removal = RemoveFileIfSame(waiting, written);
    if (removal.noneLeft())
        return {};
    if (removal.state == FileRemoval::Another)
        return DemoWaitingForeignText(waiting, removal.found.isFile() ? QStringLiteral("c'est un autre fichier")
                                                                      : DemoStandingText(removal.found.st.st_mode));
    return DemoFreeNameRefused(QStringLiteral("Impossible de retirer le fichier %1"), waiting, QString(), removal.error);
}

// The old file, under its second name too, holds the name: the new file takes it by an exchange
// checked afterwards (the name the new file leaves must then hold the old one, which loses that
// name), and the name taken must then hold the new file. The new file is first given, through its
// descriptor, a temporary name of its own (the whole-file writer's, which the next run removes once
// this one has ended), so that what another puts at its waiting name is never exchanged in; where
// the disk cannot, by its waiting name. Anything else put at either name is left there, and named.
QString DemoReplacement::exchangeIn(const DemoRecordEntry& e, const NewFile& written) const
{
    const QString path = pathOf(e), waiting = DemoWaitingPath(path);
    const QString what = QStringLiteral("Impossible de remplacer le fichier %1");
    QString from = waiting;
    int error = EEXIST;
    for (int attempt = 0; attempt < 16 && error == EEXIST; ++attempt) {
        from = SaveFileTemporaryName(path);
        error = NameNewFile(written, AT_FDCWD, replacement::Name(from));
    }
    if (error == ENOENT)
        if (const FileLook now = LookAtOpened(written.fd); now.found() && now.st.st_nlink == 0)
            return DemoWaitingForeignText(waiting, QStringLiteral("c'est un autre fichier"));
    if (error == EPERM || error == EOPNOTSUPP || error == EMLINK || error == ENOSYS || error == kFileCannotNameUnnamed)
        from = waiting;
    else if (error)
        return DemoFreeNameRefused(what, path, from, error);
    // The temporary name goes while it is still the file judged: the new one, or the old one once
    // exchanged.
    auto dropFrom = [&](const FileId& id) {
        return from == waiting ? 0 : replacement::Remove(from, id);
    };
    const FileExchange exchange = ExchangeChecked(from, path, e.old.file());
    switch (exchange.state) {
    case FileExchange::Exchanged:
        break;
    case FileExchange::PutBack:
        return DemoFreeNameRefused(what, path, path, EEXIST) + temporaryLeft(from, dropFrom(e.written.file()));
    case FileExchange::NotPutBack:
        return what.arg(replacement::Shown(path))
               + QStringLiteral(" : un autre fichier que l'ancien l'avait pris entre-temps et se trouve maintenant sous le "
                                "nom « %1 », qu'il n'a pas pu quitter (%2). Le créateur de ligues le laisse tel quel : "
                                "déplacez-le, puis réessayez.")
                     .arg(replacement::Shown(from), FileNamingErrorText(exchange.error));
    case FileExchange::Failed:
        return DemoFreeNameRefused(what, path, path, exchange.error) + temporaryLeft(from, dropFrom(e.written.file()));
    }
    if (!replacement::Holds(path, e.written.file()))
        return notTheNewFile(path, waiting);
    if (const int dropped = dropFrom(e.old.file()); dropped && dropped != EEXIST)
        return DemoFreeNameRefused(QStringLiteral("Impossible de retirer le fichier %1"), from, QString(), dropped);
    return removeWaitingName(waiting, from == waiting ? e.old.file() : e.written.file());
}

// A temporary name of the run's that could not go (`error`, EEXIST: another's file took it), in
// French, to follow a sentence; empty when it went.
QString DemoReplacement::temporaryLeft(const QString& temporary, int error)
{
    if (error == 0 || error == EEXIST)
        return {};
    return QStringLiteral(" Son nom temporaire « %1 » n'a pas pu être retiré (%2) : le prochain créateur de ligues le "
                          "retirera, une fois cela fait.")
        .arg(replacement::Shown(temporary), FileNamingErrorText(error));
}

// The record says the new files have their names, and the old ones go: empty when all is done.
QString DemoReplacement::conclude()
{
    const QString notFinishedBare = QStringLiteral("La nouvelle ligue est en place, mais le remplacement n'a pas pu être achevé");
    const QString notFinished = notFinishedBare + QStringLiteral(" : ");
    // From here on, a message that is not an undo's says the new league is in place.
    m_newInPlace = true;
    const SaveFileResult done = writeRecord(record(RecordSays::Done).text(), m_recordId);
    if (done.written() || done.inPlace)
        m_recordId = done.id();
    if (done.error == EEXIST) {
        // Another's file took the record's name from the run's own: nothing says the new files have
        // their names, so the replacement is undone around it, and that file stays, named.
        m_newInPlace = false;
        m_recordId = {};
        const QString refused =
            DemoFreeNameRefused(QStringLiteral("Impossible d'écrire le fichier %1"), m_record, m_record, EEXIST);
        return refused + undoLeft(undo(DemoUndoBy::ThisRun), refused);
    }
    if (!done.written() && done.inPlace) {
        // The record says « fait », its folder not synced: what it says decides, and a replacement
        // it may call done is never undone. The old files stay under their second names until a
        // run finds the record on the disk: a power cut that takes the record back to « en cours »
        // then puts them back whole.
        return notFinished + QStringLiteral("le fichier %1").arg(replacement::Shown(m_record)) + SaveFileNotSyncedText(done)
               + QStringLiteral(". ") + SaveFileAdvice(done) + QLatin1Char('.') + runAgain();
    }
    if (!done.written()) {
        // Never renamed over: the record on the disk should still say « en cours », and then the
        // replacement is undone. Read back otherwise, it is left for the next run, which reads it
        // again, and the message says what the reading found.
        const DemoRecordReading back = ReadDemoReplacementRecord(m_record);
        if (back.record && !back.record->done) {
            m_newInPlace = false;
            const QString refused = recordRefused(done);
            return refused + undoLeft(undo(DemoUndoBy::ThisRun), refused);
        }
        return notFinished
               + QStringLiteral("le fichier %1 n'a pas pu être récrit (%2)").arg(replacement::Shown(m_record), SaveFileErrorText(done))
               + (back.record ? QStringLiteral(", et il dit pourtant que les nouveaux fichiers ont leur nom.")
                              : QStringLiteral(", et sa relecture a échoué : il %1.").arg(back.refusal))
               + runAgain();
    }
    // Another's file that took a new file's name from it once it had it: the new league is not in
    // place, and the record stays until that file is moved.
    if (const QStringList taken = newFilesTaken(nullptr); !taken.isEmpty()) {
        m_newInPlace = false;
        return newTakenText(taken);
    }
    // From here the new league is the folder's: an old file that stays behind is the next run's,
    // and until then the desk refuses the league, so the run says so instead of its success.
    std::vector<Stuck> stayed;
    FolderFault fault;
    QString refused;
    QStringList othersAside;
    const bool finished = finish(&stayed, &fault, &refused, &othersAside);
    m_told = othersAsideText(othersAside);
    if (const QStringList taken = !refused.isEmpty() ? newFilesTaken(nullptr) : QStringList(); !taken.isEmpty()) {
        m_newInPlace = false;
        return newTakenText(taken);
    }
    if (!refused.isEmpty() && !m_unread.path.isEmpty())
        return notFinishedBare + QStringLiteral(", car %1. Vérifiez le disque.").arg(unreadText()) + runAgain();
    if (!finished)
        return notFinished
               + (!refused.isEmpty() ? QStringLiteral("le fichier %1 %2.").arg(replacement::Shown(m_record), refused)
                                     : stayed.empty() ? folderText(fault) : stuckText(stayed))
               + runAgain();
    if (m_recordTaken)
        return QStringLiteral("La nouvelle ligue est en place et le remplacement est achevé, mais ") + recordTakenText();
    return {};
}

QString DemoReplacement::FinishCutShort(const QString& folder, QString* told, DemoFinishedSet* finished)
{
    const QString path = LeagueReplacementRecordPath(folder);
    // No record, nor any folder to hold one (a file named Sauvegarde is told as that file by the
    // run that needs the folder).
    if (const FileLook found = LookAtName(path); found.error == ENOENT || found.error == ENOTDIR)
        return {};
    // Written whole before the first rename, naming its league's files only, each with what shows
    // it is the maker's: any other record was never the maker's, and nothing it names is touched.
    const DemoRecordReading reading = ReadDemoReplacementRecord(path);
    if (!reading.record)
        return replacementRefusal(path, folder, reading.refusal);
    const bool done = reading.record->done;
    DemoReplacement replacement(folder, reading.record->leagueName, reading.record->team);
    if (const QString why = replacement.adopt(*reading.record); !why.isEmpty())
        return replacement.refusal(why);
    replacement.m_recordId = reading.id;
    QString left;
    QStringList othersAside, others, lost;
    // A new file another's took the name of once it had it: nothing finishes the replacement while
    // that file stands; once it is moved, the new file is lost, and the replacement is undone.
    QStringList lostNew;
    const QStringList takenNew = done ? replacement.newFilesTaken(&lostNew) : QStringList();
    if (!takenNew.isEmpty())
        return replacement.newTakenText(takenNew);
    const bool finishing = done && lostNew.isEmpty();
    if (finishing) {
        QString refused;
        std::vector<Stuck> stuck;
        FolderFault fault;
        const bool finished = replacement.finish(&stuck, &fault, &refused, &othersAside);
        if (!refused.isEmpty())
            return replacement.refusal(refused, finishing);
        if (!finished)
            left = stuck.empty() ? folderText(fault) : stuckText(stuck);
    } else {
        const Undone undone = replacement.undo(DemoUndoBy::NextRun);
        if (!undone.refused.isEmpty())
            return replacement.refusal(undone.refused, finishing);
        // New files that stay under their waiting names only are the record's of the run that
        // wrote them, which this run follows next.
        if (!undone.done())
            left = replacement.undoneText(undone);
        others = undone.others;
        lost = undone.lost;
    }
    if (left.isEmpty() && replacement.m_recordTaken)
        return QStringLiteral("Le remplacement interrompu des fichiers de la ligue du dossier « %1 » a été %2, mais ")
                   .arg(replacement::Shown(folder), finishing ? QStringLiteral("achevé") : QStringLiteral("annulé"))
               + replacement.recordTakenText();
    if (!left.isEmpty())
        return QStringLiteral("Le remplacement interrompu des fichiers de la ligue n'a pas pu être %1 : ")
                   .arg(finishing ? QStringLiteral("achevé") : QStringLiteral("annulé"))
               + left + replacement.runAgain();
    if (finished && finishing) {
        *finished = {replacement.m_leagueName, replacement.m_team, {}};
        for (const DemoRecordEntry& e : replacement.m_entries)
            if (!e.removed)
                finished->files.emplace_back(replacement.pathOf(e), e.written.file());
    }
    if (told) {
        const auto& entries = replacement.m_entries;
        const bool hadOld = std::any_of(entries.begin(), entries.end(), [](const DemoRecordEntry& e) { return e.hadOld; });
        *told = QStringLiteral("Le remplacement interrompu des fichiers de la ligue du dossier « %1 » a été %2.")
                    .arg(replacement::Shown(folder),
                         finishing ? QStringLiteral("achevé : la nouvelle ligue est en place")
                         : hadOld ? QStringLiteral("annulé : l'ancienne ligue est de nouveau en place")
                                  : QStringLiteral("annulé : les fichiers qu'il avait mis en place sont retirés"));
        if (const QString aside = othersAsideText(othersAside); !aside.isEmpty())
            *told += QLatin1Char(' ') + aside;
        *told += othersAtNamesText(others, QString()) + lostText(lost);
    }
    return {};
}

}  // namespace demo
