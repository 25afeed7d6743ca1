// A club plays as well picked as not: through the weeks the maker plays, it runs the picked club
// as its manager would, with the desk's own line builder, so that the club dresses the line-up a
// computer manager would have given it.
#include "demo/DemoLeague.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/LeagueDb.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <map>

namespace {

const QString kPickedClubKey = QStringLiteral("cle-club-choisi");

// What a club dresses for its games: the mean Overall of its skaters at places 1 to 18, and the
// Overall of its first goalie.
struct PickedClubLineUp {
    double skaters = 0;
    int goalie = 0;
};

// The league of `week` made with `picked` as the manager's club, and the line-up of each club asked.
std::map<QString, PickedClubLineUp> PickedClubLineUps(const QString& picked, int week, const QStringList& clubs)
{
    QTemporaryDir folder;
    DemoLeagueOptions o;
    o.folder = folder.path();
    o.week = week;
    o.team = picked;
    o.key = kPickedClubKey;
    QString error;
    EXPECT_TRUE(MakeDemoLeague(o, &error)) << error.toStdString();
    std::map<QString, PickedClubLineUp> out;
    auto db = LeagueDb::Open(DemoLeagueFilePath(o), kPickedClubKey);
    for (const QString& club : clubs)
        out[club] = {db->Scalar(QStringLiteral("SELECT avg(Overall) FROM tblJoueurs WHERE Equipe = ? AND LineNormal BETWEEN 1 AND 18"),
                                {club})
                         .toDouble(),
                     db->Scalar(QStringLiteral("SELECT Overall FROM tblGardiens WHERE Equipe = ? ORDER BY BenchPos, Nom LIMIT 1"), {club})
                         .toInt()};
    return out;
}

TEST(DemoPickedClub, SixClubsDressAsStrongALineUpPickedAsWhenAComputerManagerRunsThem)
{
    // Week 9: the camp is over and the computer managers have set their line-ups for the season,
    // by Overall; the camp's line-up favoured potential (young men, a young goalie).
    const int week = 9;
    const QStringList clubs{QStringLiteral("Boston"),     QStringLiteral("Toronto"),    QStringLiteral("Nashville"),
                            QStringLiteral("Buffalo"),    QStringLiteral("Washington"), QStringLiteral("Chicago")};
    const auto unpicked = PickedClubLineUps(QStringLiteral("Montreal"), week, clubs);
    for (const QString& club : clubs) {
        SCOPED_TRACE(club.toStdString());
        const PickedClubLineUp picked = PickedClubLineUps(club, week, {club}).at(club);
        const PickedClubLineUp& computer = unpicked.at(club);
        // The two builders order equal ratings their own way.
        EXPECT_GE(picked.skaters, computer.skaters - 0.5);
        EXPECT_GE(picked.goalie, computer.goalie);
    }
}

}  // namespace
