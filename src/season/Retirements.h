#pragma once
#include <QStringList>

// The season's retirements: every player that tblRetirement names leaves the league.

// Reads tblRetirement in NoAuto order and, for each retiring player, deletes the first skater
// row of his name or, when there is none, the first goalie row; all in one transaction, so a
// failure deletes nobody. Returns the list lines ("Nom, 36 ans, Boston, (Raison)") in NoAuto
// order; a name found in neither table is listed all the same.
QStringList RetireListedPlayers();

// The list line of one retiring player.
QString RetirementLine(const QString& nom, int age, const QString& equipe, const QString& raison);
