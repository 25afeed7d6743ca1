/*
 * Checks the end-of-season ballot, from the ranking of nominees to the screen that collects the
 * votes. NomineeRanking keeps the best three scores, ComputeBallotNominees fills the nominee
 * fields of tblVotes from each club's candidate, and BallotCandidates builds the lines offered at
 * a given step. The screen shows those lines in a combo box, and each click on its button records
 * an answer and moves on, unless the vote is refused. Step numbers link these parts: the same
 * number selects the list, the field written and the rule applied. The last answer writes the
 * nominees and closes the screen.
 */
#include "TestLeague.h"

#include "season/Ballot.h"
#include "season/frmVotes.h"
#include "desk/ShellServices.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedDialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString ballotTestU(const char* s) { return QString::fromUtf8(s); }

TEST(Ballot, NomineeRankingKeepsTheThreeBestStrictly)
{
    // In the first case a leads with 5, b and c are ignored, d takes the lead with 7, and e ties
    // and lands behind d. Then f with 3 cannot pass a. Places that nobody earns keep the name
    // "NA".
    struct Case { std::vector<std::pair<const char*, double>> offers; std::array<QString, 3> names; } cases[] = {
        {{{"a", 5}, {"b", 0}, {"c", -2}, {"d", 7}, {"e", 7}, {"f", 3}}, {"d", "e", "a"}},
        {{{"a", 0}, {"b", -1}}, {"NA", "NA", "NA"}},  // nobody at 0 or below
        {{{"a", 2}, {"b", 2}}, {"a", "b", "NA"}},      // equal scores: the first offered stays ahead
        {{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}}, {"d", "c", "b"}},
    };
    for (const Case& c : cases) {
        NomineeRanking r;
        for (const auto& [name, score] : c.offers)
            r.offer(name, score);
        EXPECT_EQ(r.names, c.names);
    }
}

// Four clubs; Boston is the user's, with a goalie as its comeback candidate and a skater as
// its community candidate.
struct BallotLeague {
    TestLeague league;
    BallotLeague()
    {
        for (const char* team : {"Boston", "Dallas", "Ottawa", "Toronto"})
            league.AddTeam(team, {{"RankConf", 3}});
        ::Run.UserTeam = "Boston";
        // Ten more wins than last season, 30 against 20, is the goalie's comeback score. Skaters
        // are measured by points instead.
        league.AddGoalie("GoalieB", "Boston",
                         {{"CurMatch", 40}, {"LastMatch", 45}, {"CurV", 30}, {"LastV", 20}, {"CurD", 8}, {"CurDF", 2},
                          {"CurMBA", 2.75}, {"CurPCT", 912}, {"CurBL", 3}, {"CurStar", 5}});
        league.AddSkater("SkB", "Boston", "D",
                         {{"CurMatch", 70}, {"LastMatch", 30}, {"Emotion", 2}, {"CurPlusMinus", -30}, {"CurPoints", 20},
                          {"LastPoints", 25}});
        league.AddSkater("D1", "Dallas", "C",
                         {{"LastMatch", 60}, {"CurPoints", 50}, {"LastPoints", 38}, {"Emotion", 1}, {"CurPlusMinus", 50}});
        // D2 gained 80 points, far more than D1's 12, yet D1 is the Dallas comeback candidate. D2
        // has 40 games last season and D1 has 60; T1 is still a candidate with 51. Changing
        // LastMatch here can change who is nominated.
        league.AddSkater("D2", "Dallas", "D",
                         {{"LastMatch", 40}, {"CurPoints", 90}, {"LastPoints", 10}, {"Emotion", 1}, {"CurPlusMinus", 10}});
        league.AddSkater("O1", "Ottawa", "RW",
                         {{"LastMatch", 70}, {"CurPoints", 20}, {"LastPoints", 30}, {"Emotion", 0}, {"CurPlusMinus", 5}});
        league.AddSkater("T1", "Toronto", "LW",
                         {{"LastMatch", 51}, {"CurPoints", 40}, {"LastPoints", 30}, {"Emotion", -1}, {"CurPlusMinus", 20}});
        // The user's club is represented by the candidates already chosen on the ballot, not by a
        // computed best.
        league.Insert("tblVotes", {{"CandidatMasterton", "GoalieB"}, {"CandidatClancy", "SkB"}});
    }
};

