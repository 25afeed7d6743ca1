/*
 * Checks the coaching staff from its small rules up to its screen: grades, bars, job-security
 * words and farm cities first, then the lines of the two lists, then frmCoach driven by row
 * changes and mouse clicks. Ratings and AddCoach build the rows, and StaffLeague puts the same
 * four coaches into a new league for each test that needs them. The replacement tests script the
 * answers to the boxes before they click the button, then read the league's tables to see what was
 * written. A screen is built after its league is ready, since it fills its lists on construction.
 */
#include "StaffTestSupport.h"

#include "data/LeagueSchema.h"
#include "platform/PictureBox.h"
#include "platform/TabListBox.h"
#include "desk/ShellServices.h"
#include "support/ScriptedDialogs.h"
#include "team/CoachingStaff.h"
#include "team/frmCoach.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Values are matched to the fields by position, so they must follow the order of `names`, and no
// more than eight may be given; `more` is added behind them.
Fields Ratings(std::initializer_list<int> r, Fields more = {})
{
    const char* names[] = {"Offensif", "Defensif", "Rudesse", "Jeunes", "Vétérans", "PP", "SH", "Leadership"};
    Fields f;
    int i = 0;
    for (int v : r)
        f.push_back({QString::fromUtf8(names[i++]), v});
    f.insert(f.end(), more.begin(), more.end());
    return f;
}

void AddCoach(TestLeague& league, const QString& nom, const QString& equipe, const QString& fonction,
              const QString& ligue, int rank, const Fields& more)
{
    Fields f{{"Nom", nom}, {"Equipe", equipe}, {"Fonction", fonction}, {"Ligue", ligue}, {"Rank", rank}};
    f.insert(f.end(), more.begin(), more.end());
    league.Insert("tblCoach", f);
}

TEST(CoachGrades, ScaleWithoutADashedStep)
{
    // Each letter has three steps, from 19 for A+ down to 2 for F-, with 20 and 1 as the extra
    // ends. Ratings outside 1 to 20 take the lowest grade, so 21 is no better than 0.
    const std::pair<int, const char*> cases[] = {{20, "A++"}, {19, "A+"}, {15, "B"},  {11, "C-"}, {10, "D+"},
                                                 {5, "E-"},   {2, "F-"},  {1, "F--"}, {0, "F--"}, {21, "F--"},
                                                 {-1, "F--"}};
    for (const auto& [rating, grade] : cases)
        EXPECT_EQ(CoachGrade(rating), grade) << rating;
}

TEST(CoachGrades, BarsJobSecurityAndFarmCities)
{
    // Both sides of each colour change are tried: red up to 10, yellow from 11 to 14, green from
    // 15.
    const std::pair<int, const char*> bars[] = {{0, "Rouge"}, {10, "Rouge"}, {11, "Jaune"}, {14, "Jaune"},
                                                {15, "Verte"}, {20, "Verte"}};
    for (const auto& [rating, colour] : bars)
        EXPECT_EQ(RatingBarPicture(rating), QString("\\Images\\Barres\\%1.jpg").arg(colour)) << rating;
    EXPECT_EQ(RatingBarWidth(0, 160), 0);
    // Half of the top rating fills half the frame: 10 * 160 / 20 = 80.
    EXPECT_EQ(RatingBarWidth(10, 160), 80);
    EXPECT_EQ(RatingBarWidth(20, 160), 160);

    // 40 is still in the lowest band and 41 in the next, which holds to 70; 71 begins the middle
    // one.
    const std::pair<int, const char*> faith[] = {{40, "Très précaire"}, {41, "Précaire"}, {70, "Précaire"},
                                                 {71, "Moyenne"},      {81, "Bonne"},    {91, "Excellente"}};
    for (const auto& [f, words] : faith)
        EXPECT_EQ(JobSecurityText(f), QString::fromUtf8(" Sécurité d'emploi : ") + QString::fromUtf8(words)) << f;

    EXPECT_EQ(FarmCityOf("St.Louis"), "Peoria");
    EXPECT_EQ(FarmCityOf("Philadelphia"), "Philadelphie");
    EXPECT_EQ(FarmCityOf("Toronto"), "Toronto");
    EXPECT_EQ(FarmCityOf("Nulle Part"), "");
    // Walks the keys of the clubs, so that one without a farm city fails here by name.
    for (const QString& club : TeamKeys())
        EXPECT_FALSE(FarmCityOf(club).isEmpty()) << club.toStdString();
}

