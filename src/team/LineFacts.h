#pragma once
#include <QString>
#include <array>

// The facts about the club's skaters that scroll at the foot of the line editor: league
// rankings of the season (of last season before week 15), the best of the last week and month,
// then career totals, until twenty are found. Entry i is index i - 1; unfilled entries are empty.
using LineFacts = std::array<QString, 20>;
LineFacts BuildLineFacts(const QString& team, int round);

// The entry (1 to 20) to show next: 1 + 19 × Rnd() in single precision, rounded half to even.
int DrawFactEntry();

// A fact as the strip shows it: the text followed by as many blanks as it has characters.
QString StripText(const QString& fact);
