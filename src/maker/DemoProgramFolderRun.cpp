#include "maker/DemoProgramFolderRun.h"

#include "maker/DemoFolderLock.h"
#include "maker/DemoFoldersMade.h"
#include "maker/DemoProgramFolderPolicy.h"
#include "maker/DemoReplacement.h"
#include "maker/DemoWaitingFiles.h"
#include "maker/DemoWaitingRecord.h"
#include "maker/DemoWaitingWritten.h"
#include "maker/ProgramFolderNames.h"
#include "platform/FileLayer.h"
#include "platform/FrenchList.h"
#include "platform/LeagueDb.h"
#include "platform/RegularFile.h"
#include "platform/SafeFileName.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace demo {
namespace {

QString runText(const char* utf8) { return QString::fromUtf8(utf8); }

// The folders of the program folder the league's files and the desk's go in.
const char* const kDemoLeagueFolders[] = {"Database", "Sauvegarde", "Site", "ActionsFile", "Musique", "Aide", "Matchs"};

// The files of the league's set that stand, in one sentence: the league first, as the league; past
// a few names, how many more.
QString demoLeagueStandingText(const QStringList& standing, const QString& leaguePath)
{
    QStringList others;
    for (const QString& path : standing)
        if (path != leaguePath)
            others << ShownPath(path);
    const QString list = FrenchListCut(others, 6);
    if (!standing.contains(leaguePath))
        return others.size() == 1 ? runText("Le fichier %1 existe déjà (utilisez --force pour le remplacer).").arg(list)
                                  : runText("Les fichiers %1 existent déjà (utilisez --force pour les remplacer).").arg(list);
    if (others.isEmpty())
        return runText("Le fichier ligue %1 existe déjà (utilisez --force pour le remplacer).").arg(ShownPath(leaguePath));
    return runText("Le fichier ligue %1 et %2 %3 existent déjà (utilisez --force pour les remplacer).")
        .arg(ShownPath(leaguePath), others.size() == 1 ? runText("le fichier") : runText("les fichiers"), list);
}

// One run of the maker, as its steps: each is done when it returns nothing, else its French message
// ends the run, and the run is undone: the folder is left as the run found it (its waiting files,
// its pictures, the folders it made and its lock file removed; a folder it made that holds what it
// cannot prove its own, the log, stays and is named), the replacement a killed maker left settled
// aside.
class DemoLeagueRun {
public:
    DemoLeagueRun(const DemoProgramFolderAsk& asked, DemoProgramFolderFiles& files);

    // Every step in turn: empty when the league is in place, else what stopped the run.
    QString make();
    // The run done: what stays of it is the league's.
    void keep();
    // The run refused by `refused`: undone, and `refused` with what could not be removed after it.
    QString undo(const QString& refused);
    // What the run has to say besides its outcome, a line each.
    QString told() const { return m_told.join(QLatin1Char('\n')); }

private:
    QString checkFolder();
    QString holdFolder();
    QString settle();
    QString checkSet();
    QString holdLeague();
    QString makeFolders();
    QString writeLeague();
    std::shared_ptr<LeagueDb> createLeague(QString* refused);
    QString takeLeague(LeagueDb& db);
    QString writeCopy();
    QString writeIdentity();
    QString writePictures();
    QString putInPlace();
    void tellPictures();

