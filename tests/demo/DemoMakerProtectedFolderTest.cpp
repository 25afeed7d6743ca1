// A program folder protected against change the way a folder can be that takes new names but lets
// none go (append-only): the maker could never remove its lock file from it. It says so, naming the
// protection, before it makes anything there; a lock file left there by a run that could not remove
// it (the protection came while it worked) is told as that run's, never as another maker's.
#include "DemoMakerRuns.h"
#include "maker/DemoProgramFolder.h"
#include "maker/DemoWaitingWritten.h"
#include "support/ChildUnderFileLimit.h"
#include "support/FileFlags.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <unistd.h>

using namespace makerdisk;

namespace {

// The folder's protection, taken off when the case ends, however it ends.
class AppendOnlyFolder {
public:
    explicit AppendOnlyFolder(const QString& folder) : m_folder(folder) {}
    ~AppendOnlyFolder() { SetFileFlag(m_folder, FileFlag::AppendOnly, false); }
    AppendOnlyFolder(const AppendOnlyFolder&) = delete;
    AppendOnlyFolder& operator=(const AppendOnlyFolder&) = delete;

private:
    QString m_folder;
};

TEST_F(DemoMakerOnDisk, AnAppendOnlyProgramFolderIsNamedAndItsLeftLockIsNoOtherMakers)
{
    const AppendOnlyFolder guard(folder.path());
    if (!SetFileFlag(folder.path(), FileFlag::AppendOnly, true))
        GTEST_SKIP() << "the disk or the user cannot make a folder append-only here";
    const QString lockFile = path("CreateurLigue-verrou");
    const QString protection =
        QStringLiteral("son dossier est protégé contre toute modification). Demandez à l'administrateur de l'ordinateur "
                       "de retirer la protection du dossier « %1 »")
            .arg(folder.path());
    options.force = true;

    // Protected before the run: refused before anything is made there, twice alike.
    const auto entries = EntriesUnder(folder.path(), TreeFolders::Listed);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        QString error;
        EXPECT_FALSE(MakeDemoLeague(options, &error));
        EXPECT_EQ(error.toStdString(),
                  QStringLiteral("Le dossier « %1 » ne peut pas être réservé pour le créateur de ligue : son fichier de "
                                 "verrou « %2 » ne pourrait pas en être retiré ensuite (%3, puis réessayez.")
                      .arg(folder.path(), lockFile, protection)
                      .toStdString());
        EXPECT_TRUE(EntriesUnder(folder.path(), TreeFolders::Listed) == entries) << "nothing made there";
    }

    // Protected while a run works (as the league is created): the league is made, and the run says
    // its record of its waiting files and its lock file stay, and why.
    ASSERT_TRUE(SetFileFlag(folder.path(), FileFlag::AppendOnly, false));
    const QString league = DemoWaitingPath(DemoLeagueFilePath(options));
    const std::optional<QString> said = SaidByChild(
        [] {
            ::alarm(120);
            return true;
        },
        [&] {
            SetDemoWaitingWrittenHook([&](const QString& written) {
                if (written == league && !SetFileFlag(folder.path(), FileFlag::AppendOnly, true))
                    ::_exit(3);
            });
            QString error, told;
            return MakeDemoLeague(options, &error, &told) ? QStringLiteral("1\n") + told : QStringLiteral("0 ") + error;
        });
    ASSERT_TRUE(said.has_value());
    EXPECT_EQ(said->toStdString(),
              QStringLiteral("1\nLe fichier %1 n'a pas pu être retiré (%3 : le prochain créateur de ligues le retirera "
                             "alors.\nLe fichier de verrou « %2 » n'a pas pu être retiré (%3 : le prochain créateur de "
                             "ligue le reprendra alors.")
                  .arg(path("CreateurLigue-attente"), lockFile, protection)
                  .toStdString());
    EXPECT_TRUE(QFileInfo::exists(lockFile));
    const auto made = LeagueFiles(folder.path());
    EXPECT_NE(made.at(QStringLiteral("Sauvegarde/Quillmere.mdb")), before.at(QStringLiteral("Sauvegarde/Quillmere.mdb")));

    // The next run, the folder still protected, knows that lock file for the ended run's.
    const auto left = EntriesUnder(folder.path(), TreeFolders::Listed);
    QString error;
    EXPECT_FALSE(MakeDemoLeague(options, &error));
    EXPECT_EQ(error.toStdString(),
              QStringLiteral("Le dossier « %1 » ne peut pas être réservé pour le créateur de ligue : son fichier de "
                             "verrou « %2 » a été laissé par un créateur de ligue qui ne tourne plus et qui n'a pas pu le "
                             "retirer (%3, puis réessayez : le créateur de ligue reprendra alors ce fichier.")
                  .arg(folder.path(), lockFile, protection)
                  .toStdString());
    EXPECT_TRUE(EntriesUnder(folder.path(), TreeFolders::Listed) == left) << "nothing made there";

    // The protection taken off, the next run takes that lock file over and replaces the league.
    ASSERT_TRUE(SetFileFlag(folder.path(), FileFlag::AppendOnly, false));
    EXPECT_TRUE(MakeDemoLeague(options, &error)) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(lockFile));
    EXPECT_EQ(Leftovers(folder.path()), "");
}

}  // namespace
