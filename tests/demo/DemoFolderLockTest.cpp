// Where the file system refuses the folder's lock, the maker still holds the folder: a lock file
// stands instead, a second maker is refused, and with no lock at all the maker says so.
#include "demo/DemoFolderLock.h"

#include "support/ChildUnderFileLimit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <optional>

namespace {

struct DemoFolderLockRefused {
    explicit DemoFolderLockRefused(int error) { demo::SetDemoFolderLockRefusal(error); }
    ~DemoFolderLockRefused() { demo::SetDemoFolderLockRefusal(0); }
};

}  // namespace

TEST(DemoFolderLock, ADiskWithoutLocksIsHeldByALockFileThatASecondMakerSees)
{
    QTemporaryDir dir;
    const QString lockFile = QDir(dir.path()).filePath(QStringLiteral("CreateurLigue-verrou"));
    const QString busy = QStringLiteral("Un autre créateur de ligue remplit déjà le dossier « %1 ». Attendez qu'il ait "
                                        "terminé, puis réessayez.")
                             .arg(QDir::toNativeSeparators(dir.path()));
    for (const int refusal : {ENOLCK, EINVAL}) {
        SCOPED_TRACE(refusal);
        const DemoFolderLockRefused refused(refusal);
        {
            const demo::DemoFolderLock first(dir.path());
            EXPECT_EQ(first.refusal().toStdString(), "");
            EXPECT_TRUE(QFileInfo::exists(lockFile));
            const demo::DemoFolderLock second(dir.path());
            EXPECT_EQ(second.refusal().toStdString(), busy.toStdString());
        }
        EXPECT_FALSE(QFileInfo::exists(lockFile)) << "the lock file outlived its maker";
        const demo::DemoFolderLock again(dir.path());
        EXPECT_EQ(again.refusal().toStdString(), "");
    }
    // A maker on a disk with locks still sees a lock file that stands.
    const DemoFolderLockRefused refused(ENOLCK);
    const demo::DemoFolderLock withoutLocks(dir.path());
    demo::SetDemoFolderLockRefusal(0);
    const demo::DemoFolderLock withLocks(dir.path());
    EXPECT_EQ(withLocks.refusal().toStdString(), busy.toStdString());
}

TEST(DemoFolderLock, NoLockAtAllIsToldAndNothingIsLeft)
{
    QTemporaryDir dir;
    const DemoFolderLockRefused refused(ENOLCK);
    const std::optional<QString> said = SaidByChildUnderFileLimit(0, [&dir] {
        const demo::DemoFolderLock lock(dir.path());
        return lock.refusal();
    });
    ASSERT_TRUE(said);
    EXPECT_EQ(said->toStdString(),
              QStringLiteral("Le dossier « %1 » ne peut pas être réservé pour le créateur de ligue : son disque refuse "
                             "les verrous, et le fichier de verrou « %2 » ne peut pas y être écrit.")
                  .arg(QDir::toNativeSeparators(dir.path()),
                       QDir::toNativeSeparators(QDir(dir.path()).filePath(QStringLiteral("CreateurLigue-verrou"))))
                  .toStdString());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}
