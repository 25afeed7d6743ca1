// Beside a crash's journal, a read the disk could not make decides nothing: not of what a link at
// the journal's name leads to, not of the league's record, not of a journal left before its header
// was hot. The disk's cause is told, nothing is moved, set aside or removed, and a mended disk
// opens the league as an undisturbed opening does.
#include "CrashedLeague.h"
#include "FailingDeskRead.h"
#include "TestLeague.h"

#include "data/LeagueJournal.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/FileLayer.h"

#include <gtest/gtest.h>

#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The files of `folders`, each by its path: its bytes, or where a link there leads.
using UnreadBesideFiles = std::map<QString, QByteArray>;
UnreadBesideFiles unreadBesideFiles(const QStringList& folders)
{
    UnreadBesideFiles files;
    for (const QString& folder : folders)
        for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (f.isSymLink()) {
                files[f.filePath()] = "-> " + QFile::encodeName(f.symLinkTarget());
                continue;
            }
            QFile in(f.filePath());
            files[f.filePath()] = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(illisible)");
        }
    return files;
}

// The folders laid again as `files` say, nothing else in them.
void unreadBesideLay(const QStringList& folders, const UnreadBesideFiles& files)
{
    for (const QString& folder : folders)
        for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
            ASSERT_EQ(::unlink(QFile::encodeName(f.filePath()).constData()), 0);
    for (const auto& [path, bytes] : files) {
        if (bytes.startsWith("-> ")) {
            ASSERT_EQ(::symlink(bytes.mid(3).constData(), QFile::encodeName(path).constData()), 0);
            continue;
        }
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
    }
}

// The desk's opening of the league, and the clubs' names it reads; the refusal otherwise, and
// whether a journal was set aside.
QString unreadBesideOpening(const QString& path)
{
    CloseDatabases();
    ::Run.DatabasePath = path;
    QString said;
    try {
        said = LeagueConnection()->Scalar(QStringLiteral("SELECT group_concat(substr(Nom, 1, 2), ' ') FROM tblTeam")).toString();
    } catch (const DbError& e) {
        said = e.message();
    }
    CloseDatabases();
    if (TakeSetAsideJournal())
        said += QStringLiteral(" | journal mis de côté");
    return said;
}

// What the opening must never say of a read the disk could not make.
const char* const kUnreadBesideWrong[] = {"endommagé", "incomplet", "a changé", "Déplacez", "retirez-le",
                                          "Retirez-le", "journal mis de côté", "manquant"};

// How one of the desk's reads of a file fails: once or for good, an error or no byte; or the
// looks at a name failing for good.
enum class UnreadBesideFault { ReadOnce, ReadForGood, ShortOnce, LookForGood };
const char* unreadBesideFaultName(UnreadBesideFault fault)
{
    switch (fault) {
    case UnreadBesideFault::ReadOnce: return "a read failing once";
    case UnreadBesideFault::ReadForGood: return "reads failing for good";
    case UnreadBesideFault::ShortOnce: return "a read giving no byte once";
    case UnreadBesideFault::LookForGood: return "looks failing for good";
    }
    return "";
}

// Every look at `name` through the file layer fails (EIO) while it lives: what a disk that has
// stopped answering gives.
class UnreadBesideLooks {
public:
    explicit UnreadBesideLooks(const QString& name) : m_name(QFile::encodeName(name))
    {
        FileLayerCalls().statx = [this](int folder, const char* at, int flags, unsigned mask, struct statx* out) {
            if (m_name == at)
                return fail();
            return FileSystemCallsOfSystem().statx(folder, at, flags, mask, out);
        };
        FileLayerCalls().fstatat = [this](int folder, const char* at, struct stat* out, int flags) {
            if (m_name == at)
                return fail();
            return FileSystemCallsOfSystem().fstatat(folder, at, out, flags);
        };
    }
    ~UnreadBesideLooks()
    {
        FileLayerCalls().statx = FileSystemCallsOfSystem().statx;
        FileLayerCalls().fstatat = FileSystemCallsOfSystem().fstatat;
    }
    UnreadBesideLooks(const UnreadBesideLooks&) = delete;
    UnreadBesideLooks& operator=(const UnreadBesideLooks&) = delete;
    bool failed() const { return m_failed; }

private:
    int fail()
    {
        m_failed = true;
        errno = EIO;
        return -1;
    }
    QByteArray m_name;
    bool m_failed = false;
};

