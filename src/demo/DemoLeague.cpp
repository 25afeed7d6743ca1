#include "demo/DemoLeague.h"

#include "demo/DemoKit.h"
#include "maker/DemoFolderLock.h"
#include "demo/DemoManagers.h"
#include "demo/DemoPictures.h"
#include "demo/DemoPlayoffs.h"
#include "maker/DemoProgramFolder.h"
#include "maker/DemoReplacement.h"
#include "demo/DemoSite.h"
#include "maker/DemoWaitingRecord.h"
#include "maker/DemoWaitingWritten.h"
#include "maker/ProgramFolderNames.h"
#include "data/LeagueFile.h"
#include "platform/Cp1252.h"
#include "platform/LeagueDb.h"
#include "platform/LeagueSettings.h"
#include "platform/RegularFile.h"
#include "platform/SafeFileName.h"
#include "platform/SaveFile.h"
#include "desk/FileScramble.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <sys/stat.h>

using namespace demo;

QString DemoLeagueFilePath(const DemoLeagueOptions& o) { return ProgramFolderLeaguePath(o.folder, o.leagueName); }

QString DemoIdentityFilePath(const DemoLeagueOptions& o)
{
    return ProgramFolderIdentityPath(o.folder, o.leagueName, o.team);
}

namespace {

// The key the league is made under: the one asked, else the folder's. Settings that give no key
// the maker can read stop the run before anything is made: a league under another key than the
// manager's would open nowhere. Empty, with `refusal` said, then.
QString demoLeagueKey(const DemoLeagueOptions& o, QString* refusal)
{
    if (!o.key.isEmpty())
        return o.key;
    const LeagueKeyReading reading = ReadLeagueKey(o.folder);
    if (reading.refused())
        *refusal = reading.refusal() + S(" Aucune ligue n'a été créée : corrigez ce fichier, puis réessayez.");
    return reading.key;
}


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
    if (others.size() > 6) {
        const qsizetype more = others.size() - 5;
        others = others.mid(0, 5);
        others << S("%1 autres").arg(more);
    }
    const QString list = others.size() < 2 ? others.value(0)
                                            : others.mid(0, others.size() - 1).join(QStringLiteral(", "))
                                                  + QStringLiteral(" et ") + others.last();
    if (!standing.contains(leaguePath))
        return others.size() == 1 ? S("Le fichier %1 existe déjà (utilisez --force pour le remplacer).").arg(list)
                                  : S("Les fichiers %1 existent déjà (utilisez --force pour les remplacer).").arg(list);
    if (others.isEmpty())
        return S("Le fichier ligue %1 existe déjà (utilisez --force pour le remplacer).").arg(ShownPath(leaguePath));
    return S("Le fichier ligue %1 et %2 %3 existent déjà (utilisez --force pour les remplacer).")
        .arg(ShownPath(leaguePath), others.size() == 1 ? S("le fichier") : S("les fichiers"), list);
}

// One run of the maker, as its steps: each is done when it returns nothing, else its French message
// ends the run, and the run is undone: the folder is left as the run found it (its waiting files,
// its pictures, the folders it made and its lock file removed), the replacement a killed maker
// left settled aside.
class DemoLeagueRun {
public:
    explicit DemoLeagueRun(const DemoLeagueOptions& asked);

    // Every step in turn: empty when the league is in place, else what stopped the run.
    QString make();
    // The run done: what stays of it is the league's.
    void keep();
    // The run refused by `refused`: undone, and `refused` with what could not be removed after it.
    QString undo(const QString& refused);
    // What the run has to say besides its outcome, a line each.
    QString told() const { return m_told.join(QLatin1Char('\n')); }

private:
    QString checkOptions();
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

