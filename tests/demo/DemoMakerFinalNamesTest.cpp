// The demo maker gives a file its final name only where nothing stands, or by an exchange with the
// old file that still holds it, checked afterwards: a file another program puts at the league's
// name in the moment before (as the new league takes it, on a disk with second names or without,
// or as the undo gives the old league its name back) is named and left, never replaced, and the old
// league stays whole under its second name until that file is moved. A disk that cannot exchange
// two names refuses the step.
#include "DemoMakerRuns.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <string>

using namespace makerdisk;

namespace {

const QByteArray kFinalNamesForeign = QByteArrayLiteral("la ligue d'un autre programme");

// A --force for Toronto whose league's name another program takes just before the `n`-th rename or
// exchange that gives it, with `fault` besides.
MakerRun FinalNamesPutAtTheLeague(const QString& folder, const QString& foreign, int n, const QString& fault = {})
{
    const QString put = QStringLiteral("%1:put-before").arg(n);
    return RunMaker(folder, kToToronto,
                    {std::nullopt, fault.isEmpty() ? put : fault + QLatin1Char(',') + put, {},
                     {{QStringLiteral("ORVALIS_MAKER_PUT_AT"), folder + QStringLiteral("/Sauvegarde/Quillmere.mdb")},
                      {QStringLiteral("ORVALIS_MAKER_PUT_FROM"), foreign}}});
}

// What the run says of the old league kept under its second name while another's file holds its
// name.
QString FinalNamesOldAside(const QString& folder)
{
    return QStringLiteral(" Les anciens fichiers n'ont pas tous pu reprendre leur nom : « %1/Sauvegarde/Quillmere.mdb.ancien » "
                          "n'a pas pu reprendre le nom « %1/Sauvegarde/Quillmere.mdb » (un autre fichier porte ce nom).")
        .arg(folder);
}

// Another's file at the league's name as the new league takes it, on a disk with second names (the
// old league holds the name under both) and on one without (the old league moved to its second
// name): named and left, the old league whole under its second name; moved away, the next run puts
// the old league back and replaces it.
TEST_F(DemoMakerOnDisk, AFilePutAtTheLeaguesNameAsTheNewLeagueTakesItIsNamedAndLeft)
{
    for (const char* disk : {"", "1:no-links"}) {
        SCOPED_TRACE(*disk ? "a disk without second names" : "a disk with second names");
        QTemporaryDir outer;
        const QString f = outer.filePath(QStringLiteral("f"));
        CopyProgramFolder(folder.path(), f);
        const QString foreign = outer.filePath(QStringLiteral("autre.mdb"));
        WriteTestFile(foreign, kFinalNamesForeign);
        const QString league = f + QStringLiteral("/Sauvegarde/Quillmere.mdb");
        const MakerRun run = FinalNamesPutAtTheLeague(f, foreign, 1, QString::fromLatin1(disk));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.errors.toStdString(),
                  (QStringLiteral("Erreur : Impossible de remplacer le fichier %1 : « %1 » a pris entre-temps le nom que le "
                                  "créateur de ligues lui destinait (c'est un fichier). Le créateur de ligues ne le remplace "
                                  "pas et le laisse tel quel : déplacez-le, puis réessayez.")
                       .arg(league)
                   + FinalNamesOldAside(f) + RunAgainText(f) + QLatin1Char('\n'))
                      .toStdString());
        EXPECT_EQ(FileBytes(league), kFinalNamesForeign) << "never replaced";
        EXPECT_EQ(FileBytes(league + QStringLiteral(".ancien")), before.at(QStringLiteral("Sauvegarde/Quillmere.mdb")));

        ASSERT_TRUE(QFile::rename(league, outer.filePath(QStringLiteral("deplace.mdb"))));
        const MakerRun next = RunMaker(f, kToToronto);
        EXPECT_EQ(next.exitCode, 0) << next.errors.toStdString();
        EXPECT_TRUE(next.said.startsWith(SettledText(f, Settled::Undone))) << next.said.toStdString();
        ExpectWholeNewLeague(f, before, QStringLiteral("Toronto"));
        EXPECT_EQ(FileBytes(outer.filePath(QStringLiteral("deplace.mdb"))), kFinalNamesForeign);
        EXPECT_EQ(Leftovers(f), "");
    }
}

