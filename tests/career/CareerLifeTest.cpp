/*
 * Covers three parts of a manager's career: weekly travel, random life events including a player's
 * death, and the closing screen. Chance is taken out by handing the code a script of draws from 0
 * to 1, so how many draws a path uses matters as much as its result. Windows that wait for an
 * answer are closed by a polling timer, which has to be running before the call that opens them.
 * The tests then read the outcome from the league's tables.
 */
#include "TestLeague.h"
#include "career/CareerEpilogue.h"
#include "career/EpilogueTexts.h"
#include "career/LifeEvents.h"
#include "career/Travel.h"
#include "career/frmDestineeOn.h"
#include "data/LeagueSchema.h"
#include "desk/ShellServices.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedRandom.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Turns a roll from 1 to 100 into the draw that yields it: roll 1 is 0.0, roll 10 is 9/99 or about
// 0.09, and roll 100 is 1.0.
float lifeRoll(int roll) { return static_cast<float>(roll - 1) / 99.0f; }

// Clicks the button of the named screen as soon as it shows; counts how many times.
struct AutoClose {
    // Must exist before the call that opens the screen. The timer fires only while an event loop
    // runs, and the tests read the texts as soon as that call returns, so they are gathered while
    // the screen waits. The slot captures this, so the object has to stay where it is; its QTimer
    // member already rules out copying.
    AutoClose(const QString& screen, const QString& button)
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this, screen, button] {
            QWidget* w = FindLoadedScreen(screen);
            if (!w || !w->isVisible())
                return;
            // Texts are read before the click, because the click may close the screen.
            if (auto* label = w->findChild<QLabel*>("Label1"))
                texts << label->text();
            if (auto* list = w->findChild<QListWidget*>("List1"))
                for (int i = 0; i < list->count(); ++i)
                    listed << list->item(i)->text();
            QTest::mouseClick(w->findChild<QPushButton*>(button), Qt::LeftButton);
        });
        timer.start();
    }
    QTimer timer;
    QStringList texts;
    QStringList listed;
};
}  // namespace

// ---- travel ----

namespace {
class TravelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::Run.UserTeam = "Montreal";
        // Distances come from name lengths so that each pair differs: with 8, 6 and 7 letters,
        // Montreal-Boston is 1400, Montreal-StLouis 1500 and Boston-StLouis 1300. The column is
        // named without the dot of "St.Louis".
        for (const char* from : {"Montreal", "Boston", "StLouis"}) {
            Fields f{{"Equipe", from}};
            for (const char* to : {"Montreal", "Boston", "StLouis"})
                if (QString(from) != QString(to))
                    f.push_back({to, 100.0 * (QString(from).size() + QString(to).size())});
            lg.Insert("tblDistance", f);
        }
        lg.SetSettings({{"FacteurConfort", 0}, {"FacteurFatigue", 0}});
    }
    void trip(int round, const char* transport)
    {
        lg.Insert("tblVoyage", {{"Round", round}, {"FromCity", "Montreal"}, {"ToCity", "Boston"}, {"Distance", 500},
                                {"Transport", transport}});
    }
    void skaters(int n)
    {
        for (int k = 1; k <= n; ++k)
            lg.AddSkater(QString("S%1").arg(k), "Montreal", "C", {{"LineNormal", k}});
    }
    TestLeague lg;
};
}  // namespace

