/*
 * Checks how a club settles single contracts: the arbitration rules and window, the qualifying
 * offer and its window, and the queue of free-agent bids. The window tests share one path: a
 * fixture inserts a player, fills the global ::Run state, opens his row as the current query and
 * only then builds the window, which works from both. A button press must then clear
 * ::Run.WaitFlag, record one action and update the player's row, unless the input is refused.
 * Message boxes and random draws are scripted before the click that uses them.
 */
#include "ContractsFixture.h"

#include "contracts/Arbitration.h"
#include "contracts/FreeAgentBids.h"
#include "contracts/QualifyingOffer.h"
#include "contracts/UpDownArrows.h"
#include "contracts/frmArbitrage.h"
#include "contracts/frmQualify.h"
#include "data/DeskUtilities.h"
#include "platform/Formats.h"
#include "support/ScriptedRandom.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using Audio = RecordingAudio::Event;
using Verb = RecordingAudio::Verb;

TEST(ArbitrationJudge, PenaltyByTheOffersShareOfTheDemand)
{
    struct Case { double ratio; int penalty; } cases[] = {
        {0.95, 1}, {0.9, 3}, {0.85, 3}, {0.8, 5}, {0.75, 5}, {0.7, 10}, {0.65, 10}, {0.6, 15}, {0.55, 15},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArbitrationPenalty(c.ratio), c.penalty) << c.ratio;
    // Exactly 0.9 and 0.6 of a demand, as the division gives them.
    EXPECT_EQ(ArbitrationPenalty(900000.0 / 1000000.0), 3);
    EXPECT_EQ(ArbitrationPenalty(1200000.0 / 2000000.0), 15);
}

TEST(ArbitrationJudge, RulingByOfferScoreAndDraw)
{
    using O = ArbitrationOutcome;
    struct Case {
        double offer;
        int score;
        std::optional<float> r;  // no draw expected without one
        O outcome;
    } cases[] = {
        {1000000, 3, {}, O::TimeWasted},  {1200000, 30, {}, O::TimeWasted}, {500000, 30, {}, O::Player},
        {950000, 30, 0.98f, O::Club},     // draw 29: 29 > 29 is false
        {950000, 30, 0.99f, O::Player},   // draw 30
        {950000, 15, 0.45f, O::Club},     // draw 14, at most 15 - 1
        {950000, 15, 0.49f, O::Player},   // draw 15
        {610000, 3, 0.0f, O::Player},     // draw 1 against 3 - 10
        {850000, 20, 0.55f, O::Club},     // draw 17, penalty 3
        {850000, 20, 0.6f, O::Player},    // draw 18
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offer << " score " << c.score);
        ScriptedRandom draws;
        // Rows without a draw leave the script empty, because the amount alone decides: an offer
        // at or above the demand wastes the judge's time, and half the demand loses even with a
        // score of 30.
        if (c.r)
            draws.push({*c.r});
        EXPECT_EQ(JudgeArbitration(c.offer, 1000000, c.score), c.outcome);
    }
    EXPECT_EQ(GrantedSalary(O::Player, 800000, 1000000), 1000000);
    EXPECT_EQ(GrantedSalary(O::Club, 800000, 1000000), 800000);
    // A wasted hearing grants the offer, not the demand, so an offer of 1100000 against 1000000
    // costs the club the higher sum.
    EXPECT_EQ(GrantedSalary(O::TimeWasted, 1100000, 1000000), 1100000);
}

// An expiring player sent to arbitration, current on the main slot as the season's end leaves him.
struct ArbitrationCase : ContractLeague {
    // A QPointer turns null if the window deletes itself on closing, so tests can check for that
    // before calling isVisible().
    QPointer<frmArbitrage> window;
    float demand = 0;

