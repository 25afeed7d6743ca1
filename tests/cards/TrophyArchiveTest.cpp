/*
 * Checks the trophy archive from its award list up to the screen that shows it. An award is known
 * by its index in TrophyAwards: the index leads to the key that finds its rows in tblTrophees, to
 * the kind of holder, and to the entry of the screen's combo box. TrophyHolders lists the winners,
 * and DescribeTrophyHolder turns one of them into a picture and two labels from the club, coach or
 * player data. The tests write their own rows and picture files first, since both change the
 * result.
 */
#include "TestLeague.h"

#include "cards/TrophyArchive.h"
#include "cards/frmTrophees.h"
#include "platform/PictureBox.h"
#include "platform/TabListBox.h"
#include "desk/ShellServices.h"

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

class TrophyArchive : public ::testing::Test {
protected:
    // Adds one winner. StarType matters for the all-star awards, which sort by it within a year,
    // so other awards can leave it out.
    void award(const char* key, int year, const char* name, const char* starType = "")
    {
        league.Insert("tblTrophees", {{"Award", key}, {"Year", year}, {"Name1", name}, {"StarType", starType}});
    }

    TestLeague league;
};

TEST(TrophyAwardsList, ThirtySevenAwardsWithTheirCaptionsAndKeys)
{
    const auto& awards = TrophyAwards();
    ASSERT_EQ(awards.size(), 37u);
    // Samples from the list, which pin the order as well as the words. The keys are matched
    // against the Award column, so odd spellings such as "Lester B.Pearson" have to stay exactly
    // as they are.
    struct Case { int index; const char* caption; const char* key; bool byStarType; } cases[] = {
        {0, "Gagnant de la Coupe", "Stanley", false},
        {3, "Joueur le plus utile (séries)", "Connie Smythe", false},
        {8, "Meilleur entraîneur", "Jack Adams", false},
        {12, "MVP voté par les joueurs", "Lester B.Pearson", false},
        {14, "Meilleur différentiel + et -", "BudLight PlusMinus", false},
        {24, "+ de victoires en une saison", "WinsSeason", false},
        {28, "Premières équipes d'étoile", "FirstStar", true},
        {30, "Équipe d'étoile des recrues", "AllRookie", true},
        {36, "Étoiles : Échappés", "ASGoalieBreak", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(awards[size_t(c.index)].caption, QString::fromUtf8(c.caption)) << c.index;
        EXPECT_EQ(awards[size_t(c.index)].key, QString::fromUtf8(c.key)) << c.index;
        EXPECT_EQ(awards[size_t(c.index)].byStarType, c.byStarType) << c.index;
    }
    EXPECT_EQ(TrophyHolderKind(0), HolderKind::Team);
    EXPECT_EQ(TrophyHolderKind(1), HolderKind::Team);
    EXPECT_EQ(TrophyHolderKind(8), HolderKind::Coach);
    EXPECT_EQ(TrophyHolderKind(2), HolderKind::Player);
}

TEST_F(TrophyArchive, HoldersNewestFirstAndNothingForAnAwardWithoutRows)
{
    // Inserted out of order, so a list that merely kept the order of the table would fail.
    award("Hart", 2005, "Ancien");
    award("Hart", 2007, "Recent");
    award("Hart", 2006, "Milieu");
    award("Norris", 2007, "Defenseur");
    award("FirstStar", 2007, "Zed", "G");
    award("FirstStar", 2007, "Alpha", "C");
    award("FirstStar", 2006, "Older", "C");
    award("WinsSeason", 2007, "Second");
    award("WinsSeason", 2007, "First");

    EXPECT_EQ(TrophyHolders(2), (std::vector<TrophyHolder>{{2007, "Recent"}, {2006, "Milieu"}, {2005, "Ancien"}}));
    EXPECT_EQ(TrophyHolders(4), (std::vector<TrophyHolder>{{2007, "Defenseur"}}));
    // All-star teams: one year's rows by StarType; other awards keep the file's order.
    EXPECT_EQ(TrophyHolders(28), (std::vector<TrophyHolder>{{2007, "Alpha"}, {2007, "Zed"}, {2006, "Older"}}));
    // Two winners in the same year stay as inserted, Second before First, which an extra sort by
    // name would reverse.
    EXPECT_EQ(TrophyHolders(24), (std::vector<TrophyHolder>{{2007, "Second"}, {2007, "First"}}));
    EXPECT_TRUE(TrophyHolders(5).empty());
    // The valid indexes run from 0 to 36, so 37 is one past the end; -1 is what a Qt combo box
    // reports when nothing is selected. Both give an empty list.
    EXPECT_TRUE(TrophyHolders(37).empty());
    EXPECT_TRUE(TrophyHolders(-1).empty());
    // Year and name are parted by a tab, one line of text for each holder.
    EXPECT_EQ(TrophyHolderLines(TrophyHolders(2)), (QStringList{"2007\tRecent", "2006\tMilieu", "2005\tAncien"}));
}

TEST_F(TrophyArchive, ACupWinnerShowsItsLogoOrTheLeaguesWhenItHasNone)
{
    // Whether the file exists decides the picture, so a bare GIF header is enough here. Quebec has
    // no file and falls back to duv.gif.
    league.WriteFile("Images/Logos/Montreal.gif", "GIF89a");
    EXPECT_EQ(DescribeTrophyHolder(0, "Montreal"), (TrophyHolderView{true, "\\Images\\Logos\\Montreal.gif", "Montreal", " "}));
    EXPECT_EQ(DescribeTrophyHolder(1, "Quebec"), (TrophyHolderView{true, "\\Images\\Logos\\duv.gif", "Quebec", " "}));
    // A name that carries path parts also gets the league's logo; they do not end up in the
    // picture's path.
    EXPECT_EQ(DescribeTrophyHolder(0, "..\\..\\Montreal").picture, "\\Images\\Logos\\duv.gif");
}

TEST_F(TrophyArchive, ACoachReadsWhereHeIsNow)
{
    league.WriteFile("Images/Coaches/Scotty Bowman.jpg", "jpg");
    league.Insert("tblCoach", {{"Nom", "Scotty Bowman"}, {"Equipe", "Detroit"}, {"Ligue", "DUV"}, {"Fonction", "Coach"},
                               {"CurGames", 40}, {"CurWins", 25}, {"CurLosts", 10}});
    league.Insert("tblCoach", {{"Nom", "Adjoint"}, {"Equipe", "Boston"}, {"Ligue", "DUV"}, {"Fonction", "Assistant"}});
    league.Insert("tblCoach", {{"Nom", "Chomeur"}, {"Equipe", "FA"}, {"Ligue", "DUV"}, {"Fonction", "Coach"}});
    league.Insert("tblCoach", {{"Nom", "Mineur"}, {"Equipe", "Hamilton"}, {"Ligue", "AHL"}, {"Fonction", "Coach"}});
    // The season line appears for the head coach of a club in the league. An assistant keeps a
    // blank second label, a coach in another league shows that league in place of his club, "FA"
    // reads as out of work, and a name without a row has no information.
    struct Case { const char* name; const char* picture; const char* label1; const char* label2; } cases[] = {
        {"Scotty Bowman", "\\Images\\Coaches\\Scotty Bowman.jpg", "Scotty Bowman, Detroit, Coach.",
         "Cette saison : 40 matchs, 25 victoires et 10 défaites."},
        {"Adjoint", "\\Images\\Coaches\\Unknown.jpg", "Adjoint, Boston, Assistant.", " "},
        {"Chomeur", "\\Images\\Coaches\\Unknown.jpg", "Chomeur, sans emploi.", " "},
        {"Mineur", "\\Images\\Coaches\\Unknown.jpg", "Mineur, AHL, Coach.", " "},
        {"Retraite", "\\Images\\Coaches\\Unknown.jpg", "Retraite, aucune information disponible...", " "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DescribeTrophyHolder(8, QString::fromUtf8(c.name)),
                  (TrophyHolderView{false, c.picture, QString::fromUtf8(c.label1), QString::fromUtf8(c.label2)}))
            << c.name;
}

TEST_F(TrophyArchive, APlayerReadsHisCurrentSeasonAsASkaterOrAGoalie)
{
    // The wording follows the table that holds the name, tblJoueurs or tblGardiens, and not the
    // award.
    league.AddSkater("Lafleur", "Montreal", "RW", {{"CurMatch", 30}, {"CurButs", 20}, {"CurPasses", 15}, {"CurPoints", 35}});
    league.AddGoalie("Roy", "Colorado", {{"CurMatch", 25}, {"CurV", 16}, {"CurMBA", 2.125}, {"CurPCT", 915}});
    league.WriteFile("Images/Joueurs/Lafleur.jpg", "jpg");
    EXPECT_EQ(DescribeTrophyHolder(2, "Lafleur"),
              (TrophyHolderView{false, "\\Images\\Joueurs\\Lafleur.jpg", "Lafleur, Montreal",
                                "Cette saison : 30 matchs, 20 buts, 15 assistances pour 35 points."}));
    // 2.125 is printed as 2,13: the exact half rounds up. Without a photo the picture is a
    // numbered one whose number matches the first letter's place in the alphabet, 18 for R here
    // and 2 for B below.
    EXPECT_EQ(DescribeTrophyHolder(24, "Roy"),
              (TrophyHolderView{false, "\\Images\\CustomJoueurs\\Joueur18.jpg", "Roy, Colorado",
                                "Cette saison : 25 matchs, 16 victoires, moyenne de buts allouée de 2,13 et un "
                                "pourcentage d'arrêt de .915"}));
    EXPECT_EQ(DescribeTrophyHolder(11, "Beliveau"),
              (TrophyHolderView{false, "\\Images\\CustomJoueurs\\Joueur2.jpg", "Beliveau, aucune information disponible...", " "}));
}

TEST_F(TrophyArchive, ScreenOpensOnTheNewestCupWinnerAndEachAwardOnItsLatestHolder)
{
    // Stored out of order, so the opening line shows that the screen uses the sorted list and
    // picks its first row.
    award("Stanley", 2006, "Boston");
    award("Stanley", 2008, "Montreal");
    award("Stanley", 2007, "Detroit");
    award("Hart", 2008, "Lafleur");
    league.AddSkater("Lafleur", "Montreal", "RW");
    auto* w = new frmTrophees;
    ShowAtTopLeft(w);
    EXPECT_EQ(w->windowTitle(), "Trophés/Records");
    EXPECT_EQ(w->Combo1->count(), 37);
    EXPECT_EQ(w->Combo1->currentText(), "Gagnant de la Coupe");
    ASSERT_EQ(w->List1->count(), 3);
    EXPECT_EQ(w->List1->currentRow(), 0);
    EXPECT_EQ(w->List1->item(0)->text(), "2008\tMontreal");
    // Image2 carries a club's logo and Image3 a person's portrait, and one is hidden while the
    // other shows. isVisibleTo asks about the widget's own state within the form.
    EXPECT_TRUE(w->Image2->isVisibleTo(w));
    EXPECT_FALSE(w->Image3->isVisibleTo(w));
    // No logo file was written in this test, so Montreal gets the league's, resolved to a full
    // path in the test folder.
    EXPECT_EQ(w->Image2->file(), league.path("Images/Logos/duv.gif"));
    EXPECT_EQ(w->Label1->text(), "Montreal");

    // Another line of the list.
    w->List1->setCurrentRow(2);
    EXPECT_EQ(w->Label1->text(), "Boston");

    // The row selected before was 2, which the new one-line list does not have; the selection must
    // go back to 0 and refresh the labels.
    w->Combo1->setCurrentIndex(2);
    ASSERT_EQ(w->List1->count(), 1);
    EXPECT_EQ(w->List1->currentRow(), 0);
    EXPECT_TRUE(w->Image3->isVisibleTo(w));
    EXPECT_FALSE(w->Image2->isVisibleTo(w));
    EXPECT_EQ(w->Label1->text(), "Lafleur, Montreal");

    // An award without holders: an empty list, the last holder's lines stay.
    w->Combo1->setCurrentIndex(5);
    EXPECT_EQ(w->List1->count(), 0);
    EXPECT_EQ(w->Label1->text(), "Lafleur, Montreal");
}

}  // namespace
