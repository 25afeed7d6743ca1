/*
 * Ranks players on a star rating and writes the board's text for them. HotRankingQuery turns the
 * chosen ranking, area and position into one SQL statement with its parameters; HotBoard runs it
 * on the main slot and looks up each name on the second slot for the figures to print.
 * OpenHotPlayerCard starts afresh from a line's nom and puts that player's own row on the main
 * slot, in place of the ranking.
 */
#include "stats/HotPlayers.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Formats.h"
#include "platform/Random.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"

namespace {

// Indexed by HotRanking: the star field ranked on and the period whose statistics a line shows.
const char* const kStarFields[] = {"WeekStar", "MonthStar", "CurStar", "PlayOffsStar"};
// Each entry is a column prefix: "Week" leads to WeekMatch in both tables, to WeekButs for skaters
// and to WeekMBA for goalies.
const char* const kPeriods[] = {"Week", "Month", "Cur", "PlayOffs"};

// The operator is written into the SQL text, while the value is bound as a parameter. Forwards are
// found by exclusion: every position other than "D".
struct PositionFilter {
    const char* op;
    const char* value;
};
// Indexed by HotPosition from Forwards to Defence.
const PositionFilter kPositionFilters[] = {{"<>", "D"}, {"=", "C"}, {"=", "RW"}, {"=", "LW"}, {"=", "D"}};

// One Select of the ranking, for one table. Each condition holds one "?", so its value must be
// added to params at the same time and in the same order.
struct Part {
    QString table;
    QStringList where;
    Params params;
};

void AddArea(Part& part, const HotArea& area)
{
    // The whole league adds no condition, which leaves the Select without a Where unless a
    // position filter follows.
    switch (area.kind) {
    case HotArea::Kind::League: break;
    case HotArea::Kind::East:
    case HotArea::Kind::West:
        // Every club of the conference, however many it holds.
        part.where << QStringLiteral("Equipe IN (Select Equipe From tblTeam Where Conference = ?)");
        part.params.push_back(area.kind == HotArea::Kind::East ? QStringLiteral("East") : QStringLiteral("West"));
        break;
    case HotArea::Kind::Team:
        part.where << QStringLiteral("Equipe = ?");
        part.params.push_back(area.team);
        break;
    }
}

QString Text(const Recordset& rs, const QString& field) { return rs[field].toString(); }

QString SkaterStats(const Recordset& rs, const QString& p)
{
    const QString plusMinus = Text(rs, p + QStringLiteral("PlusMinus"));
    // A negative figure brings its own minus, so only the others get a plus: 3 prints as "+3", 0
    // as "+0", -2 as "-2".
    const QString sign = plusMinus.startsWith(QLatin1Char('-')) ? QStringLiteral(", ") : QStringLiteral(", +");
    const QString bg = Text(rs, p + QStringLiteral("BG"));
    const QString winning = rs[p + QStringLiteral("BG")].toInt() != 0 ? QStringLiteral(", ") + bg + QStringLiteral(" BG) en ")
                                                                      : QStringLiteral(" en ");
    return QStringLiteral(" (") + Text(rs, p + QStringLiteral("Buts")) + QStringLiteral("B, ")
           + Text(rs, p + QStringLiteral("Passes")) + QStringLiteral("A") + sign + plusMinus + winning
           + Text(rs, p + QStringLiteral("Match")) + QStringLiteral("M)");
}

QString GoalieStats(const Recordset& rs, const QString& p)
{
    // V and BL are left out when zero, while the average, the percentage and the games are printed
    // in every case. With V at 3 and BL at 0 the text opens with " (3V, MBA de ".
    QString s = QStringLiteral(" (");
    if (rs[p + QStringLiteral("V")].toInt() != 0)
        s += Text(rs, p + QStringLiteral("V")) + QStringLiteral("V, ");
    if (rs[p + QStringLiteral("BL")].toInt() != 0)
        s += Text(rs, p + QStringLiteral("BL")) + QStringLiteral("BL, ");
    const QString pct = SavePercentText(rs[p + QStringLiteral("PCT")].toDouble());
    return s + QStringLiteral("MBA de ") + FormatNumber(rs[p + QStringLiteral("MBA")].toDouble(), QStringLiteral("0.00"))
           + QStringLiteral(", ") + pct + QStringLiteral(" en ") + Text(rs, p + QStringLiteral("Match"))
           + QStringLiteral("M)");
}

}  // namespace

