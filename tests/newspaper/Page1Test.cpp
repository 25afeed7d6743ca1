/*
 * Exercises the page 1 stories outside the scoring-leader weeks: season opening, camp, the cuts of
 * week 8, the next-game preview and the team-form story. WritePage1LocalNews is checked through
 * the stored rows, while the two Edit functions are called directly and checked in
 * Run.ArticleSlots, before anything is stored. Several tests keep one league and move
 * Run.CurrentRound, so the data changes and the calls build on each other and their order matters.
 */
#include "NewsFixture.h"
#include "newspaper/Page1Stories.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace {

// Gives the values the stories branch on: loyalty 3 for slow ticket sales, a 10-0-0 sequence for
// the hot-team story and conference ranks 3 and 1 for the preview. Tests add their own skaters, so
// a story about players has no candidates until they do.
struct Page1League : PaperLeague {
    explicit Page1League(int week) : PaperLeague(QStringLiteral("Boston"), week)
    {
        AddTeam("Boston", {{"FanLoyalty", 3}, {"RankConf", 3}, {"SequenceNum", "10-0-0"}});
        AddTeam("Ottawa", {{"RankConf", 1}});
        SetSettings({{"DGPicIdent", 4}});
    }
    QString H(int row) { return Text(1, row, "Headline"); }
    QString A(int row) { return Text(1, row, "Article"); }
    QString P(int row) { return Text(1, row, "Picture"); }
    int Prio(int row) { return Cell(1, row, "Priority").toInt(); }
};

TEST(Page1Week1, NewSeasonTicketSalesAndTheOldestSkater)
{
    Page1League league(1);
    // Picked by Age, 38 against 20. His career figures are set because the article quotes all four
    // of them.
    league.AddSkater("Vieux Jo", "Boston", "C", {{"Age", 38}, {"CarButs", 300}, {"CarPasses", 400}, {"CarPoints", 700}, {"CarMatch", 1200}});
    league.AddSkater("Jeune", "Boston", "C", {{"Age", 20}});
    WritePage1LocalNews();
    EXPECT_EQ(league.H(1), "Nouvelle saison pour nos Z'amours !");
    EXPECT_TRUE(league.A(1).contains("Le DG de Boston, Rémi Gagnon, nous a promis"));
    // The picture name is built from the DGPicIdent setting: 4 gives DG4.jpg.
    EXPECT_EQ(league.P(1), ::Run.AppFolder + "\\Images\\CustomGM\\DG4.jpg");
    EXPECT_EQ(league.H(2), "Les ventes de billets vont plutôt au ralenti !");
    EXPECT_TRUE(league.A(2).startsWith("Les ventes de billets pour les  matchs de Boston ne vont pas très bien."));
    // The opening story prints the manager's full name, this one only the surname taken from it.
    EXPECT_TRUE(league.A(2).contains("dirigeants de l'équipe. M.Gagnon dit ne pas"));
    EXPECT_EQ(league.H(3), "Vieux Jo décide de jouer une autre saison avec Boston.");
    EXPECT_TRUE(league.A(3).contains("il a enregistré 300 buts et ajouté 400 assistances pour 700 points en 1200 matchs."));
    EXPECT_EQ(league.Prio(3), 4);
    // Loyalty 3 gave the slow-sales story above. Here 0, 5 and a null value must all give the
    // good-sales one, so a missing figure does not count as poor loyalty.
    for (const Value& loyalty : {Value(0), Value(5), Value()}) {
        league.Update("tblTeam", {{"FanLoyalty", loyalty}}, "Equipe = 'Boston'");
        WritePage1LocalNews();
        EXPECT_EQ(league.H(2), "Les ventes de billets atteignent des sommets !");
    }
}

