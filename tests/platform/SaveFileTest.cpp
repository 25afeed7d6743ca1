#include "platform/SaveFile.h"

#include "platform/Cp1252.h"

#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A file for people: UTF-8 with "\n" after every line, characters no single-byte code page holds
// kept as they are; a write that fails leaves the file it would have replaced untouched.
TEST(SaveFile, Utf8LinesAreWrittenWholeOrNotAtAll)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("GeneratedEmail.txt");
    ASSERT_TRUE(WriteUtf8Lines(path, {"Titre : Offre d'échange", "", "Č. Łukasz € 漢"}));
    EXPECT_EQ(FileBytes(path), QByteArray("Titre : Offre d'échange\n\nČ. Łukasz € 漢\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"GeneratedEmail.txt"});

    EXPECT_FALSE(WriteUtf8Lines(dir.filePath("absent/GeneratedEmail.txt"), {"a"}));
    EXPECT_FALSE(SaveFileAtomically(dir.path(), "a"));
    EXPECT_EQ(FileBytes(path), QByteArray("Titre : Offre d'échange\n\nČ. Łukasz € 漢\n"));
}

// A full disk: every writer of whole files says it failed and leaves the file it would have
// replaced byte for byte, with no empty file renamed over it and no temporary file beside it.
TEST(SaveFile, AFullDiskIsReportedAndLeavesTheOldFileWhole)
{
    const std::pair<const char*, std::function<bool(const QString&)>> writers[] = {
        {"SaveFileAtomically", [](const QString& p) { return SaveFileAtomically(p, "nouveau contenu\r\n"); }},
        {"WriteUtf8Lines", [](const QString& p) { return WriteUtf8Lines(p, {"Offre d'échange"}); }},
        {"WriteCp1252Lines", [](const QString& p) { return WriteCp1252Lines(p, {"Équipe"}); }},
    };
    for (const auto& [name, write] : writers) {
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        const QString path = dir.filePath("Ligue_Montreal.Idt");
        const QByteArray old("ancien contenu\r\n");
        ASSERT_TRUE(SaveFileAtomically(path, old));

        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // Writes past 0 bytes fail with EFBIG, as on a full disk.
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit none{0, 0};
            ::setrlimit(RLIMIT_FSIZE, &none);
            ::_exit(write(path) ? 1 : 0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the write was reported as done";
        EXPECT_EQ(FileBytes(path), old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Ligue_Montreal.Idt"});
    }
}

}  // namespace
