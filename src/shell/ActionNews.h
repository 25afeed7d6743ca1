#pragma once
#include "data/RunState.h"

#include <QString>

// The last step of the weekly news: queued event news (tblHeadlinesAction) go into the blank
// article slots, news about the user's club on page 1 and other news on page 2; page-1 slots
// still blank get a story on how the president, the public or the players judge the manager,
// and page-2 slots still blank say that the article is missing. The queue is never emptied.
void PublishActionNews();

// A second filler of page 1 that nothing calls: after week 7 it marks the first blank slot as a
// missing article; in weeks 1 to 7, with number 1, it writes a training-camp story on the club's
// best goalie or best rookie of the month, and with any other number it writes Run.NewsHeadline
// and Run.NewsArticle.
void FillCampHeadline(qint16 number);

// The kinds of page-1 filler story, by the roll that draws them: below 34 the president, 34 to
// 66 the public, 67 and above the players.
enum class FillerKind { President, Public, Players };
FillerKind FillerKindForRoll(int roll);
// The band of a confidence value: 0 above 90, 1 above 80, … 8 above 10, 9 at 10 and below.
int ConfidenceBand(int faith);
// The page-1 filler story (headline and article) of that kind, worded by the matching
// confidence value; `manager` is the manager's first and last names.
ArticleSlot FillerStory(FillerKind kind, int faith, const QString& userTeam, const QString& manager);

// The radio hosts the public stories quote.
inline const QString kPollHost = QStringLiteral("Rosaire Plamondeau");
inline const QString kPhoneInHost = QStringLiteral("Florent Vachon-Dubuc");

inline const QString kMissingHeadline = QStringLiteral("Article manquant à venir");
inline const QString kMissingArticle = QStringLiteral(
    "Tous les articles ne sont pas encore intégrés. Ces nouvelles seront intégrées au cours des prochains tours...");
