/*
 * Presents up to four clubs as clickable labels and lets the user accept one or decline. The
 * choice is kept in the labels' colours: LabelClick paints the chosen one green and the rest
 * white, and Command1_Click looks for the green one and passes its text on as the team. A
 * successful acceptance opens the main menus and the journal and ends the wait; declining ends the
 * wait and closes the window.
 */
#include "career/frmDestineeOff.h"

#include "platform/Dialogs.h"
#include "platform/PictureButton.h"
#include "career/ClickLabel.h"
#include "career/SecondChance.h"
#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "desk/ModalScreen.h"

#include <QCloseEvent>
#include <QPushButton>

namespace {
// Marks the chosen offer. Command1_Click compares label colours with this same constant, so
// painting and reading must both use it.
const QColor destineeGreen(0, 255, 0);
const QColor destineeWhite(255, 255, 255);
}  // namespace

frmDestineeOff::frmDestineeOff(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmDestineeOff");
    setWindowTitle(QStringLiteral("Votre destinée..."));
    setFixedSize(420, 360);
    // The offers are written in white and green: a dark fill under them.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmDestineeOff { background-color: rgb(22,38,70); }"));
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(12);
    font.setBold(true);
    for (int i = 0; i < 4; ++i) {
        Labels[i] = new ClickLabel(this);
        Labels[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        Labels[i]->setGeometry(40, 30 + 48 * i, 340, 36);
        Labels[i]->setAlignment(Qt::AlignCenter);
        Labels[i]->setFont(font);
        // The first offer starts out chosen, so there is a green label to find even if the user
        // clicks none.
        SetLabelTextColor(Labels[i], i == 0 ? destineeGreen : destineeWhite);
        // Captures i by value, so the label keeps its own index after the loop has ended.
        connect(Labels[i], &ClickLabel::clicked, this, [this, i] { LabelClick(i); });
    }
    Command1 = new QPushButton(QStringLiteral("ACCEPTER L'OFFRE"), this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(85, 240, 250, 33);
    Command2 = new QPushButton(QStringLiteral("REFUSER"), this);
    Command2->setObjectName("Command2");
    Command2->setGeometry(85, 290, 250, 33);
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\CarriereAccepter.jpg")));
    SetButtonPicture(Command2, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\CarriereRefuser.jpg")));
    connect(Command1, &QPushButton::clicked, this, &frmDestineeOff::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmDestineeOff::Command2_Click);
    Form_Load();
}

void frmDestineeOff::Form_Load()
{
    Run.MusicPath = Run.AppFolder + QStringLiteral("\\Musique\\SecondChance.mp3");
    PlayMusic();
    RunTurnGuarded(QStringLiteral("Erreur Votre destinée"), [this] {
        const QStringList offers = DrawSecondChanceOffers();
        // value() returns an empty string past the end of the list, so fewer than four offers
        // leave the remaining labels blank.
        for (int i = 0; i < 4; ++i)
            Labels[i]->setText(offers.value(i));
    });
}

void frmDestineeOff::LabelClick(int index)
{
    for (int i = 0; i < 4; ++i)
        SetLabelTextColor(Labels[i], i == index ? destineeGreen : destineeWhite);
}

void frmDestineeOff::Command1_Click()
{
    // One acceptance only: a second would take the new club for the former one.
    if (m_accepted)
        return;
    QString team;
    // Stops at the first green label. LabelClick leaves one green at a time, so the order of the
    // search does not matter.
    for (ClickLabel* label : Labels)
        if (LabelTextColor(label) == destineeGreen) {
            team = label->text();
            break;
        }
    // Stays false if the guarded call fails before assigning it, so a failed call and a refused
    // acceptance take the same way out below.
    bool accepted = false;
    QString failure;
    RunTurnGuarded(QStringLiteral("Erreur Votre destinée"), [&] { accepted = AcceptSecondChance(team, &failure); });
    if (!accepted) {
        // The box appears only when AcceptSecondChance gave a reason.
        if (!failure.isEmpty())
            MsgBox(failure, MsgButtons::OK, QStringLiteral("Erreur Votre destinée"), MsgIcon::Critical);
        return;
    }
    // Set after success only, so a failed attempt leaves the button usable for another try or
    // another club.
    m_accepted = true;
    Command1->setEnabled(false);
    ShowMainMenus();
    if (QWidget* journal = CreateScreen(QStringLiteral("frmJournal")))
        ShowAtTopLeft(journal);
    Run.ScreenOpen = true;
    EndWait();
}

void frmDestineeOff::Command2_Click()
{
    EndWait();
    close();
}

// The music is stopped here rather than in Command2_Click, so closing the window by its frame
// stops it too.
void frmDestineeOff::closeEvent(QCloseEvent* event)
{
    StopMusic();
    event->accept();
}
