#pragma once
#include <QString>

// Queues one news item for the newspaper and leaves the main query slot as the caller held it:
// the batch steps queue their stories from inside walks over that slot.
void QueueEngineNews(qint16 page, const QString& headline, const QString& article, qint16 priority,
                     const QString& picture);
// "\Images\Joueurs\<Nom>.jpg" and "\Images\Logos\<team>.gif", under the program's folder once queued.
QString PlayerPicture(const QString& nom);
QString TeamLogoPicture(const QString& team);
