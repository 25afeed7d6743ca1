// Settings of the folder that give no league key the maker can read stop it before it makes
// anything: a league made under the shipped key would open with no key the manager gave.
#include "demo/DemoLeague.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

// Runs MakeDemoLeague against three forms of Orvalis.ini, each alone in its own temporary folder,
// and compares the whole French refusal and the folder's listing afterwards. The environment's key
// is set aside first, so the settings file is what the outcome turns on.
TEST(DemoLeagueKey, SettingsWithNoReadableKeyStopTheMakerBeforeItMakesAnything)
{
    const QByteArray environmentKey = qgetenv("ORVALIS_LEAGUE_KEY");
    qunsetenv("ORVALIS_LEAGUE_KEY");
    const struct {
        const char* name;
        QByteArray ini;  // empty: a FIFO
        QString why;
    } cases[] = {
        {"a FIFO", {}, QStringLiteral("n'est pas un fichier ordinaire (c'est un tube nommé) : la clé des ligues ne peut pas y être lue")},
        {"a list", "LeagueKey=a,b\n",
         QStringLiteral("donne à la ligne 1 une clé des ligues (LeagueKey) qui n'est pas un texte : une liste de valeurs "
                        "(une virgule hors des guillemets)")},
        {"a byte order mark, then a blank", "\xEF\xBB\xBF LeagueKey=K\n",
         QStringLiteral("donne à la ligne 1 la clé des ligues sous un nom que le lecteur de réglages ne prend pas pour LeagueKey : "
                        "un blanc ou un caractère invisible (marque d'ordre des octets U+FEFF, caractère de contrôle) le précède "
                        "ou le suit")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("Orvalis.ini"));
        if (c.ini.isEmpty()) {
            // Opening a FIFO for reading normally blocks until a writer appears, and none ever
            // does here: the maker has to refuse it by its type, or the test hangs.
            ASSERT_EQ(::mkfifo(QFile::encodeName(ini).constData(), 0644), 0);
        } else {
            // The file's scope ends before the maker runs, which flushes and closes it.
            QFile file(ini);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.ini);
        }
        // The key stays at its default, unlike in the league tests.
        DemoLeagueOptions o;
        o.folder = dir.path();
        o.week = 3;
        QString error;
        EXPECT_FALSE(MakeDemoLeague(o, &error));
        // Both markers are filled in one pass, so a percent sign in the path is left alone.
        EXPECT_EQ(error, QStringLiteral("Le fichier de réglages « %1 » %2. Aucune ligue n'a été créée : corrigez ce "
                                        "fichier, puis réessayez.")
                             .arg(ini, c.why));
        // On Unix a FIFO is listed only with QDir::System; Hidden brings out dot files left
        // behind.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                  QStringList{QStringLiteral("Orvalis.ini")})
            << "nothing made beside the settings";
    }
    // qgetenv gives an empty array for an unset variable, which then stays unset.
    if (!environmentKey.isEmpty())
        qputenv("ORVALIS_LEAGUE_KEY", environmentKey);
}
