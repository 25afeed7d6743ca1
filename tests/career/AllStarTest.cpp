/*
 * Exercises the all-star week in three steps: picking the players of each conference, giving them
 * line places, and writing the headlines about the user's club. The later steps read the star
 * tables that the first one fills, but their tests fill those tables by hand, so a failure points
 * at one step. In the star tables the InjuryType column carries the conference, "East" or "West",
 * and a separate Injury field tells who is hurt.
 */
#include "TestLeague.h"
#include "career/AllStar.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {
class AllStarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::Run.UserTeam = "Montreal";
        ::Run.MainUserFirstName = "Marc";
        ::Run.MainUserLastName = "Bergevin";
        lg.AddTeams();
        // The article step is checked on rows that already exist, five pages of three, each filled
        // with "x". A text still equal to "x" later on shows a row that was not written.
        for (int page = 1; page <= 5; ++page)
            for (int row = 1; row <= 3; ++row)
                lg.Insert("tblHeadlines", {{"Page", page}, {"NoArticle", row}, {"Headline", "x"}, {"Article", "x"},
                                           {"Picture", "x"}, {"Priority", 1}});
    }
    // Makes one all-star row without going through the selection. The conference goes into
    // InjuryType, and extra fields are appended after the standard ones, which lets a test plant
    // old line places or an injury.
    void star(const QString& nom, const QString& conf, const QString& pos, int overall, const Fields& more = {})
    {
        Fields f{{"Nom", nom}, {"Equipe", "Boston"}, {"Position", pos}, {"Overall", overall}, {"InjuryType", conf}};
        f.insert(f.end(), more.begin(), more.end());
        lg.Insert("tblJoueursStar", f);
    }
    // Returns a player's four line numbers in the order LineNormal, LinePP, LineSH, LineF, where 0
    // means no place. So {1, 1, 0, 2} is first in LineNormal and LinePP, absent from LineSH and
    // second in LineF.
    QList<int> places(const QString& nom)
    {
        QList<int> out;
        for (const char* field : {"LineNormal", "LinePP", "LineSH", "LineF"})
            out << lg.Get("tblJoueursStar", field, "Nom = ?", {nom}).toInt();
        return out;
    }
    QString headline(int row) { return lg.Get("tblHeadlines", "Headline", "Page = 1 AND NoArticle = ?", {row}).toString(); }
    QString article(int row) { return lg.Get("tblHeadlines", "Article", "Page = 1 AND NoArticle = ?", {row}).toString(); }
    QString picture(int row) { return lg.Get("tblHeadlines", "Picture", "Page = 1 AND NoArticle = ?", {row}).toString(); }
    TestLeague lg;
};
}  // namespace

TEST_F(AllStarTest, EveryCopiedFieldExistsInBothTables)
{
    const QStringList skaters = lg.db().Columns("tblJoueurs");
    const QStringList skaterStars = lg.db().Columns("tblJoueursStar");
    // Each name has to exist on both sides, since the value is taken from the player table and
    // stored in the star table. A column that only one of them has must stay out of the list.
    for (const QString& f : AllStarSkaterFields())
        EXPECT_TRUE(skaters.contains(f) && skaterStars.contains(f)) << f.toStdString();
    const QStringList goalies = lg.db().Columns("tblGardiens");
    const QStringList goalieStars = lg.db().Columns("tblGardiensStar");
    for (const QString& f : AllStarGoalieFields())
        EXPECT_TRUE(goalies.contains(f) && goalieStars.contains(f)) << f.toStdString();
}

