/*
 * Covers the division preview and the three-story look at a single club. Most tests go through
 * WriteColumnistPage and let the week choose the writer; the standing test calls
 * WriteTeamSituation itself and must therefore blank the slots first. Both routes leave their
 * result in the shared Run.ArticleSlots, indexed from 0, whereas the league's readers count rows
 * from 1. The rankings of skaters and goalies are traced with small numbers chosen so that one
 * place more or less changes a name.
 */
#include "ColumnFixture.h"

#include "column/ColumnWriters.h"
#include "desk/NewsQueue.h"

#include <gtest/gtest.h>

namespace {

// Weeks 9 to 14 refresh every club's ratings before ranking the division by OverallReg.
TEST(DivisionPreview, StoresOverallRegOfEveryClubAndRanksTheDivision)
{
    ColumnLeague league(11);
    // The -1 marks a rating that has not been refreshed. A club the writer skipped would keep it
    // and be caught by the counts below.
    league.AddTeams({{"OverallReg", -1}});
    // Runs on across the clubs instead of restarting, so names stay unique from P0 to P23 and no
    // two skaters share an Overall. The formula wraps within 40 to 89: n = 7 gives 89, n = 8 gives
    // 46.
    int n = 0;
    for (const char* team : {"New Jersey", "NY Igloos", "NY Rockies", "Philadelphia", "Pittsburgh", "Boston"})
        for (int i = 0; i < 4; ++i, ++n)
            league.AddSkater(QStringLiteral("P%1").arg(n), QString::fromLatin1(team), i % 2 ? QStringLiteral("D") : QStringLiteral("C"),
                             {{"Overall", 40 + (n * 7) % 50}, {"LineNormal", i + 1}, {"Age", 25}});
    WriteColumnistPage();

    EXPECT_EQ(league.Count(QStringLiteral("tblTeam"), QStringLiteral("OverallReg = OffenseRank + DefenseRank + GoaliesRank")), 30);
    // OverallReg is a sum of three ranks. With ranks counted from 1 it cannot be below 3, so a
    // leftover -1 or a rank of zero shows up here.
    EXPECT_EQ(league.Count(QStringLiteral("tblTeam"), QStringLiteral("OverallReg < 3")), 0);
    // The expected order is read from the ratings the page has just stored, so this query must
    // come after the write. Lower is better, since the rating adds up ranks.
    Recordset rs = league.db().Query(QStringLiteral("SELECT Equipe FROM tblTeam WHERE Division = 'Atlantic' ORDER BY OverallReg"));
    const char* tails[] = {" devrait dominer leur division", " pourrait lutter pour le 1er rang", " pourrait brouiller les cartes"};
    // The row number and the recordset advance together: the lowest OverallReg must match the
    // first headline ending, the next one the second, and so on.
    for (int row = 1; row <= 3; ++row, rs.MoveNext()) {
        const QString team = rs["Equipe"].toString();
        EXPECT_EQ(league.Headline(row), team + QString::fromUtf8(tails[row - 1]));
        EXPECT_EQ(league.Picture(row), league.Logo(team));
        EXPECT_EQ(league.Priority(row), 4);
    }
}

// Checks the first story's headline on both sides of each change of band, using one club whose
// conference rank is rewritten for every case.
TEST(TeamSituation, StandingBandsByConferenceRank)
{
    ColumnLeague league(15);
    league.AddTeam(QStringLiteral("Dallas"));
    // The ranks sit at the edges: 3 is still the top band, 4 and 6 belong to the second, 7 and 10
    // to the third, and 11 falls into the last.
    const std::pair<int, const char*> cases[] = {
        {3, "Dallas trône au sommet de leur division !"},
        {4, "Dallas parmi les meilleures équipes de leur conférence !"},
        {6, "Dallas parmi les meilleures équipes de leur conférence !"},
        {7, "Dallas lutte pour une place dans les séries éliminatoires"},
        {10, "Dallas lutte pour une place dans les séries éliminatoires"},
        {11, "Dallas exclut de la lutte pour les séries !"},
    };
    for (const auto& [rank, headline] : cases) {
        league.Update(QStringLiteral("tblTeam"), {{"RankConf", rank}}, QString());
        // The slots are global and outlive each pass. Without blanking them, a headline from the
        // previous rank could pass for the result of this one.
        BlankArticleSlots();
        WriteTeamSituation(QStringLiteral("Dallas"));
        EXPECT_EQ(::Run.ArticleSlots[0].Headline, QString::fromUtf8(headline)) << rank;
        EXPECT_EQ(::Run.ArticleSlots[0].Picture, QStringLiteral("\\Images\\Logos\\Dallas.gif"));
        // Too few players for the other two stories: their slots stay blank.
        EXPECT_EQ(::Run.ArticleSlots[1].Priority, 0);
        // A blank slot has priority 0 and a headline of one space, not an empty string.
        EXPECT_EQ(::Run.ArticleSlots[2].Headline, QStringLiteral(" "));
    }
}

// A goalie strictly above a place enters the most useful ranking; the goalie body runs into
// the other two names without a blank.
TEST(TeamSituation, MostUsefulMergesGoaliesAndJoinsTheNames)
{
    ColumnLeague league(17);
    league.AddTeam(QStringLiteral("Edmonton"), {{"RankConf", 1}});
    // Goalie 18 beats 17 and takes place 1, giving 18, 17, 15. Goalie 16 then beats the 15 in
    // place 3, and goalie 15 beats nobody left. The ranking is G18, S17, G16.
    const int skaterStars[] = {17, 15, 14};
    const int goalieStars[] = {18, 16, 15};
    for (int i = 0; i < 3; ++i) {
        league.AddSkater(QStringLiteral("S%1").arg(skaterStars[i]), QStringLiteral("Edmonton"), QStringLiteral("C"),
                         {{"CurStar", skaterStars[i]}, {"CarMatch", 200}, {"Experience", 5}, {"Potentiel", 10}});
        league.AddGoalie(QStringLiteral("G%1").arg(goalieStars[i]), QStringLiteral("Edmonton"),
                         {{"CurStar", goalieStars[i]}, {"CurV", 20}, {"CurMatch", 30}, {"CurMBA", 2.456}, {"CurPCT", 915},
                          {"CarMatch", 200}, {"Experience", 5}, {"Potentiel", 10}});
    }
    WriteColumnistPage();
    EXPECT_EQ(league.Headline(2), QStringLiteral("G18, le joueur le plus utile pour Edmonton."));
    // The average 2.456 is rounded to two decimals with a comma, 2,46, and the stored 915 is
    // printed after a point as .915. Only the player in place 1 has his figures told; the other
    // two are just named.
    EXPECT_EQ(league.Article(2),
              QStringLiteral("Le gardien G18 est vraiment le joueur-clé de cette formation.Depuis le début de la saison, il a "
                             "enregistré 20 victoires en 30 parties, maintenant une moyenne de buts accordés de 2,46 et un pourcentage "
                             "d'arrêt de .915. Il tient son équipe dans le match à tous les soirs.S17 et G16 sont aussi des éléments "
                             "qui apporte une dimension interessante à Edmonton cette saison, en multipliant les bonnes performances."));
    EXPECT_EQ(league.Picture(2), league.Photo(QStringLiteral("G18")));

    // A skater first: the skater's body.
    league.Update(QStringLiteral("tblGardiens"), {{"CurStar", 1}}, QString());
    // With all goalies at 1, none passes the skaters' 17, 15 and 14. Only S17 needs season
    // figures, because he is the one whose line the article gives.
    league.Update(QStringLiteral("tblJoueurs"), {{"CurButs", 30}, {"CurPasses", 40}, {"CurPoints", 70}, {"CurMatch", 60}},
                  QStringLiteral("Nom = 'S17'"));
    WriteColumnistPage();
    EXPECT_EQ(league.Article(2),
              QStringLiteral("Il n'y a pas grand chose que S17 ne fait pas pour son équipe. Depuis le début de la saison, il a "
                             "accumulé 30 buts et 40 assistances pour 70 points en 60 parties. Sa présence est essentielle à son "
                             "club.S15 et S14 sont aussi des éléments qui apporte une dimension interessante à Edmonton cette saison, "
                             "en multipliant les bonnes performances."));
}

// Fewer than three skaters under 30 career games: the whole roster in Experience order, and the
// goalies fall back on their own; a goalie is compared by Potentiel with the places as they stand.
TEST(TeamSituation, YoungPlayersFallBackToTheWholeRoster)
{
    // Two skaters, Recrue and Second, are under 30 games, one short of three. The fallback in
    // Experience order gives Recrue, Second, Veteran, with Potentiel 8, 18 and 19; Ancien comes
    // fourth and is out.
    ColumnLeague league(20);
    league.AddTeam(QStringLiteral("Tampa Bay"), {{"RankConf", 1}});
    league.AddSkater(QStringLiteral("Recrue"), QStringLiteral("Tampa Bay"), QStringLiteral("C"),
                     {{"CarMatch", 0}, {"Experience", 0}, {"Potentiel", 8}});
    league.AddSkater(QStringLiteral("Second"), QStringLiteral("Tampa Bay"), QStringLiteral("D"),
                     {{"CarMatch", 20}, {"Experience", 1}, {"Potentiel", 18}});
    league.AddSkater(QStringLiteral("Veteran"), QStringLiteral("Tampa Bay"), QStringLiteral("LW"),
                     {{"CarMatch", 700}, {"Experience", 9}, {"Potentiel", 19}});
    league.AddSkater(QStringLiteral("Ancien"), QStringLiteral("Tampa Bay"), QStringLiteral("RW"),
                     {{"CarMatch", 900}, {"Experience", 12}, {"Potentiel", 20}});
    // Only Gardien0 is under 30 games, so the goalies fall back as well, with Experience 1, 7 and
    // 8. His Potentiel of 12 beats the 8 in place 1, though not the 18 behind it, and he pushes
    // Veteran out. The other two, at 3, pass nobody.
    for (int i = 0; i < 3; ++i)
        league.AddGoalie(QStringLiteral("Gardien%1").arg(i), QStringLiteral("Tampa Bay"),
                         {{"CarMatch", i == 0 ? 10 : 300}, {"Experience", i == 0 ? 1 : 6 + i}, {"Potentiel", i == 0 ? 12 : 3}});
    WriteColumnistPage();
    EXPECT_EQ(league.Headline(3), QStringLiteral("Gardien0, le prospect le plus prometteur chez Tampa Bay."));
    EXPECT_TRUE(league.Article(3).startsWith(QStringLiteral(" Le gardien Gardien0 risque de faire parler de lui")));
    // The two skaters follow in their Experience order, so Recrue is named before Second despite
    // the lower Potentiel.
    EXPECT_TRUE(league.Article(3).endsWith(
        QStringLiteral("pour plusieurs années. Recrue et Second sont aussi des prospects interessants sur qui nous allons "
                       "continuer de jeter un oeil optimiste.")));
}

}  // namespace
