/*
 * Holds the desk-wide actions that belong to no single screen: context help, loading a solo game,
 * the reset before a fantasy draft and two "coming soon" notices. For help, the active
 * sub-window's title is turned into an anchor through two caption tables, and the resulting
 * address or plain file goes to the desktop. Loading and resetting both work through the shared
 * Run state and the league database it points to. Loading changes Run first and puts it back if
 * the chosen file is refused, so the order of its steps matters.
 */
#include "shell/MainWindowProcs.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/FileLayer.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/ShippedFiles.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "shell/LeagueKeySetting.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace {

// Declared ahead because the lookup below uses both tables, which are defined in a later block of
// the same unnamed namespace.
const QHash<QString, QString>& namedHelpAnchors();
const QStringList& plainHelpCaptions();

const QString kComingSoonTitle = QStringLiteral("À venir");

// Built afresh on each call, so it follows Run.AppFolder if that changes.
QString helpFile() { return QDir(Run.AppFolder).filePath(QStringLiteral("Aide/GMAide.htm")); }

// Hands a local document to the desktop through the same opener as every other address the
// desk opens (a recorder in tests); a file address keeps its anchor, which a path cannot.
bool openThroughDesktop(const QUrl& url)
{
    // The current opener is read by swapping in an empty one, which hands back the old one, and
    // then restoring it. Without the second call, later addresses would lose the installed opener.
    UrlOpener current = SetUrlOpener({});
    SetUrlOpener(current);
    return current ? current(url) : QDesktopServices::openUrl(url);
}

// Gives an empty caption when there is no host area, no active sub-window or no widget inside it;
// help then opens without an anchor.
QString activeCaption()
{
    QMdiArea* area = ScreenHost();
    QMdiSubWindow* sub = area ? area->activeSubWindow() : nullptr;
    if (!sub || !sub->widget())
        return QString();
    return sub->widget()->windowTitle();
}

}  // namespace

void ShowComingSoon()
{
    MsgBox(QStringLiteral("Disponible dans une prochaine version..."), MsgButtons::OK, kComingSoonTitle);
}

void ShowNotYetIntegrated()
{
    MsgBox(QStringLiteral("Pas encore intégré. À venir dans un prochain EXE..."), MsgButtons::OK, kComingSoonTitle);
}

// The match is exact, including case, accents and dots. The named table is tried first; a plain
// caption only loses its spaces, so "Carte de joueur" becomes "Cartedejoueur". An unknown caption
// gives an empty string, which callers take as "no anchor".
QString ContextHelpAnchor(const QString& caption)
{
    static const QHash<QString, QString> named = namedHelpAnchors();
    static const QStringList plain = plainHelpCaptions();
    auto it = named.constFind(caption);
    if (it != named.constEnd())
        return *it;
    if (plain.contains(caption)) {
        QString anchor = caption;
        return anchor.remove(QLatin1Char(' '));
    }
    return QString();
}

// Lists each anchor the two tables can produce. "Division" and "Classement" both lead to
// "Classement", hence the removal of duplicates; the sort is needed because a QHash returns its
// keys in no fixed order.
QStringList ContextHelpAnchors()
{
    QStringList anchors;
    for (const QString& caption : namedHelpAnchors().keys() + plainHelpCaptions())
        anchors << ContextHelpAnchor(caption);
    anchors.removeDuplicates();
    anchors.sort();
    return anchors;
}

