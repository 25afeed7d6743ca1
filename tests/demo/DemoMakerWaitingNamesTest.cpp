// The demo maker's new files are created only where nothing stands: whatever stands at a name it
// writes under while it works (a file no run's record shows as a maker's, a second name of a file
// out of the folder, a link out of the folder or into it, a link that leads nowhere, a FIFO, a
// socket, a folder) is named with what it is and left as it stands, and nothing is written,
// created or removed through it. A first run replaces none of a manager's files of the league's
// set. A link at a folder of the program folder follows one rule. Each refusal of the system is
// told with its cause. Files inside and outside the folder are compared byte for byte.
#include "DemoMakerRuns.h"
#include "DemoProgramFolders.h"
#include "maker/DemoProgramFolder.h"
#include "support/FileFlags.h"
#include "support/PlaceAtName.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

using namespace makerdisk;

namespace {

const QStringList kWaitingFirstRun = kNewLeague.mid(0, 4);

// Whatever stands at a name the maker writes under while it works, on a first run and with
// --force: the run ends at once naming it and what it is, and not a byte changes or appears,
// inside the folder or out of it. Run in this process: the refusal comes before any league is made.
TEST_F(DemoMakerOnDisk, WhatStandsAtAWaitingNameIsNamedAndNothingGoesThroughIt)
{
    const char* const names[] = {"Database/Vespra.mdb.orvalis-part", "Sauvegarde/Quillmere_Montreal.Idt.orvalis-part",
                                 "Site/AllStarGame.html.orvalis-part", "Sauvegarde/Quillmere.mdb.orvalis-part",
                                 "Sauvegarde/Quillmere.mdb.orvalis-part-journal"};
    for (const bool force : {false, true})
        for (const char* name : names)
            for (const Standing s : {Standing::File, Standing::HardLinkOut, Standing::LinkOut, Standing::LinkIn,
                                     Standing::LinkNowhere, Standing::Fifo, Standing::Socket, Standing::Folder}) {
                SCOPED_TRACE(std::string(force ? "--force " : "first run ") + name + " " + StandingKind(s) + " "
                             + std::to_string(int(s)));
                QTemporaryDir outer;
                const QString f = outer.filePath(QStringLiteral("f"));
                const QString outside = outer.filePath(QStringLiteral("ailleurs"));
                WriteTestFile(outside + QStringLiteral("/victime.txt"), "précieux");
                // The league's files are all a --force looks at before it makes its league.
                if (force)
                    for (const auto& [file, bytes] : before)
                        WriteTestFile(f + QLatin1Char('/') + file, bytes);
                const QString inside = f + QStringLiteral("/Sauvegarde/notes.txt");
                WriteTestFile(inside, "mes notes");
                const QString at = f + QLatin1Char('/') + QString::fromUtf8(name);
                PlaceAtName(s, at, outside, inside);
                const auto folderBefore = EntriesUnder(f);
                const auto outsideBefore = EntriesUnder(outside);
                struct stat stood {};
                ASSERT_EQ(::lstat(QFile::encodeName(at).constData(), &stood), 0);

                DemoLeagueOptions asked = options;
                asked.folder = f;
                asked.seed = 99;
                asked.force = force;
                QString error;
                EXPECT_FALSE(MakeDemoLeague(asked, &error));
                EXPECT_EQ(error.toStdString(),
                          QStringLiteral("« %1 » porte un nom que le créateur de ligues réserve à ses fichiers en cours "
                                         "d'écriture, mais ce n'en est pas un (%2) : le créateur de ligues n'y touche "
                                         "pas. Déplacez-le, puis réessayez.")
                              .arg(at, QString::fromUtf8(StandingKind(s)))
                              .toStdString());
                EXPECT_TRUE(EntriesUnder(outside) == outsideBefore) << "nothing written or made out of the folder";
                EXPECT_TRUE(EntriesUnder(f) == folderBefore) << "the folder as it was, what stood there included";
                struct stat stands {};
                ASSERT_EQ(::lstat(QFile::encodeName(at).constData(), &stands), 0);
                EXPECT_EQ(stands.st_ino, stood.st_ino);
                EXPECT_EQ(stands.st_mode, stood.st_mode);
            }
}

// Several names taken at once are all told in one message.
TEST(DemoMakerWaitingNames, EveryWaitingNameTakenIsToldAtOnce)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("Database/Vespra.mdb.orvalis-part"));
    const QString page = dir.filePath(QStringLiteral("Site/CalendrierEquipe.html.orvalis-part"));
    ASSERT_TRUE(QDir().mkpath(copy));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(page).path()));
    ASSERT_EQ(::mkfifo(QFile::encodeName(page).constData(), 0644), 0);
    const MakerRun run = RunMaker(dir.path(), kWaitingFirstRun);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors.toStdString(),
              QStringLiteral("Erreur : « %1 » (c'est un dossier) et « %2 » (c'est un tube nommé) portent des noms que le "
                             "créateur de ligues réserve à ses fichiers en cours d'écriture, mais ce n'en sont pas : le "
                             "créateur de ligues n'y touche pas. Déplacez-les, puis réessayez.\n")
                  .arg(copy, page)
                  .toStdString());
    EXPECT_TRUE(QFileInfo(copy).isDir());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("Sauvegarde/Quillmere.mdb"))));
}

