#include "team/LineBuilder.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/EngineOrder.h"
#include "platform/QueryRows.h"
#include "team/LineModel.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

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

// How the file compares a whole-number column's value with the number n (`column < n` and the
// like): below zero, zero or above zero; none for a null, which no comparison finds. A text the
// column kept as text sorts after every number.
std::optional<int> builderCompare(const Value& v, int n)
{
    switch (v.type()) {
    case Value::Type::Null:
        return std::nullopt;
    case Value::Type::Int:
        return v.toLongLong() < n ? -1 : (v.toLongLong() > n ? 1 : 0);
    case Value::Type::Real:
        return v.toDouble() < n ? -1 : (v.toDouble() > n ? 1 : 0);
    case Value::Type::Text:
        break;
    }
    return 1;
}

bool builderIs(const Value& v, int n) { return builderCompare(v, n) == 0; }

// Whether the file holds the same value with the same storage type.
bool builderSame(const Value& a, const Value& b)
{
    if (a.type() != b.type())
        return false;
    switch (a.type()) {
    case Value::Type::Null: return true;
    case Value::Type::Int: return a.toLongLong() == b.toLongLong();
    case Value::Type::Real: return a.toDouble() == b.toDouble();
    case Value::Type::Text: return a.toString() == b.toString();
    }
    return false;
}

// Writes the fields of a row that end other than the file holds them.
void builderWrite(LeagueDb& db, const char* table, qint64 rowid, const QStringList& fields, const Value* now, const Value* before)
{
    QString sets;
    Params values;
    for (qsizetype k = 0; k < fields.size(); ++k) {
        if (builderSame(now[k], before[k]))
            continue;
        sets += (sets.isEmpty() ? QString() : QStringLiteral(", ")) + QLatin1Char('"') + fields[k] + QStringLiteral("\" = ?");
        values.push_back(now[k]);
    }
    if (values.empty())
        return;
    values.push_back(rowid);
    db.Exec(QStringLiteral("UPDATE \"%1\" SET %2 WHERE rowid = ?").arg(QLatin1String(table), sets), values);
}

struct BuildSkater {
    qint64 rowid = 0;
    int group = -1;        // the role group whose position `Position = ?` finds, -1 none
    bool hasPosition = false;
    bool healthy = false;  // Injury = 0
    EngineKey key, overall;
    std::array<Value, 4> lines, before;  // LineNormal, LinePP, LineSH, LineF
};

struct BuildGoalie {
    qint64 rowid = 0;
    bool healthy = false;
    Value overall;
    EngineKey overallKey, key;
    Value bench, before;
};

// The club's skaters and goalies are read once; each list the build takes in turn (the club's
// rows matching a condition, sorted, ties in table order) is drawn from them in memory, and only
// what ends changed is written.
class Builder {
public:
    explicit Builder(LineBuild kind) : m_kind(kind), m_db(LeagueConnection())
    {
        const bool byPotential = kind == LineBuild::Camp;
        const QString team = Run.UserTeam;
        for (const auto& r : QueryRows(*m_db,
                                       QStringLiteral("SELECT rowid, Position, Injury, LineNormal, LinePP, LineSH, LineF, Overall, "
                                                      "Potentiel FROM tblJoueurs WHERE Equipe = ?"),
                                       {team})) {
            BuildSkater s;
            s.rowid = r[0].toLongLong();
            s.hasPosition = !r[1].isNull();
            const auto& groups = RoleGroups();
            for (size_t g = 0; g < groups.size(); ++g)
                if (EngineTextEquals(r[1], groups[g].position, true))
                    s.group = int(g);
            s.healthy = builderIs(r[2], 0);
            for (size_t k = 0; k < 4; ++k)
                s.lines[k] = s.before[k] = r[3 + k];
            s.overall = EngineKey(r[7]);
            s.key = EngineKey(r[byPotential ? 8 : 7]);
            m_skaters.push_back(std::move(s));
        }
        for (const auto& r : QueryRows(
                 *m_db, QStringLiteral("SELECT rowid, Injury, BenchPos, Overall, Potentiel FROM tblGardiens WHERE Equipe = ?"), {team})) {
            BuildGoalie g;
            g.rowid = r[0].toLongLong();
            g.healthy = builderIs(r[1], 0);
            g.bench = g.before = r[2];
            g.overall = r[3];
            g.overallKey = EngineKey(r[3]);
            g.key = EngineKey(r[byPotential ? 4 : 3]);
            m_goalies.push_back(std::move(g));
        }
        // The order of the club's query, whichever way the engine went through the table.
        std::sort(m_skaters.begin(), m_skaters.end(), [](const BuildSkater& a, const BuildSkater& b) { return a.rowid < b.rowid; });
        std::sort(m_goalies.begin(), m_goalies.end(), [](const BuildGoalie& a, const BuildGoalie& b) { return a.rowid < b.rowid; });
    }

