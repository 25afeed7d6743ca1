#pragma once
#include <QString>
#include <QStringList>
#include <array>

// The one-page report of a club: its record, standing, payroll, attendance, scoring and form,
// its hottest players and its leader in twenty statistics with their league ranks, and the
// four panels of its most valuable forward, goalie, defenceman and rookie.

// The payroll shown for a club: another club's payroll above the ceiling shows the ceiling less
// 150 000, below the floor the floor plus 200 000; the user's own club always shows its own.
double ShownPayroll(double salaryMass, double minPlafond, double maxPlafond, bool userClub);

// The club's rank (1-based) in tblTeam ordered by `order` (a fixed field list of the report),
// 0 when the club is not in the table.
int TeamRank(const QString& club, const QString& order);

// The report's lines for the club, in order: the sixteen team lines, then the twenty leaders.
// `userTeam` decides whose payroll is shown as it is.
QStringList TeamAnalysisLines(const QString& club, const QString& userTeam);

// One panel: a portrait (a stored path under the program's folder), a name and a text.
struct AnalysisPanel {
    QString portrait;
    QString name;
    QString text;
    bool operator==(const AnalysisPanel&) const = default;
};

// The four panels: best forward, best goalie, best defenceman, best rookie. Before the
// training camp ends (week below 9) every panel is the generic one.
std::array<AnalysisPanel, 4> TeamAnalysisPanels(const QString& club, int currentRound);
