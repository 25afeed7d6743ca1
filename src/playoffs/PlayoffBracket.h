#pragma once
#include <QString>
#include <functional>

// The playoff bracket of the stand-alone game: fifteen best-of-seven series (tblPlayOffStruct,
// NoAuto 1 to 15) whose 105 games (tblSchedule, NoAuto 1293 to 1397) hold placeholders until
// their round is filled. Series k of round 1 plays game g at 1292 + k + 8(g - 1), round 2 at
// 1348 + k + 4(g - 1), the conference finals at 1376 + k + 2(g - 1), the final at 1390 + g; the
// first team is at home in games 1, 2, 5 and 7.

inline constexpr int kFirstPlayoffGameNo = 1293;
inline constexpr int kLastPlayoffGameNo = 1397;

// Where a schedule row sits in the bracket: its series (1 to 15), the game of the series (1 to 7),
// the series' name in tblPlayOffStruct and its round (1 to 4). series 0 for a game outside the
// playoffs.
struct PlayoffGamePlace {
    int series = 0;
    int game = 0;
    int round = 0;
    QString serie;
};
PlayoffGamePlace PlayoffGamePlaceOf(int noAuto);
// The series' name in tblPlayOffStruct (1 "Quart18East" … 15 "Finales").
QString PlayoffSeriesName(int series);
// The schedule number of game g of a series.
int PlayoffGameNo(int series, int game);

// The value the schedule holds for a goalie left to the coach's choice.
inline const QString kCoachChoiceGoalie = QStringLiteral("NA");

// Writes the two teams and their first healthy goalies into the seven games of the series whose
// games hold `placeholder`: the first team at home where the placeholder stood as Home, the
// second team elsewhere. Scores, Done, dates and weeks are left as they are. A team without a
// healthy goalie gets the coach's choice. Uses the main and second query slots.
void FillSeriesGames(const QString& placeholder, const QString& firstTeam, const QString& secondTeam);

// Round 1 from the final standings: in each conference rank i meets rank 9 - i.
void FillQuarterFinals();
// The winner of a feeding series: its Winner, else settled from its first team's latest scored
// game of the series (equal scores count for the away side) and written into Winner. Empty when
// the series has no game played yet.
QString SettleSeriesWinner(int series, int firstGame);
void FillSecondRound();
void FillConferenceFinals();
void FillCupFinal();

// The weekly entry: in weeks 91, 98, 105 and 112, fills that round once, while its first game
// still holds its placeholder.
void FillPlayoffRound();

// The travel plan rebuilt after a round is filled. By default the new-game batch's step of that
// name; tests replace it (an empty hook does nothing).
using PlayoffHook = std::function<void()>;
PlayoffHook& TravelItineraryHook();
