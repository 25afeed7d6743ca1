/*
 * Builds a complete made-up league from a seed and writes it as a league file, with a working
 * copy, an identity file and pictures. Maker first generates clubs, players, a schedule and played
 * games in memory, and then writes them table by table. Free functions add all-stars, trades and
 * season-end honours by querying the rows just written. MakeDemoLeague checks the options, runs
 * these steps in one transaction on a temporary file and renames it at the end. The draws form one
 * sequence per Dice, so adding or moving a draw changes what follows it.
 */
#include "data/DemoLeague.h"

#include "data/DemoPictures.h"
#include "career/AllStar.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "data/LeagueFile.h"
#include "data/LeagueSchema.h"
#include "platform/Cp1252.h"
#include "demo/DemoManagers.h"
#include "demo/DemoSite.h"
#include "platform/LeagueDb.h"
#include "playoffs/DemoPlayoffs.h"
#include "shell/FileScramble.h"
#include "trades/TradeHistory.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <random>
#include <utility>
#include <vector>

namespace {

using Row = std::vector<std::pair<QString, Value>>;

// The year the season starts. Match dates, draft years and past award years are counted from it.
constexpr int kSeasonYear = 2012;
// The cap and floor written to the settings. setPayroll aims its targets between them, so the four
// figures have to be changed together.
constexpr double kMaxPlafond = 64300000.0;
constexpr double kMinPlafond = 48300000.0;
// Weeks 8 to 90 are 83 weeks, and the all-star break takes one, which leaves the 82 rounds
// buildSchedule lays out.
constexpr int kFirstRegularRound = 8;
constexpr int kLastRegularRound = 90;
constexpr int kAllStarBreak = 59;      // no regular-season game that week
// With thirty clubs the camp uses numbers 1 to 60 and the 82 rounds of fifteen games use 61 to
// 1290, so the playoff numbers start clear of both.
constexpr int kFirstPlayoffGame = 1293;

// Every draw goes through this: mt19937 is fixed by the standard, and the distributions are
// written here so that one seed gives one league on every standard library.
class Dice {
public:
    explicit Dice(quint32 seed) : m_gen(seed) {}
    // The generator gives 32 bits, and dividing by 2 to the 32nd keeps the result at 0 or above
    // and below 1.
    double uniform() { return m_gen() / 4294967296.0; }
    // Draws past the last full multiple of the range are thrown away, which keeps the values
    // equally likely. For a range of 6, 2 to the 32nd leaves a remainder of 4, so the top four
    // outputs are redrawn. hi must not be below lo.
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
        // Box-Muller: two uniform draws make one normal value. The first is kept off zero because
        // its logarithm would be infinite. Both are consumed on each call, so the cost in draws
        // does not depend on the values.
        double u1 = uniform();
        if (u1 < 1e-12)
            u1 = 1e-12;
        const double u2 = uniform();
        return mean + sd * std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
    }
    int poisson(double lambda)
    {
        // Multiplies uniform draws until the product is no longer above e to the minus lambda, and
        // counts the draws before that. For lambda 2.8 the limit is about 0.061; draws of 0.5,
        // 0.4, 0.6 and 0.3 give 0.5, 0.2, 0.12 and 0.036, so the result is 3.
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
        // Picks an index with a probability in proportion to its weight. With weights 15, 30 and
        // 55 and x = 50, x drops to 35 and then to 5, which is below 55, so the result is 2. The
        // last index is also the answer when rounding runs past the end or when the weights sum to
        // zero.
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
    // The vector must hold at least one element, since the upper bound of the draw is its size
    // less one.
    template <typename T>
    const T& pick(const std::vector<T>& v) { return v[size_t(between(0, int(v.size()) - 1))]; }
    template <typename T>
    void shuffle(std::vector<T>& v)
    {
        // Fisher-Yates from the back: position i is swapped with one at or below it, itself
        // included, so every order can come out.
        for (int i = int(v.size()) - 1; i > 0; --i)
            std::swap(v[size_t(i)], v[size_t(between(0, i))]);
    }

private:
    std::mt19937 m_gen;
};

int Clamp(int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); }
// With the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundEven(double v) { return int(std::nearbyint(v)); }
QString S(const char* utf8) { return QString::fromUtf8(utf8); }

// ---------------------------------------------------------------- names

const std::vector<QString>& FirstNames()
{
    // Built once on first use. These names supply the initials of the players and the full first
    // names of coaches and managers.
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

// A surname is one stem joined to one ending. writeDraft writes the same combinations out as the
// league's own stock of names, so a stem added here shows up in both places.
const char* const kStems[] = {"Bel", "Mar", "Lav", "Ros", "Tur", "Dub", "Ver", "Cor", "Gal", "Ben",
                              "Fon", "Mor", "Pel", "Bro", "Gra", "Hal", "Kor", "Lan", "Sav", "Tre",
                              "Val", "Vig", "Bou", "Che", "Dal", "Fer", "Gir", "Lem", "Mon", "Poi",
                              "Quer", "Rab", "Sol", "Tal", "Dor", "Bar"};
const char* const kNorthAmericanEnds[] = {"ardeau", "ellin", "ouche", "ignon", "ette", "ière", "ault", "ichon",
                                          "erand", "ley", "wood", "ford", "more", "ton", "quin", "eaux", "esque",
                                          "by", "croft", "win"};
const char* const kNordicEnds[] = {"strom", "berg", "sson", "inen", "lund", "vik", "gren"};
const char* const kEasternEnds[] = {"ovic", "anski", "enko", "ichuk", "alov", "orek", "ak"};

const std::vector<std::pair<QString, int>>& Nationalities()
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

    // The weights add up to 100, so they read as percentages: about 46 players in 100 are Canadian
    // and 7 Swedish.
    QString nationality()
    {
        std::vector<double> w;
        for (const auto& n : Nationalities())
            w.push_back(n.second);
        return Nationalities()[size_t(m_dice.weighted(w))].first;
    }
    // The nationality chooses the family of endings. Countries not listed in the two tests,
    // Germany and Switzerland among them, take the North American endings.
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
        // Draws again until the name is new, with the nationality held fixed. The comparison
        // ignores case, and m_used is shared by every call on this object, so a player, a free
        // agent and a draft prospect cannot end up with the same key.
        for (;;) {
            const QString first = m_dice.pick(FirstNames());
            QString name = first.left(1) + QLatin1Char('.') + surname(nationality);
            // The portraits are found by the initial's place in the alphabet: keep it a plain letter.
            name[0] = name[0].toUpper();
            // The first names include one that starts with an accented E (0xC9), which becomes a
            // plain E before the name is checked for use.
            if (name[0] == QChar(0xC9))
                name[0] = QLatin1Char('E');
            if (!m_used.contains(name.toLower())) {
                m_used.insert(name.toLower());
                return name;
            }
        }
    }
    // For coaches and managers. The keys go into the same set as the player names but hold a full
    // first name and a space, where a player's has an initial and a dot, so the two kinds do not
    // collide. The surname is drawn as for a Canadian.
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

// Takes whole inches: 74 gives 6' 2", from 74 / 12 = 6 and a remainder of 2.
QString HeightText(int inches) { return QStringLiteral("%1' %2\"").arg(inches / 12).arg(inches % 12); }

// ---------------------------------------------------------------- players

enum SkaterAttr { Vitesse, TirPoig, LancerFrap, Revers, QualPass, ContRond, Robust, Bagarre, Endurance, Leadership,
                  QualiteVie, Potentiel };
// Goalies and skaters share one array of twelve attributes, and the goalie flag tells which enum
// applies. Index 11 is the potential in both, which TradeValueFixed and buildClub rely on when
// they use the bare number.
enum GoalieAttr { Reflexes, QualMit, QualBisc, QualJamb, Deplacement, Concent, Chance, GContRond, GEndurance, Leader,
                  QualVie, GPotentiel };
// Column names in enum order; writePlayers pairs them with the attributes by position. The goalie
// enum prefixes some entries with G to avoid clashes, but their columns have no prefix: GContRond
// is stored as ContRond.
const char* const kSkaterAttrNames[] = {"Vitesse", "TirPoig", "LancerFrap", "Revers", "QualPass", "ContRond",
                                        "Robust", "Bagarre", "Endurance", "Leadership", "QualiteVie", "Potentiel"};
const char* const kGoalieAttrNames[] = {"Reflexes", "QualMit", "QualBisc", "QualJamb", "Deplacement", "Concent",
                                        "Chance", "ContRond", "Endurance", "Leader", "QualVie", "Potentiel"};

// Statistics kept by the game simulation, per period.
enum SkStat { sMatch, sButs, sPasses, sPoints, sPlusMinus, sPIM, sShots, sBAN, sBANA, sBDN, sBDNA, sBG, sBF, sBE,
              // The last entry is the count. At 15 it is also the inner size of Player::stats, so
              // a new skater statistic needs a larger array there.
              sStar, kSkStats };
const char* const kSkStatNames[] = {"Match", "Buts", "Passes", "Points", "PlusMinus", "PIM", "Shots", "BAN",
                                    "BANA", "BDN", "BDNA", "BG", "BF", "BE", "Star"};
enum GoStat { gMatch, gMinutes, gV, gD, gDF, gDP, gBC, gBCF, gBL, gTirs, gStar, kGoStats };
const char* const kGoStatNames[] = {"Match", "Minutes", "V", "D", "DF", "DP", "BC", "BCF", "BL", "Tirs", "Star"};

// The first three periods hold what the simulated games add up; the last three are filled by
// pastStatistics. The names below become column prefixes, so pCur with sButs is written as
// CurButs. The first three values also index the arrays in m_lines and must stay 0, 1 and 2.
enum Period { pCur, pMonth, pWeek, pLast, pCar, pMin, kPeriods };
const char* const kPeriodNames[] = {"Cur", "Month", "Week", "Last", "Car", "Min"};

// One record for skaters and goalies alike. The goalie flag decides how attr and stats are read
// and which table the row goes to.
struct Player {
    bool goalie = false;
    QString nom, equipe, position, nationalite, grandeur, poids;
    int age = 25, experience = 0;
    QString equipeRep = QStringLiteral("NA");
    int anneeRep = 0, rondeRep = 0, rangRep = 0, rangOvRep = 0;
    std::array<int, 12> attr{};
    // lineNormal runs from 1 to 18 for the regulars, 19 to 22 for the extras and from 23 up for
    // the farm. 99 is a temporary farm mark, and 0 stays on goalies, prospects and free agents. In
    // the special-team fields 0 means not used there.
    int lineNormal = 0, linePP = 0, lineSH = 0, lineF = 0, benchPos = 0, prospectTime = 0;
    int overall = 0, overallTrade = 0;
    double salaire = 0;
    int anneeCont = 0;
    bool injury = false;
    int injuryTime = 0;
    QString injuryType = QStringLiteral("NA");
    int emotion = 0;
    bool faSign = false;
    // First index the period, second the statistic. Fifteen places fit the skaters; a goalie uses
    // the first eleven.
    std::array<std::array<double, 15>, kPeriods> stats{};
    int hits = 0, fights = 0, fightsWin = 0, fightsLoss = 0, fightsTie = 0, fightSeconds = 0;
};

// The weights add up to 14, so dividing by 14 gives a mean on the 1 to 20 scale, and times 5 puts
// it on 100: twelve in each counted attribute gives 60. Speed, passing, puck control, fighting and
// potential do not enter.
int SkaterOverallFixed(const std::array<int, 12>& a)
{
    const double sum = a[Leadership] + 4 * a[LancerFrap] + 4 * a[TirPoig] + 3 * a[Revers] + a[Endurance] + a[Robust];
    return RoundEven(sum / 14 * 5);
}

// The weights add up to 11 but are divided by 10.5, which lifts goalies slightly: twelve
// throughout gives 62.86, so 63. Twenty throughout would give about 105, hence the cap at 98.
int GoalieOverallFixed(const std::array<int, 12>& a)
{
    const double sum = 4 * a[Reflexes] + 2 * a[Concent] + 2 * a[QualMit] + a[QualBisc] + a[QualJamb] + a[Deplacement];
    return std::min(98, RoundEven(sum / 10.5 * 5));
}

// What an expiring contract costs in trade value. It grows through the season, with steps at weeks
// 25 and 50, and week 119 counts as early again.
double LostValue(int week)
{
    if (week < 25 || week == 119)
        return -4;
    if (week < 50)
        return -7;
    return -10;
}

// Overall gives up to 85 points and potential up to 15, with a bonus for potential above 14 and a
// larger one above 17. Overall 70 with potential 15 gives 70.75, rounded to 71, plus 3 is 74; a
// goalie then loses five per cent and ends at 70. The contract penalty applies before that cut, to
// players in their last year who are over 26 or have more than five seasons.
int TradeValueFixed(const Player& p, int week)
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

const char* const kInjuries[] = {"Entorse au genou", "Commotion cérébrale", "Fracture du poignet",
                                 "Élongation à l'aine", "Blessure au dos", "Déchirure à l'épaule",
                                 "Entorse à la cheville", "Fracture de la main"};

struct Club {
    QString key, conference, division, farmCity;
    double strength = 0;  // mean Overall of the dressed line-up, drives the game results
};

// Read with at() in build, so a club key missing here throws instead of leaving the city empty.
// The city also serves as the league name of the farm coaches in writeStaff.
const std::map<QString, QString>& FarmCities()
{
    static const std::map<QString, QString> m{
        {"Anaheim", "Portland"}, {"Winnipeg", "Chicago"}, {"Boston", "Providence"}, {"Buffalo", "Rochester"},
        {"Calgary", "Omaha"}, {"Carolina", "Lowell"}, {"Chicago", "Norfolk"}, {"Colorado", "San Diego"},
        {"Columbus", "Syracuse"}, {"Dallas", "Iowa"}, {"Detroit", "Grand Rapids"}, {"Edmonton", "Greenville"},
        {"Florida", "Texas"}, {"Los Angeles", "Manchester"}, {"Minnesota", "Houston"}, {"Montreal", "Hamilton"},
        {"Nashville", "Milwaukee"}, {"New Jersey", "Albany"}, {"NY Igloos", "Bridgeport"}, {"NY Rockies", "Hartford"},
        {"Ottawa", "Binghamton"}, {"Philadelphia", "Philadelphie"}, {"Phoenix", "San Antonio"},
        {"Pittsburgh", "Wilkes-Barre"}, {"San Jose", "Cleveland"}, {"St.Louis", "Peoria"},
        {"Tampa Bay", "Springfield"}, {"Toronto", "Toronto"}, {"Vancouver", "Manitoba"}, {"Washington", "Hershey"}};
    return m;
}

// Latitude and longitude in degrees, west being negative. DistanceKm looks both clubs up with
// at(), so each club of the alignment needs an entry.
const std::map<QString, std::pair<double, double>>& CityPlaces()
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

// Great-circle distance by the spherical law of cosines, rounded to whole kilometres. Rounding
// errors can push the cosine slightly past 1 for a club against itself, and acos would then give
// no number, so the value is clamped.
double DistanceKm(const QString& a, const QString& b)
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
    // At most one of the two is set; both false means the game was settled in sixty minutes.
    bool overtime = false, shootout = false;
};

// Standings figures of one club over one period.
struct TeamLine {
    // v counts wins, d regulation losses, dp overtime losses and df shoot-out losses; bp and bc
    // are goals for and against. The Home and Away fields split the results by venue.
    int match = 0, v = 0, d = 0, df = 0, dp = 0, bp = 0, bc = 0;
    int vHome = 0, dHome = 0, dfHome = 0, dpHome = 0, vAway = 0, dAway = 0, dfAway = 0, dpAway = 0;
    int ppg = 0, ppga = 0, ppgAtt = 0, ppaAtt = 0, shotsFor = 0, shotsAgainst = 0;
    // Goals by time of game: first and second period, the third cut at minute 50, and overtime. A
    // shoot-out's deciding goal is in bp or bc but not here, so the five can add up to less than
    // the total.
    std::array<int, 5> bpSeg{}, bcSeg{};
    // Two points for a win and one for a loss after regulation: 30 wins, 3 shoot-out and 4
    // overtime losses make 67.
    int points() const { return 2 * v + df + dp; }
};

// ---------------------------------------------------------------- the maker

class Maker {
public:
    // The options are held by reference and must outlive the maker. m_dice has to stay declared
    // before m_names, which keeps a reference to it; a copied Maker would go on drawing names from
    // the original's dice.
    Maker(const DemoLeagueOptions& o) : m_o(o), m_dice(o.seed), m_names(m_dice) {}

