// What the league owes the manager of its week's newspaper, told once the week is saved: each
// club's own notice only, a change of club within the turn leaving another club's to that club; a
// notice of a desk that named no club told as the club's now starting; a read of the notices that
// the disk fails told as a week saved, with the cause, and the desk going on to its menus.
#include "FailingEngineFile.h"
#include "TurnStartPlay.h"

#include "shell/NewsStep.h"
#include "shell/TurnStart.h"

#include <sqlcipher/sqlite3.h>

#include <optional>

namespace {

const TurnPlayLeague kOwedLeague{20, false};

// The league of `home` opened apart from any start, for a test to read or write it.
template <typename Work>
auto owedInLeague(const QString& home, Work work)
{
    CloseDatabases();
    ::Run.DatabasePath = turnPlayLeagueFile(home);
    ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + kTurnPlayKey;
    struct Closed {
        ~Closed() { CloseDatabases(); }
    } closed;
    return work(*LeagueConnection());
}

// A notice owed in the league's current turn; `club` null writes it as a desk that named no club
// wrote it.
void oweNotice(LeagueDb& db, const QString& text, const std::optional<QString>& club)
{
    const QString turn = QStringLiteral("(SELECT TurnID FROM tblMultiLeagueInfos ORDER BY rowid LIMIT 1)");
    if (club)
        db.Exec(QStringLiteral("INSERT INTO tblDeskNewsOwed (TurnID, Equipe, Texte, Cause, Consigne) VALUES (%1, ?, ?, "
                               "'panne', 1)").arg(turn),
                {*club, text});
    else
        db.Exec(QStringLiteral("INSERT INTO tblDeskNewsOwed (TurnID, Texte, Cause, Consigne) VALUES (%1, ?, 'panne', 1)")
                    .arg(turn),
                {text});
}

QStringList owedNotices(LeagueDb& db)
{
    QStringList notices;
    for (Recordset rs = db.Query(QStringLiteral("SELECT Texte FROM tblDeskNewsOwed ORDER BY rowid")); !rs.IsEOF(); rs.MoveNext())
        notices << rs[QStringLiteral("Texte")].toString();
    return notices;
}

// The box that tells owed notices, as TellNewsPageFailure words it.
QString owedBox(const QString& notice)
{
    return kNewsPageFailureTitle + QStringLiteral(" / ") + notice
           + QStringLiteral("\r\nLe reste de la semaine est enregistré.\r\nLe détail est noté dans Orvalis.log, dans le "
                            "dossier du programme.");
}

// A program folder whose week is done and saved: the next start runs no week and tells what the
// league still owes.
void owedWeekDone(const QString& home, const std::function<void(LeagueDb&)>& beforeTheWeek = {})
{
    turnPlayProgramFolder(kOwedLeague, home);
    turnPlayIdentityOfTheTurnBefore(home, false);
    if (beforeTheWeek)
        owedInLeague(home, [&](LeagueDb& db) {
            beforeTheWeek(db);
            return 0;
        });
    const TurnPlayStart week = turnPlayStartOrQuit(home, [] { return false; });
    ASSERT_TRUE(week.reachedMenus) << week.events.join(QStringLiteral(" | ")).toStdString();
    ASSERT_TRUE(week.boxes.filter(kNewsPageFailureTitle).isEmpty());
}

const QString kMontreal = QStringLiteral("Montreal");
const QString kOtherClub = QStringLiteral("Detroit");

TEST(TurnStartOwedNews, EachClubIsToldItsOwnNoticeAndTakesOutOnlyItsOwn)
{
    QTemporaryDir home;
    owedWeekDone(home.path());
    const QString own = QStringLiteral("La page 4 du journal de cette semaine n'a pas pu être écrite.");
    const QString others = QStringLiteral("La page 2 du journal de cette semaine n'a pas pu être écrite.");
    owedInLeague(home.path(), [&](LeagueDb& db) {
        oweNotice(db, others, kOtherClub);
        oweNotice(db, own, kMontreal);
        return 0;
    });
    const TurnPlayStart next = turnPlayStartOrQuit(home.path(), [] { return false; });
    EXPECT_TRUE(next.reachedMenus) << next.events.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(next.boxes.filter(kNewsPageFailureTitle), QStringList{owedBox(own)});
    EXPECT_EQ(owedInLeague(home.path(), owedNotices), QStringList{others}) << "the other club's notice is its own";
    const TurnPlayStart after = turnPlayStartOrQuit(home.path(), [] { return false; });
    EXPECT_EQ(after.boxes.filter(kNewsPageFailureTitle), QStringList{});
}

// The table as a desk of the earlier version made it, with no club: present as the week runs, its
// column is added in the week's change; present only after it, it is read as it is. Either way
// its notice is the club's now starting: told once, then taken out.
TEST(TurnStartOwedNews, ANoticeThatNamesNoClubIsTheStartingClubs)
{
    const QString notice = QStringLiteral("La page 5 du journal de cette semaine n'a pas pu être écrite.");
    const auto earlierTable = [](LeagueDb& db) {
        db.Exec(QStringLiteral("DROP TABLE IF EXISTS tblDeskNewsOwed"));
        db.Exec(QStringLiteral("CREATE TABLE tblDeskNewsOwed (TurnID TEXT COLLATE BINARY, Texte TEXT NOT NULL, Cause TEXT "
                               "NOT NULL, Consigne INTEGER NOT NULL)"));
    };
    for (const bool beforeTheWeek : {true, false}) {
        const std::string where = beforeTheWeek ? "the earlier table there as the week ran" : "the earlier table put after it";
        QTemporaryDir home;
        if (beforeTheWeek) {
            owedWeekDone(home.path(), [&](LeagueDb& db) {
                earlierTable(db);
                oweNotice(db, notice, std::nullopt);
            });
            // The week's own notices name their club from then on.
            EXPECT_EQ(owedInLeague(home.path(),
                                   [](LeagueDb& db) { return db.Columns(QStringLiteral("tblDeskNewsOwed")); })
                          .count(QStringLiteral("Equipe")),
                      1)
                << where;
        } else {
            owedWeekDone(home.path());
            owedInLeague(home.path(), [&](LeagueDb& db) {
                earlierTable(db);
                oweNotice(db, notice, std::nullopt);
                return 0;
            });
        }
        const TurnPlayStart next = turnPlayStartOrQuit(home.path(), [] { return false; });
        EXPECT_TRUE(next.reachedMenus) << where << ": " << next.events.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(next.boxes.filter(kNewsPageFailureTitle), QStringList{owedBox(notice)}) << where;
        EXPECT_EQ(owedInLeague(home.path(), owedNotices), QStringList{}) << where;
        const TurnPlayStart after = turnPlayStartOrQuit(home.path(), [] { return false; });
        EXPECT_EQ(after.boxes.filter(kNewsPageFailureTitle), QStringList{}) << where;
    }
}

// The read of the owed notices after the week is saved, failed once by the disk: the engine's
// page cache emptied as the read begins, so that it reaches the disk.
class OwedNewsUnread {
public:
    explicit OwedNewsUnread(const QString& home) : m_engine(turnPlayLeagueFile(home)) {}
    // As the league is picked: the desk's connection watched from its first statement.
    void watch()
    {
        auto db = LeagueConnection();
        m_db = db->handle();
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &OwedNewsUnread::onStatement, this);
    }
    ~OwedNewsUnread()
    {
        if (m_db)
            sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
    }
    OwedNewsUnread(const OwedNewsUnread&) = delete;
    OwedNewsUnread& operator=(const OwedNewsUnread&) = delete;
    bool failed() const { return m_engine.failed(); }

private:
    static int onStatement(unsigned, void* self, void* statement, void*)
    {
        auto* unread = static_cast<OwedNewsUnread*>(self);
        const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
        if (!unread->m_armed && sql && QByteArray(sql).startsWith("SELECT") && QByteArray(sql).contains("Texte, Cause, Consigne FROM tblDeskNewsOwed")) {
            unread->m_armed = true;
            sqlite3_db_release_memory(unread->m_db);
            unread->m_engine.failAt(FailingEngineFile::Fault::Read, 1);
        }
        return 0;
    }
    FailingEngineFile m_engine;
    sqlite3* m_db = nullptr;
    bool m_armed = false;
};

