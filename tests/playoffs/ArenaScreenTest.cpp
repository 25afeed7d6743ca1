/*
 * Fills the arena scoreboard screen from a small test league and reads its labels back. Boston
 * visits Montreal through the ::Run globals, the tables supply players and records, and the board
 * number given to FillArenaScreen chooses what is shown. The visitors' column runs from label 11
 * to 18 and the home column from 19 to 26, each opening with its heading, while 27 and 28 hold the
 * records. Several tests fill the same screen twice, so that rows left over from an earlier board
 * would be noticed.
 */
#include "TestLeague.h"

#include "playoffs/frmArenaScreen.h"
#include "desk/ScreenRegistry.h"
#include "support/ScriptedRandom.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

QString ArenaText(const char* s) { return QString::fromUtf8(s); }

// Boston visits Montreal.
struct ArenaLeague {
    // Declared before the screen, so the league is built first and destroyed last.
    TestLeague league;
    frmArenaScreen screen;
    ArenaLeague()
    {
        // The four counts are printed in this order: Boston's become "30-20-5-3" in label 27.
        league.AddTeam("Boston", {{"V", 30}, {"D", 20}, {"DP", 5}, {"DF", 3}});
        league.AddTeam("Montreal", {{"V", 41}, {"D", 31}, {"DP", 0}, {"DF", 10}});
        ::Run.AwayTeam = "Boston";
        ::Run.HomeTeam = "Montreal";
        ::Run.CurrentRound = 40;
    }
    QString text(int n) { return screen.ArenaLabel(n)->text(); }
    // The window is not shown here, so isVisible() would be false for every label; isHidden()
    // tells only what the screen hid itself.
    bool hidden(int n) { return screen.ArenaLabel(n)->isHidden(); }
};

TEST(ArenaScreen, LineupsReadLeftWingCentreRightWingAndPairsInSlotOrder)
{
    ArenaLeague a;
    // Slots decide the order, not the stored positions: slots 1, 2 and 3 print as 2-1-3, the
    // centre in the middle.
    a.league.AddSkater("A.Alpha", "Boston", "C", {{"LineNormal", 1}});
    a.league.AddSkater("B.Bravo", "Boston", "LW", {{"LineNormal", 2}});
    a.league.AddSkater("C.Char,lie", "Boston", "RW", {{"LineNormal", 3}});
    a.league.AddSkater("D.Delta", "Boston", "D", {{"LineNormal", 5}});
    // Slot 4 is added after slot 5 but reads first, so the pair comes out as "Echo-Delta" whatever
    // the order of the rows.
    a.league.AddSkater("E.Echo", "Boston", "D", {{"LineNormal", 4}});
    // Slot 6 empty: line 2 is built from slots 7, 8 and 9.
    a.league.AddSkater("G.Golf", "Boston", "LW", {{"LineNormal", 7}});
    // Slots 7, 8 and 9 print as 8-7-9, "Hotel-Golf-India", although Golf is stored as a left wing
    // and India as a defenseman.
    a.league.AddSkater("H.Hotel", "Boston", "RW", {{"LineNormal", 8}});
    a.league.AddSkater("I.India", "Boston", "D", {{"LineNormal", 9}});
    a.league.AddSkater("Z. Ferme", "Boston", "D", {{"LineNormal", 0}});

    FillArenaScreen(a.screen, 1);
    EXPECT_EQ(a.screen.windowTitle(), "JumboTron");
    EXPECT_EQ(a.text(11), "Alignement");
    EXPECT_EQ(a.text(19), "Alignement");
    EXPECT_EQ(a.text(12), "Bravo-Alpha-Charlie");  // the family name after the dot, comma left out
    EXPECT_EQ(a.text(13), "Hotel-Golf-India");
    EXPECT_EQ(a.text(16), "Echo-Delta");
    EXPECT_EQ(a.text(27), "30-20-5-3");
    EXPECT_EQ(a.text(28), "41-31-0-10");
    // Rows without a line stay shown on this board, even for Montreal, which has no players; label
    // 19 is a heading, checked above.
    for (int n = 12; n <= 26; ++n) {
        if (n != 19) {
            EXPECT_FALSE(a.hidden(n)) << n;
        }
    }

    // An invalid board number changes nothing.
    for (qint16 board : {0, 7, -1}) {
        FillArenaScreen(a.screen, board);
        EXPECT_EQ(a.text(12), "Bravo-Alpha-Charlie");
        EXPECT_EQ(a.text(27), "30-20-5-3");
    }
}

