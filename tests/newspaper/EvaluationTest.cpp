/*
 * Checks the yearly evaluation stories. EvaluationStep turns points, position and games into an
 * optional step, and EvaluationLetter turns the step into a grade. QueueAnnualEvaluation takes one
 * player per week from week 91 and queues his report card, or an article on his life habits when
 * he played too little.
 */
#include "NewsFixture.h"
#include "newspaper/AnnualEvaluation.h"
#include "platform/Formats.h"

#include <gtest/gtest.h>

namespace {

TEST(AnnualEvaluation, GradesWithTheGamesAdjustment)
{
    struct Case {
        int points;
        bool defence;
        int games;
        const char* letter;
    } cases[] = {
        {81, false, 80, "A++"}, {80, false, 80, "A+"}, {55, true, 80, "A+"}, {1, true, 80, "F--"}, {2, true, 80, "F-"},
        {50, false, 50, "A+"},  {70, false, 46, "A++"}, {45, false, 45, "A"}, {20, false, 74, "D-"}, {20, false, 75, "E+"},
    };
    for (const Case& c : cases) {
        const std::optional<int> step = EvaluationStep(c.points, c.defence, c.games);
        // Fatal, because the step is dereferenced on the next line.
        ASSERT_TRUE(step) << c.points;
        EXPECT_EQ(EvaluationLetter(*step), c.letter) << c.points << " " << c.games;
    }
    // Below 45 games there is no grade, however many the points; the case with 45 games above
    // still gets one.
    EXPECT_FALSE(EvaluationStep(90, false, 44));
}

TEST(AnnualEvaluation, QueuesTheReportCardOrTheLifeHabits)
{
    PaperLeague league(QStringLiteral("Boston"), 91);
    league.AddSkater("Premier", "Boston", "C", {{"CurMatch", 82}, {"CurPoints", 81}, {"CurButs", 40}, {"CurPasses", 41},
                                                {"CurBAN", 9}, {"CurBG", 7}, {"Salaire", 1500000}});
    // Thirty games are too few for a grade, so in week 92 this player gets the life habits article
    // instead.
    league.AddSkater("Second", "Boston", "D", {{"CurMatch", 30}, {"QualiteVie", 16}});
    QueueAnnualEvaluation();
    // The empty condition is enough here because only one row is queued so far.
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Headline", "").toString(), "Évaluation annuelle de Premier : A++");
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Article", "").toString(),
              "Premier a connu une année incroyable, au delà de toute attente ! Il s'est vraiment défoncé cette année ! Cette "
              "saison, il a enregistré 40 buts et 41 assistances pour un total de 81 points en 82 parties. Il a récolté 9 "
              "buts en avantage numérique et 7 buts gagnants. Son salaire est de "
                  + FormatCurrency(1500000) + " par année...");
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Priority", "").toInt(), 15);
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Page", "").toInt(), 1);
    ::Run.CurrentRound = 92;
    QueueAnnualEvaluation();
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Headline", "rowid = 2").toString(), "Second a de bonnes habitudes de vie");
    ::Run.CurrentRound = 93;  // nobody third: nothing queued
    QueueAnnualEvaluation();
    EXPECT_EQ(league.Count("tblHeadlinesAction"), 2);
    // The values mark the edges of the bands: 17 is exemplary, 11 and the earlier 16 are good, 8
    // to 10 need improving and 7 is immature.
    for (const auto& [life, headline] : std::vector<std::pair<int, QString>>{{17, " a des habitudes de vie exemplaires"},
                                                                              {11, " a de bonnes habitudes de vie"},
                                                                              {10, " devra améliorer ses habitudes de vie..."},
                                                                              {8, " devra améliorer ses habitudes de vie..."},
                                                                              {7, " immature..."}}) {
        league.Update("tblJoueurs", {{"QualiteVie", life}}, "Nom = 'Second'");
        ::Run.CurrentRound = 92;
        QueueLifeHabitsArticle();
        // Each turn of the loop adds a row, so the newest one is found by the highest rowid.
        EXPECT_EQ(league.Get("tblHeadlinesAction", "Headline", "rowid = (SELECT max(rowid) FROM tblHeadlinesAction)").toString(),
                  "Second" + headline);
    }
}

}  // namespace
