/*
 * Builds a fixed-size window, with a picture frame and an OK button, from measurements in twips,
 * and frees the sequence that waits on it once it closes. A derived class gives its name and sizes
 * to the protected constructor and its picture to showAnimation. Closing runs through closeEvent,
 * which stops the music and then ends the wait; the button ends the wait itself before it calls
 * close().
 */
#include "contracts/SeasonEndScreen.h"

#include "data/DeskUtilities.h"
#include "platform/AnimatedPicture.h"
#include "desk/ShellServices.h"

#include <QCloseEvent>
#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Fifteen twips make one pixel at 96 dpi. The division drops the remainder: 1500 twips give 100
// pixels, 100 give 6.
QRect twips(const QRect& r) { return QRect(r.x() / 15, r.y() / 15, r.width() / 15, r.height() / 15); }
}  // namespace

SeasonEndScreen::SeasonEndScreen(const QString& name, const QString& caption, QSize twipsSize, QRect pictureTwips,
                                 QRect buttonTwips, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(name);
    setWindowTitle(caption);
    setFixedSize(twipsSize.width() / 15, twipsSize.height() / 15);
    setStyleSheet(QStringLiteral("SeasonEndScreen { background-color: rgb(32,48,80); }"));
    // Qt paints a style sheet background on a QWidget subclass only with this attribute.
    setAttribute(Qt::WA_StyledBackground);

    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twips(pictureTwips));
    auto* layout = new QVBoxLayout(Picture1);
    layout->setContentsMargins(0, 0, 0, 0);
    WebBrowser1 = new AnimatedPicture(Picture1);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    layout->addWidget(WebBrowser1);

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips(buttonTwips));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &SeasonEndScreen::Command1_Click);
}

void SeasonEndScreen::showAnimation(const QString& stored)
{
    WebBrowser1->setVisible(true);
    WebBrowser1->setFile(AppPath(stored));
}

void SeasonEndScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Command1->setFocus();
}

void SeasonEndScreen::Command1_Click()
{
    EndWait();
    close();
}

void SeasonEndScreen::Form_QueryUnload() { StopMusic(); }

void SeasonEndScreen::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    // However the screen goes (its button, the end of the run), the sequence waiting on it goes on.
    EndWait();
    QWidget::closeEvent(event);
}
