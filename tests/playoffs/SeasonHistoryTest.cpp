/*
 * Checks how a season's outcome reaches the database: the history row with its best players and
 * verdict, the three confidence figures of the user's club, and the standing of the coaches. Each
 * test fills a league, calls the function and reads the tables back. The history tests also depend
 * on the global Run, whose UserTeam and SeasonYear are set before any call. The confidence update
 * reads the verdict from the newest history row, so rows must go in oldest first. The coach test
 * needs no history and works from the conference ranks alone.
 */
#include "TestLeague.h"

#include "data/LeagueFile.h"
#include "playoffs/SeasonHistory.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A club whose rows each have a near miss beside them. D. Autre has the highest CurStar and no
// experience but plays for Toronto. G. Adjoint is in the right league with the wrong function, and
// H. Ferme has the right function in the wrong league. Changing one of these values can make a
// test pass for the wrong reason.
struct HistoryLeague {
    TestLeague league;
    HistoryLeague()
    {
        ::Run.UserTeam = "Montreal";
        ::Run.SeasonYear = 2006;
        league.AddTeam("Montreal", {{"RankConf", 8}, {"Points", 91}, {"FaithPrez", 50}, {"FaithPopu", 50},
                                    {"FaithPlayer", 50}});
        league.AddSkater("A. Tremblay", "Montreal", "C", {{"CurStar", 8.5}, {"Experience", 6}});
        league.AddSkater("B. Gagnon", "Montreal", "D", {{"CurStar", 7.5}, {"Experience", 3}});
        league.AddSkater("C. Roy", "Montreal", "D", {{"CurStar", 6.0}, {"Experience", 0}});
        league.AddSkater("D. Autre", "Toronto", "C", {{"CurStar", 9.9}, {"Experience", 0}});
        league.AddGoalie("E. Cote", "Montreal", {{"CurStar", 7.0}, {"Experience", 4}});
        league.AddGoalie("F. Jeune", "Montreal", {{"CurStar", 6.0}, {"Experience", 0}});
        league.Insert("tblCoach", {{"Nom", "G. Adjoint"}, {"Equipe", "Montreal"}, {"Fonction", "Adjoint"}, {"Ligue", "DUV"}});
        league.Insert("tblCoach", {{"Nom", "H. Ferme"}, {"Equipe", "Montreal"}, {"Fonction", "Coach"}, {"Ligue", "AHL"}});
        league.Insert("tblCoach", {{"Nom", "J. Patron"}, {"Equipe", "Montreal"}, {"Fonction", "Coach"}, {"Ligue", "DUV"}});
    }
    QString latest(const char* field)
    {
        // The highest NoAuto marks the row added last, whatever its Year. The value comes back as
        // text, which is why the tests compare numbers with strings such as "91".
        return league.Get("tblDGHistory", field, "NoAuto = (Select Max(NoAuto) From tblDGHistory)").toString();
    }
};

TEST(SeasonHistory, AppendsTheSeasonWithItsBestPlayersAndFirstVerdict)
{
    HistoryLeague h;
    AppendSeasonHistory();
    EXPECT_EQ(h.latest("Year"), "2006");
    EXPECT_EQ(h.latest("PTS"), "91");
    EXPECT_EQ(h.latest("RankConf"), "8");
    // Rank 8 still makes the playoffs, so the outcome is not known yet. Moving the club to 9 below
    // is enough to turn the verdict into a miss.
    EXPECT_EQ(h.latest("PlayOffHistory"), "Inconnu");
    EXPECT_EQ(h.latest("BestScorer"), "A. Tremblay");
    EXPECT_EQ(h.latest("BestDefense"), "B. Gagnon");
    EXPECT_EQ(h.latest("BestGoalie"), "E. Cote");
    EXPECT_EQ(h.latest("BestRookie"), "C. Roy");  // the rookie goalie only equals him
    EXPECT_EQ(h.latest("Coach"), "J. Patron");

    h.league.Update("tblTeam", {{"RankConf", 9}}, "Equipe = 'Montreal'");
    // At 6.0 the goalie only tied C. Roy and lost. At 6.5 he is strictly ahead and takes the
    // rookie place.
    h.league.Update("tblGardiens", {{"CurStar", 6.5}}, "Nom = 'F. Jeune'");
    ::Run.SeasonYear = 2007;
    AppendSeasonHistory();
    EXPECT_EQ(h.latest("PlayOffHistory"), QString::fromUtf8("Manqué les séries"));
    EXPECT_EQ(h.latest("BestRookie"), "F. Jeune");
    EXPECT_EQ(h.league.Count("tblDGHistory"), 2);

    // Rookie goalies but no rookie skater: nobody.
    h.league.Update("tblJoueurs", {{"Experience", 2}}, "Equipe = 'Montreal'");
    AppendSeasonHistory();
    // F. Jeune still has Experience 0, and so does Toronto's skater D. Autre, but neither of them
    // fills the place.
    EXPECT_EQ(h.latest("BestRookie"), "Aucun");
}

