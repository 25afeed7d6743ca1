// The maker's files reach the engine through no link at their names: a --force refuses a link at
// the league or at its copy before any league is made, and a link or a second name of another's
// file put at the new league's waiting name or a link at its journal's, at the very moment the
// engine resolves or opens it, is refused; a second name at the journal's name loses only that
// name. In every case nothing is written or made where it leads. A league folder the maker cannot
// write in is told with the system's reason.
#include "DemoMakerRuns.h"
#include "DemoProgramFolders.h"
#include "support/EngineCalls.h"
#include "support/FileFlags.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using namespace makerdisk;

namespace {

QString engineLinksRefusal(const QString& link, const QString& target)
{
    return QStringLiteral("« %1 » est un lien vers « %2 », et non le fichier lui-même : le créateur de ligues ne remplace "
                          "pas un fichier à travers un lien. Remplacez ce lien par une copie du fichier qu'il désigne, ou "
                          "retirez-le, puis réessayez.")
        .arg(link, target);
}

}  // namespace

// A --force over a league or a copy that is a link (out of the folder, to no file, to the other
// file of the set): refused naming it and where it leads, before the engine opens any file, and
// not a byte changes, inside the folder or out of it. Run in this process.
TEST_F(DemoMakerOnDisk, AForceOverALinkAtTheLeagueOrItsCopyIsRefusedBeforeAnyLeagueIsMade)
{
    enum class Leads { Out, Nowhere, OtherOfTheSet };
    for (const char* name : {"Sauvegarde/Quillmere.mdb", "Database/Vespra.mdb"})
        for (const Leads leads : {Leads::Out, Leads::Nowhere, Leads::OtherOfTheSet}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(int(leads)));
            QTemporaryDir outer;
            const QString f = outer.filePath(QStringLiteral("f"));
            const QString outside = outer.filePath(QStringLiteral("ailleurs"));
            WriteTestFile(outside + QStringLiteral("/victime.mdb"), "précieux");
            for (const auto& [file, bytes] : before)
                WriteTestFile(f + QLatin1Char('/') + file, bytes);
            const QString at = f + QLatin1Char('/') + QString::fromUtf8(name);
            const QString other = f + (QLatin1String(name).startsWith(QLatin1String("Sauvegarde"))
                                           ? QStringLiteral("/Database/Vespra.mdb")
                                           : QStringLiteral("/Sauvegarde/Quillmere.mdb"));
            const QString target = leads == Leads::Out       ? outside + QStringLiteral("/victime.mdb")
                                   : leads == Leads::Nowhere ? outside + QStringLiteral("/absente.mdb")
                                                             : other;
            ASSERT_TRUE(QFile::remove(at));
            ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()), 0);
            const auto folderBefore = EntriesUnder(f);
            const auto outsideBefore = EntriesUnder(outside);

            DemoLeagueOptions asked = options;
            asked.folder = f;
            asked.seed = 99;
            asked.force = true;
            QString error;
            int opened = 0;
            {
                const EngineCallWatch watch([&](EngineCallWatch::Call call, const char*) {
                    if (call == EngineCallWatch::Call::Open)
                        ++opened;
                });
                EXPECT_FALSE(MakeDemoLeague(asked, &error));
            }
            EXPECT_EQ(error.toStdString(), engineLinksRefusal(at, target).toStdString());
            EXPECT_EQ(opened, 0) << "the engine opened a file: a league was being made";
            EXPECT_TRUE(EntriesUnder(outside) == outsideBefore) << "nothing written or made out of the folder";
            EXPECT_TRUE(EntriesUnder(f) == folderBefore) << "the folder as it was, the link included";
        }
}

