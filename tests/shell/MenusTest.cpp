/*
 * Checks the main window's menus: their tree, which items are enabled, what each click opens or
 * refuses, and how the window closes. Light fake screens take the place of the real ones, and a
 * test judges a click by the screens left loaded, the boxes shown and the global ::Run. Screens
 * are registered before the window is made, because it settles the items' availability from the
 * registry; a later registration needs UpdateMenuAvailability. The window also obeys HideMainMenus
 * and ShowMainMenus, which lock closing and shortcuts.
 */
#include "desk/ScreenRegistry.h"
#include "ShellTestSupport.h"

#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/Desktop.h"
#include "shell/MDIForm1.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

namespace {

// The menu bar as a text: one line per item, indented by depth, "name|caption|shortcut";
// "-" for a separator; "(hidden)" for what never shows.
void dumpMenu(const QMenu* menu, int depth, QStringList& out)
{
    // Walks the actions in display order and goes down into each submenu right after its own line,
    // so the text keeps the order a user sees.
    for (const QAction* a : menu->actions()) {
        QString line = QString(depth, QLatin1Char(' '));
        if (a->isSeparator()) {
            line += QLatin1Char('-');
        } else {
            // For a submenu the name sits on the QMenu and not on the action that opens it, so it
            // is taken from there.
            const QString name = a->menu() ? a->menu()->objectName() : a->objectName();
            line += name + QLatin1Char('|') + a->text();
            if (!a->shortcut().isEmpty())
                line += QLatin1Char('|') + a->shortcut().toString(QKeySequence::PortableText);
        }
        // Outside the branch above, so that a hidden separator is marked as well: it comes out as
        // "- (hidden)".
        if (!a->isVisible())
            line += QStringLiteral(" (hidden)");
        out << line;
        if (a->menu())
            dumpMenu(a->menu(), depth + 1, out);
    }
}

// Each entry of the bar must open a menu, as top->menu() is used without a test. The entries
// themselves carry no indent; their items start at depth 1.
QStringList dumpMenuBar(const QMenuBar* bar)
{
    QStringList out;
    for (const QAction* top : bar->actions()) {
        QString line = top->menu()->objectName() + QLatin1Char('|') + top->text();
        if (!top->isVisible())
            line += QStringLiteral(" (hidden)");
        out << line;
        dumpMenu(top->menu(), 1, out);
    }
    return out;
}

// Transcribed from the desk's menu table.
const QStringList kMenuTree = {
    "mnuFichier|&Fichier",
    " mnuActionFile|&Générer votre fichier Actions !|Ctrl+L",
    " -",
    " mnuQuit|&Quitter|Ctrl+Q",
    "mnuTeam|&Équipe",
    " mnuLines|Faire les &trios|Ctrl+T",
    " mnuScheduleGoalie|&Scheduler les gardiens|Ctrl+S",
    " mnuAdvancedStrat|Stratégies de matchs avancées",
    " -",
    " mnuProfondeur|Profondeur",
    " mnuMinorLeague|Ligues &mineures|Ctrl+M",
    " mnuInjuries|Liste des &blessés|Ctrl+B",
    " mnuSuspensions|Suspensions",
    " -",
    " mnuCoach|Équipe d'&entraîneurs|Ctrl+E",
    " -",
    " mnuContrats|Contrats",
    " -",
    " mnuTrade|Proproser des échanges|Ctrl+D",
    " mnuDGCorner|Coin des DG's",
    " -",
    " mnuFreeAgents|&Agents libres|Ctrl+A",
    " -",
    " mnuSignProspect|Signer des prospects|Ctrl+P",
    " mnuPreparedraft|Expédier des éclaireurs|Ctrl+R",
    " -",
    " mnuGraphiques|Graphiques...",
    " -",
    " mnuResponsabilites|Responsabilités",
    "mnuPlay|Calendrier",
    " mnuCalendPreComp|Calendrier complet",
    " -",
    " mnuCalendPreTeam|Calendrier par équipe",
    " -",
    " mnuTree|Arbre des Éliminatoires",
    "mnuNewspaper|Journal",
    " mnuReadNews|Lire le journal|F1",
    " -",
    " mnuStandings|Classement",
    "  mnuAssoc|Par Association",
    "   mnuAssocEst|Association Est",
    "   -",
    "   mnuAssoOuest|Association Ouest",
    "  -",
    "  mnuDivision|Par Division...",
    "   mnuDivisionAtlantique|Division Atlantique",
    "   mnuDivisionNordEst|Division Nord-Est",
    "   mnuDivisionSudEst|Division Sud-Est",
    "   -",
    "   mnuDivisionNordOuest|Division Nord-Ouest",
    "   mnuDivisionCentrale|Division Centrale",
    "   mnuDivisionPacifique|Division Pacifique",
    " mnuLeagueLeaders|Meneurs individuels",
    "  mnuLeadersJoueurs|Joueurs",
    "  -",
    "  mnuLeadersGardiens|Gardiens",
    " mnuTeamLeaders|Meneurs Équipes|F4",
    " -",
    " mnuDistinctions|Joueurs semaine/mois|F5",
    " -",
    " mnuProspects|Prochain repêchage|F6",
    " -",
    " mnuTarrock|Le Coin à Tarrock Zolto",
    " -",
    " mnuFindPlayer|Rechercher...",
    "  FindPlayer|Un Joueur",
    "  -",
    "  mnuFindGoalie|Un Gardien",
    " -",
    " mnuCoinChaud|Le Coin Chaud !",
    " -",
    " mnuTermContracts|Contrats arrivant à terme",
    " -",
    " mnuPickProfile|Profil des choix",
    "mnuGMDesk|Bureau du DG",
    " mnuFinances|Finances|Shift+F1",
    " -",
    " mnuTeamMatchup|Confrontations|Shift+F3",
    " -",
    " mnuGMAttributes|Bureau du DG|Shift+F4",
    " mnuPresidentDesk|Bureau du Président|Shift+F5",
    "mnuArchives|Archives",
    " mnuTeamAnalysis|Analyse des équipes|Shift+F8",
    " mnuDraftHistory|Historique du repêchage|Shift+F9",
    " -",
    " mnuTrophy|Trophés/Records|Shift+F11",
    " - (hidden)",
    " mnuTradeHistory|Historique des transactions",
    "mnuOptions|Options",
    " mnuGameOptions|Options de jeu|Ctrl+Shift+F4",
    "mnuHelp|Aide",
    " mnuAbout|À propos...|Alt+Backspace",
    "mnuTest|Test (hidden)",
    " mnuUseless|Useless",
};

// The window is not made in SetUp: each test first registers the screens it needs, then calls
// makeForm. Members are destroyed in reverse order, so the window goes first, while the fake
// screens, the run and the league still exist.
class MenusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetUpLeague(league);
        ::Run.UserTeam = QStringLiteral("Montreal");
    }
    // Finds plain items only, since a submenu's name belongs to its QMenu. An unknown name gives a
    // null pointer.
    QAction* item(const char* name) { return form->findChild<QAction*>(QString::fromLatin1(name)); }
    // Gives a name only when exactly one screen is loaded. Otherwise the text is a count such as
    // "0 screens" or "2 screens", which matches no screen name and tells in a failure message what
    // was open.
    QString openScreen() const
    {
        const QList<QWidget*> screens = LoadedScreens();
        return screens.size() == 1 ? screens.front()->objectName() : QString::number(screens.size()) + " screens";
    }
    void makeForm() { form = std::make_unique<MDIForm1>(); }

    TestLeague league;
    ShellRun run;
    FakeScreens fakes;
    std::unique_ptr<MDIForm1> form;
};

}  // namespace

