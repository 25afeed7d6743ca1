/*
 * Takes a league file from the start screen's file dialog to an open desk, and checks the boxes
 * shown, the run's state and the files left on disk. Some tests call OpenPickedLeague directly;
 * others run MDIForm_Load, which returns only once its screens are done, so the clicks are planted
 * beforehand with WhenReady. Boxes and file dialogs are also queued before the call that brings
 * them up, and the end of the run is only recorded. The tests share the process-wide ::Run and
 * environment variables, which the StartupTest fixture sets anew; the last two tests are outside
 * it and build a program folder of their own.
 */
#include "TestLeague.h"
#include "CrashedLeague.h"
#include "FailingEngineFile.h"
#include "ShellTestSupport.h"

#include "demo/DemoLeague.h"
#include "data/DeskUtilities.h"
#include "data/LeagueJournal.h"
#include "data/RunState.h"
#include "platform/AnimatedPicture.h"
#include "career/CareerScreens.h"
#include "shell/TurnScreens.h"
#include "newspaper/NewspaperScreens.h"
#include "newspaper/frmCover.h"
#include "shell/MDIForm1.h"
#include "shell/frmDepart.h"
#include "shell/frmLoad.h"

#include <sqlcipher/sqlite3.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QMouseEvent>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QAction>
#include <functional>
#include <utility>

namespace {

// The texts below are compared with what the desk shows, so a change of wording in the desk has to
// be made here too.
const QString kNotALeague = QStringLiteral("Cette banque de données n'est pas un fichier Quillmere MultiJoueur");
const QString kNoIdentity = QStringLiteral("Vous ne possèdez pas le fichier Idt pour cette ligue");
const QString kOtherLeague =
    QStringLiteral("L'identifiant crypté dans votre fichier idt ne correspond pas au idt de la DB");
const QString kWrongVersion = QStringLiteral("Vous ne possèdez pas la bonne version de l'Orvalis.");
const QString kGenerated = QStringLiteral(
    "Vous avez déjà généré vos actions pour ce tour. Les gestes que vous poserez ne seront pas sauvegardés.");

// The program's folder and league key of a test league, as the desk finds them at start-up.
class ProgramEnvironment {
public:
    explicit ProgramEnvironment(const TestLeague& league)
    {
        // The environment belongs to the whole process, so these values are seen by the desk code
        // under test as well as by the test itself.
        qputenv("ORVALIS_HOME", league.folder().toUtf8());
        qputenv("ORVALIS_LEAGUE_KEY", TestLeague::Key);
    }
    ~ProgramEnvironment()
    {
        // Both variables are removed, not put back: a value set before the fixture was built does
        // not survive it.
        qunsetenv("ORVALIS_HOME");
        qunsetenv("ORVALIS_LEAGUE_KEY");
    }
};

// Gives each test a league of its own, the environment that points the desk at it, and scripted
// dialogs. The members depend on their order of declaration: env is built from the folder of
// league, and destruction runs backwards, so the shell services are reset first, then the
// variables are unset, and the league goes last.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetUpLeague(league);
        ::Run.AppFolder = league.folder();
        // Three bytes are enough for a music file here, because RecordingAudio only notes what
        // would be played.
        for (const char* music : {"Depart", "Load", "About"})
            league.WriteFile(QStringLiteral("Musique/%1.mp3").arg(music), "ID3");
    }
    TestLeague league;
    ProgramEnvironment env{league};
    ShellRun run;
};

// Writes a picture of the widget into the build folder under the given name. The test fails only
// when the picture cannot be saved; its content is compared with nothing.
void saveShot(QWidget* w, const char* name)
{
    const QString path = QStringLiteral(ORVALIS_BINARY_DIR "/%1.png").arg(QString::fromLatin1(name));
    EXPECT_TRUE(w->grab().save(path)) << path.toStdString();
}

}  // namespace

// Three ways of not being a league of this desk end in the same box: bytes that are no database, a
// database under another key, and a database under the right key that lacks the league's table of
// identifiers. None of them ends the run, so the manager can pick another file.
TEST_F(StartupTest, FilesThatAreNotLeaguesOfThisDeskKeepTheStartScreen)
{
    league.WriteFile("Sauvegarde/Texte.mdb", QByteArray(8192, 'x'));
    LeagueDb::Create(league.path("Sauvegarde/AutreCle.mdb"), "une-autre-cle");
    {
        // The block drops the handle on the new database before the desk opens the same file.
        auto other = LeagueDb::Create(league.path("Sauvegarde/SansInfos.mdb"), TestLeague::Key);
        other->Exec("CREATE TABLE tblSettings (Sound INTEGER)");
    }
    for (const char* file : {"Sauvegarde/Texte.mdb", "Sauvegarde/AutreCle.mdb", "Sauvegarde/SansInfos.mdb"}) {
        SCOPED_TRACE(file);
        // The answer has to be queued before the call, because the box comes up and is answered
        // inside OpenPickedLeague.
        run.dialogs.expectBox(MsgAnswer::OK, "Erreur Ouverture", kNotALeague);
        EXPECT_FALSE(OpenPickedLeague(league.path(file)));
        EXPECT_FALSE(run.ended);
        EXPECT_EQ(run.dialogs.shown().back().icon, MsgIcon::Critical);
    }
    // The refusal comes before a club is taken from an identity file, so no team is set.
    EXPECT_EQ(::Run.UserTeam, "");
}

TEST_F(StartupTest, ALeagueOutsideTheLeagueFolderIsToldToBeCopiedThere)
{
    // The identity file matches the league in both identifier and turn, which leaves the place of
    // the copy as the only reason to refuse it.
    WriteIdentity(league, "Montreal", {"Montreal", "m@h", "False", "L-1", "T-2", "False", "False"});
    ASSERT_TRUE(QFile::copy(league.leaguePath(), league.path("Ailleurs.mdb")));
    run.dialogs.expectBox(MsgAnswer::OK, "Erreur Ouverture",
                          QStringLiteral("Ce fichier ligue n'est pas dans le dossier Sauvegarde du programme. Copiez-le, "
                                         "avec son fichier Idt, dans « %1 », puis ouvrez-le de là.")
                              .arg(QDir::toNativeSeparators(league.path("Sauvegarde"))));
    EXPECT_FALSE(OpenPickedLeague(league.path("Ailleurs.mdb")));
    EXPECT_TRUE(run.dialogs.allAnswered());
    EXPECT_FALSE(run.ended);
}