TEST_F(AllStarTest, SelectionTakesTheHealthyBestOfEachConference)
{
    // East clubs: Boston and Montreal; West: Calgary.
    int n = 0;
    // CurStar rises with k, so the highest number in a group is the best. Each club gets 22
    // skaters and 4 goalies for 18 and 3 places, which forces the selection to leave somebody out.
    for (const char* conf : {"Boston", "Calgary"}) {
        for (const auto& [pos, count] : {std::pair{"C", 5}, {"RW", 5}, {"LW", 5}, {"D", 7}})
            for (int k = 0; k < count; ++k)
                lg.AddSkater(QString("%1-%2-%3").arg(conf, pos).arg(k), conf, pos,
                             {{"CurStar", 10 + k}, {"Ballot", k % 2 == 0}, {"Overall", 50 + k}, {"Salaire", 1000000 + n++}});
        for (int k = 0; k < 4; ++k)
            lg.AddGoalie(QString("%1-G-%2").arg(conf).arg(k), conf, {{"CurStar", 10 + k}, {"Overall", 60 + k}});
    }
    // These four extra players probe the filters: each has a CurStar above all of Boston's, so
    // only a rule can keep one out. Injury bars a skater and a "Prospect" club bars its player,
    // while a LineNormal of 30 does not.
    lg.AddSkater("Blesse", "Montreal", "C", {{"CurStar", 99}, {"Injury", true}});
    lg.AddSkater("Farm", "Montreal", "C", {{"CurStar", 98}, {"LineNormal", 30}});
    lg.AddSkater("Prospect", "Prospect Montreal", "C", {{"CurStar", 97}});
    lg.AddGoalie("GardienBlesse", "Montreal", {{"CurStar", 99}, {"Injury", true}});

    // The second run must leave the same counts as the first, so a new selection has to replace
    // the old rows instead of adding to them.
    for (int run = 0; run < 2; ++run) {
        SelectAllStarTeams();
        for (const char* conf : {"East", "West"}) {
            EXPECT_EQ(lg.Count("tblJoueursStar", "InjuryType = ?", {conf}), 18);
            EXPECT_EQ(lg.Count("tblGardiensStar", "InjuryType = ?", {conf}), 3);
            EXPECT_EQ(lg.Count("tblJoueursStar", "InjuryType = ? AND Position = 'D'", {conf}), 6);
        }
    }
    EXPECT_EQ(lg.Count("tblJoueursStar", "Nom = 'Blesse'"), 0);
    EXPECT_EQ(lg.Count("tblJoueursStar", "Nom = 'Farm'"), 1);
    EXPECT_EQ(lg.Count("tblJoueursStar", "Nom = 'Prospect'"), 0);
    // Unlike a skater, an injured goalie is still picked when his CurStar is high enough.
    EXPECT_EQ(lg.Count("tblGardiensStar", "Nom = 'GardienBlesse'"), 1);
    EXPECT_EQ(lg.Count("tblJoueursStar", "Nom = 'Boston-C-0'"), 0);  // the weakest centre of five, after Farm
    // The copy is compared with its source row. For this player that means Ballot true, as 4 is
    // even, and Salaire 1000031, since n has counted 31 skaters before him.
    EXPECT_EQ(lg.Get("tblJoueursStar", "Ballot", "Nom = 'Calgary-RW-4'").toInt(),
              lg.Get("tblJoueurs", "Ballot", "Nom = 'Calgary-RW-4'").toInt());
    EXPECT_EQ(lg.Get("tblJoueursStar", "Salaire", "Nom = 'Calgary-RW-4'").toDouble(),
              lg.Get("tblJoueurs", "Salaire", "Nom = 'Calgary-RW-4'").toDouble());
    // Added group by group: the first rows are the East centres.
    EXPECT_EQ(lg.db().Scalar("SELECT Nom FROM tblJoueursStar ORDER BY rowid LIMIT 1").toString(), "Farm");
}

TEST_F(AllStarTest, ShortGroupsFillWhatTheyCan)
{
    // One centre in the East and one goalie in the West: groups with fewer players than places, or
    // none, must add what exists and go on.
    lg.AddSkater("Seul", "Boston", "C", {{"CurStar", 5}});
    lg.AddGoalie("Unique", "Calgary", {{"CurStar", 5}});
    SelectAllStarTeams();
    EXPECT_EQ(lg.Count("tblJoueursStar"), 1);
    EXPECT_EQ(lg.Count("tblGardiensStar"), 1);
    EXPECT_EQ(lg.Get("tblGardiensStar", "InjuryType", "Nom = 'Unique'").toString(), "West");
}

