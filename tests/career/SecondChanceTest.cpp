/*
 * Tests the second chance a dismissed manager gets: the draw of four clubs, the move to the one
 * accepted, and the screen that offers them. AcceptSecondChance changes three things that must
 * agree afterwards: the league's rows, the identity file that names the club to open at the next
 * start, and ::Run.UserTeam. Many tests therefore compare all three after a success, a refusal, an
 * exception or a kill. Steps belonging to the new-game batch are replaced by recorders, so their
 * order can be checked without running them.
 */
#include "FailingDeskRead.h"
#include "KillPoints.h"
#include "TestLeague.h"
#include "career/ClickLabel.h"
#include "career/SecondChance.h"
#include "career/frmDestineeOff.h"
#include "desk/IdentityFile.h"
#include "shell/NewGameBatch.h"
#include "desk/ShellServices.h"
#include "shell/ShellTestSupport.h"
#include "support/RecordingAudio.h"
#include "desk/ScreenRegistry.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedRandom.h"
#include "support/SwapBeforeRemoval.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <map>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Stands in for the steps of other subsystems and records the order they ran in.
struct RecordedSteps {
    RecordedSteps()
    {
        for (const QString& name : {NewGameSteps::AssignScheduleRounds, NewGameSteps::BuildLeagueLinesByOverall,
                                    NewGameSteps::BuildLeagueLinesByPotential, NewGameSteps::InitCampGoalieSchedule})
            saved.push_back({name, RegisterNewGameStep(name, [this, name] { ran << name; })});
    }
    ~RecordedSteps()
    {
        for (auto& [name, step] : saved)
            RegisterNewGameStep(name, step);
    }
    QStringList ran;
    std::vector<std::pair<QString, NewGameStep>> saved;
};

