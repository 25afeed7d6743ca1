// What the demo maker's next run does with a replacement cut short when the disk is not as it
// expects: mounted again under another device number, a waiting file it cannot remove, a folder
// it may not write, a record turned into a FIFO after it was looked at, a manager's own file
// under the name it gives an old file kept aside, a folder that cannot be synced once the record
// has its name. Each message names the file and the system's error and is true of the disk when
// the run ends; each refusal's advice, followed, leads to a folder the maker settles or replaces.
#include "DemoMakerRuns.h"
#include "data/LeagueReplacement.h"
#include "support/FileFlags.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace makerdisk;

namespace {

const QStringList kSettleRun = {QStringLiteral("--week"), QStringLiteral("1"), QStringLiteral("--seed"), QStringLiteral("99")};

QString SettleRecord(const QString& folder) { return QDir::toNativeSeparators(LeagueReplacementRecordPath(folder)); }

QString SettleRunAgain(const QString& folder) { return RunAgainText(folder); }

// A copy of the fixture's league, replaced by one for Toronto that is killed before its k-th step.
QString SettleCutShort(const QString& league, const QTemporaryDir& outer, int k)
{
    const QString f = outer.filePath(QStringLiteral("f"));
    CopyProgramFolder(league, f);
    const MakerRun killed = RunMaker(f, kToToronto, {std::nullopt, QStringLiteral("%1:kill-op").arg(k), {}});
    EXPECT_TRUE(killed.killed) << killed.errors.toStdString();
    return f;
}

// The record as a disk mounted again under another device number shows it: every device number
// it holds is another, every inode, birth, size and SHA-256 the same. False where the record holds
// no birth (a disk that keeps none): nothing then tells a file mounted again from another.
bool SettleRemount(const QString& record)
{
    QStringList lines = QString::fromUtf8(FileBytes(record)).split(QLatin1Char('\n'));
    int changed = 0;
    for (QString& line : lines) {
        QStringList words = line.split(QLatin1Char(' '));
        if (words.size() < 5 || (words[0] != QLatin1String("N") && words[0] != QLatin1String("D")))
            continue;
        for (int i : {2, 3}) {
            QStringList id = words[i].split(QLatin1Char(':'));
            if (id.size() == 4)
                return false;
            if (id.size() != 5)
                continue;
            id[0] = QString::number(id[0].toULongLong() + 1);
            words[i] = id.join(QLatin1Char(':'));
            ++changed;
        }
        line = words.join(QLatin1Char(' '));
    }
    EXPECT_GT(changed, 6);
    QFile file(record);
    const QByteArray bytes = lines.join(QLatin1Char('\n')).toUtf8();
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    return true;
}

// A replacement cut short, before and after the new files all had their names, settles as its
// record says once its disk is mounted again under another number: the same files are the
// maker's, whatever the device number.
TEST_F(DemoMakerOnDisk, ACutShortReplacementSettlesAfterItsDiskIsMountedAgainUnderAnotherNumber)
{
    for (const auto& [k, finished] : {std::pair{12, false}, std::pair{23, true}}) {
        SCOPED_TRACE(k);
        QTemporaryDir outer;
        const QString f = SettleCutShort(folder.path(), outer, k);
        const QString record = LeagueReplacementRecordPath(f);
        ASSERT_TRUE(FileBytes(record).startsWith(finished ? "Remplacement fait\n" : "Remplacement en cours\n"));
        if (!SettleRemount(record))
            GTEST_SKIP() << "this disk keeps no birth time: a file mounted again under another number is told by none";
        const MakerRun run = RunMaker(f, kSettleRun);
        EXPECT_EQ(run.said.toStdString(), SettledText(f, finished ? Settled::Finished : Settled::Undone).toStdString())
            << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QStringLiteral("déjà (utilisez --force"))) << run.errors.toStdString();
        EXPECT_EQ(Leftovers(f), "");
        if (finished) {
            ExpectWholeNewLeague(f, before, QStringLiteral("Toronto"));
        } else {
            EXPECT_TRUE(LeagueFiles(f) == before) << "the old league, byte for byte";
        }
    }
}

