// The league's line-up builders as they read the file before they kept it in memory: each club's
// skaters by its own query on the query slots, the free skaters cleared by UPDATE statements, the
// goalies by a sorted query per club. The tests hold the builders of today against them.
#include "LineUpsEngineQueries.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "upkeep/LineUps.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace EngineQueryLineUps {

struct LineSkater {
    QString position;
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

// Two club names as the file's `Equipe` column compares them: letters A to Z in either case.
bool lineSameClub(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode(), y = b[i].unicode();
        auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
        if (lower(x) != lower(y))
            return false;
    }
    return true;
}

// A club's skaters in the order the database gives them, edited in memory and written back.
struct LineClub {
    std::vector<LineSkater> skaters;

    void load(const QString& club, const QString& rating)
    {
        OpenLeagueQuery(QStringLiteral("SELECT Nom, Equipe, Position, Injury, LineNormal, LinePP, LineSH, LineF, %1 FROM tblJoueurs "
                                       "WHERE Equipe = ?")
                            .arg(rating),
                        {club});
        Recordset& rs = Run.MainRecordset;
        skaters.clear();
        m_resetTo.clear();
        m_wholeNumbers.clear();
        m_equipe.clear();
        for (int i = 0; i < rs.RecordCount(); ++i) {
            LineSkater s;
            s.position = rs[QStringLiteral("Position")].toString();
            s.injured = rs[QStringLiteral("Injury")].toBool();
            int* lines[] = {&s.lineNormal, &s.linePP, &s.lineSH, &s.lineF};
            static const std::array<QString, 4> names{QStringLiteral("LineNormal"), QStringLiteral("LinePP"),
                                                      QStringLiteral("LineSH"), QStringLiteral("LineF")};
            bool whole = true;
            for (size_t k = 0; k < 4; ++k) {
                const Value v = rs[names[k]];
                *lines[k] = v.toInt();
                whole = whole && v.type() == Value::Type::Int;
            }
            m_wholeNumbers.push_back(whole);
            m_resetTo.push_back(lineResetTo(rs[QStringLiteral("Injury")]));
            m_equipe.push_back(rs[QStringLiteral("Equipe")].toString());
            s.rating = rs[rating].toDouble();
            skaters.push_back(s);
            rs.MoveNext();
        }
        m_original = skaters;
    }

    // The lines the league's builders clear before they build, cleared in memory: a skater is
    // written at the end only where his lines end other than the file holds them. Healthy skaters
    // to 0 (those of `keepClub` kept), injured ones to 100 where asked.
    void resetLines(bool injuredToo, const QString* keepClub)
    {
        for (size_t i = 0; i < skaters.size(); ++i) {
            const int to = m_resetTo[i];
            if ((to == 0 && (!keepClub || !lineSameClub(m_equipe[i], *keepClub))) || (to == 100 && injuredToo)) {
                lineClear(skaters[i], to);
                m_original[i].rewrite = !m_wholeNumbers[i];
            }
        }
    }

