/*
 * Checks the lists of monthly and weekly honours, the sentences describing an honoured player, and
 * the screen that joins the two. A test league is filled with the same seven honour rows before
 * each test. The first two tests call the plain functions and fix the exact texts they return. The
 * last one drives the real screen through its combo boxes, where a new period or category must
 * re-read the list, select its first row and refresh the labels.
 */
#include "TestLeague.h"

#include "cards/WeeklyHonours.h"
#include "cards/frmHonneurs.h"
#include "platform/PictureBox.h"
#include "platform/TabListBox.h"
#include "desk/ShellServices.h"

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

class WeeklyHonours : public ::testing::Test {
protected:
    void SetUp() override
    {
        // NoAuto grows with each honour; the rows are added out of order on purpose.
        honour(3, "Mois", "Offensif", "Lafleur", 2, 11, 2007);
        honour(1, "Mois", "Offensif", "Richard", 1, 10, 2007);
        honour(2, "Mois", "Defensif", "Robinson", 1, 10, 2007);
        // The rookie is told apart by his type, not his description: he is stored as "Offensif"
        // too, yet must not turn up among the month's offensive players.
        honour(4, "MoisRecrue", "Offensif", "Jeune", 2, 11, 2007);
        honour(5, "Semaine", "Offensif", "Beliveau", 7, 11, 2007);
        honour(6, "Semaine", "Defensif", "Savard", 7, 11, 2007);
        honour(7, "Semaine", "Offensif", "Lafleur", 8, 12, 2007);
    }
    void honour(int no, const char* type, const char* description, const char* nom, int semaine, int mois, int annee)
    {
        league.Insert("tblJoueurSemMois", {{"NoAuto", no}, {"Type", type}, {"Description", description}, {"Nom", nom},
                                           {"Semaine", semaine}, {"Mois", mois}, {"Annee", annee}});
    }
    static QStringList names(const std::vector<Honour>& honours)
    {
        QStringList n;
        for (const Honour& h : honours)
            n << h.nom;
        return n;
    }

    TestLeague league;
};

TEST_F(WeeklyHonours, HonoursByPeriodAndCategoryNewestFirst)
{
    // The rookie category exists for the month alone, so period 1 offers two entries and asking it
    // for category 2 further down must give an empty list.
    EXPECT_EQ(HonourCategories(0), (QStringList{"Offensif", "Défensif", "Recrue"}));
    EXPECT_EQ(HonourCategories(1), (QStringList{"Offensif", "Défensif"}));
    struct Case { int period; int category; QStringList names; } cases[] = {
        {0, 0, {"Lafleur", "Richard"}},
        {0, 1, {"Robinson"}},  // the caption's "Défensif" is stored without its accent
        {0, 2, {"Jeune"}},
        {1, 0, {"Lafleur", "Beliveau"}},
        {1, 1, {"Savard"}},
        {1, 2, {}},  // no rookie of the week
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(Honours(c.period, c.category)), c.names) << c.period << "/" << c.category;
    // A weekly honour's line shows its month, not its week.
    EXPECT_EQ(HonourLines(Honours(1, 0)), (QStringList{"2007\t12\tLafleur", "2007\t11\tBeliveau"}));
    // The month honours of the league's own batch name their month in words.
    league.Insert("tblJoueurSemMois", {{"NoAuto", 9}, {"Type", "Mois"}, {"Description", "Offensif"}, {"Nom", "Morenz"},
                                       {"Semaine", 0}, {"Mois", "Décembre"}, {"Annee", 2007}});
    // Number 9 is above the seeded 1 to 7, so this row comes first. Its month is text and must
    // pass through unchanged where the others show a number.
    EXPECT_EQ(HonourLines(Honours(0, 0)).first(), "2007\tDécembre\tMorenz");
}

