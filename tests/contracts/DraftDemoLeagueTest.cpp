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
#include "data/DemoLeague.h"
#include <QComboBox>
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/TabListBox.h"
#include "team/RosterSupport.h"
#include "shell/ShellServices.h"
#include "support/ScriptedDialogs.h"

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
        QString error;
        ASSERT_TRUE(MakeDemoLeague(options, &error)) << error.toStdString();
        CloseDatabases();
        ResetRunState();
        ::Run.AppFolder = folder.path();
        ::Run.DatabasePath = DemoLeagueFilePath(options);
        ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + options.key;
        ::Run.UserTeam = options.team;
        ::Run.CurrentRound = 20;
        ::Run.SeasonYear = 2013;
    }
    void TearDown() override
    {
        ResetShellServices();
        CloseDatabases();
        ResetRunState();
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
        frmSignProspect prospects;
        EXPECT_GE(prospects.List1->count(), 0);
    }
    {
        frmFASignStart review;
        EXPECT_GE(review.SigningCount(), 0);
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
    QWidget* titles[] = {draft.Label7, draft.Label8, draft.Label9, draft.Label10,
                         draft.Label11, draft.Label12, draft.Label6, draft.Label13};
    for (int i = 0; i < 8; ++i) {
        const int column = draft.List1->viewport()->mapTo(&draft, columns[size_t(i) + 2].rect.topLeft()).x();
        const int next = i < 7 ? draft.List1->viewport()->mapTo(&draft, columns[size_t(i) + 3].rect.topLeft()).x()
                               : column + 60;
        EXPECT_GE(titles[i]->x(), column - 6) << i;
        EXPECT_LT(titles[i]->x(), next - 6) << i;
        // Neighbouring titles do not run into each other.
        if (i > 0) {
            EXPECT_GT(titles[i]->x(), titles[i - 1]->x() + titles[i - 1]->sizeHint().width()) << i;
        }
    }
}

TEST_F(DraftOnDemoLeague, TheScoutReportTitlesEveryFigureItShows)
{
    OpenLeagueQuery(QStringLiteral("SELECT * FROM tblProspects ORDER BY NoAuto"));
    frmScoutReport report;
    auto titleOf = [&](const QString& text) -> QLabel* {
        for (QLabel* l : report.findChildren<QLabel*>())
            if (l->text() == text)
                return l;
        return nullptr;
    };
    // Each title stands on its figure's row, to its left, without running into it.
    const std::pair<const char*, QLabel*> rows[] = {
        {"NOM DU JOUEUR:", report.Label2},     {"POSITION:", report.Label3},
        {"ÂGE:", report.Label4},               {"ENTREVUE PARLÉE", report.Label5},
        {"ENTREVUE ÉCRITE", report.Label6},    {"MOTIVATION", report.Label7},
        {"MATURITÉ", report.Label8},           {"TALENT BRUT", report.Label9},
        {"GESTION DU STRESS", report.Label10}, {"PERFORMANCE", report.Label11},
        {"GLOBAL", report.Label12}};
    for (const auto& [text, figure] : rows) {
        QLabel* title = titleOf(QString::fromUtf8(text));
        ASSERT_NE(title, nullptr) << text;
        EXPECT_FALSE(figure->text().isEmpty()) << text;
        EXPECT_LE(title->x() + title->sizeHint().width(), figure->x()) << text;
        EXPECT_GE(title->x(), 0) << text;
        EXPECT_LT(std::abs(title->geometry().center().y() - figure->geometry().center().y()), figure->height()) << text;
    }
    // The length of the analysis sits under its title.
    QLabel* length = titleOf(QString::fromUtf8("DURÉE DE L'ÉVALUATION:"));
    ASSERT_NE(length, nullptr);
    EXPECT_LE(length->y() + length->sizeHint().height(), report.Label1->y() + 4);
    // The right column's titles stay clear of the left column's grades.
    EXPECT_GT(titleOf(QString::fromUtf8("GESTION DU STRESS"))->x(), report.Label6->x() + report.Label6->width());
}

TEST_F(DraftOnDemoLeague, ThePickProfilesTitlesStandOverTheirColumns)
{
    frmPickProfile picks;
    ASSERT_GT(picks.List1->count(), 0);
    const std::vector<TabColumn> columns = picks.List1->columnRects(0);
    ASSERT_EQ(columns.size(), 6u);
    const char* texts[] = {"RONDE", "DE", "POS.\nESTIMÉE", "POS. ESTIMÉE\n(GLOBAL)", "DANS LA MIRE", "RAPPORT"};
    QLabel* previous = nullptr;
    for (size_t i = 0; i < 6; ++i) {
        QLabel* title = nullptr;
        for (QLabel* l : picks.findChildren<QLabel*>())
            if (l->text() == QString::fromUtf8(texts[i]))
                title = l;
        ASSERT_NE(title, nullptr) << texts[i];
        const QRect column(picks.List1->viewport()->mapTo(&picks, columns[i].rect.topLeft()), columns[i].rect.size());
        // The title covers its column's text and stands above the list.
        EXPECT_LE(title->x(), column.right()) << texts[i];
        EXPECT_GE(title->geometry().right(), column.left()) << texts[i];
        EXPECT_LE(title->geometry().bottom(), picks.List1->y()) << texts[i];
        // The whole title is drawn within its place.
        const QRect drawn = title->fontMetrics().boundingRect(QRect(0, 0, 1000, 100), Qt::AlignLeft, title->text());
        EXPECT_LE(drawn.width(), title->width()) << texts[i];
        if (previous) {
            EXPECT_LT(previous->geometry().right() + 6, title->x()) << texts[i];
        }
        previous = title;
    }
}

TEST_F(DraftOnDemoLeague, TheDraftHistorysTitlesStandOverTheirColumns)
{
    frmHistRepechage history;
    for (int k = 0; history.List1->count() == 0 && k < history.Combo2->count(); ++k)
        history.Combo2->setCurrentIndex(k);
    ASSERT_GT(history.List1->count(), 0);
    const std::vector<TabColumn> columns = history.List1->columnRects(0);
    ASSERT_EQ(columns.size(), 8u);
    const char* texts[] = {"NOM", "ANNÉE REP.", "RONDE", "RANG\nRONDE", "RANG\nOFFICIEL", "JOUE\nMAINTENANT",
                           "CAR\nPTS/V", "SAISON\nPTS/V"};
    QLabel* previous = nullptr;
    for (size_t i = 0; i < 8; ++i) {
        QLabel* title = nullptr;
        for (QLabel* l : history.findChildren<QLabel*>())
            if (l->text() == QString::fromUtf8(texts[i]))
                title = l;
        ASSERT_NE(title, nullptr) << texts[i];
        const QRect column(history.List1->viewport()->mapTo(&history, columns[i].rect.topLeft()), columns[i].rect.size());
        EXPECT_LE(title->x(), column.right()) << texts[i];
        EXPECT_GE(title->geometry().right(), column.left()) << texts[i];
        EXPECT_LE(title->geometry().bottom(), history.List1->y()) << texts[i];
        EXPECT_GE(title->y(), history.Combo2->geometry().bottom() - history.Combo2->height() / 2) << texts[i];
        if (previous) {
            EXPECT_LT(previous->geometry().right() + 6, title->x()) << texts[i];
        }
        previous = title;
    }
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