// A link put at the new league's waiting name as the engine resolves it or opens it, or at its
// journal's as the engine creates it, the moment after every check; or a second name of a file out
// of the folder renamed over the waiting name as the engine opens it: the run is refused, naming the
// file. A second name of that file standing at the journal's name from the waiting league's creation
// on holds nothing to play back: the engine takes only its own name away and the league is made.
// Put there as the engine creates its journal, once the league is held, it is never the engine's:
// the run is refused, naming it, and it keeps both its names. Either way the file out of the
// folder is left as it was, nothing made beside it.
TEST(DemoMakerEngineLinks, ALinkOrASecondNamePutAtTheNewLeagueOrItsJournalIsNeverWrittenThrough)
{
    using Call = EngineCallWatch::Call;
    const QString linkAt = QStringLiteral("Un lien se trouve à la place %1 : le moteur des ligues n'ouvre aucun fichier "
                                          "à travers un lien à son nom. Le lien est laissé tel quel ; retirez-le, puis "
                                          "réessayez.");
    const QString notHeld = QStringLiteral("Le fichier ligue « %1.orvalis-part » n'est plus le fichier réservé à son "
                                           "ouverture : un autre fichier a pris son nom entre-temps. Le moteur des "
                                           "ligues n'y écrit rien et le laisse tel quel. Vérifiez qu'aucun autre "
                                           "programme ne travaille dans ce dossier, puis réessayez.");
    const QString made;
    const QString foreign = QStringLiteral("Le fichier « %1.orvalis-part-journal » porte le nom d'un fichier du moteur "
                                           "des ligues, mais n'en vient pas : le moteur n'y écrit rien, ne le retire "
                                           "pas et le laisse tel quel. Déplacez ce fichier hors de ce dossier, puis "
                                           "réessayez.");
    const QString atLeague = linkAt.arg(QStringLiteral("du fichier ligue « %1.orvalis-part »"));
    const QString atJournal = linkAt.arg(QStringLiteral("du journal « %1.orvalis-part-journal »"));
    enum class Put { Link, SecondNameRenamedOver, SecondNameFromTheCreationOn };
    const struct {
        const char* what;
        Call moment;
        const char* suffix;
        Put put;
        const QString& said;
    } cases[] = {
        {"a link at the waiting name, as the engine resolves it", Call::Lstat, "", Put::Link, atLeague},
        {"a link at the waiting name, as the engine opens it", Call::Open, "", Put::Link, atLeague},
        {"a link at the journal's name, as the engine creates it", Call::Open, "-journal", Put::Link, atJournal},
        {"a second name over the waiting name, as the engine opens it", Call::Open, "", Put::SecondNameRenamedOver,
         notHeld},
        {"a second name at the journal's name, as the engine creates it", Call::Open, "-journal",
         Put::SecondNameRenamedOver, foreign},
        {"a second name at the journal's name, from the waiting league's creation on", Call::Lstat, "",
         Put::SecondNameFromTheCreationOn, made},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir, outside;
        // Empty, as the engine takes a new league to be: it would write it whole there.
        const QString victim = outside.filePath(QStringLiteral("victime.mdb"));
        WriteTestFile(victim, "");
        DemoLeagueOptions asked;
        asked.folder = dir.path();
        asked.week = 1;
        asked.seed = 99;
        asked.key = kDiskKey;
        const QString league = DemoLeagueFilePath(asked);
        const QString waiting = league + QStringLiteral(".orvalis-part");
        const QByteArray at = QFile::encodeName(waiting + QString::fromUtf8(c.suffix));
        const QByteArray target = QFile::encodeName(victim);
        bool placed = false;
        QString error;
        {
            const EngineCallWatch watch(
                c.put == Put::Link ? LinkPutAt(c.moment, at, target, placed)
                                   : PutAt(
                                         c.moment, at,
                                         [&](const char* name) {
                                             if (c.put == Put::SecondNameRenamedOver)
                                                 RenameHardLinkOver(target, name);
                                             else
                                                 ASSERT_EQ(::link(target.constData(),
                                                                  (QByteArray(name) + "-journal").constData()),
                                                           0);
                                         },
                                         placed));
            EXPECT_EQ(MakeDemoLeague(asked, &error), c.said.isEmpty());
        }
        ASSERT_TRUE(placed) << "the engine never came to that name";
        if (c.said.isEmpty()) {
            EXPECT_EQ(error.toStdString(), "");
            EXPECT_TRUE(QFileInfo(league).isFile()) << "the league made";
            EXPECT_FALSE(QFileInfo::exists(waiting + QStringLiteral("-journal"))) << "the engine's name taken away";
            struct stat st {};
            ASSERT_EQ(::stat(target.constData(), &st), 0);
            EXPECT_EQ(st.st_nlink, 1u) << "the file out of the folder keeps its own name";
        } else {
            const QString said = QStringLiteral("Le fichier ligue %1 n'a pas pu être écrit : Impossible de créer le "
                                                "fichier ligue « %1.orvalis-part » : %2")
                                     .arg(league, c.said.arg(league));
            EXPECT_EQ(error.toStdString(), said.toStdString());
            EXPECT_FALSE(QFileInfo::exists(league)) << "no league";
            if (&c.said == &foreign) {
                struct stat st {};
                ASSERT_EQ(::lstat(at.constData(), &st), 0) << "the second name left where it was put";
                EXPECT_EQ(st.st_nlink, 2u);
            }
        }
        EXPECT_EQ(QFileInfo(victim).size(), 0) << "nothing written where the link or the second name leads";
        EXPECT_EQ(QDir(outside.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("victime.mdb")})
            << "nothing made beside it";
    }
}

// Sauvegarde cannot be written (immutable): the maker says so with the system's reason, as it does
// for Database and Site, and leaves nothing there.
TEST(DemoMakerEngineLinks, ALeagueFolderThatCannotBeWrittenIsToldWithTheSystemsReason)
{
    QTemporaryDir dir;
    WriteProgramFolderSettings(dir.path(), kDiskKey);
    const QString folder = dir.filePath(QStringLiteral("Sauvegarde"));
    ASSERT_TRUE(QDir().mkpath(folder));
    if (!SetFileFlag(folder, FileFlag::Immutable, true))
        GTEST_SKIP() << "the disk or the user cannot make a folder immutable here";
    DemoLeagueOptions asked;
    asked.folder = dir.path();
    asked.week = 1;
    asked.seed = 99;
    asked.key = kDiskKey;
    QString error;
    const bool made = MakeDemoLeague(asked, &error);
    SetFileFlag(folder, FileFlag::Immutable, false);
    EXPECT_FALSE(made);
    const QString league = DemoLeagueFilePath(asked);
    EXPECT_EQ(error.toStdString(),
              QStringLiteral("Le fichier ligue %1 n'a pas pu être écrit : Impossible de créer le fichier ligue "
                             "« %1.orvalis-part » (Ce dossier est protégé contre toute modification). Demandez à "
                             "l'administrateur de l'ordinateur de retirer la protection du dossier « %2 », puis "
                             "réessayez.")
                  .arg(league, folder)
                  .toStdString());
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), QStringList());
}
