/*
 * Reads the skaters' table and turns it into the fights ranking: one tab-joined line per skater
 * and up to two featured fighters. ReadFighterBoard gives both; FighterLines and FeaturedFighters
 * give one each. Queries go through openFightersQuery onto the shared main slot, so each read
 * replaces the rows of the one before, and a query error reaches the caller as a DbError.
 */
#include "stats/Fighters.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Recordset.h"
#include "data/StatsQuery.h"

#include <cmath>

// Round 7 still sorts on Bagarre, round 8 already on CurTarrockRating. The text also serves as a
// key: ReadFighterBoard compares a query with it, and one that differs in a single character is
// taken for another order and costs a second read.
QString FightersDefaultQuery(int round)
{
    return round < 8 ? QStringLiteral("Select * From tblJoueurs Order By Bagarre Desc")
                     : QStringLiteral("Select * From tblJoueurs Order By CurTarrockRating Desc");
}

const QStringList& FighterHeadingQueries()
{
    // The last entry is the very text FightersDefaultQuery gives from round 8 on, so that heading
    // gets the single read in ReadFighterBoard. Change the two together.
    static const QStringList queries{
        QStringLiteral("Select * From tblJoueurs Order By Nom"),
        QStringLiteral("Select * From tblJoueurs Order By CurFights Desc"),
        QStringLiteral("Select * From tblJoueurs Order By CurFightsWin Desc"),
        QStringLiteral("Select * From tblJoueurs Order By CurFightsLoss Desc"),
        QStringLiteral("Select * From tblJoueurs Order By CurFightsTie Desc"),
        QStringLiteral("Select * From tblJoueurs Order By CurFightsAverage Desc"),
        QStringLiteral("Select * From tblJoueurs Order By CurHits Desc"),
        QStringLiteral("Select * From tblJoueurs Order By CurTarrockRating Desc"),
    };
    return queries;
}

namespace {
// The columns the board's lines show, and those of a featured fighter: the rows are read with
// only these, in the order of the heading's query.
const QString kFighterLineColumns = QStringLiteral(
    "Nom, CurFights, CurFightsWin, CurFightsLoss, CurFightsTie, CurFightsAverage, CurHits, CurTarrockRating");
const QString kFeaturedColumns = QStringLiteral("Nom, Equipe, CurFightsWin, CurFightsLoss, CurFightsTie");

// `query` ("Select * From tblJoueurs Order By …") reading only `columns`; another text as it is.
QString fightersNarrowed(const QString& query, const QString& columns)
{
    // With columns "Nom, Equipe", "Select * From tblJoueurs Order By Nom" becomes "Select Nom,
    // Equipe From tblJoueurs Order By Nom". The sorting column need not be among those read:
    // Bagarre orders the rows without being selected.
    static const QString all = QStringLiteral("Select * From ");
    if (!query.startsWith(all, Qt::CaseInsensitive))
        return query;
    return QStringLiteral("Select ") + columns + QStringLiteral(" From ") + query.mid(all.size());
}

void openFightersQuery(const QString& query)
{
    // The failure is left in Run.LastQueryError, so it is tested here, before a caller starts to
    // walk the rows.
    OpenLeagueQuery(query);
    if (!Run.LastQueryError.isEmpty())
        throw DbError(Run.LastQueryError);
}

FeaturedFighter featuredFighter(const Recordset& rs)
{
    FeaturedFighter f;
    f.nom = rs["Nom"].toString();
    f.nameLine = f.nom + QStringLiteral(", ") + rs["Equipe"].toString();
    f.record = QStringLiteral("Fiche cette année : ") + PlainFigure(rs["CurFightsWin"]) + QStringLiteral(" V, ")
               + PlainFigure(rs["CurFightsLoss"]) + QStringLiteral(" D, ") + PlainFigure(rs["CurFightsTie"])
               + QStringLiteral(" N");
    f.picture = PortraitFallback(f.nom);
    return f;
}

// The average fight length to a tenth of a second: a stored third of a second would otherwise
// print eight digits and run into the next column. Whole seconds show without decimals.
QString fightersAverageSeconds(const Value& v)
{
    // Rounding comes before the test for whole seconds, so 44.96 gives 449.6, then 450, and prints
    // "45" rather than "45.0". A stored 33.333 gives 333 tenths and prints "33.3".
    const double tenths = std::round(double(v.toFloat()) * 10.0);
    if (std::fmod(tenths, 10.0) == 0.0)
        return QString::number(static_cast<qint64>(tenths / 10.0));
    return QString::number(tenths / 10.0, 'f', 1);
}
}  // namespace

QString FighterLine(const Recordset& rs)
{
    // The row must carry every column of kFighterLineColumns, and the order of the fields here is
    // the order of the tabbed columns.
    QStringList f;
    f << rs["Nom"].toString();
    for (const char* s : {"CurFights", "CurFightsWin", "CurFightsLoss", "CurFightsTie"})
        f << PlainFigure(rs[s]);
    f << fightersAverageSeconds(rs["CurFightsAverage"]) + QStringLiteral(" sec.") << PlainFigure(rs["CurHits"])
      << PlainFigure(rs["CurTarrockRating"]);
    return f.join(QLatin1Char('\t'));
}

QStringList FighterLines(const QString& query)
{
    openFightersQuery(fightersNarrowed(query, kFighterLineColumns));
    QStringList lines;
    for (Recordset& rs = Run.MainRecordset; rs.HasCurrent(); rs.MoveNext())
        lines << FighterLine(rs);
    return lines;
}

std::vector<FeaturedFighter> FeaturedFighters(int round)
{
    // The limit follows the Order By, so it keeps the first two of the sorted rows, not two rows
    // picked before sorting.
    openFightersQuery(fightersNarrowed(FightersDefaultQuery(round), kFeaturedColumns) + QStringLiteral(" Limit 2"));
    std::vector<FeaturedFighter> out;
    for (Recordset& rs = Run.MainRecordset; rs.HasCurrent() && out.size() < 2; rs.MoveNext())
        out.push_back(featuredFighter(rs));
    return out;
}

FighterBoard ReadFighterBoard(const QString& query, int round)
{
    FighterBoard board;
    // In another order the featured fighters need a query of their own. The lines are finished
    // strings by then, so it does not matter that the second query replaces their rows on the main
    // slot.
    if (query != FightersDefaultQuery(round)) {
        board.lines = FighterLines(query);
        board.featured = FeaturedFighters(round);
        return board;
    }
    // FighterLine's columns lack only Equipe of what featuredFighter reads, so adding it lets one
    // row serve both.
    openFightersQuery(fightersNarrowed(query, kFighterLineColumns + QStringLiteral(", Equipe")));
    for (Recordset& rs = Run.MainRecordset; rs.HasCurrent(); rs.MoveNext()) {
        board.lines << FighterLine(rs);
        if (board.featured.size() < 2)
            board.featured.push_back(featuredFighter(rs));
    }
    // The walk leaves the recordset past its last row, so it is put back on the first one; an
    // empty result has no row to go to.
    if (Run.MainRecordset.RecordCount() > 0)
        Run.MainRecordset.MoveFirst();
    return board;
}
