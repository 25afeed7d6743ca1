#include "DemoPageFive.h"
#include "demo/DemoLeague.h"
#include "demo/DemoPaper.h"
#include "demo/DemoPictures.h"
#include "data/LeagueSchema.h"
#include "playoffs/PlayoffBracket.h"
#include "season/Bracket.h"
#include "art/DeskArt.h"
#include "desk/NewsPictures.h"
#include "platform/LeagueDb.h"
#include "shell/NewsStep.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

// Every figure of a demo league follows from the games played, whatever week the league is made
// for, and the league made for week W is the one played to W.

namespace {

const char* const kInvariantKey = "cle-invariants";

struct MadeLeague {
    QTemporaryDir dir;
    std::shared_ptr<LeagueDb> db;
};

std::unique_ptr<MadeLeague> MakeLeague(int week, quint32 seed, const QString& team)
{
    auto made = std::make_unique<MadeLeague>();
    DemoLeagueOptions o;
    o.folder = made->dir.path();
    o.week = week;
    o.seed = seed;
    o.team = team;
    o.key = QString::fromLatin1(kInvariantKey);
    QString error;
    EXPECT_TRUE(MakeDemoLeague(o, &error)) << error.toStdString();
    made->db = LeagueDb::Open(DemoLeagueFilePath(o), o.key);
    return made;
}

double Num(LeagueDb& db, const char* sql, const Params& params = {})
{
    return db.Scalar(QString::fromLatin1(sql), params).toDouble();
}

bool IsClub(LeagueDb& db, const QString& key)
{
    return Num(db, "SELECT count(*) FROM tblTeam WHERE Equipe = ?", {key}) > 0;
}

QStringList Rows(LeagueDb& db, const char* sql)
{
    QStringList out;
    Recordset rs = db.Query(QString::fromLatin1(sql));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QStringList fields;
        for (int i = 0; i < rs.FieldCount(); ++i)
            fields << rs.Field(rs.FieldName(i)).toString();
        out << fields.join(QLatin1Char('|'));
    }
    return out;
}

// The finance statement adds up, every line over the season so far.
void ExpectStatementAddsUp(LeagueDb& db)
{
    Recordset t = db.Query(QStringLiteral("SELECT * FROM tblTeam ORDER BY Equipe"));
    for (; !t.IsEOF(); t.MoveNext()) {
        const QString key = t["Equipe"].toString();
        SCOPED_TRACE(key.toStdString());
        const double revenues = t["RevBillets"].toDouble() + t["RevBiere"].toDouble() + t["RevHotDogs"].toDouble()
                                + t["RevConc"].toDouble() + t["RevAcces"].toDouble();
        const double expenses = t["PasSalaire"].toDouble() + t["PasSalaireResSplit"].toDouble()
                                + t["PasEmploySplit"].toDouble() + t["PasBailSplit"].toDouble()
                                + t["PasTaxSplit"].toDouble();
        EXPECT_DOUBLE_EQ(t["Actif"].toDouble(), t["ActifInitial"].toDouble() + revenues);
        EXPECT_DOUBLE_EQ(t["Passif"].toDouble(), t["PassifInitial"].toDouble() + expenses);
        EXPECT_DOUBLE_EQ(t["Balance"].toDouble(), t["Actif"].toDouble() - t["Passif"].toDouble());
        // A week's staff cost is a 118th of the year's: the season so far is never the year.
        EXPECT_LT(t["PasEmploySplit"].toDouble(), t["PasEmploy"].toDouble());
    }
}

// Streaks follow the results in calendar order: wins counted up, losses of any kind down.
void ExpectStreaksFollowResults(LeagueDb& db)
{
    std::map<QString, int> streak;
    Recordset g = db.Query(QStringLiteral("SELECT * FROM tblSchedule WHERE Done = 1 AND Camp = 0 AND NoAuto < 1293 "
                                          "ORDER BY Round, NoAuto"));
    for (; !g.IsEOF(); g.MoveNext()) {
        const bool homeWon = g["ScoreHome"].toInt() > g["ScoreAway"].toInt();
        for (const auto& [side, won] : {std::pair(g["Home"].toString(), homeWon), std::pair(g["Away"].toString(), !homeWon)}) {
            int& s = streak[side];
            s = won ? (s > 0 ? s + 1 : 1) : (s < 0 ? s - 1 : -1);
        }
    }
    Recordset t = db.Query(QStringLiteral("SELECT Equipe, SequenceStyle FROM tblTeam"));
    for (; !t.IsEOF(); t.MoveNext())
        EXPECT_EQ(t["SequenceStyle"].toInt(), streak[t["Equipe"].toString()]) << t["Equipe"].toString().toStdString();
}

// ---------------------------------------------------------------- the season's figures
// What the desk's screens read of the season so far: the last week, the gate, the Cup's winners,
// the farm clubs and the playoffs.

// A game played: done, with a winner. A playoff game done without a score is one its series did
// not need (ExpectPlayoffGamesDoneAsTheirSeriesNeed).
const char* const kPlayedGame = "Done = 1 AND Camp = 0 AND NOT (ScoreHome = 0 AND ScoreAway = 0)";

// The week whose figures the league delivered for week W holds: W - 1 in the season, and in the
// playoffs the last week in which games were played (the last days of the final, once it is
// won, have none).
int LastPlayedWeek(LeagueDb& db, int week)
{
    if (week <= 91)
        return week - 1;
    return db.Scalar(QStringLiteral("SELECT max(Round) FROM tblSchedule WHERE %1 AND Round < ?").arg(QLatin1String(kPlayedGame)),
                     {week})
        .toInt();
}

