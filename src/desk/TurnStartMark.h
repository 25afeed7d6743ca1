#pragma once
#include <QString>

// What the league file itself says of the manager's start of its current turn: the week's
// pop-ups, screens and newspaper run once a turn, and the identity file beside the league can be
// lost, copied or left behind by a stop between the two writes. The mark is written in the turn
// start's own transaction, so the league and the mark never disagree, and the identity file is
// told a turn is done only once the league holds its mark. It lives in a table of the desk's own,
// which the commissioner's programs never read, made by the first turn start that marks.

// True when the league says this club's start of its current turn (`TurnID`) is done. A mark of
// another turn, or none (a league as the commissioner sent it, or put back from his copy), means
// the turn's week has not been run in this file.
bool LeagueTurnStartDone(const QString& team);

// Makes the table of the marks where the league has none, for the turn start to call as its
// transaction begins, before the week's statements: a change of the schema makes the engine
// prepare again every statement the connection keeps (the mark makes the table too, when it is
// still missing). Nothing is written where the table stands.
void MakeLeagueTurnStartMarkTable();

// Marks the club's start of the league's current turn done: inside the turn start's transaction.
void MarkLeagueTurnStartDone(const QString& team);

// The league's current turn (`TurnID` of tblMultiLeagueInfos); a failed read is thrown, never
// taken for an empty turn.
QString LeagueCurrentTurnId();
