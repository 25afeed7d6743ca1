#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class Recordset;

// The line editor's list of the club's skaters, its sortable columns, the club's ranks and its
// game plan.

// The statistics the list shows in a week: "Last" weeks 1–2, "Month" 3–7, "Cur" 8–91,
// "PlayOffs" from 92.
QString ListStatPeriod(int round);

// A column header over the list, with what it shows and sorts by in each column mode. The
// statistics fields are without their period ("Buts" for CurButs); empty for the position.
struct ListHeader {
    QString label;  // the header's control name
    QString statCaption, statTooltip, statField;
    QString attrCaption, attrTooltip, attrField;
};
// Label13 ("Pos") first, then the eight numeric columns in order.
const std::array<ListHeader, 9>& ListHeaders();
// Captions of the eight numeric headers until the column mode is first changed.
const QStringList& DesignHeaderCaptions();
// Index of the header sorting by the fourth numeric column (points, or puck control).
constexpr int DefaultSortHeader = 4;

// The ORDER BY of a header: "Position, Nom", or a numeric key descending with ties by name.
QString ListSortOrder(int header, bool attributes, int round);
// Every healthy skater of the club in training camp (weeks 1–7), then the skaters below the
// farm (LineNormal < 23, injured ones and those without a place included); bound to the club.
QString ListQuerySql(int round, const QString& order);

// Tab stops of the list, in dialog units.
const std::vector<int>& ListTabStops();
// One line of the list from the recordset's current row: position, name, height, weight,
// then the eight statistics or attribute grades.
QString ListLine(const Recordset& rs, bool attributes, int round);

// "Lancer frappé :A++, Poignet :---, …", the grades of the player's attributes.
QString AttributeTooltip(const Recordset& rs);
// The sound of a player's mood (Emotion −2…2), as a stored path; empty when nothing plays.
QString MoodEffect(int emotion);

// A league rank as shown: "1er", "2ème", "17e".
QString RankText(int rank);
// The average age of a dressed roster of 24 from the club's age total: "26,0 ans".
QString AverageAgeText(double ageTotal);

// The game plan: combo 2…6 of the editor, the tblTeam field it writes and its items.
struct GamePlanChoice {
    QString combo;
    QString field;
    QStringList items;
};
const std::array<GamePlanChoice, 5>& GamePlanChoices();
// Writes one game-plan choice into the club's row; false when the club has no row.
bool WriteGamePlan(const QString& team, const QString& field, const QString& value);
