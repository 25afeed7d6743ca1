/*
 * Follows the trophy ceremony from its step table to its screen. A step number gives an action and
 * a category key; the screen runs its current step on the intro tick or on a click and then moves
 * on, except that a draw holds its step until its ticks run out. Steps, intro line, draw frames,
 * winner texts and star teams are first checked without a screen. The screen tests then call the
 * timer handler and the button themselves, so nothing waits for real time, and they stop Timer1
 * before counting ticks.
 */
#include "TestLeague.h"

#include "platform/PictureBox.h"
#include "season/Ceremony.h"
#include "season/frmCeremonie.h"
#include "desk/ShellServices.h"
#include "support/RecordingAudio.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QString ceremonyTestU(const char* s) { return QString::fromUtf8(s); }

TEST(Ceremony, StepTableNamesEachStepsActionAndKey)
{
    // A drawn trophy takes five steps, a caption, three nominees and the draw, as Calder does from
    // 2 to 6. Direct steps such as 18 and 23 announce without a draw. Numbers just outside the
    // run, 0 and 65, give None and an empty key.
    struct Case { int step; CeremonyAction action; const char* key; } cases[] = {
        {1, CeremonyAction::Intro, "Intro"},       {2, CeremonyAction::Caption, "Calder"},
        {3, CeremonyAction::Nominees, "Calder"},   {6, CeremonyAction::Draw, "Calder"},
        {8, CeremonyAction::Nominees, "Adams"},    {17, CeremonyAction::Caption, "Known"},
        {18, CeremonyAction::Direct, "ArtRoss"},   {23, CeremonyAction::Direct, "Jennings"},
        {25, CeremonyAction::Nominees, "Clancy"},  {50, CeremonyAction::Nominees, "Pearson"},
        {53, CeremonyAction::Draw, "Pearson"},     {54, CeremonyAction::Caption, "PreTeam"},
        {56, CeremonyAction::Star, "SecondStar"},  {59, CeremonyAction::Nominees, "Hart"},
        {62, CeremonyAction::Draw, "Hart"},        {63, CeremonyAction::Caption, "Finish"},
        {64, CeremonyAction::Close, ""},           {65, CeremonyAction::None, ""},
        {0, CeremonyAction::None, ""},
    };
    for (const Case& c : cases) {
        const CeremonyStep s = CeremonyStepAt(c.step);
        EXPECT_EQ(s.action, c.action) << c.step;
        EXPECT_EQ(s.key, c.key) << c.step;
    }
    // The cases above are samples; this total covers steps 1 to 64, so a draw gained or lost
    // elsewhere in the table shows up here.
    int draws = 0;
    for (int step = 1; step <= 64; ++step)
        draws += IsDrawStep(step);
    EXPECT_EQ(draws, 10);
}

TEST(Ceremony, IntroLineDependsOnTheYearOnly)
{
    EXPECT_TRUE(IntroLine(2005).startsWith(ceremonyTestU("Bienvenue à la cérémonie des trophées 2005-2006 de la DUV. ")));
    EXPECT_EQ(IntroLine(2014), ceremonyTestU("Bienvenue à la cérémonie des trophées 2014-2015 de la DUV. Le nouveau Pape porte un "
                                 "mohawk, et puis après ? Pour continuer, cliquez sur le bouton."));
    // Both years get the same line, which names no season.
    for (int year : {2001, 2032})
        EXPECT_EQ(IntroLine(year), ceremonyTestU("Bienvenue à la cérémonie des trophées de la DUV. Je suis toujours en vie après 30 "
                                     "ans à la barre de cette cérémonie, et puis après ! Pour continuer, cliquez sur le "
                                     "bouton."));
}

// Runs a draw to its end: the frames shown and the slot of the last one.
std::pair<int, int> RunDraw(int step, int stop)
{
    // The call that returns false ends the draw and is not counted as a frame. The screen
    // therefore needs one tick more than the number returned here.
    DrawState state;
    int frames = 0;
    while (AdvanceDraw(state, stop, step))
        ++frames;
    return {frames, state.slot};
}

