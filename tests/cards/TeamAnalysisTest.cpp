/*
 * Checks the French season report of a club: thirty-six text lines from TeamAnalysisLines, four
 * portrait panels from TeamAnalysisPanels, and the small helpers that word a rank or hide a
 * payroll. Tests fill a small league's tables, ask for the report and compare it by position, so
 * the order of the lines is part of what is checked: 0 to 15 describe the club, 16 to 31 its
 * leading skaters, 32 to 35 its leading goalies. The last test fills the tables with pseudo-random
 * rows and recomputes the expected leaders and panels from sorted queries.
 */
#include "TestLeague.h"

#include "cards/AnalysisCommon.h"
#include "cards/TeamAnalysis.h"

#include <gtest/gtest.h>

namespace {

// Four clubs: Montreal (the user's) and Boston in the East, Calgary and Detroit in the West.
// Ceiling 56 M, floor 40 M: Montreal and Boston are above it, Calgary below the floor.
class TeamAnalysis : public ::testing::Test {
protected:
    // Runs before each test. UserTeam is a global, so it is set here again whatever an earlier
    // test left in it.
    void SetUp() override
    {
        ::Run.UserTeam = QStringLiteral("Montreal");
        // The limits have to straddle the four payrolls below: 60 M and 58 M lie above 56 M, 30 M
        // lies under 40 M, and 45 M lies between, so the tests on hidden payrolls meet all three
        // cases.
        league.SetSettings({{"MinPlafond", 40000000}, {"MaxPlafond", 56000000}});
        // The one club with a full set of figures, as its first sixteen lines are compared word
        // for word. They agree with each other: 6 + 2 + 1 + 1 makes the 10 matches, and the home
        // and away counts add up to the season's, 4 + 2 wins for example.
        league.AddTeam("Montreal", {{"RankConf", 2}, {"Match", 10}, {"V", 6}, {"D", 2}, {"DP", 1}, {"DF", 1},
                                    {"Points", 14}, {"VHome", 4}, {"DHome", 1}, {"DPHome", 0}, {"DFHome", 1},
                                    {"VAway", 2}, {"DAway", 1}, {"DPAway", 1}, {"DFAway", 0},
                                    {"SequenceNum", "6-2-2"}, {"SalaryMass", 60000000}, {"Attendance", 21273},
                                    {"FanLoyalty", 3}, {"BP", 35}, {"BC", 20}, {"PPPCT", 18.5}, {"SHPCT", 7.5},
                                    {"WeekV", 2}, {"WeekD", 1}, {"WeekDP", 0}, {"WeekDF", 0}, {"WeekPoints", 4},
                                    {"WeekBP", 9}, {"WeekBC", 5}, {"MonthV", 5}, {"MonthD", 2}, {"MonthDP", 1},
                                    {"MonthDF", 0}, {"MonthPoints", 11}, {"MonthBP", 30}, {"MonthBC", 18}});
        // The other clubs carry little more than the figures that get a rank. Changing one can
        // move Montreal's ranks: a BP of 34 here instead of 40 would lift Montreal's 35 from
        // second to first.
        league.AddTeam("Boston", {{"RankConf", 1}, {"SalaryMass", 58000000}, {"Attendance", 17565}, {"BP", 40},
                                  {"BC", 25}, {"PPPCT", 22.0}, {"SHPCT", 80.0}, {"FanLoyalty", 5}});
        league.AddTeam("Calgary", {{"RankConf", 3}, {"SalaryMass", 30000000}, {"Attendance", 9000}, {"BP", 30},
                                   {"BC", 30}, {"PPPCT", 15.0}, {"SHPCT", 90.0}, {"FanLoyalty", 1}});
        league.AddTeam("Detroit", {{"RankConf", 12}, {"SalaryMass", 45000000}, {"Attendance", 20000}, {"BP", 20},
                                   {"BC", 40}, {"PPPCT", 10.0}, {"SHPCT", 70.0}, {"FanLoyalty", 4}});
    }

