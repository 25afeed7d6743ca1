/*
 * Follows a manager's profile from the entry form to the team's row. Age, job, marital status and
 * children become four attributes and a health figure, which validation stores in tblSettings.
 * Quiz answers then move those attributes one point at a time, and CopyProfileToTeam carries the
 * result to tblTeam with the confidence figures derived from it. The pure calculations are checked
 * with tables of numbers, the rest through a temporary league.
 */
#include "TestLeague.h"
#include "TestPrinters.h"
#include "shell/ManagerProfile.h"
#include "shell/frmInformations.h"
#include "shell/frmQuiz.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedRandom.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

// In these rows health goes down as age goes up: 100 at 32 and 35, 80 at 40, 60 at 55 and 60. An
// unlisted job such as "Inconnu" still gives a full profile.
TEST(ComputeProfile, WorkedExamples)
{
    struct Case {
        int age;
        const char* job;
        const char* marital;
        const char* children;
        ManagerAttributes expected;  // Negociation, Influence, Popularity, Respect
        int sante;
    } cases[] = {
        {35, "Pompier", "Célibataire", "Aucun", {5, 4, 9, 2}, 100},
        {55, "Agent de joueur", "Marié", "+ de deux", {8, 3, 4, 5}, 60},
        // Respect goes 4, 2, 0; "Aucun" no longer lowers it, and the bound lifts it to 1.
        {32, "Comédien", "Gai", "Aucun", {5, 5, 10, 1}, 100},
        {40, "Inconnu", "En couple", "Un", {5, 2, 5, 6}, 80},
        {60, "Étudiant", "Célibataire", "Deux", {7, 5, 4, 2}, 60},
    };
    for (const Case& c : cases) {
        const ProfileResult r = ComputeProfile({c.age, c.job, c.marital, c.children});
        EXPECT_EQ(r.attributes, c.expected) << c.age << ' ' << c.job;
        EXPECT_EQ(r.sante, c.sante) << c.age;
    }
}

// The public's figure in every row equals 8 × popularity + 2 × respect: popularity 7 and respect 5
// give 56 + 10 = 66. The players' figure is 100 from popularity 8 up and 90 in the rows below it.
TEST(ComputeConfidence, PublicAndPlayersFollowRespectAndPopularity)
{
    struct Case {
        int respect, popularity, faithPopu, faithPlayer;
    } cases[] = {{2, 9, 76, 100}, {3, 9, 78, 100}, {5, 7, 66, 90}, {5, 8, 74, 100}, {1, 1, 10, 90}, {10, 10, 100, 100}};
    for (const Case& c : cases) {
        const Confidence k = ComputeConfidence(c.respect, c.popularity);
        EXPECT_EQ(k.FaithPrez, 100);
        EXPECT_EQ(k.FaithPopu, c.faithPopu) << c.respect << ' ' << c.popularity;
        EXPECT_EQ(k.FaithPlayer, c.faithPlayer) << c.popularity;
    }
    // The third argument is the players' figure to start from, and the result stays within 1 and
    // 100: 5 with popularity 5 stops at 1, 95 with popularity 9 stops at 100.
    EXPECT_EQ(ComputeConfidence(5, 5, 5).FaithPlayer, 1);
    EXPECT_EQ(ComputeConfidence(5, 9, 95).FaithPlayer, 100);
}

// The position is the random number times (count − 1), so it runs from 0 to count − 1: 0.99 × 4 =
// 3.96 gives 4. 0.125 and 0.375 are exact in binary, which makes their products true halves. With
// one question left the position is 0 whatever the number.
TEST(QuizDrawPosition, NearestWholeNumberHalvesToEven)
{
    EXPECT_EQ(QuizDrawPosition(0.0f, 5), 0);
    EXPECT_EQ(QuizDrawPosition(0.125f, 5), 0);   // 0.5 → 0
    EXPECT_EQ(QuizDrawPosition(0.375f, 5), 2);   // 1.5 → 2
    EXPECT_EQ(QuizDrawPosition(0.99f, 5), 4);
    EXPECT_EQ(QuizDrawPosition(0.7f, 1), 0);
}

