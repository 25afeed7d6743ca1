#pragma once
#include <QString>
#include <functional>

// The free-agent pool's cap, the user's prospects' rights and the scouts' missions.

// With 220 free-agent skaters (30 goalies) or more, the oldest retires; the story is filed one
// time in six.
void CapFreeAgentSkaters();
void CapFreeAgentGoalies();
// The user's prospects lose a season of rights (the first lost makes the news); every prospect
// whose rights are spent becomes a free agent.
void ExpireUserProspectRights();
// The first three scouts' missions count down; a finished one marks its prospect scouted and shows
// the scout's report. The changes are saved before any report is shown; a scout row or a prospect
// that is missing is passed over.
void CountDownScouting();
// How the scout's report is shown and waited for; tests replace it. Returns the previous hook.
std::function<void()> SetScoutReportHook(std::function<void()> hook);
