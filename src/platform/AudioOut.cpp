#include "platform/AudioOut.h"
#include "platform/LaunchValues.h"
#include "platform/QtAudioOut.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
AudioOut* g_installed = nullptr;
const LaunchReset installedAudioAtLaunch = KeptAtLaunch(g_installed);
// Owned by the application object so that the players go before Qt Multimedia does.
QPointer<QtAudioOut> g_default;
}  // namespace

AudioOut& ActiveAudio()
{
    if (g_installed)
        return *g_installed;
    if (!g_default)
        g_default = new QtAudioOut(QCoreApplication::instance());
    return *g_default;
}

AudioOut* SetActiveAudio(AudioOut* audio)
{
    AudioOut* previous = g_installed;
    g_installed = audio;
    return previous;
}
