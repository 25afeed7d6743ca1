#pragma once
// What the demo-league maker's files share: the draws, the generated people, the clubs, the
// games and the maker itself. Internal to src/demo.
#include "demo/DemoLeague.h"
#include "data/LeagueSchema.h"
#include "engine/SeasonResets.h"
#include "platform/LeagueDb.h"
#include "platform/Random.h"

#include <memory>

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace demo {

using Row = std::vector<std::pair<QString, Value>>;

inline constexpr int kSeasonYear = 2012;
inline constexpr double kMaxPlafond = 64300000.0;
inline constexpr double kMinPlafond = 48300000.0;
inline constexpr int kFirstRegularRound = 8;
inline constexpr int kLastRegularRound = 90;
inline constexpr int kAllStarBreak = 59;      // no regular-season game that week
inline constexpr int kFirstPlayoffGame = 1293;

// Every draw goes through this: mt19937 is fixed by the standard, and the distributions are
// written here so that one seed gives one league on every standard library.
class Dice {
public:
    explicit Dice(quint32 seed) : m_gen(seed) {}
    double uniform() { return m_gen() / 4294967296.0; }
    int between(int lo, int hi)  // inclusive
    {
        const quint64 range = quint64(hi - lo) + 1;
        const quint64 limit = (quint64(1) << 32) - ((quint64(1) << 32) % range);
        quint64 x;
        do
            x = m_gen();
        while (x >= limit);
        return lo + int(x % range);
    }
    bool chance(double p) { return uniform() < p; }
    double normal(double mean, double sd)
    {
        double u1 = uniform();
        if (u1 < 1e-12)
            u1 = 1e-12;
        const double u2 = uniform();
        return mean + sd * std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
    }
    int poisson(double lambda)
    {
        const double limit = std::exp(-lambda);
        int k = 0;
        double p = 1.0;
        do {
            ++k;
            p *= uniform();
        } while (p > limit);
        return k - 1;
    }
    int weighted(const std::vector<double>& weights)
    {
        double total = 0;
        for (double w : weights)
            total += w;
        double x = uniform() * total;
        for (size_t i = 0; i < weights.size(); ++i) {
            if (x < weights[i])
                return int(i);
            x -= weights[i];
        }
        return int(weights.size()) - 1;
    }
    template <typename T>
    const T& pick(const std::vector<T>& v) { return v[size_t(between(0, int(v.size()) - 1))]; }
    template <typename T>
    void shuffle(std::vector<T>& v)
    {
        for (int i = int(v.size()) - 1; i > 0; --i)
            std::swap(v[size_t(i)], v[size_t(between(0, i))]);
    }

private:
    std::mt19937 m_gen;
};

inline int Clamp(int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); }
inline int RoundEven(double v) { return int(std::nearbyint(v)); }
inline QString S(const char* utf8) { return QString::fromUtf8(utf8); }

// ---------------------------------------------------------------- names

inline const std::vector<QString>& FirstNames()
{
    static const std::vector<QString> v = [] {
        std::vector<QString> out;
        for (const char* n : {"Alexis", "Benoit", "Cédric", "Damien", "Étienne", "Félix", "Gabriel", "Hugo", "Isaac",
                              "Jérôme", "Kevin", "Louis", "Mathis", "Nicolas", "Olivier", "Philippe", "Quentin",
                              "Raphaël", "Samuel", "Thomas", "Ulrich", "Victor", "William", "Xavier", "Yannick",
                              "Zachary", "Anton", "Bruno", "Carl", "Denis", "Emil", "Frank", "Gustav", "Henrik",
                              "Ivan", "Jonas", "Karl", "Lars", "Marek", "Nils", "Oskar", "Pavel", "Rasmus", "Stefan",
                              "Tobias", "Viktor", "Wade", "Yuri"})
            out.push_back(S(n));
        return out;
    }();
    return v;
}

inline const char* const kStems[] = {"Bel", "Mar", "Lav", "Ros", "Tur", "Dub", "Ver", "Cor", "Gal", "Ben",
                              "Fon", "Mor", "Pel", "Bro", "Gra", "Hal", "Kor", "Lan", "Sav", "Tre",
                              "Val", "Vig", "Bou", "Che", "Dal", "Fer", "Gir", "Lem", "Mon", "Poi",
                              "Quer", "Rab", "Sol", "Tal", "Dor", "Bar"};
