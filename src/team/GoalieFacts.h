#pragma once
#include <QString>
#include <QStringList>

// The facts strip at the foot of the goalie schedule: sentences about the club's goalies,
// drawn at random and scrolled to the left one character every 100 ms.

constexpr int kGoalieFactCount = 10;

// Entries 1 to 10 (index 0 to 9; an entry never filled is an empty text) about Run.UserTeam's
// goalies: after week 14 this season's league ranks, week and month; up to week 14 last season
// and careers; then, below nine facts, career facts and the sponsor's line. A fact whose query
// or fields cannot be read is left out.
QStringList BuildGoalieFacts(int currentRound);

// The entry the strip shows next, 1 to 9: 1 + 8 × Rnd() rounded half to even, in single
// precision (entries 1 and 9 half as likely; the tenth never drawn).
int DrawGoalieFactEntry();

// The strip's text for an entry: the fact followed by as many blanks as it has characters.
QString GoalieStripText(const QString& fact);

// One tick of the strip's clock: the text without its first character, or nothing when the
// strip must draw again (one character left; also an empty text, so that it never stalls).
bool GoalieStripTick(QString& text);
