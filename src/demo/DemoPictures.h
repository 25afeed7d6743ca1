#pragma once
#include <QString>
#include <QStringList>

// Simple drawn pictures for a demo program folder: a logo per club, the generic portraits, the
// empty slot, the managers' portraits and the portraits of the named coaches. Letters are drawn
// only when a QGuiApplication exists (text needs the font database).
bool WriteDemoPictures(const QString& folder, const QStringList& coachNames, QString* error);