inline const char* const kNorthAmericanEnds[] = {"ardeau", "ellin", "ouche", "ignon", "ette", "ière", "ault", "ichon",
                                          "erand", "ley", "wood", "ford", "more", "ton", "quin", "eaux", "esque",
                                          "by", "croft", "win"};
inline const char* const kNordicEnds[] = {"strom", "berg", "sson", "inen", "lund", "vik", "gren"};
inline const char* const kEasternEnds[] = {"ovic", "anski", "enko", "ichuk", "alov", "orek", "ak"};

inline const std::vector<std::pair<QString, int>>& Nationalities()
{
    // Country and weight; the names are those the draft screens know.
    static const std::vector<std::pair<QString, int>> v{
        {"Canada", 46}, {"USA", 20}, {"Sweden", 7}, {"Finland", 6}, {"Russia", 6}, {"Czech Republic", 5},
        {"Slovakia", 3}, {"Germany", 2}, {"Switzerland", 2}, {"Latvia", 1}, {"Norway", 1}, {"Belarus", 1}};
    return v;
}

class NameMaker {
public:
    explicit NameMaker(Dice& dice) : m_dice(dice) {}

    QString nationality()
    {
        std::vector<double> w;
        for (const auto& n : Nationalities())
            w.push_back(n.second);
        return Nationalities()[size_t(m_dice.weighted(w))].first;
    }
    QString surname(const QString& nationality)
    {
        QString stem = QString::fromUtf8(kStems[m_dice.between(0, int(std::size(kStems)) - 1)]);
        const char* end;
        if (nationality == "Sweden" || nationality == "Finland" || nationality == "Norway")
            end = kNordicEnds[m_dice.between(0, int(std::size(kNordicEnds)) - 1)];
        else if (nationality == "Russia" || nationality == "Czech Republic" || nationality == "Slovakia"
                 || nationality == "Latvia" || nationality == "Belarus")
            end = kEasternEnds[m_dice.between(0, int(std::size(kEasternEnds)) - 1)];
        else
            end = kNorthAmericanEnds[m_dice.between(0, int(std::size(kNorthAmericanEnds)) - 1)];
        return stem + QString::fromUtf8(end);
    }
    // "J.Belardeau": the key of the player tables, unique across skaters, goalies and the draft class.
    QString playerName(const QString& nationality)
    {
        for (;;) {
            const QString first = m_dice.pick(FirstNames());
            QString name = first.left(1) + QLatin1Char('.') + surname(nationality);
            // The portraits are found by the initial's place in the alphabet: keep it a plain letter.
            name[0] = name[0].toUpper();
            if (name[0] == QChar(0xC9))
                name[0] = QLatin1Char('E');
            if (!m_used.contains(name.toLower())) {
                m_used.insert(name.toLower());
                return name;
            }
        }
    }
    std::pair<QString, QString> fullName()
    {
        for (;;) {
            const QString first = m_dice.pick(FirstNames());
            const QString last = surname(QStringLiteral("Canada"));
            const QString key = (first + QLatin1Char(' ') + last).toLower();
            if (!m_used.contains(key)) {
                m_used.insert(key);
                return {first, last};
            }
        }
    }

private:
    Dice& m_dice;
    QSet<QString> m_used;
};

inline QString HeightText(int inches) { return QStringLiteral("%1' %2\"").arg(inches / 12).arg(inches % 12); }

// ---------------------------------------------------------------- players

enum SkaterAttr { Vitesse, TirPoig, LancerFrap, Revers, QualPass, ContRond, Robust, Bagarre, Endurance, Leadership,
                  QualiteVie, Potentiel };
enum GoalieAttr { Reflexes, QualMit, QualBisc, QualJamb, Deplacement, Concent, Chance, GContRond, GEndurance, Leader,
                  QualVie, GPotentiel };
inline const char* const kSkaterAttrNames[] = {"Vitesse", "TirPoig", "LancerFrap", "Revers", "QualPass", "ContRond",
                                        "Robust", "Bagarre", "Endurance", "Leadership", "QualiteVie", "Potentiel"};
inline const char* const kGoalieAttrNames[] = {"Reflexes", "QualMit", "QualBisc", "QualJamb", "Deplacement", "Concent",
                                        "Chance", "ContRond", "Endurance", "Leader", "QualVie", "Potentiel"};

