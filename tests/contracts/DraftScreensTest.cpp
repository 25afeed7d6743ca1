/*
 * Tests the free-agency, prospect and draft screens together with the functions that make their
 * text. A test fills a small league, sets the season, week or club in ::Run, opens a screen, then
 * selects rows and clicks buttons; results are read from the widgets, the tables and ::Run.
 * Message boxes are scripted, and the expected box has to be queued before the click that raises
 * it. The remark in a scout's report is drawn at random, so a draw is pushed before that screen is
 * created. Child screens opened by a click are unloaded while their league still exists.
 */
#include "ContractsFixture.h"

#include "cards/CardScreens.h"
#include "contracts/DraftClass.h"
#include "contracts/DraftHistory.h"
#include "contracts/FASignings.h"
#include "contracts/frmFASignStart.h"
#include "contracts/FreeAgentHunt.h"
#include "contracts/frmNewFreeAgents.h"
#include "contracts/frmAgentsLibres.h"
#include "contracts/NegotiationScreens.h"
#include "contracts/ProspectRights.h"
#include "contracts/frmSignProspect.h"
#include "stats/Leaders.h"
#include "contracts/PickProfile.h"
#include "contracts/frmPickProfile.h"
#include "contracts/frmProcRep.h"
#include "contracts/DraftScreens.h"
#include "contracts/ScoutReport.h"
#include "contracts/Scouting.h"
#include "contracts/frmScoutReport.h"
#include "platform/PictureBox.h"
#include "support/ScriptedRandom.h"
#include "contracts/frmHistRepechage.h"
#include "contracts/frmPrepDraft.h"
#include "desk/RosterSupport.h"
#include "platform/TabListBox.h"
#include "desk/ScreenRegistry.h"

#include <QRegularExpression>
#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLabel>
#include <QPointer>
#include <QTextEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Boston's draft of 2010: a skater still its prospect, one traded, a free agent and a goalie
// taken in the same round as a skater.
struct DraftLeague : ContractLeague {
    // The players are added out of draft order, and the goalie, 32nd overall, has to land between
    // the skaters taken 3rd and 35th. That shows whether the two tables are merged before sorting.
    DraftLeague()
    {
        ::Run.SeasonYear = 2012;
        // Holds the fields shared by Boston's picks of 2010 and appends what the caller adds, so
        // the picks differ only in round, ranks and figures.
        auto drafted = [](int round, int rank, int overall, Fields more = {}) {
            Fields f{{"EquipeRep", "Boston"}, {"AnneeRep", 2010}, {"RondeRep", round}, {"RangRep", rank},
                     {"RangOvRep", overall}};
            f.insert(f.end(), more.begin(), more.end());
            return f;
        };
        // The club is stored as "Prospect Montreal", but the history line is expected to show
        // plain Montreal.
        AddSkater("A.Espoir", "Prospect Montreal", "C", drafted(2, 5, 35, {{"CarPoints", 0}, {"CurPoints", 0}}));
        AddSkater("B.Echange", "Montreal", "D", drafted(1, 3, 3, {{"CarPoints", 40}, {"CurPoints", 12}}));
        AddSkater("C.Libre", "FA", "LW", drafted(3, 1, 61, {{"CarPoints", 2}, {"CurPoints", 0}}));
        // A goalie brings wins, CarV and CurV, to the two columns where skaters show their points.
        AddGoalie("D.Gardien", "Boston", drafted(2, 2, 32, {{"CarV", 15}, {"CurV", 4}}));
        // Plays in Boston but was drafted by Montreal. He must stay out of Boston's history, which
        // goes by EquipeRep and not by the present club.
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
    // 2012 down to 1980 with both ends counted makes 33 years.
    EXPECT_EQ(years.size(), 2012 - 1980 + 1);
    // A season before 2005 still starts the list at 2005, which gives 2005 - 1980 + 1 = 26
    // entries.
    EXPECT_EQ(DraftHistoryYears(2003).first(), "2005");
    EXPECT_EQ(DraftHistoryYears(2003).size(), 26);
}

TEST(DraftHistory, ListHeightGrowsBySixteenAndAHalfUpToEightRows)
{
    // The height is 16.5 times the rows plus one. One row gives 33 and seven give 132, where it
    // stops growing, so twelve rows also give 132.
    EXPECT_EQ(DraftHistoryListHeight(0), 16);  // 16.5, halves to even
    EXPECT_EQ(DraftHistoryListHeight(1), 33);
    EXPECT_EQ(DraftHistoryListHeight(7), 132);
    EXPECT_EQ(DraftHistoryListHeight(12), 132);
}

TEST(DraftHistory, LinesByRoundThenOverallRankWithTheCurrentClub)
{
    DraftLeague league;
    // The fields are name, year, round, rank in the round, overall rank, present club, career
    // figure and current figure. D.Gardien precedes A.Espoir because 32 comes before 35 within
    // round 2.
    EXPECT_EQ(DraftHistoryLines("Boston", 2010),
              (QStringList{"B.Echange\t2010\t1\t3\t3\tMontreal\t40\t12", "D.Gardien\t2010\t2\t2\t32\tBoston\t15\t4",
                           "A.Espoir\t2010\t2\t5\t35\tMontreal\t0\t0", "C.Libre\t2010\t3\t1\t61\tFA\t2\t0"}));
    // A year without picks gives an empty list.
    EXPECT_TRUE(DraftHistoryLines("Boston", 2009).isEmpty());
    // A club key from the list goes in as a value.
    EXPECT_TRUE(DraftHistoryLines("x' Or 1=1 --", 2010).isEmpty());
}

TEST(DraftHistory, TheScreenOpensOnTheUsersClubAndThisSeasonAndShowsTheCard)
{
    DraftLeague league;
    // Both sets of screens are registered before the history opens, since the button clicked below
    // leads to a player's card.
    RegisterCardScreens();
    RegisterDraftScreens();
    frmHistRepechage screen;
    EXPECT_EQ(screen.windowTitle(), "Historique du repêchage");
    EXPECT_EQ(screen.Combo1->currentText(), "Boston");
    EXPECT_EQ(screen.Combo2->currentText(), "2012");
    // Nobody was drafted in 2012, the season the screen opens on, so the list is empty and keeps
    // its smallest height.
    EXPECT_EQ(screen.List1->count(), 0);
    EXPECT_EQ(screen.List1->height(), 16);
    // The years run downwards from 2012, so index 2 is 2010.
    screen.Combo2->setCurrentIndex(2);
    ASSERT_EQ(screen.List1->count(), 4);
    EXPECT_EQ(screen.List1->currentRow(), 0);
    EXPECT_EQ(screen.List1->height(), 82);  // 16.5 × 5
    screen.List1->setCurrentRow(1);
    QTest::mouseClick(screen.Command1, Qt::LeftButton);
    // Row 1 is the goalie. The name, the caller's tag and the main recordset are checked together,
    // because the card has to find the same player in all of them.
    EXPECT_EQ(::Run.PlayerName, "D.Gardien");
    EXPECT_EQ(::Run.CallerTag, "DraftReview");
    EXPECT_EQ(::Run.MainRecordset["Nom"].toString(), "D.Gardien");
    // The card is a window of its own; it is unloaded here, before the league goes out of scope.
    UnloadChildScreens();
}

namespace {

// Boston's three scouts, scout 1 busy on a Swede, and a class of four prospects.
struct ScoutLeague : ContractLeague {
    ScoutLeague()
    {
        // The scout's row carries the name, the country and the length of his work, and the list
        // text is built from these values.
        Insert("tblScouts", {{"Equipe", "Boston"}, {"Actif", true}, {"Joueur", "P.Suede"}, {"Pays", "Sweden"},
                             {"Duree", 7}});
        // NA, NA and 0 with Actif false are the values of an idle scout. Calling a scout back must
        // restore the same ones.
        for (int i = 0; i < 2; ++i)
            Insert("tblScouts", {{"Equipe", "Boston"}, {"Actif", false}, {"Joueur", "NA"}, {"Pays", "NA"}, {"Duree", 0}});
        // Another club's scout: the screen must show three rows and not four.
        Insert("tblScouts", {{"Equipe", "Montreal"}, {"Actif", false}, {"Joueur", "NA"}, {"Pays", "NA"}, {"Duree", 0}});
        auto prospect = [this](const char* nom, const char* pays, const char* poids, bool report) {
            // The count is taken before the insert, so the five prospects get NoAuto 100 to 104
            // and their ranks follow the order of the calls. The field named Boston tells whether
            // that club holds a report.
            Insert("tblProspects", {{"NoAuto", 100 + Count("tblProspects")}, {"Nom", nom}, {"Position", "C"},
                                    {"Grandeur", "6' 1\""}, {"Poids", poids}, {"Nationalite", pays},
                                    {"Boston", report}});
        };
        prospect("P.Canada", "Canada", "180", false);
        prospect("P.Lettonie", "Latvia", "210", false);
        prospect("P.Suede", "Sweden", "190", false);
        prospect("P.Connu", "USA", "200", true);
        // His country is not among those with a known number of games, which the refusal test
        // relies on.
        prospect("P.Nulle", "Atlantide", "170", false);
    }
};

// Finds a row by the prospect's name, since a line starts with his rank and the order changes when
// a head is clicked. Gives -1 when he is not listed, and setCurrentRow(-1) then leaves no row
// selected.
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
    // The second argument tells whether the scout is already at work: an idle one needs 15 games
    // for Latvia and a busy one 10.
    EXPECT_EQ(ScoutingGamesByNationality("Latvia", false), 15);
    EXPECT_EQ(ScoutingGamesByNationality("Latvia", true), 10);
    EXPECT_EQ(ScoutingGamesByNationality("Czech Republic", true), 8);
    // An unknown country gives no value instead of 0, so a caller can tell it from a real length
    // and refuse to send the scout.
    EXPECT_EQ(ScoutingGamesByNationality("Atlantide", false), std::nullopt);

