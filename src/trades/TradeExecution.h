#pragma once
#include "trades/TradeDesk.h"

#include <QString>

// Carrying out an agreed trade: each item changes clubs, the giver promotes a farm player into the
// vacated place and the receiver files the newcomer after its depth order; the trade's article and
// the upset player's story.

// Moves one item (a player's Nom or a pick's text) from `giver` to `receiver`; an empty text does
// nothing. Throws DbError when the item names no player, or no pick the giver can hand over, so
// that the caller's transaction rolls the whole trade back.
void TransferTradeItem(const QString& item, const QString& giver, const QString& receiver);
// The same move for a player: the giver's first healthy farm player of his kind (a defenceman for a
// defenceman, any forward for a forward, any farm goalie for a goalie) takes his place and the
// later ones move up; he goes one place past the receiver's healthy depth, off the market, and off
// waivers too when `offWaivers`.
void MovePlayerWithDepthRepair(const QString& nom, const QString& giver, const QString& receiver, bool offWaivers);

// Which screen writes the article: the trade screen and the offer screen word it differently.
enum class TradeNewsScreen { Trade, Offer };
// Queues the page-1 article of a trade between the user's club and `other`: `userItems` what the
// user gives, `otherItems` what he receives. The offer screen values both sides first (the user's
// as "Main", the other's as "CPU"); the trade screen takes the totals as they stand. Draws one
// PercentRoll when more than two items changed hands.
void WriteTradeNews(TradeNewsScreen screen, const QString& other, const OfferSide& userItems,
                    const OfferSide& otherItems);
// The verdict on d = TradeTotalMain − TradeTotalOther for each screen.
QString TradeVerdict(TradeNewsScreen screen, float d, const QString& user, const QString& other);
// Upsets the first player (not a pick) of the user's side: Emotion −2 and his story queued.
// Nothing when the side holds only picks.
void EditInsulted(const OfferSide& userItems);

// The accept of an incoming offer from `other`, in one transaction that rolls back whole on any
// failure: the history rows (received items first), the user's items out then the received ones
// in, the goalie plans cleared before week 91, the article, the line-up rebuilt before week 8, the
// goalie bench renumbered and the roster's gaps filled.
void AcceptTradeOffer(const QString& other, const OfferSide& received, const OfferSide& given);

// Clears the user's planned goalies that are no longer his starter or backup.
void ClearStaleGoaliePlans();

// The trade screen's roster top-up: for the user's club and then `other`, below 6 C, 6 LW, 6 RW,
// 8 D or 4 goalies, generates target − n + 1 players of that position. TargetTeam ends on `other`.
void CreateTradePlayer(const QString& other);
