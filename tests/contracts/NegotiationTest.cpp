/*
 * Tests contract talks, from the rules for length, arrows and amounts to whole negotiations
 * clicked through in frmOffrirContrat. The state of a talk lies in the global Run (mode, player,
 * demand, years, ceiling), so it must be prepared before the window is built. Run.ContractMode
 * decides the outcome: in After and Prospects the player answers at once, in the other modes the
 * offer is only recorded for later. In the window Command1 takes the demand, Command3 sends the
 * user's own offer and Command4 breaks off; the tests then read the tables, the recorded actions
 * and the scripted dialogs.
 */
#include "ContractsFixture.h"

#include "contracts/UpDownArrows.h"
#include "contracts/frmOffrirContrat.h"
#include "desk/ScreenRegistry.h"
#include "support/ScriptedRandom.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The message of an easy signing, expected after no refusal and also after one.
const QString kSigned = "Super ! Voilà le genre de négociations que j'aime : Courte et fructueuse !";

TEST(NegotiationRules, ContractLengthByAgeAndExperience)
{
    // The ages sit on the edges of the bands: 2 years below 20, 4 from 20 to 24, 3 from 25 to 31,
    // 2 from 32 to 35 and 1 at 36. Without experience the answer is 2 even at 24, where the age
    // would give 4.
    struct Case { int age, experience; qint16 years; } cases[] = {
        {19, 3, 2}, {20, 3, 4}, {24, 3, 4}, {25, 3, 3}, {31, 3, 3}, {32, 3, 2}, {35, 3, 2}, {36, 3, 1}, {24, 0, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContractYearsByAge(c.age, c.experience), c.years) << c.age << " ans, " << c.experience;
}

TEST(NegotiationRules, ArrowsStopExactlyAtTheirBounds)
{
    // A step is 50,000, cut at the floor: 540,000 would fall to 490,000, so 525,000 comes back.
    EXPECT_EQ(SalaryArrowDown(540000), 525000);
    EXPECT_EQ(SalaryArrowDown(525000), 525000);
    EXPECT_EQ(SalaryArrowDown(1234567), 1184567);  // steps start from the demand
    // 1,980,000 plus a step would be 2,030,000, so the result is cut to the ceiling.
    EXPECT_EQ(SalaryArrowUp(1980000, 2000000), 2000000);
    EXPECT_EQ(SalaryArrowUp(2000000, 2000000), 2000000);
    EXPECT_EQ(SalaryArrowUp(1234567, 2000000), 1284567);

    // The limit is 6 years for Negociation 9 and 10, 5 for 6 and 8, and 4 for 1 and 5.
    struct Case { int negociation, max; } cases[] = {{9, 6}, {10, 6}, {8, 5}, {6, 5}, {5, 4}, {1, 4}};
    for (const Case& c : cases) {
        int box = 2;
        // Eight steps from 2 would reach 10, more than any limit here, so the box must have
        // stopped by itself.
        for (int i = 0; i < 8; ++i)
            box = YearsArrowUp(box, c.negociation);
        EXPECT_EQ(box, c.max) << "Negociation " << c.negociation;
        EXPECT_EQ(MaxContractYears(c.negociation), c.max);
    }
    EXPECT_EQ(YearsArrowDown(2), 1);
    EXPECT_EQ(YearsArrowDown(1), 1);
}

TEST(NegotiationRules, AmountsReadBackFromTheirBoxes)
{
    // ReadAmount has to undo Money, sign included, because the offer is kept as formatted text in
    // its box.
    EXPECT_EQ(ReadAmount(Money(1250000)), 1250000.0);
    EXPECT_EQ(ReadAmount(Money(-525000)), -525000.0);
    EXPECT_EQ(ReadAmount("1500000"), 1500000.0);
    // Blanks and the dollar sign are dropped and the comma is the decimal mark; a second comma
    // makes the text unreadable, as the case 1,2,3 shows.
    EXPECT_EQ(ReadAmount(" 1 500 000,50 $ "), 1500000.5);
    // Unreadable or empty text gives no value rather than zero, so it cannot be taken for an offer
    // of 0.
    EXPECT_EQ(ReadAmount("abc"), std::nullopt);
    EXPECT_EQ(ReadAmount(""), std::nullopt);
    EXPECT_EQ(ReadAmount("1,2,3"), std::nullopt);
    EXPECT_EQ(WholeDollars(12345678.0), "12345678");  // never in exponent form
    EXPECT_EQ(WholeDollars(2500000.5), "2500000");
}

TEST(NegotiationDisplay, IrritationCeilingAndRenegotiationFloor)
{
    // Refusals raise the demand: 1 adds nothing, 2 add 10 %, 3 add 20 %, 4 add 30 % and 7 add 40
    // %. The ceiling then cuts it, so 1,300,000 becomes 1,250,000. In ReNegociate a demand under
    // the present salary becomes that salary plus 5 %: 3,000,000 gives 3,150,000, even above a
    // ceiling of 2,000,000.
    struct Case {
        const char* mode;
        float asked;
        int tired;
        float ceiling;
        double salaire;
        float shown;
        const char* mood;
    } cases[] = {
        {"After", 1000000, 2, 10000000, 900000, 1100000, " commence à être un peu irrité."},
        {"After", 1000000, 7, 10000000, 900000, 1400000, " vous trouve très irrespectueux !"},
        {"After", 1000000, 1, 10000000, 900000, 1000000, " est ouvert à négocier."},
        {"After", 1000000, 3, 10000000, 900000, 1200000, " ne comprend pas votre obstination."},
        {"After", 1000000, 4, 10000000, 900000, 1300000, " est fâché par votre attitude."},
        {"After", 1000000, 4, 1250000, 900000, 1250000, " est fâché par votre attitude."},
        {"ReNegociate", 2500000, 0, 2000000, 3000000, 3150000, " est ouvert à négocier."},
        {"ReNegociate", 3200000, 0, 4000000, 3000000, 3200000, " est ouvert à négocier."},
        {"FreeAgents", 2500000, 0, 2000000, 3000000, 2000000, " est ouvert à négocier."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.asked << " fatigue " << c.tired);
        // A new league for each case, since the same player is added again with other values.
        ContractLeague league;
        league.AddSkater("Marc Savard", "Boston", "C", {{"TiredNego", c.tired}, {"Salaire", c.salaire}});
        ::Run.ContractMode = c.mode;
        ::Run.PlayerName = "Marc Savard";
        ::Run.AskedSalary = c.asked;
        ::Run.ContractYears = 3;
        ::Run.SalaryCeiling = c.ceiling;
        // Besides returning the texts, the call writes the adjusted demand back to
        // Run.AskedSalary, so the Run fields must be set before it.
        const NegotiationView view = PrepareNegotiationView();
        EXPECT_EQ(::Run.AskedSalary, c.shown);
        EXPECT_EQ(view.mood, "Marc Savard" + QString::fromUtf8(c.mood));
        EXPECT_EQ(view.demand, Money(c.shown) + " pour 3 ans");
        EXPECT_EQ(view.tiredNego, c.tired);
        // The player is left current on the main slot, for his card.
        EXPECT_EQ(::Run.MainRecordset["Nom"].toString(), "Marc Savard");
    }
    // A single year is written out as "un an" instead of a number.
    EXPECT_EQ(DemandText(1000000, 1), Money(1000000) + " pour un an");
}

// The window of the season's end for an unrestricted veteran, as the renegotiation opens it.
struct AfterTalk : ContractLeague {
    // Becomes null when the window is deleted. The tests therefore accept either a null pointer or
    // a hidden window as closed.
    QPointer<frmOffrirContrat> window;
    // The demand for three years without irritation, kept as a float like Run.AskedSalary so that
    // the texts made from both agree.
    float demand3 = 0;

    // tiredNego is the number of refusals already stored on the player's row when the talk opens.
    explicit AfterTalk(int tiredNego = 0)
    {
        // The line fields start above zero so that a signing, which clears the special units, can
        // be told from a break-off, which leaves the row's lines alone.
        AddSkater("Paul Veteran", "Boston", "D",
                  {{"Age", 30}, {"Experience", 9}, {"Overall", 72}, {"Potentiel", 12}, {"AnneeCont", 0},
                   {"Salaire", 1500000.0}, {"TiredNego", tiredNego}, {"LineNormal", 6}, {"LinePP", 2},
                   {"LineSH", 3}, {"LineF", 1}});
        // 14 is the highest line number among the healthy players, so a newly signed skater gets
        // 15; counting the injured player's 20 would give 21.
        AddSkater("Premier Trio", "Boston", "C", {{"LineNormal", 14}});
        AddSkater("Blesse Grave", "Boston", "C", {{"LineNormal", 20}, {"Injury", true}});
        demand3 = Demand("Paul Veteran", 3);
        // The ceiling is a fifth of 60,000,000, or 12,000,000, well clear of the offers made here.
        PrepareTalk("After", "Paul Veteran", 3, 0.2f * 60000000.0f);
        ::Run.CallerTag = "FA";
        ::Run.WaitFlag = true;
        // The window takes its player and demand from Run, so it is created only after the fields
        // above are set.
        window = new frmOffrirContrat;
        ShowAtTopLeft(window);
    }
    void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void Up(UpDownArrows* arrows, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            Click(arrows->upButton());
    }
    void Down(UpDownArrows* arrows, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            Click(arrows->downButton());
    }
};

TEST(NegotiationWindow, ShowsThePlayerAndHisDemandWithTheCardOnlyAtTheSeasonsEnd)
{
    AfterTalk talk;
    ASSERT_TRUE(talk.window);
    EXPECT_EQ(talk.window->windowTitle(), "Négociation de contrat");
    EXPECT_EQ(talk.window->Label1->text(), "Paul Veteran");
    EXPECT_EQ(talk.window->Label3->text(), Money(talk.demand3) + " pour 3 ans");
    EXPECT_EQ(talk.window->Label5->text(), "Paul Veteran est ouvert à négocier.");
    EXPECT_EQ(talk.window->Text1->text(), Money(talk.demand3));
    EXPECT_EQ(talk.window->Text3->text(), "3");
    EXPECT_FALSE(talk.window->Command2->isHidden());

    // InitForm fills the same window again for each mode, which shows that the card button is
    // hidden again and not just left out at creation.
    for (const char* mode : {"FreeAgents", "NewFreeAgents", "Prospects", "ReNegociate", "FindPlayer"}) {
        ::Run.ContractMode = mode;
        talk.window->InitForm();
        EXPECT_TRUE(talk.window->Command2->isHidden()) << mode;
    }
}

TEST(NegotiationWindow, AnOfferAboveTheDemandSignsAtTheOfferWithItsRecord)
{
    AfterTalk talk;
    // Two steps of 50,000 put the offer 100,000 above the demand.
    talk.Up(talk.window->UpDown1, 2);
    talk.Up(talk.window->UpDown3);  // Negociation 5: at most 4 years
    talk.Up(talk.window->UpDown3);
    EXPECT_EQ(talk.window->Text3->text(), "4");
    // Back to three years, the length for which demand3 was computed.
    talk.Down(talk.window->UpDown3);
    const double offer = talk.demand3 + 100000.0;
    ASSERT_EQ(talk.window->Text1->text(), Money(offer));
    // The answer must be scripted before the click, because the message box opens while the click
    // is being handled.
    talk.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Succès signature"), kSigned);

    talk.Click(talk.window->Command3);

    EXPECT_TRUE(talk.dialogs.allAnswered());
    EXPECT_TRUE(talk.window.isNull() || !talk.window->isVisible());
    // The fixture raised this flag before opening the window; the end of the talk lowers it, while
    // a refusal leaves it raised.
    EXPECT_FALSE(::Run.WaitFlag);
    // The record holds the club, the player, the salary in whole dollars, the years and Oui for a
    // signature.
    EXPECT_EQ(talk.Actions(), (std::vector<QStringList>{
                                  Record("ZZZ", {"Boston", "Paul Veteran", WholeDollars(offer), "3", "Oui"})}));
    const QString who = "Nom = 'Paul Veteran'";
    EXPECT_EQ(talk.Get("tblJoueurs", "Salaire", who).toDouble(), offer);
    EXPECT_EQ(talk.Get("tblJoueurs", "AnneeCont", who).toInt(), 3);
    EXPECT_EQ(talk.Get("tblJoueurs", "Equipe", who).toString(), "Boston");
    // Behind the club's healthy players (the injured one does not count), out of the special units.
    EXPECT_EQ(talk.Get("tblJoueurs", "LineNormal", who).toInt(), 15);
    for (const char* line : {"LinePP", "LineSH", "LineF"})
        EXPECT_EQ(talk.Get("tblJoueurs", line, who).toInt(), 0) << line;
    // A signing at the season's end writes no news, unlike that of a prospect.
    EXPECT_EQ(talk.Count("tblHeadlinesAction"), 0);
}

TEST(NegotiationWindow, ARefusedOfferIrritatesThePlayerAndRaisesTheNextDemand)
{
    // Two refusals are already on his row, so the talk opens in an irritated mood.
    AfterTalk talk(2);
    // The window shows the demand raised by a tenth; the test demand is the same.
    const float shown = WithIrritation(talk.demand3, 2);
    ASSERT_EQ(talk.window->Text1->text(), Money(shown));
    // One step down puts the offer 50,000 under the demand he is tested against, which is enough
    // for a refusal.
    talk.Down(talk.window->UpDown1);
    // The draw only picks the wording of the refusal; the third answer is expected below.
    ScriptedRandom draws{0.5f};  // 1 + round(1.5) = 3
    talk.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Refus de l'offre"),
                           QStringLiteral("Je crois que nous pourrions obtenir beaucoup plus dans une autre équipe..."));

    talk.Click(talk.window->Command3);

    ASSERT_TRUE(talk.window && talk.window->isVisible());
    EXPECT_TRUE(::Run.WaitFlag);
    // The count goes from 2 to 3 on the player's row, so it outlasts the window.
    EXPECT_EQ(talk.Get("tblJoueurs", "TiredNego", "Nom = 'Paul Veteran'").toInt(), 3);
    EXPECT_TRUE(talk.Actions().empty());
    // A fresh demand for the default length (3 years at 30), raised by two tenths.
    const float next = WithIrritation(talk.Demand("Paul Veteran", 3), 3);
    EXPECT_EQ(::Run.AskedSalary, next);
    EXPECT_EQ(talk.window->Text1->text(), Money(next));
    EXPECT_EQ(talk.window->Label5->text(), "Paul Veteran ne comprend pas votre obstination.");
    // The window's own count agrees with the row, and it selects the signing message below.
    EXPECT_EQ(talk.window->refusals(), 3);

    // Taking the new demand signs it, with the word of a player refused three times.
    talk.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Succès signature"),
                           QStringLiteral("Je ne suis pas convaincu de votre désir de m'avoir dans votre équipe, mais "
                                          "bon, l'argent a parlé"));
    // Command1 accepts the demand as shown, so there is no offer to test and no further refusal.
    talk.Click(talk.window->Command1);
    EXPECT_EQ(talk.Actions(), (std::vector<QStringList>{
                                  Record("ZZZ", {"Boston", "Paul Veteran", WholeDollars(next), "3", "Oui"})}));
    EXPECT_FALSE(::Run.WaitFlag);
}

