#pragma once
#include <QString>
#include <QStringList>

// What the commissioner left for the manager at a new turn: an event of his life (a message,
// or a choice of one of his players), scout reports on prospects, and the waiver fax.

// The event's text with every "#Player#" and "#Team#" replaced (exact, case-sensitive).
QString EventText(const QString& text, const QString& playerText, const QString& team);
// The players a choice event may name, by its Position ("All", "D", "G", "Farm"), sorted; an
// unknown Position names nobody.
QStringList EventChoiceNames(const QString& position, const QString& userTeam);
// A mood stays within −2 … 2.
int ClampEmotion(int emotion);
// The chosen player's mood moves by the event's MoodAffect, and the single "LLL" record is
// replaced or added; both in one change.
void RecordEventChoice(const QString& userTeam, int eventNo, const QString& playerName);
// The music of an event: AppFolder\Musique\<sound>, accepted only for a bare file name; empty
// otherwise (no music).
QString EventMusicPath(const QString& appFolder, const QString& sound);

// One line per player on waivers with his name: "<Nom> (<Position>), par <Equipe>", goalies
// "(G)", sorted as the fax list shows them.
struct FaxLine {
    QString text;
    QString nom;
    bool goalie = false;
};
QList<FaxLine> WaiverFaxLines();

// The advice window's answer n (1 to 25), and n for a uniform draw in [0, 1).
QString EightBallAnswer(int n);
int EightBallDraw(float draw);

// Start-up's pop-ups: the first "Event" row of the user's club, then each "Prospect" row's
// scout report, each waited on.
void ShowTurnPopUps();
// The event of the pop-up row current in the main query slot.
void ShowEventPopUp();
// The fax of the players on waivers, waited on; nothing when there are none.
void ShowWaiverFax();
