// The trade desk's and the contract talks' pictures: every background the screens choose by a
// number is in the set, and the screens show their frames, headings and button faces where their
// own controls stand.
#include "art/DeskArt.h"
#include "data/LeagueQuery.h"
#include "contracts/frmArbitrage.h"
#include "contracts/frmOffrirContrat.h"
#include "contracts/frmQualify.h"
#include "data/SalaryDemand.h"
#include "platform/PictureBox.h"
#include "platform/TabListBox.h"
#include "desk/ShellServices.h"
#include "trades/OfferPlaceLabel.h"
#include "trades/TradeHistory.h"
#include "trades/TradeHistoryViews.h"
#include "trades/TradeOffers.h"
#include "trades/frmCoinDG.h"
#include "trades/frmTrade.h"
#include "trades/frmTradeDeadline.h"
#include "trades/frmTradeHistory.h"
#include "trades/frmTradeOffer.h"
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
#include <QListWidget>
#include <QPushButton>

namespace {

// Grabs the screen as pixels and also saves them as a PNG under the build folder's art-shots, so
// that a failed count can be compared with what was drawn. The tests measure the returned image,
// not the file. Control geometries serve as boxes in it, which holds for controls placed directly
// on the screen and a device pixel ratio of 1.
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
    int light = 0;
    // The box is clamped to the picture, so a part outside adds nothing. QRect's bottom() and
    // right() are the last row and column inside the box, hence the <= in both loops.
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
            if (qRed(c) > 150 && qGreen(c) > 110 && qBlue(c) < 90)
                ++gold;
        }
    return gold;
}

// The mean colour of a box.
QColor deskArtTradeTestMean(const QImage& shot, const QRect& box)
{
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x, ++n) {
            const QRgb c = shot.pixel(x, y);
            r += qRed(c);
            g += qGreen(c);
            b += qBlue(c);
        }
    return n == 0 ? QColor() : QColor(int(r / n), int(g / n), int(b / n));
}

// The league shared by the screen tests. Its constructor fills the global Run and the tables and
// installs the pictures, so it must be built before a screen is, and each test deletes its screens
// before the league goes out of scope.
struct DeskArtTradeLeague : TestLeague {
    ScriptedDialogs dialogs;
    RecordingAudio audio;
    DeskArtTradeLeague()
    {
        ::Run.UserTeam = QStringLiteral("Boston");
        ::Run.CurrentRound = 71;
        for (const char* club : {"Boston", "Dallas", "Montreal"})
            AddTeam(club, {{"Respect", 5}, {"Influence", 5}, {"Popularite", 5}});
        SetSettings({{"MaxPlafond", 50000000.0}});
        // The game is in round 71, the same as CurrentRound above, so the current round has a
        // match date.
        AddGame(1, 71, "Boston", "Dallas", false, {{"MatchDate", "2007-02-24"}});
        // A non-fatal check, because a fatal gtest assertion cannot be used in a constructor.
        EXPECT_GT(InstallDeskPictures(folder()), 0);
    }
};

TEST(DeskArtTrade, EveryBackgroundTheTradeScreensChooseIsInTheSet)
{
    const QStringList set = DeskPicturePaths();
    // Turns a path as the screens store it into the form the set lists: the backslashes become
    // slashes and mid(1) drops the leading separator, so \Images\Autres\X.jpg is looked up as
    // Images/Autres/X.jpg. The parameter is taken by value so that the replacement works on a
    // copy.
    auto inSet = [&set](QString stored) {
        stored.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return set.contains(stored.mid(1));
    };
    // The deadline background is chosen by a number: the page test below gets TradeDeadline2.jpg
    // with two trades and TradeDeadline0.jpg with none.
    for (int n = 0; n <= 9; ++n)
        EXPECT_TRUE(inSet(DeadlineBackground(n))) << n;
    // A default trade, with no number and no items, stands for a club without trades.
    HistoryTrade none;
    EXPECT_TRUE(inSet(TradeHistoryBackground(none)));
    // Runs through the 36 pairs of one to six items a side. The items stay default-made, so only
    // their counts tell the trades apart; one item against three gives TradeHistory13.jpg in the
    // history test below.
    for (int l = 1; l <= 6; ++l)
        for (int r = 1; r <= 6; ++r) {
            HistoryTrade t;
            t.number = 1;
            t.left.resize(static_cast<size_t>(l));
            t.right.resize(static_cast<size_t>(r));
            const QString stored = TradeHistoryBackground(t);
            EXPECT_TRUE(inSet(stored)) << stored.toStdString();
        }
    // These two pictures are not returned by the functions above, so they are looked up by name.
    EXPECT_TRUE(set.contains(QStringLiteral("Images/Autres/TradeHistory/Choice.jpg")));
    EXPECT_TRUE(set.contains(QStringLiteral("Images/Autres/Loterie/BoutonRepechage.jpg")));
}

