// The trade desk's and the contract talks' pictures: every background the screens choose by a
// number is in the set, and the screens show their frames, headings and button faces where their
// own controls stand.
#include "data/DeskArt.h"
#include "data/LeagueQuery.h"
#include "contracts/frmArbitrage.h"
#include "platform/PictureBox.h"
#include "platform/TabListBox.h"
#include "shell/ShellServices.h"
#include "trades/OfferPlaceLabel.h"
#include "trades/TradeHistory.h"
#include "trades/TradeHistoryViews.h"
#include "trades/frmTrade.h"
#include "trades/frmTradeDeadline.h"
#include "trades/frmTradeHistory.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedDialogs.h"
#include "TestLeague.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Renders the screen with its child controls and keeps a PNG to look at. The result of the save is
// not checked, so a folder that cannot be written does not fail a test. The counts below use
// widget coordinates as image coordinates, which holds at a scale of one pixel per unit.
QImage deskArtTradeTestShot(QWidget* screen, const char* name)
{
    const QImage shot = screen->grab().toImage();
    QDir().mkpath(QStringLiteral(ORVALIS_BINARY_DIR "/art-shots"));
    shot.save(QStringLiteral(ORVALIS_BINARY_DIR "/art-shots/%1.png").arg(QLatin1String(name)));
    return shot;
}

// Light lettering (white or gold) in a box of a dark screen.
int deskArtTradeTestLight(const QImage& shot, const QRect& box)
{
    // The box is clipped to the image, so one that hangs over an edge counts only the part inside.
    // Red alone is tested because white and gold both have it high, while a plain blue face does
    // not count.
    int light = 0;
    for (int y = std::max(0, box.top()); y <= std::min(shot.height() - 1, box.bottom()); ++y)
        for (int x = std::max(0, box.left()); x <= std::min(shot.width() - 1, box.right()); ++x)
            if (qRed(shot.pixel(x, y)) > 170)
                ++light;
    return light;
}

// Gold (red and green high, blue low), the colour of the set's headings and frames.
int deskArtTradeTestGold(const QImage& shot, const QRect& box)
{
    int gold = 0;
    for (int y = std::max(0, box.top()); y <= std::min(shot.height() - 1, box.bottom()); ++y)
        for (int x = std::max(0, box.left()); x <= std::min(shot.width() - 1, box.right()); ++x) {
            const QRgb c = shot.pixel(x, y);
            // The blue limit is what separates gold from white: (200, 160, 50) counts, (255, 255,
            // 255) does not.
            if (qRed(c) > 150 && qGreen(c) > 110 && qBlue(c) < 90)
                ++gold;
        }
    return gold;
}

// The mean colour of a box.
QColor deskArtTradeTestMean(const QImage& shot, const QRect& box)
{
    // Unlike the two counters, this does not clip, so the box must lie wholly inside the image.
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x, ++n) {
            const QRgb c = shot.pixel(x, y);
            r += qRed(c);
            g += qGreen(c);
            b += qBlue(c);
        }
    // An empty box gives an invalid colour instead of a division by zero; otherwise the fractions
    // are dropped.
    return n == 0 ? QColor() : QColor(int(r / n), int(g / n), int(b / n));
}

// A league of three clubs with the desk's pictures installed in its folder, shared by the screen
// tests. The scripted dialogs and the audio recorder are members, so they last as long as the
// league does.
struct DeskArtTradeLeague : TestLeague {
    ScriptedDialogs dialogs;
    RecordingAudio audio;
    DeskArtTradeLeague()
    {
        // The shell services outlive a test, so they are reset here and again in the destructor to
        // keep one screen's state out of the next.
        ResetShellServices();
        ::Run.UserTeam = QStringLiteral("Boston");
        ::Run.CurrentRound = 71;
        for (const char* club : {"Boston", "Dallas", "Montreal"})
            AddTeam(club, {{"Respect", 5}, {"Influence", 5}, {"Popularite", 5}});
        SetSettings({{"MaxPlafond", 50000000.0}});
        AddGame(1, 71, "Boston", "Dallas", false, {{"MatchDate", "2007-02-24"}});
        // The pictures go in before a screen is built. Zero would mean that nothing was written,
        // and the pixel checks would then have no background to measure.
        EXPECT_GT(InstallDeskPictures(folder()), 0);
    }
    ~DeskArtTradeLeague() { ResetShellServices(); }
};

