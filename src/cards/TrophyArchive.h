#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// The league's hall of honour: every season's holder of 37 awards, records and all-star
// honours, newest first, and what is shown about the selected holder.

struct TrophyAward {
    QString caption;   // as the award list shows it
    QString key;       // tblTrophees.Award
    bool byStarType;   // all-star teams: rows of one year ordered by StarType
};

// The 37 awards in the order of the list; the index is the position.
const std::vector<TrophyAward>& TrophyAwards();

// What a holder is, by the award's index: the Cup winner and finalist are clubs, the best
// coach a coach, every other award a player.
enum class HolderKind { Team, Coach, Player };
HolderKind TrophyHolderKind(int awardIndex);

struct TrophyHolder {
    int year = 0;
    QString name;  // Name1
    bool operator==(const TrophyHolder&) const = default;
};

// The holders of the award, newest first (rows of one year in the file's order, or by
// StarType for the all-star teams). An award without rows, or an index outside the list, has
// none.
std::vector<TrophyHolder> TrophyHolders(int awardIndex);
// The list lines: year, a tab, the holder.
QStringList TrophyHolderLines(const std::vector<TrophyHolder>& holders);

// What the screen shows about a holder: either a club's logo or a portrait (stored paths under
// the program's folder) and two lines.
struct TrophyHolderView {
    bool showLogo = false;  // the logo box, else the portrait box
    QString picture;
    QString label1;
    QString label2;
    bool operator==(const TrophyHolderView&) const = default;
};
TrophyHolderView DescribeTrophyHolder(int awardIndex, const QString& name);
