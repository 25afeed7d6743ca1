#include "platform/SaveFile.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/ActionsFile.h"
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

#include <algorithm>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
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

// The names in a folder, sorted.
QStringList NamesIn(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    std::sort(names.begin(), names.end());
    return names;
}

std::string Listed(const QStringList& names) { return names.join(QStringLiteral(", ")).toStdString(); }

// Runs `body` in a forked child that first gives up root's rights (for those of "nobody") when it
// has them, and returns what the body said, or nothing when the child did not end normally.
std::optional<QString> SaidByChildWithoutRootRights(const std::function<QString()>& body)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == -1)
        return std::nullopt;
    if (child == 0) {
        ::close(channel[0]);
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        const QByteArray text = body().toUtf8();
        const ssize_t sent = ::write(channel[1], text.constData(), static_cast<size_t>(text.size()));
        ::_exit(sent == text.size() ? 0 : 1);
    }
    ::close(channel[1]);
    QByteArray heard;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        heard.append(buffer, n);
    ::close(channel[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return QString::fromUtf8(heard);
}

// A file its user may not write is refused, though its folder would let a new file take its
// name, with the reason every refused write gives; a file the user may write is written there.
TEST(SaveFile, AReadOnlyFileIsRefusedWithTheReasonOfEveryRefusedWrite)
{
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    const QString path = dir.filePath("Quillmere_Montreal.Idt");
    ASSERT_TRUE(SaveFileAtomically(path, "ancien"));
    const auto write = [&path] {
        QString why = QStringLiteral("aucune raison");
        return SaveFileAtomically(path, "nouveau", &why) ? QStringLiteral("enregistré") : why;
    };

    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    EXPECT_EQ(SaidByChildWithoutRootRights(write).value_or("l'enfant a échoué").toStdString(),
              "Vous n'avez pas le droit d'écrire dans ce dossier");
    EXPECT_EQ(FileBytes(path), QByteArray("ancien"));
    EXPECT_EQ(Listed(NamesIn(dir.path())), "Quillmere_Montreal.Idt");

    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    EXPECT_EQ(SaidByChildWithoutRootRights(write).value_or("l'enfant a échoué").toStdString(), "enregistré");
    EXPECT_EQ(FileBytes(path), QByteArray("nouveau"));
    EXPECT_EQ(Listed(NamesIn(dir.path())), "Quillmere_Montreal.Idt");
}

// A name that is a link (to a file of another folder, through another link, or to a file not
// there yet) is written through: the file it leads to gets the bytes and the link stays.
TEST(SaveFile, ANameThatIsALinkIsWrittenThroughAndStaysALink)
{
    const struct {
        const char* name;
        const char* link;      // what ActionsFile/x.act leads to
        const char* reached;   // the file that gets the bytes, under the program folder
    } cases[] = {
        {"relative", "../synchro/x.act", "synchro/x.act"},
        {"absolute", "@/synchro/x.act", "synchro/x.act"},
        {"through another link", "y.act", "synchro/x.act"},
        {"to a file not there yet", "../synchro/nouveau.act", "synchro/nouveau.act"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkpath("ActionsFile") && QDir(dir.path()).mkpath("synchro"));
        ASSERT_TRUE(SaveFileAtomically(dir.filePath("synchro/x.act"), "ancien"));
        ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath("synchro/x.act")).constData(), 0640), 0);
        const QString link = QString::fromUtf8(c.link).replace('@', dir.path());
        const QString name = dir.filePath("ActionsFile/x.act");
        ASSERT_EQ(::symlink(QFile::encodeName(link).constData(), QFile::encodeName(name).constData()), 0);
        ASSERT_EQ(::symlink("../synchro/x.act", QFile::encodeName(dir.filePath("ActionsFile/y.act")).constData()), 0);
        const QStringList synchro = NamesIn(dir.filePath("synchro"));

        QString why;
        ASSERT_TRUE(SaveFileAtomically(name, "nouveau", &why)) << why.toStdString();
        char kept[4096] = {};
        ASSERT_GT(::readlink(QFile::encodeName(name).constData(), kept, sizeof kept - 1), 0) << "still a link";
        EXPECT_EQ(QString::fromUtf8(kept), link);
        EXPECT_EQ(FileBytes(dir.filePath(c.reached)), QByteArray("nouveau"));
        EXPECT_EQ(FileBytes(name), QByteArray("nouveau"));
        EXPECT_EQ(Listed(NamesIn(dir.filePath("ActionsFile"))), "x.act, y.act");
        QStringList reachedFolder = synchro;
        if (!reachedFolder.contains(QFileInfo(c.reached).fileName()))
            reachedFolder << QFileInfo(c.reached).fileName();
        std::sort(reachedFolder.begin(), reachedFolder.end());
        EXPECT_EQ(Listed(NamesIn(dir.filePath("synchro"))), Listed(reachedFolder));
        if (QByteArray(c.reached) == "synchro/x.act") {
            EXPECT_EQ(QFileInfo(dir.filePath(c.reached)).permissions(), QFile::ReadOwner | QFile::WriteOwner
                                                                           | QFile::ReadUser | QFile::WriteUser
                                                                           | QFile::ReadGroup)
                << "the file keeps its permissions";
        }
    }
}

SaveFileStep saveFileKillStep = SaveFileStep::Synced;

