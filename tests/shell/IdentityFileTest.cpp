/*
 * Checks how a club's identity file is encoded, parsed, named, and used to bind a desk's run to
 * that club. The IdentityLine tests call the text and path functions directly. The
 * IdentityFileTest fixture instead writes a file into a temporary league, calls
 * ProcessIdentityFile or RewriteIdentityFile with a mode word, then looks at the global Run, the
 * league's tables and the file. The league's current turn and its turn-start mark feed those
 * results, so both must be set before the call. Dialogs are scripted ahead of the call that shows
 * them, and an ended run is recorded in run.ended.
 */
#include "ShellTestSupport.h"

#include "data/LeagueSchema.h"
#include "data/RunState.h"
#include "desk/FileScramble.h"
#include "desk/IdentityFile.h"
#include "desk/TurnStartMark.h"
#include "platform/SaveFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include <sys/resource.h>

namespace {

// Shared by the default fields and the expectations, so a test can tell that the address in
// tblMultiGM came from the file.
const QString kEmail = QStringLiteral("jean.tremblay@courriel.example");

// The parameters are not in file order: field 3 comes first because most callers vary it, while
// the club (field 1) and the turn (field 5) come last. The file's order is club, e-mail, field 3,
// league identifier, turn, field 6, field 7. The e-mail and "L-1" are fixed here.
QStringList fields(const char* f3, const char* f6 = "False", const char* f7 = "False", const char* team = "Montreal",
                   const char* f5 = "T-1")
{
    return {QString::fromLatin1(team), kEmail, QString::fromLatin1(f3), QStringLiteral("L-1"),
            QString::fromLatin1(f5), QString::fromLatin1(f6), QString::fromLatin1(f7)};
}

// Gives the raw stored bytes, still scrambled, for before-and-after comparisons. A file that
// cannot be opened gives the same empty result as an empty file.
QByteArray identityFileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test gets a fresh league and run. The league that SetUpLeague builds carries identifier
// "L-1" and turn "T-2", which the expectations below rely on. Members are destroyed in reverse
// order, so run goes before league.
class IdentityFileTest : public ::testing::Test {
protected:
    // The league name is part of the file name: with "Ligue", Montreal's file is
    // Sauvegarde/Ligue_Montreal.Idt. It must match the name used by the IdentityRelative calls
    // below.
    void SetUp() override
    {
        SetUpLeague(league);
        ::Run.NomLigue = QStringLiteral("Ligue");
    }
    TestLeague league;
    ShellRun run;
};

}  // namespace