TEST(NegotiationWindow, BreakingOffAtTheSeasonsEndFreesThePlayerWithARecord)
{
    AfterTalk talk;
    // No dialog is scripted: breaking off asks nothing and shows no message.
    talk.Click(talk.window->Command4);

    EXPECT_FALSE(::Run.WaitFlag);
    EXPECT_TRUE(talk.window.isNull() || !talk.window->isVisible());
    // The same kind of record as a signing, but with salary and years at 0 and Non at the end.
    EXPECT_EQ(talk.Actions(), (std::vector<QStringList>{Record("ZZZ", {"Boston", "Paul Veteran", "0", "0", "Non"})}));
    const QString who = "Nom = 'Paul Veteran'";
    EXPECT_EQ(talk.Get("tblJoueurs", "Equipe", who).toString(), "FA");
    EXPECT_EQ(talk.Get("tblJoueurs", "Salaire", who).toDouble(), 0.0);
    EXPECT_EQ(talk.Get("tblJoueurs", "AnneeCont", who).toInt(), 0);
    // The rest of his row stays as it was.
    EXPECT_EQ(talk.Get("tblJoueurs", "LineNormal", who).toInt(), 6);
    EXPECT_EQ(talk.Get("tblJoueurs", "FAWant", who).toInt(), 0);
}

