// What the demo maker's replacement says and does when its disk fails late (every folder sync
// failing from some rename on), when its record names files that are not its own, when a league
// file is a link, and beside a manager's files: what each run reports is what lies on the disk,
// the folder settles to one whole league, and nothing outside the maker's own files is touched.
#include "DemoMakerRuns.h"
#include "data/LeagueReplacement.h"
#include "maker/DemoReplacementRecord.h"
#include "demo/DemoSite.h"
#include "data/LeagueSchema.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using namespace makerdisk;

namespace {

QString RecordPath(const QString& folder) { return QDir::toNativeSeparators(LeagueReplacementRecordPath(folder)); }

// With every folder sync failing from the n-th rename on, whatever it renames (a whole-file
// write's, the record's, the replacement's), a --force and then a plain run settle the folder to
// one whole league, the old or the new, with its identity file; neither run says the opposite of
// what it leaves, and the first never undoes a replacement its record may call done.
TEST_F(DemoMakerOnDisk, AFolderThatCannotBeSyncedFromAnyRenameOnSettlesToOneWholeLeague)
{
    // 15 names given in all, waiting names included (see
    // EachFileIsSyncedBeforeItTakesItsNameAndItsFolderAfter); the 16th never comes.
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE(n);
        QTemporaryDir copy;
        const QString where = copy.filePath(QStringLiteral("ligue"));
        CopyProgramFolder(folder.path(), where);
        const MakerRun forced = RunMaker(where, kToToronto, {std::nullopt, QStringLiteral("%1:dirsync").arg(n), {}});
        ASSERT_FALSE(forced.killed);
        const bool saidNew = forced.exitCode == 0 || forced.errors.contains(QStringLiteral("La nouvelle ligue est en place"));
        EXPECT_EQ(forced.exitCode == 0, n == 16) << forced.errors.toStdString();
        EXPECT_FALSE(forced.errors.contains(QStringLiteral("n'ont pas tous pu reprendre leur nom"))) << forced.errors.toStdString();
        // No message says a file was both not written and written.
        EXPECT_FALSE(forced.errors.contains(QStringLiteral("a été écrit"))
                     && (forced.errors.contains(QStringLiteral("Impossible d'écrire"))
                         || forced.errors.contains(QStringLiteral("n'a pas pu être écrit"))))
            << forced.errors.toStdString();
        const bool recordLeft = QFileInfo::exists(LeagueReplacementRecordPath(where));
        if (recordLeft) {
            EXPECT_TRUE(forced.errors.contains(QStringLiteral("Relancez le créateur de ligues"))) << forced.errors.toStdString();
        }

        const MakerRun plain = RunMaker(where, {QStringLiteral("--week"), QStringLiteral("1")});
        EXPECT_EQ(plain.exitCode, 1);
        EXPECT_TRUE(plain.errors.contains(QStringLiteral("déjà (utilisez --force"))) << plain.errors.toStdString();
        EXPECT_EQ(Leftovers(where), "");
        const auto after = LeagueFiles(where);
        const bool isOld = after == before;
        if (saidNew) {
            ExpectWholeNewLeague(where, before, QStringLiteral("Toronto"));
        } else {
            EXPECT_TRUE(isOld) << "the first run said the old league stays: " << forced.errors.toStdString() << "\n"
                               << Names(after);
        }
        EXPECT_EQ(plain.said.toStdString(),
                  recordLeft ? SettledText(where, isOld ? Settled::Undone : Settled::Finished).toStdString() : "");
        EXPECT_EQ(DeskOpening(where + QStringLiteral("/Sauvegarde/Quillmere.mdb")), "");
        EXPECT_EQ(DeskOpening(where + QStringLiteral("/Database/Vespra.mdb")), "");
    }
}

