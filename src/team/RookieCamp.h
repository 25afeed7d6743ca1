#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// The rookie camp of a club: its rookies (Experience 0) of the club, the farm and the prospects
// ("Prospect <team>"), skaters and goalies mixed, with their four camp ratings.

enum class RookieSort { Nom, Position, Energie, Maturite, Performance, Adaptation };

// The list lines: Nom, Position and the four ratings as letters, tab-separated.
QStringList RookieCampLines(const QString& team, RookieSort sort);

// The first camp ratings of an unrated rookie come from his potential: this base plus 1 to 16.
int RookieBase(int potentiel);
// A first rating: base + the whole number nearest to 15 × r + 1, at most 20.
int FirstCampRating(int base, float r);
// A rating that evolves: rating + the whole number nearest to 7 × r − 3, kept within 1 to 20.
int EvolvedCampRating(int rating, float r);

// Draws the first ratings of the unrated rookies of `team` and evolves those of the others:
// skaters then goalies, each by name, each rating from a fresh draw of Rnd(). `yield` runs
// after each draw of a skater (the screen gives the event loop a turn). One transaction.
void RookiesUpdate(const QString& team, const std::function<void()>& yield = {});
