/*
 * Opens the analysis, trophy, history and chart screens on a test league and checks their
 * captions, music, lists, pictures and pies. The fixture first puts the user's club and the week
 * in the global ::Run, and the team and chart screens open on that club. The content tests then
 * store clubs, players or seasons, show a screen with ShowAtTopLeft and read its widgets directly.
 * Changing a combo's index stands for the user's choice and must refresh the labels, lists or pie
 * at once, without reopening the screen.
 */
#include "TestLeague.h"

#include "cards/RosterCharts.h"
#include "cards/TeamAnalysis.h"
#include "cards/frmAnalyseTeam.h"
#include "cards/frmDGHist.h"
#include "cards/frmGraphiques.h"
#include "platform/AnimatedPicture.h"
#include "platform/PictureBox.h"
#include "platform/TabListBox.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "support/RecordingAudio.h"

#include <QChart>
#include <QComboBox>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QListWidget>
#include <QPieSeries>
#include <QPieSlice>

#include <gtest/gtest.h>

namespace {

class AnalysisScreens : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::Run.UserTeam = QStringLiteral("Montreal");
        ::Run.CurrentRound = 20;
    }

    TestLeague league;
    RecordingAudio audio;
};

TEST_F(AnalysisScreens, RegisteredUnderTheirNamesWithTheirCaptions)
{
    league.AddTeams();
    RegisterAllScreens();
    struct Case { const char* name; const char* caption; } cases[] = {
        {"frmAnalyseTeam", "Analyse des équipes"}, {"frmAnalMatch", "Confrontations"},
        {"frmTrophees", "Trophés/Records"},        {"frmHonneurs", "Joueurs Semaine/Mois"},
        {"frmDGHist", "Historique du DG"},         {"frmGraphiques", "Graphiques..."},
    };
    for (const Case& c : cases) {
        // The screen is neither shown nor closed here, so the test owns it and frees it after each
        // case.
        std::unique_ptr<QWidget> w(CreateScreen(c.name));
        ASSERT_TRUE(w) << c.name;
        EXPECT_EQ(w->objectName(), c.name);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
    }
}

TEST_F(AnalysisScreens, EachScreenPlaysItsMusicAndStopsItWhenClosed)
{
    league.AddTeams();
    ::Run.SoundOn = true;
    struct Case { const char* name; const char* music; } cases[] = {
        {"frmAnalyseTeam", "AnalyseEquipe.mp3"}, {"frmAnalMatch", "AnalyseMatch.mp3"}, {"frmTrophees", "Trophees.mp3"},
        {"frmHonneurs", "HonneursInd.mp3"},      {"frmDGHist", "Divers1.mp3"},         {"frmGraphiques", "Graphiques.mp3"},
    };
    RegisterAllScreens();
    for (const Case& c : cases) {
        league.WriteFile(QStringLiteral("Musique/") + c.music, "ID3");
        // One recorder serves all the cases, so it is emptied before each screen; otherwise the
        // count of two below would include the earlier screens' events.
        audio.clear();
        QWidget* w = CreateScreen(c.name);
        ShowAtTopLeft(w);
        w->close();
        // Showing gives one Play and closing gives one Stop. The assertion also guards the two
        // indexed reads that follow.
        ASSERT_EQ(audio.events().size(), 2u) << c.name;
        EXPECT_EQ(audio.events()[0].verb, RecordingAudio::Verb::Play) << c.name;
        EXPECT_TRUE(audio.events()[0].file.endsWith(c.music)) << c.name;
        EXPECT_EQ(audio.events()[1].verb, RecordingAudio::Verb::Stop) << c.name;
    }
}

TEST_F(AnalysisScreens, TeamAnalysisOpensOnTheUsersClubAndFollowsTheList)
{
    league.AddTeams();
    league.SetSettings({{"MinPlafond", 40000000}, {"MaxPlafond", 56000000}});
    // Montreal gets only a forward and Boston only a defenceman, so each club fills one of the two
    // labels checked and leaves the other at "Aucun".
    league.AddSkater("Roy", "Montreal", "C", {{"CurStar", 10}});
    league.AddSkater("Bourque", "Boston", "D", {{"CurStar", 10}});
    auto* w = new frmAnalyseTeam;
    ShowAtTopLeft(w);
    EXPECT_EQ(w->Combo1->count(), 30);
    EXPECT_EQ(w->Combo1->itemText(0), "Anaheim");
    EXPECT_EQ(w->Combo1->currentText(), "Montreal");
    EXPECT_EQ(w->WebBrowser1->file(), league.path("Images/Animations/AnalyseTeam.gif"));
    ASSERT_EQ(w->List3->count(), 36);
    EXPECT_EQ(w->List3->currentRow(), 0);
    // The expected text comes from the same function that builds the analysis, so this checks that
    // the list shows those lines in order, not how they are worded.
    const QStringList lines = TeamAnalysisLines("Montreal", "Montreal");
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(w->List3->item(i)->text(), lines[i]);
    EXPECT_EQ(w->Label1->text(), "Roy");   // best forward, top left
    EXPECT_EQ(w->Label5->text(), "Aucun");  // no defenceman

    w->Combo1->setCurrentIndex(w->Combo1->findText("Boston"));
    EXPECT_EQ(w->List3->item(0)->text(), TeamAnalysisLines("Boston", "Montreal")[0]);
    EXPECT_EQ(w->Label5->text(), "Bourque");
    EXPECT_EQ(w->Label1->text(), "Aucun");
}

