// A turn start stopped in the week's commit, part of the commit in the league: its journal lies
// beside it. At the next start a read the disk fails, of the league before the engine has it or of
// the journal, stops the opening with the disk's cause, told once, and leaves the league, the journal,
// the league's record and the identity file as they lay; on a mended disk the start plays the
// journal back and runs the week as an undisturbed start does.
#include "CrashedLeague.h"
#include "TurnStartPlay.h"
#include "UnreadFault.h"

#include <sqlcipher/sqlite3.h>

#include <QSet>

#include <cstring>
#include <memory>

namespace {

const TurnPlayLeague kUnreadLeague{20, false};

bool unreadIsFile(int fd, const QByteArray& name)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char to[4096];
    const ssize_t n = ::readlink(link, to, sizeof to);
    return n > 0 && QByteArray(to, int(n)) == name;
}

// The engine's writes of the league counted; once the `at`th has reached the file, the folders a
// start writes are copied as a kill there leaves them (laid out as KillPoints lays its copies out).
// With `at` 0 it only notes, at each write, the size of the journal when it is hot.
class UnreadWriteStop {
public:
    UnreadWriteStop(const QString& league, int at, const QString& into) : m_at(at), m_into(into)
    {
        const QFileInfo file(league);
        m_league = league;
        m_name = QFile::encodeName(QDir(file.canonicalPath()).filePath(file.fileName()));
        self() = this;
        sqlite3_vfs* layer = sqlite3_vfs_find("unix");
        m_pwrite = reinterpret_cast<Pwrite>(layer->xGetSystemCall(layer, "pwrite"));
        m_pwrite64 = reinterpret_cast<Pwrite>(layer->xGetSystemCall(layer, "pwrite64"));
        if (m_pwrite)
            layer->xSetSystemCall(layer, "pwrite", reinterpret_cast<sqlite3_syscall_ptr>(&UnreadWriteStop::pwrite));
        if (m_pwrite64)
            layer->xSetSystemCall(layer, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&UnreadWriteStop::pwrite64));
    }
    ~UnreadWriteStop()
    {
        sqlite3_vfs* layer = sqlite3_vfs_find("unix");
        if (m_pwrite)
            layer->xSetSystemCall(layer, "pwrite", reinterpret_cast<sqlite3_syscall_ptr>(m_pwrite));
        if (m_pwrite64)
            layer->xSetSystemCall(layer, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(m_pwrite64));
        self() = nullptr;
    }
    UnreadWriteStop(const UnreadWriteStop&) = delete;
    UnreadWriteStop& operator=(const UnreadWriteStop&) = delete;

    // The size of the hot journal at each write of the league (0: none hot).
    const std::vector<qint64>& hotJournal() const { return m_hot; }
    bool taken() const { return m_taken; }

private:
    using Pwrite = ssize_t (*)(int, const void*, size_t, off_t);
    static UnreadWriteStop*& self()
    {
        static UnreadWriteStop* s = nullptr;
        return s;
    }
    static ssize_t pwrite(int fd, const void* data, size_t size, off_t at)
    {
        const ssize_t n = self()->m_pwrite(fd, data, size, at);
        self()->after(fd);
        return n;
    }
    static ssize_t pwrite64(int fd, const void* data, size_t size, off_t at)
    {
        const ssize_t n = self()->m_pwrite64(fd, data, size, at);
        self()->after(fd);
        return n;
    }
    void after(int fd)
    {
        if (!unreadIsFile(fd, m_name))
            return;
        const qint64 hot = CrashJournalIsHot(m_league) ? QFileInfo(m_league + QStringLiteral("-journal")).size() : 0;
        m_hot.push_back(hot);
        if (m_at == 0 || int(m_hot.size()) != m_at)
            return;
        const QString home = QFileInfo(QFileInfo(m_league).absolutePath()).absolutePath();
        for (const QString& folder : turnPlayWrittenFolders()) {
            const QDir from(home + QLatin1Char('/') + folder);
            const QDir to(m_into + QLatin1Char('/') + folder);
            QDir().mkpath(to.path());
            // Read without a descriptor of the league left behind: closing one drops the engine's locks.
            for (const QFileInfo& f : from.entryInfoList(QDir::Files | QDir::Hidden))
                QFile::copy(f.filePath(), to.filePath(f.fileName()));
        }
        m_taken = true;
    }

    int m_at;
    QString m_into;
    QString m_league;
    QByteArray m_name;
    Pwrite m_pwrite = nullptr;
    Pwrite m_pwrite64 = nullptr;
    std::vector<qint64> m_hot;
    bool m_taken = false;
};

