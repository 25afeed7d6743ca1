#pragma once
#include "platform/LeagueDb.h"

#include <QString>

// A league of one small table, for the tests of what the engine opens and writes.
inline constexpr const char* kSmallLeagueKey = "cle-du-moteur";

inline void MakeSmallLeague(const QString& path)
{
    auto db = LeagueDb::Create(path, kSmallLeagueKey);
    db->Exec(QStringLiteral("CREATE TABLE tblJoueurs (Nom TEXT, Overall INTEGER)"));
    db->Exec(QStringLiteral("INSERT INTO tblJoueurs VALUES (?, ?)"), {"A.Alpha", 70});
}

// Creates the league (`create`), or opens the one made before, and writes to it, as the maker and
// the desk do: the error met, or nothing.
inline QString WriteSmallLeague(const QString& path, bool create)
{
    try {
        auto db = create ? LeagueDb::Create(path, kSmallLeagueKey) : LeagueDb::Open(path, kSmallLeagueKey);
        if (create)
            db->Exec(QStringLiteral("CREATE TABLE tblJoueurs (Nom TEXT, Overall INTEGER)"));
        db->Exec(QStringLiteral("INSERT INTO tblJoueurs VALUES (?, ?)"), {"B.Beta", 60});
    } catch (const DbError& e) {
        return e.message();
    }
    return QString();
}