TEST(OwnOffers, TheAgentsAnswerByTheDraw)
{
    // The answer number is 1 plus the rounded triple of the draw. 0.16 gives 0.48 and so answer 1,
    // 0.3 gives 0.9 and answer 2, 0.5 gives answer 3 and 0.9 gives answer 4, which has the same
    // text as 3.
    struct Case { float r; const char* answer; } cases[] = {
        {0.0f, "Désolé, cette offre de contrat ne convient pas du tout à mon client"},
        {0.16f, "Désolé, cette offre de contrat ne convient pas du tout à mon client"},
        {0.3f, "C'est bien en deça de ce que mon client mérite..."},
        {0.5f, "Je crois que nous pourrions obtenir beaucoup plus dans une autre équipe..."},
        {0.9f, "Je crois que nous pourrions obtenir beaucoup plus dans une autre équipe..."},
    };
    for (const Case& c : cases) {
        ContractLeague league;
        league.AddSkater("Paul Veteran", "Boston", "D", {{"Age", 30}, {"Experience", 9}, {"Overall", 72}});
        league.PrepareTalk("After", "Paul Veteran", 3, 12000000);
        // Scripted after PrepareTalk, so that the value is there for the answer's draw.
        ScriptedRandom draws{c.r};
        // 525,000 is the lowest offer the arrows allow and lies below this veteran's demand, so
        // each case is refused.
        const OfferAnswer answer = TestOwnOffer(525000, 3, 0);
        EXPECT_EQ(answer.verdict, OfferVerdict::Refused) << c.r;
        EXPECT_EQ(answer.message, QString::fromUtf8(c.answer)) << c.r;
    }
}

