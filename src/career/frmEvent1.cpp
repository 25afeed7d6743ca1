#include "career/frmEvent1.h"

#include "data/DeskUtilities.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "desk/ShellServices.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmEvent1::frmEvent1(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmEvent1");
    Image1 = new PictureBox(this);
    Image1->setObjectName("Image1");
    Image1->setFixedSize(320, 240);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    Command1 = new QPushButton("OK", this);
    Command1->setObjectName("Command1");
    Command1->setFixedSize(120, 32);
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\BoutonEvenementOK.jpg")));
    auto* box = new QVBoxLayout(this);
    box->addWidget(Image1);
    box->addWidget(Label1);
    box->addWidget(Command1, 0, Qt::AlignHCenter);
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