    explicit ArbitrationCase(const QString& position = "LW", double overall = 72)
    {
        AddSkater("Luc Arbitre", "Boston", position,
                  {{"Age", 26}, {"Experience", 5}, {"Overall", overall}, {"AnneeCont", 0}, {"Salaire", 1000000.0},
                   {"LineNormal", 5}, {"LinePP", 1}, {"LineSH", 2}, {"LineF", 3}, {"Emotion", 2}});
        ::Run.ContractYears = 1;
        // The demand is computed for one year, the term the window is expected to use.
        // ContractYears is then set to 3 and the ceiling to 12000000, so the tests can tell
        // whether the window replaces both values.
        ComputeSalaryDemand("Luc Arbitre");
        demand = std::min(::Run.AskedSalary, 10000000.0f);
        ::Run.PlayerName = "Luc Arbitre";
        ::Run.SalaryCeiling = 0.2f * 60000000.0f;  // what the season's end set
        ::Run.ContractYears = 3;
        ::Run.WaitFlag = true;
        // Must come before the window is built, which takes the player from the current record.
        OpenLeagueQuery("Select * From tblJoueurs Where Nom = ?", {"Luc Arbitre"});
        window = new frmArbitrage;
        ShowAtTopLeft(window);
    }
};

TEST(ArbitrationWindow, ShowsTheOneYearDemandHeldToThisSeasonsCeiling)
{
    ArbitrationCase c;
    EXPECT_EQ(c.window->windowTitle(), "Arbitrage");
    // The fixture left 3 years and a ceiling of 12000000; opening the window must change them to 1
    // and 10000000.
    EXPECT_EQ(::Run.ContractYears, 1);
    EXPECT_EQ(::Run.SalaryCeiling, 10000000.0f);
    EXPECT_EQ(c.window->Label1->text(), "Luc Arbitre, ailier gauche");
    EXPECT_EQ(c.window->Label2->text(), "26 ans");
    EXPECT_EQ(c.window->Label3->text(), "Désire obtenir " + Money(c.demand));
    EXPECT_EQ(c.window->Label4->text(), "Veuillez soumettre votre offre à Monsieur Luc Arbitre...");
    // The offer box starts at the full demand, which is why submitting it untouched counts as
    // wasting the judge's time.
    EXPECT_EQ(c.window->Text1->text(), Money(c.demand));
    EXPECT_TRUE(c.audio.events().empty());
}

TEST(ArbitrationWindow, ADemandAboveTheCeilingIsTheCeilingExactly)
{
    ContractLeague league;
    league.AddGoalie("Star Gardien", "Boston", {{"Age", 29}, {"Experience", 5}, {"Overall", 99}});
    // The ceiling is a fifth of MaxPlafond: 0.2 * 2000000 = 400000, which the demand must equal
    // exactly.
    league.SetSettings({{"MaxPlafond", 2000000.0}});
    ::Run.PlayerName = "Star Gardien";
    OpenLeagueQuery("Select * From tblGardiens Where Nom = ?", {"Star Gardien"});
    frmArbitrage goalie;
    EXPECT_EQ(::Run.AskedSalary, 400000.0f);
    EXPECT_EQ(goalie.Label1->text(), "Star Gardien, gardien");
    // The offer already stands at the ceiling, so the up arrow must leave it at 400000.
    goalie.UpDown1->upButton()->click();
    EXPECT_EQ(goalie.Text1->text(), Money(400000));
}

TEST(ArbitrationWindow, PositionWords)
{
    const std::pair<const char*, const char*> cases[] = {
        {"C", ", centre"}, {"RW", ", ailier droit"}, {"D", ", défenseur"}, {"LW", ", ailier gauche"}};
    for (const auto& [position, word] : cases) {
        ArbitrationCase c(position);
        EXPECT_EQ(c.window->Label1->text(), "Luc Arbitre" + QString::fromUtf8(word));
    }
}

