#pragma once
#include <QString>
#include <vector>

// Page 2 of the newspaper: the news from around the league, by a fixed calendar of story families.

enum class Page2Family {
    // Preseason
    CampOpening, LastScoringChampion, CupHolder, PayrollHighest, PayrollSecondHighest, PayrollLowest,
    PayrollSecondLowest, LastAssistsLeader, LastPenaltiesLeader, LastWinningGoalsLeader, LastShotsLeader,
    LastGoalieWinsLeader, LastShotsFacedLeader, SeasonOpening1, SeasonOpening2, SeasonOpening3, AttendanceLowest,
    AttendanceHighest, TicketsDearest, TicketsCheapest,
    // Clubs and league leaders
    TeamPoints, TeamGoals, LeaguePoints, DefencePoints, LeagueGoals, DefenceGoals, LeagueAssists, LeaguePenalties1,
    LeaguePenalties2, LeaguePlusMinus, LeagueWinningGoalsLong, LeagueWinningGoalsShort, LeaguePowerPlayGoals,
    LeagueShortHandedGoals,
};

struct Page2Story {
    int slot;  // 1..3
    Page2Family family;
    QString club;  // the club of a club family
};

// The stories of a week of the calendar (weeks 1 to 64), in slot order.
std::vector<Page2Story> Page2Calendar(int week);

// Writes page 2 for the current week.
void WritePage2LeagueNews();
// Composes one story into its slot; a family not built or a list too short leaves the slot blank.
void ComposePage2Story(const Page2Story& story);
// The preseason families (weeks 1 to 12).
void ComposePage2PreseasonStory(const Page2Story& story);
// Weeks after 64: the late season and the playoffs.
void EditLeaguePageLateSeason();
std::vector<Page2Story> Page2LateCalendar(int week);  // weeks 65 to 86
// Playoff weeks: queues the league's playoff items for page 2 (slot 1 is its working value).
void QueuePlayoffLeaguePage();
// Its last item: a "Top 30" story on the forward or the defenceman ranked CurrentRound - 90 by
// star points in the whole league (Priority 2, page 2); a list that short names nobody.
void QueueTopThirtyArticle();