TEST(OwnOffers, AnOfferEqualToTheTestDemandSigns)
{
    ContractLeague league;
    league.AddSkater("Paul Veteran", "Boston", "D", {{"Age", 30}, {"Experience", 9}, {"Overall", 72}});
    league.PrepareTalk("After", "Paul Veteran", 3, 12000000);
    // The offer is compared with the demand for the length offered, 4 years, and not the 3 of the
    // opening demand, raised by a tenth for two refusals.
    const float test = WithIrritation(league.Demand("Paul Veteran", 4), 2);
    const OfferAnswer answer = TestOwnOffer(test, 4, 2);
    EXPECT_EQ(answer.verdict, OfferVerdict::Accepted);
    // Acceptance puts the offer and its length into Run, replacing the opening demand.
    EXPECT_EQ(::Run.AskedSalary, test);
    EXPECT_EQ(::Run.ContractYears, 4);
    // The refusals are passed as an argument and an accepted offer does not write them to the row,
    // which stays at 0.
    EXPECT_EQ(league.Get("tblJoueurs", "TiredNego", "Nom = 'Paul Veteran'").toInt(), 0);
}

TEST(OwnOffers, APlayerWithoutExperienceIsTestedAgainstTheRookieCap)
{
    ContractLeague league;
    league.AddSkater("Jeune Espoir", "Boston", "C", {{"Age", 19}, {"Experience", 0}, {"Potentiel", 19}});
    league.PrepareTalk("After", "Jeune Espoir", 2, 12000000);
    // Makes sure that the irritated demand is above 925,000; otherwise the offer below could be
    // accepted without the cap having any part in it.
    ASSERT_GT(WithIrritation(league.Demand("Jeune Espoir", 2), 4), 925000.0f);
    EXPECT_EQ(TestOwnOffer(925000, 2, 4).verdict, OfferVerdict::Accepted);
}

