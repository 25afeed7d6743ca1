// A run of the maker that is refused, whatever refuses it (what stands in its way, a folder that
// is no program folder, a full disk at the league or at a picture), leaves the folder as it found
// it: no folder made, no lock file, no record, no picture, nothing of its own, folders and links
// compared as well as files. A picture that cannot be written for another reason is no refusal:
// it is noted with the system's reason, and the league is made.
#include "DemoMakerRuns.h"
#include "DemoProgramFolders.h"
#include "demo/DemoStars.h"
#include "support/FileFlags.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

using namespace makerdisk;

namespace {

const QStringList kRefusedFirstRun = kNewLeague.mid(0, 4);

std::string RefusedNames(const std::map<QString, QByteArray>& tree)
{
    QStringList names;
    for (const auto& [name, what] : tree)
        names << name;
    return names.join(QStringLiteral(", ")).toStdString();
}

// Each case starts from `outer` holding the program folder `outer/f` as the case puts it (or not
// at all), and the whole of `outer` is compared.
TEST(DemoMakerRefused, ARefusedRunLeavesTheFolderAsItFoundIt)
{
    const struct {
        const char* what;
        std::function<void(const QString&)> place;  // given the program folder
        MakerDisturbance disturbance;
        const char* said;  // %1: the program folder, %2: the first portrait the league's pages show
    } cases[] = {
        {"a file named Site",
         [](const QString& f) {
             WriteProgramFolderSettings(f, kDiskKey);
             WriteTestFile(f + QStringLiteral("/Site"), "mes notes");
         },
         {},
         "Impossible de créer le dossier %1/Site : « %1/Site » n'est pas un dossier (c'est un fichier). Déplacez-le, "
         "puis réessayez."},
        {"a FIFO at a page's waiting name",
         [](const QString& f) {
             ASSERT_TRUE(QDir().mkpath(f + QStringLiteral("/Site")));
             ASSERT_EQ(::mkfifo(QFile::encodeName(f + QStringLiteral("/Site/AllStarGame.html.orvalis-part")).constData(), 0644), 0);
         },
         {},
         "« %1/Site/AllStarGame.html.orvalis-part » porte un nom que le créateur de ligues réserve à ses fichiers en "
         "cours d'écriture, mais ce n'en est pas un (c'est un tube nommé) : le créateur de ligues n'y touche pas. "
         "Déplacez-le, puis réessayez."},
        {"a folder of the manager's",
         [](const QString& f) {
             WriteTestFile(f + QStringLiteral("/notes.txt"), "mes notes");
             WriteTestFile(f + QStringLiteral("/photos/ete.jpg"), "une photo");
         },
         {},
         "Le dossier « %1 » n'est pas un dossier de programme : il contient « notes.txt » et « photos », et rien de ce "
         "qu'un dossier de programme contient (une ligue dans Sauvegarde, sa copie dans Database, Orvalis.ini, les "
         "fichiers que le bureau installe...). Le créateur de ligues n'y écrit rien : indiquez un dossier vide, un "
         "dossier qui n'existe pas encore ou un dossier de programme, puis réessayez."},
        {"a folder to make, the disk full at a picture", [](const QString&) {},
         {std::nullopt, QStringLiteral("1:picture-full"), {}},
         "Impossible d'écrire l'image %1/Images/Joueurs/%2.jpg (Le disque est plein). Libérez de l'espace sur le "
         "disque, puis réessayez."},
        // Past the run's record, which notes the league and its journal.
        {"a folder to make, the disk full at the league", [](const QString&) {}, {rlim_t(1024), {}, {}}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir outer;
        const QString f = outer.filePath(QStringLiteral("f"));
        c.place(f);
        const auto before = EntriesUnder(outer.path(), TreeFolders::Listed);
        const MakerRun run = RunMaker(f, kRefusedFirstRun, c.disturbance);
        EXPECT_EQ(run.exitCode, 1);
        if (c.said) {
            QString said = QString::fromUtf8(c.said);
            said = said.contains(QLatin1String("%2")) ? said.arg(f, demo::PreseasonStarNames().first()) : said.arg(f);
            EXPECT_EQ(run.errors.toStdString(), (QStringLiteral("Erreur : ") + said + QLatin1Char('\n')).toStdString());
        } else {
            EXPECT_TRUE(run.errors.startsWith(QStringLiteral("Erreur : Le fichier ligue %1/Sauvegarde/Quillmere.mdb n'a pas "
                                                             "pu être écrit : ")
                                                  .arg(f)))
                << run.errors.toStdString();
        }
        const auto after = EntriesUnder(outer.path(), TreeFolders::Listed);
        EXPECT_TRUE(after == before) << RefusedNames(after);
    }
}

// Refused at its last step, the first rename, once every picture was drawn: the run leaves none of
// its pictures, nor the folders it made for them.
TEST(DemoMakerRefused, ARunRefusedAfterItsPicturesLeavesNoneOfThem)
{
    QTemporaryDir outer;
    const QString f = outer.filePath(QStringLiteral("f"));
    const MakerRun run = RunMaker(f, kRefusedFirstRun, {std::nullopt, QStringLiteral("1:fail"), {}});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.startsWith(
        QStringLiteral("Erreur : Impossible de mettre en place le fichier %1/Sauvegarde/Quillmere.mdb (").arg(f)))
        << run.errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(f + QStringLiteral("/Images"))) << RefusedNames(EntriesUnder(outer.path(), TreeFolders::Listed));
    EXPECT_TRUE(EntriesUnder(outer.path(), TreeFolders::Listed).empty())
        << RefusedNames(EntriesUnder(outer.path(), TreeFolders::Listed));
}

