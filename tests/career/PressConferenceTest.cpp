/*
 * Tests the press conference as rules, as effects on the league and as a screen.
 * PreparePressQuestion reads the league and returns an empty optional for a question that does not
 * apply, ApplyPressAnswer writes what an answer changes, ApplyDifficultyMorale lifts the moods of
 * other clubs at the opening, and CorrectConfAttrib brings the faith values back to 1 to 100 at
 * the end. None of them is handed a league or a club: they work on the open league and
 * ::Run.UserTeam, so the fixtures set both before a test body runs.
 */
#include "TestLeague.h"
#include "career/PressConference.h"
#include "career/frmConfPresse.h"
#include "desk/ShellServices.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedRandom.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

namespace {
// Fixture for the rules: a league with Montreal as the user's club. Tests change one condition
// through team() and ask again with put(), so a question that opens or closes can be traced to
// that change.
class PressTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::Run.UserTeam = "Montreal";
        // Mid-range defaults: a faith of 50 can move 10 either way without meeting a bound. Tests
        // that need an edge value write it themselves.
        lg.AddTeams({{"RankConf", 5}, {"FaithPrez", 50}, {"FaithPopu", 50}, {"FaithPlayer", 50}, {"AgeRank", 15},
                     {"SpiritRank", 15}, {"ProspectsRank", 15}});
        lg.SetSettings({{"MaxPlafond", 60000000}, {"Difficulty", 0}});
    }
    void team(const Fields& f) { lg.Update("tblTeam", f, "Equipe = 'Montreal'"); }
    int teamValue(const char* field) { return lg.Get("tblTeam", field, "Equipe = 'Montreal'").toInt(); }
    // True when question n would be put now. An empty optional is the normal answer for a question
    // whose condition fails, not an error.
    bool put(int n) { return PreparePressQuestion(n).has_value(); }
    TestLeague lg;
};
}  // namespace

// Questions 1, 2 and 3 split the conference ranks between them: up to 3, 4 to 8, and from 9 on.
// The cases sit on both sides of each border, and the inner loop also checks that the two other
// questions stay closed.
TEST_F(PressTest, ExactlyOneOfTheStandingQuestionsAtEachBound)
{
    struct Case {
        int rank;
        int expected;
    };
    for (const Case c : {Case{3, 1}, Case{4, 2}, Case{8, 2}, Case{9, 3}}) {
        team({{"RankConf", c.rank}});
        for (int q = 1; q <= 3; ++q)
            EXPECT_EQ(put(q), q == c.expected) << "rank " << c.rank << " question " << q;
    }
}

// Question 4 opens when the number 2 goalie's average is as low as the number 1's, so equality
// counts: 2.5 against 2.5 puts it. BenchPos decides who is number 1, and both names are set into
// the text and the answers.
TEST_F(PressTest, GoalieQuestionOnEqualAveragesWithItsNames)
{
    lg.AddGoalie("Price", "Montreal", {{"BenchPos", 1}, {"CurMBA", 2.5}});
    lg.AddGoalie("Halak", "Montreal", {{"BenchPos", 2}, {"CurMBA", 2.5}});
    const auto q = PreparePressQuestion(4);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->text, "Votre gardien numéro 2, Halak, a une meilleure moyenne de buts accordés que votre numéro 1, "
                       "Price. Cela signifie que...");
    EXPECT_EQ(q->answers[0], "Price est sur le point de perdre son statut de numéro 1.");
    EXPECT_EQ(q->answers[1], "Halak fait du bon boulot comme 2e gardien, mais ne graduera pas cette saison...");
    // At 2.4 against 2.5 the number 1 is strictly better, which closes the question.
    lg.Update("tblGardiens", {{"CurMBA", 2.4}}, "Nom = 'Price'");
    EXPECT_FALSE(put(4));
}

