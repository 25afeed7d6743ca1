#pragma once
#include <QString>

// Salary arbitration of an expiring player at the season's end: the player's one-year demand,
// the user's offer, and a judge who grants one or the other.

// Sets Run.ContractYears to 1, Run.AskedSalary to the player's one-year demand and
// Run.SalaryCeiling to a fifth of this season's MaxPlafond, the demand held to it.
void PrepareArbitrationDemand(const QString& nom);

// The texts the window shows before the ruling.
struct ArbitrationView {
    QString identity;  // "<Nom>, centre" …
    QString age;       // "<Age> ans"
    QString demand;    // "Désire obtenir <amount>"
    QString judge;     // the judge's invitation
};
ArbitrationView DescribeArbitration(const QString& nom);

// Respect + Influence + Popularite of the user's club (3 to 30).
int ArbitrationScore();
// What a club loses before the judge by the offer's share of the demand.
int ArbitrationPenalty(double ratio);

enum class ArbitrationOutcome { TimeWasted, Club, Player };
// The judge's ruling. An offer at or above the demand wastes his time (the offer is granted); one
// at or below half the demand loses at once; otherwise a draw 1 + round(29 × r) above the score
// less the penalty gives the player his demand (Rnd).
ArbitrationOutcome JudgeArbitration(double offer, double asked, int score);

struct RulingTexts {
    QString sound;    // stored path under the program's folder
    QString judge;    // the speech bubble
    QString message;  // titled "Décision du juge"
};
RulingTexts DescribeRuling(ArbitrationOutcome outcome, const QString& managerLastName, const QString& player);
// The salary the ruling grants: the offer, or the demand when the player wins.
double GrantedSalary(ArbitrationOutcome outcome, double offer, double asked);

// The player keeps his place for one year at `granted`, unhappy (Emotion -1), and the 'WWW'
// record of the ruling is added. One transaction.
void ApplyArbitrationRuling(double granted);
