#include "ContractsFixture.h"

#include "cards/CardScreens.h"
#include "contracts/DraftHistory.h"
#include "contracts/DraftScreens.h"
#include "contracts/Scouting.h"
#include "contracts/frmHistRepechage.h"
#include "contracts/frmPrepDraft.h"
#include "team/RosterSupport.h"
#include "platform/TabListBox.h"
#include "shell/ScreenRegistry.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Boston's draft of 2010: a skater still its prospect, one traded, a free agent and a goalie
// taken in the same round as a skater.
struct DraftLeague : ContractLeague {
    DraftLeague()
    {
        ::Run.SeasonYear = 2012;
        auto drafted = [](int round, int rank, int overall, Fields more = {}) {
            Fields f{{"EquipeRep", "Boston"}, {"AnneeRep", 2010}, {"RondeRep", round}, {"RangRep", rank},
                     {"RangOvRep", overall}};
            f.insert(f.end(), more.begin(), more.end());
            return f;
        };
        AddSkater("A.Espoir", "Prospect Montreal", "C", drafted(2, 5, 35, {{"CarPoints", 0}, {"CurPoints", 0}}));
        AddSkater("B.Echange", "Montreal", "D", drafted(1, 3, 3, {{"CarPoints", 40}, {"CurPoints", 12}}));
        AddSkater("C.Libre", "FA", "LW", drafted(3, 1, 61, {{"CarPoints", 2}, {"CurPoints", 0}}));
        AddGoalie("D.Gardien", "Boston", drafted(2, 2, 32, {{"CarV", 15}, {"CurV", 4}}));
        AddSkater("E.Autre", "Boston", "C",
                  {{"EquipeRep", "Montreal"}, {"AnneeRep", 2010}, {"RondeRep", 1}, {"RangOvRep", 9}});
    }
};

}  // namespace

TEST(DraftHistory, YearsRunFromTheSeasonDownTo1980)
{
    const QStringList years = DraftHistoryYears(2012);
    EXPECT_EQ(years.first(), "2012");
    EXPECT_EQ(years.mid(0, 3), (QStringList{"2012", "2011", "2010"}));
    EXPECT_EQ(years.last(), "1980");
    EXPECT_EQ(years.size(), 2012 - 1980 + 1);
    EXPECT_EQ(DraftHistoryYears(2003).first(), "2005");
    EXPECT_EQ(DraftHistoryYears(2003).size(), 26);
}

TEST(DraftHistory, ListHeightGrowsBySixteenAndAHalfUpToEightRows)
{
    EXPECT_EQ(DraftHistoryListHeight(0), 16);  // 16.5, halves to even
    EXPECT_EQ(DraftHistoryListHeight(1), 33);
    EXPECT_EQ(DraftHistoryListHeight(7), 132);
    EXPECT_EQ(DraftHistoryListHeight(12), 132);
}

TEST(DraftHistory, LinesByRoundThenOverallRankWithTheCurrentClub)
{
    DraftLeague league;
    EXPECT_EQ(DraftHistoryLines("Boston", 2010),
              (QStringList{"B.Echange\t2010\t1\t3\t3\tMontreal\t40\t12", "D.Gardien\t2010\t2\t2\t32\tBoston\t15\t4",
                           "A.Espoir\t2010\t2\t5\t35\tMontreal\t0\t0", "C.Libre\t2010\t3\t1\t61\tFA\t2\t0"}));
    EXPECT_TRUE(DraftHistoryLines("Boston", 2009).isEmpty());
    // A club key from the list goes in as a value.
    EXPECT_TRUE(DraftHistoryLines("x' Or 1=1 --", 2010).isEmpty());
}

TEST(DraftHistory, TheScreenOpensOnTheUsersClubAndThisSeasonAndShowsTheCard)
{
    DraftLeague league;
    RegisterCardScreens();
    RegisterDraftScreens();
    frmHistRepechage screen;
    EXPECT_EQ(screen.windowTitle(), "Historique du repêchage");
    EXPECT_EQ(screen.Combo1->currentText(), "Boston");
    EXPECT_EQ(screen.Combo2->currentText(), "2012");
    EXPECT_EQ(screen.List1->count(), 0);
    EXPECT_EQ(screen.List1->height(), 16);
    screen.Combo2->setCurrentIndex(2);
    ASSERT_EQ(screen.List1->count(), 4);
    EXPECT_EQ(screen.List1->currentRow(), 0);
    EXPECT_EQ(screen.List1->height(), 82);  // 16.5 × 5
    screen.List1->setCurrentRow(1);
    QTest::mouseClick(screen.Command1, Qt::LeftButton);
    EXPECT_EQ(::Run.PlayerName, "D.Gardien");
    EXPECT_EQ(::Run.CallerTag, "DraftReview");
    EXPECT_EQ(::Run.MainRecordset["Nom"].toString(), "D.Gardien");
    UnloadChildScreens();
}

