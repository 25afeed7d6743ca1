/*
 * Checks the lifetime record between two clubs, from its stored text up to the screen that shows
 * it. The first tests give plain values to the parsing, the wording and the rank comparison and
 * need no database. The fixture's tests work on a league whose tblMatchup has one row per club,
 * and read it through ReadMatchup, NextOpponents and the frmAnalMatch form. The form fills itself
 * from the database when it opens, so the games, cells and players it should show then are written
 * before it is built.
 */
#include "TestLeague.h"

#include "cards/HeadToHead.h"
#include "cards/frmAnalMatch.h"
#include "data/LeagueSchema.h"
#include "platform/PictureBox.h"
#include "desk/ShellServices.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(HeadToHeadCells, FourCommaEndedNumbersAndWhatIsNotReadable)
{
    // The numbers come back in the order of the sentence that shows them: victories, defeats, BP,
    // BC. The last member tells whether the cell could be read. A blank cell is readable and gives
    // four zeros; a malformed one gives the same zeros with false, so a caller must look at the
    // flag and not at the numbers.
    struct Case { const char* cell; MatchupRecord record; } cases[] = {
        {"3,1,12,8,", {3, 1, 12, 8, true}},
        {"3,1,12,8", {3, 1, 12, 8, true}},          // the final comma forgotten
        {" 10 , 0,41 ,7, ", {10, 0, 41, 7, true}},  // blanks around the numbers
        {"0,0,0,0,", {0, 0, 0, 0, true}},
        {"", {0, 0, 0, 0, true}},                   // never met: a record of no game
        {"   ", {0, 0, 0, 0, true}},
        {"3,1,12,", {0, 0, 0, 0, false}},           // a number missing
        {"3,1,12,8,9,", {0, 0, 0, 0, false}},       // one too many
        {"3,x,12,8,", {0, 0, 0, 0, false}},
        {"3,-1,12,8,", {0, 0, 0, 0, false}},
        {"3.5,1,12,8,", {0, 0, 0, 0, false}},
        {",,,,", {0, 0, 0, 0, false}},
        {"abc", {0, 0, 0, 0, false}},
        {"99999999999,1,1,1,", {0, 0, 0, 0, false}},  // beyond a whole number
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseMatchupCell(QString::fromUtf8(c.cell)), c.record) << c.cell;
}

TEST(HeadToHeadCells, RecordAndTitleTexts)
{
    EXPECT_EQ(MatchupRecordText({3, 1, 12, 8, true}), "3 victoires, 1 défaites, 12 BP, 8 BC.");
    // A default record is a readable one, so it gives the sentence of zeros and not the one for a
    // record that is not available.
    EXPECT_EQ(MatchupRecordText({}), "0 victoires, 0 défaites, 0 BP, 0 BC.");
    EXPECT_EQ(MatchupRecordText({0, 0, 0, 0, false}), "Fiche non disponible.");
    EXPECT_EQ(MatchupTitle("St.Louis"), "Fiche à vie contre St.Louis :");
}

TEST(HeadToHeadMarkers, ThreePlacesBetterShowsOneSideOtherwiseBoth)
{
    // The smaller rank is the better one. Taking the user's rank less the opponent's, -3 or lower
    // leaves the user's marker alone, 3 or higher leaves the opponent's alone, and -2 to 2 shows
    // both.
    struct Case { int user; int opponent; MarkerSide side; } cases[] = {
        {1, 4, MarkerSide::UserOnly},   // -3
        {1, 30, MarkerSide::UserOnly},
        {2, 4, MarkerSide::Both},       // -2
        {5, 5, MarkerSide::Both},
        {6, 4, MarkerSide::Both},       // 2
        {7, 4, MarkerSide::OpponentOnly},  // 3
        {30, 1, MarkerSide::OpponentOnly},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareRanks(c.user, c.opponent), c.side) << c.user << " vs " << c.opponent;
}

class HeadToHead : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::Run.UserTeam = QStringLiteral("Montreal");
        league.AddTeams();
        // Each row is named in its column form, StLouis for St.Louis, and its club cells are left
        // unset, which reads as clubs that never met.
        for (const QString& club : TeamKeys())
            league.Insert("tblMatchup", {{"Team", TeamColumnName(club)}});
    }
    // Updates a cell of a row that SetUp has already inserted. Both keys go through TeamColumnName
    // because the Team value of the row is written in the same form as the column.
    void setCell(const QString& row, const QString& column, const QString& cell)
    {
        league.Update("tblMatchup", {{TeamColumnName(column), cell}}, "Team = ?", {TeamColumnName(row)});
    }

    TestLeague league;
};

