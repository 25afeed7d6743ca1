/*
 * Exercises a league database end to end against real temporary files: refused openings, cursor
 * moves and searches, writes through a recordset, nested transactions, the wording of engine
 * errors and the choice of the league key. The fixture makes an encrypted league with four players
 * for each of its tests, and the expected names and counts come from those rows. The other tests
 * build the files or values they need. Two settings belong to the whole process, the log folder
 * source and the key's environment variable, so a test that changes one puts it back before it
 * ends.
 */
#include "platform/DeskLog.h"
#include "platform/LeagueDb.h"
#include "platform/LeagueSettings.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <utility>

namespace {

// A file that cannot be opened gives an empty array, which no real hash equals: even an empty file
// hashes to 32 bytes.
QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// GoogleTest builds a new fixture for each test, so changes made to the four players by one test
// do not reach another.
class LeagueDbTest : public ::testing::Test {
protected:
    // A fatal assertion here keeps the test body from running, so the bodies can use `db` without
    // checking the folder first.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("Ligue.mdb");
        db = LeagueDb::Create(path, "cle-de-test");
        // NOCASE on the text columns is what lets the tests look for "montreal" or "d" and find
        // "Montreal" or "D". The defaults matter too: a row added with only a name must come back
        // with 'NA' and 0.
        db->Exec("CREATE TABLE tblJoueurs (Nom TEXT COLLATE NOCASE DEFAULT '', Equipe TEXT COLLATE NOCASE DEFAULT '', "
                 "Position TEXT COLLATE NOCASE DEFAULT '', Grandeur TEXT COLLATE NOCASE DEFAULT '', "
                 "Overall INTEGER DEFAULT 0, Salaire REAL DEFAULT 0, Injury INTEGER DEFAULT 0, "
                 "InjuryType TEXT COLLATE NOCASE DEFAULT 'NA')");
        // Three players in Montreal and one in Boston, two of them at C. The tests count on this:
        // Montreal by falling Overall reads Alpha 70, Delta 65, Beta 60. A row added here shifts
        // those positions and counts.
        const char* rows[][4] = {{"A.Alpha", "Montreal", "C", "70"}, {"B.Beta", "Montreal", "D", "60"},
                                 {"C.Gamma", "Boston", "C", "80"}, {"D.Delta", "Montreal", "LW", "65"}};
        for (auto& r : rows)
            db->Exec("INSERT INTO tblJoueurs (Nom, Equipe, Position, Overall) VALUES (?, ?, ?, ?)",
                     {r[0], r[1], r[2], QString(r[3]).toInt()});
    }

    // Declared before `db` so that it is destroyed after it: the fixture lets go of the league
    // before the folder holding the file is removed.
    QTemporaryDir dir;
    QString path;
    std::shared_ptr<LeagueDb> db;
};

