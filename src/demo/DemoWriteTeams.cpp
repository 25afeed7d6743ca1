/*
 * Turns the league held in memory into database rows: players, clubs, the schedule with its
 * playoff bracket, and the head-to-head records. Writers collect column and value pairs in a Row,
 * which `insert` or `update` makes into a statement with bound values. The players' figures come
 * from one generator, `statsFields`, which serves both the full first write and the later
 * `pushPlayers` updates, so the two agree on columns and formulas. `writeTeams` rates and ranks
 * the clubs before it writes them, and remembers in `m_teamsWritten` whether its rows exist
 * already.
 */
#include "demo/DemoKit.h"

#include <QDate>

namespace demo {

// ---------------------------------------------------------------- writing

void Maker::update(LeagueDb& db, const QString& table, const QString& key, const Value& keyValue, const Row& row)
{
    // Table, column and key names become part of the SQL text, while the values are bound; `sets`
    // and `values` must therefore grow in step, one placeholder for each value.
    QStringList sets;
    Params values;
    values.reserve(row.size() + 1);
    for (const auto& [name, value] : row) {
        sets << QStringLiteral("\"%1\" = ?").arg(name);
        values.push_back(value);
    }
    // The WHERE placeholder is the last in the text, so its value must be bound last, after those
    // of the row.
    values.push_back(keyValue);
    db.Exec(QStringLiteral("UPDATE \"%1\" SET %2 WHERE \"%3\" = ?").arg(table, sets.join(QLatin1Char(',')), key), values);
}

// Columns, marks and values are gathered in one pass, so the nth value binds to the nth column.
// Columns absent from the row are left to the table's defaults.
void Maker::insert(LeagueDb& db, const QString& table, const Row& row)
{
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

// A statistic's column: the period's name before the figure's, made once for the whole run.
const QString& StatColumn(bool goalie, int period, int stat)
{
    // The lambda runs on the first call only, and the names then live as long as the program, so
    // callers may hold the returned reference. Both kinds share an array sized by kSkStats, so the
    // goalies' figures must not outnumber the skaters'.
    static const auto names = [] {
        std::array<std::array<std::array<QString, kSkStats>, kPeriods>, 2> out;
        for (int g = 0; g < 2; ++g)
            for (int per = 0; per < kPeriods; ++per)
                for (int i = 0; i < (g ? int(kGoStats) : int(kSkStats)); ++i)
                    out[size_t(g)][size_t(per)][size_t(i)] = S(kPeriodNames[per]) + S(g ? kGoStatNames[i] : kSkStatNames[i]);
        return out;
    }();
    return names[goalie ? 1 : 0][size_t(period)][size_t(stat)];
}

// The figures the games change: every period's statistics (with `seasonOnly`, those the season's
// games move, not last season's nor the minors'), the fights and hits, the injuries. Given as
// `put(column, value)`, in the same order for every player of a kind.
template <typename Put>
void Maker::statsFields(const Player& p, bool seasonOnly, Put&& put) const
{
    // MBA and PCT are not stored figures with an index of their own: they are computed below, for
    // goalies only, so their column names are kept apart from StatColumn's.
    static const std::array<QString, kPeriods> mba = [] {
        std::array<QString, kPeriods> out;
        for (int per = 0; per < kPeriods; ++per)
            out[size_t(per)] = S(kPeriodNames[per]) + QStringLiteral("MBA");
        return out;
    }();
    static const std::array<QString, kPeriods> pct = [] {
        std::array<QString, kPeriods> out;
        for (int per = 0; per < kPeriods; ++per)
            out[size_t(per)] = S(kPeriodNames[per]) + QStringLiteral("PCT");
        return out;
    }();
    static const QString injury = QStringLiteral("Injury"), injuryTime = QStringLiteral("InjuryTime"),
                         injuryType = QStringLiteral("InjuryType"), overallTrade = QStringLiteral("OverallTrade"),
                         curShots = QStringLiteral("CurShots");
    static const std::array<QString, 8> fights{QStringLiteral("CurHits"),         QStringLiteral("CurFights"),
                                               QStringLiteral("CurFightsWin"),    QStringLiteral("CurFightsLoss"),
                                               QStringLiteral("CurFightsTie"),    QStringLiteral("CurFightsAverage"),
                                               QStringLiteral("CurFightsLength"), QStringLiteral("CurTarrockRating")};
    for (int per = 0; per < kPeriods; ++per) {
        // The flag changes which columns come out, not only their values, so a statement built
        // with one setting can't take values made with the other.
        if (seasonOnly && (per == pLast || per == pMin))
            continue;
        const auto& st = p.stats[size_t(per)];
        if (p.goalie) {
            for (int i = 0; i < kGoStats; ++i) {
                // The star figure has no column put for pMin; the skaters' loop makes the same
                // exception.
                if (i == gStar && per == pMin)
                    continue;
                put(StatColumn(true, per, i), Value(int(st[size_t(i)])));
            }
            // Scaled to 60 minutes: 5 against in 120 minutes gives 2.5. A goalie who hasn't played
            // gets 0 rather than a division by zero.
            const double average = st[gMinutes] > 0 ? st[gBC] * 60.0 / st[gMinutes] : 0.0;
            // Kept as whole thousandths: 25 shots with 2 let in give 1000 * 23 / 25 = 920. With no
            // shots faced it is 0.
            const int saves = st[gTirs] > 0 ? RoundEven(1000.0 * (st[gTirs] - st[gBC]) / st[gTirs]) : 0;
            put(mba[size_t(per)], Value(std::round(average * 100) / 100));
            put(pct[size_t(per)], Value(saves));
        } else {
            for (int i = 0; i < kSkStats; ++i) {
                if (i == sStar && per == pMin)
                    continue;
                put(StatColumn(false, per, i), Value(int(st[size_t(i)])));
            }
        }
    }
    put(injury, Value(p.injury));
    put(injuryTime, Value(p.injuryTime));
    put(injuryType, Value(p.injuryType));
    put(overallTrade, Value(p.overallTrade));
    if (p.goalie) {
        // The same figure as the current period's gTirs, written a second time under its own
        // column.
        put(curShots, Value(int(p.stats[pCur][gTirs])));
    } else {
        put(fights[0], Value(p.hits));
        put(fights[1], Value(p.fights));
        put(fights[2], Value(p.fightsWin));
        put(fights[3], Value(p.fightsLoss));
        put(fights[4], Value(p.fightsTie));
        // Mean seconds per fight, computed as a double so the fraction is kept; 0 for a player
        // without fights.
        put(fights[5], Value(p.fights ? double(p.fightSeconds) / p.fights : 0.0));
        put(fights[6], Value(p.fightSeconds));
        // Three points a win and one a tie, on top of the attribute: 4 wins, 2 ties and a Bagarre
        // of 60 give 74. Losses take nothing off.
        put(fights[7], Value(3 * p.fightsWin + p.fightsTie + p.attr[Bagarre]));
    }
}

// Collects what `statsFields` puts out into a Row, in the same order, for callers that need the
// column names along with the values.
Row Maker::statsRow(const Player& p, bool seasonOnly) const
{
    Row r;
    // Only a capacity hint to spare reallocations; the row may hold more or fewer entries.
    r.reserve(110);
    statsFields(p, seasonOnly, [&r](const QString& column, Value v) { r.emplace_back(column, std::move(v)); });
    return r;
}

// The week's figures of each player, one prepared statement a kind: only the values are made
// for each row.
void Maker::pushPlayers(LeagueDb& db, const std::vector<Player*>& players, bool seasonOnly)
{
    // Index 0 is the skaters' statement, 1 the goalies'. Each is built from the first player of
    // its kind and reused for the rest, which works only because `statsFields` gives the same
    // columns in the same order for a given kind and `seasonOnly`.
    QString sql[2];
    Params values;
    for (const Player* p : players) {
        QString& text = sql[p->goalie ? 1 : 0];
        values.clear();
        // The first player of a kind supplies the column names and his own values in a single
        // pass; later ones supply values only.
        if (text.isEmpty()) {
            QStringList sets;
            statsFields(*p, seasonOnly, [&](const QString& column, Value v) {
                sets << QStringLiteral("\"%1\" = ?").arg(column);
                values.push_back(std::move(v));
            });
            text = QStringLiteral("UPDATE %1 SET %2 WHERE Nom = ?")
                       .arg(p->goalie ? QStringLiteral("tblGardiens") : QStringLiteral("tblJoueurs"), sets.join(QLatin1Char(',')));
        } else {
            statsFields(*p, seasonOnly, [&values](const QString&, Value v) { values.push_back(std::move(v)); });
        }
        // Bound last, for the WHERE clause. Rows are found by name, so the player must already
        // have been inserted under this same name, and two players of a kind sharing one would
        // both be overwritten.
        values.push_back(p->nom);
        db.Exec(text, values);
    }
}

void Maker::writePlayers(LeagueDb& db)
{
    for (const Player& p : m_players) {
        // Two flags are derived here: Rebuy needs an overall above 75 and an age above 30, so a
        // man of exactly 30 doesn't get it, and EndSeasonWantNego is set when the emotion isn't
        // negative.
        Row r{{"Nom", p.nom}, {"Equipe", p.equipe}, {"Position", p.position}, {"Age", p.age},
              {"Nationalite", p.nationalite}, {"Grandeur", p.grandeur}, {"Poids", p.poids},
              {"Experience", p.experience}, {"EquipeRep", p.equipeRep}, {"AnneeRep", p.anneeRep},
              {"RondeRep", p.rondeRep}, {"RangRep", p.rangRep}, {"RangOvRep", p.rangOvRep},
              {"ProspectTime", p.prospectTime}, {"Overall", p.overall},
              {"Salaire", p.salaire}, {"AnneeCont", p.anneeCont}, {"Emotion", p.emotion},
              {"FASign", p.faSign}, {"Rebuy", p.overall > 75 && p.age > 30},
              {"EndSeasonWantNego", p.emotion >= 0}};
        // `attr` holds twelve values for either kind, and the name list chosen here gives them
        // their meaning, so the order of the names must match the order of the attributes.
        const auto& attrNames = p.goalie ? kGoalieAttrNames : kSkaterAttrNames;
        for (int i = 0; i < 12; ++i)
            r.push_back({S(attrNames[i]), p.attr[size_t(i)]});
        // All periods are asked for: a `seasonOnly` push later on leaves pLast and pMin alone, so
        // their values have to come from here.
        for (auto& f : statsRow(p, false))
            r.push_back(f);
        // Goalies and skaters have separate tables: a goalie has one bench position, a skater a
        // place in each of four line-ups.
        if (p.goalie) {
            r.push_back({"BenchPos", p.benchPos});
            insert(db, QStringLiteral("tblGardiens"), r);
        } else {
            r.insert(r.end(), {{"LineNormal", p.lineNormal}, {"LinePP", p.linePP}, {"LineSH", p.lineSH},
                               {"LineF", p.lineF}});
            insert(db, QStringLiteral("tblJoueurs"), r);
        }
    }
}

// The same columns serve several spans, told apart by the prefix: an empty one gives "Match",
// "Week" gives "WeekMatch". NHome and NAway are written as 0 whatever the record.
Row StandingsRow(const QString& prefix, const TeamLine& t)
{
    // A percentage to one decimal: 7 out of 34 gives 205.88, rounded to 206, so 20.6. No attempts
    // give 0. SHPCT uses it on the attempts survived: 6 allowed in 30 is 24 out of 30, or 80.0.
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

// Each bound belongs to the band below it: 80 weighs 1.7 and 81 weighs 2.1. Multiplied by the
// overall, as the club ratings do, that makes 136 against 170.1, so a few top players count for
// far more than an average would show.
double RatingWeight(int overall)
{
    if (overall > 80) return 2.1;
    if (overall > 75) return 1.7;
    if (overall > 65) return 1.5;
    if (overall > 60) return 0.8;
    if (overall > 55) return 0.6;
    return 0.4;
}

namespace {

// A club's ratings and its rank in each among the clubs: Offense Defense Goalies Roughness Spirit
// Potential Prospects Age.
struct WriteTeamsRatings {
    // The two arrays share their index. `rank` stays 0 until writeTeamsRankRatings fills it, since
    // a rank needs every club's values.
    double v[8];
    int rank[8];
};

WriteTeamsRatings writeTeamsClubRatings(const std::vector<Player*>& skaters, const std::vector<Player*>& goalies)
{
    // The braces zero the arrays, which the additions below rely on.
    WriteTeamsRatings r{};
    int n = 0;
    double pot = 0, prospects = 0;
    for (const Player* p : skaters) {
        ++n;
        pot += p->attr[Potentiel];
        // Below 23 means dressed. Only "D" feeds the defence, and every other position feeds the
        // offence. These ratings are sums, not averages, so they also grow with the number of men
        // dressed.
        if (p->lineNormal < 23) {
            (p->position == QLatin1String("D") ? r.v[1] : r.v[0]) += RatingWeight(p->overall) * p->overall;
            r.v[3] += p->attr[Robust] + p->attr[Bagarre];
            r.v[4] += p->emotion;
            r.v[7] += p->age;
        } else {
            prospects += p->overallTrade;
        }
    }
    // A hundred times the mean potential of all the skaters, dressed or not: 25 skaters totalling
    // 1500 give 6000.
    r.v[5] = RoundEven(100.0 * pot / n);
    // The undressed skaters' total is shared among those beyond 21, with a divisor of at least 1
    // for a small squad. It is rounded before the scaling, so the result is a multiple of 100: 25
    // skaters and a total of 229 give 57.25, then 57, then 5700.
    r.v[6] = 100.0 * RoundEven(prospects / std::max(1, n - 21));
    for (const Player* g : goalies)
        if (g->benchPos < 3) {
            // Goalies count when their bench position is below 3, and their ages join the skaters'
            // in the same sum.
            r.v[2] += RatingWeight(g->overall) * g->overall;
            r.v[7] += g->age;
        }
    return r;
}

// Each rating's ranks, the highest first, the youngest first for the age.
void writeTeamsRankRatings(const std::vector<Club>& clubs, std::map<QString, WriteTeamsRatings>& ratings)
{
    for (int f = 0; f < 8; ++f) {
        std::vector<QString> order;
        for (const Club& c : clubs)
            order.push_back(c.key);
        // Equal values keep the order of the club list and still get different ranks, so no rank
        // is shared. Age, index 7, is the one sorted upwards.
        std::stable_sort(order.begin(), order.end(), [&](const QString& a, const QString& b) {
            return f == 7 ? ratings[a].v[f] < ratings[b].v[f] : ratings[a].v[f] > ratings[b].v[f];
        });
        for (size_t i = 0; i < order.size(); ++i)
            ratings[order[i]].rank[f] = int(i) + 1;
    }
}

// Conference ranks: points, then wins, then goal difference.
std::map<QString, int> writeTeamsConferenceRanks(const std::vector<Club>& clubs,
                                                 std::map<QString, std::array<TeamLine, 3>>& lines)
{
    // A club whose conference is neither of the two names gets no entry, and a lookup with [] then
    // reads as rank 0.
    std::map<QString, int> rankConf;
    for (const QString& conf : {QStringLiteral("East"), QStringLiteral("West")}) {
        std::vector<const Club*> cs;
        for (const Club& c : clubs)
            if (c.conference == conf)
                cs.push_back(&c);
        // Strength settles what the standings leave level, which is every pair of clubs before the
        // first game. The [] lookups may add a blank record for a missing club, which is why
        // `lines` isn't const.
        std::stable_sort(cs.begin(), cs.end(), [&](const Club* a, const Club* b) {
            const TeamLine& x = lines[a->key][pCur];
            const TeamLine& y = lines[b->key][pCur];
            if (x.points() != y.points()) return x.points() > y.points();
            if (x.v != y.v) return x.v > y.v;
            if (x.bp - x.bc != y.bp - y.bc) return x.bp - x.bc > y.bp - y.bc;
            return a->strength > b->strength;
        });
        for (size_t i = 0; i < cs.size(); ++i)
            rankConf[cs[i]->key] = int(i) + 1;
    }
    return rankConf;
}

// A club's standings over the season, the week and the month, its last ten games, its streak and
// its goals by segment of the game.
void writeTeamsAddStandings(Row& r, const std::array<TeamLine, 3>& lines, const std::vector<char>& res)
{
    const TeamLine& t = lines[pCur];
    for (auto& f : StandingsRow(QString(), t))
        r.push_back(f);
    for (auto& f : StandingsRow(QStringLiteral("Week"), lines[pWeek]))
        r.push_back(f);
    for (auto& f : StandingsRow(QStringLiteral("Month"), lines[pMonth]))
        r.push_back(f);
    r.push_back({"WeekLocker", 0});
    // Last ten games, wins first: "6-3-1".
    int w = 0, l = 0, o = 0;
    // The size is tested before the subtraction because it is unsigned: with 7 results, 7 - 10
    // would wrap to a huge index. Any letter other than 'V' or 'D' counts in the third number.
    for (size_t i = res.size() > 10 ? res.size() - 10 : 0; i < res.size(); ++i)
        (res[i] == 'V' ? w : res[i] == 'D' ? l : o) += 1;
    r.push_back({"SequenceNum", QStringLiteral("%1-%2-%3").arg(w).arg(l).arg(o)});
    // The current streak: consecutive wins counted up, consecutive losses of any kind down.
    int streak = 0;
    // Read from the newest result back, stopping at the first of the other sign: V, V, D, O,
    // oldest first, gives -2. With no games it stays 0.
    for (auto it = res.rbegin(); it != res.rend(); ++it) {
        const int step = *it == 'V' ? 1 : -1;
        if (streak != 0 && (streak > 0) != (step > 0))
            break;
        streak += step;
    }
    r.push_back({"SequenceStyle", streak});
    for (int i = 1; i <= 10; ++i) {
        // Seq1 is the latest game. size_t(-1) stands for a game not played yet, which is written
        // as an empty string: after 3 games Seq4 to Seq10 are empty. An 'O' in the results is
        // written as 'P'.
        const size_t at = res.size() >= size_t(i) ? res.size() - size_t(i) : size_t(-1);
        r.push_back({QStringLiteral("Seq%1").arg(i),
                     at == size_t(-1) ? QString() : QString(QLatin1Char(res[at] == 'O' ? 'P' : res[at]))});
    }
    for (int i = 0; i < 5; ++i) {
        r.push_back({QStringLiteral("BP%1").arg(i + 1), t.bpSeg[size_t(i)]});
        r.push_back({QStringLiteral("BC%1").arg(i + 1), t.bcSeg[size_t(i)]});
        r.push_back({QStringLiteral("DiffBPBC%1").arg(i + 1), t.bpSeg[size_t(i)] - t.bcSeg[size_t(i)]});
    }
    // Shots per game are kept to one decimal: 95 shots in 3 games give 31.7. Before the first game
    // they are 0.
    r.insert(r.end(), {{"PPAAtt", t.ppaAtt}, {"ShotsFor", t.shotsFor}, {"ShotsAgainst", t.shotsAgainst},
                       {"ShotsForGame", t.match ? std::round(10.0 * t.shotsFor / t.match) / 10 : 0.0},
                       {"ShotsAgainstGame", t.match ? std::round(10.0 * t.shotsAgainst / t.match) / 10 : 0.0}});
}

void writeTeamsAddRatings(Row& r, const WriteTeamsRatings& ra)
{
    // The order must follow the indexes writeTeamsClubRatings fills, as the name is all that ties
    // a value to its column.
    const char* ratingNames[] = {"Offense", "Defense", "Goalies", "Roughness", "Spirit", "Potential", "Prospects", "Age"};
    for (int f = 0; f < 8; ++f) {
        r.push_back({S(ratingNames[f]), ra.v[f]});
        r.push_back({S(ratingNames[f]) + QStringLiteral("Rank"), ra.rank[f]});
    }
    // The sum of the offence, defence and goalie ranks, so lower is better: ranks 2, 5 and 10 give
    // 17, and the best possible is 3.
    r.push_back({"OverallReg", ra.rank[0] + ra.rank[1] + ra.rank[2]});
}

// The coach's plans, drawn.
void writeTeamsAddStrategies(Row& r, Dice& dice)
{
    const QStringList plans{S("Stratégie de Zone"), S("Homme à homme"), S("Trappe"), S("Dégager et foncer"),
                            S("Contre-attaque"), S("Échec-avant à deux joueurs")};
    const QStringList pp{S("Tir de la pointe"), S("Surnombre"), S("Stratégie en V"), S("Derrière le filet"),
                         S("Diamant"), S("Attaquer le filet"), S("Formation parapluie")};
    const QStringList moods{S("Très offensif"), S("Offensif"), S("Balancé"), S("Défensif"), S("Très défensif")};
    // A braced list is evaluated from left to right, so reordering these entries changes which
    // draw each field gets. The middle and the end of the game draw from indexes 1 to 3, which
    // leaves out both extreme moods.
    r.insert(r.end(), {{"PlanMatch", dice.pick(std::vector<QString>(plans.begin(), plans.end()))},
                       {"StratAN", dice.pick(std::vector<QString>(pp.begin(), pp.end()))},
                       {"StratDebut", moods[2]}, {"StratMilieu", moods[dice.between(1, 3)]},
                       {"StratFin", moods[dice.between(1, 3)]}, {"StratBehind2", QStringLiteral("Same")},
                       {"StratBehind3", moods[1]}, {"StratLead2", QStringLiteral("Same")},
                       {"StratLead3", moods[3]}, {"GoalieRate", 5}});
}

// The manager: nothing before the human manager's first turn (no `manager`); a computer
// manager's profile drawn.
void writeTeamsAddManager(Row& r, Dice& dice, const QString& club, bool human,
                          const std::pair<QString, QString>* manager)
{
    // This path draws nothing from the dice, so later draws differ from those of a run where the
    // manager is given.
    if (!manager) {
        r.insert(r.end(), {{"MainUserFirstName", "NA"}, {"MainUserLastName", "NA"}, {"MainUserNickName", "NA"},
                           {"DGAge", 0}, {"FavTeam", "NA"}, {"LastJob", "NA"}, {"Marital", "NA"},
                           {"Children", "NA"}, {"Sante", "NA"}, {"Negociation", 5}, {"Respect", 5},
                           {"Influence", 5}, {"Popularite", 5}, {"FaithPrez", 100}, {"FaithPopu", 50},
                           {"FaithPlayer", 90}, {"Nom", "NA"}, {"Prenom", "NA"}, {"Surnom", "NA"}});
        return;
    }
    const QStringList jobs{S("Joueur de hockey"), S("Agent de joueur"), S("Avocat"), S("Entraîneur"),
                           S("Journaliste"), S("Comédien")};
    const QStringList marital{S("Célibataire"), S("En couple"), S("Marié")};
    const QStringList children{S("Aucun"), S("Un"), S("Deux"), S("+ de deux")};
    const auto& [first, last] = *manager;
    // A computer manager's nickname is the first four letters of his last name and a "y": "Martin"
    // becomes "Marty". A shorter name is used whole.
    const QString nick = human ? QStringLiteral("Le Patron") : last.left(4) + QStringLiteral("y");
    // Drawn ahead of the row because each is used more than once. FaithPopu is 2 * resp + 8 * pop:
    // 5 and 6 give 58, and the range runs from 30 to 80. FaithPlayer reaches 100 only at the top
    // draw of 8.
    const int resp = dice.between(3, 8), pop = dice.between(3, 8);
    r.insert(r.end(), {{"MainUserFirstName", first}, {"MainUserLastName", last}, {"MainUserNickName", nick},
                       {"DGAge", dice.between(34, 60)}, {"FavTeam", club},
                       {"LastJob", dice.pick(std::vector<QString>(jobs.begin(), jobs.end()))},
                       {"Marital", dice.pick(std::vector<QString>(marital.begin(), marital.end()))},
                       {"Children", dice.pick(std::vector<QString>(children.begin(), children.end()))},
                       {"Sante", QStringLiteral("100")}, {"Negociation", dice.between(3, 8)},
                       {"Respect", resp}, {"Influence", dice.between(3, 8)}, {"Popularite", pop},
                       {"FaithPrez", dice.between(60, 100)}, {"FaithPopu", 2 * resp + 8 * pop},
                       {"FaithPlayer", pop >= 8 ? 100 : 90}, {"Nom", last}, {"Prenom", first},
                       {"Surnom", nick}});
}

// A club's payrolls: of the dressed men, of all its men, and of those a trade counts (its best
// paid goalie and seventeen best paid skaters).
void writeTeamsAddPayrolls(Row& r, const QString& club, const std::deque<Player>& players)
{
    double mass = 0, massOV = 0;
    std::vector<double> skaterSalaries;
    double topGoalie = 0;
    for (const Player& p : players) {
        // Players marked `gone` stay in the list but count in none of the three payrolls.
        if (p.equipe != club || p.gone)
            continue;
        massOV += p.salaire;
        if (p.goalie ? p.benchPos < 3 : p.lineNormal < 23)
            mass += p.salaire;
        if (p.goalie)
            topGoalie = std::max(topGoalie, p.salaire);
        else
            skaterSalaries.push_back(p.salaire);
    }
    // Sorting through reverse iterators puts the highest salary first, so the seventeen best paid
    // are at the front. A club with fewer skaters has them all counted, and dressed or not makes
    // no difference here.
    std::sort(skaterSalaries.rbegin(), skaterSalaries.rend());
    double massTrade = topGoalie;
    for (size_t i = 0; i < std::min<size_t>(17, skaterSalaries.size()); ++i)
        massTrade += skaterSalaries[i];
    r.insert(r.end(), {{"SalaryMass", mass}, {"SalaryMassOV", massOV}, {"SalaryMassTrade", massTrade}});
}

// League averages of the prices, rounded as the desk's payroll pass does.
void writeTeamsAveragePrices(LeagueDb& db)
{
    const char* priceFields[] = {"HotDog", "Biere", "Popcorn", "Bleu", "Blanc", "Rouge", "Conc"};
    for (const char* f : priceFields) {
        // The sum is read back from tblTeam, so every club's row must be written first. The
        // divisor is a fixed 30, one for each club of a thirty-club league: a sum of 126 gives
        // 4.2, stored as 4. The UPDATE has no WHERE and adds no row, so tblSettings must already
        // have its own.
        const double sum = db.Scalar(QStringLiteral("SELECT sum(\"Prix%1\") FROM tblTeam").arg(S(f))).toDouble();
        db.Exec(QStringLiteral("UPDATE tblSettings SET \"Average%1\" = ?").arg(S(f)), {RoundEven(sum / 30)});
    }
}

}  // namespace

void Maker::writeTeams(LeagueDb& db)
{
    std::map<QString, WriteTeamsRatings> ratings;
    // Rating all the clubs is a separate pass, because no rank can be written until the last club
    // has its values.
    for (const Club& c : m_clubs)
        ratings[c.key] = writeTeamsClubRatings(clubSkaters(c.key), clubGoalies(c.key));
    writeTeamsRankRatings(m_clubs, ratings);
    std::map<QString, int> rankConf = writeTeamsConferenceRanks(m_clubs, m_lines);
    for (const Club& c : m_clubs) {
        Row r{{"Equipe", c.key}, {"Conference", c.conference}, {"Division", c.division},
              {"RankConf", rankConf[c.key]}, {"WonCup", false}, {"DontWantTrade", 0}};
        writeTeamsAddStandings(r, m_lines[c.key], m_results[c.key]);
        writeTeamsAddRatings(r, ratings[c.key]);
        writeTeamsAddStrategies(r, m_dice);
        const bool human = c.key == m_o.team;
        // Only the human's club on his first turn passes null and gets the blank profile.
        writeTeamsAddManager(r, m_dice, c.key, human, human && m_o.firstTurn ? nullptr : &m_managers[c.key]);
        writeTeamsAddPayrolls(r, c.key, m_players);
        for (auto& f : statementRow(c))
            r.push_back(f);
        // The first call inserts the clubs and later calls update them by Equipe. The row is built
        // afresh each time, so an update also replaces the drawn plans and manager's figures.
        if (!m_teamsWritten) {
            insert(db, QStringLiteral("tblTeam"), r);
            continue;
        }
        // The turn's figures over the row the season started with.
        update(db, QStringLiteral("tblTeam"), QStringLiteral("Equipe"), c.key, r);
    }
    // Set after the loop, not inside it, or the first call would insert one club and try to update
    // the rest.
    m_teamsWritten = true;
    writeTeamsAveragePrices(db);
}

// Round 4 falls on 22 September of kSeasonYear, round 5 on the 24th, and round 1 goes back to the
// 16th. The ISO form sorts by date even as text.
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
                {"Semaine", false}, {"Home", g.home}, {"Away", g.away}, {"ScoreHome", 0},
                {"ScoreAway", 0}, {"Done", false}, {"Camp", g.camp},
                {"GoalieHome", "NA"}, {"GoalieAway", "NA"}});
    }
    // Playoff games wait for the bracket: four rounds of best-of-seven, seven weeks each.
    static const QStringList places{"1EastQuarter", "2EastQuarter", "3EastQuarter", "4EastQuarter",
                                    "1WestQuarter", "2WestQuarter", "3WestQuarter", "4WestQuarter",
                                    "1EastSemi", "2EastSemi", "1WestSemi", "2WestSemi",
                                    "1EastFinal", "1WestFinal", "1EastCupFinal"};
    // Numbers run on across series, not within one: the first round's eight series take the first
    // eight numbers for their game 1, the next eight for game 2, and so on. All 105 possible games
    // are written, needed or not.
    int no = kFirstPlayoffGame;
    for (int round = 0; round < 4; ++round) {
        // `first` and `count` cut each round's slice out of `places`: entries 0 to 7, 8 to 11, 12
        // and 13, then 14. Reordering the list would put series in the wrong round.
        const int first = round == 0 ? 0 : round == 1 ? 8 : round == 2 ? 12 : 14;
        const int count = round == 0 ? 8 : round == 1 ? 4 : round == 2 ? 2 : 1;
        for (int game = 0; game < 7; ++game) {
            // Each round gets its own block of seven: 91 to 97 for the first, 112 to 118 for the
            // last.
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
        // The plan names the first two goalies of this list, so each club needs at least two by
        // the time the schedule is written.
        const auto goalies = clubGoalies(c.key);
        for (const Game& g : m_games) {
            if (!g.camp || (g.home != c.key && g.away != c.key))
                continue;
            // VS is whichever side isn't this club. Odd rounds plan a change after the second
            // period, even rounds none.
            insert(db, QStringLiteral("tblScheduleGoalieCamp"),
                   {{"Equipe", c.key}, {"NoMatch", g.noAuto}, {"VS", g.home == c.key ? g.away : g.home},
                    {"Gardien1", goalies[0]->nom}, {"Gardien2", goalies[1]->nom},
                    {"Substitution", g.round % 2 ? S("Après la 2ème période") : S("Jamais")}});
        }
    }
    // The same bracket shape as `places`, 8, 4, 2 and 1 series, but under the names this table
    // uses; each starts with no winner and both counts at 0.
    const QStringList struct15{"Quart18East", "Quart27East", "Quart36East", "Quart45East",
                               "Quart18West", "Quart27West", "Quart36West", "Quart45West",
                               "Demi14East", "Demi23East", "Demi14West", "Demi23West",
                               "DemiEast", "DemiWest", "Finales"};
    for (const QString& s : struct15)
        insert(db, QStringLiteral("tblPlayOffStruct"),
               {{"Serie", s}, {"Winner", "NA"}, {"Count1", 0}, {"Count2", 0}, {"UserContinue", false}});
    // The distances between the clubs, one column per club.
    for (const Club& c : m_clubs) {
        // A club's own column is included too, so every row has the same set of columns.
        Row di{{"Equipe", c.key}};
        for (const Club& o : m_clubs)
            di.push_back({TeamColumnName(o.key), DistanceKm(c.key, o.key)});
        insert(db, QStringLiteral("tblDistance"), di);
    }
}

// Head to head so far: wins, losses, goals for and against, one column per club.
void Maker::writeMatchups(LeagueDb& db)
{
    for (const Club& c : m_clubs) {
        Row mu{{"Team", c.key}};
        for (const Club& o : m_clubs) {
            // The key is an ordered pair, the club first and its opponent second, so each side
            // reads its own entry. `find` avoids adding blank entries for clubs that haven't met.
            const auto it = m_matchup.find({c.key, o.key});
            const std::array<int, 4> v = it == m_matchup.end() ? std::array<int, 4>{} : it->second;
            // The four numbers are stored as one text with a comma after each, the last included:
            // "2,1,9,7,", or "0,0,0,0," for clubs that haven't met.
            mu.push_back({TeamColumnName(o.key), QStringLiteral("%1,%2,%3,%4,").arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3])});
        }
        insert(db, QStringLiteral("tblMatchup"), mu);
    }
}

}  // namespace demo