    // Writes the rows that changed, on the cursor load() left in the main slot.
    void save()
    {
        if (skaters.empty())
            return;
        Recordset& rs = Run.MainRecordset;
        rs.MoveFirst();
        for (size_t i = 0; i < skaters.size(); ++i) {
            const LineSkater& s = skaters[i];
            const LineSkater& o = m_original[i];
            if (s.lineNormal != o.lineNormal || s.linePP != o.linePP || s.lineSH != o.lineSH || s.lineF != o.lineF || o.rewrite) {
                rs.Edit();
                rs.Set(QStringLiteral("LineNormal"), s.lineNormal);
                rs.Set(QStringLiteral("LinePP"), s.linePP);
                rs.Set(QStringLiteral("LineSH"), s.lineSH);
                rs.Set(QStringLiteral("LineF"), s.lineF);
                rs.Update();
            }
            rs.MoveNext();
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
    std::vector<int> m_resetTo;  // what the league's builders clear the lines to, -1 not at all
    std::vector<bool> m_wholeNumbers;
    QStringList m_equipe;
};

void lineGoalieOrder(const QString& club, const QString& rating, bool injuredToo)
{
    OpenLeagueQuery(QStringLiteral("SELECT Nom, BenchPos, %1 FROM tblGardiens WHERE Equipe = ?%2 ORDER BY %1 DESC")
                        .arg(rating, injuredToo ? QString() : QStringLiteral(" AND Injury = 0")),
                    {club});
    Recordset& rs = Run.MainRecordset;
    for (int i = 0; i < rs.RecordCount(); ++i) {
        if (rs[QStringLiteral("BenchPos")].toInt() != i + 1) {
            rs.Edit();
            rs.Set(QStringLiteral("BenchPos"), i + 1);
            rs.Update();
        }
        rs.MoveNext();
    }
}

void LeagueLines(bool byPotential, bool cpuOnly)
{
    const QString rating = byPotential ? QStringLiteral("Potentiel") : QStringLiteral("Overall");
    const bool injuredOut = byPotential && !cpuOnly;
    LeagueTransaction tx;
    // The skaters of no club (free agents, prospects) are cleared on the file, those that hold
    // other lines only; the clubs' skaters are cleared in memory as each club is built.
    auto db = LeagueConnection();
    const QString unchanged = QStringLiteral(" AND (LineNormal IS NOT ? OR LinePP IS NOT ? OR LineSH IS NOT ? OR LineF IS NOT ?) "
                                             "AND NOT EXISTS (SELECT 1 FROM tblTeam WHERE tblTeam.Equipe = tblJoueurs.Equipe)");
    if (cpuOnly)
        db->Exec(QStringLiteral("UPDATE tblJoueurs SET LineNormal = 0, LinePP = 0, LineSH = 0, LineF = 0 WHERE Injury = 0 AND Equipe <> ?") +
                     unchanged,
                 {Run.UserTeam, 0, 0, 0, 0});
    else
        db->Exec(QStringLiteral("UPDATE tblJoueurs SET LineNormal = 0, LinePP = 0, LineSH = 0, LineF = 0 WHERE Injury = 0") + unchanged,
                 {0, 0, 0, 0});
    if (injuredOut)
        db->Exec(QStringLiteral("UPDATE tblJoueurs SET LineNormal = 100, LinePP = 100, LineSH = 100, LineF = 100 WHERE Injury <> 0") +
                     unchanged,
                 {100, 100, 100, 100});

    OpenLeagueQuery(QStringLiteral("SELECT Equipe FROM tblTeam ORDER BY Equipe"));
    QStringList clubs;
    for (int i = 0; i < Run.MainRecordset.RecordCount(); ++i) {
        const QString club = Run.MainRecordset[QStringLiteral("Equipe")].toString();
        if (!cpuOnly || club != Run.UserTeam)
            clubs << club;
        Run.MainRecordset.MoveNext();
    }
    std::set<QString> cleared;

    struct Pass {
        const char* position;
        size_t fewest;  // a shorter list of the position switches to every free skater
        size_t places;
    };
    static const std::array<Pass, 4> passes{{{"C", 4, 5}, {"LW", 4, 4}, {"RW", 4, 4}, {"D", 6, 8}}};
    for (const QString& club : clubs) {
        LineClub team;
        team.load(club, rating);
        // A club named twice is cleared once, as the file was.
        if (cleared.insert(club).second)
            team.resetLines(injuredOut, cpuOnly ? &Run.UserTeam : nullptr);
        int spare = 1;
        for (const Pass& pass : passes) {
            const QString position = QString::fromLatin1(pass.position);
            std::vector<size_t> list =
                team.ranked([&](const LineSkater& s) { return !s.injured && s.lineNormal == 0 && s.position == position; });
            if (list.size() < pass.fewest)
                list = team.ranked([](const LineSkater& s) { return !s.injured && s.lineNormal == 0; });
            for (size_t r = 0; r < list.size(); ++r) {
                if (r < pass.places)
                    team.place(list[r], SlotRoleFor(position, int(r) + 1));
                else if (team.skaters[list[r]].position == position)
                    team.skaters[list[r]].lineNormal = 21 + spare++;
            }
        }
        for (size_t i : team.ranked([](const LineSkater& s) { return s.lineNormal == 0; }))
            team.skaters[i].lineNormal = 21 + spare++;
        team.save();
        lineGoalieOrder(club, rating, false);
    }
}

bool lineIsForwardRole(const QString& position) { return position != QLatin1String("D"); }

void UserLines(bool byPotential)
{
    const QString rating = byPotential ? QStringLiteral("Potentiel") : QStringLiteral("Overall");
    LeagueTransaction tx;
    LineClub team;
    team.load(Run.UserTeam, rating);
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
    if (byPotential) {
        OpenLeagueQuery(QStringLiteral("SELECT Nom, BenchPos FROM tblGardiens WHERE Equipe = ? AND Injury = 0"), {Run.UserTeam});
        for (int i = 0; i < Run.MainRecordset.RecordCount(); ++i) {
            Run.MainRecordset.Edit();
            Run.MainRecordset.Set(QStringLiteral("BenchPos"), 0);
            Run.MainRecordset.Update();
            Run.MainRecordset.MoveNext();
        }
        team.load(Run.UserTeam, rating);  // the main slot served the goalies: the skaters' cursor again
        for (size_t k = 0; k < resetCount; ++k)
            lineClear(sk[byLine[k]]);
    }
    auto free = [&](const LineSkater& s) { return healthy(s) && s.lineNormal == 0; };

    // 2. Primary passes.
    for (const char* p : {"C", "LW", "RW", "D"}) {
        const QString position = QString::fromLatin1(p);
        const auto list = team.ranked([&](const LineSkater& s) { return free(s) && s.position == position; });
        const size_t roles = position == QLatin1String("D") ? 6 : 4;
        for (size_t r = 0; r < std::min(roles, list.size()); ++r)
            team.place(list[r], SlotRoleFor(position, int(r) + 1));
    }

    // 3. Forward gaps: first forwards of any position, then defencemen.
    for (const char* p : {"C", "LW", "RW"}) {
        const QString position = QString::fromLatin1(p);
        int held = 0;
        for (const LineSkater& s : sk)
            held += healthy(s) && s.position == position && s.lineNormal >= 1 && s.lineNormal < 23;
        int m = 4 - held;
        for (int k = 1; k <= m; ++k) {
            const auto list = team.ranked([&](const LineSkater& s) { return free(s) && lineIsForwardRole(s.position); });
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
            const auto list = team.ranked([&](const LineSkater& s) { return free(s) && s.position == QLatin1String("D"); });
            if (!list.empty())
                team.place(list.front(), SlotRoleFor(position, 4 - m + k));
        }
    }

    // 4. Defence gaps.
    {
        int held = 0;
        for (const LineSkater& s : sk)
            held += healthy(s) && s.position == QLatin1String("D") && s.lineNormal >= 1 && s.lineNormal < 23;
        const int m = 6 - held;
        for (int k = 1; k <= m; ++k) {
            const auto list = team.ranked([&](const LineSkater& s) { return free(s) && s.position == QLatin1String("D"); });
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
    team.save();
    if (byPotential)
        lineGoalieOrder(Run.UserTeam, rating, true);
}

}  // namespace EngineQueryLineUps
