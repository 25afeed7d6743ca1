#include "platform/SaveFile.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/ActionsFile.h"
#include "platform/Cp1252.h"
#include "platform/DeskLog.h"
#include "platform/LeagueLockFile.h"

#include "support/ChildUnderFileLimit.h"
#include "support/FileFlags.h"
#include "support/PlaceAtName.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <functional>

#include <algorithm>
#include <fcntl.h>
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

// A file its user may not write is refused, though its folder would let a new file take its
// name: the reason names that file as the one that refuses, never the folder, and so does the
// advice (through a link, the file it leads to); a file the user may write is written there.
TEST(SaveFile, AReadOnlyFileIsRefusedAsTheFileThatRefusesNotItsFolder)
{
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    const QString path = dir.filePath("Quillmere_Montreal.Idt");
    const QString link = dir.filePath("lien.Idt");
    ASSERT_TRUE(SaveFileAtomically(path, "ancien"));
    ASSERT_EQ(::symlink("Quillmere_Montreal.Idt", QFile::encodeName(link).constData()), 0);
    const auto write = [](const QString& name) {
        return [name] {
            const SaveFileResult r = SaveFileAtomicallyOrError(name, "nouveau");
            QString why;
            const bool saved = SaveFileAtomically(name, "nouveau", &why);
            return saved ? QStringLiteral("enregistré") : why + QStringLiteral(" | ") + SaveFileAdvice(r);
        };
    };

    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    const std::string refused = QStringLiteral("Le fichier « %1 » refuse l'écriture : il est en lecture seule pour vous | "
                                               "Retirez la protection en écriture du fichier « %1 » (ou demandez-le à "
                                               "l'administrateur de l'ordinateur)")
                                    .arg(path)
                                    .toStdString();
    for (const QString& name : {path, link}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(SaidByChildWithoutRootRights(write(name)).value_or("l'enfant a échoué").toStdString(), refused);
        EXPECT_EQ(FileBytes(path), QByteArray("ancien"));
        EXPECT_EQ(Listed(NamesIn(dir.path())), "Quillmere_Montreal.Idt, lien.Idt");
    }

    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    EXPECT_EQ(SaidByChildWithoutRootRights(write(path)).value_or("l'enfant a échoué").toStdString(), "enregistré");
    EXPECT_EQ(FileBytes(path), QByteArray("nouveau"));
    EXPECT_EQ(Listed(NamesIn(dir.path())), "Quillmere_Montreal.Idt, lien.Idt");
}

// An immutable file refuses even the administrator: named as protected against any change.
TEST(SaveFile, AnImmutableFileIsRefusedAsTheFileThatRefuses)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Quillmere_Montreal.act");
    ASSERT_TRUE(SaveFileAtomically(path, "ancien"));
    if (!SetFileFlag(path, FileFlag::Immutable, true))
        GTEST_SKIP() << "this file system keeps no immutable flag";
    QString why;
    const bool saved = SaveFileAtomically(path, "nouveau", &why);
    const SaveFileResult result = SaveFileAtomicallyOrError(path, "nouveau");
    SetFileFlag(path, FileFlag::Immutable, false);
    EXPECT_FALSE(saved);
    EXPECT_EQ(why.toStdString(), QStringLiteral("Le fichier « %1 » refuse l'écriture : il est protégé contre toute "
                                                "modification")
                                     .arg(path)
                                     .toStdString());
    EXPECT_FALSE(result.inPlace);
    EXPECT_EQ(FileBytes(path), QByteArray("ancien"));
    EXPECT_EQ(Listed(NamesIn(dir.path())), "Quillmere_Montreal.act");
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
            EXPECT_TRUE(names[0].startsWith(".Quillmere_Montreal.act.orvalis-tmp-" + QString::number(child) + "-"))
                << names[0].toStdString();
            EXPECT_TRUE(IsSaveFileTemporaryName(names[0]));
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
            EXPECT_TRUE(name == "Quillmere_Montreal.act" || name.startsWith(".Quillmere_Montreal.act.orvalis-tmp-"))
                << name.toStdString();
        leftByAKill += names.size() - 1;

        ASSERT_TRUE(WriteActionsFileLines(path, before));
        EXPECT_EQ(Listed(NamesIn(folder)), "Quillmere_Montreal.act");
    }
    RecordProperty("NamesLeftByAKill", leftByAKill);
}

