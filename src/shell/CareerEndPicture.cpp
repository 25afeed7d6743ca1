/*
 * Shows a fixed 480 by 360 picture with its music and an OK button. The constructor builds the
 * widgets and loads their content, so a derived screen has just the names and files to supply.
 */
#include "shell/CareerEndPicture.h"

#include "data/DeskUtilities.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "desk/CareerEndScreen.h"
#include "desk/ShellServices.h"

#include <QCloseEvent>
#include <QPushButton>

CareerEndPicture::CareerEndPicture(const QString& name, const QString& caption, const QString& picture,
                                   const QString& music, QWidget* parent)
    : QWidget(parent), m_picture(picture), m_music(music)
{
    setObjectName(name);
    setWindowTitle(caption);
    setFixedSize(480, 360);
    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 480, 360);
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(380, 316, 88, 32);
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\BoutonFinCarriere.jpg")));
    connect(Command1, &QPushButton::clicked, this, &CareerEndPicture::Command1_Click);
    // Comes last because it needs Image1 and the two stored file names.
    Form_Load();
}

void CareerEndPicture::Form_Load()
{
    Image1->setFile(AppPath(m_picture));
    StartScreenMusic(m_music);
}

void CareerEndPicture::Command1_Click()
{
    // Ends the wait of whoever opened the screen, if anyone did.
    EndWait();
    close();
}

// The music stops here rather than in the button's handler, so closing from the window frame
// silences it too.
void CareerEndPicture::closeEvent(QCloseEvent* event)
{
    StopMusic();
    QWidget::closeEvent(event);
}
