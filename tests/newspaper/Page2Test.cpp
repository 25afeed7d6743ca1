/*
 * Covers page 2, the league page, from its calendars to the stored rows. A calendar maps a week to
 * the slots it fills, each with a story family or a club, and WritePage2LeagueNews turns that into
 * headlines, articles, pictures and priorities in the rows. Weeks 1 to 64 and the late season have
 * separate calendars. The leagues are built around ties and missing data, so the tests pin the
 * sort order and the blank rows as much as the wording.
 */
#include "NewsFixture.h"
#include "newspaper/Page2Stories.h"
#include "platform/Formats.h"

#include <gtest/gtest.h>

namespace {

TEST(Page2Calendar, SlotsByWeek)
{
    // Renders a week as three cells: the club name, else the family number, or a dash for a free
    // slot. Week 14 becomes "-|-|Buffalo|".
    auto slotText = [](int week) {
        QString s;
        for (int slot = 1; slot <= 3; ++slot) {
            QString c = "-";
            for (const Page2Story& st : Page2Calendar(week))
                if (st.slot == slot)
                    c = st.club.isEmpty() ? QString::number(int(st.family)) : st.club;
            s += c + "|";
        }
        return s;
    };
    EXPECT_EQ(slotText(20), QString("%1|-|Boston|").arg(int(Page2Family::LeagueGoals)));
    EXPECT_EQ(slotText(27), "-|-|-|");
    EXPECT_EQ(slotText(14), "-|-|Buffalo|");
    EXPECT_EQ(slotText(13), QString("Tampa Bay|%1|-|").arg(int(Page2Family::LeaguePenalties1)));
    const std::vector<int> two{13, 15, 18, 20, 26, 31, 34, 37, 41, 42, 45, 48, 54, 56, 62};
    for (int week = 1; week <= 64; ++week) {
        // The exceptions are tested before the list of two-story weeks: three stories in weeks 1
        // to 3 and 8, none in 27, and one in any week not named. A change to the calendar has to
        // be repeated here.
        const size_t expected = (week <= 3 || week == 8) ? 3 : week == 27 ? 0
                                : std::find(two.begin(), two.end(), week) != two.end() ? 2 : 1;
        EXPECT_EQ(Page2Calendar(week).size(), expected) << week;
    }
    // From week 65 on Page2LateCalendar takes over, so the two must not overlap.
    EXPECT_TRUE(Page2Calendar(65).empty());
}

// Built for ties: Al and Bo share 30 points and +5, Bo and Cy share 14 goals. Goals and games
// differ between the tied players, so each expected name depends on the tie-break of that story.
// The paper belongs to Montreal, which has no skaters here.
struct Page2League : PaperLeague {
    explicit Page2League(int week) : PaperLeague(QStringLiteral("Montreal"), week)
    {
        AddSkater("Al", "Boston", "C", {{"CurPoints", 30}, {"CurButs", 12}, {"CurMatch", 20}, {"CurPlusMinus", 5}});
        AddSkater("Bo", "Boston", "D", {{"CurPoints", 30}, {"CurButs", 14}, {"CurMatch", 22}, {"CurPlusMinus", 5}});
        AddSkater("Cy", "Boston", "C", {{"CurPoints", 10}, {"CurButs", 14}, {"CurMatch", 18}, {"CurPlusMinus", -2}});
        // A player of the FA group with 0 points, so he can lead only through CurBDN. The week 50
        // article ends with his club and shows that league lists include FA.
        AddSkater("Di", "FA", "C", {{"CurPoints", 0}, {"CurBDN", 3}, {"CurMatch", 5}});
    }
    QString H(int row) { return Text(2, row, "Headline"); }
    QString A(int row) { return Text(2, row, "Article"); }
};

TEST(Page2Stories, LeagueAndClubFamilies)
{
    Page2League league(20);
    WritePage2LeagueNews();
    EXPECT_EQ(league.H(1), "Cy domine la DUV avec 14 buts!");  // tie on goals: fewer games first
    EXPECT_EQ(league.H(2), " ");
    EXPECT_EQ(league.Cell(2, 2, "Priority").toInt(), 0);
    // The club story puts Al before Bo at 30 points each, whereas the league story of week 15 puts
    // Bo first. The two do not share a tie-break, so one sort cannot serve both.
    EXPECT_EQ(league.H(3), "Al en tête de Boston avec 30 points!");
    EXPECT_EQ(league.A(3), "Voilà un joueur qui connait une excellente saison. Al a déjà récolté 30 points cette saison, ce "
                           "qui le place au sommet de son équipe. Il devance Bo (30 points) et Cy (10 points). Parions que "
                           "ses patrons sont très contents de son rendement.");
    EXPECT_EQ(league.Text(2, 3, "Picture"), ::Run.AppFolder + "\\Images\\Joueurs\\Al.jpg");
    EXPECT_EQ(league.Cell(2, 3, "Priority").toInt(), 4);

    ::Run.CurrentRound = 15;
    WritePage2LeagueNews();
    EXPECT_EQ(league.H(1), "Bo au sommet des pointeurs avec 30 points!");  // tie on points: more goals first
    EXPECT_EQ(league.H(3), " ");  // St.Louis has no skaters
    ::Run.CurrentRound = 34;
    WritePage2LeagueNews();
    EXPECT_EQ(league.H(1), "Bo a le meilleur ratio + et - de la DUV.");  // tie: more games first
    ::Run.CurrentRound = 50;
    WritePage2LeagueNews();
    EXPECT_TRUE(league.A(1).endsWith("Il évolue pour FA."));
    ::Run.CurrentRound = 57;
    WritePage2LeagueNews();
    EXPECT_TRUE(league.A(2).endsWith("parties. Voilà un joueur qui sait comment augmenter sa valeur marchande !"));
    ::Run.CurrentRound = 27;
    WritePage2LeagueNews();
    for (int row = 1; row <= 3; ++row) {
        // Week 27 has no stories, yet the rows still have to be overwritten, or those of week 57
        // would stay on the page.
        EXPECT_EQ(league.H(row), " ");
        EXPECT_EQ(league.Text(2, row, "Picture"), ::Run.AppFolder + " ");
    }
}

}  // namespace

