#include "contracts/DraftScreens.h"
#include "contracts/frmAgentsLibres.h"
#include "contracts/frmFASignStart.h"
#include "contracts/frmHistRepechage.h"
#include "contracts/frmNewFreeAgents.h"
#include "contracts/frmPickProfile.h"
#include "contracts/frmPrepDraft.h"
#include "contracts/frmProcRep.h"
#include "contracts/frmScoutReport.h"
#include "contracts/frmSignProspect.h"
#include "art/DeskArt.h"
#include "demo/DemoLeague.h"
#include <QComboBox>
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/TabListBox.h"
#include "desk/RosterSupport.h"
#include "desk/ShellServices.h"
#include "support/TestLeague.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The free-agency, prospect and draft screens on a complete league of St.Louis, whose report
// column is "StLouis".
class DraftOnDemoLeague : public ::testing::Test {
protected:
    void SetUp() override
    {
        options.folder = folder.path();
        options.week = 20;
        options.team = QStringLiteral("St.Louis");
        options.key = QStringLiteral("cle-de-la-demo");
        const QString made = OpenDemoLeagueRun(options);
        ASSERT_TRUE(made.isEmpty()) << made.toStdString();
        ::Run.CurrentRound = 20;
        ::Run.SeasonYear = 2013;
    }

    QTemporaryDir folder;
    DemoLeagueOptions options;
    ScriptedDialogs dialogs;  // any box is a failure
};

// Each header of a tab-stop list stands over its own column's text in the list's first row, and
// not over its neighbours'.
void ExpectHeadersOverColumns(QWidget* screen, TabListBox* list, const std::vector<QWidget*>& heads)
{
    ASSERT_GT(list->count(), 0);
    const std::vector<TabColumn> columns = list->columnRects(0);
    ASSERT_EQ(columns.size(), heads.size());
    auto at = [&](size_t i) { return QRect(list->viewport()->mapTo(screen, columns[i].rect.topLeft()), columns[i].rect.size()); };
    for (size_t i = 0; i < heads.size(); ++i) {
        const QRect head = heads[i]->geometry();
        EXPECT_LE(head.left(), at(i).left() + 2) << i;
        // The last column's text may run past its header's place: nothing stands beyond it.
        EXPECT_GE(head.right(), i + 1 < heads.size() ? at(i).right() - 2 : at(i).left()) << i;
        if (i + 1 < heads.size()) {
            EXPECT_LT(head.right(), at(i + 1).left() + 2) << i;
        }
        if (i > 0) {
            EXPECT_GE(head.left(), at(i - 1).right() - 2) << i;
        }
    }
}

}  // namespace

