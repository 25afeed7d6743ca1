/*
 * Runs the GM's corner. The constructor builds the widgets and then calls Form_Load, which fills
 * the three lists and the need box. The handlers turn the selected row back into a name or a row
 * number and pass it to the corner's functions, with league file work wrapped in RosterGuarded. A
 * successful double-click sets m_goTrade and closes the window; closeEvent then calls Form_Unload,
 * which opens the trade screen.
 */
#include "trades/frmCoinDG.h"
#include "platform/PictureFile.h"

#include "desk/CardProtocol.h"
#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "platform/PictureButton.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "desk/RosterSupport.h"
#include "trades/GMCorner.h"
#include "trades/NeedCode.h"
#include "trades/WaiverClaims.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

namespace {
const QString frmCoinDGCaption = QStringLiteral("Coin des DG's");
// Converts twips to pixels at 15 to the pixel, dropping any remainder: a list 7320 wide becomes
// 488 pixels.
QRect frmCoinDGTwips(int x, int y, int w, int h) { return QRect(x / 15, y / 15, w / 15, h / 15); }
}  // namespace

frmCoinDG::frmCoinDG(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCoinDG"));
    setWindowTitle(frmCoinDGCaption);
    setFixedSize(7800 / 15, 9600 / 15);
    // The background heads the waiver list, the market and the managers' messages.
    setAttribute(Qt::WA_StyledBackground, true);
    // The selector names the class, so the picture is drawn on the window and not repeated behind
    // each child widget.
    setStyleSheet(QStringLiteral("frmCoinDG { background-color: rgb(20,40,80); background-image: url(\"%1\"); "
                                 "background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\CoinDG\\Fond.jpg")))));

    auto list = [this](const char* name, int y, int h) {
        auto* l = new QListWidget(this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(frmCoinDGTwips(240, y, 7320, h));
        return l;
    };
    auto button = [this](const char* name, const QString& text, const QRect& r) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(r);
        return b;
    };
    List1 = list("List1", 480, 1800);
    Command1 = button("Command1", QStringLiteral("VOIR LA CARTE"), frmCoinDGTwips(240, 2400, 3600, 375));
    Command5 = button("Command5", QStringLiteral("LISTE DE PRIORITE"), frmCoinDGTwips(3960, 2400, 3600, 375));
    Command2 = button("Command2", QStringLiteral("RECLAMER"), frmCoinDGTwips(240, 2880, 7320, 375));
    List2 = list("List2", 3720, 1800);
    Command3 = button("Command3", QStringLiteral("VOIR LA CARTE"), frmCoinDGTwips(240, 5640, 7320, 375));
    List3 = list("List3", 6480, 1800);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(frmCoinDGTwips(240, 8400, 4200, 315));
    Command4 = button("Command4", QStringLiteral("ETABLIR VOTRE MESSAGE"), frmCoinDGTwips(4560, 8400, 3000, 375));

    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\CoinDG\\BoutonCarte.jpg")));
    SetButtonPicture(Command5, AppPath(QStringLiteral("\\Images\\Autres\\CoinDG\\BoutonPriorite.jpg")));
    SetButtonPicture(Command2, AppPath(QStringLiteral("\\Images\\Autres\\CoinDG\\BoutonReclamer.jpg")));
    SetButtonPicture(Command3, AppPath(QStringLiteral("\\Images\\Autres\\CoinDG\\BoutonCarteMarche.jpg")));
    SetButtonPicture(Command4, AppPath(QStringLiteral("\\Images\\Autres\\CoinDG\\BoutonMessage.jpg")));
    connect(Command1, &QPushButton::clicked, this, &frmCoinDG::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmCoinDG::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmCoinDG::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmCoinDG::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &frmCoinDG::Command5_Click);
    connect(List2, &QListWidget::itemDoubleClicked, this, &frmCoinDG::List2_DblClick);
    connect(List3, &QListWidget::itemDoubleClicked, this, &frmCoinDG::List3_DblClick);

    // Comes last because it fills the lists and the combo box created above.
    Form_Load();
}

void frmCoinDG::Form_Load()
{
    PlayScreenMusic(QStringLiteral("\\Musique\\CoinDG.mp3"));
    m_goTrade = false;
    List1->clear();
    List2->clear();
    List3->clear();
    Combo1->clear();
    Combo1->addItems(NeedCode::Captions());
    // The captions must be in the box before an index can be selected. The stored code is held
    // within 0 to 25, so an out-of-range one selects the nearest end.
    RosterGuarded(frmCoinDGCaption, [this] { Combo1->setCurrentIndex(qBound(0, UserNeedCode(), 25)); });
    UpdateList1();
    UpdateList2();
    UpdateList3();
}

namespace {
// Selects the first row so that the buttons have a player to act on at once. An empty list has no
// current item, which the handlers check for.
void frmCoinDGFill(QListWidget* list, const QStringList& lines)
{
    list->clear();
    list->addItems(lines);
    if (list->count() > 0)
        list->setCurrentRow(0);
}
}  // namespace

