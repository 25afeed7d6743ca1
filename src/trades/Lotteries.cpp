/*
 * Draws the two draft orders and returns them as label texts. Each draw first clears the run
 * state's lottery arrays, reads the clubs in the sort order it needs, then fills LotteryOrder,
 * from which the labels are built. One draw swaps neighbours in the standings, the other hands out
 * places by weighted rolls. The result stays in the run state for later use.
 */
#include "trades/Lotteries.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Random.h"

namespace {

// `order` is joined into the SQL as written, since a sort clause cannot be a bound value; both
// callers pass fixed field names. The cap of 30 bounds the index used on the run-state arrays, and
// an empty table gives an empty list.
QStringList lotteriesClubs(const QString& order)
{
    QStringList clubs;
    Recordset rs = LeagueConnection()->Query(QStringLiteral("Select * From tblTeam Order By ") + order);
    if (rs.RecordCount() == 0)
        return clubs;
    for (rs.MoveFirst(); !rs.IsEOF() && clubs.size() < 30; rs.MoveNext())
        clubs << rs["Equipe"].toString();
    return clubs;
}

// Clearing LotteryDrawn matters most: flags left from an earlier weighted draw would shut those
// clubs out, and the draw's loop could not reach its count.
void lotteriesErase()
{
    Run.LotteryTeams = {};
    Run.LotteryTickets = {};
    Run.LotteryOrder = {};
    Run.LotteryDrawn = {};
}

}  // namespace

QStringList DrawDraftLottery()
{
    lotteriesErase();
    const QStringList standings = lotteriesClubs(QStringLiteral("Points, V"));
    const int n = static_cast<int>(standings.size());
    for (int i = 0; i < n; ++i)
        Run.LotteryTeams[static_cast<size_t>(i)] = standings[i];
    for (int i = 0; i < n; ++i) {
        const int r = PercentRoll();
        // A swap fills two places at once, so the extra ++i steps over the second club and it
        // cannot swap again. The last place has no next club and stays put unless already swapped.
        if (i + 1 < n && r > 50) {
            Run.LotteryOrder[static_cast<size_t>(i)] = Run.LotteryTeams[static_cast<size_t>(i + 1)];
            Run.LotteryOrder[static_cast<size_t>(i + 1)] = Run.LotteryTeams[static_cast<size_t>(i)];
            ++i;
        } else {
            Run.LotteryOrder[static_cast<size_t>(i)] = Run.LotteryTeams[static_cast<size_t>(i)];
        }
    }
    QStringList labels;
    for (int i = 0; i < n; ++i) {
        const QString& club = Run.LotteryOrder[static_cast<size_t>(i)];
        // A club second in the standings (index 1) drawn first (index 0) gets 1 - 0 = +1, and the
        // club it passed gets 0 - 1 = -1.
        const int change = static_cast<int>(standings.indexOf(club)) - i;
        labels << QString::number(i + 1) + QStringLiteral(".") + club + QStringLiteral(" (") +
                      (change < 0 ? QString() : QStringLiteral("+")) + QString::number(change) + QStringLiteral(")");
    }
    return labels;
}

QStringList DrawInitialDraftLottery()
{
    lotteriesErase();
    const QStringList clubs = lotteriesClubs(QStringLiteral("Equipe"));
    const int count = static_cast<int>(clubs.size());
    for (int k = 0; k < count; ++k) {
        Run.LotteryTeams[static_cast<size_t>(k)] = clubs[k];
        // Weights run 3, 6, 9 and so on, reaching 90 for a thirtieth club.
        Run.LotteryTickets[static_cast<size_t>(k)] = static_cast<qint16>(3 * (k + 1));
    }
    int n = 0;
    while (n < count) {
        const int r = PercentRoll();
        for (int k = count - 1; k >= 0; --k) {
            const auto place = static_cast<size_t>(k);
            // The scan goes down from the heaviest place. A roll of 50 takes index 15 (weight 48)
            // or, if that is drawn, index 14 (45). A roll with no undrawn weight below it places
            // nobody and the loop rolls again, so n counts placed clubs, not rolls.
            if (r > Run.LotteryTickets[place] && !Run.LotteryDrawn[place]) {
                Run.LotteryOrder[static_cast<size_t>(n)] = Run.LotteryTeams[place];
                Run.LotteryDrawn[place] = true;
                ++n;
                break;
            }
        }
    }
    QStringList labels;
    for (int i = 0; i < count; ++i)
        labels << QString::number(i + 1) + QStringLiteral(".") + Run.LotteryOrder[static_cast<size_t>(i)];
    return labels;
}
