/*
 * Lists contracts in their last year, filtered by club, position and status. BuildExpiringQuery
 * assembles the SQL and its parameters from the choices, and ExpiringContractLines runs the result
 * and formats the rows. The status rule exists twice, as SQL conditions and as ExpiringStatusOf,
 * and the two must change together.
 */
#include "contracts/ExpiringContracts.h"

#include "contracts/ContractList.h"
#include "data/LeagueQuery.h"

namespace {

// The three conditions do not overlap. The outer parentheses are needed because the text is
// appended after AND, which binds tighter than the OR in the first one.
QString statusCondition(ExpiringStatus status)
{
    switch (status) {
    case ExpiringStatus::FreeAgent: return QStringLiteral("(Experience > 5 OR Age > 26)");
    case ExpiringStatus::Arbitration: return QStringLiteral("(Experience < 6 AND Experience > 2 AND Age < 27)");
    case ExpiringStatus::QualifyingOffer: return QStringLiteral("(Experience < 3 AND Age < 27)");
    }
    return {};
}

// Name breaks ties in each order that does not already sort by it alone; salary runs from highest
// to lowest.
QString expiringContractsOrderClause(ExpiringOrder order)
{
    switch (order) {
    case ExpiringOrder::Team: return QStringLiteral(" ORDER BY Equipe, Nom");
    case ExpiringOrder::Nom: return QStringLiteral(" ORDER BY Nom");
    case ExpiringOrder::Position: return QStringLiteral(" ORDER BY Position, Nom");
    case ExpiringOrder::Age: return QStringLiteral(" ORDER BY Age, Nom");
    case ExpiringOrder::Salaire: return QStringLiteral(" ORDER BY Salaire DESC, Nom");
    }
    return {};
}

}  // namespace

ExpiringStatus ExpiringStatusOf(int age, int experience)
{
    // Tested first, so age alone can decide: 27 years with 1 season is a free agent, while 25
    // years with 4 seasons falls through to arbitration.
    if (experience > 5 || age > 26)
        return ExpiringStatus::FreeAgent;
    if (experience > 2)
        return ExpiringStatus::Arbitration;
    return ExpiringStatus::QualifyingOffer;
}

// The entries follow the values of ExpiringPosition, so an index in the list converts directly to
// the enum.
const QStringList& ExpiringPositionItems()
{
    static const QStringList items{QStringLiteral("Toutes les positions"), QStringLiteral("Tous les avants"),
                                   QStringLiteral("Défenseurs"),           QStringLiteral("Centres"),
                                   QStringLiteral("Ailiers droits"),       QStringLiteral("Ailiers gauche"),
                                   QStringLiteral("Gardiens")};
    return items;
}

// Same order as ExpiringStatus, from 0 to 2.
const QStringList& ExpiringStatusItems()
{
    static const QStringList items{QStringLiteral("Agents libres"), QStringLiteral("Arbitrage"),
                                   QStringLiteral("Offre qualificative")};
    return items;
}

const QString& AllTeamsItem()
{
    static const QString item = QStringLiteral("Toutes les équipes");
    return item;
}

ExpiringQuery BuildExpiringQuery(const QString& team, ExpiringPosition position, ExpiringStatus status,
                                 ExpiringOrder order)
{
    // The club filter is dropped when the text equals the all-teams item, so that item must be
    // passed exactly as AllTeamsItem returns it.
    const bool oneTeam = team != AllTeamsItem();
    const QString condition = statusCondition(status);
    const QString teamTest = oneTeam ? QStringLiteral(" AND Equipe = ?") : QString();
    ExpiringQuery q;

    if (position == ExpiringPosition::All) {
        // Columns are named because both halves of a UNION must return the same number of them;
        // the single-table queries below can use SELECT *. The %1 is replaced by each table name
        // in turn.
        const QString part = QStringLiteral("SELECT Nom, Equipe, Age, Position, Salaire, AnneeCont, Experience FROM %1 "
                                            "WHERE AnneeCont = 1")
                             + teamTest + QStringLiteral(" AND ") + condition;
        q.sql = part.arg(QStringLiteral("tblJoueurs")) + QStringLiteral(" UNION ALL ")
                + part.arg(QStringLiteral("tblGardiens")) + expiringContractsOrderClause(order);
        // The club test appears in both halves, so its value is bound twice.
        if (oneTeam)
            q.params = {team, team};
        return q;
    }
    // Goalies have their own table, so no position test is needed.
    if (position == ExpiringPosition::Goalies) {
        q.sql = QStringLiteral("SELECT * FROM tblGardiens WHERE AnneeCont = 1") + teamTest + QStringLiteral(" AND ")
                + condition + expiringContractsOrderClause(order);
        if (oneTeam)
            q.params = {team};
        return q;
    }

    QString positionTest = QStringLiteral("Position = ?");
    QString positionValue;
    switch (position) {
    case ExpiringPosition::Forwards:
        // Forwards are every skater who is not a defenceman, which is why this case reverses the
        // comparison.
        positionTest = QStringLiteral("Position <> ?");
        positionValue = QStringLiteral("D");
        break;
    case ExpiringPosition::Defence: positionValue = QStringLiteral("D"); break;
    case ExpiringPosition::Centres: positionValue = QStringLiteral("C"); break;
    case ExpiringPosition::RightWings: positionValue = QStringLiteral("RW"); break;
    case ExpiringPosition::LeftWings: positionValue = QStringLiteral("LW"); break;
    default: break;
    }
    q.sql = QStringLiteral("SELECT * FROM tblJoueurs WHERE AnneeCont = 1 AND ") + positionTest + teamTest
            + QStringLiteral(" AND ") + condition + expiringContractsOrderClause(order);
    // The position is bound before the club because its placeholder comes first in the SQL.
    q.params = {positionValue};
    if (oneTeam)
        q.params.push_back(team);
    return q;
}

QStringList ExpiringContractLines(const ExpiringQuery& query)
{
    Recordset rows = LeagueConnection()->Query(query.sql, query.params);
    QStringList lines;
    // Only columns that all the query forms return are read here, so a new field must also be
    // added to the named columns of the union.
    for (; !rows.IsEOF(); rows.MoveNext())
        lines << rows[QStringLiteral("Nom")].toString() + QLatin1Char('\t') + rows[QStringLiteral("Position")].toString()
                     + QLatin1Char('\t') + QString::number(rows[QStringLiteral("Age")].toInt()) + QStringLiteral(" ans\t")
                     + rows[QStringLiteral("Equipe")].toString() + QLatin1Char('\t')
                     + ListSalaryText(rows[QStringLiteral("Salaire")].toDouble(), QStringLiteral("$"));
    return lines;
}