namespace {
const QHash<QString, QString>& namedHelpAnchors()
{
    // These captions need an entry because removing spaces would not give the anchor: "Agents
    // libres" would become "Agentslibres", while the anchor is "AgentsLibres".
    static const QHash<QString, QString> named{
        {QStringLiteral("Agents libres"), QStringLiteral("AgentsLibres")},
        {QStringLiteral("À propos"), QStringLiteral("Àpropos...")},
        {QStringLiteral("Le Coin à Tarrock Zolto"), QStringLiteral("LecoindeTarrockZolto")},
        {QStringLiteral("Bilan Financier"), QStringLiteral("Bilanfinancier")},
        {QStringLiteral("Cérémonie"), QStringLiteral("Cérémoniedestrophées")},
        {QStringLiteral("Choisissez votre destinée"), QStringLiteral("Choisirsonéquipe")},
        {QStringLiteral("Division"), QStringLiteral("Classement")},
        {QStringLiteral("Page couverture du journal"), QStringLiteral("Pagecouverture")},
        {QStringLiteral("Le destin à frappé"), QStringLiteral("Mort")},
        {QStringLiteral("Déterminer l'alignement partant"), QStringLiteral("Bâtirvotreformationpartante")},
        {QStringLiteral("Rechercher un gardien..."), QStringLiteral("Rechercherungardien")},
        {QStringLiteral("Rechercher un joueur..."), QStringLiteral("Rechercherunjoueur")},
        {QStringLiteral("Vous êtes congédié..."), QStringLiteral("#Quandlapartieseterminetelle")},
        {QStringLiteral("JumboTron"), QStringLiteral("JouerleprochainMatch")},
        {QStringLiteral("Matchs précédents"), QStringLiteral("MatchsPrécédents")},
        {QStringLiteral("Meneurs Gardiens"), QStringLiteral("Meneursindividuels(gardiens)")},
        {QStringLiteral("Meneurs Joueurs"), QStringLiteral("Meneursindividuels(joueurs)")},
        {QStringLiteral("Ligues Mineures"), QStringLiteral("Liguesmineures")},
        {QStringLiteral("Monter un joueur"), QStringLiteral("Monterunjoueurgardien")},
        {QStringLiteral("Notes à moi-même"), QStringLiteral("Notesàmoimême")},
        {QStringLiteral("Négociation de contrat"), QStringLiteral("Négociationdecontrats")},
        {QStringLiteral("Arbre des séries"), QStringLiteral("Arbredeséliminatoires")},
        {QStringLiteral("Scheduler les gardiens"), QStringLiteral("Schédulerlesgardiens")},
        {QStringLiteral("Rapport de l'éclaireur"), QStringLiteral("Rapportd'analyse")},
        {QStringLiteral("Vous venez de recevoir une offre d'échange..."), QStringLiteral("Recevoirdesoffresd'échanges")},
        {QStringLiteral("Trophées"), QStringLiteral("Voirtrophées")},
        {QStringLiteral("Organisation des voyages"), QStringLiteral("Organiserlesvoyages")},
    };
    return named;
}

const QStringList& plainHelpCaptions()
{
    // A caption belongs here only if its anchor is the same text without spaces; any other
    // difference calls for an entry in the named table.
    static const QStringList plain{
        QStringLiteral("Analyse des prochains matchs"), QStringLiteral("Analyse des équipes"),
        QStringLiteral("Attributs du DG"), QStringLiteral("Gérer la liste des blessés"),
        QStringLiteral("Bureau du Président"), QStringLiteral("Carte de gardien"), QStringLiteral("Carte de joueur"),
        QStringLiteral("Classement"), QStringLiteral("Équipe d'entraîneurs"), QStringLiteral("Historique du DG"),
        QStringLiteral("Records du DG"), QStringLiteral("Finances"), QStringLiteral("Graphiques"),
        QStringLiteral("Meilleurs scores"), QStringLiteral("Historique du repêchage"),
        QStringLiteral("Honneurs individuels"), QStringLiteral("Meneurs Équipes"), QStringLiteral("Options de jeu"),
        QStringLiteral("Préparer le prochain repêchage"), QStringLiteral("Prochain repêchage"),
        QStringLiteral("Repêchage"), QStringLiteral("Camp des recrues"), QStringLiteral("Signer des prospects"),
        QStringLiteral("Suspensions"), QStringLiteral("Proposer des échanges"), QStringLiteral("Faire les trios"),
    };
    return plain;
}
}  // namespace

QUrl ContextHelpUrl(const QString& caption)
{
    QUrl url = QUrl::fromLocalFile(helpFile());
    const QString anchor = ContextHelpAnchor(caption);
    // The fragment is left unset for an unknown caption, since ShowContextHelpFor uses its
    // presence to choose how to open the page. DecodedMode takes the accented text literally, with
    // no percent escapes read in it.
    if (!anchor.isEmpty())
        url.setFragment(anchor, QUrl::DecodedMode);
    return url;
}

void ShowContextHelpFor(const QString& caption)
{
    const QUrl url = ContextHelpUrl(caption);
    if (url.hasFragment())
        openThroughDesktop(url);
    else
        OpenFileWithDefaultApp(helpFile());
}

void ShowContextHelp()
{
    ShowContextHelpFor(activeCaption());
}