TEST_F(MenusTest, MenuTreeCaptionsAccessKeysAndShortcutsAreTheDesksOwn)
{
    makeForm();
    EXPECT_EQ(form->windowTitle(), "Orvalis 2013");
    const QStringList actual = dumpMenuBar(form->menuBar());
    // One comparison covers order, nesting, captions, access keys, shortcuts, separators and
    // hidden items. On a failure the whole actual tree is printed.
    EXPECT_EQ(actual, kMenuTree) << actual.join('\n').toStdString();
    // Each item is found under its own name, as the menu lock and the tests find them.
    for (const QString& name : MainMenuNames())
        EXPECT_NE(form->findChild<QMenu*>(name), nullptr) << name.toStdString();
}

TEST_F(MenusTest, WithEveryScreenOfTheDeskRegisteredNoItemWaitsForOne)
{
    RegisterAllScreens();
    makeForm();
    // An empty list means that each screen named by a menu item is found in the registry.
    EXPECT_EQ(form->MenuScreensNotRegistered(), QStringList{});
}

TEST_F(MenusTest, ItemsWithoutTheirScreenAreDisabledUntilItIsRegistered)
{
    RegisterAllScreens();
    // Hidden after the full registration, so these three screens are the only ones missing.
    fakes.hide("frmTrios");
    fakes.hide("frmScheduleGoalie");
    fakes.hide("frmScheduleGoalieCamp");
    makeForm();
    // One entry per missing screen, not per item: mnuScheduleGoalie appears twice because it can
    // open either of two screens.
    EXPECT_EQ(form->MenuScreensNotRegistered(),
              (QStringList{"mnuLines: frmTrios", "mnuScheduleGoalie: frmScheduleGoalie",
                           "mnuScheduleGoalie: frmScheduleGoalieCamp"}));
    EXPECT_FALSE(item("mnuLines")->isEnabled());
    EXPECT_TRUE(form->UnavailableMenuItems().contains("mnuLines"));
    EXPECT_TRUE(item("mnuQuit")->isEnabled());
    // The calendar item opens a web page, so it waits for no screen.
    EXPECT_TRUE(item("mnuCalendPreComp")->isEnabled());

    fakes.add({"frmTrios", "frmScheduleGoalieCamp"});
    // The items are brought up to date by this call, after the new screens are in the registry.
    form->UpdateMenuAvailability();
    EXPECT_TRUE(item("mnuLines")->isEnabled());
    // One of its two screens is enough for the goalie plan's item.
    EXPECT_TRUE(item("mnuScheduleGoalie")->isEnabled());
    EXPECT_FALSE(form->UnavailableMenuItems().contains("mnuScheduleGoalie"));
    // Being enabled does not take an item off this list: the goalie plan's other screen is still
    // reported as missing.
    EXPECT_TRUE(form->MenuScreensNotRegistered().contains("mnuScheduleGoalie: frmScheduleGoalie"));
}

