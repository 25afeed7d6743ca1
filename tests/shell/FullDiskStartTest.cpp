// The desk's first start on a full disk, in a process of its own whose files cannot grow (its
// file size limit is 0, so that every write fails with EFBIG as on a full disk): the pictures and
// music that could not be installed are reported once, the desk goes on to its start screen, and
// no box sends the manager to a log that holds nothing.
#include "ShellTestSupport.h"

#include "data/LeagueFile.h"
#include "data/RunState.h"
#include "platform/Paths.h"
#include "shell/MDIForm1.h"
#include "shell/ProgramFolderSetup.h"
#include "shell/frmDepart.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

namespace {

const char* const kFullDiskVariable = "ORVALIS_FULL_DISK_HOME";
const QString kFullDiskKey = QStringLiteral("cle-du-disque-plein");

void Print(const QString& kind, const QString& text)
{
    std::printf("full-disk-%s %s\n", kind.toUtf8().constData(),
                QString(text).replace(QLatin1String("\r\n"), QLatin1String(" ")).toUtf8().constData());
    std::fflush(stdout);
}

// Every box the desk shows, answered OK and written out for the test that started the desk.
class PrintedBoxes : public DialogHandler {
public:
    PrintedBoxes() : m_previous(SetDialogHandler(this)) {}
    ~PrintedBoxes() override { SetDialogHandler(m_previous); }
    MsgAnswer messageBox(const MsgBoxRequest& request) override
    {
        Print(QStringLiteral("box"), request.title + QLatin1Char('|') + request.text);
        return MsgAnswer::OK;
    }
    std::optional<QString> openFile(const FileDialogRequest&) override { return std::nullopt; }

private:
    DialogHandler* m_previous;
};

int ResourceCount(const QString& prefix)
{
    int n = 0;
    for (QDirIterator it(prefix, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
        ++n;
    return n;
}

// The folders below `prefix` that hold files of the resources, at any depth.
int ResourceFolderCount(const QString& prefix)
{
    QSet<QString> folders;
    for (QDirIterator it(prefix, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        folders.insert(QFileInfo(it.next()).path());
    folders.remove(QDir::cleanPath(prefix));
    return int(folders.size());
}

}  // namespace

// The desk on the full disk: runs only when started by the test below.
TEST(FullDiskStart, Desk)
{
    const QString home = qEnvironmentVariable(kFullDiskVariable);
    if (home.isEmpty())
        GTEST_SKIP() << "started by the full-disk test as a desk of its own";
    qputenv("ORVALIS_HOME", home.toUtf8());
    SetEndRunHook([] {});
    PrintedBoxes boxes;
    RecordingAudio audio;
    // As the program starts: the folder first, then the main window's load, which prepares it again.
    PrepareProgramFolder(ResolveAppFolder());
    {
        MDIForm1 desk;
        WhenReady([] { return qobject_cast<frmDepart*>(QApplication::activeModalWidget()) != nullptr; }, [] {
            Print(QStringLiteral("step"), QStringLiteral("start screen"));
            qobject_cast<frmDepart*>(QApplication::activeModalWidget())->Command7->click();
        });
        desk.MDIForm_Load();
    }
    // A change the disk cannot take: the engine's error, as a screen's guard would show it.
    try {
        auto db = LeagueDb::Open(QDir(home).filePath(QStringLiteral("Sauvegarde/Plein.mdb")), kFullDiskKey);
        db->Exec(QStringLiteral("CREATE TABLE tblPlein (Nom TEXT)"));
        Print(QStringLiteral("step"), QStringLiteral("written"));
    } catch (const DbError& e) {
        Print(QStringLiteral("box"), QStringLiteral("Erreur|") + e.message());
    }
}

TEST(FullDiskStart, TheMissingInstallIsReportedOnceAndNoBoxNamesAnEmptyLog)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Sauvegarde")));
    CreateLeagueFile(QDir(home.path()).filePath(QStringLiteral("Sauvegarde/Plein.mdb")), kFullDiskKey);

    QProcess desk;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kFullDiskVariable), home.path());
    desk.setProcessEnvironment(env);
    desk.setChildProcessModifier([] {
        const struct rlimit none = {0, 0};
        ::setrlimit(RLIMIT_FSIZE, &none);
        ::signal(SIGXFSZ, SIG_IGN);
    });
    desk.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=FullDiskStart.Desk")});
    ASSERT_TRUE(desk.waitForFinished(120000));
    const QString out = QString::fromUtf8(desk.readAllStandardOutput() + desk.readAllStandardError());
    EXPECT_EQ(desk.exitCode(), 0) << out.toStdString();
    QStringList shown;
    for (const QString& line : out.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("full-disk-")))
            shown << line.mid(10);
    ASSERT_EQ(shown.size(), 3) << out.toStdString();

    // Once, though the folder is prepared twice; what is missing, the folders that refused it with
    // the system's reason, and what to do.
    EXPECT_EQ(shown[0].toStdString(),
              QStringLiteral("box Erreur Installation|Les fichiers du bureau n'ont pas tous pu être écrits dans le "
                             "dossier du programme (%1) : il manque %2 images (dossier Images), %3 morceaux de musique "
                             "(dossier Musique) et la page d'aide (dossier Aide). Les dossiers « Aide », « Images » (%4 "
                             "de ses dossiers) et « Musique » (avec %5 de ses dossiers) n'ont pas pu recevoir leurs "
                             "fichiers (Le fichier dépasse la taille permise sur ce disque). Libérez de l'espace sur "
                             "le disque, puis relancez le programme : il installera ce qui manque. D'ici là, le bureau "
                             "s'ouvre sans ces fichiers.")
                  .arg(home.path())
                  .arg(ResourceCount(QStringLiteral(":/art/")))
                  .arg(ResourceCount(QStringLiteral(":/sound/")))
                  .arg(ResourceFolderCount(QStringLiteral(":/art/Images/")))
                  .arg(ResourceFolderCount(QStringLiteral(":/sound/Musique/")))
                  .toStdString());
    EXPECT_EQ(shown[1], QStringLiteral("step start screen"));
    // The log could not take the line: the box gives the detail itself.
    EXPECT_TRUE(shown[2].startsWith(QStringLiteral("box Erreur|"))) << shown[2].toStdString();
    EXPECT_FALSE(shown[2].contains(QStringLiteral("Orvalis.log"))) << shown[2].toStdString();
    EXPECT_TRUE(shown[2].contains(QStringLiteral(" Détail : "))) << shown[2].toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(home.path()).filePath(QStringLiteral("Orvalis.log"))));

    // Nothing half-written: what the desk installs is there whole or not at all (the engine's own
    // journal beside the league is the engine's business).
    for (QDirIterator it(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QFileInfo file(it.next());
        if (!file.fileName().startsWith(QLatin1String("Plein.mdb"))) {
            EXPECT_GT(file.size(), 0) << file.filePath().toStdString();
        }
    }
}
