/*
 * Checks the contract list of one club, the status text beside a player, and the three comparables
 * shown for the selected row. The first tests call the free functions directly; the later ones
 * build a league, open frmContrats on it, click its heads and buttons and read its widgets. ::Run
 * is state shared by the league, the screen and the tests: UserTeam has to be set before the
 * screen is created, and the selected row writes PlayerName back into it. List lines are
 * tab-separated text, so most checks take them apart by column.
 */
#include "TestLeague.h"

#include "ContractCardSpy.h"
#include "contracts/ContractList.h"
#include "contracts/frmContrats.h"
#include "platform/PictureBox.h"
#include "platform/TabListBox.h"
#include "desk/ShellServices.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedDialogs.h"
#include "desk/RosterSupport.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString kTeam = QStringLiteral("Montreal");

// Salaries group their thousands with a no-break space; the blank before "$" is a plain one.
QString money(const char* digits) { return QString::fromUtf8(digits).replace(QLatin1Char('_'), QChar(0x00A0)); }

// Columns count from 0: in a line for Long, column 0 is the name and column 2 the years left. A
// line with too few fields gives an empty string, so a lost column shows up as a mismatch and not
// as a shorter list.
QStringList column(const QListWidget* list, int col)
{
    QStringList values;
    for (int i = 0; i < list->count(); ++i)
        values << list->item(i)->text().section(QLatin1Char('\t'), col, col);
    return values;
}

void click(QWidget* w)
{
    // Events are processed before returning, so work that the click has only posted is done when
    // the caller reads the widgets.
    QTest::mouseClick(w, Qt::LeftButton);
    QApplication::processEvents();
}

TEST(NegotiationStatus, ByContractYearAgeExperienceAndScore)
{
    // base is the manager's Negociation plus Influence and emotion is the mood. The rows sit on
    // the band edges: base 18 with mood 2 makes 28, Très Haut, while 17 makes 27, Haut. Mood 1
    // with 16 makes 23, Haut, and with 15 makes 22, Ouvert. The last row passes a mood of 3,
    // beyond the scale: 8 stays 8, Très bas.
    struct Case {
        int anneeCont, age, experience, emotion, base;
        const char* status;
    } cases[] = {
        {0, 24, 4, 2, 20, "---------"},   {2, 24, 4, 2, 20, "---------"},   {5, 30, 9, -2, 2, "---------"},
        // Future unrestricted free agents: only the best mood is interested.
        {1, 27, 3, 1, 20, "Passif"},      {1, 27, 3, 2, 0, "Intéressé"},    {1, 20, 6, 1, 20, "Passif"},
        {1, 26, 5, 2, 0, "Bas"},
        // The others by Negociation + Influence + mood bonus (10, 7, 4, 2, 0).
        {1, 24, 4, 0, 13, "Ouvert"},      {1, 24, 4, -2, 13, "Moyen"},      {1, 24, 4, 2, 18, "Très Haut"},
        {1, 24, 4, 2, 17, "Haut"},        {1, 24, 4, 1, 16, "Haut"},        {1, 24, 4, 1, 15, "Ouvert"},
        {1, 24, 4, -1, 15, "Ouvert"},     {1, 24, 4, -1, 14, "Moyen"},      {1, 24, 4, 0, 8, "Bas"},
        {1, 24, 4, 0, 4, "Très bas"},          {1, 24, 4, -2, 9, "Bas"},         {1, 24, 4, -2, 8, "Très bas"},
        {1, 24, 4, 3, 8, "Très bas"},
    };
    // The inputs are streamed into the message because the loop goes on after a failed row, and
    // the status alone would not tell which row it was.
    for (const Case& c : cases)
        EXPECT_EQ(NegotiationStatus(c.anneeCont, c.age, c.experience, c.emotion, c.base), QString::fromUtf8(c.status))
            << c.anneeCont << ' ' << c.age << ' ' << c.experience << ' ' << c.emotion << ' ' << c.base;
}

TEST(ComparableYears, OneYearIsSingular)
{
    // The singular is for exactly 1; zero takes the plural form.
    EXPECT_EQ(ComparableYearsText(1), "1 an");
    EXPECT_EQ(ComparableYearsText(0), "0 ans");
    EXPECT_EQ(ComparableYearsText(4), "4 ans");
}

