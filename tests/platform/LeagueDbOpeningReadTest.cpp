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

namespace {

// A small league of twenty long rows, each over several pages, committed; then what a crash in the
// middle of a change of them all leaves: the file holding part of the change, and the journal
// beside it that the next opening plays back. Made at `scratch`.
struct OpeningReadCrash {
    QByteArray league;
    QByteArray journal;
};

OpeningReadCrash openingReadCrash(const QString& scratch)
{
    OpeningReadCrash crash;
    auto db = LeagueDb::Create(scratch, kSmallLeagueKey);
    db->Exec(QStringLiteral("CREATE TABLE tblJoueurs (Nom TEXT, Overall INTEGER)"));
    {
        Transaction rows(*db);
        for (int i = 0; i < 20; ++i)
            db->Exec(QStringLiteral("INSERT INTO tblJoueurs VALUES (?, ?)"), {QString(3000, QLatin1Char('a' + i)), i});
    }
    db->Exec(QStringLiteral("PRAGMA cache_size = 2"));
    db->Begin();
    db->Exec(QStringLiteral("UPDATE tblJoueurs SET Nom = ?"), {QString(3000, QLatin1Char('z'))});
    crash.league = FileBytes(scratch);
    crash.journal = FileBytes(scratch + QStringLiteral("-journal"));
    db->Rollback();
    return crash;
}

// The first letter of each row's name and its number, in order; what the opening says when it
// refuses the league.
QString openingReadRows(const QString& path)
{
    try {
        auto db = LeagueDb::Open(path, kSmallLeagueKey);
        if (LeagueFileCheck(db->handle()) != SQLITE_OK)
            return QStringLiteral("not whole");
        return db
            ->Scalar(QStringLiteral("SELECT group_concat(substr(Nom, 1, 1) || Overall, ' ') FROM "
                                    "(SELECT Nom, Overall FROM tblJoueurs ORDER BY rowid)"))
            .toString();
    } catch (const DbError& e) {
        return e.message();
    }
}

void openingReadLay(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
}

// The crash laid beside the league, and what its undisturbed opening does: the reads it makes, the
// check's last, and the league it leaves.
struct OpeningReadCrashed {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Ligue.mdb"));
    OpeningReadCrash crash = openingReadCrash(dir.filePath(QStringLiteral("Avant.mdb")));
    QString committed;
    int reads = 0;
    int checkReads = 0;
    QByteArray playedBack;

    OpeningReadCrashed()
    {
        for (int i = 0; i < 20; ++i)
            committed += QStringLiteral("%1%2%3").arg(i ? QStringLiteral(" ") : QString()).arg(QChar('a' + i)).arg(i);
        lay();
        {
            FailingEngineFile counted(path);
            auto db = LeagueDb::Open(path, kSmallLeagueKey);
            EXPECT_TRUE(db->PlayedBack());
            reads = counted.reads();
        }
        playedBack = FileBytes(path);
        // The check reads last: as many reads as it makes of the league played back, opened afresh.
        {
            auto db = LeagueDb::Open(path, kSmallLeagueKey);
            FailingEngineFile counted(path);
            EXPECT_EQ(LeagueFileCheck(db->handle()), SQLITE_OK);
            checkReads = counted.reads();
        }
        EXPECT_EQ(openingReadRows(path), committed);
        EXPECT_GE(checkReads, 40) << "every page, more than the first";
        EXPECT_LT(checkReads, reads);
    }

    void lay() const
    {
        openingReadLay(path, crash.league);
        openingReadLay(path + QStringLiteral("-journal"), crash.journal);
    }

    // The crash laid again, and opened with `fault` at the `n`th read of the league, or from it on.
    void expectToldAsTheDisks(FailingEngineFile::Fault fault, bool forGood, int n) const
    {
        lay();
        QString said;
        {
            FailingEngineFile failing(path);
            if (forGood)
                failing.failFrom(fault, n);
            else
                failing.failAt(fault, n);
            said = openingReadRefusal(path, QString::fromLatin1(kSmallLeagueKey));
            EXPECT_TRUE(failing.failed());
        }
        EXPECT_EQ(said.toStdString(), (QStringLiteral("disk|Impossible de lire le fichier ligue « %1 » : ").arg(path)
                                       + LeagueEngineMessage(SQLITE_IOERR))
                                          .toStdString());
        EXPECT_TRUE(FileBytes(path) == playedBack) << "the league as the playback left it";
        EXPECT_TRUE(FileBytes(path + QStringLiteral("-journal")).isEmpty()) << "its journal played back, emptied";
        EXPECT_EQ(openingReadRows(path), committed) << "on a mended disk";
    }
};

}  // namespace

