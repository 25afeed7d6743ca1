#pragma once
#include <QString>

// Between two seasons every skater and goalie grows or declines once: points earned from
// potential, mood and last season below 25, from a good last season up to 35, each kept when a
// draw passes four times the potential and placed in an attribute by a percentage draw; veterans
// of 36 and more lose in their main attributes. Players drafted this season are left alone;
// attributes end between 1 and 20. Reseeds the generator; every draw goes through Rnd().
void DevelopPlayersBetweenSeasons();

// The points a player earns before they are placed (age band, potential, mood and last season).
// Exposed for tests.
int SkaterDevelopmentPoints(int age, int potentiel, int emotion, const QString& equipe, const QString& position,
                            int lastMatch, int lastPoints, int lastPlusMinus);
int GoalieDevelopmentPoints(int age, int potentiel, int emotion, const QString& equipe, int lastMatch, int lastPct);
