// The demo maker's --force on a folder that already has a league, run as the real program in a
// process of its own: on a full disk (its file size limited, so that its writes fail), against a
// league another process holds, beside another maker, with a rename that fails or a kill between
// two renames (a fault library loaded into it), and over the old files' crash journals. After
// each, the folder holds the whole old league (league, copy, identity file, site pages), byte for
// byte, or the whole new one, with nothing beside it.
#include "DemoMakerRuns.h"
#include "demo/DemoSite.h"
#include "support/FileFlags.h"
#include "support/ScriptedDialogs.h"
#include "shell/frmDepart.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>

using namespace makerdisk;

namespace {

TEST_F(DemoMakerOnDisk, AFullDiskLeavesTheLeagueItsCopyItsIdentityFileAndItsSiteAsTheyWere)
{
    // Nothing can be written at all, not even the folder's lock file; nothing past the lock file;
    // the disk fills in the middle of the league's files, at the largest page of its site, which
    // is named as the page it is, not as the league file.
    const std::pair<rlim_t, const char*> limits[] = {
        {0, "Erreur : Le dossier « %1 » ne peut pas être réservé pour le créateur de ligue : le fichier de verrou "
            "« %1/CreateurLigue-verrou » ne peut pas y être écrit (Le fichier dépasse la taille permise sur ce "
            "disque). Libérez de l'espace sur le disque, puis réessayez.\n"},
        {256, "Erreur : Impossible d'écrire le fichier %1/CreateurLigue-attente (Le fichier dépasse la taille permise "
              "sur ce disque). Libérez de l'espace sur le disque, puis réessayez.\n"},
        {256 * 1024, "Erreur : La page %1/Site/CalendrierEquipe.html du site de la ligue n'a pas pu être écrite (Le "
                     "fichier dépasse la taille permise sur ce disque). Libérez de l'espace sur le disque, puis "
                     "réessayez.\n"},
    };
    for (const auto& [limit, said] : limits) {
        SCOPED_TRACE(limit);
        const MakerRun run = RunMakerWithForce(folder.path(), limit);
        EXPECT_NE(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_EQ(run.errors.toStdString(), QString::fromUtf8(said).arg(folder.path()).toStdString());
        const auto after = LeagueFiles(folder.path());
        EXPECT_EQ(Names(after), Names(before)) << "no temporary file is left behind";
        EXPECT_TRUE(after == before) << "the league, its copy, its identity file and its site are untouched";
        // The message sends the manager to the log only when the line is there.
        const QFileInfo log(folder.filePath(QStringLiteral("Orvalis.log")));
        EXPECT_TRUE(!run.errors.contains(QStringLiteral("Orvalis.log")) || log.size() > 0) << run.errors.toStdString();
    }

    // With room again, the league is replaced whole, and nothing is left beside it.
    const MakerRun run = RunMakerWithForce(folder.path(), std::nullopt);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ExpectWholeNewLeague(folder.path(), before, QStringLiteral("Montreal"));
}

TEST_F(DemoMakerOnDisk, ALeagueADeskHoldsIsRefusedWithTheDesksMessageAndLeftAlone)
{
    // The desk opens the league under Sauvegarde or, by default, its copy under Database.
    for (const QString& relative : {QStringLiteral("Sauvegarde/Quillmere.mdb"), QStringLiteral("Database/Vespra.mdb")}) {
        SCOPED_TRACE(relative.toStdString());
        const QString path = folder.filePath(relative);
        std::shared_ptr<LeagueDb> desk = LeagueDb::Open(path, kDiskKey);
        const MakerRun run = RunMakerWithForce(folder.path(), std::nullopt);
        EXPECT_NE(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_EQ(run.errors.toStdString(),
                  QStringLiteral("Erreur : Le fichier ligue « %1 » est déjà utilisé par un autre bureau du DG. Fermez "
                                 "l'autre bureau avant d'ouvrir cette ligue.\n")
                      .arg(path)
                      .toStdString());
        EXPECT_EQ(desk->Scalar(QStringLiteral("SELECT count(*) FROM tblTeam")).toInt(), 30) << "still the desk's";
        desk.reset();
        EXPECT_TRUE(LeagueFiles(folder.path()) == before);
    }
}

// A second maker on a folder is refused at once, whether the folder has a league yet or not, and
// the first makes its whole league: the second neither removes the first's files nor puts its own
// among them.
TEST_F(DemoMakerOnDisk, ASecondMakerIsRefusedAndTheFirstMakesItsWholeLeague)
{
    QTemporaryDir empty;
    for (const QString& where : {folder.path(), empty.path()}) {
        SCOPED_TRACE(where.toStdString());
        const auto old = LeagueFiles(where);
        auto first = StartMaker(where, kNewLeague + QStringList{QStringLiteral("--team"), QStringLiteral("Toronto")});
        ASSERT_TRUE(first->waitForStarted());
        // The first is under way once it holds the folder, or, were it not to, once it writes its files.
        const int dir = ::open(QFile::encodeName(where).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(dir, 0);
        while (::flock(dir, LOCK_EX | LOCK_NB) == 0 && !QFileInfo::exists(where + "/Sauvegarde/Quillmere.mdb.orvalis-part")) {
            ::flock(dir, LOCK_UN);
            ASSERT_FALSE(first->waitForFinished(5)) << "the first maker ended before it was seen at work";
        }
        ::flock(dir, LOCK_UN);
        ::close(dir);

        const MakerRun second = RunMaker(where, {QStringLiteral("--week"), QStringLiteral("2"), QStringLiteral("--seed"),
                                                 QStringLiteral("7"), QStringLiteral("--force")});
        EXPECT_EQ(second.exitCode, 1) << second.errors.toStdString();
        EXPECT_EQ(second.errors.toStdString(),
                  QStringLiteral("Erreur : Un autre créateur de ligue remplit déjà le dossier « %1 ». Attendez qu'il "
                                 "ait terminé, puis réessayez.\n")
                      .arg(QDir::toNativeSeparators(where))
                      .toStdString());
        const MakerRun run = FinishMaker(*first);
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        ExpectWholeNewLeague(where, old, QStringLiteral("Toronto"));
    }
}

// A rename that fails part-way through the replacement, or a file that cannot be replaced, is
// reported, and the old league, copy, identity file and pages are all put back.
TEST_F(DemoMakerOnDisk, AReplacementThatFailsPartWayPutsEveryOldFileBack)
{
    const struct {
        const char* fault;  // empty: a folder stands in place of the copy
        const char* message;
    } cases[] = {
        {"2:fail", "Erreur : Impossible de remplacer le fichier %1/Database/Vespra.mdb (Le disque a signalé une erreur). "
                   "Vérifiez le disque, puis réessayez."},
        {"3:fail", "Erreur : Impossible de mettre en place le fichier %1/Sauvegarde/Quillmere_Toronto.Idt (Le disque a "
                   "signalé une erreur). Vérifiez le disque, puis réessayez."},
        {"6:fail", "Erreur : Impossible de remplacer le fichier %1/Site/AllStarGame.html (Le disque a signalé une erreur). "
                   "Vérifiez le disque, puis réessayez."},
        {"", "Erreur : « %1/Database/Vespra.mdb » n'est pas un fichier : déplacez-le, puis réessayez."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        const bool folderInPlace = !*c.fault;
        QByteArray copy;
        if (folderInPlace) {
            copy = FileBytes(path("Database/Vespra.mdb"));
            ASSERT_TRUE(QFile::remove(path("Database/Vespra.mdb")));
            ASSERT_TRUE(QDir().mkpath(path("Database/Vespra.mdb")));
        }
        // As the desk's earlier openings left it (each records what its file is).
        const auto expected = LeagueFiles(folder.path());
        const MakerRun run = RunMaker(folder.path(), kNewLeague + QStringList{QStringLiteral("--team"), QStringLiteral("Toronto")},
                                      {std::nullopt, QString::fromUtf8(c.fault), {}});
        EXPECT_EQ(run.exitCode, 1) << run.errors.toStdString();
        EXPECT_EQ(run.errors.toStdString(), QString::fromUtf8(c.message).arg(folder.path()).toStdString() + "\n");
        const auto after = LeagueFiles(folder.path());
        EXPECT_EQ(Names(after), Names(expected));
        EXPECT_TRUE(after == expected) << "the old files, byte for byte";
        EXPECT_EQ(DeskOpening(path("Sauvegarde/Quillmere.mdb")), "");
        if (folderInPlace) {
            EXPECT_TRUE(QFileInfo(path("Database/Vespra.mdb")).isDir());
            ASSERT_TRUE(QDir().rmdir(path("Database/Vespra.mdb")));
            QFile file(path("Database/Vespra.mdb"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(copy);
        }
    }
}

// A maker killed between two renames leaves a mix the desk refuses to open; the next run of the
// maker, whatever it was asked, first puts the old files back (the new ones did not all have
// their names) or finishes (they did, and only the old ones' second names were left).
TEST_F(DemoMakerOnDisk, AReplacementCutShortByAKillIsRefusedByTheDeskThenSettledByTheNextMaker)
{
    const struct {
        const char* fault;
        bool finished;
    } cases[] = {{"2:kill", false}, {"4:kill", false}, {"1:kill-cleanup", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // As the desk's earlier openings left it (each records what its file is).
        const auto old = LeagueFiles(folder.path());
        const MakerRun killed = RunMaker(folder.path(), kNewLeague + QStringList{QStringLiteral("--team"), QStringLiteral("Toronto")},
                                         {std::nullopt, QString::fromUtf8(c.fault), {}});
        EXPECT_TRUE(killed.killed) << killed.errors.toStdString();
        const QString refused = QStringLiteral(
            "Le remplacement des fichiers de la ligue du dossier « %1 » a été interrompu : le fichier ligue, sa "
            "copie et le fichier d'identité peuvent appartenir à deux ligues différentes. Relancez le créateur de "
            "ligues (orvalis-demo-league) sur ce dossier pour achever ou annuler le remplacement, ou restaurez une "
            "sauvegarde du dossier, puis ouvrez la ligue de nouveau.").arg(folder.path());
        EXPECT_EQ(DeskOpening(path("Sauvegarde/Quillmere.mdb")).toStdString(), "[refus] " + refused.toStdString());
        EXPECT_EQ(DeskOpening(path("Database/Vespra.mdb")).toStdString(), "[refus] " + refused.toStdString());
        {
            // Picked on the start screen, the league is refused in a box that says so.
            ScriptedDialogs dialogs;
            ::Run.AppFolder = folder.path();
            dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Ouverture"), refused);
            EXPECT_FALSE(OpenPickedLeague(path("Sauvegarde/Quillmere.mdb")));
            EXPECT_TRUE(dialogs.allAnswered());
            CloseDatabases();
            ResetRunState();
        }

        // Asked for no replacement at all, the next maker settles the last one, says which it did,
        // and leaves nothing of it, then says no.
        const MakerRun next = RunMaker(folder.path(), {QStringLiteral("--week"), QStringLiteral("1")});
        EXPECT_EQ(next.exitCode, 1);
        EXPECT_TRUE(next.errors.contains(QStringLiteral("déjà (utilisez --force"))) << next.errors.toStdString();
        EXPECT_EQ(next.said.toStdString(),
                  QStringLiteral("Le remplacement interrompu des fichiers de la ligue du dossier « %1 » a été %2.\n")
                      .arg(folder.path(), c.finished ? QStringLiteral("achevé : la nouvelle ligue est en place")
                                                     : QStringLiteral("annulé : l'ancienne ligue est de nouveau en place"))
                      .toStdString());
        EXPECT_EQ(Leftovers(folder.path()), "");
        if (c.finished) {
            ExpectWholeNewLeague(folder.path(), old, QStringLiteral("Toronto"));
        } else {
            const auto after = LeagueFiles(folder.path());
            EXPECT_EQ(Names(after), Names(old));
            EXPECT_TRUE(after == old) << "the old files, byte for byte";
        }
        EXPECT_EQ(DeskOpening(path("Sauvegarde/Quillmere.mdb")), "");
        EXPECT_EQ(DeskOpening(path("Database/Vespra.mdb")), "");
    }
}

// The old league's and the old copy's crash journals go with them: kept while the old files
// stay, gone when the new ones take their names, whose openings then play nothing back.
TEST_F(DemoMakerOnDisk, TheOldFilesCrashJournalsStayWithThemAndNeverReachTheNewOnes)
{
    for (const char* file : {"Sauvegarde/Quillmere.mdb", "Database/Vespra.mdb"})
        ASSERT_TRUE(LeaveCrashedCommit(path(file), kDiskKey)) << file;
    const auto crashed = LeagueFiles(folder.path());
    ASSERT_EQ(Names(crashed), "Database/Vespra.mdb, Database/Vespra.mdb-journal, Sauvegarde/Quillmere.mdb, "
                              "Sauvegarde/Quillmere.mdb-journal, Sauvegarde/Quillmere_Montreal.Idt, "
                              "Site/AllStarGame.html, Site/CalendrierComplet.html, Site/CalendrierEquipe.html");

    for (const MakerDisturbance& d : {MakerDisturbance{rlim_t(256 * 1024), {}, {}}, MakerDisturbance{std::nullopt, "3:fail", {}}}) {
        SCOPED_TRACE(d.fault.toStdString());
        const MakerRun run = RunMaker(folder.path(), kNewLeague, d);
        EXPECT_EQ(run.exitCode, 1) << run.errors.toStdString();
        EXPECT_TRUE(LeagueFiles(folder.path()) == crashed) << "the old files with their journals";
    }

    const MakerRun run = RunMaker(folder.path(), kNewLeague);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ExpectWholeNewLeague(folder.path(), before, QStringLiteral("Montreal"));
    // Opened as the engine opens them, with no check of a journal, then as the desk opens them.
    for (const char* file : {"Sauvegarde/Quillmere.mdb", "Database/Vespra.mdb"}) {
        SCOPED_TRACE(file);
        {
            auto db = LeagueDb::Open(path(file), kDiskKey);
            EXPECT_EQ(db->Scalar(QStringLiteral("PRAGMA quick_check")).toString(), "ok");
            EXPECT_EQ(db->Scalar(QStringLiteral("SELECT count(*) FROM tblTeam WHERE length(Nom) < 100")).toInt(), 30);
        }
        EXPECT_EQ(DeskOpening(path(file)), "");
    }
}

// The old files' removal failing once the new files have their names is no success: told, with
// what to do, and the desk refuses the league until the next run finishes the replacement and
// says so.
TEST_F(DemoMakerOnDisk, AFailedRemovalOfTheOldFilesIsToldAndTheNextRunFinishesTheReplacement)
{
    const MakerRun run = RunMaker(folder.path(), kNewLeague + QStringList{QStringLiteral("--team"), QStringLiteral("Toronto")},
                                  {std::nullopt, QStringLiteral("1:fail-cleanup"), {}});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors.toStdString(),
              QStringLiteral("Erreur : La nouvelle ligue est en place, mais le remplacement n'a pas pu être achevé : « "
                             "%1/Sauvegarde/Quillmere.mdb.ancien » n'a pas pu être retiré (Le disque a signalé une "
                             "erreur). Vérifiez le disque.%2\n")
                  .arg(folder.path(), RunAgainText(folder.path()))
                  .toStdString());
    EXPECT_FALSE(run.said.contains(QStringLiteral("créée"))) << run.said.toStdString();
    EXPECT_TRUE(DeskOpening(path("Sauvegarde/Quillmere.mdb")).startsWith(QStringLiteral("[refus] Le remplacement")));

    const MakerRun next = RunMaker(folder.path(), {QStringLiteral("--week"), QStringLiteral("1")});
    EXPECT_EQ(next.exitCode, 1);
    EXPECT_EQ(next.said.toStdString(),
              QStringLiteral("Le remplacement interrompu des fichiers de la ligue du dossier « %1 » a été achevé : la "
                             "nouvelle ligue est en place.\n")
                  .arg(folder.path())
                  .toStdString());
    EXPECT_TRUE(next.errors.contains(QStringLiteral("déjà (utilisez --force"))) << next.errors.toStdString();
    ExpectWholeNewLeague(folder.path(), before, QStringLiteral("Toronto"));
    EXPECT_EQ(Leftovers(folder.path()), "");
    EXPECT_EQ(DeskOpening(path("Sauvegarde/Quillmere.mdb")), "");
}

// A maker killed while it writes its new league, once its record notes the league and the engine's
// journal beside it: the next run, even one that replaces nothing, removes both on that record's
// word, and the record with them, and keeps the old league.
TEST_F(DemoMakerOnDisk, WhatAMakerKilledWhileWritingLeftIsRemovedByTheNextRun)
{
    auto maker = StartMaker(folder.path(), kNewLeague + QStringList{QStringLiteral("--team"), QStringLiteral("Toronto")});
    ASSERT_TRUE(maker->waitForStarted());
    while (!FileBytes(path("CreateurLigue-attente")).contains("Sauvegarde/Quillmere.mdb.orvalis-part-journal\n"))
        ASSERT_FALSE(maker->waitForFinished(2)) << "the maker ended before its record was seen to note the journal";
    maker->kill();
    maker->waitForFinished();
    ASSERT_TRUE(QFileInfo::exists(path("Sauvegarde/Quillmere.mdb.orvalis-part")));

    const MakerRun next = RunMaker(folder.path(), {QStringLiteral("--week"), QStringLiteral("1")});
    EXPECT_EQ(next.exitCode, 1);
    EXPECT_TRUE(next.errors.contains(QStringLiteral("déjà (utilisez --force"))) << next.errors.toStdString();
    EXPECT_EQ(Leftovers(folder.path()), "");
    const auto after = LeagueFiles(folder.path());
    EXPECT_EQ(Names(after), Names(before));
    EXPECT_TRUE(after == before) << "the old files, byte for byte";
}

// A page that cannot be written (its folder immutable) is named as the manager knows it, not by
// the name its new version waits under, and not as the league file, with the system's error;
// the old league stays.
TEST_F(DemoMakerOnDisk, APageThatCannotBeWrittenIsNamedAsTheManagerKnowsIt)
{
    if (!SetFileFlag(path("Site"), FileFlag::Immutable, true))
        GTEST_SKIP() << "the disk or the user cannot make a folder immutable here";
    const MakerRun run = RunMakerWithForce(folder.path(), std::nullopt);
    SetFileFlag(path("Site"), FileFlag::Immutable, false);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors.toStdString(),
              QStringLiteral("Erreur : La page %1/Site/CalendrierComplet.html du site de la ligue n'a pas pu être "
                             "écrite (Ce dossier ou ce fichier est protégé contre toute modification, ou le système n'y "
                             "permet pas d'écrire). Demandez à l'administrateur de l'ordinateur de retirer la protection "
                             "de ce dossier ou de ce fichier, puis réessayez.\n")
                  .arg(folder.path())
                  .toStdString());
    EXPECT_TRUE(LeagueFiles(folder.path()) == before);
    EXPECT_EQ(Leftovers(folder.path()), "");
}

// Every name the maker gives a file for good (its record, its replacement's renames of the league,
// the copy under Database, the identity file and the pages, and the names it gives through a
// descriptor) goes to a file already synced, and its folder is synced after, so that a power cut
// leaves the old file or the new one. A waiting name is no such name: the replacement syncs the
// file and its folder before the file leaves it. An old file's second name is on the disk (its
// folder synced) before any new file takes a name for good.
TEST_F(DemoMakerOnDisk, EachFileIsSyncedBeforeItTakesItsNameAndItsFolderAfter)
{
    QTemporaryDir traceDir;
    const QString trace = traceDir.filePath(QStringLiteral("trace"));
    const MakerRun run = RunMaker(folder.path(), kNewLeague, {std::nullopt, {}, trace});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ExpectWholeNewLeague(folder.path(), before, QStringLiteral("Montreal"));

    const QStringList lines = QString::fromUtf8(FileBytes(trace)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    int renames = 0, links = 0, waits = 0, asides = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList words = lines[i].split(QLatin1Char(' '));
        waits += words[0] == QLatin1String("wait");
        if (words[0] == QLatin1String("aside")) {
            ++asides;
            // Its folder synced before the next name given for good.
            qsizetype next = i + 1;
            while (next < lines.size() && !lines[next].startsWith(QLatin1String("rename "))
                   && !lines[next].startsWith(QLatin1String("link ")))
                ++next;
            EXPECT_TRUE(lines.mid(i + 1, next - i - 1).contains(QStringLiteral("fsync ") + words[2]))
                << "second name " << i << ": its folder was not synced before the next name given";
            continue;
        }
        if (words[0] != QLatin1String("rename") && words[0] != QLatin1String("link"))
            continue;
        (words[0] == QLatin1String("rename") ? renames : links) += 1;
        const QString file = QStringLiteral("fsync ") + words[1], folderSynced = QStringLiteral("fsync ") + words[2];
        EXPECT_TRUE(lines.mid(0, i).contains(file)) << words[0].toStdString() << " " << i << ": the file was not synced before it";
        EXPECT_TRUE(lines.mid(i + 1).contains(folderSynced))
            << words[0].toStdString() << " " << i << ": its folder was not synced after it";
    }
    // The league, the copy, the identity file and the pages under their waiting names, each old
    // one under its second name; the record of waiting files and the replacement's record named
    // through their descriptors, the latter then, rewritten, under a temporary name for the
    // exchange that gives it the record's; each new file under a temporary name for its exchange;
    // the replacement's exchanges (the league's file, the copy, the identity file, the pages).
    EXPECT_EQ(waits, 3 + DemoSitePages().size()) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(asides, 3 + DemoSitePages().size()) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(links, 3 + (3 + DemoSitePages().size())) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(renames, 1 + (3 + DemoSitePages().size())) << lines.join(QLatin1Char('\n')).toStdString();
}

// The folder given in any form (relative, "./x/", through "..") from where the maker runs: a whole
// league, new and then replaced, with nothing left beside it.
TEST(DemoMakerFolders, AFolderGivenInAnyFormGetsAWholeLeagueNewAndReplaced)
{
    for (const char* form : {"rel", "./rel/", "autre/../rel"}) {
        SCOPED_TRACE(form);
        QTemporaryDir from;
        ASSERT_TRUE(QDir(from.path()).mkpath(QStringLiteral("autre")));
        const QString folder = from.filePath(QStringLiteral("rel"));
        for (const bool force : {false, true}) {
            SCOPED_TRACE(force);
            const MakerRun run = RunMaker(QString::fromUtf8(form), force ? kNewLeague : kNewLeague.mid(0, 4), {}, from.path());
            EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
            EXPECT_TRUE(run.said.startsWith(QStringLiteral("Ligue Quillmere créée"))) << run.said.toStdString();
            ExpectWholeNewLeague(folder, {}, QStringLiteral("Montreal"));
            EXPECT_EQ(Leftovers(from.path()), "");
            // The pages marked: the replacement is seen to write them again.
            for (const QString& page : DemoSitePages()) {
                QFile file(folder + QStringLiteral("/Site/") + page);
                ASSERT_TRUE(file.open(QIODevice::Append));
                file.write("<!-- ligue d'avant -->\n");
            }
        }
    }
}

// The run script's own steps with a relative $ORVALIS_HOME: the folder is taken from where the
// script was started, and the league made there is whole.
TEST(DemoMakerFolders, TheRunScriptMakesItsLeagueInARelativeProgramFolder)
{
    QTemporaryDir from;
    QProcess script;
    script.setWorkingDirectory(from.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORVALIS_HOME"), QStringLiteral("maison/ligue"));
    env.insert(QStringLiteral("BUILD_DIR"), QStringLiteral(ORVALIS_BINARY_DIR));
    env.insert(QStringLiteral("ORVALIS_LEAGUE_KEY"), kDiskKey);
    env.insert(QStringLiteral("DEMO_WEEK"), QStringLiteral("1"));
    env.insert(QStringLiteral("DEMO_SEED"), QStringLiteral("99"));
    script.setProcessEnvironment(env);
    script.start(QStringLiteral("bash"),
                 {QStringLiteral("-c"),
                  QStringLiteral("source \"$1\" && folder=$(run_program_folder) && echo \"$folder\" && run_demo_league \"$folder\""),
                  QStringLiteral("run"), QStringLiteral(ORVALIS_SOURCE_DIR "/scripts/run")});
    ASSERT_TRUE(script.waitForFinished(120000));
    const QString said = QString::fromUtf8(script.readAllStandardOutput());
    EXPECT_EQ(script.exitCode(), 0) << said.toStdString() << script.readAllStandardError().toStdString();
    const QString folder = from.filePath(QStringLiteral("maison/ligue"));
    EXPECT_TRUE(said.startsWith(folder + QLatin1Char('\n'))) << said.toStdString();
    ExpectWholeNewLeague(folder, {}, QStringLiteral("Montreal"));
    EXPECT_EQ(Leftovers(from.path()), "");
}

}  // namespace
