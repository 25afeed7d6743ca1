/*
 * Drives the steps of a turn start, then the writing of the actions file, on a small test league
 * and checks what the manager was shown and what was left on disk. The fixture swaps the turn's
 * screens for blank ones that note their name and close themselves, and scripted dialogs answer
 * the boxes. The steps take the week and the turn flag from the global Run and report to the
 * host's callbacks. Their lasting results are read back from the identity file, the actions file
 * and the log. Since Run and the screen registry are shared by the whole process, each test sets
 * them up again.
 */
#include "TestLeague.h"
#include "TestPrinters.h"
#include "data/DeskUtilities.h"
#include "platform/Desktop.h"
#include "desk/ActionsFile.h"
#include "platform/SaveFile.h"
#include "shell/EndOfSeason.h"
#include "desk/IdentityFile.h"
#include "shell/MDIForm1.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "shell/TurnScreens.h"
#include "shell/TurnStart.h"
#include "shell/frmActionsFile.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

const QString kTeam = QStringLiteral("Montreal");

// Reads the file again at each call, so a test sees what the desk last wrote. The places follow
// WriteIdentity below: 5 is the generated mark, 6 the pending event.
QStringList IdentityFields(const TestLeague& lg)
{
    return ParseIdentityFields(*ReadIdentityLine(IdentityFilePath("Ligue", kTeam)));
}

// League, identity file and faked screens for one test. By default the week is an ordinary one:
// ProcessAfter is false, nothing is generated yet and an event is pending. The season's end tests
// change the league from there.
class TurnStartTest : public ::testing::Test {
protected:
    // One list for both SetUp and TearDown, so that every name faked is also taken out again.
    static QStringList fakedScreens() { return AllWeekScreens() + QStringList{"frmFax"} + SeasonEndScreenNames(); }
    void SetUp() override
    {
        SetEndRunHook([] {});
        ::Run.UserTeam = kTeam;
        ::Run.NomLigue = "Ligue";
        // LeagueIdent and TurnID are the same L1 and T2 that WriteIdentity puts in the identity
        // line; change them together, or the file belongs to another league or turn.
        lg.SetLeagueInfos({{"NomLigue", "Ligue"}, {"LeagueIdent", "L1"}, {"TurnID", "T2"}, {"Site", "https://ligue.example/"}});
        lg.SetExtraInfos({{"ProcessAfter", false}});
        lg.SetSettings({{"TempRound", 10}, {"MaxPlafond", 50000000.0}, {"MinPlafond", 0.0}});
        lg.AddTeam(kTeam, {{"MainUserFirstName", "Jean"}, {"MainUserLastName", "Roy"}});
        lg.AddTeam("Boston");
        // The season's end tests set Done on this schedule, and the start then moves the round to
        // 119 by itself.
        lg.AddGame(1, 10, kTeam, "Boston", false);
        WriteIdentity("False", "True");
        // The season's end screens too: the real ones wait for their button.
        for (const QString& name : fakedScreens()) {
            // An earlier test in the same process may have left the name registered, as
            // RegisterAllScreens does further down.
            UnregisterScreen(name);
            // The name is noted when the screen is made, so `shown` holds the screens in the order
            // the start opened them.
            RegisterScreen(name, [this, name] {
                shown << name;
                auto* w = new QWidget;
                // The timer fires only once the event loop turns, that is when the start is
                // already waiting on the screen. EndWait releases that wait; without it the test
                // would hang on a screen nobody closes.
                QTimer::singleShot(0, w, [w] {
                    EndWait();
                    w->close();
                });
                return w;
            });
        }
        // Both callbacks write to one list, so the tests check their order too: the menus are
        // gated before the news is read.
        host.GateDeadlineMenus = [this] { calls << "gate"; };
        host.ReadNews = [this] { calls << "news"; };
        // Keeps the addresses instead of handing them to the desktop, and answers true as if the
        // page had opened.
        SetUrlOpener([this](const QUrl& url) {
            opened << url.toString();
            return true;
        });
    }
    void TearDown() override
    {
        // The fakes and the URL opener hold `this`, so neither may stay in place after the fixture
        // is gone.
        for (const QString& name : fakedScreens())
            UnregisterScreen(name);
        SetUrlOpener({});
    }
    // Writes a whole line for the current turn, varying only the last two fields. The assertion
    // leaves this helper alone: a test goes on after a failed write, with the failure recorded.
    void WriteIdentity(const QString& generated, const QString& pending)
    {
        ASSERT_TRUE(WriteIdentityLine(IdentityFilePath("Ligue", kTeam),
                                      BuildIdentityLine({kTeam, "dg@ligue.example", "False", "L1", "T2", generated, pending})));
    }
    // Sets the turn flag directly instead of letting ProcessIdentityFile work it out, so a test
    // can start several turns in a row without writing the identity file again.
    void Start(int week, bool processTurn)
    {
        ::Run.CurrentRound = static_cast<qint16>(week);
        ::Run.ProcessTurnFlag = processTurn;
        RunTurnStartSteps(host);
    }

