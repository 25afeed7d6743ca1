#include "contracts/DraftScreens.h"
#include "contracts/frmAgentsLibres.h"
#include "contracts/frmFASignStart.h"
#include "contracts/frmHistRepechage.h"
#include "contracts/frmNewFreeAgents.h"
#include "contracts/frmPickProfile.h"
#include "contracts/frmPrepDraft.h"
#include "contracts/frmProcRep.h"
#include "contracts/frmSignProspect.h"
#include "data/DemoLeague.h"
#include <QComboBox>
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/TabListBox.h"
#include "shell/ShellServices.h"
#include "support/ScriptedDialogs.h"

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
