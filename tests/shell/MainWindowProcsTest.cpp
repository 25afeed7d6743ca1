/*
 * Drives the main window's free procedures against a temporary league: caption to help anchor,
 * help page opening, notice boxes, loading a solo game and the reset to a fantasy draft. Nothing
 * reaches a real desktop or a user, since a recorded opener takes the addresses and scripted
 * dialogs give the answers. Expected answers have to be queued before the call that shows the box.
 * Results are read back from the league's tables and from the global ::Run, which the procedures
 * share.
 */
#include "TestLeague.h"

#include "data/LeagueFile.h"
#include "platform/Desktop.h"
#include "platform/LeagueSettings.h"
#include "shell/MainWindowProcs.h"
#include "shell/ShellScreens.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "data/RunState.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Records what the desktop would have opened.
struct RecordedOpener {
    std::vector<QUrl> opened;
    UrlOpener previous;
    RecordedOpener()
    {
        // SetUrlOpener hands back the opener it replaces, which the destructor reinstates. The
        // lambda holds this object's address, so the recorder must stay where it was built: a copy
        // or a move would leave the desktop writing into the old one.
        previous = SetUrlOpener([this](const QUrl& url) {
            opened.push_back(url);
            return true;
        });
    }
    ~RecordedOpener() { SetUrlOpener(previous); }
};

