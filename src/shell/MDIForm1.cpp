/*
 * Runs the main window from start-up to closing. MDIForm_Load chooses the program's folder, reads
 * the key and the sound setting, holds the flow in the modal start screen, then reads the league
 * settings and hands over to RunTurnStart. After that the menus drive the desk: a click puts what
 * the target screen needs into Run and opens it by its registered name. The list m_items ties menu
 * items to their screens and decides which are enabled. Start-up, menus and closing share the Run
 * state, and start-up tests RunEnded after its waits because the user may have quit meanwhile.
 */
#include "shell/MDIForm1.h"
#include "platform/FileLayer.h"

#include "shell/ProgramFolderSetup.h"
#include "shell/MainWindowProcs.h"

#include "art/DeskArt.h"
#include "sound/DeskSound.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "platform/SafeFileName.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "shell/TurnStart.h"
#include "shell/frmDepart.h"
#include "shell/LeagueKeySetting.h"
#include "desk/StaffCommon.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every handler that reads the league file runs under this guard: a failure is shown under
// the command's own title and nothing is left half done.
template <typename F>
void guarded(const QString& title, F&& work)
{
    RunGuarded(title, work, {}, MsgIcon::Critical);
}

// Common path of the plain menu commands, which share one error title. Handlers that want their
// own title call guarded themselves.
void menuScreen(const QString& name)
{
    guarded(QStringLiteral("Erreur Menu"), [&] { ShowMenuScreen(name); });
}

const QString kDeadlinePassed =
    QStringLiteral("Malheureusement, la date limite pour les échanges est passée. Vous devez attendre à l'an prochain !");

}  // namespace

// The minor and revision numbers are joined without a point between them, so 3, 0 and 1 read
// "3.01".
QString DeskVersionText()
{
    constexpr int major = 3, minor = 0, revision = 1;
    return QStringLiteral("%1.%2%3").arg(major).arg(minor).arg(revision);
}

namespace {

// The executable's folder as the system names it, in bytes.
QByteArray appFolderOfExecutable()
{
    const QByteArray exe = ReadLink(QStringLiteral("/proc/self/exe"));
    if (exe.isEmpty())
        return {};
    // Keeps what stands before the last slash, but at least one byte, so that a program directly
    // under the root gives "/" and not an empty name. For "/opt/desk/prog" the last slash is at 9
    // and the result is "/opt/desk"; for "/prog" it is at 0, raised to 1, and the result is "/".
    return exe.left(std::max<qsizetype>(exe.lastIndexOf('/'), 1));
}

// Empty when the system cannot name the current folder, for instance because it has been removed
// or its path is longer than the buffer.
QByteArray appFolderCurrentFolder()
{
    char path[PATH_MAX];
    return ::getcwd(path, sizeof path) ? QByteArray(path) : QByteArray();
}

// A folder the system named in bytes that the toolkit's text would turn into another name: no
// other folder stands in for it.
QString appFolderNotUtf8(const QString& named, const QByteArray& bytes, const QString& advice)
{
    // The three texts go in through a single arg call, which replaces the markers in one pass: a
    // "%1" inside a folder's name is then left alone. `named` opens the sentence, so callers give
    // it a capital, and `advice` comes without a final point because the sentence continues after
    // it.
    return QStringLiteral("%1, « %2 », n'a pas un nom écrit en UTF-8 : le bureau ne peut pas s'en servir tel quel, et "
                          "n'en prend aucun autre à sa place. %3, puis relancez le programme.")
        .arg(named, ShownBytes(bytes), advice);
}

const QString kAppFolderRenameOrHome =
    QStringLiteral("Renommez ce dossier, ou donnez à ORVALIS_HOME le chemin complet d'un dossier dont le nom est écrit "
                   "en UTF-8");

}  // namespace

