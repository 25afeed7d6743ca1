/*
 * Checks the team leaders list: the payroll each line shows, the text of a line, the queries by
 * group and heading, the panel of the chosen club, the payroll estimate, and the screen that joins
 * them. Lines are tab-separated texts with the club first and the payroll last, and the helpers
 * below cut them apart again. The fixture stores the salary range as league settings and puts the
 * user's club and the current round in ::Run. Both matter to the results: the user's club is shown
 * and placed by its own payroll, and the round decides whether the screen opens with a warning.
 */
#include "TestLeague.h"

#include "platform/TabListBox.h"
#include "desk/ShellServices.h"
#include "stats/TeamLeaders.h"
#include "stats/frmMeneursEquipes.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedDialogs.h"
#include "desk/RosterSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Whole amounts a double holds exactly, so one dollar above or below is a real difference and
// EXPECT_EQ can compare the payrolls without a tolerance.
constexpr double kFloor = 40000000;
constexpr double kCap = 60000000;

// The regional grouping blank is a no-break space.
QString nb(const char* text) { return QString::fromUtf8(text).replace(QLatin1Char('_'), QChar(0x00A0)); }

QStringList clubs(const QStringList& lines)
{
    QStringList c;
    for (const QString& line : lines)
        c << TeamLeaderLineClub(line);
    return c;
}

// The payroll is field 7, after the club, two goal counts, two percentages and two shot averages.
// A club that is not in the list gives an empty string, which fails the comparison instead of
// stopping the test.
QString payrollOf(const QStringList& lines, const QString& club)
{
    for (const QString& line : lines)
        if (TeamLeaderLineClub(line) == club)
            return line.section(QLatin1Char('\t'), 7);
    return {};
}

class TeamLeaders : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Stored anew before each test. Round 20 lies past the rounds that bring the warning; the
        // screen tests set their own round afterwards.
        league.SetSettings({{"MinPlafond", kFloor}, {"MaxPlafond", kCap}});
        ::Run.UserTeam = "Montreal";
        ::Run.CurrentRound = 20;
    }

    // The North-East with one club above the cap and one below the floor, and the user's club.
    void northEast(double userPayroll)
    {
        // One dollar past the limit, the smallest amount that is pulled back inside.
        league.AddTeam("Boston", {{"SalaryMass", kCap + 1}});
        league.AddTeam("Buffalo", {{"SalaryMass", kFloor - 1}});
        league.AddTeam("Montreal", {{"SalaryMass", userPayroll}});
        league.AddTeam("Ottawa", {{"SalaryMass", 50000000.0}});
        // Exactly at the cap, which still counts as inside the range, so Toronto shows its real
        // payroll.
        league.AddTeam("Toronto", {{"SalaryMass", kCap}});
        // The one club here outside the North-East: it must stay out of group 3 and stand alone in
        // group 7.
        league.AddTeam("Chicago", {{"SalaryMass", 55000000.0}});
    }

    TestLeague league;
    ScriptedDialogs dialogs;
    RecordingAudio audio;
};

