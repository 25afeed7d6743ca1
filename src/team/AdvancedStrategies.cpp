/*
 * Reads and writes the game plan a club follows when two or three goals behind or ahead, and
 * describes its goals in each game segment. Stored words and list entries are parallel lists, so
 * one index from 0 to 5 links the database text to the screen. The segment methods query tblTeam
 * again on each call and keep nothing between calls.
 */
#include "team/AdvancedStrategies.h"

#include "data/LeagueQuery.h"

const QStringList& SituationStrategyFields()
{
    static const QStringList fields{QStringLiteral("StratBehind2"), QStringLiteral("StratLead2"),
                                    QStringLiteral("StratBehind3"), QStringLiteral("StratLead3")};
    return fields;
}

const QStringList& SituationStrategyValues()
{
    static const QStringList values{QStringLiteral("Same"),     QStringLiteral("Très offensif"),
                                    QStringLiteral("Offensif"), QStringLiteral("Balancé"),
                                    QStringLiteral("Défensif"), QStringLiteral("Très défensif")};
    return values;
}

const QStringList& SituationStrategyEntries()
{
    static const QStringList entries{
        QStringLiteral("Conserver la stratégie déterminée dans Trios"), QStringLiteral("Utiliser une stratégie très offensive"),
        QStringLiteral("Utiliser une stratégie offensive"),            QStringLiteral("Utiliser une stratégie balancée"),
        QStringLiteral("Utiliser une stratégie défensive"),            QStringLiteral("Utiliser une stratégie très défensive")};
    return entries;
}

int SituationStrategyEntry(const QString& stored)
{
    // indexOf() gives -1 for an unknown word, which must not reach the list as an index.
    // "Offensif" gives 2; "Très défensif" and an unknown text both give 5.
    const int i = static_cast<int>(SituationStrategyValues().indexOf(stored));
    return i >= 0 && i < 5 ? i : 5;
}

bool WriteSituationStrategy(const QString& club, const QString& field, int entry)
{
    if (!SituationStrategyFields().contains(field) || entry < 0 || entry >= SituationStrategyValues().size())
        return false;
    // The field is one of the four fixed names above, never a text from the data.
    LeagueConnection()->Exec(QStringLiteral("UPDATE tblTeam SET \"%1\" = ? WHERE Equipe = ?").arg(field),
                             {SituationStrategyValues().at(entry), club});
    // The update's row count is not looked at, so true means the arguments were accepted, even if
    // the club name matches no row.
    return true;
}

int SegmentRank(const QString& club, int segment)
{
    // The number becomes part of a column name, DiffBPBC1 to DiffBPBC5, so the range is checked
    // before the query text is built.
    if (segment < 1 || segment > 5)
        return 0;
    Recordset rs = LeagueConnection()->Query(
        QStringLiteral("SELECT Equipe FROM tblTeam ORDER BY DiffBPBC%1 DESC, Equipe").arg(segment));
    for (int rank = 1; rs.HasCurrent(); ++rank, rs.MoveNext())
        if (rs["Equipe"].toString() == club)
            return rank;
    return 0;
}

QString SegmentLine(const QString& club, int segment)
{
    if (segment < 1 || segment > 5)
        return QString();
    Recordset rs = LeagueConnection()->Query(QStringLiteral("SELECT * FROM tblTeam WHERE Equipe = ?"), {club});
    if (!rs.HasCurrent())
        return QString();
    const QString k = QString::number(segment);
    const int diff = rs[QStringLiteral("DiffBPBC") + k].toInt();
    // The difference is a stored column, not BP minus BC worked out here. A difference of 3 shows
    // as "+3"; QString::number() already writes the minus sign, and zero gets no sign.
    return rs[QStringLiteral("BP") + k].toString() + QStringLiteral(" BP, ") + rs[QStringLiteral("BC") + k].toString()
           + QStringLiteral(" BC, différentiel de ") + (diff > 0 ? QStringLiteral("+") : QString()) + QString::number(diff)
           + QStringLiteral(" (") + QString::number(SegmentRank(club, segment)) + QStringLiteral("e rang)");
}