// A record the disk contradicts is refused; its advice (the record removed, the old files it kept
// aside moved away, each named) leads to a folder that a --force replaces whole.
TEST_F(DemoMakerOnDisk, ARefusedRecordsAdviceFollowedLeadsToAFolderTheMakerReplaces)
{
    QTemporaryDir outer;
    const QString f = SettleCutShort(folder.path(), outer, 8);
    // Another file of the same bytes under the league's name, as a copy put back by hand leaves it.
    const QString league = f + QStringLiteral("/Sauvegarde/Quillmere.mdb");
    const QByteArray bytes = FileBytes(league);
    ASSERT_TRUE(QFile::remove(league));
    QFile file(league);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();

    const MakerRun refused = RunMaker(f, kSettleRun);
    EXPECT_EQ(refused.exitCode, 1);
    const QString kept = QStringLiteral("puis retirez ce fichier et déplacez ailleurs les anciens fichiers qu'il avait mis "
                                        "de côté (");
    const qsizetype at = refused.errors.indexOf(kept);
    ASSERT_GE(at, 0) << refused.errors.toStdString();
    ASSERT_TRUE(QFile::remove(LeagueReplacementRecordPath(f)));
    const QString aside = outer.filePath(QStringLiteral("de-cote"));
    ASSERT_TRUE(QDir().mkpath(aside));
    const QString named = refused.errors.mid(at + kept.size()).section(QStringLiteral(")."), 0, 0);
    int moved = 0;
    for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("« ([^»]+) »")).globalMatch(named)) {
        const QString path = m.captured(1);
        ASSERT_TRUE(path.endsWith(QLatin1String(".ancien")) && path.startsWith(f)) << path.toStdString();
        ASSERT_TRUE(QFile::rename(path, aside + QLatin1Char('/') + QString::number(++moved)));
    }
    EXPECT_GT(moved, 0);

    const MakerRun forced = RunMaker(f, kToToronto);
    EXPECT_EQ(forced.exitCode, 0) << forced.errors.toStdString();
    ExpectWholeNewLeague(f, before, QStringLiteral("Toronto"));
    EXPECT_EQ(Leftovers(f), "");
}

// A run that settles a replacement cut short but cannot remove its files names each of them and
// the system's error. Waiting files the disk refuses to remove, or one that is immutable, stay in
// the record of the run that wrote them once the old league is back; old files' second names in a
// Site folder the user may not write keep the replacement's record. The run after, the files free
// again, settles the folder.
class DemoMakerSettleStuck : public DemoMakerOnDisk, public ::testing::WithParamInterface<int> {};

