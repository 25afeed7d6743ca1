/*
 * Drives the two search screens and the hot-players board through their real widgets, over a small
 * league of three skaters and two goalies. The card, trade and contract screens are replaced by
 * plain widgets whose factories record the run state at the moment of opening, so a test can check
 * both which screen was opened and what it was handed. Dialogs, music and random draws go through
 * scripted or recording helpers. An expected dialog or draw has to be set up before the click that
 * uses it.
 */
#include "TestLeague.h"

#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "stats/SearchScreens.h"
#include "stats/frmCoinChaud.h"
#include "stats/frmFindGoalie.h"
#include "stats/frmFindPlayer.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedRandom.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// What a screen of another subsystem saw of the run state when it was opened.
struct Opened {
    // Copies taken at opening time, so later changes to the run state do not alter what a test
    // compares.
    QString screen, playerName, callerTag, targetTeam, tradeMode, contractMode;
};

// Texts in display order, so a comparison checks the sorting as well as the content.
QStringList Rows(QListWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

// Compares the end of the path, because the league's folder comes before the file name.
bool MusicEvent(const RecordingAudio& audio, RecordingAudio::Verb verb, const QString& file)
{
    return std::any_of(audio.events().begin(), audio.events().end(), [&](const RecordingAudio::Event& e) {
        return e.verb == verb && e.file.endsWith(file);
    });
}

class SearchScreens : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The first club is the user's own: its players cannot be fetched, while those of the
        // second lead to a trade.
        league.AddTeam("Montreal", {{"Negociation", 10}, {"Influence", 10}});
        league.AddTeam("Washington");
        league.SetSettings({{"Year", 1}, {"MaxPlafond", 50000000.0}});
        league.SetLeagueInfos({{"OpenFreeAgents", false}});
        // The weekly figures give the board a known order: 9, then 5 for the goalie, then 3. This
        // is also the one player given a match this week, so his line shows statistics where the
        // others read "aucune activité".
        league.AddSkater("Ovechkine", "Washington", "LW", {{"Age", 26}, {"WeekStar", 9}, {"WeekMatch", 1}});
        league.AddSkater("Kovalev", "Montreal", "RW", {{"Age", 34}, {"WeekStar", 3}});
        // The club "FA" marks a free agent, for whom go-get leads to a contract offer instead of a
        // trade.
        league.AddSkater("Orr", "FA", "D", {{"Age", 24}, {"Experience", 6}});
        league.AddGoalie("Holtby", "Washington", {{"WeekStar", 5}});
        league.AddGoalie("Hasek", "FA", {{"Age", 36}, {"Experience", 14}});
        league.WriteFile("Musique/Rechercher.mp3", "ID3");
        league.WriteFile("Musique/CoinChaud.mp3", "ID3");
        ::Run.UserTeam = "Montreal";
        ::Run.CurrentRound = 30;
        RegisterSearchScreens();
        for (const char* name : {"frmCarteJoueur", "frmCarteGardien", "frmTrade", "frmOffrirContrat"}) {
            // The factory runs when the screen is opened, which is when the calling screen must
            // already have filled the run state. The name is captured as a pointer to a string
            // literal, so it outlives the loop.
            RegisterScreen(name, [this, name] {
                opened.push_back({name, ::Run.PlayerName, ::Run.CallerTag, ::Run.TargetTeam, ::Run.TradeMode,
                                  ::Run.ContractMode});
                auto* w = new QWidget;
                w->setObjectName(name);
                return w;
            });
        }
    }
    void TearDown() override
    {
        // Screens are unloaded while the fixture still exists. The names are then unregistered
        // because their factories hold a pointer to this fixture, which would dangle in the next
        // test.
        UnloadChildScreens();
        for (const char* name : {"frmCarteJoueur", "frmCarteGardien", "frmTrade", "frmOffrirContrat"})
            UnregisterScreen(name);
    }
    template <typename T>
    T* child(QWidget* screen, const char* name)
    {
        // ASSERT cannot be used in a function that returns a value, so a missing child is reported
        // by name and null is returned to the caller.
        T* w = screen->findChild<T*>(name);
        EXPECT_TRUE(w) << name;
        return w;
    }
    // A search screen opened as the menu opens it.
    QPointer<FindScreen> openSearch(const char* name)
    {
        // The cast gives null for a screen of another type, and the QPointer turns null if the
        // screen is deleted, which the closing tests rely on.
        return qobject_cast<FindScreen*>(ShowMenuScreen(name));
    }

    TestLeague league;
    ScriptedDialogs dialogs;
    RecordingAudio audio;
    std::vector<Opened> opened;
};