// The one way the maker writes a new file, as it writes it (the copy, the identity file, the
// pages): what stands at the waiting name when the file is written, put there after every check,
// is kept and named, and nothing goes through it.
TEST(DemoMakerWaitingNames, ANewFileIsWrittenOnlyWhereNothingStandsWhenItIsWritten)
{
    const QString refused = QStringLiteral("Impossible de copier le fichier ligue vers %1");
    for (const Standing s : {Standing::LinkOut, Standing::LinkNowhere, Standing::Fifo, Standing::Folder}) {
        SCOPED_TRACE(int(s));
        QTemporaryDir dir, outside;
        WriteTestFile(outside.filePath(QStringLiteral("victime.txt")), "précieux");
        const QString copy = dir.filePath(QStringLiteral("Database/Vespra.mdb"));
        PlaceAtName(s, DemoWaitingPath(copy), outside.path(), {});
        const auto before = EntriesUnder(outside.path());
        EXPECT_EQ(DemoWriteWaiting(dir.path(), QStringLiteral("Database/Vespra.mdb"), "ligue", refused).toStdString(),
                  QStringLiteral("« %1.orvalis-part » porte un nom que le créateur de ligues réserve à ses fichiers en "
                                 "cours d'écriture, mais ce n'en est pas un (%2) : le créateur de ligues n'y touche pas. "
                                 "Déplacez-le, puis réessayez.")
                      .arg(copy, QString::fromUtf8(StandingKind(s)))
                      .toStdString());
        EXPECT_TRUE(EntriesUnder(outside.path()) == before);
    }
    QTemporaryDir dir;
    EXPECT_EQ(DemoWriteWaiting(dir.path(), QStringLiteral("Site/AllStarGame.html"), "page", refused).toStdString(), "");
    EXPECT_EQ(FileBytes(dir.filePath(QStringLiteral("Site/AllStarGame.html.orvalis-part"))), QByteArray("page"));
}

// The fault library's settings for one run, put back when the case ends.
class WaitingSettings {
public:
    WaitingSettings(std::initializer_list<std::pair<const char*, QString>> values)
    {
        for (const auto& [name, value] : values) {
            m_kept.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            qputenv(name, QFile::encodeName(value));
        }
    }
    ~WaitingSettings()
    {
        for (const Kept& k : m_kept)
            k.set ? qputenv(k.name, k.value) : qunsetenv(k.name);
    }
    WaitingSettings(const WaitingSettings&) = delete;
    WaitingSettings& operator=(const WaitingSettings&) = delete;

private:
    struct Kept {
        const char* name;
        QByteArray value;
        bool set;
    };
    std::vector<Kept> m_kept;
};

// A link to a manager's file out of the folder put at the waiting name of the copy, the identity
// file or a page after the maker looked there, as the league is being made: each is written where
// nothing stands when it is written, so the link is named and kept, and nothing goes through it.
TEST(DemoMakerWaitingNames, ALinkPutAtAWaitingNameWhileTheLeagueIsMadeIsNeverWrittenThrough)
{
    for (const char* name : {"Database/Vespra.mdb", "Sauvegarde/Quillmere_Montreal.Idt", "Site/AllStarGame.html"}) {
        SCOPED_TRACE(name);
        QTemporaryDir dir, outside;
        const QString victim = outside.filePath(QStringLiteral("victime.txt"));
        WriteTestFile(victim, "précieux");
        const QString at = DemoWaitingPath(dir.filePath(QString::fromUtf8(name)));
        const WaitingSettings settings{{"ORVALIS_MAKER_LINK_AFTER", QStringLiteral("/Sauvegarde/Quillmere.mdb.orvalis-part")},
                                       {"ORVALIS_MAKER_LINK_AT", at},
                                       {"ORVALIS_MAKER_LINK_TO", victim}};
        const MakerRun run = RunMaker(dir.path(), kWaitingFirstRun, {std::nullopt, QStringLiteral("1:place-link"), {}});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.errors.toStdString(),
                  QStringLiteral("Erreur : « %1 » porte un nom que le créateur de ligues réserve à ses fichiers en cours "
                                 "d'écriture, mais ce n'en est pas un (c'est un lien) : le créateur de ligues n'y touche "
                                 "pas. Déplacez-le, puis réessayez.\n")
                      .arg(at)
                      .toStdString());
        EXPECT_TRUE(FileBytes(victim) == "précieux") << "written through the link";
        EXPECT_EQ(QFileInfo(at).symLinkTarget(), victim);
        EXPECT_EQ(Leftovers(dir.path()), QDir(dir.path()).relativeFilePath(at).toStdString());
    }
}

