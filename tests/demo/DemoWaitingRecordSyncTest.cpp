// The record of a run's waiting files reaches the disk before any file it notes takes its waiting
// name: its own name, by its folder's sync, and each line, by the record's; a folder sync the disk
// refuses around the record is told. The record goes at the run's end while its descriptor still
// holds it, never as a file another made at the inode it let go.
#include "DemoMakerRuns.h"
#include "maker/DemoWaitingFiles.h"
#include "maker/DemoWaitingRecord.h"
#include "platform/FileLayer.h"

#include "FileFlags.h"
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <ostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace makerdisk;

namespace {

const QString kSyncRefused = QStringLiteral("Impossible d'écrire le fichier %1");

// The file layer's calls put back when the case ends.
struct SyncCallsKept {
    ~SyncCallsKept() { FileLayerCalls() = FileSystemCallsOfSystem(); }
};

std::string SyncId(const struct stat& st) { return std::to_string(st.st_dev) + ':' + std::to_string(st.st_ino); }

// What reached the disk, in order, through the file layer: each sync ("fsync <file>") and each name
// given, by a second link or a rename ("name <file> <folder> <name>").
struct SyncTrace {
    std::vector<std::string> lines;

    void name(int toFolder, const char* to)
    {
        const std::string path(to), base = path.substr(path.rfind('/') + 1);
        const std::string::size_type slash = path.rfind('/');
        const std::string folderPath = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
        struct stat file {}, folder {};
        if (::fstatat(toFolder, to, &file, AT_SYMLINK_NOFOLLOW) == 0 && ::fstatat(toFolder, folderPath.c_str(), &folder, 0) == 0)
            lines.push_back("name " + SyncId(file) + ' ' + SyncId(folder) + ' ' + base);
    }

    void install()
    {
        FileSystemCalls& calls = FileLayerCalls();
        calls.fsync = [this](int fd) {
            struct stat st {};
            if (::fstat(fd, &st) == 0)
                lines.push_back("fsync " + SyncId(st));
            return FileSystemCallsOfSystem().fsync(fd);
        };
        calls.linkat = [this](int fromFolder, const char* from, int toFolder, const char* to, int flags) {
            const int linked = FileSystemCallsOfSystem().linkat(fromFolder, from, toFolder, to, flags);
            if (linked == 0)
                name(toFolder, to);
            return linked;
        };
        calls.renameat2 = [this](int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
            const int renamed = FileSystemCallsOfSystem().renameat2(fromFolder, from, toFolder, to, flags);
            if (renamed == 0)
                name(toFolder, to);
            return renamed;
        };
    }

    // The index of the first line from `from` on that starts with `head` and ends with `end`; -1
    // when none does.
    int find(const std::string& head, const std::string& end, int from = 0) const
    {
        for (int i = from; i < int(lines.size()); ++i)
            if (lines[i].rfind(head, 0) == 0 && lines[i].size() >= end.size()
                && lines[i].compare(lines[i].size() - end.size(), end.size(), end) == 0)
                return i;
        return -1;
    }
    bool between(const std::string& line, int after, int before) const
    {
        for (int i = after + 1; i < before; ++i)
            if (lines[i] == line)
                return true;
        return false;
    }
    std::string all() const
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + '\n';
        return text;
    }
};

std::string SyncIdOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? SyncId(st) : std::string("absent");
}

