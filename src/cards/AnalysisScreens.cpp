/*
 * Ties six screen names to small factories, so that a caller holding only a name can open the
 * matching screen. The lambdas build nothing until they are called, and each call makes a new
 * widget.
 */
#include "cards/AnalysisScreens.h"

#include "cards/frmAnalMatch.h"
#include "cards/frmAnalyseTeam.h"
#include "cards/frmDGHist.h"
#include "cards/frmGraphiques.h"
#include "cards/frmHonneurs.h"
#include "cards/frmTrophees.h"
#include "desk/ScreenRegistry.h"

void RegisterAnalysisScreens()
{
    RegisterScreen(QStringLiteral("frmAnalyseTeam"), [] { return new frmAnalyseTeam; });
    RegisterScreen(QStringLiteral("frmAnalMatch"), [] { return new frmAnalMatch; });
    RegisterScreen(QStringLiteral("frmTrophees"), [] { return new frmTrophees; });
    RegisterScreen(QStringLiteral("frmHonneurs"), [] { return new frmHonneurs; });
    RegisterScreen(QStringLiteral("frmDGHist"), [] { return new frmDGHist; });
    RegisterScreen(QStringLiteral("frmGraphiques"), [] { return new frmGraphiques; });
}
