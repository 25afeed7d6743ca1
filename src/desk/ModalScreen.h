#pragma once
#include <QString>
#include <functional>

class QWidget;

// Shows a window modally (centred, the rest of the desk blocked) and returns when it has closed
// or the run has ended. The window is deleted when it closes.
void ShowModalScreen(QWidget* screen);
// The same for a registered screen; false (nothing shown) when it is not registered.
bool ShowModalScreenFor(const QString& name);

// Runs a handler's work: a league-file failure shows a message under the given "Erreur …" title
// naming what failed, instead of leaving the handler half done. False when it failed.
bool RunTurnGuarded(const QString& title, const std::function<void()>& work);