TEST(ArbitrationWindow, TheUntouchedOfferWastesTheJudgesTime)
{
    ArbitrationCase c;
    c.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Décision du juge"),
                        QStringLiteral("Pourquoi m'avoir fait perdre mon temps ? J'accorde le salaire mentionné par "
                                       "M.Tremblay !"));
    QTest::mouseClick(c.window->Command2, Qt::LeftButton);

    // Either outcome counts as closed: the window may be deleted already or merely hidden.
    EXPECT_TRUE(c.window.isNull() || !c.window->isVisible());
    EXPECT_FALSE(::Run.WaitFlag);
    const QString sound = ::Run.AppFolder + "\\Musique\\Boing.mp3";
    ASSERT_FALSE(c.audio.events().empty());
    // The sound must have been played and then stopped, with the stop as the last audio event, so
    // no music runs on after the ruling.
    EXPECT_EQ(c.audio.events().back(), (Audio{Verb::Stop, AudioChannel::Music, AppPath(sound)}));
    EXPECT_NE(std::find(c.audio.events().begin(), c.audio.events().end(),
                        Audio{Verb::Play, AudioChannel::Music, AppPath(sound)}),
              c.audio.events().end());
    EXPECT_EQ(c.Actions(),
              (std::vector<QStringList>{Record("WWW", {"Boston", "Luc Arbitre", WholeDollars(c.demand), "1", "Oui"})}));
    const QString who = "Nom = 'Luc Arbitre'";
    EXPECT_EQ(c.Get("tblJoueurs", "Salaire", who).toDouble(), c.demand);
    EXPECT_EQ(c.Get("tblJoueurs", "AnneeCont", who).toInt(), 1);
    // Going through a ruling lowers Emotion by 3, from 2 to -1.
    EXPECT_EQ(c.Get("tblJoueurs", "Emotion", who).toInt(), -1);
    EXPECT_EQ(c.Get("tblJoueurs", "Equipe", who).toString(), "Boston");
}

// At 0.95 of the demand the penalty is 1, so a score of 15 leaves 14. The value 0.45 draws 14,
// which does not exceed it, and the club wins; 0.49 draws 15 and the player wins.
TEST(ArbitrationWindow, TheClubOrThePlayerWinsByTheDraw)
{
    struct Case { float r; bool clubWins; } cases[] = {{0.45f, true}, {0.49f, false}};
    for (const Case& k : cases) {
        // A fresh league for each case, because a ruling closes the window and rewrites the
        // player's row.
        ArbitrationCase c;
        // 0.95 of the demand, club score 15: the club wins on a draw of 14 or less.
        const double offer = RoundHalfEven(0.95 * c.demand);
        // The offer was rounded to whole dollars, so the amount read back from the text can be
        // compared exactly with the stored salary.
        c.window->Text1->setText(Money(offer));
        ScriptedRandom draws{k.r};
        c.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Décision du juge"),
                            k.clubWins ? QStringLiteral("Je me dois de donner raison aux dirigeants !")
                                       : QStringLiteral("Je me dois de donner raison à Luc Arbitre !"));
        QTest::mouseClick(c.window->Command2, Qt::LeftButton);
        const double granted = k.clubWins ? offer : c.demand;
        EXPECT_EQ(c.Actions(), (std::vector<QStringList>{
                                   Record("WWW", {"Boston", "Luc Arbitre", WholeDollars(granted), "1", "Oui"})}));
        EXPECT_EQ(c.Get("tblJoueurs", "Salaire", "Nom = 'Luc Arbitre'").toDouble(), granted);
        const QString sound = k.clubWins ? "\\Musique\\WinArbit.mp3" : "\\Musique\\LoseArbit.mp3";
        EXPECT_NE(std::find(c.audio.events().begin(), c.audio.events().end(),
                            Audio{Verb::Play, AudioChannel::Music, AppPath(::Run.AppFolder + sound)}),
                  c.audio.events().end());
    }
    // The judge names the winner, except after a wasted hearing, where he addresses the club's
    // manager, passed as the second argument.
    const RulingTexts club = DescribeRuling(ArbitrationOutcome::Club, "Tremblay", "Luc");
    EXPECT_EQ(club.judge, "Je considére que M.Tremblay a eu les meilleurs arguments...");
    EXPECT_EQ(DescribeRuling(ArbitrationOutcome::Player, "Tremblay", "Luc").judge,
              "Je considére que M.Luc a eu les meilleurs arguments...");
    EXPECT_EQ(DescribeRuling(ArbitrationOutcome::TimeWasted, "Tremblay", "Luc").judge,
              "M.Tremblay, vous êtes un très mauvais négociateur...");
}

