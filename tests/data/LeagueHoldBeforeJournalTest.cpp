// A program in the middle of a change through the engine alone (the engine's own tool, a script)
// holds the engine's lock, and its journal is live: the desk refuses the league as in use by
// another program (no desk is said to have it) and touches nothing beside it, not even a journal
// it would otherwise set aside as foreign.
#include "TestLeague.h"

#include "data/LeagueJournal.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"

#include <gtest/gtest.h>

#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFile>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// A child process with a plain engine connection to `path`, keyed, in a change it has not
// committed, whose pages no longer fit its cache: the file holds part of it and the journal is
// hot. The change is rolled back and the child ends when the object goes.
class LeagueHoldEngineChange {
public:
    LeagueHoldEngineChange(const QString& path, const QString& key)
    {
        int ready[2];
        if (::pipe(ready) != 0 || ::pipe(m_go) != 0)
            return;
        m_child = ::fork();
        if (m_child == 0) {
            ::close(ready[0]);
            ::close(m_go[1]);
            sqlite3* db = nullptr;
            const QByteArray file = QFile::encodeName(path);
            const QByteArray k = key.toUtf8();
            const QByteArray text(3000, 'x');
            sqlite3_stmt* st = nullptr;
            char changing = '0';
            if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
                && sqlite3_key(db, k.constData(), static_cast<int>(k.size())) == SQLITE_OK
                && sqlite3_exec(db, "PRAGMA cache_size = 2; BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK
                && sqlite3_prepare_v2(db, "UPDATE tblTeam SET Nom = ?, Prenom = ?", -1, &st, nullptr) == SQLITE_OK
                && sqlite3_bind_text(st, 1, text.constData(), static_cast<int>(text.size()), SQLITE_STATIC) == SQLITE_OK
                && sqlite3_bind_text(st, 2, text.constData(), static_cast<int>(text.size()), SQLITE_STATIC) == SQLITE_OK
                && sqlite3_step(st) == SQLITE_DONE && QFile::exists(path + QStringLiteral("-journal")))
                changing = '1';
            sqlite3_finalize(st);
            if (::write(ready[1], &changing, 1) == 1) {
                char ignored;
                while (::read(m_go[0], &ignored, 1) > 0) {
                }
            }
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(m_go[0]);
        char changing = '0';
        m_changing = m_child > 0 && ::read(ready[0], &changing, 1) == 1 && changing == '1';
        ::close(ready[0]);
    }
    ~LeagueHoldEngineChange() { end(); }
    bool changing() const { return m_changing; }
    // Rolls the change back and waits for the child.
    void end()
    {
        if (m_child <= 0)
            return;
        ::close(m_go[1]);
        int status = 0;
        ::waitpid(m_child, &status, 0);
        m_child = -1;
    }

private:
    pid_t m_child = -1;
    int m_go[2] = {-1, -1};
    bool m_changing = false;
};

}  // namespace

TEST(LeagueHoldBeforeJournal, AProgramChangingTheLeagueThroughTheEngineKeepsItsJournalAndTheDeskIsRefused)
{
    TestLeague league;
    league.AddTeams();
    const QString path = league.path("Sauvegarde/Ligue.mdb");
    ASSERT_TRUE(QFile::copy(league.leaguePath(), path));
    CloseDatabases();
    TakeSetAsideJournal();
    ::Run.DatabasePath = path;
    ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + TestLeague::Key;
    {
        LeagueHoldEngineChange other(path, TestLeague::Key);
        ASSERT_TRUE(other.changing());
        const QByteArray file = FileBytes(path);
        const QByteArray journal = FileBytes(path + "-journal");
        ASSERT_FALSE(journal.isEmpty());
        for (int attempt = 0; attempt < 2; ++attempt) {
            SCOPED_TRACE(attempt == 0 ? "the desk" : "the maker's hold");
            try {
                if (attempt == 0)
                    LeagueConnection();
                else
                    LeagueFileHold hold(path);
                ADD_FAILURE() << "the league was held while another program changes it";
            } catch (const LeagueFileInUse& e) {
                EXPECT_EQ(e.message().toStdString(),
                          QStringLiteral("Le fichier ligue « %1 » est utilisé par un autre programme, qui est "
                                         "peut-être en train de le modifier. Attendez qu'il ait fini ou fermez-le, puis "
                                         "ouvrez de nouveau la ligue.")
                              .arg(path)
                              .toStdString());
            }
            EXPECT_EQ(FileBytes(path + "-journal"), journal) << "the program's journal stays where it is";
            EXPECT_EQ(FileBytes(path), file);
            EXPECT_EQ(QDir(league.path("Sauvegarde")).entryList({QStringLiteral("Ligue.mdb*")}, QDir::Files).join(' ').toStdString(),
                      "Ligue.mdb Ligue.mdb-journal");
            EXPECT_FALSE(TakeSetAsideJournal());
        }
        other.end();
    }
    // The program has rolled its change back: the league opens as it was.
    EXPECT_EQ(LeagueConnection()->Scalar("SELECT count(*) FROM tblTeam WHERE Nom LIKE 'xxx%'").toInt(), 0);
    CloseDatabases();
}