TEST_F(WeeklyHonours, ThePlayerAsHeIsToday)
{
    league.AddSkater("Lafleur", "Montreal", "RW", {{"Salaire", 925000}, {"AnneeCont", 2}, {"CurButs", 20},
                                                   {"CurPasses", 15}, {"CurPoints", 35}, {"CurMatch", 30}});
    league.AddSkater("Richard", "Montreal", "RW", {{"Salaire", 12500000}, {"AnneeCont", 4}});
    // The thousands group is filled to three digits, so 60000 reads 060 000$. CurMBA 1.5 gets a
    // decimal comma and two places, and CurPCT 1000 is shown as 1.000.
    league.AddGoalie("Savard", "Boston", {{"Salaire", 60000}, {"AnneeCont", 1}, {"CurV", 12}, {"CurD", 4},
                                          {"CurMBA", 1.5}, {"CurPCT", 1000}});
    // Only Lafleur has a portrait file at this point. Savard falls back on the numbered picture of
    // his initial: S is the 19th letter, hence Joueur19.
    league.WriteFile("Images/Joueurs/Lafleur.jpg", "jpg");
    EXPECT_EQ(DescribeHonouree("Lafleur"),
              (HonoureeView{"\\Images\\Joueurs\\Lafleur.jpg", "Lafleur, évolue présentement avec Montreal.",
                            "Salaire : 925\u00A0000$ pour 2 ans.",
                            "20 buts, 15 assistances pour un total de 35 points en 30 parties."}));
    EXPECT_EQ(DescribeHonouree("Richard").label2, "Salaire : 12\u00A0500\u00A0000$ pour 4 ans.");
    EXPECT_EQ(DescribeHonouree("Savard"),
              (HonoureeView{"\\Images\\CustomJoueurs\\Joueur19.jpg", "Savard, évolue présentement avec Boston.",
                            "Salaire : 060\u00A0000$ pour 1 ans.",
                            "12 victoires, 4 défaites cette saison avec une MBA de 1,50 et un pourcentage d'arrêt de 1.000."}));
    // Somebody no longer in the league: his initial's picture, even when his own portrait exists.
    league.WriteFile("Images/Joueurs/Beliveau.jpg", "jpg");
    // B is the second letter, hence Joueur2. The three lines each hold one space, not an empty
    // string.
    EXPECT_EQ(DescribeHonouree("Beliveau"), (HonoureeView{"\\Images\\CustomJoueurs\\Joueur2.jpg", " ", " ", " "}));
}

TEST_F(WeeklyHonours, ScreenOpensOnTheNewestOffensivePlayerOfTheMonth)
{
    league.AddSkater("Lafleur", "Montreal", "RW", {{"AnneeCont", 2}});
    auto* w = new frmHonneurs;
    ShowAtTopLeft(w);
    EXPECT_EQ(w->windowTitle(), "Joueurs Semaine/Mois");
    EXPECT_EQ(w->Combo1->currentText(), "Mois");
    EXPECT_EQ(w->Combo2->currentText(), "Offensif");
    // Asserted rather than expected, because item(0) below is null on an empty list and the test
    // would crash.
    ASSERT_EQ(w->List1->count(), 2);
    EXPECT_EQ(w->List1->currentRow(), 0);
    EXPECT_EQ(w->List1->item(0)->text(), "2007\t11\tLafleur");
    EXPECT_EQ(w->Label1->text(), "Lafleur, évolue présentement avec Montreal.");
    EXPECT_EQ(w->List1->tabStops(), (std::vector<int>{24, 100}));

    // The month's rookie, then the week: two categories only, back on "Offensif".
    w->Combo2->setCurrentIndex(2);
    EXPECT_EQ(w->List1->item(0)->text(), "2007\t11\tJeune");
    EXPECT_EQ(w->Label1->text(), " ");
    // The category stands on its third entry, which the week lacks. The screen has to refill the
    // second box and return to its first entry before the list can be right.
    w->Combo1->setCurrentIndex(1);
    EXPECT_EQ(w->Combo2->count(), 2);
    EXPECT_EQ(w->Combo2->currentText(), "Offensif");
    EXPECT_EQ(w->List1->item(0)->text(), "2007\t12\tLafleur");
    EXPECT_EQ(w->Label1->text(), "Lafleur, évolue présentement avec Montreal.");

    // An empty category: an empty list and empty lines.
    league.db().Exec("Delete From tblJoueurSemMois Where Type = 'Semaine' And Description = 'Defensif'");
    w->Combo2->setCurrentIndex(1);
    EXPECT_EQ(w->List1->count(), 0);
    // With no row selected there is nobody to describe, so the labels are truly empty, unlike the
    // single space shown for an honoured player who has left the league.
    EXPECT_EQ(w->Label1->text(), "");
    EXPECT_EQ(w->Label3->text(), "");
}

}  // namespace
