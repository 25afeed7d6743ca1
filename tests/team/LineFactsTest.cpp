/*
 * Checks the twenty French sentences that BuildLineFacts makes about a club's skaters, and two
 * small helpers beside it. Facts are added in a fixed order until twenty are full: the club's
 * ranks in the league's lists first, then lists within the club. The first tests pin sentences on
 * small leagues. The last one fills leagues with ties and compares each fact's start with what
 * engineFactStarts reads through sorted queries.
 */
#include "LinesFixture.h"
#include "ScriptedRandom.h"

#include "team/LineFacts.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

// Thirty-one skaters of another club ahead of ours in every list but the one a test opens.
void addLeagueLeaders(LinesLeague& league, const Fields& fields = {})
{
    // Thirty-one rows overfill a league list of thirty, and the first sixteen, as defencemen,
    // overfill a defencemen's list of fifteen. Goals fall from 99 to 69, which leaves room for one
    // of ours.
    for (int i = 1; i <= 31; ++i) {
        Fields f{{"CurButs", 100 - i},     {"CurPasses", 100},   {"CurPoints", 100}, {"CurPlusMinus", 50},
                 {"CurPIM", 100},          {"LastButs", 100},    {"LastPasses", 100}, {"LastPoints", 100},
                 {"LastPlusMinus", 50},    {"LastPIM", 100}};
        f.insert(f.end(), fields.begin(), fields.end());
        league.Skater(QStringLiteral("Meneur %1").arg(i), i <= 16 ? "D" : "C", 50, {}, f, QStringLiteral("Boston"));
    }
}

}  // namespace

// The twenty split into 1 ranking, 3 week facts, 6 month facts and 10 career ranks, starting at
// indexes 0, 1, 4 and 10. Buteur leads the week with 9 points, but his 1 for the month is behind
// the six from Joueur 1 with 19 to Joueur 6 with 14.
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
    // Ten facts stand before the career list, so rank r is at index 9 + r. Buteur holds rank 1 and
    // shifts the others: rank 2, at index 11, is Joueur 1 with 99 games.
    for (int r = 2; r <= 10; ++r)
        EXPECT_TRUE(facts[static_cast<size_t>(9 + r)].startsWith(
            QStringLiteral("Joueur %1 est présentement classé #%2 sur son équipe").arg(r - 1).arg(r)))
            << facts[static_cast<size_t>(9 + r)].toStdString();
}

// Round 14 still reads last season. CurButs 12 and LastButs 40 differ, so the sentence shows which
// column was used.
TEST(LineFacts, Week14UsesLastSeasonAndCareerPointsWeek15TheCurrentSeason)
{
    LinesLeague league;
    league.Skater("Vedette", "C", 80, {}, {{"CurButs", 12}, {"LastButs", 40}, {"CarPoints", 500}, {"CarButs", 200},
                                          {"CarPasses", 300}, {"CarMatch", 600}});
    const LineFacts last = BuildLineFacts(LinesLeague::Club, 14);
    EXPECT_EQ(last[0], QStringLiteral("Vedette a terminé #1 pour les buts marqués l'an passé dans la DUV avec un total de 40 buts."));
    // He is ranked first even with 0 minutes: a list is cut by its number of rows, not by a
    // minimum value.
    EXPECT_EQ(last[4], QStringLiteral("Vedette a terminé #1 pour les minutes de pénalités l'an passé dans la DUV avec 0 "
                                      "minutes passées hors de l'action."));
    EXPECT_EQ(last[5], QStringLiteral("Vedette est présentement classé #1 sur l'équipe avec 500 points en carrière. Il a "
                                      "maintenant 200 buts et 300 assistances en 600 parties depuis qu'il a débuté sa "
                                      "carrière de hockeyeur."));
    // Only one skater: the rest stays empty.
    EXPECT_TRUE(last[6].isEmpty());

    // Goals, assists and points each have a list for everyone and one for defencemen. A lone
    // defenceman would be in both, which would put plus-minus seventh.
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
    // One arg call replaces both %1, the name's number and the rank, which agree because CurButs
    // falls as i rises. Ranks 21 to 25 and the week's points find no room.
    for (int i = 1; i <= 20; ++i)
        EXPECT_TRUE(facts[static_cast<size_t>(i - 1)].startsWith(
            QStringLiteral("Étoile %1 est présentement classé #%1 pour les buts marqués").arg(i)));
}

