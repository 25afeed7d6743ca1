/*
 * Shows the deadline day's trades four to a page, each as a block of two logos, an arrow and up to
 * three names a side. Form_Load reads the trades once into m_trades; the paging buttons then only
 * move PageFirst and call UpdateInterface, which hides everything, shows the blocks the page needs
 * and lets UpdateTradeInterface fill them. The selected name is held nowhere but in its label's
 * green style: LabelClick sets it and SelectedLabel finds it again for the card button.
 */
#include "trades/frmTradeDeadline.h"

#include "desk/CardProtocol.h"
#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/AnimatedPicture.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "desk/ShellServices.h"
#include "desk/RosterSupport.h"
#include "trades/OfferPlaceLabel.h"

#include <QCloseEvent>
#include <QFont>
#include <QFontMetrics>
#include <QPushButton>

namespace {
const QString frmTradeDeadlineCaption = QStringLiteral("Échanges à la date limite !");
const QString frmTradeDeadlineWhite = QStringLiteral("color: rgb(255,255,255); background: transparent;");
const QString frmTradeDeadlineGreen = QStringLiteral("color: rgb(0,255,0); background: transparent;");
QRect frmTradeDeadlineTwips(int x, int y, int w, int h) { return QRect(x / 15, y / 15, w / 15, h / 15); }

// Block k (0-based): its first club's logo, its second's, and the first label number of each side.
struct frmTradeDeadlineBlock {
    int firstLogo, secondLogo, firstLabel, secondLabel;
};
// The numbers are those of the widget names, starting at 1, so array lookups subtract 1. Screen
// order and number order differ: the top block has Image2 on the left and Image1 on the right. Its
// names are Label1 to Label3 and Label4 to Label6.
const frmTradeDeadlineBlock frmTradeDeadlineBlocks[4] = {{2, 1, 1, 4}, {3, 4, 7, 10}, {5, 6, 13, 16}, {7, 8, 19, 22}};

// A name, or a pick's 26 letters, in its label whole: where the face drawn is wider than the
// intended one, the letters shrink until the text fits rather than losing both its ends.
void frmTradeDeadlineSetName(QLabel* label, const QString& text)
{
    QFont font = label->font();
    // Labels are reused from page to page, so each text starts again from the full 9.75 points.
    // The size drops by 0.25 at a time and stops at 6 at the latest, even if the text is still too
    // wide.
    font.setPointSizeF(9.75);
    while (font.pointSizeF() > 6.0 && QFontMetrics(font).horizontalAdvance(text) > label->width() - 2)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
    label->setText(text);
}
}  // namespace