// The caption is matched exactly, accents and case included, and an unknown one gives an empty
// anchor. Two captions may share an anchor, as "Division" and "Classement" do, and one anchor
// carries a '#' of its own.
TEST(ContextHelp, AnchorByCaption)
{
    struct Case { const char* caption; const char* anchor; } cases[] = {
        {"Agents libres", "AgentsLibres"},
        {"À propos", "Àpropos..."},
        {"Division", "Classement"},
        {"Classement", "Classement"},
        {"Vous êtes congédié...", "#Quandlapartieseterminetelle"},
        {"Rapport de l'éclaireur", "Rapportd'analyse"},
        {"Meneurs Gardiens", "Meneursindividuels(gardiens)"},
        {"Faire les trios", "Fairelestrios"},
        {"Équipe d'entraîneurs", "Équiped'entraîneurs"},
        {"Gérer la liste des blessés", "Gérerlalistedesblessés"},
        {"Le destin à frappé", "Mort"},
        // Captions the help does not know, however close.
        {"Le destin a frappé...", ""},
        {"classement", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContextHelpAnchor(QString::fromUtf8(c.caption)), QString::fromUtf8(c.anchor)) << c.caption;
    // Pins the size of the anchor list, so adding or losing an anchor means changing this number
    // too.
    EXPECT_EQ(ContextHelpAnchors().size(), 52);
}

TEST(ContextHelp, OpensTheLocalPageAtItsAnchorThroughTheDesktop)
{
    TestLeague league;
    league.WriteFile("Aide/GMAide.htm", "<html></html>");
    RecordedOpener desktop;

    ShowContextHelpFor("Agents libres");
    ShowContextHelpFor("Vous êtes congédié...");
    ShowContextHelpFor("Écran inconnu");
    ShowContextHelp();  // no child window is active

    // Every request opens the page, even for the unknown caption and with no active child; those
    // two only lose the fragment.
    ASSERT_EQ(desktop.opened.size(), 4u);
    const QUrl page = QUrl::fromLocalFile(league.path("Aide/GMAide.htm"));
    for (const QUrl& url : desktop.opened) {
        EXPECT_TRUE(url.isLocalFile()) << url.toString().toStdString();
        EXPECT_EQ(url.adjusted(QUrl::RemoveFragment), page);
    }
    EXPECT_EQ(desktop.opened[0].fragment(QUrl::FullyDecoded), "AgentsLibres");
    // This anchor's own '#' belongs to the fragment, after the one that separates it from the
    // path. Full decoding compares it as plain text, however the address encodes it.
    EXPECT_EQ(desktop.opened[1].fragment(QUrl::FullyDecoded), "#Quandlapartieseterminetelle");
    EXPECT_FALSE(desktop.opened[2].hasFragment());
    EXPECT_FALSE(desktop.opened[3].hasFragment());
}

TEST(ContextHelp, TheInstalledPageHasASectionForEveryAnchor)
{
    // The page travels inside the program and lands in the program's folder at start-up.
    QTemporaryDir folder;
    InstallHelpPage(folder.path());
    QFile file(folder.filePath(QStringLiteral("Aide/GMAide.htm")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    QStringList ids;
    // Only ids written between double quotes are collected, so the page's sections must keep that
    // form to be found here.
    const QRegularExpression id(QStringLiteral("id=\"([^\"]*)\""));
    for (auto it = id.globalMatch(page); it.hasNext();)
        ids << it.next().captured(1);
    for (const QString& anchor : ContextHelpAnchors())
        EXPECT_TRUE(ids.contains(anchor)) << anchor.toStdString();
}

TEST(ComingSoon, MessagesTitledAVenir)
{
    ScriptedDialogs boxes;
    // The two boxes are queued in the order of the calls below; they share a title and differ by
    // their text.
    boxes.expectBox(MsgAnswer::OK, QStringLiteral("À venir"), QStringLiteral("Disponible dans une prochaine version..."))
        .expectBox(MsgAnswer::OK, QStringLiteral("À venir"),
                   QStringLiteral("Pas encore intégré. À venir dans un prochain EXE..."));
    ShowComingSoon();
    ShowNotYetIntegrated();
}

TEST(SoloGame, RefusesFilesThatAreNotSoloGamesAndKeepsTheLeague)
{
    // The splash waits for a click nobody gives here; other tests of this binary may have registered it.
    const bool splashRegistered = IsScreenRegistered(QStringLiteral("frmLoad"));
    UnregisterScreen(QStringLiteral("frmLoad"));
    // Puts the screens back on leaving the test, even through a fatal assertion, but only if the
    // splash was registered beforehand.
    struct Restore {
        bool again;
        ~Restore() { if (again) RegisterShellScreens(); }
    } restore{splashRegistered};
    TestLeague league;
    // Both databases are created under the league's own key, so what sets them apart is their
    // settings row and not whether they can be opened.
    const QString key = LeagueKey(league.folder());
    CreateLeagueFile(league.path("Sauvegarde/Principale.mdb"), key)->Exec("INSERT INTO tblSettings (Main, Team) VALUES (1, 'Boston')");
    CreateLeagueFile(league.path("Sauvegarde/Solo.mdb"), key)
        ->Exec("INSERT INTO tblSettings (Main, Team, Fantasy, Multiplayer) VALUES (0, 'Calgary', 1, 0)");
    league.WriteFile("Sauvegarde/Texte.mdb", "pas une base");
    // The path of the league in use, compared after each refusal to show that a failed load did
    // not switch to the chosen file.
    const QString before = ::Run.DatabasePath;
    int newsRead = 0;
    struct Case { const char* file; const char* message; } cases[] = {
        {"Sauvegarde/Principale.mdb", "Vous ne pouvez charger la banque de données principale."},
        {"Sauvegarde/Texte.mdb", "Cette banque de données n'est pas un fichier Quillmere"},
    };
    for (const Case& c : cases) {
        // A new script for each case, so that fileDialogs().at(0) is this case's own file dialog.
        ScriptedDialogs boxes;
        boxes.expectFile(league.path(c.file), "Charger une partie...")
            .expectBox(MsgAnswer::OK, QStringLiteral("Erreur Ouverture"), QString::fromUtf8(c.message));
        LoadSoloGame(nullptr, [&] { ++newsRead; });
        EXPECT_EQ(boxes.fileDialogs().at(0).filter, "Fichiers Quillmere (*.mdb)|*.mdb");
        EXPECT_EQ(::Run.DatabasePath, before) << c.file;
    }
    {
        ScriptedDialogs boxes;
        // No file stands for a cancelled dialog. No box is queued, and the callback must not run.
        boxes.expectFile(std::nullopt);
        LoadSoloGame(nullptr, [&] { ++newsRead; });
    }
    // Covers all three attempts so far: two refused files and one cancellation.
    EXPECT_EQ(newsRead, 0);

    QWidget desk;
    // Shown before loading, so that the last check proves the window is still visible afterwards.
    desk.show();
    ScriptedDialogs boxes;
    boxes.expectFile(league.path("Sauvegarde/Solo.mdb"));
    LoadSoloGame(&desk, [&] { ++newsRead; });
    EXPECT_EQ(newsRead, 1);
    // The team comes from the Team column of the loaded file's settings row.
    EXPECT_EQ(::Run.UserTeam, "Calgary");
    EXPECT_EQ(::Run.DatabasePath, league.path("Sauvegarde/Solo.mdb"));
    EXPECT_FALSE(::Run.NewGameFlag);
    EXPECT_TRUE(desk.isVisible());
}

TEST(FantasyDraft, EveryoneBecomesAFreeAgentWithProspectsRepricedFirst)
{
    TestLeague league;
    // The four names cover a skater and a goalie held as prospects, a regular player, and a team
    // whose name merely starts like "Prospect". "Prospecteurs" must not be taken for a prospect's
    // team.
    league.AddSkater("Espoir Un", "Prospect Boston", "C");
    league.AddGoalie("Espoir Deux", "Prospect Calgary");
    league.AddSkater("Vétéran", "Boston", "D");
    league.AddSkater("Prospecteur", "Prospecteurs", "D");
    league.Insert("tblCoach", {{"Nom", "Coach"}, {"Equipe", "Calgary"}});
    // The real initial-draft lottery opens under the wait; its button lets the reset return.
    RegisterAllScreens();
    ASSERT_TRUE(IsScreenRegistered("frmLoterieDraft"));
    bool lotteryShown = false;
    // Has to be armed before the reset, which does not return while the lottery is waiting for its
    // button.
    WhenReady([] { return FindLoadedScreen("frmLoterieDraft") && FindLoadedScreen("frmLoterieDraft")->isVisible(); },
              [&lotteryShown] {
                  lotteryShown = true;
                  FindLoadedScreen("frmLoterieDraft")->findChild<QPushButton*>("Command1")->click();
              });
    QString seenByReprice;
    // The callback reads the tables in the middle of the reset: the two prospects are already "FA"
    // while the veteran is still in Boston. Releasing everyone before this call would give
    // "FA/FA/FA/FA".
    ResetToFantasyDraft([&] {
        seenByReprice = league.Get("tblJoueurs", "Equipe", "Nom = ?", {"Espoir Un"}).toString() + "/"
            + league.Get("tblGardiens", "Equipe", "Nom = ?", {"Espoir Deux"}).toString() + "/"
            + league.Get("tblJoueurs", "Equipe", "Nom = ?", {"Vétéran"}).toString() + "/"
            + league.Get("tblJoueurs", "Equipe", "Nom = ?", {"Prospecteur"}).toString();
    });
    EXPECT_EQ(seenByReprice, "FA/FA/Boston/Prospecteurs");
    // Once the reset has returned, skaters, goalies and coaches are all free; the sum is zero only
    // if each count is.
    EXPECT_EQ(league.Count("tblJoueurs", "Equipe <> 'FA'") + league.Count("tblGardiens", "Equipe <> 'FA'")
                  + league.Count("tblCoach", "Equipe <> 'FA'"),
              0);
    EXPECT_TRUE(lotteryShown);
    EXPECT_FALSE(::Run.WaitFlag);
}

}  // namespace