TEST_F(LeagueDbTest, OpeningFailuresAreReportedWithoutTheKeyAndWriteNothing)
{
    // The fixture lets go of its connection first, so that the bytes hashed are those of a league
    // at rest and the openings below start without it.
    db.reset();
    const QByteArray before = fileHash(path);

    QFile junk(dir.filePath("junk.mdb"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    const QByteArray junkBefore = fileHash(junk.fileName());

    // A wrong key and a file that is no league share one refusal, while a missing file is told
    // apart as not found.
    struct Case { QString file; QString key; QString expect; } cases[] = {
        {path, "mauvaise-cle", "n'est pas une ligue lisible"},
        {junk.fileName(), "cle-de-test", "n'est pas une ligue lisible"},
        {dir.filePath("absent.mdb"), "cle-de-test", "introuvable"},
    };
    for (const Case& c : cases) {
        try {
            LeagueDb::Open(c.file, c.key);
            // A non-fatal failure, so that the remaining cases and the checks on the files still
            // run.
            ADD_FAILURE() << "opened " << c.file.toStdString();
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().contains(c.expect)) << e.message().toStdString();
            EXPECT_FALSE(e.message().contains(c.key)) << "the key must never show";
        }
    }
    EXPECT_EQ(fileHash(path), before);
    EXPECT_EQ(fileHash(junk.fileName()), junkBefore);
    // SQLite creates a missing file by default when it opens one, so a refusal alone would not
    // show that nothing was left on disk.
    EXPECT_FALSE(QFile::exists(dir.filePath("absent.mdb")));

    // The refused attempts must not have spoiled the league for its true key: it still opens with
    // its four rows.
    auto again = LeagueDb::Open(path, "cle-de-test");
    EXPECT_EQ(again->Scalar("SELECT count(*) FROM tblJoueurs").toInt(), 4);
}

TEST_F(LeagueDbTest, CursorWalksFindsAndMoves)
{
    Recordset rs = db->Query("SELECT * FROM tblJoueurs WHERE Equipe = ? ORDER BY Overall DESC", {"montreal"});
    ASSERT_EQ(rs.RecordCount(), 3);
    EXPECT_TRUE(rs.IsUpdatable());
    EXPECT_EQ(rs["Nom"].toString(), "A.Alpha");
    EXPECT_EQ(rs.AbsolutePosition(), 0);
    // From position 0 this lands on position 2, the last of the three rows, so the next MoveNext
    // steps past the end, where reading a field throws.
    rs.Move(2);
    EXPECT_EQ(rs["Nom"].toString(), "B.Beta");
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_THROW(rs["Nom"], DbError);
    // Moving back from past the end is allowed: the last row is position 2, and one step before it
    // is Delta at position 1.
    rs.MoveLast();
    rs.MovePrevious();
    EXPECT_EQ(rs["nom"].toString(), "D.Delta") << "field names ignore case";
    EXPECT_EQ(rs.AbsolutePosition(), 1);

    // The criterion compares as the column does, so a bound "d" finds the position "D".
    rs.FindFirst("Position = ?", {"d"});
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs["Nom"].toString(), "B.Beta");
    rs.MoveFirst();
    // The search covers the rows of this recordset, not the table. Alpha (C) comes first, then
    // Delta (LW), and the third search finds nothing: Beta plays D, and Gamma, the other C, is in
    // Boston and outside the query.
    rs.FindFirst("Position = 'C' OR Position = 'LW'");
    EXPECT_EQ(rs["Nom"].toString(), "A.Alpha");
    rs.FindNext("Position = 'C' OR Position = 'LW'");
    EXPECT_EQ(rs["Nom"].toString(), "D.Delta");
    rs.FindNext("Position = 'C' OR Position = 'LW'");
    EXPECT_TRUE(rs.NoMatch());
    EXPECT_EQ(rs["Nom"].toString(), "D.Delta") << "no match keeps the current row";

    Recordset none = db->Query("SELECT * FROM tblJoueurs WHERE Equipe = ?", {"Nulle part"});
    EXPECT_EQ(none.RecordCount(), 0);
    EXPECT_FALSE(none.HasCurrent());
    EXPECT_THROW(none["Nom"], DbError);
    // Searching an empty result sets NoMatch and does not throw, unlike reading a field from it.
    none.FindFirst("Nom = 'A.Alpha'");
    EXPECT_TRUE(none.NoMatch());
}

TEST_F(LeagueDbTest, ValuesWithQuotesAreBoundNotSpliced)
{
    // The value holds both a single and a double quote, so no way of quoting it by plain splicing
    // would fit it.
    db->Exec("UPDATE tblJoueurs SET Grandeur = ? WHERE Nom = ?", {QString("6' 2\""), "A.Alpha"});
    Recordset rs = db->Query("SELECT * FROM tblJoueurs WHERE Grandeur = ?", {QString("6' 2\"")});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs["Nom"].toString(), "A.Alpha");

    Recordset all = db->Query("SELECT * FROM tblJoueurs ORDER BY Nom");
    // FindFirst takes its own bound values, so its criterion needs the same proof as the query's.
    all.FindFirst("Grandeur = ?", {QString("6' 2\"")});
    ASSERT_FALSE(all.NoMatch());
    EXPECT_EQ(all["Nom"].toString(), "A.Alpha");

    // Spliced into the text this would read Nom = 'x' OR '1'='1' and return all four rows; bound,
    // it is only a name that nobody has.
    Recordset evil = db->Query("SELECT * FROM tblJoueurs WHERE Nom = ?", {QString("x' OR '1'='1")});
    EXPECT_EQ(evil.RecordCount(), 0);
}