// A league in round 20 with Montreal as the user's club, a full profile to carry over, and an
// identity file for Montreal on disk.
class SecondChanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetUpLeague(lg);
        ::Run.NomLigue = "Ligue";
        ::Run.UserTeam = "Montreal";
        ::Run.CurrentRound = 20;
        ::Run.MainUserFirstName = "Marc";
        ::Run.MainUserLastName = "Bergevin";
        ::Run.GMPicturePath = lg.folder() + "\\Images\\CustomGM\\DG1.jpg";
        // Values unlike those a cleared profile gets, so the tests can tell what was moved, what
        // was reset and what stays with the club. Nom is of the last kind.
        lg.Update("tblTeam",
                  {{"DGAge", 45}, {"LastJob", "Cuisinier"}, {"MainUserFirstName", "Marc"}, {"MainUserLastName", "Bergevin"},
                   {"MainUserNickName", "Bergy"}, {"Sante", "90"}, {"Negociation", 9}, {"Respect", 3}, {"Influence", 2},
                   {"Popularite", 10}, {"FaithPrez", 12}, {"Nom", "Molson"}},
                  "Equipe = 'Montreal'");
        lg.Update("tblTeam", {{"FaithPrez", 40}, {"Nom", "Jacobs"}}, "Equipe = 'Boston'");
        lg.Insert("tblResponsabilites", {{"Equipe", "Boston"}, {"Capitaine", "Chara"}});
        // Round 5 is played and round 25 is still to come. Montreal is at home in the first game,
        // away in the second and absent from the third, so clearing its goalies can be checked
        // side by side with goalies that must stay.
        lg.AddGame(1, 5, "Montreal", "Boston", true);
        lg.AddGame(2, 25, "Toronto", "Montreal", false);
        lg.AddGame(3, 25, "Toronto", "Boston", false);
        lg.Update("tblSchedule", {{"GoalieHome", "Price"}, {"GoalieAway", "Rask"}}, "NoAuto = 1");
        lg.Update("tblSchedule", {{"GoalieHome", "Reimer"}, {"GoalieAway", "Price"}}, "NoAuto = 2");
        lg.Update("tblSchedule", {{"GoalieHome", "Reimer"}, {"GoalieAway", "Rask"}}, "NoAuto = 3");
        WriteIdentity(lg, "Montreal", {"Montreal", "dg@example.org", "Faux", "L-1", "T-2", "Faux", "Faux"});
    }
    QString team(const char* club, const char* field)
    {
        return lg.Get("tblTeam", field, "Equipe = ?", {QString(club)}).toString();
    }
    // The files beside the league file (identity files), by name.
    std::map<QString, QByteArray> savedFiles()
    {
        // The league file and its companions, whose names start with Test.mdb, are left out: their
        // bytes may differ while the rows are the same, and LeagueRows compares those.
        std::map<QString, QByteArray> files;
        for (const QFileInfo& f : QDir(lg.path("Sauvegarde")).entryInfoList(QDir::Files | QDir::Hidden)) {
            if (f.fileName().startsWith("Test.mdb"))
                continue;
            QFile file(f.filePath());
            if (file.open(QIODevice::ReadOnly))
                files[f.fileName()] = file.readAll();
        }
        return files;
    }
    // What the next start makes of a program folder (the test's own when none is named): the
    // league's rows, and the club it opens (empty when it finds no identity file).
    std::pair<QString, QString> nextStart(const QString& folder = QString())
    {
        // These globals are borrowed for the simulated start and put back before returning, so a
        // test can call this at any point and go on.
        const QString appFolder = ::Run.AppFolder, databasePath = ::Run.DatabasePath, user = ::Run.UserTeam;
        if (!folder.isEmpty()) {
            // The open connection has to go first; otherwise LeagueConnection() would keep reading
            // the test's own league and not the copy in the folder.
            CloseDatabases();
            ::Run.AppFolder = folder;
            ::Run.DatabasePath = QDir(folder).filePath("Sauvegarde/Test.mdb");
        }
        // Read before the identity file is processed, so the rows are those the start finds.
        const QString rows = LeagueRows(*LeagueConnection());
        ::Run.UserTeam.clear();
        // UserTeam was emptied just before, so the club returned can only come from the identity
        // file and not from the running game.
        ProcessIdentityFile("Start");
        const QString club = ::Run.IdentityMissingFlag ? QString() : ::Run.UserTeam;
        ::Run.UserTeam = user;
        if (!folder.isEmpty()) {
            // Closes the copy, then makes the test's league the current one again, since later
            // calls reach it through LeagueConnection().
            CloseDatabases();
            ::Run.AppFolder = appFolder;
            ::Run.DatabasePath = databasePath;
            AdoptLeagueConnection(lg.db().shared_from_this());
        }
        return {rows, club};
    }
    TestLeague lg;
    RecordingAudio audio;
};
}  // namespace

TEST_F(SecondChanceTest, FourDistinctOffersNeverTheUsersClub)
{
    // 0.0 comes twice, yet the four offers must differ, so a club already drawn cannot be drawn
    // again.
    ScriptedRandom draws{0.0f, 0.99f, 0.5f, 0.0f};
    const QStringList offers = DrawSecondChanceOffers();
    ASSERT_EQ(offers.size(), 4);
    EXPECT_EQ(QSet<QString>(offers.begin(), offers.end()).size(), 4);
    EXPECT_FALSE(offers.contains("Montreal"));
    // Rows count from 0: 0.99 of 29 is 28.71, cut down to 28, the last row. The 29 are the clubs
    // other than the user's.
    EXPECT_EQ(SecondChanceRowDraw(0.0f, 29), 0);
    EXPECT_EQ(SecondChanceRowDraw(0.99f, 29), 28);
}

