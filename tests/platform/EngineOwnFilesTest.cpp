// The engine's own files, and only those, are removed, each while it is still the file judged; a
// journal made afresh at its name outlives a power cut (its folder synced) or no page is written.
#include "platform/FileLayer.h"
#include "platform/LeagueDb.h"
#include "support/EngineCalls.h"
#include "support/SmallLeague.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Call = EngineCallWatch::Call;

const QByteArray kOwnFilesAnothers = QByteArrayLiteral("notes d'un autre programme\n");

// Another program's file made at `at`, just after the name was emptied: on a disk that gives a
// freed inode to the next file made, it takes the inode of the file removed, unless something
// still holds that one.
void ownFilesMakeAnothers(const char* at)
{
    ASSERT_EQ(::unlink(at), 0);
    const int fd = ::open(at, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, kOwnFilesAnothers.constData(), size_t(kOwnFilesAnothers.size())), kOwnFilesAnothers.size());
    ::close(fd);
}

// What stands at the journal's name, as a kill leaves it.
enum class StaleJournal {
    Empty,            // emptied between two transactions, beside a league written before
    ZeroedHeader,     // its header zeroed at a commit, beside a league written before
    BesideANewLeague, // emptied, beside a new league of the same name: removed as a leftover
    AtTheClosing,     // the journal the engine kept while it held the league, removed as it closes
};

class EngineOwnFilesStale : public ::testing::TestWithParam<StaleJournal> {};

// The engine judges what stands at its journal's name its own and removes it; as it takes its last
// look, another program removes it and makes a file of its own there, which may be given the inode
// let go. That file is never removed: the engine holds the file it judged until its removal.
TEST_P(EngineOwnFilesStale, AFileMadeAtTheJournalsNameAsTheEngineRemovesItsOwnStays)
{
    QTemporaryDir dir;
    const QString league = dir.filePath(QStringLiteral("Ligue.mdb"));
    const QString journal = league + QStringLiteral("-journal");
    const bool newLeague = GetParam() == StaleJournal::BesideANewLeague;
    if (!newLeague)
        MakeSmallLeague(league);
    bool placed = false;
    if (GetParam() == StaleJournal::AtTheClosing) {
        auto db = LeagueDb::Open(league, kSmallLeagueKey);
        db->Exec(QStringLiteral("INSERT INTO tblJoueurs VALUES (?, ?)"), {"B.Beta", 60});
        ASSERT_TRUE(QFileInfo::exists(journal));
        const EngineCallWatch watch(PutAt(Call::Lstat, QFile::encodeName(journal), &ownFilesMakeAnothers, placed));
        db.reset();
    } else {
        {
            QFile stale(journal);
            ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
            if (GetParam() == StaleJournal::ZeroedHeader) {
                ASSERT_EQ(stale.write(QByteArray(512, '\0')), 512);
            }
        }
        const EngineCallWatch watch(PutAt(Call::Lstat, QFile::encodeName(journal), &ownFilesMakeAnothers, placed));
        WriteSmallLeague(league, newLeague ? kNewSmallLeague : kSmallLeagueMadeBefore);
    }
    ASSERT_TRUE(placed) << "the engine never looked at its journal's name";
    EXPECT_EQ(FileBytes(journal), kOwnFilesAnothers) << "another's file, with its bytes";
    if (!newLeague) {
        const QString names = SmallLeagueNames(league);
        EXPECT_TRUE(names == QStringLiteral("A.Alpha") || names == QStringLiteral("A.Alpha B.Beta")) << names.toStdString();
    }
}

std::string ownFilesStaleShown(const ::testing::TestParamInfo<StaleJournal>& info)
{
    const char* names[] = {"Empty", "ZeroedHeader", "BesideANewLeague", "AtTheClosing"};
    return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Stale, EngineOwnFilesStale,
                         ::testing::Values(StaleJournal::Empty, StaleJournal::ZeroedHeader, StaleJournal::BesideANewLeague,
                                           StaleJournal::AtTheClosing),
                         ownFilesStaleShown);

