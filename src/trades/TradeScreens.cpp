#include "trades/TradeScreens.h"

#include "shell/ScreenRegistry.h"
#include "trades/frmCoinDG.h"
#include "trades/frmTrade.h"

void RegisterTradeScreens()
{
    RegisterScreen(QStringLiteral("frmTrade"), [] { return new frmTrade; });
    RegisterScreen(QStringLiteral("frmCoinDG"), [] { return new frmCoinDG; });
}
