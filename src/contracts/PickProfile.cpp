/*
 * Estimates where a club's draft picks fall by placing each one at the rank of its club of origin,
 * fewest points first. Round and place give an overall number, which selects a row of the
 * prospects in NoAuto order. The league file is only read.
 */
#include "contracts/PickProfile.h"

#include "contracts/Scouting.h"
#include "data/LeagueQuery.h"

QStringList PickProfileLines(const QString& team, const QString& userTeam)
{
    auto db = LeagueConnection();
    Recordset picks =
        db->Query(QStringLiteral("SELECT * FROM tblDraftChoice WHERE Equipe = ? ORDER BY ChoixRonde"), {team});
    QStringList standings;
    for (Recordset t = db->Query(QStringLiteral("SELECT * FROM tblTeam ORDER BY Points")); t.HasCurrent(); t.MoveNext())
        standings << t[QStringLiteral("Equipe")].toString();
    Recordset prospects = db->Query(QStringLiteral("SELECT * FROM tblProspects ORDER BY NoAuto"));

    QStringList lines;
    for (; picks.HasCurrent(); picks.MoveNext()) {
        const int round = picks[QStringLiteral("ChoixRonde")].toInt();
        QString from = picks[QStringLiteral("From")].toString();
        // The league file may mark a club's own pick "NA": it is placed as the holder's.
        const bool own = from == team || from.isEmpty() || from == QLatin1String("NA");
        const QString placedBy = own ? team : from;
        const qsizetype at = standings.indexOf(placedBy);
        // The club with the fewest points has place 1. A club absent from the standings comes
        // after the last one: place 31 when 30 clubs are listed.
        const int p = static_cast<int>(at < 0 ? standings.size() : at) + 1;
        // Thirty picks a round: round 2, place 5 gives 30 + 5 = 35.
        const int g = 30 * (round - 1) + p;

        QString nom;
        QString report = QStringLiteral("Non");
        // Beyond the class there is no prospect in the sights: the row names nobody.
        if (prospects.RecordCount() > 0 && g <= prospects.RecordCount()) {
            // One recordset serves all the picks and stays where the previous one left it, so it
            // goes back to the first row before moving on; number 35 moves 34 rows.
            prospects.MoveFirst();
            prospects.Move(std::max(g, 1) - 1);
            if (prospects.HasCurrent()) {
                nom = prospects[QStringLiteral("Nom")].toString();
                if (HoldsScoutReport(prospects, userTeam))
                    report = QStringLiteral("Oui");
            }
        }
        lines << QStringList{QString::number(round) + QLatin1Char('e'), own ? QStringLiteral("Original") : from,
                             QString::number(p), QString::number(g), nom, report}
                     .join(QLatin1Char('\t'));
    }
    return lines;
}
