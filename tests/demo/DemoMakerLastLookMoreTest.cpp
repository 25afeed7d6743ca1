// More of the maker's removals that go only while the name is still the file it judged its own:
// another file put at the name just before the removal (or a second name given to the file) stays
// with its bytes, and where the maker tells what it left, it names it. The engine's journal the
// run's record could not note, and the one an ended run's record did not note; a replacement's
// record that never took its name; an old file's second name given to another's file; a new file
// left under an old one's second name, as an undo after its exchange finds it or leaves it.
#include "SwapBeforeRemoval.h"
#include "TestLeague.h"

#include "data/LeagueReplacement.h"
#include "data/LeagueSchema.h"
#include "maker/DemoReplacement.h"
#include "maker/DemoReplacementRecord.h"
#include "maker/DemoWaitingFiles.h"
#include "maker/DemoWaitingRecord.h"
#include "maker/DemoWaitingWritten.h"
#include "platform/FileLayer.h"
#include "platform/LeagueDb.h"
#include "platform/SafeFileName.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kMoreLeague = QStringLiteral("Essai");
const QString kMoreMdb = QStringLiteral("Sauvegarde/Essai.mdb");
const QByteArray kMoreOther = QByteArrayLiteral("le fichier d'un autre");

void moreWrite(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << path.toStdString();
}

