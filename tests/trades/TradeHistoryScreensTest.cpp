/*
 * Checks the two screens that show past trades: the deadline-day pages and the browsable history.
 * Tests write trades with RecordTrade, then build a screen, which loads its data while being
 * constructed, and read its labels, panels and background file names. Clicks are made by calling
 * the handlers directly, and message boxes must be announced to the league's dialogs beforehand. A
 * click on a card reports its result through the global ::Run, which holds the player, the caller
 * and the wait flag.
 */
#include "TradesFixture.h"

#include "platform/PictureBox.h"
#include "platform/TabListBox.h"
#include "desk/ScreenRegistry.h"
#include "trades/OfferPlaceLabel.h"
#include "trades/TradeHistory.h"
#include "trades/frmTradeDeadline.h"
#include "trades/frmTradeHistory.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Sets up one game flagged true on 2007-02-20 and one flagged false on 2007-02-24. Trades recorded
// by these tests get the later date, as the history list shows.
class TradeHistoryScreens : public ::testing::Test {
protected:
    void SetUp() override
    {
        league.AddGame(1, 69, "Boston", "Dallas", true, {{"MatchDate", "2007-02-20"}});
        league.AddGame(2, 71, "Boston", "Dallas", false, {{"MatchDate", "2007-02-24"}});
        RegisterAllScreens();
    }
    // Runs before the league member is destroyed, so child screens still open are unloaded while
    // their database exists.
    void TearDown() override { UnloadChildScreens(); }
    // n one-for-one trades on the deadline day, players "P.A<k>" and "P.B<k>".
    void Trades(int n)
    {
        // One RecordTrade call is one trade, whatever its number of rows. Dallas is the giver in
        // the first row, which decides the side it takes on the deadline screen.
        for (int k = 1; k <= n; ++k)
            RecordTrade({{QStringLiteral("P.A%1").arg(k), "Dallas", "Boston"},
                         {QStringLiteral("P.B%1").arg(k), "Boston", "Dallas"}});
    }
    // Keeps what follows the last slash, so the checks don't depend on the image folder.
    static QString Bg(const PictureBox* b) { return b->file().section('/', -1); }
    static int Blocks(const frmTradeDeadline& s)
    {
        int shown = 0;
        // The screen is never shown in these tests, so isVisible() would be false for each block.
        // isVisibleTo() tells whether the block would appear if the screen were shown.
        for (QWidget* box : s.Picture)
            shown += box->isVisibleTo(&s) ? 1 : 0;
        return shown;
    }

    TradeLeague league;
};

// A page holds four trades, and the background's digit is the number of blocks on it. Five trades
// give pages of 4 and 1, eight give 4 and 4, and the last page has no next.
TEST_F(TradeHistoryScreens, DeadlinePagesAndBackgrounds)
{
    struct Case {
        int trades;
        const char* background;
        int blocks;
        bool previous, next;
    };
    for (const Case& c : {Case{0, "TradeDeadline0.jpg", 0, false, false}, Case{1, "TradeDeadline1.jpg", 1, false, false},
                          Case{5, "TradeDeadline4.jpg", 4, false, true}, Case{8, "TradeDeadline4.jpg", 4, false, true}}) {
        SCOPED_TRACE(c.trades);
        // The cases share one league, so the trades of the previous case must go before the new
        // ones are recorded and the screen is built.
        league.db().Exec("DELETE FROM tblTradeHistory");
        Trades(c.trades);
        frmTradeDeadline screen;
        EXPECT_EQ(screen.TradeCount, c.trades);
        EXPECT_EQ(Bg(screen.Background), QLatin1String(c.background));
        EXPECT_EQ(Blocks(screen), c.blocks);
        EXPECT_EQ(screen.Command1->isEnabled(), c.previous);
        EXPECT_EQ(screen.Command3->isEnabled(), c.next);
        if (c.trades == 0) {
            EXPECT_EQ(screen.SelectedLabel(), nullptr);
            // With no label selected the click must do nothing; no message box has been announced
            // for it.
            screen.Command4_Click();  // nothing
            continue;
        }
        EXPECT_EQ(screen.SelectedLabel(), screen.Label[0]);
        // The first row's giver (Dallas) stands left with what it received.
        EXPECT_EQ(screen.Label[0]->text(), QStringLiteral("P.B1"));
        // In a block, labels 0 to 2 are the left side and 3 to 5 the right side.
        EXPECT_EQ(screen.Label[3]->text(), QStringLiteral("P.A1"));
        EXPECT_TRUE(screen.Image[1]->file().endsWith("Logos/Dallas.gif"));
        if (c.trades < 5)
            continue;
        screen.LabelClick(5);
        screen.Command3_Click();
        // PageFirst is a zero-based trade index: 4 is the fifth trade, hence P.B5 in the first
        // label further down.
        EXPECT_EQ(screen.PageFirst, 4);
        EXPECT_EQ(Bg(screen.Background), c.trades == 5 ? QStringLiteral("TradeDeadline1.jpg")
                                                       : QStringLiteral("TradeDeadline4.jpg"));
        EXPECT_EQ(Blocks(screen), c.trades - 4);
        EXPECT_TRUE(screen.Command1->isEnabled());
        EXPECT_FALSE(screen.Command3->isEnabled());
        // Turning the page puts the selection back on the first label.
        EXPECT_EQ(screen.SelectedLabel(), screen.Label[0]);
        EXPECT_EQ(screen.Label[0]->text(), QStringLiteral("P.B5"));
    }
}