// The entries fit 1 + 19 x draw, rounded half to even: 0.5 gives 10.5, which goes to 10 and not
// 11, while 0.97 gives 19.43 and 0.98 gives 19.62.
TEST(LineFacts, DrawsEntriesOneToTwentyRoundingHalfToEven)
{
    struct Case {
        float draw;
        int entry;
    } cases[] = {{0.0f, 1}, {0.02f, 1}, {0.5f, 10}, {0.97f, 19}, {0.98f, 20}, {0.9999f, 20}};
    for (const Case& c : cases) {
        // DrawFactEntry takes no argument. The draw is scripted through this object, which has to
        // be alive during the call.
        ScriptedRandom random{c.draw};
        EXPECT_EQ(DrawFactEntry(), c.entry) << c.draw;
    }
}

TEST(LineFacts, StripTextIsFollowedByAsManyBlanks)
{
    // Blanks are counted in characters, not UTF-8 bytes: four for Allô, though ô takes two bytes.
    // A null QString equals an empty one, so the second check accepts either.
    EXPECT_EQ(StripText(QStringLiteral("Allô")), QStringLiteral("Allô    "));
    EXPECT_EQ(StripText(QString()), QString());
}

namespace {

// The facts' order as the engine's sorted lists give it (the queries the facts were once read
// with, one per list): the start of each fact, its player and rank.
QStringList engineFactStarts(int round)
{
    auto db = LeagueConnection();
    const QString team = LinesLeague::Club;
    QStringList starts;
    // Ranks are counted over all clubs, and the row limit applies before the club is picked out. A
    // skater so keeps his league rank, and one beyond the limit gives no fact.
    auto ranking = [&](bool defence, const QString& key, int rows, const QString& words) {
        Params params;
        if (defence)
            params.push_back(QStringLiteral("D"));
        params.push_back(rows);
        Recordset rs = db->Query(QStringLiteral("SELECT * FROM tblJoueurs %1 ORDER BY %2 DESC, rowid LIMIT ?")
                                     .arg(defence ? QStringLiteral("WHERE Position = ?") : QString(), key),
                                 params);
        // The club is compared here with regard to case, so a row whose club differs only in case
        // takes a rank but gives no fact. The blank after the number keeps #1 from matching #12.
        for (int i = 1; rs.HasCurrent(); ++i, rs.MoveNext())
            if (rs["Equipe"].toString() == team)
                starts << rs["Nom"].toString() + words + QString::number(i) + QLatin1Char(' ');
    };
    auto club = [&](const QString& key, int rows, const std::function<QString(const Recordset&, int)>& start) {
        Recordset rs = db->Query(QStringLiteral("SELECT * FROM tblJoueurs WHERE Equipe = ? ORDER BY %1 DESC, rowid").arg(key),
                                 {team});
        for (int r = 1; rs.HasCurrent() && (rows < 0 || r <= rows); ++r, rs.MoveNext())
            starts << start(rs, r);
    };
    // For goals, assists and points, the list for everyone is followed at once by the
    // defencemen's, so a defenceman can appear twice before the next column starts. Last season
    // has no defencemen's lists.
    if (round > 14) {
        const QString now = QStringLiteral(" est présentement classé #");
        for (const char* key : {"CurButs", "CurPasses", "CurPoints"}) {
            ranking(false, QString::fromLatin1(key), 30, now);
            ranking(true, QString::fromLatin1(key), 15, now);
        }
        ranking(false, QStringLiteral("CurPlusMinus"), 30, now);
        ranking(false, QStringLiteral("CurPIM"), 30, now);
        for (const auto& [key, rows] : {std::pair{"WeekPoints", 3}, std::pair{"MonthPoints", 6}})
            club(QString::fromLatin1(key), rows, [](const Recordset& rs, int) { return rs["Nom"].toString() + " a marqué "; });
        club(QStringLiteral("CarMatch"), -1, [&](const Recordset& rs, int r) {
            return rs["Nom"].toString() + now + QString::number(r) + QStringLiteral(" sur son équipe");
        });
    } else {
        for (const char* key : {"LastButs", "LastPasses", "LastPoints", "LastPlusMinus", "LastPIM"})
            ranking(false, QString::fromLatin1(key), 30, QStringLiteral(" a terminé #"));
        club(QStringLiteral("CarPoints"), -1, [](const Recordset& rs, int r) {
            return rs["Nom"].toString() + QStringLiteral(" est présentement classé #") + QString::number(r)
                   + QStringLiteral(" sur l'équipe");
        });
    }
    // The career list is read without a limit to fill what is left, and the cut is made here. A
    // shorter list comes back whole.
    return starts.mid(0, 20);
}

}  // namespace