struct StaffLeague : TestLeague {
    StaffLeague()
    {
        AddTeam("Montreal");
        AddCoach(*this, "Scotty Bowman", "Montreal", "Coach", "DUV", 1,
                 Ratings({20, 15, 14, 11, 10, 2, 1, 0},
                         {{"Faith", 85}, {"CurGames", 10}, {"CurWins", 6}, {"CurLosts", 4}, {"LastGames", 82},
                          {"LastWins", 50}, {"LastLosts", 32}, {"CarGames", 900}, {"CarWins", 600}, {"CarLosts", 300},
                          {"Years", 12}, {"PlayOffApp", 10}, {"Cup", 5}}));
        // For a man of the farm, Ligue holds the farm's city, which is what puts him in the lower
        // half of the staff list.
        AddCoach(*this, "Claude Ruel", "Montreal", "Assist2", "Hamilton", 6, Ratings({8, 8, 8, 8, 8, 8, 8, 8}));
        // Among the ratings the two candidates differ only in Offensif (5 against 18) and Defensif
        // (19 against 3), and the one stored first comes second by name. Order by name, by
        // Defensif and by storage can thus be told apart from one another or from a tie.
        AddCoach(*this, "Zénon Libre", "FA", "Coach", "DUV", 0, Ratings({5, 19, 5, 5, 5, 5, 5, 5}));
        AddCoach(*this, "Aaron O'Free", "FA", "Assist1", "DUV", 0, Ratings({18, 3, 5, 5, 5, 5, 5, 5}));
        // The turn's one replacement is still unused; once this is set the screen refuses another.
        SetLeagueInfos({{"AlreadyCoach", false}});
        ::Run.UserTeam = "Montreal";
    }
};

TEST(CoachLists, SixStaffSlotsWithVacanciesAndTheCandidates)
{
    StaffLeague league;
    const QStringList lines = StaffListLines("Montreal");
    ASSERT_EQ(lines.size(), 6);
    // Ratings 20, 15, 14, 11, 10, 2, 1 and 0 give these grades in turn; the last two share F--.
    EXPECT_EQ(lines[0], "Scotty Bowman\tMontreal (DUV)\tCoach\tProf.\tA++\tB\tB-\tC-\tD+\tF-\tF--\tF--");
    EXPECT_EQ(lines[1], "Vacant\tMontreal (DUV)\tAssist1\tProf.\t---\t---\t---\t---\t---\t---\t---\t---");
    EXPECT_EQ(lines[2], "Vacant\tMontreal (DUV)\tAssist2\tProf.\t---\t---\t---\t---\t---\t---\t---\t---");
    EXPECT_EQ(lines[3], "Vacant\tMontreal (Hamilton)\tCoach\tMin.\t---\t---\t---\t---\t---\t---\t---\t---");
    EXPECT_EQ(lines[4], "Vacant\tMontreal (Hamilton)\tAssist1\tMin.\t---\t---\t---\t---\t---\t---\t---\t---");
    // The assistant lands on the last line because his role and league match it; the farm's empty
    // slots before him keep their places.
    EXPECT_EQ(lines[5], "Claude Ruel\tMontreal (Hamilton)\tAssist2\tMin.\tD-\tD-\tD-\tD-\tD-\tD-\tD-\tD-");

    EXPECT_EQ(CandidateListLines(CandidateOrder(14)),
              QStringList({"Aaron O'Free\tFA (DUV)\tAssist1\tAucune\tA\tF\tE-\tE-\tE-\tE-\tE-\tE-",
                           "Zénon Libre\tFA (DUV)\tCoach\tAucune\tE-\tA+\tE-\tE-\tE-\tE-\tE-\tE-"}));
    // A rating column lists the highest first; a text column by name.
    EXPECT_TRUE(CandidateListLines(CandidateOrder(19)).first().startsWith("Zénon Libre"));
    EXPECT_TRUE(CandidateListLines(CandidateOrder(18)).first().startsWith("Aaron O'Free"));
    EXPECT_TRUE(CandidateListLines(CandidateOrder(16)).first().startsWith("Aaron O'Free"));
    // Equal ratings keep the stored order.
    EXPECT_TRUE(CandidateListLines(CandidateOrder(22)).first().startsWith("Zénon Libre"));
}

