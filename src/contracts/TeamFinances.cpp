/*
 * Reads a club's row of tblTeam into a plain struct, and steps and ranks its prices. Two tables of
 * column names, PriceRows and StatementFields, drive the reading: a position in the table is the
 * index in the struct, so their order cannot change alone. An unknown club or price row raises
 * DbError before a field is read. WritePriceStep reads the row afresh and does not depend on an
 * earlier TeamFinances.
 */
#include "contracts/TeamFinances.h"

#include "data/LeagueQuery.h"

#include <cmath>

namespace {
const QString kTeamTable = QStringLiteral("tblTeam");

Recordset teamRow(const QString& team)
{
    Recordset row = LeagueConnection()->Query(QStringLiteral("SELECT * FROM tblTeam WHERE Equipe = ?"), {team});
    if (row.IsEOF())
        throw DbError(QStringLiteral("L'équipe %1 est introuvable.").arg(team));
    return row;
}

// Accepts 0 to 6. The sign is tested before the cast, because -1 turned into size_t would be a
// huge index.
const PriceRow& priceRow(int row)
{
    if (row < 0 || row >= static_cast<int>(PriceRows().size()))
        throw DbError(QStringLiteral("Prix inconnu : %1").arg(row));
    return PriceRows()[static_cast<size_t>(row)];
}
}  // namespace

const std::array<PriceRow, 7>& PriceRows()
{
    static const std::array<PriceRow, 7> rows{{{"PrixBiere", 20},
                                               {"PrixHotDog", 20},
                                               {"PrixPopcorn", 20},
                                               {"PrixRouge", 200},
                                               {"PrixBlanc", 200},
                                               {"PrixBleu", 200},
                                               {"PrixConc", 200}}};
    return rows;
}

// Balance has to stay last: TeamFinances::balance() reads index 14.
const std::array<const char*, 15>& StatementFields()
{
    static const std::array<const char*, 15> fields{
        "ActifInitial", "RevBillets",     "RevBiere",     "RevHotDogs",  "RevConc",
        "RevAcces",     "Actif",          "PassifInitial", "PasSalaire", "PasSalaireResSplit",
        "PasEmploySplit", "PasBailSplit", "PasTaxSplit",  "Passif",      "Balance"};
    return fields;
}

TeamFinances ReadTeamFinances(const QString& team)
{
    Recordset row = teamRow(team);
    TeamFinances f;
    for (size_t i = 0; i < f.prices.size(); ++i)
        f.prices[i] = row[QString::fromLatin1(PriceRows()[i].field)].toDouble();
    for (size_t i = 0; i < f.statement.size(); ++i)
        f.statement[i] = row[QString::fromLatin1(StatementFields()[i])].toDouble();
    return f;
}

std::optional<double> SteppedPrice(double shown, double upper, bool up)
{
    if (up)
        return shown < upper ? std::optional<double>(shown + 0.5) : std::nullopt;
    return shown > 0.5 ? std::optional<double>(shown - 0.5) : std::nullopt;
}

void WritePriceStep(const QString& team, int row, double delta)
{
    const QString field = QString::fromLatin1(priceRow(row).field);
    Recordset rs = teamRow(team);
    rs.Edit();
    rs.Set(field, rs[field].toDouble() + delta);
    rs.Update();
}

int PriceRank(const QString& team, int row)
{
    const QString field = QString::fromLatin1(priceRow(row).field);
    // The field is one of the seven price names; the table must have it before it is ordered on.
    if (!LeagueConnection()->Columns(kTeamTable).contains(field))
        throw DbError(QStringLiteral("Champ inconnu dans tblTeam : ") + field);
    Recordset rs = LeagueConnection()->Query(QStringLiteral("SELECT Equipe FROM tblTeam ORDER BY \"%1\" DESC").arg(field));
    // The rank is the place in the sorted rows, so two clubs at the same price get different
    // ranks, in the order the database returns them.
    for (int n = 1; n <= 30 && !rs.IsEOF(); ++n, rs.MoveNext())
        if (rs[QStringLiteral("Equipe")].toString() == team)
            return n;
    return 0;
}

QString PriceRankText(int rank)
{
    if (rank <= 0)
        return {};
    return rank == 1 ? QStringLiteral("(1er)") : QStringLiteral("(%1e)").arg(rank);
}
