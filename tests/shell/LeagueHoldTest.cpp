// A league open in one desk is refused to a desk started in another process, from the start
// screen's pick to the end of the first desk's run: the test binary starts itself again as the
// second desk.
#include "TestLeague.h"
#include "ShellTestSupport.h"

#include "demo/DemoLeague.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "career/CareerScreens.h"
#include "shell/TurnScreens.h"
#include "newspaper/NewspaperScreens.h"
#include "newspaper/frmCover.h"
#include "shell/MDIForm1.h"
#include "shell/frmDepart.h"
#include "shell/frmLoad.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

const char* const kSecondDeskVariable = "ORVALIS_SECOND_DESK_PICKS";

// Every box the second desk shows, answered OK and written out for the first desk to read.
class SecondDeskBoxes : public DialogHandler {
public:
    SecondDeskBoxes() : m_previous(SetDialogHandler(this)) {}
    ~SecondDeskBoxes() override { SetDialogHandler(m_previous); }
    MsgAnswer messageBox(const MsgBoxRequest& request) override
    {
        std::printf("second-desk-box %s\n", QString(request.title + QLatin1Char('|') + request.text)
                                                .replace(QLatin1String("\r\n"), QLatin1String(" "))
                                                .toUtf8()
                                                .constData());
        return MsgAnswer::OK;
    }
    std::optional<QString> openFile(const FileDialogRequest&) override { return std::nullopt; }

private:
    DialogHandler* m_previous;
};

struct SecondDesk {
    bool opened = false;
    QStringList boxes;  // "title|text"
    QString log;
};

// Starts this binary again as a desk of its own that picks `path` at its start screen.
SecondDesk runSecondDesk(const QString& path)
{
    QProcess desk;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kSecondDeskVariable), path);
    desk.setProcessEnvironment(env);
    desk.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=LeagueHold.SecondDesk")});
    SecondDesk result;
    if (!desk.waitForFinished(120000)) {
        desk.kill();
        desk.waitForFinished();
    }
    result.log = QString::fromUtf8(desk.readAllStandardOutput() + desk.readAllStandardError());
    for (const QString& line : result.log.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("second-desk-box ")))
            result.boxes << line.mid(16);
        else if (line == QLatin1String("second-desk-opened 1"))
            result.opened = true;
    }
    return result;
}

QString heldText(const QString& path)
{
    return QStringLiteral("Erreur Ouverture|Le fichier ligue « %1 » est déjà utilisé par un autre bureau du DG. "
                          "Fermez l'autre bureau avant d'ouvrir cette ligue.")
        .arg(path);
}

}  // namespace

// The second desk: runs only when started by the tests below.
TEST(LeagueHold, SecondDesk)
{
    const QString path = qEnvironmentVariable(kSecondDeskVariable);
    if (path.isEmpty())
        GTEST_SKIP() << "started by the other hold tests as a desk of its own";
    SetEndRunHook([] {});
    SecondDeskBoxes boxes;
    ::Run.AppFolder = ResolveAppFolder();
    const bool opened = OpenPickedLeague(path);
    std::printf("second-desk-opened %d\n", opened ? 1 : 0);
    std::fflush(stdout);
    CloseDatabases();
    SetEndRunHook({});
}

