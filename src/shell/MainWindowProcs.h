#pragma once
#include "platform/ShippedFiles.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QWidget;

// Procedures of the main window that no menu item reaches. They live here as free functions so
// that the main window calls them; each uses the main window's conventions (screens at the
// top-left corner, the shared wait).

// The "À venir" messages of features still to come.
void ShowComingSoon();        // "Disponible dans une prochaine version..."
void ShowNotYetIntegrated();  // "Pas encore intégré. À venir dans un prochain EXE..."

// The help page's anchor for a screen's caption; empty for a caption the help does not know.
QString ContextHelpAnchor(const QString& caption);
// Every anchor the help page must hold, sorted.
QStringList ContextHelpAnchors();
// The help of the main window's active child window: the local help page at that screen's
// section, or the whole page when the caption is unknown or no child window is active. Opened
// through the desktop's associated program, never a command line.
void ShowContextHelp();
// Puts the help page the desk ships with into the program's folder when it is not there yet;
// false when it is still missing, and then *missing, when given, gets it with why.
bool InstallHelpPage(const QString& appFolder, QList<ShippedFileMissing>* missing = nullptr);
// The same for a given caption (no caption: the whole page).
void ShowContextHelpFor(const QString& caption);
// The address ShowContextHelpFor opens.
QUrl ContextHelpUrl(const QString& caption);

// Loads a single-player league file picked in the file dialog, after checking that it is one;
// then hides the desk behind the splash and opens the newspaper. `mainWindow` is hidden while
// the splash shows; `readNews` is the main window's newspaper command.
void LoadSoloGame(QWidget* mainWindow, const std::function<void()>& readNews);

// Every prospect, then every skater, goalie and coach becomes a free agent, the free agents'
// prices are set again (`repriceFreeAgents`, the valuation of free agents), and the draft
// lottery is waited on.
void ResetToFantasyDraft(const std::function<void()>& repriceFreeAgents);
