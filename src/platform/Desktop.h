#pragma once
#include <QUrl>
#include <functional>

// Hands an address or a document to the desktop's associated program. Only this hook ever
// launches anything: it is QDesktopServices::openUrl in the program and a recorder in tests.
// No shell and no command line are involved.
using UrlOpener = std::function<bool(const QUrl&)>;

// Installs an opener (an empty one goes back to QDesktopServices); returns the previous one.
UrlOpener SetUrlOpener(UrlOpener opener);

// Opens a web address in the browser. Only http and https addresses with a host are opened, and,
// when a program folder is given, a page of it: a regular file whose name ends in .html or .htm,
// named by a file: address or by a path without a scheme taken from the program folder
// ("Site/CalendrierEquipe.html#Current", "/" or "\" between names, the fragment kept; a path from a
// root, a "..", a query refused). The page is judged on the file it finally names, links followed:
// it lies in the program folder, or in the folder a link at one of the folder's own folders
// (directly in it, such as "Site") leads to; any other link that leads out is refused. Anything
// else is refused, reported in a box titled "Erreur Adresse Web" that says why (naming the file or
// the link in the way), and gives false.
bool OpenUrl(const QString& address, const QString& appFolder = QString());
// Opens a local file (a native path) with the program the desktop associates with it; false
// when the file does not exist or nothing opened it.
bool OpenFileWithDefaultApp(const QString& path);

// The address as it would be opened (a page by its real path, the fragment kept), or an invalid
// QUrl when it is refused; `why`, when given, gets the reason in French, a sentence that follows
// the refusal in OpenUrl's box (empty without a program folder).
QUrl WebAddress(const QString& address, const QString& appFolder = QString(), QString* why = nullptr);