// Statistics kept by the game simulation, per period.
enum SkStat { sMatch, sButs, sPasses, sPoints, sPlusMinus, sPIM, sShots, sBAN, sBANA, sBDN, sBDNA, sBG, sBF, sBE,
              sStar, kSkStats };
inline const char* const kSkStatNames[] = {"Match", "Buts", "Passes", "Points", "PlusMinus", "PIM", "Shots", "BAN",
                                    "BANA", "BDN", "BDNA", "BG", "BF", "BE", "Star"};
enum GoStat { gMatch, gMinutes, gV, gD, gDF, gDP, gBC, gBCF, gBL, gTirs, gStar, kGoStats };
inline const char* const kGoStatNames[] = {"Match", "Minutes", "V", "D", "DF", "DP", "BC", "BCF", "BL", "Tirs", "Star"};

enum Period { pCur, pMonth, pWeek, pLast, pCar, pMin, kPeriods };
inline const char* const kPeriodNames[] = {"Cur", "Month", "Week", "Last", "Car", "Min"};

struct Player {
    bool goalie = false;
    QString nom, equipe, position, nationalite, grandeur, poids;
    int age = 25, experience = 0;
    QString equipeRep = QStringLiteral("NA");
    int anneeRep = 0, rondeRep = 0, rangRep = 0, rangOvRep = 0;
    std::array<int, 12> attr{};
    int lineNormal = 0, linePP = 0, lineSH = 0, lineF = 0, benchPos = 0, prospectTime = 0;
    int overall = 0, overallTrade = 0;
    double salaire = 0;
    int anneeCont = 0;
    bool injury = false;
    int injuryTime = 0;
    QString injuryType = QStringLiteral("NA");
    int emotion = 0;
    bool faSign = false;
    std::array<std::array<double, 15>, kPeriods> stats{};
    int hits = 0, fights = 0, fightsWin = 0, fightsLoss = 0, fightsTie = 0, fightSeconds = 0;
    bool gone = false;  // no longer in the league file (released by a club)
    // The season's games of the farm clubs he was on, healthy, while they played them (a goalie:
    // those he played, and those he won).
    int farmGames = 0, farmWins = 0;
};

inline int SkaterOverallFixed(const std::array<int, 12>& a)
{
    const double sum = a[Leadership] + 4 * a[LancerFrap] + 4 * a[TirPoig] + 3 * a[Revers] + a[Endurance] + a[Robust];
    return RoundEven(sum / 14 * 5);
}

inline int GoalieOverallFixed(const std::array<int, 12>& a)
{
    const double sum = 4 * a[Reflexes] + 2 * a[Concent] + 2 * a[QualMit] + a[QualBisc] + a[QualJamb] + a[Deplacement];
    return std::min(98, RoundEven(sum / 10.5 * 5));
}

inline double LostValue(int week)
{
    if (week < 25 || week == 119)
        return -4;
    if (week < 50)
        return -7;
    return -10;
}

inline int TradeValueFixed(const Player& p, int week)
{
    const int pot = p.attr[11];
    double v = RoundEven(p.overall / 100.0 * 85 + pot / 20.0 * 15);
    v += pot > 17 ? 7 : pot > 14 ? 3 : 0;
    if (p.anneeCont == 1 && (p.age > 26 || p.experience > 5))
        v += LostValue(week);
    if (p.goalie)
        v -= 0.05 * v;
    return Clamp(RoundEven(v), 0, 100);
}

inline const char* const kInjuries[] = {"Entorse au genou", "Commotion cérébrale", "Fracture du poignet",
                                 "Élongation à l'aine", "Blessure au dos", "Déchirure à l'épaule",
                                 "Entorse à la cheville", "Fracture de la main"};

// A club's money over the season so far: each line one period, the season to date.
struct ClubMoney {
    std::array<double, 7> prices{};  // HotDog, Biere, Popcorn, Bleu, Blanc, Rouge, Conc
    double attendance = 0;           // the usual crowd; each home game draws around it
    double fanLoyalty = 0;
    double bail = 0, employ = 0, tax = 0, residual = 0;  // the season's charges
    double actifInitial = 0, passifInitial = 0;
    double billets = 0, biere = 0, hotDogs = 0, conc = 0, acces = 0;  // revenues so far
    double salaires = 0, salaireRes = 0, employSoFar = 0, bailSoFar = 0, taxSoFar = 0;  // expenses so far
    double lastCrowd = 0;
    double revenues() const { return billets + biere + hotDogs + conc + acces; }
    double expenses() const { return salaires + salaireRes + employSoFar + bailSoFar + taxSoFar; }
};

