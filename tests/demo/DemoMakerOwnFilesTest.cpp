// The demo maker beside what is not its own: a manager's pictures, links (one out of the program
// folder, one that leads nowhere), a FIFO where a picture goes, a manager's files whose names end
// in ".part", a file named Sauvegarde. It writes only where nothing stands, follows no link,
// opens nothing that would hold it, removes nothing it cannot prove its own, and says what it left.
// Files inside and outside the folder are compared byte for byte.
#include "DemoMakerRuns.h"
#include "DemoProgramFolders.h"
#include "maker/DemoReplacement.h"
#include "demo/DemoStars.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using namespace makerdisk;

namespace {

void OwnedWrite(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << path.toStdString();
}

// Whatever the fixture's league left under the name goes, for the test's own file.
void OwnedClear(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink()) {
        ASSERT_TRUE(QDir(path).removeRecursively());
    } else if (info.exists() || info.isSymLink()) {
        ASSERT_TRUE(QFile::remove(path));
    }
}

bool OwnedIsFifo(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

const QStringList kOwnedFirstRun = kNewLeague.mid(0, 4);

// A first run into a folder with no league, a --force over one, and a --force whose replacement
// fails (its second rename): the manager's pictures stay byte for byte, a link at a picture's
// place stays a link and what it leads to (out of the folder) is not written, a link that leads
// nowhere is not written through. A link at a picture folder that leads to a folder is the
// manager's arrangement: the pictures go there, where nothing stands; one that leads nowhere gets
// none, and nothing is made where it leads. What is not a picture of the manager's is named; the
// league is made, or the old one stays whole and the pictures the run wrote are taken back.
TEST_F(DemoMakerOnDisk, TheManagersPicturesAndLinksOutOfTheFolderStayByteForByte)
{
    const struct {
        const char* what;
        bool overLeague;
        QStringList args;
        const char* fault;
        int exitCode;
    } cases[] = {
        {"first run", false, kOwnedFirstRun, "", 0},
        {"--force", true, kToToronto, "", 0},
        {"--force that fails", true, kToToronto, "2:fail", 1},
    };
    const QString portrait = QStringLiteral("Images/Joueurs/%1.jpg").arg(demo::PreseasonStarNames().first());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir outer;
        const QString f = outer.filePath(QStringLiteral("f"));
        if (c.overLeague)
            CopyProgramFolder(folder.path(), f);
        else
            WriteProgramFolderSettings(f, kDiskKey);
        const QString photo = outer.filePath(QStringLiteral("ailleurs/photo.jpg"));
        const QString nowhere = outer.filePath(QStringLiteral("ailleurs/absente.jpg"));
        const QString coaches = outer.filePath(QStringLiteral("entraineurs"));
        const QString noFolder = outer.filePath(QStringLiteral("ailleurs/absent"));
        OwnedWrite(photo, "photo d'ailleurs");
        OwnedWrite(coaches + QStringLiteral("/a-moi.jpg"), "mon entraîneur");
        const std::map<QString, QByteArray> mine{{QStringLiteral("Images/Logos/Montreal.jpg"), "mon logo"},
                                                 {portrait, "mon portrait"}};
        for (const auto& [file, bytes] : mine)
            OwnedWrite(f + QLatin1Char('/') + file, bytes);
        const std::map<QString, QString> links{{QStringLiteral("Images/Logos/Toronto.jpg"), photo},
                                               {QStringLiteral("Images/Logos/Boston.jpg"), nowhere},
                                               {QStringLiteral("Images/Coaches"), coaches},
                                               {QStringLiteral("Images/CustomGM"), noFolder}};
        for (const auto& [file, target] : links) {
            OwnedClear(f + QLatin1Char('/') + file);
            ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(f + QLatin1Char('/') + file).constData()), 0);
        }
        const auto league = LeagueFiles(f);

        const MakerRun run = RunMaker(f, c.args, {std::nullopt, QString::fromUtf8(c.fault), {}});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.errors.toStdString();
        for (const auto& [file, bytes] : mine)
            EXPECT_EQ(FileBytes(f + QLatin1Char('/') + file), bytes) << file.toStdString();
        for (const auto& [file, target] : links) {
            EXPECT_EQ(QFileInfo(f + QLatin1Char('/') + file).symLinkTarget(), target) << file.toStdString();
        }
        EXPECT_EQ(FileBytes(photo), QByteArray("photo d'ailleurs"));
        EXPECT_FALSE(QFileInfo::exists(nowhere));
        EXPECT_FALSE(QFileInfo::exists(noFolder));
        EXPECT_EQ(FileBytes(coaches + QStringLiteral("/a-moi.jpg")), QByteArray("mon entraîneur"));
        const QStringList coachPictures = QDir(coaches).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // A run refused takes back the pictures it wrote, where the link leads too.
        if (c.exitCode == 0) {
            EXPECT_GT(coachPictures.size(), 1) << "the coaches' pictures where the link leads";
        } else {
            EXPECT_EQ(coachPictures.join(QStringLiteral(", ")).toStdString(), "a-moi.jpg");
        }
        for (const QString& picture : coachPictures)
            if (picture != QLatin1String("a-moi.jpg")) {
                EXPECT_TRUE(FileBytes(coaches + QLatin1Char('/') + picture).startsWith("\xFF\xD8")) << picture.toStdString();
            }
        // The maker's own pictures beside them, where nothing stood.
        EXPECT_TRUE(FileBytes(f + QStringLiteral("/Images/Logos/Anaheim.jpg")).startsWith("\xFF\xD8"));
        // What is not the manager's picture is named, whatever the run came to.
        for (const QString& note :
             {QStringLiteral("L'image %1/Images/Logos/Boston.jpg n'a pas été écrite : ce nom est déjà pris (c'est un "
                             "lien), et le créateur de ligues n'y touche pas.\n"),
              QStringLiteral("L'image %1/Images/Logos/Toronto.jpg n'a pas été écrite : ce nom est déjà pris (c'est un "
                             "lien), et le créateur de ligues n'y touche pas.\n"),
              QStringLiteral("Les images du dossier %1/Images/CustomGM n'ont pas été écrites : « %1/Images/CustomGM » "
                             "n'est pas un dossier (c'est un lien), et le créateur de ligues n'y touche pas.\n")})
            EXPECT_TRUE(run.said.contains(note.arg(f))) << run.said.toStdString();
        EXPECT_FALSE(run.said.contains(QStringLiteral("Montreal.jpg"))) << "a manager's picture is his, without a word";
        EXPECT_FALSE(run.said.contains(QStringLiteral("Coaches"))) << "a folder of the manager's arrangement, without a word";
        EXPECT_EQ(Leftovers(f), "");
        if (c.exitCode == 0) {
            ExpectWholeNewLeague(f, league, c.overLeague ? QStringLiteral("Toronto") : QStringLiteral("Montreal"));
        } else {
            EXPECT_TRUE(LeagueFiles(f) == league) << "the old league, byte for byte";
        }
    }
}

