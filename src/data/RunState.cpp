#include "data/RunState.h"
#include "platform/LaunchValues.h"
#include "platform/RegularFile.h"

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
    // As every file of the program folder is read: a regular file only, never waiting; anything
    // else under its name silences the desk, as a file that cannot be read does.
    const RegularFileBytes read = ReadRegularFile(QDir(appFolder).filePath(QStringLiteral("LocalSettings.mlt")), 64 * 1024);
    if (read.state == RegularFile::Missing)
        return true;
    if (!read.read())
        return false;
    const qsizetype end = read.bytes.indexOf('\n');
    QByteArray line = end < 0 ? read.bytes : read.bytes.left(end + 1);
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line == "Sound = True";
}
