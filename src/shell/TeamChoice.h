#pragma once
#include <QString>
#include <QStringList>
#include <array>

// The club choice of a new manager in the stand-alone game: three lists of ten clubs, those
// that fit his popularity, those that fit in part and those that do not.

// The three groups of clubs, ten keys each, in list order (A, B, C).
const std::array<QStringList, 3>& TeamChoiceGroups();
// The group (0 A, 1 B, 2 C) shown in each list for a manager's popularity: below 5 A B C;
// 5 to 7 B C A; 8 and more C B A.
std::array<int, 3> TeamChoiceListGroups(int popularity);
// The rows of the three lists: the k-th club of the list's group followed by the list's k-th
// comment.
std::array<QStringList, 3> TeamChoiceRows(int popularity);

// The club key of a list row: the text up to its first blank, completed for the keys that
// hold a blank ("Los" → "Los Angeles", "NY" → "NY Igloos" or "NY Rockies" by the next letter…).
QString TeamKeyFromChoiceRow(const QString& row);

// The question asked before a club of the second or third list is taken (empty for the first).
QString TeamChoiceQuestion(int list);  // list 1 to 3

// Makes `teamKey` the manager's club, chosen from list 1, 2 or 3: UserTeam, and in tblSettings
// Team, FaithPrez (100, 80, 60) and Difficulty (0, 1, 2); then GMPicturePath from DGPicIdent.
void ApplyTeamChoice(int list, const QString& teamKey);