QStringList unreadIdentity(const QString& home)
{
    return ParseIdentityFields(ReadIdentityLine(turnPlayIdentity(home)).value_or(QString()));
}

// The crash, made once: the folders as a kill in the week's commit left them, and what the
// undisturbed start leaves.
struct UnreadCrash {
    QTemporaryDir stopped;  // laid out as a program folder's written folders
    QString rows;
    QStringList identity;
    int at = 0;
    qint64 journal = 0;

    UnreadCrash()
    {
        std::vector<qint64> hot;
        {
            QTemporaryDir home;
            turnPlayProgramFolder(kUnreadLeague, home.path());
            turnPlayIdentityOfTheTurnBefore(home.path(), false);
            UnreadWriteStop counting(turnPlayLeagueFile(home.path()), 0, QString());
            const TurnPlayStart start = turnPlayStartOrQuit(home.path(), [] { return false; });
            EXPECT_TRUE(start.reachedMenus) << start.events.join(" | ").toStdString();
            hot = counting.hotJournal();
            rows = turnPlayRowsIn(turnPlayOpenedRows(home.path()), home.path());
            identity = unreadIdentity(home.path());
        }
        // The week's commit: the writes under the largest hot journal; the third of them.
        for (size_t i = 0; i < hot.size(); ++i)
            if (hot[i] > journal)
                journal = hot[i];
        for (size_t i = 0, seen = 0; i < hot.size() && at == 0; ++i)
            if (hot[i] == journal && ++seen == 3)
                at = int(i) + 1;
        QTemporaryDir home;
        turnPlayProgramFolder(kUnreadLeague, home.path());
        turnPlayIdentityOfTheTurnBefore(home.path(), false);
        UnreadWriteStop stop(turnPlayLeagueFile(home.path()), at, stopped.path());
        turnPlayStartOrQuit(home.path(), [] { return false; });
        EXPECT_TRUE(stop.taken());
    }
};

const UnreadCrash& unreadCrash()
{
    static const UnreadCrash* crash = new UnreadCrash;
    return *crash;
}

struct UnreadCase {
    const char* name;
    UnreadSource source;
    bool forGood;
    bool shortRead = false;  // no byte and no error, as at the file's end
};

void PrintTo(const UnreadCase& c, std::ostream* out) { *out << c.name; }

class TurnStartUnread : public ::testing::TestWithParam<UnreadCase> {};

