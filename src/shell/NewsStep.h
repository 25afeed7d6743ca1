#pragma once
#include "data/RunState.h"

#include <QString>
#include <QStringList>
#include <functional>

// The weekly news step: writes the turn's newspaper into tblHeadlines. On a manager's first
// turn, the stories of his appointment (and the fixed preseason pages in week 1); on any other
// turn, the page generators of the newspaper and of the column in their fixed order, then the
// queued event news (PublishActionNews).
void ProceedWeek();

// When page 2 is not generated this week, the page 2 that came with the league file stays and
// its pictures are pointed at this desk's picture folders.
void FixPageTwoPictures();

// The page generators belong to the newspaper and column subsystems. Each registers its steps
// by these names (from the registration function that RegisterAllScreens() calls); the news
// step runs the ones registered and passes over the others.
namespace NewsPageSteps {
inline const QString WriteAllStarArticle = QStringLiteral("WriteAllStarArticle");  // week 58, rows 1 and 2 of page 1
inline const QString WritePage1LocalNews = QStringLiteral("WritePage1LocalNews");
inline const QString WritePage2LeagueNews = QStringLiteral("WritePage2LeagueNews");
inline const QString RebasePage3Pictures = QStringLiteral("RebasePage3Pictures");
inline const QString WritePreseasonPage3 = QStringLiteral("WritePreseasonPage3");
inline const QString WriteColumnistPage = QStringLiteral("WriteColumnistPage");
inline const QString RebasePage5Pictures = QStringLiteral("RebasePage5Pictures");
}  // namespace NewsPageSteps

using NewsPageStep = std::function<void()>;
// Registers a step under its name and returns the one it replaces (empty when none), so that a
// test can put it back. An empty step unregisters the name.
NewsPageStep RegisterNewsPageStep(const QString& name, NewsPageStep step);
bool IsNewsPageStepRegistered(const QString& name);
// Every step the sequence calls, in its order, and those not registered yet.
const QStringList& NewsPageStepNames();
QStringList MissingNewsPageSteps();

// The three stories of a first turn, as functions of what they are worded by.
ArticleSlot AppointmentStory(const QString& lastJob, const QString& userTeam, const QString& firstName,
                             const QString& lastName);
ArticleSlot PresidentWelcomeStory(int faithPrez, const QString& userTeam, const QString& lastName);
ArticleSlot CaptainStory(int faithPlayer, const QString& userTeam, const QString& capitaine);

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