TEST_F(PressTest, CoachQuestionAtFaith69NotAt70NorWithoutCoach)
{
    EXPECT_FALSE(put(16));
    lg.Insert("tblCoach", {{"Nom", "Therrien"}, {"Equipe", "Montreal"}, {"Rank", 1}, {"Faith", 69}});
    // A rival club's coach with a faith of 10, far below the limit. He must neither open the
    // question nor lend his name to it.
    lg.Insert("tblCoach", {{"Nom", "Autre"}, {"Equipe", "Boston"}, {"Rank", 1}, {"Faith", 10}});
    const auto q = PreparePressQuestion(16);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->text, "Therrien ne semble plus faire l'unanimité derrière le banc. Que planifiez-vous de faire ?");
    lg.Update("tblCoach", {{"Faith", 70}}, "Nom = 'Therrien'");
    EXPECT_FALSE(put(16));
}

TEST_F(PressTest, CapRoomOfExactlyTwoMillionAndTheTwoConferenceLeaders)
{
    // Room is MaxPlafond less SalaryMass: 60000000 - 58000000 = 2000000 still puts question 26,
    // while a payroll one dollar lower leaves 2000001 and closes it.
    team({{"SalaryMass", 58000000}});
    EXPECT_TRUE(put(26));
    team({{"SalaryMass", 57999999}});
    EXPECT_FALSE(put(26));

    // Question 42 needs exactly two clubs at RankConf 1, and they become its first two answers.
    // Adding Toronto makes three leaders, and the question is passed over.
    lg.Update("tblTeam", {{"RankConf", 1}}, "Equipe IN ('Boston', 'Calgary')");
    const auto q = PreparePressQuestion(42);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->answers[0], "Boston");
    EXPECT_EQ(q->answers[1], "Calgary");
    lg.Update("tblTeam", {{"RankConf", 1}}, "Equipe = 'Toronto'");
    EXPECT_FALSE(put(42));
}

TEST_F(PressTest, RecordQuestionsAtExactlyFiveHundred)
{
    // Every kind of loss counts against the wins. Home is 10 wins to 6 + 2 + 2 = 10, away 10 to 8
    // + 1 + 1 = 10, and the totals 20 to 14 + 3 + 3 = 20, so all three records stand at exactly
    // .500.
    team({{"VHome", 10}, {"DHome", 6}, {"DFHome", 2}, {"DPHome", 2}, {"VAway", 10}, {"DAway", 8}, {"DFAway", 1},
          {"DPAway", 1}, {"V", 20}, {"D", 14}, {"DF", 3}, {"DP", 3}});
    EXPECT_FALSE(put(19));
    EXPECT_TRUE(put(20));
    EXPECT_TRUE(put(39));
    // Home and away drop just below .500 (9 against 10) while the total rises just above it (21
    // against 20), which turns all three questions round. The total is set on its own here and is
    // no longer the sum of 9 and 9.
    team({{"VHome", 9}, {"VAway", 9}, {"V", 21}});
    EXPECT_TRUE(put(19));
    EXPECT_FALSE(put(20));
    EXPECT_FALSE(put(39));
}

TEST_F(PressTest, IdleScoutsOfTheClubOnly)
{
    // Two rows that must not count: an idle scout of another club and a busy one of the user's
    // club. Question 46 needs both conditions met in the same row.
    lg.Insert("tblScouts", {{"Equipe", "Boston"}, {"Actif", false}});
    lg.Insert("tblScouts", {{"Equipe", "Montreal"}, {"Actif", true}});
    EXPECT_FALSE(put(46));
    lg.Insert("tblScouts", {{"Equipe", "Montreal"}, {"Actif", false}});
    EXPECT_TRUE(put(46));
}

TEST_F(PressTest, JournalistsTakeTurns)
{
    EXPECT_EQ(PressJournalist(1), "Thibalt Merovin");
    EXPECT_EQ(PressJournalist(47), "Orsen Pavelot");
    EXPECT_EQ(PressJournalist(48), "Ambrin Vollet");
    EXPECT_EQ(PressJournalist(50), "Mirek Fontarel");
}

