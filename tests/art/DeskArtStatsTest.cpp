// The pictures of the standings, leaders, searches and cards carry the words that name their
// columns, criteria and fields, at the places where the screens lay the matching controls; the
// screens keep no label of their own for those words.
#include "art/DeskArt.h"
#include "demo/DemoLeague.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "desk/CardProtocol.h"
#include "cards/CardScreens.h"
#include "cards/frmCarteGardien.h"
#include "cards/frmCarteJoueur.h"
#include "cards/frmDGHist.h"
#include "cards/frmGraphiques.h"
#include "cards/frmHonneurs.h"
#include "cards/frmTrophees.h"
#include "platform/PictureBox.h"
#include "platform/TabListBox.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "stats/frmClassement.h"
#include "stats/frmClassement2.h"
#include "stats/frmFindGoalie.h"
#include "stats/frmFindPlayer.h"
#include "stats/frmMeneursEquipes.h"
#include "stats/frmMeneursGardiens.h"
#include "stats/frmMeneursJoueurs.h"
#include "stats/frmTarrock.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedDialogs.h"
#include "desk/RosterSupport.h"
#include "TestLeague.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Red lettering: the statistics screens' titles and captions.
int deskArtStatsTestRed(const QImage& shot, const QRect& box)
{
    // A pixel counts when red is above 140 and green and blue are both below 100: (200, 40, 40)
    // counts, while a pink (220, 150, 150) does not. The tests set low minimums on the result,
    // because smoothed letter edges fall outside these limits.
    int red = 0;
    // Clipping keeps pixel() inside the image. A box lying wholly outside the shot becomes empty,
    // so the loops do not run and the count is 0, which fails any minimum asked of it.
    const QRect inside = box.intersected(shot.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb c = shot.pixel(x, y);
            if (qRed(c) > 140 && qGreen(c) < 100 && qBlue(c) < 100)
                ++red;
        }
    return red;
}

// Dark lettering on paper.
int deskArtStatsTestInk(const QImage& shot, const QRect& box)
{
    // qGray weighs the channels as (11R + 16G + 5B) / 32, so pure red comes out at 87 and counts
    // as ink too. Use this count where lettering is dark on a light ground, not to tell black from
    // red.
    int ink = 0;
    const QRect inside = box.intersected(shot.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(shot.pixel(x, y)) < 100)
                ++ink;
    return ink;
}

// Shows the screen, grabs it and keeps a PNG named after the second argument; a repeated name
// overwrites the earlier file. The screen is left open for the caller, who reads its widgets'
// positions against the image and then closes it.
QImage deskArtStatsTestShot(QWidget* screen, const char* name)
{
    screen->show();
    // Lets the events queued by show() run before the grab, so that the picture is taken of a
    // screen that has been laid out.
    QApplication::processEvents();
    const QImage shot = screen->grab().toImage();
    // mkpath creates the missing parent folders and also succeeds when the folder exists. The
    // result of the save is not checked: the PNG is for looking at, and the tests work on the
    // returned image.
    QDir().mkpath(QStringLiteral(ORVALIS_BINARY_DIR "/art-shots"));
    shot.save(QStringLiteral(ORVALIS_BINARY_DIR "/art-shots/%1.png").arg(QLatin1String(name)));
    return shot;
}

// The words a screen shows in labels: the data only, never a caption of its picture.
QStringList deskArtStatsTestLabelTexts(const QWidget* screen)
{
    // The search goes through nested children as well and does not ask whether a label is visible,
    // so a hidden label that still holds a caption is reported too.
    QStringList texts;
    for (const QLabel* label : screen->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts << label->text();
    return texts;
}

// GoogleTest builds a new fixture for each test, so every test starts with its own league and a
// newly filled picture folder. The Run values are global and outlive the fixture, which is why
// SetUp assigns them again each time.
class DeskArtStats : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::Run.UserTeam = QStringLiteral("Montreal");
        ::Run.CurrentRound = 30;
        ::Run.SoundOn = false;
        // The pictures must be in the league's folder before a screen is opened. As a fatal check
        // inside SetUp, a count of 0 also keeps the test body from running.
        ASSERT_GT(InstallDeskPictures(league.folder()), 0);
    }
    // Declared first, so it is built before the dialogs and the audio and destroyed after them.
    TestLeague league;
    ScriptedDialogs dialogs;
    RecordingAudio audio;
};

