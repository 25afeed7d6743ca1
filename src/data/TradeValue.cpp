#include "data/TradeValue.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "data/ValuationWeights.h"

#include <algorithm>
#include <cmath>

namespace {

struct TradeKind {
    QString table;
    const QStringList& attributes;
    QStringList freeAgents;
    QString weightPrefix;
    QString percentageField;
    bool goalie;
};

const TradeKind& SkaterKind()
{
    static const TradeKind kind{QStringLiteral("tblJoueurs"), SkaterValuationAttributes(),
                                {QStringLiteral("FA"), QStringLiteral("Agent Libre")}, QStringLiteral("AMod"),
                                QStringLiteral("ModAvants"), false};
    return kind;
}

const TradeKind& GoalieKind()
{
    static const TradeKind kind{QStringLiteral("tblGardiens"), GoalieValuationAttributes(),
                                {QStringLiteral("FA"), QStringLiteral(" Prospect Agent Libre")}, QStringLiteral("GMod"),
                                QStringLiteral("ModGardiens"), true};
    return kind;
}

// Weights row layout: the attributes' weights, the club's percentage, then the three losses.
QStringList WeightFields(const TradeKind& kind)
{
    QStringList fields = kind.goalie ? GoalieWeightFields(kind.weightPrefix) : SkaterWeightFields(kind.weightPrefix);
    return fields << kind.percentageField << QStringLiteral("LostValueStart") << QStringLiteral("LostValueMid")
                  << QStringLiteral("LostValueEnd");
}

// The loss of a last contract year: at the start of the season (and in its last week, when the
// next one is being prepared), in its middle, or from week 50 on.
double ContractYearLoss(const std::vector<double>& w, int attributeCount, int round)
{
    const size_t start = static_cast<size_t>(attributeCount) + 1;
    if (round < 25 || round == 119)
        return w[start];
    if (round < 50)
        return w[start + 1];
    return w[start + 2];
}

bool LosesValue(const Recordset& p)
{
    return p["AnneeCont"].toInt() == 1 && (p["Age"].toInt() > 26 || p["Experience"].toInt() > 5);
}

// 85 % of the Overall and 15 % of the potential on the 0..100 scale, rounded, with a bonus for a high potential.
int FixedTradeValue(const Recordset& p)
{
    const int potentiel = p["Potentiel"].toInt();
    const int base = static_cast<int>(std::nearbyint(p["Overall"].toInt() / 100.0 * 85 + potentiel / 20.0 * 15));
    const int bonus = potentiel > 17 ? 7 : potentiel > 14 ? 3 : 0;
    return base + bonus;
}

enum class Walk { Table, OnePlayer };

// The value to store in OverallTrade for the player on the slot's current row.
int TradeValueOf(const Recordset& p, const TradeKind& kind, bool algorithm, const ClubWeights& weights, Walk walk)
{
    const int attributeCount = static_cast<int>(kind.attributes.size());
    const int round = Run.CurrentRound;
    double value;
    bool floorAtZero;
    if (algorithm) {
        const QString equipe = p["Equipe"].toString();
        const std::vector<double>* w = kind.freeAgents.contains(equipe) ? nullptr : weights.ForClub(WeightsClubKey(equipe));
        if (w) {
            value = WithClubPercentage(WeightedAttributeSum(p, kind.attributes, *w), (*w)[size_t(attributeCount)]);
            if (LosesValue(p))
                value += ContractYearLoss(*w, attributeCount, round);
            floorAtZero = true;
        } else {
            // A free agent, or a club without a weights row: the fixed value, and no contract to lose value on.
            value = FixedTradeValue(p);
            floorAtZero = false;
        }
    } else {
        value = FixedTradeValue(p);
        if (LosesValue(p) && weights.First())
            value += ContractYearLoss(*weights.First(), attributeCount, round);
        if (kind.goalie && walk == Walk::Table)
            value = value - 0.05 * value;
        floorAtZero = walk == Walk::Table;
    }
    // OverallTrade holds whole numbers: a fractional loss or the goalies' cut rounds half to even.
    int stored = static_cast<int>(std::nearbyint(value));
    if (stored > 100)
        stored = 100;
    if (floorAtZero && stored < 0)
        stored = 0;
    return stored;
}

QString PlayerColumns(const TradeKind& kind)
{
    return QStringLiteral("Equipe, Overall, OverallTrade, Potentiel, Age, Experience, AnneeCont, ") + kind.attributes.join(", ");
}

void ComputeTradeValues(const TradeKind& kind)
{
    const bool algorithm = ValuationAlgorithmMode();
    const ClubWeights weights = ReadClubWeights(WeightFields(kind));
    LeagueTransaction tx;
    OpenLeagueQuery(QStringLiteral("SELECT %1 FROM %2").arg(PlayerColumns(kind), kind.table));
    Recordset& rs = Run.MainRecordset;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        const int value = TradeValueOf(rs, kind, algorithm, weights, Walk::Table);
        rs.Edit();
        rs.Set(QStringLiteral("OverallTrade"), value);
        rs.Update();
        rs.MoveNext();
    }
    tx.Commit();
}

void UpdateTradeValue(const TradeKind& kind)
{
    const bool algorithm = ValuationAlgorithmMode();
    const ClubWeights weights = ReadClubWeights(WeightFields(kind));
    OpenLeagueQuery(QStringLiteral("SELECT * FROM %1 WHERE Nom = ?").arg(kind.table), {Run.PlayerName});
    Recordset& rs = Run.MainRecordset;
    // A name that is not (or no longer) in the table has no value to refresh.
    if (!rs.HasCurrent())
        return;
    const int value = TradeValueOf(rs, kind, algorithm, weights, Walk::OnePlayer);
    // A value already stored is not written again: opening a card waits on the disk only for a change.
    const Value stored = rs[QStringLiteral("OverallTrade")];
    if (stored.type() == Value::Type::Int && stored.toLongLong() == value)
        return;
    rs.Edit();
    rs.Set(QStringLiteral("OverallTrade"), value);
    rs.Update();
}

}  // namespace

void ComputeSkaterTradeValues() { ComputeTradeValues(SkaterKind()); }
void ComputeGoalieTradeValues() { ComputeTradeValues(GoalieKind()); }
void UpdateSkaterTradeValue() { UpdateTradeValue(SkaterKind()); }
void UpdateGoalieTradeValue() { UpdateTradeValue(GoalieKind()); }
