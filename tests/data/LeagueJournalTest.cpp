#include "ChildUnderFileLimit.h"
#include "CrashedLeague.h"
#include "TestLeague.h"

#include "data/LeagueJournal.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/DeskLog.h"

#include <sqlcipher/sqlite3.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>
#include <vector>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray leagueJournalTestBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The same with another program: a plain engine connection that changes one integer column of
// every club in place (the file keeps its size, page 1 is not touched), killed once its journal
// is hot.
bool leagueJournalTestKillPlainProgram(const QString& path)
{
    CloseDatabases();
    const pid_t child = ::fork();
    if (child == 0) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            const QByteArray key = QByteArray(TestLeague::Key);
            sqlite3_key(db, key.constData(), static_cast<int>(key.size()));
            if (sqlite3_exec(db, "PRAGMA cache_size = 2; BEGIN; UPDATE tblTeam SET Points = 7", nullptr, nullptr, nullptr)
                    == SQLITE_OK
                && CrashJournalIsHot(path))
                ::kill(::getpid(), SIGKILL);
        }
        ::_exit(1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Another program changes page 1 alone through a plain engine connection, leaving the header's
// token and count as they were (it does not count): it moves the schema's number on. It is killed
// once page 1 of its commit has reached the file.
bool leagueJournalTestKillPlainProgramOnPageOne(const QString& path)
{
    CloseDatabases();
    const pid_t child = ::fork();
    if (child == 0) {
        KillAtPageOneWrite(1, kKillOncePageOneIsWritten);
        sqlite3* db = nullptr;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            const QByteArray key = QByteArray(TestLeague::Key);
            sqlite3_key(db, key.constData(), static_cast<int>(key.size()));
            if (sqlite3_prepare_v2(db, "PRAGMA schema_version", -1, &st, nullptr) == SQLITE_OK
                && sqlite3_step(st) == SQLITE_ROW) {
                const QByteArray set = "PRAGMA schema_version = " + QByteArray::number(sqlite3_column_int(st, 0) + 1);
                sqlite3_finalize(st);
                sqlite3_exec(db, set.constData(), nullptr, nullptr, nullptr);
            }
        }
        ::_exit(1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Every row of every table, in order, as text.
QStringList leagueJournalTestTables(LeagueDb& db)
{
    QStringList rows;
    try {
        for (Recordset tables = db.Query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
             tables.HasCurrent(); tables.MoveNext()) {
            const QString table = tables["name"].toString();
            for (Recordset rs = db.Query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
                 rs.HasCurrent(); rs.MoveNext()) {
                QString row = table;
                for (int i = 0; i < rs.FieldCount(); ++i)
                    row += QLatin1Char('|') + rs.Field(rs.FieldName(i)).toString();
                rows << row;
            }
        }
    } catch (const DbError& e) {
        rows << e.message();
    }
    return rows;
}

QStringList leagueJournalTestTables(const QString& path)
{
    return leagueJournalTestTables(*LeagueDb::Open(path, TestLeague::Key));
}

// A turn's league file of 30 clubs, written once by the desk (which records what it is), then
// left by a desk killed in the middle of a commit.
class LeagueJournalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        league.AddTeams();
        league.SetLeagueInfos({{"NomLigue", "Ligue"}, {"LeagueIdent", "L-1"}, {"TurnID", "T-1"}});
        original = league.path("Tour-original.mdb");
        ASSERT_TRUE(QFile::copy(league.leaguePath(), original));
        turn = league.path("Sauvegarde/Tour.mdb");
        ASSERT_TRUE(QFile::copy(league.leaguePath(), turn));
        nextTurn = league.path("Tour-suivant.mdb");
        league.SetLeagueInfos({{"TurnID", "T-2"}});
        ASSERT_TRUE(QFile::copy(league.leaguePath(), nextTurn));

        // The desk has played part of the turn: its file is no longer the commissioner's.
        ::Run.DatabasePath = turn;
        ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + TestLeague::Key;
        LeagueConnection()->Exec(QStringLiteral("UPDATE tblTeam SET Nom = ?"), {QStringLiteral("Bureau")});
        CloseDatabases();
        ASSERT_TRUE(KillDeskInChange(turn));
        TakeSetAsideJournal();
    }
    void TearDown() override { CloseDatabases(); }

    TestLeague league;
    QString original;  // the commissioner's file of the turn
    QString turn;
    QString nextTurn;
};

}  // namespace

