/*
 * Draws the playoff bracket into the schedule, round by round, by replacing placeholder names with
 * clubs. FillPlayoffRound picks the round from Run.CurrentRound; the later rounds first settle the
 * winners of the series before them, rank those winners and then write the pairs. Each round ends
 * by calling the travel hook, so travel is worked out from the new pairings. The helpers share two
 * open sets: schedule, bracket and ranking queries use Run.MainRecordset, while club and goalie
 * lookups use Run.SecondRecordset, so a lookup does not disturb a schedule being filled.
 */
#include "playoffs/PlayoffBracket.h"
#include "platform/LaunchValues.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "season/Bracket.h"
#include "desk/NewGameSteps.h"

#include <array>
#include <vector>

namespace {

// The order is the series number less one: 1 to 8 the first round, 9 to 12 the second, 13 and 14
// the third, 15 the last. PlayoffGameNo and PlayoffGamePlaceOf split the rounds at the same
// numbers.
const std::array<const char*, 15> kPlayoffBracketSeries = {
    "Quart18East", "Quart27East", "Quart36East", "Quart45East", "Quart18West",
    "Quart27West", "Quart36West", "Quart45West", "Demi14East",  "Demi23East",
    "Demi14West",  "Demi23West",  "DemiEast",    "DemiWest",    "Finales"};

const QString kPlayoffBracketEast = QStringLiteral("East");
const QString kPlayoffBracketWest = QStringLiteral("West");

// The first healthy goalie of a club in depth order, or the coach's choice when it has none.
QString playoffBracketGoalie(const QString& team)
{
    // This goes through the second set because FillSeriesGames already has the schedule rows open
    // in the main one.
    OpenLeagueQuery2(QStringLiteral("Select * From tblGardiens Where Equipe = ? And Injury = 0 Order By BenchPos"),
                     {team});
    Recordset& rs = Run.SecondRecordset;
    if (rs.RecordCount() == 0)
        return kCoachChoiceGoalie;
    rs.MoveFirst();
    return rs["Nom"].toString();
}

// The club holding a conference rank. Two clubs at one rank: the first by key, so the bracket
// comes out the same every time; no club: empty.
QString playoffBracketTeamAtRank(const QString& conference, int rank)
{
    OpenLeagueQuery2(QStringLiteral("Select * From tblTeam Where Conference = ? And RankConf = ? Order By Equipe"),
                     {conference, rank});
    Recordset& rs = Run.SecondRecordset;
    if (rs.RecordCount() == 0)
        return QString();
    rs.MoveFirst();
    return rs["Equipe"].toString();
}

// A pair is written only when both sides are known: a missing team leaves the placeholders.
void playoffBracketFillPair(const QString& placeholder, const QString& first, const QString& second)
{
    if (first.isEmpty() || second.isEmpty())
        return;
    FillSeriesGames(placeholder, first, second);
}

// Orders settled winners by a standing, best first, each winner once: the rows of the ranking
// query are visited in order and every winner met takes the next slot.
std::vector<QString> playoffBracketRankWinners(const QString& rankingSql, const std::vector<QString>& winners)
{
    std::vector<QString> seeds;
    // A winner already placed is not taken again if its club turns up twice in the ranking.
    std::vector<bool> placed(winners.size(), false);
    OpenLeagueQuery(rankingSql);
    Recordset& rs = Run.MainRecordset;
    if (rs.RecordCount() == 0)
        return seeds;
    rs.MoveFirst();
    for (int i = 0; i < rs.RecordCount(); ++i, rs.MoveNext()) {
        const QString equipe = rs["Equipe"].toString();
        for (size_t j = 0; j < winners.size(); ++j) {
            // An unsettled series gives an empty name, which is skipped, so the list returned can
            // be shorter than the one passed in. With winners ranked 5, 1, 2 and 3 the result runs
            // 1, 2, 3, 5.
            if (!placed[j] && !winners[j].isEmpty() && winners[j] == equipe) {
                placed[j] = true;
                seeds.push_back(winners[j]);
            }
        }
    }
    return seeds;
}

QString playoffBracketSlot(const std::vector<QString>& seeds, size_t k)
{
    // A seed past the end comes back empty, and playoffBracketFillPair then leaves that pair's
    // placeholders in place.
    return k < seeds.size() ? seeds[k] : QString();
}

struct PlayoffBracketFeed {
    int series;
    int firstGame;
};

std::vector<QString> playoffBracketSettle(std::initializer_list<PlayoffBracketFeed> feeds)
{
    std::vector<QString> winners;
    // An unsettled series still adds its empty name, so the list keeps one entry for each feed.
    for (const PlayoffBracketFeed& f : feeds)
        winners.push_back(SettleSeriesWinner(f.series, f.firstGame));
    return winners;
}

void playoffBracketTravel()
{
    // An empty hook is passed over, so a caller can switch the travel step off by assigning one.
    if (PlayoffHook& hook = TravelItineraryHook())
        hook();
}

// Both conferences are mixed in this order, which does no harm as each ranking is given winners
// from one conference only. The club key settles equal ranks the same way each time.
const QString kPlayoffBracketByRank = QStringLiteral("Select * From tblTeam Order By RankConf, Equipe");

}  // namespace

