/*
 * Drives the trade screen against a small test league: how it fills its two lists, how items move
 * from a list into the four places of each side, how an offer is refused, written to a file or
 * carried out, and how the columns line up. The tests call the click handlers directly and compare
 * the resulting lists, places, tables and files. The Run globals steer the screen as it is
 * constructed, so they are set before it opens. Expected message boxes are queued before the click
 * that raises them. Two tests stand outside the shared fixture: one on the demo league, one on the
 * transfer itself.
 */
#include "TestLeague.h"
#include "ListInk.h"
#include "TradesFixture.h"

#include "demo/DemoLeague.h"
#include "data/LeagueQuery.h"
#include "platform/TabListBox.h"
#include "desk/ScreenRegistry.h"
#include "desk/RosterSupport.h"
#include "trades/OfferPlaceLabel.h"
#include "trades/TradeDesk.h"
#include "trades/TradeHistory.h"
#include "trades/frmCoinDG.h"
#include "trades/frmTrade.h"
#include "trades/frmTradeDeadline.h"
#include "trades/frmTradeHistory.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>

#include <QComboBox>
#include <QScrollBar>
#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

namespace {

// Gives the rows' full text, tabs included, so a test can compare every column at once.
QStringList Rows(const TabListBox* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Reduces each row to what TradeRowName takes from it and keeps the list's order, so tests of
// sorting and filtering need not spell out the figures.
QStringList Names(const TabListBox* list)
{
    QStringList out;
    for (const QString& row : Rows(list))
        out << TradeRowName(row);
    return out;
}

// Holds the league as a member, so it is built before each test body and outlives the screens that
// the body opens as locals.
class TradeScreen : public ::testing::Test {
protected:
    // The user's club is Boston, on the left in List1. The figures make the orders differ: by last
    // season's points A. Boston leads 50 to 5, by this season's B. Boston leads 30 to 10.
    void SetUp() override
    {
        league.AddSkater("A. Boston", "Boston", "C", {{"CurPoints", 10}, {"LastPoints", 50}});
        league.AddSkater("B. Boston", "Boston", "RW", {{"CurPoints", 30}, {"LastPoints", 5}});
        // The highest points of this season belong to an injured skater, so a list that failed to
        // leave him out would show him first.
        league.AddSkater("C. Blesse", "Boston", "D", {{"CurPoints", 90}, {"Injury", true}});
        // One skater on waivers on each side: W. Ballot here and E. Dallas below. The screen
        // treats the two sides differently when such a player is chosen.
        league.AddSkater("W. Ballot", "Boston", "LW", {{"CurPoints", 1}, {"Ballot", true}});
        league.AddSkater("D. Dallas", "Dallas", "C", {{"CurPoints", 12}});
        league.AddSkater("E. Dallas", "Dallas", "D", {{"CurPoints", 3}, {"Ballot", true}});
        league.AddGoalie("G. Boston", "Boston", {{"CurMatch", 20}, {"CurV", 11}, {"CurD", 7}, {"CurMBA", 2.5},
                                                 {"CurPCT", 912}, {"CurBL", 2}});
        // Round 2 goes in before round 1, so the expected list order cannot come from the order of
        // insertion. "NA" in From marks a club's own pick, shown under the name of the club that
        // holds it.
        league.Insert("tblDraftChoice", {{"Equipe", "Dallas"}, {"From", "NA"}, {"ChoixRonde", 2}});
        league.Insert("tblDraftChoice", {{"Equipe", "Dallas"}, {"From", "Boston"}, {"ChoixRonde", 1}});
        league.Insert("tblDraftChoice", {{"Equipe", "Boston"}, {"From", "NA"}, {"ChoixRonde", 1}});
        ::Run.TradeMode = "Normal";
    }
    // The constructor does the loading and the presets; a change to Run after this call does not
    // redo them by itself.
    std::unique_ptr<frmTrade> Open()
    {
        auto screen = std::make_unique<frmTrade>();
        return screen;
    }
    // Selects the row and runs the double-click handler of its list, as a user would. The name is
    // tried first and the full row text second, which lets draft picks be found by their whole
    // sentence. With equal names the first row wins.
    void AddFrom(TabListBox* list, const QString& nom, frmTrade& screen)
    {
        const QStringList names = Names(list);
        const QStringList rows = Rows(list);
        int row = names.indexOf(nom);
        if (row < 0)
            row = rows.indexOf(nom);
        // A failed ASSERT leaves this helper only, not the calling test, which then goes on
        // without the item.
        ASSERT_GE(row, 0) << nom.toStdString();
        list->setCurrentRow(row);
        if (list == screen.List1)
            screen.List1_DblClick();
        else
            screen.List2_DblClick();
    }

    TradeLeague league;
};

TEST_F(TradeScreen, OpensOnLastSeasonBeforeWeekEightAndOnThisSeasonAfterSortedByPoints)
{
    ::Run.CurrentRound = 7;
    // Round 7 is the last one that opens on the previous season; round 8 below is the first on the
    // present one. Together they pin both sides of the limit.
    auto early = Open();
    EXPECT_EQ(early->Combo2->currentText(), QStringLiteral("Dernière"));
    EXPECT_EQ(early->Combo3->currentText(), QStringLiteral("Joueurs"));
    EXPECT_EQ(early->Combo1->currentText(), QStringLiteral("Dallas"));
    // Injured players never show; last season's points order the list.
    EXPECT_EQ(Names(early->List1), (QStringList{"A. Boston", "B. Boston", "W. Ballot"}));
    // The first screen is destroyed before the round changes, so the second starts from a fresh
    // construction.
    early.reset();

    ::Run.CurrentRound = 8;
    auto screen = Open();
    EXPECT_EQ(screen->Combo2->currentText(), QStringLiteral("Présente"));
    EXPECT_EQ(Names(screen->List1), (QStringList{"B. Boston", "A. Boston", "W. Ballot"}));
    // Ten columns: position, name, two blank ones, then six figures. The points, 30, are the
    // fourth figure, which matches Label4 reading PTS below.
    EXPECT_EQ(Rows(screen->List1)[0], QStringLiteral("RW\tB. Boston\t\t\t0\t0\t0\t30\t0\t0"));
    EXPECT_EQ(Names(screen->List2), (QStringList{"D. Dallas", "E. Dallas"}));
    EXPECT_EQ(screen->Label4->text(), QStringLiteral("PTS"));
    EXPECT_EQ(screen->List1->currentRow(), 0);

    screen->Combo3->setCurrentIndex(1);
    EXPECT_EQ(screen->Label4->text(), QStringLiteral("MBA"));
    EXPECT_EQ(screen->Label9->text(), QStringLiteral("MBA"));
    // The same fourth column now holds the goals-against figure. The stored 2.5 is shown as 2,50
    // with a decimal comma, and the stored 912 as .912.
    EXPECT_EQ(Rows(screen->List1), (QStringList{"G \tG. Boston\t\t\t20\t11\t7\t2,50\t.912\t2"}));
    EXPECT_TRUE(Rows(screen->List2).isEmpty());
    // Dallas has no goalie here, and an empty list still keeps the height of one row.
    EXPECT_EQ(screen->List2->height(), 13);

    screen->Combo3->setCurrentIndex(2);
    // Boston's pick has "NA" as its origin and Dallas holds one that came from Boston, so both
    // lists carry the very same sentence. The test of duplicates below relies on that.
    EXPECT_EQ(Rows(screen->List1), (QStringList{"Choix au repêchage Ronde 1 (de Boston)."}));
    EXPECT_EQ(Rows(screen->List2), (QStringList{"Choix au repêchage Ronde 1 (de Boston).",
                                                "Choix au repêchage Ronde 2 (de Dallas)."}));
}

TEST_F(TradeScreen, ListHeightFollowsTheRowCount)
{
    // The pairs fit 13 * (rows + 1) with a ceiling of 160: no row gives 13, 11 rows give 156, and
    // 12 rows would give 169 but stop at 160.
    for (auto [rows, height] : {std::pair{0, 13}, std::pair{11, 156}, std::pair{12, 160}, std::pair{20, 160}})
        EXPECT_EQ(TradeListHeight(rows), height) << rows;
    for (int i = 0; i < 11; ++i)
        league.AddSkater(QStringLiteral("M. Mtl%1").arg(i), "Montreal", "C");
    auto screen = Open();
    // Choosing a club refills List2, and its height is set along with its rows.
    screen->Combo1->setCurrentText("Montreal");
    EXPECT_EQ(screen->List2->count(), 11);
    EXPECT_EQ(screen->List2->height(), 156);
    league.AddSkater("M. Mtl11", "Montreal", "C");
    // The twelfth skater was added behind the screen's back; this call reads the club again and
    // carries the height over the ceiling.
    screen->UpdateList2();
    EXPECT_EQ(screen->List2->height(), 160);
}

TEST_F(TradeScreen, HeadersSortTheirSide)
{
    // A. Boston is behind B. Boston on this season's points, 10 to 30, so only a sort by the new
    // figure can put him first.
    league.Update("tblJoueurs", {{"CurPIM", 40}}, "Nom = 'A. Boston'");
    auto screen = Open();
    // Sides count from 1 here, while Places and PlaceDblClick count them from 0.
    screen->HeaderClick(1, 5);
    EXPECT_EQ(Names(screen->List1).first(), QStringLiteral("A. Boston"));
    // The expected clause is 25 characters long, hence right(25). Nom as second key gives skaters
    // with equal figures a fixed order.
    EXPECT_EQ(::Run.QueryText.right(25), QStringLiteral("Order By CurPIM Desc, Nom"));
    // The other side keeps its own order when List1 is sorted.
    EXPECT_EQ(Names(screen->List2).first(), QStringLiteral("D. Dallas"));
}

// Runs as one long session: each step starts from the places the previous one left, so moving a
// step changes what the later ones expect.
TEST_F(TradeScreen, PlacesRefuseDuplicatesAFifthItemAndOwnWaivedPlayersAndPackOnRemoval)
{
    auto screen = Open();
    AddFrom(screen->List1, "A. Boston", *screen);
    // The box is queued before the double click because the handler asks for its answer while it
    // runs.
    league.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Transaction"),
                             QStringLiteral("Ce joueur fait déjà parti de votre offre de transaction"));
    AddFrom(screen->List1, "A. Boston", *screen);
    league.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Offre d'échange"),
                             QStringLiteral("W. Ballot est présentement au ballottage. Il ne peut être inclus dans une "
                                            "offre de transaction."));
    AddFrom(screen->List1, "W. Ballot", *screen);
    // The other side's player on waivers may be asked for; the same name may stand on both sides.
    AddFrom(screen->List2, "E. Dallas", *screen);
    // Places are filled from index 0, and the requested side has its own four, independent of what
    // the user's side holds.
    EXPECT_EQ(screen->Places(1)[0], QStringLiteral("E. Dallas"));

