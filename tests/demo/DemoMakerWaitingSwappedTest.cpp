// Another's file put at a name the maker's waiting record notes, just before the maker removes that
// name: at an ended run's waiting file or its record, as the next run clears them, and at the
// record of the run under way, as it ends. The maker removes a name only while it is still the
// file noted, looked at last just before the removal: the other file stays with its bytes, and the
// maker names it where it names any file another put at its names.
#include "DemoMakerRuns.h"
#include "SwapBeforeRemoval.h"
#include "maker/DemoWaitingFiles.h"
#include "maker/DemoWaitingRecord.h"
#include "maker/DemoWaitingWritten.h"
#include "platform/RegularFile.h"

#include <gtest/gtest.h>

#include <QFileInfo>

using namespace makerdisk;

namespace {

const QByteArray kSwappedBytes = QByteArrayLiteral("le fichier d'un autre\n");

QString SwappedNameTaken(const QString& path)
{
    return QStringLiteral("« %1 » porte un nom que le créateur de ligues réserve à ses fichiers en cours d'écriture, mais ce "
                          "n'en est pas un (c'est un fichier) : le créateur de ligues n'y touche pas. Déplacez-le, puis "
                          "réessayez.")
        .arg(path);
}

// An ended run's record (of another computer's process) noting its copy of a page: the next run,
// forced over the league, removes what the record notes and the record, then writes its own. The
// other file is put at a name as the record is read, before the first look at that name.
TEST_F(DemoMakerOnDisk, AFileSwappedInAsAnEndedRunsFilesAreRemovedStaysAndIsNamed)
{
    const QString record = path("CreateurLigue-attente");
    const QString page = DemoWaitingPath(path("Site/AllStarGame.html"));
    const struct {
        const char* what;
        QString swappedAt;
    } cases[] = {
        {"its waiting file", page},
        {"its record", record},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteTestFile(page, "la page d'une course finie\n");
        const std::optional<DemoWrittenFile> file = DemoWrittenFileAt(page);
        ASSERT_TRUE(file.has_value());
        WriteTestFile(record, "Fichiers en attente du créateur de ligues\nProcessus 1 1 abcdefabcdef 1\nLigue Quillmere\n"
                              "Club Montreal\n"
                              + QByteArray::number(file->device) + ':' + QByteArray::number(file->inode) + ':'
                              + QByteArray::number(file->birth) + " Site/AllStarGame.html.orvalis-part\n");
        SwapBeforeRemoval swap(SwapBeforeRemoval::EndingWith(QFile::encodeName(c.swappedAt)), kSwappedBytes, 0, false);
        SetRegularFileOpenHook([&](const QString& opened) {
            if (opened == record)
                swap.arm();
        });
        DemoLeagueOptions forced = options;
        forced.force = true;
        QString error;
        EXPECT_FALSE(MakeDemoLeague(forced, &error));
        SetRegularFileOpenHook({});
        EXPECT_TRUE(swap.swapped());
        EXPECT_EQ(error.toStdString(), SwappedNameTaken(c.swappedAt).toStdString());
        EXPECT_EQ(FileBytes(c.swappedAt), kSwappedBytes);
        // Only the other file stays: the record goes when it is the file read.
        EXPECT_EQ(Leftovers(folder.path()), QFileInfo(c.swappedAt).fileName() == QLatin1String("CreateurLigue-attente")
                                                ? "CreateurLigue-attente"
                                                : "Site/AllStarGame.html.orvalis-part");
        ASSERT_TRUE(QFile::remove(c.swappedAt));
        EXPECT_TRUE(LeagueFiles(folder.path()) == before);
    }
}

// The run's own record, as the run that made its league ends: the other file put at its name is
// left, and the next run names it, as it names any record it cannot read as the maker writes it.
TEST_F(DemoMakerOnDisk, AFileSwappedInAsTheRunsOwnRecordIsRemovedStaysAndIsNamed)
{
    const QString record = path("CreateurLigue-attente");
    SwapBeforeRemoval swap(SwapBeforeRemoval::EndingWith("/CreateurLigue-attente"), kSwappedBytes, 0, false);
    // From the first file named under a waiting name, the record stands.
    SetDemoWaitingWrittenHook([&](const QString&) { swap.arm(); });
    DemoLeagueOptions forced = options;
    forced.force = true;
    QString error;
    const bool made = MakeDemoLeague(forced, &error);
    SetDemoWaitingWrittenHook({});
    ASSERT_TRUE(made) << error.toStdString();
    EXPECT_TRUE(swap.swapped());
    EXPECT_EQ(FileBytes(record), kSwappedBytes);
    EXPECT_EQ(Leftovers(folder.path()), "CreateurLigue-attente");

    EXPECT_FALSE(MakeDemoLeague(forced, &error));
    EXPECT_EQ(error.toStdString(),
              QStringLiteral("Le fichier %1 ne se lit pas à sa ligne 1 (« le fichier d'un autre ») : le créateur de ligues "
                             "ne retire aucun des fichiers en attente qu'il désigne. Vérifiez d'où vient ce fichier, puis "
                             "retirez-le, ainsi que les fichiers en attente (« .orvalis-part ») qu'il aurait laissés, et "
                             "réessayez.")
                  .arg(record)
                  .toStdString());
    EXPECT_EQ(FileBytes(record), kSwappedBytes);
}

}  // namespace