PlayoffHook& TravelItineraryHook()
{
    // The default is set on first use, and the reference returned lets a caller replace it for
    // later rounds. Being local to the function, it is ready even when another static object asks
    // for it during start-up.
    static PlayoffHook hook = [] { RunNewGameStep(NewGameSteps::BuildTravelItinerary); };
    return hook;
}

namespace {
const LaunchReset travelItineraryHookAtLaunch = KeptAtLaunch(TravelItineraryHook());
}  // namespace

QString PlayoffSeriesName(int series)
{
    if (series < 1 || series > 15)
        return QString();
    return QString::fromLatin1(kPlayoffBracketSeries[size_t(series - 1)]);
}

// Games are numbered across a round, game one of each series first and then game two, so the step
// between a series' games is the number of series in the round. Series 1 has 1293, 1301 and so on;
// series 8 ends its seventh game at 1348, and series 9 begins at 1349. Neither argument is
// checked.
int PlayoffGameNo(int series, int game)
{
    if (series <= 8)
        return 1292 + series + 8 * (game - 1);
    if (series <= 12)
        return 1348 + (series - 8) + 4 * (game - 1);
    if (series <= 14)
        return 1376 + (series - 12) + 2 * (game - 1);
    return 1390 + game;
}

PlayoffGamePlace PlayoffGamePlaceOf(int noAuto)
{
    PlayoffGamePlace place;
    // A number outside the playoffs gives back a place with its default values, so callers can ask
    // about any game of the schedule.
    if (noAuto < kFirstPlayoffGameNo || noAuto > kLastPlayoffGameNo)
        return place;
    const BracketGame at = BracketGameAt(noAuto - kFirstPlayoffGameNo);
    place.series = at.series;
    place.game = at.game;
    place.round = at.series <= 8 ? 1 : at.series <= 12 ? 2 : at.series <= 14 ? 3 : 4;
    place.serie = PlayoffSeriesName(place.series);
    return place;
}

void FillSeriesGames(const QString& placeholder, const QString& firstTeam, const QString& secondTeam)
{
    OpenLeagueQuery(QStringLiteral("Select * From tblSchedule Where Home = ? Or Away = ? Order By NoAuto"),
                    {placeholder, placeholder});
    const QString firstGoalie = playoffBracketGoalie(firstTeam);
    const QString secondGoalie = playoffBracketGoalie(secondTeam);
    Recordset& rs = Run.MainRecordset;
    if (rs.RecordCount() == 0)
        return;
    LeagueTransaction transaction;
    rs.MoveFirst();
    // The rows stop matching the placeholder as they are rewritten, so the number of steps is
    // fixed before the first edit.
    const int count = rs.RecordCount();
    for (int i = 0; i < count; ++i) {
        // Read before the edit overwrites it. The placeholder marks where the first team goes:
        // where it stood as Home the first team hosts, and where it stood as Away the second team
        // does, so the schedule's pattern of home games is kept.
        const bool firstAtHome = rs["Home"].toString() == placeholder;
        rs.Edit();
        rs.Set(QStringLiteral("Home"), firstAtHome ? firstTeam : secondTeam);
        rs.Set(QStringLiteral("GoalieHome"), firstAtHome ? firstGoalie : secondGoalie);
        rs.Set(QStringLiteral("Away"), firstAtHome ? secondTeam : firstTeam);
        rs.Set(QStringLiteral("GoalieAway"), firstAtHome ? secondGoalie : firstGoalie);
        rs.Update();
        rs.MoveNext();
    }
    transaction.Commit();
}

