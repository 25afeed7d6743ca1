#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/AudioOut.h"
#include "platform/Cp1252.h"
#include "platform/Paths.h"
#include "platform/TabListBox.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {

QPointer<QMenuBar> g_menuBar;

enum class SoundVerb { Play, Stop };

void sendSound(AudioChannel channel, const QString& stored, SoundVerb verb)
{
    // The path is resolved before the sound setting is looked at, as the desk always did; a
    // file that is not there resolves to nothing and nothing is sent for it.
    const QString file = AppPath(stored);
    if (!Run.SoundOn)
        return;
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return;
    if (verb == SoundVerb::Play)
        ActiveAudio().play(channel, file);
    else
        ActiveAudio().stop(channel, file);
}

void setMainMenusVisible(bool visible)
{
    if (g_menuBar) {
        const std::vector<QString>& names = MainMenuNames();
        for (const QString& name : names) {
            for (QAction* action : g_menuBar->actions()) {
                QMenu* menu = action->menu();
                if (action->objectName() == name || (menu && menu->objectName() == name))
                    action->setVisible(visible);
            }
        }
    }
    Run.BusyFlag = !visible;
}

}  // namespace

void PlayMusic()
{
    sendSound(AudioChannel::Music, Run.MusicPath, SoundVerb::Play);
}

void StopMusic()
{
    sendSound(AudioChannel::Music, Run.MusicPath, SoundVerb::Stop);
}

void PlaySoundEffect()
{
    sendSound(AudioChannel::Effect, Run.EffectPath, SoundVerb::Play);
}

void StopSoundEffect()
{
    sendSound(AudioChannel::Effect, Run.EffectPath, SoundVerb::Stop);
}

void FileExists(const QString& path)
{
    const QString file = AppPath(path);
    Run.FileFound = false;
    if (file.isEmpty() || QFileInfo(file).isDir())
        return;
    QFile f(file);
    // ExistingOnly: opening must never create the file.
    Run.FileFound = f.open(QIODevice::ReadOnly | QIODevice::ExistingOnly);
}

void SetListTabStops(TabListBox* list, const std::vector<int>& stops)
{
    if (!list)
        return;
    list->setTabStops({});
    list->setTabStops(stops);
}

void SetMainMenuBar(QMenuBar* menuBar)
{
    g_menuBar = menuBar;
}

const std::vector<QString>& MainMenuNames()
{
    static const std::vector<QString> names = {
        QStringLiteral("mnuFichier"), QStringLiteral("mnuTeam"),     QStringLiteral("mnuPlay"),
        QStringLiteral("mnuNewspaper"), QStringLiteral("mnuGMDesk"), QStringLiteral("mnuArchives"),
        QStringLiteral("mnuOptions"), QStringLiteral("mnuHelp")};
    return names;
}

void HideMainMenus()
{
    setMainMenusVisible(false);
}

void ShowMainMenus()
{
    setMainMenusVisible(true);
}

QString AppPath(const QString& stored)
{
    return AppPath(stored, Run.AppFolder);
}

QString PortraitFallback(const QString& nom)
{
    const bool usable = !nom.isEmpty() && !nom.contains(QLatin1Char('/')) && !nom.contains(QLatin1Char('\\'))
                        && !nom.contains(QLatin1Char(':')) && !nom.contains(QLatin1String(".."));
    if (usable) {
        const QString own = QStringLiteral("\\Images\\Joueurs\\") + nom + QStringLiteral(".jpg");
        FileExists(own);
        if (Run.FileFound)
            return own;
    } else {
        Run.FileFound = false;
    }
    int code = 0;
    if (!nom.isEmpty()) {
        const std::optional<QByteArray> initial = EncodeCp1252(nom.left(1));
        code = initial ? int(static_cast<unsigned char>(initial->at(0))) : int(nom.front().unicode());
    }
    return QStringLiteral("\\Images\\CustomJoueurs\\Joueur") + QString::number(code - 64) + QStringLiteral(".jpg");
}