// A prospect of the club talked to from the prospect list.
struct ProspectTalk : AfterTalk {
    ProspectTalk()
    {
        // The base class has already opened a window for its veteran; it is closed because Open
        // creates one for the prospect.
        window->close();
        // Prospects belong to a team key of their own, "Prospect Boston"; a signature moves them
        // to "Boston".
        AddSkater("Petit Prospect", "Prospect Boston", "LW", {{"Age", 18}, {"Experience", 0}, {"Potentiel", 14}});
        // The club's healthy goalie sits at bench position 2, so a signed goalie is expected at 3.
        AddGoalie("Gardien Boston", "Boston", {{"BenchPos", 2}});
        AddGoalie("Gardien Prospect", "Prospect Boston", {{"Age", 18}, {"Experience", 0}, {"Potentiel", 14}});
        Insert("tblHeadlinesAction", {{"Headline", "Vraie nouvelle"}, {"Article", "x"}});
        // A row whose headline is "None" is a free slot for news. It is the second row inserted,
        // hence rowid 2 in the tests.
        Insert("tblHeadlinesAction", {{"Headline", "None"}, {"Article", "None"}});
    }
    void Open(const QString& nom)
    {
        // The opening demand is for two years, the most a prospect accepts, with a ceiling of
        // 925,000.
        PrepareTalk("Prospects", nom, 2, 925000);
        ::Run.CallerTag = "FA";
        window = new frmOffrirContrat;
        ShowAtTopLeft(window);
    }
};

