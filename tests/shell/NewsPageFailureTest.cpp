// A page of the week's newspaper whose writer fails, in a whole start of the desk on the demo
// league of week 20: the week is saved with its mark and the other pages, the failed page is left
// empty rather than showing last week's stories, the manager is told which page and that the rest
// is saved, and the desk goes on to its menus and the newspaper. The next start does not run the
// week again, though the page would fail again.
#include "TurnStartPlay.h"

#include "data/DeskUtilities.h"
#include "desk/NewsPageSteps.h"
#include "desk/TurnStartMark.h"
#include "platform/DeskLog.h"
#include "shell/NewsStep.h"

#include <QMenu>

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

// A start of the desk in a copy of the week-20 demo folder: what it told and showed, whether the
// menus were up when the newspaper opened, and the newspaper it left.
struct NewsFailureStart {
    TurnPlayStart start;
    bool menusAtNewspaper = false;
    QStringList pages;
    std::optional<bool> marked;
};

NewsFailureStart newsFailureStart(const QString& home, const std::function<void()>& atPick = {})
{
    NewsFailureStart run;
    TurnPlayHooks hooks;
    hooks.atPick = atPick;
    hooks.atScreen = [&run](QWidget* w) {
        if (w->objectName() != QLatin1String("frmCover"))
            return false;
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
    run.marked = LeagueTurnStartDone(QStringLiteral("Montreal"));
    CloseDatabases();
    return run;
}

TEST(NewsPageFailure, TheWeekIsSavedThePageLeftEmptyTheManagerToldAndTheDeskOpen)
{
    // The page steps go back to the subsystems' own, whatever this test ends on.
    struct OwnSteps {
        ~OwnSteps() { RegisterAllScreens(); }
    } ownSteps;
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
    const auto failColumn = [] {
        const NewsPageStep column = RegisteredNewsPageStep(NewsPageSteps::WriteColumnistPage);
        RegisterNewsPageStep(NewsPageSteps::WriteColumnistPage, [column] {
            column();
            throw DbError(QStringLiteral("panne de la chronique"));
        });
    };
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

}  // namespace
