#pragma once
// The demo maker run as the real program, in a process of its own, and what it leaves in its
// folder: the helpers of the tests that disturb it (a full disk, a fault library loaded into it).
#include "demo/DemoLeague.h"
#include "demo/DemoSite.h"
#include "data/LeagueQuery.h"
#include "data/LeagueReplacement.h"
#include "data/RunState.h"
#include "desk/FileScramble.h"
#include "platform/FileLayer.h"
#include "platform/LeagueDb.h"
#include "platform/SaveFile.h"
#include "shell/frmDepart.h"
#include "support/CrashedLeague.h"
#include "support/ScriptedDialogs.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <map>
#include <utility>
#include <memory>
#include <optional>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace makerdisk {

inline const QString kDiskKey = QStringLiteral("cle-du-disque");

// Writes `bytes` at `path`, its folders made: a file of the test's own.
inline void WriteTestFile(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << path.toStdString();
}

enum class TreeFolders { Skipped, Listed };

// Every entry under `folder`, links as links, with what it is (its identity and kind) and what it
// holds or leads to: two listings compare equal only when no entry was made, removed, replaced or
// written. Folders are listed when asked (a run that succeeds makes them).
inline std::map<QString, QByteArray> EntriesUnder(const QString& folder, TreeFolders folders = TreeFolders::Skipped)
{
    std::map<QString, QByteArray> tree;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || (S_ISDIR(st.st_mode) && folders == TreeFolders::Skipped))
            continue;
        QByteArray what = QByteArray::number(qulonglong(st.st_ino)) + ' ' + QByteArray::number(st.st_mode, 8);
        if (S_ISLNK(st.st_mode))
            what += " -> " + QFile::encodeName(QFileInfo(path).symLinkTarget());
        else if (S_ISREG(st.st_mode))
            what += ' ' + FileBytes(path);
        tree[path.mid(folder.size())] = what;
    }
    return tree;
}

struct MakerRun {
    int exitCode = -1;
    bool killed = false;
    QString errors;
    QString said;  // what it wrote to its standard output
    bool held = false;  // still running when its time was up, then killed (RunMakerWithin)
};

// How one run of the maker is disturbed: its file size limited, so that every file it writes
// stops at that size and a write past it fails (EFBIG) as it would on a full disk; or a fault of
// the fault library (ORVALIS_MAKER_FAULT).
struct MakerDisturbance {
    MakerDisturbance(std::optional<rlim_t> limit = std::nullopt, QString asked = {}, QString traced = {},
                     std::map<QString, QString> with = {})
        : fileSizeLimit(limit), fault(std::move(asked)), trace(std::move(traced)), settings(std::move(with))
    {
    }
    std::optional<rlim_t> fileSizeLimit;
    QString fault;
    QString trace;  // a file the fault library adds each fsync and rename to
    std::map<QString, QString> settings;  // the fault library's other settings (ORVALIS_MAKER_PUT_AT...)
};

inline const QStringList kNewLeague = {QStringLiteral("--week"), QStringLiteral("1"), QStringLiteral("--seed"),
                                       QStringLiteral("99"), QStringLiteral("--force")};
inline const QStringList kToToronto = kNewLeague + QStringList{QStringLiteral("--team"), QStringLiteral("Toronto")};