TEST_P(DemoMakerSettleStuck, ASettlingRunThatCannotFinishNamesTheFileAndTheError)
{
    const QString protectedFile = QStringLiteral("il est protégé contre toute modification, ou son dossier ne permet pas "
                                                 "de le retirer");
    const QString protectedAdvice =
        QStringLiteral("Demandez à l'administrateur de l'ordinateur de retirer la protection de ce dossier ou de ce fichier");
    const QString siteLocked = QStringLiteral("Vous n'avez pas le droit d'écrire dans son dossier");
    const QString siteAdvice = QStringLiteral("Donnez-vous le droit d'écrire dans ce dossier et sur ce fichier (ou "
                                              "demandez-le à l'administrateur de l'ordinateur)");
    const QStringList pages = {QStringLiteral("Site/CalendrierComplet.html"), QStringLiteral("Site/CalendrierEquipe.html"),
                               QStringLiteral("Site/AllStarGame.html")};
    QStringList waitingPages, asidePages;
    for (const QString& page : pages) {
        waitingPages << page + QStringLiteral(".orvalis-part");
        asidePages << page + QStringLiteral(".ancien");
    }
    const QString identity = QStringLiteral("Sauvegarde/Quillmere_Toronto.Idt.orvalis-part");
    const struct {
        const char* what;
        const char* fault;  // empty: the first file made immutable on the disk itself
        QStringList aside;  // old files' second names that stay, with the replacement's record
        QStringList waiting;
        QString why, advice;
    } cases[] = {
        {"waiting files the disk refuses to remove", "1:part-stuck", {}, waitingPages + QStringList{identity},
         protectedFile, protectedAdvice},
        {"an immutable waiting file", "", {}, {identity}, protectedFile, protectedAdvice},
        {"a Site folder the user may not write", "1:site-locked", asidePages, waitingPages, siteLocked, siteAdvice},
    };
    {
        const auto& c = cases[GetParam()];
        QTemporaryDir outer;
        const QString f = SettleCutShort(folder.path(), outer, 12);
        auto named = [&](const QStringList& names) {
            QStringList quoted;
            for (const QString& name : names)
                quoted << QStringLiteral("« %1/%2 »").arg(f, name);
            return quoted.size() == 1 ? quoted.first()
                                      : quoted.mid(0, quoted.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" et ")
                                            + quoted.last();
        };
        for (const QString& name : c.aside + c.waiting)
            ASSERT_TRUE(QFileInfo::exists(f + QLatin1Char('/') + name)) << name.toStdString();
        const QString first = f + QLatin1Char('/') + c.waiting.first();
        if (!*c.fault && !SetFileFlag(first, FileFlag::Immutable, true))
            GTEST_SKIP() << "the disk or the user cannot make a file immutable here";
        const MakerRun run = RunMaker(f, kSettleRun, {std::nullopt, QString::fromUtf8(c.fault), {}});
        if (!*c.fault)
            SetFileFlag(first, FileFlag::Immutable, false);
        EXPECT_EQ(run.exitCode, 1);
        const QString plural = c.waiting.size() == 1 ? QStringLiteral("n'a pas pu être retiré")
                                                     : QStringLiteral("n'ont pas pu être retirés");
        const QString said =
            c.aside.isEmpty()
                ? QStringLiteral("Ce qu'un créateur de ligues précédent a laissé en attente n'a pas pu être retiré : %1 (%2). "
                                 "%3, puis réessayez : le créateur de ligues %4 retirera alors.")
                      .arg(named(c.waiting), c.why, c.advice, c.waiting.size() == 1 ? "le" : "les")
                : QStringLiteral("Le remplacement interrompu des fichiers de la ligue n'a pas pu être annulé : %1 n'ont pas "
                                 "pu être retirés (%3). %4. %2 %5 (%3). %4.")
                          .arg(named(c.aside), named(c.waiting), c.why, c.advice, plural)
                      + SettleRunAgain(f);
        EXPECT_EQ(run.errors.toStdString(), (QStringLiteral("Erreur : ") + said + QLatin1Char('\n')).toStdString());
        EXPECT_EQ(run.said.toStdString(), c.aside.isEmpty() ? SettledText(f, Settled::Undone).toStdString() : "");
        for (const QString& name : c.aside + c.waiting)
            EXPECT_TRUE(QFileInfo::exists(f + QLatin1Char('/') + name)) << name.toStdString();
        EXPECT_EQ(QFileInfo::exists(LeagueReplacementRecordPath(f)), !c.aside.isEmpty());

        const MakerRun next = RunMaker(f, kSettleRun);
        EXPECT_EQ(next.said.toStdString(), c.aside.isEmpty() ? "" : SettledText(f, Settled::Undone).toStdString())
            << next.errors.toStdString();
        EXPECT_TRUE(next.errors.contains(QStringLiteral("déjà (utilisez --force"))) << next.errors.toStdString();
        EXPECT_EQ(Leftovers(f), "");
        EXPECT_TRUE(LeagueFiles(f) == before) << "the old league, byte for byte";
    }
}

std::string SettleStuckShown(const ::testing::TestParamInfo<int>& info)
{
    const char* names[] = {"RemovalsRefusedByTheDisk", "AnImmutableWaitingFile", "ASiteFolderTheUserMayNotWrite"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Stuck, DemoMakerSettleStuck, ::testing::Values(0, 1, 2), SettleStuckShown);

// The record the replacement writes first cannot be synced with its folder (every folder sync
// failing from the n-th rename on, the n-th a waiting name given to a page, the copy or the
// identity file, or the record's own name): no message says it was both written and not; the run says that the record was
// removed and no file of the league replaced, which is what the disk holds.
TEST_F(DemoMakerOnDisk, ARecordThatCannotBeSyncedIsToldAsRemovedNeverAsWrittenAndNot)
{
    for (int n : {1, 4, 5, 6}) {
        SCOPED_TRACE(n);
        QTemporaryDir outer;
        const QString f = outer.filePath(QStringLiteral("f"));
        CopyProgramFolder(folder.path(), f);
        const MakerRun run = RunMaker(f, kToToronto, {std::nullopt, QStringLiteral("%1:dirsync").arg(n), {}});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.errors.toStdString(),
                  QStringLiteral("Erreur : Le fichier %1 n'a pas pu être enregistré sur le disque : son dossier n'a pas pu "
                                 "être synchronisé (Le disque a signalé une erreur). Il a été retiré et aucun fichier de "
                                 "la ligue n'a été remplacé. Vérifiez le disque, puis réessayez. Le fichier "
                                 "%2/CreateurLigue-attente a été retiré, mais le dossier « %2 » n'a pas pu être synchronisé "
                                 "sur le disque (Le disque a signalé une erreur) : une coupure de courant pourrait le faire "
                                 "revenir. Vérifiez le disque : le prochain créateur de ligues le retirera alors.\n")
                      .arg(SettleRecord(f), f)
                      .toStdString());
        EXPECT_FALSE(QFileInfo::exists(LeagueReplacementRecordPath(f)));
        EXPECT_EQ(Leftovers(f), "");
        EXPECT_TRUE(LeagueFiles(f) == before) << "the old league, byte for byte";
    }
}

