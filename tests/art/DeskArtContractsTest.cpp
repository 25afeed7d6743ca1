// The contract, scout and draft screens' backgrounds: the column titles, captions and panel
// titles they carry stand over or beside what they name.
#include "art/DeskArt.h"
#include "demo/DemoLeague.h"
#include "data/LeagueQuery.h"
#include "contracts/frmAgentsLibres.h"
#include "contracts/frmBilanFin.h"
#include "contracts/frmContrats.h"
#include "contracts/frmFASignStart.h"
#include "contracts/frmHistRepechage.h"
#include "contracts/frmNewFreeAgents.h"
#include "contracts/frmPickProfile.h"
#include "contracts/frmPrepDraft.h"
#include "contracts/frmScoutReport.h"
#include "contracts/frmSignProspect.h"
#include "contracts/frmTermContract.h"
#include "platform/PictureBox.h"
#include "platform/TabListBox.h"
#include "desk/ShellServices.h"
#include "desk/RosterSupport.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedDialogs.h"
#include "TestLeague.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <cstdlib>

namespace {

QImage deskArtContractsTestShot(QWidget* screen, const char* name)
{
    // Pending show, layout and paint events run here, so callers can take the shot straight after
    // show() or a click.
    QApplication::processEvents();
    const QImage shot = screen->grab().toImage();
    QDir().mkpath(QStringLiteral(ORVALIS_BINARY_DIR "/art-shots"));
    shot.save(QStringLiteral(ORVALIS_BINARY_DIR "/art-shots/%1.png").arg(QLatin1String(name)));
    return shot;
}

// Light lettering (white or gold) in the box: the columns of its lit pixels, left to right.
std::vector<int> deskArtContractsTestLitColumns(const QImage& shot, const QRect& box)
{
    std::vector<int> columns;
    // Boxes may reach past the screen, as when a title near the left edge is searched from 3
    // pixels before its stop. Clipping keeps the pixel reads inside the shot.
    const QRect b = box.intersected(shot.rect());
    // The outer loop runs over columns and leaves a column at its first lit pixel, so each x is
    // listed once and in rising order. Callers rely on this to take front() and back() as the two
    // ends of the lettering. The demand for some blue keeps out pure yellow (255, 255, 0), while a
    // gold such as (212, 175, 55), with a grey of 168, counts.
    for (int x = b.left(); x <= b.right(); ++x)
        for (int y = b.top(); y <= b.bottom(); ++y)
            if (qRed(shot.pixel(x, y)) > 170 && qBlue(shot.pixel(x, y)) > 0 && qGray(shot.pixel(x, y)) > 150) {
                columns.push_back(x);
                break;
            }
    return columns;
}

// Dark lettering on the paper in the box.
int deskArtContractsTestInk(const QImage& shot, const QRect& box)
{
    // The limit is absolute, not measured against the ground, so this suits pale paper alone: on a
    // dark ground nearly the whole box would count as ink.
    int ink = 0;
    const QRect b = box.intersected(shot.rect());
    for (int y = b.top(); y <= b.bottom(); ++y)
        for (int x = b.left(); x <= b.right(); ++x)
            if (qGray(shot.pixel(x, y)) < 100)
                ++ink;
    return ink;
}

// Each title of a list's header band begins at its column's stop (a left-aligned column) or ends
// at it (a right-aligned one), within a few pixels, and no header area shows a stand-in text.
void deskArtContractsTestTitlesOverStops(const QImage& shot, const TabListBox* list, const std::vector<int>& stops,
                                         int band, const char* screen)
{
    // The band's top and bottom edge rows are left out. For a list at y = 100 with a band of 22,
    // the band covers rows 78 to 99 and rows 79 to 98 are searched.
    const int top = list->y() - band + 1;
    // The first column has no stop of its own and starts at 0, so there is one column more than
    // there are stops. Past eight columns nothing is checked.
    for (size_t k = 0; k <= stops.size() && k < 8; ++k) {
        const int stop = k == 0 ? 0 : stops[k - 1];
        // The sign of a stop gives the alignment and its size the position, so the sign is dropped
        // before converting to pixels.
        const int at = list->stopX(std::abs(stop));
        if (stop >= 0) {
            // For a stop at x = 50 the search covers 47 to 70, and the title's first lit column
            // must fall within 47 to 53. A title that begins further right fails.
            const auto lit = deskArtContractsTestLitColumns(shot, QRect(at - 3, top, 24, band - 2));
            ASSERT_FALSE(lit.empty()) << screen << " column " << k;
            EXPECT_LE(lit.front() - at, 3) << screen << " column " << k;
        } else {
            // This mirrors the left-aligned case. For a stop at x = 150 the search covers 126 to
            // 152, and the last lit column must be 147 or later.
            const auto lit = deskArtContractsTestLitColumns(shot, QRect(at - 24, top, 27, band - 2));
            // back() and front() need at least one column, so a missing title ends the helper here
            // and the columns after it go unchecked.
            ASSERT_FALSE(lit.empty()) << screen << " column " << k;
            EXPECT_LE(std::abs(lit.back() - at), 3) << screen << " column " << k;
        }
    }
}

class DeskArtContractsDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comparing with an empty string, not a flag, makes a failure print the text that came
        // back.
        ASSERT_EQ(league.UseDemoLeague(QStringLiteral("cle-demo-contrats")), QString());
    }

    TestLeague league;
    ScriptedDialogs dialogs;
    RecordingAudio audio;
};

