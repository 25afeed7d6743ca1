#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "shell/NewsStep.h"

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
// Said after the cause of a commit that failed once past its commit point: the league holds the
// week and its mark, and the next start does not run it again.
QString TurnStartRecordedText();
// Said after the cause of a commit that failed where the league could not be read again after it.
QString TurnStartMaybeRecordedText();
// Said after the cause of a read of the newspaper's owed notices that failed once the week is
// saved: the desk goes on to its menus.
QString TurnStartOwedNewsUnreadText();

// The new manager's first turn: profile, quiz, the profile copied into tblTeam and the closing
// message. Its newspaper (the appointment) is the week's, written with the week. Run inside the
// turn start, which has hidden the menus already.
void RunFirstTurnBlock();

// The scripted screens of the week, in the order they are shown (week 119 is the end-of-season
// turn and not listed here).
QStringList WeekScreens(int week);
// Every scripted screen the week table names.
QStringList AllWeekScreens();