// Mixes a trade from another day, more names than a side can show and a pick, then follows the
// card button and the two ways of closing the screen.
TEST_F(TradeHistoryScreens, DeadlineShowsThreeNamesASidePicksCutAndOtherDaysLeftOut)
{
    // Inserted directly because it needs the earlier date; the count of 1 below shows that it is
    // left out.
    league.Insert("tblTradeHistory", {{"NoIdent", 1}, {"Nom", "X.Avant"}, {"OldTeam", "Boston"}, {"NewTeam", "Dallas"},
                                      {"Choice", "NA"}, {"TradeDate", "2007-02-20"}});
    // Dallas gives four players but a side has three labels, so V.Quatre is not shown.
    RecordTrade({{"V.Un", "Dallas", "Boston"}, {"V.Deux", "Dallas", "Boston"}, {"V.Trois", "Dallas", "Boston"},
                 {"V.Quatre", "Dallas", "Boston"}, {PickText(3, "Boston"), "Boston", "Dallas"}});
    league.AddSkater("V.Un", "Boston", "C");
    frmTradeDeadline screen;
    EXPECT_EQ(screen.TradeCount, 1);
    // Dallas gave first: it stands left with the pick, cut to its round.
    EXPECT_EQ(screen.Label[0]->text(), QStringLiteral("Choix au repêchage Ronde 3"));
    EXPECT_FALSE(screen.Label[1]->isVisibleTo(&screen));
    EXPECT_EQ(screen.Label[3]->text(), QStringLiteral("V.Un"));
    EXPECT_EQ(screen.Label[5]->text(), QStringLiteral("V.Trois"));

    // The box is announced before the click that raises it. The selection is still on the first
    // label, which is the pick.
    league.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Carte"),
                             QStringLiteral("Vous ne pouvez pas consulter la carte d'un choix au repêchage"));
    screen.Command4_Click();
    // LabelClick counts places from 1, so 4 selects Label[3], which is V.Un.
    screen.LabelClick(4);
    screen.Command4_Click();
    EXPECT_EQ(::Run.CallerTag, CallerTags::TradeDeadline);
    EXPECT_EQ(::Run.PlayerName, QStringLiteral("V.Un"));
    EXPECT_EQ(::Run.MainRecordset["Nom"].toString(), QStringLiteral("V.Un"));

    ::Run.WaitFlag = true;
    // Leaving by the button must clear WaitFlag, or whatever waits on it would never go on.
    screen.Command2_Click();
    EXPECT_FALSE(::Run.WaitFlag);

    // Closed any other way (the desk unloading its screens), the turn start waiting on it goes on.
    frmTradeDeadline other;
    ::Run.WaitFlag = true;
    other.close();
    EXPECT_FALSE(::Run.WaitFlag);
}