struct RefusedPictureFolder {
    const char* what;
    const char* folder;
    bool immutable;
    const char* said;  // after their count; %1: the pictures' folder
};

class DemoMakerRefusedPicture : public ::testing::TestWithParam<RefusedPictureFolder> {};

// A picture that cannot be written, its folder leading where no file can be made (/proc) or
// refusing files (immutable), is the picture's: noted with the system's reason, once for its
// folder, and the league is made.
TEST_P(DemoMakerRefusedPicture, APictureThatCannotBeWrittenIsNotedAndTheLeagueIsMade)
{
    {
        const RefusedPictureFolder& c = GetParam();
        QTemporaryDir dir;
        WriteProgramFolderSettings(dir.path(), kDiskKey);
        const QString pictures = dir.filePath(QString::fromUtf8(c.folder));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(pictures).path()));
        if (!c.immutable) {
            ASSERT_EQ(::symlink("/proc", QFile::encodeName(pictures).constData()), 0);
        } else {
            ASSERT_TRUE(QDir().mkpath(pictures));
            if (!SetFileFlag(pictures, FileFlag::Immutable, true))
                GTEST_SKIP() << "the disk or the user cannot make a folder immutable here";
        }
        const MakerRun run = RunMaker(dir.path(), kRefusedFirstRun);
        if (c.immutable)
            SetFileFlag(pictures, FileFlag::Immutable, false);
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_EQ(run.errors.toStdString(), "");
        EXPECT_TRUE(run.said.contains(QString::fromUtf8(c.said).arg(pictures))) << run.said.toStdString();
        EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("Sauvegarde/Quillmere.mdb"))).isFile());
        EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("Sauvegarde/Quillmere_Montreal.Idt"))).isFile());
        EXPECT_EQ(Leftovers(dir.path()), "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, DemoMakerRefusedPicture,
    ::testing::Values(RefusedPictureFolder{"ALinkToProc", "Images/Joueurs", false,
                                           " images du dossier %1 n'ont pas pu être écrites (Le dossier n'existe pas).\n"},
                      RefusedPictureFolder{"AFolderThatRefusesFiles", "Images/Logos", true,
                                           " images du dossier %1 n'ont pas pu être écrites (Ce dossier est protégé "
                                           "contre toute modification).\n"}),
    [](const ::testing::TestParamInfo<RefusedPictureFolder>& info) { return std::string(info.param.what); });

}  // namespace