// Checks the shipped list by exact, case-sensitive path, then reads some pictures straight from
// the resources to compare sizes. The paths use forward slashes and start at Images, without the
// :/art/ prefix.
TEST_F(DeskArtStats, EveryPictureTheScreensNameIsInTheSet)
{
    const QStringList set = DeskPicturePaths();
    for (const char* path :
         {"Images/Autres/ClassementAssociation.jpg", "Images/Autres/ClassementDivision.jpg",
          "Images/Autres/MeneursJoueurs.jpg", "Images/Autres/MeneursGardiens.jpg", "Images/Autres/BoutonVoirCarte.jpg",
          "Images/Autres/MeneursEquipes.jpg", "Images/Autres/Tarrock.jpg", "Images/Autres/TarrockZolto.jpg",
          "Images/Autres/RechercheJoueur.jpg", "Images/Autres/RechercheGardien.jpg", "Images/Autres/RechercheCarte.jpg",
          "Images/Autres/RechercheTransaction.jpg", "Images/Autres/RechercheLancer.jpg",
          "Images/Autres/RechercheReinitialiser.jpg", "Images/Autres/CarteJoueur.jpg", "Images/Autres/CarteGardien.jpg",
          "Images/Autres/CoinChaudCarte.jpg", "Images/Autres/CarteRachat.jpg", "Images/Autres/CarteRenegocier.jpg",
          "Images/Autres/CarteAugmentation.jpg", "Images/Autres/CartePrecedent.jpg", "Images/Autres/CarteSuivant.jpg",
          "Images/Autres/Trophees.jpg", "Images/Autres/Coupe.jpg", "Images/Autres/Honneurs.jpg",
          "Images/Autres/HistoriqueDG.jpg", "Images/Autres/Graphiques.jpg"})
        EXPECT_TRUE(set.contains(QLatin1String(path))) << path;
    // Each background is as large as its window.
    EXPECT_EQ(QImage(":/art/Images/Autres/ClassementAssociation.jpg").size(), QSize(855, 591));
    // An image that fails to load has size 0 by 0, so these comparisons also fail when the
    // resource is missing.
    EXPECT_EQ(QImage(":/art/Images/Autres/ClassementDivision.jpg").size(), QSize(855, 356));
    EXPECT_EQ(QImage(":/art/Images/Autres/CarteJoueur.jpg").size(), QSize(620, 700));
    EXPECT_EQ(QImage(":/art/Images/Autres/RechercheCarte.jpg").size(), QSize(233, 25));
    EXPECT_EQ(QImage(":/art/Images/Autres/CarteAugmentation.jpg").size(), QSize(100, 36));
    // The cards' button faces keep their white capitals clear of the frame, the longest word included.
    for (const char* face : {"CarteRachat", "CarteRenegocier", "CarteAugmentation"}) {
        const QImage img(QStringLiteral(":/art/Images/Autres/%1.jpg").arg(QLatin1String(face)));
        ASSERT_FALSE(img.isNull()) << face;
        // The scan leaves out the frame, 3 columns at each side and 4 rows at top and bottom. On a
        // face 100 wide it reads x from 3 to 96, and white at 3, 4, 95 or 96 counts as touching
        // the edge.
        int whiteAtEdges = 0, white = 0;
        for (int y = 4; y < img.height() - 4; ++y)
            for (int x = 3; x < img.width() - 3; ++x) {
                const QRgb c = img.pixel(x, y);
                if (qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200) {
                    ++white;
                    if (x < 5 || x >= img.width() - 5)
                        ++whiteAtEdges;
                }
            }
        // Without this minimum, a face with no lettering at all would satisfy the edge check
        // below.
        EXPECT_GE(white, 30) << face;
        EXPECT_EQ(whiteAtEdges, 0) << face;
    }
}