TEST_F(MenusTest, WeekGuardsAndRoutingByWeekAndYear)
{
    QStringList tradeModes;
    fakes.add({"frmBlesse", "frmMineurs", "frmScheduleGoalie", "frmScheduleGoalieCamp", "frmNewFreeAgents",
               "frmAgentsLibres"});
    // The callback notes the trade mode at the moment the screen loads, which shows whether it was
    // set early enough.
    fakes.add("frmTrade", false, [&tradeModes] { tradeModes << ::Run.TradeMode; });
    makeForm();

    const QString deadline =
        "Malheureusement, la date limite pour les échanges est passée. Vous devez attendre à l'an prochain !";
    // The rows sit on both sides of each limit: week 7 against 8 for the minor leagues and the
    // goalie plan, 70 against 71 for trades and free agents. The new free agents' screen opens
    // only for week 1 with a year other than 0; week 1 of year 0 and week 2 of year 1 both lead to
    // the usual one.
    struct Case {
        void (MDIForm1::*click)();
        int round;
        int year;
        QString title;  // a refusal's title, or empty
        QString text;
        QString screen;  // the screen that opens, or the one left open on a refusal
    } cases[] = {
        {&MDIForm1::mnuMinorLeague_Click, 7, 0, "Erreur Ligues Mineures",
         "Cette fonction n'est disponible qu'après le camp d'entraînement...", "frmBlesse"},
        {&MDIForm1::mnuMinorLeague_Click, 8, 0, "", "", "frmMineurs"},
        {&MDIForm1::mnuTrade_Click, 70, 0, "", "", "frmTrade"},
        {&MDIForm1::mnuTrade_Click, 71, 0, "Erreur Échange", deadline, "frmBlesse"},
        {&MDIForm1::mnuFreeAgents_Click, 71, 1, "Erreur Agents Libres", deadline, "frmBlesse"},
        {&MDIForm1::mnuFreeAgents_Click, 70, 1, "", "", "frmAgentsLibres"},
        {&MDIForm1::mnuFreeAgents_Click, 1, 0, "", "", "frmAgentsLibres"},
        {&MDIForm1::mnuFreeAgents_Click, 1, 1, "", "", "frmNewFreeAgents"},
        {&MDIForm1::mnuFreeAgents_Click, 2, 1, "", "", "frmAgentsLibres"},
        {&MDIForm1::mnuScheduleGoalie_Click, 7, 0, "", "", "frmScheduleGoalieCamp"},
        {&MDIForm1::mnuScheduleGoalie_Click, 8, 0, "", "", "frmScheduleGoalie"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("round %1 year %2 → %3").arg(c.round).arg(c.year).arg(c.screen).toStdString());
        // The year is read from the league's settings while the week comes from ::Run, so both are
        // set before each click.
        league.SetSettings({{"Year", c.year}});
        ::Run.CurrentRound = static_cast<qint16>(c.round);
        ::Run.TradeMode = QStringLiteral("FindPlayer");
        // Opens a known screen first. After a refusal it must still be there; after a success the
        // new screen must have replaced it.
        form->mnuInjuries_Click();
        ASSERT_EQ(openScreen(), "frmBlesse");
        if (!c.title.isEmpty())
            run.dialogs.expectBox(MsgAnswer::OK, c.title, c.text);
        (form.get()->*c.click)();
        // Lets pending events run before the loaded screens are counted.
        QCoreApplication::processEvents();
        EXPECT_TRUE(run.dialogs.allAnswered());
        EXPECT_EQ(openScreen(), c.screen);
    }
    // The trade screen reads "Normal" when it loads.
    EXPECT_EQ(tradeModes, QStringList({"Normal"}));
    // Refusals show no icon and only an OK button.
    for (const ScriptedDialogs::Shown& s : run.dialogs.shown()) {
        EXPECT_EQ(s.icon, MsgIcon::None);
        EXPECT_EQ(s.buttons, MsgButtons::OK);
    }
}

