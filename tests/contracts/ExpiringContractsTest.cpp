/*
 * Checks how expiring contracts get their status, how they are queried and ordered, and how the
 * frmTermContract window shows them. ExpiringLeague fills a test league with known players;
 * BuildExpiringQuery takes team, position, status and order, and ExpiringContractLines turns the
 * result into tab-separated lines. The names helpers cut those lines to their first column, so
 * most comparisons are about who is listed and in what order. The window tests expect the same
 * lists after choices and clicks, and read the opened player cards from ContractCardSpy.
 */
#include "TestLeague.h"

#include "ContractCardSpy.h"
#include "contracts/ExpiringContracts.h"
#include "contracts/frmTermContract.h"
#include "platform/TabListBox.h"
#include "desk/ShellServices.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedDialogs.h"
#include "desk/RosterSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Keeps the text before the first tab, which is the player's name: "Zed\tC\t30 ans" gives "Zed". A
// line without a tab comes back whole.
QStringList names(const QStringList& lines)
{
    QStringList n;
    for (const QString& line : lines)
        n << line.section(QLatin1Char('\t'), 0, 0);
    return n;
}

// Cuts the list's rows in the same way, in row order, so a window's list can be compared with the
// same literals as a query's lines.
QStringList names(const QListWidget* list)
{
    QStringList n;
    for (int i = 0; i < list->count(); ++i)
        n << list->item(i)->text().section(QLatin1Char('\t'), 0, 0);
    return n;
}

// Runs the pending events after the click, so that work queued by the window is done before the
// next expectation.
void expiringContractsTestClick(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton);
    QApplication::processEvents();
}

TEST(ExpiringStatus, ByExperienceAndAge)
{
    // The cases sit on both sides of each limit. At 27 a player with 2 or 3 years of experience is
    // a free agent, at 26 he is not; 6 years are enough even at 22, while 5 years at 26 give
    // arbitration. Below free agency, 2 years give a qualifying offer and 3 give arbitration.
    struct Case {
        int experience, age;
        ExpiringStatus status;
    } cases[] = {
        {5, 26, ExpiringStatus::Arbitration},    {6, 22, ExpiringStatus::FreeAgent},
        {2, 27, ExpiringStatus::FreeAgent},      {2, 26, ExpiringStatus::QualifyingOffer},
        {3, 27, ExpiringStatus::FreeAgent},      {3, 26, ExpiringStatus::Arbitration},
        {0, 19, ExpiringStatus::QualifyingOffer},
    };
    // The table lists experience first, but the function takes age first.
    for (const Case& c : cases)
        EXPECT_EQ(ExpiringStatusOf(c.age, c.experience), c.status) << c.experience << ' ' << c.age;
}

// Contracts ending in several clubs, one of each status, and a contract with two years left.
struct ExpiringLeague : TestLeague {
    ExpiringLeague()
    {
        AddTeam("Montreal");
        AddTeam("Boston");
        AddTeam("Anaheim");
        // Age 30 with 9 years of experience gives free agency, and AnneeCont 1 makes it the last
        // year of the contract.
        const Fields ufa{{"AnneeCont", 1}, {"Age", 30}, {"Experience", 9}};
        // The shared fields with some of them replaced.
        auto with = [](Fields f, const Fields& more) {
            // Replaces a value in place when its name is already there, so no column occurs twice,
            // and appends it otherwise. For Marc, Age goes from 30 to 33 and Salaire is added; f
            // is a copy, so ufa keeps its values.
            for (const auto& [name, value] : more) {
                auto it = std::find_if(f.begin(), f.end(), [&](const auto& field) { return field.first == name; });
                if (it != f.end())
                    it->second = value;
                else
                    f.push_back({name, value});
            }
            return f;
        };
        AddSkater("Zed", "Boston", "C", with(ufa, {{"Salaire", 750000.0}}));
        AddSkater("Abel", "Boston", "D", with(ufa, {{"Salaire", 3000000.0}}));
        AddSkater("Marc", "Montreal", "RW", with(ufa, {{"Salaire", 1000000.0}, {"Age", 33}}));
        // The Montreal ages 28, 33 and 35 give Luc, Marc, Gilles, while their salaries give
        // Gilles, Luc, Marc, so the two orders can be told apart.
        AddSkater("Luc", "Montreal", "LW", with(ufa, {{"Salaire", 2000000.0}, {"Age", 28}}));
        // A player without a club, under the team key FA. He still belongs in the list of all
        // teams, where FA sorts between Boston and Montreal.
        AddSkater("Libre", "FA", "C", with(ufa, {{"Salaire", 600000.0}}));
        AddGoalie("Gilles", "Montreal", with(ufa, {{"Salaire", 4000000.0}, {"Age", 35}}));
        AddGoalie("Garde", "Anaheim", with(ufa, {{"Salaire", 800000.0}}));
        // Deux and DeuxG match the free agents in age and experience, so only their second
        // contract year keeps them out of the lists.
        AddSkater("Deux", "Montreal", "C", {{"AnneeCont", 2}, {"Age", 30}, {"Experience", 9}});
        AddGoalie("DeuxG", "Montreal", {{"AnneeCont", 2}, {"Age", 30}, {"Experience", 9}});
        AddSkater("Arbitre", "Montreal", "D", {{"AnneeCont", 1}, {"Age", 26}, {"Experience", 5}, {"Salaire", 900000.0}});
        AddSkater("Jeune", "Anaheim", "C", {{"AnneeCont", 1}, {"Age", 21}, {"Experience", 1}, {"Salaire", 525000.0}});
    }
};

