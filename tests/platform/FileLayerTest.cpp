// The file layer: one identity, a removal only while the name is still the file noted, a name given
// only where nothing stands, a checked exchange, a short write told as a full disk, and an unnamed
// file's fallback; each system call played through the layer's own table.
#include "platform/DeskLog.h"
#include "platform/FileLayer.h"
#include "platform/SaveFile.h"
#include "support/SwapBeforeRemoval.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Each test works on names in a temporary folder of its own, while the table of system calls is
// shared by the whole program. A test replaces entries of that table to play a disk that refuses
// or misreports something.
class FileLayerTest : public ::testing::Test {
public:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Runs even when a failed ASSERT leaves the test body early, so a replaced call never reaches
    // the next test.
    void TearDown() override { FileLayerCalls() = FileSystemCallsOfSystem(); }

    QString at(const QString& name) const { return dir.filePath(name); }
    // A file already at the name is truncated in place and keeps its inode. A test that needs
    // another file at the name must rename one over it instead.
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(at(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // Hidden is needed to see temporary names, which start with a dot, and System to see a link
    // that leads nowhere. Sorting by name lets the result be compared directly with a literal
    // list.
    QStringList names() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir dir;
};

// The inode must match in every case. When both births are known they decide, and the device
// number may differ; when either is 0, meaning unknown, the device must match too. So {9, 1234} is
// the noted file with the same birth, but not with birth 0.
TEST(FileLayerIdentity, OneRuleForEveryLook)
{
    const FileId noted{8, 1234, 1700000000123456789};
    struct Case {
        const char* what;
        FileId found;
        bool same;
    } cases[] = {
        {"the same device, inode and birth", {8, 1234, 1700000000123456789}, true},
        {"the inode given to a file made later", {8, 1234, 1700000000999999999}, false},
        {"a look that knows no birth", {8, 1234, 0}, true},
        {"the disk mounted again under another device number", {9, 1234, 1700000000123456789}, true},
        {"the same inode on another device, no birth to tell", {9, 1234, 0}, false},
        {"another inode", {8, 1235, 1700000000123456789}, false},
        {"nothing found", {}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SameFile(noted, c.found), c.same) << c.what;
    EXPECT_TRUE(SameFile(FileId{8, 1234, 0}, FileId{8, 1234, 42})) << "a note that knows no birth";
    // The fields of two empty ids are equal, so comparing them alone would make one file of two
    // failed looks.
    EXPECT_FALSE(SameFile(FileId{}, FileId{})) << "two unknown files are not one";
}

TEST_F(FileLayerTest, ANameIsRemovedOnlyWhileItIsStillTheFileNoted)
{
    // What happens to the name between the moment the file is noted and the moment its removal is
    // asked.
    enum class Arrange { Nothing, SwapJustBefore, BornAgain, Removed, SecondName };
    struct Case {
        const char* what;
        Arrange arrange;
        // OneName refuses a file that has a second name, even though its identity still matches;
        // Any removes the name asked and leaves the other.
        FileNames names;
        FileRemoval::State state;
        bool left;  // something stands at the name afterwards
    } cases[] = {
        {"the file noted", Arrange::Nothing, FileNames::Any, FileRemoval::Removed, false},
        {"another file put there just before the removal", Arrange::SwapJustBefore, FileNames::Any, FileRemoval::Another, true},
        {"the same inode, born again", Arrange::BornAgain, FileNames::Any, FileRemoval::Another, true},
        {"nothing there any more", Arrange::Removed, FileNames::Any, FileRemoval::Gone, false},
        {"a file of two names, one asked", Arrange::SecondName, FileNames::OneName, FileRemoval::Another, true},
        {"a file of two names, any allowed", Arrange::SecondName, FileNames::Any, FileRemoval::Removed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write("journal", "les nôtres");
        // Noted before the arrangement below, so that every change comes after the look the
        // removal relies on.
        const FileId noted = LookAtName(at("journal")).id;
        ASSERT_TRUE(noted.known());
        // Declared outside the switch so that the swap is still in place when the removal runs.
        std::unique_ptr<SwapBeforeRemoval> swap;
        switch (c.arrange) {
        case Arrange::Nothing:
            break;
        case Arrange::SwapJustBefore:
            swap = std::make_unique<SwapBeforeRemoval>(SwapBeforeRemoval::EndingWith("/journal"), "les siens");
            break;
        case Arrange::BornAgain:
            // The disk gives the inode to a file made since: its birth tells it apart.
            FileLayerCalls().statx = [](int folder, const char* name, int flags, unsigned mask, struct statx* out) {
                // The real look is made first and only the birth is moved on by one second: device
                // and inode still match, so the birth alone can tell the files apart.
                const int done = FileSystemCallsOfSystem().statx(folder, name, flags, mask, out);
                // A birth counts in a statx answer only when this bit is set in the mask.
                out->stx_mask |= STATX_BTIME;
                out->stx_btime.tv_sec += 1;
                return done;
            };
            break;
        case Arrange::Removed:
            ASSERT_TRUE(QFile::remove(at("journal")));
            break;
        case Arrange::SecondName:
            // A hard link: both names lead to the same inode, whose count of names becomes two.
            ASSERT_EQ(::link(QFile::encodeName(at("journal")).constData(), QFile::encodeName(at("autre")).constData()), 0);
            break;
        }
        const FileRemoval removal = RemoveFileIfSame(at("journal"), noted, c.names);
        FileLayerCalls() = FileSystemCallsOfSystem();
        EXPECT_EQ(removal.state, c.state);
        EXPECT_EQ(QFileInfo::exists(at("journal")), c.left);
        if (swap) {
            EXPECT_TRUE(swap->swapped());
            // That something stands at the name is not enough: the bytes show that it is the file
            // swapped in.
            EXPECT_EQ(FileBytes(at("journal")), "les siens");
        }
        swap.reset();
        QFile::remove(at("journal"));
        // Only the second name's case creates this one; elsewhere the call finds nothing and its
        // answer is ignored.
        QFile::remove(at("autre"));
    }
}

TEST_F(FileLayerTest, ANameIsGivenOnlyWhereNothingStands)
{
    // Each disk takes one more way from the layer: first the rename that refuses to replace, then
    // also the hard link that could stand in for it.
    enum class Disk { Whole, NoRenameThatReplacesNothing, NeitherThatNorSecondNames };
    struct Case {
        const char* what;
        Disk disk;
        std::function<void(FileLayerTest&)> standing;  // what stands at the name first
        // 0, an errno value, or the layer's own kFileNoFreeName when the disk offers no way to do
        // it.
        int result;
    } cases[] = {
        {"nothing there", Disk::Whole, {}, 0},
        {"a file there", Disk::Whole, [](FileLayerTest& t) { t.write("cible", "au gérant"); }, EEXIST},
        {"a link that leads nowhere",
         Disk::Whole,
         [](FileLayerTest& t) { ASSERT_EQ(::symlink("nulle-part", QFile::encodeName(t.at("cible")).constData()), 0); },
         EEXIST},
        {"a disk without a rename that replaces nothing", Disk::NoRenameThatReplacesNothing, {}, 0},
        {"a file there, on such a disk", Disk::NoRenameThatReplacesNothing,
         [](FileLayerTest& t) { t.write("cible", "au gérant"); }, EEXIST},
        {"a disk without either", Disk::NeitherThatNorSecondNames, {}, kFileNoFreeName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write("nouveau", "le nôtre");
        if (c.standing)
            c.standing(*this);
        // Taken once the standing file or link is in place, so a refusal can be checked against
        // the whole folder and not just the two names.
        const QStringList before = names();
        // EINVAL is what Linux answers when a file system does not support a flag given to
        // renameat2.
        if (c.disk != Disk::Whole)
            FileLayerCalls().renameat2 = [](int, const char*, int, const char*, unsigned) {
                errno = EINVAL;
                return -1;
            };
        // EPERM is what linkat answers on a file system without hard links. What remains is a
        // plain rename, which would replace a file at the name, so the layer must refuse even
        // though nothing stands there.
        if (c.disk == Disk::NeitherThatNorSecondNames)
            FileLayerCalls().linkat = [](int, const char*, int, const char*, int) {
                errno = EPERM;
                return -1;
            };
        EXPECT_EQ(GiveFreeName(at("nouveau"), at("cible")), c.result);
        FileLayerCalls() = FileSystemCallsOfSystem();
        if (c.result == 0) {
            // Only the new name may remain. On the disk where a second name stands in for the
            // rename, this also shows that the first name was taken away afterwards.
            EXPECT_EQ(names(), QStringList{"cible"});
            EXPECT_EQ(FileBytes(at("cible")), "le nôtre");
        } else {
            EXPECT_EQ(names(), before) << "nothing moved";
            EXPECT_EQ(FileBytes(at("nouveau")), "le nôtre");
        }
        QFile::remove(at("nouveau"));
        QFile::remove(at("cible"));
    }
    EXPECT_EQ(FileNamingErrorText(kFileNoFreeName),
              "ce disque ne donne un nom à un fichier qu'en remplaçant ce qui le porte peut-être");
}

TEST_F(FileLayerTest, AnExchangeIsUndoneWhenAnotherFileTookTheName)
{
    struct Case {
        const char* what;
        bool another;     // another file took the name before the exchange
        bool noExchange;  // a disk that cannot exchange
        FileExchange::State state;
    } cases[] = {
        {"the file expected", false, false, FileExchange::Exchanged},
        {"another file at the name", true, false, FileExchange::PutBack},
        {"a disk that cannot exchange", false, true, FileExchange::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write("attente", "nouveau");
        write("ligue", "ancien");
        // The file the caller believes it is replacing, noted before another one may take its
        // name.
        const FileId old = LookAtName(at("ligue")).id;
        if (c.another) {
            write("autre", "au gérant");
            // A rename brings another inode to the name. Writing over "ligue" would keep its
            // inode, and the id noted above would still match.
            ASSERT_EQ(::rename(QFile::encodeName(at("autre")).constData(), QFile::encodeName(at("ligue")).constData()), 0);
        }
        if (c.noExchange)
            FileLayerCalls().renameat2 = [](int, const char*, int, const char*, unsigned) {
                errno = EINVAL;
                return -1;
            };
        // The id lets the layer tell whether the file it exchanged is the one expected; if not,
        // both files must end under the names they had.
        const FileExchange exchange = ExchangeChecked(at("attente"), at("ligue"), old);
        FileLayerCalls() = FileSystemCallsOfSystem();
        EXPECT_EQ(exchange.state, c.state);
        if (c.state == FileExchange::Exchanged) {
            EXPECT_EQ(FileBytes(at("ligue")), "nouveau");
            // The replaced file is not lost: it is now under the name where the new one waited.
            EXPECT_EQ(FileBytes(at("attente")), "ancien");
        } else {
            EXPECT_EQ(FileBytes(at("ligue")), c.another ? "au gérant" : "ancien") << "left at its name";
            EXPECT_EQ(FileBytes(at("attente")), "nouveau");
        }
        if (c.noExchange) {
            EXPECT_EQ(exchange.error, kFileNoExchange);
            EXPECT_EQ(FileNamingErrorText(exchange.error),
                      "ce disque ne sait pas échanger les noms de deux fichiers d'un seul coup");
        }
        QFile::remove(at("attente"));
        QFile::remove(at("ligue"));
    }
}

TEST_F(FileLayerTest, AShortWriteIsToldAsAFullDiskNeverAsTheLastUnrelatedError)
{
    write("ligue.txt", "ancien");
    // The disk takes half, then nothing, with no error of its own: errno still holds an older call's.
    int calls = 0;
    // The first call passes on half of what it is given and returns that short count, which write
    // allows without an error. Every later call takes nothing.
    FileLayerCalls().write = [&calls](int fd, const void* data, size_t size) -> ssize_t {
        if (calls++ == 0)
            return FileSystemCallsOfSystem().write(fd, data, size / 2);
        // A return of 0 does not set errno, so its value says nothing about this write. EBADF is
        // planted to catch a caller that would report it.
        errno = EBADF;
        return 0;
    };
    QString error;
    EXPECT_FALSE(SaveFileAtomically(at("ligue.txt"), "nouveau contenu", &error));
    FileLayerCalls() = FileSystemCallsOfSystem();
    EXPECT_EQ(error, "Le disque est plein");
    // The old file is untouched because the new bytes never took its name.
    EXPECT_EQ(FileBytes(at("ligue.txt")), "ancien");
    EXPECT_EQ(names(), QStringList{"ligue.txt"}) << "no temporary name left";
}

TEST_F(FileLayerTest, ANewFileIsUnnamedUntilWrittenElseUnderATemporaryName)
{
    enum class Disk { Whole, NoUnnamedFiles, NoWayToNameUnnamed };
    struct Case {
        const char* what;
        Disk disk;
        bool unnamed;  // the new file opened with no name
        // 0 when the file gets its name, or the layer's own code when an unnamed file cannot be
        // given one.
        int naming;    // what naming the opened file answers
    } cases[] = {
        {"a disk with unnamed files", Disk::Whole, true, 0},
        {"a disk without", Disk::NoUnnamedFiles, false, 0},
        {"no /proc, no right to link by descriptor", Disk::NoWayToNameUnnamed, true, kFileCannotNameUnnamed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Makes the layer behave as if the disk had answered EOPNOTSUPP to an unnamed file, so the
        // new file opens under a temporary name.
        if (c.disk == Disk::NoUnnamedFiles)
            SetSaveFileNamedTemporaries(EOPNOTSUPP);
        if (c.disk == Disk::NoWayToNameUnnamed) {
            FileLayerCalls().linkat = [](int from, const char* name, int to, const char* target, int flags) {
                // Only the two ways of linking from a descriptor are refused, the empty path and
                // the /proc path. Ordinary hard links still go through, as they would on such a
                // machine.
                if ((flags & AT_EMPTY_PATH) || QByteArray(name).startsWith("/proc/")) {
                    errno = ENOENT;
                    return -1;
                }
                return FileSystemCallsOfSystem().linkat(from, name, to, target, flags);
            };
            FileLayerCalls().faccessat = [](int, const char*, int, int) {
                errno = ENOENT;
                return -1;
            };
        }
        const int folder = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(folder, 0);
        int n = 0;
        // Gives .tmp-0, .tmp-1 and so on, a fresh name at each request, for the disk where the new
        // file needs one.
        NewFile file = OpenNewFile(folder, ".", 0644, true, [&n] { return ".tmp-" + QByteArray::number(n++); });
        ASSERT_TRUE(file.opened()) << file.error;
        EXPECT_EQ(file.unnamed(), c.unnamed);
        EXPECT_EQ(WriteWhole(file.fd, "écrit"), 0);
        EXPECT_EQ(NameNewFile(file, folder, "nouveau"), c.naming);
        // Closing comes after naming, whether or not that worked. An unnamed file that got no name
        // disappears with its last descriptor, which is why the folder is then empty.
        EXPECT_EQ(CloseNewFile(file, folder), 0);
        EXPECT_EQ(names(), c.naming ? QStringList{} : QStringList{"nouveau"}) << "no temporary name left";
        // The writer's fallback writes it all the same.
        QFile::remove(at("nouveau"));
        // On the third disk the steps above left no file, yet the same bytes must get their name
        // here.
        const SaveFileResult written = SaveNewFileAt(folder, "nouveau", "écrit");
        EXPECT_TRUE(written.written()) << written.error;
        // The id handed back must be that of the file now at the name, since a later removal may
        // rely on it.
        EXPECT_TRUE(SameFile(written.id(), LookAtName(at("nouveau")).id));
        EXPECT_EQ(names(), QStringList{"nouveau"});
        ::close(folder);
        SetSaveFileNamedTemporaries(0);
        FileLayerCalls() = FileSystemCallsOfSystem();
        QFile::remove(at("nouveau"));
    }
}

// The removals that took no last look: another file put at the name just before is left.
TEST_F(FileLayerTest, WritersLeaveAnotherFilePutAtTheirNameJustBeforeTheyRemoveIt)
{
    struct Case {
        const char* what;
        // Matched as a part of the name, because the end of a temporary name is not known in
        // advance.
        QByteArray name;  // the name taken over, as the layer is given it
        std::function<void(FileLayerTest&)> act;
    } cases[] = {
        {"a new file's temporary name", ".orvalis-tmp-",
         [](FileLayerTest& t) {
             // Without this the file could be written unnamed, and there would be no temporary
             // name to take over.
             SetSaveFileNamedTemporaries(EOPNOTSUPP);
             const int folder = ::open(QFile::encodeName(t.dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
             EXPECT_TRUE(SaveNewFileAt(folder, "photo.jpg", "nouveau").written());
             ::close(folder);
             SetSaveFileNamedTemporaries(0);
             EXPECT_EQ(FileBytes(t.at("photo.jpg")), "nouveau");
         }},
        {"a log created by a line that did not go in", "/Orvalis.log",
         [](FileLayerTest& t) {
             // Every write fails, so the log file has been created for a line it never receives
             // and has to be removed again.
             FileLayerCalls().write = [](int, const void*, size_t) -> ssize_t {
                 errno = ENOSPC;
                 return -1;
             };
             EXPECT_FALSE(AppendDeskLogAt(t.dir.path(), {"Écriture", "une ligne"}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SwapBeforeRemoval swap([&c](const QByteArray& name) { return name.contains(c.name); }, "au gérant");
        c.act(*this);
        // Without a swap the case would prove nothing: this shows that a removal was really tried
        // at the name.
        EXPECT_TRUE(swap.swapped());
        // The file put there is found by its bytes, since the test does not know which temporary
        // name was taken.
        QStringList others;
        for (const QString& name : names())
            if (FileBytes(at(name)) == "au gérant")
                others << name;
        EXPECT_EQ(others.size(), 1) << "the other file left at the name: " << names().join(", ").toStdString();
        for (const QString& name : names())
            QFile::remove(at(name));
    }
}

// A second name where nothing stands, and never the file moved instead: a copier copies it then.
TEST_F(FileLayerTest, ASecondNameIsGivenOnlyWhereNothingStandsAndTheFileNeverMoves)
{
    struct Case {
        const char* what;
        bool secondNames;  // whether the disk gives them
        bool standing;     // whether a file stands at the name first
        int result;
    } cases[] = {
        {"nothing there", true, false, 0},
        {"a file there", true, true, EEXIST},
        {"a disk without second names", false, false, EPERM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write("nouveau", "le nôtre");
        if (c.standing)
            write("cible", "au gérant");
        // Unlike GiveFreeName, which answers with a code of its own, GiveSecondName hands this
        // errno back, so the caller can tell that a copy is needed.
        if (!c.secondNames)
            FileLayerCalls().linkat = [](int, const char*, int, const char*, int) {
                errno = EPERM;
                return -1;
            };
        EXPECT_EQ(GiveSecondName(at("nouveau"), at("cible")), c.result);
        FileLayerCalls() = FileSystemCallsOfSystem();
        EXPECT_EQ(FileBytes(at("nouveau")), "le nôtre") << "the file keeps its first name";
        if (c.result == 0) {
            // The same identity under both names shows a second name, not a copy with equal bytes.
            EXPECT_TRUE(SameFile(LookAtName(at("nouveau")).id, LookAtName(at("cible")).id));
        } else {
            EXPECT_EQ(names(), c.standing ? QStringList({"cible", "nouveau"}) : QStringList{"nouveau"});
        }
        if (c.standing) {
            EXPECT_EQ(FileBytes(at("cible")), "au gérant");
        }
        QFile::remove(at("nouveau"));
        QFile::remove(at("cible"));
    }
}

// A listing whose reading fails is told, never taken for a shorter one: here the folder is opened
// so that it can be looked at but not read, as a disk that breaks off a listing answers.
TEST_F(FileLayerTest, AListingWhoseReadingFailsIsToldNeverTakenForAShorterOne)
{
    ASSERT_EQ(MakeFolder(at("dossier")), 0);
    write("dossier/un", "1");
    const QByteArray folder = QFile::encodeName(at("dossier"));
    QList<QByteArray> listed;
    // Run twice on the same folder, first with the system's calls and then with the replaced
    // openat, so only the way of opening differs.
    const auto list = [&] { return ListFolder(AT_FDCWD, folder, [&](int, const QByteArray& name) { listed << name; }); };
    EXPECT_EQ(list(), 0);
    EXPECT_EQ(listed, QList<QByteArray>{"un"});
    FileLayerCalls().openat = [](int at, const char* name, int flags, mode_t mode) {
        // A descriptor opened with O_PATH can be looked at, but reading from it fails with EBADF.
        // The opening therefore succeeds and the failure comes only at the listing.
        return FileSystemCallsOfSystem().openat(at, name, (flags & ~O_ACCMODE) | O_PATH, mode);
    };
    // Emptied so that the name found by the first listing cannot pass for one found by the second.
    listed.clear();
    EXPECT_EQ(list(), EBADF);
    EXPECT_TRUE(listed.isEmpty());
}

}  // namespace
