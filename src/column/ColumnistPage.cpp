#include "column/ColumnistPage.h"

#include "newspaper/ColumnTopics.h"
#include "column/ColumnWriters.h"
#include "data/RunState.h"
#include "desk/NewsQueue.h"
#include "desk/NewsPageSteps.h"

namespace {

// The frame's own weeks; false when the page is not to be written.
bool columnistPageOwnWeek(int week)
{
    if (week <= 8)
        return WriteColumnPreseason(week);
    if (week <= 29)
        WriteColumnEarlySeason(week);
    else if (week <= 41)
        WriteColumnAutumn(week);
    else
        WriteColumnWinter(week);
    return true;
}

}  // namespace

void WriteColumnistPage()
{
    BlankArticleSlots();
    const int week = Run.CurrentRound;
    bool write = true;
    const ColumnTopic* topic = ColumnTopicOf(week);
    if (!topic) {
        // Nobody writes a week outside the calendar: the chain passes it down to its end.
        WriteColumnMidSeason();
    } else {
        switch (topic->writer) {
        case ColumnWriter::ColumnistPage: write = columnistPageOwnWeek(week); break;
        case ColumnWriter::DivisionPreview: WriteDivisionPreview(topic->argument); break;
        case ColumnWriter::TeamSituation: WriteTeamSituation(topic->argument); break;
        case ColumnWriter::MidSeason:
        case ColumnWriter::LateSeason:
        case ColumnWriter::SeasonEnd: WriteColumnMidSeason(); break;
        }
    }
    if (write)
        WritePageSlots(4);
}

void RegisterColumnSteps()
{
    RegisterNewsPageStep(NewsPageSteps::WriteColumnistPage, [] { WriteColumnistPage(); });
}
