// The opening of a week's league decides whether its week runs: whatever fails there is told as
// what it is, and never leaves the identity file saying a turn is done that the league does not.
#include "FailingEngineFile.h"
#include "TurnStartPlay.h"

#include "desk/TurnStartMark.h"
#include "platform/DeskLog.h"
#include "platform/FileLayer.h"

#include <QLineEdit>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <unistd.h>

namespace {

const QString kFull = QStringLiteral("Le disque est plein");

// The week-20 league opened beside the identity file of week 19, whose address is new to the
// league: the opening writes it into tblMultiGM before anything else.
void openingIdentityOfWeek19(const QString& home)
{
    QStringList fields = ParseIdentityFields(ReadIdentityLine(turnPlayIdentity(home)).value_or(QString()));
    ASSERT_EQ(fields.size(), kIdentityFieldCount);
    fields[1] = QStringLiteral("nouvelle.adresse@courriel.example");
    fields[4] = QStringLiteral("tour-19");
    fields[6] = QStringLiteral("False");
    ASSERT_TRUE(WriteIdentityLine(turnPlayIdentity(home), BuildIdentityLine(fields)));
}

bool openingTold(const TurnPlayStart& start, const QString& text)
{
    return std::any_of(start.boxes.begin(), start.boxes.end(), [&](const QString& b) { return b.contains(text); });
}

// A start whose opening may be refused: told of a failure, the manager quits, as the refused
// opening waits at the start screen.
TurnPlayStart openingStart(const QString& home, TurnPlayHooks hooks, const std::function<bool()>& failed)
{
    QTimer quit;
    quit.setSingleShot(true);
    QObject::connect(&quit, &QTimer::timeout, [] { EndRun(); });
    const auto atBox = hooks.atBox;
    hooks.atBox = [&](const MsgBoxRequest& box) {
        if (atBox)
            atBox(box);
        if (failed() && !quit.isActive())
            quit.start(1500);
    };
    TurnPlayStart start = turnPlayStart(home, hooks);
    CloseDatabases();
    return start;
}

// What a start left in `home`, the folder's path taken out.
QString openingRows(const QString& home) { return turnPlayRowsIn(turnPlayOpenedRows(home), home); }

// A manager at the first turn's screens: the profile filled in, each quiz question answered.
bool openingAnswer(QWidget* w)
{
    if (w->objectName() == QLatin1String("frmInformations")) {
        for (const char* name : {"Text1", "Text2", "Text3"})
            if (auto* text = w->findChild<QLineEdit*>(name))
                text->setText(QStringLiteral("Gérant"));
        if (auto* ok = w->findChild<QPushButton*>(QStringLiteral("Command1")))
            TurnDemoCloser::later(ok);
        return true;
    }
    if (w->objectName() == QLatin1String("frmQuiz")) {
        auto* valider = w->findChild<QPushButton*>(QStringLiteral("Image5"));
        if (!valider)
            return false;
        TurnDemoCloser::later(valider);
        return true;
    }
    return false;
}

class TurnStartOpening : public ::testing::Test {
protected:
    // The undisturbed start of the week-20 league beside week 19's identity file: what it leaves.
    static const QString& undisturbedRows()
    {
        static const QString rows = [] {
            QTemporaryDir home;
            turnPlayProgramFolder({20, false}, home.path());
            openingIdentityOfWeek19(home.path());
            const TurnPlayStart start = turnPlayStart(home.path());
            CloseDatabases();
            EXPECT_TRUE(start.reachedMenus) << start.boxes.join(" | ").toStdString();
            return openingRows(home.path());
        }();
        return rows;
    }