TEST(ProspectSigning, ThreeYearsIsTooLongAndTheTwoYearDemandIsSignedWithNews)
{
    ProspectTalk talk;
    talk.Open("Petit Prospect");
    // Raises the length from 2 to 3 years and leaves the salary at the demand.
    talk.Up(talk.window->UpDown3);
    talk.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Refus de l'offre"),
                           QStringLiteral("À un si jeune âge, il serait surprenant que mon client accepte un contrat de "
                                          "plus de 2 ans..."));
    talk.Click(talk.window->Command3);
    ASSERT_TRUE(talk.window && talk.window->isVisible());
    // A refusal over the length alone does not count as irritation, so the next demand is not
    // raised and the window stays open.
    EXPECT_EQ(talk.Get("tblJoueurs", "TiredNego", "Nom = 'Petit Prospect'").toInt(), 0);
    EXPECT_EQ(talk.Get("tblJoueurs", "Equipe", "Nom = 'Petit Prospect'").toString(), "Prospect Boston");

    talk.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Succès signature"), kSigned);
    talk.Click(talk.window->Command1);

    const QString who = "Nom = 'Petit Prospect'";
    EXPECT_EQ(talk.Get("tblJoueurs", "Equipe", who).toString(), "Boston");
    EXPECT_EQ(talk.Get("tblJoueurs", "AnneeCont", who).toInt(), 2);
    // Still the plain demand for two years, as the refused length had no effect on the price.
    EXPECT_EQ(talk.Get("tblJoueurs", "Salaire", who).toDouble(), talk.Demand("Petit Prospect", 2));
    EXPECT_EQ(talk.Get("tblJoueurs", "LineNormal", who).toInt(), 15);
    // A prospect's signing changes the tables and the news but leaves no action record.
    EXPECT_TRUE(talk.Actions().empty());
    // The free news row is used, the other left alone.
    EXPECT_EQ(talk.Count("tblHeadlinesAction"), 2);
    EXPECT_EQ(talk.Get("tblHeadlinesAction", "Headline", "rowid = 2").toString(),
              "Tremblay signe le prospect Petit Prospect !");
    EXPECT_TRUE(talk.Get("tblHeadlinesAction", "Article", "rowid = 2")
                    .toString()
                    .startsWith("Boston sont finalement parvenus à une entente avec leur joueur Petit Prospect. Cet "
                                "ajout"));
    EXPECT_EQ(talk.Get("tblHeadlinesAction", "Priority", "rowid = 2").toInt(), 8);
    EXPECT_EQ(talk.Get("tblHeadlinesAction", "Page", "rowid = 2").toInt(), 1);
    // The picture's path is built from the application folder and the player's name.
    EXPECT_EQ(talk.Get("tblHeadlinesAction", "Picture", "rowid = 2").toString(),
              ::Run.AppFolder + "\\Images\\Joueurs\\Petit Prospect.jpg");
}

TEST(ProspectSigning, AGoalieGoesBehindTheHealthyGoaliesAndARefusalEndsTheTalk)
{
    ProspectTalk talk;
    talk.Open("Gardien Prospect");
    // Ten steps take off 500,000 or stop at 525,000, whichever comes first; either way the offer
    // falls short.
    talk.Down(talk.window->UpDown1, 10);
    ScriptedRandom draws{0.0f};
    talk.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Refus de l'offre"));
    talk.Click(talk.window->Command3);
    // For a prospect a refused salary closes the window, whereas the season's end talk goes on
    // with a new demand.
    EXPECT_TRUE(talk.window.isNull() || !talk.window->isVisible());
    EXPECT_EQ(talk.Get("tblGardiens", "TiredNego", "Nom = 'Gardien Prospect'").toInt(), 1);

    talk.Open("Gardien Prospect");
    // The new window reads the refusal back from the goalie's row, so closing the talk does not
    // wipe it out.
    EXPECT_EQ(talk.window->refusals(), 1);
    talk.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Succès signature"), kSigned);
    talk.Click(talk.window->Command1);
    EXPECT_EQ(talk.Get("tblGardiens", "BenchPos", "Nom = 'Gardien Prospect'").toInt(), 3);
    EXPECT_EQ(talk.Get("tblGardiens", "Equipe", "Nom = 'Gardien Prospect'").toString(), "Boston");
    // The article calls him "gardien", where a skater is called "joueur".
    EXPECT_TRUE(talk.Get("tblHeadlinesAction", "Article", "rowid = 2")
                    .toString()
                    .contains("avec leur gardien Gardien Prospect."));
}

