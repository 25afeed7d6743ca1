/*
 * Tests the reward given to a champion club and the screen that announces the title. A first
 * percent draw picks the kind of reward; for attributes and bonus players a second draw picks
 * which one. DrawChampionReward writes the result into the league and returns a message, so the
 * tests read the tables back as well as the text. ScriptedRandom hands out its numbers in order,
 * which means that each list must follow the order in which the code draws.
 */
#include "TestLeague.h"
#include "art/DeskArt.h"

#include "platform/PictureBox.h"
#include "season/ChampionReward.h"
#include "season/frmGagnantCoupe.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedRandom.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

QString championRewardTestU(const char* s) { return QString::fromUtf8(s); }
// The uniform draw that makes PercentRoll give r.
float Roll(int r) { return (r - 1) / 99.0f; }

TEST(ChampionReward, BonusPlayerRatingsRoundHalfToEven)
{
    // AddSecret stores these same ratings, so the 52 and 69 found here return when the bonus
    // player joins the club.
    const int overall = BonusOverall(10, 12, 14, 8, 15, 11);  // 5 × 126 / 12 = 52.5
    EXPECT_EQ(overall, 52);
    EXPECT_EQ(BonusOverallTrade(overall, 15, 24), 69);        // 68.57
    EXPECT_EQ(BonusOverall(0, 0, 0, 0, 0, 0), 0);
}

TEST(ChampionReward, FirstDrawChoosesTheReward)
{
    // The cases sit on the edges of the bands: 1 to 40, 41 to 80 and 81 to 100.
    struct Case { int roll; RewardKind kind; } cases[] = {
        {1, RewardKind::BonusPlayer}, {40, RewardKind::BonusPlayer}, {41, RewardKind::Attributes},
        {80, RewardKind::Attributes}, {81, RewardKind::Contract},    {100, RewardKind::Contract},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RewardKindFor(c.roll), c.kind) << c.roll;
    // Sends Roll through PercentRoll and back: Roll(40) is 39 / 99, about 0.394, and must give 40
    // again. The other tests rely on this to land exactly on a band's edge.
    ScriptedRandom rnd{Roll(40), Roll(41), Roll(81), Roll(100)};
    EXPECT_EQ(PercentRoll(), 40);
    EXPECT_EQ(PercentRoll(), 41);
    EXPECT_EQ(PercentRoll(), 81);
    EXPECT_EQ(PercentRoll(), 100);
}

TEST(ChampionReward, AttributeRewardBySecondDraw)
{
    // The second draw is s; start and end list the attributes in the order of fields below. A
    // named attribute goes straight to 10, and Respect at 10 stays there but still gets its
    // message. The general raises are 3 points from 56, 2 from 70 and 1 at 85, capped at 10: 9, 1,
    // 7, 8 plus 3 gives 10, 4, 10, 10.
    struct Case { int s; std::array<int, 4> start; std::array<int, 4> end; const char* message; } cases[] = {
        {13, {5, 5, 5, 5}, {10, 5, 5, 5}, "Votre attribut Négociation a été ajusté au maximum !"},
        {14, {5, 5, 5, 5}, {5, 10, 5, 5}, "Votre attribut Influence a été ajusté au maximum !"},
        {41, {5, 5, 10, 5}, {5, 5, 10, 5}, "Votre attribut Respect a été ajusté au maximum !"},
        {42, {5, 5, 5, 5}, {5, 5, 5, 10}, "Votre attribut Popularité a été ajusté au maximum !"},
        {56, {9, 1, 7, 8}, {10, 4, 10, 10}, "Tous vos attributs ont été majorés de 3 points à la hausse !"},
        {69, {1, 1, 1, 1}, {4, 4, 4, 4}, "Tous vos attributs ont été majorés de 3 points à la hausse !"},
        {70, {9, 8, 1, 10}, {10, 10, 3, 10}, "Tous vos attributs ont été majorés de 2 points à la hausse !"},
        {84, {1, 1, 1, 1}, {3, 3, 3, 3}, "Tous vos attributs ont été majorés de 2 points à la hausse !"},
        {85, {10, 9, 1, 1}, {10, 10, 2, 2}, "Tous vos attributs ont été majorés d'un point à la hausse !"},
    };
    const char* fields[] = {"Negociation", "Influence", "Respect", "Popularite"};
    for (const Case& c : cases) {
        // A new league per case, because the reward changes the club's row.
        TestLeague league;
        league.AddTeam("Boston", {{"Negociation", c.start[0]}, {"Influence", c.start[1]},
                                  {"Respect", c.start[2]}, {"Popularite", c.start[3]}});
        ::Run.GMPicturePath = "\\Images\\CustomGM\\DG3.jpg";
        // The 60 falls between 41 and 80 and so selects attributes; the second number is the one
        // under test.
        ScriptedRandom rnd{Roll(60), Roll(c.s)};
        const ChampionReward reward = DrawChampionReward("Boston");
        EXPECT_EQ(reward.message, championRewardTestU(c.message)) << c.s;
        EXPECT_EQ(reward.picture, "\\Images\\CustomGM\\DG3.jpg");
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(league.Get("tblTeam", fields[i], "Equipe = 'Boston'").toInt(), c.end[i]) << c.s << fields[i];
    }
}