frmTradeDeadline::frmTradeDeadline(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmTradeDeadline"));
    setWindowTitle(frmTradeDeadlineCaption);
    setFixedSize(9645 / 15, 7575 / 15);
    setAutoFillBackground(true);
    // Dark under the background picture: without it the white names must still read.
    setStyleSheet(QStringLiteral("frmTradeDeadline { background-color: rgb(20,40,80); }"));

    // Created before the other children so that it lies under them; UpdateInterface lowers it
    // again after changing its picture.
    Background = new PictureBox(this);
    Background->setObjectName(QStringLiteral("Background"));
    Background->setGeometry(rect());

    QFont nameFont(QStringLiteral("Comic Sans MS"));
    nameFont.setPointSizeF(9.75);
    nameFont.setBold(true);
    for (int k = 0; k < 4; ++k) {
        const frmTradeDeadlineBlock& b = frmTradeDeadlineBlocks[k];
        const int top = 480 + 1440 * k;
        auto logo = [this, top](int number, int x) {
            auto* image = new PictureBox(this);
            image->setObjectName(QStringLiteral("Image%1").arg(number));
            image->setGeometry(frmTradeDeadlineTwips(x, top, 1080, 960));
            image->setFrameShape(QFrame::Box);
            Image[static_cast<size_t>(number - 1)] = image;
        };
        logo(b.firstLogo, 120);
        logo(b.secondLogo, 8400);
        for (int side = 0; side < 2; ++side)
            for (int j = 0; j < 3; ++j) {
                // For the second block's right side the last name is 10 + 2 = 12: the widget is
                // called Label12 and sits at index 11. The click handler receives the 12.
                const int number = (side == 0 ? b.firstLabel : b.secondLabel) + j;
                auto* label = new OfferPlaceLabel(QStringLiteral("Label%1").arg(number), this);
                label->setGeometry(frmTradeDeadlineTwips(side == 0 ? 1320 : 5280, top + 360 * j, 3015, 375));
                label->setAlignment(Qt::AlignCenter);
                label->setFont(nameFont);
                label->setStyleSheet(frmTradeDeadlineWhite);
                Label[static_cast<size_t>(number - 1)] = label;
                connect(label, &OfferPlaceLabel::clicked, this, [this, number] { LabelClick(number); });
            }
        auto* box = new QWidget(this);
        box->setObjectName(QStringLiteral("Picture%1").arg(k + 1));
        box->setGeometry(frmTradeDeadlineTwips(4440, top, 735, 735));
        auto* arrow = new AnimatedPicture(box);
        arrow->setObjectName(QStringLiteral("WebBrowser%1").arg(k + 1));
        // The arrow is larger than its box and starts above and to the left of it. A child is
        // clipped to its parent, so the 49 by 49 pixel box shows only the part of the picture
        // beginning 4 pixels in and 11 down.
        arrow->setGeometry(frmTradeDeadlineTwips(-70, -170, 1815, 1575));
        Picture[static_cast<size_t>(k)] = box;
        WebBrowser[static_cast<size_t>(k)] = arrow;
    }

    auto button = [this](const char* name, const QString& text, int x, int y) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(frmTradeDeadlineTwips(x, y, 2535, 495));
        return b;
    };
    Command4 = button("Command4", QStringLiteral("VOIR LA CARTE"), 3480, 6240);
    Command1 = button("Command1", QStringLiteral("PRÉCÉDENT"), 120, 6960);
    Command2 = button("Command2", QStringLiteral("QUITTER"), 3480, 6960);
    Command3 = button("Command3", QStringLiteral("SUIVANT"), 6840, 6960);
    // Picture buttons; the paging buttons have a face of their own while disabled.
    SetButtonPicture(Command4, AppPath(QStringLiteral("\\Images\\Autres\\TradeDeadline\\BoutonCarte.jpg")));
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\TradeDeadline\\BoutonPrecedent.jpg")),
                     AppPath(QStringLiteral("\\Images\\Autres\\TradeDeadline\\BoutonPrecedentOff.jpg")));
    SetButtonPicture(Command2, AppPath(QStringLiteral("\\Images\\Autres\\TradeDeadline\\BoutonQuitter.jpg")));
    SetButtonPicture(Command3, AppPath(QStringLiteral("\\Images\\Autres\\TradeDeadline\\BoutonSuivant.jpg")),
                     AppPath(QStringLiteral("\\Images\\Autres\\TradeDeadline\\BoutonSuivantOff.jpg")));
    connect(Command1, &QPushButton::clicked, this, &frmTradeDeadline::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmTradeDeadline::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmTradeDeadline::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmTradeDeadline::Command4_Click);

    Form_Load();
}

void frmTradeDeadline::Form_Load()
{
    PlayScreenMusic(QStringLiteral("\\Musique\\FASign.mp3"));
    // The arrows are the same for all trades, so they are loaded once; paging only shows or hides
    // the boxes around them.
    for (AnimatedPicture* arrow : WebBrowser)
        arrow->setFile(AppPath(QStringLiteral("\\Images\\Animations\\ArrowTrade.gif")));
    RosterGuarded(frmTradeDeadlineCaption, [this] { m_trades = DeadlineDayTrades(); });
    TradeCount = static_cast<qint16>(m_trades.size());
    PageFirst = 0;
    UpdateInterface();
}

void frmTradeDeadline::UpdateInterface()
{
    // Everything is hidden first, so blocks and names used by a fuller page do not linger on a
    // shorter one.
    for (PictureBox* image : Image)
        image->hide();
    for (QWidget* box : Picture)
        box->hide();
    for (OfferPlaceLabel* label : Label)
        label->hide();
    // Trades left from this page on, not the number shown: with 6 trades, the first page has n = 6
    // and draws 4 blocks, the second has n = 2 and draws 2. The background is chosen from n.
    const int n = TradeCount - PageFirst;
    Background->setFile(AppPath(DeadlineBackground(n)));
    Background->lower();
    if (n >= 1) {
        const int c = qMin(n, 4);
        for (int k = 0; k < c; ++k) {
            const frmTradeDeadlineBlock& b = frmTradeDeadlineBlocks[k];
            Image[static_cast<size_t>(b.firstLogo - 1)]->show();
            Image[static_cast<size_t>(b.secondLogo - 1)]->show();
            Picture[static_cast<size_t>(k)]->show();
        }
        UpdateTradeInterface(c);
    } else {
        // With no trade there is no name to select and no page to turn to. UpdateTradeInterface,
        // which otherwise sets the selection and both paging buttons, is not called in this case.
        ResetColor();
        Command1->setEnabled(false);
        Command3->setEnabled(false);
    }
}

