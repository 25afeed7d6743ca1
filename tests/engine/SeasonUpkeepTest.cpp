/*
 * Checks the upkeep between weeks and seasons: splitting club expenses, clearing standings and
 * period figures, capping the free agents, running out prospect rights and counting down scouts.
 * Each test fills its own TestLeague, calls the routine and reads the tables back. Much of the
 * code concerns HeldWeekReset: while it holds, a reset clears the club rows at once but leaves the
 * player rows until release, which spares the players named to it. HeldResets checks this against
 * plain resets by running both from the same starting rows and comparing the resulting tables.
 */
#include "LeagueTableRows.h"
#include "ScriptedRandom.h"
#include "TestLeague.h"

#include "engine/FreeAgentPool.h"
#include "engine/SeasonResets.h"

#include <gtest/gtest.h>

namespace {

TEST(SplitRoundExpenses, SalariesRoundHalfToEvenAndStopAfterWeekNinety)
{
    TestLeague league;
    // Salaries are split over 90 weeks and the other expenses over 118. Here 45000045 / 90 is
    // 500000.5, reserve salaries give 900 / 90 = 10, employees 1180 / 118 = 10 and the lease 118 /
    // 118 = 1.
    league.AddTeam("Boston", {{"SalaryMassOV", 45000045.0}, {"PasSalaireRes", 900.0}, {"PasEmploy", 1180.0},
                              {"PasBail", 118.0}, {"PasTax", 0.0}, {"Actif", 1000000.0}, {"Passif", 0.0}});
    league.AddTeam("Calgary", {{"SalaryMassOV", 45000135.0}});
    ::Run.CurrentRound = 90;
    SplitRoundExpenses();
    EXPECT_EQ(league.Get("tblTeam", "PasSalaire", "Equipe = 'Boston'").toDouble(), 500000.0);
    // 45000135 / 90 is 500001.5, which goes up to the even 500002, while Boston's 500000.5 goes
    // down to the even 500000. Rounding halves upwards would break Boston's figure and truncating
    // would break this one.
    EXPECT_EQ(league.Get("tblTeam", "PasSalaire", "Equipe = 'Calgary'").toDouble(), 500002.0);
    EXPECT_EQ(league.Get("tblTeam", "Passif", "Equipe = 'Boston'").toDouble(), 500000.0 + 10 + 10 + 1);
    // The balance is assets less the liabilities just raised by 500021.
    EXPECT_EQ(league.Get("tblTeam", "Balance", "Equipe = 'Boston'").toDouble(), 1000000.0 - 500021.0);
    ::Run.CurrentRound = 91;
    SplitRoundExpenses();
    EXPECT_EQ(league.Get("tblTeam", "PasSalaire", "Equipe = 'Boston'").toDouble(), 0.0);
    EXPECT_EQ(league.Get("tblTeam", "PasSalaireResSplit", "Equipe = 'Boston'").toDouble(), 0.0);
    // Liabilities accumulate from call to call. In week 91 both salary shares are zero, so only
    // the 10 for employees and the 1 for the lease are added.
    EXPECT_EQ(league.Get("tblTeam", "Passif", "Equipe = 'Boston'").toDouble(), 500021.0 + 11);
}

TEST(SeasonResets, StandingsWeekAndFinances)
{
    TestLeague league;
    league.AddTeam("Boston", {{"V", 12}, {"Seq3", "W"}, {"WeekV", 2}, {"MonthV", 4}, {"WeekLocker", 3}, {"Actif", 10.0},
                              {"Passif", 4.0}, {"RevBillets", 99.0}});
    league.AddSkater("A.Un", "Boston", "C", {{"WeekButs", 3}, {"MonthButs", 5}, {"CurButs", 9}, {"WeekStar", 4}});
    league.AddGoalie("B.Deux", "Boston", {{"WeekV", 1}, {"MonthV", 2}});
    ResetStandings();
    EXPECT_EQ(league.Get("tblTeam", "V", "1").toInt(), 0);
    // An empty streak is the text Nil, not zero or an empty string, and Seq10 gets it although the
    // test never set it.
    EXPECT_EQ(league.Get("tblTeam", "Seq3", "1").toString(), "Nil");
    EXPECT_EQ(league.Get("tblTeam", "Seq10", "1").toString(), "Nil");
    ResetWeekStats();
    EXPECT_EQ(league.Get("tblJoueurs", "WeekButs", "1").toInt(), 0);
    EXPECT_EQ(league.Get("tblJoueurs", "WeekStar", "1").toInt(), 0);
    // The week's reset leaves the month and season figures alone; the month has its own reset
    // below.
    EXPECT_EQ(league.Get("tblJoueurs", "MonthButs", "1").toInt(), 5);
    EXPECT_EQ(league.Get("tblJoueurs", "CurButs", "1").toInt(), 9);
    EXPECT_EQ(league.Get("tblGardiens", "WeekV", "1").toInt(), 0);
    EXPECT_EQ(league.Get("tblTeam", "WeekV", "1").toInt(), 0);
    // WeekLocker is a countdown, not a figure of the week, so the reset must spare it despite its
    // prefix.
    EXPECT_EQ(league.Get("tblTeam", "WeekLocker", "1").toInt(), 3);
    ResetMonthStats();
    EXPECT_EQ(league.Get("tblGardiens", "MonthV", "1").toInt(), 0);
    StartSeasonFinances();
    // The opening amounts are copied from the current assets and liabilities, while the revenue of
    // the past season goes back to zero.
    EXPECT_EQ(league.Get("tblTeam", "ActifInitial", "1").toDouble(), 10.0);
    EXPECT_EQ(league.Get("tblTeam", "PassifInitial", "1").toDouble(), 4.0);
    EXPECT_EQ(league.Get("tblTeam", "RevBillets", "1").toDouble(), 0.0);
}

// A held week's reset clears the clubs at once and, on release, every player's row but those its
// caller writes itself; nothing held, a release writes nothing.
TEST(SeasonResets, HeldWeekResetSparesThePlayersItsCallerWrites)
{
    TestLeague league;
    league.AddTeam("Boston", {{"WeekV", 2}});
    league.AddSkater("A.Un", "Boston", "C", {{"WeekButs", 3}, {"MonthButs", 5}});
    league.AddSkater("C.Trois", "Boston", "C", {{"WeekButs", 4}});
    league.AddGoalie("B.Deux", "Boston", {{"WeekV", 1}});
    league.AddGoalie("D.Quatre", "Boston", {{"WeekV", 6}});
    {
        // The inner scope ends this hold before the next one is made. No reset was asked for while
        // it lived, so its release must leave every week figure in place.
        HeldWeekReset nothingAsked;
        nothingAsked.release({}, {});
    }
    EXPECT_EQ(league.Get("tblJoueurs", "WeekButs", "Nom = 'A.Un'").toInt(), 3);
    // The hold must exist before the reset is called: ResetWeekStats receives no reference to it
    // and finds it through shared state.
    HeldWeekReset held;
    ResetWeekStats();
    EXPECT_EQ(league.Get("tblTeam", "WeekV", "1").toInt(), 0);
    EXPECT_EQ(league.Get("tblJoueurs", "WeekButs", "Nom = 'A.Un'").toInt(), 3);
    EXPECT_EQ(league.Get("tblGardiens", "WeekV", "Nom = 'B.Deux'").toInt(), 1);
    // The first list names skaters and the second goalies. A.Un keeps his 3 and D.Quatre his 6 for
    // the caller to overwrite, while C.Trois and B.Deux are cleared.
    held.release({QStringLiteral("A.Un")}, {QStringLiteral("D.Quatre")});
    EXPECT_EQ(league.Get("tblJoueurs", "WeekButs", "Nom = 'A.Un'").toInt(), 3);
    EXPECT_EQ(league.Get("tblJoueurs", "WeekButs", "Nom = 'C.Trois'").toInt(), 0);
    EXPECT_EQ(league.Get("tblJoueurs", "MonthButs", "Nom = 'A.Un'").toInt(), 5);
    EXPECT_EQ(league.Get("tblGardiens", "WeekV", "Nom = 'B.Deux'").toInt(), 0);
    EXPECT_EQ(league.Get("tblGardiens", "WeekV", "Nom = 'D.Quatre'").toInt(), 6);
    // Released, the next reset runs at once.
    ResetWeekStats();
    EXPECT_EQ(league.Get("tblJoueurs", "WeekButs", "Nom = 'A.Un'").toInt(), 0);
}

// Held resets of the week, or of the week and the month, with the rows to clear found by the
// caller's own reading or left to the release: once the caller has written its players, the league
// is the one the resets at once and the same writes leave. Figures of every kind: nulls, texts,
// reals, a real zero, a name written in another case by the caller.
struct HeldCase {
    const char* what;
    bool month;       // the month's reset asked for too
    bool weekRows;    // the week's rows given by the caller
    bool monthRows;   // the month's rows given by the caller
};

// GoogleTest finds this overload through the type's namespace and prints the label for a failing
// case instead of the raw bytes of the struct.
void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.what; }

