/*
 * Runs the end-of-season sequence against a test league: the closing screens, the negotiation
 * message, then one step for each of the user's players whose contract has run out. Fake screens
 * replace the real ones in the registry; each logs the global state it finds on showing, changes
 * the tables as a real decision would, then ends the wait and closes. Message boxes are scripted
 * before the run, so the log and the box count together give the exact order of events. The last
 * test goes through the whole turn start and reads the actions and identity files it writes.
 */
#include "TestLeague.h"

#include "data/DeskUtilities.h"
#include "data/SalaryDemand.h"
#include "desk/ActionsFile.h"
#include "shell/EndOfSeason.h"
#include "desk/IdentityFile.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "shell/TurnStart.h"
#include "support/ScriptedDialogs.h"
#include "desk/StaffCommon.h"

#include <sqlcipher/sqlite3.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace {

// What a screen of the sequence saw when it showed.
struct Shown {
    QString screen;
    QString player;
    std::size_t boxesBefore;  // message boxes already shown at that moment
    bool waiting;
    QString callerTag;
    QString contractMode;
    qint16 contractYears;
    float askedSalary;
    float salaryCeiling;
    // Empty when the main recordset has no current row or no Nom column.
    QString mainSlotNom;
};

// A screen that records what it saw, does its work on the league file, then ends the wait and
// closes, as the real screens do with their buttons.
class EndOfSeasonFakeScreen : public QWidget {
public:
    // The log and the dialogs are held by reference and must outlive the screen; SeasonEnd owns
    // both.
    EndOfSeasonFakeScreen(std::vector<Shown>& log, const ScriptedDialogs& dialogs, std::function<void()> work)
        : m_log(log), m_dialogs(dialogs), m_work(std::move(work))
    {
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        QString nom;
        // A row must be current and have the column before it is read, since the closing screens
        // open with no player on the main slot.
        if (::Run.MainRecordset.HasCurrent() && ::Run.MainRecordset.HasField("Nom"))
            nom = ::Run.MainRecordset["Nom"].toString();
        m_log.push_back({objectName(), ::Run.PlayerName, m_dialogs.shown().size(), ::Run.WaitFlag, ::Run.CallerTag,
                         ::Run.ContractMode, ::Run.ContractYears, ::Run.AskedSalary, ::Run.SalaryCeiling, nom});
        // The work is put off to the event loop so that showing has finished, and the caller can
        // be waiting, before the screen ends the wait. The timer is tied to this widget and is
        // dropped with it.
        QTimer::singleShot(0, this, [this] {
            if (m_work)
                m_work();
            // The work is done before the wait ends, so the sequence finds the result in the
            // tables when it goes on to the next player.
            EndWait();
            close();
        });
    }

private:
    std::vector<Shown>& m_log;
    const ScriptedDialogs& m_dialogs;
    std::function<void()> m_work;
};

// A league at the end of the season, Boston being the user's club, with the seven screens of the
// sequence replaced by recording fakes; the contract screens sign or release their player.
struct SeasonEnd : TestLeague {
    std::vector<Shown> log;
    ScriptedDialogs dialogs;

    SeasonEnd()
    {
        ::Run.UserTeam = "Boston";
        ::Run.CurrentRound = 119;
        AddTeam("Boston");
        AddTeam("Montreal");
        SetSettings({{"MaxPlafond", 50000000.0}, {"MinPlafond", 30000000.0}});
        // Next season's ceiling differs from the current 50,000,000, so a salary limit worked from
        // the wrong one shows in the results.
        SetExtraInfos({{"ProcessAfter", true}, {"NextMaxPlafond", 56789123.0}});
        // The closing screens get an empty function: they are logged and closed but change
        // nothing.
        for (const QString& name : SeasonEndScreenNames())
            fake(name, {});
        // Signs on the terms the sequence left in Run, so the player's row shows which length and
        // salary were offered.
        fake("frmOffrirContrat", [this] { sign(::Run.ContractYears, ::Run.AskedSalary); });
        fake("frmArbitrage", [this] { release(); });
        fake("frmQualify", [this] { sign(1, 600000.0); });
    }
    ~SeasonEnd()
    {
        // The registered factories capture this league, so they must be gone before it is; the
        // desk's real screens are then put back for later tests.
        for (const QStringList* list : {&SeasonEndScreenNames(), &RenegotiationScreenNames()})
            for (const QString& name : *list)
                UnregisterScreen(name);
        RegisterAllScreens();
    }

