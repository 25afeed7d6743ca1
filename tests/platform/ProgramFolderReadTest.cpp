// Nothing in the program folder makes the desk wait: a FIFO, a folder or a link where the desk
// reads a file (the league's lock file, the league itself, the settings, a picture, a text) is
// refused at once, named where a message is shown, noted in the desk's log where none is. Each
// case runs in a child that an alarm ends, so that a reader that waits fails its case instead of
// hanging the tests.
#include "platform/AnimatedPicture.h"
#include "platform/Cp1252.h"
#include "platform/LeagueDb.h"
#include "platform/LeagueLockFile.h"
#include "platform/LeagueSettings.h"
#include "platform/PictureBox.h"
#include "platform/PictureFile.h"
#include "data/RunState.h"
#include "support/ChildUnderFileLimit.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kFolderReadKey = "cle-du-dossier";

// What `body` said in a child that an alarm ends after ten seconds; "bloqué" when it never ended.
QString folderReadWithin(const std::function<QString()>& body)
{
    // `alarm` returns the seconds left on an earlier alarm, not a success flag, so the comma drops
    // that value and yields true. SIGALRM's default action ends the child, which then has no
    // answer to give, and `value_or` supplies the word for a blocked reader.
    return SaidByChild([] { return ::alarm(10), true; }, body).value_or(QStringLiteral("bloqué"));
}

// Turns each outcome of opening a league into text the child can report. The `[refus]` prefix
// marks a LeagueFileInUse, so the expected text pins the kind of exception as well as its message.
QString folderReadOpening(const QString& league)
{
    try {
        LeagueDb::Open(league, QString::fromLatin1(kFolderReadKey));
        return QStringLiteral("ouverte");
    } catch (const LeagueFileInUse& e) {
        return QStringLiteral("[refus] ") + e.message();
    } catch (const DbError& e) {
        return e.message();
    }
}

// `read` runs in the child and gives what the reader answered; `said` runs in the parent and
// builds the text expected for the same folder.
struct FolderReadCase {
    const char* name;
    const char* at;  // what is made a FIFO, under the program folder
    std::function<QString(const QString& folder)> read;
    std::function<QString(const QString& folder)> said;
    const char* logged;  // what the desk's log says of it, empty when nothing
};

QString folderReadLeague(const QString& folder) { return QDir(folder).filePath(QStringLiteral("Sauvegarde/Ligue.mdb")); }

// The message shows the league's path as it was given, but the lock file's path is built from the
// canonical one. `canonicalFilePath` is empty for a file that does not exist, so call this only
// once the league has been created and while its folder is still there.
QString folderReadLockRefusal(const QString& folder)
{
    const QString league = folderReadLeague(folder);
    return QStringLiteral("[refus] Le fichier ligue « %1 » ne peut pas être réservé pour ce bureau : son fichier de "
                          "verrou « %2 » n'est pas un fichier ordinaire (c'est un tube nommé). Si aucun bureau n'a "
                          "cette ligue ouverte, supprimez-le, puis ouvrez-la de nouveau.")
        .arg(league, LeagueLockFilePath(QFileInfo(league).canonicalFilePath()));
}

