#include "upkeep/LineUps.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/EngineOrder.h"
#include "platform/QueryRows.h"

#include <QByteArray>
#include <QHash>
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <vector>

namespace {

// A skater's position as the builders compare it: the text as written, in that case.
enum class LinePos : std::uint8_t { C, LW, RW, D, Other };

LinePos linePosOf(const QString& position)
{
    if (position == QLatin1String("C"))
        return LinePos::C;
    if (position == QLatin1String("LW"))
        return LinePos::LW;
    if (position == QLatin1String("RW"))
        return LinePos::RW;
    return position == QLatin1String("D") ? LinePos::D : LinePos::Other;
}

struct LineSkater {
    LinePos position = LinePos::Other;
    bool injured = false;
    int lineNormal = 0, linePP = 0, lineSH = 0, lineF = 0;
    double rating = 0;
    // Written even where the lines end as they were loaded: the file holds them otherwise.
    bool rewrite = false;
};

void lineClear(LineSkater& s, int value = 0) { s.lineNormal = s.linePP = s.lineSH = s.lineF = value; }

// What the builders' `Injury = 0` and `Injury <> 0` clear a skater's lines to, the file's whole
// number column compared as the file compares it: 0, 100, or -1 (a null is neither).
int lineResetTo(const Value& injury)
{
    switch (injury.type()) {
    case Value::Type::Null:
        return -1;
    case Value::Type::Int:
        return injury.toLongLong() == 0 ? 0 : 100;
    case Value::Type::Real:
        return injury.toDouble() == 0.0 ? 0 : 100;
    case Value::Type::Text:
        break;
    }
    return 100;  // a text the column kept as text is no number
}

// A line field as the builders read it: whether the file keeps it as a whole number, its number
// (a whole number or a real; a null or a text is none) and the whole number the query slots read.
struct LineField {
    bool whole = false;
    bool number = false;
    double value = 0;
    int asInt = 0;
};

LineField lineField(sqlite3_value* v)
{
    LineField f;
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: {
        const qint64 i = sqlite3_value_int64(v);
        f.whole = f.number = true;
        f.value = double(i);
        f.asInt = int(i);
        break;
    }
    case SQLITE_FLOAT:
        f.number = true;
        f.value = sqlite3_value_double(v);
        f.asInt = Value(f.value).toInt();
        break;
    default:
        f.asInt = QueryCell(v).toInt();
        break;
    }
    return f;
}

LineField lineField(int n) { return {true, true, double(n), n}; }

// Whether `column IS ?` finds the field equal to the whole number `n`.
bool lineHolds(const LineField& f, int n) { return f.number && f.value == double(n); }

// The position of column `i` as linePosOf reads the text the query slots make of it.
LinePos linePosAt(sqlite3_stmt* st, int i)
{
    sqlite3_value* v = sqlite3_column_value(st, i);
    const int type = sqlite3_value_type(v);
    if (type != SQLITE_TEXT && type != SQLITE_BLOB)
        return LinePos::Other;  // a null reads as an empty text, a number as its digits
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
    switch (sqlite3_value_bytes(v)) {
    case 1: return text[0] == 'C' ? LinePos::C : (text[0] == 'D' ? LinePos::D : LinePos::Other);
    case 2:
        if (text[1] != 'W')
            return LinePos::Other;
        return text[0] == 'L' ? LinePos::LW : (text[0] == 'R' ? LinePos::RW : LinePos::Other);
    default: return LinePos::Other;
    }
}

// The clubs of the rows read, each key as the file's `Equipe = ?` matches it (letters A to Z in
// either case), with its rows in the table's order: the order of that query, which goes by the
// index on Equipe, or by the table where no index serves.
class LineClubKeys {
public:
    // The key of a non-null Equipe.
    int add(sqlite3_value* v)
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
        const int size = sqlite3_value_bytes(v);
        // Most names come back spelt as before: looked up as spelt, folded only when new.
        const auto spelt = m_spelt.constFind(QByteArray::fromRawData(text, size));
        if (spelt != m_spelt.constEnd())
            return *spelt;
        EngineNoCaseKey(text, size, m_folded);
        auto it = m_ids.constFind(m_folded);
        int id;
        if (it != m_ids.constEnd()) {
            id = *it;
        } else {
            id = int(m_ids.size());
            m_ids.insert(m_folded, id);
            m_members.emplace_back();
        }
        m_spelt.insert(QByteArray(text, size), id);
        return id;
    }
    // The key of `club` among those read, -1 when no row has it.
    int find(const QString& club) const
    {
        const QByteArray utf8 = club.toUtf8();
        QByteArray folded;
        EngineNoCaseKey(utf8.constData(), int(utf8.size()), folded);
        return m_ids.value(folded, -1);
    }
    void member(int id, size_t row) { m_members[size_t(id)].push_back(row); }
    const std::vector<size_t>& members(int id) const
    {
        static const std::vector<size_t> none;
        return id < 0 ? none : m_members[size_t(id)];
    }
    int count() const { return int(m_ids.size()); }