TEST(DeskArtTradeScreens, DeadlineFramesEachBlockOfThePageAndDimsTheDisabledPaging)
{
    DeskArtTradeLeague league;
    // Two one-for-one trades fill two of the page's three blocks, which leaves the third as the
    // counter-example for the frame check.
    RecordTrade({{"P.A1", "Dallas", "Boston"}, {"P.B1", "Boston", "Dallas"}});
    RecordTrade({{"P.A2", "Montreal", "Boston"}, {"P.B2", "Boston", "Montreal"}});
    auto* screen = new frmTradeDeadline;
    screen->show();
    // The pending show, layout and paint events must be handled before the grab, or the picture
    // could miss what the screen sets up while opening.
    QApplication::processEvents();
    const QImage shot = deskArtTradeTestShot(screen, "trade-deadline");
    // Fatal, because the fixed boxes below are measured on a page of exactly this size.
    ASSERT_EQ(shot.size(), QSize(643, 505));
    EXPECT_TRUE(screen->Background->file().endsWith("TradeDeadline2.jpg"));
    // The title above the first block; the word under each logo of the two blocks shown, none
    // under the third block's empty place.
    EXPECT_GE(deskArtTradeTestGold(shot, QRect(100, 4, 440, 24)), 40);
    // Pairs each block with its two logos, whose indexes do not run in order: 1 and 0 for the
    // first block, 2 and 3 for the second, 4 and 5 for the third.
    for (int k = 0; k < 3; ++k)
        for (const PictureBox* logo : {screen->Image[k == 0 ? 1 : k == 1 ? 2 : 4], screen->Image[k == 0 ? 0 : k == 1 ? 3 : 5]}) {
            // bottom() is the logo's own last row, so one more is the first row beneath it. The
            // comparison with k < 2 works both ways: the word must be there for the first two
            // blocks and absent for the third.
            const QRect under(logo->x(), logo->geometry().bottom() + 1, logo->width(), 12);
            EXPECT_EQ(deskArtTradeTestGold(shot, under) >= 12, k < 2) << "block " << k + 1;
        }
    // Both paging buttons are disabled: their faces are grey; the close button's is blue.
    const QColor previous = deskArtTradeTestMean(shot, screen->Command1->geometry().adjusted(3, 3, -3, -3));
    // Three pixels are trimmed from each side so that the button's border does not weigh on the
    // mean; a face of 80 by 24 is measured over 74 by 18.
    const QColor next = deskArtTradeTestMean(shot, screen->Command3->geometry().adjusted(3, 3, -3, -3));
    const QColor quit = deskArtTradeTestMean(shot, screen->Command2->geometry().adjusted(3, 3, -3, -3));
    EXPECT_FALSE(screen->Command1->isEnabled());
    // A grey has red and blue close together, whichever of them is higher, hence the absolute
    // difference. The blue face must instead have blue well above red, so that gap is signed.
    EXPECT_LT(std::abs(previous.red() - previous.blue()), 30);
    EXPECT_LT(std::abs(next.red() - next.blue()), 30);
    EXPECT_GT(quit.blue() - quit.red(), 60);
    EXPECT_EQ(screen->Command2->text(), QStringLiteral("QUITTER")) << "the face keeps the button's words";
    screen->close();
    delete screen;

    // No trade on the deadline day: no frame, and the background says so where the blocks stand.
    league.db().Exec("DELETE FROM tblTradeHistory");
    // A new screen is built after the rows are gone, so nothing from the first one can remain in
    // the picture.
    auto* empty = new frmTradeDeadline;
    empty->show();
    QApplication::processEvents();
    const QImage none = deskArtTradeTestShot(empty, "trade-deadline-empty");
    EXPECT_TRUE(empty->Background->file().endsWith("TradeDeadline0.jpg"));
    EXPECT_GE(deskArtTradeTestLight(none, QRect(70, 220, 502, 40)), 200);
    // The limit is the same 12 gold pixels that prove a word under a logo above, here used to
    // prove there is none.
    EXPECT_LT(deskArtTradeTestGold(none, QRect(8, 96, 72, 12)), 12);
    empty->close();
    delete empty;
}