void frmTradeDeadline::UpdateTradeInterface(int count)
{
    for (int k = 0; k < count; ++k) {
        const size_t index = static_cast<size_t>(PageFirst + k);
        if (index >= m_trades.size())
            break;
        const DeadlineTrade& t = m_trades[index];
        const frmTradeDeadlineBlock& b = frmTradeDeadlineBlocks[k];
        Image[static_cast<size_t>(b.firstLogo - 1)]->setFile(
            AppPath(LeaguePicture(QStringLiteral("Logos"), t.clubA, QStringLiteral(".gif"))));
        Image[static_cast<size_t>(b.secondLogo - 1)]->setFile(
            AppPath(LeaguePicture(QStringLiteral("Logos"), t.clubB, QStringLiteral(".gif"))));
        for (int j = 0; j < 3; ++j) {
            OfferPlaceLabel* first = Label[static_cast<size_t>(b.firstLabel - 1 + j)];
            OfferPlaceLabel* second = Label[static_cast<size_t>(b.secondLabel - 1 + j)];
            // value(j) gives an empty text past the end of the list, so a club that received one
            // item gets two blank labels, which are then hidden. The old page's names are
            // overwritten at the same time.
            frmTradeDeadlineSetName(first, t.receivedA.value(j));
            first->setVisible(j < t.receivedA.size());
            frmTradeDeadlineSetName(second, t.receivedB.value(j));
            second->setVisible(j < t.receivedB.size());
        }
    }
    // Each page opens with its first name selected, which also removes the green left on a label
    // by the page before.
    LabelClick(1);
    Command1->setEnabled(PageFirst != 0);
    // Another page exists only if more than four trades remain: with 9 trades it is enabled at 0
    // and 4 but not at 8, and with 8 trades it is already off at 4.
    Command3->setEnabled(PageFirst < TradeCount - 4);
}

void frmTradeDeadline::ResetColor()
{
    for (OfferPlaceLabel* label : Label)
        label->setStyleSheet(frmTradeDeadlineWhite);
}

void frmTradeDeadline::LabelClick(int number)
{
    // White is put back on all labels first, so at most one is green at a time; SelectedLabel
    // relies on this.
    ResetColor();
    Label[static_cast<size_t>(number - 1)]->setStyleSheet(frmTradeDeadlineGreen);
}

OfferPlaceLabel* frmTradeDeadline::SelectedLabel() const
{
    OfferPlaceLabel* selected = nullptr;
    for (OfferPlaceLabel* label : Label)
        if (label->styleSheet() == frmTradeDeadlineGreen)
            selected = label;
    return selected;
}

void frmTradeDeadline::Command1_Click()
{
    // No lower limit is tested here: the button is disabled while PageFirst is 0, and PageFirst
    // moves only in steps of 4. Command3_Click relies on its own button's state in the same way at
    // the other end.
    PageFirst = static_cast<qint16>(PageFirst - 4);
    UpdateInterface();
}

void frmTradeDeadline::Command3_Click()
{
    PageFirst = static_cast<qint16>(PageFirst + 4);
    UpdateInterface();
}

void frmTradeDeadline::Command4_Click()
{
    const OfferPlaceLabel* selected = SelectedLabel();
    // A label of a block the page does not fill keeps no name worth a card.
    const QString text = selected && selected->isVisibleTo(this) ? selected->text() : QString();
    // A pick is recognised by its text beginning with "Choix", and gets a message because it has
    // no player card.
    if (text.startsWith(QLatin1String("Choix"))) {
        MsgBox(QStringLiteral("Vous ne pouvez pas consulter la carte d'un choix au repêchage"), MsgButtons::OK,
               QStringLiteral("Erreur Carte"));
        return;
    }
    if (text.isEmpty())
        return;
    RosterGuarded(frmTradeDeadlineCaption, [&] { ShowPlayerCard(text, CallerTags::TradeDeadline); });
}

void frmTradeDeadline::Command2_Click()
{
    EndWait();
    close();
}

void frmTradeDeadline::Form_QueryUnload() { StopMusic(); }

void frmTradeDeadline::closeEvent(QCloseEvent* event)
{
    // The flag keeps a repeated close event from stopping the music or calling EndWait a second
    // time from here.
    if (!m_closed) {
        m_closed = true;
        Form_QueryUnload();
        // However the screen goes, the turn start that waits on it goes on.
        EndWait();
    }
    QWidget::closeEvent(event);
}
