#include "BenchLeague.h"

#include "data/LeagueSchema.h"

BenchLeague& BenchLeague::instance()
{
    static BenchLeague league;
    return league;
}

BenchLeague::BenchLeague()
{
    m_teams = TeamKeys();
    Transaction tx(m_league.db());
    m_league.AddTeams();
    m_league.SetSettings({{"TempRound", 40}, {"CurrentYear", 2012}, {"MaxPlafond", 64300000.0}, {"MinPlafond", 48300000.0}});
    static const char* positions[] = {"C", "LW", "RW", "D", "D"};
    int n = 0;
    for (int t = 0; t < 30; ++t) {
        for (int p = 0; p < 50; ++p, ++n) {
            const QString nom = QStringLiteral("J.Joueur%1").arg(n);
            m_skaters << nom;
            m_league.AddSkater(nom, m_teams[t], positions[p % 5],
                               {{"Overall", 45 + (n * 7) % 50}, {"LineNormal", p + 1}, {"Salaire", 500000.0 + (n % 40) * 100000.0},
                                {"AnneeCont", 1 + n % 5}, {"Age", 19 + n % 18}, {"Vitesse", n % 21}, {"Potentiel", (n * 3) % 21}});
        }
        for (int g = 0; g < 3; ++g)
            m_league.AddGoalie(QStringLiteral("G.Gardien%1").arg(t * 3 + g), m_teams[t],
                               {{"BenchPos", g + 1}, {"Overall", 60 + g}, {"Salaire", 1500000.0}});
    }
    for (int g = 0; g < 10; ++g)
        m_league.AddGoalie(QStringLiteral("G.Libre%1").arg(g), "FA", {{"Overall", 50}});
    for (int game = 1; game <= 1230; ++game)
        m_league.AddGame(game, 8 + game / 15, m_teams[game % 30], m_teams[(game * 7 + 3) % 30], game < 500);
    tx.Commit();
}