// The reads of `file` counted in an undisturbed opening; then each of them failed as `fault` says
// (or the looks at `looked`), from the files as `laid`. Either the opening is the undisturbed one,
// or it tells the disk's cause once, naming `told`, says nothing `kUnreadBesideWrong` lists, and
// leaves `kept` byte for byte (every file of the folders, when empty); a mended disk then opens as
// the undisturbed opening did.
struct UnreadBesideSwept {
    int faults = 0;  // openings with a fault
    int told = 0;    // of them, those that told the disk's cause
};
UnreadBesideSwept unreadBesideSweep(const QString& turn, const QStringList& folders, const UnreadBesideFiles& laid,
                      const QString& file, const QString& looked, UnreadBesideFault fault, const QString& told,
                      const QStringList& kept = {})
{
    unreadBesideLay(folders, laid);
    QString undisturbed;
    int count = 0;
    {
        FailingDeskRead counting(file);
        counting.failAt(FailingDeskRead::Fault::Read, 0);
        undisturbed = unreadBesideOpening(turn);
        count = counting.reads();
    }
    std::vector<int> points;
    if (fault == UnreadBesideFault::LookForGood)
        points.push_back(0);
    else
        for (int n = 1; n <= count; ++n)
            points.push_back(n);
    EXPECT_FALSE(points.empty()) << "no read of " << file.toStdString() << " to fail";
    UnreadBesideSwept swept;
    swept.faults = int(points.size());
    for (const int n : points) {
        const std::string where = std::string(unreadBesideFaultName(fault)) + ", read " + std::to_string(n) + " of "
                                  + std::to_string(count);
        unreadBesideLay(folders, laid);
        QString said;
        bool failed = false;
        if (fault == UnreadBesideFault::LookForGood) {
            UnreadBesideLooks looks(looked);
            said = unreadBesideOpening(turn);
            failed = looks.failed();
        } else {
            FailingDeskRead reads(file);
            reads.failAt(fault == UnreadBesideFault::ShortOnce ? FailingDeskRead::Fault::Short : FailingDeskRead::Fault::Read,
                         n, fault == UnreadBesideFault::ReadForGood);
            said = unreadBesideOpening(turn);
            failed = reads.failed();
        }
        EXPECT_TRUE(failed) << where << ": the fault did not fire";
        if (said == undisturbed)
            continue;
        ++swept.told;
        EXPECT_EQ(said.count(QStringLiteral("e disque n'a pas pu lire")), 1) << where << ": " << said.toStdString();
        // A look at the name that the disk fails stops the desk's own judge first, naming the name.
        if (fault == UnreadBesideFault::LookForGood)
            EXPECT_TRUE(said.contains(QStringLiteral("« %1 »").arg(looked))) << where << ": " << said.toStdString();
        else
            EXPECT_TRUE(said.contains(told)) << where << ": " << said.toStdString();
        for (const char* wrong : kUnreadBesideWrong)
            EXPECT_FALSE(said.contains(QString::fromUtf8(wrong))) << where << ": " << said.toStdString();
        const UnreadBesideFiles lying = unreadBesideFiles(folders);
        if (kept.isEmpty()) {
            EXPECT_TRUE(lying == laid) << where << ": the files as they lay";
        } else {
            for (const QString& k : kept)
                EXPECT_TRUE(lying.count(k) && laid.count(k) && lying.at(k) == laid.at(k))
                    << where << ": " << k.toStdString() << " as it lay";
            for (const auto& [path, bytes] : lying)
                EXPECT_FALSE(path.contains(QStringLiteral(".ecarte-"))) << where << ": " << path.toStdString() << " set aside";
        }
        EXPECT_EQ(unreadBesideOpening(turn).toStdString(), undisturbed.toStdString()) << where << ", mended";
    }
    return swept;
}

// A league written once by the desk (which records it beside the league), at Sauvegarde/Tour.mdb.
class LeagueJournalUnreadBeside : public ::testing::Test {
protected:
    void SetUp() override
    {
        league.AddTeams();
        league.SetLeagueInfos({{"NomLigue", "Ligue"}, {"LeagueIdent", "L-1"}, {"TurnID", "T-1"}});
        turn = league.path("Sauvegarde/Tour.mdb");
        journal = turn + QStringLiteral("-journal");
        record = turn + QStringLiteral("-ident");
        folder = QFileInfo(turn).absolutePath();
        ASSERT_TRUE(QFile::copy(league.leaguePath(), turn));
        ::Run.DatabasePath = turn;
        ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + TestLeague::Key;
        LeagueConnection()->Exec(QStringLiteral("UPDATE tblTeam SET Nom = ?"), {QStringLiteral("Bureau")});
        CloseDatabases();
    }
    void TearDown() override
    {
        FileLayerCalls() = FileSystemCallsOfSystem();
        CloseDatabases();
        TakeSetAsideJournal();
    }