namespace {
// The caller chooses only the first option's effect. In each pair Attrib1 is the attribute raised
// and Attrib2 the one lowered; "Autre" and "Inconnu" match no attribute and must change nothing.
void AddQuestion(TestLeague& lg, const char* text, const char* up1, const char* down1)
{
    lg.Insert("tblQuestionsDebut", {{"Question", text}, {"Option1", "Oui"}, {"Option2", "Non"}, {"Option3", "Peut-être"},
                                    {"Option4", "Jamais"}, {"Opt1Attrib1", up1}, {"Opt1Attrib2", down1},
                                    {"Opt2Attrib1", "Respect"}, {"Opt2Attrib2", "Negociation"},
                                    {"Opt3Attrib1", "Autre"}, {"Opt3Attrib2", "Influence"}, {"Opt4Attrib1", "Popularite"},
                                    {"Opt4Attrib2", "Inconnu"}});
}
}  // namespace

TEST(ApplyQuizAnswer, RaisesBelowTenLowersAboveOneIgnoresUnknownNames)
{
    TestLeague lg;
    // Two attributes start at their bounds, 10 and 1, and two in the middle. The answers below
    // build on one another, so their order matters.
    lg.SetSettings({{"Negociation", 10}, {"Influence", 1}, {"Popularity", 5}, {"Respect", 5}});
    AddQuestion(lg, "Q1", "Negociation", "Respect");
    auto settings = [&](const char* f) { return lg.Get("tblSettings", f, "1 = 1").toInt(); };

    ApplyQuizAnswer(1, 1);  // Negociation at 10 stays; Respect still falls
    EXPECT_EQ(settings("Negociation"), 10);
    EXPECT_EQ(settings("Respect"), 4);
    ApplyQuizAnswer(1, 3);  // an unknown raised name; Influence at 1 stays
    EXPECT_EQ(settings("Influence"), 1);
    ApplyQuizAnswer(1, 4);  // "Popularite" is the Popularity field
    EXPECT_EQ(settings("Popularity"), 6);
    // Raises Respect from 4 back to 5 and lowers Negociation from 10 to 9: a value at the upper
    // bound can still come down.
    ApplyQuizAnswer(1, 2);
    EXPECT_EQ(settings("Respect"), 5);
    EXPECT_EQ(settings("Negociation"), 9);
}

TEST(DrawQuizQuestion, MarksTheQuestionAskedAndEndsWhenTheBankIsEmpty)
{
    TestLeague lg;
    AddQuestion(lg, "Q1", "Respect", "Influence");
    AddQuestion(lg, "Q2", "Respect", "Influence");
    AddQuestion(lg, "Q3", "Respect", "Influence");
    // The numbers are consumed in order, one per draw. The third is multiplied by 0, as only Q1 is
    // left, and the fourth call finds no unasked question.
    ScriptedRandom rnd{0.5f, 0.9f, 0.1f};
    EXPECT_EQ(DrawQuizQuestion(), 2);  // 0.5 × 2 = 1 → the second unasked question
    EXPECT_EQ(DrawQuizQuestion(), 3);  // 0.9 × 1 → 1 among Q1, Q3
    EXPECT_EQ(DrawQuizQuestion(), 1);
    EXPECT_EQ(DrawQuizQuestion(), std::nullopt);
    EXPECT_EQ(lg.Count("tblQuestionsDebut", "Fait = 0"), 0);
}