    screen->Combo3->setCurrentIndex(2);
    AddFrom(screen->List1, "Choix au repêchage Ronde 1 (de Boston).", *screen);
    // Only the title is given here; the wording was already checked for the player above.
    league.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Transaction"));
    AddFrom(screen->List1, "Choix au repêchage Ronde 1 (de Boston).", *screen);
    // No box is queued: the identical sentence is a duplicate within one side only.
    AddFrom(screen->List2, "Choix au repêchage Ronde 1 (de Boston).", *screen);
    screen->Combo3->setCurrentIndex(0);
    AddFrom(screen->List1, "B. Boston", *screen);
    screen->Combo3->setCurrentIndex(1);
    AddFrom(screen->List1, "G. Boston", *screen);
    // The places keep the order of adding, and switching between skaters, goalies and picks does
    // not empty them.
    EXPECT_EQ(screen->Places(0), (OfferSide{"A. Boston", "Choix au repêchage Ronde 1 (de Boston).", "B. Boston",
                                            "G. Boston"}));
    // The labels do not follow the places in number: the first place is Label14, the second
    // Label13.
    EXPECT_EQ(screen->Label14->text(), QStringLiteral("A. Boston"));
    EXPECT_EQ(screen->Label13->text(), QStringLiteral("Choix au repêchage Ronde 1 (de Boston)."));
    screen->Combo3->setCurrentIndex(0);
    // The waiver test comes before the count.
    league.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Offre d'échange"));
    AddFrom(screen->List1, "W. Ballot", *screen);
    // The list is not refilled after this update, so the next double click has to see the cleared
    // flag for itself. With the waiver refusal gone, the same player now meets the limit of four.
    league.Update("tblJoueurs", {{"Ballot", false}}, "Nom = 'W. Ballot'");
    league.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Maximum atteint"),
                             QStringLiteral("Votre offre compte déjà le nombre maximum de joueurs."));
    AddFrom(screen->List1, "W. Ballot", *screen);
    // Also fails when a queued box was never shown, which catches a refusal that silently stopped
    // happening.
    EXPECT_TRUE(league.dialogs.allAnswered());

    // Removing place 2 of 4 moves 3 and 4 up; an empty place does nothing.
    screen->PlaceDblClick(0, 1);
    EXPECT_EQ(screen->Places(0), (OfferSide{"A. Boston", "B. Boston", "G. Boston", ""}));
    EXPECT_EQ(screen->Label16->text(), QString());
    // Index 3 became empty when the places closed up.
    screen->PlaceDblClick(0, 3);
    EXPECT_EQ(screen->Places(0), (OfferSide{"A. Boston", "B. Boston", "G. Boston", ""}));

    // Another club empties only the requested places.
    screen->Combo1->setCurrentText("Montreal");
    // An OfferSide built without values is four empty places. This side held E. Dallas and a pick
    // until the club changed.
    EXPECT_EQ(screen->Places(1), OfferSide{});
    EXPECT_EQ(screen->Places(0)[0], QStringLiteral("A. Boston"));
    // In this mode the button clears the offer; in Offer mode the same handler quits instead, as
    // the next test shows.
    screen->Command2_Click();
    EXPECT_EQ(screen->Places(0), OfferSide{});
}

