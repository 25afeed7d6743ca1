// A week's start whose reads the disk fails for good, from the first or the second on: the
// engine's reads of the journal the start writes itself, the desk's and the engine's of a crash's
// journal, the league's settings the week is decided from. The start tells the disk's cause once,
// with its advice, and opens nothing more: no newspaper, no screen, no other box, no menu left up
// to open one; the manager can still quit. On a mended disk the next start runs the week.
#include "CrashedLeague.h"
#include "FailingDeskRead.h"
#include "FailingEngineFile.h"
#include "TurnStartPlay.h"

#include "shell/TurnStart.h"

#include <memory>
#include <ostream>

namespace {

const TurnPlayLeague kFailedStartLeague{20, false};

enum class FailedStartReads {
    EngineJournal,  // the engine's reads of the league's journal
    DeskJournal,    // the desk's, through its file layer
    Settings,       // the engine's reads of the league, from the first after the splash
};

struct FailedStartCase {
    const char* name;
    FailedStartReads reads;
    int from;    // the first read that fails, 1 the first counted
    bool crash;  // a desk killed in the middle of a change left its journal beside the league
};

void PrintTo(const FailedStartCase& c, std::ostream* out) { *out << c.name; }

// The engine's reads of the league an undisturbed start makes before its splash shows.
int failedStartReadsBeforeSplash()
{
    static const int reads = [] {
        QTemporaryDir home;
        turnPlayProgramFolder(kFailedStartLeague, home.path());
        turnPlayIdentityOfTheTurnBefore(home.path(), false);
        FailingEngineFile engine(turnPlayLeagueFile(home.path()));
        int atSplash = -1;
        TurnPlayHooks hooks;
        hooks.atScreen = [&](QWidget* w) {
            if (w->objectName() == QLatin1String("frmLoad") && atSplash < 0)
                atSplash = engine.reads();
            return turnPlayAnswer(w);
        };
        turnPlayStart(home.path(), hooks);
        CloseDatabases();
        return atSplash;
    }();
    return reads;
}

// The reads of the case failing for good while it lives.
class FailedStartFault {
public:
    FailedStartFault(const FailedStartCase& c, const QString& league)
    {
        if (c.reads == FailedStartReads::DeskJournal) {
            m_desk = std::make_unique<FailingDeskRead>(league + QStringLiteral("-journal"));
            m_desk->failAt(FailingDeskRead::Fault::Read, c.from, true);
            return;
        }
        const bool journal = c.reads == FailedStartReads::EngineJournal;
        m_engine = std::make_unique<FailingEngineFile>(league, journal ? FailingEngineFile::Target::Journal
                                                                       : FailingEngineFile::Target::League);
        m_engine->failFrom(FailingEngineFile::Fault::Read, journal ? c.from : failedStartReadsBeforeSplash() + c.from);
    }
    bool failed() const { return m_engine ? m_engine->failed() : m_desk->failed(); }

private:
    std::unique_ptr<FailingEngineFile> m_engine;
    std::unique_ptr<FailingDeskRead> m_desk;
};

class TurnStartFailedStart : public ::testing::TestWithParam<FailedStartCase> {};

TEST_P(TurnStartFailedStart, TellsTheCauseAndItsAdviceOnceAndOpensNothingMore)
{
    const FailedStartCase& c = GetParam();
    ASSERT_GT(failedStartReadsBeforeSplash(), 0);
    QTemporaryDir home;
    turnPlayProgramFolder(kFailedStartLeague, home.path());
    turnPlayIdentityOfTheTurnBefore(home.path(), false);
    const QString league = turnPlayLeagueFile(home.path());
    if (c.crash) {
        ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + kTurnPlayKey;
        ASSERT_TRUE(KillDeskInChange(league));
        ASSERT_TRUE(CrashJournalIsHot(league));
    }
    TurnPlayStart stopped;
    bool closable = false;
    {
        FailedStartFault fault(c, league);
        stopped = turnPlayStartOrQuit(home.path(), [&] { return fault.failed(); });
        closable = !::Run.BusyFlag;
        ASSERT_TRUE(fault.failed()) << "no read failed";
    }
    const std::string events = stopped.events.join(QStringLiteral(" | ")).toStdString();
    // One box: the disk's cause and what to do. After a crash the opening refuses the league, and
    // its start screen offers to quit; a start of the week tells whether it is saved, and leaves a
    // desk that can be closed.
    ASSERT_EQ(stopped.boxes.size(), 1) << events;
    const QString& box = stopped.boxes.front();
    EXPECT_TRUE(box.contains(QStringLiteral("e disque n'a pas pu lire"))) << events;
    if (!c.crash) {
        EXPECT_TRUE(box.contains(TurnStartNotRecordedText()) || box.contains(TurnStartMaybeRecordedText())) << events;
        EXPECT_TRUE(closable) << events;
    }
    // The settings fail as they are read, before the week's change and its guard.
    if (c.reads == FailedStartReads::Settings) {
        EXPECT_FALSE(box.contains(QStringLiteral("n'a pas pu être lu ou modifié"))) << events;
    }
    // Nothing more: no newspaper, no screen, no menu to open one.
    EXPECT_EQ(stopped.screens, QStringList{}) << events;
    EXPECT_FALSE(stopped.reachedEnd()) << events;
    EXPECT_FALSE(stopped.menusAtEnd) << events;

    const TurnPlayStart next = turnPlayStartOrQuit(home.path(), [] { return false; });
    EXPECT_TRUE(next.reachedMenus) << "mended: " << next.events.join(QStringLiteral(" | ")).toStdString();
}

const FailedStartCase kFailedStartCases[] = {
    {"TheEnginesReadsOfItsJournalFromTheFirst", FailedStartReads::EngineJournal, 1, false},
    {"TheEnginesReadsOfItsJournalFromTheSecond", FailedStartReads::EngineJournal, 2, false},
    {"TheEnginesReadsOfACrashsJournalFromTheFirst", FailedStartReads::EngineJournal, 1, true},
    {"TheDesksReadsOfACrashsJournalFromTheFirst", FailedStartReads::DeskJournal, 1, true},
    {"TheDesksReadsOfACrashsJournalFromTheSecond", FailedStartReads::DeskJournal, 2, true},
    {"TheLeaguesSettings", FailedStartReads::Settings, 1, false},
};

INSTANTIATE_TEST_SUITE_P(Reads, TurnStartFailedStart, ::testing::ValuesIn(kFailedStartCases),
                         [](const ::testing::TestParamInfo<FailedStartCase>& info) { return std::string(info.param.name); });

}  // namespace