// `from`: the folder the maker runs in, when not the test's.
inline std::unique_ptr<QProcess> StartMaker(const QString& folder, const QStringList& args, const MakerDisturbance& d = {},
                                     const QString& from = {})
{
    auto maker = std::make_unique<QProcess>();
    if (!from.isEmpty())
        maker->setWorkingDirectory(from);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORVALIS_LEAGUE_KEY"), kDiskKey);
    if (!d.fault.isEmpty() || !d.trace.isEmpty()) {
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ORVALIS_MAKER_FAULTS));
        env.insert(QStringLiteral("ORVALIS_MAKER_FAULT"), d.fault);
        env.insert(QStringLiteral("ORVALIS_MAKER_TRACE"), d.trace);
        for (const auto& [name, value] : d.settings)
            env.insert(name, value);
        // The record whose steps the fault library counts.
        env.insert(QStringLiteral("ORVALIS_MAKER_RECORD"),
                   LeagueReplacementRecordPath(QDir::cleanPath(QDir(from.isEmpty() ? QDir::currentPath() : from).absoluteFilePath(folder))));
        // An instrumented maker: its checker's library then follows the fault library.
        env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS"))
                                                       + QStringLiteral(":verify_asan_link_order=0"));
    }
    maker->setProcessEnvironment(env);
    if (d.fileSizeLimit) {
        const rlim_t limit = *d.fileSizeLimit;
        maker->setChildProcessModifier([limit] {
            const struct rlimit r = {limit, limit};
            ::setrlimit(RLIMIT_FSIZE, &r);
            ::signal(SIGXFSZ, SIG_IGN);
        });
    }
    // ORVALIS_TEST_MAKER: another build's maker, to see what these tests find in it.
    const QString program = qEnvironmentVariable("ORVALIS_TEST_MAKER", QStringLiteral(ORVALIS_BINARY_DIR "/orvalis-demo-league"));
    maker->start(program, QStringList{QStringLiteral("--out"), folder} + args);
    return maker;
}

