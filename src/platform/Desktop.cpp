#include "platform/Desktop.h"
#include "platform/LaunchValues.h"
#include "platform/Dialogs.h"
#include "platform/FileLayer.h"
#include "platform/RegularFile.h"
#include "platform/SafeFileName.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <optional>

namespace {
UrlOpener g_opener;
const LaunchReset urlOpenerAtLaunch([] { g_opener = {}; });

bool launch(const QUrl& url)
{
    return g_opener ? g_opener(url) : QDesktopServices::openUrl(url);
}

const QString kErrorTitle = QStringLiteral("Erreur Adresse Web");

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;
#endif

// The program folder's own folders, directly in it: a link at one of them is the manager's
// arrangement (a folder on another disk), followed when it leads to a folder, as everywhere else.
const QStringList& desktopOwnFolders()
{
    static const QStringList names{QStringLiteral("Site"),       QStringLiteral("Images"),
                                   QStringLiteral("Musique"),    QStringLiteral("Aide"),
                                   QStringLiteral("Sauvegarde"), QStringLiteral("Database")};
    return names;
}

// What an address came to: the address to hand over, or why it is refused (a sentence).
struct DesktopJudged {
    QUrl url;
    QString why;
};

DesktopJudged desktopRefused(const QString& why) { return {QUrl(), why}; }

QStringList desktopParts(const QString& path)
{
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    QStringList parts = path.split(separators, Qt::SkipEmptyParts);
    parts.removeAll(QStringLiteral("."));
    return parts;
}

// A ".." is refused outright rather than resolved, whichever separator it sits between.
bool desktopClimbs(const QString& path) { return desktopParts(path).contains(QStringLiteral("..")); }

bool desktopWithin(const QString& path, const QString& folder)
{
    if (folder.isEmpty())
        return false;
    if (path.compare(folder, kPathCase) == 0)
        return true;
    return path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'), kPathCase);
}

// Only a page is handed to the desktop: any other file would start whatever program its type
// calls for.
bool desktopIsPageName(const QString& path)
{
    const QString name = path.section(QLatin1Char('/'), -1);
    return name.endsWith(QLatin1String(".html"), Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive);
}

// Where the link at `path` leads, as a message shows it: its real path, else its own text.
QString desktopLinkTarget(const QString& path)
{
    const QString real = CanonicalPath(path);
    return real.isEmpty() ? ShownBytes(ReadLink(path)) : ShownPath(real);
}

QString desktopBrokenLink(const QString& path, int error)
{
    if (error == ELOOP)
        return QStringLiteral("« %1 » est un lien qui tourne en rond.").arg(ShownPath(path));
    if (error == ENOENT || error == ENOTDIR)
        return QStringLiteral("« %1 » est un lien qui ne mène nulle part (« %2 »).")
            .arg(ShownPath(path), desktopLinkTarget(path));
    return QStringLiteral("« %1 » est un lien que le système ne laisse pas suivre (%2).")
        .arg(ShownPath(path), SystemErrorText(error, SystemAct::OpeningFolder));
}

// The file `parts` names under `base` (the program folder, by the name it was given or by its
// real path `root`), judged name by name so that a refusal names what stands in the way. A link is
// followed only where it stays within the program folder, but a link at one of the folder's own
// folders leads where the manager put it: the page may lie within that folder. The page is judged
// on the file it finally names: a regular file whose name ends in .html or .htm.
DesktopJudged desktopLocalPage(const QString& base, const QString& root, const QStringList& parts,
                               const std::optional<QString>& fragment)
{
    QString path = base.endsWith(QLatin1Char('/')) && base.size() > 1 ? base.chopped(1) : base;
    QString arranged;  // where a link at one of the program folder's own folders leads
    bool linked = false;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        path += (path.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + parts[i];
        const bool last = i + 1 == parts.size();
        const FileLook look = LookAtName(path);
        if (!look.found())
            return desktopRefused(look.error == ENOENT
                                      ? QStringLiteral("« %1 » n'existe pas.").arg(ShownPath(path))
                                      : QStringLiteral("« %1 » n'a pas pu être examiné (%2).")
                                            .arg(ShownPath(path), SystemErrorText(look.error, SystemAct::OpeningFolder)));
        linked = look.isLink();
        if (!linked) {
            if (!last && !look.isFolder())
                return desktopRefused(
                    QStringLiteral("« %1 » est %2, non un dossier.").arg(ShownPath(path), FileKindNoun(look.st.st_mode)));
            continue;
        }
        const FileLook to = LookAtName(path, FileLink::Followed);
        const QString target = CanonicalPath(path);
        if (!to.found() || target.isEmpty())
            return desktopRefused(desktopBrokenLink(path, to.found() ? ENOENT : to.error));
        if (!last && !to.isFolder())
            return desktopRefused(QStringLiteral("« %1 » est un lien vers %2 (« %3 »), non vers un dossier.")
                                      .arg(ShownPath(path), FileKindNoun(to.st.st_mode), ShownPath(target)));
        if (i == 0 && !last && desktopOwnFolders().contains(parts[0], kPathCase)) {
            arranged = target;
            continue;
        }
        if (!desktopWithin(target, root) && !desktopWithin(target, arranged))
            return desktopRefused(QStringLiteral("« %1 » est un lien qui mène hors du dossier du programme (« %2 »).")
                                      .arg(ShownPath(path), ShownPath(target)));
    }
    // The whole path once more, links resolved by the system: this is what is handed over.
    const QString page = CanonicalPath(path);
    if (page.isEmpty())
        return desktopRefused(QStringLiteral("« %1 » n'existe pas.").arg(ShownPath(path)));
    if (!desktopWithin(page, root) && !desktopWithin(page, arranged))
        return desktopRefused(QStringLiteral("« %1 » mène hors du dossier du programme (« %2 »).")
                                  .arg(ShownPath(path), ShownPath(page)));
    const FileLook file = LookAtName(page);
    if (!file.isFile()) {
        if (!file.found())
            return desktopRefused(QStringLiteral("« %1 » n'existe pas.").arg(ShownPath(path)));
        return desktopRefused(linked ? QStringLiteral("« %1 » est un lien vers %2 (« %3 »), non vers une page.")
                                           .arg(ShownPath(path), FileKindNoun(file.st.st_mode), ShownPath(page))
                                     : QStringLiteral("« %1 » n'est pas une page : %2.")
                                           .arg(ShownPath(path), FileKindText(file.st.st_mode)));
    }
    if (!desktopIsPageName(page))
        return desktopRefused(linked ? QStringLiteral("« %1 » est un lien vers « %2 », qui n'est pas une page "
                                                      "(.html ou .htm).")
                                           .arg(ShownPath(path), ShownPath(page))
                                     : QStringLiteral("« %1 » n'est pas une page (.html ou .htm).").arg(ShownPath(path)));
    QUrl url = QUrl::fromLocalFile(page);
    if (fragment)
        url.setFragment(*fragment, QUrl::DecodedMode);
    return {url, QString()};
}

// A file: address names the page by its whole path, which must lie in the program folder (by the
// name the folder was given, or by its real path).
DesktopJudged desktopFilePage(const QUrl& url, const QString& appFolder, const QString& root)
{
    if (!url.host().isEmpty())
        return desktopRefused(QStringLiteral("Elle nomme un autre ordinateur (« %1 »).").arg(ShownName(url.host())));
    if (url.hasQuery())
        return desktopRefused(QStringLiteral("Une page du dossier du programme s'ouvre sans requête (« ?%1 »).")
                                  .arg(ShownName(url.query(QUrl::FullyDecoded))));
    const QString path = url.path(QUrl::FullyDecoded);
    if (desktopClimbs(path))
        return desktopRefused(QStringLiteral("Le jeu ne suit pas « .. » dans une adresse."));
    if (!path.startsWith(QLatin1Char('/')))
        return desktopRefused(QStringLiteral("Elle ne donne pas le chemin entier de la page."));
    const std::optional<QString> fragment =
        url.hasFragment() ? std::optional(url.fragment(QUrl::FullyDecoded)) : std::nullopt;
    const QString local = QDir::cleanPath(url.toLocalFile());
    for (const QString& folder : {QDir::cleanPath(QDir(appFolder).absolutePath()), root}) {
        if (desktopWithin(local, folder))
            return desktopLocalPage(folder, root, desktopParts(local.mid(folder.size())), fragment);
    }
    // A path that reaches the folder some other way is judged where it really lies.
    const QString real = CanonicalPath(local);
    if (desktopWithin(real, root))
        return desktopLocalPage(root, root, desktopParts(real.mid(root.size())), fragment);
    return desktopRefused(QStringLiteral("« %1 » n'est pas dans le dossier du programme.").arg(ShownPath(local)));
}

// An address without a scheme is a path under the program's folder
// (Site/CalendrierEquipe.html#Current), so that a league's own pages go with its folder when it is
// moved or copied. It is taken as written (a backslash, as in the league's stored paths, is a
// separator; no escapes); one that starts at a root names no page of the folder.
DesktopJudged desktopRelativePage(const QString& address, const QString& appFolder, const QString& root)
{
    const qsizetype hash = address.indexOf(QLatin1Char('#'));
    const QString path = hash < 0 ? address : address.left(hash);
    if (path.isEmpty())
        return desktopRefused(QStringLiteral("Elle ne nomme aucune page."));
    if (path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\')))
        return desktopRefused(QStringLiteral("Un chemin qui part de la racine ne nomme aucune page du dossier du programme."));
    if (desktopClimbs(path))
        return desktopRefused(QStringLiteral("Le jeu ne suit pas « .. » dans une adresse."));
    return desktopLocalPage(appFolder, root, desktopParts(path),
                            hash < 0 ? std::nullopt : std::optional(address.mid(hash + 1)));
}

DesktopJudged desktopJudge(const QString& address, const QString& appFolder)
{
    // C:\… starts with a scheme as a URL reads it, and is refused with the other schemes.
    static const QRegularExpression schemed(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]*:"));
    const QString trimmed = address.trimmed();
    const bool hasScheme = trimmed.contains(schemed);
    const QUrl url = hasScheme ? QUrl(trimmed, QUrl::StrictMode) : QUrl();
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty())
        return {url, QString()};
    // Without a program folder only a web address is opened: no reason to give beyond that.
    if (appFolder.isEmpty())
        return {};
    const QString root = CanonicalPath(appFolder);
    if (root.isEmpty())
        return desktopRefused(QStringLiteral("Le dossier du programme « %1 » est introuvable.").arg(ShownPath(appFolder)));
    if (!hasScheme)
        return desktopRelativePage(trimmed, appFolder, root);
    const QString written = trimmed.section(QLatin1Char(':'), 0, 0);
    const QString kind = written.toLower();
    if (written.size() == 1)
        return desktopRefused(QStringLiteral("Un chemin d'un disque (« %1: ») ne nomme aucune page du dossier du programme.")
                                  .arg(ShownName(written)));
    if (kind != QLatin1String("file") && kind != QLatin1String("http") && kind != QLatin1String("https"))
        return desktopRefused(QStringLiteral("Le jeu n'ouvre aucune adresse « %1: ».").arg(ShownName(written)));
    if (!url.isValid())
        return desktopRefused(QStringLiteral("Elle est mal formée."));
    if (kind == QLatin1String("file"))
        return desktopFilePage(url, appFolder, root);
    return desktopRefused(QStringLiteral("Elle ne nomme aucun site."));
}
}  // namespace

