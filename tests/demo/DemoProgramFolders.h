#pragma once
// Program folders as the maker finds them before its first run: the desk's own, as the desk sets
// it up on its first start, and a manager's that holds the program's settings file. The maker
// fills only a folder that holds what the program writes (demo/DemoProgramFolderPolicy.h).
#include "shell/ProgramFolderSetup.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// The desk's data folder's sub-folders, then its help page, pictures and music.
inline void MakeDeskProgramFolder(const QString& folder)
{
    for (const char* sub : {"Sauvegarde", "ActionsFile", "Database", "Musique", "Images"})
        ASSERT_TRUE(QDir(folder).mkpath(QString::fromLatin1(sub)));
    PrepareProgramFolder(folder);
    ASSERT_TRUE(QFileInfo(QDir(folder).filePath(QStringLiteral("Aide/GMAide.htm"))).isFile());
}

// Orvalis.ini giving the league key `key`, the folder made where missing.
inline void WriteProgramFolderSettings(const QString& folder, const QString& key)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile settings(QDir(folder).filePath(QStringLiteral("Orvalis.ini")));
    const QByteArray bytes = "LeagueKey=" + key.toUtf8() + "\n";
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly) && settings.write(bytes) == bytes.size());
}
