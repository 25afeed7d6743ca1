// The desk's own files in the program folder (the identity file, the actions file, the sound
// setting) are read as every file there is: a FIFO under their name is refused at once, as a file
// that cannot be read. Each case runs in a child that an alarm ends, so that a reader that waits
// fails its case instead of hanging the tests.
#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "desk/ActionsFile.h"
#include "desk/IdentityFile.h"
#include "support/ChildUnderFileLimit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

TEST(DeskReaders, AFifoUnderTheNameOfAFileTheDeskReadsIsRefusedAtOnce)
{
    const struct {
        const char* at;
        std::function<QString(const QString& path)> read;
        const char* said;
    } cases[] = {
        {"Sauvegarde/Quillmere_Montreal.Idt",
         [](const QString& path) { return ReadIdentityLine(path).value_or(QStringLiteral("refusé")); }, "refusé"},
        {"ActionsFile/Quillmere_Montreal.act",
         [](const QString& path) { return ReadActionsFileLines(path) ? QStringLiteral("lu") : QStringLiteral("refusé"); },
         "refusé"},
        {"LocalSettings.mlt",
         [](const QString& path) {
             return ReadSoundSetting(QFileInfo(path).path()) ? QStringLiteral("son") : QStringLiteral("silence");
         },
         "silence"},
        {"Images/Autres/Fond.jpg",
         [](const QString& path) {
             ::Run.AppFolder = QFileInfo(path).path() + QStringLiteral("/../..");
             FileExists(QStringLiteral("\\Images\\Autres\\Fond.jpg"));
             return ::Run.FileFound ? QStringLiteral("trouvé") : QStringLiteral("absent");
         },
         "absent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QString::fromLatin1(c.at));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        const std::optional<QString> said = SaidByChild([] { return ::alarm(10), true; }, [&] { return c.read(path); });
        EXPECT_EQ(said.value_or(QStringLiteral("bloqué")).toStdString(), c.said);
    }
}