TEST_F(DeskArtStats, StandingsPaintEveryHeadingOverItsLabelAndTheBandsUnderTheRows)
{
    // The clubs and the selected conference are set before the screen is made, so that it has rows
    // to show.
    league.AddTeams();
    ::Run.SelectedConference = QStringLiteral("Est");
    auto conference = std::make_unique<frmClassement>();
    const QImage shot = deskArtStatsTestShot(conference.get(), "standings-conference");
    ASSERT_EQ(shot.size(), QSize(855, 591));
    // The heading labels must be empty, so red found inside their boxes comes from the picture
    // behind them. Their geometry is used directly as image coordinates, which holds only while
    // the labels are direct children of the screen.
    for (const HeadLabel* heading : conference->Headings) {
        EXPECT_TRUE(heading->text().isEmpty());
        EXPECT_GE(deskArtStatsTestRed(shot, heading->geometry()), 8) << heading->objectName().toStdString();
    }
    // Grey bands under the first eight rows, then dark red and pink, whatever the order.
    const auto band = [&](int row) {
        // Reads a single pixel near the top left corner of the row's second cell, to take the
        // band's colour and not the digits.
        const QRect cell = conference->Cells[size_t(row)][1]->geometry();
        return QColor(shot.pixel(cell.left() + 2, cell.top() + 3));
    };
    // Rows 0 and 7 are the two ends of the grey group. Grey here means that red and blue differ by
    // less than 30; value() is the largest of the three channels, so below 140 the whole colour is
    // dark.
    for (int row : {0, 7}) {
        EXPECT_LT(std::abs(band(row).red() - band(row).blue()), 30) << row;
        EXPECT_LT(band(row).value(), 140) << "white values stay legible on row " << row;
    }
    // Rows 8 and 9 must lean clearly to red: red 120 with blue 70 passes, red 120 with blue 85
    // does not. The two must also differ from each other, but nothing here fixes which one is the
    // darker.
    EXPECT_GT(band(8).red(), band(8).blue() + 40);
    EXPECT_GT(band(9).red(), band(9).blue() + 40);
    EXPECT_NE(band(8).rgb(), band(9).rgb());
    // Only the title and the clubs' values are labels.
    for (const QString& text : deskArtStatsTestLabelTexts(conference.get()))
        EXPECT_NE(text, QString::fromUtf8("Équipe"));
    conference->close();

    ::Run.SelectedDivision = QStringLiteral("Atlantique");
    // The division screen goes through the same heading check at its smaller size. The conference
    // screen is closed by now but is only destroyed at the end of the test.
    auto division = std::make_unique<frmClassement2>();
    const QImage divisionShot = deskArtStatsTestShot(division.get(), "standings-division");
    ASSERT_EQ(divisionShot.size(), QSize(855, 356));
    for (const HeadLabel* heading : division->Headings)
        EXPECT_GE(deskArtStatsTestRed(divisionShot, heading->geometry()), 8) << heading->objectName().toStdString();
    division->close();
}