QStringList HotRankingCaptions()
{
    return {QStringLiteral("Joueurs les plus hot de la semaine"), QStringLiteral("Joueurs les plus hot du mois"),
            QStringLiteral("Votes pour le match des étoiles"), QStringLiteral("Joueurs les plus hot en séries")};
}

QStringList HotPositionCaptions()
{
    // Follows HotPosition value by value, from "Toutes les positions" at 0 to "Gardiens" at 7. An
    // entry inserted here must go into the enum too, and into kPositionFilters if it falls between
    // Forwards and Defence.
    return {QStringLiteral("Toutes les positions"), QStringLiteral("Non-Gardiens"), QStringLiteral("Avants"),
            QStringLiteral("Centres"), QStringLiteral("Ailiers Droits"), QStringLiteral("Ailiers Gauches"),
            QStringLiteral("Défenseurs"), QStringLiteral("Gardiens")};
}

QStringList HotAreaFixedEntries()
{
    // HotArea::FromList counts on exactly three entries ahead of the clubs; a fourth would be
    // taken for a club.
    return {QStringLiteral("Toutes les équipes"), QStringLiteral("Association Est"), QStringLiteral("Association Ouest")};
}

HotArea HotArea::FromList(int index, const QString& text)
{
    switch (index) {
    case 1: return {Kind::East, {}};
    case 2: return {Kind::West, {}};
    // Index 0 and a list with no selection, -1 in Qt, both give the whole league. From 3 on, the
    // entry's text itself is the club's key.
    default: return index >= 3 ? HotArea{Kind::Team, text} : HotArea{};
    }
}

SearchQuery HotRankingQuery(HotRanking ranking, const HotArea& area, HotPosition position)
{
    const QString star = QString::fromLatin1(kStarFields[static_cast<int>(ranking)]);
    std::vector<Part> parts;
    // All reads both tables, Goalies only tblGardiens, and the other positions only tblJoueurs.
    if (position != HotPosition::Goalies)
        parts.push_back({QStringLiteral("tblJoueurs"), {}, {}});
    if (position == HotPosition::All || position == HotPosition::Goalies)
        parts.push_back({QStringLiteral("tblGardiens"), {}, {}});
    for (Part& part : parts) {
        AddArea(part, area);
        const int p = static_cast<int>(position);
        // All, Skaters and Goalies fall outside this range and get no position filter. Centres is
        // 3 and Forwards 2, so Centres takes entry 1 and adds "Position = ?" with "C".
        if (p >= static_cast<int>(HotPosition::Forwards) && p <= static_cast<int>(HotPosition::Defence)) {
            const PositionFilter& f = kPositionFilters[p - static_cast<int>(HotPosition::Forwards)];
            part.where << QStringLiteral("Position %1 ?").arg(QLatin1String(f.op));
            part.params.push_back(QString::fromLatin1(f.value));
        }
    }
    QStringList selects;
    Params params;
    for (size_t i = 0; i < parts.size(); ++i) {
        // The sort after a union works on result columns, hence the aliases. Kind is the table's
        // place in parts, 0 for skaters and 1 for goalies when both are read, and the rowid as Ord
        // settles ties within a table.
        QString s = QStringLiteral("Select Nom, %1 AS Star, %2 AS Kind, rowid AS Ord From %3")
                        .arg(star)
                        .arg(i)
                        .arg(parts[i].table);
        if (!parts[i].where.isEmpty())
            s += QStringLiteral(" Where ") + parts[i].where.join(QStringLiteral(" And "));
        selects << s;
        // Values are appended in the order of the Selects, so they meet their "?" from left to
        // right. All positions in the East gives "East" twice, once for each table.
        params.insert(params.end(), parts[i].params.begin(), parts[i].params.end());
    }
    // Order By and Limit apply to the union as a whole, so the ten rows are the best of both
    // tables together, not ten from each.
    return {selects.join(QStringLiteral(" Union All ")) + QStringLiteral(" Order By Star Desc, Kind, Ord Limit 10"),
            params};
}

