#include "playoffs/PlayoffScreens.h"

#include "playoffs/frmArenaScreen.h"
#include "shell/ScreenRegistry.h"

void RegisterPlayoffScreens()
{
    RegisterScreen(QStringLiteral("frmArenaScreen"), [] { return new frmArenaScreen; });
}