TEST(ExpiringContracts, ListsByTeamPositionAndStatus)
{
    ExpiringLeague league;
    // With this item no team filter applies, so players of every club and of FA are listed
    // together.
    const QString all = AllTeamsItem();
    struct Case {
        QString team;
        ExpiringPosition position;
        ExpiringStatus status;
        ExpiringOrder order;
        QStringList expected;
    } cases[] = {
        {all, ExpiringPosition::All, ExpiringStatus::FreeAgent, ExpiringOrder::Team,
         {"Garde", "Abel", "Zed", "Libre", "Gilles", "Luc", "Marc"}},
        {all, ExpiringPosition::Forwards, ExpiringStatus::FreeAgent, ExpiringOrder::Team, {"Zed", "Libre", "Luc", "Marc"}},
        {all, ExpiringPosition::Defence, ExpiringStatus::FreeAgent, ExpiringOrder::Team, {"Abel"}},
        {all, ExpiringPosition::Centres, ExpiringStatus::FreeAgent, ExpiringOrder::Nom, {"Libre", "Zed"}},
        {all, ExpiringPosition::RightWings, ExpiringStatus::FreeAgent, ExpiringOrder::Team, {"Marc"}},
        {all, ExpiringPosition::LeftWings, ExpiringStatus::FreeAgent, ExpiringOrder::Team, {"Luc"}},
        {"Montreal", ExpiringPosition::Goalies, ExpiringStatus::FreeAgent, ExpiringOrder::Team, {"Gilles"}},
        {"Montreal", ExpiringPosition::All, ExpiringStatus::FreeAgent, ExpiringOrder::Salaire, {"Gilles", "Luc", "Marc"}},
        {"Montreal", ExpiringPosition::All, ExpiringStatus::FreeAgent, ExpiringOrder::Age, {"Luc", "Marc", "Gilles"}},
        {"Montreal", ExpiringPosition::Defence, ExpiringStatus::Arbitration, ExpiringOrder::Team, {"Arbitre"}},
        {"Boston", ExpiringPosition::All, ExpiringStatus::FreeAgent, ExpiringOrder::Position, {"Zed", "Abel"}},
        {all, ExpiringPosition::All, ExpiringStatus::QualifyingOffer, ExpiringOrder::Team, {"Jeune"}},
        {"Boston", ExpiringPosition::Goalies, ExpiringStatus::FreeAgent, ExpiringOrder::Team, {}},
    };
    // The cases only read, so they can share one league. The message prints the choices as numbers
    // to identify the failing row.
    for (const Case& c : cases)
        EXPECT_EQ(names(ExpiringContractLines(BuildExpiringQuery(c.team, c.position, c.status, c.order))), c.expected)
            << c.team.toStdString() << ' ' << int(c.position) << ' ' << int(c.status) << ' ' << int(c.order);
}

TEST(ExpiringContracts, RowTextWithTheDollarRightAfterTheDigits)
{
    ExpiringLeague league;
    // Among Boston's two players Abel is a defenceman, so only Zed's line is left.
    const QStringList lines = ExpiringContractLines(
        BuildExpiringQuery("Boston", ExpiringPosition::Centres, ExpiringStatus::FreeAgent, ExpiringOrder::Team));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0], QStringLiteral("Zed\tC\t30 ans\tBoston\t750\u00A0000$"));
}

