/*
 * Checks the playoff tree from its arithmetic up to its drawn labels. The first tests call the
 * plain helpers that turn a club key into a code, win counts into a lead, and a schedule index
 * into a series and game. The screen tests fill a league through BracketLeague, set
 * Run.CurrentRound and construct frmPlayOffs, which reads both while it is built, so the data and
 * the round must be in place first. Labels are then looked up with the number helpers that the
 * first tests pin down.
 */
#include "TestLeague.h"

#include "data/LeagueSchema.h"
#include "season/Bracket.h"
#include "season/frmPlayOffs.h"
#include "support/RecordingAudio.h"

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

TEST(Bracket, TeamCodesAreExactKeys)
{
    struct Case { const char* key; const char* code; } cases[] = {
        {"NY Rockies", "NYR"}, {"NY Igloos", "NYI"}, {"St.Louis", "STL"}, {"Los Angeles", "LA"},
        {"Tampa Bay", "TB"},   {"Winnipeg", "WIN"},  {"Columbus", "CLB"}, {"Montreal", "MTL"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BracketTeamCode(c.key), std::optional<QString>(c.code)) << c.key;
    // Near misses give no value: a lower-case key, one without its dot, the empty string and a
    // club the table lacks.
    for (const char* unknown : {"montreal", "St Louis", "", "Quebec"})
        EXPECT_FALSE(BracketTeamCode(unknown).has_value()) << unknown;
}

TEST(Bracket, SeriesLeadByWins)
{
    // More wins means the lead, whether or not the series is over: 1-0 and 4-1 both give Team1.
    // Level counts split in two, 0-0 being NotStarted and 3-3 Even.
    struct Case { int c1, c2; SeriesLead lead; } cases[] = {
        {0, 0, SeriesLead::NotStarted}, {1, 0, SeriesLead::Team1}, {2, 3, SeriesLead::Team2},
        {3, 3, SeriesLead::Even},       {4, 1, SeriesLead::Team1}, {0, 4, SeriesLead::Team2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SeriesLeadOf(c.c1, c.c2), c.lead) << c.c1 << "-" << c.c2;
}

TEST(Bracket, ScheduleRowsMapToSeriesAndGames)
{
    // Inside a round the series number moves fastest: rows 1293 to 1300 are game 1 of series 1 to
    // 8, and 1301 is series 1 again, game 2. The first round fills 8 × 7 = 56 rows, so the second
    // starts at 1349; the next two start at 1377 and 1391.
    struct Case { int noAuto; int series; int game; } cases[] = {
        {1293, 1, 1}, {1300, 8, 1}, {1301, 1, 2}, {1348, 8, 7}, {1349, 9, 1}, {1352, 12, 1},
        {1376, 12, 7}, {1377, 13, 1}, {1378, 14, 1}, {1390, 14, 7}, {1391, 15, 1}, {1397, 15, 7},
    };
    for (const Case& c : cases) {
        const BracketGame g = BracketGameAt(c.noAuto - 1293);
        EXPECT_EQ(g.series, c.series) << c.noAuto;
        EXPECT_EQ(g.game, c.game) << c.noAuto;
    }
    // A series owns 16 consecutive labels: seven scores for team 1, seven for team 2, then the two
    // codes. Series 15 so runs from 14 × 16 + 1 = 225 to 240.
    EXPECT_EQ(TeamCodeLabel(1, 1), 15);
    EXPECT_EQ(TeamCodeLabel(15, 2), 240);
    EXPECT_EQ(ScoreLabel(1, 1, 1), 1);
    EXPECT_EQ(ScoreLabel(1, 2, 7), 14);
    EXPECT_EQ(ScoreLabel(15, 1, 1), 225);
}

const QColor kGreen(0, 255, 0);
const QColor kWhite(255, 255, 255);
QColor Colour(const frmPlayOffs& s, int n) { return s.BracketLabel(n)->palette().color(QPalette::WindowText); }

// Whether the label, as drawn on the screen (its background style included), shows lettering in
// a green (true) or a white (false) of the series' colours.
bool bracketTestDrawnIn(const frmPlayOffs& s, int n, bool green)
{
    // grab() paints the label although its window is not shown. One matching pixel is enough, and
    // the loose thresholds accept shades close to the pure colour.
    const QImage image = s.BracketLabel(n)->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (green ? (c.green() > 200 && c.red() < 90 && c.blue() < 90)
                      : (c.green() > 200 && c.red() > 200 && c.blue() > 200))
                return true;
        }
    return false;
}

// The 105 playoff games: the first round's clubs set, the later rounds' too; a few played.
struct BracketLeague {
    TestLeague league;
    RecordingAudio audio;
    BracketLeague()
    {
        const QStringList& keys = TeamKeys();
        // Series s takes keys 2s − 2 and 2s − 1: 0 and 1 for series 1, 28 and 29 for series 15, so
        // no key is used twice.
        for (int index = 0; index < kPlayoffGames; ++index) {
            const BracketGame g = BracketGameAt(index);
            const int s = g.series;
            // Team 1 is at home in games 1, 2, 5 and 7.
            QString team1 = keys[(2 * s - 2) % 30], team2 = keys[(2 * s - 1) % 30];
            if (s == 1)
                team2 = "Quebec";  // outside the code table
            const bool home1 = Team1AtHome(g.game);
            league.AddGame(1293 + index, 91, home1 ? team1 : team2, home1 ? team2 : team1, false);
        }
        // wins() updates these rows and cannot create them.
        for (int k = 1; k <= kBracketSeries; ++k)
            league.Insert("tblPlayOffStruct", {{"Serie", QString("S%1").arg(k)}});
    }
    void play(int series, int game, int home, int away)
    {
        // Finds the index by trying each one, the reverse of BracketGameAt. Scores go in as home
        // and away, not by team, and the win counts stay untouched until wins() sets them.
        for (int index = 0; index < kPlayoffGames; ++index) {
            const BracketGame g = BracketGameAt(index);
            if (g.series == series && g.game == game)
                league.Update("tblSchedule", {{"Done", true}, {"ScoreHome", home}, {"ScoreAway", away}}, "NoAuto = ?",
                              {1293 + index});
        }
    }
    void wins(int series, int c1, int c2)
    {
        league.Update("tblPlayOffStruct", {{"Count1", c1}, {"Count2", c2}}, "Serie = ?", {QString("S%1").arg(series)});
    }
};

TEST(BracketScreen, BeforeThePlayoffsOnlyTheMusicPlays)
{
    BracketLeague b;
    ::Run.CurrentRound = 90;
    frmPlayOffs screen;
    EXPECT_EQ(screen.windowTitle(), QString::fromUtf8("Arbre des séries"));
    // isHidden() is asked because isVisible() is false for the children of a window that was not
    // shown.
    for (int n = 1; n <= 240; ++n)
        EXPECT_TRUE(screen.BracketLabel(n)->isHidden()) << n;
    EXPECT_EQ(::Run.MusicPath, b.league.folder() + "\\Musique\\WorldJunior.mp3");
}

TEST(BracketScreen, UnplayedBracketShowsTheFirstRoundsCodesOnly)
{
    BracketLeague b;
    ::Run.CurrentRound = 91;
    frmPlayOffs screen;
    EXPECT_EQ(screen.BracketLabel(15)->text(), "ANH");
    EXPECT_EQ(screen.BracketLabel(16)->text(), "Quebec");  // a key outside the table shows itself
    EXPECT_EQ(screen.BracketLabel(TeamCodeLabel(8, 1))->text(), "MTL");
    for (int s = 1; s <= 8; ++s)
        for (int t = 1; t <= 2; ++t) {
            EXPECT_FALSE(screen.BracketLabel(TeamCodeLabel(s, t))->isHidden()) << s;
            EXPECT_EQ(Colour(screen, TeamCodeLabel(s, t)), kWhite);
            for (int g = 1; g <= 7; ++g)
                EXPECT_TRUE(screen.BracketLabel(ScoreLabel(s, t, g))->isHidden());
        }
    // These series already have clubs in the schedule, but no game of theirs is done.
    for (int s = 9; s <= 15; ++s)
        EXPECT_TRUE(screen.BracketLabel(TeamCodeLabel(s, 1))->isHidden()) << s;
}

TEST(BracketScreen, FilledBracketPlacesScoresByHomeTeamAndColoursTheLeader)
{
    BracketLeague b;
    ::Run.CurrentRound = 100;
    // Series 2: team 1 wins game 1 at home 4-2, loses game 2 at home 1-3, wins game 3 away (home 2, away 5).
    b.play(2, 1, 4, 2);
    b.play(2, 2, 1, 3);
    b.play(2, 3, 2, 5);
    b.wins(2, 2, 1);
    // Series 4: two wins each.
    b.play(4, 1, 3, 2);
    b.play(4, 2, 0, 1);
    b.play(4, 3, 2, 1);
    b.play(4, 4, 1, 4);
    b.wins(4, 2, 2);
    // Series 5: a done 0-0 game stays blank; series 3's first game shows even at 0-0.
    b.play(5, 1, 0, 0);
    b.play(3, 1, 0, 0);
    // Series 9 begins once its first game is done; series 10 has not.
    b.play(9, 1, 3, 1);
    b.wins(9, 1, 0);

    QWidget desk;  // the screen is shown inside the desk's main window, which restyles it
    // Declared after desk so that it is destroyed first; the other way round, desk would delete a
    // child that lives on the stack.
    frmPlayOffs screen;
    screen.setParent(&desk);
    // Game 3 is stored as 2-5 with team 2 at home, so the 5 belongs in team 1's row.
    const int expect1[] = {4, 1, 5}, expect2[] = {2, 3, 2};
    for (int g = 1; g <= 3; ++g) {
        EXPECT_EQ(screen.BracketLabel(ScoreLabel(2, 1, g))->text(), QString::number(expect1[g - 1])) << g;
        EXPECT_EQ(screen.BracketLabel(ScoreLabel(2, 2, g))->text(), QString::number(expect2[g - 1])) << g;
        EXPECT_FALSE(screen.BracketLabel(ScoreLabel(2, 1, g))->isHidden());
    }
    EXPECT_TRUE(screen.BracketLabel(ScoreLabel(2, 1, 4))->isHidden());
    // Runs over seven games although three were played: the hidden labels carry the series' colour
    // too.
    for (int g = 1; g <= 7; ++g) {
        EXPECT_EQ(Colour(screen, ScoreLabel(2, 1, g)), kGreen);
        EXPECT_EQ(Colour(screen, ScoreLabel(2, 2, g)), kWhite);
        EXPECT_EQ(Colour(screen, ScoreLabel(4, 1, g)), kWhite);
        EXPECT_EQ(Colour(screen, ScoreLabel(4, 2, g)), kWhite);
    }
    EXPECT_EQ(Colour(screen, TeamCodeLabel(2, 1)), kGreen);
    EXPECT_EQ(Colour(screen, TeamCodeLabel(2, 2)), kWhite);
    // The colours show in the drawing too, not only in the labels' palettes.
    EXPECT_TRUE(bracketTestDrawnIn(screen, TeamCodeLabel(2, 1), true));
    EXPECT_TRUE(bracketTestDrawnIn(screen, ScoreLabel(2, 1, 1), true));
    EXPECT_FALSE(bracketTestDrawnIn(screen, TeamCodeLabel(2, 2), true));
    EXPECT_TRUE(bracketTestDrawnIn(screen, TeamCodeLabel(2, 2), false));
    EXPECT_TRUE(screen.BracketLabel(ScoreLabel(5, 1, 1))->isHidden());
    EXPECT_EQ(screen.BracketLabel(ScoreLabel(3, 1, 1))->text(), "0");
    EXPECT_FALSE(screen.BracketLabel(ScoreLabel(3, 2, 1))->isHidden());
    EXPECT_FALSE(screen.BracketLabel(TeamCodeLabel(9, 1))->isHidden());
    EXPECT_EQ(screen.BracketLabel(TeamCodeLabel(9, 1))->text(), "NJ");
    EXPECT_EQ(Colour(screen, TeamCodeLabel(9, 1)), kGreen);
    EXPECT_TRUE(screen.BracketLabel(TeamCodeLabel(10, 1))->isHidden());
}

}  // namespace