private:
    QHash<QByteArray, int> m_ids;  // folded
    QHash<QByteArray, int> m_spelt;
    std::vector<std::vector<size_t>> m_members;
    QByteArray m_folded;
};

// Rows read in the engine's order, put back in rowid order (the order a club's query gives).
template <typename Row>
void lineByRowid(std::vector<Row>& rows)
{
    if (!std::is_sorted(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.rowid < b.rowid; }))
        std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.rowid < b.rowid; });
}

// The fields of a skater the builders use, as the file holds them.
struct LineRow {
    qint64 rowid = 0;
    int club = -1;  // -1: a null Equipe
    LinePos position = LinePos::Other;
    bool injured = false;
    int resetTo = -1;  // lineResetTo
    std::array<LineField, 4> lines;
    double rating = 0;
};

// The skaters read once for a whole pass (or a club's only), kept as the file holds them while
// the pass writes.
struct LineRows {
    std::vector<LineRow> rows;
    LineClubKeys clubs;

    void read(LeagueDb& db, const QString& rating, const QString* club)
    {
        QString sql = QStringLiteral("SELECT rowid, Equipe, Position, Injury, LineNormal, LinePP, LineSH, LineF, %1 FROM tblJoueurs")
                          .arg(rating);
        Params params;
        if (club) {
            sql += QStringLiteral(" WHERE Equipe = ?");
            params.push_back(*club);
        }
        WalkQuery(db, sql.toUtf8(), params, [&](sqlite3_stmt* st) {
            LineRow r;
            r.rowid = sqlite3_column_int64(st, 0);
            sqlite3_value* equipe = sqlite3_column_value(st, 1);
            if (sqlite3_value_type(equipe) != SQLITE_NULL)
                r.club = clubs.add(equipe);
            r.position = linePosAt(st, 2);
            sqlite3_value* injury = sqlite3_column_value(st, 3);
            if (sqlite3_value_type(injury) == SQLITE_INTEGER) {
                r.injured = sqlite3_value_int64(injury) != 0;
                r.resetTo = r.injured ? 100 : 0;
            } else {
                const Value v = QueryCell(injury);
                r.injured = v.toBool();
                r.resetTo = lineResetTo(v);
            }
            for (int k = 0; k < 4; ++k)
                r.lines[size_t(k)] = lineField(sqlite3_column_value(st, 4 + k));
            sqlite3_value* rating = sqlite3_column_value(st, 8);
            r.rating = sqlite3_value_type(rating) == SQLITE_INTEGER ? double(sqlite3_value_int64(rating)) : QueryCell(rating).toDouble();
            rows.push_back(std::move(r));
        });
        lineByRowid(rows);
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].club >= 0)
                clubs.member(rows[i].club, i);
    }

    // Writes a skater's four line fields, as whole numbers.
    void write(LeagueDb& db, size_t i, const std::array<int, 4>& lines)
    {
        LineRow& r = rows[i];
        db.Exec(QStringLiteral("UPDATE \"tblJoueurs\" SET \"LineNormal\" = ?, \"LinePP\" = ?, \"LineSH\" = ?, \"LineF\" = ? "
                               "WHERE rowid = ?"),
                {lines[0], lines[1], lines[2], lines[3], r.rowid});
        for (size_t k = 0; k < 4; ++k)
            r.lines[k] = lineField(lines[k]);
    }
};

// A club's skaters in the order the database gives them, edited in memory and written back.
struct LineClub {
    std::vector<LineSkater> skaters;