TEST_F(LeagueJournalTest, AJournalOfTheSameFileIsPlayedBack)
{
    EXPECT_EQ(SetAsideForeignJournal(turn, TestLeague::Key), std::nullopt);
    EXPECT_EQ(LeagueConnection()->Scalar("SELECT count(*) FROM tblTeam WHERE Nom LIKE 'xxx%'").toInt(), 0);
    CloseDatabases();
    EXPECT_FALSE(QFile::exists(turn + "-journal"));
    EXPECT_EQ(TakeSetAsideJournal(), std::nullopt);
}

TEST_F(LeagueJournalTest, AJournalLeftBesideTheNextTurnsFileIsSetAsideAndTheNewFileOpensUntouched)
{
    QFile::remove(turn);
    ASSERT_TRUE(QFile::copy(nextTurn, turn));
    const QByteArray delivered = leagueJournalTestBytes(turn);
    const QByteArray journal = leagueJournalTestBytes(turn + "-journal");

    EXPECT_EQ(LeagueConnection()->Scalar("SELECT TurnID FROM tblMultiLeagueInfos").toString(), "T-2");
    CloseDatabases();
    EXPECT_EQ(leagueJournalTestBytes(turn), delivered);
    EXPECT_FALSE(QFile::exists(turn + "-journal"));
    const std::optional<QString> aside = TakeSetAsideJournal();
    ASSERT_TRUE(aside);
    EXPECT_TRUE(aside->startsWith(turn + "-journal.ecarte-"));
    EXPECT_EQ(leagueJournalTestBytes(*aside), journal);
    EXPECT_EQ(TakeSetAsideJournal(), std::nullopt);
    auto db = LeagueConnection();
    EXPECT_FALSE(LeagueFileDamaged(*db)) << "read whole, the new file is sound";
    db->Exec("UPDATE tblMultiLeagueInfos SET NomLigue = ?", {"Ligue"});
    db.reset();
    CloseDatabases();

    // Once the desk has written the new file, a later crash's journal is its own.
    ASSERT_TRUE(KillDeskInChange(turn));
    EXPECT_EQ(SetAsideForeignJournal(turn, TestLeague::Key), std::nullopt);
}

TEST_F(LeagueJournalTest, AJournalKeptWithAZeroedHeaderIsNoCrashAndStaysWhereItIs)
{
    QFile journal(turn + "-journal");
    ASSERT_TRUE(journal.open(QIODevice::ReadWrite));
    journal.write(QByteArray(28, '\0'));
    journal.close();
    QFile::remove(turn);
    ASSERT_TRUE(QFile::copy(nextTurn, turn));
    EXPECT_EQ(SetAsideForeignJournal(turn, TestLeague::Key), std::nullopt);
    EXPECT_EQ(TakeSetAsideJournal(), std::nullopt);
}