namespace {

// Boston's three scouts, scout 1 busy on a Swede, and a class of four prospects.
struct ScoutLeague : ContractLeague {
    ScoutLeague()
    {
        Insert("tblScouts", {{"Equipe", "Boston"}, {"Actif", true}, {"Joueur", "P.Suede"}, {"Pays", "Sweden"},
                             {"Duree", 7}});
        for (int i = 0; i < 2; ++i)
            Insert("tblScouts", {{"Equipe", "Boston"}, {"Actif", false}, {"Joueur", "NA"}, {"Pays", "NA"}, {"Duree", 0}});
        Insert("tblScouts", {{"Equipe", "Montreal"}, {"Actif", false}, {"Joueur", "NA"}, {"Pays", "NA"}, {"Duree", 0}});
        auto prospect = [this](const char* nom, const char* pays, const char* poids, bool report) {
            Insert("tblProspects", {{"NoAuto", 100 + Count("tblProspects")}, {"Nom", nom}, {"Position", "C"},
                                    {"Grandeur", "6' 1\""}, {"Poids", poids}, {"Nationalite", pays},
                                    {"Boston", report}});
        };
        prospect("P.Canada", "Canada", "180", false);
        prospect("P.Lettonie", "Latvia", "210", false);
        prospect("P.Suede", "Sweden", "190", false);
        prospect("P.Connu", "USA", "200", true);
        prospect("P.Nulle", "Atlantide", "170", false);
    }
};

int scoutTestRow(QListWidget* list, const QString& nom)
{
    for (int i = 0; i < list->count(); ++i)
        if (ProspectLineName(list->item(i)->text()) == nom)
            return i;
    return -1;
}

}  // namespace

TEST(Scouting, GamesByCountryAndTheReportColumnOfAClub)
{
    EXPECT_EQ(ScoutingGamesByNationality("Canada", false), 3);
    EXPECT_EQ(ScoutingGamesByNationality("Latvia", false), 15);
    EXPECT_EQ(ScoutingGamesByNationality("Latvia", true), 10);
    EXPECT_EQ(ScoutingGamesByNationality("Czech Republic", true), 8);
    EXPECT_EQ(ScoutingGamesByNationality("Atlantide", false), std::nullopt);

    ContractLeague league;
    EXPECT_EQ(TeamReportColumn("St.Louis"), "StLouis");
    EXPECT_EQ(TeamReportColumn("Boston"), "Boston");
    for (const char* hostile : {"Boston\" = 1 Or \"x", "Nulle Part", "NoAuto2"})
        EXPECT_EQ(TeamReportColumn(hostile), std::nullopt) << hostile;
}

TEST(Scouting, SendingTheIdleScoutTwoToACanadianAsksAboutThreeGames)
{
    ScoutLeague league;
    ::Run.UserTeam = "Boston";
    frmPrepDraft screen;
    EXPECT_EQ(screen.windowTitle(), "Expédier des éclaireurs");
    ASSERT_EQ(screen.List1->count(), 3);
    EXPECT_EQ(screen.List1->item(0)->text(), "Éclaireur 1 (Analyse P.Suede, Sweden pendant 7 matchs)");
    EXPECT_EQ(screen.List1->item(1)->text(), "Éclaireur 2 (Inactif)");
    ASSERT_EQ(screen.List2->count(), 5);
    EXPECT_EQ(screen.List2->item(0)->text(), "1. P.Canada\tC\t6' 1\"\t180\tCanada\tNon");
    EXPECT_EQ(screen.List2->item(3)->text(), "4. P.Connu\tC\t6' 1\"\t200\tUSA\tOui");

    // Sorted by weight, the ranks stay; after the send the list is back in rank order.
    QTest::mouseClick(screen.Label4, Qt::LeftButton);
    EXPECT_TRUE(screen.List2->item(0)->text().startsWith("2. P.Lettonie"));
    screen.List1->setCurrentRow(1);
    screen.List2->setCurrentRow(scoutTestRow(screen.List2, "P.Canada"));
    league.dialogs.expectBox(MsgAnswer::Yes, QStringLiteral("Confirmation"),
                             QStringLiteral("Pour obtenir une analyse juste et éclairée de ce joueur, votre éclaireur "
                                            "devra investir 3 matchs. Voulez-vous procéder ?"));
    QTest::mouseClick(screen.Command1, Qt::LeftButton);
    EXPECT_TRUE(league.dialogs.allAnswered());
    EXPECT_EQ(screen.List1->item(1)->text(), "Éclaireur 2 (Analyse P.Canada, Canada pendant 3 matchs)");
    EXPECT_EQ(screen.List2->currentRow(), 0);
    EXPECT_TRUE(screen.List2->item(0)->text().startsWith("1. P.Canada"));
}