TEST_P(TurnStartUnread, AReadTheDiskFailsAfterACrashStopsTheStartAndLeavesEverythingAsItLay)
{
    const UnreadCase& c = GetParam();
    const UnreadCrash& crash = unreadCrash();
    ASSERT_GT(crash.at, 0) << "no write of the league under the week's journal";
    // The crash, started undisturbed: the journal played back, the week run once.
    int count = 0;
    {
        QTemporaryDir home;
        turnPlayProgramFolder(kUnreadLeague, home.path(), crash.stopped.path());
        ASSERT_TRUE(CrashJournalIsHot(turnPlayLeagueFile(home.path())));
        UnreadFault counting(c.source, turnPlayLeagueFile(home.path()));
        counting.fail(0, false);
        const TurnPlayStart start = turnPlayStartOrQuit(home.path(), [] { return false; });
        count = counting.reads();
        EXPECT_TRUE(start.reachedMenus) << start.events.join(" | ").toStdString();
        EXPECT_TRUE(turnPlayRowsIn(turnPlayOpenedRows(home.path()), home.path()) == crash.rows);
        EXPECT_EQ(unreadIdentity(home.path()), crash.identity);
    }
    ASSERT_GE(count, 1);
    int told = 0;
    // The first read, the last, and one between; every one with UNREAD_ALL set (a few minutes), and
    // every look, a few.
    QSet<int> points{1, (count + 1) / 2, count};
    if (qEnvironmentVariableIsSet("UNREAD_ALL") || c.source == UnreadSource::DeskLooks
        || c.source == UnreadSource::EngineLooks)
        for (int n = 1; n <= count; ++n)
            points.insert(n);
    for (const int n : points) {
        const std::string where = std::string(c.name) + ", read " + std::to_string(n) + " of " + std::to_string(count);
        QTemporaryDir home;
        turnPlayProgramFolder(kUnreadLeague, home.path(), crash.stopped.path());
        const QString folder = home.path() + QStringLiteral("/Sauvegarde");
        const QByteArray laid = turnPlayFolderContent(folder);
        TurnPlayStart stopped;
        {
            UnreadFault fault(c.source, turnPlayLeagueFile(home.path()));
            fault.fail(n, c.forGood, c.shortRead);
            stopped = turnPlayStartOrQuit(home.path(), [&] { return fault.failed(); });
            EXPECT_TRUE(fault.failed()) << where;
        }
        const std::string events = where + ": " + stopped.events.join(QStringLiteral(" | ")).toStdString();
        if (stopped.reachedMenus) {
            // Read again, and judged on what was read: the week as undisturbed.
            EXPECT_TRUE(turnPlayRowsIn(turnPlayOpenedRows(home.path()), home.path()) == crash.rows) << events;
            EXPECT_EQ(unreadIdentity(home.path()), crash.identity) << events;
            continue;
        }
        ++told;
        EXPECT_EQ(stopped.boxes.filter(QStringLiteral("e disque n'a pas pu lire")).size(), 1) << events;
        for (const char* wrong : {"endommagé", "incomplet", "a changé", "Déplacez", "mis de côté sous le nom", "manquant",
                                  "transaction inachevée"})
            EXPECT_TRUE(stopped.boxes.filter(QString::fromUtf8(wrong)).isEmpty()) << events;
        EXPECT_FALSE(stopped.menusAtEnd) << events;
        // A look failing once the journal is played back fails one of the week's own transactions.
        const bool lookAfterPlayback = (c.source == UnreadSource::DeskLooks || c.source == UnreadSource::EngineLooks)
                                       && !CrashJournalIsHot(turnPlayLeagueFile(home.path()));
        if (c.source != UnreadSource::EngineJournal && !lookAfterPlayback) {
            EXPECT_TRUE(turnPlayFolderContent(folder) == laid) << where << ": the league's folder as it lay";
        } else {
            // The engine may have played part or all of the journal back before its read failed: a
            // journal still needed is kept whole.
            const QString journal = turnPlayLeagueFile(home.path()) + QStringLiteral("-journal");
            if (CrashJournalIsHot(turnPlayLeagueFile(home.path())))
                EXPECT_TRUE(FileBytes(journal) == FileBytes(crash.stopped.path() + QStringLiteral("/Sauvegarde/Quillmere.mdb-journal")))
                    << where << ": the journal as it lay";
            EXPECT_TRUE(FileBytes(turnPlayIdentity(home.path())) == FileBytes(crash.stopped.path() + QStringLiteral("/Sauvegarde/Quillmere_Montreal.Idt")))
                << where << ": the identity file as it lay";
        }
        // Mended: the journal played back, the week run once.
        const TurnPlayStart next = turnPlayStartOrQuit(home.path(), [] { return false; });
        EXPECT_TRUE(next.reachedMenus) << where << ", mended: " << next.events.join(" | ").toStdString();
        EXPECT_TRUE(turnPlayRowsIn(turnPlayOpenedRows(home.path()), home.path()) == crash.rows) << where << ", mended";
        EXPECT_EQ(unreadIdentity(home.path()), crash.identity) << where << ", mended";
    }
    std::printf("[ points   ] %d reads, %d told as the disk's\n", count, told);
    EXPECT_GE(told, 1);
}

const UnreadCase kUnreadCases[] = {
    {"TheDesksReadsOfTheLeagueOnce", UnreadSource::DeskLeague, false},
    {"TheDesksReadsOfTheLeagueForGood", UnreadSource::DeskLeague, true},
    {"TheDesksReadsOfTheJournalOnce", UnreadSource::DeskJournal, false},
    {"TheDesksReadsOfTheJournalForGood", UnreadSource::DeskJournal, true},
    {"TheEnginesReadsOfTheJournalForGood", UnreadSource::EngineJournal, true},
    {"TheEnginesReadsOfTheJournalCutShort", UnreadSource::EngineJournal, false, true},
    {"TheDesksLooksAtTheJournalOnce", UnreadSource::DeskLooks, false},
    {"TheDesksLooksAtTheJournalForGood", UnreadSource::DeskLooks, true},
    {"TheEnginesLooksAtTheJournalOnce", UnreadSource::EngineLooks, false},
    {"TheEnginesLooksAtTheJournalForGood", UnreadSource::EngineLooks, true},
};

