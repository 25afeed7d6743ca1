// The engine writes only into the file held for it and into files of its own: another file put
// under the league's name (a second name of a file out of the folder, renamed over it) is refused,
// a second name at its journal's is never written through (standing there before the opening, it
// loses that name only; come as the engine created the journal, it keeps both), and a stale journal or log
// that is a link or a FIFO is left as it stands and named, never removed. The file out of the
// folder keeps its bytes every time.
#include "platform/LeagueDb.h"
#include "support/EngineCalls.h"
#include "support/SmallLeague.h"
#include "support/FileFlags.h"
#include "support/PlaceAtName.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString foreignOpening(bool create, const QString& league)
{
    return (create ? QStringLiteral("Impossible de créer le fichier ligue « %1 » : ")
                   : QStringLiteral("Impossible d'ouvrir le fichier ligue « %1 » : "))
        .arg(league);
}

nlink_t foreignLinks(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_nlink : 0;
}

// A folder with the league's folder and one out of it, where the file of another is.
struct ForeignFolders {
    QTemporaryDir dir;
    QString league = dir.filePath(QStringLiteral("Sauvegarde/Ligue.mdb"));
    QString outside = dir.filePath(QStringLiteral("ailleurs"));
    QString victim = outside + QStringLiteral("/victime.txt");
    ForeignFolders()
    {
        EXPECT_TRUE(QDir().mkpath(QFileInfo(league).path()) && QDir().mkpath(outside));
        QFile file(victim);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(kPlacedOutsideBytes) == kPlacedOutsideBytes.size());
    }
};

}  // namespace

// Another file takes the league's name once the hold has it, before the engine opens it: the engine
// finds it is not the file held and neither reads nor writes it. A second name given to a new
// league meanwhile is refused too: the engine would write through it. A creation refused takes
// away only the file its hold made: a file put in its place stays.
TEST(LeagueDbForeignFile, AnotherFileUnderTheLeaguesNameIsNeverOpenedAsTheLeague)
{
    using Call = EngineCallWatch::Call;
    const QString notHeld = QStringLiteral("Le fichier ligue « %1 » n'est plus le fichier réservé à son ouverture : un "
                                           "autre fichier a pris son nom entre-temps. Le moteur des ligues n'y écrit "
                                           "rien et le laisse tel quel. Vérifiez qu'aucun autre programme ne travaille "
                                           "dans ce dossier, puis réessayez.");
    const QString twoNames = QStringLiteral("Le fichier ligue « %1 » porte aussi un autre nom (2 noms en tout) : le "
                                            "moteur des ligues n'ouvre pas un fichier qui porte un autre nom que le "
                                            "sien, et le laisse tel quel. Retirez ce nom de ce dossier (le fichier "
                                            "reste sous son autre nom), puis réessayez.");
    enum class Put { SecondNameOfTheOutsideFile, FileOfItsOwn, SecondNameOfTheLeague };
    const struct {
        const char* what;
        bool create;
        Call moment;
        Put put;
    } cases[] = {
        {"a new league: another's file renamed over it as the engine resolves it", true, Call::Lstat,
         Put::SecondNameOfTheOutsideFile},
        {"a new league: another's file renamed over it as the engine opens it", true, Call::Open,
         Put::SecondNameOfTheOutsideFile},
        {"a new league: a second name given to it as the engine opens it", true, Call::Open, Put::SecondNameOfTheLeague},
        {"a new league: a file of one name renamed over it as the engine opens it", true, Call::Open, Put::FileOfItsOwn},
        {"a league: another's file renamed over it as the engine opens it", false, Call::Open,
         Put::SecondNameOfTheOutsideFile},
        {"a league: a file of one name renamed over it as the engine opens it", false, Call::Open, Put::FileOfItsOwn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ForeignFolders f;
        // Empty for a new league, as the engine takes a new league to be: it would write it whole there.
        const QByteArray victimBytes = c.create ? QByteArray() : kPlacedOutsideBytes;
        ASSERT_TRUE(QFile::resize(f.victim, victimBytes.size()));
        if (!c.create)
            MakeSmallLeague(f.league);
        const QString secondName = f.outside + QStringLiteral("/copie.mdb");
        const QString own = f.dir.filePath(QStringLiteral("Sauvegarde/autre.mdb"));
        if (c.put == Put::FileOfItsOwn) {
            QFile file(own);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(kPlacedFileBytes) == kPlacedFileBytes.size());
        }
        const QByteArray at = QFile::encodeName(f.league);
        bool placed = false;
        QString said;
        {
            const EngineCallWatch watch(PutAt(
                c.moment, at,
                [&](const char* name) {
                    if (c.put == Put::SecondNameOfTheOutsideFile)
                        RenameHardLinkOver(QFile::encodeName(f.victim), name);
                    else if (c.put == Put::FileOfItsOwn)
                        ASSERT_EQ(::rename(QFile::encodeName(own).constData(), name), 0);
                    else
                        ASSERT_EQ(::link(name, QFile::encodeName(secondName).constData()), 0);
                },
                placed));
            said = WriteSmallLeague(f.league, c.create);
        }
        ASSERT_TRUE(placed) << "the engine never came to that name";
        EXPECT_EQ(said.toStdString(),
                  (foreignOpening(c.create, f.league) + (c.put == Put::SecondNameOfTheLeague ? twoNames : notHeld).arg(f.league))
                      .toStdString());
        EXPECT_EQ(FileBytes(f.victim), victimBytes) << "nothing written into the file out of the folder";
        if (c.put == Put::FileOfItsOwn) {
            EXPECT_EQ(FileBytes(f.league), kPlacedFileBytes) << "the file put there left as it stands";
        }
        if (c.put == Put::SecondNameOfTheLeague) {
            EXPECT_EQ(QFileInfo(secondName).size(), 0) << "nothing written through the second name";
        }
        EXPECT_FALSE(QFileInfo::exists(f.league + QStringLiteral("-journal"))) << "no journal made";
    }
}