TEST_F(DeskArtContractsDemo, ListScreensTitleEveryColumnInTheirBackgrounds)
{
    {
        // Each screen lives in its own block, so it is gone before the next one opens.
        frmContrats contracts;
        contracts.show();
        const QImage shot = deskArtContractsTestShot(&contracts, "contracts");
        ASSERT_GT(contracts.List1->count(), 0);
        // Negative stops are right-aligned columns: here the first column starts at the left and
        // the three others end at their stops.
        deskArtContractsTestTitlesOverStops(shot, contracts.List1, {-106, -153, -210}, 22, "contracts");
        // The labels must have no text while light lettering shows where they stand, which proves
        // that the words come from the picture.
        for (const QLabel* head : {contracts.Label1, contracts.Label2, contracts.Label3, contracts.Label4}) {
            EXPECT_TRUE(head->text().isEmpty()) << head->objectName().toStdString();
            EXPECT_FALSE(deskArtContractsTestLitColumns(shot, head->geometry()).empty())
                << head->objectName().toStdString();
        }
        // The comparables' white labels stand on a dark plate, not on the paper.
        for (const QLabel* label : {contracts.Label5, contracts.Label9, contracts.Label13}) {
            // The sample is 2 pixels in from the label's right edge at half height, where the
            // plate is expected to be free of text.
            const QRgb under = shot.pixel(label->geometry().right() - 2, label->geometry().center().y());
            EXPECT_LT(qGray(under), 90) << label->objectName().toStdString();
        }
        EXPECT_GT(deskArtContractsTestInk(shot, QRect(8, 222, 300, 22)), 40) << "the comparables' heading";
    }
    {
        frmTermContract expiring;
        expiring.show();
        const QImage shot = deskArtContractsTestShot(&expiring, "expiring");
        deskArtContractsTestTitlesOverStops(shot, expiring.List1, {67, 92, 126, 179}, 22, "expiring");
        for (const QLabel* head : {expiring.Label4, expiring.Label5, expiring.Label6, expiring.Label7, expiring.Label8})
            EXPECT_TRUE(head->text().isEmpty()) << head->objectName().toStdString();
        // The casts give both entries of the braced list one type, as the range loop requires.
        for (const QWidget* combo : {static_cast<QWidget*>(expiring.Combo1), static_cast<QWidget*>(expiring.Combo3)})
            EXPECT_GT(deskArtContractsTestInk(shot, QRect(combo->x(), combo->y() - 20, 80, 18)), 12);
    }
    {
        frmPrepDraft scouts;
        scouts.show();
        const QImage shot = deskArtContractsTestShot(&scouts, "scouts");
        ASSERT_GT(scouts.List2->count(), 0);
        // Five stops make six columns, all of them left-aligned.
        deskArtContractsTestTitlesOverStops(shot, scouts.List2, {70, 100, 121, 180, 240}, 22, "scouts");
        for (const QLabel* head : {scouts.Label1, scouts.Label2, scouts.Label3, scouts.Label4, scouts.Label5, scouts.Label6}) {
            EXPECT_TRUE(head->text().isEmpty()) << head->objectName().toStdString();
            EXPECT_FALSE(deskArtContractsTestLitColumns(shot, head->geometry()).empty())
                << head->objectName().toStdString();
        }
    }
    {
        frmHistRepechage history;
        history.show();
        const QImage shot = deskArtContractsTestShot(&history, "draft-history");
        // The header band is 28 high here, against 22 on the screens above. Seven stops make eight
        // columns, the most that the helper checks.
        deskArtContractsTestTitlesOverStops(shot, history.List1, {64, 114, 158, -229, 278, -351, -400}, 28,
                                            "draft history");
        // findChildren searches the whole widget tree, so any QLabel added to this screen, even
        // one meant for data, fails this check.
        EXPECT_TRUE(history.findChildren<QLabel*>().isEmpty()) << "no stand-in title is left";
    }
    {
        frmPickProfile picks;
        picks.show();
        const QImage shot = deskArtContractsTestShot(&picks, "pick-profile");
        ASSERT_GT(picks.List1->count(), 0);
        deskArtContractsTestTitlesOverStops(shot, picks.List1, {35, -98, -170, 225, 289}, 28, "pick profile");
        EXPECT_TRUE(picks.findChildren<QLabel*>().isEmpty()) << "no stand-in title is left";
    }
    {
        frmNewFreeAgents hunt;
        hunt.show();
        const QImage shot = deskArtContractsTestShot(&hunt, "hunt");
        // Each panel's title in dark lettering over its panel.
        for (const QRect& title : {QRect(8, 4, 300, 22), QRect(460, 4, 300, 22), QRect(8, 434, 120, 16),
                                   QRect(8, 514, 120, 16)})
            EXPECT_GT(deskArtContractsTestInk(shot, title), 30) << title.x() << "," << title.y();
        // This keeps the list at most 20 pixels below the top of Label8.
        EXPECT_LE(hunt.List1->y() - 20, hunt.Label8->y());
        // The panel titles checked above cover 434 to 449 and 514 to 529, so labels starting at
        // 452 and 532 or lower stay clear of them.
        EXPECT_GE(hunt.Label6->y(), 452);
        EXPECT_GE(hunt.Label7->y(), 532);
    }
}

