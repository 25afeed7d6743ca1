#pragma once
#include "cards/CardContent.h"

#include <QString>
#include <functional>

class CardScreen;

// What the scouting reports and the card actions plug into the two cards. The cards own their
// controls, their loading and their closing; the report's text and the buttons' actions live in
// their own modules, which install their handlers here from their registration (called by
// RegisterCardScreens()). A card whose handler is not installed shows no report and its button
// does nothing.

// The card's buttons and actions.
enum class CardAction {
    TradeMarket,     // Command1: on or off the trade market
    BuyOut,          // Command2
    Renegotiate,     // Command3
    Raise,           // Command6
    PositionChange,  // double click on Label9 (player card only)
};

// An action runs on the card's player: PlayerName, the main slot on his row, the card itself for
// what it changes on screen (CardScreen::ShowTradeState, Form_Load after a raise, close() after a
// buy-out, which gives the opener back as any closing does).
using CardActionHandler = std::function<void(CardScreen& card)>;
void SetCardAction(CardKind kind, CardAction action, CardActionHandler handler);
CardActionHandler CardActionFor(CardKind kind, CardAction action);

// The scouting report of the player named by PlayerName. The card refreshes his trade value
// (OverallTrade) before it asks for the text and puts the main slot back on his row afterwards,
// so a composer may run any query on the main slot.
using CardTextComposer = std::function<QString()>;
void SetCardTextComposer(CardKind kind, CardTextComposer composer);
CardTextComposer CardTextComposerFor(CardKind kind);

// Tests: forget every installed handler.
void ResetCardHooks();
