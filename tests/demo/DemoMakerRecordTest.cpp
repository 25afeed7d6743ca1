// What the demo maker's replacement says and does when its disk fails late (every folder sync
// failing from some rename on), when its record names files that are not its own, when a league
// file is a link, and beside a manager's files: what each run reports is what lies on the disk,
// the folder settles to one whole league, and nothing outside the maker's own files is touched.
#include "DemoMakerRuns.h"
#include "data/LeagueReplacement.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace makerdisk;

namespace {

const QStringList kToToronto = kNewLeague + QStringList{QStringLiteral("--team"), QStringLiteral("Toronto")};

QString RecordPath(const QString& folder) { return QDir::toNativeSeparators(LeagueReplacementRecordPath(folder)); }

QString SettledText(const QString& folder, bool isNew)
{
    return QStringLiteral("Le remplacement interrompu des fichiers de la ligue du dossier « %1 » a été %2.\n")
        .arg(folder, isNew ? QStringLiteral("achevé : la nouvelle ligue est en place")
                           : QStringLiteral("annulé : l'ancienne ligue est de nouveau en place"));
}

// With every folder sync failing from the n-th rename on, whatever it renames (a whole-file
// write's, the record's, the replacement's), a --force and then a plain run settle the folder to
// one whole league, the old or the new, with its identity file; neither run says the opposite of
// what it leaves, and the first never undoes a replacement its record may call done.
TEST_F(DemoMakerOnDisk, AFolderThatCannotBeSyncedFromAnyRenameOnSettlesToOneWholeLeague)
{
    // 13 renames in all (see EachFileIsSyncedBeforeItTakesItsNameAndItsFolderAfter); the 14th
    // never comes.
    for (int n = 1; n <= 14; ++n) {
        SCOPED_TRACE(n);
        QTemporaryDir copy;
        const QString where = copy.filePath(QStringLiteral("ligue"));
        CopyProgramFolder(folder.path(), where);
        const MakerRun forced = RunMaker(where, kToToronto, {std::nullopt, QStringLiteral("%1:dirsync").arg(n)});
        ASSERT_FALSE(forced.killed);
        const bool saidNew = forced.exitCode == 0 || forced.errors.contains(QStringLiteral("La nouvelle ligue est en place"));
        EXPECT_EQ(forced.exitCode == 0, n == 14) << forced.errors.toStdString();
        EXPECT_FALSE(forced.errors.contains(QStringLiteral("n'ont pas tous pu reprendre leur nom"))) << forced.errors.toStdString();
        const bool recordLeft = QFileInfo::exists(LeagueReplacementRecordPath(where));
        if (recordLeft) {
            EXPECT_TRUE(forced.errors.contains(QStringLiteral("Relancez le créateur de ligues"))) << forced.errors.toStdString();
        }

        const MakerRun plain = RunMaker(where, {QStringLiteral("--week"), QStringLiteral("1")});
        EXPECT_EQ(plain.exitCode, 1);
        EXPECT_TRUE(plain.errors.contains(QStringLiteral("existe déjà"))) << plain.errors.toStdString();
        EXPECT_EQ(Leftovers(where), "");
        const auto after = LeagueFiles(where);
        const bool isOld = after == before;
        if (saidNew) {
            ExpectWholeNewLeague(where, before, QStringLiteral("Toronto"));
        } else {
            EXPECT_TRUE(isOld) << "the first run said the old league stays: " << forced.errors.toStdString() << "\n"
                               << Names(after);
        }
        EXPECT_EQ(plain.said.toStdString(), recordLeft ? SettledText(where, !isOld).toStdString() : "");
        EXPECT_EQ(DeskOpening(where + QStringLiteral("/Sauvegarde/Quillmere.mdb")), "");
        EXPECT_EQ(DeskOpening(where + QStringLiteral("/Database/Vespra.mdb")), "");
    }
}

// A league made for Boston, replaced by one for Montreal with every folder sync failing from the
// 13th rename on (the one that gives the record « Remplacement fait » its name): the run says the
// new league is in place and to run the maker again, and the next run finishes it, the
// Montreal identity file in place.
TEST(DemoMakerSync, ARecordSayingDoneButNotSyncedIsFinishedNeverUndone)
{
    QTemporaryDir dir;
    const QString g = dir.filePath(QStringLiteral("g"));
    const MakerRun boston = RunMaker(g, {QStringLiteral("--team"), QStringLiteral("Boston")});
    ASSERT_EQ(boston.exitCode, 0) << boston.errors.toStdString();

    const MakerRun forced = RunMaker(g,
                                     {QStringLiteral("--week"), QStringLiteral("20"), QStringLiteral("--team"),
                                      QStringLiteral("Montreal"), QStringLiteral("--seed"), QStringLiteral("7"),
                                      QStringLiteral("--force")},
                                     {std::nullopt, QStringLiteral("13:dirsync")});
    EXPECT_EQ(forced.exitCode, 1);
    EXPECT_EQ(forced.errors.toStdString(),
              QStringLiteral("Erreur : La nouvelle ligue est en place, mais le remplacement n'a pas pu être achevé : le "
                             "fichier %1 contient son nouveau contenu, mais son dossier n'a pas pu être synchronisé sur le "
                             "disque (Le disque a signalé une erreur) : une panne de courant pourrait encore le "
                             "lui reprendre. Vérifiez le disque. Relancez le créateur de ligues sur le dossier « %2 » pour "
                             "le terminer ; d'ici là, le bureau du DG n'ouvre pas cette ligue.\n")
                  .arg(RecordPath(g), g)
                  .toStdString());
    EXPECT_TRUE(FileBytes(LeagueReplacementRecordPath(g)).startsWith("Remplacement fait\n"));
    EXPECT_TRUE(QFileInfo::exists(g + QStringLiteral("/Sauvegarde/Quillmere_Montreal.Idt")));

    const MakerRun plain = RunMaker(g, {});
    EXPECT_EQ(plain.said.toStdString(), SettledText(g, true).toStdString());
    EXPECT_TRUE(plain.errors.contains(QStringLiteral("existe déjà"))) << plain.errors.toStdString();
    EXPECT_EQ(Leftovers(g), "");
    EXPECT_FALSE(QFileInfo::exists(g + QStringLiteral("/Sauvegarde/Quillmere_Boston.Idt")));
    const QByteArray identity = FileUnscramble(FileBytes(g + QStringLiteral("/Sauvegarde/Quillmere_Montreal.Idt")));
    EXPECT_TRUE(identity.startsWith("@@@Montreal@@@")) << identity.toStdString();
    const QByteArray league = FileBytes(g + QStringLiteral("/Sauvegarde/Quillmere.mdb"));
    EXPECT_EQ(FileBytes(g + QStringLiteral("/Database/Vespra.mdb")), league);
    {
        auto db = LeagueDb::Open(g + QStringLiteral("/Sauvegarde/Quillmere.mdb"), kDiskKey);
        const QString ident = db->Scalar(QStringLiteral("SELECT LeagueIdent FROM tblMultiLeagueInfos")).toString();
        EXPECT_TRUE(identity.contains("@@@" + ident.toLatin1() + "@@@")) << identity.toStdString();
        EXPECT_EQ(db->Scalar(QStringLiteral("SELECT Team FROM tblSettings")).toString(), "Montreal");
    }
    EXPECT_EQ(DeskOpening(g + QStringLiteral("/Sauvegarde/Quillmere.mdb")), "");
}

// A record that names anything but the maker's own files of the folder (beside the folder,
// anywhere on the disk, the manager's own files, through "..") is refused whole, named, and
// nothing is touched: the files it names, the league, the record itself.
TEST_F(DemoMakerOnDisk, ARecordNamingAnyOtherFileIsRefusedAndNothingIsTouched)
{
    QTemporaryDir outer;
    const QString f = outer.filePath(QStringLiteral("f"));
    CopyProgramFolder(folder.path(), f);
    const QString elsewhere = outer.filePath(QStringLiteral("abs"));
    ASSERT_TRUE(QDir().mkpath(elsewhere) && QDir().mkpath(f + QStringLiteral("/ActionsFile")));
    const QStringList victims{outer.filePath(QStringLiteral("victim.txt")), elsewhere + QStringLiteral("/victim2.txt"),
                              outer.filePath(QStringLiteral("x")), outer.filePath(QStringLiteral("x.ancien")),
                              f + QStringLiteral("/ActionsFile/Quillmere_Montreal.act")};
    for (const QString& victim : victims) {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(QFileInfo(victim).fileName().toUtf8()) > 0);
    }
    const auto league = LeagueFiles(f);