void FillQuarterFinals()
{
    // A round is filled whole: a bracket with some series drawn and others not cannot be played.
    LeagueTransaction transaction;
    for (const QString& conference : {kPlayoffBracketEast, kPlayoffBracketWest}) {
        for (int i = 1; i <= 4; ++i) {
            const QString first = playoffBracketTeamAtRank(conference, i);
            // Best meets worst: i and 9 - i pair ranks 1 and 8, 2 and 7, 3 and 6, 4 and 5.
            const QString second = playoffBracketTeamAtRank(conference, 9 - i);
            playoffBracketFillPair(QStringLiteral("%1%2Quarter").arg(i).arg(conference), first, second);
        }
    }
    playoffBracketTravel();
}

// A stored winner is returned at once, so repeated calls agree. Otherwise the winner of the latest
// scored game takes the series, which holds only when the series is over, so call this after its
// last game. A missing row, or a series with no score, gives an empty name and writes nothing.
QString SettleSeriesWinner(int series, int firstGame)
{
    OpenLeagueQuery(QStringLiteral("Select * From tblPlayOffStruct Where NoAuto = ?"), {series});
    if (Run.MainRecordset.RecordCount() == 0)
        return QString();
    Run.MainRecordset.MoveFirst();
    const QString winner = Run.MainRecordset["Winner"].toString();
    if (winner != QLatin1String("NA"))
        return winner;

    OpenLeagueQuery(QStringLiteral("Select * From tblSchedule Where NoAuto = ?"), {firstGame});
    if (Run.MainRecordset.RecordCount() == 0)
        return QString();
    Run.MainRecordset.MoveFirst();
    // Both names are copied out because the next query replaces the set they are read from.
    const QString first = Run.MainRecordset["Home"].toString();
    const QString second = Run.MainRecordset["Away"].toString();

    // Only the series' own games count: a first team that never scored in it would otherwise be
    // judged on a regular-season game.
    OpenLeagueQuery(QStringLiteral("Select * From tblSchedule Where (ScoreHome <> 0 Or ScoreAway <> 0) "
                                   "And (Home = ? Or Away = ?) And NoAuto >= ? Order By NoAuto Desc"),
                    {first, first, firstGame});
    Recordset& games = Run.MainRecordset;
    if (games.RecordCount() == 0)
        return QString();
    games.MoveFirst();
    const bool homeWon = games["ScoreHome"].toInt() > games["ScoreAway"].toInt();
    const QString gameWinner = homeWon ? games["Home"].toString() : games["Away"].toString();
    // Comparing with the first team limits the answer to the two clubs of this series.
    const QString settled = gameWinner == first ? first : second;

    OpenLeagueQuery(QStringLiteral("Select * From tblPlayOffStruct Where NoAuto = ?"), {series});
    Recordset& rs = Run.MainRecordset;
    if (rs.RecordCount() > 0) {
        rs.MoveFirst();
        rs.Edit();
        rs.Set(QStringLiteral("Winner"), settled);
        rs.Update();
    }
    return settled;
}

