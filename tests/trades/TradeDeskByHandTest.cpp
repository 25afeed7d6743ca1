/*
 * Drives the trade screens on a demo league with mouse and key events and compares what they show
 * with the league's database. The league is made in a temporary folder and the global ::Run is
 * pointed at it before a screen opens. Screens that block until answered are handled from the
 * event loop: an action is registered under the screen's name, the blocking call is made, and the
 * action presses the button that lowers ::Run.WaitFlag. Message boxes get scripted answers, which
 * must be set before the click that raises them.
 */
#include "TradesFixture.h"

#include "demo/DemoLeague.h"
#include "art/DeskArt.h"
#include "data/LeagueQuery.h"
#include "platform/TabListBox.h"
#include "desk/ScreenRegistry.h"
#include "desk/RosterSupport.h"
#include "trades/OfferPlaceLabel.h"
#include "trades/TradeDesk.h"
#include "trades/TradeOffers.h"
#include "trades/CpuTrades.h"
#include "trades/frmTradeDeadline.h"
#include "trades/frmTradeHistory.h"
#include "platform/Random.h"
#include "trades/frmTradeOffer.h"
#include "trades/frmCoinDG.h"
#include "trades/frmLoterie.h"
#include "trades/frmTrade.h"

#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QCoreApplication>
#include <QFile>
#include <QUrl>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <iostream>

#include <gtest/gtest.h>

namespace {

// The demo league of week 30, opened as the desk opens it, for a manager's use of the trade desk.
class TradeDeskByHand : public ::testing::Test {
protected:
    // ::Run is filled from the same options that made the league, so path, key and club agree. A
    // failed creation ends SetUp, and the test body is then not run.
    void SetUp() override
    {
        DemoLeagueOptions o;
        o.folder = folder.path();
        o.week = 30;
        o.key = QStringLiteral("cle-de-la-demo");
        QString error;
        ASSERT_TRUE(MakeDemoLeague(o, &error)) << error.toStdString();
        RegisterAllScreens();
        ::Run.AppFolder = folder.path();
        // The pictures the desk puts into its folder at start-up (the clubs' logos).
        InstallDeskPictures(folder.path());
        ::Run.DatabasePath = DemoLeagueFilePath(o);
        ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + o.key;
        ::Run.UserTeam = o.team;
        ::Run.CurrentRound = 30;
        ::Run.TradeMode = "Normal";
    }
    // As a hand does it: a click, then the second press that makes it double.
    static void DoubleClickRow(QListWidget* list, int row)
    {
        // visualItemRect is in viewport coordinates, so the events go to the viewport and not to
        // the list. The row has to be in view, or the point falls outside.
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    static void Shot(QWidget& screen, const char* name)
    {
        // Pending layout and painting are done first, so that the grab shows the finished screen.
        QCoreApplication::processEvents();
        const QString path = QStringLiteral(ORVALIS_BINARY_DIR "/trades-%1.png").arg(QLatin1String(name));
        EXPECT_TRUE(screen.grab().save(path)) << path.toStdString();
    }

    // Runs `act` once, from the event loop, when `name` is shown and `ready` holds.
    static void WhenShown(const QString& name, std::function<void(QWidget*)> act)
    {
        // Register this before the call that blocks, since that call's event loop is what runs it.
        // Name and action are captured by value because this function has returned by then, and
        // the screen is looked up afresh instead of being held as a pointer.
        WhenReady([name] { return FindLoadedScreen(name) && FindLoadedScreen(name)->isVisible(); },
                  [name, act] { act(FindLoadedScreen(name)); });
    }

    // Declared first, so it is destroyed last; its destructor removes the league's folder.
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    RecordingAudio audio;
};

TEST_F(TradeDeskByHand, AnOfferIsComposedWithTheMouseAndTheKeyboard)
{
    frmTrade screen;
    screen.show();
    QCoreApplication::processEvents();
    // Rows 0 to 2 are used below, and item() returns null for a row that does not exist.
    ASSERT_GT(screen.List1->count(), 2);
    ASSERT_GT(screen.List2->count(), 2);

    // A double-click puts the row into the next free place of its side: List1 fills the offered
    // side, Places(0), and List2 the requested side, Places(1).
    DoubleClickRow(screen.List1, 1);
    DoubleClickRow(screen.List2, 0);
    DoubleClickRow(screen.List2, 2);
    const QString mine = TradeRowName(screen.List1->item(1)->text());
    const QString first = TradeRowName(screen.List2->item(0)->text());
    const QString third = TradeRowName(screen.List2->item(2)->text());
    EXPECT_EQ(screen.Places(0), (OfferSide{mine, "", "", ""}));
    EXPECT_EQ(screen.Places(1), (OfferSide{first, third, "", ""}));
    // Label14 shows the first offered place and Label18 the second requested one, which is
    // double-clicked further down to empty it.
    EXPECT_EQ(screen.Label14->text(), mine);
    EXPECT_EQ(screen.Label18->text(), third);

    // The same player twice is refused.
    dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Transaction"),
                      QStringLiteral("Ce joueur fait déjà parti de votre offre de transaction"));
    DoubleClickRow(screen.List2, 0);
    EXPECT_EQ(screen.Places(1), (OfferSide{first, third, "", ""}));