// A league made for Boston, replaced by one for Montreal with every folder sync failing from the
// 15th rename on (the exchange that gives the record « Remplacement fait » its name): the run says the
// new league is in place and to run the maker again, and the next run finishes it, the
// Montreal identity file in place. That set, the maker's own, is no manager's: the next run,
// asked for Montreal's league, makes it in its place.
TEST(DemoMakerSync, ARecordSayingDoneButNotSyncedIsFinishedNeverUndone)
{
    QTemporaryDir dir;
    const QString g = dir.filePath(QStringLiteral("g"));
    const MakerRun boston = RunMaker(g, {QStringLiteral("--team"), QStringLiteral("Boston")});
    ASSERT_EQ(boston.exitCode, 0) << boston.errors.toStdString();

    const MakerRun forced = RunMaker(g,
                                     {QStringLiteral("--week"), QStringLiteral("20"), QStringLiteral("--team"),
                                      QStringLiteral("Montreal"), QStringLiteral("--seed"), QStringLiteral("7"),
                                      QStringLiteral("--force")},
                                     {std::nullopt, QStringLiteral("15:dirsync"), {}});
    EXPECT_EQ(forced.exitCode, 1);
    EXPECT_EQ(forced.errors.toStdString(),
              QStringLiteral("Erreur : La nouvelle ligue est en place, mais le remplacement n'a pas pu être achevé : le "
                             "fichier %1 contient son nouveau contenu, mais son dossier n'a pas pu être synchronisé sur le "
                             "disque (Le disque a signalé une erreur) : une panne de courant pourrait encore le "
                             "lui reprendre. Vérifiez le disque.%2 Le fichier %3/CreateurLigue-attente a été retiré, mais le "
                             "dossier « %3 » n'a pas pu être synchronisé sur le disque (Le disque a signalé une erreur) : "
                             "une coupure de courant pourrait le faire revenir. Vérifiez le disque : le prochain créateur de "
                             "ligues le retirera alors.\n")
                  .arg(RecordPath(g), RunAgainText(g), g)
                  .toStdString());
    EXPECT_TRUE(FileBytes(LeagueReplacementRecordPath(g)).startsWith("Remplacement fait\n"));
    EXPECT_TRUE(QFileInfo::exists(g + QStringLiteral("/Sauvegarde/Quillmere_Montreal.Idt")));

    const MakerRun plain = RunMaker(g, {});
    EXPECT_EQ(plain.exitCode, 0) << plain.errors.toStdString();
    EXPECT_TRUE(plain.said.startsWith(SettledText(g, Settled::Finished)
                                      + QStringLiteral("Ligue Quillmere créée (semaine 20, équipe Montreal)")))
        << plain.said.toStdString();
    EXPECT_EQ(Leftovers(g), "");
    EXPECT_FALSE(QFileInfo::exists(g + QStringLiteral("/Sauvegarde/Quillmere_Boston.Idt")));
    const QByteArray identity = FileUnscramble(FileBytes(g + QStringLiteral("/Sauvegarde/Quillmere_Montreal.Idt")));
    EXPECT_TRUE(identity.startsWith("@@@Montreal@@@")) << identity.toStdString();
    const QByteArray league = FileBytes(g + QStringLiteral("/Sauvegarde/Quillmere.mdb"));
    EXPECT_EQ(FileBytes(g + QStringLiteral("/Database/Vespra.mdb")), league);
    {
        auto db = LeagueDb::Open(g + QStringLiteral("/Sauvegarde/Quillmere.mdb"), kDiskKey);
        const QString ident = db->Scalar(QStringLiteral("SELECT LeagueIdent FROM tblMultiLeagueInfos")).toString();
        EXPECT_TRUE(identity.contains("@@@" + ident.toLatin1() + "@@@")) << identity.toStdString();
        EXPECT_EQ(db->Scalar(QStringLiteral("SELECT Team FROM tblSettings")).toString(), "Montreal");
    }
    EXPECT_EQ(DeskOpening(g + QStringLiteral("/Sauvegarde/Quillmere.mdb")), "");
}

