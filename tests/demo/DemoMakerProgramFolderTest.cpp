// Which folders the maker fills: a program folder is known by what only the program writes there,
// never by a name a desktop gives its own folders. A home in any language, a folder of the user's
// pictures or music, and a folder that cannot be listed are refused and left as they were; an
// empty folder, a folder the maker made and the desk's own program folder are filled.
#include "DemoProgramFolders.h"
#include "DemoMakerRuns.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <sys/stat.h>

using namespace makerdisk;

namespace {

const QStringList kFolderFirstRun = kNewLeague.mid(0, 4);

void MakeFolders(const QString& folder, const QStringList& subs)
{
    for (const QString& sub : subs)
        ASSERT_TRUE(QDir(folder).mkpath(sub)) << sub.toStdString();
}

void MakeFrenchHome(const QString& f)
{
    MakeFolders(f, {QStringLiteral("Bureau"), QStringLiteral("Documents"), QStringLiteral("Images"),
                    QStringLiteral("Musique"), QStringLiteral("Modèles"), QStringLiteral("Public"),
                    QStringLiteral("Téléchargements"), QStringLiteral("Vidéos")});
    WriteTestFile(f + QStringLiteral("/Images/vacances.jpg"), "une photo");
    WriteTestFile(f + QStringLiteral("/.bashrc"), "export EDITOR=nano\n");
}

void MakeEnglishHome(const QString& f)
{
    MakeFolders(f, {QStringLiteral("Desktop"), QStringLiteral("Documents"), QStringLiteral("Downloads"),
                    QStringLiteral("Music"), QStringLiteral("Pictures"), QStringLiteral("Public"),
                    QStringLiteral("Templates"), QStringLiteral("Videos")});
    WriteTestFile(f + QStringLiteral("/Pictures/holiday.jpg"), "a photo");
    WriteTestFile(f + QStringLiteral("/.bashrc"), "export EDITOR=nano\n");
}

QString Refusal(const QString& f, const QString& held)
{
    return QStringLiteral("Erreur : Le dossier « %1 » n'est pas un dossier de programme : il contient %2, et rien de "
                          "ce qu'un dossier de programme contient (une ligue dans Sauvegarde, sa copie dans Database, "
                          "Orvalis.ini, les fichiers que le bureau installe...). Le créateur de ligues n'y écrit rien : "
                          "indiquez un dossier vide, un dossier qui n'existe pas encore ou un dossier de programme, "
                          "puis réessayez.\n")
        .arg(f, held);
}

QString Unlisted(const QString& f, const char* why, const char* advice)
{
    return QStringLiteral("Erreur : Le dossier « %1 » ne peut pas être lu (%2) : le créateur de ligues ne peut pas voir "
                          "ce qu'il contient, et n'y écrit rien. %3, puis réessayez.\n")
        .arg(f, QString::fromUtf8(why), QString::fromUtf8(advice));
}

// Each case starts from `outer` holding the program folder `outer/f` as the case puts it, and the
// whole of `outer` is compared: a refused run makes, writes and removes nothing.
TEST(DemoMakerProgramFolder, AFolderOfTheUsersOwnIsRefusedAndLeftAsItWas)
{
    const struct {
        const char* what;
        std::function<void(const QString&)> place;
        std::function<QString(const QString&)> said;
        QString fault;
    } cases[] = {
        {"a French home", MakeFrenchHome,
         [](const QString& f) { return Refusal(f, QStringLiteral("notamment « .bashrc », « Bureau » et « Documents »")); }, {}},
        {"an English home", MakeEnglishHome,
         [](const QString& f) { return Refusal(f, QStringLiteral("notamment « .bashrc », « Desktop » et « Documents »")); }, {}},
        {"only the user's pictures",
         [](const QString& f) { WriteTestFile(f + QStringLiteral("/Images/vacances.jpg"), "une photo"); },
         [](const QString& f) { return Refusal(f, QStringLiteral("« Images »")); }, {}},
        {"music and a help folder",
         [](const QString& f) {
             WriteTestFile(f + QStringLiteral("/Musique/chanson.mp3"), "une chanson");
             MakeFolders(f, {QStringLiteral("Aide")});
         },
         [](const QString& f) { return Refusal(f, QStringLiteral("« Aide » et « Musique »")); }, {}},
        // One of the desk's pictures at its place is chance, and so is a folder of backups.
        {"a backup folder and one of the desk's pictures",
         [](const QString& f) {
             WriteTestFile(f + QStringLiteral("/Sauvegarde/lettre.odt"), "une lettre");
             WriteTestFile(f + QStringLiteral("/Images/Logos/Montreal.gif"), "un logo");
         },
         [](const QString& f) { return Refusal(f, QStringLiteral("« Images » et « Sauvegarde »")); }, {}},
        {"a folder that may not be read",
         [](const QString& f) { WriteTestFile(f + QStringLiteral("/notes.txt"), "mes notes"); },
         [](const QString& f) {
             return Unlisted(f, "Vous n'avez pas le droit de lire ce dossier",
                             "Donnez-vous le droit de lire ce dossier (ou demandez-le à l'administrateur de "
                             "l'ordinateur), ou indiquez-en un autre");
         },
         QStringLiteral("1:unlistable")},
        // Its first entry read, the rest of it could be anything.
        {"a listing the disk breaks off",
         [](const QString& f) {
             WriteTestFile(f + QStringLiteral("/notes.txt"), "mes notes");
             WriteTestFile(f + QStringLiteral("/photos/ete.jpg"), "une photo");
         },
         [](const QString& f) {
             return Unlisted(f, "Le disque n'a pas pu lire le dossier", "Vérifiez le disque, ou indiquez un autre dossier");
         },
         QStringLiteral("1:listing-eio")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir outer;
        const QString f = outer.filePath(QStringLiteral("f"));
        ASSERT_TRUE(QDir().mkpath(f));
        c.place(f);
        const auto before = EntriesUnder(outer.path(), TreeFolders::Listed);
        if (!c.fault.isEmpty())
            qputenv("ORVALIS_MAKER_UNLISTABLE", QFile::encodeName(f));
        const MakerRun run = RunMaker(f, kFolderFirstRun, {std::nullopt, c.fault, {}});
        qunsetenv("ORVALIS_MAKER_UNLISTABLE");
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.errors.toStdString(), c.said(f).toStdString());
        EXPECT_TRUE(EntriesUnder(outer.path(), TreeFolders::Listed) == before);
    }
}

// A program folder is filled, and what stood in it before (the desk's files, the user's own) stays
// as it was; a folder the maker made is made again with --force.
TEST(DemoMakerProgramFolder, AnEmptyFolderAFolderTheMakerMadeAndTheDesksOwnAreFilled)
{
    const struct {
        const char* what;
        std::function<void(const QString&)> place;
        bool force;
    } cases[] = {
        {"an empty folder", [](const QString&) {}, false},
        {"the desk's own program folder", MakeDeskProgramFolder, false},
        {"a folder the maker made",
         [](const QString& f) {
             const MakerRun first = RunMaker(f, kFolderFirstRun + QStringList{QStringLiteral("--team"), QStringLiteral("Toronto")});
             ASSERT_EQ(first.exitCode, 0) << first.errors.toStdString();
             // The user's own beside it.
             WriteTestFile(f + QStringLiteral("/Images/vacances.jpg"), "une photo");
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString f = dir.filePath(QStringLiteral("f"));
        ASSERT_TRUE(QDir().mkpath(f));
        c.place(f);
        std::map<QString, QByteArray> kept = EntriesUnder(f);
        for (const auto& [name, bytes] : LeagueFiles(f))
            kept.erase(QLatin1Char('/') + name);
        const MakerRun run = RunMaker(f, c.force ? kNewLeague : kFolderFirstRun);
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        if (run.exitCode != 0)
            continue;
        ExpectWholeNewLeague(f, {}, QStringLiteral("Montreal"));
        const auto after = EntriesUnder(f);
        for (const auto& [name, what] : kept) {
            const auto found = after.find(name);
            EXPECT_TRUE(found != after.end() && found->second == what) << name.toStdString();
        }
        EXPECT_EQ(Leftovers(f), "");
    }
}

}  // namespace