TEST_F(StartupTest, AReadOnlyLeagueIsRefusedInFrenchAndNothingElseHappens)
{
    // The identity file is one turn behind the league, T-1 against T-2. An ordinary opening would
    // write T-2 into it, so finding T-1 afterwards shows that the refusal came before that step.
    WriteIdentity(league, "Montreal", {"Montreal", "m@h", "False", "L-1", "T-1", "False", "False"});
    const QString path = league.path("Sauvegarde/Lecture.mdb");
    ASSERT_TRUE(QFile::copy(league.leaguePath(), path));
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup));
    run.dialogs.expectBox(MsgAnswer::OK, "Erreur Ouverture",
                          QStringLiteral("Le fichier ligue est en lecture seule : le programme ne pourrait enregistrer "
                                         "aucun de vos gestes. Retirez-lui l'attribut « lecture seule » (et à son "
                                         "dossier), puis ouvrez-le de nouveau."));
    EXPECT_FALSE(OpenPickedLeague(path));
    // One box in all: the refusal is not followed by a second complaint about the identity file or
    // the version.
    EXPECT_EQ(run.dialogs.shown().size(), 1u);
    EXPECT_FALSE(run.ended);
    // Nothing was read: no new turn was taken into the identity file.
    EXPECT_EQ(ReadIdentity(league, "Montreal")[4], "T-1");
    // Write permission is given back so that the copy can be deleted on platforms that refuse to
    // delete a read-only file.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(StartupTest, ATruncatedLeagueIsADamagedLeagueNotAMissingIdentityFile)
{
    // A valid identity file lies in place, so a box about a missing one would be a wrong diagnosis
    // of the damage.
    WriteIdentity(league, "Montreal", {"Montreal", "m@h", "False", "L-1", "T-2", "False", "False"});
    // 200 names of 2000 characters add some 400,000 bytes to the club table. It then spans many
    // pages, and cutting the file in half loses part of it while the beginning, which shows the
    // file to be a league under this key, stays readable.
    for (int i = 0; i < 200; ++i)
        league.AddTeam(QStringLiteral("Club %1").arg(i), {{"Nom", QString(2000, QLatin1Char('n'))}});
    const QString path = league.path("Sauvegarde/Coupee.mdb");
    ASSERT_TRUE(QFile::copy(league.leaguePath(), path));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(f.size() / 2));
    }
    run.dialogs.expectBox(MsgAnswer::OK, "Erreur Ouverture",
                          QStringLiteral("Le fichier ligue est endommagé : la liste de ses équipes ne peut pas être lue. "
                                         "Demandez-en une nouvelle copie à votre commissaire."));
    EXPECT_FALSE(OpenPickedLeague(path));
    EXPECT_TRUE(run.dialogs.allAnswered());
    EXPECT_FALSE(run.ended);
}

