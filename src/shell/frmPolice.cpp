#include "shell/frmPolice.h"
#include "platform/PictureFile.h"

#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/AnimatedPicture.h"
#include "desk/CareerEndScreen.h"

#include <QCloseEvent>
#include <QFrame>
#include <QMdiArea>
#include <QMdiSubWindow>

frmPolice::frmPolice(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPolice"));
    setWindowTitle(QStringLiteral("Manque de subtilité..."));
    setFixedSize(440, 360);
    // The picture frames the animation and carries the screen's words under it.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmPolice { background-color: rgb(24,36,64); background-image: url(\"%1\"); "
                                 "background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\FondPolice.jpg")))));
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(20, 20, 400, 260);
    // The view is larger than its frame and shifted up, so that only part of the animation shows.
    WebBrowser1 = new AnimatedPicture(Picture1);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setGeometry(0, -40, 420, 360);
    Form_Load();
}

void frmPolice::Form_Load()
{
    StartScreenMusic(QStringLiteral("\\Musique\\Police.mp3"));
    WebBrowser1->setFile(AppPath(QStringLiteral("\\Images\\Animations\\Police.gif")));
}

void frmPolice::Form_Deactivate()
{
    close();
}

void frmPolice::watchActivation(QMdiSubWindow* sub, QMdiSubWindow* active)
{
    if (active == sub)
        m_wasActive = true;
    else if (m_wasActive)
        Form_Deactivate();
}

void frmPolice::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (sub && !m_watching && sub->mdiArea()) {
        m_watching = true;
        connect(sub->mdiArea(), &QMdiArea::subWindowActivated, this,
                [this, sub](QMdiSubWindow* active) { watchActivation(sub, active); });
        // The main window activates a new child as it shows it, before this point.
        if (sub->mdiArea()->activeSubWindow() == sub)
            m_wasActive = true;
    }
}

void frmPolice::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A window of its own (no main window to live in) goes when another window is activated.
    if (event->type() == QEvent::ActivationChange && isWindow()) {
        if (isActiveWindow())
            m_wasActive = true;
        else if (m_wasActive)
            Form_Deactivate();
    }
}

void frmPolice::closeEvent(QCloseEvent* event)
{
    StopMusic();
    QWidget::closeEvent(event);
}