// Tries three places in order: the folder ORVALIS_HOME names, the executable's folder if it holds
// Sauvegarde, then the user's data folder. A place that applies but whose name the toolkit's text
// cannot carry ends the search with a refusal instead of passing to the next one. The result has
// either a folder or a refusal text, not both, and callers tell them apart by the empty folder.
AppFolderChoice ChooseAppFolder()
{
    // Taken as bytes, so that the name can be checked before decodeName turns it into text.
    const QByteArray home = qgetenv("ORVALIS_HOME");
    if (!home.isEmpty()) {
        if (!IsFileNameKeptByToolkitText(home))
            return {{}, appFolderNotUtf8(QStringLiteral("Le dossier du programme que nomme ORVALIS_HOME"), home,
                                         kAppFolderRenameOrHome)};
        // A relative name is taken from the current folder, whose name must be carried as well.
        const QByteArray current = appFolderCurrentFolder();
        if (!home.startsWith('/') && !IsFileNameKeptByToolkitText(current))
            return {{}, appFolderNotUtf8(QStringLiteral("Le dossier courant, d'où part le chemin que donne ORVALIS_HOME"),
                                         current, kAppFolderRenameOrHome)};
        // Makes the name whole and folds its dots: "../desk" given from /srv/games becomes
        // /srv/desk.
        return {QDir::cleanPath(QDir(QFile::decodeName(home)).absolutePath()), {}};
    }
    const QByteArray exe = appFolderOfExecutable();
    if (!IsFileNameKeptByToolkitText(exe)) {
        // The look-up works on bytes because this name cannot pass through a QString unchanged. A
        // Sauvegarde folder here means this place would have been chosen, so the user is told;
        // without one the search goes on to the user's data folder.
        if (LookAtName(AT_FDCWD, exe + "/Sauvegarde", FileLink::Followed).isFolder())
            return {{}, appFolderNotUtf8(QStringLiteral("Le dossier du programme"), exe, kAppFolderRenameOrHome)};
    } else {
        const QDir exeDir(QCoreApplication::applicationDirPath());
        // Links are followed, so Sauvegarde may itself be a link to a folder kept elsewhere.
        if (LookAtName(exeDir.filePath(QStringLiteral("Sauvegarde")), FileLink::Followed).found())
            return {QDir::cleanPath(exeDir.absolutePath()), {}};
    }
    // The user's data folder is named by XDG_DATA_HOME when it gives a whole path, else by HOME.
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    // The variable checked here has to be the one QStandardPaths builds its answer from below.
    // Checking the other one could refuse a name that plays no part, or let an altered name
    // through.
    const char* variable = dataHome.startsWith('/') ? "XDG_DATA_HOME" : "HOME";
    const QByteArray userFolder = qgetenv(variable);
    if (!IsFileNameKeptByToolkitText(userFolder))
        return {{}, appFolderNotUtf8(QStringLiteral("Le dossier de l'utilisateur que nomme %1").arg(QLatin1String(variable)),
                                     userFolder,
                                     QStringLiteral("Donnez à ORVALIS_HOME le chemin complet d'un dossier dont le nom est "
                                                    "écrit en UTF-8"))};
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir dir(data);
    // This place may not exist yet, so its subfolders are made now; the two places above are
    // returned without creating anything. Choosing the folder can therefore write to the disk.
    for (const char* sub : {"Sauvegarde", "ActionsFile", "Database", "Musique", "Images"})
        MakeFolders(dir.filePath(QString::fromLatin1(sub)));
    return {QDir::cleanPath(dir.absolutePath()), {}};
}

// Drops the refusal text: a refused choice reaches the caller as an empty string. Like
// ChooseAppFolder, it may create the data folders.
QString ResolveAppFolder() { return ChooseAppFolder().folder; }

MDIForm1::MDIForm1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Orvalis 2013"));
    m_area = new QMdiArea(this);
    m_area->setObjectName(QStringLiteral("MDIArea"));
    m_area->setBackground(palette().brush(QPalette::Dark));
    setCentralWidget(m_area);
    // Makes the area the host in which child screens open; the destructor withdraws it.
    SetScreenHost(m_area);
    buildMenus();
    SetMainMenuBar(menuBar());
    // Has to follow buildMenus, which fills the list this call walks.
    UpdateMenuAvailability();
}

MDIForm1::~MDIForm1()
{
    // Clears the host if it is still this window's area. Another window may have set its own
    // since, and clearing that one would take the host away from its screens.
    if (ScreenHost() == m_area)
        SetScreenHost(nullptr);
}

// The name goes on both the menu and the action that stands for it in the bar, so a search by
// object name can find either one. addSubMenu does the same one level down.
QMenu* MDIForm1::addTopMenu(const char* name, const QString& caption)
{
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

QMenu* MDIForm1::addSubMenu(QMenu* parent, const char* name, const QString& caption)
{
    QMenu* menu = parent->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

// Creates an item, wires it to its handler and, when screens are given, enters it in m_items,
// which puts its enabled state under UpdateMenuAvailability. An empty list, as for mnuQuit, keeps
// the item out of that control, so it stays enabled whatever is registered.
QAction* MDIForm1::addItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                           void (MDIForm1::*handler)(), const QStringList& screens)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, handler);
    if (!screens.isEmpty())
        m_items.push_back({action, screens});
    return action;
}

