/*
 * Builds the bars of a club's depth chart for one group of the position list. The group's index
 * chooses the table and the position code, and club players and prospects come back mixed in one
 * list.
 */
#include "team/DepthChart.h"

#include "data/LeagueQuery.h"

namespace {
const char* const kPositions[] = {"C", "RW", "LW", "D"};
}

const QStringList& DepthChartGroups()
{
    static const QStringList groups{QStringLiteral("Centres"), QStringLiteral("Ailiers droits"),
                                    QStringLiteral("Ailiers Gauches"), QStringLiteral("Défenseurs"),
                                    QStringLiteral("Gardiens")};
    return groups;
}

std::vector<DepthChartBar> DepthChartRows(const QString& club, const QString& group)
{
    const int g = static_cast<int>(DepthChartGroups().indexOf(group));
    if (g < 0)
        return {};
    // Prospects carry a team name of their own, such as "Prospect Boston" for Boston.
    const QString prospect = QStringLiteral("Prospect ") + club;
    // Groups 0 to 3 index kPositions, so "Ailiers droits", index 1, asks for "RW"; both lists must
    // keep the same order. Index 4, the goalies, has its own table and no position test.
    Recordset rs = g < 4 ? LeagueConnection()->Query(QStringLiteral("SELECT * FROM tblJoueurs WHERE (Equipe = ? OR Equipe = ?) "
                                                                    "AND Position = ? ORDER BY Overall DESC, rowid"),
                                                     {club, prospect, QString::fromLatin1(kPositions[g])})
                         : LeagueConnection()->Query(QStringLiteral("SELECT * FROM tblGardiens WHERE (Equipe = ? OR Equipe = ?) "
                                                                    "ORDER BY Overall DESC, rowid"),
                                                     {club, prospect});
    std::vector<DepthChartBar> bars;
    for (; rs.HasCurrent(); rs.MoveNext())
        bars.push_back({rs["Nom"].toString(), rs["Overall"].toDouble(), rs["Potentiel"].toDouble() * 5});
    return bars;
}
