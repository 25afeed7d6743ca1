#pragma once
#include <QString>
#include <QStringList>

// Simple drawn pictures for a demo program folder: a logo per club, the generic portraits, the
// empty slot, the managers' portraits and the portraits of the named coaches. Letters are drawn
// only when a QGuiApplication exists (text needs the font database).
bool WriteDemoPictures(const QString& folder, const QStringList& coachNames, QString* error);

// The portraits of players the league's own pages name ("Images/Joueurs/<Nom>.jpg"); a name
// that cannot be a file name is left to the desk's generic portrait.
bool WriteDemoPortraits(const QString& folder, const QStringList& noms, QString* error);
