#include "shell/TurnStart.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/DeskLog.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "desk/IdentityFile.h"
#include "shell/MDIForm1.h"
#include "shell/ManagerProfile.h"
#include "shell/NewsStep.h"
#include "shell/EndOfSeason.h"
#include "desk/ShellServices.h"
#include "career/TurnPopUps.h"
#include "shell/TurnScreens.h"
#include "shell/frmActionsFile.h"
#include "desk/TurnStartMark.h"

#include <QCoreApplication>

#include <optional>

namespace {

bool processAfter()
{
    OpenLeagueQuery(QStringLiteral("SELECT * FROM tblMultiExtraInfos"));
    if (Run.MainRecordset.RecordCount() == 0)
        return false;
    Run.MainRecordset.MoveFirst();
    return Run.MainRecordset["ProcessAfter"].toBool();
}

void message(const QString& text, const QString& title) { MsgBox(text, MsgButtons::OK, title); }

const QString kTurnStartScreenErrorTitle = QStringLiteral("Erreur Début de tour");

// A scripted screen under the shared wait. Every week screen is registered at start-up, so one
// that cannot be opened is a fault of the desk: it is logged and the manager told, and the turn
// goes on without it rather than leaving him stuck before his newspaper.
void waitFor(const QString& name, bool clearScreenOpen = false)
{
    if (RunEnded())
        return;
    if (clearScreenOpen)
        Run.ScreenOpen = false;
    if (ModalWaitFor(name))
        return;
    AppendDeskLog({kTurnStartScreenErrorTitle, QStringLiteral("semaine %1").arg(Run.CurrentRound),
                   QStringLiteral("écran %1 non enregistré").arg(name)});
    MsgBox(QStringLiteral("Une étape du tour n'a pas pu être affichée (%1). Le tour se poursuit sans elle.").arg(name),
           MsgButtons::OK, kTurnStartScreenErrorTitle, MsgIcon::Critical);
}

void allStarGamePage()
{
    // A league without a web site has no summary page to offer.
    OpenLeagueQuery(QStringLiteral("SELECT * FROM tblMultiLeagueInfos"));
    if (Run.MainRecordset.RecordCount() == 0 || Run.MainRecordset["Site"].toString().trimmed().isEmpty())
        return;
    const auto answer = MsgBox(
        "Voulez-vous voir le résumé du match des étoiles ? Pour se faire, le jeu devra se connecter à Internet",
        MsgButtons::YesNo, "Boxscore Match des Étoile");
    if (answer != MsgAnswer::Yes)
        return;
    OpenLeagueQuery(QStringLiteral("SELECT * FROM tblMultiLeagueInfos"));
    if (Run.MainRecordset.RecordCount() == 0)
        return;
    Run.MainRecordset.MoveFirst();
    const QString address = Run.MainRecordset["Site"].toString() + QStringLiteral("AllStarGame.html");
    // The manager asked for the page: an address that is refused is told, with why.
    OpenUrl(address, Run.AppFolder);
}

void weekScreens(int week)
{
    switch (week) {
    case 2:
        UnloadChildScreens();
        waitFor("frmRookieCamp", true);
        waitFor("frmFASignStart", true);
        break;
    case 3:
        UnloadChildScreens();
        waitFor("frmRookieCamp", true);
        break;
    case 8:
        UnloadChildScreens();
        message("C'est maintenant le temps de procéder aux coupures et de bâtir votre formation partante.\r\n"
                "Assurez-vous de faire les bons choix !",
                "Fin du camp d'entraînement");
        waitFor("frmDetermine");
        break;
    case 50:
        UnloadChildScreens();
        message("Avant d'assister au prochain match, vous devrez participer à la conférence de presse de "
                "mi-saison.\r\nVous serez bombardé de questions concernant votre formation.\r\nRappellez-vous que "
                "la diplomatie est souvent la plus importante des qualités.",
                "Conférence Mi-Saison");
        waitFor("frmConfPresse");
        break;
    case 58:
        UnloadChildScreens();
        waitFor("frmAllStarSelect");
        break;
    case 59:
        UnloadChildScreens();
        waitFor("frmAbilities");
        if (!RunEnded())
            allStarGamePage();
        break;
    case 71:
        UnloadChildScreens();
        waitFor("frmTradeDeadline", true);
        break;
    default:
        break;
    }
}

void completeRunState()
{
    OpenLeagueQuery(QStringLiteral("SELECT * FROM tblMultiLeagueInfos"));
    if (Run.MainRecordset.RecordCount() > 0) {
        Run.MainRecordset.MoveFirst();
        Run.NomLigue = Run.MainRecordset["NomLigue"].toString();
    }
    if (Run.CurrentRound != 7) {
        OpenLeagueQuery(QStringLiteral("SELECT * FROM tblSchedule WHERE Done = 0 ORDER BY NoAuto"));
        Run.CurrentRound = EffectiveCurrentRound(Run.CurrentRound, Run.MainRecordset.RecordCount() > 0);
    }
    OpenLeagueQuery(QStringLiteral("SELECT * FROM tblTeam WHERE Equipe = ?"), {Run.UserTeam});
    if (Run.MainRecordset.RecordCount() > 0) {
        Run.MainRecordset.MoveFirst();
        Run.MainUserFirstName = Run.MainRecordset["MainUserFirstName"].toString();
        Run.MainUserLastName = Run.MainRecordset["MainUserLastName"].toString();
        Run.MainUserNickName = Run.MainRecordset["MainUserNickName"].toString();
    }
}

void lockedEnding()
{
    Run.BusyFlag = false;
}

// What the league holds of the turn start when a failure stops it, for the manager to be told.
enum class TurnStartHeld {
    NoChange,     // no change was open: the failure is told as it is
    Nothing,      // rolled back, or never begun: the next start runs the whole of it
    Week,         // the commit failed past its commit point: the league holds the week and its mark
    NotKnown,     // the commit failed and the league could not be read again to tell which
};

// The turn start's transaction: rolled back unless committed, so that a run ended meanwhile
// («Quitter», a termination) leaves nothing of the turn start in the league. The commit carries
// the league's mark that this club's start of the turn is done. A screen waited on meanwhile ends
// as soon as the engine has lost the transaction (WaitsEndWithLostChange). `held` says what the
// league holds should the turn start stop now.
class TurnStartChange {
public:
    TurnStartChange(bool open, TurnStartHeld& held) : m_held(held)
    {
        m_held = TurnStartHeld::NoChange;
        if (!open)
            return;
        // Its first write (the file's header mark as the transaction begins) may already fail:
        // the week never began, and the manager is told so as of any other failure in it.
        m_held = TurnStartHeld::Nothing;
        m_db = LeagueConnection();
        m_transaction.emplace(*m_db);
        m_waits.emplace();
        // Before the week's statements: made later, the tables would have the engine prepare again
        // every statement the connection keeps.
        MakeLeagueTurnStartMarkTable();
        MakeLeagueNewsOwedTable();
    }
    ~TurnStartChange()
    {
        if (m_transaction)
            m_transaction->Rollback();
    }
    TurnStartChange(const TurnStartChange&) = delete;
    TurnStartChange& operator=(const TurnStartChange&) = delete;
    void commit()
    {
        if (!m_transaction)
            return;
        MarkLeagueTurnStartDone(Run.UserTeam);
        try {
            m_transaction->Commit();
        } catch (const DbError&) {
            m_transaction.reset();
            m_waits.reset();
            m_held = heldAfterFailedCommit();
            throw;
        }
        m_transaction.reset();
        m_waits.reset();
        m_held = TurnStartHeld::NoChange;
    }

private:
    // A commit the disk failed after its commit point (the journal's last sync) leaves the week in
    // the league: only the league's mark, read again, tells that from a commit that never was.
    static TurnStartHeld heldAfterFailedCommit()
    {
        const std::optional<bool> marked = LeagueHoldsAfterFailedCommit([] { return LeagueTurnStartDone(Run.UserTeam); });
        return !marked ? TurnStartHeld::NotKnown : *marked ? TurnStartHeld::Week : TurnStartHeld::Nothing;
    }