// A refusal must change nothing: the window stays open, WaitFlag stays set and no action is
// recorded. That is what lets the loop try all five texts in the same window. Zero is refused too,
// as are negatives written with a minus sign or in parentheses.
TEST(ArbitrationWindow, ATypedOfferThatIsNoPositiveAmountIsRefusedWithoutARuling)
{
    ArbitrationCase c;
    const QString negative = FormatCurrency(-500000);  // the desk's own form: in parentheses
    for (const QString& typed : {QStringLiteral("beaucoup"), QStringLiteral("-500000"), negative,
                                 QStringLiteral("(500 000,00 $)"), QStringLiteral("0")}) {
        SCOPED_TRACE(typed.toStdString());
        c.window->Text1->setText(typed);
        c.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Arbitrage"),
                            QStringLiteral("Veuillez inscrire un montant valide pour votre offre."));
        QTest::mouseClick(c.window->Command2, Qt::LeftButton);
        EXPECT_TRUE(c.dialogs.allAnswered());
        EXPECT_TRUE(c.window && c.window->isVisible());
        EXPECT_TRUE(::Run.WaitFlag);
        EXPECT_TRUE(c.Actions().empty());
    }
    // A typed number is taken as it is written.
    c.window->Text1->setText("600000");
    // The arrow starts from the typed text, not from the demand, and takes off 50000: 600000
    // becomes 550000 and is rewritten in the currency format.
    QTest::mouseClick(c.window->UpDown1->downButton(), Qt::LeftButton);
    EXPECT_EQ(c.window->Text1->text(), Money(550000));
}

// Releasing needs no offer and no judge: no box or draw is scripted. The record carries zeros and
// "Non", and the row loses its team, salary, years and all four line places.
TEST(ArbitrationWindow, ReleasingThePlayerMakesHimAFreeAgentWhoWillNotCome_Back)
{
    ArbitrationCase c;
    QTest::mouseClick(c.window->Command3, Qt::LeftButton);
    EXPECT_FALSE(::Run.WaitFlag);
    EXPECT_EQ(c.Actions(), (std::vector<QStringList>{Record("WWW", {"Boston", "Luc Arbitre", "0", "0", "Non"})}));
    const QString who = "Nom = 'Luc Arbitre'";
    EXPECT_EQ(c.Get("tblJoueurs", "Equipe", who).toString(), "FA");
    EXPECT_EQ(c.Get("tblJoueurs", "FAWant", who).toInt(), 1);
    EXPECT_EQ(c.Get("tblJoueurs", "Salaire", who).toDouble(), 0.0);
    EXPECT_EQ(c.Get("tblJoueurs", "AnneeCont", who).toInt(), 0);
    for (const char* line : {"LineNormal", "LinePP", "LineSH", "LineF"})
        EXPECT_EQ(c.Get("tblJoueurs", line, who).toInt(), 0) << line;
    // Unlike a ruling, which takes 3 off, a release leaves Emotion at 2.
    EXPECT_EQ(c.Get("tblJoueurs", "Emotion", who).toInt(), 2);
}

