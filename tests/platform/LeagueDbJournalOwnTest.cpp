// The engine removes a name at its journal's only when the file there is its own: the journal it
// writes through, or what stood there at the opening that is a journal by its content (its header,
// the header it zeroes, nothing at all) or a second name of a file. Another's
// file of one name is never written, removed or renamed: what needs the name is refused, naming it.
// A crash's journal whose records stop short of its header's count is played back by no one.
#include "platform/LeagueDb.h"
#include "support/ChildUnderFileLimit.h"
#include "support/EngineCalls.h"
#include "support/PlaceAtName.h"
#include "support/SmallLeague.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kJournalOwnForeign = QStringLiteral(
    "Le fichier « %1 » porte le nom d'un fichier du moteur des ligues, mais n'en vient pas : le moteur n'y écrit rien, "
    "ne le retire pas et le laisse tel quel. Déplacez ce fichier hors de ce dossier, puis réessayez.");

const QString kJournalOwnCutShort = QStringLiteral(
    "Impossible d'ouvrir le fichier ligue « %1 » : Le journal « %1-journal », laissé par un arrêt brutal du programme, "
    "est incomplet : ses enregistrements s'arrêtent avant la fin de la modification qu'il doit défaire (une copie "
    "interrompue ou un disque plein l'a coupé). Rejoué en partie, il laisserait la ligue à moitié modifiée : le moteur "
    "des ligues ne le rejoue pas, et laisse la ligue et ce journal tels quels. Remettez à sa place le journal entier "
    "(depuis le dossier d'où celui-ci a été copié), ou la dernière copie du fichier ligue envoyée par votre "
    "commissaire, puis réessayez.");

void journalOwnWrite(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
}

QByteArray journalOwnBig32(quint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((v >> (24 - 8 * i)) & 0xff);
    return b;
}

// A journal's header, of the page and sector sizes the engine writes, counting `records`, alone in
// a file of the header's sector.
QByteArray journalOwnHeaderOnly(quint32 records)
{
    QByteArray header = QByteArray("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8) + journalOwnBig32(records)
                        + journalOwnBig32(0x1234) + journalOwnBig32(2) + journalOwnBig32(4096) + journalOwnBig32(1024);
    return header.leftJustified(4096, '\0');
}

// What stands at the journal's name as a league made earlier is opened and written: standing there
// before the opening, or put there as the engine creates its journal.
struct JournalOwnStanding {
    const char* what;
    QByteArray bytes;
    bool asCreated;
    const char* said;  // the refusal; none where the file is the engine's own: its name removed, the league written
};

}  // namespace

