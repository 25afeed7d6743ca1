/*
 * Turns each row of tblDGHistory into one tab-separated line of nine columns, matched one for one
 * by the nine tab stops.
 */
#include "cards/GMHistory.h"

#include "cards/AnalysisCommon.h"
#include "data/LeagueQuery.h"
#include "platform/Recordset.h"

QStringList GMHistoryLines()
{
    Recordset rs = LeagueConnection()->Query(QStringLiteral("Select * From tblDGHistory Order By Year, NoAuto"));
    QStringList lines;
    for (int i = 0; i < rs.RecordCount(); ++i, rs.MoveNext()) {
        // Year holds the year the season began; the list names the year it ended.
        QStringList cols{QString::number(rs["Year"].toLongLong() + 1), NumberText(rs["PTS"]), NumberText(rs["RankConf"])};
        // These fields follow year, points and rank as columns four to nine; changing their order
        // or number means changing GMHistoryTabStops too.
        for (const char* f : {"PlayOffHistory", "BestScorer", "BestDefense", "BestGoalie", "BestRookie", "Coach"})
            cols << rs[QString::fromLatin1(f)].toString();
        lines << cols.join(QLatin1Char('\t'));
    }
    return lines;
}

const std::vector<int>& GMHistoryTabStops()
{
    static const std::vector<int> stops{-67, -110, 140, 292, 372, 453, 523, 580, 709};
    return stops;
}
