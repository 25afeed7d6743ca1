#pragma once
#include "desk/StaffCommon.h"

#include <QString>
#include <QStringList>

// What the GM's corner reads and writes: the waiver, market and needs lists, the user's need, the
// once-a-turn waiver claim, the waiver priority order and the jumps to the trade screen.

// Players on waivers of a club (never a free agent) not yet claimed by the user:
// "<Nom> (<Position>), soumis au ballottage par <Equipe>", by club then name.
QStringList WaiverListLines();
// Players on the trade market of a club: "<Nom> (<Position>) évolue pour <Equipe>".
QStringList MarketListLines();
// Every club's need: "<Equipe> (<caption>)", by club.
QStringList NeedsListLines();
// The user's club's saved need (0 when it has no row).
int UserNeedCode();
// Saves the user's need on his club's row.
void SaveUserNeed(int code);

// The name of a list line: its characters up to the first blank.
QString CornerLineName(const QString& line);

// Why a claim of that player is refused now (the turn's claim used, or one's own player); empty
// when it may go on to the confirmation.
DeskMessage WaiverClaimRefusal(const QString& nom);
// The claim: the turn's flag set and the "###" record added, in one transaction.
void RecordWaiverClaim(const QString& nom);
// The priority box's text: fewest points first, then more games, fewer wins, larger deficit.
QString WaiverPriorityText();

// The jump to the trade screen from the market (a player's name) or from a need (the 0-based line):
// empty message when TargetTeam, PlayerName and TradeMode are set for the trade screen.
DeskMessage GoTradeFromMarket(const QString& nom);
DeskMessage GoTradeFromNeed(int line);