// The league delivered for week W holds the figures of its last week's games: every club's and
// every player's. The opening turn lets the camp's figures go, so the checks start after it.
void ExpectWeekFiguresAreTheLastWeeks(LeagueDb& db, int week)
{
    if (week <= 8)
        return;
    const int last = LastPlayedWeek(db, week);
    const QString played = QString::fromLatin1(kPlayedGame);
    Recordset t = db.Query(QStringLiteral("SELECT Equipe, WeekMatch, WeekBP, WeekBC FROM tblTeam ORDER BY Equipe"));
    for (; !t.IsEOF(); t.MoveNext()) {
        const QString key = t["Equipe"].toString();
        SCOPED_TRACE(key.toStdString());
        const Params p{last, key, key};
        const QString games = QStringLiteral("FROM tblSchedule WHERE %1 AND Round = ? AND (Home = ? OR Away = ?)").arg(played);
        EXPECT_EQ(t["WeekMatch"].toInt(), db.Scalar(QStringLiteral("SELECT count(*) ") + games, p).toInt());
        const QString scored = QStringLiteral("SELECT coalesce(sum(CASE WHEN Home = ? THEN ScoreHome ELSE ScoreAway END), 0) ");
        const QString allowed = QStringLiteral("SELECT coalesce(sum(CASE WHEN Home = ? THEN ScoreAway ELSE ScoreHome END), 0) ");
        EXPECT_EQ(t["WeekBP"].toInt(), db.Scalar(scored + games, {key, last, key, key}).toInt());
        EXPECT_EQ(t["WeekBC"].toInt(), db.Scalar(allowed + games, {key, last, key, key}).toInt());
    }
    const double games = db.Scalar(QStringLiteral("SELECT count(*) FROM tblSchedule WHERE %1 AND Round = ?").arg(played), {last})
                             .toDouble();
    // A week always has games, but the all-star break.
    if (last != 59) {
        EXPECT_GT(games, 0);
    }
    EXPECT_EQ(Num(db, "SELECT sum(WeekMatch) FROM tblGardiens"), 2 * games);
    // Every goal is a skater's, except the one a shoot-out adds to the winner's score.
    const double goals = db.Scalar(QStringLiteral("SELECT coalesce(sum(ScoreHome + ScoreAway), 0) FROM tblSchedule "
                                                  "WHERE %1 AND Round = ?").arg(played), {last})
                             .toDouble();
    const double skaterGoals = Num(db, "SELECT sum(WeekButs) FROM tblJoueurs");
    EXPECT_EQ(skaterGoals, goals - Num(db, "SELECT sum(WeekDF) FROM tblTeam"));
    EXPECT_EQ(Num(db, "SELECT sum(WeekBC) FROM tblGardiens"), skaterGoals);
}

// Each home game played brings its gate, the playoffs' as the season's; no game, no money.
void ExpectGateOfEveryHomeGame(LeagueDb& db)
{
    Recordset t = db.Query(QStringLiteral("SELECT Equipe, RevAcces, RevBillets FROM tblTeam ORDER BY Equipe"));
    for (; !t.IsEOF(); t.MoveNext()) {
        const QString key = t["Equipe"].toString();
        SCOPED_TRACE(key.toStdString());
        const double homeGames =
            db.Scalar(QStringLiteral("SELECT count(*) FROM tblSchedule WHERE %1 AND Home = ?").arg(QLatin1String(kPlayedGame)), {key})
                .toDouble();
        EXPECT_DOUBLE_EQ(t["RevAcces"].toDouble(), 40000.0 * homeGames);
        EXPECT_EQ(t["RevBillets"].toDouble() > 0, homeGames > 0);
    }
}

// One Cup winner and one finalist a year, the years without a gap, the newest that of the last
// playoffs played: the spring the season began in, or this season's once its final is won.
void ExpectOneCupWinnerAYear(LeagueDb& db)
{
    const double begins = Num(db, "SELECT CurrentYear FROM tblSettings");
    const bool crowned = Num(db, "SELECT count(*) FROM tblTeam WHERE WonCup = 1") > 0;
    for (const char* award : {"Stanley", "Finaliste"}) {
        SCOPED_TRACE(award);
        const Params p{QString::fromLatin1(award)};
        const double rows = db.Scalar(QStringLiteral("SELECT count(*) FROM tblTrophees WHERE Award = ?"), p).toDouble();
        const double years = db.Scalar(QStringLiteral("SELECT count(DISTINCT Year) FROM tblTrophees WHERE Award = ?"), p).toDouble();
        const double newest = db.Scalar(QStringLiteral("SELECT max(Year) FROM tblTrophees WHERE Award = ?"), p).toDouble();
        const double oldest = db.Scalar(QStringLiteral("SELECT min(Year) FROM tblTrophees WHERE Award = ?"), p).toDouble();
        EXPECT_GT(rows, 0);
        EXPECT_EQ(years, rows);
        EXPECT_EQ(newest - oldest + 1, rows);
        EXPECT_EQ(newest, crowned ? begins + 1 : begins);
    }
}

// The farm clubs' goalies played their games: one goalie and one decision a game, the farm
// clubs' wins, and sixty minutes a game (sixty-five with overtime). A goalie keeps the farm games
// he played when he comes up or changes clubs, so the games add up over the league.
void ExpectFarmGoaliesAddUpToTheFarmClub(LeagueDb& db)
{
    Recordset c = db.Query(QStringLiteral("SELECT coalesce(sum(CurGames), 0) AS Games, coalesce(sum(CurWins), 0) AS Wins "
                                          "FROM tblCoach WHERE Rank = 4"));
    const QString goalies = QStringLiteral("FROM tblGardiens WHERE Equipe NOT LIKE 'Prospect%'");
    Recordset g = db.Query(QStringLiteral("SELECT coalesce(sum(MinMatch), 0) AS Games, coalesce(sum(MinV), 0) AS V, "
                                          "coalesce(sum(MinV + MinD + MinDF + MinDP), 0) AS Decisions ")
                           + goalies);
    const int games = c["Games"].toInt();
    EXPECT_EQ(g["Games"].toInt(), games);
    EXPECT_EQ(g["Decisions"].toInt(), games);
    EXPECT_EQ(g["V"].toInt(), c["Wins"].toInt());
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT count(*) ") + goalies
                        + QStringLiteral(" AND (MinMinutes < 60 * MinMatch OR MinMinutes > 65 * MinMatch "
                                         "OR MinV + MinD + MinDF + MinDP <> MinMatch)"))
                  .toInt(),
              0);
}

