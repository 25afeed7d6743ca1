#include "demo/DemoStars.h"

namespace demo {

namespace {

// One star: who he is, where he plays, and the season behind him. Skaters' figures are games,
// goals, assists, plus-minus and penalty minutes; a goalie's are games, wins (in `goals`) and
// shutouts (in `assists`), his goals against following his club's place among the defences.
struct DemoStar {
    const char* nom;
    const char* nationalite;
    const char* club;
    const char* position;  // "G" for a goalie
    int age, experience;
    int attack;            // the level of the ratings that make his game (1 to 20)
    int games, goals, assists, plusMinus, pim;
    int careerGames;       // 0: his seasons times last season's
};

// Brannvold's 118 points lead Dunaievski's 109 (60 goals) by the nine points the paper says.
const DemoStar kDemoStars[] = {
    {"U.Brannvold", "Norway", "Vancouver", "C", 29, 9, 19, 82, 44, 74, 27, 38, 0},
    {"M.Thibodière", "Canada", "Edmonton", "LW", 20, 1, 17, 82, 34, 37, 12, 26, 0},
    {"Y.Dunaievski", "Russia", "Washington", "RW", 27, 7, 19, 82, 60, 49, 18, 44, 0},
    {"A.Kvarnholm", "Sweden", "Calgary", "G", 31, 9, 17, 42, 24, 4, 0, 0, 0},
    {"P.Beausoir", "Canada", "Calgary", "G", 28, 6, 16, 40, 22, 3, 0, 0, 0},
    {"O.Rantamaa", "Finland", "Nashville", "G", 30, 8, 18, 66, 38, 14, 0, 0, 0},
    {"H.Castonguay-Reid", "Canada", "Detroit", "D", 38, 17, 15, 78, 4, 21, 9, 64, 1247},
    {"T.Merriwell", "USA", "Chicago", "D", 21, 1, 16, 80, 9, 29, 6, 30, 0},
    {"R.Ekdahlen", "Sweden", "Ottawa", "LW", 30, 10, 18, 74, 31, 54, 15, 22, 0},
};

// Nobody else comes near the figures the paper calls records or a title.
constexpr int kOthersMostPoints = 100;
constexpr int kOthersMostGoals = 55;
constexpr int kOthersMostShutouts = 10;

const char* const kCalgary = "Calgary";

Player* demoStarsFind(std::deque<Player>& players, const QString& nom)
{
    for (Player& p : players)
        if (p.nom == nom)
            return &p;
    return nullptr;
}

void demoStarsSkaterSeason(std::array<double, 15>& st, const DemoStar& s)
{
    st.fill(0);
    st[sMatch] = s.games;
    st[sButs] = s.goals;
    st[sPasses] = s.assists;
    st[sPoints] = s.goals + s.assists;
    st[sPlusMinus] = s.plusMinus;
    st[sPIM] = s.pim;
    st[sShots] = RoundEven(s.goals * 6.5 + s.games * 1.2);
    st[sBAN] = RoundEven(s.goals * 0.3);
    st[sBANA] = RoundEven(s.assists * 0.3);
    st[sBDN] = RoundEven(s.goals * 0.04);
    st[sBG] = RoundEven(s.goals * 0.15);
    st[sBF] = RoundEven(s.goals * 0.1);
    st[sStar] = RoundEven((s.goals + s.assists) * 0.5);
}

void demoStarsGoalieSeason(std::array<double, 15>& st, int games, int wins, int shutouts, double against)
{
    st.fill(0);
    st[gMatch] = games;
    st[gMinutes] = games * 60;
    st[gV] = wins;
    st[gDF] = RoundEven(games * 0.06);
    st[gDP] = RoundEven(games * 0.05);
    st[gD] = games - wins - st[gDF] - st[gDP];
    st[gBC] = std::round(against * games);
    st[gBCF] = st[gBC];
    st[gTirs] = std::round(st[gBC] / 0.085);
    st[gBL] = shutouts;
    st[gStar] = RoundEven(wins * 0.5);
}

// Career figures that agree with a new last season: what it changed, changed in the career too.
void demoStarsCareer(Player& p, const std::array<double, 15>& before, int count)
{
    auto& car = p.stats[pCar];
    const auto& last = p.stats[pLast];
    for (int i = 0; i < count; ++i)
        car[size_t(i)] = std::max(last[size_t(i)], car[size_t(i)] + last[size_t(i)] - before[size_t(i)]);
    if (!p.goalie)
        car[sPoints] = car[sButs] + car[sPasses];
}

// A club's goals against a game last season, over all its goalies.
double demoStarsAgainst(const std::deque<Player>& players, const QString& club)
{
    double goals = 0, minutes = 0;
    for (const Player& p : players)
        if (p.goalie && p.equipe == club) {
            goals += p.stats[pLast][gBC];
            minutes += p.stats[pLast][gMinutes];
        }
    return minutes > 0 ? goals * 60 / minutes : 99.0;
}

}  // namespace

QStringList PreseasonStarNames()
{
    QStringList names;
    for (const DemoStar& s : kDemoStars)
        names << S(s.nom);
    return names;
}

void ShapePreseasonStars(std::deque<Player>& players)
{
    std::set<const Player*> taken;
    for (const DemoStar& s : kDemoStars) {
        const bool goalie = QLatin1String(s.position) == QLatin1String("G");
        // The club's best man of the position, among those it dresses.
        Player* best = nullptr;
        for (Player& p : players) {
            if (p.equipe != S(s.club) || p.goalie != goalie || taken.count(&p) || p.lineNormal == 99)
                continue;
            if (!goalie && p.position != S(s.position))
                continue;
            if (!best || p.overall > best->overall || (p.overall == best->overall && p.nom < best->nom))
                best = &p;
        }
        if (!best)
            continue;
        taken.insert(best);
        Player& p = *best;
        p.nom = S(s.nom);
        p.nationalite = S(s.nationalite);
        if (p.equipeRep != QLatin1String("NA"))
            p.anneeRep = kSeasonYear - s.age + 18;
        p.age = s.age;
        p.experience = s.experience;
        auto atLeast = [&](int attr, int level) { p.attr[size_t(attr)] = std::max(p.attr[size_t(attr)], level); };
        if (goalie) {
            for (int a : {Reflexes, QualMit, QualBisc, QualJamb, Deplacement, Concent})
                atLeast(a, s.attack);
        } else if (p.position == QLatin1String("D")) {
            for (int a : {LancerFrap, QualPass, Robust, Endurance, Vitesse})
                atLeast(a, s.attack);
        } else {
            for (int a : {TirPoig, LancerFrap, Revers, QualPass, ContRond, Vitesse})
                atLeast(a, s.attack);
        }
        if (s.experience >= 15)
            atLeast(goalie ? int(Leader) : int(Leadership), 18);
        p.overall = goalie ? GoalieOverallFixed(p.attr) : SkaterOverallFixed(p.attr);
    }
}

void GivePreseasonStarsTheirSeason(std::deque<Player>& players)
{
    QSet<QString> stars;
    for (const DemoStar& s : kDemoStars)
        stars.insert(S(s.nom));

    // The others first: below the champion, the 60-goal mark and the shutout record.
    for (Player& p : players) {
        if (stars.contains(p.nom))
            continue;
        const auto before = p.stats[pLast];
        auto& last = p.stats[pLast];
        if (p.goalie) {
            if (last[gBL] <= kOthersMostShutouts)
                continue;
            last[gBL] = kOthersMostShutouts;
            demoStarsCareer(p, before, kGoStats);
            continue;
        }
        if (last[sButs] <= kOthersMostGoals && last[sPoints] <= kOthersMostPoints)
            continue;
        last[sButs] = std::min<double>(last[sButs], kOthersMostGoals);
        last[sPasses] = std::min<double>(last[sPasses], kOthersMostPoints - last[sButs]);
        last[sPoints] = last[sButs] + last[sPasses];
        demoStarsCareer(p, before, kSkStats);
    }

    for (const DemoStar& s : kDemoStars) {
        Player* p = demoStarsFind(players, S(s.nom));
        if (!p)
            continue;
        const auto before = p->stats[pLast];
        if (!p->goalie) {
            demoStarsSkaterSeason(p->stats[pLast], s);
            demoStarsCareer(*p, before, kSkStats);
            if (s.careerGames > 0) {
                // A long career: its games as the paper counts them, its figures at last season's pace.
                auto& car = p->stats[pCar];
                const double scale = double(s.careerGames) / std::max(1.0, car[sMatch]);
                for (int i = 0; i < kSkStats; ++i)
                    car[size_t(i)] = std::round(car[size_t(i)] * scale);
                car[sMatch] = s.careerGames;
                car[sPoints] = car[sButs] + car[sPasses];
            }
        } else if (QLatin1String(s.club) != QLatin1String(kCalgary)) {
            demoStarsGoalieSeason(p->stats[pLast], s.games, s.goals, s.assists, 2.25);
            demoStarsCareer(*p, before, kGoStats);
        }
    }

    // Calgary's pair: the league's best defence, the work shared between them and nobody else.
    double best = 99.0;
    for (const QString& key : TeamKeys())
        if (key != S(kCalgary))
            best = std::min(best, demoStarsAgainst(players, key));
    const double against = std::floor((best - 0.12) * 100) / 100;
    for (Player& p : players) {
        if (!p.goalie || p.equipe != S(kCalgary))
            continue;
        const auto before = p.stats[pLast];
        const DemoStar* star = nullptr;
        for (const DemoStar& s : kDemoStars)
            if (p.nom == S(s.nom))
                star = &s;
        if (star)
            demoStarsGoalieSeason(p.stats[pLast], star->games, star->goals, star->assists, against);
        else
            p.stats[pLast].fill(0);
        demoStarsCareer(p, before, kGoStats);
    }
}

}  // namespace demo
