#pragma once
#include <QString>

// Random turns of the club's life, and the death of a player of another club.

// With the league's chance (tblSettings.PCTEvent), one event of tblEvents: a player's mood or one
// of the manager's attributes moves, a page-1 story is queued and logged, and the event window
// shows it; a choice event lets the manager name the player instead. An empty catalogue, an
// empty pool or an unknown pool makes no event.
void DrawGMLifeEvent();

// The row drawn among n by a uniform draw u: Round(u × n − 1), halves to even, at least 0.
int LifeEventRowDraw(float u, int n);

// A manager's attribute after an effect such as "Pop+2" (1..10); the attribute's field name, or
// empty when the effect names none.
QString LifeEventAttribute(const QString& effect);
int LifeEventApply(const QString& effect, int value);

// A player's picture as the news queue stores it (under the program's folder); a name that could
// lead out of the pictures' folder gives the league's logo instead.
QString CareerPlayerPicture(const QString& nom);

// The player death: a scenario 1..5 and a victim among the other clubs' skaters (never a
// goalie, the user's club or a free agent), removed from the league with a page-5 story.
struct PlayerDeath {
    int scenario = 0;
    QString victim;        // empty: nobody could be drawn (fewer than two skaters)
    QString announcement;  // the screen's line
};
PlayerDeath DrawPlayerDeath();
// The three texts of a scenario for a name.
QString DeathAnnouncement(int scenario, const QString& nom);
QString DeathHeadline(int scenario, const QString& nom);
QString DeathArticle(int scenario, const QString& nom);