// What stood at the journal's name at the opening decides by what it holds, never by its names: a
// second name of a file out of the folder holds nothing to play back, and, never written, loses
// that name only; the engine creates its journal afresh and writes the league. Whatever takes the
// name once the league is held is never the engine's: a second name put there as the engine
// creates its journal is named and left with both its names, a journal holding a transaction is
// never written over, and a file renamed over the journal the engine has just made is never
// written either. Each refusal says what stands there, with no count of names.
TEST(LeagueDbForeignFile, WhatStandsAtTheJournalsNameIsNeverWrittenThrough)
{
    using Call = EngineCallWatch::Call;
    const QString holdsTransaction = QStringLiteral(
        "Instruction refusée : Le journal « %1-journal » contient une transaction inachevée, laissée par un arrêt "
        "brutal : le moteur des ligues ne l'écrase pas et le laisse tel quel. Quittez le programme, puis ouvrez de "
        "nouveau la ligue : la transaction y sera rejouée si elle est la sienne, ou mise de côté sinon.");
    const QString foreign = QStringLiteral(
        "Le fichier « %1-journal » porte le nom d'un fichier du moteur des ligues, mais n'en vient pas : le moteur n'y "
        "écrit rien, ne le retire pas et le laisse tel quel. Déplacez ce fichier hors de ce dossier, puis réessayez.");
    const QString createdForeign = foreignOpening(kNewSmallLeague, QStringLiteral("%1")) + foreign;
    const QString writtenForeign = QStringLiteral("Instruction refusée : ") + foreign;
    const QString changed = QStringLiteral(
        "Instruction refusée : Le journal « %1-journal » a changé pendant que le moteur des ligues l'ouvrait : un autre "
        "programme l'a remplacé ou modifié. Le moteur des ligues n'y écrit rien et laisse tel quel ce qui se trouve à "
        "ce nom. Vérifiez qu'aucun autre programme ne travaille dans ce dossier, puis réessayez.");
    enum class Put { Before, AsCreated, AsLookedAt };
    const struct {
        const char* what;
        bool create;
        Put put;
        bool transaction;  // the file out of the folder holds a crash's journal, else other bytes
        const QString* refusal;
    } cases[] = {
        {"a new league, a second name standing before", true, Put::Before, false, nullptr},
        {"a new league, a second name put as the engine creates its journal", true, Put::AsCreated, false,
         &createdForeign},
        {"a league, a second name standing before", false, Put::Before, false, nullptr},
        {"a league, a second name put as the engine creates its journal", false, Put::AsCreated, false, &writtenForeign},
        {"a league, a journal holding a transaction put as the engine creates its journal", false, Put::AsCreated, true,
         &holdsTransaction},
        {"a league, a second name renamed over the journal the engine has just made", false, Put::AsLookedAt, false,
         &changed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ForeignFolders f;
        const QByteArray outsideBytes =
            c.transaction ? SmallLeagueCrashJournal(f.dir.filePath(QStringLiteral("autre.mdb"))) : kPlacedOutsideBytes;
        ASSERT_FALSE(outsideBytes.isEmpty());
        if (c.transaction) {
            QFile file(f.victim);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(outsideBytes) == outsideBytes.size());
        }
        if (!c.create)
            MakeSmallLeague(f.league);
        const QByteArray leagueBefore = c.create ? QByteArray() : FileBytes(f.league);
        const QString journal = f.league + QStringLiteral("-journal");
        if (c.put == Put::Before)
            PlaceAtName(Standing::HardLinkOut, journal, f.outside);
        bool placed = c.put == Put::Before;
        QString said;
        {
            const EngineCallWatch watch(
                c.put == Put::Before
                    ? EngineCallWatch::Before()
                    : PutAt(c.put == Put::AsCreated ? Call::Open : Call::Lstat, QFile::encodeName(journal),
                            [&](const char* name) { RenameHardLinkOver(QFile::encodeName(f.victim), name); }, placed));
            said = WriteSmallLeague(f.league, c.create);
        }
        ASSERT_TRUE(placed) << "the engine never came to that name";
        EXPECT_EQ(FileBytes(f.victim), outsideBytes) << "nothing written into the file out of the folder";
        if (!c.refusal) {
            EXPECT_EQ(said.toStdString(), "");
            EXPECT_EQ(foreignLinks(f.victim), 1u) << "the engine's name removed, the file's own kept";
            EXPECT_FALSE(QFileInfo::exists(journal)) << "the engine's own journal removed once done";
            EXPECT_EQ(SmallLeagueNames(f.league).toStdString(), c.create ? "B.Beta" : "A.Alpha B.Beta");
            continue;
        }
        // A statement refused ends with where the log keeps the engine's words.
        const QString expected = c.refusal->arg(f.league);
        EXPECT_EQ(said.left(expected.size()).toStdString(), expected.toStdString());
        EXPECT_EQ(foreignLinks(journal), 2u) << "left as it stands";
        EXPECT_EQ(FileBytes(f.league), leagueBefore) << "the league as it was";
    }
}