// The manager's playoffs are his club's: in his first season, one appearance once his club is in
// the bracket, and a Cup once it wins the final.
void ExpectManagersPlayoffsAreHisClubs(LeagueDb& db, int week)
{
    const QString user = db.Scalar(QStringLiteral("SELECT Team FROM tblSettings")).toString();
    Recordset gm = db.Query(QStringLiteral("SELECT PlayOffs, Cup FROM tblMultiGM WHERE Equipe = ?"), {user});
    ASSERT_FALSE(gm.IsEOF());
    const int clubGames = db.Scalar(QStringLiteral("SELECT count(*) FROM tblSchedule WHERE NoAuto >= 1293 AND %1 "
                                                   "AND (Home = ? OR Away = ?)").arg(QLatin1String(kPlayedGame)),
                                    {user, user})
                              .toInt();
    const bool qualified = week >= 91 && db.Scalar(QStringLiteral("SELECT RankConf FROM tblTeam WHERE Equipe = ?"), {user}).toInt() < 9;
    EXPECT_EQ(gm["PlayOffs"].toInt(), qualified ? 1 : 0) << clubGames << " playoff games";
    EXPECT_TRUE(qualified || clubGames == 0);
    EXPECT_EQ(gm["Cup"].toInt(), db.Scalar(QStringLiteral("SELECT WonCup FROM tblTeam WHERE Equipe = ?"), {user}).toInt());
    // Every club that made the playoffs counts the appearance for its manager.
    EXPECT_EQ(Num(db, "SELECT count(*) FROM tblMultiGM m JOIN tblTeam t ON t.Equipe = m.Equipe "
                      "WHERE m.PlayOffs = 0 AND t.RankConf < 9 AND ? >= 91", {week}),
              0);
}

// The manager's career record in the settings is his club's, as in the managers' table: the
// season's games and wins so far (this is his first season, counted from its start, so the
// career rating never divides by no season), its playoff appearance and its Cup.
void ExpectManagersCareerIsHisClubs(LeagueDb& db)
{
    Recordset s = db.Query(QStringLiteral("SELECT * FROM tblSettings"));
    const QString user = s["Team"].toString();
    Recordset club = db.Query(QStringLiteral("SELECT Match, V FROM tblTeam WHERE Equipe = ?"), {user});
    Recordset gm = db.Query(QStringLiteral("SELECT Match, V, PlayOffs, Cup FROM tblMultiGM WHERE Equipe = ?"), {user});
    ASSERT_FALSE(club.IsEOF());
    ASSERT_FALSE(gm.IsEOF());
    EXPECT_EQ(s["Year"].toInt(), 1);
    EXPECT_EQ(s["Games"].toInt(), club["Match"].toInt());
    EXPECT_EQ(s["W"].toInt(), club["V"].toInt());
    EXPECT_EQ(s["Games"].toInt(), gm["Match"].toInt());
    EXPECT_EQ(s["W"].toInt(), gm["V"].toInt());
    EXPECT_EQ(s["PlayOffApp"].toInt(), gm["PlayOffs"].toInt());
    EXPECT_EQ(s["Cup"].toInt(), gm["Cup"].toInt());
}

// Goals of each kind, period by period: a tying goal is a goal that levels the score (a game
// level after regulation at 1-1 or more had one), and a shoot-out goal is the one that decides
// a shoot-out (one a shoot-out, none in the playoffs, which have none).
void ExpectGoalKinds(LeagueDb& db, int week)
{
    // The season's figures are its games'; the week's those of the week before the turn (the
    // camp's, before the season, count in no club's record). The players' prefix, the clubs', the
    // games.
    struct Period {
        QString prefix, clubPrefix, games;
    };
    std::vector<Period> periods{{QStringLiteral("Cur"), QString(), QStringLiteral("NoAuto < 1293")}};
    if (week > 8)
        periods.push_back({QStringLiteral("Week"), QStringLiteral("Week"), QStringLiteral("Round = %1").arg(LastPlayedWeek(db, week))});
    for (const auto& [prefix, clubPrefix, rounds] : periods) {
        SCOPED_TRACE(prefix.toStdString());
        const double afterRegulation =
            db.Scalar(QStringLiteral("SELECT coalesce(sum(%1DP + %1DF), 0) FROM tblTeam").arg(clubPrefix)).toDouble();
        const double shootouts =
            db.Scalar(QStringLiteral("SELECT coalesce(sum(%1DF), 0) FROM tblTeam").arg(clubPrefix)).toDouble();
        const double oneNil = db.Scalar(QStringLiteral("SELECT count(*) FROM tblSchedule WHERE %1 AND %2 AND ScoreHome + ScoreAway = 1")
                                            .arg(QLatin1String(kPlayedGame), rounds))
                                  .toDouble();
        const double tying = db.Scalar(QStringLiteral("SELECT sum(%1BE) FROM tblJoueurs").arg(prefix)).toDouble();
        EXPECT_GE(tying, afterRegulation - oneNil);
        EXPECT_LE(tying, db.Scalar(QStringLiteral("SELECT sum(%1Buts) FROM tblJoueurs").arg(prefix)).toDouble());
        EXPECT_EQ(db.Scalar(QStringLiteral("SELECT sum(%1BF) FROM tblJoueurs").arg(prefix)).toDouble(), shootouts);
    }
    if (week >= 20) {
        EXPECT_GT(Num(db, "SELECT sum(CurBE) FROM tblJoueurs"), 0);
        EXPECT_GT(Num(db, "SELECT sum(CurBF) FROM tblJoueurs"), 0);
    }
    EXPECT_EQ(Num(db, "SELECT sum(PlayOffsBF) FROM tblJoueurs"), 0);
}

// Playoff goals are of the season's kinds: one game-winner a game (no shoot-outs), tying goals,
// power-play and short-handed goals, with their assists.
void ExpectPlayoffGoalsOfEveryKind(LeagueDb& db)
{
    const double games = db.Scalar(QStringLiteral("SELECT count(*) FROM tblSchedule WHERE NoAuto >= 1293 AND %1")
                                       .arg(QLatin1String(kPlayedGame)))
                             .toDouble();
    EXPECT_EQ(Num(db, "SELECT sum(PlayOffsBG) FROM tblJoueurs"), games);
    if (Num(db, "SELECT sum(PlayOffsButs) FROM tblJoueurs") < 150)
        return;
    for (const char* kind : {"BAN", "BDN", "BE", "BANA"})
        EXPECT_GT(Num(db, QStringLiteral("SELECT sum(PlayOffs%1) FROM tblJoueurs").arg(QLatin1String(kind)).toLatin1().constData()), 0)
            << kind;
    EXPECT_LE(Num(db, "SELECT sum(PlayOffsBANA) FROM tblJoueurs"), 2 * Num(db, "SELECT sum(PlayOffsBAN) FROM tblJoueurs"));
}

