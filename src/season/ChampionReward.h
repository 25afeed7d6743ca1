#pragma once
#include <QString>
#include <QStringList>

// The champion's screen and its reward draw, widget-free.

// The bonus player's ratings, from his copied attributes (rounded half to even).
int BonusOverall(int leadership, int lancerFrap, int tirPoig, int revers, int endurance, int robust);
int BonusOverallTrade(int overall, int potentiel, int age);

// What the reward draw gave: the message, the picture to show (a stored or program-folder path;
// empty keeps the silhouette) and the player concerned, if any.
struct ChampionReward {
    QString message;
    QString picture;
    QString playerName;
};

enum class RewardKind { BonusPlayer, Attributes, Contract };
// The first draw decides the reward: below 41 a bonus player, 41 to 80 the manager's
// attributes, 81 and more the contract.
RewardKind RewardKindFor(int roll);

// The draw and its write, for the club `userTeam`: reseeds the generator from the clock, draws
// the reward (PercentRoll, then Rnd or a second PercentRoll) and writes it at once. A reward the
// league cannot give (the bonus player already in the league, no bonus player at the drawn row,
// no skater to sign, no club row) writes nothing and says "Aucune récompense".
ChampionReward DrawChampionReward(const QString& userTeam);

// "Nom (points)" of the first row of a playoff scorers' query, or `none` without a row.
QString BestPlayoffScorer(const QString& sql, const QString& userTeam, const QString& none);

// The tooltips of the portraits.
QString SkaterPlayoffTip(const QString& nom, int buts, int passes, int points);
QString GoaliePlayoffTip(const QString& nom, int wins, double mba);
