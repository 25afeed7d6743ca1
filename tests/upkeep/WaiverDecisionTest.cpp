/*
 * Checks the waiver rules against a small league database: the claim threshold, the position drawn
 * for a placement, the decision on one player, the weekly pass and the placements by computer
 * managers. Chance is scripted, so each test lists its draws in the order in which the code under
 * test asks for them; a change in that order changes the outcomes. Results are read back from the
 * player and headline tables. An older row-by-row form of the weekly pass is kept here as a
 * reference, and one test demands that both forms leave identical tables.
 */
#include "EngineTestDraws.h"
#include "KillPoints.h"
#include "LeagueTableRows.h"
#include "ScriptedRandom.h"
#include "TestLeague.h"

#include "upkeep/WaiverDecision.h"

#include <gtest/gtest.h>

namespace {


TEST(ClaimThreshold, TableEdges)
{
    // The rows sit on both sides of the salary steps. With ratings 50 and 60, a salary of 4000001
    // gives 100 but 4000000 gives 50, and 2000001 gives 50 but 2000000 gives 30. A trade rating of
    // 76 gives 0 at 1000000 and at 9000000 alike.
    struct Case { double salary; int trade; int overall; int threshold; } cases[] = {
        {9000000, 76, 10, 0},        {1000000, 76, 10, 0},        {1000000, 66, 10, 0},
        {4000001, 50, 60, 100},      {4000000, 50, 60, 50},       {2000001, 50, 60, 50},
        {2000000, 50, 60, 30},       {4000001, 66, 66, 20},       {4000001, 45, 76, 50},
        {2000000, 45, 45, 100},      {2000000, 56, 50, 10},       {3000000, 66, 40, 20}};
    for (const auto& c : cases)
        EXPECT_EQ(ClaimThreshold(c.salary, c.trade, c.overall), c.threshold) << c.salary << " " << c.trade << " " << c.overall;
}

TEST(WaiverPlacement, PositionRolls)
{
    // Each pair of neighbouring rolls straddles a boundary: 17 is still a centre and 18 already a
    // left wing, 53 a right wing and 54 a defenceman, 89 a defenceman and 90 a goalie.
    const std::pair<int, const char*> cases[] = {{17, "C"}, {18, "LW"}, {35, "LW"}, {36, "RW"}, {53, "RW"},
                                                 {54, "D"}, {89, "D"}, {90, "G"}};
    for (const auto& [r, position] : cases)
        EXPECT_EQ(WaiverPositionForRoll(r), QString::fromLatin1(position)) << r;
}

// The weekly pass as it once read the players: every row of each table, then each one on waivers
// decided and every row on waivers or tired written back through the query slot.
void ProcessWaiversOverEveryRow()
{
    LeagueTransaction tx;
    // Skaters are walked before goalies, and this order decides which player receives which
    // scripted draw.
    for (const bool goalies : {false, true}) {
        OpenLeagueQuery(goalies ? QStringLiteral("SELECT Nom, Equipe, Ballot, TiredNego FROM tblGardiens")
                                : QStringLiteral("SELECT Nom, Ballot, TiredNego FROM tblJoueurs"));
        // This is a reference to the shared main slot, not a copy. The walk goes on reading and
        // editing it after DecideWaiverClaim, so that call must leave the slot on the same row.
        Recordset& rows = ::Run.MainRecordset;
        for (int i = 0; i < rows.RecordCount(); ++i) {
            if (rows["Ballot"].toBool()) {
                bool consider = true;
                if (goalies) {
                    OpenLeagueQuery2(QStringLiteral("SELECT Nom FROM tblGardiens WHERE Equipe = ?"), {rows["Equipe"]});
                    // The goalie himself is in the count, so his club needs five for him to be
                    // considered. A goalie passed over here still has his Ballot cleared below.
                    consider = ::Run.SecondRecordset.RecordCount() > 4;
                }
                if (consider)
                    DecideWaiverClaim(rows["Nom"].toString());
            }
            const int tired = rows["TiredNego"].toInt();
            // A row with no ballot and a TiredNego of 0 is not written at all. The test is for
            // non-zero, not for positive, so -3 goes on down to -4.
            if (rows["Ballot"].toBool() || tired != 0) {
                rows.Edit();
                rows.Set("Ballot", false);
                if (tired != 0)
                    rows.Set("TiredNego", tired - 1);
                rows.Update();
            }
            rows.MoveNext();
        }
    }
}

// Sets up four clubs with Boston as the user's. GoogleTest builds a new fixture for each test, but
// Run is global, so UserTeam is set again every time.
class WaiverDecisionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::Run.UserTeam = "Boston";
        for (const char* club : {"Boston", "Calgary", "Dallas", "Edmonton"})
            league.AddTeam(club);
    }
    // The condition "1" holds for every row, so these three readers suit tests that leave a single
    // story in the table.
    QString Headline() { return league.Get("tblHeadlinesAction", "Headline", "1").toString(); }
    QString Article() { return league.Get("tblHeadlinesAction", "Article", "1").toString(); }
    int Page() { return league.Get("tblHeadlinesAction", "Page", "1").toInt(); }
    TestLeague league;
};