TEST(Page1Camp, RookieAndTrainingCampWeeks)
{
    Page1League league(2);
    league.AddSkater("Ann Aube", "Boston", "D", {{"Experience", 0}, {"Potentiel", 90}, {"LastPoints", 10}, {"LancerFrap", 20}});
    league.AddSkater("Bob Bec", "Boston", "C", {{"Experience", 0}, {"Potentiel", 80}, {"LastPoints", 50}, {"LastButs", 20},
                                                {"LastPasses", 30}, {"LastMatch", 80}, {"TirPoig", 19}});
    // Cy has the highest Potentiel, 99, but the stories name Ann with 90 in week 2 and Bob with 80
    // in week 3. Those two have Experience 0, and his 6 keeps him out.
    league.AddSkater("Cy Cote", "Boston", "C", {{"Experience", 6}, {"Potentiel", 99}});
    WritePage1LocalNews();
    // Last season's points decide: Bob's 50 against Ann's 10.
    EXPECT_EQ(league.H(1), "Bob Bec sera-t-il le meilleur pointeur avec Boston ?");
    EXPECT_EQ(league.A(1), "Les experts se demandent si Bob Bec pourra répéter et s'établir comme le meilleur pointeur de "
                           "Boston. Rapellons que l'an dernier, il a accumulé 20 buts et 30 passes pour 50 points en 80 parties.");
    EXPECT_EQ(league.H(2), "Ann Aube, un des joueurs avec le plus de potentiel chez Boston.");
    EXPECT_EQ(league.H(3), "Ann Aube a le meilleur lancer frappé de Boston.");
    EXPECT_EQ(league.P(3), ::Run.AppFolder + "\\Images\\Joueurs\\Ann Aube.jpg");
    ::Run.CurrentRound = 3;
    WritePage1LocalNews();
    // Week 3 turns to defencemen, where Ann is the only candidate although Bob has more points.
    // The potential story moves on to the second rookie, so the two weeks do not repeat each
    // other.
    EXPECT_EQ(league.H(1), "Ann Aube sera-t-il le meilleur défenseur avec Boston ?");
    EXPECT_EQ(league.H(2), "Bob Bec, un des joueurs avec le plus de potentiel chez Boston.");
    EXPECT_EQ(league.H(3), "Bob Bec a le meilleur tir du poignet de Boston.");

    // Week 5: row 1 free for the queue, the camp preview in row 2, a skill leader in row 3.
    league.AddGame(1, 5, "Ottawa", "Boston", false);
    league.AddSkater("Oscar Ott", "Ottawa", "C", {{"MonthPoints", 4}, {"MonthButs", 1}, {"MonthPasses", 3}});
    // Camp stories read the Month columns. Cy's 2 points are the only ones set for Boston, which
    // also makes him the camp leader in week 7; Vitesse 15 feeds the speed story in row 3.
    league.Update("tblJoueurs", {{"MonthPoints", 2}, {"MonthButs", 2}, {"MonthPasses", 0}, {"Vitesse", 15}}, "Nom = 'Cy Cote'");
    ::Run.CurrentRound = 5;
    WritePage1LocalNews();
    EXPECT_EQ(league.H(1), " ");
    // The first club given to AddGame is the host, so Boston is the visitor here and the headline
    // says "à Ottawa" instead of "à domicile contre".
    EXPECT_EQ(league.H(2), "Prochain match à Ottawa.");
    EXPECT_EQ(league.P(2), ::Run.AppFolder + "\\Images\\Logos\\Ottawa.gif");
    EXPECT_EQ(league.A(2), "Bien sûr, nous en sommes toujours aux matchs présaisons mais ce duel s'annonce interessant. Du "
                           "côté de Boston, leur meilleur pointeur à ce point est Cy Cote (2 buts, 0 passes pour 2 points). "
                           "Du côté de Ottawa, le meilleur pointeur est Oscar Ott (1 buts, 3 passes pour 4 points). Un duel "
                           "présaison interessant...");
    EXPECT_EQ(league.Prio(2), 1);
    EXPECT_EQ(league.H(3), "Cy Cote est le joueur le plus rapide de Boston.");
    EXPECT_EQ(league.Prio(3), 4);
    ::Run.CurrentRound = 7;
    WritePage1LocalNews();
    // The application folder is put in front of the placeholder name too, so a row without a
    // picture does not hold an empty string.
    EXPECT_EQ(league.P(1), ::Run.AppFolder + "None");
    EXPECT_EQ(league.H(2), "Cy Cote domine le camp de Boston.");
}