// A first run with no league in the folder, over a manager's file at a name of the league's set
// (a file, a second name of a file out of the folder, several at once, another club's identity
// file that a replacement would remove): refused naming each, nothing replaced or written.
TEST(DemoMakerWaitingNames, AFirstRunReplacesNoManagersFileOfTheLeaguesSet)
{
    const struct {
        const char* what;
        QStringList files;
        bool hardLinkOut;
        const char* said;  // %1: the folder
    } cases[] = {
        {"a page", {QStringLiteral("Site/AllStarGame.html")}, false,
         "Le fichier %1/Site/AllStarGame.html existe déjà (utilisez --force pour le remplacer)."},
        {"the identity file", {QStringLiteral("Sauvegarde/Quillmere_Montreal.Idt")}, false,
         "Le fichier %1/Sauvegarde/Quillmere_Montreal.Idt existe déjà (utilisez --force pour le remplacer)."},
        {"the copy", {QStringLiteral("Database/Vespra.mdb")}, false,
         "Le fichier %1/Database/Vespra.mdb existe déjà (utilisez --force pour le remplacer)."},
        {"the copy, a second name of a file out of the folder", {QStringLiteral("Database/Vespra.mdb")}, true,
         "Le fichier %1/Database/Vespra.mdb existe déjà (utilisez --force pour le remplacer)."},
        {"another club's identity file", {QStringLiteral("Sauvegarde/Quillmere_Toronto.Idt")}, false,
         "Le fichier %1/Sauvegarde/Quillmere_Toronto.Idt existe déjà (utilisez --force pour le remplacer)."},
        {"three at once",
         {QStringLiteral("Site/AllStarGame.html"), QStringLiteral("Sauvegarde/Quillmere_Montreal.Idt"),
          QStringLiteral("Database/Vespra.mdb")},
         false,
         "Les fichiers %1/Database/Vespra.mdb, %1/Sauvegarde/Quillmere_Montreal.Idt et %1/Site/AllStarGame.html "
         "existent déjà (utilisez --force pour les remplacer)."},
        {"the whole set, the league with the rest",
         {QStringLiteral("Sauvegarde/Quillmere.mdb"), QStringLiteral("Database/Vespra.mdb"),
          QStringLiteral("Sauvegarde/Quillmere_Montreal.Idt"), QStringLiteral("Site/CalendrierComplet.html"),
          QStringLiteral("Site/CalendrierEquipe.html"), QStringLiteral("Site/AllStarGame.html")},
         false,
         "Le fichier ligue %1/Sauvegarde/Quillmere.mdb et les fichiers %1/Database/Vespra.mdb, "
         "%1/Sauvegarde/Quillmere_Montreal.Idt, %1/Site/CalendrierComplet.html, %1/Site/CalendrierEquipe.html et "
         "%1/Site/AllStarGame.html existent déjà (utilisez --force pour les remplacer)."},
        {"the whole set and three other clubs' identity files, past a few names",
         {QStringLiteral("Sauvegarde/Quillmere.mdb"), QStringLiteral("Database/Vespra.mdb"),
          QStringLiteral("Sauvegarde/Quillmere_Montreal.Idt"), QStringLiteral("Site/CalendrierComplet.html"),
          QStringLiteral("Site/CalendrierEquipe.html"), QStringLiteral("Site/AllStarGame.html"),
          QStringLiteral("Sauvegarde/Quillmere_Boston.Idt"), QStringLiteral("Sauvegarde/Quillmere_Ottawa.Idt"),
          QStringLiteral("Sauvegarde/Quillmere_Toronto.Idt")},
         false,
         "Le fichier ligue %1/Sauvegarde/Quillmere.mdb et les fichiers %1/Database/Vespra.mdb, "
         "%1/Sauvegarde/Quillmere_Montreal.Idt, %1/Site/CalendrierComplet.html, %1/Site/CalendrierEquipe.html, "
         "%1/Site/AllStarGame.html et 3 autres existent déjà (utilisez --force pour les remplacer)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir, outside;
        WriteProgramFolderSettings(dir.path(), kDiskKey);
        const QString theirs = outside.filePath(QStringLiteral("copie.mdb"));
        WriteTestFile(theirs, "la copie du gérant");
        for (const QString& file : c.files) {
            if (c.hardLinkOut) {
                ASSERT_TRUE(QDir().mkpath(QFileInfo(dir.filePath(file)).path()));
                ASSERT_EQ(::link(QFile::encodeName(theirs).constData(), QFile::encodeName(dir.filePath(file)).constData()), 0);
            } else {
                WriteTestFile(dir.filePath(file), "à moi : " + file.toUtf8());
            }
        }
        const auto before = EntriesUnder(dir.path());
        const MakerRun run = RunMaker(dir.path(), kWaitingFirstRun);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.errors.toStdString(),
                  (QStringLiteral("Erreur : ") + QString::fromUtf8(c.said).arg(dir.path()) + QLatin1Char('\n')).toStdString());
        // The folders the maker makes aside, not a file changed or added.
        const auto after = EntriesUnder(dir.path());
        EXPECT_TRUE(after == before) << Names(after);
        EXPECT_EQ(FileBytes(theirs), QByteArray("la copie du gérant"));
    }
}

