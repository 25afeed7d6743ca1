/*
 * Checks page 1 of the newspaper for a Boston paper, writing one week at a time and reading back
 * the three rows of the page. In season weeks the stories land straight in the rows; in the
 * playoff weeks tested the rows stay blank and the stories go into tblHeadlinesAction. The last
 * test runs a whole turn through ProceedWeek, where those queued items reach the page by priority.
 * Story choices that depend on chance are pinned with ScriptedRandom.
 */
#include "NewsFixture.h"
#include "newspaper/Page1Stories.h"
#include "shell/NewsStep.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace {

// Ann leads the club in goals, passes and points, while Bob leads in Bagarre and CurPIM, so a
// headline's name shows which column was sorted. Three Boston skaters are just enough for a
// top-three text, and none is a left wing. Changing one figure can move several expected
// headlines.
struct SeasonLeague : PaperLeague {
    explicit SeasonLeague(int week) : PaperLeague(QStringLiteral("Boston"), week)
    {
        AddTeam("Boston", {{"RankConf", 3}, {"SequenceNum", "7-3"}});
        AddTeam("Ottawa", {{"RankConf", 1}});
        AddGame(7, 20, "Boston", "Ottawa", false);
        AddSkater("Ann", "Boston", "C", {{"CurPasses", 30}, {"CurPoints", 40}, {"CurButs", 10}, {"CarPoints", 500}, {"CarButs", 200},
                                         {"CarPasses", 300}, {"CarMatch", 800}, {"Bagarre", 3}, {"CurMatch", 70}});
        AddSkater("Bob", "Boston", "D", {{"CurPasses", 20}, {"CurPoints", 25}, {"CurButs", 5}, {"Bagarre", 18}, {"CurMatch", 60},
                                         {"CurPIM", 120}});
        // Cy's zeros matter: he still has to be named as third in the top-three article.
        AddSkater("Cy", "Boston", "C", {{"CurPasses", 0}, {"CurPoints", 0}, {"CurButs", 0}, {"CurMatch", 2}});
        AddSkater("Ot", "Ottawa", "C", {{"CurPoints", 9}});
    }
    QString H(int row) { return Text(1, row, "Headline"); }
    int Prio(int row) { return Cell(1, row, "Priority").toInt(); }
};

TEST(Page1Season, WeekTableWithItsPriorities)
{
    // Row 2 is checked by priority alone, as the table holds no headline for it. A blank row is a
    // single space with priority 0, not an empty string.
    struct Case {
        int week;
        std::initializer_list<float> draws;
        const char *h1, *h3;
        int p1, p2, p3;
    } cases[] = {
        {9, {0.1f}, " ", "Ann domine pour les points en carrière chez Boston.", 0, 1, 1},
        {10, {0.1f}, " ", "Bob est le meilleur bagarreur de Boston.", 0, 1, 1},
        {20, {0.1f}, " ", "Boston sont sur une bonne séquence !", 0, 1, 1},
        {32, {0.1f}, "Date Limite pour resigner vos joueurs !", "Ann, meilleur passeur pour Boston avec 30 assistances!", 11, 1, 1},
        {41, {}, "Impossible de resigner vos joueurs !", "Boston sont sur une bonne séquence !", 20, 0, 1},
        {39, {0.1f}, " ", " ", 0, 1, 0},  // two left wings short: the row stays free
    };
    for (const Case& c : cases) {
        SeasonLeague league(c.week);
        ScriptedRandom draws(c.draws);
        // Week 41 starts from an empty list, so 0.2 is its only scripted draw; week 20 holds 0.1
        // as well.
        if (c.week == 20 || c.week == 41)
            draws.push({0.2f});  // the form story's season list
        WritePage1LocalNews();
        // The week is printed on failure because all the table's cases share these assertions.
        EXPECT_EQ(league.H(1), QString::fromUtf8(c.h1)) << c.week;
        EXPECT_EQ(league.H(3), QString::fromUtf8(c.h3)) << c.week;
        EXPECT_EQ(league.Prio(1), c.p1) << c.week;
        EXPECT_EQ(league.Prio(2), c.p2) << c.week;
        EXPECT_EQ(league.Prio(3), c.p3) << c.week;
    }
}

