#include "demo/DemoKit.h"

namespace demo {

namespace {

// Who a coach of the league is: his club ("FA" for one without a club), his job, the league he
// coaches in, his rank on the staff (0 for one without a club) and the level his skills are drawn
// around.
struct WriteStaffCoach {
    QString equipe, fonction, ligue;
    int rank = 0;
    double quality = 0;
};

// A coach's row: his skills, his past and this season's record, which is his club's for its head
// coach (`season`, the club's standings) and made up for its farm's.
Row writeStaffCoachRow(Dice& dice, const std::pair<QString, QString>& name, const WriteStaffCoach& who,
                       const TeamLine& season)
{
    const auto& [first, last] = name;
    Row r{{"Nom", first + QLatin1Char(' ') + last}, {"Equipe", who.equipe}, {"Fonction", who.fonction},
          {"Ligue", who.ligue}, {"Rank", who.rank}};
    int total = 0;
    for (const char* f : {"Offensif", "Defensif", "Rudesse", "Jeunes", "Vétérans", "PP", "SH", "Leadership"}) {
        const int v = Clamp(RoundEven(dice.normal(who.quality, 2.5)), 2, 20);
        total += v;
        r.push_back({S(f), v});
    }
    const int years = dice.between(1, 18);
    const int lastGames = years > 1 ? 82 : 0, lastWins = years > 1 ? dice.between(28, 50) : 0;
    const int pastGames = 82 * (years - 1);
    const int pastWins = RoundEven(pastGames * (0.4 + 0.15 * dice.uniform()));
    int games = 0, wins = 0, losts = 0;
    if (who.equipe != QLatin1String("FA") && who.rank == 1) {
        games = season.match, wins = season.v, losts = season.d + season.df + season.dp;
    } else if (who.rank == 4) {
        games = season.match;
        wins = RoundEven(games * (0.35 + 0.3 * dice.uniform()));
        losts = games - wins;
    }
    r.insert(r.end(), {{"Total", RoundEven(total / 8.0 * 5)}, {"Faith", dice.between(35, 100)},
                       {"CurGames", games}, {"CurWins", wins}, {"CurLosts", losts}, {"LastGames", lastGames},
                       {"LastWins", lastWins}, {"LastLosts", lastGames - lastWins},
                       {"CarGames", pastGames + games}, {"CarWins", pastWins + wins},
                       {"CarLosts", pastGames - pastWins + losts}, {"Cup", years > 8 && dice.chance(0.3) ? 1 : 0},
                       {"PlayOffApp", years / 2}, {"Years", years}});
    return r;
}

// A club's responsibilities: its leaders among the dressed skaters (`dressed`, best leaders
// first), the room-mates, the house rules, and the rating weights. The algorithm mode is off, but
// the weights are complete (each family sums to 100) so switching it on gives Overall values on
// the same scale.
Row writeStaffResponsibilitiesRow(Dice& dice, const QString& club, const std::vector<Player*>& dressed)
{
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
    auto any = [&](const QStringList& l) { return l[dice.between(0, int(l.size()) - 1)]; };
    Row r{{"Equipe", club}, {"Capitaine", dressed[0]->nom}, {"Assist1", dressed[1]->nom},
          {"Assist2", dressed[2]->nom}, {"Assist3", dressed[3]->nom}, {"Assist4", dressed[4]->nom},
          {"Hopitaux", any(hop)}, {"Medias", any(med)}, {"Chambreurs", any(cha)}, {"Couvrefeu", any(cou)},
          {"Vestimentaire", any(ves)}, {"Appel", dressed[5]->nom}, {"Syndic", dressed[6]->nom},
          {"ApplyAlgo", false}};
    for (int i = 1; i <= 4; ++i)
        r.push_back({S("Hôpital%1").arg(i), dressed[size_t(i + 6)]->nom});
    std::vector<Player*> mates = dressed;
    dice.shuffle(mates);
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
    r.insert(r.end(), {{"OVModAvants", double(dice.between(-3, 3))}, {"OVModGardiens", double(dice.between(-3, 3))},
                       {"ModAvants", double(dice.between(-3, 3))}, {"ModGardiens", double(dice.between(-3, 3))},
                       {"LostValueStart", LostValue(1)}, {"LostValueMid", LostValue(30)},
                       {"LostValueEnd", LostValue(60)}});
    return r;
}

// A club's dressed skaters, the best leaders first.
std::vector<Player*> writeStaffLeaders(const std::vector<Player*>& skaters)
{
    std::vector<Player*> dressed;
    for (Player* p : skaters)
        if (p->lineNormal < 23)
            dressed.push_back(p);
    std::stable_sort(dressed.begin(), dressed.end(), [](Player* a, Player* b) {
        return a->attr[Leadership] * 5 + a->overall > b->attr[Leadership] * 5 + b->overall;
    });
    return dressed;
}

}  // namespace

void Maker::writeStaff(LeagueDb& db)
{
    auto coach = [&](const WriteStaffCoach& who, const TeamLine& season) {
        const auto name = m_names.fullName();
        if (who.equipe == m_o.team)
            m_userCoaches << name.first + QLatin1Char(' ') + name.second;
        insert(db, QStringLiteral("tblCoach"), writeStaffCoachRow(m_dice, name, who, season));
    };
    const QStringList fonctions{"Coach", "Assist1", "Assist2"};
    for (const Club& c : m_clubs)
        for (int rank = 1; rank <= 6; ++rank)
            coach({c.key, fonctions[(rank - 1) % 3], rank <= 3 ? QStringLiteral("DUV") : c.farmCity, rank,
                   rank <= 3 ? 13.0 : 10.0},
                  m_lines[c.key][pCur]);
    for (int i = 0; i < 15; ++i)
        coach({QStringLiteral("FA"), fonctions[i % 3], QStringLiteral("DUV"), 0, 10.5}, TeamLine{});

    for (const Club& c : m_clubs)
        insert(db, QStringLiteral("tblResponsabilites"),
               writeStaffResponsibilitiesRow(m_dice, c.key, writeStaffLeaders(clubSkaters(c.key))));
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

namespace {

// The league's settings: the cap, the season, and the human manager's profile, none before his
// first turn. His career record: this season is his first and counts from its start (the desk
// takes a year above 0 in week 1 for a league past its first season, and the career rating divides
// by it); its games, playoffs and Cup are added as they are played.
Row writeLeagueSettingsRow(const DemoLeagueOptions& o, const std::pair<QString, QString>& manager)
{
    const auto& [first, last] = manager;
    const bool fresh = o.firstTurn;
    return {{"CurrentYear", kSeasonYear}, {"TempRound", o.week}, {"Year", 1}, {"MaxPlafond", kMaxPlafond},
            {"MinPlafond", kMinPlafond}, {"Sound", true}, {"EraseBox", false}, {"Difficulty", 1},
            {"FacteurConfort", 0}, {"FacteurFatigue", 0}, {"PCTCPUTrades", 10}, {"PCTEvent", 15}, {"BallotCPU", 1},
            {"GMAward", false}, {"ElaborateUFATurn", 0}, {"CanContinue", true}, {"CanHighScore", false},
            {"Main", true}, {"Fantasy", false}, {"Multiplayer", true},
            {"MainUserFirstName", fresh ? QStringLiteral("NA") : first},
            {"MainUserLastName", fresh ? QStringLiteral("NA") : last},
            {"MainUserNickName", fresh ? QStringLiteral("NA") : QStringLiteral("Le Patron")},
            {"Age", fresh ? 0 : 45}, {"FavTeam", fresh ? QStringLiteral("NA") : o.team},
            {"LastJob", fresh ? QStringLiteral("NA") : S("Entraîneur")},
            {"Marital", fresh ? QStringLiteral("NA") : S("Marié")},
            {"Children", fresh ? QStringLiteral("NA") : QStringLiteral("Deux")},
            {"Sante", fresh ? QStringLiteral("NA") : QStringLiteral("100")}, {"Negociation", 5}, {"Respect", 5},
            {"Influence", 5}, {"Popularity", 5}, {"FaithPrez", 100}, {"DGPicIdent", 1.0}, {"Team", o.team},
            {"Games", 0}, {"W", 0}, {"Cup", 0}, {"PlayOffApp", 0}};
}

// The Cup's last three finals, the newest first (`y` years before last season's): their winners
// and finalists are the past the trophy case, the managers' records and the clubs' histories all
// tell.
constexpr int kWriteLeaguePastFinals = 3;
QString writeLeagueCupWinner(const std::vector<Club>& clubs, int y) { return clubs[size_t(7 * y + 3)].key; }
QString writeLeagueCupFinalist(const std::vector<Club>& clubs, int y) { return clubs[size_t(7 * y + 20) % clubs.size()].key; }

// A club's manager's record: his past seasons, then this season's games, which are his club's
// (`season`). His past seasons' playoffs end in the springs from kSeasonYear + 2 - years to
// kSeasonYear: the Cups and the finals his club had in them are his.
Row writeLeagueManagerRow(Dice& dice, const DemoLeagueOptions& o, const std::vector<Club>& clubs, const Club& c,
                          const TeamLine& season)
{
    const bool user = c.key == o.team;
    const int years = user ? (o.firstTurn ? 0 : 1) : dice.between(1, 9);
    const int pastMatch = 82 * std::max(0, years - 1);
    const int pastWins = RoundEven(pastMatch * (0.4 + 0.2 * dice.uniform()));
    const bool none = user && o.firstTurn;
    const int match = none ? 0 : pastMatch + season.match;
    const int v = none ? 0 : pastWins + season.v;
    int cups = 0, finals = 0;
    for (int y = 0; y < kWriteLeaguePastFinals && y <= years - 2; ++y) {
        cups += writeLeagueCupWinner(clubs, y) == c.key ? 1 : 0;
        finals += writeLeagueCupWinner(clubs, y) == c.key || writeLeagueCupFinalist(clubs, y) == c.key ? 1 : 0;
    }
    // The draw that once made a Cup up is still made, so that the later draws stay where they are.
    if (years > 5)
        dice.chance(0.2);
    return {{"Equipe", c.key}, {"Email", user ? o.email : QString()},
            {"UserType", user ? S("Humain") : QStringLiteral("CPU")}, {"Years", years}, {"Match", match},
            {"V", v}, {"D", match - v}, {"PlayOffs", std::max(years / 2, finals)}, {"Cup", cups}};
}

// Past winners, taken from the players of the league so that their cards show them. A season's
// trophies carry the year its playoffs end, as the Cup's crowning writes them: last season's are
// this season's first year.
std::vector<Row> writeLeagueTrophyRows(const std::deque<Player>& players, const std::vector<Club>& clubs)
{
    std::vector<const Player*> skaters, goalies, young;
    for (const Player& p : players) {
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
    std::vector<Row> rows;
    for (int y = 0; y < kWriteLeaguePastFinals; ++y) {
        const int year = kSeasonYear - y;
        const std::vector<std::pair<const char*, QString>> awards{
            {"Art Ross", scorers[size_t(y)]->nom}, {"Hart", scorers[size_t(y + 3)]->nom},
            {"Norris", defence[size_t(y)]->nom}, {"Vezina", keepers[size_t(y)]->nom},
            {"Calder", rookies[size_t(y) % rookies.size()]->nom}, {"Stanley", writeLeagueCupWinner(clubs, y)},
            {"Finaliste", writeLeagueCupFinalist(clubs, y)}};
        for (const auto& [award, name] : awards)
            rows.push_back({{"Award", S(award)}, {"Year", year}, {"Name1", name}, {"StarType", ""}});
    }
    return rows;
}

// The off-season's free-agent signings, for the week-2 review: each man signed is marked so.
std::vector<Row> writeLeagueSigningRows(Dice& dice, std::deque<Player>& players)
{
    std::vector<Row> rows;
    for (Player& p : players) {
        if (rows.size() >= 10 || !TeamKeys().contains(p.equipe) || p.experience < 4 || p.lineNormal >= 19 || !dice.chance(0.05))
            continue;
        p.faSign = true;
        rows.push_back({{"Nom", p.nom}, {"Equipe", p.equipe}, {"Position", p.position}, {"Age", p.age},
                        {"Overall", p.overall}, {"AnneeCont", p.anneeCont}, {"Salaire", p.salaire}});
    }
    return rows;
}

}  // namespace

void Maker::writeLeague(LeagueDb& db)
{
    insert(db, QStringLiteral("tblSettings"), writeLeagueSettingsRow(m_o, m_managers[m_o.team]));
    insert(db, QStringLiteral("tblMultiLeagueInfos"),
           {{"NomLigue", m_o.leagueName}, {"LeagueIdent", m_leagueIdent}, {"TurnID", turnId()},
            {"EXEVersion", "3.01"}, {"Site", QString()}, {"AlreadyLocker", false},
            {"AlreadyCommentCoach", false}, {"AlreadyCommentPlayer", false}, {"AlreadyCoach", false},
            {"AlreadyBallot", false}, {"OpenFreeAgents", false}});
    insert(db, QStringLiteral("tblMultiExtraInfos"),
           {{"ProcessAfter", false}, {"NextMaxPlafond", 66000000.0}, {"NextMinPlafond", 49500000.0},
            {"GameDecideCap", false}});
    for (const Club& c : m_clubs)
        insert(db, QStringLiteral("tblMultiGM"), writeLeagueManagerRow(m_dice, m_o, m_clubs, c, m_lines[c.key][pCur]));
    for (const Row& r : writeLeagueTrophyRows(m_players, m_clubs))
        insert(db, QStringLiteral("tblTrophees"), r);
    for (const Row& r : writeLeagueSigningRows(m_dice, m_players))
        insert(db, QStringLiteral("tblFASignings"), r);
}

}  // namespace demo
