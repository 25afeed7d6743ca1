#include "ColumnFixture.h"

#include <gtest/gtest.h>

namespace {

// Week 1: the rookies of the East, least experienced first; a rookie goalie above every rookie
// skater takes place 1 and his story names his club from tblGardiens.
TEST(ColumnPreseason, RookiesToWatchMergeGoaliesByPotential)
{
    ColumnLeague league(1);
    league.AddTeams();
    league.AddSkater(QStringLiteral("Recrue1"), QStringLiteral("Boston"), QStringLiteral("C"), {{"Experience", 0}, {"Potentiel", 15}});
    league.AddSkater(QStringLiteral("Recrue2"), QStringLiteral("Ottawa"), QStringLiteral("D"), {{"Experience", 0}, {"Potentiel", 12}});
    league.AddSkater(QStringLiteral("Second"), QStringLiteral("Toronto"), QStringLiteral("LW"), {{"Experience", 1}, {"Potentiel", 19}});
    league.AddSkater(QStringLiteral("Ouest"), QStringLiteral("Dallas"), QStringLiteral("C"), {{"Experience", 0}, {"Potentiel", 20}});
    league.AddGoalie(QStringLiteral("Gardien"), QStringLiteral("Buffalo"), {{"Experience", 0}, {"Potentiel", 20}});
    league.AddGoalie(QStringLiteral("Vieux1"), QStringLiteral("Buffalo"), {{"Experience", 8}, {"Potentiel", 3}});
    league.AddGoalie(QStringLiteral("Vieux2"), QStringLiteral("Buffalo"), {{"Experience", 9}, {"Potentiel", 3}});
    WriteColumnistPage();
    EXPECT_EQ(league.Headline(1), QStringLiteral("Gardien a des chances de faire le club dès cette année."));
    EXPECT_TRUE(league.Article(1).contains(QStringLiteral("dominant de la DUV.Buffalo devra bien entourer")));
    EXPECT_EQ(league.Headline(2), QStringLiteral("Recrue1 se rapproche de la DUV à grands pas."));
    EXPECT_EQ(league.Headline(3), QStringLiteral("Recrue2 a de grandes espérances."));
    EXPECT_TRUE(league.Article(3).contains(QStringLiteral("aux dirigeants de Ottawa. Voyons voir")));
    EXPECT_EQ(league.Picture(1), league.Photo(QStringLiteral("Gardien")));
}

// Week 6: a goalie's camp line gives his average with two decimals and his save percentage
// after a point; a goalie equal to a skater does not pass him.
TEST(ColumnPreseason, CampStarsTellGoaliesByTheirLine)
{
    ColumnLeague league(6);
    league.AddTeams();
    league.AddSkater(QStringLiteral("Patineur"), QStringLiteral("Boston"), QStringLiteral("C"),
                     {{"MonthStar", 20}, {"MonthButs", 4}, {"MonthPasses", 3}, {"MonthPoints", 7}, {"MonthMatch", 4}});
    league.AddSkater(QStringLiteral("Deux"), QStringLiteral("Boston"), QStringLiteral("C"), {{"MonthStar", 10}});
    league.AddSkater(QStringLiteral("Trois"), QStringLiteral("Boston"), QStringLiteral("C"), {{"MonthStar", 9}});
    league.AddGoalie(QStringLiteral("Egal"), QStringLiteral("Ottawa"), {{"MonthStar", 20}});
    league.AddGoalie(QStringLiteral("Portier"), QStringLiteral("Ottawa"),
                     {{"MonthStar", 15}, {"MonthV", 3}, {"MonthMatch", 4}, {"MonthMBA", 0.5}, {"MonthPCT", 952}});
    league.AddGoalie(QStringLiteral("Libre"), QStringLiteral("FA"), {{"MonthStar", 30}});
    // Two goalies of the clubs only: the merged ranking is not made and the page is blank.
    WriteColumnistPage();
    EXPECT_TRUE(league.Blank(1));
    EXPECT_TRUE(league.Blank(3));

    league.AddGoalie(QStringLiteral("Reserve"), QStringLiteral("Ottawa"), {{"MonthStar", 1}});
    WriteColumnistPage();
    EXPECT_EQ(league.Article(1),
              QStringLiteral("Patineur ne ménage pas les efforts à ce camp d'entraînement. Il domine tous les joueurs de la DUV par son "
                             "jeu. Depuis le début du camp, il a enregistré 4 buts et 3 assistances pour 7 points en 4 parties. Gageons "
                             "que son équipe, Boston souhaite voir ce joueur performer de cette façon au cours de la saison régulière !"));
    EXPECT_EQ(league.Headline(2), QStringLiteral("Egal connaît un excellent rendez-vous automnal."));
    EXPECT_EQ(league.Headline(3), QStringLiteral("Tout un camp pour Portier !"));
    EXPECT_TRUE(league.Article(3).contains(QStringLiteral("il a enregistré 3 victoires en 4 parties, présentant une moyenne de buts "
                                                          "accordés de 0,50 et un pourcentage d'arrêt de .952. Le DG de l'équipe de Ottawa")));
}

// Week 22 lists a club's first three skaters by power-play goals, zeros included; week 29 puts
// "+" before the value whatever its sign.
TEST(ColumnEarlySeason, PowerPlayListsAndPlusMinusLeaders)
{
    ColumnLeague league(22);
    league.AddTeams();
    league.Update(QStringLiteral("tblTeam"), {{"PPPCT", 30.0}}, QStringLiteral("Equipe = 'Boston'"));
    const int goals[] = {4, 0, 0};
    for (int i = 0; i < 3; ++i)
        league.AddSkater(QStringLiteral("B%1").arg(i + 1), QStringLiteral("Boston"), QStringLiteral("C"),
                         {{"CurBAN", goals[i]}, {"CurPlusMinus", -i}});
    WriteColumnistPage();
    EXPECT_EQ(league.Headline(1), QStringLiteral("Boston épeurant avec l'avantage d'un homme"));
    EXPECT_TRUE(league.Article(1).contains(
        QStringLiteral("contre Boston Ils sont menés en avantage numérique par B1 (4 buts), B2(0 buts) et B3(0 buts) lors qu'ils")));
    EXPECT_TRUE(league.Blank(2));  // no other club has three skaters

    league.Week(29);
    WriteColumnistPage();
    EXPECT_TRUE(league.Article(3).contains(QStringLiteral("Se pavanant avec un ratio de +-2, il n'aura pas")));
}

}  // namespace