// A question that names several players must be passed over when the club has too few of them,
// rather than be put with a blank name. One goalie and two defensemen are not enough for any of
// the five questions tried first.
TEST_F(PressTest, ShortListsPassTheQuestionOver)
{
    lg.AddGoalie("Price", "Montreal", {{"BenchPos", 1}});
    lg.AddSkater("Markov", "Montreal", "D", {{"CurPoints", 30}});
    lg.AddSkater("Subban", "Montreal", "D", {{"CurPoints", 20}});
    EXPECT_FALSE(put(4));
    EXPECT_FALSE(put(31));
    EXPECT_FALSE(put(11));
    EXPECT_FALSE(put(45));
    EXPECT_FALSE(put(15));  // no forward at all
    // The centre is both the first forward, which question 15 lacked, and the third skater.
    // Question 45 was refused with two skaters and is put with three.
    lg.AddSkater("Plekanec", "Montreal", "C", {{"CurPoints", 40}});
    EXPECT_TRUE(put(15));
    EXPECT_TRUE(put(45));
}

// Answers act on later questions through the league itself: question 38 reads the Emotion that an
// answer to question 3 has written. Before that answer nobody is upset and it stays closed.
TEST_F(PressTest, AnEarlierAnswerOpensALaterQuestion)
{
    lg.AddSkater("Pacioretty", "Montreal", "LW", {{"Overall", 80}});
    lg.AddSkater("Gallagher", "Montreal", "RW", {{"Overall", 75}});
    lg.AddSkater("Prust", "Montreal", "LW", {{"Overall", 60}});
    EXPECT_FALSE(put(38));
    ASSERT_TRUE(ApplyPressAnswer(3, 1));  // blame the stars: the two best healthy players upset
    const auto q = PreparePressQuestion(38);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->text, "Pacioretty nous semble très perturbé. Savez-vous pourquoi ?");
    // The two highest Overall values, 80 and 75, go to -2 and the player at 60 keeps 0, so the
    // effect stops after two players. Question 38 then names the better of the two.
    EXPECT_EQ(lg.Get("tblJoueurs", "Emotion", "Nom = 'Gallagher'").toInt(), -2);
    EXPECT_EQ(lg.Get("tblJoueurs", "Emotion", "Nom = 'Prust'").toInt(), 0);
}

TEST_F(PressTest, RaiseAndLowerGuards)
{
    struct Case {
        int question, answer;
        const char* field;
        int before, after;
    };
    // A change that would leave the range is dropped whole, not cut to fit. For FaithPopu a raise
    // of 10 applies at 90, giving 100, but not at 91; a drop of 10 applies at 11, giving 1, but
    // not at 10. The raise of 5 to FaithPlayer has the same limit of 90: 90 gives 95 and 91 stays.
    const Case cases[] = {
        {5, 1, "FaithPopu", 90, 100}, {5, 1, "FaithPopu", 91, 91},  {5, 3, "FaithPopu", 10, 10},
        {5, 3, "FaithPopu", 11, 1},   {25, 1, "FaithPrez", 5, 10},  {25, 1, "FaithPrez", 6, 6},
        {42, 3, "FaithPrez", 10, 20}, {42, 3, "FaithPrez", 11, 11}, {36, 2, "FaithPlayer", 90, 95},
        {36, 2, "FaithPlayer", 91, 91},
    };
    for (const Case& c : cases) {
        // The league is not reset between cases. Each one writes its own field first and reads
        // back that field alone, so what earlier answers left elsewhere does not matter.
        team({{c.field, c.before}});
        ApplyPressAnswer(c.question, c.answer);
        EXPECT_EQ(teamValue(c.field), c.after) << c.question << "a" << c.answer << " from " << c.before;
    }
}

// Each effect of an answer has its own guard, so a blocked first effect must not cancel the
// second. With PrixRouge at 20 the price stays while FaithPopu goes from 90 to 100; at 180 both
// move, to 200 and 40.
TEST_F(PressTest, SecondEffectAppliesWhateverTheFirstDid)
{
    team({{"PrixRouge", 20}, {"FaithPopu", 90}});
    ApplyPressAnswer(30, 1);
    EXPECT_EQ(teamValue("PrixRouge"), 20);
    EXPECT_EQ(teamValue("FaithPopu"), 100);
    team({{"PrixRouge", 180}, {"FaithPopu", 50}});
    ApplyPressAnswer(30, 3);
    EXPECT_EQ(teamValue("PrixRouge"), 200);
    EXPECT_EQ(teamValue("FaithPopu"), 40);
    team({{"FaithPopu", 5}, {"FaithPlayer", 90}});
    ApplyPressAnswer(26, 1);
    EXPECT_EQ(teamValue("FaithPopu"), 5);
    EXPECT_EQ(teamValue("FaithPlayer"), 100);
}