TEST(SeasonHistory, ConfidenceFollowsTheLatestVerdict)
{
    // Starting values sit near the limits to show that results stay within 1 and 100. After a
    // miss, 50 falls by 30 to 20, while 20 stops at 1. After a second round, 89 gains 10 and
    // reaches 99, while 95 stops at 100.
    struct Case { const char* verdict; int prez, popu, player; int expPrez, expPopu, expPlayer; } cases[] = {
        {"Inconnu", 50, 50, 50, 50, 50, 50},
        {"1ère Ronde, D VS Boston en 5 matchs", 50, 50, 50, 50, 50, 50},
        {"Manqué les séries", 20, 31, 50, 1, 1, 20},
        {"2e Ronde, D VS Boston en 6 matchs", 95, 89, 50, 100, 99, 60},
        {"Demi-Finale, D VS Boston en 7 matchs", 90, 80, 50, 100, 95, 65},
        {"Finale, D VS Boston en 4 matchs", 95, 60, 50, 100, 85, 75},
        {"Coupe !!!, V VS Boston en 6 matchs", 1, 40, 99, 100, 100, 100},
    };
    for (const Case& c : cases) {
        // A new league for each case keeps confidence and history rows from carrying over into the
        // next one.
        HistoryLeague h;
        // An older cup win that must be ignored. If it were read in place of the newer row, the
        // "Inconnu" case would no longer stay at 50.
        h.league.Insert("tblDGHistory", {{"Year", 2005}, {"PlayOffHistory", "Coupe !!!, V VS X en 4 matchs"}});
        h.league.Insert("tblDGHistory", {{"Year", 2006}, {"PlayOffHistory", QString::fromUtf8(c.verdict)}});
        h.league.Update("tblTeam", {{"FaithPrez", c.prez}, {"FaithPopu", c.popu}, {"FaithPlayer", c.player}},
                        "Equipe = 'Montreal'");
        UpdateFaithAfterPlayoffs();
        EXPECT_EQ(h.league.Get("tblTeam", "FaithPrez", "Equipe = 'Montreal'").toInt(), c.expPrez) << c.verdict;
        EXPECT_EQ(h.league.Get("tblTeam", "FaithPopu", "Equipe = 'Montreal'").toInt(), c.expPopu) << c.verdict;
        EXPECT_EQ(h.league.Get("tblTeam", "FaithPlayer", "Equipe = 'Montreal'").toInt(), c.expPlayer) << c.verdict;
    }
}

TEST(SeasonHistory, CoachesOfMissedClubsLoseAndPlayoffCoachesAppear)
{
    TestLeague league;
    std::map<QString, int> rankOf;
    int east = 0, west = 0;
    for (const ClubAlignment& c : DefaultAlignment()) {
        // Ranks are counted separately in each conference, in alignment order, so every rank up to
        // 8 occurs twice in the league.
        const int rank = c.Conference == "East" ? ++east : ++west;
        rankOf[c.Equipe] = rank;
        league.AddTeam(c.Equipe, {{"RankConf", rank}});
        // Rank 1 marks head coaches and Rank 2 assistants, which lets the queries below tell them
        // apart. The coaches at rank 12 start at 20 instead of 60 to reach the lower limit.
        league.Insert("tblCoach", {{"Nom", "Coach " + c.Equipe}, {"Equipe", c.Equipe}, {"Fonction", "Coach"},
                                   {"Ligue", "DUV"}, {"Rank", 1}, {"Faith", rank == 12 ? 20 : 60}, {"PlayOffApp", 2}});
        // An assistant of the same club is never touched.
        league.Insert("tblCoach", {{"Nom", "Adjoint " + c.Equipe}, {"Equipe", c.Equipe}, {"Fonction", "Adjoint"},
                                   {"Ligue", "DUV"}, {"Rank", 2}, {"Faith", 60}, {"PlayOffApp", 0}});
    }
    PenalizeMissedPlayoffCoaches();
    CountCoachPlayoffAppearances();

    EXPECT_EQ(league.Count("tblCoach", "Faith < 60"), 14);
    EXPECT_EQ(league.Count("tblCoach", "Faith = 1"), 2);   // 20 drops to 1
    // 60 less 25 gives 35. These 12 and the two coaches stopped at 1 make up the 14 who missed.
    EXPECT_EQ(league.Count("tblCoach", "Faith = 35"), 12);
    // Eight clubs from each of the two conferences go from 2 appearances to 3.
    EXPECT_EQ(league.Count("tblCoach", "PlayOffApp = 3"), 16);
    EXPECT_EQ(league.Count("tblCoach", "Rank = 2 And (Faith <> 60 Or PlayOffApp <> 0)"), 0);
    for (const auto& [team, rank] : rankOf) {
        const int app = league.Get("tblCoach", "PlayOffApp", "Equipe = ? And Rank = 1", {team}).toInt();
        if (rank <= 8)
            EXPECT_EQ(app, 3) << team.toStdString();
        else
            EXPECT_EQ(app, 2) << team.toStdString();
    }
}

}  // namespace