TEST_F(AllStarTest, FullRosterLayoutPerConference)
{
    for (const char* conf : {"East", "West"}) {
        // A lower k means a higher Overall, 99 for C1 down to 96 for C4, so the numbers in the
        // names give the expected ranking.
        for (int k = 1; k <= 4; ++k) {
            star(QString("%1C%2").arg(conf).arg(k), conf, "C", 100 - k);
            star(QString("%1LW%2").arg(conf).arg(k), conf, "LW", 100 - k);
            star(QString("%1RW%2").arg(conf).arg(k), conf, "RW", 100 - k);
        }
        // The defencemen start with leftover places. D6 must end with LinePP 0, which holds only
        // if old places are cleared and not just overwritten.
        for (int k = 1; k <= 6; ++k)
            star(QString("%1D%2").arg(conf).arg(k), conf, "D", 100 - k, {{"LineNormal", 7}, {"LinePP", 3}});
        // Goalies are numbered the other way round: G3 has the highest Overall, 93, and must move
        // from the starting BenchPos 9 to 1.
        for (int k = 1; k <= 3; ++k)
            lg.Insert("tblGardiensStar", {{"Nom", QString("%1G%2").arg(conf).arg(k)}, {"InjuryType", conf},
                                          {"Overall", 90 + k}, {"BenchPos", 9}});
    }
    BuildAllStarLines();
    for (const char* conf : {"East", "West"}) {
        const QString c(conf);
        // LineNormal runs in units of five: centre, left wing, right wing and a defence pair.
        // Centres therefore stand at 1, 6, 11 and 16, and the pairs at 4-5, 9-10 and 14-15. The
        // fourth unit has forwards only, 16 to 18, which makes 18 places for 18 skaters.
        EXPECT_EQ(places(c + "C1"), (QList<int>{1, 1, 0, 2}));
        EXPECT_EQ(places(c + "C2"), (QList<int>{6, 6, 6, 0}));
        EXPECT_EQ(places(c + "C3"), (QList<int>{11, 0, 1, 0}));
        EXPECT_EQ(places(c + "C4"), (QList<int>{16, 0, 0, 0}));
        EXPECT_EQ(places(c + "LW1"), (QList<int>{2, 2, 2, 1}));
        EXPECT_EQ(places(c + "LW2"), (QList<int>{7, 0, 0, 5}));
        EXPECT_EQ(places(c + "LW3"), (QList<int>{12, 7, 0, 0}));
        EXPECT_EQ(places(c + "LW4"), (QList<int>{17, 0, 7, 0}));
        EXPECT_EQ(places(c + "RW1"), (QList<int>{3, 3, 0, 3}));
        EXPECT_EQ(places(c + "RW2"), (QList<int>{8, 0, 3, 4}));
        EXPECT_EQ(places(c + "RW3"), (QList<int>{13, 8, 0, 0}));
        EXPECT_EQ(places(c + "RW4"), (QList<int>{18, 0, 8, 0}));
        EXPECT_EQ(places(c + "D1"), (QList<int>{4, 4, 4, 0}));
        EXPECT_EQ(places(c + "D2"), (QList<int>{5, 5, 0, 0}));
        EXPECT_EQ(places(c + "D3"), (QList<int>{9, 9, 5, 0}));
        EXPECT_EQ(places(c + "D4"), (QList<int>{10, 10, 9, 0}));
        EXPECT_EQ(places(c + "D5"), (QList<int>{14, 0, 10, 0}));
        EXPECT_EQ(places(c + "D6"), (QList<int>{15, 0, 0, 0}));
        EXPECT_EQ(lg.Get("tblGardiensStar", "BenchPos", "Nom = ?", {c + "G3"}).toInt(), 1);
        EXPECT_EQ(lg.Get("tblGardiensStar", "BenchPos", "Nom = ?", {c + "G1"}).toInt(), 3);
    }
    EXPECT_EQ(lg.Count("tblJoueursStar", "LineNormal >= 19"), 0);
}

