// A file of the program's own put where nothing stands, and the one rule for a link at one of the
// program folder's folders: followed when it leads to a folder (the manager's arrangement, a
// folder on another disk), kept as it is when it leads nowhere or to anything else. What stands
// at a file's name is never removed, opened, followed or replaced.
#include "platform/ShippedFiles.h"
#include "support/PlaceAtName.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray ShippedBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(illisible)");
}

void ShippedWrite(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << path.toStdString();
}

QStringList ShippedNames(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Whatever stands under a file's name is kept: the same entry, the same bytes, nothing written
// where it leads, nothing left beside it; the program's other files go where nothing stands.
TEST(ShippedFiles, WhatStandsAtAFilesNameIsKeptAsItIs)
{
    for (const Standing what : {Standing::File, Standing::HardLinkOut, Standing::LinkOut, Standing::LinkNowhere,
                                Standing::Fifo, Standing::Socket, Standing::Folder}) {
        SCOPED_TRACE(int(what));
        QTemporaryDir home, outside;
        const QString path = home.filePath(QStringLiteral("Images/Logos/Boston.jpg"));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        PlaceAtName(what, path, outside.path());
        struct stat before {};
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &before), 0);
        const QStringList outsideBefore = ShippedNames(outside.path());

        const NewFileInstall installed = InstallNewFile(home.path(), QStringLiteral("Images/Logos/Boston.jpg"), "nouveau");
        EXPECT_EQ(installed.state, NewFileInstall::Kept);
        EXPECT_EQ(installed.blocking, path);
        EXPECT_EQ(installed.mode, before.st_mode);
        struct stat after {};
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << "the same entry, never removed and written again";
        EXPECT_EQ(after.st_mode, before.st_mode);
        if (what == Standing::File) {
            EXPECT_EQ(ShippedBytes(path), kPlacedFileBytes);
        }
        if (what == Standing::HardLinkOut || what == Standing::LinkOut) {
            EXPECT_EQ(ShippedBytes(outside.filePath(QStringLiteral("victime.txt"))), kPlacedOutsideBytes);
        }
        EXPECT_EQ(ShippedNames(outside.path()), outsideBefore) << "nothing created where it leads";
        EXPECT_EQ(ShippedNames(QFileInfo(path).path()), QStringList{QStringLiteral("Boston.jpg")});

        EXPECT_TRUE(InstallNewFile(home.path(), QStringLiteral("Images/Logos/Anaheim.jpg"), "nouveau").written());
        EXPECT_EQ(ShippedBytes(home.filePath(QStringLiteral("Images/Logos/Anaheim.jpg"))), QByteArray("nouveau"));
    }
}

// A link at a folder, at the top of the program folder or deeper: followed when it leads to a
// folder, the file written there where nothing stands and the folders on its way made there;
// kept as it is when it leads nowhere, to a file or to a FIFO, nothing made where it leads. The
// maker's folders go by the same.
TEST(ShippedFiles, ALinkAtAFolderIsFollowedOnlyWhereItLeadsToAFolder)
{
    enum class Leads { Folder, Nowhere, File, Fifo };
    const struct {
        const char* link;  // the folder a link stands for
        Leads leads;
    } cases[] = {
        {"Images", Leads::Folder},  {"Images", Leads::Nowhere}, {"Images", Leads::File},
        {"Images", Leads::Fifo},    {"Images/Logos", Leads::Folder}, {"Images/Logos", Leads::Nowhere},
        {"Aide", Leads::Folder},    {"Aide", Leads::Nowhere},   {"Sauvegarde", Leads::Folder},
        {"Sauvegarde", Leads::File},
    };
    for (const auto& c : cases) {
        const QString linkName = QString::fromUtf8(c.link);
        SCOPED_TRACE(linkName.toStdString() + " " + std::to_string(int(c.leads)));
        QTemporaryDir home, outside;
        const QString link = home.filePath(linkName);
        const QString target = outside.filePath(QStringLiteral("ailleurs"));
        if (c.leads == Leads::Folder) {
            ASSERT_TRUE(QDir().mkpath(target));
        }
        if (c.leads == Leads::File) {
            ShippedWrite(target, "notes");
        }
        if (c.leads == Leads::Fifo) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(target).constData(), 0644), 0);
        }
        ASSERT_TRUE(QDir().mkpath(QFileInfo(link).path()));
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
        const QString relative = linkName + QStringLiteral("/Sous/x.jpg");

        const NewFileInstall installed = InstallNewFile(home.path(), relative, "nouveau");
        const NewFileInstall folders = MakeFoldersWithin(home.path(), linkName + QStringLiteral("/Autre"));
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), target) << "the link stays as it was";
        if (c.leads == Leads::Folder) {
            EXPECT_TRUE(installed.written()) << installed.error;
            EXPECT_EQ(ShippedBytes(target + QStringLiteral("/Sous/x.jpg")), QByteArray("nouveau"));
            EXPECT_TRUE(folders.written());
            EXPECT_TRUE(QFileInfo(target + QStringLiteral("/Autre")).isDir());
            continue;
        }
        for (const NewFileInstall& kept : {installed, folders}) {
            EXPECT_EQ(kept.state, NewFileInstall::Kept);
            EXPECT_EQ(kept.blocking, link);
            EXPECT_TRUE(S_ISLNK(kept.mode));
        }
        EXPECT_EQ(ShippedNames(outside.path()),
                  c.leads == Leads::Nowhere ? QStringList() : QStringList{QStringLiteral("ailleurs")})
            << "nothing made where the link leads";
        if (c.leads == Leads::File) {
            EXPECT_EQ(ShippedBytes(target), QByteArray("notes"));
        }
    }
}

// A file installed by its whole path (the help page) goes by the same rule: through a link at its
// folder that leads to a folder, not through one that leads nowhere, which leaves it missing and
// is named with what it is.
TEST(ShippedFiles, AFileInstalledByItsWholePathGoesByTheSameRule)
{
    QDirIterator resources(QStringLiteral(":/art/"), QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(resources.hasNext());
    const QString resource = resources.next();
    for (const bool toFolder : {true, false}) {
        SCOPED_TRACE(toFolder);
        QTemporaryDir home, outside;
        const QString target = outside.filePath(QStringLiteral("aide"));
        if (toFolder) {
            ASSERT_TRUE(QDir().mkpath(target));
        }
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(home.filePath(QStringLiteral("Aide"))).constData()), 0);
        const NewFileInstall installed = InstallShippedFile(resource, home.filePath(QStringLiteral("Aide/GMAide.htm")));
        EXPECT_EQ(installed.written(), toFolder);
        EXPECT_EQ(installed.missing(), !toFolder);
        if (!toFolder) {
            EXPECT_EQ(installed.blocking, home.filePath(QStringLiteral("Aide")));
            EXPECT_EQ(installed.why.toStdString(), "c'est un lien qui ne mène nulle part");
        }
        EXPECT_EQ(QFileInfo(target + QStringLiteral("/GMAide.htm")).size() > 0, toFolder);
        EXPECT_EQ(QFileInfo::exists(target), toFolder) << "nothing made where a link that leads nowhere leads";
    }
}

}  // namespace