TEST_F(WaiverDecisionTest, AClaimedDefencemanIsReplacedByAFarmDefenceman)
{
    // Calgary: 6 healthy skaters; the claimed D at 4. Farm: a forward at 23, a D at 24, a C at 25.
    league.AddSkater("A.Centre", "Calgary", "C", {{"LineNormal", 1}});
    league.AddSkater("B.Ailier", "Calgary", "LW", {{"LineNormal", 2}});
    league.AddSkater("C.Reclame", "Calgary", "D", {{"LineNormal", 4}, {"LinePP", 4}, {"LineSH", 3}, {"Salaire", 1000000.0},
                                                   {"OverallTrade", 80}, {"Overall", 70}, {"TradeAvail", true}});
    league.AddSkater("D.Ferme", "Calgary", "RW", {{"LineNormal", 23}});
    league.AddSkater("E.Ferme", "Calgary", "D", {{"LineNormal", 24}});
    league.AddSkater("F.Ferme", "Calgary", "C", {{"LineNormal", 25}});
    league.AddSkater("G.Dallas", "Dallas", "C", {{"LineNormal", 12}});
    // The injured skater at 30 does not count when Dallas places its new man: he goes after the
    // healthy one at 12, to 13 and not to 31.
    league.AddSkater("H.Dallas", "Dallas", "C", {{"LineNormal", 30}, {"Injury", true}});
    // Roll 1 beats a threshold of 0; clubs other than Calgary and Boston: Dallas, Edmonton; j = 2u − 1 → 0.
    ScriptedRandom random{RollOf(1), 0.5f};
    ::Run.MainRecordset = league.db().Query("SELECT * FROM tblTeam ORDER BY Equipe");
    ::Run.MainRecordset.MoveNext();
    DecideWaiverClaim("C.Reclame");
    EXPECT_EQ(::Run.MainRecordset["Equipe"].toString(), "Calgary");  // the main slot untouched

    EXPECT_EQ(league.Get("tblJoueurs", "Equipe", "Nom = 'C.Reclame'").toString(), "Dallas");
    EXPECT_EQ(league.Get("tblJoueurs", "LineNormal", "Nom = 'C.Reclame'").toInt(), 13);
    // The special-team place and the trade flag do not follow him to his new club.
    EXPECT_EQ(league.Get("tblJoueurs", "LinePP", "Nom = 'C.Reclame'").toInt(), 0);
    EXPECT_FALSE(league.Get("tblJoueurs", "TradeAvail", "Nom = 'C.Reclame'").toBool());
    // The first farm skater, at 23, is a winger and is passed over. E.Ferme at 24 takes all three
    // line numbers of the lost defenceman, 4, 4 and 3, and F.Ferme closes the gap he leaves, from
    // 25 to 24.
    EXPECT_EQ(league.Get("tblJoueurs", "LineNormal", "Nom = 'D.Ferme'").toInt(), 23);
    EXPECT_EQ(league.Get("tblJoueurs", "LineNormal", "Nom = 'E.Ferme'").toInt(), 4);
    EXPECT_EQ(league.Get("tblJoueurs", "LinePP", "Nom = 'E.Ferme'").toInt(), 4);
    EXPECT_EQ(league.Get("tblJoueurs", "LineSH", "Nom = 'E.Ferme'").toInt(), 3);
    EXPECT_EQ(league.Get("tblJoueurs", "LineNormal", "Nom = 'F.Ferme'").toInt(), 24);

    // The losing club is not the user's, and the story is expected on page 5; the one about
    // Boston's player in a later test is expected on page 1.
    EXPECT_EQ(Page(), 5);
    EXPECT_EQ(Headline(), "C.Reclame réclamé au ballottage par Dallas.");
    EXPECT_EQ(Article(), "Calgary ont soumis un de leur joueur au ballottage et se sont fait jouer un vilain tour, lorsqu'ils ont appris que Dallas ont fait fis de la loi non-écrite et ont réclamé C.Reclame, question d'améliorer quelque peu leur équipe à court terme. Le DG de Calgary n'était pas disponible pour commenter...");
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Priority", "1").toInt(), 7);
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Picture", "1").toString(), league.folder() + "\\Images\\Joueurs\\C.Reclame.jpg");
}

