#include "demo/DemoKit.h"

#include "career/AllStar.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Random.h"

// The run state the league's procedures need while the demo runs them, and what the commissioner
// stages around the games: the skills contest of the all-star break, the season's last week.

namespace demo {

std::shared_ptr<LeagueDb> DemoCallerConnection()
{
    if (Run.DatabasePath.isEmpty())
        return nullptr;
    try {
        return LeagueConnection();
    } catch (const DbError&) {
        return nullptr;
    }
}

struct DemoLeagueRunScope::Saved {
    RunState run = Run;
    std::shared_ptr<LeagueDb> callerDb = DemoCallerConnection();
};

DemoLeagueRunScope::DemoLeagueRunScope(const std::shared_ptr<LeagueDb>& db, const DemoLeagueOptions& o)
    : m_saved(std::make_unique<Saved>())
{
    Run = RunState();
    Run.AppFolder = o.folder;
    Run.DatabasePath = db->Path();
    Run.UserTeam = o.team;
    Run.SeasonYear = qint16(kSeasonYear);
    AdoptLeagueConnection(db);
}

DemoLeagueRunScope::~DemoLeagueRunScope()
{
    CloseDatabases();
    Run = m_saved->run;
    if (m_saved->callerDb)
        AdoptLeagueConnection(m_saved->callerDb);
}

DemoLeagueDraws::DemoLeagueDraws()
    : m_state(RandomState()), m_source(SetRandomSource(nullptr))
{
    SetRandomState(kRandomLaunchState);
}

DemoLeagueDraws::~DemoLeagueDraws()
{
    SetRandomState(m_state);
    SetRandomSource(m_source);
}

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

// The all-star rosters, chosen by the league's own selection.
void DemoAllStarTeams() { SelectAllStarTeams(); }

// The skills contest the commissioner stages at the break: three entrants a conference in each
// event, the all-stars best at its skill.
void DemoSkillsContest(LeagueDb& db, quint32 seed)
{
    Dice dice(seed ^ 0xA115u);
    for (const DemoLeagueSkillsEvent& e : kDemoLeagueSkillsEvents)
        for (const char* conference : {"East", "West"}) {
            Recordset rs = db.Query(QStringLiteral("SELECT Nom, Equipe, \"%1\" AS Skill FROM %2 WHERE InjuryType = ? "
                                                   "ORDER BY \"%1\" DESC, Nom LIMIT 3")
                                        .arg(QLatin1String(e.skill), QLatin1String(e.table)),
                                    {QString::fromLatin1(conference)});
            for (; !rs.IsEOF(); rs.MoveNext())
                db.Exec(QStringLiteral("INSERT INTO tblAbilities (Competition, Equipe, Nom, Result1) VALUES (?, ?, ?, ?)"),
                        {QString::fromLatin1(e.key), rs["Equipe"].toString(), rs["Nom"].toString(),
                         e.result(rs["Skill"].toDouble(), dice.uniform())});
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


}  // namespace demo