TEST(SigningMessages, ByTheRefusalsOfTheTalk)
{
    // The number is the count of refusals; the message for three is checked in the window test
    // above.
    EXPECT_EQ(SigningMessage(1), kSigned);
    EXPECT_EQ(SigningMessage(2), "Ce fut un peu ardu, mais finalement, nous en sommes parvenus à une entente");
    EXPECT_EQ(SigningMessage(4), "Ouf ! Probablement les négociations les plus ardus de ma carrière. Mais enfin, "
                                 "voilà avons obtenu un accord.");
    EXPECT_EQ(SigningMessage(9), "Vous pouvez vous compter chanceux que j'aille accepté !");
}

// An in-season free agent, or a player of the club in his last year.
struct DeferredTalk : ContractLeague {
    QPointer<frmOffrirContrat> window;
    // All three players are added whatever the mode, so the caller only picks a mode and a name
    // that go together.
    DeferredTalk(const QString& mode, const QString& nom)
    {
        AddSkater("Libre Agent", "FA", "RW", {{"Age", 27}, {"Experience", 6}, {"Overall", 68}});
        // His salary is set far above the demand computed for him, which brings the renegotiation
        // floor into play.
        AddSkater("Dernier An", "Boston", "C",
                  {{"Age", 29}, {"Experience", 8}, {"Overall", 70}, {"AnneeCont", 1}, {"Salaire", 9000000.0}});
        AddGoalie("Gardien Libre", "FA", {{"Age", 31}, {"Experience", 9}, {"Overall", 66}});
        PrepareTalk(mode, nom, 3, 10000000);
        window = new frmOffrirContrat;
        ShowAtTopLeft(window);
    }
};

TEST(DeferredOffers, AFreeAgentOfferAsksFirstAndSpendsTheTurnsOffer)
{
    for (const char* mode : {"FreeAgents", "FindPlayer"}) {
        SCOPED_TRACE(mode);
        DeferredTalk talk(mode, "Libre Agent");
        const QString confirm = "Vous ne pouvez offrir qu'à un agent libre par tour. Désirez-vous utiliser ce droit "
                                "pour Libre Agent ?";
        // The first answer is No: the window stays open, nothing is recorded and the turn's offer
        // is still unspent.
        talk.dialogs.expectBox(MsgAnswer::No, QStringLiteral("Confirmation Offre"), confirm);
        QTest::mouseClick(talk.window->Command3, Qt::LeftButton);
        ASSERT_TRUE(talk.window && talk.window->isVisible());
        EXPECT_TRUE(talk.Actions().empty());
        EXPECT_EQ(talk.Get("tblMultiLeagueInfos", "OpenFreeAgents", "").toInt(), 0);

        QTest::mouseClick(talk.window->UpDown1->upButton(), Qt::LeftButton);
        // The arrow changes the box and not Run.AskedSalary, so one step up is the demand plus
        // 50,000.
        const double offer = ::Run.AskedSalary + 50000.0;
        // The boxes are scripted in the order they appear: the confirmation first, then the notice
        // that the answer comes next turn.
        talk.dialogs.expectBox(MsgAnswer::Yes, QStringLiteral("Confirmation Offre"), confirm)
            .expectBox(MsgAnswer::OK, QStringLiteral("En attente de la décision..."),
                       QStringLiteral("Vous connaîtrez la décision du joueur au cours du prochain tour"));
        QTest::mouseClick(talk.window->Command3, Qt::LeftButton);

        EXPECT_TRUE(talk.window.isNull() || !talk.window->isVisible());
        // A free agent's record holds the player, the club, the salary and the years.
        EXPECT_EQ(talk.Actions(),
                  (std::vector<QStringList>{Record("BBB", {"Libre Agent", "Boston", WholeDollars(offer), "3"})}));
        EXPECT_EQ(talk.Get("tblMultiLeagueInfos", "OpenFreeAgents", "").toInt(), 1);
        EXPECT_EQ(talk.Get("tblJoueurs", "AlreadyOffered", "Nom = 'Libre Agent'").toInt(), 1);
        // The player stays where he is until the commissioner answers.
        EXPECT_EQ(talk.Get("tblJoueurs", "Equipe", "Nom = 'Libre Agent'").toString(), "FA");
    }
}

