// What a refused run of the demo maker leaves at its names is named, each file, with what to do:
// another's file at a waiting page when the disk then fills, what a protected sub-folder keeps, a
// file another put at the league's name on a first run. Nothing is said of old files where there
// were none, and once what was named is moved, the next run makes the league.
#include "DemoMakerRuns.h"
#include "DemoProgramFolders.h"
#include "data/LeagueReplacement.h"
#include "platform/SaveFile.h"
#include "support/ChildUnderFileLimit.h"
#include "support/FileFlags.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <ostream>
#include <string>

#include <unistd.h>

using namespace makerdisk;

namespace {

const QByteArray kLeftNamedForeign = QByteArrayLiteral("la page d'un autre programme");

// What a run left in `folder`: the entries that were not there before it, folders included.
QStringList LeftNamedNew(const QString& folder, const std::map<QString, QByteArray>& before)
{
    QStringList made;
    for (const auto& [name, what] : EntriesUnder(folder, TreeFolders::Listed))
        if (!before.count(name) || before.at(name) != what)
            made << folder + name;
    return made;
}

// A page's waiting name taken by another's file while the league is made, then a full disk as the
// copy is written: the refusal names that file, which stays; the next run, with room, is refused
// naming it, and makes its league once it is moved.
TEST_F(DemoMakerOnDisk, AFullDiskAfterAnothersFileTookAWaitingPageNamesItAndTheNextRunKeepsIt)
{
    QTemporaryDir outer;
    const QString foreign = outer.filePath(QStringLiteral("page.html"));
    WriteTestFile(foreign, kLeftNamedForeign);
    const QString page = path("Site/CalendrierComplet.html.orvalis-part");
    MakerDisturbance full{std::nullopt, QStringLiteral("1:put-after,1:full-at"), {}, {}};
    full.settings = {{QStringLiteral("ORVALIS_MAKER_PUT_AFTER"), QStringLiteral("CalendrierComplet.html.orvalis-part")},
                     {QStringLiteral("ORVALIS_MAKER_PUT_AT"), page},
                     {QStringLiteral("ORVALIS_MAKER_PUT_FROM"), foreign},
                     {QStringLiteral("ORVALIS_MAKER_FULL_AT"), QStringLiteral("Vespra.mdb.orvalis-part")}};
    const MakerRun refused = RunMaker(folder.path(), kNewLeague, full);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.errors.toStdString(),
              QStringLiteral("Erreur : Impossible de copier le fichier ligue vers %1/Database/Vespra.mdb (%2). %3, puis "
                             "réessayez. « %4 » (c'est un fichier) porte un nom que le créateur de ligues réserve à ses "
                             "fichiers en cours d'écriture, mais ce n'en est pas un : le créateur de ligues le laisse tel "
                             "quel. Déplacez-le avant de relancer le créateur de ligues sur ce dossier.\n")
                  .arg(folder.path(), SaveFileErrorText(ENOSPC), SaveFileAdvice(ENOSPC), page)
                  .toStdString());
    EXPECT_EQ(FileBytes(page), kLeftNamedForeign);
    EXPECT_EQ(Leftovers(folder.path()), "Site/CalendrierComplet.html.orvalis-part");

    const MakerRun next = RunMaker(folder.path(), kNewLeague);
    EXPECT_EQ(next.exitCode, 1);
    EXPECT_EQ(next.errors.toStdString(),
              QStringLiteral("Erreur : « %1 » porte un nom que le créateur de ligues réserve à ses fichiers en cours "
                             "d'écriture, mais ce n'en est pas un (c'est un fichier) : le créateur de ligues n'y touche "
                             "pas. Déplacez-le, puis réessayez.\n")
                  .arg(page)
                  .toStdString());
    EXPECT_EQ(FileBytes(page), kLeftNamedForeign) << "kept by the next run";
    auto files = LeagueFiles(folder.path());
    files.erase(QStringLiteral("Site/CalendrierComplet.html.orvalis-part"));
    EXPECT_TRUE(files == before) << "the old league as it was";

    ASSERT_TRUE(QFile::rename(page, outer.filePath(QStringLiteral("moved.html"))));
    const MakerRun made = RunMaker(folder.path(), kNewLeague);
    EXPECT_EQ(made.exitCode, 0) << made.errors.toStdString();
    ExpectWholeNewLeague(folder.path(), before, QStringLiteral("Montreal"));
    EXPECT_EQ(FileBytes(outer.filePath(QStringLiteral("moved.html"))), kLeftNamedForeign);
}