void FillSecondRound()
{
    LeagueTransaction transaction;
    {
        // Each pair is a series and the number of its first game, the same as
        // PlayoffGameNo(series, 1). The order of the pairs does not matter, as the winners are
        // ranked next.
        const auto east = playoffBracketSettle({{1, 1293}, {4, 1296}, {2, 1294}, {3, 1295}});
        const auto seeds = playoffBracketRankWinners(kPlayoffBracketByRank, east);
        // The best remaining rank meets the lowest and the middle two meet each other: winners
        // ranked 1, 2, 3 and 5 give 1 against 5 and 2 against 3.
        playoffBracketFillPair(QStringLiteral("1EastSemi"), playoffBracketSlot(seeds, 0), playoffBracketSlot(seeds, 3));
        playoffBracketFillPair(QStringLiteral("2EastSemi"), playoffBracketSlot(seeds, 1), playoffBracketSlot(seeds, 2));
    }
    {
        const auto west = playoffBracketSettle({{5, 1297}, {8, 1300}, {6, 1298}, {7, 1299}});
        const auto seeds = playoffBracketRankWinners(kPlayoffBracketByRank, west);
        playoffBracketFillPair(QStringLiteral("1WestSemi"), playoffBracketSlot(seeds, 0), playoffBracketSlot(seeds, 3));
        playoffBracketFillPair(QStringLiteral("2WestSemi"), playoffBracketSlot(seeds, 1), playoffBracketSlot(seeds, 2));
    }
    playoffBracketTravel();
}

void FillConferenceFinals()
{
    LeagueTransaction transaction;
    {
        // The winners are settled before the ranking query opens, since both use the main set. The
        // better ranked of the two takes the placeholder's side.
        const auto seeds = playoffBracketRankWinners(kPlayoffBracketByRank, playoffBracketSettle({{9, 1349}, {10, 1350}}));
        playoffBracketFillPair(QStringLiteral("1EastFinal"), playoffBracketSlot(seeds, 0), playoffBracketSlot(seeds, 1));
    }
    {
        const auto seeds = playoffBracketRankWinners(kPlayoffBracketByRank, playoffBracketSettle({{11, 1351}, {12, 1352}}));
        playoffBracketFillPair(QStringLiteral("1WestFinal"), playoffBracketSlot(seeds, 0), playoffBracketSlot(seeds, 1));
    }
    playoffBracketTravel();
}

void FillCupFinal()
{
    LeagueTransaction transaction;
    // The finalists come from different conferences and may hold the same RankConf, so points
    // decide who takes the placeholder's side, and the club key decides when points are level.
    const auto seeds = playoffBracketRankWinners(QStringLiteral("Select * From tblTeam Order By Points Desc, Equipe"),
                                                 playoffBracketSettle({{13, 1377}, {14, 1378}}));
    playoffBracketFillPair(QStringLiteral("1EastCupFinal"), playoffBracketSlot(seeds, 0), playoffBracketSlot(seeds, 1));
    playoffBracketTravel();
}

void FillPlayoffRound()
{
    struct Round {
        qint16 week;
        int firstGame;
        const char* placeholder;
        void (*fill)();
    };
    // Each entry gives the week a round is drawn, its first game and the name found there while it
    // is still undrawn. Any other week matches nothing and leaves the schedule alone.
    static const Round rounds[] = {
        {91, 1293, "1EastQuarter", FillQuarterFinals},
        {98, 1349, "1EastSemi", FillSecondRound},
        {105, 1377, "1EastFinal", FillConferenceFinals},
        {112, 1391, "1EastCupFinal", FillCupFinal},
    };
    for (const Round& r : rounds) {
        if (Run.CurrentRound != r.week)
            continue;
        OpenLeagueQuery(QStringLiteral("Select * From tblSchedule Where NoAuto = ?"), {r.firstGame});
        Recordset& rs = Run.MainRecordset;
        if (rs.RecordCount() == 0)
            return;
        rs.MoveFirst();
        // Once the round is drawn a club's name stands here, so calling again in the same week
        // changes nothing.
        if (rs["Home"].toString() == QLatin1String(r.placeholder))
            r.fill();
        return;
    }
}
