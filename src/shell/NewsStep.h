#pragma once
#include "data/RunState.h"
#include "platform/DbError.h"
#include "desk/NewsPageSteps.h"
#include "newspaper/FirstTurnStories.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The weekly news step: writes the turn's newspaper into tblHeadlines. On a manager's first
// turn, the stories of his appointment (and the fixed preseason pages in week 1); on any other
// turn, the page generators of the newspaper and of the column in their fixed order, then the
// queued event news (PublishActionNews).
void ProceedWeek();

// One part of the week's newspaper that could not be written: the sentence the manager is told,
// the failure's own words, and whether the log holds them.
struct NewsPageFault {
    QString told;
    QString cause;
    bool logged = false;
};

// What ProceedWeek throws, after its commit, when parts of the newspaper failed: the week stands
// with the pages written, and each part that failed is left empty rather than showing last
// week's stories; the league owes the manager the failure (TellOwedNewsPageFailure). Its message
// is the first failure's.
class NewsPageFailure : public DbError {
public:
    explicit NewsPageFailure(std::vector<NewsPageFault> faults);
    const std::vector<NewsPageFault>& Faults() const { return m_faults; }

private:
    std::vector<NewsPageFault> m_faults;
};

// Tells the manager, once the week is saved, what of the newspaper could not be written and that
// the rest of the week is saved.
void TellNewsPageFailure(const std::vector<NewsPageFault>& faults);

// What failed of the week's newspaper is owed to the manager in the league itself, written in the
// week's commit: a stop between that commit and the box (a kill, a commit failed past its commit
// point) leaves it for the next start. Each notice names its club. Its table, of the desk's own,
// is made where the league has none, and given the club's column where an earlier desk made it
// without, for the turn start to call as its transaction begins (a change of the schema later
// makes the engine prepare again every statement the connection keeps).
void MakeLeagueNewsOwedTable();

// Tells what the league still owes the manager's club of its current turn's newspaper, once the
// week is saved, then takes it out of the league in a write of its own. A notice that names no
// club (an earlier desk's) is the club's now starting. A read that fails is thrown.
void TellOwedNewsPageFailure();
inline const QString kNewsPageFailureTitle = QStringLiteral("Journal de la semaine");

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