// Three files written under their waiting names in a run's record: the record's name reaches the
// disk (its folder synced) before the first of them takes its waiting name, and each line noting
// one (the record synced) before that one takes it.
TEST(DemoWaitingRecordSync, TheRecordsNameAndEachOfItsLinesAreOnTheDiskBeforeTheFileItNotesTakesItsName)
{
    QTemporaryDir dir;
    const SyncCallsKept kept;
    SyncTrace trace;
    trace.install();
    {
        demo::DemoWaitingRecord record(dir.path(), QStringLiteral("Quillmere"), QStringLiteral("Montreal"));
        for (const char* file : {"Database/Vespra.mdb", "Sauvegarde/Quillmere_Montreal.Idt", "Site/AllStarGame.html"})
            ASSERT_EQ(DemoWriteWaiting(dir.path(), QString::fromUtf8(file), "octets", kSyncRefused).toStdString(), "");
    }
    FileLayerCalls() = FileSystemCallsOfSystem();
    const std::string recordFile = SyncIdOf(dir.filePath(demo::DemoWaitingRecord::FileName()));
    const int named = trace.find("name " + recordFile + ' ', " CreateurLigue-attente");
    ASSERT_GE(named, 0) << trace.all();
    int waiting = trace.find("name ", ".orvalis-part", named);
    ASSERT_GE(waiting, 0) << trace.all();
    EXPECT_TRUE(trace.between("fsync " + SyncIdOf(dir.path()), named, waiting))
        << "the record's folder was not synced before the first waiting name:\n" << trace.all();
    for (int files = 1;; ++files) {
        const int next = trace.find("name ", ".orvalis-part", waiting + 1);
        if (next < 0) {
            EXPECT_EQ(files, 3) << trace.all();
            break;
        }
        EXPECT_TRUE(trace.between("fsync " + recordFile, waiting, next))
            << "the record's line for file " << files + 1 << " was not synced before its waiting name:\n" << trace.all();
        waiting = next;
    }
}

// Where the record's folder cannot be synced (a failing disk), each moment is told: the record
// just named (the file it would note takes no name), the record removed at the run's end, and that
// of an ended run removed by the next.
enum class SyncMoment { Named, RemovedAtTheEnd, RemovedByTheNextRun };

void PrintTo(SyncMoment moment, std::ostream* out)
{
    *out << (moment == SyncMoment::Named             ? "the record just named"
             : moment == SyncMoment::RemovedAtTheEnd ? "the record removed at the run's end"
                                                     : "an ended run's record removed by the next");
}

class DemoWaitingRecordSyncRefused : public ::testing::TestWithParam<SyncMoment> {};

TEST_P(DemoWaitingRecordSyncRefused, AFolderSyncTheDiskRefusesAroundTheRecordIsTold)
{
    QTemporaryDir dir;
    const SyncCallsKept kept;
    const QString recordPath = dir.filePath(demo::DemoWaitingRecord::FileName());
    const QString waiting = dir.filePath(QStringLiteral("Database/Vespra.mdb.orvalis-part"));
    // Only the program folder's syncs fail: the record's folder.
    const std::string programFolder = SyncIdOf(dir.path());
    auto foldersFail = [&programFolder] {
        FileLayerCalls().fsync = [programFolder](int fd) {
            struct stat st {};
                if (::fstat(fd, &st) == 0 && SyncId(st) == programFolder) {
                errno = EIO;
                return -1;
            }
            return FileSystemCallsOfSystem().fsync(fd);
        };
    };
    const QString notSynced = QStringLiteral("Le dossier « %1 » n'a pas pu être synchronisé sur le disque (%2)")
                                  .arg(QDir::toNativeSeparators(dir.path()), SaveFileSyncErrorText(EIO));
    const QString removedNotSynced = QStringLiteral("Le fichier %1 a été retiré, mais ").arg(QDir::toNativeSeparators(recordPath))
                                     + notSynced.mid(0, 3).toLower() + notSynced.mid(3);
    QString said;
    switch (GetParam()) {
    case SyncMoment::Named: {
        foldersFail();
        demo::DemoWaitingRecord record(dir.path(), QStringLiteral("Quillmere"), QStringLiteral("Montreal"));
        said = DemoWriteWaiting(dir.path(), QStringLiteral("Database/Vespra.mdb"), "octets", kSyncRefused);
        EXPECT_FALSE(QFileInfo::exists(waiting)) << "the file took its waiting name";
        FileLayerCalls() = FileSystemCallsOfSystem();
        EXPECT_EQ(record.removeUnlessFilesWait().toStdString(), "");
        EXPECT_TRUE(said.startsWith(notSynced)) << said.toStdString();
        break;
    }
    case SyncMoment::RemovedAtTheEnd: {
        demo::DemoWaitingRecord record(dir.path(), QStringLiteral("Quillmere"), QStringLiteral("Montreal"));
        ASSERT_EQ(DemoWriteWaiting(dir.path(), QStringLiteral("Database/Vespra.mdb"), "octets", kSyncRefused).toStdString(), "");
        ASSERT_TRUE(QFile::remove(waiting));
        foldersFail();
        said = record.removeUnlessFilesWait();
        EXPECT_TRUE(said.startsWith(removedNotSynced)) << said.toStdString();
        break;
    }
    case SyncMoment::RemovedByTheNextRun: {
        {
            demo::DemoWaitingRecord record(dir.path(), QStringLiteral("Quillmere"), QStringLiteral("Montreal"));
            ASSERT_EQ(DemoWriteWaiting(dir.path(), QStringLiteral("Database/Vespra.mdb"), "octets", kSyncRefused).toStdString(),
                      "");
        }
        foldersFail();
        said = demo::DemoWaitingRecord::RemoveEndedRunsFiles(dir.path());
        EXPECT_TRUE(said.startsWith(removedNotSynced)) << said.toStdString();
        EXPECT_FALSE(QFileInfo::exists(waiting));
        break;
    }
    }
    EXPECT_FALSE(QFileInfo::exists(recordPath));
}

