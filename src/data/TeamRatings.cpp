#include "data/TeamRatings.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

constexpr int kTeamRatingsFarmLine = 23;      // a skater on this line or beyond plays on the farm
constexpr int kTeamRatingsThirdGoalie = 3;    // a goalie at this bench position or beyond is not dressed
constexpr int kDressedSkaters = 21;

struct ClubFigures {
    double Offense = 0, Defense = 0, Goalies = 0, Roughness = 0, Spirit = 0, Potential = 0, Prospects = 0, Age = 0;
};

// The clubs in key order, walked while the main slot runs each club's own queries.
Recordset OpenClubs(const QString& columns)
{
    OpenLeagueQuery(QStringLiteral("SELECT Equipe, %1 FROM tblTeam ORDER BY Equipe").arg(columns));
    return std::move(Run.MainRecordset);
}

void RateSkaters(const QString& key, ClubFigures& f)
{
    OpenLeagueQuery(QStringLiteral("SELECT Position, LineNormal, Overall, Robust, Bagarre, Emotion, Age, OverallTrade, "
                                   "Potentiel FROM tblJoueurs WHERE Equipe = ?"),
                    {key});
    Recordset& rs = Run.MainRecordset;
    const int n = rs.RecordCount();
    double offense = 0, defense = 0, roughness = 0, spirit = 0, age = 0, prospects = 0, potential = 0;
    for (int r = 0; r < n; ++r) {
        const bool dressed = rs["LineNormal"].toInt() < kTeamRatingsFarmLine;
        if (dressed) {
            const int overall = rs["Overall"].toInt();
            const double contribution = StrengthWeight(overall) * overall;
            if (rs["Position"].toString() == QLatin1String("D"))
                defense += contribution;
            else
                offense += contribution;
            roughness += rs["Robust"].toDouble() + rs["Bagarre"].toDouble();
            spirit += rs["Emotion"].toDouble();
            age += rs["Age"].toDouble();
        } else {
            prospects += rs["OverallTrade"].toDouble();
        }
        potential += rs["Potentiel"].toDouble();
        rs.MoveNext();
    }
    f.Offense = offense;
    f.Defense = defense;
    f.Roughness = roughness;
    f.Spirit = spirit;
    f.Age = age;
    // A club without skaters has no mean potential, and one that dresses all it has no farm to
    // average: both figures are 0 rather than a division by zero or by a negative count.
    f.Potential = n > 0 ? std::nearbyint(100.0 * (potential / n)) : 0.0;
    f.Prospects = n > kDressedSkaters ? 100.0 * std::nearbyint(prospects / (n - kDressedSkaters)) : 0.0;
}

// The dressed goalies' strength and the sum of their ages.
void RateGoalies(const QString& key, double& strength, double& age)
{
    OpenLeagueQuery(QStringLiteral("SELECT Overall, BenchPos, Age FROM tblGardiens WHERE Equipe = ? ORDER BY Overall DESC"),
                    {key});
    Recordset& rs = Run.MainRecordset;
    strength = 0;
    age = 0;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        if (rs["BenchPos"].toInt() < kTeamRatingsThirdGoalie) {
            const int overall = rs["Overall"].toInt();
            strength += StrengthWeight(overall) * overall;
            age += rs["Age"].toDouble();
        }
        rs.MoveNext();
    }
}

// Rank k to the k-th club in the figure's order; equal figures keep the clubs' key order.
std::vector<int> Ranks(const std::vector<ClubFigures>& clubs, double ClubFigures::*figure, bool lowestFirst)
{
    std::vector<size_t> order(clubs.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return lowestFirst ? clubs[a].*figure < clubs[b].*figure : clubs[a].*figure > clubs[b].*figure;
    });
    std::vector<int> rank(clubs.size());
    for (size_t k = 0; k < order.size(); ++k)
        rank[order[k]] = static_cast<int>(k) + 1;
    return rank;
}

}  // namespace

