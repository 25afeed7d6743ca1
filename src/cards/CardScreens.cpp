/*
 * Pairs the names of the two card screens with lambdas that each create a new form when called.
 */
#include "cards/CardScreens.h"

#include "cards/frmCarteGardien.h"
#include "cards/frmCarteJoueur.h"
#include "desk/ScreenRegistry.h"

void RegisterCardScreens()
{
    RegisterScreen(QStringLiteral("frmCarteJoueur"), [] { return new frmCarteJoueur; });
    RegisterScreen(QStringLiteral("frmCarteGardien"), [] { return new frmCarteGardien; });
}
