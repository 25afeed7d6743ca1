#include "data/RunState.h"

#include <QDir>
#include <QFile>

RunState Run;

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
