// Every program that writes a league ends by itself, whatever it leaves open at its exit: its
// league's connection, closed in the exit handlers if the program left it open, finds the engine's
// bookkeeping and the cipher still there. Each program runs in a process of its own to its own
// exit, with freed memory filled at once by the C library, so that a read of it goes wrong in any
// build (and the sanitizers' build names it).
#include "CrashedLeague.h"
#include "TestLeague.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct ProgramExit {
    bool byItself = false;  // ended, neither killed nor held
    int code = -1;
    QString errors;
};

// Runs `program` to its own exit: freed memory is filled with a byte at once (the C library's own
// check), which a program that reads or writes it after freeing meets.
ProgramExit programExitRun(const QString& program, const QStringList& args)
{
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MALLOC_PERTURB_"), QStringLiteral("165"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    run.setProcessEnvironment(env);
    run.start(program, args);
    ProgramExit exit;
    // Long past any of these runs on a machine however loaded: one still going is held.
    if (!run.waitForFinished(240000)) {
        run.kill();
        run.waitForFinished();
        return exit;
    }
    exit.byItself = run.exitStatus() == QProcess::NormalExit;
    exit.code = run.exitCode();
    exit.errors = QString::fromUtf8(run.readAllStandardError());
    return exit;
}

void programExitExpectClean(const ProgramExit& exit)
{
    EXPECT_TRUE(exit.byItself) << "killed or held: " << exit.errors.toStdString();
    EXPECT_EQ(exit.code, 0) << exit.errors.toStdString();
    EXPECT_FALSE(exit.errors.contains(QLatin1String("Sanitizer"))) << exit.errors.toStdString();
    EXPECT_FALSE(exit.errors.contains(QLatin1String("runtime error"))) << exit.errors.toStdString();
}

const QString kProgramExitStatement = QStringLiteral("CREATE TABLE tblSortie (Fin INTEGER)");

// What the league reads once the program is gone: its integrity, whether the program's commit is
// in it, and whether a crash's change is.
QString programExitRead(const QString& path)
{
    CloseDatabases();
    ::Run.DatabasePath = path;
    try {
        auto db = LeagueConnection();
        const QString read =
            QStringLiteral("%1, commit %2, crash %3")
                .arg(db->Scalar(QStringLiteral("PRAGMA integrity_check")).toString())
                .arg(db->HasTable(QStringLiteral("tblSortie")) ? QStringLiteral("kept") : QStringLiteral("lost"))
                .arg(db->Scalar(QStringLiteral("SELECT count(*) FROM tblTeam WHERE Nom = ?"), {QString(3000, QLatin1Char('x'))})
                             .toInt()
                         ? QStringLiteral("in")
                         : QStringLiteral("undone"));
        CloseDatabases();
        return read;
    } catch (const DbError& e) {
        CloseDatabases();
        return e.message();
    }
}

}  // namespace

// A small program opens a league as the desk does, writes it and ends with it open: after a plain
// write, after a crash's journal played back, and after a crash whose folder was copied with hard
// links (`cp -al`) before the playback. It ends by itself each time, its commit kept, its journal
// removed as the league closed.
TEST(ProgramExit, AProgramLeftWithItsLeagueOpenEndsByItselfWithItsCommitKept)
{
    enum class Before { Nothing, Crash, CrashThenHardLinkCopy };
    for (const Before before : {Before::Nothing, Before::Crash, Before::CrashThenHardLinkCopy}) {
        SCOPED_TRACE(int(before));
        TestLeague league;
        league.AddTeams();
        ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + TestLeague::Key;
        const QString path = league.path("Sauvegarde/Tour.mdb");
        ASSERT_TRUE(QFile::copy(league.leaguePath(), path));
        QTemporaryDir copies;
        if (before != Before::Nothing) {
            ASSERT_TRUE(KillDeskInChange(path));
            ASSERT_TRUE(CrashJournalIsHot(path));
        }
        if (before == Before::CrashThenHardLinkCopy) {
            const QStringList args{QStringLiteral("-al"), league.folder(), copies.filePath(QStringLiteral("copie"))};
            ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), args), 0);
        }
        CloseDatabases();
        programExitExpectClean(programExitRun(QStringLiteral(ORVALIS_LEAGUE_LEFT_OPEN),
                                              {path, QString::fromLatin1(TestLeague::Key), kProgramExitStatement}));
        EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-journal"))) << "its journal removed as it closed";
        EXPECT_EQ(programExitRead(path).toStdString(), "ok, commit kept, crash undone");
    }
}

// The maker ends by itself once it has made its league.
TEST(ProgramExit, TheMakerEndsByItself)
{
    QTemporaryDir folder;
    const ProgramExit exit = programExitRun(QStringLiteral(ORVALIS_BINARY_DIR "/orvalis-demo-league"),
                                            {QStringLiteral("--out"), folder.path(), QStringLiteral("--first-turn")});
    programExitExpectClean(exit);
    const QStringList journals =
        QDir(folder.path()).entryList({QStringLiteral("*-journal")}, QDir::Files | QDir::Hidden | QDir::System);
    EXPECT_TRUE(journals.isEmpty()) << journals.join(QLatin1Char(' ')).toStdString();
}