TEST_F(SearchScreens, RegisteredUnderTheirNamesWithTheirCaptions)
{
    const std::pair<const char*, const char*> cases[] = {
        {"frmFindPlayer", "Rechercher un joueur..."},
        {"frmFindGoalie", "Rechercher un gardien..."},
        {"frmCoinChaud", "Le Coin Chaud !"},
    };
    for (const auto& [name, caption] : cases) {
        // The caller owns a screen made this way; it is not opened through the menu, so it is
        // deleted here.
        std::unique_ptr<QWidget> w(CreateScreen(name));
        ASSERT_TRUE(w) << name;
        EXPECT_EQ(w->objectName(), name);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(caption));
    }
    std::unique_ptr<QWidget> player(CreateScreen("frmFindPlayer"));
    EXPECT_EQ(player->size(), QSize(782, 504));
    std::unique_ptr<QWidget> goalie(CreateScreen("frmFindGoalie"));
    // Combo5 holds the position group, which has no use for goalies; that one box is the
    // difference between 22 and 23.
    EXPECT_FALSE(goalie->findChild<QComboBox*>("Combo5"));
    EXPECT_EQ(goalie->findChildren<QComboBox*>().size(), 22);
    EXPECT_EQ(player->findChildren<QComboBox*>().size(), 23);
}

TEST_F(SearchScreens, SearchResetAndTheOpeningState)
{
    auto screen = openSearch("frmFindPlayer");
    ASSERT_TRUE(screen);
    EXPECT_TRUE(MusicEvent(audio, RecordingAudio::Verb::Play, "Rechercher.mp3"));
    for (QComboBox* combo : screen->findChildren<QComboBox*>()) {
        EXPECT_EQ(combo->currentIndex(), 0) << combo->objectName().toStdString();
        // The first entry is a single space, not an empty text, and stands for no criterion.
        EXPECT_EQ(combo->currentText(), " ");
    }
    // The clubs follow the blank entry, so the first club is at index 1.
    EXPECT_EQ(child<QComboBox>(screen, "Combo4")->itemText(1), "Montreal");
    auto* list = child<QListWidget>(screen, "List1");
    auto* name = child<QLineEdit>(screen, "Text1");

    // Enter in an empty name box lists everybody.
    QTest::keyClick(name, Qt::Key_Return);
    // The rows keep the order in which the players were added, not the alphabetical one, and the
    // first row becomes current. Other tests pick their player by this order.
    EXPECT_EQ(Rows(list), (QStringList{"Ovechkine (Washington)", "Kovalev (Montreal)", "Orr (FA)"}));
    EXPECT_EQ(list->currentRow(), 0);

    // The name is matched without regard to case and anywhere inside it, so "ov" finds both
    // Ovechkine and Kovalev. The age bound of 30 then drops the first, aged 26, and keeps the
    // second, aged 34.
    QTest::keyClicks(name, "ov");
    child<QComboBox>(screen, "Combo20")->setCurrentText("30 ans");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(Rows(list), QStringList{"Kovalev (Montreal)"});

    // Nothing found: the message, and the previous rows are gone.
    dialogs.expectBox(MsgAnswer::OK, QString("Aucun résultat"),
                      QString("Vos arguments de recherche n'ont donné aucun résultat."));
    // The name and the other age box are still set, so this criterion is added to them and no
    // player is left.
    child<QComboBox>(screen, "Combo3")->setCurrentText("20 ans");
    QTest::mouseClick(child<QPushButton>(screen, "Command2"), Qt::LeftButton);
    EXPECT_EQ(list->count(), 0);

    // The reset empties the name, the boxes and the list, and does not run a new search: an empty
    // search would have listed three rows.
    QTest::mouseClick(child<QPushButton>(screen, "Command3"), Qt::LeftButton);
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_EQ(child<QComboBox>(screen, "Combo20")->currentIndex(), 0);
    EXPECT_EQ(child<QComboBox>(screen, "Combo3")->currentIndex(), 0);
    EXPECT_EQ(list->count(), 0);
}