    // A member of the fixture, and googletest builds a new fixture for each test, so rows added by
    // one test do not reach the next.
    TestLeague league;
};

TEST(AnalysisTexts, RankTextsReadFirstSecondThenTheNumber)
{
    // The ordinal has three forms: "er" for 1, "e" for 2, "ème" from 3 up. The 21 shows that the
    // whole number decides and not its last digit. The suffix lands inside the parenthesis and
    // brings its own leading space.
    struct Case { int rank; const char* suffix; const char* text; } cases[] = {
        {1, "", "(1er dans la Ligue)"},
        {2, "", "(2e dans la Ligue)"},
        {3, "", "(3ème dans la Ligue)"},
        {21, "", "(21ème dans la Ligue)"},
        {1, " parmi les joueurs actifs", "(1er dans la Ligue parmi les joueurs actifs)"},
        {7, " parmi les gardiens actifs", "(7ème dans la Ligue parmi les gardiens actifs)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LeagueRankText(c.rank, QString::fromUtf8(c.suffix)), QString::fromUtf8(c.text)) << c.rank;
}

TEST(AnalysisTexts, ShownPayrollHidesOtherClubsOutsideTheLimitsButNeverTheUsers)
{
    struct Case { double mass; bool user; double shown; } cases[] = {
        {60000000, false, 55850000},  // above the ceiling: ceiling less 150 000
        {60000000, true, 60000000},   // the user's own club: its true payroll
        {30000000, false, 40200000},  // below the floor: floor plus 200 000
        {30000000, true, 30000000},
        {56000000, false, 56000000},  // on the limits: as it is
        {40000000, false, 40000000},
    };
    // The arguments are the true payroll, the floor, the ceiling and whether the club is the
    // user's. A payroll equal to a limit counts as inside it, so the comparisons have to be
    // strict.
    for (const Case& c : cases)
        EXPECT_EQ(ShownPayroll(c.mass, 40000000, 56000000, c.user), c.shown) << c.mass << " " << c.user;
}

TEST_F(TeamAnalysis, TeamLinesOfTheUsersClub)
{
    const QStringList lines = TeamAnalysisLines("Montreal", "Montreal");
    ASSERT_EQ(lines.size(), 36);
    // Records read V-D-DP-DF. Most ranks put the highest figure first, but goals against put the
    // lowest first: 20 beats 25, 30 and 40. SHPCT 7.5 comes fourth behind 90, 80 and 70 and is
    // padded to two digits before the comma. Thousands are parted by a non-breaking space, so an
    // ordinary space in an expected string would fail.
    const QStringList expected{
        "10 matchs joués, (6-2-1-1), 14 points",
        "Classé 2e dans la Conférence de l'Est.",
        "Domicile : (4-1-0-1)",
        "Étranger : (2-1-1-0)",
        "10 derniers matchs : 6-2-2",
        "Masse salariale : 60\u00A0000\u00A0000 $ (1er dans la Ligue)",
        "Assistance au dernier match à domicile : 21\u00A0273 (1er dans la Ligue)",
        "Loyauté des fans : Normale",
        "Buts Pour : 35 (2e dans la Ligue)",
        "Buts Contre : 20 (1er dans la Ligue)",
        "PCT sur le jeu de puissance : 18,5% (2e dans la Ligue)",
        "PCT à court d'un homme : 07,5% (4ème dans la Ligue)",
        "Performance de la dernière semaine :  (2-1-0-0), 4 points, 9 buts marqués, 5 buts contre",
        "Performance du dernier mois :  (5-2-1-0), 11 points, 30 buts marqués, 18 buts contre",
        "Joueur le plus hot de la dernière semaine : Aucun",
        "Joueur le plus hot du dernier mois : Aucun",
    };
    // Stops at the sixteen lines listed above; the leader lines that follow need players and have
    // their own tests. The index in the message tells which line differs.
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << i;
}

TEST_F(TeamAnalysis, AnotherClubsPayrollIsShownInsideTheLimitsWithItsTrueRank)
{
    // The true payrolls rank 60, 58, 45 and 30 M. Boston's 58 M is shown as 56 M less 150 000 and
    // Calgary's 30 M as 40 M plus 200 000, while Detroit's 45 M lies within the limits and stays
    // as it is. The ranks still come from the true figures.
    EXPECT_EQ(TeamAnalysisLines("Boston", "Montreal")[5], "Masse salariale : 55\u00A0850\u00A0000 $ (2e dans la Ligue)");
    EXPECT_EQ(TeamAnalysisLines("Calgary", "Montreal")[5], "Masse salariale : 40\u00A0200\u00A0000 $ (4ème dans la Ligue)");
    EXPECT_EQ(TeamAnalysisLines("Detroit", "Montreal")[5], "Masse salariale : 45\u00A0000\u00A0000 $ (3ème dans la Ligue)");
    // The user's club seen from another club's desk is hidden like any other.
    EXPECT_EQ(TeamAnalysisLines("Montreal", "Boston")[5], "Masse salariale : 55\u00A0850\u00A0000 $ (1er dans la Ligue)");
}

TEST_F(TeamAnalysis, StandingAndFanLinesByConferenceAndLoyalty)
{
    // The number is the club's stored RankConf with the same endings as a league rank. Detroit
    // reads 12ème in a league of four, so the place is not counted from the clubs present.
    EXPECT_EQ(TeamAnalysisLines("Boston", "Montreal")[1], "Classé 1er dans la Conférence de l'Est.");
    EXPECT_EQ(TeamAnalysisLines("Calgary", "Montreal")[1], "Classé 3ème dans la Conférence de l'Ouest.");
    EXPECT_EQ(TeamAnalysisLines("Detroit", "Montreal")[1], "Classé 12ème dans la Conférence de l'Ouest.");
    struct Case { int loyalty; const char* text; } cases[] = {
        {5, "Très haute"}, {4, "Haute"}, {3, "Normale"}, {2, "Basse"}, {1, "Très basse"},
        {0, "Très basse"}, {9, "Très haute"},  // outside the scale: its nearest end
    };
    for (const Case& c : cases) {
        // The row changes between calls, so the report has to read the table afresh each time; a
        // figure kept from the previous pass would fail the next case.
        league.Update("tblTeam", {{"FanLoyalty", c.loyalty}}, "Equipe = 'Detroit'");
        EXPECT_EQ(TeamAnalysisLines("Detroit", "Montreal")[7], QStringLiteral("Loyauté des fans : ") + QString::fromUtf8(c.text));
    }
}

TEST_F(TeamAnalysis, HottestPlayersComeFromTheClubByTheirWeekAndMonthStars)
{
    // Each player leads one period, so mixing up the two star columns would swap the names.
    // Outsider has the most stars in both but plays for Boston, which fails a search that forgets
    // the club.
    league.AddSkater("Tremblay", "Montreal", "C", {{"WeekStar", 5}, {"MonthStar", 1}, {"WeekButs", 3}, {"WeekPasses", 2}});
    league.AddSkater("Gagnon", "Montreal", "LW", {{"WeekStar", 2}, {"MonthStar", 9}, {"MonthButs", 8}, {"MonthPasses", 7}});
    league.AddSkater("Outsider", "Boston", "C", {{"WeekStar", 50}, {"MonthStar", 50}});
    const QStringList lines = TeamAnalysisLines("Montreal", "Montreal");
    // The figures in parentheses belong to the same period as the stars: the week's goals and
    // passes here, the month's in the next line.
    EXPECT_EQ(lines[14], "Joueur le plus hot de la dernière semaine : Tremblay (3 buts, 2 passes)");
    EXPECT_EQ(lines[15], "Joueur le plus hot du dernier mois : Gagnon (8 buts, 7 passes)");
}

TEST_F(TeamAnalysis, LeadersAreTheClubsFirstInTheWholeLeaguesOrder)
{
    // Free agents count in the league's order.
    league.AddSkater("Libre", "FA", "C", {{"CurButs", 40}, {"CarButs", 10}});
    league.AddSkater("Roy", "Montreal", "C", {{"CurButs", 30}, {"CarButs", 300}});
    league.AddSkater("Petit", "Montreal", "D", {{"CurButs", 5}, {"CarButs", 20}});
    league.AddSkater("Bruin", "Boston", "C", {{"CurButs", 35}, {"CarButs", 500}});
    league.AddGoalie("Dryden", "Boston", {{"CurV", 20}, {"CarV", 90}});
    league.AddGoalie("Plante", "Montreal", {{"CurV", 12}, {"CarV", 100}, {"CurBL", 2}, {"CarBL", 7}});
    const QStringList lines = TeamAnalysisLines("Montreal", "Montreal");
    // Goals this season run Libre 40, Bruin 35, Roy 30, so Montreal's first man is third. Over the
    // careers Bruin's 500 leads Roy's 300, while Libre's 10 falls behind, so the same player is
    // second there.
    EXPECT_EQ(lines[16], "Meneur pour les buts marqués : Roy, 30 buts marqués (3ème dans la Ligue)");
    EXPECT_EQ(lines[24], "Meneur pour les buts (carrière) : Roy, 300 buts marqués (2e dans la Ligue parmi les joueurs actifs)");
    // Dryden's 20 wins put Plante's 12 second, but over the careers Plante's 100 beats 90. Career
    // lines add the "actifs" suffix to the rank and the season lines do not.
    EXPECT_EQ(lines[32], "Meneur pour les victoires : Plante, 12 victoires (2e dans la Ligue)");
    EXPECT_EQ(lines[33], "Meneur pour les blanchissages : Plante, 2 blanchissages (1er dans la Ligue)");
    EXPECT_EQ(lines[34], "Meneur pour les victoires (carrière) : Plante, 100 victoires (1er dans la Ligue parmi les gardiens actifs)");
    EXPECT_EQ(lines[35], "Meneur pour les blanchissages (carrière) : Plante, 7 blanchissages (1er dans la Ligue parmi les gardiens actifs)");
    // A club without goalies has nobody to name, and the report keeps its length.
    const QStringList detroit = TeamAnalysisLines("Detroit", "Montreal");
    // An ASSERT, because the index 32 below would be out of range on a shorter list.
    ASSERT_EQ(detroit.size(), 36);
    EXPECT_EQ(detroit[32], "Meneur pour les victoires : Aucun");
}

TEST_F(TeamAnalysis, PanelsWaitForTheEndOfTheTrainingCamp)
{
    // With a forward who has stars, the generic panels in week 8 can come only from the second
    // argument and not from a lack of players.
    league.AddSkater("Roy", "Montreal", "C", {{"CurStar", 10}});
    const AnalysisPanel generic{"\\Images\\Joueurs\\Player.jpg", "Aucun", "Disponible seulement après le camp d'entraînement"};
    // Covers all the panels, the rookie's included: before the threshold it shows this generic
    // text and not the one about having no qualified rookie.
    for (const AnalysisPanel& p : TeamAnalysisPanels("Montreal", 8))
        EXPECT_EQ(p, generic);
    // 9 is the first value that opens the panels, so the boundary is tested on both sides.
    EXPECT_EQ(TeamAnalysisPanels("Montreal", 9)[0].name, "Roy");
}

TEST_F(TeamAnalysis, PanelsNameTheBestForwardGoalieAndDefenceman)
{
    // The stars choose the player and the other figures fill the text. Lesser loses on stars, 3
    // against 10, and Outsider's 90 do not count for Montreal.
    league.AddSkater("Roy", "Montreal", "C", {{"CurStar", 10}, {"CurButs", 12}, {"CurPasses", 8}, {"CurPoints", 20},
                                              {"CurMatch", 15}, {"CurBAN", 4}, {"CurBG", 2}});
    league.AddSkater("Lesser", "Montreal", "RW", {{"CurStar", 3}});
    league.AddSkater("Outsider", "Boston", "C", {{"CurStar", 90}});
    league.AddSkater("Robinson", "Montreal", "D", {{"CurStar", 7}, {"CurButs", 2}, {"CurPasses", 9}, {"CurPoints", 11},
                                                   {"CurMatch", 15}, {"CurPlusMinus", 6}});
    // CurPCT is held in thousandths, 915 for .915, and the average is printed with two decimals
    // and a comma, 2,50.
    league.AddGoalie("Plante", "Montreal", {{"CurStar", 8}, {"CurV", 9}, {"CurMatch", 14}, {"CurMBA", 2.5},
                                            {"CurPCT", 915}, {"CurBL", 1}});
    const auto panels = TeamAnalysisPanels("Montreal", 20);
    // Panels have a fixed order: forward, goalie, defenceman, rookie.
    EXPECT_EQ(panels[0].name, "Roy");
    EXPECT_EQ(panels[0].text, "12 buts, 8 assistances pour 20 points en 15 parties. 4 buts en avantage numérique et 2 buts gagnants.");
    EXPECT_EQ(panels[0].portrait, "\\Images\\CustomJoueurs\\Joueur18.jpg");
    EXPECT_EQ(panels[1].name, "Plante");
    EXPECT_EQ(panels[1].text, "9 victoires en 14 parties. Moyenne de buts alloués de 2,50, pourcentage d'arrêt de .915 et 1 blanchissages.");
    EXPECT_EQ(panels[2].name, "Robinson");
    EXPECT_EQ(panels[2].text, "2 buts, 9 assistances pour 11 points en 15 parties.  Différentiel de +6.");

    // No plus sign before a plus-minus of 0 or below.
    for (int pm : {0, -4}) {
        // The sign is added for positive values alone: 6 gives "+6", 0 stays "0", and -4 brings
        // its own minus.
        league.Update("tblJoueurs", {{"CurPlusMinus", pm}}, "Nom = 'Robinson'");
        EXPECT_EQ(TeamAnalysisPanels("Montreal", 20)[2].text,
                  QStringLiteral("2 buts, 9 assistances pour 11 points en 15 parties.  Différentiel de %1.").arg(pm));
    }
    // A perfect 1000 needs a digit before the point, where 915 has none.
    league.Update("tblGardiens", {{"CurPCT", 1000}}, "Nom = 'Plante'");
    EXPECT_TRUE(TeamAnalysisPanels("Montreal", 20)[1].text.contains("pourcentage d'arrêt de 1.000 et"));
}

TEST_F(TeamAnalysis, BestRookieByStarsWithTheGoalieWinningTiesAndNobodyOnZero)
{
    // A rookie is a player with Experience 0. Veteran's 30 stars would win every case below if the
    // experience were not checked.
    league.AddSkater("Jeune", "Montreal", "C", {{"Experience", 0}, {"CurStar", 0}});
    league.AddGoalie("Bleu", "Montreal", {{"Experience", 0}, {"CurStar", 0}});
    league.AddSkater("Veteran", "Montreal", "C", {{"Experience", 8}, {"CurStar", 30}});
    const AnalysisPanel none{"\\Images\\Joueurs\\Player.jpg", "Aucun",
                             "Aucune recrue ne se qualifie cette saison dans votre équipe."};
    EXPECT_EQ(TeamAnalysisPanels("Montreal", 20)[3], none);  // rookies exist, all on 0

    // The skater wins only with strictly more stars, so 3 against 3 goes to the goalie. The last
    // two cases have one side on 0, which must not hide the other.
    struct Case { int skater; int goalie; const char* name; } cases[] = {
        {4, 2, "Jeune"}, {2, 4, "Bleu"}, {3, 3, "Bleu"}, {0, 1, "Bleu"}, {1, 0, "Jeune"},
    };
    for (const Case& c : cases) {
        league.Update("tblJoueurs", {{"CurStar", c.skater}}, "Nom = 'Jeune'");
        league.Update("tblGardiens", {{"CurStar", c.goalie}}, "Nom = 'Bleu'");
        EXPECT_EQ(TeamAnalysisPanels("Montreal", 20)[3].name, c.name) << c.skater << " " << c.goalie;
    }
    // The goalie rookie gets the goalie text.
    league.Update("tblGardiens", {{"CurStar", 2}}, "Nom = 'Bleu'");
    // The loop left the skater on 1 star, so the goalie's 2 put him back in the panel.
    EXPECT_TRUE(TeamAnalysisPanels("Montreal", 20)[3].text.contains("victoires en"));
}

TEST_F(TeamAnalysis, AClubWithoutPlayersGetsEmptyPanelsRatherThanAFailure)
{
    // Detroit has no players in this fixture, so each of the searches behind the panels comes back
    // without a row.
    const auto panels = TeamAnalysisPanels("Detroit", 20);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(panels[i].name, "Aucun");
        EXPECT_EQ(panels[i].portrait, "\\Images\\Joueurs\\Player.jpg");
    }
    EXPECT_EQ(panels[3].text, "Aucune recrue ne se qualifie cette saison dans votre équipe.");
}

// Leaders, hottest players and panels on lists full of ties, between names that differ only in
// their case (the names sort without case) and in both orders of the table: the club's player
// and rank are those of the engine's sorted lists, the queries the report was once read with.
TEST_F(TeamAnalysis, LeadersHotPlayersAndPanelsFollowTheEnginesOrderThroughTies)
{
    const char* const skaterFields[] = {"CurButs", "CurPasses", "CurPoints", "CurPIM", "CurShots", "CurBAN",
                                        "CurBDN",  "CurBG",     "CarButs",   "CarPasses", "CarPoints", "CarPIM",
                                        "CarShots", "CarBAN",   "CarBDN",    "CarBG"};
    const char* const goalieFields[] = {"CurV", "CurBL", "CarV", "CarBL"};
    const char* const noms[] = {"Roy", "ROY", "roy", "Émile", "émile", "Bob", "bob", "Zed"};
    const char* const clubs[] = {"Montreal", "Boston", "MONTREAL", "Calgary"};
    for (quint32 seed : {3u, 11u, 29u, 2024u}) {
        // The league lives through the whole loop, so both player tables are emptied or the rows
        // of the previous seed would join the ranking.
        league.db().Exec(QStringLiteral("DELETE FROM tblJoueurs"));
        league.db().Exec(QStringLiteral("DELETE FROM tblGardiens"));
        quint32 state = seed;
        // A small linear congruential generator; the unsigned arithmetic wraps by definition. The
        // low bits of such a generator repeat quickly, so the value is taken from bit 16 up.
        auto draw = [&state](quint32 n) {
            state = state * 1103515245u + 12345u;
            return (state >> 16) % n;
        };
        // Draws 0 to 7 give 0 or 1, 8 gives 0.5, 9 an empty value and 10 gives 2. So few distinct
        // figures over forty skaters force many ties, and the fraction shows up any rounding to
        // whole numbers before sorting.
        auto figure = [&](quint32 d) { return d < 8 ? Value(int(d % 2)) : d == 8 ? Value(0.5) : d == 9 ? Value() : Value(2); };
        LeagueTransaction inserts;
        for (int i = 0; i < 40; ++i) {
            Fields f{{"CurStar", figure(draw(11))}, {"WeekStar", figure(draw(11))}, {"MonthStar", figure(draw(11))},
                     {"WeekButs", int(draw(9))}, {"MonthPasses", int(draw(9))}, {"Experience", int(draw(2))},
                     {"CurMatch", int(draw(50))}};
            for (const char* field : skaterFields)
                f.emplace_back(QString::fromLatin1(field), figure(draw(11)));
            league.AddSkater(QString::fromUtf8(noms[draw(8)]), QString::fromLatin1(clubs[draw(4)]), draw(3) ? "C" : "D", f);
        }
        for (int i = 0; i < 20; ++i) {
            Fields f{{"CurStar", figure(draw(11))}, {"Experience", int(draw(2))}, {"CurMBA", 2.5}};
            for (const char* field : goalieFields)
                f.emplace_back(QString::fromLatin1(field), figure(draw(11)));
            league.AddGoalie(QString::fromUtf8(noms[draw(8)]), QString::fromLatin1(clubs[draw(4)]), f);
        }
        // Commits the sixty inserts before the report and the queries below read the tables.
        inserts.Commit();

        const QStringList lines = TeamAnalysisLines("Montreal", "Montreal");
        ASSERT_EQ(lines.size(), 36) << seed;
        for (int k = 0; k < 20; ++k) {
            const bool goalies = k >= 16;
            const QString field = QString::fromLatin1(goalies ? goalieFields[k - 16] : skaterFields[k]);
            // Walks the whole league in the reference order, figure descending and then name,
            // without filtering by club, because the rank counts everybody ahead.
            Recordset walk = league.db().Query(QStringLiteral("Select Nom, Equipe, %1 From %2 Order By %1 Desc, Nom")
                                                   .arg(field, goalies ? "tblGardiens" : "tblJoueurs"));
            // The player and the figure after the label, the rank after the unit.
            QString player = QStringLiteral(": Aucun");
            // Stays empty when the club has no player in the list; an empty string is contained in
            // any line, so only ": Aucun" is then checked.
            QString rankText;
            // The rank is the plain position in the list: tied players get successive ranks and do
            // not share one.
            for (int rank = 1; walk.HasCurrent(); ++rank, walk.MoveNext()) {
                // Compared without case, so players stored under "MONTREAL" belong to the club
                // too.
                if (walk["Equipe"].toString().compare("Montreal", Qt::CaseInsensitive) == 0) {
                    player = QStringLiteral(": ") + walk["Nom"].toString() + QStringLiteral(", ") + NumberText(walk[field])
                             + QLatin1Char(' ');
                    // Drops the closing parenthesis, because career lines put their suffix before
                    // it. The opening one stays, so "(1er" cannot match inside a longer number.
                    rankText = QLatin1Char(' ') + LeagueRankText(rank).chopped(1);
                    break;
                }
            }
            EXPECT_TRUE(lines[16 + k].contains(player) && lines[16 + k].contains(rankText))
                << seed << " " << field.toStdString() << ": " << lines[16 + k].toStdString() << " / "
                << player.toStdString() << rankText.toStdString();
        }
        for (const auto& [line, star] : {std::pair{14, "WeekStar"}, std::pair{15, "MonthStar"}}) {
            const Recordset first = league.db().Query(
                QStringLiteral("Select * From tblJoueurs Where Equipe = ? Order By %1 Desc, Nom").arg(star), {"Montreal"});
            // Names repeat in these tables, so the goals and passes are compared as well, which
            // tells most namesakes apart.
            EXPECT_TRUE(lines[line].endsWith(QStringLiteral(" : ") + first["Nom"].toString() + QStringLiteral(" (")
                                             + NumberText(first[line == 14 ? "WeekButs" : "MonthButs"]) + QStringLiteral(" buts, ")
                                             + NumberText(first[line == 14 ? "WeekPasses" : "MonthPasses"])
                                             + QStringLiteral(" passes)")))
                << seed << " " << lines[line].toStdString();
        }

        const auto panels = TeamAnalysisPanels("Montreal", 20);
        // In the order of the first three panels. Each query's first row is the expected player,
        // with ties on stars settled by name.
        const char* const panelQueries[] = {
            "Select * From tblJoueurs Where Position <> 'D' And Equipe = ? Order By CurStar Desc, Nom",
            "Select * From tblGardiens Where Equipe = ? Order By CurStar Desc, Nom",
            "Select * From tblJoueurs Where Position = 'D' And Equipe = ? Order By CurStar Desc, Nom",
        };
        for (size_t p = 0; p < 3; ++p) {
            const Recordset first = league.db().Query(QString::fromLatin1(panelQueries[p]), {"Montreal"});
            ASSERT_TRUE(first.HasCurrent()) << seed << " " << p;
            EXPECT_EQ(panels[p].name, first["Nom"].toString()) << seed << " " << p;
            EXPECT_TRUE(panels[p].text.startsWith(
                NumberText(first[p == 1 ? "CurV" : "CurButs"]) + (p == 1 ? QStringLiteral(" victoires en ") : QStringLiteral(" buts, "))
                + (p == 1 ? NumberText(first["CurMatch"]) : NumberText(first["CurPasses"]))))
                << seed << " " << p << " " << panels[p].text.toStdString();
        }
        const Recordset skater = league.db().Query(
            "Select * From tblJoueurs Where Experience = 0 And Equipe = ? Order By CurStar Desc, Nom", {"Montreal"});
        const Recordset goalie = league.db().Query(
            "Select * From tblGardiens Where Experience = 0 And Equipe = ? Order By CurStar Desc, Nom", {"Montreal"});
        // A missing rookie and an empty star figure both count as 0, the same as a rookie without
        // stars.
        const double s = skater.HasCurrent() ? skater["CurStar"].toDouble() : 0.0;
        const double g = goalie.HasCurrent() ? goalie["CurStar"].toDouble() : 0.0;
        // The same rule as in the rookie test: nobody when both are on 0, the skater with strictly
        // more stars, otherwise the goalie. A goalie chosen here has more than 0 stars, so his row
        // exists.
        const QString rookie = s == 0 && g == 0 ? QStringLiteral("Aucun") : (s > g ? skater : goalie)["Nom"].toString();
        EXPECT_EQ(panels[3].name, rookie) << seed;
    }
}

}  // namespace
