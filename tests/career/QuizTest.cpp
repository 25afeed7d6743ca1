/*
 * Tests the quiz: the rules for hints, points and answers, the reader of the question file, and
 * the screen that plays a game of 25 questions. The screen tests do not wait for the clock: they
 * call Timer1_Timer for each second and Command1_Click for each answer. Dialog boxes and random
 * draws are scripted, and must be queued before the step that uses them.
 */
#include "TestLeague.h"
#include "career/Quiz.h"
#include "career/frmQuizDUV.h"
#include "platform/Cp1252.h"
#include "desk/ShellServices.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedRandom.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

TEST(QuizRules, HintsPointsAndAnswers)
{
    // The first hint masks character codes from 41 up, so the accented é, outside the range, shows
    // from the start. The second uncovers the plain vowels, and the third also the capitals J and
    // B.
    EXPECT_EQ(QuizHint("Jean Béliveau", 1), "**** *é******");
    EXPECT_EQ(QuizHint("Jean Béliveau", 2), "*ea* *é*i*eau");
    EXPECT_EQ(QuizHint("Jean Béliveau", 3), "Jea* Bé*i*eau");
    // "(" is code 40 and stays, as do the blank and "!", while the four digits and ")" (code 41)
    // give five stars.
    EXPECT_EQ(QuizHint("(1967) !", 1), "(***** !");  // ")" is within the masked codes
    // Takes the question's number and the seconds left. Later questions are worth more, and the
    // worth falls in steps as time runs out: question 10 gives 10 points at 7 seconds and 5 at 6.
    EXPECT_EQ(QuizPoints(3, 27), 25);
    EXPECT_EQ(QuizPoints(23, 27), 100);
    EXPECT_EQ(QuizPoints(23, 24), 75);
    EXPECT_EQ(QuizPoints(10, 7), 10);
    EXPECT_EQ(QuizPoints(10, 6), 5);
    // All 25 questions answered with the full 30 seconds left. The screen test below must reach
    // this same total.
    int best = 0;
    for (int q = 1; q <= QuizQuestionsPerGame; ++q)
        best += QuizPoints(q, 30);
    EXPECT_EQ(best, 1425);
    // Case is ignored, accented letters included, but blanks are not trimmed.
    EXPECT_TRUE(QuizAnswerMatches("JEAN BÉLIVEAU", "Jean Béliveau"));
    EXPECT_FALSE(QuizAnswerMatches("Jean Béliveau ", "Jean Béliveau"));
}

TEST(QuizFile, DamagedFilesNeverStopTheGame)
{
    TestLeague lg;
    EXPECT_TRUE(ReadQuizQuestions(lg.path("Matchs/Pack.txt")).empty());  // missing
    // Of these four lines two are usable: the one without a "*" and the empty one are skipped, and
    // reading goes on after them.
    ASSERT_TRUE(WriteCp1252Lines(lg.path("Matchs/Pack.txt"),
                                 {"Qui ?*Jean Béliveau", "Sans étoile", "Combien ?*3*4", ""}));
    const auto questions = ReadQuizQuestions(lg.path("Matchs/Pack.txt"));
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0].answer, "Jean Béliveau");
    EXPECT_EQ(questions[1].question, "Combien ?");
    EXPECT_EQ(questions[1].answer, "3*4");  // a later "*" belongs to the answer
    // 8005 valid lines give 8000 questions: the reader stops at its limit and drops the rest.
    QStringList many;
    for (int i = 0; i < 8005; ++i)
        many << QString("Q%1*R%1").arg(i);
    ASSERT_TRUE(WriteCp1252Lines(lg.path("Matchs/Pack.txt"), many));
    EXPECT_EQ(ReadQuizQuestions(lg.path("Matchs/Pack.txt")).size(), 8000u);
}

namespace {
class QuizScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::Run.MainUserNickName = "Bergy";
        // With one question in the file every draw leads to the same answer, so the tests can
        // answer without looking at what was drawn.
        ASSERT_TRUE(WriteCp1252Lines(lg.path("Matchs/Pack.txt"), {"Le Gros Bill ?*Jean Béliveau"}));
        // The lower score goes in first, so the list on the screen proves that it is sorted by
        // score.
        lg.Insert("tblQuizScore", {{"Nom", "Ancien"}, {"Score", 300}});
        lg.Insert("tblQuizScore", {{"Nom", "Autre"}, {"Score", 500}});
    }
    TestLeague lg;
    RecordingAudio audio;
    ScriptedDialogs dialogs;
};
}  // namespace