TEST(Page1Season, TopThreeTextsAndWeek58)
{
    SeasonLeague league(58);
    // The all-star selections written before page 1.
    league.SetRow(1, 1, {{"Headline", "Étoiles"}});
    league.SetRow(1, 2, {{"Headline", "Étoiles 2"}});
    WritePage1LocalNews();
    // Both rows must come through the writer untouched; in week 58 it may fill row 3 but not blank
    // the first two.
    EXPECT_EQ(league.H(1), "Étoiles");
    EXPECT_EQ(league.H(2), "Étoiles 2");
    EXPECT_EQ(league.H(3), "Ann, meilleur passeur pour Boston avec 30 assistances!");
    // Ordered by CurPasses: 30, 20, 0. The comparison is exact, so the double space after 30 is
    // part of the expected text.
    EXPECT_EQ(league.Text(1, 3, "Article"),
              "L'équipe a un excellent fabricant de jeu en la personne de Ann. Il domine tous ses coéquipiers avec une "
              "récolte de 30  assistances cette saison. Il devance Bob (20 assistances) et Cy (0 assistances). Cela laisse "
              "entrevoir les plus grands espoir pour cette saison et celles à venir.");
    EXPECT_EQ(league.Text(1, 3, "Picture"), ::Run.AppFolder + "\\Images\\Joueurs\\Ann.jpg");
}

TEST(Page1Playoffs, RowsBlankAndOneLeaderItemQueued)
{
    struct Case {
        int week;
        const char *headline, *articleEnd;
    } cases[] = {
        {91, "Ann a dominé Boston avec 10 buts.",
         "Cette saison, il a enregistré 10 buts et ajouté 30 assistances  en 70 parties. De belles statistiques pour un "
         "bon joueur."},
        {119, "Ann a dominé Boston avec 10 buts.", "De belles statistiques pour un bon joueur."},
        {101, "Bob, de Boston a récolté 120 minutes de pénalité",
         "en plus d'accumuler 120 minutes de pénalité.Il passera l'été à soigner ses meurtrissures."},
        {100, "Aucun buteur en DN dans notre club...", "briser les reins de l'adversaire..."},
    };
    for (const Case& c : cases) {
        SeasonLeague league(c.week);
        WritePage1LocalNews();
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(league.H(row), " ") << c.week;
        // The leader item first; in week 91 the review and the profile of the most-used skater follow.
        ASSERT_EQ(league.Count("tblHeadlinesAction"), c.week == 91 ? 3 : 1) << c.week;
        // Each case builds its own league, so rowid 1 is the first item queued in that week and
        // not a leftover of the case before.
        EXPECT_EQ(league.Get("tblHeadlinesAction", "Headline", "rowid = 1").toString(), QString::fromUtf8(c.headline));
        EXPECT_TRUE(league.Get("tblHeadlinesAction", "Article", "rowid = 1").toString().endsWith(QString::fromUtf8(c.articleEnd)))
            << league.Get("tblHeadlinesAction", "Article", "rowid = 1").toString().toStdString();
        EXPECT_EQ(league.Get("tblHeadlinesAction", "Page", "rowid = 1").toInt(), 1);
        EXPECT_EQ(league.Get("tblHeadlinesAction", "Priority", "rowid = 1").toInt(), 2);
    }
    SeasonLeague league(100);
    // With no CurBDN set, week 100 gave the "Aucun buteur" item in the table above. A single goal
    // is enough to switch to the leader wording and to his own picture.
    league.Update("tblJoueurs", {{"CurBDN", 1}}, "Nom = 'Cy'");
    WritePage1LocalNews();
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Headline", "rowid = 1").toString(),
              "Cy a dominé Boston avec 1 buts en désavantage numérique.");
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Picture", "rowid = 1").toString(),
              ::Run.AppFolder + "\\Images\\Joueurs\\Cy.jpg");
}

}  // namespace

namespace {

TEST(Page1Playoffs, TheTrioIsPublishedOnPageOneInTheSameTurn)
{
    SeasonLeague league(91);
    league.Update("tblJoueurs", {{"CurMatch", 82}}, "Nom = 'Ann'");
    // ProceedWeek reaches the page writer through this registration. It is replaced by an empty
    // step right after the turn, so that it does not stay behind for later tests.
    RegisterNewsPageStep(NewsPageSteps::WritePage1LocalNews, WritePage1LocalNews);
    ProceedWeek();
    RegisterNewsPageStep(NewsPageSteps::WritePage1LocalNews, {});
    // Rows follow priority, 15 then 4 then 2, not the order of queuing: the goals leader is queued
    // first in week 91 yet ends up in row 3.
    EXPECT_EQ(league.H(1), "Évaluation annuelle de Ann : C+");
    EXPECT_EQ(league.Prio(1), 15);
    EXPECT_EQ(league.H(2), "Profil de joueur : Ann, Boston");
    EXPECT_EQ(league.Prio(2), 4);
    EXPECT_EQ(league.H(3), "Ann a dominé Boston avec 10 buts.");
    EXPECT_EQ(league.Prio(3), 2);
    // The goals item carries the club logo, unlike the shorthanded item of week 100, which shows
    // the player.
    EXPECT_EQ(league.Text(1, 3, "Picture"), ::Run.AppFolder + "\\Images\\Logos\\Boston.gif");
}

}  // namespace