TEST_F(TravelTest, ItineraryFollowsTheRoadAndKeepsStLouisStored)
{
    // The first club is the host. This game is played at Boston but flagged true, and it gives no
    // trip: the first one expected is in week 7.
    lg.AddGame(1, 4, "Boston", "Montreal", true);
    lg.AddGame(2, 5, "Montreal", "Boston", false);
    lg.AddGame(3, 6, "Montreal", "St.Louis", false);  // two home games: no trip
    lg.AddGame(4, 7, "Boston", "Montreal", false);
    lg.AddGame(5, 8, "St.Louis", "Montreal", false);  // straight from Boston
    lg.AddGame(6, 9, "Boston", "St.Louis", false);    // not the user's game
    BuildTravelItinerary();
    Recordset rows = lg.db().Query("SELECT * FROM tblVoyage ORDER BY NoAuto");
    ASSERT_EQ(rows.RecordCount(), 2);
    EXPECT_EQ(rows["FromCity"].toString(), "Montreal");
    EXPECT_EQ(rows["ToCity"].toString(), "Boston");
    EXPECT_EQ(rows["Round"].toInt(), 7);
    EXPECT_EQ(rows["Distance"].toDouble(), 1400.0);
    EXPECT_EQ(rows["Transport"].toString(), "None");
    rows.MoveNext();
    EXPECT_EQ(rows["FromCity"].toString(), "Boston");
    EXPECT_EQ(rows["ToCity"].toString(), "StLouis");
    EXPECT_EQ(rows["Distance"].toDouble(), 1300.0);

    // Appended later: only the games after the last trip's week; St. Louis again adds nothing.
    lg.AddGame(7, 8, "Montreal", "Boston", false);
    // The club is already in St. Louis after week 8, so only Ottawa in week 11 adds a row. The new
    // home game of week 8 is no later than the last trip and is passed over; otherwise a trip home
    // would appear.
    lg.AddGame(8, 10, "St.Louis", "Montreal", false);
    lg.AddGame(9, 11, "Ottawa", "Montreal", false);  // no distance known: 0
    BuildTravelItinerary();
    EXPECT_EQ(lg.Count("tblVoyage"), 3);
    EXPECT_EQ(lg.Get("tblVoyage", "FromCity", "Round = 11").toString(), "StLouis");
    EXPECT_EQ(lg.Get("tblVoyage", "Distance", "Round = 11").toDouble(), 0.0);
    ClearTravelItinerary();
    EXPECT_EQ(lg.Count("tblVoyage"), 0);
}

// A destination's column is found as the engine finds it: A to Z without case, no other letter.
TEST_F(TravelTest, ADestinationIsReadFromTheColumnTheEngineNamesSo)
{
    lg.db().Exec("ALTER TABLE tblDistance ADD COLUMN \"QUÉBEC\" REAL");
    lg.db().Exec("ALTER TABLE tblDistance ADD COLUMN \"Nord\"\"Est\" REAL");
    lg.db().Exec("UPDATE tblDistance SET \"QUÉBEC\" = 777, \"Nord\"\"Est\" = 321");
    // "BOSTON" finds Boston and "St.Louis" loses its dot, but é and É count as different letters,
    // so "Québec" finds no column and gives 0. The quote inside the last name must not upset the
    // lookup.
    const struct {
        const char* to;
        double km;
    } cases[] = {{"Boston", 1400.0}, {"BOSTON", 1400.0}, {"St.Louis", 1500.0},
                 {"QUÉBEC", 777.0},  {"Québec", 0.0},    {"Nord\"Est", 321.0}};
    for (const auto& c : cases)
        EXPECT_EQ(TravelDistance("Montreal", QString::fromUtf8(c.to)), c.km) << c.to;
}

TEST_F(TravelTest, CrossingsMoveAMoodAndQueueOneStory)
{
    struct Case {
        const char* transport;
        int comfort, fatigue;
        int comfortAfter, fatigueAfter, mood;
        const char* headlineEnd;
    };
    // A plane adds 100 to comfort: 480 becomes 580 and lifts a mood by 2, while 950 would reach
    // 1050 and drops to 0 with a mood of -2. A train adds 25 to both factors. They pass their
    // middle mark together, yet only one story and one mood change follow, about the hard
    // journeys.
    const Case cases[] = {
        {"Avion", 480, 0, 580, 0, 2, " apprécie le confort des voyages..."},
        {"Avion", 950, 0, 0, 0, -2, " voit sa motivation diminuer..."},
        {"Train", 490, 490, 515, 515, 2, " motivé par les voyages difficiles..."},
        {"Autobus", 0, 990, 0, 0, -2, " frustré par les voyages inconfortables..."},
    };
    skaters(12);
    for (const Case& c : cases) {
        lg.db().Exec("DELETE FROM tblVoyage");
        lg.db().Exec("DELETE FROM tblHeadlinesAction");
        lg.Update("tblJoueurs", {{"Emotion", 0}}, "1");
        lg.SetSettings({{"FacteurConfort", c.comfort}, {"FacteurFatigue", c.fatigue}});
        trip(20, c.transport);
        ::Run.CurrentRound = 20;
        ScriptedRandom draws{0.0f};  // the 2nd skater
        ApplyWeekTravel();
        EXPECT_EQ(lg.Get("tblSettings", "FacteurConfort", "1").toInt(), c.comfortAfter) << c.transport;
        EXPECT_EQ(lg.Get("tblSettings", "FacteurFatigue", "1").toInt(), c.fatigueAfter) << c.transport;
        EXPECT_EQ(lg.Get("tblJoueurs", "Emotion", "Nom = 'S2'").toInt(), c.mood) << c.transport;
        ASSERT_EQ(lg.Count("tblHeadlinesAction"), 1);
        EXPECT_EQ(lg.Get("tblHeadlinesAction", "Headline", "1").toString(), QString("S2") + c.headlineEnd);
        EXPECT_EQ(lg.Get("tblHeadlinesAction", "Priority", "1").toInt(), 10);
        EXPECT_EQ(lg.Get("tblHeadlinesAction", "Page", "1").toInt(), 1);
        EXPECT_EQ(lg.Get("tblHeadlinesAction", "Picture", "1").toString(), lg.folder() + "\\Images\\Joueurs\\S2.jpg");
        EXPECT_TRUE(lg.Get("tblVoyage", "Done", "1").toBool());
    }
}