// Builds the bar from left to right; the order of the calls is the order on screen. The screens
// given for an item are alternatives, of which one registered is enough to enable it, and they
// have to agree with what the item's handler opens. It is meant to run once, from the constructor,
// since a second call would add the menus again.
void MDIForm1::buildMenus()
{
    // An empty key sequence, for the items that have no shortcut.
    const QKeySequence none;
    const auto ctrl = [](Qt::Key k) { return QKeySequence(Qt::CTRL | k); };
    const auto shift = [](Qt::Key k) { return QKeySequence(Qt::SHIFT | k); };

    QMenu* m = addTopMenu("mnuFichier", QStringLiteral("&Fichier"));
    addItem(m, "mnuActionFile", QStringLiteral("&Générer votre fichier Actions !"), ctrl(Qt::Key_L),
            &MDIForm1::mnuActionFile_Click, {QStringLiteral("frmActionsFile")});
    m->addSeparator();
    addItem(m, "mnuQuit", QStringLiteral("&Quitter"), ctrl(Qt::Key_Q), &MDIForm1::mnuQuit_Click, {});

    m = addTopMenu("mnuTeam", QStringLiteral("&Équipe"));
    addItem(m, "mnuLines", QStringLiteral("Faire les &trios"), ctrl(Qt::Key_T), &MDIForm1::mnuLines_Click,
            {QStringLiteral("frmTrios")});
    // Two screens because the handler picks one by the week: the camp version up to round 7, the
    // other from round 8.
    addItem(m, "mnuScheduleGoalie", QStringLiteral("&Scheduler les gardiens"), ctrl(Qt::Key_S),
            &MDIForm1::mnuScheduleGoalie_Click,
            {QStringLiteral("frmScheduleGoalie"), QStringLiteral("frmScheduleGoalieCamp")});
    addItem(m, "mnuAdvancedStrat", QStringLiteral("Stratégies de matchs avancées"), none,
            &MDIForm1::mnuAdvancedStrat_Click, {QStringLiteral("frmAdvancedStrat")});
    m->addSeparator();
    addItem(m, "mnuProfondeur", QStringLiteral("Profondeur"), none, &MDIForm1::mnuProfondeur_Click,
            {QStringLiteral("frmProfondeur")});
    addItem(m, "mnuMinorLeague", QStringLiteral("Ligues &mineures"), ctrl(Qt::Key_M), &MDIForm1::mnuMinorLeague_Click,
            {QStringLiteral("frmMineurs")});
    addItem(m, "mnuInjuries", QStringLiteral("Liste des &blessés"), ctrl(Qt::Key_B), &MDIForm1::mnuInjuries_Click,
            {QStringLiteral("frmBlesse")});
    addItem(m, "mnuSuspensions", QStringLiteral("Suspensions"), none, &MDIForm1::mnuSuspensions_Click,
            {QStringLiteral("frmSuspensions")});
    m->addSeparator();
    addItem(m, "mnuCoach", QStringLiteral("Équipe d'&entraîneurs"), ctrl(Qt::Key_E), &MDIForm1::mnuCoach_Click,
            {QStringLiteral("frmCoach")});
    m->addSeparator();
    addItem(m, "mnuContrats", QStringLiteral("Contrats"), none, &MDIForm1::mnuContrats_Click,
            {QStringLiteral("frmContrats")});
    m->addSeparator();
    addItem(m, "mnuTrade", QStringLiteral("Proproser des échanges"), ctrl(Qt::Key_D), &MDIForm1::mnuTrade_Click,
            {QStringLiteral("frmTrade")});
    addItem(m, "mnuDGCorner", QStringLiteral("Coin des DG's"), none, &MDIForm1::mnuDGCorner_Click,
            {QStringLiteral("frmCoinDG")});
    m->addSeparator();
    // The handler opens one or the other of these, depending on the round and the Year setting.
    addItem(m, "mnuFreeAgents", QStringLiteral("&Agents libres"), ctrl(Qt::Key_A), &MDIForm1::mnuFreeAgents_Click,
            {QStringLiteral("frmNewFreeAgents"), QStringLiteral("frmAgentsLibres")});
    m->addSeparator();
    addItem(m, "mnuSignProspect", QStringLiteral("Signer des prospects"), ctrl(Qt::Key_P),
            &MDIForm1::mnuSignProspect_Click, {QStringLiteral("frmSignProspect")});
    addItem(m, "mnuPreparedraft", QStringLiteral("Expédier des éclaireurs"), ctrl(Qt::Key_R),
            &MDIForm1::mnuPreparedraft_Click, {QStringLiteral("frmPrepDraft")});
    m->addSeparator();
    addItem(m, "mnuGraphiques", QStringLiteral("Graphiques..."), none, &MDIForm1::mnuGraphiques_Click,
            {QStringLiteral("frmGraphiques")});
    m->addSeparator();
    addItem(m, "mnuResponsabilites", QStringLiteral("Responsabilités"), none, &MDIForm1::mnuResponsabilites_Click,
            {QStringLiteral("frmResponsabilites")});

    m = addTopMenu("mnuPlay", QStringLiteral("Calendrier"));
    // The two calendar items name no screen because they open a web page, so the registry has no
    // say in whether they are enabled.
    addItem(m, "mnuCalendPreComp", QStringLiteral("Calendrier complet"), none, &MDIForm1::mnuCalendPreComp_Click, {});
    m->addSeparator();
    addItem(m, "mnuCalendPreTeam", QStringLiteral("Calendrier par équipe"), none, &MDIForm1::mnuCalendPreTeam_Click,
            {});
    m->addSeparator();
    addItem(m, "mnuTree", QStringLiteral("Arbre des Éliminatoires"), none, &MDIForm1::mnuTree_Click,
            {QStringLiteral("frmPlayOffs")});

    m = addTopMenu("mnuNewspaper", QStringLiteral("Journal"));
    addItem(m, "mnuReadNews", QStringLiteral("Lire le journal"), QKeySequence(Qt::Key_F1), &MDIForm1::mnuReadNews_Click,
            {QStringLiteral("frmCover")});
    m->addSeparator();
    QMenu* standings = addSubMenu(m, "mnuStandings", QStringLiteral("Classement"));
    QMenu* assoc = addSubMenu(standings, "mnuAssoc", QStringLiteral("Par Association"));
    addItem(assoc, "mnuAssocEst", QStringLiteral("Association Est"), none, &MDIForm1::mnuAssocEst_Click,
            {QStringLiteral("frmClassement")});
    assoc->addSeparator();
    addItem(assoc, "mnuAssoOuest", QStringLiteral("Association Ouest"), none, &MDIForm1::mnuAssoOuest_Click,
            {QStringLiteral("frmClassement")});
    standings->addSeparator();
    QMenu* division = addSubMenu(standings, "mnuDivision", QStringLiteral("Par Division..."));
    // Shared by the six division items, which open the same screen; their handlers differ in the
    // division they put into Run first.
    const QStringList classement2{QStringLiteral("frmClassement2")};
    addItem(division, "mnuDivisionAtlantique", QStringLiteral("Division Atlantique"), none,
            &MDIForm1::mnuDivisionAtlantique_Click, classement2);
    addItem(division, "mnuDivisionNordEst", QStringLiteral("Division Nord-Est"), none,
            &MDIForm1::mnuDivisionNordEst_Click, classement2);
    addItem(division, "mnuDivisionSudEst", QStringLiteral("Division Sud-Est"), none, &MDIForm1::mnuDivisionSudEst_Click,
            classement2);
    division->addSeparator();
    addItem(division, "mnuDivisionNordOuest", QStringLiteral("Division Nord-Ouest"), none,
            &MDIForm1::mnuDivisionNordOuest_Click, classement2);
    addItem(division, "mnuDivisionCentrale", QStringLiteral("Division Centrale"), none,
            &MDIForm1::mnuDivisionCentrale_Click, classement2);
    addItem(division, "mnuDivisionPacifique", QStringLiteral("Division Pacifique"), none,
            &MDIForm1::mnuDivisionPacifique_Click, classement2);
    QMenu* leaders = addSubMenu(m, "mnuLeagueLeaders", QStringLiteral("Meneurs individuels"));
    addItem(leaders, "mnuLeadersJoueurs", QStringLiteral("Joueurs"), none, &MDIForm1::mnuLeadersJoueurs_Click,
            {QStringLiteral("frmMeneursJoueurs")});
    leaders->addSeparator();
    addItem(leaders, "mnuLeadersGardiens", QStringLiteral("Gardiens"), none, &MDIForm1::mnuLeadersGardiens_Click,
            {QStringLiteral("frmMeneursGardiens")});
    addItem(m, "mnuTeamLeaders", QStringLiteral("Meneurs Équipes"), QKeySequence(Qt::Key_F4),
            &MDIForm1::mnuTeamLeaders_Click, {QStringLiteral("frmMeneursEquipes")});
    m->addSeparator();
    addItem(m, "mnuDistinctions", QStringLiteral("Joueurs semaine/mois"), QKeySequence(Qt::Key_F5),
            &MDIForm1::mnuDistinctions_Click, {QStringLiteral("frmHonneurs")});
    m->addSeparator();
    addItem(m, "mnuProspects", QStringLiteral("Prochain repêchage"), QKeySequence(Qt::Key_F6),
            &MDIForm1::mnuProspects_Click, {QStringLiteral("frmProcRep")});
    m->addSeparator();
    addItem(m, "mnuTarrock", QStringLiteral("Le Coin à Tarrock Zolto"), none, &MDIForm1::mnuTarrock_Click,
            {QStringLiteral("frmTarrock")});
    m->addSeparator();
    QMenu* find = addSubMenu(m, "mnuFindPlayer", QStringLiteral("Rechercher..."));
    addItem(find, "FindPlayer", QStringLiteral("Un Joueur"), none, &MDIForm1::FindPlayer_Click,
            {QStringLiteral("frmFindPlayer")});
    find->addSeparator();
    addItem(find, "mnuFindGoalie", QStringLiteral("Un Gardien"), none, &MDIForm1::mnuFindGoalie_Click,
            {QStringLiteral("frmFindGoalie")});
    m->addSeparator();
    addItem(m, "mnuCoinChaud", QStringLiteral("Le Coin Chaud !"), none, &MDIForm1::mnuCoinChaud_Click,
            {QStringLiteral("frmCoinChaud")});
    m->addSeparator();
    addItem(m, "mnuTermContracts", QStringLiteral("Contrats arrivant à terme"), none,
            &MDIForm1::mnuTermContracts_Click, {QStringLiteral("frmTermContract")});
    m->addSeparator();
    addItem(m, "mnuPickProfile", QStringLiteral("Profil des choix"), none, &MDIForm1::mnuPickProfile_Click,
            {QStringLiteral("frmPickProfile")});

    m = addTopMenu("mnuGMDesk", QStringLiteral("Bureau du DG"));
    addItem(m, "mnuFinances", QStringLiteral("Finances"), shift(Qt::Key_F1), &MDIForm1::mnuFinances_Click,
            {QStringLiteral("frmFinances")});
    m->addSeparator();
    addItem(m, "mnuTeamMatchup", QStringLiteral("Confrontations"), shift(Qt::Key_F3), &MDIForm1::mnuTeamMatchup_Click,
            {QStringLiteral("frmAnalMatch")});
    m->addSeparator();
    addItem(m, "mnuGMAttributes", QStringLiteral("Bureau du DG"), shift(Qt::Key_F4), &MDIForm1::mnuGMAttributes_Click,
            {QStringLiteral("frmAttribDG")});
    addItem(m, "mnuPresidentDesk", QStringLiteral("Bureau du Président"), shift(Qt::Key_F5),
            &MDIForm1::mnuPresidentDesk_Click, {QStringLiteral("frmBureauPrez")});

    m = addTopMenu("mnuArchives", QStringLiteral("Archives"));
    addItem(m, "mnuTeamAnalysis", QStringLiteral("Analyse des équipes"), shift(Qt::Key_F8),
            &MDIForm1::mnuTeamAnalysis_Click, {QStringLiteral("frmAnalyseTeam")});
    addItem(m, "mnuDraftHistory", QStringLiteral("Historique du repêchage"), shift(Qt::Key_F9),
            &MDIForm1::mnuDraftHistory_Click, {QStringLiteral("frmHistRepechage")});
    m->addSeparator();
    addItem(m, "mnuTrophy", QStringLiteral("Trophés/Records"), shift(Qt::Key_F11), &MDIForm1::mnuTrophy_Click,
            {QStringLiteral("frmTrophees")});
    // This separator is added hidden, so the trophies and the trade history show with no line
    // between them.
    m->addSeparator()->setVisible(false);
    addItem(m, "mnuTradeHistory", QStringLiteral("Historique des transactions"), none,
            &MDIForm1::mnuTradeHistory_Click, {QStringLiteral("frmTradeHistory")});

    m = addTopMenu("mnuOptions", QStringLiteral("Options"));
    addItem(m, "mnuGameOptions", QStringLiteral("Options de jeu"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F4),
            &MDIForm1::mnuGameOptions_Click, {QStringLiteral("frmOptions")});

    m = addTopMenu("mnuHelp", QStringLiteral("Aide"));
    addItem(m, "mnuAbout", QStringLiteral("À propos..."), QKeySequence(Qt::ALT | Qt::Key_Backspace),
            &MDIForm1::mnuAbout_Click, {QStringLiteral("frmAPropos")});

    m = addTopMenu("mnuTest", QStringLiteral("Test"));
    addItem(m, "mnuUseless", QStringLiteral("Useless"), none, &MDIForm1::mnuUseless_Click,
            {QStringLiteral("frmUseless")});
    // Hides the whole Test menu from the bar. Its item still exists, is wired to its handler and
    // is counted in m_items.
    m->menuAction()->setVisible(false);
}

