#pragma once
#include <QRect>
#include <QString>
#include <optional>

// The playoff bracket, widget-free: fifteen best-of-seven series, sixteen labels each.

// The short code the bracket shows for a team key: the club's TeamShortCode, the one its logo
// shows too.
std::optional<QString> BracketTeamCode(const QString& teamKey);

// Label numbers of series s (1 to 15): team t's (1 or 2) code, and its score in game g (1 to 7).
inline int TeamCodeLabel(int series, int team) { return 16 * (series - 1) + 14 + team; }
inline int ScoreLabel(int series, int team, int game) { return 16 * (series - 1) + game + (team == 2 ? 7 : 0); }

// The playoff game at position `index` (0 to 104) of the schedule's rows from NoAuto 1293: its
// series (1 to 15) and game (1 to 7).
struct BracketGame {
    int series = 0;
    int game = 0;
};
BracketGame BracketGameAt(int index);
constexpr int kPlayoffGames = 105;
constexpr int kBracketSeries = 15;
constexpr int kFirstPlayoffRound = 91;

// Team 1 of a series is at home in games 1, 2, 5 and 7.
inline bool Team1AtHome(int game) { return game == 1 || game == 2 || game == 5 || game == 7; }
// The cells that show a played game's scores even when both are 0.
bool ScoresShownEvenAtZero(int series, int game);

// Who leads a series, by its wins: nobody has won yet (colours kept), team 1, team 2, or even.
enum class SeriesLead { NotStarted, Team1, Team2, Even };
SeriesLead SeriesLeadOf(int count1, int count2);

// Where the screen lays a series: its first code label's top-left corner (team 1's row; team 2's
// row is one row and a gap lower, the seven score cells follow the code at a step of one cell),
// and the framed panel around its sixteen labels.
constexpr int kBracketCell = 16;
constexpr int kBracketCodeWidth = 40;
constexpr int kBracketRowHeight = 18;
QPoint BracketSeriesOrigin(int series);
QRect BracketSeriesPanel(int series);
