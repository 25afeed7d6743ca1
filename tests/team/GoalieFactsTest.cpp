/*
 * Checks the sentences about the club's goalies and the strip that shows them. BuildGoalieFacts
 * takes the week number and returns ten entries: up to week 14 it draws on last season and
 * careers, later first on the current season, the week and the month. Career sentences and the
 * sponsor's line fill up a short list, and entries may stay empty. For the strip,
 * DrawGoalieFactEntry picks an entry, GoalieStripText pads it and GoalieStripTick shortens it
 * until its false asks for another draw. Whole sentences are compared, so wording, order and
 * number formats are fixed here.
 */
#include "TestLeague.h"

#include "support/ScriptedRandom.h"
#include "team/GoalieFacts.h"

#include <gtest/gtest.h>

namespace {

const QString kSponsor = QString::fromUtf8("Rinkovar Quillmere vous est présenté par Norvane");

class GoalieFactsTest : public ::testing::Test {
protected:
    void SetUp() override { ::Run.UserTeam = QStringLiteral("Montreal"); }
    TestLeague league;
};

TEST_F(GoalieFactsTest, ThisSeasonRanksTheClubsGoaliesInTheLeagueLists)
{
    // Ace leads Alpha in the four lists, so Alpha must come out #2: the rank is taken over the
    // whole league, not the club.
    league.AddGoalie("Ace", "Boston", {{"CurMatch", 20}, {"CurMBA", 1.9}, {"CurV", 15}, {"CurBL", 5}, {"CurPCT", 930}});
    league.AddGoalie("Alpha", "Montreal",
                     {{"CurMatch", 20}, {"CurMBA", 2.5}, {"CurV", 12}, {"CurBL", 2}, {"CurPCT", 915},
                      {"WeekStar", 3}, {"WeekV", 2}, {"WeekMBA", 1.5}, {"WeekMatch", 3},
                      {"MonthStar", 1}, {"MonthV", 5}, {"MonthMBA", 2.25}, {"MonthMatch", 8}});
    // Beta has no game this season: he is missing from the average and percentage lists but stands
    // in those of wins and shutouts with 0.
    league.AddGoalie("Beta", "Montreal", {{"CurMatch", 0}, {"CurV", 0}, {"WeekMatch", 0}, {"MonthMatch", 2},
                                          {"MonthV", 1}, {"MonthMBA", 3}});

    // 15 is the first week that speaks of the current season; 14, tested below, still speaks of
    // the last.
    const QStringList facts = BuildGoalieFacts(15);
    // The checks below index up to 9, so a shorter list has to end the test here.
    ASSERT_EQ(facts.size(), 10);
    EXPECT_EQ(facts[0], QString::fromUtf8("Alpha est présentement classé #2 pour la moyenne de buts accordés dans la DUV "
                                          "cette année avec une MBA de 2,50 ."));
    EXPECT_EQ(facts[1], QString::fromUtf8("Alpha est présentement classé #2 pour les victoires cette année dans la DUV "
                                          "avec un total de 12 victoires."));
    // Beta has no win but still stands third of three in the list of wins.
    EXPECT_EQ(facts[2], QString::fromUtf8("Beta est présentement classé #3 pour les victoires cette année dans la DUV "
                                          "avec un total de 0 victoires."));
    EXPECT_EQ(facts[3], QString::fromUtf8("Alpha est présentement classé #2 pour les blanchissages cette année dans la "
                                          "DUV avec un total de 2 blanchissages."));
    EXPECT_EQ(facts[4], QString::fromUtf8("Beta est présentement classé #3 pour les blanchissages cette année dans la "
                                          "DUV avec un total de 0 blanchissages."));
    EXPECT_EQ(facts[5], QString::fromUtf8("Alpha est présentement classé #2 pour le pourcentage d'arrêt cette année "
                                          "dans la DUV avec un pourcentage de .915 ."));
    // The week: Alpha always; Beta did not play this week.
    EXPECT_EQ(facts[6], QString::fromUtf8("Alpha a enregistré 2 victoires tout en maintenant une moyenne de buts "
                                          "accordés de 1,50 dans ses 3 derniers matchs."));
    // The month: both played.
    EXPECT_EQ(facts[7], QString::fromUtf8("Alpha a enregistré 5 victoires tout en maintenant une moyenne de buts "
                                          "accordés de 2,25 dans ses 8 derniers matchs."));
    EXPECT_EQ(facts[8], QString::fromUtf8("Beta a enregistré 1 victoires tout en maintenant une moyenne de buts "
                                          "accordés de 3,00 dans ses 2 derniers matchs."));
    // Nine facts: the tail does not run, entry 10 stays empty.
    EXPECT_EQ(facts[9], QString());
}

TEST_F(GoalieFactsTest, QuietClubAfterWeek14HoldsEightFactsAndTheStripNeverStalls)
{
    // Twenty-nine better goalies elsewhere keep the club out of every league list.
    for (int i = 0; i < 30; ++i)
        league.AddGoalie(QString("Top%1").arg(i), "Boston",
                         {{"CurMatch", 10}, {"CurMBA", 1.0}, {"CurV", 50}, {"CurBL", 9}, {"CurPCT", 990}});
    // Thirty goalies, Top0 to Top29, are ahead in the lists, so Alpha could be 31st at best, and
    // no ranking sentence appears.
    league.AddGoalie("Alpha", "Montreal", {{"CurMatch", 5}, {"CurMBA", 4.0}, {"CarV", 120}, {"WeekStar", 2}});
    league.AddGoalie("Beta", "Montreal", {{"CurMatch", 1}, {"CurMBA", 5.0}, {"CarV", 7}});

    const QStringList facts = BuildGoalieFacts(20);
    ASSERT_EQ(facts.size(), 10);
    // Two sentences of recent form for Alpha even with 0 wins, and none for Beta.
    EXPECT_TRUE(facts[0].startsWith("Alpha a enregistré 0 victoires tout en maintenant")) << facts[0].toStdString();
    EXPECT_TRUE(facts[1].startsWith("Alpha a enregistré 0 victoires tout en maintenant")) << facts[1].toStdString();
    // The career wins of the two goalies come next, then the sponsor's line, but only up to the
    // eighth entry; the last two stay empty.
    EXPECT_EQ(facts[2], QString::fromUtf8("Alpha a enregistré 120 victoires depuis qu'il a amorcé sa carrière dans la DUV."));
    EXPECT_EQ(facts[3], QString::fromUtf8("Beta a enregistré 7 victoires depuis qu'il a amorcé sa carrière dans la DUV."));
    for (int i = 4; i < 8; ++i)
        EXPECT_EQ(facts[i], kSponsor);
    EXPECT_TRUE(facts[8].isEmpty());
    EXPECT_TRUE(facts[9].isEmpty());

    // An empty entry on the strip is drawn again at the next tick.
    QString strip = GoalieStripText(facts[8]);
    EXPECT_FALSE(GoalieStripTick(strip));
}

TEST_F(GoalieFactsTest, UpToWeek14LastSeasonAndCareersAndTheListStopsAtTen)
{
    // Two goalies in four lists give eight sentences, and their career wins two more. Alpha's
    // career shutouts and games are filled in as well but find no room in the ten.
    league.AddGoalie("Alpha", "Montreal",
                     {{"LastMatch", 60}, {"LastMBA", 2.1}, {"LastV", 35}, {"LastBL", 6}, {"LastPCT", 921},
                      {"CarV", 200}, {"CarBL", 30}, {"CarMatch", 400}, {"Salaire", 3500000}});
    league.AddGoalie("Beta", "Montreal", {{"LastMatch", 20}, {"LastMBA", 3.0}, {"LastV", 8}, {"LastPCT", 890},
                                          {"CarV", 40}, {"CarMatch", 90}, {"Salaire", 750000}});

    const QStringList facts = BuildGoalieFacts(14);
    const QStringList expected = {
        "Alpha a terminé #1 pour la moyenne de buts accordés l'an dernier dans la DUV avec une MBA de 2,10 .",
        "Beta a terminé #2 pour la moyenne de buts accordés l'an dernier dans la DUV avec une MBA de 3,00 .",
        "Alpha a terminé #1 pour les victoires l'an dernier dans la DUV avec un total de 35 victoires.",
        "Beta a terminé #2 pour les victoires l'an dernier dans la DUV avec un total de 8 victoires.",
        "Alpha a terminé #1 pour les blanchissages l'an dernier dans la DUV avec un total de 6 blanchissages.",
        "Beta a terminé #2 pour les blanchissages l'an dernier dans la DUV avec un total de 0 blanchissages.",
        "Alpha a terminé #1 pour le pourcentage d'arrêt l'an dernier dans la DUV avec un pourcentage de .921 .",
        "Beta a terminé #2 pour le pourcentage d'arrêt l'an dernier dans la DUV avec un pourcentage de .890 .",
        "Alpha a enregistré 200 victoires depuis qu'il a amorcé sa carrière dans la DUV.",
        "Beta a enregistré 40 victoires depuis qu'il a amorcé sa carrière dans la DUV.",
    };
    // EXPECT lets the comparison go on after a wrong size, so the loop reads with value(), which
    // gives an empty string past the end.
    EXPECT_EQ(facts.size(), 10);
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(facts.value(i), QString::fromUtf8(expected[i].toUtf8())) << i;
}

TEST_F(GoalieFactsTest, CareerGamesSentenceCarriesTheSalaryAndLastSeasonEveryGoalie)
{
    // Outside every league list: the career and last-season steps carry the facts.
    for (int i = 0; i < 30; ++i)
        league.AddGoalie(QString("Top%1").arg(i), "Boston",
                         {{"LastMatch", 10}, {"LastMBA", 1.0}, {"LastV", 50}, {"LastBL", 9}, {"LastPCT", 990}});
    // CarV, CarBL and CarMatch give one sentence each, in that order, and last season's three
    // games give the fourth.
    league.AddGoalie("Alpha", "Montreal", {{"LastMatch", 3}, {"LastMBA", 4.5}, {"LastV", 1}, {"CarV", 9}, {"CarBL", 1},
                                           {"CarMatch", 25}, {"Salaire", 925000}});
    const QStringList facts = BuildGoalieFacts(3);
    EXPECT_EQ(facts[0], QString::fromUtf8("Alpha a enregistré 9 victoires depuis qu'il a amorcé sa carrière dans la DUV."));
    EXPECT_EQ(facts[1], QString::fromUtf8("Alpha a enregistré 1 blanchissages depuis qu'il a amorcé sa carrière dans la DUV."));
    // The thousands are parted by a no-break space, U+00A0, which looks like an ordinary space but
    // does not compare equal to it, hence the separate QChar.
    EXPECT_EQ(facts[2], QString::fromUtf8("Alpha a joué 25 parties depuis le début de sa carrière dans la DUV. Son salaire "
                                          "est présentement de 925") + QChar(0xA0) + QStringLiteral("000 $"));
    EXPECT_EQ(facts[3], QString::fromUtf8("Alpha a disputé 3 parties l'an passé. Il a maintenu une moyenne de buts accordés "
                                          "de 4,50 tout en remportant 1 matchs en 3 apparitions l'an passé."));
    // Four facts: the tail repeats the career sentences, then the sponsor's line fills up to ten.
    EXPECT_EQ(facts[4], facts[0]);
    // Only wins and shutouts are repeated; the games sentence with the salary is not, and index 6
    // is already the sponsor's.
    EXPECT_EQ(facts[5], facts[1]);
    for (int i = 6; i < 10; ++i)
        EXPECT_EQ(facts[i], kSponsor);
}

TEST_F(GoalieFactsTest, AClubWhoseKeyDiffersByAnAccentedCapitalIsAnotherClub)
{
    // The engine folds A to Z only: "QUÉBEC" is another club than "Québec", whose own goalies
    // `Equipe = ?` finds under "QUéBEC" as well.
    ::Run.UserTeam = QString::fromUtf8("Québec");
    // Rival's club differs from Québec by the capital É, Alpha's only by plain letters, so Alpha
    // is the club's goalie and Rival is not. Rival still heads the league lists, which puts Alpha
    // at #2.
    league.AddGoalie("Rival", QString::fromUtf8("QUÉBEC"), {{"CurMatch", 20}, {"CurMBA", 1.5}, {"CurV", 15}});
    league.AddGoalie("Alpha", QString::fromUtf8("QUéBEC"), {{"CurMatch", 20}, {"CurMBA", 2.5}, {"CurV", 12}});

    const QStringList facts = BuildGoalieFacts(15);
    EXPECT_EQ(facts.value(0), QString::fromUtf8("Alpha est présentement classé #2 pour la moyenne de buts accordés dans la "
                                                "DUV cette année avec une MBA de 2,50 ."));
    EXPECT_EQ(facts.value(1), QString::fromUtf8("Alpha est présentement classé #2 pour les victoires cette année dans la "
                                                "DUV avec un total de 12 victoires."));
    for (const QString& fact : facts)
        EXPECT_FALSE(fact.startsWith(QStringLiteral("Rival"))) << fact.toStdString();
}

TEST(GoalieFactsStrip, DrawsEntriesOneToNineWithHalvesToEven)
{
    // The entries agree with the draw times 8, rounded with halves to even, plus 1: 0.0625 gives
    // 0.5, hence 0 and entry 1; 0.1875 gives 1.5, hence 2 and entry 3; 0.3125 gives 2.5, hence 2
    // and entry 3 again. Entry 10 is out of reach.
    struct Case { float draw; int entry; } cases[] = {
        {0.0f, 1}, {0.0625f, 1}, {0.0626f, 2}, {0.1875f, 3}, {0.3125f, 3}, {0.5f, 5}, {0.9375f, 9}, {0.99f, 9}};
    for (const Case& c : cases) {
        ScriptedRandom rnd({c.draw});
        EXPECT_EQ(DrawGoalieFactEntry(), c.entry) << c.draw;
    }
}

TEST(GoalieFactsStrip, AFactOfSixtyCharactersStaysOneHundredTwentyTicks)
{
    const QString fact(60, QLatin1Char('x'));
    QString strip = GoalieStripText(fact);
    // 60 characters and 60 blanks make the 120 that the ticks below use up one at a time.
    EXPECT_EQ(strip.size(), 120);
    EXPECT_TRUE(strip.endsWith(QString(60, QLatin1Char(' '))));
    int ticks = 0;
    // The loop counts the ticks that return true, 119 from 120 characters down to 1; the false one
    // that ends it is added after.
    while (GoalieStripTick(strip))
        ++ticks;
    ++ticks;  // the tick that finds one character left draws again
    EXPECT_EQ(ticks, 120);
}

}  // namespace
