#pragma once
#include <QString>

// The automatic line builders of the user's club. Each sets the four forward lines, the three
// defence pairs, the extras, both power-play and penalty-killing units, the shoot-out order,
// the farm order and the goalies' depth, straight into the league file. Injured skaters are
// never chosen nor cleared: they keep their values.
enum class LineBuild {
    Season,       // by Overall; only the first 22 healthy skaters are cleared; farm renumbered
    Camp,         // training camp by Potentiel; every healthy skater and goalie cleared
    CampOverall,  // training camp by Overall
};

// Builds the line-up of Run.UserTeam in one transaction.
void BuildUserLines(LineBuild kind);