    // The kind chosen from the keyboard: goalies, then picks, each side refilled.
    screen.Combo3->setFocus();
    // One key press moves one kind on, and that change must refill the lists without a further
    // action.
    QTest::keyClick(screen.Combo3, Qt::Key_Down);
    EXPECT_EQ(screen.Combo3->currentText(), QStringLiteral("Gardiens"));
    ASSERT_GT(screen.List1->count(), 0);
    EXPECT_TRUE(screen.List1->item(0)->text().startsWith(QStringLiteral("G \t")));
    EXPECT_EQ(screen.Label4->text(), QStringLiteral("MBA"));
    QTest::keyClick(screen.Combo3, Qt::Key_Down);
    ASSERT_GT(screen.List2->count(), 0);
    DoubleClickRow(screen.List2, 0);
    // The pick lands in the third requested place. The two players chosen before are still there,
    // since changing the kind refills the lists and not the offer.
    EXPECT_TRUE(screen.Places(1)[2].startsWith(QStringLiteral("Choix au repêchage Ronde 1 (de ")));
    Shot(screen, "frmTrade-offer");

    // OFFRIR: the offer leaves as a file opened in the text editor.
    QStringList opened;
    // The recorder takes the place of the text editor and returns true as if the file had opened.
    // It holds a reference to the local list, so the previous opener has to be put back before the
    // test can return; until then the checks are non-fatal ones.
    const UrlOpener previous = SetUrlOpener([&opened](const QUrl& url) {
        opened << url.toLocalFile();
        return true;
    });
    // Anaheim is run by the computer: refused, nothing opened.
    dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur offre d'échange"),
                      QStringLiteral("Les offres d'échanges à un CPU sont présentement interdites par le commissaire."));
    QTest::mouseClick(screen.Command1, Qt::LeftButton);
    EXPECT_TRUE(opened.isEmpty());
    // Once the club has a human manager, the offer goes.
    LeagueConnection()->Exec("UPDATE tblMultiGM SET UserType = 'Human' WHERE Equipe = 'Anaheim'");
    // The screen was not rebuilt after the update, so the club's manager type has to be read at
    // the press.
    QTest::mouseClick(screen.Command1, Qt::LeftButton);
    SetUrlOpener(previous);
    ASSERT_EQ(opened.size(), 1);
    QFile offerFile(opened.front());
    ASSERT_TRUE(offerFile.open(QIODevice::ReadOnly));
    const QByteArray offerText = offerFile.readAll();
    // Names are turned into Latin-1 bytes for the search, to match the encoding of the file.
    EXPECT_TRUE(offerText.contains(mine.toLatin1())) << offerText.toStdString();
    EXPECT_TRUE(offerText.contains(first.toLatin1())) << offerText.toStdString();

    // A double-click on the second requested place packs the rest up.
    QTest::mouseDClick(screen.Label18, Qt::LeftButton);
    EXPECT_EQ(screen.Places(1)[0], first);
    EXPECT_TRUE(screen.Places(1)[1].startsWith(QStringLiteral("Choix")));
    EXPECT_EQ(screen.Places(1)[2], QString());

    // Another club from the keyboard empties only the requested places.
    screen.Combo1->setFocus();
    // The requested items were chosen from the club being left, so they go, while one's own player
    // stays.
    QTest::keyClick(screen.Combo1, Qt::Key_Down);
    EXPECT_EQ(screen.Places(1), OfferSide{});
    EXPECT_EQ(screen.Places(0)[0], mine);