    // The next start on `home`, undisturbed: it reaches the menus without a word of a failure and
    // leaves the league an undisturbed start leaves.
    static void expectNextStartRunsTheWeek(const QString& home, const std::string& where)
    {
        const TurnPlayStart next = turnPlayStart(home);
        CloseDatabases();
        EXPECT_TRUE(next.reachedMenus) << where << ": " << next.boxes.join(" | ").toStdString();
        for (const QString& box : next.boxes)
            EXPECT_FALSE(box.startsWith(QLatin1String("Erreur"))) << where << ": " << box.toStdString();
        EXPECT_TRUE(openingRows(home) == undisturbedRows()) << where << ": the week was not run whole";
        ::Run.DatabasePath = turnPlayLeagueFile(home);
        EXPECT_TRUE(LeagueTurnStartDone(QStringLiteral("Montreal")) == true) << where;
        CloseDatabases();
    }
};

// A full disk at the journal's first writes, the address's write at the opening among them: the
// opening ends told, the league and identity file as they came; once there is room, the next
// start runs the week whole.
TEST_F(TurnStartOpening, AFullDiskAtTheOpeningsFirstWritesIsToldAndTheNextStartRunsTheWeek)
{
    ASSERT_FALSE(undisturbedRows().isEmpty());
    for (int n = 1; n <= 3; ++n) {
        const std::string where = "journal write " + std::to_string(n);
        QTemporaryDir home;
        turnPlayProgramFolder({20, false}, home.path());
        openingIdentityOfWeek19(home.path());
        const QByteArray identityBefore = FileBytes(turnPlayIdentity(home.path()));
        std::optional<FailingEngineFile> engine;
        engine.emplace(turnPlayLeagueFile(home.path()), FailingEngineFile::Target::Journal);
        engine->failAt(FailingEngineFile::Fault::Full, n);
        const TurnPlayStart stopped = openingStart(home.path(), {}, [&] { return engine->failed(); });
        ASSERT_TRUE(engine->failed()) << where << ": the journal's write never came";
        engine.reset();
        EXPECT_TRUE(openingTold(stopped, kFull)) << where << ": " << stopped.boxes.join(" | ").toStdString();
        EXPECT_FALSE(stopped.reachedMenus) << where;
        if (n == 1)
            EXPECT_EQ(FileBytes(turnPlayIdentity(home.path())), identityBefore) << where;
        expectNextStartRunsTheWeek(home.path(), where);
    }
}

// The league put back as the commissioner sent it, beside the identity file that its undisturbed
// start left saying the turn is done: the league holds no mark, so its week runs.
TEST_F(TurnStartOpening, ALeaguePutBackWithoutItsMarkGetsItsWeek)
{
    QTemporaryDir home;
    turnPlayProgramFolder({20, false}, home.path());
    openingIdentityOfWeek19(home.path());
    const QString sent = home.path() + QStringLiteral("/tel-que-recu.mdb");
    ASSERT_TRUE(QFile::copy(turnPlayLeagueFile(home.path()), sent));
    const TurnPlayStart first = turnPlayStart(home.path());
    CloseDatabases();
    ASSERT_TRUE(first.reachedMenus);
    const QStringList done = ParseIdentityFields(ReadIdentityLine(turnPlayIdentity(home.path())).value_or(QString()));
    ASSERT_EQ(done.value(6), QStringLiteral("False"));

    ASSERT_TRUE(QFile::remove(turnPlayLeagueFile(home.path())));
    ASSERT_TRUE(QFile::copy(sent, turnPlayLeagueFile(home.path())));
    expectNextStartRunsTheWeek(home.path(), "the league put back");
}

// The desk's own writes in the league's folder, the nth failing as on a full disk.
struct OpeningFullFiles {
    explicit OpeningFullFiles(int n) : previous(FileLayerCalls().write)
    {
        FileLayerCalls().write = [this, n](int fd, const void* data, size_t size) -> ssize_t {
            char target[4096];
            const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
            const ssize_t got = ::readlink(link.constData(), target, sizeof target - 1);
            if (got > 0 && QByteArray(target, int(got)).contains("/Sauvegarde/") && ++count == n) {
                failed = true;
                errno = ENOSPC;
                return -1;
            }
            return previous(fd, data, size);
        };
    }
    ~OpeningFullFiles() { FileLayerCalls().write = previous; }
    OpeningFullFiles(const OpeningFullFiles&) = delete;
    OpeningFullFiles& operator=(const OpeningFullFiles&) = delete;
    std::function<ssize_t(int, const void*, size_t)> previous;
    int count = 0;
    bool failed = false;
};

// The identity file that cannot be written, at the opening (the new turn's) or after the week's
// commit: the full disk is told as such and kept in the desk's log, and the next start, with
// room, leaves what an undisturbed start leaves.
TEST_F(TurnStartOpening, AnIdentityFileNotWrittenOnAFullDiskIsToldAsOne)
{
    ASSERT_FALSE(undisturbedRows().isEmpty());
    int counted = 0;
    {
        QTemporaryDir home;
        turnPlayProgramFolder({20, false}, home.path());
        openingIdentityOfWeek19(home.path());
        OpeningFullFiles files(0);
        turnPlayStart(home.path());
        CloseDatabases();
        counted = files.count;
    }
    ASSERT_GT(counted, 0);
    int identityFailures = 0;
    for (int n = 1; n <= counted; ++n) {
        const std::string where = "the desk's write " + std::to_string(n) + " of " + std::to_string(counted);
        QTemporaryDir home;
        turnPlayProgramFolder({20, false}, home.path());
        openingIdentityOfWeek19(home.path());
        std::optional<OpeningFullFiles> files;
        files.emplace(n);
        const TurnPlayStart stopped = openingStart(home.path(), {}, [&] { return files->failed; });
        ASSERT_TRUE(files->failed) << where;
        files.reset();
        const auto identityBox = std::find_if(stopped.boxes.begin(), stopped.boxes.end(), [](const QString& b) {
            return b.startsWith(QLatin1String("Erreur Fichier Ident"));
        });
        if (identityBox == stopped.boxes.end())
            continue;
        ++identityFailures;
        EXPECT_TRUE(identityBox->contains(kFull)) << where << ": " << identityBox->toStdString();
        QFile log(home.path() + QStringLiteral("/Orvalis.log"));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << where;
        EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(kFull)) << where;
        expectNextStartRunsTheWeek(home.path(), where);
    }
    // The new turn's write at the opening, and the week's after its commit.
    EXPECT_GE(identityFailures, 2);
}