TEST_F(PressTest, PlayerEffectsOnGoaliesAndByName)
{
    lg.AddGoalie("Price", "Montreal", {{"BenchPos", 1}, {"Emotion", 2}});
    lg.AddGoalie("Halak", "Montreal", {{"BenchPos", 2}, {"Emotion", -1}});
    // This answer brings both goalies to 0 from opposite sides, 2 and -1, so it sets the mood
    // rather than adding to it.
    ApplyPressAnswer(22, 2);
    EXPECT_EQ(lg.Get("tblGardiens", "Emotion", "Nom = 'Price'").toInt(), 0);
    EXPECT_EQ(lg.Get("tblGardiens", "Emotion", "Nom = 'Halak'").toInt(), 0);

    // The first pending free agent is a goalie: his own row changes.
    lg.Update("tblGardiens", {{"AnneeCont", 1}, {"Age", 30}, {"Overall", 85}}, "Nom = 'Price'");
    lg.AddSkater("Price", "Boston", "C", {{"Emotion", 1}});  // same name elsewhere, not a free agent
    // Three contract years keep the skater from being a pending free agent himself. The goalie
    // with one year left is the one the question is about, and the skater is reached merely
    // because he shares the name.
    lg.Update("tblJoueurs", {{"AnneeCont", 3}}, "Nom = 'Price'");
    ASSERT_TRUE(ApplyPressAnswer(23, 3));
    // Looked up by name: the skaters come first, as the answer does.
    EXPECT_EQ(lg.Get("tblJoueurs", "Emotion", "Nom = 'Price'").toInt(), -2);
    // Once no skater bears the name, the same answer falls through to the goalies' table. Question
    // 22 had left Price at 0 there.
    lg.db().Exec("DELETE FROM tblJoueurs WHERE Nom = 'Price'");
    ASSERT_TRUE(ApplyPressAnswer(23, 3));
    EXPECT_EQ(lg.Get("tblGardiens", "Emotion", "Nom = 'Price'").toInt(), -2);
}

TEST_F(PressTest, ClampsWithAndWithoutCoach)
{
    // The first call runs with no coach in the league and must still clamp the club: 0 becomes 1
    // and 130 becomes 100. The second call adds the coach's part, 120 to 100.
    team({{"FaithPrez", 0}, {"FaithPopu", 130}, {"FaithPlayer", 0}});
    CorrectConfAttrib();
    EXPECT_EQ(teamValue("FaithPrez"), 1);
    EXPECT_EQ(teamValue("FaithPopu"), 100);
    EXPECT_EQ(teamValue("FaithPlayer"), 1);
    lg.Insert("tblCoach", {{"Nom", "Therrien"}, {"Equipe", "Montreal"}, {"Rank", 1}, {"Faith", 120}});
    CorrectConfAttrib();
    EXPECT_EQ(lg.Get("tblCoach", "Faith", "Nom = 'Therrien'").toInt(), 100);
}

// The clamps write only a value out of bounds: a conference that ends with nothing to clamp
// writes nothing after its last answer (no row, no write transaction, no wait on the disk).
namespace {
// One run of the clamps: the values stored before, the exact stored form expected after, and
// whether a write transaction may happen. Value lets a case hold an integer, a real or a null.
struct ClampCase {
    const char* name;
    Value prez, popu, player, coach;  // the coach's Faith; a null here: no head coach
    const char *prezAfter, *popuAfter, *playerAfter, *coachAfter;  // typeof and quote
    bool writes;
};
// GoogleTest finds this by its name and signature and prints the case's name in a failure; without
// it the struct would be shown as raw bytes.
void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.name; }

class PressClampTest : public PressTest, public ::testing::WithParamInterface<ClampCase> {
protected:
    // Reads a field as its SQLite type and literal, such as "integer 1", "real 50.5" or "null
    // NULL". A plain toInt() would turn the null into 0 and hide a clamp that had rewritten a real
    // as an integer.
    QString stored(const char* table, const char* field, const char* where)
    {
        return lg.db()
            .Scalar(QStringLiteral("SELECT typeof(%1) || ' ' || quote(%1) FROM %2 WHERE %3").arg(field, table, where))
            .toString();
    }
};
}  // namespace

