/*
 * Tests the captain, the two assistants and the club's rules, first through the functions and then
 * through the screen. Roles are numbered 0 for the captain and 1 and 2 for the assistants, and
 * "Aucun" marks a free one. Loading also writes, since it frees a letter whose holder is no longer
 * with the club. A choice by hand and a vote both store their result in the same row, and the
 * tests read that row back next to what was returned or shown. The vote also moves the mood of
 * skaters who overtake or lose a place.
 */
#include "StaffTestSupport.h"

#include "support/ScriptedDialogs.h"
#include "support/ScriptedRandom.h"
#include "team/Responsibilities.h"
#include "team/frmResponsabilites.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Eight skaters of Montreal: Leadership 20 down to 13 for A … H, Overall all high; one of
// Boston. The stored captain left for Boston.
struct RoleLeague : TestLeague {
    RoleLeague()
    {
        AddTeam("Montreal");
        AddTeam("Boston");
        const char* names[] = {"A Un", "B Deux", "C Trois", "D Quatre", "E Cinq", "F Six", "G Sept", "H Huit"};
        // No two share a Leadership value, so the order before a vote is fixed, from A Un at 20 to
        // H Huit at 13. Emotion starts at 0, so a later reading is the change itself.
        for (int i = 0; i < 8; ++i)
            AddSkater(names[i], "Montreal", "C", {{"Leadership", 20 - i}, {"Overall", 80}, {"Emotion", 0}});
        AddSkater("Parti Ailleurs", "Boston", "D", {{"Leadership", 20}});
        Insert("tblResponsabilites", {{"Equipe", "Montreal"}, {"Capitaine", "Parti Ailleurs"}, {"Assist1", "B Deux"},
                                      {"Assist2", "Aucun"}, {"Hopitaux", "Rarement"}, {"Medias", "Disponible"},
                                      {"Chambreurs", "Aléatoire"}, {"Couvrefeu", "Tôt"},
                                      {"Vestimentaire", "Propre"}});
        ::Run.UserTeam = "Montreal";
    }
    QString role(const char* field) { return Get("tblResponsabilites", field, "Equipe = 'Montreal'").toString(); }
    int mood(const char* nom) { return Get("tblJoueurs", "Emotion", "Nom = ?", {nom}).toInt(); }
};

TEST(Responsibilities, ALeaderWhoLeftLosesHisLetterForGood)
{
    RoleLeague league;
    // Loading returns the cleaned view and stores it too. The checks below look at both, because a
    // letter cleared just in the view would come back at the next load.
    const ResponsibilitiesView view = LoadResponsibilities("Montreal");
    EXPECT_EQ(view.leaders[0], "Aucun");
    EXPECT_EQ(view.leaders[1], "B Deux");
    EXPECT_EQ(view.leaders[2], "Aucun");
    EXPECT_EQ(league.role("Capitaine"), "Aucun");
    // The eight of Montreal; the Boston skater is left out although he is the stored captain.
    EXPECT_EQ(view.skaters.size(), 8);
    EXPECT_EQ(view.rules[2], "Aléatoire");
}

TEST(Responsibilities, AHandPickedLeaderHoldingAnotherLetterClearsTheRoleEdited)
{
    RoleLeague league;
    // Frees the captaincy first, as the stored captain is in Boston. The choices below start from
    // "Aucun", "B Deux", "Aucun".
    LoadResponsibilities("Montreal");
    EXPECT_EQ(ChooseLeader("Montreal", 0, "B Deux"), "Aucun");  // he is first assistant
    EXPECT_EQ(league.role("Capitaine"), "Aucun");
    EXPECT_EQ(league.role("Assist1"), "B Deux");
    // He holds no letter yet, so the choice is accepted. The next line asks for him again as
    // second assistant and is refused because he is now captain.
    EXPECT_EQ(ChooseLeader("Montreal", 0, "A Un"), "A Un");
    EXPECT_EQ(ChooseLeader("Montreal", 2, "A Un"), "Aucun");
    // "Aucun" while another role holds "Aucun" also writes "Aucun".
    EXPECT_EQ(ChooseLeader("Montreal", 1, "Aucun"), "Aucun");
}