QByteArray moreRead(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool moreSameFile(const QString& a, const QString& b)
{
    const FileLook x = LookAtName(a), y = LookAtName(b);
    return x.isFile() && y.isFile() && SameFile(x.id, y.id);
}

// A second name given to the file at a name, at the `skip`+1-th look at that name (the layer's own),
// in `aside`: the file then has two names, and is someone's.
class SecondNameBeforeRemoval {
public:
    SecondNameBeforeRemoval(QByteArray name, QByteArray aside, int skip) : m_name(std::move(name)), m_aside(std::move(aside)), m_skip(skip)
    {
        FileLayerCalls().statx = [this](int folder, const char* name, int flags, unsigned mask, struct statx* out) {
            if (!(flags & AT_EMPTY_PATH) && !m_given && QByteArray(name).endsWith(m_name) && m_skip-- == 0) {
                m_given = true;
                const int saved = errno;
                ::linkat(folder, name, AT_FDCWD, m_aside.constData(), 0);
                errno = saved;
            }
            return FileSystemCallsOfSystem().statx(folder, name, flags, mask, out);
        };
    }
    ~SecondNameBeforeRemoval() { FileLayerCalls().statx = FileSystemCallsOfSystem().statx; }
    SecondNameBeforeRemoval(const SecondNameBeforeRemoval&) = delete;
    SecondNameBeforeRemoval& operator=(const SecondNameBeforeRemoval&) = delete;
    bool given() const { return m_given; }

private:
    QByteArray m_name;
    QByteArray m_aside;
    int m_skip;
    bool m_given = false;
};

// What is done at the journal's name before its removal: another file put there, or a second name
// given to the journal.
enum class MoreAct { Swap, SecondName };

// The journal the engine makes beside the waiting league, while the run's record can note nothing
// (every write of it fails): the engine's watch takes it away through the engine's own removal,
// only while it is still that file, of one name.
TEST(DemoMakerLastLookMore, TheEnginesJournalTheRecordCouldNotNoteGoesOnlyWhileItIsItsOwnOfOneName)
{
    for (const MoreAct act : {MoreAct::Swap, MoreAct::SecondName}) {
        SCOPED_TRACE(act == MoreAct::Swap ? "another file" : "a second name");
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString folder = dir.path();
        ASSERT_EQ(MakeFolders(QDir(folder).filePath(QStringLiteral("Sauvegarde"))), 0);
        const QString waiting = DemoWaitingPath(QDir(folder).filePath(kMoreMdb));
        const QString journal = waiting + QStringLiteral("-journal");
        const QString aside = QDir(folder).filePath(QStringLiteral("ailleurs"));
        ForgetDemoWaitingWritten();
        demo::DemoWaitingRecord record(folder, kMoreLeague, TeamKeys().front());
        // Armed once the record's write has failed: the next look at the journal's name is the last
        // one before its removal.
        SwapBeforeRemoval swap(SwapBeforeRemoval::EndingWith(QFile::encodeName(journal)),
                               kMoreOther, 0, false);
        std::optional<SecondNameBeforeRemoval> second;
        FileLayerCalls().write = [&](int, const void*, size_t) -> ssize_t {
            if (act == MoreAct::Swap)
                swap.arm();
            else if (!second)
                second.emplace(QFile::encodeName(journal), QFile::encodeName(aside), 0);
            errno = ENOSPC;
            return -1;
        };
        QString refusal;
        bool threw = false;
        {
            const demo::DemoEngineJournalNoting noting(journal);
            ASSERT_TRUE(noting.watching());
            try {
                const std::shared_ptr<LeagueDb> db = LeagueDb::Create(waiting, QString::fromLatin1(TestLeague::Key));
                db->Exec(QStringLiteral("CREATE TABLE essai (x INTEGER)"));
            } catch (const DbError&) {
                threw = true;
            }
            refusal = noting.refusal();
        }
        FileLayerCalls().write = FileSystemCallsOfSystem().write;
        ForgetDemoWaitingWritten();
        EXPECT_TRUE(threw);
        EXPECT_TRUE(refusal.startsWith(QStringLiteral("Impossible d'écrire le fichier"))) << refusal.toStdString();
        if (act == MoreAct::Swap) {
            EXPECT_TRUE(swap.swapped());
            EXPECT_TRUE(LookAtName(journal).isFile());
            EXPECT_EQ(moreRead(journal), swap.otherBytes());
        } else {
            ASSERT_TRUE(second && second->given());
            EXPECT_TRUE(moreSameFile(journal, aside)) << "the journal keeps both its names";
        }
        second.reset();
    }
}

// An ended run's record notes its waiting league, not the journal the engine had just made beside
// it (empty, of one name): the next run removes it only while it is still that file, of one name.
TEST(DemoMakerLastLookMore, AnEndedRunsJournalNotNotedGoesOnlyWhileItIsThatFileOfOneName)
{
    for (const MoreAct act : {MoreAct::Swap, MoreAct::SecondName}) {
        SCOPED_TRACE(act == MoreAct::Swap ? "another file" : "a second name");
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString folder = dir.path();
        const QString team = TeamKeys().front();
        const QString waiting = DemoWaitingPath(QDir(folder).filePath(kMoreMdb));
        const QString journal = waiting + QStringLiteral("-journal");
        const QString aside = QDir(folder).filePath(QStringLiteral("ailleurs"));
        moreWrite(waiting, "la ligue d'une course finie");
        moreWrite(journal, QByteArray());
        const FileId league = LookAtName(waiting).id;
        // Another computer's process: its run has ended.
        moreWrite(QDir(folder).filePath(demo::DemoWaitingRecord::FileName()),
                  QStringLiteral("Fichiers en attente du créateur de ligues\nProcessus 1 1 abcdefabcdef 1\nLigue %1\nClub "
                                 "%2\n%3:%4:%5 %6\n")
                      .arg(kMoreLeague, team)
                      .arg(league.device)
                      .arg(league.inode)
                      .arg(league.birth)
                      .arg(DemoWaitingPath(kMoreMdb))
                      .toUtf8());
        // The look that finds it unnoted comes first; the removal's is the second.
        SwapBeforeRemoval swap(SwapBeforeRemoval::EndingWith(QFile::encodeName(journal)),
                               kMoreOther, 1, act == MoreAct::Swap);
        std::optional<SecondNameBeforeRemoval> second;
        if (act == MoreAct::SecondName)
            second.emplace(QFile::encodeName(journal), QFile::encodeName(aside), 1);
        EXPECT_EQ(demo::DemoWaitingRecord::RemoveEndedRunsFiles(folder).toStdString(), "");
        EXPECT_FALSE(LookAtName(waiting).found()) << "the league it noted goes";
        if (act == MoreAct::Swap) {
            EXPECT_TRUE(swap.swapped());
            EXPECT_TRUE(LookAtName(journal).isFile());
            EXPECT_EQ(moreRead(journal), swap.otherBytes());
        } else {
            ASSERT_TRUE(second->given());
            EXPECT_TRUE(moreSameFile(journal, aside)) << "the journal keeps both its names";
        }
    }
}

// A replacement cut short in `folder`, its record saying « en cours »: the league's old file and its
// new one where `old` and `written` say (relative to the folder), every other new file never come.
void moreCutShort(const QString& folder, const QString& old, const QString& written)
{
    const QString team = TeamKeys().front();
    const demo::DemoReplacement replacement(folder, kMoreLeague, team);
    demo::DemoReplacementRecord record{false, kMoreLeague, team, {}};
    const QString scratch = QDir(folder).filePath(QStringLiteral("brouillon"));
    moreWrite(scratch, "jamais en place");
    const demo::DemoFileIdentity never = demo::DemoFileAt(scratch).identity;
    for (const demo::DemoReplacedFile& f : replacement.files()) {
        if (f.removed)
            continue;
        demo::DemoRecordEntry e{f.path, false, false, never, {}};
        if (f.path == kMoreMdb) {
            e.hadOld = true;
            moreWrite(QDir(folder).filePath(old), "ancienne ligue");
            e.old = demo::DemoFileAt(QDir(folder).filePath(old)).identity;
            moreWrite(QDir(folder).filePath(written), "nouvelle ligue");
            e.written = demo::DemoFileAt(QDir(folder).filePath(written)).identity;
        }
        record.entries.push_back(e);
    }
    ASSERT_TRUE(QFile::remove(scratch));
    moreWrite(LeagueReplacementRecordPath(folder), record.text());
}

// A --force over an old league in `folder`: every old file at its name, every new file under its
// waiting name, noted as this run's.
void moreOldLeague(const QString& folder, const demo::DemoReplacement& replacement)
{
    ForgetDemoWaitingWritten();
    for (const demo::DemoReplacedFile& f : replacement.files()) {
        if (f.removed)
            continue;
        const QString path = QDir(folder).filePath(f.path);
        moreWrite(path, "ancien " + f.path.toUtf8());
        const QString waiting = DemoWaitingPath(path);
        moreWrite(waiting, "nouveau " + f.path.toUtf8());
        NoteDemoWaitingWritten(waiting, LookAtName(waiting).id);
    }
}

// What a case of the table below does: lays the disk in `folder`, arms the swap where the case arms
// it, and runs what removes the name; the message it gives, and what it told besides.
using MoreRun = std::function<QString(const QString& folder, SwapBeforeRemoval& swap, QString* told)>;

// Every layer write fails, the swap armed at the first failure.
QString moreRecordNeverNamed(const QString& folder, SwapBeforeRemoval& swap, QString*)
{
    demo::DemoReplacement replacement(folder, kMoreLeague, TeamKeys().front());
    moreOldLeague(folder, replacement);
    FileLayerCalls().write = [&](int, const void*, size_t) -> ssize_t {
        swap.arm();
        errno = ENOSPC;
        return -1;
    };
    const QString message = replacement.replace(demo::DemoReplaces::TheOldLeague);
    FileLayerCalls().write = FileSystemCallsOfSystem().write;
    ForgetDemoWaitingWritten();
    return message;
}

// The old league cannot be named by its descriptor; as it is named by its name, another's file takes
// its name first, and gets the second name: the swap is armed then.
QString moreAsideGivenToAnother(const QString& folder, SwapBeforeRemoval& swap, QString* told)
{
    demo::DemoReplacement replacement(folder, kMoreLeague, TeamKeys().front());
    moreOldLeague(folder, replacement);
    const QByteArray league = QFile::encodeName(QDir(folder).filePath(kMoreMdb));
    const QByteArray backup = league + ".ancien";
    FileLayerCalls().linkat = [&](int fromFolder, const char* from, int toFolder, const char* to, int flags) {
        if (QByteArray(to) == backup && QByteArray(from).startsWith("/proc/self/fd/")) {
            errno = EPERM;
            return -1;
        }
        if (QByteArray(to) == backup && QByteArray(from) == league) {
            const QByteArray another = league + ".d-un-autre";
            const int fd = ::open(another.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            EXPECT_GE(fd, 0);
            EXPECT_EQ(::write(fd, "la ligue d'un autre", 19), 19);
            ::close(fd);
            EXPECT_EQ(::rename(another.constData(), league.constData()), 0);
            swap.arm();
        }
        return FileSystemCallsOfSystem().linkat(fromFolder, from, toFolder, to, flags);
    };
    const QString message = replacement.replace(demo::DemoReplaces::TheOldLeague);
    FileLayerCalls().linkat = FileSystemCallsOfSystem().linkat;
    ForgetDemoWaitingWritten();
    *told = replacement.told();
    return message;
}

QString moreFinishCutShort(const QString& folder, SwapBeforeRemoval&, QString* told)
{
    return demo::DemoReplacement::FinishCutShort(folder, told);
}

TEST(DemoMakerLastLookMore, AnothersFilePutAtAReplacementsNameJustBeforeItsRemovalStays)
{
    const QString backup = kMoreMdb + QStringLiteral(".ancien");
    const struct {
        const char* what;
        QString swapped;  // relative to the program folder
        bool armed;       // else the case arms it
        int looks;        // the looks at that name, once armed, before the removal's
        bool removes;     // whether a removal follows a look that finds the run's file there
        bool named;       // whether the message names what stays there
        std::function<void(const QString& folder)> lay;
        MoreRun run;
    } cases[] = {
        {"the record, which never took its name", QStringLiteral("Sauvegarde/RemplacementLigue.en-cours"), false, 0,
         false, false, {}, moreRecordNeverNamed},
        {"an old file's second name, given to another's file", backup, false, 2, true, true, {}, moreAsideGivenToAnother},
        {"the new file under the old one's second name, as an undo finds it", backup, true, 3, true, true,
         [&](const QString& folder) { moreCutShort(folder, kMoreMdb, backup); }, moreFinishCutShort},
        {"the new file under the old one's second name, once exchanged back", backup, true, 3, true, true,
         [&](const QString& folder) { moreCutShort(folder, backup, kMoreMdb); }, moreFinishCutShort},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One call later, the swap lands on the removal itself, past the last look: the file goes.
        // So the swap at `looks` is at the last look. The record that never took its name has
        // nothing of the run's at its name: its one look is the last.
        for (const int skip : {c.looks, c.removes ? c.looks + 1 : c.looks}) {
            QTemporaryDir dir;
            ASSERT_TRUE(dir.isValid());
            const QString folder = dir.path();
            if (c.lay)
                c.lay(folder);
            const QString other = QDir(folder).filePath(c.swapped);
            SwapBeforeRemoval swap([&](const QByteArray& name) { return name == QFile::encodeName(other); }, kMoreOther,
                                   skip, c.armed);
            QString told;
            const QString message = c.run(folder, swap, &told);
            if (!swap.swapped()) {
                ADD_FAILURE() << "nothing swapped, skipping " << skip << ": " << message.toStdString();
                continue;
            }
            if (skip > c.looks) {
                EXPECT_FALSE(QFileInfo::exists(other)) << message.toStdString();
                continue;
            }
            EXPECT_EQ(moreRead(other), swap.otherBytes()) << message.toStdString();
            if (c.named) {
                const QString named = QStringLiteral("« %1 »").arg(ShownPath(other));
                EXPECT_TRUE(message.contains(named) || told.contains(named)) << message.toStdString() << " / " << told.toStdString();
            }
        }
    }
}

}  // namespace
