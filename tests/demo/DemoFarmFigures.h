#pragma once
// What a manager sees of a club and its farm in a demo league: who holds the places of another
// position while a man of that position waits on the farm, a farm skater stronger than a dressed
// one of his position, and games that add up to more than the season has had.
#include "demo/DemoLeague.h"
#include "platform/LeagueDb.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace farmfigures {

inline const QString kFarmFiguresKey = QStringLiteral("cle-ferme");

// The places of the defence pairs; the other places 1 to 18 are the forwards'.
inline const char* const kDefencePlaces = "(4, 5, 9, 10, 14, 15)";

inline int FarmFiguresCount(LeagueDb& db, const QString& sql, const Params& params)
{
    return db.Scalar(sql, params).toInt();
}

// Healthy skaters of `club` on places of the other family (a forward on a defence place, a
// defenceman on a forward place) while a healthy man of that family, not on waivers, is on its farm.
inline int OutOfPositionWithTheFarmAtHand(LeagueDb& db, const QString& club)
{
    const QString farmHas = QStringLiteral("SELECT count(*) FROM tblJoueurs WHERE Equipe = ? AND Injury = 0 AND Ballot = 0 "
                                           "AND LineNormal > 22 AND Position %1 'D'");
    const QString onPlaces = QStringLiteral("SELECT count(*) FROM tblJoueurs WHERE Equipe = ? AND Injury = 0 AND Position %1 'D' "
                                            "AND LineNormal BETWEEN 1 AND 18 AND LineNormal %2 IN %3");
    int out = 0;
    if (FarmFiguresCount(db, farmHas.arg(QStringLiteral("=")), {club}) > 0)
        out += FarmFiguresCount(db, onPlaces.arg(QStringLiteral("<>"), QString(), QLatin1String(kDefencePlaces)), {club});
    if (FarmFiguresCount(db, farmHas.arg(QStringLiteral("<>")), {club}) > 0)
        out += FarmFiguresCount(db, onPlaces.arg(QStringLiteral("="), QStringLiteral("NOT"), QLatin1String(kDefencePlaces)), {club});
    return out;
}

// Healthy skaters of `club` dressed (places 1 to 22).
inline int HealthyDressed(LeagueDb& db, const QString& club)
{
    return FarmFiguresCount(db, QStringLiteral("SELECT count(*) FROM tblJoueurs WHERE Equipe = ? AND Injury = 0 AND LineNormal BETWEEN 1 AND 22"),
                            {club});
}

// Healthy farm skaters of `club`, not on waivers, stronger (Overall) than the weakest healthy
// dressed skater of their position.
inline int StrongerOnTheFarm(LeagueDb& db, const QString& club)
{
    return FarmFiguresCount(db, QStringLiteral("SELECT count(*) FROM tblJoueurs f WHERE f.Equipe = ? AND f.LineNormal > 22 AND f.Injury = 0 "
                                               "AND f.Ballot = 0 AND f.Overall > (SELECT min(d.Overall) FROM tblJoueurs d "
                                               "WHERE d.Equipe = f.Equipe AND d.Position = f.Position AND d.Injury = 0 "
                                               "AND d.LineNormal BETWEEN 1 AND 22)"),
                            {club});
}

// Those men, each "Nom Pos Overall exp Experience over Nom Overall exp Experience" (the weakest
// dressed man of his position).
inline QStringList StrongerOnTheFarmMen(LeagueDb& db, const QString& club)
{
    QStringList out;
    for (Recordset rs = db.Query(QStringLiteral("SELECT f.Nom, f.Position, f.Overall, f.Experience, f.LineNormal, (SELECT d.Nom FROM tblJoueurs d "
                                                "WHERE d.Equipe = f.Equipe AND d.Position = f.Position AND d.Injury = 0 AND d.LineNormal "
                                                "BETWEEN 1 AND 22 ORDER BY d.Overall LIMIT 1) AS Weakest FROM tblJoueurs f WHERE f.Equipe = ? "
                                                "AND f.LineNormal > 22 AND f.Injury = 0 AND f.Ballot = 0 AND f.Overall > (SELECT min(d.Overall) "
                                                "FROM tblJoueurs d WHERE d.Equipe = f.Equipe AND d.Position = f.Position AND d.Injury = 0 "
                                                "AND d.LineNormal BETWEEN 1 AND 22)"),
                                 {club});
         !rs.IsEOF(); rs.MoveNext()) {
        Recordset w = db.Query(QStringLiteral("SELECT Nom, Overall, Experience, LineNormal FROM tblJoueurs WHERE Nom = ?"), {rs["Weakest"]});
        out << QStringLiteral("%1 %2 %3 exp %4 at %5 over %6 %7 exp %8 at %9")
                   .arg(rs["Nom"].toString(), rs["Position"].toString(), rs["Overall"].toString(), rs["Experience"].toString(),
                        rs["LineNormal"].toString(), w["Nom"].toString(), w["Overall"].toString(), w["Experience"].toString(),
                        w["LineNormal"].toString());
    }
    return out;
}

// The most games a club has played this season.
inline int SeasonGames(LeagueDb& db)
{
    return FarmFiguresCount(db, QStringLiteral("SELECT max(\"Match\") FROM tblTeam"), {});
}

// Players, skaters and goalies of every club, free agents and prospects, whose games with a club
// and on a farm add up to more than the season has had: "Nom CurMatch+MinMatch".
inline QStringList MoreGamesThanTheSeason(LeagueDb& db)
{
    QStringList out;
    const int season = SeasonGames(db);
    for (const char* table : {"tblJoueurs", "tblGardiens"})
        for (Recordset rs = db.Query(QStringLiteral("SELECT Nom, CurMatch, MinMatch FROM %1 WHERE CurMatch + MinMatch > ? ORDER BY Nom")
                                         .arg(QLatin1String(table)),
                                     {season});
             !rs.IsEOF(); rs.MoveNext())
            out << QStringLiteral("%1 %2+%3").arg(rs["Nom"].toString(), rs["CurMatch"].toString(), rs["MinMatch"].toString());
    return out;
}

// The demo league of a seed and a week made with `club` picked, opened on its own.
inline std::shared_ptr<LeagueDb> FarmFiguresLeague(QTemporaryDir& folder, quint32 seed, int week, const QString& club)
{
    DemoLeagueOptions o;
    o.folder = folder.path();
    o.week = week;
    o.seed = seed;
    o.team = club;
    o.key = kFarmFiguresKey;
    QString error;
    EXPECT_TRUE(MakeDemoLeague(o, &error)) << error.toStdString();
    return LeagueDb::Open(DemoLeagueFilePath(o), kFarmFiguresKey);
}

}  // namespace farmfigures