// A new league is empty: the engine takes what stands at its journal's or log's name for the
// leftover of an earlier league of that name and removes it. A link (to a file or to none) or a
// FIFO there is not its own: left as it stands, named, and the league is refused, without waiting
// on the FIFO. A second name of a file loses that name only, the file keeping its own.
TEST(LeagueDbForeignFile, AStaleJournalThatIsNotTheEnginesOwnIsLeftAsItStandsAndNamed)
{
    const QString linkAtJournal = QStringLiteral("Un lien se trouve à la place du journal « %1-journal » : le moteur des "
                                                 "ligues n'ouvre aucun fichier à travers un lien à son nom. Le lien est "
                                                 "laissé tel quel ; retirez-le, puis réessayez.");
    const QString fifoAtJournal = QStringLiteral("Le journal « %1-journal » n'est pas un fichier ordinaire (c'est un tube "
                                                 "nommé) : le moteur des ligues n'ouvre que ses propres fichiers, et le "
                                                 "laisse tel quel. Retirez-le, puis réessayez.");
    const QString linkAtLog = QStringLiteral("Un lien se trouve à la place du fichier « %1-wal » : le moteur des ligues "
                                             "ne retire que ses propres fichiers. Le lien est laissé tel quel ; "
                                             "retirez-le, puis réessayez.");
    const struct {
        const char* what;
        const char* suffix;
        Standing standing;
        const QString* refusal;  // none: the name removed, the league made
    } cases[] = {
        {"a link to a file at the journal's name", "-journal", Standing::LinkOut, &linkAtJournal},
        {"a link to no file at the journal's name", "-journal", Standing::LinkNowhere, &linkAtJournal},
        {"a FIFO at the journal's name", "-journal", Standing::Fifo, &fifoAtJournal},
        {"a link to a file at the log's name", "-wal", Standing::LinkOut, &linkAtLog},
        {"a second name at the log's name", "-wal", Standing::HardLinkOut, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ForeignFolders f;
        const QString stale = f.league + QString::fromUtf8(c.suffix);
        PlaceAtName(c.standing, stale, f.outside);
        struct stat before {};
        ASSERT_EQ(::lstat(QFile::encodeName(stale).constData(), &before), 0);
        const QString said = WriteSmallLeague(f.league, kNewSmallLeague);
        EXPECT_EQ(FileBytes(f.victim), kPlacedOutsideBytes) << "nothing written into the file out of the folder";
        if (!c.refusal) {
            EXPECT_EQ(said.toStdString(), "");
            EXPECT_FALSE(QFileInfo::exists(stale)) << "the stale name kept";
            EXPECT_EQ(foreignLinks(f.victim), 1u) << "the file out of the folder lost its own name";
            continue;
        }
        EXPECT_EQ(said.toStdString(),
                  (foreignOpening(kNewSmallLeague, f.league) + c.refusal->arg(f.league)).toStdString());
        struct stat after {};
        ASSERT_EQ(::lstat(QFile::encodeName(stale).constData(), &after), 0) << "removed";
        EXPECT_TRUE(after.st_ino == before.st_ino && after.st_mode == before.st_mode) << "left as it stands";
    }
}