TEST_F(TradeScreen, FindPlayerAndOfferModesPreset)
{
    ::Run.TradeMode = "FindPlayer";
    ::Run.TargetTeam = "Dallas";
    ::Run.PlayerName = "D. Dallas";
    // FindPlayer opens on the target club with the wanted player already in the first requested
    // place, and the club can still be changed.
    auto find = Open();
    EXPECT_EQ(find->Combo1->currentText(), QStringLiteral("Dallas"));
    EXPECT_EQ(find->Places(1)[0], QStringLiteral("D. Dallas"));
    EXPECT_TRUE(find->Combo1->isVisibleTo(find.get()));
    EXPECT_EQ(find->Command2->text(), QStringLiteral("REINITIALISER"));
    // Closed before the globals change, so the next screen alone works with the Offer values.
    find.reset();

    ::Run.TradeMode = "Offer";
    ::Run.TargetTeam = "Montreal";
    ::Run.OfferPlayerNames = {"A. Boston", "None", "None", "None", "M. Un", "Choix au repêchage Ronde 3 (de Montreal).",
                              "None", "None"};
    ::Run.WaitFlag = true;
    // The eight names split in two: the first four are the user's side, the last four the other
    // club's. "None" stands for an empty place and must not appear as text.
    auto offer = Open();
    EXPECT_EQ(offer->Combo1->currentText(), QStringLiteral("Montreal"));
    // isVisibleTo tells whether the combo would show if the screen did, so the check works without
    // showing the window.
    EXPECT_FALSE(offer->Combo1->isVisibleTo(offer.get()));
    EXPECT_EQ(offer->Places(0), (OfferSide{"A. Boston", "", "", ""}));
    EXPECT_EQ(offer->Places(1), (OfferSide{"M. Un", "Choix au repêchage Ronde 3 (de Montreal).", "", ""}));
    EXPECT_TRUE(offer->Command2->property("Picture").toString().endsWith("ButtonTradeQuit.jpg"));
    // Without its picture the quit button still says what it does.
    EXPECT_EQ(offer->Command2->text(), QStringLiteral("QUITTER"));
    // Quitting clears the WaitFlag that was set before the screen opened.
    offer->Command2_Click();
    EXPECT_FALSE(::Run.WaitFlag);
}

