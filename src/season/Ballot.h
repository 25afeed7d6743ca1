#pragma once
#include "platform/Recordset.h"

#include <QString>
#include <array>
#include <vector>

// The end-of-season ballot, widget-free: its 23 steps, their candidate lines, the recording of
// an answer in tblVotes and the nominees of the comeback and community awards.

constexpr int kBallotSteps = 23;  // steps 0 to 22

// The tblVotes field, title and question of a step.
QString BallotField(int step);
QString BallotTitle(int step);
QString BallotQuestion(int step);

// One line of a step's list and the name it stands for.
struct BallotLine {
    QString text;
    QString nom;
};
// The step's candidates, in the order the queries give them (the list sorts them).
std::vector<BallotLine> BallotCandidates(int step, const QString& userTeam);

// Line layouts, from the current row of a cursor.
QString BallotSkaterLine(const Recordset& rs);
QString BallotGoalieLine(const Recordset& rs);
QString DefensiveForwardLine(const Recordset& rs);
QString CoachLine(const Recordset& coach, const QString& rankConf);
QString MoodLine(const Recordset& rs, bool goalie);
QString ComebackCandidateLine(const Recordset& rs, bool goalie);
QString ComebackVoteLine(const Recordset& rs, bool goalie, const QString& team);

enum class BallotAnswer { Recorded, OwnTeamRefused };
// Writes `nom` into the step's field of the ballot row (added when tblVotes has none). At the
// comeback and community votes (steps 4 and 5) a player of the user's own club is refused and
// nothing is written.
BallotAnswer RecordBallotAnswer(int step, const QString& nom, const QString& userTeam);

// The three best of the candidates offered one by one, best first; a score must beat a slot's
// strictly to enter, so nobody with a score of 0 or less is a nominee and equal scores keep the
// earlier candidate ahead. Empty slots hold 'NA'.
struct NomineeRanking {
    std::array<QString, 3> names{QStringLiteral("NA"), QStringLiteral("NA"), QStringLiteral("NA")};
    std::array<double, 3> scores{};
    void offer(const QString& nom, double score);
};

// Works out the comeback and community nominees from each club's candidate and writes the six
// Nomine… fields of the ballot row, in one transaction.
void ComputeBallotNominees(const QString& userTeam);