// A series plays its games in order until a side has four wins: every game done with a score has
// a winner and came while the series was still open, every game of a week gone by that the open
// series needed was played, and the games it no longer needs are done without a score as soon as
// a side has four wins, whatever their week. A game not done has no score.
void ExpectPlayoffGamesDoneAsTheirSeriesNeed(LeagueDb& db, int week)
{
    int played = 0;
    for (int series = 1; series <= 15; ++series) {
        SCOPED_TRACE(series);
        const QString team1 = db.Scalar(QStringLiteral("SELECT Home FROM tblSchedule WHERE NoAuto = ?"),
                                        {PlayoffGameNo(series, 1)})
                                  .toString();
        const bool filled = IsClub(db, team1);
        int wins[2] = {0, 0};
        for (int game = 1; game <= 7; ++game) {
            SCOPED_TRACE(game);
            Recordset g = db.Query(QStringLiteral("SELECT * FROM tblSchedule WHERE NoAuto = ?"), {PlayoffGameNo(series, game)});
            ASSERT_FALSE(g.IsEOF());
            const bool open = wins[0] < 4 && wins[1] < 4;
            const int home = g["ScoreHome"].toInt(), away = g["ScoreAway"].toInt();
            const bool scored = home != 0 || away != 0;
            if (!g["Done"].toBool()) {
                EXPECT_FALSE(scored);
                EXPECT_TRUE(open) << "a game of a series already won is left to play";
                EXPECT_FALSE(filled && g["Round"].toInt() < week) << "a game the series needed was not played";
            } else if (scored) {
                ++played;
                EXPECT_TRUE(open) << "a game after the series was won is stored as played";
                EXPECT_NE(home, away);
                EXPECT_LT(g["Round"].toInt(), week);
                const bool homeWon = home > away;
                ++wins[homeWon == Team1AtHome(game) ? 0 : 1];
            } else {
                EXPECT_FALSE(open) << "a game done without a score before its series was won";
            }
        }
        const QString winner = db.Scalar(QStringLiteral("SELECT Winner FROM tblPlayOffStruct WHERE Serie = ?"),
                                         {PlayoffSeriesName(series)})
                                   .toString();
        if (wins[0] == 4 || wins[1] == 4) {
            const QString second = db.Scalar(QStringLiteral("SELECT Away FROM tblSchedule WHERE NoAuto = ?"),
                                             {PlayoffGameNo(series, 1)})
                                       .toString();
            EXPECT_EQ(winner, wins[0] == 4 ? team1 : second);
        } else {
            EXPECT_EQ(winner, QStringLiteral("NA"));
        }
    }
    EXPECT_EQ(played > 0, week > 91);
}

// What the desk reads as a club's games to come (the first game not done: the goalies' plan, the
// matchups' next opponents, the trips, the date of a trade) holds nothing for a club that is out:
// one the playoffs did not take, or one that lost its series. Once the Cup is won no game is left,
// and no trip of the manager's is planned to a game that was not played.
void ExpectClubsOutHaveNoGameToCome(LeagueDb& db, int week)
{
    if (week < 91)
        return;
    QStringList out = Rows(db, "SELECT Equipe FROM tblTeam WHERE Equipe NOT IN (SELECT Home FROM tblSchedule "
                               "WHERE NoAuto BETWEEN 1293 AND 1300 UNION SELECT Away FROM tblSchedule "
                               "WHERE NoAuto BETWEEN 1293 AND 1300)");
    EXPECT_EQ(out.size(), 14);
    for (int series = 1; series <= 15; ++series) {
        const QString winner = db.Scalar(QStringLiteral("SELECT Winner FROM tblPlayOffStruct WHERE Serie = ?"),
                                         {PlayoffSeriesName(series)})
                                   .toString();
        if (winner == QLatin1String("NA"))
            continue;
        Recordset first = db.Query(QStringLiteral("SELECT Home, Away FROM tblSchedule WHERE NoAuto = ?"),
                                   {PlayoffGameNo(series, 1)});
        out << (first["Home"].toString() == winner ? first["Away"].toString() : first["Home"].toString());
    }
    for (const QString& club : out)
        EXPECT_EQ(Num(db, "SELECT count(*) FROM tblSchedule WHERE Done = 0 AND (Home = ? OR Away = ?)", {club, club}), 0)
            << club.toStdString() << " is out";
    if (week == 119) {
        EXPECT_EQ(Num(db, "SELECT count(*) FROM tblSchedule WHERE Done = 0"), 0);
    }
    // The manager's trips still to make go to games still to play or played.
    const QString user = db.Scalar(QStringLiteral("SELECT Team FROM tblSettings")).toString();
    EXPECT_EQ(Num(db, "SELECT count(*) FROM tblVoyage v WHERE Done = 0 AND NOT EXISTS (SELECT 1 FROM tblSchedule s "
                      "WHERE s.Round = v.Round AND (s.Home = ? OR s.Away = ?) "
                      "AND NOT (s.Done = 1 AND s.ScoreHome = 0 AND s.ScoreAway = 0))",
                  {user, user}),
              0);
}

// The past seasons the maker invents are one history: a manager's Cups are the Cups his club won
// in his years in office, and each final his club reached then was a playoff appearance of his.
void ExpectManagersRecordsAreTheCupHistory(LeagueDb& db)
{
    const int begins = db.Scalar(QStringLiteral("SELECT CurrentYear FROM tblSettings")).toInt();
    Recordset gm = db.Query(QStringLiteral("SELECT Equipe, Years, PlayOffs, Cup FROM tblMultiGM ORDER BY Equipe"));
    int cups = 0;
    for (; !gm.IsEOF(); gm.MoveNext()) {
        const QString club = gm["Equipe"].toString();
        const int years = gm["Years"].toInt();
        SCOPED_TRACE(QStringLiteral("%1, %2 years").arg(club).arg(years).toStdString());
        // His first season's playoffs ended in the spring of begins + 2 - years.
        const Params inOffice{club, begins + 2 - years};
        const int won = db.Scalar(QStringLiteral("SELECT count(*) FROM tblTrophees WHERE Award = 'Stanley' AND Name1 = ? "
                                                 "AND Year >= ?"),
                                  inOffice)
                            .toInt();
        const int finals = db.Scalar(QStringLiteral("SELECT count(DISTINCT Year) FROM tblTrophees WHERE Award IN "
                                                    "('Stanley', 'Finaliste') AND Name1 = ? AND Year >= ?"),
                                     inOffice)
                               .toInt();
        EXPECT_EQ(gm["Cup"].toInt(), won);
        EXPECT_GE(gm["PlayOffs"].toInt(), finals);
        EXPECT_LE(gm["PlayOffs"].toInt(), years);
        cups += won;
    }
    // Some manager won a Cup he keeps: the history is not made agree by leaving it out.
    EXPECT_GT(cups, 0);
}