TEST_F(QuizScreenTest, AGameOfTwentyFiveRightAnswersEndsWithTheBoxAndTheRow)
{
    // Building the screen opens this box, so it has to be expected before the screen exists.
    dialogs.expectBox(MsgAnswer::OK, QString("Quiz DUV"));
    ScriptedRandom draws;
    // One draw for each of the 25 questions.
    for (int i = 0; i < 25; ++i)
        draws.push({0.0f});
    frmQuizDUV screen;
    screen.PauseInterval = 1;
    EXPECT_EQ(screen.BestScores[0]->text(), "1. 500 PTS - Autre");
    EXPECT_EQ(screen.BestScores[1]->text(), "2. 300 PTS - Ancien");
    EXPECT_EQ(screen.BestScores[2]->text(), "");
    EXPECT_EQ(screen.Label11->text(), "**** *é******");
    EXPECT_EQ(screen.Label1->text(), "Bergy");

    // A wrong answer changes nothing; a trailing blank is wrong.
    screen.Text1->setText("Jean Béliveau ");
    screen.Command1_Click();
    EXPECT_EQ(screen.Score, 0);
    EXPECT_EQ(screen.QuestionNo, 1);
    // Before the first tick: the question's full value.
    screen.Text1->setText("JEAN BÉLIVEAU");
    screen.Command1_Click();
    EXPECT_EQ(screen.Score, 25);
    EXPECT_EQ(screen.QuestionNo, 2);
    EXPECT_EQ(screen.Value, 25);

    // Three ticks bring 30 seconds down to 27, which is still within the full value: 25 + 25 = 50.
    for (int t = 0; t < 3; ++t)
        screen.Timer1_Timer();  // 27 s left
    screen.Text1->setText("jean béliveau");
    screen.Command1_Click();
    EXPECT_EQ(screen.Score, 50);
    EXPECT_EQ(screen.Label2->text(), "50 PTS");

    // Expected before the loop because the last answer opens it from inside Command1_Click. The
    // reply No ends the game and leaves the screen disabled.
    dialogs.expectBox(MsgAnswer::No, QString("Fin du Quiz"),
                      QString("Vous avez accumulé 1425 points. Voulez-vous jouer une autre ronde ?"));
    while (screen.QuestionNo <= 25) {
        screen.Text1->setText("Jean Béliveau");
        screen.Command1_Click();
    }
    EXPECT_EQ(screen.Score, 1425);  // the best possible game
    EXPECT_EQ(lg.Count("tblQuizScore", "Nom = 'Bergy' AND Score = 1425"), 1);
    EXPECT_FALSE(screen.isEnabled());
}

TEST_F(QuizScreenTest, TheLastQuestionRunningOutEndsAtOnce)
{
    dialogs.expectBox(MsgAnswer::OK, QString("Quiz DUV"));
    ScriptedRandom draws{0.0f};
    frmQuizDUV screen;
    // Jumps straight to the last question, so the single draw taken at the opening is enough.
    screen.QuestionNo = 25;
    // Thirty ticks use up the time without ending the question; the next one ends the game, and a
    // score of 0 is saved like any other.
    for (int t = 0; t < 30; ++t)
        screen.Timer1_Timer();
    EXPECT_EQ(screen.Label11->text(), "Jea* Bé*i*eau");  // hint 3 at 7 to 9 seconds, kept to the end
    dialogs.expectBox(MsgAnswer::No, QString("Fin du Quiz"));
    screen.Timer1_Timer();
    EXPECT_EQ(lg.Count("tblQuizScore", "Nom = 'Bergy' AND Score = 0"), 1);
    EXPECT_NE(screen.Label11->text(), "Jean Béliveau");  // no answer shown, no pause
}

TEST_F(QuizScreenTest, WithoutAQuestionFileTheScreenStaysInert)
{
    QFile::remove(lg.path("Matchs/Pack.txt"));
    dialogs.expectBox(MsgAnswer::OK, QString("Quiz DUV"));
    frmQuizDUV screen;
    EXPECT_FALSE(screen.Text1->isEnabled());
    EXPECT_FALSE(screen.Command1->isEnabled());
    EXPECT_FALSE(screen.Timer1->isActive());
    // The player's name and points stay legible, not greyed out with the rest.
    EXPECT_TRUE(screen.Label1->isEnabled());
    EXPECT_TRUE(screen.Label2->isEnabled());
}

TEST_F(QuizScreenTest, AnAnswerBeforeTheFirstTickIsWorthTheNewQuestionsValue)
{
    dialogs.expectBox(MsgAnswer::OK, QString("Quiz DUV"));
    ScriptedRandom draws{0.0f, 0.0f, 0.0f, 0.0f};
    frmQuizDUV screen;
    screen.PauseInterval = 1;
    screen.QuestionNo = 5;
    // Starts afresh so that the question on the screen is number 5. That makes four draws: the
    // opening, this one, then questions 6 and 7.
    screen.GenerateQuestion();
    // 25 ticks leave 5 seconds, when question 5 is worth 2. Question 6 is then answered at its
    // full 40, not at the reduced value left behind: 2 + 40 = 42.
    for (int t = 0; t < 25; ++t)
        screen.Timer1_Timer();
    screen.Text1->setText("Jean Béliveau");
    screen.Command1_Click();
    EXPECT_EQ(screen.Score, 2);
    screen.Text1->setText("Jean Béliveau");
    screen.Command1_Click();  // question 6, no tick yet
    EXPECT_EQ(screen.Score, 42);
}
