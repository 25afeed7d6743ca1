// Every name the layer gives a file written whole outlives a power cut with the file's bytes: the
// file is synced after its last write and before any name is given to it (a second name, a link
// from its descriptor, a rename), and the folder of its final name is synced once the rename is
// done. Traced through the layer's system calls, whatever way the file takes to its name.
#include "platform/FileLayer.h"
#include "platform/SaveFile.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using SyncTraceId = std::pair<dev_t, ino_t>;

// What the trace saw, in order.
struct SyncTrace {
    int step = 0;
    std::map<SyncTraceId, bool> clean;          // each file written: synced since its last write
    std::vector<std::pair<int, SyncTraceId>> folderSyncs;  // step, folder
    std::vector<std::pair<int, SyncTraceId>> renames;      // step, folder of the name given
    QStringList faults;
    int namesGiven = 0;

    void named(const char* how, const struct stat& st, const char* to)
    {
        ++step;
        ++namesGiven;
        const auto file = clean.find({st.st_dev, st.st_ino});
        if (file == clean.end() || !file->second)
            faults << QStringLiteral("%1 « %2 » given to a file not synced since its last write").arg(how, to);
    }
};

SyncTraceId syncTraceFolderOf(int folder, const char* name)
{
    QByteArray path(name);
    const qsizetype slash = path.lastIndexOf('/');
    path = slash < 0 ? QByteArrayLiteral(".") : slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
    struct stat st {};
    ::fstatat(folder, path.constData(), &st, 0);
    return {st.st_dev, st.st_ino};
}

// Puts the trace on the layer's calls.
void syncTraceOn(SyncTrace& trace)
{
    const FileSystemCalls& system = FileSystemCallsOfSystem();
    FileLayerCalls().write = [&trace, &system](int fd, const void* data, size_t size) {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
            trace.clean[{st.st_dev, st.st_ino}] = false;
        return system.write(fd, data, size);
    };
    FileLayerCalls().fsync = [&trace, &system](int fd) {
        const int done = system.fsync(fd);
        struct stat st {};
        if (done == 0 && ::fstat(fd, &st) == 0) {
            ++trace.step;
            if (S_ISDIR(st.st_mode))
                trace.folderSyncs.push_back({trace.step, {st.st_dev, st.st_ino}});
            else
                trace.clean[{st.st_dev, st.st_ino}] = true;
        }
        return done;
    };
    FileLayerCalls().linkat = [&trace, &system](int fromFolder, const char* from, int toFolder, const char* to, int flags) {
        struct stat st {};
        const QByteArray source(from);
        if (flags & AT_EMPTY_PATH)
            ::fstat(fromFolder, &st);
        else if (source.startsWith("/proc/self/fd/"))
            ::fstat(source.mid(14).toInt(), &st);
        else
            ::fstatat(fromFolder, from, &st, (flags & AT_SYMLINK_FOLLOW) ? 0 : AT_SYMLINK_NOFOLLOW);
        const int done = system.linkat(fromFolder, from, toFolder, to, flags);
        if (done == 0)
            trace.named("a second name", st, to);
        return done;
    };
    FileLayerCalls().renameat2 = [&trace, &system](int fromFolder, const char* from, int toFolder, const char* to,
                                                   unsigned flags) {
        struct stat st {};
        ::fstatat(fromFolder, from, &st, AT_SYMLINK_NOFOLLOW);
        const int done = system.renameat2(fromFolder, from, toFolder, to, flags);
        if (done == 0) {
            trace.named("a rename to", st, to);
            trace.renames.push_back({trace.step, syncTraceFolderOf(toFolder, to)});
        }
        return done;
    };
}

// How the file is written.
enum class SyncWay {
    Unnamed,           // unnamed, linked from its descriptor, renamed over the name
    NamedTemporary,    // under a temporary name, as on a disk without unnamed files
    ReplacingAFile,    // over a file that stands there
    ThroughALink,      // a link at the name: written where it leads, in another folder
};

class FileLayerSync : public ::testing::TestWithParam<SyncWay> {};

TEST_P(FileLayerSync, AFileIsSyncedBeforeEachNameAndItsFolderAfterItsRename)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Orvalis.ini"));
    if (GetParam() == SyncWay::ReplacingAFile) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("avant\n") == 6);
    }
    if (GetParam() == SyncWay::ThroughALink) {
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("ailleurs"))));
        ASSERT_EQ(::symlink("ailleurs/reglages.ini", QFile::encodeName(path).constData()), 0);
    }
    if (GetParam() == SyncWay::NamedTemporary)
        SetSaveFileNamedTemporaries(EOPNOTSUPP);
    SyncTrace trace;
    syncTraceOn(trace);
    const SaveFileResult written = SaveFileAtomicallyOrError(path, QByteArray("LeagueKey=cle\n").repeated(200));
    FileLayerCalls() = FileSystemCallsOfSystem();
    SetSaveFileNamedTemporaries(0);
    ASSERT_TRUE(written) << written.error;
    EXPECT_EQ(FileBytes(path), QByteArray("LeagueKey=cle\n").repeated(200));
    EXPECT_TRUE(trace.faults.isEmpty()) << trace.faults.join(QLatin1Char('\n')).toStdString();
    ASSERT_FALSE(trace.renames.empty()) << "no name given by a rename";
    EXPECT_EQ(trace.namesGiven, GetParam() == SyncWay::NamedTemporary ? 1 : 2) << "the ways to its name traced";
    for (const auto& [step, folder] : trace.renames) {
        bool synced = false;
        for (const auto& [at, which] : trace.folderSyncs)
            synced = synced || (at > step && which == folder);
        EXPECT_TRUE(synced) << "the folder of the name given by the rename at step " << step << " synced after it";
    }
}

std::string fileLayerSyncShown(const ::testing::TestParamInfo<SyncWay>& info)
{
    const char* names[] = {"Unnamed", "NamedTemporary", "ReplacingAFile", "ThroughALink"};
    return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Ways, FileLayerSync,
                         ::testing::Values(SyncWay::Unnamed, SyncWay::NamedTemporary, SyncWay::ReplacingAFile,
                                           SyncWay::ThroughALink),
                         fileLayerSyncShown);

}  // namespace
