/*
 * Ties two screen names to factories, each of which creates a new window when called.
 */
#include "shell/NewGameScreens.h"

#include "desk/ScreenRegistry.h"
#include "shell/frmChoixEquipe.h"
#include "shell/frmWait.h"

void RegisterNewGameScreens()
{
    RegisterScreen(QStringLiteral("frmWait"), [] { return new frmWait; });
    RegisterScreen(QStringLiteral("frmChoixEquipe"), [] { return new frmChoixEquipe; });
}
