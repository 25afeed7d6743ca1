#pragma once
#include "TestLeague.h"

#include <QString>
#include <QStringList>
#include <ostream>
#include <vector>

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// The action records of the league file, in the order they were added.
struct ActionRow {
    QString code;
    QStringList values;  // Value1 … Value10
};

inline std::vector<ActionRow> ActionRows(TestLeague& league)
{
    std::vector<ActionRow> rows;
    Recordset rs = league.db().Query(QStringLiteral("SELECT * FROM tblMultiGMActions ORDER BY rowid"));
    if (rs.RecordCount() == 0)
        return rows;
    for (rs.MoveFirst(); rs.HasCurrent(); rs.MoveNext()) {
        ActionRow row;
        row.code = rs["UniqueIdent"].toString();
        for (int i = 1; i <= 10; ++i)
            row.values << rs[QStringLiteral("Value%1").arg(i)].toString();
        rows.push_back(row);
    }
    return rows;
}

// Value1 … Value10 of a record: the given values, then empty texts.
inline QStringList ActionValues(const QStringList& given)
{
    QStringList all = given;
    while (all.size() < 10)
        all << QString();
    return all;
}

// Puts a player out of the line-up (the fixture builders give every player InjuryType "NA").
inline void SetOut(TestLeague& league, const QString& table, const QString& nom, int games, const QString& type)
{
    league.Update(table, {{"Injury", true}, {"InjuryTime", games}, {"InjuryType", type}}, "Nom = ?", {nom});
}
