/*
 * Names the players of the week and of the month, then lays the queued stories out on the news
 * pages. An award ranks players by a star column, copies the first three to Run, reads the
 * winner's and runners-up's figures for the article, records the honour and queues the story. The
 * reset of the period's figures comes last, since the articles are built from those same figures.
 * PublishNewsQueue works apart from this: it moves queued stories over weaker ones and fills blank
 * rows with stories about leading players.
 */
#include "engine/Honours.h"
#include "platform/LaunchValues.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "upkeep/EngineNews.h"
#include "engine/SeasonResets.h"
#include "platform/EngineOrder.h"
#include "platform/Formats.h"
#include "platform/QueryRows.h"

#include <sqlcipher/sqlite3.h>

#include <array>

// While this is invalid, AwardPlayersOfWeek takes its date from the schedule.
QDate WeekAwardDate;
// The last resort for dating a week. AwardPlayersOfMonth counts back one month from it, and fills
// it from the schedule when it is invalid.
QDate CurrentGameDate;

namespace {
// Puts both dates back to invalid, the state in which the awards turn to the schedule.
const LaunchReset honoursDatesAtLaunch([] {
    WeekAwardDate = QDate();
    CurrentGameDate = QDate();
});
}  // namespace

namespace {

// The last game date of the current week, else of the latest game played.
QDate honoursScheduleDate()
{
    // MAX over no rows gives a null rather than no result, hence the test that follows: a round
    // with no match in the schedule falls back on the latest match marked Done.
    Value v = LeagueConnection()->Scalar(QStringLiteral("SELECT MAX(MatchDate) FROM tblSchedule WHERE Round = ?"), {Run.CurrentRound});
    if (v.isNull() || v.toString().isEmpty())
        v = LeagueConnection()->Scalar(QStringLiteral("SELECT MAX(MatchDate) FROM tblSchedule WHERE Done = 1"));
    // Only the first ten characters are parsed, so "2024-03-09 00:00:00" reads as 9 March 2024.
    // With no date found the result is an invalid QDate.
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

// The kind travels with the name because it decides the table to read, the figures to fetch and
// the sentences to use.
struct HonoursPlace {
    QString nom;
    float score = 0;
    QString kind;  // "F" a skater, "G" a goalie
};

// The first three of a table by a star column, as `SELECT Nom, <star> FROM <table> ORDER BY <star>
// DESC LIMIT 3` gives them (equal scores in the table's order), and with `rookies` those of the
// rows with Experience = 0 too; and with `figures`, the rows whose figures of `period` its reset
// has to clear: one pass over the table for all of them.
struct HonoursRankings {
    // Each list is best first and holds three places at most, fewer when the table has fewer rows
    // that qualify.
    std::vector<HonoursPlace> all, rookies;
};

// Walks the whole table once, unsorted, and keeps a running top three instead of having the
// database sort it. The same pass serves up to three purposes: the overall ranking, the rookies'
// ranking, and the list of rows the later reset needs. The last two are skipped unless asked for.
HonoursRankings honoursRanking(const QString& table, const QString& star, const QString& kind, bool rookies = false,
                               const QString& period = QString(), PeriodFigureRows* figures = nullptr)
{
    struct Entry {
        EngineKey key;
        qint64 row = 0;
        Value nom, score;
    };
    // Before: a higher score, or an equal one read earlier.
    auto before = [](const Entry& a, const Entry& b) {
        // Equal scores are settled by rowid, the lower one first, so the ranking does not depend
        // on the order in which the walk delivers the rows.
        const int c = a.key.compare(b.key, false);
        return c != 0 ? c > 0 : a.row < b.row;
    };
    auto enter = [&before](std::vector<Entry>& top, const Entry& e, sqlite3_stmt* st) {
        // Most rows of a large table can stop here once three are held. The name is read only
        // after this test, which spares reading it for players who do not place.
        if (top.size() == 3 && !before(e, top.back()))
            return;
        Entry in = e;
        in.nom = QueryCell(st, 1);
        auto at = top.begin();
        // Finds the first place the newcomer beats. With 9, 7, 5 held, a later row scoring 7
        // passes the 9 and the first 7, goes in third and pushes the 5 out: 9, 7, 7.
        while (at != top.end() && !before(in, *at))
            ++at;
        top.insert(at, std::move(in));
        if (top.size() > 3)
            top.pop_back();
    };
    std::vector<Entry> all, young;
    LeagueDb& db = *LeagueConnection();
    Params values;
    // The column number of the reset test in the SELECT below: 0 is rowid, 1 Nom, 2 the star, and
    // Experience takes 3 when rookies are wanted, moving the test to 4. Any change to the column
    // list has to be matched here.
    const int test = rookies ? 4 : 3;
    // The test is an SQL expression added as a last column; the call also receives values, which
    // are bound when the query runs.
    const QString tested = figures ? QStringLiteral(", ") + PeriodFiguresTest(kind == QLatin1String("G"), period, values) : QString();
    const QString sql = QStringLiteral("SELECT rowid, Nom, \"%2\"%3%4 FROM \"%1\"")
                            .arg(table, star, rookies ? QStringLiteral(", Experience") : QString(), tested);
    WalkQuery(db, sql.toUtf8(), values, [&](sqlite3_stmt* st) {
        // Done for each row before the ranking and ahead of the early return below, because a
        // player outside the top three can have figures to clear as well.
        if (figures && sqlite3_column_int(st, test) != 0)
            figures->rows.emplace_back(sqlite3_column_int64(st, 0), QueryCell(st, 1).toString());
        Entry e;
        e.row = sqlite3_column_int64(st, 0);
        e.score = QueryCell(st, 2);
        // The key is what gets compared; the score itself is kept only to be handed out as a
        // number at the end.
        e.key = EngineKey(e.score);
        enter(all, e, st);
        if (!rookies)
            return;
        // `Experience = 0` against a whole-number column: a stored number equal to zero (a text
        // equals no number).
        const int experience = sqlite3_column_type(st, 3);
        if ((experience == SQLITE_INTEGER || experience == SQLITE_FLOAT) && sqlite3_column_double(st, 3) == 0.0)
            enter(young, e, st);
    });
    HonoursRankings out;
    for (const auto& [from, to] : {std::pair{&all, &out.all}, std::pair{&young, &out.rookies}})
        for (const Entry& e : *from)
            to->push_back({e.nom.toString(), e.score.toFloat(), kind});
    return out;
}

// Always writes all three slots, blanking those without a player, so that names from an earlier
// award cannot remain behind a shorter list.
void honoursToRunState(const std::vector<HonoursPlace>& places)
{
    for (size_t i = 0; i < 3; ++i) {
        Run.TopThreeNames[i] = i < places.size() ? places[i].nom : QString();
        Run.TopThreeScores[i] = i < places.size() ? places[i].score : 0.0f;
        Run.TopThreeKinds[i] = i < places.size() ? places[i].kind : QString();
    }
}

// One player's row and the figures of a period ("Week", "Month").
struct HonoursFigures {
    QString nom, equipe;
    QString match, buts, passes, points, wins, average, percentage;
};

// Builds the column names from the period: for a goalie and "Week" they are WeekMatch, WeekV,
// WeekMBA and WeekPCT. Numbers come back as text ready for the article.
HonoursFigures honoursFigures(const HonoursPlace& place, const QString& period)
{
    HonoursFigures f;
    const bool goalie = place.kind == QLatin1String("G");
    f.nom = place.nom;
    // Only the figures told: the player's row as the name finds it first.
    const QStringList figures = goalie ? QStringList{"Match", "V", "MBA", "PCT"} : QStringList{"Match", "Buts", "Passes", "Points"};
    // Equipe first, then the figures in list order, which fixes the indexes used below: row[0] is
    // the club and row[1] the matches for both kinds, while row[2] to row[4] differ between
    // goalies and skaters.
    QString columns = QStringLiteral("Equipe");
    for (const QString& figure : figures)
        columns += QStringLiteral(", \"%1%2\"").arg(period, figure);
    const auto rows = QueryRows(*LeagueConnection(),
                                QStringLiteral("SELECT %2 FROM %1 WHERE Nom = ?")
                                    .arg(goalie ? QStringLiteral("tblGardiens") : QStringLiteral("tblJoueurs"), columns),
                                {place.nom});
    // The result then carries the name alone, with the club and the figures left empty.
    if (rows.empty()) {
        // Nobody by that name: the query slot says so, as it always did.
        OpenLeagueQuery(QStringLiteral("SELECT * FROM %1 WHERE Nom = ?").arg(goalie ? QStringLiteral("tblGardiens") : QStringLiteral("tblJoueurs")),
                        {place.nom});
        (void)Run.MainRecordset[QStringLiteral("Equipe")];
        return f;
    }
    const std::vector<Value>& row = rows.front();
    f.equipe = row[0].toString();
    f.match = row[1].toString();
    if (goalie) {
        f.wins = row[2].toString();
        f.average = FormatNumber(row[3].toDouble(), QStringLiteral("0.00"));
        f.percentage = SavePercentText(row[4].toDouble());
    } else {
        f.buts = row[2].toString();
        f.passes = row[3].toString();
        f.points = row[4].toString();
    }
    return f;
}

// Ends in mid-sentence, after "il a devancé", for the caller to go on with the runners-up.
QString honoursSkaterLead(const QString& opening, const HonoursFigures& f)
{
    return opening + QStringLiteral(" Évoluant pour ") + f.equipe + QStringLiteral(", il a accumulé ") + f.buts + QStringLiteral(" buts et ") +
           f.passes + QStringLiteral(" assistances pour ") + f.points + QStringLiteral(" points en ") + f.match +
           QStringLiteral(" parties. Au scrutin, il a devancé ");
}

QString honoursGoalieLead(const QString& opening, const HonoursFigures& f)
{
    return opening + QStringLiteral(" Évoluant pour ") + f.equipe + QStringLiteral(", il a obtenu ") + f.wins + QStringLiteral(" victoires en ") +
           f.match + QStringLiteral(" parties, maintenant une moyenne de buts alloués de ") + f.average +
           QStringLiteral(" et un pourcentage d'arrêt de ") + f.percentage + QStringLiteral(". Au scrutin, il a devancé ");
}

QString honoursSkaterRunnerUp(const HonoursFigures& f)
{
    return f.nom + QStringLiteral(" (") + f.buts + QStringLiteral(" buts et ") + f.passes + QStringLiteral(" assistances pour ") + f.points +
           QStringLiteral(" points)");
}

QString honoursGoalieRunnerUp(const HonoursFigures& f)
{
    return f.nom + QStringLiteral(" (") + f.wins + QStringLiteral(" victoires avec une moyenne de buts accordés de ") + f.average +
           QStringLiteral(" et un pourcentage d'arrêt de ") + f.percentage;
}

// Semaine is stored as 0 for every honour, the weekly ones included; the month and year place it
// in time.
void honoursRecord(const QString& nom, const QString& type, const QString& description, const QString& month, int year)
{
    LeagueConnection()->Exec(QStringLiteral("INSERT INTO tblJoueurSemMois (Nom, Type, Description, Semaine, Mois, Annee) VALUES (?, ?, ?, ?, ?, ?)"),
                             {nom, type, description, 0, month, year});
}

// Stories about a player of the user's club go to page 1, those about other clubs to page 2. The
// same story is also left in the first article slot of Run.
void honoursQueue(const QString& winnerClub, const QString& headline, const QString& article, qint16 priority, const QString& nom)
{
    Run.ArticleSlots[0].Headline = headline;
    Run.ArticleSlots[0].Article = article;
    Run.ArticleSlots[0].Picture = PlayerPicture(nom);
    Run.ArticleSlots[0].Priority = priority;
    const qint16 page = winnerClub == Run.UserTeam ? 1 : 2;
    QueueEngineNews(page, headline, article, priority, PlayerPicture(nom));
}

// The week's article: the winner's lead, then each runner-up with his closing.
QString honoursWeekArticle(const std::vector<HonoursPlace>& places, bool goalie, HonoursFigures& winner)
{
    // Handed back through the parameter because the caller needs the winner's club to choose the
    // news page. places must hold three players: they are indexed below without a check.
    winner = honoursFigures(places[0], QStringLiteral("Week"));
    QString article = goalie ? honoursGoalieLead(QStringLiteral("Voilà un gardien qui a connu toute une semaine !"), winner)
                             : honoursSkaterLead(QStringLiteral("Voici un joueur qui a connu toute une semaine !"), winner);
    const HonoursFigures second = honoursFigures(places[1], QStringLiteral("Week"));
    const HonoursFigures third = honoursFigures(places[2], QStringLiteral("Week"));
    // The goalie's text stops inside its parenthesis, so the brackets are closed here; the
    // skater's text closes its own.
    if (goalie)
        article += honoursGoalieRunnerUp(second) + QStringLiteral(") et ") + honoursGoalieRunnerUp(third) + QStringLiteral(").");
    else
        article += honoursSkaterRunnerUp(second) + QStringLiteral(" et ") + honoursSkaterRunnerUp(third) + QStringLiteral(".");
    return article;
}

}  // namespace

QString FrenchMonthName(int month)
{
    static const std::array<const char*, 12> names{"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                                                   "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};
    // A month outside 1 to 12 gives an empty string; an invalid QDate reports month 0 and so ends
    // up here. The names are read as UTF-8 for the sake of accents such as in Février.
    return month >= 1 && month <= 12 ? QString::fromUtf8(names[size_t(month - 1)]) : QString();
}

// Handles skaters, then goalies: rank, publish the three names in Run, write the story and record
// it. The figures are reset once, after both kinds, because the articles read the Week columns.
void AwardPlayersOfWeek()
{
    // The calling batch dates the honoured week. Left unset, the schedule's current week dates it,
    // for this call only: a date kept would name every later week after this one.
    QDate awardDate = WeekAwardDate;
    if (!awardDate.isValid())
        awardDate = honoursScheduleDate();
    if (!awardDate.isValid())
        awardDate = CurrentGameDate;
    const QString month = FrenchMonthName(awardDate.month());
    const int year = awardDate.year();

    // The reading that ranks the players finds the rows the week's reset clears.
    const QString week = QStringLiteral("Week");
    // Index 0 is the skaters' list and index 1 the goalies', matching the bool used as an index
    // below.
    std::vector<PeriodFigureRows> figures(2);
    for (const bool goalie : {false, true}) {
        PeriodFigureRows* found = &figures[goalie];
        found->goalies = goalie;
        const auto places = goalie ? honoursRanking(QStringLiteral("tblGardiens"), QStringLiteral("WeekStar"), QStringLiteral("G"), false, week, found).all
                                   : honoursRanking(QStringLiteral("tblJoueurs"), QStringLiteral("WeekStar"), QStringLiteral("F"), false, week, found).all;
        honoursToRunState(places);
        // The story names two runners-up: a league of fewer players has no honour of that kind.
        if (places.size() < 3)
            continue;
        HonoursFigures winner;
        const QString article = honoursWeekArticle(places, goalie, winner);
        const QString headline = places[0].nom + (goalie ? QStringLiteral(" nommé joueur défensif de la semaine !")
                                                         : QStringLiteral(" nommé joueur offensif de la semaine !"));
        honoursRecord(places[0].nom, QStringLiteral("Semaine"), goalie ? QStringLiteral("Defensif") : QStringLiteral("Offensif"), month, year);
        honoursQueue(winner.equipe, headline, article, 12, places[0].nom);
    }
    ResetWeekStats(figures);
}

// Gives three honours: offensive, defensive and rookie. All rankings are taken first, then the
// stories are written from the Month columns, and only then are those columns reset.
void AwardPlayersOfMonth()
{
    // The month's honours, their stories and the reset of the month's figures go together: a
    // month honoured twice, or never, otherwise.
    LeagueTransaction tx;
    if (!CurrentGameDate.isValid())
        CurrentGameDate = honoursScheduleDate();
    // The honours name the month just ended, and its year: January's call honours December.
    const QDate honoured = CurrentGameDate.addMonths(-1);
    const QString month = FrenchMonthName(honoured.month());
    const int year = honoured.year();
    const QString period = QStringLiteral("Month");

    // Takes both openings because the rookies' list can mix skaters and goalies: each player's own
    // kind picks his sentences, and the winner's kind picks the opening. The winner's figures are
    // handed back for his club.
    auto article = [&](const std::vector<HonoursPlace>& places, const QString& skaterOpening, const QString& goalieOpening,
                       HonoursFigures& winner) {
        QString text;
        for (size_t i = 0; i < places.size(); ++i) {
            const HonoursFigures f = honoursFigures(places[i], period);
            const bool goalie = places[i].kind == QLatin1String("G");
            if (i == 0) {
                winner = f;
                text = goalie ? honoursGoalieLead(goalieOpening, f) : honoursSkaterLead(skaterOpening, f);
            } else if (goalie) {
                text += honoursGoalieRunnerUp(f) + (i == 1 ? QStringLiteral(" et ") : QStringLiteral("."));
            } else {
                text += honoursSkaterRunnerUp(f) + (i == 1 ? QStringLiteral(" et ") : QStringLiteral("."));
            }
        }
        return text;
    };

    // Each table read once for its two lists and the rows the month's reset clears: nothing
    // written until that reset touches the players.
    std::vector<PeriodFigureRows> figures(2);
    figures[1].goalies = true;
    const HonoursRankings skaters =
        honoursRanking(QStringLiteral("tblJoueurs"), QStringLiteral("MonthStar"), QStringLiteral("F"), true, period, &figures[0]);
    const HonoursRankings goalies =
        honoursRanking(QStringLiteral("tblGardiens"), QStringLiteral("MonthStar"), QStringLiteral("G"), true, period, &figures[1]);

    // Offensive, then defensive.
    for (const bool goalie : {false, true}) {
        const auto& places = goalie ? goalies.all : skaters.all;
        honoursToRunState(places);
        // The names in Run have been blanked by now; without a first place there is nobody to
        // honour.
        if (places.empty())
            continue;
        HonoursFigures winner;
        const QString text = article(places, QStringLiteral("Voici un joueur qui a connu toute un mois !"),
                                     QStringLiteral("Voilà un gardien qui a connu toute un mois !"), winner);
        honoursRecord(places[0].nom, QStringLiteral("Mois"), goalie ? QStringLiteral("Defensif") : QStringLiteral("Offensif"), month, year);
        honoursQueue(winner.equipe,
                     places[0].nom + (goalie ? QStringLiteral(" nommé joueur défensif du mois !") : QStringLiteral(" nommé joueur offensif du mois !")),
                     text, 15, places[0].nom);
    }

    // Rookies: skaters first, each goalie then entering by a strictly higher score.
    std::vector<HonoursPlace> places = skaters.rookies;
    // For example, skaters at 9, 7, 5 and goalies at 8 and 7: the 8 goes in second, giving 9, 8,
    // 7, and the goalie at 7 beats nobody, since a tie leaves the skater ahead.
    for (const HonoursPlace& g : goalies.rookies) {
        size_t at = 0;
        // Stopping at places.size() lets a goalie join the end of a list shorter than three even
        // though he beats nobody in it.
        while (at < 3 && at < places.size() && !(g.score > places[at].score))
            ++at;
        if (at >= 3)
            continue;
        places.insert(places.begin() + std::ptrdiff_t(at), g);
        if (places.size() > 3)
            places.resize(3);
    }
    // Replaces the goalies' names in Run, so the rookies are the last three this award puts there.
    honoursToRunState(places);
    if (!places.empty()) {
        HonoursFigures winner;
        const QString text = article(places, QStringLiteral("Voici un jeune que nous devrons surveiller !"),
                                     QStringLiteral("Voilà un jeune gardien que nous devrons surveiller !"), winner);
        honoursRecord(places[0].nom, QStringLiteral("MoisRecrue"), QStringLiteral("MoisRecrue"), month, year);
        honoursQueue(winner.equipe, places[0].nom + QStringLiteral(" nommé recrue du mois !"), text, 15, places[0].nom);
    }
    // Has to stay last: the three articles above read the figures this clears.
    ResetMonthStats(figures);
}

// First places the queued stories, then empties the queue, then fills up to three blank rows of
// page 2. The queue and the player lookups use the main slot, the page rows the second one, so
// neither walk loses its place.
void PublishNewsQueue()
{
    LeagueTransaction tx;
    OpenLeagueQuery(QStringLiteral("SELECT * FROM tblHeadlinesAction WHERE Headline <> 'None'"));
    Recordset& queue = Run.MainRecordset;
    for (int i = 0; i < queue.RecordCount(); ++i, queue.MoveNext()) {
        // The row of lowest priority comes first and is the one replaced, but only by a stronger
        // story. On a page with priorities 5, 8 and 12, a story of 8 replaces the 5. As the page
        // is read afresh for each story, one placed earlier in this loop can itself be replaced.
        OpenLeagueQuery2(QStringLiteral("SELECT * FROM tblHeadlines WHERE Page = ? AND Priority < ? ORDER BY Priority"),
                         {queue[QStringLiteral("Page")], queue[QStringLiteral("Priority")]});
        Recordset& page = Run.SecondRecordset;
        // No weaker story on that page: this one is dropped for good, since the queue is emptied
        // below.
        if (page.RecordCount() == 0)
            continue;
        page.Edit();
        for (const char* f : {"Headline", "Article", "Picture", "Priority"})
            page.Set(QString::fromLatin1(f), queue[QString::fromLatin1(f)]);
        page.Update();
    }
    // The queue's rows are kept and set back to 'None', the mark the query above uses to pass over
    // unused ones.
    LeagueConnection()->Exec(QStringLiteral("UPDATE tblHeadlinesAction SET Headline = 'None', Article = 'None', Picture = 'None', Priority = 0"));

    // A blank row holds a single space as its headline, which is not the 'None' of the queue.
    OpenLeagueQuery2(QStringLiteral("SELECT * FROM tblHeadlines WHERE Page = 2 AND Headline = ' '"));
    Recordset& blanks = Run.SecondRecordset;
    // Up to round 10 the stories are about popularity and career figures; from round 11 they
    // follow the current season's leaders.
    const bool early = Run.CurrentRound < 11;
    // place also advances when a row is left blank, so each blank row keeps its own subject. With
    // a single blank row, only the first subject is told.
    for (int place = 0; place < 3 && place < blanks.RecordCount(); ++place, blanks.MoveNext()) {
        // place picks both the query here and the story in the chain below, so these two lists and
        // that chain must keep the same order.
        static const std::array<const char*, 3> earlyQueries{
            "SELECT * FROM tblJoueurs WHERE Position <> 'D' ORDER BY Overall DESC",
            "SELECT * FROM tblJoueurs WHERE Position = 'D' ORDER BY Overall DESC",
            "SELECT * FROM tblJoueurs WHERE Experience = 0 ORDER BY Overall DESC"};
        // Equal points are settled by more goals; equal goals or winning goals by fewer matches
        // played.
        static const std::array<const char*, 3> leaderQueries{
            "SELECT * FROM tblJoueurs ORDER BY CurPoints DESC, CurButs DESC",
            "SELECT * FROM tblJoueurs ORDER BY CurButs DESC, CurMatch",
            "SELECT * FROM tblJoueurs ORDER BY CurBG DESC, CurMatch"};
        OpenLeagueQuery(QString::fromLatin1(early ? earlyQueries[size_t(place)] : leaderQueries[size_t(place)]));
        const Recordset& p = Run.MainRecordset;
        // No such player (no rookie, no defenceman): the row stays blank.
        if (p.RecordCount() == 0)
            continue;
        const QString nom = p[QStringLiteral("Nom")].toString();
        // Shortens the field reads in the texts below; it reads the player's row in the main slot,
        // so no query may come between.
        auto n = [&p](const char* f) { return p[QString::fromLatin1(f)].toString(); };
        QString headline, article;
        if (early && place == 0) {
            headline = nom + QStringLiteral(" est le joueur d'avant le plus populaire de la DUV !");
            article = QStringLiteral("Selon un sondage soumis au début des camps d'entraînements, ") + nom +
                      QStringLiteral(" a été nommé le joueur d'avant le plus populaire de la DUV. Il semble réunir d'excellentes qualités athlétiques, jumelées à un charisme énorme. En carrière, il a accumulé ") +
                      n("CarPoints") + QStringLiteral(" points en ") + n("CarMatch") + QStringLiteral(" parties. Il évolue pour ") + n("Equipe") + QStringLiteral(".");
        } else if (early && place == 1) {
            headline = nom + QStringLiteral(" est le défenseur le plus populaire de la DUV !");
            article = QStringLiteral("Résultat d'un sondage national, ") + nom +
                      QStringLiteral(" a été nommé le défenseur le plus populaire de la DUV. En carrière, il a récolté ") + n("CarButs") +
                      QStringLiteral(" buts en ") + n("CarMatch") +
                      QStringLiteral(" parties. Il est définitivement un atout important pour la ligue et sa contribution ne se calcule pas seulement en chiffres. Il évolue pour ") +
                      n("Equipe") + QStringLiteral(".");
        } else if (early) {
            headline = nom + QStringLiteral(" est la recrue la plus populaire de la DUV !");
            article = QStringLiteral("Voici un joueur qui suscite beaucoup d'espoir et d'excitation. ") + nom +
                      QStringLiteral(" a été élu par un sondage national comme la recrue la plus populaire de la DUV. Plusieurs d'entre nous voyons en lui la prochaine force dominante de la DUV. Cela fait beaucoup de pression à supporter pour un jeune de son âge. Gageons qu'il sera capable de ressortir du lot dès sa première année...");
        } else if (place == 0) {
            headline = nom + QStringLiteral(" au sommet des pointeurs avec ") + n("CurPoints") + QStringLiteral(" points!");
            article = QStringLiteral("Espérons pour lui que ") + nom +
                      QStringLiteral(" a une clause de boni dans son contrat pour le championnat des marqueurs. Car au rythme ou il va, il risque de repartir avec le prestigieux trophée. Il a ") +
                      n("CurPoints") + QStringLiteral(" points en ") + n("CurMatch") + QStringLiteral(" parties à son actif. Il évolue pour ") + n("Equipe") + QStringLiteral(".");
        } else if (place == 1) {
            headline = nom + QStringLiteral(" domine la DUV avec ") + n("CurButs") + QStringLiteral(" buts!");
            article = QStringLiteral("S'il y a un joueur qui en fait beaucoup pour son équipe, c'est bien ") + nom +
                      QStringLiteral(". Il trône au sommet de la DUV avec une récolte de ") + n("CurButs") + QStringLiteral(" buts en ") + n("CurMatch") +
                      QStringLiteral(" parties. Il dit se sentir bien sur la patinoire et il voit bien les ouvertures lorsqu'elles se présentent. Il évolue pour ") +
                      n("Equipe") + QStringLiteral(".");
        } else {
            headline = nom + QStringLiteral(" domine la DUV avec ") + n("CurBG") + QStringLiteral(" buts gagnants !");
            article = QStringLiteral("Il y a des buts plus importants que d'autres et ") + nom +
                      QStringLiteral(" fait sa part. Il trône au sommet de la DUV avec une récolte de ") + n("CurBG") + QStringLiteral(" buts gagnants en ") +
                      n("CurMatch") + QStringLiteral(" parties. Voilà un joueur qui sait comment augmenter sa valeur marchande ! Il évolue pour ") +
                      n("Equipe") + QStringLiteral(".");
        }
        blanks.Edit();
        blanks.Set(QStringLiteral("Headline"), headline);
        blanks.Set(QStringLiteral("Article"), article);
        // The lowest rank of the stories written here: any queued story for page 2 with a priority
        // above 1 can take this row at a later call.
        blanks.Set(QStringLiteral("Priority"), 1);
        blanks.Set(QStringLiteral("Picture"), Run.AppFolder + PlayerPicture(nom));
        blanks.Update();
    }
}
