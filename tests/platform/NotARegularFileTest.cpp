// Nothing but a regular file is opened in the program folder: what stands under a name is looked
// at first, and what another puts there between the look and the opening is never followed; the
// league's hold refuses anything else before it locks anything.
#include "platform/LeagueDb.h"
#include "platform/LeagueLockFile.h"
#include "platform/RegularFile.h"
#include "platform/SafeFileName.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class RegularFileOpenHooked {
public:
    explicit RegularFileOpenHooked(std::function<void(const QString&)> hook) { SetRegularFileOpenHook(std::move(hook)); }
    ~RegularFileOpenHooked() { SetRegularFileOpenHook({}); }
    RegularFileOpenHooked(const RegularFileOpenHooked&) = delete;
    RegularFileOpenHooked& operator=(const RegularFileOpenHooked&) = delete;
};

}  // namespace

TEST(RegularFileOpen, WhatTakesTheNameAfterItsLookIsNeverOpenedAsTheFile)
{
    QTemporaryDir dir;
    const QString outside = dir.filePath(QStringLiteral("dehors.txt"));
    const QString name = dir.filePath(QStringLiteral("Fichier.txt"));
    QFile out(outside);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write("dehors") == 6);
    out.close();
    const QByteArray file = QFile::encodeName(name);
    const struct {
        const char* what;
        std::function<void()> put;
        const char* kind;
    } cases[] = {
        {"a link to a file outside",
         [&] { ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(), file.constData()), 0); }, "c'est un lien"},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.constData(), 0644), 0); }, "c'est un tube nommé"},
        {"a folder", [&] { ASSERT_EQ(::mkdir(file.constData(), 0755), 0); }, "c'est un dossier"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile in(name);
        ASSERT_TRUE(in.open(QIODevice::WriteOnly) && in.write("dedans") == 6);
        in.close();
        const RegularFileOpenHooked hooked([&](const QString& path) {
            EXPECT_EQ(path, name);
            ASSERT_EQ(::unlink(file.constData()), 0);
            c.put();
        });
        const RegularFileBytes read = ReadRegularFile(name, 1024);
        EXPECT_EQ(read.state, RegularFile::NotARegularFile);
        EXPECT_EQ(read.kind.toStdString(), c.kind);
        EXPECT_EQ(read.bytes, QByteArray());
        ::rmdir(file.constData());
        ::unlink(file.constData());
    }
}

// The league's name holds a character that shows nothing: each refusal shows it escaped.
TEST(LeagueFileHoldKind, AnythingButARegularFileIsRefusedNamedBeforeAnythingIsLocked)
{
    QTemporaryDir dir;
    const QString name = QStringLiteral("Li\u200Bgue.mdb");
    const QString league = dir.filePath(name);
    const QString shown = ShownPath(league);
    ASSERT_NE(shown, league);
    const QByteArray file = QFile::encodeName(league);
    const QString notRegular = QStringLiteral("Le fichier ligue « %1 » n'est pas un fichier ordinaire (%2).");
    const QString isLink = QStringLiteral("Le fichier ligue « %1 » est un lien vers « %2 », et non le fichier lui-même : "
                                          "un fichier ligue n'est ni réservé ni remplacé à travers un lien à son nom. "
                                          "Remplacez ce lien par une copie du fichier qu'il désigne, ou retirez-le, "
                                          "puis réessayez.");
    const struct {
        const char* what;
        std::function<void()> put;
        QString refusal;
    } cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.constData(), 0644), 0); },
         notRegular.arg(shown, QStringLiteral("c'est un tube nommé"))},
        // Refused as the link it is, whatever it leads to: the hold follows no link at its name.
        {"a link to a device", [&] { ASSERT_EQ(::symlink("/dev/null", file.constData()), 0); },
         isLink.arg(shown, QStringLiteral("/dev/null"))},
        {"a link that leads nowhere", [&] { ASSERT_EQ(::symlink("absente.mdb", file.constData()), 0); },
         isLink.arg(shown, QStringLiteral("absente.mdb"))},
    };
    for (const int refusal : {0, ENOLCK}) {
        SCOPED_TRACE(refusal);
        SetLeagueHoldLockRefusal(refusal);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            c.put();
            try {
                const LeagueFileHold hold(league);
                ADD_FAILURE() << "held";
            } catch (const DbError& e) {
                EXPECT_EQ(e.message().toStdString(), c.refusal.toStdString());
            }
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                      QStringList{name})
                << "no lock file beside it";
            ::unlink(file.constData());
        }
        SetLeagueHoldLockRefusal(0);
    }
}

// Why a file of the program folder was not read, as a message words it after the file's name: too
// large, whether by its size or by what it gave while read (a file of /proc says 0 bytes and fills
// as it is read), not a regular file, or not there; a file of just the size allowed is read.
TEST(RegularFileRefusal, EachRefusalIsWordedAfterTheFilesName)
{
    QTemporaryDir dir;
    const QString limit = QStringLiteral("16 octets");
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(dir.filePath(QString::fromUtf8(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return file.fileName();
    };
    const QString fifo = dir.filePath(QStringLiteral("tube"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const struct {
        QString path;
        const char* said;  // empty: read
    } cases[] = {
        {write("juste.txt", QByteArray(16, 'x')), ""},
        {write("grand.txt", QByteArray(17, 'x')), "dépasse 16 octets"},
        {QStringLiteral("/proc/self/status"), "dépasse 16 octets"},
        {fifo, "n'est pas un fichier ordinaire (c'est un tube nommé)"},
        {dir.filePath(QStringLiteral("absent.txt")), "n'a pas pu être lu (Le fichier n'existe pas)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const RegularFileBytes read = ReadRegularFile(c.path, 16);
        EXPECT_EQ(read.read(), !*c.said);
        if (*c.said) {
            EXPECT_EQ(RegularFileRefusalText(read, limit).toStdString(), c.said);
            EXPECT_TRUE(read.bytes.isEmpty());
        }
    }
}