    TestLeague lg;
    RecordingAudio audio;
    TurnStartHost host;
    // These grow over the whole test: one that starts several turns clears them itself or counts
    // on what came before.
    QStringList shown, calls, opened;
};

}  // namespace

// Each row is one week's start with an event pending. Week 8, for instance, must show frmDetermine
// and one box, while week 12 has nothing of its own and still gates the menus and reads the news.
TEST_F(TurnStartTest, WeekTableShowsEachScreenWithItsMessages)
{
    struct Case {
        int week;
        QStringList screens;
        std::vector<QString> titles;  // boxes in order, answered OK or No
    } cases[] = {
        {2, {"frmRookieCamp", "frmFASignStart"}, {}},
        {3, {"frmRookieCamp"}, {}},
        {7, {}, {"Dernier avertissement"}},
        {8, {"frmDetermine"}, {"Fin du camp d'entraînement"}},
        {50, {"frmConfPresse"}, {"Conférence Mi-Saison"}},
        {58, {"frmAllStarSelect"}, {}},
        {59, {"frmAbilities"}, {"Boxscore Match des Étoile"}},
        {71, {"frmTradeDeadline"}, {}},
        {12, {}, {}},
    };
    for (const Case& c : cases) {
        shown.clear();
        calls.clear();
        ScriptedDialogs boxes;
        // Week 59's question is answered No, so no page may be opened; the empty `opened` after
        // the loop checks it.
        for (const QString& t : c.titles)
            boxes.expectBox(t.startsWith("Boxscore") ? MsgAnswer::No : MsgAnswer::OK, t);
        Start(c.week, true);
        EXPECT_EQ(shown, c.screens) << c.week;
        EXPECT_EQ(calls, (QStringList{"gate", "news"})) << c.week;
        // The start has used up the pending event; the line below puts it back for the next row.
        EXPECT_EQ(IdentityFields(lg).at(6), "False") << c.week;
        WriteIdentity("False", "True");
    }
    EXPECT_TRUE(opened.isEmpty());
    // Taken from the club's row as SetUp filled it, not set by the test.
    EXPECT_EQ(::Run.MainUserLastName, "Roy");
    EXPECT_FALSE(::Run.BusyFlag);
}

