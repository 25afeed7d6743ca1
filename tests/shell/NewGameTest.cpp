/*
 * Exercises the start of a new game: the batch of named steps, the clearing of old match pages and
 * play-off series, the wait window that launches that work, and the screen where the manager picks
 * a club. The fixtures build on TestLeague, which supplies the database and folder that the code
 * under test works on. Batch tests swap the registered steps for recorders, so order and failure
 * show without the real work being done; tests that need the real steps or screens call
 * RegisterAllScreens first. The global Run is shared with the code under test, so a test sets the
 * fields it depends on before the call.
 */
#include "TestLeague.h"

#include "shell/NewGameBatch.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "shell/TeamChoice.h"
#include "shell/frmChoixEquipe.h"
#include "shell/frmWait.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Written out by hand rather than read from NewGameStepNames, so that adding, dropping or moving a
// step fails the comparison until this list is changed too. Some of the order carries meaning:
// ComputePayroll has to follow the two Fill steps, or the generated players' salaries would be
// missing from it.
const QStringList kBatchOrder{
    "FillComputerRosters",      "FillUserRosterGaps",        "BuildDraftPool",       "GradeProspects",
    "DrawQualityOfLife",        "ComputeGoalieOverall",      "ComputeGoalieTradeValues", "ComputeSkaterOverall",
    "ComputeSkaterTradeValues", "ComputePayroll",            "AssignCaptainsByLeadership",
    "BuildLeagueLinesByPotential", "AssignScheduleRounds",   "BuildTravelItinerary", "ComputeTeamRatings",
    "ComputeTeamNeeds",         "InitCampGoalieSchedule"};

// Every step of the batch replaced by one that records its name (and may do more); the steps
// that were registered come back afterwards.
struct RecordedBatch {
    // Holds one entry per call, in the order of the calls, so a step that ran twice or out of turn
    // shows up in a plain list comparison.
    QStringList ran;
    std::map<QString, NewGameStep> previous;

    // Registering a step hands back the one it replaces, which is how the earlier steps are
    // collected. The recorders capture this, so the object has to stay where it is while they are
    // registered. The map comes by value because extra[name] adds an empty function for a name the
    // caller left out; the recorder tests for that before calling.
    RecordedBatch(std::map<QString, std::function<void()>> extra = {})
    {
        for (const QString& name : NewGameStepNames())
            previous[name] = RegisterNewGameStep(name, [this, name, work = extra[name]] {
                // The name goes in before the extra work runs, so a step that throws is still
                // listed as having been started.
                ran << name;
                if (work)
                    work();
            });
    }
    // Restoring in the destructor also covers a test that leaves early through an ASSERT or an
    // exception; otherwise later tests would call recorders whose list is gone.
    ~RecordedBatch()
    {
        for (auto& [name, step] : previous)
            RegisterNewGameStep(name, step);
    }
};

TEST(NewGameBatch, RunsEveryStepOnceInItsOrder)
{
    TestLeague league;
    EXPECT_EQ(NewGameStepNames(), kBatchOrder);
    RecordedBatch batch;
    RunNewGameBatch();
    EXPECT_EQ(batch.ran, kBatchOrder);
}

TEST(NewGameBatch, EveryStepIsRegisteredAtStartUp)
{
    // The steps of the batch's own folder are there from the start; the others come from their
    // subsystems' registrations.
    RegisterAllScreens();
    EXPECT_EQ(MissingNewGameSteps(), QStringList{});
}

TEST(NewGameBatch, AFailingStepLeavesTheLeagueAsItWas)
{
    TestLeague league;
    league.AddTeam("Boston");
    // The third step writes a prospect and the sixteenth throws. The write has succeeded by then,
    // so a count of zero afterwards means that the batch undid it, and the seventeenth step must
    // never be reached.
    RecordedBatch batch({{"BuildDraftPool", [&] { league.AddSkater("Espoir", "Prospect Boston", "C"); }},
                         {"ComputeTeamNeeds", [] { throw DbError("panne"); }}});
    EXPECT_THROW(RunNewGameBatch(), DbError);
    EXPECT_EQ(league.Count("tblJoueurs"), 0);
    EXPECT_FALSE(batch.ran.contains("InitCampGoalieSchedule"));
}

