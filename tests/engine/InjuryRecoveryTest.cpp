/*
 * Runs HealInjuries over a league of two clubs and checks what a week of healing leaves behind:
 * the injury countdown, the place a healed player takes, the return story and the counters on the
 * club rows. The fixture builds the clubs with one healthy centre in each; a test then sets the
 * week in Run, adds injured players, scripts the random draws and calls HealInjuries. Boston is
 * the user's club, so its returning skater may go to a hook instead of being placed, and the
 * fixture records those calls in shown.
 */
#include "ScriptedRandom.h"
#include "TestLeague.h"

#include "engine/InjuryRecovery.h"

#include <gtest/gtest.h>

namespace {

class InjuryRecoveryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::Run.UserTeam = "Boston";
        league.AddTeam("Boston", {{"DontWantTrade", 2}, {"WeekLocker", 0}});
        league.AddTeam("Calgary", {{"DontWantTrade", 0}, {"WeekLocker", 1}});
        // The healthy centres hold places 21 and 12, so a healed skater is expected at 22 in
        // Calgary and 13 in Boston.
        league.AddSkater("T.Calgary", "Calgary", "C", {{"LineNormal", 21}});
        league.AddSkater("T.Boston", "Boston", "C", {{"LineNormal", 12}});
        // Both the name in Run and the one in ThirdRecordset are recorded, so a mismatch between
        // them shows. The lambda captures this, so TearDown must put the previous hook back before
        // the fixture is destroyed.
        m_previous = SetReturnInjuryHook([this] { shown << ::Run.PlayerName + "/" + ::Run.ThirdRecordset["Nom"].toString(); });
    }
    void TearDown() override { SetReturnInjuryHook(m_previous); }
    void Injured(const QString& nom, const QString& club, int weeks, const Fields& extra = {})
    {
        Fields f{{"Injury", true}, {"InjuryTime", weeks}, {"InjuryType", "Entorse"}, {"LineNormal", 40}, {"LinePP", 3}};
        f.insert(f.end(), extra.begin(), extra.end());
        league.AddSkater(nom, club, "LW", f);
        league.Update("tblJoueurs", {{"InjuryType", "Entorse"}}, "Nom = ?", {nom});
    }
    int Line(const QString& nom) { return league.Get("tblJoueurs", "LineNormal", "Nom = ?", {nom}).toInt(); }
    TestLeague league;
    QStringList shown;
    std::function<void()> m_previous;
};

TEST_F(InjuryRecoveryTest, CountdownStoriesByRatingAndPlaces)
{
    ::Run.CurrentRound = 30;
    Injured("A.Trois", "Calgary", 3);
    Injured("B.Soixante", "Calgary", 1, {{"Overall", 60}, {"CurMatch", 10}, {"CurButs", 4}, {"CurPasses", 5}});
    Injured("C.Cinquante", "Calgary", 1, {{"Overall", 59}});
    Injured("D.Libre", "FA", 1);
    Injured("E.Espoir", "Prospect Calgary", 1);
    // Each healed skater: a headline draw and an opening draw.
    ScriptedRandom random{0.0f, 0.0f, 0.4f, 0.6f, 0.9f, 0.0f, 0.0f, 0.0f};
    HealInjuries();
    EXPECT_EQ(league.Get("tblJoueurs", "InjuryTime", "Nom = 'A.Trois'").toInt(), 2);
    EXPECT_TRUE(league.Get("tblJoueurs", "Injury", "Nom = 'A.Trois'").toBool());
    // The next place follows the highest healthy one: 21 is taken, so the two healed skaters get
    // 22 and 23. A.Trois, still hurt on 40, does not push them further.
    EXPECT_EQ(Line("B.Soixante"), 22);
    EXPECT_EQ(Line("C.Cinquante"), 23);
    EXPECT_EQ(Line("D.Libre"), 0);
    EXPECT_EQ(Line("E.Espoir"), 0);
    EXPECT_EQ(league.Get("tblJoueurs", "InjuryType", "Nom = 'B.Soixante'").toString(), "NA");
    EXPECT_EQ(league.Get("tblJoueurs", "LinePP", "Nom = 'B.Soixante'").toInt(), 0);
    // Four skaters heal but only one story is filed: a rating of 60 earns it, 59 does not.
    EXPECT_EQ(league.Count("tblHeadlinesAction"), 1);
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Headline", "1").toString(), "B.Soixante de retour dans l'alignement !");
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Article", "1").toString().toStdString(),
              "B.Soixante, de Calgary est finalement prêt à regagner l'alignement, suite à son absence (Entorse). Depuis le début de la saison, il a enregistré 4 buts et ajouté 5 assistances jusqu'à maintenant cette année, en 10 parties. Son retour est grandement apprécié.");
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Page", "1").toInt(), 5);
    // Both club counters go down by one a week and stop at zero: 2 becomes 1, while Calgary's 0
    // stays 0.
    EXPECT_EQ(league.Get("tblTeam", "DontWantTrade", "Equipe = 'Boston'").toInt(), 1);
    EXPECT_EQ(league.Get("tblTeam", "DontWantTrade", "Equipe = 'Calgary'").toInt(), 0);
    EXPECT_EQ(league.Get("tblTeam", "WeekLocker", "Equipe = 'Calgary'").toInt(), 0);
}

