// By hand, not in the suite (a few minutes of a core): the picked club's farm over three seeds,
// three weeks and four clubs, against the computer clubs of the same leagues.
//   build/tests/test_demo --gtest_also_run_disabled_tests --gtest_filter='*DemoFarmSweep*'
// One case per seed and week (four leagues); each prints one line per picked club and a line for
// the computer clubs, and fails where a picked club plays a man out of position with one of it on
// the farm, dresses more than 22, shares a place or a payroll off its line-up, or where anybody has
// more games than the season.
#include "DemoFarmFigures.h"

#include <QTemporaryDir>

#include <cstdio>
#include <map>

namespace {

using namespace farmfigures;

// One pair of seed and week gives four leagues, one for each picked club, so that a club's points
// when picked can be set beside its points in the leagues where another club was picked.
struct FarmSweepCase {
    quint32 seed;
    int week;
};

class DemoFarmSweep : public ::testing::TestWithParam<FarmSweepCase> {};

// The checks inside are mostly EXPECT, so one bad club is reported and the sweep still goes on to
// the next and to the closing lines.
TEST_P(DemoFarmSweep, DISABLED_PickedClubsAgainstTheComputerClubs)
{
    const FarmSweepCase c = GetParam();
    const QStringList picked{QStringLiteral("Montreal"), QStringLiteral("Boston"), QStringLiteral("NY Igloos"),
                             QStringLiteral("Toronto")};
    // Filled across the four leagues: a club of the list gets one figure from its own league and
    // one from each of the other three.
    std::map<QString, std::vector<int>> pointsUnpicked;
    std::map<QString, int> pointsPicked;
    int cpuClubs = 0, cpuStronger = 0, cpuStrongerMen = 0, cpuOut = 0;
    for (const QString& club : picked) {
        // Declared before the database so that it is destroyed after it: the handle is let go
        // before the folder is deleted.
        QTemporaryDir folder;
        auto db = FarmFiguresLeague(folder, c.seed, c.week, club);
        // Leaves the whole case, since the queries below dereference the pointer; the closing
        // lines are then not printed.
        ASSERT_TRUE(db);
        const int out = OutOfPositionWithTheFarmAtHand(*db, club);
        const int dressed = HealthyDressed(*db, club);
        const int stronger = StrongerOnTheFarm(*db, club);
        const QStringList games = MoreGamesThanTheSeason(*db);
        const int organisation = db->Scalar(QStringLiteral("SELECT count(*) FROM tblJoueurs WHERE Equipe = ?"), {club}).toInt();
        // Counts places, not men: three healthy men on place 7 add 1. Injured men are left out.
        const int shared = db->Scalar(QStringLiteral("SELECT count(*) FROM (SELECT LineNormal FROM tblJoueurs WHERE Equipe = ? AND Injury = 0 "
                                                     "AND LineNormal BETWEEN 1 AND 22 GROUP BY LineNormal HAVING count(*) > 1)"),
                                      {club})
                               .toInt();
        // An exact comparison, with no tolerance. Unlike the dressed count, this sum keeps injured
        // men and any place below 1. In SQL a sum over no rows is NULL and makes the whole
        // addition NULL.
        const bool payroll = db->Scalar(QStringLiteral("SELECT SalaryMass FROM tblTeam WHERE Equipe = ?"), {club}).toDouble()
                             == db->Scalar(QStringLiteral("SELECT (SELECT sum(Salaire) FROM tblJoueurs WHERE Equipe = ? AND LineNormal < 23) + "
                                                          "(SELECT sum(Salaire) FROM tblGardiens WHERE Equipe = ? AND BenchPos < 3)"),
                                           {club, club})
                                    .toDouble();
        // Printed beside the dressed count for the reader; no check rests on it.
        const int defence = db->Scalar(QStringLiteral("SELECT count(*) FROM tblJoueurs WHERE Equipe = ? AND Injury = 0 AND Position = 'D' "
                                                      "AND LineNormal BETWEEN 1 AND 22"),
                                       {club})
                                .toInt();
        for (Recordset rs = db->Query(QStringLiteral("SELECT Equipe, Points FROM tblTeam ORDER BY Equipe")); !rs.IsEOF(); rs.MoveNext()) {
            const QString key = rs["Equipe"].toString();
            if (key == club)
                pointsPicked[key] = rs["Points"].toInt();
            else if (picked.contains(key))
                pointsUnpicked[key].push_back(rs["Points"].toInt());
            // The points must be stored before this skip. The other three clubs of the list are
            // run by the computer in this league, so they go on into the totals below.
            if (key == club)
                continue;
            ++cpuClubs;
            // Clubs and men are totalled apart: results of 0, 3 and 2 add two clubs and five men.
            // A club is counted again in each league.
            const int s = StrongerOnTheFarm(*db, key);
            cpuStronger += s > 0 ? 1 : 0;
            cpuStrongerMen += s;
            cpuOut += OutOfPositionWithTheFarmAtHand(*db, key);
        }
        std::printf("seed %u week %d %-10s out-of-position %d dressed %d (D %d) stronger-on-farm %d organisation %d "
                    "over-season %lld %s shared-places %d payroll %s\n",
                    c.seed, c.week, qPrintable(club), out, dressed, defence, stronger, organisation, static_cast<long long>(games.size()),
                    qPrintable(games.mid(0, 3).join(QStringLiteral(", "))), shared, payroll ? "ok" : "off");
        // Stronger farm men are listed but fail nothing.
        for (const QString& man : StrongerOnTheFarmMen(*db, club))
            std::printf("    %s\n", qPrintable(man));
        EXPECT_EQ(out, 0) << qPrintable(club);
        EXPECT_LE(dressed, 22) << qPrintable(club);
        EXPECT_EQ(shared, 0) << qPrintable(club);
        EXPECT_TRUE(payroll) << qPrintable(club);
        EXPECT_TRUE(games.isEmpty()) << qPrintable(games.join(QStringLiteral(", ")));
    }
    std::printf("seed %u week %d computer clubs %d: with a stronger man on the farm %d (%d men), out of position %d\n", c.seed,
                c.week, cpuClubs, cpuStronger, cpuStrongerMen, cpuOut);
    for (const QString& club : picked) {
        double mean = 0;
        for (int p : pointsUnpicked[club])
            mean += p;
        // The floor of 1 avoids dividing by zero when a club has no figures, and its mean is then
        // 0. Points of 60, 70 and 75 give 68.33.
        mean /= std::max<size_t>(1, pointsUnpicked[club].size());
        std::printf("seed %u week %d %-10s points picked %d, not picked %.2f\n", c.seed, c.week, qPrintable(club),
                    pointsPicked[club], mean);
    }
}

INSTANTIATE_TEST_SUITE_P(SeedsAndWeeks, DemoFarmSweep,
                         ::testing::Values(FarmSweepCase{2012, 45}, FarmSweepCase{2012, 85}, FarmSweepCase{2012, 119},
                                           FarmSweepCase{77, 45}, FarmSweepCase{77, 85}, FarmSweepCase{77, 119},
                                           FarmSweepCase{4242, 45}, FarmSweepCase{4242, 85}, FarmSweepCase{4242, 119}),
                         [](const ::testing::TestParamInfo<FarmSweepCase>& info) {
                             // Test names must be unique and hold only letters, digits or
                             // underscores, hence a name such as seed2012week45.
                             return "seed" + std::to_string(info.param.seed) + "week" + std::to_string(info.param.week);
                         });

}  // namespace