TEST_F(TradeScreen, OfferFileIsWrittenInUtf8ByteForByteAndOpenedThroughTheDesktop)
{
    // The accented name takes two bytes for some letters in UTF-8, so a wrong encoding changes the
    // bytes compared below.
    league.AddSkater("É. Côté", "Dallas", "LW");
    auto screen = Open();
    screen->Combo3->setCurrentIndex(2);
    // The pick is added before the player, and the file lists them in that order, joined by a
    // comma and a space.
    AddFrom(screen->List1, "Choix au repêchage Ronde 1 (de Boston).", *screen);
    screen->Combo3->setCurrentIndex(0);
    AddFrom(screen->List1, "A. Boston", *screen);
    AddFrom(screen->List2, "É. Côté", *screen);
    screen->Command1_Click();

    const QString path = league.path("GeneratedEmail.txt");
    QFile file(path);
    // Opened without the Text flag, so the bytes reach the comparison untranslated.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Read by people: UTF-8 with the system's line ends, accents and all.
    const QByteArray expected =
        "*Veuillez copier/coller ces informations dans votre courriel...\n"
        " \n"
        "À :\n"
        "dg.dallas@ligue.ca\n"
        " \n"
        "Titre : Offre d'échange de la part de Boston.\n"
        " \n"
        "Message : \n"
        "Nous aimerions vous proposer l'offre d'échange suivante :\n"
        "Choix au repêchage Ronde 1 (de Boston)., A. Boston\n"
        "VS\n"
        "É. Côté\n"
        "\n"
        "En espérant avoir de vos nouvelles !\n"
        "\n"
        "Jean Tremblay, alias Le Gros, DG de Boston.\n";
    const QByteArray written = file.readAll();
    EXPECT_TRUE(QString::fromUtf8(written).contains(QStringLiteral("Offre d'échange")));
    EXPECT_EQ(written, expected);
    // A QFile that is still open cannot be opened again, and the same object is reused after the
    // second send.
    file.close();
    // One entry only: the file is handed to the desktop once for this send.
    EXPECT_EQ(league.opened, QStringList{path});

    // A second send replaces the file whole.
    screen->PlaceDblClick(0, 0);
    screen->Command1_Click();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The message has 16 lines, each ended by a newline, and the split adds an empty piece after
    // the last one: 17. Appending instead of replacing would give 33.
    EXPECT_EQ(lines.size(), 17);
    // With the pick removed from place 0, A. Boston has moved up and stands alone on the tenth
    // line.
    EXPECT_EQ(lines[9], QByteArray("A. Boston"));
}

