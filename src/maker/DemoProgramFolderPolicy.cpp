#include "maker/DemoProgramFolderPolicy.h"

#include "art/DeskArt.h"
#include "data/LeagueReplacement.h"
#include "data/LeagueSchema.h"
#include "maker/DemoFolderLock.h"
#include "maker/ProgramFolderNames.h"
#include "maker/DemoWaitingFiles.h"
#include "maker/DemoWaitingRecord.h"
#include "platform/FrenchList.h"
#include "platform/DeskLog.h"
#include "platform/FileLayer.h"
#include "platform/LeagueSettings.h"
#include "platform/RegularFile.h"
#include "platform/SafeFileName.h"
#include "sound/DeskSound.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <sys/stat.h>

namespace {

// The names a folder holds as the system gives them, in bytes, or the system's error that kept
// them from being read whole.
struct PolicyListing {
    QList<QByteArray> names;
    bool opened = false;
    int error = 0;
};

// A listing that fails part-way is told, never taken for a shorter one. Names stay the bytes they
// are: two names that decode alike are still two.
PolicyListing programFolderPolicyList(const QString& folder)
{
    PolicyListing listing;
    listing.error = ListFolder(AT_FDCWD, QFile::encodeName(folder), [&](int, const QByteArray& name) {
        listing.opened = true;
        listing.names << name;
    });
    // A folder that gave a name, or nothing and no error, was opened: a folder missing is told apart.
    listing.opened = listing.opened || listing.error == 0;
    std::sort(listing.names.begin(), listing.names.end());
    return listing;
}

// What stands at `path`, if anything (a link at a folder on its way followed, as the manager's
// arrangement).
std::optional<mode_t> programFolderPolicyStanding(const QString& path)
{
    const FileLook standing = LookAtName(path);
    if (!standing.found())
        return std::nullopt;
    return standing.st.st_mode;
}

// Something other than a folder stands at `path`.
bool programFolderPolicyNonFolderAt(const QString& path)
{
    const std::optional<mode_t> mode = programFolderPolicyStanding(path);
    return mode && !S_ISDIR(*mode);
}

// The league's own names in the program folder `folder`, as the maker forms them: the league, its
// copy, and an identity file for each club the maker knows.
QStringList programFolderPolicyLeagueNames(const QString& folder)
{
    // The name the maker gives its leagues unless asked another.
    const QString league = QStringLiteral("Quillmere");
    QStringList names{ProgramFolderLeaguePath(folder, league), ProgramFolderCopyPath(folder)};
    for (const QString& club : TeamKeys())
        names << ProgramFolderIdentityPath(folder, league, club);
    return names;
}

// The names the maker writes under while it works: each new file's waiting name (the league's,
// its copy's, an identity file's, a page's) and the engine's journal beside the waiting league.
QStringList programFolderPolicyWaitingNames(const QString& folder)
{
    QStringList files = programFolderPolicyLeagueNames(folder);
    for (const QString& page : ProgramFolderSitePages())
        files << QDir(ProgramFolderSiteFolder(folder)).filePath(page);
    QStringList names;
    for (const QString& file : files)
        names << DemoWaitingPath(file);
    names << names.front() + QStringLiteral("-journal");
    return names;
}

// The maker's lock file's take-over tokens, as the lock files name them: the lock file's name, then
// once or more "-reprise-" and sixteen lowercase hexadecimal digits (a token of a token).
bool programFolderPolicyLockToken(const QByteArray& name)
{
    const QByteArray lock = QFile::encodeName(demo::DemoFolderLock::FileName());
    const QByteArray mark = "-reprise-";
    if (!name.startsWith(lock) || name.size() == lock.size())
        return false;
    for (qsizetype at = lock.size(); at < name.size(); at += mark.size() + 16) {
        if (name.mid(at, mark.size()) != mark || name.size() < at + mark.size() + 16)
            return false;
        for (const char c : name.mid(at + mark.size(), 16))
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
                return false;
    }
    return true;
}

// What only the program writes in `folder`, each at its own name: the program's settings and
// notes, the maker's lock and its tokens, its record of its waiting files, the record of a replacement under way or the league's
// names, each when anything but a folder stands there; or a waiting name of the maker's, whatever
// stands there: what a run cut short left never keeps the maker out of its own folder. `top`: the
// folder's own names.
bool programFolderPolicyOwnNames(const QString& folder, const QList<QByteArray>& top)
{
    const QDir dir(folder);
    QStringList own{dir.filePath(kLeagueSettingsName), dir.filePath(kDeskLogName),
                    dir.filePath(QStringLiteral("LocalSettings.mlt")), dir.filePath(demo::DemoFolderLock::FileName()),
                    dir.filePath(demo::DemoWaitingRecord::FileName()), LeagueReplacementRecordPath(folder)};
    for (const QByteArray& name : top)
        if (programFolderPolicyLockToken(name))
            own << dir.filePath(QString::fromLatin1(name));  // plain ASCII: its text is its bytes
    own << programFolderPolicyLeagueNames(folder);
    const QStringList waiting = programFolderPolicyWaitingNames(folder);
    return std::any_of(own.begin(), own.end(), programFolderPolicyNonFolderAt)
           || std::any_of(waiting.begin(), waiting.end(),
                          [](const QString& path) { return programFolderPolicyStanding(path).has_value(); });
}

// At least half of the files the desk installs, each at its own path.
bool programFolderPolicyDeskSet(const QString& folder)
{
    const QStringList set = QStringList{QStringLiteral("Aide/GMAide.htm")} + DeskPicturePaths() + DeskSoundPaths();
    const auto found = std::count_if(set.begin(), set.end(), [&](const QString& relative) {
        return programFolderPolicyNonFolderAt(QDir(folder).filePath(relative));
    });
    return 2 * found >= set.size();
}

QString programFolderPolicyUnlisted(const QString& folder, int error)
{
    const QString advice =
        error == EACCES || error == EPERM
            ? QStringLiteral("Donnez-vous le droit de lire ce dossier (ou demandez-le à l'administrateur de l'ordinateur), "
                             "ou indiquez-en un autre")
        : error == EIO ? QStringLiteral("Vérifiez le disque, ou indiquez un autre dossier")
                       : QStringLiteral("Vérifiez ce dossier, ou indiquez-en un autre");
    return QStringLiteral("Le dossier « %1 » ne peut pas être lu (%2) : le créateur de ligues ne peut pas voir ce qu'il "
                          "contient, et n'y écrit rien. %3, puis réessayez.")
        .arg(ShownPath(folder), SystemErrorText(error, SystemAct::OpeningFolder), advice);
}

// Nothing but the league's own folders, each a folder and empty: what a refused run leaves when it
// keeps a folder for another's file it named there, once that file is moved.
bool programFolderPolicyLeagueFoldersOnly(const QString& folder, const QList<QByteArray>& entries)
{
    return std::all_of(entries.begin(), entries.end(), [&](const QByteArray& name) {
        if (name != "Sauvegarde" && name != "Database" && name != "Site")
            return false;
        const QString path = QDir(folder).filePath(QString::fromLatin1(name));
        const std::optional<mode_t> mode = programFolderPolicyStanding(path);
        const PolicyListing inside = programFolderPolicyList(path);
        return mode && S_ISDIR(*mode) && inside.opened && inside.error == 0 && inside.names.isEmpty();
    });
}

QString programFolderPolicyForeign(const QString& folder, const QList<QByteArray>& entries)
{
    QStringList shown;
    for (const QByteArray& entry : entries.mid(0, 3))
        shown << QStringLiteral("« %1 »").arg(ShownBytes(entry));
    const QString held = FrenchList(shown);
    return QStringLiteral("Le dossier « %1 » n'est pas un dossier de programme : il contient %2%3, et rien de ce "
                          "qu'un dossier de programme contient (une ligue dans Sauvegarde, sa copie dans Database, "
                          "Orvalis.ini, les fichiers que le bureau installe...). Le créateur de ligues n'y écrit rien : "
                          "indiquez un dossier vide, un dossier qui n'existe pas encore ou un dossier de programme, puis "
                          "réessayez.")
        .arg(ShownPath(folder), entries.size() > 3 ? QStringLiteral("notamment ") : QString(), held);
}

}  // namespace

QString DemoNotAProgramFolder(const QString& folder)
{
    const PolicyListing listing = programFolderPolicyList(folder);
    // Missing, it is made.
    if (!listing.opened && listing.error == ENOENT)
        return {};
    if (listing.error != 0)
        return programFolderPolicyUnlisted(folder, listing.error);
    const QList<QByteArray>& entries = listing.names;
    if (entries.isEmpty() || programFolderPolicyOwnNames(folder, entries) || programFolderPolicyDeskSet(folder)
        || programFolderPolicyLeagueFoldersOnly(folder, entries))
        return {};
    return programFolderPolicyForeign(folder, entries);
}