struct Club {
    QString key, conference, division, farmCity;
    double strength = 0;  // mean Overall of the dressed line-up, drives the game results
    ClubMoney money;
};

// Where a club's farm club plays, with the preposition French gives that place: « à » before a
// city, « au » before a state or province whose name is masculine and starts with a consonant,
// « en » before one that starts with a vowel (« au Texas », « en Iowa »). Kept with the place,
// since no rule on the name tells a city from a state.
struct FarmClubPlace {
    QString name;
    const char* in;  // « à », « au », « en »
    QString inPlace() const { return QString::fromUtf8(in) + QLatin1Char(' ') + name; }
};

inline const std::map<QString, FarmClubPlace>& FarmClubPlaces()
{
    static const std::map<QString, FarmClubPlace> m{
        {"Anaheim", {"Portland", "à"}},        {"Winnipeg", {"Chicago", "à"}},
        {"Boston", {"Providence", "à"}},       {"Buffalo", {"Rochester", "à"}},
        {"Calgary", {"Omaha", "à"}},           {"Carolina", {"Lowell", "à"}},
        {"Chicago", {"Norfolk", "à"}},         {"Colorado", {"San Diego", "à"}},
        {"Columbus", {"Syracuse", "à"}},       {"Dallas", {"Iowa", "en"}},
        {"Detroit", {"Grand Rapids", "à"}},    {"Edmonton", {"Greenville", "à"}},
        {"Florida", {"Texas", "au"}},          {"Los Angeles", {"Manchester", "à"}},
        {"Minnesota", {"Houston", "à"}},       {"Montreal", {"Hamilton", "à"}},
        {"Nashville", {"Milwaukee", "à"}},     {"New Jersey", {"Albany", "à"}},
        {"NY Igloos", {"Bridgeport", "à"}},    {"NY Rockies", {"Hartford", "à"}},
        {"Ottawa", {"Binghamton", "à"}},       {"Philadelphia", {"Philadelphie", "à"}},
        {"Phoenix", {"San Antonio", "à"}},     {"Pittsburgh", {"Wilkes-Barre", "à"}},
        {"San Jose", {"Cleveland", "à"}},      {"St.Louis", {"Peoria", "à"}},
        {"Tampa Bay", {"Springfield", "à"}},   {"Toronto", {"Toronto", "à"}},
        {"Vancouver", {"Manitoba", "au"}},     {"Washington", {"Hershey", "à"}}};
    return m;
}

// Each club's farm place by its name alone, as the league file keeps it.
inline const std::map<QString, QString>& FarmCities()
{
    static const std::map<QString, QString> m = [] {
        std::map<QString, QString> names;
        for (const auto& [club, place] : FarmClubPlaces())
            names.emplace(club, place.name);
        return names;
    }();
    return m;
}

inline const std::map<QString, std::pair<double, double>>& CityPlaces()
{
    static const std::map<QString, std::pair<double, double>> m{
        {"Anaheim", {33.8, -117.9}}, {"Boston", {42.36, -71.06}}, {"Buffalo", {42.89, -78.88}},
        {"Calgary", {51.05, -114.07}}, {"Carolina", {35.78, -78.64}}, {"Chicago", {41.88, -87.63}},
        {"Colorado", {39.74, -104.99}}, {"Columbus", {39.96, -83.0}}, {"Dallas", {32.78, -96.8}},
        {"Detroit", {42.33, -83.05}}, {"Edmonton", {53.55, -113.49}}, {"Florida", {26.16, -80.33}},
        {"Los Angeles", {34.05, -118.24}}, {"Minnesota", {44.95, -93.09}}, {"Montreal", {45.5, -73.57}},
        {"Nashville", {36.16, -86.78}}, {"New Jersey", {40.74, -74.17}}, {"NY Igloos", {40.7, -73.59}},
        {"NY Rockies", {40.75, -73.99}}, {"Ottawa", {45.42, -75.7}}, {"Philadelphia", {39.95, -75.17}},
        {"Phoenix", {33.45, -112.07}}, {"Pittsburgh", {40.44, -80.0}}, {"San Jose", {37.34, -121.89}},
        {"St.Louis", {38.63, -90.2}}, {"Tampa Bay", {27.95, -82.46}}, {"Toronto", {43.65, -79.38}},
        {"Vancouver", {49.28, -123.12}}, {"Washington", {38.9, -77.04}}, {"Winnipeg", {49.9, -97.14}}};
    return m;
}

