#pragma once
#include "data/RunState.h"
#include "platform/DbError.h"
#include "desk/NewsPageSteps.h"
#include "newspaper/FirstTurnStories.h"

#include <QString>
#include <QStringList>
#include <functional>

// The weekly news step: writes the turn's newspaper into tblHeadlines. On a manager's first
// turn, the stories of his appointment (and the fixed preseason pages in week 1); on any other
// turn, the page generators of the newspaper and of the column in their fixed order, then the
// queued event news (PublishActionNews).
void ProceedWeek();

// What ProceedWeek throws when a page failed and the pages written were kept: the week stands.
class NewsPageFailure : public DbError {
public:
    using DbError::DbError;
};

// When page 2 is not generated this week, the page 2 that came with the league file stays and
// its pictures are pointed at this desk's picture folders.
void FixPageTwoPictures();

// The fixed pages of week 1 on a first turn: pages 2 to 5, three rows each, pictures as stored
// tails under the program's folder.
struct PreseasonStory {
    qint16 Page;
    qint16 NoArticle;
    QString Headline;
    QString Article;
    QString Picture;  // "\Images\…"
};
const std::vector<PreseasonStory>& PreseasonStories();