TEST(Ballot, NomineesComeFromEachClubsCandidateAndScore)
{
    BallotLeague b;
    ComputeBallotNominees("Boston");
    // Comeback: D1 +12, GoalieB +10 wins, T1 +10 (after Boston in club order); O1 lost points.
    EXPECT_EQ(b.league.Get("tblVotes", "NomineMasterton1", "1").toString(), "D1");
    EXPECT_EQ(b.league.Get("tblVotes", "NomineMasterton2", "1").toString(), "GoalieB");
    EXPECT_EQ(b.league.Get("tblVotes", "NomineMasterton3", "1").toString(), "T1");
    // Community: mood counts a hundred, +/- one: SkB 170 before D1 150, then O1 5; T1 -80 stays out.
    EXPECT_EQ(b.league.Get("tblVotes", "NomineClancy1", "1").toString(), "SkB");
    EXPECT_EQ(b.league.Get("tblVotes", "NomineClancy2", "1").toString(), "D1");
    // D2 would score 110 and beat O1's 5, but each club puts forward one candidate, and for Dallas
    // that is D1 with 150.
    EXPECT_EQ(b.league.Get("tblVotes", "NomineClancy3", "1").toString(), "O1");
}

TEST(Ballot, LinesOfTheCandidates)
{
    BallotLeague b;
    std::vector<BallotLine> step0 = BallotCandidates(0, "Boston");
    // Stops the test here if a line is missing, before the indexing below could run past the end.
    ASSERT_EQ(step0.size(), 2u);
    EXPECT_EQ(step0[0].text, "SkB (D), ne se qualifie pas...");
    // The skater comes before the goalie in this list. The screen sorts its lines, so there the
    // goalie is first.
    EXPECT_EQ(step0[1].text, ballotTestU("GoalieB (G), augmentation de 10 victoires."));

    const std::vector<BallotLine> step4 = BallotCandidates(4, "Boston");
    std::vector<QString> texts;
    for (const BallotLine& l : step4)
        texts.push_back(l.text);
    // One line per club, with the club named. O1 went from 30 points to 20 and is still listed, as
    // a decrease, although a negative score never makes him a nominee.
    EXPECT_EQ(texts, (std::vector<QString>{ballotTestU("GoalieB (G) de Boston, augmentation de 10 victoires."),
                                           "D1 (C) de Dallas, augmentation de 12 points",
                                           "O1 (RW) de Ottawa, diminution de 10 points",
                                           "T1 (LW) de Toronto, augmentation de 10 points"}));
    const std::vector<BallotLine> step5 = BallotCandidates(5, "Boston");
    // The wording follows Emotion: 2 reads as very inspired, and T1's -1 below as sad.
    EXPECT_EQ(step5[0].text, ballotTestU("SkB (D), très inspiré."));
    EXPECT_EQ(step5[3].text, ballotTestU("T1 (LW), triste."));

    const std::vector<BallotLine> goalies = BallotCandidates(9, "Boston");
    ASSERT_EQ(goalies.size(), 1u);
    // The record starts with CurV, CurD and CurDF: 30, 8 and 2. The average 2.75 is written with a
    // comma, and 912 becomes ".912".
    EXPECT_EQ(goalies[0].text, ballotTestU("GoalieB (G), 40 PJ, 30-8-2-0, moyenne de 2,75, PCT d'arrêt de .912 et 3 BL."));

    // The second team's defencemen leave out the first team's.
    b.league.Update("tblVotes", {{"VoteEtoile1D1", "SkB"}, {"VoteEtoile1D2", "NA"}}, "1");
    // SkB is already on the first team, which leaves D2 as the only defenceman. The "NA" in the
    // other first-team place excludes nobody.
    const std::vector<BallotLine> d2 = BallotCandidates(19, "Boston");
    ASSERT_EQ(d2.size(), 1u);
    EXPECT_EQ(d2[0].nom, "D2");
    EXPECT_EQ(BallotCandidates(14, "Boston").size(), 1u);
}

TEST(Ballot, ListsTakeTheQueriesFirstRowsUpToTheirLimit)
{
    TestLeague league;
    // Eighteen centres, three more than the list holds, each with a CurStar equal to the number in
    // his name. Best first, the fifteen kept run from C17 down to C03.
    for (int i = 0; i < 18; ++i)
        league.AddSkater(QString("C%1").arg(i, 2, 10, QChar('0')), "Boston", "C", {{"CurStar", i}});
    const std::vector<BallotLine> centres = BallotCandidates(10, "Boston");
    ASSERT_EQ(centres.size(), 15u);
    EXPECT_EQ(centres.front().nom, "C17");
    EXPECT_EQ(centres.back().nom, "C03");
}

