// A page of the week's newspaper whose writer fails, in a whole start of the desk on the demo
// league of week 20: the week is saved with its mark and the other pages, the failed page is left
// empty rather than showing last week's stories, the manager is told which page and that the rest
// is saved, and the desk goes on to its menus and the newspaper. The next start does not run the
// week again, though the page would fail again.
#include "FailingJournalSync.h"
#include "TurnStartPlay.h"

#include "data/DeskUtilities.h"
#include "desk/NewsPageSteps.h"
#include "desk/TurnStartMark.h"
#include "platform/DeskLog.h"
#include "shell/NewsStep.h"
#include "shell/TurnStart.h"

#include <QMenu>
#include <QSet>

#include <iostream>
#include <memory>

namespace {

// The newspaper's fifteen rows, one a page and row, the program folder's path taken out.
QStringList newsFailurePages(const QString& home)
{
    QStringList rows;
    Recordset rs = LeagueConnection()->Query(
        QStringLiteral("SELECT Page, NoArticle, Headline, Article, Picture, Priority FROM tblHeadlines ORDER BY Page, NoArticle"));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QString row;
        for (const char* field : {"Page", "NoArticle", "Headline", "Article", "Picture", "Priority"})
            row += rs[QString::fromLatin1(field)].toString() + QLatin1Char('|');
        rows << turnPlayRowsIn(row, home);
    }
    return rows;
}

// A start of the desk in a copy of a demo folder: what it told and showed, whether the
// menus were up when the newspaper opened, and the newspaper it left.
struct NewsFailureStart {
    TurnPlayStart start;
    bool menusAtNewspaper = false;
    QStringList pages;
    std::optional<bool> marked;
    QStringList identity;
};

// The box that tells what of the week's newspaper failed, its lines given, the rest saved.
QString newsFailureBox(const QString& lines)
{
    return kNewsPageFailureTitle + QStringLiteral(" / ") + lines
           + QStringLiteral("\r\nLe reste de la semaine est enregistré.\r\nLe détail est noté dans Orvalis.log, "
                            "dans le dossier du programme.");
}

// A page writer of the week that writes its part, then fails as a fault in it would, at every start.
std::function<void()> newsFailingStep(const QString& name, const QString& cause = QStringLiteral("panne de la page"))
{
    return [name, cause] {
        const NewsPageStep step = RegisteredNewsPageStep(name);
        RegisterNewsPageStep(name, [step, cause] {
            step();
            throw DbError(cause);
        });
    };
}

// The page steps go back to the subsystems' own, whatever a test ends on.
struct NewsOwnSteps {
    ~NewsOwnSteps() { RegisterAllScreens(); }
};

NewsFailureStart newsFailureStart(const QString& home, const std::function<void()>& atPick = {})
{
    NewsFailureStart run;
    TurnPlayHooks hooks;
    hooks.atPick = atPick;
    hooks.atScreen = [&run](QWidget* w) {
        if (w->objectName() != QLatin1String("frmCover"))
            return turnPlayAnswer(w);
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!qobject_cast<MDIForm1*>(top))
                continue;
            run.menusAtNewspaper = true;
            for (const QString& name : MainMenuNames()) {
                const QMenu* menu = top->findChild<QMenu*>(name);
                run.menusAtNewspaper = run.menusAtNewspaper && menu && menu->menuAction()->isVisible();
            }
        }
        return false;
    };
    run.start = turnPlayStart(home, hooks);
    run.pages = newsFailurePages(home);
    run.identity = ParseIdentityFields(ReadIdentityLine(turnPlayIdentity(home)).value_or(QString()));
    run.marked = LeagueTurnStartDone(QStringLiteral("Montreal"));
    CloseDatabases();
    return run;
}

