#pragma once
#include "desk/StaffCommon.h"

#include <QString>
#include <QStringList>

// The unavailable skaters of a club and the two requests the manager may send about them.

// The lines of the injured list: "Nom, n matchs (type)", every skater of the club out of the
// line-up for another reason than a suspension, in the league file's order.
QStringList InjuredListLines(const QString& club);
// The lines of the suspended list: "Nom, suspendu pour n matchs.".
QStringList SuspendedListLines(const QString& club);

// The player a list line names: the text before its first comma.
QString InjuryLinePlayer(const QString& line);

// The clubs of the league, sorted as the club list shows them.
QStringList InjuryClubList();

// Asks for a rushed recovery of `name` for Run.UserTeam: marks the player and queues "---",
// unless he is away under a European contract or was already the object of a request. The
// message to show; empty when no player of that name exists.
DeskMessage RequestInjuryRush(const QString& name);
// Appeals the suspension of `name`: marks the player and queues "HHH", once per player.
DeskMessage RequestSuspensionAppeal(const QString& name);
