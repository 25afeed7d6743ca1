/*
 * Queues newspaper stories without disturbing the caller's open query, and builds the picture
 * paths for players and club logos.
 */
#include "upkeep/EngineNews.h"

#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "desk/NewsQueue.h"

#include <utility>

void QueueEngineNews(qint16 page, const QString& headline, const QString& article, qint16 priority,
                     const QString& picture)
{
    // Moved out, not copied, so it must go back on both ways out; otherwise a caller that catches
    // the exception would find its recordset gone.
    Recordset held = std::move(Run.MainRecordset);
    ArticleSlot item;
    item.Headline = headline;
    item.Article = article;
    item.Priority = priority;
    item.Picture = picture;
    try {
        QueueActionArticle(page, item);
    } catch (...) {
        Run.MainRecordset = std::move(held);
        throw;
    }
    Run.MainRecordset = std::move(held);
}

QString PlayerPicture(const QString& nom) { return LeaguePicture(QStringLiteral("Joueurs"), nom, QStringLiteral(".jpg")); }
QString TeamLogoPicture(const QString& team) { return LeaguePicture(QStringLiteral("Logos"), team, QStringLiteral(".gif")); }
