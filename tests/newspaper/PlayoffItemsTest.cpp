/*
 * Covers the playoff weeks of page 2, when stories are queued in tblHeadlinesAction and the page
 * rows stay blank. The week decides which items are due: conference leaders, round previews, and a
 * top-30 item whose rank is the week minus 90. An item with no matching player or game is left
 * out, so the tests check the length of the queue as well as its texts. Two scripted draws fix the
 * top-30 item, first the position group, then the wording.
 */
#include "NewsFixture.h"
#include "newspaper/Page2Stories.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace {

// One real club per conference, each with a single skater, so the conference leaders are known in
// advance. Forty more forwards play for "Prospect Boston" to give the top 30 enough depth.
struct PlayoffLeague : PaperLeague {
    explicit PlayoffLeague(int week) : PaperLeague(QStringLiteral("Montreal"), week)
    {
        AddTeam("Boston", {{"Conference", "East"}});
        AddTeam("Calgary", {{"Conference", "West"}});
        AddSkater("Est Un", "Boston", "C", {{"CurButs", 40}, {"CurPasses", 30}, {"CurMatch", 80}, {"CurPlusMinus", -4},
                                            {"CurStar", 90}});
        AddSkater("Ouest Un", "Calgary", "D", {{"CurButs", 20}, {"CurPasses", 10}, {"CurMatch", 81}, {"CurStar", 50}});
        // His 99 goals are the most in the league, but FA belongs to neither conference, so he
        // must not appear as a conference leader.
        AddSkater("Libre", "FA", "C", {{"CurButs", 99}, {"CurStar", 10}});
        // CurStar falls by one per player, from 80 down to 41, so Avant 00 to Avant 39 are already
        // in ranking order behind Est Un with 90.
        for (int i = 0; i < 40; ++i)
            AddSkater(QStringLiteral("Avant %1").arg(i, 2, 10, QLatin1Char('0')), "Prospect Boston", "LW",
                      {{"CurStar", 80 - i}, {"CurButs", i}});
    }
    // Returns the queue in insertion order, which lets a test index the items by the order they
    // were written.
    QStringList Headlines()
    {
        QStringList out;
        OpenLeagueQuery(QStringLiteral("Select Headline From tblHeadlinesAction Order By rowid"));
        Recordset rs = ::Run.MainRecordset;
        // MoveFirst is called only when there are records, so an empty queue gives an empty list.
        if (rs.RecordCount() > 0)
            for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
                out << rs["Headline"].toString();
        return out;
    }
};

TEST(PlayoffLeaguePage, ScheduleLeadersAndTopThirty)
{
    // Weeks in which page 2 queues nothing at all, even though the league has players to write
    // about.
    for (int week : {92, 93, 94, 99, 100, 101}) {
        PlayoffLeague league(week);
        WritePage2LeagueNews();
        EXPECT_EQ(league.Count("tblHeadlinesAction"), 0) << week;
    }
    PlayoffLeague league(95);
    ScriptedRandom draws{0.9f, 0.9f};  // forwards, first wording
    WritePage2LeagueNews();
    const QStringList h = league.Headlines();
    ASSERT_EQ(h.size(), 3);
    EXPECT_EQ(h[0], "Est Un a été le meilleur buteur dans la Conférence de l'Est");
    EXPECT_EQ(h[1], "Ouest Un a enfilé l'aiguille le plus souvent dans l'Ouest.");
    // Rank week - 90 = 5 of the forwards by CurStar: Est Un 90, Avant 00..: 80, 79, 78, 77.
    EXPECT_EQ(h[2], "Avant 03 fait partie de mon Top 30 cette année !");
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Article", "rowid = 1").toString(),
              "Dans la même veine, mentionnons que Est Un a été le meilleur buteur de toute l'Association de l'Est. Cette "
              "saison, il a enregistré 40 buts et ajouté 30 assistances  en 80 parties. Gageons que ss patrons sont fiers "
              "de ses performances !");
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Priority", "rowid = 3").toInt(), 2);
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Page", "rowid = 2").toInt(), 2);
    // Queuing an item does not fill the page by itself; these rows stay blank after the call.
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(league.Text(2, row, "Headline"), " ");
}

TEST(PlayoffLeaguePage, EastOnlyWeeksPreviewsAndMissingGames)
{
    {
        PlayoffLeague league(106);
        ScriptedRandom draws{0.1f, 0.1f};  // defencemen, second wording; rank 16 is past the one defenceman
        WritePage2LeagueNews();
        const QStringList h = league.Headlines();
        // Only the East leader is left: rank 106 - 90 = 16 does not exist among defencemen, and
        // the item is dropped without an error.
        ASSERT_EQ(h.size(), 1);
        EXPECT_EQ(h[0], "Est Un a obtenu le melleur ratio dans l'Est");
        EXPECT_TRUE(league.Get("tblHeadlinesAction", "Article", "").toString().contains("différentiel de +-4."));
    }
    {
        PlayoffLeague league(98);
        league.AddGame(1349, 98, "Boston", "Calgary", false);
        ScriptedRandom draws{0.9f, 0.2f};
        WritePage2LeagueNews();
        const QStringList h = league.Headlines();
        ASSERT_EQ(h.size(), 2);  // game 1352 is not in the schedule
        EXPECT_EQ(h[0], "Boston affronteront Calgary en 2e ronde...");
        EXPECT_EQ(league.Get("tblHeadlinesAction", "Picture", "rowid = 1").toString(),
                  ::Run.AppFolder + "\\Images\\Logos\\Boston.gif");
        // Rank 98 - 90 = 8: Est Un is first, Avant 00 second, so Avant 06 is eighth. The draw of
        // 0.2 selects the second wording.
        EXPECT_EQ(h[1], "Avant 06 fait facilement mon Top 30 !");
    }
}

TEST(PlayoffLeaguePage, TopThirtyItemOnItsOwn)
{
    PlayoffLeague league(91);
    ScriptedRandom draws{0.1f, 0.9f};  // defencemen, first wording; week 91 names the first
    // Called without the page writer, so the queue holds this one item. Rank 91 - 90 = 1 is Ouest
    // Un, the only defenceman.
    QueueTopThirtyArticle();
    ASSERT_EQ(league.Count("tblHeadlinesAction"), 1);
    EXPECT_EQ(league.Headlines(), QStringList{"Ouest Un fait partie de mon Top 30 chez les défenseurs cette année !"});
    // The fixture sets goals and passes but not CurPoints, and the text says 0 points: the total
    // is read from its column, not added up from 20 and 10.
    EXPECT_TRUE(league.Get("tblHeadlinesAction", "Article", "").toString().endsWith(
        "il a marqué 20 buts et 10 assistances pour 0 points en 81 matchs. Plusieurs équipes bénéficieraient de compter "
        "sur un défenseur aussi constant."));
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Picture", "").toString(),
              ::Run.AppFolder + "\\Images\\Joueurs\\Ouest Un.jpg");
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Priority", "").toInt(), 2);
}

}  // namespace
