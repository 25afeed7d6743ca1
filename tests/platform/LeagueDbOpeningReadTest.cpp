// A read the disk cannot make while a league is opened, the key's check included, is told as the
// disk's failure; only a file that reads whole and does not open with the key is refused as a file
// of another kind. The file is left as it was either way.
#include "FailingEngineFile.h"

#include "platform/LeagueDb.h"
#include "support/SmallLeague.h"
#include "support/TestLeague.h"

#include <sqlcipher/sqlite3.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <random>

namespace {

QString openingReadRefusal(const QString& path, const QString& key)
{
    try {
        LeagueDb::Open(path, key);
    } catch (const DbError& e) {
        return e.diskFailed() ? QStringLiteral("disk|") + e.message() : e.message();
    }
    return QStringLiteral("opened");
}

}  // namespace

TEST(LeagueDbOpeningRead, EveryReadTheDiskCannotMakeIsToldAsTheDisksFailure)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Ligue.mdb"));
    MakeSmallLeague(path);
    const QByteArray before = FileBytes(path);
    int reads = 0;
    {
        FailingEngineFile counted(path);
        LeagueDb::Open(path, kSmallLeagueKey);
        reads = counted.reads();
    }
    // The header, the key's check of it, the first page: every one of them, and one past the last.
    ASSERT_GE(reads, 3);
    for (int n = 1; n <= reads + 1; ++n) {
        SCOPED_TRACE(testing::Message() << "read " << n << " of " << reads << " failing");
        FailingEngineFile failing(path);
        failing.failAt(FailingEngineFile::Fault::Read, n);
        const QString said = openingReadRefusal(path, QString::fromLatin1(kSmallLeagueKey));
        EXPECT_EQ(failing.failed(), n <= reads);
        if (n > reads) {
            EXPECT_EQ(said, QStringLiteral("opened"));
        } else {
            EXPECT_TRUE(said.startsWith(QStringLiteral("disk|Impossible d")) && said.contains(path)
                        && said.endsWith(LeagueEngineMessage(SQLITE_IOERR)))
                << said.toStdString();
        }
        EXPECT_EQ(FileBytes(path), before);
    }
}

TEST(LeagueDbOpeningRead, AFileThatReadsWholeWithoutOpeningWithTheKeyIsOfAnotherKind)
{
    QTemporaryDir dir;
    const QString league = dir.filePath(QStringLiteral("Ligue.mdb"));
    MakeSmallLeague(league);
    const QString noise = dir.filePath(QStringLiteral("Bruit.mdb"));
    {
        std::mt19937 draw(98);
        QByteArray bytes(8192, '\0');
        for (char& b : bytes)
            b = char(draw());
        QFile file(noise);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    const struct {
        const char* what;
        QString path;
        QString key;
    } cases[] = {
        {"random bytes", noise, QString::fromLatin1(kSmallLeagueKey)},
        {"a league under another key", league, QStringLiteral("une-autre-cle")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray before = FileBytes(c.path);
        FailingEngineFile counted(c.path);
        EXPECT_EQ(openingReadRefusal(c.path, c.key),
                  QStringLiteral("Le fichier « %1 » n'est pas une ligue lisible : ce n'est pas une base de données, ou "
                                 "la clé des ligues ne l'ouvre pas.")
                      .arg(c.path));
        EXPECT_GE(counted.reads(), 3) << "read whole, as far as the key's check goes";
        EXPECT_EQ(FileBytes(c.path), before);
    }
}
