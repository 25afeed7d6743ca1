/*
 * Plays the firing and hiring of coaches by the computer clubs on a small league, then reads the
 * result back from its tables. The random draws are scripted, so each script must be in force
 * before the pass that consumes it. Boston is the user's club; Calgary and Pittsburgh are the
 * clubs whose coaches move. GetFarmCity needs no league and is checked through the run state it
 * writes to.
 */
#include "EngineTestDraws.h"
#include "KillPoints.h"
#include "ScriptedRandom.h"
#include "TestLeague.h"

#include "engine/ComputerCoaches.h"

#include <gtest/gtest.h>

namespace {


class ComputerCoachesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::Run.UserTeam = "Boston";
        for (const char* club : {"Boston", "Calgary", "Pittsburgh"})
            league.AddTeam(club);
    }
    // Rank sets the post: ranks 1 to 3 are in the DUV and higher ones in the farm club, and rank %
    // 3 gives the function. Rank 4 is thus the farm's "Coach" and rank 6 its "Assist2". The extra
    // columns are appended, not merged, so they must not repeat one already listed.
    void Coach(const QString& nom, const QString& club, int rank, const Fields& extra = {})
    {
        Fields f{{"Nom", nom}, {"Equipe", club}, {"Rank", rank},
                 {"Fonction", rank == 0 ? "FA" : (rank % 3 == 1 ? "Coach" : rank % 3 == 2 ? "Assist1" : "Assist2")},
                 {"Ligue", rank == 0 ? "FA" : rank <= 3 ? "DUV" : "Ferme"}};
        f.insert(f.end(), extra.begin(), extra.end());
        league.Insert("tblCoach", f);
    }
    QString Club(const QString& nom) { return league.Get("tblCoach", "Equipe", "Nom = ?", {nom}).toString(); }
    TestLeague league;
};

TEST_F(ComputerCoachesTest, FaithTwentyFiresOnARollAboveFiftyAndNeverForTheFiredCoach)
{
    Coach("Vieux", "Calgary", 1, {{"Faith", 20}, {"Total", 99}});
    Coach("Libre", "FA", 0, {{"Total", 50}});
    {
        ScriptedRandom random{RollOf(50)};
        FireCpuCoaches();
        EXPECT_EQ(Club("Vieux"), "Calgary");
    }
    {
        ScriptedRandom random{RollOf(51)};
        FireCpuCoaches();
    }
    EXPECT_EQ(Club("Vieux"), "FA");
    EXPECT_EQ(Club("Libre"), "Calgary");
    // A coach who replaces a fired one starts with a faith of 100, whereas one hired for an empty
    // post keeps his own.
    EXPECT_EQ(league.Get("tblCoach", "Faith", "Nom = 'Libre'").toInt(), 100);
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Headline", "1").toString(), "Vieux remplacé par Libre à Calgary!");
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Picture", "1").toString(), league.folder() + "\\Images\\Coaches\\Libre.jpg");

    league.Update("tblCoach", {{"Faith", 21}}, "Nom = 'Libre'");
    ScriptedRandom none;
    FireCpuCoaches();  // 21 is never fired: no roll drawn
    EXPECT_EQ(Club("Libre"), "Calgary");
}

// A firing changes two coaches' rows and adds a headline, so a stop between two writes could leave
// Calgary with both coaches or with none.
TEST_F(ComputerCoachesTest, AKillNeverLeavesAClubBetweenTwoCoaches)
{
    Coach("Vieux", "Calgary", 1, {{"Faith", 20}, {"Total", 99}});
    Coach("Libre", "FA", 0, {{"Total", 50}});
    ScriptedRandom random{RollOf(51)};
    ExpectWholeAtEveryKill(league.db(), TestLeague::Key, [] { FireCpuCoaches(); });
    EXPECT_EQ(Club("Libre"), "Calgary");
}

TEST_F(ComputerCoachesTest, NoFreeCoachOrNoHeadCoachChangesNothing)
{
    Coach("Vieux", "Calgary", 1, {{"Faith", 5}});
    // Pittsburgh has an assistant but no coach of rank 1, so his faith of 5 does not get him
    // fired.
    Coach("Adjoint", "Pittsburgh", 2, {{"Faith", 5}});
    {
        ScriptedRandom random{RollOf(90)};
        FireCpuCoaches();
        HireCpuCoaches();
    }
    EXPECT_EQ(Club("Vieux"), "Calgary");
    EXPECT_EQ(league.Get("tblCoach", "Faith", "Nom = 'Vieux'").toInt(), 5);
    EXPECT_EQ(Club("Adjoint"), "Pittsburgh");
    EXPECT_EQ(league.Count("tblHeadlinesAction"), 0);
}

TEST_F(ComputerCoachesTest, AMissingFarmAssistantIsTheOnlyHire)
{
    for (int rank = 1; rank <= 6; ++rank)
        Coach(QStringLiteral("Cal%1").arg(rank), "Calgary", rank);
    // Rank 6 is the one post open in a computer club. Boston has no coach at all, yet Moyen stays
    // free: the user's posts are not filled for him.
    for (int rank = 1; rank <= 5; ++rank)
        Coach(QStringLiteral("Pit%1").arg(rank), "Pittsburgh", rank);
    Coach("Bon", "FA", 0, {{"PP", 15}, {"Faith", 33}});
    Coach("Moyen", "FA", 0, {{"PP", 10}});
    HireCpuCoaches();
    EXPECT_EQ(Club("Bon"), "Pittsburgh");
    EXPECT_EQ(league.Get("tblCoach", "Ligue", "Nom = 'Bon'").toString(), "Wilkes-Barre");
    EXPECT_EQ(league.Get("tblCoach", "Fonction", "Nom = 'Bon'").toString(), "Assist2");
    EXPECT_EQ(league.Get("tblCoach", "Faith", "Nom = 'Bon'").toInt(), 33);
    EXPECT_EQ(Club("Moyen"), "FA");
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Headline", "1").toString(), "Bon assistant dans le club ferme de Pittsburgh.");
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Priority", "1").toInt(), 4);
}

// The result is returned through Run.FarmCityResult, and an unknown name leaves the former value
// there.
TEST(GetFarmCity, ExactKeysOnly)
{
    ::Run.FarmCityResult = "Avant";
    GetFarmCity("Montréal");
    EXPECT_EQ(::Run.FarmCityResult, "Avant");
    GetFarmCity("Winnipeg");
    EXPECT_EQ(::Run.FarmCityResult, "Chicago");
    GetFarmCity("Toronto");
    EXPECT_EQ(::Run.FarmCityResult, "Toronto");
}

}  // namespace
