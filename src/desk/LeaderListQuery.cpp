/*
 * Keeps the leader list's text in Run and its bound values in a file-local Params, so that the
 * same query can be opened again after the main slot has served another.
 */
#include "desk/LeaderListQuery.h"
#include "platform/LaunchValues.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"

namespace {

Params g_listParams;
const LaunchReset listParamsAtLaunch([] { g_listParams = {}; });

}  // namespace

void SetLeaderListQuery(const StatsQuery& query)
{
    Run.QueryText = query.text;
    Run.LeaderListQuery = query.text;
    g_listParams = query.params;
}

const Params& LeaderListParams() { return g_listParams; }

void RerunLeaderListQuery()
{
    OpenLeagueQuery(Run.LeaderListQuery, g_listParams);
    Run.QueryText = Run.LeaderListQuery;
}
