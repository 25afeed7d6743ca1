// The list screens on the demo league, with the desk's own pictures: each shows content, and
// with ORVALIS_SCREENSHOTS naming a folder, each is saved there as a PNG to be looked at.
#include "TestLeague.h"
#include "cards/frmHonneurs.h"
#include "contracts/frmContrats.h"
#include "art/DeskArt.h"
#include "demo/DemoLeague.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/TabListBox.h"
#include "desk/ShellServices.h"
#include "stats/frmCoinChaud.h"
#include "stats/frmMeneursEquipes.h"
#include "stats/frmMeneursGardiens.h"
#include "stats/frmMeneursJoueurs.h"
#include "stats/frmTarrock.h"
#include "team/frmMineurs.h"
#include "team/GoalieScheduleControls.h"
#include "team/frmScheduleGoalie.h"
#include "team/frmTrios.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

namespace {

class DemoScreens : public ::testing::Test {
protected:
    explicit DemoScreens(int week = 20) : m_week(week) {}
    void SetUp() override
    {
        options.folder = folder.path();
        options.week = m_week;
        options.team = QStringLiteral("Montreal");
        options.key = QStringLiteral("cle-de-la-demo");
        const QString made = OpenDemoLeagueRun(options);
        ASSERT_TRUE(made.isEmpty()) << made.toStdString();
        InstallDeskPictures(folder.path());
        ::Run.CurrentRound = options.week;
    }

    void Shoot(QWidget* screen, const char* name)
    {
        screen->show();
        QApplication::processEvents();
        const QString out = qEnvironmentVariable("ORVALIS_SCREENSHOTS");
        if (out.isEmpty())
            return;
        QDir().mkpath(out);
        EXPECT_TRUE(screen->grab().save(QDir(out).filePath(QString::fromLatin1(name) + QStringLiteral(".png"))));
    }

    QTemporaryDir folder;
    DemoLeagueOptions options;

private:
    int m_week;
};

// Mid-December: the months of October and November are over.
class DemoScreensInDecember : public DemoScreens {
protected:
    DemoScreensInDecember() : DemoScreens(47) {}
};

}  // namespace

TEST_F(DemoScreens, TheListScreensShowTheLeague)
{
    {
        frmTrios s;
        Shoot(&s, "lines");
        EXPECT_GE(s.List1->count(), 12);
    }
    {
        frmMineurs s;
        s.Form_Activate();
        Shoot(&s, "minors");
        EXPECT_GT(s.List1->count(), 0);
        EXPECT_GT(s.List2->count(), 0);
    }
    {
        frmTarrock s;
        Shoot(&s, "fighters");
        EXPECT_GT(s.List1->count(), 100);
    }
    {
        frmCoinChaud s;
        Shoot(&s, "hot");
        EXPECT_EQ(s.List1->count(), 10);
    }
    {
        frmScheduleGoalie s;
        Shoot(&s, "goalie-schedule");
        // The club's two goalies on their rows, the starter with games played, and the eight
        // games ahead each at home or away.
        QStringList goalies;
        for (Recordset rs = LeagueConnection()->Query(QStringLiteral("SELECT Nom FROM tblGardiens WHERE Equipe = ?"),
                                                      {options.team});
             rs.HasCurrent(); rs.MoveNext())
            goalies << rs["Nom"].toString();
        EXPECT_TRUE(goalies.contains(s.Label21->text())) << s.Label21->text().toStdString();
        EXPECT_TRUE(goalies.contains(s.Label32->text())) << s.Label32->text().toStdString();
        EXPECT_NE(s.Label21->text(), s.Label32->text());
        EXPECT_GT(s.Label22->text().toInt(), 0);
        for (QLabel* where : s.Label)
            EXPECT_TRUE(where->text() == "Domicile" || where->text() == "Étranger") << where->text().toStdString();
    }
    {
        frmMeneursJoueurs s;
        Shoot(&s, "skater-leaders");
        EXPECT_GT(s.List1->count(), 10);
    }
    {
        frmMeneursGardiens s;
        Shoot(&s, "goalie-leaders");
        EXPECT_GT(s.List1->count(), 10);
    }
    {
        frmMeneursEquipes s;
        Shoot(&s, "team-leaders");
        EXPECT_GT(s.List1->count(), 10);
    }
    {
        frmContrats s;
        s.InitForm();
        Shoot(&s, "contracts");
        EXPECT_GT(s.List1->count(), 10);
    }
}

TEST_F(DemoScreensInDecember, TheHonoursOfTheWeekAndOfTheMonthAreFilled)
{
    frmHonneurs s;
    Shoot(&s, "honours-month");
    // The months over, each with its offensive, defensive and rookie honours, the latest first.
    ASSERT_EQ(s.List1->count(), 2);
    EXPECT_EQ(s.List1->item(0)->text().section('\t', 0, 1), "2012\tNovembre");
    EXPECT_EQ(s.List1->item(1)->text().section('\t', 0, 1), "2012\tOctobre");
    s.Combo1->setCurrentIndex(1);
    QApplication::processEvents();
    Shoot(&s, "honours-week");
    // One row a week of the season played before the last: weeks 8 to 45 (week 46 is honoured at
    // the next turn's start).
    ASSERT_EQ(s.List1->count(), 38);
    EXPECT_EQ(s.List1->item(0)->text().section('\t', 0, 1), "2012\tDécembre");
}