    void load(const LineRows& all, const std::vector<size_t>& members)
    {
        skaters.clear();
        m_rows = members;
        m_resetTo.clear();
        m_wholeNumbers.clear();
        m_club.clear();
        for (size_t i : members) {
            const LineRow& r = all.rows[i];
            LineSkater s;
            s.position = r.position;
            s.injured = r.injured;
            int* lines[] = {&s.lineNormal, &s.linePP, &s.lineSH, &s.lineF};
            bool whole = true;
            for (size_t k = 0; k < 4; ++k) {
                *lines[k] = r.lines[k].asInt;
                whole = whole && r.lines[k].whole;
            }
            m_wholeNumbers.push_back(whole);
            m_resetTo.push_back(r.resetTo);
            m_club.push_back(r.club);
            s.rating = r.rating;
            skaters.push_back(s);
        }
        m_original = skaters;
    }

    // The lines the league's builders clear before they build, cleared in memory: a skater is
    // written at the end only where his lines end other than the file holds them. Healthy skaters
    // to 0 (those of the club `keepClub` kept, -1 none), injured ones to 100 where asked.
    void resetLines(bool injuredToo, int keepClub)
    {
        for (size_t i = 0; i < skaters.size(); ++i) {
            const int to = m_resetTo[i];
            if ((to == 0 && (keepClub < 0 || m_club[i] != keepClub)) || (to == 100 && injuredToo)) {
                lineClear(skaters[i], to);
                m_original[i].rewrite = !m_wholeNumbers[i];
            }
        }
    }

    // Writes the rows that changed.
    void save(LeagueDb& db, LineRows& all)
    {
        for (size_t i = 0; i < skaters.size(); ++i) {
            const LineSkater& s = skaters[i];
            const LineSkater& o = m_original[i];
            if (s.lineNormal != o.lineNormal || s.linePP != o.linePP || s.lineSH != o.lineSH || s.lineF != o.lineF || o.rewrite)
                all.write(db, m_rows[i], {s.lineNormal, s.linePP, s.lineSH, s.lineF});
        }
    }

    // Indexes of the skaters that pass the filter, best rating first, equal ratings in table order.
    template <typename Filter>
    std::vector<size_t> ranked(Filter filter) const
    {
        std::vector<size_t> out;
        for (size_t i = 0; i < skaters.size(); ++i)
            if (filter(skaters[i]))
                out.push_back(i);
        std::stable_sort(out.begin(), out.end(), [this](size_t a, size_t b) { return skaters[a].rating > skaters[b].rating; });
        return out;
    }

    void place(size_t i, const SlotRole& role)
    {
        LineSkater& s = skaters[i];
        s.lineNormal = role.lineNormal;
        s.linePP = role.linePP;
        s.lineSH = role.lineSH;
        s.lineF = role.lineF;
    }

private:
    std::vector<LineSkater> m_original;
    std::vector<size_t> m_rows;  // each skater's row among those read
    std::vector<int> m_resetTo;  // what the league's builders clear the lines to, -1 not at all
    std::vector<bool> m_wholeNumbers;
    std::vector<int> m_club;
};

// The goalies' fields the goalie order uses, read once for a whole pass (or a club's only).
struct LineGoalies {
    struct Row {
        qint64 rowid = 0;
        int club = -1;
        bool healthy = false;  // Injury = 0
        Value bench;
        EngineKey rating;
    };
    std::vector<Row> rows;
    LineClubKeys clubs;

    void read(LeagueDb& db, const QString& rating, const QString* club)
    {
        QString sql = QStringLiteral("SELECT rowid, Equipe, Injury, BenchPos, %1 FROM tblGardiens").arg(rating);
        Params params;
        if (club) {
            sql += QStringLiteral(" WHERE Equipe = ?");
            params.push_back(*club);
        }
        WalkQuery(db, sql.toUtf8(), params, [&](sqlite3_stmt* st) {
            Row r;
            r.rowid = sqlite3_column_int64(st, 0);
            sqlite3_value* equipe = sqlite3_column_value(st, 1);
            if (sqlite3_value_type(equipe) != SQLITE_NULL)
                r.club = clubs.add(equipe);
            r.healthy = lineResetTo(QueryCell(st, 2)) == 0;
            r.bench = QueryCell(st, 3);
            r.rating = EngineKey(QueryCell(st, 4));
            rows.push_back(std::move(r));
        });
        lineByRowid(rows);
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].club >= 0)
                clubs.member(rows[i].club, i);
    }

    void setBench(LeagueDb& db, size_t i, int bench)
    {
        db.Exec(QStringLiteral("UPDATE \"tblGardiens\" SET \"BenchPos\" = ? WHERE rowid = ?"), {bench, rows[i].rowid});
        rows[i].bench = Value(bench);
    }

    // The club's goalies (healthy ones only unless `injuredToo`) numbered 1, 2, ... by rating,
    // best first, equal ratings in table order; a goalie already at his number is not written.
    void order(LeagueDb& db, const QString& club, bool injuredToo)
    {
        std::vector<size_t> list;
        for (size_t i : clubs.members(clubs.find(club)))
            if (injuredToo || rows[i].healthy)
                list.push_back(i);
        std::stable_sort(list.begin(), list.end(),
                         [this](size_t a, size_t b) { return rows[a].rating.compare(rows[b].rating, false) > 0; });
        for (size_t k = 0; k < list.size(); ++k)
            if (rows[list[k]].bench.toInt() != int(k) + 1)
                setBench(db, list[k], int(k) + 1);
    }
};

