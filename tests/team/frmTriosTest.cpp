/*
 * Drives the line editor and reads the league file back after each action, since a drop or a
 * choice is stored at once with no save step. Most tests call the screen's handlers directly
 * instead of moving a real mouse: a press on the list or a first drag-over sets the source, and
 * Picture_DragDrop finishes the move. The same slots show different line fields according to the
 * mode picked in Combo1. Slot numbers start at 1 in SlotName and the drag handlers, while the
 * widget arrays start at 0. Other tests cover the list's contents and sorting, sounds, the game
 * plan, the facts strip, the player card and the automatic builder.
 */
#include "LinesFixture.h"
#include "RecordingAudio.h"
#include "ScriptedDialogs.h"
#include "ScriptedRandom.h"

#include "platform/PictureBox.h"
#include "platform/TabListBox.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "team/LinePlayerList.h"
#include "team/frmTrios.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <memory>

namespace {

// Shared ground for the tests: a league with its clubs, scripted message boxes and recorded sound,
// with week 30 as the default.
class frmTriosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        league.AddTeams();
        ::Run.CurrentRound = 30;
    }

    // The caller owns the screen. Held in a local variable, it is destroyed before the fixture's
    // league, dialogs and audio that it works with.
    std::unique_ptr<frmTrios> Open()
    {
        auto screen = std::make_unique<frmTrios>();
        screen->show();
        return screen;
    }

    // Finds a player's row by the name cut from the list line, or gives -1 when he is not listed.
    int Row(frmTrios& s, const QString& nom)
    {
        for (int i = 0; i < s.List1->count(); ++i)
            if (ListLineName(s.List1->item(i)->text()) == nom)
                return i;
        return -1;
    }
    // Gives the middle of the player's row in viewport coordinates, the point that the tests hand
    // to List1_MouseDown.
    QPoint RowPoint(frmTrios& s, const QString& nom)
    {
        const int row = Row(s, nom);
        EXPECT_GE(row, 0) << nom.toStdString();
        return s.List1->visualItemRect(s.List1->item(row)).center();
    }
    QStringList Names(frmTrios& s)
    {
        QStringList names;
        for (int i = 0; i < s.List1->count(); ++i)
            names << ListLineName(s.List1->item(i)->text());
        return names;
    }
    // Takes one tab-separated field of a player's line, counted from 0. The player must be in the
    // list, as the row found is used at once.
    QString Column(frmTrios& s, const QString& nom, int column)
    {
        return s.List1->item(Row(s, nom))->text().split(QLatin1Char('\t')).value(column);
    }

    LinesLeague league;
    ScriptedDialogs dialogs;
    RecordingAudio audio;
};

}  // namespace

TEST_F(frmTriosTest, RegisteredUnderItsNameWithItsCaption)
{
    RegisterAllScreens();
    ASSERT_TRUE(IsScreenRegistered("frmTrios"));
    std::unique_ptr<QWidget> w(CreateScreen("frmTrios"));
    EXPECT_EQ(w->objectName(), "frmTrios");
    EXPECT_EQ(w->windowTitle(), "Faire les trios");
}