TEST_F(LeagueDbTest, EditAddNewAndDeleteWriteTheTableAtOnce)
{
    Recordset rs = db->Query("SELECT * FROM tblJoueurs WHERE Nom = ?", {"C.Gamma"});
    EXPECT_THROW(rs.Set("Overall", 1), DbError) << "a write needs Edit or AddNew";
    rs.Edit();
    rs.Set("Overall", 81);
    rs.Set("Salaire", 1250000.5);
    // Read before Update: the current row already shows 81, while the table receives it with the
    // Update below.
    EXPECT_EQ(rs["Overall"].toInt(), 81) << "the edit buffer is read back";
    rs.Update();
    EXPECT_EQ(db->Scalar("SELECT Overall FROM tblJoueurs WHERE Nom = 'C.Gamma'").toInt(), 81);
    EXPECT_DOUBLE_EQ(rs["Salaire"].toDouble(), 1250000.5);

    Recordset table = db->Query("SELECT * FROM tblJoueurs ORDER BY Nom");
    table.AddNew();
    table.Set("Nom", "E.Epsilon");
    table.Update();
    // The open recordset counts its own new row, 4 then 5, without being queried again.
    EXPECT_EQ(table.RecordCount(), 5);
    Recordset fresh = db->Query("SELECT * FROM tblJoueurs WHERE Nom = 'E.Epsilon'");
    ASSERT_EQ(fresh.RecordCount(), 1);
    EXPECT_EQ(fresh["InjuryType"].toString(), "NA") << "unwritten fields keep the table's defaults";
    EXPECT_EQ(fresh["Overall"].toInt(), 0);
    // The new row stands at the end of the recordset, and the default of a field that was not set
    // must be readable there too, not just in a fresh query.
    table.MoveLast();
    EXPECT_EQ(table["Nom"].toString(), "E.Epsilon");
    EXPECT_EQ(table["InjuryType"].toString(), "NA");

    table.MoveFirst();
    // The count falls from 5 to 4 at once, but the cursor stays where the row was. Reads throw
    // there until it moves, and MoveNext must reach Beta, the very next row, without skipping it.
    table.Delete();
    EXPECT_EQ(table.RecordCount(), 4);
    EXPECT_THROW(table["Nom"], DbError) << "a deleted row can no longer be read";
    table.MoveNext();
    EXPECT_EQ(table["Nom"].toString(), "B.Beta");
    EXPECT_EQ(db->Scalar("SELECT count(*) FROM tblJoueurs WHERE Nom = 'A.Alpha'").toInt(), 0);
}

TEST_F(LeagueDbTest, ComputedResultsAreReadOnlyButFindable)
{
    // A group stands for several table rows, so there is no single one to edit. Its computed
    // column can still be searched: Montreal has 3 players and Boston 1, so only Montreal passes N
    // > 2.
    Recordset rs = db->Query("SELECT Equipe, count(*) AS N FROM tblJoueurs GROUP BY Equipe ORDER BY Equipe");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_FALSE(rs.IsUpdatable());
    EXPECT_THROW(rs.Edit(), DbError);
    rs.FindFirst("N > ?", {2});
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs["Equipe"].toString(), "Montreal");

    // Plain columns of one table are not enough to make a result updatable: the union gives Alpha
    // and Gamma for C and Beta for D, and stays read-only.
    Recordset both = db->Query("SELECT Nom FROM tblJoueurs WHERE Position = 'C' UNION ALL "
                               "SELECT Nom FROM tblJoueurs WHERE Position = 'D'");
    EXPECT_EQ(both.RecordCount(), 3);
    EXPECT_FALSE(both.IsUpdatable());
}

TEST_F(LeagueDbTest, TransactionsCommitRollBackAndNest)
{
    {
        // No Commit is called: leaving the scope normally commits.
        Transaction tx(*db);
        db->Exec("UPDATE tblJoueurs SET Overall = 1 WHERE Nom = 'A.Alpha'");
    }
    EXPECT_EQ(db->Scalar("SELECT Overall FROM tblJoueurs WHERE Nom = 'A.Alpha'").toInt(), 1);

    try {
        // Here the scope is left by an exception, which rolls the change back, so the value stays
        // at the 1 committed above.
        Transaction tx(*db);
        db->Exec("UPDATE tblJoueurs SET Overall = 2 WHERE Nom = 'A.Alpha'");
        throw DbError("échec au milieu");
    } catch (const DbError&) {
    }
    EXPECT_EQ(db->Scalar("SELECT Overall FROM tblJoueurs WHERE Nom = 'A.Alpha'").toInt(), 1);

    {
        Transaction outer(*db);
        db->Exec("UPDATE tblJoueurs SET Overall = 3 WHERE Nom = 'A.Alpha'");
        try {
            // The inner failure undoes only its own change. It is caught inside the outer scope,
            // which is still open at depth 1 and commits as it ends: Alpha keeps 3 and Beta goes
            // back to 60.
            Transaction inner(*db);
            db->Exec("UPDATE tblJoueurs SET Overall = 4 WHERE Nom = 'B.Beta'");
            throw DbError("échec interne");
        } catch (const DbError&) {
        }
        EXPECT_EQ(db->TransactionDepth(), 1);
    }
    EXPECT_EQ(db->TransactionDepth(), 0);
    EXPECT_EQ(db->Scalar("SELECT Overall FROM tblJoueurs WHERE Nom = 'A.Alpha'").toInt(), 3);
    EXPECT_EQ(db->Scalar("SELECT Overall FROM tblJoueurs WHERE Nom = 'B.Beta'").toInt(), 60);
}