TEST(LeagueHold, ADeskInAnotherProcessIsRefusedFromThePickToTheEndOfTheRun)
{
    QTemporaryDir folder;
    DemoLeagueOptions options;
    options.folder = folder.path();
    options.week = 58;
    options.team = QStringLiteral("NY Igloos");
    options.key = QStringLiteral("cle-du-bureau");
    QString error;
    ASSERT_TRUE(MakeDemoLeague(options, &error)) << error.toStdString();
    const QString path = DemoLeagueFilePath(options);
    qputenv("ORVALIS_HOME", folder.path().toUtf8());
    qputenv("ORVALIS_LEAGUE_KEY", options.key.toUtf8());
    CloseDatabases();
    ResetRunState();
    {
        ShellRun run;
        MDIForm1 desk;
        run.dialogs.expectFile(path);
        SecondDesk atPick, afterStart;
        WhenReady([] { return qobject_cast<frmDepart*>(QApplication::activeModalWidget()) != nullptr; }, [&] {
            // Once the start screen has opened the league, before the turn starts.
            WhenReady([] { return FindLoadedScreen("frmLoad") != nullptr; }, [&] {
                atPick = runSecondDesk(path);
                qobject_cast<frmLoad*>(FindLoadedScreen("frmLoad"))->Command1->click();
            });
            qobject_cast<frmDepart*>(QApplication::activeModalWidget())->Command5->click();
        });
        // The turn start of week 58: the waivers' fax when the week has one, then the all-star
        // rosters.
        RegisterTurnScreens();
        RegisterCareerScreens();
        bool allStarsShown = false;
        WhenReady([] { return FindLoadedScreen("frmFax") != nullptr; },
                  [] { FindLoadedScreen("frmFax")->findChild<QPushButton*>("Command1")->click(); });
        WhenReady([] { return FindLoadedScreen("frmAllStarSelect") != nullptr; }, [&allStarsShown] {
            allStarsShown = true;
            FindLoadedScreen("frmAllStarSelect")->findChild<QPushButton*>("Command2")->click();
        });
        RegisterNewspaperScreens();
        WhenReady([] { return FindLoadedScreen("frmCover") != nullptr; }, [] {
            QTest::mouseClick(qobject_cast<frmCover*>(FindLoadedScreen("frmCover"))->Label9, Qt::LeftButton);
        });
        desk.MDIForm_Load();
        ASSERT_NE(FindLoadedScreen("frmJournal"), nullptr) << "the turn start ran to the newspaper";
        EXPECT_TRUE(allStarsShown);
        EXPECT_FALSE(run.ended);

        EXPECT_FALSE(atPick.opened) << atPick.log.toStdString();
        EXPECT_EQ(atPick.boxes, QStringList{heldText(path)}) << atPick.log.toStdString();

        // The whole start-up has run: the league is still held, and still written to.
        afterStart = runSecondDesk(path);
        EXPECT_FALSE(afterStart.opened) << afterStart.log.toStdString();
        EXPECT_EQ(afterStart.boxes, QStringList{heldText(path)}) << afterStart.log.toStdString();
        LeagueConnection()->Exec(QStringLiteral("UPDATE tblMultiLeagueInfos SET Site = ?"), {QStringLiteral("held")});
        ResetShellServices();
    }
    CloseDatabases();
    ResetRunState();

    // Closed by the first desk, the league opens in the other.
    const SecondDesk afterClose = runSecondDesk(path);
    EXPECT_TRUE(afterClose.opened) << afterClose.log.toStdString();
    EXPECT_FALSE(afterClose.boxes.contains(heldText(path))) << afterClose.log.toStdString();
    {
        auto db = LeagueDb::Open(path, options.key);
        EXPECT_EQ(db->Scalar(QStringLiteral("SELECT Site FROM tblMultiLeagueInfos")).toString(), "held");
    }
    qunsetenv("ORVALIS_HOME");
    qunsetenv("ORVALIS_LEAGUE_KEY");
}

// A second desk started on a league the first desk holds in the middle of a transaction is
// refused before it looks beside the league: the first desk's journal stays where it is, so that
// it rolls the transaction back if the first desk crashes.
TEST(LeagueHold, ASecondDeskLeavesTheHoldersJournalWhereItIs)
{
    TestLeague league;
    SetUpLeague(league);
    const QString path = league.path("Sauvegarde/Tour.mdb");
    ASSERT_TRUE(QFile::copy(league.leaguePath(), path));
    qputenv("ORVALIS_HOME", league.folder().toUtf8());
    qputenv("ORVALIS_LEAGUE_KEY", TestLeague::Key);
    ::Run.DatabasePath = path;
    ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + TestLeague::Key;
    {
        auto db = LeagueConnection();
        db->Exec(QStringLiteral("PRAGMA cache_size = 2"));
        Transaction tx(*db);
        // The turn changed first, then more pages than the cache holds: the file as it lies
        // holds part of the transaction.
        db->Exec(QStringLiteral("UPDATE tblMultiLeagueInfos SET TurnID = ?"), {QStringLiteral("T-9")});
        db->Exec(QStringLiteral("UPDATE tblTeam SET Nom = ?, Prenom = ?"),
                 {QString(3000, QLatin1Char('x')), QString(3000, QLatin1Char('y'))});
        const QString journal = path + QStringLiteral("-journal");
        const QByteArray held = FileBytes(journal);
        ASSERT_TRUE(held.startsWith(QByteArray("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8))) << "a hot journal";
        const QByteArray record = FileBytes(path + QStringLiteral("-ident"));
        const QStringList beside = QDir(league.path("Sauvegarde")).entryList(QDir::Files | QDir::Hidden);

        const SecondDesk second = runSecondDesk(path);
        EXPECT_FALSE(second.opened) << second.log.toStdString();
        EXPECT_EQ(second.boxes, QStringList{heldText(path)}) << second.log.toStdString();
        EXPECT_TRUE(FileBytes(journal) == held) << "the holder's journal was moved or changed";
        EXPECT_EQ(FileBytes(path + QStringLiteral("-ident")), record);
        EXPECT_EQ(QDir(league.path("Sauvegarde")).entryList(QDir::Files | QDir::Hidden), beside);
        tx.Rollback();
    }
    CloseDatabases();
    qunsetenv("ORVALIS_HOME");
    qunsetenv("ORVALIS_LEAGUE_KEY");
}
