#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Screens are opened by name, so that the shell can open the screens of every subsystem. Each
// subsystem registers its own in its Register…Screens() function, called by RegisterAllScreens().
using ScreenFactory = std::function<QWidget*()>;

void RegisterScreen(const QString& name, ScreenFactory factory);
void UnregisterScreen(const QString& name);  // tests replace a screen by a fake
bool IsScreenRegistered(const QString& name);
// The factory registered under the name, or an empty one (tests put it back after a fake).
ScreenFactory RegisteredScreenFactory(const QString& name);
QStringList RegisteredScreenNames();
// A new instance of the screen, or nullptr when it is not registered.
QWidget* CreateScreen(const QString& name);

void RegisterAllScreens();
