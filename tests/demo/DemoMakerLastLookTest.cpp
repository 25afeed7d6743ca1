// What the maker removes of its own in a program folder, a picture a refused run wrote or its lock
// file, goes only while it is still the file written: another put at the name just before the
// removal is left with its bytes.
#include "demo/DemoPictures.h"
#include "maker/DemoFolderLock.h"
#include "platform/FileLayer.h"

#include "support/SwapBeforeRemoval.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

// The files under `folder` whose bytes are `bytes`, by their paths within it.
QStringList FilesHolding(const QString& folder, const QByteArray& bytes)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes)
            found << QDir(folder).relativeFilePath(path);
    }
    return found;
}

}  // namespace

TEST(DemoMakerLastLook, AnotherFilePutAtAWrittenNameJustBeforeItsRemovalIsLeft)
{
    struct Case {
        const char* what;
        QByteArray name;  // the end of the name taken over
        QString left;     // where the other file is then, within the folder
        // Writes the maker's files in the folder, arms the swap and removes them.
        std::function<void(const QString& folder, SwapBeforeRemoval& swap)> act;
    } cases[] = {
        {"a picture of a refused run", ".jpg", QStringLiteral("Images/Logos/Anaheim.jpg"),
         [](const QString& folder, SwapBeforeRemoval& swap) {
             ASSERT_EQ(MakeFolders(folder + QStringLiteral("/Images/Logos")), 0);
             QString error;
             ASSERT_TRUE(WriteDemoPictures(folder, {}, &error)) << error.toStdString();
             TakeDemoPictureNotes();
             swap.arm();
             RemoveDemoPicturesWritten();
             EXPECT_EQ(QDir(folder + QStringLiteral("/Images/Logos")).entryList(QDir::Files),
                       QStringList{QStringLiteral("Anaheim.jpg")})
                 << "every other picture goes";
         }},
        {"the maker's lock file", "CreateurLigue-verrou", QStringLiteral("CreateurLigue-verrou"),
         [](const QString& folder, SwapBeforeRemoval& swap) {
             demo::DemoFolderLock lock(folder);
             ASSERT_EQ(lock.refusal().toStdString(), "");
             swap.arm();
             EXPECT_EQ(lock.release().toStdString(), "") << "another's file is no lock file of this maker's to tell";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        SwapBeforeRemoval swap(SwapBeforeRemoval::EndingWith(c.name), "au gérant", 0, false);
        c.act(dir.path(), swap);
        EXPECT_TRUE(swap.swapped());
        EXPECT_EQ(FilesHolding(dir.path(), swap.otherBytes()), QStringList{c.left});
    }
}
