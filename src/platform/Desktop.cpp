#include "platform/Desktop.h"
#include "platform/LaunchValues.h"
#include "platform/Dialogs.h"
#include "platform/SafeFileName.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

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

// A ".." is refused outright rather than resolved, whichever separator it sits between.
bool desktopClimbs(const QString& path)
{
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    return path.split(separators).contains(QStringLiteral(".."));
}

// A local page the league may point at: an existing file whose real path lies under the
// program's folder. The path is judged after links are followed, so a link inside the folder
// cannot lead out.
QUrl pageInside(const QString& local, const QString& appFolder, const std::optional<QString>& fragment)
{
    if (appFolder.isEmpty() || local.isEmpty() || !QFileInfo(local).isAbsolute())
        return {};
    const QFileInfo target(QFileInfo(local).canonicalFilePath());
    QString root = QFileInfo(appFolder).canonicalFilePath();
    if (target.filePath().isEmpty() || root.isEmpty() || !target.isFile())
        return {};
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    if (!target.filePath().startsWith(root, kPathCase))
        return {};
    QUrl page = QUrl::fromLocalFile(target.filePath());
    if (fragment)
        page.setFragment(*fragment, QUrl::DecodedMode);
    return page;
}

QUrl desktopFilePage(const QUrl& url, const QString& appFolder)
{
    if (!url.host().isEmpty() || url.hasQuery() || desktopClimbs(url.path(QUrl::FullyDecoded)))
        return {};
    return pageInside(url.toLocalFile(), appFolder,
                      url.hasFragment() ? std::optional(url.fragment(QUrl::FullyDecoded)) : std::nullopt);
}

// An address without a scheme is a path under the program's folder
// (Site/CalendrierEquipe.html#Current), so that a league's own pages go with its folder when it is
// moved or copied. It is taken as written (a backslash, as in the league's stored paths, is a
// separator; no escapes); one that starts at a root names no page of the folder.
QUrl desktopRelativePage(const QString& address, const QString& appFolder)
{
    const qsizetype hash = address.indexOf(QLatin1Char('#'));
    QString path = hash < 0 ? address : address.left(hash);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (appFolder.isEmpty() || path.isEmpty() || path.startsWith(QLatin1Char('/')) || desktopClimbs(path))
        return {};
    return pageInside(QDir(appFolder).absoluteFilePath(path), appFolder,
                      hash < 0 ? std::nullopt : std::optional(address.mid(hash + 1)));
}
}  // namespace

UrlOpener SetUrlOpener(UrlOpener opener)
{
    UrlOpener previous = std::move(g_opener);
    g_opener = std::move(opener);
    return previous;
}

QUrl WebAddress(const QString& address, const QString& appFolder)
{
    // C:\… starts with a scheme as a URL reads it, and is refused with the other schemes.
    static const QRegularExpression schemed(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]*:"));
    const QString trimmed = address.trimmed();
    if (!trimmed.contains(schemed))
        return desktopRelativePage(trimmed, appFolder);
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid())
        return {};
    if (scheme == QLatin1String("file"))
        return desktopFilePage(url, appFolder);
    if ((scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        return {};
    return url;
}

bool OpenUrl(const QString& address, const QString& appFolder)
{
    const QUrl url = WebAddress(address, appFolder);
    if (!url.isValid()) {
        MsgBox(appFolder.isEmpty()
                   ? QStringLiteral("L'adresse « %1 » n'est pas une adresse Web (http ou https) et ne sera pas ouverte.")
                         .arg(ShownName(address))
                   : QStringLiteral("L'adresse « %1 » n'est ni une adresse Web (http ou https) ni une page du dossier "
                                    "du programme et ne sera pas ouverte.")
                         .arg(ShownName(address)),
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