// The league year's charges (lease, staff, taxes) are a 118th of the year's for each week played
// to the week delivered, the playoff weeks as the season's.
void ExpectYearlyExpensesToTheWeek(LeagueDb& db, int week)
{
    Recordset t = db.Query(QStringLiteral("SELECT * FROM tblTeam ORDER BY Equipe"));
    for (; !t.IsEOF(); t.MoveNext()) {
        SCOPED_TRACE(t["Equipe"].toString().toStdString());
        for (const char* line : {"PasBail", "PasEmploy", "PasTax"}) {
            SCOPED_TRACE(line);
            const double year = t[QString::fromLatin1(line)].toDouble();
            const double charged = t[QString::fromLatin1(line) + QStringLiteral("Split")].toDouble();
            // Each week's share is rounded to the dollar.
            EXPECT_NEAR(charged, year * (week - 1) / 118.0, 0.5 * (week - 1));
        }
    }
}

// The offline site lists the games played and those to come, never a game nobody played: of the
// playoffs, the games played and those the open series may still need.
void ExpectSiteListsTheGamesPlayed(LeagueDb& db, const QString& folder, int week)
{
    QFile page(folder + QStringLiteral("/Site/CalendrierComplet.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    EXPECT_FALSE(html.contains(QStringLiteral(">0 – 0<")));
    if (week == 119) {
        EXPECT_FALSE(html.contains(QStringLiteral("à venir")));
    }
    const QString clubs = QStringLiteral("Home IN (SELECT Equipe FROM tblTeam) AND Away IN (SELECT Equipe FROM tblTeam)");
    const int played = db.Scalar(QStringLiteral("SELECT count(*) FROM tblSchedule WHERE NoAuto >= 1293 AND %1 AND %2")
                                     .arg(QLatin1String(kPlayedGame), clubs))
                           .toInt();
    const int toCome = db.Scalar(QStringLiteral("SELECT count(*) FROM tblSchedule WHERE NoAuto >= 1293 AND Done = 0 AND %1")
                                     .arg(clubs))
                           .toInt();
    EXPECT_EQ(html.count(QStringLiteral("<td>Séries</td>")), played + toCome);
}

void ExpectSeasonFiguresAgree(LeagueDb& db, int week)
{
    {
        SCOPED_TRACE("playoff games done as their series need");
        ExpectPlayoffGamesDoneAsTheirSeriesNeed(db, week);
    }
    {
        SCOPED_TRACE("no game to come for a club that is out");
        ExpectClubsOutHaveNoGameToCome(db, week);
    }
    {
        SCOPED_TRACE("managers' Cups");
        ExpectManagersRecordsAreTheCupHistory(db);
    }
    {
        SCOPED_TRACE("page 5");
        ExpectPageFiveTrue(db, week);
    }
    {
        SCOPED_TRACE("yearly expenses");
        ExpectYearlyExpensesToTheWeek(db, week);
    }
    {
        SCOPED_TRACE("last week's figures");
        ExpectWeekFiguresAreTheLastWeeks(db, week);
    }
    {
        SCOPED_TRACE("gate");
        ExpectGateOfEveryHomeGame(db);
    }
    {
        SCOPED_TRACE("Cup winners");
        ExpectOneCupWinnerAYear(db);
    }
    {
        SCOPED_TRACE("farm goalies");
        ExpectFarmGoaliesAddUpToTheFarmClub(db);
    }
    {
        SCOPED_TRACE("manager's playoffs");
        ExpectManagersPlayoffsAreHisClubs(db, week);
    }
    {
        SCOPED_TRACE("manager's career");
        ExpectManagersCareerIsHisClubs(db);
    }
    {
        SCOPED_TRACE("goal kinds");
        ExpectGoalKinds(db, week);
    }
    {
        SCOPED_TRACE("playoff goals");
        ExpectPlayoffGoalsOfEveryKind(db);
    }
}

void ExpectLeagueInvariants(LeagueDb& db, int week, const QStringList& campRookies)
{
    // Goals: every goal of a skater is a goal against a goalie, and a club's goals are its
    // skaters' plus one for each shoot-out it won (one per shoot-out lost by the other side).
    const double skaterGoals = Num(db, "SELECT sum(CurButs) FROM tblJoueurs");
    EXPECT_EQ(Num(db, "SELECT sum(BP) FROM tblTeam"), skaterGoals + Num(db, "SELECT sum(DF) FROM tblTeam"));
    EXPECT_EQ(Num(db, "SELECT sum(CurBC) FROM tblGardiens"), skaterGoals);
    EXPECT_EQ(Num(db, "SELECT sum(CurPasses) FROM tblJoueurs") <= 2 * skaterGoals, true);
    // The goalies' record is the clubs': a goalie's record goes with him when he changes clubs.
    for (const char* f : {"V", "D", "DF", "DP", "Match"})
        EXPECT_EQ(Num(db, QStringLiteral("SELECT sum(Cur%1) FROM tblGardiens").arg(QLatin1String(f)).toLatin1().constData()),
                  Num(db, QStringLiteral("SELECT sum(%1) FROM tblTeam").arg(QLatin1String(f)).toLatin1().constData()))
            << f;
    // The manager's record is his club's: this is his first season.
    const QString user = db.Scalar(QStringLiteral("SELECT Team FROM tblSettings")).toString();
    Recordset gm = db.Query(QStringLiteral("SELECT * FROM tblMultiGM WHERE Equipe = ?"), {user});
    Recordset club = db.Query(QStringLiteral("SELECT * FROM tblTeam WHERE Equipe = ?"), {user});
    ASSERT_FALSE(gm.IsEOF());
    EXPECT_EQ(gm["Match"].toInt(), club["Match"].toInt());
    EXPECT_EQ(gm["V"].toInt(), club["V"].toInt());
    EXPECT_EQ(gm["D"].toInt(), club["D"].toInt() + club["DF"].toInt() + club["DP"].toInt());
    ExpectStatementAddsUp(db);
    ExpectStreaksFollowResults(db);
    // The rookie camp has rated, from week 2 on, every rookie the organisations had at the camp;
    // those the clubs take on later come after it.
    const QStringList unrated = Rows(db, "SELECT Nom FROM tblJoueurs WHERE Experience = 0 AND RookEnergie = 0 "
                                         "AND (Equipe IN (SELECT Equipe FROM tblTeam) OR Equipe LIKE 'Prospect %')");
    ASSERT_FALSE(campRookies.isEmpty());
    for (const QString& row : unrated)
        EXPECT_FALSE(week >= 2 && campRookies.contains(row)) << row.toStdString();
    // Playoff figures: the skaters' goals are the games' scores, and a defenceman seldom scores.
    EXPECT_EQ(Num(db, "SELECT sum(PlayOffsButs) FROM tblJoueurs"),
              Num(db, "SELECT coalesce(sum(ScoreHome + ScoreAway), 0) FROM tblSchedule WHERE NoAuto >= 1293 AND Done = 1"));
    // Each goal and shot of a playoff game is one against the other side's goalie.
    EXPECT_EQ(Num(db, "SELECT sum(PlayOffsBC) FROM tblGardiens"), Num(db, "SELECT sum(PlayOffsButs) FROM tblJoueurs"));
    EXPECT_EQ(Num(db, "SELECT sum(PlayOffsTirs) FROM tblGardiens"), Num(db, "SELECT sum(PlayOffsShots) FROM tblJoueurs"));
    EXPECT_EQ(Num(db, "SELECT count(*) FROM tblJoueurs WHERE Position = 'D' AND PlayOffsMatch >= 4 "
                      "AND PlayOffsButs >= PlayOffsMatch"),
              0);
    const double playoffGoals = Num(db, "SELECT sum(PlayOffsButs) FROM tblJoueurs");
    if (playoffGoals > 40) {
        EXPECT_LT(Num(db, "SELECT sum(PlayOffsButs) FROM tblJoueurs WHERE Position = 'D'"), 0.3 * playoffGoals);
    }
}

// The names of the people: managers, staff.
QStringList Identity(LeagueDb& db)
{
    QStringList out = Rows(db, "SELECT Equipe, MainUserFirstName, MainUserLastName, Nom, Prenom FROM tblTeam ORDER BY Equipe");
    out += Rows(db, "SELECT MainUserFirstName, MainUserLastName FROM tblSettings");
    out += Rows(db, "SELECT Nom, Fonction, Rank FROM tblCoach ORDER BY Nom");
    return out;
}

// ---------------------------------------------------------------- the paper the league brings

// The pages of the league file's paper that the desk keeps, in part or whole: the league's news
// (page 2), the players' feats (page 3) and the rumours (page 5).
QStringList KeptPages(LeagueDb& db)
{
    return Rows(db, "SELECT Page, NoArticle, Headline, Article, Picture FROM tblHeadlines "
                    "WHERE Page IN (2, 3, 5) ORDER BY Page, NoArticle");
}

// A picture the program folder holds, or one of the desk's own that it puts in every program folder.
bool PictureInFolder(const QString& folder, const QString& relative)
{
    return QFile::exists(folder + QLatin1Char('/') + relative) || DeskPicturePaths().contains(relative);
}

// A skater's or a goalie's club, empty when nobody has that name.
QString ClubOf(LeagueDb& db, const QString& nom)
{
    const Value skater = db.Scalar(QStringLiteral("SELECT Equipe FROM tblJoueurs WHERE Nom = ?"), {nom});
    if (!skater.isNull())
        return skater.toString();
    const Value goalie = db.Scalar(QStringLiteral("SELECT Equipe FROM tblGardiens WHERE Nom = ?"), {nom});
    return goalie.isNull() ? QString() : goalie.toString();
}

// Each story of the kept pages is about the club or the player whose picture it shows, names
// him, and says his true club; no page shows a placeholder, and every picture is in the folder
// as the desk will look for it (page 2 by the picture's file name, page 3 a player's photo,
// page 5 a logo's file name).
void ExpectMakersPagesShowTheirSubjects(LeagueDb& db, const QString& folder)
{
    Recordset rs = db.Query(QStringLiteral("SELECT * FROM tblHeadlines ORDER BY Page, NoArticle"));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const int page = rs["Page"].toInt();
        const QString picture = rs["Picture"].toString();
        const QString text = rs["Headline"].toString() + QLatin1Char('\n') + rs["Article"].toString();
        SCOPED_TRACE(QStringLiteral("page %1, %2: %3").arg(page).arg(rs["NoArticle"].toInt()).arg(text).toStdString());
        EXPECT_FALSE(picture.contains(QLatin1String("Vide"), Qt::CaseInsensitive)) << picture.toStdString();
        if (page != 2 && page != 3 && page != 5)
            continue;
        // A page-2 row of the playoffs may be left free for the desk's queue; the others are stories.
        if (page == 2 && rs["Headline"].toString().trimmed().isEmpty())
            continue;
        ASSERT_NE(rs["Headline"].toString().trimmed(), QString());
        const QString base = page == 5 ? picture.chopped(4) : PictureBaseName(picture);
        QString file;
        if (page != 3 && IsClub(db, base)) {
            file = QStringLiteral("Images/Logos/%1.gif").arg(base);
            EXPECT_TRUE(text.contains(base)) << base.toStdString();
        } else {
            EXPECT_NE(page, 5) << "a rumour shows its club's logo: " << picture.toStdString();
            QString club = ClubOf(db, base);
            EXPECT_FALSE(club.isEmpty()) << "nobody of the league is called " << base.toStdString();
            if (club.startsWith(QLatin1String("Prospect ")))
                club = club.mid(9);  // a prospect's rights are his club's
            EXPECT_TRUE(text.contains(base)) << base.toStdString();
            EXPECT_TRUE(text.contains(club)) << base.toStdString() << " plays for " << club.toStdString();
            file = QStringLiteral("Images/Joueurs/%1.jpg").arg(base);
        }
        EXPECT_TRUE(PictureInFolder(folder, file)) << file.toStdString();
    }
    // What a page says of an association's leaders is what the standings say.
    static const QRegularExpression charge(QStringLiteral("Association de l'(Est|Ouest), les clubs de la division (\\S+) mènent"));
    for (const QString& row : KeptPages(db)) {
        const QRegularExpressionMatch m = charge.match(row);
        if (!m.hasMatch())
            continue;
        const QString conference = m.captured(1) == QLatin1String("Est") ? QStringLiteral("East") : QStringLiteral("West");
        Recordset top = db.Query(QStringLiteral("SELECT Division FROM tblTeam WHERE Conference = ? "
                                                "ORDER BY Points DESC, V DESC, BP - BC DESC, Equipe LIMIT 2"),
                                 {conference});
        static const std::map<QString, QString> french{{"Atlantic", "Atlantique"}, {"NorthEast", "Nord-Est"},
                                                       {"SouthEast", "Sud-Est"},   {"Central", "Centrale"},
                                                       {"NorthWest", "Nord-Ouest"}, {"Pacific", "Pacifique"}};
        for (; !top.IsEOF(); top.MoveNext())
            EXPECT_EQ(french.at(top["Division"].toString()), m.captured(2)) << row.toStdString();
    }
}

// The paper changes with the league: no two weeks of the season bring the same pages.
void ExpectPagesChangeEachWeek(const std::vector<std::pair<int, QStringList>>& pages)
{
    for (size_t i = 0; i + 1 < pages.size(); ++i)
        EXPECT_NE(pages[i].second, pages[i + 1].second) << "weeks " << pages[i].first << " and " << pages[i + 1].first;
}

// Once the playoffs are over nothing page 5 reads moves: its stories still take turns, none run
// two weeks in a row, and each is as true as the first. The week-119 league's pages are written
// again for its last weeks.
void ExpectPageFiveGivesWayInTheLastWeeks(MadeLeague& made)
{
    QStringList before;
    for (int week = 116; week <= 119; ++week) {
        SCOPED_TRACE(week);
        demo::WriteDemoPaperPages(*made.db, made.dir.path(), week, false);
        ExpectPageFiveTrue(*made.db, week);
        QStringList now = Rows(*made.db, "SELECT Headline FROM tblHeadlines WHERE Page = 5 AND trim(Headline) <> ''");
        for (const QString& headline : now)
            EXPECT_FALSE(before.contains(headline)) << headline.toStdString() << " runs again";
        before = now;
    }
}

// The letters a logo of the maker shows: its near-white pixels inside the badge's ring.
std::vector<bool> LogoLetters(const QString& path)
{
    const QImage img = QImage(path).convertToFormat(QImage::Format_RGB32);
    std::vector<bool> letters;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const int dx = x - img.width() / 2, dy = y - img.height() / 2;
            const QRgb c = img.pixel(x, y);
            letters.push_back(dx * dx + dy * dy < 44 * 44 && std::min({qRed(c), qGreen(c), qBlue(c)}) > 180);
        }
    return letters;
}