// The user's club with a manager of Negociation 6 and Influence 7, and one player per status.
struct ClubContracts : TestLeague {
    // Names, years and salaries are added in no sorted order, with goalies among the skaters, so a
    // right order in a test can come only from the sort under test.
    ClubContracts()
    {
        ::Run.UserTeam = kTeam;
        // 6 + 7 gives a base of 13. With mood 0 (bonus 4) the player Ouvert reaches 17, the lowest
        // Ouvert total; with mood -2 (bonus 0) Moyen stays at 13, the lowest Moyen. Changing
        // either number moves their status.
        AddTeam(kTeam, {{"Negociation", 6}, {"Influence", 7}});
        AddTeam("Boston");
        // Three years left gives dashes in spite of the best mood, since a status is worked out
        // only in the last year of a contract.
        AddSkater("Long", kTeam, "C", {{"AnneeCont", 3}, {"Emotion", 2}, {"Salaire", 5250000.0}, {"Age", 29}});
        AddSkater("Ouvert", kTeam, "LW", {{"AnneeCont", 1}, {"Age", 24}, {"Experience", 4}, {"Emotion", 0},
                                          {"Salaire", 750000.0}});
        AddGoalie("Gardien", kTeam, {{"AnneeCont", 2}, {"Emotion", 0}, {"Salaire", 1500000.0}, {"Age", 31}});
        AddSkater("Moyen", kTeam, "D", {{"AnneeCont", 1}, {"Age", 24}, {"Experience", 4}, {"Emotion", -2},
                                        {"Salaire", 525000.0}});
        // Age 27 is enough to make him a future unrestricted free agent, though his experience is
        // only 3. His mood of 1 is one short of the best, so the manager's 13 points do not help
        // him.
        AddSkater("Passif", kTeam, "RW", {{"AnneeCont", 1}, {"Age", 27}, {"Experience", 3}, {"Emotion", 1},
                                          {"Salaire", 2000000.0}});
        AddGoalie("Interesse", kTeam, {{"AnneeCont", 1}, {"Age", 27}, {"Experience", 3}, {"Emotion", 2},
                                       {"Salaire", 12345678.0}});
        // One year left and another club: he would join the list if the filter on the club were
        // lost, and the count of six would catch him.
        AddSkater("Ailleurs", "Boston", "C", {{"AnneeCont", 1}, {"Salaire", 900000.0}});
    }
};

TEST(ContractList, LinesOfSkatersAndGoaliesTogetherInEachOrder)
{
    ClubContracts league;
    const QStringList byYears = ContractListLines(kTeam, ContractListOrder::AnneeCont);
    // Stops the test on a wrong size, because the lines at 4 and 5 are read by index further down.
    ASSERT_EQ(byYears.size(), 6);
    QStringList years;
    for (const QString& line : byYears)
        years << line.section(QLatin1Char('\t'), 2, 2);
    EXPECT_EQ(years, (QStringList{"1", "1", "1", "1", "2", "3"}));
    // Four lines tie on one year left, and their order among themselves is not fixed here, so they
    // are looked up with contains. The lines with 2 and 3 years have a certain place and are
    // compared by index.
    EXPECT_TRUE(byYears.contains(QStringLiteral("Ouvert\t") + money("750_000") + QStringLiteral(" $\t1\tOuvert")));
    EXPECT_TRUE(byYears.contains(QStringLiteral("Moyen\t") + money("525_000") + QStringLiteral(" $\t1\tMoyen")));
    EXPECT_TRUE(byYears.contains(QStringLiteral("Passif\t") + money("2_000_000") + QStringLiteral(" $\t1\tPassif")));
    EXPECT_TRUE(byYears.contains(QStringLiteral("Interesse\t") + money("12_345_678") + QStringLiteral(" $\t1\tIntéressé")));
    EXPECT_EQ(byYears[4], QStringLiteral("Gardien\t") + money("1_500_000") + QStringLiteral(" $\t2\t---------"));
    EXPECT_EQ(byYears[5], QStringLiteral("Long\t") + money("5_250_000") + QStringLiteral(" $\t3\t---------"));

    QStringList names;
    for (const QString& line : ContractListLines(kTeam, ContractListOrder::Nom))
        names << line.section(QLatin1Char('\t'), 0, 0);
    EXPECT_EQ(names, (QStringList{"Gardien", "Interesse", "Long", "Moyen", "Ouvert", "Passif"}));
    names.clear();
    for (const QString& line : ContractListLines(kTeam, ContractListOrder::Salaire))
        names << line.section(QLatin1Char('\t'), 0, 0);
    // Pay runs from the highest down, 12,345,678 to 525,000, while names and years run upwards.
    EXPECT_EQ(names, (QStringList{"Interesse", "Long", "Passif", "Gardien", "Ouvert", "Moyen"}));
}