// One league goes through five sites in turn: a Web address, a file address, a path to a file that
// is no page, none at all, and a folder of the program. `opened` is never cleared, so its size
// tells whether the last start added a page.
TEST_F(TurnStartTest, WeekFiftyNineOpensTheAllStarPageOnYes)
{
    ScriptedDialogs boxes;
    boxes.expectBox(MsgAnswer::Yes, "Boxscore Match des Étoile");
    Start(59, true);
    // The page's name is simply added to the site, whose final slash is therefore needed.
    EXPECT_EQ(opened, QStringList{"https://ligue.example/AllStarGame.html"});
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_EQ(boxes.shown().back().icon, MsgIcon::None);  // the question carries no icon
    EXPECT_EQ(boxes.shown().back().buttons, MsgButtons::YesNo);

    // Never handed to the desktop; the manager asked for the page, so he is told why.
    lg.SetLeagueInfos({{"Site", "file:///etc/"}});
    boxes.expectBox(MsgAnswer::Yes, "Boxscore Match des Étoile");
    boxes.expectBox(MsgAnswer::OK, "Erreur Adresse Web");
    Start(59, true);
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(boxes.shown().back().text.endsWith(" n'est pas dans le dossier du programme."))
        << boxes.shown().back().text.toStdString();
    // The # turns the added AllStarGame.html into a fragment, so the address really points at the
    // identity file. The .html at its end must not be enough to let it through.
    lg.SetLeagueInfos({{"Site", "Sauvegarde\\Ligue_Montreal.Idt#"}});
    boxes.expectBox(MsgAnswer::Yes, "Boxscore Match des Étoile");
    // The message shows the site's backslash spelled out as \x5c, while the path it resolved to is
    // given with ordinary slashes.
    boxes.expectBox(MsgAnswer::OK, "Erreur Adresse Web",
                    "L'adresse « Sauvegarde\\x5cLigue_Montreal.Idt#AllStarGame.html » n'est ni une adresse Web (http ou "
                    "https) ni une page du dossier du programme et ne sera pas ouverte. « " +
                        lg.path("Sauvegarde/Ligue_Montreal.Idt") + " » n'est pas une page (.html ou .htm).");
    Start(59, true);
    EXPECT_EQ(opened.size(), 1);

    // A league without a site (the demo league) is not asked about a page it does not have.
    lg.SetLeagueInfos({{"Site", ""}});
    // Counted before the start, since the boxes already answered stay in the list.
    const size_t asked = boxes.shown().size();
    Start(59, true);
    EXPECT_EQ(boxes.shown().size(), asked);
    EXPECT_EQ(opened.size(), 1);

    // A site kept in the program folder, named by its path there, opens its page where it lies now.
    lg.WriteFile("Site/AllStarGame.html", "<p>Match</p>");
    lg.SetLeagueInfos({{"Site", "Site\\"}});
    boxes.expectBox(MsgAnswer::Yes, "Boxscore Match des Étoile");
    Start(59, true);
    EXPECT_EQ(opened.size(), 2);
    // The canonical path is compared because the temporary folder may itself be reached through a
    // symbolic link.
    EXPECT_EQ(opened.value(1),
              QUrl::fromLocalFile(QFileInfo(lg.path("Site/AllStarGame.html")).canonicalFilePath()).toString());
}

TEST_F(TurnStartTest, NoPopUpsInWeekOneNorOnASecondOpening)
{
    // A player on waivers at another club is what brings up frmFax: not in week 1, but in week 4.
    lg.AddSkater("Sur Ballottage", "Boston", "C", {{"Ballot", true}});
    Start(1, true);
    EXPECT_EQ(shown, QStringList{});
    Start(4, true);
    EXPECT_EQ(shown, QStringList{"frmFax"});
    shown.clear();
    calls.clear();
    // Week 8 would show frmDetermine and a box if the turn were processed, as the table above has
    // it; with the flag false neither may come.
    Start(8, false);  // the same turn opened again: no events, the cover all the same
    EXPECT_EQ(shown, QStringList{});
    EXPECT_EQ(calls, (QStringList{"gate", "news"}));
}

TEST_F(TurnStartTest, ProcessAfterLocksTheDesk)
{
    lg.SetExtraInfos({{"ProcessAfter", true}});
    lg.AddSkater("Sur Ballottage", "Boston", "C", {{"Ballot", true}});
    ScriptedDialogs boxes;
    boxes.expectBox(MsgAnswer::OK, "Non accès à l'Orvalis",
                    "Exceptionnellement pour ce tour, vous n'avez pas accès à l'Orvalis. Elle sera accessible lorsque "
                    "vous obtiendrez le prochain fichier ligue");
    // Unlike in the season's end tests, the schedule's game is not done, so the desk is locked
    // without the season's end boxes or an actions file.
    Start(20, true);
    EXPECT_EQ(shown, QStringList{});  // no fax while the season's end is pending
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_FALSE(::Run.BusyFlag);
    // The event counts as handled even though the desk stayed locked.
    EXPECT_EQ(IdentityFields(lg).at(6), "False");
}