    TestLeague league;
    QString turn;
    QString journal;
    QString record;
    QString folder;
};

// A link at the journal's name leading to the crash's journal, put elsewhere: the opening rightly
// says not to remove the link alone. A look at, or a read of, what it leads to that the disk could
// not make never makes that a link to remove: the disk's cause, the link and the journal as they lay.
class LeagueJournalUnreadBesideLink : public LeagueJournalUnreadBeside,
                                      public ::testing::WithParamInterface<UnreadBesideFault> {};

TEST_P(LeagueJournalUnreadBesideLink, ALinkWhoseTargetTheDiskCannotReadIsNeverToBeRemoved)
{
    ASSERT_TRUE(KillDeskInChange(turn));
    ASSERT_TRUE(CrashJournalIsHot(turn));
    const QString elsewhere = league.path("ailleurs/Tour.mdb-journal");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(elsewhere).path()) && QFile::rename(journal, elsewhere));
    ASSERT_EQ(::symlink(QFile::encodeName(elsewhere).constData(), QFile::encodeName(journal).constData()), 0);
    const QStringList folders{folder, QFileInfo(elsewhere).absolutePath()};
    const UnreadBesideFiles laid = unreadBesideFiles(folders);
    ASSERT_TRUE(unreadBesideOpening(turn).contains(QStringLiteral("Ne retirez pas le lien seul")));
    const UnreadBesideSwept swept = unreadBesideSweep(turn, folders, laid, elsewhere, journal, GetParam(),
                                                      QStringLiteral("Ne retirez pas le lien"));
    if (GetParam() == UnreadBesideFault::ReadForGood || GetParam() == UnreadBesideFault::LookForGood)
        EXPECT_GE(swept.told, 1) << "a disk that has stopped answering is told";
}

const char* const kUnreadBesideFaultKeys[] = {"ReadOnce", "ReadForGood", "ShortOnce", "LookForGood"};

INSTANTIATE_TEST_SUITE_P(EachFault, LeagueJournalUnreadBesideLink,
                         ::testing::Values(UnreadBesideFault::ReadOnce, UnreadBesideFault::ReadForGood,
                                           UnreadBesideFault::ShortOnce, UnreadBesideFault::LookForGood),
                         [](const ::testing::TestParamInfo<UnreadBesideFault>& info) {
                             return std::string(kUnreadBesideFaultKeys[int(info.param)]);
                         });

// Where the desk was killed, leaving its journal hot beside the league and its record.
enum class UnreadBesideCrash { InTheWeeksCommit, AsTheOpeningsFirstWriteWritesPageOne, OnceThatPageReachedTheFile };
struct UnreadBesideRecordCase {
    UnreadBesideCrash crash;
    UnreadBesideFault fault;
};

// The record beside the league (read to set a foreign journal aside, to write the record anew at
// the opening, and at the opening's first write) failing as the case says: the disk's cause, the
// record as it lay, nothing set aside; a journal that the playback did not take stays as it lay.
class LeagueJournalUnreadBesideRecord : public LeagueJournalUnreadBeside,
                                        public ::testing::WithParamInterface<UnreadBesideRecordCase> {};

TEST_P(LeagueJournalUnreadBesideRecord, ARecordTheDiskCannotReadDecidesNothing)
{
    const UnreadBesideRecordCase c = GetParam();
    DeskCrash crash;
    if (c.crash != UnreadBesideCrash::InTheWeeksCommit) {
        crash.pageOneWrite = 1;
        crash.afterPageOne = c.crash == UnreadBesideCrash::OnceThatPageReachedTheFile;
    }
    ASSERT_TRUE(KillDeskInChange(turn, crash));
    ASSERT_TRUE(CrashJournalIsHot(turn));
    ASSERT_TRUE(QFile::exists(record));
    const UnreadBesideFiles laid = unreadBesideFiles({folder});
    // The journal of a week's commit is played back before the record is read: the league and its
    // journal then are at the league's last commit, and the record stays as it lay.
    const QStringList kept = c.crash == UnreadBesideCrash::InTheWeeksCommit ? QStringList{record} : QStringList{};
    const UnreadBesideSwept swept = unreadBesideSweep(
        turn, {folder}, laid, record, record, c.fault, QStringLiteral("e disque n'a pas pu lire le fichier « %1 »").arg(record), kept);
    // Nothing reads the record again: each of its reads failing is told. A read giving no byte is
    // a fault but at the record's end, where the disk gives none anyway.
    if (c.fault == UnreadBesideFault::ShortOnce)
        EXPECT_EQ(swept.told, swept.faults - 1);
    else
        EXPECT_EQ(swept.told, swept.faults);
}