void frmCoinDG::UpdateList1()
{
    // The lines are read before the list is cleared, so a failed read leaves the earlier rows in
    // place.
    RosterGuarded(frmCoinDGCaption, [this] { frmCoinDGFill(List1, WaiverListLines()); });
}

void frmCoinDG::UpdateList2()
{
    RosterGuarded(frmCoinDGCaption, [this] { frmCoinDGFill(List2, MarketListLines()); });
}

void frmCoinDG::UpdateList3()
{
    RosterGuarded(frmCoinDGCaption, [this] { frmCoinDGFill(List3, NeedsListLines()); });
}

// The leading :: is essential: without it the method would call itself endlessly instead of the
// free function.
bool frmCoinDG::SignCPUBallotz(const QString& nom, int pointsBound) { return ::SignCPUBallotz(nom, pointsBound); }

void frmCoinDG::Command4_Click()
{
    RosterGuarded(frmCoinDGCaption, [this] { SaveUserNeed(Combo1->currentIndex()); });
    // Rebuilds the clubs' needs from the league file so that the list reflects the need just
    // saved.
    UpdateList3();
}

// Shared by the waiver and market buttons; the name is recovered from the row's text, so the line
// format must remain one that CornerLineName can read.
void frmCoinDG::openCard(QListWidget* list)
{
    if (!list->currentItem())
        return;
    const QString nom = CornerLineName(list->currentItem()->text());
    RosterGuarded(frmCoinDGCaption, [&] { ShowPlayerCard(nom, CallerTags::CoinDG); });
}

// An empty message means the check allows the action. A failed check also stops it, so callers go
// on only when the check ran and raised no objection.
bool frmCoinDG::cleared(const std::function<DeskMessage()>& check)
{
    DeskMessage refusal;
    if (!RosterGuarded(frmCoinDGCaption, [&] { refusal = check(); }))
        return false;
    if (!refusal.empty()) {
        MsgBox(refusal.text, MsgButtons::OK, refusal.title);
        return false;
    }
    return true;
}

void frmCoinDG::Command1_Click() { openCard(List1); }
void frmCoinDG::Command3_Click() { openCard(List2); }

void frmCoinDG::Command2_Click()
{
    if (!List1->currentItem())
        return;
    const QString nom = CornerLineName(List1->currentItem()->text());
    if (!cleared([&] {
            DeskMessage refusal = WaiverClaimRefusal(nom);
            // Set after the check has run, and even when the claim is refused.
            Run.PlayerName = nom;
            return refusal;
        }))
        return;
    // Asked only once the check has passed, so the user never confirms a claim that would be
    // turned down.
    if (MsgBox(QStringLiteral("Vous ne pouvez tenter de réclamer qu'un joueur par tour. Êtes-vous sûr de vouloir "
                              "réclamer ce joueur ?"),
               MsgButtons::YesNo, QStringLiteral("Confirmation")) != MsgAnswer::Yes)
        return;
    bool done = false;
    RosterGuarded(frmCoinDGCaption, [&] {
        RecordWaiverClaim(nom);
        // Reached only if the claim was recorded without failure; otherwise the closing message is
        // not shown.
        done = true;
    });
    if (done)
        MsgBox(QStringLiteral("Voyons voir si vous êtes parvenus à réclamer ce joueur lors du prochain tour..."),
               MsgButtons::OK, QStringLiteral("À suivre..."));
}

void frmCoinDG::Command5_Click()
{
    QString text;
    RosterGuarded(frmCoinDGCaption, [&] { text = WaiverPriorityText(); });
    // The text stays empty when the read fails, and then no box appears.
    if (!text.isEmpty())
        MsgBox(text, MsgButtons::OK, QStringLiteral("Classement pour réclamer les joueurs au ballottage"));
}

void frmCoinDG::List2_DblClick()
{
    if (!List2->currentItem())
        return;
    const QString nom = CornerLineName(List2->currentItem()->text());
    if (!cleared([&] { return GoTradeFromMarket(nom); }))
        return;
    // Must be set before close(), because the closing event reads it to decide whether to open the
    // trade screen. A refusal returns earlier and leaves this window open.
    m_goTrade = true;
    close();
}

void frmCoinDG::List3_DblClick()
{
    if (List3->currentRow() < 0)
        return;
    // Passes the row number, not a name, so the order of the displayed needs matters: sorting or
    // filtering the list would point at another club.
    if (!cleared([this] { return GoTradeFromNeed(List3->currentRow()); }))
        return;
    m_goTrade = true;
    close();
}

void frmCoinDG::Form_Unload()
{
    StopMusic();
    if (m_goTrade) {
        // Cleared before the trade screen opens, so that one double-click opens it only once.
        m_goTrade = false;
        ShowAtTopLeft(CreateScreen(QStringLiteral("frmTrade")));
        Run.ScreenOpen = true;
    }
}

void frmCoinDG::closeEvent(QCloseEvent* event)
{
    // A child window may be asked to close twice (its own close, then its frame's).
    if (!m_closed) {
        // Set before the unload work, so a second close arriving during it does not stop the music
        // or open the trade screen again.
        m_closed = true;
        Form_Unload();
    }
    QWidget::closeEvent(event);
}
