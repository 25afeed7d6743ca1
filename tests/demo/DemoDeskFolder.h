#pragma once
// The desk's own program folder as the desk sets it up on its first start: its data folder's
// sub-folders, then its help page, pictures and music. The maker may be pointed at it.
#include "shell/ProgramFolderSetup.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QString>

inline void MakeDeskProgramFolder(const QString& folder)
{
    for (const char* sub : {"Sauvegarde", "ActionsFile", "Database", "Musique", "Images"})
        ASSERT_TRUE(QDir(folder).mkpath(QString::fromLatin1(sub)));
    PrepareProgramFolder(folder);
    ASSERT_TRUE(QFileInfo(QDir(folder).filePath(QStringLiteral("Aide/GMAide.htm"))).isFile());
}