    TurnStartHeld& m_held;
    std::shared_ptr<LeagueDb> m_db;  // kept open until the transaction is ended
    std::optional<Transaction> m_transaction;
    std::optional<WaitsEndWithLostChange> m_waits;
};

// The turn start's guard: a failure tells what the league holds of the turn start, since the
// screens the manager answered are gone with a change that was not saved.
bool turnStartGuarded(const std::function<void()>& steps, const TurnStartHeld& held)
{
    return RunTurnGuarded(QStringLiteral("Erreur Ouverture"), [&] {
        try {
            steps();
        } catch (const DbError& e) {
            QString told;
            switch (held) {
            case TurnStartHeld::NoChange: throw;
            case TurnStartHeld::Nothing: told = TurnStartNotRecordedText(); break;
            case TurnStartHeld::Week: told = TurnStartRecordedText(); break;
            case TurnStartHeld::NotKnown: told = TurnStartMaybeRecordedText(); break;
            }
            throw DbError(e.message() + QStringLiteral("\r\n") + told, e.engineCode());
        }
    });
}

}  // namespace

QStringList WeekScreens(int week)
{
    switch (week) {
    case 2: return {"frmRookieCamp", "frmFASignStart"};
    case 3: return {"frmRookieCamp"};
    case 8: return {"frmDetermine"};
    case 50: return {"frmConfPresse"};
    case 58: return {"frmAllStarSelect"};
    case 59: return {"frmAbilities"};
    case 71: return {"frmTradeDeadline"};
    default: return {};
    }
}