// A turn's league file in a folder of its own, never opened by the desk yet: no record beside it.
QString SaveFileTurnLeague(TestLeague& league)
{
    league.AddTeams();
    league.SetLeagueInfos({{"NomLigue", "Ligue"}, {"LeagueIdent", "L-1"}, {"TurnID", "T-1"}});
    const QString folder = league.path("Tour");
    const QString turn = folder + "/Tour.mdb";
    if (!QDir().mkpath(folder) || !QFile::copy(league.leaguePath(), turn))
        return {};
    return turn;
}

// The record the desk writes beside a league before its first change, refused because the
// manager may not write the league's folder: the advice is about rights, not disk space.
TEST(SaveFile, ALeagueRecordRefusedForRightsAdvisesAboutRights)
{
    TestLeague league;
    const QString turn = SaveFileTurnLeague(league);
    ASSERT_FALSE(turn.isEmpty());
    const QString folder = QFileInfo(turn).path();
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


// A process of this system's mark, as a child reports it: its number and start, and the digest of
// its system. `keep`: the child stays alive until `ended` is called.
struct SaveFileChild {
    pid_t pid = -1;
    ProcessMark mark;
    void end()
    {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            pid = -1;
        }
    }
    ~SaveFileChild() { end(); }
};

void StartSaveFileChild(SaveFileChild* child)
{
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    child->pid = ::fork();
    ASSERT_NE(child->pid, -1);
    if (child->pid == 0) {
        const ProcessMark mark = ThisProcessMark();
        const QByteArray said = QByteArray::number(mark.start) + ' ' + mark.system;
        (void)!::write(channel[1], said.constData(), static_cast<size_t>(said.size()));
        ::close(channel[1]);
        for (;;)
            ::pause();
    }
    ::close(channel[1]);
    char buffer[128] = {};
    const ssize_t n = ::read(channel[0], buffer, sizeof buffer - 1);
    ::close(channel[0]);
    ASSERT_GT(n, 0);
    const QList<QByteArray> said = QByteArray(buffer, n).split(' ');
    ASSERT_EQ(said.size(), 2);
    child->mark = {child->pid, said[0].toLongLong(), said[1]};
}

QString SaveFileTempNameOf(const QString& file, const ProcessMark& mark)
{
    return QStringLiteral(".%1.orvalis-tmp-%2-%3-%4-9c3e")
        .arg(file)
        .arg(mark.pid)
        .arg(mark.start)
        .arg(QString::fromLatin1(mark.system));
}

// The clean-up before each write removes only the writer's own temporary names, and only once
// their process provably ended on this very system: a manager's files are never taken for
// leftovers, whatever their names, nor the names of a live process, of another machine, of an
// older writer, nor a folder under such a name.
TEST(SaveFile, OnlyTheWritersOwnNamesOfAnEndedProcessAreRemoved)
{
    const ProcessMark own = ThisProcessMark();
    ASSERT_FALSE(own.system.isEmpty()) << "this system tells its boot";
    SaveFileChild live, ended;
    StartSaveFileChild(&live);
    StartSaveFileChild(&ended);
    const ProcessMark endedMark = ended.mark;
    ended.end();
    ProcessMark otherMachine = endedMark;
    otherMachine.system = "0123456789ab";
    ProcessMark numberReused = own;
    numberReused.start = own.start + 1;

    const struct {
        QString name;
        bool removed;
    } cases[] = {
        {QStringLiteral("budget.tmp-31337-cafe"), false},
        {QStringLiteral("notes.tmp-4000000-2024"), false},
        {QStringLiteral("Quillmere_Montreal.act.tmp-%1-ff").arg(endedMark.pid), false},  // an older writer's
        {SaveFileTempNameOf(QStringLiteral("Quillmere_Montreal.act"), live.mark), false},
        {SaveFileTempNameOf(QStringLiteral("Quillmere_Montreal.act"), otherMachine), false},
        {SaveFileTempNameOf(QStringLiteral("Quillmere_Montreal.act"), own), false},  // another thread's
        {SaveFileTempNameOf(QStringLiteral("Quillmere_Montreal.act"), endedMark).mid(1), false},
        {SaveFileTempNameOf(QStringLiteral("Quillmere_Montreal.act"), endedMark), true},
        {SaveFileTempNameOf(QStringLiteral("Quillmere_Toronto.act"), numberReused), true},
    };
    QTemporaryDir dir;
    const QString folder = dir.filePath("ActionsFile");
    ASSERT_TRUE(QDir().mkpath(folder));
    QStringList kept{QStringLiteral("Quillmere_Montreal.act")};
    for (const auto& c : cases) {
        // Put there by hand: a whole-file write would already clear the names before it.
        QFile file(folder + QLatin1Char('/') + c.name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("à garder") == 9) << c.name.toStdString();
        if (!c.removed)
            kept << c.name;
    }
    const QString folderNamed = SaveFileTempNameOf(QStringLiteral("Dossier"), endedMark);
    ASSERT_TRUE(QDir(folder).mkdir(folderNamed));
    kept << folderNamed;
    std::sort(kept.begin(), kept.end());

    ASSERT_TRUE(WriteActionsFileLines(folder + "/Quillmere_Montreal.act", {"JJJ"}));
    EXPECT_EQ(Listed(NamesIn(folder)), Listed(kept));
    for (const auto& c : cases)
        EXPECT_EQ(QFile::exists(folder + QLatin1Char('/') + c.name), !c.removed) << c.name.toStdString();
    live.end();
}

