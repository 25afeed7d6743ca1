/*
 * Serves both the yearly draft lottery and the initial draft's with one widget, whose kind selects
 * the name, caption, layout and draw. The lottery is run by the constructor itself, so creating
 * the screen already draws the order. The button then ends the wait and closes the window.
 */
#include "trades/frmLoterie.h"
#include "platform/PictureFile.h"

#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/PictureButton.h"
#include "platform/Random.h"
#include "desk/ShellServices.h"
#include "desk/RosterSupport.h"
#include "trades/Lotteries.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

namespace {
QRect frmLoterieTwips(int x, int y, int w, int h) { return QRect(x / 15, y / 15, w / 15, h / 15); }
}  // namespace

LotteryScreen::LotteryScreen(Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind)
{
    const bool draft = kind == Kind::Draft;
    setObjectName(draft ? QStringLiteral("frmLoterie") : QStringLiteral("frmLoterieDraft"));
    setWindowTitle(draft ? QStringLiteral("Loterie du repêchage") : QStringLiteral("Loterie Repêchage initial"));
    setFixedSize((draft ? 6780 : 6795) / 15, 8895 / 15);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("LotteryScreen { background-color: rgb(20,40,80); background-image: url(\"%1\"); "
                                 "background-repeat: no-repeat; }").arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\Loterie.jpg")))));
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    for (int i = 0; i < 30; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        // Rows are 240 twips, or 16 pixels, apart: the third draft label sits at 1200 twips, 80
        // pixels down. The initial draft's labels are 20 pixels high, so neighbours overlap
        // slightly; their transparent background keeps the text visible.
        label->setGeometry(draft ? frmLoterieTwips(240, 720 + 240 * i, 2775, 240)
                                 : frmLoterieTwips(120, 840 + 240 * i, 2775, 300));
        label->setFont(font);
        Label[static_cast<size_t>(i)] = label;
    }
    Command1 = new QPushButton(QStringLiteral("PROCEDER AU REPECHAGE"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(frmLoterieTwips(1920, 8280, 3015, 495));
    connect(Command1, &QPushButton::clicked, this, &LotteryScreen::Command1_Click);
    // A picture button: the lettering is in the face; the text stays for the keyboard.
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\Loterie\\BoutonRepechage.jpg")));

    // Reseeds for the initial draft only, and before the draw that uses the random source.
    if (!draft)
        Randomize();
    RosterGuarded(windowTitle(), [this] { SimulateLotery(); });
    PlayScreenMusic(QStringLiteral("\\Musique\\DraftStart.mp3"));
}

void LotteryScreen::SimulateLotery()
{
    const QStringList labels = m_kind == Kind::Draft ? DrawDraftLottery() : DrawInitialDraftLottery();
    for (int i = 0; i < 30; ++i) {
        QLabel* label = Label[static_cast<size_t>(i)];
        // A list shorter than 30 gives empty labels for the remaining rows instead of an
        // out-of-range access.
        label->setText(labels.value(i));
        // Requires a user club, since an empty name would otherwise match any empty place in the
        // order and turn it green.
        const bool mine = Run.LotteryOrder[static_cast<size_t>(i)] == Run.UserTeam && !Run.UserTeam.isEmpty();
        label->setStyleSheet(mine ? QStringLiteral("color: rgb(0,255,0); background: transparent;")
                                  : QStringLiteral("color: rgb(255,255,255); background: transparent;"));
    }
}

void LotteryScreen::Command1_Click()
{
    StopMusic();
    // Starts the next track before closing; nothing in this handler stops it afterwards.
    PlayScreenMusic(QStringLiteral("\\Musique\\Trade.mp3"));
    EndWait();
    close();
}
