#pragma once
#include <QString>
#include <QStringList>
#include <vector>

class Recordset;

// The fighters' board: every skater's fights of the season, and the two featured fighters.

// The board's own order: the fighting attribute during the camps (before week 8), the season's
// fight rating afterwards. The featured fighters are always the first two of it.
QString FightersDefaultQuery(int round);
// The order of each heading, left to right: name, fights, wins, losses, draws, average length,
// body checks, rating.
const QStringList& FighterHeadingQueries();

// "Nom, fights, wins, losses, draws, average sec., hits, rating", joined by tabs.
QString FighterLine(const Recordset& rs);
// Runs `query` on the main slot and builds the board's lines, one per skater.
QStringList FighterLines(const QString& query);

struct FeaturedFighter {
    QString nom;
    QString picture;   // stored path: his portrait, else the generic one by his initial
    QString nameLine;  // "Nom, Equipe"
    QString record;    // "Fiche cette année : 3 V, 1 D, 0 N"
};
// The first two skaters of the board's own order for the week (fewer when fewer skaters).
std::vector<FeaturedFighter> FeaturedFighters(int round);

// What the board shows with `query`'s order for the week: its lines and its featured fighters.
// In the board's own order both come from the same rows, read once.
struct FighterBoard {
    QStringList lines;
    std::vector<FeaturedFighter> featured;
};
FighterBoard ReadFighterBoard(const QString& query, int round);