void AddSecret(TestLeague& league, const QString& nom)
{
    league.Insert("tblSecretJoueurs",
                  {{"Nom", nom}, {"Position", "RW"}, {"Age", 24}, {"Nationalite", "Canada"}, {"Grandeur", "6'1"},
                   {"Poids", "200"}, {"Experience", 3}, {"Leadership", 10}, {"LancerFrap", 12}, {"TirPoig", 14},
                   {"Revers", 8}, {"Endurance", 15}, {"Robust", 11}, {"Potentiel", 15}, {"Vitesse", 16},
                   {"Salaire", 1500000}, {"AnneeCont", 3}, {"Emotion", 1}});
}

TEST(ChampionReward, BonusPlayerJoinsTheClubOnePastItsHighestHealthySlot)
{
    TestLeague league;
    league.AddTeam("Boston");
    // The new player's slot is 30 + 1 = 31. Hurt's 40 does not count because he is injured, nor
    // Other's 50 because he plays for Dallas.
    league.AddSkater("Farm", "Boston", "C", {{"LineNormal", 30}});
    league.AddSkater("Hurt", "Boston", "C", {{"LineNormal", 40}, {"Injury", true}});
    league.AddSkater("Other", "Dallas", "C", {{"LineNormal", 50}});
    AddSecret(league, "Secret0");
    AddSecret(league, "Secret1");
    AddSecret(league, "Secret2");
    // 40 is the last roll that gives a bonus player. The second number is not a percent roll: 2 /
    // 14 picks row 2 counted from zero, Secret2.
    ScriptedRandom rnd{Roll(40), 2 / 14.0f};

    const ChampionReward reward = DrawChampionReward("Boston");

    EXPECT_EQ(reward.message, championRewardTestU("Un nouveau joueur exceptionnel, Secret2, a été ajouté à votre alignement !"));
    EXPECT_EQ(reward.playerName, "Secret2");
    EXPECT_EQ(::Run.PlayerName, "Secret2");
    const QString where = "Nom = 'Secret2'";
    EXPECT_EQ(league.Get("tblJoueurs", "Equipe", where).toString(), "Boston");
    EXPECT_EQ(league.Get("tblJoueurs", "LineNormal", where).toInt(), 31);
    EXPECT_EQ(league.Get("tblJoueurs", "Overall", where).toInt(), 52);
    EXPECT_EQ(league.Get("tblJoueurs", "OverallTrade", where).toInt(), 69);
    EXPECT_EQ(league.Get("tblJoueurs", "Vitesse", where).toInt(), 16);
    EXPECT_EQ(league.Get("tblJoueurs", "Salaire", where).toInt(), 1500000);
    // The secret row has no such fields, so the new player gets "NA" in them.
    EXPECT_EQ(league.Get("tblJoueurs", "EquipeRep", where).toString(), "NA");
    EXPECT_EQ(league.Get("tblJoueurs", "InjuryType", where).toString(), "NA");
}

