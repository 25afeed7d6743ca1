// Another program renames a file of its own over the engine's waiting journal the moment the engine
// has made it, as it writes the journal's first header: the engine's journal guard refuses that
// write, and the run is told by that refusal, naming the file, never as a disk that failed. The
// file is left as it was put, and the folder as the run found it.
#include "DemoMakerRuns.h"
#include "support/EngineCalls.h"
#include "support/PlaceAtName.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

using namespace makerdisk;

// A first run into a folder that does not exist, and a --force over the fixture's league.
TEST_F(DemoMakerOnDisk, AFileRenamedOverTheWaitingJournalAsItsFirstHeaderIsWrittenIsToldAsItself)
{
    for (const bool force : {false, true}) {
        SCOPED_TRACE(force ? "--force" : "a first run into a folder that does not exist");
        QTemporaryDir fresh;
        DemoLeagueOptions asked = options;
        asked.seed = 99;
        asked.force = force;
        asked.folder = force ? folder.path() : fresh.filePath(QStringLiteral("ligue"));
        const auto entriesBefore = EntriesUnder(fresh.path(), TreeFolders::Listed);
        const auto folderBefore = EntriesUnder(folder.path(), TreeFolders::Listed);
        const QString league = DemoLeagueFilePath(asked);
        const QString journal = DemoWaitingPath(league) + QStringLiteral("-journal");
        const QString put = QFileInfo(journal).path() + QStringLiteral("/notes.txt");
        bool placed = false;
        QString error;
        {
            const EngineCallWatch watch([&](EngineCallWatch::Call call, const char* name) {
                // Named as the system names the descriptor the engine writes through: the folder,
                // which the run makes, resolved.
                if (placed || call != EngineCallWatch::Call::Write
                    || QFile::decodeName(name)
                           != QDir(QFileInfo(QFileInfo(journal).path()).canonicalFilePath())
                                  .filePath(QFileInfo(journal).fileName()))
                    return;
                placed = true;
                PlaceAtName(Standing::File, put, fresh.path());
                ASSERT_EQ(std::rename(QFile::encodeName(put).constData(), QFile::encodeName(journal).constData()), 0);
            });
            EXPECT_FALSE(MakeDemoLeague(asked, &error));
        }
        ASSERT_TRUE(placed) << "the engine never wrote its journal";
        EXPECT_FALSE(error.contains(QStringLiteral("Le disque n'a pas pu"))) << error.toStdString();
        EXPECT_EQ(error.toStdString(),
                  QStringLiteral("Le fichier ligue %1 n'a pas pu être écrit : Impossible de créer le fichier ligue "
                                 "« %1.orvalis-part » : Le nom du journal « %2 » a été pris pendant que la ligue était "
                                 "ouverte : ce qui s'y trouve maintenant (c'est un fichier) n'est pas le journal du "
                                 "moteur des ligues, qui n'y écrit rien. La modification demandée n'a rien écrit dans "
                                 "la ligue. Déplacez ce qui se trouve à ce nom hors de ce dossier, puis réessayez.")
                      .arg(league, journal)
                      .toStdString());
        EXPECT_EQ(FileBytes(journal), kPlacedFileBytes) << "left as it was put";
        ASSERT_TRUE(QFile::remove(journal));
        if (force) {
            EXPECT_TRUE(EntriesUnder(folder.path(), TreeFolders::Listed) == folderBefore) << "the old league as it was";
        } else {
            auto entriesAfter = EntriesUnder(fresh.path(), TreeFolders::Listed);
            // The folders that held what was put stay with it.
            entriesAfter.erase(QStringLiteral("/ligue"));
            entriesAfter.erase(QStringLiteral("/ligue/Sauvegarde"));
            EXPECT_TRUE(entriesAfter == entriesBefore) << Names(entriesAfter);
        }
    }
}