    const DemoLeagueOptions& m_asked;
    DemoLeagueOptions m_o;  // as asked, its folder taken whole
    QString m_leaguePath;
    QString m_copyPath;
    QString m_identityPath;
    DemoReplacement m_replacement;
    DemoFoldersMade m_made;
    std::optional<DemoFolderLock> m_lock;
    std::optional<DemoWaitingRecord> m_record;  // from the folder's hold on
    std::vector<std::unique_ptr<LeagueFileHold>> m_held;
    std::unique_ptr<Maker> m_maker;
    QByteArray m_leagueBytes;  // the new league, as its engine read it
    QString m_key;
    bool m_wrote = false;  // a file of the run's may wait under its waiting name
    QStringList m_told;
};

// Every path below is the folder's: taken whole once, whatever form the folder was given in
// (relative, "./x/", with "..").
DemoLeagueRun::DemoLeagueRun(const DemoLeagueOptions& asked)
    : m_asked(asked),
      m_o([&] {
          DemoLeagueOptions o = asked;
          o.folder = QDir::cleanPath(QDir(asked.folder).absolutePath());
          return o;
      }()),
      m_leaguePath(DemoLeagueFilePath(m_o)),
      m_copyPath(QDir(m_o.folder).filePath(QStringLiteral("Database/Vespra.mdb"))),
      m_identityPath(DemoIdentityFilePath(m_o)),
      m_replacement(m_o.folder, m_o.leagueName, m_o.team)
{
}

QString DemoLeagueRun::make()
{
    using Step = QString (DemoLeagueRun::*)();
    for (const Step step : {&DemoLeagueRun::checkOptions, &DemoLeagueRun::checkFolder, &DemoLeagueRun::holdFolder,
                            &DemoLeagueRun::settle, &DemoLeagueRun::checkSet, &DemoLeagueRun::holdLeague,
                            &DemoLeagueRun::makeFolders, &DemoLeagueRun::writeLeague, &DemoLeagueRun::writeCopy,
                            &DemoLeagueRun::writeIdentity, &DemoLeagueRun::writePictures, &DemoLeagueRun::putInPlace})
        if (QString refused = (this->*step)(); !refused.isEmpty())
            return refused;
    return {};
}

