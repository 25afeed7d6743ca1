/*
 * Checks what CrownCupChampion leaves behind once a final is decided: the series winner, the
 * club's cup flag, the trophies, the coach's cup count, the top three players and a queued
 * headline. Each test builds a FinalLeague, adds players with their playoff stars, makes the call,
 * then reads the tables and the global Run back. The fixture's constructor overwrites the score
 * and the user's club in Run, so a test that wants other values must set them after building it.
 */
#include "KillPoints.h"
#include "TestLeague.h"

#include "playoffs/CupChampion.h"
#include "playoffs/PlayoffBracket.h"

#include <gtest/gtest.h>

namespace {

// A final won by Boston at home over Buffalo; Toronto is a club that did not get there.
struct FinalLeague {
    TestLeague league;
    FinalLeague()
    {
        // Fifteen series make a four-round bracket: 8 + 4 + 2 + 1. The call has to find the last
        // one by its name, 'Finales', and replace the "NA".
        for (int s = 1; s <= 15; ++s)
            league.Insert("tblPlayOffStruct", {{"NoAuto", s}, {"Serie", PlayoffSeriesName(s)}, {"Winner", "NA"}});
        for (const char* t : {"Boston", "Buffalo", "Toronto"})
            league.AddTeam(t, {{"WonCup", false}});
        // Two coaches of one club with different ranks: the cup must go to Rank 1 (2 becomes 3)
        // while Rank 2 stays at 0.
        league.Insert("tblCoach", {{"Nom", "C. Boston"}, {"Equipe", "Boston"}, {"Rank", 1}, {"Cup", 2}});
        league.Insert("tblCoach", {{"Nom", "A. Boston"}, {"Equipe", "Boston"}, {"Rank", 2}, {"Cup", 0}});
        // At 20.0 stars the Toronto players outrank both finalists' players, so they would take
        // the top places if the choice were not limited to the two clubs in the final.
        league.AddSkater("T. Autre", "Toronto", "C", {{"PlayOffsStar", 20.0}});
        league.AddGoalie("U. Autre", "Toronto", {{"PlayOffsStar", 20.0}});
        ::Run.SeasonYear = 2006;
        ::Run.UserTeam = "Toronto";
        ::Run.AppFolder = "C:\\Jeu";
        ::Run.HomeTeam = "Boston";
        ::Run.AwayTeam = "Buffalo";
        ::Run.HomeGoals = 3;
        ::Run.AwayGoals = 2;
    }
    QString trophy(const char* award)
    {
        // Trophies carry the year after Run.SeasonYear: a 2006 season is looked up under 2007.
        return league.Get("tblTrophees", "Name1", "Award = ? And Year = 2007", {award}).toString();
    }
    // Row 1 is the reused row when a test puts a free one in the queue, and the added row when the
    // queue starts empty.
    QString queued(const char* field) { return league.Get("tblHeadlinesAction", field, "rowid = 1").toString(); }
};

TEST(CupChampion, RecordsTheChampionTheFinalistAndTheirTrophies)
{
    FinalLeague f;
    // By stars the order is 9.1, 8.8, 8.4, 7.5, 7.0, 6.0, so the first three mix both clubs and
    // both kinds of player.
    f.league.AddSkater("S. Un", "Boston", "C", {{"PlayOffsStar", 9.1}, {"PlayOffsButs", 12}, {"PlayOffsPasses", 15},
                                                {"PlayOffsPoints", 27}, {"PlayOffsPIM", 8}});
    f.league.AddSkater("S. Deux", "Buffalo", "LW", {{"PlayOffsStar", 8.4}});
    f.league.AddSkater("S. Trois", "Boston", "D", {{"PlayOffsStar", 7.0}});
    f.league.AddGoalie("G. Un", "Buffalo", {{"PlayOffsStar", 8.8}});
    f.league.AddGoalie("G. Deux", "Boston", {{"PlayOffsStar", 7.5}});
    f.league.AddGoalie("G. Trois", "Boston", {{"PlayOffsStar", 6.0}});
    // A row of the queue is free: it is reused rather than a row added.
    f.league.Insert("tblHeadlinesAction", {{"Page", 3}, {"Headline", "None"}});

    CrownCupChampion();

    EXPECT_EQ(f.league.Get("tblPlayOffStruct", "Winner", "Serie = 'Finales'").toString(), "Boston");
    EXPECT_TRUE(f.league.Get("tblTeam", "WonCup", "Equipe = 'Boston'").toBool());
    EXPECT_FALSE(f.league.Get("tblTeam", "WonCup", "Equipe = 'Buffalo'").toBool());
    EXPECT_EQ(f.trophy("Stanley"), "Boston");
    EXPECT_EQ(f.trophy("Finaliste"), "Buffalo");
    EXPECT_EQ(f.trophy("Connie Smythe"), "S. Un");
    // Exactly one row for each of the three awards; a fourth would mean one was written twice.
    EXPECT_EQ(f.league.Count("tblTrophees"), 3);
    EXPECT_EQ(f.league.Get("tblCoach", "Cup", "Nom = 'C. Boston'").toInt(), 3);
    EXPECT_EQ(f.league.Get("tblCoach", "Cup", "Nom = 'A. Boston'").toInt(), 0);

    const std::array<QString, 3> names{"S. Un", "G. Un", "S. Deux"};
    const std::array<QString, 3> kinds{"F", "G", "F"};
    EXPECT_EQ(::Run.TopThreeNames, names);
    EXPECT_EQ(::Run.TopThreeKinds, kinds);
    EXPECT_FLOAT_EQ(::Run.TopThreeScores[1], 8.8f);

    EXPECT_EQ(f.league.Count("tblHeadlinesAction"), 1);
    // The free row had Page 3. It becomes 2 because the user's club, Toronto, did not play in the
    // final.
    EXPECT_EQ(f.queued("Page"), "2");
    EXPECT_EQ(f.queued("Priority"), "12");
    EXPECT_EQ(f.queued("Headline"), QString::fromUtf8("S. Un joueur le plus utile en séries !"));
    EXPECT_EQ(f.queued("Article"),
              QString::fromUtf8("S. Un, de Boston, a été nommé joueur le plus utile en séries. Il a su élever son jeu "
                                "d'un cran en cette période de l'année. En série cette année, ce joueur a enregistré 12 "
                                "buts et ajouté 15 assistances pour un total de 27 points, ainsi que 8 minutes de "
                                "pénalité. Un honneur bien mérité."));
    EXPECT_EQ(f.queued("Picture"), "C:\\Jeu\\Images\\Joueurs\\S. Un.jpg");
}

TEST(CupChampion, AKillLeavesTheCrowningWholeOrNotBegun)
{
    FinalLeague f;
    f.league.AddSkater("S. Un", "Boston", "C", {{"PlayOffsStar", 9.1}});
    // "Not begun" alone would also be satisfied by a call that never wrote, so the trophy read
    // afterwards shows that the crowning does get finished.
    ExpectWholeAtEveryKill(f.league.db(), TestLeague::Key, [] { CrownCupChampion(); });
    EXPECT_EQ(f.trophy("Connie Smythe"), "S. Un");
}

TEST(CupChampion, GoalieNamedWhenHeBeatsTheBestSkater)
{
    // The goalie needs strictly more stars than the best skater, who has 9.1: 9.1 leaves the
    // skater first, 9.2 puts the goalie there.
    struct Case { double goalie; const char* mvp; const char* kind; } cases[] = {
        {9.1, "S. Un", "F"},  // equal: the skater stays first
        {9.2, "G. Un", "G"},
    };
    for (const Case& c : cases) {
        // A new league for each case, so that the headline of the second is again row 1 and the
        // first case's trophy is not found.
        FinalLeague f;
        ::Run.UserTeam = "Buffalo";  // a finalist, even the loser, reads it on page 1
        f.league.AddSkater("S. Un", "Boston", "C", {{"PlayOffsStar", 9.1}});
        // The article shows 2.345 as 2,35, with two decimals and a comma, and 92 as .092, padded
        // to three digits.
        f.league.AddGoalie("G. Un", "Buffalo", {{"PlayOffsStar", c.goalie}, {"PlayOffsV", 11}, {"PlayOffsMatch", 18},
                                                {"PlayOffsMBA", 2.345}, {"PlayOffsPCT", 92}});
        CrownCupChampion();
        // Fewer than three players fill the places they have.
        EXPECT_EQ(::Run.TopThreeNames[0], c.mvp);
        EXPECT_EQ(::Run.TopThreeKinds[0], c.kind);
        EXPECT_EQ(::Run.TopThreeNames[2], "");
        EXPECT_EQ(f.trophy("Connie Smythe"), c.mvp);
        EXPECT_EQ(f.queued("Page"), "1");
        if (QString(c.kind) == "G") {
            EXPECT_EQ(f.queued("Article"),
                      QString::fromUtf8("G. Un, de Buffalo, a été nommé joueur le plus utile en séries. Il a su élever "
                                        "son jeu d'un cran en cette période de l'année. En série cette année, ce gardien "
                                        "a enregistré 11 victoires en 18 parties, présentant une moyenne de buts "
                                        "accordés de 2,35 et un pourcentage d'arrêt de .092. Un honneur bien mérité..."));
        }
    }
}

TEST(CupChampion, AwayWinAndNoHeadCoach)
{
    FinalLeague f;
    ::Run.HomeGoals = 2;
    ::Run.AwayGoals = 2;  // equal goals: the visitors take it
    f.league.AddSkater("S. Un", "Buffalo", "C", {{"PlayOffsStar", 5.0}});
    CrownCupChampion();
    EXPECT_EQ(f.trophy("Stanley"), "Buffalo");
    EXPECT_EQ(f.trophy("Finaliste"), "Boston");
    // Buffalo has no coach row, so no count goes up; the call must still finish, and the losing
    // club's coach keeps his 2.
    EXPECT_EQ(f.league.Get("tblCoach", "Cup", "Nom = 'C. Boston'").toInt(), 2);
}

}  // namespace