struct SaveFileSyncFault {
    explicit SaveFileSyncFault(int error, const QString& folder = {}) { SetSaveFileFolderSyncFault(error, folder); }
    ~SaveFileSyncFault() { SetSaveFileFolderSyncFault(0); }
};

// A folder that cannot be synced once the new file took its name: the writer says so apart from
// a write that failed (the old file as it was), and the actions file and the league's record
// say that the file holds its new content, and what to do.
TEST(SaveFile, AFolderNotSyncedAfterTheRenameIsToldApartFromAFailedWrite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ActionsFile/Quillmere_Montreal.act");
    ASSERT_TRUE(WriteActionsFileLines(path, {"ancien"}));
    {
        SaveFileSyncFault fault(EIO);
        const SaveFileResult r = SaveFileAtomicallyOrError(dir.filePath("x.txt"), "nouveau");
        EXPECT_EQ(r.error, EIO);
        EXPECT_TRUE(r.inPlace);
        EXPECT_FALSE(r.written());
        EXPECT_EQ(FileBytes(dir.filePath("x.txt")), QByteArray("nouveau"));
        // Told as what happened: the file written, its folder not synced.
        EXPECT_EQ(SaveFileErrorText(r).toStdString(), "Le fichier a été écrit, mais son dossier n'a pas pu être "
                                                      "synchronisé sur le disque : le disque a signalé une erreur");
        QString error;
        EXPECT_FALSE(SaveFileAtomically(dir.filePath("y.txt"), "nouveau", &error));
        EXPECT_EQ(error, SaveFileErrorText(r));

        QString why;
        bool inPlace = false;
        EXPECT_FALSE(WriteActionsFileLines(path, {"nouveau"}, &why, &inPlace));
        EXPECT_TRUE(inPlace);
        EXPECT_EQ(ReadActionsFileLines(path), QStringList{"nouveau"});
        EXPECT_EQ(why.toStdString(), " contient son nouveau contenu, mais son dossier n'a pas pu être synchronisé sur le "
                                     "disque (Le disque a signalé une erreur) : une panne de courant pourrait "
                                     "encore le lui reprendre");
    }
    {
        SaveFileSyncFault fault(ENOSPC);
        EXPECT_EQ(SaveFileErrorText(SaveFileAtomicallyOrError(dir.filePath("x.txt"), "plein")).toStdString(),
                  "Le fichier a été écrit, mais son dossier n'a pas pu être synchronisé sur le disque : le disque est "
                  "plein");
    }
    // Refused before the rename: as it was, and said so.
    const SaveFileResult refused = SaveFileAtomicallyOrError(dir.filePath("absent/x.txt"), "nouveau");
    EXPECT_EQ(refused.error, ENOENT);
    EXPECT_FALSE(refused.inPlace);
    EXPECT_EQ(SaveFileErrorText(refused).toStdString(), "Le dossier n'existe pas");
    QString why;
    bool inPlace = true;
    EXPECT_TRUE(WriteActionsFileLines(path, {"encore"}, &why, &inPlace));
    EXPECT_FALSE(inPlace);
}

