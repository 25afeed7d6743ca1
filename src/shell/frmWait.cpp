#include "shell/frmWait.h"

#include "data/RunState.h"
#include "platform/DbError.h"
#include "platform/DeskWindows.h"
#include "platform/Dialogs.h"
#include "shell/NewGameBatch.h"
#include "desk/ScreenFrame.h"
#include "desk/StaffCommon.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

frmWait::frmWait(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmWait"));
    setWindowTitle(QStringLiteral("Patientez s'il vous plaît..."));
    // A window of its own: the work closes it.
    setWindowFlags(Qt::Dialog);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(420, 90);

    Label2 = new QLabel(QStringLiteral("Création de la nouvelle partie en cours..."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2);

    // No interval: it fires as soon as it is started, and nothing starts it but its opener.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &frmWait::Timer1_Timer);

    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmWait::Timer1_Timer()
{
    // The batch lets events run while it shows its step: a second tick must not start it again.
    Timer1->stop();

    auto runStep = [this](const QString& label, void (*work)(), const QString& what) {
        Label2->setText(label);
        QApplication::processEvents();
        RunGuarded(QStringLiteral("Erreur Nouvelle partie"), work, what + QStringLiteral(" : "), MsgIcon::Critical);
    };

    if (Run.QuizQuestionNumber == NewGameBatchNumber)
        runStep(QStringLiteral("Génération de liste des espoirs et génération aléatoire de la qualité de vie des "
                               "joueurs..."),
                RunNewGameBatch, QStringLiteral("La création de la nouvelle partie a échoué"));
    else if (Run.QuizQuestionNumber == UpdateStepNumber)
        runStep(QStringLiteral("Mises à jour des différents attributs et statistiques. Ce processus peut prendre "
                               "quelques minutes..."),
                RunUpdateStep, QStringLiteral("La mise à jour a échoué"));
    close();
}

void frmWait::EraseHTML() { ::EraseHTML(); }

void frmWait::ResetPlayOffs() { ::ResetPlayOffs(); }

void RunWaitWindow(qint16 batchNumber)
{
    Run.QuizQuestionNumber = batchNumber;
    QPointer<frmWait> window = new frmWait;
    QEventLoop loop;
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    FrameOwnWindow(window);
    KeepAboveDeskOwner(window);
    window->show();
    window->Timer1->start();
    if (window)
        loop.exec();
}