TEST(ValueTest, ConversionsFollowTheOriginal)
{
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where rounding half up
    // would give 3 and 4.
    EXPECT_EQ(Value(2.5).toInt(), 2);
    EXPECT_EQ(Value(3.5).toInt(), 4);
    EXPECT_EQ(Value(-2.5).toInt(), -2);
    EXPECT_EQ(Value().toInt(), 0);
    EXPECT_EQ(Value().toString(), "");
    EXPECT_TRUE(Value(true).toBool());
    EXPECT_EQ(Value(true).toInt(), 1);
    EXPECT_EQ(Value("12").toInt(), 12);
    EXPECT_TRUE(Value("True").toBool());
    // An integer and a real compare by their number, not by their type.
    EXPECT_TRUE(Value(1) == Value(1.0));
}

}  // namespace

TEST_F(LeagueDbTest, EngineErrorsReachTheManagerInFrenchWithWhatToDo)
{
    // The four names differ, so the index can be built, and inserting Alpha again is then refused
    // by the engine.
    db->Exec("CREATE UNIQUE INDEX ux_nom ON tblJoueurs (Nom)");
    try {
        db->Exec("INSERT INTO tblJoueurs (Nom) VALUES (?)", {"A.Alpha"});
        FAIL() << "a duplicate key was accepted";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains("La modification est refusée")) << e.message().toStdString();
        // The engine's own English wording must not leak into the message.
        EXPECT_FALSE(e.message().contains("constraint", Qt::CaseInsensitive)) << e.message().toStdString();
    }
    EXPECT_TRUE(LeagueEngineMessage(8 /* read-only */).startsWith("Le fichier ligue est en lecture seule"));
    EXPECT_TRUE(LeagueEngineMessage(11 /* corrupt */).startsWith("Le fichier ligue est endommagé"));
    EXPECT_TRUE(LeagueEngineMessage(5 /* busy */).startsWith("Le fichier ligue est utilisé par un autre programme"));
    EXPECT_TRUE(LeagueEngineMessage(13 /* full */).startsWith("Le disque est plein"));
    // A code shown is named as the engine's: "13" alone reads as the system's EACCES.
    EXPECT_EQ(LeagueEngineMessage(20 /* mismatch */).toStdString(),
              "Le fichier ligue a répondu par une erreur (code 20 du moteur des ligues). Relancez le programme ; si "
              "l'erreur revient, demandez une nouvelle copie du fichier à votre commissaire.");
    // A rule the file keeps itself refused the change: no value was doubled or missing.
    db->Exec("CREATE TRIGGER tr_refus BEFORE UPDATE ON tblJoueurs BEGIN SELECT RAISE(ABORT, 'non'); END");
    try {
        // This update would also double B.Beta under the unique index, but a BEFORE trigger fires
        // ahead of that check. The message must therefore speak of the file's rule and not of a
        // double.
        db->Exec("UPDATE tblJoueurs SET Nom = ?", {"B.Beta"});
        ADD_FAILURE() << "the trigger let the change through";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains("règle enregistrée dans le fichier ligue lui-même")) << e.message().toStdString();
        EXPECT_FALSE(e.message().contains("double")) << e.message().toStdString();
    }
    db->Exec("DROP TRIGGER tr_refus");
    // With a log folder that does not exist, the message cannot send the manager to the log, so it
    // carries the engine's code itself. 2067 is SQLite's extended code for a unique violation: 19
    // + 8 × 256.
    const auto previous = SetDeskLogFolderSource([] { return QStringLiteral("/dossier/introuvable"); });
    try {
        db->Exec("INSERT INTO tblJoueurs (Nom) VALUES (?)", {"A.Alpha"});
        ADD_FAILURE() << "a duplicate key was accepted";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message().toStdString(),
                  "Instruction refusée : La modification est refusée : elle laisserait une valeur en double ou manquante "
                  "dans le fichier ligue. Détail : code d'erreur 2067 du moteur des ligues.");
    }
    SetDeskLogFolderSource(previous);
}

