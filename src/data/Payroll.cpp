#include "data/Payroll.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"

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

}  // namespace

void ComputePayroll()
{
    LeagueTransaction tx;
    OpenLeagueQuery(QStringLiteral("SELECT Equipe, PrixHotDog, PrixBiere, PrixPopcorn, PrixBleu, PrixBlanc, PrixRouge, "
                                   "PrixConc, SalaryMass, SalaryMassOV, SalaryMassTrade FROM tblTeam ORDER BY Equipe"));
    // The clubs are walked while the main slot runs each club's own queries.
    Recordset clubs = std::move(Run.MainRecordset);

    std::array<double, kPrices.size()> priceSums{};
    const int clubCount = clubs.RecordCount();
    for (int i = 0; i < clubCount; ++i) {
        for (size_t p = 0; p < kPrices.size(); ++p)
            priceSums[p] += clubs[kPrices[p]].toDouble();
        const QString key = clubs["Equipe"].toString();

        double dressed = 0.0, full = 0.0, trade = 0.0;
        OpenLeagueQuery(QStringLiteral("SELECT Salaire, LineNormal FROM tblJoueurs WHERE Equipe = ? ORDER BY LineNormal"),
                        {key});
        Recordset& skaters = Run.MainRecordset;
        std::vector<double> skaterSalaries;
        skaterSalaries.reserve(static_cast<size_t>(skaters.RecordCount()));
        for (int r = 0; r < skaters.RecordCount(); ++r) {
            const double salary = skaters["Salaire"].toDouble();
            full += salary;
            if (skaters["LineNormal"].toInt() < kFarmLine)
                dressed += salary;
            skaterSalaries.push_back(salary);
            skaters.MoveNext();
        }

        OpenLeagueQuery(QStringLiteral("SELECT Salaire, BenchPos FROM tblGardiens WHERE Equipe = ? ORDER BY BenchPos"),
                        {key});
        Recordset& goalies = Run.MainRecordset;
        double bestGoalie = 0.0;
        for (int r = 0; r < goalies.RecordCount(); ++r) {
            const double salary = goalies["Salaire"].toDouble();
            full += salary;
            if (goalies["BenchPos"].toInt() < kThirdGoalie)
                dressed += salary;
            bestGoalie = r == 0 ? salary : std::max(bestGoalie, salary);
            goalies.MoveNext();
        }

        // Summed from the best paid down, as the payroll of a trade has always been added.
        std::sort(skaterSalaries.begin(), skaterSalaries.end(), std::greater<>());
        const size_t counted = std::min(kTradeSkaters, skaterSalaries.size());
        for (size_t s = 0; s < counted; ++s)
            trade += skaterSalaries[s];
        if (goalies.RecordCount() > 0)
            trade += bestGoalie;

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
        settings.Edit();
        for (size_t p = 0; p < kAverages.size(); ++p)
            settings.Set(QString::fromLatin1(kAverages[p]), std::nearbyint(priceSums[p] / clubCount));
        settings.Update();
    }
    tx.Commit();
}
