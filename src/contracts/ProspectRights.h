#pragma once
#include <QString>
#include <QStringList>

// The user's prospects: the rights each has left, and his release.

// " (Droits expirants)" in weeks 1 to 7 with one season left, " (Droits pour un an encore)"
// with one, else " (Droits pour <n> ans encore)".
QString ProspectRightsText(int currentRound, int prospectTime);
// The club's prospects, skaters by name then goalies by name: "<Nom>, (<Pos>), <Age> ans" and
// the rights text ("(G)" for a goalie).
QStringList ProspectListLines(const QString& team, int currentRound);
// The prospect's name in a line: up to its first comma.
QString ProspectNameOf(const QString& line);
// The player becomes a free agent ('FA') and the release goes to the commissioner ('111'),
// together.
void ReleaseProspect(const QString& nom);
