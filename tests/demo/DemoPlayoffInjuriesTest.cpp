// The playoffs heal and hurt as the season does: each playoff turn runs the league's injury step,
// and a playoff game hurts a man now and then, who plays no game until he heals. Each turn's
// lines are the computer managers' and the manager's own; the turn the league is made for is left
// to him.
#include "playoffs/PlayoffFixture.h"

#include "demo/DemoPlayoffs.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A man of the league as a week's league leaves him.
struct PlayoffMan {
    QString club;
    int injuryTime = 0, games = 0, place = 0, powerPlay = 0;
    bool hurt = false;
};

// The clubs at the end of their season, each with four centres, left and right wings and six
// defencemen on its places, two extras and a man on its farm, and no power-play units (a line
// builder gives them). The playoff games on the maker's calendar: four rounds of seven weeks from
// week 91, the final's last game in week 118. Three men are hurt: one of a club of the first round
// back for the second playoff turn, one of a club out of the playoffs two turns later, and one of
// the manager's club (Boston, in the first round) back for the second turn too.
struct PlayoffInjuryLeague : PlayoffLeague {
    PlayoffInjuryLeague()
    {
        Transaction built(league.db());
        static const char* const positions[] = {"C", "LW", "RW", "D", "D"};
        for (const QStringList* conference : {&east, &west})
            for (const QString& club : *conference) {
                for (int place = 1; place <= 18; ++place)
                    league.AddSkater(Man(place, club), club, QString::fromLatin1(positions[(place - 1) % 5]),
                                     {{"Overall", 80 - place}, {"LineNormal", place}});
                league.AddSkater(Man(19, club), club, QStringLiteral("C"), {{"Overall", 55}, {"LineNormal", 19}});
                league.AddSkater(Man(20, club), club, QStringLiteral("D"), {{"Overall", 55}, {"LineNormal", 20}});
                league.AddSkater(Man(23, club), club, QStringLiteral("LW"), {{"Overall", 50}, {"LineNormal", 23}});
            }
        EXPECT_EQ(east.front(), kFirst);
        EXPECT_EQ(east.back(), LastOfTheEast());
        for (int series = 1; series <= 15; ++series) {
            const int round = series <= 8 ? 0 : series <= 12 ? 1 : series <= 14 ? 2 : 3;
            for (int game = 1; game <= 7; ++game)
                league.Update(QStringLiteral("tblSchedule"), {{"Round", 91 + 7 * round + game - 1}}, QStringLiteral("NoAuto = ?"),
                              {PlayoffGameNo(series, game)});
        }
        hurt(Man(1, kFirst), 1);
        hurt(Man(2, east.back()), 2);
        hurt(Man(3, QStringLiteral("Boston")), 1);
        built.Commit();
    }
    // The first club of the East.
    static inline const QString kFirst = QStringLiteral("New Jersey");
    static QString LastOfTheEast()
    {
        QString last;
        for (const ClubAlignment& c : DefaultAlignment())
            last = c.Conference == QLatin1String("East") ? c.Equipe : last;
        return last;
    }
    // The man a club has on a place at the start.
    static QString Man(int place, const QString& club)
    {
        return QStringLiteral("J%1.%2").arg(place).arg(QString(club).remove(QLatin1Char(' ')).remove(QLatin1Char('.')));
    }
    void hurt(const QString& nom, int weeks)
    {
        league.Update(QStringLiteral("tblJoueurs"), {{"Injury", true}, {"InjuryTime", weeks}, {"InjuryType", "Entorse"}},
                      QStringLiteral("Nom = ?"), {nom});
    }
    // The playoffs played to `week` with Boston the manager's club, in one transaction, as the
    // maker plays them.
    void playTo(int week, quint32 seed)
    {
        EXPECT_TRUE(east.contains(QStringLiteral("Boston")));
        Transaction played(league.db());
        PlayDemoPlayoffs(LeagueConnection(), {league.folder(), QStringLiteral("Boston"), week, 2012, seed});
    }
};

// The league played to `week`: every skater.
std::map<QString, PlayoffMan> PlayoffMenAt(int week)
{
    PlayoffInjuryLeague fixture;
    fixture.playTo(week, 41);
    std::map<QString, PlayoffMan> men;
    for (Recordset rs = fixture.league.db().Query(QStringLiteral("SELECT Nom, Equipe, Injury, InjuryTime, PlayOffsMatch, LineNormal, "
                                                                 "LinePP FROM tblJoueurs"));
         !rs.IsEOF(); rs.MoveNext())
        men[rs["Nom"].toString()] = {rs["Equipe"].toString(), rs["InjuryTime"].toInt(), rs["PlayOffsMatch"].toInt(),
                                     rs["LineNormal"].toInt(), rs["LinePP"].toInt(), rs["Injury"].toBool()};
    return men;
}

// The leagues of weeks 91 to 96, made once for the suite's tests.
class DemoPlayoffInjuries : public ::testing::Test {
protected:
    static void TearDownTestSuite() { weeks.clear(); }
    static const std::vector<std::map<QString, PlayoffMan>>& Weeks()
    {
        if (weeks.empty())
            for (int week = 91; week <= 96; ++week)
                weeks.push_back(PlayoffMenAt(week));
        return weeks;
    }
    static const std::map<QString, PlayoffMan>& At(int week) { return Weeks().at(size_t(week - 91)); }
    static inline std::vector<std::map<QString, PlayoffMan>> weeks;
};