TEST(DeskArtTrade, EveryBackgroundTheTradeScreensChooseIsInTheSet)
{
    const QStringList set = DeskPicturePaths();
    // Turns a stored path into the form the set uses: the backslashes become slashes and the
    // leading one is dropped, so \Images\Autres\X.jpg is looked up as Images/Autres/X.jpg. The
    // copy is taken by value because it is changed.
    auto inSet = [&set](QString stored) {
        stored.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return set.contains(stored.mid(1));
    };
    for (int n = 0; n <= 9; ++n)
        EXPECT_TRUE(inSet(DeadlineBackground(n))) << n;
    // A trade with no items on either side has to have a background too.
    HistoryTrade none;
    EXPECT_TRUE(inSet(TradeHistoryBackground(none)));
    // Covers the 36 pairs of one to six items a side. The items stay empty, since the choice is
    // tested on their number.
    for (int l = 1; l <= 6; ++l)
        for (int r = 1; r <= 6; ++r) {
            HistoryTrade t;
            t.number = 1;
            t.left.resize(static_cast<size_t>(l));
            t.right.resize(static_cast<size_t>(r));
            const QString stored = TradeHistoryBackground(t);
            EXPECT_TRUE(inSet(stored)) << stored.toStdString();
        }
    EXPECT_TRUE(set.contains(QStringLiteral("Images/Autres/TradeHistory/Choice.jpg")));
}

TEST(DeskArtTradeScreens, DeadlineFramesEachBlockOfThePageAndDimsTheDisabledPaging)
{
    DeskArtTradeLeague league;
    // Two trades fill two of the page's three blocks, which is why the background is number 2 and
    // the third block has to stay bare.
    RecordTrade({{"P.A1", "Dallas", "Boston"}, {"P.B1", "Boston", "Dallas"}});
    RecordTrade({{"P.A2", "Montreal", "Boston"}, {"P.B2", "Boston", "Montreal"}});
    auto* screen = new frmTradeDeadline;
    screen->show();
    QApplication::processEvents();
    const QImage shot = deskArtTradeTestShot(screen, "trade-deadline");
    // Stops the test on another size, because the title's box below is given in fixed pixels.
    ASSERT_EQ(shot.size(), QSize(643, 505));
    EXPECT_TRUE(screen->Background->file().endsWith("TradeDeadline2.jpg"));
    // The title above the first block; the word under each logo of the two blocks shown, none
    // under the third block's empty place.
    EXPECT_GE(deskArtTradeTestGold(shot, QRect(100, 4, 440, 24)), 40);
    // The pairs of logos are 1 and 0 for the first block, 2 and 3 for the second, 4 and 5 for the
    // third.
    for (int k = 0; k < 3; ++k)
        for (const PictureBox* logo : {screen->Image[k == 0 ? 1 : k == 1 ? 2 : 4], screen->Image[k == 0 ? 0 : k == 1 ? 3 : 5]}) {
            const QRect under(logo->x(), logo->geometry().bottom() + 1, logo->width(), 12);
            // The comparison works both ways: a missing word fails in blocks 1 and 2, and a stray
            // one fails in block 3.
            EXPECT_EQ(deskArtTradeTestGold(shot, under) >= 12, k < 2) << "block " << k + 1;
        }
    // Both paging buttons are disabled: their faces are grey; the close button's is blue.
    const QColor previous = deskArtTradeTestMean(shot, screen->Command1->geometry().adjusted(3, 3, -3, -3));
    // The box is drawn in by 3 pixels a side, so that the button's border does not weigh on the
    // mean.
    const QColor next = deskArtTradeTestMean(shot, screen->Command3->geometry().adjusted(3, 3, -3, -3));
    const QColor quit = deskArtTradeTestMean(shot, screen->Command2->geometry().adjusted(3, 3, -3, -3));
    EXPECT_FALSE(screen->Command1->isEnabled());
    // Grey has red and blue close together, so a small gap means a dimmed face; the blue one of
    // the close button needs a gap above 60.
    EXPECT_LT(std::abs(previous.red() - previous.blue()), 30);
    EXPECT_LT(std::abs(next.red() - next.blue()), 30);
    EXPECT_GT(quit.blue() - quit.red(), 60);
    EXPECT_EQ(screen->Command2->text(), QStringLiteral("QUITTER")) << "the face keeps the button's words";
    screen->close();
    // The screen has no parent, so the test deletes it, while the league it was built on still
    // exists.
    delete screen;
}

