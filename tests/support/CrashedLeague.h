#pragma once
#include "data/LeagueFile.h"
#include "platform/LeagueDb.h"

#include <QFile>
#include <QString>

// Leaves `path` as a crash in the middle of a commit leaves it: the file with part of the new
// pages written and its rollback journal beside it. The change rewrites every club's name
// ("Equipe" stays) with long texts, more than the page cache holds, so pages reach the file.
inline bool LeaveCrashedCommit(const QString& path, const QString& key)
{
    const QString journal = path + QStringLiteral("-journal");
    const QString fileCopy = path + QStringLiteral(".crash");
    const QString journalCopy = journal + QStringLiteral(".crash");
    {
        auto db = LeagueDb::Open(path, key);
        db->Exec(QStringLiteral("PRAGMA cache_size = 2"));
        db->Begin();
        db->Exec(QStringLiteral("UPDATE tblTeam SET Nom = ?, Prenom = ?"),
                 {QString(3000, QLatin1Char('x')), QString(3000, QLatin1Char('y'))});
        QFile::remove(fileCopy);
        QFile::remove(journalCopy);
        if (!QFile::exists(journal) || !QFile::copy(path, fileCopy) || !QFile::copy(journal, journalCopy))
            return false;
        db->Rollback();
    }
    QFile::remove(path);
    return QFile::rename(fileCopy, path) && QFile::rename(journalCopy, journal);
}