TEST_F(TeamLeaders, OtherClubsPayrollsArePulledInsideTheRangeByTheSortsMargin)
{
    // The margin is 2,000, or 100,000 when sorted by payroll: with a cap of 60,000,000, a payroll
    // of 60,000,001 shows as 59,998,000 or 59,900,000. The limits themselves are left alone, and
    // the user's club shows its real figure on either side.
    struct Case { double mass; bool user; bool payrollSort; double shown; } cases[] = {
        {kCap + 1, false, false, kCap - 2000},     {kCap + 1, false, true, kCap - 100000},
        {kFloor - 1, false, false, kFloor + 2000}, {kFloor - 1, false, true, kFloor + 100000},
        {kCap, false, true, kCap},                 {kFloor, false, true, kFloor},
        {kCap + 1, true, true, kCap + 1},          {kFloor - 1, true, false, kFloor - 1},
        {50000000, false, false, 50000000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DisplayedPayroll(c.mass, c.user, kFloor, kCap, c.payrollSort), c.shown)
            << c.mass << " user " << c.user << " sort " << c.payrollSort;
}

TEST_F(TeamLeaders, LineFormatsPercentagesShotsAndPayroll)
{
    league.AddTeam("Ottawa", {{"BP", 130}, {"BC", 101}, {"PPPCT", 18.26}, {"SHPCT", 84.0}, {"ShotsForGame", 31.46},
                              {"ShotsAgainstGame", 28.0}, {"SalaryMass", 54321987.0}});
    OpenLeagueQuery("Select * From tblTeam");
    // One decimal, rounded, with a decimal comma: 18.26 becomes 18,3 and 31.46 becomes 31,5. The
    // line ends in a blank after the dollar sign, which the comparison includes.
    EXPECT_EQ(TeamLeaderLine(::Run.MainRecordset, 54321987.0),
              "Ottawa\t130\t101\t18,3 %\t84,0 %\t31,5\t28,0\t" + nb("54_321_987") + " $ ");
    // The same row with another amount: the payroll printed is the argument, not the row's
    // SalaryMass, which lets a caller pass the adjusted figure.
    EXPECT_EQ(TeamLeaderLine(::Run.MainRecordset, 925000.0).section('\t', 7), nb("925_000") + " $ ");
}

TEST_F(TeamLeaders, QueriesByGroupAndHeading)
{
    EXPECT_EQ(TeamLeaderQuery(0, TeamLeaderSort::Team).text, "Select * From tblTeam Order By Equipe");
    const StatsQuery atlantic = TeamLeaderQuery(4, TeamLeaderSort::GoalsFor);
    EXPECT_EQ(atlantic.text, "Select * From tblTeam Where Division = ? Order By BP Desc");
    // Checked first, since params[0] is read next. Group 0 takes in the whole league and has no
    // Where clause.
    ASSERT_EQ(atlantic.params.size(), 1u);
    EXPECT_EQ(atlantic.params[0].toString(), "Atlantic");
    EXPECT_EQ(TeamLeaderQuery(2, TeamLeaderSort::ShotsAgainst).params[0].toString(), "West");
    // The caption list and the queries share one numbering, so a group moved in one must be moved
    // in the other.
    EXPECT_EQ(TeamLeaderGroups().value(4), "Division Atlantique");

    // The figures give a different order for each of the four headings below, so a heading wired
    // to the wrong column cannot pass by chance.
    league.AddTeam("Boston", {{"BC", 90}, {"ShotsAgainstGame", 33.0}, {"PPPCT", 20.0}});
    league.AddTeam("Buffalo", {{"BC", 120}, {"ShotsAgainstGame", 25.0}, {"PPPCT", 15.0}});
    league.AddTeam("Ottawa", {{"BC", 100}, {"ShotsAgainstGame", 29.0}, {"PPPCT", 25.0}});
    struct Case { TeamLeaderSort sort; QStringList order; } cases[] = {
        {TeamLeaderSort::Team, {"Boston", "Buffalo", "Ottawa"}},
        {TeamLeaderSort::GoalsAgainst, {"Boston", "Ottawa", "Buffalo"}},  // fewest first
        {TeamLeaderSort::ShotsAgainst, {"Buffalo", "Ottawa", "Boston"}},  // fewest first
        {TeamLeaderSort::PowerPlay, {"Ottawa", "Boston", "Buffalo"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clubs(TeamLeaderLines(TeamLeaderQuery(3, c.sort), false)), c.order) << static_cast<int>(c.sort);
    // Compared as float, the type of the run's field; 60,000,000 survives the conversion exactly.
    EXPECT_EQ(::Run.SalaryCeiling, static_cast<float>(kCap));
}

TEST_F(TeamLeaders, SortedByPayrollTheUsersClubStandsByItsOwnPayroll)
{
    // Above the cap: first with its real payroll, even when the group is another division.
    northEast(kCap + 500000);
    const StatsQuery central = TeamLeaderQuery(7, TeamLeaderSort::Payroll);
    QStringList lines = TeamLeaderLines(central, true);
    // Group 7 holds Chicago alone, so Montreal's line is added from outside the group's own rows.
    EXPECT_EQ(clubs(lines), (QStringList{"Montreal", "Chicago"}));
    EXPECT_EQ(payrollOf(lines, "Montreal"), nb("60_500_000") + " $ ");

    const StatsQuery northEastByPayroll = TeamLeaderQuery(3, TeamLeaderSort::Payroll);
    lines = TeamLeaderLines(northEastByPayroll, true);
    // Boston keeps its place by its real payroll though it shows the cap less 100,000, like nobody else.
    EXPECT_EQ(clubs(lines), (QStringList{"Montreal", "Boston", "Toronto", "Ottawa", "Buffalo"}));
    EXPECT_EQ(payrollOf(lines, "Boston"), nb("59_900_000") + " $ ");
    EXPECT_EQ(payrollOf(lines, "Toronto"), nb("60_000_000") + " $ ");
    // Buffalo shows 100,000 above the floor but keeps the last place its real 39,999,999 gives it.
    EXPECT_EQ(payrollOf(lines, "Buffalo"), nb("40_100_000") + " $ ");
    // Without the payroll order the margin is 2,000 and the user's club stands at its place.
    lines = TeamLeaderLines(TeamLeaderQuery(3, TeamLeaderSort::Team), false);
    EXPECT_EQ(clubs(lines), (QStringList{"Boston", "Buffalo", "Montreal", "Ottawa", "Toronto"}));
    EXPECT_EQ(payrollOf(lines, "Boston"), nb("59_998_000") + " $ ");
    EXPECT_EQ(payrollOf(lines, "Buffalo"), nb("40_002_000") + " $ ");
    EXPECT_EQ(payrollOf(lines, "Montreal"), nb("60_500_000") + " $ ");
}

TEST_F(TeamLeaders, SortedByPayrollTheUsersClubBelowTheFloorStandsLastAndInsideAtItsPlace)
{
    northEast(kFloor - 300000);
    QStringList lines = TeamLeaderLines(TeamLeaderQuery(3, TeamLeaderSort::Payroll), true);
    // Montreal's real 39,700,000 is shown as it is, while Buffalo above it shows a figure raised
    // over the floor.
    EXPECT_EQ(clubs(lines), (QStringList{"Boston", "Toronto", "Ottawa", "Buffalo", "Montreal"}));
    EXPECT_EQ(payrollOf(lines, "Montreal"), nb("39_700_000") + " $ ");

    // Between Toronto's 60,000,000 and Ottawa's 50,000,000: once inside the range, the user's club
    // is sorted like the others.
    league.Update("tblTeam", {{"SalaryMass", 52000000.0}}, "Equipe = 'Montreal'");
    // Built again because the lines are plain texts that do not follow a change in the table.
    lines = TeamLeaderLines(TeamLeaderQuery(3, TeamLeaderSort::Payroll), true);
    EXPECT_EQ(clubs(lines), (QStringList{"Boston", "Toronto", "Montreal", "Ottawa", "Buffalo"}));
}

TEST_F(TeamLeaders, PanelNamesTheRanksRecordAndBestScorer)
{
    league.AddTeam("Boston", {{"Match", 40}, {"V", 25}, {"Points", 55}, {"RankConf", 1}});
    // Conference rank 4 with just three clubs of the East stored: that rank is read from the row,
    // while the division rank follows from the points, 46 behind 55 and 50.
    league.AddTeam("Montreal", {{"Match", 40}, {"V", 20}, {"Points", 46}, {"RankConf", 4}});
    league.AddTeam("Ottawa", {{"Match", 40}, {"V", 22}, {"Points", 50}, {"RankConf", 3}});
    league.AddTeam("Chicago", {{"Match", 0}, {"Points", 0}, {"RankConf", 9}});
    league.AddSkater("A.Kovalev", "Montreal", "RW", {{"CurButs", 20}, {"CurPasses", 25}, {"CurPoints", 45}});
    league.AddSkater("S.Koivu", "Montreal", "C", {{"CurButs", 10}, {"CurPasses", 20}, {"CurPoints", 30}});

    auto montreal = ReadTeamPanel("Montreal");
    ASSERT_TRUE(montreal);
    EXPECT_EQ(montreal->conferenceRank, "4ème dans la Conférence Est");
    EXPECT_EQ(montreal->divisionRank.value_or(""), "3ème dans la Division Nord-Est");
    // No loss figure is stored above; 40 games less 20 wins give the 20 defeats.
    EXPECT_EQ(montreal->record, "46 points, 20 victoires, 20 défaites.");
    EXPECT_EQ(montreal->bestScorer.value_or(""), "Meilleur pointeur : A.Kovalev (20 buts, 25 passes pour 45 points).");
    EXPECT_EQ(montreal->logo, "\\Images\\Logos\\Montreal.gif");
    EXPECT_EQ(::Run.PlayerName, "Montreal");
    // Reading a panel also changes the run state. What it leaves here is the stored key, not the
    // menu word "Nord Est", and DivisionFromWord finds nothing for "NorthEast".
    EXPECT_EQ(::Run.SelectedDivision, "NorthEast");

    auto boston = ReadTeamPanel("Boston");
    EXPECT_EQ(boston->conferenceRank, "1er dans la Conférence Est");
    EXPECT_EQ(boston->divisionRank.value_or(""), "1er dans la Division Nord-Est");
    // No skater of Boston is stored, so the optional is empty and not a sentence with blanks in
    // it.
    EXPECT_FALSE(boston->bestScorer);

    // No game yet: no conference rank, but a division rank all the same.
    auto chicago = ReadTeamPanel("Chicago");
    // With no game played, the stored rank of 9 is passed over.
    EXPECT_EQ(chicago->conferenceRank, "Non classé");
    EXPECT_EQ(chicago->divisionRank.value_or(""), "1er dans la Division Centrale");

    league.Update("tblTeam", {{"Division", "Elsewhere"}}, "Equipe = 'Ottawa'");
    // A division key that is not known costs the club its division rank, but the panel itself is
    // still returned.
    EXPECT_FALSE(ReadTeamPanel("Ottawa")->divisionRank);
}

TEST_F(TeamLeaders, PayrollEstimateTakesTheBestByPositionOfTheClubItself)
{
    league.AddTeam("Montreal");
    // Counted across all calls of add, so no two skaters share a name.
    int n = 0;
    auto add = [&](const char* position, int count, double salary) {
        for (int i = 0; i < count; ++i)
            league.AddSkater(QString("P%1.%2").arg(position).arg(n++), "Montreal", position,
                             {{"Overall", 50 + i}, {"Salaire", salary}});
    };
    add("C", 3, 1000000);   // three centres count three
    add("LW", 5, 100000);   // the four best of five
    add("RW", 4, 10000);
    add("D", 7, 1000);      // the six best of seven
    // Overall 50 is the first wing added, the weakest of the five. At 900,000 he would change the
    // sum if wings were picked by salary or all counted.
    league.Update("tblJoueurs", {{"Salaire", 900000.0}}, "Position = 'LW' And Overall = 50");  // the worst wing
    league.AddGoalie("G.One", "Montreal", {{"Overall", 70}, {"Salaire", 2000000.0}});
    league.AddGoalie("G.Two", "Montreal", {{"Overall", 60}, {"Salaire", 500000.0}});
    // The third goalie is the dearest but the weakest: two goalies count, 2,000,000 + 500,000.
    league.AddGoalie("G.Three", "Montreal", {{"Overall", 40}, {"Salaire", 7000000.0}});
    // The best Overall of all, but under the club name "Prospect Montreal", so he must not push
    // out a centre.
    league.AddSkater("P.Prospect", "Prospect Montreal", "C", {{"Overall", 99}, {"Salaire", 5000000.0}});

    // Together 5,946,000, the amount the warning text is given next.
    EXPECT_FLOAT_EQ(EstimatedUserPayroll(), 3000000.0f + 400000.0f + 40000.0f + 6000.0f + 2500000.0f);
    EXPECT_EQ(PayrollWarningText(5946000.0f),
              "En pré-saison, la masse salariale indiquée ici n'est pas représentative de la réalité. Cependant, en "
              "calculant les salaires de vos meilleurs joueurs à chaque position, on estime que la masse salariale du "
              "grand club se situera aux alentours de " + nb("5_946_000") + " $. ");
}

TEST_F(TeamLeaders, ScreenWarnsDuringTheCampsAndSortsByItsHeadings)
{
    league.AddTeams({{"SalaryMass", 50000000.0}});
    league.AddSkater("S.Koivu", "Montreal", "C", {{"Overall", 80}, {"Salaire", 4000000.0}});
    ::Run.CurrentRound = 7;
    // Queued before the screen is built, because the box opens inside the constructor.
    dialogs.expectBox(MsgAnswer::OK, QString("Avertissement Masse"));
    {
        frmMeneursEquipes screen;
        EXPECT_TRUE(dialogs.allAnswered());
        // Koivu is the only player stored for the club, so the estimate is his salary alone; the
        // 50,000,000 in the club's row plays no part.
        EXPECT_FLOAT_EQ(screen.PayrollEstimate(), 4000000.0f);
        EXPECT_TRUE(dialogs.shown().back().text.endsWith(nb("4_000_000") + " $. "));
        EXPECT_EQ(screen.List1->count(), 30);
        // The list takes 14 pixels a club for a small group, 70 for five and 210 for a conference
        // of fifteen; thirty would need 420, but the height stays at 264.
        EXPECT_EQ(screen.List1->height(), 264);
        EXPECT_EQ(screen.Label9->text(), "Anaheim");  // the first club by name, selected
    }

    ::Run.CurrentRound = 8;  // no warning any more
    frmMeneursEquipes screen;
    screen.Combo1->setCurrentIndex(3);
    EXPECT_EQ(screen.List1->count(), 5);
    EXPECT_EQ(screen.List1->height(), 70);
    // Changed after the list was filled: the click on the heading has to read the table again to
    // bring Toronto up.
    league.Update("tblTeam", {{"SalaryMass", 58000000.0}}, "Equipe = 'Toronto'");
    QTest::mouseClick(screen.Label6, Qt::LeftButton);
    EXPECT_TRUE(screen.PayrollSort());
    EXPECT_EQ(TeamLeaderLineClub(screen.List1->item(0)->text()), "Toronto");
    // Refilling the list selects its first line, and the panel follows it.
    EXPECT_EQ(screen.Label9->text(), "Toronto");
    screen.Combo1->setCurrentIndex(1);  // a new group sorts by name again
    EXPECT_FALSE(screen.PayrollSort());
    EXPECT_EQ(screen.List1->height(), 210);
    EXPECT_EQ(TeamLeaderLineClub(screen.List1->item(0)->text()), "Boston");
}

TEST_F(TeamLeaders, AClubWithoutASkaterClearsThePreviousClubsBestScorer)
{
    league.AddTeams({{"SalaryMass", 50000000.0}});
    // The only skater in the league, placed with the club that comes first by name, so the panel
    // opens with a scorer to clear.
    league.AddSkater("S.Koivu", "Anaheim", "C", {{"CurButs", 3}, {"CurPasses", 4}, {"CurPoints", 7}});
    ::Run.CurrentRound = 8;
    frmMeneursEquipes screen;
    ASSERT_EQ(screen.Label9->text(), "Anaheim");
    EXPECT_TRUE(screen.Label13->text().startsWith("Meilleur pointeur : S.Koivu")) << screen.Label13->text().toStdString();
    screen.List1->setCurrentRow(1);
    // Makes sure the panel has really moved to another club; otherwise the empty scorer line would
    // prove nothing.
    ASSERT_NE(screen.Label9->text(), "Anaheim");
    EXPECT_EQ(screen.Label13->text(), "");
}

}  // namespace
