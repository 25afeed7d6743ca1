/*
 * Hands the desk's registry a name and a factory for each screen; the names must match the strings
 * callers open them by, as the turn start does with "frmInformations" and "frmQuiz". Each factory
 * call builds a new widget without a parent.
 */
#include "shell/TurnScreens.h"

#include "desk/ScreenRegistry.h"
#include "shell/frm8Ball.h"
#include "shell/frmActionsFile.h"
#include "career/frmEvent1.h"
#include "career/frmEvent2.h"
#include "shell/frmFax.h"
#include "shell/frmInformations.h"
#include "shell/frmQuiz.h"

void RegisterTurnScreens()
{
    RegisterScreen("frmActionsFile", [] { return new frmActionsFile; });
    RegisterScreen("frmInformations", [] { return new frmInformations; });
    RegisterScreen("frmQuiz", [] { return new frmQuiz; });
    RegisterScreen("frmEvent1", [] { return new frmEvent1; });
    RegisterScreen("frmEvent2", [] { return new frmEvent2; });
    RegisterScreen("frmFax", [] { return new frmFax; });
    RegisterScreen("frm8Ball", [] { return new frm8Ball; });
}
