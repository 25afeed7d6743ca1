#include "stats/Fighters.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Recordset.h"
#include "data/StatsQuery.h"

#include <cmath>

QString FightersDefaultQuery(int round)
{
    return round < 8 ? QStringLiteral("Select * From tblJoueurs Order By Bagarre Desc")
                     : QStringLiteral("Select * From tblJoueurs Order By CurTarrockRating Desc");
}

const QStringList& FighterHeadingQueries()
{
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
// The average fight length to a tenth of a second: a stored third of a second would otherwise
// print eight digits and run into the next column. Whole seconds show without decimals.
QString fightersAverageSeconds(const Value& v)
{
    const double tenths = std::round(double(v.toFloat()) * 10.0);
    if (std::fmod(tenths, 10.0) == 0.0)
        return QString::number(static_cast<qint64>(tenths / 10.0));
    return QString::number(tenths / 10.0, 'f', 1);
}
}  // namespace

QString FighterLine(const Recordset& rs)
{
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
    OpenLeagueQuery(query);
    if (!Run.LastQueryError.isEmpty())
        throw DbError(Run.LastQueryError);
    QStringList lines;
    for (Recordset& rs = Run.MainRecordset; rs.HasCurrent(); rs.MoveNext())
        lines << FighterLine(rs);
    return lines;
}

std::vector<FeaturedFighter> FeaturedFighters(int round)
{
    OpenLeagueQuery(FightersDefaultQuery(round));
    if (!Run.LastQueryError.isEmpty())
        throw DbError(Run.LastQueryError);
    std::vector<FeaturedFighter> out;
    for (Recordset& rs = Run.MainRecordset; rs.HasCurrent() && out.size() < 2; rs.MoveNext()) {
        FeaturedFighter f;
        f.nom = rs["Nom"].toString();
        f.nameLine = f.nom + QStringLiteral(", ") + rs["Equipe"].toString();
        f.record = QStringLiteral("Fiche cette année : ") + PlainFigure(rs["CurFightsWin"]) + QStringLiteral(" V, ")
                   + PlainFigure(rs["CurFightsLoss"]) + QStringLiteral(" D, ") + PlainFigure(rs["CurFightsTie"])
                   + QStringLiteral(" N");
        f.picture = PortraitFallback(f.nom);
        out.push_back(f);
    }
    return out;
}