namespace {

TEST(Page2Preseason, WeekOneTwoThreeAndTheFreeAgentBrute)
{
    PaperLeague league(QStringLiteral("Montreal"), 1);
    // Each club leads in something: Boston in payroll and ticket price, Ottawa in attendance. A
    // headline naming the wrong club therefore points to the wrong column.
    league.AddTeam("Boston", {{"SalaryMassOV", 50000000}, {"Attendance", 15000}, {"PrixRouge", 125.5}});
    league.AddTeam("Ottawa", {{"SalaryMassOV", 40000000}, {"Attendance", 18000}, {"PrixRouge", 80}});
    league.AddSkater("Al", "Boston", "C", {{"Salaire", 1500000}, {"LastPoints", 90}, {"LastButs", 40}, {"LastPasses", 50},
                                           {"LastMatch", 82}, {"LastPIM", 10}});
    league.AddSkater("Bo", "Boston", "D", {{"Salaire", 900000}, {"LastPasses", 50}, {"LastMatch", 70}, {"LastPIM", 200}});
    league.AddSkater("Cy", "Boston", "C", {{"Salaire", 500000}});
    WritePage2LeagueNews();
    EXPECT_EQ(league.Text(2, 1, "Headline"), "Ouverture des camps des recrues dès aujourd'hui");
    // Lower case in week 1, upper case in week 8 below. The comparison is case-sensitive, so the
    // two names cannot be merged.
    EXPECT_EQ(league.Text(2, 1, "Picture"), ::Run.AppFolder + "\\Images\\Logos\\duv.gif");
    EXPECT_EQ(league.Text(2, 2, "Headline"), "Al va tenter de répéter ses exploits");
    EXPECT_EQ(league.Text(2, 3, "Headline"), " ");  // no Cup in the league's history
    league.Insert("tblTrophees", {{"Award", "Stanley"}, {"Year", 2011}, {"Name1", "Ottawa"}});
    // With two winners stored, the later year must be used: 2012 gives Boston, not Ottawa.
    league.Insert("tblTrophees", {{"Award", "Stanley"}, {"Year", 2012}, {"Name1", "Boston"}});
    WritePage2LeagueNews();
    EXPECT_EQ(league.Text(2, 3, "Headline"), "Boston veut répéter cette année");

    ::Run.CurrentRound = 2;
    WritePage2LeagueNews();
    EXPECT_EQ(league.Text(2, 1, "Headline"), "Boston aura d'importantes décisions à prendre...");
    // Players come in order of Salaire. The amounts go through FormatCurrency, so the test does
    // not depend on how the currency is written.
    EXPECT_EQ(league.Text(2, 1, "Article"),
              "Lorsqu'on regarde cela de plus près, avec une masse totale aussi élevée, Boston aura à choisir avec doigté la "
              "composition de leur équipe...Avec des joueurs comme Al (" + FormatCurrency(1500000) + "), Bo ("
                  + FormatCurrency(900000) + ") et Cy (" + FormatCurrency(500000)
                  + "), on comprend un peu mieux pourquoi leur budget atteint rapidement le plafond !");
    EXPECT_EQ(league.Text(2, 2, "Headline"), " ");  // Ottawa has no three skaters
    EXPECT_EQ(league.Text(2, 3, "Headline"), "Est-ce que Bo dominera encore la DUV pour les assistances ?");  // fewer games
    ::Run.CurrentRound = 3;
    // Moving Bo, with his 200 LastPIM, to FA makes him the candidate for the free-agent story of
    // week 3; before this the league had no free agent.
    league.Update("tblJoueurs", {{"Equipe", "FA"}}, "Nom = 'Bo'");
    WritePage2LeagueNews();
    EXPECT_TRUE(league.Text(2, 3, "Article").endsWith("ramener l'ordre sur la glace...et dans le vestiaire..."));
    ::Run.CurrentRound = 8;
    WritePage2LeagueNews();
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(league.Cell(2, row, "Priority").toInt(), 10);
        EXPECT_EQ(league.Text(2, row, "Picture"), ::Run.AppFolder + "\\Images\\Logos\\DUV.gif");
    }
    ::Run.CurrentRound = 11;
    WritePage2LeagueNews();
    // PrixRouge decides, 125.5 against 80, and the article quotes the price in currency format.
    EXPECT_EQ(league.Text(2, 3, "Headline"), "Boston ont les billets les plus chers !");
    EXPECT_TRUE(league.Text(2, 3, "Article").contains("vous devrez débourser " + FormatCurrency(125.5) + ". On ne"));
}

}  // namespace