TEST(CoachLists, AClubWithoutStaffShowsSixVacantSlots)
{
    StaffLeague league;
    const QStringList lines = StaffListLines("Boston");
    const char* roles[] = {"Coach", "Assist1", "Assist2"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(lines[i], QString("Vacant\tBoston (%1)\t%2\t%3\t---\t---\t---\t---\t---\t---\t---\t---")
                                .arg(i < 3 ? "DUV" : "Providence", roles[i % 3], i < 3 ? "Prof." : "Min."))
            << i;
}

TEST(CoachScreen, HeadCoachShownWithRecordJobSecurityAndBars)
{
    StaffLeague league;
    // The head coach has no picture of his own here, so the screen falls back on this file; an
    // empty one will do, as only its path is checked.
    league.WriteFile("Images/Coaches/Unknown.jpg", "");
    frmCoach screen;
    EXPECT_EQ(screen.windowTitle(), "Équipe d'entraîneurs");
    EXPECT_EQ(screen.FarmCity, "Hamilton");
    ASSERT_EQ(screen.List1->count(), 6);
    EXPECT_EQ(screen.List1->currentRow(), 0);
    EXPECT_EQ(screen.List2->count(), 2);
    EXPECT_EQ(screen.List2->currentRow(), 0);
    EXPECT_EQ(::Run.PlayerName, "Scotty Bowman");
    // The second space before "Sécurité" is the one JobSecurityText begins with; a Faith of 85
    // reads "Bonne".
    EXPECT_EQ(screen.Image1->toolTip(),
              "Scotty Bowman, Saison actuelle : 10 PJ, 6 V, 4 D, Saison dernière : 82 PJ, 50 V, 32 D, En carrière : "
              "900 PJ, 600 V, 300 D, 12 années, 10 participations aux séries, 5 Coupes,  Sécurité d'emploi : Bonne");
    EXPECT_TRUE(screen.Image1->file().endsWith("Coaches/Unknown.jpg"));
    const auto bars = screen.bars();
    const auto frames = screen.barFrames();
    EXPECT_EQ(bars[0]->width(), frames[0]->width());          // 20 fills the frame
    // Multiplied before it is divided, as 11 / 20 on its own is 0 in whole numbers.
    EXPECT_EQ(bars[3]->width(), frames[3]->width() * 11 / 20);  // Jeunes 11
    EXPECT_EQ(bars[7]->width(), 0);
    // Defensif 15 is just enough for green, and Vétérans 10 is still red.
    EXPECT_TRUE(bars[1]->file().endsWith("Barres/Verte.jpg"));
    EXPECT_TRUE(bars[4]->file().endsWith("Barres/Rouge.jpg"));

    // A farm assistant: no job-security words; a vacant slot: vacant picture, empty bars.
    screen.List1->setCurrentRow(5);
    EXPECT_FALSE(screen.Image1->toolTip().contains("Sécurité"));
    screen.List1->setCurrentRow(1);
    EXPECT_EQ(screen.Image1->toolTip(), "Vacant");
    EXPECT_TRUE(screen.Image1->file().endsWith("Coaches/Vacant.jpg"));
    for (PictureBox* bar : screen.bars())
        EXPECT_EQ(bar->width(), 0);

    // A click on the Defensif zone sorts the candidates.
    QTest::mouseClick(screen.findChild<QLabel*>("Label19"), Qt::LeftButton);
    // Defensif 19 against 3 brings this candidate above the one who led by name.
    EXPECT_TRUE(screen.List2->item(0)->text().startsWith("Zénon Libre"));
}

TEST(CoachScreen, OneReplacementPerTurnAfterTwoQuestions)
{
    StaffLeague league;
    frmCoach screen;
    screen.List1->setCurrentRow(1);  // Vacant
    screen.List2->setCurrentRow(0);  // Aaron O'Free
    {
        // No to either question: nothing written.
        ScriptedDialogs dialogs;
        // A box nobody scripted fails the test, so scripting a single one for this click also
        // proves that a No ends the matter before the second question.
        dialogs.expectBox(MsgAnswer::No, QStringLiteral("Confirmation"),
                          QStringLiteral("Voulez-vous vraiment offrir le poste vacant à Aaron O'Free ?"));
        QTest::mouseClick(screen.Command1, Qt::LeftButton);
        dialogs.expectBox(MsgAnswer::Yes, QStringLiteral("Confirmation"));
        dialogs.expectBox(MsgAnswer::No, QStringLiteral("ReConfirmation"),
                          QStringLiteral("Dans ce EXE, vous ne pouvez que poser une action de demande de remplacement "
                                         "par tour. Êtes-vous vraiment sûr de vouloir l'utiliser pour ce remplacement ?"));
        QTest::mouseClick(screen.Command1, Qt::LeftButton);
        EXPECT_TRUE(dialogs.allAnswered());
    }
    EXPECT_TRUE(ActionRows(league).empty());
    EXPECT_EQ(league.Get("tblMultiLeagueInfos", "AlreadyCoach", "").toInt(), 0);

    screen.List1->setCurrentRow(0);
    screen.List2->setCurrentRow(1);
    {
        ScriptedDialogs dialogs;
        dialogs.expectBox(MsgAnswer::Yes, QStringLiteral("Confirmation"),
                          QStringLiteral("Voulez-vous vraiment remplacer Scotty Bowman par Zénon Libre ?"));
        dialogs.expectBox(MsgAnswer::Yes, QStringLiteral("ReConfirmation"));
        dialogs.expectBox(MsgAnswer::OK, QStringLiteral("En attente du dénouement..."),
                          QStringLiteral("Vous connaîtrez le dénouement de ce remplacement au prochain tour."));
        QTest::mouseClick(screen.Command1, Qt::LeftButton);
        EXPECT_TRUE(dialogs.allAnswered());
    }
    const auto rows = ActionRows(league);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].code, "FFF");
    // The values go in the order of the man replaced, the club, and the man wanted in his place.
    EXPECT_EQ(rows[0].values, ActionValues({"Scotty Bowman", "Montreal", "Zénon Libre"}));
    // The flag is kept in the league and not in the screen, which is why a newly built frmCoach
    // refuses too.
    EXPECT_EQ(league.Get("tblMultiLeagueInfos", "AlreadyCoach", "").toInt(), 1);

    // Refused from then on, also on a screen opened again.
    frmCoach again;
    ScriptedDialogs dialogs;
    dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Action utilisée"),
                      QStringLiteral("Vous avez déjà utilisé votre action de remplacement d'entraîneur pour ce tour"));
    QTest::mouseClick(again.Command1, Qt::LeftButton);
    EXPECT_EQ(ActionRows(league).size(), 1u);
}

TEST(CoachScreen, NoCandidateIsReportedAndNothingWritten)
{
    StaffLeague league;
    league.db().Exec("DELETE FROM tblCoach WHERE Equipe = 'FA'");
    frmCoach screen;
    EXPECT_EQ(screen.List2->count(), 0);
    ScriptedDialogs dialogs;
    // The only box scripted: the error comes in place of the two questions, not after them.
    dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Remplacement"));
    QTest::mouseClick(screen.Command1, Qt::LeftButton);
    EXPECT_TRUE(ActionRows(league).empty());
}

}  // namespace
