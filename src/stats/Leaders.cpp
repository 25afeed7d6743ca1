/*
 * Builds the SQL that ranks skaters or goalies by a chosen column and turns the resulting rows
 * into numbered, tab-joined lines. A filter and a column go into SkaterLeaderQuery or
 * GoalieLeaderQuery, which return text and parameters without running anything. LeaderListLines
 * then runs whatever Run.LeaderListQuery and LeaderListParams() hold, so the chosen query has to
 * be in place there first. A period is an index that selects a column prefix, and the same index
 * drives the sort, the columns read and the figures shown. Rows with a ProspectTime other than 0
 * are skipped, which is why NormalizeProspectTime belongs before the lists are read.
 */
#include "stats/Leaders.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Formats.h"
#include "platform/Recordset.h"

#include <array>
#include <cmath>

namespace {

struct OrderText {
    const char* regular;   // for "Cette saison"; another period replaces Cur by its prefix
    const char* playoffs;  // when the playoffs read otherwise
};

// Indexed by the value of LeaderColumn, so the rows must stay in the enum's order: C7 has value 6
// and picks the CurPoints row. Where CurMatch comes second it sorts upwards, so among equal
// figures the player with fewer games stands first.
const OrderText kSkaterOrders[] = {
    {"Order by Nom", nullptr},
    {"Order by Equipe", nullptr},
    {"Order by Position", nullptr},
    {"Order By CurMatch Desc, Nom ", nullptr},
    {"Order By CurButs Desc, CurMatch ", nullptr},
    {"Order By CurPasses Desc, CurMatch ", "Order By PlayOffsPasses Desc, PlayoffsMatch "},
    {"Order By CurPoints Desc, CurButs Desc, CurMatch ", "Order By PlayoffsPoints Desc, PlayoffsButs Desc, PlayoffsMatch "},
    {"Order By CurPlusMinus Desc, CurMatch ", nullptr},
    {"Order By CurPIM Desc, CurMatch ", nullptr},
    {"Order By CurBAN Desc, CurMatch ", nullptr},
    {"Order By CurBDN Desc, CurMatch ", nullptr},
    {"Order By CurBF Desc, CurMatch ", nullptr},
    {"Order By CurBG Desc, CurMatch ", nullptr},
    {"Order By CurShots Desc, CurMatch ", nullptr},
};

// Same indexing as the skaters' table. The third row repeats the order by name because a goalie's
// position is a fixed "G"; removing it would shift the later columns by one.
const OrderText kGoalieOrders[] = {
    {"Order by Nom", nullptr},
    {"Order by Equipe", nullptr},
    {"Order by Nom", nullptr},
    {"Order By CurMatch Desc, Nom ", nullptr},
    {"Order By CurMinutes Desc, CurMatch ", nullptr},
    {"Order By CurMBA, CurMinutes Desc ", "Order By PlayOffsMBA, PlayoffsMinutes Desc "},
    {"Order By CurBC Desc, CurMatch ", "Order By PlayoffsBC Desc, PlayoffsMatch "},
    {"Order By CurV Desc, CurMatch ", nullptr},
    {"Order By CurD Desc, CurMatch ", nullptr},
    {"Order By CurDF Desc, CurMatch ", nullptr},
    {"Order By CurDP Desc, CurMatch ", nullptr},
    {"Order By CurPCT Desc, CurMatch Desc ", nullptr},
    {"Order By CurBL Desc, CurMatch ", nullptr},
    {"Order By CurTirs Desc, CurMatch ", nullptr},
};

// The place of "Éliminatoires" in LeaderPeriods and of "PlayOffs" in LeaderPeriodPrefixes; it must
// follow if either list is reordered.
constexpr int kPlayoffs = 3;

// An index outside 0 to 4 falls back to 0, this season, so the five-entry tables are not read out
// of bounds.
int periodIndex(int period) { return period >= 0 && period < 5 ? period : 0; }

QString orderFor(const OrderText& o, int period)
{
    period = periodIndex(period);
    if (period == kPlayoffs && o.playoffs)
        return QString::fromLatin1(o.playoffs);
    // Each "Cur" in the text is replaced, not just the first: for period 1, "Order By CurPoints
    // Desc, CurButs Desc, CurMatch " becomes "Order By LastPoints Desc, LastButs Desc, LastMatch
    // ". Orders without "Cur", such as the one by Nom, pass unchanged.
    QString text = QString::fromLatin1(o.regular);
    return text.replace(QLatin1String("Cur"), LeaderPeriodPrefixes()[period]);
}

// The caller says through first whether a condition has already been written, since a second
// "Where" would break the statement. The texts end with a blank so that the order can be appended
// directly; a choice other than 1 or 2 adds nothing.
QString rookieText(int rookies, bool first)
{
    if (rookies == 1)
        return first ? QStringLiteral("Where Experience = 0 ") : QStringLiteral("And Experience = 0 ");
    if (rookies == 2)
        return first ? QStringLiteral("Where Experience > 0 ") : QStringLiteral("And Experience > 0 ");
    return {};
}

// A line's figures in their columns' order, and the fields of each period that hold them, made
// once: a list reads them for each of its lines.
const char* const kSkaterFigures[] = {"Match", "Buts", "Passes", "Points", "PlusMinus", "PIM",
                                      "BAN",   "BDN",  "BF",     "BG",     "Shots"};
const char* const kGoalieFigures[] = {"Match", "Minutes", "MBA", "BC", "V", "D", "DF", "DP", "PCT", "BL", "Tirs"};

// The line builders read these fields by position, so the order of the two figure arrays is part
// of their contract. For goalies in period 3, entry 2 is "PlayOffsMBA". The reference stays valid
// for the whole run because the table is static.
const QStringList& leaderFigureFields(bool goalies, int period)
{
    static const std::array<std::array<QStringList, 5>, 2> fields = [] {
        std::array<std::array<QStringList, 5>, 2> all;
        for (size_t g = 0; g < 2; ++g)
            for (size_t p = 0; p < 5; ++p)
                for (const char* f : g ? kGoalieFigures : kSkaterFigures)
                    all[g][p] << LeaderPeriodPrefixes()[qsizetype(p)] + QLatin1String(f);
        return all;
    }();
    return fields[goalies ? 1 : 0][size_t(periodIndex(period))];
}

// The list's query ("Select * From …") reading only the columns its lines show for the period;
// another text is run as it is.
QString leaderNarrowed(const QString& query, bool goalies, int period)
{
    static const QString all = QStringLiteral("Select * From ");
    if (!query.startsWith(all, Qt::CaseInsensitive))
        return query;
    // The columns must cover what the line builders and LeaderListLines read by name. Columns used
    // just for filtering or sorting, such as Experience, need not be selected.
    QStringList columns{QStringLiteral("Nom"), QStringLiteral("Equipe")};
    if (!goalies)
        columns << QStringLiteral("Position");
    columns << QStringLiteral("ProspectTime") << leaderFigureFields(goalies, period);
    // What follows "Select * From " is kept whole, so the table, the conditions, their
    // placeholders and the order stay as they were and the same parameters still fit.
    return QStringLiteral("Select ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" From ") + query.mid(all.size());
}

// Works on a copy because remove changes the string in place: "Prospect X" gives "X", and a club
// without that word is returned unchanged.
QString teamText(const QString& equipe) { return equipe.isNull() ? QString() : QString(equipe).remove(QStringLiteral("Prospect ")); }

}  // namespace

const QStringList& LeaderPeriods()
{
    static const QStringList periods{QStringLiteral("Cette saison"), QStringLiteral("Saison dernière"),
                                     QStringLiteral("Carrière"), QStringLiteral("Éliminatoires"), QStringLiteral("Mineurs")};
    return periods;
}

// Parallel to LeaderPeriods: both lists must keep the same five places, as one index serves the
// two.
const QStringList& LeaderPeriodPrefixes()
{
    static const QStringList prefixes{QStringLiteral("Cur"), QStringLiteral("Last"), QStringLiteral("Car"),
                                      QStringLiteral("PlayOffs"), QStringLiteral("Min")};
    return prefixes;
}

// The limits are exclusive: round 7 gives 1, rounds 8 and 91 give 0, and round 92 gives 3.
int DefaultLeaderPeriod(int round)
{
    if (round < 8)
        return 1;
    if (round < 92)
        return 0;
    return kPlayoffs;
}

// The first entry is a caption, not a stored position. The skater query tests for an empty string,
// so this choice has to reach LeaderFilter::position as empty, or it would be compared with the
// column as a literal.
const QStringList& LeaderPositions()
{
    static const QStringList positions{QStringLiteral("Toutes les positions"), QStringLiteral("C"), QStringLiteral("LW"),
                                       QStringLiteral("RW"), QStringLiteral("D")};
    return positions;
}

// The place in this list is the value LeaderFilter::rookies takes.
const QStringList& LeaderRookieChoices()
{
    static const QStringList choices{QStringLiteral("Tous"), QStringLiteral("Recrues"), QStringLiteral("Non-Recrues")};
    return choices;
}

// The first condition present writes "Where" and the later ones "And", and parameters are pushed
// in the order of their question marks. With a team, position "C", rookies 1, column C5 and period
// 0, the text ends "Where Equipe = ? And Position = ? And Experience = 0 Order By CurButs Desc,
// CurMatch " and carries two parameters.
StatsQuery SkaterLeaderQuery(const LeaderFilter& filter, LeaderColumn column)
{
    StatsQuery q;
    q.text = QStringLiteral("Select * From tblJoueurs ");
    if (!filter.team.isEmpty()) {
        q.text += QStringLiteral("Where Equipe = ? ");
        q.params.push_back(filter.team);
        if (!filter.position.isEmpty()) {
            q.text += QStringLiteral("And Position = ? ");
            q.params.push_back(filter.position);
        }
        q.text += rookieText(filter.rookies, false);
    } else if (!filter.position.isEmpty()) {
        q.text += QStringLiteral("Where Position = ? ");
        q.params.push_back(filter.position);
        q.text += rookieText(filter.rookies, false);
    } else {
        q.text += rookieText(filter.rookies, true);
    }
    q.text += orderFor(kSkaterOrders[static_cast<int>(column)], filter.period);
    return q;
}

// The filter's position is ignored here. The average column has its own branch because its minutes
// condition already takes the "Where", so the team and rookie conditions must follow with "And".
StatsQuery GoalieLeaderQuery(const LeaderFilter& filter, LeaderColumn column)
{
    StatsQuery q;
    q.text = QStringLiteral("Select * From tblGardiens ");
    if (column == LeaderColumn::C6) {
        // An average over no minutes means nothing: only the goalies who played are ranked.
        q.text += QStringLiteral("Where ") + LeaderPeriodPrefixes()[periodIndex(filter.period)] + QStringLiteral("Minutes <> 0 ");
        if (!filter.team.isEmpty()) {
            q.text += QStringLiteral("And Equipe = ? ");
            q.params.push_back(filter.team);
        }
        q.text += rookieText(filter.rookies, false);
    } else if (!filter.team.isEmpty()) {
        q.text += QStringLiteral("Where Equipe = ? ");
        q.params.push_back(filter.team);
        q.text += rookieText(filter.rookies, false);
    } else {
        q.text += rookieText(filter.rookies, true);
    }
    q.text += orderFor(kGoalieOrders[static_cast<int>(column)], filter.period);
    return q;
}

// Reads the recordset's current row without moving it; the caller must be on a row that holds the
// period's columns. The result has fourteen tab-separated fields, matching the fourteen headings.
QString SkaterLeaderLine(const Recordset& rs, int number, int period)
{
    const QStringList& fig = leaderFigureFields(false, period);
    QStringList f;
    f << QString::number(number) + QStringLiteral(". ") + rs[QStringLiteral("Nom")].toString()
      << teamText(rs[QStringLiteral("Equipe")].toString()) << rs[QStringLiteral("Position")].toString();
    for (qsizetype i = 0; i < 4; ++i)  // games, goals, assists, points
        f << PlainFigure(rs[fig[i]]);
    // The plus sign is added above zero only; zero and negative values are left to PlainFigure.
    const Value plusMinus = rs[fig[4]];
    f << (plusMinus.toDouble() > 0 ? QStringLiteral("+") : QString()) + PlainFigure(plusMinus);
    for (qsizetype i = 5; i < fig.size(); ++i)  // PIM, BAN, BDN, BF, BG, shots
        f << PlainFigure(rs[fig[i]]);
    return f.join(QLatin1Char('\t'));
}

// Also gives fourteen fields, with "G" filling the position column so that the figures stay under
// their headings. The average is shown with two decimals and entry 8, PCT, goes through
// SavePercentText.
QString GoalieLeaderLine(const Recordset& rs, int number, int period)
{
    const QStringList& fig = leaderFigureFields(true, period);
    QStringList f;
    f << QString::number(number) + QStringLiteral(". ") + rs[QStringLiteral("Nom")].toString()
      << teamText(rs[QStringLiteral("Equipe")].toString()) << QStringLiteral("G") << PlainFigure(rs[fig[0]])
      << PlainFigure(rs[fig[1]]) << FormatNumber(rs[fig[2]].toDouble(), QStringLiteral("0.00"));
    for (qsizetype i = 3; i < 8; ++i)  // BC, V, D, DF, DP
        f << PlainFigure(rs[fig[i]]);
    f << SavePercentText(rs[fig[8]].toDouble()) << PlainFigure(rs[fig[9]]) << PlainFigure(rs[fig[10]]);
    return f.join(QLatin1Char('\t'));
}

QStringList LeaderListLines(bool goalies, int period)
{
    OpenLeagueQuery(leaderNarrowed(Run.LeaderListQuery, goalies, period), LeaderListParams());
    // A failed query is reported through Run.LastQueryError; it becomes an exception here, before
    // the recordset is read.
    if (!Run.LastQueryError.isEmpty())
        throw DbError(Run.LastQueryError);
    Recordset& rs = Run.MainRecordset;
    QStringList lines;
    int hidden = 0;
    int i = 1;
    // The counter advances on skipped rows too, since continue still runs the loop's step, and
    // hidden takes them back off. With the second of three rows skipped, the third has i = 3 and
    // hidden = 1 and is numbered 2.
    for (; rs.HasCurrent(); rs.MoveNext(), ++i) {
        if (rs[QStringLiteral("ProspectTime")].toInt() != 0) {
            ++hidden;
            continue;
        }
        lines << (goalies ? GoalieLeaderLine(rs, i - hidden, period) : SkaterLeaderLine(rs, i - hidden, period));
    }
    // The loop leaves the shared recordset past its last row; this puts it back on the first, if
    // there is one.
    if (rs.RecordCount() > 0)
        rs.MoveFirst();
    return lines;
}

// The first blank ends the number, so blanks inside the name survive: "12. A B", a tab and "X"
// give "A B". Without a blank, indexOf gives -1 and the text is taken from its start.
QString LeaderLineName(const QString& line)
{
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    const QString rest = line.mid(blank + 1);
    const qsizetype tab = rest.indexOf(QLatin1Char('\t'));
    return tab < 0 ? rest : rest.left(tab);
}

// 19 lines give 250.8, rounded to 251, and 20 or more stay at 264, which is 20 times 13.2. No
// lines give 0.
int LeaderListHeight(int lines) { return lines > 19 ? 264 : static_cast<int>(std::lround(13.2 * lines)); }

void NormalizeProspectTime()
{
    auto db = LeagueConnection();
    // The counters are found right at most openings: then nothing is written, and the opening
    // does not wait on the disk.
    bool wrong = false;
    // Once a wrong counter is found, the short circuit spares the query on the second table. A
    // null scalar is read as no such row.
    for (const char* table : {"tblJoueurs", "tblGardiens"})
        wrong = wrong
                || !db->Scalar(QStringLiteral("Select 1 From ") + QString::fromLatin1(table)
                                   + QStringLiteral(" Where ProspectTime < 0 Or (Equipe Not Like ? And ProspectTime > 0) "
                                                    "Limit 1"),
                               {QStringLiteral("Prospect%")})
                        .isNull();
    if (!wrong)
        return;
    LeagueTransaction transaction;
    // Negative counters are settled first, so the next pass also sees the 1s set here: a club that
    // starts with "Pros" but does not match "Prospect%" ends at 0.
    for (const char* table : {"tblJoueurs", "tblGardiens"}) {
        const QString t = QString::fromLatin1(table);
        db->Exec(QStringLiteral("Update ") + t
                     + QStringLiteral(" Set ProspectTime = Case When substr(Equipe, 1, 4) = ? Then 1 Else 0 End "
                                      "Where ProspectTime < 0"),
                 {QStringLiteral("Pros")});
    }
    for (const char* table : {"tblJoueurs", "tblGardiens"}) {
        const QString t = QString::fromLatin1(table);
        db->Exec(QStringLiteral("Update ") + t
                     + QStringLiteral(" Set ProspectTime = 0 Where Equipe Not Like ? And ProspectTime > 0"),
                 {QStringLiteral("Prospect%")});
    }
}