    // Command2 empties the offered side here; on a counter-offer the same button ends the wait, as
    // a later test shows.
    QTest::mouseClick(screen.Command2, Qt::LeftButton);
    EXPECT_EQ(screen.Places(0), OfferSide{});

    // The cards of the selected rows: a skater of the other club, then a goalie of one's own.
    screen.Combo3->setCurrentIndex(0);
    screen.List2->setCurrentRow(1);
    // Command4 opens the card for the other club's list and Command3 for one's own. Both leave the
    // chosen name in ::Run.PlayerName.
    QTest::mouseClick(screen.Command4, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_NE(FindLoadedScreen("frmCarteJoueur"), nullptr);
    EXPECT_EQ(::Run.PlayerName, TradeRowName(screen.List2->item(1)->text()));
    screen.Combo3->setCurrentIndex(1);
    // No row is picked after the refill, and the card is expected to be that of row 0.
    QTest::mouseClick(screen.Command3, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_NE(FindLoadedScreen("frmCarteGardien"), nullptr);
    EXPECT_EQ(::Run.PlayerName, TradeRowName(screen.List1->item(0)->text()));
}

TEST_F(TradeDeskByHand, TheCornerListsWaiversAndTheMarketAndGoesToTheTradeScreen)
{
    auto db = LeagueConnection();
    // The demo league's own waivers and market are set aside: this test places its two players.
    db->Exec("UPDATE tblJoueurs SET Ballot = 0, TradeAvail = 0");
    db->Exec("UPDATE tblGardiens SET Ballot = 0, TradeAvail = 0");
    // The first row by name is taken, so the choice does not depend on the order of storage.
    const QString waived =
        db->Scalar("SELECT Nom FROM tblJoueurs WHERE Equipe = 'Boston' ORDER BY Nom").toString();
    const QString offered =
        db->Scalar("SELECT Nom FROM tblJoueurs WHERE Equipe = 'Dallas' ORDER BY Nom").toString();
    db->Exec("UPDATE tblJoueurs SET Ballot = 1 WHERE Nom = ?", {waived});
    db->Exec("UPDATE tblJoueurs SET TradeAvail = 1 WHERE Nom = ?", {offered});
    auto* corner = new frmCoinDG;
    ShowAtTopLeft(corner);
    // Exactly one row in each list shows that waivers and market do not mix: List1 holds the
    // waived player, List2 the one on offer.
    ASSERT_EQ(corner->List1->count(), 1);
    EXPECT_TRUE(corner->List1->item(0)->text().startsWith(waived + " ("));
    EXPECT_TRUE(corner->List1->item(0)->text().endsWith("), soumis au ballottage par Boston"));
    ASSERT_EQ(corner->List2->count(), 1);
    EXPECT_TRUE(corner->List2->item(0)->text().endsWith(") évolue pour Dallas"));
    Shot(*corner, "frmCoinDG-filled");

    // The double-click must carry two things to the trade screen: the player's club, and the
    // player himself as the first requested place.
    DoubleClickRow(corner->List2, 0);
    QCoreApplication::processEvents();
    auto* trade = qobject_cast<frmTrade*>(FindLoadedScreen("frmTrade"));
    ASSERT_NE(trade, nullptr);
    EXPECT_EQ(trade->Combo1->currentText(), QStringLiteral("Dallas"));
    EXPECT_EQ(trade->Places(1)[0], offered);
}

TEST_F(TradeDeskByHand, AnIncomingOfferIsAnsweredByACounterOfferThenAccepted)
{
    auto db = LeagueConnection();
    const QString mine = db->Scalar("SELECT Nom FROM tblJoueurs WHERE Equipe = ? ORDER BY Nom", {::Run.UserTeam}).toString();
    const QString theirs = db->Scalar("SELECT Nom FROM tblJoueurs WHERE Equipe = 'Dallas' ORDER BY Nom").toString();
    // The third member is what Dallas gives and the fourth what it asks for. On the trade screen
    // the asked player therefore appears in Places(0) and the given one in Places(1).
    IncomingOffer offer{QStringLiteral("Dallas"), {}, {theirs, "", "", ""}, {mine, "", "", ""}};

    // Counter-offer: the trade screen opens on the offer, its club fixed, and its quit button ends the wait.
    OfferSide offered, requested;
    QString club;
    // Starts true, so the check for a hidden club list fails if the callback has not run.
    bool clubShown = true;
    // PresentTradeOffer blocks, so both steps, the offer screen and the trade screen behind it,
    // are laid out beforehand.
    WhenShown("frmTradeOffer", [&](QWidget* w) {
        Shot(*w, "frmTradeOffer");
        // The click is postponed until this callback has returned, which lets the watch for
        // frmTrade be set before that screen opens. Passing w as the context cancels the click if
        // the screen is destroyed first.
        QTimer::singleShot(0, w, [w] { w->findChild<QPushButton*>("Command3")->click(); });
        WhenShown("frmTrade", [&](QWidget* t) {
            auto* trade = qobject_cast<frmTrade*>(t);
            // Copied out while the screen exists, to be compared after PresentTradeOffer has
            // returned.
            offered = trade->Places(0);
            requested = trade->Places(1);
            club = trade->Combo1->currentText();
            clubShown = trade->Combo1->isVisibleTo(trade);
            Shot(*trade, "frmTrade-counter-offer");
            QTimer::singleShot(0, trade, [trade] { trade->Command2->click(); });
        });
    });
    PresentTradeOffer(offer);
    EXPECT_EQ(offered, (OfferSide{mine, "", "", ""}));
    EXPECT_EQ(requested, (OfferSide{theirs, "", "", ""}));
    EXPECT_EQ(club, QStringLiteral("Dallas"));
    EXPECT_FALSE(clubShown);
    EXPECT_FALSE(::Run.WaitFlag);
    // Opening and quitting a counter-offer must move nobody, which also lets the same offer be
    // presented again below.
    EXPECT_EQ(db->Scalar("SELECT Equipe FROM tblJoueurs WHERE Nom = ?", {mine}).toString(), ::Run.UserTeam);

    // Accepted: both players change clubs and the trade is recorded.
    dialogs.expectBox(MsgAnswer::Yes, QStringLiteral("Confirmation Échange"));
    WhenShown("frmTradeOffer", [](QWidget* w) {
        QTimer::singleShot(0, w, [w] {
            w->findChild<QPushButton*>("Command2")->click();
            // A refused accept leaves the screen open: refuse the offer so the wait ends.
            QTimer::singleShot(0, w, [w] { w->findChild<QPushButton*>("Command4")->click(); });
        });
    });
    PresentTradeOffer(offer);
    EXPECT_FALSE(::Run.WaitFlag);
    EXPECT_EQ(db->Scalar("SELECT Equipe FROM tblJoueurs WHERE Nom = ?", {mine}).toString(), QStringLiteral("Dallas"));
    EXPECT_EQ(db->Scalar("SELECT Equipe FROM tblJoueurs WHERE Nom = ?", {theirs}).toString(), ::Run.UserTeam);
    // The highest NoIdent is the trade just made. A count of 2 shows both players under that one
    // number, apart from the demo league's earlier trades.
    EXPECT_EQ(db->Scalar("SELECT COUNT(*) FROM tblTradeHistory WHERE Nom IN (?, ?) "
                         "AND NoIdent = (SELECT MAX(NoIdent) FROM tblTradeHistory)",
                         {mine, theirs}).toInt(), 2);
}

TEST_F(TradeDeskByHand, BothLotteriesDrawEveryClubOnceAndTheirButtonEndsTheWait)
{
    for (const QString& name : {QStringLiteral("frmLoterie"), QStringLiteral("frmLoterieDraft")}) {
        SCOPED_TRACE(name.toStdString());
        QStringList labels;
        WhenShown(name, [&](QWidget* w) {
            for (int i = 1; i <= 30; ++i)
                labels << w->findChild<QLabel*>(QStringLiteral("Label%1").arg(i))->text();
            Shot(*w, name == "frmLoterie" ? "frmLoterie" : "frmLoterieDraft");
            QTimer::singleShot(0, w, [w] { QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton); });
        });
        // Returns once the callback's click has ended the wait, so the labels are gathered by then
        // and the callback's references to loop variables stay valid while it runs.
        ASSERT_TRUE(ModalWaitFor(name));
        EXPECT_FALSE(::Run.WaitFlag);
        ASSERT_EQ(labels.size(), 30);
        // The first lottery adds the change in brackets, as in "3.Boston (-1)"; the second shows
        // place and club alone. The first group is checked against the place, and the second is
        // collected as the club.
        const QRegularExpression line(name == "frmLoterie" ? QStringLiteral("^(\\d+)\\.(.+) \\([+-]\\d+\\)$")
                                                           : QStringLiteral("^(\\d+)\\.(.+)$"));
        QStringList clubs;
        for (int i = 0; i < 30; ++i) {
            const auto m = line.match(labels[i]);
            ASSERT_TRUE(m.hasMatch()) << labels[i].toStdString();
            EXPECT_EQ(m.captured(1).toInt(), i + 1);
            clubs << m.captured(2);
        }
        // Thirty labels that still count thirty after duplicates are removed mean that no club was
        // drawn twice.
        clubs.removeDuplicates();
        EXPECT_EQ(clubs.size(), 30);
        EXPECT_TRUE(clubs.contains(::Run.UserTeam));
    }
}

TEST_F(TradeDeskByHand, TheDeadlineDaysComputerTradesShowOnBothScreensWithTheirCards)
{
    ::Run.CurrentRound = 71;
    // The deadline's procedures reseed from the clock: held, the seed alone decides the trades.
    const HoldRandomSeed hold;
    Randomize(2012.0);
    auto db = LeagueConnection();
    // The demo league's trades of earlier days are in the history, not on the deadline screen.
    const int earlier = db->Scalar("SELECT COUNT(DISTINCT NoIdent) FROM tblTradeHistory").toInt();
    RunDeadlineTradePairs();
    // A trade writes several history rows under one NoIdent, so distinct numbers are counted, and
    // those from before the deadline are subtracted.
    const int trades = db->Scalar("SELECT COUNT(DISTINCT NoIdent) FROM tblTradeHistory").toInt() - earlier;
    std::cout << "deadline trades on the demo league: " << trades << '\n';
    ASSERT_GT(trades, 0);
    {
        frmTradeDeadline deadline;
        deadline.show();
        EXPECT_EQ(deadline.TradeCount, trades);
        EXPECT_FALSE(deadline.Label[0]->text().isEmpty());
        EXPECT_FALSE(deadline.Label[3]->text().isEmpty());
        Shot(deadline, "frmTradeDeadline-week71");
        // A page holds four trades, so the fifth one opens a second page, which starts at index 4.
        if (trades > 4) {
            QTest::mouseClick(deadline.Command3, Qt::LeftButton);
            EXPECT_EQ(deadline.PageFirst, 4);
            Shot(deadline, "frmTradeDeadline-week71-page2");
        }
        // A name chosen with the mouse, then its card.
        QTest::mouseClick(deadline.Label[3], Qt::LeftButton);
        QTest::mouseClick(deadline.Command4, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(::Run.PlayerName, deadline.Label[3]->text());
    }
    // The card opened above is closed before the history screen is tried.
    UnloadChildScreens();
    {
        frmTradeHistory history;
        history.show();
        // Unlike the deadline screen, the history includes the earlier trades, with one row for a
        // trade and not one for each player.
        EXPECT_EQ(history.List1->count(), earlier + trades);
        for (int row = 0; row < history.List1->count(); ++row) {
            history.List1->setCurrentRow(row);
            // Panels 0 and 4 must be in use for each trade, however few players it moves.
            EXPECT_TRUE(history.Panels[0].name->isVisibleTo(&history)) << row;
            EXPECT_TRUE(history.Panels[4].name->isVisibleTo(&history)) << row;
            for (const auto& panel : history.Panels)
                if (panel.card->isVisibleTo(&history) && !panel.status->text().startsWith(QStringLiteral("Non-rep")))
                    QTest::mouseClick(panel.card, Qt::LeftButton);
            // Cards opened for this row are closed before the next, so they do not pile up over
            // the whole history.
            UnloadChildScreens();
        }
        history.List1->setCurrentRow(0);
        Shot(history, "frmTradeHistory-week71");
        // One club chosen from the keyboard: only its trades.
        history.Combo1->setFocus();
        QTest::keyClick(history.Combo1, Qt::Key_Down);
        const QString club = history.Combo1->currentText();
        // The club is OldTeam in some rows of a trade and NewTeam in others, so DISTINCT keeps one
        // trade from being counted several times.
        const int ofClub =
            db->Scalar("SELECT COUNT(DISTINCT NoIdent) FROM tblTradeHistory WHERE OldTeam = ? OR NewTeam = ?", {club, club})
                .toInt();
        EXPECT_EQ(history.List1->count(), ofClub) << club.toStdString();
        for (int row = 0; row < history.List1->count(); ++row)
            EXPECT_TRUE(history.List1->item(row)->text().contains(club)) << history.List1->item(row)->text().toStdString();
    }
}

}  // namespace
