// The playoffs heal and hurt as the season does: each playoff turn runs the league's injury step,
// and a playoff game hurts a man now and then, who plays no game until he heals.
#include "playoffs/PlayoffFixture.h"

#include "demo/DemoPlayoffs.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A man of the league as a week's league leaves him.
struct PlayoffMan {
    QString club;
    int injuryTime = 0, games = 0, place = 0;
    bool hurt = false;
};

// The clubs at the end of their season, each with four centres, left and right wings and six
// defencemen on its places, two extras and a man on its farm. Three men are hurt: one of a club of
// the first round back for the second playoff turn, one of a club out of the playoffs two turns
// later, and one of the manager's club (Boston, in the first round) back for the second turn too.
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
        hurt(Man(1, kFirst), 1);
        hurt(Man(2, east.back()), 2);
        hurt(Man(3, QStringLiteral("Boston")), 1);
        built.Commit();
    }
    // The first club of the East.
    static inline const QString kFirst = QStringLiteral("New Jersey");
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
};

// The league played to `week` with Boston the manager's club: every skater.
std::map<QString, PlayoffMan> PlayoffMenAt(int week)
{
    PlayoffInjuryLeague fixture;
    EXPECT_TRUE(fixture.east.contains(QStringLiteral("Boston")));
    // In one transaction, as the maker plays them.
    Transaction played(fixture.league.db());
    PlayDemoPlayoffs(LeagueConnection(), {fixture.league.folder(), QStringLiteral("Boston"), week, 2012, 41});
    std::map<QString, PlayoffMan> men;
    for (Recordset rs = fixture.league.db().Query(QStringLiteral("SELECT Nom, Equipe, Injury, InjuryTime, PlayOffsMatch, LineNormal "
                                                                 "FROM tblJoueurs"));
         !rs.IsEOF(); rs.MoveNext())
        men[rs["Nom"].toString()] = {rs["Equipe"].toString(), rs["InjuryTime"].toInt(), rs["PlayOffsMatch"].toInt(),
                                     rs["LineNormal"].toInt(), rs["Injury"].toBool()};
    return men;
}

TEST(DemoPlayoffInjuries, AManIsBackTheWeekAfterHisLastAndAManHurtInAGameMissesTheNextOnes)
{
    std::vector<std::map<QString, PlayoffMan>> weeks;
    for (int week = 91; week <= 96; ++week)
        weeks.push_back(PlayoffMenAt(week));
    int healed = 0, hurtInAGame = 0;
    for (size_t w = 0; w + 1 < weeks.size(); ++w) {
        SCOPED_TRACE(91 + w);
        for (const auto& [nom, before] : weeks[w]) {
            const PlayoffMan& after = weeks[w + 1].at(nom);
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
        EXPECT_EQ(weeks[1].at(nom).place, nom.startsWith(QLatin1String("J1.")) ? 1 : 3);
        EXPECT_GT(weeks[2].at(nom).games, weeks[1].at(nom).games);
    }
    EXPECT_GE(healed, 3);
    EXPECT_GE(hurtInAGame, 1);
}

}  // namespace
