/*
 * Makes picked file calls on a league or its journal fail, so that tests can see what the program
 * does with an error at each one. UnreadFault builds one injector for its source and passes each
 * request on to it; looks at the journal's name are handled here by FailingJournalLook, which
 * swaps itself into the desk's file layer or into the engine's calls. The calls it displaced sit
 * in one shared state, because the replacement lstat is a plain function that can carry no object.
 * Construction swaps the calls in, failAt arms a failure, and destruction puts the calls back.
 */
#include "UnreadFault.h"

#include "platform/EngineOpen.h"
#include "platform/FileLayer.h"

#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using UnreadLookLstatCall = int (*)(const char*, struct stat*);

// The look failing now, and what it took the place of.
struct UnreadLookState {
    // Set before a replacement goes in and cleared after it is taken out, as unreadLookLstat
    // follows it without a check.
    FailingJournalLook* active = nullptr;
    std::function<int(int, const char*, int, unsigned, struct statx*)> statx;
    std::function<int(int, const char*, struct stat*, int)> fstatat;
    UnreadLookLstatCall lstat = nullptr;
};
UnreadLookState& unreadLook()
{
    static UnreadLookState state;
    return state;
}

int unreadLookLstat(const char* name, struct stat* st)
{
    UnreadLookState& state = unreadLook();
    return state.active->failNow(AT_FDCWD, name) ? -1 : state.lstat(name, st);
}

sqlite3_vfs* unreadLookLayer() { return sqlite3_vfs_find("unix"); }

}  // namespace

FailingJournalLook::FailingJournalLook(const QString& league, Looks looks) : m_kind(looks)
{
    // The engine's stat reaches the file layer's fstatat through these guards, so without them
    // that look would go uncounted.
    EXPECT_TRUE(GuardEngineFileCalls());
    UnreadLookState& state = unreadLook();
    EXPECT_EQ(state.active, nullptr) << "one at a time";
    state.active = this;
    const QFileInfo file(league);
    // Two spellings, because failNow compares bytes: a league in a linked folder can be looked at
    // by the path given or by the folder's real one.
    m_name = QFile::encodeName(file.absoluteFilePath() + QStringLiteral("-journal"));
    m_canonical = QFile::encodeName(QDir(file.canonicalPath()).filePath(file.fileName() + QStringLiteral("-journal")));
    if (looks == Looks::Desk) {
        state.statx = FileLayerCalls().statx;
        FileLayerCalls().statx = [this](int folder, const char* name, int flags, unsigned mask, struct statx* out) {
            return failNow(folder, name) ? -1 : unreadLook().statx(folder, name, flags, mask, out);
        };
        return;
    }
    state.fstatat = FileLayerCalls().fstatat;
    FileLayerCalls().fstatat = [this](int folder, const char* name, struct stat* out, int flags) {
        return failNow(folder, name) ? -1 : unreadLook().fstatat(folder, name, out, flags);
    };
    sqlite3_vfs* layer = unreadLookLayer();
    // Read before the swap below: afterwards the layer would hand back the replacement itself, and
    // a look let through would call itself without end.
    state.lstat = reinterpret_cast<UnreadLookLstatCall>(layer->xGetSystemCall(layer, "lstat"));
    EXPECT_NE(state.lstat, nullptr);
    EXPECT_EQ(layer->xSetSystemCall(layer, "lstat", reinterpret_cast<sqlite3_syscall_ptr>(&unreadLookLstat)), SQLITE_OK);
}

FailingJournalLook::~FailingJournalLook()
{
    UnreadLookState& state = unreadLook();
    if (m_kind == Looks::Desk) {
        FileLayerCalls().statx = state.statx;
    } else {
        FileLayerCalls().fstatat = state.fstatat;
        sqlite3_vfs* layer = unreadLookLayer();
        layer->xSetSystemCall(layer, "lstat", reinterpret_cast<sqlite3_syscall_ptr>(state.lstat));
    }
    state = {};
}

void FailingJournalLook::failAt(int n, bool forGood)
{
    m_at = n;
    m_forGood = forGood;
    m_looks = 0;
    m_failed = false;
}

