#include "demo/DemoPaper.h"

#include "demo/DemoKit.h"
#include "demo/DemoPictures.h"
#include "demo/DemoStars.h"

#include <QLocale>

// The pages of the paper that the league file brings: page 2 (the league), page 3 (the players'
// feats) and page 5 (the rumours), written from the week's own league as the commissioner's
// program writes them, each story with the picture of the club or player it is about. The desk
// writes pages 1 and 4 itself every turn, and page 2 in most weeks; what it keeps it re-points
// at its own pictures by their file names: a club's logo "<Equipe>.gif", a player's photo
// "<Nom>.jpg", and on page 5 a logo's bare file name.

namespace demo {

QString Count(int n, const char* one, const char* many)
{
    return QString::number(n) + QLatin1Char(' ') + S(n > 1 ? many : one);
}

namespace {

// An amount of the league's tables, in whole dollars, counted in tenths of a million rounded half
// up in integers: a double's half is not always a half (66 050 000 $ is 661, not 660).
qint64 demoNewsTenths(double dollars)
{
    const qint64 whole = std::llround(dollars);
    const qint64 size = whole < 0 ? -whole : whole;
    const qint64 tenths = (size + 50000) / 100000;
    return whole < 0 ? -tenths : tenths;
}

QString demoNewsTenthsText(qint64 tenths)
{
    const QLocale french(QLocale::French, QLocale::Canada);
    const qint64 size = tenths < 0 ? -tenths : tenths;
    const QString figure = (tenths < 0 ? french.negativeSign() : QString()) + french.toString(size / 10)
                           + french.decimalPoint() + QString::number(size % 10);
    return figure + (size >= 20 ? S(" millions $") : S(" million $"));
}

}  // namespace

QString DemoMillionsText(double dollars) { return demoNewsTenthsText(demoNewsTenths(dollars)); }

QString DemoMillionsGapText(double dollars, double otherDollars)
{
    const qint64 gap = demoNewsTenths(dollars) - demoNewsTenths(otherDollars);
    return demoNewsTenthsText(gap < 0 ? -gap : gap);
}

QString DateText(const QDate& date)
{
    if (!date.isValid())
        return {};
    const QLocale french(QLocale::French, QLocale::Canada);
    return (date.day() == 1 ? S("1er") : QString::number(date.day())) + QLatin1Char(' ')
           + french.toString(date, QStringLiteral("MMMM yyyy"));
}

namespace {

// How French names each club of the league after « de » and after « à », as Quebec's sports pages
// write it: a club named for a state takes the state's French name and its article (« du
// Colorado », « en Floride »); those of New York go by their own plural names (« des NY Rockies »,
// « chez les NY Rockies »); any other is named for its city, « d' » before a vowel. Tampa Bay and
// Washington are their cities there, not a bay or a state.
struct DemoClubInFrench {
    const char* de;
    const char* at;
};

const std::map<QString, DemoClubInFrench>& demoClubsInFrench()
{
    static const std::map<QString, DemoClubInFrench> clubs{
        {"Anaheim", {"d'Anaheim", "à Anaheim"}},
        {"Boston", {"de Boston", "à Boston"}},
        {"Buffalo", {"de Buffalo", "à Buffalo"}},
        {"Calgary", {"de Calgary", "à Calgary"}},
        {"Carolina", {"de la Caroline", "en Caroline"}},
        {"Chicago", {"de Chicago", "à Chicago"}},
        {"Colorado", {"du Colorado", "au Colorado"}},
        {"Columbus", {"de Columbus", "à Columbus"}},
        {"Dallas", {"de Dallas", "à Dallas"}},
        {"Detroit", {"de Detroit", "à Detroit"}},
        {"Edmonton", {"d'Edmonton", "à Edmonton"}},
        {"Florida", {"de la Floride", "en Floride"}},
        {"Los Angeles", {"de Los Angeles", "à Los Angeles"}},
        {"Minnesota", {"du Minnesota", "au Minnesota"}},
        {"Montreal", {"de Montreal", "à Montreal"}},
        {"Nashville", {"de Nashville", "à Nashville"}},
        {"New Jersey", {"du New Jersey", "au New Jersey"}},
        {"NY Igloos", {"des NY Igloos", "chez les NY Igloos"}},
        {"NY Rockies", {"des NY Rockies", "chez les NY Rockies"}},
        {"Ottawa", {"d'Ottawa", "à Ottawa"}},
        {"Philadelphia", {"de Philadelphia", "à Philadelphia"}},
        {"Phoenix", {"de Phoenix", "à Phoenix"}},
        {"Pittsburgh", {"de Pittsburgh", "à Pittsburgh"}},
        {"San Jose", {"de San Jose", "à San Jose"}},
        {"St.Louis", {"de St.Louis", "à St.Louis"}},
        {"Tampa Bay", {"de Tampa Bay", "à Tampa Bay"}},
        {"Toronto", {"de Toronto", "à Toronto"}},
        {"Vancouver", {"de Vancouver", "à Vancouver"}},
        {"Washington", {"de Washington", "à Washington"}},
        {"Winnipeg", {"de Winnipeg", "à Winnipeg"}}};
    return clubs;
}

}  // namespace

QString DeClub(const QString& club)
{
    if (const auto known = demoClubsInFrench().find(club); known != demoClubsInFrench().end())
        return QString::fromUtf8(known->second.de);
    // A name the league does not know is taken for a city's: « d' » before a vowel, accented or
    // not (« d'Érable »), « de » before an h.
    const QString bare = club.left(1).normalized(QString::NormalizationForm_D);
    const bool vowel = !bare.isEmpty() && QStringLiteral("aeiou").contains(bare.at(0).toLower());
    return (vowel ? QStringLiteral("d'") : QStringLiteral("de ")) + club;
}

QString AtClub(const QString& club)
{
    if (const auto known = demoClubsInFrench().find(club); known != demoClubsInFrench().end())
        return QString::fromUtf8(known->second.at);
    return S("à %1").arg(club);
}

namespace {

struct DemoNewsStory {
    QString headline, article, picture;
};

QString demoNewsLogo(const QString& club) { return QStringLiteral("\\Images\\Logos\\") + club + QStringLiteral(".gif"); }
QString demoNewsPhoto(const QString& nom) { return QStringLiteral("\\Images\\Joueurs\\") + nom + QStringLiteral(".jpg"); }

QString demoNewsDivision(const QString& division)
{
    static const std::map<QString, QString> names{{"Atlantic", "Atlantique"}, {"NorthEast", "Nord-Est"},
                                                  {"SouthEast", "Sud-Est"},   {"Central", "Centrale"},
                                                  {"NorthWest", "Nord-Ouest"}, {"Pacific", "Pacifique"}};
    const auto it = names.find(division);
    return it == names.end() ? division : it->second;
}

QString demoNewsPosition(const QString& position)
{
    if (position == QLatin1String("C"))
        return S("centre");
    if (position == QLatin1String("LW"))
        return S("ailier gauche");
    if (position == QLatin1String("RW"))
        return S("ailier droit");
    return S("défenseur");
}

QString demoNewsDecimal(double value, int decimals)
{
    return QLocale(QLocale::French, QLocale::Canada).toString(value, 'f', decimals);
}

// "Entorse au genou" as it reads inside a sentence.
QString demoNewsLower(const QString& text) { return text.isEmpty() ? text : text.left(1).toLower() + text.mid(1); }

// The moment of the season a story speaks from, before the first game of the season.
QString demoNewsCamp(int week)
{
    if (week <= 3)
        return S("l'ouverture du camp des recrues");
    if (week <= 7)
        return S("la semaine %1 du camp d'entraînement").arg(week - 3);
    return S("la veille du premier match de la saison");
}

struct DemoNewsClub {
    QString key, conference, division;
    int points = 0, games = 0, wins = 0, streak = 0;
    double rating = 0, payroll = 0;
};

// The clubs in the order of the standings (points, wins, goal difference), or before the season
// by the rating of their eighteen regulars.
std::vector<DemoNewsClub> demoNewsClubs(LeagueDb& db, bool started)
{
    std::vector<DemoNewsClub> clubs;
    Recordset rs = db.Query(QStringLiteral(
        "SELECT t.Equipe, t.Conference, t.Division, t.Points, t.Match, t.V, t.SequenceStyle, t.SalaryMass, "
        "(SELECT avg(j.Overall) FROM tblJoueurs j WHERE j.Equipe = t.Equipe AND j.LineNormal BETWEEN 1 AND 18) AS Rating "
        "FROM tblTeam t ORDER BY t.Points DESC, t.V DESC, t.BP - t.BC DESC, t.Equipe"));
    for (; !rs.IsEOF(); rs.MoveNext())
        clubs.push_back({rs["Equipe"].toString(), rs["Conference"].toString(), rs["Division"].toString(),
                         rs["Points"].toInt(), rs["Match"].toInt(), rs["V"].toInt(), rs["SequenceStyle"].toInt(),
                         rs["Rating"].toDouble(), rs["SalaryMass"].toDouble()});
    if (!started)
        std::stable_sort(clubs.begin(), clubs.end(),
                         [](const DemoNewsClub& a, const DemoNewsClub& b) { return a.rating > b.rating; });
    return clubs;
}

std::vector<DemoNewsClub> demoNewsConference(const std::vector<DemoNewsClub>& clubs, const char* conference)
{
    std::vector<DemoNewsClub> out;
    for (const DemoNewsClub& c : clubs)
        if (c.conference == QLatin1String(conference))
            out.push_back(c);
    return out;
}

QString demoNewsRating(const DemoNewsClub& c) { return demoNewsDecimal(c.rating, 1); }

// Page 2: the league's leader, then the two leaders of each association.
std::array<DemoNewsStory, 3> demoNewsLeaguePage(LeagueDb& db, bool started, int week)
{
    const std::vector<DemoNewsClub> clubs = demoNewsClubs(db, started);
    std::array<DemoNewsStory, 3> page;
    if (clubs.size() < 2)
        return page;
    const DemoNewsClub& a = clubs[0];
    const DemoNewsClub& b = clubs[1];
    if (started) {
        const int gap = a.points - b.points;
        page[0] = {S("%1 au sommet du classement").arg(a.key),
                   S(week > kLastRegularRound
                         ? "Avec %1 en %2, dont %3, %4 a terminé la saison régulière au premier rang du classement "
                           "général de la ligue. %5"
                         : "Avec %1 en %2, dont %3, %4 occupe le premier rang du classement général de la ligue. %5")
                       .arg(Count(a.points, "point", "points"), Count(a.games, "match", "matchs"),
                            Count(a.wins, "victoire", "victoires"), a.key,
                            gap > 0 ? S("%1 suit à %2.").arg(b.key, Count(gap, "point", "points"))
                                    : S("%1 le talonne avec le même nombre de points.").arg(b.key)),
                   demoNewsLogo(a.key)};
    } else {
        page[0] = {S("%1, l'équipe à battre sur papier").arg(a.key),
                   S("À %1, %2 présente la formation la mieux cotée de la ligue : ses dix-huit joueurs réguliers "
                     "affichent une cote moyenne de %3. %4 (%5) et %6 (%7) suivent de près.")
                       .arg(demoNewsCamp(week), a.key, demoNewsRating(a), b.key, demoNewsRating(b),
                            clubs.size() > 2 ? clubs[2].key : b.key, clubs.size() > 2 ? demoNewsRating(clubs[2]) : demoNewsRating(b)),
                   demoNewsLogo(a.key)};
    }
    const struct { const char* conference; const char* name; } associations[] = {{"East", "l'Est"}, {"West", "l'Ouest"}};
    for (size_t k = 0; k < 2; ++k) {
        const auto conf = demoNewsConference(clubs, associations[k].conference);
        if (conf.size() < 2)
            continue;
        const DemoNewsClub& first = conf[0];
        const DemoNewsClub& second = conf[1];
        const QString where = S(associations[k].name);
        DemoNewsStory& story = page[k + 1];
        story.picture = demoNewsLogo(first.key);
        if (!started) {
            story.headline = S("Qui dominera dans %1 ?").arg(where);
            story.article = S("Dans l'Association de %1, %2 (division %3) aligne la formation la mieux cotée, avec une "
                              "moyenne de %4, devant %5 (division %6, %7). Les partisans n'attendent plus que la "
                              "mise au jeu initiale.")
                                .arg(where, first.key, demoNewsDivision(first.division), demoNewsRating(first),
                                     second.key, demoNewsDivision(second.division), demoNewsRating(second));
            continue;
        }
        const int gap = first.points - second.points;
        story.headline = gap <= 2 ? S("Duel au sommet dans %1").arg(where) : S("%1 creuse l'écart dans %2").arg(first.key, where);
        if (first.division == second.division)
            story.article = S("Dans l'Association de %1, les clubs de la division %2 mènent la charge : %3 compte %4 "
                              "et %5, %6.")
                                .arg(where, demoNewsDivision(first.division), first.key,
                                     Count(first.points, "point", "points"), second.key,
                                     Count(second.points, "point", "points"));
        else
            story.article = S("Dans l'Association de %1, %2 (division %3) mène la charge avec %4, devant %5 "
                              "(division %6), qui en compte %7.")
                                .arg(where, first.key, demoNewsDivision(first.division),
                                     Count(first.points, "point", "points"), second.key,
                                     demoNewsDivision(second.division), QString::number(second.points));
    }
    return page;
}

// The clubs of the league, as the page's queries name them.
const QString kDemoNewsInLeague = QStringLiteral("Equipe IN (SELECT Equipe FROM tblTeam)");

// The figures of a season or of last season, before its first game.
QString demoNewsPeriod(bool started) { return started ? QStringLiteral("Cur") : QStringLiteral("Last"); }

// The playoffs' scoring race: its leader and who follows him.
DemoNewsStory demoNewsPlayoffRaceStory(LeagueDb& db)
{
    Recordset top = db.Query(QStringLiteral("SELECT Nom, Equipe, PlayOffsMatch AS GP, PlayOffsButs AS G, "
                                            "PlayOffsPasses AS A, PlayOffsPoints AS P FROM tblJoueurs "
                                            "ORDER BY PlayOffsPoints DESC, PlayOffsButs DESC, Nom LIMIT 2"));
    if (top.RecordCount() != 2)
        return {};
    const QString nom = top["Nom"].toString(), club = top["Equipe"].toString();
    const int gp = top["GP"].toInt(), g = top["G"].toInt(), a = top["A"].toInt(), p = top["P"].toInt();
    top.MoveNext();
    const int p2 = top["P"].toInt();
    return {S("%1 en feu en séries").arg(nom),
            S("Avec %1 et %2 en %3, %4 (%5) mène les marqueurs des séries éliminatoires. %6")
                .arg(Count(g, "but", "buts"), Count(a, "passe", "passes"), Count(gp, "match", "matchs"), nom, club,
                     p > p2 ? S("%1 (%2) suit à %3.").arg(top["Nom"].toString(), top["Equipe"].toString(),
                                                          Count(p - p2, "point", "points"))
                            : S("%1 (%2) le talonne avec le même total.")
                                  .arg(top["Nom"].toString(), top["Equipe"].toString())),
            demoNewsPhoto(nom)};
}

// The season's scoring race: as it stands, as it ended, or last season's before the camp's end.
DemoNewsStory demoNewsSeasonRaceStory(Recordset& race, bool started, int week)
{
    const QString nom = race["Nom"].toString(), club = race["Equipe"].toString();
    const int gp = race["GP"].toInt(), g = race["G"].toInt(), a = race["A"].toInt(), p = race["P"].toInt();
    race.MoveNext();
    const QString nom2 = race["Nom"].toString(), club2 = race["Equipe"].toString();
    const int p2 = race["P"].toInt();
    if (started && week > kLastRegularRound)
        return {S("%1, champion marqueur de la saison").arg(nom),
                S("Avec %1 et %2 en %3, %4 (%5) a terminé la saison régulière au premier rang des marqueurs de "
                  "la ligue. %6")
                    .arg(Count(g, "but", "buts"), Count(a, "passe", "passes"), Count(gp, "match", "matchs"), nom, club,
                         p > p2 ? S("Son plus proche poursuivant, %1 (%2), a terminé à %3 derrière.")
                                      .arg(nom2, club2, Count(p - p2, "point", "points"))
                                : S("%1 (%2) a terminé avec le même total.").arg(nom2, club2)),
                demoNewsPhoto(nom)};
    if (started)
        return {S("%1 en tête des marqueurs").arg(nom),
                S("Avec %1 et %2 en %3, %4 (%5) mène la course au championnat des marqueurs de la ligue. %6")
                    .arg(Count(g, "but", "buts"), Count(a, "passe", "passes"), Count(gp, "match", "matchs"), nom, club,
                         p > p2 ? S("Son plus proche poursuivant, %1 (%2), accuse un retard de %3.")
                                      .arg(nom2, club2, Count(p - p2, "point", "points"))
                                : S("%1 (%2) le talonne avec le même total.").arg(nom2, club2)),
                demoNewsPhoto(nom)};
    return {S("%1, champion marqueur en titre").arg(nom),
            S("Auteur de %1 la saison dernière, dont %2, %3 (%4) se présente à %5 dans la peau du "
              "meilleur marqueur de la ligue. %6 (%7) avait terminé au deuxième rang avec %8.")
                .arg(Count(p, "point", "points"), Count(g, "but", "buts"), nom, club, demoNewsCamp(week), nom2,
                     club2, Count(p2, "point", "points")),
            demoNewsPhoto(nom)};
}

// The scoring race; in the playoffs, the playoffs' own once their first games are played.
DemoNewsStory demoNewsRaceStory(LeagueDb& db, bool started, int week)
{
    const bool playoffs = db.Scalar(QStringLiteral("SELECT count(*) FROM tblJoueurs WHERE PlayOffsMatch > 0")).toInt() > 0;
    if (playoffs)
        return demoNewsPlayoffRaceStory(db);
    Recordset race = db.Query(QStringLiteral("SELECT Nom, Equipe, %1Match AS GP, %1Buts AS G, %1Passes AS A, %1Points AS P "
                                             "FROM tblJoueurs WHERE %2 ORDER BY %1Points DESC, %1Buts DESC, Nom LIMIT 2")
                                  .arg(demoNewsPeriod(started), kDemoNewsInLeague));
    if (race.RecordCount() != 2)
        return {};
    return demoNewsSeasonRaceStory(race, started, week);
}

// The best young scorer of the farm clubs; before their first game, the most promising prospect.
DemoNewsStory demoNewsYoungStory(LeagueDb& db)
{
    const std::map<QString, FarmClubPlace>& farms = FarmClubPlaces();
    Recordset farm = db.Query(QStringLiteral("SELECT Nom, Equipe, Age, MinMatch, MinButs, MinPasses, MinPoints FROM tblJoueurs "
                                             "WHERE %1 AND LineNormal >= 23 AND MinMatch > 0 AND Age <= 24 "
                                             "ORDER BY MinPoints DESC, MinButs DESC, Nom LIMIT 1")
                                  .arg(kDemoNewsInLeague));
    if (!farm.IsEOF()) {
        const QString nom = farm["Nom"].toString(), club = farm["Equipe"].toString();
        const auto city = farms.find(club);
        return {S("Un espoir %1 fait parler de lui").arg(DeClub(club)),
                S("À %1 ans, %2 connaît une saison du tonnerre avec le club-école %3%7 : %4 et %5 en %6. "
                  "La direction %3 pourrait bientôt lui donner sa chance avec le grand club.")
                    .arg(QString::number(farm["Age"].toInt()), nom, DeClub(club), Count(farm["MinButs"].toInt(), "but", "buts"),
                         Count(farm["MinPoints"].toInt(), "point", "points"), Count(farm["MinMatch"].toInt(), "match", "matchs"),
                         city == farms.end() || city->second.name == club ? QString() : S(", %1").arg(city->second.inPlace())),
                demoNewsPhoto(nom)};
    }
    Recordset prospect = db.Query(QStringLiteral("SELECT Nom, Equipe, Age, Position FROM tblJoueurs "
                                                 "WHERE Equipe LIKE 'Prospect %' ORDER BY Potentiel DESC, Overall DESC, Nom LIMIT 1"));
    if (prospect.IsEOF())
        return {};
    const QString nom = prospect["Nom"].toString();
    const QString club = prospect["Equipe"].toString().mid(9);
    return {S("Un espoir fait parler de lui"),
            S("Les dépisteurs %1 ne tarissent pas d'éloges à propos de %2, un %3 de %4 ans dont "
              "l'organisation détient les droits. Aucun espoir de la ligue n'a un potentiel plus élevé.")
                .arg(DeClub(club), nom, demoNewsPosition(prospect["Position"].toString()),
                     QString::number(prospect["Age"].toInt())),
            demoNewsPhoto(nom)};
}

// Nobody hurt: the goalie the league talks about.
DemoNewsStory demoNewsGoalieStory(LeagueDb& db, bool started)
{
    Recordset goalie = db.Query(QStringLiteral("SELECT Nom, Equipe, %1V AS W, %1BL AS SO, %1Match AS GP FROM tblGardiens "
                                               "WHERE %2 ORDER BY %1V DESC, %1BL DESC, Nom LIMIT 1")
                                    .arg(demoNewsPeriod(started), kDemoNewsInLeague));
    if (goalie.IsEOF())
        return {};
    const QString nom = goalie["Nom"].toString();
    return {S("%1, le rempart %2").arg(nom, DeClub(goalie["Equipe"].toString())),
            S("Aucun joueur de la ligue ne figure sur la liste des blessés. Devant le filet, %1 compte %2 "
              "et %3 en %4%5 : aucun gardien n'a gagné plus souvent.")
                .arg(nom, Count(goalie["W"].toInt(), "victoire", "victoires"),
                     Count(goalie["SO"].toInt(), "blanchissage", "blanchissages"),
                     Count(goalie["GP"].toInt(), "match", "matchs"), started ? QString() : S(" la saison dernière")),
            demoNewsPhoto(nom)};
}

// The infirmary: the best of the injured, and how many men the clubs miss.
DemoNewsStory demoNewsInfirmaryStory(LeagueDb& db, bool started)
{
    const QString hurt = QStringLiteral("Injury <> 0 AND InjuryType NOT IN ('Suspension', 'Contrat en Europe') AND ")
                         + kDemoNewsInLeague;
    const int injured = db.Scalar(QStringLiteral("SELECT (SELECT count(*) FROM tblJoueurs WHERE %1) + "
                                                 "(SELECT count(*) FROM tblGardiens WHERE %1)").arg(hurt)).toInt();
    Recordset patient = db.Query(QStringLiteral("SELECT Nom, Equipe, InjuryType, InjuryTime, Overall FROM tblJoueurs WHERE %1 "
                                                "UNION ALL SELECT Nom, Equipe, InjuryType, InjuryTime, Overall FROM tblGardiens "
                                                "WHERE %1 ORDER BY Overall DESC, Nom LIMIT 1").arg(hurt));
    if (patient.IsEOF())
        return demoNewsGoalieStory(db, started);
    const QString nom = patient["Nom"].toString();
    const int games = patient["InjuryTime"].toInt();
    return {S("Infirmerie : %1 à l'écart du jeu").arg(nom),
            S("%1 (%2) soigne une blessure (%3) et %4. %5")
                .arg(nom, patient["Equipe"].toString(), demoNewsLower(patient["InjuryType"].toString()),
                     games > 0 ? S("devrait encore rater %1").arg(Count(games, "match", "matchs"))
                               : S("son retour au jeu est imminent"),
                     injured > 1 ? S("Il est l'un des %1 joueurs de la ligue qui figurent présentement sur la "
                                     "liste des blessés.").arg(injured)
                                 : S("C'est le seul joueur de la ligue sur la liste des blessés.")),
            demoNewsPhoto(nom)};
}

// Page 3: the scoring race, a young player who makes people talk, and the infirmary.
std::array<DemoNewsStory, 3> demoNewsFeatsPage(LeagueDb& db, bool started, int week)
{
    return {demoNewsRaceStory(db, started, week), demoNewsYoungStory(db), demoNewsInfirmaryStory(db, started)};
}

// Where a club stands this week in a rumour: its record, or the moment of the camp.
QString demoNewsStanding(const DemoNewsClub& c, bool started, int week)
{
    return started ? S(", qui compte %1 en %2,").arg(Count(c.points, "point", "points"), Count(c.games, "match", "matchs"))
                   : S(", à %1,").arg(demoNewsCamp(week));
}

// Page 5 names a club's logo by its bare file name.
QString demoNewsBareLogo(const QString& club) { return club + QStringLiteral(".gif"); }

// When the club means to be rid of a contract: before the trade deadline, or once it has passed.
QString demoNewsContractTime(int week)
{
    return week > 70 ? S("dès l'été prochain") : S("d'ici la date limite des échanges");
}

// What page 5 reads of the week: the clubs in the order of the standings, the payroll cap, and
// the moment of the season.
struct DemoNewsRumourWeek {
    std::vector<DemoNewsClub> clubs, byPayroll;
    double cap = 0;
    bool started = false;
    int week = 0;
    // Payrolls equal to the dollar share their rank, and a story says so.
    bool tied(const DemoNewsClub& c) const
    {
        return std::count_if(clubs.begin(), clubs.end(), [&](const DemoNewsClub& o) { return o.payroll == c.payroll; }) > 1;
    }
};

// The payrolls over the cap, the biggest first. Each sentence's gap is that of the amounts it shows.
void demoNewsOverCapFacts(const DemoNewsRumourWeek& w, std::vector<DemoNewsStory>& pool)
{
    for (const DemoNewsClub& c : w.byPayroll)
        if (c.payroll > w.cap)
            pool.push_back({S("%1 au-dessus du plafond").arg(c.key),
                            S("Avec une masse salariale de %1, %2%3 dépasse de %4 le plafond de %5. Selon nos sources, "
                              "la direction devra se départir d'un contrat important %6.")
                                .arg(DemoMillionsText(c.payroll), c.key, demoNewsStanding(c, w.started, w.week),
                                     DemoMillionsGapText(c.payroll, w.cap), DemoMillionsText(w.cap),
                                     demoNewsContractTime(w.week)),
                            demoNewsBareLogo(c.key)});
}

// The biggest payroll within the cap, near it or not: within a twentieth of the cap it is near.
void demoNewsBiggestPayrollFact(const DemoNewsRumourWeek& w, std::vector<DemoNewsStory>& pool)
{
    const DemoNewsClub& rich = w.byPayroll.front();
    if (rich.payroll > w.cap)
        return;
    const double near = w.cap / 20;
    const QString biggest = w.tied(rich) ? S("l'une des équipes les plus dépensières") : S("l'équipe la plus dépensière");
    if (w.cap - rich.payroll <= near)
        pool.push_back({S("%1 près du plafond ?").arg(rich.key),
                        S("Avec une masse salariale de %1, à %2 du plafond, %3%4 est %5 de la ligue. Selon nos "
                          "sources, la direction chercherait à se départir d'un contrat important %6.")
                            .arg(DemoMillionsText(rich.payroll), DemoMillionsGapText(w.cap, rich.payroll), rich.key,
                                 demoNewsStanding(rich, w.started, w.week), biggest, demoNewsContractTime(w.week)),
                        demoNewsBareLogo(rich.key)});
    else
        pool.push_back({S("%1, %2").arg(rich.key, biggest),
                        S("Avec une masse salariale de %1, %2%3 est %4 de la ligue tout en restant à %5 du plafond. "
                          "On dit que la direction n'a pas fini de magasiner.")
                            .arg(DemoMillionsText(rich.payroll), rich.key, demoNewsStanding(rich, w.started, w.week),
                                 biggest, DemoMillionsGapText(w.cap, rich.payroll)),
                        demoNewsBareLogo(rich.key)});
}

// The smallest payrolls, with room under the cap.
void demoNewsRoomUnderCapFacts(const DemoNewsRumourWeek& w, std::vector<DemoNewsStory>& pool)
{
    for (size_t k = 0; k < 2 && k + 1 < w.byPayroll.size(); ++k) {
        const DemoNewsClub& thrifty = w.byPayroll[w.byPayroll.size() - 1 - k];
        if (thrifty.payroll >= w.cap)
            break;
        pool.push_back({S("%1 a de l'espace sous le plafond").arg(thrifty.key),
                        S("Avec une masse salariale de %1, %2 de la ligue, %3%4 dispose de %5 sous le plafond de %6. "
                          "On dit que l'équipe est à l'affût d'un joueur autonome de qualité.")
                            .arg(DemoMillionsText(thrifty.payroll),
                                 w.tied(thrifty) ? S("l'une des plus basses") : k == 0 ? S("la plus basse") : S("la deuxième plus basse"),
                                 thrifty.key, demoNewsStanding(thrifty, w.started, w.week),
                                 DemoMillionsGapText(w.cap, thrifty.payroll), DemoMillionsText(w.cap)),
                        demoNewsBareLogo(thrifty.key)});
    }
}

// The youngest and the oldest line-ups, by the average age of the eighteen regulars.
void demoNewsAgeFacts(LeagueDb& db, std::vector<DemoNewsStory>& pool)
{
    Recordset ages = db.Query(QStringLiteral("SELECT Equipe, avg(Age) AS A FROM tblJoueurs WHERE LineNormal BETWEEN 1 AND 18 "
                                             "AND Equipe IN (SELECT Equipe FROM tblTeam) GROUP BY Equipe ORDER BY A, Equipe"));
    std::vector<std::pair<QString, double>> byAge;
    for (; !ages.IsEOF(); ages.MoveNext())
        byAge.emplace_back(ages["Equipe"].toString(), ages["A"].toDouble());
    if (byAge.size() <= 1)
        return;
    const auto& [young, youngAge] = byAge.front();
    const auto& [old, oldAge] = byAge.back();
    pool.push_back({S("%1 mise sur la jeunesse").arg(young),
                    S("Avec une moyenne d'âge de %1 ans chez ses dix-huit réguliers, %2 aligne la formation la plus "
                      "jeune de la ligue. On raconte que la direction préfère la patience aux coups d'éclat.")
                        .arg(demoNewsDecimal(youngAge, 1), young),
                    demoNewsBareLogo(young)});
    pool.push_back({S("%1 compte sur ses vétérans").arg(old),
                    S("Avec une moyenne d'âge de %1 ans chez ses dix-huit réguliers, %2 aligne la formation la plus "
                      "expérimentée de la ligue. On murmure que certains vétérans en sont à leur dernière chance.")
                        .arg(demoNewsDecimal(oldAge, 1), old),
                    demoNewsBareLogo(old)});
}

// Once the season has begun: the longest losing and winning streaks, and the last club.
void demoNewsFormFacts(const DemoNewsRumourWeek& w, std::vector<DemoNewsStory>& pool)
{
    const std::vector<DemoNewsClub>& clubs = w.clubs;
    const auto worst = std::min_element(clubs.begin(), clubs.end(),
                                        [](const DemoNewsClub& a, const DemoNewsClub& b) { return a.streak < b.streak; });
    const auto best = std::max_element(clubs.begin(), clubs.end(),
                                       [](const DemoNewsClub& a, const DemoNewsClub& b) { return a.streak < b.streak; });
    const bool over = w.week > kLastRegularRound;
    if (worst->streak <= -3)
        pool.push_back({S("Rien ne va plus %1").arg(AtClub(worst->key)),
                        S("%1 %2. Dans les coulisses, on murmure que la patience du président a ses limites et que "
                          "l'entraîneur pourrait faire les frais de cette glissade.")
                            .arg(worst->key, over ? S("a terminé la saison avec %1 de suite").arg(Count(-worst->streak, "défaite", "défaites"))
                                                  : S("a perdu ses %1 derniers matchs").arg(-worst->streak)),
                        demoNewsBareLogo(worst->key)});
    if (best->streak >= 3)
        pool.push_back({S("%1 sur une lancée").arg(best->key),
                        S("%1 %2. On raconte que la direction songe à renforcer l'équipe pour aller loin au printemps.")
                            .arg(best->key, over ? S("a terminé la saison avec %1 de suite").arg(Count(best->streak, "victoire", "victoires"))
                                                 : S("a remporté ses %1 derniers matchs").arg(best->streak)),
                        demoNewsBareLogo(best->key)});
    const DemoNewsClub& last = clubs.back();
    pool.push_back({S("%1 au dernier rang").arg(last.key),
                    S("Avec %1 en %2, %3 %4 du classement général. On dit que la direction "
                      "songe déjà au prochain repêchage.")
                        .arg(Count(last.points, "point", "points"), Count(last.games, "match", "matchs"), last.key,
                             over ? S("a terminé la saison au dernier rang") : S("occupe le dernier rang")),
                    demoNewsBareLogo(last.key)});
}

// The club with the most men hurt.
void demoNewsInjuryFact(LeagueDb& db, bool started, int week, std::vector<DemoNewsStory>& pool)
{
    Recordset rs = db.Query(QStringLiteral("SELECT Equipe, count(*) AS N FROM tblJoueurs WHERE Injury <> 0 "
                                           "AND InjuryType NOT IN ('Suspension', 'Contrat en Europe') "
                                           "AND Equipe IN (SELECT Equipe FROM tblTeam) "
                                           "GROUP BY Equipe ORDER BY N DESC, Equipe LIMIT 1"));
    if (rs.IsEOF())
        return;
    const QString club = rs["Equipe"].toString();
    const int n = rs["N"].toInt();
    pool.push_back({S("%1 cherche du renfort").arg(club),
                    S("%1%2 compte %3 sur la liste des blessés, et aucune équipe n'en compte davantage. On raconte "
                      "que la direction cherche un joueur autonome pour boucher les trous.")
                        .arg(started ? QString() : S("À %1, ").arg(demoNewsCamp(week)), club,
                             S(n > 1 ? "%1 joueurs" : "%1 joueur").arg(n)),
                    demoNewsBareLogo(club)});
}

// Page 5: what is said about the clubs, each rumour hung on a fact of the week. Every fact that
// makes a rumour this week goes into a pool in a fixed order; the week takes its stories in turn
// from the pool, so that a story run one week gives way to others the next, even when the figures
// stand still (the playoff weeks, where the season's standings and payrolls no longer move).
std::array<DemoNewsStory, 3> demoNewsRumoursPage(LeagueDb& db, bool started, int week)
{
    std::array<DemoNewsStory, 3> page;
    DemoNewsRumourWeek w;
    w.clubs = demoNewsClubs(db, true);
    if (w.clubs.empty())
        return page;
    w.cap = db.Scalar(QStringLiteral("SELECT MaxPlafond FROM tblSettings")).toDouble();
    w.byPayroll = w.clubs;
    std::stable_sort(w.byPayroll.begin(), w.byPayroll.end(),
                     [](const DemoNewsClub& a, const DemoNewsClub& b) { return a.payroll > b.payroll; });
    w.started = started;
    w.week = week;

    std::vector<DemoNewsStory> pool;
    demoNewsOverCapFacts(w, pool);
    demoNewsBiggestPayrollFact(w, pool);
    demoNewsRoomUnderCapFacts(w, pool);
    demoNewsAgeFacts(db, pool);
    if (started)
        demoNewsFormFacts(w, pool);
    demoNewsInjuryFact(db, started, week, pool);

    // Each week its turn of the pool: with twice as many facts as the page holds, two weeks in a
    // row share no story.
    const size_t n = pool.size();
    for (size_t k = 0; k < page.size() && k < n; ++k)
        page[k] = pool[(size_t(week) * page.size() + k) % n];
    return page;
}

}  // namespace

void WriteDemoPaperPages(LeagueDb& db, const QString& programFolder, int week, bool leaguePage)
{
    const bool started = db.Scalar(QStringLiteral("SELECT count(*) FROM tblSchedule WHERE Done = 1 AND Camp = 0 AND NoAuto < ?"),
                                   {kFirstPlayoffGame})
                             .toInt()
                         > 0;
    std::vector<std::pair<int, std::array<DemoNewsStory, 3>>> pages;
    if (leaguePage)
        pages.push_back({2, demoNewsLeaguePage(db, started, week)});
    pages.push_back({3, demoNewsFeatsPage(db, started, week)});
    pages.push_back({5, demoNewsRumoursPage(db, started, week)});

    // The players the pages show, and the stars the first turn's paper speaks of, have their photos.
    QStringList portraits = PreseasonStarNames();
    for (const auto& [page, stories] : pages)
        for (const DemoNewsStory& story : stories)
            if (story.picture.contains(QLatin1String("\\Joueurs\\")))
                portraits << story.picture.section(QLatin1Char('\\'), -1).chopped(4);
    QString pictureError;
    if (!WriteDemoPortraits(programFolder, portraits, &pictureError))
        throw DemoPictureNotWritten(pictureError);

    for (const auto& [page, stories] : pages)
        for (int no = 1; no <= 3; ++no) {
            const DemoNewsStory& a = stories[size_t(no - 1)];
            // A story the week has no matter for leaves its row free, as the desk's own pages do.
            const bool blank = a.headline.isEmpty();
            const QString none = QStringLiteral(" ");
            db.Exec(QStringLiteral("UPDATE tblHeadlines SET Headline = ?, Article = ?, Picture = ?, Priority = ? "
                                   "WHERE Page = ? AND NoArticle = ?"),
                    {blank ? none : a.headline, blank ? none : a.article, blank ? none : a.picture, blank ? 0 : 4 - no,
                     page, no});
        }
}

void RewriteDemoPaperAfterPlayoffs(LeagueDb& db, const QString& programFolder, int week)
{
    // Page 2 of a playoff week is the playoffs' own.
    if (week > kLastRegularRound)
        WriteDemoPaperPages(db, programFolder, week, false);
}

}  // namespace demo