// The file a new league's hold made is removed as the engine comes to open it: the engine makes a
// file at that name itself, finds it is not the file held, refuses the league and takes away the
// file it made. Nothing is left at the name.
TEST(EngineOwnFiles, AFileTheEngineMadeAndRefusedGoesWithTheRefusal)
{
    QTemporaryDir dir;
    const QString league = dir.filePath(QStringLiteral("Nouvelle.mdb"));
    bool placed = false;
    QString said;
    {
        const EngineCallWatch watch(
            PutAt(Call::Open, QFile::encodeName(league), [](const char* at) { ASSERT_EQ(::unlink(at), 0); }, placed));
        said = WriteSmallLeague(league, kNewSmallLeague);
    }
    ASSERT_TRUE(placed) << "the engine never opened the league";
    EXPECT_TRUE(said.contains(QStringLiteral("n'est plus le fichier réservé à son ouverture"))) << said.toStdString();
    EXPECT_FALSE(QFileInfo::exists(league) || QFileInfo(league).isSymLink()) << "the engine's own new file left";
    EXPECT_FALSE(QFileInfo::exists(league + QStringLiteral("-journal")));
}

// How the folder syncs of a journal made afresh go.
enum class FolderSync { Done, Fails };

class EngineOwnFilesAfresh : public ::testing::TestWithParam<FolderSync> {};

// The journal's name emptied between two transactions of a league held: the next makes the
// journal afresh there, and its folder is synced before any page is written, the journal standing
// at its name then. A folder whose sync fails refuses the transaction with the disk's reason:
// nothing of it in the league, and the file it made gone.
TEST_P(EngineOwnFilesAfresh, AJournalMadeAfreshHasItsFolderSyncedOrNoPageIsWritten)
{
    QTemporaryDir dir;
    const QString league = dir.filePath(QStringLiteral("Ligue.mdb"));
    const QString journal = league + QStringLiteral("-journal");
    MakeSmallLeague(league);
    struct stat folder {};
    ASSERT_EQ(::stat(QFile::encodeName(dir.path()).constData(), &folder), 0);
    const QByteArray journalName = QFile::encodeName(journal);
    int synced = 0;
    int syncedWithoutJournal = 0;
    const bool fails = GetParam() == FolderSync::Fails;
    QString said;
    {
        auto db = LeagueDb::Open(league, kSmallLeagueKey);
        db->Exec(QStringLiteral("INSERT INTO tblJoueurs VALUES (?, ?)"), {"B.Beta", 60});
        ASSERT_EQ(::unlink(journalName.constData()), 0);
        FileLayerCalls().fsync = [&](int fd) {
            struct stat st {};
            if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_dev == folder.st_dev && st.st_ino == folder.st_ino) {
                ++synced;
                if (::access(journalName.constData(), F_OK) != 0)
                    ++syncedWithoutJournal;
                if (fails) {
                    errno = EIO;
                    return -1;
                }
            }
            return FileSystemCallsOfSystem().fsync(fd);
        };
        try {
            db->Exec(QStringLiteral("INSERT INTO tblJoueurs VALUES (?, ?)"), {"C.Gamma", 50});
        } catch (const DbError& e) {
            said = e.message();
        }
        FileLayerCalls() = FileSystemCallsOfSystem();
    }
    EXPECT_GE(synced, 1) << "the folder of the journal made afresh synced";
    EXPECT_EQ(syncedWithoutJournal, 0) << "synced once the journal stood at its name";
    if (fails) {
        const QString told = QStringLiteral("Instruction refusée : Le journal « %1 » ne peut pas être ouvert (Le disque n'a "
                                            "pas pu écrire le fichier)")
                                 .arg(journal);
        EXPECT_EQ(said.left(told.size()).toStdString(), told.toStdString());
        EXPECT_FALSE(QFileInfo::exists(journal)) << "the journal it made, gone";
        EXPECT_EQ(SmallLeagueNames(league).toStdString(), "A.Alpha B.Beta");
    } else {
        EXPECT_EQ(said.toStdString(), "");
        EXPECT_EQ(SmallLeagueNames(league).toStdString(), "A.Alpha B.Beta C.Gamma");
    }
}

INSTANTIATE_TEST_SUITE_P(Syncs, EngineOwnFilesAfresh, ::testing::Values(FolderSync::Done, FolderSync::Fails),
                         [](const ::testing::TestParamInfo<FolderSync>& info) {
                             return std::string(info.param == FolderSync::Done ? "Done" : "Fails");
                         });

}  // namespace