TEST_F(AllStarTest, ThreeCentresFallBackOnEveryoneStillFreeAndSparesCountPerConference)
{
    // The East has three centres, one short of the four centre places, so its centre pass ranks
    // all healthy skaters by Overall: Top 95, C1 90, D1 85, C2 80, C3 70. They take 1, 6, 11, 16
    // and then 19.
    star("C1", "East", "C", 90);
    star("C2", "East", "C", 80);
    star("C3", "East", "C", 70);
    star("Top", "East", "LW", 95);
    star("D1", "East", "D", 85);
    star("D9", "East", "D", 60, {{"Injury", true}});
    star("Wext", "West", "C", 50);
    star("Wext2", "West", "C", 40);
    star("Wext3", "West", "C", 30);
    for (int k = 1; k <= 4; ++k)
        star(QString("WC%1").arg(k), "West", "C", 60 + k);
    BuildAllStarLines();
    // Centre pass over every free skater: Top, C1, D1, C2, C3.
    EXPECT_EQ(places("Top"), (QList<int>{1, 1, 0, 2}));
    EXPECT_EQ(places("C1"), (QList<int>{6, 6, 6, 0}));
    EXPECT_EQ(places("D1"), (QList<int>{11, 0, 1, 0}));
    EXPECT_EQ(places("C2"), (QList<int>{16, 0, 0, 0}));
    EXPECT_EQ(places("C3"), (QList<int>{19, 0, 0, 0}));
    // The injured defenceman gets no place in the passes and is the first East spare.
    EXPECT_EQ(places("D9"), (QList<int>{22, 0, 0, 0}));
    // West: six centres, the fifth at 19, the sixth a spare numbered from 22 anew.
    EXPECT_EQ(places("Wext"), (QList<int>{19, 0, 0, 0}));
    // The West has no wingers at all, yet the centres left over stay spares and are not moved into
    // the empty wing places.
    EXPECT_EQ(places("Wext2"), (QList<int>{22, 0, 0, 0}));
    EXPECT_EQ(places("Wext3"), (QList<int>{23, 0, 0, 0}));
    EXPECT_EQ(places("WC4"), (QList<int>{1, 1, 0, 2}));
}

TEST_F(AllStarTest, ArticleWithoutAnyAllStar)
{
    lg.AddSkater("Plekanec", "Montreal", "C", {{"CurStar", 50}});
    // Blesse has the higher CurStar but is injured, so the disappointed player of the second story
    // must be Plekanec.
    lg.AddSkater("Blesse", "Montreal", "C", {{"CurStar", 90}, {"Injury", true}});
    WriteAllStarArticle();
    EXPECT_EQ(headline(1), "Blasphême : Aucun joueur de Montreal au match des étoiles !");
    EXPECT_EQ(article(1),
              "Est-ce un signe du manque d'éclat de notre équipe ? Reste qu'après avoir procéder à la sélection annuelle "
              "du match des étoiles, aucun membre de Montreal n'a été retenu. On pouvait entendre certains joueurs "
              "maugréer dans le vestiaire lorsque qu'un membre des médias a annoncé la pathétique nouvelle aux joueurs.");
    EXPECT_EQ(picture(1), lg.folder() + "\\Images\\Logos\\Montreal.gif");
    EXPECT_EQ(headline(2), "Plekanec déçu de ne pas avoir reçu d'invitation...");
    EXPECT_EQ(article(2),
              "S'il y a un joueur qui s'attendait bien à recevoir une invitation, c'est Plekanec. Il dit qu'il croit "
              "connaître une bonne saison et que les dirigeants devraient revenir à l'ancien règlement qui obligeait la "
              "sélection d'au moins un membre de chaque équipe. On dirait qu'il a prit cette nouvelle un peu trop au "
              "sérieux...");
    EXPECT_EQ(picture(2), lg.folder() + "\\Images\\Joueurs\\Plekanec.jpg");
    EXPECT_EQ(lg.Get("tblHeadlines", "Priority", "Page = 1 AND NoArticle = 2").toInt(), 20);
    EXPECT_EQ(headline(3), "x");
}