TEST(Responsibilities, VoteBandsExchangeAndMoods)
{
    // The rolls stand at the edges of the bands. Up to 20 the order stays as it was, 21 to 40
    // swaps the first two, 41 to 60 swaps the third and fourth, and the higher rolls shown change
    // just the counts.
    struct Case {
        int roll;
        // Votes by final place, not by person. On roll 21 the 8 belongs to B Deux, who has passed
        // A Un.
        std::array<int, 6> votes;
        const char* captain;
        const char* assist1;
        const char* assist2;
        const char* up;
        const char* down;
    } cases[] = {
        {20, {10, 6, 3, 2, 1, 1}, "A Un", "B Deux", "C Trois", nullptr, nullptr},
        {21, {8, 7, 5, 1, 1, 1}, "B Deux", "A Un", "C Trois", "B Deux", "A Un"},
        {40, {8, 7, 5, 1, 1, 1}, "B Deux", "A Un", "C Trois", "B Deux", "A Un"},
        {41, {6, 5, 4, 3, 3, 2}, "A Un", "B Deux", "D Quatre", "D Quatre", "C Trois"},
        {60, {6, 5, 4, 3, 3, 2}, "A Un", "B Deux", "D Quatre", "D Quatre", "C Trois"},
        {61, {12, 5, 3, 2, 2, 1}, "A Un", "B Deux", "C Trois", nullptr, nullptr},
        {81, {14, 4, 2, 1, 1, 1}, "A Un", "B Deux", "C Trois", nullptr, nullptr},
        {100, {14, 4, 2, 1, 1, 1}, "A Un", "B Deux", "C Trois", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // A new league for each roll, so letters and moods left by one vote do not count in the
        // next.
        RoleLeague league;
        const VoteResult result = RunLockerRoomVote("Montreal", c.roll);
        ASSERT_TRUE(result.ok);
        EXPECT_EQ(result.votes, c.votes) << c.roll;
        EXPECT_EQ(league.role("Capitaine"), c.captain) << c.roll;
        EXPECT_EQ(league.role("Assist1"), c.assist1) << c.roll;
        EXPECT_EQ(league.role("Assist2"), c.assist2) << c.roll;
        for (const char* nom : {"A Un", "B Deux", "C Trois", "D Quatre", "E Cinq"}) {
            // The one who gained a place gets +2 and the one who lost it gets -2. The pointers are
            // tested before the comparison, since rows without an exchange hold nullptr and expect
            // 0 for everybody.
            const int expected = c.up && QString(nom) == c.up ? 2 : c.down && QString(nom) == c.down ? -2 : 0;
            EXPECT_EQ(league.mood(nom), expected) << c.roll << " " << nom;
        }
    }
    // Formats a result made up on the spot, so the wording is checked apart from any vote. The
    // lines end in \r\n and the last one has no line end.
    EXPECT_EQ(VoteResultMessage({true, {"A", "B", "C", "D", "E", "F"}, {10, 6, 3, 2, 1, 1}}),
              "Résultat du vote : \r\n\r\n1. A : 10\r\n2. B : 6\r\n3. C : 3\r\n4. D : 2\r\n5. E : 1\r\n6. F : 1");
}

TEST(Responsibilities, VotersAreTheTwentyThreeBestWithTiesKept)
{
    TestLeague league;
    league.AddTeam("Montreal");
    // 22 skaters of Overall 90 and Leadership 1; three tied at Overall 50 for the 23rd place, who
    // lead the room; one below them who would lead it most but is not among the best.
    for (int i = 0; i < 22; ++i)
        league.AddSkater(QString("Base %1").arg(i, 2, 10, QChar('0')), "Montreal", "C",
                         {{"Overall", 90}, {"Leadership", 1}});
    for (const char* nom : {"Tie One", "Tie Two", "Tie Three"})
        league.AddSkater(nom, "Montreal", "C", {{"Overall", 50}, {"Leadership", 15}});
    // If he were let in he would come first, with 20 against 15. The names below therefore show
    // that the cut by Overall is made before the ranking by Leadership.
    league.AddSkater("Left Out", "Montreal", "C", {{"Overall", 49}, {"Leadership", 20}});
    // A roll of 1 exchanges nobody. The three share the same Leadership and come out in the order
    // they were added; by alphabet, Tie Three would be second.
    const VoteResult result = RunLockerRoomVote("Montreal", 1);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.names[0], "Tie One");
    EXPECT_EQ(result.names[1], "Tie Two");
    EXPECT_EQ(result.names[2], "Tie Three");
}

