#include "trades/TradeScreens.h"

#include "shell/ScreenRegistry.h"

void RegisterTradeScreens()
{
}