bool FailingJournalLook::failNow(int folder, const char* name)
{
    QByteArray whole(name);
    // A name relative to an open folder is made whole through the folder's link in /proc, so
    // "x-journal" within a descriptor of /l is compared as "/l/x-journal".
    if (folder != AT_FDCWD && !whole.startsWith('/')) {
        char link[64];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", folder);
        char to[PATH_MAX];
        const ssize_t n = ::readlink(link, to, sizeof to);
        if (n <= 0)
            return false;
        // readlink writes no terminating zero, so the length it returned bounds the path.
        whole = QByteArray(to, int(n)) + '/' + whole;
    }
    if (whole != m_name && whole != m_canonical)
        return false;
    const int count = ++m_looks;
    // With m_at 3, look 3 alone fails, or looks 3, 4, 5 and on when m_forGood; with 0 none does,
    // though the look has already been counted.
    if (m_at <= 0 || count < m_at || (!m_forGood && count != m_at))
        return false;
    m_failed = true;
    errno = EIO;
    return true;
}

const char* UnreadSourceName(UnreadSource source)
{
    switch (source) {
    case UnreadSource::DeskLeague: return "the desk's reads of the league";
    case UnreadSource::DeskJournal: return "the desk's reads of the journal";
    case UnreadSource::EngineJournal: return "the engine's reads of the journal";
    case UnreadSource::DeskLooks: return "the desk's looks at the journal's name";
    case UnreadSource::EngineLooks: return "the engine's looks at the journal's name";
    }
    return "";
}

UnreadFault::UnreadFault(UnreadSource source, const QString& league)
{
    const QString journal = league + QStringLiteral("-journal");
    // One of the three pointers is filled for each source, and the methods below tell the source
    // by which one it is.
    switch (source) {
    case UnreadSource::DeskLeague: m_desk = std::make_unique<FailingDeskRead>(league); break;
    case UnreadSource::DeskJournal: m_desk = std::make_unique<FailingDeskRead>(journal); break;
    case UnreadSource::EngineJournal:
        m_engine = std::make_unique<FailingEngineFile>(league, FailingEngineFile::Target::Journal);
        break;
    case UnreadSource::DeskLooks:
        m_look = std::make_unique<FailingJournalLook>(league, FailingJournalLook::Looks::Desk);
        break;
    case UnreadSource::EngineLooks:
        m_look = std::make_unique<FailingJournalLook>(league, FailingJournalLook::Looks::Engine);
        break;
    }
}

UnreadFault::~UnreadFault() = default;

void UnreadFault::fail(int n, bool forGood, bool shortRead)
{
    if (m_engine) {
        const auto fault = shortRead ? FailingEngineFile::Fault::Short : FailingEngineFile::Fault::Read;
        forGood ? m_engine->failFrom(fault, n) : m_engine->failAt(fault, n);
    } else if (m_desk) {
        m_desk->failAt(shortRead ? FailingDeskRead::Fault::Short : FailingDeskRead::Fault::Read, n, forGood);
    } else {
        // A look has no bytes to cut, so asking for it fails the test; the look is still armed as
        // an error.
        EXPECT_FALSE(shortRead) << "a look is never cut short";
        m_look->failAt(n, forGood);
    }
}

int UnreadFault::reads() const
{
    return m_engine ? m_engine->reads() : m_desk ? m_desk->reads() : m_look->looks();
}

bool UnreadFault::failed() const
{
    return m_engine ? m_engine->failed() : m_desk ? m_desk->failed() : m_look->failed();
}

std::vector<int> UnreadFault::startsOfReadings() const
{
    // A read at offset 0 starts a new reading. Positions are given from 1, as fail counts them:
    // offsets 0, 4096, 0 give 1 and 3.
    std::vector<int> starts;
    if (m_desk)
        for (size_t i = 0; i < m_desk->offsets().size(); ++i)
            if (m_desk->offsets()[i] == 0)
                starts.push_back(int(i) + 1);
    return starts;
}