TEST_F(TravelTest, WeekNinetyOnlyMarksTheTripAndThePresidentsChoiceStays)
{
    skaters(3);
    // Both trips end up marked as done in week 90, the one of week 89 included, while comfort
    // stays at 0: the mark is set but the effects are skipped.
    trip(89, "Avion");
    trip(90, "Avion");
    ::Run.CurrentRound = 90;
    ApplyWeekTravel();
    EXPECT_EQ(lg.Count("tblVoyage", "Done = 1"), 2);
    EXPECT_EQ(lg.Get("tblSettings", "FacteurConfort", "1").toInt(), 0);

    // With "None" stored, the means of travel is drawn. Comfort goes from 450 to 550 as for a
    // plane, but the row keeps "None", so the draw is not written back.
    trip(30, "None");
    ::Run.CurrentRound = 30;
    lg.SetSettings({{"FacteurConfort", 450}});
    ScriptedRandom draws{lifeRoll(10), 0.99f};  // a plane; the 11th skater wanted, only 3 healthy
    ApplyWeekTravel();
    EXPECT_EQ(lg.Get("tblVoyage", "Transport", "Round = 30").toString(), "None");
    EXPECT_EQ(lg.Get("tblSettings", "FacteurConfort", "1").toInt(), 550);
    EXPECT_EQ(lg.Get("tblJoueurs", "Emotion", "Nom = 'S3'").toInt(), 2);  // the last one
}

TEST(TravelTimes, AtEachSpeed)
{
    // The expected times correspond to 800 km/h by plane, 80 by bus and 140 by train. 1800 / 140
    // is 12.857 hours, shown as 12 hours and 51 minutes; 6 km by bus takes 4.5 minutes, shown as
    // 4.
    EXPECT_EQ(TravelTimeText(1800, "Avion"), "2 heures et 15 minutes");
    EXPECT_EQ(TravelTimeText(1800, "Autobus"), "22 heures et 30 minutes");
    EXPECT_EQ(TravelTimeText(1800, "Train"), "12 heures et 51 minutes");
    EXPECT_EQ(TravelTimeText(6, "Autobus"), "0 heures et 4 minutes");
}

// ---- life events and death ----

namespace {
class LifeEventTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::Run.UserTeam = "Montreal";
        lg.AddTeam("Montreal", {{"Popularite", 9}, {"Influence", 5}});
        // 101 is above the highest roll, so an event happens whatever the roll unless a test sets
        // its own value.
        lg.SetSettings({{"PCTEvent", 101}});
    }
    TestLeague lg;
    RecordingAudio audio;
};
}  // namespace

TEST(LifeEventRules, ChanceClampsAndAttributes)
{
    // Results are held between 1 and 10: 9 + 2 stops at 10, and 2 - 2 stops at 1. An effect that
    // is not known, such as "Inf+3", gives the value back unchanged.
    EXPECT_EQ(LifeEventApply("Pop+2", 9), 10);
    EXPECT_EQ(LifeEventApply("Pop-2", 2), 1);
    EXPECT_EQ(LifeEventApply("Pop+1", 10), 10);
    EXPECT_EQ(LifeEventApply("Inf+3", 5), 5);
    EXPECT_EQ(LifeEventAttribute("Xyz+1"), "");
    EXPECT_EQ(LifeEventAttribute("Neg-1"), "Negociation");
    EXPECT_EQ(LifeEventRowDraw(0.0f, 5), 0);
    EXPECT_EQ(LifeEventRowDraw(0.99f, 5), 4);
}

