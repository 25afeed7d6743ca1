#include "data/Payroll.h"

#include "data/LeagueCells.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/EngineOrder.h"
#include "platform/QueryRows.h"

#include <QHash>
#include <QList>

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace {

const std::array<const char*, 7> kPrices{"PrixHotDog", "PrixBiere", "PrixPopcorn", "PrixBleu",
                                         "PrixBlanc", "PrixRouge", "PrixConc"};
const std::array<const char*, 7> kAverages{"AverageHotDog", "AverageBiere", "AveragePopcorn", "AverageBleu",
                                           "AverageBlanc", "AverageRouge", "AverageConc"};

// Only the skaters this many best paid make the trade payroll.
constexpr size_t kTradeSkaters = 17;
// A skater is dressed below this line, a goalie below this bench position.
constexpr int kFarmLine = 23;
constexpr int kThirdGoalie = 3;

// A player's row as the sums need it, in the table's order.
struct PayrollPlayer {
    Value order;     // LineNormal or BenchPos: the order of the club's own query
    double salary;
    int slot;        // the same field read as a whole number
};

struct PayrollClub {
    std::vector<PayrollPlayer> skaters, goalies;
};

// Adds each row of a club's player to that club's list.
void payrollReadPlayers(const QByteArray& sql, const LeagueClubIndex& clubsByKey, std::vector<PayrollClub>& clubs,
                        std::vector<PayrollPlayer> PayrollClub::*list)
{
    WalkClubRows(sql, clubsByKey, [&](sqlite3_stmt* st, size_t club) {
        const Value order = QueryCell(st, 2);
        (clubs[club].*list).push_back(PayrollPlayer{order, QueryCell(st, 1).toDouble(), order.toInt()});
    });
}

// Whether writing `v` would leave the field as it is: a row rewritten with its own values costs
// the engine a full record (this file's rows run over several pages) and the commit its pages.
bool payrollUnchanged(const Value& stored, double v)
{
    if (stored.type() != Value::Type::Real && stored.type() != Value::Type::Int)
        return false;
    const double d = stored.toDouble();
    return d == v && std::signbit(d) == std::signbit(v);
}

// A club's players in the order of its own query: by the field, ties in the table's order.
void payrollSortPlayers(std::vector<PayrollPlayer>& players)
{
    std::stable_sort(players.begin(), players.end(),
                     [](const PayrollPlayer& a, const PayrollPlayer& b) { return EngineCompare(a.order, b.order, false) < 0; });
}

}  // namespace

void ComputePayroll()
{
    LeagueTransaction tx;
    OpenLeagueQuery(QStringLiteral("SELECT Equipe, PrixHotDog, PrixBiere, PrixPopcorn, PrixBleu, PrixBlanc, PrixRouge, "
                                   "PrixConc, SalaryMass, SalaryMassOV, SalaryMassTrade FROM tblTeam ORDER BY Equipe"));
    // The clubs are kept for their writes while the main slot moves on.
    Recordset clubs = std::move(Run.MainRecordset);

    std::array<double, kPrices.size()> priceSums{};
    const int clubCount = clubs.RecordCount();
    QHash<QByteArray, QList<int>> clubsByKey;
    for (int i = 0; i < clubCount; ++i) {
        for (size_t p = 0; p < kPrices.size(); ++p)
            priceSums[p] += clubs[kPrices[p]].toDouble();
        clubsByKey[EngineNoCaseKey(clubs["Equipe"].toString()).toUtf8()].append(i);
        clubs.MoveNext();
    }

    std::vector<PayrollClub> players(static_cast<size_t>(clubCount));
    payrollReadPlayers(QByteArrayLiteral("SELECT Equipe, Salaire, LineNormal FROM tblJoueurs"), clubsByKey, players,
                       &PayrollClub::skaters);
    payrollReadPlayers(QByteArrayLiteral("SELECT Equipe, Salaire, BenchPos FROM tblGardiens"), clubsByKey, players,
                       &PayrollClub::goalies);

    clubs.MoveFirst();
    std::vector<double> skaterSalaries;
    for (PayrollClub& club : players) {
        // Skaters by line, then goalies by bench position: the order in which the sums have always been added.
        payrollSortPlayers(club.skaters);
        payrollSortPlayers(club.goalies);
        double dressed = 0.0, full = 0.0;
        skaterSalaries.clear();
        for (const PayrollPlayer& p : club.skaters) {
            full += p.salary;
            if (p.slot < kFarmLine)
                dressed += p.salary;
            skaterSalaries.push_back(p.salary);
        }
        double bestGoalie = 0.0;
        for (size_t g = 0; g < club.goalies.size(); ++g) {
            const double salary = club.goalies[g].salary;
            full += salary;
            if (club.goalies[g].slot < kThirdGoalie)
                dressed += salary;
            bestGoalie = g == 0 ? salary : std::max(bestGoalie, salary);
        }

        // Summed from the best paid down, as the payroll of a trade has always been added.
        std::sort(skaterSalaries.begin(), skaterSalaries.end(), std::greater<>());
        const size_t counted = std::min(kTradeSkaters, skaterSalaries.size());
        double trade = 0.0;
        for (size_t k = 0; k < counted; ++k)
            trade += skaterSalaries[k];
        if (!club.goalies.empty())
            trade += bestGoalie;

        if (payrollUnchanged(clubs["SalaryMass"], dressed) && payrollUnchanged(clubs["SalaryMassOV"], full)
            && payrollUnchanged(clubs["SalaryMassTrade"], trade)) {
            clubs.MoveNext();
            continue;
        }
        clubs.Edit();
        clubs.Set(QStringLiteral("SalaryMass"), dressed);
        clubs.Set(QStringLiteral("SalaryMassOV"), full);
        clubs.Set(QStringLiteral("SalaryMassTrade"), trade);
        clubs.Update();
        clubs.MoveNext();
    }

    OpenLeagueQuery(QStringLiteral("tblSettings"));
    Recordset& settings = Run.MainRecordset;
    // A league without clubs has no average to give; a file without its settings row has nowhere to keep one.
    if (clubCount > 0 && settings.HasCurrent()) {
        std::array<double, kAverages.size()> averages{};
        bool same = true;
        for (size_t p = 0; p < kAverages.size(); ++p) {
            averages[p] = std::nearbyint(priceSums[p] / clubCount);
            same = same && payrollUnchanged(settings[kAverages[p]], averages[p]);
        }
        if (!same) {
            settings.Edit();
            for (size_t p = 0; p < kAverages.size(); ++p)
                settings.Set(QString::fromLatin1(kAverages[p]), averages[p]);
            settings.Update();
        }
    }
    tx.Commit();
}