TEST_F(StartupTest, ARefusedFileIsLeftByteForByteWithNothingWrittenBesideIt)
{
    WriteIdentity(league, "Montreal", {"Montreal", "m@h", "False", "L-1", "T-2", "False", "False"});
    // The club table is made large for the same reason as in the truncation test: half of the file
    // must hold only part of it.
    for (int i = 0; i < 200; ++i)
        league.AddTeam(QStringLiteral("Club %1").arg(i), {{"Nom", QString(2000, QLatin1Char('n'))}});
    QByteArray whole;
    {
        QFile f(league.leaguePath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        whole = f.readAll();
    }
    // Overwritten in place: the club table's first page no longer reads, the rest of the file does.
    QByteArray overwritten = whole;
    {
        // SQLite numbers its pages from 1, so page N starts at (N - 1) * pageSize. With pages of
        // 4096 bytes and a root on page 5, bytes 16384 to 20479 are overwritten.
        const qint64 pageSize = league.db().Scalar("PRAGMA page_size").toLongLong();
        const qint64 root = league.db().Scalar("SELECT rootpage FROM sqlite_master WHERE name = ?", {"tblTeam"}).toLongLong();
        // Page 1 holds the file's header and the schema. Overwriting that one would make the file
        // unreadable as a database, which is another case with another message.
        ASSERT_GT(root, 1);
        overwritten.replace((root - 1) * pageSize, pageSize, QByteArray(pageSize, '\x5a'));
    }
    // This file has the right table and even the right league name; the key alone sets it apart
    // from a league of this desk.
    const QString keyed = league.path("AutreCle.mdb");
    {
        auto other = LeagueDb::Create(keyed, "une-autre-cle");
        other->Exec("CREATE TABLE tblMultiLeagueInfos (NomLigue TEXT)");
        other->Exec("INSERT INTO tblMultiLeagueInfos (NomLigue) VALUES (?)", {"Ligue"});
    }
    QByteArray otherKey;
    {
        QFile f(keyed);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        otherKey = f.readAll();
    }
    const QString damaged = QStringLiteral("Le fichier ligue est endommagé : la liste de ses équipes ne peut pas être "
                                           "lue. Demandez-en une nouvelle copie à votre commissaire.");
    // The message depends on how far the file can be read. When it does not open as a league under
    // this key, it is not a league; when it does but its clubs cannot be read, it is a damaged
    // one.
    const struct {
        const char* name;
        QByteArray bytes;
        QString message;
    } cases[] = {
        {"Vide.mdb", QByteArray(), kNotALeague},
        {"UnOctet.mdb", QByteArray("S"), kNotALeague},
        {"Coupee.mdb", whole.left(whole.size() / 2), damaged},
        {"Abimee.mdb", overwritten, damaged},
        {"Fouillis.mdb", QByteArray(8192, '\x5a'), kNotALeague},
        {"AutreCle.mdb", otherKey, kNotALeague},
    };
    QDir folder(league.path("Sauvegarde"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        league.WriteFile(QStringLiteral("Sauvegarde/") + QLatin1String(c.name), c.bytes);
        // Hidden files are listed too, and the list is taken after the case's own file is written,
        // so a journal or other side file left by the opening would show up as a difference.
        const QStringList before = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
        run.dialogs.expectBox(MsgAnswer::OK, "Erreur Ouverture", c.message);
        EXPECT_FALSE(OpenPickedLeague(folder.filePath(QLatin1String(c.name))));
        EXPECT_TRUE(run.dialogs.allAnswered());
        EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name), before);
        QFile f(folder.filePath(QLatin1String(c.name)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Compared inside EXPECT_TRUE so that a failure prints the short message and not hundreds
        // of thousands of bytes.
        EXPECT_TRUE(f.readAll() == c.bytes) << "the refused file was written to";
        f.close();
        QFile::remove(f.fileName());
    }
    EXPECT_FALSE(run.ended);
}

TEST_F(StartupTest, AJournalOfThePreviousTurnsFileIsSetAsideWithAMessage)
{
    WriteIdentity(league, "Montreal", {"Montreal", "m@h", "False", "L-1", "T-2", "False", "False"});
    const QString path = league.path("Sauvegarde/Tour.mdb");
    // The next turn's file waits outside the Sauvegarde folder until it is copied over the one
    // that crashed.
    const QString next = league.path("Tour-suivant.mdb");
    // The same league is copied twice, first as turn T-1 and then as T-2. The crash happens to the
    // first copy, so its journal does not belong to the second.
    league.SetLeagueInfos({{"TurnID", "T-1"}});
    ASSERT_TRUE(QFile::copy(league.leaguePath(), path));
    league.SetLeagueInfos({{"TurnID", "T-2"}});
    ASSERT_TRUE(QFile::copy(league.leaguePath(), next));
    ::Run.DatabasePath = path;
    ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + TestLeague::Key;
    // The desk's own connection opens the league once and is closed again before the crash is
    // staged, so no handle stays on the file when it is replaced below.
    LeagueConnection();
    CloseDatabases();
    ASSERT_TRUE(LeaveCrashedCommit(path, TestLeague::Key));
    // The commissioner's file of the next turn is copied over it.
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(next, path));

    // No text is given here because the message ends with the name of the journal set aside, which
    // is not fixed; the part that is fixed is checked below.
    run.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Ouverture"));
    // Unlike a damaged league, a journal that belongs to another file does not prevent the
    // opening: the manager is told, and the new turn opens.
    EXPECT_TRUE(OpenPickedLeague(path));
    ASSERT_EQ(run.dialogs.shown().size(), 1u);
    const ScriptedDialogs::Shown& shown = run.dialogs.shown().front();
    EXPECT_EQ(shown.title, "Ouverture");
    EXPECT_TRUE(shown.text.startsWith("Un journal laissé par un arrêt brutal du programme n'a pas été rejoué : le "
                                      "fichier ligue en place ne montre pas qu'il en est la dernière écriture (un "
                                      "autre fichier, une autre copie de celui-ci, ou une écriture interrompue avant "
                                      "d'y laisser sa marque). Il a été mis de côté sous le nom « "))
        << shown.text.toStdString();
    // The journal is renamed, not deleted, and exactly one file carries the new name.
    EXPECT_EQ(QDir(league.path("Sauvegarde")).entryList({"Tour.mdb-journal.ecarte-*"}).size(), 1);
    // The file is held for the run, so its own journal may stay until it is closed.
    CloseDatabases();
    EXPECT_FALSE(QFile::exists(path + "-journal"));
}

// A file that does not read whole once its journal was set aside was damaged by the interrupted
// write: the manager is told so, to get the file again, and where the journal went.
TEST_F(StartupTest, AFileDamagedBesideASetAsideJournalIsToldAsDamagedByAnInterruptedWrite)
{
    // With the identity file in order, the refusals below can come only from the state of the
    // league file.
    WriteIdentity(league, "Montreal", {"Montreal", "m@h", "False", "L-1", "T-2", "False", "False"});
    {
        // The last pages are of a table the quick look at the opening does not read.
        Transaction tx(league.db());
        league.db().Exec("CREATE TABLE tblAutre (Texte TEXT)");
        for (int i = 0; i < 400; ++i)
            league.db().Exec("INSERT INTO tblAutre (Texte) VALUES (?)", {QString(200, QLatin1Char('a' + i % 26))});
    }
    const QString path = league.path("Sauvegarde/Tour.mdb");
    const QDir folder(league.path("Sauvegarde"));
    const struct {
        const char* name;
        qint64 at;  // from the end of the file when negative
        qint64 size;
        // What a later opening tells, the journal no longer beside it: a page the whole-file check
        // alone finds names no table.
        const char* later;
    } damages[] = {{"the last page", -4096, 4096,
                    "Le fichier ligue est endommagé : il ne se lit pas en entier. Demandez-en une nouvelle copie à "
                    "votre commissaire."},
                   // A first page the key no longer opens is a file of another kind, as ever.
                   {"page 1, past the salt", 100, 200,
                    "Cette banque de données n'est pas un fichier Quillmere MultiJoueur"}};
    // Each pass clears what the last one left, set-aside journals included; otherwise the count of
    // exactly one below would fail on the second pass.
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        for (const QString& f : folder.entryList({"Tour.mdb*"}, QDir::Files | QDir::Hidden))
            QFile::remove(folder.filePath(f));
        ASSERT_TRUE(QFile::copy(league.leaguePath(), path));
        ::Run.DatabasePath = path;
        ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + TestLeague::Key;
        // An ordinary write through the desk's connection comes before the crash. It stores the
        // value SetUpLeague already gave, so what the league holds does not change.
        LeagueConnection()->Exec("UPDATE tblMultiLeagueInfos SET Site = ?", {"https://ligue.example.org/"});
        CloseDatabases();
        ASSERT_TRUE(LeaveCrashedCommit(path, TestLeague::Key));
        // The commissioner's copy put back over it: the journal is not the file's, and set aside.
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(league.leaguePath(), path));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            // A negative place counts back from the end: -4096 on a file of 409600 bytes seeks to
            // 405504, and the 4096 zeros cover its last page. The other case zeroes bytes 100 to
            // 299, which leaves the 16-byte salt at the start of page 1 intact.
            ASSERT_TRUE(f.seek(damage.at < 0 ? f.size() + damage.at : damage.at));
            ASSERT_EQ(f.write(QByteArray(damage.size, '\0')), damage.size);
        }

        // The list of boxes shown grows over both passes, so the opening is measured by the one
        // box it adds.
        const size_t before = run.dialogs.shown().size();
        run.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Ouverture"));
        EXPECT_FALSE(OpenPickedLeague(path));
        const QStringList aside = folder.entryList({"Tour.mdb-journal.ecarte-*"}, QDir::Files | QDir::Hidden);
        ASSERT_EQ(aside.size(), 1);
        ASSERT_EQ(run.dialogs.shown().size(), before + 1);
        // Both kinds of damage give this same text while the journal is being set aside, even the
        // damaged first page that would otherwise pass for a file of another kind. The text names
        // the journal's new place.
        EXPECT_EQ(run.dialogs.shown().back().text.toStdString(),
                  QStringLiteral("Le fichier ligue est endommagé : une écriture a été interrompue par un arrêt brutal "
                                 "du programme. Le journal de cette écriture a été mis de côté sous le nom « %1 ». "
                                 "Demandez une nouvelle copie du fichier ligue à votre commissaire, ou remettez en "
                                 "place votre propre copie.")
                      .arg(QDir::toNativeSeparators(folder.filePath(aside.front())))
                      .toStdString());
        // The second opening finds no journal at the old name, so the file is judged by itself and
        // the message changes to the one in the case's last field.
        run.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Ouverture"));
        EXPECT_FALSE(OpenPickedLeague(path));
        EXPECT_EQ(run.dialogs.shown().back().text.toStdString(), std::string(damage.later)) << "the next opening";
        EXPECT_FALSE(run.ended);
    }
}