    ContractLeague league;
    // Column names hold no full stop, so the one in the club's name is dropped.
    EXPECT_EQ(TeamReportColumn("St.Louis"), "StLouis");
    EXPECT_EQ(TeamReportColumn("Boston"), "Boston");
    // Case is ignored in the search, but the result is the spelling of the column itself.
    EXPECT_EQ(TeamReportColumn("BOSTON"), "Boston");
    // The engine reads A to Z without case and no other letter: this is no column of "Québec".
    league.db().Exec("ALTER TABLE tblProspects ADD COLUMN \"QUÉBEC\" INTEGER");
    // SQL cannot take a column name as a bound value, so a name from outside has to match an
    // existing column before it goes into a query. Quotes, unknown clubs and near misses must give
    // no value.
    for (const char* hostile : {"Boston\" = 1 Or \"x", "Nulle Part", "NoAuto2", "Québec"})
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
    // The line holds rank and name, position, height, weight, country and whether the club has a
    // report. Only P.Connu was given one, hence Oui on his line below.
    EXPECT_EQ(screen.List2->item(0)->text(), "1. P.Canada\tC\t6' 1\"\t180\tCanada\tNon");
    EXPECT_EQ(screen.List2->item(3)->text(), "4. P.Connu\tC\t6' 1\"\t200\tUSA\tOui");

    // Sorted by weight, the ranks stay; after the send the list is back in rank order.
    QTest::mouseClick(screen.Label4, Qt::LeftButton);
    // The heaviest comes first: 210 for P.Lettonie, who still carries rank 2.
    EXPECT_TRUE(screen.List2->item(0)->text().startsWith("2. P.Lettonie"));
    screen.List1->setCurrentRow(1);
    screen.List2->setCurrentRow(scoutTestRow(screen.List2, "P.Canada"));
    // Queued before the click, because the box is raised while mouseClick runs and needs its
    // answer at that moment.
    league.dialogs.expectBox(MsgAnswer::Yes, QStringLiteral("Confirmation"),
                             QStringLiteral("Pour obtenir une analyse juste et éclairée de ce joueur, votre éclaireur "
                                            "devra investir 3 matchs. Voulez-vous procéder ?"));
    QTest::mouseClick(screen.Command1, Qt::LeftButton);
    // Shows that the box really came up; without this check a click that asked nothing would pass
    // unnoticed.
    EXPECT_TRUE(league.dialogs.allAnswered());
    EXPECT_EQ(screen.List1->item(1)->text(), "Éclaireur 2 (Analyse P.Canada, Canada pendant 3 matchs)");
    EXPECT_EQ(screen.List2->currentRow(), 0);
    // Sending the scout reloads the list, which drops the order by weight and selects the first
    // row.
    EXPECT_TRUE(screen.List2->item(0)->text().startsWith("1. P.Canada"));
}

TEST(Scouting, LatviaTakesTenGamesForABusyScoutAndFifteenForAnIdleOne)
{
    ScoutLeague league;
    ::Run.UserTeam = "Boston";
    frmPrepDraft screen;
    // Row 2 is the third scout, who is idle, so the question speaks of 15 games.
    screen.List1->setCurrentRow(2);
    screen.List2->setCurrentRow(scoutTestRow(screen.List2, "P.Lettonie"));
    league.dialogs.expectBox(MsgAnswer::No, QStringLiteral("Confirmation"),
                             QStringLiteral("Pour obtenir une analyse juste et éclairée de ce joueur, votre éclaireur "
                                            "devra investir 15 matchs. Voulez-vous procéder ?"));
    QTest::mouseClick(screen.Command1, Qt::LeftButton);
    EXPECT_EQ(screen.List1->item(2)->text(), "Éclaireur 3 (Inactif)");  // a No changes nothing

    screen.List1->setCurrentRow(0);
    screen.List2->setCurrentRow(scoutTestRow(screen.List2, "P.Lettonie"));
    // A busy scout brings two questions in a fixed order: whether to stop his present work, then
    // the length of the new one. Both need a Yes, and the length is now 10 games and not 15.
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
    // scout is a row of the list counted from 0, so 2 is the third scout. Both scouts used here
    // are idle, so no question about stopping present work can come first.
    struct Case {
        const char* prospect;
        int scout;
        const char* text;
    } cases[] = {
        {"P.Suede", 2, "Ce joueur est déjà en cours d'analyse..."},
        {"P.Connu", 1, "Vous avez déjà obtenu un rapport d'analyse sur ce joueur."},
        {"P.Nulle", 1, "Impossible d'envoyer un éclaireur : le pays de ce joueur (« Atlantide ») est inconnu."},
    };
    // One screen serves the three cases. That works because a refusal leaves the scouts as they
    // were, and the two counts after the loop confirm it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prospect);
        screen.List1->setCurrentRow(c.scout);
        screen.List2->setCurrentRow(scoutTestRow(screen.List2, c.prospect));
        league.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Analyse"), QString::fromUtf8(c.text));
        QTest::mouseClick(screen.Command1, Qt::LeftButton);
        EXPECT_TRUE(league.dialogs.allAnswered());
    }
    // The one active scout is still the first, on P.Suede; the other two keep a length of 0.
    EXPECT_EQ(league.Count("tblScouts", "Equipe = 'Boston' AND Actif = 1"), 1);
    EXPECT_EQ(league.Count("tblScouts", "Equipe = 'Boston' AND Duree = 0"), 2);
}