TEST(DeferredOffers, ARenegotiationSendsTheDemandShownWithoutAskingOrSpendingTheTurn)
{
    DeferredTalk talk("ReNegociate", "Dernier An");
    // The computed demand is below his 9,000,000: the window asks 5 % more than he earns.
    ASSERT_EQ(::Run.AskedSalary, 9450000.0f);
    // Only the waiting notice is scripted, as a renegotiation has no confirmation box.
    talk.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("En attente de la décision..."));
    QTest::mouseClick(talk.window->Command1, Qt::LeftButton);
    EXPECT_EQ(talk.Actions(), (std::vector<QStringList>{Record("CCC", {"Dernier An", "Boston", "9450000", "3"})}));
    EXPECT_EQ(talk.Get("tblMultiLeagueInfos", "OpenFreeAgents", "").toInt(), 0);
    EXPECT_EQ(talk.Get("tblJoueurs", "AlreadyOffered", "Nom = 'Dernier An'").toInt(), 1);
    // The contract keeps its single remaining year, since the offer is only sent and not yet
    // granted.
    EXPECT_EQ(talk.Get("tblJoueurs", "AnneeCont", "Nom = 'Dernier An'").toInt(), 1);
}

TEST(DeferredOffers, AnOffSeasonBidGoesToThePriorityList)
{
    DeferredTalk talk("NewFreeAgents", "Gardien Libre");
    // Read before the click, so that the stored bid is compared with the demand the user accepted.
    const float ask = ::Run.AskedSalary;
    QTest::mouseClick(talk.window->Command1, Qt::LeftButton);
    EXPECT_TRUE(talk.window.isNull() || !talk.window->isVisible());
    EXPECT_TRUE(talk.Actions().empty());
    // An off-season bid is a row in this table instead of an action record, and no message box is
    // shown.
    Recordset bid = talk.db().Query("SELECT * FROM tblFreeAgentsOffers");
    ASSERT_EQ(bid.RecordCount(), 1);
    EXPECT_EQ(bid["Nom"].toString(), "Gardien Libre");
    EXPECT_EQ(bid["Equipe"].toString(), "Boston");
    EXPECT_EQ(bid["Position"].toString(), "G");
    EXPECT_EQ(bid["Salaire"].toDouble(), ask);
    EXPECT_EQ(bid["AnneeCont"].toInt(), 3);
    // Position and Overall are stored with the bid, here G and 66 as on the goalie's own row.
    EXPECT_EQ(bid["Overall"].toInt(), 66);
    // The club's first bid takes priority 1.
    EXPECT_EQ(bid["Priority"].toInt(), 1);
}

TEST(NegotiationWindow, LeftForAnotherWindowItClosesInTheListContextsOnly)
{
    for (const char* mode : {"Prospects", "FreeAgents", "FindPlayer", "ReNegociate", "After"}) {
        SCOPED_TRACE(mode);
        // This talk only supplies the league and a prepared Run. Its window is closed at once,
        // because the one under test has to live inside the area created below.
        DeferredTalk talk("FreeAgents", "Libre Agent");
        talk.window->close();
        QMdiArea area;
        area.resize(900, 700);
        area.show();
        QApplication::setActiveWindow(&area);
        // From here on screens open as subwindows of the area, which is why the list's parent can
        // be cast to QMdiSubWindow.
        SetScreenHost(&area);
        auto* list = new QWidget;
        list->setObjectName("frmSignProspect");
        ShowAtTopLeft(list);
        ::Run.ContractMode = mode;
        QPointer<frmOffrirContrat> window = new frmOffrirContrat;
        ShowAtTopLeft(window);
        // Lets the new window become the active one, so that switching to the list really takes
        // the activation away from it.
        QApplication::processEvents();

        area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(list->parentWidget()));
        QApplication::processEvents();
        // In ReNegociate and After the window must stay open; in the three list modes it closes by
        // itself.
        const bool closes = QString(mode) != "ReNegociate" && QString(mode) != "After";
        EXPECT_EQ(window.isNull() || !window->isVisible(), closes);
        // Closing in this way is no break-off: no record is written.
        EXPECT_TRUE(talk.Actions().empty());
        // The area is local to this pass, so the host is cleared before it is destroyed, and the
        // screens left over are unloaded before the next mode starts.
        SetScreenHost(nullptr);
        UnloadChildScreens();
    }
}

}  // namespace
