#pragma once
#include <QString>

#include <optional>

// What the league file itself says of the manager's start of its current turn: the week's
// pop-ups, screens and newspaper run once a turn, and the identity file beside the league can be
// lost, copied or left behind by a stop between the two writes. The mark is written in the turn
// start's own transaction, so the league and the mark never disagree; where the identity file
// says otherwise, the mark decides. It lives in a table of the desk's own, which the
// commissioner's programs never read, made by the first turn start that marks.

// True when the league says this club's start of its current turn (`TurnID`) is done, false when
// it names another turn, nothing when the league holds no mark for the club.
std::optional<bool> LeagueTurnStartDone(const QString& team);

// Marks the club's start of the league's current turn done: inside the turn start's transaction.
void MarkLeagueTurnStartDone(const QString& team);