TEST(NewsPageFailure, TheWeekIsSavedThePageLeftEmptyTheManagerToldAndTheDeskOpen)
{
    NewsOwnSteps ownSteps;
    const TurnPlayLeague week20{20, false};
    QTemporaryDir undisturbedHome;
    turnPlayProgramFolder(week20, undisturbedHome.path());
    const NewsFailureStart undisturbed = newsFailureStart(undisturbedHome.path());
    ASSERT_EQ(undisturbed.pages.size(), 15);

    QTemporaryDir home;
    turnPlayProgramFolder(week20, home.path());
    ::Run.DatabasePath = turnPlayLeagueFile(home.path());
    ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + kTurnPlayKey;
    const QStringList lastWeek = newsFailurePages(home.path());
    CloseDatabases();

    // Page 4's writer writes its page, then fails as a fault in it would, at this start and the next.
    const auto failColumn = newsFailingStep(NewsPageSteps::WriteColumnistPage, QStringLiteral("panne de la chronique"));
    const NewsFailureStart failed = newsFailureStart(home.path(), failColumn);

    // The week is saved with its mark, every page but the failed one as an undisturbed start
    // writes it; the failed page is empty, not last week's.
    EXPECT_EQ(failed.marked, std::optional<bool>(true));
    ASSERT_EQ(failed.pages.size(), 15);
    for (int i = 0; i < 15; ++i) {
        const bool page4 = failed.pages[i].startsWith(QLatin1String("4|"));
        EXPECT_EQ(failed.pages[i], page4 ? QStringLiteral("4|%1| | | |0|").arg(i - 8) : undisturbed.pages[i]);
        if (page4) {
            EXPECT_NE(lastWeek[i], failed.pages[i]) << "last week's page 4 was already empty";
        }
    }

    // The manager is told which page and that the rest is saved, and nothing else is told.
    const QString told = kNewsPageFailureTitle + QStringLiteral(" / La page 4 du journal de cette semaine n'a pas pu "
                                                                "être écrite.\r\nLe reste de la semaine est enregistré.\r\n"
                                                                "Le détail est noté dans Orvalis.log, dans le dossier "
                                                                "du programme.");
    EXPECT_EQ(failed.start.boxes.count(told), 1) << failed.start.boxes.join(QStringLiteral(" | ")).toStdString();
    QStringList others = failed.start.boxes;
    others.removeAll(told);
    EXPECT_EQ(others, undisturbed.start.boxes);
    QFile log(home.path() + QStringLiteral("/") + kDeskLogName);
    EXPECT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(logged.contains(QStringLiteral("semaine 20\tLa page 4 du journal de cette semaine n'a pas pu être "
                                               "écrite.\tpanne de la chronique")))
        << logged.toStdString();

    // The desk went on to its menus and opened the newspaper.
    EXPECT_FALSE(failed.start.ended);
    EXPECT_TRUE(failed.start.screens.contains(QStringLiteral("frmCover")));
    EXPECT_TRUE(failed.menusAtNewspaper);

    // The next start does not run the week again: the page that would fail again holds it back
    // no more, and nothing is told.
    const NewsFailureStart next = newsFailureStart(home.path(), failColumn);
    EXPECT_EQ(next.pages, failed.pages);
    EXPECT_EQ(next.start.boxes.filter(kNewsPageFailureTitle), QStringList{});
    EXPECT_TRUE(next.start.screens.contains(QStringLiteral("frmCover")));
    EXPECT_TRUE(next.menusAtNewspaper);
}

// The newspaper as the league of `home` came, before any start.
QStringList newsSentPages(const QString& home)
{
    ::Run.DatabasePath = turnPlayLeagueFile(home);
    ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + kTurnPlayKey;
    const QStringList pages = newsFailurePages(home);
    CloseDatabases();
    return pages;
}

// What an undisturbed start of a league leaves, made once a league.
const NewsFailureStart& newsUndisturbed(const TurnPlayLeague& league)
{
    static std::map<TurnPlayLeague, std::unique_ptr<NewsFailureStart>> made;
    auto& run = made[league];
    if (!run) {
        QTemporaryDir home;
        turnPlayProgramFolder(league, home.path());
        run = std::make_unique<NewsFailureStart>(newsFailureStart(home.path()));
    }
    return *run;
}

// One part of a page failing: the all-star week's two lead stories and page 1's local news, which
// then writes its third row only; the pictures of page 3, whose texts came with the league file.
struct NewsPartCase {
    int week;
    QString step;
    const char* told;
    // The rows left empty, as "page|row"; or the page whose pictures alone are taken out.
    QStringList emptied;
    int picturesOf = 0;
};

