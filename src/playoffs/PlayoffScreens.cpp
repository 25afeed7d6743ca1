/*
 * Ties the name frmArenaScreen to a lambda that creates one.
 */
#include "playoffs/PlayoffScreens.h"

#include "playoffs/frmArenaScreen.h"
#include "desk/ScreenRegistry.h"

void RegisterPlayoffScreens()
{
    RegisterScreen(QStringLiteral("frmArenaScreen"), [] { return new frmArenaScreen; });
}