// A crash's journal goes back only into the file in the very state this desk left it, and the
// file alone shows it. Each case: a desk (or another program) killed in the middle of a change,
// what lies beside the league then changed as a manager changes it, and the league opened
// through the desk's connection. A journal played back leaves the rows as before the change; one
// set aside leaves the file byte for byte, and a file that then does not read whole is told so.
TEST_F(LeagueJournalTest, AJournalGoesBackOnlyIntoTheFileAsThisDeskLeftIt)
{
    // The fixture's crash is the desk's own: played back, the file is as the desk left it. The
    // desk then writes it, and the record beside it names the file as it is.
    LeagueConnection()->Exec("UPDATE tblMultiLeagueInfos SET NomLigue = ?", {"Ligue"});
    CloseDatabases();
    ASSERT_EQ(TakeSetAsideJournal(), std::nullopt);
    const QByteArray desk = leagueJournalTestBytes(turn);
    const QByteArray deskRecord = leagueJournalTestBytes(turn + "-ident");
    const QStringList deskTables = leagueJournalTestTables(turn);
    const QStringList originalTables = leagueJournalTestTables(original);
    ASSERT_NE(deskTables, originalTables);
    const QByteArray originalBytes = leagueJournalTestBytes(original);
    ASSERT_EQ(originalBytes.left(16), desk.left(16)) << "the turn's original has the league's salt";
    ASSERT_EQ(leagueJournalTestBytes(nextTurn).left(16), desk.left(16));

    // Another league: another cipher salt.
    TestLeague otherLeague;
    otherLeague.AddTeams();
    const QString other = league.path("Sauvegarde/Autre.mdb");
    ASSERT_TRUE(QFile::copy(otherLeague.leaguePath(), other));
    const QByteArray otherBytes = leagueJournalTestBytes(other);
    ASSERT_NE(otherBytes.left(16), desk.left(16));
    ::Run.DatabasePath = turn;
    ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + TestLeague::Key;

    enum class Record { Own, None, Empty, OneByte, Cut, Garbage, OtherToken };
    enum class Writer { Desk, DeskOnOriginal, DeskOnOther, PlainProgramOnOther, PlainProgramOnPageOne };
    enum class Then { Nothing, OriginalCopiedOver, OriginalRenamedOver, NextTurnRenamedOver, CopyRenamedOver, PageOneTorn };
    const DeskStatements turnChanged{{"UPDATE tblMultiLeagueInfos SET TurnID = ?", {"T-9"}}};
    const DeskStatements twoChanges{turnChanged.front(), {"UPDATE tblMultiLeagueInfos SET NomLigue = ?", {"Ligue 2"}}};
    // A new table is written on page 1, which the journal then holds even without the desk.
    const DeskStatements pageOne{{"CREATE TABLE tblBureau (Texte TEXT)", {}}};
    const QString copy = league.path("Tour-copie.mdb");
    enum class Result { PlayedBack, SetAside, SetAsideDamaged, SetAsideQuietly };
    struct Case {
        const char* name;
        Writer writer;
        DeskCrash crash;
        Then then;
        Record record;
        Result result;
    };
    const Case cases[] = {
        {"own journal, record whole", Writer::Desk, {}, Then::Nothing, Record::Own, Result::PlayedBack},
        {"own journal, TurnID changed first", Writer::Desk, {{}, {}, 0, turnChanged}, Then::Nothing, Record::Own,
         Result::PlayedBack},
        {"own journal, record missing", Writer::Desk, {}, Then::Nothing, Record::None, Result::PlayedBack},
        {"own journal, record empty", Writer::Desk, {}, Then::Nothing, Record::Empty, Result::PlayedBack},
        {"own journal, one byte of record", Writer::Desk, {}, Then::Nothing, Record::OneByte, Result::PlayedBack},
        {"own journal, record cut after the salt", Writer::Desk, {}, Then::Nothing, Record::Cut, Result::PlayedBack},
        {"own journal, record garbage", Writer::Desk, {}, Then::Nothing, Record::Garbage, Result::PlayedBack},
        {"own journal, record with another token", Writer::Desk, {}, Then::Nothing, Record::OtherToken,
         Result::PlayedBack},
        {"own journal, killed once page 1 of its commit reached the file", Writer::Desk,
         {{}, {}, 0, {}, 2, kKillOncePageOneIsWritten}, Then::Nothing, Record::None, Result::PlayedBack},
        {"own journal, killed as its commit writes page 1", Writer::Desk, {{}, {}, 0, {}, 2, kKillAsPageOneIsWritten},
         Then::Nothing, Record::None, Result::PlayedBack},
        // What the journal would mend cannot be known from a page 1 that does not read: it is
        // kept aside and the file is told as damaged.
        {"own journal, page 1 torn", Writer::Desk, {{}, {}, 0, pageOne}, Then::PageOneTorn, Record::Own,
         Result::SetAsideDamaged},
        {"own journal, the turn's original copied over", Writer::Desk, {}, Then::OriginalCopiedOver, Record::Own,
         Result::SetAside},
        {"own journal, the turn's original renamed over", Writer::Desk, {}, Then::OriginalRenamedOver, Record::Own,
         Result::SetAside},
        {"own journal, the next turn's file renamed over", Writer::Desk, {}, Then::NextTurnRenamedOver, Record::Own,
         Result::SetAside},
        // The opening's first write (page 1 alone) on the turn's original, killed as it writes
        // page 1 or once page 1 is written. That journal puts nothing that matters into any file:
        // whether the file was left as it lay or the next turn's (the same salt and header) put in
        // place, the file is whole, and the journal is set aside with a line in the log, the
        // manager not alarmed.
        {"crash in the opening's first commit, the next turn's file renamed over", Writer::DeskOnOriginal,
         {{}, {}, 0, {}, 1, kKillAsPageOneIsWritten}, Then::NextTurnRenamedOver, Record::Own, Result::SetAsideQuietly},
        {"crash in the opening's first commit, the file left", Writer::DeskOnOriginal,
         {{}, {}, 0, {}, 1, kKillAsPageOneIsWritten}, Then::Nothing, Record::Own, Result::SetAsideQuietly},
        {"crash in the opening's first commit once page 1 reached the file", Writer::DeskOnOriginal,
         {{}, {}, 0, {}, 1, kKillOncePageOneIsWritten}, Then::Nothing, Record::Own, Result::SetAsideQuietly},
        {"crash in a later opening's first commit, the file left", Writer::Desk,
         {{}, {}, 0, {}, 1, kKillAsPageOneIsWritten}, Then::Nothing, Record::Own, Result::SetAsideQuietly},
        {"crash in a later opening's first commit once page 1 reached the file, record missing", Writer::Desk,
         {{}, {}, 0, {}, 1, kKillOncePageOneIsWritten}, Then::Nothing, Record::None, Result::SetAsideQuietly},
        {"crash in a later opening's first commit, the turn's original renamed over", Writer::Desk,
         {{}, {}, 0, {}, 1, kKillOncePageOneIsWritten}, Then::OriginalRenamedOver, Record::Own, Result::SetAside},
        // A copy of the file taken during the same opening is played back into only when it is
        // the state the change started from (which the journal puts back as it is).
        {"a copy of the same opening, of the state the change started from", Writer::Desk, {turnChanged, copy, 1, {}},
         Then::CopyRenamedOver, Record::Own, Result::PlayedBack},
        {"a copy of the same opening, of an earlier state", Writer::Desk, {twoChanges, copy, 1, {}},
         Then::CopyRenamedOver, Record::Own, Result::SetAside},
        {"another league's journal, with page 1", Writer::DeskOnOther, {{}, {}, 0, pageOne}, Then::Nothing,
         Record::Own, Result::SetAside},
        // Page 1 alone, the token and count as they were, but not the rest of the header: no
        // first write of an opening.
        {"another program's change of page 1 alone, killed once it reached the file", Writer::PlainProgramOnPageOne,
         {}, Then::Nothing, Record::Own, Result::SetAside},
        {"another league's journal, without page 1", Writer::PlainProgramOnOther, {}, Then::Nothing, Record::Own,
         Result::SetAside},
        {"another league's journal, no record", Writer::DeskOnOther, {}, Then::Nothing, Record::None, Result::SetAside},
        {"another league's journal, record garbage", Writer::DeskOnOther, {}, Then::Nothing, Record::Garbage,
         Result::SetAside},
    };
    const QDir folder(league.path("Sauvegarde"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CloseDatabases();
        for (const QString& f : folder.entryList({"*-journal*"}, QDir::Files | QDir::Hidden))
            QFile::remove(folder.filePath(f));
        QFile::remove(copy);
        league.WriteFile("Sauvegarde/Tour.mdb", c.writer == Writer::DeskOnOriginal ? originalBytes : desk);
        league.WriteFile("Sauvegarde/Tour.mdb-ident", deskRecord);
        league.WriteFile("Sauvegarde/Autre.mdb", otherBytes);
        QFile::remove(other + "-ident");

        // The rows the change started from.
        QStringList before = deskTables;
        if (!c.crash.committed.empty()) {
            const QString scratch = league.path("Tour-avant.mdb");
            QFile::remove(scratch);
            ASSERT_TRUE(QFile::copy(turn, scratch));
            {
                auto db = LeagueDb::Open(scratch, TestLeague::Key);
                for (const auto& [sql, params] : c.crash.committed)
                    db->Exec(sql, params);
            }
            before = leagueJournalTestTables(scratch);
        }

        const bool otherFile = c.writer == Writer::DeskOnOther || c.writer == Writer::PlainProgramOnOther;
        const QString crashed = otherFile ? other : turn;
        if (c.writer == Writer::PlainProgramOnOther)
            ASSERT_TRUE(leagueJournalTestKillPlainProgram(crashed));
        else if (c.writer == Writer::PlainProgramOnPageOne)
            ASSERT_TRUE(leagueJournalTestKillPlainProgramOnPageOne(crashed));
        else
            ASSERT_TRUE(KillDeskInChange(crashed, c.crash));
        ASSERT_TRUE(CrashJournalIsHot(crashed));
        if (otherFile) {
            const QByteArray journal = leagueJournalTestBytes(other + "-journal");
            ASSERT_EQ(journal.contains(otherBytes.left(16)), c.writer == Writer::DeskOnOther)
                << "the desk's journal holds the other file's page 1, the plain program's does not";
            if (c.writer == Writer::PlainProgramOnOther) {
                ASSERT_EQ(QFileInfo(other).size(), otherBytes.size()) << "changed in place";
            }
            ASSERT_TRUE(QFile::rename(other + "-journal", turn + "-journal"));
        }
        switch (c.then) {
        case Then::Nothing: break;
        case Then::OriginalCopiedOver: {
            QFile f(turn);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(originalBytes), originalBytes.size());
            break;
        }
        case Then::OriginalRenamedOver:
        case Then::NextTurnRenamedOver:
        case Then::CopyRenamedOver: {
            const QString renamed = turn + ".copie";
            QFile::remove(renamed);
            ASSERT_TRUE(QFile::copy(c.then == Then::NextTurnRenamedOver ? nextTurn
                                    : c.then == Then::CopyRenamedOver   ? copy
                                                                        : original,
                                    renamed));
            ASSERT_EQ(::rename(QFile::encodeName(renamed).constData(), QFile::encodeName(turn).constData()), 0);
            break;
        }
        case Then::PageOneTorn: {
            // Past the salt, so the key no longer opens page 1 as it lies.
            QFile f(turn);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.seek(100));
            ASSERT_EQ(f.write(QByteArray(200, '\0')), 200);
            break;
        }
        }
        const QByteArray ownRecord = leagueJournalTestBytes(turn + "-ident");
        switch (c.record) {
        case Record::Own: break;
        case Record::None: QFile::remove(turn + "-ident"); break;
        case Record::Empty: league.WriteFile("Sauvegarde/Tour.mdb-ident", QByteArray()); break;
        case Record::OneByte: league.WriteFile("Sauvegarde/Tour.mdb-ident", "3"); break;
        case Record::Cut: league.WriteFile("Sauvegarde/Tour.mdb-ident", ownRecord.left(33)); break;
        case Record::Garbage:
            league.WriteFile("Sauvegarde/Tour.mdb-ident", QByteArray("\xff\xfepas un relev\xe9\r\n\x01\n\n\n"));
            break;
        case Record::OtherToken: {
            QList<QByteArray> lines = ownRecord.split('\n');
            ASSERT_GE(lines.size(), 2);
            lines[1] = lines[1] == "0badc0de" ? "0badc0df" : "0badc0de";
            league.WriteFile("Sauvegarde/Tour.mdb-ident", lines.join('\n'));
            break;
        }
        }

        // A file at the record's name that reads as no record is another's: it stays, and the
        // desk's first record refuses the opening, once the journal is played back or set aside.
        const bool recordRefused = c.record == Record::Empty || c.record == Record::OneByte || c.record == Record::Cut
                                   || c.record == Record::Garbage;
        const QByteArray atRecord = leagueJournalTestBytes(turn + "-ident");
        const QByteArray lying = leagueJournalTestBytes(turn);
        // Read from a copy: opened in place, the file would have the journal played back.
        QStringList lyingTables;
        if (c.result == Result::SetAside || c.result == Result::SetAsideQuietly) {
            const QString scratch = league.path("Tour-tel-quel.mdb");
            league.WriteFile("Tour-tel-quel.mdb", lying);
            lyingTables = leagueJournalTestTables(scratch);
            QFile::remove(scratch);
        }
        std::shared_ptr<LeagueDb> db;
        try {
            db = LeagueConnection();
        } catch (const DbError& e) {
            if (recordRefused) {
                EXPECT_TRUE(e.message().startsWith(QStringLiteral("Le fichier « %1-ident » se trouve à côté du fichier "
                                                                  "ligue")
                                                       .arg(QDir::toNativeSeparators(turn))))
                    << e.message().toStdString();
                EXPECT_TRUE(e.message().endsWith(QStringLiteral("Déplacez ce fichier hors du dossier, puis rouvrez la "
                                                                "ligue.")))
                    << e.message().toStdString();
            } else if (c.result != Result::SetAsideDamaged) {
                ADD_FAILURE() << e.message().toStdString();
            }
        }
        if (recordRefused) {
            EXPECT_FALSE(db) << "opened beside another's file at the record's name";
            EXPECT_TRUE(leagueJournalTestBytes(turn + "-ident") == atRecord) << "the file at the record's name changed";
        }
        const std::optional<QString> aside = TakeSetAsideJournal();
        if (c.result == Result::PlayedBack) {
            EXPECT_EQ(aside.value_or(QString()).toStdString(), "");
            if (recordRefused) {
                CloseDatabases();
                EXPECT_TRUE(leagueJournalTestTables(turn) == before) << "not played back before the refusal";
            }
            if (db) {
                const QStringList tables = leagueJournalTestTables(*db);
                EXPECT_TRUE(tables == before) << "not as before the change: " << tables.size() << " rows, "
                                              << tables.value(0).left(200).toStdString();
                EXPECT_EQ(db->Scalar("PRAGMA integrity_check").toString().toStdString(), "ok");
                EXPECT_FALSE(LeagueFileDamaged(*db));
            }
        } else {
            const bool quiet = c.result == Result::SetAsideQuietly;
            EXPECT_EQ(aside.has_value(), !quiet) << "the start screen tells of the journal set aside";
            if (quiet) {
                const QStringList asideFiles =
                    folder.entryList({QStringLiteral("Tour.mdb-journal.ecarte-*")}, QDir::Files | QDir::Hidden);
                EXPECT_EQ(asideFiles.size(), 1) << "kept aside";
                const QList<QByteArray> log = leagueJournalTestBytes(DeskLogPath()).trimmed().split('\n');
                EXPECT_TRUE(!asideFiles.isEmpty()
                            && log.last().endsWith(QStringLiteral("Journal\t%1\tpremière écriture de l'ouverture "
                                                                  "interrompue (page 1 seule) : le fichier ligue est "
                                                                  "entier, son journal a été mis de côté sous le nom %2")
                                                       .arg(turn, folder.filePath(asideFiles.value(0)))
                                                       .toUtf8()))
                    << log.last().toStdString();
            }
            if (db) {
                EXPECT_EQ(LeagueFileDamaged(*db), c.result == Result::SetAsideDamaged);
            } else if (!recordRefused) {
                EXPECT_EQ(c.result, Result::SetAsideDamaged) << "refused";
            }
            db.reset();
            CloseDatabases();
            EXPECT_TRUE(leagueJournalTestBytes(turn) == lying) << "the file was written";
            EXPECT_FALSE(QFile::exists(turn + "-journal"));
            if (aside) {
                EXPECT_TRUE(aside->startsWith(turn + "-journal.ecarte-")) << aside->toStdString();
            }
            if (c.result == Result::SetAside || quiet) {
                EXPECT_TRUE(leagueJournalTestTables(turn) == lyingTables) << "the file does not read as it lay";
            }
        }
    }
}