TEST_F(TradeScreen, OfferRefusalsComputerClubFirstThenIncompleteThenNoManager)
{
    // Known content put in beforehand makes a write show: the refusals below must leave this word
    // as it is.
    league.WriteFile("GeneratedEmail.txt", "avant");
    auto screen = Open();
    // Both sides are still empty here, so the offer is incomplete as well. The box about the
    // computer club proves which check comes first.
    screen->Combo1->setCurrentText("Montreal");
    league.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur offre d'échange"),
                             QStringLiteral("Les offres d'échanges à un CPU sont présentement interdites par le commissaire."));
    screen->Command1_Click();
    screen->Combo1->setCurrentText("Dallas");
    // Only the user's side is filled, which is not enough for an offer.
    AddFrom(screen->List1, "A. Boston", *screen);
    league.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Offre d'échange"),
                             QStringLiteral("Offre d'échange incomplet..."));
    screen->Command1_Click();

    // A club without a manager's row: an error, nothing written, nothing opened.
    league.db().Exec("DELETE FROM tblMultiGM WHERE Equipe = 'Dallas'");
    // With both sides filled the offer passes the check for completeness and reaches the search
    // for the manager, whose row has just been deleted.
    AddFrom(screen->List2, "D. Dallas", *screen);
    league.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur offre d'échange"));
    screen->Command1_Click();
    QFile file(league.path("GeneratedEmail.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("avant"));
    EXPECT_TRUE(league.opened.isEmpty());
}

TEST_F(TradeScreen, FiguresAndTheirHeadersStayInsideTheLists)
{
    auto screen = Open();
    // Showing the screen and running the pending events gives the widgets their final geometry;
    // measured earlier, widths and positions could be those from before the layout.
    screen->show();
    QCoreApplication::processEvents();
    // Skaters and goalies only, since draft picks are a single sentence without figures.
    for (int kind : {0, 1}) {
        screen->Combo3->setCurrentIndex(kind);
        SCOPED_TRACE(kind);
        for (TabListBox* list : {screen->List1, screen->List2}) {
            // The right end of the last figure column: its tab stop turned into pixels for this
            // list, plus the margin the text starts at.
            const int lastRight = TabListBox::TextMargin + list->dluToPixels(278);
            EXPECT_LE(lastRight, list->viewport()->width());
            // A maximum of 0 means there is nothing to scroll sideways.
            EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
            // Narrowed rather than shrunk: the rows keep a type tall enough to read.
            EXPECT_GE(QFontMetrics(list->font()).height(), 11);
        }
        // Each caption within its own column: "MBA" does not run into "D".
        QLabel* heads[] = {screen->Label1, screen->Label2, screen->Label3, screen->Label4, screen->Label5, screen->Label6};
        for (int k = 0; k < 6; ++k) {
            EXPECT_LE(QFontMetrics(heads[k]->font()).horizontalAdvance(heads[k]->text()), heads[k]->width())
                << heads[k]->text().toStdString();
            if (k > 0) {
                // QRect::right() is the last pixel inside the label, so captions may touch but not
                // share a pixel.
                EXPECT_GT(heads[k]->x(), heads[k - 1]->geometry().right()) << heads[k]->text().toStdString();
            }
        }
        EXPECT_LE(screen->Label6->geometry().right(), screen->List1->geometry().right());
        // On this side the captions are numbered from right to left, so Label7 heads the last
        // column.
        EXPECT_LE(screen->Label7->geometry().right(), screen->List2->geometry().right());
        EXPECT_GE(screen->Label7->geometry().left(), screen->List2->geometry().left());
    }
}

TEST_F(TradeScreen, EveryValueStandsInsideItsColumnsTitle)
{
    // Without a goalie in Dallas the second list would be empty for goalies, and there would be no
    // row to measure.
    league.AddGoalie("H. Dallas", "Dallas", {{"CurMatch", 9}, {"CurV", 4}, {"CurD", 3}, {"CurMBA", 3.1},
                                             {"CurPCT", 897}, {"CurBL", 0}});
    auto screen = Open();
    screen->show();
    QCoreApplication::processEvents();
    for (int kind : {0, 1}) {
        screen->Combo3->setCurrentIndex(kind);
        QCoreApplication::processEvents();
        SCOPED_TRACE(kind);
        EXPECT_EQ(screen->lblPos1->text(), "Pos");
        EXPECT_EQ(screen->lblName2->text(), "Nom");
        // One title for each of the ten columns, by index. The figure titles run upwards from
        // Label1 on the left side and downwards from Label12 on the right.
        const std::pair<TabListBox*, std::vector<QLabel*>> sides[] = {
            {screen->List1, {screen->lblPos1, screen->lblName1, nullptr, nullptr, screen->Label1, screen->Label2,
                             screen->Label3, screen->Label4, screen->Label5, screen->Label6}},
            {screen->List2, {screen->lblPos2, screen->lblName2, nullptr, nullptr, screen->Label12, screen->Label11,
                             screen->Label10, screen->Label9, screen->Label8, screen->Label7}}};
        for (const auto& [list, titles] : sides) {
            ASSERT_GT(list->count(), 0);
            const std::vector<InkSpan> ink = RenderedColumnInk(screen.get(), list, 0);
            const std::vector<TabColumn> columns = list->columnRects(0);
            // The titles and the columns are walked with one index, so the sizes must agree before
            // the loop.
            ASSERT_EQ(columns.size(), titles.size());
            for (size_t c = 0; c < titles.size(); ++c) {
                if (!titles[c])
                    continue;  // the two blank columns between the name and the figures
                SCOPED_TRACE(titles[c]->objectName().toStdString());
                EXPECT_FALSE(titles[c]->text().isEmpty());
                // The title's span is taken relative to the screen, as the ink is, so the two can
                // be compared directly.
                const QRect span = SpanIn(screen.get(), titles[c]);
                ASSERT_GE(ink[c].left, 0) << "no ink";
                // A value is anchored at one side of its column, right for flush-right columns and
                // left otherwise. Only that edge is tested, so a long name may run past its short
                // title.
                const int edge = columns[c].flushRight ? ink[c].right : ink[c].left;
                // One pixel of slack at each end: for a title spanning 100 to 130, an edge at 99
                // or 131 passes and one at 98 fails.
                EXPECT_GE(edge, span.left() - 1) << span.left() << ".." << span.right();
                EXPECT_LE(edge, span.right() + 1) << span.left() << ".." << span.right();
            }
        }
    }
}

TEST_F(TradeScreen, RegisteredForTheMenuAndTheSearches)
{
    RegisterAllScreens();
    EXPECT_TRUE(IsScreenRegistered("frmTrade"));
}

// A picture of the screen as the manager sees it, kept in the build folder for a look by eye.
void tradeDemoShot(QWidget& screen, const char* name)
{
    screen.show();
    QCoreApplication::processEvents();
    const QString path = QStringLiteral(ORVALIS_BINARY_DIR "/trades-%1.png").arg(QLatin1String(name));
    // save() reports failure by returning false, so a picture that could not be written fails the
    // test and names its path.
    EXPECT_TRUE(screen.grab().save(path)) << path.toStdString();
}

TEST(TradeScreenDemo, OpensWithBothListsFilledOnTheDemoLeague)
{
    // Declared first and so destroyed last: the folder is still there while the screens below use
    // the league.
    QTemporaryDir folder;
    DemoLeagueOptions o;
    o.folder = folder.path();
    o.week = 30;
    o.key = QStringLiteral("cle-de-la-demo");
    const QString made = OpenDemoLeagueRun(o);
    // The returned text is an error message; an empty one means the league was made and opened.
    ASSERT_TRUE(made.isEmpty()) << made.toStdString();
    ResetShellServices();
    ::Run.CurrentRound = 30;
    ::Run.TradeMode = "Normal";
    {
        frmTrade screen;
        EXPECT_GT(screen.List1->count(), 10);
        EXPECT_GT(screen.List2->count(), 10);
        // One fewer than the 30 rows of frmCoinDG below, which fits a list without the user's own
        // club.
        EXPECT_EQ(screen.Combo1->count(), 29);
        tradeDemoShot(screen, "frmTrade");
        // Every figure whole in its column, for each period and for skaters and goalies alike.
        for (int period : {0, 1, 2})
            for (int kind : {0, 1}) {
                // Three periods, two kinds and two lists make twelve fillings. The character
                // sought in each column's text is the ellipsis, the sign of a value cut to fit.
                screen.Combo2->setCurrentIndex(period);
                screen.Combo3->setCurrentIndex(kind);
                for (TabListBox* list : {screen.List1, screen.List2})
                    for (int row = 0; row < list->count(); ++row)
                        for (const TabColumn& column : list->columnRects(row))
                            EXPECT_FALSE(column.text.contains(QChar(0x2026)))
                                << period << " " << kind << " " << list->item(row)->text().toStdString();
            }
        screen.Combo2->setCurrentIndex(0);
        screen.Combo3->setCurrentIndex(2);
        EXPECT_GT(screen.List1->count(), 0);
        tradeDemoShot(screen, "frmTrade-picks");
    }
    {
        frmCoinDG corner;
        EXPECT_EQ(corner.List3->count(), 30);
        tradeDemoShot(corner, "frmCoinDG");
    }
    // One trade recorded before the next game: both history screens show it.
    const QString mine = LeagueConnection()->Scalar("SELECT Nom FROM tblJoueurs WHERE Equipe = ?", {o.team}).toString();
    const QString other =
        LeagueConnection()->Scalar("SELECT Nom FROM tblJoueurs WHERE Equipe <> ? AND Equipe LIKE 'D%'", {o.team}).toString();
    ASSERT_FALSE(mine.isEmpty());
    ASSERT_FALSE(other.isEmpty());
    // The demo league's own earlier trades are listed too.
    const int earlier = LeagueConnection()->Scalar("SELECT COUNT(DISTINCT NoIdent) FROM tblTradeHistory").toInt();
    // Two moves, one in each direction, recorded in one call. They count as a single trade, which
    // is why the history list grows by one and not by two.
    RecordTrade({{mine, o.team, "Dallas"}, {other, "Dallas", o.team}});
    {
        frmTradeHistory history;
        EXPECT_EQ(history.List1->count(), earlier + 1);
        EXPECT_TRUE(history.Panels[0].name->isVisibleTo(&history));
        history.List1->setCurrentRow(0);
        tradeDemoShot(history, "frmTradeHistory");
        frmTradeDeadline deadline;
        // Only the trade just recorded counts here, whereas the history list above also includes
        // the earlier ones.
        EXPECT_EQ(deadline.TradeCount, 1);
        EXPECT_FALSE(deadline.Label[0]->text().isEmpty());
        tradeDemoShot(deadline, "frmTradeDeadline");
    }
}

}  // namespace