TEST(frmInformations, ValidationWritesTheProfileWithBackquotes)
{
    TestLeague lg;
    RecordingAudio audio;
    lg.SetSettings({{"TempRound", 1}});
    lg.AddTeam("Montreal");
    lg.AddTeam("Boston");
    // The teams must exist before the form is built, since its team list is read straight
    // afterwards. Boston comes first although it was added second.
    frmInformations form;
    EXPECT_EQ(form.Combo1->itemText(0), "Boston");
    // Entry i stands for age 30 + i: entry 10 is 40 and the last, entry 30, is 60.
    EXPECT_EQ(form.Combo2->count(), 31);
    EXPECT_EQ(form.Combo2->itemText(10), "40 ans.");

    {
        ScriptedDialogs dialogs;
        dialogs.expectBox(MsgAnswer::OK, "Erreur Inscription", "Veuillez remplir tous les champs");
        QTest::mouseClick(form.Command1, Qt::LeftButton);
    }
    // A refused validation leaves the settings untouched.
    EXPECT_EQ(lg.Get("tblSettings", "MainUserLastName", "1 = 1").toString(), "");

    QTest::keyClicks(form.Text1, "Jean");
    // Typed key by key, so the apostrophe is already a backquote in the box, before validation.
    QTest::keyClicks(form.Text2, "O'Neil");
    QTest::keyClicks(form.Text3, "Le Chef");
    EXPECT_EQ(form.Text2->text(), "O`Neil");
    form.Combo2->setCurrentIndex(30);
    form.Combo3->setCurrentText("Agent de joueur");
    form.Combo4->setCurrentText("Marié");
    form.Combo5->setCurrentText("+ de deux");
    QTest::mouseClick(form.Command1, Qt::LeftButton);

    EXPECT_EQ(lg.Get("tblSettings", "MainUserLastName", "1 = 1").toString(), "O`Neil");
    EXPECT_EQ(lg.Get("tblSettings", "Age", "1 = 1").toInt(), 60);
    EXPECT_EQ(lg.Get("tblSettings", "Sante", "1 = 1").toString(), "60");
    EXPECT_EQ(lg.Get("tblSettings", "Negociation", "1 = 1").toInt(), 8);
    // No team was picked in Combo1, so the first entry is what gets saved.
    EXPECT_EQ(lg.Get("tblSettings", "FavTeam", "1 = 1").toString(), "Boston");
}

TEST(CopyProfileToTeam, TheTeamRowGetsTheProfileAndConfidence)
{
    TestLeague lg;
    lg.SetSettings({{"MainUserFirstName", "Jean"}, {"MainUserLastName", "Roy"}, {"MainUserNickName", "JR"},
                    {"Age", 35}, {"Negociation", 5}, {"Influence", 4}, {"Popularity", 9}, {"Respect", 2},
                    {"Sante", "100"}, {"LastJob", "Pompier"}});
    lg.AddTeam("Montreal");
    // The team's row has its own column names: Popularity goes into Popularite and Age into DGAge.
    // FaithPopu below is 8 × 9 + 2 × 2 = 76.
    CopyProfileToTeam("Montreal");
    auto team = [&](const char* f) { return lg.Get("tblTeam", f, "Equipe = 'Montreal'"); };
    EXPECT_EQ(team("Popularite").toInt(), 9);
    EXPECT_EQ(team("DGAge").toInt(), 35);
    EXPECT_EQ(team("FaithPrez").toInt(), 100);
    EXPECT_EQ(team("FaithPopu").toInt(), 76);
    EXPECT_EQ(team("FaithPlayer").toInt(), 100);
    EXPECT_EQ(team("LastJob").toString(), "Pompier");
    // The copy also fills the global run state, not just the table.
    EXPECT_EQ(::Run.MainUserLastName, "Roy");
}

TEST(frmInformations, NamesTheActionsFileCannotCarryAreRefusedAtEntry)
{
    TestLeague lg;
    RecordingAudio audio;
    lg.SetSettings({{"TempRound", 1}});
    lg.AddTeam("Montreal");
    // Three different reasons to refuse: a letter outside the accepted set, a character beyond the
    // basic plane, and plain brackets, which are refused although they are ordinary ASCII.
    for (const QString& nick : {QStringLiteral("\u0141ukasz"), QStringLiteral("Le Chef \U0001F3D2"),
                                QStringLiteral("Trois (((")}) {
        SCOPED_TRACE(nick.toStdString());
        frmInformations form;
        form.Text1->setText("Jean");
        form.Text2->setText("Roy");
        form.Text3->setText(nick);
        {
            ScriptedDialogs dialogs;
            dialogs.expectBox(MsgAnswer::OK, "Erreur Inscription",
                              QStringLiteral("« %1 » contient des caractères que la ligue ne peut pas enregistrer. "
                                             "Veuillez le corriger.")
                                  .arg(nick));
            QTest::mouseClick(form.Command1, Qt::LeftButton);
        }
        EXPECT_EQ(lg.Get("tblSettings", "MainUserLastName", "1 = 1").toString(), "");
    }
    // Accents, guillemets and "Œ" are accepted. "Œ" is not in Latin-1, so the limit is not simply
    // that character set.
    EXPECT_TRUE(IsStorableProfileName(QStringLiteral("Émile « Le Rocket » Œuvray")));
}