// A crash's journal a copy cut off halfway: the start screen says the journal is incomplete and
// what to do, and the league and the journal stay as they lay until the whole journal is back.
TEST_F(StartupTest, ACrashsJournalCutShortIsToldAtTheStartScreenAndLeftAsItLies)
{
    WriteIdentity(league, "Montreal", {"Montreal", "m@h", "False", "L-1", "T-2", "False", "False"});
    const QString path = league.path("Sauvegarde/Tour.mdb");
    ASSERT_TRUE(QFile::copy(league.leaguePath(), path));
    ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + TestLeague::Key;
    DeskCrash crash;
    crash.pageOneWrite = 2;
    ASSERT_TRUE(KillDeskInChange(path, crash));
    // SQLite names a rollback journal after its database with "-journal" appended, so this is
    // where the killed desk leaves it.
    const QString journal = path + QStringLiteral("-journal");
    ASSERT_TRUE(QFile::resize(journal, QFileInfo(journal).size() / 2));
    // Both files are read before the opening, since the test is about whether the opening changes
    // them.
    const QByteArray cut = FileBytes(journal);
    const QByteArray lying = FileBytes(path);
    run.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Ouverture"));
    EXPECT_FALSE(OpenPickedLeague(path));
    ASSERT_FALSE(run.dialogs.shown().empty());
    // Only the start of the text is fixed here: which league, which journal, and that the journal
    // is incomplete.
    EXPECT_TRUE(run.dialogs.shown().back().text.startsWith(
        QStringLiteral("Impossible d'ouvrir le fichier ligue « %1 » : Le journal « %2 », laissé par un arrêt brutal du "
                       "programme, est incomplet")
            .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(journal))))
        << run.dialogs.shown().back().text.toStdString();
    // This journal does belong to the league beside it and may be the only means of undoing a
    // half-finished write. That is why it is not set aside, as a foreign journal is, and why the
    // league is not touched either.
    EXPECT_TRUE(FileBytes(journal) == cut && FileBytes(path) == lying) << "both as they lay";
}

