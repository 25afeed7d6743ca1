/*
 * Checks the league's news and its player honours. The awards rank players by their week or month
 * stars, queue a story in tblHeadlinesAction, record the winner in tblJoueurSemMois and set the
 * stars back to zero; PublishNewsQueue then moves queued stories onto the pages of tblHeadlines.
 * The dates, the user's club and the top three names are globals shared with the engine, so each
 * test sets what it depends on. The last part repeats the awards on generated leagues full of ties
 * and compares them with sorted queries.
 */
#include "TestLeague.h"

#include "engine/Honours.h"

#include <gtest/gtest.h>

namespace {

class HonoursTest : public ::testing::Test {
protected:
    // The two dates are globals that outlive a test; a null WeekAwardDate makes the week's award
    // take its date from the schedule, so a value left over would change the month recorded.
    void SetUp() override
    {
        ::Run.UserTeam = "Boston";
        WeekAwardDate = QDate();
        CurrentGameDate = QDate();
    }
    // Rows are numbered in the order of the list, and Priorities reads them back in that order, so
    // positions in the two lists correspond. Priority 0 stands for a blank row and gets a headline
    // of one space.
    void Page(int page, std::initializer_list<int> priorities)
    {
        int row = 0;
        for (int p : priorities)
            league.Insert("tblHeadlines", {{"Page", page}, {"NoArticle", ++row}, {"Headline", p == 0 ? " " : "Ancien"},
                                           {"Priority", p}});
    }
    void Queue(int page, int priority, const QString& headline)
    {
        league.Insert("tblHeadlinesAction", {{"Page", page}, {"Priority", priority}, {"Headline", headline}, {"Article", "a"}});
    }
    QList<int> Priorities(int page)
    {
        QList<int> out;
        auto rs = league.db().Query("SELECT Priority FROM tblHeadlines WHERE Page = ? ORDER BY NoArticle", {page});
        for (int i = 0; i < rs.RecordCount(); ++i, rs.MoveNext())
            out << rs["Priority"].toInt();
        return out;
    }
    TestLeague league;
};

TEST_F(HonoursTest, PublishedItemsDisplaceTheLowestRowBelowThem)
{
    Page(1, {0, 2, 6});
    Page(2, {7, 8, 9});
    Page(3, {6, 6, 6});
    Queue(1, 4, "Quatre");
    Queue(1, 9, "Neuf");
    Queue(2, 5, "Cinq");
    Queue(3, 6, "Six");
    ::Run.CurrentRound = 30;
    PublishNewsQueue();
    // Traced from {0, 2, 6}: the 4 replaces the 0, giving {4, 2, 6}, then the 9 replaces the 2.
    // The result also fixes the order, since taking the 9 first would give {9, 4, 6}.
    EXPECT_EQ(Priorities(1), (QList<int>{4, 9, 6}));
    // A 5 is below all three rows and is dropped. On page 3 a 6 meets only sixes and is dropped
    // too: a row gives way only to a strictly higher priority.
    EXPECT_EQ(Priorities(2), (QList<int>{7, 8, 9}));
    EXPECT_EQ(Priorities(3), (QList<int>{6, 6, 6}));
    // All four queue rows are cleared, including the two that found no place, so they are not
    // tried again the next time.
    EXPECT_EQ(league.Count("tblHeadlinesAction", "Headline = 'None' AND Priority = 0"), 4);
}

TEST_F(HonoursTest, BlankPageTwoRowsGetTheStarsStories)
{
    league.Insert("tblHeadlines", {{"Page", 2}, {"NoArticle", 1}, {"Headline", "Ecrit"}, {"Priority", 3}});
    league.Insert("tblHeadlines", {{"Page", 2}, {"NoArticle", 2}, {"Headline", " "}, {"Priority", 0}});
    // Each player leads in one thing only, points or overall rating, so the headline shows which
    // ranking was used: the points leader in round 11, the most popular forward in round 10.
    league.AddSkater("A.Pointeur", "Calgary", "C", {{"CurPoints", 50}, {"CurButs", 20}, {"CurMatch", 40}, {"Overall", 70}});
    league.AddSkater("B.Avant", "Calgary", "LW", {{"CurPoints", 10}, {"Overall", 90}});
    ::Run.CurrentRound = 11;
    PublishNewsQueue();
    EXPECT_EQ(league.Get("tblHeadlines", "Headline", "NoArticle = 2").toString(), "A.Pointeur au sommet des pointeurs avec 50 points!");
    EXPECT_EQ(league.Get("tblHeadlines", "Priority", "NoArticle = 2").toInt(), 1);
    // Only the headline is blanked and the priority stays 1, so the second call shows that the
    // blank headline alone makes a row free.
    league.Update("tblHeadlines", {{"Headline", " "}}, "NoArticle = 2");
    ::Run.CurrentRound = 10;
    PublishNewsQueue();
    EXPECT_EQ(league.Get("tblHeadlines", "Headline", "NoArticle = 2").toString(), "B.Avant est le joueur d'avant le plus populaire de la DUV !");
}

TEST_F(HonoursTest, PlayersOfTheWeek)
{
    WeekAwardDate = QDate(2024, 11, 3);
    league.AddSkater("A.Un", "Boston", "C", {{"WeekStar", 30}, {"WeekButs", 3}, {"WeekPasses", 2}, {"WeekPoints", 5}, {"WeekMatch", 3}, {"Equipe", "Boston"}});
    league.AddSkater("B.Deux", "Calgary", "C", {{"WeekStar", 20}, {"WeekButs", 1}, {"WeekPasses", 3}, {"WeekPoints", 4}});
    league.AddSkater("C.Trois", "Calgary", "C", {{"WeekStar", 10}, {"WeekButs", 2}, {"WeekPasses", 0}, {"WeekPoints", 2}});
    // G.Un and G.Deux tie at 9 stars, and G.Un is expected first.
    league.AddGoalie("G.Un", "Calgary", {{"WeekStar", 9}, {"WeekV", 3}, {"WeekMatch", 3}, {"WeekMBA", 1.5}, {"WeekPCT", 915}});
    league.AddGoalie("G.Deux", "Calgary", {{"WeekStar", 9}, {"WeekV", 2}, {"WeekPCT", 900}});
    league.AddGoalie("G.Trois", "Calgary", {{"WeekStar", 1}});
    AwardPlayersOfWeek();
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Headline", "Page = 1").toString(), "A.Un nommé joueur offensif de la semaine !");
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Article", "Page = 1").toString(),
              "Voici un joueur qui a connu toute une semaine ! Évoluant pour Boston, il a accumulé 3 buts et 2 assistances pour 5 points en 3 parties. Au scrutin, il a devancé B.Deux (1 buts et 3 assistances pour 4 points) et C.Trois (2 buts et 0 assistances pour 2 points).");
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Headline", "Page = 2").toString(), "G.Un nommé joueur défensif de la semaine !");
    const QString goalie = league.Get("tblHeadlinesAction", "Article", "Page = 2").toString();
    // The percentage is stored as a whole number, so 915 reads as .915. The text compared stops
    // before G.Deux's average because the test sets none for him.
    EXPECT_TRUE(goalie.contains("un pourcentage d'arrêt de .915. Au scrutin, il a devancé G.Deux (2 victoires avec une moyenne de buts accordés de "));
    // G.Trois was given no percentage, which must still print with three digits.
    EXPECT_TRUE(goalie.endsWith(" et un pourcentage d'arrêt de .000)."));
    // One record for the skater and one for the goalie, under the month and year of WeekAwardDate.
    EXPECT_EQ(league.Count("tblJoueurSemMois", "Type = 'Semaine' AND Mois = 'Novembre' AND Annee = 2024"), 2);
    EXPECT_EQ(league.Count("tblJoueurs", "WeekStar <> 0") + league.Count("tblGardiens", "WeekStar <> 0"), 0);
}