// The undo gives the old league its name back where another's file was put in the moment before:
// by an exchange checked afterwards, that file gets its name back and is named; the old league
// stays whole under its second name; moved away, the next run puts the old league back.
TEST_F(DemoMakerOnDisk, TheUndoGivesNoOldFileItsNameOverAFilePutThere)
{
    QTemporaryDir outer;
    const QString foreign = outer.filePath(QStringLiteral("autre.mdb"));
    WriteTestFile(foreign, kFinalNamesForeign);
    const QString league = path("Sauvegarde/Quillmere.mdb");
    // The last page's name refused, the undo starts; the league's name is then given a second time.
    const MakerRun run = FinalNamesPutAtTheLeague(folder.path(), foreign, 2, QStringLiteral("6:fail"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors.toStdString(),
              (QStringLiteral("Erreur : Impossible de remplacer le fichier %1/Site/AllStarGame.html (Le disque a signalé une "
                              "erreur). Vérifiez le disque, puis réessayez.")
                   .arg(folder.path())
               + FinalNamesOldAside(folder.path())
               + QStringLiteral(" « %1 » (c'est un fichier) a pris entre-temps le nom d'un fichier de la ligue : le "
                                "créateur de ligues le laisse tel quel. Déplacez-le, puis réessayez.")
                     .arg(league)
               + RunAgainText(folder.path()) + QLatin1Char('\n'))
                  .toStdString());
    EXPECT_EQ(FileBytes(league), kFinalNamesForeign) << "never replaced";
    EXPECT_EQ(FileBytes(league + QStringLiteral(".ancien")), before.at(QStringLiteral("Sauvegarde/Quillmere.mdb")));

    ASSERT_TRUE(QFile::rename(league, outer.filePath(QStringLiteral("deplace.mdb"))));
    const MakerRun next = RunMaker(folder.path(), {QStringLiteral("--week"), QStringLiteral("1")});
    EXPECT_EQ(next.said.toStdString(), SettledText(folder.path(), Settled::Undone).toStdString());
    EXPECT_TRUE(next.errors.contains(QStringLiteral("déjà (utilisez --force"))) << next.errors.toStdString();
    EXPECT_TRUE(LeagueFiles(folder.path()) == before) << "the old league, byte for byte";
    EXPECT_EQ(Leftovers(folder.path()), "");
}

// A disk that cannot exchange two names in one step: the step is refused and named, never done by
// a rename that could replace another's file; the old league stays as it was.
TEST_F(DemoMakerOnDisk, ADiskThatCannotExchangeTwoNamesRefusesTheStep)
{
    const MakerRun run = RunMaker(folder.path(), kToToronto, {std::nullopt, QStringLiteral("1:no-exchange"), {}});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors.toStdString(),
              QStringLiteral("Erreur : Impossible de remplacer le fichier %1/Sauvegarde/Quillmere.mdb : ce disque ne sait pas "
                             "échanger les noms de deux fichiers d'un seul coup, et le créateur de ligues ne remplace pas un "
                             "fichier autrement, ce qui pourrait remplacer ce qu'un autre programme y aurait mis "
                             "entre-temps. Placez le dossier du programme sur un autre disque, puis réessayez.\n")
                  .arg(folder.path())
                  .toStdString());
    EXPECT_TRUE(LeagueFiles(folder.path()) == before) << "the old league, byte for byte";
    EXPECT_EQ(Leftovers(folder.path()), "");
}