TEST_F(SearchScreens, ALongRowGoesOnTwoLinesRatherThanBeingCut)
{
    // Added before the screen opens, with a name and a club long enough to overflow the list.
    league.AddSkater("Jean-Sébastien Bélanger-Lapointe", "Prospect Washington", "C", {{"Age", 19}});
    auto screen = openSearch("frmFindPlayer");
    ASSERT_TRUE(screen);
    screen->show();
    auto* list = child<QListWidget>(screen, "List1");
    QTest::keyClicks(child<QLineEdit>(screen, "Text1"), "Lapointe");
    QTest::keyClick(child<QLineEdit>(screen, "Text1"), Qt::Key_Return);
    ASSERT_EQ(Rows(list), QStringList{"Jean-Sébastien Bélanger-Lapointe (Prospect Washington)"});
    // Lets pending layout work finish, since the row is measured from its real geometry.
    QApplication::processEvents();
    const QRect row = list->visualItemRect(list->item(0));
    const QFontMetrics metrics(list->font());
    // Without this condition the checks below could pass on a row that never needed to wrap.
    ASSERT_GT(metrics.horizontalAdvance(list->item(0)->text()), list->viewport()->width()) << "the case needs a long row";
    // The row stays inside the list's width and is tall enough for its text wrapped there.
    EXPECT_LE(row.right(), list->viewport()->width());
    // Wraps the text by the font's own metrics, in the row's width less 6 pixels. The height of
    // 1000 is only room to grow, so the result is the height the text needs.
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, row.width() - 6, 1000), Qt::TextWordWrap, list->item(0)->text());
    EXPECT_GE(row.height(), wrapped.height()) << row.height() << " for " << wrapped.height();
    // Two lines at least, within 2 pixels: with a line spacing of 16 the row must be 30 high or
    // more.
    EXPECT_GE(row.height(), 2 * metrics.lineSpacing() - 2);
    EXPECT_TRUE(list->wordWrap());
    EXPECT_EQ(list->textElideMode(), Qt::ElideNone);
}

TEST_F(SearchScreens, CardLinkByButtonOrDoubleClick)
{
    auto screen = openSearch("frmFindPlayer");
    auto* list = child<QListWidget>(screen, "List1");
    // Without a selected row, nothing opens.
    QTest::mouseClick(child<QPushButton>(screen, "Command1"), Qt::LeftButton);
    EXPECT_TRUE(opened.empty());

    // A search without criteria lists the three skaters, which puts Kovalev on row 1.
    child<QPushButton>(screen, "Command2")->click();
    list->setCurrentRow(1);
    QTest::mouseClick(child<QPushButton>(screen, "Command1"), Qt::LeftButton);
    // The signal is emitted directly, so the test covers the link to the card without depending on
    // mouse positions.
    emit list->itemDoubleClicked(list->item(1));
    ASSERT_EQ(opened.size(), 2u);
    for (const Opened& o : opened) {
        EXPECT_EQ(o.screen, "frmCarteJoueur");
        EXPECT_EQ(o.playerName, "Kovalev");
        EXPECT_EQ(o.callerTag, "FindPlayer");
    }
    // The shared recordset is left on the chosen player as well as his name.
    EXPECT_EQ(::Run.MainRecordset["Nom"].toString(), "Kovalev");
    EXPECT_EQ(Rows(list).size(), 3);  // the list stays as it was beneath the card

    // The goalie search opens the goalie card, never the player card.
    opened.clear();
    auto goalies = openSearch("frmFindGoalie");
    QTest::keyClicks(child<QLineEdit>(goalies, "Text1"), "has");
    QTest::keyClick(child<QLineEdit>(goalies, "Text1"), Qt::Key_Return);
    // No row is chosen by the test: the search has made its first result current, and the button
    // uses it.
    child<QPushButton>(goalies, "Command1")->click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, "frmCarteGardien");
    EXPECT_EQ(opened[0].playerName, "Hasek");
    // Both searches pass the same tag, so the caller cannot be told apart by it.
    EXPECT_EQ(opened[0].callerTag, "FindPlayer");
}

