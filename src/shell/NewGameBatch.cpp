#include "shell/NewGameBatch.h"
#include "platform/FileLayer.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Paths.h"
#include "desk/IdentityFile.h"

#include <QDir>
#include <QFile>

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
    for (const QString& file : FileNamesIn(folder.path()))
        if (file.startsWith(prefix, Qt::CaseInsensitive))
            RemoveFileName(folder.filePath(file));
}

void ResetPlayOffs()
{
    LeagueConnection()->Exec(
        QStringLiteral("UPDATE tblPlayOffStruct SET Count1 = 0, Count2 = 0, UserContinue = 0, Winner = ?"),
        {QStringLiteral("NA")});
}
