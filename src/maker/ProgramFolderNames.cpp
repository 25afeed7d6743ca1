/*
 * Joins fixed relative names to the program folder as text, without touching the disk: a path
 * comes back whether or not anything stands there.
 */
#include "maker/ProgramFolderNames.h"

#include <QDir>

QString ProgramFolderLeaguePath(const QString& folder, const QString& leagueName)
{
    // The name goes in as given: folder "/jeu" and league "DUV" give "/jeu/Sauvegarde/DUV.mdb".
    return QDir(folder).filePath(QStringLiteral("Sauvegarde/") + leagueName + QStringLiteral(".mdb"));
}

QString ProgramFolderIdentityPath(const QString& folder, const QString& leagueName, const QString& club)
{
    return QDir(folder).filePath(QStringLiteral("Sauvegarde/") + leagueName + QLatin1Char('_') + club
                                 + QStringLiteral(".Idt"));
}

QString ProgramFolderCopyPath(const QString& folder) { return QDir(folder).filePath(QStringLiteral("Database/Vespra.mdb")); }

QString ProgramFolderSiteFolder(const QString& folder) { return QDir(folder).filePath(QStringLiteral("Site")); }

QStringList ProgramFolderSitePages()
{
    return {QStringLiteral("CalendrierComplet.html"), QStringLiteral("CalendrierEquipe.html"),
            QStringLiteral("AllStarGame.html")};
}
