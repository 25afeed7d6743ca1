#pragma once

// The league calendar numbered around the user's club, and the team roles of tblResponsabilites.

// From the third game up to the first playoff game, each game takes the week of the user's next
// game: the regular season opens in week 8 (game 63), week 59 has no game, week 90 takes the rest.
void AssignScheduleRounds();
// Third and fourth assistant captains, hospital visitors, the youngest and the oldest skater and
// the eleven rooms of every club, from its skaters below the farm. A club short of skaters has
// the fields it cannot fill left empty.
void AssignCaptainsAndVisitors();