// The record that says the new files have their names cannot be written, and then cannot be read
// back either: the run says both, each with its own cause, and the next run, finding the record
// as it was (« en cours »), puts the old league back.
TEST_F(DemoMakerOnDisk, ARecordThatCanBeNeitherRewrittenNorReadBackSaysBoth)
{
    const MakerRun forced = RunMaker(folder.path(), kToToronto, {std::nullopt, QStringLiteral("2:record-fail,1:record-read"), {}});
    EXPECT_EQ(forced.exitCode, 1);
    EXPECT_EQ(forced.errors.toStdString(),
              QStringLiteral("Erreur : La nouvelle ligue est en place, mais le remplacement n'a pas pu être achevé : le "
                             "fichier %1 n'a pas pu être récrit (Le disque n'a pas pu écrire le fichier), et sa relecture a "
                             "échoué : il n'a pas pu être lu (Le disque n'a pas pu lire le fichier).%2\n")
                  .arg(RecordPath(folder.path()), RunAgainText(folder.path()))
                  .toStdString());
    EXPECT_TRUE(FileBytes(LeagueReplacementRecordPath(folder.path())).startsWith("Remplacement en cours\n"));

    const MakerRun plain = RunMaker(folder.path(), {QStringLiteral("--week"), QStringLiteral("1")});
    EXPECT_EQ(plain.said.toStdString(), SettledText(folder.path(), Settled::Undone).toStdString());
    EXPECT_EQ(Leftovers(folder.path()), "");
    EXPECT_TRUE(LeagueFiles(folder.path()) == before) << "the old league, byte for byte";
}

