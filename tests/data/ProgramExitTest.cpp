// Every program that writes a league ends by itself, whatever it leaves open at its exit: its
// league's connection, closed in the exit handlers if the program left it open, finds the engine's
// bookkeeping and the cipher still there. Each program runs in a process of its own to its own
// exit, with freed memory filled at once by the C library, so that a read of it goes wrong in any
// build (and the sanitizers' build names it).
#include "CrashedLeague.h"
#include "TestLeague.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/LeagueSettings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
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

// A program leaves its league open with a query's result kept as the desk keeps one, in the run's
// state, made before the league was opened and let go after every exit handler: the league is
// closed, its journal removed, before the program's own exit handler, registered before it opened
// the league, runs (the program ends with code 3 otherwise).
TEST(ProgramExit, ALeagueLeftOpenIsClosedBeforeTheProgramsOwnExitHandlersRun)
{
    TestLeague league;
    league.AddTeams();
    const QString path = league.path("Sauvegarde/Tour.mdb");
    ASSERT_TRUE(QFile::copy(league.leaguePath(), path));
    CloseDatabases();
    programExitExpectClean(programExitRun(QStringLiteral(ORVALIS_LEAGUE_LEFT_OPEN),
                                          {path, QString::fromLatin1(TestLeague::Key), kProgramExitStatement,
                                           QStringLiteral("SELECT * FROM tblTeam")}));
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-journal"))) << "its journal removed as it closed";
    ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + TestLeague::Key;
    EXPECT_EQ(programExitRead(path).toStdString(), "ok, commit kept, crash undone");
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

namespace {

// Drives the desk under a bare X server as a manager would, through the system's test input: waits
// for its start screen, then quits through « Quitter », or loads the league of its folder (typed in
// the file dialog) and, once the league is written, sends it the session's termination request. It
// is waited on by what it shows and writes, never for a set time. Prints the desk's exit status.
const char* const kProgramExitDrive = R"(import ctypes, os, signal, struct, subprocess, sys, time
desk, home, mode = sys.argv[1:4]
x = ctypes.CDLL('libX11.so.6'); t = ctypes.CDLL('libXtst.so.6')
x.XOpenDisplay.restype = ctypes.c_void_p
x.XStringToKeysym.restype = ctypes.c_ulong
env = dict(os.environ, ORVALIS_HOME=home, MALLOC_PERTURB_='165')
env.pop('QT_QPA_PLATFORM', None)
log = open(os.path.join(home, 'bureau.log'), 'wb')
proc = subprocess.Popen([desk], env=env, stdout=log, stderr=log)
d = None
while d is None:
    d = x.XOpenDisplay(None) or None
d = ctypes.c_void_p(d)
def flush(): x.XFlush(d)
def pixel(px, py):
    shot = subprocess.run(['xwd', '-root', '-silent'], capture_output=True).stdout
    if len(shot) < 100: return (0, 0, 0)
    f = lambda i: struct.unpack('>I', shot[4 * i:4 * i + 4])[0]
    at = f(0) + f(19) * 12 + py * f(12) + px * 4
    p = shot[at:at + 4]
    return (p[2], p[1], p[0]) if f(7) == 0 else (p[1], p[2], p[3])
def until(test):
    # The desk's own pace decides: it is waited on by what it shows, never for a set time.
    while not test():
        if proc.poll() is not None:
            print('ended early, exit=%d' % proc.returncode); sys.exit(0)
        time.sleep(0.1)
def click(px, py):
    t.XTestFakeMotionEvent(d, -1, px, py, 0); flush()
    t.XTestFakeButtonEvent(d, 1, 1, 0); t.XTestFakeButtonEvent(d, 1, 0, 0); flush()
def key(name, shift=False):
    s = x.XKeysymToKeycode(d, ctypes.c_ulong(x.XStringToKeysym(b'Shift_L')))
    k = x.XKeysymToKeycode(d, ctypes.c_ulong(x.XStringToKeysym(name.encode())))
    if shift: t.XTestFakeKeyEvent(d, s, 1, 0)
    t.XTestFakeKeyEvent(d, k, 1, 0); t.XTestFakeKeyEvent(d, k, 0, 0)
    if shift: t.XTestFakeKeyEvent(d, s, 0, 0)
    flush()
def startScreen():
    r, g, b = pixel(300, 250)
    return b > r + 40
until(startScreen)
if mode == 'quitter':
    click(512, 496)
else:
    click(512, 444)
    def dialog():
        r, g, b = pixel(500, 300)
        return min(r, g, b) > 200
    until(dialog)
    for ch in 'Quillmere.mdb':
        key('period' if ch == '.' else ch, ch.isupper())
    key('Return')
    journal = os.path.join(home, 'Sauvegarde', 'Quillmere.mdb-journal')
    until(lambda: os.path.exists(journal))
    proc.send_signal(signal.SIGTERM)
proc.wait()
print('exit=%d' % proc.returncode)
)";

}  // namespace

// The desk ends by itself, its status 0: quit through « Quitter » on its start screen, and terminated
// by the session once a league is open and written, whose journal its closing then removes.
TEST(ProgramExit, TheDeskEndsByItselfQuitOrTerminatedWithItsLeagueOpen)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    const QString xwd = QStandardPaths::findExecutable(QStringLiteral("xwd"));
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (xvfb.isEmpty() || xwd.isEmpty() || python.isEmpty()
        || QProcess::execute(python, {QStringLiteral("-c"), QStringLiteral("import ctypes; ctypes.CDLL('libXtst.so.6')")}) != 0)
        GTEST_SKIP() << "needs xvfb-run, xwd, python3 and the X test extension's library";
    for (const char* mode : {"quitter", "term"}) {
        SCOPED_TRACE(mode);
        QTemporaryDir folder;
        programExitExpectClean(programExitRun(QStringLiteral(ORVALIS_BINARY_DIR "/orvalis-demo-league"),
                                              {QStringLiteral("--out"), folder.path(), QStringLiteral("--first-turn")}));
        // The league holds another address than the identity file: the opening writes the
        // identity's, so the league is written before the first screen waits on the manager.
        {
            auto db = LeagueDb::Open(folder.filePath(QStringLiteral("Sauvegarde/Quillmere.mdb")), LeagueKey(folder.path()));
            ASSERT_GT(db->Exec(QStringLiteral("UPDATE tblMultiGM SET Email = ?"), {QStringLiteral("ancienne@adresse")}), 0);
        }
        const QString drive = folder.filePath(QStringLiteral("conduite.py"));
        QFile script(drive);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly) && script.write(kProgramExitDrive) > 0);
        script.close();
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        run.setProcessEnvironment(env);
        run.start(xvfb, {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1024x768x24"), python,
                         drive, QStringLiteral(ORVALIS_BINARY_DIR "/orvalis"), folder.path(), QString::fromLatin1(mode)});
        // Long past any run of the desk on a machine however loaded: one still going is held.
        ASSERT_TRUE(run.waitForFinished(240000)) << "the desk never ended";
        const QString out = QString::fromUtf8(run.readAllStandardOutput());
        QFile log(folder.filePath(QStringLiteral("bureau.log")));
        const QString said = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
        EXPECT_EQ(out.trimmed().toStdString(), "exit=0") << said.toStdString();
        EXPECT_FALSE(said.contains(QLatin1String("Sanitizer")) || said.contains(QLatin1String("runtime error")))
            << said.toStdString();
        EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("Sauvegarde/Quillmere.mdb-journal"))))
            << "its journal removed as it closed";
    }
}
