/*
 * Fills a new league from nothing: clubs, players, lines, payrolls and a calendar. build() runs it
 * all, and the other methods work on the shared m_players, first appending to it and then marking
 * men in place through pointers. buildClub gives a club its men, setLines turns their ratings into
 * line and bench numbers, and setPayroll reads those numbers to tell the dressed men from the
 * farm, so the three go in that order. They draw from the one m_dice, so an added, dropped or
 * moved draw changes what later steps get.
 */
#include "demo/DemoKit.h"
#include "demo/DemoStars.h"
#include "data/LeagueFile.h"

namespace demo {

// The match on equipe is exact, so free agents ("FA") and prospects ("Prospect " and the key) stay
// out, while the farm is included. The pointers lead into m_players itself: appending to a deque
// leaves them valid, erasing from it would not.
std::vector<Player*> Maker::clubSkaters(const QString& key)
{
    std::vector<Player*> out;
    for (Player& p : m_players)
        if (!p.goalie && p.equipe == key)
            out.push_back(&p);
    return out;
}

// Sorted by bench number, which means something only once setLines has given it; from then on
// front() is the club's first goalie.
std::vector<Player*> Maker::clubGoalies(const QString& key)
{
    std::vector<Player*> out;
    for (Player& p : m_players)
        if (p.goalie && p.equipe == key)
            out.push_back(&p);
    std::sort(out.begin(), out.end(), [](Player* a, Player* b) { return a->benchPos < b->benchPos; });
    return out;
}

// q is the centre, on the 1 to 20 scale, around which the ratings are drawn; the offsets tilt it
// by position, a defenceman hitting harder and shooting less well from the wrist than a forward of
// the same q.
Player Maker::makeSkater(const QString& equipe, const QString& pos, double q, int ageLo, int ageHi)
{
    Player p;
    p.equipe = equipe;
    p.position = pos;
    p.nationalite = m_names.nationality();
    p.nom = m_names.playerName(p.nationalite);
    // The mean is the middle of the range and the deviation a quarter of its width, so the clamp
    // seldom acts: 20 to 37 gives a mean of 28.5 and a deviation of 4.25.
    p.age = Clamp(RoundEven(m_dice.normal((ageLo + ageHi) / 2.0, (ageHi - ageLo) / 4.0)), ageLo, ageHi);
    const bool d = pos == QLatin1String("D");
    auto a = [&](double base) { return Clamp(RoundEven(m_dice.normal(base, 2.0)), 1, 20); };
    p.attr[Vitesse] = a(q + (d ? -1 : 0.5));
    p.attr[TirPoig] = a(q + (d ? -2 : 1));
    p.attr[LancerFrap] = a(q + (d ? 1 : 0.5));
    p.attr[Revers] = a(q + (d ? -2 : 0.5));
    p.attr[QualPass] = a(q + (pos == QLatin1String("C") ? 1.5 : 0));
    p.attr[ContRond] = a(q + (d ? -1 : 1));
    p.attr[Robust] = a(q + (d ? 2 : -1));
    p.attr[Bagarre] = Clamp(RoundEven(m_dice.normal(8, 4.5)), 1, 20);
    p.attr[Endurance] = a(q);
    // Leadership comes with age: centred on q - 3 at 20, on q + 0.5 at 30. Potentiel goes the
    // other way, from q + 3.6 at 20 down to q - 2.4 at 30.
    p.attr[Leadership] = a(q - 3 + (p.age - 20) * 0.35);
    p.attr[QualiteVie] = m_dice.between(5, 19);
    p.attr[Potentiel] = a(q + (26 - p.age) * 0.6);
    const int inches = Clamp(RoundEven(m_dice.normal(d ? 74.5 : 72.5, 1.8)), 70, 81);
    p.grandeur = HeightText(inches);
    p.poids = QStringLiteral("%1 lbs").arg(Clamp(RoundEven(inches * 2.7 + m_dice.normal(0, 8)), 165, 250));
    // Last, because it reads the age, the club and the finished ratings.
    finishPlayer(p);
    return p;
}

Player Maker::makeGoalie(const QString& equipe, double q, int ageLo, int ageHi)
{
    Player p;
    // Set before finishPlayer, which picks the Overall formula by it: goalies and skaters keep
    // different ratings in the same attr array.
    p.goalie = true;
    p.equipe = equipe;
    p.position = QStringLiteral("G");
    p.nationalite = m_names.nationality();
    p.nom = m_names.playerName(p.nationalite);
    p.age = Clamp(RoundEven(m_dice.normal((ageLo + ageHi) / 2.0, (ageHi - ageLo) / 4.0)), ageLo, ageHi);
    auto a = [&](double base) { return Clamp(RoundEven(m_dice.normal(base, 1.8)), 1, 20); };
    for (int i : {Reflexes, QualMit, QualBisc, QualJamb, Deplacement, Concent, GContRond, GEndurance})
        p.attr[size_t(i)] = a(q);
    p.attr[Chance] = m_dice.between(5, 18);
    p.attr[Leader] = a(q - 3 + (p.age - 20) * 0.35);
    p.attr[QualVie] = m_dice.between(5, 19);
    p.attr[GPotentiel] = a(q + (27 - p.age) * 0.6);
    const int inches = Clamp(RoundEven(m_dice.normal(74, 1.8)), 70, 80);
    p.grandeur = HeightText(inches);
    p.poids = QStringLiteral("%1 lbs").arg(Clamp(RoundEven(inches * 2.7 + m_dice.normal(0, 8)), 165, 240));
    finishPlayer(p);
    return p;
}

void Maker::finishPlayer(Player& p)
{
    // Seasons counted from 18 to 20 years of age, whichever the draw gives: a man of 25 has 5, 4
    // or 3, and one under 20 has none. setPayroll holds those with none to a lower salary.
    p.experience = std::max(0, p.age - 20 - m_dice.between(0, 2));
    if (p.equipe.startsWith(QLatin1String("Prospect")))
        p.experience = 0;
    p.overall = p.goalie ? GoalieOverallFixed(p.attr) : SkaterOverallFixed(p.attr);
    p.emotion = m_dice.weighted({1, 3, 8, 5, 2}) - 2;
    // About 15 in 100 skip this block and keep the draft fields a new Player starts with. For the
    // rest the draft year is the one in which they turned 18.
    if (!m_dice.chance(0.15)) {
        p.equipeRep = m_dice.pick(std::vector<QString>(TeamKeys().begin(), TeamKeys().end()));
        p.anneeRep = kSeasonYear - p.age + 18;
        p.rondeRep = m_dice.between(1, 8);
        p.rangRep = m_dice.between(1, 30);
        // Thirty picks a round: the 12th of round 3 is 2 * 30 + 12 = 72nd overall.
        p.rangOvRep = (p.rondeRep - 1) * 30 + p.rangRep;
    }
}

void Maker::buildClub(const Club& club)
{
    const double q = club.strength;  // 0..20 scale of the club's talent
    // The dressed counts are a contract with setLines, which indexes five men at each forward
    // position and seven defencemen without checking. They make 22 dressed skaters and 10 on the
    // farm.
    const struct { const char* pos; int dressed; int farm; } groups[] = {
        {"C", 5, 2}, {"LW", 5, 2}, {"RW", 5, 2}, {"D", 7, 4}};
    for (const auto& g : groups) {
        for (int i = 0; i < g.dressed; ++i)
            m_players.push_back(makeSkater(club.key, S(g.pos), q + m_dice.normal(0, 1.2) - i * 0.3, 20, 37));
        for (int i = 0; i < g.farm; ++i) {
            Player p = makeSkater(club.key, S(g.pos), q - 3 + m_dice.normal(0, 1.0), 19, 26);
            p.lineNormal = 99;  // marks the farm until setLines numbers it
            m_players.push_back(p);
        }
    }
    const int goalies = m_dice.chance(0.5) ? 4 : 3;
    for (int i = 0; i < goalies; ++i) {
        // The first goalie stands clear of the others: q + 1.5 with no extra spread, against
        // centres of q - 1.8 for the second and q - 2.6 for the third. The first two are grown
        // men, the rest 25 at most.
        Player g = makeGoalie(club.key, i == 0 ? q + 1.5 : q - 1 - i * 0.8 + m_dice.normal(0, 0.8), i < 2 ? 22 : 19,
                              i < 2 ? 36 : 25);
        m_players.push_back(g);
    }
    // Prospects: rights held for a few seasons, no contract yet.
    const int prospects = m_dice.between(4, 8);
    for (int i = 0; i < prospects; ++i) {
        Player p;
        // The prefix keeps prospects out of the lookups by club key, hence out of lines and
        // payroll, and makes finishPlayer leave them without experience.
        const QString equipe = QStringLiteral("Prospect ") + club.key;
        if (i == 0 && m_dice.chance(0.4))
            p = makeGoalie(equipe, q - 4 + m_dice.normal(0, 1), 18, 21);
        else
            p = makeSkater(equipe, m_dice.pick(std::vector<QString>{"C", "LW", "RW", "D", "D"}), q - 4 + m_dice.normal(0, 1), 18, 21);
        p.attr[11] = Clamp(p.attr[11] + 3, 1, 20);
        p.prospectTime = m_dice.between(1, 3);
        // Replaces the draft finishPlayer may have drawn: a prospect belongs to the club that
        // drafted him, within the last three drafts.
        p.equipeRep = club.key;
        p.anneeRep = kSeasonYear - m_dice.between(0, 2);
        p.rondeRep = m_dice.between(1, 7);
        p.rangRep = m_dice.between(1, 30);
        p.rangOvRep = (p.rondeRep - 1) * 30 + p.rangRep;
        m_players.push_back(p);
    }
}

void Maker::setLines(const QString& key)
{
    std::vector<Player*> skaters = clubSkaters(key);
    // The club's men of a position, dressed or on the farm (line 99 until the lines are set).
    enum class Where { Dressed, Farm };
    auto group = [&](const char* pos, Where where) {
        std::vector<Player*> g;
        for (Player* p : skaters)
            if (p->position == QLatin1String(pos) && (p->lineNormal == 99) == (where == Where::Farm))
                g.push_back(p);
        // The name settles equal Overalls, so the order does not hang on how std::sort treats
        // ties.
        std::sort(g.begin(), g.end(), [](Player* a, Player* b) {
            return a->overall != b->overall ? a->overall > b->overall : a->nom < b->nom;
        });
        return g;
    };
    auto c = group("C", Where::Dressed), lw = group("LW", Where::Dressed), rw = group("RW", Where::Dressed),
         d = group("D", Where::Dressed);
    // Each line takes five numbers: centre, left wing, right wing, then two defencemen. The second
    // line is 6, 7, 8 with 9 and 10 on defence. The fourth has forwards only, so lines end at 18
    // and the extras take 19 to 22.
    for (int k = 0; k < 4; ++k) {
        c[size_t(k)]->lineNormal = 5 * (k + 1) - 4;
        lw[size_t(k)]->lineNormal = 5 * (k + 1) - 3;
        rw[size_t(k)]->lineNormal = 5 * (k + 1) - 2;
    }
    for (int k = 0; k < 3; ++k) {
        d[size_t(2 * k)]->lineNormal = 5 * (k + 1) - 1;
        d[size_t(2 * k + 1)]->lineNormal = 5 * (k + 1);
    }
    c[4]->lineNormal = 19;
    lw[4]->lineNormal = 20;
    rw[4]->lineNormal = 21;
    d[6]->lineNormal = 22;
    // Power play: the first two lines and the first four defencemen.
    c[0]->linePP = 1; lw[0]->linePP = 2; rw[0]->linePP = 3; d[0]->linePP = 4; d[1]->linePP = 5;
    c[1]->linePP = 6; lw[1]->linePP = 7; rw[1]->linePP = 8; d[2]->linePP = 9; d[3]->linePP = 10;
    // Penalty killing: the steadiest forwards and defencemen.
    std::vector<Player*> fw;
    for (auto* v : {&c, &lw, &rw})
        for (int k = 0; k < 4; ++k)
            fw.push_back((*v)[size_t(k)]);
    auto defensive = [](Player* p) { return p->attr[Endurance] + p->attr[Robust] + p->attr[Vitesse]; };
    // Stable, so equal sums stay in the order centres, left wings, right wings, the better man
    // first within each.
    std::stable_sort(fw.begin(), fw.end(), [&](Player* a, Player* b) { return defensive(a) > defensive(b); });
    fw[0]->lineSH = 1; fw[1]->lineSH = 2; fw[2]->lineSH = 5; fw[3]->lineSH = 6;
    // Leaves out d[6], the extra defenceman, who is on no regular pair.
    std::vector<Player*> dd(d.begin(), d.begin() + 6);
    std::stable_sort(dd.begin(), dd.end(), [&](Player* a, Player* b) { return defensive(a) > defensive(b); });
    dd[0]->lineSH = 3; dd[1]->lineSH = 4; dd[2]->lineSH = 7; dd[3]->lineSH = 8;
    // Shoot-out: the best hands.
    auto hands = [](Player* p) { return p->attr[TirPoig] + p->attr[ContRond] + p->attr[Revers]; };
    std::stable_sort(fw.begin(), fw.end(), [&](Player* a, Player* b) { return hands(a) > hands(b); });
    for (int k = 0; k < 5; ++k)
        fw[size_t(k)]->lineF = k + 1;
    // The farm in call-up order.
    std::vector<Player*> farm;
    for (const char* pos : {"C", "LW", "RW", "D"})
        for (Player* p : group(pos, Where::Farm))
            farm.push_back(p);
    std::stable_sort(farm.begin(), farm.end(), [](Player* a, Player* b) { return a->overall > b->overall; });
    // Starts right after the extras; setPayroll counts as dressed whoever is below 23.
    for (size_t k = 0; k < farm.size(); ++k)
        farm[k]->lineNormal = 23 + int(k);
    // Goalies by Overall.
    std::vector<Player*> goalies = clubGoalies(key);
    std::stable_sort(goalies.begin(), goalies.end(), [](Player* a, Player* b) { return a->overall > b->overall; });
    for (size_t k = 0; k < goalies.size(); ++k)
        goalies[k]->benchPos = int(k) + 1;
    // A few players out: only extras and the farm, so that every line stays filled.
    const int injured = m_dice.weighted({5, 4, 1});
    QSet<QString> hurtPositions;
    for (int i = 0; i < injured; ++i) {
        std::vector<Player*> pool;
        for (Player* p : skaters)
            if (p->lineNormal >= 19 && !p->injury && !hurtPositions.contains(p->position))
                pool.push_back(p);
        if (pool.empty())
            break;
        Player* p = m_dice.pick(pool);
        hurtPositions.insert(p->position);
        p->injury = true;
        p->injuryTime = m_dice.between(1, 20);
        p->injuryType = S(kInjuries[m_dice.between(0, int(std::size(kInjuries)) - 1)]);
    }
}

// Needs the numbers setLines gives: bench 1 and 2 and lines up to 22 are the dressed men, 24 in
// all.
void Maker::setPayroll(const QString& key)
{
    std::vector<Player*> dressed, farm;
    for (Player& p : m_players) {
        if (p.equipe != key)
            continue;
        const bool isDressed = p.goalie ? p.benchPos < 3 : p.lineNormal < 23;
        (isDressed ? dressed : farm).push_back(&p);
        // Drawn for everyone; the farm's terms are then drawn again below, three years at most.
        p.anneeCont = m_dice.between(1, 6);
    }
    for (Player* p : farm) {
        p->salaire = 500000 + 5000 * m_dice.between(0, 80);
        p->anneeCont = m_dice.between(1, 3);
    }
    auto cap = [](const Player* p) { return p->experience == 0 ? 925000.0 : 9000000.0; };
    for (Player* p : dressed) {
        // The square makes stars much dearer than regulars: before the spread of 0.8 to 1.2, an
        // Overall of 63 is worth 550,000 + 0.16 * 8,000,000 = 1,830,000, and one of 81 gets
        // 5,670,000.
        const double x = std::max(0, p->overall - 45) / 45.0;
        p->salaire = std::min(cap(p), (550000 + x * x * 8000000) * (0.8 + 0.4 * m_dice.uniform()));
    }
    // Bring the dressed payroll to a target inside the cap and floor; clamped players stay put.
    const double target = 50500000 + m_dice.uniform() * 11500000;
    // One scaling is not enough, since the limits eat part of it: at a factor of 1.2 a salary of
    // 8,000,000 stops at 9,000,000 instead of 9,600,000, and the next passes spread the missing
    // 600,000 over those who can still move.
    for (int pass = 0; pass < 30; ++pass) {
        double sum = 0;
        for (Player* p : dressed)
            sum += p->salaire;
        const double factor = target / sum;
        for (Player* p : dressed)
            p->salaire = std::max(500000.0, std::min(cap(p), p->salaire * factor));
    }
    // The floor and both caps are multiples of 5,000, so rounding cannot push a salary past them.
    for (Player* p : dressed)
        p->salaire = 5000 * std::round(p->salaire / 5000);
}

void Maker::build()
{
    // The remainder always fits six hexadecimal digits, padded with zeros, and the same seed gives
    // the same identifier.
    m_leagueIdent = QStringLiteral("QM-%1").arg(m_o.seed * 2654435761u % 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
    for (const ClubAlignment& a : DefaultAlignment()) {
        Club c;
        c.key = a.Equipe;
        c.conference = a.Conference;
        c.division = a.Division;
        c.farmCity = FarmCities().at(a.Equipe);
        // A provisional strength on the ratings' scale, which buildClub uses as q; it is replaced
        // below once the players exist.
        c.strength = 12.5 + m_dice.normal(0, 0.7);
        m_clubs.push_back(c);
    }
    std::sort(m_clubs.begin(), m_clubs.end(), [](const Club& a, const Club& b) {
        return TeamKeys().indexOf(a.key) < TeamKeys().indexOf(b.key);
    });
    // Indexed after the sort, as the sort moves the clubs.
    for (size_t i = 0; i < m_clubs.size(); ++i)
        m_clubIndex[m_clubs[i].key] = i;
    for (const Club& c : m_clubs)
        buildClub(c);
    // Free agents: skaters of every position and a few goalies.
    for (int i = 0; i < 60; ++i)
        m_players.push_back(makeSkater(QStringLiteral("FA"), m_dice.pick(std::vector<QString>{"C", "LW", "RW", "D", "D"}),
                                       9.5 + m_dice.normal(0, 1.5), 21, 36));
    for (int i = 0; i < 8; ++i)
        m_players.push_back(makeGoalie(QStringLiteral("FA"), 9.5 + m_dice.normal(0, 1.2), 21, 36));
    // Between the rosters and the lines: it needs the farm marks to pass over the farm, and it
    // changes the Overalls that lines and salaries follow.
    ShapePreseasonStars(m_players);
    for (Club& c : m_clubs) {
        setLines(c.key);
        setPayroll(c.key);
        double sum = 0;
        int n = 0;
        for (const Player* p : clubSkaters(c.key))
            if (p->lineNormal <= 18) {
                sum += p->overall;
                ++n;
            }
        const auto goalies = clubGoalies(c.key);
        c.strength = sum / n * 0.8 + goalies.front()->overall * 0.2;
        openFinances(c);
    }
    buildSchedule();
    pastStatistics(false);
    // Comes after pastStatistics, because it corrects careers by the difference between the old
    // last season and the new.
    GivePreseasonStarsTheirSeason(m_players);
    for (Player& p : m_players) {
        p.overallTrade = TradeValueFixed(p, 1);
        // Goalies and skaters are indexed apart, so a name may serve once in each; within one
        // kind, the last of two namesakes would win.
        m_byName[p.goalie ? 1 : 0][p.nom] = &p;
    }
}

// Four camp games per club in weeks 4 to 7, then 82 rounds of one game per club: two full
// round robins (home and away swapped) and 24 rounds of a third, spread over weeks 8 to 90
// around the all-star break.
void Maker::buildSchedule()
{
    std::vector<QString> keys;
    for (const Club& c : m_clubs)
        keys.push_back(c.key);
    m_dice.shuffle(keys);
    const int n = int(keys.size());
    std::vector<std::vector<std::pair<int, int>>> rounds;  // circle method, pairs of indexes
    for (int r = 0; r < n - 1; ++r) {
        std::vector<std::pair<int, int>> games;
        for (int i = 0; i < n / 2; ++i) {
            // Club 0 stays put while the others turn around it. With 30 clubs, round 0 pairs 0
            // with 1, 2 with 29, 3 with 28, and over the 29 rounds each pair meets once. The
            // pairing needs an even number of clubs.
            int a = i == 0 ? 0 : (r + i) % (n - 1) + 1;
            int b = (r + n - 1 - i) % (n - 1) + 1;
            if (i == 0)
                a = 0, b = r % (n - 1) + 1;
            // Alternate the venue so a club is not always at home in one cycle.
            if ((r + i) % 2)
                std::swap(a, b);
            games.push_back({a, b});
        }
        rounds.push_back(games);
    }
    std::vector<std::vector<std::pair<QString, QString>>> season;
    std::map<QString, int> homeCount;
    for (int cycle = 0; cycle < 3; ++cycle) {
        std::vector<int> order(size_t(n - 1));
        for (int i = 0; i < n - 1; ++i)
            order[size_t(i)] = i;
        m_dice.shuffle(order);
        // With 30 clubs: 29 + 29 + 24 = 82 rounds.
        const int take = cycle < 2 ? n - 1 : 82 - 2 * (n - 1);
        for (int r = 0; r < take; ++r) {
            std::vector<std::pair<QString, QString>> day;
            for (auto [a, b] : rounds[size_t(cycle == 1 ? r : order[size_t(r)])]) {
                QString h = keys[size_t(a)], v = keys[size_t(b)];
                // The second cycle swaps every venue of the first, which leaves each club with 29
                // home games. The third then gives the ice to the club with fewer so far, and a
                // tie keeps the circle's venue.
                if (cycle == 1 || (cycle == 2 && homeCount[h] > homeCount[v]))
                    std::swap(h, v);
                ++homeCount[h];
                day.push_back({h, v});
            }
            season.push_back(day);
        }
    }
    // The second cycle mirrors the first round by round; mix the calendar so rematches are apart.
    std::vector<int> dayOrder(season.size());
    for (size_t i = 0; i < dayOrder.size(); ++i)
        dayOrder[i] = int(i);
    // Whole rounds are moved, never single games, so a club still plays once a week.
    m_dice.shuffle(dayOrder);

    int no = 1;
    // Camp: four rounds among the clubs, one per week.
    for (int w = 4; w <= 7; ++w) {
        std::vector<QString> k = keys;
        m_dice.shuffle(k);
        for (int i = 0; i < n; i += 2) {
            Game g;
            g.noAuto = no++;
            g.round = w;
            g.camp = true;
            g.home = k[size_t(i)];
            g.away = k[size_t(i + 1)];
            m_games.push_back(g);
        }
    }
    // Numbers run on from the camp: with 30 clubs it takes 1 to 60, and the season 61 to 1290.
    int week = kFirstRegularRound;
    for (int d : dayOrder) {
        if (week == kAllStarBreak)
            ++week;
        std::vector<std::pair<QString, QString>> day = season[size_t(d)];
        m_dice.shuffle(day);
        for (const auto& [h, v] : day) {
            Game g;
            g.noAuto = no++;
            g.round = week;
            g.home = h;
            g.away = v;
            m_games.push_back(g);
        }
        ++week;
    }
}

// Usable once build() has filled the index. at() refuses an unknown key, where [] would add it and
// hand back the first club.
Club& Maker::club(const QString& key) { return m_clubs[m_clubIndex.at(key)]; }

}  // namespace demo
