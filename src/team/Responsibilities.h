#pragma once
#include "desk/StaffCommon.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The captain, the two assistants and the five team rules of the user's club, kept in its row
// of tblResponsabilites, and the locker-room vote that elects the leaders.

// The five rules: their field and the values their list offers, in order.
struct TeamRule {
    QString field;
    QStringList values;
};
const std::array<TeamRule, 5>& TeamRules();  // Hopitaux, Medias, Chambreurs, Couvrefeu, Vestimentaire
// Capitaine, Assist1, Assist2.
const std::array<QString, 3>& LeaderFields();
inline const QString kNoLeader = QStringLiteral("Aucun");

struct ResponsibilitiesView {
    QStringList skaters;                 // every skater of the club, by name
    std::array<QString, 3> leaders;      // after the check below
    std::array<QString, 5> rules;        // as stored
    bool hasRow = false;
};
// Reads the club's row. A stored leader who is no longer a skater of the club becomes "Aucun",
// and the three leaders are written back.
ResponsibilitiesView LoadResponsibilities(const QString& club);

// Writes a rule's chosen text into the club's row (the row is added when the club has none).
void WriteTeamRule(const QString& club, int rule, const QString& value);
// Writes a leader chosen by hand and returns what was written: "Aucun" when the name already
// holds one of the two other letters.
QString ChooseLeader(const QString& club, int role, const QString& name);

// One band of the vote: the votes shown for places 1 to 6, and the two places (1-based) that
// exchange, 0 when none.
struct VoteBand {
    std::array<int, 6> votes;
    int swapA = 0, swapB = 0;
};
VoteBand VoteBandForRoll(int roll);

struct VoteResult {
    bool ok = false;                   // false: fewer than six voters, nothing changed
    std::array<QString, 6> names;      // places 1 to 6 after the exchange
    std::array<int, 6> votes{};
};
// The vote with a given roll: six candidates by Leadership among the club's 23 best skaters by
// Overall (ties at the 23rd kept), the band's exchange and moods, the three letters written.
VoteResult RunLockerRoomVote(const QString& club, int roll);
// The same with a percentage draw made once the candidates are known.
VoteResult RunLockerRoomVote(const QString& club);
QString VoteResultMessage(const VoteResult& result);