TEST_F(DeskArtStats, LeadersTitleEachFilterAndEachColumnOverItsValues)
{
    league.AddTeams();
    // One skater and one goalie give each leaders' list a first line, whose column positions are
    // measured below.
    league.AddSkater("Guy.Lafleur", "Montreal", "RW", {{"CurMatch", 40}, {"CurButs", 30}, {"CurPoints", 60}});
    league.AddGoalie("Ken.Dryden", "Montreal", {{"CurMatch", 30}, {"CurV", 20}, {"CurPCT", 912.0}});
    // The first pass opens the skaters' screen and the second the goalies'. Both are handled
    // through their common base, so the checks use only members that the base offers.
    for (const bool goalies : {false, true}) {
        std::unique_ptr<LeaderScreen> screen;
        if (goalies)
            screen = std::make_unique<frmMeneursGardiens>();
        else
            screen = std::make_unique<frmMeneursJoueurs>();
        const QImage shot = deskArtStatsTestShot(screen.get(), goalies ? "leaders-goalies" : "leaders-skaters");
        // The box above a filter runs from row 2 to the row just over the control: for a combo at
        // y = 30 it covers rows 2 to 29. A filter moved to the very top would leave an empty box
        // and fail.
        for (const QComboBox* combo : screen->findChildren<QComboBox*>())
            EXPECT_GE(deskArtStatsTestRed(shot, QRect(combo->x(), 2, combo->width(), combo->y() - 2)), 12)
                << combo->objectName().toStdString();
        // Every title lies over its heading label and over the list's column: a right-aligned
        // column's title reaches where its figures end.
        for (const HeadLabel* heading : screen->Headings)
            EXPECT_GE(deskArtStatsTestRed(shot, heading->geometry()), 4) << heading->objectName().toStdString();
        ASSERT_GT(screen->List1->count(), 0);
        const std::vector<TabColumn> columns = screen->List1->columnRects(0);
        // The column rectangles are relative to the list's viewport, while the shot is relative to
        // the screen. This origin turns one into the other.
        const QPoint origin = screen->List1->viewport()->mapTo(screen.get(), QPoint(0, 0));
        // Columns from index 3 on are checked at their right end. The same index serves the list's
        // columns and the headings, so the two must keep the same order.
        for (size_t c = 3; c < columns.size(); ++c) {
            // right() is the last pixel inside the rectangle. With an origin of 20 and a right
            // edge of 200, end is 220 and the box below covers x from 210 to 220.
            const int end = origin.x() + columns[c].rect.right();
            EXPECT_GE(deskArtStatsTestRed(shot, QRect(end - 10, screen->Headings[c]->y(), 11, 20)), 4) << c;
        }
        EXPECT_TRUE(screen->Command1->text() == QStringLiteral("Voir la carte"));
        EXPECT_GE(deskArtStatsTestRed(shot, screen->Command1->geometry()), 20) << "the button's face";
        screen->close();
    }
}

TEST_F(DeskArtStats, SearchesCaptionEveryCriterionBesideItsControl)
{
    league.AddTeams();
    for (const bool goalies : {false, true}) {
        std::unique_ptr<FindScreen> screen;
        if (goalies)
            screen = std::make_unique<frmFindGoalie>();
        else
            screen = std::make_unique<frmFindPlayer>();
        const QImage shot = deskArtStatsTestShot(screen.get(), goalies ? "search-goalie" : "search-player");
        // Text1 is the one text field among the criteria; all the others are combos, found by
        // type. Adding or removing a criterion therefore changes the totals expected below, 23 for
        // goalies and 24 for skaters.
        QList<QWidget*> controls{screen->Text1};
        for (QComboBox* combo : screen->findChildren<QComboBox*>())
            controls << combo;
        EXPECT_EQ(controls.size(), goalies ? 23 : 24);
        for (const QWidget* control : controls) {
            // The caption box is 64 wide and stops 6 pixels short of the control. For a control at
            // (200, 50) with a height of 24 it covers x from 130 to 193 and y from 52 to 71, clear
            // of the control's own border.
            const QRect caption(control->x() - 70, control->y() + 2, 64, control->height() - 4);
            EXPECT_GE(deskArtStatsTestInk(shot, caption), 12) << control->objectName().toStdString();
        }
        // Stricter than on the other screens: here no label may hold any text at all.
        EXPECT_TRUE(deskArtStatsTestLabelTexts(screen.get()).isEmpty());
        // The buttons keep their words for the keyboard; their faces carry them.
        EXPECT_EQ(screen->Command3->text(), QStringLiteral("REINITIALISER LA RECHERCHE"));
        screen->close();
    }
}

