#pragma once
#include "cards/CardActions.h"

#include <QString>
#include <QStringList>

class Recordset;

// What the player and goalie cards compose from a player's row, without a widget.

// The contract line: "1 250 000 $ pendant 3 ans", or "Sans contrat" when the salary is 0.
QString CardContractLine(double salaire, int anneeCont);
// The draft line: "Non repêché" for "NA", else "Repêché par MTL en 1998 (12e)".
QString CardDraftLine(const QString& equipeRep, int anneeRep, int rangOvRep);
// The position line: the bare position, with the position-change hint for the user's own players.
QString CardPositionLine(const QString& position, bool userTeamPlayer);

// The status animation and its tooltip; an empty file when none applies (no tooltip either).
struct CardAnimation {
    QString file;  // stored path under the program's folder ("\Images\Mood\Blesse.gif")
    QString tooltip;
};
CardAnimation CardStatusAnimation(bool injury, const QString& injuryType, int injuryTime, const QString& equipe,
                                  int emotion);
// The flag of a stored nationality, by the French name of the tooltip; empty for a country
// outside the desk's twenty.
CardAnimation CardFlagAnimation(const QString& nationalite);

// An attribute bar: its picture by the value's colour band, and its width in a box of `boxWidth`.
QString CardBarPicture(int value);  // "\Images\Barres\Rouge.jpg", "Jaune.jpg" or "Verte.jpg"
int CardBarWidth(int value, int boxWidth);

// The trade-market picture of Command1.
QString CardTradePicture(bool tradeAvail);

// The period list: the seven captions, then "Projection" from week 10 to 90.
QStringList CardPeriodCaptions(int currentRound);
constexpr int ProjectionPeriod = 7;
// The field prefix of a period index 0 to 6 ("Cur", "Last", "Car", "Playoffs", "Min", "Month",
// "Week"); empty for any other index.
QString CardPeriodPrefix(int index);
// The period a card opens on.
int CardDefaultPeriod(bool seasonOver, int currentRound, int curMatch, int playoffsMatch);

// The statistics columns of each card, left to right, as field names without their prefix.
const QStringList& SkaterStatColumns();
const QStringList& GoalieStatColumns();

// A value projected over a season of 82 games from `games` played so far, rounded half to even.
qint64 CardProjection(double value, double games);
// The games a projection divides by: the club's games, or the weeks of the season so far for a
// free agent or a prospect (no club games of their own).
bool CardProjectsOnClubGames(const QString& equipe);

// The goalie's average as the cards and leaders show it: "2,46" (the save percentage is
// SavePercentText's, platform/Formats.h).
QString GoalieAverageText(double mba);

// The statistics row of a period for the shown row (`row` is the player's current row). The
// projection reads the club's games on the second slot.
QStringList CardStatsRow(const Recordset& row, CardKind kind, int period, int currentRound);