TEST_F(LifeEventTest, ChanceAtItsBounds)
{
    struct Case {
        int pct, roll;
        bool happens;
    };
    // An event happens when the roll is below PCTEvent: 1 is not below 1, 100 is below 101, 100 is
    // not below 100, and 99 is. So 1 means never and 101 means always.
    for (const Case c : {Case{1, 1, false}, Case{101, 100, true}, Case{100, 100, false}, Case{100, 99, true}}) {
        lg.SetSettings({{"PCTEvent", c.pct}});
        lg.db().Exec("DELETE FROM tblEvents");
        lg.Insert("tblEvents", {{"Type", "Manager"}, {"Effect", "Pop+1"}, {"Headline", "H"}, {"Event", "E"}});
        ScriptedRandom draws{lifeRoll(c.roll)};
        // The draw that picks the event row is needed only once the chance has succeeded, so it is
        // scripted only then.
        if (c.happens)
            draws.push({0.0f});
        AutoClose close("frmEvent1", "Command1");
        lg.db().Exec("DELETE FROM tblLoggedEvents");
        DrawGMLifeEvent();
        EXPECT_EQ(lg.Count("tblLoggedEvents"), c.happens ? 1 : 0) << c.pct << "/" << c.roll;
    }
}

TEST_F(LifeEventTest, AnUnknownEffectStillQueuesLogsAndShows)
{
    // A manager event has no player, so #Player# becomes nothing and the space before it stays, as
    // in "Le DG de Montreal ".
    lg.Insert("tblEvents", {{"Type", "Manager"}, {"Effect", "Inf+3"}, {"Headline", "Le DG de #Team# #Player#"},
                            {"Content", "Texte"}, {"Event", "Fenêtre #Team#"}, {"Sound", "..\\..\\x.mp3"}});
    // Ten rows are already in the log. Adding the new one removes the oldest, "Vieux 0", so the
    // club still has ten.
    for (int k = 0; k < 10; ++k)
        lg.Insert("tblLoggedEvents", {{"Team", "Montreal"}, {"EventType", "Action"}, {"Event", QString("Vieux %1").arg(k)}});
    ScriptedRandom draws{0.0f, 0.0f};
    AutoClose close("frmEvent1", "Command1");
    DrawGMLifeEvent();
    EXPECT_EQ(close.texts, QStringList{"Fenêtre Montreal"});
    EXPECT_EQ(lg.Get("tblTeam", "Influence", "Equipe = 'Montreal'").toInt(), 5);
    EXPECT_EQ(lg.Get("tblHeadlinesAction", "Headline", "1").toString(), "Le DG de Montreal ");
    EXPECT_EQ(lg.Get("tblHeadlinesAction", "Priority", "1").toInt(), 3);
    EXPECT_EQ(lg.Count("tblLoggedEvents", "Team = 'Montreal'"), 10);
    EXPECT_EQ(lg.Count("tblLoggedEvents", "Event = 'Vieux 0'"), 0);

    // Twelve rows: one goes, one comes; other clubs' logs are not counted.
    lg.Insert("tblLoggedEvents", {{"Team", "Montreal"}, {"EventType", "Action"}, {"Event", "Extra 1"}});
    lg.Insert("tblLoggedEvents", {{"Team", "Montreal"}, {"EventType", "Action"}, {"Event", "Extra 2"}});
    lg.Insert("tblLoggedEvents", {{"Team", "Boston"}, {"EventType", "Action"}, {"Event", "Ailleurs"}});
    ScriptedRandom more{0.0f, 0.0f};
    DrawGMLifeEvent();
    EXPECT_EQ(lg.Count("tblLoggedEvents", "Team = 'Montreal'"), 12);
    EXPECT_EQ(lg.Count("tblLoggedEvents", "Event = 'Vieux 1'"), 0);
    EXPECT_EQ(::Run.MusicPath, "");  // a sound name that leaves its folder is refused
}