    void run()
    {
        clear();
        const auto& groups = RoleGroups();
        for (size_t g = 0; g < groups.size(); ++g)
            takeRoles(g);
        for (size_t g = 0; g < groups.size(); ++g) {
            fillFromFamily(g, groups[g].defence, positionHolders(g));
            fillFromFamily(g, !groups[g].defence, slotHolders(g));
        }
        if (m_kind == LineBuild::Season) {
            numberSeasonLeftovers();
            numberFarm();
            orderSeasonGoalies();
        } else {
            numberCampLeftovers();
            orderCampGoalies();
        }
        static const QStringList lineFields{QStringLiteral("LineNormal"), QStringLiteral("LinePP"), QStringLiteral("LineSH"),
                                            QStringLiteral("LineF")};
        static const QStringList benchField{QStringLiteral("BenchPos")};
        for (const BuildSkater& s : m_skaters)
            builderWrite(*m_db, "tblJoueurs", s.rowid, lineFields, s.lines.data(), s.before.data());
        for (const BuildGoalie& g : m_goalies)
            builderWrite(*m_db, "tblGardiens", g.rowid, benchField, &g.bench, &g.before);
    }

private:
    // The rows passing `match` in table order, then stably sorted by `before` (as ORDER BY …, rowid).
    template <typename Row, typename Match, typename Before>
    static std::vector<Row*> pick(std::vector<Row>& rows, Match match, Before before)
    {
        std::vector<Row*> out;
        for (Row& r : rows)
            if (match(r))
                out.push_back(&r);
        std::stable_sort(out.begin(), out.end(), [&](const Row* a, const Row* b) { return before(*a, *b); });
        return out;
    }
    template <typename Row, typename Match>
    static std::vector<Row*> pick(std::vector<Row>& rows, Match match)
    {
        return pick(rows, match, [](const Row&, const Row&) { return false; });
    }
    static bool byKey(const BuildSkater& a, const BuildSkater& b) { return a.key.compare(b.key, false) > 0; }
    static bool unplaced(const BuildSkater& s) { return s.healthy && builderIs(s.lines[0], 0); }

    static void setPlaces(BuildSkater& s, int normal, bool clearUnits)
    {
        s.lines[0] = normal;
        if (clearUnits)
            s.lines[1] = s.lines[2] = s.lines[3] = 0;
    }

    static void take(BuildSkater& s, const Role& role)
    {
        s.lines[0] = role.lineNormal;
        if (role.pp)
            s.lines[1] = role.pp;
        if (role.sh)
            s.lines[2] = role.sh;
        if (role.f)
            s.lines[3] = role.f;
    }

    void clear()
    {
        std::vector<EngineKey> line;
        for (const BuildSkater& s : m_skaters)
            line.emplace_back(s.lines[0]);
        const auto healthy = pick(m_skaters, [](const BuildSkater& s) { return s.healthy; },
                                  [&](const BuildSkater& a, const BuildSkater& b) {
                                      return line[size_t(&a - m_skaters.data())].compare(line[size_t(&b - m_skaters.data())], false) < 0;
                                  });
        // The season build clears the 22 first places (new arrivals first); the camp clears all.
        const size_t count = m_kind == LineBuild::Season ? std::min<size_t>(22, healthy.size()) : healthy.size();
        for (size_t i = 0; i < count; ++i)
            setPlaces(*healthy[i], 0, true);
        if (m_kind == LineBuild::Season)
            return;
        for (BuildGoalie& g : m_goalies)
            if (g.healthy)
                g.bench = 0;
    }

    void takeRoles(size_t g)
    {
        const RoleGroup& group = RoleGroups()[g];
        const auto list = pick(m_skaters, [&](const BuildSkater& s) { return s.group == int(g) && unplaced(s); }, byKey);
        for (size_t r = 0; r < group.roles.size() && r < list.size(); ++r)
            take(*list[r], group.roles[r]);
    }