TEST_F(HonoursTest, TheWeeksDateIsTheCallersElseTheSchedulesLastGameOfTheWeek)
{
    ::Run.CurrentRound = 60;
    // The week runs over a month's end, so the two games would give different months: taking the
    // first one, in February, would fail the second case.
    league.Insert("tblSchedule", {{"NoAuto", 1}, {"Round", 60}, {"MatchDate", "2025-02-26"}, {"Done", true}});
    league.Insert("tblSchedule", {{"NoAuto", 2}, {"Round", 60}, {"MatchDate", "2025-03-01"}, {"Done", true}});
    struct Case { QDate set; const char* month; int year; } cases[] = {
        {QDate(2025, 2, 23), "Février", 2025},
        {QDate(), "Mars", 2025},
    };
    for (const auto& c : cases) {
        // The first pass leaves its records behind and sets the stars to zero, so the players are
        // removed and added again with new stars under the same names.
        league.db().Exec("DELETE FROM tblJoueurSemMois");
        league.db().Exec("DELETE FROM tblJoueurs");
        league.db().Exec("DELETE FROM tblGardiens");
        for (const char* nom : {"A.Un", "B.Deux", "C.Trois"})
            league.AddSkater(nom, "Calgary", "C", {{"WeekStar", 10}});
        for (const char* nom : {"G.Un", "G.Deux", "G.Trois"})
            league.AddGoalie(nom, "Calgary", {{"WeekStar", 5}});
        WeekAwardDate = c.set;
        AwardPlayersOfWeek();
        // The total is checked beside the count for the month, so a record filed under another
        // month cannot go unnoticed.
        EXPECT_EQ(league.Count("tblJoueurSemMois", "Type = 'Semaine'"), 2) << c.month;
        EXPECT_EQ(league.Count("tblJoueurSemMois", QStringLiteral("Type = 'Semaine' AND Mois = '%1' AND Annee = %2")
                                                       .arg(QString::fromUtf8(c.month)).arg(c.year)),
                  2)
            << c.month;
        // The date found in the schedule must not be stored in the global, or later weeks would
        // keep using it.
        EXPECT_EQ(WeekAwardDate, c.set) << c.month;
    }
}

