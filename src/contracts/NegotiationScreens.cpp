/*
 * Ties three screen names to factories; a window is built when its factory is called, not at
 * registration, and each call makes a new one.
 */
#include "contracts/NegotiationScreens.h"

#include "contracts/frmArbitrage.h"
#include "contracts/frmOffrirContrat.h"
#include "contracts/frmQualify.h"
#include "desk/ScreenRegistry.h"

void RegisterNegotiationScreens()
{
    RegisterScreen(QStringLiteral("frmOffrirContrat"), [] { return new frmOffrirContrat; });
    RegisterScreen(QStringLiteral("frmArbitrage"), [] { return new frmArbitrage; });
    RegisterScreen(QStringLiteral("frmQualify"), [] { return new frmQualify; });
}
