// The desk's log: a name from outside shows there as in any message, and nothing at the log's
// name makes the desk wait or is written but a regular file.
#include "platform/DeskLog.h"
#include "support/PlaceAtName.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A field's tabs and line breaks become blanks; what a listing hides is made visible, and a whole
// UTF-16 pair is kept as the character it is.
TEST(DeskLog, ANameFromOutsideShowsAsInAnyMessage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(AppendDeskLogAt(dir.path(), {QStringLiteral("Image"), QStringLiteral("Ligue 🏒") + QChar(0x200B) + QChar(0xD83C),
                                             QStringLiteral("a\tb\r\nc")}));
    const QString line = QString::fromUtf8(FileBytes(dir.filePath(kDeskLogName)));
    EXPECT_EQ(line.section(QLatin1Char('\t'), 1).toStdString(), "Image\tLigue 🏒\\x200b\\xd83c\ta b  c\n");
}

// A FIFO, a link to a device or a folder at the log's name: nothing is written and the desk does
// not wait; what stands there stays. A link to a file is written through, as before.
TEST(DeskLog, OnlyARegularFileIsWrittenAndNothingThereMakesTheDeskWait)
{
    QTemporaryDir outside;
    const QString tube = outside.filePath(QStringLiteral("tube"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(tube).constData(), 0644), 0);
    const struct {
        Standing what;
        QString to;  // what a link in leads to
    } cases[] = {
        {Standing::Fifo, {}},    {Standing::Folder, {}}, {Standing::LinkIn, tube},
        {Standing::LinkIn, QStringLiteral("/dev/null")}, {Standing::LinkOut, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(StandingKind(c.what)) + " " + c.to.toStdString());
        QTemporaryDir dir;
        const QString log = dir.filePath(kDeskLogName);
        PlaceAtName(c.what, log, outside.path(), c.to);
        struct stat before {};
        ASSERT_EQ(::lstat(QFile::encodeName(log).constData(), &before), 0);
        EXPECT_EQ(AppendDeskLogAt(dir.path(), {QStringLiteral("Essai")}), c.what == Standing::LinkOut);
        struct stat after {};
        ASSERT_EQ(::lstat(QFile::encodeName(log).constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
    }
    EXPECT_TRUE(FileBytes(outside.filePath(QStringLiteral("victime.txt"))).endsWith("\tEssai\n"));
}

}  // namespace