// A journal set aside, then the check of every page that follows it, which the disk fails once or
// for good from one of its reads on: the opening is refused with the disk's cause and where the
// journal went, never as a damaged league. The league and the journal stay as they lie, and on a
// mended disk the league opens whole, as it was delivered.
TEST_F(StartupTest, AnOpeningBesideASetAsideJournalThatTheDiskFailsIsToldAsTheDisks)
{
    const QString path = league.path("Sauvegarde/Tour.mdb");
    const QString journal = path + QStringLiteral("-journal");
    const QDir folder(league.path("Sauvegarde"));
    league.SetLeagueInfos({{"TurnID", "T-1"}});
    ASSERT_TRUE(QFile::copy(league.leaguePath(), path));
    // The commissioner's file of the next turn, to be delivered over it: the journal is not its own.
    league.SetLeagueInfos({{"TurnID", "T-2"}});
    // The bytes of the T-2 league are kept in memory so that they can be laid down again before
    // each opening and compared after it.
    const QByteArray delivered = FileBytes(league.leaguePath());
    ::Run.DatabasePath = path;
    ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + TestLeague::Key;
    LeagueConnection();
    CloseDatabases();
    ASSERT_TRUE(LeaveCrashedCommit(path, TestLeague::Key));
    const QByteArray crashJournal = FileBytes(journal);
    // Puts the folder back to the moment of delivery: nothing left of earlier openings, the T-2
    // league in place and, when asked for, the crashed T-1 journal beside it.
    const auto lay = [&](bool withJournal) {
        for (const QString& f : folder.entryList({"Tour.mdb*"}, QDir::Files | QDir::Hidden))
            QFile::remove(folder.filePath(f));
        league.WriteFile(QStringLiteral("Sauvegarde/Tour.mdb"), delivered);
        if (withJournal)
            league.WriteFile(QStringLiteral("Sauvegarde/Tour.mdb-journal"), crashJournal);
    };
    // Reads the league as one string, the turn, a bar, then the club names in row order, as in
    // "T-2|" followed by names joined with commas. A DbError comes back as its message, so a
    // failed opening shows in the comparison. The databases are closed on both ways out, so the
    // next call opens the file afresh.
    const auto rows = [] {
        try {
            auto db = LeagueConnection();
            const QString read = db->Scalar("SELECT TurnID FROM tblMultiLeagueInfos").toString() + QLatin1Char('|')
                                 + db->Scalar("SELECT group_concat(Nom, ',') FROM (SELECT Nom FROM tblTeam ORDER BY rowid)")
                                       .toString();
            CloseDatabases();
            return read;
        } catch (const DbError& e) {
            CloseDatabases();
            return e.message();
        }
    };

    // The reads the check adds: past those of the same opening with no journal beside the league.
    const auto openingReads = [&](bool withJournal) {
        lay(withJournal);
        // No fault is set on this one, so the opening goes through and only its reads are counted.
        FailingEngineFile counted(path);
        const QString read = rows();
        return std::make_pair(read, counted.reads());
    };
    // The same opening is counted without and with the journal. Both must give the same rows, so
    // the difference in reads is the cost of the check and not of different content.
    const auto [deliveredRows, plain] = openingReads(false);
    const auto [rowsBesideJournal, reads] = openingReads(true);
    // Takes the note of the journal set aside by the counted opening, so that it is not still
    // waiting when the faulty openings begin.
    ASSERT_TRUE(TakeSetAsideJournal());
    ASSERT_TRUE(deliveredRows.startsWith(QStringLiteral("T-2|"))) << deliveredRows.toStdString();
    ASSERT_EQ(rowsBesideJournal, deliveredRows);
    ASSERT_GE(reads - plain, 50) << "the check reads every page";
    std::printf("[ points   ] %d reads of the opening, %d of them the check's\n", reads, reads - plain);

    // Points inside the check's reads, away from their ends: few reads follow it (the league's
    // first bytes, for its record).
    constexpr int kPoints = 6;
    // First a disk that fails a single read, then one that fails each read from that point on. The
    // manager must be told the same in both.
    for (const bool forGood : {false, true}) {
        for (int k = 1; k <= kPoints; ++k) {
            // Spreads six points evenly inside the check's reads. With plain = 20 and reads = 160
            // they are 40, 60, 80, 100, 120 and 140. The product is taken before the integer
            // division, so at the least allowed difference, 50, they still fall 7 to 42 reads
            // after plain.
            const int n = plain + k * (reads - plain) / (kPoints + 1);
            SCOPED_TRACE(testing::Message() << (forGood ? "from" : "at") << " read " << n << " of " << reads);
            lay(true);
            run.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Ouverture"));
            {
                // The fault lasts only as long as this block; the reading of the rows further down
                // relies on the disk being whole again.
                FailingEngineFile failing(path);
                if (forGood)
                    failing.failFrom(FailingEngineFile::Fault::Read, n);
                else
                    failing.failAt(FailingEngineFile::Fault::Read, n);
                EXPECT_FALSE(OpenPickedLeague(path));
                // Makes sure the fault really struck. Without this, a point past the last read
                // would leave the refusal unexplained.
                EXPECT_TRUE(failing.failed());
            }
            ASSERT_TRUE(run.dialogs.allAnswered());
            const QStringList aside = folder.entryList({"Tour.mdb-journal.ecarte-*"}, QDir::Files | QDir::Hidden);
            ASSERT_EQ(aside.size(), 1);
            EXPECT_EQ(run.dialogs.shown().back().text.toStdString(),
                      QStringLiteral("Impossible de lire le fichier ligue « %1 » : %2 Un journal laissé par un arrêt "
                                     "brutal du programme a été mis de côté sous le nom « %3 ».")
                          .arg(QDir::toNativeSeparators(path), LeagueEngineMessage(SQLITE_IOERR),
                               QDir::toNativeSeparators(folder.filePath(aside.front())))
                          .toStdString());
            // Setting the journal aside changes its name and not its content, even when the check
            // that follows fails.
            EXPECT_TRUE(FileBytes(folder.filePath(aside.front())) == crashJournal);
            EXPECT_TRUE(FileBytes(path) == delivered);
            EXPECT_TRUE(FileBytes(journal).isEmpty()) << "nothing at the journal's name";
            // The same league that was just refused now opens and gives the rows counted at the
            // beginning, so the failed opening did it no harm.
            EXPECT_EQ(rows(), deliveredRows) << "on a mended disk";
            EXPECT_EQ(TakeSetAsideJournal(), std::nullopt) << "the journal was told once, at its opening";
        }
    }
    EXPECT_FALSE(run.ended);
}

