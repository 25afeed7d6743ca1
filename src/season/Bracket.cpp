/*
 * Works out the playoff bracket by arithmetic on series and game numbers, keeping no state between
 * calls. Schedule positions become a series and game, win counts become a leader, and series
 * numbers become pixel positions. The panel is built on the series origin, so moving a column or
 * row moves both.
 */
#include "season/Bracket.h"

#include "data/LeagueSchema.h"

std::optional<QString> BracketTeamCode(const QString& teamKey) { return TeamShortCode(teamKey); }

BracketGame BracketGameAt(int index)
{
    // Each round lists game 1 of every series, then game 2, and so on.
    struct Round { int first; int series; int firstSeries; };
    // Each start adds series times seven games to the one before: 56, 84, 98. Index 60 is offset 4
    // in the second round, so series 9, game 2. The search runs backwards to hit the largest start
    // first.
    static const Round rounds[] = {{0, 8, 1}, {56, 4, 9}, {84, 2, 13}, {98, 1, 15}};
    for (int r = 3; r >= 0; --r)
        if (index >= rounds[r].first) {
            const int offset = index - rounds[r].first;
            return {rounds[r].firstSeries + offset % rounds[r].series, offset / rounds[r].series + 1};
        }
    return {};
}

bool ScoresShownEvenAtZero(int series, int game)
{
    return (game == 1 && (series <= 3 || series >= 9)) || (game == 4 && series == 14);
}

SeriesLead SeriesLeadOf(int count1, int count2)
{
    if (count1 == 0 && count2 == 0)
        return SeriesLead::NotStarted;
    if (count1 > count2)
        return SeriesLead::Team1;
    if (count2 > count1)
        return SeriesLead::Team2;
    return SeriesLead::Even;
}

QPoint BracketSeriesOrigin(int series)
{
    // Eight series a column high on the left; each later round halfway between the two it follows.
    constexpr int top = 64, step = 66;
    auto firstColumnY = [](int s) { return top + step * (s - 1); };
    static const int columnX[] = {16, 236, 456, 676};
    if (series <= 8)
        return {columnX[0], firstColumnY(series)};
    if (series <= 12) {
        static const int beside[] = {2, 3, 6, 7};
        return {columnX[1], firstColumnY(beside[series - 9])};
    }
    if (series <= 14) {
        // Series 13 lands at (130 + 196) / 2 = 163, series 14 at 427.
        const int y = series == 13 ? (firstColumnY(2) + firstColumnY(3)) / 2 : (firstColumnY(6) + firstColumnY(7)) / 2;
        return {columnX[2], y};
    }
    return {columnX[3], (firstColumnY(4) + firstColumnY(5)) / 2};
}

QRect BracketSeriesPanel(int series)
{
    const QPoint o = BracketSeriesOrigin(series);
    // The margin of 6 on each side makes the panel 164 by 50.
    return {o.x() - 6, o.y() - 6, kBracketCodeWidth + 7 * kBracketCell + 12, 2 * kBracketRowHeight + 2 + 12};
}