    // build comes first and write once after it: write reads what build produced and also
    // completes it, with the managers' names, the signing marks and the user's coaches.
    void build();
    void write(LeagueDb& db);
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
    void playSeason();
    void playGame(Game& g);
    void pastStatistics();
    std::vector<Player*> clubSkaters(const QString& key);
    std::vector<Player*> clubGoalies(const QString& key);
    std::vector<int> periodsOf(int round) const;

    // writing
    void insert(LeagueDb& db, const QString& table, const Row& row);
    void writePlayers(LeagueDb& db);
    void writeTeams(LeagueDb& db);
    void writeSchedule(LeagueDb& db);
    void writeStaff(LeagueDb& db);
    void writeDraft(LeagueDb& db);
    void writeLeague(LeagueDb& db);
    void writeNews(LeagueDb& db);
    void writeHonours(LeagueDb& db);

    const DemoLeagueOptions& m_o;
    Dice m_dice;
    NameMaker m_names;
    QString m_leagueIdent;
    std::vector<Club> m_clubs;
    // Other members keep pointers into this vector, so nothing may be added to it once playSeason
    // has stored them.
    std::vector<Player> m_players;  // skaters and goalies, every club, prospects and free agents
    std::vector<Game> m_games;
    std::map<QString, std::array<TeamLine, 3>> m_lines;  // Cur, Month, Week
    std::map<QString, std::vector<char>> m_results;      // 'V', 'D', 'O' in calendar order
    // Keyed by club and opponent, from the club's side: wins, losses, goals for and goals against.
    std::map<std::pair<QString, QString>, std::array<int, 4>> m_matchup;
    std::map<QString, std::pair<QString, QString>> m_managers;  // first and last names of each club's manager
    std::map<int, std::map<const Player*, int>> m_starsOfRound;  // star points of each regular-season round
    std::map<QString, std::vector<Player*>> m_skatersOf, m_goaliesOf;
    QStringList m_userCoaches;
};

// Matches the club key exactly, so prospects, whose club reads "Prospect " and the key, and free
// agents are left out. The pointers hold only while m_players does not grow.
std::vector<Player*> Maker::clubSkaters(const QString& key)
{
    std::vector<Player*> out;
    for (Player& p : m_players)
        if (!p.goalie && p.equipe == key)
            out.push_back(&p);
    return out;
}

std::vector<Player*> Maker::clubGoalies(const QString& key)
{
    std::vector<Player*> out;
    for (Player& p : m_players)
        if (p.goalie && p.equipe == key)
            out.push_back(&p);
    // Starter first. The order means something only once setLines has numbered the goalies; before
    // that every benchPos is 0.
    std::sort(out.begin(), out.end(), [](Player* a, Player* b) { return a->benchPos < b->benchPos; });
    return out;
}

Player Maker::makeSkater(const QString& equipe, const QString& pos, double q, int ageLo, int ageHi)
{
    Player p;
    p.equipe = equipe;
    p.position = pos;
    p.nationalite = m_names.nationality();
    p.nom = m_names.playerName(p.nationalite);
    // Centred on the middle of the range with a quarter of its width as spread, then clamped: 20
    // to 37 gives a mean of 28.5 and a deviation of 4.25.
    p.age = Clamp(RoundEven(m_dice.normal((ageLo + ageHi) / 2.0, (ageHi - ageLo) / 4.0)), ageLo, ageHi);
    const bool d = pos == QLatin1String("D");
    // Scatters an attribute around its base and keeps it in 1 to 20. The bases shift the club's
    // quality by position: defencemen gain in robustness and slap shot and lose in wrist shot and
    // backhand, and centres gain in passing.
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
    // Leadership grows with age and potential falls with it. At quality 12, a player of 30 has
    // bases of 12.5 and 9.6, one of 20 has 9 and 15.6.
    p.attr[Leadership] = a(q - 3 + (p.age - 20) * 0.35);
    p.attr[QualiteVie] = m_dice.between(5, 19);
    p.attr[Potentiel] = a(q + (26 - p.age) * 0.6);
    const int inches = Clamp(RoundEven(m_dice.normal(d ? 74.5 : 72.5, 1.8)), 70, 81);
    p.grandeur = HeightText(inches);
    p.poids = QStringLiteral("%1 lbs").arg(Clamp(RoundEven(inches * 2.7 + m_dice.normal(0, 8)), 165, 250));
    // Last, since it reads the club, the age and the finished attributes.
    finishPlayer(p);
    return p;
}

Player Maker::makeGoalie(const QString& equipe, double q, int ageLo, int ageHi)
{
    Player p;
    p.goalie = true;
    p.equipe = equipe;
    p.position = QStringLiteral("G");
    p.nationalite = m_names.nationality();
    p.nom = m_names.playerName(p.nationalite);
    p.age = Clamp(RoundEven(m_dice.normal((ageLo + ageHi) / 2.0, (ageHi - ageLo) / 4.0)), ageLo, ageHi);
    auto a = [&](double base) { return Clamp(RoundEven(m_dice.normal(base, 1.8)), 1, 20); };
    // A goalie's technical attributes share one base and a narrower spread than a skater's. Luck
    // and quality of life are drawn flat, without regard to the club's level.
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
    // Experience follows from age, less up to two seasons, and not below zero: a player of 25 has
    // 3 to 5. Prospects are set back to 0, whatever their age.
    p.experience = std::max(0, p.age - 20 - m_dice.between(0, 2));
    if (p.equipe.startsWith(QLatin1String("Prospect")))
        p.experience = 0;
    p.overall = p.goalie ? GoalieOverallFixed(p.attr) : SkaterOverallFixed(p.attr);
    // The weights centre the mood on 0; subtracting 2 turns the index into a value from -2 to 2.
    p.emotion = m_dice.weighted({1, 3, 8, 5, 2}) - 2;
    // Fifteen in a hundred count as undrafted and keep the NA defaults. For the rest the draft
    // year is the one in which the player turned 18, so 2005 at age 25, and the overall rank
    // counts thirty picks a round: round 3, pick 5 is 65.
    if (!m_dice.chance(0.15)) {
        p.equipeRep = m_dice.pick(std::vector<QString>(TeamKeys().begin(), TeamKeys().end()));
        p.anneeRep = kSeasonYear - p.age + 18;
        p.rondeRep = m_dice.between(1, 8);
        p.rangRep = m_dice.between(1, 30);
        p.rangOvRep = (p.rondeRep - 1) * 30 + p.rangRep;
    }
}