    void fake(const QString& name, std::function<void()> work)
    {
        // Each opening builds a new fake with its own copy of the work; a test calls this again to
        // replace the fake of one screen.
        RegisterScreen(name, [this, work] { return new EndOfSeasonFakeScreen(log, dialogs, work); });
    }

    // The player the screen deals with, in the table where he is.
    QString tableOf(const QString& nom)
    {
        // Skaters are looked up first, so a name found in both tables is taken as the skater's.
        return Count("tblJoueurs", "Nom = ?", {nom}) ? "tblJoueurs" : "tblGardiens";
    }
    void sign(int years, double salary)
    {
        Update(tableOf(::Run.PlayerName), {{"AnneeCont", years}, {"Salaire", salary}}, "Nom = ?", {::Run.PlayerName});
    }
    void release()
    {
        Update(tableOf(::Run.PlayerName), {{"Equipe", "FA"}, {"Salaire", 0}, {"AnneeCont", 0}}, "Nom = ?",
               {::Run.PlayerName});
    }

    void Expiring(const QString& nom, int age, int experience, bool willing, const QString& team = "Boston")
    {
        // AnneeCont at 0 is what makes the contract expired. The line positions and TradeAvail
        // start non-zero so that a release which clears them can be told from one that leaves them
        // alone.
        AddSkater(nom, team, "C",
                  {{"Age", age}, {"Experience", experience}, {"EndSeasonWantNego", willing}, {"AnneeCont", 0},
                   {"Salaire", 900000.0}, {"LineNormal", 4}, {"LinePP", 2}, {"LineSH", 3}, {"LineF", 1},
                   {"TradeAvail", true}, {"Overall", 70}, {"Potentiel", 12}});
    }
    void ExpiringGoalie(const QString& nom, int age, int experience, bool willing)
    {
        // BenchPos takes the place of the skaters' line positions, non-zero for the same reason.
        AddGoalie(nom, "Boston",
                  {{"Age", age}, {"Experience", experience}, {"EndSeasonWantNego", willing}, {"AnneeCont", 0},
                   {"Salaire", 800000.0}, {"BenchPos", 2}, {"TradeAvail", true}, {"Overall", 70}});
    }

    void ExpectNegotiationMessage()
    {
        // Boxes are matched in the order they are scripted, so a test calls this before its
        // refusals.
        dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Négociations"),
                          QStringLiteral("C'est maintenant le temps de renégocier les contrats de vos joueurs. Faites "
                                         "les bons choix !"));
    }
    void ExpectRefusal(const QString& nom)
    {
        dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Échec Négociations"),
                          nom + QStringLiteral(" ne veut pas négocier avec vous et préfère tenter sa chance sur le "
                                               "marché des agents libres..."));
    }

    std::vector<std::pair<QString, QString>> Screens() const
    {
        std::vector<std::pair<QString, QString>> out;
        for (const Shown& s : log)
            out.emplace_back(s.screen, s.player);
        return out;
    }
};

using Pairs = std::vector<std::pair<QString, QString>>;