class HeldResets : public ::testing::TestWithParam<HeldCase> {
protected:
    void SetUp() override
    {
        league.AddTeam("Boston", {{"WeekV", 2}, {"MonthV", 3}});
        // Each pair is a week and a month figure. The odd ones test what counts as a row to clear:
        // a null, a text that is no number, a fraction that would truncate to zero as an integer,
        // a negative, and a zero written as text.
        const std::pair<Value, Value> figures[] = {{0, 0},      {3, 0},        {0, 5},         {3, 5},      {Value(), 0},
                                                   {0, "abc"},  {0.5, 0},      {-1, Value()},  {"0.0", 2}, {0, 0}};
        int n = 0;
        for (const auto& [week, month] : figures) {
            ++n;
            // WeekStar varies apart from WeekButs, so S.1 has no goals but a star of 1 and still
            // needs clearing, while S.3 has neither for the week.
            league.AddSkater(QStringLiteral("S.%1").arg(n), "Boston", "C",
                             {{"WeekButs", week}, {"WeekStar", n % 3}, {"MonthPasses", month}, {"CurButs", n}});
            league.AddGoalie(QStringLiteral("G.%1").arg(n), "Boston",
                             {{"WeekV", n % 2}, {"WeekPCT", week}, {"WeekMBA", n == 4 ? Value(0.0) : Value(1.25)}, {"MonthMBA", month}});
        }
    }
    // The rows a caller reading the whole table finds for a period.
    std::vector<PeriodFigureRows> Found(const QString& period)
    {
        // The bool serves as the index: slot 0 holds the skaters' rows and slot 1 the goalies'.
        std::vector<PeriodFigureRows> found(2);
        for (const bool goalies : {false, true}) {
            Params values;
            // The SQL test and its bound values belong together, so both go into the same query. A
            // result other than zero marks a row with something to clear.
            const QString test = PeriodFiguresTest(goalies, period, values);
            found[goalies].goalies = goalies;
            Recordset rs = league.db().Query(QStringLiteral("SELECT rowid AS r, Nom, %1 AS t FROM %2")
                                                 .arg(test, goalies ? QStringLiteral("tblGardiens") : QStringLiteral("tblJoueurs")),
                                             values);
            for (; rs.HasCurrent(); rs.MoveNext())
                if (rs["t"].toInt() != 0)
                    found[goalies].rows.emplace_back(rs["r"].toLongLong(), rs["Nom"].toString());
        }
        return found;
    }
    // Sets every figure of the periods on the players' rows `where` says (all of them when empty).
    void Write(const QStringList& periods, const char* where, const Value& nom, bool zero)
    {
        const QStringList skaters{"Match", "Buts", "Passes", "Points", "PlusMinus", "PIM", "BAN", "BANA",
                                  "BDN",   "BDNA", "BE",     "BG",     "BF",        "Shots", "Star"};
        const QStringList goalies{"Match", "Minutes", "BC", "MBA", "V", "D", "DF", "DP", "BCF", "BL", "Tirs", "PCT", "Star"};
        for (const bool goalie : {false, true}) {
            QStringList sets;
            Params values;
            for (const QString& period : periods)
                for (const QString& f : goalie ? goalies : skaters) {
                    sets << period + f + " = ?";
                    // The value follows the position in the list: 0, 1, 2, 3, then 0 again, with
                    // 0.9 for a percentage. The mix is the same on each call, so both runs of the
                    // comparison write identical rows.
                    values.push_back(zero ? Value(0) : f.endsWith("PCT") ? Value(0.9) : Value(int(values.size() % 4)));
                }
            // The name is bound last because its placeholder stands in the WHERE clause, after
            // those of the SET list. With an empty clause the name must be null, or there would be
            // one value too many.
            if (!nom.isNull())
                values.push_back(nom);
            // Both tables are updated on every call. The names start with S or G, so for a single
            // player one of the two statements matches no row.
            league.db().Exec(QStringLiteral("UPDATE %1 SET %2%3").arg(goalie ? "tblGardiens" : "tblJoueurs", sets.join(", "), where), values);
        }
    }
    // The caller's players written whole, as the held reset expects: every figure of the week and
    // of the month (one of them under his name in another case).
    void WriteThePlayers()
    {
        // These must be the players later named to release. S.4 is written as s.4: if names were
        // matched by exact case, he would end cleared in one run and keep his old figures in the
        // other, and the comparison would fail.
        for (const char* nom : {"S.2", "s.4", "S.7", "G.3"})
            Write({"Week", "Month"}, " WHERE Nom = ?", QString::fromLatin1(nom), false);
    }
    TestLeague league;
};