TEST(DeskArtTradeScreens, HistoryTitlesItsListAndFramesOnlyTheItemsOfTheTrade)
{
    DeskArtTradeLeague league;
    // One item goes one way between the two clubs and three the other, the draft pick counting
    // like a player, hence the 13 in the background's name.
    RecordTrade({{"P.Un", "Dallas", "Boston"}, {"P.Deux", "Boston", "Dallas"}, {"P.Trois", "Boston", "Dallas"},
                 {PickText(2, "Boston"), "Boston", "Dallas"}});
    auto* screen = new frmTradeHistory;
    screen->show();
    QApplication::processEvents();
    const QImage shot = deskArtTradeTestShot(screen, "trade-history");
    ASSERT_TRUE(screen->Background->file().endsWith("TradeHistory13.jpg"));
    // The list's column titles between the club box and the list, the date's over its column.
    const QRect list = screen->List1->geometry();
    // The strip runs from four rows below the club box's last row to two clear rows above the
    // list. With the box ending at 60 and the list starting at 90, it covers rows 64 to 87.
    EXPECT_GE(deskArtTradeTestLight(shot, QRect(list.x(), screen->Combo1->geometry().bottom() + 4, 60,
                                                list.y() - screen->Combo1->geometry().bottom() - 6)),
              12);
    // Each shown panel stands on a frame; the left column's second place has none.
    for (int p = 0; p < 8; ++p) {
        const PictureBox* photo = screen->Panels[static_cast<size_t>(p)].photo;
        // The strip covers x - 13 to x - 6, beside the photo and five pixels clear of it, and
        // starts below its top. The photo's visibility is the expected answer, so a frame without
        // a panel fails as much as a panel without a frame.
        const QRect edge(photo->x() - 13, photo->y() + 20, 8, 60);
        EXPECT_EQ(deskArtTradeTestGold(shot, edge) >= 20, photo->isVisible()) << "panel " << p;
    }
    // A club without trades: every panel gone, and the background says there is none.
    screen->Combo1->setCurrentIndex(screen->Combo1->findText(QStringLiteral("Montreal")));
    // The same screen is reused here: choosing another club in the box must change the background
    // and hide the panels without reopening.
    QApplication::processEvents();
    ASSERT_TRUE(screen->Background->file().endsWith("TradeHistory0.jpg"));
    const QImage none = deskArtTradeTestShot(screen, "trade-history-empty");
    EXPECT_GE(deskArtTradeTestLight(none, QRect(70, 380, 518, 44)), 200);
    screen->close();
    delete screen;
}

