#include "platform/Desktop.h"
#include "platform/LaunchValues.h"
#include "platform/Dialogs.h"
#include "platform/SafeFileName.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QRegularExpression>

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

// A local page the league may point at: an existing file whose real path lies under the
// program's folder. The path is judged after links are followed, so a link inside the folder
// cannot lead out; a ".." is refused outright rather than resolved.
QUrl pageInside(const QUrl& url, const QString& appFolder)
{
    if (appFolder.isEmpty() || !url.host().isEmpty() || url.hasQuery())
        return {};
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    if (url.path(QUrl::FullyDecoded).split(separators).contains(QStringLiteral("..")))
        return {};
    const QString local = url.toLocalFile();
    if (local.isEmpty() || !QFileInfo(local).isAbsolute())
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
    if (url.hasFragment())
        page.setFragment(url.fragment(QUrl::FullyDecoded), QUrl::DecodedMode);
    return page;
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
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid())
        return {};
    if (scheme == QLatin1String("file"))
        return pageInside(url, appFolder);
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
