// A replacement's names go only while they are still the files it judged its own: another file put
// at such a name just before its removal (the last look at it) stays with its bytes, and the
// maker names it. Each removal is taken in turn: those of a run that finishes or undoes a
// replacement cut short (the record, an old file's second name, a file that goes with the old
// league, a new file and its waiting name), and those of a --force under way (a record left
// unsynced, a second name left before, an old file that goes, a new file's waiting name).
#include "SwapBeforeRemoval.h"

#include "data/LeagueReplacement.h"
#include "data/LeagueSchema.h"
#include "maker/DemoReplacement.h"
#include "maker/DemoReplacementRecord.h"
#include "maker/DemoWaitingFiles.h"
#include "maker/DemoWaitingWritten.h"
#include "platform/FileLayer.h"
#include "platform/SafeFileName.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kLastLookLeague = QStringLiteral("Essai");
const QString kLastLookMdb = QStringLiteral("Sauvegarde/Essai.mdb");
const QString kLastLookCopy = QStringLiteral("Database/Vespra.mdb");
const QString kLastLookJournal = QStringLiteral("Sauvegarde/Essai.mdb-journal");

QString lastLookIdentityFile()
{
    return QStringLiteral("Sauvegarde/Essai_%1.Idt").arg(TeamKeys().front());
}

void lastLookWrite(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << path.toStdString();
}

QByteArray lastLookRead(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A replacement cut short in `folder`, its record saying « fait » (`done`: the new files have their
// names, the league's old file under its second name, the old journal still at its name) or « en
// cours » (the league's old file at its name and its second name, its new one waiting; the copy's
// new file at its name; the club's old identity file under its waiting name too, an exchange
// stopped short): what a run then finishes or undoes, every name it removes judged its own.
void lastLookReplacement(const QString& folder, bool done)
{
    const QString team = TeamKeys().front();
    const demo::DemoReplacement replacement(folder, kLastLookLeague, team);
    demo::DemoReplacementRecord record{done, kLastLookLeague, team, {}};
    const QString scratch = QDir(folder).filePath(QStringLiteral("brouillon"));
    lastLookWrite(scratch, "jamais en place");
    const demo::DemoFileIdentity never = demo::DemoFileAt(scratch).identity;
    for (const demo::DemoReplacedFile& f : replacement.files()) {
        const QString path = QDir(folder).filePath(f.path);
        demo::DemoRecordEntry e{f.path, f.removed, false, never, {}};
        if (f.path == kLastLookMdb) {
            e.hadOld = true;
            lastLookWrite(path, "ancienne ligue");
            e.old = demo::DemoFileAt(path).identity;
            if (done) {
                ASSERT_TRUE(QFile::rename(path, path + QStringLiteral(".ancien")));
                lastLookWrite(path, "nouvelle ligue");
                e.written = demo::DemoFileAt(path).identity;
            } else {
                ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(path + QStringLiteral(".ancien")).constData()), 0);
                lastLookWrite(DemoWaitingPath(path), "nouvelle ligue");
                e.written = demo::DemoFileAt(DemoWaitingPath(path)).identity;
            }
        } else if (!done && f.path == lastLookIdentityFile()) {
            // An exchange stopped short: the old file at its name, its second name and the waiting one.
            e.hadOld = true;
            lastLookWrite(path, "ancienne fiche");
            e.old = demo::DemoFileAt(path).identity;
            for (const QString& name : {path + QStringLiteral(".ancien"), DemoWaitingPath(path)})
                ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(name).constData()), 0);
        } else if (f.path == kLastLookJournal) {
            e.hadOld = true;
            lastLookWrite(path, "ancien journal");
            e.old = demo::DemoFileAt(path).identity;
        } else if (f.removed) {
            continue;
        } else if (done || f.path == kLastLookCopy) {
            lastLookWrite(path, "nouveau " + f.path.toUtf8());
            e.written = demo::DemoFileAt(path).identity;
        }
        record.entries.push_back(e);
    }
    ASSERT_TRUE(QFile::remove(scratch));
    lastLookWrite(LeagueReplacementRecordPath(folder), record.text());
}

