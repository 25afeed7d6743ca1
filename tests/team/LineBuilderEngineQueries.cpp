// The user's line builder as it read the file before it kept the club in memory: every list it
// takes (the club's skaters or goalies matching a condition, sorted) by its own query, every
// placement written at once. The tests hold the builder of today against it.
#include "LineBuilderEngineQueries.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "team/LineModel.h"

#include <vector>

namespace EngineQueryLineBuilder {
namespace {

// What taking a role writes; 0 leaves the field as the clearing left it.
struct Role {
    int lineNormal, pp, sh, f;
};

struct RoleGroup {
    QString position;
    std::vector<Role> roles;
    bool defence;
};

const std::vector<RoleGroup>& RoleGroups()
{
    static const std::vector<RoleGroup> groups{
        {QStringLiteral("C"), {{1, 1, 0, 2}, {6, 6, 5, 0}, {11, 0, 1, 0}, {16, 0, 0, 0}}, false},
        {QStringLiteral("LW"), {{2, 2, 2, 1}, {7, 0, 0, 5}, {12, 7, 0, 0}, {17, 0, 6, 0}}, false},
        {QStringLiteral("RW"), {{3, 3, 0, 3}, {8, 0, 0, 4}, {13, 8, 0, 0}, {18, 0, 0, 0}}, false},
        {QStringLiteral("D"), {{4, 4, 3, 0}, {5, 5, 0, 0}, {9, 9, 4, 0}, {10, 10, 7, 0}, {14, 0, 8, 0}, {15, 0, 0, 0}},
         true},
    };
    return groups;
}

class Builder {
public:
    explicit Builder(LineBuild kind)
        : m_kind(kind), m_team(Run.UserTeam), m_db(LeagueConnection()),
          m_key(kind == LineBuild::Camp ? QStringLiteral("Potentiel") : QStringLiteral("Overall"))
    {
    }

    void run()
    {
        clear();
        for (const RoleGroup& g : RoleGroups())
            takeRoles(g);
        for (const RoleGroup& g : RoleGroups()) {
            fillFromFamily(g, g.defence, positionHolders(g));
            fillFromFamily(g, !g.defence, slotHolders(g));
        }
        if (m_kind == LineBuild::Season) {
            numberSeasonLeftovers();
            numberFarm();
            orderSeasonGoalies();
        } else {
            numberCampLeftovers();
            orderCampGoalies();
        }
    }

private:
    // The club's skaters matching a condition; ties keep the league file's order.
    Recordset skaters(const QString& condition, const QString& order = {}, const Params& extra = {})
    {
        Params params{m_team};
        params.insert(params.end(), extra.begin(), extra.end());
        QString sql = QStringLiteral("SELECT * FROM tblJoueurs WHERE Equipe = ? AND ") + condition + QStringLiteral(" ORDER BY ");
        if (!order.isEmpty())
            sql += order + QStringLiteral(", ");
        return m_db->Query(sql + QStringLiteral("rowid"), params);
    }
    Recordset goalies(const QString& condition, const QString& order)
    {
        return m_db->Query(QStringLiteral("SELECT * FROM tblGardiens WHERE Equipe = ? AND ") + condition
                               + QStringLiteral(" ORDER BY ") + order + QStringLiteral(", rowid"),
                           {m_team});
    }
    QString byKey() const { return m_key + QStringLiteral(" DESC"); }

    static void setPlaces(Recordset& rs, int normal, bool clearUnits)
    {
        rs.Edit();
        rs.Set(QStringLiteral("LineNormal"), normal);
        if (clearUnits) {
            rs.Set(QStringLiteral("LinePP"), 0);
            rs.Set(QStringLiteral("LineSH"), 0);
            rs.Set(QStringLiteral("LineF"), 0);
        }
        rs.Update();
    }

    static void take(Recordset& rs, const Role& role)
    {
        rs.Edit();
        rs.Set(QStringLiteral("LineNormal"), role.lineNormal);
        if (role.pp)
            rs.Set(QStringLiteral("LinePP"), role.pp);
        if (role.sh)
            rs.Set(QStringLiteral("LineSH"), role.sh);
        if (role.f)
            rs.Set(QStringLiteral("LineF"), role.f);
        rs.Update();
    }

    void clear()
    {
        Recordset healthy = skaters(QStringLiteral("Injury = 0"), QStringLiteral("LineNormal"));
        // The season build clears the 22 first places (new arrivals first); the camp clears all.
        const int count = m_kind == LineBuild::Season ? std::min(22, healthy.RecordCount()) : healthy.RecordCount();
        for (int i = 0; i < count; ++i, healthy.MoveNext())
            setPlaces(healthy, 0, true);
        if (m_kind == LineBuild::Season)
            return;
        Recordset keepers = goalies(QStringLiteral("Injury = 0"), QStringLiteral("BenchPos"));
        for (; !keepers.IsEOF(); keepers.MoveNext()) {
            keepers.Edit();
            keepers.Set(QStringLiteral("BenchPos"), 0);
            keepers.Update();
        }
    }

