/*
 * Writes up to 20 French sentences about the skaters of one club, drawn from rankings over the
 * whole player table. BuildLineFacts picks the list of rankings by round; FactsBuilder reads the
 * table once in its constructor, then each ranking sorts row indexes in memory and hands the
 * chosen rows to a lambda that words the sentence. Sentences pile up in one shared result until it
 * is full, so the order of the calls decides which facts survive. Two small helpers draw a number
 * from 1 to 20 and pad a sentence with blanks.
 */
#include "team/LineFacts.h"

#include "data/LeagueQuery.h"
#include "platform/EngineOrder.h"
#include "platform/QueryRows.h"
#include "platform/Random.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// Every column a fact reads or ranks by: the skaters are read once, in one pass, and every list
// is ranked in memory from these rows.
const char* const kLineFactColumns[] = {
    "TableOrder", "Nom", "Equipe", "Position",
    "CurButs", "CurPasses", "CurPoints", "CurPlusMinus", "CurPIM",
    "WeekPoints", "WeekButs", "WeekPasses", "WeekMatch",
    "MonthPoints", "MonthButs", "MonthPasses", "MonthMatch",
    "CarMatch", "CarButs", "CarPasses", "CarPoints",
    "LastButs", "LastPasses", "LastPoints", "LastPlusMinus", "LastPIM",
};
constexpr int kLineFactColumnCount = int(std::size(kLineFactColumns));

// Turns a column name into its index in kLineFactColumns, which is also its index in every
// FactRow. A field used by a fact but absent from that array ends in a DbError when it is looked
// up, so a new fact may need its column added there first.
int lineFactColumn(const char* field)
{
    for (int i = 0; i < kLineFactColumnCount; ++i)
        if (std::strcmp(kLineFactColumns[i], field) == 0)
            return i;
    throw DbError(QStringLiteral("Champ inconnu : %1").arg(QLatin1String(field)));
}

// One skater's row as the facts read it.
class FactRow {
public:
    explicit FactRow(std::vector<Value> values) : m_values(std::move(values)) {}
    // The index is not checked: it must come from lineFactColumn, and the row must hold the
    // selected columns in the order of the array.
    const Value& at(int column) const { return m_values[static_cast<size_t>(column)]; }
    QString text(const char* field) const { return at(lineFactColumn(field)).toString(); }

private:
    std::vector<Value> m_values;
};

// Holds the table's rows and the facts gathered so far. Lists are vectors of indexes into m_rows,
// so sorting one never moves the rows or upsets the flags kept beside them.
class FactsBuilder {
public:
    FactsBuilder(const QString& team) : m_team(team)
    {
        // The query text is "SELECT rowid AS " followed by the joined names, so the alias falls on
        // the first name only. TableOrder must therefore stay first in kLineFactColumns, or
        // another column would receive the rowid.
        QStringList columns;
        for (const char* c : kLineFactColumns)
            columns << QString::fromLatin1(c);
        // TableOrder: the row's place in the table, which breaks the lists' ties.
        const QString sql = QStringLiteral("SELECT rowid AS %1 FROM tblJoueurs").arg(columns.join(QStringLiteral(", ")));
        // The query asks for no order; ordered() settles ties by rowid, so the sequence in which
        // rows arrive does not affect the facts.
        for (std::vector<Value>& values : QueryRows(*LeagueConnection(), sql))
            m_rows.emplace_back(std::move(values));
        // The engine's matches: `Position = 'D'` and `Equipe = ?` without case.
        static const int position = lineFactColumn("Position");
        static const int equipe = lineFactColumn("Equipe");
        for (const FactRow& row : m_rows) {
            m_defence.push_back(EngineTextEquals(row.at(position), QStringLiteral("D"), true));
            m_ofClub.push_back(EngineTextEquals(row.at(equipe), m_team, true));
        }
    }

