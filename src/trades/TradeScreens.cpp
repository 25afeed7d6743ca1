/*
 * Binds seven screen names to factories that each build a new widget without arguments, so that
 * code elsewhere can open a screen by its name alone, as the GM's corner does when it passes
 * "frmTrade" to CreateScreen.
 */
#include "trades/TradeScreens.h"

#include "desk/ScreenRegistry.h"
#include "trades/frmCoinDG.h"
#include "trades/frmLoterie.h"
#include "trades/frmTrade.h"
#include "trades/frmTradeDeadline.h"
#include "trades/frmTradeHistory.h"
#include "trades/frmTradeOffer.h"

void RegisterTradeScreens()
{
    RegisterScreen(QStringLiteral("frmTrade"), [] { return new frmTrade; });
    RegisterScreen(QStringLiteral("frmCoinDG"), [] { return new frmCoinDG; });
    RegisterScreen(QStringLiteral("frmTradeDeadline"), [] { return new frmTradeDeadline; });
    RegisterScreen(QStringLiteral("frmTradeHistory"), [] { return new frmTradeHistory; });
    RegisterScreen(QStringLiteral("frmTradeOffer"), [] { return new frmTradeOffer; });
    RegisterScreen(QStringLiteral("frmLoterie"), [] { return new frmLoterie; });
    RegisterScreen(QStringLiteral("frmLoterieDraft"), [] { return new frmLoterieDraft; });
}
