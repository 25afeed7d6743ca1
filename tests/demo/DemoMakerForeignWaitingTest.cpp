// A second writer in the program folder answers the creation of one of the maker's waiting files
// by renaming something of its own over it: a FIFO, or a second name of a file out of the folder.
// The maker never waits on it, never copies, syncs or renames it as its own: the run ends within
// two minutes naming what it found, leaves it as it stands, and the folder's league, the file out
// of the folder included, is as it was.
#include "DemoMakerRuns.h"
#include "maker/DemoProgramFolder.h"
#include "maker/DemoWaitingWritten.h"
#include "platform/SaveFile.h"
#include "support/ChildUnderFileLimit.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using namespace makerdisk;

namespace {

// What the second writer does: a FIFO or a second name of `outsideFile` renamed over the waiting
// name, or a second name `outsideFile` given to the maker's own file.
enum class Answer { Fifo, HardLinkOut, SecondNameOut };

// The maker's run in a child that a second writer answers: as soon as the maker notes it wrote
// `target`, something of the writer's is renamed over it. What the run said ("1", "0 <error>"),
// or nothing when the child did not end within two minutes.
std::optional<QString> RunAnswered(const DemoLeagueOptions& asked, const QString& target, Answer answer,
                                   const QString& outsideFile)
{
    return SaidByChild(
        [&] {
            ::alarm(120);
            SetDemoWaitingWrittenHook([=](const QString& written) {
                if (written != target)
                    return;
                if (answer == Answer::SecondNameOut) {
                    if (::link(QFile::encodeName(target).constData(), QFile::encodeName(outsideFile).constData()) != 0)
                        ::_exit(3);
                    return;
                }
                const QByteArray aside = QFile::encodeName(target + QStringLiteral(".autre"));
                const int placed = answer == Answer::Fifo
                                       ? ::mkfifo(aside.constData(), 0644)
                                       : ::link(QFile::encodeName(outsideFile).constData(), aside.constData());
                if (placed != 0 || ::rename(aside.constData(), QFile::encodeName(target).constData()) != 0)
                    ::_exit(3);
            });
            return true;
        },
        [&] {
            QString error;
            const bool made = MakeDemoLeague(asked, &error);
            return made ? QStringLiteral("1") : QStringLiteral("0 ") + error;
        });
}

// What a second writer puts over the waiting name `swapTarget` once the replacement's record is
// written, every new file checked and synced, before the first rename.
QString swapTarget;
QString swapOutside;
QString swapRecord;
// Once the record has its name: the swap, just before the renames.
void swapAtRecord()
{
    static bool done = false;
    if (done || !QFileInfo::exists(swapRecord))
        return;
    done = true;
    const QByteArray aside = QFile::encodeName(swapTarget + QStringLiteral(".autre"));
    if (::link(QFile::encodeName(swapOutside).constData(), aside.constData()) != 0
        || ::rename(aside.constData(), QFile::encodeName(swapTarget).constData()) != 0)
        ::_exit(3);
}

struct AnsweredName {
    const char* relative;  // the file whose waiting name is answered
};
const AnsweredName kAnsweredNames[] = {
    {"Sauvegarde/Quillmere.mdb"},
    {"Database/Vespra.mdb"},
    {"Sauvegarde/Quillmere_Montreal.Idt"},
    {"Site/AllStarGame.html"},
};

}  // namespace