TEST_F(DeskArtStats, CardsCaptionEveryFieldBesideItsValue)
{
    // The players are given a value for each field the card shows, since a value label left empty
    // fails the identity check further down.
    league.AddTeam("Montreal", {{"Match", 41}});
    league.Insert("tblResponsabilites", {{"Equipe", "Montreal"}, {"ApplyAlgo", false}});
    league.AddSkater("Guy.Lafleur", "Montreal", "RW",
                     {{"Poids", "185 lbs"}, {"Grandeur", "6' 0\""}, {"Age", 27}, {"Nationalite", "Canada"},
                      {"Experience", 7}, {"Salaire", 1500000.0}, {"AnneeCont", 3}, {"EquipeRep", "Montreal"},
                      {"AnneeRep", 1971}, {"RangOvRep", 1}, {"Emotion", 1}, {"LancerFrap", 19}, {"TirPoig", 18},
                      {"Revers", 16}, {"Vitesse", 20}, {"ContRond", 19}, {"QualPass", 17}, {"Robust", 9},
                      {"Bagarre", 4}, {"Endurance", 16}, {"Leadership", 15}, {"QualiteVie", 12}, {"CurMatch", 40},
                      {"CurButs", 30}, {"CurPasses", 32}, {"CurPoints", 62}, {"CurPlusMinus", 18}});
    league.AddGoalie("Ken.Dryden", "Montreal",
                     {{"Poids", "205 lbs"}, {"Grandeur", "6' 4\""}, {"Age", 26}, {"Nationalite", "Canada"},
                      {"Experience", 4}, {"Salaire", 1000000.0}, {"AnneeCont", 2}, {"EquipeRep", "NA"}, {"Reflexes", 19},
                      {"CurMatch", 30}, {"CurV", 20}, {"CurMBA", 2.1}, {"CurPCT", 918.0}});
    // Done once, before the first ShowPlayerCard call of the test.
    RegisterCardScreens();
    for (const bool goalie : {false, true}) {
        // qobject_cast gives null when the returned screen is of another class or there is none,
        // and the fatal check that follows stops the test before the pointer is used. The test
        // closes the card but does not delete it.
        auto* card = qobject_cast<CardScreen*>(ShowPlayerCard(goalie ? "Ken.Dryden" : "Guy.Lafleur", CallerTags::FindPlayer,
                                                              goalie ? CardKind::Goalie : CardKind::Skater));
        ASSERT_TRUE(card);
        const QImage shot = deskArtStatsTestShot(card, goalie ? "goalie-card" : "player-card");
        ASSERT_EQ(shot.size(), QSize(620, 700));
        // The identity values, top to bottom, each with its caption on its left.
        std::vector<QLabel*> identity{card->Label2, card->Label3, card->Label4, card->Label5, card->Label6};
        // The two cards lay the shared labels in a different order, and only the skater's list
        // includes Label11. That makes 8 identity values for a goalie and 9 for a skater.
        if (goalie)
            identity.insert(identity.end(), {card->Label9, card->Label8, card->Label7});
        else
            identity.insert(identity.end(), {card->Label7, card->Label9, card->Label8, card->Label11});
        for (const QLabel* value : identity) {
            EXPECT_FALSE(value->text().isEmpty()) << value->objectName().toStdString();
            // The caption box starts at x = 136 and ends 5 pixels before the value: for a value at
            // x = 260 it covers 136 to 255.
            EXPECT_GE(deskArtStatsTestRed(shot, QRect(136, value->y(), value->x() - 140, value->height())), 10)
                << value->objectName().toStdString();
            // No red may lie inside the value's own box, so a caption that runs too far to the
            // right is caught here.
            EXPECT_EQ(deskArtStatsTestRed(shot, value->geometry()), 0) << value->objectName().toStdString();
        }
        // The pattern takes Picture2 to Picture12 and leaves out Picture1 and anything from
        // Picture13 up. Each caption box is 104 wide and stops 6 pixels before its picture.
        for (const QWidget* box : card->findChildren<QFrame*>(QRegularExpression("^Picture([2-9]|1[0-2])$")))
            EXPECT_GE(deskArtStatsTestRed(shot, QRect(box->x() - 110, box->y(), 104, box->height())), 10)
                << box->objectName().toStdString();
        // The title box covers the rows from 18 to 3 pixels above the figure, so the figure itself
        // cannot be counted as its title.
        for (const QLabel* stat : card->StatLabels)
            EXPECT_GE(deskArtStatsTestRed(shot, QRect(stat->x(), stat->y() - 18, stat->width(), 16)), 4)
                << stat->objectName().toStdString();
        // A text ending in " :" or reading PJ has the form of a caption; finding one in a label
        // would mean that the words are written both there and in the picture.
        for (const QString& text : deskArtStatsTestLabelTexts(card))
            EXPECT_FALSE(text.endsWith(QStringLiteral(" :")) || text == QStringLiteral("PJ")) << text.toStdString();
        card->close();
    }
}

