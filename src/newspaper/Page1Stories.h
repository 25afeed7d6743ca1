#pragma once
#include "platform/Recordset.h"

#include <QString>
#include <optional>

// Page 1 of the newspaper: the local news of the user's club.

// Writes page 1 for the current week: blanks the three slots, composes the week's stories and
// writes them over the page's rows (rows 1 and 2 are left to the all-star article in week 58).
void WritePage1LocalNews();

// Slot 2: the preview of the club's next game ("PreSeason" compares the camp statistics), or the
// end-of-season note when no game is left.
void EditNextGameArticle(const QString& mode);
// Slot 3: the club's current form, its players in form or out of form, and a closing remark.
void EditTeamFormArticle();

// The season's stories of page 1 (weeks 9 to 90): the notices of weeks 32 and 41, the next game,
// and the club's form or a team-leader story.
void ComposePage1SeasonWeek(int week);
// Playoff weeks: queues one page-1 item on the club's leader of the season in the week's statistic.
void QueueSeasonTeamLeader();
// "<Field>" pieces of a text replaced by the row's values ("<UserTeam>" by the user's club); a
// name the row lacks stays as it is.
QString FillNewsTemplate(const QString& text, const Recordset& row);

// A conference rank as the preview writes it: "1er", "2e", else the number and "ème" (with a
// blank before it for the home club).
QString NextGameRank(int rank, bool homeClub);

// The row at `index` (0-based) of "Select * From tblJoueurs Where Equipe = <club>" + `tail` on the
// main slot, or nothing when the result is shorter (or the query failed).
std::optional<Recordset> ClubSkaterRow(const QString& club, const QString& tail, int index = 0);
// True when that query returns at least `count` rows.
bool ClubSkatersAtLeast(const QString& club, const QString& tail, int count);
