#pragma once
#include <QString>
#include <QStringList>

#include <functional>

// The farm team of a club and the moves between it and the club, without any widget: the lists
// the farm screen shows, its call-up order, and the call-up that swaps a farm player with a
// club player of the same kind (skater or goalie).
//
// A skater is on the farm when his LineNormal is 23 or more, a goalie when his BenchPos is 3 or
// more. Farm players on waivers (Ballot) or injured are left out of every farm list.

enum class PlayerKind { Skater, Goalie };

// The sort orders of the two statistics lists, by the column head that asks for them.
enum class FarmSkaterSort { Nom, Team, Position, Games, Goals, Assists, Points, PlusMinus, Pim, PowerPlay,
                            ShortHanded, ShootOut, GameWinning, Shots };
enum class FarmGoalieSort { Nom, Team, Games, Minutes, Average, GoalsAgainst, Wins, Losses, LossesDF, LossesDP,
                            SavePct, Shutouts, Shots };

// The ORDER BY text of each sort (fixed texts, never built from data).
QString FarmSkaterOrderBy(FarmSkaterSort sort);
QString FarmGoalieOrderBy(FarmGoalieSort sort);

// The farm team's name: Ligue of the club's first staff row outside 'DUV'; empty without one.
QString FarmTeamName(const QString& team);

// Numbers the healthy farm players not on waivers 23, 24, … (goalies 3, 4, …) in their present
// call-up order; the others keep their numbers. One transaction.
void RenumberFarmOrder(const QString& team);

// The lines of the statistics lists (tab-separated columns) in the order given.
QStringList FarmSkaterStatLines(const QString& team, FarmSkaterSort sort);
QStringList FarmGoalieStatLines(const QString& team, FarmGoalieSort sort);

// The call-up order lists: "Nom (Position)" / "Nom (G)", first called up first.
QStringList CallUpOrderLines(const QString& team, PlayerKind kind);

// Moves the player at `selected` of the call-up order one place up (direction -1) or down (+1):
// he and his neighbour trade one unit of their numbers. Returns the line to select afterwards,
// or -1 when nothing moved (no selection, top line up, last line down).
int MoveInCallUpOrder(const QString& team, PlayerKind kind, int selected, int direction);

// The club players a farm player can be called up for: "Nom (Position)" / "Nom (G)" by name,
// injured players included.
QStringList ClubPlayerLines(const QString& team, PlayerKind kind);

// The text of a list line up to its first separator.
QString NameBefore(const QString& line, QChar separator);

enum class CallUpResult {
    Done,              // the two players swapped places
    Declined,          // the manager answered No to the waiver question
    NotEnoughPlayers,  // too few players outside waivers to put one on waivers
    NotAvailable,      // one of the two is no longer where the call-up expects him
};

// Whether sending club player `clubName` down goes through waivers: more than three seasons of
// experience in the league.
bool CallUpGoesThroughWaivers(PlayerKind kind, const QString& clubName);

// Calls up farm player `farmName` for club player `clubName` of `team`. A club player with more
// than three seasons of experience goes down through waivers: `putOnWaivers` is the manager's
// answer to the question (asked only then; false declines), and the organisation must keep at
// least 28 skaters (5 goalies) off waivers, the one sent down included. The called-up skater
// takes over the sent-down skater's slot and special-unit places; the sent-down skater takes the
// called-up one's place in the call-up order. Goalies swap BenchPos, and every game naming the
// sent-down goalie goes back to the coach's choice ("NA"). Nothing is shown; every write is in
// one transaction, after the answer.
CallUpResult CallUpWith(const QString& team, PlayerKind kind, const QString& farmName, const QString& clubName,
                        const std::function<bool()>& putOnWaivers);

// The call-up dialog's: CallUpWith, the waiver question asked in a message box, and the refusal
// of an organisation too small for waivers shown in another.
CallUpResult CallUpPlayer(const QString& team, PlayerKind kind, const QString& farmName, const QString& clubName);