// A replacement cut short is settled as its record's club's, with a blank in its key, whatever
// club the next run is asked for: undone before the new files all have their names, finished
// after, the club's identity file then in place.
TEST_F(DemoMakerOnDisk, ACutShortReplacementIsSettledAsItsRecordsClubsWhateverTheNextRunIsAsked)
{
    const struct {
        const char* fault;
        bool finished;
    } cases[] = {{"12:kill-op", false}, {"23:kill-op", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        QTemporaryDir outer;
        const QString f = outer.filePath(QStringLiteral("f"));
        CopyProgramFolder(folder.path(), f);
        const MakerRun killed = RunMaker(f, kNewLeague + QStringList{QStringLiteral("--team"), QStringLiteral("NY Igloos")},
                                         {std::nullopt, QString::fromUtf8(c.fault), {}});
        ASSERT_TRUE(killed.killed) << killed.errors.toStdString();
        const QByteArray record = FileBytes(LeagueReplacementRecordPath(f));
        EXPECT_TRUE(record.startsWith(c.finished ? "Remplacement fait\nLigue Quillmere\nClub NY Igloos\n"
                                                 : "Remplacement en cours\nLigue Quillmere\nClub NY Igloos\n"))
            << record.toStdString();
        EXPECT_TRUE(record.contains(" Sauvegarde/Quillmere_NY Igloos.Idt\n")) << record.toStdString();

        const MakerRun next = RunMaker(f, {QStringLiteral("--week"), QStringLiteral("1"), QStringLiteral("--team"),
                                           QStringLiteral("Boston")});
        EXPECT_EQ(next.said.toStdString(), SettledText(f, c.finished ? Settled::Finished : Settled::Undone).toStdString());
        EXPECT_TRUE(next.errors.contains(QStringLiteral("déjà (utilisez --force"))) << next.errors.toStdString();
        EXPECT_EQ(Leftovers(f), "");
        if (c.finished) {
            ExpectWholeNewLeague(f, before, QStringLiteral("NY Igloos"));
        } else {
            EXPECT_TRUE(LeagueFiles(f) == before) << "the old league, byte for byte";
        }
    }
}

// The identity of a file as a record of the replacement writes it.
QString RecordIdentity(const QString& path)
{
    const demo::DemoFileOnDisk on = demo::DemoFileAt(path);
    EXPECT_EQ(on.state, demo::DemoFileOnDisk::File) << path.toStdString();
    return QStringLiteral("%1:%2:%3:%4")
        .arg(on.identity.device)
        .arg(on.identity.inode)
        .arg(on.identity.size)
        .arg(QString::fromLatin1(on.identity.digest));
}

QString Refused(const QString& folder, const QString& why)
{
    return QStringLiteral("Erreur : Le fichier %1 %2 : le remplacement qu'il décrit ne peut être ni achevé ni annulé, et "
                          "rien n'a été touché. Vérifiez d'où vient ce fichier et que les fichiers de la ligue du "
                          "dossier « %3 » sont ceux que vous attendez (sinon, restaurez une sauvegarde du dossier), "
                          "puis retirez ce fichier.\n")
        .arg(RecordPath(folder), why, folder);
}

// A record the maker did not write, or that the disk contradicts, over a folder with a whole
// league, other files beside it in Sauvegarde (another league, a manager's notes, " .mdb") and
// files outside the program folder: each is refused within seconds, with a message that names
// the record and the entry or the disagreement, and no file changes, the league byte for byte,
// the record included. Each record below would have removed or renamed some file had it been
// followed: under « en cours » every file it calls new and written with no old one goes.
TEST_F(DemoMakerOnDisk, AHostileRecordIsRefusedNamedAndNothingIsTouched)
{
    QTemporaryDir outer;
    const QString f = outer.filePath(QStringLiteral("f"));
    CopyProgramFolder(folder.path(), f);
    const QString elsewhere = outer.filePath(QStringLiteral("abs"));
    ASSERT_TRUE(QDir().mkpath(elsewhere) && QDir().mkpath(f + QStringLiteral("/ActionsFile")));
    const QStringList victims{outer.filePath(QStringLiteral("victim.txt")), elsewhere + QStringLiteral("/victim2.txt"),
                              outer.filePath(QStringLiteral("x")), outer.filePath(QStringLiteral("x.ancien")),
                              f + QStringLiteral("/ActionsFile/Quillmere_Montreal.act")};
    const QStringList beside{QStringLiteral("notes.txt"), QStringLiteral("AutreLigue.mdb"), QStringLiteral(" .mdb")};
    for (const QString& file : victims + beside) {
        const QString path = file.startsWith(QLatin1Char('/')) ? file : f + QStringLiteral("/Sauvegarde/") + file;
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(QFileInfo(path).fileName().toUtf8()) > 0);
    }
    const auto league = LeagueFiles(f);
    auto id = [&](const char* relative) { return RecordIdentity(f + QLatin1Char('/') + QString::fromUtf8(relative)); };

    // What a record of a replacement that put this very league in place says, but for its first
    // line: every file it writes, as the disk has it.
    const QStringList written{QStringLiteral("Sauvegarde/Quillmere.mdb"), QStringLiteral("Database/Vespra.mdb"),
                              QStringLiteral("Sauvegarde/Quillmere_Montreal.Idt"), QStringLiteral("Site/AllStarGame.html"),
                              QStringLiteral("Site/CalendrierComplet.html"), QStringLiteral("Site/CalendrierEquipe.html")};
    auto record = [&](const char* state, const QString& before, const QString& after = {}) {
        QString text = QStringLiteral("Remplacement %1\nLigue Quillmere\nClub Montreal\n").arg(QString::fromUtf8(state)) + before;
        for (const QString& file : written)
            text += QStringLiteral("N 0 %1 - %2\n").arg(RecordIdentity(f + QLatin1Char('/') + file), file);
        return (text + after).toUtf8();
    };
    const QString notes = id("Sauvegarde/notes.txt"), other = id("Sauvegarde/AutreLigue.mdb");
    const QString withNul = QStringLiteral("N 0 %1 - Sauvegarde/notes.txt").arg(notes) + QChar(0) + QStringLiteral(".mdb");
    const QString doneNul = QStringLiteral("D 1 - %1 Sauvegarde/notes.txt").arg(notes) + QChar(0) + QStringLiteral("_Montreal.Idt");
    auto shown = [](QString line) { return line.replace(QChar(0), QStringLiteral("\\x00")); };
    const QString quillmere = f + QStringLiteral("/Sauvegarde/Quillmere.mdb");
    const QString wholeLeague = QString::fromUtf8(record("en cours", {}));
    const QString notWritten = QStringLiteral("est contredit par le disque, où « %1 » n'est pas le nouveau fichier que le "
                                              "créateur de ligues a écrit (c'est un autre fichier)")
                                   .arg(quillmere);
    const QString notOurs = QStringLiteral("nomme « %1 », qui n'est pas un des fichiers de la ligue « Quillmere » que le "
                                           "créateur de ligues remplace");

    enum Form { Text, Fifo, Folder, Link };
    const struct {
        const char* what;
        QByteArray bytes;
        QString why;
        Form form = Text;
        const char* fault = "";
    } cases[] = {
        {"a NUL in an entry, en cours", record("en cours", withNul + QLatin1Char('\n')),
         QStringLiteral("contient, à sa ligne 4 (« %1 »), un caractère de contrôle").arg(shown(withNul))},
        {"a NUL in an entry, fait", record("fait", {}, doneNul + QLatin1Char('\n')),
         QStringLiteral("contient, à sa ligne 10 (« %1 »), un caractère de contrôle").arg(shown(doneNul))},
        {"another league's file, en cours", record("en cours", QStringLiteral("N 0 %1 - Sauvegarde/AutreLigue.mdb\n").arg(other)),
         notOurs.arg(QStringLiteral("Sauvegarde/AutreLigue.mdb"))},
        {"another league's file, fait", record("fait", {}, QStringLiteral("D 1 - %1 Sauvegarde/AutreLigue.mdb\n").arg(other)),
         notOurs.arg(QStringLiteral("Sauvegarde/AutreLigue.mdb"))},
        {"\" .mdb\"", record("fait", {}, QStringLiteral("D 1 - %1 Sauvegarde/ .mdb\n").arg(id("Sauvegarde/ .mdb"))),
         notOurs.arg(QStringLiteral("Sauvegarde/ .mdb"))},
        {"another league's record, short of its files",
         QStringLiteral("Remplacement en cours\nLigue AutreLigue\nClub Montreal\nN 0 %1 - Sauvegarde/AutreLigue.mdb\n").arg(other).toUtf8(),
         QStringLiteral("ne nomme pas « Database/Vespra.mdb », que tout remplacement met en place")},
        {"outside the folder", record("en cours", QStringLiteral("N 0 %1 - ../victim.txt\n").arg(notes)),
         notOurs.arg(QStringLiteral("../victim.txt"))},
        {"anywhere on the disk", record("fait", {}, QStringLiteral("D 1 - %1 %2/victim2.txt\n").arg(notes, elsewhere)),
         notOurs.arg(elsewhere + QStringLiteral("/victim2.txt"))},
        {"a manager's file", record("fait", {}, QStringLiteral("D 1 - %1 ActionsFile/Quillmere_Montreal.act\n").arg(notes)),
         notOurs.arg(QStringLiteral("ActionsFile/Quillmere_Montreal.act"))},
        {"through \"..\"",
         record("en cours", QStringLiteral("N 1 %1 %1 Sauvegarde/../Sauvegarde/Quillmere.mdb\n").arg(id("Sauvegarde/Quillmere.mdb"))),
         notOurs.arg(QStringLiteral("Sauvegarde/../Sauvegarde/Quillmere.mdb"))},
        // The folder's only league, called new with no old one before it: it was there before.
        {"the disk's league called new",
         QStringLiteral("Remplacement en cours\nLigue Quillmere\nClub Montreal\n").toUtf8()
             + wholeLeague.section(QLatin1Char('\n'), 3).replace(id("Sauvegarde/Quillmere.mdb"), notes).toUtf8(),
         notWritten},
        {"the league both new and removed",
         record("fait", {}, QStringLiteral("D 1 - %1 Sauvegarde/Quillmere.mdb\n").arg(id("Sauvegarde/Quillmere.mdb"))),
         QStringLiteral("dit de retirer « Sauvegarde/Quillmere.mdb », l'un des fichiers que le remplacement met en place")},
        {"the same file twice", record("en cours", {}, QStringLiteral("N 0 %1 - Site/AllStarGame.html\n").arg(id("Site/AllStarGame.html"))),
         QStringLiteral("nomme « Site/AllStarGame.html » deux fois")},
        {"a FIFO", {}, QStringLiteral("n'est pas un fichier ordinaire (c'est un tube nommé)"), Fifo},
        {"a folder", {}, QStringLiteral("n'est pas un fichier ordinaire (c'est un dossier)"), Folder},
        {"a link to a whole record", {}, QStringLiteral("n'est pas un fichier ordinaire (c'est un lien)"), Link},
        {"2 MB", record("en cours", QStringLiteral("N 0 %1 - Sauvegarde/%2.mdb\n").arg(notes, QString(2 << 20, QLatin1Char('a')))),
         QStringLiteral("fait %1 octets, plus que les 65536 d'un relevé de remplacement")},
        {"unreadable", record("en cours", {}), QStringLiteral("n'a pas pu être lu (Le disque n'a pas pu lire le fichier)"), Text,
         "1:record-read"},
        {"cut short", record("en cours", {}).chopped(1), QStringLiteral("a été coupé (sa dernière ligne n'a pas de fin)")},
        {"not UTF-8", record("fait", {}).replace("Quillmere\n", "Quillm\xE8re\n"),
         QStringLiteral("n'est pas écrit en UTF-8")},
        {"an earlier version's record", QByteArray("Remplacement en cours\nN 0 Sauvegarde/Quillmere.mdb\n"),
         QStringLiteral("ne nomme pas, à ses deuxième et troisième lignes, la ligue et le club pour lesquels il a été "
                        "écrit (« Ligue <nom> », « Club <club> ») ; une version antérieure du créateur de ligues l'a "
                        "peut-être écrit")},
        {"an unsafe league name", QByteArray("Remplacement fait\nLigue Quill[m]ere\nClub Montreal\n"),
         QStringLiteral("nomme la ligue « Quill[m]ere », dont le nom ne peut pas faire partie d'un nom de fichier")},
    };
    const QString path = LeagueReplacementRecordPath(f);
    const QString target = outer.filePath(QStringLiteral("record"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString why = c.why;
        if (c.form == Text && c.bytes.size() > (1 << 20))
            why = why.arg(c.bytes.size());
        switch (c.form) {
        case Text: {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(c.bytes) == c.bytes.size());
            break;
        }
        case Fifo:
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
            break;
        case Folder:
            ASSERT_TRUE(QDir().mkpath(path));
            break;
        case Link: {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(record("en cours", {})) > 0);
            file.close();
            ASSERT_TRUE(QFile::link(target, path));
            break;
        }
        }
        const MakerRun run = RunMakerWithin(kMakerHeldCeiling, f, kNewLeague, {std::nullopt, QString::fromUtf8(c.fault), {}});
        ASSERT_FALSE(run.held) << "the maker waited on what stands at the record's name";
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.errors.toStdString(), Refused(f, why).toStdString());
        EXPECT_EQ(run.said, "");
        for (const QString& victim : victims)
            EXPECT_EQ(FileBytes(victim), QFileInfo(victim).fileName().toUtf8()) << victim.toStdString();
        if (c.form == Text) {
            EXPECT_EQ(FileBytes(path), c.bytes);
        }
        EXPECT_EQ(Leftovers(f), "Sauvegarde/RemplacementLigue.en-cours");
        struct stat st {};
        const bool left = ::lstat(QFile::encodeName(path).constData(), &st) == 0;
        EXPECT_TRUE(left) << "the record stays";
        if (left && c.form == Folder) {
            ASSERT_TRUE(QDir().rmdir(path));
        } else if (left) {
            ASSERT_EQ(::unlink(QFile::encodeName(path).constData()), 0);
        }
        const auto after = LeagueFiles(f);
        EXPECT_EQ(Names(after), Names(league));
        EXPECT_TRUE(after == league) << "the league and the files beside it, byte for byte";
    }
}

