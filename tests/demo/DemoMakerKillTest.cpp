// The demo maker killed at every step of a replacement (each rename, second name and removal
// made while its record exists), and the run that settles it killed at every step of its own:
// the folder always ends as one whole league, the old or the new one, byte for byte, which the
// record's last word decides.
#include "DemoMakerRuns.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

using namespace makerdisk;

namespace {

const QStringList kSettle = {QStringLiteral("--week"), QStringLiteral("1"), QStringLiteral("--seed"), QStringLiteral("99")};

TEST_F(DemoMakerOnDisk, AKillAtEveryStepOfAReplacementAndOfTheRunThatSettlesItLeavesOneWholeLeague)
{
    // The new league as an undisturbed run leaves it: the same options give the same files.
    std::map<QString, QByteArray> made;
    {
        QTemporaryDir dir;
        const QString where = dir.filePath(QStringLiteral("ligue"));
        CopyProgramFolder(folder.path(), where);
        const MakerRun run = RunMaker(where, kToToronto);
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        made = LeagueFiles(where);
    }

    // Over the old league, and in a folder with none, where the settling run, once the new
    // files are gone, makes a league of its own.
    for (const bool overOld : {true, false}) {
        SCOPED_TRACE(overOld ? "over a league" : "in an empty folder");
        int steps = 0;
        for (int k = 1;; ++k) {
            SCOPED_TRACE(testing::Message() << "--force killed before its step " << k);
            QTemporaryDir dir;
            const QString where = dir.filePath(QStringLiteral("ligue"));
            if (overOld)
                CopyProgramFolder(folder.path(), where);
            const MakerRun forced = RunMaker(where, kToToronto, {std::nullopt, QStringLiteral("%1:kill-op").arg(k)});
            if (!forced.killed) {
                EXPECT_EQ(forced.exitCode, 0) << forced.errors.toStdString();
                break;
            }
            steps = k;
            const QString record = LeagueReplacementRecordPath(where);
            const bool recordLeft = QFileInfo::exists(record);
            // Killed once the record is gone, letting the folder's lock file go: the new league is
            // in place, as a record that says it is done shows.
            const bool saysDone = FileBytes(record).startsWith("Remplacement fait\n")
                                  || (!recordLeft && QFileInfo::exists(where + QStringLiteral("/Sauvegarde/Quillmere_Toronto.Idt")));

            // Each settling run is killed after one step of its own, so that a run starts from the
            // state every kill of the settling run leaves, until one ends. (A copy of the folder
            // would be a disk the record contradicts: other inodes.) Once the record is gone, a
            // run is left alone: in the empty folder, the run that removed it may have been killed
            // making its own league.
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
            const QString told = !settledLast ? QString() :
                !recordLeft ? QString()
                            : QStringLiteral("Le remplacement interrompu des fichiers de la ligue du dossier « %1 » a été %2.\n")
                                  .arg(where, saysDone ? QStringLiteral("achevé : la nouvelle ligue est en place")
                                              : overOld ? QStringLiteral("annulé : l'ancienne ligue est de nouveau en place")
                                                        : QStringLiteral("annulé : les fichiers qu'il avait mis en place sont "
                                                                         "retirés"));
            EXPECT_TRUE(run.said.startsWith(told)) << run.said.toStdString();
            EXPECT_EQ(Leftovers(where), "");
            const auto after = LeagueFiles(where);
            if (saysDone) {
                EXPECT_EQ(run.exitCode, 1);
                EXPECT_TRUE(run.errors.contains(QStringLiteral("existe déjà"))) << run.errors.toStdString();
                // The league's pages are enciphered afresh by each run: whole, and the rest byte for
                // byte.
                ExpectWholeNewLeague(where, before, QStringLiteral("Toronto"));
                for (const auto& [name, bytes] : made) {
                    if (!name.endsWith(QLatin1String(".mdb"))) {
                        EXPECT_TRUE(after.count(name) && after.at(name) == bytes) << name.toStdString();
                    }
                }
            } else if (overOld) {
                EXPECT_EQ(run.exitCode, 1);
                EXPECT_TRUE(run.errors.contains(QStringLiteral("existe déjà"))) << run.errors.toStdString();
                EXPECT_TRUE(after == before) << "the old league, byte for byte: " << Names(after);
            } else {
                EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
                ExpectWholeNewLeague(where, {}, QStringLiteral("Montreal"));
            }
            EXPECT_EQ(DeskOpening(where + QStringLiteral("/Sauvegarde/Quillmere.mdb")), "");
        }
        // The record, the old files' second names, the new files' names, the removals, the record
        // again, the clean-up.
        EXPECT_GT(steps, overOld ? 20 : 8);
    }
}

}  // namespace