QStringList AllWeekScreens()
{
    QStringList all;
    for (int week : {2, 3, 8, 50, 58, 59, 71})
        for (const QString& s : WeekScreens(week))
            if (!all.contains(s))
                all << s;
    return all;
}

void RunFirstTurnBlock()
{
    ShowModalScreenFor("frmInformations");
    if (RunEnded())
        return;
    message("Vous devez répondre aux 10 questions suivantes.\r\nVos réponses influenceront directement les équipes "
            "qui correspondront à votre profil.\r\nÊtes-vous prêt ?",
            "Vous y êtes presque...");
    Run.MusicPath = AppPath("\\Musique\\Quiz.mp3");
    PlayMusic();
    for (int q = 1; q <= 10 && !RunEnded(); ++q) {
        // A bank with fewer questions than the quiz asks ends the quiz early.
        if (LeagueConnection()->Scalar("SELECT COUNT(*) FROM tblQuestionsDebut WHERE Fait = 0").toInt() == 0)
            break;
        if (q == 6) {
            StopMusic();
            Run.MusicPath = AppPath("\\Musique\\Quiz.mp3");
            PlayMusic();
        }
        Run.QuizQuestionNumber = static_cast<qint16>(q);
        ShowModalScreenFor("frmQuiz");
    }
    StopMusic();
    if (RunEnded())
        return;
    // "CreateGM" reaches the identity file with the rest of the turn start, once the league holds
    // it: written now, a stop before the first newspaper would leave a manager made and no first
    // turn to run. The first newspaper is the week's, written with the week.
    CopyProfileToTeam(Run.UserTeam);
    Run.MusicPath = AppPath("\\Musique\\GoodEvent.mp3");
    PlayMusic();
    message("Il est fortement conseillé de mettre vos options régionales à Français, Canada dans les options "
            "régionales pour assurer le bon fonctionnement de l'Orvalis !\r\nÊtes-vous prêt à relever le défi ?",
            "C'est un départ !");
    Run.QuizQuestionNumber = 0;
    StopMusic();
}

