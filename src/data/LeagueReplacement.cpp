/*
 * Refuses to open a league while its program folder holds a replacement record, whose mere
 * presence decides, as its content is not read here.
 */
#include "data/LeagueReplacement.h"
#include "platform/FileLayer.h"
#include "platform/SafeFileName.h"

#include <QDir>
#include <QFileInfo>

QString LeagueReplacementRecordPath(const QString& programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("Sauvegarde/RemplacementLigue.en-cours"));
}

void RefuseCutShortReplacement(const QString& leagueFile)
{
    // The copy under Database serves every league of the folder: any replacement cut short there
    // concerns whichever league is opened.
    QDir folder = QFileInfo(leagueFile).absoluteDir();
    // For X/Database/a the climb gives X, so X/Sauvegarde/RemplacementLigue.en-cours is looked
    // for; a folder with no parent passes as having no replacement.
    if (!folder.cdUp() || !LookAtName(LeagueReplacementRecordPath(folder.path()), FileLink::Followed).found())
        return;
    // LeagueConnection gets this before it sets a journal aside or opens the engine, so both must
    // stay after the check.
    throw LeagueReplacementCutShort(
        QStringLiteral("Le remplacement des fichiers de la ligue du dossier « %1 » a été interrompu : le fichier "
                       "ligue, sa copie et le fichier d'identité peuvent appartenir à deux ligues différentes. Relancez "
                       "le créateur de ligues (orvalis-demo-league) sur ce dossier pour achever ou annuler le "
                       "remplacement, ou restaurez une sauvegarde du dossier, puis ouvrez la ligue de nouveau.")
            .arg(ShownPath(folder.path())));
}
