/*
 * Checks how the draft pool is filled in a test league: rows copied from a source list, old rows
 * kept or cleared, random prospects added up to a fixed size, and grades given to the whole pool.
 * The fixture's helpers first write the surnames, source rows and old rows; a builder then runs,
 * and counts on the resulting table tell which path it took. Old rows start with the club Boston,
 * so a row that ends as "NA" shows that the builder reached it.
 */
#include "ScriptedRandom.h"
#include "TestLeague.h"

#include "engine/DraftPool.h"

#include <gtest/gtest.h>

namespace {

class DraftPoolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Enough surnames that the random prospects always find a free name.
        Transaction tx(league.db());
        for (int i = 0; i < 400; ++i)
            league.Insert("tblChoixNomOri", {{"Nom", QStringLiteral("Nom%1").arg(i)}, {"Europeen", i % 3 == 0}});
    }
    void AddSource(const QString& table, int rows)
    {
        Transaction tx(league.db());
        for (int i = 1; i <= rows; ++i)
            league.Insert(table, {{"Nom", QStringLiteral("S.Source%1").arg(i)}, {"Position", "C"}, {"Talent", "B+"},
                                  {"Age", 17}, {"Grandeur", "6' 0\""}, {"Poids", "190 lbs"}, {"Nationalite", "Canada"}});
    }
    // The kinds of row are told apart by name: V.Ancien for old ones, S.Source for copied ones, an
    // initial and Nom for random ones.
    void AddPool(int rows)
    {
        Transaction tx(league.db());
        for (int i = 1; i <= rows; ++i)
            league.Insert("tblProspects", {{"Nom", QStringLiteral("V.Ancien%1").arg(i)}, {"Equipe", "Boston"}});
    }
    // Each written row would otherwise be its own commit to disk.
    void InOneTransaction(void (*builder)())
    {
        Transaction tx(league.db());
        builder();
    }
    TestLeague league;
};

TEST(ProspectGradeBands, BandEdges)
{
    // The A+ band narrows as k grows: at k = 5 a roll of 9 is still inside, at k = 10 a roll of 5
    // is already out. Pairs such as 39 and 40 at k = 199 sit on both sides of one edge, so moving
    // it by one fails.
    struct Case { int k; int r; const char* grade; } cases[] = {
        {5, 9, "A+"}, {5, 25, "A-"}, {5, 98, "F"}, {9, 97, "D"}, {10, 4, "A+"}, {10, 5, "A"},
        {60, 2, "A+"}, {199, 39, "B-"}, {199, 40, "C+"}, {250, 49, "C"}, {250, 90, "F"}, {320, 1, "A+"}};
    for (const auto& c : cases)
        EXPECT_EQ(ProspectGrade(c.k, c.r), QString::fromLatin1(c.grade)) << c.k << " " << c.r;
}

TEST_F(DraftPoolTest, SixtySourceRowsGiveThreeHundredTwentyOneProspects)
{
    AddSource("tblProspectOri", 60);
    InOneTransaction(BuildDraftPool);
    EXPECT_EQ(league.Count("tblProspects"), 321);
    // The copy keeps the source's order and Talent; everyone ends in the pool ("NA").
    EXPECT_EQ(league.Get("tblProspects", "Nom", "NoAuto = (SELECT MIN(NoAuto) FROM tblProspects)").toString(), "S.Source1");
    EXPECT_EQ(league.Count("tblProspects", "Nom LIKE 'S.Source%' AND Talent = 'B+' AND Age = 17"), 60);
    EXPECT_EQ(league.Count("tblProspects", "Equipe <> 'NA'"), 0);
    // The 261 random rows (321 less 60) must be 18 years old, while the copied ones keep the 17 of
    // their source.
    EXPECT_EQ(league.Count("tblProspects", "Nom NOT LIKE 'S.Source%' AND Age <> 18"), 0);
    EXPECT_EQ(league.Count("tblProspects", "EntrevParl = '' OR Global = '' OR Talent = ''"), 0);
}

TEST_F(DraftPoolTest, AnOldPoolIsKeptAndALargeSourceGetsNoRandomRows)
{
    AddPool(100);
    AddSource("tblProspectOri", 60);
    InOneTransaction(BuildDraftPool);
    // The 100 kept rows and 60 copied ones leave 161 to be made at random.
    EXPECT_EQ(league.Count("tblProspects"), 321);
    EXPECT_EQ(league.Count("tblProspects", "Nom LIKE 'V.Ancien%'"), 100);
    EXPECT_EQ(league.Count("tblProspects", "Equipe = 'NA'"), 321);
}

TEST_F(DraftPoolTest, The2008BuilderEmptiesThePoolFirst)
{
    // 500 rows already exceed 321, so the total comes out right only if the old pool is gone
    // before the new one is counted.
    AddPool(500);
    AddSource("tblProspectOri2008", 60);
    InOneTransaction(BuildDraftPool2008);
    EXPECT_EQ(league.Count("tblProspects"), 321);
    EXPECT_EQ(league.Count("tblProspects", "Nom LIKE 'V.Ancien%'"), 0);
}