TEST_F(HeadToHead, ReadsTheUsersRowAndTheOpponentsColumnWithStLouisWrittenWithoutItsPoint)
{
    // The row's club is the one whose victories come first: 3,1,12,8 for Montreal against Boston
    // is 1,3,8,12 seen from Boston. The two differ, so a swap of row and column would fail here.
    setCell("Montreal", "Boston", "3,1,12,8,");
    setCell("Boston", "Montreal", "1,3,8,12,");
    setCell("Montreal", "St.Louis", "2,2,9,9,");
    setCell("St.Louis", "Toronto", "4,0,15,3,");
    EXPECT_EQ(ReadMatchup("Montreal", "Boston"), (MatchupRecord{3, 1, 12, 8, true}));
    EXPECT_EQ(ReadMatchup("Boston", "Montreal"), (MatchupRecord{1, 3, 8, 12, true}));
    EXPECT_EQ(ReadMatchup("Montreal", "St.Louis"), (MatchupRecord{2, 2, 9, 9, true}));
    EXPECT_EQ(ReadMatchup("St.Louis", "Toronto"), (MatchupRecord{4, 0, 15, 3, true}));
    EXPECT_EQ(ReadMatchup("Montreal", "Ottawa"), MatchupRecord{});  // an empty cell
    // A row named by the key with its point is found too.
    league.db().Exec("Update tblMatchup Set Team = 'St.Louis' Where Team = 'StLouis'");
    EXPECT_EQ(ReadMatchup("St.Louis", "Toronto"), (MatchupRecord{4, 0, 15, 3, true}));
}

TEST_F(HeadToHead, AnOpponentThatIsNoColumnOrAMissingRowIsUnreadableNotAnError)
{
    const MatchupRecord unreadable{0, 0, 0, 0, false};
    // The engine reads A to Z without case and no other letter: this is no column of "Québec".
    league.db().Exec("Alter Table tblMatchup Add Column \"QUÉBEC\" Text");
    // Team is a real column of the table but no club. The key with a quote and SQL text must
    // likewise come out as an unknown club.
    for (const char* key : {"Quebec", "Québec", "Team", "Boston\" From tblTeam --", ""})
        EXPECT_EQ(ReadMatchup("Montreal", QString::fromUtf8(key)), unreadable) << key;
    league.db().Exec("Delete From tblMatchup Where Team = 'Montreal'");
    // A missing row must stay distinct from an empty cell, which would give a readable record of
    // zeros.
    EXPECT_EQ(ReadMatchup("Montreal", "Boston"), unreadable);
}

TEST_F(HeadToHead, NextOpponentsAreTheUnplayedGamesInScheduleOrderWithoutTheRookieCamp)
{
    // Game 1 is already played and game 6 is between two other clubs, so neither counts. Game 5 is
    // inserted before game 4 to show that the game number, not the order of insertion, decides.
    league.AddGame(1, 1, "Montreal", "Boston", true);
    league.AddGame(2, 1, "CampdesRecrues1", "Montreal", false);
    league.AddGame(3, 1, "Montreal", "CampdesRecrues2", false);  // only a camp at home is left out
    league.AddGame(5, 2, "Toronto", "Montreal", false);
    league.AddGame(4, 2, "Montreal", "Ottawa", false);
    league.AddGame(6, 2, "Boston", "Buffalo", false);
    league.AddGame(7, 3, "Montreal", "Ottawa", false);
    league.AddGame(8, 3, "Detroit", "Montreal", false);
    league.AddGame(9, 3, "Montreal", "Calgary", false);
    // Games 3, 4, 5, 7 and 8 fill the five places and Calgary in game 9 is cut off. Ottawa comes
    // twice because a club is listed once per game.
    EXPECT_EQ(NextOpponents("Montreal", 5), (QStringList{"CampdesRecrues2", "Ottawa", "Toronto", "Ottawa", "Detroit"}));
    EXPECT_EQ(NextOpponents("Montreal", 2), (QStringList{"CampdesRecrues2", "Ottawa"}));
    EXPECT_TRUE(NextOpponents("Edmonton", 5).isEmpty());
}

