#pragma once
#include "platform/Value.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// What every writer of the newspaper and of the column shares: the picture forms of a slot, the
// texts of numbers, the newspaper's draws, the top-three merge, the page-1 repair and the lotto.

// Picture forms of a slot, relative to the program's folder.
QString NewsPlayerPicture(const QString& nom);   // "\Images\Joueurs\<Nom>.jpg"
QString NewsTeamLogo(const QString& equipe);     // "\Images\Logos\<Equipe>.gif"
QString NewsCoachPicture(const QString& nom);    // "\Images\Coaches\<Nom>.jpg"

// A field's value in its plain text form, as a story joins it: whole numbers as they are, other
// numbers with the regional decimal comma, texts as stored.
QString NewsText(const Value& value);
// Goals-against average, "0.00" in the regional settings.
QString MbaText(const Value& average);

// The newspaper's draw: u × span (+ offset) in single precision, rounded half to even, u a
// uniform draw in [0, 1) from the run's source. The two end values come out half as often.
int NewsDraw(float span, float offset = 0.0f);
// Seeds the run's generator once for a whole news step.
void SeedNewsDraws();

// One place of a ranking.
struct RankedEntry {
    QString Nom;
    float Score = 0.0f;
    QString Kind;  // "F" skater, "G" goalie
};
// Merges up to three goalies into the first three skaters, in query order: a goalie takes the
// first place whose score is strictly lower than his, the places below move down, the third
// drops out. A place the skaters leave empty is taken by any goalie. Returns exactly three places;
// an empty name marks a place that no row filled.
std::array<RankedEntry, 3> MergeTopThree(const std::vector<RankedEntry>& skaters,
                                         const std::vector<RankedEntry>& goalies);
// Runs the skater query (and the goalie query when not empty) on the main slot, reading the
// score from `field`, and leaves the three places in Run.TopThreeNames/Scores/Kinds. A query that
// fails or returns fewer than three rows leaves the missing places empty (name "", score 0).
void TopThreeMerge(const QString& skaterSql, const Params& skaterParams, const QString& goalieSql,
                   const Params& goalieParams, const QString& field);
// Number of places filled after the last TopThreeMerge (names not empty), from the first.
int TopThreeCount();

// The page-1 repair of the cover: repeated headlines of page 1 become the charity story or the
// busy-manager story (rows 1..3 as they stand in tblHeadlines). Empty headlines equal nothing.
void VerifyDoubleArticle();
enum class PageOneRepair { None, Charity, BusyManager };
// Which story each row of page 1 becomes, for its headlines h1..h3 (an empty headline equals
// nothing); a rewritten row is compared further under its new headline.
std::array<PageOneRepair, 3> DoubleArticleRepairs(const std::array<QString, 3>& headlines,
                                                  const QString& charityHeadline, const QString& busyHeadline);

// Six different numbers 1..49 drawn by 1 + 48·u rounded, sorted ascending.
std::array<qint16, 6> GenerateLotoNumbers();
QString LotoLine(const std::array<qint16, 6>& numbers);  // "3-7-12-20-33-49"
