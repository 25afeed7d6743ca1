// Settings that give no league key the desk can read: the opening is refused in a box that names
// the file and what it is, with a line in the desk's log, and no league is opened under another
// key; the file put right (a link to the manager's own settings), the next opening goes through
// without a restart.
#include "TestLeague.h"
#include "ShellTestSupport.h"
#include "data/RunState.h"
#include "shell/frmDepart.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

TEST(LeagueKeyRefusal, SettingsWithNoReadableKeyStopTheOpeningUntilTheyArePutRight)
{
    TestLeague league;
    SetUpLeague(league);
    WriteIdentity(league, "Montreal", {"Montreal", "m@h", "False", "L-1", "T-2", "False", "True"});
    ::Run.AppFolder = league.folder();
    ShellRun run;
    const QByteArray environmentKey = qgetenv("ORVALIS_LEAGUE_KEY");
    qunsetenv("ORVALIS_LEAGUE_KEY");
    const QString ini = league.path("Orvalis.ini");
    ASSERT_EQ(::mkfifo(QFile::encodeName(ini).constData(), 0644), 0);

    run.dialogs.expectBox(MsgAnswer::OK, "Erreur Ouverture",
                          QStringLiteral("Le fichier de réglages « %1 » n'est pas un fichier ordinaire (c'est un tube "
                                         "nommé) : la clé des ligues ne peut pas y être lue. Aucune ligue ne peut être "
                                         "ouverte sans cette clé : corrigez ce fichier, puis réessayez.")
                              .arg(ini));
    EXPECT_FALSE(OpenPickedLeague(league.leaguePath()));
    EXPECT_TRUE(run.dialogs.allAnswered());
    EXPECT_EQ(run.dialogs.shown().back().icon, MsgIcon::Critical);
    EXPECT_FALSE(run.ended);
    EXPECT_EQ(::Run.UserTeam, "");
    EXPECT_EQ(::Run.ConnectSuffix, "") << "no key for whatever opens a league meanwhile";
    const QByteArray log = FileBytes(league.path("Orvalis.log"));
    EXPECT_TRUE(log.contains(("\tRéglages\t" + ini + "\tn'est pas un fichier ordinaire (c'est un tube nommé) : la clé "
                                                     "des ligues ne peut pas y être lue\n")
                                 .toUtf8()))
        << log.toStdString();

    QTemporaryDir elsewhere;
    const QString kept = elsewhere.filePath(QStringLiteral("reglages.ini"));
    QFile settings(kept);
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(QByteArray("[General]\nLeagueKey=") + TestLeague::Key + '\n');
    settings.close();
    ASSERT_TRUE(QFile::remove(ini));
    ASSERT_EQ(::symlink(QFile::encodeName(kept).constData(), QFile::encodeName(ini).constData()), 0);
    EXPECT_TRUE(OpenPickedLeague(league.leaguePath()));
    EXPECT_EQ(::Run.UserTeam, "Montreal");
    EXPECT_EQ(run.dialogs.shown().size(), 1u);

    if (!environmentKey.isEmpty())
        qputenv("ORVALIS_LEAGUE_KEY", environmentKey);
}