std::string unreadBesideRecordCaseName(const ::testing::TestParamInfo<UnreadBesideRecordCase>& info)
{
    const char* crash[] = {"WeeksCommit", "FirstWriteAsPageOne", "FirstWriteOncePageOne"};
    return std::string(crash[int(info.param.crash)]) + "_" + kUnreadBesideFaultKeys[int(info.param.fault)];
}

std::vector<UnreadBesideRecordCase> unreadBesideRecordCases()
{
    std::vector<UnreadBesideRecordCase> cases;
    for (const UnreadBesideCrash crash : {UnreadBesideCrash::InTheWeeksCommit, UnreadBesideCrash::AsTheOpeningsFirstWriteWritesPageOne,
                                          UnreadBesideCrash::OnceThatPageReachedTheFile})
        for (const UnreadBesideFault fault : {UnreadBesideFault::ReadOnce, UnreadBesideFault::ReadForGood,
                                              UnreadBesideFault::ShortOnce, UnreadBesideFault::LookForGood})
            cases.push_back({crash, fault});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EachCrashAndFault, LeagueJournalUnreadBesideRecord, ::testing::ValuesIn(unreadBesideRecordCases()),
                         unreadBesideRecordCaseName);

// The record read by the rest of the opening and by its first write: at the opening of a league
// beside a journal set aside earlier (whether the desk has written it since decides whether it is
// read whole), and at the first write (whether the record on file is still the opening's). Failing
// once or for good, it refuses with the disk's cause, the league and its record as they lay; mended,
// the same goes through.
TEST_F(LeagueJournalUnreadBeside, ARecordTheDiskCannotReadLaterInTheOpeningDecidesNothing)
{
    const QString aside = journal + QStringLiteral(".ecarte-20260101-000000");
    const struct {
        const char* what;
        bool asideBeside;
        bool forGood;
    } cases[] = {
        {"the opening beside a journal set aside, once", true, false},
        {"the opening beside a journal set aside, for good", true, true},
        {"the first write, once", false, false},
        {"the first write, for good", false, true},
    };
    QFile::remove(aside);
    const UnreadBesideFiles clean = unreadBesideFiles({folder});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        unreadBesideLay({folder}, clean);
        if (c.asideBeside)
            league.WriteFile(QStringLiteral("Sauvegarde/Tour.mdb-journal.ecarte-20260101-000000"), QByteArray("mis de côté"));
        std::shared_ptr<LeagueDb> db;
        if (!c.asideBeside) {
            ::Run.DatabasePath = turn;
            db = LeagueConnection();
        }
        const UnreadBesideFiles laid = unreadBesideFiles({folder});
        const auto act = [&] {
            if (!c.asideBeside) {
                db->Exec(QStringLiteral("UPDATE tblTeam SET Nom = ?"), {QStringLiteral("Suivant")});
                return QString();
            }
            return unreadBesideOpening(turn);
        };
        QString said;
        {
            FailingDeskRead reads(record);
            reads.failAt(FailingDeskRead::Fault::Read, 1, c.forGood);
            try {
                said = act();
            } catch (const DbError& e) {
                said = e.message();
            }
            EXPECT_TRUE(reads.failed());
        }
        EXPECT_TRUE(said.contains(QStringLiteral("Le disque n'a pas pu lire le fichier « %1 »").arg(record))) << said.toStdString();
        for (const char* wrong : kUnreadBesideWrong)
            EXPECT_FALSE(said.contains(QString::fromUtf8(wrong))) << said.toStdString();
        EXPECT_TRUE(unreadBesideFiles({folder}) == laid) << "the league and its record as they lay";
        // Mended, the same goes through.
        EXPECT_NO_THROW(act());
        db.reset();
        CloseDatabases();
        EXPECT_TRUE(unreadBesideOpening(turn).startsWith(c.asideBeside ? QStringLiteral("Bu ") : QStringLiteral("Su ")));
    }
}

