// The desk's own files written into its program folder: only where nothing stands, never through
// a link, and what could not be written told once a run for a folder, again at the next launch.
#include "ShellTestSupport.h"

#include "art/DeskArt.h"
#include "platform/LaunchValues.h"
#include "shell/ProgramFolderSetup.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

int SetupResourceCount(const QString& prefix)
{
    int n = 0;
    for (QDirIterator it(prefix, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
        ++n;
    return n;
}

// A commissioner's picture, a link to a picture out of the folder and one that leads nowhere, at
// the places of the desk's own pictures: each stays as it is, and nothing is written where the
// links lead; the desk's other pictures are installed beside them, and no box is shown.
TEST(ProgramFolderSetup, TheDeskWritesOnlyWhereNothingStandsAndThroughNoLink)
{
    QTemporaryDir home, outside;
    const QStringList paths = DeskPicturePaths();
    ASSERT_GE(paths.size(), 4);
    const QString own = home.filePath(paths[0]);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(own).path()));
    {
        QFile file(own);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("image du commissaire") > 0);
    }
    const QString photo = outside.filePath(QStringLiteral("photo.jpg"));
    {
        QFile file(photo);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("photo d'ailleurs") > 0);
    }
    const QString nowhere = outside.filePath(QStringLiteral("absente.jpg"));
    const QString linked = home.filePath(paths[1]), dangling = home.filePath(paths[2]);
    for (const auto& [link, target] : {std::pair{linked, photo}, std::pair{dangling, nowhere}}) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(link).path()));
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
    }

    ShellRun run;
    PrepareProgramFolder(home.path());
    EXPECT_TRUE(run.dialogs.allAnswered());
    EXPECT_TRUE(run.dialogs.shown().empty());
    EXPECT_EQ(FileBytes(own), QByteArray("image du commissaire"));
    EXPECT_EQ(QFileInfo(linked).symLinkTarget(), photo);
    EXPECT_EQ(FileBytes(photo), QByteArray("photo d'ailleurs"));
    EXPECT_EQ(QFileInfo(dangling).symLinkTarget(), nowhere);
    EXPECT_FALSE(QFileInfo::exists(nowhere));
    EXPECT_GT(QFileInfo(home.filePath(paths[3])).size(), 0);
}

// What could not be written is told once a run, however often the folder is prepared, and again
// by the next launch of the desk.
TEST(ProgramFolderSetup, WhatCouldNotBeWrittenIsToldOnceARunAndAgainAtTheNextLaunch)
{
    // A file where the folder should be: nothing can go into it.
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("Orvalis"));
    {
        QFile file(home);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("pas un dossier") > 0);
    }
    const QString shortfall = ProgramFolderShortfall(home, SetupResourceCount(QStringLiteral(":/art/")),
                                                     SetupResourceCount(QStringLiteral(":/sound/")), true);
    ASSERT_FALSE(shortfall.isEmpty());
    {
        ShellRun run;
        run.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Installation"), shortfall);
        PrepareProgramFolder(home);
        PrepareProgramFolder(home);
        EXPECT_TRUE(run.dialogs.allAnswered());
        EXPECT_EQ(run.dialogs.shown().size(), 1u);
    }
    // As the next launch finds the desk.
    RestoreLaunchValues();
    {
        ShellRun run;
        run.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Installation"), shortfall);
        PrepareProgramFolder(home);
        EXPECT_TRUE(run.dialogs.allAnswered());
    }
    EXPECT_EQ(FileBytes(home), QByteArray("pas un dossier"));
}

}  // namespace
