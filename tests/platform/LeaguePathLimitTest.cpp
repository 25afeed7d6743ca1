// The engine opens no league file whose path passes its limit: the desk says so, naming the
// limit, instead of telling the manager the file is not where it should be. The limit is the
// engine's own: a path of that length is made and opened by the engine, one byte more is not;
// a link counts where it leads.
#include "platform/LeagueDb.h"
#include "support/TestLeague.h"

#include <sqlcipher/sqlite3.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

#include <unistd.h>

namespace {

constexpr const char* kPathLimitKey = "cle-du-chemin";

// A league file's path under `base` exactly `length` bytes long, its folders made.
QString pathLimitLeague(const QString& base, int length)
{
    const QString name = QStringLiteral("/Ligue.mdb");
    QString folder = base;
    // Folders of at most 200 bytes, the last one never left with none.
    for (int need = length - int(base.size() + name.size()); need > 0;) {
        const int bytes = need - 1 <= 200 ? need - 1 : (need - 201 == 1 ? 150 : 200);
        folder += QLatin1Char('/') + QString(bytes, QLatin1Char('d'));
        need -= bytes + 1;
    }
    EXPECT_TRUE(QDir().mkpath(folder));
    return folder + name;
}

// What the engine itself makes of a new file at `path`, with no check of ours: "fait", or its code.
QString pathLimitEngine(const QString& path)
{
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                       nullptr);
    const int made = opened == SQLITE_OK ? sqlite3_exec(db, "CREATE TABLE t(x)", nullptr, nullptr, nullptr) : opened;
    sqlite3_close(db);
    QFile::remove(path);
    return made == SQLITE_OK ? QStringLiteral("fait") : QStringLiteral("code %1").arg(made);
}

}  // namespace

TEST(LeaguePathLimit, APathTooLongForTheEngineIsToldWithItsLimit)
{
    QTemporaryDir dir;
    const int limit = sqlite3_vfs_find(nullptr)->mxPathname - 8;
    const QString fits = pathLimitLeague(dir.path(), limit);
    const QString tooLong = pathLimitLeague(dir.path(), limit + 1);
    ASSERT_EQ(QFile::encodeName(fits).size(), limit);
    ASSERT_EQ(QFile::encodeName(tooLong).size(), limit + 1);
    EXPECT_EQ(pathLimitEngine(fits).toStdString(), "fait");
    EXPECT_NE(pathLimitEngine(tooLong).toStdString(), "fait");

    EXPECT_EQ(LeaguePathTooLong(fits).toStdString(), "");
    LeagueDb::Create(fits, QString::fromLatin1(kPathLimitKey));
    EXPECT_EQ(LeagueDb::Open(fits, QString::fromLatin1(kPathLimitKey))->Scalar(QStringLiteral("SELECT 1")).toInt(), 1);
    // A league copied there by the manager: the desk says why it cannot open it.
    ASSERT_TRUE(QFile::copy(fits, tooLong));
    const std::string said = QStringLiteral("Le chemin du fichier ligue « %1 » est trop long : il compte %2 octets, et "
                                            "le moteur des ligues n'ouvre pas un fichier ligue dont le chemin en compte "
                                            "plus de %3. Placez le dossier du programme plus près de la racine du "
                                            "disque, puis réessayez.")
                                 .arg(tooLong)
                                 .arg(limit + 1)
                                 .arg(limit)
                                 .toStdString();
    for (const bool create : {false, true}) {
        SCOPED_TRACE(create);
        if (create)
            QFile::remove(tooLong);
        try {
            create ? LeagueDb::Create(tooLong, QString::fromLatin1(kPathLimitKey))
                   : LeagueDb::Open(tooLong, QString::fromLatin1(kPathLimitKey));
            ADD_FAILURE() << "opened";
        } catch (const DbError& e) {
            EXPECT_EQ(e.message().toStdString(), said);
        }
    }
    // A link is measured where it leads, as the engine follows it: a short link to a path too
    // long is told as that, never as a file that cannot be opened; a link to a path that fits opens.
    ASSERT_TRUE(QFile::copy(fits, tooLong));
    const QString toFits = dir.filePath(QStringLiteral("VersCourt.mdb"));
    const QString toLong = dir.filePath(QStringLiteral("VersLong.mdb"));
    const QString toLongRelative = dir.filePath(QStringLiteral("VersLongRelatif.mdb"));
    ASSERT_TRUE(QFile::link(fits, toFits));
    ASSERT_TRUE(QFile::link(tooLong, toLong));
    ASSERT_EQ(::symlink(QFile::encodeName(QDir(dir.path()).relativeFilePath(tooLong)).constData(),
                        QFile::encodeName(toLongRelative).constData()),
              0);
    EXPECT_EQ(LeaguePathTooLong(toFits).toStdString(), "");
    EXPECT_EQ(LeagueDb::Open(toFits, QString::fromLatin1(kPathLimitKey))->Scalar(QStringLiteral("SELECT 1")).toInt(), 1);
    for (const QString& link : {toLong, toLongRelative}) {
        SCOPED_TRACE(link.toStdString());
        try {
            LeagueDb::Open(link, QString::fromLatin1(kPathLimitKey));
            ADD_FAILURE() << "opened";
        } catch (const DbError& e) {
            EXPECT_EQ(e.message().toStdString(),
                      QStringLiteral("Le fichier ligue « %1 » est un lien vers « %2 », dont le chemin est trop long : il "
                                     "compte %3 octets, et le moteur des ligues n'ouvre pas un fichier ligue dont le "
                                     "chemin en compte plus de %4. Placez ce fichier plus près de la racine du disque et "
                                     "faites-y mener le lien, puis réessayez.")
                          .arg(link, tooLong)
                          .arg(limit + 1)
                          .arg(limit)
                          .toStdString());
        }
    }
    // A relative path is counted as the engine counts it, from the working folder.
    QFile::remove(fits);
    for (const QString& relative :
         {QDir::current().relativeFilePath(fits), QDir::current().relativeFilePath(pathLimitLeague(dir.path(), 100))}) {
        SCOPED_TRACE(relative.toStdString());
        EXPECT_EQ(LeaguePathTooLong(relative).isEmpty(), pathLimitEngine(relative) == QStringLiteral("fait"));
    }
}