// The record turned into a FIFO between the look at its name and its opening is never waited
// on: the run ends within seconds, names it, and touches nothing.
TEST_F(DemoMakerOnDisk, ARecordThatBecomesAFifoAsItIsOpenedHoldsNothing)
{
    const QString record = LeagueReplacementRecordPath(folder.path());
    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("Remplacement en cours\n") > 0);
    file.close();
    const MakerRun run = RunMakerWithin(kMakerHeldCeiling, folder.path(), kSettleRun, {std::nullopt, QStringLiteral("1:record-fifo"), {}});
    ASSERT_FALSE(run.held) << "the maker waited on the FIFO";
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors.toStdString(),
              QStringLiteral("Erreur : Le fichier %1 n'est pas un fichier ordinaire (c'est un tube nommé) : le "
                             "remplacement qu'il décrit ne peut être ni achevé ni annulé, et rien n'a été touché. "
                             "Vérifiez d'où vient ce fichier et que les fichiers de la ligue du dossier « %2 » sont ceux "
                             "que vous attendez (sinon, restaurez une sauvegarde du dossier), puis retirez ce fichier.\n")
                  .arg(SettleRecord(folder.path()), folder.path())
                  .toStdString());
    struct stat st {};
    EXPECT_TRUE(::lstat(QFile::encodeName(record).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    ASSERT_EQ(::unlink(QFile::encodeName(record).constData()), 0);
    EXPECT_TRUE(LeagueFiles(folder.path()) == before);
}

// A manager's own files under the names the maker gives the old files it keeps aside are not
// taken for second names of the old files: a --force refuses, naming every one, and they stay
// byte for byte. A second name of the old file itself, which a stopped replacement leaves, goes.
TEST_F(DemoMakerOnDisk, AManagersFilesUnderTheNamesOfOldFilesKeptAsideAreNeverTakenForThem)
{
    const QString one = QStringLiteral("« %1/Sauvegarde/Quillmere.mdb.ancien » porte le nom que le créateur de ligues donne "
                                       "à l'ancien fichier qu'il met de côté pendant un remplacement, mais ce n'est pas un "
                                       "autre nom de « %1/Sauvegarde/Quillmere.mdb » : déplacez-le, puis réessayez.");
    const QString two = QStringLiteral("« %1/Sauvegarde/Quillmere.mdb.ancien » et « %1/Site/AllStarGame.html.ancien » portent "
                                       "les noms que le créateur de ligues donne aux anciens fichiers qu'il met de côté "
                                       "pendant un remplacement, mais ce ne sont pas d'autres noms de ces fichiers : "
                                       "déplacez-les, puis réessayez.");
    const struct {
        const char* what;
        QStringList mine;
        QString message;
    } cases[] = {
        {"one", {QStringLiteral("Sauvegarde/Quillmere.mdb.ancien")}, one},
        {"two", {QStringLiteral("Sauvegarde/Quillmere.mdb.ancien"), QStringLiteral("Site/AllStarGame.html.ancien")}, two},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir outer;
        const QString f = outer.filePath(QStringLiteral("f"));
        CopyProgramFolder(folder.path(), f);
        for (const QString& file : c.mine) {
            QFile out(f + QLatin1Char('/') + file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write("à moi") > 0);
        }
        const auto files = LeagueFiles(f);
        const MakerRun run = RunMaker(f, kToToronto);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.errors.toStdString(), ("Erreur : " + c.message.arg(f) + "\n").toStdString());
        EXPECT_TRUE(LeagueFiles(f) == files) << "the league and the manager's files, byte for byte";
    }

    // The league's own second name, as a replacement stopped after it set the old file aside.
    const QString league = path("Sauvegarde/Quillmere.mdb");
    ASSERT_EQ(::link(QFile::encodeName(league).constData(), QFile::encodeName(league + ".ancien").constData()), 0);
    const MakerRun run = RunMaker(folder.path(), kToToronto);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ExpectWholeNewLeague(folder.path(), before, QStringLiteral("Toronto"));
    EXPECT_EQ(Leftovers(folder.path()), "");
}

}  // namespace