void SaveFileKillHere(SaveFileStep step)
{
    if (step == saveFileKillStep)
        ::raise(SIGKILL);
}

// A kill at each step of a write leaves the old file or the new one, and no other name but the
// one the instant between the link and the rename needs; the next write in the folder removes it.
TEST(SaveFile, AKillAtEachStepLeavesTheOldOrNewFileAndTheNextWriteRemovesWhatItLeft)
{
    const struct {
        SaveFileStep step;
        const char* left;
        bool named;
    } cases[] = {
        {SaveFileStep::Synced, "ancien", false},
        {SaveFileStep::Named, "ancien", true},
        {SaveFileStep::Renamed, "nouveau", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.step));
        QTemporaryDir dir;
        const QString path = dir.filePath("Quillmere_Montreal.act");
        ASSERT_TRUE(SaveFileAtomically(path, "ancien"));
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            saveFileKillStep = c.step;
            SetSaveFileStepHook(&SaveFileKillHere);
            SaveFileAtomically(path, "nouveau");
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        EXPECT_EQ(FileBytes(path), QByteArray(c.left));
        const QStringList names = NamesIn(dir.path());
        if (c.named) {
            ASSERT_EQ(names.size(), 2) << names.join(", ").toStdString();
            EXPECT_TRUE(names[1].startsWith("Quillmere_Montreal.act.tmp-" + QString::number(child) + "-"))
                << names[1].toStdString();
        } else {
            EXPECT_EQ(Listed(names), "Quillmere_Montreal.act");
        }

        ASSERT_TRUE(SaveFileAtomically(dir.filePath("Quillmere_Toronto.act"), "autre"));
        EXPECT_EQ(Listed(NamesIn(dir.path())), "Quillmere_Montreal.act, Quillmere_Toronto.act");
        EXPECT_EQ(FileBytes(path), QByteArray(c.left));
    }
}

// The actions file, written again and again by a desk killed at moments spread over its writes:
// it stays whole, the old lines or the new, and its folder, which the manager sends it from,
// holds nothing else once the next write is done.
TEST(SaveFile, AKillDuringTheActionsFileLeavesItWholeAndNoStrayFileInItsFolder)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("ActionsFile");
    const QString path = folder + "/Quillmere_Montreal.act";
    const QStringList before(300, QStringLiteral("JJJ")), after(400, QStringLiteral("(((Marié((("));
    ASSERT_TRUE(WriteActionsFileLines(path, before));
    int leftByAKill = 0;
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round);
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            for (int i = 0;; ++i)
                WriteActionsFileLines(path, i % 2 ? before : after);
        }
        ::usleep(static_cast<useconds_t>(200 + round * 350));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const std::optional<QStringList> lines = ReadActionsFileLines(path);
        ASSERT_TRUE(lines);
        EXPECT_TRUE(*lines == before || *lines == after) << lines->size() << " lines";
        const QStringList names = NamesIn(folder);
        // Only the instant between a link and its rename leaves a name.
        EXPECT_LE(names.size(), 2) << names.join(", ").toStdString();
        for (const QString& name : names)
            EXPECT_TRUE(name == "Quillmere_Montreal.act" || name.startsWith("Quillmere_Montreal.act.tmp-"))
                << name.toStdString();
        leftByAKill += names.size() - 1;

        ASSERT_TRUE(WriteActionsFileLines(path, before));
        EXPECT_EQ(Listed(NamesIn(folder)), "Quillmere_Montreal.act");
    }
    RecordProperty("NamesLeftByAKill", leftByAKill);
}

// The record the desk writes beside a league before its first change, refused because the
// manager may not write the league's folder: the advice is about rights, not disk space.
TEST(SaveFile, ALeagueRecordRefusedForRightsAdvisesAboutRights)
{
    TestLeague league;
    league.AddTeams();
    league.SetLeagueInfos({{"NomLigue", "Ligue"}, {"LeagueIdent", "L-1"}, {"TurnID", "T-1"}});
    const QString folder = league.path("Tour");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString turn = folder + "/Tour.mdb";
    ASSERT_TRUE(QFile::copy(league.leaguePath(), turn));
    for (const auto& [path, mode] : {std::pair{league.folder(), 0755}, {folder, 0555}, {turn, 0666}})
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    ::Run.DatabasePath = turn;
    ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + TestLeague::Key;
    const std::optional<QString> said = SaidByChildWithoutRootRights([] {
        try {
            LeagueConnection()->Exec(QStringLiteral("UPDATE tblTeam SET Nom = ?"), {QStringLiteral("Bureau")});
            return QStringLiteral("enregistré");
        } catch (const DbError& e) {
            return e.message();
        }
    });
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    CloseDatabases();
    ResetRunState();
    EXPECT_EQ(said.value_or("l'enfant a échoué").toStdString(),
              QStringLiteral("Le fichier « %1-ident », qui doit être enregistré à côté du fichier ligue avant toute "
                             "modification de la ligue, n'a pas pu l'être (Vous n'avez pas le droit d'écrire dans ce "
                             "dossier). La ligue n'a pas été modifiée. Donnez-vous le droit d'écrire dans ce dossier et "
                             "sur ce fichier (ou demandez-le à l'administrateur de l'ordinateur), puis rouvrez la ligue.")
                  .arg(turn)
                  .toStdString());
}

}  // namespace
