/*
 * Reads the clubs' weights from tblResponsabilites and turns a player's attributes into a weighted
 * whole number. A caller builds a field list, ReadClubWeights stores each row in that order, and
 * WeightedAttributeSum pairs weights with attributes by position alone, so the two lists must keep
 * the same order. ValuationAlgorithmMode reuses the main slot, so it has to run before the caller
 * opens its own players there.
 */
#include "data/ValuationWeights.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/EngineOrder.h"

#include <cmath>

const QStringList& SkaterValuationAttributes()
{
    static const QStringList attributes{"LancerFrap", "TirPoig", "Revers", "Vitesse", "ContRond", "QualPass",
                                        "Robust", "Bagarre", "Endurance", "Leadership", "Potentiel", "QualiteVie"};
    return attributes;
}

const QStringList& GoalieValuationAttributes()
{
    static const QStringList attributes{"Reflexes", "ContRond", "QualMit", "QualBisc", "QualJamb", "Concent",
                                        "Chance", "Deplacement", "Leader", "Potentiel", "QualVie"};
    return attributes;
}

QStringList SkaterWeightFields(const QString& prefix)
{
    QStringList fields;
    for (const QString& a : SkaterValuationAttributes())
        fields << prefix + a;
    return fields;
}

QStringList GoalieWeightFields(const QString& prefix)
{
    QStringList fields;
    for (const QString& a : GoalieValuationAttributes())
        fields << prefix + (a == QLatin1String("Deplacement") ? QStringLiteral("Deplacements") : a);
    return fields;
}

const std::vector<double>* ClubWeights::ForClub(const QString& key) const
{
    // Keys are stored folded, so the lookup folds too; the pointer leads into rows and lasts only
    // as long as they do.
    const auto it = byClub.constFind(EngineNoCaseKey(key));
    return it == byClub.constEnd() ? nullptr : &rows[static_cast<size_t>(*it)];
}

bool ValuationAlgorithmMode()
{
    OpenLeagueQuery(QStringLiteral("SELECT ApplyAlgo FROM tblResponsabilites ORDER BY rowid"));
    return Run.MainRecordset.HasCurrent() && Run.MainRecordset["ApplyAlgo"].toBool();
}

ClubWeights ReadClubWeights(const QStringList& fields)
{
    // The field names are the program's own, never taken from the data.
    OpenLeagueQuery2(QStringLiteral("SELECT Equipe, %1 FROM tblResponsabilites ORDER BY rowid").arg(fields.join(", ")));
    Recordset& rs = Run.SecondRecordset;
    ClubWeights w;
    w.fields = fields;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        std::vector<double> row;
        row.reserve(static_cast<size_t>(fields.size()));
        for (const QString& f : fields)
            row.push_back(rs[f].toDouble());
        const QString key = EngineNoCaseKey(rs["Equipe"].toString());
        // A club's first row wins; later duplicates still enter rows, so each index stays the
        // row's position.
        if (!w.byClub.contains(key))
            w.byClub.insert(key, static_cast<int>(w.rows.size()));
        w.rows.push_back(std::move(row));
        rs.MoveNext();
    }
    return w;
}

QString WeightsClubKey(const QString& equipe)
{
    // "Prospect " is nine characters long: "Prospect ABC" gives "ABC".
    if (equipe.left(4) == QLatin1String("Pros"))
        return equipe.mid(9);
    return equipe;
}

// Weights must reach index first + attributes.size() - 1, as nothing checks it. An attribute of 20
// yields exactly its weight.
int WeightedAttributeSum(const Recordset& player, const QStringList& attributes, const std::vector<double>& weights, int first)
{
    int sum = 0;
    for (int i = 0; i < attributes.size(); ++i) {
        const double weight = weights[static_cast<size_t>(first + i)];
        // Each term is rounded before it is added: weight 15 on 18 is 13.4999… in this order, hence 13.
        sum += static_cast<int>(std::nearbyint(weight / 100.0 * player[attributes[i]].toInt() * 5));
    }
    return sum;
}

int WithClubPercentage(int sum, double percentage)
{
    // Half to even: 50 with 5 % adds 2.5, rounded to 2, giving 52.
    return sum + static_cast<int>(std::nearbyint(sum * (percentage / 100.0)));
}