TEST(Ceremony, DrawTurnsOneFrameATickUntilTheStopCount)
{
    // Steps 6 and 11 show as many frames as the stop count; 43 and 48 show half, rounded up, so 41
    // gives 21 while 39 and 40 both give 20. The last slot fits frames mod 3 plus 1: 41 ends on
    // slot 3, 21 on slot 1.
    struct Case { int step; int stop; int frames; int lastSlot; } cases[] = {
        {6, 39, 39, 1},   // rookie, winner in slot 1: the last frame is already his
        {11, 41, 41, 3},
        {48, 41, 21, 1},  // goalie, winner in slot 3: the end shows slot 3 after a last frame on slot 1
        {43, 39, 20, 3},
        {43, 40, 20, 3},
    };
    for (const Case& c : cases) {
        const auto [frames, slot] = RunDraw(c.step, c.stop);
        EXPECT_EQ(frames, c.frames) << c.step << "/" << c.stop;
        EXPECT_EQ(slot, c.lastSlot) << c.step << "/" << c.stop;
    }
    // The winner's slot comes from the stop count, 39, 40 and 41 meaning slots 1, 2 and 3. The
    // last frame cannot stand in for it: step 43 with stop 39 ends on slot 3 though slot 1 wins.
    EXPECT_EQ(WinnerSlot(40), 2);
}

TEST(Ceremony, WinnerTextsNameThePredecessorOrTheRepeat)
{
    TestLeague league;
    league.AddSkater("Lebel", "Boston", "C", {{"LastButs", 22}, {"LastPasses", 31}, {"LastMatch", 79}});
    league.AddGoalie("Brodeur", "Dallas", {{"LastV", 41}, {"LastMBA", 2.1}});
    league.Insert("tblCoach", {{"Nom", "Therrien"}, {"Equipe", "Ottawa"}});
    // Two rows per award: 2013 is the season being honoured, 2012 the one before. Different names
    // give the "succède à" sentence; the same name twice, as for Therrien, gives the repeat.
    for (auto [award, year, name] : std::vector<std::tuple<const char*, int, const char*>>{
             {"Calder", 2013, "Lebel"}, {"Calder", 2012, "Ancien"},
             {"Jack Adams", 2013, "Therrien"}, {"Jack Adams", 2012, "Therrien"},
             {"Hart", 2013, "Brodeur"}, {"Hart", 2012, "Lebel"}})
        league.Insert("tblTrophees", {{"Award", award}, {"Year", year}, {"Name1", name}});

    const WinnerText rookie = ComposeWinnerText(6, "Lebel", "F");
    EXPECT_EQ(rookie.nameLine, "Et le gagnant est...Lebel !");
    EXPECT_EQ(rookie.paragraph, ceremonyTestU("Avec 22 buts et 31 assistances en 79 parties, Lebel succède à Ancien comme la recrue "
                                  "de l'année dans la DUV ! C'est seulement le commencement. Espérons qu'il deviendra "
                                  "une vedette établi !"));
    // Composing has a side effect: the paragraph is also left in Run.NewsArticle.
    EXPECT_EQ(::Run.NewsArticle, rookie.paragraph);

    const WinnerText coach = ComposeWinnerText(11, "Therrien", "Ottawa");
    EXPECT_EQ(coach.nameLine, "Et le gagnant est Therrien !");
    EXPECT_EQ(coach.paragraph, ceremonyTestU("Therrien, de Ottawa, remporte le titre d'entraîneur de l'année ! Il avait aussi "
                                 "remporté le titre l'an passé ! Félicitations !"));

    // Here the third argument is "G", so the text quotes a goalie's wins and average; the rookie's
    // "F" gave goals and assists, and for the coach it was the club. The average 2.1 is written
    // with two decimals and a comma.
    const WinnerText mvp = ComposeWinnerText(62, "Brodeur", "G");
    EXPECT_EQ(mvp.paragraph, ceremonyTestU("Avec 41 victoires et une moyenne de buts accordés de 2,10, Brodeur succède à Lebel "
                               "comme joueur de l'année dans la DUV ! Quelle incroyable saison a-t-il connu !"));

    // None of the trophy rows above belongs to this award, and the text still comes out.
    const WinnerText community = ComposeWinnerText(28, "Lebel", "Boston");
    EXPECT_EQ(community.nameLine, "Et le gagnant est Lebel !");
    EXPECT_TRUE(community.paragraph.startsWith(ceremonyTestU("C'est une récompense bien méritée pour ce joueur qui n'hésite pas")));
}