TEST_F(StartupTest, OpeningChecksTheIdentityFileTheVersionAndTheTurn)
{
    // Each case is one opening with its own identity file and version. The identity fields used
    // here are the club at 0, the league's identifier at 3, the turn at 4, the mark of generated
    // actions at 5 and the mark of a turn to process at 6. A league behind on the turn goes from
    // T-1, True, False to T-2, False, True in the last three.
    struct Case {
        const char* name;
        QStringList identity;  // Montreal's identity file; empty: none
        // A Value and not a string, because null and empty differ: a league with no version at all
        // opens without a box, while an empty version is refused like a wrong one.
        Value exeVersion;
        // The boxes in the order they must appear. A foreign identity file alone gives a box and
        // lets the league open; with a wrong version as well, both boxes come, so the first does
        // not cut the checks short.
        std::vector<std::pair<QString, QString>> boxes;  // title, text
        bool opens;
        bool ends;
        QStringList identityAfter;  // empty: unchanged
    } cases[] = {
        {"same turn", {"Montreal", "m@h", "False", "L-1", "T-2", "False", "True"}, "3.01", {}, true, false, {}},
        {"no identity file", {}, "3.01", {{"Fichier IDT manquant", kNoIdentity}}, false, true, {}},
        {"other league", {"Montreal", "m@h", "False", "L-9", "T-2", "False", "False"}, "3.01",
         {{"Fichier IDT corrompu", kOtherLeague}}, true, false, {}},
        {"version 3.0.1", {"Montreal", "m@h", "False", "L-1", "T-2", "False", "False"}, "3.0.1",
         {{"Erreur EXE", kWrongVersion}}, false, true, {}},
        {"version 3.1", {"Montreal", "m@h", "False", "L-1", "T-2", "False", "False"}, "3.1",
         {{"Erreur EXE", kWrongVersion}}, false, true, {}},
        {"empty version", {"Montreal", "m@h", "False", "L-1", "T-2", "False", "False"}, "",
         {{"Erreur EXE", kWrongVersion}}, false, true, {}},
        {"null version", {"Montreal", "m@h", "False", "L-1", "T-2", "False", "False"}, Value(), {}, true, false, {}},
        {"other league and wrong version", {"Montreal", "m@h", "False", "L-9", "T-2", "False", "False"}, "3.1",
         {{"Fichier IDT corrompu", kOtherLeague}, {"Erreur EXE", kWrongVersion}}, false, true, {}},
        {"new turn after a generated one", {"Montreal", "m@h", "False", "L-1", "T-1", "True", "False"}, "3.01", {},
         true, false, {"Montreal", "m@h", "False", "L-1", "T-2", "False", "True"}},
        {"same turn, actions generated", {"Montreal", "m@h", "False", "L-1", "T-2", "True", "False"}, "3.01",
         {{"Impossible de générer", kGenerated}}, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file of the previous case has to go, or the case without an identity file would find
        // one.
        QFile::remove(league.path(IdentityRelative("Ligue", "Montreal")));
        if (!c.identity.isEmpty())
            WriteIdentity(league, "Montreal", c.identity);
        league.SetLeagueInfos({{"EXEVersion", c.exeVersion}});
        ResetShellServices();
        // The flag and the club are cleared between cases, so what is checked below comes from
        // this opening alone.
        run.ended = false;
        ::Run.UserTeam.clear();
        for (const auto& [title, text] : c.boxes)
            run.dialogs.expectBox(MsgAnswer::OK, title, text);

        EXPECT_EQ(OpenPickedLeague(league.leaguePath()), c.opens);
        EXPECT_EQ(run.ended, c.ends);
        EXPECT_TRUE(run.dialogs.allAnswered());
        EXPECT_EQ(::Run.NomLigue, "Ligue");
        if (!c.identity.isEmpty()) {
            // Holds for the refused versions too: the club is taken from the identity file before
            // the version ends the run.
            EXPECT_EQ(::Run.UserTeam, "Montreal");
        }
        // A missing file reads as an empty list, so the case without an identity file also checks
        // that the opening did not create one.
        EXPECT_EQ(ReadIdentity(league, "Montreal"), c.identityAfter.isEmpty() ? c.identity : c.identityAfter);
        if (c.opens && !c.identityAfter.isEmpty()) {
            EXPECT_FALSE(::Run.ActionsGeneratedFlag);
            EXPECT_TRUE(::Run.ProcessTurnFlag);
        }
    }
    // Missing-file and version boxes carry the error icon only where the desk shows one.
    for (const ScriptedDialogs::Shown& s : run.dialogs.shown()) {
        const bool critical = s.title == "Fichier IDT manquant" || s.title == "Fichier IDT corrompu";
        EXPECT_EQ(s.icon, critical ? MsgIcon::Critical : MsgIcon::None) << s.title.toStdString();
    }
}

TEST_F(StartupTest, StartScreenStaysWhenTheDialogIsCancelledAndQuitEndsTheRun)
{
    MDIForm1 desk;
    frmDepart depart;
    EXPECT_EQ(depart.windowTitle(), "Rinkovar Quillmere");
    // The window is only shown here; the code goes on at once, so the clicks below can be plain
    // calls without a watcher.
    depart.ShowModal();
    // A file dialog answered with nullopt is one the manager cancelled.
    run.dialogs.expectFile(std::nullopt, QStringLiteral("Charger une partie..."));
    QTest::mouseClick(depart.Command5, Qt::LeftButton);
    ASSERT_EQ(run.dialogs.fileDialogs().size(), 1u);
    const FileDialogRequest& request = run.dialogs.fileDialogs().front();
    EXPECT_EQ(request.filter, "Fichiers Quillmere MultiJoueur (*.mdb)|*.mdb");
    EXPECT_EQ(request.initialName, league.path("Sauvegarde/*.mdb"));
    EXPECT_TRUE(request.mustExist);
    EXPECT_TRUE(depart.isVisible());
    EXPECT_FALSE(run.ended);

    // The window has no control box: closing it some other way does nothing.
    depart.close();
    EXPECT_TRUE(depart.isVisible());

    // The hook set by ShellRun records the end of the run in place of stopping the process, which
    // is why the test can go on to look at it.
    QTest::mouseClick(depart.Command7, Qt::LeftButton);
    EXPECT_TRUE(run.ended);
}

TEST_F(StartupTest, FromTheLoadStepToTheDeskWithItsMenus)
{
    WriteIdentity(league, "Montreal", {"Montreal", "m@h", "False", "L-1", "T-2", "False", "False"});
    league.SetSettings({{"TempRound", 20}, {"CurrentYear", 2013}, {"MaxPlafond", 60000000}, {"DGPicIdent", 4}});
    league.Update("tblTeam", {{"MainUserFirstName", "Jean"}, {"MainUserLastName", "Tremblay"}, {"MainUserNickName", "Ti-Jean"}},
                  "Equipe = ?", {"Montreal"});
    league.AddGame(1, 20, "Montreal", "Boston", false);
    league.WriteFile("LocalSettings.mlt", "Sound = True\r\n");
    ::Run.AppFolder.clear();

    MDIForm1 desk;
    desk.showMaximized();
    run.dialogs.expectFile(league.leaguePath(), QStringLiteral("Charger une partie..."));

    // These are set by callbacks that run inside MDIForm_Load and are checked after it returns. A
    // screen that never came up leaves its flag false.
    bool startScreenShown = false, splashShown = false, busyDuringSplash = false, menusHiddenDuringSplash = false;
    QString team, mode;
    // The watchers are nested in the order of the screens: the one for the splash is set before
    // the click that leads to it, since the splash comes and goes during the same call.
    WhenReady([] { return qobject_cast<frmDepart*>(QApplication::activeModalWidget()) != nullptr; }, [&] {
        auto* depart = qobject_cast<frmDepart*>(QApplication::activeModalWidget());
        startScreenShown = true;
        saveShot(depart, "shell-start-screen");
        WhenReady([] { return FindLoadedScreen("frmLoad") != nullptr; }, [&] {
            auto* splash = qobject_cast<frmLoad*>(FindLoadedScreen("frmLoad"));
            splashShown = true;
            // Both flags and the hidden menus are sampled while the splash is up, because by the
            // end of MDIForm_Load they have all changed.
            busyDuringSplash = ::Run.BusyFlag && ::Run.WaitFlag;
            menusHiddenDuringSplash = !desk.findChild<QMenu*>("mnuTeam")->menuAction()->isVisible();
            team = splash->Label2->text();
            mode = splash->Label3->text();
            QTest::mouseClick(splash->Command1, Qt::LeftButton);
        });
        QTest::mouseClick(depart->Command5, Qt::LeftButton);
    });
    // The turn start ends on the newspaper's cover, whose hot area opens the paper.
    RegisterNewspaperScreens();
    bool coverShown = false;
    WhenReady([] { return FindLoadedScreen("frmCover") != nullptr; }, [&] {
        auto* cover = qobject_cast<frmCover*>(FindLoadedScreen("frmCover"));
        // True only when the turn start is waiting on the cover, not merely when the cover exists.
        coverShown = ::Run.WaitFlag;
        QTest::mouseClick(cover->Label9, Qt::LeftButton);
    });

    // Runs the whole way from the start screen to the newspaper; the callbacks above do their work
    // before it returns.
    desk.MDIForm_Load();

    EXPECT_FALSE(run.ended);
    EXPECT_TRUE(startScreenShown);
    EXPECT_TRUE(coverShown);
    EXPECT_NE(FindLoadedScreen("frmJournal"), nullptr);
    EXPECT_TRUE(splashShown);
    EXPECT_TRUE(busyDuringSplash);
    EXPECT_TRUE(menusHiddenDuringSplash);
    EXPECT_EQ(team, "Équipe : Montreal");
    EXPECT_EQ(mode, "Mode : MultiJoueur Normal");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The folder was cleared in ::Run at the beginning, so this value was found again from the
    // program's environment.
    EXPECT_EQ(::Run.AppFolder, league.folder());
    EXPECT_EQ(::Run.DatabasePath, league.leaguePath());
    EXPECT_EQ(::Run.NomLigue, "Ligue");
    EXPECT_EQ(::Run.UserTeam, "Montreal");
    EXPECT_EQ(::Run.CurrentRound, 20);
    EXPECT_EQ(::Run.SeasonYear, 2013);
    // The league's MaxPlafond is 60000000 and the desk holds a fifth of it, 12000000.
    EXPECT_EQ(::Run.SalaryCeiling, 12000000.0f);
    // The number comes from DGPicIdent: 4 gives DG4.jpg.
    EXPECT_EQ(::Run.GMPicturePath, league.path("Images/CustomGM/DG4.jpg"));
    EXPECT_EQ(::Run.MainUserNickName, "Ti-Jean");
    EXPECT_TRUE(::Run.SoundOn);
    EXPECT_FALSE(::Run.BusyFlag);
    EXPECT_FALSE(::Run.WaitFlag);
    for (const QString& name : MainMenuNames())
        EXPECT_TRUE(desk.findChild<QMenu*>(name)->menuAction()->isVisible()) << name.toStdString();
    EXPECT_TRUE(desk.findChild<QAction*>("mnuTrade")->isVisible());

    // Start screen music, then the splash's, each stopped as its screen goes; the turn start
    // stops the music once more before it opens the newspaper, whose cover plays its effect; the
    // paper stops the music once more as it opens and plays its own (a president who lost faith in
    // his manager: the bad news piece), and the cover's effect stops as the cover goes.
    using E = RecordingAudio::Event;
    const auto file = [&](const char* name) { return league.path(QStringLiteral("Musique/%1.mp3").arg(name)); };
    const std::vector<E> expected{{RecordingAudio::Verb::Play, AudioChannel::Music, file("Depart")},
                                  {RecordingAudio::Verb::Stop, AudioChannel::Music, file("Depart")},
                                  {RecordingAudio::Verb::Play, AudioChannel::Music, file("Load")},
                                  {RecordingAudio::Verb::Stop, AudioChannel::Music, file("Load")},
                                  {RecordingAudio::Verb::Stop, AudioChannel::Music, file("Load")},
                                  {RecordingAudio::Verb::Stop, AudioChannel::Music, file("Load")},
                                  {RecordingAudio::Verb::Play, AudioChannel::Effect, file("Cover")},
                                  {RecordingAudio::Verb::Stop, AudioChannel::Music, file("Load")},
                                  {RecordingAudio::Verb::Play, AudioChannel::Music, file("BadEvent")},
                                  {RecordingAudio::Verb::Stop, AudioChannel::Effect, file("Cover")}};
    // The whole sequence is compared, so an extra or missing stop fails as well. A stop carries
    // the name of the piece last played on its channel, which is why Load appears in several of
    // them.
    EXPECT_EQ(run.audio.events(), expected);

    // Lets the waiting paint and layout events run before the picture is taken.
    QCoreApplication::processEvents();
    saveShot(&desk, "shell-desk");
}

TEST_F(StartupTest, NoIdentityFileEndsTheRunFromTheLoadStep)
{
    // The spelling counts: "Sound = True" in the test of the whole path turns the music on, while
    // this line leaves the sound off, although the league's own settings have Sound true.
    league.WriteFile("LocalSettings.mlt", "sound = true\r\n");
    MDIForm1 desk;
    run.dialogs.expectFile(league.leaguePath());
    run.dialogs.expectBox(MsgAnswer::OK, "Fichier IDT manquant", kNoIdentity);
    WhenReady([] { return qobject_cast<frmDepart*>(QApplication::activeModalWidget()) != nullptr; }, [] {
        QTest::mouseClick(qobject_cast<frmDepart*>(QApplication::activeModalWidget())->Command5, Qt::LeftButton);
    });
    desk.MDIForm_Load();
    EXPECT_TRUE(run.ended);
    EXPECT_FALSE(::Run.SoundOn);
    EXPECT_TRUE(run.audio.events().empty());
    // The league says round 20, but the run ended at the missing identity file, before that
    // setting was taken in.
    EXPECT_EQ(::Run.CurrentRound, 0);
}

TEST(DemoLeagueStart, TheDeskOpensADemoLeagueOnItsClub)
{
    QTemporaryDir folder;
    DemoLeagueOptions options;
    options.folder = folder.path();
    // The week decides which screens the turn start brings up; it also comes back below as the
    // current round.
    options.week = 58;
    options.team = QStringLiteral("NY Igloos");
    options.key = QStringLiteral("cle-de-la-demo");
    QString error;
    ASSERT_TRUE(MakeDemoLeague(options, &error)) << error.toStdString();
    qputenv("ORVALIS_HOME", folder.path().toUtf8());
    qputenv("ORVALIS_LEAGUE_KEY", options.key.toUtf8());
    // Nothing of an earlier test or of making the league may stay behind: open databases are
    // closed and ::Run starts from its initial state.
    CloseDatabases();
    ResetRunState();
    {
        ShellRun run;
        MDIForm1 desk;
        run.dialogs.expectFile(DemoLeagueFilePath(options));
        // The outer watcher answers the start screen, but first sets the one for the splash,
        // because the click on Command5 leads straight to it.
        WhenReady([] { return qobject_cast<frmDepart*>(QApplication::activeModalWidget()) != nullptr; }, [] {
            WhenReady([] { return FindLoadedScreen("frmLoad") != nullptr; },
                      [] { qobject_cast<frmLoad*>(FindLoadedScreen("frmLoad"))->Command1->click(); });
            qobject_cast<frmDepart*>(QApplication::activeModalWidget())->Command5->click();
        });
        // Players on waivers, when the week has some, bring their fax up at the turn start.
        RegisterTurnScreens();
        bool allStarsShown = false;
        // No flag is kept for this screen, since its coming depends on the players of the week; if
        // it does come, it must be closed or the start would wait on it.
        WhenReady([] { return FindLoadedScreen("frmFax") != nullptr; },
                  [] { FindLoadedScreen("frmFax")->findChild<QPushButton*>("Command1")->click(); });
        // Week 58 shows the all-star rosters before the desk opens.
        RegisterCareerScreens();
        WhenReady([] { return FindLoadedScreen("frmAllStarSelect") != nullptr; }, [&allStarsShown] {
            allStarsShown = true;
            FindLoadedScreen("frmAllStarSelect")->findChild<QPushButton*>("Command2")->click();
        });
        // The turn start ends on the newspaper's cover; its hot area opens the paper.
        RegisterNewspaperScreens();
        desk.resize(1100, 640);
        desk.show();
        bool coverShown = false;
        WhenReady([] { return FindLoadedScreen("frmCover") != nullptr; }, [&] {
            coverShown = true;
            saveShot(&desk, "news-cover-turn-start");
            QTest::mouseClick(qobject_cast<frmCover*>(FindLoadedScreen("frmCover"))->Label9, Qt::LeftButton);
        });
        desk.MDIForm_Load();
        EXPECT_TRUE(allStarsShown);
        EXPECT_TRUE(coverShown);
        ASSERT_NE(FindLoadedScreen("frmJournal"), nullptr);
        QCoreApplication::processEvents();
        saveShot(&desk, "news-journal-turn-start");
        EXPECT_FALSE(run.ended);
        EXPECT_EQ(::Run.UserTeam, "NY Igloos");
        EXPECT_EQ(::Run.NomLigue, options.leagueName);
        EXPECT_EQ(::Run.CurrentRound, 58);
        EXPECT_FALSE(::Run.BusyFlag);
        EXPECT_TRUE(desk.findChild<QMenu*>("mnuTeam")->menuAction()->isVisible());
        // The query leaves its row in ::Run.MainRecordset, from which the turn is read on the next
        // line.
        OpenLeagueQuery(QStringLiteral("SELECT * FROM tblMultiLeagueInfos"));
        const QString turn = ::Run.MainRecordset["TurnID"].toString();
        const std::optional<QString> line = ReadIdentityLine(DemoIdentityFilePath(options));
        ASSERT_TRUE(line);
        // The turn is compared with the league's own and not with a fixed text, as it is made
        // along with the demo league.
        EXPECT_EQ(ParseIdentityFields(*line)[4], turn);
    }
}

// On a new program folder the desk first writes its pictures and music; the start screen comes up
// with them all in place, and answers a click made 100 ms after it shows with nothing left to do
// first: no file of the folder is written, or changed, between the screen showing and its end.
TEST(FreshProgramFolder, TheStartScreenAnswersAClickMadeRightAfterItShows)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    qputenv("ORVALIS_HOME", folder.path().toUtf8());
    // Every file of the folder, with its size and the moment it was last written.
    auto written = [&] {
        QStringList files;
        QDirIterator it(folder.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo file(it.next());
            // Size and time are both kept because a file rewritten at the same length would show
            // only in its time.
            files << QStringLiteral("%1 %2 %3").arg(file.filePath()).arg(file.size()).arg(
                         file.lastModified().toMSecsSinceEpoch());
        }
        // The order in which a folder is walked is not fixed; sorted, two lists are equal exactly
        // when the files are.
        files.sort();
        return files;
    };
    {
        ShellRun run;
        MDIForm1 desk;
        desk.show();
        bool clicked = false;
        bool picturesThere = false;
        QStringList shown;
        WhenReady([] { return qobject_cast<frmDepart*>(QApplication::activeModalWidget()) != nullptr; }, [&] {
            picturesThere = QFileInfo::exists(QDir(folder.path()).filePath("Images/Autres/FondDepart.jpg"))
                            && QFileInfo::exists(QDir(folder.path()).filePath("Musique/Depart.mp3"));
            // Taken the moment the start screen is found, before the click is even scheduled, so a
            // write made during the 100 ms counts as well.
            shown = written();
            QTimer::singleShot(100, [&] {
                auto* depart = qobject_cast<frmDepart*>(QApplication::activeModalWidget());
                ASSERT_NE(depart, nullptr);
                // Posted as a user's click is: it waits in the queue if the interface is busy.
                const QPoint at = depart->Command7->rect().center();
                const QPoint global = depart->Command7->mapToGlobal(at);
                // The event is made with new and given up to Qt, which deletes it after delivery.
                // The press and the release are both needed for a click, and the release carries
                // no held button because the button is up by then.
                QCoreApplication::postEvent(depart->Command7, new QMouseEvent(QEvent::MouseButtonPress, at, global,
                                                                              Qt::LeftButton, Qt::LeftButton,
                                                                              Qt::NoModifier));
                QCoreApplication::postEvent(depart->Command7, new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                                              Qt::LeftButton, Qt::NoButton,
                                                                              Qt::NoModifier));
                clicked = true;
            });
        });
        desk.MDIForm_Load();
        // Stops here when the run did not end, since the comparisons below mean something only
        // after the screen has been answered.
        ASSERT_TRUE(run.ended) << "the start screen's Quitter was never answered";
        ASSERT_TRUE(clicked);
        EXPECT_TRUE(picturesThere);
        EXPECT_EQ(written(), shown) << "the desk wrote files once its start screen showed";
    }
}