TEST_F(MenusTest, FreeAgentsAndTradesCloseAfterWeekSeventy)
{
    // Both screens have to be registered, or the items would be disabled for want of a screen and
    // the week would prove nothing.
    fakes.add({"frmTrade", "frmAgentsLibres"});
    makeForm();
    // 70 is the last open week and 71 the first closed one; 119 shows that the items stay closed
    // much later.
    for (int round : {70, 71, 119}) {
        ::Run.CurrentRound = static_cast<qint16>(round);
        form->GateDeadlineMenus();
        EXPECT_EQ(item("mnuTrade")->isEnabled(), round <= 70) << round;
        EXPECT_EQ(item("mnuFreeAgents")->isEnabled(), round <= 70) << round;
    }
}

TEST_F(MenusTest, OpenersWordIsSetBeforeTheStandingsShow)
{
    QStringList seen;
    // The word is captured as the screen loads. If the click set it after opening, the list would
    // hold the previous choice.
    fakes.add("frmClassement", false, [&seen] { seen << "Conf " + ::Run.SelectedConference; });
    fakes.add("frmClassement2", false, [&seen] { seen << "Div " + ::Run.SelectedDivision; });
    makeForm();
    for (const char* name : {"mnuAssocEst", "mnuAssoOuest", "mnuDivisionAtlantique", "mnuDivisionNordEst",
                             "mnuDivisionSudEst", "mnuDivisionNordOuest", "mnuDivisionCentrale",
                             "mnuDivisionPacifique"})
        item(name)->trigger();
    // The stored division words have a space, "Nord Est", where the captions have a hyphen,
    // "Nord-Est".
    EXPECT_EQ(seen, QStringList({"Conf Est", "Conf Ouest", "Div Atlantique", "Div Nord Est", "Div Sud Est",
                                 "Div Nord Ouest", "Div Centrale", "Div Pacifique"}));
    // Eight screens were opened in turn and one remains, so each opening closed the one before it.
    EXPECT_EQ(openScreen(), "frmClassement2");
}