TEST_P(PressClampTest, WritesOnlyWhatIsOutOfBounds)
{
    const ClampCase& c = GetParam();
    team({{"FaithPrez", c.prez}, {"FaithPopu", c.popu}, {"FaithPlayer", c.player}});
    // Boston gets the same out-of-bounds values as a clamped club, so an UPDATE that lost its club
    // condition would show up at once.
    lg.Update("tblTeam", {{"FaithPrez", 0}, {"FaithPopu", 130}}, "Equipe = 'Boston'");
    if (!c.coach.isNull())
        lg.Insert("tblCoach", {{"Nom", "Therrien"}, {"Equipe", "Montreal"}, {"Rank", 1}, {"Faith", c.coach}});
    lg.Insert("tblCoach", {{"Nom", "Julien"}, {"Equipe", "Montreal"}, {"Rank", 2}, {"Faith", 150}});
    LeagueConnection()->CountWriteTransactions();
    const auto transactions = [] { return LeagueConnection()->Scalar("PRAGMA application_id").toInt(); };
    const int before = transactions();
    // SQLite's running total of rows changed on this connection. It also grows when an UPDATE
    // rewrites a row with the value it already had, which comparing the fields would not reveal.
    const int changes = sqlite3_total_changes(lg.db().handle());

    CorrectConfAttrib();

    // One transaction at most, however many values are out: ClubOutOfBounds corrects two fields
    // and still counts as one.
    EXPECT_EQ(transactions(), before + (c.writes ? 1 : 0));
    if (!c.writes) {
        EXPECT_EQ(sqlite3_total_changes(lg.db().handle()), changes);
    }
    EXPECT_EQ(stored("tblTeam", "FaithPrez", "Equipe = 'Montreal'"), c.prezAfter);
    EXPECT_EQ(stored("tblTeam", "FaithPopu", "Equipe = 'Montreal'"), c.popuAfter);
    EXPECT_EQ(stored("tblTeam", "FaithPlayer", "Equipe = 'Montreal'"), c.playerAfter);
    if (!c.coach.isNull()) {
        EXPECT_EQ(stored("tblCoach", "Faith", "Nom = 'Therrien'"), c.coachAfter);
    }
    // Another club, and a coach who is not the head coach, are never the clamps' business.
    EXPECT_EQ(stored("tblTeam", "FaithPrez", "Equipe = 'Boston'"), "integer 0");
    EXPECT_EQ(stored("tblTeam", "FaithPopu", "Equipe = 'Boston'"), "integer 130");
    EXPECT_EQ(stored("tblCoach", "Faith", "Nom = 'Julien'"), "integer 150");
}

// A value inside the range keeps its type, so 50.5 stays real and a null stays null. A value
// outside becomes the integer bound: 0.5 gives 1 and 100.5 gives 100. The case names form part of
// the test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Clamps, PressClampTest,
    ::testing::Values(
        ClampCase{"AtTheBounds", 1, 100, 50, 1, "integer 1", "integer 100", "integer 50", "integer 1", false},
        ClampCase{"NoHeadCoach", 50, 50, 50, Value(), "integer 50", "integer 50", "integer 50", "", false},
        ClampCase{"NullsAndRealsWithin", Value(), 50.5, 99.5, 100, "null NULL", "real 50.5", "real 99.5", "integer 100",
                  false},
        ClampCase{"ClubOutOfBounds", 0, 130, 50, 100, "integer 1", "integer 100", "integer 50", "integer 100", true},
        ClampCase{"RealsOutOfBounds", 0.5, 100.5, -3, 50, "integer 1", "integer 100", "integer 1", "integer 50", true},
        ClampCase{"CoachAloneAbove", 50, 50, 50, 120, "integer 50", "integer 50", "integer 50", "integer 100", true},
        ClampCase{"CoachAloneBelow", 50, 50, 50, -5, "integer 50", "integer 50", "integer 50", "integer 1", true}),
    [](const ::testing::TestParamInfo<ClampCase>& info) { return std::string(info.param.name); });