TEST(DemoReplacementLastLook, AnothersFilePutAtANameJustBeforeItsRemovalStaysAndIsNamed)
{
    const struct {
        const char* what;
        bool done;
        QString swapped;  // relative to the program folder
        int looks;        // the looks at that name before the removal's
    } cases[] = {
        {"the record, once finished", true, QStringLiteral("Sauvegarde/RemplacementLigue.en-cours"), 2},
        {"the old league's second name, once finished", true, kLastLookMdb + QStringLiteral(".ancien"), 1},
        {"the old journal, once finished", true, kLastLookJournal, 1},
        {"the record, once undone", false, QStringLiteral("Sauvegarde/RemplacementLigue.en-cours"), 2},
        {"the old league's second name, once back", false, kLastLookMdb + QStringLiteral(".ancien"), 2},
        {"the new league's waiting name, once undone", false, DemoWaitingPath(kLastLookMdb), 3},
        {"the new copy, once undone", false, kLastLookCopy, 2},
        {"an old file's waiting name, an exchange stopped short", false, DemoWaitingPath(lastLookIdentityFile()), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One call later, the swap lands on the removal itself, past the last look: the file goes.
        // So the swap at `looks` is at the last look.
        for (const int skip : {c.looks, c.looks + 1}) {
            QTemporaryDir dir;
            ASSERT_TRUE(dir.isValid());
            const QString folder = dir.path();
            lastLookReplacement(folder, c.done);
            const QString other = QDir(folder).filePath(c.swapped);
            SwapBeforeRemoval swap(SwapBeforeRemoval::EndingWith(QFile::encodeName(other)), "le fichier d'un autre", skip);
            QString told;
            const QString message = demo::DemoReplacement::FinishCutShort(folder, &told);
            if (!swap.swapped()) {
                ADD_FAILURE() << "nothing swapped, skipping " << skip;
                continue;
            }
            if (skip > c.looks) {
                EXPECT_FALSE(QFileInfo::exists(other));
                continue;
            }
            EXPECT_EQ(lastLookRead(other), swap.otherBytes());
            const QString named = QStringLiteral("« %1 »").arg(ShownPath(other));
            EXPECT_TRUE(message.contains(named) || told.contains(named)) << message.toStdString() << " / " << told.toStdString();
        }
    }
}

// A record left at its name but not synced with its folder goes before anything is renamed: only
// while it is still the record the run wrote.
TEST(DemoReplacementLastLook, ARecordNotSyncedGoesOnlyWhileItIsStillTheRunsOwn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path();
    ForgetDemoWaitingWritten();
    demo::DemoReplacement replacement(folder, kLastLookLeague, TeamKeys().front());
    for (const demo::DemoReplacedFile& f : replacement.files()) {
        if (f.removed)
            continue;
        const QString waiting = DemoWaitingPath(QDir(folder).filePath(f.path));
        lastLookWrite(waiting, "nouveau " + f.path.toUtf8());
        NoteDemoWaitingWritten(waiting, LookAtName(waiting).id);
    }
    // Every folder's sync fails: the record's, once it has its name, first.
    bool folderFailed = false;
    FileLayerCalls().fsync = [&](int fd) {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
            folderFailed = true;
            errno = EIO;
            return -1;
        }
        return FileSystemCallsOfSystem().fsync(fd);
    };
    const QString record = LeagueReplacementRecordPath(folder);
    SwapBeforeRemoval swap([&](const QByteArray& name) { return folderFailed && name == QFile::encodeName(record); },
                           "le fichier d'un autre");
    const QString message = replacement.replace(demo::DemoReplaces::Nothing);
    FileLayerCalls().fsync = FileSystemCallsOfSystem().fsync;
    ForgetDemoWaitingWritten();
    ASSERT_TRUE(swap.swapped()) << message.toStdString();
    EXPECT_EQ(lastLookRead(record), swap.otherBytes());
    EXPECT_TRUE(message.contains(QStringLiteral("Il n'a pas pu être retiré (un autre fichier porte ce nom)")))
        << message.toStdString();
}

// A --force over an old league in `folder`: every old file at its name (the league's with a second
// name left by a replacement stopped before, and an old journal that goes with it), every new file
// under its waiting name, noted as this run's.
void lastLookOldLeague(const QString& folder, const demo::DemoReplacement& replacement)
{
    ForgetDemoWaitingWritten();
    for (const demo::DemoReplacedFile& f : replacement.files()) {
        const QString path = QDir(folder).filePath(f.path);
        if (f.path == kLastLookJournal)
            lastLookWrite(path, "ancien journal");
        if (f.removed)
            continue;
        lastLookWrite(path, "ancien " + f.path.toUtf8());
        const QString waiting = DemoWaitingPath(path);
        lastLookWrite(waiting, "nouveau " + f.path.toUtf8());
        NoteDemoWaitingWritten(waiting, LookAtName(waiting).id);
    }
    const QString league = QDir(folder).filePath(kLastLookMdb);
    ASSERT_EQ(::link(QFile::encodeName(league).constData(), QFile::encodeName(league + QStringLiteral(".ancien")).constData()), 0);
}

TEST(DemoReplacementLastLook, AnothersFilePutAtANameAForceRemovesStaysAndIsNamed)
{
    const struct {
        const char* what;
        QString swapped;  // relative to the program folder
        int looks;        // the looks at that name before the removal's
    } cases[] = {
        {"an old file's second name left before", kLastLookMdb + QStringLiteral(".ancien"), 1},
        {"an old file that goes", kLastLookJournal, 3},
        {"a new file's waiting name, once exchanged", DemoWaitingPath(kLastLookCopy), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One call later, the swap lands on the removal itself: the swap at `looks` is at the last look.
        for (const int skip : {c.looks, c.looks + 1}) {
            QTemporaryDir dir;
            ASSERT_TRUE(dir.isValid());
            const QString folder = dir.path();
            demo::DemoReplacement replacement(folder, kLastLookLeague, TeamKeys().front());
            lastLookOldLeague(folder, replacement);
            const QString other = QDir(folder).filePath(c.swapped);
            SwapBeforeRemoval swap(SwapBeforeRemoval::EndingWith(QFile::encodeName(other)), "le fichier d'un autre", skip);
            const QString message = replacement.replace(demo::DemoReplaces::TheOldLeague);
            ForgetDemoWaitingWritten();
            if (!swap.swapped()) {
                ADD_FAILURE() << "nothing swapped, skipping " << skip << ": " << message.toStdString();
                continue;
            }
            if (skip > c.looks) {
                EXPECT_FALSE(QFileInfo::exists(other));
                continue;
            }
            EXPECT_EQ(lastLookRead(other), swap.otherBytes());
            EXPECT_TRUE(message.contains(ShownPath(other)) || replacement.told().contains(ShownPath(other)))
                << message.toStdString() << " / " << replacement.told().toStdString();
        }
    }
}

}  // namespace