TEST(ArenaScreen, InjuredBoardListsSkatersFirstAndNoneShowsAucune)
{
    ArenaLeague a;
    // Added out of order, so the alphabetical list must come from the screen. Five skaters compete
    // for four rows, and "E. Cinq" drops out.
    for (const char* nom : {"E. Cinq", "A. Un", "C. Trois", "B. Deux", "D. Quatre"})
        a.league.AddSkater(nom, "Montreal", "C", {{"Injury", true}});
    // His name sorts before "A. Un", so his absence from the first row shows that goalies come
    // after the skaters and not among them.
    a.league.AddGoalie("A. Gardien", "Montreal", {{"Injury", true}});
    a.league.AddSkater("Z. Sain", "Montreal", "C", {{"Injury", false}});
    FillArenaScreen(a.screen, 1);  // every row shown first
    FillArenaScreen(a.screen, 2);
    EXPECT_EQ(a.text(11), ArenaText("Blessés/Suspendus"));
    EXPECT_EQ(a.text(12), "Aucune");
    EXPECT_FALSE(a.hidden(12));
    for (int n = 13; n <= 18; ++n)
        EXPECT_TRUE(a.hidden(n)) << n;
    const char* expected[] = {"A. Un", "B. Deux", "C. Trois", "D. Quatre"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(a.text(20 + k), expected[k]);
        EXPECT_FALSE(a.hidden(20 + k));
    }
    for (int n = 24; n <= 26; ++n)
        EXPECT_TRUE(a.hidden(n)) << n;

    // A goalie alone is listed.
    a.league.Update("tblJoueurs", {{"Injury", false}}, "Equipe = 'Montreal'");
    // The update above touched the skaters' table alone, so the goalie is still injured and now
    // takes the first row.
    FillArenaScreen(a.screen, 2);
    EXPECT_EQ(a.text(20), "A. Gardien");
    EXPECT_TRUE(a.hidden(21));
}

TEST(ArenaScreen, LeaderBoardsByPeriod)
{
    // Each prefix names the column set read in that week; only those columns are filled, so
    // reading another period would not give 50 points.
    struct Case { qint16 week; const char* heading; const char* prefix; } cases[] = {
        {3, "Pointeurs (Saison passée)", "Last"}, {8, "Pointeurs (Saison passée)", "Last"},
        {4, "Pointeurs (Pré-saison)", "Month"},  {7, "Pointeurs (Saison)", "Cur"},
        {91, "Pointeurs (Saison)", "Cur"},       {92, "Pointeurs (Séries)", "PlayOffs"},
    };
    for (const Case& c : cases) {
        ArenaLeague a;
        const QString p = c.prefix;
        a.league.AddSkater("A. Un", "Boston", "C", {{p + "Points", 50}, {p + "Buts", 20}});
        // Level on points, the two are separated by goals: 25 puts B. Deux first although he was
        // added second.
        a.league.AddSkater("B. Deux", "Boston", "C", {{p + "Points", 50}, {p + "Buts", 25}});
        ::Run.CurrentRound = c.week;
        // The half goes to the even number: 4.5 rounds to 4, giving 5. Rounding it up would give
        // 6, the plus-minus board.
        ScriptedRandom draws{0.5f};  // 1 + round(4.5) = 5: the points board
        FillArenaScreen(a.screen, 3);
        EXPECT_EQ(a.text(11), ArenaText(c.heading)) << c.week;
        EXPECT_EQ(a.text(12), "B. Deux : 50 points") << c.week;
        EXPECT_EQ(a.text(13), "A. Un : 50 points") << c.week;
        EXPECT_EQ(a.text(14), "") << c.week;
        // Four rows are kept for leaders even when only two exist; the unused ones are blank, not
        // hidden.
        EXPECT_FALSE(a.hidden(15));
        EXPECT_TRUE(a.hidden(16));
    }
}