TEST(DeskArtTradeScreens, TradeProposalPutsThePlacesOnBars)
{
    DeskArtTradeLeague league;
    ::Run.TradeMode = QStringLiteral("Normal");
    ::Run.CurrentRound = 30;
    // The mode and the round, which replaces the league's 71, are set before the screen exists, so
    // that it finds them from its construction on.
    auto* screen = new frmTrade;
    screen->show();
    QApplication::processEvents();
    const QImage shot = deskArtTradeTestShot(screen, "trade-proposal");
    // Every place is a transparent label over a bar of the background, lighter than the screen.
    for (const OfferPlaceLabel* place : {screen->Label14, screen->Label16, screen->Label17, screen->Label20}) {
        // The ends are cut by 40 pixels and the top and bottom by 6, so only the middle of the bar
        // is averaged. The label must stay wider than 80 pixels and higher than 12 for a box to
        // remain.
        const QColor bar = deskArtTradeTestMean(shot, place->geometry().adjusted(40, 6, -40, -6));
        EXPECT_GT(bar.blue(), 110) << place->objectName().toStdString();
        EXPECT_GT(bar.green(), 60) << place->objectName().toStdString();
    }
    // The words over each side's places.
    EXPECT_GE(deskArtTradeTestGold(shot, QRect(screen->Label14->x(), screen->Command3->geometry().bottom() + 1,
                                               screen->Label14->width(), 14)),
              20);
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
    // The screen's constructor takes no player: he reaches it through shared state, so Run and
    // this query are set up first. Run is global and outlives the test, which is why WaitFlag is
    // put back at the end.
    OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Nom = ?"), {QStringLiteral("Luc Arbitre")});
    auto* screen = new frmArbitrage;
    screen->show();
    QApplication::processEvents();
    const QImage shot = deskArtTradeTestShot(screen, "arbitration");
    // The picture already carries these words, so a label with the same text would draw them
    // twice.
    for (const QLabel* label : screen->findChildren<QLabel*>())
        EXPECT_NE(label->text(), QStringLiteral("NOTRE OFFRE EST")) << "the panel's words are the picture's";
    const QRect box = screen->Text1->geometry();
    // The strip stands just above the offer's box and ends two rows short of it, so the box's own
    // border is not counted.
    EXPECT_GE(deskArtTradeTestGold(shot, QRect(box.x(), box.y() - 28, box.width(), 26)), 60);
    // The judge's words stand on the white of his bubble.
    const QColor bubble = deskArtTradeTestMean(shot, QRect(screen->Label4->x(), screen->Label4->geometry().bottom() - 2,
                                                           screen->Label4->width(), 3));
    // Lightness runs from 0 to 255, with white at the top. The strip is the last three rows inside
    // the label, where its text weighs least on the mean.
    EXPECT_GT(bubble.lightness(), 200);
    ::Run.WaitFlag = false;
    delete screen;
}

TEST(DeskArtTradeScreens, CornerHeadsEachOfItsThreeLists)
{
    DeskArtTradeLeague league;
    for (const char* club : {"Boston", "Dallas", "Montreal"})
        league.Insert("tblGMNeeds", {{"Equipe", club}, {"Needs", 3}});
    // The only skater marked as available, which is why the second list must hold exactly one row
    // below.
    league.AddSkater("P.Marche", "Dallas", "C", {{"TradeAvail", true}});
    auto* screen = new frmCoinDG;
    screen->show();
    QApplication::processEvents();
    const QImage shot = deskArtTradeTestShot(screen, "gm-corner");
    // Each heading is sought over the left half of its list, from 26 to 5 rows above it.
    for (const QListWidget* list : {screen->List1, screen->List2, screen->List3})
        EXPECT_GE(deskArtTradeTestGold(shot, QRect(list->x(), list->y() - 26, list->width() / 2, 22)), 60)
            << list->objectName().toStdString();
    EXPECT_EQ(screen->List2->count(), 1);
    screen->close();
    delete screen;
}

