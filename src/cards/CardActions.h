#pragma once
#include "desk/CardKind.h"

#include <QString>

// What the manager does from a card on one of his own players: the buy-out and the raise (action
// records "DDD" and "EEE" for the commissioner), the trade-market flag, the renegotiation of a
// last contract year and the position change. Each action makes its own checks and shows its own
// messages, so a card only calls it from its button and acts on the outcome. An action on a
// player of another club (or a name no longer in the league) does nothing.

enum class CardActionOutcome {
    Nothing,   // not one of the user's players, or a league file that failed (reported)
    Refused,   // a check failed; its message was shown
    Declined,  // the manager answered No to the question
    Done,      // the request was made
};

// Buy-out (Command2). Done: the "DDD" record is added, AlreadyFire is set and the card closes
// as when it loses the focus.
CardActionOutcome BuyOutPlayer(CardKind kind, const QString& playerName);
// Raise (Command6). Sets Run.SalaryCeiling first on every call. Done: the "EEE" record is added,
// AlreadyRaise and the new Salaire are written, the main slot is on the player's row again and
// the card loads again to show the new salary.
CardActionOutcome RaisePlayerSalary(CardKind kind, const QString& playerName);

// Trade market (Command1): flips TradeAvail of one of the user's players and warns about a
// player added this year. `onMarket` is the stored state afterwards (also for another club's
// player, whose flag does not change), for the button's picture.
struct TradeMarketChange {
    bool changed = false;
    bool onMarket = false;
};
TradeMarketChange ToggleTradeAvailability(CardKind kind, const QString& playerName);
// The button's picture for a state: TradeYes.jpg on the market, TradeNo.jpg off it.
QString TradeMarketPicture(bool onMarket);

// Renegotiation (Command3): sets Run.SalaryCeiling, Run.ContractYears and Run.AskedSalary, then
// shows the contract offer screen in "ReNegociate" mode at the top-left corner. Done: the screen
// was asked for (it shows only once registered).
CardActionOutcome RenegotiateContract(CardKind kind, const QString& playerName);

// Position change (double click on the player card's Label9, with the caption of Label1): sets
// Run.PositionChangePlayer and shows frmChangePosition at the top-left corner, leaving the main
// slot on the skater's row; Run.ScreenOpen is set so that the next menu command closes it.
CardActionOutcome RequestPositionChange(const QString& playerName);

// The cost shown by the buy-out question: 0.67 of the rest of this season's salary (out of 91
// weeks) and of the later contract years, rounded half to even to the dollar.
float BuyOutCost(double salaire, int anneeCont, int currentRound);
// The raise: 60 % more, rounded half to even, at most the ceiling.
double RaisedSalary(double salaire, float salaryCeiling);