TEST_F(SecondChanceTest, AcceptingMovesTheProfileAnnouncesAndRebuilds)
{
    RecordedSteps steps;
    ASSERT_TRUE(AcceptSecondChance("Boston"));
    EXPECT_EQ(::Run.UserTeam, "Boston");
    EXPECT_EQ(team("Boston", "LastJob"), "Cuisinier");
    EXPECT_EQ(team("Boston", "MainUserNickName"), "Bergy");
    EXPECT_EQ(team("Boston", "Popularite"), "10");
    // Neither the 12 he had in Montreal nor the 40 Boston had before: the new president starts at
    // 80. Nom stays with each club, because it does not belong to the manager.
    EXPECT_EQ(team("Boston", "FaithPrez"), "80");
    EXPECT_EQ(team("Boston", "Nom"), "Jacobs");
    // The former club's profile is reset field by field: LastJob becomes NA, DGAge 0 and Respect
    // 7, while Sante keeps its 90.
    EXPECT_EQ(team("Montreal", "LastJob"), "NA");
    EXPECT_EQ(team("Montreal", "DGAge"), "0");
    EXPECT_EQ(team("Montreal", "Respect"), "7");
    EXPECT_EQ(team("Montreal", "Sante"), "90");
    EXPECT_EQ(team("Montreal", "Nom"), "Molson");
    EXPECT_EQ(lg.Get("tblSettings", "Team", "1").toString(), "Boston");
    EXPECT_TRUE(lg.Get("tblSettings", "CanContinue", "1").toBool());
    // The former club's side of each of its games, played or not; nobody else's.
    EXPECT_EQ(lg.Get("tblSchedule", "GoalieHome", "NoAuto = 1").toString(), "NA");
    EXPECT_EQ(lg.Get("tblSchedule", "GoalieAway", "NoAuto = 1").toString(), "Rask");
    EXPECT_EQ(lg.Get("tblSchedule", "GoalieHome", "NoAuto = 2").toString(), "Reimer");
    EXPECT_EQ(lg.Get("tblSchedule", "GoalieAway", "NoAuto = 2").toString(), "NA");
    EXPECT_EQ(lg.Get("tblSchedule", "GoalieAway", "NoAuto = 3").toString(), "Rask");

    // Reading by rowid gives the order in which the headlines were added: the new manager, the
    // president, then the captain. The last one takes its name from Boston's row in
    // tblResponsabilites.
    Recordset items = lg.db().Query("SELECT * FROM tblHeadlinesAction ORDER BY rowid");
    ASSERT_EQ(items.RecordCount(), 3);
    EXPECT_EQ(items["Headline"].toString(), "Le nouveau DG de Boston a-t-il la recette du succès ?");
    EXPECT_EQ(items["Page"].toInt(), 1);
    EXPECT_EQ(items["Priority"].toInt(), 10);
    EXPECT_EQ(items["Picture"].toString(), ::Run.GMPicturePath);
    items.MoveNext();
    EXPECT_EQ(items["Headline"].toString(), "Le Président de Boston satisfait");
    items.MoveNext();
    EXPECT_EQ(items["Headline"].toString(), "Chara très satisfait !");
    EXPECT_EQ(items["Priority"].toInt(), 8);

    // Round 20 is in the season, so the lines are built by overall. The preseason test below
    // expects another list.
    EXPECT_EQ(steps.ran, (QStringList{"AssignScheduleRounds", "BuildLeagueLinesByOverall"}));
    EXPECT_EQ(lg.Count("tblVoyage"), 1);  // Boston to Toronto in week 25

    // The next start opens the new club.
    ::Run.UserTeam.clear();
    // UserTeam has just been emptied, so Boston can only come from the moved file. The former
    // club's file must be gone, or a start would find two.
    ProcessIdentityFile("Start");
    EXPECT_EQ(::Run.UserTeam, "Boston");
    EXPECT_FALSE(QFile::exists(lg.path(IdentityRelative("Ligue", "Montreal"))));
    EXPECT_EQ(ReadIdentity(lg, "Boston").value(1), "dg@example.org");
}