// A file at the journal's name as a league is opened and written: one standing there at the opening
// that is the engine's own by its content loses the name and the league is written; one put there
// once the league is held is never the engine's, whatever it holds; another's file is named and
// left, the league unwritten;
// a header counting records it does not hold is a journal cut short, refused at the opening with
// the league and the journal as they lay, and never written over.
TEST(LeagueDbJournalOwn, WhatStandsAtTheJournalsNameIsRemovedOnlyWhenItIsTheEnginesOwn)
{
    using Call = EngineCallWatch::Call;
    const char* foreign = "Instruction refusée : Le fichier « %1-journal » porte le nom d'un fichier du moteur des "
                          "ligues, mais n'en vient pas : le moteur n'y écrit rien, ne le retire pas et le laisse tel "
                          "quel. Déplacez ce fichier hors de ce dossier, puis réessayez.";
    const char* holds = "Instruction refusée : Le journal « %1-journal » contient une transaction inachevée";
    const JournalOwnStanding cases[] = {
        {"nothing, a journal just made", QByteArray(), false, nullptr},
        {"the header the engine zeroes, with what followed it", QByteArray(28, '\0') + QByteArray(2000, 'r'), false,
         nullptr},
        {"a journal's header counting no record, put as the journal is created", journalOwnHeaderOnly(0), true, foreign},
        {"nothing, put as the journal is created", QByteArray(), true, foreign},
        {"the header the engine zeroes, put as the journal is created", QByteArray(28, '\0'), true, foreign},
        {"a journal's header not synced yet, its magic and count zero",
         QByteArray(12, '\0') + journalOwnHeaderOnly(0).mid(12) + QByteArray(1032, 'p'), false, nullptr},
        {"a header not synced yet whose sizes no journal has",
         QByteArray(12, '\0') + journalOwnBig32(0x1234) + journalOwnBig32(2) + journalOwnBig32(1000)
             + journalOwnBig32(777) + QByteArray(1032, 'p'),
         false, foreign},
        {"zeros but for the header's last byte", QByteArray(27, '\0') + QByteArray(1, '\x01') + QByteArray(100, 'r'),
         false, foreign},
        {"another's file of one name", kPlacedFileBytes, false, foreign},
        {"another's file of one name, put as the journal is created", kPlacedFileBytes, true, foreign},
        {"another's file that starts like a journal", QByteArray("\xd9\xd5\x05\xf9", 4) + kPlacedFileBytes, false,
         foreign},
        {"a journal's header counting records it lacks", journalOwnHeaderOnly(2), false, "cut short"},
        {"a journal's header counting records it lacks, put as the journal is created", journalOwnHeaderOnly(2), true,
         holds},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString league = dir.filePath(QStringLiteral("Ligue.mdb"));
        const QString journal = league + QStringLiteral("-journal");
        const QString beside = dir.filePath(QStringLiteral("pose.bin"));
        MakeSmallLeague(league);
        journalOwnWrite(c.asCreated ? beside : journal, c.bytes);
        const QByteArray before = FileBytes(league);
        bool placed = !c.asCreated;
        QString said;
        {
            const EngineCallWatch watch(
                c.asCreated ? PutAt(
                                  Call::Open, QFile::encodeName(journal),
                                  [&](const char* name) { ASSERT_EQ(::rename(QFile::encodeName(beside).constData(), name), 0); },
                                  placed)
                            : EngineCallWatch::Before());
            said = WriteSmallLeague(league, kSmallLeagueMadeBefore);
        }
        ASSERT_TRUE(placed);
        if (!c.said) {
            EXPECT_EQ(said.toStdString(), "");
            EXPECT_EQ(SmallLeagueNames(league).toStdString(), "A.Alpha B.Beta");
            EXPECT_FALSE(QFileInfo::exists(journal)) << "the engine's own journal removed once done";
            continue;
        }
        const QString expected = QString::fromUtf8(c.said) == QLatin1String("cut short")
                                     ? kJournalOwnCutShort.arg(league)
                                     : QString::fromUtf8(c.said).arg(league);
        EXPECT_EQ(said.left(expected.size()).toStdString(), expected.toStdString());
        EXPECT_EQ(FileBytes(journal), c.bytes) << "left as it stands";
        EXPECT_EQ(FileBytes(league), before) << "the league as it was";
    }
}

// A stale journal of the engine's own stands at the name, and another's file is renamed over it as
// the engine takes its last look before the removal: the file judged is no longer there, and what
// came is judged in its turn, named and left.
TEST(LeagueDbJournalOwn, AStaleJournalIsRemovedOnlyWhileItIsStillTheFileJudged)
{
    using Call = EngineCallWatch::Call;
    QTemporaryDir dir;
    const QString league = dir.filePath(QStringLiteral("Ligue.mdb"));
    const QString journal = league + QStringLiteral("-journal");
    const QString other = dir.filePath(QStringLiteral("notes.txt"));
    MakeSmallLeague(league);
    journalOwnWrite(journal, QByteArray(28, '\0'));
    journalOwnWrite(other, kPlacedFileBytes);
    const QByteArray before = FileBytes(league);
    bool placed = false;
    QString said;
    {
        const EngineCallWatch watch(PutAt(
            Call::Lstat, QFile::encodeName(journal),
            [&](const char* name) { ASSERT_EQ(::rename(QFile::encodeName(other).constData(), name), 0); }, placed));
        said = WriteSmallLeague(league, kSmallLeagueMadeBefore);
    }
    ASSERT_TRUE(placed) << "the engine never looked at the journal's name";
    const QString expected = QStringLiteral("Instruction refusée : ") + kJournalOwnForeign.arg(journal);
    EXPECT_EQ(said.left(expected.size()).toStdString(), expected.toStdString());
    EXPECT_EQ(FileBytes(journal), kPlacedFileBytes) << "the file renamed there kept";
    EXPECT_EQ(FileBytes(league), before) << "the league as it was";
}