void leagueLines(bool byPotential, bool cpuOnly)
{
    const QString rating = byPotential ? QStringLiteral("Potentiel") : QStringLiteral("Overall");
    const bool injuredOut = byPotential && !cpuOnly;
    LeagueTransaction tx;
    LeagueDb& db = *LeagueConnection();
    // Every skater and goalie read once for the pass, each club's in the order its own query
    // gives them.
    LineRows all;
    all.read(db, rating, nullptr);
    LineGoalies goalies;
    goalies.read(db, rating, nullptr);

    QStringList clubs;
    std::vector<bool> isClub(size_t(all.clubs.count()), false);
    for (const auto& row : QueryRows(db, QStringLiteral("SELECT Equipe FROM tblTeam ORDER BY Equipe"))) {
        const QString club = row[0].toString();
        if (!row[0].isNull() && all.clubs.find(club) >= 0)
            isClub[size_t(all.clubs.find(club))] = true;
        if (!cpuOnly || club != Run.UserTeam)
            clubs << club;
    }
    const int userClub = all.clubs.find(Run.UserTeam);

    // The skaters of no club (free agents, prospects) that hold other lines are cleared: healthy
    // ones to 0 (but those of the user's club, where it has no club row, in the Cpu forms),
    // injured ones to 100 where asked. The clubs' skaters are cleared in memory as each club is
    // built.
    for (size_t i = 0; i < all.rows.size(); ++i) {
        const LineRow& r = all.rows[i];
        if (r.club >= 0 && isClub[size_t(r.club)])
            continue;
        const int to = r.resetTo;
        if (to == 0 ? cpuOnly && (r.club < 0 || r.club == userClub) : to != 100 || !injuredOut)
            continue;
        if (std::all_of(r.lines.begin(), r.lines.end(), [to](const LineField& f) { return lineHolds(f, to); }))
            continue;
        all.write(db, i, {to, to, to, to});
    }
    std::set<QString> cleared;

    struct Pass {
        LinePos position;
        const char* name;
        size_t fewest;  // a shorter list of the position switches to every free skater
        size_t places;
    };
    static const std::array<Pass, 4> passes{
        {{LinePos::C, "C", 4, 5}, {LinePos::LW, "LW", 4, 4}, {LinePos::RW, "RW", 4, 4}, {LinePos::D, "D", 6, 8}}};
    for (const QString& club : clubs) {
        LineClub team;
        team.load(all, all.clubs.members(all.clubs.find(club)));
        // A club named twice is cleared once, as the file was.
        if (cleared.insert(club).second)
            team.resetLines(injuredOut, cpuOnly ? userClub : -1);
        int spare = 1;
        for (const Pass& pass : passes) {
            const QString position = QString::fromLatin1(pass.name);
            std::vector<size_t> list =
                team.ranked([&](const LineSkater& s) { return !s.injured && s.lineNormal == 0 && s.position == pass.position; });
            if (list.size() < pass.fewest)
                list = team.ranked([](const LineSkater& s) { return !s.injured && s.lineNormal == 0; });
            for (size_t r = 0; r < list.size(); ++r) {
                if (r < pass.places)
                    team.place(list[r], SlotRoleFor(position, int(r) + 1));
                else if (team.skaters[list[r]].position == pass.position)
                    team.skaters[list[r]].lineNormal = 21 + spare++;
            }
        }
        for (size_t i : team.ranked([](const LineSkater& s) { return s.lineNormal == 0; }))
            team.skaters[i].lineNormal = 21 + spare++;
        team.save(db, all);
        goalies.order(db, club, false);
    }
}