TEST(DemoInvariants, EveryPlayerTheFirstTurnsPaperNamesPlaysWhereItSays)
{
    // "Anders Kvarnholm" is the league's "A.Kvarnholm".
    static const QRegularExpression person(QStringLiteral("(\\p{Lu})\\p{Ll}+ (\\p{Lu}[\\p{L}-]*\\p{Ll})"));
    for (quint32 seed : {2012u, 77u}) {
        SCOPED_TRACE(seed);
        auto made = MakeLeague(1, seed, QStringLiteral("Montreal"));
        ASSERT_TRUE(made->db);
        LeagueDb& db = *made->db;
        for (const PreseasonStory& story : PreseasonStories()) {
            SCOPED_TRACE(story.Headline.toStdString());
            const QString base = PictureBaseName(story.Picture);
            const QString relative = story.Picture.mid(1).replace(QLatin1Char('\\'), QLatin1Char('/'));
            EXPECT_TRUE(PictureInFolder(made->dir.path(), relative)) << relative.toStdString();
            const bool clubStory = story.Picture.contains(QLatin1String("\\Logos\\")) && IsClub(db, base);
            QStringList named;
            for (auto it = person.globalMatch(story.Headline + QLatin1Char('\n') + story.Article); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                const QString nom = m.captured(1) + QLatin1Char('.') + m.captured(2);
                if (!named.contains(nom))
                    named << nom;
            }
            if (story.Picture.contains(QLatin1String("\\Joueurs\\"))) {
                EXPECT_TRUE(named.contains(base)) << base.toStdString() << " is not the one the story names";
            }
            for (const QString& nom : named) {
                const QString club = ClubOf(db, nom);
                EXPECT_FALSE(club.isEmpty()) << nom.toStdString() << " is not in the league";
                if (clubStory) {
                    EXPECT_EQ(club, base) << nom.toStdString();
                }
            }
        }
        // Last season as the stories tell it.
        const struct { const char* sql; double expected; } facts[] = {
            {"SELECT LastPoints FROM tblJoueurs WHERE Nom = 'U.Brannvold' AND Position = 'C' "
             "AND Nationalite = 'Norway'", 118},
            {"SELECT max(LastPoints) FROM tblJoueurs WHERE Nom <> 'U.Brannvold'", 109},
            {"SELECT Age * 10000 + LastButs * 100 + LastPoints FROM tblJoueurs WHERE Nom = 'M.Thibodière'", 203471},
            {"SELECT LastButs FROM tblJoueurs WHERE Nom = 'Y.Dunaievski'", 60},
            {"SELECT count(*) FROM tblJoueurs WHERE LastButs >= 60", 1},
            {"SELECT LastBL FROM tblGardiens WHERE Nom = 'O.Rantamaa' AND Nationalite = 'Finland'", 14},
            {"SELECT count(*) FROM tblGardiens WHERE LastBL >= 14", 1},
            {"SELECT count(*) FROM tblJoueurs WHERE Nom = 'H.Castonguay-Reid' AND Position = 'D' "
             "AND Experience = 17 AND CarMatch > 1200", 1},
            {"SELECT count(*) FROM tblJoueurs WHERE Nom = 'T.Merriwell' AND Position = 'D' AND Experience = 1", 1},
            {"SELECT LastPoints FROM tblJoueurs WHERE Nom = 'R.Ekdahlen' AND Nationalite = 'Sweden'", 85},
            // Calgary's pair shared the work and gave the fewest goals a game.
            {"SELECT (SELECT Equipe FROM tblGardiens WHERE Equipe IN (SELECT Equipe FROM tblTeam) GROUP BY Equipe "
             "HAVING sum(LastMinutes) > 0 ORDER BY sum(LastBC) * 1.0 / sum(LastMinutes) LIMIT 1) = 'Calgary'", 1},
            {"SELECT abs(sum(CASE WHEN Nom = 'A.Kvarnholm' THEN LastMatch ELSE -LastMatch END)) <= 4 "
             "FROM tblGardiens WHERE Nom IN ('A.Kvarnholm', 'P.Beausoir')", 1},
        };
        for (const auto& fact : facts)
            EXPECT_EQ(db.Scalar(QString::fromUtf8(fact.sql)).toDouble(), fact.expected) << fact.sql;
    }
}

