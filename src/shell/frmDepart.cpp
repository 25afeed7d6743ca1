#include "shell/frmDepart.h"
#include "platform/DeskWindows.h"
#include "platform/FileLayer.h"
#include "platform/PictureFile.h"

#include "data/DeskUtilities.h"
#include "data/LeagueJournal.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "platform/PictureButton.h"
#include "desk/IdentityFile.h"
#include "shell/MDIForm1.h"
#include "desk/ScreenFrame.h"
#include "desk/ShellServices.h"
#include "shell/frmLoad.h"
#include "shell/LeagueKeySetting.h"
#include "platform/SafeFileName.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace {

// The league's name, read as the opening's first query; a disk that could not read it is said as
// such (`diskFailure`), never as a file of another kind.
bool readLeagueName(QString& diskFailure)
{
    try {
        Run.MainDatabase = LeagueConnection();
        Run.MainRecordset = Run.MainDatabase->Query(LeagueQuerySql(QStringLiteral("tblMultiLeagueInfos")));
        Run.LastQueryError.clear();
    } catch (const DbError& e) {
        Run.LastQueryError = e.message();
        Run.MainRecordset = Recordset::failed(e.message());
        if (e.diskFailed())
            diskFailure = e.message();
        return false;
    }
    const Recordset& rs = Run.MainRecordset;
    if (!rs.HasField(QStringLiteral("NomLigue")) || rs.RecordCount() == 0)
        return false;
    Run.NomLigue = rs["NomLigue"].toString();
    return true;
}

// The league file must name this desk's version; a field without any value passes. A disk that
// could not read it is thrown, never taken for another version.
bool versionAccepted()
{
    OpenLeagueQueryOrDiskFailure(QStringLiteral("SELECT * FROM tblMultiLeagueInfos"));
    const Recordset& rs = Run.MainRecordset;
    if (!rs.Error().isEmpty() || !rs.HasField(QStringLiteral("EXEVersion")) || rs.RecordCount() == 0)
        return false;
    const Value version = rs["EXEVersion"];
    return version.isNull() || version.toString() == DeskVersionText();
}

// A league file the desk could not write to would open silently and fail at the first change.
bool departLeagueFileWritable(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    // The owner's bit is the file's read-only mark, whoever runs the desk.
    const auto writable = [](const QString& at) {
        const FileLook look = LookAtName(at, FileLink::Followed);
        return look.found() && AccessFile(at, W_OK) == 0 && (look.st.st_mode & S_IWUSR);
    };
    return writable(path) && writable(folder);
}

// Said after the cause of an opening refused once it had set a crash's journal aside: where the
// journal went. Empty when none was.
QString departSetAsideTold(const std::optional<QString>& aside)
{
    return aside ? QStringLiteral(" Un journal laissé par un arrêt brutal du programme a été mis de côté sous le nom "
                                  "« %1 ».")
                       .arg(ShownPath(*aside))
                 : QString();
}

}  // namespace

bool IsInLeagueFolder(const QString& path)
{
    const QString folder = QDir(Run.AppFolder).filePath(QStringLiteral("Sauvegarde"));
    return LookAtName(path, FileLink::Followed).isFile() && LookAtName(folder, FileLink::Followed).isFolder()
           && CanonicalPath(QFileInfo(path).absolutePath()) == CanonicalPath(folder);
}

