/*
 * Tests the lines that carry a club's choices to the commissioner and the file that holds them.
 * BuildClub fills a league, ActionsScreenLines or AutoActionsLines turns it into lines, and
 * WriteActionsFileLines encodes and scrambles them for ReadActionsFileLines to read back. A line
 * opens with a three-character marker that also separates and closes its fields, so both its kind
 * and its split depend on that marker. Expected lines are written out by hand and compared in
 * order. Further tests cover file names, field text and the reset of planned goalies who are no
 * longer dressed.
 */
#include "TestLeague.h"
#include "desk/ActionsFile.h"
#include "desk/FileScramble.h"
#include "TestPrinters.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

// The blank in the name matters: lines keep it, while the file name drops it.
const QString kClub = QStringLiteral("NY Igloos");

// Lines written out by hand from the file's layout, for the club built below.
const QString kTeam1 = QStringLiteral(
    "(((Tremblay(((Jean(((Le Renard(((6(((4(((5(((7(((100(((64(((90(((35(((Montreal(((Pompier(((Marié(((Un(((100"
    "(((Jean(((Tremblay(((Le Renard(((Normal(((A(((B(((C(((D(((2,5(((4,75(((0(((0(((0(((0(((0(((0(((E(((F(((");
// The club's record is split over two lines with the same marker: 34 fields above, then these 3,
// which are StratBehind3, StratLead3 and GoalieRate. The record above opens with Nom before
// Prenom, but gives the main user's first name before his last name.
const QString kTeam2 = QStringLiteral("(((G(((H(((3(((");
// Thirteen fields. The 0 is a line position BuildClub leaves unset, the single Vrai comes from
// TradeAvail, NA stands where an injury would be named, and Emotion closes the line with its sign
// kept.
const QString kSkater = QStringLiteral("***Alain Roy***1500000***2***1***3***0***2***Faux***Vrai***Faux***NA***Faux***-1***");
// Ten fields. The salary shows that a fraction survives, with a decimal comma; the two Vrai come
// from Injury and InjuryRush.
const QString kGoalie1 = QStringLiteral("!!!Guy Lafleur!!!900000,5!!!3!!!1!!!Faux!!!Faux!!!Vrai!!!Genou!!!Vrai!!!2!!!");
const QString kGoalie2 = QStringLiteral("!!!Rene Caron!!!500000!!!1!!!2!!!Faux!!!Faux!!!Faux!!!NA!!!Faux!!!0!!!");
const QString kScout = QStringLiteral(")))Vrai)))Karl Berg)))Suède)))4)))");
// The line keeps its eight fields even when only the captain is set: after his name come eight
// markers, one closing his field and seven closing empty ones.
const QString kRules = QStringLiteral("GGGAlain RoyGGGGGGGGGGGGGGGGGGGGGGGG");
// The action's UniqueIdent serves as the marker of its line. Ten fields follow, of which only
// Value1 and Value2 are filled, so nine markers end the line.
const QString kRaise = QStringLiteral("EEEAlain RoyEEENY IgloosEEEEEEEEEEEEEEEEEEEEEEEEEEE");

QString camp(int n) { return QStringLiteral("AAA%1AAANY IgloosAAAGuy LafleurAAARene CaronAAANonAAA").arg(n); }

