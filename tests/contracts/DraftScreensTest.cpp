#include "ContractsFixture.h"

#include "cards/CardScreens.h"
#include "contracts/DraftHistory.h"
#include "contracts/DraftScreens.h"
#include "contracts/frmHistRepechage.h"
#include "platform/TabListBox.h"
#include "shell/ScreenRegistry.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Boston's draft of 2010: a skater still its prospect, one traded, a free agent and a goalie
// taken in the same round as a skater.
struct DraftLeague : ContractLeague {
    DraftLeague()
    {
        ::Run.SeasonYear = 2012;
        auto drafted = [](int round, int rank, int overall, Fields more = {}) {
            Fields f{{"EquipeRep", "Boston"}, {"AnneeRep", 2010}, {"RondeRep", round}, {"RangRep", rank},
                     {"RangOvRep", overall}};
            f.insert(f.end(), more.begin(), more.end());
            return f;
        };
        AddSkater("A.Espoir", "Prospect Montreal", "C", drafted(2, 5, 35, {{"CarPoints", 0}, {"CurPoints", 0}}));
        AddSkater("B.Echange", "Montreal", "D", drafted(1, 3, 3, {{"CarPoints", 40}, {"CurPoints", 12}}));
        AddSkater("C.Libre", "FA", "LW", drafted(3, 1, 61, {{"CarPoints", 2}, {"CurPoints", 0}}));
        AddGoalie("D.Gardien", "Boston", drafted(2, 2, 32, {{"CarV", 15}, {"CurV", 4}}));
        AddSkater("E.Autre", "Boston", "C",
                  {{"EquipeRep", "Montreal"}, {"AnneeRep", 2010}, {"RondeRep", 1}, {"RangOvRep", 9}});
    }
};

}  // namespace

TEST(DraftHistory, YearsRunFromTheSeasonDownTo1980)
{
    const QStringList years = DraftHistoryYears(2012);
    EXPECT_EQ(years.first(), "2012");
    EXPECT_EQ(years.mid(0, 3), (QStringList{"2012", "2011", "2010"}));
    EXPECT_EQ(years.last(), "1980");
    EXPECT_EQ(years.size(), 2012 - 1980 + 1);
    EXPECT_EQ(DraftHistoryYears(2003).first(), "2005");
    EXPECT_EQ(DraftHistoryYears(2003).size(), 26);
}

TEST(DraftHistory, ListHeightGrowsBySixteenAndAHalfUpToEightRows)
{
    EXPECT_EQ(DraftHistoryListHeight(0), 16);  // 16.5, halves to even
    EXPECT_EQ(DraftHistoryListHeight(1), 33);
    EXPECT_EQ(DraftHistoryListHeight(7), 132);
    EXPECT_EQ(DraftHistoryListHeight(12), 132);
}

TEST(DraftHistory, LinesByRoundThenOverallRankWithTheCurrentClub)
{
    DraftLeague league;
    EXPECT_EQ(DraftHistoryLines("Boston", 2010),
              (QStringList{"B.Echange\t2010\t1\t3\t3\tMontreal\t40\t12", "D.Gardien\t2010\t2\t2\t32\tBoston\t15\t4",
                           "A.Espoir\t2010\t2\t5\t35\tMontreal\t0\t0", "C.Libre\t2010\t3\t1\t61\tFA\t2\t0"}));
    EXPECT_TRUE(DraftHistoryLines("Boston", 2009).isEmpty());
    // A club key from the list goes in as a value.
    EXPECT_TRUE(DraftHistoryLines("x' Or 1=1 --", 2010).isEmpty());
}

TEST(DraftHistory, TheScreenOpensOnTheUsersClubAndThisSeasonAndShowsTheCard)
{
    DraftLeague league;
    RegisterCardScreens();
    RegisterDraftScreens();
    frmHistRepechage screen;
    EXPECT_EQ(screen.windowTitle(), "Historique du repêchage");
    EXPECT_EQ(screen.Combo1->currentText(), "Boston");
    EXPECT_EQ(screen.Combo2->currentText(), "2012");
    EXPECT_EQ(screen.List1->count(), 0);
    EXPECT_EQ(screen.List1->height(), 16);
    screen.Combo2->setCurrentIndex(2);
    ASSERT_EQ(screen.List1->count(), 4);
    EXPECT_EQ(screen.List1->currentRow(), 0);
    EXPECT_EQ(screen.List1->height(), 82);  // 16.5 × 5
    screen.List1->setCurrentRow(1);
    QTest::mouseClick(screen.Command1, Qt::LeftButton);
    EXPECT_EQ(::Run.PlayerName, "D.Gardien");
    EXPECT_EQ(::Run.CallerTag, "DraftReview");
    EXPECT_EQ(::Run.MainRecordset["Nom"].toString(), "D.Gardien");
    UnloadChildScreens();
}