    const struct {
        QString record;
        QString named;
    } cases[] = {
        {QStringLiteral("Remplacement en cours\nN 0 ../victim.txt\n"), QStringLiteral("../victim.txt")},
        {QStringLiteral("Remplacement fait\nD 1 %1/victim2.txt\n").arg(elsewhere), elsewhere + QStringLiteral("/victim2.txt")},
        {QStringLiteral("Remplacement fait\nN 1 ../x\n"), QStringLiteral("../x")},
        {QStringLiteral("Remplacement fait\nN 0 Sauvegarde/Quillmere.mdb\nD 1 ActionsFile/Quillmere_Montreal.act\n"),
         QStringLiteral("ActionsFile/Quillmere_Montreal.act")},
        {QStringLiteral("Remplacement en cours\nN 1 Sauvegarde/../Sauvegarde/Quillmere.mdb\n"),
         QStringLiteral("Sauvegarde/../Sauvegarde/Quillmere.mdb")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record.toStdString());
        const QByteArray record = c.record.toUtf8();
        {
            QFile file(LeagueReplacementRecordPath(f));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(record) == record.size());
        }
        const MakerRun run = RunMaker(f, kNewLeague);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.errors.toStdString(),
                  QStringLiteral("Erreur : Le fichier %1 nomme « %2 », qui n'est pas un des fichiers de ligue que le "
                                 "créateur de ligues remplace : le remplacement qu'il décrit ne peut être ni achevé ni "
                                 "annulé, et rien n'a été touché. Vérifiez d'où vient ce fichier et que les fichiers de "
                                 "la ligue du dossier « %3 » sont ceux que vous attendez (sinon, restaurez une "
                                 "sauvegarde du dossier), puis retirez ce fichier.\n")
                      .arg(RecordPath(f), c.named, f)
                      .toStdString());
        EXPECT_EQ(run.said, "");
        for (const QString& victim : victims)
            EXPECT_EQ(FileBytes(victim), QFileInfo(victim).fileName().toUtf8()) << victim.toStdString();
        EXPECT_EQ(FileBytes(LeagueReplacementRecordPath(f)), record);
        ASSERT_TRUE(QFile::remove(LeagueReplacementRecordPath(f)));
        EXPECT_TRUE(LeagueFiles(f) == league);
    }
}