inline double DistanceKm(const QString& a, const QString& b)
{
    const auto pa = CityPlaces().at(a), pb = CityPlaces().at(b);
    const double r = 3.141592653589793 / 180;
    const double d = std::sin(pa.first * r) * std::sin(pb.first * r)
                     + std::cos(pa.first * r) * std::cos(pb.first * r) * std::cos((pa.second - pb.second) * r);
    return std::round(6371.0 * std::acos(std::max(-1.0, std::min(1.0, d))));
}

// ---------------------------------------------------------------- games

struct Game {
    int noAuto = 0, round = 0;
    QString home, away;
    bool camp = false, done = false;
    int scoreHome = 0, scoreAway = 0;
    bool overtime = false, shootout = false;
};

// Standings figures of one club over one period.
struct TeamLine {
    int match = 0, v = 0, d = 0, df = 0, dp = 0, bp = 0, bc = 0;
    int vHome = 0, dHome = 0, dfHome = 0, dpHome = 0, vAway = 0, dAway = 0, dfAway = 0, dpAway = 0;
    int ppg = 0, ppga = 0, ppgAtt = 0, ppaAtt = 0, shotsFor = 0, shotsAgainst = 0;
    std::array<int, 5> bpSeg{}, bcSeg{};
    int points() const { return 2 * v + df + dp; }
};

// The steps the maker runs on the written league with the league's own procedures.
void DemoSeasonEnd(LeagueDb& db, const DemoLeagueOptions& o);
// The all-star rosters (the week before the break) and the skills contest (the week of it).
void DemoAllStarTeams();
void DemoSkillsContest(LeagueDb& db, quint32 seed);

// The run state the league's procedures read, set for the demo's league and put back, with the
// caller's own connection, however the procedures end.
// The caller's own league connection, if it has one open: a league file admits one connection.
std::shared_ptr<LeagueDb> DemoCallerConnection();

struct DemoLeagueRunScope {
    DemoLeagueRunScope(const std::shared_ptr<LeagueDb>& db, const DemoLeagueOptions& o);
    ~DemoLeagueRunScope();
    DemoLeagueRunScope(const DemoLeagueRunScope&) = delete;
    DemoLeagueRunScope& operator=(const DemoLeagueRunScope&) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> m_saved;
};

// The run's random draws as a launch finds them (the generator unseeded, no source installed)
// for one making, the caller's put back after it. The league's procedures seed the generator
// from the clock: during the making those seedings leave it alone, so that a draw a making took
// from it depends neither on what the process ran before nor on when.
class DemoLeagueDraws {
public:
    DemoLeagueDraws();
    ~DemoLeagueDraws();
    DemoLeagueDraws(const DemoLeagueDraws&) = delete;
    DemoLeagueDraws& operator=(const DemoLeagueDraws&) = delete;

private:
    quint32 m_state;
    RandomSource* m_source;
    HoldRandomSeed m_hold;
};

// A club's standings over one period, its columns named with the period in front.
Row StandingsRow(const QString& prefix, const TeamLine& t);

// The date of a week's games: a turn is a game day, every other day from the camp on.
QString MatchDate(int round);

// ---------------------------------------------------------------- the maker

class Maker {
public:
    Maker(const DemoLeagueOptions& o) : m_o(o), m_dice(o.seed), m_names(m_dice) {}

    // Streams of draws of their own, so that what happens after a week does not depend on how
    // many weeks were played: the league made for week W is the one played to W.
    static constexpr quint32 kGameStream = 0x6A3Eu;
    static constexpr quint32 kAfterStream = 0xAF7Eu;
    static constexpr quint32 kShootoutStream = 0x5B07u;