TEST(ArenaScreen, PlusMinusSignsAndGoalBoards)
{
    ArenaLeague a;
    a.league.AddSkater("A. Plus", "Boston", "C", {{"CurPlusMinus", 3}, {"CurMatch", 10}});
    a.league.AddSkater("B. Zero", "Boston", "C", {{"CurPlusMinus", 0}, {"CurMatch", 12}});
    a.league.AddSkater("C. Zero", "Boston", "C", {{"CurPlusMinus", 0}, {"CurMatch", 5}});
    a.league.AddSkater("D. Moins", "Boston", "C", {{"CurPlusMinus", -2}, {"CurMatch", 10}});
    // The best figure of all, but without a game played he must stay off the board.
    a.league.AddSkater("E. Absent", "Boston", "C", {{"CurPlusMinus", 9}, {"CurMatch", 0}});
    {
        // The script lasts for this block only; the goal boards further down are filled without a
        // scripted draw.
        ScriptedRandom draws{0.6f};  // 1 + round(5.4) = 6: plus-minus
        FillArenaScreen(a.screen, 3);
    }
    EXPECT_EQ(a.text(11), "Plus ou Moins (Saison)");
    EXPECT_EQ(a.text(12), "A. Plus : +3");
    EXPECT_EQ(a.text(13), "C. Zero : 0");  // level: fewer games first
    EXPECT_EQ(a.text(14), "B. Zero : 0");
    EXPECT_EQ(a.text(15), "D. Moins : -2");
    EXPECT_EQ(a.text(19), "Plus ou Moins (Saison)");
    for (int n = 20; n <= 26; ++n)
        EXPECT_TRUE(a.hidden(n)) << n;  // the home side has nobody: its heading alone

    // Six scorers for four rows: 6, 5, 4 and 3 goals are listed, and G2 and G1 are left out.
    for (int k = 1; k <= 6; ++k)
        a.league.AddSkater(QString("G%1").arg(k), "Boston", "C", {{"CurBG", k}});
    FillArenaScreen(a.screen, 4);
    EXPECT_EQ(a.text(11), "Buts gagnants (Saison)");
    EXPECT_EQ(a.text(12), "G6 : 6 buts");
    EXPECT_EQ(a.text(15), "G3 : 3 buts");
    EXPECT_FALSE(a.hidden(15));
    EXPECT_TRUE(a.hidden(16));
    // A goal board says "Aucun" for a side with nobody, where the plus-minus board left only the
    // heading.
    EXPECT_EQ(a.text(20), "Aucun");
    EXPECT_FALSE(a.hidden(20));
    for (int n = 21; n <= 26; ++n)
        EXPECT_TRUE(a.hidden(n)) << n;

    FillArenaScreen(a.screen, 5);
    EXPECT_EQ(a.text(11), "Buts Fusillade (Saison)");
    EXPECT_EQ(a.text(12), "Aucun");
    EXPECT_TRUE(a.hidden(13));
}

TEST(ArenaScreen, AllStarBoardReadsTheConferenceLines)
{
    ArenaLeague a;
    // The conference is stored in InjuryType. Every star has Boston as his team, so a lineup read
    // by team could not tell East from West.
    const auto star = [&](const char* nom, const char* conf, int slot) {
        a.league.Insert("tblJoueursStar", {{"Nom", nom}, {"Equipe", "Boston"}, {"Position", "C"}, {"InjuryType", conf},
                                           {"LineNormal", slot}});
    };
    star("A.Est", "East", 1);
    star("B.Est", "East", 2);
    star("C.Est", "East", 3);
    star("D.Ouest", "West", 4);
    star("E.Ouest", "West", 5);
    ::Run.AwayTeam = "East";
    ::Run.HomeTeam = "West";
    FillArenaScreen(a.screen, 6);
    EXPECT_EQ(a.text(27), ArenaText("Étoiles"));
    EXPECT_EQ(a.text(28), ArenaText("Étoiles"));
    EXPECT_EQ(a.text(12), "Est-Est-Est");
    // Slots 4 and 5 make the first pair, shown for the home side in label 24, eight after the
    // visitors' label 16.
    EXPECT_EQ(a.text(24), "Ouest-Ouest");
    EXPECT_FALSE(a.hidden(26));
}

TEST(ArenaScreen, RegisteredByName)
{
    // Must come before CreateScreen, which finds the screen by its registered name.
    RegisterAllScreens();
    std::unique_ptr<QWidget> w(CreateScreen("frmArenaScreen"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "JumboTron");
    for (int n = 11; n <= 28; ++n)
        EXPECT_TRUE(w->findChild<QLabel*>(QString("Label%1").arg(n))) << n;
}

}  // namespace