namespace {

TEST(Page2LateSeason, CalendarAndWeek91)
{
    const std::vector<int> two{65, 71, 72, 73, 74, 76, 79, 80, 82, 86};
    // Every week from 65 to 86 has at least one story, and those in the list have two.
    for (int week = 65; week <= 86; ++week)
        EXPECT_EQ(Page2LateCalendar(week).size(), std::find(two.begin(), two.end(), week) != two.end() ? 2u : 1u) << week;
    EXPECT_TRUE(Page2LateCalendar(88).empty());

    PaperLeague league(QStringLiteral("Montreal"), 91);
    const char* east[] = {"E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8", "E9"};
    // Rank and points run in opposite directions: E1 has 100 points but rank 9, E9 has 92 points
    // and rank 1. Sorting by points would put other clubs around the last playoff place.
    for (int i = 0; i < 9; ++i)
        league.AddTeam(east[i], {{"Conference", "East"}, {"RankConf", 9 - i}, {"Points", 100 - i}});
    for (int i = 0; i < 8; ++i)
        league.AddTeam(QStringLiteral("W%1").arg(i + 1), {{"Conference", "West"}, {"RankConf", i + 1}});
    league.AddSkater("Al", "E1", "C", {{"CurPoints", 120}, {"CurButs", 50}});
    // Level with Al at 120 points; the one extra goal, 51 against 50, makes Bo the champion.
    league.AddSkater("Bo", "E1", "C", {{"CurPoints", 120}, {"CurButs", 51}});
    league.AddSkater("Cy", "E2", "C", {{"CurPoints", 99}});
    WritePage2LeagueNews();
    EXPECT_EQ(league.Text(2, 1, "Headline"), "Bo remporte le championnat des marqueurs !");
    EXPECT_EQ(league.Text(2, 1, "Article"),
              "C'est maintenant officiel ! Bo a remporté le championnat des marqueurs avec une récolte de 120 points. Au "
              "fil d'arrivée, il a coiffé Al qui a accumulé 120 points et Cy qui a récolté 99 points. Félicitations au "
              "gagnant !");
    // Ordered by RankConf: E9 first, E2 eighth, E1 ninth.
    EXPECT_EQ(league.Text(2, 2, "Headline"), "E2 se taille une place de justesse dans l'Est !");
    // E2 is the second club added, so its points are 100 - 1 = 99.
    EXPECT_TRUE(league.Text(2, 2, "Article").startsWith("Avec une récolte de 99 points, E2 est finalement parvenu"));
    // The article also names the conference leader, here E9 with rank 1.
    EXPECT_TRUE(league.Text(2, 2, "Article").endsWith("nul autre que E9!"));
    EXPECT_EQ(league.Text(2, 2, "Picture"), ::Run.AppFolder + "\\Images\\Logos\\E2.gif");
    EXPECT_EQ(league.Text(2, 3, "Headline"), " ");  // eight clubs in the West: nobody left out
    ::Run.CurrentRound = 88;
    WritePage2LeagueNews();
    EXPECT_EQ(league.Text(2, 1, "Headline"), " ");
    ::Run.CurrentRound = 95;
    WritePage2LeagueNews();
    // In week 95 the league stories go to the queue instead, so the rows are written blank with
    // priority 0.
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(league.Cell(2, row, "Priority").toInt(), 0);
}

}  // namespace
