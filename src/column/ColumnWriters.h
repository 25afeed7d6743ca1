#pragma once
#include <QString>

// The writers of the column's chain. Each fills the three article slots, which the frame
// (WriteColumnistPage) has blanked before and writes into page 4 after.

// The frame's own weeks (1 to 8 and its weeks up to 53); false when the week's ranking is too
// short for the page to be written at all (week 4).
bool WriteColumnPreseason(int week);
void WriteColumnEarlySeason(int week);
void WriteColumnAutumn(int week);
void WriteColumnWinter(int week);

// Weeks 9 to 14 (a Division code) and the team weeks (an Equipe key).
void WriteDivisionPreview(const QString& division);
void WriteTeamSituation(const QString& team);

// The second half of the season; each passes the weeks it does not write to the next.
void WriteColumnMidSeason();
void WriteColumnLateSeason();
void WriteColumnSeasonEnd();

// The parts of the second half: the all-star and award races (56, 57, 58, 71, 76), the team
// stories (59, 62, 69, 75, 83, 85, 87), the playoff weeks' predictions and performers (91, 98 to
// 116) and their season-long topics (99, 100, 102, 103, 107 to 109, 113, 114, 116).
void WriteColumnMidSeasonAwards(int week);
void WriteColumnMidSeasonTeams(int week);
void WriteColumnPlayoffWeek(int week);
void WriteColumnPlayoffTopic(int week);

// The series predictions of the playoff weeks: the verdict by the gap of points between the
// favourite and the challenger (first band that holds: above 30, above 15, above 10, else).
enum class ColumnVerdict { Easy, Comfortable, Narrow, Upset };
ColumnVerdict ColumnSeriesVerdict(int gap);

// Topics written twice in the season.
// The most penalised players: week 60, and again during the semi-finals.
void ColumnMostPenalised();
// The oldest clubs: week 31, or the season's close in week 117 (the first story ends sooner).
void ColumnOldestTeams(bool seasonOver);
// The youngest clubs: week 38, or during the semi-finals (week 109: the third story looks further).
void ColumnYoungestTeams(bool seasonOver);
// The best-paid players: week 35, or during the final (week 113: the first story ends otherwise).
void ColumnBestPaid(bool seasonOver);
// The worst road records: week 62, or the season's close in week 116 (other words).
void ColumnWorstRoadRecords(bool seasonOver);
// The players in a bad mood: week 52, and again during the final.
void ColumnUnhappyPlayers();
