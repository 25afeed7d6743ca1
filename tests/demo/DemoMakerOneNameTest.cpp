// A second writer in the program folder puts a file of its own, of one name, or anything else, at a
// name the maker works under, while it works: over the waiting league as the engine writes it, over
// a waiting file the maker noted, at the engine's waiting journal or another waiting name, at the
// name an old file is kept aside under. The maker removes, replaces and writes through none of them:
// each is left as it was put, and named, the run refused or its league made whole.
#include "DemoMakerRuns.h"
#include "maker/DemoProgramFolder.h"
#include "maker/DemoWaitingWritten.h"
#include "platform/SaveFile.h"
#include "support/ChildUnderFileLimit.h"
#include "support/PlaceAtName.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using namespace makerdisk;

namespace {

// What the second writer renames over a name: made beside it, then renamed over it in one step.
enum class Put { OneNameFile, Fifo, LinkOut, HardLinkOut };

// Puts `put` over `at` (a link out, or a second name, of `outside`); ends the child when the system
// refuses, so that the run's answer says the case was never made.
void PutOver(Put put, const QString& at, const QString& outside)
{
    const QByteArray beside = QFile::encodeName(at + QStringLiteral(".autre"));
    int made = -1;
    switch (put) {
    case Put::OneNameFile: {
        QFile file(QFile::decodeName(beside));
        made = file.open(QIODevice::WriteOnly) && file.write(kPlacedFileBytes) == kPlacedFileBytes.size() ? 0 : -1;
        break;
    }
    case Put::Fifo:
        made = ::mkfifo(beside.constData(), 0644);
        break;
    case Put::LinkOut:
        made = ::symlink(QFile::encodeName(outside).constData(), beside.constData());
        break;
    case Put::HardLinkOut:
        made = ::link(QFile::encodeName(outside).constData(), beside.constData());
        break;
    }
    if (made != 0 || ::rename(beside.constData(), QFile::encodeName(at).constData()) != 0)
        ::_exit(3);
}

// What a run answered by the second writer said: "1\n<what it told>" or "0 <its refusal>", and
// whether it wrote the copy of the league after the second writer put its own.
struct PutRun {
    QString said;
    bool copyAfter = false;
};

// The maker's run in a child: when the maker notes it wrote `trigger`, `put` is renamed over `at`.
// Nothing when the child did not end within two minutes.
std::optional<PutRun> RunPutOver(const DemoLeagueOptions& asked, const QString& trigger, const QString& at, Put put,
                                 const QString& outside = {})
{
    const QString copy = DemoWaitingPath(QDir(asked.folder).filePath(QStringLiteral("Database/Vespra.mdb")));
    const std::optional<QString> said = SaidByChild(
        [] {
            ::alarm(120);
            return true;
        },
        [&] {
            bool placed = false, copyAfter = false;
            SetDemoWaitingWrittenHook([&](const QString& written) {
                copyAfter = copyAfter || (placed && written == copy);
                if (written == trigger && !placed) {
                    placed = true;
                    PutOver(put, at, outside);
                }
            });
            QString error, told;
            const bool made = MakeDemoLeague(asked, &error, &told);
            return QString::fromLatin1(copyAfter ? "1" : "0")
                   + (made ? QStringLiteral("1\n") + told : QStringLiteral("0 ") + error);
        });
    if (!said)
        return std::nullopt;
    return PutRun{said->mid(1), said->startsWith(QLatin1Char('1'))};
}

// The league's files as the fixture left them, `extra` (what the second writer put) aside.
std::map<QString, QByteArray> LeagueFilesBut(const QString& folder, const QString& extra)
{
    auto files = LeagueFiles(folder);
    files.erase(QDir(folder).relativeFilePath(extra));
    return files;
}

// A file of one name renamed over the waiting league as it is being made: at the file's very
// creation, as the engine writes the league (the site's first page), and as it finishes (the last
// page). The run ends at the first look at the league's name, before any copy is made of it; what
// was put stays where it was put, and so does the folder that holds it; everything else of the
// run's goes, and a --force leaves the old league as it was.
TEST_F(DemoMakerOnDisk, AFileOfOneNameRenamedOverTheWaitingLeagueIsLeftWhereItWasPut)
{
    const struct {
        const char* when;
        const char* trigger;  // the file whose noting the second writer answers
        bool force;
    } cases[] = {
        {"at the league's creation, a first run", "Sauvegarde/Quillmere.mdb", false},
        {"at the site's first page, a first run", "Site/CalendrierComplet.html", false},
        {"at the site's last page, a --force", "Site/AllStarGame.html", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        QTemporaryDir fresh;
        DemoLeagueOptions asked = options;
        asked.force = c.force;
        asked.folder = c.force ? folder.path() : fresh.path();
        const QString waiting = DemoWaitingPath(DemoLeagueFilePath(asked));
        const auto entriesBefore = EntriesUnder(asked.folder, TreeFolders::Listed);
        const std::optional<PutRun> run =
            RunPutOver(asked, DemoWaitingPath(QDir(asked.folder).filePath(QString::fromUtf8(c.trigger))), waiting,
                       Put::OneNameFile);
        ASSERT_TRUE(run.has_value()) << "the second writer could not put its file, or the run did not end";
        EXPECT_EQ(run->said.toStdString(),
                  (QStringLiteral("0 ") + DemoWaitingForeignText(waiting, QStringLiteral("c'est un autre fichier"))).toStdString());
        EXPECT_FALSE(run->copyAfter) << "the run ends at the first look at the league's name, no copy made of it";
        EXPECT_EQ(FileBytes(waiting), kPlacedFileBytes) << "left where it was put";
        EXPECT_EQ(Leftovers(asked.folder), "Sauvegarde/Quillmere.mdb.orvalis-part");
        auto entriesAfter = EntriesUnder(asked.folder, TreeFolders::Listed);
        entriesAfter.erase(QStringLiteral("/Sauvegarde/Quillmere.mdb.orvalis-part"));
        if (c.force) {
            EXPECT_TRUE(entriesAfter == entriesBefore) << "the old league and its folder as they were";
        } else {
            // The folder that holds what was put stays with it; those the run left empty go.
            entriesAfter.erase(QStringLiteral("/Sauvegarde"));
            EXPECT_TRUE(entriesAfter.empty()) << Names(entriesAfter);
        }
        ASSERT_TRUE(QFile::remove(waiting));
    }
}

// A file of one name renamed over the waiting name of the copy, the identity file or a page as soon
// as the maker wrote it there: never synced, read, renamed or removed as the maker's, it stays as it
// was put, and the old league as it was.
TEST_F(DemoMakerOnDisk, AFileOfOneNameRenamedOverANotedWaitingFileIsLeftAsItStands)
{
    options.force = true;
    for (const char* name : {"Database/Vespra.mdb", "Sauvegarde/Quillmere_Montreal.Idt", "Site/CalendrierEquipe.html"}) {
        SCOPED_TRACE(name);
        const QString waiting = DemoWaitingPath(path(name));
        const std::optional<PutRun> run = RunPutOver(options, waiting, waiting, Put::OneNameFile);
        ASSERT_TRUE(run.has_value());
        EXPECT_EQ(run->said.toStdString(),
                  (QStringLiteral("0 ") + DemoWaitingForeignText(waiting, QStringLiteral("c'est un autre fichier"))).toStdString());
        EXPECT_EQ(FileBytes(waiting), kPlacedFileBytes) << "left as it stands";
        EXPECT_TRUE(LeagueFilesBut(folder.path(), waiting) == before) << "the old league as it was";
        EXPECT_EQ(Leftovers(folder.path()), QDir(folder.path()).relativeFilePath(waiting).toStdString());
        ASSERT_TRUE(QFile::remove(waiting));
    }
}

// A file of one name put at a waiting name no file of the run is written under, the copy's journal
// (the copy is made from the league's bytes, never by the engine), a first run and a --force each:
// the league is made whole, and its run names what stands there, left as it was put.
TEST_F(DemoMakerOnDisk, AFileAtAWaitingNameNoFileIsWrittenUnderIsNamedAndLeftAsItStands)
{
    const QString journal = QStringLiteral("Database/Vespra.mdb.orvalis-part-journal");
    for (const bool force : {false, true}) {
        SCOPED_TRACE(force ? "--force" : "a first run");
        QTemporaryDir fresh;
        DemoLeagueOptions asked = options;
        asked.seed = 99;
        asked.force = force;
        asked.folder = force ? folder.path() : fresh.path();
        const QString at = QDir(asked.folder).filePath(journal);
        const std::optional<PutRun> run = RunPutOver(
            asked, DemoWaitingPath(QDir(asked.folder).filePath(QStringLiteral("Site/CalendrierComplet.html"))), at,
            Put::OneNameFile);
        ASSERT_TRUE(run.has_value());
        EXPECT_EQ(run->said.toStdString(),
                  QStringLiteral("1\n« %1 » (c'est un fichier) porte un nom que le créateur de ligues réserve à ses "
                                 "fichiers en cours d'écriture, mais ce n'en est pas un : le créateur de ligues le "
                                 "laisse tel quel. Déplacez-le avant de relancer le créateur de ligues sur ce dossier.")
                      .arg(at)
                      .toStdString());
        EXPECT_EQ(FileBytes(at), kPlacedFileBytes) << "left as it was put";
        ASSERT_EQ(::unlink(QFile::encodeName(at).constData()), 0);
        ExpectWholeNewLeague(asked.folder, force ? before : std::map<QString, QByteArray>{}, QStringLiteral("Montreal"));
        EXPECT_EQ(Leftovers(asked.folder), "");
    }
}

// What another puts at the engine's waiting journal while the league is made: a file of one name
// there as the waiting league is created (found there as the engine opens it), or a FIFO, a link out of the folder, a second name of a
// file out of it or a file of one name renamed over the journal as the engine writes the league.
// The engine writes no page of the league without its journal at its name, and removes no file
// there that is not its own: the run is refused, naming what stands there, which is left as it was
// put (a second name with both its names), and the
// folder is left as the run found it, the old league whole with a --force.
TEST_F(DemoMakerOnDisk, WhatIsPutAtTheWaitingJournalRefusesTheRunAndIsLeftAsItStands)
{
    const QString journal = QStringLiteral("Sauvegarde/Quillmere.mdb.orvalis-part-journal");
    const QString taken = QStringLiteral(
        "Le nom du journal « %1 » a été pris pendant que la ligue était ouverte : ce qui s'y trouve maintenant (%2) "
        "n'est pas le journal du moteur des ligues, qui n'y écrit rien. La modification demandée n'a rien écrit dans "
        "la ligue. Déplacez ce qui se trouve à ce nom hors de ce dossier, puis réessayez.");
    // Put there before the engine opens the new league, it is found there at the opening.
    const QString standing = QStringLiteral(
        "Le fichier ligue %2 n'a pas pu être écrit : Impossible de créer le fichier ligue « %2.orvalis-part » : Le fichier "
        "« %1 » porte le nom d'un fichier du moteur des ligues, mais n'en vient pas : le moteur n'y écrit rien, ne le "
        "retire pas et le laisse tel quel. Déplacez ce fichier hors de ce dossier, puis réessayez.");
    const struct {
        const char* what;
        const char* trigger;
        Put put;
        const char* kind;
        bool atOpening = false;
    } cases[] = {
        {"a file of one name as the waiting league is created", "Sauvegarde/Quillmere.mdb", Put::OneNameFile,
         "c'est un fichier", true},
        {"a file of one name as the league is written", "Site/CalendrierComplet.html", Put::OneNameFile,
         "c'est un fichier"},
        {"a FIFO", "Site/CalendrierComplet.html", Put::Fifo, "c'est un tube nommé"},
        {"a link out", "Site/CalendrierComplet.html", Put::LinkOut, "c'est un lien"},
        {"a second name of a file out", "Site/CalendrierComplet.html", Put::HardLinkOut, "c'est un fichier"},
    };
    for (const auto& c : cases)
        for (const bool force : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (force ? ", --force" : ", a first run"));
            QTemporaryDir fresh, outer;
            const QString victim = outer.filePath(QStringLiteral("victime.txt"));
            WriteTestFile(victim, kPlacedOutsideBytes);
            DemoLeagueOptions asked = options;
            asked.seed = 99;
            asked.force = force;
            asked.folder = force ? folder.path() : fresh.path();
            const auto entriesBefore = EntriesUnder(asked.folder, TreeFolders::Listed);
            const QString at = QDir(asked.folder).filePath(journal);
            const std::optional<PutRun> run = RunPutOver(
                asked, DemoWaitingPath(QDir(asked.folder).filePath(QString::fromUtf8(c.trigger))), at, c.put, victim);
            ASSERT_TRUE(run.has_value());
            const QString told = c.atOpening ? standing.arg(at, DemoLeagueFilePath(asked))
                                             : taken.arg(at, QString::fromUtf8(c.kind));
            EXPECT_TRUE(run->said.startsWith(QStringLiteral("0 ")) && run->said.contains(told)) << run->said.toStdString();
            struct stat st {};
            ASSERT_EQ(::lstat(QFile::encodeName(at).constData(), &st), 0) << "left as it was put";
            EXPECT_EQ(QFileInfo(at).symLinkTarget(), c.put == Put::LinkOut ? victim : QString());
            if (c.put == Put::OneNameFile) {
                EXPECT_EQ(FileBytes(at), kPlacedFileBytes);
            }
            if (c.put == Put::HardLinkOut) {
                EXPECT_EQ(st.st_nlink, 2u) << "a second name put there keeps both";
            }
            ASSERT_EQ(::unlink(QFile::encodeName(at).constData()), 0);
            ASSERT_EQ(::lstat(QFile::encodeName(victim).constData(), &st), 0);
            EXPECT_EQ(st.st_nlink, 1u) << "the file out of the folder keeps its own name";
            EXPECT_EQ(FileBytes(victim), kPlacedOutsideBytes) << "nothing written through it";
            EXPECT_EQ(QDir(outer.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                      QStringList{QStringLiteral("victime.txt")});
            auto entriesAfter = EntriesUnder(asked.folder, TreeFolders::Listed);
            if (!force)
                entriesAfter.erase(QStringLiteral("/Sauvegarde"));
            EXPECT_TRUE(entriesAfter == entriesBefore) << Names(entriesAfter);
        }
}

// What the second writer puts at the name an old file is kept aside under, and when: as the
// replacement's record arrives (« en cours », before any old file is set aside) or as it says the
// new files have their names (« fait », when the old ones have their second names).
struct AsideAnswer {
    QString record;
    QString at;
    Put put = Put::OneNameFile;
    const char* recordSays = "";
    bool placed = false;
};
AsideAnswer asideAnswer;

void putAsideAtRecord()
{
    if (asideAnswer.placed
        || !FileBytes(asideAnswer.record).startsWith(asideAnswer.recordSays))
        return;
    asideAnswer.placed = true;
    PutOver(asideAnswer.put, asideAnswer.at, {});
}

// A file of one name or a FIFO renamed to the name an old file is kept aside under (".ancien") as
// the replacement's record arrives: that name is never taken over; the run is refused naming it,
// and the old league stays whole. The same once the old file has that name, as the record says
// the new files have theirs: the new league is in place whole, and the run names what took the
// old file's second name. In every case what was put stays as it was put.
TEST_F(DemoMakerOnDisk, TheNameAnOldFileIsKeptAsideUnderIsNeverTakenOver)
{
    const struct {
        const char* file;  // whose second name is taken
        Put put;
        const char* recordSays;
        const char* kind;
    } cases[] = {
        {"Sauvegarde/Quillmere.mdb", Put::OneNameFile, "Remplacement en cours", "c'est un fichier"},
        {"Sauvegarde/Quillmere.mdb", Put::Fifo, "Remplacement en cours", "c'est un tube nommé"},
        {"Site/AllStarGame.html", Put::OneNameFile, "Remplacement en cours", "c'est un fichier"},
        {"Sauvegarde/Quillmere.mdb", Put::OneNameFile, "Remplacement fait", "c'est un fichier"},
        {"Sauvegarde/Quillmere.mdb", Put::Fifo, "Remplacement fait", "c'est un tube nommé"},
        {"Database/Vespra.mdb", Put::OneNameFile, "Remplacement fait", "c'est un fichier"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ", " + c.recordSays + ", " + c.kind);
        QTemporaryDir outer;
        const QString f = outer.filePath(QStringLiteral("f"));
        CopyProgramFolder(folder.path(), f);
        DemoLeagueOptions asked = options;
        asked.folder = f;
        asked.seed = 99;
        asked.force = true;
        const QString file = QDir(f).filePath(QString::fromUtf8(c.file));
        const QString aside = file + QStringLiteral(".ancien");
        const std::optional<QString> said = SaidByChild(
            [&] {
                ::alarm(120);
                asideAnswer = {LeagueReplacementRecordPath(f), aside, c.put, c.recordSays, false};
                OnRecordNamed(asideAnswer.record, putAsideAtRecord);
                return true;
            },
            [&] {
                QString error, told;
                const bool made = MakeDemoLeague(asked, &error, &told);
                return QString::fromLatin1(asideAnswer.placed ? "" : "jamais mis\n")
                       + (made ? QStringLiteral("1\n") + told : QStringLiteral("0 ") + error);
            });
        ASSERT_TRUE(said.has_value());
        const bool early = std::string(c.recordSays) == "Remplacement en cours";
        const QString expected =
            early ? QStringLiteral("0 Impossible de mettre de côté le fichier %1 : « %2 » a pris entre-temps le nom que le "
                                   "créateur de ligues lui destinait (%3). Le créateur de ligues ne le remplace pas et le "
                                   "laisse tel quel : déplacez-le, puis réessayez.")
                        .arg(file, aside, QString::fromUtf8(c.kind))
                  : QStringLiteral("1\n« %1 » a pris, pendant le remplacement, le nom que le créateur de ligues donnait "
                                   "à l'ancien fichier qu'il mettait de côté, mais ce n'est pas cet ancien fichier : le "
                                   "créateur de ligues le laisse tel quel.")
                        .arg(aside);
        EXPECT_EQ(said->toStdString(), expected.toStdString());
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(aside).constData(), &st), 0) << "kept";
        if (c.put == Put::OneNameFile) {
            EXPECT_EQ(FileBytes(aside), kPlacedFileBytes) << "kept as it was put";
        } else {
            EXPECT_TRUE(S_ISFIFO(st.st_mode));
        }
        ASSERT_EQ(::unlink(QFile::encodeName(aside).constData()), 0);
        EXPECT_EQ(Leftovers(f), "");
        if (early) {
            EXPECT_TRUE(LeagueFiles(f) == before) << "the old league whole";
        } else {
            ExpectWholeNewLeague(f, before, QStringLiteral("Montreal"));
        }
    }
}

