// The opening of a week's league decides whether its week runs: whatever fails there is told as
// what it is, and never leaves the identity file saying a turn is done that the league does not.
#include "FailingEngineFile.h"
#include "TurnStartPlay.h"

#include "desk/TurnStartMark.h"

#include <algorithm>
#include <optional>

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

// A start whose opening may be refused: told of a failure, the manager quits `after` it, as the
// refused opening waits at the start screen.
TurnPlayStart openingStart(const QString& home, TurnPlayHooks hooks, const std::function<bool()>& failed,
                           int after = 1500)
{
    QTimer quit;
    quit.setSingleShot(true);
    QObject::connect(&quit, &QTimer::timeout, [] { EndRun(); });
    const auto atBox = hooks.atBox;
    hooks.atBox = [&](const MsgBoxRequest& box) {
        if (atBox)
            atBox(box);
        if (failed() && !quit.isActive())
            quit.start(after);
    };
    TurnPlayStart start = turnPlayStart(home, hooks);
    CloseDatabases();
    return start;
}

// What a start left in `home`, the folder's path taken out.
QString openingRows(const QString& home) { return turnPlayRowsIn(turnPlayOpenedRows(home), home); }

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

// Each write of the desk's own files at a start, on a full disk: the identity file at the opening
// (the new turn's) or after the week's commit, the league's record beside it. The full disk is
// told as such, once (the identity file's kept in the desk's log too), and the next start, with
// room, leaves what an undisturbed start leaves.
TEST_F(TurnStartOpening, AnIdentityFileNotWrittenOnAFullDiskIsToldAsOne)
{
    ASSERT_FALSE(undisturbedRows().isEmpty());
    int counted = 0;
    {
        QTemporaryDir home;
        turnPlayProgramFolder({20, false}, home.path());
        openingIdentityOfWeek19(home.path());
        TurnPlayFullFiles files(0);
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
        std::optional<TurnPlayFullFiles> files;
        files.emplace(n);
        const TurnPlayStart stopped = openingStart(home.path(), {}, [&] { return files->failed; });
        ASSERT_TRUE(files->failed) << where;
        files.reset();
        // Every write of the desk's files that fails (the identity file's, the league's record's)
        // is told once as the full disk it met; the next start then leaves what an undisturbed one
        // leaves.
        EXPECT_EQ(stopped.boxes.filter(kFull).size(), 1) << where << ": " << stopped.boxes.join(" | ").toStdString();
        const auto identityBox = std::find_if(stopped.boxes.begin(), stopped.boxes.end(), [](const QString& b) {
            return b.startsWith(QLatin1String("Erreur Fichier Ident"));
        });
        if (identityBox != stopped.boxes.end()) {
            ++identityFailures;
            EXPECT_TRUE(identityBox->contains(kFull)) << where << ": " << identityBox->toStdString();
            QFile log(home.path() + QStringLiteral("/Orvalis.log"));
            ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << where;
            EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(kFull)) << where;
        }
        expectNextStartRunsTheWeek(home.path(), where);
    }
    // The new turn's write at the opening, and the week's after its commit.
    EXPECT_GE(identityFailures, 2);
}

// Every read of the league from its pick to the splash, the disk failing it once: the opening
// tells the disk's failure, never another kind of file, and seals no week.
TEST_F(TurnStartOpening, EveryReadOfTheOpeningIsToldAsTheDisksAndSealsNoWeek)
{
    int opening = 0;
    {
        QTemporaryDir home;
        turnPlayProgramFolder({20, false}, home.path());
        openingIdentityOfWeek19(home.path());
        FailingEngineFile engine(turnPlayLeagueFile(home.path()));
        TurnPlayHooks hooks;
        hooks.atScreen = [&](QWidget* w) {
            if (w->objectName() == QLatin1String("frmLoad") && opening == 0)
                opening = engine.reads();
            return false;
        };
        turnPlayStart(home.path(), hooks);
        CloseDatabases();
    }
    ASSERT_GT(opening, 3);
    for (int n = 1; n <= opening; ++n) {
        const std::string where = "read " + std::to_string(n) + " of the opening's " + std::to_string(opening);
        QTemporaryDir home;
        turnPlayProgramFolder({20, false}, home.path());
        openingIdentityOfWeek19(home.path());
        std::optional<FailingEngineFile> engine;
        engine.emplace(turnPlayLeagueFile(home.path()));
        engine->failAt(FailingEngineFile::Fault::Read, n);
        const TurnPlayStart stopped = openingStart(home.path(), {}, [&] { return engine->failed(); }, 100);
        ASSERT_TRUE(engine->failed()) << where;
        engine.reset();
        const bool told = std::any_of(stopped.boxes.begin(), stopped.boxes.end(), [](const QString& b) {
            return b.contains(QStringLiteral("Le disque n'a pas pu lire ou écrire le fichier ligue"));
        });
        EXPECT_TRUE(told) << where << ": " << stopped.boxes.join(" | ").toStdString();
        ::Run.DatabasePath = turnPlayLeagueFile(home.path());
        EXPECT_FALSE(LeagueTurnStartDone(QStringLiteral("Montreal")) == true) << where << ": a week sealed";
        CloseDatabases();
    }
    std::printf("[ points   ] %d reads of the opening\n", opening);
}

}  // namespace
