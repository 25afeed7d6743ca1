/*
 * Checks the price arrows' step rule, a price's rank among the clubs, the reading of a club's
 * prices and statement, and the frmFinances window that brings them together. PricedLeague starts
 * the clubs on equal prices, so changing one or two of them is enough to fix the expected rank. In
 * the window a click on an arrow steps the price, writes it to tblTeam and ranks it again, so the
 * tests compare the text box, the stored value and the rank label.
 */
#include "TestLeague.h"

#include "contracts/TeamFinances.h"
#include "contracts/frmFinances.h"
#include "desk/ShellServices.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedDialogs.h"
#include "desk/RosterSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// PricedLeague makes this club Run.UserTeam, and its price and stored helpers work on it by
// default.
const QString kFinancesTestTeam = QStringLiteral("Montreal");
const char* const kPriceFields[] = {"PrixBiere", "PrixHotDog", "PrixPopcorn", "PrixRouge",
                                    "PrixBlanc", "PrixBleu",   "PrixConc"};

// The currency format's blanks are all no-break spaces.
QString currency(const char* text) { return QString::fromUtf8(text).replace(QLatin1Char('_'), QChar(0x00A0)).replace(QLatin1Char(' '), QChar(0x00A0)); }

void financesTestClick(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton);
    QApplication::processEvents();
}

