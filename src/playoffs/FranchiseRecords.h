#pragma once
#include <QString>
#include <array>
#include <memory>

class LeagueDb;

// The franchise records (tblDGRecords): 138 rows per set, "Current" in the league file and
// "AllTime" in the program's own database Database\Vespra.mdb. Rows 1 to 16 single games, 17 to
// 61 season figures of the club's skaters and goalies, 107 to 138 the club's season; 62 to 106
// and 111 are written by nothing. A record that is equalled passes to the newer holder.

inline constexpr int kFranchiseRecordRows = 138;
// The 21 rows where a lower value is better (a stored 0 is read as 1000 where each check says).
bool RecordRowLowerIsBetter(int row);

// The program database, opened once with the league's key and kept open for the run (keying a
// file costs tens of milliseconds). A missing file or a wrong key throws DbError.
std::shared_ptr<LeagueDb> ProgramDatabase();

// Carries every "Current" row at least as good as its "AllTime" row into it. Both sets must
// hold their 138 rows, else DbError and nothing is written; the merge is one transaction. An
// empty "Current" row never wipes an "AllTime" record.
void MergeAllTimeRecords();

// The season figures of the user's club's skaters and goalies against rows 17 to 61.
void CheckSeasonPlayerRecords();

// One player line of the game's box score.
struct GameBoxLine {
    QString name;
    qint16 goals = 0;
    qint16 assists = 0;
    qint16 shots = 0;
    qint16 pim = 0;
};
struct GameBoxSlot {
    GameBoxLine first;
    GameBoxLine second;
    qint16 goalsAgainstFirst = 0;
    qint16 goalsAgainstSecond = 0;
};
// The game's box score (slots 1 to 18 the skaters, 21 the goalie; index = slot number) and the
// club whose key the single-game checks write; whatever plays the game fills them.
extern std::array<GameBoxSlot, 22> GameBoxScore;
extern QString GameRecordTeam;

// The single-game records, rows 1 to 16, from the second side of the box score, then the season
// player records; the first-side variant runs nothing after. A slot whose name is empty or no
// skater's is passed over.
void CheckGameRecords();
void CheckGameRecordsFirstSide();

// The club's season totals against rows 107 to 138, once it has played exactly 82 games.
void CheckSeasonTeamRecords();