    // The limit guards the writes in add(), which uses indexes 0 to 19 of m_facts. Changing it
    // means checking that LineFacts has that many entries.
    bool full() const { return m_count >= 20; }
    LineFacts facts() const { return m_facts; }

    // Once 20 facts are stored, further ones are dropped silently. With fewer, the remaining
    // entries keep their initial value.
    void add(const QString& fact)
    {
        if (!full())
            m_facts[static_cast<size_t>(m_count++)] = fact;
    }

    // A league list: one fact per row of the club among its first `rows` rows, ranked from 1.
    // `defence` narrows the list to the defencemen.
    void ranking(bool defence, const char* key, int rows, const std::function<QString(const FactRow&, int)>& fact)
    {
        // Skips the sort when no fact could be stored any more.
        if (full())
            return;
        static const int equipe = lineFactColumn("Equipe");
        std::vector<int> list;
        for (int i = 0; i < static_cast<int>(m_rows.size()); ++i)
            if (!defence || m_defence[size_t(i)])
                list.push_back(i);
        // Sorting and cutting come before the club test, so the ranks are those of the whole
        // league (or of all its defencemen) and not of the club.
        ordered(list, key, rows);
        for (size_t i = 0; i < list.size() && !full(); ++i) {
            const FactRow& row = m_rows[size_t(list[i])];
            // The rank is the place in the league list: club players at indexes 4 and 11 give
            // facts #5 and #12, and a club with nobody in the list adds nothing. This comparison
            // is case-sensitive, unlike the m_ofClub flag that club() uses.
            if (row.at(equipe).toString() == m_team)
                add(fact(row, static_cast<int>(i) + 1));
        }
    }

    // The club's skaters by a key: one fact for each of the first `rows` (all when negative).
    void club(const char* key, int rows, const std::function<QString(const FactRow&, int)>& fact)
    {
        if (full())
            return;
        std::vector<int> list;
        for (int i = 0; i < static_cast<int>(m_rows.size()); ++i)
            if (m_ofClub[size_t(i)])
                list.push_back(i);
        // Only the club's rows are in the list here, so the rank passed to the lambda is a rank
        // inside the club.
        ordered(list, key, rows);
        for (size_t r = 0; r < list.size() && !full(); ++r)
            add(fact(m_rows[size_t(list[r])], static_cast<int>(r) + 1));
    }

private:
    // Keeps the first `rows` of `list` (all when negative) in the order `key DESC, rowid`.
    void ordered(std::vector<int>& list, const char* key, int rows) const
    {
        static const int rowid = lineFactColumn("TableOrder");
        const int k = lineFactColumn(key);
        const auto before = [&](int a, int b) {
            const FactRow& ra = m_rows[size_t(a)];
            const FactRow& rb = m_rows[size_t(b)];
            const int c = EngineCompare(ra.at(k), rb.at(k), false);
            // A greater key comes first, hence the descending order.
            if (c != 0)
                return c > 0;
            // Equal keys fall back on the rowid, which is needed because partial_sort is not
            // stable. Tied players thus get different, repeatable ranks.
            return ra.at(rowid).toLongLong() < rb.at(rowid).toLongLong();
        };
        // A list shorter than the request is kept whole: with 12 defencemen and rows = 15, keep is
        // 12.
        const size_t keep = rows < 0 ? list.size() : std::min(list.size(), static_cast<size_t>(rows));
        std::partial_sort(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(keep), list.end(), before);
        list.resize(keep);
    }

    QString m_team;
    std::vector<FactRow> m_rows;
    // m_defence and m_ofClub hold one flag per row, at the same index as in m_rows; they are
    // filled together once in the constructor.
    std::vector<bool> m_defence;
    std::vector<bool> m_ofClub;
    LineFacts m_facts;
    int m_count = 0;
};