// Twice at each waiting name, a first run and a --force run: a FIFO renamed over it is named and
// left, and the run ends.
TEST_F(DemoMakerOnDisk, AFifoRenamedOverAWaitingFileEndsTheRunNamingIt)
{
    for (const AnsweredName& name : kAnsweredNames)
        for (const bool force : {false, true}) {
            SCOPED_TRACE(std::string(name.relative) + (force ? " --force" : " first run"));
            QTemporaryDir fresh;
            DemoLeagueOptions asked = options;
            asked.force = force;
            asked.folder = force ? folder.path() : fresh.path();
            const QString target = DemoWaitingPath(asked.folder + QLatin1Char('/') + QString::fromUtf8(name.relative));
            const std::optional<QString> said = RunAnswered(asked, target, Answer::Fifo, {});
            ASSERT_TRUE(said.has_value()) << "the maker waited on the FIFO, or stopped otherwise";
            EXPECT_EQ(said->toStdString(),
                      (QStringLiteral("0 ") + DemoWaitingForeignText(target, QStringLiteral("c'est un tube nommé")))
                          .toStdString());
            struct stat st {};
            ASSERT_EQ(::lstat(QFile::encodeName(target).constData(), &st), 0);
            EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "left where it was";
            ASSERT_EQ(::unlink(QFile::encodeName(target).constData()), 0);
            if (force)
                EXPECT_TRUE(LeagueFiles(folder.path()) == before) << "the old league as it was";
            else
                EXPECT_FALSE(QFileInfo::exists(fresh.filePath(QStringLiteral("Sauvegarde/Quillmere.mdb"))));
            EXPECT_EQ(Leftovers(asked.folder), "");
        }
}

// Three times at the league's waiting name and at its copy's: a second name of a file out of the
// folder renamed over it is named and left, the file out of the folder unchanged, and the old league
// stays.
TEST_F(DemoMakerOnDisk, AHardLinkRenamedOverAWaitingFileIsNeitherCopiedNorRenamedIn)
{
    QTemporaryDir outside;
    const QString victim = outside.filePath(QStringLiteral("victime.txt"));
    WriteTestFile(victim, "précieux");
    struct stat victimBefore {};
    ASSERT_EQ(::lstat(QFile::encodeName(victim).constData(), &victimBefore), 0);
    options.force = true;
    for (const AnsweredName& name : {kAnsweredNames[0], kAnsweredNames[1]})
        for (int run = 0; run < 3; ++run) {
            SCOPED_TRACE(std::string(name.relative) + " run " + std::to_string(run));
            const QString target = DemoWaitingPath(path(name.relative));
            const std::optional<QString> said = RunAnswered(options, target, Answer::HardLinkOut, victim);
            ASSERT_TRUE(said.has_value());
            EXPECT_EQ(said->toStdString(),
                      (QStringLiteral("0 ") + DemoWaitingForeignText(target, QStringLiteral("c'est un autre fichier")))
                          .toStdString());
            struct stat st {};
            ASSERT_EQ(::lstat(QFile::encodeName(target).constData(), &st), 0);
            EXPECT_EQ(st.st_ino, victimBefore.st_ino) << "left where it was";
            EXPECT_EQ(FileBytes(victim), QByteArray("précieux"));
            ASSERT_EQ(::unlink(QFile::encodeName(target).constData()), 0);
            EXPECT_TRUE(LeagueFiles(folder.path()) == before) << "the old league as it was";
            EXPECT_EQ(Leftovers(folder.path()), "");
        }
}

// A second name out of the folder given to the maker's waiting league or copy: never put in place,
// the league would stand under two names.
TEST_F(DemoMakerOnDisk, AWaitingFileGivenASecondNameIsNotPutInPlace)
{
    options.force = true;
    for (const AnsweredName& name : {kAnsweredNames[0], kAnsweredNames[1]}) {
        SCOPED_TRACE(name.relative);
        QTemporaryDir outside;
        const QString second = outside.filePath(QStringLiteral("seconde.mdb"));
        const QString target = DemoWaitingPath(path(name.relative));
        const std::optional<QString> said = RunAnswered(options, target, Answer::SecondNameOut, second);
        ASSERT_TRUE(said.has_value());
        EXPECT_EQ(said->toStdString(),
                  (QStringLiteral("0 ") + DemoWaitingForeignText(target, QStringLiteral("ce fichier porte aussi un autre nom")))
                      .toStdString());
        EXPECT_TRUE(LeagueFiles(folder.path()) == before) << "the old league as it was";
        EXPECT_EQ(Leftovers(folder.path()), "");
    }
}

