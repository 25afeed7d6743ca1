#include "team/LineFacts.h"

#include "data/LeagueQuery.h"
#include "platform/Random.h"

#include <functional>

namespace {

class FactsBuilder {
public:
    FactsBuilder(const QString& team) : m_team(team), m_db(LeagueConnection()) {}

    bool full() const { return m_count >= 20; }
    LineFacts facts() const { return m_facts; }

    void add(const QString& fact)
    {
        if (!full())
            m_facts[static_cast<size_t>(m_count++)] = fact;
    }

    // A league list: one fact per row of the club among its first `rows` rows, ranked from 1.
    // `defence` narrows the list to the defencemen.
    void ranking(bool defence, const QString& key, int rows, const std::function<QString(const Recordset&, int)>& fact)
    {
        if (full())
            return;
        Params params;
        if (defence)
            params.push_back(QStringLiteral("D"));
        params.push_back(rows);
        Recordset rs = m_db->Query(QStringLiteral("SELECT * FROM tblJoueurs %1 ORDER BY %2 DESC, rowid LIMIT ?")
                                       .arg(defence ? QStringLiteral("WHERE Position = ?") : QString(), key),
                                   params);
        for (int i = 1; !rs.IsEOF() && !full(); ++i, rs.MoveNext())
            if (rs[QStringLiteral("Equipe")].toString() == m_team)
                add(fact(rs, i));
    }

    // The club's skaters by a key: one fact for each of the first `rows` (all when negative).
    void club(const QString& key, int rows, const std::function<QString(const Recordset&, int)>& fact)
    {
        if (full())
            return;
        Recordset rs = m_db->Query(
            QStringLiteral("SELECT * FROM tblJoueurs WHERE Equipe = ? ORDER BY %1 DESC, rowid").arg(key), {m_team});
        for (int r = 1; !rs.IsEOF() && !full() && (rows < 0 || r <= rows); ++r, rs.MoveNext())
            add(fact(rs, r));
    }

private:
    QString m_team;
    std::shared_ptr<LeagueDb> m_db;
    LineFacts m_facts;
    int m_count = 0;
};

QString v(const Recordset& rs, const char* field)
{
    return rs[QString::fromLatin1(field)].toString();
}

QString nom(const Recordset& rs)
{
    return v(rs, "Nom");
}

}  // namespace