TEST_F(DemoPlayoffInjuries, AManIsBackTheWeekAfterHisLastAndAManHurtInAGameMissesTheNextOnes)
{
    int healed = 0, hurtInAGame = 0;
    for (int week = 91; week < 96; ++week) {
        SCOPED_TRACE(week);
        for (const auto& [nom, before] : At(week)) {
            const PlayoffMan& after = At(week + 1).at(nom);
            SCOPED_TRACE(nom.toStdString());
            if (before.hurt) {
                // Out, he plays none of the week's games; his last week over, he is back.
                EXPECT_EQ(after.games, before.games);
                EXPECT_EQ(after.hurt, before.injuryTime > 1);
                EXPECT_EQ(after.injuryTime, before.injuryTime - 1);
                healed += after.hurt ? 0 : 1;
            } else if (after.hurt) {
                EXPECT_GT(after.games, before.games);
                ++hurtInAGame;
            }
        }
    }
    // The men one week from their return at the playoffs' start: back on their places for the
    // second turn (the manager's man through his return screen), and playing its games.
    for (const QString& nom : {PlayoffInjuryLeague::Man(1, PlayoffInjuryLeague::kFirst), PlayoffInjuryLeague::Man(3, QStringLiteral("Boston"))}) {
        SCOPED_TRACE(nom.toStdString());
        EXPECT_EQ(At(92).at(nom).place, nom.startsWith(QLatin1String("J1.")) ? 1 : 3);
        EXPECT_GT(At(93).at(nom).games, At(92).at(nom).games);
    }
    EXPECT_GE(healed, 3);
    EXPECT_GE(hurtInAGame, 1);
}

TEST_F(DemoPlayoffInjuries, TheFirstTurnRunsNoInjuryStepAndTheSecondOneAfterTheFirstWeeksGames)
{
    // The season's last turn ran the step of turn 91: the men hurt at the playoffs' start are
    // still out for the first week's games, and one step later, at turn 92, the men of one week
    // are back and the man of two has one left.
    const struct {
        QString nom;
        int weeks;
    } men[] = {{PlayoffInjuryLeague::Man(1, PlayoffInjuryLeague::kFirst), 1},
               {PlayoffInjuryLeague::Man(2, PlayoffInjuryLeague::LastOfTheEast()), 2},
               {PlayoffInjuryLeague::Man(3, QStringLiteral("Boston")), 1}};
    for (const auto& m : men) {
        SCOPED_TRACE(m.nom.toStdString());
        ASSERT_TRUE(At(91).count(m.nom));
        EXPECT_TRUE(At(91).at(m.nom).hurt);
        EXPECT_EQ(At(91).at(m.nom).injuryTime, m.weeks);
        EXPECT_EQ(At(92).at(m.nom).games, 0);
        EXPECT_EQ(At(92).at(m.nom).hurt, m.weeks > 1);
        EXPECT_EQ(At(92).at(m.nom).injuryTime, m.weeks - 1);
    }
}

TEST_F(DemoPlayoffInjuries, TheTurnTheLeagueIsMadeForIsLeftToTheManagersLines)
{
    // Turn 92 made: the computer managers' builder has given their clubs power-play units, the
    // manager's club has none yet; made for 93, the maker played his turn 92 with his builder.
    auto unitsOf = [](const std::map<QString, PlayoffMan>& men, const QString& club) {
        int units = 0;
        for (const auto& [nom, man] : men)
            units += man.club == club && man.powerPlay > 0 ? 1 : 0;
        return units;
    };
    EXPECT_GT(unitsOf(At(92), PlayoffInjuryLeague::kFirst), 0);
    EXPECT_EQ(unitsOf(At(92), QStringLiteral("Boston")), 0);
    EXPECT_GT(unitsOf(At(93), QStringLiteral("Boston")), 0);
}

TEST(DemoPlayoffFinal, TheSeventhGameOfWeek118IsPlayedInTheLeagueOfTheSeasonsLastTurn)
{
    // Seed 2 takes the final to a seventh game: made for week 118, the league waits for it, the
    // series even; made for 119, it is played and nothing is left to play.
    const int seventh = PlayoffGameNo(15, 7);
    for (const int week : {118, 119}) {
        SCOPED_TRACE(week);
        PlayoffInjuryLeague fixture;
        fixture.playTo(week, 2);
        TestLeague& league = fixture.league;
        EXPECT_EQ(league.Get("tblSchedule", "Round", "NoAuto = ?", {seventh}).toInt(), 118);
        EXPECT_EQ(league.Get("tblSchedule", "Done", "NoAuto = ?", {seventh}).toBool(), week == 119);
        EXPECT_EQ(league.Count("tblSchedule", "Done = 0"), week == 119 ? 0 : 1);
        EXPECT_EQ(league.Get("tblPlayOffStruct", "Count1", "NoAuto = 15").toInt() + league.Get("tblPlayOffStruct", "Count2", "NoAuto = 15").toInt(),
                  week == 119 ? 7 : 6);
        EXPECT_EQ(league.Get("tblPlayOffStruct", "Winner", "NoAuto = 15").toString() == QLatin1String("NA"), week == 118);
    }
}

}  // namespace
