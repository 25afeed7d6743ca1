/*
 * Keeps one row per club in the league file, holding the turn whose start was run, and compares it
 * with the league's current turn. The check and the mark read that turn through the same helper,
 * so they compare like with like.
 */
#include "desk/TurnStartMark.h"

#include "data/LeagueQuery.h"

namespace {

const QString kTurnStartMarkTable = QStringLiteral("tblDeskTurnStart");

QString turnStartMarkLeagueTurn(LeagueDb& db)
{
    return db.Scalar(QStringLiteral("SELECT TurnID FROM tblMultiLeagueInfos ORDER BY rowid LIMIT 1")).toString();
}

}  // namespace

bool LeagueTurnStartDone(const QString& team)
{
    auto db = LeagueConnection();
    if (!db->HasTable(kTurnStartMarkTable))
        return false;
    Recordset mark = db->Query(QStringLiteral("SELECT TurnID FROM tblDeskTurnStart WHERE Equipe = ?"), {team});
    if (mark.IsEOF())
        return false;
    const Value turn = mark[QStringLiteral("TurnID")];
    // The type test comes first so that a NULL mark is not taken for an empty turn id.
    return turn.type() == Value::Type::Text && turn.toString() == turnStartMarkLeagueTurn(*db);
}

void MakeLeagueTurnStartMarkTable()
{
    auto db = LeagueConnection();
    if (!db->HasTable(kTurnStartMarkTable))
        db->Exec(QStringLiteral("CREATE TABLE tblDeskTurnStart (Equipe TEXT COLLATE NOCASE NOT NULL UNIQUE, "
                                "TurnID TEXT COLLATE BINARY)"));
}

void MarkLeagueTurnStartDone(const QString& team)
{
    MakeLeagueTurnStartMarkTable();
    auto db = LeagueConnection();
    // The UNIQUE club name makes this replace the club's older mark.
    db->Exec(QStringLiteral("INSERT OR REPLACE INTO tblDeskTurnStart (Equipe, TurnID) VALUES (?, ?)"),
             {team, turnStartMarkLeagueTurn(*db)});
}

QString LeagueCurrentTurnId() { return turnStartMarkLeagueTurn(*LeagueConnection()); }
