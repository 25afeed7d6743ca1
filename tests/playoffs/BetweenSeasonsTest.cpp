/*
 * Checks what happens to players and teams between and during seasons: development and decline,
 * retirements, captains' letters and team incidents. Each test fills a fresh league, sets the
 * ::Run values the rule reads, runs the rule and then reads the tables back. Chance is replaced by
 * ScriptedRandom, whose values are used in the order given, so a script must follow the exact
 * sequence of draws in the rule it tests. The small draw helpers turn a wanted roll back into the
 * value that produces it. Stories are checked in the headline queue, where retirements and
 * incidents leave them.
 */
#include "TestLeague.h"

#include "data/Captaincy.h"
#include "playoffs/SeasonDevelopment.h"
#include "playoffs/TeamLifeEvents.h"
#include "playoffs/VeteranRetirement.h"
#include "shell/NewGameBatch.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace {

QString BetweenText(const char* s) { return QString::fromUtf8(s); }

// A draw u whose keep draw 1 + round(79u) or percentage roll 1 + round(99u) is the value asked.
float Keep(int k) { return float(k - 1) / 79.0f; }
// Pct(66) is 65/99, and 1 + round(65) gives 66 again; the rounding absorbs any small error of the
// float division.
float Pct(int d) { return float(d - 1) / 99.0f; }

// The order matters to the placing test: development points go to the first seven, from LancerFrap
// to Leadership, and not to Endurance. Age works on another set: it lowers Endurance but spares
// QualPass and Leadership.
const char* const kSkaterAttributes[] = {"LancerFrap", "TirPoig", "Revers", "Vitesse", "ContRond",
                                         "QualPass",   "Leadership", "Endurance"};

// Gives the eight attributes one common value, so a later difference can only come from the rule
// tested.
Fields Attributes(int value)
{
    Fields f;
    for (const char* a : kSkaterAttributes)
        f.push_back({a, value});
    return f;
}