TEST(DeskArtTradeScreens, HistoryTitlesItsListAndFramesOnlyTheItemsOfTheTrade)
{
    DeskArtTradeLeague league;
    // One item goes one way and three the other, a draft pick among them, which gives the 13 in
    // the background's name.
    RecordTrade({{"P.Un", "Dallas", "Boston"}, {"P.Deux", "Boston", "Dallas"}, {"P.Trois", "Boston", "Dallas"},
                 {PickText(2, "Boston"), "Boston", "Dallas"}});
    auto* screen = new frmTradeHistory;
    screen->show();
    QApplication::processEvents();
    const QImage shot = deskArtTradeTestShot(screen, "trade-history");
    ASSERT_TRUE(screen->Background->file().endsWith("TradeHistory13.jpg"));
    // The list's column titles between the club box and the list, the date's over its column.
    const QRect list = screen->List1->geometry();
    // The strip runs from just under the club box to just above the list and is 60 pixels wide, so
    // only the first title is measured.
    EXPECT_GE(deskArtTradeTestLight(shot, QRect(list.x(), screen->Combo1->geometry().bottom() + 4, 60,
                                                list.y() - screen->Combo1->geometry().bottom() - 6)),
              12);
    // Each shown panel stands on a frame; the left column's second place has none.
    for (int p = 0; p < 8; ++p) {
        const PictureBox* photo = screen->Panels[static_cast<size_t>(p)].photo;
        // A strip 8 pixels wide and 60 high, starting 13 pixels left of the photo, where the side
        // of its frame should be. It stops short of the photo, so the portrait's own colours do
        // not count.
        const QRect edge(photo->x() - 13, photo->y() + 20, 8, 60);
        // Gold must be there exactly when the photo is shown, so a frame around an empty place
        // fails just as a missing one does.
        EXPECT_EQ(deskArtTradeTestGold(shot, edge) >= 20, photo->isVisible()) << "panel " << p;
    }
    screen->close();
    delete screen;
}

TEST(DeskArtTradeScreens, TradeProposalPutsThePlacesOnBars)
{
    DeskArtTradeLeague league;
    ::Run.TradeMode = QStringLiteral("Normal");
    ::Run.CurrentRound = 30;
    // The mode and the round are set before the form is built, so that it opens as a normal
    // proposal.
    auto* screen = new frmTrade;
    screen->show();
    QApplication::processEvents();
    const QImage shot = deskArtTradeTestShot(screen, "trade-proposal");
    // Every place is a transparent label over a bar of the background, lighter than the screen.
    for (const OfferPlaceLabel* place : {screen->Label14, screen->Label16, screen->Label17, screen->Label20}) {
        // Drawn in by 40 pixels at the ends and 6 above and below, so the mean comes from the
        // middle of the bar and not from its edges.
        const QColor bar = deskArtTradeTestMean(shot, place->geometry().adjusted(40, 6, -40, -6));
        EXPECT_GT(bar.blue(), 110) << place->objectName().toStdString();
        EXPECT_GT(bar.green(), 60) << place->objectName().toStdString();
    }
    // The words over each side's places.
    EXPECT_GE(deskArtTradeTestGold(shot, QRect(screen->Label14->x(), screen->Command3->geometry().bottom() + 1,
                                               screen->Label14->width(), 14)),
              20);
    // The same 14-pixel band as on the other side, here under Command4, so each side's heading is
    // checked separately.
    EXPECT_GE(deskArtTradeTestGold(shot, QRect(screen->Label17->x(), screen->Command4->geometry().bottom() + 1,
                                               screen->Label17->width(), 14)),
              20);
    screen->close();
    delete screen;
}

TEST(DeskArtTradeScreens, ArbitrationLettersTheOfferPanelInItsBackground)
{
    DeskArtTradeLeague league;
    league.AddSkater("Luc Arbitre", "Boston", "C", {{"Age", 26}, {"Experience", 5}, {"Salaire", 1000000.0}});
    ::Run.PlayerName = QStringLiteral("Luc Arbitre");
    ::Run.WaitFlag = true;
    // The player's name, the wait flag and the open query on his row are all in place before the
    // form is built. No ModalWaitFor runs here, so the test raises the flag itself and lowers it
    // before the delete.
    OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Nom = ?"), {QStringLiteral("Luc Arbitre")});
    auto* screen = new frmArbitrage;
    screen->show();
    QApplication::processEvents();
    const QImage shot = deskArtTradeTestShot(screen, "arbitration");
    // No label may carry these words, so the gold counted just above the text box has to come from
    // the background picture.
    for (const QLabel* label : screen->findChildren<QLabel*>())
        EXPECT_NE(label->text(), QStringLiteral("NOTRE OFFRE EST")) << "the panel's words are the picture's";
    const QRect box = screen->Text1->geometry();
    EXPECT_GE(deskArtTradeTestGold(shot, QRect(box.x(), box.y() - 28, box.width(), 26)), 60);
    // The judge's words stand on the white of his bubble.
    const QColor bubble = deskArtTradeTestMean(shot, QRect(screen->Label4->x(), screen->Label4->geometry().bottom() - 2,
                                                           screen->Label4->width(), 3));
    // Lightness runs to 255, so above 200 means near white along the last three rows of the label.
    EXPECT_GT(bubble.lightness(), 200);
    ::Run.WaitFlag = false;
    delete screen;
}

}  // namespace
