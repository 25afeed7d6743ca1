// The demo maker killed at every step of a replacement (each rename, second name and removal
// made while its record exists), one case a step, and the run that settles it killed at every
// step of its own: the folder always ends as one whole league, the old or the new one, byte for
// byte, which the record's last word decides.
#include "DemoMakerRuns.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <ostream>
#include <string>
#include <vector>

using namespace makerdisk;

namespace {

const QStringList kSettle = {QStringLiteral("--week"), QStringLiteral("1"), QStringLiteral("--seed"), QStringLiteral("99")};

// A step of the sweep: over the old league, or in a folder with none, where the settling run,
// once the new files are gone, makes a league of its own; the --force killed before step `k`.
struct KillStep {
    bool overOld;
    int k;
};

void PrintTo(const KillStep& step, std::ostream* out)
{
    *out << (step.overOld ? "over a league" : "in an empty folder") << ", killed before step " << step.k;
}

// The steps a --force takes at least (the record, the old files' second names, the new files'
// names, the removals, the record again, the clean-up), and one past the sweep, which no kill
// may reach: a replacement that grows more steps grows the sweep.
constexpr int kKilledOverOld = 29, kSweptOverOld = 33;
constexpr int kKilledInEmpty = 17, kSweptInEmpty = 20;

class DemoMakerKilled : public DemoMakerOnDisk, public ::testing::WithParamInterface<KillStep> {};

// The new league as an undisturbed run leaves it: the same options give the same files.
const std::map<QString, QByteArray>& KillMadeLeague(const QString& from)
{
    static std::map<QString, QByteArray> made;
    if (made.empty()) {
        QTemporaryDir dir;
        const QString where = dir.filePath(QStringLiteral("ligue"));
        CopyProgramFolder(from, where);
        const MakerRun run = RunMaker(where, kToToronto);
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        made = LeagueFiles(where);
    }
    return made;
}

TEST_P(DemoMakerKilled, AKillAtThisStepOfAReplacementAndAtEveryStepOfTheRunThatSettlesItLeavesOneWholeLeague)
{
    const auto [overOld, k] = GetParam();
    const auto& made = KillMadeLeague(folder.path());
    QTemporaryDir dir;
    const QString where = dir.filePath(QStringLiteral("ligue"));
    if (overOld)
        CopyProgramFolder(folder.path(), where);
    const MakerRun forced = RunMaker(where, kToToronto, {std::nullopt, QStringLiteral("%1:kill-op").arg(k), {}});
    EXPECT_TRUE(forced.killed || k > (overOld ? kKilledOverOld : kKilledInEmpty)) << "too few steps";
    if (k == (overOld ? kSweptOverOld : kSweptInEmpty)) {
        EXPECT_FALSE(forced.killed) << "the sweep misses steps of the replacement: widen it";
    }
    if (!forced.killed) {
        EXPECT_EQ(forced.exitCode, 0) << forced.errors.toStdString();
        ExpectWholeNewLeague(where, overOld ? before : std::map<QString, QByteArray>{}, QStringLiteral("Toronto"));
        return;
    }
    const QString record = LeagueReplacementRecordPath(where);
    const bool recordLeft = QFileInfo::exists(record);
    // Killed once the record is gone, letting the folder's lock file go: the new league is in
    // place, as a record that says it is done shows.
    const bool saysDone = FileBytes(record).startsWith("Remplacement fait\n")
                          || (!recordLeft && QFileInfo::exists(where + QStringLiteral("/Sauvegarde/Quillmere_Toronto.Idt")));

    // Each settling run is killed after one step of its own, so that a run starts from the state
    // every kill of the settling run leaves, until one ends. (A copy of the folder would be a disk
    // the record contradicts: other inodes.) Once the record is gone, a run is left alone: in the
    // empty folder, the run that removed it may have been killed making its own league.
    int settling = 0;
    bool settledLast = false;
    MakerRun run;
    do {
        ++settling;
        ASSERT_LT(settling, 100) << "the settling runs make no headway";
        settledLast = QFileInfo::exists(record);
        run = RunMaker(where, kSettle,
                       settledLast ? MakerDisturbance{std::nullopt, QStringLiteral("2:kill-op"), {}} : MakerDisturbance{});
    } while (run.killed);
    // The run that removes the record says what was done.
    const QString told = !settledLast || !recordLeft
                             ? QString()
                             : QStringLiteral("Le remplacement interrompu des fichiers de la ligue du dossier « %1 » a été %2.\n")
                                   .arg(where, saysDone ? QStringLiteral("achevé : la nouvelle ligue est en place")
                                               : overOld ? QStringLiteral("annulé : l'ancienne ligue est de nouveau en place")
                                                         : QStringLiteral("annulé : les fichiers qu'il avait mis en place "
                                                                          "sont retirés"));
    EXPECT_TRUE(run.said.startsWith(told)) << run.said.toStdString();
    EXPECT_EQ(Leftovers(where), "");
    const auto after = LeagueFiles(where);
    if (saysDone) {
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.errors.contains(QStringLiteral("déjà (utilisez --force"))) << run.errors.toStdString();
        // The league's pages are enciphered afresh by each run: whole, and the rest byte for byte.
        ExpectWholeNewLeague(where, before, QStringLiteral("Toronto"));
        for (const auto& [name, bytes] : made) {
            if (!name.endsWith(QLatin1String(".mdb"))) {
                EXPECT_TRUE(after.count(name) && after.at(name) == bytes) << name.toStdString();
            }
        }
    } else if (overOld) {
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.errors.contains(QStringLiteral("déjà (utilisez --force"))) << run.errors.toStdString();
        EXPECT_TRUE(after == before) << "the old league, byte for byte: " << Names(after);
    } else {
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        ExpectWholeNewLeague(where, {}, QStringLiteral("Montreal"));
    }
    EXPECT_EQ(DeskOpening(where + QStringLiteral("/Sauvegarde/Quillmere.mdb")), "");
}

std::vector<KillStep> KillSteps()
{
    std::vector<KillStep> steps;
    for (int k = 1; k <= kSweptOverOld; ++k)
        steps.push_back({true, k});
    for (int k = 1; k <= kSweptInEmpty; ++k)
        steps.push_back({false, k});
    return steps;
}

INSTANTIATE_TEST_SUITE_P(Steps, DemoMakerKilled, ::testing::ValuesIn(KillSteps()),
                         [](const ::testing::TestParamInfo<KillStep>& info) {
                             return std::string(info.param.overOld ? "OverALeague" : "InAnEmptyFolder") + "_"
                                    + std::to_string(info.param.k);
                         });

}  // namespace