TEST(ResponsibilitiesScreen, RulesWrittenAtOnceLeadersLockedUntilConfirmed)
{
    RoleLeague league;
    frmResponsabilites screen;
    EXPECT_EQ(screen.windowTitle(), "Responsabilités");
    // The screen loads through the same cleaning, so the captain who left already shows as
    // "Aucun".
    EXPECT_EQ(screen.Combo1->currentText(), "Aucun");
    EXPECT_EQ(screen.Combo2->currentText(), "B Deux");
    // The eight skaters and "Aucun".
    EXPECT_EQ(screen.Combo1->count(), 9);
    EXPECT_EQ(screen.Combo7->count(), 4);
    EXPECT_EQ(screen.Combo6->currentText(), "Aléatoire");
    EXPECT_FALSE(screen.Combo1->isEnabled());

    // Changing the index fires the combo's handler, which stores the rule with no confirm step.
    screen.Combo7->setCurrentIndex(screen.Combo7->findText("Très tôt"));
    EXPECT_EQ(league.role("Couvrefeu"), "Très tôt");
    screen.Combo4->setCurrentIndex(0);
    EXPECT_EQ(league.role("Hopitaux"), "Très Fréquent");

    ScriptedDialogs dialogs;
    // Answering No leaves the leaders locked, and the second click asks the same question again.
    dialogs.expectBox(MsgAnswer::No, QStringLiteral("Confirmation Modifications Manuelles"));
    QTest::mouseClick(screen.Command1, Qt::LeftButton);
    EXPECT_FALSE(screen.Combo1->isEnabled());
    dialogs.expectBox(MsgAnswer::Yes, QStringLiteral("Confirmation Modifications Manuelles"),
                      QStringLiteral("Changer manuellement les responsabilités trop fréquemment peut avoir des "
                                     "conséquences négatives. Voulez-vous continuer avec les modifications ?"));
    QTest::mouseClick(screen.Command1, Qt::LeftButton);
    EXPECT_TRUE(screen.Combo1->isEnabled());

    // The first assistant chosen as captain: the captaincy shows and stays "Aucun".
    screen.Combo1->setCurrentIndex(screen.Combo1->findText("B Deux"));
    EXPECT_EQ(screen.Combo1->currentText(), "Aucun");
    EXPECT_EQ(league.role("Capitaine"), "Aucun");
    EXPECT_EQ(league.role("Assist1"), "B Deux");
    // H Huit holds no letter, so this choice stands. It also gives the vote below something to
    // replace.
    screen.Combo3->setCurrentIndex(screen.Combo3->findText("H Huit"));
    EXPECT_EQ(league.role("Assist2"), "H Huit");

    // A vote reloads the screen and keeps the leaders editable.
    ScriptedRandom random{0.0f};  // roll 1
    // The warning comes first and the result second, both within the single click on the vote
    // button.
    dialogs.expectBox(MsgAnswer::Yes, QStringLiteral("Avertissement Vote"));
    dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Résultat du vote"),
                      QStringLiteral("Résultat du vote : \r\n\r\n1. A Un : 10\r\n2. B Deux : 6\r\n3. C Trois : 3\r\n"
                                     "4. D Quatre : 2\r\n5. E Cinq : 1\r\n6. F Six : 1"));
    QTest::mouseClick(screen.Command2, Qt::LeftButton);
    EXPECT_TRUE(dialogs.allAnswered());
    // The combos must show the voted names without the screen being opened again: A Un takes the
    // free captaincy and C Trois replaces H Huit.
    EXPECT_EQ(screen.Combo1->currentText(), "A Un");
    EXPECT_EQ(screen.Combo3->currentText(), "C Trois");
    EXPECT_TRUE(screen.Combo1->isEnabled());
}

TEST(ResponsibilitiesScreen, FewerThanSixSkatersRefuseTheVote)
{
    TestLeague league;
    league.AddTeam("Boston");
    // One short of the six places that a vote fills.
    for (int i = 0; i < 5; ++i)
        league.AddSkater(QString("Joueur %1").arg(i), "Boston", "C", {{"Overall", 70}});
    league.Insert("tblResponsabilites", {{"Equipe", "Boston"}, {"Capitaine", "Joueur 1"}});
    ::Run.UserTeam = "Boston";
    frmResponsabilites screen;
    ScriptedDialogs dialogs;
    dialogs.expectBox(MsgAnswer::Yes, QStringLiteral("Avertissement Vote"),
                      QStringLiteral("Un vote est une procédure quelques fois risquée qui risque de séparer la "
                                     "chambre. Utiliser avec modération et précaution. Voulez-vous procéder avec le "
                                     "vote ?"));
    // The refusal comes after the warning has been accepted, and its title and text are the same
    // words.
    dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Vote"), QStringLiteral("Erreur Vote"));
    QTest::mouseClick(screen.Command2, Qt::LeftButton);
    EXPECT_TRUE(dialogs.allAnswered());
    // A refused vote must leave the stored captain in place.
    EXPECT_EQ(league.Get("tblResponsabilites", "Capitaine", "Equipe = 'Boston'").toString(), "Joueur 1");
}

}  // namespace