INSTANTIATE_TEST_SUITE_P(Moments, DemoWaitingRecordSyncRefused,
                         ::testing::Values(SyncMoment::Named, SyncMoment::RemovedAtTheEnd, SyncMoment::RemovedByTheNextRun),
                         [](const ::testing::TestParamInfo<SyncMoment>& info) {
                             switch (info.param) {
                             case SyncMoment::Named: return std::string("Named");
                             case SyncMoment::RemovedAtTheEnd: return std::string("RemovedAtTheEnd");
                             case SyncMoment::RemovedByTheNextRun: return std::string("RemovedByTheNextRun");
                             }
                             return std::string();
                         });


// The run's record at its end, on a disk that keeps no birth: another renames its own file over
// the record's name, then, as the record is let go, makes a file (which takes the inode the record
// let go) and renames it over that name. The record is removed only while its descriptor holds it:
// both of the other's files are left.
TEST(DemoWaitingRecordSync, TheRecordAtTheRunsEndGoesOnlyWhileItsDescriptorHoldsIt)
{
    QTemporaryDir dir;
    if (!FreedInodesGivenAtOnce(dir.path()))
        GTEST_SKIP() << "this disk does not give a freed inode at once to the next file made";
    const SyncCallsKept kept;
    const QString recordPath = dir.filePath(demo::DemoWaitingRecord::FileName());
    const QByteArray record = QFile::encodeName(recordPath);
    demo::DemoWaitingRecord run(dir.path(), QStringLiteral("Quillmere"), QStringLiteral("Montreal"));
    ASSERT_EQ(DemoWriteWaiting(dir.path(), QStringLiteral("Database/Vespra.mdb"), "octets", kSyncRefused).toStdString(), "");
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("Database/Vespra.mdb.orvalis-part"))));
    struct stat own {};
    ASSERT_EQ(::stat(record.constData(), &own), 0);
    WriteTestFile(dir.filePath(QStringLiteral("premier")), "le premier");
    ASSERT_EQ(::rename(QFile::encodeName(dir.filePath(QStringLiteral("premier"))).constData(), record.constData()), 0);
    // A disk without births: the layer looks through the system's plain stat. The first look at
    // the record's name by its path has the other make files until one takes the record's inode,
    // if it is free, and put it at that name.
    bool looked = false, put = false;
    FileLayerCalls().statx = [](int, const char*, int, unsigned, struct statx*) {
        errno = ENOSYS;
        return -1;
    };
    FileLayerCalls().fstatat = [&](int folder, const char* name, struct stat* out, int flags) {
        for (int n = 0; !looked && !put && n < 64 && name == record; ++n) {
            const QByteArray made = QFile::encodeName(dir.filePath(QStringLiteral("autre-%1").arg(n)));
            const int fd = ::open(made.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            struct stat st {};
            put = fd >= 0 && ::fstat(fd, &st) == 0 && st.st_ino == own.st_ino && ::write(fd, "le second", 9) == 9
                  && ::rename(made.constData(), record.constData()) == 0;
            ::close(fd);
        }
        looked = looked || name == record;
        return FileSystemCallsOfSystem().fstatat(folder, name, out, flags);
    };
    EXPECT_EQ(run.removeUnlessFilesWait().toStdString(), "");
    FileLayerCalls() = FileSystemCallsOfSystem();
    EXPECT_TRUE(looked);
    EXPECT_EQ(FileBytes(recordPath), QByteArray(put ? "le second" : "le premier")) << "the other's file there was removed";
}

}  // namespace