TEST_P(HeldResets, LeaveTheLeagueAsTheResetsAtOnce)
{
    const HeldCase c = GetParam();
    LeagueTableRows atOnce;
    {
        // The reference run happens inside a transaction that is rolled back once its rows are
        // read, so the held run starts from the same league.
        Transaction tx(league.db());
        ResetWeekStats();
        if (c.month)
            ResetMonthStats();
        // Every player's figures cleared, whatever they held: what the resets at once leave.
        Write(c.month ? QStringList{"Week", "Month"} : QStringList{"Week"}, "", Value(), true);
        WriteThePlayers();
        atOnce = ReadLeagueTableRows(league.db());
        tx.Rollback();
    }
    Transaction tx(league.db());
    // Made only after the reference run, whose resets would otherwise have been held too.
    HeldWeekReset held;
    // Found reads the table before the reset is asked for. The month's rows can still be read
    // afterwards, because the held week's reset has not touched the players yet.
    if (c.weekRows)
        ResetWeekStats(Found(QStringLiteral("Week")));
    else
        ResetWeekStats();
    if (c.month && c.monthRows)
        ResetMonthStats(Found(QStringLiteral("Month")));
    else if (c.month)
        ResetMonthStats();
    // Before the release the club row is already cleared, while S.2 still has his 3.
    EXPECT_EQ(league.Get("tblTeam", "WeekV", "1").toInt(), 0) << c.what;
    EXPECT_EQ(league.Get("tblJoueurs", "WeekButs", "Nom = 'S.2'").toInt(), 3) << c.what;
    held.release({"S.2", "S.4", "S.7"}, {"G.3"});
    // The spared players still hold their old figures after the release, so the tables can match
    // only once these writes replace them.
    WriteThePlayers();
    ExpectSameLeagueTableRows(atOnce, ReadLeagueTableRows(league.db()), c.what);
}

