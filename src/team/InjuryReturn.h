#pragma once
#include <QString>
#include <QStringList>

// The roster moves around an injury of a player of the user's club: a farm player who takes the
// line slots of a newly injured skater, and a player fit again who either takes the slots of a
// dressed player (who goes down) or goes down himself; a return also queues a page-1 news item.

// The four line values of a skater (LineSlots).
struct LineValues {
    qint16 Normal = 0, PP = 0, SH = 0, F = 0;
};

// The skater's Position, or "G" when no skater has that name.
QString PositionOrGoalie(const QString& name);
// The name a dialog line "Nom (Pos)" stands for. Names hold blanks, so the position in
// parentheses at the end is what is cut off.
QString DialogLinePlayer(const QString& line);

// Replacement dialog
QString ReplacementQuestion(const QString& injured, const QString& position, int injuryGames,
                            const QString& injuryText);
// Healthy farm skaters of the club, "Nom (Pos)", by name.
QStringList FarmReplacementLines(const QString& club);
// The farm player takes the injured player's line values; the farm players behind him close up.
void ReplaceInjuredBy(const QString& farmPlayer, const QString& club, const LineValues& injuredLines);

// Return dialog. A skater when `skater`, else a goalie (the goalie variant moves BenchPos).
QString ReturnQuestion(const QString& returning, const QString& position);
// Dressed skaters "Nom (Pos)" or starter and backup goalies "Nom (G)" of the club, by name.
QStringList ReturnChoiceLines(const QString& club, bool skater);
// A dressed player with more than 3 seasons of experience goes through waivers when sent down.
bool ReturnNeedsWaivers(const QString& dressed, bool skater);
QString WaiversQuestion(const QString& dressed);
// The returning player takes the dressed player's places; the dressed player goes to the end of
// the farm order (on waivers when `waivers`). Queues the news item.
void ReturnInPlaceOf(const QString& returning, const QString& dressed, const QString& club, bool skater,
                     bool waivers);
// The returning player goes to the end of the farm order himself. Queues the news item.
void SendReturningDown(const QString& returning, const QString& club, bool skater);

// The news item. `dressed` is empty when the returning player was sent down.
QString ReturnHeadline(int h, const QString& returning, const QString& dressed);
struct ReturnStats {
    QString Equipe;
    int CurMatch = 0, CurButs = 0, CurPasses = 0;
    int PlayOffsMatch = 0, PlayOffsButs = 0, PlayOffsPasses = 0;
};
// `formB` picks the second season wording; after week 90 the playoff statistics decide instead.
QString ReturnArticle(const QString& returning, const ReturnStats& stats, const QString& dressed, qint16 round,
                      bool formB);
// Draws the headline and the wording, and queues the item for page 1 (a free row reused first).
void QueueReturnNews(const QString& returning, const QString& dressed, bool skater);