// The old files a replacement to Toronto keeps aside that lie in `folder`, as a refusal of its
// record names them for the manager to move: the record gone, nothing proves them the maker's.
QString Aside(const QString& folder)
{
    QStringList files{QStringLiteral("Sauvegarde/Quillmere.mdb"), QStringLiteral("Database/Vespra.mdb"),
                      QStringLiteral("Sauvegarde/Quillmere_Toronto.Idt")};
    for (const QString& page : DemoSitePages())
        files << QStringLiteral("Site/") + page;
    for (const QString& file : {QStringLiteral("Sauvegarde/Quillmere.mdb"), QStringLiteral("Database/Vespra.mdb")})
        files << file + QStringLiteral("-journal") << file + QStringLiteral("-ident");
    for (const QString& club : TeamKeys())
        if (club != QLatin1String("Toronto"))
            files << QStringLiteral("Sauvegarde/Quillmere_%1.Idt").arg(club);
    QStringList aside;
    for (const QString& file : files)
        if (QFileInfo::exists(folder + QLatin1Char('/') + file + QStringLiteral(".ancien")))
            aside << QStringLiteral("« %1/%2.ancien »").arg(folder, file);
    if (aside.size() < 2)
        return aside.value(0);
    const QString last = aside.takeLast();
    return aside.join(QStringLiteral(", ")) + QStringLiteral(" et ") + last;
}