TEST_F(WaiverDecisionTest, AKillLeavesAClaimWholeOrNotBegun)
{
    // The claimed defenceman, the farm defenceman taking his place, the farm moving up, the story.
    league.AddSkater("C.Reclame", "Calgary", "D", {{"LineNormal", 4}, {"LinePP", 4}, {"Salaire", 1000000.0},
                                                   {"OverallTrade", 80}, {"Overall", 70}});
    league.AddSkater("E.Ferme", "Calgary", "D", {{"LineNormal", 24}});
    league.AddSkater("F.Ferme", "Calgary", "C", {{"LineNormal", 25}});
    ScriptedRandom random{RollOf(1), 0.5f};
    ExpectWholeAtEveryKill(league.db(), TestLeague::Key, [] { DecideWaiverClaim("C.Reclame"); });
    // Shows that the claim did go through in the end, so the check above was not made around a
    // decision that changed nothing.
    EXPECT_EQ(league.Get("tblJoueurs", "LineNormal", "Nom = 'E.Ferme'").toInt(), 4);
}

TEST_F(WaiverDecisionTest, AnUnclaimedUserPlayerStaysWithAPageOneStory)
{
    // These figures give a threshold of 100, as in the table test.
    league.AddSkater("A.Cher", "Boston", "C", {{"LineNormal", 3}, {"Salaire", 4000001.0}, {"OverallTrade", 50}, {"Overall", 60}});
    // A claim needs a roll above the threshold, so even 100 fails against 100. No club is drawn
    // for an unclaimed player, hence a single draw.
    ScriptedRandom random{RollOf(100)};
    DecideWaiverClaim("A.Cher");
    EXPECT_EQ(league.Get("tblJoueurs", "Equipe", "Nom = 'A.Cher'").toString(), "Boston");
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(Headline(), "A.Cher n'est pas réclamé au ballottage...");
    EXPECT_EQ(Article(), "Boston ont appris à l'heure de tombée qu'aucune équipe ne s'était manifestée pour obtenir les services de A.Cher, qui avait été, la veille, soumis au ballottage. C'est une bonne nouvelle, à moins que le DG de Boston cherchait désespérément à se débarasser de son salaire encombrant...");
}

TEST_F(WaiverDecisionTest, SkatersAtTheEndOfTheLineAndClubsWithNobodyHealthy)
{
    // The claimed forward's number equals his club's healthy count: no renumbering; Edmonton has
    // no healthy skater and places him at 1.
    league.AddSkater("A.Un", "Calgary", "C", {{"LineNormal", 1}});
    league.AddSkater("B.Deux", "Calgary", "LW", {{"LineNormal", 2}, {"OverallTrade", 90}});
    league.AddSkater("C.Ferme", "Calgary", "C", {{"LineNormal", 23}, {"Injury", true}});
    league.AddSkater("D.Dallas", "Dallas", "C", {{"LineNormal", 5}});
    // The second draw gives 2 × 0.99 − 1 = 0.98, which lands on the second club, Edmonton, where
    // 0.5 gave 0 and Dallas.
    ScriptedRandom random{RollOf(1), 0.99f};
    DecideWaiverClaim("B.Deux");
    EXPECT_EQ(league.Get("tblJoueurs", "Equipe", "Nom = 'B.Deux'").toString(), "Edmonton");
    EXPECT_EQ(league.Get("tblJoueurs", "LineNormal", "Nom = 'B.Deux'").toInt(), 1);
    EXPECT_EQ(league.Get("tblJoueurs", "LineNormal", "Nom = 'C.Ferme'").toInt(), 23);
}

TEST_F(WaiverDecisionTest, AClaimedGoalieLeavesTheFarmMovingUp)
{
    league.AddGoalie("A.Partant", "Calgary", {{"BenchPos", 1}});
    league.AddGoalie("B.Reclame", "Calgary", {{"BenchPos", 2}, {"OverallTrade", 90}});
    league.AddGoalie("C.Ferme", "Calgary", {{"BenchPos", 3}});
    league.AddGoalie("D.Ferme", "Calgary", {{"BenchPos", 4}});
    ScriptedRandom random{RollOf(1), 0.0f};
    DecideWaiverClaim("B.Reclame");
    EXPECT_EQ(league.Get("tblGardiens", "Equipe", "Nom = 'B.Reclame'").toString(), "Dallas");
    // Dallas has no goalie of its own here, so the newcomer starts at 1.
    EXPECT_EQ(league.Get("tblGardiens", "BenchPos", "Nom = 'B.Reclame'").toInt(), 1);
    // Moving up is enough to fill the hole at 2: the goalies at 3 and 4 each gain one place.
    EXPECT_EQ(league.Get("tblGardiens", "BenchPos", "Nom = 'C.Ferme'").toInt(), 2);
    EXPECT_EQ(league.Get("tblGardiens", "BenchPos", "Nom = 'D.Ferme'").toInt(), 3);
}

