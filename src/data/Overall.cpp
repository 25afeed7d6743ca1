/*
 * Rates players from their attribute columns and writes the result back to Overall. Each public
 * function describes one players' table to ComputeOverall: its attributes, weight columns,
 * free-agent names and two plain formulas. ComputeOverall settles once whether the clubs' weights
 * apply, then walks the table on the main query slot, picks a formula row by row and commits after
 * the last row.
 */
#include "data/Overall.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "data/ValuationWeights.h"

#include <algorithm>
#include <cmath>

namespace {

int Clamp100(int value) { return std::clamp(value, 0, 100); }

int Attr(const Recordset& rs, const char* field) { return rs[QString::fromLatin1(field)].toInt(); }

// Fixed mode, every skater.
int FixedSkaterOverall(const Recordset& rs)
{
    const int sum = Attr(rs, "Leadership") + 4 * Attr(rs, "LancerFrap") + 4 * Attr(rs, "TirPoig") + 3 * Attr(rs, "Revers") +
                    Attr(rs, "Endurance") + Attr(rs, "Robust");
    // The weights add up to 14, so the division gives a weighted mean, which 5 stretches to the
    // Overall scale: six attributes at 15 sum to 210 and rate 75.
    return static_cast<int>(std::nearbyint(sum / 14.0 * 5));
}

// A free agent when the clubs' weights are in use: the same six attributes weighted otherwise.
int FreeAgentSkaterOverall(const Recordset& rs)
{
    const int sum = 2 * Attr(rs, "Leadership") + Attr(rs, "LancerFrap") + 2 * Attr(rs, "TirPoig") + 5 * Attr(rs, "Revers") +
                    Attr(rs, "Endurance") + Attr(rs, "Robust");
    // The divisor is the sum of the weights above, 2 + 1 + 2 + 5 + 1 + 1, and has to follow any
    // change to them.
    return static_cast<int>(std::nearbyint(sum / 12.0 * 5));
}

// Divided by 10.5 rather than by the weights' 11, so goalies rate a little higher; capped at 98.
int FixedGoalieOverall(const Recordset& rs)
{
    const int sum = 4 * Attr(rs, "Reflexes") + 2 * Attr(rs, "Concent") + 2 * Attr(rs, "QualMit") + Attr(rs, "QualBisc") +
                    Attr(rs, "QualJamb") + Attr(rs, "Deplacement");
    // Six attributes at 15 sum to 165 and give 78.57, stored as 79; at 20 they would reach 105,
    // which the cap brings down to 98.
    return std::min(static_cast<int>(std::nearbyint(sum / 10.5 * 5)), 98);
}

struct OverallKind {
    QString table;
    const QStringList& attributes;
    QStringList weightFields;  // the attributes' weights, then the club's percentage
    QStringList freeAgents;
    int (*fixed)(const Recordset&);
    int (*freeAgent)(const Recordset&);
};

void ComputeOverall(const OverallKind& kind)
{
    const bool algorithm = ValuationAlgorithmMode();
    ClubWeights weights;
    if (algorithm)
        weights = ReadClubWeights(kind.weightFields);
    // The percentage column is appended after one weight per attribute, so the attribute count is
    // its index.
    const size_t percentageIndex = static_cast<size_t>(kind.attributes.size());

    LeagueTransaction tx;
    OpenLeagueQuery(QStringLiteral("SELECT Equipe, Overall, %1 FROM %2").arg(kind.attributes.join(", "), kind.table));
    // This is a reference to the main slot, so nothing in the loop may open another query there.
    Recordset& rs = Run.MainRecordset;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        int overall;
        if (!algorithm) {
            overall = kind.fixed(rs);
        } else {
            const QString equipe = rs["Equipe"].toString();
            // Free agents are matched on the raw Equipe text, case and blanks included; only other
            // names go through WeightsClubKey.
            const std::vector<double>* w = kind.freeAgents.contains(equipe) ? nullptr : weights.ForClub(WeightsClubKey(equipe));
            // A club without a weights row rates its players as free agents rather than stopping the walk.
            if (w)
                overall = Clamp100(WithClubPercentage(WeightedAttributeSum(rs, kind.attributes, *w), (*w)[percentageIndex]));
            else
                overall = kind.freeAgent(rs);
        }
        rs.Edit();
        rs.Set(QStringLiteral("Overall"), overall);
        rs.Update();
        rs.MoveNext();
    }
    tx.Commit();
}

}  // namespace

void ComputeSkaterOverall()
{
    ComputeOverall({QStringLiteral("tblJoueurs"), SkaterValuationAttributes(),
                    SkaterWeightFields(QStringLiteral("OVAMod")) << QStringLiteral("OVModAvants"),
                    {QStringLiteral("FA"), QStringLiteral("Agent Libre")}, FixedSkaterOverall, FreeAgentSkaterOverall});
}

void ComputeGoalieOverall()
{
    // Both formulas are the same function, so a free-agent goalie rates alike in either mode.
    ComputeOverall({QStringLiteral("tblGardiens"), GoalieValuationAttributes(),
                    GoalieWeightFields(QStringLiteral("OVGMod")) << QStringLiteral("OVModGardiens"),
                    {QStringLiteral("FA"), QStringLiteral("Agent Libre"), QStringLiteral(" Prospect Agent Libre")},
                    FixedGoalieOverall, FixedGoalieOverall});
}