TEST_F(LifeEventTest, MoodEventsClampAndEmptyPoolsMakeNoEvent)
{
    lg.AddSkater("Subban", "Montreal", "D", {{"LineNormal", 4}, {"Emotion", 1}});
    lg.AddGoalie("Price", "Montreal");
    lg.Insert("tblEvents", {{"Type", "Emotion"}, {"Position", "D"}, {"MoodAffect", -3}, {"Headline", "#Player# boude"},
                            {"Event", "#Player#"}});
    // A mood event needs one draw more than a manager event, to pick the player. The -3 of the
    // event takes Subban's mood from 1 to -2.
    ScriptedRandom draws{0.0f, 0.0f, 0.0f};
    AutoClose close("frmEvent1", "Command1");
    DrawGMLifeEvent();
    EXPECT_EQ(lg.Get("tblJoueurs", "Emotion", "Nom = 'Subban'").toInt(), -2);
    EXPECT_EQ(lg.Get("tblHeadlinesAction", "Picture", "1").toString(), lg.folder() + "\\Images\\Joueurs\\Subban.jpg");

    // Neither position yields a candidate while the club has only Subban and Price. Without a
    // player the event must leave no trace in the log.
    for (const char* position : {"Farm", "Partout"}) {
        lg.db().Exec("DELETE FROM tblEvents");
        lg.db().Exec("DELETE FROM tblLoggedEvents");
        lg.Insert("tblEvents", {{"Type", "Emotion"}, {"Position", position}, {"MoodAffect", 1}});
        ScriptedRandom more{0.0f, 0.0f};
        DrawGMLifeEvent();
        EXPECT_EQ(lg.Count("tblLoggedEvents"), 0) << position;
    }
}

TEST_F(LifeEventTest, AChoiceEventOnlyOpensTheChoiceWindow)
{
    lg.AddSkater("Subban", "Montreal", "D", {{"LineNormal", 4}});
    lg.AddSkater("Markov", "Montreal", "D", {{"LineNormal", 5}});
    lg.Insert("tblEvents", {{"Type", "Emotion"}, {"Position", "D"}, {"MoodAffect", 1}, {"Choice", 1},
                            {"Event", "Choisissez #Player#pour #Team#"}});
    // Two draws are enough, as the player is left to the user in the window; hence no story and no
    // log entry yet. The names are listed alphabetically, not in the order they were added.
    ScriptedRandom draws{0.0f, 0.0f};
    AutoClose close("frmEvent2", "Command1");
    DrawGMLifeEvent();
    EXPECT_EQ(close.listed, (QStringList{"Markov", "Subban"}));
    EXPECT_EQ(close.texts, QStringList{"Choisissez pour Montreal"});
    EXPECT_EQ(lg.Count("tblHeadlinesAction"), 0);
    EXPECT_EQ(lg.Count("tblLoggedEvents"), 0);
    EXPECT_EQ(::Run.CurrentEventNo, 1);
}

TEST_F(LifeEventTest, DeathTakesTheSecondSkaterOfTheOtherClubs)
{
    // The user's own club, free agents and goalies are outside the pool, which leaves Premier and
    // Second. A prospect of the user's club does count, since his club is stored as "Prospect
    // Montreal".
    lg.AddSkater("Notre", "Montreal", "C");
    lg.AddSkater("Libre", "FA", "C");
    lg.AddGoalie("Gardien", "Boston");
    lg.AddSkater("Premier", "Boston", "C");
    lg.AddSkater("Second", "Prospect Montreal", "C");
    ScriptedRandom draws{0.75f, 0.99f};  // scenario 4; n = 2 always gives the second row
    const PlayerDeath death = DrawPlayerDeath();
    EXPECT_EQ(death.scenario, 4);
    EXPECT_EQ(death.victim, "Second");
    EXPECT_EQ(death.announcement, "Second s'est écrasé avec son bi-moteur et est mort sur le coup !");
    EXPECT_EQ(lg.Count("tblJoueurs", "Nom = 'Second'"), 0);
    EXPECT_EQ(lg.Get("tblHeadlinesAction", "Headline", "1").toString(), "Second s'écrase en avion !");
    EXPECT_EQ(lg.Get("tblHeadlinesAction", "Article", "1").toString(),
              "Le monde du hockey est en deuil aujourd'hui, particulièrement les joueurs de son équipe. Leur "
              "coéquipiers, Second s'est écrasé dans les montagnes avoisinant l'aréna de pratique de l'équipe et son "
              "corps a été retrouvé calciné. Nos sympathies à tous les membres de sa famille...");
    EXPECT_EQ(lg.Get("tblHeadlinesAction", "Page", "1").toInt(), 5);
    EXPECT_EQ(lg.Get("tblHeadlinesAction", "Priority", "1").toInt(), 20);

    // One skater left in the pool: nobody dies.
    ScriptedRandom more{0.0f};
    // A pool of one gives an empty victim and deletes nobody, so a caller must be ready for a
    // death that does not take place.
    EXPECT_EQ(DrawPlayerDeath().victim, "");
    EXPECT_EQ(lg.Count("tblJoueurs", "Nom = 'Premier'"), 1);
}

