/*
 * Reprices the free agents of both players' tables in one transaction. Each table's 'FA' rows are
 * opened in the second recordset slot and walked; a row's name is priced on one fixed scale, and
 * the result in Run.AskedSalary goes back into that row with a drawn contract length. The slot is
 * shared state: PriceFreeAgent gets only a name and writes to whichever row the slot stands on, so
 * it must be positioned first.
 */
#include "data/FreeAgentPrice.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "data/SalaryDemand.h"
#include "platform/Random.h"

namespace {

const SalaryScale& FreeAgentScale()
{
    static const SalaryScale scale{
        {{{18, 925000}, {16, 750000}, {14, 700000}, {12, 600000}, {10, 550000}}, 525000},
        {{{18, 2500000}, {16, 2100000}, {14, 1900000}, {12, 1500000}, {10, 1000000}}, 600000},
        {{
            {{{85, 4000000}, {75, 2500000}, {70, 1500000}, {65, 1000000}, {55, 800000}}, 600000},
            {{{85, 5000000}, {75, 3000000}, {70, 2000000}, {65, 1500000}, {55, 1000000}}, 700000},
            {{{85, 6000000}, {75, 4000000}, {70, 2500000}, {65, 2000000}, {55, 1500000}}, 800000},
            {{{85, 5000000}, {75, 3500000}, {70, 2500000}, {65, 2000000}, {55, 1500000}}, 800000},
            {{{85, 6000000}, {75, 3000000}, {70, 2000000}, {65, 1000000}, {55, 800000}}, 600000},
            {{{85, 5000000}, {75, 2000000}, {70, 1000000}, {65, 800000}, {55, 600000}}, 525000},
        }},
        {
            {2, {0.2, 0.15, 0.1, 0.05, -0.2}},
            {3, {0.4, 0.25, 0.2, 0.1, -0.3}},
            {4, {1.1, 0.9, 0.6, 0.3, -0.5}},
            {5, {1.5, 1.2, 0.8, 0.1, -0.6}},
        },
        {1.8, 1.5, 1.0, -0.2, -0.8},
        {
            {"Norris", 1, 2000000}, {"Vezina", 1, 2000000}, {"Jennings", 2, 1000000}, {"Roger Crozier", 2, 1000000},
            {"King Clancy", 2, 1000000}, {"Rocket", 1, 1000000}, {"Art Ross", 1, 1500000},
            {"Lester B.Pearson", 1, 2000000}, {"Selke", 1, 1200000}, {"BudLight PlusMinus", 1, 1000000},
            {"Lady Bing", 1, 1000000}, {"Hart", 1, 3000000}, {"Connie Smythe", 1, 1500000}, {"Calder", 1, 3000000},
            {"Bill Masterton", 1, 1000000}, {"Bill Masterton", 1, 1000000}, {"FirstStar", 6, 1500000},
            {"SecondStar", 6, 1000000},
        },
        false,
        false,
    };
    return scale;
}

void RepriceTable(const QString& table)
{
    // The table name is spliced into the text because SQL binds values, not identifiers.
    OpenLeagueQuery2(QStringLiteral("SELECT Nom, Salaire, AnneeCont FROM %1 WHERE Equipe = ?").arg(table), {QStringLiteral("FA")});
    Recordset& freeAgents = Run.SecondRecordset;
    const int count = freeAgents.RecordCount();
    for (int r = 0; r < count; ++r) {
        PriceFreeAgent(freeAgents["Nom"].toString());
        freeAgents.MoveNext();
    }
}

}  // namespace

// Of the rolls 1 to 100, 33 give one year (1 to 33), 33 two (34 to 66) and 34 three (67 to 100).
int FreeAgentContractLength(int roll)
{
    if (roll < 34)
        return 1;
    if (roll < 67)
        return 2;
    return 3;
}

void PriceFreeAgent(const QString& nom)
{
    // Without a salary the row stays as it was: no length is drawn and no edit begins.
    if (!AskSalary(nom, FreeAgentScale()))
        return;
    const int years = FreeAgentContractLength(PercentRoll());
    Recordset& row = Run.SecondRecordset;
    row.Edit();
    row.Set(QStringLiteral("Salaire"), static_cast<double>(Run.AskedSalary));
    row.Set(QStringLiteral("AnneeCont"), years);
    row.Update();
}

void RepriceFreeAgents()
{
    // The commit waits for both walks: an exception in the second skips it for the first table's
    // prices too.
    LeagueTransaction tx;
    RepriceTable(QStringLiteral("tblJoueurs"));
    RepriceTable(QStringLiteral("tblGardiens"));
    tx.Commit();
}