TEST_F(SecondChanceTest, AKillAtAnyPointLeavesTheLeagueAndTheIdentityFileOnOneClub)
{
    RecordedSteps steps;
    // Boston comes before Montreal in Equipe order and Toronto after Boston, so a start that
    // took the first identity file it finds would open the wrong club one way or the other. The
    // league first names no club in tblSettings, then the manager's.
    for (const QString& next : {QStringLiteral("Boston"), QStringLiteral("Toronto")}) {
        // The second pass starts where the first ended: Boston is then the former club and Toronto
        // the next one.
        const QString former = ::Run.UserTeam;
        const QString before = LeagueRows(lg.db());
        // Builds the expected text of a league that names the former club in its settings, then
        // rolls back so the league itself is unchanged when the acceptance starts.
        lg.db().Begin();
        lg.db().Exec("UPDATE tblSettings SET Team = ?", {former});
        const QString recorded = LeagueRows(lg.db());  // before, the league naming the manager's club
        lg.db().Rollback();
        KillPoints kills(lg.db(), lg.path("Sauvegarde"));
        ASSERT_TRUE(AcceptSecondChance(next));
        // Recording ends here, so the reads that follow add no points of their own.
        kills.stop();
        const QString after = LeagueRows(lg.db());
        // Each point is opened as the next start would find it. Three states of the rows are
        // allowed: untouched, untouched but for the recorded club, or fully moved. The club opened
        // must be the new one in the last state and the former one in the other two.
        for (int k = 0; k < kills.count(); ++k) {
            const auto [rows, club] = nextStart(kills.programFolder(k));
            const bool moved = rows == after;
            EXPECT_TRUE(moved || rows == before || rows == recorded) << next.toStdString() << ", killed at " << k;
            EXPECT_EQ(club, moved ? next : former) << next.toStdString() << ", killed at " << k;
        }
        EXPECT_EQ(nextStart().second, next);
    }
}