void userLines(bool byPotential)
{
    const QString rating = byPotential ? QStringLiteral("Potentiel") : QStringLiteral("Overall");
    LeagueTransaction tx;
    LeagueDb& db = *LeagueConnection();
    LineRows rows;
    rows.read(db, rating, &Run.UserTeam);
    LineClub team;
    team.load(rows, rows.clubs.members(rows.clubs.find(Run.UserTeam)));
    auto& sk = team.skaters;
    auto healthy = [](const LineSkater& s) { return !s.injured; };

    // 1. Reset: by Overall only the first 22 healthy skaters in LineNormal order.
    std::vector<size_t> byLine;
    for (size_t i = 0; i < sk.size(); ++i)
        if (healthy(sk[i]))
            byLine.push_back(i);
    std::stable_sort(byLine.begin(), byLine.end(), [&](size_t a, size_t b) { return sk[a].lineNormal < sk[b].lineNormal; });
    const size_t resetCount = byPotential ? byLine.size() : std::min<size_t>(22, byLine.size());
    for (size_t k = 0; k < resetCount; ++k)
        lineClear(sk[byLine[k]]);
    LineGoalies goalies;
    if (byPotential) {
        goalies.read(db, rating, &Run.UserTeam);
        for (size_t i : goalies.clubs.members(goalies.clubs.find(Run.UserTeam)))
            if (goalies.rows[i].healthy)
                goalies.setBench(db, i, 0);
    }
    auto free = [&](const LineSkater& s) { return healthy(s) && s.lineNormal == 0; };

    // 2. Primary passes.
    for (const char* p : {"C", "LW", "RW", "D"}) {
        const QString position = QString::fromLatin1(p);
        const auto list = team.ranked([&](const LineSkater& s) { return free(s) && s.position == linePosOf(position); });
        const size_t roles = position == QLatin1String("D") ? 6 : 4;
        for (size_t r = 0; r < std::min(roles, list.size()); ++r)
            team.place(list[r], SlotRoleFor(position, int(r) + 1));
    }

    // 3. Forward gaps: first forwards of any position, then defencemen.
    for (const char* p : {"C", "LW", "RW"}) {
        const QString position = QString::fromLatin1(p);
        int held = 0;
        for (const LineSkater& s : sk)
            held += healthy(s) && s.position == linePosOf(position) && s.lineNormal >= 1 && s.lineNormal < 23;
        int m = 4 - held;
        for (int k = 1; k <= m; ++k) {
            const auto list = team.ranked([&](const LineSkater& s) { return free(s) && s.position != LinePos::D; });
            if (!list.empty())
                team.place(list.front(), SlotRoleFor(position, 4 - m + k));
        }
        std::set<int> roleNumbers;
        for (int r = 1; r <= 4; ++r)
            roleNumbers.insert(SlotRoleFor(position, r).lineNormal);
        held = 0;
        for (const LineSkater& s : sk)
            held += healthy(s) && roleNumbers.count(s.lineNormal) > 0;
        m = 4 - held;
        for (int k = 1; k <= m; ++k) {
            const auto list = team.ranked([&](const LineSkater& s) { return free(s) && s.position == LinePos::D; });
            if (!list.empty())
                team.place(list.front(), SlotRoleFor(position, 4 - m + k));
        }
    }

    // 4. Defence gaps.
    {
        int held = 0;
        for (const LineSkater& s : sk)
            held += healthy(s) && s.position == LinePos::D && s.lineNormal >= 1 && s.lineNormal < 23;
        const int m = 6 - held;
        for (int k = 1; k <= m; ++k) {
            const auto list = team.ranked([&](const LineSkater& s) { return free(s) && s.position == LinePos::D; });
            if (!list.empty())
                team.place(list.front(), SlotRoleFor(QStringLiteral("D"), 6 - m + k));
        }
    }

    // 5. The skaters left without a place.
    if (byPotential) {
        int next = 19;
        for (size_t i : team.ranked(free))
            team.place(i, SlotRole{next++, 0, 0, 0});
    } else {
        std::vector<size_t> left;
        for (size_t i = 0; i < sk.size(); ++i)
            if (free(sk[i]))
                left.push_back(i);
        const int n = int(left.size());
        if (n <= 4) {
            for (int k = 1; k <= n; ++k)
                sk[left[size_t(k - 1)]].lineNormal = 22 - n + k;
        } else {
            // More than the four extras: numbering them 22 − n + k would hand out places other
            // healthy skaters hold. The empty roles are filled first, the others numbered after.
            std::set<int> held;
            for (const LineSkater& s : sk)
                if (healthy(s) && s.lineNormal > 0)
                    held.insert(s.lineNormal);
            std::vector<SlotRole> empty;
            for (const char* p : {"C", "LW", "RW", "D"})
                for (int r = 1; r <= (QLatin1String(p) == QLatin1String("D") ? 6 : 4); ++r) {
                    const SlotRole role = SlotRoleFor(QString::fromLatin1(p), r);
                    if (!held.count(role.lineNormal))
                        empty.push_back(role);
                }
            std::sort(empty.begin(), empty.end(), [](const SlotRole& a, const SlotRole& b) { return a.lineNormal < b.lineNormal; });
            size_t e = 0;
            int next = 19;
            for (size_t i : left) {
                if (e < empty.size()) {
                    team.place(i, empty[e++]);
                } else {
                    while (held.count(next))
                        ++next;
                    sk[i].lineNormal = next++;
                }
            }
        }
    }

    // 6. Last numbering.
    if (!byPotential) {
        int next = 23;
        for (size_t i : team.ranked([&](const LineSkater& s) { return healthy(s) && s.lineNormal > 22; }))
            sk[i].lineNormal = next++;
    }
    team.save(db, rows);
    if (byPotential)
        goalies.order(db, Run.UserTeam, true);
}

}  // namespace

