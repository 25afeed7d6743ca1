#include "data/RunState.h"
#include "platform/LaunchValues.h"

#include "platform/DeskLog.h"

#include <QDir>
#include <QFile>

RunState Run;

namespace {
// The desk's log lives in the program's folder of the run.
const bool kDeskLogFollowsTheRun = (SetDeskLogFolderSource([] { return Run.AppFolder; }), true);
const LaunchReset runStateAtLaunch(ResetRunState);
}  // namespace

void ResetRunState()
{
    Run = RunState();
}

qint16 EffectiveCurrentRound(qint16 tempRound, bool anyGameLeft)
{
    if (!anyGameLeft && tempRound != 7)
        return 119;
    return tempRound;
}

bool ReadSoundSetting(const QString& appFolder)
{
    QFile file(QDir(appFolder).filePath(QStringLiteral("LocalSettings.mlt")));
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray line = file.readLine();
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line == "Sound = True";
}
