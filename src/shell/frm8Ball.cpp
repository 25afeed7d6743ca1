/*
 * Builds the advice window in code and answers on a button press. The click handler turns one
 * random number into a draw, the draw into an answer text, and writes that over the previous one
 * in the label under the button.
 */
#include "shell/frm8Ball.h"

#include "data/DeskUtilities.h"
#include "platform/PictureButton.h"
#include "platform/Random.h"
#include "career/TurnPopUps.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

frm8Ball::frm8Ball(QWidget* parent) : QWidget(parent)
{
    setObjectName("frm8Ball");
    setWindowTitle("Conseil des Grands Sachems");
    RichTextBox1 = new QTextEdit(this);
    RichTextBox1->setObjectName("RichTextBox1");
    RichTextBox1->setPlainText("Écrivez ici une question à laquelle on peut répondre par oui ou par non.");
    Command1 = new QPushButton("Demander", this);
    Command1->setObjectName("Command1");
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Command1->setFixedSize(140, 32);
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\BoutonSachems.jpg")));
    auto* box = new QVBoxLayout(this);
    box->addWidget(RichTextBox1);
    box->addWidget(Command1, 0, Qt::AlignHCenter);
    box->addWidget(Label1);
    connect(Command1, &QPushButton::clicked, this, &frm8Ball::Command1_Click);
}

// The text typed in RichTextBox1 is not read: the answer depends on Rnd() alone, so the same
// question asked twice can get two different answers.
void frm8Ball::Command1_Click() { Label1->setText(EightBallAnswer(EightBallDraw(Rnd()))); }

void frm8Ball::closeEvent(QCloseEvent* event)
{
    StopSoundEffect();
    event->accept();
}
