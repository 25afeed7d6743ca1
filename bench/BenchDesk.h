#pragma once
#include <QString>
#include <QStringList>

class MDIForm1;

// The demo league of a week, opened the way the desk opens it: a fresh copy of the program
// folder, the start screen and the splash answered, the turn start run to the menus. Message
// boxes get their safe answer and are counted.
class BenchDesk {
public:
    // Makes the demo folder of the week once, then starts a fresh copy of it unless that week's
    // desk is already the current one.
    static void Use(int week);
    // Starts a fresh copy of the week's folder: the whole turn start, whatever was current.
    static void StartTurn(int week);
    // The same in two halves, so that a measure can leave the bench's own work out: the current
    // desk closed and a fresh copy of the week's folder made, then the turn start on it.
    static void PrepareTurn(int week);
    static void RunPreparedTurn(int week);
    static MDIForm1* Desk();
    static int CurrentWeek();
    // Boxes answered since the last call; the screens that the turn start answered.
    static int TakeBoxCount();
    static QStringList AnsweredScreens();
    // The text of the first box answered since the last call, for the report.
    static QString TakeFirstBoxText();
    // Closes the desk and its league before the application goes away.
    static void Shutdown();
};