// A club with one skater, two goalies, five camp games, three scouts, its rules and one raise.
void BuildClub(TestLeague& lg, int round)
{
    ::Run.UserTeam = kClub;
    ::Run.CurrentRound = static_cast<qint16>(round);
    ::Run.NomLigue = QStringLiteral("Ligue Test");
    // The round is stored both in Run and in the settings, and the tests pass the same number on
    // as the week. ElaborateUFATurn is the 2 in the XXX2XXX lines.
    lg.SetSettings({{"TempRound", round}, {"ElaborateUFATurn", 2}, {"MaxPlafond", 60000000.0}, {"MinPlafond", 1000.0}});
    lg.AddTeam(kClub, {{"Nom", "Tremblay"}, {"Prenom", "Jean"}, {"Surnom", "Le Renard"}, {"Negociation", 6},
                       {"Respect", 4}, {"Influence", 5}, {"Popularite", 7}, {"FaithPrez", 100}, {"FaithPopu", 64},
                       {"FaithPlayer", 90}, {"DGAge", 35}, {"FavTeam", "Montreal"}, {"LastJob", "Pompier"},
                       {"Marital", "Marié"}, {"Children", "Un"}, {"Sante", "100"}, {"MainUserFirstName", "Jean"},
                       {"MainUserLastName", "Tremblay"}, {"MainUserNickName", "Le Renard"}, {"PlanMatch", "Normal"},
                       {"StratAN", "A"}, {"StratDebut", "B"}, {"StratMilieu", "C"}, {"StratFin", "D"},
                       {"PasSalaireRes", 2.5}, {"PrixHotDog", 4.75}, {"StratBehind2", "E"}, {"StratLead2", "F"},
                       {"StratBehind3", "G"}, {"StratLead3", "H"}, {"GoalieRate", 3}});
    lg.AddTeam("Montreal");
    // Gives the 7 in the %%% line, after the week. Montreal's 3 is there to show up if the club
    // were not checked.
    lg.Insert("tblGMNeeds", {{"Equipe", kClub}, {"Needs", 7}});
    lg.Insert("tblGMNeeds", {{"Equipe", "Montreal"}, {"Needs", 3}});
    lg.AddSkater("Alain Roy", kClub, "C", {{"Salaire", 1500000}, {"AnneeCont", 2}, {"LineNormal", 1}, {"LinePP", 3},
                                           {"LineF", 2}, {"TradeAvail", true}, {"Emotion", -1}});
    // Neither this player nor the prospect below may appear in the expected lines: the club must
    // match exactly, and a club name that merely contains it does not count.
    lg.AddSkater("Paul Autre", "Montreal", "D");
    lg.AddSkater("Jeune Espoir", "Prospect NY Igloos", "LW");
    lg.AddGoalie("Guy Lafleur", kClub, {{"Salaire", 900000.5}, {"AnneeCont", 3}, {"BenchPos", 1}, {"Injury", true},
                                        {"InjuryRush", true}, {"Emotion", 2}});
    lg.Update("tblGardiens", {{"InjuryType", "Genou"}}, "Nom = ?", {"Guy Lafleur"});
    lg.AddGoalie("Rene Caron", kClub, {{"Salaire", 500000}, {"AnneeCont", 1}, {"BenchPos", 2}});
    // Five games are stored, but the expected camp lines stop at four, so the fifth checks the
    // limit.
    for (int i = 1; i <= 5; ++i)
        lg.Insert("tblScheduleGoalieCamp", {{"Equipe", kClub}, {"NoMatch", i}, {"Gardien1", "Guy Lafleur"},
                                            {"Gardien2", "Rene Caron"}, {"Substitution", "Non"}});
    // Three identical scouts must give three identical lines; duplicates are not merged.
    for (int i = 1; i <= 3; ++i)
        lg.Insert("tblScouts", {{"Equipe", kClub}, {"Actif", true}, {"Joueur", "Karl Berg"}, {"Pays", "Suède"}, {"Duree", 4}});
    lg.Insert("tblResponsabilites", {{"Equipe", kClub}, {"Capitaine", "Alain Roy"}});
    lg.Insert("tblMultiGMActions", {{"UniqueIdent", "EEE"}, {"Value1", "Alain Roy"}, {"Value2", kClub}});
}

void SetPlan(TestLeague& lg, int noAuto, const char* side, const QString& goalie)
{
    // The side is the name of the column to write, GoalieHome or GoalieAway.
    lg.Update("tblSchedule", {{side, goalie}}, "NoAuto = ?", {noAuto});
}