// Lists full of ties, a real among whole numbers, nulls, and a club and a position written in
// another case: the facts come in the order and with the ranks of the engine's sorted lists.
// Sparse: the club's skaters seldom reach the league's lists, so that its own lists are shown.
struct TiedLeague {
    quint32 seed;
    bool sparse;
};

class LineFactsThroughTies : public ::testing::TestWithParam<TiedLeague> {};

TEST_P(LineFactsThroughTies, RanksAndOrderAreThoseOfTheEnginesSortedLists)
{
    const char* const keys[] = {"CurButs", "CurPasses", "CurPoints", "CurPlusMinus", "CurPIM", "WeekPoints",
                                "MonthPoints", "CarMatch", "LastButs", "LastPasses", "LastPoints", "LastPlusMinus",
                                "LastPIM", "CarPoints"};
    const char* const clubs[] = {"Montreal", "Boston", "montreal", "Boston", "Toronto"};
    const char* const positions[] = {"C", "D", "d", "LW", "RW"};
    LinesLeague league;
    quint32 state = GetParam().seed;
    // A fixed recurrence, so a seed replays the same numbers. The upper half is used because the
    // low bits of such a generator repeat quickly. Seed 1 gives 1103527590, upper half 16838,
    // remainder 3 by 5: the first skater is from Boston.
    auto draw = [&state](quint32 n) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % n;
    };
    {
        LeagueTransaction inserts;
        for (int i = 0; i < 90; ++i) {
            const QString club = QString::fromLatin1(clubs[draw(5)]);
            Fields f;
            for (const char* key : keys) {
                const quint32 d = draw(12);
                // Mostly 0 to 2: ties everywhere; now and then a real, a null or a negative.
                Value v = d < 9 ? Value(int(d % 3)) : d == 9 ? Value(1.5) : d == 10 ? Value() : Value(-1);
                const bool leagueList = QByteArray(key).startsWith("Cur") || QByteArray(key).startsWith("Last");
                // Pushes the club down the league's lists: -2 is under every other number drawn
                // here. About one value in twelve, where d is 0, stays at 0 and may still reach
                // them.
                if (GetParam().sparse && club == LinesLeague::Club && leagueList && d != 0)
                    v = Value(-2);
                f.emplace_back(QString::fromLatin1(key), v);
            }
            league.Skater(QStringLiteral("Joueur %1").arg(draw(1000)), positions[draw(5)], 50, {}, f, club);
        }
    }
    // One round on each side of the change after 14, so both sets of lists are compared on the
    // same rows.
    for (int round : {10, 20}) {
        const QStringList starts = engineFactStarts(round);
        const LineFacts facts = BuildLineFacts(LinesLeague::Club, round);
        for (size_t k = 0; k < facts.size(); ++k) {
            if (k < size_t(starts.size()))
                EXPECT_TRUE(facts[k].startsWith(starts[qsizetype(k)]))
                    << round << " " << k << ": " << facts[k].toStdString() << " / " << starts[qsizetype(k)].toStdString();
            else
                EXPECT_TRUE(facts[k].isEmpty()) << round << " " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TiedLeagues, LineFactsThroughTies,
                         ::testing::Values(TiedLeague{1, false}, TiedLeague{42, false}, TiedLeague{7, true},
                                           TiedLeague{1234, true}));
