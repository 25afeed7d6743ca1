/*
 * Walks the schedule in NoAuto order with a running week number, and fills each club's
 * tblResponsabilites row by sorting its skaters several ways. Both functions read and write
 * through the shared Run.MainRecordset, which the next OpenLeagueQuery refills, so what is needed
 * from one query is copied out before another is opened.
 */
#include "engine/ScheduleRounds.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"

#include <algorithm>
#include <array>
#include <vector>

void AssignScheduleRounds()
{
    constexpr int kSeasonOpener = 63;
    constexpr int kFirstPlayoffGame = 1293;
    LeagueTransaction tx;
    OpenLeagueQuery(QStringLiteral("SELECT NoAuto, Home, Away, Round FROM tblSchedule ORDER BY NoAuto"));
    Recordset& games = Run.MainRecordset;
    int r = 3;
    for (int i = 0; i < games.RecordCount(); ++i, games.MoveNext()) {
        // The first two rows keep the Round they have. They are counted by position in the sorted
        // result, not by NoAuto.
        if (i < 2)
            continue;
        const int noAuto = games[QStringLiteral("NoAuto")].toInt();
        // The week restarts at 8 here, however far the user's earlier games had moved it.
        if (noAuto == kSeasonOpener)
            r = 8;
        if (noAuto == kFirstPlayoffGame)
            break;
        if (games[QStringLiteral("Round")].toInt() != r) {
            games.Edit();
            games.Set(QStringLiteral("Round"), r);
            games.Update();
        }
        // The week moves on only after the user's own game is written. With r at 8 that game gets
        // 8 and r becomes 9, which the following games take up to and including the user's next
        // one. From 58 it jumps to 60, and at 90 it stays.
        if (games[QStringLiteral("Home")].toString() == Run.UserTeam || games[QStringLiteral("Away")].toString() == Run.UserTeam) {
            if (r == 58)
                r += 2;
            else if (r != 90)
                r += 1;
        }
    }
}

void AssignCaptainsAndVisitors()
{
    // Ranks in LineNormal order, counted from 1, two to a room. Each of 1 to 22 appears once, so
    // no rank is given two beds.
    static const std::array<int, 22> rooms{1, 7, 10, 21, 14, 6, 20, 8, 3, 12, 22, 2, 19, 15, 4, 13, 16, 9, 17, 11, 5, 18};
    LeagueTransaction tx;
    OpenLeagueQuery(QStringLiteral("SELECT Equipe FROM tblTeam ORDER BY Equipe"));
    // The names are copied first because the loop below reuses the recordset they come from.
    QStringList clubs;
    for (int i = 0; i < Run.MainRecordset.RecordCount(); ++i, Run.MainRecordset.MoveNext())
        clubs << Run.MainRecordset[QStringLiteral("Equipe")].toString();

    for (const QString& club : clubs) {
        struct Candidate {
            QString nom;
            int lineNormal, leadership, qualiteVie, age;
        };
        std::vector<Candidate> candidates;
        OpenLeagueQuery(QStringLiteral("SELECT Nom, LineNormal, Leadership, QualiteVie, Age FROM tblJoueurs WHERE Equipe = ? AND LineNormal < 23"),
                        {club});
        for (int i = 0; i < Run.MainRecordset.RecordCount(); ++i, Run.MainRecordset.MoveNext()) {
            const Recordset& rs = Run.MainRecordset;
            candidates.push_back({rs[QStringLiteral("Nom")].toString(), rs[QStringLiteral("LineNormal")].toInt(),
                                  rs[QStringLiteral("Leadership")].toInt(), rs[QStringLiteral("QualiteVie")].toInt(),
                                  rs[QStringLiteral("Age")].toInt()});
        }
        // Sorts a copy, so each ranking starts from the order the query gave, and the stable sort
        // leaves ties in that order.
        auto sortedBy = [&](auto key) {
            std::vector<Candidate> v = candidates;
            std::stable_sort(v.begin(), v.end(), [&](const Candidate& a, const Candidate& b) { return key(a, b); });
            return v;
        };
        OpenLeagueQuery(QStringLiteral("SELECT * FROM tblResponsabilites WHERE Equipe = ?"), {club});
        Recordset& roles = Run.MainRecordset;
        // A club without a row here is skipped; none is created for it.
        if (roles.RecordCount() == 0)
            continue;
        const QString captain = roles[QStringLiteral("Capitaine")].toString();
        const QString assist1 = roles[QStringLiteral("Assist1")].toString();
        const QString assist2 = roles[QStringLiteral("Assist2")].toString();
        roles.Edit();

        // The two highest in leadership who hold none of the three roles already in the row,
        // compared by name.
        QStringList assistants;
        for (const Candidate& c : sortedBy([](const Candidate& a, const Candidate& b) { return a.leadership > b.leadership; }))
            if (c.nom != captain && c.nom != assist1 && c.nom != assist2 && assistants.size() < 2)
                assistants << c.nom;
        roles.Set(QStringLiteral("Assist3"), assistants.value(0));
        roles.Set(QStringLiteral("Assist4"), assistants.value(1));

        const auto byLife = sortedBy([](const Candidate& a, const Candidate& b) { return a.qualiteVie > b.qualiteVie; });
        for (size_t k = 0; k < 4; ++k)
            roles.Set(QStringLiteral("Hôpital%1").arg(k + 1), k < byLife.size() ? byLife[k].nom : QString());
        const auto youngest = sortedBy([](const Candidate& a, const Candidate& b) { return a.age < b.age; });
        const auto oldest = sortedBy([](const Candidate& a, const Candidate& b) { return a.age > b.age; });
        roles.Set(QStringLiteral("Appel"), youngest.empty() ? QString() : youngest.front().nom);
        roles.Set(QStringLiteral("Syndic"), oldest.empty() ? QString() : oldest.front().nom);

        const auto byLine = sortedBy([](const Candidate& a, const Candidate& b) { return a.lineNormal < b.lineNormal; });
        // For k = 3 the rank is 21, so the 21st skater by line goes to Chambre2B.
        for (size_t k = 0; k < rooms.size(); ++k) {
            const size_t a = size_t(rooms[k] - 1);
            const QString field = QStringLiteral("Chambre%1%2").arg(k / 2 + 1).arg(k % 2 == 0 ? QLatin1Char('A') : QLatin1Char('B'));
            roles.Set(field, a < byLine.size() ? byLine[a].nom : QString());
        }
        roles.Update();
    }
}
