// Another's file renamed over the journal while a change writes it, at each of the journal's writes:
// the change is refused, told by what took the journal's name, never as a disk that failed; the
// file stays as it was put, and the league holds nothing of the change.
#include "platform/LeagueDb.h"
#include "support/EngineCalls.h"
#include "support/PlaceAtName.h"
#include "support/SmallLeague.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The change: one transaction of two writes, of more than one page.
void journalTakenChange(LeagueDb& db)
{
    Transaction change(db);
    db.Exec(QStringLiteral("INSERT INTO tblJoueurs VALUES (?, ?)"), {QString(5000, QLatin1Char('b')), 60});
    db.Exec(QStringLiteral("UPDATE tblJoueurs SET Overall = Overall + 1"));
}

// The change made on the league at `path`, opened afresh; when `later`, after another that made
// its journal. The `put`th write of the journal (0: none) first has `other` renamed over the
// journal's name. The writes of the journal the change made, and what it told.
struct JournalTakenRun {
    int writes = 0;
    bool placed = false;
    QString told;
};

JournalTakenRun journalTakenRun(const QString& path, bool later, int put, const QString& other)
{
    const QString journal = path + QStringLiteral("-journal");
    // Named as the system names the descriptor the engine writes through.
    const QString written = QDir(QFileInfo(path).canonicalPath()).filePath(QFileInfo(journal).fileName());
    auto db = LeagueDb::Open(path, kSmallLeagueKey);
    if (later)
        db->Exec(QStringLiteral("INSERT INTO tblJoueurs VALUES (?, ?)"), {"B.Beta", 60});
    JournalTakenRun run;
    {
        const EngineCallWatch watch([&](EngineCallWatch::Call call, const char* name) {
            if (call != EngineCallWatch::Call::Write || QFile::decodeName(name) != written || ++run.writes != put)
                return;
            run.placed = true;
            ASSERT_EQ(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(journal).constData()), 0);
        });
        try {
            journalTakenChange(*db);
        } catch (const DbError& e) {
            run.told = e.message();
        }
    }
    return run;
}

}  // namespace

// The change's first transaction after the opening (its journal made at its first write, as the
// maker's is) and a later one (its journal kept between transactions), the file put at each write.
TEST(LeagueDbJournalTaken, AJournalNameTakenMidTransactionIsToldAsTakenNeverAsTheDisk)
{
    const QString taken = QStringLiteral(
        "Instruction refusée : Le nom du journal « %1 » a été pris pendant que la ligue était ouverte : ce qui s'y "
        "trouve maintenant (c'est un fichier) n'est pas le journal du moteur des ligues, qui n'y écrit rien. La "
        "modification demandée n'a rien écrit dans la ligue. Déplacez ce qui se trouve à ce nom hors de ce dossier, "
        "puis réessayez.");
    for (const bool later : {false, true}) {
        QTemporaryDir dir;
        const QString made = dir.filePath(QStringLiteral("Modele.mdb"));
        MakeSmallLeague(made);
        const QString league = dir.filePath(QStringLiteral("Ligue.mdb"));
        const QString journal = league + QStringLiteral("-journal");
        const QString other = dir.filePath(QStringLiteral("notes.txt"));
        ASSERT_TRUE(QFile::copy(made, league));
        const JournalTakenRun undisturbed = journalTakenRun(league, later, 0, other);
        ASSERT_EQ(undisturbed.told.toStdString(), "");

        ASSERT_GE(undisturbed.writes, 3) << "a header, records, and their count";
        const QString before = later ? QStringLiteral("A.Alpha B.Beta") : QStringLiteral("A.Alpha");
        for (int put = 1; put <= undisturbed.writes; ++put) {
            SCOPED_TRACE((later ? "a later transaction, write " : "the first transaction, write ") + std::to_string(put));
            ASSERT_TRUE(QFile::remove(league) && QFile::copy(made, league));
            QFile::remove(journal);
            PlaceAtName(Standing::File, other, dir.path());
            const JournalTakenRun run = journalTakenRun(league, later, put, other);
            ASSERT_TRUE(run.placed);
            EXPECT_FALSE(run.told.contains(QStringLiteral("Le disque"))) << run.told.toStdString();
            EXPECT_EQ(run.told.left(taken.arg(journal).size()).toStdString(), taken.arg(journal).toStdString());
            EXPECT_EQ(FileBytes(journal), kPlacedFileBytes) << "left as it was put";
            ASSERT_TRUE(QFile::remove(journal));
            EXPECT_EQ(SmallLeagueNames(league).toStdString(), before.toStdString()) << "nothing of the change";
        }
    }
}