// Every button of the screens wears a face drawn in the set, the text kept under it.
void deskArtContractsTestFaces(QWidget* screen)
{
    const auto buttons = screen->findChildren<QPushButton*>();
    // Without this a screen with no buttons would pass, since the loop would have nothing to
    // check.
    ASSERT_FALSE(buttons.isEmpty());
    for (const QPushButton* b : buttons) {
        // A button without the property gives an empty path, which fails the file check as well.
        const QString face = b->property("facePicture").toString();
        EXPECT_TRUE(QFileInfo(face).isFile()) << screen->objectName().toStdString() << " "
                                              << b->objectName().toStdString();
        EXPECT_FALSE(b->text().isEmpty()) << b->objectName().toStdString();
    }
}

TEST_F(DeskArtContractsDemo, MarketAndProspectsWearTheirPicturesAndButtonFaces)
{
    {
        frmAgentsLibres market;
        market.show();
        const QImage shot = deskArtContractsTestShot(&market, "market");
        ASSERT_GT(market.List1->count(), 0);
        // The headers keep their captions, white on the band laid under them.
        for (const QLabel* head : {market.Label8, market.Label4, market.Label6}) {
            EXPECT_FALSE(head->text().isEmpty());
            EXPECT_FALSE(deskArtContractsTestLitColumns(shot, head->geometry()).empty()) << head->objectName().toStdString();
            // The sample is taken one pixel inside the lower left corner, beside the caption's
            // letters, to read the band itself.
            EXPECT_LT(qGray(shot.pixel(head->geometry().left() + 1, head->geometry().bottom() - 1)), 90);
        }
        EXPECT_FALSE(market.Picture1->pixmap().isNull());
        deskArtContractsTestFaces(&market);
    }
    {
        frmSignProspect prospects;
        prospects.show();
        deskArtContractsTestShot(&prospects, "prospects");
        EXPECT_EQ(prospects.Picture1->pixmap().size(), QSize(320, 240));
        // QRect::right() is the last column inside the picture, so the picture may touch the list
        // but not run under it.
        EXPECT_LE(prospects.Picture1->geometry().right(), prospects.List1->x());
        deskArtContractsTestFaces(&prospects);
    }
    {
        frmNewFreeAgents hunt;
        // The screen is not shown in this block, so its faces and the disabled state of its
        // buttons must already be set once it is constructed.
        deskArtContractsTestFaces(&hunt);
        // The offers' buttons, disabled without an offer, have their pale faces.
        for (const QPushButton* b : {hunt.Command5, hunt.Command6, hunt.Command11, hunt.Command14}) {
            EXPECT_FALSE(b->isEnabled());
            EXPECT_TRUE(b->styleSheet().contains(QStringLiteral("Off.jpg"))) << b->objectName().toStdString();
        }
    }
    // The element type is spelled out because the pointers are of different classes. All six
    // screens are built before the first check, so unlike in the blocks above they exist side by
    // side until their turn to be deleted.
    for (QWidget* screen : std::initializer_list<QWidget*>{new frmContrats, new frmTermContract, new frmPrepDraft,
                                                           new frmHistRepechage, new frmPickProfile, new frmBilanFin}) {
        deskArtContractsTestFaces(screen);
        delete screen;
    }
}