TEST(NewGameBatch, EveryStepRunsForRealOnARealLeague)
{
    RegisterAllScreens();
    // A step not registered would be passed over in silence: here every one must be there.
    ASSERT_EQ(MissingNewGameSteps(), QStringList{});
    TestLeague league;
    ::Run.UserTeam = "Boston";
    league.AddTeams();
    league.SetSettings({{"MaxPlafond", 50000000.0}, {"MinPlafond", 30000000.0}});
    league.AddSkater("Joueur Un", "Boston", "C", {{"Salaire", 1000000.0}, {"AnneeCont", 2}, {"LineNormal", 1}});
    // The surnames that generated players and prospects are named from.
    for (int i = 0; i < 200; ++i)
        league.Insert("tblChoixNomOri", {{"Nom", QStringLiteral("Famille%1").arg(i)}, {"Europeen", i % 4 == 0}});
    // The rows the last steps fill: a computer club's needs and the user's first camp game.
    league.Insert("tblGMNeeds", {{"Equipe", "Ottawa"}});
    league.Insert("tblScheduleGoalieCamp", {{"Equipe", "Boston"}});
    EXPECT_NO_THROW(RunNewGameBatch());
    // The needs are totalled over the rosters the first step filled, and the camp plan names two of
    // the user's own goalies.
    EXPECT_GT(league.Get("tblGMNeeds", "GTotal", "Equipe = ?", {"Ottawa"}).toDouble(), 0.0);
    // UNION merges equal names, so a plan that named the same goalie twice would match one goalie
    // instead of two and fail.
    EXPECT_EQ(league.Count("tblGardiens", "Equipe = 'Boston' AND Nom IN (SELECT Gardien1 FROM tblScheduleGoalieCamp "
                                          "UNION SELECT Gardien2 FROM tblScheduleGoalieCamp)"),
              2);
    // The payroll counts the generated players that filled the user's roster too (525,000 each);
    // the line-ups come after it, so the whole roster's figure is the one to compare.
    const double roster = league.db().Scalar("SELECT (SELECT SUM(Salaire) FROM tblJoueurs WHERE Equipe = 'Boston')"
                                             " + (SELECT SUM(Salaire) FROM tblGardiens WHERE Equipe = 'Boston')").toDouble();
    // The one skater added above earns exactly 1,000,000, so a larger sum shows that generated
    // players joined the roster. Without this check the next comparison could pass on a roster
    // that was never filled.
    EXPECT_GT(roster, 1000000.0);
    EXPECT_EQ(league.Get("tblTeam", "SalaryMassOV", "Equipe = ?", {"Boston"}).toDouble(), roster);
    EXPECT_EQ(league.Count("tblJoueurs", "Equipe = 'Boston' AND Position = 'C' AND Injury = 0"), 7);
}

// Match pages whose names each differ from an erasable one in a single respect: the season, the
// league's prefix, the letter case, the extension, or being a folder rather than a file.
struct MatchPages : TestLeague {
    MatchPages()
    {
        ::Run.NomLigue = "Ligue";
        ::Run.SeasonYear = 2024;
        for (const char* name : {"Ligue2023_1.html", "LIGUE2023-boxscore.htm", "Ligue2024_1.html", "Autre2023.html",
                                 "Ligue2022_9.html"})
            WriteFile(QStringLiteral("Matchs/") + name, "<html/>");
        WriteFile("Matchs/Ligue2023dossier/garder.html", "<html/>");
    }
    bool Exists(const QString& name) { return QFile::exists(path("Matchs/" + name)); }
};