// A link at Images and one at Sauvegarde go by the same rule: followed where they lead to a
// folder (the league and the pictures written there, where nothing stands; a manager's picture
// there kept); where one leads nowhere or to a file, it is named and nothing is made where it
// leads, the league refused for want of its folder, the pictures noted.
TEST(DemoMakerWaitingNames, LinksAtImagesAndAtSauvegardeFollowTheSameRule)
{
    enum class Leads { Folder, Nowhere, File };
    for (const Leads leads : {Leads::Folder, Leads::Nowhere, Leads::File})
        for (const char* linked : {"Images", "Sauvegarde"}) {
            SCOPED_TRACE(std::string(linked) + " " + std::to_string(int(leads)));
            QTemporaryDir outer;
            const QString f = outer.filePath(QStringLiteral("f"));
            const QString target = outer.filePath(QStringLiteral("autre-disque"));
            const QString link = f + QLatin1Char('/') + QLatin1String(linked);
            WriteProgramFolderSettings(f, kDiskKey);
            if (leads == Leads::Folder)
                WriteTestFile(target + QStringLiteral("/Logos/Montreal.jpg"), "mon logo");
            if (leads == Leads::File)
                WriteTestFile(target, "notes");
            ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
            const auto before = EntriesUnder(outer.path() + QStringLiteral("/autre-disque"));

            const MakerRun run = RunMaker(f, kWaitingFirstRun);
            EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
            const bool images = QLatin1String(linked) == QLatin1String("Images");
            if (leads == Leads::Folder) {
                EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
                EXPECT_EQ(FileBytes(target + QStringLiteral("/Logos/Montreal.jpg")), QByteArray("mon logo"));
                if (images) {
                    EXPECT_TRUE(FileBytes(target + QStringLiteral("/Logos/Anaheim.jpg")).startsWith("\xFF\xD8"));
                } else {
                    EXPECT_TRUE(QFileInfo(target + QStringLiteral("/Quillmere.mdb")).isFile());
                    EXPECT_TRUE(QFileInfo(target + QStringLiteral("/Quillmere_Montreal.Idt")).isFile());
                }
                EXPECT_EQ(Leftovers(outer.path()), "");
                continue;
            }
            const QString standing = QStringLiteral("« %1 » n'est pas un dossier (c'est un lien)").arg(link);
            if (images) {
                EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
                EXPECT_TRUE(run.said.contains(QStringLiteral("Les images du dossier %1/Logos n'ont pas été écrites : ")
                                                  .arg(link)
                                              + standing + QStringLiteral(", et le créateur de ligues n'y touche pas.")))
                    << run.said.toStdString();
                EXPECT_TRUE(QFileInfo(f + QStringLiteral("/Sauvegarde/Quillmere.mdb")).isFile());
            } else {
                EXPECT_EQ(run.exitCode, 1);
                EXPECT_EQ(run.errors.toStdString(), QStringLiteral("Erreur : Impossible de créer le dossier %1 : %2. "
                                                                   "Déplacez-le, puis réessayez.\n")
                                                        .arg(link, standing)
                                                        .toStdString());
            }
            EXPECT_TRUE(EntriesUnder(outer.path() + QStringLiteral("/autre-disque")) == before);
            EXPECT_EQ(QFileInfo::exists(target), leads == Leads::File) << "nothing made where the link leads";
        }
}