// ---- epilogue ----

TEST(Epilogue, BandsAgesAndEveryKey)
{
    // 121 of 200 is 60.5 and gives 60; 97 of 200 is 48.5 and gives 48. Both sit on band edges: at
    // age 51 the number changes from 3 to 1 between 60 and 61 percent, and at age 50 from 6 to 4
    // between 48 and 49.
    EXPECT_EQ(EpilogueWinPercent(200, 121), 60);
    EXPECT_EQ(EpilogueNumber(60, 51), 3);
    EXPECT_EQ(EpilogueNumber(61, 51), 1);
    EXPECT_EQ(EpilogueWinPercent(200, 97), 48);
    EXPECT_EQ(EpilogueNumber(48, 50), 6);
    EXPECT_EQ(EpilogueNumber(49, 50), 4);
    EXPECT_EQ(EpilogueWinPercent(0, 0), 0);
    EXPECT_EQ(EpilogueCareerLine(1, 0, 0), "1 saisons, 0 séries, 0 coupes.");
    EXPECT_EQ(EpilogueStem("Étudiant"), "Etudiant");
    EXPECT_EQ(EpilogueStem("Astronaute"), "");
    // These eight keys are exempt from the length rule below; the other 94 texts need 300 to 600
    // characters.
    const QStringList given{"Joueur1", "Joueur2", "Joueur3", "Joueur4", "Joueur5", "Joueur6", "Agent5", "Agent6"};
    int count = 0;
    for (const char* job : {"Joueur de hockey", "Agent de joueur", "Avocat", "Cuisinier", "Programmeur", "Étudiant",
                            "Policier", "Pompier", "Serveur", "Fonctionnaire", "Entraîneur", "Politicien", "Comédien",
                            "Écrivain", "Journaliste", "Sans emploi", "Inconnu"})
        for (int n = 1; n <= 6; ++n) {
            const QString key = EpilogueStem(QString::fromUtf8(job)) + QString::number(n);
            const QString text = CareerEpilogueTexts().value(key);
            ++count;
            EXPECT_FALSE(text.isEmpty()) << key.toStdString();
            if (!given.contains(key)) {
                EXPECT_TRUE(text.size() >= 300 && text.size() <= 600) << key.toStdString() << " " << text.size();
            }
        }
    EXPECT_EQ(count, 102);
    // 17 jobs by 6 numbers make 102. An equal table size shows that each job has its own stem and
    // that no key lies outside this grid.
    EXPECT_EQ(CareerEpilogueTexts().size(), 102);
}

TEST(EpilogueScreen, UnknownJobKeepsTheDesignTextAndFillsTheRest)
{
    TestLeague lg;
    RecordingAudio audio;
    lg.SetSettings({{"MainUserFirstName", "Marc"}, {"MainUserLastName", "Bergevin"}, {"Year", 1}, {"PlayOffApp", 0},
                    {"Cup", 0}, {"Age", 50}, {"Games", 0}, {"W", 0}, {"LastJob", "Astronaute"}});
    {
        // The labels are filled on construction, so the first screen lives in its own block and a
        // new one is built once the job has changed.
        frmDestineeOn screen;
        EXPECT_EQ(screen.Label1->text(), "Marc Bergevin");
        EXPECT_EQ(screen.Label3->text(), "1 saisons, 0 séries, 0 coupes.");
        EXPECT_EQ(screen.Label4->text(), "50 ans");
        EXPECT_EQ(screen.Label2->text(), "Fonction non completée");
    }
    lg.SetSettings({{"LastJob", "Agent de joueur"}});
    frmDestineeOn screen;
    // No games played means 0 percent, and at age 50 that gives number 6, hence Agent6.
    EXPECT_EQ(screen.Label2->text(), CareerEpilogueTexts().value("Agent6"));
    ::Run.WaitFlag = true;
    ::Run.BusyFlag = true;
    QTest::mouseClick(screen.Command1, Qt::LeftButton);
    EXPECT_FALSE(::Run.WaitFlag);
    EXPECT_FALSE(::Run.BusyFlag);
}
