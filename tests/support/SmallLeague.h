#pragma once
#include "platform/LeagueDb.h"

#include <QFile>
#include <QString>

// A league of one small table, for the tests of what the engine opens and writes.
inline constexpr const char* kSmallLeagueKey = "cle-du-moteur";

inline void MakeSmallLeague(const QString& path)
{
    auto db = LeagueDb::Create(path, kSmallLeagueKey);
    db->Exec(QStringLiteral("CREATE TABLE tblJoueurs (Nom TEXT, Overall INTEGER)"));
    db->Exec(QStringLiteral("INSERT INTO tblJoueurs VALUES (?, ?)"), {"A.Alpha", 70});
}

// Whether WriteSmallLeague creates the league or opens the one made before.
inline constexpr bool kNewSmallLeague = true;
inline constexpr bool kSmallLeagueMadeBefore = false;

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

// The names of the league's players in the order they were written, space-separated; the error met
// when it cannot be read.
inline QString SmallLeagueNames(const QString& path)
{
    try {
        auto db = LeagueDb::Open(path, kSmallLeagueKey);
        return db->Scalar(QStringLiteral("SELECT group_concat(Nom, ' ') FROM (SELECT Nom FROM tblJoueurs ORDER BY rowid)"))
            .toString();
    } catch (const DbError& e) {
        return e.message();
    }
}

// The bytes of the journal a crash in the middle of a change leaves beside a small league made at
// `scratch`: a header that counts its records, and the records, more pages than the cache holds.
// Empty when the engine left none.
inline QByteArray SmallLeagueCrashJournal(const QString& scratch)
{
    QByteArray journal;
    auto db = LeagueDb::Create(scratch, kSmallLeagueKey);
    db->Exec(QStringLiteral("CREATE TABLE tblJoueurs (Nom TEXT, Overall INTEGER)"));
    {
        Transaction rows(*db);
        for (int i = 0; i < 20; ++i)
            db->Exec(QStringLiteral("INSERT INTO tblJoueurs VALUES (?, ?)"), {QString(3000, QLatin1Char('a')), i});
    }
    db->Exec(QStringLiteral("PRAGMA cache_size = 2"));
    db->Begin();
    db->Exec(QStringLiteral("UPDATE tblJoueurs SET Nom = ?"), {QString(3000, QLatin1Char('b'))});
    QFile file(scratch + QStringLiteral("-journal"));
    if (file.open(QIODevice::ReadOnly))
        journal = file.readAll();
    db->Rollback();
    return journal;
}