inline MakerRun FinishMaker(QProcess& maker)
{
    MakerRun run;
    if (maker.state() != QProcess::NotRunning && !maker.waitForFinished(240000)) {
        maker.kill();
        maker.waitForFinished();
        return run;
    }
    run.killed = maker.exitStatus() == QProcess::CrashExit;
    run.exitCode = run.killed ? -1 : maker.exitCode();
    run.said = QString::fromUtf8(maker.readAllStandardOutput());
    // Qt's own warnings aside: the maker's message is the line it starts with "Erreur".
    for (const QString& line : QString::fromUtf8(maker.readAllStandardError()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Erreur")))
            run.errors += line + QLatin1Char('\n');
    return run;
}

inline MakerRun RunMaker(const QString& folder, const QStringList& args, const MakerDisturbance& d = {}, const QString& from = {})
{
    return FinishMaker(*StartMaker(folder, args, d, from));
}

// Long past any run of the maker these tests make, on a machine however loaded: a run still going
// then is one that waits, on a FIFO or a lock, and never ends by itself.
inline constexpr int kMakerHeldCeiling = 240000;

// As RunMaker, for what could hold the maker for good: a run not ended within `ms` is killed and
// told as held, so that the test fails instead of waiting.
inline MakerRun RunMakerWithin(int ms, const QString& folder, const QStringList& args, const MakerDisturbance& d = {})
{
    auto maker = StartMaker(folder, args, d);
    if (!maker->waitForFinished(ms)) {
        maker->kill();
        maker->waitForFinished();
        MakerRun run;
        run.held = true;
        return run;
    }
    return FinishMaker(*maker);
}

inline MakerRun RunMakerWithForce(const QString& folder, std::optional<rlim_t> fileSizeLimit)
{
    return RunMaker(folder, kNewLeague, {fileSizeLimit, {}, {}});
}

// Every file under the league's folders and the site's, with its bytes.
inline std::map<QString, QByteArray> LeagueFiles(const QString& folder)
{
    std::map<QString, QByteArray> files;
    for (const char* sub : {"Sauvegarde", "Database", "Site"}) {
        QDirIterator it(folder + QLatin1Char('/') + QLatin1String(sub), QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
            files[f.fileName().mid(folder.size() + 1)] = f.readAll();
        }
    }
    return files;
}

// What a replacement may leave in a folder, anywhere under it: its record, new files waiting for
// their names, old files kept aside, temporary names of whole-file writes.
inline std::string Leftovers(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = it.fileName();
        if (name.contains(QLatin1String(".part")) || name.contains(QLatin1String(".orvalis-part"))
            || name.endsWith(QLatin1String(".ancien"))
            || name.contains(QLatin1String(".tmp-")) || IsSaveFileTemporaryName(name)
            || name.startsWith(QLatin1String("RemplacementLigue")) || name == QLatin1String("CreateurLigue-attente"))
            found << path.mid(folder.size() + 1);
    }
    found.sort();
    return found.join(QStringLiteral(", ")).toStdString();
}

inline std::string Names(const std::map<QString, QByteArray>& files)
{
    QStringList names;
    for (const auto& [name, bytes] : files)
        names << name;
    return names.join(QStringLiteral(", ")).toStdString();
}

// How a run settled the replacement a killed maker left in `folder`.
enum class Settled { Undone, Finished };

// What the run that settled it says.
inline QString SettledText(const QString& folder, Settled how)
{
    return QStringLiteral("Le remplacement interrompu des fichiers de la ligue du dossier « %1 » a été %2.\n")
        .arg(folder, how == Settled::Finished ? QStringLiteral("achevé : la nouvelle ligue est en place")
                                              : QStringLiteral("annulé : l'ancienne ligue est de nouveau en place"));
}

// What a run says when it leaves a replacement's record in `folder` for the next run to follow.
inline QString RunAgainText(const QString& folder)
{
    return QStringLiteral(" Relancez le créateur de ligues sur le dossier « %1 » pour terminer le remplacement que décrit "
                          "le fichier %2 ; d'ici là, le bureau du DG n'ouvre pas cette ligue.")
        .arg(folder, LeagueReplacementRecordPath(folder));
}

// What a plain run says over the whole set the fixture leaves in `folder`.
inline QString WholeSetStands(const QString& folder)
{
    return QStringLiteral("Le fichier ligue %1/Sauvegarde/Quillmere.mdb et les fichiers %1/Database/Vespra.mdb, "
                          "%1/Sauvegarde/Quillmere_Montreal.Idt, %1/Site/CalendrierComplet.html, "
                          "%1/Site/CalendrierEquipe.html et %1/Site/AllStarGame.html existent déjà (utilisez --force "
                          "pour les remplacer).")
        .arg(folder);
}

inline const std::string kOldNames = "Database/Vespra.mdb, Sauvegarde/Quillmere.mdb, Sauvegarde/Quillmere_Montreal.Idt, "
                             "Site/AllStarGame.html, Site/CalendrierComplet.html, Site/CalendrierEquipe.html";

// The folder holds the whole league a maker made for `team` (seed 99, week 1) in place of `old`:
// the league and its copy the same bytes, whole, named by that club's identity file alone, and
// the site's pages those this league writes.
inline void ExpectWholeNewLeague(const QString& folder, const std::map<QString, QByteArray>& old, const QString& team)
{
    const auto files = LeagueFiles(folder);
    const QString identityName = QStringLiteral("Sauvegarde/Quillmere_%1.Idt").arg(team);
    ASSERT_EQ(Names(files), "Database/Vespra.mdb, Sauvegarde/Quillmere.mdb, " + identityName.toStdString()
                                + ", Site/AllStarGame.html, Site/CalendrierComplet.html, Site/CalendrierEquipe.html");
    const QByteArray league = files.at(QStringLiteral("Sauvegarde/Quillmere.mdb"));
    if (old.count(QStringLiteral("Sauvegarde/Quillmere.mdb"))) {
        EXPECT_NE(league, old.at(QStringLiteral("Sauvegarde/Quillmere.mdb")));
    }
    EXPECT_EQ(files.at(QStringLiteral("Database/Vespra.mdb")), league);

    QTemporaryDir check;
    const QString path = check.filePath(QStringLiteral("Quillmere.mdb"));
    QFile copy(path);
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly) && copy.write(league) == league.size());
    copy.close();
    auto db = LeagueDb::Open(path, kDiskKey);
    EXPECT_EQ(db->Scalar(QStringLiteral("PRAGMA quick_check")).toString(), "ok");
    EXPECT_EQ(db->Scalar(QStringLiteral("SELECT count(*) FROM tblTeam")).toInt(), 30);
    const QString ident = db->Scalar(QStringLiteral("SELECT LeagueIdent || '@@@' || TurnID FROM tblMultiLeagueInfos")).toString();
    EXPECT_EQ(ident, "QM-" + QString::number(99u * 2654435761u % 0xFFFFFFu, 16).rightJustified(6, QLatin1Char('0')).toUpper() + "@@@T1");
    const QByteArray identity = FileUnscramble(files.at(identityName));
    EXPECT_TRUE(identity.startsWith("@@@" + team.toLatin1() + "@@@")) << identity.toStdString();
    EXPECT_TRUE(identity.contains("@@@" + ident.toLatin1() + "@@@")) << identity.toStdString();
    WriteDemoSite(*db, check.path(), 99);
    for (const QString& page : DemoSitePages())
        EXPECT_TRUE(FileBytes(check.filePath(QStringLiteral("Site/") + page)) == files.at(QStringLiteral("Site/") + page))
            << page.toStdString();
}