TEST(ChampionReward, NoRewardWhenTheBonusPlayerIsTakenOrMissing)
{
    // With 0 the row is "Deja", a name already held by a Dallas skater, so being taken applies
    // across clubs. The other value scales to 14 × 0.993 = 13.9, far beyond a table of one row.
    struct Case { float k; } cases[] = {{0.0f}, {1.0f / 14.0f * 13.9f}};  // the first row; a row past the table
    for (const Case& c : cases) {
        TestLeague league;
        AddSecret(league, "Deja");
        league.AddSkater("Deja", "Dallas", "C");
        ScriptedRandom rnd{Roll(1), c.k};
        EXPECT_EQ(DrawChampionReward("Boston").message, championRewardTestU("Aucune récompense"));
        // The one row is the Dallas skater: nobody was added.
        EXPECT_EQ(league.Count("tblJoueurs"), 1);
    }
}

TEST(ChampionReward, ContractGoesToTheBestSkaterNotYetSignedForSixYears)
{
    TestLeague league;
    // Star rates highest but already has six years, so he is passed over and keeps his salary.
    // Second, at 85, comes next; his two years become six and his pay drops to 500,000. A single
    // scripted draw is enough for this kind.
    league.AddSkater("Star", "Boston", "C", {{"Overall", 90}, {"AnneeCont", 6}, {"Salaire", 9000000}});
    league.AddSkater("Second", "Boston", "D", {{"Overall", 85}, {"AnneeCont", 2}, {"Salaire", 4000000}});
    league.AddSkater("Third", "Boston", "D", {{"Overall", 70}, {"AnneeCont", 1}, {"Salaire", 1000000}});
    ScriptedRandom rnd{Roll(81)};
    EXPECT_EQ(DrawChampionReward("Boston").message,
              championRewardTestU("Votre meilleur joueur, Second, a accepté de jouer pour 500,000$ pendant 6 ans avec votre équipe !"));
    EXPECT_EQ(league.Get("tblJoueurs", "Salaire", "Nom = 'Second'").toInt(), 500000);
    EXPECT_EQ(league.Get("tblJoueurs", "AnneeCont", "Nom = 'Second'").toInt(), 6);
    EXPECT_EQ(league.Get("tblJoueurs", "Salaire", "Nom = 'Star'").toInt(), 9000000);
}

TEST(ChampionScreen, RewardsOffShowsTheScorersAndChangesNothing)
{
    TestLeague league;
    RecordingAudio audio;
    league.SetSettings({{"GMAward", false}});
    league.AddTeam("Boston", {{"Negociation", 5}});
    ::Run.UserTeam = "Boston";
    league.AddSkater("Fwd", "Boston", "C", {{"LineNormal", 1}, {"PlayOffsPoints", 20}, {"PlayOffsButs", 8}, {"PlayOffsPasses", 12}});
    league.AddSkater("Def", "Boston", "D", {{"LineNormal", 4}, {"PlayOffsPoints", 9}, {"Experience", 2}});
    league.AddGoalie("Gard", "Boston", {{"BenchPos", 1}, {"PlayOffsV", 16}, {"PlayOffsMBA", 1.9}});
    // The pictures must be on disk before the screen is built, since it loads them in its
    // constructor.
    InstallDeskPictures(league.folder());
    frmGagnantCoupe screen;
    EXPECT_EQ(screen.windowTitle(), championRewardTestU("Vous êtes champions !!!"));
    // No reward drawn and pictures of no player: a silhouette, never an empty frame.
    EXPECT_FALSE(screen.Image26->isBlank());
    EXPECT_FALSE(screen.Portraits[12]->isBlank());
    EXPECT_EQ(screen.Label1->text(), "Fwd (20)");
    EXPECT_EQ(screen.Label2->text(), "Def (9)");
    EXPECT_EQ(screen.Label3->text(), "Fwd (20)");
    EXPECT_EQ(screen.Label4->text(), championRewardTestU("Vous avez désactivez les récompenses dans Options"));
    // The centre with LineNormal 1 fills portrait 0 and the goalie with BenchPos 1 portrait 23.
    // The goalie's 1.9 is shown as 1,90.
    EXPECT_EQ(screen.Portraits[0]->toolTip(), "Fwd, 8 buts et 12 assistances pour 20 points.");
    EXPECT_EQ(screen.Portraits[23]->toolTip(), championRewardTestU("Gard, 16 victoires et une moyenne de buts alloués de 1,90."));
    // The two skaters added above are still the only ones, so no bonus player joined.
    EXPECT_EQ(league.Count("tblJoueurs"), 2);
    EXPECT_EQ(::Run.MusicPath, league.folder() + "\\Musique\\ChampMonde.mp3");
}

}  // namespace