// In week 10 a star value of 12.25 gives 2 × 2 × 12.25 = 49 votes. In week 9 a value of 1.25 gives
// 2.5, which rounds to the even 2. Week 8 gives zero and earlier weeks a negative factor; HotBoard
// asks only for weeks 9 to 58.
qint64 AllStarVotes(qint16 round, double curStar)
{
    // Kept wide: late in the vote a star value above 327 would overflow a 16-bit count.
    return static_cast<qint64>(RoundHalfEven((static_cast<double>(round) - 8.0) * 2.0 * curStar));
}

std::vector<HotLine> HotBoard(HotRanking ranking, const HotArea& area, HotPosition position)
{
    std::vector<HotLine> lines;
    // Leaves before any query, so Run.QueryText and the rows on the main slot stay as they were.
    if (ranking == HotRanking::AllStarVotes && (Run.CurrentRound < 9 || Run.CurrentRound > 58))
        return lines;
    const SearchQuery q = HotRankingQuery(ranking, area, position);
    Run.QueryText = q.sql;
    OpenLeagueQuery(q.sql, q.params);
    if (!Run.LastQueryError.isEmpty())
        throw DbError(Run.LastQueryError);
    const QString period = QString::fromLatin1(kPeriods[static_cast<int>(ranking)]);
    // The ranking's rows stay on the main slot during the walk, so the look-ups inside must use
    // the second one; a query on the main slot would replace the rows being walked.
    for (Recordset& ranked = Run.MainRecordset; !ranked.IsEOF() && lines.size() < 10; ranked.MoveNext()) {
        const QString nom = ranked[QStringLiteral("Nom")].toString();
        // A skater's row wins over a goalie's of the same name.
        OpenLeagueQuery2(QStringLiteral("Select * From tblJoueurs Where Nom = ?"), {nom});
        bool goalie = false;
        if (Run.SecondRecordset.RecordCount() == 0) {
            OpenLeagueQuery2(QStringLiteral("Select * From tblGardiens Where Nom = ?"), {nom});
            goalie = true;
        }
        const Recordset& player = Run.SecondRecordset;
        // A name found in neither table is passed over. The query gives ten rows at most, so the
        // board is then shorter and no eleventh player moves up.
        if (player.RecordCount() == 0)
            continue;
        QString line = nom + QStringLiteral(", ") + player[QStringLiteral("Equipe")].toString();
        // The vote ranking shows votes even for a player without a game. In the other rankings no
        // game in the period gives a short notice in place of a row of zeros.
        if (ranking == HotRanking::AllStarVotes)
            line += QStringLiteral(" (%1 votes)").arg(AllStarVotes(Run.CurrentRound, ranked[QStringLiteral("Star")].toDouble()));
        else if (player[period + QStringLiteral("Match")].toInt() == 0)
            line += QStringLiteral(" (aucune activité)");
        else
            line += goalie ? GoalieStats(player, period) : SkaterStats(player, period);
        lines.push_back({line, nom});
    }
    return lines;
}

void OpenHotPlayerCard(const QString& nom)
{
    // PlayerName and QueryText are set even when the name turns out to be in neither table;
    // CallerTag changes only once a row has been found.
    Run.PlayerName = nom;
    Run.QueryText = QStringLiteral("Select * From tblJoueurs Where Nom = ?");
    OpenLeagueQuery(Run.QueryText, {nom});
    QString card = QStringLiteral("frmCarteJoueur");
    if (Run.MainRecordset.RecordCount() == 0) {
        Run.QueryText = QStringLiteral("Select * From tblGardiens Where Nom = ?");
        OpenLeagueQuery(Run.QueryText, {nom});
        card = QStringLiteral("frmCarteGardien");
        // A card without its player's row would read nothing but errors.
        if (Run.MainRecordset.RecordCount() == 0)
            return;
    }
    Run.CallerTag = CallerTags::CoinChaud;
    ShowAtTopLeft(CreateScreen(card));
}
