#pragma once

// The manager's career rating into the high-score table, and the audit of missing pictures.

// Adds a tblHighscore row rated from the career record of tblSettings. A career of 0 seasons
// rates its shares of seasons 0.
void RecordHighScore();
// Lists every skater, goalie and coach whose picture is missing into PhotoMissingTeam.txt in the
// program's folder (skaters, then goalies, then coaches, clubs in key order) and shows the count
// of the whole list.
void AuditMissingPhotos();