TEST(DeskArtContracts, SigningsReviewShowsOneCardForEachPanelOfThePage)
{
    TestLeague league;
    ScriptedDialogs dialogs;
    RecordingAudio audio;
    ::Run.UserTeam = QStringLiteral("Montreal");
    league.AddTeams();
    // Four signings fill one page of three cards and leave one for a second page, so both a full
    // page and a partly filled one are seen.
    for (int i = 0; i < 4; ++i)
        league.Insert("tblFASignings", {{"Nom", QStringLiteral("S.Joueur%1").arg(i)}, {"Equipe", "Boston"},
                                        {"Position", "C"}, {"Age", 28}, {"Overall", 70 - i}, {"Salaire", 1000000.0},
                                        {"AnneeCont", 2}});
    ASSERT_GT(InstallDeskPictures(league.folder()), 0);
    // The set needs one picture for each number of cards that a page can hold, from one to three.
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(DeskPicturePaths().contains(QStringLiteral("Images/Autres/FASignings/FASignStart%1.jpg").arg(n)));
    ::Run.WaitFlag = true;
    auto* review = new frmFASignStart;
    review->show();
    // The number in the picture's name is the number of cards on the page: 3 on the first, and 1
    // once the next page is open.
    EXPECT_EQ(review->Background(), "\\Images\\Autres\\FASignings\\FASignStart3.jpg");
    const QImage full = deskArtContractsTestShot(review, "signings-3");
    // Under each panel's three pictures, their captions in ink on the panel's card.
    for (const PictureBox* picture : {review->Image1, review->Image4, review->Image7})
        EXPECT_GT(deskArtContractsTestInk(full, QRect(picture->x(), picture->geometry().bottom() + 4, 240, 18)), 20)
            << picture->objectName().toStdString();
    // click() runs the button's handler before it returns, so the new background can be checked at
    // once. The repaint is left to the shot.
    review->Command3->click();
    EXPECT_EQ(review->Background(), "\\Images\\Autres\\FASignings\\FASignStart1.jpg");
    const QImage one = deskArtContractsTestShot(review, "signings-1");
    EXPECT_GT(deskArtContractsTestInk(one, QRect(review->Image1->x(), review->Image1->geometry().bottom() + 4, 240, 18)),
              20);
    // The free room under the single card holds the review's title in gold, not a card.
    EXPECT_FALSE(deskArtContractsTestLitColumns(one, QRect(20, 200, 740, 50)).empty());
    // Pale paper is counted here, not dark ink: without a card this place shows the page's ground,
    // whose dark pixels would pass for lettering. The box is where the second card's captions
    // stood on the full page.
    int paper = 0;
    const QRect second(8, review->Image4->geometry().bottom() + 4, 240, 18);
    for (int y = second.top(); y <= second.bottom(); ++y)
        for (int x = second.left(); x <= second.right(); ++x)
            if (qGray(one.pixel(x, y)) > 200)
                ++paper;
    EXPECT_EQ(paper, 0) << "no second card";
    deskArtContractsTestFaces(review);
    // With the fourth signing shown there is no further page, so the button must be disabled and
    // its style must name the pale face.
    EXPECT_TRUE(review->Command3->styleSheet().contains(QStringLiteral("FASignSuivantOff.jpg")));
    EXPECT_FALSE(review->Command3->isEnabled()) << "the last page";
    review->Command2->click();
    delete review;
}