TEST_F(TurnStartTest, EndOfSeasonTurnWritesTheActionsFileAndLocks)
{
    lg.SetExtraInfos({{"ProcessAfter", true}});
    lg.db().Exec("UPDATE tblSchedule SET Done = 1");  // every game played: week 119
    ScriptedDialogs boxes;
    boxes.expectBox(MsgAnswer::OK, "Négociations")
        .expectBox(MsgAnswer::OK, "Informations prêtes à être enregistrées")
        .expectBox(MsgAnswer::OK, "Actions générées");
    // Started at week 90 on purpose: with every game done the start must correct the round to 119
    // before it goes on.
    Start(90, true);
    EXPECT_EQ(::Run.CurrentRound, 119);
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_FALSE(::Run.BusyFlag);
    const auto lines = ReadActionsFileLines(lg.path("ActionsFile/Ligue_Montreal.act"));
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(lines->size(), 2);
    EXPECT_EQ(IdentityFields(lg).at(5), "True");

    // Opened again: the locked message only.
    boxes.expectBox(MsgAnswer::OK, "Non accès à l'Orvalis");
    Start(119, false);
    EXPECT_TRUE(calls.isEmpty());
}

// Stopped after the league's commit, before its files: the next start runs none of the turn again
// (the league says it is done) but writes what was left to write, the identity file and the
// actions file.
TEST_F(TurnStartTest, EndOfSeasonTurnStoppedAfterItsCommitWritesItsActionsFileAtTheNextStart)
{
    lg.SetExtraInfos({{"ProcessAfter", true}});
    lg.db().Exec("UPDATE tblSchedule SET Done = 1");
    ScriptedDialogs boxes;
    boxes.expectBox(MsgAnswer::OK, "Négociations")
        .expectBox(MsgAnswer::OK, "Informations prêtes à être enregistrées")
        .expectBox(MsgAnswer::OK, "Actions générées");
    // A complete run first, to bring the league to its committed state and to give the actions
    // file that the second start must reproduce.
    Start(90, true);
    const QString actions = lg.path("ActionsFile/Ligue_Montreal.act");
    const auto written = ReadActionsFileLines(actions);
    ASSERT_TRUE(written.has_value());
    // What a stop between the league's commit and the files leaves.
    ASSERT_TRUE(QFile::remove(actions));
    WriteIdentity("False", "True");

    ::Run.CurrentRound = 119;
    // The identity file still says an event is pending, but the league's own mark wins and the
    // flag comes out false.
    ProcessIdentityFile("Start");
    EXPECT_FALSE(::Run.ProcessTurnFlag) << "the league says the turn is done";
    shown.clear();
    // No "Négociations" this time: that box belongs to the part of the turn already committed.
    boxes.expectBox(MsgAnswer::OK, "Informations prêtes à être enregistrées")
        .expectBox(MsgAnswer::OK, "Actions générées");
    // Called directly because Start would overwrite the flag that ProcessIdentityFile has just
    // set.
    RunTurnStartSteps(host);
    EXPECT_EQ(shown, QStringList{}) << "the season's end screens are not shown again";
    EXPECT_EQ(ReadActionsFileLines(actions), written);
    EXPECT_EQ(IdentityFields(lg).at(5), "True");
    EXPECT_EQ(IdentityFields(lg).at(6), "False");
    EXPECT_FALSE(::Run.BusyFlag);
}

TEST_F(TurnStartTest, EndOfSeasonActionsFileThatCannotBeWrittenIsNeverReportedAsGenerated)
{
    lg.SetExtraInfos({{"ProcessAfter", true}});
    lg.db().Exec("UPDATE tblSchedule SET Done = 1");
    // A folder in the file's place: the write fails, as on a full disk.
    ASSERT_TRUE(QDir().mkpath(lg.path("ActionsFile/Ligue_Montreal.act")));
    ScriptedDialogs boxes;
    boxes.expectBox(MsgAnswer::OK, "Négociations")
        .expectBox(MsgAnswer::OK, "Informations prêtes à être enregistrées")
        .expectBox(MsgAnswer::OK, "Erreur Générer Fichier Actions");
    Start(90, true);
    EXPECT_FALSE(::Run.BusyFlag);
    EXPECT_EQ(IdentityFields(lg).at(5), "False") << "the turn is not marked as generated";
}

TEST_F(TurnStartTest, EveryWeekScreenIsRegistered)
{
    // The order matters as well as the names: week 2 shows the first two in this sequence.
    EXPECT_EQ(AllWeekScreens(), (QStringList{"frmRookieCamp", "frmFASignStart", "frmDetermine", "frmConfPresse",
                                             "frmAllStarSelect", "frmAbilities", "frmTradeDeadline"}));
    // The fixture's fakes go first, so that only the desk's own registrations count.
    for (const QString& name : AllWeekScreens())
        UnregisterScreen(name);
    RegisterAllScreens();
    for (const QString& name : AllWeekScreens())
        EXPECT_TRUE(IsScreenRegistered(name)) << name.toStdString();
}