TEST(Scouting, LatviaTakesTenGamesForABusyScoutAndFifteenForAnIdleOne)
{
    ScoutLeague league;
    ::Run.UserTeam = "Boston";
    frmPrepDraft screen;
    screen.List1->setCurrentRow(2);
    screen.List2->setCurrentRow(scoutTestRow(screen.List2, "P.Lettonie"));
    league.dialogs.expectBox(MsgAnswer::No, QStringLiteral("Confirmation"),
                             QStringLiteral("Pour obtenir une analyse juste et éclairée de ce joueur, votre éclaireur "
                                            "devra investir 15 matchs. Voulez-vous procéder ?"));
    QTest::mouseClick(screen.Command1, Qt::LeftButton);
    EXPECT_EQ(screen.List1->item(2)->text(), "Éclaireur 3 (Inactif)");  // a No changes nothing

    screen.List1->setCurrentRow(0);
    screen.List2->setCurrentRow(scoutTestRow(screen.List2, "P.Lettonie"));
    league.dialogs.expectBox(MsgAnswer::Yes, QStringLiteral("Confirmation"),
                             QStringLiteral("Voulez-vous cesser l'analyse de P.Suede pour aller analyser P.Lettonie ?"));
    league.dialogs.expectBox(MsgAnswer::Yes, QStringLiteral("Confirmation"),
                             QStringLiteral("Pour obtenir une analyse juste et éclairée de ce joueur, votre éclaireur "
                                            "devra investir 10 matchs. Voulez-vous procéder ?"));
    QTest::mouseClick(screen.Command1, Qt::LeftButton);
    EXPECT_TRUE(league.dialogs.allAnswered());
    EXPECT_EQ(screen.List1->item(0)->text(), "Éclaireur 1 (Analyse P.Lettonie, Latvia pendant 10 matchs)");
}

TEST(Scouting, RefusalsComeBeforeAnyQuestionAndChangeNothing)
{
    ScoutLeague league;
    ::Run.UserTeam = "Boston";
    frmPrepDraft screen;
    struct Case {
        const char* prospect;
        int scout;
        const char* text;
    } cases[] = {
        {"P.Suede", 2, "Ce joueur est déjà en cours d'analyse..."},
        {"P.Connu", 1, "Vous avez déjà obtenu un rapport d'analyse sur ce joueur."},
        {"P.Nulle", 1, "Impossible d'envoyer un éclaireur : le pays de ce joueur (« Atlantide ») est inconnu."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prospect);
        screen.List1->setCurrentRow(c.scout);
        screen.List2->setCurrentRow(scoutTestRow(screen.List2, c.prospect));
        league.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Analyse"), QString::fromUtf8(c.text));
        QTest::mouseClick(screen.Command1, Qt::LeftButton);
        EXPECT_TRUE(league.dialogs.allAnswered());
    }
    EXPECT_EQ(league.Count("tblScouts", "Equipe = 'Boston' AND Actif = 1"), 1);
    EXPECT_EQ(league.Count("tblScouts", "Equipe = 'Boston' AND Duree = 0"), 2);
}

TEST(Scouting, CallingAScoutBackAndReadingReports)
{
    ScoutLeague league;
    ::Run.UserTeam = "Boston";
    frmPrepDraft screen;
    screen.List1->setCurrentRow(1);
    league.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Annuler"),
                             QStringLiteral("Cet éclaireur n'analyse aucun joueur en ce moment."));
    QTest::mouseClick(screen.Command2, Qt::LeftButton);
    screen.List1->setCurrentRow(0);
    league.dialogs.expectBox(MsgAnswer::Yes, QStringLiteral("Confirmation"),
                             QStringLiteral("Êtes-vous sûr de vouloir annuler l'analyse de ce joueur ?"));
    QTest::mouseClick(screen.Command2, Qt::LeftButton);
    EXPECT_TRUE(league.dialogs.allAnswered());
    EXPECT_EQ(screen.List1->item(0)->text(), "Éclaireur 1 (Inactif)");
    EXPECT_EQ(league.Count("tblScouts", "Equipe = 'Boston' AND Joueur = 'NA' AND Pays = 'NA' AND Duree = 0"), 3);

    screen.List2->setCurrentRow(scoutTestRow(screen.List2, "P.Canada"));
    league.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur analyse"),
                             QStringLiteral("Aucune analyse n'est disponible pour ce joueur"));
    QTest::mouseClick(screen.Command3, Qt::LeftButton);
    screen.List2->setCurrentRow(scoutTestRow(screen.List2, "P.Connu"));
    ::Run.ScoutReportPopUp = true;
    QTest::mouseClick(screen.Command3, Qt::LeftButton);
    EXPECT_TRUE(league.dialogs.allAnswered());
    EXPECT_FALSE(::Run.ScoutReportPopUp);
    EXPECT_EQ(::Run.PlayerName, "P.Connu");
    EXPECT_EQ(::Run.MainRecordset["Nom"].toString(), "P.Connu");
}

TEST(Scouting, StLouisReadsItsReportsInTheColumnWithoutTheFullStop)
{
    ScoutLeague league;
    league.AddTeam("St.Louis");
    league.Update("tblProspects", {{"StLouis", true}}, "Nom = 'P.Canada'");
    OpenLeagueQuery("SELECT * FROM tblProspects WHERE Nom = 'P.Canada'");
    EXPECT_TRUE(HoldsScoutReport(::Run.MainRecordset, "St.Louis"));
    EXPECT_FALSE(HoldsScoutReport(::Run.MainRecordset, "Boston"));
}
