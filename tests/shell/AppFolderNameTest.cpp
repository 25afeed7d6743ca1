// The program folder the system names in bytes that are not UTF-8 is used as those bytes or not at
// all: the desk says why, the name shown as its bytes, makes nothing, and takes no other folder.
#include "ShellTestSupport.h"
#include "shell/MDIForm1.h"
#include "shell/ProgramFolderSetup.h"
#include "support/NamesOnDisk.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <dirent.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {


// An environment variable set for a test, put back as it was when the test ends.
class AppFolderVariable {
public:
    AppFolderVariable(const char* name, std::optional<QByteArray> value)
        : m_name(name), m_was(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt)
    {
        value ? qputenv(name, *value) : qunsetenv(name);
    }
    ~AppFolderVariable() { m_was ? qputenv(m_name, *m_was) : qunsetenv(m_name); }

private:
    const char* m_name;
    std::optional<QByteArray> m_was;
};

// The current folder for a test, given as bytes, put back when the test ends.
class AppFolderCurrent {
public:
    explicit AppFolderCurrent(const QByteArray& folder)
    {
        char was[PATH_MAX];
        m_was = ::getcwd(was, sizeof was) ? QByteArray(was) : QByteArray("/");
        m_moved = ::chdir(folder.constData()) == 0;
    }
    ~AppFolderCurrent() { [[maybe_unused]] const int back = ::chdir(m_was.constData()); }
    bool moved() const { return m_moved; }

private:
    QByteArray m_was;
    bool m_moved = false;
};

TEST(AppFolderName, AProgramFolderNamedInBytesThatAreNotUtf8IsRefusedAndNoOtherIsMade)
{
    QTemporaryDir dir;
    const QByteArray top = QFile::encodeName(dir.path());
    const RemovedByBytes removed{top};
    // An existing program folder whose settings would name another key, and a folder to start from.
    ASSERT_EQ(::mkdir((top + "/h-lat\xe9").constData(), 0755), 0);
    ASSERT_EQ(::mkdir((top + "/h-lat\xe9/Sauvegarde").constData(), 0755), 0);
    ASSERT_EQ(::mkdir((top + "/d\xe9").constData(), 0755), 0);
    const QString rename = QStringLiteral("Renommez ce dossier, ou donnez à ORVALIS_HOME le chemin complet d'un dossier "
                                          "dont le nom est écrit en UTF-8");
    const QString end = QStringLiteral(", n'a pas un nom écrit en UTF-8 : le bureau ne peut pas s'en servir tel quel, et "
                                       "n'en prend aucun autre à sa place. %1, puis relancez le programme.");
    const struct {
        const char* what;
        std::optional<QByteArray> home, userHome;
        QByteArray from;
        QString said;
    } cases[] = {
        {"an existing folder", top + "/h-lat\xe9", {}, top,
         QStringLiteral("Le dossier du programme que nomme ORVALIS_HOME, « %1/h-lat\\xe9 »").arg(dir.path()) + end.arg(rename)},
        {"a new folder", top + "/h-neu\xe9", {}, top,
         QStringLiteral("Le dossier du programme que nomme ORVALIS_HOME, « %1/h-neu\\xe9 »").arg(dir.path()) + end.arg(rename)},
        {"a relative folder", QByteArray("ligue"), {}, top + "/d\xe9",
         QStringLiteral("Le dossier courant, d'où part le chemin que donne ORVALIS_HOME, « %1/d\\xe9 »").arg(dir.path())
             + end.arg(rename)},
        {"the user's folder", std::nullopt, top + "/u\xe9", top,
         QStringLiteral("Le dossier de l'utilisateur que nomme HOME, « %1/u\\xe9 »").arg(dir.path())
             + end.arg(QStringLiteral("Donnez à ORVALIS_HOME le chemin complet d'un dossier dont le nom est écrit en UTF-8"))},
    };
    const std::vector<QByteArray> before = NamesUnder(top);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const AppFolderVariable home("ORVALIS_HOME", c.home);
        std::optional<AppFolderVariable> userHome, dataHome;
        if (c.userHome) {
            userHome.emplace("HOME", c.userHome);
            dataHome.emplace("XDG_DATA_HOME", std::nullopt);
        }
        const AppFolderCurrent from(c.from);
        ASSERT_TRUE(from.moved());
        const AppFolderChoice choice = ChooseAppFolder();
        EXPECT_EQ(choice.refusal.toStdString(), c.said.toStdString());
        // A folder taken would open the start screen, which waits for a click.
        ASSERT_EQ(choice.folder.toStdString(), "");
        // As the desk starts: its folder prepared, then its window loaded.
        PrepareProgramFolder(ResolveAppFolder());
        {
            ShellRun run;
            run.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Ouverture"), c.said);
            MDIForm1 desk;
            desk.MDIForm_Load();
            EXPECT_TRUE(run.ended);
        }
        EXPECT_EQ(NamesUnder(top), before);
    }
}

}  // namespace