// A crash's journal played back, then the check of every page, which the disk fails once or for
// good from one of its reads on: told as the disk's failure, never as a league the playback
// damaged. The league stays as the playback left it, and on a mended disk it opens whole, at its
// last commit.
TEST(LeagueDbOpeningRead, ACheckAfterAPlaybackThatTheDiskFailsIsToldAsTheDisksFailure)
{
    const OpeningReadCrashed crashed;
    ASSERT_FALSE(crashed.crash.journal.isEmpty());
    // Points spread over the check's reads, its first and its last among them: pages of the table
    // (told by the engine with their code) and of its rows' overflow (told without).
    constexpr int kPoints = 12;
    const int first = crashed.reads - crashed.checkReads + 1;
    for (const bool forGood : {false, true}) {
        for (int k = 0; k < kPoints; ++k) {
            const int n = first + k * (crashed.checkReads - 1) / (kPoints - 1);
            SCOPED_TRACE(testing::Message() << (forGood ? "from" : "at") << " read " << n << " of " << crashed.reads);
            crashed.expectToldAsTheDisks(FailingEngineFile::Fault::Read, forGood, n);
        }
    }
}

// A page the disk gives cut short without a word, which the engine takes for zeros: the league is
// read again, then checked again, before it is taken for damaged.
TEST(LeagueDbOpeningRead, APageCutShortByTheDiskIsReadAgainBeforeTheLeagueIsTakenForDamaged)
{
    const OpeningReadCrashed crashed;
    ASSERT_FALSE(crashed.crash.journal.isEmpty());
    // The first read of the check is of the table's first page, whose zeros it cannot take.
    const int first = crashed.reads - crashed.checkReads + 1;
    for (const bool forGood : {false, true}) {
        SCOPED_TRACE(forGood ? "for good" : "once");
        crashed.expectToldAsTheDisks(FailingEngineFile::Fault::Short, forGood, first);
    }
}

// The check of every page tells a page the disk could not give among its lines of English text,
// "… error code=N" with the engine's code: the one mark by which the disk's failure is told from
// damage there. Pinned, so that an engine that words it otherwise is found here first.
TEST(LeagueDbOpeningRead, TheCheckNamesAPageTheDiskCouldNotGiveByItsCode)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Ligue.mdb"));
    MakeSmallLeague(path);
    {
        auto db = LeagueDb::Open(path, kSmallLeagueKey);
        Transaction tx(*db);
        for (int i = 0; i < 300; ++i)
            db->Exec(QStringLiteral("INSERT INTO tblJoueurs VALUES (?, ?)"), {QString(60, QLatin1Char('a' + i % 26)), i});
    }
    auto db = LeagueDb::Open(path, kSmallLeagueKey);
    db->Exec(QStringLiteral("PRAGMA cache_size = 2"));
    sqlite3* handle = db->handle();
    const auto verdict = [handle] {
        QStringList lines;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(handle, "PRAGMA quick_check", -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW)
                lines << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return lines;
    };
    int reads = 0;
    {
        FailingEngineFile counted(path);
        ASSERT_EQ(verdict(), QStringList{QStringLiteral("ok")});
        reads = counted.reads();
    }
    ASSERT_GE(reads, 3);
    bool named = false;
    for (int n = 1; n <= reads && !named; ++n) {
        FailingEngineFile failing(path);
        failing.failAt(FailingEngineFile::Fault::Read, n);
        for (const QString& line : verdict()) {
            const qsizetype at = line.indexOf(QStringLiteral("error code="));
            if (at >= 0 && LeagueEngineDiskFailure(line.mid(at + 11).section(QLatin1Char(' '), 0, 0).toInt()))
                named = true;
        }
    }
    EXPECT_TRUE(named) << "no line of the check named a failed read by the engine's code";
    // And the check reads it so.
    FailingEngineFile failing(path);
    failing.failFrom(FailingEngineFile::Fault::Read, 2);
    EXPECT_TRUE(LeagueEngineDiskFailure(LeagueFileCheck(handle)));
}
