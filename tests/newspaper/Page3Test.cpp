/*
 * Tests page 3 before the season: career leaders in week 1, prospect analyses in weeks 2 and 3,
 * camp leaders in week 5, and blank rows once no preseason story applies. WritePreseasonPage3
 * picks the kind of story from the current round and writes the three rows. The prospect texts
 * combine a talent sentence and a remark on rank, which are also tested directly at their limits.
 */
#include "NewsFixture.h"
#include "newspaper/Page3Preseason.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace {

TEST(Page3Preseason, CareerAndCampLeaders)
{
    PaperLeague league(QStringLiteral("Boston"), 1);
    league.AddSkater("Al", "Boston", "C", {{"CarButs", 400}, {"CarMatch", 900}, {"CarPoints", 800}, {"MonthButs", 3}});
    // Level with Al at 400 goals but in 100 fewer games, which puts Bo first. He also shows that
    // players without a club count among the active leaders.
    league.AddSkater("Bo", "FA", "C", {{"CarButs", 400}, {"CarMatch", 800}, {"CarPoints", 800}, {"MonthButs", 3}, {"MonthMatch", 2}});
    league.AddSkater("Cy", "Ottawa", "C", {{"CarButs", 100}, {"CarPoints", 900}, {"MonthButs", 5}});
    league.AddGoalie("Gus", "Boston", {{"CarV", 300}});
    // The third story needs three goalies to compare; with two its row stays blank.
    league.AddGoalie("Hal", "Ottawa", {{"CarV", 200}});
    WritePreseasonPage3();
    EXPECT_EQ(league.Text(3, 1, "Headline"), "Bo domine tous les joueurs actifs avec 400 buts en carrière !");
    EXPECT_EQ(league.Text(3, 1, "Article"),
              "Voici un joueur qui aura assurément sa place au panthéon de la renommée. Bo, évoluant avec FA, a réussi pas "
              "moins de 400 buts depuis le début de sa carrière. Il devance à ce chapitre Al de Boston(400 buts) et Cy de "
              "Ottawa(100 buts). Tout un trio que nous avons ici !");
    EXPECT_EQ(league.Text(3, 2, "Headline"), "Cy est le meneurs parmis les joueurs actifs avec 900 points en carrière !");
    EXPECT_EQ(league.Text(3, 3, "Headline"), " ");  // only two goalies
    EXPECT_EQ(league.Cell(3, 1, "Priority").toInt(), 4);
    ::Run.CurrentRound = 5;
    WritePreseasonPage3();
    EXPECT_EQ(league.Text(3, 1, "Headline"), "Cy domine le camp avec 5 buts.");
    ::Run.CurrentRound = 40;
    WritePreseasonPage3();
    // Week 40 is past the preseason, and the camp story of week 5 must be cleared from the row.
    EXPECT_EQ(league.Text(3, 1, "Headline"), " ");
    EXPECT_EQ(league.Cell(3, 1, "Priority").toInt(), 0);
}

TEST(Page3Preseason, ProspectAnalysesDrawnOncePerAnalysis)
{
    PaperLeague league(QStringLiteral("Boston"), 2);
    const char* talents[] = {"A+", "B", "F", "C-", "D", "A", "B+", "C", "D-", "A-"};
    // NoAuto starts at 501, so the rank printed in the headline has to come from the place in the
    // list and not from the number. Positions repeat D, G, C, which makes the second prospect a G
    // and the ninth a C.
    for (int i = 0; i < 10; ++i)
        league.Insert("tblProspects", {{"NoAuto", 501 + i}, {"Nom", QStringLiteral("Espoir %1").arg(i + 1)},
                                       {"Position", i % 3 == 0 ? "D" : i % 3 == 1 ? "G" : "C"}, {"Talent", talents[i]}});
    // k = round(u × 10) − 2, at least 1: u 0.0 → row 2, 0.5 → row 4, 0.99 → row 9.
    ScriptedRandom draws{0.0f, 0.5f, 0.99f};
    WritePreseasonPage3();
    // k counts from the first row, so k = 1 is the second prospect. With ten of them the draw
    // reaches rows 2 to 9, never the first or the last.
    EXPECT_EQ(league.Text(3, 1, "Headline"), "Analyse Prospect Espoir 2 (G), classé 2e espoir.");
    EXPECT_EQ(league.Text(3, 2, "Headline"), "Analyse Prospect Espoir 4 (D), classé 4e espoir.");
    EXPECT_EQ(league.Text(3, 3, "Headline"), "Analyse Prospect Espoir 9 (C), classé 9e espoir.");
    EXPECT_EQ(league.Text(3, 1, "Article"), "Espoir 2" + ProspectTalentSentence("G", "B") + " Son évaluation est un brin "
                                            "surfaite. La 1ère ronde semble un peu trop élevée...");
    EXPECT_EQ(league.Cell(3, 2, "Priority").toInt(), 6);
    EXPECT_EQ(league.Text(3, 3, "Picture"), ::Run.AppFolder + "\\Images\\Joueurs\\Espoir 9.jpg");
    EXPECT_EQ(ProspectRankRemark("F", 30), " Ce joueur a clairement été surévalué...");
    EXPECT_EQ(ProspectRankRemark("", 31), " Je ne sais pas ce que les éclaireurs ont vu pour le classer aussi haut !");
    // 100 and 101 sit on either side of a limit: the same A+ gets another remark one place further
    // down.
    EXPECT_EQ(ProspectRankRemark("A+", 100), " Il est une carte cachée. Si bas dans le repêchage, c'est l'aubaine du siècle !");
    EXPECT_EQ(ProspectRankRemark("A+", 101), " Incroyable que cette superstar en devenir soit classé si bas dans le classement !");
    // An unlisted position and an unknown grade share the fallback sentence of an empty grade.
    EXPECT_EQ(ProspectTalentSentence("LW", "Z"), ProspectTalentSentence("C", ""));
}

TEST(Page3Preseason, ADraftClassOfOneLeavesThePageBlank)
{
    PaperLeague league(QStringLiteral("Boston"), 3);
    // The smallest row a draw can give is the second, so a single prospect leaves nothing to
    // analyse.
    league.Insert("tblProspects", {{"NoAuto", 1}, {"Nom", "Seul"}, {"Position", "C"}, {"Talent", "A"}});
    WritePreseasonPage3();
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(league.Text(3, row, "Headline"), " ");
}

}  // namespace
