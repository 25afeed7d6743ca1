#pragma once

// Two batch steps of the stand-alone game: the skill ceiling of late draftees and the check of the
// user's active line-up.

// The ceiling of a capped skill for a draft round: 15 for round 3 down to 10 for round 8; 0 (none)
// for any other round.
int DraftedSkillCeiling(int round);
// Every skater and goalie drafted in 2006 or later in rounds 3 to 8: each main skill above the
// round's ceiling comes down to it.
void CapDraftedSkillsByRound();
// The first position short of healthy active players (4 C, 4 LW, 4 RW, 6 D; LineNormal 1 to 23)
// shows its message under "Erreur Alignement" and sets Run.WaitFlag; otherwise WaitFlag is False.
void CheckActiveLineupMinimums();
