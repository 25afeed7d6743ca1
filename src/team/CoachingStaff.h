#pragma once
#include "desk/StaffCommon.h"

#include <QString>
#include <QStringList>
#include <array>

class Recordset;

// The coaching staff of the user's club and its farm team, the free-agent coaches, and the
// once-per-turn request to replace a staff member.

// A rating 0–20 as the coach lists show it: 20 "A++" … 2 "F-", every other value "F--".
QString CoachGrade(int rating);
// The farm team's city of a club; empty for a club it does not know.
QString FarmCityOf(const QString& club);

// The eight ratings in list order.
const std::array<QString, 8>& CoachRatingFields();

// The six lines of the staff list (slots 1 to 6), "Vacant" lines for empty slots.
QStringList StaffListLines(const QString& club);
// One line of a coach's row; `candidate` gives the level column "Aucune" for a free agent.
QString CoachLine(const Recordset& rs, bool candidate);
// The free-agent coaches, sorted by the column under a header zone (Label14 … Label25).
QString CandidateOrder(int labelNumber);
QStringList CandidateListLines(const QString& order);
// The lines of every record of the main slot, in its order.
QStringList CandidateLinesFromMainSlot();

// Tab stops of the two lists.
const std::vector<int>& StaffTabStops();
const std::vector<int>& CandidateTabStops();

// The job security words of a head coach by Faith, with their leading blank.
QString JobSecurityText(int faith);
// The portrait's tool tip for a coach's row (record, career, and the job security of a club's
// head coach).
QString CoachToolTip(const Recordset& rs);
// The stored path of a rating bar's picture: red below 11, yellow below 15, green from 15.
QString RatingBarPicture(int rating);
// A bar's width in a frame of `frameWidth`: a rating of 20 fills the frame.
int RatingBarWidth(int rating, int frameWidth);

// Whether the replacement of this turn was already asked for.
bool CoachReplacementUsed();
// The two questions asked before the request.
QString CoachReplacementQuestion(const QString& current, const QString& candidate);
QString CoachReplacementReconfirmation();
// Queues "FFF" (current or "Vacant", Run.UserTeam, candidate) and sets AlreadyCoach, both or
// neither; the message to show afterwards.
DeskMessage RequestCoachReplacement(const QString& current, const QString& candidate);