// A folder protected against change that takes new names but lets none go, taken off when the case
// ends however it ends.
class LeftNamedAppendOnly {
public:
    explicit LeftNamedAppendOnly(const QString& folder) : m_folder(folder) {}
    ~LeftNamedAppendOnly() { SetFileFlag(m_folder, FileFlag::AppendOnly, false); }
    LeftNamedAppendOnly(const LeftNamedAppendOnly&) = delete;
    LeftNamedAppendOnly& operator=(const LeftNamedAppendOnly&) = delete;

private:
    QString m_folder;
};

// A protected sub-folder of the program folder, and whether the run replaces a league.
struct LeftNamedProtected {
    const char* sub;
    bool force;
};

void PrintTo(const LeftNamedProtected& p, std::ostream* out) { *out << p.sub << (p.force ? ", --force" : ", a first run"); }

class DemoMakerProtectedSubFolder : public DemoMakerOnDisk, public ::testing::WithParamInterface<LeftNamedProtected> {};

// A run in a program folder whose Database, Sauvegarde or Site lets no name go, a first run (the
// folder holding only its settings) or a --force: every file the run leaves is named, a first run
// says nothing of old files nor of replacing, and a --force never that old files lost their names;
// once the protection is lifted, the next run makes the league and leaves nothing of the first.
TEST_P(DemoMakerProtectedSubFolder, EveryFileLeftIsNamedAndNoOldFileClaimed)
{
    const auto [sub, force] = GetParam();
    QTemporaryDir outer;
    const QString f = outer.filePath(QStringLiteral("f"));
    if (force)
        CopyProgramFolder(folder.path(), f);
    else
        WriteProgramFolderSettings(f, kDiskKey);
    const QString protectedFolder = f + QLatin1Char('/') + QString::fromLatin1(sub);
    ASSERT_TRUE(QDir().mkpath(protectedFolder));
    const LeftNamedAppendOnly guard(protectedFolder);
    if (!SetFileFlag(protectedFolder, FileFlag::AppendOnly, true))
        GTEST_SKIP() << "the disk or the user cannot make a folder append-only here";
    const auto entries = EntriesUnder(f, TreeFolders::Listed);
    const auto files = LeagueFiles(f);
    const QStringList args = force ? kNewLeague : kNewLeague.mid(0, 4);
    const MakerRun refused = RunMaker(f, args);
    EXPECT_EQ(refused.exitCode, 1);
    const QString& error = refused.errors;
    const QStringList left = LeftNamedNew(f, entries);
    EXPECT_FALSE(left.isEmpty()) << "the protection kept nothing";
    for (const QString& path : left)
        if (!QFileInfo(path).isDir()) {
            EXPECT_TRUE(error.contains(path)) << path.toStdString() << " is not named in: " << error.toStdString();
        }
    if (!force) {
        EXPECT_FALSE(error.contains(QStringLiteral("anciens fichiers"))) << error.toStdString();
        EXPECT_FALSE(error.contains(QStringLiteral("remplacer"))) << error.toStdString();
    }
    EXPECT_FALSE(error.contains(QStringLiteral("n'ont pas tous pu reprendre leur nom"))) << error.toStdString();
    const auto after = LeagueFiles(f);
    for (const auto& [name, bytes] : files)
        EXPECT_TRUE(after.count(name) && after.at(name) == bytes) << name.toStdString() << ": the old league as it was";

    ASSERT_TRUE(SetFileFlag(protectedFolder, FileFlag::AppendOnly, false));
    const MakerRun made = RunMaker(f, args);
    EXPECT_EQ(made.exitCode, 0) << made.errors.toStdString();
    ExpectWholeNewLeague(f, files, QStringLiteral("Montreal"));
    EXPECT_EQ(Leftovers(f), "");
}

INSTANTIATE_TEST_SUITE_P(Folders, DemoMakerProtectedSubFolder,
                         ::testing::Values(LeftNamedProtected{"Database", false}, LeftNamedProtected{"Database", true},
                                           LeftNamedProtected{"Sauvegarde", false}, LeftNamedProtected{"Sauvegarde", true},
                                           LeftNamedProtected{"Site", false}, LeftNamedProtected{"Site", true}),
                         [](const ::testing::TestParamInfo<LeftNamedProtected>& info) {
                             return std::string(info.param.sub) + (info.param.force ? "_Force" : "_FirstRun");
                         });

// What another program puts at the league's name in the moment before the maker gives the new
// league that name (the record written, every file checked): put just before the first rename.
QString leftNamedFolder;
QString leftNamedAt;
void leftNamedPutAtTheLeaguesName()
{
    static bool done = false;
    if (done || !QFileInfo::exists(LeagueReplacementRecordPath(leftNamedFolder)))
        return;
    done = true;
    QFile file(leftNamedAt);
    if (!file.open(QIODevice::NewOnly) || file.write(kLeftNamedForeign) != kLeftNamedForeign.size())
        ::_exit(3);
}