TEST_F(InjuryRecoveryTest, TheUsersSkaterByWeek)
{
    // Week 5 places the skater and files a story; week 9 hands him to the hook. In week 100 the
    // club's playoff history decides: still open, the hook is called; eliminated, he is placed
    // with neither hook nor story.
    struct Case { int week; bool story; bool screen; const char* history; } cases[] = {
        {5, true, false, nullptr}, {9, false, true, nullptr}, {100, false, true, "Inconnu"}, {100, false, false, "Elimine 1re ronde"}};
    for (const auto& c : cases) {
        league.db().Exec("DELETE FROM tblHeadlinesAction");
        league.db().Exec("DELETE FROM tblDGHistory");
        if (c.history)
            league.Insert("tblDGHistory", {{"PlayOffHistory", c.history}});
        // The skater is added again under the same name for each case, so the last one's row must
        // go first.
        league.db().Exec("DELETE FROM tblJoueurs WHERE Nom = 'U.Blesse'");
        Injured("U.Blesse", "Boston", 1);
        shown.clear();
        ::Run.CurrentRound = qint16(c.week);
        ScriptedRandom random{c.week < 91 ? std::initializer_list<float>{0.0f, 0.0f} : std::initializer_list<float>{0.0f}};
        HealInjuries();
        EXPECT_EQ(league.Count("tblHeadlinesAction"), c.story ? 1 : 0) << c.week;
        if (c.story) {
            EXPECT_EQ(league.Get("tblHeadlinesAction", "Page", "1").toInt(), 1);
        }
        EXPECT_EQ(shown, c.screen ? QStringList{"U.Blesse/U.Blesse"} : QStringList{}) << c.week;
        // 40 is the place Injured gave him, untouched when the hook takes over; 13 follows
        // T.Boston's 12.
        EXPECT_EQ(Line("U.Blesse"), c.screen ? 40 : 13) << c.week;
    }
}

TEST_F(InjuryRecoveryTest, PlayoffStoriesOnlyForClubsOfTheRound)
{
    ::Run.CurrentRound = 95;
    league.AddGame(1300, 91, "Calgary", "Dallas", true);
    Injured("A.Calgary", "Calgary", 1, {{"PlayOffsMatch", 0}});
    // Despite his name he plays for Edmonton, which has no game in the schedule, so he heals
    // without a story.
    Injured("B.Dallas", "Edmonton", 1);
    ScriptedRandom random{0.5f, 0.5f};
    HealInjuries();
    EXPECT_EQ(league.Count("tblHeadlinesAction"), 1);
    EXPECT_TRUE(league.Get("tblHeadlinesAction", "Article", "1").toString().endsWith(
        "(Entorse). Il n'a disputé aucun match au cours des présentes séries éliminatoires..."));
    EXPECT_EQ(Line("B.Dallas"), 1);  // alone on his club: the first place
}

TEST_F(InjuryRecoveryTest, AHealedGoalie)
{
    ::Run.CurrentRound = 20;
    league.AddGoalie("G.Sain", "Boston", {{"BenchPos", 2}});
    league.AddGoalie("G.Blesse", "Boston", {{"Injury", true}, {"InjuryTime", 1}, {"InjuryType", "Genou"}, {"CurMatch", 12},
                                            {"CurV", 7}, {"CurMBA", 0.0}, {"CurPCT", 915}, {"BenchPos", 9}});
    league.Update("tblGardiens", {{"InjuryType", "Genou"}}, "Nom = 'G.Blesse'");
    ScriptedRandom random{0.9f, 0.0f};
    HealInjuries();
    // The healthy goalie holds 2, so the healed one moves from 9 to 3.
    EXPECT_EQ(league.Get("tblGardiens", "BenchPos", "Nom = 'G.Blesse'").toInt(), 3);
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Page", "1").toInt(), 1);
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Headline", "1").toString(), "G.Blesse revient dans le feu de l'action !");
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Article", "1").toString().toStdString(),
              "G.Blesse, de Boston est finalement prêt à regagner l'alignement, suite à son absence (Genou). Depuis le début de la saison, il a enregistré 7 victoires en 12 parties, présentant une moyenne de buts accordés de 0,00 et un pourcentage d'arrêt de .915. Son retour est bienvenue !");
}

}  // namespace
