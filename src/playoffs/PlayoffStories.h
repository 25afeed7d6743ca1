#pragma once

// The news item of a playoff game: headline and article chosen by the series score after the
// game and by the side that won it, the winner's logo, the round's priority, all in article
// slot 1. The main query slot must be on the series row (tblPlayOffStruct) with the game already
// counted, and HomeTeam, AwayTeam, HomeGoals and AwayGoals set to the game (equal goals count as
// a visitor win). At the game that decides the series the writer also records the winner, moves
// the head coaches' confidence (second round onward), completes the user's season history when
// his club is out or wins the Cup, and, in the final, raises CupFinalOver. Uses the second slot.
void WriteFirstRoundGameStory();
void WriteSecondRoundGameStory();
void WriteConferenceFinalGameStory();
void WriteCupFinalGameStory();

// The writer of a round (1 to 4).
void WritePlayoffGameStory(int round);