TEST_F(HonoursTest, PlayersOfTheMonthAndTheRookieRanking)
{
    CurrentGameDate = QDate(2025, 1, 6);
    // With an Experience of 3 he is no rookie, so he wins the offensive award with 50 stars but
    // stays out of the rookie ranking. That ranking mixes skaters and goalies: 40, 25, 10.
    league.AddSkater("A.Un", "Calgary", "C", {{"MonthStar", 50}, {"Experience", 3}});
    league.AddSkater("R.Quarante", "Boston", "C", {{"MonthStar", 40}});
    league.AddSkater("R.Dix", "Calgary", "C", {{"MonthStar", 10}});
    league.AddGoalie("G.Recrue", "Calgary", {{"MonthStar", 25}, {"MonthPCT", 905}});
    AwardPlayersOfMonth();
    EXPECT_EQ(::Run.TopThreeNames[0], "R.Quarante");
    EXPECT_EQ(::Run.TopThreeNames[1], "G.Recrue");
    EXPECT_EQ(::Run.TopThreeNames[2], "R.Dix");
    EXPECT_EQ(league.Get("tblJoueurSemMois", "Nom", "Type = 'MoisRecrue'").toString(), "R.Quarante");
    // The honours are for the month before the game date, and in January the year goes back too: 6
    // January 2025 gives December 2024. The three records are the offensive, defensive and rookie
    // awards.
    EXPECT_EQ(league.Count("tblJoueurSemMois", "Mois = 'Décembre' AND Annee = 2024"), 3);
    // The rookie plays for Boston, the user's club, and his story goes to page 1; the Calgary
    // winner's goes to page 2.
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Page", "Headline = 'R.Quarante nommé recrue du mois !'").toInt(), 1);
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Page", "Headline = 'A.Un nommé joueur offensif du mois !'").toInt(), 2);
    EXPECT_TRUE(league.Get("tblHeadlinesAction", "Article", "Headline = 'R.Quarante nommé recrue du mois !'")
                    .toString()
                    .contains("Au scrutin, il a devancé G.Recrue (0 victoires avec une moyenne de buts accordés de "));
    EXPECT_EQ(league.Count("tblJoueurs", "MonthStar <> 0"), 0);
}

