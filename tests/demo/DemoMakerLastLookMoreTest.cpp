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

#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kMoreLeague = QStringLiteral("Essai");
const QString kMoreMdb = QStringLiteral("Sauvegarde/Essai.mdb");
const QString kMoreJournal = QStringLiteral("Sauvegarde/Essai.mdb-journal");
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

}  // namespace
