/*
 * Checks the stories about milestones, first games and projections that fill page 3 of the
 * newspaper. The queue functions read the league's tables and append rows to tblHeadlinesAction,
 * and the tests read those rows back in order of insertion. TopUpAchievementCandidates depends on
 * what is already queued, so the order of calls within a test matters.
 */
#include "NewsFixture.h"
#include "newspaper/AchievementCandidates.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace {

// Returns one column of the queue in rowid order, or an empty list when nothing is queued. The
// field name is pasted into the SQL, so it must be a real column name.
QStringList queued(TestLeague& league, const char* field)
{
    QStringList out;
    Recordset rs = league.db().Query(QStringLiteral("SELECT %1 FROM tblHeadlinesAction ORDER BY rowid").arg(field));
    if (rs.RecordCount() > 0)
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            out << rs[QString::fromLatin1(field)].toString();
    return out;
}

TEST(Achievements, MilestonesInTableOrder)
{
    PaperLeague league(QStringLiteral("Boston"), 40);
    // One short of both 50 goals and 80 points, so one player yields two stories.
    league.AddSkater("Sniper", "Boston", "C", {{"CurButs", 49}, {"CurPoints", 79}, {"LineNormal", 2}});
    league.AddSkater("Farm", "Boston", "C", {{"CurButs", 49}, {"LineNormal", 20}});
    league.AddGoalie("Backup", "Boston", {{"CurV", 19}, {"BenchPos", 2}, {"CarV", 99}});
    QueueSeasonMilestones();
    EXPECT_EQ(queued(league, "Headline"),
              (QStringList{"Sniper s'approche d'un 50e but cette saison !", "Sniper proche d'obtenir un 80e point cette saison !",
                           "Backup vise une 20e victoire !"}));
    EXPECT_EQ(queued(league, "Priority"), (QStringList{"10", "7", "3"}));
    EXPECT_EQ(queued(league, "Page"), (QStringList{"3", "3", "3"}));
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Picture", "rowid = 3").toString(),
              ::Run.AppFolder + "\\Images\\Joueurs\\Backup.jpg");
    QueueCareerMilestones();  // the backup is no starter: no career candidate
    EXPECT_EQ(league.Count("tblHeadlinesAction"), 3);
    // The empty condition reaches every goalie. Once Backup is the starter, his 99 career wins are
    // one short of 100 and make a story.
    league.Update("tblGardiens", {{"BenchPos", 1}}, "");
    QueueCareerMilestones();
    EXPECT_EQ(queued(league, "Headline").last(), "Backup à l'aube d'une 100e victoire !");
}

TEST(Achievements, FirstGamesTopUpAndProjection)
{
    // 82 games × 25 / 20 = 102.5 goes down to 102 while 110.7 goes up to 111, so neither cutting
    // off nor rounding halves up would pass.
    EXPECT_EQ(SeasonProjection(25, 20), 102);  // 102.5 → 102
    EXPECT_EQ(SeasonProjection(27, 20), 111);  // 110.7
    // No games played gives a false result instead of a division by zero.
    EXPECT_FALSE(SeasonProjection(10, 0));

    PaperLeague league(QStringLiteral("Boston"), 28);
    league.AddTeam("Boston", {{"Match", 20}});
    league.AddSkater("Recrue A", "Boston", "C", {{"CarMatch", 0}, {"LineNormal", 3}, {"Overall", 70}});
    league.AddSkater("Recrue B", "Boston", "C", {{"CarMatch", 0}, {"LineNormal", 4}, {"Overall", 60}});
    ScriptedRandom draws{0.9f, 0.2f};  // 3: no story for A; 1 for B
    QueueFirstGameStories();
    EXPECT_EQ(queued(league, "Headline"), (QStringList{"Recrue B subira son baptême de feu dans la DUV !"}));

    // Two stories wanted; story 14 (goals projection) is drawn twice, then story 3.
    league.Update("tblJoueurs", {{"CurButs", 25}, {"CarPoints", 500}}, "Nom = 'Recrue A'");
    // One story is queued and three are the target. The second 0.65 repeats a story already taken,
    // so it adds nothing and a third draw is needed.
    ScriptedRandom more{0.65f, 0.65f, 0.1f};
    TopUpAchievementCandidates();
    const QStringList h = queued(league, "Headline");
    ASSERT_EQ(h.size(), 3);
    EXPECT_EQ(h[1], "Recrue A se dirige vers une saison de 102 buts !");
    EXPECT_EQ(h[2], "Recrue A domine tous les joueurs actifs avec 500 points en carrière !");
    EXPECT_EQ(queued(league, "Priority"), (QStringList{"2", "2", "1"}));
    TopUpAchievementCandidates();  // three page-3 rows already: nothing more
    EXPECT_EQ(league.Count("tblHeadlinesAction"), 3);

    // A prospect leader is projected over the weeks played since the season began.
    league.db().Exec("DELETE FROM tblHeadlinesAction");
    league.Update("tblJoueurs", {{"Equipe", "Prospect Boston"}}, "Nom = 'Recrue A'");
    ::Run.CurrentRound = 48;  // 40 games: 82 × 25 / 40 = 51.25
    // Two filler rows leave room for one story, hence the single draw below.
    league.Insert("tblHeadlinesAction", {{"Page", 3}, {"Headline", "x"}, {"Article", "x"}});
    league.Insert("tblHeadlinesAction", {{"Page", 3}, {"Headline", "y"}, {"Article", "y"}});
    ScriptedRandom last{0.65f};
    TopUpAchievementCandidates();
    // Boston's 20 games would have given 102 again; 51 shows that the club's count is not used for
    // a prospect.
    EXPECT_EQ(queued(league, "Headline").last(), "Recrue A se dirige vers une saison de 51 buts !");
}

}  // namespace
