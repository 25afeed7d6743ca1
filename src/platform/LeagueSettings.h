#pragma once
#include <QString>

// The key that opens league files: ORVALIS_LEAGUE_KEY, else LeagueKey of Orvalis.ini in the
// program's folder, else the key shipped with the desk. The settings file is read as settings
// files are: a link at it followed, anything but a regular file of at most 64 Kio refused (never
// waited on), its value read in every form the toolkit's settings reader gives as a text, any
// other form refused with its line. A league is never made or opened under another key than the
// one the file gives, and the key itself is never shown.
struct LeagueKeyReading {
    QString key;   // empty when refused
    QString file;  // the settings file refused
    QString why;   // what is wrong with it, in French, as it follows the file's name in a sentence
    bool refused() const { return !why.isEmpty(); }
    // The refusal as a sentence naming the file: "Le fichier de réglages « … » …."
    QString refusal() const;
};
LeagueKeyReading ReadLeagueKey(const QString& appFolder);

// The key, for what opens a league with no way of its own to tell a refusal: a refused settings
// file throws DbError with the refusal.
QString LeagueKey(const QString& appFolder);

inline const QString kLeagueSettingsName = QStringLiteral("Orvalis.ini");