    int positionHolders(size_t g) const
    {
        return int(std::count_if(m_skaters.begin(), m_skaters.end(), [&](const BuildSkater& s) {
            return s.group == int(g) && s.healthy && builderCompare(s.lines[0], 0).value_or(0) != 0
                   && builderCompare(s.lines[0], 23).value_or(0) < 0;
        }));
    }

    int slotHolders(size_t g) const
    {
        const RoleGroup& group = RoleGroups()[g];
        return int(std::count_if(m_skaters.begin(), m_skaters.end(), [&](const BuildSkater& s) {
            return s.healthy && std::any_of(group.roles.begin(), group.roles.end(),
                                            [&](const Role& role) { return builderIs(s.lines[0], role.lineNormal); });
        }));
    }

    // Fills the group's last open roles, from the first already held on, each time with the
    // best unassigned skater of the family; stops when the family has nobody left.
    void fillFromFamily(size_t g, bool defenceFamily, int held)
    {
        const RoleGroup& group = RoleGroups()[g];
        const int defence = 3;
        auto family = [&](const BuildSkater& s) { return defenceFamily ? s.group == defence : s.hasPosition && s.group != defence; };
        for (size_t r = static_cast<size_t>(held); r < group.roles.size(); ++r) {
            BuildSkater* best = nullptr;
            for (BuildSkater& s : m_skaters)
                if (family(s) && unplaced(s) && (!best || byKey(s, *best)))
                    best = &s;
            if (!best)
                return;
            take(*best, group.roles[r]);
        }
    }

    void numberSeasonLeftovers()
    {
        const auto rest = pick(m_skaters, unplaced);
        const int n = int(rest.size());
        for (int k = 1; k <= n; ++k) {
            // Up to four leftovers are the extras, the last one 22. Beyond four (more than 22
            // healthy skaters had no place) the extras are the first four and the others go to
            // the farm (renumbered with it next), rather than onto line places already taken.
            rest[size_t(k - 1)]->lines[0] = n <= 4 ? 22 - n + k : LastLinePlace + k;
        }
    }

    void numberFarm()
    {
        const auto farm = pick(
            m_skaters, [](const BuildSkater& s) { return s.healthy && builderCompare(s.lines[0], 22).value_or(0) > 0; },
            [](const BuildSkater& a, const BuildSkater& b) { return a.overall.compare(b.overall, false) > 0; });
        for (size_t k = 0; k < farm.size(); ++k)
            setPlaces(*farm[k], 23 + int(k), true);
    }

    void numberCampLeftovers()
    {
        const auto rest = pick(m_skaters, unplaced, byKey);
        for (size_t k = 0; k < rest.size(); ++k)
            setPlaces(*rest[k], LastLinePlace + 1 + int(k), true);
    }

    void orderSeasonGoalies()
    {
        std::vector<EngineKey> bench;
        for (const BuildGoalie& g : m_goalies)
            bench.emplace_back(g.bench);
        const auto top = pick(
            m_goalies, [](const BuildGoalie& g) { return builderCompare(g.bench, 3).value_or(0) < 0; },
            [&](const BuildGoalie& a, const BuildGoalie& b) {
                return bench[size_t(&a - m_goalies.data())].compare(bench[size_t(&b - m_goalies.data())], false) < 0;
            });
        if (top.size() >= 2 && top[1]->overall.toInt() > top[0]->overall.toInt()) {
            top[1]->bench = 1;
            top[0]->bench = 2;
        }
        const auto others = pick(
            m_goalies, [](const BuildGoalie& g) { return builderCompare(g.bench, 2).value_or(0) > 0; },
            [](const BuildGoalie& a, const BuildGoalie& b) { return a.overallKey.compare(b.overallKey, false) > 0; });
        for (size_t k = 0; k < others.size(); ++k)
            others[k]->bench = 3 + int(k);
    }

    void orderCampGoalies()
    {
        const auto all = pick(m_goalies, [](const BuildGoalie&) { return true; },
                              [](const BuildGoalie& a, const BuildGoalie& b) { return a.key.compare(b.key, false) > 0; });
        for (size_t k = 0; k < all.size(); ++k)
            all[k]->bench = 1 + int(k);
    }

    LineBuild m_kind;
    std::shared_ptr<LeagueDb> m_db;
    std::vector<BuildSkater> m_skaters;  // in table order
    std::vector<BuildGoalie> m_goalies;
};

}  // namespace

void BuildUserLines(LineBuild kind)
{
    // The whole line-up changes at once or not at all.
    LeagueTransaction transaction;
    Builder(kind).run();
}