TEST(NewGameUpdate, ErasesOnlyThePastSeasonsPagesOfTheLeague)
{
    MatchPages league;
    EraseHTML();
    // With SeasonYear at 2024 the pages to go are those starting with Ligue2023, whatever the
    // letter case and for .html and .htm alike. Ligue2022 stays, because only the season just
    // before the current one is cleared, and a folder with a matching name keeps its contents.
    struct Case { const char* name; bool kept; } cases[] = {
        {"Ligue2023_1.html", false}, {"LIGUE2023-boxscore.htm", false}, {"Ligue2024_1.html", true},
        {"Autre2023.html", true},    {"Ligue2022_9.html", true},        {"Ligue2023dossier/garder.html", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(league.Exists(c.name), c.kept) << c.name;

    // Nothing left to erase, nothing reported (an unexpected box would fail the test).
    EXPECT_NO_THROW(EraseHTML());
}

TEST(NewGameUpdate, ALeagueNameThatLeavesTheFolderErasesNothing)
{
    MatchPages league;
    // This page sits one level above Matchs, where a name such as "../Ligue" followed by 2023
    // would lead.
    league.WriteFile("Ligue2023_hors.html", "x");
    // The names try a parent folder with either slash, wildcards and a drive prefix. Taken as a
    // pattern, "Li?ue" would match the Ligue2023 pages, so they must survive. One league serves
    // the whole loop because no pass may remove anything.
    for (const char* name : {"..\\Ligue", "../Ligue", "*", "Li?ue", "C:Ligue", ""}) {
        ::Run.NomLigue = QString::fromLatin1(name);
        EraseHTML();
        EXPECT_TRUE(league.Exists("Ligue2023_1.html")) << name;
        EXPECT_TRUE(QFile::exists(league.path("Ligue2023_hors.html"))) << name;
    }
}

TEST(NewGameUpdate, ResetPlayOffsPutsEverySeriesBackToItsStart)
{
    TestLeague league;
    // Every starting value differs from its reset value, so a column that the reset skipped would
    // drop its row from the count of 2.
    for (const char* serie : {"A1", "B2"})
        league.Insert("tblPlayOffStruct",
                      {{"Serie", serie}, {"Count1", 4}, {"Count2", 2}, {"UserContinue", true}, {"Winner", "Boston"}});
    ResetPlayOffs();
    EXPECT_EQ(league.Count("tblPlayOffStruct", "Count1 = 0 AND Count2 = 0 AND UserContinue = 0 AND Winner = 'NA'"), 2);
}

TEST(NewGameWaitWindow, TheTickRunsTheWorkChosenByTheQuizCounterOnceAndCloses)
{
    // The number picks the work: the batch, the update, or nothing for 0 and 10. The update erases
    // pages only when EraseBox is set, and the batch leaves them alone even though its case sets
    // it.
    struct Case { qint16 number; bool eraseBox; QStringList steps; bool erased; } cases[] = {
        {NewGameBatchNumber, true, kBatchOrder, false},
        {UpdateStepNumber, true, {}, true},
        {UpdateStepNumber, false, {}, false},
        {0, true, {}, false},
        {10, true, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        MatchPages league;
        league.SetSettings({{"EraseBox", c.eraseBox}});
        RecordedBatch batch;
        RunWaitWindow(c.number);
        EXPECT_EQ(batch.ran, c.steps);
        EXPECT_EQ(!league.Exists("Ligue2023_1.html"), c.erased);
        EXPECT_TRUE(league.Exists("Ligue2024_1.html"));
        // The counter still holds the chosen number once the window has closed; running the work
        // does not reset it.
        EXPECT_EQ(::Run.QuizQuestionNumber, c.number);
    }
}

TEST(NewGameWaitWindow, ShowsTheStepBeingRunAndAFailureInAnErrorBox)
{
    TestLeague league;
    ScriptedDialogs dialogs;
    // The answer is queued before the window runs, since the error box opens while the batch is
    // failing and has to find its reply ready.
    dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Nouvelle partie"));
    // QPointer turns null if the window is deleted, which lets the last check ask about visibility
    // without touching a destroyed widget.
    QPointer<frmWait> window = new frmWait;
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Patientez s'il vous plaît..."));
    EXPECT_EQ(window->Label2->text(), QStringLiteral("Création de la nouvelle partie en cours..."));
    QString labelDuringBatch;
    // The first step reads the label while the batch is under way, and the fourth one throws. The
    // text is therefore captured before the failure can close the window.
    RecordedBatch batch({{"FillComputerRosters", [&] { labelDuringBatch = window->Label2->text(); }},
                         {"GradeProspects", [] { throw DbError("panne"); }}});
    ::Run.QuizQuestionNumber = NewGameBatchNumber;
    window->show();
    // The tick is called directly, so the test does not wait for the timer's interval.
    window->Timer1_Timer();
    QApplication::processEvents();
    EXPECT_EQ(labelDuringBatch, QStringLiteral("Génération de liste des espoirs et génération aléatoire de la qualité "
                                               "de vie des joueurs..."));
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(window.isNull() || !window->isVisible());
}

// The club choice, Popularity and DGPicIdent of the manager in tblSettings.
struct ChoiceLeague : TestLeague {
    // Members are built before the constructor's body runs, so the audio recorder and the dialog
    // script are in place when the screen opens and starts its music.
    RecordingAudio audio;
    ScriptedDialogs dialogs;
    QPointer<frmChoixEquipe> screen;

    ChoiceLeague(int popularity)
    {
        // Team, FaithPrez and Difficulty start at values that a refused choice must leave as they
        // are. DGPicIdent is stored as 7.0 but has to come out as DG7.jpg in the picture path,
        // without decimals.
        SetSettings({{"Popularity", popularity}, {"DGPicIdent", 7.0}, {"Team", "Montreal"}, {"FaithPrez", 50},
                     {"Difficulty", 1}});
        WriteFile("Musique/ChoixEquipe.mp3", "ID3");
        screen = new frmChoixEquipe;
        ShowAtTopLeft(screen);
    }

    // Clicks as a user would, so the screen's own handlers run. The row is scrolled into view
    // first because visualItemRect is relative to the viewport, and a click on a hidden row would
    // miss. The row must exist, since item() returns null otherwise.
    void Pick(QListWidget* list, int row)
    {
        QListWidgetItem* item = list->item(row);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
    // A list that asks for confirmation opens its box during this click, so the answer has to be
    // queued beforehand.
    void Confirm() { QTest::mouseClick(screen->Command1, Qt::LeftButton); }
    QString Setting(const char* field) { return Get("tblSettings", field, "1 = 1").toString(); }
};

TEST(TeamChoice, ListsFollowThePopularity)
{
    // The popularities are the two ends of three bands: 1 to 4, 5 to 7 and 8 to 10. Going from 4
    // to 5 or from 7 to 8 changes which group of clubs comes first, while Winnipeg's group drops
    // from the first list to the last.
    struct Case { int popularity; const char* first1; const char* first2; const char* first3; } cases[] = {
        {1, "Winnipeg", "Anaheim", "Boston"}, {4, "Winnipeg", "Anaheim", "Boston"},
        {5, "Anaheim", "Boston", "Winnipeg"}, {7, "Anaheim", "Boston", "Winnipeg"},
        {8, "Boston", "Anaheim", "Winnipeg"}, {10, "Boston", "Anaheim", "Winnipeg"},
    };
    for (const Case& c : cases) {
        const auto rows = TeamChoiceRows(c.popularity);
        // The assertion stops the test before the indexing below could read past a short list.
        for (int l = 0; l < 3; ++l)
            ASSERT_EQ(rows[l].size(), 10);
        EXPECT_EQ(TeamKeyFromChoiceRow(rows[0][0]), c.first1) << c.popularity;
        EXPECT_EQ(TeamKeyFromChoiceRow(rows[1][0]), c.first2) << c.popularity;
        EXPECT_EQ(TeamKeyFromChoiceRow(rows[2][0]), c.first3) << c.popularity;
    }
    const auto rows = TeamChoiceRows(4);
    EXPECT_EQ(rows[0][0], QStringLiteral("Winnipeg (Nous sommes très excités à l'idée de vous accueillir)"));
    EXPECT_EQ(rows[1][9], QStringLiteral("Tampa Bay (Êtes-vous prêt à relever ce défi. Si oui, on vous attend...)"));
    EXPECT_EQ(rows[2][6], QStringLiteral("Philadelphia (Avez-vous les nerfs assez solides pour supporter toute cette "
                                         "pression ?)"));
}

TEST(TeamChoice, EveryRowGivesBackItsClubsKey)
{
    TestLeague league;
    league.AddTeams();
    QStringList keys;
    // One popularity from each band, so all three arrangements are read: 3 times 3 lists of 10
    // rows gives 90 keys, which must come down to 30 different clubs.
    for (int popularity : {1, 6, 9})
        for (const QStringList& list : TeamChoiceRows(popularity))
            for (const QString& row : list) {
                const QString key = TeamKeyFromChoiceRow(row);
                // Requiring the bracket right after the key catches one cut short: "NY" taken from
                // "NY Rockies (x)" would fail here.
                EXPECT_TRUE(row.startsWith(key + " (")) << row.toStdString();
                EXPECT_EQ(league.Count("tblTeam", "Equipe = ?", {key}), 1) << key.toStdString();
                keys << key;
            }
    keys.removeDuplicates();
    EXPECT_EQ(keys.size(), 30);
    EXPECT_EQ(TeamKeyFromChoiceRow("NY Rockies (x)"), "NY Rockies");
    EXPECT_EQ(TeamKeyFromChoiceRow("NY Igloos (x)"), "NY Igloos");
}

TEST(TeamChoiceScreen, OpensOnTheFirstClubOfTheFittingListWithItsMusic)
{
    // Popularity 8 falls in the top band, which puts Boston's group in List1 and Winnipeg's in
    // List3.
    ChoiceLeague league(8);
    EXPECT_EQ(league.screen->windowTitle(), QStringLiteral("Choisissez votre destinée"));
    ASSERT_EQ(league.screen->List1->selectedItems().size(), 1);
    EXPECT_TRUE(league.screen->List1->selectedItems()[0]->text().startsWith("Boston ("));
    EXPECT_TRUE(league.screen->List3->item(0)->text().startsWith("Winnipeg ("));
    ASSERT_EQ(league.audio.events().size(), 1u);
    EXPECT_EQ(league.audio.events()[0].verb, RecordingAudio::Verb::Play);
    EXPECT_EQ(::Run.MusicPath, league.folder() + "\\Musique\\ChoixEquipe.mp3");
}

TEST(TeamChoiceScreen, OneRowSelectedAmongTheThreeLists)
{
    ChoiceLeague league(4);
    // Each list widget keeps its own selection, so the screen has to clear the other two itself.
    // List1 opens with a row selected, which makes even the first pick below a test of that
    // clearing.
    auto selected = [&] {
        return league.screen->List1->selectedItems().size() + league.screen->List2->selectedItems().size()
               + league.screen->List3->selectedItems().size();
    };
    league.Pick(league.screen->List3, 4);
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(league.screen->List3->selectedItems().size(), 1);
    league.Pick(league.screen->List2, 0);
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(league.screen->List2->selectedItems().size(), 1);
}

TEST(TeamChoiceScreen, ConfirmingStoresTheClubTheConfidenceAndTheDifficulty)
{
    // The list chosen decides the outcome: the first stores confidence 100 and difficulty 0
    // without asking, the second 80 and 1, the third 60 and 2, both after a Yes. The second list
    // has two cases because one key contains a space and the other a dot.
    struct Case { int list; int row; std::optional<MsgAnswer> answer; const char* team; int faith, difficulty; } cases[] = {
        {1, 5, std::nullopt, "Los Angeles", 100, 0},
        {2, 4, MsgAnswer::Yes, "NY Igloos", 80, 1},
        {2, 8, MsgAnswer::Yes, "St.Louis", 80, 1},
        {3, 0, MsgAnswer::Yes, "Boston", 60, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.team);
        // A fresh league for each case, because confirming closes the screen and changes the
        // settings.
        ChoiceLeague league(4);
        const std::array<QListWidget*, 3> lists{league.screen->List1, league.screen->List2, league.screen->List3};
        league.Pick(lists[c.list - 1], c.row);
        if (c.answer)
            league.dialogs.expectBox(*c.answer, QStringLiteral("Confirmation choix équipe"),
                                     TeamChoiceQuestion(c.list));
        league.Confirm();
        // Lets pending events run, such as a deferred deletion of the closed screen, before its
        // state is checked.
        QApplication::processEvents();
        EXPECT_TRUE(league.dialogs.allAnswered());
        EXPECT_EQ(::Run.UserTeam, c.team);
        EXPECT_EQ(league.Setting("Team"), c.team);
        EXPECT_EQ(league.Setting("FaithPrez").toInt(), c.faith);
        EXPECT_EQ(league.Setting("Difficulty").toInt(), c.difficulty);
        EXPECT_EQ(::Run.GMPicturePath, league.folder() + "\\Images\\CustomGM\\DG7.jpg");
        EXPECT_TRUE(league.screen.isNull() || !league.screen->isVisible());
        EXPECT_EQ(league.audio.events().back().verb, RecordingAudio::Verb::Stop);
    }
}

TEST(TeamChoiceScreen, AnsweringNoChangesNothingAndTheScreenStays)
{
    ChoiceLeague league(4);
    ::Run.UserTeam = "Montreal";
    // A Yes here would store Boston, 60 and 2, all different from the starting values, so each
    // check below can detect a change made in spite of the No.
    league.Pick(league.screen->List3, 0);
    league.dialogs.expectBox(MsgAnswer::No, QStringLiteral("Confirmation choix équipe"), TeamChoiceQuestion(3));
    league.Confirm();
    QApplication::processEvents();
    EXPECT_EQ(::Run.UserTeam, "Montreal");
    EXPECT_EQ(league.Setting("Team"), "Montreal");
    EXPECT_EQ(league.Setting("FaithPrez").toInt(), 50);
    EXPECT_EQ(league.Setting("Difficulty").toInt(), 1);
    // Asserted rather than expected, because the next line dereferences the pointer.
    ASSERT_FALSE(league.screen.isNull());
    EXPECT_TRUE(league.screen->isVisible());
}

TEST(TeamChoiceScreen, RegisteredUnderItsNameWithTheWaitWindow)
{
    RegisterAllScreens();
    EXPECT_TRUE(IsScreenRegistered("frmChoixEquipe"));
    EXPECT_TRUE(IsScreenRegistered("frmWait"));
}

}  // namespace