TEST(NewsPageFailure, APartThatFailsIsTakenOutAloneAndTold)
{
    NewsOwnSteps ownSteps;
    const NewsPartCase cases[] = {
        {58, NewsPageSteps::WriteAllStarArticle,
         "Les articles 1 et 2 de la page 1 du journal de cette semaine n'ont pas pu être écrits.", {"1|1", "1|2"}},
        {58, NewsPageSteps::WritePage1LocalNews,
         "L'article 3 de la page 1 du journal de cette semaine n'a pas pu être écrit.", {"1|3"}},
        {20, NewsPageSteps::RebasePage3Pictures,
         "Les photos de la page 3 du journal de cette semaine n'ont pas pu être mises en place.", {}, 3},
    };
    for (const NewsPartCase& c : cases) {
        const std::string where = c.step.toStdString() + " in week " + std::to_string(c.week);
        const NewsFailureStart& undisturbed = newsUndisturbed({c.week, false});
        ASSERT_EQ(undisturbed.pages.size(), 15) << where;
        QTemporaryDir home;
        turnPlayProgramFolder({c.week, false}, home.path());
        const QStringList sent = newsSentPages(home.path());
        const NewsFailureStart failed = newsFailureStart(home.path(), newsFailingStep(c.step));

        EXPECT_EQ(failed.marked, std::optional<bool>(true)) << where;
        ASSERT_EQ(failed.pages.size(), 15) << where;
        for (int i = 0; i < 15; ++i) {
            QStringList row = undisturbed.pages[i].split(QLatin1Char('|'));
            const QString at = row[0] + QLatin1Char('|') + row[1];
            if (c.emptied.contains(at)) {
                // Emptied, the rows of pages 1 and 2 take this week's event news: never last week's
                // story, nor the one the failed writer wrote.
                EXPECT_NE(failed.pages[i], sent[i]) << where << ": last week's story in " << at.toStdString();
                EXPECT_NE(failed.pages[i], undisturbed.pages[i]) << where << ": the failed story in " << at.toStdString();
                continue;
            }
            if (row[0] == QString::number(c.picturesOf)) {
                EXPECT_NE(row[4], QStringLiteral(" ")) << where << ": no picture to take out";
                row[4] = QStringLiteral(" ");
            }
            EXPECT_EQ(failed.pages[i], row.join(QLatin1Char('|'))) << where;
        }

        const QString told = newsFailureBox(QString::fromUtf8(c.told));
        EXPECT_EQ(failed.start.boxes.count(told), 1) << where << ": " << failed.start.boxes.join(" | ").toStdString();
        QStringList others = failed.start.boxes;
        others.removeAll(told);
        EXPECT_EQ(others, undisturbed.start.boxes) << where;
        EXPECT_TRUE(failed.start.reachedMenus) << where;
        EXPECT_TRUE(failed.menusAtNewspaper) << where;
    }
}

const TurnPlayLeague kNewsFirstTurn{20, true};

// A first turn in a program folder whose page 1 refuses every change, as a writer meeting the same
// bad row each week would.
void newsPage1RefusedFolder(const QString& home)
{
    turnPlayProgramFolder(kNewsFirstTurn, home);
    auto db = LeagueDb::Open(turnPlayLeagueFile(home), kTurnPlayKey);
    db->Exec(QStringLiteral("CREATE TRIGGER tblHeadlinesPage1Refused BEFORE UPDATE ON tblHeadlines WHEN OLD.Page = 1 "
                            "BEGIN SELECT RAISE(ABORT, 'page 1 refusée'); END"));
}

// The box of that first turn: page 1 could not be written, it still shows what came with the league.
QString newsPage1RefusedBox()
{
    return newsFailureBox(QStringLiteral("La page 1 du journal de cette semaine n'a pas pu être écrite. Ce qui y est "
                                         "montré date de la semaine dernière."));
}

