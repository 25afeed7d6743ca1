#pragma once
#include <QString>
#include <QStringList>

// The final roster at the end of the training camp: the healthy players of a club split between
// the club (BuildTeam False) and the farm (BuildTeam True), the limits the club must meet, and
// the lines built from the choice. Injured players are outside the lists, the counts and the
// payroll shown.

struct RosterCounts {
    int total = 0;
    int goalies = 0;
    int forwards = 0;
    int defence = 0;

    bool totalOk() const { return total == 24; }
    bool goaliesOk() const { return goalies == 2; }
    bool forwardsOk() const { return forwards >= 14; }
    bool defenceOk() const { return defence >= 8; }
    bool allOk() const { return totalOk() && goaliesOk() && forwardsOk() && defenceOk(); }
};

struct RosterLists {
    QStringList club;  // skaters by position, then goalies by name: "(C) Nom, 24 ans"
    QStringList farm;  // skaters by name, then goalies by name
    RosterCounts counts;
};

// Puts every healthy skater and goalie of the club on the club side. One transaction.
void ResetBuildTeam(const QString& team);
RosterLists FinalRosterLists(const QString& team);

// "40/57": the cap's floor and ceiling in millions, whole, halves to even.
QString CapBoundsText();
// The healthy club side's salaries in millions, one decimal (halves to even), in the regional
// number format without a trailing zero, + " millions": "45,2 millions", "45 millions".
QString ClubPayrollText(const QString& team);
QString MillionsText(double dollars);

// The Nom of a list line "(C) Nom, 24 ans": after the first blank, up to the first comma.
QString NameFromRosterLine(const QString& line);
// Puts the skater of that name, else the goalie, on the farm side (true) or the club side.
void SetBuildTeam(const QString& nom, bool farm);

// Why the club side cannot be accepted, or an empty text when it can.
QString RosterValidationMessage(const QString& team);

// Builds the lines, special units and goalie depth of the club from the chosen sides and numbers
// the farm. One transaction.
void EditTeam(const QString& team);

// Writes the sides back from the lists as shown. One transaction.
void CorrectMissBuild(const QStringList& clubLines, const QStringList& farmLines);
