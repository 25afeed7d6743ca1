#pragma once
#include <QString>

// Generated players and prospects: the draws shared by the player generator and the draft pool,
// the new player himself and the players' quality of life.

// A generated name and whether its surname is European (it decides the nationality).
struct DrawnName {
    QString nom;
    bool europeen = false;
};

// One capital, a dot and a surname of tblChoixNomOri, free among the names of tblJoueurs,
// tblGardiens and tblProspects. Each attempt draws the initial then the surname. The queries run
// on the second slot, or the main slot when `onMainSlot` (the draft pool builds there). A name
// space with no free name left, or an empty surname pool, raises DbError instead of looping.
DrawnName NameDraw(bool onMainSlot = false);
// The initial of one attempt from one draw: 65 + 26u rounded, one past "Z" giving "A".
QChar NameInitial(float u);
// Height, weight and nationality, each from its own draw.
QString HeightDraw();
QString WeightDraw();
QString NationalityDraw(bool europeen);
// The table rows behind the draws, for a roll r (1 to 100; 1 to 115 for a European nationality).
QString HeightForRoll(int r);
QString WeightForRoll(int r);
QString EuropeanNationalityForRoll(int r);

// Writes one new 18-year-old player of `position` ("G" a goalie, any other text a skater of that
// position) for the club in Run.TargetTeam, placed one past the club's deepest healthy player of
// his table. Works on the second slot only: the caller's main cursor survives.
void GeneratePlayer(const QString& position);

// Every skater's QualiteVie and every goalie's QualVie drawn anew, 11 to 20.
void DrawQualityOfLife();
