#include "demo/DemoKit.h"

namespace demo {

void Maker::writeStaff(LeagueDb& db)
{
    auto coach = [&](const QString& equipe, const QString& fonction, const QString& ligue, int rank, double q) {
        const auto [first, last] = m_names.fullName();
        if (equipe == m_o.team)
            m_userCoaches << first + QLatin1Char(' ') + last;
        Row r{{"Nom", first + QLatin1Char(' ') + last}, {"Equipe", equipe}, {"Fonction", fonction},
              {"Ligue", ligue}, {"Rank", rank}};
        int total = 0;
        for (const char* f : {"Offensif", "Defensif", "Rudesse", "Jeunes", "Vétérans", "PP", "SH", "Leadership"}) {
            const int v = Clamp(RoundEven(m_dice.normal(q, 2.5)), 2, 20);
            total += v;
            r.push_back({S(f), v});
        }
        const int years = m_dice.between(1, 18);
        const int lastGames = years > 1 ? 82 : 0, lastWins = years > 1 ? m_dice.between(28, 50) : 0;
        const int pastGames = 82 * (years - 1);
        const int pastWins = RoundEven(pastGames * (0.4 + 0.15 * m_dice.uniform()));
        int games = 0, wins = 0, losts = 0;
        if (equipe != QLatin1String("FA") && rank == 1) {
            const TeamLine& t = m_lines[equipe][pCur];
            games = t.match, wins = t.v, losts = t.d + t.df + t.dp;
        } else if (rank == 4) {
            games = m_lines[equipe][pCur].match;
            wins = RoundEven(games * (0.35 + 0.3 * m_dice.uniform()));
            losts = games - wins;
        }
        r.insert(r.end(), {{"Total", RoundEven(total / 8.0 * 5)}, {"Faith", m_dice.between(35, 100)},
                           {"CurGames", games}, {"CurWins", wins}, {"CurLosts", losts}, {"LastGames", lastGames},
                           {"LastWins", lastWins}, {"LastLosts", lastGames - lastWins},
                           {"CarGames", pastGames + games}, {"CarWins", pastWins + wins},
                           {"CarLosts", pastGames - pastWins + losts}, {"Cup", years > 8 && m_dice.chance(0.3) ? 1 : 0},
                           {"PlayOffApp", years / 2}, {"Years", years}});
        insert(db, QStringLiteral("tblCoach"), r);
    };
    const QStringList fonctions{"Coach", "Assist1", "Assist2"};
    for (const Club& c : m_clubs)
        for (int rank = 1; rank <= 6; ++rank)
            coach(c.key, fonctions[(rank - 1) % 3], rank <= 3 ? QStringLiteral("DUV") : c.farmCity, rank,
                  rank <= 3 ? 13 : 10);
    for (int i = 0; i < 15; ++i)
        coach(QStringLiteral("FA"), fonctions[i % 3], QStringLiteral("DUV"), 0, 10.5);

    // Responsibilities and rating weights: algorithm mode off, but the weights are complete
    // (each family sums to 100) so switching it on gives Overall values on the same scale.
    const int ova[12] = {12, 14, 12, 8, 12, 12, 8, 2, 8, 6, 2, 4};
    const int ovg[11] = {24, 14, 12, 12, 10, 10, 4, 4, 4, 2, 4};
    const int am[12] = {11, 13, 11, 7, 11, 11, 7, 2, 7, 6, 2, 12};
    const int gm[11] = {22, 13, 11, 11, 9, 9, 4, 3, 4, 2, 12};
    const char* goalieWeights[] = {"Reflexes", "QualMit", "QualBisc", "QualJamb", "Deplacements", "Concent",
                                   "Chance", "ContRond", "Leader", "QualVie", "Potentiel"};
    const QStringList hop{S("Très Fréquent"), S("Fréquent"), S("Occasionnellement"), S("Rarement"), S("Très Rarement")};
    const QStringList med{S("Très Disponible"), S("Disponible"), S("Occasionnellement"), S("Peu disponible"),
                          S("Non Disponible")};
    const QStringList cha{S("Même âge"), S("Âge différent"), S("Même humeur"), S("Humeur différente"), S("Aléatoire")};
    const QStringList cou{S("Aucun couvre-feu"), S("Très tard"), S("Tôt"), S("Très tôt")};
    const QStringList ves{S("Veston cravate"), S("Cravate"), S("Propre"), S("Aucun code")};
    auto any = [&](const QStringList& l) { return l[m_dice.between(0, int(l.size()) - 1)]; };
    for (const Club& c : m_clubs) {
        std::vector<Player*> dressed;
        for (Player* p : clubSkaters(c.key))
            if (p->lineNormal < 23)
                dressed.push_back(p);
        std::stable_sort(dressed.begin(), dressed.end(), [](Player* a, Player* b) {
            return a->attr[Leadership] * 5 + a->overall > b->attr[Leadership] * 5 + b->overall;
        });
        Row r{{"Equipe", c.key}, {"Capitaine", dressed[0]->nom}, {"Assist1", dressed[1]->nom},
              {"Assist2", dressed[2]->nom}, {"Assist3", dressed[3]->nom}, {"Assist4", dressed[4]->nom},
              {"Hopitaux", any(hop)}, {"Medias", any(med)}, {"Chambreurs", any(cha)}, {"Couvrefeu", any(cou)},
              {"Vestimentaire", any(ves)}, {"Appel", dressed[5]->nom}, {"Syndic", dressed[6]->nom},
              {"ApplyAlgo", false}};
        for (int i = 1; i <= 4; ++i)
            r.push_back({S("Hôpital%1").arg(i), dressed[size_t(i + 6)]->nom});
        std::vector<Player*> mates = dressed;
        m_dice.shuffle(mates);
        for (int i = 1; i <= 11; ++i) {
            r.push_back({QStringLiteral("Chambre%1A").arg(i), mates[size_t(2 * i - 2)]->nom});
            r.push_back({QStringLiteral("Chambre%1B").arg(i), mates[size_t(2 * i - 1)]->nom});
        }
        for (int i = 0; i < 12; ++i) {
            r.push_back({QStringLiteral("OVAMod") + S(kSkaterAttrNames[i]), double(ova[i])});
            r.push_back({QStringLiteral("AMod") + S(kSkaterAttrNames[i]), double(am[i])});
        }
        for (int i = 0; i < 11; ++i) {
            r.push_back({QStringLiteral("OVGMod") + S(goalieWeights[i]), double(ovg[i])});
            r.push_back({QStringLiteral("GMod") + S(goalieWeights[i]), double(gm[i])});
        }
        r.insert(r.end(), {{"OVModAvants", double(m_dice.between(-3, 3))}, {"OVModGardiens", double(m_dice.between(-3, 3))},
                           {"ModAvants", double(m_dice.between(-3, 3))}, {"ModGardiens", double(m_dice.between(-3, 3))},
                           {"LostValueStart", LostValue(1)}, {"LostValueMid", LostValue(30)},
                           {"LostValueEnd", LostValue(60)}});
        insert(db, QStringLiteral("tblResponsabilites"), r);
    }
    // Three idle scouts per club.
    for (const Club& c : m_clubs)
        for (int i = 0; i < 3; ++i)
            insert(db, QStringLiteral("tblScouts"),
                   {{"Equipe", c.key}, {"Actif", false}, {"Joueur", "NA"}, {"Pays", "NA"}, {"Duree", 0}});
}

void Maker::writeDraft(LeagueDb& db)
{
    // The family names the league's own generators draw from: every stem with every ending, the
    // Nordic and Eastern endings marked European.
    for (const char* stem : kStems) {
        for (const char* end : kNorthAmericanEnds)
            insert(db, QStringLiteral("tblChoixNomOri"), {{"Nom", S(stem) + S(end)}, {"Europeen", false}});
        for (const char* end : kNordicEnds)
            insert(db, QStringLiteral("tblChoixNomOri"), {{"Nom", S(stem) + S(end)}, {"Europeen", true}});
        for (const char* end : kEasternEnds)
            insert(db, QStringLiteral("tblChoixNomOri"), {{"Nom", S(stem) + S(end)}, {"Europeen", true}});
    }
    // Picks: each club its eight rounds, a few of them traded away.
    for (const Club& c : m_clubs)
        for (int round = 1; round <= 8; ++round) {
            QString holder = c.key, from = QStringLiteral("NA");
            if (m_dice.chance(0.04)) {
                holder = m_dice.pick(m_clubs).key;
                if (holder != c.key)
                    from = c.key;
            }
            insert(db, QStringLiteral("tblDraftChoice"), {{"Equipe", holder}, {"From", from}, {"ChoixRonde", round}});
        }
    // The draft class, best first.
    const QStringList grades{"A+", "A", "A-", "B+", "B", "B-", "C+", "C", "C-", "D", "F"};
    for (int i = 0; i < 320; ++i) {
        const QString nat = m_names.nationality();
        const QString pos = m_dice.pick(std::vector<QString>{"C", "LW", "RW", "D", "D", "G"});
        const int level = Clamp(i / 32 + m_dice.between(-1, 1), 0, 10);
        auto grade = [&] { return grades[Clamp(level + m_dice.between(-2, 2), 0, 10)]; };
        const int inches = Clamp(RoundEven(m_dice.normal(73, 2)), 68, 80);
        const QString nom = m_names.playerName(nat);
        // The league's list of the class, from which its own builder makes the draft pool.
        insert(db, QStringLiteral("tblProspectOri"),
               {{"Nom", nom}, {"Position", pos}, {"Nationalite", nat}, {"Grandeur", HeightText(inches)},
                {"Poids", QStringLiteral("%1 lbs").arg(RoundEven(inches * 2.6))}, {"Age", m_dice.between(17, 18)},
                {"Talent", grade()}});
        // Who has scouted whom so far, put on the pool once it is built.
        Row seen{{"Scout", m_dice.chance(0.2)}};
        for (const Club& c : m_clubs)
            seen.push_back({TeamColumnName(c.key), m_dice.chance(c.key == m_o.team ? 0.1 : 0.06)});
        m_scouting.emplace_back(nom, std::move(seen));
    }
    // Needs and position strength of each club.
    const char* positions[] = {"C", "LW", "RW", "D", "G"};
    std::map<QString, std::array<double, 5>> totals;
    for (const Player& p : m_players) {
        if (!TeamKeys().contains(p.equipe))
            continue;
        const bool dressed = p.goalie ? p.benchPos < 3 : p.lineNormal < 23;
        if (!dressed)
            continue;
        for (int i = 0; i < 5; ++i)
            if (p.position == QLatin1String(positions[i]))
                totals[p.equipe][size_t(i)] += p.overall;
    }
    std::map<QString, std::array<int, 5>> ranks;
    for (int i = 0; i < 5; ++i) {
        std::vector<QString> order;
        for (const Club& c : m_clubs)
            order.push_back(c.key);
        std::stable_sort(order.begin(), order.end(),
                         [&](const QString& a, const QString& b) { return totals[a][size_t(i)] > totals[b][size_t(i)]; });
        for (size_t k = 0; k < order.size(); ++k)
            ranks[order[k]][size_t(i)] = int(k) + 1;
    }
    for (const Club& c : m_clubs) {
        const auto& t = totals[c.key];
        const auto& rk = ranks[c.key];
        // A computer club asks for its weakest position.
        int needs = 0;
        if (c.key != m_o.team) {
            const int weakest = int(std::max_element(rk.begin(), rk.end()) - rk.begin());
            const int block[] = {1, 11, 6, 16, 21};  // C, LW, RW, D, G blocks of the needs code
            needs = block[weakest] + m_dice.between(0, 4);
        }
        insert(db, QStringLiteral("tblGMNeeds"),
               {{"Equipe", c.key}, {"Needs", needs}, {"CTotal", t[0]}, {"LWTotal", t[1]}, {"RWTotal", t[2]},
                {"DTotal", t[3]}, {"GTotal", t[4]}, {"CRank", rk[0]}, {"LWRank", rk[1]}, {"RWRank", rk[2]},
                {"DRank", rk[3]}, {"GRank", rk[4]}});
    }
}

void Maker::writeLeague(LeagueDb& db)
{
    const auto& [first, last] = m_managers[m_o.team];
    const bool fresh = m_o.firstTurn;
    // The manager's career record: this season is his first and counts from its start (the
    // desk takes a year above 0 in week 1 for a league past its first season, and the career
    // rating divides by it); its games, playoffs and Cup are added as they are played.
    insert(db, QStringLiteral("tblSettings"),
           {{"CurrentYear", kSeasonYear}, {"TempRound", m_o.week}, {"Year", 1}, {"MaxPlafond", kMaxPlafond},
            {"MinPlafond", kMinPlafond}, {"Sound", true}, {"EraseBox", false}, {"Difficulty", 1},
            {"FacteurConfort", 0}, {"FacteurFatigue", 0}, {"PCTCPUTrades", 10}, {"PCTEvent", 15}, {"BallotCPU", 1},
            {"GMAward", false}, {"ElaborateUFATurn", 0}, {"CanContinue", true}, {"CanHighScore", false},
            {"Main", true}, {"Fantasy", false}, {"Multiplayer", true},
            {"MainUserFirstName", fresh ? QStringLiteral("NA") : first},
            {"MainUserLastName", fresh ? QStringLiteral("NA") : last},
            {"MainUserNickName", fresh ? QStringLiteral("NA") : QStringLiteral("Le Patron")},
            {"Age", fresh ? 0 : 45}, {"FavTeam", fresh ? QStringLiteral("NA") : m_o.team},
            {"LastJob", fresh ? QStringLiteral("NA") : S("Entraîneur")},
            {"Marital", fresh ? QStringLiteral("NA") : S("Marié")},
            {"Children", fresh ? QStringLiteral("NA") : QStringLiteral("Deux")},
            {"Sante", fresh ? QStringLiteral("NA") : QStringLiteral("100")}, {"Negociation", 5}, {"Respect", 5},
            {"Influence", 5}, {"Popularity", 5}, {"FaithPrez", 100}, {"DGPicIdent", 1.0}, {"Team", m_o.team},
            {"Games", 0}, {"W", 0}, {"Cup", 0}, {"PlayOffApp", 0}});
    insert(db, QStringLiteral("tblMultiLeagueInfos"),
           {{"NomLigue", m_o.leagueName}, {"LeagueIdent", m_leagueIdent}, {"TurnID", turnId()},
            {"EXEVersion", "3.01"}, {"Site", QString()}, {"AlreadyLocker", false},
            {"AlreadyCommentCoach", false}, {"AlreadyCommentPlayer", false}, {"AlreadyCoach", false},
            {"AlreadyBallot", false}, {"OpenFreeAgents", false}});
    insert(db, QStringLiteral("tblMultiExtraInfos"),
           {{"ProcessAfter", false}, {"NextMaxPlafond", 66000000.0}, {"NextMinPlafond", 49500000.0},
            {"GameDecideCap", false}});
    // The Cup's last three finals, the newest first: their winners and finalists are the past the
    // trophy case, the managers' records and the clubs' histories all tell.
    auto cupWinner = [&](int y) { return m_clubs[size_t(7 * y + 3)].key; };
    auto cupFinalist = [&](int y) { return m_clubs[size_t(7 * y + 20) % m_clubs.size()].key; };
    constexpr int kPastFinals = 3;
    for (const Club& c : m_clubs) {
        const bool user = c.key == m_o.team;
        const int years = user ? (m_o.firstTurn ? 0 : 1) : m_dice.between(1, 9);
        // Past seasons, then this season's games, which are his club's.
        const int pastMatch = 82 * std::max(0, years - 1);
        const int pastWins = RoundEven(pastMatch * (0.4 + 0.2 * m_dice.uniform()));
        const TeamLine& season = m_lines[c.key][pCur];
        const bool none = user && m_o.firstTurn;
        const int match = none ? 0 : pastMatch + season.match;
        const int v = none ? 0 : pastWins + season.v;
        // His past seasons' playoffs end in the springs from kSeasonYear + 2 - years to
        // kSeasonYear: the Cups and the finals his club had in them are his.
        int cups = 0, finals = 0;
        for (int y = 0; y < kPastFinals && y <= years - 2; ++y) {
            cups += cupWinner(y) == c.key ? 1 : 0;
            finals += cupWinner(y) == c.key || cupFinalist(y) == c.key ? 1 : 0;
        }
        // The draw that once made a Cup up is still made, so that the later draws stay where they are.
        if (years > 5)
            m_dice.chance(0.2);
        insert(db, QStringLiteral("tblMultiGM"),
               {{"Equipe", c.key}, {"Email", user ? m_o.email : QString()},
                {"UserType", user ? S("Humain") : QStringLiteral("CPU")}, {"Years", years}, {"Match", match},
                {"V", v}, {"D", match - v}, {"PlayOffs", std::max(years / 2, finals)}, {"Cup", cups}});
    }
    // Past winners, taken from the players of the league so that their cards show them.
    std::vector<const Player*> skaters, goalies, young;
    for (const Player& p : m_players) {
        if (!TeamKeys().contains(p.equipe))
            continue;
        (p.goalie ? goalies : skaters).push_back(&p);
        if (!p.goalie && p.age <= 23 && p.experience >= 1)
            young.push_back(&p);
    }
    auto best = [](std::vector<const Player*> v, auto key) {
        std::stable_sort(v.begin(), v.end(), [&](const Player* a, const Player* b) { return key(a) > key(b); });
        return v;
    };
    const auto scorers = best(skaters, [](const Player* p) { return p->stats[pLast][sPoints]; });
    const auto defence = best(skaters, [](const Player* p) {
        return p->position == QLatin1String("D") ? p->overall : 0;
    });
    const auto keepers = best(goalies, [](const Player* p) { return p->overall; });
    const auto rookies = young.empty() ? scorers : best(young, [](const Player* p) { return p->overall; });
    // A season's trophies carry the year its playoffs end, as the Cup's crowning writes them: last
    // season's are this season's first year.
    for (int y = 0; y < kPastFinals; ++y) {
        const int year = kSeasonYear - y;
        const std::vector<std::pair<const char*, QString>> awards{
            {"Art Ross", scorers[size_t(y)]->nom}, {"Hart", scorers[size_t(y + 3)]->nom},
            {"Norris", defence[size_t(y)]->nom}, {"Vezina", keepers[size_t(y)]->nom},
            {"Calder", rookies[size_t(y) % rookies.size()]->nom}, {"Stanley", cupWinner(y)},
            {"Finaliste", cupFinalist(y)}};
        for (const auto& [award, name] : awards)
            insert(db, QStringLiteral("tblTrophees"), {{"Award", S(award)}, {"Year", year}, {"Name1", name}, {"StarType", ""}});
    }
    // The off-season's free-agent signings, for the week-2 review.
    int signings = 0;
    for (Player& p : m_players) {
        if (signings >= 10 || !TeamKeys().contains(p.equipe) || p.experience < 4 || p.lineNormal >= 19 || !m_dice.chance(0.05))
            continue;
        p.faSign = true;
        ++signings;
        insert(db, QStringLiteral("tblFASignings"),
               {{"Nom", p.nom}, {"Equipe", p.equipe}, {"Position", p.position}, {"Age", p.age}, {"Overall", p.overall},
                {"AnneeCont", p.anneeCont}, {"Salaire", p.salaire}});
    }
}

}  // namespace demo