TEST_F(frmTriosTest, OpensOnTheAttackLinesWithEachSkaterInHisSlotAndTheStoredGamePlan)
{
    league.WriteFile("Musique/EditLines.mp3", "ID3");
    // "Inconnu" is not among the choices of its combo, so the screen has to cope with a stored
    // text that it cannot select.
    league.Update("tblTeam", {{"PlanMatch", "Trappe"}, {"StratAN", "Inconnu"}, {"StratDebut", "Balancé"}}, "Equipe = ?",
                  {LinesLeague::Club});
    league.Skater("Centre Un", "C", 80, {1, 1, 0, 2});
    league.Skater("Ailier Deux", "LW", 70, {2});
    league.Skater("Défenseur", "D", 75, {4, 4, 3, 0});
    // Two skaters hold 6: the one of lower Overall is shown.
    league.Skater("Fort", "C", 90, {6});
    league.Skater("Faible", "C", 60, {6}, {{"Injury", true}});
    league.Skater("Espoir", "C", 99, {23});

    auto s = Open();

    EXPECT_TRUE(s->LinesReady);
    EXPECT_EQ(s->Combo1->currentText(), "Lignes d'attaque");
    EXPECT_EQ(s->LineMode, "Lignes d'attaque");
    EXPECT_EQ(s->SlotName(1), "Centre Un");
    EXPECT_EQ(s->SlotName(2), "Ailier Deux");
    // The number in the file is not the slot: 4 is a defence number, and the second attack line
    // starts at 6, which is slot 4.
    EXPECT_EQ(s->SlotName(4), "Faible");
    EXPECT_EQ(s->SlotName(5), "Vide");
    // n is the slot number; the array behind it is counted from 0, hence n - 1.
    for (int n = 1; n <= 12; ++n)
        EXPECT_TRUE(s->Picture[n - 1]->isVisible()) << n;

    // Filling the combos wrote nothing back; an unknown stored text leaves its combo unselected.
    EXPECT_EQ(s->Combo2->currentText(), "Trappe");
    EXPECT_EQ(s->Combo3->currentIndex(), -1);
    EXPECT_EQ(s->Combo4->currentText(), "Balancé");
    // A combo left unselected must not write an empty text over what is stored. StratMilieu, which
    // was never set, stays empty too.
    EXPECT_EQ(league.Get("tblTeam", "StratAN", "Equipe = ?", {LinesLeague::Club}).toString(), "Inconnu");
    EXPECT_EQ(league.Get("tblTeam", "StratMilieu", "Equipe = ?", {LinesLeague::Club}).toString(), "");

    // The screen's music is the first sound event, ahead of anything caused by the list.
    ASSERT_FALSE(audio.events().empty());
    EXPECT_EQ(audio.events().front().verb, RecordingAudio::Verb::Play);
    EXPECT_TRUE(audio.events().front().file.endsWith("Musique/EditLines.mp3"));
    EXPECT_TRUE(s->Timer1->isActive());
    EXPECT_EQ(s->Timer1->interval(), 100);

    // The defence pairs: value 4 sits in screen slot 2; the middle slots are hidden.
    s->Combo1->setCurrentIndex(1);
    EXPECT_EQ(s->LineMode, "Lignes défensive");
    EXPECT_EQ(s->SlotName(2), "Défenseur");
    // Picture[0] is slot 1, and index 3 in the other two arrays is slot 4.
    EXPECT_FALSE(s->Picture[0]->isVisible());
    EXPECT_FALSE(s->Label[3]->isVisible());
    EXPECT_FALSE(s->RowPicture[3]->isVisible());
    // No name is left over from the attack lines.
    EXPECT_EQ(s->SlotName(3), "Vide");

    // A position change made from a card refills the screen by name, back on the attack lines.
    ASSERT_TRUE(QMetaObject::invokeMethod(s.get(), "InitForm", Qt::DirectConnection));
    EXPECT_EQ(s->LineMode, "Lignes d'attaque");
    EXPECT_EQ(s->SlotName(1), "Centre Un");

    s->close();
    // Closing has to end both things that opening started, the music and the timer of the facts
    // strip.
    EXPECT_EQ(audio.events().back().verb, RecordingAudio::Verb::Stop);
    EXPECT_FALSE(s->Timer1->isActive());
}

TEST_F(frmTriosTest, ALongNameKeepsInsideItsSlotAndAShortOneKeepsTheScreensType)
{
    const QString longName = QStringLiteral("M.Vanderhoevenbe");
    league.Skater(longName, "C", 80, {1});
    league.Skater("Court", "LW", 70, {2});
    auto s = Open();
    ASSERT_EQ(s->SlotName(1), longName);
    // The label's font has to shrink until the measured width fits; its size is not fixed, only
    // the result is.
    EXPECT_LE(QFontMetrics(s->Label[0]->font()).horizontalAdvance(longName), s->Label[0]->width());
    EXPECT_EQ(s->SlotName(2), "Court");
    // The shrinking applies to one label only: the neighbour with a short name keeps the size of
    // the screen's font.
    EXPECT_EQ(s->Label[1]->font().pointSizeF(), s->font().pointSizeF());
}

