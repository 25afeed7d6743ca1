#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// The goalie plan of the club's four training-camp games (tblScheduleGoalieCamp): for each game
// the goalie who starts, the one who relieves him and when. Everything works on Run.UserTeam.

constexpr int kCampGoalieGames = 4;

// The three moments the second goalie can come in, in the lists' order; "Jamais" is never.
const QStringList& CampSubstitutions();

struct CampGoalieGame {
    int noAuto = 0;
    QString vs;
    QString gardien1;
    QString gardien2;
    QString substitution;
};

// The club's camp rows in NoAuto order (row j is camp game j), at most four.
std::vector<CampGoalieGame> CampGoaliePlan();

// The club's healthy goalies, by name: what the lists offer.
QStringList HealthyGoalieNames();

// A row whose first or second goalie is not a healthy goalie of the club gets the club's two
// healthy goalies of highest Potentiel and "Jamais". A row that would not change is not
// written; all repairs go in one transaction. Returns the rows written.
int RepairCampGoaliePlan();

// The camp games of the club still to play (Round above 2, Camp, not Done).
int CampGamesLeft();
// Column j (1 to 4) can be changed while 5 − j ≤ gamesLeft ≤ 4: the first games, played, lock first.
bool CampColumnEnabled(int column, int gamesLeft);

// Writes the first (second = false) or second goalie of camp game j when it differs from the
// game's other goalie. Refused (nothing written) when both would be the same goalie, or when
// the club has no row j; then *stored receives the row's value, which the list goes back to.
bool SetCampGoalie(int game, bool second, const QString& goalie, const QString& otherGoalie, QString* stored = nullptr);

// Writes the substitution of camp game j as chosen. False when the club has no row j.
bool SetCampSubstitution(int game, const QString& substitution);

// A fresh plan for the club: its four camp rows face the opponents of its camp games (NoAuto
// above 2) and get its two healthy goalies of highest Potentiel and "Jamais".
void InitCampGoalieSchedule();