// A full disk at the first turn's profile loses the turn start's transaction: the profile closes
// rather than offering a retry that could never succeed, the manager is told the cause once and
// to start the desk again, and the next start runs the first turn whole.
TEST_F(TurnStartOpening, AProfileOnAFullDiskClosesAndAsksForANewStart)
{
    QTemporaryDir home;
    turnPlayProgramFolder({20, true}, home.path());
    std::optional<FailingEngineFile> engine;
    engine.emplace(turnPlayLeagueFile(home.path()), FailingEngineFile::Target::Journal);
    int profiles = 0;
    TurnPlayHooks hooks;
    hooks.atScreen = [&](QWidget* w) {
        if (w->objectName() == QLatin1String("frmInformations") && ++profiles == 1)
            engine->failAt(FailingEngineFile::Fault::Full, 1);
        return openingAnswer(w);
    };
    const TurnPlayStart stopped = openingStart(home.path(), hooks, [&] { return engine->failed(); });
    ASSERT_TRUE(engine->failed());
    engine.reset();
    EXPECT_EQ(profiles, 1) << "the profile was offered again";
    const qsizetype told = std::count_if(stopped.boxes.begin(), stopped.boxes.end(),
                                         [](const QString& b) { return b.contains(kFull); });
    EXPECT_EQ(told, 1) << stopped.boxes.join(" | ").toStdString();
    EXPECT_TRUE(openingTold(stopped, QStringLiteral("relancez-le"))) << stopped.boxes.join(" | ").toStdString();
    EXPECT_EQ(stopped.screens.count(QStringLiteral("frmQuiz")), 0);

    TurnPlayHooks next;
    next.atScreen = openingAnswer;
    const TurnPlayStart again = turnPlayStart(home.path(), next);
    CloseDatabases();
    EXPECT_TRUE(again.reachedMenus) << again.boxes.join(" | ").toStdString();
    EXPECT_GE(again.screens.count(QStringLiteral("frmQuiz")), 1);
}

}  // namespace