TEST(PriceSteps, ArrowsMoveByHalfADollarWithinTheirBounds)
{
    // The limit is tested on the price shown, not on the result. So 0.99 may still drop to 0.49
    // and 19.75 may rise to 20.25 with an upper bound of 20, while 0.50 cannot go down and 20.0
    // cannot go up. A price already above the bound, such as 25, can only come down.
    struct Case {
        double shown, upper;
        bool up;
        // No value means that the arrow does nothing.
        std::optional<double> next;
    } cases[] = {
        {0.50, 20, false, std::nullopt}, {0.99, 20, false, 0.49},       {0.49, 20, false, std::nullopt},
        {19.50, 20, true, 20.0},         {20.0, 20, true, std::nullopt}, {19.75, 20, true, 20.25},
        {199.5, 200, true, 200.0},       {200.0, 200, true, std::nullopt}, {25.0, 20, true, std::nullopt},
        {25.0, 20, false, 24.5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SteppedPrice(c.shown, c.upper, c.up), c.next) << c.shown << ' ' << c.up;
}

TEST(PriceRanks, OrdinalText)
{
    EXPECT_EQ(PriceRankText(1), "(1er)");
    EXPECT_EQ(PriceRankText(7), "(7e)");
    EXPECT_EQ(PriceRankText(30), "(30e)");
    // Rank 0 stands for a club that was not found and gives an empty text.
    EXPECT_EQ(PriceRankText(0), "");
}

// Thirty clubs with every price at 5 $ (10 $ for the seats); the user's club set per test.
struct PricedLeague : TestLeague {
    PricedLeague()
    {
        ::Run.UserTeam = kFinancesTestTeam;
        AddTeams({{"PrixBiere", 5.0}, {"PrixHotDog", 5.0}, {"PrixPopcorn", 5.0}, {"PrixRouge", 10.0},
                  {"PrixBlanc", 10.0}, {"PrixBleu", 10.0}, {"PrixConc", 10.0}});
    }
    // Changes only the table row, so the window tests set their prices before they open the
    // window.
    void price(const char* field, double value, const QString& team = kFinancesTestTeam)
    {
        Update("tblTeam", {{field, value}}, "Equipe = ?", {team});
    }
    // Reads the table and not the screen, which proves that a click was saved as well as shown.
    double stored(const char* field) { return Get("tblTeam", field, "Equipe = ?", {kFinancesTestTeam}).toDouble(); }
};

TEST(PriceRanks, DearestFirstAmongTheThirtyClubs)
{
    PricedLeague league;
    // Against 29 clubs at 5, a price of 9 ranks first and a price of 1 ranks thirtieth.
    league.price("PrixBiere", 9.0);
    league.price("PrixHotDog", 1.0);
    league.price("PrixPopcorn", 6.0, "Boston");
    league.price("PrixPopcorn", 6.5, "Toronto");
    league.price("PrixPopcorn", 7.0);
    EXPECT_EQ(PriceRank(kFinancesTestTeam, 0), 1);
    EXPECT_EQ(PriceRank(kFinancesTestTeam, 1), 30);
    EXPECT_EQ(PriceRank(kFinancesTestTeam, 2), 1);
    // Only Toronto's 6.50 is now dearer, since Boston asks 6.00, so the rank drops from 1 to 2.
    league.price("PrixPopcorn", 6.25);
    EXPECT_EQ(PriceRank(kFinancesTestTeam, 2), 2);
    EXPECT_EQ(PriceRank("Nulle part", 0), 0);
}

TEST(TeamFinancesRead, PricesAndStatementOfTheUsersClub)
{
    PricedLeague league;
    // Each column gets its own value, so a column read into the wrong place would show up below.
    league.Update("tblTeam", {{"ActifInitial", 1000.0}, {"RevBillets", 2000.0}, {"PasTaxSplit", 13.0}, {"Passif", 14.0},
                              {"Balance", -15.5}, {"PrixConc", 12.5}},
                  "Equipe = ?", {kFinancesTestTeam});
    const TeamFinances f = ReadTeamFinances(kFinancesTestTeam);
    EXPECT_EQ(f.prices[0], 5.0);
    EXPECT_EQ(f.prices[6], 12.5);
    EXPECT_EQ(f.statement[0], 1000.0);
    EXPECT_EQ(f.statement[1], 2000.0);
    EXPECT_EQ(f.statement[12], 13.0);
    EXPECT_EQ(f.statement[13], 14.0);
    EXPECT_EQ(f.balance(), -15.5);
    // An unknown club throws here, whereas PriceRank answers 0 for it.
    EXPECT_THROW(ReadTeamFinances("Nulle part"), DbError);
}

class FinancesScreen : public ::testing::Test {
protected:
    PricedLeague league;
    ScriptedDialogs dialogs;  // the arrows never show a message, even at their bounds
    RecordingAudio audio;
};

TEST_F(FinancesScreen, ShowsTheStatementInCurrencyAndTheBalanceColour)
{
    // A balance of exactly zero counts as not negative and is shown in green.
    league.Update("tblTeam", {{"PrixConc", 12.5}, {"RevBiere", 1234567.5}, {"Balance", 0.0}}, "Equipe = ?", {kFinancesTestTeam});
    auto* screen = new frmFinances;
    ShowAtTopLeft(screen);
    EXPECT_EQ(screen->windowTitle(), "Finances");
    EXPECT_EQ(screen->Text[6]->text(), currency("12,50 $"));
    // Object names count from 1 while the arrays count from 0, so index 6 is Text7.
    EXPECT_EQ(screen->Text[6]->objectName(), "Text7");
    EXPECT_EQ(screen->StatementLabel[2]->objectName(), "Label20");
    EXPECT_EQ(screen->StatementLabel[2]->text(), currency("1_234_567,50 $"));
    EXPECT_FALSE(screen->StatementLabel[14]->property("negative").toBool());
    EXPECT_TRUE(screen->StatementLabel[14]->styleSheet().contains("rgb(0,255,0)"));
    // 12.50 is above the 10.00 of the other clubs.
    EXPECT_EQ(screen->RankLabel[6]->text(), "(1er)");
    screen->close();

    league.Update("tblTeam", {{"Balance", -1.0}}, "Equipe = ?", {kFinancesTestTeam});
    // A second window is opened so that the changed balance is read from the table.
    auto* again = new frmFinances;
    ShowAtTopLeft(again);
    // Negative amounts stand in parentheses without a minus sign.
    EXPECT_EQ(again->StatementLabel[14]->text(), currency("(1,00 $)"));
    EXPECT_TRUE(again->StatementLabel[14]->property("negative").toBool());
    EXPECT_TRUE(again->StatementLabel[14]->styleSheet().contains("rgb(255,0,0)"));
}

TEST_F(FinancesScreen, ArrowsWriteThePriceAtOnceAndRankItAgain)
{
    // These prices sit one step from their limits: 0.99 can go down once, 19.50 and 199.50 can go
    // up once.
    league.price("PrixBiere", 0.99);
    league.price("PrixHotDog", 19.5);
    league.price("PrixRouge", 199.5);
    league.price("PrixRouge", 150.0, "Boston");
    auto* screen = new frmFinances;
    ShowAtTopLeft(screen);
    // 0.99 is below the other clubs' 5.00, and 199.50 is above Boston's 150.00.
    EXPECT_EQ(screen->RankLabel[0]->text(), "(30e)");
    EXPECT_EQ(screen->RankLabel[3]->text(), "(1er)");

    financesTestClick(screen->UpDown[0]->downButton());
    EXPECT_EQ(screen->Text[0]->text(), currency("0,49 $"));
    EXPECT_DOUBLE_EQ(league.stored("PrixBiere"), 0.49);
    financesTestClick(screen->UpDown[0]->downButton());  // at 0.49 it stops
    EXPECT_DOUBLE_EQ(league.stored("PrixBiere"), 0.49);

    financesTestClick(screen->UpDown[1]->upButton());
    // The first click reached 20.00, the upper bound for this price, so the second changes
    // nothing.
    financesTestClick(screen->UpDown[1]->upButton());
    EXPECT_EQ(screen->Text[1]->text(), currency("20,00 $"));
    EXPECT_DOUBLE_EQ(league.stored("PrixHotDog"), 20.0);
    EXPECT_EQ(screen->RankLabel[1]->text(), "(1er)");

    // The seats have a higher bound than the hot dogs: 199.50 rises to 200.00 and stops there.
    financesTestClick(screen->UpDown[3]->upButton());
    financesTestClick(screen->UpDown[3]->upButton());
    EXPECT_DOUBLE_EQ(league.stored("PrixRouge"), 200.0);

    // Down from 10 $ to 4.50 $: the cheapest of the thirty clubs.
    for (int i = 0; i < 11; ++i)
        financesTestClick(screen->UpDown[6]->downButton());
    // Eleven steps of 0.50 take 5.50 off the starting 10.00.
    EXPECT_DOUBLE_EQ(league.stored("PrixConc"), 4.5);
    EXPECT_EQ(screen->Text[6]->text(), currency("4,50 $"));
    EXPECT_EQ(screen->RankLabel[6]->text(), "(30e)");

    // Every other club's prices stay as they were.
    EXPECT_EQ(league.Count("tblTeam", "PrixConc = 10"), 29);
}

}  // namespace
