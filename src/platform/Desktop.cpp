#include "platform/Desktop.h"
#include "platform/Dialogs.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace {
UrlOpener g_opener;

bool launch(const QUrl& url)
{
    return g_opener ? g_opener(url) : QDesktopServices::openUrl(url);
}

const QString kErrorTitle = QStringLiteral("Erreur Adresse Web");
}  // namespace

UrlOpener SetUrlOpener(UrlOpener opener)
{
    UrlOpener previous = std::move(g_opener);
    g_opener = std::move(opener);
    return previous;
}

QUrl WebAddress(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || url.host().isEmpty())
        return {};
    return url;
}

bool OpenUrl(const QString& address)
{
    const QUrl url = WebAddress(address);
    if (!url.isValid()) {
        MsgBox(QStringLiteral("L'adresse « %1 » n'est pas une adresse Web (http ou https) et ne sera pas ouverte.")
                   .arg(address),
               MsgButtons::OK, kErrorTitle, MsgIcon::Critical);
        return false;
    }
    if (!launch(url)) {
        MsgBox(QStringLiteral("Impossible d'ouvrir l'adresse « %1 » dans le navigateur.").arg(url.toString()),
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