// Builds one trade for each kind of status a panel can show, then walks through selecting, opening
// cards and filtering by club.
TEST_F(TradeHistoryScreens, HistoryListsNewestFirstWithStatusesAndBackgrounds)
{
    league.AddSkater("A.Libre", "FA", "C");
    league.AddSkater("B.Ailleurs", "Montreal", "C");
    league.AddGoalie("C.Gardien", "Dallas");
    league.AddSkater("D.Repeche", "Dallas", "C");
    // R.Retraite has no player row, and that absence is what the screen reports as retired.
    // A.Libre's club "FA" makes him a free agent.
    RecordTrade({{"A.Libre", "Dallas", "Boston"}, {"R.Retraite", "Boston", "Dallas"}});
    RecordTrade({{"B.Ailleurs", "Boston", "Dallas"}, {"C.Gardien", "Boston", "Dallas"},
                 {PickText(2, "Boston"), "Boston", "Dallas"}, {PickText(4, "Dallas"), "Dallas", "Boston"}});
    // Choice names the player drafted with a pick. Filling it turns this pick into a used one,
    // while the round 4 pick stays undrafted.
    league.Update("tblTradeHistory", {{"Choice", "D.Repeche"}}, "Nom = ?", {PickText(2, "Boston")});
    // A club without trades, used below to empty the list.
    league.AddTeam("Zurich");

    frmTradeHistory screen;
    EXPECT_EQ(screen.Combo1->itemText(0), QStringLiteral("Toutes les équipes"));
    // The entry for all clubs plus four clubs.
    EXPECT_EQ(screen.Combo1->count(), 5);
    ASSERT_EQ(screen.List1->count(), 2);
    EXPECT_EQ(screen.List1->item(0)->text(), QStringLiteral("2007-02-24\tBoston-Dallas"));
    // The newest: Boston gave three, received one pick (left column: Boston's receipts).
    EXPECT_EQ(screen.Background->file().section('/', -1), QStringLiteral("TradeHistory13.jpg"));
    EXPECT_EQ(screen.Panels[0].name->text(), QStringLiteral("Choix au repêchage Ronde 4 (de Dallas)."));
    EXPECT_EQ(screen.Panels[0].status->text(), QStringLiteral("Non-repêché"));
    EXPECT_EQ(screen.Panels[0].movement->text(), QStringLiteral("Dallas -> Boston"));
    EXPECT_TRUE(screen.Panels[0].photo->file().endsWith("TradeHistory/Choice.jpg"));
    EXPECT_FALSE(screen.Panels[1].card->isVisibleTo(&screen));
    QStringList right;
    for (int p = 4; p < 7; ++p)
        right << screen.Panels[static_cast<size_t>(p)].name->text() + "|" + screen.Panels[static_cast<size_t>(p)].status->text();
    // The status gives the player's present club, not the one he was traded to: B.Ailleurs went to
    // Dallas but now plays for Montreal.
    EXPECT_EQ(right, (QStringList{"B.Ailleurs|Joue pour Montreal", "C.Gardien|Joue pour Dallas",
                                  "Choix au repêchage Ronde 2 (de Boston).|D.Repeche"}));

    league.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Carte"),
                             QStringLiteral("Ce joueur n'a pas été encore repêché."));
    // CardClick counts panels from 0, with 0 to 3 on the left and 4 to 7 on the right. Panel 0 is
    // the undrafted pick, so it raises the announced box.
    screen.CardClick(0);
    screen.CardClick(6);  // a used pick opens its drafted player's card
    EXPECT_EQ(::Run.PlayerName, QStringLiteral("D.Repeche"));
    EXPECT_EQ(::Run.CallerTag, CallerTags::TradeHistory);
    screen.CardClick(5);
    EXPECT_EQ(::Run.MainRecordset["Nom"].toString(), QStringLiteral("C.Gardien"));

    // Row 1 is the older trade. Boston stands left here too although Dallas gave first, unlike on
    // the deadline screen, where the first giver takes the left.
    screen.List1->setCurrentRow(1);
    EXPECT_EQ(screen.Background->file().section('/', -1), QStringLiteral("TradeHistory11.jpg"));
    EXPECT_EQ(screen.Panels[0].status->text(), QStringLiteral("Agent Libre"));
    EXPECT_EQ(screen.Panels[4].status->text(), QStringLiteral("Retraité"));
    league.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Carte"), QStringLiteral("Ce joueur a pris sa retraite."));
    screen.CardClick(4);

    screen.Combo1->setCurrentText("Zurich");
    EXPECT_EQ(screen.List1->count(), 0);
    // An empty list must also clear the panels left from the last selection.
    EXPECT_EQ(screen.Background->file().section('/', -1), QStringLiteral("TradeHistory0.jpg"));
    EXPECT_FALSE(screen.Panels[0].photo->isVisibleTo(&screen));
    // B.Ailleurs plays for Montreal now, but the filter goes by the clubs in the trade, so nothing
    // is listed.
    screen.Combo1->setCurrentText("Montreal");
    EXPECT_EQ(screen.List1->count(), 0);
    screen.Combo1->setCurrentText("Dallas");
    EXPECT_EQ(screen.List1->count(), 2);
}