// A first turn whose page 1 refuses every change: the first turn is kept (the profile, the quiz's
// answers, the league's mark, the identity file), page 1 is told and logged once, and the desk
// opens its menus; the next start asks nothing again.
TEST(NewsPageFailure, AFirstTurnKeepsItsTurnWhenItsNewspaperFails)
{
    const NewsFailureStart& undisturbed = newsUndisturbed(kNewsFirstTurn);
    ASSERT_EQ(undisturbed.pages.size(), 15);
    ASSERT_TRUE(undisturbed.start.screens.contains(QStringLiteral("frmQuiz")));

    QTemporaryDir home;
    newsPage1RefusedFolder(home.path());
    const QStringList sent = newsSentPages(home.path());
    const NewsFailureStart failed = newsFailureStart(home.path());

    EXPECT_TRUE(failed.start.screens.contains(QStringLiteral("frmInformations")));
    EXPECT_TRUE(failed.start.screens.contains(QStringLiteral("frmQuiz")));
    EXPECT_EQ(failed.marked, std::optional<bool>(true));
    EXPECT_EQ(failed.identity, undisturbed.identity);
    const QString told = newsPage1RefusedBox();
    EXPECT_EQ(failed.start.boxes.count(told), 1) << failed.start.boxes.join(QStringLiteral(" | ")).toStdString();
    QStringList others = failed.start.boxes;
    others.removeAll(told);
    EXPECT_EQ(others, undisturbed.start.boxes);
    EXPECT_TRUE(failed.start.reachedMenus) << failed.start.events.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(failed.menusAtNewspaper);
    // Page 1 stays as the league came; the other pages as an undisturbed first turn leaves them.
    ASSERT_EQ(failed.pages.size(), 15);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(failed.pages[i], i < 3 ? sent[i] : undisturbed.pages[i]) << i;
    EXPECT_NE(sent.mid(0, 3), undisturbed.pages.mid(0, 3)) << "an undisturbed first turn leaves page 1 as it came";
    // The log holds the failure as often as the manager is told it: once.
    QFile log(home.path() + QStringLiteral("/") + kDeskLogName);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    EXPECT_EQ(logged.count(QStringLiteral("semaine 20\tLa page 1 du journal de cette semaine n'a pas pu être écrite.")), 1)
        << logged.toStdString();

    const NewsFailureStart next = newsFailureStart(home.path());
    EXPECT_FALSE(next.start.screens.contains(QStringLiteral("frmInformations")));
    EXPECT_FALSE(next.start.screens.contains(QStringLiteral("frmQuiz")));
    EXPECT_EQ(next.start.boxes.filter(kNewsPageFailureTitle), QStringList{});
    EXPECT_EQ(next.pages, failed.pages);
    EXPECT_TRUE(next.start.reachedMenus) << next.start.events.join(QStringLiteral(" | ")).toStdString();
}

