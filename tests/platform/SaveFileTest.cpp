#include "platform/SaveFile.h"

#include "platform/Cp1252.h"

#include "support/ChildUnderFileLimit.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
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

// Why a whole-file write failed is said in French, never in the library's English words: a write
// cut short (a size limit above 0) and a write of nothing (a limit of 0), as on a full disk.
TEST(SaveFile, TheReasonOfARefusedWriteIsFrench)
{
    for (const rlim_t limit : {rlim_t(0), rlim_t(5)}) {
        SCOPED_TRACE(limit);
        QTemporaryDir dir;
        const QString path = dir.filePath("Actions.mlt");
        const std::optional<QString> said = SaidByChildUnderFileLimit(limit, [&path] {
            QString why = QStringLiteral("aucune raison");
            const bool saved = SaveFileAtomically(path, "un contenu plus long que la limite\r\n", &why);
            return saved ? QStringLiteral("enregistré") : why;
        });
        ASSERT_TRUE(said);
        EXPECT_EQ(said->toStdString(), "Le fichier dépasse la taille permise sur ce disque");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }
    // The reasons the system gives that no test can provoke here, each in French.
    const std::pair<int, const char*> reasons[] = {
        {ENOSPC, "Le disque est plein"},
        {EDQUOT, "Le disque est plein"},
        {EACCES, "Vous n'avez pas le droit d'écrire dans ce dossier"},
        {EROFS, "Le disque est en lecture seule"},
        {EIO, "Le disque n'a pas pu écrire le fichier"},
        {ENOLCK, "Le système a refusé l'écriture (erreur 37, ENOLCK)"},
    };
    for (const auto& [error, text] : reasons)
        EXPECT_EQ(SaveFileErrorText(error).toStdString(), text);
}

}  // namespace
