/*
 * Shows the closing page of a career from tblSettings: name, career line, age, and an epilogue
 * with a matching picture. The last job gives a stem, and the win percentage and age give a
 * number; joined, they form the key for both the text and the picture. The constructor builds the
 * widgets before calling Form_Load, which fills them. The button clears two run flags, ends the
 * wait and closes the window, and closing stops the music.
 */
#include "career/frmDestineeOn.h"

#include "platform/PictureButton.h"
#include "career/CareerEpilogue.h"
#include "career/EpilogueTexts.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/PictureBox.h"
#include "desk/ShellServices.h"
#include "desk/ModalScreen.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

frmDestineeOn::frmDestineeOn(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmDestineeOn");
    setWindowTitle(QStringLiteral("Votre Destinée..."));
    setFixedSize(640, 480);
    auto label = [this](const char* name, int x, int y, int w, int h) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(x, y, w, h);
        l->setWordWrap(true);
        return l;
    };
    Label1 = label("Label1", 16, 16, 360, 24);
    Label3 = label("Label3", 16, 48, 360, 24);
    Label4 = label("Label4", 16, 80, 360, 24);
    Label2 = label("Label2", 40, 240, 560, 170);
    Label2->setAlignment(Qt::AlignCenter);
    // This text remains on screen when Form_Load returns before reaching the epilogue, either
    // because tblSettings has no row or because the last job has no stem.
    Label2->setText(QStringLiteral("Fonction non completée"));
    Image1 = new PictureBox(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(420, 16, 200, 210);
    Command1 = new QPushButton(QStringLiteral("CONTINUER >>"), this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(195, 430, 250, 33);
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\CarriereContinuer.jpg")));
    connect(Command1, &QPushButton::clicked, this, &frmDestineeOn::Command1_Click);
    Form_Load();
}

void frmDestineeOn::Form_Load()
{
    Run.MusicPath = Run.AppFolder + QStringLiteral("\\Musique\\Finito.mp3");
    PlayMusic();
    RunTurnGuarded(QStringLiteral("Erreur Votre Destinée"), [this] {
        // The query has no filter, and the code reads the row the recordset opens on without
        // moving further.
        Recordset s = LeagueConnection()->Query(QStringLiteral("SELECT * FROM tblSettings"));
        if (s.IsEOF())
            return;
        Label1->setText(s["MainUserFirstName"].toString() + QLatin1Char(' ') + s["MainUserLastName"].toString());
        Label3->setText(EpilogueCareerLine(s["Year"].toInt(), s["PlayoffApp"].toInt(), s["Cup"].toInt()));
        const int age = s["Age"].toInt();
        Label4->setText(QString::number(age) + QStringLiteral(" ans"));
        const QString stem = EpilogueStem(s["LastJob"].toString());
        // Name, career line and age are already filled in at this point, so a job without a stem
        // loses just the epilogue and the picture.
        if (stem.isEmpty())
            return;
        // The stem and the number are joined without a separator: a stem "Abc" with number 4 gives
        // the key "Abc4" and the picture Abc4.gif. A new epilogue therefore needs its text and its
        // picture under the same key.
        const QString key = stem + QString::number(EpilogueNumber(
                                       EpilogueWinPercent(s["Games"].toInt(), s["W"].toInt()), age));
        Label2->setText(CareerEpilogueTexts().value(key));
        // A missing picture leaves the frame blank.
        Image1->setFile(AppPath(QStringLiteral("\\Images\\Destinees\\") + key + QStringLiteral(".gif")));
    });
}

// The flags are cleared before EndWait, so they are already down when the wait is ended. The music
// is left to closeEvent, which close() triggers.
void frmDestineeOn::Command1_Click()
{
    Run.WaitFlag = false;
    Run.BusyFlag = false;
    EndWait();
    close();
}

void frmDestineeOn::closeEvent(QCloseEvent* event)
{
    StopMusic();
    event->accept();
}
