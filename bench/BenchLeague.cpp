/*
 * Fills a test league with clubs, players, rating weights and games on first use, then hands the
 * same object to whoever asks. Values come from arithmetic on the loop counters, with nothing
 * random, so two runs measure the same rows. Club keys are read first because the later rows refer
 * to clubs by them. Callers share one database, so a row changed by one benchmark stays changed
 * for the next unless it is rolled back.
 */
#include "BenchLeague.h"

#include "data/LeagueSchema.h"

BenchLeague& BenchLeague::instance()
{
    // Built on the first call, so a run that never asks for this league does not pay for filling
    // it.
    static BenchLeague league;
    return league;
}

BenchLeague::BenchLeague()
{
    m_teams = TeamKeys();
    // One transaction spans the whole fill; in autocommit SQLite would commit each of the
    // thousands of writes separately.
    Transaction tx(m_league.db());
    // The club rows must exist before the price loop, since an UPDATE that matches no row changes
    // nothing.
    m_league.AddTeams();
    // Prices differ by club so that the payroll's league averages have something to average.
    for (int t = 0; t < 30; ++t)
        m_league.Update("tblTeam",
                        {{"PrixHotDog", 3.5 + t % 4}, {"PrixBiere", 6.0 + t % 3}, {"PrixPopcorn", 4.0}, {"PrixBleu", 45.0 + t},
                         {"PrixBlanc", 75.0 + t % 7}, {"PrixRouge", 120.0 + t % 5}, {"PrixConc", 5.5}},
                        "Equipe = ?", {m_teams[t]});
    m_league.SetSettings({{"TempRound", 40}, {"CurrentYear", 2012}, {"MaxPlafond", 64300000.0}, {"MinPlafond", 48300000.0}});
    static const char* positions[] = {"C", "LW", "RW", "D", "D"};
    // Runs on across clubs (n = 50 * t + p), which keeps names unique. 7 and 50 share no factor,
    // so each club gets every Overall from 45 to 94 once: p = 0 gives 45, p = 1 gives 52, p = 7
    // gives 94.
    int n = 0;
    for (int t = 0; t < 30; ++t) {
        for (int p = 0; p < 50; ++p, ++n) {
            const QString nom = QStringLiteral("J.Joueur%1").arg(n);
            m_skaters << nom;
            m_league.AddSkater(nom, m_teams[t], positions[p % 5],
                               {{"Overall", 45 + (n * 7) % 50}, {"LineNormal", p + 1}, {"Salaire", 500000.0 + (n % 40) * 100000.0},
                                {"AnneeCont", 1 + n % 5}, {"Age", 19 + n % 18}, {"Vitesse", n % 21}, {"Potentiel", (n * 3) % 21},
                                {"OverallTrade", 40 + (n * 11) % 55}, {"Robust", (n * 5) % 21}, {"Bagarre", (n * 13) % 21},
                                {"Emotion", n % 5 - 2}, {"Experience", n % 16}, {"LancerFrap", (n * 2) % 21},
                                {"TirPoig", (n * 17) % 21}, {"Revers", (n + 7) % 21}, {"Endurance", (n * 9) % 21},
                                {"Leadership", (n * 19) % 21}, {"LastPoints", n % 70}});
        }
        for (int g = 0; g < 3; ++g)
            m_league.AddGoalie(QStringLiteral("G.Gardien%1").arg(t * 3 + g), m_teams[t],
                               {{"BenchPos", g + 1}, {"Overall", 60 + g + t % 20}, {"Salaire", 1500000.0 + t * 10000.0},
                                {"Age", 22 + (t + g) % 15}, {"Reflexes", 10 + t % 11}, {"Concent", 12 + g}});
    }
    // Every club's rating weights; the first row switches the valuations to the clubs' weights.
    for (int t = 0; t < 30; ++t)
        m_league.Insert("tblResponsabilites",
                        {{"Equipe", m_teams[t]}, {"ApplyAlgo", true}, {"OVAModLancerFrap", 10.0}, {"OVAModTirPoig", 15.0},
                         {"OVAModRevers", 5.0}, {"OVAModVitesse", 10.0}, {"OVAModContRond", 10.0}, {"OVAModQualPass", 10.0},
                         {"OVAModRobust", 5.0}, {"OVAModBagarre", 5.0}, {"OVAModEndurance", 5.0}, {"OVAModLeadership", 10.0},
                         {"OVAModPotentiel", 10.0}, {"OVAModQualiteVie", 5.0}, {"OVModAvants", t % 5 - 2.0},
                         {"OVGModReflexes", 40.0}, {"OVGModConcent", 20.0}, {"OVGModQualMit", 20.0}, {"OVGModQualBisc", 10.0},
                         {"OVGModQualJamb", 10.0}, {"OVModGardiens", 2.0}, {"AModLancerFrap", 10.0}, {"AModTirPoig", 15.0},
                         {"AModRevers", 10.0}, {"AModVitesse", 10.0}, {"AModPotentiel", 30.0}, {"AModLeadership", 25.0},
                         {"ModAvants", 3.0}, {"GModReflexes", 50.0}, {"GModPotentiel", 50.0}, {"ModGardiens", -3.0},
                         {"LostValueStart", -2.0}, {"LostValueMid", -4.0}, {"LostValueEnd", -6.0}});
    for (int g = 0; g < 10; ++g)
        m_league.AddGoalie(QStringLiteral("G.Libre%1").arg(g), "FA", {{"Overall", 50}});
    // The second argument runs from 8 (game 1) to 90 (game 1230). A club never meets itself: the
    // two indexes differ by 6 * game + 3, which is odd and so no multiple of 30. Game 1 pairs
    // clubs 1 and 10.
    for (int game = 1; game <= 1230; ++game)
        m_league.AddGame(game, 8 + game / 15, m_teams[game % 30], m_teams[(game * 7 + 3) % 30], game < 500);
    tx.Commit();
}
