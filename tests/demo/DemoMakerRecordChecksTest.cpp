// The checks the waiting record's removals go by: a file at a waiting name is an ended run's only
// when it is born when the record says (an inode number the disk gave again is another file), and
// the record itself is removed only while its name is still the record read or written, at the
// run's end and at the next run's settling; another's file put at its name stays with its bytes.
// An empty journal beside a waiting league a killed run noted is that run's; anything else there
// is not.
#include "DemoMakerRuns.h"
#include "maker/DemoWaitingFiles.h"
#include "maker/DemoWaitingRecord.h"
#include "maker/DemoWaitingWritten.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace makerdisk;

namespace {

const QByteArray kRecordChecksForeign = QByteArrayLiteral("le fichier d'un autre");

// The record a run that has ended (a process of another start) wrote, noting `lines`.
QByteArray RecordChecksEnded(const QByteArray& lines)
{
    return "Fichiers en attente du créateur de ligues\nProcessus 1 1 - 1\nLigue Quillmere\nClub Montreal\n" + lines;
}

QByteArray RecordChecksLine(const DemoWrittenFile& file, const QByteArray& relative)
{
    return QByteArray::number(file.device) + ':' + QByteArray::number(file.inode) + ':' + QByteArray::number(file.birth) + ' '
           + relative + '\n';
}

// A file at a waiting name whose inode the record notes, born at another moment: the inode the
// disk gave again to another file, which stays, and so does the record that names it.
TEST_F(DemoMakerOnDisk, AFileBornAtAnotherMomentUnderANotedInodeIsNotTheRecords)
{
    const QString page = DemoWaitingPath(path("Site/AllStarGame.html"));
    WriteTestFile(page, kRecordChecksForeign);
    std::optional<DemoWrittenFile> file = DemoWrittenFileAt(page);
    ASSERT_TRUE(file.has_value());
    if (file->birth == 0)
        GTEST_SKIP() << "the disk does not say when a file was born";
    file->birth -= 1;
    const QString record = path("CreateurLigue-attente");
    WriteTestFile(record, RecordChecksEnded(RecordChecksLine(*file, "Site/AllStarGame.html.orvalis-part")));
    QString error;
    EXPECT_FALSE(MakeDemoLeague(options, &error));
    EXPECT_EQ(FileBytes(page), kRecordChecksForeign) << "another file, which stays";
}

// Another's file renamed over the run's record while the run works: the run ends and leaves it.
TEST_F(DemoMakerOnDisk, AFilePutAtTheRunsRecordIsLeftAtTheRunsEnd)
{
    QTemporaryDir outer;
    const QString foreign = outer.filePath(QStringLiteral("autre"));
    WriteTestFile(foreign, kRecordChecksForeign);
    const QString record = path("CreateurLigue-attente");
    const QString identity = DemoWaitingPath(path("Sauvegarde/Quillmere_Montreal.Idt"));
    SetDemoWaitingWrittenHook([&](const QString& written) {
        if (written == identity) {
            ASSERT_EQ(::rename(QFile::encodeName(foreign).constData(), QFile::encodeName(record).constData()), 0);
        }
    });
    DemoLeagueOptions forced = options;
    forced.force = true;
    QString error;
    const bool made = MakeDemoLeague(forced, &error);
    SetDemoWaitingWrittenHook({});
    EXPECT_TRUE(made) << error.toStdString();
    EXPECT_EQ(FileBytes(record), kRecordChecksForeign) << "another's file, never the run's record";
}

// Another's file renamed over an ended run's record as the next run removes the files it notes:
// that run leaves it, and is refused naming it when it needs the name.
TEST_F(DemoMakerOnDisk, AFilePutAtAnEndedRunsRecordIsLeftAsItIsSettled)
{
    QTemporaryDir outer;
    const QString foreign = outer.filePath(QStringLiteral("autre"));
    WriteTestFile(foreign, kRecordChecksForeign);
    const QString page = DemoWaitingPath(path("Site/AllStarGame.html"));
    WriteTestFile(page, "une page en attente");
    const std::optional<DemoWrittenFile> file = DemoWrittenFileAt(page);
    ASSERT_TRUE(file.has_value());
    const QString record = path("CreateurLigue-attente");
    WriteTestFile(record, RecordChecksEnded(RecordChecksLine(*file, "Site/AllStarGame.html.orvalis-part")));
    const MakerRun run = RunMaker(folder.path(), kNewLeague,
                                  {std::nullopt, QStringLiteral("1:put-at-removal"), {},
                                   {{QStringLiteral("ORVALIS_MAKER_PUT_AT"), record},
                                    {QStringLiteral("ORVALIS_MAKER_PUT_FROM"), foreign},
                                    {QStringLiteral("ORVALIS_MAKER_PUT_AFTER"), QStringLiteral("AllStarGame.html.orvalis-part")}}});
    EXPECT_FALSE(QFileInfo::exists(page)) << "the ended run's file removed";
    EXPECT_EQ(FileBytes(record), kRecordChecksForeign) << "another's file, never the record read";
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains(record)) << run.errors.toStdString();
}

// Beside the waiting league a killed run noted: an empty journal of one name is the one the engine
// had just made, and goes with the league; one holding anything is no file the maker can prove its
// own, and stays, named.
TEST_F(DemoMakerOnDisk, AnEmptyJournalBesideANotedWaitingLeagueGoesWithItAndNothingElse)
{
    for (const QByteArray& held : {QByteArray(), QByteArrayLiteral("un journal d'un autre")}) {
        SCOPED_TRACE(held.isEmpty() ? "empty" : "holding bytes");
        const QString league = DemoWaitingPath(path("Sauvegarde/Quillmere.mdb"));
        const QString journal = league + QStringLiteral("-journal");
        WriteTestFile(league, "");
        WriteTestFile(journal, held);
        const std::optional<DemoWrittenFile> file = DemoWrittenFileAt(league);
        ASSERT_TRUE(file.has_value());
        WriteTestFile(path("CreateurLigue-attente"), RecordChecksEnded(RecordChecksLine(*file, "Sauvegarde/Quillmere.mdb.orvalis-part")));
        DemoLeagueOptions forced = options;
        forced.force = true;
        QString error;
        EXPECT_EQ(MakeDemoLeague(forced, &error), held.isEmpty()) << error.toStdString();
        EXPECT_FALSE(QFileInfo::exists(league)) << "the noted league removed";
        if (held.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(journal)) << "the engine's empty journal goes with it";
        } else {
            EXPECT_TRUE(error.contains(journal)) << error.toStdString();
            EXPECT_EQ(FileBytes(journal), held) << "another's file stays";
            ASSERT_TRUE(QFile::remove(journal));
        }
        EXPECT_EQ(Leftovers(folder.path()), "");
    }
}

}  // namespace