TEST(Scouting, CallingAScoutBackAndReadingReports)
{
    ScoutLeague league;
    ::Run.UserTeam = "Boston";
    frmPrepDraft screen;
    // Scout 2 is idle, so there is nothing to cancel and a plain error is expected. Scout 1,
    // selected next, has work under way and must be confirmed first.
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
    // The three rows are idle again, with name, country and length all reset. A leftover name
    // would still mark a prospect as under study.
    EXPECT_EQ(league.Count("tblScouts", "Equipe = 'Boston' AND Joueur = 'NA' AND Pays = 'NA' AND Duree = 0"), 3);

    // P.Canada has no report, so the button answers with an error and opens nothing.
    screen.List2->setCurrentRow(scoutTestRow(screen.List2, "P.Canada"));
    league.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur analyse"),
                             QStringLiteral("Aucune analyse n'est disponible pour ce joueur"));
    QTest::mouseClick(screen.Command3, Qt::LeftButton);
    // The pop-up flag is raised before the click on purpose: finding it lowered afterwards shows
    // that this button resets it, so the report opens as a normal screen.
    screen.List2->setCurrentRow(scoutTestRow(screen.List2, "P.Connu"));
    ::Run.ScoutReportPopUp = true;
    QTest::mouseClick(screen.Command3, Qt::LeftButton);
    EXPECT_TRUE(league.dialogs.allAnswered());
    EXPECT_FALSE(::Run.ScoutReportPopUp);
    EXPECT_EQ(::Run.PlayerName, "P.Connu");
    // The report reads its prospect from the main recordset, so that record must be the selected
    // one.
    EXPECT_EQ(::Run.MainRecordset["Nom"].toString(), "P.Connu");
}

TEST(Scouting, StLouisReadsItsReportsInTheColumnWithoutTheFullStop)
{
    ScoutLeague league;
    league.AddTeam("St.Louis");
    league.Update("tblProspects", {{"StLouis", true}}, "Nom = 'P.Canada'");
    // The record is opened after the update, so that it carries the new flag. HoldsScoutReport
    // looks at the current record and picks the column by club.
    OpenLeagueQuery("SELECT * FROM tblProspects WHERE Nom = 'P.Canada'");
    EXPECT_TRUE(HoldsScoutReport(::Run.MainRecordset, "St.Louis"));
    EXPECT_FALSE(HoldsScoutReport(::Run.MainRecordset, "Boston"));
}