TEST_F(HeadToHead, ScreenListsTheOtherClubsAndOpensOnTheNextOpponent)
{
    league.AddGame(1, 5, "Montreal", "Boston", true);
    league.AddGame(2, 5, "Toronto", "Montreal", false);
    league.AddGame(3, 5, "Montreal", "Ottawa", false);
    league.AddGame(4, 6, "Montreal", "Toronto", false);
    setCell("Montreal", "Toronto", "5,2,20,14,");
    auto* w = new frmAnalMatch;
    ShowAtTopLeft(w);
    EXPECT_EQ(w->windowTitle(), "Confrontations");
    // The league's thirty clubs less the user's own.
    EXPECT_EQ(w->Combo1->count(), 29);
    EXPECT_EQ(w->Combo1->findText("Montreal"), -1);
    EXPECT_EQ(w->Combo1->currentText(), "Toronto");
    EXPECT_EQ(w->Label6->text(), "Fiche à vie contre Toronto :");
    EXPECT_EQ(w->Label7->text(), "5 victoires, 2 défaites, 20 BP, 14 BC.");
    EXPECT_EQ(w->Image1->file(), league.path("Images/Logos/Montreal.gif"));
    EXPECT_EQ(w->Image2->file(), league.path("Images/Logos/Toronto.gif"));
    // Three games left: three logos, the same club twice.
    const bool shown[] = {true, true, true, false, false};
    // isVisibleTo asks whether the logo would show along with its form, so the answer does not
    // depend on the window being on screen.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(w->imggame[size_t(k)]->isVisibleTo(w), shown[k]) << k;
    // Slots count from 0: the third game left, number 4, fills slot 2, and the unused ones hold
    // the text None.
    EXPECT_EQ(w->GameSlots[2], "Toronto");
    EXPECT_EQ(w->GameSlots[3], "None");

    // A game logo chooses its club in the list and shows its record.
    setCell("Montreal", "Ottawa", "0,3,4,11,");
    QTest::mouseClick(w->imggame[1], Qt::LeftButton);
    EXPECT_EQ(w->Combo1->currentText(), "Ottawa");
    EXPECT_EQ(w->Label7->text(), "0 victoires, 3 défaites, 4 BP, 11 BC.");
    // The club already chosen: the same record again, read anew.
    setCell("Montreal", "Ottawa", "garbage");
    // A combo box does not signal a change when its current index is set again, so the click
    // itself must lead to a new read. The altered cell proves that it does.
    QTest::mouseClick(w->imggame[1], Qt::LeftButton);
    EXPECT_EQ(w->Label7->text(), "Fiche non disponible.");
}

TEST_F(HeadToHead, ScreenWithoutGamesLeftOpensOnTheFirstClubAndShowsNoGameLogo)
{
    auto* w = new frmAnalMatch;
    ShowAtTopLeft(w);
    // With no next opponent the form falls back to the first entry of its list, and the untouched
    // cell of that club gives the zeros below.
    EXPECT_EQ(w->Combo1->currentText(), "Anaheim");
    EXPECT_EQ(w->Label6->text(), "Fiche à vie contre Anaheim :");
    EXPECT_EQ(w->Label7->text(), "0 victoires, 0 défaites, 0 BP, 0 BC.");
    for (PictureBox* g : w->imggame)
        EXPECT_FALSE(g->isVisibleTo(w));
}

TEST_F(HeadToHead, ScreenRecomputesTheRanksAndShowsTheMarkersTheyGive)
{
    // Montreal strong everywhere, Anaheim with nobody: the ranks written at opening decide.
    for (int i = 0; i < 18; ++i)
        league.AddSkater(QStringLiteral("Hab%1").arg(i), "Montreal", i < 12 ? (i % 3 == 0 ? "C" : "LW") : "D",
                         {{"Overall", 80}, {"Robust", 15}, {"Bagarre", 15}, {"Emotion", 15}, {"LineNormal", i + 1}});
    league.AddGoalie("Plante", "Montreal", {{"Overall", 85}, {"BenchPos", 1}});
    // Clears this rank for all clubs, so that a value above 0 further down can only come from the
    // form's own computation.
    league.Update("tblTeam", {{"OffenseRank", 0}}, QString());
    auto* w = new frmAnalMatch;
    ShowAtTopLeft(w);
    w->Combo1->setCurrentIndex(w->Combo1->findText("Anaheim"));
    // The expected side is worked out from the ranks now in the table, so the test holds whatever
    // ranks the computation gives, as long as the markers agree with them.
    for (int i = 0; i < 5; ++i) {
        const QString field = MatchupRankFields()[i];
        const int user = league.Get("tblTeam", field, "Equipe = 'Montreal'").toInt();
        const int opponent = league.Get("tblTeam", field, "Equipe = 'Anaheim'").toInt();
        ASSERT_GT(user, 0) << "ranks are written at opening";
        const MarkerSide side = CompareRanks(user, opponent);
        EXPECT_EQ(w->UserMarkers[size_t(i)]->isVisibleTo(w), side != MarkerSide::OpponentOnly) << field.toStdString();
        EXPECT_EQ(w->OpponentMarkers[size_t(i)]->isVisibleTo(w), side != MarkerSide::UserOnly) << field.toStdString();
    }
    // The marker arrays must keep to the order of MatchupRankFields, so the first marker of the
    // user and the last of the opponent are pinned by their names.
    EXPECT_EQ(w->UserMarkers[0]->objectName(), "Image3");
    EXPECT_EQ(w->OpponentMarkers[4]->objectName(), "Image12");
}

}  // namespace