bool OpenPickedLeague(const QString& path)
{
    if (!LookAtName(path, FileLink::Followed).isFile()) {
        MsgBox(QStringLiteral("Cette banque de données n'est pas un fichier Quillmere MultiJoueur"), MsgButtons::OK,
               QStringLiteral("Erreur Ouverture"), MsgIcon::Critical);
        return false;
    }
    // The desk finds a league's identity file in its own league folder only: say so plainly.
    if (!IsInLeagueFolder(path)) {
        MsgBox(QStringLiteral("Ce fichier ligue n'est pas dans le dossier Sauvegarde du programme. Copiez-le, avec "
                              "son fichier Idt, dans « %1 », puis ouvrez-le de là.")
                   .arg(ShownPath(QDir(Run.AppFolder).filePath(QStringLiteral("Sauvegarde")))),
               MsgButtons::OK, QStringLiteral("Erreur Ouverture"), MsgIcon::Critical);
        return false;
    }
    if (!departLeagueFileWritable(path)) {
        MsgBox(QStringLiteral("Le fichier ligue est en lecture seule : le programme ne pourrait enregistrer aucun de "
                              "vos gestes. Retirez-lui l'attribut « lecture seule » (et à son dossier), puis "
                              "ouvrez-le de nouveau."),
               MsgButtons::OK, QStringLiteral("Erreur Ouverture"), MsgIcon::Critical);
        return false;
    }
    if (!SetLeagueKeyForOpening())
        return false;
    Run.DatabasePath = path;

    // Opening holds the file until the desk closes it; a file the desk refuses is let go at once,
    // as it was found.
    std::shared_ptr<LeagueDb> db;
    auto refuse = [&db](const QString& text) {
        db.reset();
        CloseDatabases();
        MsgBox(text, MsgButtons::OK, QStringLiteral("Erreur Ouverture"), MsgIcon::Critical);
        return false;
    };
    const QString damaged = QStringLiteral("Le fichier ligue est endommagé : la liste de ses équipes ne peut pas être "
                                           "lue. Demandez-en une nouvelle copie à votre commissaire.");
    bool unreadable = false;
    try {
        db = LeagueConnection();
    } catch (const LeagueFileInUse& e) {
        return refuse(e.message());
    } catch (const LeagueFileNotRecorded& e) {
        return refuse(e.message() + departSetAsideTold(TakeSetAsideJournal()));
    } catch (const LeagueFileRefused& e) {
        // What stands beside the league stopped the engine: the message names it and says what to do.
        return refuse(e.message());
    } catch (const LeagueFileDamagedByCrash& e) {
        return refuse(e.message());
    } catch (const LeagueFileUnreadable&) {
        unreadable = true;
    } catch (const DbError& e) {
        // The disk that could not read the file is said as such, never as a file of another kind.
        if (e.diskFailed())
            return refuse(e.message() + departSetAsideTold(TakeSetAsideJournal()));
        // Not a league this desk can open: told below, as a file without a league name.
    }
    const std::optional<QString> aside = TakeSetAsideJournal();
    const QString asideTold = departSetAsideTold(aside);
    // A journal set aside leaves the file as the crash left it: one that does not read whole was
    // damaged by the interrupted write, whatever the opening took it for. A disk that could not
    // read it is told as such.
    bool fileDamaged = unreadable;
    // The whole-file check singles out no table: it is told as a file that does not read whole.
    bool damagedWhole = false;
    if (db && !fileDamaged) {
        try {
            const LeagueFileDamage found = LeagueFileDamageFound(*db);
            fileDamaged = found != LeagueFileDamage::None;
            damagedWhole = found == LeagueFileDamage::Whole;
        } catch (const DbError& e) {
            return refuse(e.message() + asideTold);
        }
    }
    if (aside && (fileDamaged || !db))
        return refuse(QStringLiteral("Le fichier ligue est endommagé : une écriture a été interrompue par un arrêt "
                                     "brutal du programme. Le journal de cette écriture a été mis de côté sous le nom "
                                     "« %1 ». Demandez une nouvelle copie du fichier ligue à votre commissaire, ou "
                                     "remettez en place votre propre copie.")
                          .arg(ShownPath(*aside)));
    QString nameUnread;
    const bool named = db && readLeagueName(nameUnread);
    if (aside)
        MsgBox(QStringLiteral("Un journal laissé par un arrêt brutal du programme n'a pas été rejoué : le fichier "
                              "ligue en place ne montre pas qu'il en est la dernière écriture (un autre fichier, une "
                              "autre copie de celui-ci, ou une écriture interrompue avant d'y laisser sa marque). Il "
                              "a été mis de côté sous le nom « %1 ». Le fichier ligue, lu en entier, est ouvert tel "
                              "quel ; si une écriture de ce bureau y a été interrompue, remettez en place votre "
                              "propre copie ou demandez-en une nouvelle à votre commissaire.")
                   .arg(ShownPath(*aside)),
               MsgButtons::OK, QStringLiteral("Ouverture"), MsgIcon::Information);
    if (fileDamaged && damagedWhole)
        return refuse(QStringLiteral("Le fichier ligue est endommagé : il ne se lit pas en entier. Demandez-en une "
                                     "nouvelle copie à votre commissaire."));
    if (fileDamaged)
        return refuse(damaged);
    if (!named && !nameUnread.isEmpty())
        return refuse(QStringLiteral("Le fichier ligue n'a pas pu être lu :\r\n") + nameUnread);
    if (!named)
        return refuse(QStringLiteral("Cette banque de données n'est pas un fichier Quillmere MultiJoueur"));
    db.reset();

    // Every step from here reads or writes what decides the week (the address, the flags, the
    // identity file): one that fails ends the opening, told by its cause, the league and the
    // identity file left for the next start to decide the week whole. None is passed over.
    try {
        ProcessIdentityFile(QStringLiteral("Start"));
    } catch (const DbError& e) {
        return refuse(e.message());
    }
    if (RunEnded())
        return false;
    if (Run.IdentityMissingFlag) {
        MsgBox(QStringLiteral("Vous ne possèdez pas le fichier Idt pour cette ligue"), MsgButtons::OK,
               QStringLiteral("Fichier IDT manquant"), MsgIcon::Critical);
        EndRun();
        return false;
    }
    if (Run.LeagueMismatchFlag)
        MsgBox(QStringLiteral("L'identifiant crypté dans votre fichier idt ne correspond pas au idt de la DB"),
               MsgButtons::OK, QStringLiteral("Fichier IDT corrompu"), MsgIcon::Critical);

    bool accepted = false;
    try {
        accepted = versionAccepted();
    } catch (const DbError& e) {
        return refuse(e.message());
    }
    if (!accepted) {
        MsgBox(QStringLiteral("Vous ne possèdez pas la bonne version de l'Orvalis."), MsgButtons::OK,
               QStringLiteral("Erreur EXE"), MsgIcon::None);
        EndRun();
        return false;
    }

    if (Run.NewTurnFlag) {
        try {
            ProcessIdentityFile(QStringLiteral("UpdateNewTurn"));
        } catch (const DbError& e) {
            return refuse(e.message());
        }
        if (RunEnded())
            return false;
    } else if (Run.ActionsGeneratedFlag) {
        MsgBox(QStringLiteral("Vous avez déjà généré vos actions pour ce tour. Les gestes que vous poserez ne seront "
                              "pas sauvegardés."),
               MsgButtons::OK, QStringLiteral("Impossible de générer"), MsgIcon::None);
    }
    return true;
}