std::vector<FolderReadCase> folderReadCases()
{
    const QString shown = QStringLiteral("montrée");
    auto picture = [](const QString& folder) {
        const QString path = QDir(folder).filePath(QStringLiteral("Images/Autres/Fond.jpg"));
        PictureBox box;
        AnimatedPicture movie;
        movie.setFile(path);
        // The four ways of loading a picture must all refuse the FIFO. If even one accepts it, the
        // answer becomes `montrée` and the case fails.
        const bool missing = !box.setFile(path) && box.isBlank() && movie.isBlank() && LoadPicture(path).isNull()
                             && SheetPicture(path).isEmpty();
        return missing ? QStringLiteral("montrée manquante") : QStringLiteral("montrée");
    };
    return {
        {"the league's lock file, on a disk that takes locks", "Sauvegarde/Ligue.mdb-verrou",
         [](const QString& folder) { return folderReadOpening(folderReadLeague(folder)); }, folderReadLockRefusal, ""},
        {"the league's lock file, on a disk that refuses locks", "Sauvegarde/Ligue.mdb-verrou",
         [](const QString& folder) {
             // Set inside the child, so the simulated refusal of locks ends with it and does not
             // reach the cases that follow.
             SetLeagueHoldLockRefusal(ENOLCK);
             return folderReadOpening(folderReadLeague(folder));
         },
         folderReadLockRefusal, ""},
        {"the league file itself", "Sauvegarde/Tube.mdb",
         [](const QString& folder) { return folderReadOpening(QDir(folder).filePath(QStringLiteral("Sauvegarde/Tube.mdb"))); },
         [](const QString& folder) {
             return QStringLiteral("Le fichier ligue « %1 » n'est pas un fichier ordinaire (c'est un tube nommé).")
                 .arg(QDir(folder).filePath(QStringLiteral("Sauvegarde/Tube.mdb")));
         },
         ""},
        {"the settings that hold the league key", "Orvalis.ini",
         [](const QString& folder) { return ReadLeagueKey(folder).refusal(); },
         [](const QString& folder) {
             return QStringLiteral("Le fichier de réglages « %1 » n'est pas un fichier ordinaire (c'est un tube nommé) : "
                                   "la clé des ligues ne peut pas y être lue.")
                 .arg(QDir(folder).filePath(QStringLiteral("Orvalis.ini")));
         },
         ""},
        {"a picture a screen shows", "Images/Autres/Fond.jpg", picture,
         [](const QString&) { return QStringLiteral("montrée manquante"); },
         "Fond.jpg\tn'est pas un fichier ordinaire (c'est un tube nommé) : l'image n'est pas montrée"},
        {"a text the desk reads", "Aide/Quiz.txt",
         [](const QString& folder) {
             // Reports only whether the read succeeded, since a refused text gives no message to
             // compare.
             return ReadCp1252Lines(QDir(folder).filePath(QStringLiteral("Aide/Quiz.txt"))) ? QStringLiteral("lu")
                                                                                              : QStringLiteral("refusé");
         },
         [](const QString&) { return QStringLiteral("refusé"); }, ""},
    };
}

}  // namespace

TEST(ProgramFolderRead, AFifoWhereTheDeskReadsIsRefusedAtOnceAndNamed)
{
    for (const FolderReadCase& c : folderReadCases()) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so that neither a FIFO nor a log line left by one case can
        // affect the next.
        QTemporaryDir dir;
        for (const char* sub : {"Sauvegarde", "Images/Autres", "Aide"})
            ASSERT_TRUE(QDir(dir.path()).mkpath(QString::fromLatin1(sub)));
        // The league must exist before the FIFO is made: the lock cases need a real league whose
        // lock file alone is wrong. The case on the league file uses `Tube.mdb` because
        // `Ligue.mdb` is already taken here.
        LeagueDb::Create(folderReadLeague(dir.path()), QString::fromLatin1(kFolderReadKey));
        const QString fifo = QDir(dir.path()).filePath(QString::fromLatin1(c.at));
        // `mkfifo` fails if the name exists, so this also requires that creating the league left
        // nothing at the lock file's name.
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        const QString said = folderReadWithin([&] {
            // A key inherited from the environment must not stand in for the one in the settings
            // file. The change is made in the child, so the environment of the test program stays
            // as it was.
            qunsetenv("ORVALIS_LEAGUE_KEY");
            ::Run.AppFolder = dir.path();
            return c.read(dir.path());
        });
        EXPECT_EQ(said.toStdString(), c.said(dir.path()).toStdString());
        const QByteArray log = FileBytes(QDir(dir.path()).filePath(QStringLiteral("Orvalis.log")));
        // Looks at the first character: for an empty `logged` the log must hold no bytes at all,
        // so an unexpected note fails the case just as a missing one does.
        if (*c.logged) {
            EXPECT_TRUE(log.contains(QByteArray(c.logged))) << log.toStdString();
        } else {
            EXPECT_TRUE(log.isEmpty()) << log.toStdString();
        }
        // `isFile` is true only for a regular file, so this fails if the reader removed the FIFO
        // or put an ordinary file in its place.
        EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile()) << "left where it was";
    }
}
