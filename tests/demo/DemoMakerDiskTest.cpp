// The demo maker's --force on a folder that already has a league, run as the real program in a
// process of its own: on a full disk (its file size limited, so that its writes fail) and
// against a league another process holds, the league, its copy and its identity file stay as
// they were, byte for byte, with nothing beside them.
#include "demo/DemoLeague.h"
#include "platform/LeagueDb.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <map>
#include <sys/resource.h>

namespace {

const QString kDiskKey = QStringLiteral("cle-du-disque");

struct MakerRun {
    int exitCode = -1;
    QString errors;
};

// Runs the maker with --force over the folder; with a limit, every file it writes stops at that
// size and a write past it fails (EFBIG) as it would on a full disk.
MakerRun RunMakerWithForce(const QString& folder, std::optional<rlim_t> fileSizeLimit)
{
    QProcess maker;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORVALIS_LEAGUE_KEY"), kDiskKey);
    maker.setProcessEnvironment(env);
    if (fileSizeLimit) {
        const rlim_t limit = *fileSizeLimit;
        maker.setChildProcessModifier([limit] {
            const struct rlimit r = {limit, limit};
            ::setrlimit(RLIMIT_FSIZE, &r);
            ::signal(SIGXFSZ, SIG_IGN);
        });
    }
    maker.start(QStringLiteral(ORVALIS_BINARY_DIR "/orvalis-demo-league"),
                {QStringLiteral("--out"), folder, QStringLiteral("--week"), QStringLiteral("1"), QStringLiteral("--seed"),
                 QStringLiteral("99"), QStringLiteral("--force")});
    MakerRun run;
    if (!maker.waitForFinished(240000)) {
        maker.kill();
        maker.waitForFinished();
        return run;
    }
    run.exitCode = maker.exitStatus() == QProcess::NormalExit ? maker.exitCode() : -1;
    // Qt's own warnings aside: the maker's message is the line it starts with "Erreur".
    for (const QString& line : QString::fromUtf8(maker.readAllStandardError()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Erreur")))
            run.errors += line + QLatin1Char('\n');
    return run;
}

// Every file under the league's folders, with its bytes.
std::map<QString, QByteArray> LeagueFiles(const QString& folder)
{
    std::map<QString, QByteArray> files;
    for (const char* sub : {"Sauvegarde", "Database"}) {
        QDirIterator it(folder + QLatin1Char('/') + QLatin1String(sub), QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
            files[f.fileName().mid(folder.size() + 1)] = f.readAll();
        }
    }
    return files;
}

std::string Names(const std::map<QString, QByteArray>& files)
{
    QStringList names;
    for (const auto& [name, bytes] : files)
        names << name;
    return names.join(QStringLiteral(", ")).toStdString();
}

class DemoMakerOnDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo::exists(QStringLiteral(ORVALIS_BINARY_DIR "/orvalis-demo-league")))
            << "the maker program is built with the tests";
        options.folder = folder.path();
        options.week = 1;
        options.key = kDiskKey;
        QString error;
        ASSERT_TRUE(MakeDemoLeague(options, &error)) << error.toStdString();
        before = LeagueFiles(folder.path());
        ASSERT_EQ(Names(before), "Database/Vespra.mdb, Sauvegarde/Quillmere.mdb, Sauvegarde/Quillmere_Montreal.Idt");
    }

    QTemporaryDir folder;
    DemoLeagueOptions options;
    std::map<QString, QByteArray> before;
};

TEST_F(DemoMakerOnDisk, AFullDiskLeavesTheLeagueItsCopyAndItsIdentityFileAsTheyWere)
{
    // Nothing can be written at all; the disk fills in the middle of the league.
    for (const rlim_t limit : {rlim_t(0), rlim_t(256 * 1024)}) {
        SCOPED_TRACE(limit);
        const MakerRun run = RunMakerWithForce(folder.path(), limit);
        EXPECT_NE(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.startsWith(QStringLiteral("Erreur : Écriture du fichier ligue impossible")))
            << run.errors.toStdString();
        const auto after = LeagueFiles(folder.path());
        EXPECT_EQ(Names(after), Names(before)) << "no temporary file is left behind";
        EXPECT_TRUE(after == before) << "the league, its copy and its identity file are untouched";
        // The message sends the manager to the log only when the line is there.
        const QFileInfo log(folder.filePath(QStringLiteral("Orvalis.log")));
        EXPECT_TRUE(!run.errors.contains(QStringLiteral("Orvalis.log")) || log.size() > 0) << run.errors.toStdString();
    }

    // With room again, the league is replaced whole, and nothing is left beside it.
    const MakerRun run = RunMakerWithForce(folder.path(), std::nullopt);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const auto after = LeagueFiles(folder.path());
    EXPECT_EQ(Names(after), Names(before));
    EXPECT_NE(after.at("Sauvegarde/Quillmere.mdb"), before.at("Sauvegarde/Quillmere.mdb"));
    EXPECT_EQ(after.at("Database/Vespra.mdb"), after.at("Sauvegarde/Quillmere.mdb"));
}

TEST_F(DemoMakerOnDisk, ALeagueADeskHoldsIsRefusedWithTheDesksMessageAndLeftAlone)
{
    // The desk opens the league under Sauvegarde or, by default, its copy under Database.
    for (const QString& relative : {QStringLiteral("Sauvegarde/Quillmere.mdb"), QStringLiteral("Database/Vespra.mdb")}) {
        SCOPED_TRACE(relative.toStdString());
        const QString path = folder.filePath(relative);
        std::shared_ptr<LeagueDb> desk = LeagueDb::Open(path, kDiskKey);
        const MakerRun run = RunMakerWithForce(folder.path(), std::nullopt);
        EXPECT_NE(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_EQ(run.errors.toStdString(),
                  QStringLiteral("Erreur : Le fichier ligue « %1 » est déjà utilisé par un autre bureau du DG. Fermez "
                                 "l'autre bureau avant d'ouvrir cette ligue.\n")
                      .arg(path)
                      .toStdString());
        EXPECT_EQ(desk->Scalar(QStringLiteral("SELECT count(*) FROM tblTeam")).toInt(), 30) << "still the desk's";
        desk.reset();
        EXPECT_TRUE(LeagueFiles(folder.path()) == before);
    }
}

}  // namespace