TEST_F(frmTriosTest, DropsWriteTheLeagueFileAtOnce)
{
    enum From { Slot, List };
    // One drag per row: the players before it, the mode, where it starts and ends, and the players
    // and slots expected after it. source is used for drags from a slot, dragged for drags from
    // the list.
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, SkaterLines>> roster;  // all wingers unless named "Def"
        // Index in Combo1: 0 is the attack lines, 2 the power play, 4 the shoot-out.
        int mode;
        From from;
        const char* dragged;  // list: the player; slot: ignored
        int source, drop;
        // In the farm case, Extra 1 leaves 19 for the winger's 7. The extras are then numbered
        // again: Ailier 19, Nouveau 20, Extra 2 21, Extra 3 22. Extra 4 no longer fits and gets
        // 23, the first farm number.
        std::vector<std::pair<const char*, SkaterLines>> after;
        // Only the slots listed here are checked. They show whether the screen was refreshed along
        // with the file.
        std::vector<std::pair<int, const char*>> labels;
    } cases[] = {
        {"slot 2 onto slot 3 exchanges the two", {{"Gauche", {2, 2, 2, 1}}, {"Droit", {3, 3, 0, 3}}}, 0, Slot, "", 2, 3,
         {{"Gauche", {3, 2, 2, 1}}, {"Droit", {2, 3, 0, 3}}}, {{2, "Droit"}, {3, "Gauche"}}},
        {"an extra from the list takes every role of the winger, who becomes an extra",
         {{"Ailier", {7, 0, 0, 5}}, {"Réserviste", {20, 0, 0, 0}}}, 0, List, "Réserviste", 0, 5,
         {{"Réserviste", {7, 0, 0, 5}}, {"Ailier", {19, 0, 0, 0}}}, {{5, "Réserviste"}}},
        {"the same drag in the shoot-out: the winger takes the extra's number",
         {{"Ailier", {7, 0, 0, 5}}, {"Réserviste", {20, 0, 0, 0}}}, 4, List, "Réserviste", 0, 6,
         {{"Réserviste", {7, 0, 0, 5}}, {"Ailier", {20, 0, 0, 0}}}, {{6, "Réserviste"}}},
        {"a player of line 1 from the list onto line 3: an exchange, no unit changes",
         {{"Premier", {2, 2, 2, 1}}, {"Troisième", {12, 7, 0, 0}}}, 0, List, "Premier", 0, 8,
         {{"Premier", {12, 2, 2, 1}}, {"Troisième", {2, 7, 0, 0}}}, {{2, "Troisième"}, {8, "Premier"}}},
        {"a fifth skater without a line place goes to the farm",
         {{"Ailier", {7}}, {"Nouveau", {0}}, {"Extra 1", {19}}, {"Extra 2", {20}}, {"Extra 3", {21}}, {"Extra 4", {22}}}, 0,
         List, "Extra 1", 0, 5,
         {{"Extra 1", {7}}, {"Ailier", {19}}, {"Nouveau", {20}}, {"Extra 2", {21}}, {"Extra 3", {22}}, {"Extra 4", {23}}},
         {{5, "Extra 1"}}},
        {"onto an empty slot: a move", {{"Centre", {1, 1, 0, 2}}}, 0, Slot, "", 1, 4, {{"Centre", {6, 1, 0, 2}}},
         {{1, "Vide"}, {4, "Centre"}}},
        {"an empty slot onto a player moves him there", {{"Centre", {1, 1, 0, 2}}}, 0, Slot, "", 4, 1,
         {{"Centre", {6, 1, 0, 2}}}, {{1, "Vide"}, {4, "Centre"}}},
        {"power play: a dressed player from the list only takes the unit place",
         {{"Avant", {3, 3, 0, 3}}, {"Autre", {8, 0, 0, 4}}}, 2, List, "Autre", 0, 3,
         {{"Autre", {8, 3, 0, 4}}, {"Avant", {3, 0, 0, 3}}}, {{3, "Autre"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has a league of its own, which hides the fixture's, so numbers changed by one
        // drag cannot reach the next.
        LinesLeague fresh;
        fresh.AddTeams();
        ::Run.CurrentRound = 30;
        // Each man is entered as a left winger of Overall 50, even the one named Centre, so
        // position plays no part in whether these drops are accepted.
        for (const auto& [nom, values] : c.roster)
            fresh.Skater(QString::fromUtf8(nom), "LW", 50, values);
        auto s = Open();
        // The mode is set before the drag, because it decides which of the four numbers a slot
        // stands for. In the power play only Autre's second number changes, and he keeps 8 in the
        // normal lines.
        s->Combo1->setCurrentIndex(c.mode);
        if (c.from == List) {
            // The test stops if the press is refused, as the drop would then have no player to
            // place. Source 0 marks a drag from the list.
            ASSERT_TRUE(s->List1_MouseDown(RowPoint(*s, QString::fromUtf8(c.dragged))));
            EXPECT_EQ(s->DragSource, 0);
        } else {
            s->Picture_DragOver(c.source);  // the source slot's own drag-over
            s->Picture_DragOver(c.drop);    // later ones change nothing
            EXPECT_EQ(s->DragSource, c.source);
        }
        s->Picture_DragDrop(c.drop);
        // The drop must clear the flag; the first drag-over of the next drag would otherwise be
        // taken for a later one and its source ignored.
        EXPECT_FALSE(s->DragStarted);
        for (const auto& [nom, values] : c.after)
            EXPECT_EQ(fresh.Lines(QString::fromUtf8(nom)), values) << nom;
        for (const auto& [slot, nom] : c.labels)
            EXPECT_EQ(s->SlotName(slot), QString::fromUtf8(nom)) << slot;
    }
}

TEST_F(frmTriosTest, ADropThatCannotBeWrittenChangesNothingAndIsReported)
{
    // The exchange would give Gauche 3 and Droit 2, which takes one write for each.
    league.Skater("Gauche", "LW", 50, {2, 2, 2, 1});
    league.Skater("Droit", "RW", 50, {3, 3, 0, 3});
    auto s = Open();
    // The file refuses the second of the two writes of the exchange.
    league.db().Exec("CREATE TRIGGER refus BEFORE UPDATE OF LineNormal ON tblJoueurs WHEN NEW.Nom = 'Gauche' "
                     "BEGIN SELECT RAISE(ABORT, 'refus'); END");
    // The box is expected before the drop, since the failure is reported while the drop is being
    // handled.
    dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Lignes"));
    s->Picture_DragOver(2);
    s->Picture_DragDrop(3);
    EXPECT_TRUE(dialogs.allAnswered());
    // Both writes must stand or fall together. If Droit's change to 2 were kept after Gauche's was
    // refused, both men would hold number 2 and nobody number 3.
    EXPECT_EQ(league.Lines("Gauche"), (SkaterLines{2, 2, 2, 1}));
    EXPECT_EQ(league.Lines("Droit"), (SkaterLines{3, 3, 0, 3}));
    // The slots must agree with the file after the failure, not with the move that was attempted.
    EXPECT_EQ(s->SlotName(2), "Gauche");
    EXPECT_EQ(s->SlotName(3), "Droit");
}

TEST_F(frmTriosTest, APressOnTheListDragsOnlyWhatTheModeAccepts)
{
    league.Skater("Avant", "C", 60, {1});
    league.Skater("Arrière", "D", 70, {4});
    auto s = Open();
    // The attack lines take forwards only and the defence lines defencemen only. In the other
    // three modes the rows try a man whom one of those two would turn away.
    struct Case {
        int mode;
        const char* nom;
        bool drags;
    } cases[] = {{0, "Arrière", false}, {0, "Avant", true},  {1, "Avant", false}, {1, "Arrière", true},
                 {2, "Arrière", true},  {3, "Avant", true},  {4, "Arrière", true}};
    for (const Case& c : cases) {
        // No drop follows an accepted press here, so the flag is put back by hand before the next
        // case.
        s->DragStarted = false;
        s->Combo1->setCurrentIndex(c.mode);
        EXPECT_EQ(s->List1_MouseDown(RowPoint(*s, QString::fromUtf8(c.nom))), c.drags) << c.mode << c.nom;
        EXPECT_EQ(s->DragStarted, c.drags);
        // The dragged name is looked at only after an accepted press; a refused one promises
        // nothing about it.
        if (c.drags) {
            EXPECT_EQ(s->DraggedName, QString::fromUtf8(c.nom));
        }
    }
    // Below the last line nothing is pressed.
    s->DragStarted = false;
    // Two players fill only the top of the list, so a point just above its lower edge touches no
    // line.
    EXPECT_FALSE(s->List1_MouseDown(QPoint(5, s->List1->viewport()->height() - 2)));
    EXPECT_FALSE(s->DragStarted);
}

TEST_F(frmTriosTest, EnterOnASlotPlacesTheSelectedPlayerAsADragWould)
{
    // The points only fix the order of the list; the moves depend on the line numbers.
    league.Skater("Ailier", "LW", 60, {7, 0, 0, 5}, {{"CurPoints", 9}});
    league.Skater("Réserviste", "LW", 50, {20}, {{"CurPoints", 5}});
    league.Skater("Arrière", "D", 40, {4}, {{"CurPoints", 1}});
    auto s = Open();
    s->List1->setCurrentRow(Row(*s, "Réserviste"));
    // Picture[4] is slot 5, which stands for number 7 on the attack lines, Ailier's place.
    s->Picture[4]->setFocus();
    QTest::keyClick(s->Picture[4], Qt::Key_Return);
    EXPECT_EQ(s->SlotName(5), "Réserviste");
    EXPECT_EQ(league.Lines("Réserviste"), (SkaterLines{7, 0, 0, 5}));
    // The same result as the drag from the list: the displaced winger loses his shoot-out place
    // and becomes the first extra, 19.
    EXPECT_EQ(league.Lines("Ailier"), (SkaterLines{19, 0, 0, 0}));
    // A defenceman goes on no forward line, by keyboard either.
    s->List1->setCurrentRow(Row(*s, "Arrière"));
    // Space does the same as Enter, and the keyboard keeps to the rule that the mouse follows.
    QTest::keyClick(s->Picture[0], Qt::Key_Space);
    EXPECT_EQ(s->SlotName(1), "Vide");
    EXPECT_EQ(league.Lines("Arrière").normal, 4);
}

TEST_F(frmTriosTest, TheListHoldsTheWeeksSkatersAndStatistics)
{
    // The four goal counts differ on purpose: the number shown, 1 to 4, tells which of the four
    // fields the screen read for that week.
    const Fields stats{{"LastButs", 1}, {"MonthButs", 2}, {"CurButs", 3}, {"PlayOffsButs", 4}};
    // Adds the statistics to a player's own fields. The parameter is a copy, so the shared list
    // stays as it is.
    auto with = [&](Fields f) {
        f.insert(f.end(), stats.begin(), stats.end());
        return f;
    };
    league.Skater("Habillé", "C", 60, {1}, with({}));
    league.Skater("Sans place", "C", 60, {0}, with({}));
    // Blessé and Ferme trade places with the week: in weeks 2 and 5 the farm player is listed and
    // the injured one is not, in weeks 60 and 95 it is the reverse. Sans place has number 0 and is
    // listed in each of them.
    league.Skater("Blessé", "C", 60, {2}, with({{"Injury", true}}));
    league.Skater("Ferme", "C", 60, {23}, with({}));
    struct Case {
        int week;
        QStringList names;
        const char* goals;
    } cases[] = {
        {5, {"Ferme", "Habillé", "Sans place"}, "2"},
        {2, {"Ferme", "Habillé", "Sans place"}, "1"},
        {60, {"Blessé", "Habillé", "Sans place"}, "3"},
        {95, {"Blessé", "Habillé", "Sans place"}, "4"},
    };
    for (const Case& c : cases) {
        ::Run.CurrentRound = c.week;
        // The screen is opened again for each week, so that the list is filled for the week just
        // set.
        auto s = Open();
        QStringList names = Names(*s);
        // The players are level in points, so the names are sorted here and the check does not
        // lean on how ties fall.
        names.sort();
        EXPECT_EQ(names, c.names) << c.week;
        EXPECT_EQ(Column(*s, "Habillé", 5), c.goals) << c.week;
        EXPECT_EQ(s->List1->currentRow(), 0);
    }
}

TEST_F(frmTriosTest, HeaderClicksSortDescendingWithTiesByNameAndPosByPosition)
{
    // Bravo and Alpha tie at 5 goals, which brings out the order by name, while the points 9, 5
    // and 1 give a different order on opening.
    league.Skater("Bravo", "LW", 60, {1}, {{"CurButs", 5}, {"CurPoints", 9}});
    league.Skater("Alpha", "RW", 60, {2}, {{"CurButs", 5}, {"CurPoints", 1}});
    league.Skater("Charlie", "C", 60, {3}, {{"CurButs", 9}, {"CurPoints", 5}, {"ContRond", 20}});
    auto s = Open();
    // Opened sorted by points.
    EXPECT_EQ(Names(*s), QStringList({"Bravo", "Charlie", "Alpha"}));
    QTest::mouseClick(s->Label25, Qt::LeftButton);
    EXPECT_EQ(Names(*s), QStringList({"Charlie", "Alpha", "Bravo"}));
    // Positions sort upwards, C, LW, RW, unlike the statistics.
    s->Label13_Click();
    EXPECT_EQ(Names(*s), QStringList({"Charlie", "Bravo", "Alpha"}));

    // Attributes: captions, tooltips, grades, and the list sorted by puck control.
    EXPECT_EQ(s->Label18->text(), "Ga");
    // The second choice turns the same columns from statistics to attributes, so captions,
    // tooltips and contents change together.
    s->Combo7->setCurrentIndex(1);
    EXPECT_EQ(s->Label18->text(), "LF");
    EXPECT_EQ(s->Label18->toolTip(), "Lancer Frappé");
    EXPECT_EQ(s->Label30->text(), "CR");
    // Charlie leads because he alone was given a ContRond, 20, which shows as A++ in column 7;
    // Bravo has none and shows dashes.
    EXPECT_EQ(Names(*s).front(), "Charlie");
    EXPECT_EQ(Column(*s, "Charlie", 7), "A++");
    EXPECT_EQ(Column(*s, "Bravo", 7), "---");
    // Going back must restore both the captions and the tooltips of the statistics.
    s->Combo7->setCurrentIndex(0);
    EXPECT_EQ(s->Label33->text(), "BAN");
    EXPECT_EQ(s->Label33->toolTip(), "Buts marqués en avantage numérique");
}

TEST_F(frmTriosTest, SelectingALineShowsTheGradesAndPlaysTheMood)
{
    league.WriteFile("Musique/PlayerCold.mp3", "ID3");
    league.WriteFile("Musique/Fire.mp3", "ID3");
    // With 9 points Froid is the first line, so he is selected as soon as the list is filled and
    // his sound comes without a click.
    league.Skater("Froid", "C", 60, {1}, {{"Emotion", -2}, {"LancerFrap", 20}, {"TirPoig", 0}, {"CurPoints", 9}});
    league.Skater("Calme", "C", 60, {2}, {{"Emotion", 0}, {"CurPoints", 5}});
    league.Skater("Chaud", "C", 60, {3}, {{"Emotion", 1}, {"CurPoints", 1}});
    // Cleared before the screen opens, so that the counts below start from nothing.
    audio.clear();
    auto s = Open();
    // The first line is selected on filling: Froid.
    EXPECT_TRUE(s->List1->toolTip().startsWith(QStringLiteral("Lancer frappé :A++, Poignet :---, Revers :")));
    // Leaves out the events of other channels, such as music, which would upset the counts.
    auto effects = [&] {
        std::vector<RecordingAudio::Event> e;
        for (const auto& ev : audio.events())
            if (ev.channel == AudioChannel::Effect)
                e.push_back(ev);
        return e;
    };
    // One event means that filling the list selected a player once; a second selection would add
    // events here.
    ASSERT_EQ(effects().size(), 1u);
    EXPECT_TRUE(effects()[0].file.endsWith("Musique/PlayerCold.mp3"));
    // An Emotion of 0 has no sound of its own, but the one still running for the previous player
    // must stop.
    s->List1->setCurrentRow(Row(*s, "Calme"));
    EXPECT_EQ(effects().size(), 2u);  // a stop of the last effect, nothing played
    EXPECT_EQ(effects().back().verb, RecordingAudio::Verb::Stop);
    s->List1->setCurrentRow(Row(*s, "Chaud"));
    EXPECT_EQ(effects().back().verb, RecordingAudio::Verb::Play);
    EXPECT_TRUE(effects().back().file.endsWith("Musique/Fire.mp3"));
}

TEST_F(frmTriosTest, RanksAndAverageAgeAsShown)
{
    struct Case {
        int rank;
        const char* text;
    } cases[] = {{1, "1er"}, {2, "2ème"}, {3, "3e"}, {17, "17e"}, {30, "30e"}};
    // 1 and 2 have endings of their own; 3, 17 and 30 share the plain "e".
    for (const Case& c : cases)
        EXPECT_EQ(RankText(c.rank), QString::fromUtf8(c.text));
    // The stored age is a total for 24 players: 624 / 24 = 26,0 and 600 / 24 = 25,0, with a
    // decimal comma.
    EXPECT_EQ(AverageAgeText(624), QStringLiteral("26,0 ans"));
    EXPECT_EQ(AverageAgeText(600), QStringLiteral("25,0 ans"));

    auto s = Open();
    // The ranks change after the screen has opened, so the labels can only be right if they are
    // read again.
    league.Update("tblTeam", {{"OffenseRank", 1}, {"GoaliesRank", 2}, {"AgeRank", 30}, {"Age", 624}}, "Equipe = ?",
                  {LinesLeague::Club});
    s->Combo1->setCurrentIndex(2);  // each mode change reads the ranks
    EXPECT_EQ(s->lblOffense->text(), "1er");
    EXPECT_EQ(s->lblGoalies->text(), "2ème");
    EXPECT_EQ(s->lblAge->text(), "30e");
    EXPECT_EQ(s->lblAverage->text(), "26,0 ans");
}

TEST_F(frmTriosTest, TheGamePlanIsWrittenAsSoonAsItIsChosen)
{
    auto s = Open();
    // The entry is looked up by its text, so the test does not depend on the order of the choices.
    s->Combo2->setCurrentIndex(s->Combo2->findText("Trappe"));
    s->Combo3->setCurrentIndex(s->Combo3->findText("Formation parapluie"));
    s->Combo6->setCurrentIndex(s->Combo6->findText("Très défensif"));
    auto field = [&](const char* f) { return league.Get("tblTeam", f, "Equipe = ?", {LinesLeague::Club}).toString(); };
    EXPECT_EQ(field("PlanMatch"), "Trappe");
    EXPECT_EQ(field("StratAN"), "Formation parapluie");
    EXPECT_EQ(field("StratFin"), "Très défensif");
    // Choosing in three combos must not write the fields of the others.
    EXPECT_EQ(field("StratDebut"), "");
    // Another club's row is untouched.
    EXPECT_EQ(league.Get("tblTeam", "PlanMatch", "Equipe = ?", {QStringLiteral("Boston")}).toString(), "");
}

TEST_F(frmTriosTest, TheFactsStripLosesOneCharacterATickAndDrawsAgainAtTheLast)
{
    // Opening the screen uses exactly one draw, for its first fact; the check below would notice a
    // draw left over.
    ScriptedRandom random{0.0f};
    auto s = Open();
    EXPECT_EQ(random.remaining(), 0u);
    // The texts are replaced by known ones: the first and last entries filled, the rest empty.
    s->Facts = {};
    s->Facts[0] = QStringLiteral("Abc");
    s->Facts[19] = QStringLiteral("Fin");
    // A draw of 0 picks Facts[0], and 0.98 further down picks Facts[19], the two ends of the
    // array.
    random.push({0.0f});
    s->InitScrolling();
    // Three blanks are added to the text, so a strip of six characters takes five ticks to come
    // down to one.
    EXPECT_EQ(s->lblFacts->text(), "Abc   ");
    const QStringList steps{"bc   ", "c   ", "   ", "  ", " "};
    for (const QString& expected : steps) {
        s->Timer1_Timer();
        EXPECT_EQ(s->lblFacts->text(), expected);
    }
    // One character left: the next tick draws entry 20.
    random.push({0.98f});
    s->Timer1_Timer();
    EXPECT_EQ(s->lblFacts->text(), "Fin   ");
    EXPECT_EQ(random.remaining(), 0u);

    // An empty entry does not stall the strip: the next tick draws again.
    random.push({0.5f});
    // 0.5 falls on one of the cleared entries, so the strip starts out empty.
    s->InitScrolling();
    EXPECT_EQ(s->lblFacts->text(), "");
    random.push({0.0f});
    s->Timer1_Timer();
    EXPECT_EQ(s->lblFacts->text(), "Abc   ");
}

TEST_F(frmTriosTest, TheCardButtonOpensTheSelectedPlayersCardAndSuspendsTheHover)
{
    league.Skater("Premier", "C", 60, {1}, {{"CurPoints", 9}});
    league.Skater("Second", "C", 60, {2}, {{"CurPoints", 1}});
    // Any card registered earlier is taken out, so that the first half runs without one.
    UnregisterScreen("frmCarteJoueur");
    auto s = Open();
    s->List1->setCurrentRow(Row(*s, "Second"));

    // No card in this desk yet: nothing opens and the hover goes on.
    s->cmdCard_Click();
    // The player and the caller are noted in Run even though no card can open; only LineCardOpen
    // waits for a real one.
    EXPECT_EQ(::Run.PlayerName, "Second");
    EXPECT_EQ(::Run.CallerTag, "Trios");
    EXPECT_EQ(::Run.MainRecordset["Nom"].toString(), "Second");
    EXPECT_FALSE(::Run.LineCardOpen);
    // Moving over slot 1 selects its player in the list, which shows that the hover still works.
    s->Picture_MouseMove(1);
    EXPECT_EQ(ListLineName(s->List1->currentItem()->text()), "Premier");

    QString cardSaw;
    // The factory reads the record while the card is being made, which proves that MainRecordset
    // stands on the chosen player before the screen exists, not just after.
    RegisterScreen("frmCarteJoueur", [&] {
        cardSaw = ::Run.MainRecordset["Nom"].toString();
        return new QWidget;
    });
    s->List1->setCurrentRow(Row(*s, "Second"));
    s->cmdCard_Click();
    EXPECT_EQ(cardSaw, "Second");
    EXPECT_TRUE(::Run.LineCardOpen);
    // With a card open the same movement must leave the selection on Second; otherwise the list
    // would drift away from the player on the card.
    s->Picture_MouseMove(1);
    EXPECT_EQ(ListLineName(s->List1->currentItem()->text()), "Second");
    UnloadChildScreens();
    // The factory holds a reference to the local cardSaw, so it must leave the registry before
    // this test ends.
    UnregisterScreen("frmCarteJoueur");
}

TEST_F(frmTriosTest, TheBuilderButtonAsksByTheWeekAndShowsTheNewLines)
{
    const QString title = QStringLiteral("Confirmation Éditer les lignes");
    const QString camp = QStringLiteral(
        "Voulez-vous éditer vos lignes en étant optimisées pour le camp d'entraînement ? (Si vous cliquez non, elles "
        "seront éditées en étant optimisées comme pour la saison régulière)");
    // A centre strong now and one for later.
    league.Skater("Vétéran", "C", 80, {21}, {{"Potentiel", 40}});
    league.Skater("Recrue", "C", 60, {20}, {{"Potentiel", 95}});
    struct Case {
        int week;
        MsgAnswer answer;
        const char* question;
        int veteran, rookie;
    } cases[] = {
        {5, MsgAnswer::Cancel, "camp", 21, 20},
        {5, MsgAnswer::Yes, "camp", 6, 1},
        {5, MsgAnswer::No, "camp", 1, 6},
        {30, MsgAnswer::No, "season", 21, 20},
        {30, MsgAnswer::Yes, "season", 1, 6},
    };
    // Yes at the camp builds by potential and gives Recrue 1. No at the camp and Yes in the season
    // build by present strength and give Vétéran 1. The other man gets 6, the second line's
    // centre.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.week << " " << c.question << " " << int(c.answer));
        // An earlier case may have moved both men, so they go back to their extra numbers before
        // the screen opens.
        league.Update("tblJoueurs", {{"LineNormal", 21}}, "Nom = ?", {QStringLiteral("Vétéran")});
        league.Update("tblJoueurs", {{"LineNormal", 20}}, "Nom = ?", {QStringLiteral("Recrue")});
        ::Run.CurrentRound = c.week;
        auto s = Open();
        // Starts from the shoot-out, so that a return to the attack lines can be told from a
        // screen left alone.
        s->Combo1->setCurrentIndex(4);
        dialogs.expectBox(c.answer, title,
                          QString::fromUtf8(c.question) == "camp"
                              ? camp
                              : QStringLiteral("Êtes-vous sûr de vouloir éditer les lignes automatiquement ?"));
        QTest::mouseClick(s->Command1, Qt::LeftButton);
        EXPECT_EQ(league.Lines("Vétéran").normal, c.veteran);
        EXPECT_EQ(league.Lines("Recrue").normal, c.rookie);
        // Before week 8 both Yes and No build, and only Cancel leaves the lines alone; later, only
        // Yes builds.
        const bool built = c.answer == MsgAnswer::Yes || (c.week < 8 && c.answer == MsgAnswer::No);
        EXPECT_EQ(s->LineMode, built ? "Lignes d'attaque" : "Fusillade");
        if (built) {
            // Number 1 is slot 1, so the slot must name whichever man the file now holds there.
            EXPECT_EQ(s->SlotName(1), c.veteran == 1 ? "Vétéran" : "Recrue");
        }
    }
}