TEST_F(LeagueDbTest, AnEngineErrorTellsTheManagerWhatToDoAndLogsTheStatementOnOneLine)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The source refers to `folder`, a local, so the previous one must be back before this test
    // returns. No fatal assertion may come between the two calls, since it would return early.
    const auto previous = SetDeskLogFolderSource([&] { return folder.path(); });
    // The second statement holds a line break, which the log must turn into a space: two errors,
    // exactly two lines.
    const QString statements[] = {QStringLiteral("SELECT Bogus FROM tblJoueurs"),
                                  QStringLiteral("UPDATE tblAbsente\nSET Nom = 'x'")};
    for (const QString& sql : statements) {
        try {
            db->Exec(sql);
            ADD_FAILURE() << "accepted: " << sql.toStdString();
        } catch (const DbError& e) {
            // The box: what happened, what to do and where the detail is; never the statement.
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Requête refusée : La requête ne convient pas à ce "
                                                              "fichier ligue")))
                << e.message().toStdString();
            EXPECT_TRUE(e.message().endsWith(QStringLiteral("Le détail est noté dans Orvalis.log, dans le dossier du "
                                                            "programme.")))
                << e.message().toStdString();
            EXPECT_FALSE(e.message().contains(QStringLiteral("tblAbsente"))) << e.message().toStdString();
            EXPECT_FALSE(e.message().contains(QStringLiteral("Bogus"))) << e.message().toStdString();
        }
    }
    SetDeskLogFolderSource(previous);

    QFile log(QDir(folder.path()).filePath(QStringLiteral("Orvalis.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << lines.join("|").toStdString();
    // An entry is five fields split by tabs. The statement and the engine's English reason, kept
    // out of the message, are found here in the third and fourth.
    const QStringList first = lines[0].split(QLatin1Char('\t'));
    ASSERT_EQ(first.size(), 5) << lines[0].toStdString();
    EXPECT_EQ(first[1], QStringLiteral("Requête refusée"));
    EXPECT_EQ(first[2], QStringLiteral("SELECT Bogus FROM tblJoueurs"));
    EXPECT_EQ(first[3], QStringLiteral("no such column: Bogus"));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("UPDATE tblAbsente SET Nom = 'x'"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("no such table: tblAbsente"))) << lines[1].toStdString();
}

// Two folders' settings of one size, read in turn by one process: each gives its own key, every
// time, though the bytes of both go through the same numbers of open files.
TEST(LeagueKeyTest, EachFolderGivesItsOwnKeyReadInTurn)
{
    QTemporaryDir a, b;
    for (const auto& [dir, key] : {std::pair{&a, "cle-AAAA"}, std::pair{&b, "cle-BBBB"}}) {
        // Each file is closed, and its bytes written out, as the loop's scope ends, before any key
        // is read. Both files are 19 bytes long, so their size cannot tell them apart.
        QFile ini(QDir(dir->path()).filePath(QStringLiteral("Orvalis.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QByteArray("LeagueKey=") + key + '\n');
    }
    // A key in the environment comes before both folders' and would make the readings below wrong,
    // so it is set aside and put back at the end.
    const QByteArray saved = qgetenv("ORVALIS_LEAGUE_KEY");
    qunsetenv("ORVALIS_LEAGUE_KEY");
    int wrong = 0;
    for (int round = 0; round < 300; ++round) {
        wrong += LeagueKey(a.path()) != QStringLiteral("cle-AAAA");
        wrong += LeagueKey(b.path()) != QStringLiteral("cle-BBBB");
    }
    EXPECT_EQ(wrong, 0) << "keys of the other folder, in 600 readings";
    if (!saved.isEmpty())
        qputenv("ORVALIS_LEAGUE_KEY", saved);
}

// The key a folder's settings give, read from the bytes of its Orvalis.ini as the settings reader
// reads a file: plain, quoted, in its section; the environment's key comes first.
TEST(LeagueKeyTest, TheFoldersSettingsGiveTheKeyUnlessTheEnvironmentDoes)
{
    const QByteArray saved = qgetenv("ORVALIS_LEAGUE_KEY");
    qunsetenv("ORVALIS_LEAGUE_KEY");
    // The key given when neither the environment nor a folder names one. The cases whose settings
    // hold no usable key expect this value.
    const QString shipped = LeagueKey(QString());
    // A section's name matches in any case but a key's does not: [general] is read, leaguekey is
    // ignored. %4B is the letter K, so League%4Bey names LeagueKey. Quotes keep the blanks around
    // a value, which are otherwise trimmed.
    struct Case {
        const char* ini;
        QString key;
    } cases[] = {
        {"LeagueKey=cle-du-dossier\n", QStringLiteral("cle-du-dossier")},
        {"[General]\r\nLeagueKey=\"une clé, avec virgule\"\r\n", QStringLiteral("une clé, avec virgule")},
        {"[Autre]\nLeagueKey=ailleurs\n", shipped},
        {"LeagueKey=\n", shipped},
        // As the settings reader reads them: a comment, blanks, the last of two, the general
        // section wherever it comes back, escapes, a key's case.
        {"; LeagueKey=commentaire\nLeagueKey = cle-espacee ; note\r\n", QStringLiteral("cle-espacee")},
        {"LeagueKey=premiere\nLeagueKey=derniere\n", QStringLiteral("derniere")},
        {"\xEF\xBB\xBF[Autre]\nLeagueKey=ailleurs\n[general]\nLeague%4Bey=\"  a\\\"b \"\n[Autre]\n", QStringLiteral("  a\"b ")},
        {"leaguekey=casse\n", shipped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        QTemporaryDir dir;
        QFile ini(QDir(dir.path()).filePath(QStringLiteral("Orvalis.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(c.ini);
        // QFile buffers its writes, so the file is closed before LeagueKey reads it.
        ini.close();
        EXPECT_EQ(LeagueKey(dir.path()), c.key);
        // Set for each case in turn, so the environment is shown to win over a folder with a key
        // and over one without. It is unset again before the next case reads its folder.
        qputenv("ORVALIS_LEAGUE_KEY", "cle-de-l-environnement");
        EXPECT_EQ(LeagueKey(dir.path()), QStringLiteral("cle-de-l-environnement"));
        qunsetenv("ORVALIS_LEAGUE_KEY");
    }
    if (!saved.isEmpty())
        qputenv("ORVALIS_LEAGUE_KEY", saved);
}

// A league's name comes from outside: whatever the refusal, it reaches the box escaped, never as
// the raw characters that would move the text around or clear a terminal.
TEST(LeagueDbNames, ALeaguesNameIsShownEscapedInEveryRefusal)
{
    QTemporaryDir dir;
    // An escape sequence that clears a terminal, and U+202E, which reverses the direction of the
    // text after it. No file of this name is made, so opening it is refused as missing.
    const QString name = dir.filePath(QStringLiteral("a\x1b[2J\u202e.mdb"));
    const QString junk = dir.filePath(QStringLiteral("b\x07.mdb"));
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    // Three different refusals that each show the path: no such file, a file that is no league,
    // and a creation where a file already stands.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"missing", [&] { LeagueDb::Open(name, QStringLiteral("cle")); }},
        {"no league", [&] { LeagueDb::Open(junk, QStringLiteral("cle")); }},
        {"standing", [&] { LeagueDb::Create(junk, QStringLiteral("cle")); }},
    };
    for (const auto& [what, open] : cases) {
        SCOPED_TRACE(what);
        try {
            open();
            ADD_FAILURE() << "opened";
        } catch (const DbError& e) {
            // Control and format characters are refused by category, so a raw line break in the
            // message would fail here as well.
            for (const QChar c : e.message())
                EXPECT_FALSE(c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
                    << "raw U+" << std::hex << unsigned(c.unicode()) << " in " << e.message().toStdString();
            // Dropping the characters would satisfy the loop above; their written form must also
            // appear, \x1b for the missing league and \x07 for the other two.
            EXPECT_TRUE(e.message().contains(QStringLiteral("\\x1b")) || e.message().contains(QStringLiteral("\\x07")))
                << e.message().toStdString();
        }
    }
}