double StrengthWeight(int overall)
{
    if (overall > 80)
        return 2.1;
    if (overall > 75)
        return 1.7;
    if (overall > 65)
        return 1.5;
    if (overall > 60)
        return 0.8;
    if (overall > 55)
        return 0.6;
    return 0.4;
}

void ComputeTeamRatings()
{
    LeagueTransaction tx;
    Recordset clubs = OpenClubs(QStringLiteral(
        "Offense, Defense, Goalies, Roughness, Spirit, Potential, Prospects, Age, OffenseRank, DefenseRank, "
        "GoaliesRank, RoughnessRank, SpiritRank, PotentialRank, ProspectsRank, AgeRank"));
    std::vector<ClubFigures> figures(static_cast<size_t>(clubs.RecordCount()));
    for (ClubFigures& f : figures) {
        const QString key = clubs["Equipe"].toString();
        RateSkaters(key, f);
        double goalieAge = 0;
        RateGoalies(key, f.Goalies, goalieAge);
        f.Age += goalieAge;
        clubs.MoveNext();
    }

    struct RankedFigure { const char* field; const char* rankField; double ClubFigures::*figure; bool lowestFirst; };
    static const RankedFigure ranked[] = {
        {"Goalies", "GoaliesRank", &ClubFigures::Goalies, false},
        {"Offense", "OffenseRank", &ClubFigures::Offense, false},
        {"Defense", "DefenseRank", &ClubFigures::Defense, false},
        {"Roughness", "RoughnessRank", &ClubFigures::Roughness, false},
        {"Spirit", "SpiritRank", &ClubFigures::Spirit, false},
        {"Prospects", "ProspectsRank", &ClubFigures::Prospects, false},
        {"Potential", "PotentialRank", &ClubFigures::Potential, false},
        {"Age", "AgeRank", &ClubFigures::Age, true},
    };
    std::vector<std::vector<int>> ranks;
    for (const RankedFigure& r : ranked)
        ranks.push_back(Ranks(figures, r.figure, r.lowestFirst));

    clubs.MoveFirst();
    for (size_t c = 0; c < figures.size(); ++c) {
        clubs.Edit();
        for (size_t r = 0; r < std::size(ranked); ++r) {
            clubs.Set(QString::fromLatin1(ranked[r].field), figures[c].*ranked[r].figure);
            clubs.Set(QString::fromLatin1(ranked[r].rankField), ranks[r][c]);
        }
        clubs.Update();
        clubs.MoveNext();
    }
    tx.Commit();
}

void ComputeOverallReg()
{
    LeagueTransaction tx;
    OpenLeagueQuery(QStringLiteral("SELECT OffenseRank, DefenseRank, GoaliesRank, OverallReg FROM tblTeam"));
    Recordset& rs = Run.MainRecordset;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        rs.Edit();
        rs.Set(QStringLiteral("OverallReg"),
               rs["OffenseRank"].toInt() + rs["DefenseRank"].toInt() + rs["GoaliesRank"].toInt());
        rs.Update();
        rs.MoveNext();
    }
    tx.Commit();
}

void RateTeamGoalies()
{
    LeagueTransaction tx;
    Recordset clubs = OpenClubs(QStringLiteral("Goalies, GoaliesRank"));
    std::vector<ClubFigures> figures(static_cast<size_t>(clubs.RecordCount()));
    for (ClubFigures& f : figures) {
        double age = 0;
        RateGoalies(clubs["Equipe"].toString(), f.Goalies, age);
        clubs.MoveNext();
    }
    const std::vector<int> ranks = Ranks(figures, &ClubFigures::Goalies, false);
    clubs.MoveFirst();
    for (size_t c = 0; c < figures.size(); ++c) {
        clubs.Edit();
        clubs.Set(QStringLiteral("Goalies"), figures[c].Goalies);
        clubs.Set(QStringLiteral("GoaliesRank"), ranks[c]);
        clubs.Update();
        clubs.MoveNext();
    }
    tx.Commit();
}