// A --force whose old league another program replaces at its name as the maker sets it aside, on
// a disk with second names and on one without: that file is never given the old league's second
// name (or keeps none); the replacement is undone around it, its record staying while the file
// holds the league's name; once it is moved, the next run settles the record and makes its league.
TEST_F(DemoMakerOnDisk, AFileThatTakesTheOldLeaguesNameAsItIsSetAsideIsGivenNoOtherName)
{
    for (const char* disk : {"", "1:no-links"}) {
        SCOPED_TRACE(*disk ? "a disk without second names" : "a disk with second names");
        QTemporaryDir outer;
        const QString f = outer.filePath(QStringLiteral("f"));
        CopyProgramFolder(folder.path(), f);
        const QString foreign = outer.filePath(QStringLiteral("autre.mdb"));
        WriteTestFile(foreign, kFinalNamesForeign);
        const QString league = f + QStringLiteral("/Sauvegarde/Quillmere.mdb");
        const QString put = QStringLiteral("1:put-aside");
        const MakerRun run = RunMaker(f, kToToronto,
                                      {std::nullopt, *disk ? QString::fromLatin1(disk) + QLatin1Char(',') + put : put, {},
                                       {{QStringLiteral("ORVALIS_MAKER_PUT_AT"), league},
                                        {QStringLiteral("ORVALIS_MAKER_PUT_FROM"), foreign}}});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.errors.startsWith(
            QStringLiteral("Erreur : « %1 » n'est plus l'ancien fichier que le créateur de ligues met de côté (c'est un "
                           "autre fichier) : un autre programme l'a remplacé entre-temps.")
                .arg(league)))
            << run.errors.toStdString();
        EXPECT_TRUE(run.errors.endsWith(RunAgainText(f) + QLatin1Char('\n'))) << run.errors.toStdString();
        EXPECT_EQ(FileBytes(league), kFinalNamesForeign) << "never replaced";
        EXPECT_FALSE(QFileInfo::exists(league + QStringLiteral(".ancien"))) << "given no other name";
        auto rest = LeagueFiles(f), old = before;
        rest.erase(QStringLiteral("Sauvegarde/Quillmere.mdb"));
        old.erase(QStringLiteral("Sauvegarde/Quillmere.mdb"));
        EXPECT_EQ(rest.erase(QStringLiteral("Sauvegarde/RemplacementLigue.en-cours")), 1u) << "the record stays";
        EXPECT_TRUE(rest == old) << "every other old file in place: " << Names(rest);

        // While it holds the league's name, the record stays.
        const MakerRun held = RunMaker(f, kToToronto);
        EXPECT_EQ(held.exitCode, 1);
        EXPECT_TRUE(held.errors.contains(QStringLiteral("a pris la place de l'ancien fichier"))) << held.errors.toStdString();
        EXPECT_EQ(FileBytes(league), kFinalNamesForeign);

        ASSERT_TRUE(QFile::rename(league, outer.filePath(QStringLiteral("deplace.mdb"))));
        const MakerRun next = RunMaker(f, kToToronto);
        EXPECT_EQ(next.exitCode, 0) << next.errors.toStdString();
        EXPECT_TRUE(next.said.contains(QStringLiteral("L'ancien fichier « %1 » avait été remplacé par un autre programme")
                                           .arg(league)))
            << next.said.toStdString();
        ExpectWholeNewLeague(f, before, QStringLiteral("Toronto"));
        EXPECT_EQ(FileBytes(outer.filePath(QStringLiteral("deplace.mdb"))), kFinalNamesForeign);
        EXPECT_EQ(Leftovers(f), "");
    }
}

// A disk that makes no unnamed file and gives a name only by a rename that may replace what stands
// there (no second names, no rename that replaces nothing): the run is refused before any file has
// a name of the maker's, with the sentence written for such a disk, and leaves nothing.
TEST(DemoMakerFinalNamesDisk, ADiskThatNamesAFileOnlyByReplacingGetsItsOwnSentence)
{
    QTemporaryDir outer;
    const QString f = outer.filePath(QStringLiteral("f"));
    const MakerRun run = RunMaker(f, {QStringLiteral("--week"), QStringLiteral("1")},
                                  {std::nullopt, QStringLiteral("1:no-tmpfile,1:no-links,1:no-noreplace"), {}});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors.toStdString(),
              QStringLiteral("Erreur : Impossible d'écrire le fichier %1/CreateurLigue-attente : ce disque ne donne un nom "
                             "à un fichier qu'en remplaçant ce qui le porte peut-être, et le créateur de ligues ne remplace "
                             "rien qui ne soit à lui. Placez le dossier du programme sur un autre disque, puis réessayez.\n")
                  .arg(f)
                  .toStdString());
    EXPECT_FALSE(QFileInfo::exists(f)) << "the folder it made goes";
    EXPECT_EQ(Leftovers(outer.path()), "");
}

}  // namespace