TEST(Page1Week8, TheCutsAndTheUpsetFarmPlayer)
{
    Page1League league(8);
    league.AddSkater("Ferme Un", "Boston", "C", {{"LineNormal", 23}, {"Overall", 70}});
    league.AddSkater("Ferme Deux", "Boston", "C", {{"LineNormal", 24}, {"Overall", 65}, {"Emotion", 3}});
    // The best Overall of the three, 90, but injured. If injured players counted he would take row
    // 2 from Ferme Un, who has 70.
    league.AddSkater("Blesse", "Boston", "C", {{"LineNormal", 25}, {"Overall", 90}, {"Injury", 1}});
    WritePage1LocalNews();
    EXPECT_EQ(league.H(1), "Début d'une nouvelle saison de la DUV pour nos amours...");
    EXPECT_EQ(league.P(1), ::Run.AppFolder + "\\Images\\Logos\\DUV.gif");
    EXPECT_EQ(league.H(2), "Ferme Un ne résiste pas aux coupures...");
    EXPECT_EQ(league.H(3), "Ferme Deux renvoyé au club ferme...");
    // The story changes the player as well as the page: Emotion drops by 5, from 3 to -2. Each
    // further run that picks him would lower it again.
    EXPECT_EQ(league.Get("tblJoueurs", "Emotion", "Nom = 'Ferme Deux'").toInt(), -2);
    // One farm player only: the second story's slot stays free and nobody else is touched.
    league.Update("tblJoueurs", {{"Injury", 1}}, "Nom = 'Ferme Deux'");
    WritePage1LocalNews();
    EXPECT_EQ(league.H(3), " ");
    // Still 0 after both runs. The drop belongs to the player of the second story, so the one
    // named in row 2 must not lose anything.
    EXPECT_EQ(league.Get("tblJoueurs", "Emotion", "Nom = 'Ferme Un'").toInt(), 0);
}

TEST(Page1Frame, OtherWeeksWriteBlankRowsAndWeek58KeepsTheAllStarRows)
{
    // No page 1 story belongs to week 120, so the rows are blanked and nothing is queued either.
    Page1League league(120);
    WritePage1LocalNews();
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(league.H(row), " ");
        EXPECT_EQ(league.Prio(row), 0);
    }
    EXPECT_EQ(league.Count("tblHeadlinesAction"), 0);
    // Set after the blanking run above, so what is read at the end can only have come from these
    // two calls.
    league.SetRow(1, 1, {{"Headline", "Étoiles 1"}});
    league.SetRow(1, 2, {{"Headline", "Étoiles 2"}});
    ::Run.CurrentRound = 58;
    WritePage1LocalNews();
    EXPECT_EQ(league.H(1), "Étoiles 1");
    EXPECT_EQ(league.H(2), "Étoiles 2");
}

TEST(NextGame, PreviewKindsAndRanks)
{
    // The flag makes a difference from rank 3 on, where it puts a space before the suffix. The 0.3
    // article below uses that form for Boston, "3 ème échelon".
    EXPECT_EQ(NextGameRank(1, true), "1er");
    EXPECT_EQ(NextGameRank(2, false), "2e");
    EXPECT_EQ(NextGameRank(3, false), "3ème");
    EXPECT_EQ(NextGameRank(3, true), "3 ème");

    Page1League league(20);
    league.AddGame(7, 20, "Boston", "Ottawa", false);
    // Already played, as the last argument says. It comes first by week and by number, so a search
    // that ignored the flag would announce a trip to Ottawa.
    league.AddGame(3, 19, "Ottawa", "Boston", true);
    league.AddSkater("Bo", "Boston", "C", {{"CurPoints", 9}, {"CurButs", 4}, {"CurPasses", 5}});
    league.AddSkater("Ot", "Ottawa", "C", {{"CurPoints", 7}, {"CurButs", 7}, {"CurPasses", 0}});
    // A single draw settles the wording: 0.3 compares conference ranks, while 0.1 and 0.9 compare
    // top scorers and differ just in the closing sentence.
    struct Case {
        float u;
        const char* article;
    } cases[] = {
        {0.1f, "Nous avons très hâte de couvrir le prochain match de notre équipe favorite. Du côté de Ottawa, leur meilleur "
               "pointeur à ce point est Ot (7 buts, 0 passes pour 7 points). Du côté de Boston, le meilleur pointeur est Bo "
               "(4 buts, 5 passes pour 9 points). Vite à l'aréna pour profiter des hotdogs !"},
        {0.3f, "Alors voilà un duel qui promet son lot de surprises. Du côté de Ottawa, ils occupent le 1er rang de leur "
               "conférence. Pour ce qui est de Boston, ils sont au 3 ème échelon. Voyons voir comment nos favoris réagiront "
               "au cours de cette partie !"},
        {0.9f, "Nous avons très hâte de couvrir le prochain match de notre équipe favorite. Du côté de Ottawa, leur meilleur "
               "pointeur à ce point est Ot (7 buts, 0 passes pour 7 points). Du côté de Boston, le meilleur pointeur est Bo "
               "(4 buts, 5 passes pour 9 points). Nous avons tous hâte de connaître le résultat final"},
    };
    for (const Case& c : cases) {
        // The script lives for one pass, so every case starts with its own draw. The slot is
        // cleared as well, or a call that wrote nothing could pass on the previous text.
        ScriptedRandom draws{c.u};
        ::Run.ArticleSlots[1] = {};
        EditNextGameArticle(QStringLiteral("Season"));
        EXPECT_EQ(::Run.ArticleSlots[1].Headline, "Prochain match à domicile contre Ottawa.");
        // The slot holds the path without the application folder; the rows read in the other tests
        // already have it in front.
        EXPECT_EQ(::Run.ArticleSlots[1].Picture, "\\Images\\Logos\\Ottawa.gif");
        EXPECT_EQ(::Run.ArticleSlots[1].Article, QString::fromUtf8(c.article)) << c.u;
        EXPECT_EQ(::Run.ArticleSlots[1].Priority, 1);
    }
    // The empty filter matches every game. With none left to play, the preview turns into the
    // end-of-season story, and the club's own logo replaces the opponent's.
    league.Update("tblSchedule", {{"Done", 1}}, "");
    EditNextGameArticle(QStringLiteral("Season"));
    EXPECT_EQ(::Run.ArticleSlots[1].Headline, "Fin de la saison régulière pour Boston.");
    EXPECT_EQ(::Run.ArticleSlots[1].Picture, "\\Images\\Logos\\Boston.gif");
}