TEST(ContractList, SalaryShowsAtLeastSixDigits)
{
    // 5000 is padded with zeros to 005 000, then the suffix is appended just as given, with or
    // without its blank.
    EXPECT_EQ(ListSalaryText(5000, " $"), money("005_000") + " $");
    EXPECT_EQ(ListSalaryText(750000, "$"), money("750_000") + "$");
    EXPECT_EQ(ListSalaryText(10200000, " $"), money("10_200_000") + " $");
}

// A subject and players placed just inside and just outside each comparable's bounds.
struct ComparablesLeague : TestLeague {
    ComparablesLeague()
    {
        AddTeam(kTeam);
        AddTeam("Boston");
        const Fields profile{{"Age", 25}, {"Overall", 70}, {"OverallTrade", 68}};
        // The profile with some of its fields replaced.
        auto with = [](Fields f, const Fields& more) {
            // A field already in the profile is changed in place and an unknown one is appended,
            // so no field name is handed over twice.
            for (const auto& [name, value] : more) {
                auto it = std::find_if(f.begin(), f.end(), [&](const auto& field) { return field.first == name; });
                if (it != f.end())
                    it->second = value;
                else
                    f.push_back({name, value});
            }
            return f;
        };
        // His pay and years set the bracket: 1,000,000 to 1,200,000 with 2 years left. The profile
        // sets the other bounds: age 24 to 26, Overall 67 to 73, OverallTrade 65 to 71.
        AddSkater("Sujet", kTeam, "C", with(profile, {{"Salaire", 1000000.0}, {"AnneeCont", 2}}));
        // Same years, pay from S to S + 200 000.
        AddSkater("Limite", "Boston", "C", {{"Salaire", 1200000.0}, {"AnneeCont", 2}, {"Age", 33}});
        // One dollar over the top of the bracket, as Moins is one dollar under its foot. Age 33
        // keeps these players out of the profile match, so they test the bracket alone.
        AddSkater("Trop", "Boston", "C", {{"Salaire", 1200001.0}, {"AnneeCont", 2}, {"Age", 33}});
        AddSkater("Moins", "Boston", "C", {{"Salaire", 999999.0}, {"AnneeCont", 2}, {"Age", 33}});
        AddSkater("AutreAnnee", "Boston", "C", {{"Salaire", 1100000.0}, {"AnneeCont", 3}, {"Age", 33}});
        // Agent fits the pay and the years but is a free agent; Espoir fits them too but has
        // ProspectTime left. Neither is expected in a skater's first panel.
        AddSkater("Agent", "FA", "C", {{"Salaire", 1050000.0}, {"AnneeCont", 2}, {"Age", 33}});
        AddSkater("Espoir", "Boston", "C", with(profile, {{"Salaire", 1000000.0}, {"AnneeCont", 2}, {"ProspectTime", 2}}));
        // The same profile: age within a year, Overall and OverallTrade within three points.
        AddSkater("Bas", "Boston", "C", {{"Age", 26}, {"Overall", 73}, {"OverallTrade", 65}, {"Salaire", 700000.0}});
        // Sits on the bounds opposite to those of Bas: 24 against 26, 67 against 73, 71 against
        // 65. Bas is the lowest paid match and Haut the highest, which puts them in the second and
        // third panels.
        AddSkater("Haut", kTeam, "C", {{"Age", 24}, {"Overall", 67}, {"OverallTrade", 71}, {"Salaire", 3000000.0},
                                       {"AnneeCont", 3}});
        // From here to Espoir2 each player misses on one point. Their pay lies below that of Bas
        // or above that of Haut, so a player let in by mistake would be a more extreme match than
        // the expected one.
        AddSkater("Vieux", "Boston", "C", with(profile, {{"Age", 27}, {"Salaire", 100.0}}));
        AddSkater("Ailier", "Boston", "LW", with(profile, {{"Salaire", 100.0}}));
        AddSkater("Faible", "Boston", "C", with(profile, {{"Overall", 66}, {"Salaire", 100.0}}));
        AddSkater("Echange", "Boston", "C", with(profile, {{"OverallTrade", 72}, {"Salaire", 9000000.0}}));
        AddSkater("AgentProfil", "FA", "C", with(profile, {{"Salaire", 100.0}}));
        AddSkater("Espoir2", "Boston", "C", with(profile, {{"Salaire", 50.0}, {"ProspectTime", 1}}));
        // Nobody else has 5 years left or comes near his age, so neither the bracket nor the
        // profile finds a match.
        AddSkater("Isole", kTeam, "D", {{"Age", 40}, {"Overall", 99}, {"Salaire", 9000000.0}, {"AnneeCont", 5}});

        AddGoalie("GSujet", kTeam, {{"Age", 30}, {"Overall", 80}, {"OverallTrade", 80}, {"Salaire", 2000000.0},
                                    {"AnneeCont", 1}});
        // Age 21 is far from the subject's 30, so he can match by pay and years only.
        AddGoalie("GLibre", "FA", {{"Age", 21}, {"Salaire", 2100000.0}, {"AnneeCont", 1}});
        AddGoalie("GSeul", "Boston", {{"Age", 31}, {"Overall", 78}, {"OverallTrade", 83}, {"Salaire", 900000.0}});
        // A skater of the goalie's profile: comparables come from the subject's own table.
        AddSkater("Patineur", "Boston", "C", {{"Age", 30}, {"Overall", 80}, {"OverallTrade", 80}, {"Salaire", 1.0}});
    }
};