// A second name of a file out of the folder renamed over the copy's waiting name once everything was
// checked, just before the renames: the league already renamed is taken back, the old league put back
// whole, and what stands at the waiting name is left.
TEST_F(DemoMakerOnDisk, AFileRenamedOverAWaitingNameBeforeItsRenameIsNotRenamedIn)
{
    QTemporaryDir outside;
    const QString victim = outside.filePath(QStringLiteral("victime.txt"));
    WriteTestFile(victim, "précieux");
    options.force = true;
    const QString target = DemoWaitingPath(path("Database/Vespra.mdb"));
    const std::optional<QString> said = SaidByChild(
        [&] {
            ::alarm(120);
            swapTarget = target;
            swapOutside = victim;
            swapRecord = LeagueReplacementRecordPath(folder.path());
            OnRecordNamed(swapRecord, swapAtRecord);
            return true;
        },
        [&] {
            QString error;
            return MakeDemoLeague(options, &error) ? QStringLiteral("1") : QStringLiteral("0 ") + error;
        });
    ASSERT_TRUE(said.has_value());
    EXPECT_EQ(said->toStdString(),
              (QStringLiteral("0 ") + DemoWaitingForeignText(target, QStringLiteral("c'est un autre fichier"))).toStdString());
    EXPECT_EQ(FileBytes(victim), QByteArray("précieux"));
    EXPECT_EQ(FileBytes(target), QByteArray("précieux")) << "left where it was";
    ASSERT_EQ(::unlink(QFile::encodeName(target).constData()), 0);
    EXPECT_TRUE(LeagueFiles(folder.path()) == before) << "the old league put back";
    EXPECT_EQ(Leftovers(folder.path()), "");
}

// What a refused run leaves in a folder it made: the league's folders holding nothing but another's
// files at the maker's waiting names. The next run names those files, which are what stands in its
// way, and leaves them; moved, a league is made there.
TEST(DemoMakerWaitingNamesLeft, AFolderHoldingOnlyAnothersFilesAtWaitingNamesNamesThem)
{
    QTemporaryDir outer;
    const QString f = outer.filePath(QStringLiteral("f"));
    const QString page = f + QStringLiteral("/Site/CalendrierComplet.html.orvalis-part");
    const QString copy = f + QStringLiteral("/Database/Vespra.mdb.orvalis-part");
    DemoLeagueOptions asked;
    asked.folder = f;
    asked.week = 1;
    asked.seed = 99;
    asked.key = kDiskKey;
    const struct {
        const char* what;
        QStringList files;
        QString said;
    } cases[] = {
        {"one", {page},
         QStringLiteral("« %1 » porte un nom que le créateur de ligues réserve à ses fichiers en cours d'écriture, mais ce "
                        "n'en est pas un (c'est un fichier) : le créateur de ligues n'y touche pas. Déplacez-le, puis "
                        "réessayez.")
             .arg(page)},
        {"two", {page, copy},
         QStringLiteral("« %1 » (c'est un fichier) et « %2 » (c'est un fichier) portent des noms que le créateur de ligues "
                        "réserve à ses fichiers en cours d'écriture, mais ce n'en sont pas : le créateur de ligues n'y "
                        "touche pas. Déplacez-les, puis réessayez.")
             .arg(copy, page)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& file : c.files)
            WriteTestFile(file, "le fichier d'un autre");
        QString error;
        EXPECT_FALSE(MakeDemoLeague(asked, &error));
        EXPECT_EQ(error.toStdString(), c.said.toStdString());
        for (const QString& file : c.files) {
            EXPECT_EQ(FileBytes(file), QByteArray("le fichier d'un autre"));
            ASSERT_TRUE(QFile::remove(file));
        }
    }
    QString error;
    EXPECT_TRUE(MakeDemoLeague(asked, &error)) << error.toStdString();
    ExpectWholeNewLeague(f, {}, QStringLiteral("Montreal"));
}