INSTANTIATE_TEST_SUITE_P(Reads, TurnStartUnread, ::testing::ValuesIn(kUnreadCases),
                         [](const ::testing::TestParamInfo<UnreadCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// An undisturbed week-20 turn start's outcome, from the turn before's identity file.
struct UnreadPlain {
    QString rows;
    QStringList identity;
    UnreadPlain()
    {
        QTemporaryDir home;
        turnPlayProgramFolder(kUnreadLeague, home.path());
        turnPlayIdentityOfTheTurnBefore(home.path(), false);
        const TurnPlayStart start = turnPlayStartOrQuit(home.path(), [] { return false; });
        EXPECT_TRUE(start.reachedMenus) << start.events.join(" | ").toStdString();
        rows = turnPlayRowsIn(turnPlayOpenedRows(home.path()), home.path());
        identity = unreadIdentity(home.path());
    }
};

}  // namespace

// The journal the start itself writes, its reads failing for good from one on: the engine's as the
// start runs (a page's savepoint undone, the week's change rolled back), then the desk's as the
// next start judges the journal that failed start left: the disk's cause, told once, never a league
// installed twice or a file to move away, and the start goes no further; on a mended disk the
// next start runs the week as an undisturbed one does.
TEST(TurnStartUnreadOwnJournal, ReadsOfTheStartsOwnJournalFailingAreToldAsTheDisks)
{
    static const UnreadPlain plain;
    // The start's own journal left beside the league: the start failed by its engine's reads of
    // it, which could not undo the change either.
    QTemporaryDir left;
    turnPlayProgramFolder(kUnreadLeague, left.path());
    turnPlayIdentityOfTheTurnBefore(left.path(), false);
    {
        UnreadFault fault(UnreadSource::EngineJournal, turnPlayLeagueFile(left.path()));
        fault.fail(1, true);
        turnPlayStartOrQuit(left.path(), [&] { return fault.failed(); });
        ASSERT_TRUE(fault.failed());
    }
    ASSERT_TRUE(QFileInfo::exists(turnPlayLeagueFile(left.path()) + QStringLiteral("-journal")))
        << "the failed start left no journal of its own";
    // Each source's start: a week-20 start, or the next one beside the journal left.
    const auto programFolder = [&](UnreadSource source, const QString& home) {
        if (source == UnreadSource::DeskJournal) {
            turnPlayProgramFolder(kUnreadLeague, home, left.path());
            return;
        }
        turnPlayProgramFolder(kUnreadLeague, home);
        turnPlayIdentityOfTheTurnBefore(home, false);
    };
    for (const UnreadSource source : {UnreadSource::EngineJournal, UnreadSource::DeskJournal}) {
        int count = 0;
        {
            QTemporaryDir home;
            programFolder(source, home.path());
            UnreadFault counting(source, turnPlayLeagueFile(home.path()));
            counting.fail(0, false);
            turnPlayStartOrQuit(home.path(), [] { return false; });
            count = counting.reads();
        }
        std::printf("[ points   ] source %d: %d reads of the start's own journal\n", int(source), count);
        ASSERT_GE(count, 2) << "source " << int(source) << ": the start makes no second read of its own journal";
        for (const int n : QSet<int>{1, 2, count}) {
            const std::string where = "source " + std::to_string(int(source)) + ", from read " + std::to_string(n)
                                      + " of " + std::to_string(count);
            QTemporaryDir home;
            programFolder(source, home.path());
            TurnPlayStart stopped;
            {
                UnreadFault fault(source, turnPlayLeagueFile(home.path()));
                fault.fail(n, true);
                stopped = turnPlayStartOrQuit(home.path(), [&] { return fault.failed(); });
                EXPECT_TRUE(fault.failed()) << where;
            }
            const std::string events = where + ": " + stopped.events.join(QStringLiteral(" | ")).toStdString();
            EXPECT_FALSE(stopped.reachedMenus) << events;
            EXPECT_FALSE(stopped.menusAtEnd) << events;
            EXPECT_EQ(stopped.screens, QStringList{}) << events;
            EXPECT_EQ(stopped.boxes.size(), 1) << events;
            EXPECT_EQ(stopped.boxes.filter(QStringLiteral("e disque n'a pas pu lire")).size(), 1) << events;
            for (const char* wrong : {"deux reprises", "Déplacez", "endommagé", "a changé"})
                EXPECT_TRUE(stopped.boxes.filter(QString::fromUtf8(wrong)).isEmpty()) << events;
            const TurnPlayStart next = turnPlayStartOrQuit(home.path(), [] { return false; });
            EXPECT_TRUE(next.reachedMenus) << where << ", mended: " << next.events.join(" | ").toStdString();
            EXPECT_TRUE(turnPlayRowsIn(turnPlayOpenedRows(home.path()), home.path()) == plain.rows) << where << ", mended";
            EXPECT_EQ(unreadIdentity(home.path()), plain.identity) << where << ", mended";
        }
    }
}