TEST(TurnStartOwedNews, AReadOfTheNoticesTheDiskFailsIsToldAsAWeekSavedAndTheDeskOpens)
{
    QTemporaryDir home;
    owedWeekDone(home.path());
    const QString own = QStringLiteral("La page 4 du journal de cette semaine n'a pas pu être écrite.");
    owedInLeague(home.path(), [&](LeagueDb& db) {
        oweNotice(db, own, kMontreal);
        return 0;
    });
    TurnPlayStart stopped;
    {
        OwedNewsUnread unread(home.path());
        TurnPlayHooks hooks;
        hooks.atPick = [&] {
            ::Run.DatabasePath = turnPlayLeagueFile(home.path());
            unread.watch();
        };
        hooks.atScreen = turnPlayAnswer;
        stopped = turnPlayStart(home.path(), hooks);
        CloseDatabases();
        ASSERT_TRUE(unread.failed()) << "the read of the notices never failed";
    }
    const std::string events = stopped.events.join(QStringLiteral(" | ")).toStdString();
    ASSERT_EQ(stopped.boxes.size(), 1) << events;
    EXPECT_TRUE(stopped.boxes.front().startsWith(kNewsPageFailureTitle + QStringLiteral(" / "))) << events;
    EXPECT_TRUE(stopped.boxes.front().contains(QStringLiteral("Le disque n'a pas pu lire ou écrire le fichier ligue")))
        << events;
    EXPECT_TRUE(stopped.boxes.front().endsWith(TurnStartOwedNewsUnreadText())) << events;
    EXPECT_TRUE(stopped.reachedMenus) << events;
    EXPECT_TRUE(stopped.menusAtEnd) << events;
    // Still owed: the next start tells it, once.
    const TurnPlayStart next = turnPlayStartOrQuit(home.path(), [] { return false; });
    EXPECT_EQ(next.boxes.filter(kNewsPageFailureTitle), QStringList{owedBox(own)});
    EXPECT_TRUE(next.reachedMenus);
}

}  // namespace
