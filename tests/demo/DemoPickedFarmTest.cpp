// The picked club's manager at his farm: the return screen puts a healed man on a place of his
// position, the farm screen's call-ups dress each position with its own men and the stronger
// men, veterans go on waivers only as a manager would put them there, and every farm figure
// follows the weeks a man spent on the farm.
#include "DemoFarmFigures.h"

#include "demo/DemoManagerScreens.h"
#include "engine/InjuryRecovery.h"
#include "support/TestLeague.h"
#include "team/LineBuilder.h"

#include <QTemporaryDir>

namespace {

using namespace farmfigures;

const QString kFarmClub = QStringLiteral("Montreal");

// One skater of the fixture club: name, position, Overall, seasons in the league, place.
struct FarmMan {
    const char* nom;
    const char* position;
    int overall, experience, place;
};

void AddFarmMen(TestLeague& league, const std::vector<FarmMan>& men)
{
    for (const FarmMan& m : men)
        league.AddSkater(QString::fromLatin1(m.nom), kFarmClub, QString::fromLatin1(m.position),
                         {{"Overall", m.overall}, {"Experience", m.experience}, {"LineNormal", m.place}});
}

int FarmPlace(TestLeague& league, const char* nom)
{
    return league.Get(QStringLiteral("tblJoueurs"), QStringLiteral("LineNormal"), QStringLiteral("Nom = ?"), {QString::fromLatin1(nom)})
        .toInt();
}

// The club's healthy forwards on the defence pairs' places.
int ForwardsOnDefence(TestLeague& league)
{
    return league.Count(QStringLiteral("tblJoueurs"),
                        QStringLiteral("Equipe = ? AND Injury = 0 AND Position <> 'D' AND LineNormal IN %1").arg(QLatin1String(kDefencePlaces)),
                        {kFarmClub});
}

// Seed 2012, week 48, Montreal: F.Talalov (D, 62) is fit again. While he was out his place 9 went
// to B.Korcroft and a left wing took the sixth defence place, 15; every weaker defenceman who
// plays is a veteran. The lines are the builder's: centres 1, 6, 11, 16, wings 2, 7, 12, 17 and
// 3, 8, 13, 18, extras 19 to 22; R.Lemley (D, 59) waits on the farm.
struct TalalovReturn {
    const char* label;
    int leftWingExperience;  // H.Dubignon's, on place 15
    int extraExperience;     // K.Extra's, the weakest centre, an extra at 22
    int talalovPlace;
    const char* sentDown;
};

TEST(DemoPickedFarm, TalalovBackFromInjuryTakesTheDefencePlaceOfTheLeftWingBeforeHeGoesDownHimself)
{
    const TalalovReturn cases[] = {
        // The left wing goes down without waivers: Talalov takes his place 15, his units with it.
        {"a young left wing on defence", 2, 1, 15, "H.Dubignon"},
        // The left wing is a veteran: the weakest man of a position with men to spare goes down
        // for him; the builder then dresses six defencemen on the pairs.
        {"a veteran left wing on defence", 8, 1, 22, "K.Extra"},
    };
    for (const TalalovReturn& c : cases) {
        SCOPED_TRACE(c.label);
        TestLeague league;
        league.AddTeam(kFarmClub);
        AddFarmMen(league, {{"A.Centre", "C", 70, 5, 1}, {"B.Centre", "C", 66, 5, 6}, {"C.Centre", "C", 62, 5, 11},
                            {"D.Centre", "C", 58, 5, 16}, {"A.Gauche", "LW", 70, 5, 2}, {"B.Gauche", "LW", 66, 5, 7},
                            {"C.Gauche", "LW", 62, 5, 12}, {"A.Dubcroft", "LW", 63, 5, 17}, {"A.Droit", "RW", 70, 5, 3},
                            {"B.Droit", "RW", 66, 5, 8}, {"C.Droit", "RW", 62, 5, 13}, {"D.Droit", "RW", 58, 5, 18},
                            {"A.Arriere", "D", 68, 6, 4}, {"B.Arriere", "D", 60, 6, 5}, {"B.Korcroft", "D", 64, 6, 9},
                            {"C.Arriere", "D", 58, 6, 10}, {"A.Treton", "D", 55, 7, 14},
                            {"H.Dubignon", "LW", 63, c.leftWingExperience, 15}, {"E.Centre", "C", 57, 5, 19},
                            {"E.Gauche", "LW", 56, 5, 20}, {"E.Droit", "RW", 55, 5, 21}, {"K.Extra", "C", 50, c.extraExperience, 22},
                            {"R.Lemley", "D", 59, 2, 23}});
        league.AddSkater(QStringLiteral("F.Talalov"), kFarmClub, QStringLiteral("D"),
                         {{"Overall", 62}, {"Experience", 3}, {"LineNormal", 9}, {"LinePP", 9}, {"Injury", true},
                          {"InjuryTime", 1}, {"InjuryType", "Entorse"}});
        league.Update(QStringLiteral("tblJoueurs"), {{"LineSH", 8}}, QStringLiteral("Nom = 'H.Dubignon'"));
        ::Run.UserTeam = kFarmClub;
        ::Run.CurrentRound = 48;
        {
            DemoManagerScreens manager;
            HealInjuries();
        }
        EXPECT_EQ(FarmPlace(league, "F.Talalov"), c.talalovPlace);
        // The man he replaced goes one place past the deepest, behind Lemley.
        EXPECT_EQ(FarmPlace(league, c.sentDown), 24);
        EXPECT_EQ(league.Count(QStringLiteral("tblJoueurs"), QStringLiteral("Ballot <> 0")), 0);
        if (c.talalovPlace == 15) {
            EXPECT_EQ(league.Get(QStringLiteral("tblJoueurs"), QStringLiteral("LineSH"), QStringLiteral("Nom = 'F.Talalov'")).toInt(), 8);
        }
        EXPECT_EQ(HealthyDressed(league.db(), kFarmClub), 22);
        // His builder, that turn, keeps the defence pairs for the defencemen.
        BuildUserLines(LineBuild::Season);
        EXPECT_EQ(ForwardsOnDefence(league), 0);
        EXPECT_EQ(HealthyDressed(league.db(), kFarmClub), 22);
    }
}

// A club of 29 skaters for the farm screen: centres, wings and defencemen on their places, a
// left wing (X.Ailier) on the sixth defence place, four extras; on the farm a defenceman, a
// right wing much stronger than the club's weakest, and five weak men.
std::vector<FarmMan> FarmScreenClub(int extrasExperience, int wingExperience)
{
    return {{"A.Centre", "C", 70, 5, 1},   {"B.Centre", "C", 66, 5, 6},    {"C.Centre", "C", 62, 5, 11},
            {"D.Centre", "C", 58, 5, 16},  {"A.Gauche", "LW", 70, 5, 2},   {"B.Gauche", "LW", 66, 5, 7},
            {"C.Gauche", "LW", 62, 5, 12}, {"D.Gauche", "LW", 58, 5, 17},  {"A.Droit", "RW", 70, 5, 3},
            {"B.Droit", "RW", 66, 5, 8},   {"C.Droit", "RW", 62, 5, 13},   {"D.Droit", "RW", 58, 2, 18},
            {"A.Arriere", "D", 68, 5, 4},  {"B.Arriere", "D", 66, 5, 5},   {"C.Arriere", "D", 64, 5, 9},
            {"D.Arriere", "D", 62, 5, 10}, {"E.Arriere", "D", 60, 5, 14},  {"X.Ailier", "LW", 53, 1, 15},
            {"E.Centre", "C", 55, extrasExperience, 19}, {"E.Gauche", "LW", 54, extrasExperience, 20},
            {"E.Droit", "RW", 53, wingExperience, 21}, {"F.Centre", "C", 52, extrasExperience, 22},
            {"Y.Ferme", "D", 56, 1, 23},   {"Z.Fort", "RW", 72, 1, 24},    {"F.Ferme", "C", 40, 1, 25},
            {"G.Ferme", "LW", 40, 1, 26},  {"H.Ferme", "RW", 40, 1, 27},   {"I.Ferme", "D", 40, 1, 28},
            {"J.Ferme", "D", 40, 1, 29}};
}

struct FarmScreenCase {
    const char* label;
    int extrasExperience, wingExperience;  // the extras', E.Droit's
    const char* defenceFor;  // whom Y.Ferme is called up for
    const char* wingFor;     // whom Z.Fort is called up for
    const char* waived;      // who goes on waivers, if anyone
};

TEST(DemoPickedFarm, AtTheFarmScreenEachPositionGetsItsOwnMenAndTheStrongerManIsCalledUp)
{
    const FarmScreenCase cases[] = {
        // Young extras: the defenceman comes up for the weakest centre, the strong wing for the
        // weakest wing, and nobody goes on waivers.
        {"young extras", 1, 1, "F.Centre", "E.Droit", ""},
        // Veteran extras: the defenceman comes up for the weakest centre, a weak veteran who goes
        // on waivers; the strong wing for the young left wing on defence, the weakest of a
        // position with men to spare, before the weakest wing, a veteran.
        {"veteran extras", 8, 8, "F.Centre", "X.Ailier", "F.Centre"},
    };
    for (const FarmScreenCase& c : cases) {
        SCOPED_TRACE(c.label);
        TestLeague league;
        league.AddTeam(kFarmClub);
        AddFarmMen(league, FarmScreenClub(c.extrasExperience, c.wingExperience));
        ::Run.UserTeam = kFarmClub;
        ::Run.CurrentRound = 30;
        const int calledUp = ManageDemoFarm();
        EXPECT_EQ(calledUp, 2);
        EXPECT_LT(FarmPlace(league, "Y.Ferme"), 23);
        EXPECT_LT(FarmPlace(league, "Z.Fort"), 23);
        EXPECT_GE(FarmPlace(league, c.defenceFor), 23);
        EXPECT_GE(FarmPlace(league, c.wingFor), 23);
        EXPECT_EQ(league.Count(QStringLiteral("tblJoueurs"), QStringLiteral("Ballot <> 0 AND Nom = ?"), {QString::fromLatin1(c.waived)}),
                  *c.waived ? 1 : 0);
        EXPECT_EQ(league.Count(QStringLiteral("tblJoueurs"), QStringLiteral("Ballot <> 0")), *c.waived ? 1 : 0);
        EXPECT_EQ(HealthyDressed(league.db(), kFarmClub), 22);
        EXPECT_EQ(StrongerOnTheFarm(league.db(), kFarmClub), 0);
        BuildUserLines(LineBuild::Season);
        EXPECT_EQ(ForwardsOnDefence(league), 0);
        EXPECT_EQ(HealthyDressed(league.db(), kFarmClub), 22);
    }
}

struct WaiverWeighing {
    const char* label;
    int overall, better, samePosition;
    bool puts;
    int week = 48;
};

TEST(DemoPickedFarm, AManagerPutsOnlyAWeakVeteranWhoBlocksAStrongerManOnWaivers)
{
    // The club's dressed skaters average 60; the veteran is a right wing.
    const WaiverWeighing cases[] = {
        {"weak and below the man he blocks", 50, 51, 7, true},
        {"no weaker than the other man", 50, 50, 7, false},
        {"a regular", 61, 75, 7, false},
        {"his position at its floor", 50, 70, 6, false},
        // The season's last turn has had the last waivers pass: he would sit out unclaimed.
        {"weak, in the season's last turn", 50, 51, 7, false, 90},
    };
    for (const WaiverWeighing& c : cases) {
        SCOPED_TRACE(c.label);
        TestLeague league;
        league.AddTeam(kFarmClub);
        for (int k = 0; k < 21; ++k)
            league.AddSkater(QStringLiteral("Habitue%1").arg(k), kFarmClub, QStringLiteral("C"), {{"Overall", 60}, {"LineNormal", k + 1}});
        league.AddSkater(QStringLiteral("V.Veteran"), kFarmClub, QStringLiteral("RW"),
                         {{"Overall", c.overall}, {"Experience", 9}, {"LineNormal", 22}});
        for (int k = 1; k < c.samePosition; ++k)
            league.AddSkater(QStringLiteral("Ailier%1").arg(k), kFarmClub, QStringLiteral("RW"), {{"Overall", 45}, {"LineNormal", 22 + k}});
        ::Run.UserTeam = kFarmClub;
        ::Run.CurrentRound = qint16(c.week);
        EXPECT_EQ(DemoManagerPutsOnWaivers(QStringLiteral("V.Veteran"), c.better), c.puts);
    }
}

// The picked club of a demo league at the turn it is made for: no forward on the defence pairs
// nor defenceman on a forward's place while a man of that family is on its farm, at most 22
// healthy men dressed, and no farm man stronger than the weakest of his position who plays more
// than the computer clubs of the league leave.
void ExpectPickedClubUsesItsFarm(quint32 seed, int week, const QString& club)
{
    QTemporaryDir folder;
    auto db = FarmFiguresLeague(folder, seed, week, club);
    ASSERT_TRUE(db);
    EXPECT_EQ(OutOfPositionWithTheFarmAtHand(*db, club), 0);
    EXPECT_LE(HealthyDressed(*db, club), 22);
    int computer = 0;
    for (Recordset rs = db->Query(QStringLiteral("SELECT Equipe FROM tblTeam WHERE Equipe <> ?"), {club}); !rs.IsEOF(); rs.MoveNext())
        computer = std::max(computer, StrongerOnTheFarm(*db, rs["Equipe"].toString()));
    EXPECT_LE(StrongerOnTheFarm(*db, club), computer) << StrongerOnTheFarmMen(*db, club).join(QStringLiteral("; ")).toStdString();
}

// Seed 77: a Boston whose manager left his farm alone dressed a forward on defence with a
// defenceman on its farm, and kept there a defenceman one point stronger than a veteran who played,
// whom only waivers could make room for.
TEST(DemoPickedFarm, BostonOfSeed77AtWeek45UsesItsFarm) { ExpectPickedClubUsesItsFarm(77, 45, QStringLiteral("Boston")); }
TEST(DemoPickedFarm, BostonOfSeed77AtWeek85UsesItsFarm) { ExpectPickedClubUsesItsFarm(77, 85, QStringLiteral("Boston")); }
// Seed 2012 at week 85 is where a Montreal left to itself dressed two left wings on defence, with
// Talalov and Lemley on its farm, and kept a right wing of 76 on the farm from week 18 on.
TEST(DemoPickedFarm, MontrealOfSeed2012AtWeek85UsesItsFarm) { ExpectPickedClubUsesItsFarm(2012, 85, QStringLiteral("Montreal")); }

TEST(DemoPickedFarm, NobodysGamesWithAClubAndOnAFarmAddUpToMoreThanTheSeasonHasHad)
{
    // Seed 2012, week 85: Talalov had 37 games with Montreal and 69 on its farm in a season of 76.
    QTemporaryDir folder;
    auto db = FarmFiguresLeague(folder, 2012, 85, QStringLiteral("Montreal"));
    ASSERT_TRUE(db);
    const int season = SeasonGames(*db);
    EXPECT_GT(season, 70);
    EXPECT_EQ(MoreGamesThanTheSeason(*db).join(QStringLiteral(", ")).toStdString(), "");
    // Men do go down and up: some have games of both kinds.
    EXPECT_GT(db->Scalar(QStringLiteral("SELECT count(*) FROM tblJoueurs WHERE CurMatch > 0 AND MinMatch > 0")).toInt(), 0);
}

}  // namespace