// Kills this (child) process just before the `n`th sync of a league's journal from now on: the
// journal's records written, its header not yet made hot.
void unreadBesideKillAtJournalSync(int n)
{
    static sqlite3_vfs* layer = nullptr;
    static int (*open)(sqlite3_vfs*, const char*, sqlite3_file*, int, int*) = nullptr;
    static std::map<const sqlite3_io_methods*, sqlite3_io_methods> wrapped;
    static std::map<const sqlite3_io_methods*, const sqlite3_io_methods*> original;
    static int left = 0;
    left = n;
    if (layer)
        return;
    layer = sqlite3_vfs_find("unix");
    open = layer->xOpen;
    layer->xOpen = [](sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out) {
        const int rc = open(vfs, name, file, flags, out);
        if (rc != SQLITE_OK || !(flags & SQLITE_OPEN_MAIN_JOURNAL) || !file->pMethods)
            return rc;
        auto it = wrapped.find(file->pMethods);
        if (it == wrapped.end()) {
            sqlite3_io_methods ours = *file->pMethods;
            ours.xSync = [](sqlite3_file* f, int syncFlags) {
                if (--left == 0)
                    ::kill(::getpid(), SIGKILL);
                return original.at(f->pMethods)->xSync(f, syncFlags);
            };
            it = wrapped.emplace(file->pMethods, ours).first;
            original.emplace(&it->second, file->pMethods);
        }
        file->pMethods = &it->second;
        return rc;
    };
}

// A desk in a child process that opens the league and makes one change, killed at the `sync`th
// sync of its journal. Whether it was killed so.
bool unreadBesideKillAtSync(const QString& path, int sync)
{
    CloseDatabases();
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            ::Run.DatabasePath = path;
            auto db = LeagueConnection();
            unreadBesideKillAtJournalSync(sync);
            db->Exec(QStringLiteral("UPDATE tblTeam SET Nom = ?"), {QStringLiteral("Semaine")});
        } catch (...) {
        }
        ::_exit(1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// A journal caught at a sync before its header was made hot (the 1st sync, of the opening's first
// write; the 4th, of the week's change): whole, and nothing to play back. A read of it that the disk could not make, or
// that gave no byte, is no change made by another program: the disk's cause, the journal as it lay.
class LeagueJournalUnreadBesideFirstSync : public LeagueJournalUnreadBeside,
                                           public ::testing::WithParamInterface<std::pair<int, UnreadBesideFault>> {};

TEST_P(LeagueJournalUnreadBesideFirstSync, AJournalCaughtAtItsFirstSyncIsNeverTakenForChanged)
{
    const auto [sync, fault] = GetParam();
    ASSERT_TRUE(unreadBesideKillAtSync(turn, sync));
    ASSERT_TRUE(QFileInfo(journal).size() > 0);
    ASSERT_FALSE(CrashJournalIsHot(turn)) << "the header not yet hot";
    const UnreadBesideFiles laid = unreadBesideFiles({folder});
    ASSERT_TRUE(unreadBesideOpening(turn).startsWith(QStringLiteral("Bu "))) << "the league at its last commit";
    const UnreadBesideSwept swept = unreadBesideSweep(
        turn, {folder}, laid, journal, journal, fault, QStringLiteral("e disque n'a pas pu lire le journal « %1 »").arg(journal));
    if (fault == UnreadBesideFault::ReadForGood)
        EXPECT_GE(swept.told, 1) << "a disk that has stopped answering is told";
}

std::string unreadBesideFirstSyncName(const ::testing::TestParamInfo<std::pair<int, UnreadBesideFault>>& info)
{
    return "Sync" + std::to_string(info.param.first) + "_" + kUnreadBesideFaultKeys[int(info.param.second)];
}

INSTANTIATE_TEST_SUITE_P(EachSyncAndFault, LeagueJournalUnreadBesideFirstSync,
                         ::testing::Values(std::pair{1, UnreadBesideFault::ReadOnce}, std::pair{1, UnreadBesideFault::ShortOnce},
                                           std::pair{1, UnreadBesideFault::ReadForGood},
                                           std::pair{4, UnreadBesideFault::ReadOnce}, std::pair{4, UnreadBesideFault::ShortOnce},
                                           std::pair{4, UnreadBesideFault::ReadForGood}),
                         unreadBesideFirstSyncName);

}  // namespace