QString lineFactNom(const FactRow& row)
{
    return row.text("Nom");
}

}  // namespace
// Rounds from 15 on use the current season's figures; round 14 and earlier use last season's.
// Earlier calls have priority for the 20 places: if the league rankings yield 12 facts, the week
// list adds 3, the month list only 5 of its 6, and the career list none.
LineFacts BuildLineFacts(const QString& team, int round)
{
    FactsBuilder b(team);
    // Both constants are values for the `defence` parameter of ranking(): `all` is false because
    // it means no narrowing.
    const bool all = false;
    const bool defence = true;
    if (round > 14) {
        const QString now = QStringLiteral(" est présentement classé #");
        b.ranking(all, "CurButs", 30, [&](const FactRow& rs, int i) {
            return lineFactNom(rs) + now + QString::number(i) + QStringLiteral(" pour les buts marqués cette année dans la DUV avec un total de ")
                   + rs.text("CurButs") + QStringLiteral(" buts.");
        });
        // A defenceman who is also among the league's first 30 scorers gets a second sentence
        // here, with his rank among defencemen.
        b.ranking(defence, "CurButs", 15, [&](const FactRow& rs, int i) {
            return lineFactNom(rs) + now + QString::number(i)
                   + QStringLiteral(" pour les buts marqués par un défenseur cette année dans la DUV avec un total de ")
                   + rs.text("CurButs") + QStringLiteral(" buts.");
        });
        b.ranking(all, "CurPasses", 30, [&](const FactRow& rs, int i) {
            return lineFactNom(rs) + now + QString::number(i) + QStringLiteral(" pour les assistances cette année dans la DUV avec un total de ")
                   + rs.text("CurPasses") + QStringLiteral(" assistances.");
        });
        b.ranking(defence, "CurPasses", 15, [&](const FactRow& rs, int i) {
            return lineFactNom(rs) + now + QString::number(i)
                   + QStringLiteral(" pour les assistances par un défenseur cette année dans la DUV avec un total de ")
                   + rs.text("CurPasses") + QStringLiteral(" assistances.");
        });
        b.ranking(all, "CurPoints", 30, [&](const FactRow& rs, int i) {
            return lineFactNom(rs) + now + QString::number(i) + QStringLiteral(" pour les points cette année dans la DUV avec un total de ")
                   + rs.text("CurPoints") + QStringLiteral(" points.");
        });
        b.ranking(defence, "CurPoints", 15, [&](const FactRow& rs, int i) {
            return lineFactNom(rs) + now + QString::number(i)
                   + QStringLiteral(" pour les points par un défenseur cette année dans la DUV avec un total de ")
                   + rs.text("CurPoints") + QStringLiteral(" points.");
        });
        b.ranking(all, "CurPlusMinus", 30, [&](const FactRow& rs, int i) {
            return lineFactNom(rs) + now + QString::number(i) + QStringLiteral(" dans les Plus et Moins cette année dans la DUV avec un ratio de +")
                   + rs.text("CurPlusMinus") + QStringLiteral(".");
        });
        b.ranking(all, "CurPIM", 30, [&](const FactRow& rs, int i) {
            return lineFactNom(rs) + now + QString::number(i)
                   + QStringLiteral(" pour les minutes de pénalité cette année dans la DUV avec un total de ") + rs.text("CurPIM")
                   + QStringLiteral(" minutes passées hors de l'action.");
        });
        // The week and month sentences ignore the rank; the key only chooses which players are
        // mentioned.
        b.club("WeekPoints", 3, [&](const FactRow& rs, int) {
            return lineFactNom(rs) + QStringLiteral(" a marqué ") + rs.text("WeekButs") + QStringLiteral(" buts et ajouté ")
                   + rs.text("WeekPasses") + QStringLiteral(" assistances dans ses ") + rs.text("WeekMatch")
                   + QStringLiteral(" derniers matchs.");
        });
        b.club("MonthPoints", 6, [&](const FactRow& rs, int) {
            return lineFactNom(rs) + QStringLiteral(" a marqué ") + rs.text("MonthButs") + QStringLiteral(" buts et ajouté ")
                   + rs.text("MonthPasses") + QStringLiteral(" assistances dans ses ") + rs.text("MonthMatch")
                   + QStringLiteral(" derniers matchs.");
        });
        // A negative count takes the whole club, so this list fills whatever places the earlier
        // ones left, starting with the most career matches.
        b.club("CarMatch", -1, [&](const FactRow& rs, int r) {
            return lineFactNom(rs) + now + QString::number(r) + QStringLiteral(" sur son équipe avec ") + rs.text("CarMatch")
                   + QStringLiteral(" matchs joués en carrière. Il a maintenant ") + rs.text("CarButs")
                   + QStringLiteral(" buts à sa fiche en plus de ") + rs.text("CarPasses") + QStringLiteral(" assistances pour ")
                   + rs.text("CarPoints") + QStringLiteral(" points en ") + rs.text("CarMatch")
                   + QStringLiteral(" match depuis qu'il a commencé sa carrière.");
        });
    } else {
        const QString last = QStringLiteral(" a terminé #");
        b.ranking(all, "LastButs", 30, [&](const FactRow& rs, int i) {
            return lineFactNom(rs) + last + QString::number(i) + QStringLiteral(" pour les buts marqués l'an passé dans la DUV avec un total de ")
                   + rs.text("LastButs") + QStringLiteral(" buts.");
        });
        b.ranking(all, "LastPasses", 30, [&](const FactRow& rs, int i) {
            return lineFactNom(rs) + last + QString::number(i) + QStringLiteral(" pour les assistances l'an passé dans la DUV avec un total de ")
                   + rs.text("LastPasses") + QStringLiteral(" assistances.");
        });
        b.ranking(all, "LastPoints", 30, [&](const FactRow& rs, int i) {
            return lineFactNom(rs) + last + QString::number(i) + QStringLiteral(" pour les points l'an passé dans la DUV avec un total de ")
                   + rs.text("LastPoints") + QStringLiteral(" points.");
        });
        b.ranking(all, "LastPlusMinus", 30, [&](const FactRow& rs, int i) {
            return lineFactNom(rs) + last + QString::number(i) + QStringLiteral(" pour les Plus et Moins l'an passé dans la DUV avec un ratio de ")
                   + rs.text("LastPlusMinus") + QStringLiteral(".");
        });
        b.ranking(all, "LastPIM", 30, [&](const FactRow& rs, int i) {
            return lineFactNom(rs) + last + QString::number(i) + QStringLiteral(" pour les minutes de pénalités l'an passé dans la DUV avec ")
                   + rs.text("LastPIM") + QStringLiteral(" minutes passées hors de l'action.");
        });
        // As with career matches above, the whole club is offered last to fill the places left,
        // here ranked by career points.
        b.club("CarPoints", -1, [&](const FactRow& rs, int r) {
            return lineFactNom(rs) + QStringLiteral(" est présentement classé #") + QString::number(r)
                   + QStringLiteral(" sur l'équipe avec ") + rs.text("CarPoints")
                   + QStringLiteral(" points en carrière. Il a maintenant ") + rs.text("CarButs") + QStringLiteral(" buts et ")
                   + rs.text("CarPasses") + QStringLiteral(" assistances en ") + rs.text("CarMatch")
                   + QStringLiteral(" parties depuis qu'il a débuté sa carrière de hockeyeur.");
        });
    }
    return b.facts();
}

// For Rnd values from 0 up to 1 the draw lies between 1 and 20, so the result counts from 1 while
// the facts are stored from index 0. Halves go to the even number: 0.5 gives 10.5, which becomes
// 10. The end values 1 and 20 cover half the range of the others and come up about half as often.
int DrawFactEntry()
{
    const float draw = 1.0f + 19.0f * Rnd();
    return static_cast<int>(RoundHalfEven(draw));
}

// Appends as many blanks as the fact has characters, doubling its length: a fact of 80 characters
// becomes 160, and an empty one stays empty.
QString StripText(const QString& fact)
{
    return fact + QString(fact.size(), QLatin1Char(' '));
}
