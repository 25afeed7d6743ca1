/*
 * Recomputes payroll and team ratings for a 30-club demo league with plain per-club queries, then
 * requires the figures stored in tblTeam to be exactly equal. The fixture first alters the players
 * so that summing order, key case and missing clubs matter. Each test works out its expected
 * values before running the code under test, keeps them in the order of Clubs(), then spoils some
 * stored figures and runs again to see them mended. Because doubles are compared without
 * tolerance, the row order of the queries here is part of the expectation.
 */
#include "TestLeague.h"
#include "demo/DemoLeague.h"
#include "data/LeagueQuery.h"
#include "data/Payroll.h"
#include "data/RunState.h"
#include "data/TeamRatings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// Payroll and team ratings over a complete league, checked against each club worked out alone
// with its own queries, the plain way.
class LeagueFiguresDemoLeague : public ::testing::Test {
protected:
    // Opens the demo league, then edits it through the same connection. In every third club all
    // goalies get BenchPos 1, which counts as dressed, and an Overall between 52 and 91: rowid 10
    // gives 52 + 70 % 40 = 82.
    void SetUp() override
    {
        DemoLeagueOptions o;
        o.folder = folder.path();
        o.week = 20;
        o.key = QStringLiteral("cle-de-la-demo");
        // The returned text is empty on success; otherwise it becomes the failure message.
        const QString made = OpenDemoLeagueRun(o);
        ASSERT_TRUE(made.isEmpty()) << made.toStdString();
        ::Run.CurrentRound = 20;

        LeagueDb& db = *LeagueConnection();
        // Salaries and ratings with fractions make every sum depend on the order of its terms.
        db.Exec("UPDATE tblJoueurs SET Salaire = Salaire + 0.37 * rowid, Emotion = Emotion + 0.1 * (rowid % 7)");
        db.Exec("UPDATE tblGardiens SET Salaire = Salaire + 0.29 * rowid");
        // Clubs dressing every goalie they have, so that the goalie sums have three terms or more.
        db.Exec("UPDATE tblGardiens SET BenchPos = 1, Overall = 52 + (rowid * 7) % 40 "
                "WHERE Equipe IN (SELECT Equipe FROM tblTeam WHERE rowid % 3 = 0)");
        // A key written in another case still names the club; a player without a club is nobody's.
        db.Exec("UPDATE tblJoueurs SET Equipe = lower(Equipe) "
                "WHERE rowid = (SELECT min(rowid) FROM tblJoueurs WHERE Equipe = 'Boston')");
        // Boston now has one skater keyed 'boston' and one goalie keyed 'BOSTON', so both tables
        // test the matching of keys.
        db.Exec("UPDATE tblGardiens SET Equipe = upper(Equipe) "
                "WHERE rowid = (SELECT max(rowid) FROM tblGardiens WHERE Equipe = 'Boston')");
        // In SQL a NULL key equals nothing, so this skater drops out of Calgary's sums and joins
        // no other club's.
        db.Exec("UPDATE tblJoueurs SET Equipe = NULL "
                "WHERE rowid = (SELECT max(rowid) FROM tblJoueurs WHERE Equipe = 'Calgary')");
    }
    // The sorted order fixes what an index means: clubs[c] and expected[c] are the same club
    // throughout a test.
    static QStringList Clubs()
    {
        QStringList keys;
        Recordset rs = LeagueConnection()->Query("SELECT Equipe FROM tblTeam ORDER BY Equipe");
        for (int i = 0; i < rs.RecordCount(); ++i, rs.MoveNext())
            keys << rs["Equipe"].toString();
        return keys;
    }
    // A column name cannot be bound as a parameter, so it is placed in the SQL text; the club key
    // is bound.
    static double Figure(const QString& club, const char* field)
    {
        return LeagueConnection()
            ->Scalar(QStringLiteral("SELECT %1 FROM tblTeam WHERE Equipe = ?").arg(QLatin1String(field)), {club})
            .toDouble();
    }

    // Each test gets its own fixture and so its own folder, which QTemporaryDir deletes at the
    // end; edits made by one test do not reach the other.
    QTemporaryDir folder;
};

