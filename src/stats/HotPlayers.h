#pragma once
#include "stats/PlayerSearch.h"

#include <QString>
#include <QStringList>
#include <vector>

// The hot-players board: the ten players of the league who stand highest on one star rating,
// narrowed by area and position.

// The rankings, in the order of the board's first list.
enum class HotRanking { Week = 0, Month = 1, AllStarVotes = 2, PlayOffs = 3 };
// The positions, in the order of the board's third list.
enum class HotPosition { All = 0, Skaters, Forwards, Centres, RightWings, LeftWings, Defence, Goalies };

// The captions of the ranking and position lists, and the area list's three fixed entries
// (the clubs' keys follow them).
QStringList HotRankingCaptions();
QStringList HotPositionCaptions();
QStringList HotAreaFixedEntries();

// The area: the whole league, a conference, or one club (its key).
struct HotArea {
    enum class Kind { League, East, West, Team } kind = Kind::League;
    QString team;
    // From the area list's index and text: 0 league, 1 East, 2 West, then clubs.
    static HotArea FromList(int index, const QString& text);
};

// The ranking query: Nom and the star value as Star, best first, at most ten rows. Equal
// stars keep the file's order, skaters before goalies.
SearchQuery HotRankingQuery(HotRanking ranking, const HotArea& area, HotPosition position);

// The vote count shown for a star value in a week: (week − 8) × 2 × stars, halves to even.
qint64 AllStarVotes(qint16 round, double curStar);

// One line of the board and the player it names.
struct HotLine {
    QString text;
    QString nom;
};
// The board for the current week (Run.CurrentRound): empty for the vote ranking outside weeks
// 9 to 58. The ranking runs on the main slot, each player's look-up on the second.
std::vector<HotLine> HotBoard(HotRanking ranking, const HotArea& area, HotPosition position);

// Opens the card of a board's player: the skater's card when the name is a skater's, else the
// goalie's, with CallerTag "CoinChaud" and the player's row on the main slot.
void OpenHotPlayerCard(const QString& nom);
