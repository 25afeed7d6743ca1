#pragma once

// The computer managers' contract decisions: extensions, prospects, free agents and reserve cuts.
// Each acts on every club but the user's.

// One attempt (35 % of the calls) to extend a player in his last contract year, with a story.
void ExtendCpuContract();
// Each prospect signs (Overall 60 or more, or a lucky last season by draft round), is released in
// his last season, or loses a season of rights.
void DecideCpuProspects();
// The free agents above 55 sign with computer clubs, skaters at random clubs, goalies with the
// weakest goaltending; the first three skaters make the news.
void SignFreeAgentsCpu();
// Keeps the best 7 C, 7 RW, 7 LW, 13 D and 6 G of every club by trade value, releases the others,
// then deletes the undrafted free agents who never scored (goalies: never won).
void TrimCpuRosters();