TEST(Ceremony, StarTeamsTakeEachPlaceInLastStarOrder)
{
    TestLeague league;
    // The centre with 90 makes the first team and the one with 80 the second. Defence fills two
    // places per team, so 85 and 75 go first and Def3, with 65, opens the second team's pair.
    league.AddSkater("C1", "Boston", "C", {{"LastStar", 90}});
    league.AddSkater("C2", "Dallas", "C", {{"LastStar", 80}});
    league.AddSkater("G1", "Ottawa", "LW", {{"LastStar", 70}});
    league.AddSkater("D1", "Toronto", "RW", {{"LastStar", 60}});
    league.AddSkater("Def1", "Calgary", "D", {{"LastStar", 85}});
    league.AddSkater("Def2", "Chicago", "D", {{"LastStar", 75}});
    league.AddSkater("Def3", "Chicago", "D", {{"LastStar", 65}, {"Experience", 1}});
    league.AddGoalie("Gard1", "Boston", {{"LastStar", 50}});
    EXPECT_EQ(FirstStarLine(), ceremonyTestU("Première équipe d'étoiles : Centre : C1(Boston), Ailier gauche : G1(Ottawa), Ailier "
                                 "droit : D1(Toronto), Défenseurs : Def1(Calgary), Def2(Chicago), Gardien : "
                                 "Gard1(Boston)."));
    // Places the league cannot fill say so instead of repeating someone.
    EXPECT_EQ(SecondStarLine(), ceremonyTestU("Deuxième équipe d'étoiles : Centre : C2(Dallas), Ailier gauche : Aucun, Ailier "
                                  "droit : Aucun, Défenseurs : Def3(Chicago), Aucun, Gardien : Aucun."));
}