frmDepart::frmDepart(QWidget* parent) : QWidget(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("frmDepart"));
    setWindowTitle(QStringLiteral("Rinkovar Quillmere"));
    setFixedSize(480, 320);
    Command5 = new QPushButton(QStringLiteral("Charger une partie..."), this);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setGeometry(90, 200, 300, 40);
    Command7 = new QPushButton(QStringLiteral("Quitter"), this);
    Command7->setObjectName(QStringLiteral("Command7"));
    Command7->setGeometry(90, 252, 300, 40);
    connect(Command5, &QPushButton::clicked, this, &frmDepart::Command5_Click);
    connect(Command7, &QPushButton::clicked, this, &frmDepart::Command7_Click);
    Form_Load();
    // The pictures are found in the program folder, known once the screen has loaded.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmDepart { background-color: rgb(11,37,69); background-image: url(\"%1\"); "
                                 "background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\FondDepart.jpg")))));
    SetButtonPicture(Command5, AppPath(QStringLiteral("\\Images\\Autres\\BoutonCharger.jpg")));
    SetButtonPicture(Command7, AppPath(QStringLiteral("\\Images\\Autres\\BoutonQuitter.jpg")));
}

void frmDepart::Form_Load()
{
    Run.AppFolder = ResolveAppFolder();
    Run.GMPicturePath = AppPath(QStringLiteral("Images\\CustomGM\\DG1.jpg"));
}

void frmDepart::ShowModal()
{
    FrameOwnWindow(this);
    setWindowModality(Qt::ApplicationModal);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    KeepAboveDeskOwner(this);
    show();
    raise();
    activateWindow();
}

void frmDepart::Command7_Click()
{
    StopMusic();
    EndRun();
}

void frmDepart::Command5_Click()
{
    const std::optional<QString> picked =
        OpenFileDialog(QStringLiteral("Charger une partie..."), QStringLiteral("Fichiers Quillmere MultiJoueur (*.mdb)|*.mdb"),
                       AppPath(Run.AppFolder + QStringLiteral("\\Sauvegarde\\*.mdb")), true);
    if (!picked)
        return;
    if (!OpenPickedLeague(*picked))
        return;

    StopMusic();
    HideMainMenus();
    hide();

    Run.ScreenOpen = false;
    auto* splash = new frmLoad();
    splash->Label2->setText(QStringLiteral("Équipe : ") + Run.UserTeam);
    splash->Label3->setText(QStringLiteral("Mode : MultiJoueur Normal"));
    ModalWait(splash);
    if (RunEnded())
        return;

    Run.NewGameFlag = false;
    ShowMainMenus();
    m_unloading = true;
    close();
}

void frmDepart::closeEvent(QCloseEvent* event)
{
    // No control box: only a successful opening or the end of the run closes the start screen.
    if (m_unloading || RunEnded()) {
        setAttribute(Qt::WA_DeleteOnClose);
        event->accept();
    } else {
        event->ignore();
    }
}