QString DemoLeagueRun::checkOptions()
{
    if (m_asked.folder.isEmpty())
        return S("Aucun dossier de programme n'a été indiqué.");
    if (m_o.week < 1 || m_o.week > 119)
        return S("La semaine doit être comprise entre 1 et 119 (reçu : %1).").arg(m_o.week);
    if (!TeamKeys().contains(m_o.team))
        return S("Équipe inconnue : « %1 ». Équipes possibles : %2.")
            .arg(ShownName(m_o.team), TeamKeys().join(QStringLiteral(", ")));
    if (!IsSafeFileNamePart(m_o.leagueName))
        return S("Nom de ligue refusé : « %1 ».").arg(ShownName(m_o.leagueName));
    // The identity file's fields are Windows-1252 text between "@@@" marks.
    if (m_o.email.contains(QStringLiteral("@@@")) || !EncodeCp1252(m_o.email) || !EncodeCp1252(m_o.leagueName))
        return S("Adresse ou nom de ligue impossible à écrire dans le fichier d'identité : « %1 ».").arg(ShownName(m_o.email));
    QString keyRefusal;
    m_key = demoLeagueKey(m_o, &keyRefusal);
    return keyRefusal;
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
        return S("Le chemin du fichier ligue « %1 » est trop long pour le créateur de ligues : il compte %2 octets, "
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
        if (const QString refused = DemoFolderInTheWay(m_o.folder, S(sub)); !refused.isEmpty())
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
    if (const QString unfinished = DemoReplacement::FinishCutShort(m_o.folder, &settled); !unfinished.isEmpty())
        return unfinished;
    if (!settled.isEmpty())
        m_told << settled;
    if (const QString left = DemoWaitingRecord::RemoveEndedRunsFiles(m_o.folder); !left.isEmpty())
        return left;
    const QDir root(m_o.folder);
    // The pictures' folders too: where the disk makes no unnamed file, a picture waits under a
    // temporary name.
    for (const char* sub : {"", "Sauvegarde", "Database", "Site", "Images/Joueurs", "Images/CustomJoueurs", "Images/Coaches"})
        RemoveSaveFileLeftovers(root.filePath(S(sub)));
    return {};
}

// A first run writes over none of a manager's files: the league's set that stands is his, told
// whole. The new files are created where nothing stands: what does stand there is not the maker's.
QString DemoLeagueRun::checkSet()
{
    if (const QStringList standing = m_replacement.standing(); !standing.isEmpty() && !m_o.force)
        return demoLeagueStandingText(standing, m_leaguePath);
    return m_replacement.partsInTheWay();
}

// The league and its copy are held as the desk holds them until the new files have taken their
// names: a desk that has one open refuses the maker, and no desk opens one meanwhile. The hold
// opens no connection, so nothing of the old file (a leftover journal) is played back.
QString DemoLeagueRun::holdLeague()
{
    for (const QString& path : {m_leaguePath, m_copyPath}) {
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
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
        if (const QString refused = m_made.made(m_o.folder, S(sub)); !refused.isEmpty())
            return refused;
    QString refused;
    MakeDemoPictureFolders(m_o.folder, m_made, &refused);
    return refused;
}

// Every new file is written whole under its waiting name first, and the old ones are replaced only
// once all are there: a failure (a full disk) leaves the old files as they were.
QString DemoLeagueRun::writeLeague()
{
    m_wrote = true;
    m_maker = std::make_unique<Maker>(m_o);
    m_maker->build();
    // The engine's journal is noted the moment the engine makes it, before it writes anything there.
    const DemoEngineJournalNoting journal(DemoWaitingPath(m_leaguePath) + QStringLiteral("-journal"));
    if (!journal.watching())
        return S("Le fichier ligue %1 n'a pas pu être écrit : le moteur des ligues de ce programme ne laisse pas le "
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
        WriteLeagueSchema(*db);
        Transaction tx(*db);
        m_maker->writeStart(*db);
        m_maker->playOnFile(db);
        m_maker->writeEnd(*db);
        DemoSeasonEnd(*db, m_o);
        // A league made for a playoff week has its playoffs played up to that week.
        PlayDemoPlayoffs(db, {m_o.folder, m_o.team, m_o.week, qint16(kSeasonYear), m_o.seed});
        AddDemoManagers(*db, m_o.seed, m_o.team);
        WriteDemoSite(*db, m_o.folder, m_o.seed, true);
        tx.Commit();
        if (QString foreign = takeLeague(*db); !foreign.isEmpty())
            return foreign;
    } catch (const DemoSiteNotWritten& e) {
        // A page of the site, not the league file: named as the manager knows it.
        return e.message();
    } catch (const DemoPictureNotWritten& e) {
        return e.message();
    } catch (const DbError& e) {
        // A journal the record could not note is why the engine's write failed.
        if (!journal.refusal().isEmpty())
            return journal.refusal();
        // Named as the manager knows it; the engine's account names the file it was writing.
        return S("Le fichier ligue %1 n'a pas pu être écrit : %2").arg(ShownPath(m_leaguePath), ShownName(e.message()));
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
                                S("Le fichier ligue %1 n'a pas pu être écrit : Impossible de créer le fichier ligue « %1")
                                    + DemoWaitingSuffix() + S(" »"),
                                DemoWaitingError::Named);
    if (!refused->isEmpty())
        return nullptr;
    const DemoWrittenFile made = *DemoWaitingWritten(waiting);
    try {
        return LeagueDb::CreateIn(waiting, m_key, made.device, made.inode);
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
        return S("Le fichier ligue %1 n'a pas pu être relu (%2). Vérifiez le disque, puis réessayez.")
            .arg(ShownPath(m_leaguePath), ReadErrorText(EIO));
    struct stat st {};
    if (::lstat(QFile::encodeName(waiting).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return DemoWaitingForeignText(waiting, DemoWaitingNotWrittenReason(waiting));
    unsigned long long device = 0, inode = 0;
    if (!db.HeldFile(&device, &inode) || quint64(st.st_dev) != device || quint64(st.st_ino) != inode)
        return DemoWaitingForeignText(waiting, S("c'est un autre fichier"));
    return {};
}

// The copy is written as every new file of the maker's, which a toolkit's copy does not promise,
// from the bytes the engine's own descriptor read: no name is opened again for them.
QString DemoLeagueRun::writeCopy()
{
    return DemoWriteWaiting(m_o.folder, QStringLiteral("Database/Vespra.mdb"), std::exchange(m_leagueBytes, {}),
                            S("Impossible de copier le fichier ligue vers %1"));
}

QString DemoLeagueRun::writeIdentity()
{
    const QString line = QStringLiteral("@@@%1@@@%2@@@%3@@@%4@@@%5@@@False@@@True@@@")
                             .arg(m_o.team, m_o.email, m_o.firstTurn ? QStringLiteral("True") : QStringLiteral("False"),
                                  m_maker->leagueIdent(), m_maker->turnId());
    return DemoWriteWaiting(m_o.folder, QDir(m_o.folder).relativeFilePath(m_identityPath),
                            FileScramble(*EncodeCp1252(line)) + QByteArrayLiteral("\r\n"),
                            S("Impossible d'écrire le fichier d'identité %1"));
}

// The pictures are no part of the league: drawn before it replaces the old one, so that a full
// disk here leaves the old league whole.
QString DemoLeagueRun::writePictures()
{
    QString refused;
    WriteDemoPictures(m_o.folder, m_maker->userCoaches(), &refused);
    return refused;
}

// A first run gives every name only where nothing stands: what stands there now was put there
// since the set was found free, by another.
QString DemoLeagueRun::putInPlace()
{
    return m_replacement.replace(m_o.force ? DemoReplaces::TheOldLeague : DemoReplaces::Nothing);
}

// What the pictures left in place and could not write is told after what the run did.
void DemoLeagueRun::tellPictures() { m_told << TakeDemoPictureNotes(); }

// Nothing of the replacement waits any more: a waiting name that stays is told, for the run made
// its league.
void DemoLeagueRun::keep()
{
    m_maker.reset();
    m_held.clear();
    KeepDemoPicturesWritten();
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
    m_maker.reset();
    const QString left = m_wrote ? m_replacement.removeParts() : QString();
    tellPictures();
    m_held.clear();
    const bool newLeague = m_replacement.newLeagueInPlace();
    if (newLeague && !m_replacement.told().isEmpty())
        m_told << m_replacement.told();
    if (newLeague)
        KeepDemoPicturesWritten();
    else
        RemoveDemoPicturesWritten();
    const QString others = m_wrote ? m_replacement.partsLeftInTheWay(refused) : QString();
    const QString recordStays = m_record ? m_record->removeUnlessFilesWait() : QString();
    m_record.reset();
    // The lock file goes before its folder, which goes when the run made it.
    const QString lockStays = m_lock ? m_lock->release() : QString();
    m_lock.reset();
    if (!newLeague)
        m_made.remove(m_replacement.recordLeft() ? m_replacement.folders() : QStringList());
    QString said = refused;
    for (const QString& more : {left, others, recordStays, lockStays})
        if (!more.isEmpty())
            said += QLatin1Char(' ') + more;
    return said;
}

}  // namespace

bool MakeDemoLeague(const DemoLeagueOptions& asked, QString* error, QString* told)
{
    const DemoLeagueDraws draws;
    // Nothing of a run before this one is this run's to tell or to remove.
    TakeDemoPictureNotes();
    KeepDemoPicturesWritten();
    ForgetDemoWaitingWritten();
    DemoLeagueRun run(asked);
    QString refused = run.make();
    if (refused.isEmpty())
        run.keep();
    else
        refused = run.undo(refused);
    if (told)
        *told = run.told();
    if (error && !refused.isEmpty())
        *error = refused;
    return refused.isEmpty();
}