namespace {
// Turns a roll from 1 to 100 into the random draw that yields it: 1 gives 0.0, 81 gives 80/99 and
// 100 gives 1.0. The tests can then be written in rolls, next to the limits they check.
float PressRoll(int roll) { return static_cast<float>(roll - 1) / 99.0f; }

// Three clubs with one full line of five and one goalie each, all starting at -2, so a lifted
// player stands out from one left alone.
class HandicapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::Run.UserTeam = "Montreal";
        for (const char* club : {"Montreal", "Boston", "Toronto"}) {
            lg.AddTeam(club);
            for (int slot = 1; slot <= 5; ++slot)
                lg.AddSkater(QString("%1-%2").arg(club).arg(slot), club, "C", {{"LineNormal", slot}, {"Emotion", -2}});
            lg.AddGoalie(QString("%1-G").arg(club), club, {{"BenchPos", 1}, {"Emotion", -2}});
        }
    }
    // The club's moods in a fixed order: line slots 1 to 5, then the goalie last. The expected
    // lists below follow this order.
    QList<int> moods(const char* club)
    {
        QList<int> out;
        for (int slot = 1; slot <= 5; ++slot)
            out << lg.Get("tblJoueurs", "Emotion", "Nom = ?", {QString("%1-%2").arg(club).arg(slot)}).toInt();
        out << lg.Get("tblGardiens", "Emotion", "Nom = ?", {QString("%1-G").arg(club)}).toInt();
        return out;
    }
    TestLeague lg;
};
}  // namespace

TEST_F(HandicapTest, DifficultyZeroLiftsAbove80)
{
    lg.SetSettings({{"Difficulty", 0}});
    // A club takes one roll to see whether it is lifted and a second one, if it is, to choose who.
    // Boston's 80 is not above 80 and ends there; Toronto's 81 passes and its 32 picks the lowest
    // band. The user's club takes no roll.
    ScriptedRandom draws{PressRoll(80), PressRoll(81), PressRoll(32)};
    ApplyDifficultyMorale();
    EXPECT_EQ(moods("Boston"), (QList<int>{-2, -2, -2, -2, -2, -2}));
    EXPECT_EQ(moods("Toronto"), (QList<int>{2, 2, -2, 1, -2, 2}));
    EXPECT_EQ(moods("Montreal"), (QList<int>{-2, -2, -2, -2, -2, -2}));
}

TEST_F(HandicapTest, OtherDifficultiesUseTwentyAndTheBands)
{
    lg.SetSettings({{"Difficulty", 7}});
    // With another difficulty the limit is 20, so 21 already lifts Boston. The second rolls, 33
    // and 66, sit at the start of the middle and the top band, and each band lifts a different set
    // of players.
    ScriptedRandom draws{PressRoll(21), PressRoll(33), PressRoll(100), PressRoll(66)};
    ApplyDifficultyMorale();
    EXPECT_EQ(moods("Boston"), (QList<int>{-2, 2, 2, -2, 1, 1}));
    EXPECT_EQ(moods("Toronto"), (QList<int>{-2, -2, 2, 2, 1, 2}));
    EXPECT_EQ(moods("Montreal"), (QList<int>{-2, -2, -2, -2, -2, -2}));

    lg.SetSettings({{"Difficulty", 2}});
    // Both clubs were lifted above, so the moods are compared with this snapshot and not with -2.
    // A roll of exactly 20 lifts nobody.
    const QList<int> boston = moods("Boston"), toronto = moods("Toronto");
    ScriptedRandom more{PressRoll(20), PressRoll(20)};
    ApplyDifficultyMorale();
    EXPECT_EQ(moods("Boston"), boston);
    EXPECT_EQ(moods("Toronto"), toronto);
}

