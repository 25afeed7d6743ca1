#pragma once
#include <QString>

// The floor of healthy players per position that keeps every club playable, and the moves that
// reach it: a prospect promoted, a free agent signed, a generated player.

// Healthy players a club keeps at a position: 6 centres, left and right wings, 8 defencemen, 4 goalies.
int RosterMinimum(const QString& position);

// Set by PromoteBestProspect when it moved a prospect up; the fillers clear it before each try.
extern bool ProspectPromoted;

void FillComputerRosters();
void FillCpuRosterMinimums();
void FillAllRosterMinimums();
// The user's club filled with generated players only.
void FillUserRosterGaps();
// Run.TargetTeam's best prospect at the position (fastest skater, best glove) joins the club.
void PromoteBestProspect(const QString& position);
// Run.TargetTeam signs the best free agent at the position, with a story; none: a generated player.
void SignBestFreeAgent(const QString& position);
