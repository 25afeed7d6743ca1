// Which folders the maker fills: a program folder is known by what only the program writes there,
// each under its exact name, never by a name a desktop gives its own folders nor by a file's
// ending. A home in any language, a folder of the user's pictures or music, a home with names like
// the program's, and a folder that cannot be listed are refused and left as they were, what they
// hold named from its bytes; an empty folder, a folder the maker made and the desk's own program
// folder are filled.
#include "DemoProgramFolders.h"
#include "DemoMakerRuns.h"
#include "maker/DemoProgramFolderPolicy.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A home as the desktop makes it, with the user's pictures and music: what the maker would fill.
void MakeSmallHome(const QString& f)
{
    MakeFolders(f, {QStringLiteral("Documents")});
    WriteTestFile(f + QStringLiteral("/Images/vacances.jpg"), "une photo");
    WriteTestFile(f + QStringLiteral("/Musique/chanson.mp3"), "une chanson");
    WriteTestFile(f + QStringLiteral("/.bashrc"), "export EDITOR=nano\n");
}

// A small home and, beside it, files of the user's own at `names`.
std::function<void(const QString&)> SmallHomeWith(const QStringList& names)
{
    return [names](const QString& f) {
        MakeSmallHome(f);
        for (const QString& name : names)
            WriteTestFile(f + QLatin1Char('/') + name, "au gré de l'utilisateur");
    };
}

// Every path under `folder` as the bytes the system gives: names that are not UTF-8 included,
// which the toolkit's listing cannot tell apart.
std::set<std::string> NamesInBytes(const QString& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(QFile::encodeName(folder).toStdString()))
        names.insert(entry.path().native());
    return names;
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
        // Neither a folder's name nor a file's ending makes a program folder: « Sauvegarde » is the
        // French for a backup, « .mdb » another database program's.
        {"a home with a backup folder of its own", SmallHomeWith({QStringLiteral("Sauvegarde/compta.mdb")}),
         [](const QString& f) { return Refusal(f, QStringLiteral("notamment « .bashrc », « Documents » et « Images »")); }, {}},
        {"a home with an identity file's ending", SmallHomeWith({QStringLiteral("Sauvegarde/notes.Idt")}),
         [](const QString& f) { return Refusal(f, QStringLiteral("notamment « .bashrc », « Documents » et « Images »")); }, {}},
        {"a home with the waiting mark inside a name", SmallHomeWith({QStringLiteral("Site/x.orvalis-part.txt")}),
         [](const QString& f) { return Refusal(f, QStringLiteral("notamment « .bashrc », « Documents » et « Images »")); }, {}},
        {"a home with the lock file's name and more", SmallHomeWith({QStringLiteral("CreateurLigue-verrou.old")}),
         [](const QString& f) {
             return Refusal(f, QStringLiteral("notamment « .bashrc », « CreateurLigue-verrou.old » et « Documents »"));
         },
         {}},
        // Each of the program's names but one letter, one ending, one club or one digit.
        {"a home with names like the program's",
         [](const QString& f) {
             SmallHomeWith({QStringLiteral("Sauvegarde/Quillmere.mdb.bak"), QStringLiteral("Sauvegarde/quillmere.mdb"),
                            QStringLiteral("Sauvegarde/Quillmere_Quebec.Idt"), QStringLiteral("Sauvegarde/Ligue.mdb.orvalis-part"),
                            QStringLiteral("Sauvegarde/Quillmere.mdb.orvalis-part.txt"),
                            QStringLiteral("Site/index.html.orvalis-part"), QStringLiteral("Database/Vespra.mdb.old"),
                            QStringLiteral("Orvalis.ini.bak"), QStringLiteral("CreateurLigue-verrou-reprise-0123456789abcdeg"),
                            QStringLiteral("CreateurLigue-verrou-reprise-0123456789ABCDEF")})(f);
             // A folder under the league's name holds no league.
             MakeFolders(f, {QStringLiteral("Sauvegarde/Quillmere.mdb")});
         },
         [](const QString& f) {
             return Refusal(f, QStringLiteral("notamment « .bashrc », « CreateurLigue-verrou-reprise-0123456789ABCDEF » et "
                                              "« CreateurLigue-verrou-reprise-0123456789abcdeg »"));
         },
         {}},
        // Shown from their bytes: decoded first, both would read « caf� ».
        {"names that are not UTF-8",
         [](const QString& f) {
             for (const char* name : {"/caf\xe9", "/caf\xe8"}) {
                 const int fd = ::open((QFile::encodeName(f) + name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
                 ASSERT_GE(fd, 0) << name;
                 ::close(fd);
             }
         },
         [](const QString& f) { return Refusal(f, QStringLiteral("« caf\\xe8 » et « caf\\xe9 »")); }, {}},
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
        const std::set<std::string> namesBefore = NamesInBytes(outer.path());
        if (!c.fault.isEmpty())
            qputenv("ORVALIS_MAKER_UNLISTABLE", QFile::encodeName(f));
        const MakerRun run = RunMaker(f, kFolderFirstRun, {std::nullopt, c.fault, {}});
        qunsetenv("ORVALIS_MAKER_UNLISTABLE");
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.errors.toStdString(), c.said(f).toStdString());
        EXPECT_TRUE(EntriesUnder(outer.path(), TreeFolders::Listed) == before);
        EXPECT_TRUE(NamesInBytes(outer.path()) == namesBefore);
        // The toolkit removes only names it can decode.
        std::error_code ignored;
        std::filesystem::remove_all(QFile::encodeName(f).toStdString(), ignored);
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

// Each name only the program writes makes a program folder on its own, beside a home's own files:
// the league's names, the maker's lock, its take-over tokens, its record of its waiting files and
// its waiting names (whatever stands at one), the record of a replacement under way, the program's settings.
TEST(DemoMakerProgramFolder, EachNameOnlyTheProgramWritesMakesAProgramFolder)
{
    const struct {
        const char* name;
        bool folder;  // a folder stands there, not a file
    } names[] = {
        {"Sauvegarde/Quillmere.mdb", false},
        {"Sauvegarde/Quillmere_Toronto.Idt", false},
        {"Database/Vespra.mdb", false},
        {"Sauvegarde/RemplacementLigue.en-cours", false},
        {"CreateurLigue-verrou", false},
        {"CreateurLigue-attente", false},
        {"CreateurLigue-verrou-reprise-0123456789abcdef", false},
        {"CreateurLigue-verrou-reprise-0123456789abcdef-reprise-fedcba9876543210", false},
        {"Orvalis.ini", false},
        {"Orvalis.log", false},
        {"LocalSettings.mlt", false},
        {"Sauvegarde/Quillmere.mdb.orvalis-part", false},
        {"Sauvegarde/Quillmere.mdb.orvalis-part-journal", false},
        {"Sauvegarde/Quillmere_Boston.Idt.orvalis-part", false},
        {"Database/Vespra.mdb.orvalis-part", false},
        {"Site/AllStarGame.html.orvalis-part", false},
        {"Site/CalendrierComplet.html.orvalis-part", true},
    };
    for (const auto& n : names) {
        SCOPED_TRACE(n.name);
        QTemporaryDir dir;
        MakeSmallHome(dir.path());
        const QString path = dir.filePath(QString::fromLatin1(n.name));
        if (n.folder)
            MakeFolders(dir.path(), {QString::fromLatin1(n.name)});
        else
            WriteTestFile(path, "");
        EXPECT_EQ(DemoNotAProgramFolder(dir.path()).toStdString(), "");
    }
}

}  // namespace
