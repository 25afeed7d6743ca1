// The opening's write of the address the identity file brings, its commit failed by the disk past
// its commit point: the league holds the address all the same, and the manager is told so; where
// the league could not be read again after it, what it holds is not known, and he is told that,
// never that it was not written, with what to do. Either way the next start, on a mended disk,
// leaves the new address in the league and runs its week.
#include "FailingEngineFile.h"
#include "FailingJournalSync.h"
#include "TurnStartPlay.h"

#include <optional>
#include <string>

namespace {

const QString kAddressCommitNew = QStringLiteral("nouvelle.adresse@exemple.ca");

// Whether the league of `home` holds the new address.
bool addressCommitHeld(const QString& home)
{
    ::Run.DatabasePath = turnPlayLeagueFile(home);
    const bool held = LeagueConnection()
                          ->Scalar(QStringLiteral("SELECT count(*) FROM tblMultiGM WHERE Email = ?"), {kAddressCommitNew})
                          .toInt()
                      > 0;
    CloseDatabases();
    return held;
}

// A start on a week-20 program folder with a new address in its identity file, the journal's `n`th
// sync past a commit point failed, and, `unreadableAfter`, every read of the league from then on:
// the box that tells the disk's failure (empty when none did).
struct AddressCommitStop {
    bool syncFailed = false;
    bool readsFailed = false;
    QString box;
    std::string told;
    bool reachedEnd = false;
};

AddressCommitStop addressCommitStop(const QString& home, int n, bool unreadableAfter)
{
    turnPlayProgramFolder({20}, home);
    turnPlayIdentityOfTheTurnBefore(home, true);
    std::optional<FailingEngineFile> engine;
    engine.emplace(turnPlayLeagueFile(home));
    AddressCommitStop stop;
    TurnPlayStart stopped;
    {
        FailingJournalSync syncs;
        syncs.failAt(n);
        if (unreadableAfter)
            syncs.atFailure([&engine] { engine->failFrom(FailingEngineFile::Fault::Read, 1); });
        stopped = turnPlayStartOrQuit(home, [&syncs] { return syncs.failed(); });
        stop.syncFailed = syncs.failed();
    }
    stop.readsFailed = engine->failed();
    engine.reset();
    stop.told = "sync " + std::to_string(n) + ": " + stopped.events.join(QStringLiteral(" | ")).toStdString();
    if (const qsizetype at = stopped.firstTold(QStringLiteral("Le disque n'a pas pu lire ou écrire le fichier ligue")); at >= 0)
        stop.box = stopped.events[at];
    stop.reachedEnd = stopped.reachedEnd();
    return stop;
}

// The address's commit is found as the one told as saved; failed again with the league unreadable
// after it, it is told as not known. Then the next start on a mended disk.
TEST(IdentityAddressCommit, IsToldAsWhatTheLeagueHoldsOrAsNotKnown)
{
    const QString notKnown = QStringLiteral("Le fichier ligue n'a pas pu être relu pour savoir si votre nouvelle adresse "
                                            "de courriel y est enregistrée. Une fois le problème réglé, rouvrez la "
                                            "ligue : l'adresse y sera enregistrée si elle ne l'est pas déjà.");
    const QString saved = QStringLiteral("Votre nouvelle adresse de courriel est tout de même enregistrée dans le "
                                         "fichier ligue.");
    int address = 0;
    // The opening's first commits: the address's is among them.
    for (int n = 1; n <= 8 && !address; ++n) {
        QTemporaryDir home;
        const AddressCommitStop stop = addressCommitStop(home.path(), n, false);
        ASSERT_TRUE(stop.syncFailed) << stop.told;
        ASSERT_FALSE(stop.box.isEmpty()) << stop.told;
        EXPECT_EQ(stop.box.contains(saved), addressCommitHeld(home.path())) << stop.told;
        if (stop.box.contains(saved))
            address = n;
    }
    ASSERT_GT(address, 0) << "no commit of the opening was told as the address's, saved";

    QTemporaryDir home;
    const AddressCommitStop stop = addressCommitStop(home.path(), address, true);
    ASSERT_TRUE(stop.syncFailed) << stop.told;
    EXPECT_TRUE(stop.readsFailed) << stop.told;
    EXPECT_TRUE(stop.box.contains(notKnown)) << stop.told;
    EXPECT_FALSE(stop.box.contains(saved)) << stop.told;
    EXPECT_FALSE(stop.reachedEnd) << stop.told;
    EXPECT_TRUE(addressCommitHeld(home.path())) << "the commit point had passed";

    TurnPlayHooks hooks;
    hooks.atScreen = turnPlayAnswer;
    const TurnPlayStart next = turnPlayStart(home.path(), hooks);
    CloseDatabases();
    EXPECT_TRUE(next.reachedMenus) << "next start: " << next.events.join(" | ").toStdString();
    for (const QString& box : next.boxes)
        EXPECT_FALSE(box.startsWith(QLatin1String("Erreur"))) << "next start: " << box.toStdString();
    EXPECT_TRUE(addressCommitHeld(home.path()));
}

}  // namespace
