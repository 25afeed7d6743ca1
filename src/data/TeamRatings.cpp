#include "data/TeamRatings.h"

#include "data/LeagueCells.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/EngineOrder.h"
#include "platform/QueryRows.h"

#include <QHash>
#include <QList>

#include <sqlcipher/sqlite3.h>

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

// The clubs in key order, kept for their writes while the main slot moves on.
Recordset OpenClubs(const QString& columns)
{
    OpenLeagueQuery(QStringLiteral("SELECT Equipe, %1 FROM tblTeam ORDER BY Equipe").arg(columns));
    return std::move(Run.MainRecordset);
}

// Each club's index in `clubs` under its folded key (two rows may share a key).
QHash<QByteArray, QList<int>> teamRatingsClubIndex(Recordset& clubs)
{
    QHash<QByteArray, QList<int>> byKey;
    clubs.MoveFirst();
    for (int i = 0; i < clubs.RecordCount(); ++i) {
        byKey[EngineNoCaseKey(clubs["Equipe"].toString()).toUtf8()].append(i);
        clubs.MoveNext();
    }
    clubs.MoveFirst();
    return byKey;
}

struct TeamRatingsSkaterSums {
    int n = 0;
    double potential = 0, prospects = 0;
};

// Every club's skater figures, in one pass over the league's skaters.
void RateSkaters(const QHash<QByteArray, QList<int>>& clubsByKey, std::vector<ClubFigures>& figures)
{
    std::vector<TeamRatingsSkaterSums> sums(figures.size());
    // In the table's own order, as each club's query by key has always walked them.
    WalkClubRows(
        QByteArrayLiteral("SELECT Equipe, Position, LineNormal, Overall, Robust, Bagarre, Emotion, Age, OverallTrade, "
                          "Potentiel FROM tblJoueurs ORDER BY rowid"),
        clubsByKey, [&](sqlite3_stmt* st, size_t c) {
            ClubFigures& f = figures[c];
            TeamRatingsSkaterSums& s = sums[c];
            if (QueryCell(st, 2).toInt() < kTeamRatingsFarmLine) {
                const int overall = QueryCell(st, 3).toInt();
                const double contribution = StrengthWeight(overall) * overall;
                if (QueryCell(st, 1).toString() == QLatin1String("D"))
                    f.Defense += contribution;
                else
                    f.Offense += contribution;
                f.Roughness += QueryCell(st, 4).toDouble() + QueryCell(st, 5).toDouble();
                f.Spirit += QueryCell(st, 6).toDouble();
                f.Age += QueryCell(st, 7).toDouble();
            } else {
                s.prospects += QueryCell(st, 8).toDouble();
            }
            s.potential += QueryCell(st, 9).toDouble();
            ++s.n;
        });
    for (size_t c = 0; c < figures.size(); ++c) {
        const TeamRatingsSkaterSums& s = sums[c];
        // A club without skaters has no mean potential, and one that dresses all it has no farm to
        // average: both figures are 0 rather than a division by zero or by a negative count.
        figures[c].Potential = s.n > 0 ? std::nearbyint(100.0 * (s.potential / s.n)) : 0.0;
        figures[c].Prospects = s.n > kDressedSkaters ? 100.0 * std::nearbyint(s.prospects / (s.n - kDressedSkaters)) : 0.0;
    }
}

struct TeamRatingsGoalie {
    Value overall;
    int benchPos;
    double age;
};

// Every club's dressed goalies' strength, and the sum of their ages when `ages` is given.
void RateGoalies(const QHash<QByteArray, QList<int>>& clubsByKey, std::vector<ClubFigures>& figures,
                 std::vector<double>* ages)
{
    std::vector<std::vector<TeamRatingsGoalie>> goalies(figures.size());
    WalkClubRows(QByteArrayLiteral("SELECT Equipe, Overall, BenchPos, Age FROM tblGardiens"), clubsByKey,
                           [&](sqlite3_stmt* st, size_t c) {
                               goalies[c].push_back({QueryCell(st, 1), QueryCell(st, 2).toInt(),
                                                     QueryCell(st, 3).toDouble()});
                           });
    for (size_t c = 0; c < figures.size(); ++c) {
        // Best first, ties in the table's order: the order in which the sums have always been added.
        std::stable_sort(goalies[c].begin(), goalies[c].end(), [](const TeamRatingsGoalie& a, const TeamRatingsGoalie& b) {
            return EngineCompare(b.overall, a.overall, false) < 0;
        });
        for (const TeamRatingsGoalie& g : goalies[c]) {
            if (g.benchPos < kTeamRatingsThirdGoalie) {
                const int overall = g.overall.toInt();
                figures[c].Goalies += StrengthWeight(overall) * overall;
                if (ages)
                    (*ages)[c] += g.age;
            }
        }
    }
}

// Whether writing `v` would leave the field as it is: a row rewritten with its own values costs
// the engine a full record (this file's rows run over several pages) and the commit its pages.
bool teamRatingsUnchanged(const Value& stored, double v)
{
    if (stored.type() != Value::Type::Real && stored.type() != Value::Type::Int)
        return false;
    const double d = stored.toDouble();
    return d == v && std::signbit(d) == std::signbit(v);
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
    const QHash<QByteArray, QList<int>> clubsByKey = teamRatingsClubIndex(clubs);
    RateSkaters(clubsByKey, figures);
    std::vector<double> goalieAges(figures.size(), 0.0);
    RateGoalies(clubsByKey, figures, &goalieAges);
    // The skaters' age sum first, then the goalies' sum added to it.
    for (size_t c = 0; c < figures.size(); ++c)
        figures[c].Age += goalieAges[c];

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
        bool same = true;
        for (size_t r = 0; r < std::size(ranked) && same; ++r)
            same = teamRatingsUnchanged(clubs[ranked[r].field], figures[c].*ranked[r].figure)
                && teamRatingsUnchanged(clubs[ranked[r].rankField], ranks[r][c]);
        if (same) {
            clubs.MoveNext();
            continue;
        }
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
    RateGoalies(teamRatingsClubIndex(clubs), figures, nullptr);
    const std::vector<int> ranks = Ranks(figures, &ClubFigures::Goalies, false);
    clubs.MoveFirst();
    for (size_t c = 0; c < figures.size(); ++c) {
        if (teamRatingsUnchanged(clubs["Goalies"], figures[c].Goalies) && teamRatingsUnchanged(clubs["GoaliesRank"], ranks[c])) {
            clubs.MoveNext();
            continue;
        }
        clubs.Edit();
        clubs.Set(QStringLiteral("Goalies"), figures[c].Goalies);
        clubs.Set(QStringLiteral("GoaliesRank"), ranks[c]);
        clubs.Update();
        clubs.MoveNext();
    }
    tx.Commit();
}