QString RefusedWithAside(const QString& folder, const QString& why)
{
    QString text = Refused(folder, why);
    const QString aside = Aside(folder);
    if (!aside.isEmpty())
        text.replace(QStringLiteral("puis retirez ce fichier.\n"),
                     QStringLiteral("puis retirez ce fichier et déplacez ailleurs les anciens fichiers qu'il avait mis de "
                                    "côté (%1).\n")
                         .arg(aside));
    return text;
}

// A record the maker wrote, with the disk changed since: the new league in place of an undone
// replacement is not the one it wrote, or an old file kept aside of a finished one has changed.
// Refused, named, and nothing is touched; put back as it was, the replacement is settled.
TEST_F(DemoMakerOnDisk, ARecordOfTheMakersOwnThatTheDiskContradictsIsRefused)
{
    // Another file of the same bytes under the name, as a copy put back by hand leaves it; the file
    // itself written to; or the file itself rewritten with as many bytes, its inode and size those
    // the record holds: only its SHA-256 tells.
    enum Change { NewCopy, Appended, SameSize };
    const struct {
        const char* fault;  // where the --force is killed
        const char* changed;
        const char* detail;
        bool finished;
        Change change;
    } cases[] = {
        {"8:kill-op", "Sauvegarde/Quillmere.mdb", "n'est ni l'ancien fichier ni le nouveau (c'est un autre fichier)", false,
         NewCopy},
        {"23:kill-op", "Site/AllStarGame.html.ancien",
         "n'est pas l'ancien fichier que le créateur de ligues a mis de côté (son contenu a changé depuis)", true, Appended},
        {"23:kill-op", "Site/CalendrierComplet.html.ancien",
         "n'est pas l'ancien fichier que le créateur de ligues a mis de côté (son contenu a changé depuis)", true, SameSize},
        {"12:kill-op", "Site/CalendrierEquipe.html.orvalis-part",
         "n'est pas le nouveau fichier que le créateur de ligues a écrit (son contenu a changé depuis)", false, SameSize},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        QTemporaryDir outer;
        const QString f = outer.filePath(QStringLiteral("f"));
        CopyProgramFolder(folder.path(), f);
        const MakerRun killed = RunMaker(f, kToToronto, {std::nullopt, QString::fromUtf8(c.fault), {}});
        ASSERT_TRUE(killed.killed) << killed.errors.toStdString();
        const QByteArray record = FileBytes(LeagueReplacementRecordPath(f));
        ASSERT_TRUE(record.startsWith(c.finished ? "Remplacement fait\n" : "Remplacement en cours\n")) << record.toStdString();
        const QString changed = f + QLatin1Char('/') + QString::fromUtf8(c.changed);
        if (c.change == Appended) {
            QFile file(changed);
            ASSERT_TRUE(file.open(QIODevice::Append) && file.write("<!-- retouchée -->\n") > 0);
        } else if (c.change == SameSize) {
            QFile file(changed);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.write("<!-- x -->") == 10);
        } else {
            const QByteArray bytes = FileBytes(changed);
            ASSERT_TRUE(QFile::remove(changed));
            QFile file(changed);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        }
        const auto left = LeagueFiles(f);
        const MakerRun run = RunMaker(f, {QStringLiteral("--week"), QStringLiteral("1")});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.errors.toStdString(),
                  RefusedWithAside(f, QStringLiteral("est contredit par le disque, où « %1 » %2").arg(changed, QString::fromUtf8(c.detail)))
                      .toStdString());
        EXPECT_EQ(run.said, "");
        EXPECT_TRUE(LeagueFiles(f) == left) << "nothing is touched";
        EXPECT_TRUE(QFileInfo::exists(LeagueReplacementRecordPath(f))) << "the record stays";
    }
}