void AddUnplayedGames(TestLeague& lg, int count)
{
    for (int i = 0; i < count; ++i) {
        // The club is at home in every other game, and its goalie goes in the matching column: G1
        // in GoalieHome, G2 in GoalieAway, and so on. A plan that reads G1, G2, G3 in order
        // therefore took the club's own side each time.
        const bool home = i % 2 == 0;
        lg.AddGame(100 + i, 10, home ? kClub : QStringLiteral("Montreal"), home ? QStringLiteral("Montreal") : kClub,
                   false);
        SetPlan(lg, 100 + i, home ? "GoalieHome" : "GoalieAway", QStringLiteral("G%1").arg(i + 1));
    }
}

}  // namespace

TEST(ActionsFieldText, TextFormsAsTheRegionalSettingsGiveThem)
{
    // The expected text has a decimal comma, no thousands separator and no exponent, so 1234567.25
    // becomes 1234567,25. Any nonzero value of a Boolean field tried here, -1 included, reads
    // Vrai, and a missing value gives empty text for each kind tried, not 0 or Faux.
    struct Case {
        FieldKind kind;
        Value value;
        const char* text;
    } cases[] = {
        {FieldKind::Boolean, Value(true), "Vrai"},   {FieldKind::Boolean, Value(false), "Faux"},
        {FieldKind::Boolean, Value(-1), "Vrai"},     {FieldKind::Integer, Value(-2), "-2"},
        {FieldKind::Number, Value(2.5), "2,5"},      {FieldKind::Number, Value(1500000.0), "1500000"},
        {FieldKind::Number, Value(0.125), "0,125"},  {FieldKind::Number, Value(1234567.25), "1234567,25"},
        {FieldKind::Text, Value("Marié"), "Marié"},  {FieldKind::Text, Value(), ""},
        {FieldKind::Number, Value(), ""},            {FieldKind::Boolean, Value(), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ActionsFieldText(c.kind, c.value), QString::fromUtf8(c.text)) << c.text;
    // The kind comes from the schema, not from how the value happens to be stored.
    EXPECT_EQ(ActionsFieldText("tblJoueurs", "Ballot", Value(1)), "Vrai");
    EXPECT_EQ(ActionsFieldText("tblJoueurs", "Salaire", Value(1500000)), "1500000");
}

TEST(ActionsFileName, ClubKeyLosesItsBlanksAndUnsafeNamesAreRefused)
{
    // Only the club loses its blanks; the league keeps its own. A dot inside a name is fine, but a
    // name that is just two dots, or one holding a slash, colon or star, gives an empty result.
    EXPECT_EQ(ActionsFileName("Ligue Test", "NY Igloos"), "Ligue Test_NYIgloos.act");
    EXPECT_EQ(ActionsFileName("Ligue", "St.Louis"), "Ligue_St.Louis.act");
    EXPECT_EQ(ActionsFileName("..", "Montreal"), "");
    EXPECT_EQ(ActionsFileName("Ligue", "a/b"), "");
    EXPECT_EQ(ActionsFileName("C:Ligue", "Montreal"), "");
    EXPECT_EQ(ActionsFileName("Ligue*", "Montreal"), "");
}

TEST(ActionsScreenLines, WeekOneCarriesTheUfaLineTwice)
{
    TestLeague lg;
    BuildClub(lg, 1);
    // The UFA line comes once before the players and again at the very end. The order of the whole
    // list is part of what is checked.
    const QStringList expected = {kTeam1, kTeam2, "%%%1%%%7%%%", "XXX2XXX", kSkater, kGoalie1, kGoalie2,
                                  camp(1), camp(2), camp(3), camp(4), kScout, kScout, kScout, kRules, kRaise,
                                  "XXX2XXX"};
    EXPECT_EQ(ActionsScreenLines(1, kClub), expected);
}

TEST(ActionsScreenLines, WeekSevenWritesFourCampGamesAndNoGoaliePlan)
{
    TestLeague lg;
    BuildClub(lg, 7);
    // These unplayed games must leave no trace: in week 7 the camp lines still stand where the
    // goalie plan goes from week 8 on.
    AddUnplayedGames(lg, 3);
    // Only the coach of Rank 1 counts, so the SSS line holds his Faith of 55 and not the
    // assistant's 10.
    lg.Insert("tblCoach", {{"Equipe", kClub}, {"Nom", "Jacques Demers"}, {"Rank", 1}, {"Faith", 55}});
    lg.Insert("tblCoach", {{"Equipe", kClub}, {"Nom", "Adjoint"}, {"Rank", 2}, {"Faith", 10}});
    const QStringList expected = {kTeam1, kTeam2, "%%%7%%%7%%%", kSkater, kGoalie1, kGoalie2, "SSS55SSS",
                                  camp(1), camp(2), camp(3), camp(4), kScout, kScout, kScout, kRules, kRaise};
    EXPECT_EQ(ActionsScreenLines(7, kClub), expected);
}

TEST(ActionsScreenLines, AfterWeekSevenOneGoaliePlanLineInsteadOfTheCamp)
{
    TestLeague lg;
    BuildClub(lg, 8);
    AddUnplayedGames(lg, 5);
    // Its number is below those of the unplayed games, so Joue would probably lead the plan if
    // played games were let in.
    lg.AddGame(99, 9, kClub, "Montreal", true);  // played: not in the plan
    SetPlan(lg, 99, "GoalieHome", "Joue");
    // Bids are inserted in the reverse of their Priority, so the expected A before B shows that
    // they are sorted by it. With no coach stored, there is no SSS line either.
    lg.Insert("tblFreeAgentsOffers", {{"Nom", "B"}, {"Equipe", kClub}, {"Position", "D"}, {"Salaire", 750000.0},
                                      {"AnneeCont", 2}, {"Overall", 71}, {"Priority", 2}});
    lg.Insert("tblFreeAgentsOffers", {{"Nom", "A"}, {"Equipe", kClub}, {"Position", "C"}, {"Salaire", 1000000.0},
                                      {"AnneeCont", 3}, {"Overall", 80}, {"Priority", 1}});
    const QStringList expected = {kTeam1, kTeam2, "%%%8%%%7%%%", kSkater, kGoalie1, kGoalie2,
                                  "JJJG1JJJG2JJJG3JJJG4JJJG5JJJ", kScout, kScout, kScout, kRules,
                                  "UUUAUUUNY IgloosUUUCUUU1000000UUU3UUU80UUU1UUU",
                                  "UUUBUUUNY IgloosUUUDUUU750000UUU2UUU71UUU2UUU", kRaise};
    EXPECT_EQ(ActionsScreenLines(8, kClub), expected);
}

TEST(GoaliePlanLine, AtMostEightGamesAndABareMarkerWithoutGames)
{
    TestLeague lg;
    // Without games, the line is one marker, not an opening and a closing one.
    EXPECT_EQ(GoaliePlanLine(kClub), "JJJ");
    AddUnplayedGames(lg, 12);
    EXPECT_EQ(GoaliePlanLine(kClub), "JJJG1JJJG2JJJG3JJJG4JJJG5JJJG6JJJG7JJJG8JJJ");
}

TEST(ResetStaleGoaliePlan, OnlyUnplayedGamesNamingAnUndressedGoalie)
{
    TestLeague lg;
    // Games 1 and 2 name an undressed goalie on the club's own side, once at home and once away,
    // and are the two to reset. Games 3 and 4 name the dressed goalies, and game 5 is already
    // played. The opponent's side holds an unknown name in the first two, to show that it is left
    // alone.
    struct Game {
        int no;
        const char* home;
        const char* away;
        bool done;
        const char* goalieHome;
        const char* goalieAway;
    } games[] = {{1, "NY Igloos", "Montreal", false, "Parti", "Autre Club"},
                 {2, "Montreal", "NY Igloos", false, "Autre Club", "Parti"},
                 {3, "NY Igloos", "Montreal", false, "Guy Lafleur", "NA"},
                 {4, "Montreal", "NY Igloos", false, "NA", "Rene Caron"},
                 {5, "NY Igloos", "Montreal", true, "Parti", "NA"}};
    for (const Game& g : games) {
        lg.AddGame(g.no, 10, g.home, g.away, g.done);
        SetPlan(lg, g.no, "GoalieHome", g.goalieHome);
        SetPlan(lg, g.no, "GoalieAway", g.goalieAway);
    }
    EXPECT_EQ(ResetStaleGoaliePlan(kClub, "Guy Lafleur", "Rene Caron"), 2);
    auto plan = [&](int no, const char* side) { return lg.Get("tblSchedule", side, "NoAuto = ?", {no}).toString(); };
    EXPECT_EQ(plan(1, "GoalieHome"), "NA");
    EXPECT_EQ(plan(1, "GoalieAway"), "Autre Club");  // the other club's choice stays
    EXPECT_EQ(plan(2, "GoalieAway"), "NA");
    EXPECT_EQ(plan(2, "GoalieHome"), "Autre Club");
    EXPECT_EQ(plan(3, "GoalieHome"), "Guy Lafleur");
    EXPECT_EQ(plan(4, "GoalieAway"), "Rene Caron");
    EXPECT_EQ(plan(5, "GoalieHome"), "Parti");  // a played game is history
}

TEST(AutoActionsLines, ActionLinesThenTheTwoTeamLines)
{
    TestLeague lg;
    BuildClub(lg, 119);
    // A second kind of action shows that the marker follows UniqueIdent. Here the action lines
    // come before the club's two lines, the reverse of the order used by ActionsScreenLines.
    lg.Insert("tblMultiGMActions", {{"UniqueIdent", "VVV"}, {"Value1", kClub}, {"Value2", "Alain Roy"}});
    EXPECT_EQ(AutoActionsLines(kClub),
              (QStringList{kRaise, "VVVNY IgloosVVVAlain RoyVVVVVVVVVVVVVVVVVVVVVVVVVVV", kTeam1, kTeam2}));
    lg.db().Exec("DELETE FROM tblMultiGMActions");
    EXPECT_EQ(AutoActionsLines(kClub), (QStringList{kTeam1, kTeam2}));
}

TEST(WriteActionsFileLines, ScrambledWindows1252WithCrLfInAFolderMadeWhenMissing)
{
    TestLeague lg;
    // Removes the folder so that the write succeeds only if it creates it.
    QDir(lg.path("ActionsFile")).removeRecursively();
    const QString path = lg.path("ActionsFile/Ligue_NYIgloos.act");
    ASSERT_TRUE(WriteActionsFileLines(path, {"(((Marié(((", "JJJ"}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    QStringEncoder enc("Windows-1252");
    // Each line is encoded and scrambled on its own, and the line break is added afterwards in
    // clear. Scrambling the whole file at once would hide the breaks the reader splits on.
    EXPECT_EQ(raw, FileScramble(enc.encode(QStringLiteral("(((Marié((("))) + "\r\n" + FileScramble("JJJ") + "\r\n");
    EXPECT_EQ(*ReadActionsFileLines(path), (QStringList{"(((Marié(((", "JJJ"}));
}

TEST(WriteActionsFileLines, RefusesWhatTheCommissionerCannotReadAndKeepsTheOldFile)
{
    TestLeague lg;
    const QString path = lg.path("ActionsFile/Ligue_X.act");
    ASSERT_TRUE(WriteActionsFileLines(path, {"ancien"}));
    QString error;
    // One line over the limit must fail, give a reason and leave the earlier content in place; the
    // exact limit, tried last, must pass.
    EXPECT_FALSE(WriteActionsFileLines(path, QStringList(kActionsFileMaxLines + 1, "JJJ"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(*ReadActionsFileLines(path), QStringList{"ancien"});
    EXPECT_TRUE(WriteActionsFileLines(path, QStringList(kActionsFileMaxLines, "JJJ")));
}

TEST(WriteActionsFileLines, NamesOutsideTheCodePageAreWrittenFoldedNeverRefused)
{
    TestLeague lg;
    BuildClub(lg, 20);
    // Ł has no place in Windows-1252 and becomes L, while the emoji has no plain letter and
    // becomes a single question mark, though it takes two UTF-16 units in a QString.
    lg.Update("tblTeam", {{"MainUserFirstName", QStringLiteral("Łukasz")}, {"Surnom", QStringLiteral("Le Chef \U0001F3D2")}},
              "Equipe = ?", {kClub});
    lg.AddSkater(QStringLiteral("Ľubomír Višňovský"), kClub, "D");
    const QString path = lg.path("ActionsFile/Ligue_NYIgloos.act");
    QString error;
    ASSERT_TRUE(WriteActionsFileLines(path, ActionsScreenLines(20, kClub), &error)) << error.toStdString();
    const QStringList lines = *ReadActionsFileLines(path);
    // Letters are folded one by one: Ľ and ň lose their marks, while í, š and ý stay, since the
    // code page has them.
    EXPECT_EQ(lines.filter(QStringLiteral("***Lubomír Višnovský***")).size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("(((Tremblay(((Jean(((Le Chef ?(((")));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("(((Lukasz(((Tremblay(((")));
}

TEST(ActionsScreenLines, AClubWithoutBidsOrRulesStillGivesItsLines)
{
    TestLeague lg;
    lg.AddTeam(kClub);
    const QStringList lines = ActionsScreenLines(20, kClub);
    // Nine markers in a row are eight empty fields: the rules line keeps its full width even when
    // the club has no row in tblResponsabilites.
    EXPECT_TRUE(lines.contains(QStringLiteral("GGG").repeated(9)));
    EXPECT_FALSE(lines.join(QString()).contains(QStringLiteral("UUU")));
}

TEST(ResetStaleGoaliePlan, WithOneDressedGoalieAGamePlannedWithAnEmptyNameIsReset)
{
    TestLeague lg;
    lg.AddGame(1, 10, kClub, "Montreal", false);
    SetPlan(lg, 1, "GoalieHome", "");
    lg.AddGame(2, 10, "Montreal", kClub, false);
    SetPlan(lg, 2, "GoalieAway", "Guy Lafleur");
    // The missing second goalie must not match the game that names nobody. That game is reset, the
    // one naming Lafleur is kept, and the count is 1.
    EXPECT_EQ(ResetStaleGoaliePlan(kClub, "Guy Lafleur", ""), 1);
    EXPECT_EQ(lg.Get("tblSchedule", "GoalieHome", "NoAuto = 1").toString(), "NA");
    EXPECT_EQ(lg.Get("tblSchedule", "GoalieAway", "NoAuto = 2").toString(), "Guy Lafleur");
}

namespace {

// The commissioner's reading of a line: split at its marker, the empty ends dropped.
QStringList FieldsOf(const QString& line, const QString& marker)
{
    // A well-formed line starts and ends with its marker, so the split yields an empty first and
    // last part. Empty parts in between are real fields and are kept. A bare JJJ gives two empty
    // parts, and so no fields.
    QStringList parts = line.split(marker);
    if (parts.size() < 2 || !parts.first().isEmpty() || !parts.last().isEmpty())
        return {QStringLiteral("<not a line of %1>").arg(marker)};
    return parts.mid(1, parts.size() - 2);
}

TEST(ActionsFieldInLine, AMarkerInsideAValueIsBrokenWithABlankAndTheLineSplitsBack)
{
    // A blank goes in front of the character that would complete the marker, and another at the
    // end when the value ends in a marker character. For EEE, the third E is pushed off, giving EE
    // E, and the closing blank keeps that last E from joining the marker that follows.
    struct Case { QString marker, value, written; } cases[] = {
        {"***", "Jean***Roy", "Jean** *Roy"},
        {"!!!", "Roy!!!Patrick", "Roy!! !Patrick"},
        {"(((", "Le (((Renard", "Le (( (Renard"},
        {"***", "Roy**", "Roy** "},            // would run into the closing marker
        {"***", "******", "** ** ** "},
        {"EEE", "EEE", "EE E "},
        {"***", QStringLiteral("Jean\uFF0A\uFF0A\uFF0ARoy"), "Jean** *Roy"},  // folds into the marker
        {"A A", "xA Ay", "xA .Ay"},            // a marker with a blank is broken otherwise
        {"***", QStringLiteral("A\x14" "B\x11" "C"), "A B C"},  // would scramble into CR and LF
        {"***", "Alain Roy", "Alain Roy"},
        {"***", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ActionsFieldInLine(c.marker, c.value), c.written) << c.value.toStdString();
        // The value stands in two neighbouring fields, so it is tried against a marker on both
        // sides, and next to itself across one.
        const QStringList fields{"a", c.value, c.value, "b"};
        const QString line = ActionsLine(c.marker, fields);
        EXPECT_EQ(FieldsOf(line, c.marker), (QStringList{"a", c.written, c.written, "b"})) << line.toStdString();
    }
}

TEST(ActionsScreenLines, NamesHoldingMarkersKeepEveryLineToItsFields)
{
    TestLeague lg;
    BuildClub(lg, 20);
    lg.Update("tblTeam", {{"Surnom", "Le (((Renard"}, {"Nom", "Tremblay((("}}, "Equipe = ?", {kClub});
    lg.AddSkater("Jean***Roy", kClub, "C");
    lg.Update("tblJoueurs", {{"InjuryType", "Dos*"}}, "Nom = ?", {"Jean***Roy"});
    lg.AddGoalie("Roy!!!Patrick", kClub, {{"BenchPos", 3}});
    // Breaking depends on the marker of the line: the stars in Value1 are harmless in an EEE line
    // and stay whole, while FEEE in Value2 must be broken.
    lg.Insert("tblMultiGMActions", {{"UniqueIdent", "EEE"}, {"Value1", "Jean***Roy"}, {"Value2", "FEEE"}});
    lg.Insert("tblResponsabilites", {{"Equipe", "Autre"}});
    lg.Update("tblResponsabilites", {{"Capitaine", "GGGuy"}}, "Equipe = ?", {kClub});

    const QString path = lg.path("ActionsFile/Ligue_NYIgloos.act");
    ASSERT_TRUE(WriteActionsFileLines(path, ActionsScreenLines(20, kClub)));
    const QStringList lines = *ReadActionsFileLines(path);
    // The field count expected for each marker. The value -1 means no single width: the club's
    // record has one line of 34 and one of 3, and the JJJ line grows with the games. Week 20 is
    // past the camp, so AAA has no entry and would stop the test.
    const QMap<QString, int> widths{{"(((", -1}, {"%%%", 2}, {"***", 13}, {"!!!", 10}, {"SSS", 1}, {"JJJ", -1},
                                    {")))", 4}, {"GGG", 8}, {"EEE", 10}};
    for (const QString& line : lines) {
        const QString marker = line.left(3);
        ASSERT_TRUE(widths.contains(marker)) << line.toStdString();
        const QStringList fields = FieldsOf(line, marker);
        if (widths[marker] > 0)
            EXPECT_EQ(fields.size(), widths[marker]) << line.toStdString();
        else
            EXPECT_TRUE(fields.size() == 34 || fields.size() == 3 || marker == "JJJ") << line.toStdString();
    }
    EXPECT_EQ(FieldsOf(lines[0], "(((").mid(0, 3), (QStringList{"Tremblay(( ( ", "Jean", "Le (( (Renard"}));
    // The injury Dos* gets a blank after its star; without it, the star and the closing marker
    // would make four stars, and the split would put the extra one in the next field.
    EXPECT_TRUE(lines.contains(QStringLiteral(
        "***Jean** *Roy***0***0***0***0***0***0***Faux***Faux***Faux***Dos* ***Faux***0***")));
    EXPECT_EQ(FieldsOf(lines.filter("Patrick").value(0), "!!!").value(0), "Roy!! !Patrick");
    EXPECT_EQ(FieldsOf(lines.filter("GGG").value(0), "GGG").value(0), "GG Guy");
    EXPECT_EQ(FieldsOf(lines.filter("EEEJean***Roy").value(0), "EEE").mid(0, 2), (QStringList{"Jean***Roy", "FEE E "}));
}

}  // namespace
