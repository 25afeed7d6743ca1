#pragma once
#include <QString>

// The columnist's week table: every week of the calendar (1 to 119) has its topic, shown on
// page 4 as "Ambrin Vollet : " and the topic, and the writer that composes its three stories.
enum class ColumnWriter {
    ColumnistPage,    // the frame's own weeks
    DivisionPreview,  // argument: a Division code of tblTeam
    TeamSituation,    // argument: an Equipe key of tblTeam
    MidSeason,
    LateSeason,
    SeasonEnd,
};

struct ColumnTopic {
    qint16 week = 0;
    QString topic;
    ColumnWriter writer = ColumnWriter::ColumnistPage;
    QString argument;
};

// The row of a week; nullptr outside 1 to 119.
const ColumnTopic* ColumnTopicOf(int week);
// "Ambrin Vollet : " and the week's topic; empty outside 1 to 119.
QString ColumnSectionTitle(int week);