TEST(EndOfSeasonClasses, ExpiringContractsByAgeExperienceAndWillingness)
{
    using K = ExpiringContractClass;
    // The cases sit on the boundaries: 28 years or 7 seasons make a player unrestricted, and only
    // then does willingness count. Below both, 4 to 6 seasons lead to arbitration and fewer to a
    // qualifying offer. So at 27, 7 seasons are unrestricted, 6 arbitration and 3 a qualifying
    // offer.
    struct Case { int age, experience; bool willing; K kind; const char* screen; } cases[] = {
        {28, 2, true, K::UnrestrictedWilling, "frmOffrirContrat"},
        {28, 2, false, K::UnrestrictedUnwilling, ""},
        {27, 7, true, K::UnrestrictedWilling, "frmOffrirContrat"},
        {27, 7, false, K::UnrestrictedUnwilling, ""},
        {27, 6, false, K::Arbitration, "frmArbitrage"},
        {27, 4, true, K::Arbitration, "frmArbitrage"},
        {27, 3, true, K::QualifyingOffer, "frmQualify"},
        {19, 0, false, K::QualifyingOffer, "frmQualify"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.age << " ans, " << c.experience << " saisons, " << c.willing);
        EXPECT_EQ(ClassifyExpiringContract(c.age, c.experience, c.willing), c.kind);
        EXPECT_EQ(ExpiringContractScreen(c.kind), QString::fromLatin1(c.screen));
    }
}