TEST_F(DeskArtStats, TeamLeadersAndFightersTitleTheirColumnsOverTheirHeadings)
{
    league.AddTeams();
    league.SetSettings({{"MinPlafond", 30000000.0}, {"MaxPlafond", 50000000.0}});
    // Two fighters from two clubs give the board entries to feature.
    league.AddSkater("Chris.Nilan", "Montreal", "RW", {{"CurFights", 12}, {"CurTarrockRating", 90}});
    league.AddSkater("Tiger.Williams", "Toronto", "LW", {{"CurFights", 10}, {"CurTarrockRating", 80}});
    auto teams = std::make_unique<frmMeneursEquipes>();
    const QImage teamShot = deskArtStatsTestShot(teams.get(), "team-leaders");
    // The box is widened by 2 pixels at the sides and 3 above and below, so a title drawn slightly
    // outside its label still counts. A label of 100 by 20 is searched as 104 by 26.
    for (const HeadLabel* heading : teams->findChildren<HeadLabel*>())
        EXPECT_GE(deskArtStatsTestRed(teamShot, heading->geometry().adjusted(-2, -3, 2, 3)), 8)
            << heading->objectName().toStdString();
    teams->close();

    auto board = std::make_unique<frmTarrock>();
    const QImage boardShot = deskArtStatsTestShot(board.get(), "fighters");
    for (const HeadLabel* heading : board->Headings)
        EXPECT_GE(deskArtStatsTestRed(boardShot, heading->geometry()), 8) << heading->objectName().toStdString();
    // The two panel titles above the featured fighters' photos.
    EXPECT_GE(deskArtStatsTestRed(boardShot, QRect(board->Image4->x(), 10, 160, 26)), 20);
    // The titles sit at fixed heights, 10 and 166, while their left edge follows the photo below.
    // Moving a photo sideways without redrawing the background makes these checks fail.
    EXPECT_GE(deskArtStatsTestRed(boardShot, QRect(board->Image6->x(), 166, 160, 26)), 20);
    EXPECT_FALSE(board->Image1->file().isEmpty());
    board->close();
}

TEST_F(DeskArtStats, ChartsHistoryAndHonoursCarryTheirWordsInTheirPictures)
{
    league.AddTeams();
    league.AddSkater("Guy.Lafleur", "Montreal", "RW", {{"Nationalite", "Canada"}, {"Age", 27}});
    // A single season is entered, so the history list must hold exactly one line, and that line
    // supplies the column positions.
    league.Insert("tblDGHistory", {{"Year", 2007}, {"PTS", 88}, {"RankConf", 5}, {"PlayOffHistory", "2e ronde"},
                                   {"BestScorer", "Roy"}, {"BestDefense", "Bourque"}, {"BestGoalie", "Plante"},
                                   {"BestRookie", "Jeune"}, {"Coach", "Bowman"}});

    // The words beside the charts' two lists, and no label left for them.
    auto charts = std::make_unique<frmGraphiques>();
    const QImage chartShot = deskArtStatsTestShot(charts.get(), "charts");
    // The words are looked for between x = 8 and 5 pixels before the list. They are dark on light
    // here, hence the ink count and not the red one.
    for (const QComboBox* combo : {charts->Combo1, charts->Combo2})
        EXPECT_GE(deskArtStatsTestInk(chartShot, QRect(8, combo->y(), combo->x() - 12, combo->height())), 20)
            << combo->objectName().toStdString();
    for (const QString& text : deskArtStatsTestLabelTexts(charts.get()))
        EXPECT_NE(text, QStringLiteral("GRAPHIQUE"));
    charts->close();

    // Each column of the manager's history is titled above the list, over its first line's text.
    auto history = std::make_unique<frmDGHist>();
    const QImage historyShot = deskArtStatsTestShot(history.get(), "manager-history");
    ASSERT_EQ(history->List1->count(), 1);
    const QPoint origin = history->List1->viewport()->mapTo(history.get(), QPoint(0, 0));
    for (const TabColumn& column : history->List1->columnRects(0)) {
        // The horizontal position comes from the column, mapped to the screen; the vertical one is
        // the strip from 22 to 3 pixels above the list.
        const QRect above(origin.x() + column.rect.left(), history->List1->y() - 22, column.rect.width(), 20);
        EXPECT_GE(deskArtStatsTestRed(historyShot, above), 4) << column.text.toStdString();
    }
    // The coach's column, last and far right, holds a full name inside the list.
    const QRect coach = history->List1->columnRects(0).back().rect;
    // The room from the column's left edge to the end of the viewport is compared with the width
    // of a long sample name in the list's own font, so a larger font or a column moved right can
    // fail this.
    EXPECT_GE(history->List1->viewport()->width() - coach.left(),
              history->List1->fontMetrics().horizontalAdvance(QStringLiteral("Jacques Demersseman")));
    history->close();

    auto trophies = std::make_unique<frmTrophees>();
    // The returned image is not needed. The call shows the screen before its picture is looked at,
    // and leaves a sample on disk.
    deskArtStatsTestShot(trophies.get(), "trophies");
    EXPECT_FALSE(trophies->Image1->file().isEmpty());
    trophies->close();
    auto honours = std::make_unique<frmHonneurs>();
    const QImage honoursShot = deskArtStatsTestShot(honours.get(), "honours");
    // Gold lettering right of the list.
    int gold = 0;
    // The area is 256 by 90 pixels and is not clipped, unlike in the counting helpers, so the
    // screen must stay at least 704 by 326. Gold is taken as strong red with little blue; green is
    // not looked at.
    for (int y = 236; y < 326; ++y)
        for (int x = 448; x < 704; ++x)
            if (qRed(honoursShot.pixel(x, y)) > 180 && qBlue(honoursShot.pixel(x, y)) < 90)
                ++gold;
    EXPECT_GE(gold, 100);
    honours->close();
}