// A first run refused by a file another put at the league's name as the run was about to give it:
// that file is named and kept, no old file is claimed, the run leaves only that file and the
// folder holding it, and once it is moved away the next run makes the league.
TEST_F(DemoMakerOnDisk, AFirstRunRefusedByAFileAtTheLeaguesNameIsSettledOnceItIsMoved)
{
    QTemporaryDir outer;
    DemoLeagueOptions asked = options;
    asked.folder = outer.filePath(QStringLiteral("f"));
    asked.seed = 99;
    const QString league = DemoLeagueFilePath(asked);
    const std::optional<QString> said = SaidByChild(
        [&] {
            ::alarm(120);
            leftNamedFolder = asked.folder;
            leftNamedAt = league;
            OnRecordNamed(LeagueReplacementRecordPath(leftNamedFolder), leftNamedPutAtTheLeaguesName);
            return true;
        },
        [&] {
            QString error;
            return MakeDemoLeague(asked, &error) ? QStringLiteral("1") : QStringLiteral("0 ") + error;
        });
    ASSERT_TRUE(said.has_value());
    EXPECT_EQ(said->toStdString(),
              QStringLiteral("0 Impossible de mettre en place le fichier %1 : « %1 » a pris entre-temps le nom que le "
                             "créateur de ligues lui destinait (c'est un fichier). Le créateur de ligues ne le remplace pas "
                             "et le laisse tel quel : déplacez-le, puis réessayez.")
                  .arg(league)
                  .toStdString());
    EXPECT_EQ(FileBytes(league), kLeftNamedForeign);
    auto entries = EntriesUnder(asked.folder, TreeFolders::Listed);
    EXPECT_EQ(Names(entries), "/Sauvegarde, /Sauvegarde/Quillmere.mdb") << "nothing else of the run's";

    ASSERT_TRUE(QFile::rename(league, outer.filePath(QStringLiteral("moved.mdb"))));
    QString error;
    ASSERT_TRUE(MakeDemoLeague(asked, &error)) << error.toStdString();
    ExpectWholeNewLeague(asked.folder, {}, QStringLiteral("Montreal"));
    EXPECT_EQ(Leftovers(asked.folder), "");
}

// A first run whose undo cannot finish (the copy's name refused, then the league's removal): the
// run keeps its record with the folders it needs, names what stays, and the next run settles it
// and makes the league, a folder of the record's gone meanwhile included.
TEST_F(DemoMakerOnDisk, AFirstRunWhoseUndoCannotFinishKeepsTheFoldersItsRecordNeeds)
{
    QTemporaryDir outer;
    const QString f = outer.filePath(QStringLiteral("f"));
    const MakerRun refused = RunMaker(f, kNewLeague.mid(0, 4), {std::nullopt, QStringLiteral("2:fail,1:fail-remove"), {}});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.errors.toStdString(),
              QStringLiteral("Erreur : Impossible de mettre en place le fichier %1/Database/Vespra.mdb (Le disque a signalé "
                             "une erreur). Vérifiez le disque, puis réessayez. « %1/Sauvegarde/Quillmere.mdb » n'a pas pu "
                             "être retiré (Le disque a signalé une erreur). Vérifiez le disque.%2\n")
                  .arg(f, RunAgainText(f))
                  .toStdString());
    for (const char* needed : {"Sauvegarde", "Database", "Site"})
        EXPECT_TRUE(QFileInfo(f + QLatin1Char('/') + QLatin1String(needed)).isDir()) << needed;
    // A folder the record names, emptied and removed by hand meanwhile, holds nothing to settle: no
    // file is blamed for it.
    ASSERT_TRUE(QDir(f).rmdir(QStringLiteral("Site")));

    const MakerRun next = RunMaker(f, kNewLeague.mid(0, 4));
    EXPECT_EQ(next.exitCode, 0) << next.errors.toStdString();
    EXPECT_TRUE(next.said.startsWith(QStringLiteral("Le remplacement interrompu des fichiers de la ligue du dossier « %1 » "
                                                    "a été annulé : les fichiers qu'il avait mis en place sont retirés.\n")
                                         .arg(f)))
        << next.said.toStdString();
    ExpectWholeNewLeague(f, {}, QStringLiteral("Montreal"));
    EXPECT_EQ(Leftovers(f), "");
}

}  // namespace