LineFacts BuildLineFacts(const QString& team, int round)
{
    FactsBuilder b(team);
    const bool all = false;
    const bool defence = true;
    if (round > 14) {
        const QString now = QStringLiteral(" est présentement classé #");
        b.ranking(all, QStringLiteral("CurButs"), 30, [&](const Recordset& rs, int i) {
            return nom(rs) + now + QString::number(i) + QStringLiteral(" pour les buts marqués cette année dans la DUV avec un total de ")
                   + v(rs, "CurButs") + QStringLiteral(" buts.");
        });
        b.ranking(defence, QStringLiteral("CurButs"), 15, [&](const Recordset& rs, int i) {
            return nom(rs) + now + QString::number(i)
                   + QStringLiteral(" pour les buts marqués par un défenseur cette année dans la DUV avec un total de ")
                   + v(rs, "CurButs") + QStringLiteral(" buts.");
        });
        b.ranking(all, QStringLiteral("CurPasses"), 30, [&](const Recordset& rs, int i) {
            return nom(rs) + now + QString::number(i) + QStringLiteral(" pour les assistances cette année dans la DUV avec un total de ")
                   + v(rs, "CurPasses") + QStringLiteral(" assistances.");
        });
        b.ranking(defence, QStringLiteral("CurPasses"), 15, [&](const Recordset& rs, int i) {
            return nom(rs) + now + QString::number(i)
                   + QStringLiteral(" pour les assistances par un défenseur cette année dans la DUV avec un total de ")
                   + v(rs, "CurPasses") + QStringLiteral(" assistances.");
        });
        b.ranking(all, QStringLiteral("CurPoints"), 30, [&](const Recordset& rs, int i) {
            return nom(rs) + now + QString::number(i) + QStringLiteral(" pour les points cette année dans la DUV avec un total de ")
                   + v(rs, "CurPoints") + QStringLiteral(" points.");
        });
        b.ranking(defence, QStringLiteral("CurPoints"), 15, [&](const Recordset& rs, int i) {
            return nom(rs) + now + QString::number(i)
                   + QStringLiteral(" pour les points par un défenseur cette année dans la DUV avec un total de ")
                   + v(rs, "CurPoints") + QStringLiteral(" points.");
        });
        b.ranking(all, QStringLiteral("CurPlusMinus"), 30, [&](const Recordset& rs, int i) {
            return nom(rs) + now + QString::number(i) + QStringLiteral(" dans les Plus et Moins cette année dans la DUV avec un ratio de +")
                   + v(rs, "CurPlusMinus") + QStringLiteral(".");
        });
        b.ranking(all, QStringLiteral("CurPIM"), 30, [&](const Recordset& rs, int i) {
            return nom(rs) + now + QString::number(i)
                   + QStringLiteral(" pour les minutes de pénalité cette année dans la DUV avec un total de ") + v(rs, "CurPIM")
                   + QStringLiteral(" minutes passées hors de l'action.");
        });
        b.club(QStringLiteral("WeekPoints"), 3, [&](const Recordset& rs, int) {
            return nom(rs) + QStringLiteral(" a marqué ") + v(rs, "WeekButs") + QStringLiteral(" buts et ajouté ")
                   + v(rs, "WeekPasses") + QStringLiteral(" assistances dans ses ") + v(rs, "WeekMatch")
                   + QStringLiteral(" derniers matchs.");
        });
        b.club(QStringLiteral("MonthPoints"), 6, [&](const Recordset& rs, int) {
            return nom(rs) + QStringLiteral(" a marqué ") + v(rs, "MonthButs") + QStringLiteral(" buts et ajouté ")
                   + v(rs, "MonthPasses") + QStringLiteral(" assistances dans ses ") + v(rs, "MonthMatch")
                   + QStringLiteral(" derniers matchs.");
        });
        b.club(QStringLiteral("CarMatch"), -1, [&](const Recordset& rs, int r) {
            return nom(rs) + now + QString::number(r) + QStringLiteral(" sur son équipe avec ") + v(rs, "CarMatch")
                   + QStringLiteral(" matchs joués en carrière. Il a maintenant ") + v(rs, "CarButs")
                   + QStringLiteral(" buts à sa fiche en plus de ") + v(rs, "CarPasses") + QStringLiteral(" assistances pour ")
                   + v(rs, "CarPoints") + QStringLiteral(" points en ") + v(rs, "CarMatch")
                   + QStringLiteral(" match depuis qu'il a commencé sa carrière.");
        });
    } else {
        const QString last = QStringLiteral(" a terminé #");
        b.ranking(all, QStringLiteral("LastButs"), 30, [&](const Recordset& rs, int i) {
            return nom(rs) + last + QString::number(i) + QStringLiteral(" pour les buts marqués l'an passé dans la DUV avec un total de ")
                   + v(rs, "LastButs") + QStringLiteral(" buts.");
        });
        b.ranking(all, QStringLiteral("LastPasses"), 30, [&](const Recordset& rs, int i) {
            return nom(rs) + last + QString::number(i) + QStringLiteral(" pour les assistances l'an passé dans la DUV avec un total de ")
                   + v(rs, "LastPasses") + QStringLiteral(" assistances.");
        });
        b.ranking(all, QStringLiteral("LastPoints"), 30, [&](const Recordset& rs, int i) {
            return nom(rs) + last + QString::number(i) + QStringLiteral(" pour les points l'an passé dans la DUV avec un total de ")
                   + v(rs, "LastPoints") + QStringLiteral(" points.");
        });
        b.ranking(all, QStringLiteral("LastPlusMinus"), 30, [&](const Recordset& rs, int i) {
            return nom(rs) + last + QString::number(i) + QStringLiteral(" pour les Plus et Moins l'an passé dans la DUV avec un ratio de ")
                   + v(rs, "LastPlusMinus") + QStringLiteral(".");
        });
        b.ranking(all, QStringLiteral("LastPIM"), 30, [&](const Recordset& rs, int i) {
            return nom(rs) + last + QString::number(i) + QStringLiteral(" pour les minutes de pénalités l'an passé dans la DUV avec ")
                   + v(rs, "LastPIM") + QStringLiteral(" minutes passées hors de l'action.");
        });
        b.club(QStringLiteral("CarPoints"), -1, [&](const Recordset& rs, int r) {
            return nom(rs) + QStringLiteral(" est présentement classé #") + QString::number(r)
                   + QStringLiteral(" sur l'équipe avec ") + v(rs, "CarPoints")
                   + QStringLiteral(" points en carrière. Il a maintenant ") + v(rs, "CarButs") + QStringLiteral(" buts et ")
                   + v(rs, "CarPasses") + QStringLiteral(" assistances en ") + v(rs, "CarMatch")
                   + QStringLiteral(" parties depuis qu'il a débuté sa carrière de hockeyeur.");
        });
    }
    return b.facts();
}

int DrawFactEntry()
{
    const float draw = 1.0f + 19.0f * Rnd();
    return static_cast<int>(RoundHalfEven(draw));
}

QString StripText(const QString& fact)
{
    return fact + QString(fact.size(), QLatin1Char(' '));
}
