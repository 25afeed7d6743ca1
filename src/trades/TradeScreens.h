#pragma once

// Registers the trade proposal screen, the GM's corner, the trade-deadline screen and the trade
// history.
void RegisterTradeScreens();