    void takeRoles(const RoleGroup& g)
    {
        Recordset rs = skaters(QStringLiteral("Position = ? AND Injury = 0 AND LineNormal = 0"), byKey(), {g.position});
        for (size_t r = 0; r < g.roles.size() && !rs.IsEOF(); ++r, rs.MoveNext())
            take(rs, g.roles[r]);
    }

    int positionHolders(const RoleGroup& g)
    {
        return skaters(QStringLiteral("Position = ? AND Injury = 0 AND LineNormal <> 0 AND LineNormal < 23"), {},
                       {g.position})
            .RecordCount();
    }

    int slotHolders(const RoleGroup& g)
    {
        QStringList marks;
        Params values;
        for (const Role& role : g.roles) {
            marks << QStringLiteral("?");
            values.push_back(role.lineNormal);
        }
        return skaters(QStringLiteral("LineNormal IN (%1) AND Injury = 0").arg(marks.join(QStringLiteral(", "))), {},
                       values)
            .RecordCount();
    }

    // Fills the group's last open roles, from the first already held on, each time with the
    // best unassigned skater of the family; stops when the family has nobody left.
    void fillFromFamily(const RoleGroup& g, bool defenceFamily, int held)
    {
        const QString family = defenceFamily ? QStringLiteral("Position = ?") : QStringLiteral("Position <> ?");
        for (size_t r = static_cast<size_t>(held); r < g.roles.size(); ++r) {
            Recordset candidate =
                skaters(family + QStringLiteral(" AND Injury = 0 AND LineNormal = 0"), byKey(), {QStringLiteral("D")});
            if (candidate.IsEOF())
                return;
            take(candidate, g.roles[r]);
        }
    }

    void numberSeasonLeftovers()
    {
        Recordset rest = skaters(QStringLiteral("LineNormal = 0 AND Injury = 0"));
        const int n = rest.RecordCount();
        for (int k = 1; k <= n; ++k, rest.MoveNext()) {
            // Up to four leftovers are the extras, the last one 22. Beyond four (more than 22
            // healthy skaters had no place) the extras are the first four and the others go to
            // the farm (renumbered with it next), rather than onto line places already taken.
            const int value = n <= 4 ? 22 - n + k : LastLinePlace + k;
            rest.Edit();
            rest.Set(QStringLiteral("LineNormal"), value);
            rest.Update();
        }
    }

    void numberFarm()
    {
        Recordset farm = skaters(QStringLiteral("Injury = 0 AND LineNormal > 22"), QStringLiteral("Overall DESC"));
        for (int k = 1; !farm.IsEOF(); ++k, farm.MoveNext())
            setPlaces(farm, 22 + k, true);
    }

    void numberCampLeftovers()
    {
        Recordset rest = skaters(QStringLiteral("Injury = 0 AND LineNormal = 0"), byKey());
        for (int k = 1; !rest.IsEOF(); ++k, rest.MoveNext())
            setPlaces(rest, LastLinePlace + k, true);
    }

    static void setBench(Recordset& rs, int pos)
    {
        rs.Edit();
        rs.Set(QStringLiteral("BenchPos"), pos);
        rs.Update();
    }

    void orderSeasonGoalies()
    {
        Recordset top = goalies(QStringLiteral("BenchPos < 3"), QStringLiteral("BenchPos"));
        if (top.RecordCount() >= 2) {
            const int first = top[QStringLiteral("Overall")].toInt();
            top.MoveNext();
            if (top[QStringLiteral("Overall")].toInt() > first) {
                setBench(top, 1);
                top.MovePrevious();
                setBench(top, 2);
            }
        }
        Recordset others = goalies(QStringLiteral("BenchPos > 2"), QStringLiteral("Overall DESC"));
        for (int k = 1; !others.IsEOF(); ++k, others.MoveNext())
            setBench(others, 2 + k);
    }

    void orderCampGoalies()
    {
        Recordset all = goalies(QStringLiteral("1 = 1"), byKey());
        for (int k = 1; !all.IsEOF(); ++k, all.MoveNext())
            setBench(all, k);
    }

    LineBuild m_kind;
    QString m_team;
    std::shared_ptr<LeagueDb> m_db;
    QString m_key;
};

}  // namespace

void BuildUserLines(LineBuild kind)
{
    LeagueTransaction transaction;
    Builder(kind).run();
}

}  // namespace EngineQueryLineBuilder
