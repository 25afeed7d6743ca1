#pragma once
#include <QMainWindow>
#include <QStringList>
#include <vector>

class QAction;
class QMdiArea;
class QMenu;

// The desk's main window: the menu bar that opens every screen at its top-left corner, the
// start-up in its load step, and the closing rules.
class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(QWidget* parent = nullptr);
    ~MDIForm1() override;

    // The start-up: run state, start screen, league settings, then the turn start.
    void MDIForm_Load();
    // unloadMode 0: the user closes the window from its control box or close button.
    void MDIForm_QueryUnload(bool& cancel, int unloadMode);

    // Free agents and trades are open up to week 70 only.
    void GateDeadlineMenus();
    // Enables each item whose screen is registered (and that the week leaves open).
    void UpdateMenuAvailability();
    // "item: screen" for every screen a menu item names that is not registered yet.
    QStringList MenuScreensNotRegistered() const;
    // The items left disabled because none of their screens is registered.
    QStringList UnavailableMenuItems() const;

    QMdiArea* mdiArea() const { return m_area; }

public slots:
    // Fichier
    void mnuActionFile_Click();
    void mnuQuit_Click();
    // Équipe
    void mnuLines_Click();
    void mnuScheduleGoalie_Click();
    void mnuAdvancedStrat_Click();
    void mnuProfondeur_Click();
    void mnuMinorLeague_Click();
    void mnuInjuries_Click();
    void mnuSuspensions_Click();
    void mnuCoach_Click();
    void mnuContrats_Click();
    void mnuTrade_Click();
    void mnuDGCorner_Click();
    void mnuFreeAgents_Click();
    void mnuSignProspect_Click();
    void mnuPreparedraft_Click();
    void mnuGraphiques_Click();
    void mnuResponsabilites_Click();
    // Calendrier
    void mnuCalendPreComp_Click();
    void mnuCalendPreTeam_Click();
    void mnuTree_Click();
    // Journal
    void mnuReadNews_Click();
    void mnuAssocEst_Click();
    void mnuAssoOuest_Click();
    void mnuDivisionAtlantique_Click();
    void mnuDivisionNordEst_Click();
    void mnuDivisionSudEst_Click();
    void mnuDivisionNordOuest_Click();
    void mnuDivisionCentrale_Click();
    void mnuDivisionPacifique_Click();
    void mnuLeadersJoueurs_Click();
    void mnuLeadersGardiens_Click();
    void mnuTeamLeaders_Click();
    void mnuDistinctions_Click();
    void mnuProspects_Click();
    void mnuTarrock_Click();
    void FindPlayer_Click();
    void mnuFindGoalie_Click();
    void mnuCoinChaud_Click();
    void mnuTermContracts_Click();
    void mnuPickProfile_Click();
    // Bureau du DG
    void mnuFinances_Click();
    void mnuTeamMatchup_Click();
    void mnuGMAttributes_Click();
    void mnuPresidentDesk_Click();
    // Archives
    void mnuTeamAnalysis_Click();
    void mnuDraftHistory_Click();
    void mnuTrophy_Click();
    void mnuTradeHistory_Click();
    // Options, Aide, Test
    void mnuGameOptions_Click();
    void mnuAbout_Click();
    void mnuUseless_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct ItemScreens {
        QAction* action;
        QStringList screens;
    };
    QMenu* addTopMenu(const char* name, const QString& caption);
    QMenu* addSubMenu(QMenu* parent, const char* name, const QString& caption);
    QAction* addItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                     void (MDIForm1::*handler)(), const QStringList& screens);
    void buildMenus();
    void openCalendarPage(const QString& page);
    bool deadlinePassedFor(const QAction* action) const;
    void readLeagueSettings();

    QMdiArea* m_area = nullptr;
    std::vector<ItemScreens> m_items;
    bool m_deadlineGated = false;
};

// The desk's version as league files name it: major, point, minor, revision ("3.01").
QString DeskVersionText();
// The program's folder: ORVALIS_HOME; else the executable's folder when it holds Sauvegarde/;
// else the user's data folder, created with its sub-folders on first use. A folder the system
// names in bytes that are not UTF-8 (ORVALIS_HOME, the current folder a relative ORVALIS_HOME
// starts from, the executable's, HOME or XDG_DATA_HOME) is refused: `folder` is then empty and
// `refusal` says why, in French, the name shown as ShownBytes shows it. No other folder stands in
// for a refused one, and nothing is made.
struct AppFolderChoice {
    QString folder;
    QString refusal;
};
AppFolderChoice ChooseAppFolder();
// ChooseAppFolder's folder: empty when refused.
QString ResolveAppFolder();