// A setting or a text for the manager whose folder could not be synced still holds its new lines:
// its writer says it is written, the log says the folder was not synced, the caller that asks is
// told, and where the log cannot take the line and nobody asked, the error output has it.
TEST(SaveFile, LinesInPlaceWithTheirFolderNotSyncedAreWrittenAndNoted)
{
    QTemporaryDir dir;
    QString logFolder = dir.path();
    const auto previous = SetDeskLogFolderSource([&] { return logFolder; });
    const std::pair<const char*, std::function<bool(const QString&, QString*)>> writers[] = {
        {"WriteUtf8Lines", [](const QString& p, QString* told) { return WriteUtf8Lines(p, {"Offre"}, told); }},
        {"WriteCp1252Lines", [](const QString& p, QString* told) { return WriteCp1252Lines(p, {"Offre"}, told); }},
        {"SaveFileInPlace", [](const QString& p, QString* told) { return SaveFileInPlace(p, "Offre", told); }},
    };
    for (const auto& [name, write] : writers) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(QStringLiteral("Textes/%1.txt").arg(QLatin1String(name)));
        const std::string said = QStringLiteral("Le fichier « %1 » contient son nouveau contenu, mais son dossier n'a pas "
                                                "pu être synchronisé sur le disque (Le disque a signalé une erreur) : "
                                                "une panne de courant pourrait encore le lui reprendre.")
                                     .arg(QDir::toNativeSeparators(path))
                                     .toStdString();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        for (const bool asked : {false, true}) {
            for (const bool logged : {true, false}) {
                SCOPED_TRACE(std::string(asked ? "asked" : "not asked") + (logged ? ", logged" : ", no log"));
                logFolder = logged ? dir.path() : dir.filePath(QStringLiteral("sans-journal"));
                QFile::remove(dir.filePath(kDeskLogName));
                QString told = QStringLiteral("d'avant");
                testing::internal::CaptureStderr();
                {
                    SaveFileSyncFault fault(EIO);
                    EXPECT_TRUE(write(path, asked ? &told : nullptr));
                }
                const std::string error = testing::internal::GetCapturedStderr();
                EXPECT_TRUE(FileBytes(path).startsWith("Offre"));
                EXPECT_EQ(told.toStdString(), asked ? said : "d'avant");
                EXPECT_EQ(FileBytes(dir.filePath(kDeskLogName)).contains(said), logged);
                EXPECT_EQ(error.find(said) != std::string::npos, !logged && !asked) << error;
            }
        }
        // Synced: nothing to tell.
        QString told = QStringLiteral("d'avant");
        EXPECT_TRUE(write(path, &told));
        EXPECT_EQ(told.toStdString(), "");
    }
    SetDeskLogFolderSource(previous);
}

TEST(SaveFile, ALeagueRecordNotSyncedWithItsFolderIsToldAsInPlace)
{
    TestLeague league;
    const QString turn = SaveFileTurnLeague(league);
    ASSERT_FALSE(turn.isEmpty());
    const QString folder = QFileInfo(turn).path();
    ::Run.DatabasePath = turn;
    ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + TestLeague::Key;
    QString said;
    {
        // The disk fails the sync of that folder, whoever asks for it.
        struct stat folderLook {};
        ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &folderLook), 0);
        FileLayerCalls().fsync = [folderLook](int fd) {
            struct stat look {};
            if (::fstat(fd, &look) == 0 && look.st_dev == folderLook.st_dev && look.st_ino == folderLook.st_ino) {
                errno = EIO;
                return -1;
            }
            return FileSystemCallsOfSystem().fsync(fd);
        };
        try {
            LeagueConnection()->Exec(QStringLiteral("UPDATE tblTeam SET Nom = ?"), {QStringLiteral("Bureau")});
            said = QStringLiteral("enregistré");
        } catch (const DbError& e) {
            said = e.message();
        }
        FileLayerCalls() = FileSystemCallsOfSystem();
    }
    CloseDatabases();
    ResetRunState();
    EXPECT_EQ(said.toStdString(),
              QStringLiteral("Le fichier « %1-ident », qui doit être enregistré à côté du fichier ligue avant toute "
                             "modification de la ligue, contient son nouveau contenu, mais son dossier n'a pas pu être "
                             "synchronisé sur le disque (Le disque a signalé une erreur) : une panne de courant "
                             "pourrait encore le lui reprendre. La ligue n'a pas été modifiée. Vérifiez le disque, puis "
                             "rouvrez la ligue.")
                  .arg(turn)
                  .toStdString());
}

