#pragma once
// What the Overall and the trade value share: the attributes they weigh, the clubs' weights of
// tblResponsabilites and the mode switch of its first row.
#include "platform/Recordset.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

// The attributes in the order the weighted sums take them.
const QStringList& SkaterValuationAttributes();
const QStringList& GoalieValuationAttributes();
// The weight field of each attribute under a prefix ("OVAMod", "AMod", "OVGMod", "GMod"); the goalie
// weights spell the movement "Deplacements" where the goalie's field is "Deplacement".
QStringList SkaterWeightFields(const QString& prefix);
QStringList GoalieWeightFields(const QString& prefix);

// The named fields of every row of tblResponsabilites, read once for a whole walk.
struct ClubWeights {
    QStringList fields;
    std::vector<std::vector<double>> rows;  // in the table's own order
    QHash<QString, int> byClub;             // club key, without case as the league compares it

    const std::vector<double>* First() const { return rows.empty() ? nullptr : &rows.front(); }
    const std::vector<double>* ForClub(const QString& key) const;
};

// True when the first row of tblResponsabilites asks for the clubs' weights (algorithm mode);
// a table without rows asks for nothing, so the fixed formulas apply. Read on the main slot.
bool ValuationAlgorithmMode();
// Reads the given fields of every club's row on the second slot.
ClubWeights ReadClubWeights(const QStringList& fields);
// The club whose weights rate a player of this Equipe: a prospect ("Prospect " + key) is rated
// with his club's weights.
QString WeightsClubKey(const QString& equipe);

// The sum of the attributes' terms (weight ÷ 100) × attribute × 5, each rounded half to even before
// it is added; weights[first + i] is the weight of attributes[i].
int WeightedAttributeSum(const Recordset& player, const QStringList& attributes, const std::vector<double>& weights,
                         int first = 0);
// S plus the club's percentage of S, rounded half to even.
int WithClubPercentage(int sum, double percentage);
