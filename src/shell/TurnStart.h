#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class MDIForm1;

// The second half of the main window's load step: from the league settings in the run state to
// the menus handed to the manager.
void RunTurnStart(MDIForm1& main);

// What the turn start needs of the main window.
struct TurnStartHost {
    std::function<void()> GateDeadlineMenus;
    std::function<void()> ReadNews;  // the newspaper command, waited on
};
void RunTurnStartSteps(const TurnStartHost& host);

// Said after the cause of a turn start that failed before its commit: nothing of it is in the
// league, and the next start runs the whole of it.
QString TurnStartNotRecordedText();

// The new manager's first turn: profile, quiz, the profile copied into tblTeam, "CreateGM",
// the first newspaper and the closing message.
void RunFirstTurnBlock();

// The scripted screens of the week, in the order they are shown (week 119 is the end-of-season
// turn and not listed here).
QStringList WeekScreens(int week);
// Every scripted screen the week table names.
QStringList AllWeekScreens();
