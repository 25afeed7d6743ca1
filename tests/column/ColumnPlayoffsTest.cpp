/*
 * Checks the column's playoff and late-season weeks through the stories they leave on page 4.
 * Predictions take two clubs from the standings or from the schedule, turn their points gap into a
 * verdict, and word the story and choose the logo from it. The performer weeks rank skaters by
 * playoff stars, merge the goalies into that ranking, and tell the story with the figures of the
 * player who comes out. The remaining tests cover the limits that decide who may be cited, and the
 * slots left blank when nobody qualifies.
 */
#include "ColumnFixture.h"

#include "column/ColumnWriters.h"

#include <gtest/gtest.h>

namespace {

// The gap is the favourite's points minus the challenger's. The bands are 31 and up, 16 to 30, 11
// to 15, and 10 or less. A favourite ahead by up to 10 points is therefore still predicted to
// lose, as is one who trails.
TEST(ColumnPredictions, VerdictBandsOfTheGap)
{
    const std::pair<int, ColumnVerdict> cases[] = {
        {31, ColumnVerdict::Easy},   {30, ColumnVerdict::Comfortable}, {16, ColumnVerdict::Comfortable},
        {15, ColumnVerdict::Narrow}, {11, ColumnVerdict::Narrow},      {10, ColumnVerdict::Upset},
        {0, ColumnVerdict::Upset},   {-1, ColumnVerdict::Upset},
    };
    for (const auto& [gap, verdict] : cases)
        EXPECT_EQ(ColumnSeriesVerdict(gap), verdict) << gap;
}

// Week 91, slot 1 (East 3rd against East 6th): headline, body and the winner's logo by the gap;
// the two other series have no club at their ranks, so their slots stay blank.
TEST(ColumnPredictions, FirstRoundSlotOneByGap)
{
    ColumnLeague league(91);
    league.AddTeams();
    league.Update(QStringLiteral("tblTeam"), {{"RankConf", 3}, {"Points", 100}}, QStringLiteral("Equipe = 'Boston'"));
    struct Case {
        int challengerPoints;
        const char* headline;
        const char* articleStart;
        const char* articleEnd;
        const char* winner;
    };
    // Boston stays at 100 points, so the challenger's points set the gap: 69 gives 31, 70 gives
    // 30, 85 gives 15, 89 gives 11, 90 gives 10 and 101 gives -1. These are the edges of the
    // verdict bands, and the winner changes between 89 and 90.
    const Case cases[] = {
        {69, "Boston vont l'emporter facilement !", "Je ne vois vraiment pas comment Ottawa pourrait espérer avoir une chance contre Boston. ",
         "Résultat : Boston en 5 petits matchs !", "Boston"},
        {70, "Boston devrait gagner sans trop de problèmes !", "Ce n'est pas la volonté qui manque à Ottawa, mais",
         "Ma prédiction : Boston en 6 matchs !", "Boston"},
        {85, "Boston vont l'emporter à l'arrachée !", "Voilà une série qui s'annonce palpitante, mais je crois qu'au bout du compte, Ottawa risque",
         "Boston ressortira grand gagnant. Ils devraient l'emporter en 7 matchs !", "Boston"},
        {89, "Boston vont l'emporter à l'arrachée !", "Voilà une série", "en 7 matchs !", "Boston"},
        {90, "Ottawa vont sortir les champions de division !",
         "Je prédis ici une fin de saison abrupte pour Boston. Ottawa a tout ce qu'il faut pour sortir Boston de leur plan de match",
         "Ma prédiction mes amis : Ottawa en 6 matchs !", "Ottawa"},
        {101, "Ottawa vont sortir les champions de division !", "Je prédis ici une fin de saison abrupte pour Boston. ", " en 6 matchs !",
         "Ottawa"},
    };
    for (const Case& c : cases) {
        // Only the challenger changes from case to case; each run of the column overwrites the
        // story of the case before it.
        league.Update(QStringLiteral("tblTeam"), {{"RankConf", 6}, {"Points", c.challengerPoints}}, QStringLiteral("Equipe = 'Ottawa'"));
        WriteColumnistPage();
        EXPECT_EQ(league.Headline(1), QString::fromUtf8(c.headline)) << c.challengerPoints;
        EXPECT_TRUE(league.Article(1).startsWith(QString::fromUtf8(c.articleStart))) << league.Article(1).toStdString();
        EXPECT_TRUE(league.Article(1).endsWith(QString::fromUtf8(c.articleEnd))) << league.Article(1).toStdString();
        EXPECT_EQ(league.Picture(1), league.Logo(QString::fromLatin1(c.winner)));
        EXPECT_EQ(league.Priority(1), 4);
        EXPECT_TRUE(league.Blank(2));
        EXPECT_TRUE(league.Blank(3));
    }
}

// Slot 3 of the first two rounds predicts shorter series; an upset that names the favourite has
// no blank before its "!"; a game that is not in the schedule leaves its slot blank.
TEST(ColumnPredictions, SecondRoundFromTheGamesOfTheSchedule)
{
    ColumnLeague league(98);
    league.AddTeams();
    league.Update(QStringLiteral("tblTeam"), {{"Points", 90}}, QString());
    league.Update(QStringLiteral("tblTeam"), {{"Points", 121}}, QStringLiteral("Equipe = 'Dallas'"));
    // The first club named is the favourite. Games 1349 and 1351 feed slots 1 and 3, and 1350 is
    // left out so that slot 2 has no clubs to compare.
    league.AddGame(1349, 98, QStringLiteral("Boston"), QStringLiteral("Ottawa"), false);
    league.AddGame(1351, 98, QStringLiteral("Dallas"), QStringLiteral("Calgary"), false);
    league.Update(QStringLiteral("tblTeam"), {{"Points", 95}}, QStringLiteral("Equipe = 'Ottawa'"));
    WriteColumnistPage();
    // Boston's 90 points against Ottawa's 95 give a gap of -5, so the challenger is picked.
    EXPECT_EQ(league.Headline(1), QStringLiteral("Ottawa seront de la demi-finale !"));
    EXPECT_TRUE(league.Article(1).startsWith(QStringLiteral("Je prédis ici une série âprement disputée. Ottawa a tout")));
    EXPECT_TRUE(league.Blank(2));
    // Dallas leads 121 to 90, a gap of 31, which is the lowest that counts as easy.
    EXPECT_EQ(league.Headline(3), QStringLiteral("Dallas en quatre petits matchs !"));
    EXPECT_TRUE(league.Article(3).endsWith(QStringLiteral("Résultat : Dallas en 4 petits matchs !")));

    // At 80 points Dallas is 10 behind Calgary, so the same game turns into an upset and the logo
    // changes with it.
    league.Update(QStringLiteral("tblTeam"), {{"Points", 80}}, QStringLiteral("Equipe = 'Dallas'"));
    WriteColumnistPage();
    EXPECT_EQ(league.Headline(3), QStringLiteral("Calgary vaincront Dallas!"));
    EXPECT_EQ(league.Picture(3), league.Logo(QStringLiteral("Calgary")));
}

// Adds the clubs on construction, so a test can go straight to games and rosters.
struct PlayoffLeague : ColumnLeague {
    explicit PlayoffLeague(int week) : ColumnLeague(week) { AddTeams(); }
    // Three skaters and three goalies of a club, with the playoff stars given.
    void Roster(const QString& team, std::array<int, 3> skaters, std::array<int, 3> goalies)
    {
        // Player names start with the club's first three letters, as in BosS1 or DalG2, so the
        // clubs used together must differ in those letters.
        const QString key = team.left(3);
        for (int i = 0; i < 3; ++i) {
            // Goals and points grow with the index, so 5 goals and 12 points in a story belong to
            // the club's first skater and not to a neighbour.
            AddSkater(key + QStringLiteral("S%1").arg(i + 1), team, QStringLiteral("C"),
                      {{"PlayOffsStar", skaters[size_t(i)]}, {"PlayOffsButs", 5 + i}, {"PlayOffsPasses", 7}, {"PlayOffsPoints", 12 + i},
                       {"PlayOffsPIM", 4}, {"PlayOffsMatch", 9}});
            // The stories print these figures in another form: the average 2.456 becomes "2,46",
            // and 915 becomes ".915".
            AddGoalie(key + QStringLiteral("G%1").arg(i + 1), team,
                      {{"PlayOffsStar", goalies[size_t(i)]}, {"PlayOffsV", 8}, {"PlayOffsMatch", 12}, {"PlayOffsMBA", 2.456},
                       {"PlayOffsPCT", 915}});
        }
    }
};

// Week 105: two predictions, then the best player of the four semi-finalists; a goalie equal to
// the best skater stays behind him.
TEST(ColumnPlayoffPerformers, SemiFinalsBestPlayerIsTheMergedFirst)
{
    PlayoffLeague league(105);
    league.AddGame(1377, 105, QStringLiteral("Boston"), QStringLiteral("Ottawa"), false);
    league.AddGame(1378, 105, QStringLiteral("Dallas"), QStringLiteral("Calgary"), false);
    league.Roster(QStringLiteral("Boston"), {5, 4, 3}, {2, 2, 2});
    // The skaters lead with 9, 6 and 5. Ottawa's goalie also has 9, so he fails to pass DalS1 and
    // goes in second, above the 6.
    league.Roster(QStringLiteral("Ottawa"), {6, 4, 3}, {9, 2, 2});
    league.Roster(QStringLiteral("Dallas"), {9, 4, 3}, {2, 2, 2});
    league.Roster(QStringLiteral("Calgary"), {1, 1, 1}, {1, 1, 1});
    // His 50 stars would win easily, but Toronto plays in neither game, so he must not be
    // considered.
    league.AddSkater(QStringLiteral("Absent"), QStringLiteral("Toronto"), QStringLiteral("C"), {{"PlayOffsStar", 50}});
    WriteColumnistPage();
    EXPECT_EQ(league.Priority(1), 4);
    EXPECT_EQ(league.Priority(2), 4);
    EXPECT_EQ(league.Headline(3), QStringLiteral("DalS1, meilleur joueur depuis le début des séries !"));
    EXPECT_EQ(league.Article(3),
              QStringLiteral("DalS1, de Dallas, semble bien parti pour mettre la main sur le trophée de joueur le plus utile en "
                             "séries. Il a su élever son jeu d'un cran en cette période de l'année. En série cette année, ce joueur a "
                             "enregistré 5 buts et ajouté 7 assistances pour un total de 12 points, ainsi que 4 minutes de pénalité. "
                             "Voyons voir s'il maintiendra la cadence..."));
    EXPECT_EQ(league.Picture(3), league.Photo(QStringLiteral("DalS1")));
}

// Weeks 106 and 115: a goalie strictly above every skater is told with his goalie figures,
// the two best skaters after him.
TEST(ColumnPlayoffPerformers, MvpCandidatesMergeGoalies)
{
    PlayoffLeague league(115);
    // The final is stored under round 113 while the column runs in week 115, so its clubs can't be
    // found by looking for games of the current week.
    league.AddGame(1392, 113, QStringLiteral("Boston"), QStringLiteral("Dallas"), false);
    league.AddGame(1379, 106, QStringLiteral("Boston"), QStringLiteral("Ottawa"), false);
    league.AddGame(1380, 106, QStringLiteral("Dallas"), QStringLiteral("Calgary"), false);
    league.Roster(QStringLiteral("Boston"), {5, 4, 3}, {12, 2, 2});
    league.Roster(QStringLiteral("Dallas"), {9, 4, 3}, {2, 2, 2});
    league.Roster(QStringLiteral("Ottawa"), {1, 1, 1}, {1, 1, 1});
    league.Roster(QStringLiteral("Calgary"), {8, 1, 1}, {1, 1, 1});
    // The same league gives a different third place each week. Week 115 looks at Boston and
    // Dallas, where 12, 9 and 5 lead to BosS1. Week 106 looks at four clubs, where Calgary's 8
    // comes in ahead of that 5.
    for (int week : {115, 106}) {
        league.Week(week);
        WriteColumnistPage();
        EXPECT_EQ(league.Headline(1), QStringLiteral("BosG1 est mon choix jusqu'à maintenant !"));
        EXPECT_EQ(league.Article(1),
                  QStringLiteral("Ce gardien a littéralement transporté son club sur ses épaules depuis le début des séries. Depuis le "
                                 "début de l'après-saison, il a enregistré 8 victoires en 12 parties, présentant une moyenne de buts "
                                 "accordés de 2,46 et un pourcentage d'arrêt de .915. Il recevra définitivement mon vote si son club "
                                 "remporte les grands honneurs !"));
        EXPECT_EQ(league.Headline(2), QStringLiteral("DalS1 connait des séries du tonnerre."));
        EXPECT_TRUE(league.Article(2).contains(QStringLiteral("Jouant pour Dallas, il a enregistré 5 buts et ajouté 7 assistances en "
                                                              "séries, en 9 parties. Il a beaucoup")));
        EXPECT_EQ(league.Headline(3), week == 115 ? QStringLiteral("BosS1 a élevé son jeu d'un cran.")
                                                  : QStringLiteral("CalS1 a élevé son jeu d'un cran."));
    }
}

// Week 112: the final's prediction, then the best player of each finalist; a finalist with
// fewer than three goalies gets no ranking and its slot stays blank.
TEST(ColumnPlayoffPerformers, FinalistsBestPlayerOnePerClub)
{
    PlayoffLeague league(112);
    league.AddGame(1391, 112, QStringLiteral("Boston"), QStringLiteral("Dallas"), false);
    // 100 against 88 is a gap of 12, inside the narrow band, hence the headline for a hard-won
    // series.
    league.Update(QStringLiteral("tblTeam"), {{"Points", 100}}, QStringLiteral("Equipe = 'Boston'"));
    league.Update(QStringLiteral("tblTeam"), {{"Points", 88}}, QStringLiteral("Equipe = 'Dallas'"));
    // Each club is ranked by itself: Boston's goalie passes its best skater 7 to 5, while Dallas
    // keeps its skater, 9 to 2.
    league.Roster(QStringLiteral("Boston"), {5, 4, 3}, {7, 2, 2});
    league.Roster(QStringLiteral("Dallas"), {9, 4, 3}, {2, 2, 2});
    WriteColumnistPage();
    EXPECT_EQ(league.Headline(1), QStringLiteral("Boston vont l'emporter à l'arrachée !"));
    EXPECT_EQ(league.Headline(2), QStringLiteral("BosG1, meilleur joueur de Boston depuis le début des séries"));
    EXPECT_TRUE(league.Article(2).startsWith(QStringLiteral("BosG1, de Boston, est la raison principale")));
    EXPECT_TRUE(league.Article(2).endsWith(QStringLiteral("ce gardien a enregistré 8 victoires en 12 parties, présentant une moyenne "
                                                          "de buts accordés de 2,46 et un pourcentage d'arrêt de .915. Est-ce qu'il "
                                                          "conduira son club aux grands honneurs ?")));
    EXPECT_EQ(league.Headline(3), QStringLiteral("DalS1 a porté Dallas sur ses épaules."));
    EXPECT_TRUE(league.Article(3).endsWith(QStringLiteral("4 minutes de pénalité. Reste maintenant un dernier défi de taille...")));

    // Removing one goalie leaves Dallas with two. The second run must then blank the story that
    // slot 3 held after the first, without touching Boston's slot.
    league.db().Exec(QStringLiteral("DELETE FROM tblGardiens WHERE Nom = 'DalG3'"));
    WriteColumnistPage();
    EXPECT_EQ(league.Priority(2), 4);
    EXPECT_TRUE(league.Blank(3));
}

// Weeks 99 and 102 take more than 60 games and fewer or more than 60 points, strictly.
TEST(ColumnPlayoffTopics, SixtyGamesAndPointsAreStrictLimits)
{
    ColumnLeague league(99);
    league.AddTeams();
    struct P {
        const char* nom;
        int games, points;
        double salary;
    };
    // Pile sits exactly on 60 points, and Court and Juste exactly on 60 games, so a limit that let
    // in equality would bring one of them onto the page. In week 99 that leaves Bas alone, with 61
    // games and 59 points.
    const P players[] = {{"Bas", 61, 59, 9e6},    {"Pile", 61, 60, 8e6},  {"Court", 60, 59, 7e6},
                         {"Haut", 61, 61, 1e6},   {"Juste", 60, 61, 5e5}, {"Fort", 70, 80, 2e6}};
    for (const P& p : players)
        league.AddSkater(QString::fromLatin1(p.nom), QStringLiteral("Boston"), QStringLiteral("C"),
                         {{"CurMatch", p.games}, {"CurPoints", p.points}, {"Salaire", p.salary}});
    WriteColumnistPage();
    EXPECT_EQ(league.Headline(1), QStringLiteral("Bas n'en donne pas assez."));
    EXPECT_TRUE(league.Blank(2));
    EXPECT_TRUE(league.Blank(3));

    league.Week(102);
    WriteColumnistPage();
    // Haut comes before Fort despite fewer points, as the one with the lower salary. Juste earns
    // less than both and would lead if 60 games were enough.
    EXPECT_EQ(league.Headline(1), QStringLiteral("Haut, l'aubaine de l'année."));
    EXPECT_EQ(league.Headline(2), QStringLiteral("Fort a dépassé les attentes"));
    EXPECT_TRUE(league.Blank(3));
}

// Week 90: a standing with no club leaves its slot blank; a farm player is never cited.
TEST(ColumnLateSeason, UnderdogsCiteRegularsOnly)
{
    ColumnLeague league(90);
    league.AddTeams();
    // Rank 7 feeds slot 1; no club is placed at the ranks the other two slots look for.
    league.Update(QStringLiteral("tblTeam"), {{"RankConf", 7}}, QStringLiteral("Equipe = 'Dallas'"));
    // With 50 goals he would be named first if the line number, 30 against 1 to 3 for the others,
    // did not rule him out.
    league.AddSkater(QStringLiteral("Ferme"), QStringLiteral("Dallas"), QStringLiteral("C"), {{"CurButs", 50}, {"LineNormal", 30}});
    // The tie at 25 also fixes the order in which equal scorers are named: N2, then N3.
    const int goals[] = {30, 25, 25};
    for (int i = 0; i < 3; ++i)
        league.AddSkater(QStringLiteral("N%1").arg(i + 1), QStringLiteral("Dallas"), QStringLiteral("C"),
                         {{"CurButs", goals[i]}, {"LineNormal", i + 1}});
    WriteColumnistPage();
    EXPECT_EQ(league.Headline(1), QStringLiteral("Dallas risque de causer des surprises !"));
    EXPECT_TRUE(league.Article(1).endsWith(
        QStringLiteral("Avec des joueurs comme N1 (30 buts), N2(25 buts) et N3(25 buts), je vous gage qu'ils risquent de causer une "
                       "grosse surprise.")));
    EXPECT_TRUE(league.Blank(2));
    EXPECT_TRUE(league.Blank(3));
}

}  // namespace