TEST_F(MenusTest, NewspaperCommandClosesTheOpenScreenAndWaitsForTheCover)
{
    fakes.add("frmBlesse");
    fakes.add("frmCover", true);
    makeForm();
    form->mnuInjuries_Click();
    ASSERT_EQ(openScreen(), "frmBlesse");
    bool sawCover = false;
    // Armed before the click, because mnuReadNews_Click returns only once the cover is closed. The
    // timer fires inside that wait and closes the cover; without it the test would never get past
    // the call.
    QTimer::singleShot(50, [&] {
        // Finding the cover as the sole screen also proves that the injuries screen was closed
        // first.
        sawCover = openScreen() == "frmCover" && ::Run.WaitFlag;
        FindLoadedScreen("frmCover")->close();
    });
    form->mnuReadNews_Click();
    EXPECT_TRUE(sawCover);
    EXPECT_FALSE(::Run.WaitFlag);
    // The flag is still set after the cover has gone, although no screen is left loaded.
    EXPECT_TRUE(::Run.ScreenOpen);
    QCoreApplication::processEvents();
    EXPECT_TRUE(LoadedScreens().isEmpty());
}

TEST_F(MenusTest, CalendarLinksAskFirstAndOpenOnlyWebAddresses)
{
    std::vector<QUrl> opened;
    // The lambda refers to a local vector, so this opener is meant for this test alone; the last
    // line puts the earlier one back.
    const UrlOpener previous = SetUrlOpener([&opened](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    fakes.add("frmBlesse");
    makeForm();
    form->mnuInjuries_Click();
    const QString question =
        "Pour consulter le calendrier, le jeu se connectera à internet. Êtes-vous sûr de vouloir continuer ?";

    // Answering No must leave the desktop untouched.
    run.dialogs.expectBox(MsgAnswer::No, "Confirmation Calendrier", question);
    form->mnuCalendPreComp_Click();
    EXPECT_TRUE(opened.empty());

    run.dialogs.expectBox(MsgAnswer::Yes, "Confirmation Calendrier", question);
    form->mnuCalendPreComp_Click();
    run.dialogs.expectBox(MsgAnswer::Yes, "Confirmation Calendrier", question);
    form->mnuCalendPreTeam_Click();
    ASSERT_EQ(opened.size(), 2u);
    // Both addresses start with the league's site. Only the complete calendar adds an anchor,
    // "#Current".
    EXPECT_EQ(opened[0].toString(), "https://ligue.example.org/CalendrierComplet.html#Current");
    EXPECT_EQ(opened[1].toString(), "https://ligue.example.org/CalendrierEquipe.html");

    // A league file naming something other than a web site opens nothing.
    league.SetLeagueInfos({{"Site", "file:///etc/"}});
    // The question still comes first here: the address is refused after the Yes, in a second box.
    run.dialogs.expectBox(MsgAnswer::Yes, "Confirmation Calendrier");
    run.dialogs.expectBox(MsgAnswer::OK, "Erreur Adresse Web");
    form->mnuCalendPreTeam_Click();
    EXPECT_EQ(opened.size(), 2u);

    // A league without a site says so plainly and asks nothing about connecting.
    league.SetLeagueInfos({{"Site", ""}});
    // The only box queued for this click, so asking about the connection as well would not match
    // the script.
    run.dialogs.expectBox(MsgAnswer::OK, "Calendrier",
                          "Cette ligue n'a pas de site Web : son calendrier ne peut pas être consulté.");
    form->mnuCalendPreComp_Click();
    EXPECT_EQ(opened.size(), 2u);

    // The open screen stays, and the question shows no icon.
    EXPECT_EQ(openScreen(), "frmBlesse");
    EXPECT_EQ(run.dialogs.shown().front().buttons, MsgButtons::YesNo);
    EXPECT_EQ(run.dialogs.shown().front().icon, MsgIcon::None);
    SetUrlOpener(previous);
}

TEST_F(MenusTest, ClosingIsRefusedFromTheControlBoxWhileTheMenusAreHidden)
{
    fakes.add("frmBlesse");
    makeForm();
    form->show();
    HideMainMenus();
    for (const QString& name : MainMenuNames())
        EXPECT_FALSE(form->findChild<QMenu*>(name)->menuAction()->isVisible()) << name.toStdString();

    bool cancel = false;
    run.dialogs.expectBox(MsgAnswer::OK, "Erreur Quitter",
                          "Vous ne pouvez pas quitter pendant que le jeu procède à des mises à jour de données. "
                          "Quittez lorsque le menu réapparaîtra.");
    // The second argument tells where the close comes from: 0 is the window's control box, 1 is
    // code. A refusal is reported through cancel, which the caller sets to false beforehand.
    form->MDIForm_QueryUnload(cancel, 0);
    EXPECT_TRUE(cancel);
    EXPECT_FALSE(run.ended);

    // Closing from code (the session ending) is never refused.
    cancel = false;
    form->MDIForm_QueryUnload(cancel, 1);
    EXPECT_FALSE(cancel);
    EXPECT_TRUE(run.ended);

    ResetShellServices();
    // Cleared so that the check below can only be satisfied by the second close.
    run.ended = false;
    ShowMainMenus();
    // Showing the menus again leaves out mnuTest, which is hidden from the start.
    EXPECT_FALSE(form->findChild<QMenu*>("mnuTest")->menuAction()->isVisible());
    form->mnuInjuries_Click();
    ::Run.WaitFlag = true;
    // With the menus back, the control box may close the window even while a wait is under way and
    // a screen is open. The close then has to end the wait and unload the screen.
    cancel = false;
    form->MDIForm_QueryUnload(cancel, 0);
    EXPECT_FALSE(cancel);
    EXPECT_TRUE(run.ended);
    EXPECT_FALSE(::Run.WaitFlag);
    QCoreApplication::processEvents();
    EXPECT_TRUE(LoadedScreens().isEmpty());
}

TEST_F(MenusTest, QuitEndsTheRunAtOnce)
{
    makeForm();
    // Hidden menus make the control box refuse to close, but the Quit command asks nothing and
    // shows no box.
    HideMainMenus();
    form->mnuQuit_Click();
    EXPECT_TRUE(run.ended);
    EXPECT_TRUE(run.dialogs.shown().empty());
}

TEST_F(MenusTest, ShortcutsWorkOnlyWhileTheMenusShow)
{
    fakes.add("frmBlesse");
    makeForm();
    form->show();
    // Key shortcuts only reach an active window, so the test stops here if the window cannot
    // become active.
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    HideMainMenus();
    // Ctrl+B would open the injuries screen and Ctrl+Q would end the run; with the menus hidden
    // neither may act.
    QTest::keyClick(form.get(), Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(form.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(LoadedScreens().isEmpty());
    EXPECT_FALSE(run.ended);
    ShowMainMenus();
    // The same key now works, which shows that the silence above came from the hidden menus and
    // not from keys that never arrived.
    QTest::keyClick(form.get(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(openScreen(), "frmBlesse");
}
