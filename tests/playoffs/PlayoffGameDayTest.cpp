/*
 * Checks what reporting a playoff game changes: one win count goes up, a story is completed with
 * player names and queued as news, and the game that decides the final also brings the trophy, the
 * most valuable player's item and perhaps the champion screen. A test calls result() first,
 * because ReportPlayoffGameDay() takes no argument and depends on the tables and on Run. The
 * outcome is then read from the tables, Run.ArticleSlots and the screen counter. Run and the hooks
 * outlive a test, so the fixture restores the hooks it found.
 */
#include "PlayoffFixture.h"

#include "playoffs/PlayoffGameDay.h"

#include <gtest/gtest.h>

namespace {

// The first round filled; every game before `next` played, so `next` is the game to report.
struct GameDayLeague : PlayoffLeague {
    // Counts the openings of the champion screen, which the hook below replaces so that no window
    // is needed.
    int screens = 0;
    PlayoffHook savedScreen;
    PlayoffStoryWriter savedStory;
    GameDayLeague()
    {
        // The base class has already built the league and its counting travel hook, so the first
        // round can be filled here.
        FillQuarterFinals();
        savedScreen = ChampionScreenHook();
        savedStory = PlayoffStoryHook();
        ChampionScreenHook() = [this] { ++screens; };
        ::Run.AppFolder = league.folder();
        ::Run.UserTeam = "Toronto";
        ::Run.SeasonYear = 2006;
    }
    // The screen hook captures this object and would dangle if it stayed installed. The story hook
    // is restored too, because a test may swap it.
    ~GameDayLeague()
    {
        ChampionScreenHook() = savedScreen;
        PlayoffStoryHook() = savedStory;
    }
    // Marks every game before `next` played and sets the result of `next`, with two log rows a side.
    void result(int next, int homeGoals, int awayGoals)
    {
        // Every lower number is marked played, including any game outside the bracket that a test
        // added.
        league.Update("tblSchedule", {{"Done", true}}, "NoAuto < ?", {next});
        ::Run.HomeTeam = home(next);
        ::Run.AwayTeam = away(next);
        ::Run.HomeGoals = qint16(homeGoals);
        ::Run.AwayGoals = qint16(awayGoals);
        // Each side gets three rows with equal lines, J1 to J3, while the expected story names
        // only J1 and J2, so the third row shows that the list stops at two.
        for (const QString& team : {::Run.AwayTeam, ::Run.HomeTeam})
            for (int k = 1; k <= 3; ++k)
                league.Insert("tblGameLog", {{"NoGame", next}, {"Equipe", team},
                                             {"Joueur", QString("J%1 %2").arg(k).arg(team)}, {"GameLog", "1 B, 1 A"}});
    }
    int count(const QString& serie, const char* field)
    {
        return league.Get("tblPlayOffStruct", field, "Serie = ?", {serie}).toInt();
    }
    QString queued(const char* field, int row = 1)
    {
        return league.Get("tblHeadlinesAction", field, "rowid = ?", {row}).toString();
    }
};

TEST(PlayoffGameDay, CountsTheWinForTheRightTeamOfTheSeries)
{
    // The winning side has to be turned into first or second team. In game 3 the first team is
    // away, so 4-2 counts for Count2 and 1-3 for Count1; in games 1 and 2 it is at home, so 5-0
    // counts for Count1. Level goals go to the visitors, which is Count1 in game 3 but Count2 in
    // game 1.
    struct Case { int game; int home, away; const char* field; } cases[] = {
        {1309, 4, 2, "Count2"},  // game 3 of series 1: the second team at home wins
        {1309, 1, 3, "Count1"},
        {1309, 2, 2, "Count1"},  // equal goals: the visitors' win
        {1293, 2, 2, "Count2"},
        {1301, 5, 0, "Count1"},
    };
    for (const Case& c : cases) {
        GameDayLeague d;
        d.result(c.game, c.home, c.away);
        ReportPlayoffGameDay();
        EXPECT_EQ(d.count("Quart18East", c.field), 1) << c.game << " " << c.home << "-" << c.away;
        // The sum shows that the other team's count did not move.
        EXPECT_EQ(d.count("Quart18East", "Count1") + d.count("Quart18East", "Count2"), 1);
        EXPECT_EQ(d.league.Count("tblHeadlinesAction"), 1);
    }
}

TEST(PlayoffGameDay, QueuesTheStoryWithTheStandoutPlayers)
{
    GameDayLeague d;
    const QString east1 = d.east[0], east8 = d.east[7];
    d.result(1293, 4, 1);
    ReportPlayoffGameDay();
    EXPECT_EQ(d.queued("Page"), "2");
    EXPECT_EQ(d.queued("Priority"), "10");
    EXPECT_EQ(d.queued("Headline"), east1 + QString::fromUtf8(" prennent les devants 1-0 dans la série !"));
    // The visitors' players are named before the home side's, so %1 is the eighth seed and %2 the
    // first seed, although the first seed won.
    EXPECT_EQ(d.queued("Article"),
              east1 + QString::fromUtf8(" ont amorcé les séries du bon pied en battant à domicile ") + east8
                  + QString::fromUtf8(" par la marque de 4 à 1 ! J1 %1 (1 B, 1 A) et J2 %1 (1 B, 1 A) se sont démarqués "
                                      "du côté de %1. Du côté de %2, J1 %2 (1 B, 1 A) et J2 %2 (1 B, 1 A) ont connu "
                                      "un fort match.")
                        .arg(east8, east1));
    EXPECT_EQ(d.queued("Picture"), d.league.folder() + "\\Images\\Logos\\" + east1 + ".gif");
    EXPECT_EQ(::Run.ArticleSlots[0].Picture, d.league.folder() + "\\Images\\Logos\\" + east1 + ".gif");
    // The players' sentence is added to the slot itself, not just to the queued row.
    EXPECT_TRUE(::Run.ArticleSlots[0].Article.endsWith(" ont connu un fort match."));
    // Nothing is marked played: the caller does that.
    EXPECT_FALSE(d.league.Get("tblSchedule", "Done", "NoAuto = 1293").toBool());

    // The next game involves the user's club: page 1, and the free row of the queue is reused.
    d.league.Update("tblHeadlinesAction", {{"Headline", "None"}}, "rowid = 1");
    ::Run.UserTeam = d.west[3];
    // Game 1300 opens series 8, fourth against fifth in the West, so the user's club is the home
    // side.
    d.result(1300, 3, 2);
    ReportPlayoffGameDay();
    // A row whose headline is None counts as free, so the second story takes its place and the
    // queue does not grow.
    EXPECT_EQ(d.league.Count("tblHeadlinesAction"), 1);
    EXPECT_EQ(d.queued("Page"), "1");
}

TEST(PlayoffGameDay, EmptyHeadlineIsQueuedAsOneBlank)
{
    GameDayLeague d;
    // This writer sets nothing but the priority, so the report has to cope with a story that has
    // no headline, text or picture of its own.
    PlayoffStoryHook() = [](int) { ::Run.ArticleSlots[0].Priority = 10; };
    d.result(1294, 2, 1);
    ReportPlayoffGameDay();
    EXPECT_EQ(d.queued("Headline"), " ");
    // The players' sentence starts with its own blank, which stays in front when there is no
    // article before it.
    EXPECT_TRUE(d.queued("Article").startsWith(" J1 "));
    // Without a picture the row holds one blank, not the program's folder.
    EXPECT_EQ(d.queued("Picture"), " ");
}

TEST(PlayoffGameDay, GamesOutsideTheBracketOrOfADecidedSeriesCountNothing)
{
    GameDayLeague d;
    d.league.AddGame(1200, 80, "Boston", "Buffalo", false);
    ::Run.ArticleSlots[0] = {"Ancien titre", "Ancien texte", "x", 10};
    // The slot still holds an old story with a priority, and a game outside the bracket must not
    // send it out again.
    d.result(1200, 3, 1);
    ReportPlayoffGameDay();
    EXPECT_EQ(d.league.Count("tblHeadlinesAction"), 0);
    EXPECT_EQ(d.league.Count("tblPlayOffStruct", "Count1 + Count2 > 0"), 0);

    d.league.Update("tblSchedule", {{"Done", true}}, "NoAuto = 1200");
    d.setWinner(1, d.east[0]);
    d.league.Update("tblPlayOffStruct", {{"Count1", 4}}, "NoAuto = 1");
    // This is game 6 of series 1, a home win that would raise Count2 if the series were still
    // open.
    d.result(1333, 3, 1);
    ReportPlayoffGameDay();
    EXPECT_EQ(d.count("Quart18East", "Count1"), 4);
    EXPECT_EQ(d.count("Quart18East", "Count2"), 0);
    EXPECT_EQ(d.league.Count("tblHeadlinesAction"), 0);
}

// Plays the final to its seventh game, won by the team at home.
struct FinalDay : GameDayLeague {
    QString first, second;
    FinalDay()
    {
        // The first 14 series need a winner so that the final is the only one undecided; the name
        // itself does not matter.
        for (int s = 1; s <= 14; ++s)
            setWinner(s, "X");
        FillSeriesGames("1EastCupFinal", east[0], west[0]);
        first = east[0];
        second = west[0];
        // At 3-3 whoever wins game 7 takes the Cup, so a test picks the champion through the goals
        // alone.
        league.Update("tblPlayOffStruct", {{"Count1", 3}, {"Count2", 3}}, "NoAuto = 15");
        // The star rating makes this skater the most valuable player, whose headline is checked
        // later.
        league.AddSkater("S. Etoile", first, "C", {{"PlayOffsStar", 9.0}});
        league.Insert("tblCoach", {{"Nom", "Coach1"}, {"Equipe", first}, {"Fonction", "Coach"}, {"Ligue", "DUV"},
                                   {"Rank", 1}, {"Faith", 50}});
        league.Insert("tblCoach", {{"Nom", "Coach2"}, {"Equipe", second}, {"Fonction", "Coach"}, {"Ligue", "DUV"},
                                   {"Rank", 1}, {"Faith", 50}});
        league.Insert("tblDGHistory", {{"Year", 2006}, {"PlayOffHistory", "Inconnu"}});
    }
};

TEST(PlayoffGameDay, DecidingGameOfTheFinalCrownsTheChampion)
{
    for (bool userWins : {false, true}) {
        FinalDay d;
        ::Run.UserTeam = userWins ? d.first : "Toronto";
        // Game 7 is at the first team's rink, so 5-2 makes east[0] the champion.
        d.result(1397, 5, 2);
        ReportPlayoffGameDay();
        // The flag raised by a decided final must be down again when the report returns, or the
        // next report could take it for a new Cup.
        EXPECT_FALSE(::Run.CupFinalOver);
        EXPECT_EQ(d.screens, userWins ? 1 : 0);
        EXPECT_EQ(d.league.Get("tblPlayOffStruct", "Winner", "NoAuto = 15").toString(), d.first);
        // The Cup is filed under the year after SeasonYear, 2006 + 1, while the club's history row
        // keeps 2006.
        EXPECT_EQ(d.league.Get("tblTrophees", "Name1", "Award = 'Stanley' And Year = 2007").toString(), d.first);
        // The game's item first, then the most valuable player's.
        EXPECT_EQ(d.league.Count("tblHeadlinesAction"), 2);
        EXPECT_EQ(d.queued("Priority", 1), "20");
        EXPECT_EQ(d.queued("Headline", 1), d.first + " remportent la Coupe en 7 matchs !!");
        EXPECT_EQ(d.queued("Headline", 2), QString::fromUtf8("S. Etoile joueur le plus utile en séries !"));
        EXPECT_EQ(d.league.Get("tblDGHistory", "PlayOffHistory", "Year = 2006").toString(),
                  userWins ? QString("Coupe !!!, V VS %1 en 7 matchs").arg(d.second) : QString("Inconnu"));
    }
}

TEST(PlayoffGameDay, ChampionScreenOnlyForTheNewestCupOfTheUser)
{
    FinalDay d;
    ::Run.UserTeam = d.first;
    // An older Cup of the user's club is no reason: this year's goes to the other side.
    d.league.Insert("tblTrophees", {{"Award", "Stanley"}, {"Year", 2006}, {"Name1", d.first}});
    // The visitors win 4-1, so the user's club loses the final and its only Cup is the one from
    // 2006.
    d.result(1397, 1, 4);
    ReportPlayoffGameDay();
    EXPECT_EQ(d.screens, 0);
    EXPECT_EQ(d.league.Get("tblTrophees", "Name1", "Award = 'Stanley' And Year = 2007").toString(), d.second);
}

}  // namespace