// The ceremony through its controls: the intro tick, the first trophy and its draw.
TEST(CeremonyScreen, IntroTickThenRookieTrophyDrawEndsOnTheWinnersSlot)
{
    TestLeague league;
    RecordingAudio audio;
    ::Run.SeasonYear = 2014;
    league.AddSkater("Morin", "Boston", "C", {{"LastButs", 10}, {"LastPasses", 11}, {"LastMatch", 60}});
    league.AddSkater("Allard", "Dallas", "C");
    league.AddSkater("Zed", "Ottawa", "C");
    for (const char* nom : {"Morin", "Allard", "Zed"})
        league.Insert("tblNominees", {{"Categorie", "Calder"}, {"Nom", nom}});
    league.Insert("tblTrophees", {{"Award", "Calder"}, {"Year", 2014}, {"Name1", "Morin"}});
    league.Insert("tblTrophees", {{"Award", "Calder"}, {"Year", 2013}, {"Name1", "Avant"}});

    ::Run.WaitFlag = true;
    // The screen deletes itself when it closes, so it lives on the heap, and the QPointer turns
    // null once it is gone.
    QPointer<frmCeremonie> screen = new frmCeremonie;
    ShowAtTopLeft(screen);
    EXPECT_EQ(screen->Label1->text(), ceremonyTestU("Bonsoir tout le monde !!! Êtes-vous en forme ???"));
    EXPECT_FALSE(screen->Command1->isVisible());
    EXPECT_EQ(screen->Timer1->interval(), 22000);

    // Calling the handler replaces the 22-second wait. It runs step 1 and leaves CeremonyStep at
    // 2, the step that the next click will run.
    screen->Timer1_Timer();
    EXPECT_TRUE(screen->Command1->isVisible());
    EXPECT_EQ(screen->CeremonyStep, 2);
    EXPECT_TRUE(screen->Label1->text().contains("2014-2015"));

    // Four clicks run steps 2 to 5, the caption and the three nominees. Step 6 is then pending,
    // with its stop count already set.
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(screen->Command1, Qt::LeftButton);
    EXPECT_EQ(screen->CeremonyStep, 6);
    EXPECT_TRUE(screen->Picture3->isVisible() && screen->Label4->isVisible());
    EXPECT_EQ(screen->SpinStop, 40);  // Allard, Morin, Zed: the winner stands in slot 2
    EXPECT_EQ(screen->Label4->text(), "Morin, C, Boston");

    QTest::mouseClick(screen->Command1, Qt::LeftButton);  // the draw starts
    EXPECT_EQ(screen->Timer1->interval(), 100);
    EXPECT_TRUE(screen->Timer1->isActive());
    screen->Timer1->stop();  // the test gives the ticks itself
    for (int i = 0; i < 5; ++i)
        screen->Timer1_Timer();
    QTest::mouseClick(screen->Command1, Qt::LeftButton);  // a click during the draw starts it over
    // The reset matters to the count below: if the five earlier ticks were kept, the draw would
    // end after 36 more instead of 41.
    EXPECT_EQ(screen->SpinTicks, 0);
    EXPECT_EQ(screen->CeremonyStep, 6);
    // The click started the timer again; a real tick would upset the count.
    screen->Timer1->stop();
    int ticks = 0;
    // The limit of 100 keeps a draw that never ends from hanging the test.
    while (screen->CeremonyStep == 6 && ticks < 100) {
        screen->Timer1_Timer();
        ++ticks;
    }
    // Stop count 40 gives 40 frames, and one more tick ends the draw and writes the winner's text.
    EXPECT_EQ(ticks, 41);
    // Slot 2 owns Label4 and Label5, which now hold the name line and the paragraph. The names in
    // slots 1 and 3, Label2 and Label6, are hidden.
    EXPECT_TRUE(screen->Label4->isVisible());
    EXPECT_FALSE(screen->Label2->isVisible());
    EXPECT_FALSE(screen->Label6->isVisible());
    EXPECT_EQ(screen->Label4->text(), "Et le gagnant est...Morin !");
    EXPECT_TRUE(screen->Label5->text().contains(ceremonyTestU("Morin succède à Avant")));
    EXPECT_EQ(::Run.MusicPath, league.folder() + "\\Musique\\Hey.mp3");

    QTest::mouseClick(screen->Command1, Qt::LeftButton);  // the coach trophy's caption congratulates him
    EXPECT_TRUE(screen->Label1->text().startsWith("Bravo Morin. Maintenant"));
    EXPECT_FALSE(screen->Label4->isVisible());

    // Jumps to the closing step instead of clicking through the trophies in between.
    screen->CeremonyStep = 64;
    QTest::mouseClick(screen->Command1, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(screen.isNull());
    EXPECT_FALSE(::Run.WaitFlag);
}

// A league file without the category's nominees: the draw still ends, on blank slots.
TEST(CeremonyScreen, ACategoryWithoutNomineesDrawsNoWinnersText)
{
    TestLeague league;
    RecordingAudio audio;
    ::Run.SeasonYear = 2014;
    league.AddSkater("Morin", "Boston", "C");
    // Morin has a player row and the trophy, but he stands in no slot, so his text must not
    // appear.
    league.Insert("tblTrophees", {{"Award", "Calder"}, {"Year", 2014}, {"Name1", "Morin"}});
    league.Insert("tblTrophees", {{"Award", "Calder"}, {"Year", 2013}, {"Name1", "Avant"}});
    frmCeremonie screen;
    screen.Timer1_Timer();
    for (int i = 0; i < 5; ++i)
        screen.DealClicking();  // the trophy's caption, its three slots, then the draw
    screen.Timer1->stop();
    int ticks = 0;
    while (screen.CeremonyStep == 6 && ticks < 100) {
        screen.Timer1_Timer();
        ++ticks;
    }
    // The step still moves on, so the ceremony can continue past the empty category.
    EXPECT_EQ(screen.CeremonyStep, 7);
    for (QLabel* label : {screen.Label2, screen.Label3, screen.Label4, screen.Label5, screen.Label6, screen.Label7})
        EXPECT_EQ(label->text(), "") << label->objectName().toStdString();
}

TEST(CeremonyScreen, DirectAnnouncementsKeepTheHostLineAndShowSlotOneOnly)
{
    TestLeague league;
    RecordingAudio audio;
    league.AddSkater("Top", "Boston", "C", {{"LastPoints", 100}, {"LastButs", 50}, {"LastPasses", 50}});
    league.AddSkater("Next", "Dallas", "C", {{"LastPoints", 90}});
    league.AddSkater("Third", "Ottawa", "C", {{"LastPoints", 80}});
    frmCeremonie screen;
    screen.Timer1_Timer();
    // Set after the intro tick, because that tick changes the step itself.
    screen.CeremonyStep = 17;
    screen.DealClicking();
    // Kept for comparison: step 18 must leave the host's line from step 17 as it is.
    const QString known = screen.Label1->text();
    screen.DealClicking();
    EXPECT_EQ(screen.CeremonyStep, 19);
    EXPECT_EQ(screen.Label1->text(), known);
    // Top leads with 100 points against 90 and 80. His announcement uses slot 1, Label2 and
    // Label3, while slot 2 stays hidden.
    EXPECT_FALSE(screen.Label2->isHidden());
    EXPECT_TRUE(screen.Label4->isHidden());
    EXPECT_EQ(screen.Label2->text(), "Top, C, Boston");
    EXPECT_TRUE(screen.Label3->text().startsWith("Avec 50 buts et 50 assistances pour 100 points, Top"));
}

}  // namespace