TEST(DeskArtTradeScreens, IncomingOfferShowsAGenericManagerForAClubWithoutItsOwn)
{
    DeskArtTradeLeague league;
    // The club's own manager picture wins; without one, a generic manager stands in.
    league.WriteFile("Images/GM/Montreal.jpg", "");
    // QImage::save creates no folders and only writes the file, so the empty file written above
    // comes first and is replaced here by a real picture that can be loaded.
    QImage own(60, 60, QImage::Format_RGB32);
    own.fill(Qt::red);
    ASSERT_TRUE(own.save(QDir(league.folder()).filePath("Images/GM/Montreal.jpg"), "JPG"));
    for (const char* club : {"Dallas", "Montreal"}) {
        auto* screen = new frmTradeOffer;
        IncomingOffer offer;
        offer.team = QString::fromLatin1(club);
        offer.received[0] = QStringLiteral("P.Donne");
        offer.given[0] = QStringLiteral("P.Demande");
        screen->SetOffer(offer);
        screen->show();
        QApplication::processEvents();
        EXPECT_FALSE(screen->Image1->isBlank()) << club;
        // Checked both ways: Dallas, without a picture of its own, must get one from CustomGM, and
        // Montreal must not.
        EXPECT_EQ(screen->Image1->file().contains(QLatin1String("CustomGM")), offer.team == QLatin1String("Dallas")) << club;
        if (offer.team == QLatin1String("Dallas")) {
            const QImage shot = deskArtTradeTestShot(screen, "trade-offer");
            // The words naming each block, left of its names.
            EXPECT_GE(deskArtTradeTestGold(shot, QRect(8, 184, 104, 44)), 40);
            EXPECT_GE(deskArtTradeTestGold(shot, QRect(8, 262, 104, 96)), 40);
        }
        delete screen;
    }
}

TEST(DeskArtTradeScreens, NegotiationAndQualifyingOfferShowTheirPanelsAndFaces)
{
    DeskArtTradeLeague league;
    league.AddSkater("Luc Contrat", "Boston", "C", {{"Age", 26}, {"Experience", 5}, {"Salaire", 700000.0}});
    ::Run.ContractMode = QStringLiteral("ReNegociate");
    ::Run.PlayerName = QStringLiteral("Luc Contrat");
    ::Run.ContractYears = 3;
    ::Run.SalaryCeiling = 10000000.0f;
    // The demand is computed from the contract values set in Run above, so it comes after them and
    // before the talk screen opens.
    ComputeSalaryDemand(QStringLiteral("Luc Contrat"));
    auto* talk = new frmOffrirContrat;
    talk->show();
    QApplication::processEvents();
    const QImage talkShot = deskArtTradeTestShot(talk, "negotiation");
    // The player's texts and the offer's boxes stand on the light paper of their panels; the
    // decision buttons show their faces, not the window's colour.
    for (const QWidget* w : {static_cast<QWidget*>(talk->Label3), static_cast<QWidget*>(talk->Label4),
                             static_cast<QWidget*>(talk->Label6)}) {
        const QRect r = w->geometry();
        // Two rows just above each label are averaged, so the paper is measured without the
        // label's text.
        EXPECT_GT(deskArtTradeTestMean(talkShot, QRect(r.x(), r.y() - 3, r.width(), 2)).lightness(), 200)
            << w->objectName().toStdString();
    }
    const QColor accept = deskArtTradeTestMean(talkShot, talk->Command1->geometry().adjusted(4, 4, -4, -4));
    // The faces are told apart by the gap between two channels rather than by an exact shade, so a
    // small change of tint in the picture does not fail the test.
    EXPECT_GT(accept.green() - accept.blue(), 40);
    const QColor breakOff = deskArtTradeTestMean(talkShot, talk->Command4->geometry().adjusted(4, 4, -4, -4));
    EXPECT_GT(breakOff.red() - breakOff.blue(), 60);
    delete talk;

    ::Run.WaitFlag = true;
    // The qualifying offer is set up like the arbitration, with WaitFlag and an open query on the
    // player, and WaitFlag is again cleared at the end.
    OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Nom = ?"), {QStringLiteral("Luc Contrat")});
    auto* qualify = new frmQualify;
    qualify->show();
    QApplication::processEvents();
    const QImage qualifyShot = deskArtTradeTestShot(qualify, "qualifying-offer");
    const QColor yes = deskArtTradeTestMean(qualifyShot, qualify->Command1->geometry().adjusted(4, 4, -4, -4));
    const QColor no = deskArtTradeTestMean(qualifyShot, qualify->Command2->geometry().adjusted(4, 4, -4, -4));
    EXPECT_GT(yes.green() - yes.red(), 40);
    EXPECT_GT(no.red() - no.green(), 60);
    // The picture covers the face, but the button must keep its own text as well.
    EXPECT_EQ(qualify->Command1->text(), QStringLiteral("OUI"));
    ::Run.WaitFlag = false;
    delete qualify;
}

}  // namespace
