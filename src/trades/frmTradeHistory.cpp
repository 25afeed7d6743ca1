/*
 * Builds the trade history window and keeps its levels in step: the club chosen in Combo1 decides
 * the lines in List1, and the selected row decides which trade fills the eight panels. A club
 * change runs Combo1_Click, UpdateList, List1_Click and UpdateInfoTrade in turn. ListReady and
 * signal blockers hold the handlers back while code fills the controls, so a refresh is started by
 * one direct call. The panels keep no data beyond what they display, and CardClick reads the label
 * texts back to find the player.
 */
#include "trades/frmTradeHistory.h"

#include "desk/CardProtocol.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "platform/TabListBox.h"
#include "desk/RosterSupport.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>

namespace {
const QString frmTradeHistoryCaption = QStringLiteral("Historique des transactions");
const QString frmTradeHistoryAll = QStringLiteral("Toutes les équipes");
// Layout figures are in twips, 15 to a pixel here, and the division drops remainders: (120, 840,
// 5895, 1620) becomes x 8, y 56, 393 wide and 108 high.
QRect frmTradeHistoryTwips(int x, int y, int w, int h) { return QRect(x / 15, y / 15, w / 15, h / 15); }

// Controls of each panel by number: photo, name, movement, status, card button.
struct frmTradeHistoryNames {
    int image, name, movement, status, command;
};
// The index is the panel number CardClick receives; the values only make up object names. Panel 0,
// for example, is Image4, Label3, Label4, Label5 and Command1.
const frmTradeHistoryNames frmTradeHistoryPanelNames[8] = {
    {4, 3, 4, 5, 1},  {3, 9, 10, 11, 3},  {2, 15, 16, 17, 5}, {1, 21, 22, 23, 7},
    {5, 6, 7, 8, 2},  {6, 12, 13, 14, 4}, {7, 18, 19, 20, 6}, {8, 24, 25, 26, 8},
};
}  // namespace

frmTradeHistory::frmTradeHistory(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmTradeHistory"));
    setWindowTitle(frmTradeHistoryCaption);
    setFixedSize(9885 / 15, 9795 / 15);
    // Dark under the background picture: without it the white panel texts must still read.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("frmTradeHistory { background-color: rgb(20,40,80); }"));

    Background = new PictureBox(this);
    Background->setObjectName(QStringLiteral("Background"));
    Background->setGeometry(rect());

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(frmTradeHistoryTwips(120, 120, 2775, 315));
    List1 = new TabListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(frmTradeHistoryTwips(120, 840, 5895, 1620));

    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    // Panels 0 to 3 run down the left column, 4 to 7 down the right: p = 5 takes row 5 % 4 = 1, so
    // its photo sits at 5280, 4560, in pixels 352 across and 304 down.
    const int rows[] = {2760, 4560, 6360, 8160};
    for (int p = 0; p < 8; ++p) {
        const frmTradeHistoryNames& n = frmTradeHistoryPanelNames[p];
        const int top = rows[p % 4];
        const int photoX = p < 4 ? 360 : 5280;
        const int textX = p < 4 ? 1560 : 6480;
        Panel& panel = Panels[static_cast<size_t>(p)];
        panel.photo = new PictureBox(this);
        panel.photo->setObjectName(QStringLiteral("Image%1").arg(n.image));
        panel.photo->setGeometry(frmTradeHistoryTwips(photoX, top, 1095, 1560));
        panel.photo->setFrameShape(QFrame::Box);
        auto label = [&](int number, int dy, int h) {
            auto* l = new QLabel(this);
            l->setObjectName(QStringLiteral("Label%1").arg(number));
            l->setGeometry(frmTradeHistoryTwips(textX, top + dy, 3135, h));
            l->setAlignment(Qt::AlignCenter);
            l->setWordWrap(true);
            l->setFont(font);
            l->setStyleSheet(QStringLiteral("color: rgb(255,255,255); background: transparent;"));
            return l;
        };
        panel.name = label(n.name, 0, 615);
        panel.movement = label(n.movement, 480, 375);
        panel.status = label(n.status, 840, 375);
        panel.card = new QPushButton(QStringLiteral("VOIR LA CARTE"), this);
        panel.card->setObjectName(QStringLiteral("Command%1").arg(n.command));
        panel.card->setGeometry(frmTradeHistoryTwips(textX, top + 1200, 3135, 375));
        SetButtonPicture(panel.card, AppPath(QStringLiteral("\\Images\\Autres\\TradeHistory\\BoutonCarte.jpg")));
        connect(panel.card, &QPushButton::clicked, this, [this, p] { CardClick(p); });
    }

    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });

    Form_Load();
}