UrlOpener SetUrlOpener(UrlOpener opener)
{
    UrlOpener previous = std::move(g_opener);
    g_opener = std::move(opener);
    return previous;
}

QUrl WebAddress(const QString& address, const QString& appFolder, QString* why)
{
    DesktopJudged judged = desktopJudge(address, appFolder);
    if (why)
        *why = std::move(judged.why);
    return judged.url;
}

bool OpenUrl(const QString& address, const QString& appFolder)
{
    QString why;
    const QUrl url = WebAddress(address, appFolder, &why);
    if (!url.isValid()) {
        MsgBox(appFolder.isEmpty()
                   ? QStringLiteral("L'adresse « %1 » n'est pas une adresse Web (http ou https) et ne sera pas ouverte.")
                         .arg(ShownName(address))
                   : QStringLiteral("L'adresse « %1 » n'est ni une adresse Web (http ou https) ni une page du dossier "
                                    "du programme et ne sera pas ouverte.")
                             .arg(ShownName(address)) +
                         (why.isEmpty() ? QString() : QLatin1Char(' ') + why),
               MsgButtons::OK, kErrorTitle, MsgIcon::Critical);
        return false;
    }
    if (!launch(url)) {
        MsgBox(QStringLiteral("Impossible d'ouvrir l'adresse « %1 » dans le navigateur.").arg(ShownName(url.toString())),
               MsgButtons::OK, kErrorTitle, MsgIcon::Critical);
        return false;
    }
    return true;
}

bool OpenFileWithDefaultApp(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return false;
    return launch(QUrl::fromLocalFile(info.absoluteFilePath()));
}
