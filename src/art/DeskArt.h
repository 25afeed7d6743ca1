#pragma once
#include "platform/ShippedFiles.h"

#include <QImage>
#include <QString>
#include <QStringList>

// The desk's own picture set: the pictures the screens name that are not a player's or a coach's
// portrait. The orvalis-art tool draws it at build time into the program's resources; at
// start-up the pictures missing from the program folder are written there, and a picture
// already there (a commissioner's own set) is never replaced.

// Every picture of the set, relative to the program folder ("Images/Logos/Montreal.gif").
QStringList DeskPicturePaths();
// The letters a club's logo shows: its short code, the one the playoff bracket shows
// (data/LeagueSchema.h).
QString DeskLogoCode(const QString& teamKey);
// Draws every picture of the set under the folder (the tool); false with a message on failure.
bool DrawDeskPictures(const QString& folder, QString* error);
// Writes the set's pictures that the program folder lacks; returns how many were written, and
// adds those still missing, with why, to *missing.
int InstallDeskPictures(const QString& appFolder, QList<ShippedFileMissing>* missing = nullptr);

// The desk's own icon, square, `size` pixels a side: a puck crossing a goal's mouth on the
// league's navy, under the desk's initial.
QImage DeskIcon(int size);
// Where the program's resources carry the icon (drawn by the art tool beside the picture set).
inline const QString kDeskIconResource = QStringLiteral(":/icon/orvalis.png");
