#pragma once
#include "data/StatsQuery.h"

#include <QString>
#include <QStringList>
#include <optional>

class Recordset;

// The team leaders list: its group choices, its orders, its lines with the payroll each club
// may show, the club panel and the pre-season payroll estimate.

enum class TeamLeaderSort { Team, GoalsFor, GoalsAgainst, PowerPlay, PenaltyKill, ShotsFor, ShotsAgainst, Payroll };

// The nine captions of the group list: the league, two conferences, six divisions.
const QStringList& TeamLeaderGroups();
// The clubs of group `group` (an index of TeamLeaderGroups) in the order of `sort`.
StatsQuery TeamLeaderQuery(int group, TeamLeaderSort sort);

// The payroll a club shows: another club's payroll outside the floor and cap is pulled back
// inside by 100,000 while the list is sorted by payroll, by 2,000 otherwise; the user's own
// club always shows its own.
double DisplayedPayroll(double salaryMass, bool usersClub, double minCap, double maxCap, bool payrollSort);

// A club's line: Equipe, BP, BC, the two percentages ("0.0" and " %"), shots for and against
// ("0.0") and the payroll ("###,000,000" and " $ "), joined by tabs.
QString TeamLeaderLine(const Recordset& team, double payroll);

// The list for a query: with the payroll order, the user's club stands first when above the
// cap and last when below the floor, even outside the group. Reads the cap and floor again
// (SalaryCeiling keeps the cap) and leaves the query's rows on the main slot.
QStringList TeamLeaderLines(const StatsQuery& query, bool payrollSort);

// Height of the list in pixels: 14 a line under 20 lines, else 264 (the league scrolls).
int TeamLeaderListHeight(int lines);

// The club of a list line: the text before its first tab.
QString TeamLeaderLineClub(const QString& line);

// The panel of a club.
struct TeamPanel {
    QString equipe;
    QString logo;             // stored path of the logo
    QString conferenceRank;   // "Non classé", "1er dans la Conférence Est", "4ème dans la Conférence Ouest"
    std::optional<QString> divisionRank;  // nothing for a division key the desk does not know
    QString record;           // "P points, V victoires, D défaites."
    std::optional<QString> bestScorer;    // nothing when the club has no skater
};
// Reads the club's panel; PlayerName keeps the club and SelectedDivision its division key, as
// the desk's other screens expect to find them after this one. Nothing when the club is unknown.
std::optional<TeamPanel> ReadTeamPanel(const QString& equipe);

// An estimate of the user's payroll from his best players by Overall: 4 centres, 4 left and 4
// right wings, 6 defencemen and 2 goalies of his club (prospects not counted).
float EstimatedUserPayroll();
QString PayrollWarningText(float estimate);
