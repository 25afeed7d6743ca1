// The names the maker is given reach the disk as the bytes they are, or are refused, shown as
// those bytes: never another folder made or written. What it echoes of a name shows nothing that
// hides, and two different names never show alike.
#include "DemoMakerRuns.h"
#include "support/FileFlags.h"
#include "support/NamesOnDisk.h"

#include <dirent.h>
#include <filesystem>
#include <sys/wait.h>

namespace {

using namespace makerdisk;

struct MakerSaid {
    int exitCode = -1;
    QString said;  // its standard output, then its error output
};

// The maker run with arguments and a working folder given as bytes, as a shell passes them.
MakerSaid RunMakerWithBytes(const QList<QByteArray>& args, const QByteArray& from)
{
    QTemporaryDir logs;
    const QByteArray out = QFile::encodeName(logs.filePath(QStringLiteral("out"))),
                     err = QFile::encodeName(logs.filePath(QStringLiteral("err")));
    QByteArray program = ORVALIS_BINARY_DIR "/orvalis-demo-league";
    std::vector<char*> argv{program.data()};
    QList<QByteArray> kept = args;
    for (QByteArray& arg : kept)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int o = ::open(out.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int e = ::open(err.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (o < 0 || e < 0 || ::dup2(o, 1) < 0 || ::dup2(e, 2) < 0 || ::chdir(from.constData()) != 0)
            ::_exit(127);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    MakerSaid run;
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid)
        return run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.said = QString::fromUtf8(FileBytes(logs.filePath(QStringLiteral("out"))) + FileBytes(logs.filePath(QStringLiteral("err"))));
    return run;
}

// A folder or a club named in bytes that are not UTF-8 is refused before anything is made, its
// name shown as those bytes: an existing folder holding a file of the user's, a new folder, a
// relative folder from a current folder so named, a club.
TEST(DemoMakerNames, ANameThatIsNotUtf8IsRefusedAndNothingIsMade)
{
    QTemporaryDir dir;
    const QByteArray top = QFile::encodeName(dir.path());
    const RemovedByBytes removed{top};
    ASSERT_EQ(::mkdir((top + "/caf\xe9").constData(), 0755), 0);
    ASSERT_EQ(::mkdir((top + "/d\xe9").constData(), 0755), 0);
    WriteTestFile(QFile::decodeName(top + "/caf\xc3\xa9.txt"), "not the folder");
    {
        const int fd = ::open((top + "/caf\xe9/notes.txt").constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "notes", 5), 5);
        ::close(fd);
    }
    const QByteArray week[] = {"--week", "1"};
    const struct {
        const char* what;
        QList<QByteArray> args;
        QByteArray from;
        QString shown;
    } cases[] = {
        {"an existing folder", {"--out", top + "/caf\xe9", week[0], week[1]}, top,
         QStringLiteral("La valeur de --out, « %1/caf\\xe9 », n'est pas un texte UTF-8").arg(dir.path())},
        {"a new folder", {"--out", top + "/neu\xe9", week[0], week[1]}, top,
         QStringLiteral("La valeur de --out, « %1/neu\\xe9 », n'est pas un texte UTF-8").arg(dir.path())},
        {"a relative folder", {"--out", "ligue", week[0], week[1]}, top + "/d\xe9",
         QStringLiteral("Le dossier courant, « %1/d\\xe9 », d'où part le chemin donné à --out").arg(dir.path())},
        {"a club", {"--out", top + "/neu", "--team", "Mont\xe9" "al", week[0], week[1]}, top,
         QStringLiteral("La valeur de --team, « Mont\\xe9\\x61l », n'est pas un texte UTF-8")},
    };
    const std::vector<QByteArray> before = NamesUnder(top);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MakerSaid run = RunMakerWithBytes(c.args, c.from);
        EXPECT_EQ(run.exitCode, 1) << run.said.toStdString();
        EXPECT_TRUE(run.said.contains(QStringLiteral("Erreur : ") + c.shown)) << run.said.toStdString();
        EXPECT_EQ(NamesUnder(top), before);
    }
}

// A club's name holding what shows nothing (a joiner, a variation selector, a Mongolian
// selector, an unassigned default-ignorable, a tag) is echoed with each of them escaped.
TEST(DemoMakerNames, AClubsNameIsEchoedWithNothingHidden)
{
    QTemporaryDir dir;
    const struct {
        char32_t hidden;
        const char* shown;
    } cases[] = {
        {0x034F, "Mont\\x034freal"}, {0xFE0F, "Mont\\xfe0freal"}, {0x180B, "Mont\\x180breal"},
        {0x2065, "Mont\\x2065real"}, {0xE0041, "Mont\\xe0041real"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        const QString hidden = QString::fromUcs4(&c.hidden, 1);
        const QString team = QStringLiteral("Mont") + hidden + QStringLiteral("real");
        QProcess maker;
        maker.start(QStringLiteral(ORVALIS_BINARY_DIR "/orvalis-demo-league"),
                    {QStringLiteral("--out"), dir.path(), QStringLiteral("--week"), QStringLiteral("1"),
                     QStringLiteral("--team"), team});
        ASSERT_TRUE(maker.waitForFinished(60000));
        EXPECT_EQ(maker.exitCode(), 1);
        const QString said = QString::fromUtf8(maker.readAllStandardOutput() + maker.readAllStandardError());
        EXPECT_FALSE(said.contains(hidden)) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("« %1 »").arg(QString::fromUtf8(c.shown)))) << said.toStdString();
    }
}

// A folder holding U+200B and one named with the text of its escape are refused each under a
// name of its own.
TEST(DemoMakerNames, TwoFoldersThatWouldReadAlikeShowApart)
{
    QTemporaryDir dir;
    const QString hidden = dir.filePath(QStringLiteral("a") + QChar(0x200B) + QStringLiteral("b"));
    const QString written = dir.filePath(QStringLiteral("a\\x200bb"));
    QStringList said;
    for (const QString& folder : {hidden, written}) {
        WriteTestFile(folder + QStringLiteral("/notes.txt"), "notes");
        const MakerRun run = RunMaker(folder, kNewLeague);
        EXPECT_EQ(run.exitCode, 1);
        said << run.errors;
    }
    EXPECT_TRUE(said[0].contains(QStringLiteral("« %1/a\\x200b\\x62 »").arg(dir.path()))) << said[0].toStdString();
    EXPECT_TRUE(said[1].contains(QStringLiteral("« %1/a\\x5cx200bb »").arg(dir.path()))) << said[1].toStdString();
    EXPECT_NE(said[0], said[1]);
}

// A league folder protected against any change is told as such, with advice that can be
// followed: no right to give oneself.
TEST_F(DemoMakerOnDisk, AnImmutableLeagueFolderIsToldAsProtected)
{
    const QString sauvegarde = path("Sauvegarde");
    if (!SetFileFlag(sauvegarde, FileFlag::Immutable, true))
        GTEST_SKIP() << "the disk or the user cannot make a folder immutable here";
    const MakerRun run = RunMaker(folder.path(), kToToronto);
    SetFileFlag(sauvegarde, FileFlag::Immutable, false);
    EXPECT_EQ(run.exitCode, 1);
    const QString said = run.said + run.errors;
    EXPECT_TRUE(said.contains(QStringLiteral("protégé contre toute modification"))) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("droit d'écrire"))) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("droit d'y écrire"))) << said.toStdString();
    EXPECT_EQ(LeagueFiles(folder.path()), before);
}

}  // namespace