TEST(ScoutReport, SentencesByGradeInTheirOrderThenOneRemark)
{
    // k numbers the eight grades in the order of the report. The closing and leading blanks belong
    // to the sentences, because they are joined with no separator. An empty or unknown grade such
    // as "---" yields an empty string and so leaves no trace in the text.
    struct Case {
        int k;
        const char* grade;
        const char* sentence;
    } cases[] = {
        {1, "A+", "Il a été superbe lorsqu'on lui a passé l'entrevue parlée. "},
        {2, "B", "Pour ce qui est de l'examen écrit, il a été bon. "},
        {3, "C-", " Quant à son niveau de motivation, il est passable. "},
        {4, "F", "En ce qui attrait à son niveau de maturité, il est très mauvais. "},
        {5, "D", "Si on parle exclusivement de son niveau de talent brut, il est moyen. "},
        {6, "A", "Il a été vraiment excellent lorsqu'il a été question de tester sa gestion du stress. "},
        {7, "B+", "Ses performances sur la glace lors de notre présence ont été très bonnes. "},
        {8, "C", "En conclusion, ces différentes analyses de ce joueur se sont avérées plutôt OK. "},
        {1, "A++", "Il a été sublime lorsqu'on lui a passé l'entrevue parlée. "},
        {4, "A++", "En ce qui attrait à son niveau de maturité, il est incroyable pour un jeune de son âge. "},
        {5, "A++", "Si on parle exclusivement de son niveau de talent brut, il est incroyable pour un jeune de son âge. "},
        {8, "A++", "En conclusion, ces différentes analyses de ce joueur se sont avérées incroyables pour un jeune de son "
                   "âge. "},
        {3, "", ""},
        {3, "---", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScoutGradeSentence(c.k, QString::fromUtf8(c.grade)), QString::fromUtf8(c.sentence))
            << c.k << " " << c.grade;

    // The draw is multiplied by 9, rounded and raised by 1, so remarks run from 1 to 10: 0.99
    // gives 8.91, then 9, then remark 10.
    EXPECT_EQ(ScoutRemarkDraw(0.0f), 1);
    EXPECT_EQ(ScoutRemarkDraw(0.0556f), 2);   // 0.5004 → 1
    EXPECT_EQ(ScoutRemarkDraw(0.05f), 1);     // 0.45 → 0
    EXPECT_EQ(ScoutRemarkDraw(0.99f), 10);
    EXPECT_TRUE(ScoutClosingRemark(1).startsWith(" Maintenant, j'ai besoin"));
    EXPECT_TRUE(ScoutClosingRemark(9).startsWith("Notre avion de retour"));
    // Latvia counts 10 games here, the figure of a busy scout, and not the 15 of an idle one.
    EXPECT_EQ(ScoutReportLength("Latvia"), "10 matchs.");
    EXPECT_EQ(ScoutReportLength("Canada"), "3 matchs.");
    // An unknown country leaves the number out and keeps the word.
    EXPECT_EQ(ScoutReportLength("Atlantide"), " matchs.");
    EXPECT_EQ(ScoutReportPosition("LW"), "Ailier gauche");
    // A position that is none of the known ones is shown as a goalie.
    EXPECT_EQ(ScoutReportPosition("X"), "Gardien");
}

TEST(ScoutReport, TheScreenShowsTheProspectOnTheMainSlot)
{
    ScoutLeague league;
    // The row is found by its old name and renamed by the same update, so the query below uses
    // B.Espoir. His country stays Latvia, which explains the 10 games shown.
    league.Update("tblProspects",
                  {{"Age", 18}, {"Position", "D"}, {"Nom", "B.Espoir"}, {"EntrevParl", "A+"}, {"EntrevEcrit", "B"},
                   {"Motiv", "C-"}, {"Mature", "F"}, {"Talent", "D"}, {"Stress", "A"}, {"Perform", "B+"},
                   {"Global", "C"}},
                  "Nom = 'P.Lettonie'");
    OpenLeagueQuery("SELECT * FROM tblProspects WHERE Nom = 'B.Espoir'");
    ::Run.ScoutReportPopUp = false;
    // The draw is pushed before the report is created, because the constructor already writes the
    // whole text with its closing remark.
    ScriptedRandom draws;
    draws.push({0.5f});  // 4.5 → 4: remark 5
    frmScoutReport report;
    EXPECT_EQ(report.windowTitle(), "Rapport de l'éclaireur");
    EXPECT_EQ(report.Label1->text(), "10 matchs.");
    EXPECT_EQ(report.Label2->text(), "B.Espoir");
    EXPECT_EQ(report.Label3->text(), "Défenseur");
    EXPECT_EQ(report.Label4->text(), "18 ans");
    EXPECT_EQ(report.Label5->text(), "A+");
    EXPECT_EQ(report.Label12->text(), "C");
    // The grades follow their order from the interview to the overall mark, then comes the single
    // remark. The double blanks arise where a sentence ending in a blank meets one that starts
    // with a blank.
    EXPECT_EQ(report.RichTextBox1->toPlainText(),
              "Il a été superbe lorsqu'on lui a passé l'entrevue parlée. Pour ce qui est de l'examen écrit, il a été "
              "bon.  Quant à son niveau de motivation, il est passable. En ce qui attrait à son niveau de maturité, il "
              "est très mauvais. Si on parle exclusivement de son niveau de talent brut, il est moyen. Il a été "
              "vraiment excellent lorsqu'il a été question de tester sa gestion du stress. Ses performances sur la "
              "glace lors de notre présence ont été très bonnes. En conclusion, ces différentes analyses de ce joueur "
              "se sont avérées plutôt OK.  C'est fou ! Là-bas, tout le monde roule à droite, comme...comme ici "
              "finalement !");
}

TEST(ScoutReport, AsAPopUpQuitLowersTheWait)
{
    ScoutLeague league;
    OpenLeagueQuery("SELECT * FROM tblProspects WHERE Nom = 'P.Canada'");
    ::Run.ScoutReportPopUp = true;
    ::Run.WaitFlag = true;
    ScriptedRandom draws;
    draws.push({0.1f});
    // Closing may delete the report, and a QPointer turns null when that happens. The check below
    // accepts both a deleted and a hidden window, and deleting a null pointer at the end does
    // nothing.
    QPointer<frmScoutReport> report = new frmScoutReport;
    report->show();
    EXPECT_EQ(report->Label1->text(), "3 matchs.");
    EXPECT_TRUE(::Run.MusicPath.endsWith("\\Musique\\ReturnScout.mp3")) << ::Run.MusicPath.toStdString();
    QTest::mouseClick(report->Command1, Qt::LeftButton);
    // WaitFlag was raised before the report was made; leaving through the button has to lower it.
    EXPECT_FALSE(::Run.WaitFlag);
    EXPECT_TRUE(report.isNull() || !report->isVisible());
    delete report.data();
}

TEST(DraftClass, ReportedProspectsLeadWithTheirGradesAndSortingMixesThemBack)
{
    ContractLeague league;
    // Names run against the ranks: rank 1 is P99 and rank 40 is P60. Sorting by name therefore
    // reverses the list. Only ranks 7 and 40 have a Boston report.
    for (int i = 1; i <= 40; ++i)
        league.Insert("tblProspects", {{"NoAuto", 200 + i}, {"Nom", QStringLiteral("P%1").arg(100 - i)},
                                       {"Position", "C"}, {"EntrevParl", "A"}, {"Global", "B-"},
                                       {"Boston", i == 7 || i == 40}});
    const QStringList lines = DraftClassReportedFirst("Boston", 200);
    ASSERT_EQ(lines.size(), 40);
    // The two reported prospects come first, in rank order, with their grades. Grades that were
    // not stored stay blank.
    EXPECT_EQ(lines[0], "7. P93\tC\tA\t\t\t\t\t\t\tB-");
    EXPECT_EQ(lines[1], "40. P60\tC\tA\t\t\t\t\t\t\tB-");
    // P99 has an A and a B- in the table, but without a report his eight grades are shown as
    // question marks.
    EXPECT_EQ(lines[2], "1. P99\tC\t???\t???\t???\t???\t???\t???\t???\t???");

    ::Run.UserTeam = "Boston";
    frmProcRep screen;
    EXPECT_EQ(screen.windowTitle(), "Prochain repêchage");
    EXPECT_EQ(screen.List1->item(0)->text(), lines[0]);
    EXPECT_EQ(screen.List1->currentRow(), 0);
    QTest::mouseClick(screen.Label4, Qt::LeftButton);
    // By name P60 leads, and P61 without a report comes before the reported P93. The grouping of
    // the first display is gone, while the ranks still belong to their players.
    EXPECT_TRUE(screen.List1->item(0)->text().startsWith("40. P60\t"));
    EXPECT_TRUE(screen.List1->item(1)->text().startsWith("39. P61\tC\t???"));
    EXPECT_EQ(screen.List3->count(), 17);
    // The class holds centres only, so their share is the whole.
    EXPECT_EQ(screen.List4->item(0)->text(), "100% - Centres");
}

TEST(DraftClass, SharesRoundHalfToEven)
{
    ContractLeague league;
    // This makes 41 Canadians, 4 from the unknown country and 275 Swedes; by position, 5 goalies,
    // 195 defencemen and 120 with an unknown position.
    for (int i = 0; i < 320; ++i)
        league.Insert("tblProspects", {{"Nom", QStringLiteral("N%1").arg(i)},
                                       {"Nationalite", i < 41 ? "Canada" : (i < 45 ? "Atlantide" : "Sweden")},
                                       {"Position", i < 5 ? "G" : (i < 200 ? "D" : "X")}});
    const QStringList countries = DraftClassNationalityShares();
    ASSERT_EQ(countries.size(), 17);
    EXPECT_EQ(countries[3], "13% - Canada");  // 12.8125
    EXPECT_EQ(countries[0], "0% - Allemagne");
    // The four prospects of an unknown country have no row of their own but stay in the total.
    // Without them the share would be 275 of 316, which rounds to 87 instead of 86.
    EXPECT_EQ(countries[14], "86% - Suède");  // 275 of 320: 85.9375
    league.db().Exec("DELETE FROM tblProspects WHERE Position = 'X'");
    const QStringList positions = DraftClassPositionShares();
    // With the unknown positions deleted, 200 prospects remain. 195 of them make 97.5, which goes
    // to the even 98, while 2.5 goes to the even 2.
    EXPECT_EQ(positions, (QStringList{"0% - Centres", "0% - Ailiers gauche", "0% - Ailiers droit", "98% - Défenseurs",
                                      "2% - Gardiens"}));  // 5 of 200: 2.5 → 2
    league.db().Exec("DELETE FROM tblProspects");
    // An empty class has a total of 0 and must give 0% instead of dividing by it.
    EXPECT_EQ(DraftClassPositionShares()[0], "0% - Centres");
}

TEST(PickProfile, PlacesFromTheStandingsOfTheClubOfOrigin)
{
    ContractLeague league;  // Boston and Montreal
    // With 10, 20 and 30 points here, then 40 for Boston and 90 for Montreal, the fewest points
    // choose first: Anaheim has place 1, Boston 4 and Montreal 5.
    league.AddTeam("Anaheim", {{"Points", 10}});
    league.AddTeam("Calgary", {{"Points", 20}});
    league.AddTeam("Dallas", {{"Points", 30}});
    league.Update("tblTeam", {{"Points", 40}}, "Equipe = 'Boston'");
    league.Update("tblTeam", {{"Points", 90}}, "Equipe = 'Montreal'");
    // Only Espoir 1 has a Boston report. Espoir 34 has one for Montreal, which must not count when
    // Boston is the user's club.
    for (int i = 1; i <= 40; ++i)
        league.Insert("tblProspects", {{"NoAuto", 500 + i}, {"Nom", QStringLiteral("Espoir %1").arg(i)},
                                       {"Boston", i == 1}, {"Montreal", i == 34}});
    league.Insert("tblDraftChoice", {{"Equipe", "Boston"}, {"From", "Boston"}, {"ChoixRonde", 2}});
    league.Insert("tblDraftChoice", {{"Equipe", "Boston"}, {"From", "Anaheim"}, {"ChoixRonde", 1}});
    // A pick whose origin is NA is treated as the club's own: it reads Original and takes Boston's
    // fourth place.
    league.Insert("tblDraftChoice", {{"Equipe", "Boston"}, {"From", "NA"}, {"ChoixRonde", 3}});
    league.Insert("tblDraftChoice", {{"Equipe", "Montreal"}, {"From", "Montreal"}, {"ChoixRonde", 1}});
    // The lines come by round, though round 2 was inserted first. A round has 30 places, so fourth
    // place gives 30 + 4 = 34 in round 2 and 60 + 4 = 64 in round 3. The class has 40 prospects,
    // so pick 64 has no name.
    EXPECT_EQ(PickProfileLines("Boston", "Boston"),
              (QStringList{"1e\tAnaheim\t1\t1\tEspoir 1\tOui", "2e\tOriginal\t4\t34\tEspoir 34\tNon",
                           "3e\tOriginal\t4\t64\t\tNon"}));
    // Another club's picks, with the user's reports.
    EXPECT_EQ(PickProfileLines("Montreal", "Boston"), QStringList{"1e\tOriginal\t5\t5\tEspoir 5\tNon"});

    ::Run.UserTeam = "Boston";
    RegisterDraftScreens();
    frmPickProfile screen;
    EXPECT_EQ(screen.windowTitle(), "Profil des choix");
    EXPECT_EQ(screen.Combo1->currentText(), "Boston");
    ASSERT_EQ(screen.List1->count(), 3);
    // Row 1 is the pick for Espoir 34, on whom Boston has no report, so an error is expected and
    // no report opens.
    screen.List1->setCurrentRow(1);
    league.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Rapport"),
                             QStringLiteral("Vous n'avez aucun rapport d'éclaireur sur ce joueur."));
    QTest::mouseClick(screen.Command1, Qt::LeftButton);
    screen.List1->setCurrentRow(0);
    // The next click creates a scout's report, which draws its remark at once: 0.3 × 9 = 2.7,
    // rounded to 3, gives remark 4.
    ScriptedRandom draws;
    draws.push({0.3f});
    QTest::mouseClick(screen.Command1, Qt::LeftButton);
    EXPECT_TRUE(league.dialogs.allAnswered());
    EXPECT_EQ(::Run.PlayerName, "Espoir 1");
    EXPECT_TRUE(FindLoadedScreen("frmScoutReport"));
    UnloadChildScreens();
}