TEST_F(SearchScreens, GoGetOfARosteredPlayerClosesTheSearchForTheTradeScreen)
{
    auto screen = openSearch("frmFindGoalie");
    child<QPushButton>(screen, "Command2")->click();
    ASSERT_EQ(child<QListWidget>(screen, "List1")->currentItem()->text(), "Holtby (Washington)");
    // Forgets the music started on opening, so that the stop found below comes from the closing.
    audio.clear();
    ::Run.ScreenOpen = false;
    child<QPushButton>(screen, "Command4")->click();
    // Closing and opening the trade screen may pass through the event loop, so pending events are
    // handled before the checks.
    QApplication::processEvents();
    // Either outcome is accepted: the screen deleted, or still alive but hidden.
    EXPECT_TRUE(screen.isNull() || !screen->isVisible());
    EXPECT_TRUE(MusicEvent(audio, RecordingAudio::Verb::Stop, "Rechercher.mp3"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, "frmTrade");
    EXPECT_EQ(opened[0].targetTeam, "Washington");
    EXPECT_EQ(opened[0].tradeMode, "FindPlayer");
    EXPECT_EQ(opened[0].playerName, "Holtby");
    // Set to false before the click, so true here shows that the trade screen counts as open after
    // the search has closed.
    EXPECT_TRUE(::Run.ScreenOpen);
    EXPECT_TRUE(FindLoadedScreen("frmTrade"));

    // Opened again, then closed by a menu: the mark was cleared, no trade screen.
    opened.clear();
    auto again = openSearch("frmFindGoalie");
    // The mark asks for the trade screen when the search closes. Were it kept from the first time,
    // closing by the menu below would open a trade nobody asked for.
    EXPECT_EQ(again->TradeOnClose, 0);
    ShowMenuScreen("frmCoinChaud");
    QApplication::processEvents();
    EXPECT_TRUE(again.isNull() || !again->isVisible());
    EXPECT_TRUE(opened.empty());
}

TEST_F(SearchScreens, GoGetOfAFreeAgentOpensTheOfferAboveTheSearch)
{
    auto screen = openSearch("frmFindPlayer");
    auto* list = child<QListWidget>(screen, "List1");
    child<QPushButton>(screen, "Command2")->click();
    // Row 2 is Orr, the free agent among the skaters.
    list->setCurrentRow(2);
    // Fixes the draw so that the free agent's answer does not depend on chance.
    ScriptedRandom draw{0.5f};
    child<QPushButton>(screen, "Command4")->click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, "frmOffrirContrat");
    EXPECT_EQ(opened[0].contractMode, "FindPlayer");
    EXPECT_EQ(opened[0].callerTag, "FindPlayer");
    EXPECT_EQ(opened[0].playerName, "Orr");
    // Unlike the trade, the offer leaves the search open beneath it, so the closing mark must stay
    // at 0.
    EXPECT_TRUE(screen && screen->isVisible());
    EXPECT_EQ(screen->TradeOnClose, 0);
}

TEST_F(SearchScreens, GoGetRefusalsShowTheirMessageAndKeepTheList)
{
    auto screen = openSearch("frmFindPlayer");
    auto* list = child<QListWidget>(screen, "List1");
    child<QPushButton>(screen, "Command2")->click();
    // Row 1 is Kovalev, who plays for the user's own club.
    list->setCurrentRow(1);
    dialogs.expectBox(MsgAnswer::OK, QString("Erreur Aller Chercher"), QString("Ce joueur vous appartient déjà"));
    child<QPushButton>(screen, "Command4")->click();

    ::Run.CurrentRound = 71;
    // The same free agent got an offer at round 30 in the test above; at round 71 the deadline has
    // passed and he is refused too.
    list->setCurrentRow(2);
    dialogs.expectBox(MsgAnswer::OK, QString("Erreur Aller Chercher"),
                      QString("Malheureusement, la date limite pour les échanges est passée. Vous devez attendre à "
                              "l'an prochain !"));
    child<QPushButton>(screen, "Command4")->click();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->currentRow(), 2);

    // Without a selected row, no message.
    list->clearSelection();
    // Clearing the selection alone leaves a current item in Qt, so that is removed as well.
    list->setCurrentItem(nullptr);
    child<QPushButton>(screen, "Command4")->click();
}