void RunTurnStartSteps(const TurnStartHost& host)
{
    TurnStartHeld held = TurnStartHeld::NoChange;
    const bool ok = turnStartGuarded([&] {
        // The menus are last week's desk until the turn start is done: a start stopped anywhere,
        // at its very first write included, leaves none of them up.
        HideMainMenus();
        // The manager's one change of the week: the profile and quiz of a first turn, the pop-ups,
        // the week's screens and the newspaper, and the league's mark that they are done, all in
        // one transaction. A stop anywhere before its commit leaves the league as it was, for the
        // next start to run the whole of it; after it, the mark keeps it from running again.
        const bool firstTurn = Run.FirstTurnFlag;
        const bool weekHere = firstTurn || Run.ProcessTurnFlag;
        TurnStartChange change(weekHere, held);
        // Whether a part of the newspaper this start wrote failed: owed to the manager with the week.
        bool pageFailed = false;
        // The week's newspaper, written once; a first turn's is its appointment.
        const auto writeNews = [&] {
            try {
                ProceedWeek();
            } catch (const NewsPageFailure&) {
                // The week is kept, what failed left empty; the manager is told once it is
                // saved, and goes on to his desk.
                pageFailed = true;
            }
        };
        // What the league owes the manager of its newspaper, told once the week is saved: this
        // start's failure, or one an earlier start of the turn left untold. A week this start
        // wrote without a failure owes nothing.
        const auto tellOwedNews = [&] {
            if (!pageFailed && weekHere)
                return;
            try {
                TellOwedNewsPageFailure();
            } catch (const DbError& e) {
                // The week is saved: the manager is told so with the cause, and goes on to his
                // desk; what is still owed stays in the league for the next start to tell.
                MsgBox(e.message() + QStringLiteral("\r\n") + TurnStartOwedNewsUnreadText(), MsgButtons::OK,
                       kNewsPageFailureTitle, MsgIcon::Exclamation);
            }
        };
        if (firstTurn)
            RunFirstTurnBlock();
        if (RunEnded())
            return;
        completeRunState();

        const bool seasonEndPending = processAfter();
        if (!seasonEndPending && Run.CurrentRound != 1 && Run.ProcessTurnFlag) {
            ShowTurnPopUps();
            if (!RunEnded())
                ShowWaiverFax();
        }
        if (RunEnded())
            return;

        // Each mode that the turn start owes the identity file, written once the league holds the
        // change: "CreateGM" for a first turn, then "DisableFirstTurn".
        QStringList identity;
        if (firstTurn)
            identity << QStringLiteral("CreateGM");
        identity << QStringLiteral("DisableFirstTurn");
        // The end-of-season turn: once its screens are in the league, the identity file, then the
        // actions file written for the manager, and a desk that can only be closed.
        const auto seasonEnd = [&] {
            change.commit();
            RewriteIdentityFile(identity);
            if (RunEnded())
                return;
            tellOwedNews();
            // A file that could not be written has had its own box: never say it was generated.
            const bool written = WriteAutoActionsFile();
            if (RunEnded())
                return;
            if (written)
                message("Pour ce tour uniquement, vos actions se sont générées automatiquement. Vous devez "
                        "obligatoirement les faire parvenir à votre commissaire dans les délais prescrits",
                        "Actions générées");
            lockedEnding();
        };
        if (Run.ProcessTurnFlag) {
            if (Run.CurrentRound == 119) {
                if (processAfter()) {
                    // A first turn at the season's end still has its appointment in the paper.
                    if (firstTurn)
                        writeNews();
                    RunSeasonEndScreens();
                    if (RunEnded())
                        return;
                    seasonEnd();
                    return;
                }
            } else {
                weekScreens(Run.CurrentRound);
            }
            if (RunEnded())
                return;
            if (Run.CurrentRound == 7)
                message("Vos prospects qui ne sont pas signés et sur lesquels vous ne possédez plus les droits seront "
                        "ajoutés aux agents libres à la fin de la présente journée.\r\nVisitez la section Signer les "
                        "prospects pour gérer cette situation.",
                        "Dernier avertissement");
            writeNews();
        }
        if (RunEnded())
            return;
        // The end-of-season turn done, but its actions file never written (a stop after the
        // league's commit, a write that failed): what follows the commit is done now.
        if (!Run.ProcessTurnFlag && Run.CurrentRound == 119 && processAfter()) {
            // An identity file the disk could not read has ended the run: nothing is written.
            const bool generated = IdentityFileSaysActionsGenerated();
            if (RunEnded())
                return;
            if (!generated) {
                seasonEnd();
                return;
            }
        }

        change.commit();
        RewriteIdentityFile(identity);
        if (RunEnded())
            return;
        tellOwedNews();

        if (processAfter()) {
            message("Exceptionnellement pour ce tour, vous n'avez pas accès à l'Orvalis. Elle sera accessible lorsque "
                    "vous obtiendrez le prochain fichier ligue",
                    "Non accès à l'Orvalis");
            lockedEnding();
            return;
        }
        if (host.GateDeadlineMenus)
            host.GateDeadlineMenus();
        ShowMainMenus();
        QCoreApplication::processEvents();
        StopMusic();
        QCoreApplication::processEvents();
        if (host.ReadNews)
            host.ReadNews();
    }, held);
    // A league file that cannot be read leaves the manager a desk he can at least close.
    if (!ok && !RunEnded())
        Run.BusyFlag = false;
}

QString TurnStartNotRecordedText()
{
    return QStringLiteral("Ce début de tour est annulé : rien n'en a été enregistré. Une fois le problème réglé, fermez "
                          "le programme, puis relancez-le : le tour reprendra au complet.");
}

QString TurnStartRecordedText()
{
    return QStringLiteral("Ce début de tour est tout de même enregistré : le fichier ligue contient la semaine en "
                          "entier. Une fois le problème réglé, fermez le programme, puis relancez-le : le tour ne sera "
                          "pas repris.");
}

QString TurnStartOwedNewsUnreadText()
{
    return QStringLiteral("Le fichier ligue n'a pas pu être relu pour savoir si une partie du journal de cette semaine "
                          "n'a pas pu être écrite. Ce début de tour est enregistré : le fichier ligue contient la "
                          "semaine en entier. Un avis qui resterait à vous donner le sera au prochain démarrage.");
}

QString TurnStartMaybeRecordedText()
{
    return QStringLiteral("Le fichier ligue n'a pas pu être relu pour savoir si ce début de tour y est enregistré. Une "
                          "fois le problème réglé, fermez le programme, puis relancez-le : le tour reprendra au "
                          "complet s'il n'a pas été enregistré.");
}

void RunTurnStart(MDIForm1& main)
{
    RunTurnStartSteps({[&main] { main.GateDeadlineMenus(); }, [&main] { main.mnuReadNews_Click(); }});
}