// A FIFO where a picture goes is never opened: the maker ends within seconds, names it, leaves it
// a FIFO and leaves nothing of its own behind, in a first run and with --force.
TEST_F(DemoMakerOnDisk, AFifoWhereAPictureGoesIsNamedAndHoldsNothing)
{
    for (const bool overLeague : {false, true}) {
        SCOPED_TRACE(overLeague ? "--force" : "first run");
        QTemporaryDir outer;
        const QString f = outer.filePath(QStringLiteral("f"));
        if (overLeague)
            CopyProgramFolder(folder.path(), f);
        else
            WriteProgramFolderSettings(f, kDiskKey);
        const QString fifo = f + QStringLiteral("/Images/Logos/Boston.jpg");
        ASSERT_TRUE(QDir().mkpath(QFileInfo(fifo).path()));
        OwnedClear(fifo);
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        const MakerRun run = RunMakerWithin(kMakerHeldCeiling, f, overLeague ? kToToronto : kOwnedFirstRun);
        ASSERT_FALSE(run.held) << "the maker waited on the FIFO";
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_TRUE(run.said.contains(QStringLiteral("L'image %1 n'a pas été écrite : ce nom est déjà pris (c'est un tube "
                                                     "nommé), et le créateur de ligues n'y touche pas.\n")
                                          .arg(fifo)))
            << run.said.toStdString();
        EXPECT_TRUE(OwnedIsFifo(fifo));
        EXPECT_EQ(Leftovers(f), "");
        ExpectWholeNewLeague(f, {}, overLeague ? QStringLiteral("Toronto") : QStringLiteral("Montreal"));
    }
}

// A manager's own files whose names end in ".part" (a download under way, a copy of his) are no
// waiting files of the maker's: they stay, whatever the run comes to, a plain run refused because
// the league exists included.
TEST_F(DemoMakerOnDisk, AManagersPartFilesStayWhateverTheRunComesTo)
{
    const struct {
        const char* what;
        QStringList args;
        const char* fault;
        int exitCode;
    } cases[] = {
        {"a plain run, refused", kOwnedFirstRun, "", 1},
        {"a --force that fails", kToToronto, "3:fail", 1},
        {"a --force", kToToronto, "", 0},
    };
    const std::map<QString, QByteArray> mine{{QStringLiteral("Site/CalendrierComplet.html.part"), "ma page"},
                                             {QStringLiteral("Sauvegarde/Quillmere_Toronto.Idt.part"), "mon téléchargement"},
                                             {QStringLiteral("Sauvegarde/Quillmere.mdb.part"), "ma ligue"},
                                             {QStringLiteral("Database/Vespra.mdb.part-journal"), "mon journal"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir outer;
        const QString f = outer.filePath(QStringLiteral("f"));
        CopyProgramFolder(folder.path(), f);
        for (const auto& [file, bytes] : mine)
            OwnedWrite(f + QLatin1Char('/') + file, bytes);
        const MakerRun run = RunMaker(f, c.args, {std::nullopt, QString::fromUtf8(c.fault), {}});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.errors.toStdString();
        for (const auto& [file, bytes] : mine)
            EXPECT_EQ(FileBytes(f + QLatin1Char('/') + file), bytes) << file.toStdString();
    }
}

// A regular file named Sauvegarde is told as that file, with what to do, not as a record that
// cannot be read; it stays as it was.
TEST(DemoMakerOwnFiles, AFileNamedSauvegardeIsToldAsThatFile)
{
    for (const bool force : {false, true}) {
        SCOPED_TRACE(force);
        QTemporaryDir dir;
        WriteProgramFolderSettings(dir.path(), kDiskKey);
        const QString sauvegarde = dir.filePath(QStringLiteral("Sauvegarde"));
        OwnedWrite(sauvegarde, "mes notes");
        const MakerRun run = RunMaker(dir.path(), force ? kNewLeague : kOwnedFirstRun);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.errors.toStdString(),
                  QStringLiteral("Erreur : Impossible de créer le dossier %1 : « %1 » n'est pas un dossier (c'est un "
                                 "fichier). Déplacez-le, puis réessayez.\n")
                      .arg(sauvegarde)
                      .toStdString());
        EXPECT_EQ(FileBytes(sauvegarde), QByteArray("mes notes"));
    }
}

}  // namespace