// ---- Hot-players board ----

TEST_F(SearchScreens, HotBoardFollowsItsThreeChoices)
{
    ::Run.CurrentRound = 5;
    // Opened at week 5, early enough for the vote ranking to have no lines yet.
    QPointer<QWidget> board = ShowMenuScreen("frmCoinChaud");
    ASSERT_TRUE(board);
    EXPECT_TRUE(MusicEvent(audio, RecordingAudio::Verb::Play, "CoinChaud.mp3"));
    auto* ranking = child<QComboBox>(board, "Combo1");
    auto* area = child<QComboBox>(board, "Combo2");
    auto* position = child<QComboBox>(board, "Combo3");
    auto* list = child<QListWidget>(board, "List1");
    EXPECT_EQ(ranking->count(), 4);
    EXPECT_EQ(area->count(), 5);
    // Three general areas come before the clubs, so the first club is at index 3; with the
    // league's two clubs that makes five entries.
    EXPECT_EQ(area->itemText(3), "Montreal");
    EXPECT_EQ(position->count(), 8);
    for (QComboBox* c : {ranking, area, position})
        EXPECT_EQ(c->currentIndex(), 0);
    // Skaters and goalies share one board, ordered by their week's stars: 9, 5, 3, then the two
    // free agents, who were given none.
    EXPECT_EQ(Rows(list), (QStringList{"Ovechkine, Washington (0B, 0A, +0 en 1M)", "Holtby, Washington (aucune activité)",
                                       "Kovalev, Montreal (aucune activité)", "Orr, FA (aucune activité)",
                                       "Hasek, FA (aucune activité)"}));
    EXPECT_EQ(list->currentRow(), 0);

    // The vote ranking in week 5: an empty board; back to the week's, filled from the current choices.
    position->setCurrentIndex(7);
    // The goalie choice made just before must survive the empty vote board, as the rows after the
    // return to the week's ranking show.
    ranking->setCurrentIndex(2);
    EXPECT_EQ(list->count(), 0);
    ranking->setCurrentIndex(0);
    EXPECT_EQ(Rows(list), (QStringList{"Holtby, Washington (aucune activité)", "Hasek, FA (aucune activité)"}));
    // The area narrows the goalies already chosen, which removes the free agent.
    area->setCurrentIndex(area->findText("Washington"));
    EXPECT_EQ(Rows(list), QStringList{"Holtby, Washington (aucune activité)"});

    // The card of the selected line: the goalie card here.
    child<QPushButton>(board, "Command1")->click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, "frmCarteGardien");
    EXPECT_EQ(opened[0].playerName, "Holtby");
    EXPECT_EQ(opened[0].callerTag, "CoinChaud");
    // With all positions back and the club still Washington, the skater's 9 stars put him ahead of
    // the goalie's 5. The refill makes the first line current, so the button opens his card, of
    // the other kind.
    position->setCurrentIndex(0);
    child<QPushButton>(board, "Command1")->click();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].screen, "frmCarteJoueur");
    EXPECT_EQ(opened[1].playerName, "Ovechkine");

    // An empty board: the button does nothing.
    area->setCurrentIndex(area->findText("Montreal"));
    // The one Montreal player is a skater, so asking for its goalies empties the board.
    position->setCurrentIndex(7);
    EXPECT_EQ(list->count(), 0);
    child<QPushButton>(board, "Command1")->click();
    // The count stays at the two cards opened earlier.
    EXPECT_EQ(opened.size(), 2u);

    // Cleared so that the stop event can only come from closing the board.
    audio.clear();
    board->close();
    EXPECT_TRUE(MusicEvent(audio, RecordingAudio::Verb::Stop, "CoinChaud.mp3"));
}

}  // namespace