TEST_F(TurnStartTest, AWeekScreenThatCannotBeOpenedIsReportedAndTheTurnGoesOn)
{
    // Week 2 has two screens; taking out the first shows that the second still opens and the turn
    // still ends normally.
    UnregisterScreen("frmRookieCamp");
    ScriptedDialogs boxes;
    boxes.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Début de tour"),
                    QStringLiteral("Une étape du tour n'a pas pu être affichée (frmRookieCamp). Le tour se poursuit "
                                   "sans elle."));
    Start(2, true);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown().front().icon, MsgIcon::Critical);
    EXPECT_EQ(shown, QStringList{"frmFASignStart"});
    EXPECT_EQ(calls, (QStringList{"gate", "news"}));
    EXPECT_EQ(IdentityFields(lg).at(6), "False");

    QFile log(lg.path("Orvalis.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The log must hold this one entry, its fields separated by tabs. The first field is left out
    // of the comparison; the others are the box's title, the week and the missing screen.
    const QStringList fields = QString::fromUtf8(log.readAll()).trimmed().split('\t');
    EXPECT_EQ(fields.mid(1), (QStringList{"Erreur Début de tour", "semaine 2", "écran frmRookieCamp non enregistré"}));
}

TEST_F(TurnStartTest, FreeAgentsAndTradesGatedAfterWeekSeventy)
{
    for (const char* s : {"frmTrade", "frmAgentsLibres", "frmNewFreeAgents", "frmCover"})
        if (!IsScreenRegistered(s))
            RegisterScreen(s, [] { return new QWidget; });
    // The two sides of the limit: trades and free agents are still open in week 70 and closed in
    // week 71.
    for (int week : {70, 71}) {
        // A new main window for each week, so that the menus of one do not carry over to the next.
        MDIForm1 main;
        ::Run.CurrentRound = static_cast<qint16>(week);
        ::Run.ProcessTurnFlag = false;
        UnregisterScreen("frmCover");
        RunTurnStart(main);
        main.UpdateMenuAvailability();
        EXPECT_EQ(main.findChild<QAction*>("mnuTrade")->isEnabled(), week <= 70) << week;
        EXPECT_EQ(main.findChild<QAction*>("mnuFreeAgents")->isEnabled(), week <= 70) << week;
    }
    // TearDown removes only the faked names, so these have to go here.
    for (const char* s : {"frmTrade", "frmAgentsLibres", "frmNewFreeAgents"})
        UnregisterScreen(s);
}

// The same fixture under its own name, for tests that call GenerateActionsFile or CheckPayroll
// without a turn start.
class ActionsScreenTest : public TurnStartTest {};

TEST_F(ActionsScreenTest, PayrollAboveTheCapComesBeforeTheRefusal)
{
    // Marked as already generated, which alone would be refused. The payroll of 2,000,000 against
    // a cap of 1,000,000 must be told first, and be the only box.
    WriteIdentity("True", "False");
    lg.SetSettings({{"MaxPlafond", 1000000.0}, {"MinPlafond", 0.0}});
    lg.AddSkater("Cher", kTeam, "C", {{"Salaire", 2000000}, {"LineNormal", 1}});
    ::Run.CurrentRound = 10;
    ScriptedDialogs boxes;
    // The amounts use no-break spaces between thousands and before the dollar sign; ordinary
    // spaces would not match.
    boxes.expectBox(MsgAnswer::OK, "Masse salariale trop haute !",
                    QString("Votre masse salariale (2\u00a0000\u00a0000,00\u00a0$) est trop élevée. La limite est de "
                            "1\u00a0000\u00a0000,00\u00a0$. Descendez des joueurs dans les mineures, faites des échanges ou "
                            "démissionnez ! Une fois la situation résorbée, vous serez en mesure de générer votre "
                            "fichier actions."));
    GenerateActionsFile();
    EXPECT_FALSE(QFile::exists(lg.path("ActionsFile/Ligue_Montreal.act")));
}

// An empty result means the payroll passes. Both limits are included: 100 and 200 pass between 100
// and 200, and 99 is too low. In week 7 even 900 passes.
TEST_F(ActionsScreenTest, PayrollLimitsPassAndWeekSevenIsNotChecked)
{
    EXPECT_FALSE(CheckPayroll(8, 100.0, 100.0, 200.0));
    EXPECT_FALSE(CheckPayroll(8, 200.0, 100.0, 200.0));
    EXPECT_FALSE(CheckPayroll(7, 900.0, 100.0, 200.0));
    EXPECT_EQ(CheckPayroll(8, 99.0, 100.0, 200.0)->title, "Masse salariale trop basse !");
}

// The actions file renamed into place but its folder not synced: the message says the file holds
// the new actions and what to do, and the turn is left to generate again, not marked.
TEST_F(ActionsScreenTest, AFileInPlaceWhoseFolderWasNotSyncedIsToldAsSuch)
{
    ::Run.CurrentRound = 10;
    const QString path = lg.path("ActionsFile/Ligue_Montreal.act");
    // Old content to tell apart: after the fault the file must no longer hold it, as the rename
    // had already taken place.
    ASSERT_TRUE(WriteActionsFileLines(path, {"ancien"}));
    const QStringList before = IdentityFields(lg);
    // The fault is set for the whole process, so the destructor clears it even when an assertion
    // leaves the test early. EIO is what gives the message its words about a disk error.
    struct Fault {
        explicit Fault(const QString& folder) { SetSaveFileFolderSyncFault(EIO, folder); }
        ~Fault() { SetSaveFileFolderSyncFault(0); }
    } fault(lg.path("ActionsFile"));
    ScriptedDialogs boxes;
    boxes.expectBox(MsgAnswer::Yes, "Confirmation Génération Actions")
        .expectBox(MsgAnswer::OK, "Informations prêtes à être enregistrées")
        .expectBox(MsgAnswer::OK, "Erreur Générer Fichier Actions",
                   QStringLiteral("Le fichier Actions %1 contient son nouveau contenu, mais son dossier n'a pas pu être "
                                  "synchronisé sur le disque (Le disque a signalé une erreur) : une panne de "
                                  "courant pourrait encore le lui reprendre. Vos actions ne sont pas marquées comme "
                                  "générées : vérifiez le disque, puis générez le fichier de nouveau.")
                       .arg(path));
    GenerateActionsFile();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_NE(ReadActionsFileLines(path), std::optional<QStringList>(QStringList{"ancien"}));
    EXPECT_EQ(IdentityFields(lg), before);
}

TEST_F(ActionsScreenTest, AFailedWriteLeavesTheTurnToGenerateAgain)
{
    ::Run.CurrentRound = 10;
    // A file where the folder should be: the actions file cannot be written.
    QDir(lg.path("ActionsFile")).removeRecursively();
    lg.WriteFile("ActionsFile", "pas un dossier");
    const QStringList before = IdentityFields(lg);
    {
        // A scope of its own, so that these scripted answers are gone before the second set is put
        // in place.
        ScriptedDialogs boxes;
        boxes.expectBox(MsgAnswer::Yes, "Confirmation Génération Actions")
            .expectBox(MsgAnswer::OK, "Informations prêtes à être enregistrées")
            .expectBox(MsgAnswer::OK, "Erreur Générer Fichier Actions");
        GenerateActionsFile();
    }
    EXPECT_EQ(IdentityFields(lg), before);

    // Only the obstacle is removed. The folder itself was deleted at the start, so the second
    // attempt also has to create it.
    QFile::remove(lg.path("ActionsFile"));
    ScriptedDialogs boxes;
    boxes.expectBox(MsgAnswer::Yes, "Confirmation Génération Actions")
        .expectBox(MsgAnswer::OK, "Informations prêtes à être enregistrées")
        .expectBox(MsgAnswer::OK, "Succès", "Fichier Actions généré. N'oubliez pas de l'envoyer à votre commissaire !");
    GenerateActionsFile();
    EXPECT_TRUE(QFile::exists(lg.path("ActionsFile/Ligue_Montreal.act")));
    EXPECT_EQ(IdentityFields(lg).at(5), "True");

    // The third attempt is refused at once, with no confirmation asked, because the second one
    // marked the turn as generated.
    boxes.expectBox(MsgAnswer::OK, "Erreur Générer Fichier Actions",
                    "Vous avez déjà généré vos actions pour ce tour. Impossible de générer le fichier.");
    GenerateActionsFile();
}