TEST_F(HonoursTest, ARookieGoalieOnlyEqualToASkaterStaysBehindHim)
{
    CurrentGameDate = QDate(2025, 3, 2);
    league.AddSkater("S.35", "Calgary", "C", {{"MonthStar", 35}});
    league.AddSkater("S.30", "Calgary", "C", {{"MonthStar", 30}});
    league.AddSkater("S.20", "Calgary", "C", {{"MonthStar", 20}});
    league.AddGoalie("G.30", "Calgary", {{"MonthStar", 30}});
    AwardPlayersOfMonth();
    // The goalie's 30 does not pass S.30 but does pass S.20, so the order is S.35, S.30, G.30 and
    // S.20 drops out.
    EXPECT_EQ(::Run.TopThreeNames[2], "G.30");
    EXPECT_EQ(league.Count("tblJoueurSemMois", "Mois = 'Février' AND Annee = 2025"), 3);
}

// Rankings full of ties, reals among whole numbers, nulls, a text, and rookies by stored values of
// every kind: each honour names the players the league's sorted queries named, in their order.
class HonoursThroughTies : public HonoursTest, public ::testing::WithParamInterface<quint32> {
protected:
    quint32 Draw(quint32 n)
    {
        // The unsigned state wraps around at 32 bits, which is well defined. The result comes from
        // the upper half because the low bits of such a generator repeat after a short cycle.
        state = state * 1103515245u + 12345u;
        return (state >> 16) % n;
    }
    // Mostly 0 to 2, so that ties are everywhere; now and then a real, a null, a negative or a text.
    Value Star()
    {
        // Nine of the fourteen outcomes are 0, 1 or 2, three each. The real 2.0 must tie with the
        // whole number 2, and the null and the text must land where the database's own sort puts
        // them.
        const quint32 d = Draw(14);
        return d < 9 ? Value(int(d % 3)) : d == 9 ? Value(1.5) : d == 10 ? Value() : d == 11 ? Value(-1) : d == 12 ? Value(2.0)
                                                                                                                   : Value(QStringLiteral("x"));
    }
    Value Experience()
    {
        // Outcomes 0 and 1 make a rookie, since 0 and 0.0 both equal zero in the query. A stored
        // 0.5 or a null must not be taken for zero.
        const quint32 d = Draw(7);
        return d == 0 ? Value(0) : d == 1 ? Value(0.0) : d == 2 ? Value() : d == 3 ? Value(QStringLiteral("zéro")) : d == 4 ? Value(0.5) : Value(2);
    }
    void Fill()
    {
        // Restarting from the parameter gives the same league on each run. The values inside the
        // braces are evaluated from left to right, so the draws keep a fixed order; adding a field
        // that draws changes the players after it.
        state = GetParam();
        LeagueTransaction inserts;
        // Every third skater plays for "boston", which differs only by case from the user's club.
        for (int i = 0; i < 40; ++i)
            league.AddSkater(QStringLiteral("Joueur %1").arg(i), i % 3 ? "Calgary" : "boston", "C",
                             {{"WeekStar", Star()}, {"MonthStar", Star()}, {"Experience", Experience()}});
        for (int i = 0; i < 12; ++i)
            league.AddGoalie(QStringLiteral("Gardien %1").arg(i), "Calgary", {{"WeekStar", Star()}, {"MonthStar", Star()}, {"Experience", Experience()}});
    }
    // The names and scores the query the honours were once read with gives.
    std::vector<std::pair<QString, float>> Engine(const char* table, const char* star, const char* where = "")
    {
        std::vector<std::pair<QString, float>> places;
        // There is no second sort key, so the database alone decides between equal scores, and the
        // honours have to agree with that choice.
        Recordset rs = league.db().Query(QStringLiteral("SELECT Nom, %2 FROM %1%3 ORDER BY %2 DESC LIMIT 3").arg(table, star, where));
        for (; rs.HasCurrent(); rs.MoveNext())
            places.emplace_back(rs["Nom"].toString(), rs[star].toFloat());
        return places;
    }
    static QStringList Names(const std::vector<std::pair<QString, float>>& places)
    {
        QStringList names;
        for (const auto& p : places)
            names << p.first;
        return names;
    }
    // The rookies of both queries as the month's honours take them: each goalie enters by a
    // strictly higher score.
    QStringList Rookies()
    {
        auto places = Engine("tblJoueurs", "MonthStar", " WHERE Experience = 0");
        for (const auto& g : Engine("tblGardiens", "MonthStar", " WHERE Experience = 0")) {
            size_t at = 0;
            // Passing over equal scores keeps a goalie behind those he ties with, skaters and
            // earlier goalies alike. With 2, 2, 1 in place, a goalie of 2 goes in third and the 1
            // is cut off below.
            while (at < places.size() && !(g.second > places[at].second))
                ++at;
            places.insert(places.begin() + std::ptrdiff_t(at), g);
            // The minimum matters while there are fewer than three rookies: resizing straight to 3
            // would add nameless entries.
            places.resize(std::min<size_t>(places.size(), 3));
        }
        return Names(places);
    }
    QStringList TopThree()
    {
        QStringList names;
        // Empty slots are skipped so that a league with fewer than three rookies compares equal to
        // the shorter list from Rookies.
        for (const QString& n : ::Run.TopThreeNames)
            if (!n.isEmpty())
                names << n;
        return names;
    }
    void ExpectStory(const QString& headline, const QStringList& names)
    {
        // This leaves only the helper, before names[2] could be read out of range; the calling
        // test goes on.
        ASSERT_EQ(names.size(), 3);
        const QString article = league.Get("tblHeadlinesAction", "Article", "Headline = ?", {names[0] + headline}).toString();
        // The " (" after the name keeps "Joueur 1" from matching "Joueur 12". The third name is
        // then searched from this position on, which checks the order as well.
        const qsizetype second = article.indexOf("il a devancé " + names[1] + " (");
        EXPECT_GT(second, 0) << article.toStdString();
        EXPECT_GT(article.indexOf(" et " + names[2] + " (", second), second) << article.toStdString();
    }
    quint32 state = 0;
};