// A league that is a link is checked where the engine keeps its journal: beside the file the
// link leads to. Another league put there after a crash does not receive the crash's journal.
TEST_F(LeagueJournalTest, ALeagueThatIsALinkHasItsJournalCheckedBesideItsTarget)
{
    LeagueConnection();
    CloseDatabases();
    TakeSetAsideJournal();
    ASSERT_TRUE(QDir().mkpath(league.path("store")));
    const QString target = league.path("store/league.mdb");
    ASSERT_TRUE(QFile::copy(turn, target));
    const QString link = league.path("Sauvegarde/Quillmere.mdb");
    ASSERT_EQ(::symlink("../store/league.mdb", QFile::encodeName(link).constData()), 0);
    TestLeague otherLeague;
    otherLeague.AddTeams();
    const QByteArray otherBytes = leagueJournalTestBytes(otherLeague.leaguePath());

    ASSERT_TRUE(KillDeskInChange(link));
    ASSERT_TRUE(QFile::exists(target + "-journal")) << "the engine keeps the journal beside the target";
    league.WriteFile("store/league.mdb.autre", otherBytes);
    ASSERT_EQ(::rename(QFile::encodeName(target + ".autre").constData(), QFile::encodeName(target).constData()), 0);

    ::Run.DatabasePath = link;
    std::shared_ptr<LeagueDb> db;
    try {
        db = LeagueConnection();
    } catch (const DbError& e) {
        ADD_FAILURE() << e.message().toStdString();
    }
    const std::optional<QString> aside = TakeSetAsideJournal();
    ASSERT_TRUE(aside.has_value());
    EXPECT_TRUE(aside->startsWith(target + "-journal.ecarte-")) << aside->toStdString();
    db.reset();
    CloseDatabases();
    EXPECT_TRUE(leagueJournalTestBytes(target) == otherBytes) << "the other league received the journal";
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

// The opening's first write changes page 1 alone: a new token and the count one higher. A journal
// of page 1 alone beside a file whose token is new but whose count is any other shows no such
// write (the file went on from another state): it is set aside and the manager told, the file
// left as it lies.
TEST_F(LeagueJournalTest, APageOneJournalIsAnOpeningsFirstWriteOnlyWhenTheCountIsOneHigher)
{
    LeagueConnection();
    CloseDatabases();
    TakeSetAsideJournal();
    const QByteArray desk = leagueJournalTestBytes(turn);
    const QByteArray deskRecord = leagueJournalTestBytes(turn + "-ident");
    const QDir folder(league.path("Sauvegarde"));
    const struct {
        const char* name;
        int countMoved;  // from what the interrupted first write left
        bool told;
    } cases[] = {
        {"the count one higher, as the first write left it", 0, false},
        {"the count as the journal's image has it", -1, true},
        {"the count two higher", 1, true},
        {"the count ten higher", 9, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CloseDatabases();
        for (const QString& f : folder.entryList({"*-journal*"}, QDir::Files | QDir::Hidden))
            QFile::remove(folder.filePath(f));
        league.WriteFile("Sauvegarde/Tour.mdb", desk);
        league.WriteFile("Sauvegarde/Tour.mdb-ident", deskRecord);
        // Killed in a later opening's first commit once page 1 reached the file: a new token.
        ASSERT_TRUE(KillDeskInChange(turn, {{}, {}, 0, {}, 1, kKillOncePageOneIsWritten}));
        ASSERT_TRUE(CrashJournalIsHot(turn));
        if (c.countMoved != 0) {
            // The header's count moved on a copy, where no journal is played back, then put in place.
            const QString scratch = league.path("Tour-entete.mdb");
            QFile::remove(scratch);
            ASSERT_TRUE(QFile::copy(turn, scratch));
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(scratch).constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
            const QByteArray key = QByteArray(TestLeague::Key);
            sqlite3_key(db, key.constData(), static_cast<int>(key.size()));
            sqlite3_stmt* st = nullptr;
            qint64 count = -1;
            if (sqlite3_prepare_v2(db, "PRAGMA application_id", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
                count = sqlite3_column_int(st, 0);
            sqlite3_finalize(st);
            const QByteArray set = "PRAGMA application_id = " + QByteArray::number(count + c.countMoved);
            const int rc = sqlite3_exec(db, set.constData(), nullptr, nullptr, nullptr);
            sqlite3_close(db);
            ASSERT_GT(count, 0);
            ASSERT_EQ(rc, SQLITE_OK);
            league.WriteFile("Sauvegarde/Tour.mdb", leagueJournalTestBytes(scratch));
            QFile::remove(scratch);
        }
        const QByteArray lying = leagueJournalTestBytes(turn);
        std::shared_ptr<LeagueDb> db;
        try {
            db = LeagueConnection();
        } catch (const DbError& e) {
            ADD_FAILURE() << e.message().toStdString();
        }
        const std::optional<QString> aside = TakeSetAsideJournal();
        EXPECT_EQ(aside.has_value(), c.told) << "the start screen tells of the journal set aside";
        EXPECT_EQ(folder.entryList({QStringLiteral("Tour.mdb-journal.ecarte-*")}, QDir::Files | QDir::Hidden).size(), 1)
            << "kept aside";
        EXPECT_FALSE(QFile::exists(turn + "-journal"));
        db.reset();
        CloseDatabases();
        EXPECT_TRUE(leagueJournalTestBytes(turn) == lying) << "the file was written";
    }
}

// A record the disk refuses: the league is not written, and the manager is told why in French
// and what to do; the record on file is left as it was.
TEST_F(LeagueJournalTest, ARecordTheDiskRefusesLeavesTheLeagueUnwrittenAndSaysWhy)
{
    LeagueConnection();
    CloseDatabases();
    const QByteArray file = leagueJournalTestBytes(turn);
    const QByteArray record = leagueJournalTestBytes(turn + "-ident");
    const QDir folder(league.path("Sauvegarde"));
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden);
    // A limit of 0 refuses the record's first byte; one above 0 cuts it short.
    for (const rlim_t limit : {rlim_t(0), rlim_t(40)}) {
        SCOPED_TRACE(limit);
        const std::optional<QString> said = SaidByChildUnderFileLimit(limit, [] {
            try {
                auto db = LeagueConnection();
                db->Exec(QStringLiteral("UPDATE tblTeam SET Nom = ?"), {QStringLiteral("Plein")});
                return QStringLiteral("written");
            } catch (const DbError& e) {
                return e.message();
            }
        });
        ASSERT_TRUE(said);
        EXPECT_EQ(said->toStdString(),
                  QStringLiteral("Le fichier « %1 », qui doit être enregistré à côté du fichier ligue avant toute "
                                 "modification de la ligue, n'a pas pu l'être (Le fichier dépasse la taille permise "
                                 "sur ce disque). La ligue n'a pas été modifiée. Libérez de l'espace sur le disque, "
                                 "puis rouvrez la ligue.")
                      .arg(QDir::toNativeSeparators(turn + "-ident"))
                      .toStdString());
        EXPECT_TRUE(leagueJournalTestBytes(turn) == file) << "the league was written";
        EXPECT_EQ(leagueJournalTestBytes(turn + "-ident"), record);
        EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), files);
    }
}

// A file opened as it lay after its journal was set aside is read whole: damage in a table the
// quick look does not read (not the schema, not the clubs) is seen, at this opening and the next.
TEST_F(LeagueJournalTest, AfterASetAsideJournalTheWholeFileIsCheckedBeforeItIsTakenAsSound)
{
    {
        auto next = LeagueDb::Open(nextTurn, TestLeague::Key);
        next->Exec("CREATE TABLE tblAutre (Texte TEXT)");
        Transaction tx(*next);
        for (int i = 0; i < 400; ++i)
            next->Exec("INSERT INTO tblAutre (Texte) VALUES (?)", {QString(200, QLatin1Char('a' + i % 26))});
    }
    // The last page, one of the new table's, overwritten.
    QFile damaged(nextTurn);
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    ASSERT_TRUE(damaged.seek(damaged.size() - 4096));
    ASSERT_EQ(damaged.write(QByteArray(4096, '\0')), 4096);
    damaged.close();
    {
        auto alone = LeagueDb::Open(nextTurn, TestLeague::Key);
        ASSERT_FALSE(LeagueFileDamaged(*alone)) << "the quick look alone does not see this damage";
    }

    QFile::remove(turn);
    ASSERT_TRUE(QFile::copy(nextTurn, turn));
    const QByteArray delivered = leagueJournalTestBytes(turn);
    auto db = LeagueConnection();
    ASSERT_TRUE(TakeSetAsideJournal());
    EXPECT_TRUE(LeagueFileDamaged(*db));
    db.reset();
    CloseDatabases();
    EXPECT_TRUE(LeagueFileDamaged(*LeagueConnection())) << "still checked whole at the next opening";
    CloseDatabases();
    EXPECT_EQ(leagueJournalTestBytes(turn), delivered);
}
