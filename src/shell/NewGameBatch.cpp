#include "shell/NewGameBatch.h"
#include "platform/FileLayer.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/DeskLog.h"
#include "platform/Paths.h"
#include "platform/RegularFile.h"
#include "platform/SafeFileName.h"
#include "desk/IdentityFile.h"

#include <QDir>
#include <QFile>

#include <cerrno>

void RunNewGameBatch()
{
    // A league half prepared is worse than none: the whole batch stands or falls together.
    LeagueTransaction transaction;
    for (const QString& name : NewGameStepNames())
        RunNewGameStep(name);
}

void RunUpdateStep()
{
    OpenLeagueQuery(QStringLiteral("SELECT * FROM tblSettings"));
    if (Run.MainRecordset[QStringLiteral("EraseBox")].toBool())
        EraseHTML();
}

void EraseHTML()
{
    // The league's name starts the file names: one that could leave the folder or widen the
    // match, or no name at all, names no page.
    if (Run.NomLigue.isEmpty() || !IsSafeFileNamePart(Run.NomLigue))
        return;
    const QString prefix = Run.NomLigue + QString::number(Run.SeasonYear - 1);
    const QDir folder(AppPath(QStringLiteral("\\Matchs"), Run.AppFolder));
    // File names compare without case, as on the system the pages were written for.
    const FolderFileNames pages = FileNamesIn(folder.path());
    for (const QString& file : pages.names)
        if (file.startsWith(prefix, Qt::CaseInsensitive))
            // The desk's own pages, named after the league and the season: nothing of another's.
            RemoveFileName(folder.filePath(file));
    // A listing broken off leaves the pages it did not give: noted, for the manager to remove them.
    if (!pages.whole() && pages.error != ENOENT)
        AppendDeskLog({QStringLiteral("Pages"), ShownPath(folder.path()),
                       QStringLiteral("la liste des pages de la saison passée s'est interrompue (%1) : celles "
                                      "qu'elle n'a pas données restent dans ce dossier")
                           .arg(SystemErrorText(pages.error, SystemAct::Reading))});
}

void ResetPlayOffs()
{
    LeagueConnection()->Exec(
        QStringLiteral("UPDATE tblPlayOffStruct SET Count1 = 0, Count2 = 0, UserContinue = 0, Winner = ?"),
        {QStringLiteral("NA")});
}