    void build();
    // The league at its start, nothing played yet; then the weeks before the turn, each played
    // and followed by what the league runs between turns; then the figures of the turn.
    void writeStart(LeagueDb& db);
    void playOnFile(const std::shared_ptr<LeagueDb>& db);
    void writeEnd(LeagueDb& db);
    QString leagueIdent() const { return m_leagueIdent; }
    QString turnId() const { return QStringLiteral("T%1").arg(m_o.week); }
    const QStringList& userCoaches() const { return m_userCoaches; }

private:
    // generation
    Player makeSkater(const QString& equipe, const QString& pos, double quality, int ageLo, int ageHi);
    Player makeGoalie(const QString& equipe, double quality, int ageLo, int ageHi);
    void finishPlayer(Player& p);
    void buildClub(const Club& club);
    void setLines(const QString& key);
    void setPayroll(const QString& key);
    void buildSchedule();
    void playWeek(int week);
    void playGame(Game& g);
    // the season on the file
    void newGameBatch(LeagueDb& db);
    void balancePayrolls(LeagueDb& db);
    void startTurn(LeagueDb& db, int turn);
    void betweenTurns(LeagueDb& db, int turn);
    void manageUserClub(int turn);
    void pushWeek(LeagueDb& db, int week);
    void pushPlayers(LeagueDb& db, const std::vector<Player*>& players, bool seasonOnly);
    void pullRosters(LeagueDb& db);
    Player joinedPlayer(LeagueDb& db, bool goalie, const QString& nom);
    void rosterViews();
    Row statsRow(const Player& p, bool seasonOnly) const;
    template <typename Put>
    void statsFields(const Player& p, bool seasonOnly, Put&& put) const;
    void resetPeriod(int period);
    // money
    void openFinances(Club& club);
    void homeGameMoney(Club& club, Dice& dice);
    void weekExpenses(int week);
    Row statementRow(const Club& club) const;
    Club& club(const QString& key);
    void pastStatistics(bool minors);
    void farmGoalieStatistics(Dice& dice);
    std::map<QString, std::pair<int, int>> farmRecords();
    std::map<QString, double> farmWinRates();
    void playFarmGame(const QString& key);
    std::vector<Player*> clubSkaters(const QString& key);
    std::vector<Player*> clubGoalies(const QString& key);
    std::vector<int> periodsOf(int round) const;

    // writing
    void insert(LeagueDb& db, const QString& table, const Row& row);
    void update(LeagueDb& db, const QString& table, const QString& key, const Value& keyValue, const Row& row);
    void writePlayers(LeagueDb& db);
    void writeTeams(LeagueDb& db);
    void writeSchedule(LeagueDb& db);
    void writeMatchups(LeagueDb& db);
    void writeStaff(LeagueDb& db);
    void writeDraft(LeagueDb& db);
    void writeLeague(LeagueDb& db);
    void writeNews(LeagueDb& db);
    void writeSeasonRecords(LeagueDb& db);

    const DemoLeagueOptions& m_o;
    Dice m_dice;
    NameMaker m_names;
    QString m_leagueIdent;
    std::vector<Club> m_clubs;
    std::map<QString, size_t> m_clubIndex;
    std::deque<Player> m_players;  // skaters and goalies, every club, prospects and free agents
    std::array<QHash<QString, Player*>, 2> m_byName;  // skaters, then goalies, by name
    std::set<Player*> m_touched;   // figures changed by the week's games
    std::unique_ptr<HeldWeekReset> m_weekReset;   // the honoured week's reset, run as the week is written
    std::vector<Value> m_rosterCells;  // the rosters as last read, row after row: room kept between weeks
    std::vector<std::pair<QString, Row>> m_scouting;  // the draft class's scouting so far
    bool m_teamsWritten = false;
    std::vector<Game> m_games;
    std::map<QString, std::array<TeamLine, 3>> m_lines;  // Cur, Month, Week
    std::map<QString, std::vector<char>> m_results;      // 'V', 'D', 'O' in calendar order
    std::map<std::pair<QString, QString>, std::array<int, 4>> m_matchup;
    std::map<QString, std::pair<QString, QString>> m_managers;  // first and last names of each club's manager
    std::map<QString, std::vector<Player*>> m_skatersOf, m_goaliesOf;
    std::map<QString, int> m_farmPlayed;  // each farm club's games so far
    std::map<QString, double> m_farmRates;
    QStringList m_userCoaches;
};

}  // namespace demo