// Boston receives five players, but a column has four panels, so both the panels and the
// background digit stop at 4. The right side has three, which leaves panel 7 hidden and gives
// "43".
TEST_F(TradeHistoryScreens, FourReceivedOrMoreShowFourPanelsAndTheDigitFour)
{
    RecordTrade({{"A.Un", "Dallas", "Boston"}, {"A.Deux", "Dallas", "Boston"}, {"A.Trois", "Dallas", "Boston"},
                 {"A.Quatre", "Dallas", "Boston"}, {"A.Cinq", "Dallas", "Boston"}, {"B.Un", "Boston", "Dallas"},
                 {"B.Deux", "Boston", "Dallas"}, {"B.Trois", "Boston", "Dallas"}});
    frmTradeHistory screen;
    EXPECT_EQ(screen.Background->file().section('/', -1), QStringLiteral("TradeHistory43.jpg"));
    EXPECT_TRUE(screen.Panels[3].name->isVisibleTo(&screen));
    EXPECT_FALSE(screen.Panels[7].name->isVisibleTo(&screen));
}

// Measures the text in the label's own font, so a change of font, width or wording that would cut
// a long name or a pick is caught.
TEST_F(TradeHistoryScreens, DeadlineNamesAndPicksFitTheirLabelsWhole)
{
    RecordTrade({{"F.Bartholomew-Vanderberg", "Dallas", "Boston"}, {PickText(1, "Boston"), "Boston", "Dallas"}});
    frmTradeDeadline screen;
    for (int i : {0, 3}) {
        const OfferPlaceLabel* label = screen.Label[static_cast<size_t>(i)];
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width());
    }
    EXPECT_EQ(screen.Label[0]->text(), QStringLiteral("Choix au repêchage Ronde 1"));
}

// The names are white, so the window itself must be dark for them to be readable when no picture
// can be loaded.
TEST_F(TradeHistoryScreens, WhiteNamesReadOnTheScreenWhenTheBackgroundPictureIsMissing)
{
    Trades(1);
    frmTradeDeadline deadline;
    frmTradeHistory history;
    // The list type is spelled out because the two pointers have different types, and a bare
    // braced list could not settle on a common one.
    for (QWidget* screen : std::initializer_list<QWidget*>{&deadline, &history}) {
        SCOPED_TRACE(screen->objectName().toStdString());
        screen->show();
        // Lets pending show and paint events run before the window is captured.
        QCoreApplication::processEvents();
        // A spot of the window that no control covers, under the missing picture.
        const QColor under = screen->grab().toImage().pixelColor(screen->width() - 4, screen->height() - 4);
        // Lightness runs from 0 to 255, so below 128 is the darker half.
        EXPECT_LT(under.lightness(), 128) << under.name().toStdString();
    }
}

// Screens are looked up by name, so a renamed or unregistered one would go unnoticed until
// somebody opened it. The fixture's SetUp does the registering.
TEST_F(TradeHistoryScreens, TheWeekScreensAndMenusFindTheirScreens)
{
    for (const char* name : {"frmTrade", "frmCoinDG", "frmTradeDeadline", "frmTradeHistory"})
        EXPECT_TRUE(IsScreenRegistered(name)) << name;
}

}  // namespace