// The cases cross who finds the rows with which periods are reset. Without the month's reset the
// last flag has no effect.
INSTANTIATE_TEST_SUITE_P(Periods, HeldResets,
                         ::testing::Values(HeldCase{"week, read by the release", false, false, false},
                                           HeldCase{"week, rows given", false, true, false},
                                           HeldCase{"week and month, rows given", true, true, true},
                                           HeldCase{"week given, month read by the release", true, true, false},
                                           HeldCase{"both read by the release", true, false, false}));

TEST(SeasonResets, GameLogSigningsAndScouts)
{
    TestLeague league;
    for (int i = 0; i < 12; ++i)
        league.Insert("tblGameLog", {{"Joueur", "X"}, {"NoGame", 5}});
    league.Insert("tblFASignings", {{"Nom", "A"}});
    for (int i = 0; i < 4; ++i)
        league.Insert("tblScouts", {{"Equipe", "Boston"}, {"Actif", true}, {"Joueur", "P"}, {"Duree", 4}});
    // Three kinds of clearing: the log keeps its 12 rows and blanks them, the signings are
    // deleted, and the scouts' rows are put back to idle.
    ClearGameLog();
    ClearFASignings();
    ResetScouts();
    EXPECT_EQ(league.Count("tblGameLog", "Joueur = 'None' AND NoGame = 0"), 12);
    EXPECT_EQ(league.Count("tblFASignings"), 0);
    // Four scouts were added but three are reset; the fourth keeps its assignment.
    EXPECT_EQ(league.Count("tblScouts", "Duree = 0 AND Joueur = 'NA' AND Actif = 0"), 3);
}