// On a disk that knows no rename that replaces nothing, a name is given by a second name and the
// first removed, which cannot replace either: a first run makes its league whole. Where the disk
// has no second names either, nothing can be named without perhaps replacing what stands there:
// a --force is refused, naming the file and the disk, and the old league stays whole.
TEST_F(DemoMakerOnDisk, ADiskThatCanOnlyNameByReplacingIsRefusedNeverReplacedThrough)
{
    QTemporaryDir fresh;
    const MakerRun first = RunMaker(fresh.path(), kNewLeague.mid(0, 4), {std::nullopt, QStringLiteral("1:no-noreplace"), {}});
    EXPECT_EQ(first.exitCode, 0) << first.errors.toStdString();
    ExpectWholeNewLeague(fresh.path(), {}, QStringLiteral("Montreal"));
    EXPECT_EQ(Leftovers(fresh.path()), "");

    const MakerRun forced =
        RunMaker(folder.path(), kNewLeague, {std::nullopt, QStringLiteral("1:no-noreplace,1:no-links"), {}});
    EXPECT_EQ(forced.exitCode, 1);
    EXPECT_EQ(forced.errors.toStdString(),
              QStringLiteral("Erreur : Impossible de mettre de côté le fichier %1 : ce disque ne donne un nom à un fichier "
                             "qu'en remplaçant ce qui le porte peut-être, et le créateur de ligues ne remplace rien qui ne "
                             "soit à lui. Placez le dossier du programme sur un autre disque, puis réessayez.\n")
                  .arg(path("Sauvegarde/Quillmere.mdb"))
                  .toStdString());
    EXPECT_TRUE(LeagueFiles(folder.path()) == before) << "the old league whole";
    EXPECT_EQ(Leftovers(folder.path()), "");
}

}  // namespace