TEST(ExpiringContracts, TeamKeyIsBoundNotSpliced)
{
    ExpiringLeague league;
    // The apostrophe would end a quoted SQL string if the key were pasted into the statement, so
    // finding this player shows that it travels as a parameter.
    league.AddSkater("Quote", "O'Neil", "C", {{"AnneeCont", 1}, {"Age", 30}});
    EXPECT_EQ(names(ExpiringContractLines(
                  BuildExpiringQuery("O'Neil", ExpiringPosition::All, ExpiringStatus::FreeAgent, ExpiringOrder::Team))),
              QStringList{"Quote"});
}

// The league is declared first, so it is built before the dialog and audio doubles and destroyed
// after them.
class TermContractScreen : public ::testing::Test {
protected:
    ExpiringLeague league;
    ScriptedDialogs dialogs;
    RecordingAudio audio;
};

TEST_F(TermContractScreen, ChoicesFilterAndAnyChoiceGoesBackToTeamOrder)
{
    auto* screen = new frmTermContract;
    ShowAtTopLeft(screen);
    EXPECT_EQ(screen->windowTitle(), "Contrats arrivant à terme");
    EXPECT_EQ(screen->Combo1->count(), 4);
    EXPECT_EQ(screen->Combo1->itemText(0), "Toutes les équipes");
    EXPECT_EQ(screen->Combo1->itemText(1), "Anaheim");
    EXPECT_EQ(screen->Combo2->count(), 7);
    EXPECT_EQ(screen->Combo3->itemText(2), "Offre qualificative");
    EXPECT_EQ(names(screen->List1), (QStringList{"Garde", "Abel", "Zed", "Libre", "Gilles", "Luc", "Marc"}));
    EXPECT_EQ(screen->List1->currentRow(), 0);
    EXPECT_EQ(screen->List1->tabStops(), (std::vector<int>{67, 92, 126, 179}));

    // Puts the highest salary on top: Gilles earns 4,000,000.
    expiringContractsTestClick(screen->Label8);
    EXPECT_EQ(names(screen->List1).first(), "Gilles");
    screen->Combo1->setCurrentIndex(screen->Combo1->findText("Montreal"));
    QApplication::processEvents();
    EXPECT_EQ(names(screen->List1), (QStringList{"Gilles", "Luc", "Marc"}));
    // Index 6 is the last of the seven positions, the goalies.
    screen->Combo2->setCurrentIndex(6);
    QApplication::processEvents();
    EXPECT_EQ(names(screen->List1), QStringList{"Gilles"});
    // Back to all positions, then to arbitration, the status at index 1. The Montreal choice still
    // applies, which leaves Arbitre alone.
    screen->Combo2->setCurrentIndex(0);
    screen->Combo3->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(names(screen->List1), QStringList{"Arbitre"});
    // A click on a heading changes the order but keeps the three filters.
    expiringContractsTestClick(screen->Label7);
    EXPECT_EQ(names(screen->List1), QStringList{"Arbitre"});
}

TEST_F(TermContractScreen, CardButtonOpensTheSelectedPlayersCard)
{
    ContractCardSpy cards;
    auto* screen = new frmTermContract;
    ShowAtTopLeft(screen);
    // No row is picked first: the window opens with row 0 current, and that is Garde.
    expiringContractsTestClick(screen->Command1);  // Garde, a goalie
    screen->List1->setCurrentRow(1);  // Abel
    expiringContractsTestClick(screen->Command1);
    // Stops the test here if a card is missing, since the next lines index both entries.
    ASSERT_EQ(cards.opened.size(), 2u);
    EXPECT_EQ(cards.opened[0].card, "frmCarteGardien");
    EXPECT_EQ(cards.opened[0].callerTag, "Term");
    EXPECT_EQ(cards.opened[0].mainSlotNom, "Garde");
    // The card follows the kind of player: goalies get frmCarteGardien, skaters frmCarteJoueur,
    // both with the caller tag Term.
    EXPECT_EQ(cards.opened[1].card, "frmCarteJoueur");
    EXPECT_EQ(cards.opened[1].callerTag, "Term");
    EXPECT_EQ(cards.opened[1].mainSlotNom, "Abel");
    EXPECT_EQ(::Run.PlayerName, "Abel");

    // An empty list: the button does nothing.
    screen->Combo1->setCurrentIndex(screen->Combo1->findText("Boston"));
    // Boston has two skaters and no goalie, so this choice empties the list.
    screen->Combo2->setCurrentIndex(6);
    QApplication::processEvents();
    EXPECT_EQ(screen->List1->count(), 0);
    expiringContractsTestClick(screen->Command1);
    EXPECT_EQ(cards.opened.size(), 2u);
}

}  // namespace