// The base is taken by value, so the caller's fields are not changed. Callers add only fields the
// base does not have, which keeps each column named once.
Fields With(Fields base, const Fields& more)
{
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

TEST(Development, PointsByAgePotentialMoodAndLastSeason)
{
    // The sums read as base from age and potential, then mood, then last season. Forwards are
    // judged on points and defensemen on plus-minus: at 28, a winger's 61 points earn 2 and a
    // defenseman's +31 earns 4. From 25 the base and the mood give nothing, and at 36 even 100
    // points earn nothing.
    struct Case { int age, pot, emo; const char* equipe; const char* pos; int match, pts, pm; int expected; } cases[] = {
        {20, 20, 2, "Boston", "C", 30, 85, 0, 15},            // 9 + 2 + 4
        {24, 8, -2, "Boston", "LW", 35, 15, 0, -2},           // 2 - 2 - 2
        {30, 18, 2, "Prospect Boston", "C", 60, 90, 0, 0},    // a prospect earns nothing from 25
        {19, 15, 0, "Prospect Boston", "D", 80, 0, -30, 5},   // 4 + 1: never judged on last season
        {22, 15, 1, "Boston", "D", 20, 0, 0, 5},              // 3 + 1 + 1 (29 games or fewer)
        {22, 10, 0, "Boston", "D", 70, 0, 8, 3},              // 2 + 1
        {28, 20, 2, "Boston", "D", 82, 0, 31, 4},             // no base, no mood from 25
        {28, 20, 0, "Boston", "RW", 82, 61, 0, 2},
        {35, 20, 0, "Boston", "RW", 82, 40, 0, 0},
        {36, 20, 2, "Boston", "C", 82, 100, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SkaterDevelopmentPoints(c.age, c.pot, c.emo, c.equipe, c.pos, c.match, c.pts, c.pm), c.expected)
            << c.age << " " << c.pot;

    // Goalies are judged on pct, but only after enough games: at 30, a 916 over 30 games earns 2
    // while a 950 over 10 games earns nothing. For the 20-year-old the season can also cost: 921
    // adds 4 to his base of 3, 895 takes 1 away.
    struct G { int age, pot, emo; const char* equipe; int match, pct; int expected; } goalies[] = {
        {22, 15, 0, "Boston", 5, 0, 4},         // 3 base, as a skater of that age, + 1
        {20, 12, 0, "Boston", 30, 921, 7},      // 3 + 4
        {20, 12, 0, "Boston", 30, 895, 2},      // 3 - 1
        {23, 12, 0, "Prospect Boston", 30, 921, 2},
        {30, 12, 0, "Boston", 30, 916, 2},
        {30, 12, 0, "Boston", 10, 950, 0},
    };
    for (const G& g : goalies)
        EXPECT_EQ(GoalieDevelopmentPoints(g.age, g.pot, g.emo, g.equipe, g.match, g.pct), g.expected) << g.age;
}

TEST(Development, YoungStarPlacesOnlyThePointsItKeeps)
{
    TestLeague league;
    ::Run.SeasonYear = 2006;
    // The same figures as the first case of the points table, so he earns 9 + 2 + 4 = 15 points.
    // Drafted two years before the current season, he is developed, unlike the next player.
    league.AddSkater("A. Jeune", "Boston", "C",
                     With(Attributes(10), {{"Age", 20}, {"Potentiel", 20}, {"Emotion", 2}, {"LastMatch", 30},
                                           {"LastPoints", 85}, {"AnneeRep", 2004}}));
    // Drafted this season: never read.
    league.AddSkater("B. Repeche", "Boston", "C", With(Attributes(10), {{"Age", 18}, {"Potentiel", 20}, {"AnneeRep", 2006}}));
    ScriptedRandom draws;
    // Fifteen points: thirteen kept and placed one by one across the seven attributes (and an
    // attribute at 20 stays 20), two lost with a keep draw of 80.
    const int places[] = {1, 15, 30, 45, 60, 75, 90, 100, 1, 1, 1, 1, 1};
    // A kept point uses two draws, the keep roll and then the roll that places it. With a
    // potential of 20 a keep roll of 79 still succeeds. The rolls 1, 15, 30, 45, 60, 75 and 90
    // each reach the next attribute in turn, and 100 falls on Leadership again.
    for (int d : places)
        draws.push({Keep(79), Pct(d)});
    // A lost point uses its keep roll alone; a placing roll scripted here would be taken for the
    // next point's keep roll.
    draws.push({Keep(80), Keep(80)});
    // Done after the insertion, because Attributes has already given Leadership the value 10. It
    // must be in place before the development runs, so that two points meet the limit of 20.
    league.Update("tblJoueurs", {{"Leadership", 19}}, "Nom = 'A. Jeune'");
    DevelopPlayersBetweenSeasons();

    auto attr = [&](const char* f) { return league.Get("tblJoueurs", f, "Nom = 'A. Jeune'").toInt(); };
    EXPECT_EQ(attr("LancerFrap"), 16);  // 1 + five more draws below 15
    EXPECT_EQ(attr("TirPoig"), 11);
    EXPECT_EQ(attr("Revers"), 11);
    EXPECT_EQ(attr("Vitesse"), 11);
    EXPECT_EQ(attr("ContRond"), 11);
    EXPECT_EQ(attr("QualPass"), 11);
    EXPECT_EQ(attr("Leadership"), 20);  // 19 + 2, held at 20
    // No placing roll leads to Endurance, so it stays where it began.
    EXPECT_EQ(attr("Endurance"), 10);
    EXPECT_EQ(attr("Potentiel"), 20);   // below 21 the potential stays
    EXPECT_EQ(league.Get("tblJoueurs", "LancerFrap", "Nom = 'B. Repeche'").toInt(), 10);
}

TEST(Development, DeclineAndLimitsWithoutDraws)
{
    TestLeague league;
    ::Run.SeasonYear = 2006;
    // The second case of the points table, worth -2. A negative total takes nothing from the
    // attributes, which stay at 10; only the potential falls, from 8 to 7.
    league.AddSkater("A. Moyen", "Boston", "LW",
                     With(Attributes(10), {{"Age", 24}, {"Potentiel", 8}, {"Emotion", -2}, {"LastMatch", 35},
                                           {"LastPoints", 15}}));
    league.AddSkater("B. Espoir", "Prospect Boston", "C", With(Attributes(10), {{"Age", 30}, {"Potentiel", 12}}));
    // At 37 the physical attributes lose one, 10 to 9. The potential is already 1, the lowest
    // value allowed, and cannot fall further.
    league.AddSkater("C. Vieux", "Boston", "C", With(Attributes(10), {{"Age", 37}, {"Potentiel", 1}}));
    // One year older, the loss doubles: the attributes go from 10 to 8 and the potential from 9 to
    // 7.
    league.AddSkater("D. Doyen", "Boston", "D", With(Attributes(10), {{"Age", 38}, {"Potentiel", 9}}));
    league.AddSkater("E. Zero", "Boston", "D", With(Attributes(0), {{"Age", 30}, {"Potentiel", 0}}));
    // Goalies age the same way, and the three values try the floor from each side: 10 - 2 = 8, 2 -
    // 2 = 0 raised to 1, and 0 raised to 1.
    league.AddGoalie("F. Vieux", "Boston", {{"Age", 38}, {"Potentiel", 9}, {"Reflexes", 10}, {"Deplacement", 2},
                                           {"QualMit", 0}});
    ScriptedRandom none;  // nobody earns a point: not one draw
    DevelopPlayersBetweenSeasons();

    // The name is bound as a parameter, and each call reads the table again, so the checks see
    // what was stored.
    auto get = [&](const char* nom, const char* f) { return league.Get("tblJoueurs", f, "Nom = ?", {nom}).toInt(); };
    EXPECT_EQ(get("A. Moyen", "Potentiel"), 7);
    EXPECT_EQ(get("A. Moyen", "LancerFrap"), 10);
    EXPECT_EQ(get("B. Espoir", "Potentiel"), 11);
    for (const char* f : {"LancerFrap", "TirPoig", "Revers", "Vitesse", "ContRond", "Endurance"}) {
        EXPECT_EQ(get("C. Vieux", f), 9) << f;
        EXPECT_EQ(get("D. Doyen", f), 8) << f;
    }
    EXPECT_EQ(get("C. Vieux", "Potentiel"), 1);
    EXPECT_EQ(get("D. Doyen", "Potentiel"), 7);
    // Passing and leadership do not fade with age, unlike the attributes in the loop above.
    EXPECT_EQ(get("C. Vieux", "QualPass"), 10);
    EXPECT_EQ(get("C. Vieux", "Leadership"), 10);
    EXPECT_EQ(get("E. Zero", "QualPass"), 1);  // untouched, still raised to 1
    EXPECT_EQ(get("E. Zero", "Potentiel"), 1);
    EXPECT_EQ(league.Get("tblGardiens", "Reflexes", "Nom = 'F. Vieux'").toInt(), 8);
    EXPECT_EQ(league.Get("tblGardiens", "Deplacement", "Nom = 'F. Vieux'").toInt(), 1);
    EXPECT_EQ(league.Get("tblGardiens", "QualMit", "Nom = 'F. Vieux'").toInt(), 1);
    EXPECT_EQ(league.Get("tblGardiens", "Potentiel", "Nom = 'F. Vieux'").toInt(), 7);
}

TEST(Development, ZeroPotentialNeverKeepsAPoint)
{
    TestLeague league;
    ::Run.SeasonYear = 2006;
    league.AddSkater("A. Rien", "Boston", "C", With(Attributes(10), {{"Age", 20}, {"Potentiel", 0}, {"Emotion", 2},
                                                                     {"LastMatch", 10}}));
    // A keep roll of 1 is the lowest there is, so no roll can save a point at potential 0. No
    // placing rolls are scripted, since none of the four points gets that far.
    ScriptedRandom draws{Keep(1), Keep(1), Keep(1), Keep(1)};  // 0 + 2 + 2 points, all lost
    DevelopPlayersBetweenSeasons();
    EXPECT_EQ(league.Get("tblJoueurs", "LancerFrap", "Nom = 'A. Rien'").toInt(), 10);
}

// ------------------------------------------------------------------ retirements

struct RetirementLeague {
    TestLeague league;
    RetirementLeague()
    {
        ::Run.UserTeam = "Montreal";
        ::Run.AppFolder = "C:\\Jeu";
        // Four veterans, each for one condition. A. Blesse qualifies by his injury, and being on
        // the user's team does not protect him. B. Mineur qualifies by his farm games with a
        // computer team. C. Mineur has the age and the games but belongs to the user, and D. Jeune
        // has both the injury and the games but is only 35.
        league.AddSkater("A. Blesse", "Montreal", "C", {{"Age", 36}, {"InjuryTime", 31}, {"CarPoints", 812},
                                                        {"CarMatch", 1002}});
        // The retirement story quotes this injury in parentheses.
        league.Update("tblJoueurs", {{"InjuryType", "Genou"}}, "Nom = 'A. Blesse'");
        league.AddSkater("B. Mineur", "Boston", "D", {{"Age", 36}, {"MinMatch", 41}, {"CarPoints", 120},
                                                      {"CarMatch", 540}});
        league.AddSkater("C. Mineur", "Montreal", "D", {{"Age", 37}, {"MinMatch", 50}});
        league.AddSkater("D. Jeune", "Boston", "D", {{"Age", 35}, {"MinMatch", 60}, {"InjuryTime", 40}});
    }
    // Reads the first story queued; the league is new in each block, so row 1 is the one the rule
    // under test has just added.
    QString queued(const char* f) { return league.Get("tblHeadlinesAction", f, "rowid = 1").toString(); }
};

TEST(Retirements, AHighDrawChangesNothing)
{
    RetirementLeague r;
    ::Run.CurrentRound = 40;
    // Just past the limit: the next test shows that a 6 still brings a retirement. The rule stops
    // at this roll, so no draw for a candidate is scripted.
    ScriptedRandom draws{Pct(7)};
    RetireVeterans();
    EXPECT_EQ(r.league.Count("tblJoueurs"), 4);
    EXPECT_EQ(r.league.Count("tblHeadlinesAction"), 0);
}

TEST(Retirements, InjuredVeteranBeforeWeek60AndFarmVeteranAfter)
{
    {
        RetirementLeague r;
        ::Run.CurrentRound = 40;
        // The second draw gives 1 x 0.9 = 0.9, rounded to 1, minus 1: index 0, the only candidate.
        ScriptedRandom draws{Pct(6), 0.9f};  // one candidate: he retires whatever the draw
        RetireVeterans();
        EXPECT_EQ(r.league.Count("tblJoueurs", "Nom = 'A. Blesse'"), 0);
        EXPECT_EQ(r.league.Count("tblJoueurs"), 3);
        // The name is also left in the shared state, where it remains after the player's row is
        // gone.
        EXPECT_EQ(::Run.PlayerName, "A. Blesse");
        EXPECT_EQ(r.queued("Page"), "1");
        EXPECT_EQ(r.queued("Priority"), "10");
        EXPECT_EQ(r.queued("Headline"), BetweenText("Surprise ! A. Blesse n'en peut plus et se retire !"));
        // The story needs the team, the injury and the career totals of a player who is no longer
        // in the table, so these must be read before his row is deleted.
        EXPECT_EQ(r.queued("Article"),
                  BetweenText("Toute une surprise attendait l'état-major de Montreal ce matin lorsque A. Blesse a annoncé qu'il se "
                    "retirait de la compétition. La blessure qu'il a subi (Genou) lui a fait réaliser qu'il y avait une "
                    "vie après le hockey. En carrière, il a amassé 812 points en 1002 matchs."))
            << r.queued("Article").toStdString();
        EXPECT_EQ(r.queued("Picture"), "C:\\Jeu\\Images\\Joueurs\\A. Blesse.jpg");
    }
    {
        // A new league, because the first block has already removed a player and queued a story in
        // row 1.
        RetirementLeague r;
        ::Run.CurrentRound = 70;
        // A draw of 0 would give 0 - 1 = -1 as an index; the first candidate must still be the one
        // taken.
        ScriptedRandom draws{Pct(1), 0.0f};
        RetireVeterans();
        // The user's farm veteran and the 35-year-old stay.
        EXPECT_EQ(r.league.Count("tblJoueurs", "Nom = 'B. Mineur'"), 0);
        EXPECT_EQ(r.league.Count("tblJoueurs"), 3);
        // A farm player's retirement goes to page 5, where the injured regular's made page 1.
        EXPECT_EQ(r.queued("Page"), "5");
        EXPECT_EQ(r.queued("Headline"), BetweenText("Surprise ! B. Mineur se retire !"));
        EXPECT_EQ(r.queued("Article"),
                  BetweenText("Les dirigeants de Boston ont appris de la bouche de leur joueur que B. Mineur se retirait de la "
                    "compétition. Il dit qu'à son âge, poiroter dans les mineures était loin d'être idéal. En carrière, "
                    "il a amassé 120 points en 540 matchs."));
    }
}

TEST(Retirements, CandidateChosenByTheDraw)
{
    RetirementLeague r;
    // These two differ only by name, so nothing but the draw can decide which of them leaves. With
    // B. Mineur they make three candidates.
    r.league.AddSkater("E. Autre", "Toronto", "C", {{"Age", 38}, {"MinMatch", 45}});
    r.league.AddSkater("F. Autre", "Toronto", "C", {{"Age", 38}, {"MinMatch", 45}});
    ::Run.CurrentRound = 80;
    // Three candidates: 3 x 0.9 = 2.7 rounds to 3, minus 1: the third.
    ScriptedRandom draws{Pct(2), 0.9f};
    RetireVeterans();
    EXPECT_EQ(r.league.Count("tblJoueurs", "Nom = 'F. Autre'"), 0);
    EXPECT_EQ(r.league.Count("tblJoueurs"), 5);
}

// ------------------------------------------------------------------ captaincy

TEST(Captaincy, BestLeadersTakeTheLettersAndTheCpuVariantSparesTheUser)
{
    TestLeague league;
    ::Run.UserTeam = "Montreal";
    // Both teams get the same players and the same old letters, so any difference between them
    // comes from the user's team being spared.
    for (const char* team : {"Boston", "Montreal"}) {
        league.AddTeam(team);
        // "Ancien" is nobody on the roster, which makes an untouched letter easy to tell from a
        // new one. Medias is there to show that the rest of the row is left alone.
        league.Insert("tblResponsabilites", {{"Equipe", team}, {"Capitaine", "Ancien"}, {"Assist1", "Ancien"},
                                             {"Assist2", "Ancien"}, {"Medias", "Disponible"}});
        const QString t = team;
        // Leadership alone ranks the team: B leads with 18 despite his injury, A and D share 17,
        // and C with 16 gets no letter. D's slot 25 does not count against him.
        league.AddSkater("A " + t, t, "C", {{"Leadership", 17}});
        league.AddSkater("B " + t, t, "D", {{"Leadership", 18}, {"Injury", true}});
        league.AddSkater("C " + t, t, "LW", {{"Leadership", 16}});
        league.AddSkater("D " + t, t, "RW", {{"Leadership", 17}, {"LineNormal", 25}});
        // The best leader of all, but he belongs to the prospects' team and so cannot take a
        // letter from the main one.
        league.AddSkater("E " + t, "Prospect " + t, "RW", {{"Leadership", 20}});
    }
    AssignCpuCaptainsByLeadership();
    auto get = [&](const char* team, const char* f) {
        return league.Get("tblResponsabilites", f, "Equipe = ?", {team}).toString();
    };
    EXPECT_EQ(get("Montreal", "Capitaine"), "Ancien");
    EXPECT_EQ(get("Boston", "Capitaine"), "B Boston");  // injured, still captain
    // A and D are level at 17, so either may come first; the test asks only that both hold a
    // letter.
    const QStringList assistants{get("Boston", "Assist1"), get("Boston", "Assist2")};
    EXPECT_TRUE(assistants.contains("A Boston") && assistants.contains("D Boston")) << assistants.join(",").toStdString();
    EXPECT_EQ(get("Boston", "Medias"), "Disponible");

    // The new-game batch runs the league-wide variant by its step name.
    ASSERT_TRUE(IsNewGameStepRegistered(NewGameSteps::AssignCaptainsByLeadership));
    // This variant does not spare the user: Montreal kept "Ancien" through the first run and gets
    // its new captain only now.
    RunNewGameStep(NewGameSteps::AssignCaptainsByLeadership);
    EXPECT_EQ(get("Montreal", "Capitaine"), "B Montreal");
}

// ------------------------------------------------------------------ team life

struct TeamLifeLeague {
    TestLeague league;
    TeamLifeLeague()
    {
        ::Run.UserTeam = "Montreal";
        ::Run.AppFolder = "C:\\Jeu";
        // The rule draw picks one of these settings: 1 hospital visits, 2 media, 3 roommates, 4
        // curfew, 5 dress code. The setting then decides whether an incident is possible and how
        // likely it is.
        league.Insert("tblResponsabilites", {{"Equipe", "Montreal"}, {"Hopitaux", "Occasionnellement"},
                                             {"Medias", "Non Disponible"}, {"Chambreurs", BetweenText("Aléatoire")},
                                             {"Couvrefeu", BetweenText("Très tôt")}, {"Vestimentaire", "Cravate"}});
        // The two players in slots 1 and 4 are the candidates; the one in slot 30 is not. The
        // moods begin at -1 and 0, so a forced mood of 2 or -2 always shows as a change.
        league.AddSkater("A. Un", "Montreal", "C", {{"LineNormal", 1}, {"Emotion", -1}});
        league.AddSkater("B. Deux", "Montreal", "D", {{"LineNormal", 4}, {"Emotion", 0}});
        league.AddSkater("C. Ferme", "Montreal", "D", {{"LineNormal", 30}, {"Emotion", 0}});
    }
    int emotion(const char* nom) { return league.Get("tblJoueurs", "Emotion", "Nom = ?", {nom}).toInt(); }
    QString queued(const char* f) { return league.Get("tblHeadlinesAction", f, "rowid = 1").toString(); }
};

// The rule draw k = round(4u + 1).
float Rule(int k) { return float(k - 1) / 4.0f; }

TEST(TeamLife, RulesOutsideThePairsAndMissedChancesDoNothing)
{
    // The first two cases end at the rule draw, since those settings lead to no incident and ask
    // for no chance roll. The last two miss their chance by one: 3 where 2 is the most, 2 where
    // only 1 will do.
    struct Case { std::vector<float> draws; } cases[] = {
        {{Rule(1)}},             // hospital visits "Occasionnellement"
        {{Rule(3)}},             // roommates "Aléatoire"
        {{Rule(4), Pct(3)}},     // curfew "Très tôt": only 1 or 2
        {{Rule(5), Pct(2)}},     // dress code "Cravate": only 1
    };
    for (const Case& c : cases) {
        TeamLifeLeague t;
        ScriptedRandom draws;
        // Pushed one by one, so they are drawn in the order of the list.
        for (float u : c.draws)
            draws.push({u});
        RaiseTeamLifeEvent();
        EXPECT_EQ(t.league.Count("tblHeadlinesAction"), 0);
        EXPECT_EQ(t.emotion("A. Un"), -1);
    }
}

TEST(TeamLife, IncidentForcesTheMoodAndQueuesTheStory)
{
    {
        // An incident takes four draws in order: the rule, its chance, the roll e that picks the
        // good or the bad outcome, and the player. Here e is 66, the first value on the good side,
        // and 2 x 0.2 = 0.4 rounds to 0, the first candidate.
        TeamLifeLeague t;
        // Curfew "Très tôt", chance 2 met, e above 65: F3, mood 2; first of two candidates.
        ScriptedRandom draws{Rule(4), Pct(2), Pct(66), 0.2f};
        RaiseTeamLifeEvent();
        // The mood is set, not added to: from -1 it goes straight to 2.
        EXPECT_EQ(t.emotion("A. Un"), 2);
        EXPECT_EQ(t.queued("Page"), "1");
        EXPECT_EQ(t.queued("Priority"), "6");
        // The picture is the team's logo, although the story is about one player.
        EXPECT_EQ(t.queued("Picture"), "C:\\Jeu\\Images\\Logos\\Montreal.gif");
        EXPECT_EQ(t.queued("Headline"), BetweenText("A. Un, beaucoup plus discipliné..."));
        EXPECT_EQ(t.queued("Article"),
                  BetweenText("On dirait que le couvre-feu sévère a des conséquences bénéfiques dans le cas de A. Un. On le sent "
                    "plus impliqué et davantage concentré. Dans son cas, on peut parler d'un changement majeur !"));
        // The headline is also left in the shared state, identical to the queued one.
        EXPECT_EQ(::Run.NewsHeadline, t.queued("Headline"));
    }
    {
        TeamLifeLeague t;
        // Media "Non Disponible", e at most 65: M4, mood -2; the last candidate (2 x 0.9 = 1.8 → 2, lowered to 1).
        ScriptedRandom draws{Rule(2), Pct(1), Pct(65), 0.9f};
        RaiseTeamLifeEvent();
        EXPECT_EQ(t.emotion("B. Deux"), -2);
        // Were slot 30 a candidate, the draw would give 3 x 0.9 = 2.7, rounded to 3 and lowered to
        // 2, and this player would be the one hit.
        EXPECT_EQ(t.emotion("C. Ferme"), 0);
        EXPECT_EQ(t.queued("Headline"), BetweenText("Bataille entre B. Deux et un journaliste !"));
        EXPECT_TRUE(t.queued("Article").startsWith(
            BetweenText("Nous avons assisté à une scène peu mémorable dans le vestiaire alors que B. Deux a bondi sur un "
              "journaliste !")));
    }
    {
        TeamLifeLeague t;
        // The league's own setting, "Occasionnellement", stops at the rule draw; this one opens
        // the way to the chance roll, where a 2 succeeds.
        t.league.Update("tblResponsabilites", {{"Hopitaux", BetweenText("Très Fréquent")}}, "Equipe = 'Montreal'");
        // Hospital visits, e above 65: H1, mood 2 even from -1.
        ScriptedRandom draws{Rule(1), Pct(2), Pct(90), 0.0f};
        RaiseTeamLifeEvent();
        EXPECT_EQ(t.emotion("A. Un"), 2);
        EXPECT_EQ(t.queued("Headline"), BetweenText("A. Un tombe amoureux à l'hôpital !"));
    }
}

}  // namespace