TEST(ProspectRights, RightsTextByWeekAndSeasonsLeft)
{
    // The first argument is the week and the second the seasons left. With one season left the
    // rights read as expiring in week 7 and as good for one more year from week 8.
    EXPECT_EQ(ProspectRightsText(7, 1), " (Droits expirants)");
    EXPECT_EQ(ProspectRightsText(8, 1), " (Droits pour un an encore)");
    EXPECT_EQ(ProspectRightsText(3, 3), " (Droits pour 3 ans encore)");
    // Zero seasons left is written as a number with the plural, even late in the season.
    EXPECT_EQ(ProspectRightsText(50, 0), " (Droits pour 0 ans encore)");
    // The name ends at the first comma, so the full stop inside it does no harm.
    EXPECT_EQ(ProspectNameOf("A.Zed, (C), 19 ans (Droits expirants)"), "A.Zed");
}

TEST(ProspectRights, NormalizeProspectTimeKeepsEveryProspectsRights)
{
    ContractLeague league;
    // The league pairs prospects and other players with ProspectTime -1 and 2, in both tables, so
    // each rule is met by a row.
    league.AddSkater("P.Moins", "Prospect Boston", "C", {{"ProspectTime", -1}});
    league.AddSkater("P.Deux", "Prospect Boston", "D", {{"ProspectTime", 2}});
    league.AddSkater("L.Moins", "FA", "C", {{"ProspectTime", -1}});
    league.AddSkater("R.Deux", "Boston", "C", {{"ProspectTime", 2}});
    league.AddGoalie("G.Moins", "Prospect Montreal", {{"ProspectTime", -1}});
    league.AddGoalie("G.Deux", "Montreal", {{"ProspectTime", 2}});
    // A prospect's -1 becomes 1 and his 2 is kept. Players who are not prospects drop to 0,
    // whether they held -1 or 2, be they free agents or under contract.
    NormalizeProspectTime();
    // Reads the value back from the table, with the name bound as a parameter.
    auto time = [&](const char* table, const char* nom) {
        return league.Get(table, "ProspectTime", "Nom = ?", {nom}).toInt();
    };
    EXPECT_EQ(time("tblJoueurs", "P.Moins"), 1);
    EXPECT_EQ(time("tblJoueurs", "P.Deux"), 2);  // a prospect's rights are never wiped
    EXPECT_EQ(time("tblJoueurs", "L.Moins"), 0);
    EXPECT_EQ(time("tblJoueurs", "R.Deux"), 0);
    EXPECT_EQ(time("tblGardiens", "G.Moins"), 1);
    EXPECT_EQ(time("tblGardiens", "G.Deux"), 0);
}

TEST(ProspectRights, TheScreenListsSkatersThenGoaliesSignsUpToWeekFortyAndReleases)
{
    ContractLeague league;
    // Stored with -1, yet the list is expected to give him one more year, the value that
    // NormalizeProspectTime gives to a prospect.
    league.AddSkater("Z.Patineur", "Prospect Boston", "RW", {{"Age", 19}, {"ProspectTime", -1}});
    league.AddSkater("M.Patineur", "Prospect Boston", "C", {{"Age", 20}, {"ProspectTime", 3}});
    league.AddGoalie("A.Gardien", "Prospect Boston", {{"Age", 18}, {"ProspectTime", 1}});
    league.AddSkater("X.Autre", "Prospect Montreal", "C");
    ::Run.CurrentRound = 41;
    RegisterNegotiationScreens();
    RegisterCardScreens();
    frmSignProspect screen;
    EXPECT_EQ(screen.windowTitle(), "Signer des prospects");
    ASSERT_EQ(screen.List1->count(), 3);
    // Skaters come first by name and goalies after them, although A.Gardien would lead a single
    // list. Montreal's prospect is left out.
    EXPECT_EQ(screen.List1->item(0)->text(), "M.Patineur, (C), 20 ans (Droits pour 3 ans encore)");
    EXPECT_EQ(screen.List1->item(1)->text(), "Z.Patineur, (RW), 19 ans (Droits pour un an encore)");
    EXPECT_EQ(screen.List1->item(2)->text(), "A.Gardien, (G), 18 ans (Droits pour un an encore)");

    // The week is 41, one past the last in which a prospect may be signed. The same click in week
    // 40 opens the offer.
    league.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Prospect"),
                             QStringLiteral("Vous ne pouvez pas signer un prospect passé la date du 1er décembre"));
    QTest::mouseClick(screen.Command1, Qt::LeftButton);
    EXPECT_TRUE(league.dialogs.allAnswered());
    EXPECT_FALSE(FindLoadedScreen("frmOffrirContrat"));

    ::Run.CurrentRound = 40;
    QTest::mouseClick(screen.Command1, Qt::LeftButton);
    EXPECT_EQ(::Run.PlayerName, "M.Patineur");
    // The mode, the years, the salary ceiling and the player are passed to the negotiation window
    // through ::Run, so they are checked along with the window itself.
    EXPECT_EQ(::Run.ContractMode, "Prospects");
    EXPECT_EQ(::Run.ContractYears, 2);
    EXPECT_EQ(::Run.SalaryCeiling, 925000.0f);
    EXPECT_EQ(::Run.MainRecordset["Nom"].toString(), "M.Patineur");
    EXPECT_TRUE(FindLoadedScreen("frmOffrirContrat"));
    // The offer window is closed before the releases, which go on with the list screen alone.
    UnloadChildScreens();

    // The test selects no row between clicks: a release removes the player and leaves another one
    // current, so three confirmed clicks empty the list.
    for (int i = 0; i < 3; ++i) {
        league.dialogs.expectBox(MsgAnswer::Yes, QStringLiteral("Confirmation Libérer"));
        QTest::mouseClick(screen.Command2, Qt::LeftButton);
    }
    EXPECT_TRUE(league.dialogs.allAnswered());
    EXPECT_EQ(screen.List1->count(), 0);
    EXPECT_EQ(league.Get("tblGardiens", "Equipe", "Nom = 'A.Gardien'").toString(), "FA");
    const auto actions = league.Actions();
    ASSERT_EQ(actions.size(), 3u);
    // A release also writes an action record with code 111, the name and the word Release.
    // M.Patineur, at the top of the list, is the first.
    EXPECT_EQ(actions[0].mid(0, 3), (QStringList{"111", "M.Patineur", "Release"}));
    // An empty list: every button does nothing.
    QTest::mouseClick(screen.Command2, Qt::LeftButton);
    QTest::mouseClick(screen.Command3, Qt::LeftButton);
    // The count is still 3, so neither click on the empty list wrote a record.
    EXPECT_EQ(league.Actions().size(), 3u);
}