// A league file that is a link is named as a link, with what to do, before anything is replaced:
// the link, the file it leads to and the rest of the league stay as they were.
TEST_F(DemoMakerOnDisk, ALeagueFileThatIsALinkIsToldAsALink)
{
    QTemporaryDir outer;
    const QString f = outer.filePath(QStringLiteral("f"));
    CopyProgramFolder(folder.path(), f);
    const QString target = outer.filePath(QStringLiteral("synchro/Quillmere.mdb"));
    ASSERT_TRUE(QDir().mkpath(outer.filePath(QStringLiteral("synchro"))));
    const QString link = f + QStringLiteral("/Sauvegarde/Quillmere.mdb");
    ASSERT_TRUE(QFile::rename(link, target));
    ASSERT_TRUE(QFile::link(target, link));
    const auto files = LeagueFiles(f);
    const QByteArray league = FileBytes(target);

    const MakerRun run = RunMaker(f, kToToronto);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors.toStdString(),
              QStringLiteral("Erreur : « %1 » est un lien vers « %2 », et non le fichier lui-même : le créateur de ligues "
                             "ne remplace pas un fichier à travers un lien. Remplacez ce lien par une copie du fichier "
                             "qu'il désigne, ou retirez-le, puis réessayez.\n")
                  .arg(link, target)
                  .toStdString());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
    EXPECT_EQ(FileBytes(target), league);
    EXPECT_TRUE(LeagueFiles(f) == files);
    EXPECT_EQ(Leftovers(f), "");
}

// A manager's own files in the maker's folders, whatever their names, are no leftovers of its
// writes: a replacement leaves them.
TEST_F(DemoMakerOnDisk, AManagersFilesInTheLeagueFoldersAreNeverTakenForLeftovers)
{
    const QStringList mine{path("Sauvegarde/budget.tmp-31337-cafe"), path("Site/notes.tmp-4000000-2024"),
                           path("Database/Vespra.mdb.tmp-4000000-ab")};
    for (const QString& file : mine) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("à moi") > 0);
    }
    const MakerRun run = RunMaker(folder.path(), kToToronto);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    for (const QString& file : mine)
        EXPECT_EQ(FileBytes(file), QByteArray("à moi")) << file.toStdString();
    for (const QString& file : mine)
        QFile::remove(file);
    ExpectWholeNewLeague(folder.path(), before, QStringLiteral("Toronto"));
}

}  // namespace
