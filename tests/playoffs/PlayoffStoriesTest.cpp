/*
 * Checks the story written after a playoff game: the headline, article, logo and priority in
 * Run.ArticleSlots[0], and what a fourth win changes in the league. The counts must already
 * include the game, because the story is chosen from the score of the series after it. Each test
 * goes through StoryLeague::play, which stores the counts, opens the series row in
 * Run.MainRecordset, sets teams and goals in Run and then calls the writer. Run is shared by the
 * whole program, so tests preset the fields whose change they want to see.
 */
#include "TestLeague.h"

#include "playoffs/PlayoffBracket.h"
#include "playoffs/PlayoffStories.h"

#include <gtest/gtest.h>

namespace {

// Boston is the first team of every series here, Buffalo the second.
struct StoryLeague {
    TestLeague league;
    StoryLeague()
    {
        for (int s = 1; s <= 15; ++s)
            league.Insert("tblPlayOffStruct", {{"NoAuto", s}, {"Serie", PlayoffSeriesName(s)}, {"Winner", "NA"},
                                               {"Count1", 0}, {"Count2", 0}});
        league.Insert("tblCoach", {{"Nom", "C. Boston"}, {"Equipe", "Boston"}, {"Fonction", "Coach"}, {"Ligue", "DUV"},
                                   {"Faith", 40}});
        league.Insert("tblCoach", {{"Nom", "C. Buffalo"}, {"Equipe", "Buffalo"}, {"Fonction", "Coach"},
                                   {"Ligue", "DUV"}, {"Faith", 40}});
        // There are two seasons so that a test can tell whether the verdict goes to the newest row
        // and leaves the older one alone.
        league.Insert("tblDGHistory", {{"Year", 2005}, {"PlayOffHistory", "Finale, D VS X en 7 matchs"}});
        league.Insert("tblDGHistory", {{"Year", 2006}, {"PlayOffHistory", "Inconnu"}});
        ::Run.UserTeam = "Toronto";
    }
    // Game `game` of the series just played, the counts already raised.
    void play(int round, int series, int c1, int c2, int game, int firstGoals, int secondGoals)
    {
        // The counts are stored before the query is opened, so the row the writer finds already
        // holds the new score.
        league.Update("tblPlayOffStruct", {{"Count1", c1}, {"Count2", c2}}, "NoAuto = ?", {series});
        // The writer gets only the round as an argument; the series reaches it through this open
        // recordset, which must stand on the row.
        OpenLeagueQuery("Select * From tblPlayOffStruct Where NoAuto = ?", {series});
        ::Run.MainRecordset.MoveFirst();
        // Goals are passed by team and turned into home and away here. In game 3 with 1 and 6,
        // Buffalo is at home, so HomeGoals is 6 and AwayGoals is 1.
        const bool firstHome = game == 1 || game == 2 || game == 5 || game == 7;
        ::Run.HomeTeam = firstHome ? "Boston" : "Buffalo";
        ::Run.AwayTeam = firstHome ? "Buffalo" : "Boston";
        ::Run.HomeGoals = qint16(firstHome ? firstGoals : secondGoals);
        ::Run.AwayGoals = qint16(firstHome ? secondGoals : firstGoals);
        WritePlayoffGameStory(round);
    }
    int faith(const char* team) { return league.Get("tblCoach", "Faith", "Equipe = ?", {team}).toInt(); }
    QString history() { return league.Get("tblDGHistory", "PlayOffHistory", "Year = 2006").toString(); }
    QString winner(int series) { return league.Get("tblPlayOffStruct", "Winner", "NoAuto = ?", {series}).toString(); }
};

// The expected French texts contain accents and are decoded as UTF-8 before they are compared.
QString StoryText(const char* s) { return QString::fromUtf8(s); }

TEST(PlayoffStories, TextsByScoreSideAndRound)
{
    // Each case is a score after the game, not before it: 2-3 in game 5 means Buffalo has just won
    // its third. The article gives the winner's goals first, so 1 and 6 read as 6 à 1.
    struct Case {
        int round, c1, c2, game, first, second;
        const char* headline;
        const char* article;
    } cases[] = {
        {1, 1, 0, 1, 4, 2, "Boston prennent les devants 1-0 dans la série !",
         "Boston ont amorcé les séries du bon pied en battant à domicile Buffalo par la marque de 4 à 2 !"},
        {4, 1, 0, 1, 4, 2, "Boston prennent les devants 1-0 dans la finale !",
         "Boston ont amorcé les finales du bon pied en battant à domicile Buffalo par la marque de 4 à 2 !"},
        {2, 0, 1, 1, 1, 3, "Buffalo surprennent Boston en les battant chez eux !",
         "Buffalo ont amorcé les semi-finales en surprenant Boston à leur propre domicile, en les battant par la "
         "marque de 3 à 1 !"},
        {4, 2, 0, 2, 5, 0, "Boston prennent les devants 2-0 dans la série !",
         "Boston ont pris une sérieuse option sur la Coupe en balayant les deux premiers matchs à domicile sur "
         "Buffalo. Ils ont gagné le 2e match par la marque de 5 à 0 !"},
        {1, 2, 3, 5, 2, 3, "Buffalo en avant 3-2 !!! ",
         "Buffalo ont mis leur adversaire au pied du gouffre en emportant un match très important à l'étranger "
         "contre Boston par la marque de 3 à 2 !"},
        {3, 0, 3, 3, 1, 6, "Buffalo à une victoire de la finale !",
         "Buffalo ont poursuivi sur leur lancer, et de retour à domicile, ils ont infligé une défaite à Boston par "
         "la marque de 6 à 1 !"},
        {3, 3, 2, 5, 3, 1, "Boston à une victoire de la grande finale !",
         "Boston ont remporté un match important à domicile alors qu'ils ont vaincu Buffalo par la marque de 3 à 1 !"},
        {4, 3, 1, 4, 2, 1, "Boston prennent une sérieuse option sur la Coupe !",
         "Boston ont fait très mal à leur adversaire en remportant le 4e match à l'étranger contre Buffalo par la "
         "marque de 2 à 1 !"},
    };
    for (const Case& c : cases) {
        StoryLeague s;
        ::Run.AppFolder = "C:\\Jeu";
        // The row of series 1 serves for every round, so the round argument alone selects the
        // wording and the priority.
        s.play(c.round, 1, c.c1, c.c2, c.game, c.first, c.second);
        const ArticleSlot& slot = ::Run.ArticleSlots[0];
        EXPECT_EQ(slot.Headline, StoryText(c.headline)) << c.round << " " << c.c1 << "-" << c.c2;
        EXPECT_EQ(slot.Article, StoryText(c.article)) << c.round << " " << c.c1 << "-" << c.c2;
        const QString w = c.first > c.second ? "Boston" : "Buffalo";
        EXPECT_EQ(slot.Picture, "C:\\Jeu\\Images\\Logos\\" + w + ".gif");
        // The priority rises with the round, from 10 in the first to 20 in the final.
        const qint16 priorities[] = {10, 12, 15, 20};
        EXPECT_EQ(slot.Priority, priorities[c.round - 1]);
        // No case reaches four wins, so the series must stay undecided.
        EXPECT_EQ(s.winner(1), "NA");
    }
}

TEST(PlayoffStories, EqualGoalsAreAVisitorWin)
{
    StoryLeague s;
    // Game 1 is in Boston, so at 2-2 the win goes to Buffalo and the series stands at 0-1.
    s.play(1, 1, 0, 1, 1, 2, 2);
    EXPECT_EQ(::Run.ArticleSlots[0].Headline, "Buffalo surprennent Boston en les battant chez eux !");
}

TEST(PlayoffStories, DecidingGamesRecordWinnerCoachesAndHistory)
{
    // Both coaches start at 40. The loser's coach gains nothing in the first round, then 10, 20
    // and 30 in rounds two to four, and the winner's coach changes only in the final, where he
    // reaches 100. The history is written when the user's club is knocked out or wins the Cup, not
    // when it merely advances. Its length is the sum of the counts: 4 and 2 give 6 matchs.
    struct Case {
        int round, c1, c2, game, first, second;
        const char* user;
        const char* headline;
        int bostonFaith, buffaloFaith;
        const char* history;
    } cases[] = {
        // First round: no coach changes; the user's club out in 6.
        {1, 4, 2, 6, 3, 1, "Buffalo", "Boston passe au 2e tour ", 40, 40, "1ère Ronde, D VS Boston en 6 matchs"},
        // The user's club wins a first-round series: nothing written.
        {1, 4, 2, 6, 3, 1, "Boston", "Boston passe au 2e tour ", 40, 40, "Inconnu"},
        {2, 4, 2, 6, 3, 1, "Toronto", "Boston passe au 3e tour ", 40, 50, "Inconnu"},
        {3, 1, 4, 5, 1, 2, "Boston", "Buffalo sortent Boston en 5 petits matchs !", 60, 40,
         "Demi-Finale, D VS Buffalo en 5 matchs"},
        {4, 4, 2, 6, 3, 1, "Boston", "Boston remporte la Coupe ", 100, 70, "Coupe !!!, V VS Buffalo en 6 matchs"},
        {4, 3, 4, 7, 2, 5, "Boston", "Buffalo causent une grande surprise et remportent la Coupe !", 70, 100,
         "Finale, D VS Buffalo en 7 matchs"},
        {4, 0, 4, 4, 0, 3, "Toronto", "Buffalo remportent la Coupe en 4 matchs !", 70, 100, "Inconnu"},
    };
    for (const Case& c : cases) {
        StoryLeague s;
        ::Run.UserTeam = c.user;
        ::Run.CupFinalOver = false;
        // The flag was lowered just before, so finding it up afterwards means that this story
        // raised it.
        s.play(c.round, 1, c.c1, c.c2, c.game, c.first, c.second);
        const QString w = c.first > c.second ? "Boston" : "Buffalo";
        EXPECT_EQ(::Run.ArticleSlots[0].Headline, StoryText(c.headline)) << c.round;
        EXPECT_EQ(s.winner(1), w) << c.round;
        EXPECT_EQ(s.faith("Boston"), c.bostonFaith) << c.round << c.user;
        EXPECT_EQ(s.faith("Buffalo"), c.buffaloFaith) << c.round << c.user;
        EXPECT_EQ(s.history(), StoryText(c.history)) << c.round << c.user;
        // Only the final may raise the flag; winning an earlier round leaves it down.
        EXPECT_EQ(::Run.CupFinalOver, c.round == 4);
        // The older season keeps its verdict.
        EXPECT_EQ(s.league.Get("tblDGHistory", "PlayOffHistory", "Year = 2005").toString(), "Finale, D VS X en 7 matchs");
    }
}

TEST(PlayoffStories, CoachConfidenceIsCappedAt100)
{
    // Buffalo loses in every case, so its coach gets the round's gain: 95 + 10, 85 + 20 and 75 +
    // 30 all stop at 100, while 40 + 10 stays below the limit and gives 50.
    struct Case { int round; int before; int after; } cases[] = {{2, 95, 100}, {3, 85, 100}, {4, 75, 100}, {2, 40, 50}};
    for (const Case& c : cases) {
        StoryLeague s;
        s.league.Update("tblCoach", {{"Faith", c.before}}, "Equipe = 'Buffalo'");
        s.play(c.round, 1, 4, 1, 5, 4, 0);
        EXPECT_EQ(s.faith("Buffalo"), c.after) << c.round;
    }
}

TEST(PlayoffStories, NonDecidingGameWritesNothingAndClearsTheFinalFlag)
{
    StoryLeague s;
    ::Run.UserTeam = "Boston";
    ::Run.CupFinalOver = true;
    // Game 6 is in Buffalo, and Boston's 4-2 win there levels the final at 3-3. The flag was up
    // beforehand, so the story has to lower it when no Cup was won.
    s.play(4, 15, 3, 3, 6, 4, 2);
    EXPECT_EQ(::Run.ArticleSlots[0].Headline, StoryText("Boston égalisent la série à 3 partout !"));
    EXPECT_FALSE(::Run.CupFinalOver);
    EXPECT_EQ(s.winner(15), "NA");
    EXPECT_EQ(s.faith("Boston"), 40);
    EXPECT_EQ(s.faith("Buffalo"), 40);
    EXPECT_EQ(s.history(), "Inconnu");
}

TEST(PlayoffStories, ACountPastFourLeavesTheTextsAndTheLeague)
{
    StoryLeague s;
    ::Run.ArticleSlots[0] = {"Avant", "Texte", "Image", 3};
    // Five wins match no text, so the old headline and article remain and no winner is stored. The
    // priority is still set by the round, going from 3 to 12, so it does not depend on a text
    // being found.
    s.play(2, 9, 5, 1, 6, 3, 1);
    EXPECT_EQ(::Run.ArticleSlots[0].Headline, "Avant");
    EXPECT_EQ(::Run.ArticleSlots[0].Article, "Texte");
    EXPECT_EQ(::Run.ArticleSlots[0].Priority, 12);
    EXPECT_EQ(s.winner(9), "NA");
}

}  // namespace