TEST_F(SecondChanceTest, AnIdentityFileThatCannotMoveIsReportedAndChangesNothing)
{
    RecordedSteps steps;
    const QString sauvegarde = lg.path("Sauvegarde");
    const QString bostonFile = lg.path(IdentityRelative("Ligue", "Boston"));
    // Each case puts one obstacle in the way, runs the acceptance and clears the obstacle again.
    // throws tells a refusal, returned as false with a message, from a database error that passes
    // through to the caller.
    struct Case {
        const char* what;
        std::function<bool()> arrange;  // false when the case cannot be set up here
        std::function<void()> tidy;
        bool throws;
    } cases[] = {
        {"a folder where the new file goes", [&] { return QDir().mkpath(bostonFile); },
         [&] { QDir(bostonFile).removeRecursively(); }, false},
        {"a read-only league folder",
         [&] {
             QFile::setPermissions(sauvegarde, QFile::ReadOwner | QFile::ExeOwner);
             // Whoever may write there all the same (root) cannot see this case.
             QFile probe(QDir(sauvegarde).filePath("probe"));
             if (!probe.open(QIODevice::WriteOnly))
                 return true;
             // The probe could be written, so the folder is not really closed to this user. It is
             // removed again and the case is skipped.
             probe.remove();
             return false;
         },
         [&] { QFile::setPermissions(sauvegarde, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }, false},
        {"the league's part failing once the new file is written",
         [&] {
             // Replaces the recorder with a step that fails, at a moment when the new identity
             // file is already written. The undo must therefore cover both the rows and the file.
             // The real step comes back when steps is destroyed.
             RegisterNewGameStep(NewGameSteps::AssignScheduleRounds, [] { throw DbError("Disque plein"); });
             return true;
         },
         [] {}, true},
    };
    for (Case& c : cases) {
        if (!c.arrange()) {
            // Needed for a skipped case too, since the permissions were already changed.
            c.tidy();
            continue;
        }
        const QString rows = LeagueRows(lg.db());
        const auto files = savedFiles();
        QString failure;
        if (c.throws) {
            EXPECT_THROW(AcceptSecondChance("Boston", &failure), DbError) << c.what;
        } else {
            EXPECT_FALSE(AcceptSecondChance("Boston", &failure)) << c.what;
            EXPECT_EQ(failure, "Le fichier Idt n'a pas pu être enregistré. Rien n'a été changé : vous demeurez le "
                               "directeur général de Montreal.")
                << c.what;
        }
        // Cleared before the checks, so that nextStart works in an ordinary folder.
        c.tidy();
        EXPECT_EQ(::Run.UserTeam, "Montreal") << c.what;
        EXPECT_EQ(LeagueRows(lg.db()), rows) << c.what;
        EXPECT_TRUE(savedFiles() == files) << c.what;
        EXPECT_EQ(nextStart().second, "Montreal") << c.what;
    }
}

// The former club's identity file, which the acceptance reads to write the new club's, read by a
// disk that fails it (an error, or no byte where the file holds some): the disk is told, never a
// missing file, and nothing is changed.
TEST_F(SecondChanceTest, AnIdentityFileTheDiskCannotReadIsToldAsSuchAndChangesNothing)
{
    RecordedSteps steps;
    const QString path = lg.path(IdentityRelative("Ligue", "Montreal"));
    for (const FailingDeskRead::Fault fault : {FailingDeskRead::Fault::Read, FailingDeskRead::Fault::Short}) {
        const char* what = fault == FailingDeskRead::Fault::Read ? "a read failed" : "a read cut short";
        const QString rows = LeagueRows(lg.db());
        const auto files = savedFiles();
        QString failure;
        {
            // Reads of this one path fail from the first on. The block ends the fault before the
            // checks below, which read the same file themselves.
            FailingDeskRead disk(path);
            disk.failAt(fault, 1);
            EXPECT_FALSE(AcceptSecondChance("Boston", &failure)) << what;
            // Proves that the fault was really met, so the refusal was not caused by something
            // else.
            EXPECT_TRUE(disk.failed()) << what;
        }
        EXPECT_EQ(failure, QStringLiteral("Le fichier Idt « %1 » n'a pas pu être lu (Le disque n'a pas pu lire le "
                                          "fichier). Rien n'a été changé : vous demeurez le directeur général de "
                                          "Montreal. Vérifiez le disque, puis réessayez.")
                               .arg(ShownPath(path)))
            << what;
        EXPECT_EQ(::Run.UserTeam, "Montreal") << what;
        EXPECT_EQ(LeagueRows(lg.db()), rows) << what;
        EXPECT_TRUE(savedFiles() == files) << what;
        // The refusal comes before any rebuilding of the league, so no step may have run.
        EXPECT_TRUE(steps.ran.isEmpty()) << what;
        EXPECT_EQ(nextStart().second, "Montreal") << what;
    }
}

// Undone, the acceptance removes only the identity file it wrote: another file put at that name just
// before the removal is someone's, and stays; the manager stays with the former club.
TEST_F(SecondChanceTest, AnUndoneAcceptanceLeavesAnotherFilePutAtTheNewFilesName)
{
    RecordedSteps steps;
    const QString bostonFile = lg.path(IdentityRelative("Ligue", "Boston"));
    SwapBeforeRemoval swap(SwapBeforeRemoval::EndingWith(QFile::encodeName(bostonFile)), "au gérant", 0, false);
    // The swap is armed at the moment of failure, when Boston's file is already written, so the
    // removal it waits for is the one made by the undo.
    RegisterNewGameStep(NewGameSteps::AssignScheduleRounds, [&swap] {
        swap.arm();
        throw DbError("Disque plein");
    });
    QString failure;
    EXPECT_THROW(AcceptSecondChance("Boston", &failure), DbError);
    // Confirms that the undo did try to remove a file at that name. The bytes checked next show
    // that the other file survived.
    EXPECT_TRUE(swap.swapped());
    EXPECT_EQ(FileBytes(bostonFile), "au gérant");
    EXPECT_EQ(::Run.UserTeam, "Montreal");
}

TEST_F(SecondChanceTest, ScreenReportsAnIdentityFileThatCannotMove)
{
    RecordedSteps steps;
    ScriptedRandom draws{0.0f, 0.0f, 0.0f, 0.0f};
    auto* screen = new frmDestineeOff;
    ShowAtTopLeft(screen);
    const QString first = screen->Labels[0]->text();
    // A folder at the place of the new identity file makes the write fail. The first offer is read
    // from the screen because that is the one selected at the opening.
    ASSERT_TRUE(QDir().mkpath(lg.path(IdentityRelative("Ligue", first))));
    ScriptedDialogs dialogs;
    dialogs.expectBox(MsgAnswer::OK, QString("Erreur Votre destinée"),
                      QString("Le fichier Idt n'a pas pu être enregistré. Rien n'a été changé : vous demeurez le "
                              "directeur général de Montreal."));
    ::Run.WaitFlag = true;
    screen->Command1_Click();
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(::Run.UserTeam, "Montreal");
    // After a refusal the manager can still choose: the button stays usable and WaitFlag stays
    // set, so the game goes on waiting for his decision.
    EXPECT_TRUE(screen->Command1->isEnabled());
    EXPECT_TRUE(::Run.WaitFlag);
    EXPECT_EQ(team("Montreal", "LastJob"), "Cuisinier");
    EXPECT_EQ(lg.Count("tblHeadlinesAction"), 0);
    screen->close();
}

TEST_F(SecondChanceTest, PreseasonFillsTheCampPlanAndAMissingCaptainIsPassedOver)
{
    ::Run.CurrentRound = 7;
    lg.db().Exec("DELETE FROM tblResponsabilites");
    RecordedSteps steps;
    ASSERT_TRUE(AcceptSecondChance("Boston"));
    // In round 7 the camp's goalie plan is filled between the two other steps, and the lines are
    // built by potential instead of overall.
    EXPECT_EQ(steps.ran, (QStringList{"AssignScheduleRounds", "InitCampGoalieSchedule", "BuildLeagueLinesByPotential"}));
    // The captain's headline is left out when the club has no row for him, while the two others
    // are still added.
    EXPECT_EQ(lg.Count("tblHeadlinesAction"), 2);
}

TEST_F(SecondChanceTest, ScreenTakesTheFirstOfferAndAcceptsOnce)
{
    RecordedSteps steps;
    // The offers' draws, then the music of the newspaper that opens on the new club.
    ScriptedRandom draws{0.0f, 0.0f, 0.0f, 0.0f};
    if (IsScreenRegistered(QStringLiteral("frmJournal")))
        draws.push({0.0f});
    auto* screen = new frmDestineeOff;
    ShowAtTopLeft(screen);
    const QString first = screen->Labels[0]->text();
    // Green marks the selected offer, and the first one is selected without a click.
    EXPECT_EQ(LabelTextColor(screen->Labels[0]), QColor(0, 255, 0));
    QTest::mouseClick(screen->Labels[2], Qt::LeftButton);
    QTest::mouseClick(screen->Labels[0], Qt::LeftButton);
    // Counts the green labels after two clicks: selecting an offer must release the one chosen
    // before.
    int green = 0;
    for (auto* l : screen->Labels)
        green += LabelTextColor(l) == QColor(0, 255, 0);
    EXPECT_EQ(green, 1);
    screen->Command1_Click();
    EXPECT_EQ(::Run.UserTeam, first);
    EXPECT_FALSE(screen->Command1->isEnabled());
    EXPECT_FALSE(::Run.WaitFlag);
    // Kept to show that the second click does not move the profile again, which would take it from
    // the club that has just received it.
    const QString profile = team(first.toUtf8().constData(), "LastJob");
    screen->Command1_Click();  // a second acceptance does nothing
    EXPECT_EQ(::Run.UserTeam, first);
    EXPECT_EQ(team(first.toUtf8().constData(), "LastJob"), profile);
    EXPECT_EQ(lg.Count("tblHeadlinesAction"), 2);  // that club has no captain row
}

TEST_F(SecondChanceTest, DecliningChangesNothing)
{
    ScriptedRandom draws{0.0f, 0.0f, 0.0f, 0.0f};
    auto* screen = new frmDestineeOff;
    ShowAtTopLeft(screen);
    ::Run.WaitFlag = true;
    QTest::mouseClick(screen->Command2, Qt::LeftButton);
    EXPECT_FALSE(::Run.WaitFlag);
    EXPECT_EQ(::Run.UserTeam, "Montreal");
    EXPECT_EQ(team("Montreal", "LastJob"), "Cuisinier");
    EXPECT_EQ(lg.Count("tblHeadlinesAction"), 0);
}