namespace {

TEST(TradeScreenExecution, TransferPlayersMovesBothSidesWritesTheArticleAndEmptiesThePlaces)
{
    TradeLeague league;
    league.AddSkater("A.Boston", "Boston", "C", {{"LineNormal", 3}});
    league.AddSkater("D.Dallas", "Dallas", "C", {{"LineNormal", 5}});
    league.Insert("tblDraftChoice", {{"Equipe", "Boston"}, {"From", "NA"}, {"ChoixRonde", 1}});
    ::Run.TradeMode = "FindPlayer";
    ::Run.TargetTeam = "Dallas";
    ::Run.PlayerName = "D.Dallas";
    // Opening in FindPlayer mode already puts D.Dallas in the first requested place, so only the
    // user's side has to be filled by clicks.
    frmTrade screen;
    screen.Combo3->setCurrentIndex(2);
    screen.List1->setCurrentRow(0);
    screen.List1_DblClick();
    // Only a pick on the user's side: nobody is upset.
    screen.EditInsulted();
    EXPECT_EQ(league.Count("tblHeadlinesAction"), 0);
    // The pick is taken out again so that the transfer concerns the two players alone.
    screen.PlaceDblClick(0, 0);
    screen.Combo3->setCurrentIndex(0);
    screen.List1->setCurrentRow(0);
    screen.List1_DblClick();
    // Stops the test here if the player is not in place, since the checks after the transfer would
    // then mean nothing.
    ASSERT_EQ(screen.Places(0)[0], QStringLiteral("A.Boston"));
    ::Run.TradeTotalMain = 0;
    ::Run.TradeTotalOther = 0;
    // Works from the places on the screen and the two totals in Run, both set to 0 so that their
    // difference is exactly 0. The mode is still FindPlayer, so the reload afterwards runs the
    // same preset as the opening did.
    screen.TransferPlayers();
    EXPECT_EQ(league.Get("tblJoueurs", "Equipe", "Nom = 'A.Boston'").toString(), QStringLiteral("Dallas"));
    EXPECT_EQ(league.Get("tblJoueurs", "Equipe", "Nom = 'D.Dallas'").toString(), QStringLiteral("Boston"));
    EXPECT_EQ(league.Count("tblTradeHistory"), 0);  // the trade screen writes no history
    // d = 0 is already a win for the user's club on this screen.
    EXPECT_TRUE(league.Get("tblHeadlinesAction", "Article", "Page = 1")
                    .toString()
                    .endsWith(QStringLiteral("À mon avis, Boston ressort gagnant de cette transaction ! Un bon échange "
                                             "pour cette formation...")));
    EXPECT_EQ(screen.Places(0), OfferSide{});
    // The reload puts back whatever PlayerName holds now: the item last added.
    EXPECT_EQ(screen.Places(1), (OfferSide{"A.Boston", "", "", ""}));
}

}  // namespace