TEST(DemoInvariants, EveryWeekOfTwoSeedsAddsUpAndIsThePrefixOfOneSeason)
{
    // Florida, the manager's club of the second seed, wins its Cup.
    for (const auto& [seed, team] : {std::pair(2012u, "Montreal"), std::pair(77u, "Florida")}) {
        SCOPED_TRACE(seed);
        QStringList identity, campRookies;
        std::vector<std::pair<int, std::unique_ptr<MadeLeague>>> leagues;
        std::vector<std::pair<int, QStringList>> pages;
        for (int week : {1, 8, 20, 58, 71, 90, 105, 119}) {
            SCOPED_TRACE(week);
            auto made = MakeLeague(week, seed, QString::fromLatin1(team));
            ASSERT_TRUE(made->db);
            if (week == 1)
                campRookies = Rows(*made->db, "SELECT Nom FROM tblJoueurs WHERE Experience = 0 "
                                              "AND (Equipe IN (SELECT Equipe FROM tblTeam) OR Equipe LIKE 'Prospect %')");
            ExpectLeagueInvariants(*made->db, week, campRookies);
            ExpectSeasonFiguresAgree(*made->db, week);
            ExpectMakersPagesShowTheirSubjects(*made->db, made->dir.path());
            ExpectSiteListsTheGamesPlayed(*made->db, made->dir.path(), week);
            pages.emplace_back(week, KeptPages(*made->db));
            // One identity whatever the week.
            const QStringList names = Identity(*made->db);
            if (identity.isEmpty())
                identity = names;
            EXPECT_EQ(names, identity);
            leagues.emplace_back(week, std::move(made));
        }
        ExpectPagesChangeEachWeek(pages);
        ExpectPageFiveGivesWayInTheLastWeeks(*leagues.back().second);
        // The league of week W is the season of a later week stopped at W: the same games, the same
        // results, the same people.
        for (size_t i = 0; i + 1 < leagues.size(); ++i) {
            const int week = leagues[i].first;
            LeagueDb& early = *leagues[i].second->db;
            LeagueDb& later = *leagues[i + 1].second->db;
            SCOPED_TRACE(week);
            const QString played = QStringLiteral("SELECT NoAuto, Round, Home, Away, ScoreHome, ScoreAway, Done FROM tblSchedule "
                                                  "WHERE Round < %1 AND NoAuto < 1293 ORDER BY NoAuto")
                                       .arg(week);
            EXPECT_EQ(Rows(early, played.toLatin1().constData()), Rows(later, played.toLatin1().constData()));
            // The players of week W are still there later, the same men; clubs take on others as
            // the season goes.
            const char* people = "SELECT Nom, Age, Vitesse, TirPoig, Potentiel FROM tblJoueurs ORDER BY Nom";
            const QStringList laterPeople = Rows(later, people);
            for (const QString& row : Rows(early, people))
                EXPECT_TRUE(laterPeople.contains(row)) << row.toStdString();
        }
    }
}

