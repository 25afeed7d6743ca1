#pragma once
#include <QString>
#include <QStringList>

// The lifetime record between the user's club and an opponent, kept in tblMatchup: the row of
// one club, the column of the other, each cell "wins,losses,goals for,goals against," with a
// comma after every number.
struct MatchupRecord {
    int wins = 0;
    int losses = 0;
    int goalsFor = 0;
    int goalsAgainst = 0;
    // False when the cell could not be read as four whole numbers; the figures are then 0.
    bool readable = true;
    bool operator==(const MatchupRecord&) const = default;
};

// Reads one cell. An empty cell is a record of no game (readable, all 0); the final comma may
// be missing and blanks around a number are ignored; anything else (fewer than four numbers, a
// number that is not whole and non-negative, a fifth value) gives an unreadable record.
MatchupRecord ParseMatchupCell(const QString& cell);

// The record line: "3 victoires, 1 défaites, 12 BP, 8 BC."; for an unreadable record a plain
// notice instead of figures that would be wrong.
QString MatchupRecordText(const MatchupRecord& record);
// The title over it: "Fiche à vie contre " + opponent + " :".
QString MatchupTitle(const QString& opponent);

// The cell of the user's club against the opponent. The opponent's column is named after its key
// (TeamColumnName) and is read only when it is one of the table's real columns; the user's row
// is found under the same name, or under the key as it stands; a missing row or column gives an
// unreadable record.
MatchupRecord ReadMatchup(const QString& userTeam, const QString& opponent);

// Which of the two markers of a rating row show, from the two clubs' ranks (1 = best).
enum class MarkerSide { UserOnly, OpponentOnly, Both };
MarkerSide CompareRanks(int userRank, int opponentRank);

// The five rank fields of the rows, in order: offence, defence, roughness, goaltending, spirit.
const QStringList& MatchupRankFields();

// The opponents of the user's next games not yet played (rookie-camp games left out), in the
// schedule's order, at most `limit`. The same club may come more than once.
QStringList NextOpponents(const QString& userTeam, int limit = 5);