TEST_P(HonoursThroughTies, TheHonouredAreThoseOfTheEnginesSortedLists)
{
    Fill();
    // The expected names are read before any award is given, because the awards set to zero the
    // stars that these queries sort by.
    const QStringList weekSkaters = Names(Engine("tblJoueurs", "WeekStar")), weekGoalies = Names(Engine("tblGardiens", "WeekStar"));
    const QStringList monthSkaters = Names(Engine("tblJoueurs", "MonthStar")), monthGoalies = Names(Engine("tblGardiens", "MonthStar"));
    const QStringList rookies = Rookies();
    WeekAwardDate = QDate(2024, 11, 3);
    AwardPlayersOfWeek();
    ExpectStory(" nommé joueur offensif de la semaine !", weekSkaters);
    ExpectStory(" nommé joueur défensif de la semaine !", weekGoalies);
    // Skaters and goalies are both ranked, and the goalies' names are the ones left in the shared
    // top three.
    EXPECT_EQ(TopThree(), weekGoalies);
    CurrentGameDate = QDate(2025, 1, 6);
    AwardPlayersOfMonth();
    ExpectStory(" nommé joueur offensif du mois !", monthSkaters);
    ExpectStory(" nommé joueur défensif du mois !", monthGoalies);
    // After the month's awards the same array holds the rookies, not the goalies or skaters of the
    // month.
    EXPECT_EQ(TopThree(), rookies);
}

// Each number is a starting state for Draw and so one fixed league; another number adds another
// league to compare.
INSTANTIATE_TEST_SUITE_P(TiedLeagues, HonoursThroughTies, ::testing::Values(1u, 42u, 7u, 1234u, 99u, 2024u));

}  // namespace