TEST(DemoInvariants, ASecondSeedsPlayoffsLeaveNoGameToComeOnceASeriesIsWon)
{
    // Boston, the manager's club of this seed, is out after the first round.
    for (int week : {105, 119}) {
        SCOPED_TRACE(week);
        auto made = MakeLeague(week, 7, QStringLiteral("Boston"));
        ASSERT_TRUE(made->db);
        ExpectPlayoffGamesDoneAsTheirSeriesNeed(*made->db, week);
        ExpectClubsOutHaveNoGameToCome(*made->db, week);
        ExpectWeekFiguresAreTheLastWeeks(*made->db, week);
        ExpectSiteListsTheGamesPlayed(*made->db, made->dir.path(), week);
    }
}

TEST(DemoInvariants, NoTwoClubsLogosOfTheMakerShowTheSameLetters)
{
    // The codes are the clubs' own, one each: several clubs share an initial ("C", "NY").
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Images/Logos")));
    for (const char* sub : {"Images/CustomJoueurs", "Images/CustomGM", "Images/Coaches"})
        ASSERT_TRUE(QDir(dir.path()).mkpath(QString::fromLatin1(sub)));
    QString error;
    ASSERT_TRUE(WriteDemoPictures(dir.path(), {}, &error)) << error.toStdString();
    const QStringList& keys = TeamKeys();
    std::vector<std::vector<bool>> letters;
    for (const QString& key : keys) {
        letters.push_back(LogoLetters(dir.filePath(QStringLiteral("Images/Logos/%1.jpg").arg(key))));
        EXPECT_GT(std::count(letters.back().begin(), letters.back().end(), true), 100) << key.toStdString();
    }
    for (size_t a = 0; a < letters.size(); ++a)
        for (size_t b = a + 1; b < letters.size(); ++b) {
            size_t differ = 0;
            for (size_t i = 0; i < letters[a].size(); ++i)
                differ += letters[a][i] != letters[b][i] ? 1 : 0;
            // The same letters on two badges differ by a few pixels of the compression.
            EXPECT_GT(differ, 60u) << keys[int(a)].toStdString() << " and " << keys[int(b)].toStdString();
        }
}

}  // namespace