SlotRole SlotRoleFor(const QString& position, int rank)
{
    static const std::array<SlotRole, 5> centres{{{1, 1, 0, 2}, {6, 6, 5, 0}, {11, 0, 1, 0}, {16, 0, 0, 0}, {19, 0, 0, 0}}};
    static const std::array<SlotRole, 4> leftWings{{{2, 2, 2, 1}, {7, 0, 0, 5}, {12, 7, 0, 0}, {17, 0, 6, 0}}};
    static const std::array<SlotRole, 4> rightWings{{{3, 3, 0, 3}, {8, 0, 0, 4}, {13, 8, 0, 0}, {18, 0, 0, 0}}};
    static const std::array<SlotRole, 8> defence{
        {{4, 4, 3, 0}, {5, 5, 0, 0}, {9, 9, 4, 0}, {10, 10, 7, 0}, {14, 0, 8, 0}, {15, 0, 0, 0}, {20, 0, 0, 0}, {21, 0, 0, 0}}};
    const size_t i = size_t(rank - 1);
    if (rank < 1)
        return {};
    if (position == QLatin1String("C"))
        return i < centres.size() ? centres[i] : SlotRole{};
    if (position == QLatin1String("LW"))
        return i < leftWings.size() ? leftWings[i] : SlotRole{};
    if (position == QLatin1String("RW"))
        return i < rightWings.size() ? rightWings[i] : SlotRole{};
    if (position == QLatin1String("D"))
        return i < defence.size() ? defence[i] : SlotRole{};
    return {};
}

void BuildLeagueLinesByOverall() { leagueLines(false, false); }
void BuildLeagueLinesByPotential() { leagueLines(true, false); }
void BuildCpuLinesByOverall() { leagueLines(false, true); }
void BuildCpuLinesByPotential() { leagueLines(true, true); }
void BuildUserLinesByOverall() { userLines(false); }
void RebuildUserLinesByPotential() { userLines(true); }

void CheckUserLineGaps()
{
    OpenLeagueQuery(QStringLiteral("SELECT LineNormal FROM tblJoueurs WHERE Equipe = ? AND LineNormal < 19 AND LineNormal <> 0 "
                                   "ORDER BY LineNormal"),
                    {Run.UserTeam});
    Recordset& rs = Run.MainRecordset;
    for (int k = 1; k <= rs.RecordCount(); ++k) {
        if (rs[QStringLiteral("LineNormal")].toInt() != k) {
            BuildUserLinesByOverall();
            return;
        }
        rs.MoveNext();
    }
}