// The parser is lenient: it returns seven entries whatever the line holds, filling those it did
// not reach with empty strings. A line cut after field 5 therefore gives five values and two empty
// ones.
TEST(IdentityLine, ParserReadsSevenFieldsAndStopsAtTheEndOfTheLine)
{
    struct Case {
        const char* name;
        QString line;
        QStringList expected;
    } cases[] = {
        {"complete", "@@@Montreal@@@a@b.c@@@True@@@L-1@@@T-5@@@False@@@True@@@",
         {"Montreal", "a@b.c", "True", "L-1", "T-5", "False", "True"}},
        {"empty e-mail", "@@@Montreal@@@@@@Vrai@@@L-1@@@T-5@@@False@@@True@@@",
         {"Montreal", "", "Vrai", "L-1", "T-5", "False", "True"}},
        {"single @ and @@ inside a field", "@@@NY Igloos@@@x@@y@z@@@False@@@L@@@T@@@True@@@False@@@",
         {"NY Igloos", "x@@y@z", "False", "L", "T", "True", "False"}},
        {"no closing mark on the last field", "@@@Montreal@@@m@h@@@True@@@L-1@@@T-5@@@False@@@True",
         {"Montreal", "m@h", "True", "L-1", "T-5", "False", "True"}},
        {"line cut after field 5", "@@@Montreal@@@m@h@@@True@@@L-1@@@T-5",
         {"Montreal", "m@h", "True", "L-1", "T-5", "", ""}},
        {"empty line", "", {"", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseIdentityFields(c.line), c.expected) << c.name;
        // The second argument caps the count, so 3 gives the first three fields, which must equal
        // the start of the full result.
        EXPECT_EQ(ParseIdentityFields(c.line, 3), c.expected.mid(0, 3)) << c.name;
    }
    const QStringList f{"Montreal", "", "True", "L-1", "T-5", "False", "True"};
    // An empty field leaves two marks side by side: the empty e-mail shows as six "@" between
    // Montreal and True. The parser has to read them as two marks, not one.
    EXPECT_EQ(BuildIdentityLine(f), "@@@Montreal@@@@@@True@@@L-1@@@T-5@@@False@@@True@@@");
    EXPECT_EQ(ParseIdentityFields(BuildIdentityLine(f)), f);
}

// Fixes the stored format byte for byte, so that a change in the text encoding or in the
// scrambling shows up here. The last check covers characters outside the code page: one with no
// near form becomes "?", and the barred L becomes a plain "L".
TEST(IdentityLine, StoredBytesAreTheWindows1252LineMovedDownByTheScrambleAmountThenCrLf)
{
    const QString plain = QStringLiteral("@@@Québec@@@");
    const std::optional<QByteArray> stored = EncodeIdentityBytes(plain);
    ASSERT_TRUE(stored);
    QByteArray expected;
    // The literal is split after \xE9 because a hex escape takes in as many hex digits as follow,
    // and "b", "e" and "c" are all hex digits.
    for (unsigned char b : QByteArray("@@@Qu\xE9"
                                      "bec@@@"))
        expected.append(static_cast<char>(b - kFileScrambleAmount));
    // The line end is appended after the shift: CR and LF are stored as they are, which lets a
    // reader find the end of the line before decoding it.
    expected.append("\r\n");
    EXPECT_EQ(*stored, expected);
    EXPECT_EQ(DecodeIdentityBytes(*stored), plain);
    // Only the first line counts; a bare LF ends it too.
    EXPECT_EQ(DecodeIdentityBytes(*stored + FileScramble("@@@Autre@@@") + "\r\n"), plain);
    EXPECT_EQ(DecodeIdentityBytes(FileScramble("@@@A@@@") + "\n"), "@@@A@@@");
    // A character without a Windows-1252 byte is stored in its closest form.
    EXPECT_EQ(DecodeIdentityBytes(*EncodeIdentityBytes(QStringLiteral("@@@\u4E2D\u0141@@@"))), "@@@?L@@@");
}

// A refused name gives an empty path instead of a corrected one, so callers must treat an empty
// path as no file.
TEST(IdentityLine, NamesThatCouldLeaveTheLeagueFolderAreRefused)
{
    // The rule is the one the demo maker names its files by (platform/SafeFileName.h): every
    // club's key and the league names in use pass it.
    ::Run.AppFolder = QStringLiteral("/desk");
    for (const QString& team : TeamKeys())
        EXPECT_EQ(IdentityFilePath("Quillmere", team), "/desk/Sauvegarde/Quillmere_" + team + ".Idt") << team.toStdString();
    EXPECT_EQ(IdentityFilePath("Ligue 2013-14", "NY Igloos"), "/desk/Sauvegarde/Ligue 2013-14_NY Igloos.Idt");
    EXPECT_EQ(IdentityFilePath("../Ligue", "Montreal"), "");
    EXPECT_EQ(IdentityFilePath("Ligue", "a/../../b"), "");
    // What the desk's rule let through before it was the maker's too: no name, a control
    // character (at a NUL the system's calls stop), brackets.
    EXPECT_EQ(IdentityFilePath("", "Montreal"), "");
    // QString keeps the NUL as an ordinary character, so this name is seven characters long and
    // reaches the check whole.
    EXPECT_EQ(IdentityFilePath(QStringLiteral("Ligue") + QChar(0) + QStringLiteral("x"), "Montreal"), "");
    EXPECT_EQ(IdentityFilePath("Ligue[1]", "Montreal"), "");
}

// The arguments are the mode, the fields just read, the run's club and the league's turn. The
// input club is Boston and the run's is Montreal, which shows which modes replace field 1:
// CreateGM and DisableFirstTurn do, the other two keep Boston. An empty list means the mode writes
// nothing, and "createGM" shows that case matters.
TEST(IdentityLine, EachWritingModeStoresItsOwnFields)
{
    const QStringList read{"Boston", "a@b", "Vrai", "L-1", "T-1", "True", "True"};
    struct Case {
        const char* mode;
        QStringList written;
    } cases[] = {
        {"ActionsFileFinish", {"Boston", "a@b", "Vrai", "L-1", "T-1", "True", "False"}},
        {"UpdateNewTurn", {"Boston", "a@b", "Vrai", "L-1", "T-9", "False", "True"}},
        {"CreateGM", {"Montreal", "a@b", "False", "L-1", "T-9", "False", "True"}},
        {"DisableFirstTurn", {"Montreal", "a@b", "False", "L-1", "T-9", "True", "False"}},
        {"Start", {}},
        {"createGM", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IdentityFieldsToWrite(QString::fromLatin1(c.mode), read, "Montreal", "T-9"), c.written) << c.mode;
}

// Boston must win because it sorts first, not because of when its file was written, so the files
// are written in reverse order.
TEST_F(IdentityFileTest, StartBindsTheRunToTheFileOfTheFirstClubInEquipeOrder)
{
    WriteIdentity(league, "Toronto", fields("False", "False", "False", "Toronto"));
    // Montreal's values differ from Boston's where it counts: field 6 "True" would set
    // ActionsGeneratedFlag and "T-2" would clear NewTurnFlag, so binding to the wrong file fails
    // the checks below.
    WriteIdentity(league, "Montreal", fields("True", "True", "True", "Montreal", "T-2"));
    WriteIdentity(league, "Boston", fields("Vrai", "False", "False", "Boston", "T-1"));

    ProcessIdentityFile("Start");

    EXPECT_FALSE(::Run.IdentityMissingFlag);
    EXPECT_EQ(::Run.UserTeam, "Boston");
    EXPECT_TRUE(::Run.FileFound);
    EXPECT_TRUE(::Run.FirstTurnFlag);
    EXPECT_FALSE(::Run.ActionsGeneratedFlag);
    // The league holds no mark of its turn: the week runs, whatever field 7 says.
    EXPECT_TRUE(::Run.ProcessTurnFlag);
    EXPECT_FALSE(::Run.LeagueMismatchFlag);
    EXPECT_TRUE(::Run.NewTurnFlag);
    // The identifier kept is the file's own, not the league's "T-2"; the difference between the
    // two is what makes this a new turn.
    EXPECT_EQ(::Run.IdentityTurnId, "T-1");
    EXPECT_EQ(league.Get("tblMultiGM", "Email", "Equipe = ?", {"Boston"}).toString(), kEmail);
    // The address goes to the bound club's row alone, although Montreal's file holds the same one.
    EXPECT_EQ(league.Get("tblMultiGM", "Email", "Equipe = ?", {"Montreal"}).toString(), "");
    // The main slot is left on the league's row, as the start screen's version check expects.
    EXPECT_EQ(::Run.MainRecordset["EXEVersion"].toString(), "3.01");
}

// Field 3 counts as set for exactly "True" or "Vrai", field 6 for exactly "True": "Vrai" in field
// 6 leaves the flag down. Fields 4 and 5 are compared with the league's "L-1" and "T-2" with case
// respected, so "l-1" is a mismatch, "t-2" a new turn, and an empty value is both.
TEST_F(IdentityFileTest, StartReadsTheFlagWordsExactly)
{
    struct Case {
        const char* f3;
        const char* f4;
        const char* f5;
        const char* f6;
        const char* f7;
        bool first, mismatch, newTurn, generated;
    } cases[] = {
        {"True", "L-1", "T-2", "True", "True", true, false, false, true},
        {"Vrai", "L-1", "T-2", "False", "False", true, false, false, false},
        {"vrai", "L-2", "T-1", "true", "Vrai", false, true, true, false},
        {"1", "l-1", "t-2", "1", "1", false, true, true, false},
        {"False", "", "", "Vrai", "TRUE", false, true, true, false},
    };
    // Each pass overwrites the same file and starts again, so a flag raised by one row must be
    // lowered by the next Start where that row expects false.
    for (const Case& c : cases) {
        WriteIdentity(league, "Montreal",
                      {"Montreal", kEmail, c.f3, c.f4, c.f5, c.f6, c.f7});
        ProcessIdentityFile("Start");
        SCOPED_TRACE(c.f3);
        EXPECT_EQ(::Run.UserTeam, "Montreal");
        EXPECT_EQ(::Run.FirstTurnFlag, c.first);
        EXPECT_EQ(::Run.LeagueMismatchFlag, c.mismatch);
        EXPECT_EQ(::Run.NewTurnFlag, c.newTurn);
        EXPECT_EQ(::Run.ActionsGeneratedFlag, c.generated);
    }
}

// The league's mark of its current turn decides whether the week runs, not field 7: the file is
// left behind by a stop between the league's commit and its rewrite, and a league put back from
// the commissioner's copy holds no mark though the file beside it says the turn is done.
TEST_F(IdentityFileTest, TheLeaguesMarkDecidesWhetherTheWeekRuns)
{
    struct Case {
        const char* name;
        const char* markedTurn;  // nullptr: no mark
        const char* f3;
        const char* f7;
        bool process, first;
    } cases[] = {
        {"no mark, the file says done", nullptr, "False", "False", true, false},
        {"no mark, a first turn", nullptr, "True", "False", true, true},
        {"this turn marked, the file left pending", "T-2", "True", "True", false, false},
        {"another turn marked", "T-1", "False", "False", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mark is kept in this table. Dropping it gives each row a league without a mark;
        // otherwise the mark of an earlier row would carry over.
        league.db().Exec("DROP TABLE IF EXISTS tblDeskTurnStart");
        if (c.markedTurn) {
            // Marking takes the league's turn at that moment, so the turn is set first, marked,
            // then put back to "T-2". A row with "T-1" thus ends with a mark that belongs to
            // another turn.
            league.SetLeagueInfos({{"TurnID", QString::fromLatin1(c.markedTurn)}});
            MarkLeagueTurnStartDone("Montreal");
            league.SetLeagueInfos({{"TurnID", "T-2"}});
        }
        WriteIdentity(league, "Montreal", fields(c.f3, "False", c.f7, "Montreal", "T-2"));
        ProcessIdentityFile("Start");
        EXPECT_FALSE(::Run.NewTurnFlag);
        EXPECT_EQ(::Run.ProcessTurnFlag, c.process);
        // A mark for the current turn also overrides field 3: the third row has "True" there and
        // still is not a first turn.
        EXPECT_EQ(::Run.FirstTurnFlag, c.first);
    }
}

// The file never says a turn is done that the league does not: without the league's mark of its
// turn, the turn start's rewrite leaves the file as it is, the week pending for the next start.
TEST_F(IdentityFileTest, TheTurnIsWrittenDoneOnlyWhereTheLeagueHoldsItsMark)
{
    const QStringList pending{"Montreal", kEmail, "Vrai", "L-1", "T-2", "False", "True"};
    ::Run.UserTeam = QStringLiteral("Montreal");
    WriteIdentity(league, "Montreal", pending);
    // Both modes are applied in one rewrite, in list order. With no mark yet, neither may touch
    // the file.
    RewriteIdentityFile(QStringList{"CreateGM", "DisableFirstTurn"});
    EXPECT_EQ(ReadIdentity(league, "Montreal"), pending);

    MarkLeagueTurnStartDone("Montreal");
    RewriteIdentityFile(QStringList{"CreateGM", "DisableFirstTurn"});
    // The same call now goes through: CreateGM sets field 3 to "False" and leaves "True" in field
    // 7, then DisableFirstTurn turns field 7 to "False".
    EXPECT_EQ(ReadIdentity(league, "Montreal"),
              QStringList({"Montreal", kEmail, "False", "L-1", "T-2", "False", "False"}));
    // Holding the rewrite back for want of a mark is not an error: no box is shown and the run
    // goes on.
    EXPECT_FALSE(run.ended);
    EXPECT_TRUE(run.dialogs.shown().empty());
}

TEST_F(IdentityFileTest, UnusableFilesAndNamesCountAsMissing)
{
    // A file named after Boston that speaks for another club, and a folder where a file should be.
    WriteIdentity(league, "Boston", fields("True", "False", "False", "Montreal"));
    // Something exists at Buffalo's path but cannot be read as a file. The search has to pass over
    // it, as over Boston's, and go on to Montreal.
    QDir(league.folder()).mkpath("Sauvegarde/Ligue_Buffalo.Idt");
    WriteIdentity(league, "Montreal", fields("False"));
    ProcessIdentityFile("Start");
    EXPECT_FALSE(::Run.IdentityMissingFlag);
    EXPECT_EQ(::Run.UserTeam, "Montreal");

    QFile::remove(league.path(IdentityRelative("Ligue", "Montreal")));
    ::Run.UserTeam.clear();
    ProcessIdentityFile("Start");
    EXPECT_TRUE(::Run.IdentityMissingFlag);
    EXPECT_FALSE(::Run.FileFound);
    EXPECT_EQ(::Run.UserTeam, "");

    // A league name that would reach outside the league folder finds nothing, even where a
    // file of that name exists.
    league.WriteFile("Ligue_Montreal.Idt", *EncodeIdentityBytes(BuildIdentityLine(fields("True"))));
    ::Run.NomLigue = QStringLiteral("../Ligue");
    // The file just written lies in the league folder itself, which is where
    // Sauvegarde/../Ligue_Montreal.Idt would lead. Finding it would mean the name had not been
    // refused.
    ProcessIdentityFile("Start");
    EXPECT_TRUE(::Run.IdentityMissingFlag);

    // A club key of the league file that holds a path separator is skipped.
    ::Run.NomLigue = QStringLiteral("Ligue");
    // Joined without a check, this key would give a folder Ligue_A holding B.Idt. That file is
    // created next, so a lookup that skipped the name check would succeed.
    league.AddTeam("A/B");
    league.WriteFile("Sauvegarde/Ligue_A/B.Idt", *EncodeIdentityBytes(BuildIdentityLine(fields("True", "False",
                                                                                                "False", "A/B"))));
    ProcessIdentityFile("Start");
    EXPECT_TRUE(::Run.IdentityMissingFlag);
    // Start reports an absent identity through IdentityMissingFlag alone, without a box and
    // without ending the run. The modes that need the file behave differently.
    EXPECT_TRUE(run.dialogs.shown().empty());
    EXPECT_FALSE(run.ended);
}

// Runs the table of writing modes through real files, with the turn taken from the league: "T-2"
// replaces the stored "T-1" except under ActionsFileFinish, which keeps it.
TEST_F(IdentityFileTest, WritingModesRewriteTheFileAndKeepWhatTheyDoNotOwn)
{
    const QStringList original{"Montreal", kEmail, "Vrai", "L-1", "T-1", "True", "True"};
    struct Case {
        const char* mode;
        bool rewrite;  // RewriteIdentityFile rather than ProcessIdentityFile
        QStringList expected;
    } cases[] = {
        {"UpdateNewTurn", false, {"Montreal", kEmail, "Vrai", "L-1", "T-2", "False", "True"}},
        {"ActionsFileFinish", false, {"Montreal", kEmail, "Vrai", "L-1", "T-1", "True", "False"}},
        {"CreateGM", true, {"Montreal", kEmail, "False", "L-1", "T-2", "False", "True"}},
        {"DisableFirstTurn", true, {"Montreal", kEmail, "False", "L-1", "T-2", "True", "False"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        WriteIdentity(league, "Montreal", original);
        ::Run.UserTeam = QStringLiteral("Montreal");
        ::Run.ActionsGeneratedFlag = true;
        ::Run.ProcessTurnFlag = false;
        // A rewrite needs the league's mark to store anything. The ProcessIdentityFile rows come
        // first in the table and so run without one.
        if (c.rewrite)
            MarkLeagueTurnStartDone("Montreal");
        if (c.rewrite)
            RewriteIdentityFile(QString::fromLatin1(c.mode));
        else
            ProcessIdentityFile(QString::fromLatin1(c.mode));
        EXPECT_EQ(ReadIdentity(league, "Montreal"), c.expected);
        QFile f(league.path(IdentityRelative("Ligue", "Montreal")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Compares the whole file, so bytes left over from the earlier content would also fail.
        EXPECT_EQ(f.readAll(), *EncodeIdentityBytes(BuildIdentityLine(c.expected)));
        const bool newTurn = QLatin1String(c.mode) == QLatin1String("UpdateNewTurn");
        // The two flags were set to true and false before the call. UpdateNewTurn must reverse
        // both, since a new turn has no actions yet and its week still has to run; the other modes
        // leave them alone.
        EXPECT_EQ(::Run.ActionsGeneratedFlag, !newTurn);
        EXPECT_EQ(::Run.ProcessTurnFlag, newTurn);
    }
    EXPECT_FALSE(run.ended);
}

TEST_F(IdentityFileTest, AnEmptyFieldAndAnEmailComeBackUnchanged)
{
    WriteIdentity(league, "Montreal", {"Montreal", "", "True", "", "T-2", "False", "True"});
    ProcessIdentityFile("Start");
    EXPECT_EQ(league.Get("tblMultiGM", "Email", "Equipe = ?", {"Montreal"}).toString(), "");
    MarkLeagueTurnStartDone("Montreal");
    RewriteIdentityFile("CreateGM");
    // Empty e-mail and league fields must stay empty and in place; losing one would shift the
    // fields after it.
    EXPECT_EQ(ReadIdentity(league, "Montreal"), QStringList({"Montreal", "", "False", "", "T-2", "False", "True"}));

    WriteIdentity(league, "Montreal", {"Montreal", "g.m+ligue@h\u00F4te.example", "False", "L-1", "T-2", "", ""});
    ProcessIdentityFile("Start");
    EXPECT_EQ(league.Get("tblMultiGM", "Email", "Equipe = ?", {"Montreal"}).toString(), "g.m+ligue@h\u00F4te.example");
    // The mark made above still holds because the league's turn has not changed. Field 7 is
    // written as "False" while the empty field 6, which this mode does not own, stays empty.
    RewriteIdentityFile("DisableFirstTurn");
    EXPECT_EQ(ReadIdentity(league, "Montreal"),
              QStringList({"Montreal", "g.m+ligue@h\u00F4te.example", "False", "L-1", "T-2", "", "False"}));
}

TEST_F(IdentityFileTest, ActionsFileReportsActionsAlreadyGenerated)
{
    WriteIdentity(league, "Montreal", fields("False", "True"));
    // The box is scripted before the call because it is answered while ProcessIdentityFile runs.
    run.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Générer Fichier Actions"),
                          QStringLiteral("Vous avez déjà généré vos actions pour ce tour. Impossible de générer le fichier."));
    ProcessIdentityFile("ActionsFile");
    EXPECT_TRUE(::Run.ActionsGeneratedFlag);

    WriteIdentity(league, "Montreal", fields("False", "true"));
    ProcessIdentityFile("ActionsFile");
    EXPECT_FALSE(::Run.ActionsGeneratedFlag);
    // Still one box in total: lower-case "true" does not count as generated, so the second call
    // clears the flag and shows nothing.
    EXPECT_EQ(run.dialogs.shown().size(), 1u);
    EXPECT_FALSE(run.ended);
}

TEST_F(IdentityFileTest, AFileGoneWhenItMustBeUsedIsReportedAndEndsTheRun)
{
    // Without a mark a rewrite stores nothing, so the mark is made first to let CreateGM and
    // DisableFirstTurn get as far as needing the file.
    MarkLeagueTurnStartDone("Montreal");
    for (const char* mode : {"ActionsFile", "ActionsFileFinish", "UpdateNewTurn", "CreateGM", "DisableFirstTurn"}) {
        SCOPED_TRACE(mode);
        // Cleared on each pass so that every mode has to end the run by itself.
        run.ended = false;
        ::Run.UserTeam = QStringLiteral("Montreal");
        run.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Fichier Ident"), QStringLiteral("Fichier Idt manquant."));
        const QString m = QString::fromLatin1(mode);
        if (m == QLatin1String("CreateGM") || m == QLatin1String("DisableFirstTurn"))
            RewriteIdentityFile(m);
        else
            ProcessIdentityFile(m);
        EXPECT_TRUE(run.ended);
        EXPECT_TRUE(run.dialogs.allAnswered());
        // A mode that finds no file must not create one, since the fields it would keep are
        // unknown.
        EXPECT_FALSE(QFile::exists(league.path(IdentityRelative("Ligue", "Montreal"))));
    }
    // Unknown words do nothing at all.
    run.ended = false;
    ProcessIdentityFile("start");
    // "Start" is a valid word for ProcessIdentityFile but not for a rewrite, and "start" fails on
    // case.
    RewriteIdentityFile("Start");
    EXPECT_FALSE(run.ended);
}

TEST(IdentityLine, FieldsEndingInAnAtSignRoundTripAndFieldsThatCannotAreRecognised)
{
    const QStringList tricky{"Montreal@", "a@b.c@", "True", "L@@", "T-5@", "False", "True@"};
    // In a run of "@", the mark is the last three and any extra belongs to the field before it.
    // "L@@" followed by a mark makes five: two for the field, three for the mark.
    EXPECT_EQ(BuildIdentityLine(tricky), "@@@Montreal@@@@a@b.c@@@@True@@@L@@@@@T-5@@@@False@@@True@@@@");
    EXPECT_EQ(ParseIdentityFields(BuildIdentityLine(tricky)), tricky);
    EXPECT_TRUE(IdentityFieldsRoundTrip(tricky));
    // Two empty fields after a field ending in "@".
    const QStringList empties{"Montreal", "x@", "", "", "T", "False", "False"};
    // "x@", two empty fields and their marks make ten "@" in a row, read as one for the field and
    // three marks of three.
    EXPECT_EQ(ParseIdentityFields(BuildIdentityLine(empties)), empties);
    // The mark inside a field, or a field opening with "@", cannot come back as it was.
    EXPECT_FALSE(IdentityFieldsRoundTrip({"Montreal", "a@@@b", "True", "L", "T", "False", "False"}));
    // "L", a mark and "@T" join as "L@@@@T", which reads back as "L@" and "T". The extra "@" moves
    // to the wrong field, hence the refusal.
    EXPECT_FALSE(IdentityFieldsRoundTrip({"Montreal", "a", "True", "L", "@T", "False", "False"}));

    EXPECT_TRUE(IsCompleteIdentityLine("@@@Montreal@@@m@h@@@True@@@L-1@@@T-5@@@False@@@True@@@"));
    // The closing mark may be absent as long as the seventh field is reached. Unlike
    // ParseIdentityFields, which fills gaps with empty strings, this check rejects a line that
    // stops early or lacks its opening mark.
    EXPECT_TRUE(IsCompleteIdentityLine("@@@Montreal@@@m@h@@@True@@@L-1@@@T-5@@@False@@@True"));
    EXPECT_FALSE(IsCompleteIdentityLine("@@@Montreal@@@m@h@@@True@@@L-1@@@T-5"));
    EXPECT_FALSE(IsCompleteIdentityLine("@@@Montreal@@@"));
    EXPECT_FALSE(IsCompleteIdentityLine("Montreal@@@m@@@True@@@L@@@T@@@False@@@True@@@"));
    EXPECT_FALSE(IsCompleteIdentityLine(""));
}

TEST_F(IdentityFileTest, ATurnIdentifierEndingInAnAtSignIsNotANewTurnAtTheNextStart)
{
    // If the trailing "@" were lost in storage, the file would hold "T-3", differ from the league,
    // and each start would look like a new turn.
    league.SetLeagueInfos({{"TurnID", "T-3@"}});
    WriteIdentity(league, "Montreal", fields("False", "True", "False"));
    ProcessIdentityFile("Start");
    // The file's default turn is "T-1", so the first start must see a new turn; the rest of the
    // test means nothing otherwise.
    ASSERT_TRUE(::Run.NewTurnFlag);
    ProcessIdentityFile("UpdateNewTurn");
    ProcessIdentityFile("ActionsFileFinish");
    EXPECT_EQ(ReadIdentity(league, "Montreal"),
              QStringList({"Montreal", kEmail, "False", "L-1", "T-3@", "True", "False"}));
    ProcessIdentityFile("Start");
    EXPECT_FALSE(::Run.NewTurnFlag);
    EXPECT_TRUE(::Run.ActionsGeneratedFlag);
    EXPECT_FALSE(run.ended);

    // A value holding the mark is never written: the file stays as it was and the run ends.
    league.SetLeagueInfos({{"TurnID", "T@@@4"}});
    const QByteArray before = identityFileBytes(league.path(IdentityRelative("Ligue", "Montreal")));
    run.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Fichier Ident"),
                          QStringLiteral("Le fichier Idt n'a pas pu être enregistré."));
    ProcessIdentityFile("UpdateNewTurn");
    EXPECT_TRUE(run.ended);
    // The refusal comes before any byte is written, so the earlier identity survives for a later
    // start.
    EXPECT_EQ(identityFileBytes(league.path(IdentityRelative("Ligue", "Montreal"))), before);
}

// The file renamed into place but its folder not synced: said as a file that holds its new
// content, not as one that could not be written, and the run ends as for a failed write.
TEST_F(IdentityFileTest, AFileInPlaceWhoseFolderWasNotSyncedIsToldAsSuch)
{
    WriteIdentity(league, "Montreal", fields("False", "False"));
    ProcessIdentityFile("Start");
    const QString path = league.path(IdentityRelative("Ligue", "Montreal"));
    // Ties the simulated error to a scope: the destructor clears it even if an assertion leaves
    // the test early, so later tests can save. It is limited to the identity file's folder and set
    // after the setup writes.
    struct Fault {
        explicit Fault(const QString& folder) { SetSaveFileFolderSyncFault(EIO, folder); }
        ~Fault() { SetSaveFileFolderSyncFault(0); }
    } fault(QFileInfo(path).path());
    run.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Fichier Ident"),
                          QStringLiteral("Le fichier Idt %1 contient son nouveau contenu, mais son dossier n'a pas pu être "
                                         "synchronisé sur le disque (Le disque a signalé une erreur) : une panne "
                                         "de courant pourrait encore le lui reprendre. Vérifiez le disque avant de rouvrir "
                                         "la ligue.")
                              .arg(path));
    ProcessIdentityFile("ActionsFileFinish");
    EXPECT_TRUE(run.ended);
    EXPECT_TRUE(run.dialogs.allAnswered());
    // Index 5 is field 6. value() gives an empty string if the list is short, so a bad read fails
    // the comparison instead of going out of range.
    EXPECT_EQ(ReadIdentity(league, "Montreal").value(5), "True") << "the file holds the new content";
}

TEST_F(IdentityFileTest, AFileCutAfterItsFirstFieldIsUnreadableAndLeftAsItWas)
{
    // The line names the right club, so a check of field 1 alone would accept it; it must be
    // refused for being incomplete.
    league.WriteFile(IdentityRelative("Ligue", "Montreal"), FileScramble("@@@Montreal@@@") + "\r\n");
    const QByteArray before = identityFileBytes(league.path(IdentityRelative("Ligue", "Montreal")));
    EXPECT_EQ(ReadIdentityLine(league.path(IdentityRelative("Ligue", "Montreal"))), std::nullopt);
    ProcessIdentityFile("Start");
    EXPECT_TRUE(::Run.IdentityMissingFlag);

    MarkLeagueTurnStartDone("Montreal");
    for (const char* mode : {"UpdateNewTurn", "ActionsFileFinish", "DisableFirstTurn"}) {
        SCOPED_TRACE(mode);
        run.ended = false;
        ::Run.UserTeam = QStringLiteral("Montreal");
        run.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Fichier Ident"), QStringLiteral("Fichier Idt manquant."));
        if (QLatin1String(mode) == QLatin1String("DisableFirstTurn"))
            RewriteIdentityFile(QString::fromLatin1(mode));
        else
            ProcessIdentityFile(QString::fromLatin1(mode));
        EXPECT_TRUE(run.ended);
        // The modes must not fill the gaps and save: that would turn a damaged file into one that
        // looks complete, with empty fields.
        EXPECT_EQ(identityFileBytes(league.path(IdentityRelative("Ligue", "Montreal"))), before);
    }
}

TEST_F(IdentityFileTest, AHugeFileIsReadByItsFirstLineOnly)
{
    const QString path = league.path(IdentityRelative("Ligue", "Montreal"));
    WriteIdentity(league, "Montreal", fields("False"));
    {
        QFile f(path);
        // ReadWrite without Truncate keeps the valid first line while the file grows behind it.
        // The inner scope closes the file before it is read.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(200LL * 1024 * 1024));  // a sparse tail: no disk, but 200 MB to anyone reading it all
    }
    // On Linux ru_maxrss is in kilobytes and is the highest use so far, which never falls. The
    // starting value is therefore taken before the first read.
    auto peakKb = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    };
    const long before = peakKb();
    EXPECT_EQ(ParseIdentityFields(*ReadIdentityLine(path)), fields("False"));
    ProcessIdentityFile("Start");
    EXPECT_EQ(::Run.UserTeam, "Montreal");
    // The limit is 20 MB, far above what one line needs and far below the 200 MB a full read would
    // take.
    EXPECT_LT(peakKb() - before, 20L * 1024);

    // A first line longer than any identity line is no identity line.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Extending an emptied file fills it with zero bytes, so there is no line end to find. The
    // reader has to give up at a length limit instead of searching to the end.
    ASSERT_TRUE(f.resize(200LL * 1024 * 1024));
    f.close();
    EXPECT_EQ(ReadIdentityLine(path), std::nullopt);
    EXPECT_LT(peakKb() - before, 20L * 1024);
}