// A new file goes only where nothing stands: whatever stands under its name (a file, a link to
// a file out of the folder, a link that leads nowhere, a FIFO, a folder) is neither opened nor
// followed nor replaced, and the write leaves no other name behind.
TEST(SaveFile, ANewFileGoesOnlyWhereNothingStands)
{
    enum Standing { Nothing, File, LinkOut, LinkNowhere, Fifo, Folder };
    for (const Standing standing : {Nothing, File, LinkOut, LinkNowhere, Fifo, Folder}) {
        SCOPED_TRACE(int(standing));
        QTemporaryDir dir, outside;
        const QString path = dir.filePath("x.jpg");
        const QByteArray name = QFile::encodeName(path);
        const QString target = outside.filePath(standing == LinkNowhere ? "absente.jpg" : "photo.jpg");
        if (standing == File || standing == LinkOut) {
            QFile file(standing == File ? path : target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("ancien") == 6);
        }
        if (standing == LinkOut || standing == LinkNowhere) {
            ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), name.constData()), 0);
        }
        if (standing == Fifo) {
            ASSERT_EQ(::mkfifo(name.constData(), 0644), 0);
        }
        if (standing == Folder) {
            ASSERT_TRUE(QDir().mkpath(path));
        }
        struct stat before {};
        ASSERT_TRUE(standing == Nothing || ::lstat(name.constData(), &before) == 0);

        const int folder = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(folder, 0);
        const SaveFileResult result = SaveNewFileAt(folder, "x.jpg", "nouveau");
        ::close(folder);

        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"x.jpg"});
        if (standing == Nothing) {
            EXPECT_TRUE(result.written()) << result.error;
            EXPECT_EQ(FileBytes(path), QByteArray("nouveau"));
            continue;
        }
        EXPECT_EQ(result.error, EEXIST);
        EXPECT_EQ(SaveFileErrorText(result.error).toStdString(), "Quelque chose porte déjà ce nom");
        struct stat after {};
        ASSERT_EQ(::lstat(name.constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        if (standing == File || standing == LinkOut) {
            EXPECT_EQ(FileBytes(standing == File ? path : target), QByteArray("ancien"));
        }
        if (standing == LinkNowhere) {
            EXPECT_FALSE(QFileInfo::exists(target));
        }
    }
}

// The writes as on a disk without unnamed files, for the test's time.
struct SaveFileNamedOnly {
    SaveFileNamedOnly(int refusal, std::function<void(const QString&)> named)
    {
        SetSaveFileNamedTemporaries(refusal, std::move(named));
    }
    ~SaveFileNamedOnly() { SetSaveFileNamedTemporaries(0); }
    SaveFileNamedOnly(const SaveFileNamedOnly&) = delete;
    SaveFileNamedOnly& operator=(const SaveFileNamedOnly&) = delete;
};

// Where the disk has no unnamed files (a network or user-space file system refuses O_TMPFILE), the
// new bytes wait under a temporary name of the writer's own, created only where nothing stands: a
// link or a file that anyone put at that name meanwhile is neither written through nor replaced,
// and the write takes another name. So for a whole-file write and for a new file.
TEST(SaveFile, ANamedTemporaryIsCreatedOnlyWhereNothingStands)
{
    for (const int refusal : {EOPNOTSUPP, EISDIR})
        for (const bool replace : {true, false}) {
            SCOPED_TRACE(std::to_string(refusal) + (replace ? " replace" : " new"));
            QTemporaryDir dir, outside;
            const QString path = dir.filePath("Actions.txt");
            if (replace) {
                PlaceAtName(Standing::File, path, outside.path());
            }
            QStringList named;
            SaveFileResult result;
            {
                const SaveFileNamedOnly namedOnly(refusal, [&](const QString& temp) {
                    named << (temp.startsWith(QLatin1Char('/')) ? temp : dir.filePath(temp));
                    if (named.size() == 1)
                        PlaceAtName(Standing::LinkOut, named.last(), outside.path());
                    if (named.size() == 2)
                        PlaceAtName(Standing::File, named.last(), outside.path());
                });
                if (replace) {
                    result = SaveFileAtomicallyOrError(path, "nouveau");
                } else {
                    const int folder = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                    ASSERT_GE(folder, 0);
                    result = SaveNewFileAt(folder, "Actions.txt", "nouveau");
                    ::close(folder);
                }
            }
            EXPECT_TRUE(result.written()) << result.error;
            ASSERT_EQ(named.size(), 3) << "the named path taken, a third name after two taken";
            EXPECT_EQ(FileBytes(path), QByteArray("nouveau"));
            EXPECT_FALSE(QFileInfo(path).isSymLink());
            EXPECT_EQ(FileBytes(outside.filePath("victime.txt")), kPlacedOutsideBytes) << "nothing written through";
            EXPECT_EQ(QFileInfo(named[0]).symLinkTarget(), outside.filePath("victime.txt"));
            EXPECT_EQ(FileBytes(named[1]), kPlacedFileBytes);
            QStringList left{"Actions.txt", QFileInfo(named[0]).fileName(), QFileInfo(named[1]).fileName()};
            left.sort();
            EXPECT_EQ(NamesIn(dir.path()), left) << "the write's own name gone with the rename";
            for (const QString& name : named)
                EXPECT_TRUE(IsSaveFileTemporaryName(QFileInfo(name).fileName())) << name.toStdString();
        }
}

}  // namespace
