// What a write or a sync of the league that the disk fails is told as: a write, never a read, and a
// full disk as full, whether the engine calls it a failed write or a failed sync.
#include "CrashedLeague.h"
#include "FailingEngineFile.h"
#include "TestLeague.h"

#include "platform/LeagueDb.h"

#include <sqlcipher/sqlite3.h>

#include <gtest/gtest.h>

#include <QFile>

#include <cerrno>
#include <map>

namespace {

// The league's own syncs (not its journal's) failed by the system with `error` while armed, as a
// disk out of room answers a sync. Replaces the engine's file layer's opening while it lives.
class FailingLeagueSync {
public:
    explicit FailingLeagueSync(int error)
    {
        state().error = error;
        state().layer = sqlite3_vfs_find("unix");
        state().open = state().layer->xOpen;
        state().layer->xOpen = &FailingLeagueSync::open;
    }
    ~FailingLeagueSync()
    {
        state().layer->xOpen = state().open;
        state().armed = false;
    }
    FailingLeagueSync(const FailingLeagueSync&) = delete;
    FailingLeagueSync& operator=(const FailingLeagueSync&) = delete;
    void arm(bool on) { state().armed = on; }
    bool failed() const { return state().failed; }

private:
    struct State {
        sqlite3_vfs* layer = nullptr;
        int (*open)(sqlite3_vfs*, const char*, sqlite3_file*, int, int*) = nullptr;
        int error = 0;
        bool armed = false;
        bool failed = false;
        // Methods stay for the process's life: a file opened under them may close after this is gone.
        std::map<const sqlite3_io_methods*, sqlite3_io_methods> wrapped;
        std::map<const sqlite3_io_methods*, const sqlite3_io_methods*> original;
    };
    static State& state()
    {
        static State* s = new State;
        return *s;
    }
    static int sync(sqlite3_file* file, int flags)
    {
        if (state().armed) {
            state().failed = true;
            errno = state().error;
            return SQLITE_IOERR_FSYNC;
        }
        return state().original.at(file->pMethods)->xSync(file, flags);
    }
    static int open(sqlite3_vfs* layer, const char* name, sqlite3_file* file, int flags, int* out)
    {
        const int rc = state().open(layer, name, file, flags, out);
        if (rc != SQLITE_OK || !(flags & SQLITE_OPEN_MAIN_DB) || !file->pMethods)
            return rc;
        auto it = state().wrapped.find(file->pMethods);
        if (it == state().wrapped.end()) {
            sqlite3_io_methods ours = *file->pMethods;
            ours.xSync = &FailingLeagueSync::sync;
            it = state().wrapped.emplace(file->pMethods, ours).first;
            state().original.emplace(&it->second, file->pMethods);
        }
        file->pMethods = &it->second;
        return rc;
    }
};

QString diskWriteOpening(const QString& path)
{
    try {
        LeagueDb::Open(path, TestLeague::Key);
    } catch (const DbError& e) {
        return e.message();
    }
    return QStringLiteral("opened");
}

}  // namespace

// A change whose commit meets a sync refused for want of room, and one refused as the disk's.
TEST(LeagueDbDiskWrite, ASyncRefusedForWantOfRoomIsAFullDisk)
{
    for (const auto& [error, cause] : {std::pair{ENOSPC, SQLITE_FULL}, {EIO, SQLITE_IOERR}}) {
        SCOPED_TRACE(testing::Message() << "errno " << error);
        TestLeague league;
        league.AddTeams();
        const QString path = league.path(QStringLiteral("Copie.mdb"));
        ASSERT_TRUE(QFile::copy(league.leaguePath(), path));
        FailingLeagueSync syncs(error);
        auto db = LeagueDb::Open(path, TestLeague::Key);
        syncs.arm(true);
        try {
            db->Exec(QStringLiteral("UPDATE tblTeam SET Nom = ?"), {QStringLiteral("Plein")});
            ADD_FAILURE() << "the commit went through";
        } catch (const DbError& e) {
            EXPECT_TRUE(syncs.failed());
            EXPECT_TRUE(e.message().contains(LeagueEngineMessage(cause))) << e.message().toStdString();
            EXPECT_EQ(e.diskFailed(), true);
            EXPECT_EQ((e.engineCode() & 0xff) == SQLITE_FULL, cause == SQLITE_FULL);
        }
        syncs.arm(false);
    }
}

// A crash's journal played back into the league: a write of it that the disk fails, or a sync of the
// league out of room, is told as a write, the full disk as full, and the journal stays for the next
// opening.
TEST(LeagueDbDiskWrite, APlaybackTheDiskCannotWriteIsToldAsAWrite)
{
    TestLeague league;
    league.AddTeams();
    const QString path = league.path(QStringLiteral("Copie.mdb"));
    ASSERT_TRUE(QFile::copy(league.leaguePath(), path));
    ASSERT_TRUE(LeaveCrashedCommit(path, TestLeague::Key));
    const QByteArray journal = FileBytes(path + QStringLiteral("-journal"));
    {
        FailingEngineFile writes(path);
        writes.failAt(FailingEngineFile::Fault::Write, 1);
        const QString said = diskWriteOpening(path);
        EXPECT_TRUE(writes.failed());
        EXPECT_EQ(said.toStdString(), QStringLiteral("Impossible d'écrire dans le fichier ligue « %1 » : %2")
                                          .arg(path, LeagueEngineMessage(SQLITE_IOERR))
                                          .toStdString());
    }
    EXPECT_TRUE(FileBytes(path + QStringLiteral("-journal")) == journal) << "the journal as it lay";
    {
        FailingLeagueSync syncs(ENOSPC);
        syncs.arm(true);
        const QString said = diskWriteOpening(path);
        syncs.arm(false);
        EXPECT_TRUE(syncs.failed());
        EXPECT_EQ(said.toStdString(), QStringLiteral("Impossible d'écrire dans le fichier ligue « %1 » : %2")
                                          .arg(path, LeagueEngineMessage(SQLITE_FULL))
                                          .toStdString());
    }
    EXPECT_TRUE(FileBytes(path + QStringLiteral("-journal")) == journal) << "the journal as it lay";
    EXPECT_EQ(diskWriteOpening(path).toStdString(), "opened");
}