// That first turn stopped at each point after the week's commit (a kill after any statement of the
// desk's connection that follows it, the box shown or not yet): the failure, owed with the week,
// is told by the next start unless the stopped one had shown it and taken it out; the start after
// that tells nothing. Undisturbed, the start tells it once and the next one nothing.
TEST(NewsPageFailure, AFailureAStopLeftUntoldIsToldByTheNextStartOnce)
{
    QTemporaryDir home;
    newsPage1RefusedFolder(home.path());
    std::unique_ptr<KillPoints> kills;
    int toldFrom = -1;  // the first kill point taken once the box was shown
    TurnPlayHooks hooks;
    hooks.atPick = [&] {
        ::Run.DatabasePath = turnPlayLeagueFile(home.path());
        auto db = LeagueConnection();
        kills = std::make_unique<KillPoints>(*db, QFileInfo(db->Path()).absolutePath());
    };
    hooks.atScreen = turnPlayAnswer;
    hooks.atBox = [&](const MsgBoxRequest& request) {
        if (request.title == kNewsPageFailureTitle && kills && toldFrom < 0)
            toldFrom = kills->count();
    };
    const TurnPlayStart undisturbed = turnPlayStart(home.path(), hooks);
    ASSERT_TRUE(kills);
    kills->stop();
    CloseDatabases();
    const QString told = newsPage1RefusedBox();
    ASSERT_EQ(undisturbed.boxes.count(told), 1) << undisturbed.boxes.join(QStringLiteral(" | ")).toStdString();
    ASSERT_TRUE(undisturbed.reachedMenus);

    // The week's commit, the first after the league's mark; the commit that takes the notice out.
    int commit = -1, removal = -1;
    bool marked = false, taken = false;
    for (int k = 1; k < kills->count() && removal < 0; ++k) {
        const QString statement = kills->statement(k);
        marked = marked || statement.contains(QLatin1String("INTO tblDeskTurnStart"));
        taken = taken || (commit >= 0 && statement.startsWith(QLatin1String("DELETE FROM tblDeskNewsOwed")));
        if (statement == QLatin1String("COMMIT") && marked && commit < 0)
            commit = k;
        else if (statement == QLatin1String("COMMIT") && taken)
            removal = k;
    }
    ASSERT_GT(commit, 0) << "no commit of the week";
    // Never taken out, the notice is owed at every point.
    if (removal < 0)
        removal = kills->count();
    ASSERT_GT(toldFrom, commit);
    ASSERT_LE(toldFrom, removal) << "the notice was taken out before it was shown";

    QSet<QByteArray> seen;
    int restarted = 0, unshown = 0;
    for (int k = commit; k < kills->count(); ++k) {
        const QString stopped = kills->programFolder(k);
        // Copies alike on the disk start alike: each is started once.
        const QByteArray bytes = turnPlayFolderBytes(stopped);
        if (seen.contains(bytes))
            continue;
        seen.insert(bytes);
        const std::string where = "killed after statement " + std::to_string(k) + " ("
                                  + kills->statement(k).left(80).toStdString() + ")"
                                  + (k >= toldFrom ? ", the box shown" : ", the box not shown");
        QTemporaryDir at;
        turnPlayProgramFolder(kNewsFirstTurn, at.path(), stopped);
        const TurnPlayStart next = turnPlayStartOrQuit(at.path(), [] { return false; });
        const TurnPlayStart after = turnPlayStartOrQuit(at.path(), [] { return false; });
        ++restarted;
        unshown += k < toldFrom ? 1 : 0;
        EXPECT_EQ(next.boxes.count(told), k < removal ? 1 : 0) << where;
        EXPECT_EQ(next.boxes.filter(kNewsPageFailureTitle).size(), next.boxes.count(told)) << where;
        EXPECT_TRUE(next.reachedMenus) << where << ": " << next.events.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(after.boxes.filter(kNewsPageFailureTitle), QStringList{}) << where;
        EXPECT_TRUE(after.reachedMenus) << where;
    }
    std::cout << "[ points   ] " << restarted << " states after the week's commit restarted, " << unshown
              << " before the box\n";
    EXPECT_GE(unshown, 1) << "no stop fell between the commit and the box";
}

// That first turn whose week's commit the disk fails once past its commit point: the start tells
// the week saved and the disk's cause, not the page; the next start tells the page once, the one
// after it nothing.
TEST(NewsPageFailure, AFailureACommitFailedPastItsPointLeftUntoldIsToldByTheNextStart)
{
    int counted = 0;
    {
        QTemporaryDir home;
        newsPage1RefusedFolder(home.path());
        FailingJournalSync syncs;
        syncs.failAt(0);
        turnPlayStartOrQuit(home.path(), [] { return false; });
        counted = syncs.syncs();
    }
    ASSERT_GE(counted, 1);
    const QString told = newsPage1RefusedBox();
    int weekSaved = 0;
    for (int n = 1; n <= counted; ++n) {
        const std::string where = "the journal's last sync of commit " + std::to_string(n) + " of " + std::to_string(counted);
        QTemporaryDir home;
        newsPage1RefusedFolder(home.path());
        TurnPlayStart stopped;
        {
            FailingJournalSync syncs;
            syncs.failAt(n);
            stopped = turnPlayStartOrQuit(home.path(), [&] { return syncs.failed(); });
        }
        if (!stopped.told(TurnStartRecordedText()))
            continue;
        ++weekSaved;
        EXPECT_EQ(stopped.boxes.filter(kNewsPageFailureTitle), QStringList{}) << where;
        const TurnPlayStart next = turnPlayStartOrQuit(home.path(), [] { return false; });
        const TurnPlayStart after = turnPlayStartOrQuit(home.path(), [] { return false; });
        EXPECT_EQ(next.boxes.count(told), 1) << where << ": " << next.boxes.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(next.boxes.filter(kNewsPageFailureTitle).size(), 1) << where;
        EXPECT_TRUE(next.reachedMenus) << where;
        EXPECT_EQ(after.boxes.filter(kNewsPageFailureTitle), QStringList{}) << where;
    }
    EXPECT_EQ(weekSaved, 1) << "no commit failed past its commit point left the week saved";
}

}  // namespace
