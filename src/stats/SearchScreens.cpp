/*
 * Adds three screens to the screen registry by name, each with a factory that makes a new object
 * on every call.
 */
#include "stats/SearchScreens.h"

#include "desk/ScreenRegistry.h"
#include "stats/frmCoinChaud.h"
#include "stats/frmFindGoalie.h"
#include "stats/frmFindPlayer.h"

void RegisterSearchScreens()
{
    RegisterScreen(QStringLiteral("frmFindPlayer"), [] { return new frmFindPlayer; });
    RegisterScreen(QStringLiteral("frmFindGoalie"), [] { return new frmFindGoalie; });
    RegisterScreen(QStringLiteral("frmCoinChaud"), [] { return new frmCoinChaud; });
}
