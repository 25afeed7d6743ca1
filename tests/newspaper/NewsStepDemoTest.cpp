#include "TestLeague.h"
#include "NewsFixture.h"
#include "demo/DemoLeague.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "newspaper/NewspaperScreens.h"
#include "shell/NewsStep.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The whole news step of every week on a complete league: it completes and leaves fifteen
// well-formed rows with no placeholder left in their texts.
TEST(NewsStepDemo, EveryWeekOfTheSeason)
{
    QTemporaryDir folder;
    DemoLeagueOptions o;
    o.folder = folder.path();
    o.week = 20;
    o.key = QStringLiteral("cle-de-la-demo");
    const QString made = OpenDemoLeagueRun(o);
    ASSERT_TRUE(made.isEmpty()) << made.toStdString();
    ::Run.MainUserFirstName = QStringLiteral("Jean");
    ::Run.MainUserLastName = QStringLiteral("Tremblay");
    ::Run.MainUserNickName = QStringLiteral("Ti-Jean");
    RegisterNewspaperScreens();
    static const QRegularExpression placeholder(QStringLiteral("<[A-Za-z]+>"));
    for (int week = 1; week <= 119; ++week) {
        ::Run.CurrentRound = static_cast<qint16>(week);
        ::Run.FirstTurnFlag = false;
        ASSERT_NO_THROW(ProceedWeek()) << week;
        Recordset rows = LeagueConnection()->Query(QStringLiteral("SELECT * FROM tblHeadlines ORDER BY Page, NoArticle"));
        ASSERT_EQ(rows.RecordCount(), 15) << week;
        for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
            const QString where = QStringLiteral("week %1 page %2 row %3")
                                      .arg(week)
                                      .arg(rows["Page"].toInt())
                                      .arg(rows["NoArticle"].toInt());
            const QString headline = rows["Headline"].toString();
            const QString article = rows["Article"].toString();
            EXPECT_FALSE(headline.isEmpty()) << where.toStdString();
            // The pages this step writes hold full paths; a page whose writer is not registered keeps its own.
            const int page = rows["Page"].toInt();
            const bool written = page == 1 || page == 2 || page == 5
                                 || (page == 3 && (week > 7 || IsNewsPageStepRegistered(NewsPageSteps::WritePreseasonPage3)))
                                 || (page == 4 && IsNewsPageStepRegistered(NewsPageSteps::WriteColumnistPage));
            if (written) {
                EXPECT_TRUE(rows["Picture"].toString().startsWith(::Run.AppFolder)) << where.toStdString();
            }
            EXPECT_FALSE(headline.contains(placeholder)) << where.toStdString() << headline.toStdString();
            EXPECT_FALSE(article.contains(placeholder)) << where.toStdString() << article.toStdString();
        }
    }
}

}  // namespace

namespace {

// A league reduced to almost nothing: every story that lacks its rows leaves its slot free, and
// the step still completes every week.
TEST(NewsStepShortLeague, EveryWeekCompletesWithFreeRows)
{
    PaperLeague league(QStringLiteral("Boston"), 1);
    league.AddTeam("Boston", {{"Conference", "East"}, {"SequenceNum", "3-7"}});
    league.AddSkater("Seul Avant", "Boston", "C", {{"CurMatch", 10}, {"LineNormal", 23}});
    league.AddSkater("Seul Arriere", "Boston", "D", {{"CurMatch", 5}});
    league.AddGoalie("Seul Gardien", "Boston");
    league.Insert("tblProspects", {{"NoAuto", 1}, {"Nom", "Unique"}, {"Position", "C"}, {"Talent", "A"}});
    RegisterNewspaperScreens();
    for (int week = 1; week <= 119; ++week) {
        ::Run.CurrentRound = static_cast<qint16>(week);
        ::Run.FirstTurnFlag = false;
        ASSERT_NO_THROW(ProceedWeek()) << week;
        EXPECT_EQ(league.Count("tblHeadlines"), 15) << week;
        EXPECT_EQ(league.Count("tblHeadlines", "Headline IS NULL OR Picture IS NULL"), 0) << week;
    }
    // With a single farm player, week 8 upsets nobody.
    EXPECT_EQ(league.Get("tblJoueurs", "Emotion", "Nom = 'Seul Avant'").toInt(), 0);
}

}  // namespace