// Up to and including 660000 the offer adds 10%, up to and including 1000000 it adds 5%, and above
// that it repeats the salary. Results are whole dollars: 660001 * 1.05 = 693001.05 gives 693001.
// The ceiling is applied before the floor of 525000, so 900000 under a ceiling of 500000 still
// yields 525000.
TEST(QualifyingOffers, AmountByExpiringSalaryCeilingAndFloor)
{
    struct Case { double salary, ceiling; float amount; } cases[] = {
        {600000, 1e7, 660000},   {660000, 1e7, 726000},     {660001, 1e7, 693001},   {1000000, 1e7, 1050000},
        {1000001, 1e7, 1000001}, {400000, 1e7, 525000},     {12000000, 1e7, 1e7},    {900000, 500000, 525000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QualifyingAmount(c.salary, c.ceiling), c.amount) << c.salary;
    EXPECT_EQ(QualifyingQuestion(660000, "Luc"),
              "Voulez-vous vous prévaloir de l'offre qualificative de " + Money(660000) + " sur Luc?");
}

// Holds a skater and a goalie, both with expired contracts, so one fixture covers both tables; no
// window exists until Open is called.
struct QualifyCase : ContractLeague {
    QPointer<frmQualify> window;
    QualifyCase()
    {
        AddSkater("Jeune Qualifie", "Boston", "RW",
                  {{"Age", 22}, {"Experience", 2}, {"AnneeCont", 0}, {"Salaire", 600000.0}, {"LineNormal", 9},
                   {"LinePP", 2}});
        AddGoalie("Gardien Qualifie", "Boston",
                  {{"Age", 22}, {"Experience", 2}, {"AnneeCont", 0}, {"Salaire", 1000001.0}, {"BenchPos", 2}});
    }
    // Sets the state the window relies on, then builds it. WaitFlag is raised here so that a test
    // can see the answer clear it.
    void Open(const QString& table, const QString& nom)
    {
        ::Run.PlayerName = nom;
        ::Run.WaitFlag = true;
        // The table name is joined into the text because SQL placeholders can stand for values
        // only; the player's name is bound.
        OpenLeagueQuery("Select * From " + table + " Where Nom = ?", {nom});
        window = new frmQualify;
        ShowAtTopLeft(window);
    }
};

TEST(QualifyingOfferWindow, YesKeepsThePlayerForOneYear)
{
    QualifyCase c;
    c.Open("tblJoueurs", "Jeune Qualifie");
    EXPECT_EQ(c.window->windowTitle(), "Offre qualificative");
    EXPECT_EQ(c.window->Label1->text(),
              "Voulez-vous vous prévaloir de l'offre qualificative de " + Money(660000) + " sur Jeune Qualifie?");
    // Accepting stores 600000 * 1.1 = 660000 for one year and leaves the team and line places
    // alone.
    QTest::mouseClick(c.window->Command1, Qt::LeftButton);
    EXPECT_FALSE(::Run.WaitFlag);
    EXPECT_TRUE(c.window.isNull() || !c.window->isVisible());
    EXPECT_EQ(c.Actions(), (std::vector<QStringList>{Record("YYY", {"Boston", "Jeune Qualifie", "660000", "1", "Oui"})}));
    const QString who = "Nom = 'Jeune Qualifie'";
    EXPECT_EQ(c.Get("tblJoueurs", "Salaire", who).toDouble(), 660000.0);
    EXPECT_EQ(c.Get("tblJoueurs", "AnneeCont", who).toInt(), 1);
    EXPECT_EQ(c.Get("tblJoueurs", "Equipe", who).toString(), "Boston");
    EXPECT_EQ(c.Get("tblJoueurs", "LinePP", who).toInt(), 2);
    EXPECT_EQ(c.Get("tblJoueurs", "FAWant", who).toInt(), 0);
}

TEST(QualifyingOfferWindow, NoLetsAGoalieGoToFreeAgency)
{
    QualifyCase c;
    c.Open("tblGardiens", "Gardien Qualifie");
    // Just over 1000000 there is no raise, so the offer equals the expiring salary.
    EXPECT_EQ(::Run.AskedSalary, 1000001.0f);
    // Declining writes zeros to the record instead of the offered amount, and the goalie's bench
    // place is cleared along with his contract.
    QTest::mouseClick(c.window->Command2, Qt::LeftButton);
    EXPECT_FALSE(::Run.WaitFlag);
    EXPECT_EQ(c.Actions(), (std::vector<QStringList>{Record("YYY", {"Boston", "Gardien Qualifie", "0", "0", "Non"})}));
    const QString who = "Nom = 'Gardien Qualifie'";
    EXPECT_EQ(c.Get("tblGardiens", "Equipe", who).toString(), "FA");
    EXPECT_EQ(c.Get("tblGardiens", "FAWant", who).toInt(), 1);
    EXPECT_EQ(c.Get("tblGardiens", "BenchPos", who).toInt(), 0);
    EXPECT_EQ(c.Get("tblGardiens", "Salaire", who).toDouble(), 0.0);
    EXPECT_EQ(c.Get("tblGardiens", "AnneeCont", who).toInt(), 0);
}

// A club holds at most three bids. Each new one takes the next free priority, and once three exist
// the newcomer replaces the third while the first two stay.
TEST(FreeAgentBids, PlacesUpToThreeThenTheThirdIsReplaced)
{
    ContractLeague league;
    league.AddSkater("Un", "FA", "C", {{"Overall", 61}});
    league.AddSkater("Deux", "FA", "D", {{"Overall", 62}});
    league.AddSkater("Trois", "FA", "LW", {{"Overall", 63}});
    league.AddSkater("Quatre", "FA", "RW", {{"Overall", 64}});
    // Another club's bid at priority 3 must neither count towards Boston's three nor be the one
    // replaced.
    league.Insert("tblFreeAgentsOffers", {{"Nom", "Autre"}, {"Equipe", "Montreal"}, {"Priority", 3}});
    auto bids = [&] {
        std::vector<std::pair<QString, int>> out;
        Recordset rs = league.db().Query("SELECT * FROM tblFreeAgentsOffers WHERE Equipe = 'Boston' ORDER BY Priority");
        for (; !rs.IsEOF(); rs.MoveNext())
            out.emplace_back(rs["Nom"].toString(), rs["Priority"].toInt());
        return out;
    };
    using Bids = std::vector<std::pair<QString, int>>;

    WriteFreeAgentBid("Un", 700000, 2);
    // The priority given to the bid is also left in ::Run, as text.
    EXPECT_EQ(::Run.QueuePriority, "1");
    WriteFreeAgentBid("Deux", 800000, 3);
    WriteFreeAgentBid("Trois", 900000, 4);
    EXPECT_EQ(bids(), (Bids{{"Un", 1}, {"Deux", 2}, {"Trois", 3}}));
    // With three bids in place, Quatre takes priority 3 and Trois drops out of the queue.
    WriteFreeAgentBid("Quatre", 1000000, 1);
    EXPECT_EQ(bids(), (Bids{{"Un", 1}, {"Deux", 2}, {"Quatre", 3}}));
    EXPECT_EQ(league.Get("tblFreeAgentsOffers", "Salaire", "Nom = 'Quatre'").toDouble(), 1000000.0);
    EXPECT_EQ(league.Get("tblFreeAgentsOffers", "AnneeCont", "Nom = 'Quatre'").toInt(), 1);
    // Position and Overall are not passed in the call, so they have to come from the player's own
    // row.
    EXPECT_EQ(league.Get("tblFreeAgentsOffers", "Position", "Nom = 'Quatre'").toString(), "RW");
    EXPECT_EQ(league.Get("tblFreeAgentsOffers", "Overall", "Nom = 'Quatre'").toInt(), 64);

    // After the list removed bid 1 and renumbered the others, the next bid comes third.
    league.db().Exec("DELETE FROM tblFreeAgentsOffers WHERE Nom = 'Un'");
    // The renumbering is done by hand here, closing the gap left by the deleted bid. With two bids
    // left, the next one must be added as third without replacing Quatre.
    league.Update("tblFreeAgentsOffers", {{"Priority", 1}}, "Nom = 'Deux'");
    league.Update("tblFreeAgentsOffers", {{"Priority", 2}}, "Nom = 'Quatre'");
    WriteFreeAgentBid("Un", 700000, 2);
    EXPECT_EQ(bids(), (Bids{{"Deux", 1}, {"Quatre", 2}, {"Un", 3}}));
    EXPECT_EQ(league.Count("tblFreeAgentsOffers", "Equipe = 'Montreal'"), 1);
}

}  // namespace