// A journal the system will not let the engine write (a manager's read-only copy): what it holds is
// still read, so a stale one of the engine's own loses its name and the league is written, while
// one holding a transaction is never written over, nor played back: the system's reason is told.
// Run as a manager, without root's rights.
TEST(LeagueDbJournalOwn, AJournalTheManagerMayNotWriteIsJudgedByWhatItHolds)
{
    const struct {
        const char* what;
        QByteArray bytes;
        const char* said;
    } cases[] = {
        {"the header the engine zeroes", QByteArray(28, '\0') + QByteArray(100, 'r'), ""},
        {"a crash's journal", QByteArray(),
         "Impossible d'ouvrir le fichier ligue « %2 » : Le journal « %1 » ne peut pas être ouvert ("},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString league = dir.filePath(QStringLiteral("Ligue.mdb"));
        const QString journal = league + QStringLiteral("-journal");
        MakeSmallLeague(league);
        const QByteArray bytes = c.bytes.isEmpty() ? SmallLeagueCrashJournal(dir.filePath(QStringLiteral("autre.mdb")))
                                                   : c.bytes;
        ASSERT_FALSE(bytes.isEmpty());
        journalOwnWrite(journal, bytes);
        ASSERT_EQ(::chmod(QFile::encodeName(journal).constData(), 0444), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(league).constData(), 0666), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
        const QByteArray before = FileBytes(league);
        const std::optional<QString> said =
            SaidByChildWithoutRootRights([&league] { return WriteSmallLeague(league, kSmallLeagueMadeBefore); });
        ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
        ASSERT_TRUE(said.has_value());
        const QString expected = QString::fromUtf8(c.said).arg(journal, league);
        EXPECT_EQ(said->left(expected.size()).toStdString(), expected.toStdString()) << said->toStdString();
        if (expected.isEmpty()) {
            EXPECT_EQ(SmallLeagueNames(league).toStdString(), "A.Alpha B.Beta");
        } else {
            EXPECT_EQ(FileBytes(journal), bytes) << "never written over";
            EXPECT_EQ(FileBytes(league), before);
        }
    }
}

// The journal the engine wrote through is removed as the league closes, but only while it is still
// at its name: another's file renamed over it as the engine takes its last look is left there, and
// the league keeps what was committed.
TEST(LeagueDbJournalOwn, TheJournalIsRemovedAtTheClosingOnlyWhileItIsStillAtItsName)
{
    using Call = EngineCallWatch::Call;
    QTemporaryDir dir;
    const QString league = dir.filePath(QStringLiteral("Ligue.mdb"));
    const QString journal = league + QStringLiteral("-journal");
    const QString other = dir.filePath(QStringLiteral("notes.txt"));
    MakeSmallLeague(league);
    journalOwnWrite(other, kPlacedFileBytes);
    auto db = LeagueDb::Open(league, kSmallLeagueKey);
    db->Exec(QStringLiteral("INSERT INTO tblJoueurs VALUES (?, ?)"), {"B.Beta", 60});
    ASSERT_TRUE(QFileInfo::exists(journal)) << "the journal kept between transactions";
    bool placed = false;
    {
        const EngineCallWatch watch(PutAt(
            Call::Lstat, QFile::encodeName(journal),
            [&](const char* name) { ASSERT_EQ(::rename(QFile::encodeName(other).constData(), name), 0); }, placed));
        db.reset();
    }
    ASSERT_TRUE(placed) << "the engine never looked at the journal's name";
    EXPECT_EQ(FileBytes(journal), kPlacedFileBytes) << "the file renamed there kept";
    EXPECT_EQ(SmallLeagueNames(league).toStdString(), "A.Alpha B.Beta");
}
