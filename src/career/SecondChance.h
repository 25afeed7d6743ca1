#pragma once
#include <QString>
#include <QStringList>

// A manager who lost his job is offered four other clubs; accepting one moves his profile there,
// makes it the user's club, announces it in the news queue and rebuilds what depends on it.

// Four different clubs, none of them Run.UserTeam, each drawn among those left.
QStringList DrawSecondChanceOffers();
// The row drawn among n: Round(u × n − 1) halves to even, the first row when not above 0.
int SecondChanceRowDraw(float u, int n);

// Moves the manager from Run.UserTeam to `newTeam` in the league file and in the identity file
// (rewritten atomically under the new club's name). False when nothing was changed: a refused
// club, or an identity file that could not be moved, whose message is put in `failure`. A
// league-file failure throws DbError, with nothing changed either. Whenever the desk is stopped,
// the next start opens the club that the league file holds the manager on.
bool AcceptSecondChance(const QString& newTeam, QString* failure = nullptr);
