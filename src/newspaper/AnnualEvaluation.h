#pragma once
#include <QString>
#include <optional>

// The playoff weeks' review of one skater of the club (row CurrentRound − 91 by games played):
// a report card, or a note on his life habits when he played fewer than 45 games.
void QueueAnnualEvaluation();
void QueueLifeHabitsArticle();

// The grade step (1 best .. 20) of a season's points; the step after the games adjustment, or
// nothing when too few games were played to grade him.
int EvaluationBaseStep(int points, bool defenceman);
std::optional<int> EvaluationStep(int points, bool defenceman, int games);
QString EvaluationLetter(int step);