TEST(FreeAgentPool, TheCapRetiresTheOldestFrom220)
{
    TestLeague league;
    {
        Transaction tx(league.db());
        // Ages run from 20 to 29, so the skater of 41 added later is the only oldest one.
        for (int i = 1; i <= 219; ++i)
            league.AddSkater(QStringLiteral("F%1").arg(i), "FA", "C", {{"Age", 20 + i % 10}});
    }
    {
        // An empty script, since 219 free agents are below the limit and nobody's retirement needs
        // a draw.
        ScriptedRandom none;
        CapFreeAgentSkaters();
    }
    EXPECT_EQ(league.Count("tblJoueurs"), 219);
    league.AddSkater("Vieux", "FA", "C", {{"Age", 41}, {"CarPoints", 700}, {"CarMatch", 900}});
    {
        // 0.16 lies just under 1/6, so the retirement is reported in an article.
        ScriptedRandom random{0.16f};
        CapFreeAgentSkaters();
    }
    EXPECT_EQ(league.Count("tblJoueurs"), 219);
    EXPECT_EQ(league.Count("tblJoueurs", "Nom = 'Vieux'"), 0);
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Article", "1").toString(),
              "Lassé d'attendre que le téléphone sonne et constatant qu'il ne se faisait plus jeune, Vieux a décidé qu'il était temps de se retirer. En carrière, il a accumulé 700 points en 900 parties. Bonne retraite !");
    // Goalies: 30 retire one, 29 none; a draw above 1/6 files nothing.
    for (int i = 1; i <= 30; ++i)
        league.AddGoalie(QStringLiteral("G%1").arg(i), "FA", {{"Age", 20 + i}});
    // One draw serves two calls: the first finds 30 goalies and retires G30, aged 50; the second
    // finds 29 and retires nobody.
    ScriptedRandom random{0.5f};
    CapFreeAgentGoalies();
    CapFreeAgentGoalies();
    EXPECT_EQ(league.Count("tblGardiens"), 29);
    EXPECT_EQ(league.Count("tblGardiens", "Nom = 'G30'"), 0);
    // Still the one story about Vieux.
    EXPECT_EQ(league.Count("tblHeadlinesAction"), 1);
}

TEST(FreeAgentPool, ProspectRightsRunOut)
{
    TestLeague league;
    ::Run.UserTeam = "Boston";
    ::Run.MainUserLastName = "Tremblay";
    league.AddSkater("A.Bon", "Prospect Boston", "C", {{"ProspectTime", 1}, {"OverallTrade", 60}});
    league.AddSkater("B.Moins", "Prospect Boston", "C", {{"ProspectTime", 1}, {"OverallTrade", 50}});
    league.AddSkater("C.Trois", "Prospect Boston", "C", {{"ProspectTime", 3}});
    league.AddGoalie("D.Gardien", "Prospect Boston", {{"ProspectTime", 1}});
    league.AddSkater("E.Autre", "Prospect Calgary", "C", {{"ProspectTime", 0}});
    league.AddSkater("F.Autre", "Prospect Calgary", "C", {{"ProspectTime", 1}});
    ExpireUserProspectRights();
    // A.Bon and B.Moins run out at 1, and E.Autre goes because his count was already 0. F.Autre,
    // at 1 with another club, keeps his club: the countdown here is for the user's prospects.
    EXPECT_EQ(league.Count("tblJoueurs", "Equipe = 'FA'"), 3);
    EXPECT_EQ(league.Get("tblGardiens", "Equipe", "1").toString(), "FA");
    EXPECT_EQ(league.Get("tblJoueurs", "ProspectTime", "Nom = 'C.Trois'").toInt(), 2);
    EXPECT_EQ(league.Get("tblJoueurs", "Equipe", "Nom = 'F.Autre'").toString(), "Prospect Calgary");
    // Three skaters and a goalie become free agents, but only A.Bon, with a trade rating of 60,
    // makes the news; B.Moins at 50 does not.
    EXPECT_EQ(league.Count("tblHeadlinesAction"), 1);
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Headline", "1").toString(), "Boston perd les droits sur A.Bon!");
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Page", "1").toInt(), 1);
}

TEST(FreeAgentPool, ScoutingCountdown)
{
    TestLeague league;
    league.Insert("tblScouts", {{"Equipe", "Boston"}, {"Actif", true}, {"Joueur", "P.Espoir"}, {"Pays", "Suede"}, {"Duree", 1}});
    league.Insert("tblScouts", {{"Equipe", "Boston"}, {"Actif", true}, {"Joueur", "P.Autre"}, {"Duree", 4}});
    league.Insert("tblProspects", {{"Nom", "P.Espoir"}});
    QStringList shown;
    // The lambda refers to a local list, so the previous hook must be restored before the test
    // ends.
    auto previous = SetScoutReportHook([&] { shown << ::Run.PlayerName; });
    CountDownScouting();  // only two scouts: the third is passed over
    SetScoutReportHook(previous);
    EXPECT_EQ(shown, QStringList{"P.Espoir"});
    // The scout whose count goes from 1 to 0 delivers: the prospect is marked as scouted, the hook
    // sees his name, and the scout's row returns to idle. The one at 4 only drops to 3.
    EXPECT_TRUE(league.Get("tblProspects", "Scout", "Nom = 'P.Espoir'").toBool());
    EXPECT_EQ(league.Get("tblScouts", "Duree", "Joueur = 'P.Autre'").toInt(), 3);
    EXPECT_EQ(league.Count("tblScouts", "Joueur = 'NA' AND Duree = 0 AND Actif = 0"), 1);
}

}  // namespace