TEST(DeskArtContracts, ScoutReportNamesEachLineAndGradeBesideItsFigure)
{
    TestLeague league;
    ScriptedDialogs dialogs;
    RecordingAudio audio;
    ::Run.UserTeam = QStringLiteral("Montreal");
    league.AddTeams();
    // One prospect with known grades is the only one added here, and the query below selects him
    // by name.
    league.Insert("tblProspects", {{"NoAuto", 1}, {"Nom", "B.Espoir"}, {"Position", "C"}, {"Age", 18},
                                   {"Nationalite", "Canada"}, {"EntrevParl", "A+"}, {"EntrevEcrit", "B"},
                                   {"Motiv", "C-"}, {"Mature", "F"}, {"Talent", "D"}, {"Stress", "A"},
                                   {"Perform", "B+"}, {"Global", "C"}});
    ASSERT_GT(InstallDeskPictures(league.folder()), 0);
    // The query picks out the same prospect that PlayerName names, and both are set before the
    // report is made.
    OpenLeagueQuery(QStringLiteral("SELECT * FROM tblProspects WHERE Nom = 'B.Espoir'"));
    ::Run.ScoutReportPopUp = false;
    ::Run.PlayerName = QStringLiteral("B.Espoir");
    auto* report = new frmScoutReport;
    report->show();
    const QImage shot = deskArtContractsTestShot(report, "scout-report");
    // This shows that the prospect's data reached the screen before the places of the titles are
    // measured against it.
    EXPECT_EQ(report->Label2->text(), "B.Espoir");
    // The titles of the name, position and age end just left of their figures.
    for (const QLabel* figure : {report->Label2, report->Label3, report->Label4}) {
        // The search stops at the figure's left edge, so the figure's own text can't be taken for
        // the title. With a figure at x = 120 it covers 4 to 119, and the title's last lit column
        // must be 108 or later.
        const auto lit = deskArtContractsTestLitColumns(shot, QRect(4, figure->y(), figure->x() - 4, figure->height()));
        ASSERT_FALSE(lit.empty()) << figure->objectName().toStdString();
        EXPECT_GE(lit.back(), figure->x() - 12) << figure->objectName().toStdString();
    }
    EXPECT_FALSE(deskArtContractsTestLitColumns(shot, QRect(24, report->Label1->y() - 20, 160, 18)).empty());
    // Each grade's title ends just left of its letter.
    for (const QLabel* grade : {report->Label5, report->Label8, report->Label9, report->Label12}) {
        // The grades stand in two columns. For one right of x = 300 the search starts at 226, so
        // that the left column's titles and letters are not picked up. A grade at x = 340 is
        // searched from 226 to 339.
        const int from = grade->x() > 300 ? 226 : 16;
        const auto lit = deskArtContractsTestLitColumns(shot, QRect(from, grade->y(), grade->x() - from, grade->height()));
        ASSERT_FALSE(lit.empty()) << grade->objectName().toStdString();
        EXPECT_GE(lit.back(), grade->x() - 12) << grade->objectName().toStdString();
    }
    // No stand-in title label is left: the labels are the twelve figures.
    int worded = 0;
    // A title left in a label is known by its colon or by the exact word. None of the values
    // inserted above has a colon, so the prospect's own data doesn't trip the count.
    for (const QLabel* l : report->findChildren<QLabel*>())
        if (l->text().contains(QLatin1Char(':')) || l->text() == QStringLiteral("MOTIVATION"))
            ++worded;
    EXPECT_EQ(worded, 0);
    deskArtContractsTestFaces(report);
    report->Command1->click();
    delete report;
}

}  // namespace