    const DemoProgramFolderAsk m_o;
    DemoProgramFolderFiles& m_files;
    QString m_leaguePath;
    QString m_copyPath;
    QString m_identityPath;
    DemoReplacement m_replacement;
    DemoFoldersMade m_made;
    std::optional<DemoFolderLock> m_lock;
    std::optional<DemoWaitingRecord> m_record;  // from the folder's hold on
    std::vector<std::unique_ptr<LeagueFileHold>> m_held;
    QByteArray m_leagueBytes;  // the new league, as its engine read it
    DemoFinishedSet m_finished;  // what a replacement a run left, finished by this one, put in place
    bool m_overFinished = false;  // the set that stands is that one's: replaced as the old league
    bool m_wrote = false;  // a file of the run's may wait under its waiting name
    QStringList m_told;
};

DemoLeagueRun::DemoLeagueRun(const DemoProgramFolderAsk& asked, DemoProgramFolderFiles& files)
    : m_o(asked),
      m_files(files),
      m_leaguePath(ProgramFolderLeaguePath(m_o.folder, m_o.leagueName)),
      m_copyPath(ProgramFolderCopyPath(m_o.folder)),
      m_identityPath(ProgramFolderIdentityPath(m_o.folder, m_o.leagueName, m_o.team)),
      m_replacement(m_o.folder, m_o.leagueName, m_o.team)
{
}

QString DemoLeagueRun::make()
{
    using Step = QString (DemoLeagueRun::*)();
    for (const Step step : {&DemoLeagueRun::checkFolder, &DemoLeagueRun::holdFolder,
                            &DemoLeagueRun::settle, &DemoLeagueRun::checkSet, &DemoLeagueRun::holdLeague,
                            &DemoLeagueRun::makeFolders, &DemoLeagueRun::writeLeague, &DemoLeagueRun::writeCopy,
                            &DemoLeagueRun::writeIdentity, &DemoLeagueRun::writePictures, &DemoLeagueRun::putInPlace})
        if (QString refused = (this->*step)(); !refused.isEmpty())
            return refused;
    return {};
}

// Told before anything is made: a refused run leaves the folder as it found it.
QString DemoLeagueRun::checkFolder()
{
    // The engine opens the new league under its waiting name, longer than the league's: the
    // maker's own limit is the engine's less that mark.
    const QString waiting = DemoWaitingPath(m_leaguePath);
    const int bytes = int(QFile::encodeName(m_leaguePath).size());
    const int mark = int(QFile::encodeName(waiting).size()) - bytes;
    if (const int engine = LeagueEnginePathLimit(); engine > 0 && bytes + mark > engine)
        return runText("Le chemin du fichier ligue « %1 » est trop long pour le créateur de ligues : il compte %2 octets, "
                 "et le créateur de ligues n'en accepte pas plus de %3, car il écrit d'abord la nouvelle ligue sous "
                 "un nom plus long de %4 octets (« %5 ») et le moteur des ligues n'ouvre pas un fichier dont le "
                 "chemin dépasse %6 octets. Placez le dossier du programme plus près de la racine du disque, puis "
                 "réessayez.")
            .arg(ShownPath(m_leaguePath), QString::number(bytes), QString::number(engine - mark),
                 QString::number(mark), ShownName(QFileInfo(waiting).fileName()), QString::number(engine));
    if (const QString refused = DemoFolderInTheWay(QStringLiteral("/"), m_o.folder.mid(1)); !refused.isEmpty())
        return refused;
    if (const QString refused = DemoNotAProgramFolder(m_o.folder); !refused.isEmpty())
        return refused;
    // A link at a folder is the manager's arrangement, followed where it leads to a folder.
    for (const char* sub : kDemoLeagueFolders)
        if (const QString refused = DemoFolderInTheWay(m_o.folder, runText(sub)); !refused.isEmpty())
            return refused;
    return {};
}

// The folder is the maker's until its last rename: the copy under Database and the site are every
// league's of the folder, whatever its name.
QString DemoLeagueRun::holdFolder()
{
    if (m_o.folder != QLatin1String("/"))
        if (const QString refused = m_made.made(QStringLiteral("/"), m_o.folder.mid(1)); !refused.isEmpty())
            return refused;
    m_lock.emplace(m_o.folder);
    if (!m_lock->refusal().isEmpty())
        return m_lock->refusal();
    m_record.emplace(m_o.folder, m_o.leagueName, m_o.team);
    return {};
}

// A replacement a killed maker left half done comes before anything else, and so do the files an
// ended run left waiting (another club's identity file's among them), each on the word of that
// run's record, whatever this run goes on to do.
QString DemoLeagueRun::settle()
{
    QString settled;
    if (const QString unfinished = DemoReplacement::FinishCutShort(m_o.folder, &settled, &m_finished); !unfinished.isEmpty())
        return unfinished;
    if (!settled.isEmpty())
        m_told << settled;
    if (const QString left = DemoWaitingRecord::RemoveEndedRunsFiles(m_o.folder); !left.isEmpty())
        return left;
    const QDir root(m_o.folder);
    // The pictures' folders too: where the disk makes no unnamed file, a picture waits under a
    // temporary name.
    for (const char* sub : {"", "Sauvegarde", "Database", "Site", "Images/Joueurs", "Images/CustomJoueurs", "Images/Coaches"})
        RemoveSaveFileLeftovers(root.filePath(runText(sub)));
    return {};
}

// A first run writes over none of a manager's files: the league's set that stands is his, told
// whole. The new files are created where nothing stands: what does stand there is not the maker's.
// But the set a replacement left for this run to finish, of the league and club asked, is the
// maker's own, which no desk opened while that replacement waited: this run makes its league in
// its place, as the replacement of an old league.
QString DemoLeagueRun::checkSet()
{
    const QStringList standing = m_replacement.standing();
    if (!standing.isEmpty() && !m_o.force) {
        m_overFinished = m_finished.leagueName == m_o.leagueName && m_finished.team == m_o.team
                         && std::all_of(standing.begin(), standing.end(), [&](const QString& path) {
                                return std::any_of(m_finished.files.begin(), m_finished.files.end(), [&](const auto& f) {
                                    const FileLook found = LookAtName(path);
                                    return f.first == path && found.isFile() && SameFile(f.second, found.id);
                                });
                            });
        if (!m_overFinished)
            return demoLeagueStandingText(standing, m_leaguePath);
    }
    return m_replacement.partsInTheWay();
}

// The league and its copy are held as the desk holds them until the new files have taken their
// names: a desk that has one open refuses the maker, and no desk opens one meanwhile. The hold
// opens no connection, so nothing of the old file (a leftover journal) is played back.
QString DemoLeagueRun::holdLeague()
{
    for (const QString& path : {m_leaguePath, m_copyPath}) {
        // Whatever stands there, a link to nowhere included.
        if (!LookAtName(path).found())
            continue;
        try {
            m_held.push_back(std::make_unique<LeagueFileHold>(path));
            // The old file replaced is the one held: another put at its name meanwhile is none.
            m_replacement.expectOld(QDir(m_o.folder).relativeFilePath(path), m_held.back()->device(), m_held.back()->inode());
        } catch (const LeagueFileInUse& e) {
            return ShownName(e.message());
        } catch (const LeagueFileIsLink&) {
            // Held without following a link at its name: one there is refused before anything is built.
            return DemoReplacement::LinkRefusal(path);
        } catch (const DbError&) {
            // A file that cannot even be opened is no league a desk could hold: it is replaced as is.
        }
    }
    return {};
}

// The pictures' folders are made by the same rule as the league's: what stands in their way is
// told with the pictures, and the league is made all the same.
QString DemoLeagueRun::makeFolders()
{
    for (const char* sub : kDemoLeagueFolders)
        if (const QString refused = m_made.made(m_o.folder, runText(sub)); !refused.isEmpty())
            return refused;
    QString refused;
    return m_files.makePictureFolders(m_made);
}

// Every new file is written whole under its waiting name first, and the old ones are replaced only
// once all are there: a failure (a full disk) leaves the old files as they were.
QString DemoLeagueRun::writeLeague()
{
    m_wrote = true;
    m_files.prepare();
    // The engine's journal is noted the moment the engine makes it, before it writes anything there.
    const DemoEngineJournalNoting journal(DemoWaitingPath(m_leaguePath) + QStringLiteral("-journal"));
    if (!journal.watching())
        return runText("Le fichier ligue %1 n'a pas pu être écrit : le moteur des ligues de ce programme ne laisse pas le "
                 "créateur de ligues noter son journal. Installez le programme de nouveau, puis réessayez.")
            .arg(ShownPath(m_leaguePath));
    try {
        // Made as every new file of the maker's, noted in the run's record before it has its
        // waiting name, then held and written by the engine as the very file made: whatever takes
        // its name afterwards is told apart from it.
        QString refused;
        auto db = createLeague(&refused);
        if (!refused.isEmpty())
            return refused;
        if (QString ownRefusal = m_files.fillLeague(db); !ownRefusal.isEmpty())
            return ownRefusal;
        if (QString foreign = takeLeague(*db); !foreign.isEmpty())
            return foreign;
    } catch (const DbError& e) {
        // A journal the record could not note is why the engine's write failed.
        if (!journal.refusal().isEmpty())
            return journal.refusal();
        // Named as the manager knows it; the engine's account names the file it was writing.
        return runText("Le fichier ligue %1 n'a pas pu être écrit : %2").arg(ShownPath(m_leaguePath), ShownName(e.message()));
    }
    return {};
}

// The new league under its waiting name: made empty as every new file of the maker's, noted in
// the run's record before it has that name, so that a run killed from then on leaves it to the next
// run to remove; then held and written by the engine as that very file (its device and inode),
// anything else put at the name refused. `refused` says why not.
std::shared_ptr<LeagueDb> DemoLeagueRun::createLeague(QString* refused)
{
    const QString waiting = DemoWaitingPath(m_leaguePath);
    *refused = DemoWriteWaiting(m_o.folder, QDir(m_o.folder).relativeFilePath(m_leaguePath), QByteArray(),
                                runText("Le fichier ligue %1 n'a pas pu être écrit : Impossible de créer le fichier ligue « %1")
                                    + DemoWaitingSuffix() + runText(" »"),
                                DemoWaitingError::Named);
    if (!refused->isEmpty())
        return nullptr;
    const DemoWrittenFile made = *DemoWaitingWritten(waiting);
    try {
        return LeagueDb::CreateIn(waiting, m_o.key, made.device, made.inode);
    } catch (const LeagueFileRefused&) {
        // The engine's own account names what it found.
        throw;
    } catch (const DbError&) {
        // Another file put at its name since the hold looked is told as what it is, as at any
        // later look.
        if (const QString what = DemoWaitingNotWrittenReason(waiting); !what.isEmpty()) {
            *refused = DemoWaitingForeignText(waiting, what);
            return nullptr;
        }
        throw;
    }
}

// The league as the engine wrote it, read through the engine's own descriptor, is what the copy is
// made of. The name is looked at without opening it (a descriptor of the file closed again would
// drop the engine's locks) and without following a link: it must still be the very file the hold
// made and the engine was let write (its device and inode), else the run ends there.
QString DemoLeagueRun::takeLeague(LeagueDb& db)
{
    const QString waiting = DemoWaitingPath(m_leaguePath);
    m_leagueBytes = DemoLeagueFileBytes(db);
    if (m_leagueBytes.isEmpty())
        return runText("Le fichier ligue %1 n'a pas pu être relu (%2). Vérifiez le disque, puis réessayez.")
            .arg(ShownPath(m_leaguePath), ReadErrorText(EIO));
    const FileLook found = LookAtName(waiting);
    if (!found.isFile())
        return DemoWaitingForeignText(waiting, DemoWaitingNotWrittenReason(waiting));
    unsigned long long device = 0, inode = 0;
    if (!db.HeldFile(&device, &inode) || !SameFile(FileId{device, inode, 0}, found.id))
        return DemoWaitingForeignText(waiting, runText("c'est un autre fichier"));
    return {};
}

// The copy is written as every new file of the maker's, which a toolkit's copy does not promise,
// from the bytes the engine's own descriptor read: no name is opened again for them.
QString DemoLeagueRun::writeCopy()
{
    return DemoWriteWaiting(m_o.folder, QStringLiteral("Database/Vespra.mdb"), std::exchange(m_leagueBytes, {}),
                            runText("Impossible de copier le fichier ligue vers %1"));
}

QString DemoLeagueRun::writeIdentity()
{
    return DemoWriteWaiting(m_o.folder, QDir(m_o.folder).relativeFilePath(m_identityPath), m_files.identityFile(),
                            runText("Impossible d'écrire le fichier d'identité %1"));
}

// The pictures are no part of the league: drawn before it replaces the old one, so that a full
// disk here leaves the old league whole.
QString DemoLeagueRun::writePictures()
{
    return m_files.writePictures();
}

// A first run gives every name only where nothing stands: what stands there now was put there
// since the set was found free, by another.
QString DemoLeagueRun::putInPlace()
{
    return m_replacement.replace(m_o.force || m_overFinished ? DemoReplaces::TheOldLeague : DemoReplaces::Nothing);
}

// What the pictures left in place and could not write is told after what the run did.
void DemoLeagueRun::tellPictures() { m_told << m_files.takePictureNotes(); }

// Nothing of the replacement waits any more: a waiting name that stays is told, for the run made
// its league.
void DemoLeagueRun::keep()
{
    m_files.letLeagueGo();
    m_held.clear();
    m_files.keepPictures();
    const QString left = m_replacement.removeParts();
    tellPictures();
    const QString recordStays = m_record->removeUnlessFilesWait();
    m_record.reset();
    for (const QString& said : {m_replacement.told(), left, m_replacement.partsLeftInTheWay(), recordStays, m_lock->release()})
        if (!said.isEmpty())
            m_told << said;
    m_lock.reset();
}

// Every file the run leaves at its names is named: its own it could not remove (its record keeps
// them for the next run), and what another put there. A record that stays keeps the folders it
// needs.
QString DemoLeagueRun::undo(const QString& refused)
{
    // The engine's connection goes first, and its journal with it.
    m_files.letLeagueGo();
    const QString left = m_wrote ? m_replacement.removeParts() : QString();
    tellPictures();
    m_held.clear();
    const bool newLeague = m_replacement.newLeagueInPlace();
    if (newLeague && !m_replacement.told().isEmpty())
        m_told << m_replacement.told();
    if (newLeague)
        m_files.keepPictures();
    else
        m_files.removePictures();
    const QString others = m_wrote ? m_replacement.partsLeftInTheWay(refused) : QString();
    const QString recordStays = m_record ? m_record->removeUnlessFilesWait() : QString();
    m_record.reset();
    // The lock file goes before its folder, which goes when the run made it.
    const QString lockStays = m_lock ? m_lock->release() : QString();
    m_lock.reset();
    QString said = refused;
    for (const QString& more : {left, others, recordStays, lockStays})
        if (!more.isEmpty())
            said += QLatin1Char(' ') + more;
    // A folder the run made stays only for what it holds: told unless the message names it.
    if (!newLeague)
        if (const QString stay = m_made.remove(m_replacement.recordLeft() ? m_replacement.folders() : QStringList(), said);
            !stay.isEmpty())
            said += QLatin1Char(' ') + stay;
    return said;
}

}  // namespace
}  // namespace demo

QString FillDemoProgramFolder(const DemoProgramFolderAsk& ask, DemoProgramFolderFiles& files, QString* told)
{
    // Nothing of a run before this one is this run's to remove.
    ForgetDemoWaitingWritten();
    demo::DemoLeagueRun run(ask, files);
    QString refused = run.make();
    if (refused.isEmpty())
        run.keep();
    else
        refused = run.undo(refused);
    if (told)
        *told = run.told();
    return refused;
}
