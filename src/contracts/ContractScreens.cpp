/*
 * Registers five contract and money windows under their names, each with a factory that creates a
 * new window whenever it is called; a name must match the one used to open the screen.
 */
#include "contracts/ContractScreens.h"

#include "contracts/frmBilanFin.h"
#include "contracts/frmCapChange.h"
#include "contracts/frmContrats.h"
#include "contracts/frmFinances.h"
#include "contracts/frmTermContract.h"
#include "desk/ScreenRegistry.h"

void RegisterContractScreens()
{
    RegisterScreen(QStringLiteral("frmContrats"), [] { return new frmContrats; });
    RegisterScreen(QStringLiteral("frmTermContract"), [] { return new frmTermContract; });
    RegisterScreen(QStringLiteral("frmFinances"), [] { return new frmFinances; });
    RegisterScreen(QStringLiteral("frmBilanFin"), [] { return new frmBilanFin; });
    RegisterScreen(QStringLiteral("frmCapChange"), [] { return new frmCapChange; });
}