// The conference's opening waits on the disk once: every club's lift and the clamps of its end
// are each one write transaction, with the same figures as each statement alone gave.
TEST_F(HandicapTest, TheLiftsOfEveryClubAndTheClampsAreEachOneWriteTransaction)
{
    lg.SetSettings({{"Difficulty", 0}});
    // Counted as the desk's connection counts them (the league goes with the test).
    LeagueConnection()->CountWriteTransactions();
    const auto transactions = [] { return LeagueConnection()->Scalar("PRAGMA application_id").toInt(); };
    const int before = transactions();
    // Both clubs are lifted here, two rolls each, so a transaction per club would count 2 instead
    // of 1.
    ScriptedRandom draws{PressRoll(81), PressRoll(32), PressRoll(81), PressRoll(66)};
    ApplyDifficultyMorale();
    EXPECT_EQ(transactions(), before + 1);
    EXPECT_EQ(moods("Boston"), (QList<int>{2, 2, -2, 1, -2, 2}));
    EXPECT_EQ(moods("Toronto"), (QList<int>{-2, -2, 2, 2, 1, 2}));

    lg.Update("tblTeam", {{"FaithPrez", 0}, {"FaithPopu", 130}}, "Equipe = ?", {"Montreal"});
    lg.Insert("tblCoach", {{"Nom", "Therrien"}, {"Equipe", "Montreal"}, {"Rank", 1}, {"Faith", 120}});
    // A fresh baseline, since the two setup writes just above are counted as well. The clamps then
    // touch tblTeam and tblCoach within one transaction.
    const int clamped = transactions();
    CorrectConfAttrib();
    EXPECT_EQ(transactions(), clamped + 1);
    EXPECT_EQ(lg.Get("tblTeam", "FaithPrez", "Equipe = 'Montreal'").toInt(), 1);
    EXPECT_EQ(lg.Get("tblCoach", "Faith", "Nom = 'Therrien'").toInt(), 100);
}

namespace {
class PressScreenTest : public PressTest {
protected:
    void SetUp() override
    {
        PressTest::SetUp();
        lg.SetSettings({{"Difficulty", 0}});
    }
    RecordingAudio audio;
};
}  // namespace

TEST_F(PressScreenTest, AMissingCaptainAdvancesOnceAndTheLastAnswerEndsTheConference)
{
    // The captain named here has no player row, so the questions about him cannot be put. The
    // coach's faith of 120 is out of range on purpose: it leaves a trace when the clamps run at
    // the end.
    lg.Insert("tblResponsabilites", {{"Equipe", "Montreal"}, {"Capitaine", "Personne"}, {"Medias", "Disponible"},
                                     {"Vestimentaire", "Propre"}});
    lg.Insert("tblCoach", {{"Nom", "Therrien"}, {"Equipe", "Montreal"}, {"Rank", 1}, {"Faith", 120}});
    ScriptedRandom draws;
    // One draw for each club other than the user's. A draw of 0.0 is a roll of 1, well under the
    // limit of 80, so no second draw is needed.
    for (int i = 0; i < 29; ++i)
        draws.push({0.0f});  // no club lifted
    auto* screen = new frmConfPresse;
    EXPECT_EQ(screen->QuestionNo, 2);  // rank 5
    QStringList seen;
    // Stops the loop after 60 rounds if the screen ever fails to move on, so a fault ends in a
    // failed check and not in a hang.
    int guard = 0;
    while (screen->QuestionNo <= PressQuestionCount && guard++ < 60) {
        seen << QString::number(screen->QuestionNo);
        // Each new question must start again on the first option, although the previous one was
        // answered with the second or third.
        EXPECT_TRUE(screen->Option1->isChecked());
        if (screen->QuestionNo == 47)
            screen->Option3->setChecked(true);
        else
            screen->Option2->setChecked(true);
        QTest::mouseClick(screen->Command1, Qt::LeftButton);
        // Leaves the loop once question 50 has been answered, whatever QuestionNo holds after the
        // end.
        if (seen.size() > 1 && seen.last() == "50")
            break;
    }
    EXPECT_EQ(seen.count("47"), 1);
    EXPECT_EQ(seen.indexOf("50") - seen.indexOf("47"), 1);  // 48 and 49 not put, 50 next, shown once
    EXPECT_EQ(seen.count("50"), 1);
    EXPECT_EQ(lg.Get("tblCoach", "Faith", "Nom = 'Therrien'").toInt(), 100);  // the clamp ran at the end
    delete screen;
}