// Makes 22 dressed and 10 farm skaters, three or four goalies and a handful of prospects. setLines
// indexes straight into the dressed groups, so five players at each forward position and seven
// defencemen are the least it can work with.
void Maker::buildClub(const Club& club)
{
    const double q = club.strength;  // 0..20 scale of the club's talent
    const struct { const char* pos; int dressed; int farm; } groups[] = {
        {"C", 5, 2}, {"LW", 5, 2}, {"RW", 5, 2}, {"D", 7, 4}};
    for (const auto& g : groups) {
        // Quality drops by 0.3 from one player of a position to the next, which gives the later
        // lines their lower level. The noise can still reorder them, and setLines ranks by the
        // result.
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
        // The first goalie is made clearly better than the club's level and the others fall off
        // from there. The first two cover the full age range, and the third and fourth are young.
        Player g = makeGoalie(club.key, i == 0 ? q + 1.5 : q - 1 - i * 0.8 + m_dice.normal(0, 0.8), i < 2 ? 22 : 19,
                              i < 2 ? 36 : 25);
        m_players.push_back(g);
    }
    // Prospects: rights held for a few seasons, no contract yet.
    const int prospects = m_dice.between(4, 8);
    for (int i = 0; i < prospects; ++i) {
        Player p;
        // The prefix keeps the player out of the club's lists and makes finishPlayer leave his
        // experience at 0.
        const QString equipe = QStringLiteral("Prospect ") + club.key;
        if (i == 0 && m_dice.chance(0.4))
            p = makeGoalie(equipe, q - 4 + m_dice.normal(0, 1), 18, 21);
        else
            p = makeSkater(equipe, m_dice.pick(std::vector<QString>{"C", "LW", "RW", "D", "D"}), q - 4 + m_dice.normal(0, 1), 18, 21);
        // The overall rating already computed does not use the potential, so raising it here
        // leaves that rating valid. The trade value, which does use it, is computed later in
        // build.
        p.attr[11] = Clamp(p.attr[11] + 3, 1, 20);
        p.prospectTime = m_dice.between(1, 3);
        // Replaces whatever draft finishPlayer drew, so a prospect was drafted by the club that
        // holds his rights, within the last three years.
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
    // Collects one position, farm or dressed, best first and by name on equal ratings. The farm is
    // recognised by the mark 99, so the farm groups must be taken before the renumbering further
    // down.
    auto group = [&](const char* pos, bool farm) {
        std::vector<Player*> g;
        for (Player* p : skaters)
            if (p->position == QLatin1String(pos) && (p->lineNormal == 99) == farm)
                g.push_back(p);
        std::sort(g.begin(), g.end(), [](Player* a, Player* b) {
            return a->overall != b->overall ? a->overall > b->overall : a->nom < b->nom;
        });
        return g;
    };
    auto c = group("C", false), lw = group("LW", false), rw = group("RW", false), d = group("D", false);
    // A line takes five numbers: centre, left wing, right wing, then two defencemen. The second
    // line, k = 1, gets 6, 7 and 8, and the second pair gets 9 and 10. There are only three pairs,
    // so the fourth line stops at 18.
    for (int k = 0; k < 4; ++k) {
        c[size_t(k)]->lineNormal = 5 * (k + 1) - 4;
        lw[size_t(k)]->lineNormal = 5 * (k + 1) - 3;
        rw[size_t(k)]->lineNormal = 5 * (k + 1) - 2;
    }
    for (int k = 0; k < 3; ++k) {
        d[size_t(2 * k)]->lineNormal = 5 * (k + 1) - 1;
        d[size_t(2 * k + 1)]->lineNormal = 5 * (k + 1);
    }
    // The fifth forward of each position and the seventh defenceman are the extras, 19 to 22, from
    // whom playGame takes its substitutes.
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
    // fw holds the twelve regular forwards. The stable sort keeps equal ones in their earlier
    // order, so a seed gives the same units everywhere.
    std::stable_sort(fw.begin(), fw.end(), [&](Player* a, Player* b) { return defensive(a) > defensive(b); });
    // Two units of four: numbers 1 and 2 are forwards with defencemen 3 and 4, then 5 and 6 with 7
    // and 8.
    fw[0]->lineSH = 1; fw[1]->lineSH = 2; fw[2]->lineSH = 5; fw[3]->lineSH = 6;
    std::vector<Player*> dd(d.begin(), d.begin() + 6);
    std::stable_sort(dd.begin(), dd.end(), [&](Player* a, Player* b) { return defensive(a) > defensive(b); });
    dd[0]->lineSH = 3; dd[1]->lineSH = 4; dd[2]->lineSH = 7; dd[3]->lineSH = 8;
    // Shoot-out: the best hands.
    auto hands = [](Player* p) { return p->attr[TirPoig] + p->attr[ContRond] + p->attr[Revers]; };
    // The same twelve forwards, sorted again by their hands; the penalty-killing numbers are
    // already stored in the players.
    std::stable_sort(fw.begin(), fw.end(), [&](Player* a, Player* b) { return hands(a) > hands(b); });
    for (int k = 0; k < 5; ++k)
        fw[size_t(k)]->lineF = k + 1;
    // The farm in call-up order.
    std::vector<Player*> farm;
    for (const char* pos : {"C", "LW", "RW", "D"})
        for (Player* p : group(pos, true))
            farm.push_back(p);
    std::stable_sort(farm.begin(), farm.end(), [](Player* a, Player* b) { return a->overall > b->overall; });
    // Ten farm skaters get 23 to 32 and lose the mark 99. The list was completed before this loop,
    // so the renumbering cannot disturb the grouping.
    for (size_t k = 0; k < farm.size(); ++k)
        farm[k]->lineNormal = 23 + int(k);
    // Goalies by Overall.
    std::vector<Player*> goalies = clubGoalies(key);
    std::stable_sort(goalies.begin(), goalies.end(), [](Player* a, Player* b) { return a->overall > b->overall; });
    // Numbered from 1: the first two are the dressed goalies and the rest belong to the farm.
    for (size_t k = 0; k < goalies.size(); ++k)
        goalies[k]->benchPos = int(k) + 1;
    // A few players out: only extras and the farm, so that every line stays filled.
    const int injured = m_dice.weighted({5, 4, 1});
    // Half the clubs have no one hurt, four in ten have one player and one in ten has two. Two
    // injuries in a club fall on different positions. The pool starts at lineNormal 19, so the
    // eighteen regulars stay available.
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

void Maker::setPayroll(const QString& key)
{
    std::vector<Player*> dressed, farm;
    for (Player& p : m_players) {
        if (p.equipe != key)
            continue;
        // Needs the numbers setLines has given. Contracts are first drawn at one to six years for
        // the whole club, and the farm's are then drawn again at one to three.
        const bool isDressed = p.goalie ? p.benchPos < 3 : p.lineNormal < 23;
        (isDressed ? dressed : farm).push_back(&p);
        p.anneeCont = m_dice.between(1, 6);
    }
    for (Player* p : farm) {
        // From 500,000 to 900,000 in steps of 5,000.
        p->salaire = 500000 + 5000 * m_dice.between(0, 80);
        p->anneeCont = m_dice.between(1, 3);
    }
    // The top salary: 925,000 without experience, 9,000,000 for the others.
    auto cap = [](const Player* p) { return p->experience == 0 ? 925000.0 : 9000000.0; };
    for (Player* p : dressed) {
        // The part above 45 counts squared, so pay climbs steeply at the top. An overall of 70
        // gives x = 0.556 and a base of about 3.02 million, which the draw moves to between 2.4
        // and 3.6 million.
        const double x = std::max(0, p->overall - 45) / 45.0;
        p->salaire = std::min(cap(p), (550000 + x * x * 8000000) * (0.8 + 0.4 * m_dice.uniform()));
    }
    // Bring the dressed payroll to a target inside the cap and floor; clamped players stay put.
    const double target = 50500000 + m_dice.uniform() * 11500000;
    // Scaling once would miss the target, because players held at a limit do not move. Repeating
    // it spreads the rest over the others.
    for (int pass = 0; pass < 30; ++pass) {
        double sum = 0;
        for (Player* p : dressed)
            sum += p->salaire;
        const double factor = target / sum;
        for (Player* p : dressed)
            p->salaire = std::max(500000.0, std::min(cap(p), p->salaire * factor));
    }
    for (Player* p : dressed)
        p->salaire = 5000 * std::round(p->salaire / 5000);
}

void Maker::build()
{
    // Six upper-case hexadecimal digits derived from the seed, padded with zeros. The same seed
    // gives the same identifier, which goes both into the league file and into the identity file.
    m_leagueIdent = QStringLiteral("QM-%1").arg(m_o.seed * 2654435761u % 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
    for (const ClubAlignment& a : DefaultAlignment()) {
        Club c;
        c.key = a.Equipe;
        c.conference = a.Conference;
        c.division = a.Division;
        c.farmCity = FarmCities().at(a.Equipe);
        // At this point a talent level on the 1 to 20 attribute scale, around 12.5; it is replaced
        // by a rating further down.
        c.strength = 12.5 + m_dice.normal(0, 0.7);
        m_clubs.push_back(c);
    }
    // Puts the clubs in key order before any player is made, so the order of the draws does not
    // depend on how the alignment lists them.
    std::sort(m_clubs.begin(), m_clubs.end(), [](const Club& a, const Club& b) {
        return TeamKeys().indexOf(a.key) < TeamKeys().indexOf(b.key);
    });
    // Clubs and free agents fill m_players completely before setLines and the later steps take
    // pointers into it.
    for (const Club& c : m_clubs)
        buildClub(c);
    // Free agents: skaters of every position and a few goalies.
    for (int i = 0; i < 60; ++i)
        m_players.push_back(makeSkater(QStringLiteral("FA"), m_dice.pick(std::vector<QString>{"C", "LW", "RW", "D", "D"}),
                                       9.5 + m_dice.normal(0, 1.5), 21, 36));
    for (int i = 0; i < 8; ++i)
        m_players.push_back(makeGoalie(QStringLiteral("FA"), 9.5 + m_dice.normal(0, 1.2), 21, 36));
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
        // From here strength is on the 100 scale that playGame expects: four fifths the mean of
        // the 18 regulars, one fifth the first goalie. A mean of 62 and a goalie at 70 give 63.6.
        c.strength = sum / n * 0.8 + goalies.front()->overall * 0.2;
    }
    // The season needs the schedule, and the past figures need the current ones, which they add to
    // the career. The trade values come last and use the finished contracts and potentials.
    buildSchedule();
    playSeason();
    pastStatistics();
    for (Player& p : m_players)
        p.overallTrade = TradeValueFixed(p, m_o.week);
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
    // The circle method: index 0 stays put and the others rotate, so n clubs meet once each in n -
    // 1 rounds. With thirty clubs, round 0 pairs 0 with 1, 2 with 29 and 3 with 28. The number of
    // clubs must be even, or one of them would have no opponent.
    std::vector<std::vector<std::pair<int, int>>> rounds;  // circle method, pairs of indexes
    for (int r = 0; r < n - 1; ++r) {
        std::vector<std::pair<int, int>> games;
        for (int i = 0; i < n / 2; ++i) {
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
    // Two full cycles of 29 rounds and 24 rounds of a third make 82. The second cycle swaps the
    // venues of the table, so the first two cycles give a pair of clubs one home game each.
    for (int cycle = 0; cycle < 3; ++cycle) {
        std::vector<int> order(size_t(n - 1));
        for (int i = 0; i < n - 1; ++i)
            order[size_t(i)] = i;
        m_dice.shuffle(order);
        const int take = cycle < 2 ? n - 1 : 82 - 2 * (n - 1);
        for (int r = 0; r < take; ++r) {
            std::vector<std::pair<QString, QString>> day;
            for (auto [a, b] : rounds[size_t(cycle == 1 ? r : order[size_t(r)])]) {
                QString h = keys[size_t(a)], v = keys[size_t(b)];
                // In the partial third cycle the club with fewer home games so far gets the venue,
                // which keeps the split close to even.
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
    // Whole rounds are shuffled, not single games, so a club still plays exactly once a week.
    m_dice.shuffle(dayOrder);

    // Numbers run on from the camp into the season, in calendar order within each.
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
    // 82 rounds starting at week 8 and stepping over week 59 end at week 90.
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

std::vector<int> Maker::periodsOf(int round) const
{
    // For a league at week 30 the season figures take every played round, the month takes rounds
    // 20 to 29 and the week takes round 29 alone.
    std::vector<int> out{pCur};
    if (round >= m_o.week - 10)
        out.push_back(pMonth);
    if (round == m_o.week - 1)
        out.push_back(pWeek);
    return out;
}

void Maker::playSeason()
{
    // The club lists are gathered once here, as playGame needs them for every game and a search of
    // all players each time would be slow.
    for (const Club& c : m_clubs) {
        m_skatersOf[c.key] = clubSkaters(c.key);
        m_goaliesOf[c.key] = clubGoalies(c.key);
    }
    for (Game& g : m_games) {
        // Games from the present week on stay unplayed. The games are stored in calendar order, so
        // m_results is also filled in that order, which the last-ten figures depend on.
        if (g.round >= m_o.week)
            continue;
        g.done = true;
        playGame(g);
    }
}

void Maker::playGame(Game& g)
{
    const Club* clubs[2] = {nullptr, nullptr};
    for (const Club& c : m_clubs) {
        if (c.key == g.home)
            clubs[0] = &c;
        if (c.key == g.away)
            clubs[1] = &c;
    }
    // Strengths differ by up to about ten points; that moves the expected goals by a fifth.
    const double diff = (clubs[0]->strength - clubs[1]->strength) / 10.0;
    // Mean goals for each side, with a small edge for the home club. Equal clubs expect 2.91 and
    // 2.69; at ratings of 65 and 60 diff is 0.5, and the means become 3.22 and 2.43.
    const double lambda[2] = {2.8 * std::exp(0.2 * diff + 0.04), 2.8 * std::exp(-0.2 * diff - 0.04)};
    int goals[2] = {m_dice.poisson(lambda[0]), m_dice.poisson(lambda[1])};
    int winner = goals[0] > goals[1] ? 0 : 1;
    // A tie is settled by a draw that leans to the stronger club, then in overtime for 55 games in
    // 100 and by shoot-out for the rest.
    if (goals[0] == goals[1]) {
        winner = m_dice.chance(0.5 + diff * 0.1) ? 0 : 1;
        if (m_dice.chance(0.55))
            g.overtime = true;
        else
            g.shootout = true;
    }
    // Goals in time order: regulation minutes, then the overtime winner.
    struct Goal { double minute; int side; };
    std::vector<Goal> seq;
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < goals[s]; ++i)
            seq.push_back({m_dice.uniform() * 60.0, s});
    std::sort(seq.begin(), seq.end(), [](const Goal& a, const Goal& b) { return a.minute < b.minute; });
    // The winner's goal is added after sorting, since its minute lies past 60, and it counts as a
    // normal goal in goals and seq.
    if (g.overtime) {
        seq.push_back({60.0 + m_dice.uniform() * 5.0, winner});
        ++goals[winner];
    }
    // The shoot-out's deciding goal is in the final score but not in goals or seq, so no scorer
    // gets it and no goalie is charged with it.
    g.scoreHome = goals[0] + (g.shootout && winner == 0 ? 1 : 0);
    g.scoreAway = goals[1] + (g.shootout && winner == 1 ? 1 : 0);
    // Camp games count for nothing in the season; while the camp lasts, they are the month's and
    // the week's figures the camp stories read.
    if (g.camp && m_o.week > kFirstRegularRound)
        return;

    const int round = g.round;
    auto periods = periodsOf(round);
    // A camp game adds nothing to the season figures; the month and week periods stay when they
    // cover its round.
    if (g.camp)
        periods.erase(std::remove(periods.begin(), periods.end(), int(pCur)), periods.end());
    const int loser = 1 - winner;
    const int score[2] = {g.scoreHome, g.scoreAway};

    // The skaters who dress: the 18 regulars, with the odd extra taking a regular's place.
    struct Dressed { Player* p; double ice; };
    std::vector<Dressed> side[2];
    Player* goalie[2] = {nullptr, nullptr};
    for (int s = 0; s < 2; ++s) {
        const QString& key = s == 0 ? g.home : g.away;
        std::vector<Player*> regulars, extras;
        for (Player* p : m_skatersOf[key]) {
            if (p->lineNormal >= 1 && p->lineNormal <= 18)
                regulars.push_back(p);
            else if (p->lineNormal >= 19 && p->lineNormal <= 22 && !p->injury)
                extras.push_back(p);
        }
        std::sort(regulars.begin(), regulars.end(), [](Player* a, Player* b) { return a->lineNormal < b->lineNormal; });
        // The second member is a share of ice time that falls from the first line to the fourth:
        // 1.5, 1.2, 0.9 and 0.6. It multiplies the chances of scoring, assisting and being on the
        // ice.
        for (Player* p : regulars)
            side[s].push_back({p, p->lineNormal <= 5 ? 1.5 : p->lineNormal <= 10 ? 1.2 : p->lineNormal <= 15 ? 0.9 : 0.6});
        for (Player* e : extras) {
            // A healthy extra dresses one time in four and takes over both the place and the ice
            // share of the man he replaces. Forwards replace forwards and defencemen replace
            // defencemen. The test on 18 stops one extra from pushing out another.
            if (!m_dice.chance(0.25))
                continue;
            const bool def = e->position == QLatin1String("D");
            std::vector<int> same;
            for (size_t i = 0; i < side[s].size(); ++i)
                if ((side[s][i].p->position == QLatin1String("D")) == def && side[s][i].p->lineNormal <= 18)
                    same.push_back(int(i));
            side[s][size_t(m_dice.pick(same))].p = e;
        }
        const auto& goalies = m_goaliesOf[key];
        // The starter plays 72 games in 100 and the second goalie the others.
        goalie[s] = goalies.size() > 1 && !m_dice.chance(0.72) ? goalies[1] : goalies[0];
    }
    // Adds to each period this game belongs to, so one event reaches the season, month and week
    // figures together.
    auto add = [&](Player* p, int stat, double v) {
        for (int per : periods)
            p->stats[size_t(per)][size_t(stat)] += v;
    };
    for (int s = 0; s < 2; ++s)
        for (const Dressed& d : side[s])
            add(d.p, sMatch, 1);

    // Special teams and shots.
    int ppAtt[2], ppGoals[2] = {0, 0}, shots[2];
    for (int s = 0; s < 2; ++s) {
        ppAtt[s] = std::max(1, m_dice.poisson(3.6));
        // At least twelve shots more than goals, so the shots left after the goals cannot be
        // negative. The stronger side's mean is a little higher.
        shots[s] = std::max(goals[s] + 12, RoundEven(m_dice.normal(30 + 2 * (s == 0 ? diff : -diff), 5)));
    }
    int lead[2] = {0, 0};
    bool gwgDone = false;
    std::map<Player*, double> rating;
    for (const Goal& goal : seq) {
        const int s = goal.side, o = 1 - s;
        QString kind = QStringLiteral("EV");
        // A power-play goal needs a power play not yet scored on, so the goals cannot outnumber
        // the chances. If it is not one, three in a hundred are short-handed.
        if (ppGoals[s] < ppAtt[s] && m_dice.chance(0.22))
            kind = QStringLiteral("PP");
        else if (m_dice.chance(0.03))
            kind = QStringLiteral("SH");
        if (kind == QLatin1String("PP"))
            ++ppGoals[s];
        std::vector<double> w;
        for (const Dressed& d : side[s]) {
            const Player* p = d.p;
            // Shooting and puck control are squared, which favours the gifted, and defencemen
            // count 0.3. A sum of 45 on the first line weighs 2025 x 1.5 = 3037 for a forward and
            // 911 for a defenceman.
            const double off = p->attr[TirPoig] + p->attr[LancerFrap] + p->attr[ContRond];
            w.push_back(off * off * d.ice * (p->position == QLatin1String("D") ? 0.3 : 1.0));
        }
        const int scorerIdx = m_dice.weighted(w);
        Player* scorer = side[s][size_t(scorerIdx)].p;
        add(scorer, sButs, 1);
        add(scorer, sShots, 1);
        add(scorer, sPoints, 1);
        rating[scorer] += 3;
        std::vector<Player*> onIce{scorer};
        // Fifteen goals in a hundred have no assist, thirty have one and fifty-five have two.
        const int assists = m_dice.weighted({15, 30, 55});
        std::vector<double> aw;
        for (const Dressed& d : side[s]) {
            const double pass = d.p->attr[QualPass] + d.p->attr[ContRond];
            // A weight of zero keeps the scorer from assisting his own goal; zeroing a chosen
            // passer below keeps him from getting both assists.
            aw.push_back(d.p == scorer ? 0 : pass * pass * d.ice * (d.p->position == QLatin1String("D") ? 0.8 : 1.0));
        }
        for (int a = 0; a < assists; ++a) {
            const int i = m_dice.weighted(aw);
            aw[size_t(i)] = 0;
            Player* p = side[s][size_t(i)].p;
            add(p, sPasses, 1);
            add(p, sPoints, 1);
            rating[p] += 2;
            if (kind == QLatin1String("PP"))
                add(p, sBANA, 1);
            if (kind == QLatin1String("SH"))
                add(p, sBDNA, 1);
            onIce.push_back(p);
        }
        if (kind == QLatin1String("PP"))
            add(scorer, sBAN, 1);
        if (kind == QLatin1String("SH"))
            add(scorer, sBDN, 1);
        ++lead[s];
        if (lead[s] == lead[o])
            add(scorer, sBF, 1);  // the tying goal
        // The winning goal is the one that takes the winner one past the loser's final score: in a
        // 4-2 game, the winner's third. After a shoot-out no one gets it.
        if (!gwgDone && s == winner && lead[s] == score[loser] + 1 && !g.shootout) {
            add(scorer, sBG, 1);
            gwgDone = true;
        }
        if (s == winner && goal.minute > 57 && lead[s] - lead[o] >= 2 && m_dice.chance(0.4))
            add(scorer, sBE, 1);  // into an empty net
        // Plus and minus are given at even strength and for short-handed goals, not on the power
        // play.
        if (kind != QLatin1String("PP")) {
            // Five on the ice each way; the line's ice time decides who else was out.
            std::vector<double> fw, ow;
            for (const Dressed& d : side[s])
                fw.push_back(std::find(onIce.begin(), onIce.end(), d.p) == onIce.end() ? d.ice : 0);
            // Scorer and passers are at most three, so at least two more are drawn, by ice time
            // and without repeats. Five opponents are drawn the same way for the minus.
            while (onIce.size() < 5) {
                const int i = m_dice.weighted(fw);
                fw[size_t(i)] = 0;
                onIce.push_back(side[s][size_t(i)].p);
            }
            for (Player* p : onIce)
                add(p, sPlusMinus, 1);
            for (const Dressed& d : side[o])
                ow.push_back(d.ice);
            for (int k = 0; k < 5; ++k) {
                const int i = m_dice.weighted(ow);
                ow[size_t(i)] = 0;
                add(side[o][size_t(i)].p, sPlusMinus, -1);
            }
        }
    }
    for (int s = 0; s < 2; ++s) {
        // Shots not turned into goals, penalties and hits.
        int left = shots[s] - goals[s];
        std::vector<double> sw, pw, hw;
        for (const Dressed& d : side[s]) {
            const double t = d.p->attr[TirPoig] + d.p->attr[LancerFrap];
            sw.push_back(t * t * d.ice * (d.p->position == QLatin1String("D") ? 0.6 : 1.0));
            pw.push_back(std::pow(d.p->attr[Robust] + d.p->attr[Bagarre] + 2.0, 1.5));
            hw.push_back(double(d.p->attr[Robust] * d.p->attr[Robust]) * d.ice);
        }
        for (; left > 0; --left)
            add(side[s][size_t(m_dice.weighted(sw))].p, sShots, 1);
        // A power play for one side is a two-minute penalty for the other, so this side draws as
        // many as its opponent had chances.
        for (int k = 0; k < ppAtt[1 - s]; ++k)
            add(side[s][size_t(m_dice.weighted(pw))].p, sPIM, 2);
        // The draws are made in camp games too, but add nothing there, so hits stay a season
        // figure.
        for (int k = m_dice.poisson(21); k > 0; --k)
            side[s][size_t(m_dice.weighted(hw))].p->hits += g.camp ? 0 : 1;
    }
    if (m_dice.chance(0.15)) {
        Player* f[2];
        for (int s = 0; s < 2; ++s) {
            std::vector<double> bw;
            for (const Dressed& d : side[s])
                bw.push_back(double(d.p->attr[Bagarre] * d.p->attr[Bagarre]));
            f[s] = side[s][size_t(m_dice.weighted(bw))].p;
        }
        // The difference in Bagarre moves both thresholds. At 16 against 10 edge is 0.3: the first
        // fighter wins below 0.75, the second above 0.85, and the tenth between them is a tie.
        const double edge = (f[0]->attr[Bagarre] - f[1]->attr[Bagarre]) / 20.0;
        const double x = m_dice.uniform();
        const int seconds = m_dice.between(15, 75);
        for (int s = 0; s < 2; ++s) {
            add(f[s], sPIM, 5);
            if (g.camp)
                continue;
            f[s]->fights += 1;
            f[s]->fightSeconds += seconds;
        }
        if (g.camp) {
        } else if (x < 0.45 + edge)
            f[0]->fightsWin++, f[1]->fightsLoss++;
        else if (x > 0.55 + edge)
            f[1]->fightsWin++, f[0]->fightsLoss++;
        else
            f[0]->fightsTie++, f[1]->fightsTie++;
    }
    // Goalies.
    const int minutes = g.overtime || g.shootout ? 65 : 60;
    for (int s = 0; s < 2; ++s) {
        Player* gk = goalie[s];
        const int against = goals[1 - s];
        for (int per : periods) {
            auto& st = gk->stats[size_t(per)];
            st[gMatch] += 1;
            st[gMinutes] += minutes;
            st[gBC] += against;
            st[gBCF] += against;
            st[gTirs] += shots[1 - s];
            // A shut-out goes to the winner alone. It includes a scoreless game won in a
            // shoot-out, as the deciding goal is not in goals. The losing side is booked as
            // shoot-out, overtime or regulation loss, in that order.
            if (s == winner) {
                st[gV] += 1;
                if (against == 0)
                    st[gBL] += 1;
            } else if (g.shootout) {
                st[gDF] += 1;
            } else if (g.overtime) {
                st[gDP] += 1;
            } else {
                st[gD] += 1;
            }
        }
        // Goalies enter the star ranking by the result: 6 for a shut-out win, 4 with one or two
        // goals allowed, 1 for another win and 0 for a loss. A skater gets 3 for a goal and 2 for
        // an assist.
        rating[gk] += s == winner ? (against == 0 ? 6 : against <= 2 ? 4 : 1) : 0;
    }
    // Three stars: 3, 2 and 1 points.
    std::vector<std::pair<double, Player*>> stars;
    // The ratings are whole numbers and the draw is below 1, so it settles ties without lifting
    // anyone over a better rating.
    for (auto& [p, r] : rating)
        stars.push_back({r + m_dice.uniform(), p});
    std::sort(stars.begin(), stars.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < std::min<size_t>(3, stars.size()); ++i) {
        add(stars[i].second, stars[i].second->goalie ? int(gStar) : int(sStar), 3 - int(i));
        // Kept by round for writeHonours, which names the best of each week and month. Camp games
        // are left out.
        if (!g.camp)
            m_starsOfRound[g.round][stars[i].second] += 3 - int(i);
    }

    // Standings.
    if (g.camp)
        return;
    const QString keys[2] = {g.home, g.away};
    for (int s = 0; s < 2; ++s) {
        const int o = 1 - s;
        // 'O' covers both overtime and shoot-out losses; writeTeams later turns it into the letter
        // the table holds.
        char result = s == winner ? 'V' : (g.overtime || g.shootout) ? 'O' : 'D';
        m_results[keys[s]].push_back(result);
        auto& mu = m_matchup[{keys[s], keys[o]}];
        // A loss of any kind goes into the second place, without a separate count for overtime.
        mu[s == winner ? 0 : 1] += 1;
        mu[2] += score[s];
        mu[3] += score[o];
        for (int per : periods) {
            TeamLine& t = m_lines[keys[s]][size_t(per)];
            ++t.match;
            t.bp += score[s];
            t.bc += score[o];
            const bool home = s == 0;
            if (s == winner) {
                ++t.v;
                ++(home ? t.vHome : t.vAway);
            } else if (g.shootout) {
                ++t.df;
                ++(home ? t.dfHome : t.dfAway);
            } else if (g.overtime) {
                ++t.dp;
                ++(home ? t.dpHome : t.dpAway);
            } else {
                ++t.d;
                ++(home ? t.dHome : t.dAway);
            }
            t.ppg += ppGoals[s];
            t.ppga += ppGoals[o];
            t.ppgAtt += ppAtt[s];
            t.ppaAtt += ppAtt[o];
            t.shotsFor += shots[s];
            t.shotsAgainst += shots[o];
            for (const Goal& goal : seq) {
                // 20 and 40 end the first two periods, 50 splits the third, and a goal from 60 on
                // is the overtime winner.
                const int seg = goal.minute < 20 ? 0 : goal.minute < 40 ? 1 : goal.minute < 50 ? 2 : goal.minute < 60 ? 3 : 4;
                if (goal.side == s)
                    ++t.bpSeg[size_t(seg)];
                else
                    ++t.bcSeg[size_t(seg)];
            }
        }
    }
}

// Last season, career and minor-league figures: made up from each player's level, since no
// game of those seasons is in the file.
void Maker::pastStatistics()
{
    // Counted for the first club only, which is enough because the schedule gives every club one
    // game a round.
    const int teamGames = [&] {
        int n = 0;
        for (const Game& g : m_games)
            if (g.done && !g.camp && g.home == m_clubs.front().key)
                ++n;
        for (const Game& g : m_games)
            if (g.done && !g.camp && g.away == m_clubs.front().key)
                ++n;
        return n;
    }();
    for (Player& p : m_players) {
        const bool prospect = p.equipe.startsWith(QLatin1String("Prospect"));
        auto& last = p.stats[pLast];
        auto& car = p.stats[pCar];
        auto& min = p.stats[pMin];
        if (p.goalie) {
            // Losses are what remains after wins and extra-time losses, so the four add up to the
            // games: 60 games at level 0.5 give 27 wins, 4 and 4, and 25 losses. The level also
            // lowers the share of shots that go in, here to 0.10.
            auto season = [&](std::array<double, 15>& st, int games, double level) {
                st[gMatch] = games;
                st[gMinutes] = games * 60;
                st[gV] = RoundEven(games * (0.35 + level * 0.2));
                st[gDF] = RoundEven(games * 0.06);
                st[gDP] = RoundEven(games * 0.06);
                st[gD] = games - st[gV] - st[gDF] - st[gDP];
                st[gTirs] = games * m_dice.between(26, 32);
                st[gBC] = RoundEven(st[gTirs] * (0.115 - level * 0.03));
                st[gBCF] = st[gBC];
                st[gBL] = RoundEven(games * 0.05 * level);
                st[gStar] = RoundEven(games * 0.4 * level);
            };
            // The level starts at 0 for an overall of 50 and gains 0.1 for every four points: 70
            // gives 0.5.
            const double level = std::max(0.0, (p.overall - 50) / 40.0);
            // A club's first goalie gets a starter's number of games, the others a backup's.
            // Goalies without experience, and prospects, keep an empty last season.
            if (p.experience > 0 && !prospect)
                season(last, p.benchPos == 1 ? m_dice.between(45, 68) : m_dice.between(8, 30), level);
            // From the third goalie on, and for prospects, the minor-league line follows the games
            // played so far this season, at a level 0.2 higher.
            if (p.benchPos >= 3 || prospect)
                season(min, std::max(0, RoundEven(teamGames * 0.8)), level + 0.2);
            // The career is last season times the years of experience, scaled by 0.6 to 0.9, plus
            // the present season, so it includes the games already simulated.
            for (int i = 0; i < 11; ++i)
                car[size_t(i)] = last[size_t(i)] * std::max(1, p.experience) * (0.6 + 0.3 * m_dice.uniform())
                                 + p.stats[pCur][size_t(i)];
            for (auto* st : {&last, &car, &min}) {
                auto& s = *st;
                s[gV] = std::round(s[gV]), s[gBC] = std::round(s[gBC]);
            }
            continue;
        }
        const bool d = p.position == QLatin1String("D");
        const double off = (p.attr[TirPoig] + p.attr[LancerFrap] + p.attr[ContRond]) / 3.0;
        // Goals per game from the mean of three offensive attributes. A mean of 14 gives a forward
        // 0.25, about 20 goals in 82 games, and a defenceman 0.35 of that. The floor keeps weak
        // players off zero or negative rates.
        const double gpg = std::max(0.02, (0.05 + (off - 8) / 12 * 0.4) * (d ? 0.35 : 1.0));
        // The other figures hang on goals, assists and games, so a line agrees with itself. Points
        // are the exact sum; short-handed assists and empty-net goals stay at zero.
        auto season = [&](std::array<double, 15>& st, int games) {
            st[sMatch] = games;
            st[sButs] = RoundEven(games * gpg * (0.8 + 0.4 * m_dice.uniform()));
            st[sPasses] = RoundEven(games * gpg * (d ? 2.6 : 1.5) * (0.8 + 0.4 * m_dice.uniform()));
            st[sPoints] = st[sButs] + st[sPasses];
            st[sPlusMinus] = RoundEven(m_dice.normal(0, 8));
            st[sPIM] = RoundEven(games * (0.2 + p.attr[Bagarre] / 20.0));
            st[sShots] = RoundEven(st[sButs] * 9 + games * 0.5);
            st[sBAN] = RoundEven(st[sButs] * 0.25);
            st[sBANA] = RoundEven(st[sPasses] * 0.3);
            st[sBDN] = RoundEven(st[sButs] * 0.03);
            st[sBG] = RoundEven(st[sButs] * 0.15);
            st[sBF] = RoundEven(st[sButs] * 0.1);
            st[sStar] = RoundEven(st[sPoints] * 0.5);
        };
        // Club players with experience have a last season, long for the dressed and short for the
        // farm. Free agents get 10 to 60 games, and players without experience or still prospects
        // get none.
        if (p.experience > 0 && !prospect && p.equipe != QLatin1String("FA"))
            season(last, p.lineNormal < 23 ? m_dice.between(55, 82) : m_dice.between(0, 25));
        else if (p.experience > 0 && p.equipe == QLatin1String("FA"))
            season(last, m_dice.between(10, 60));
        if (p.lineNormal >= 23 || prospect)
            season(min, RoundEven(teamGames * (0.6 + 0.4 * m_dice.uniform())));
        // Every statistic draws its own factor, so career points would not match goals plus
        // assists. They are summed again below.
        for (int i = 0; i < kSkStats; ++i)
            car[size_t(i)] = std::round(last[size_t(i)] * std::max(1, p.experience) * (0.6 + 0.3 * m_dice.uniform()))
                             + p.stats[pCur][size_t(i)];
        car[sPoints] = car[sButs] + car[sPasses];
    }
}

// ---------------------------------------------------------------- writing

void Maker::insert(LeagueDb& db, const QString& table, const Row& row)
{
    // Builds the statement from the row, one placeholder per column. Column names are quoted, as
    // some hold accents, and the values are bound, so apostrophes in names and texts need no
    // escaping.
    QStringList cols, marks;
    Params values;
    values.reserve(row.size());
    for (const auto& [name, value] : row) {
        cols << QLatin1Char('"') + name + QLatin1Char('"');
        marks << QStringLiteral("?");
        values.push_back(value);
    }
    db.Exec(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                .arg(table, cols.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
            values);
}

void Maker::writePlayers(LeagueDb& db)
{
    for (const Player& p : m_players) {
        Row r{{"Nom", p.nom}, {"Equipe", p.equipe}, {"Position", p.position}, {"Age", p.age},
              {"Nationalite", p.nationalite}, {"Grandeur", p.grandeur}, {"Poids", p.poids},
              {"Experience", p.experience}, {"EquipeRep", p.equipeRep}, {"AnneeRep", p.anneeRep},
              {"RondeRep", p.rondeRep}, {"RangRep", p.rangRep}, {"RangOvRep", p.rangOvRep},
              {"ProspectTime", p.prospectTime}, {"Overall", p.overall}, {"OverallTrade", p.overallTrade},
              {"Salaire", p.salaire}, {"AnneeCont", p.anneeCont}, {"Injury", p.injury},
              {"InjuryTime", p.injuryTime}, {"InjuryType", p.injuryType}, {"Emotion", p.emotion},
              {"FASign", p.faSign}, {"Rebuy", p.overall > 75 && p.age > 30},
              {"EndSeasonWantNego", p.emotion >= 0}};
        // The name array must match the player's kind, as the twelve attributes are stored by
        // position.
        const auto& attrNames = p.goalie ? kGoalieAttrNames : kSkaterAttrNames;
        for (int i = 0; i < 12; ++i)
            r.push_back({S(attrNames[i]), p.attr[size_t(i)]});
        for (int per = 0; per < kPeriods; ++per) {
            const QString prefix = S(kPeriodNames[per]);
            const auto& st = p.stats[size_t(per)];
            if (p.goalie) {
                for (int i = 0; i < kGoStats; ++i) {
                    // The minor-league period has no star column, for goalies or for skaters, so
                    // that one is skipped.
                    if (i == gStar && per == pMin)
                        continue;
                    r.push_back({prefix + S(kGoStatNames[i]), int(st[size_t(i)])});
                }
                // Goals against per sixty minutes and saves in thousandths: 81 goals on 900 shots
                // in 1800 minutes give 2.7 and 910. Without minutes or shots both are 0, which
                // avoids a division by zero.
                const double mba = st[gMinutes] > 0 ? st[gBC] * 60.0 / st[gMinutes] : 0.0;
                const int pct = st[gTirs] > 0 ? RoundEven(1000.0 * (st[gTirs] - st[gBC]) / st[gTirs]) : 0;
                r.push_back({prefix + QStringLiteral("MBA"), std::round(mba * 100) / 100});
                r.push_back({prefix + QStringLiteral("PCT"), pct});
            } else {
                for (int i = 0; i < kSkStats; ++i) {
                    if (i == sStar && per == pMin)
                        continue;
                    r.push_back({prefix + S(kSkStatNames[i]), int(st[size_t(i)])});
                }
            }
        }
        if (p.goalie) {
            r.push_back({"BenchPos", p.benchPos});
            r.push_back({"CurShots", int(p.stats[pCur][gTirs])});
            insert(db, QStringLiteral("tblGardiens"), r);
        } else {
            r.insert(r.end(), {{"LineNormal", p.lineNormal}, {"LinePP", p.linePP}, {"LineSH", p.lineSH},
                               {"LineF", p.lineF}, {"CurHits", p.hits}, {"CurFights", p.fights},
                               {"CurFightsWin", p.fightsWin}, {"CurFightsLoss", p.fightsLoss},
                               {"CurFightsTie", p.fightsTie},
                               {"CurFightsAverage", p.fights ? double(p.fightSeconds) / p.fights : 0.0},
                               {"CurFightsLength", p.fightSeconds},
                               {"CurTarrockRating", 3 * p.fightsWin + p.fightsTie + p.attr[Bagarre]}});
            insert(db, QStringLiteral("tblJoueurs"), r);
        }
    }
}

// The same set of columns serves the season, week and month, told apart by the prefix, which is
// empty for the season.
Row StandingsRow(const QString& prefix, const TeamLine& t)
{
    // A percentage with one decimal, 0 when nothing was attempted: 17 of 90 gives 18.9. The
    // penalty-killing figure is the share of the opponents' power plays that brought no goal.
    auto pct = [](int num, int den) { return den ? std::round(1000.0 * num / den) / 10 : 0.0; };
    return Row{{prefix + "Match", t.match}, {prefix + "V", t.v}, {prefix + "D", t.d}, {prefix + "DF", t.df},
               {prefix + "DP", t.dp}, {prefix + "Points", t.points()}, {prefix + "BP", t.bp}, {prefix + "BC", t.bc},
               {prefix + "VHome", t.vHome}, {prefix + "DHome", t.dHome}, {prefix + "DFHome", t.dfHome},
               {prefix + "DPHome", t.dpHome}, {prefix + "NHome", 0}, {prefix + "VAway", t.vAway},
               {prefix + "DAway", t.dAway}, {prefix + "DFAway", t.dfAway}, {prefix + "DPAway", t.dpAway},
               {prefix + "NAway", 0}, {prefix + "PPG", t.ppg}, {prefix + "PPGA", t.ppga},
               {prefix + "PPGAtt", t.ppgAtt}, {prefix + "PPPCT", pct(t.ppg, t.ppgAtt)},
               {prefix + "SHPCT", t.ppaAtt ? pct(t.ppaAtt - t.ppga, t.ppaAtt) : 0.0}};
}

// Good players count for more than their rating alone: an 82 adds 2.1 x 82 = 172, a 60 only 0.6 x
// 60 = 36.
double RatingWeight(int overall)
{
    if (overall > 80) return 2.1;
    if (overall > 75) return 1.7;
    if (overall > 65) return 1.5;
    if (overall > 60) return 0.8;
    if (overall > 55) return 0.6;
    return 0.4;
}

void Maker::writeTeams(LeagueDb& db)
{
    struct Ratings { double v[8]; int rank[8]; };  // Offense Defense Goalies Roughness Spirit Potential Prospects Age
    std::map<QString, Ratings> ratings;
    // Gathers each club's raw figures; their order follows the list beside Ratings. Skaters below
    // 23 and the first two goalies make up the dressed team.
    for (const Club& c : m_clubs) {
        Ratings r{};
        int n = 0, farm = 0;
        double pot = 0, prospects = 0;
        for (const Player* p : clubSkaters(c.key)) {
            ++n;
            pot += p->attr[Potentiel];
            if (p->lineNormal < 23) {
                (p->position == QLatin1String("D") ? r.v[1] : r.v[0]) += RatingWeight(p->overall) * p->overall;
                r.v[3] += p->attr[Robust] + p->attr[Bagarre];
                r.v[4] += p->emotion;
                r.v[7] += p->age;
            } else {
                ++farm;
                prospects += p->overallTrade;
            }
        }
        r.v[5] = RoundEven(100.0 * pot / n);
        r.v[6] = 100.0 * RoundEven(prospects / std::max(1, n - 21));
        (void)farm;
        for (const Player* g : clubGoalies(c.key))
            if (g->benchPos < 3) {
                r.v[2] += RatingWeight(g->overall) * g->overall;
                r.v[7] += g->age;
            }
        ratings[c.key] = r;
    }
    // Ranks the clubs from 1 on each figure, the highest first, except for the age at index 7,
    // where the youngest club leads. Equal clubs keep key order.
    for (int f = 0; f < 8; ++f) {
        std::vector<QString> order;
        for (const Club& c : m_clubs)
            order.push_back(c.key);
        std::stable_sort(order.begin(), order.end(), [&](const QString& a, const QString& b) {
            return f == 7 ? ratings[a].v[f] < ratings[b].v[f] : ratings[a].v[f] > ratings[b].v[f];
        });
        for (size_t i = 0; i < order.size(); ++i)
            ratings[order[i]].rank[f] = int(i) + 1;
    }
    // Conference ranks: points, then wins, then goal difference.
    std::map<QString, int> rankConf;
    for (const QString& conf : {QStringLiteral("East"), QStringLiteral("West")}) {
        std::vector<const Club*> cs;
        for (const Club& c : m_clubs)
            if (c.conference == conf)
                cs.push_back(&c);
        std::stable_sort(cs.begin(), cs.end(), [&](const Club* a, const Club* b) {
            const TeamLine& x = m_lines[a->key][pCur];
            const TeamLine& y = m_lines[b->key][pCur];
            if (x.points() != y.points()) return x.points() > y.points();
            if (x.v != y.v) return x.v > y.v;
            if (x.bp - x.bc != y.bp - y.bc) return x.bp - x.bc > y.bp - y.bc;
            // Strength is the last resort, so clubs with no games yet still get a sensible order.
            return a->strength > b->strength;
        });
        for (size_t i = 0; i < cs.size(); ++i)
            rankConf[cs[i]->key] = int(i) + 1;
    }
    const QStringList plans{S("Stratégie de Zone"), S("Homme à homme"), S("Trappe"), S("Dégager et foncer"),
                            S("Contre-attaque"), S("Échec-avant à deux joueurs")};
    const QStringList pp{S("Tir de la pointe"), S("Surnombre"), S("Stratégie en V"), S("Derrière le filet"),
                         S("Diamant"), S("Attaquer le filet"), S("Formation parapluie")};
    const QStringList moods{S("Très offensif"), S("Offensif"), S("Balancé"), S("Défensif"), S("Très défensif")};
    const QStringList jobs{S("Joueur de hockey"), S("Agent de joueur"), S("Avocat"), S("Entraîneur"),
                           S("Journaliste"), S("Comédien")};
    const QStringList marital{S("Célibataire"), S("En couple"), S("Marié")};
    const QStringList children{S("Aucun"), S("Un"), S("Deux"), S("+ de deux")};
    // Every club has played the same number of games, so the first one stands for the league. The
    // share of 82 scales the running costs to the part of the season gone by.
    const int gamesPlayed = m_lines[m_clubs.front().key][pCur].match;
    const double seasonShare = gamesPlayed / 82.0;
    for (const Club& c : m_clubs) {
        const TeamLine& t = m_lines[c.key][pCur];
        const Ratings& ra = ratings[c.key];
        Row r{{"Equipe", c.key}, {"Conference", c.conference}, {"Division", c.division},
              {"RankConf", rankConf[c.key]}, {"WonCup", false}, {"DontWantTrade", 0}};
        for (auto& f : StandingsRow(QString(), t))
            r.push_back(f);
        for (auto& f : StandingsRow(QStringLiteral("Week"), m_lines[c.key][pWeek]))
            r.push_back(f);
        for (auto& f : StandingsRow(QStringLiteral("Month"), m_lines[c.key][pMonth]))
            r.push_back(f);
        r.push_back({"WeekLocker", 0});
        // Last ten games, wins first: "6-3-1".
        const auto& res = m_results[c.key];
        int w = 0, l = 0, o = 0;
        // Starts ten results before the end, or at the first one when there are fewer: with 25
        // results it begins at index 15.
        for (size_t i = res.size() > 10 ? res.size() - 10 : 0; i < res.size(); ++i)
            (res[i] == 'V' ? w : res[i] == 'D' ? l : o) += 1;
        r.push_back({"SequenceNum", QStringLiteral("%1-%2-%3").arg(w).arg(l).arg(o)});
        r.push_back({"SequenceStyle", 0});
        for (int i = 1; i <= 10; ++i) {
            // Seq1 is the latest game and Seq10 the tenth last. The largest size_t marks a game
            // not yet played, which is written as an empty text. 'O' is stored as 'P'.
            const size_t at = res.size() >= size_t(i) ? res.size() - size_t(i) : size_t(-1);
            r.push_back({QStringLiteral("Seq%1").arg(i),
                         at == size_t(-1) ? QString() : QString(QLatin1Char(res[at] == 'O' ? 'P' : res[at]))});
        }
        for (int i = 0; i < 5; ++i) {
            r.push_back({QStringLiteral("BP%1").arg(i + 1), t.bpSeg[size_t(i)]});
            r.push_back({QStringLiteral("BC%1").arg(i + 1), t.bcSeg[size_t(i)]});
            r.push_back({QStringLiteral("DiffBPBC%1").arg(i + 1), t.bpSeg[size_t(i)] - t.bcSeg[size_t(i)]});
        }
        r.insert(r.end(), {{"PPAAtt", t.ppaAtt}, {"ShotsFor", t.shotsFor}, {"ShotsAgainst", t.shotsAgainst},
                           {"ShotsForGame", t.match ? std::round(10.0 * t.shotsFor / t.match) / 10 : 0.0},
                           {"ShotsAgainstGame", t.match ? std::round(10.0 * t.shotsAgainst / t.match) / 10 : 0.0}});
        const char* ratingNames[] = {"Offense", "Defense", "Goalies", "Roughness", "Spirit", "Potential", "Prospects", "Age"};
        for (int f = 0; f < 8; ++f) {
            r.push_back({S(ratingNames[f]), ra.v[f]});
            r.push_back({S(ratingNames[f]) + QStringLiteral("Rank"), ra.rank[f]});
        }
        r.push_back({"OverallReg", ra.rank[0] + ra.rank[1] + ra.rank[2]});
        r.insert(r.end(), {{"PlanMatch", m_dice.pick(std::vector<QString>(plans.begin(), plans.end()))},
                           {"StratAN", m_dice.pick(std::vector<QString>(pp.begin(), pp.end()))},
                           {"StratDebut", moods[2]}, {"StratMilieu", moods[m_dice.between(1, 3)]},
                           {"StratFin", moods[m_dice.between(1, 3)]}, {"StratBehind2", QStringLiteral("Same")},
                           {"StratBehind3", moods[1]}, {"StratLead2", QStringLiteral("Same")},
                           {"StratLead3", moods[3]}, {"GoalieRate", 5}});
        // The manager: nothing before the human manager's first turn.
        const bool human = c.key == m_o.team;
        // Before the first turn the human's club gets placeholders. The other branch needs
        // m_managers, which write fills before any table is written.
        if (human && m_o.firstTurn) {
            r.insert(r.end(), {{"MainUserFirstName", "NA"}, {"MainUserLastName", "NA"}, {"MainUserNickName", "NA"},
                               {"DGAge", 0}, {"FavTeam", "NA"}, {"LastJob", "NA"}, {"Marital", "NA"},
                               {"Children", "NA"}, {"Sante", "NA"}, {"Negociation", 5}, {"Respect", 5},
                               {"Influence", 5}, {"Popularite", 5}, {"FaithPrez", 100}, {"FaithPopu", 50},
                               {"FaithPlayer", 90}, {"Nom", "NA"}, {"Prenom", "NA"}, {"Surnom", "NA"}});
        } else {
            const auto& [first, last] = m_managers[c.key];
            const QString nick = human ? QStringLiteral("Le Patron") : last.left(4) + QStringLiteral("y");
            // Drawn ahead of the row because the popular support is computed from both: respect 5
            // and popularity 6 give 2 x 5 + 8 x 6 = 58.
            const int resp = m_dice.between(3, 8), pop = m_dice.between(3, 8);
            r.insert(r.end(), {{"MainUserFirstName", first}, {"MainUserLastName", last}, {"MainUserNickName", nick},
                               {"DGAge", m_dice.between(34, 60)}, {"FavTeam", c.key},
                               {"LastJob", m_dice.pick(std::vector<QString>(jobs.begin(), jobs.end()))},
                               {"Marital", m_dice.pick(std::vector<QString>(marital.begin(), marital.end()))},
                               {"Children", m_dice.pick(std::vector<QString>(children.begin(), children.end()))},
                               {"Sante", QStringLiteral("100")}, {"Negociation", m_dice.between(3, 8)},
                               {"Respect", resp}, {"Influence", m_dice.between(3, 8)}, {"Popularite", pop},
                               {"FaithPrez", m_dice.between(60, 100)}, {"FaithPopu", 2 * resp + 8 * pop},
                               {"FaithPlayer", pop >= 8 ? 100 : 90}, {"Nom", last}, {"Prenom", first},
                               {"Surnom", nick}});
        }
        // Money.
        double mass = 0, massOV = 0;
        std::vector<double> skaterSalaries;
        double topGoalie = 0;
        for (const Player& p : m_players) {
            if (p.equipe != c.key)
                continue;
            massOV += p.salaire;
            if (p.goalie ? p.benchPos < 3 : p.lineNormal < 23)
                mass += p.salaire;
            if (p.goalie)
                topGoalie = std::max(topGoalie, p.salaire);
            else
                skaterSalaries.push_back(p.salaire);
        }
        std::sort(skaterSalaries.rbegin(), skaterSalaries.rend());
        // The figure for trades: the best-paid goalie and the seventeen best-paid skaters, whether
        // dressed or not.
        double massTrade = topGoalie;
        for (size_t i = 0; i < std::min<size_t>(17, skaterSalaries.size()); ++i)
            massTrade += skaterSalaries[i];
        // The revenue depends on the home games actually played, so a league made during the camp
        // has none.
        const int homeGames = t.vHome + t.dHome + t.dfHome + t.dpHome;
        const double attendance = std::round(14500 + 6500 * m_dice.uniform());
        const double prices[7] = {std::round(4 + 3 * m_dice.uniform()), std::round(7 + 4 * m_dice.uniform()),
                                  std::round(4 + 3 * m_dice.uniform()), std::round(35 + 25 * m_dice.uniform()),
                                  std::round(70 + 40 * m_dice.uniform()), std::round(120 + 80 * m_dice.uniform()),
                                  std::round(15 + 10 * m_dice.uniform())};
        // The three seat prices are mixed at 45, 35 and 20 per cent.
        const double tickets = homeGames * attendance * (prices[3] * 0.45 + prices[4] * 0.35 + prices[5] * 0.2) * 1.2;
        const double bail = 4000000 + std::round(2000000 * m_dice.uniform()), employ = 6000000, tax = 2500000;
        const double residual = m_dice.chance(0.3) ? 250000.0 * m_dice.between(1, 6) : 0.0;
        const double revenue = tickets + homeGames * attendance * (0.5 * prices[1] + 0.3 * prices[0] + 0.2 * prices[2])
                               + homeGames * (40000 + attendance * 0.2 * prices[6]);
        // Yearly costs and the dressed payroll, cut to the share of the season played, to match
        // revenue that also covers only the games so far.
        const double expenses = (bail + employ + tax + residual + mass) * seasonShare;
        const double actifInitial = 20000000 + std::round(30000000 * m_dice.uniform());
        const double passifInitial = 5000000 + std::round(20000000 * m_dice.uniform());
        r.insert(r.end(), {{"SalaryMass", mass}, {"SalaryMassOV", massOV}, {"SalaryMassTrade", massTrade},
                           {"Balance", std::round(revenue - expenses)}, {"ActifInitial", actifInitial},
                           {"Actif", std::round(actifInitial + revenue - expenses)}, {"PassifInitial", passifInitial},
                           {"Passif", passifInitial}, {"PasBail", bail}, {"PasEmploy", employ},
                           {"PasSalaire", std::round(mass * seasonShare)}, {"PasSalaireRes", residual}, {"PasTax", tax},
                           {"PasBailSplit", std::round(bail / 82)}, {"PasEmploySplit", std::round(employ / 82)},
                           {"PasSalaireResSplit", std::round(residual / 82)}, {"PasTaxSplit", std::round(tax / 82)},
                           {"RevAcces", homeGames * 40000.0},
                           {"RevBiere", std::round(homeGames * attendance * 0.5 * prices[1])},
                           {"RevBillets", std::round(tickets)},
                           {"RevConc", std::round(homeGames * attendance * 0.2 * prices[6])},
                           {"RevHotDogs", std::round(homeGames * attendance * 0.3 * prices[0])},
                           {"Attendance", attendance}, {"FanLoyalty", double(m_dice.between(40, 95))},
                           {"PrixHotDog", prices[0]}, {"PrixBiere", prices[1]}, {"PrixPopcorn", prices[2]},
                           {"PrixBleu", prices[3]}, {"PrixBlanc", prices[4]}, {"PrixRouge", prices[5]},
                           {"PrixConc", prices[6]}});
        insert(db, QStringLiteral("tblTeam"), r);
    }
    // League averages of the prices, rounded as the desk's payroll pass does.
    const char* priceFields[] = {"HotDog", "Biere", "Popcorn", "Bleu", "Blanc", "Rouge", "Conc"};
    for (const char* f : priceFields) {
        // Needs the finished tblTeam rows and an existing tblSettings row, which is why
        // writeLeague runs before writeTeams. The sum is divided by the thirty clubs.
        const double sum = db.Scalar(QStringLiteral("SELECT sum(\"Prix%1\") FROM tblTeam").arg(S(f))).toDouble();
        db.Exec(QStringLiteral("UPDATE tblSettings SET \"Average%1\" = ?").arg(S(f)), {RoundEven(sum / 30)});
    }
}

// Round 4 falls on 22 September 2012, round 8 on 30 September and round 90 on 13 March 2013. The
// ISO form sorts as text in date order.
QString MatchDate(int round)
{
    // A turn is a game day; game days come every other day from the camp on.
    return QDate(kSeasonYear, 9, 22).addDays(2 * (round - 4)).toString(Qt::ISODate);
}

void Maker::writeSchedule(LeagueDb& db)
{
    for (const Game& g : m_games) {
        insert(db, QStringLiteral("tblSchedule"),
               {{"NoAuto", g.noAuto}, {"MatchDate", MatchDate(g.round)}, {"Round", g.round},
                {"Semaine", false}, {"Home", g.home}, {"Away", g.away}, {"ScoreHome", g.done ? g.scoreHome : 0},
                {"ScoreAway", g.done ? g.scoreAway : 0}, {"Done", g.done}, {"Camp", g.camp},
                {"GoalieHome", "NA"}, {"GoalieAway", "NA"}});
    }
    // Playoff games wait for the bracket: four rounds of best-of-seven, seven weeks each.
    static const QStringList places{"1EastQuarter", "2EastQuarter", "3EastQuarter", "4EastQuarter",
                                    "1WestQuarter", "2WestQuarter", "3WestQuarter", "4WestQuarter",
                                    "1EastSemi", "2EastSemi", "1WestSemi", "2WestSemi",
                                    "1EastFinal", "1WestFinal", "1EastCupFinal"};
    int no = kFirstPlayoffGame;
    for (int round = 0; round < 4; ++round) {
        // Positions in places: eight quarter-finals from 0, four semi-finals from 8, two
        // conference finals from 12 and the final at 14.
        const int first = round == 0 ? 0 : round == 1 ? 8 : round == 2 ? 12 : 14;
        const int count = round == 0 ? 8 : round == 1 ? 4 : round == 2 ? 2 : 1;
        for (int game = 0; game < 7; ++game) {
            // Seven weeks a round, so the playoffs fill weeks 91 to 118 and week 119 is left for
            // the season's end. The 105 games take numbers 1293 to 1397.
            const int week = 91 + round * 7 + game;
            // The placeholder stands on the better seed's side: home in games 1, 2, 5 and 7.
            const bool firstHome = game == 0 || game == 1 || game == 4 || game == 6;
            for (int s = first; s < first + count; ++s)
                insert(db, QStringLiteral("tblSchedule"),
                       {{"NoAuto", no++}, {"MatchDate", MatchDate(week)}, {"Round", week}, {"Semaine", false},
                        {"Home", firstHome ? places[s] : QStringLiteral("NA")},
                        {"Away", firstHome ? QStringLiteral("NA") : places[s]}, {"ScoreHome", 0}, {"ScoreAway", 0},
                        {"Done", false}, {"Camp", false}, {"GoalieHome", "NA"}, {"GoalieAway", "NA"}});
        }
    }
    // The camp goalie plan of each club's four camp games.
    for (const Club& c : m_clubs) {
        // At least two goalies are needed here; buildClub makes three or four. The plan names the
        // first two and brings in the second after two periods in odd weeks.
        const auto goalies = clubGoalies(c.key);
        for (const Game& g : m_games) {
            if (!g.camp || (g.home != c.key && g.away != c.key))
                continue;
            insert(db, QStringLiteral("tblScheduleGoalieCamp"),
                   {{"Equipe", c.key}, {"NoMatch", g.noAuto}, {"VS", g.home == c.key ? g.away : g.home},
                    {"Gardien1", goalies[0]->nom}, {"Gardien2", goalies[1]->nom},
                    {"Substitution", g.round % 2 ? S("Après la 2ème période") : S("Jamais")}});
        }
    }
    const QStringList struct15{"Quart18East", "Quart27East", "Quart36East", "Quart45East",
                               "Quart18West", "Quart27West", "Quart36West", "Quart45West",
                               "Demi14East", "Demi23East", "Demi14West", "Demi23West",
                               "DemiEast", "DemiWest", "Finales"};
    for (const QString& s : struct15)
        insert(db, QStringLiteral("tblPlayOffStruct"),
               {{"Serie", s}, {"Winner", "NA"}, {"Count1", 0}, {"Count2", 0}, {"UserContinue", false}});
    // Head-to-head and distances, one column per club.
    for (const Club& c : m_clubs) {
        Row mu{{"Team", c.key}}, di{{"Equipe", c.key}};
        for (const Club& o : m_clubs) {
            // A pair that has not met gets four zeros, and so does a club against itself.
            const auto it = m_matchup.find({c.key, o.key});
            const std::array<int, 4> v = it == m_matchup.end() ? std::array<int, 4>{} : it->second;
            // Wins, losses, goals for and goals against in one text, with a comma after each, the
            // last included: "2,1,9,7,".
            mu.push_back({TeamColumnName(o.key), QStringLiteral("%1,%2,%3,%4,").arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3])});
            di.push_back({TeamColumnName(o.key), DistanceKm(c.key, o.key)});
        }
        insert(db, QStringLiteral("tblMatchup"), mu);
        insert(db, QStringLiteral("tblDistance"), di);
    }
}

void Maker::writeStaff(LeagueDb& db)
{
    auto coach = [&](const QString& equipe, const QString& fonction, const QString& ligue, int rank, double q) {
        const auto [first, last] = m_names.fullName();
        // Remembered for MakeDemoLeague, which passes the names on to the picture writer, so write
        // must run before those pictures are made.
        if (equipe == m_o.team)
            m_userCoaches << first + QLatin1Char(' ') + last;
        Row r{{"Nom", first + QLatin1Char(' ') + last}, {"Equipe", equipe}, {"Fonction", fonction},
              {"Ligue", ligue}, {"Rank", rank}};
        // Eight ratings from 2 to 20 are averaged and put on the 100 scale: a total of 104 gives
        // 65.
        int total = 0;
        for (const char* f : {"Offensif", "Defensif", "Rudesse", "Jeunes", "Vétérans", "PP", "SH", "Leadership"}) {
            const int v = Clamp(RoundEven(m_dice.normal(q, 2.5)), 2, 20);
            total += v;
            r.push_back({S(f), v});
        }
        const int years = m_dice.between(1, 18);
        // A coach in his first year has no last season and no past games, so his career is the
        // present season alone.
        const int lastGames = years > 1 ? 82 : 0, lastWins = years > 1 ? m_dice.between(28, 50) : 0;
        const int pastGames = 82 * (years - 1);
        const int pastWins = RoundEven(pastGames * (0.4 + 0.15 * m_dice.uniform()));
        int games = 0, wins = 0, losts = 0;
        // The first-ranked coach of a club carries the club's real record, with every kind of loss
        // as a loss. The fourth, first on the farm, gets a made-up record over the same number of
        // games. Assistants and free agents have none.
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
    // Ranks 1 to 3 are the staff of the main club and 4 to 6 that of the farm, in the same order
    // of jobs, since (rank - 1) % 3 starts again at rank 4.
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
    // Not the attribute names used for the player columns: there is no Endurance, one name is
    // spelled differently, and there are eleven entries instead of twelve.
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
        // Leadership counts five times: 16 with an overall of 60 makes 140 and goes ahead of 10
        // with 85, which makes 135. The first places then take the captaincy, the assistants and
        // the other duties in turn.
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
        // Eleven rooms for two take exactly the 22 dressed skaters, so with fewer of them the
        // indexes below would run past the end.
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
        // The three penalties for an expiring contract are taken from LostValue at one week of
        // each stretch, -4, -7 and -10, so the table agrees with the values used for the trades.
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
            // The new holder is drawn among all the clubs and can be the owner himself; the pick
            // then stays untraded and From remains NA.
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
        // One step down the grades for every 32 prospects, give or take one. Prospect 100 has
        // level 3 before the shift and ends between A- and B. The single grades stray up to two
        // steps from the level, and Global is the level itself.
        const int level = Clamp(i / 32 + m_dice.between(-1, 1), 0, 10);
        auto grade = [&] { return grades[Clamp(level + m_dice.between(-2, 2), 0, 10)]; };
        const int inches = Clamp(RoundEven(m_dice.normal(73, 2)), 68, 80);
        // The name comes from the same maker as the players, so it does not repeat one already in
        // the league.
        Row r{{"Nom", m_names.playerName(nat)}, {"Position", pos}, {"Nationalite", nat},
              {"Grandeur", HeightText(inches)}, {"Poids", QStringLiteral("%1 lbs").arg(RoundEven(inches * 2.6))},
              {"Age", m_dice.between(17, 18)}, {"Talent", grade()}, {"Scout", m_dice.chance(0.2)},
              {"Equipe", "NA"}, {"DraftYear", 0}, {"DraftRound", 0}, {"DraftPos", 0}, {"DraftOPos", 0},
              {"EntrevParl", grade()}, {"EntrevEcrit", grade()}, {"Motiv", grade()}, {"Mature", grade()},
              {"Stress", grade()}, {"Perform", grade()}, {"Global", grades[level]}};
        // One yes-or-no column per club, set a little more often for the user's.
        for (const Club& c : m_clubs)
            r.push_back({TeamColumnName(c.key), m_dice.chance(c.key == m_o.team ? 0.1 : 0.06)});
        insert(db, QStringLiteral("tblProspects"), r);
    }
    // Needs and position strength of each club.
    const char* positions[] = {"C", "LW", "RW", "D", "G"};
    std::map<QString, std::array<double, 5>> totals;
    for (const Player& p : m_players) {
        // Prospects and free agents carry a club value that is not a key and are skipped, so the
        // totals cover dressed players alone.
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
        // The club with the highest total at a position gets rank 1, so a large rank means a
        // weakness.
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
            // The weakest position is the one with the highest rank number; on equal ranks the
            // first in the order C, LW, RW, D, G is taken.
            const int weakest = int(std::max_element(rk.begin(), rk.end()) - rk.begin());
            const int block[] = {1, 11, 6, 16, 21};  // C, LW, RW, D, G blocks of the needs code
            // A block is five codes wide, so a club weakest on defence gets 16 to 20. The user's
            // club keeps 0.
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
    // Filled by write before this call. On a first turn the names are not used and the fields hold
    // NA instead.
    const auto& [first, last] = m_managers[m_o.team];
    const bool fresh = m_o.firstTurn;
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
    for (const Club& c : m_clubs) {
        const bool user = c.key == m_o.team;
        const int years = user ? (m_o.firstTurn ? 0 : 1) : m_dice.between(1, 9);
        // Earlier full seasons of 82 games and the present one. A human on his first turn starts
        // from nothing.
        const int match = user && m_o.firstTurn ? 0 : 82 * std::max(0, years - 1) + m_lines[c.key][pCur].match;
        // The defeats are the remainder, so victories and defeats add up to the games.
        const int v = RoundEven(match * (0.4 + 0.2 * m_dice.uniform()));
        insert(db, QStringLiteral("tblMultiGM"),
               {{"Equipe", c.key}, {"Email", user ? m_o.email : QString()},
                {"UserType", user ? S("Humain") : QStringLiteral("CPU")}, {"Years", years}, {"Match", match},
                {"V", v}, {"D", match - v}, {"PlayOffs", years / 2}, {"Cup", years > 5 && m_dice.chance(0.2) ? 1 : 0}});
    }
    // Past winners, taken from the players of the league so that their cards show them.
    std::vector<const Player*> skaters, goalies, young;
    for (const Player& p : m_players) {
        // Leaves out prospects and free agents, whose club is not a key.
        if (!TeamKeys().contains(p.equipe))
            continue;
        (p.goalie ? goalies : skaters).push_back(&p);
        if (!p.goalie && p.age <= 23 && p.experience >= 1)
            young.push_back(&p);
    }
    // Takes its vector by value and returns the sorted copy, so the same list can be ranked by
    // several keys.
    auto best = [](std::vector<const Player*> v, auto key) {
        std::stable_sort(v.begin(), v.end(), [&](const Player* a, const Player* b) { return key(a) > key(b); });
        return v;
    };
    const auto scorers = best(skaters, [](const Player* p) { return p->stats[pLast][sPoints]; });
    const auto defence = best(skaters, [](const Player* p) {
        return p->position == QLatin1String("D") ? p->overall : 0;
    });
    const auto keepers = best(goalies, [](const Player* p) { return p->overall; });
    // Falls back on the scorers when no one qualifies, which also keeps the remainder below from
    // dividing by zero.
    const auto rookies = young.empty() ? scorers : best(young, [](const Player* p) { return p->overall; });
    for (int y = 0; y < 3; ++y) {
        const int year = kSeasonYear - 1 - y;
        // Three past years, y = 0 being last season. The Hart starts three places after the Art
        // Ross, so the same man does not win both in the list. Champion and finalist are taken
        // from places 3, 10 and 17 and from 20, 27 and 4, two different clubs each year.
        const std::vector<std::pair<const char*, QString>> awards{
            {"Art Ross", scorers[size_t(y)]->nom}, {"Hart", scorers[size_t(y + 3)]->nom},
            {"Norris", defence[size_t(y)]->nom}, {"Vezina", keepers[size_t(y)]->nom},
            {"Calder", rookies[size_t(y) % rookies.size()]->nom}, {"Stanley", m_clubs[size_t(7 * y + 3)].key},
            {"Finaliste", m_clubs[size_t(7 * y + 20) % m_clubs.size()].key}};
        for (const auto& [award, name] : awards)
            insert(db, QStringLiteral("tblTrophees"), {{"Award", S(award)}, {"Year", year}, {"Name1", name}, {"StarType", ""}});
    }
    // The off-season's free-agent signings, for the week-2 review.
    int signings = 0;
    for (Player& p : m_players) {
        // Up to ten experienced players, each with a chance of one in twenty. Extras and the farm
        // are excluded by their line number; goalies have 0 there and can be chosen.
        if (signings >= 10 || !TeamKeys().contains(p.equipe) || p.experience < 4 || p.lineNormal >= 19 || !m_dice.chance(0.05))
            continue;
        // Changes the player in memory, and writePlayers stores the mark later. This is a reason
        // for writeLeague to come first.
        p.faSign = true;
        ++signings;
        insert(db, QStringLiteral("tblFASignings"),
               {{"Nom", p.nom}, {"Equipe", p.equipe}, {"Position", p.position}, {"Age", p.age}, {"Overall", p.overall},
                {"AnneeCont", p.anneeCont}, {"Salaire", p.salaire}});
    }
}

void Maker::writeNews(LeagueDb& db)
{
    const QString user = m_o.team;
    const TeamLine& t = m_lines[user][pCur];
    const QString record = QStringLiteral("%1 victoires, %2 défaites et %3 revers en prolongation ou en fusillade")
                               .arg(t.v).arg(t.d).arg(t.df + t.dp);
    const QString logo = QStringLiteral("\\Images\\Logos\\") + user + QStringLiteral(".jpg");
    const QString vide = QStringLiteral("\\Images\\Autres\\Vide.jpg");
    // Fifteen articles, three for each of five pages in order, so the list and the page loop below
    // must keep the same size.
    const std::vector<std::array<QString, 2>> articles{
        {S("La ligue %1 lance sa saison").arg(m_o.leagueName),
         S("Les trente directeurs-généraux de la ligue %1 sont à pied d'œuvre. Les camps d'entraînement ont révélé "
           "quelques surprises et les partisans attendent beaucoup de leurs favoris.").arg(m_o.leagueName)},
        {S("%1 : le bilan à ce jour").arg(user),
         t.match ? S("Après %1 matchs, %2 compte %3.").arg(t.match).arg(user, record)
                 : S("%1 n'a pas encore disputé de match de saison régulière.").arg(user)},
        {S("Le vestiaire est optimiste"),
         S("Les joueurs se disent prêts à relever le défi. « On a une bonne chimie dans le groupe », a confié le capitaine.")},
        {S("Les résultats de la semaine"),
         S("Plusieurs équipes ont profité d'un calendrier favorable pour grimper au classement.")},
        {S("Duel au sommet dans l'Est"), S("La lutte pour le premier rang de l'Association de l'Est s'annonce serrée.")},
        {S("L'Ouest ne dort pas"), S("Dans l'Association de l'Ouest, les clubs de la division Pacifique mènent la charge.")},
        {S("Les espoirs à surveiller"),
         S("Les dépisteurs parcourent l'Europe et l'Amérique du Nord : la cuvée du prochain repêchage paraît prometteuse.")},
        {S("Un espoir fait parler de lui"), S("Un jeune attaquant du club-école fait tourner les têtes par son coup de patin.")},
        {S("Infirmerie"), S("Quelques joueurs soignent des blessures mineures; le personnel médical reste confiant.")},
        {S("La chronique"), S("Notre chroniqueur se penche sur les défis qui attendent les directeurs-généraux cette semaine.")},
        {S("Le mot du chroniqueur"), S("Les gardiens de but auront le dernier mot cette saison, croyez-moi.")},
        {S("Opinion"), S("La patience est une vertu, surtout quand la masse salariale frôle le plafond.")},
        {S("Dans les coulisses"), S("Les rumeurs d'échange vont bon train à l'approche des semaines décisives.")},
        {S("Le courrier des lecteurs"), S("Vous êtes nombreux à nous écrire au sujet des prix des billets.")},
        {S("Le saviez-vous ?"), S("Le premier match de l'histoire de la ligue s'est terminé en fusillade.")}};
    // The last page's pictures are club logos named by their bare file name: the league's folder
    // is put in front of them when the league is opened.
    QStringList page5Logos{user + QStringLiteral(".gif")};
    // Two other clubs in key order complete the three logos the last page needs.
    for (const QString& key : TeamKeys())
        if (key != user && page5Logos.size() < 3)
            page5Logos << key + QStringLiteral(".gif");
    for (int page = 1; page <= 5; ++page)
        for (int no = 1; no <= 3; ++no) {
            // Page 2, article 3 is index (2 - 1) * 3 + 3 - 1 = 5.
            const auto& a = articles[size_t((page - 1) * 3 + no - 1)];
            const QString picture = page <= 2 ? logo : page == 5 ? page5Logos[no - 1] : vide;
            insert(db, QStringLiteral("tblHeadlines"),
                   {{"Page", page}, {"NoArticle", no}, {"Headline", a[0]}, {"Article", a[1]},
                    {"Picture", picture}, {"Priority", 4 - no}});
        }
    // Five rows with no content, on page 0.
    for (int i = 0; i < 5; ++i)
        insert(db, QStringLiteral("tblHeadlinesAction"),
               {{"Page", 0}, {"Headline", "None"}, {"Article", "None"}, {"Picture", "None"}, {"Priority", 0}});

    // The marks between # signs stay in the stored text. The same text goes into both Event and
    // Content, and the sign of mood decides the effect written.
    struct Ev { const char* type; const char* event; const char* position; int mood; };
    const Ev events[] = {
        {"Humeur", "#Player# se plaint de son temps de glace à #Team#. Choisissez le joueur à qui vous parlerez.", "All", 1},
        {"Humeur", "Un vétéran de #Team# organise un souper d'équipe. Qui sera l'invité d'honneur ?", "All", 1},
        {"Vie", "#Player# devient papa pour la première fois! Toute l'organisation de #Team# le félicite.", "All", 1},
        {"Vie", "#Player# a été aperçu dans un bar après le couvre-feu. La direction de #Team# est mécontente.", "All", -1},
        {"Vie", "#Player# fait une visite remarquée à l'hôpital pour enfants.", "All", 1},
        {"Média", "Un journaliste critique sévèrement la défensive de #Team#. Quel défenseur répondra aux questions ?", "D", -1},
        {"Média", "#Player# accorde une longue entrevue à la radio locale et vante le système de #Team#.", "All", 1},
        {"Gardien", "Votre gardien #Player# réclame plus de départs. Lequel de vos gardiens rencontrerez-vous ?", "G", 1},
        {"Mineures", "Le club-école de #Team# connaît une bonne séquence. Quel jeune mérite une mention ?", "Farm", 2},
        {"Vie", "#Player# se blesse légèrement en jouant au soccer avec ses coéquipiers.", "All", -1},
        {"Vie", "#Player# lance sa fondation pour les jeunes hockeyeurs de la région.", "All", 2},
        {"Humeur", "#Player# demande à être échangé s'il ne joue pas davantage avec #Team#.", "All", -2}};
    for (const Ev& e : events)
        insert(db, QStringLiteral("tblEvents"),
               {{"Type", S(e.type)}, {"Event", S(e.event)}, {"Content", S(e.event)}, {"Headline", S(e.type)},
                {"Effect", e.mood >= 0 ? QStringLiteral("Positif") : S("Négatif")}, {"Position", S(e.position)},
                {"Sound", "Event.mp3"}, {"MoodAffect", e.mood}});

    // Four parallel arrays: option i is stored with up[i] as its first attribute and down[i] as
    // its second, so an answer has to be moved in all three.
    struct Q { const char* q; const char* o[4]; const char* up[4]; const char* down[4]; };
    const Q questions[] = {
        {"Un joueur vedette exige une renégociation en pleine saison. Que faites-vous ?",
         {"Je refuse net", "J'écoute son agent", "Je le mets au marché", "J'en parle aux médias"},
         {"Respect", "Negociation", "Influence", "Popularite"}, {"Popularite", "Respect", "Negociation", "Respect"}},
        {"Les partisans réclament une baisse du prix des billets.",
         {"Je baisse les prix", "Je garde les prix", "J'offre des forfaits", "J'ignore la demande"},
         {"Popularite", "Respect", "Negociation", "Influence"}, {"Negociation", "Popularite", "Influence", "Popularite"}},
        {"Votre entraîneur critique publiquement vos choix.",
         {"Je le congédie", "Je le rencontre en privé", "Je réponds aux médias", "Je l'appuie"},
         {"Influence", "Respect", "Popularite", "Respect"}, {"Respect", "Influence", "Respect", "Influence"}},
        {"Un journaliste vous demande votre objectif pour la saison.",
         {"La coupe, rien de moins", "Les séries", "Développer les jeunes", "Aucun commentaire"},
         {"Popularite", "Respect", "Influence", "Negociation"}, {"Respect", "Popularite", "Popularite", "Popularite"}},
        {"Un agent vous propose un échange douteux.",
         {"J'accepte", "Je négocie", "Je refuse poliment", "Je raccroche"},
         {"Influence", "Negociation", "Respect", "Popularite"}, {"Respect", "Influence", "Negociation", "Negociation"}},
        {"Le président veut réduire la masse salariale.",
         {"J'obéis", "Je propose un compromis", "Je refuse", "Je démissionne presque"},
         {"Respect", "Negociation", "Popularite", "Influence"}, {"Popularite", "Respect", "Influence", "Respect"}},
        {"Un jeune espoir veut jouer dans la grande ligue tout de suite.",
         {"Je le rappelle", "Il reste dans les mineures", "Je lui promets un essai", "Je l'échange"},
         {"Popularite", "Respect", "Negociation", "Influence"}, {"Respect", "Popularite", "Influence", "Popularite"}},
        {"Votre capitaine est blessé pour un mois.",
         {"Je nomme un nouveau capitaine", "J'attends son retour", "Je cherche un vétéran", "Je rappelle un jeune"},
         {"Influence", "Respect", "Negociation", "Popularite"}, {"Respect", "Influence", "Popularite", "Negociation"}},
        {"Une vedette adverse devient agent libre.",
         {"Je lui fais une offre géante", "J'attends les prix", "Je l'ignore", "Je le courtise en personne"},
         {"Popularite", "Negociation", "Respect", "Influence"}, {"Negociation", "Popularite", "Popularite", "Respect"}},
        {"Le vestiaire est divisé après une série de défaites.",
         {"Je parle aux joueurs", "Je laisse l'entraîneur gérer", "J'échange un meneur", "Je ferme le vestiaire aux médias"},
         {"Respect", "Influence", "Negociation", "Popularite"}, {"Influence", "Popularite", "Respect", "Negociation"}},
        {"Un commanditaire veut afficher son logo sur les chandails.",
         {"J'accepte", "Je négocie le prix", "Je refuse", "Je consulte les partisans"},
         {"Influence", "Negociation", "Respect", "Popularite"}, {"Popularite", "Respect", "Influence", "Negociation"}},
        {"La ville menace de retirer sa subvention à l'aréna.",
         {"Je rencontre le maire", "Je mobilise les partisans", "Je menace de déménager", "Je paie la différence"},
         {"Influence", "Popularite", "Negociation", "Respect"}, {"Negociation", "Influence", "Popularite", "Negociation"}},
        {"Un joueur a enfreint le couvre-feu.",
         {"Je le suspends", "Je lui parle", "Je passe l'éponge", "Je l'envoie dans les mineures"},
         {"Respect", "Influence", "Popularite", "Negociation"}, {"Popularite", "Negociation", "Respect", "Popularite"}},
        {"On vous offre de commenter les matchs à la télévision.",
         {"J'accepte", "Je refuse", "Seulement en séries", "J'envoie mon adjoint"},
         {"Popularite", "Respect", "Influence", "Negociation"}, {"Respect", "Popularite", "Negociation", "Influence"}},
        {"Le repêchage approche : quelle est votre philosophie ?",
         {"Le meilleur joueur disponible", "Selon nos besoins", "Échanger nos choix", "Miser sur les Européens"},
         {"Respect", "Negociation", "Influence", "Popularite"}, {"Influence", "Respect", "Popularite", "Negociation"}},
        {"Un ancien joueur réclame un poste dans l'organisation.",
         {"Je l'embauche", "Je lui offre un rôle d'ambassadeur", "Je refuse", "Je l'envoie au club-école"},
         {"Popularite", "Influence", "Respect", "Negociation"}, {"Negociation", "Respect", "Popularite", "Influence"}}};
    for (const Q& q : questions) {
        Row r{{"Question", S(q.q)}, {"Fait", false}};
        for (int i = 0; i < 4; ++i) {
            r.push_back({QStringLiteral("Option%1").arg(i + 1), S(q.o[i])});
            r.push_back({QStringLiteral("Opt%1Attrib1").arg(i + 1), S(q.up[i])});
            r.push_back({QStringLiteral("Opt%1Attrib2").arg(i + 1), S(q.down[i])});
        }
        insert(db, QStringLiteral("tblQuestionsDebut"), r);
    }
}

QString DemoHonoursMonthName(int month)
{
    static const char* const names[12] = {"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                                          "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};
    // A month outside 1 to 12 gives an empty text instead of reading past the array.
    return month >= 1 && month <= 12 ? QString::fromUtf8(names[month - 1]) : QString();
}

// The honours of the weeks and months played so far, as the weekly and monthly steps record
// them: one offensive skater and one defensive goalie a week (each round is a week of the
// league), the same for each month of the calendar that is over, and its rookie. Winners are
// the most star points of the period, ties going to the name first in order.
void Maker::writeHonours(LeagueDb& db)
{
    using Stars = std::map<const Player*, int>;
    // keep filters the kind of player. Points in the map are positive, so the first match replaces
    // the null winner; without a match the result is null and record writes nothing.
    auto best = [](const Stars& stars, auto keep) -> const Player* {
        const Player* winner = nullptr;
        int most = 0;
        for (const auto& [p, points] : stars)
            if (keep(*p) && (points > most || (points == most && winner && p->nom < winner->nom))) {
                winner = p;
                most = points;
            }
        return winner;
    };
    auto record = [&](const Player* p, const char* type, const char* description, const QDate& day) {
        if (p)
            insert(db, QStringLiteral("tblJoueurSemMois"),
                   {{"Type", S(type)}, {"Description", S(description)}, {"Nom", p->nom}, {"Semaine", 0},
                    {"Mois", DemoHonoursMonthName(day.month())}, {"Annee", day.year()}});
    };
    auto skater = [](const Player& p) { return !p.goalie; };
    auto goalie = [](const Player& p) { return p.goalie; };
    auto rookie = [](const Player& p) { return p.experience == 0; };

    const QDate today = QDate::fromString(MatchDate(m_o.week), Qt::ISODate);
    // Years and months as pairs compare in calendar order, across the new year too.
    std::map<std::pair<int, int>, Stars> months;
    // A round gives its weekly honours at once, but its points reach the month only when that
    // month lies before the present one. At week 30 the date is 13 November, so September and
    // October are complete and November is not.
    for (const auto& [round, stars] : m_starsOfRound) {
        const QDate day = QDate::fromString(MatchDate(round), Qt::ISODate);
        record(best(stars, skater), "Semaine", "Offensif", day);
        record(best(stars, goalie), "Semaine", "Defensif", day);
        // A month's honours come once the month is over.
        if (std::pair(day.year(), day.month()) < std::pair(today.year(), today.month()))
            for (const auto& [p, points] : stars)
                months[{day.year(), day.month()}][p] += points;
    }
    // The first of the month serves as the date, as only the month's name and the year are stored.
    for (const auto& [month, stars] : months) {
        const QDate day(month.first, month.second, 1);
        record(best(stars, skater), "Mois", "Offensif", day);
        record(best(stars, goalie), "Mois", "Defensif", day);
        record(best(stars, rookie), "MoisRecrue", "MoisRecrue", day);
    }
}

void Maker::write(LeagueDb& db)
{
    // The names are drawn before any table, because both writeLeague and writeTeams read them.
    for (const Club& c : m_clubs)
        m_managers[c.key] = m_names.fullName();
    // First for two reasons: it creates the settings row that writeTeams updates with the average
    // prices, and it marks the signed free agents that writePlayers then stores.
    writeLeague(db);
    writePlayers(db);
    writeTeams(db);
    writeSchedule(db);
    writeStaff(db);
    writeDraft(db);
    writeNews(db);
    writeHonours(db);
}

// The league's name becomes part of file names, so an empty one, two dots in a row, path
// separators and the characters Windows forbids are refused.
bool SafeFileName(const QString& name)
{
    if (name.isEmpty() || name.contains(QLatin1String("..")))
        return false;
    for (QChar c : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            return false;
    return true;
}


bool WriteAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // The result of write is not needed, since commit returns false after a failed write and
    // leaves the target file as it was.
    f.write(bytes);
    return f.commit();
}

}  // namespace

QString DemoLeagueFilePath(const DemoLeagueOptions& o)
{
    return QDir(o.folder).filePath(QStringLiteral("Sauvegarde/") + o.leagueName + QStringLiteral(".mdb"));
}

// The club is part of the name, so a folder can hold identity files for several clubs;
// MakeDemoLeague removes the others.
QString DemoIdentityFilePath(const DemoLeagueOptions& o)
{
    return QDir(o.folder).filePath(QStringLiteral("Sauvegarde/") + o.leagueName + QLatin1Char('_') + o.team
                                   + QStringLiteral(".Idt"));
}

namespace {

// The caller's own league connection, if it has one open: a league file admits one connection.
std::shared_ptr<LeagueDb> demoLeagueCallerConnection()
{
    if (Run.DatabasePath.isEmpty())
        return nullptr;
    // A connection that cannot be opened counts as none, so making a league does not depend on the
    // caller's database.
    try {
        return LeagueConnection();
    } catch (const DbError&) {
        return nullptr;
    }
}

// Puts back the run state and the caller's connection however the selection ends.
struct DemoLeagueRunScope {
    // Copied before the connection is looked up, since members are initialised in the order of
    // declaration.
    RunState saved = Run;
    std::shared_ptr<LeagueDb> callerDb = demoLeagueCallerConnection();
    ~DemoLeagueRunScope()
    {
        // The databases are closed while Run still describes the new league; then the state is put
        // back, and last the caller's connection.
        CloseDatabases();
        Run = saved;
        if (callerDb)
            AdoptLeagueConnection(callerDb);
    }
};

// One event of the skills contest: who enters it and how an entrant's result follows from his
// skill (`level` 0 to 100) and a draw `u` in [0, 1).
struct DemoLeagueSkillsEvent {
    const char* key;
    const char* table;
    const char* skill;
    // A higher level gives a lower figure in control, speed and the breakaway, and a higher one in
    // the hard shot and accuracy. At level 50 and u = 0.5 the control event gives 8 + 4 + 0.75 =
    // 12.75, stored as 12.8, and the hard shot gives 96.
    float (*result)(double level, double u);
};

float demoLeagueTenth(double v) { return float(std::round(v * 10.0) / 10.0); }

const DemoLeagueSkillsEvent kDemoLeagueSkillsEvents[] = {
    {"ASControl", "tblJoueursStar", "ContRond",
     [](double level, double u) { return demoLeagueTenth(8.0 + (100.0 - level) * 0.08 + 1.5 * u); }},
    {"ASFastest", "tblJoueursStar", "Vitesse",
     [](double level, double u) { return demoLeagueTenth(13.0 + (100.0 - level) * 0.05 + u); }},
    {"ASHardShot", "tblJoueursStar", "LancerFrap",
     [](double level, double u) { return demoLeagueTenth(88.0 + level * 0.12 + 4.0 * u); }},
    {"ASAccuracy", "tblJoueursStar", "TirPoig",
     [](double level, double u) { return float(std::clamp(int(level / 15.0 + 3.0 * u), 1, 8)); }},
    {"ASGoalieBreak", "tblGardiensStar", "Reflexes",
     [](double level, double u) { return float(std::clamp(int((100.0 - level) / 10.0 + 3.0 * u), 0, 8)); }},
};

// The all-star rosters from week 58, chosen by the league's own selection, and from week 59 the
// skills contest the commissioner has already staged: three entrants a conference in each event,
// the all-stars best at its skill.
void demoLeagueAllStars(const std::shared_ptr<LeagueDb>& db, const DemoLeagueOptions& o)
{
    if (o.week < 58)
        return;
    {
        // The inner block limits the borrowed run state: at its end the scope restores the
        // caller's, and the queries further down use db directly.
        DemoLeagueRunScope scope;
        Run = RunState();
        Run.AppFolder = o.folder;
        Run.DatabasePath = db->Path();
        Run.UserTeam = o.team;
        // The selection runs as if in week 58, even when the league is made for a later one.
        Run.CurrentRound = qint16(std::min(o.week, 58));
        AdoptLeagueConnection(db);
        SelectAllStarTeams();
    }
    if (o.week < 59)
        return;
    // A generator of its own, so the contest leaves the draws of the league itself untouched.
    Dice dice(o.seed ^ 0xA115u);
    for (const DemoLeagueSkillsEvent& e : kDemoLeagueSkillsEvents)
        for (const char* conference : {"East", "West"}) {
            // In the star tables InjuryType is matched against the conference name. Equal skills
            // are ordered by name, so the three entrants are the same on every run.
            Recordset rs = db->Query(QStringLiteral("SELECT Nom, Equipe, \"%1\" AS Skill FROM %2 WHERE InjuryType = ? "
                                                    "ORDER BY \"%1\" DESC, Nom LIMIT 3")
                                         .arg(QLatin1String(e.skill), QLatin1String(e.table)),
                                     {QString::fromLatin1(conference)});
            for (; !rs.IsEOF(); rs.MoveNext())
                db->Exec(QStringLiteral("INSERT INTO tblAbilities (Competition, Equipe, Nom, Result1) VALUES (?, ?, ?, ?)"),
                         {QString::fromLatin1(e.key), rs["Equipe"].toString(), rs["Nom"].toString(),
                          e.result(rs["Skill"].toDouble(), dice.uniform())});
        }
}

// Draws `count` distinct names among the rows a query returns, in the query's order when drawn.
QStringList demoLeagueDrawNames(LeagueDb& db, Dice& dice, const QString& sql, const Params& params, int count,
                                QSet<QString>& taken)
{
    // The SQL must return a Nom column, and in a fixed order, because the draw picks by position.
    Recordset rs = db.Query(sql, params);
    QStringList pool;
    for (; !rs.IsEOF(); rs.MoveNext())
        if (!taken.contains(rs["Nom"].toString()))
            pool << rs["Nom"].toString();
    QStringList drawn;
    // Stops early when the pool runs dry, so the caller can receive fewer names than it asked for,
    // or none. Drawn names go into taken.
    while (drawn.size() < count && !pool.isEmpty()) {
        const QString nom = pool.takeAt(dice.between(0, int(pool.size()) - 1));
        taken.insert(nom);
        drawn << nom;
    }
    return drawn;
}

// The league's trading life so far, seen from the other clubs: the trades made before the turn
// (the deadline day's among them from week 71 on), a few players offered on the market and, in
// the regular season, a couple sent down on waivers. A traded player is where the trade sent him.
void demoLeagueTradeBoard(const std::shared_ptr<LeagueDb>& db, const DemoLeagueOptions& o)
{
    Dice dice(o.seed ^ 0x7EADu);
    QStringList clubs = TeamKeys();
    clubs.removeAll(o.team);
    // Shared by trades, market and waivers, so a player appears in at most one of them.
    QSet<QString> taken;
    // EquipeRep <> Equipe leaves out the players their present club drafted itself.
    const QString dressed = QStringLiteral("SELECT Nom FROM tblJoueurs WHERE Equipe = ? AND LineNormal BETWEEN 1 AND 22 "
                                           "AND EquipeRep <> Equipe ORDER BY Nom");
    struct Day {
        int round;
        int trades;
    };
    // In ascending order, as the loop below stops at the first day after the present week.
    const Day days[] = {{12, 1}, {26, 1}, {39, 2}, {53, 1}, {64, 1}, {71, 3}};
    {
        DemoLeagueRunScope scope;
        Run = RunState();
        Run.AppFolder = o.folder;
        Run.DatabasePath = db->Path();
        Run.UserTeam = o.team;
        AdoptLeagueConnection(db);
        for (const Day& day : days) {
            if (day.round > o.week)
                break;
            for (int t = 0; t < day.trades; ++t) {
                const QString a = clubs[dice.between(0, int(clubs.size()) - 1)];
                QString b = a;
                // Draws again until the clubs differ, which needs at least two clubs besides the
                // user's.
                while (b == a)
                    b = clubs[dice.between(0, int(clubs.size()) - 1)];
                // Now on club A: what A received from B; and the other way round.
                const QStringList toA = demoLeagueDrawNames(*db, dice, dressed, {a}, 1, taken);
                const QStringList toB = demoLeagueDrawNames(*db, dice, dressed, {b}, dice.between(1, 2), taken);
                // If one side has no candidate the trade is dropped, and a name already drawn for
                // the other side stays in taken.
                if (toA.isEmpty() || toB.isEmpty())
                    continue;
                std::vector<TradeItem> items;
                // An item names the player, the club he left and the club he joined.
                for (const QString& nom : toA)
                    items.push_back({nom, b, a});
                for (const QString& nom : toB)
                    items.push_back({nom, a, b});
                const int number = RecordTrade(items);
                // The recorded trade is found again by the returned number, and its date is set to
                // the game day it is meant to have happened on.
                db->Exec(QStringLiteral("UPDATE tblTradeHistory SET TradeDate = ? WHERE NoIdent = ?"),
                         {MatchDate(day.round), number});
            }
        }
    }
    const QString market = QStringLiteral("SELECT Nom FROM tblJoueurs WHERE Equipe = ? AND LineNormal BETWEEN 1 AND 22 "
                                          "ORDER BY Nom");
    for (int k = 0; k < 6; ++k) {
        const QString club = clubs[dice.between(0, int(clubs.size()) - 1)];
        for (const QString& nom : demoLeagueDrawNames(*db, dice, market, {club}, 1, taken))
            db->Exec(QStringLiteral("UPDATE tblJoueurs SET TradeAvail = ? WHERE Nom = ?"), {true, nom});
    }
    // Waivers are placed for the weeks of the regular season alone.
    if (o.week < 8 || o.week > 90)
        return;
    // Veterans sent down to the farm go through waivers.
    const QString farm = QStringLiteral("SELECT Nom FROM tblJoueurs WHERE Equipe = ? AND LineNormal > 22 "
                                        "AND Experience > 3 ORDER BY Nom");
    int placed = 0;
    // A drawn club may have no veteran on its farm, so up to twenty clubs are tried for the two
    // places.
    for (int tries = 0; placed < 2 && tries < 20; ++tries) {
        const QString club = clubs[dice.between(0, int(clubs.size()) - 1)];
        for (const QString& nom : demoLeagueDrawNames(*db, dice, farm, {club}, 1, taken)) {
            db->Exec(QStringLiteral("UPDATE tblJoueurs SET Ballot = ? WHERE Nom = ?"), {true, nom});
            ++placed;
        }
    }
}

// The league file of the season's last week names the trophies' nominees, the winner first, from
// the season's figures the ceremony reads, and the veterans who retire.
void demoLeagueSeasonEnd(LeagueDb& db, const DemoLeagueOptions& o)
{
    if (o.week != 119)
        return;
    // Opens every condition below and keeps out free agents and prospects, whose club is not in
    // tblTeam.
    const QString club = QStringLiteral("Equipe IN (SELECT Equipe FROM tblTeam) AND ");
    struct Nominees {
        const char* categorie;
        const char* table;
        const char* where;
        const char* order;
    };
    const Nominees trophies[] = {
        {"Hart", "tblJoueurs", "LastMatch > 60", "LastPoints DESC, LastButs DESC"},
        {"Lester B.Pearson", "tblJoueurs", "LastMatch > 60", "LastButs DESC, LastPoints DESC"},
        {"Calder", "tblJoueurs", "Experience <= 1 AND CurMatch > 40", "CurPoints DESC, CurButs DESC"},
        {"Selke", "tblJoueurs", "Position <> 'D' AND LastMatch > 60", "LastPlusMinus DESC, LastPoints DESC"},
        {"Norris", "tblJoueurs", "Position = 'D' AND LastMatch > 60", "LastPoints DESC, LastPlusMinus DESC"},
        {"Lady Bing", "tblJoueurs", "LastMatch > 60 AND LastPoints > 30", "LastPIM, LastPoints DESC"},
        {"King Clancy", "tblJoueurs", "Age > 28 AND LastMatch > 50", "Leadership DESC, LastPoints DESC"},
        {"Bill Masterton", "tblJoueurs", "Age > 31 AND LastMatch > 50", "Age DESC, LastPoints DESC"},
        {"Vezina", "tblGardiens", "LastMatch > 29", "LastPCT DESC, LastMBA"},
    };
    // The order clause puts the winner first and the name settles ties. The clauses come from the
    // table above and hold no outside text, so they can be joined into the SQL.
    for (const Nominees& n : trophies) {
        Recordset rs = db.Query(QStringLiteral("SELECT Nom, Equipe FROM %1 WHERE %2%3 ORDER BY %4, Nom LIMIT 3")
                                    .arg(QLatin1String(n.table), club, QLatin1String(n.where), QLatin1String(n.order)));
        for (; !rs.IsEOF(); rs.MoveNext())
            db.Exec(QStringLiteral("INSERT INTO tblNominees (Categorie, Nom, Equipe) VALUES (?, ?, ?)"),
                    {QString::fromLatin1(n.categorie), rs["Nom"].toString(), rs["Equipe"].toString()});
    }
    // The head coaches of the three best clubs.
    Recordset coaches = db.Query(QStringLiteral("SELECT c.Nom, c.Equipe FROM tblCoach c JOIN tblTeam t ON t.Equipe = c.Equipe "
                                                "WHERE c.Rank = 1 ORDER BY t.Points DESC, t.Equipe, c.Nom"));
    QSet<QString> coached;
    for (; !coaches.IsEOF() && coached.size() < 3; coaches.MoveNext()) {
        const QString equipe = coaches["Equipe"].toString();
        // A club counts once, even if more than one of its coaches had rank 1.
        if (coached.contains(equipe))
            continue;
        coached.insert(equipe);
        db.Exec(QStringLiteral("INSERT INTO tblNominees (Categorie, Nom, Equipe) VALUES ('Jack Adams', ?, ?)"),
                {coaches["Nom"].toString(), equipe});
    }
    // The two goalies with the most games of the club that allowed the fewest goals.
    const QString stingiest =
        db.Scalar(QStringLiteral("SELECT Equipe FROM tblTeam ORDER BY BC, Equipe LIMIT 1")).toString();
    Recordset goalies = db.Query(QStringLiteral("SELECT Nom FROM tblGardiens WHERE Equipe = ? ORDER BY LastMatch DESC, Nom LIMIT 2"),
                                 {stingiest});
    for (; !goalies.IsEOF(); goalies.MoveNext())
        db.Exec(QStringLiteral("INSERT INTO tblNominees (Categorie, Nom, Equipe) VALUES ('Jennings', ?, ?)"),
                {goalies["Nom"].toString(), stingiest});

    // The oldest players of the clubs hang up their skates; the manager's own are spared.
    static const char* const reasons[] = {"Fin de carrière", "Blessures à répétition", "Veut se consacrer à sa famille",
                                          "Fin de carrière"};
    // Skaters from 34 and goalies from 35 in one list, the four oldest first. The single arg call
    // fills both places marked %1, and the two bound values are the same club.
    Recordset old = db.Query(QStringLiteral("SELECT Nom, Equipe, Age FROM tblJoueurs WHERE %1Equipe <> ? AND Age >= 34 "
                                            "UNION ALL SELECT Nom, Equipe, Age FROM tblGardiens WHERE %1Equipe <> ? AND Age >= 35 "
                                            "ORDER BY Age DESC, Nom LIMIT 4")
                                 .arg(club),
                             {o.team, o.team});
    for (int k = 0; !old.IsEOF(); old.MoveNext(), ++k)
        db.Exec(QStringLiteral("INSERT INTO tblRetirement (Nom, Equipe, Raison, Age) VALUES (?, ?, ?, ?)"),
                {old["Nom"].toString(), old["Equipe"].toString(), QString::fromUtf8(reasons[k % 4]), old["Age"].toInt()});
}

}  // namespace

// Returns false with a message in error, if one was given, at the first step that fails. The
// options are checked before the disk is touched. A failure after the rename leaves the new league
// file in place.
bool MakeDemoLeague(const DemoLeagueOptions& o, QString* error)
{
    auto fail = [&](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    if (o.folder.isEmpty())
        return fail(S("Aucun dossier de programme n'a été indiqué."));
    if (o.week < 1 || o.week > 119)
        return fail(S("La semaine doit être comprise entre 1 et 119 (reçu : %1).").arg(o.week));
    if (!TeamKeys().contains(o.team))
        return fail(S("Équipe inconnue : « %1 ». Équipes possibles : %2.").arg(o.team, TeamKeys().join(QStringLiteral(", "))));
    if (!SafeFileName(o.leagueName))
        return fail(S("Nom de ligue refusé : « %1 ».").arg(o.leagueName));
    // The identity file's fields are Windows-1252 text between "@@@" marks.
    if (o.email.contains(QStringLiteral("@@@")) || !EncodeCp1252(o.email) || !EncodeCp1252(o.leagueName))
        return fail(S("Adresse ou nom de ligue impossible à écrire dans le fichier d'identité : « %1 ».").arg(o.email));

    QDir root(o.folder);
    // mkpath also succeeds for a folder that is already there, so an existing installation can be
    // used again.
    for (const char* sub : {"Database", "Sauvegarde", "ActionsFile", "Musique", "Aide", "Matchs", "Images/Joueurs",
                            "Images/CustomJoueurs", "Images/Logos", "Images/Coaches", "Images/CustomGM",
                            "Images/Events", "Images/Animations", "Images/Autres", "Images/Barres", "Images/Mood"})
        if (!root.mkpath(S(sub)))
            return fail(S("Impossible de créer le dossier %1.").arg(root.filePath(S(sub))));

    const QString leaguePath = DemoLeagueFilePath(o);
    const QString copyPath = root.filePath(QStringLiteral("Database/Vespra.mdb"));
    if (QFileInfo::exists(leaguePath)) {
        if (!o.force)
            return fail(S("Le fichier ligue %1 existe déjà (utilisez --force pour le remplacer).").arg(leaguePath));
        // With force the old league goes before the new one is built.
        QFile::remove(leaguePath);
    }
    const QString key = o.key.isEmpty() ? LeagueKey(o.folder) : o.key;

    // Everything up to here is checks and folders; build works in memory and write needs the open
    // file.
    Maker maker(o);
    maker.build();
    // Written beside the final name and renamed at the end, so a failure leaves no half league.
    const QString temp = leaguePath + QStringLiteral(".part");
    // A temporary file left by an earlier run would otherwise be in the way.
    QFile::remove(temp);
    try {
        auto db = CreateLeagueFile(temp, key);
        // One transaction for all the steps: without the commit nothing is kept, and it also
        // spares a disk write for each of the thousands of inserts.
        Transaction tx(*db);
        maker.write(*db);
        // These steps query the rows maker has just written, so they follow it. The season's end
        // reads the teams, players and coaches.
        demoLeagueAllStars(db, o);
        demoLeagueTradeBoard(db, o);
        demoLeagueSeasonEnd(*db, o);
        // A league made for a playoff week has its playoffs played up to that week.
        PlayDemoPlayoffs(db, {o.folder, o.team, o.week, qint16(kSeasonYear), o.seed});
        AddDemoManagers(*db, o.seed, o.team);
        WriteDemoSite(*db, o.folder, o.seed);
        tx.Commit();
    } catch (const DbError& e) {
        // db and the transaction belong to the try block and are gone by now, so this function no
        // longer holds the file when it is removed, or renamed below.
        QFile::remove(temp);
        return fail(S("Écriture du fichier ligue impossible : %1").arg(e.message()));
    }
    if (!QFile::rename(temp, leaguePath)) {
        QFile::remove(temp);
        return fail(S("Impossible de renommer le fichier ligue en %1.").arg(leaguePath));
    }
    // QFile::copy does not overwrite, so an older working copy has to go first.
    QFile::remove(copyPath);
    if (!QFile::copy(leaguePath, copyPath))
        return fail(S("Impossible de copier le fichier ligue vers %1.").arg(copyPath));

    // The desk takes the first club, in key order, whose identity file exists: an older league's
    // file for another club would win over the new one.
    for (const QString& other : TeamKeys()) {
        // Only the club differs in the copied options, which gives the path the other club's file
        // would have.
        DemoLeagueOptions stale = o;
        stale.team = other;
        if (other != o.team)
            QFile::remove(DemoIdentityFilePath(stale));
    }
    // Club, address, first-turn flag, league identifier and turn number, then two fixed flags,
    // with the mark also at both ends.
    const QString line = QStringLiteral("@@@%1@@@%2@@@%3@@@%4@@@%5@@@False@@@True@@@")
                             .arg(o.team, o.email, o.firstTurn ? QStringLiteral("True") : QStringLiteral("False"),
                                  maker.leagueIdent(), maker.turnId());
    // The address is the free text in this line, and the check at the top has shown that it can be
    // encoded, so the result can be dereferenced.
    if (!WriteAtomically(DemoIdentityFilePath(o), FileScramble(*EncodeCp1252(line)) + QByteArrayLiteral("\r\n")))
        return fail(S("Impossible d'écrire le fichier d'identité %1.").arg(DemoIdentityFilePath(o)));

    QString pictureError;
    // The coaches' names exist only since maker.write, and the pictures come last, so if they fail
    // the league and identity files are already in place.
    if (!WriteDemoPictures(o.folder, maker.userCoaches(), &pictureError))
        return fail(pictureError);
    return true;
}