TEST_F(LeagueFiguresDemoLeague, PayrollEqualsEachClubWorkedOutAlone)
{
    const QStringList clubs = Clubs();
    // Must stop the test on failure, since fixed indices up to 17 are used below.
    ASSERT_EQ(clubs.size(), 30);
    struct Expected { double dressed = 0, full = 0, trade = 0; };
    std::vector<Expected> expected;
    LeagueDb& db = *LeagueConnection();
    for (const QString& club : clubs) {
        Expected e;
        std::vector<double> skaters;
        // Sorted by LineNormal because adding fractions in another order can change the last bits.
        // A skater at 22 counts in both sums, one at 23 only in the full payroll.
        Recordset s = db.Query("SELECT * FROM tblJoueurs WHERE Equipe = ? ORDER BY LineNormal", {club});
        for (int r = 0; r < s.RecordCount(); ++r, s.MoveNext()) {
            e.full += s["Salaire"].toDouble();
            if (s["LineNormal"].toInt() < 23)
                e.dressed += s["Salaire"].toDouble();
        }
        // Goalies are added on top of the skaters' running totals, not summed apart first;
        // BenchPos below 3 means dressed.
        Recordset g = db.Query("SELECT * FROM tblGardiens WHERE Equipe = ? ORDER BY BenchPos", {club});
        for (int r = 0; r < g.RecordCount(); ++r, g.MoveNext()) {
            e.full += g["Salaire"].toDouble();
            if (g["BenchPos"].toInt() < 3)
                e.dressed += g["Salaire"].toDouble();
        }
        // The trade figure takes the 17 highest skater salaries, or all of them if the club has
        // fewer, plus the highest goalie salary, dressed or not.
        Recordset best = db.Query("SELECT * FROM tblJoueurs WHERE Equipe = ? ORDER BY Salaire DESC", {club});
        for (int r = 0; r < std::min(17, best.RecordCount()); ++r, best.MoveNext())
            e.trade += best["Salaire"].toDouble();
        Recordset bestGoalie = db.Query("SELECT * FROM tblGardiens WHERE Equipe = ? ORDER BY Salaire DESC", {club});
        if (bestGoalie.RecordCount() > 0)
            e.trade += bestGoalie["Salaire"].toDouble();
        expected.push_back(e);
    }
    // The players with another case or no club must have been there to count or not.
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM tblJoueurs WHERE Equipe = 'boston' COLLATE BINARY").toInt(), 1);
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM tblJoueurs WHERE Equipe IS NULL").toInt(), 1);

    // The second run finds most figures already right and must still mend the few that are not.
    for (int run = 0; run < 2; ++run) {
        if (run == 1) {
            db.Exec("UPDATE tblTeam SET SalaryMassTrade = 0 WHERE Equipe = ?", {clubs[3]});
            // NULL is harder to mend than a wrong number: in SQL a plain <> against NULL is not
            // true, so an update limited to differing rows could pass it over.
            db.Exec("UPDATE tblTeam SET SalaryMass = NULL WHERE Equipe = ?", {clubs[17]});
            db.Exec("UPDATE tblSettings SET AverageBiere = AverageBiere + 1");
        }
        ComputePayroll();
        for (int c = 0; c < clubs.size(); ++c) {
            const Expected& e = expected[static_cast<size_t>(c)];
            // Bit for bit: the same terms added in the same order.
            EXPECT_EQ(Figure(clubs[c], "SalaryMass"), e.dressed) << clubs[c].toStdString();
            EXPECT_EQ(Figure(clubs[c], "SalaryMassOV"), e.full) << clubs[c].toStdString();
            EXPECT_EQ(Figure(clubs[c], "SalaryMassTrade"), e.trade) << clubs[c].toStdString();
        }
        // nearbyint() rounds halves to even in the default rounding mode, so a mean of 6.5 gives 6
        // and 7.5 gives 8.
        EXPECT_EQ(db.Scalar("SELECT AverageBiere FROM tblSettings").toDouble(),
                  std::nearbyint(db.Scalar("SELECT avg(PrixBiere) FROM tblTeam").toDouble()));
    }
}

