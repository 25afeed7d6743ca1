#pragma once
#include "data/RunState.h"
#include "platform/Value.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

// What every writer of the column shares: reading ranked rows on the main query slot, writing a
// story into a slot (priority 4), the pictures, the top-three merge and the recurring figures.
// A story whose rows are missing (a ranking shorter than the stories need, a standing or a game
// that is not there, a name not found again) leaves its slot blank: the page is written anyway.

struct ColumnText {
    QString headline;
    QString article;
};

// Field of the current row of the main query slot, as the database gives it.
QString ColumnField(const char* field);
Value ColumnValue(const char* field);

// Runs `sql` on the main slot and makes its k-th row (1-based) current; false when the result
// holds fewer than k rows.
bool ColumnOpenAt(const QString& sql, const Params& params, int k);
// Makes the k-th row of the result already on the main slot current; false past its end.
bool ColumnMoveTo(int k);

// Pictures under the program's folder, as stored in a slot.
QString ColumnPlayerPicture(const QString& nom);  // "\Images\Joueurs\<Nom>.jpg"
QString ColumnTeamLogo(const QString& equipe);    // "\Images\Logos\<Equipe>.gif"
QString ColumnCoachPicture(const QString& nom);   // "\Images\Coaches\<Nom>.jpg"

// Story k (1 to 3), priority 4.
void SetColumnStory(int k, const ColumnText& text, const QString& picture);

// Ranked rows: the first three rows of one query give stories 1, 2 and 3; each story's text is
// composed with its row current. A row that is missing leaves its slot blank.
enum class ColumnPictureOf { Player, Team, Coach };
using ColumnRowStory = std::function<ColumnText()>;
void ColumnRankedRows(const QString& sql, const Params& params, ColumnPictureOf picture,
                      const std::array<ColumnRowStory, 3>& stories);

// Three names and their values from the first three rows of a query on the main slot; nothing
// when the query returns fewer than three rows.
struct ColumnThree {
    std::array<QString, 3> names;
    std::array<QString, 3> values;
};
std::optional<ColumnThree> ColumnThreeOf(const QString& sql, const Params& params, const char* valueField);
// "N1 (v1<unit>), N2(v2<unit>) et N3(v3<unit>)": a blank before the first parenthesis only.
QString ColumnThreeList(const ColumnThree& three, const QString& unit);

// Team and its three: for story k the team is the k-th row of teamSqls[0] run again
// (`sameQueryMovedDown`), or the first row of teamSqls[k-1]; its three players come from
// `playerSql`, which binds the team's key as its one value, and are listed with `unit` after each
// value. A missing team or fewer than three players leave the slot blank.
using ColumnTeamStory = std::function<ColumnText(const QString& team, const QString& list)>;
void ColumnTeamAndThree(const std::array<QString, 3>& teamSqls, bool sameQueryMovedDown, const QString& playerSql,
                        const char* valueField, const QString& unit, const std::array<ColumnTeamStory, 3>& stories);

// Top three. One place of a ranking.
struct ColumnPlace {
    QString name;
    float score = 0.0f;
    QString kind;  // "F" skater, "G" goalie
};
using ColumnPlaces = std::array<ColumnPlace, 3>;
// Merges one goalie into the places: he takes the first place whose score is strictly lower
// than his, the places below move down one and the last drops out; none lower, he stays out.
void ColumnTopThreeMerge(ColumnPlaces& places, const QString& name, float score);
// Fills Run.TopThreeNames/Scores/Kinds from the first three rows of `skaterSql` and merges the
// first three of `goalieSql` (when not empty) on `scoreField`. A merged ranking needs three rows
// of each query, else it is not made (0, every place empty). A skater-only ranking keeps the
// places it has; the return value says how many.
int ColumnTopThree(const QString& skaterSql, const Params& skaterParams, const QString& goalieSql,
                   const Params& goalieParams, const char* scoreField);
// Reads entry k (1-based) of the top three again by name on the main slot, from tblJoueurs for
// kind "F" and tblGardiens otherwise; false when the entry is empty or the name is not found.
bool ColumnReadEntryAgain(int k);
bool ColumnEntryIsGoalie(int k);
QString ColumnEntryName(int k);
float ColumnEntryScore(int k);

// Recurring figures.
QString ColumnFormat2(const char* field);   // the field formatted "0.00"
QString ColumnPct(const char* field);       // the field as a save percentage (SavePercentText)
QString ColumnSalary(float score);          // "##,000,000" of a single-precision amount
// "<V> victoires en <Match> parties, présentant une moyenne de buts accordés de <MBA> et un
// pourcentage d'arrêt de <PCT>" for the period prefix ("Cur", "Month", "PlayOffs").
QString ColumnGoalieLine(const QString& period);
// "+" before a figure above zero, nothing otherwise.
QString ColumnPlusSign(const char* field);

// The stories of the places of the top three (`first` to `last`): story k is told of entry k,
// with its row read again by name when `readAgain`; an empty place or a name not found again
// leaves its slot blank. Pictures are the entries' portraits.
using ColumnEntryStory = std::function<ColumnText()>;
void ColumnEntryStories(bool readAgain, const std::array<ColumnEntryStory, 3>& stories, int first = 1, int last = 3);

// The filter on the clubs of one conference ("Equipe = ? Or Equipe = ? …", at most fifteen
// clubs, in the order tblTeam returns them) and its values; empty when the conference has none.
struct ColumnFilter {
    QString sql;
    Params params;
};
ColumnFilter ColumnConferenceFilter(const QString& conference);