void frmTradeHistory::Form_Load()
{
    PlayScreenMusic(QStringLiteral("\\Musique\\HistoriqueRep.mp3"));
    SetListTabStops(List1, {90});
    // The connections already exist, and adding the first entry to an empty combo box makes it
    // current, which signals Combo1_Click. The flag turns that call away until the clubs are
    // loaded.
    ListReady = false;
    Combo1->clear();
    Combo1->addItem(frmTradeHistoryAll);
    RosterGuarded(frmTradeHistoryCaption, [this] {
        Run.QueryText = QStringLiteral("Select * From tblTeam Order By Equipe");
        OpenLeagueQuery(Run.QueryText);
        Recordset& rs = Run.MainRecordset;
        if (rs.RecordCount() == 0)
            return;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            Combo1->addItem(rs["Equipe"].toString());
    });
    ListReady = true;
    {
        // Index 0 is normally current already and would signal nothing, so the refresh is called
        // directly below; the blocker prevents a second one should the index change.
        const QSignalBlocker block(Combo1);
        Combo1->setCurrentIndex(0);
    }
    Combo1_Click();
}

QString frmTradeHistory::chosenClub() const { return Combo1->currentIndex() <= 0 ? QString() : Combo1->currentText(); }

void frmTradeHistory::hidePanels()
{
    for (Panel& panel : Panels) {
        panel.photo->hide();
        panel.name->hide();
        panel.movement->hide();
        panel.status->hide();
        panel.card->hide();
    }
}

void frmTradeHistory::Combo1_Click()
{
    if (!ListReady)
        return;
    UpdateList();
    // With no rows UpdateList does not reach List1_Click, so the panels and background of the
    // trade shown before would stay up.
    if (List1->count() == 0) {
        hidePanels();
        Background->setFile(AppPath(QStringLiteral("\\Images\\Autres\\TradeHistory\\TradeHistory0.jpg")));
        Background->lower();
    }
}

void frmTradeHistory::UpdateList()
{
    ListReady = false;
    List1->clear();
    QStringList lines;
    RosterGuarded(frmTradeHistoryCaption, [&] { lines = TradeHistoryLines(chosenClub()); });
    {
        const QSignalBlocker block(List1);
        List1->addItems(lines);
    }
    ListReady = true;
    // Row 0 is selected silently, then List1_Click is called with ListReady true again, so the
    // details load a single time.
    if (List1->count() > 0) {
        const QSignalBlocker block(List1);
        List1->setCurrentRow(0);
    }
    if (List1->count() > 0)
        List1_Click();
}

void frmTradeHistory::List1_Click()
{
    if (ListReady)
        UpdateInfoTrade();
}

void frmTradeHistory::UpdateInfoTrade()
{
    HistoryTrade trade;
    // The row number is the sole link between a line and its trade, so TradeHistoryLines and
    // TradeHistoryDetail must count trades in the same order for the same club. A current row of
    // -1 is read as row 0.
    RosterGuarded(frmTradeHistoryCaption, [&] { trade = TradeHistoryDetail(chosenClub(), qMax(0, List1->currentRow())); });
    hidePanels();
    Background->setFile(AppPath(TradeHistoryBackground(trade)));
    Background->lower();
    if (trade.number == 0)
        return;
    auto fill = [this](const std::vector<HistoryPanel>& items, int first) {
        // Four places a side: a fifth item is not shown, and on the left it would spill into the
        // right club's panels. With first = 4, item i = 2 goes to panel 6.
        for (size_t i = 0; i < items.size() && i < 4; ++i) {
            Panel& panel = Panels[static_cast<size_t>(first) + i];
            panel.photo->setFile(AppPath(items[i].photo));
            panel.name->setText(items[i].name);
            panel.movement->setText(items[i].movement);
            panel.status->setText(items[i].status);
            panel.photo->show();
            panel.name->show();
            panel.movement->show();
            panel.status->show();
            panel.card->show();
        }
    };
    fill(trade.left, 0);
    fill(trade.right, 4);
}

void frmTradeHistory::CardClick(int panel)
{
    const Panel& p = Panels[static_cast<size_t>(panel)];
    HistoryCard target;
    // Tells a completed lookup from one that ended early; without it the code below would act on a
    // default target.
    bool read = false;
    RosterGuarded(frmTradeHistoryCaption, [&] {
        target = HistoryCardTarget(p.name->text(), p.status->text());
        read = true;
    });
    if (!read)
        return;
    if (!target.refusal.empty()) {
        MsgBox(target.refusal.text, MsgButtons::OK, target.refusal.title);
        return;
    }
    RosterGuarded(frmTradeHistoryCaption, [&] { ShowPlayerCard(target.nom, CallerTags::TradeHistory); });
}

void frmTradeHistory::Form_QueryUnload() { StopMusic(); }

void frmTradeHistory::closeEvent(QCloseEvent* event)
{
    // A window can receive more than one close event; the flag lets the first alone stop the
    // music.
    if (!m_closed) {
        m_closed = true;
        Form_QueryUnload();
    }
    QWidget::closeEvent(event);
}