TEST_F(DraftPoolTest, RandomProspectsDrawInOrderAndRollThePosition)
{
    AddPool(319);
    // The script must match the draws one for one: 319 * 7 = 2233 for the grading, then 14 for
    // each new prospect. A draw added or moved in the builder shifts the values that follow it.
    ScriptedRandom random;
    // GradeProspects first: seven grades for each of the 319 rows.
    for (int i = 0; i < 319 * 7; ++i)
        random.push({0.5f});
    // Then k = 319 and k = 320: initial, surname, height, weight, nationality, position, eight grades.
    random.push({0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 76.0f / 99.0f});
    for (int g = 0; g < 8; ++g)
        random.push({0.0f});
    // 1/26 picks the second initial, so B.Nom0 can reuse the surname of A.Nom0 and still be a free
    // name. 77/99 is roll 78 and gives G, where 76/99, roll 77, still gave D.
    random.push({1.0f / 26.0f, 0.0f, 0.5f, 0.5f, 0.5f, 77.0f / 99.0f});
    for (int g = 0; g < 8; ++g)
        random.push({1.0f});
    InOneTransaction(BuildDraftPool);
    EXPECT_EQ(league.Count("tblProspects"), 321);
    EXPECT_EQ(league.Get("tblProspects", "Position", "Nom = 'A.Nom0'").toString(), "D");
    EXPECT_EQ(league.Get("tblProspects", "Talent", "Nom = 'A.Nom0'").toString(), "A+");
    EXPECT_EQ(league.Get("tblProspects", "Position", "Nom = 'B.Nom0'").toString(), "G");
    EXPECT_EQ(league.Get("tblProspects", "Global", "Nom = 'B.Nom0'").toString(), "F");
    EXPECT_EQ(league.Get("tblProspects", "Age", "Nom = 'B.Nom0'").toInt(), 18);
}

TEST_F(DraftPoolTest, FourHundredSourceRowsGetNoRandomProspect)
{
    // With 400 rows the usual 321 is already passed: none is added and none is trimmed.
    AddSource("tblProspectOri", 400);
    InOneTransaction(BuildDraftPool);
    EXPECT_EQ(league.Count("tblProspects"), 400);
}

TEST_F(DraftPoolTest, AFailingQueryStopsWithNothingWrittenElsewhere)
{
    // Random prospects need this table for their surnames, and 2 old rows with 3 copied ones fall
    // far short of 321, so the builder has to read it and fail.
    league.db().Exec("DROP TABLE tblChoixNomOri");
    AddSource("tblProspectOri", 3);
    const int players = league.Count("tblJoueurs");
    AddPool(2);
    // Called without InOneTransaction, so the rollback checked below is the builder's own.
    EXPECT_THROW(BuildDraftPool(), DbError);
    EXPECT_EQ(league.Count("tblJoueurs"), players);
    // All or nothing: the pool is left as it was, the copied rows with it.
    EXPECT_EQ(league.Count("tblProspects"), 2);
    EXPECT_EQ(league.Count("tblProspects", "Equipe = 'Boston'"), 2);
}

TEST_F(DraftPoolTest, ANameTheListRepeatsOrThePoolHoldsIsCopiedOnce)
{
    AddPool(1);
    AddSource("tblProspectOri", 60);
    Transaction tx(league.db());
    // S.Source7 returns with position D, so the C expected below proves that the first row won.
    // The next row, v.ancien1, differs from the old pool's name only by case.
    league.Insert("tblProspectOri", {{"NoAuto", 1000}, {"Nom", "S.Source7"}, {"Position", "D"}, {"Talent", "A"}});
    league.Insert("tblProspectOri", {{"NoAuto", 1001}, {"Nom", "v.ancien1"}, {"Position", "D"}, {"Talent", "A"}});
    BuildDraftPool();
    EXPECT_EQ(league.Count("tblProspects"), 321);
    EXPECT_EQ(league.Count("tblProspects", "Nom = 'S.Source7'"), 1);
    EXPECT_EQ(league.Get("tblProspects", "Position", "Nom = 'S.Source7'").toString(), "C");
    EXPECT_EQ(league.Count("tblProspects", "Nom = 'V.Ancien1'"), 1);
    EXPECT_EQ(league.Count("tblProspects", "Nom LIKE 'S.Source%'"), 60);
    EXPECT_EQ(league.Count("tblProspects", "Equipe <> 'NA' OR Global = '' OR Global IS NULL"), 0);
}

// A player generated while the rosters were filled may already hold a name of the list: the
// names are the people's keys, so the pool takes a random prospect instead.
TEST_F(DraftPoolTest, ANameAPlayerHoldsIsNotCopied)
{
    AddSource("tblProspectOri", 60);
    {
        Transaction tx(league.db());
        league.Insert("tblJoueurs", {{"Nom", "S.Source3"}, {"Equipe", "Boston"}, {"Position", "C"}});
        // One name is held by a skater and one, in another case, by a goalie, so both tables have
        // to be searched: 60 - 2 = 58 rows are copied and 263 are random.
        league.Insert("tblGardiens", {{"Nom", "s.source9"}, {"Equipe", "Dallas"}});
    }
    InOneTransaction(BuildDraftPool);
    EXPECT_EQ(league.Count("tblProspects", "Nom IN ('S.Source3', 'S.Source9')"), 0);
    EXPECT_EQ(league.Count("tblProspects", "Nom LIKE 'S.Source%'"), 58);
    // The random prospects make up the count as for any short list.
    EXPECT_EQ(league.Count("tblProspects"), 321);
}

}  // namespace

namespace {

TEST_F(DraftPoolTest, RegeneratingMakesExactly320RandomProspects)
{
    AddPool(5);
    InOneTransaction(RegenerateDraftPool);
    // One row fewer than the 321 that BuildDraftPool reaches.
    EXPECT_EQ(league.Count("tblProspects"), 320);
    EXPECT_EQ(league.Count("tblProspects", "Nom LIKE 'V.Ancien%'"), 0);
    EXPECT_EQ(league.Count("tblProspects", "Age = 18 AND Equipe = 'NA'"), 320);
}

}  // namespace
