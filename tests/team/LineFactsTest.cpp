#include "LinesFixture.h"
#include "ScriptedRandom.h"

#include "team/LineFacts.h"

#include <gtest/gtest.h>

namespace {

// Thirty-one skaters of another club ahead of ours in every list but the one a test opens.
void addLeagueLeaders(LinesLeague& league, const Fields& fields = {})
{
    for (int i = 1; i <= 31; ++i) {
        Fields f{{"CurButs", 100 - i},     {"CurPasses", 100},   {"CurPoints", 100}, {"CurPlusMinus", 50},
                 {"CurPIM", 100},          {"LastButs", 100},    {"LastPasses", 100}, {"LastPoints", 100},
                 {"LastPlusMinus", 50},    {"LastPIM", 100}};
        f.insert(f.end(), fields.begin(), fields.end());
        league.Skater(QStringLiteral("Meneur %1").arg(i), i <= 16 ? "D" : "C", 50, {}, f, QStringLiteral("Boston"));
    }
}

}  // namespace

TEST(LineFacts, Week20RankingThenWeekMonthAndCareerFacts)
{
    LinesLeague league;
    addLeagueLeaders(league);
    // Ours: one winger 4th in goals (after three leaders of 99, 98, 97), ten in all.
    league.Skater("Buteur", "LW", 70, {}, {{"CurButs", 97}, {"WeekPoints", 9}, {"WeekButs", 4}, {"WeekPasses", 5},
                                          {"WeekMatch", 3}, {"MonthPoints", 1}, {"CarMatch", 900}, {"CarButs", 300},
                                          {"CarPasses", 400}, {"CarPoints", 700}});
    // Ties keep the file's order: the leader "Meneur 3" with 97 goals came first.
    for (int i = 1; i <= 9; ++i)
        league.Skater(QStringLiteral("Joueur %1").arg(i), "C", 50, {},
                      {{"WeekPoints", 9 - i}, {"MonthPoints", 20 - i}, {"MonthButs", i}, {"MonthPasses", 2},
                       {"MonthMatch", 12}, {"CarMatch", 100 - i}});

    const LineFacts facts = BuildLineFacts(LinesLeague::Club, 20);

    EXPECT_EQ(facts[0], QStringLiteral("Buteur est présentement classé #4 pour les buts marqués cette année dans la DUV "
                                       "avec un total de 97 buts."));
    EXPECT_EQ(facts[1], QStringLiteral("Buteur a marqué 4 buts et ajouté 5 assistances dans ses 3 derniers matchs."));
    EXPECT_TRUE(facts[2].startsWith(QStringLiteral("Joueur 1 a marqué ")));
    EXPECT_TRUE(facts[3].startsWith(QStringLiteral("Joueur 2 a marqué ")));
    EXPECT_EQ(facts[4], QStringLiteral("Joueur 1 a marqué 1 buts et ajouté 2 assistances dans ses 12 derniers matchs."));
    EXPECT_TRUE(facts[9].startsWith(QStringLiteral("Joueur 6 a marqué 6 buts")));
    EXPECT_EQ(facts[10], QStringLiteral("Buteur est présentement classé #1 sur son équipe avec 900 matchs joués en carrière. "
                                        "Il a maintenant 300 buts à sa fiche en plus de 400 assistances pour 700 points "
                                        "en 900 match depuis qu'il a commencé sa carrière."));
    for (int r = 2; r <= 10; ++r)
        EXPECT_TRUE(facts[static_cast<size_t>(9 + r)].startsWith(
            QStringLiteral("Joueur %1 est présentement classé #%2 sur son équipe").arg(r - 1).arg(r)))
            << facts[static_cast<size_t>(9 + r)].toStdString();
}

TEST(LineFacts, Week14UsesLastSeasonAndCareerPointsWeek15TheCurrentSeason)
{
    LinesLeague league;
    league.Skater("Vedette", "C", 80, {}, {{"CurButs", 12}, {"LastButs", 40}, {"CarPoints", 500}, {"CarButs", 200},
                                          {"CarPasses", 300}, {"CarMatch", 600}});
    const LineFacts last = BuildLineFacts(LinesLeague::Club, 14);
    EXPECT_EQ(last[0], QStringLiteral("Vedette a terminé #1 pour les buts marqués l'an passé dans la DUV avec un total de 40 buts."));
    EXPECT_EQ(last[4], QStringLiteral("Vedette a terminé #1 pour les minutes de pénalités l'an passé dans la DUV avec 0 "
                                      "minutes passées hors de l'action."));
    EXPECT_EQ(last[5], QStringLiteral("Vedette est présentement classé #1 sur l'équipe avec 500 points en carrière. Il a "
                                      "maintenant 200 buts et 300 assistances en 600 parties depuis qu'il a débuté sa "
                                      "carrière de hockeyeur."));
    // Only one skater: the rest stays empty.
    EXPECT_TRUE(last[6].isEmpty());

    const LineFacts now = BuildLineFacts(LinesLeague::Club, 15);
    EXPECT_EQ(now[0], QStringLiteral("Vedette est présentement classé #1 pour les buts marqués cette année dans la DUV avec "
                                     "un total de 12 buts."));
    // A centre is in no defencemen's list: plus-minus is the fourth fact.
    EXPECT_EQ(now[3], QStringLiteral("Vedette est présentement classé #1 dans les Plus et Moins cette année dans la DUV avec "
                                     "un ratio de +0."));
}

TEST(LineFacts, RankingsAloneCanFillAllTwenty)
{
    LinesLeague league;
    // Twenty-five of ours lead the league in everything: goals alone give 25 facts.
    for (int i = 1; i <= 25; ++i)
        league.Skater(QStringLiteral("Étoile %1").arg(i), "C", 80, {}, {{"CurButs", 60 - i}, {"WeekPoints", 9}});
    const LineFacts facts = BuildLineFacts(LinesLeague::Club, 30);
    for (int i = 1; i <= 20; ++i)
        EXPECT_TRUE(facts[static_cast<size_t>(i - 1)].startsWith(
            QStringLiteral("Étoile %1 est présentement classé #%1 pour les buts marqués").arg(i)));
}

TEST(LineFacts, DrawsEntriesOneToTwentyRoundingHalfToEven)
{
    struct Case {
        float draw;
        int entry;
    } cases[] = {{0.0f, 1}, {0.02f, 1}, {0.5f, 10}, {0.97f, 19}, {0.98f, 20}, {0.9999f, 20}};
    for (const Case& c : cases) {
        ScriptedRandom random{c.draw};
        EXPECT_EQ(DrawFactEntry(), c.entry) << c.draw;
    }
}

TEST(LineFacts, StripTextIsFollowedByAsManyBlanks)
{
    EXPECT_EQ(StripText(QStringLiteral("Allô")), QStringLiteral("Allô    "));
    EXPECT_EQ(StripText(QString()), QString());
}
