// A program folder whose path leaves the league file's past the maker's limit (the engine's, less
// the new file's waiting mark): the maker says so, naming its limit and why, before it writes
// anything; one byte shorter, the league is made and the desk opens it.
#include "DemoMakerRuns.h"
#include "maker/DemoProgramFolder.h"

#include <sqlcipher/sqlite3.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace makerdisk;

namespace {

// A folder under `base` whose path is exactly `length` bytes long; not made.
QString longPathFolder(const QString& base, int length)
{
    QString folder = base;
    for (int need = length - int(base.size()); need > 0;) {
        const int bytes = need - 1 <= 200 ? need - 1 : (need - 201 == 1 ? 150 : 200);
        folder += QLatin1Char('/') + QString(bytes, QLatin1Char('d'));
        need -= bytes + 1;
    }
    return folder;
}

}  // namespace

TEST(DemoMakerLongPath, APathTooLongIsToldBeforeAnythingIsWrittenOneByteLessTheLeagueIsMade)
{
    QTemporaryDir dir;
    // The engine's limit, less its journal's mark, less the maker's new file's mark, less
    // "/Sauvegarde/Quillmere.mdb".
    const int leagueLimit = sqlite3_vfs_find(nullptr)->mxPathname - 8 - int(DemoWaitingSuffix().size());
    const int folderLimit = leagueLimit - int(QStringLiteral("/Sauvegarde/Quillmere.mdb").size());
    DemoLeagueOptions o;
    o.week = 1;
    o.key = kDiskKey;
    QString error;

    o.folder = longPathFolder(dir.path(), folderLimit + 1);
    EXPECT_FALSE(MakeDemoLeague(o, &error));
    EXPECT_EQ(error.toStdString(),
              QStringLiteral("Le chemin du fichier ligue « %1/Sauvegarde/Quillmere.mdb » est trop long pour le créateur "
                             "de ligues : il compte %2 octets, et le créateur de ligues n'en accepte pas plus de %3, car "
                             "il écrit d'abord la nouvelle ligue sous un nom plus long de 13 octets "
                             "(« Quillmere.mdb.orvalis-part ») et le moteur des ligues n'ouvre pas un fichier dont le "
                             "chemin dépasse %4 octets. Placez le dossier du programme plus près de la racine du disque, "
                             "puis réessayez.")
                  .arg(o.folder)
                  .arg(leagueLimit + 1)
                  .arg(leagueLimit)
                  .arg(leagueLimit + 13)
                  .toStdString());
    EXPECT_FALSE(QFileInfo::exists(o.folder)) << "nothing written";

    o.folder = longPathFolder(dir.path(), folderLimit);
    ASSERT_TRUE(MakeDemoLeague(o, &error)) << error.toStdString();
    EXPECT_EQ(DeskOpening(DemoLeagueFilePath(o)).toStdString(), "");
}