TEST(FreeAgentMarket, OpensOnLastSeasonBeforeWeekEightThenOnTheCareerSortedByPoints)
{
    ContractLeague league;
    // The two skaters swap places between last season, 10 against 50, and the career, 300 against
    // 100. The first row therefore tells which figures were sorted.
    league.AddSkater("A.Peu", "FA", "C", {{"LastPoints", 10}, {"CarPoints", 300}});
    league.AddSkater("B.Beaucoup", "FA", "LW", {{"LastPoints", 50}, {"CarPoints", 100}});
    // He has the most points of last season but belongs to a club, so a count of two shows that
    // only free agents are listed.
    league.AddSkater("C.Club", "Boston", "C", {{"LastPoints", 90}});
    league.AddGoalie("G.Gardien", "FA", {{"CarMatch", 40}, {"CarV", 20}, {"CarD", 15}, {"CarMBA", 2.5}, {"CarPCT", 900},
                                         {"CarBL", 3}});
    league.AddGoalie("H.Gardien", "FA", {{"CarV", 25}, {"CarMBA", 3.1}});
    ::Run.CurrentRound = 7;
    {
        // This market lives in its own block, so it is destroyed before the week changes and a
        // second one opens.
        frmAgentsLibres market;
        EXPECT_EQ(market.Combo2->currentText(), "Dernière");
        ASSERT_EQ(market.List1->count(), 2);
        EXPECT_TRUE(market.List1->item(0)->text().startsWith("B.Beaucoup\tLW\t"));
    }
    ::Run.CurrentRound = 8;
    frmAgentsLibres market;
    EXPECT_EQ(market.Combo2->currentText(), "Carrière");
    EXPECT_TRUE(market.List1->item(0)->text().startsWith("A.Peu\tC\t"));
    // The query text is kept in ::Run, so the order can be checked there as well as in the rows.
    EXPECT_EQ(::Run.QueryText, "Select * From tblJoueurs Where Equipe ='FA' Order By CarPoints Desc");

    market.Combo1->setCurrentIndex(1);
    // Switching to goalies changes the heads as well as the rows: MBA and BL replace the skaters'
    // titles.
    EXPECT_EQ(market.Label4->text(), "MBA");
    EXPECT_EQ(market.Label6->text(), "BL");
    ASSERT_EQ(market.List1->count(), 2);
    EXPECT_TRUE(market.List1->item(0)->text().startsWith("H.Gardien\tG\t"));  // by wins
    QTest::mouseClick(market.Label4, Qt::LeftButton);  // lowest average first
    // The average is shown with two decimals, and the percentage stored as 900 is shown as .900.
    EXPECT_EQ(market.List1->item(0)->text(), "G.Gardien\tG\t40\t20\t15\t2.50\t.900\t3");
    QTest::mouseClick(market.Label7, Qt::LeftButton);
    EXPECT_EQ(::Run.QueryText, "Select * From tblGardiens Where Equipe ='FA' Order By Nom");
    market.Combo1->setCurrentIndex(0);
    EXPECT_EQ(market.Label2->text(), "B");
    EXPECT_TRUE(market.List1->item(0)->text().startsWith("A.Peu\t"));
}

TEST(FreeAgentMarket, TheOfferChecksComeInTheirOrderAndTheDemandTakesTheYearsByAge)
{
    ContractLeague league;
    // The falling career points place the five players in rows 0 to 4 in the order they are added,
    // because the market opens on the career from week 8.
    league.AddSkater("Refuse.Tout", "FA", "C", {{"FAWant", true}, {"CarPoints", 90}});
    league.AddSkater("Deja.Offert", "FA", "C", {{"AlreadyOffered", true}, {"CarPoints", 80}});
    league.AddSkater("Jeune.Vingt", "FA", "C", {{"Age", 24}, {"Experience", 1}, {"CarPoints", 70}});
    league.AddSkater("Vieux.Trente", "FA", "C", {{"Age", 36}, {"Experience", 12}, {"CarPoints", 60}});
    league.AddSkater("Recrue.Age", "FA", "C", {{"Age", 33}, {"Experience", 0}, {"CarPoints", 50}});
    ::Run.CurrentRound = 20;
    frmAgentsLibres market;
    ASSERT_EQ(market.List1->count(), 5);

    struct Case {
        int row;
        const char* title;
        const char* text;
    } refusals[] = {
        {0, "Est-ce clair ???", "Je vous l'ai déjà dit ! Je ne veux rien savoir d'évoluer avec votre équipe !!!"},
        {1, "Offre soumise", "Vous avez déjà soumis une offre pour ce joueur pendant ce tour."},
    };
    // Both refusals come before a demand is computed: row 0 has FAWant set and row 1 has
    // AlreadyOffered set.
    for (const Case& c : refusals) {
        market.List1->setCurrentRow(c.row);
        league.dialogs.expectBox(MsgAnswer::OK, QString::fromUtf8(c.title), QString::fromUtf8(c.text));
        QTest::mouseClick(market.Command1, Qt::LeftButton);
        EXPECT_TRUE(league.dialogs.allAnswered()) << c.title;
    }
    // Pairs of row and years asked: 24 years old asks for 4, 36 for 1, and 33 for 2 even with no
    // experience.
    const std::pair<int, int> years[] = {{2, 4}, {3, 1}, {4, 2}};
    for (const auto& [row, expected] : years) {
        market.List1->setCurrentRow(row);
        QTest::mouseClick(market.Command1, Qt::LeftButton);
        EXPECT_EQ(::Run.ContractYears, expected) << row;
        EXPECT_EQ(::Run.ContractMode, "FreeAgents");
        EXPECT_EQ(::Run.CallerTag, "FA");
        EXPECT_EQ(::Run.SalaryCeiling, 10000000.0f);
        // Demand() computes the salary anew for the same player and years, then restores the two
        // ::Run values it used, so it does not disturb what the market left there.
        EXPECT_EQ(::Run.AskedSalary, league.Demand(::Run.PlayerName, static_cast<qint16>(expected)));
    }

    // The turn's offer made: refused before anything else, even with an empty list.
    league.SetLeagueInfos({{"OpenFreeAgents", true}});
    // With the skaters moved to Boston, InitForm finds no free agent. The refusal for the turn
    // must still come, so it is checked before the current row is.
    league.db().Exec("UPDATE tblJoueurs SET Equipe = 'Boston'");
    market.InitForm();
    EXPECT_EQ(market.List1->count(), 0);
    league.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur offre agent libre"),
                             QStringLiteral("Vous avez déjà soumis votre offre à un agent libre ce tour-ci"));
    QTest::mouseClick(market.Command1, Qt::LeftButton);
    EXPECT_TRUE(league.dialogs.allAnswered());
}

TEST(FreeAgentHunt, ObjectivesByBandCaptionsAndSuitors)
{
    // 57 is enough for the power play on the second line, while 56, tested next, stays in the band
    // below.
    EXPECT_EQ(FreeAgentObjectives("C", 57, false),
              "Évoluer sur le 2e trio avec beaucoup de temps de glace sur les avantages numériques.");
    EXPECT_EQ(FreeAgentObjectives("LW", 56, false), "Évoluer sur le 2e trio. Les unités spéciales ont peu d'importance.");
    EXPECT_EQ(FreeAgentObjectives("RW", 34, false), "Aucun objectif à part signer un contrat.");
    EXPECT_EQ(FreeAgentObjectives("LW", 65, false),
              "Être ailier gauche sur le premier trio et sur la première unité en avantage numérique.");
    EXPECT_EQ(FreeAgentObjectives("D", 80, false),
              "1ère unité défensive, 1ère unité avantage et désavantage numérique. Être le plus haut salarié de votre "
              "équipe.");
    EXPECT_EQ(FreeAgentObjectives("G", 79, true),
              "Être le 1er gardien de votre organisation et garder au moins 60 parties.Être parmi les cinq mieux payés "
              "de votre organisation");
    // Below the top bands a goalie is given a range of games, here at 64.
    EXPECT_EQ(FreeAgentObjectives("G", 64, true), "Garder entre 40 et 45 parties avec votre organisation.");
    EXPECT_EQ(HuntCaption(3), "Chasse aux joueurs autonomes : Tour 3 de 5");
    // The hunt has five turns, so a sixth reads as complete.
    EXPECT_EQ(HuntCaption(6), "Chasse aux joueurs autonomes : Complétée");
    // The thousands are grouped with no-break spaces, and no blank stands before the dollar sign.
    EXPECT_EQ(OfferText(1500000, 1), "1" + QString(QChar(0x00A0)) + "500" + QString(QChar(0x00A0)) + "000$ pendant 1 an");
    EXPECT_TRUE(OfferText(900000, 4).endsWith("$ pendant 4 ans"));

    ContractLeague league;
    EXPECT_EQ(CourtingClubs("Personne"), "Aucune équipe");
    league.Insert("tblFreeAgentsOffers", {{"Nom", "Courtise"}, {"Equipe", "Montreal"}, {"Priority", 1}});
    league.Insert("tblFreeAgentsOffers", {{"Nom", "Courtise"}, {"Equipe", "Boston"}, {"Priority", 2}});
    // The clubs are joined with a comma, Boston first, although Montreal was inserted first and
    // holds the better priority.
    EXPECT_EQ(CourtingClubs("Courtise"), "Boston, Montreal");
}