TEST_F(AllStarTest, ArticleForOneStarNamesTheNextHealthySkater)
{
    lg.AddSkater("Pacioretty", "Montreal", "LW", {{"CurStar", 90}});
    lg.AddSkater("Gallagher", "Montreal", "RW", {{"CurStar", 80}});
    // Being in the star table takes Pacioretty out of the running for the second story, although
    // his 90 beats Gallagher's 80.
    lg.Insert("tblJoueursStar", {{"Nom", "Pacioretty"}, {"Equipe", "Montreal"}, {"InjuryType", "East"}});
    WriteAllStarArticle();
    EXPECT_EQ(headline(1), "Pacioretty, seul représentant de Montreal au match des étoiles.");
    EXPECT_EQ(picture(1), lg.folder() + "\\Images\\Joueurs\\Pacioretty.jpg");
    EXPECT_EQ(headline(2), "Gallagher déçu de ne pas avoir reçu d'invitation...");
    EXPECT_TRUE(article(2).endsWith("c'est Gallagher. Il dit qu'il croit connaître une bonne saison et qu'il aurait "
                                    "mérité de prendre part à cette classique. Il s'est dit cependant heureux pour son "
                                    "coéquipier, même s'il n'avait pas l'intention de célébrer avec lui. Bravo pour "
                                    "l'esprit d'équipe..."));
}

TEST_F(AllStarTest, ArticleForOneStarWithNobodyLeftBlanksRowTwo)
{
    lg.AddSkater("Pacioretty", "Montreal", "LW", {{"CurStar", 90}});
    lg.Insert("tblJoueursStar", {{"Nom", "Pacioretty"}, {"Equipe", "Montreal"}, {"InjuryType", "East"}});
    WriteAllStarArticle();
    // Row two is wiped to single spaces and priority 0. Left alone, it would go on showing the
    // story that stood there before, here "x".
    EXPECT_EQ(headline(2), " ");
    EXPECT_EQ(article(2), " ");
    EXPECT_EQ(lg.Get("tblHeadlines", "Priority", "Page = 1 AND NoArticle = 2").toInt(), 0);
}

TEST_F(AllStarTest, ArticleForASkaterAndAGoalie)
{
    // The goalie is stored first, but the headline names the skater first: skaters come before
    // goalies whatever the order of insertion.
    lg.Insert("tblGardiensStar", {{"Nom", "Price"}, {"Equipe", "Montreal"}, {"InjuryType", "East"}});
    lg.Insert("tblJoueursStar", {{"Nom", "Subban"}, {"Equipe", "Montreal"}, {"InjuryType", "East"}});
    WriteAllStarArticle();
    EXPECT_EQ(headline(1), "Subban et Price nous représenteront parmis les étoiles !");
    EXPECT_EQ(headline(2), "Price surpris par cette invitation !");
    EXPECT_EQ(article(2), "Alors que Subban semblait ravi mais pas surpris par son invitation, Price jubilait. Il a "
                          "mentionné qu'il s'agissait d'un grand honneur et qu'il ne s'attendait pas à recevoir une "
                          "invitation pour la classique annuelle. Il promet de tout faire pour revenir avec la victoire !");
    EXPECT_EQ(picture(2), lg.folder() + "\\Images\\Joueurs\\Price.jpg");
}

TEST_F(AllStarTest, ArticleForFiveStars)
{
    for (const char* nom : {"A", "B", "C", "D"})
        lg.Insert("tblJoueursStar", {{"Nom", nom}, {"Equipe", "Montreal"}, {"InjuryType", "East"}});
    lg.Insert("tblGardiensStar", {{"Nom", "G"}, {"Equipe", "Montreal"}, {"InjuryType", "East"}});
    // A Boston player must be neither counted nor named, so four skaters and one goalie make 5.
    lg.Insert("tblJoueursStar", {{"Nom", "Autre"}, {"Equipe", "Boston"}, {"InjuryType", "East"}});
    WriteAllStarArticle();
    EXPECT_EQ(headline(1), "Incroyable ! Nous aurons 5 représentants au match des étoiles !");
    EXPECT_EQ(article(1), "Oui ! Vous avez bien lu ! Pas moins de 5 joueurs (A / B / C / D / G) Marc Bergevin a tenu à "
                          "féliciter tous les joueurs choisis personnellement. Gageons qu'à la fin de la journée, il "
                          "avait mal à la main !");
    EXPECT_EQ(headline(2), "A y va d'une prédiction courageuse !");
}