TEST_F(WaiverDecisionTest, ThePassClearsEveryBallotAndConsidersGoaliesOfClubsOfFive)
{
    league.AddSkater("A.Las", "Calgary", "C", {{"TiredNego", 2}});
    league.AddSkater("B.Ballot", "Calgary", "C", {{"Ballot", true}, {"Salaire", 4000001.0}, {"OverallTrade", 10}, {"Overall", 10}});
    for (int i = 1; i <= 5; ++i)
        league.AddGoalie(QStringLiteral("G.Dallas%1").arg(i), "Dallas", {{"BenchPos", i}, {"Ballot", i == 5}, {"Salaire", 4000001.0}});
    // With only four goalies Edmonton stays under the limit, so G.Edm4 gets no decision and no
    // story, yet his ballot must be cleared like the others.
    for (int i = 1; i <= 4; ++i)
        league.AddGoalie(QStringLiteral("G.Edm%1").arg(i), "Edmonton", {{"BenchPos", i}, {"Ballot", i == 4}});
    // Two decisions only, both unclaimed (thresholds 100).
    ScriptedRandom random{RollOf(100), RollOf(100)};
    ProcessWaivers();
    EXPECT_EQ(league.Count("tblJoueurs", "Ballot = 1") + league.Count("tblGardiens", "Ballot = 1"), 0);
    EXPECT_EQ(league.Get("tblJoueurs", "TiredNego", "Nom = 'A.Las'").toInt(), 1);
    // One story is for B.Ballot and one for G.Dallas5.
    EXPECT_EQ(league.Count("tblHeadlinesAction"), 2);
    EXPECT_EQ(league.Count("tblHeadlinesAction", "Headline LIKE 'G.Edm%'"), 0);
}

// Values of every kind on waivers and in the talks (texts, nulls, reals, negatives), a claim and
// goalies of clubs named in another case: the pass leaves the league as the walk over every row did.
TEST_F(WaiverDecisionTest, ThePassOverItsRowsLeavesTheLeagueAsTheWalkOverEveryRow)
{
    const Value costly = 4000001.0;
    const std::pair<Value, Value> figures[] = {{0, 0},      {1, 0},           {Value(), 2},  {"True", Value()}, {"vrai", "abc"},
                                               {"abc", 1.5}, {0.5, -3},       {-1, 0},       {0, Value()},      {" 1 ", 0},
                                               {Value(), 0}, {"0.0", 2.5},    {false, -1}};
    int n = 0;
    for (const auto& [ballot, tired] : figures)
        league.AddSkater(QStringLiteral("S.%1").arg(++n), "Calgary", "C",
                         {{"Ballot", ballot}, {"TiredNego", tired}, {"Salaire", costly}, {"OverallTrade", 10}, {"Overall", 10}});
    // Claimed (a threshold of 0), his place filled from the farm.
    league.AddSkater("K.Reclame", "Calgary", "D", {{"Ballot", true}, {"LineNormal", 3}, {"Salaire", 1000000.0}, {"OverallTrade", 80}, {"Overall", 70}});
    league.AddSkater("K.Ferme", "Calgary", "D", {{"LineNormal", 24}, {"TiredNego", 1}});
    // G.Dallas2 is filed under "dallas". Dallas reaches five only if he is counted, so the
    // handling of case decides whether G.Dallas4 gets a decision, and both passes must agree on
    // it.
    for (int i = 1; i <= 5; ++i)
        league.AddGoalie(QStringLiteral("G.Dallas%1").arg(i), i == 2 ? "dallas" : "Dallas",
                         {{"BenchPos", i}, {"Ballot", i == 4 ? Value("True") : Value(0)}, {"TiredNego", i == 1 ? Value(3) : Value()}, {"Salaire", costly}});
    for (int i = 1; i <= 4; ++i)
        league.AddGoalie(QStringLiteral("G.Edm%1").arg(i), "Edmonton", {{"BenchPos", i}, {"Ballot", i == 4}});
    league.AddGoalie("G.Libre", "", {{"Ballot", 2}, {"TiredNego", -2}});
    // In SQL a comparison with NULL matches no row, so the walk counts no goalies for him and
    // makes no decision, but still takes his TiredNego from -2 to -3.
    league.db().Exec("UPDATE tblGardiens SET Equipe = NULL WHERE Nom = 'G.Libre'");
    // Each decision rolls once (thresholds of 100 but the claim's); the claim draws its club.
    const auto draws = {RollOf(50), RollOf(50), RollOf(50), RollOf(50), RollOf(50), RollOf(50), RollOf(1), 0.0f, RollOf(50)};
    LeagueTableRows walked;
    {
        // The rollback gives the second pass the same starting rows as the first, so the tables
        // must be read before it.
        Transaction outer(league.db());
        ScriptedRandom random(draws);
        ProcessWaiversOverEveryRow();
        walked = ReadLeagueTableRows(league.db());
        outer.Rollback();
    }
    // A fresh script replays the same draws from the start; the first one ended with its block.
    ScriptedRandom random(draws);
    ProcessWaivers();
    ExpectSameLeagueTableRows(walked, ReadLeagueTableRows(league.db()), "pass");
    // Guards against two passes that agree only because neither made the claim.
    EXPECT_EQ(league.Get("tblJoueurs", "Equipe", "Nom = 'K.Reclame'").toString(), "Dallas");
}

