#include "demo/DemoKit.h"

#include "career/AllStar.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "team/RookieCamp.h"
#include "trades/TradeHistory.h"
#include "platform/Random.h"

// What the league does around the games that the demo runs with the league's own procedures:
// the rookie camp, the all-star selection, the other clubs' trading life, the season's end.

namespace demo {

// The caller's own league connection, if it has one open: a league file admits one connection.
std::shared_ptr<LeagueDb> demoLeagueCallerConnection()
{
    if (Run.DatabasePath.isEmpty())
        return nullptr;
    try {
        return LeagueConnection();
    } catch (const DbError&) {
        return nullptr;
    }
}

// Puts back the run state and the caller's connection however the selection ends.
struct DemoLeagueRunScope {
    RunState saved = Run;
    std::shared_ptr<LeagueDb> callerDb = demoLeagueCallerConnection();
    ~DemoLeagueRunScope()
    {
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
void DemoAllStars(const std::shared_ptr<LeagueDb>& db, const DemoLeagueOptions& o)
{
    if (o.week < 58)
        return;
    {
        DemoLeagueRunScope scope;
        Run = RunState();
        Run.AppFolder = o.folder;
        Run.DatabasePath = db->Path();
        Run.UserTeam = o.team;
        Run.CurrentRound = qint16(std::min(o.week, 58));
        AdoptLeagueConnection(db);
        SelectAllStarTeams();
    }
    if (o.week < 59)
        return;
    Dice dice(o.seed ^ 0xA115u);
    for (const DemoLeagueSkillsEvent& e : kDemoLeagueSkillsEvents)
        for (const char* conference : {"East", "West"}) {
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
    Recordset rs = db.Query(sql, params);
    QStringList pool;
    for (; !rs.IsEOF(); rs.MoveNext())
        if (!taken.contains(rs["Nom"].toString()))
            pool << rs["Nom"].toString();
    QStringList drawn;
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
void DemoTradeBoard(const std::shared_ptr<LeagueDb>& db, const DemoLeagueOptions& o)
{
    Dice dice(o.seed ^ 0x7EADu);
    QStringList clubs = TeamKeys();
    clubs.removeAll(o.team);
    QSet<QString> taken;
    const QString dressed = QStringLiteral("SELECT Nom FROM tblJoueurs WHERE Equipe = ? AND LineNormal BETWEEN 1 AND 22 "
                                           "AND EquipeRep <> Equipe ORDER BY Nom");
    struct Day {
        int round;
        int trades;
    };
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
                while (b == a)
                    b = clubs[dice.between(0, int(clubs.size()) - 1)];
                // Now on club A: what A received from B; and the other way round.
                const QStringList toA = demoLeagueDrawNames(*db, dice, dressed, {a}, 1, taken);
                const QStringList toB = demoLeagueDrawNames(*db, dice, dressed, {b}, dice.between(1, 2), taken);
                if (toA.isEmpty() || toB.isEmpty())
                    continue;
                std::vector<TradeItem> items;
                for (const QString& nom : toA)
                    items.push_back({nom, b, a});
                for (const QString& nom : toB)
                    items.push_back({nom, a, b});
                const int number = RecordTrade(items);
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
    if (o.week < 8 || o.week > 90)
        return;
    // Veterans sent down to the farm go through waivers.
    const QString farm = QStringLiteral("SELECT Nom FROM tblJoueurs WHERE Equipe = ? AND LineNormal > 22 "
                                        "AND Experience > 3 ORDER BY Nom");
    int placed = 0;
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
void DemoSeasonEnd(LeagueDb& db, const DemoLeagueOptions& o)
{
    if (o.week != 119)
        return;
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
    Recordset old = db.Query(QStringLiteral("SELECT Nom, Equipe, Age FROM tblJoueurs WHERE %1Equipe <> ? AND Age >= 34 "
                                            "UNION ALL SELECT Nom, Equipe, Age FROM tblGardiens WHERE %1Equipe <> ? AND Age >= 35 "
                                            "ORDER BY Age DESC, Nom LIMIT 4")
                                 .arg(club),
                             {o.team, o.team});
    for (int k = 0; !old.IsEOF(); old.MoveNext(), ++k)
        db.Exec(QStringLiteral("INSERT INTO tblRetirement (Nom, Equipe, Raison, Age) VALUES (?, ?, ?, ?)"),
                {old["Nom"].toString(), old["Equipe"].toString(), QString::fromUtf8(reasons[k % 4]), old["Age"].toInt()});
}


namespace {

// The league's random draws taken from one of the demo's streams while a procedure runs.
class DemoRandomSource : public RandomSource {
public:
    explicit DemoRandomSource(quint32 seed) : m_dice(seed) {}
    float next() override { return float(m_dice.between(0, (1 << 24) - 1)) / 16777216.0f; }

private:
    Dice m_dice;
};

}  // namespace

// The rookie camp: each organisation's rookies get their first camp ratings after week 1, so
// that they show in week 2, and see them move after week 2, by the camp's own procedure.
void DemoRookieCamp(const std::shared_ptr<LeagueDb>& db, const DemoLeagueOptions& o)
{
    if (o.week < 2)
        return;
    DemoLeagueRunScope scope;
    Run = RunState();
    Run.AppFolder = o.folder;
    Run.DatabasePath = db->Path();
    Run.UserTeam = o.team;
    AdoptLeagueConnection(db);
    DemoRandomSource source(o.seed ^ 0x2001u);
    RandomSource* previous = SetRandomSource(&source);
    for (int week = 1; week < std::min(o.week, 3); ++week)
        for (const QString& club : TeamKeys())
            RookiesUpdate(club);
    SetRandomSource(previous);
}

}  // namespace demo
