/*
 * Builds a simple event window, with a picture above a text above an OK button, and provides one
 * screen that uses it. BuildEventScreen is a free function, so other screens can share the layout;
 * frmEvent1 copies the returned pointers into its members and connects the button itself. Setup
 * then supplies the picture and text, which the constructor leaves empty.
 */
#include "career/frmEvent1.h"

#include "data/DeskUtilities.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "desk/ShellServices.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The widgets are children of screen, which owns them; the returned struct merely points to them.
// screen must not have a layout yet, since Qt does not replace an existing one. between may be
// null; otherwise it is placed above the button and the layout makes it a child of screen.
EventScreenParts BuildEventScreen(QWidget* screen, QWidget* between)
{
    EventScreenParts parts;
    parts.Image1 = new PictureBox(screen);
    parts.Image1->setObjectName("Image1");
    parts.Image1->setFixedSize(320, 240);
    parts.Label1 = new QLabel(screen);
    parts.Label1->setObjectName("Label1");
    parts.Label1->setWordWrap(true);
    parts.Command1 = new QPushButton("OK", screen);
    parts.Command1->setObjectName("Command1");
    parts.Command1->setFixedSize(120, 32);
    SetButtonPicture(parts.Command1, AppPath(QStringLiteral("\\Images\\Autres\\BoutonEvenementOK.jpg")));
    auto* box = new QVBoxLayout(screen);
    box->addWidget(parts.Image1);
    box->addWidget(parts.Label1);
    if (between)
        box->addWidget(between);
    box->addWidget(parts.Command1, 0, Qt::AlignHCenter);
    return parts;
}

frmEvent1::frmEvent1(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmEvent1");
    const EventScreenParts parts = BuildEventScreen(this);
    Image1 = parts.Image1;
    Label1 = parts.Label1;
    Command1 = parts.Command1;
    connect(Command1, &QPushButton::clicked, this, &frmEvent1::Command1_Click);
}

void frmEvent1::Setup(const QString& picture, const QString& text)
{
    Image1->setFile(picture);  // a missing picture leaves the box blank
    Label1->setText(text);
}

void frmEvent1::Command1_Click()
{
    EndWait();
    StopMusic();
    close();
}