TEST_F(AnalysisScreens, GMHistoryListsEachSeasonByTheYearItEnded)
{
    // With no season stored the list must stay without a selection (-1) instead of selecting a row
    // 0 that does not exist.
    auto* empty = new frmDGHist;
    ShowAtTopLeft(empty);
    EXPECT_EQ(empty->List1->count(), 0);
    EXPECT_EQ(empty->List1->currentRow(), -1);
    empty->close();

    // The later season is inserted first, so the order checked below must come from sorting by
    // year and not from insertion.
    league.Insert("tblDGHistory", {{"Year", 2007}, {"PTS", 88}, {"RankConf", 5}, {"PlayOffHistory", "2e ronde"},
                                   {"BestScorer", "Roy"}, {"BestDefense", "Bourque"}, {"BestGoalie", "Plante"},
                                   {"BestRookie", "Jeune"}, {"Coach", "Bowman"}});
    league.Insert("tblDGHistory", {{"Year", 2006}, {"PTS", 75}, {"RankConf", 11}, {"PlayOffHistory", "Exclus"},
                                   {"BestScorer", "A"}, {"BestDefense", "B"}, {"BestGoalie", "C"}, {"BestRookie", "D"},
                                   {"Coach", "E"}});
    auto* w = new frmDGHist;
    ShowAtTopLeft(w);
    ASSERT_EQ(w->List1->count(), 2);
    // The stored year is the one the season began in, and the screen shows it plus one: 2006
    // becomes 2007 and 2007 becomes 2008. Tabs separate the nine columns.
    EXPECT_EQ(w->List1->item(0)->text(), "2007\t75\t11\tExclus\tA\tB\tC\tD\tE");
    EXPECT_EQ(w->List1->item(1)->text(), "2008\t88\t5\t2e ronde\tRoy\tBourque\tPlante\tJeune\tBowman");
    EXPECT_EQ(w->List1->currentRow(), 0);
    EXPECT_EQ(w->List1->tabStops(), (std::vector<int>{-67, -110, 140, 292, 372, 453, 523, 580, 709}));
    EXPECT_EQ(w->Image1->file(), league.path("Images/Logos/Montreal.gif"));
}

TEST_F(AnalysisScreens, ChartsDrawTheChosenPieWithPercentLabelsAndANamedLegend)
{
    league.AddTeams();
    league.AddSkater("A", "Montreal", "C", {{"Nationalite", "Canada"}});
    league.AddSkater("B", "Montreal", "D", {{"Nationalite", "Sweden"}});
    league.AddSkater("C", "Montreal", "D", {{"Nationalite", "Canada"}});
    league.AddGoalie("G", "Montreal", {{"Nationalite", "Canada"}});
    // Z belongs to no club, so he must be missing from Montreal's pies and appear only when all
    // the teams are chosen.
    league.AddSkater("Z", "FA", "C", {{"Nationalite", "USA"}});
    auto* w = new frmGraphiques;
    ShowAtTopLeft(w);
    EXPECT_EQ(w->Combo1->itemText(0), "Toutes les équipes");
    // The 30 clubs plus the all-teams entry at index 0.
    EXPECT_EQ(w->Combo1->count(), 31);
    EXPECT_EQ(w->Combo2->count(), 7);
    EXPECT_EQ(w->Combo1->currentText(), "Montreal");
    EXPECT_EQ(w->Combo2->currentText(), "Nationalités");
    EXPECT_EQ(w->chart()->title(), "Nationalité");
    EXPECT_EQ(w->Image1->file(), league.path("Images/Logos/Montreal.gif"));

    // Pairs each wedge's legend name with its value, because the slice's own label holds the
    // percentage. The series is fetched again on each call, since a redraw replaces it. A wedge
    // without a marker gives an empty name, which fails the comparison instead of crashing.
    auto wedges = [&] {
        std::vector<std::pair<QString, int>> out;
        QPieSeries* s = w->series();
        const QList<QLegendMarker*> markers = w->chart()->legend()->markers(s);
        for (int i = 0; i < s->count(); ++i)
            out.push_back({markers.value(i) ? markers[i]->label() : QString(), int(s->slices()[i]->value())});
        return out;
    };
    ASSERT_TRUE(w->series());
    using W = std::vector<std::pair<QString, int>>;
    // Three of Montreal's four players are Canadian, hence 75% and 25% below. The stored "Sweden"
    // is shown in French, and the number in front is the wedge's place.
    EXPECT_EQ(wedges(), (W{{"1. Canada", 3}, {"2. Suède", 1}}));
    EXPECT_EQ(w->series()->slices()[0]->label(), "75%");
    EXPECT_EQ(w->series()->slices()[1]->label(), "25%");
    EXPECT_EQ(w->series()->slices()[0]->labelPosition(), QPieSlice::LabelOutside);
    EXPECT_TRUE(w->chart()->legend()->isVisible());

    w->Combo2->setCurrentIndex(2);
    EXPECT_EQ(w->chart()->title(), "Positions");
    // A is the centre, B and C the defencemen and G the goalie. Goalies count here although they
    // are added separately from skaters.
    EXPECT_EQ(wedges(), (W{{"1. Centres", 1}, {"2. Défenseurs", 2}, {"3. Gardiens", 1}}));

    w->Combo1->setCurrentIndex(0);
    EXPECT_EQ(w->Image1->file(), league.path("Images/Logos/DUV.gif"));
    // Z raises the centres from one to two, while the other wedges keep their values because the
    // other clubs have no players.
    EXPECT_EQ(wedges(), (W{{"1. Centres", 2}, {"2. Défenseurs", 2}, {"3. Gardiens", 1}}));
    EXPECT_EQ(w->chart()->series().size(), 1);  // each redraw replaces the pie

    // A club without players: an empty pie with its logo.
    w->Combo1->setCurrentIndex(w->Combo1->findText("Detroit"));
    EXPECT_EQ(w->series()->count(), 0);
    EXPECT_EQ(w->Image1->file(), league.path("Images/Logos/Detroit.gif"));
}

}  // namespace