TEST_F(DraftOnDemoLeague, EveryScreenOpensAndFillsItsLists)
{
    {
        frmAgentsLibres market;
        EXPECT_GT(market.List1->count(), 0);
    }
    {
        frmNewFreeAgents hunt;
        EXPECT_GT(hunt.List1->count(), 0);
    }
    {
        frmPrepDraft scouts;
        EXPECT_EQ(scouts.List1->count(), 3);
        EXPECT_GT(scouts.List2->count(), 0);
    }
    {
        frmProcRep draft;
        EXPECT_GT(draft.List1->count(), 0);
        EXPECT_EQ(draft.List3->count(), 17);
    }
    {
        frmPickProfile picks;
        EXPECT_GT(picks.List1->count(), 0);
        for (int i = 0; i < picks.List1->count(); ++i)
            EXPECT_FALSE(picks.List1->item(i)->text().section('\t', 4, 4).isEmpty()) << i;
    }
    {
        frmHistRepechage history;
        EXPECT_GT(history.Combo2->count(), 0);
    }
    {
        // Every prospect whose rights the club holds, skaters and goalies, one line each.
        const QString key = QStringLiteral("Prospect St.Louis");
        const int held = LeagueConnection()
                             ->Scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM tblJoueurs WHERE Equipe = ?)"
                                                     " + (SELECT COUNT(*) FROM tblGardiens WHERE Equipe = ?)"),
                                      {key, key})
                             .toInt();
        ASSERT_GT(held, 0) << "the demo club holds prospects";
        frmSignProspect prospects;
        EXPECT_EQ(prospects.List1->count(), held);
    }
    {
        // The off-season's signings of the whole league, the best first.
        const int signings = LeagueConnection()->Scalar(QStringLiteral("SELECT COUNT(*) FROM tblFASignings")).toInt();
        ASSERT_GT(signings, 0) << "the demo league's off-season has signings";
        const QString best =
            LeagueConnection()->Scalar(QStringLiteral("SELECT Nom FROM tblFASignings ORDER BY Overall DESC LIMIT 1")).toString();
        frmFASignStart review;
        EXPECT_EQ(review.SigningCount(), signings);
        EXPECT_TRUE(review.Label1->text().startsWith(best + " (")) << review.Label1->text().toStdString();
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(DraftOnDemoLeague, TheNextDraftsGradeTitlesStandOverTheirColumns)
{
    frmProcRep draft;
    draft.resize(draft.size());
    ASSERT_GT(draft.List1->count(), 0);
    const std::vector<TabColumn> columns = draft.List1->columnRects(0);
    ASSERT_EQ(columns.size(), 10u);
    // The position's title first, then the eight grades'.
    QWidget* titles[] = {draft.Label5,  draft.Label7,  draft.Label8, draft.Label9, draft.Label10,
                         draft.Label11, draft.Label12, draft.Label6, draft.Label13};
    for (int i = 0; i < 9; ++i) {
        const int column = draft.List1->viewport()->mapTo(&draft, columns[size_t(i) + 1].rect.topLeft()).x();
        const int next = i < 8 ? draft.List1->viewport()->mapTo(&draft, columns[size_t(i) + 2].rect.topLeft()).x()
                               : column + 60;
        EXPECT_GE(titles[i]->x(), column - 6) << i;
        EXPECT_LT(titles[i]->x(), next - 6) << i;
        // Neighbouring titles do not run into each other.
        if (i > 0) {
            EXPECT_GT(titles[i]->x(), titles[i - 1]->x() + titles[i - 1]->sizeHint().width()) << i;
        }
    }
}

// Light lettering (the background's white or gold titles) in a box of a screen's rendering: the
// x of each pixel column that holds some.
std::vector<int> draftDemoLitColumns(const QImage& shot, const QRect& box)
{
    std::vector<int> lit;
    const QRect b = box.intersected(shot.rect());
    for (int x = b.left(); x <= b.right(); ++x)
        for (int y = b.top(); y <= b.bottom(); ++y)
            if (qGray(shot.pixel(x, y)) > 150 && qRed(shot.pixel(x, y)) > 170) {
                lit.push_back(x);
                break;
            }
    return lit;
}

QImage draftDemoShot(QWidget* screen)
{
    screen->show();
    QApplication::processEvents();
    return screen->grab().toImage();
}

// Each column of the list's first row has its title in the band right above the list, over the
// column's text, and the titles of two neighbouring columns are apart.
void draftDemoExpectTitlesOverColumns(QWidget* screen, TabListBox* list, size_t count, int band)
{
    ASSERT_GT(list->count(), 0);
    const QImage shot = draftDemoShot(screen);
    const std::vector<TabColumn> columns = list->columnRects(0);
    ASSERT_EQ(columns.size(), count);
    int previousEnd = -1;
    for (size_t i = 0; i < count; ++i) {
        const QRect column(list->viewport()->mapTo(screen, columns[i].rect.topLeft()), columns[i].rect.size());
        const auto lit = draftDemoLitColumns(shot, QRect(column.left() - 4, list->y() - band, column.width() + 8, band - 1));
        ASSERT_FALSE(lit.empty()) << i;
        EXPECT_GT(lit.front(), previousEnd + 3) << i;
        // The title itself: its lettering from where it starts to its first wide gap.
        const auto all = draftDemoLitColumns(shot, QRect(lit.front(), list->y() - band, 200, band - 1));
        int end = all.front();
        for (size_t k = 1; k < all.size() && all[k] - all[k - 1] < 8; ++k)
            end = all[k];
        previousEnd = end;
    }
}

TEST_F(DraftOnDemoLeague, TheScoutReportTitlesEveryFigureItShows)
{
    InstallDeskPictures(folder.path());
    OpenLeagueQuery(QStringLiteral("SELECT * FROM tblProspects ORDER BY NoAuto"));
    frmScoutReport report;
    const QImage shot = draftDemoShot(&report);
    // No title is a label any more: the background carries them.
    for (QLabel* l : report.findChildren<QLabel*>())
        EXPECT_FALSE(l->text().endsWith(QLatin1Char(':'))) << l->text().toStdString();
    // Each title stands on its figure's row, to its left, ending just before it.
    QLabel* rows[] = {report.Label2, report.Label3, report.Label4, report.Label5, report.Label6, report.Label7,
                      report.Label8, report.Label9, report.Label10, report.Label11, report.Label12};
    for (QLabel* figure : rows) {
        EXPECT_FALSE(figure->text().isEmpty()) << figure->objectName().toStdString();
        // The right column's titles stay clear of the left column's grades.
        const int from = figure->x() > report.Label6->x() + report.Label6->width() ? report.Label6->x() + report.Label6->width() + 2 : 0;
        const auto lit = draftDemoLitColumns(shot, QRect(from, figure->y() + 2, figure->x() - from, 14));
        ASSERT_FALSE(lit.empty()) << figure->objectName().toStdString();
        EXPECT_GE(lit.back(), figure->x() - 14) << figure->objectName().toStdString();
        EXPECT_LT(lit.back(), figure->x()) << figure->objectName().toStdString();
    }
    // The length of the analysis sits under its title.
    EXPECT_FALSE(draftDemoLitColumns(shot, QRect(report.Label1->x(), report.Label1->y() - 20, 150, 18)).empty());
}

TEST_F(DraftOnDemoLeague, ThePickProfilesTitlesStandOverTheirColumns)
{
    InstallDeskPictures(folder.path());
    frmPickProfile picks;
    draftDemoExpectTitlesOverColumns(&picks, picks.List1, 6, 28);
}

TEST_F(DraftOnDemoLeague, TheDraftHistorysTitlesStandOverTheirColumns)
{
    InstallDeskPictures(folder.path());
    frmHistRepechage history;
    for (int k = 0; history.List1->count() == 0 && k < history.Combo2->count(); ++k)
        history.Combo2->setCurrentIndex(k);
    draftDemoExpectTitlesOverColumns(&history, history.List1, 8, 28);
}

TEST_F(DraftOnDemoLeague, TheFreeAgentMarketsHeadersStandOverTheirColumns)
{
    frmAgentsLibres market;
    ASSERT_GT(market.List1->count(), 0);
    const std::vector<TabColumn> columns = market.List1->columnRects(0);
    ASSERT_EQ(columns.size(), 8u);
    QWidget* heads[] = {market.Label8, market.Label7, market.Label1, market.Label2,
                        market.Label3, market.Label4, market.Label5, market.Label6};
    for (size_t i = 0; i < 8; ++i) {
        const QRect column(market.List1->viewport()->mapTo(&market, columns[i].rect.topLeft()), columns[i].rect.size());
        const QRect head = heads[i]->geometry();
        // The header spans its column's text, and only that column's.
        EXPECT_LE(head.left(), column.left() + 2) << i;
        EXPECT_GE(head.right(), column.right() - 2) << i;
        if (i + 1 < 8) {
            const QRect next(market.List1->viewport()->mapTo(&market, columns[i + 1].rect.topLeft()), columns[i + 1].rect.size());
            EXPECT_LT(head.right(), next.left() + 2) << i;
        }
        if (i > 0) {
            const QRect previous(market.List1->viewport()->mapTo(&market, columns[i - 1].rect.topLeft()), columns[i - 1].rect.size());
            EXPECT_GE(head.left(), previous.right() - 2) << i;
        }
    }
}

TEST_F(DraftOnDemoLeague, TheFreeAgentHuntsHeadersStandOverTheirColumns)
{
    frmNewFreeAgents hunt;
    ExpectHeadersOverColumns(&hunt, hunt.List1, {hunt.Label8, hunt.Label4, hunt.Label13, hunt.Label12, hunt.Label11, hunt.Label10});
    ExpectHeadersOverColumns(&hunt, hunt.List2, {hunt.Label17, hunt.Label16, hunt.Label5});
}