// What stands at Site (a file, a link that leads nowhere, a FIFO) is told as at Sauvegarde, and
// stays.
TEST(DemoMakerWaitingNames, WhatStandsAtSiteIsToldAsAtSauvegarde)
{
    for (const Standing s : {Standing::LinkNowhere, Standing::Fifo}) {
        SCOPED_TRACE(int(s));
        QTemporaryDir dir, outside;
        WriteProgramFolderSettings(dir.path(), kDiskKey);
        const QString site = dir.filePath(QStringLiteral("Site"));
        PlaceAtName(s, site, outside.path(), {});
        const MakerRun run = RunMakerWithin(60000, dir.path(), kWaitingFirstRun);
        ASSERT_FALSE(run.held);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.errors.toStdString(),
                  QStringLiteral("Erreur : Impossible de créer le dossier %1 : « %1 » n'est pas un dossier (%2). "
                                 "Déplacez-le, puis réessayez.\n")
                      .arg(site, QString::fromUtf8(StandingKind(s)))
                      .toStdString());
        EXPECT_EQ(QDir(outside.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList());
    }
    QTemporaryDir dir;
    WriteProgramFolderSettings(dir.path(), kDiskKey);
    const QString site = dir.filePath(QStringLiteral("Site"));
    WriteTestFile(site, "mes notes");
    const MakerRun run = RunMaker(dir.path(), kWaitingFirstRun);
    EXPECT_EQ(run.errors.toStdString(),
              QStringLiteral("Erreur : Impossible de créer le dossier %1 : « %1 » n'est pas un dossier (c'est un fichier). "
                             "Déplacez-le, puis réessayez.\n")
                  .arg(site)
                  .toStdString());
    EXPECT_EQ(FileBytes(site), QByteArray("mes notes"));

    // The program folder itself is told the same way when a file stands on its way.
    const QString program = dir.filePath(QStringLiteral("Site/Orvalis"));
    const MakerRun blocked = RunMaker(program, kWaitingFirstRun);
    EXPECT_EQ(blocked.errors.toStdString(),
              QStringLiteral("Erreur : Impossible de créer le dossier %1 : « %2 » n'est pas un dossier (c'est un fichier). "
                             "Déplacez-le, puis réessayez.\n")
                  .arg(program, site)
                  .toStdString());
    EXPECT_EQ(FileBytes(site), QByteArray("mes notes"));
}

// A --force that cannot set an old file aside (an immutable league file) or remove one that goes
// with the old league (the disk's error) says so with the system's error and what to do; the old
// league stays whole.
TEST_F(DemoMakerOnDisk, AReplacementRefusedByAnImmutableLeagueSaysWhy)
{
    const QString league = path("Sauvegarde/Quillmere.mdb");
    if (!SetFileFlag(league, FileFlag::Immutable, true))
        GTEST_SKIP() << "the disk or the user cannot make a file immutable here";
    const MakerRun run = RunMaker(folder.path(), kToToronto);
    SetFileFlag(league, FileFlag::Immutable, false);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors.toStdString(),
              QStringLiteral("Erreur : Impossible de mettre de côté le fichier %1 (il est protégé contre toute "
                             "modification, ou son dossier ne permet pas de le retirer). Demandez à "
                             "l'administrateur de l'ordinateur de retirer la protection de ce dossier ou de ce "
                             "fichier, puis réessayez.\n")
                  .arg(league)
                  .toStdString());
    EXPECT_TRUE(LeagueFiles(folder.path()) == before) << "the old league, byte for byte";
    EXPECT_EQ(Leftovers(folder.path()), "");
}

TEST_F(DemoMakerOnDisk, AReplacementRefusedByTheSystemSaysWhy)
{
    const MakerRun run = RunMaker(folder.path(), kToToronto, {std::nullopt, QStringLiteral("1:fail-remove"), {}});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors.toStdString(),
              QStringLiteral("Erreur : Impossible de retirer le fichier %1 (Le disque a signalé une erreur). Vérifiez le "
                             "disque, puis réessayez.\n")
                  .arg(path("Sauvegarde/Quillmere_Montreal.Idt"))
                  .toStdString());
    EXPECT_TRUE(LeagueFiles(folder.path()) == before) << "the old league, byte for byte";
    EXPECT_EQ(Leftovers(folder.path()), "");
}

}  // namespace