namespace {

// The hunt in its third turn: free agents, league signings and the user's offers.
struct HuntLeague : ContractLeague {
    // Sets the stage for the screens: the skaters differ in last season's points, and Overall 57
    // puts F.Avant on the edge of an objectives band.
    HuntLeague()
    {
        SetSettings({{"ElaborateUFATurn", 3}});
        AddSkater("F.Avant", "FA", "C", {{"Overall", 57}, {"Age", 27}, {"Experience", 5}, {"LastPoints", 40}});
        AddSkater("F.Arriere", "FA", "D", {{"Overall", 50}, {"LastPoints", 20}});
        AddGoalie("F.Gardien", "FA", {{"Overall", 64}, {"LastV", 12}, {"LastMBA", 2.5}});
        // Four left wings, because the priority list holds three offers and a fourth player is
        // needed to overflow it.
        for (const char* nom : {"F.Un", "F.Deux", "F.Trois", "F.Quatre"})
            AddSkater(nom, "FA", "LW", {{"Overall", 45}});
        // Of the four signings, S.Avant can be removed only by the filter on position and
        // S.Ailleurs only by the filter on club. Two remain when both filters are on.
        Insert("tblFASignings", {{"Nom", "S.Def1"}, {"Equipe", "Montreal"}, {"Position", "D"}, {"Salaire", 1000000.0},
                                 {"AnneeCont", 1}});
        Insert("tblFASignings", {{"Nom", "S.Def2"}, {"Equipe", "Montreal"}, {"Position", "D"}, {"Salaire", 3000000.0},
                                 {"AnneeCont", 3}});
        Insert("tblFASignings", {{"Nom", "S.Avant"}, {"Equipe", "Montreal"}, {"Position", "C"}, {"Salaire", 5000000.0},
                                 {"AnneeCont", 2}});
        Insert("tblFASignings", {{"Nom", "S.Ailleurs"}, {"Equipe", "Boston"}, {"Position", "D"}, {"Salaire", 9000000.0},
                                 {"AnneeCont", 2}});
    }
    // Writes the offer straight to the table, so an open screen does not know of it until
    // LoadOfferInterface() is called.
    void Offer(const char* nom, int priority, int years = 2)
    {
        Insert("tblFreeAgentsOffers", {{"Nom", nom}, {"Equipe", "Boston"}, {"Position", "LW"}, {"Salaire", 1000000.0},
                                       {"AnneeCont", years}, {"Priority", priority}});
    }
    QStringList Priorities()
    {
        QStringList out;
        // Reading in order of priority with the number in the text lets one comparison show a
        // wrong order, a gap or a duplicate.
        for (Recordset rs = db().Query("SELECT * FROM tblFreeAgentsOffers WHERE Equipe = 'Boston' ORDER BY Priority");
             rs.HasCurrent(); rs.MoveNext())
            out << rs["Nom"].toString() + ":" + rs["Priority"].toString();
        return out;
    }
};

}  // namespace

TEST(FreeAgentHunt, TheScreenOpensOnSkatersByPointsAndFiltersTheSignings)
{
    HuntLeague league;
    frmNewFreeAgents screen;
    EXPECT_EQ(screen.windowTitle(), "Chasse aux joueurs autonomes : Tour 3 de 5");
    EXPECT_TRUE(screen.Command4->isEnabled());
    ASSERT_GT(screen.List1->count(), 0);
    // The list opens on last season's points, so F.Avant leads with 40, and the labels beside it
    // describe the first row with no click.
    EXPECT_EQ(screen.List1->item(0)->text(), "F.Avant\tC\t0\t0\t0\t40");
    EXPECT_EQ(screen.Label1->text(), "F.Avant");
    EXPECT_EQ(screen.Label3->text(), "27 ans");
    EXPECT_EQ(screen.Label6->text(), "Évoluer sur le 2e trio avec beaucoup de temps de glace sur les avantages numériques.");
    EXPECT_EQ(screen.Label7->text(), "Aucune équipe");
    EXPECT_EQ(screen.List2->count(), 4);  // every skater signing of every club
    screen.Combo1->setCurrentIndex(1);
    EXPECT_EQ(screen.Label10->text(), "MBA");
    EXPECT_EQ(screen.List1->item(0)->text(), "F.Gardien\tG\t0\t12\t0\t2.50");

    // The club and the position are set first, and the click on the head then puts the higher
    // salary on top: 3,000,000 before 1,000,000.
    screen.Combo4->setCurrentText("Montreal");
    screen.Combo3->setCurrentIndex(5);
    QTest::mouseClick(screen.Label5, Qt::LeftButton);
    ASSERT_EQ(screen.List2->count(), 2);
    EXPECT_TRUE(screen.List2->item(0)->text().startsWith("S.Def2\tD\t"));
    EXPECT_TRUE(screen.List2->item(0)->text().endsWith("$ pour 3 ans"));
    EXPECT_TRUE(screen.List2->item(1)->text().endsWith("$ pour 1 an"));

    // Turn 6 lies past the last one, so the new screen announces the end and its offer button is
    // off.
    league.SetSettings({{"ElaborateUFATurn", 6}});
    frmNewFreeAgents over;
    EXPECT_EQ(over.windowTitle(), "Chasse aux joueurs autonomes : Complétée");
    EXPECT_FALSE(over.Command4->isEnabled());
}

TEST(FreeAgentHunt, ThePriorityListWithdrawsSwapsAndAsksBeforeAFourthOffer)
{
    HuntLeague league;
    frmNewFreeAgents screen;
    // With no offer there is nothing to withdraw, edit or move, so the ten buttons of the list
    // start disabled.
    for (QPushButton* b : {screen.Command5, screen.Command6, screen.Command7, screen.Command8, screen.Command9,
                           screen.Command10, screen.Command11, screen.Command12, screen.Command13, screen.Command14})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(screen.Label9->text(), "Aucun joueur");
    EXPECT_EQ(screen.Label14->text(), "Aucune offre");

    league.Offer("F.Un", 1, 1);
    league.Offer("F.Deux", 2);
    // Reads the offers again from the table; the labels and buttons follow from what it finds.
    screen.LoadOfferInterface();
    EXPECT_EQ(screen.Label9->text(), "F.Un, LW");
    EXPECT_TRUE(screen.Label14->text().endsWith("$ pendant 1 an"));
    // Two offers are enough for a swap between places 1 and 2. Command13 stays off until a third
    // offer exists.
    EXPECT_TRUE(screen.Command11->isEnabled());
    EXPECT_TRUE(screen.Command12->isEnabled());
    EXPECT_FALSE(screen.Command13->isEnabled());

    league.Offer("F.Trois", 3);
    screen.LoadOfferInterface();
    QTest::mouseClick(screen.Command13, Qt::LeftButton);
    // Command13 exchanges places 2 and 3, and Command14 puts them back. The first offer is not
    // touched.
    EXPECT_EQ(league.Priorities(), (QStringList{"F.Un:1", "F.Trois:2", "F.Deux:3"}));
    QTest::mouseClick(screen.Command14, Qt::LeftButton);
    EXPECT_EQ(league.Priorities(), (QStringList{"F.Un:1", "F.Deux:2", "F.Trois:3"}));
    // After the swaps no offer may be left with priority 1000.
    EXPECT_EQ(league.Count("tblFreeAgentsOffers", "Priority = 1000"), 0);

    // The list full: a fourth player is asked about; one already listed is refused.
    screen.Combo1->setCurrentIndex(4);  // left wings
    // The row is searched by name and tab, since the place of a player depends on the sort. The
    // tab keeps a longer name with the same start from matching.
    for (int i = 0; i < screen.List1->count(); ++i)
        if (screen.List1->item(i)->text().startsWith("F.Deux\t"))
            screen.List1->setCurrentRow(i);
    league.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Offre"),
                             QStringLiteral("Cet agent libre figure déjà sur votre liste de priorité"));
    QTest::mouseClick(screen.Command4, Qt::LeftButton);
    for (int i = 0; i < screen.List1->count(); ++i)
        if (screen.List1->item(i)->text().startsWith("F.Quatre\t"))
            screen.List1->setCurrentRow(i);
    // The question names the offer in third place, F.Trois, as the one to be dropped. The answer
    // is No, so the list must stay as it is.
    league.dialogs.expectBox(MsgAnswer::No, QStringLiteral("Confirmation Négociation"),
                             QStringLiteral("En approchant F.Quatre, F.Trois sera retiré de votre liste de priorité de "
                                            "négociation. Souhaitez-vous continuer ?"));
    QTest::mouseClick(screen.Command4, Qt::LeftButton);
    EXPECT_TRUE(league.dialogs.allAnswered());

    QTest::mouseClick(screen.Command6, Qt::LeftButton);
    // Withdrawing the first offer moves the others up, 2 to 1 and 3 to 2, so the priorities stay
    // without a gap and the third place becomes empty.
    EXPECT_EQ(league.Priorities(), (QStringList{"F.Deux:1", "F.Trois:2"}));
    EXPECT_EQ(screen.Label19->text(), "Aucun joueur");
    EXPECT_FALSE(screen.Command10->isEnabled());
}

