#pragma once
#include "cards/ScoutingReport.h"

#include <QString>

// The goalie card's scouting report: the skater's report with the goalies' own career
// sentences, their trade-value sentences under 22, an attribute sentence on reflexes,
// concentration and style, their trophies, and as comparable the goalie just below in trade value.

// What the report reads of a goalie's row of tblGardiens.
struct GoalieScoutingRow {
    QString nom;
    int age = 0;
    int experience = 0;
    int anneeCont = 0;
    int overall = 0;
    int overallTrade = 0;
    int reflexes = 0;
    int concent = 0;
    int qualMit = 0;
};

const AwardTexts& GoalieAwardTexts();

QString GoalieCareerSentence(const GoalieScoutingRow& row);
QString GoalieTradeValueSentence(const GoalieScoutingRow& row);
QString GoalieAttributeSentence(const GoalieScoutingRow& row);

// The whole paragraph, starting with its indent of four blanks.
QString ComposeGoalieScoutingReport(const GoalieScoutingRow& row, const ScoutingHistory& history);

// The goalie card's report on the goalie named by Run.PlayerName: refreshes his trade value,
// names the goalie that follows him in descending trade value, reads his trophies and honours.
// Ends with the main slot on his row. Throws DbError when the league file cannot be read.
QString GoalieScoutingReport();