QStringList panelNames(const std::array<std::optional<Comparable>, 3>& panels)
{
    // An empty panel becomes "-", which lets the three be compared as one list without reading an
    // empty optional.
    QStringList names;
    for (const auto& p : panels)
        names << (p ? p->nom : QStringLiteral("-"));
    return names;
}

TEST(Comparables, BracketAndProfileBoundsWithTheirExclusions)
{
    ComparablesLeague league;
    const auto skater = FindComparables("Sujet");
    EXPECT_EQ(panelNames(skater), (QStringList{"Limite", "Bas", "Haut"}));
    EXPECT_EQ(skater[0]->salaire, 1200000.0);
    EXPECT_EQ(skater[0]->anneeCont, 2);

    // The goalies' bracket lets free agents in; a single match fills both profile panels.
    EXPECT_EQ(panelNames(FindComparables("GSujet")), (QStringList{"GLibre", "GSeul", "GSeul"}));
    // A player without any match and a name that is not in the league give the same result: three
    // empty panels.
    EXPECT_EQ(panelNames(FindComparables("Isole")), (QStringList{"-", "-", "-"}));
    EXPECT_EQ(panelNames(FindComparables("Personne")), (QStringList{"-", "-", "-"}));
}

// The scripted dialogs and the audio recorder are fixture members, so they exist before the league
// and the screen of a test body and outlive the league.
class ContractsScreen : public ::testing::Test {
protected:
    ScriptedDialogs dialogs;
    RecordingAudio audio;
};

TEST_F(ContractsScreen, OpensByYearsLeftAndHeadsSortTheList)
{
    ClubContracts league;
    league.WriteFile("Musique/Contrats.mp3", "ID3");
    auto* screen = new frmContrats;
    ShowAtTopLeft(screen);
    EXPECT_EQ(screen->windowTitle(), "Contrats...");
    EXPECT_EQ(column(screen->List1, 2), (QStringList{"1", "1", "1", "1", "2", "3"}));
    EXPECT_EQ(screen->List1->currentRow(), 0);
    EXPECT_EQ(screen->List1->tabStops(), (std::vector<int>{-106, -153, -210, 258}));
    ASSERT_FALSE(audio.events().empty());
    EXPECT_TRUE(audio.events().front().file.endsWith("Contrats.mp3"));

    click(screen->Label2);
    EXPECT_EQ(column(screen->List1, 0), (QStringList{"Interesse", "Long", "Passif", "Gardien", "Ouvert", "Moyen"}));
    EXPECT_EQ(::Run.PlayerName, "Interesse");  // the comparables follow the first row
    click(screen->Label1);
    // Label1 sorts by name, Label2 by pay and Label3 by years left.
    EXPECT_EQ(column(screen->List1, 0).first(), "Gardien");
    click(screen->Label4);  // the status head does not sort
    EXPECT_EQ(column(screen->List1, 0).first(), "Gardien");
    click(screen->Label3);
    EXPECT_EQ(column(screen->List1, 2), (QStringList{"1", "1", "1", "1", "2", "3"}));

    // The position-change dialog refreshes the screen by name.
    click(screen->Label2);
    // The call goes through Qt's meta-object system, so InitForm must stay invokable by that name
    // or this returns false. The list was just sorted by pay and must come back in order of years.
    ASSERT_TRUE(QMetaObject::invokeMethod(FindLoadedScreen("frmContrats"), "InitForm"));
    EXPECT_EQ(column(screen->List1, 2), (QStringList{"1", "1", "1", "1", "2", "3"}));

    screen->close();
    QApplication::processEvents();
    ASSERT_FALSE(audio.events().empty());
    EXPECT_EQ(audio.events().back().verb, RecordingAudio::Verb::Stop);
}