// Nothing on screen changes until the chosen file has passed its checks; a cancelled dialog
// returns with Run untouched.
void LoadSoloGame(QWidget* mainWindow, const std::function<void()>& readNews)
{
    const auto chosen = OpenFileDialog(QStringLiteral("Charger une partie..."),
                                       QStringLiteral("Fichiers Quillmere (*.mdb)|*.mdb"),
                                       QDir(Run.AppFolder).filePath(QStringLiteral("Sauvegarde/*.mdb")), true);
    if (!chosen)
        return;
    // A file that is not a solo game leaves the run on the league it had.
    const QString previousSuffix = Run.ConnectSuffix;
    const QString previousPath = Run.DatabasePath;
    // Only the suffix needs restoring here, because the database path has not been changed yet.
    if (!SetLeagueKeyForOpening()) {
        Run.ConnectSuffix = previousSuffix;
        return;
    }
    Run.DatabasePath = *chosen;
    // Run is restored before the message box appears, so the previous league is already back in
    // place while the box waits.
    auto refuse = [&](const QString& text) {
        Run.ConnectSuffix = previousSuffix;
        Run.DatabasePath = previousPath;
        MsgBox(text, MsgButtons::OK, QStringLiteral("Erreur Ouverture"), MsgIcon::Critical);
    };
    OpenLeagueQuery(QStringLiteral("tblSettings"));
    Recordset& settings = Run.MainRecordset;
    // The row is tested before the field: an empty table or one without "Main" is refused before
    // any value is read.
    if (!settings.HasCurrent() || !settings.HasField(QStringLiteral("Main"))) {
        refuse(QStringLiteral("Cette banque de données n'est pas un fichier Quillmere"));
        return;
    }
    if (settings[QStringLiteral("Main")].toBool()) {
        refuse(QStringLiteral("Vous ne pouvez charger la banque de données principale."));
        return;
    }
    // Copied into locals now because `settings` refers to the shared Run.MainRecordset, which
    // later steps may reuse.
    const QString team = settings[QStringLiteral("Team")].toString();
    const bool fantasy = settings[QStringLiteral("Fantasy")].toBool();
    const bool multiplayer = settings[QStringLiteral("Multiplayer")].toBool();

    StopMusic();
    HideMainMenus();
    UnloadChildScreens();
    if (mainWindow)
        mainWindow->hide();
    Run.ScreenOpen = false;
    // The splash is optional: without it, or without one of its labels, loading carries on.
    if (QWidget* splash = CreateScreen(QStringLiteral("frmLoad"))) {
        if (auto* label = splash->findChild<QLabel*>(QStringLiteral("Label2")))
            label->setText(QStringLiteral("Équipe : ") + team);
        // The fantasy flag decides first; multiplayer only alters the text when fantasy is also
        // set, so multiplayer alone shows "Mode : Solo Normal".
        if (auto* label = splash->findChild<QLabel*>(QStringLiteral("Label3")))
            label->setText(fantasy && multiplayer ? QStringLiteral("Mode : Solor Fantasy")
                               : fantasy          ? QStringLiteral("Mode : Solo Fantasy")
                                                  : QStringLiteral("Mode : Solo Normal"));
        ModalWait(splash);
    }
    // The desk comes back once the splash is closed, on the loaded game.
    if (mainWindow)
        mainWindow->show();
    // Set only after the splash closes, so until then Run.UserTeam still names the earlier team.
    // It must precede the menus and the news, which open on the loaded game.
    Run.UserTeam = team;
    Run.NewGameFlag = false;
    ShowMainMenus();
    if (readNews)
        readNews();
}

// The inner block ends the transaction before the draft window opens, so it is not held while that
// window waits for the user.
void ResetToFantasyDraft(const std::function<void()>& repriceFreeAgents)
{
    {
        LeagueTransaction transaction;
        auto db = LeagueConnection();
        // Bound in order: the new team, then the pattern. "Prospect X" matches, but "Prospect"
        // with no space after it does not.
        const Params fa{QStringLiteral("FA"), QStringLiteral("Prospect %")};
        db->Exec(QStringLiteral("UPDATE tblJoueurs SET Equipe = ? WHERE Equipe LIKE ?"), fa);
        db->Exec(QStringLiteral("UPDATE tblGardiens SET Equipe = ? WHERE Equipe LIKE ?"), fa);
        // Runs between the two passes: prospects already count as "FA", while players on a team
        // still carry its name. Moving it after the loop would show the callback every player as a
        // free agent.
        if (repriceFreeAgents)
            repriceFreeAgents();
        // A table name cannot be a bound parameter, so it is put into the text from this fixed
        // list; the team value stays bound.
        for (const char* table : {"tblJoueurs", "tblGardiens", "tblCoach"})
            db->Exec(QStringLiteral("UPDATE \"%1\" SET Equipe = ?").arg(QLatin1String(table)), {QStringLiteral("FA")});
    }
    ModalWaitFor(QStringLiteral("frmLoterieDraft"));
}

// Returns true when there is nothing to do as well as after a successful install. `missing` may be
// null; the failure is then reported by the return value alone.
bool InstallHelpPage(const QString& appFolder, QList<ShippedFileMissing>* missing)
{
    // Registers the embedded resources explicitly, which Qt requires when they are linked from a
    // static library; the ":/aide/" path depends on it.
    Q_INIT_RESOURCE(help);
    const QString relative = QStringLiteral("Aide/GMAide.htm");
    const QString target = QDir(appFolder).filePath(relative);
    // The empty-folder test comes first, so a target relative to the current directory is never
    // looked up. A page already present is left as it is.
    if (appFolder.isEmpty() || LookAtName(target, FileLink::Followed).found())
        return true;
    const NewFileInstall installed = InstallShippedFile(QStringLiteral(":/aide/GMAide.htm"), target);
    if (installed.missing() && missing)
        *missing << ShippedFileMissing{relative, installed};
    return !installed.missing();
}
