#pragma once

// The league's and the user's line-up builders (upkeep/LineUps.h) as they once read the file, one
// query per club and per list: what the builders of today must leave in the file to the byte.
namespace EngineQueryLineUps {
void LeagueLines(bool byPotential, bool cpuOnly);
void UserLines(bool byPotential);
}  // namespace EngineQueryLineUps
