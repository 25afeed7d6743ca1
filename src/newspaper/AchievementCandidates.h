#pragma once
#include "platform/Value.h"

#include <QString>
#include <optional>

// Candidate stories for page 3 on players' achievements, queued with Page 3. Nothing in the weekly
// cycle runs them; they stand ready for a step that wants them.

// Queues Run.NewsHeadline / NewsArticle / QueuePriority for page 3 about `nom` (through the
// second query slot, so the caller's main slot stays on its row).
void QueueAchievementArticle(const QString& nom);
// Skaters and goalies one short of a round number this season / in their career.
void QueueSeasonMilestones();
void QueueCareerMilestones();
// Skaters with a line place who have not played a league game yet (a draw per player).
void QueueFirstGameStories();
// Tops the page-3 candidates up to three with stories drawn among the league's career leaders and
// the season's projections.
void TopUpAchievementCandidates();

// 82 × value / games, rounded half to even; nothing when no game has been played.
std::optional<int> SeasonProjection(double value, int games);