TEST(BallotScreen, OwnClubsCandidateIsRefusedAndOtherAnswersAreRecorded)
{
    BallotLeague b;
    RecordingAudio audio;
    ScriptedDialogs dialogs;
    frmVotes screen;
    EXPECT_EQ(screen.windowTitle(), "Votes de fin de saison");
    EXPECT_EQ(screen.Label1->text(), "Candidat + beau retour");
    // Alphabetical: the goalie's line comes first and is preselected.
    EXPECT_EQ(screen.Combo1->currentText(), ballotTestU("GoalieB (G), augmentation de 10 victoires."));
    QTest::mouseClick(screen.Command1, Qt::LeftButton);
    EXPECT_EQ(b.league.Get("tblVotes", "CandidatMasterton", "1").toString(), "GoalieB");

    // findText needs the exact line and gives -1 otherwise, which would clear the selection. A
    // change in the wording of a line therefore breaks this step too.
    screen.Combo1->setCurrentIndex(screen.Combo1->findText(ballotTestU("SkB (D), très inspiré.")));
    QTest::mouseClick(screen.Command1, Qt::LeftButton);
    EXPECT_EQ(b.league.Get("tblVotes", "CandidatClancy", "1").toString(), "SkB");
    QTest::mouseClick(screen.Command1, Qt::LeftButton);  // rookie of the year: first line
    EXPECT_EQ(screen.Combo1->count(), 0);                // no coach on file
    QTest::mouseClick(screen.Command1, Qt::LeftButton);
    // With an empty list there is nothing to select, so the answer is recorded as "NA" and the
    // ballot still moves on.
    EXPECT_EQ(b.league.Get("tblVotes", "VoteAdams", "1").toString(), "NA");
    ASSERT_EQ(screen.Step(), 4);
    EXPECT_EQ(screen.StepField(), "VoteMasterton");

    screen.Combo1->setCurrentIndex(screen.Combo1->findText(ballotTestU("GoalieB (G) de Boston, augmentation de 10 victoires.")));
    // The box has to be scripted before the click, because it opens while the click is being
    // handled.
    dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Vote"),
                      ballotTestU("Pour les trophées + beau retour et implication dans la communauté, vous ne pouvez pas voter "
                        "pour un joueur de votre équipe"));
    QTest::mouseClick(screen.Command1, Qt::LeftButton);
    // A refused vote leaves the screen on the same step with the field unwritten, so the user can
    // pick again.
    EXPECT_EQ(screen.Step(), 4);
    EXPECT_EQ(b.league.Get("tblVotes", "VoteMasterton", "1").toString(), "");

    screen.Combo1->setCurrentIndex(screen.Combo1->findText("D1 (C) de Dallas, augmentation de 12 points"));
    QTest::mouseClick(screen.Command1, Qt::LeftButton);
    EXPECT_EQ(screen.Step(), 5);
    EXPECT_EQ(b.league.Get("tblVotes", "VoteMasterton", "1").toString(), "D1");
    EXPECT_TRUE(dialogs.allAnswered());
}

TEST(BallotScreen, LastAnswerWritesTheNomineesAndCloses)
{
    BallotLeague b;
    b.league.db().Exec("DELETE FROM tblVotes");  // no ballot row yet: one is added
    RecordingAudio audio;
    ::Run.WaitFlag = true;
    // QPointer becomes null once the screen is deleted, which is how the test notices that it
    // closed without touching a dead object.
    QPointer<frmVotes> screen = new frmVotes;
    ShowAtTopLeft(screen);
    for (int step = 0; step < kBallotSteps; ++step) {
        // If the screen closed too early, this stops the test at that step instead of using a null
        // pointer.
        ASSERT_FALSE(screen.isNull()) << step;
        // The community candidate, then votes for a club other than the user's.
        const char* choice = step == 1 ? "SkB" : (step == 4 || step == 5) ? "T1" : nullptr;
        // The search goes by the player name stored as item data, not the displayed text. Steps
        // without a choice keep the preselected line.
        if (choice)
            for (int i = 0; i < screen->Combo1->count(); ++i)
                if (screen->Combo1->itemData(i).toString() == choice)
                    screen->Combo1->setCurrentIndex(i);
        QTest::mouseClick(screen->Command1, Qt::LeftButton);
    }
    // Handles the events queued by the last click before the test looks at whether the screen is
    // gone.
    QCoreApplication::processEvents();
    EXPECT_TRUE(screen.isNull());
    EXPECT_FALSE(::Run.WaitFlag);
    // All the answers go into the one row that was added, not one row per step.
    EXPECT_EQ(b.league.Count("tblVotes"), 1);
    EXPECT_EQ(b.league.Get("tblVotes", "VoteClancy", "1").toString(), "T1");
    // Picked at step 1 as the club's candidate, SkB is nominated with 170, which shows that the
    // nominees were computed from the answers just given.
    EXPECT_EQ(b.league.Get("tblVotes", "NomineClancy1", "1").toString(), "SkB");
}

}  // namespace