TEST(SigningsReview, CommentsByPositionOverallAndAge)
{
    // Age 36 already counts as a veteran while 35, tested next with the same Overall of 81, is
    // still in his prime.
    EXPECT_EQ(EditGmComment("C", 81, 36),
              "Ce vétéran centre tout étoile aura un temps de glace important dans notre équipe.");
    EXPECT_EQ(EditGmComment("C", 81, 35),
              "C'est vraiment une bénédiction de mettre la main sur un centre de ce calibre dans la fleur de l'âge.");
    EXPECT_EQ(EditGmComment("G", 80, 30),
              "Incroyable de voir sur le marché un gardien dans la fleur de l'âge si dominant. Un coup fumant !");
    // 45 falls in the lowest band and 46, tested next, in the one above it.
    EXPECT_EQ(EditGmComment("D", 45, 20), "Nous donnons une dernière chance à ce défenseur...A lui de la saisir !");
    EXPECT_EQ(EditGmComment("RW", 46, 33),
              "Une petite signature qui assure un peu de relève en cas de problème majeur au sein de l'organisation...");
    // Overall can hold a fraction, and 70.5 must still find a band instead of falling between two
    // whole numbers.
    EXPECT_EQ(EditGmComment("LW", 70.5, 32),
              "Voilà un ailier gauche qui jouera facilement sur l'un de nos deux premiers trios. Un ajout important !");
    // An unknown position gives an empty comment.
    EXPECT_EQ(EditGmComment("X", 70, 30), "");
    // One year is written in words and longer terms as a number.
    EXPECT_TRUE(SigningContractLine(1000000, 1).endsWith("$ pour un an."));
    EXPECT_TRUE(SigningContractLine(1000000, 3).endsWith("$ pour 3 ans."));
    EXPECT_TRUE(SigningContractLine(1000000, 3).startsWith("Contrat de 1"));
}

TEST(SigningsReview, SevenSigningsPageThreeThreeAndOne)
{
    ContractLeague league;
    // Overall falls from 90 to 84, so the best-first order matches the numbers in the names. The
    // last signing belongs to Boston, the user's club, whose picture comes from ::Run.
    for (int i = 0; i < 7; ++i)
        league.Insert("tblFASignings", {{"Nom", QStringLiteral("Signe %1").arg(i)}, {"Equipe", i == 6 ? "Boston" : "Montreal"},
                                        {"Position", "C"}, {"Age", 30}, {"Overall", 90 - i}, {"Salaire", 1000000.0},
                                        {"AnneeCont", 2}});
    ::Run.GMPicturePath = "/moi/DG1.jpg";
    frmFASignStart review;
    EXPECT_EQ(review.windowTitle(), "Signatures d'agents libres au début de la saison");
    EXPECT_EQ(review.SigningCount(), 7);
    EXPECT_EQ(review.Label1->text(), "Signe 0 (C), 30 ans.");
    EXPECT_EQ(review.Label7->text(), "Signe 2 (C), 30 ans.");
    // Montreal's manager has no picture of his own: a generic one, not an empty frame.
    EXPECT_TRUE(review.Image1->file().contains(QRegularExpression("CustomGM.DG[1-5]\\.jpg$")))
        << review.Image1->file().toStdString();
    // The background goes with the number of panels on the page: three here, one on the last page.
    EXPECT_TRUE(review.Background().endsWith("FASignStart3.jpg"));
    EXPECT_FALSE(review.Command1->isEnabled());
    EXPECT_TRUE(review.Command3->isEnabled());
    // The pages start at signings 0, 3 and 6, so two clicks reach the last one and the button for
    // going back is on after the first.
    QTest::mouseClick(review.Command3, Qt::LeftButton);
    EXPECT_EQ(review.Label1->text(), "Signe 3 (C), 30 ans.");
    EXPECT_TRUE(review.Command1->isEnabled());
    QTest::mouseClick(review.Command3, Qt::LeftButton);
    EXPECT_EQ(review.PageFirst(), 6);
    EXPECT_EQ(review.Label1->text(), "Signe 6 (C), 30 ans.");
    EXPECT_TRUE(review.Background().endsWith("FASignStart1.jpg"));
    // The last page has one signing, so the second panel is hidden and does not keep the text of
    // the page before.
    EXPECT_TRUE(review.Label4->isHidden());
    EXPECT_FALSE(review.Command3->isEnabled());
    EXPECT_EQ(review.Image1->file(), "/moi/DG1.jpg");  // the user's own club: his own picture

    ::Run.WaitFlag = true;
    QTest::mouseClick(review.Command2, Qt::LeftButton);
    EXPECT_FALSE(::Run.WaitFlag);
}

TEST(SigningsReview, NoSigningShowsNoPanelAndNoPaging)
{
    ContractLeague league;
    frmFASignStart review;
    EXPECT_EQ(review.SigningCount(), 0);
    // The list is typed as QWidget* because it mixes labels with a picture, and a plain braced
    // list would not settle on one type.
    for (QWidget* w : std::initializer_list<QWidget*>{review.Label1, review.Label4, review.Label7, review.Image2})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    // With no signing there is no page on either side, so both paging buttons are off.
    EXPECT_FALSE(review.Command1->isEnabled());
    EXPECT_FALSE(review.Command3->isEnabled());
}

TEST(ScoutReport, FromADraftScreenItClosesWhenAnotherWindowIsActivatedButAPopUpStays)
{
    ScoutLeague league;
    OpenLeagueQuery("SELECT * FROM tblProspects WHERE Nom = 'P.Canada'");
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    QApplication::setActiveWindow(&area);
    // The host is set before a report is shown, so that the report opens inside this area and can
    // lose its activation to another sub-window.
    SetScreenHost(&area);
    for (bool popUp : {false, true}) {
        SCOPED_TRACE(popUp);
        ::Run.ScoutReportPopUp = popUp;
        // Each round makes a new report and so needs its own draw.
        ScriptedRandom draws;
        draws.push({0.2f});
        // A closed report may already be deleted; the QPointer lets the check below treat a null
        // pointer as closed.
        QPointer<QWidget> report = new frmScoutReport;
        ShowAtTopLeft(report);
        QApplication::processEvents();
        auto* other = new QLabel("autre");
        QMdiSubWindow* sub = area.addSubWindow(other);
        sub->show();
        // Activating the other sub-window is what should close the report; the events are
        // processed next so that the change reaches it.
        area.setActiveSubWindow(sub);
        QApplication::processEvents();
        // The normal report must be gone and the pop-up still visible, because the latter is left
        // through its own button, which lowers the wait.
        EXPECT_EQ(report.isNull() || !report->isVisible(), !popUp);
        // Removes the pop-up that stayed open, and leaves no report of the first round behind for
        // the second.
        UnloadChildScreens();
    }
}
