// A FIFO where the maker reads a lock file (the folder's, on a disk that takes locks or one that
// refuses them, or the league's, with --force): the maker ends within seconds, naming it, leaves
// no ".part" file, and the league stays byte for byte. A maker that waits on it is still held long
// past any run's end, and is killed then and fails its case.
#include "DemoMakerRuns.h"
#include "platform/LeagueLockFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

using namespace makerdisk;

TEST_F(DemoMakerOnDisk, AFifoWhereALockFileGoesEndsTheMakerAtOnceNamingIt)
{
    const QString shown = QDir::toNativeSeparators(folder.path());
    const QString folderLock = folder.filePath(QStringLiteral("CreateurLigue-verrou"));
    const QString league = path("Sauvegarde/Quillmere.mdb");
    const QString leagueLock = LeagueLockFilePath(QFileInfo(league).canonicalFilePath());
    const QString folderRefusal =
        QStringLiteral("Le dossier « %1 » ne peut pas être réservé pour le créateur de ligue : son fichier de verrou "
                       "« %2 » n'est pas un fichier ordinaire (c'est un tube nommé). Si aucun créateur de ligue ne "
                       "tourne, supprimez ce fichier, puis réessayez.")
            .arg(shown, QDir::toNativeSeparators(folderLock));
    const QString leagueRefusal =
        QStringLiteral("Le fichier ligue « %1 » ne peut pas être réservé pour ce bureau : son fichier de verrou « %2 » "
                       "n'est pas un fichier ordinaire (c'est un tube nommé). Si aucun bureau n'a cette ligue ouverte, "
                       "supprimez-le, puis ouvrez-la de nouveau.")
            .arg(league, leagueLock);
    const struct {
        const char* name;
        QString fifo;
        const char* fault;
        QString said;
    } cases[] = {
        {"the folder's lock file, on a disk that takes locks", folderLock, "", folderRefusal},
        {"the folder's lock file, on a disk that refuses them", folderLock, "0:nolock", folderRefusal},
        {"the league's lock file", leagueLock, "", leagueRefusal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(::mkfifo(QFile::encodeName(c.fifo).constData(), 0644), 0);
        MakerDisturbance disturbance;
        disturbance.fault = QString::fromLatin1(c.fault);
        const MakerRun run = RunMakerWithin(kMakerHeldCeiling, folder.path(), kNewLeague, disturbance);
        ASSERT_FALSE(run.held) << "the maker waited on the FIFO";
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.errors.contains(QStringLiteral("Erreur : ") + c.said + QLatin1Char('\n'))) << run.errors.toStdString();
        EXPECT_EQ(Leftovers(folder.path()), "");
        EXPECT_TRUE(LeagueFiles(folder.path()) == before) << "the league, its copy and its site untouched";
        const QFileInfo fifo(c.fifo);
        EXPECT_TRUE(fifo.exists() && !fifo.isFile() && !fifo.isDir()) << "left where it was";
        ASSERT_TRUE(QFile::remove(c.fifo));
    }
}