TEST_F(LeagueFiguresDemoLeague, TeamRatingsEqualEachClubWorkedOutAlone)
{
    const QStringList clubs = Clubs();
    ASSERT_EQ(clubs.size(), 30);
    struct Expected { double offense = 0, defense = 0, goalies = 0, roughness = 0, spirit = 0, potential = 0, prospects = 0, age = 0; };
    std::vector<Expected> expected;
    LeagueDb& db = *LeagueConnection();
    for (const QString& club : clubs) {
        Expected e;
        double potential = 0, prospects = 0, goalieAge = 0;
        // No ORDER BY here: the sums follow the order in which the query returns the club's rows,
        // and the stored figures must match that too.
        Recordset s = db.Query("SELECT * FROM tblJoueurs WHERE Equipe = ?", {club});
        const int n = s.RecordCount();
        for (int r = 0; r < n; ++r, s.MoveNext()) {
            if (s["LineNormal"].toInt() < 23) {
                const int overall = s["Overall"].toInt();
                (s["Position"].toString() == QLatin1String("D") ? e.defense : e.offense) += StrengthWeight(overall) * overall;
                e.roughness += s["Robust"].toDouble() + s["Bagarre"].toDouble();
                e.spirit += s["Emotion"].toDouble();
                e.age += s["Age"].toDouble();
            } else {
                // Only undressed skaters add to the prospects sum, while Potentiel below is summed
                // over all the club's skaters.
                prospects += s["OverallTrade"].toDouble();
            }
            potential += s["Potentiel"].toDouble();
        }
        // Scaled before rounding, so two decimals of the mean survive: 250 over 24 skaters gives
        // 1042. No skaters gives 0 instead of a division by zero.
        e.potential = n > 0 ? std::nearbyint(100.0 * (potential / n)) : 0.0;
        // Rounded before scaling, so the result is a multiple of 100: a sum of 190 with 25 skaters
        // is 190 / 4 = 47.5, rounded to 48, giving 4800. The divisor is n - 21, not the number of
        // undressed skaters counted, and the guard keeps it above zero.
        e.prospects = n > 21 ? 100.0 * std::nearbyint(prospects / (n - 21)) : 0.0;
        Recordset g = db.Query("SELECT * FROM tblGardiens WHERE Equipe = ? ORDER BY Overall DESC", {club});
        for (int r = 0; r < g.RecordCount(); ++r, g.MoveNext()) {
            if (g["BenchPos"].toInt() < 3) {
                const int overall = g["Overall"].toInt();
                e.goalies += StrengthWeight(overall) * overall;
                goalieAge += g["Age"].toDouble();
            }
        }
        // Age is a total over dressed skaters and goalies, not a mean; the goalies' part is added
        // as one term.
        e.age += goalieAge;
        expected.push_back(e);
    }

    ComputeTeamRatings();

    for (int c = 0; c < clubs.size(); ++c) {
        const Expected& e = expected[static_cast<size_t>(c)];
        const std::string name = clubs[c].toStdString();
        EXPECT_EQ(Figure(clubs[c], "Offense"), e.offense) << name;
        EXPECT_EQ(Figure(clubs[c], "Defense"), e.defense) << name;
        EXPECT_EQ(Figure(clubs[c], "Goalies"), e.goalies) << name;
        EXPECT_EQ(Figure(clubs[c], "Roughness"), e.roughness) << name;
        EXPECT_EQ(Figure(clubs[c], "Spirit"), e.spirit) << name;
        EXPECT_EQ(Figure(clubs[c], "Potential"), e.potential) << name;
        EXPECT_EQ(Figure(clubs[c], "Prospects"), e.prospects) << name;
        EXPECT_EQ(Figure(clubs[c], "Age"), e.age) << name;
    }

    // A second run mends what differs and leaves the rest.
    const int ageRank = static_cast<int>(Figure(clubs[5], "AgeRank"));
    db.Exec("UPDATE tblTeam SET AgeRank = 0, Spirit = Spirit + 1 WHERE Equipe = ?", {clubs[5]});
    ComputeTeamRatings();
    // The rank has no value worked out here, so the one read after the first run serves as
    // reference.
    EXPECT_EQ(Figure(clubs[5], "AgeRank"), ageRank);
    EXPECT_EQ(Figure(clubs[5], "Spirit"), expected[5].spirit);

    // The goalie figure alone gives the same goalie figures.
    db.Exec("UPDATE tblTeam SET Goalies = -1");
    // With -1 in every club, a match shows that this call computes the figure from the goalies
    // without a new ComputeTeamRatings() run.
    RateTeamGoalies();
    for (int c = 0; c < clubs.size(); ++c)
        EXPECT_EQ(Figure(clubs[c], "Goalies"), expected[static_cast<size_t>(c)].goalies) << clubs[c].toStdString();
}

}  // namespace