TEST(EndOfSeasonClasses, ContractLengthOfferedToAWillingVeteran)
{
    // With 8 seasons the length follows age: 2 years at 19, 4 from 20 to 24, 3 from 25 to 31, 2
    // from 32 to 35, 1 from 36. With no season played it is 2 at both 28 and 36, where age alone
    // would give 3 and 1.
    struct Case { int age, experience; qint16 years; } cases[] = {
        {19, 8, 2},  {20, 8, 4}, {24, 8, 4}, {25, 8, 3}, {31, 8, 3}, {32, 8, 2},
        {33, 8, 2},  {35, 8, 2}, {36, 8, 1}, {40, 15, 1}, {36, 0, 2}, {28, 0, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContractYearsByAge(c.age, c.experience), c.years) << c.age << " ans, " << c.experience;
}

TEST(EndOfSeasonSequence, ClosingScreensInOrderEachWaitedOnThenTheMessage)
{
    SeasonEnd league;
    // Neither of these players may be dealt with: one has two years left, the other's contract has
    // run out but at another club.
    league.AddSkater("Sous Contrat", "Boston", "C", {{"AnneeCont", 2}, {"Age", 30}, {"Experience", 9}});
    league.Expiring("Autre Club", 30, 9, false, "Montreal");
    league.ExpectNegotiationMessage();

    RunSeasonEndScreens();

    EXPECT_EQ(league.Screens(), (Pairs{{"frmBilanFin", ""}, {"frmCapChange", ""}, {"frmCeremonie", ""},
                                       {"frmRetirement", ""}}));
    for (const Shown& s : league.log) {
        // The wait must be raised before the screen shows, because the screen itself is what ends
        // it.
        EXPECT_TRUE(s.waiting) << s.screen.toStdString();
        EXPECT_EQ(s.boxesBefore, 0u) << s.screen.toStdString();
    }
    // No contract of the user's club has run out: nothing after the message.
    EXPECT_TRUE(league.dialogs.allAnswered());
    EXPECT_TRUE(::Run.SeasonOver);
    EXPECT_FALSE(::Run.WaitFlag);
    EXPECT_EQ(league.Count("tblMultiGMActions"), 0);
    EXPECT_EQ(league.Get("tblJoueurs", "Equipe", "Nom = ?", {"Autre Club"}).toString(), "Montreal");
}

TEST(EndOfSeasonSequence, ScreensNotRegisteredArePassedOver)
{
    SeasonEnd league;
    for (const QString& name : SeasonEndScreenNames())
        UnregisterScreen(name);
    UnregisterScreen("frmArbitrage");
    // The closing screens are listed first, then those of the renegotiation.
    EXPECT_EQ(MissingSeasonEndScreens(),
              (QStringList{"frmBilanFin", "frmCapChange", "frmCeremonie", "frmRetirement", "frmArbitrage"}));
    // 26 years and 5 seasons call for the missing arbitration screen; the next player, 22 with 2
    // seasons, calls for frmQualify, which is still registered.
    league.Expiring("Sans Ecran", 26, 5, true);
    league.Expiring("Qualifie", 22, 2, true);
    league.ExpectNegotiationMessage();

    RunSeasonEndScreens();

    // The arbitration case is left as it was, for the commissioner; the next player still comes.
    EXPECT_EQ(league.Screens(), (Pairs{{"frmQualify", "Qualifie"}}));
    // With no screen there to end it, a wait raised for a missing one would have stayed up.
    EXPECT_FALSE(::Run.WaitFlag);
    EXPECT_EQ(league.Get("tblJoueurs", "Equipe", "Nom = ?", {"Sans Ecran"}).toString(), "Boston");
    EXPECT_EQ(league.Get("tblJoueurs", "AnneeCont", "Nom = ?", {"Qualifie"}).toInt(), 1);
}

// A season-end screen whose own handler meets the loss of the turn start's change (the engine
// rolled it back) and closes in that same handler: whichever screen it is, nothing more opens
// (no later screen, not the « Négociations » box) and the sequence is refused with the change's
// first cause, for the turn start to tell once.
TEST(EndOfSeasonSequence, AChangeLostAtAScreenOpensNothingMore)
{
    // Each closing screen in turn is the one that meets the loss, while the screens before it
    // behave normally.
    for (int lostAt = 0; lostAt < SeasonEndScreenNames().size(); ++lostAt) {
        SeasonEnd league;
        league.Expiring("Qualifie", 22, 2, true);
        league.fake(SeasonEndScreenNames()[lostAt], [] {
            // The raw ROLLBACK ends the transaction without the Transaction object being told, as
            // when the engine drops it; the guarded DELETE that follows is what meets the loss.
            sqlite3_exec(LeagueConnection()->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
            RunGuarded(QStringLiteral("Écran"), [] { LeagueConnection()->Exec(QStringLiteral("DELETE FROM tblTeam")); });
        });
        auto db = LeagueConnection();
        Transaction change(*db);
        // Held in an optional so that it can be ended by hand after the sequence and before the
        // rollback, while the change still exists.
        std::optional<WaitsEndWithLostChange> waits;
        waits.emplace();
        EXPECT_THROW(RunSeasonEndScreens(), LeagueTransactionLost) << lostAt;
        waits.reset();
        change.Rollback();
        // With the loss at index 2, for example, three screens have opened: the two before it and
        // the one that met it.
        EXPECT_EQ(league.log.size(), std::size_t(lostAt + 1)) << lostAt;
        // Neither the negotiation message nor an error box from the guarded handler may show: the
        // loss is left for the caller to tell.
        EXPECT_TRUE(league.dialogs.shown().empty()) << lostAt;
        // Both teams are still there, so the DELETE did not take effect outside the lost
        // transaction.
        EXPECT_EQ(league.Count("tblTeam"), 2) << lostAt;
    }
}

TEST(EndOfSeasonRegistry, EveryScreenIsRegisteredAtStartUp)
{
    // Only the desk's own registrations count, not a fake another test left.
    for (const QStringList* names : {&SeasonEndScreenNames(), &RenegotiationScreenNames()})
        for (const QString& name : *names)
            UnregisterScreen(name);
    RegisterAllScreens();
    EXPECT_EQ(MissingSeasonEndScreens(), QStringList{});
}

TEST(EndOfSeasonRenegotiation, SkatersThenGoaliesEachTheFirstOfTheListAtThatMoment)
{
    SeasonEnd league;
    // One player of each kind: Alain is unrestricted at 28 and willing, Bruno and Eric
    // unrestricted and unwilling, Carl goes to arbitration with 5 seasons at 27, and Denis gets a
    // qualifying offer at 22 with 2.
    league.Expiring("Alain Veteran", 28, 2, true);
    league.Expiring("Bruno Refus", 30, 8, false);
    league.Expiring("Carl Arbitre", 27, 5, true);
    league.ExpiringGoalie("Denis Qualif", 22, 2, true);
    league.ExpiringGoalie("Eric Refus", 33, 10, false);
    league.ExpectNegotiationMessage();
    league.ExpectRefusal("Bruno Refus");
    league.ExpectRefusal("Eric Refus");

    ::Run.ContractYears = 3;
    // The demand is worked out beforehand for 3 years, the length the sequence should offer Alain.
    // Both Run fields are then cleared, so the values logged later can only come from the
    // sequence.
    ComputeSalaryDemand("Alain Veteran");
    const float expectedAsk = ::Run.AskedSalary;
    ASSERT_GT(expectedAsk, 0.0f);
    ::Run.ContractYears = 0;
    ::Run.AskedSalary = 0;

    RunSeasonEndScreens();

    EXPECT_EQ(league.Screens(), (Pairs{{"frmBilanFin", ""},
                                       {"frmCapChange", ""},
                                       {"frmCeremonie", ""},
                                       {"frmRetirement", ""},
                                       {"frmOffrirContrat", "Alain Veteran"},
                                       {"frmArbitrage", "Carl Arbitre"},
                                       {"frmQualify", "Denis Qualif"}}));
    // The refusal of Bruno came between Alain's negotiation and Carl's arbitration, Eric's last.
    ASSERT_EQ(league.log.size(), 7u);
    // The count rises by one for each box: the negotiation message before Alain, then Bruno's
    // refusal before Carl. It is still 2 at Denis, so Eric's refusal came after him.
    EXPECT_EQ(league.log[4].boxesBefore, 1u);
    EXPECT_EQ(league.log[5].boxesBefore, 2u);
    EXPECT_EQ(league.log[6].boxesBefore, 2u);
    EXPECT_TRUE(league.dialogs.allAnswered());

    const Shown& offer = league.log[4];
    EXPECT_TRUE(offer.waiting);
    EXPECT_EQ(offer.callerTag, "FA");
    EXPECT_EQ(offer.contractMode, "After");
    EXPECT_EQ(offer.contractYears, 3);
    EXPECT_EQ(offer.askedSalary, expectedAsk);
    // A fifth of next season's ceiling: 0.2 × 56,789,123 is about 11,357,825, where the current
    // ceiling would give 10,000,000.
    EXPECT_EQ(offer.salaryCeiling, static_cast<float>(0.2 * 56789123.0));
    // Each screen finds its player current on the main slot.
    for (std::size_t i = 4; i < league.log.size(); ++i)
        EXPECT_EQ(league.log[i].mainSlotNom, league.log[i].player);

    // The 3 years were written by the fake from Run.ContractYears, so the offered length reached
    // the table; the goalie's single year comes from the qualifying fake.
    EXPECT_EQ(league.Get("tblJoueurs", "AnneeCont", "Nom = ?", {"Alain Veteran"}).toInt(), 3);
    EXPECT_EQ(league.Get("tblGardiens", "AnneeCont", "Nom = ?", {"Denis Qualif"}).toInt(), 1);
    EXPECT_EQ(league.Get("tblJoueurs", "Equipe", "Nom = ?", {"Carl Arbitre"}).toString(), "FA");
    EXPECT_FALSE(::Run.WaitFlag);
}

TEST(EndOfSeasonRenegotiation, AnUnwillingVeteranLeavesAsAFreeAgentWithOneRecord)
{
    SeasonEnd league;
    league.Expiring("Bruno Refus", 30, 8, false);
    league.ExpiringGoalie("Eric Refus", 33, 10, false);
    // A skater of another club under the goalie's name: the goalie's row is the one released.
    league.AddSkater("Eric Refus", "Montreal", "D", {{"AnneeCont", 3}, {"Salaire", 2000000.0}, {"LineNormal", 7}});
    league.ExpectNegotiationMessage();
    league.ExpectRefusal("Bruno Refus");
    league.ExpectRefusal("Eric Refus");

    RunSeasonEndScreens();

    EXPECT_EQ(league.log.size(), 4u);  // the closing screens only
    // Every field a release must settle, compared as text: club, salary and years, the places in
    // the line-up, and the two flags, with FAWant raised and TradeAvail lowered.
    struct Check { const char* table; const char* field; Value value; } checks[] = {
        {"tblJoueurs", "Equipe", "FA"},   {"tblJoueurs", "Salaire", 0},    {"tblJoueurs", "AnneeCont", 0},
        {"tblJoueurs", "LineNormal", 0},  {"tblJoueurs", "LinePP", 0},     {"tblJoueurs", "LineSH", 0},
        {"tblJoueurs", "LineF", 0},       {"tblJoueurs", "FAWant", 1},     {"tblJoueurs", "TradeAvail", 0},
        {"tblGardiens", "Equipe", "FA"},  {"tblGardiens", "Salaire", 0},   {"tblGardiens", "AnneeCont", 0},
        {"tblGardiens", "BenchPos", 0},   {"tblGardiens", "FAWant", 1},    {"tblGardiens", "TradeAvail", 0},
    };
    for (const Check& c : checks) {
        const QString nom = QString::fromLatin1(c.table) == "tblJoueurs" ? "Bruno Refus" : "Eric Refus";
        const QString where = QString::fromLatin1(c.table) == "tblJoueurs" ? "Nom = ? AND Equipe <> 'Montreal'"
                                                                           : "Nom = ?";
        EXPECT_EQ(league.Get(c.table, c.field, where, {nom}).toString(), c.value.toString()) << c.table << "." << c.field;
    }
    EXPECT_EQ(league.Get("tblJoueurs", "Equipe", "Nom = ? AND Salaire > 0", {"Eric Refus"}).toString(), "Montreal");
    EXPECT_EQ(league.Get("tblJoueurs", "LineNormal", "Nom = ? AND Salaire > 0", {"Eric Refus"}).toInt(), 7);

    // Ordering by rowid gives the records in the order they were inserted, which the loop below
    // relies on: the skater's first, then the goalie's.
    Recordset actions = league.db().Query("SELECT * FROM tblMultiGMActions ORDER BY rowid");
    ASSERT_EQ(actions.RecordCount(), 2);
    for (const char* nom : {"Bruno Refus", "Eric Refus"}) {
        EXPECT_EQ(actions["UniqueIdent"].toString(), "VVV");
        EXPECT_EQ(actions["Value1"].toString(), "Boston");
        EXPECT_EQ(actions["Value2"].toString(), nom);
        for (int v = 3; v <= 10; ++v)
            EXPECT_EQ(actions[QStringLiteral("Value%1").arg(v)].toString(), "") << v;
        actions.MoveNext();
    }
    EXPECT_FALSE(::Run.WaitFlag);
}

TEST(EndOfSeasonRenegotiation, AScreenThatSettlesNobodyDoesNotHideThePlayersBehind)
{
    SeasonEnd league;
    // Premier keeps an expired contract after his screen, so he still matches when the list is
    // read again; the sequence must go past him and not open the same screen without end.
    league.fake("frmArbitrage", {});  // closes with the player still expiring
    league.Expiring("Premier", 26, 5, true);
    league.Expiring("Second", 25, 4, true);
    league.Expiring("Troisieme", 21, 1, true);
    league.ExpectNegotiationMessage();

    RunSeasonEndScreens();

    EXPECT_EQ(league.Screens(), (Pairs{{"frmBilanFin", ""}, {"frmCapChange", ""}, {"frmCeremonie", ""},
                                       {"frmRetirement", ""}, {"frmArbitrage", "Premier"}, {"frmArbitrage", "Second"},
                                       {"frmQualify", "Troisieme"}}));
    EXPECT_EQ(league.Get("tblJoueurs", "Equipe", "Nom = ?", {"Premier"}).toString(), "Boston");
}

TEST(EndOfSeasonRenegotiation, TheRunEndingDuringAScreenStopsTheSequence)
{
    SeasonEnd league;
    bool ended = false;
    // The hook takes the place of the real end of the program, so the test can go on and look at
    // what followed.
    SetEndRunHook([&] { ended = true; });
    league.fake("frmCapChange", [] { EndRun(); });

    RunSeasonEndScreens();

    // The hook refers to a local variable, so it is removed before the test returns.
    SetEndRunHook({});
    EXPECT_TRUE(ended);
    // The run ended at the second closing screen: the fake still ended its wait and closed, yet
    // the two later screens and the message did not come.
    EXPECT_EQ(league.Screens(), (Pairs{{"frmBilanFin", ""}, {"frmCapChange", ""}}));
    EXPECT_TRUE(league.dialogs.shown().empty());
}

TEST(EndOfSeasonTurn, TheDecisionsGoIntoTheAutomaticActionsFileAndTheDeskStaysLocked)
{
    SeasonEnd league;
    SetEndRunHook([] {});
    league.SetLeagueInfos({{"NomLigue", "Ligue"}, {"LeagueIdent", "L1"}, {"TurnID", "T2"}});
    league.AddGame(1, 90, "Boston", "Montreal", true);  // every game played: week 119
    // Fields 5 and 6, counted from 0, start as "False" and "True"; writing the actions file must
    // turn both round, as checked at the end.
    ASSERT_TRUE(WriteIdentityLine(IdentityFilePath("Ligue", "Boston"),
                                  BuildIdentityLine({"Boston", "dg@ligue.example", "False", "L1", "T2", "False", "True"})));
    league.Expiring("Alain Veteran", 28, 2, true);
    league.Expiring("Bruno Refus", 30, 8, false);
    ::Run.NomLigue = "Ligue";
    ::Run.CurrentRound = 90;
    ::Run.ProcessTurnFlag = true;

    QMenuBar bar;
    // The object name is what lets the check at the end find each menu again with findChild.
    for (const QString& name : MainMenuNames())
        bar.addMenu(name)->setObjectName(name);
    SetMainMenuBar(&bar);
    league.ExpectNegotiationMessage();
    league.ExpectRefusal("Bruno Refus");
    // These two boxes belong to the writing of the actions file and come after the last
    // negotiation.
    league.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Informations prêtes à être enregistrées"))
        .expectBox(MsgAnswer::OK, QStringLiteral("Actions générées"));
    QStringList hostCalls;
    // Both callbacks only note that they were called; the list must stay empty, since a locked
    // desk opens neither.
    TurnStartHost host{[&] { hostCalls << "gate"; }, [&] { hostCalls << "news"; }};

    RunTurnStartSteps(host);

    EXPECT_EQ(::Run.CurrentRound, 119);
    // The offer is the last screen, as Bruno's refusal needs only a box.
    EXPECT_EQ(league.Screens().back(), (std::pair<QString, QString>{"frmOffrirContrat", "Alain Veteran"}));
    EXPECT_TRUE(league.dialogs.allAnswered());
    // Written at once: the refusal's record, then the two team lines; the identity file says so.
    const auto lines = ReadActionsFileLines(league.path("ActionsFile/Ligue_Boston.act"));
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 3);
    // An actions line carries ten values: the old club, the player, then eight left empty.
    EXPECT_EQ(lines->at(0), ActionsLine("VVV", {"Boston", "Bruno Refus", "", "", "", "", "", "", "", ""}));
    EXPECT_TRUE(lines->at(1).startsWith("((("));
    EXPECT_TRUE(lines->at(2).startsWith("((("));
    // The identity line can be dereferenced directly because the test wrote that file itself
    // before the run.
    const QStringList identity = ParseIdentityFields(*ReadIdentityLine(IdentityFilePath("Ligue", "Boston")));
    EXPECT_EQ(identity.at(5), "True");
    EXPECT_EQ(identity.at(6), "False");
    // Locked: no menus, no newspaper, but the desk can be closed.
    EXPECT_TRUE(hostCalls.isEmpty());
    for (const QString& name : MainMenuNames())
        EXPECT_FALSE(bar.findChild<QMenu*>(name)->menuAction()->isVisible()) << name.toStdString();
    EXPECT_FALSE(::Run.BusyFlag);
    EXPECT_FALSE(::Run.WaitFlag);
    EXPECT_TRUE(::Run.SeasonOver);
    // The menu bar is a local of this test, so the desk must let go of it before it is destroyed.
    SetMainMenuBar(nullptr);
    SetEndRunHook({});
}

}  // namespace