TEST(TeamForm, RecordPlayersAndClosing)
{
    Page1League league(20);
    // All three have falling WeekStar and MonthStar values, so the expected order Un, Deux, Trois
    // is the same for either column.
    league.AddSkater("Un", "Boston", "C", {{"WeekStar", 3}, {"WeekMatch", 1}, {"MonthStar", 9}, {"MonthMatch", 5}});
    league.AddSkater("Deux", "Boston", "C", {{"WeekStar", 2}, {"MonthStar", 8}});
    league.AddSkater("Trois", "Boston", "C", {{"WeekStar", 1}, {"MonthStar", 7}});
    EditTeamFormArticle();
    EXPECT_EQ(::Run.ArticleSlots[2].Headline, "Boston sont littéralement en feu !");
    EXPECT_TRUE(::Run.ArticleSlots[2].Article.endsWith(
        "Les joueurs les plus performants dernièrement sont Un, Deux et Trois.Espérons que cette séquence se poursuivra..."));
    EXPECT_EQ(::Run.ArticleSlots[2].Priority, 1);

    // The sequence may have two parts or three: "0-10" is read here, "10-0-0" in the first half.
    league.Update("tblTeam", {{"SequenceNum", "0-10"}}, "Equipe = 'Boston'");
    league.Update("tblJoueurs", {{"CurPlusMinus", -3}}, "Nom = 'Deux'");
    // With no games this month for anyone, the story falls back on season figures and draws which
    // list to use; 0.75 picks the worst CurPlusMinus.
    league.Update("tblJoueurs", {{"MonthMatch", 0}}, "");
    ScriptedRandom draws{0.75f};
    EditTeamFormArticle();
    EXPECT_EQ(::Run.ArticleSlots[2].Headline, "Boston exécrable dans tous les aspects du jeu !");
    // Lowest first: -3, then the two skaters at 0.
    EXPECT_TRUE(::Run.ArticleSlots[2].Article.endsWith(
        "Les joueurs affichant les pires différentiels sont Deux (-3), Un (0) et Trois (0).À bien y penser, je viens de "
        "signer ma dernière chronique, je démisionne !"))
        << ::Run.ArticleSlots[2].Article.toStdString();

    // Fewer than three skaters: no form story, the slot is left as it was.
    league.db().Exec("DELETE FROM tblJoueurs WHERE Nom = 'Trois'");
    ::Run.ArticleSlots[2] = {QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), 0};
    ScriptedRandom more{0.2f};
    EditTeamFormArticle();
    // The slot was blanked just before the call, so a space here means that nothing was written,
    // not that the earlier story survived.
    EXPECT_EQ(::Run.ArticleSlots[2].Headline, " ");
}

}  // namespace
