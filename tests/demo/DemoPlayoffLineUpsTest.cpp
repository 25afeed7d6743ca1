// The computer clubs' lines once the regular season is over: a man back from injury in the
// playoffs takes his lines again, and no place of a club stays empty or held only by an injured
// man while a healthy teammate waits; the picked club's lines stay its manager's.
#include "DemoFarmFigures.h"

#include "demo/DemoManagerScreens.h"
#include "demo/DemoWeeks.h"
#include "support/TestLeague.h"

#include <QTemporaryDir>

#include <cstdio>

namespace {

using namespace farmfigures;

// One skater of a fixture club: name, position, Overall, place, games still to miss (0: healthy).
struct LineUpMan {
    const char* nom;
    const char* position;
    int overall, place, injuryTime;
};

// A computer club as its manager left it before the season's last games, when its best centre
// and its best defenceman were hurt: each alone on his place (the games put an extra in his stead),
// back for the first playoff turn; a centre out for three more turns on his place too.
std::vector<LineUpMan> HurtAtTheSeasonsEnd(const char* star, const char* defenceman)
{
    return {{star, "C", 76, 1, 1},         {"P.Absent", "C", 70, 6, 3},      {"C.Centre", "C", 62, 11, 0},
            {"D.Centre", "C", 58, 16, 0},  {"E.Centre", "C", 55, 19, 0},     {"A.Gauche", "LW", 70, 2, 0},
            {"B.Gauche", "LW", 66, 7, 0},  {"C.Gauche", "LW", 62, 12, 0},    {"D.Gauche", "LW", 58, 17, 0},
            {"A.Droit", "RW", 70, 3, 0},   {"B.Droit", "RW", 66, 8, 0},      {"C.Droit", "RW", 62, 13, 0},
            {"D.Droit", "RW", 58, 18, 0},  {defenceman, "D", 68, 4, 1},      {"B.Arriere", "D", 64, 5, 0},
            {"C.Arriere", "D", 62, 9, 0},  {"D.Arriere", "D", 60, 10, 0},    {"E.Arriere", "D", 58, 14, 0},
            {"F.Arriere", "D", 56, 15, 0}, {"G.Arriere", "D", 54, 20, 0},    {"H.Arriere", "D", 52, 21, 0},
            {"F.Centre", "C", 50, 22, 0},  {"I.Rabmore", "D", 40, 23, 0},    {"G.Ferme", "LW", 45, 24, 0}};
}

void AddLineUpMen(TestLeague& league, const QString& club, const std::vector<LineUpMan>& men)
{
    for (const LineUpMan& m : men)
        league.AddSkater(QString::fromUtf8(m.nom), club, QString::fromLatin1(m.position),
                         {{"Overall", m.overall}, {"LineNormal", m.place}, {"Injury", m.injuryTime > 0},
                          {"InjuryTime", m.injuryTime}, {"InjuryType", m.injuryTime > 0 ? "Entorse" : "NA"}});
}

int LineUpField(TestLeague& league, const char* field, const char* nom)
{
    return league.Get(QStringLiteral("tblJoueurs"), QString::fromLatin1(field), QStringLiteral("Nom = ?"), {QString::fromUtf8(nom)}).toInt();
}

// Places 1 to 18 of `club` that no healthy man holds.
int PlacesWithoutAHealthyMan(LeagueDb& db, const QString& club)
{
    return 18 - db.Scalar(QStringLiteral("SELECT count(DISTINCT LineNormal) FROM tblJoueurs WHERE Equipe = ? AND Injury = 0 "
                                         "AND LineNormal BETWEEN 1 AND 18"),
                          {club})
                    .toInt();
}

// Healthy farm skaters of `club` 3 or more points of Overall above the weakest healthy dressed man
// of their position.
int FarmMenWellAboveADressedOne(LeagueDb& db, const QString& club)
{
    return db.Scalar(QStringLiteral("SELECT count(*) FROM tblJoueurs f WHERE f.Equipe = ? AND f.LineNormal > 22 AND f.Injury = 0 "
                                    "AND f.Overall >= 3 + (SELECT min(d.Overall) FROM tblJoueurs d WHERE d.Equipe = f.Equipe "
                                    "AND d.Position = f.Position AND d.Injury = 0 AND d.LineNormal BETWEEN 1 AND 22)"),
                     {club})
        .toInt();
}

TEST(DemoPlayoffLineUps, AComputerStarBackFromInjuryInThePlayoffsTakesHisLinesAgain)
{
    // Los Angeles plays the first round, Calgary does not; Montreal is the picked club, whose
    // weak centre on the first place and strong one on the farm are his manager's to move.
    TestLeague league;
    for (const char* club : {"Los Angeles", "Calgary", "Montreal"})
        league.AddTeam(QString::fromLatin1(club));
    league.AddGame(1293, 91, QStringLiteral("Los Angeles"), QStringLiteral("Dallas"), false);
    AddLineUpMen(league, QStringLiteral("Los Angeles"), HurtAtTheSeasonsEnd("G.Benière", "W.Lemcroft"));
    AddLineUpMen(league, QStringLiteral("Calgary"), HurtAtTheSeasonsEnd("T.Calder", "N.Marault"));
    AddLineUpMen(league, QStringLiteral("Montreal"), {{"M.Faible", "C", 45, 1, 0}, {"M.Fort", "C", 80, 23, 0}});
    ::Run.UserTeam = QStringLiteral("Montreal");
    ::Run.CurrentRound = 91;
    {
        DemoManagerScreens manager;
        demo::DemoLeagueTurn(91);
    }
    const struct {
        const char* club;
        const char* star;
        const char* defenceman;
    } clubs[] = {{"Los Angeles", "G.Benière", "W.Lemcroft"}, {"Calgary", "T.Calder", "N.Marault"}};
    for (const auto& c : clubs) {
        SCOPED_TRACE(c.club);
        // The best centre back on the first line, with its power play and its four-on-four; the
        // best defenceman on the first pair.
        EXPECT_EQ(LineUpField(league, "Injury", c.star), 0);
        EXPECT_EQ(LineUpField(league, "LineNormal", c.star), 1);
        EXPECT_EQ(LineUpField(league, "LinePP", c.star), 1);
        EXPECT_EQ(LineUpField(league, "LineF", c.star), 2);
        EXPECT_EQ(LineUpField(league, "LineNormal", c.defenceman), 4);
        // The centre still hurt keeps his place; a healthy man plays it.
        EXPECT_EQ(LineUpField(league, "LineNormal", "P.Absent"), 6);
        EXPECT_EQ(PlacesWithoutAHealthyMan(league.db(), QString::fromLatin1(c.club)), 0);
        EXPECT_EQ(FarmMenWellAboveADressedOne(league.db(), QString::fromLatin1(c.club)), 0);
    }
    EXPECT_EQ(LineUpField(league, "LineNormal", "M.Faible"), 1);
    EXPECT_EQ(LineUpField(league, "LineNormal", "M.Fort"), 23);
}

// A league of a seed made for a playoff week.
struct PlayoffLeague {
    quint32 seed;
    int week;
};

std::string PlayoffLeagueName(const ::testing::TestParamInfo<PlayoffLeague>& info)
{
    return "seed" + std::to_string(info.param.seed) + "week" + std::to_string(info.param.week);
}

// Every computer club of the league: places 1 to 18 each held by a healthy skater, and no healthy
// man of the farm 3 or more points above the weakest dressed man of his position. Prints the club
// cases that fail each, and the men.
void ExpectComputerClubsDressTheirBest(const PlayoffLeague& c)
{
    const QString picked = QStringLiteral("Montreal");
    QTemporaryDir folder;
    auto db = FarmFiguresLeague(folder, c.seed, c.week, picked);
    ASSERT_TRUE(db);
    int clubs = 0, withoutAHealthyMan = 0, farmAbove = 0;
    for (Recordset rs = db->Query(QStringLiteral("SELECT Equipe FROM tblTeam WHERE Equipe <> ? ORDER BY Equipe"), {picked}); !rs.IsEOF();
         rs.MoveNext()) {
        const QString club = rs["Equipe"].toString();
        ++clubs;
        const int places = PlacesWithoutAHealthyMan(*db, club);
        const int above = FarmMenWellAboveADressedOne(*db, club);
        withoutAHealthyMan += places > 0 ? 1 : 0;
        farmAbove += above > 0 ? 1 : 0;
        EXPECT_EQ(places, 0) << club.toStdString();
        EXPECT_EQ(above, 0) << club.toStdString() << ": " << StrongerOnTheFarmMen(*db, club).join(QStringLiteral("; ")).toStdString();
    }
    std::printf("seed %u week %d: %d computer clubs, a place 1-18 without a healthy man in %d, a farm man 3+ above a dressed one in %d\n",
                c.seed, c.week, clubs, withoutAHealthyMan, farmAbove);
}

class DemoPlayoffLineUpsSweep : public ::testing::TestWithParam<PlayoffLeague> {};

TEST_P(DemoPlayoffLineUpsSweep, ComputerClubsDressHealthyMenAndTheirBest) { ExpectComputerClubsDressTheirBest(GetParam()); }

// Seed 2012 at week 105: Los Angeles' best centre, back from injury for the playoffs, sat on its
// farm while his first place stayed empty.
INSTANTIATE_TEST_SUITE_P(Leagues, DemoPlayoffLineUpsSweep,
                         ::testing::Values(PlayoffLeague{2012, 105}, PlayoffLeague{77, 119}), PlayoffLeagueName);

// By hand (a few minutes of a core), the five seeds at both playoff weeks:
//   build/tests/test_demo --gtest_also_run_disabled_tests --gtest_filter='*DemoPlayoffLineUpsByHand*'
class DemoPlayoffLineUpsByHand : public ::testing::TestWithParam<PlayoffLeague> {};

TEST_P(DemoPlayoffLineUpsByHand, DISABLED_ComputerClubsDressHealthyMenAndTheirBest) { ExpectComputerClubsDressTheirBest(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Leagues, DemoPlayoffLineUpsByHand,
                         ::testing::Values(PlayoffLeague{2012, 105}, PlayoffLeague{2012, 119}, PlayoffLeague{77, 105},
                                           PlayoffLeague{77, 119}, PlayoffLeague{9001, 105}, PlayoffLeague{9001, 119},
                                           PlayoffLeague{4242, 105}, PlayoffLeague{4242, 119}, PlayoffLeague{3, 105},
                                           PlayoffLeague{3, 119}, PlayoffLeague{2012, 20}, PlayoffLeague{2012, 45},
                                           PlayoffLeague{2012, 85}, PlayoffLeague{77, 20}, PlayoffLeague{77, 45},
                                           PlayoffLeague{77, 85}, PlayoffLeague{9001, 20}, PlayoffLeague{9001, 45},
                                           PlayoffLeague{9001, 85}, PlayoffLeague{4242, 20}, PlayoffLeague{4242, 45},
                                           PlayoffLeague{4242, 85}, PlayoffLeague{3, 20}, PlayoffLeague{3, 45},
                                           PlayoffLeague{3, 85}),
                         PlayoffLeagueName);

}  // namespace