TEST_F(ContractsScreen, PanelsShowTheComparablesAndOpenTheirCards)
{
    ComparablesLeague league;
    ::Run.UserTeam = kTeam;
    ::Run.AppFolder = league.folder();
    ContractCardSpy cards;
    auto* screen = new frmContrats;
    ShowAtTopLeft(screen);

    // Years left first: GSujet (1), then Sujet (2) …
    ASSERT_EQ(column(screen->List1, 0), (QStringList{"GSujet", "Sujet", "Haut", "Isole"}));
    // Selecting row 1, Sujet, is enough to refill the three panels; no button is involved.
    screen->List1->setCurrentRow(1);
    QApplication::processEvents();
    EXPECT_EQ(screen->Label5->text(), "Limite");
    EXPECT_EQ(screen->Label6->text(), money("1_200_000") + " $");
    EXPECT_EQ(screen->Label7->text(), "2 ans");
    EXPECT_EQ(screen->Label8->text(), "Bas");
    EXPECT_EQ(screen->Label11->text(), "Haut");
    EXPECT_EQ(screen->PanelTag(1), "Limite");
    // No portrait of his own: the generic one by initial ("L" is the 12th letter).
    EXPECT_TRUE(screen->Image1->file().endsWith("Joueur12.jpg")) << screen->Image1->file().toStdString();

    click(screen->Command2);
    ASSERT_EQ(cards.opened.size(), 1u);
    EXPECT_EQ(cards.opened[0].card, "frmCarteJoueur");
    EXPECT_EQ(cards.opened[0].callerTag, "Contrat");
    EXPECT_EQ(cards.opened[0].mainSlotNom, "Bas");

    screen->List1->setCurrentRow(0);
    QApplication::processEvents();
    EXPECT_EQ(screen->Label5->text(), "GLibre");
    EXPECT_EQ(screen->Label7->text(), "1 an");
    // Command4 opens the card of the selected player himself, while Command1 to Command3 belong to
    // the panels. He is a goalie, so the goalie's card is expected.
    click(screen->Command4);
    ASSERT_EQ(cards.opened.size(), 2u);
    EXPECT_EQ(cards.opened[1].card, "frmCarteGardien");
    EXPECT_EQ(cards.opened[1].mainSlotNom, "GSujet");
    EXPECT_EQ(cards.opened[1].playerName, "GSujet");

    // Nothing to compare: the empty panels and their buttons that do nothing.
    screen->List1->setCurrentRow(3);
    QApplication::processEvents();
    for (QLabel* name : {screen->Label5, screen->Label8, screen->Label11})
        EXPECT_EQ(name->text(), "Aucune comparaison possible");
    EXPECT_EQ(screen->Label6->text(), "");
    EXPECT_EQ(screen->Label13->text(), "");
    EXPECT_EQ(screen->PanelTag(3), "Aucun");
    EXPECT_TRUE(screen->Image3->file().endsWith("Player.jpg"));
    // The count of opened cards stays at 2 after these clicks.
    for (QPushButton* b : {screen->Command1, screen->Command2, screen->Command3})
        click(b);
    EXPECT_EQ(cards.opened.size(), 2u);

    // Back to the row whose card was opened last.
    ASSERT_TRUE(QMetaObject::invokeMethod(screen, "ResetIndex"));
    EXPECT_EQ(screen->List1->currentRow(), 0);
    EXPECT_EQ(screen->Label5->text(), "GLibre");

    // A double-click on a row opens his card as the card button does.
    screen->List1->setCurrentRow(1);
    // Emitting the signal runs the connected handler before the next line, so the spy can be read
    // at once.
    emit screen->List1->itemDoubleClicked(screen->List1->item(1));
    ASSERT_EQ(cards.opened.size(), 3u);
    EXPECT_EQ(cards.opened[2].mainSlotNom, "Sujet");
}

TEST_F(ContractsScreen, AClubWithoutPlayersLeavesTheButtonsIdle)
{
    TestLeague league;
    ::Run.UserTeam = kTeam;
    // The club exists but has no player, so there is no current row for the buttons to work on.
    league.AddTeam(kTeam);
    ContractCardSpy cards;
    auto* screen = new frmContrats;
    ShowAtTopLeft(screen);
    EXPECT_EQ(screen->List1->count(), 0);
    click(screen->Command4);
    click(screen->Command1);
    EXPECT_TRUE(cards.opened.empty());
}

}  // namespace
