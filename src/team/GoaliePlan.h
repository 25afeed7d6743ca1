#pragma once
#include "platform/Recordset.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// A club's goalie depth (BenchPos of tblGardiens: 1 starter, 2 backup, 3 and above not dressed)
// and its goalie plan of the season (GoalieHome / GoalieAway of tblSchedule: the goalie the club
// wants in goal, or "NA" for the coach's choice). Everything works on Run.UserTeam.

// The plan's word for "no goalie named: the coach chooses".
inline const QString kGoalieCoachChoice = QStringLiteral("NA");
// What a game slot of the screen shows for the coach's choice.
inline const QString kGoalieEmptySlot = QStringLiteral("Vide");
// The plan covers at most this many of the club's next games.
constexpr int kGoaliePlanWindow = 8;

// Numbers the club's healthy goalies 1, 2, 3 … in their present BenchPos order; an injured
// goalie keeps his value. Rows already holding their number are not written.
void RenumberGoalieBench();

// The Nom of the club's two dressed goalies (BenchPos below 3), in the order the league file
// returns them; a missing one is an empty text.
std::array<QString, 2> DressedGoalies();

// While Run.CurrentRound is 90 or less: every unplayed game of the club whose plan entry names
// a goalie other than the two dressed ones goes back to "NA". Returns the entries reset.
int ResetStaleGoaliePlan();

// One game of the plan window, from the club's side.
struct GoaliePlanGame {
    int noAuto = 0;
    bool atHome = false;
    QString opponent;
    QString goalie;  // the club's plan entry: a goalie's Nom or "NA"
};
// The club's next unplayed games, in NoAuto order, at most eight (regular season and playoffs alike).
std::vector<GoaliePlanGame> GoaliePlanWindow();

// Writes the plan shown in the slots: slot k (caption k−1) goes to the k-th game of the window,
// "Vide" as "NA", any other caption as the goalie's Nom. Every game of the window is rewritten,
// in one transaction. Captions beyond the window are ignored.
void WriteGoaliePlan(const QStringList& captions);

// The starter and the backup (the club's first two goalies by BenchPos, injured ones included)
// exchange places. Nothing happens when the club has fewer than two goalies. The plan is untouched.
bool SwapStarterAndBackup();

// The eleven captions of a statistics row, left to right: Nom, Matchs, Min, V, D, DP, DF, MBA,
// PCT, BL, Tirs; this season's fields up to week 91, the playoffs' after it.
QStringList GoalieStatsRow(const Recordset& goalie, int currentRound);

// The tool tip of an opponent's logo: its record and its conference rank.
QString OpponentToolTip(const QString& club);
// "1er", "2ème", else the rank followed by "e".
QString OpponentRankText(int rankConf);

// A number as the desk writes it without a format (decimal comma of the pinned regional settings).
QString GoalieNumberText(const Value& value);