// A league file that is a link is named as a link, with what to do, before anything is replaced:
// the link, the file it leads to and the rest of the league stay as they were.
TEST_F(DemoMakerOnDisk, ALeagueFileThatIsALinkIsToldAsALink)
{
    QTemporaryDir outer;
    const QString f = outer.filePath(QStringLiteral("f"));
    CopyProgramFolder(folder.path(), f);
    const QString target = outer.filePath(QStringLiteral("synchro/Quillmere.mdb"));
    ASSERT_TRUE(QDir().mkpath(outer.filePath(QStringLiteral("synchro"))));
    const QString link = f + QStringLiteral("/Sauvegarde/Quillmere.mdb");
    ASSERT_TRUE(QFile::rename(link, target));
    ASSERT_TRUE(QFile::link(target, link));
    const auto files = LeagueFiles(f);
    const QByteArray league = FileBytes(target);

    const MakerRun run = RunMaker(f, kToToronto);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors.toStdString(),
              QStringLiteral("Erreur : « %1 » est un lien vers « %2 », et non le fichier lui-même : le créateur de ligues "
                             "ne remplace pas un fichier à travers un lien. Remplacez ce lien par une copie du fichier "
                             "qu'il désigne, ou retirez-le, puis réessayez.\n")
                  .arg(link, target)
                  .toStdString());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
    EXPECT_EQ(FileBytes(target), league);
    EXPECT_TRUE(LeagueFiles(f) == files);
    EXPECT_EQ(Leftovers(f), "");
}

// A manager's own files in the maker's folders, whatever their names, are no leftovers of its
// writes: a replacement leaves them.
TEST_F(DemoMakerOnDisk, AManagersFilesInTheLeagueFoldersAreNeverTakenForLeftovers)
{
    const QStringList mine{path("Sauvegarde/budget.tmp-31337-cafe"), path("Site/notes.tmp-4000000-2024"),
                           path("Database/Vespra.mdb.tmp-4000000-ab")};
    for (const QString& file : mine) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("à moi") > 0);
    }
    const MakerRun run = RunMaker(folder.path(), kToToronto);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    for (const QString& file : mine)
        EXPECT_EQ(FileBytes(file), QByteArray("à moi")) << file.toStdString();
    for (const QString& file : mine)
        QFile::remove(file);
    ExpectWholeNewLeague(folder.path(), before, QStringLiteral("Toronto"));
}

}  // namespace
