/*
 * Builds the year choices, the result lines and the list height for a club's past drafts. The
 * lines come from two steps: one query finds and orders the names drafted by the club in the year,
 * then each name is looked up again for its full row. The name is the only link between the two
 * steps.
 */
#include "contracts/DraftHistory.h"

#include "data/LeagueQuery.h"
#include "data/StatsQuery.h"

#include <algorithm>
#include <cmath>

namespace {

// A prospect's club key follows "Prospect ".
QString draftHistoryCurrentTeam(const QString& equipe)
{
    // "Prospect " is nine characters long, so "Prospect MTL" gives "MTL". Only the first four
    // letters are tested.
    return equipe.left(4) == QLatin1String("Pros") ? equipe.mid(9) : equipe;
}

}  // namespace

QStringList DraftHistoryYears(int seasonYear)
{
    QStringList years;
    // Adds nothing when the season is before 2006; the second loop still gives 2005 to 1980.
    for (int y = seasonYear; y >= 2006; --y)
        years << QString::number(y);
    for (int y = 2005; y >= 1980; --y)
        years << QString::number(y);
    return years;
}

QStringList DraftHistoryLines(const QString& team, int year)
{
    auto db = LeagueConnection();
    // The final ORDER BY sorts the whole union, which mixes goalies with skaters. Team and year
    // are bound twice, once for each half.
    Recordset drafted = db->Query(
        QStringLiteral("SELECT Nom, EquipeRep, AnneeRep, RondeRep, RangOVRep FROM tblJoueurs WHERE EquipeRep = ? AND "
                       "AnneeRep = ? UNION ALL SELECT Nom, EquipeRep, AnneeRep, RondeRep, RangOVRep FROM tblGardiens "
                       "WHERE EquipeRep = ? AND AnneeRep = ? ORDER BY RondeRep, RangOVRep"),
        {team, year, team, year});
    QStringList lines;
    for (; drafted.HasCurrent(); drafted.MoveNext()) {
        const QString nom = drafted[QStringLiteral("Nom")].toString();
        // The whole row, skater first; the draft fields shown come from it.
        Recordset row = db->Query(QStringLiteral("SELECT * FROM tblJoueurs WHERE Nom = ?"), {nom});
        QString career = QStringLiteral("CarPoints");
        QString season = QStringLiteral("CurPoints");
        // The column names switch together with the table, since a goalie's figures are wins. A
        // name present in both tables always takes the skater's row.
        if (!row.HasCurrent()) {
            row = db->Query(QStringLiteral("SELECT * FROM tblGardiens WHERE Nom = ?"), {nom});
            career = QStringLiteral("CarV");
            season = QStringLiteral("CurV");
        }
        if (!row.HasCurrent())
            continue;
        lines << QStringList{row[QStringLiteral("Nom")].toString(),
                             PlainFigure(row[QStringLiteral("AnneeRep")]),
                             PlainFigure(row[QStringLiteral("RondeRep")]),
                             PlainFigure(row[QStringLiteral("RangRep")]),
                             PlainFigure(row[QStringLiteral("RangOvRep")]),
                             draftHistoryCurrentTeam(row[QStringLiteral("Equipe")].toString()),
                             PlainFigure(row[career]),
                             PlainFigure(row[season])}
                     .join(QLatin1Char('\t'));
    }
    return lines;
}

int DraftHistoryListHeight(int lines)
{
    // The extra line is counted before the cap, so 1 line gives 33 and 7 lines already reach 132.
    // Under the default rounding mode halves go to the even number: 4 lines give 82.5, hence 82.
    return static_cast<int>(std::nearbyint(std::min(16.5 * (lines + 1), 132.0)));
}
