/*
 * Tells the user how the club's season balance was judged and plays music to match. The
 * constructor builds the label and the button's face, then calls Form_Load, which reads the
 * finances of Run.UserTeam, turns their balance into a FinancialVerdict and takes both the music
 * and the sentence from that one verdict.
 */
#include "contracts/frmBilanFin.h"

#include "contracts/FinancialVerdict.h"
#include "contracts/TeamFinances.h"
#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/PictureButton.h"
#include "desk/RosterSupport.h"

#include <QLabel>

frmBilanFin::frmBilanFin(QWidget* parent)
    : SeasonEndScreen(QStringLiteral("frmBilanFin"), QStringLiteral("Bilan Financier"), QSize(8460, 2565),
                      QRect(120, 120, 2175, 2295), QRect(4080, 1920, 2655, 495), parent)
{
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(2760 / 15, 600 / 15, 5415 / 15, 1095 / 15);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setStyleSheet(
        QStringLiteral("color: rgb(255,255,255); font-family: \"Comic Sans MS\"; font-size: 12pt; font-weight: bold;"));
    // A picture button: the lettering is in the face; the text stays for the keyboard.
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\BilanOK.jpg")));
    Form_Load();
}

void frmBilanFin::Form_Load()
{
    showAnimation(QStringLiteral("\\Images\\Animations\\President.gif"));
    RosterGuarded(windowTitle(), [this] {
        const FinancialVerdict verdict = VerdictForBalance(ReadTeamFinances(Run.UserTeam).balance());
        // PlayMusic takes no argument, so the shared Run.MusicPath has to name the track before
        // the call.
        Run.MusicPath = Run.AppFolder + verdict.music;
        PlayMusic();
        Label1->setText(verdict.sentence);
    });
}