// The demo league as the manager sees it: the standings, the leaders and a card of his own
// club, with their words in place and their values over them.
TEST_F(DeskArtStats, DemoLeagueShowsTheStandingsLeadersAndACard)
{
    // Fatal, since every check below reads the demo league's content.
    ASSERT_EQ(league.UseDemoLeague(QStringLiteral("cle-demo-stats")), QString());
    RegisterCardScreens();

    ::Run.SelectedConference = QStringLiteral("Est");
    auto standings = std::make_unique<frmClassement>();
    const QImage standingsShot = deskArtStatsTestShot(standings.get(), "demo-standings");
    EXPECT_FALSE(standings->Cells[0][0]->text().isEmpty());
    // One heading is enough here: the full set is checked in the standings test, and this run
    // shows that the words are still there with the demo values.
    EXPECT_GE(deskArtStatsTestRed(standingsShot, standings->Headings[6]->geometry()), 8);
    standings->close();

    auto leaders = std::make_unique<frmMeneursJoueurs>();
    const QImage leadersShot = deskArtStatsTestShot(leaders.get(), "demo-leaders");
    EXPECT_GT(leaders->List1->count(), 19);
    EXPECT_GE(deskArtStatsTestRed(leadersShot, leaders->Headings[6]->geometry()), 8);
    leaders->close();

    // The club's name is bound to the question mark and not pasted into the text. The rows come
    // back through the shared Run.MainRecordset, with the highest Overall as the current one.
    OpenLeagueQuery(QStringLiteral("Select Nom From tblJoueurs Where Equipe = ? Order By Overall Desc"),
                    {QStringLiteral("Montreal")});
    ASSERT_TRUE(::Run.MainRecordset.HasCurrent());
    // Copied out before the card opens, so the later comparison does not depend on what happens to
    // the shared recordset.
    const QString nom = ::Run.MainRecordset[QStringLiteral("Nom")].toString();
    auto* card = qobject_cast<CardScreen*>(ShowPlayerCard(nom, CallerTags::FindPlayer));
    ASSERT_TRUE(card);
    const QImage cardShot = deskArtStatsTestShot(card, "demo-player-card");
    EXPECT_EQ(card->Label1->text(), nom);
    EXPECT_GE(deskArtStatsTestRed(cardShot, QRect(136, card->Label2->y(), 116, card->Label2->height())), 10);
    // Both sides must go through AppPath with the same backslashes, because the property is
    // compared as plain text and not as a file location.
    EXPECT_EQ(card->Command2->property("facePicture").toString(), AppPath(QStringLiteral("\\Images\\Autres\\CarteRachat.jpg")));
    card->close();
}

}  // namespace
