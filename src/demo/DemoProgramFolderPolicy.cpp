#include "demo/DemoProgramFolderPolicy.h"

#include "art/DeskArt.h"
#include "data/LeagueReplacement.h"
#include "demo/DemoFolderLock.h"
#include "demo/DemoWaitingFiles.h"
#include "platform/DeskLog.h"
#include "platform/LeagueSettings.h"
#include "platform/RegularFile.h"
#include "platform/SafeFileName.h"
#include "sound/DeskSound.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <dirent.h>
#include <sys/stat.h>

namespace {

// The names a folder holds, or the system's error that kept them from being read whole.
struct PolicyListing {
    QStringList names;
    bool opened = false;
    int error = 0;
};

// Listed through the system itself: a listing that fails part-way is told, never taken for a
// shorter one.
PolicyListing programFolderPolicyList(const QString& folder)
{
    PolicyListing listing;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) {
        listing.error = errno;
        return listing;
    }
    listing.opened = true;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry) {
            listing.error = errno;
            break;
        }
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            listing.names << QFile::decodeName(name);
    }
    ::closedir(dir);
    std::sort(listing.names.begin(), listing.names.end());
    return listing;
}

// Something other than a folder stands at `relative` under `folder` (a link at a folder on its
// way followed, as the manager's arrangement).
bool programFolderPolicyStands(const QString& folder, const QString& relative)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(QDir(folder).filePath(relative)).constData(), &st) == 0 && !S_ISDIR(st.st_mode);
}

// What the maker, or the program's settings and notes, leave at the top of a program folder.
bool programFolderPolicyOwnTop(const QString& folder, const QString& name)
{
    const bool own = name == kLeagueSettingsName || name == kDeskLogName || name == QLatin1String("LocalSettings.mlt")
                     || name.startsWith(demo::DemoFolderLock::FileName());
    return own && programFolderPolicyStands(folder, name);
}

// What a league's set leaves in the folder `sub`: a name `own` tells apart (the league, its copy,
// an identity file) that stands as anything but a folder, or the maker's waiting mark on any name,
// whatever stands there.
bool programFolderPolicyInFolder(const QString& folder, const char* sub, const std::function<bool(const QString&)>& own)
{
    const QString at = QDir(folder).filePath(QString::fromLatin1(sub));
    const QStringList names = programFolderPolicyList(at).names;
    return std::any_of(names.begin(), names.end(), [&](const QString& name) {
        return name.contains(DemoWaitingSuffix()) || (own(name) && programFolderPolicyStands(at, name));
    });
}

// The league, its identity file, its copy, the record of a replacement under way, or a file the
// maker left waiting for its name.
bool programFolderPolicyLeague(const QString& folder)
{
    if (programFolderPolicyStands(folder, QDir(folder).relativeFilePath(LeagueReplacementRecordPath(folder))))
        return true;
    return programFolderPolicyInFolder(folder, "Sauvegarde",
                                       [](const QString& name) {
                                           return name.endsWith(QLatin1String(".mdb")) || name.endsWith(QLatin1String(".Idt"));
                                       })
           || programFolderPolicyInFolder(folder, "Database",
                                          [](const QString& name) { return name == QLatin1String("Vespra.mdb"); })
           || programFolderPolicyInFolder(folder, "Site", [](const QString&) { return false; });
}

// At least half of the files the desk installs, each at its own path.
bool programFolderPolicyDeskSet(const QString& folder)
{
    const QStringList set = QStringList{QStringLiteral("Aide/GMAide.htm")} + DeskPicturePaths() + DeskSoundPaths();
    const auto found = std::count_if(set.begin(), set.end(),
                                     [&](const QString& relative) { return programFolderPolicyStands(folder, relative); });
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

QString programFolderPolicyForeign(const QString& folder, const QStringList& entries)
{
    QStringList shown;
    for (const QString& entry : entries.mid(0, 3))
        shown << QStringLiteral("« %1 »").arg(ShownName(entry));
    const QString last = shown.takeLast();
    const QString held = shown.isEmpty() ? last : shown.join(QStringLiteral(", ")) + QStringLiteral(" et ") + last;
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
    const QStringList& entries = listing.names;
    if (entries.isEmpty()
        || std::any_of(entries.begin(), entries.end(),
                       [&](const QString& name) { return programFolderPolicyOwnTop(folder, name); })
        || programFolderPolicyLeague(folder) || programFolderPolicyDeskSet(folder))
        return {};
    return programFolderPolicyForeign(folder, entries);
}