// What the desk says when it opens the league file: nothing when it opens it, else its message,
// marked when it is one the start screen shows as it is (a held file's).
inline QString DeskOpening(const QString& path)
{
    CloseDatabases();
    ResetRunState();
    ::Run.DatabasePath = path;
    ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + kDiskKey;
    QString said;
    try {
        LeagueConnection();
    } catch (const LeagueFileInUse& e) {
        said = QStringLiteral("[refus] ") + e.message();
    } catch (const DbError& e) {
        said = e.message();
    }
    CloseDatabases();
    ResetRunState();
    return said;
}

// A program folder copied whole (its links as links), as a test's own starting point.
inline void CopyProgramFolder(const QString& from, const QString& to)
{
    ASSERT_TRUE(QDir().mkpath(to));
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString copy = to + path.mid(from.size());
        const QFileInfo info(path);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(copy).path()));
        if (info.isSymLink())
            ASSERT_TRUE(QFile::link(info.symLinkTarget(), copy)) << copy.toStdString();
        else if (info.isDir())
            ASSERT_TRUE(QDir().mkpath(copy)) << copy.toStdString();
        else
            ASSERT_TRUE(QFile::copy(path, copy)) << copy.toStdString();
    }
}

// Calls `then` each time the file layer of this process gives the replacement's record `record` its
// name, once given: a link through the new record's descriptor, or the exchange that puts a
// rewritten one in the place of the run's earlier record.
inline void OnRecordNamed(const QString& record, void (*then)())
{
    static QByteArray named;
    static void (*call)() = nullptr;
    named = QFile::encodeName(record);
    call = then;
    FileLayerCalls().linkat = [](int fromFolder, const char* from, int toFolder, const char* to, int flags) {
        const int linked = FileSystemCallsOfSystem().linkat(fromFolder, from, toFolder, to, flags);
        if (linked == 0 && named == to)
            call();
        return linked;
    };
    FileLayerCalls().renameat2 = [](int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
        const int renamed = FileSystemCallsOfSystem().renameat2(fromFolder, from, toFolder, to, flags);
        if (renamed == 0 && named == to)
            call();
        return renamed;
    };
}

class DemoMakerOnDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo::exists(QStringLiteral(ORVALIS_BINARY_DIR "/orvalis-demo-league")))
            << "the maker program is built with the tests";
        options.folder = folder.path();
        options.week = 1;
        options.key = kDiskKey;
        QString error;
        ASSERT_TRUE(MakeDemoLeague(options, &error)) << error.toStdString();
        // The old league's pages, told apart from any new league's whatever its week.
        for (const QString& page : DemoSitePages()) {
            QFile file(folder.filePath(QStringLiteral("Site/") + page));
            ASSERT_TRUE(file.open(QIODevice::Append));
            file.write("<!-- ligue d'avant -->\n");
        }
        before = LeagueFiles(folder.path());
        ASSERT_EQ(Names(before), kOldNames);
    }

    QString path(const char* relative) const { return folder.filePath(QString::fromUtf8(relative)); }

    QTemporaryDir folder;
    DemoLeagueOptions options;
    std::map<QString, QByteArray> before;
};

}  // namespace makerdisk