// False for every item until GateDeadlineMenus has been called, whatever the round. After that it
// is true for free agents and trades from round 71 on; round 70 still lets them through. The two
// click handlers test the round themselves, so the deadline holds even before the gate is raised.
bool MDIForm1::deadlinePassedFor(const QAction* action) const
{
    if (!m_deadlineGated)
        return false;
    const QString name = action->objectName();
    return (name == QLatin1String("mnuFreeAgents") || name == QLatin1String("mnuTrade")) && Run.CurrentRound > 70;
}

// Sets the state once from the registry and the round as they stand, so it has to be called again
// when either changes. With frmAgentsLibres registered but not frmNewFreeAgents, mnuFreeAgents is
// enabled in round 70 and, once the gate is up, disabled in round 71.
void MDIForm1::UpdateMenuAvailability()
{
    for (const ItemScreens& item : m_items) {
        const bool registered = std::any_of(item.screens.begin(), item.screens.end(),
                                            [](const QString& s) { return IsScreenRegistered(s); });
        item.action->setEnabled(registered && !deadlinePassedFor(item.action));
    }
}

// Switches the deadline test on and applies it at once. The round is read when the menus are
// updated, so a later change of round shows at the next UpdateMenuAvailability.
void MDIForm1::GateDeadlineMenus()
{
    m_deadlineGated = true;
    UpdateMenuAvailability();
}

