#include "data/Payroll.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"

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

struct PayrollClubSums {
    double dressed = 0.0, full = 0.0;
    std::vector<double> skaterSalaries;
    double bestGoalie = 0.0;
    int goalies = 0;
};

// A cell read as the query slots would read it, so that numbers convert the same way.
Value payrollCell(sqlite3_stmt* st, int i)
{
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_NULL: return Value();
    case SQLITE_INTEGER: return Value(static_cast<qint64>(sqlite3_column_int64(st, i)));
    case SQLITE_FLOAT: return Value(sqlite3_column_double(st, i));
    default: {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
        return Value(QString::fromUtf8(t, sqlite3_column_bytes(st, i)));
    }
    }
}

// Club keys compare as the league file's text columns do: ASCII letters without case.
QByteArray payrollFoldedKey(const char* text, int size)
{
    return QByteArray(text, size).toLower();
}

// Walks every player of one table once (one statement for the whole league instead of one per
// club) and hands each row of a club's player to `add` with the club's index. Rows come in the
// statement's order, so each club sees its players in the order its own query would give them.
template <typename Add>
void payrollWalkPlayers(const QByteArray& sql, const QHash<QByteArray, QList<int>>& clubsByKey, Add add)
{
    LeagueDb& db = *LeagueConnection();
    sqlite3_stmt* st = db.Prepare(sql);
    struct Reset {
        sqlite3_stmt* st;
        ~Reset() { sqlite3_reset(st); }
    } reset{st};
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        // Column 0 is the player's club; a player without one belongs to no club.
        if (sqlite3_column_type(st, 0) == SQLITE_NULL)
            continue;
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const auto it = clubsByKey.constFind(payrollFoldedKey(key, sqlite3_column_bytes(st, 0)));
        if (it == clubsByKey.constEnd())
            continue;
        for (int club : *it)
            add(st, static_cast<size_t>(club));
    }
    if (rc != SQLITE_DONE)
        db.Fail(QStringLiteral("Requête interrompue (%1)").arg(QString::fromUtf8(sql)));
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
        const QByteArray key = clubs["Equipe"].toString().toUtf8();
        clubsByKey[payrollFoldedKey(key.constData(), static_cast<int>(key.size()))].append(i);
        clubs.MoveNext();
    }

    std::vector<PayrollClubSums> sums(static_cast<size_t>(clubCount));
    // Each club's skaters by line, then its goalies by bench position: the order of the sums.
    payrollWalkPlayers(QByteArrayLiteral("SELECT Equipe, Salaire, LineNormal FROM tblJoueurs ORDER BY LineNormal, rowid"),
                       clubsByKey, [&](sqlite3_stmt* st, size_t c) {
                           PayrollClubSums& s = sums[c];
                           const double salary = payrollCell(st, 1).toDouble();
                           s.full += salary;
                           if (payrollCell(st, 2).toInt() < kFarmLine)
                               s.dressed += salary;
                           s.skaterSalaries.push_back(salary);
                       });
    payrollWalkPlayers(QByteArrayLiteral("SELECT Equipe, Salaire, BenchPos FROM tblGardiens ORDER BY BenchPos, rowid"),
                       clubsByKey, [&](sqlite3_stmt* st, size_t c) {
                           PayrollClubSums& s = sums[c];
                           const double salary = payrollCell(st, 1).toDouble();
                           s.full += salary;
                           if (payrollCell(st, 2).toInt() < kThirdGoalie)
                               s.dressed += salary;
                           s.bestGoalie = s.goalies == 0 ? salary : std::max(s.bestGoalie, salary);
                           ++s.goalies;
                       });

    clubs.MoveFirst();
    for (PayrollClubSums& s : sums) {
        // Summed from the best paid down, as the payroll of a trade has always been added.
        std::sort(s.skaterSalaries.begin(), s.skaterSalaries.end(), std::greater<>());
        const size_t counted = std::min(kTradeSkaters, s.skaterSalaries.size());
        double trade = 0.0;
        for (size_t k = 0; k < counted; ++k)
            trade += s.skaterSalaries[k];
        if (s.goalies > 0)
            trade += s.bestGoalie;

        clubs.Edit();
        clubs.Set(QStringLiteral("SalaryMass"), s.dressed);
        clubs.Set(QStringLiteral("SalaryMassOV"), s.full);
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