TEST_F(WaiverDecisionTest, APassThatFailsHalfwayLeavesEveryPlayerAsHeWas)
{
    league.AddSkater("A.Las", "Calgary", "C", {{"TiredNego", 2}});
    league.AddSkater("B.Ballot", "Calgary", "C", {{"Ballot", true}, {"Salaire", 4000001.0}, {"OverallTrade", 10}, {"Overall", 10}});
    league.AddSkater("C.Las", "Dallas", "C", {{"TiredNego", 3}});
    // The news item of the waiver decision cannot be written.
    league.db().Exec("CREATE TRIGGER waiverNewsFails BEFORE INSERT ON tblHeadlinesAction BEGIN SELECT RAISE(ABORT, 'panne'); END");
    // The roll leaves B.Ballot unclaimed, and it is the story of that outcome that the trigger
    // refuses.
    ScriptedRandom random{RollOf(100)};
    EXPECT_THROW(ProcessWaivers(), DbError);
    // A.Las stands before the failing decision in the table and C.Las after it; neither may have
    // lost a week.
    EXPECT_EQ(league.Get("tblJoueurs", "TiredNego", "Nom = 'A.Las'").toInt(), 2);
    EXPECT_EQ(league.Get("tblJoueurs", "TiredNego", "Nom = 'C.Las'").toInt(), 3);
    EXPECT_TRUE(league.Get("tblJoueurs", "Ballot", "Nom = 'B.Ballot'").toBool());
}

TEST_F(WaiverDecisionTest, PlacementsByTheComputerManagers)
{
    league.SetSettings({{"BallotCPU", 20}});
    // Seven centres at 14 to 20 on the lines, with Overall from 51 to 57.
    for (int i = 1; i <= 7; ++i)
        league.AddSkater(QStringLiteral("C.Centre%1").arg(i), "Calgary", "C",
                         {{"LineNormal", 13 + i}, {"Salaire", 1100001.0}, {"Experience", 4}, {"Overall", 50 + i}});
    int faxes = 0;
    auto previous = SetWaiverFaxHook([&] { ++faxes; });
    {
        // A roll of 21 is above the BallotCPU setting of 20, so the call stops after this one
        // draw.
        ScriptedRandom random{RollOf(21)};
        PutCpuPlayerOnWaivers();
        EXPECT_EQ(league.Count("tblJoueurs", "Ballot = 1"), 0);
    }
    {
        // Roll 20 goes on; Calgary is the first club; position roll 17 (centres); order roll 59.
        ScriptedRandom random{RollOf(20), 0.0f, RollOf(17), RollOf(59)};
        PutCpuPlayerOnWaivers();
    }
    // The hook holds a reference to the local counter, so it must be put back before the test
    // returns.
    SetWaiverFaxHook(previous);
    // The counter spans both calls: the one that stopped must have sent nothing.
    EXPECT_EQ(faxes, 1);
    EXPECT_TRUE(league.Get("tblJoueurs", "Ballot", "Nom = 'C.Centre1'").toBool());
    EXPECT_EQ(Headline(), "Calgary soumettent C.Centre1 au ballottage !");
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Priority", "1").toInt(), 6);
    EXPECT_TRUE(Article().startsWith("On dirait que Calgary désire obtenir plus de jeu dans leur budget"));
}

}  // namespace