// Reports by screen, in the form "mnuLines: frmTrios". An item with two screens can therefore
// appear here while it is still enabled through the other one; UnavailableMenuItems gives the
// stricter view.
QStringList MDIForm1::MenuScreensNotRegistered() const
{
    QStringList missing;
    for (const ItemScreens& item : m_items)
        for (const QString& screen : item.screens)
            if (!IsScreenRegistered(screen))
                missing << item.action->objectName() + QStringLiteral(": ") + screen;
    return missing;
}

// Names the items that have no registered screen at all. An item closed by the trade deadline is
// not counted, since the round plays no part here.
QStringList MDIForm1::UnavailableMenuItems() const
{
    QStringList items;
    for (const ItemScreens& item : m_items)
        if (std::none_of(item.screens.begin(), item.screens.end(),
                         [](const QString& s) { return IsScreenRegistered(s); }))
            items << item.action->objectName();
    return items;
}

// ---- Start-up ----

void MDIForm1::MDIForm_Load()
{
    // The folder comes first because the key, the database, the sound setting and the music below
    // are located from it.
    const AppFolderChoice appFolder = ChooseAppFolder();
    if (appFolder.folder.isEmpty()) {
        // Told on the error output as well: without its folder the desk has no log to note it in.
        std::fprintf(stderr, "%s\n", appFolder.refusal.toUtf8().constData());
        std::fflush(stderr);
        MsgBox(appFolder.refusal, MsgButtons::OK, QStringLiteral("Erreur Ouverture"), MsgIcon::Critical);
        EndRun();
        return;
    }
    Run.AppFolder = appFolder.folder;
    // Off the interface's thread: the start screen shows once the folder is ready, and answers
    // its first click.
    PrepareProgramFolder(Run.AppFolder);
    // A settings file that gives no key is told now, and again at each opening until it is put right.
    SetLeagueKeyForOpening();
    Run.DatabasePath = AppPath(QStringLiteral("Database\\Vespra.mdb"));
    Run.SeasonOver = false;
    Run.ScreenOpen = false;
    Run.BusyFlag = false;
    Randomize();
    // Sound is on unless the settings file says otherwise. FileExists gives its answer through
    // Run.FileFound, so the flag has to be read before another call can change it.
    Run.SoundOn = true;
    FileExists(AppPath(QStringLiteral("LocalSettings.mlt")));
    if (Run.FileFound)
        Run.SoundOn = ReadSoundSetting(Run.AppFolder);
    // The desk shows behind the start screen: no menu may start anything before a league is open.
    HideMainMenus();
    Run.MusicPath = AppPath(QStringLiteral("Musique\\Depart.mp3"));
    PlayMusic();

    // The start screen is modal; every way out of it but a successful opening ends the run.
    QPointer<frmDepart> depart = new frmDepart();
    // Two things end this loop: the destruction of the start screen, and a poll each 25 ms that
    // notices the end of the run, which may come while the screen still exists.
    QEventLoop loop;
    connect(depart, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer poll;
    poll.setInterval(25);
    connect(&poll, &QTimer::timeout, &loop, [&loop] {
        if (RunEnded())
            loop.quit();
    });
    poll.start();
    depart->ShowModal();
    // If the screen is already gone when ShowModal returns, its destroyed signal has passed and
    // the loop would wait for it in vain. The QPointer turns null on destruction, which is what
    // makes this test possible.
    if (depart && !RunEnded())
        loop.exec();
    // The poll can end the loop with the screen still alive. deleteLater leaves the deletion to
    // the event loop, so the screen is not destroyed in the middle of one of its own handlers.
    if (depart)
        depart->deleteLater();
    if (RunEnded())
        return;

    StopMusic();
    // The week is decided from these settings: a start that could not read them runs no week of
    // another round, and leaves a desk that can only be closed. The start screen has shown the
    // menus: a start told annulled takes them down, so that nothing more opens on it.
    try {
        readLeagueSettings();
    } catch (const DbError& e) {
        HideMainMenus();
        MsgBox(e.message() + QStringLiteral("\r\n") + TurnStartNotRecordedText(), MsgButtons::OK,
               QStringLiteral("Erreur Ouverture"), MsgIcon::Critical);
        // While this flag is up, MDIForm_QueryUnload refuses a close from the window frame. It has
        // to be down here, since closing is what is left for the user to do.
        Run.BusyFlag = false;
        return;
    }
    if (RunEnded())
        return;
    // Comes last, with the round, the season year and the salary ceiling already in Run.
    RunTurnStart(*this);
}

// Copies the start-up settings into Run and lets a DbError pass to MDIForm_Load, which then
// abandons the start. `rs` refers to the shared main slot and is not a copy, so a query on that
// slot placed between these lines would change what the later ones read.
void MDIForm1::readLeagueSettings()
{
    OpenLeagueQueryOrDiskFailure(QStringLiteral("SELECT * FROM tblSettings"));
    const Recordset& rs = Run.MainRecordset;
    // A fifth of MaxPlafond: 50 gives 10. RenegotiateExpiringContracts later replaces it with a
    // fifth of NextMaxPlafond.
    Run.SalaryCeiling = static_cast<float>(0.2 * rs["MaxPlafond"].toDouble());
    Run.SeasonYear = rs["CurrentYear"].toShort();
    Run.CurrentRound = rs["TempRound"].toShort();
    // The picture's base name is "DG" followed by DGPicIdent, so 12 gives "DG12". An empty answer
    // is stored as an empty path, without going through AppPath, so that it can still be
    // recognised as empty.
    const QString gm = LeaguePicture(QStringLiteral("CustomGM"), QStringLiteral("DG") + rs["DGPicIdent"].toString(),
                                     QStringLiteral(".jpg"));
    Run.GMPicturePath = gm.isEmpty() ? QString() : AppPath(gm);
}

// ---- Closing ----

void MDIForm1::closeEvent(QCloseEvent* event)
{
    // A close that arrives once the run has ended is accepted at once, without going through the
    // unloading steps again.
    if (RunEnded()) {
        event->accept();
        return;
    }
    bool cancel = false;
    // A spontaneous event comes from the window system, as when the user clicks the frame's close
    // button, and gives mode 0; a close() called by the program gives mode 1.
    MDIForm_QueryUnload(cancel, event->spontaneous() ? 0 : 1);
    if (cancel)
        event->ignore();
    else
        event->accept();
}

// Refuses a close from the window frame (mode 0) while Run.BusyFlag is up, because data are being
// updated; a close from the program is not held back by that flag. Otherwise it takes the desk
// down and marks the run as ended.
void MDIForm1::MDIForm_QueryUnload(bool& cancel, int unloadMode)
{
    if (unloadMode == 0 && Run.BusyFlag) {
        MsgBox(QStringLiteral("Vous ne pouvez pas quitter pendant que le jeu procède à des mises à jour de données. "
                              "Quittez lorsque le menu réapparaîtra."),
               MsgButtons::OK, QStringLiteral("Erreur Quitter"), MsgIcon::None);
        cancel = true;
        return;
    }
    // The pending wait is released before the screens are unloaded, so that whoever opened one is
    // not left waiting for a screen that is gone.
    EndWait();
    UnloadChildScreens();
    StopMusic();
    EndRun();
}

// ---- Menu commands ----

void MDIForm1::mnuActionFile_Click() { menuScreen(QStringLiteral("frmActionsFile")); }

// Goes straight to EndRun instead of asking the window to close. A close event that follows finds
// the run ended and is accepted without further steps.
void MDIForm1::mnuQuit_Click()
{
    StopMusic();
    EndRun();
}

void MDIForm1::mnuLines_Click() { menuScreen(QStringLiteral("frmTrios")); }

void MDIForm1::mnuScheduleGoalie_Click()
{
    // Round 7 still opens the camp screen; round 8 is the first to open the other one.
    menuScreen(Run.CurrentRound > 7 ? QStringLiteral("frmScheduleGoalie") : QStringLiteral("frmScheduleGoalieCamp"));
}

void MDIForm1::mnuAdvancedStrat_Click() { menuScreen(QStringLiteral("frmAdvancedStrat")); }
void MDIForm1::mnuProfondeur_Click() { menuScreen(QStringLiteral("frmProfondeur")); }

void MDIForm1::mnuMinorLeague_Click()
{
    // Rounds 1 to 7 are the training camp, so round 8 is the first in which the minor leagues
    // open.
    if (Run.CurrentRound <= 7) {
        MsgBox(QStringLiteral("Cette fonction n'est disponible qu'après le camp d'entraînement..."), MsgButtons::OK,
               QStringLiteral("Erreur Ligues Mineures"), MsgIcon::None);
        return;
    }
    menuScreen(QStringLiteral("frmMineurs"));
}

void MDIForm1::mnuInjuries_Click() { menuScreen(QStringLiteral("frmBlesse")); }
void MDIForm1::mnuSuspensions_Click() { menuScreen(QStringLiteral("frmSuspensions")); }
void MDIForm1::mnuCoach_Click() { menuScreen(QStringLiteral("frmCoach")); }
void MDIForm1::mnuContrats_Click() { menuScreen(QStringLiteral("frmContrats")); }

void MDIForm1::mnuTrade_Click()
{
    // Tested here as well as in the menu, because the item is disabled for the deadline just when
    // the gate is up and the menus have been updated since. Round 70 passes and round 71 is
    // refused.
    if (Run.CurrentRound > 70) {
        MsgBox(kDeadlinePassed, MsgButtons::OK, QStringLiteral("Erreur Échange"), MsgIcon::None);
        return;
    }
    // Leaves before TradeMode is touched, so a click that can open nothing does not change the
    // shared state.
    if (!IsScreenRegistered(QStringLiteral("frmTrade")))
        return;
    Run.TradeMode = QStringLiteral("Normal");
    menuScreen(QStringLiteral("frmTrade"));
}

void MDIForm1::mnuDGCorner_Click() { menuScreen(QStringLiteral("frmCoinDG")); }

void MDIForm1::mnuFreeAgents_Click()
{
    if (Run.CurrentRound > 70) {
        MsgBox(kDeadlinePassed, MsgButtons::OK, QStringLiteral("Erreur Agents Libres"), MsgIcon::None);
        return;
    }
    guarded(QStringLiteral("Erreur Agents Libres"), [] {
        OpenLeagueQuery(QStringLiteral("SELECT * FROM tblSettings"));
        // In round 1 with Year at 1, frmNewFreeAgents opens; in round 1 with Year at 0, or from
        // round 2 on, frmAgentsLibres does. The settings are read at the click, which is why this
        // runs under the guard.
        const bool offSeason = Run.CurrentRound == 1 && Run.MainRecordset["Year"].toInt() > 0;
        ShowMenuScreen(offSeason ? QStringLiteral("frmNewFreeAgents") : QStringLiteral("frmAgentsLibres"));
    });
}

void MDIForm1::mnuSignProspect_Click() { menuScreen(QStringLiteral("frmSignProspect")); }
void MDIForm1::mnuPreparedraft_Click() { menuScreen(QStringLiteral("frmPrepDraft")); }
void MDIForm1::mnuGraphiques_Click() { menuScreen(QStringLiteral("frmGraphiques")); }
void MDIForm1::mnuResponsabilites_Click() { menuScreen(QStringLiteral("frmResponsabilites")); }

void MDIForm1::openCalendarPage(const QString& page)
{
    // A league without a web site has no calendar pages:
    // say so rather than offer a connection that leads nowhere.
    bool noSite = false;
    guarded(QStringLiteral("Erreur Calendrier"), [&noSite] {
        OpenLeagueQuery(QStringLiteral("SELECT * FROM tblMultiLeagueInfos"));
        // A table without a row and a Site made of blanks both count as no site. The count is
        // tested first, so the field is not read when there is no row.
        noSite = Run.MainRecordset.RecordCount() == 0 || Run.MainRecordset["Site"].toString().trimmed().isEmpty();
    });
    if (noSite) {
        MsgBox(QStringLiteral("Cette ligue n'a pas de site Web : son calendrier ne peut pas être consulté."),
               MsgButtons::OK, QStringLiteral("Calendrier"), MsgIcon::Information);
        return;
    }
    const MsgAnswer answer = MsgBox(
        QStringLiteral("Pour consulter le calendrier, le jeu se connectera à internet. Êtes-vous sûr de vouloir continuer ?"),
        MsgButtons::YesNo, QStringLiteral("Confirmation Calendrier"), MsgIcon::None);
    if (answer != MsgAnswer::Yes)
        return;
    guarded(QStringLiteral("Erreur Calendrier"), [&page] {
        // The league row is fetched again because the main slot is shared and may have moved while
        // the question was on screen. Site and page are joined as plain text, so Site has to end
        // with its own slash.
        OpenLeagueQuery(QStringLiteral("SELECT * FROM tblMultiLeagueInfos"));
        // The league's site may be a copy kept in the program's folder (an offline league).
        OpenUrl(Run.MainRecordset["Site"].toString() + page, Run.AppFolder);
    });
}

// The part after the # names the place in the page where the browser should open it.
void MDIForm1::mnuCalendPreComp_Click() { openCalendarPage(QStringLiteral("CalendrierComplet.html#Current")); }
void MDIForm1::mnuCalendPreTeam_Click() { openCalendarPage(QStringLiteral("CalendrierEquipe.html")); }
void MDIForm1::mnuTree_Click() { menuScreen(QStringLiteral("frmPlayOffs")); }

void MDIForm1::mnuReadNews_Click()
{
    // Tested before anything else, so that a click without a newspaper screen does not close the
    // screens already open.
    if (!IsScreenRegistered(QStringLiteral("frmCover")))
        return;
    if (Run.ScreenOpen)
        UnloadChildScreens();
    // Raised after the unloading, so whatever that does to the flag, it is up while the newspaper
    // shows.
    Run.ScreenOpen = true;
    guarded(QStringLiteral("Erreur Journal"), [] { ModalWaitFor(QStringLiteral("frmCover")); });
}

void MDIForm1::mnuAssocEst_Click()
{
    // Both conference items open frmClassement, so the choice has to be in Run before the screen
    // is opened.
    Run.SelectedConference = QStringLiteral("Est");
    menuScreen(QStringLiteral("frmClassement"));
}

void MDIForm1::mnuAssoOuest_Click()
{
    Run.SelectedConference = QStringLiteral("Ouest");
    menuScreen(QStringLiteral("frmClassement"));
}

namespace {
// Passes the division through Run, for the same reason as the conference items: six commands share
// one screen, and the name alone cannot tell it which was chosen.
void divisionStandings(const QString& division)
{
    Run.SelectedDivision = division;
    menuScreen(QStringLiteral("frmClassement2"));
}
}  // namespace

void MDIForm1::mnuDivisionAtlantique_Click() { divisionStandings(QStringLiteral("Atlantique")); }
// The value has a space, "Nord Est", where the menu caption has a hyphen. The two are separate
// texts: rewording a caption does not change what Run.SelectedDivision receives.
void MDIForm1::mnuDivisionNordEst_Click() { divisionStandings(QStringLiteral("Nord Est")); }
void MDIForm1::mnuDivisionSudEst_Click() { divisionStandings(QStringLiteral("Sud Est")); }
void MDIForm1::mnuDivisionNordOuest_Click() { divisionStandings(QStringLiteral("Nord Ouest")); }
void MDIForm1::mnuDivisionCentrale_Click() { divisionStandings(QStringLiteral("Centrale")); }
void MDIForm1::mnuDivisionPacifique_Click() { divisionStandings(QStringLiteral("Pacifique")); }
// The handlers from here on just name their screen. That name has to match the one given to
// addItem in buildMenus, or the item would be enabled on the strength of one screen and try to
// open another.
void MDIForm1::mnuLeadersJoueurs_Click() { menuScreen(QStringLiteral("frmMeneursJoueurs")); }
void MDIForm1::mnuLeadersGardiens_Click() { menuScreen(QStringLiteral("frmMeneursGardiens")); }
void MDIForm1::mnuTeamLeaders_Click() { menuScreen(QStringLiteral("frmMeneursEquipes")); }
void MDIForm1::mnuDistinctions_Click() { menuScreen(QStringLiteral("frmHonneurs")); }
void MDIForm1::mnuProspects_Click() { menuScreen(QStringLiteral("frmProcRep")); }
void MDIForm1::mnuTarrock_Click() { menuScreen(QStringLiteral("frmTarrock")); }
void MDIForm1::FindPlayer_Click() { menuScreen(QStringLiteral("frmFindPlayer")); }
void MDIForm1::mnuFindGoalie_Click() { menuScreen(QStringLiteral("frmFindGoalie")); }
void MDIForm1::mnuCoinChaud_Click() { menuScreen(QStringLiteral("frmCoinChaud")); }
void MDIForm1::mnuTermContracts_Click() { menuScreen(QStringLiteral("frmTermContract")); }
void MDIForm1::mnuPickProfile_Click() { menuScreen(QStringLiteral("frmPickProfile")); }
void MDIForm1::mnuFinances_Click() { menuScreen(QStringLiteral("frmFinances")); }
void MDIForm1::mnuTeamMatchup_Click() { menuScreen(QStringLiteral("frmAnalMatch")); }
void MDIForm1::mnuGMAttributes_Click() { menuScreen(QStringLiteral("frmAttribDG")); }
void MDIForm1::mnuPresidentDesk_Click() { menuScreen(QStringLiteral("frmBureauPrez")); }
void MDIForm1::mnuTeamAnalysis_Click() { menuScreen(QStringLiteral("frmAnalyseTeam")); }
void MDIForm1::mnuDraftHistory_Click() { menuScreen(QStringLiteral("frmHistRepechage")); }
void MDIForm1::mnuTrophy_Click() { menuScreen(QStringLiteral("frmTrophees")); }
void MDIForm1::mnuTradeHistory_Click() { menuScreen(QStringLiteral("frmTradeHistory")); }
void MDIForm1::mnuGameOptions_Click() { menuScreen(QStringLiteral("frmOptions")); }
void MDIForm1::mnuAbout_Click() { menuScreen(QStringLiteral("frmAPropos")); }
void MDIForm1::mnuUseless_Click() { menuScreen(QStringLiteral("frmUseless")); }
