/*
 * Runs the award ceremony as a step machine: CeremonyStep picks the action, a click carries it
 * out, and one timer both ends the introduction and turns the winner's draw. Host lines are
 * composed into HostText and then copied to Label1. LoadTrophy supplies the nominees' texts and
 * SpinStop, so a category has to be dealt before its draw starts. The draw's end takes the winner
 * from Run.TopThreeNames and moves to the next step. Closing the window stops the timer and the
 * music and ends the opener's wait.
 */
#include "season/frmCeremonie.h"
#include "platform/PictureFile.h"

#include "platform/PictureButton.h"
#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/PictureBox.h"
#include "season/AwardNominees.h"
#include "season/Ceremony.h"
#include "desk/ShellServices.h"
#include "desk/StaffCommon.h"

#include <QCloseEvent>
#include <algorithm>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
const QString kErrorTitle = QString::fromUtf8("Erreur Cérémonie");
}

frmCeremonie::frmCeremonie(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCeremonie"));
    setWindowTitle(QString::fromUtf8("Cérémonie"));
    setFixedSize(TwipsToPixels(14940), TwipsToPixels(9930));
    // A QWidget subclass without its own paintEvent needs this attribute, or the style sheet's
    // background is not painted.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmCeremonie { background-color: rgb(34,30,58); background-image: url(\"%1\"); background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\Ceremonie.jpg")))));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(TwipsToPixels(1200), TwipsToPixels(1800), 360, 360);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont hostFont = Label1->font();
    hostFont.setPointSizeF(9.75);
    hostFont.setBold(true);
    Label1->setFont(hostFont);
    Label1->setStyleSheet(QStringLiteral("color: black; background: rgb(230, 220, 190); padding: 8px;"));

    const int pictureTops[] = {2880, 5040, 7200};
    // Listed by hand because the gap below the picture's top varies: 720, 600 and 720 twips.
    const int paragraphTops[] = {3600, 5640, 7920};
    // Addresses of the member pointers, so that one loop can fill the named fields. For i = 1 it
    // creates Picture2, Label4 and Label5.
    PictureBox** pictures[] = {&Picture1, &Picture2, &Picture3};
    QLabel** names[] = {&Label2, &Label4, &Label6};
    QLabel** paragraphs[] = {&Label3, &Label5, &Label7};
    for (int i = 0; i < 3; ++i) {
        PictureBox* picture = *pictures[i] = new PictureBox(this);
        picture->setObjectName(QStringLiteral("Picture%1").arg(i + 1));
        picture->setGeometry(TwipsToPixels(7200), TwipsToPixels(pictureTops[i]), 67, 100);
        picture->setFrameShape(QFrame::Box);
        QLabel* name = *names[i] = new QLabel(this);
        name->setObjectName(QStringLiteral("Label%1").arg(2 + 2 * i));
        name->setGeometry(TwipsToPixels(8400), TwipsToPixels(pictureTops[i]), 420, 40);
        QFont nameFont = name->font();
        nameFont.setPointSize(12);
        nameFont.setBold(true);
        name->setFont(nameFont);
        name->setAlignment(Qt::AlignCenter);
        name->setWordWrap(true);
        name->setStyleSheet(QStringLiteral("color: white;"));
        QLabel* paragraph = *paragraphs[i] = new QLabel(this);
        paragraph->setObjectName(QStringLiteral("Label%1").arg(3 + 2 * i));
        paragraph->setGeometry(TwipsToPixels(8400), TwipsToPixels(paragraphTops[i]), 420, 95);
        paragraph->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        paragraph->setWordWrap(true);
        paragraph->setStyleSheet(QStringLiteral("color: white;"));
        showSlot(i + 1, false);
    }

    Command1 = new QPushButton(QStringLiteral("CONTINUER >>"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(TwipsToPixels(1680), TwipsToPixels(9360), 130, 30);
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\CarriereContinuerPetit.jpg")));
    Command1->setDefault(true);
    // Hidden until Timer1_Timer has ended the introduction, so that no click comes before step 2.
    Command1->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(IntroDelayMs);

    connect(Command1, &QPushButton::clicked, this, &frmCeremonie::Command1_Click);
    connect(Timer1, &QTimer::timeout, this, &frmCeremonie::Timer1_Timer);
    // Only the ceremony's last step closes it.
    Form_Load();
}

void frmCeremonie::Form_Load()
{
    CeremonyStep = 1;
    Label1->setText(QString::fromUtf8("Bonsoir tout le monde !!! Êtes-vous en forme ???"));
    playMusic(QStringLiteral("Intro.mp3"));
    // The first timeout, 22 seconds later, finds CeremonyStep at 1 and ends the introduction.
    Timer1->start(IntroDelayMs);
}

void frmCeremonie::playMusic(const QString& file)
{
    // PlayMusic takes no argument; the track is handed over through this shared path, which must
    // be set first.
    Run.MusicPath = Run.AppFolder + QStringLiteral("\\Musique\\") + file;
    PlayMusic();
}

// The slot counts from 1 and indexes the array unchecked, so it must be 1, 2 or 3.
void frmCeremonie::showSlot(int slot, bool visible)
{
    QWidget* parts[3][3] = {{Picture1, Label2, Label3}, {Picture2, Label4, Label5}, {Picture3, Label6, Label7}};
    for (QWidget* w : parts[slot - 1])
        w->setVisible(visible);
}

void frmCeremonie::showOnly(int slot)
{
    for (int s = 1; s <= 3; ++s)
        showSlot(s, s == slot);
}

void frmCeremonie::SelectFirst() { showOnly(1); }
void frmCeremonie::SelectSecond() { showOnly(2); }
void frmCeremonie::SelectThird() { showOnly(3); }

void frmCeremonie::UpdateCaption(const QString& key)
{
    // The current line is passed in along with the key. If CeremonyCaption throws, the assignment
    // is not reached and HostText keeps the previous line. Label1 does not change until the caller
    // copies the text.
    RunGuarded(kErrorTitle, [&] { HostText = CeremonyCaption(key, HostText); });
}

// Like the star methods below, this sets HostText only and leaves Label1 as it is.
void frmCeremonie::UpdateIntro() { HostText = IntroLine(Run.SeasonYear); }

void frmCeremonie::EditFirstStar()
{
    RunGuarded(kErrorTitle, [&] { HostText = FirstStarLine(); });
}

void frmCeremonie::EditSecondStar()
{
    RunGuarded(kErrorTitle, [&] { HostText = SecondStarLine(); });
}

void frmCeremonie::EditRookieStar()
{
    RunGuarded(kErrorTitle, [&] { HostText = RookieStarLine(); });
}

// Fills the slots with one category's nominees without showing them; DealClicking decides when
// each slot becomes visible.
void frmCeremonie::DealNominees(const QString& key)
{
    RunGuarded(kErrorTitle, [&] {
        const TrophyDeal deal = LoadTrophy(key);
        NomineePictures = {};
        QLabel* names[] = {Label2, Label4, Label6};
        QLabel* paragraphs[] = {Label3, Label5, Label7};
        PictureBox* pictures[] = {Picture1, Picture2, Picture3};
        // Slot and nominee are separate indexes, both from 0: if slotNominee[0] is 2, the third
        // nominee is written in the top slot.
        auto write = [&](int slot, int nominee) {
            const NomineeText& n = deal.nominees[nominee];
            names[slot]->setText(n.caption);
            paragraphs[slot]->setText(n.paragraph);
            // The picture box is reused from category to category, so a nominee without a picture
            // must clear the previous one.
            if (n.picture.isEmpty())
                pictures[slot]->clear();
            else
                pictures[slot]->setFile(AppPath(n.picture));
        };
        for (int i = 0; i < 3; ++i)
            NomineePictures[i] = deal.nominees[i].picture;
        // A voted category fills all three slots in the dealt placement and stores where its draw
        // will stop. Timer1_Timer and endDraw both read that SpinStop later, so it must belong to
        // the same deal.
        if (deal.voted) {
            for (int slot = 0; slot < 3; ++slot)
                write(slot, deal.placement.slotNominee[slot]);
            SpinStop = deal.placement.spinStop;
        } else if (deal.announced) {
            // An announced award shows a single nominee, in the top slot, and leaves SpinStop
            // alone since no draw is dealt for it.
            write(0, 0);
        }
    });
}

void frmCeremonie::DealClicking()
{
    // The member CeremonyStep hides the type of the same name inside the class, so the word struct
    // is needed to reach the type.
    const struct CeremonyStep step = CeremonyStepAt(CeremonyStep);
    switch (step.action) {
    case CeremonyAction::Caption:
        StopMusic();
        // The previous category's slots go before the host announces the next one.
        for (int s = 1; s <= 3; ++s)
            showSlot(s, false);
        UpdateCaption(step.key);
        Label1->setText(HostText);
        ++CeremonyStep;
        break;
    case CeremonyAction::Nominees:
        playMusic(QStringLiteral("Nominees.mp3"));
        DealNominees(step.key);
        // All three slots may be written by now, but only the first is shown; the two reveal steps
        // uncover the others one click at a time.
        showSlot(1, true);
        ++CeremonyStep;
        break;
    case CeremonyAction::Reveal2:
        showSlot(2, true);
        ++CeremonyStep;
        break;
    case CeremonyAction::Reveal3:
        showSlot(3, true);
        ++CeremonyStep;
        break;
    case CeremonyAction::Draw:
        // A click during the draw starts it over.
        SpinTicks = 0;
        SpinSlot = 1;
        // CeremonyStep is not advanced here. It stays on the draw while the timer ticks every 100
        // ms, and endDraw moves it on.
        Timer1->start(SpinTickMs);
        break;
    // No draw for this category: its nominees are dealt and the top slot is shown with the
    // winner's music in a single click.
    case CeremonyAction::Direct:
        StopMusic();
        DealNominees(step.key);
        showSlot(1, true);
        playMusic(QStringLiteral("Hey.mp3"));
        ++CeremonyStep;
        break;
    // Changes the host's line as a caption step does, but leaves the slots as they are.
    case CeremonyAction::Star:
        StopMusic();
        UpdateCaption(step.key);
        Label1->setText(HostText);
        ++CeremonyStep;
        break;
    case CeremonyAction::Close:
        StopMusic();
        // This goes through closeEvent, which also ends the opener's wait.
        close();
        break;
    // The introduction is ended by the timer, not by a click, so nothing happens here.
    case CeremonyAction::Intro:
    case CeremonyAction::None:
        break;
    }
}

void frmCeremonie::Command1_Click() { DealClicking(); }

// Serves two purposes, told apart by CeremonyStep: at step 1 the timeout ends the introduction,
// and on a draw step each timeout moves the highlight.
void frmCeremonie::Timer1_Timer()
{
    if (CeremonyStep == 1) {
        StopMusic();
        playMusic(QStringLiteral("Anim.mp3"));
        UpdateCaption(QStringLiteral("Intro"));
        Label1->setText(HostText);
        // Lets the new line be painted before the handler goes on.
        QCoreApplication::processEvents();
        Timer1->stop();
        CeremonyStep = 2;
        Command1->show();
        return;
    }
    if (!IsDrawStep(CeremonyStep)) {
        Timer1->stop();
        return;
    }
    // AdvanceDraw works on a copy. Its ticks and slot are stored only when the draw goes on; a
    // false result means the draw is over.
    DrawState state{SpinTicks, SpinSlot};
    if (AdvanceDraw(state, SpinStop, CeremonyStep)) {
        SpinTicks = state.ticks;
        SpinSlot = state.slot;
        showOnly(SpinSlot);
        QCoreApplication::processEvents();
        return;
    }
    endDraw();
}

void frmCeremonie::endDraw()
{
    // Must come before processEvents, which could otherwise deliver another timeout and enter
    // endDraw a second time.
    Timer1->stop();
    StopMusic();
    QCoreApplication::processEvents();
    playMusic(QStringLiteral("Hey.mp3"));
    // The slot is used as an index less 1, so it is held within 1 to 3: a 0 would become 1 and a 4
    // would become 3.
    const int slot = std::clamp(WinnerSlot(SpinStop), 1, 3);
    showOnly(slot);
    QLabel* names[] = {Label2, Label4, Label6};
    QLabel* paragraphs[] = {Label3, Label5, Label7};
    RunGuarded(kErrorTitle, [&] {
        // A category without nominees has no winner to speak of: the slot stays blank rather than
        // showing a sentence with its name and figures missing.
        if (Run.TopThreeNames[0].isEmpty()) {
            names[slot - 1]->clear();
            paragraphs[slot - 1]->clear();
            return;
        }
        const WinnerText text = ComposeWinnerText(CeremonyStep, Run.TopThreeNames[0], Run.TopThreeKinds[0]);
        names[slot - 1]->setText(text.nameLine);
        paragraphs[slot - 1]->setText(text.paragraph);
    });
    // Comes last because ComposeWinnerText needs the number of the draw step. The return above
    // leaves only the lambda, so a category without nominees moves on too.
    ++CeremonyStep;
}

void frmCeremonie::Form_QueryUnload()
{
    StopMusic();
    EndWait();
}

void frmCeremonie::closeEvent(QCloseEvent* event)
{
    // A timeout still due could start the music again after the screen has closed.
    Timer1->stop();
    Form_QueryUnload();
    QWidget::closeEvent(event);
}
