// The demo maker, run as the real program, on a disk that fails a read or a write (a fault library
// loaded into it): a read that failed is told as one, never as another's file taking the new
// league's place; the run that finishes the replacement a refused run left makes its league; a
// folder a refused run made stays only with what it holds told.
#include "DemoMakerRuns.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace makerdisk;

namespace {

const QStringList kFirstRun = kNewLeague.mid(0, 4);

// The fault `fault` of the fault library at the files whose names end with `at`, each reading or
// writing it fails traced into `trace`.
MakerDisturbance FailingAt(const char* fault, const char* at, const QString& trace = {})
{
    return {std::nullopt, QString::fromUtf8(fault), trace, {{QStringLiteral("ORVALIS_MAKER_FAIL_AT"), QString::fromUtf8(at)}}};
}

// A read the disk fails once, at the first reading of a new file once the run has written its
// record (the league's own, just named by a first run; the copy's, just named by a --force over an
// old league), shows no file of another's: the run reads it again, finds its own, and makes the
// league.
TEST(DemoMakerDiskFails, AReadThatFailsOnceOnAFileJustNamedIsNoOtherFile)
{
    const struct {
        const char* what;
        bool over;  // a --force over an old league
        const char* at;
    } cases[] = {
        {"a first run, at the league", false, "/Sauvegarde/Quillmere.mdb"},
        {"a --force over an old league, at the copy", true, "/Database/Vespra.mdb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString f = dir.filePath(QStringLiteral("f")), trace = dir.filePath(QStringLiteral("trace"));
        std::map<QString, QByteArray> old;
        if (c.over) {
            const MakerRun made =
                RunMaker(f, {QStringLiteral("--week"), QStringLiteral("2"), QStringLiteral("--seed"), QStringLiteral("7")});
            ASSERT_EQ(made.exitCode, 0) << made.errors.toStdString();
            old = LeagueFiles(f);
        }
        const MakerRun run = RunMaker(f, c.over ? kNewLeague : kFirstRun, FailingAt("1:read-eio", c.at, trace));
        ASSERT_TRUE(FileBytes(trace).contains("read-eio " + QFile::encodeName(f) + c.at)) << "the failing read was met";
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_EQ(run.errors.toStdString(), "");
        ExpectWholeNewLeague(f, old, QStringLiteral("Montreal"));
        EXPECT_EQ(Leftovers(f), "");
    }
}

// A disk that fails every read of the league once it has its name: the run says the league could
// not be read, and leaves its replacement for the next run, which, the disk failing still, touches
// nothing and says why. Once the disk reads again, the next run finishes the replacement it was
// asked to make, makes its league, and says both.
TEST(DemoMakerDiskFails, ALeagueTheDiskCannotReadIsToldAsSuchAndTheRunThatFinishesItsReplacementMakesIt)
{
    QTemporaryDir dir;
    const QString f = dir.filePath(QStringLiteral("f")), trace = dir.filePath(QStringLiteral("trace"));
    const MakerDisturbance failing = FailingAt("1:read-eio-from", "/Sauvegarde/Quillmere.mdb", trace);
    const QString unread = QStringLiteral("« %1/Sauvegarde/Quillmere.mdb » n'a pas pu être lu : Le disque n'a pas pu lire "
                                          "le fichier.")
                               .arg(f);

    MakerRun run = RunMaker(f, kFirstRun, failing);
    ASSERT_TRUE(FileBytes(trace).contains("read-eio")) << "the failing reads were met";
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors.toStdString(),
              (QStringLiteral("Erreur : La nouvelle ligue est en place, mais le remplacement n'a pas pu être achevé, car ")
               + unread + QStringLiteral(" Vérifiez le disque.") + RunAgainText(f) + QLatin1Char('\n'))
                  .toStdString());

    run = RunMaker(f, kFirstRun, failing);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors.toStdString(),
              (QStringLiteral("Erreur : Le remplacement interrompu des fichiers de la ligue n'a pas pu être achevé, car ")
               + unread + QStringLiteral(" Rien n'a été touché : vérifiez le disque.") + RunAgainText(f) + QLatin1Char('\n'))
                  .toStdString());

    run = RunMaker(f, kFirstRun);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.errors.toStdString(), "");
    EXPECT_TRUE(run.said.startsWith(SettledText(f, Settled::Finished) + QStringLiteral("Ligue Quillmere créée (semaine 1")))
        << run.said.toStdString();
    ExpectWholeNewLeague(f, {}, QStringLiteral("Montreal"));
    EXPECT_EQ(Leftovers(f), "");
}

// A first run refused by a write of the new league's journal that the disk fails, noted in the log
// of the folder it made: that folder stays for the log, and the run says so; the next run makes
// the league there.
TEST(DemoMakerDiskFails, AFolderARefusedRunMadeStaysOnlyWithTheLogItHoldsTold)
{
    const QStringList weekFive{QStringLiteral("--week"), QStringLiteral("5")};
    // Past the league's schema, where the season's failure is noted in the log.
    for (const char* fault : {"150:write-eio", "150:write-full"}) {
        SCOPED_TRACE(fault);
        QTemporaryDir outer;
        const QString f = outer.filePath(QStringLiteral("f"));
        const MakerRun run = RunMaker(f, weekFive, FailingAt(fault, "-journal"));
        EXPECT_EQ(run.exitCode, 1);
        ASSERT_TRUE(run.errors.contains(QStringLiteral(" Le détail est noté dans Orvalis.log, dans le dossier du programme.")))
            << "the failing write was met where the log notes it: " << run.errors.toStdString();
        EXPECT_TRUE(run.errors.startsWith(
            QStringLiteral("Erreur : Le fichier ligue %1/Sauvegarde/Quillmere.mdb n'a pas pu être écrit : ").arg(f)))
            << run.errors.toStdString();
        EXPECT_TRUE(run.errors.endsWith(QStringLiteral("Le dossier « %1 », que le créateur de ligues a créé, reste en "
                                                       "place : il contient « Orvalis.log ».\n")
                                            .arg(f)))
            << run.errors.toStdString();
        std::map<QString, QByteArray> left = EntriesUnder(outer.path(), TreeFolders::Listed);
        EXPECT_EQ(left.size(), 2u);
        EXPECT_EQ(left.count(QStringLiteral("/f")) + left.count(QStringLiteral("/f/Orvalis.log")), 2u);
        // A folder holding the program's log is a program folder.
        const MakerRun again = RunMaker(f, weekFive);
        EXPECT_EQ(again.exitCode, 0) << again.errors.toStdString();
        EXPECT_EQ(Leftovers(f), "");
    }
}

}  // namespace
