/*
 * Shows one incoming offer and turns the user's answer into a trade, a counter-offer or nothing.
 * The constructor builds the window with no names; SetOffer then fills it and stores the club in
 * Run.TargetTeam, which accepting reads back. From then on the label texts hold the offer:
 * positions 0 to 3 of Names are what the user receives, 4 to 7 what the user gives. A completed
 * trade, a counter-offer and a refusal end with EndWait and close, and closeEvent covers a window
 * shut any other way.
 */
#include "trades/frmTradeOffer.h"
#include "platform/PictureFile.h"

#include "desk/CardProtocol.h"
#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/AnimatedPicture.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "desk/ShellServices.h"
#include "desk/RosterSupport.h"
#include "desk/StaffCommon.h"
#include "trades/OfferPlaceLabel.h"
#include "trades/TradeExecution.h"
#include "trades/TradeOffers.h"

#include <QCloseEvent>
#include <QPushButton>

namespace {
const QString frmTradeOfferCaption = QStringLiteral("Vous venez de recevoir une offre d'échange...");
// The two styles are also the selection itself: Selected compares a label's style sheet with the
// green text exactly, so a label restyled with any other string no longer counts as selected.
const QString frmTradeOfferWhite = QStringLiteral("color: rgb(255,255,255); font-weight: bold;");
const QString frmTradeOfferGreen = QStringLiteral("color: rgb(0,255,0); font-weight: bold;");
QRect frmTradeOfferTwips(int x, int y, int w, int h) { return QRect(x / 15, y / 15, w / 15, h / 15); }

// The generic manager a club is given, always the same one for a club.
QString frmTradeOfferManagerFallback(const QString& team)
{
    int sum = 0;
    for (const QChar c : team)
        sum += c.unicode();
    // The sum of the UTF-16 codes depends on the name's spelling alone: "AB" gives 65 + 66 = 131,
    // and 131 % 5 + 1 = 2, hence DG2.jpg.
    return QStringLiteral("\\Images\\CustomGM\\DG%1.jpg").arg(sum % 5 + 1);
}
}  // namespace

frmTradeOffer::frmTradeOffer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmTradeOffer"));
    setWindowTitle(frmTradeOfferCaption);
    setFixedSize(9000 / 15, 7200 / 15);
    setAttribute(Qt::WA_StyledBackground, true);
    // The background puts the pitch in a bubble and frames what is offered and what is asked.
    setStyleSheet(QStringLiteral("frmTradeOffer { background-color: rgb(20,40,80); background-image: url(\"%1\"); "
                                 "background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\TradeOffer\\Fond.jpg")))));

    Label1 = new QLabel(QStringLiteral("J'y ai réfléchi longuement et je vous fais parvenir cette offre de transaction. "
                                       "Je crois que cela pourrait être bénéfique pour les deux parties."),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(frmTradeOfferTwips(1800, 120, 7080, 1500));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setStyleSheet(frmTradeOfferWhite);
    for (int k = 0; k < 8; ++k) {
        auto* label = new OfferPlaceLabel(QStringLiteral("Label%1").arg(k + 2), this);
        // Lines are 420 twips apart, with 360 more before the fifth to part the two sides: k = 3
        // sits at 3060 (pixel 204), k = 4 at 3840 (pixel 256).
        label->setGeometry(frmTradeOfferTwips(1800, 1800 + 420 * k + (k >= 4 ? 360 : 0), 5400, 375));
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(frmTradeOfferWhite);
        Names[static_cast<size_t>(k)] = label;
        connect(label, &OfferPlaceLabel::clicked, this, [this, k] { NameClick(k + 2); });
    }
    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(frmTradeOfferTwips(120, 120, 1500, 1500));
    Image2 = new PictureBox(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(frmTradeOfferTwips(420, 1800, 900, 900));
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(frmTradeOfferTwips(7320, 1800, 1500, 1500));
    WebBrowser1 = new AnimatedPicture(Picture1);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setGeometry(Picture1->rect());
    auto button = [this](const char* name, const QString& text, int x) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(frmTradeOfferTwips(x, 6480, 2040, 495));
        return b;
    };
    Command1 = button("Command1", QStringLiteral("VOIR LA CARTE"), 120);
    Command2 = button("Command2", QStringLiteral("ACCEPTER"), 2280);
    Command3 = button("Command3", QStringLiteral("CONTRE-OFFRE"), 4440);
    Command4 = button("Command4", QStringLiteral("REFUSER"), 6600);
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\TradeOffer\\BoutonCarte.jpg")));
    SetButtonPicture(Command2, AppPath(QStringLiteral("\\Images\\Autres\\TradeOffer\\BoutonAccepter.jpg")));
    SetButtonPicture(Command3, AppPath(QStringLiteral("\\Images\\Autres\\TradeOffer\\BoutonContreOffre.jpg")));
    SetButtonPicture(Command4, AppPath(QStringLiteral("\\Images\\Autres\\TradeOffer\\BoutonRefuser.jpg")));
    connect(Command1, &QPushButton::clicked, this, &frmTradeOffer::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmTradeOffer::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmTradeOffer::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmTradeOffer::Command4_Click);

    Form_Load();
}

void frmTradeOffer::Form_Load()
{
    PlayScreenMusic(QStringLiteral("\\Musique\\TradeOffer.mp3"));
    WebBrowser1->setFile(AppPath(QStringLiteral("\\Images\\Animations\\TradeOffer.gif")));
    for (OfferPlaceLabel* label : Names)
        label->setStyleSheet(frmTradeOfferWhite);
    Names[0]->setStyleSheet(frmTradeOfferGreen);
}

void frmTradeOffer::SetOffer(const IncomingOffer& offer)
{
    // Command2_Click takes the club from here, so the value must still stand when the user
    // accepts.
    Run.TargetTeam = offer.team;
    for (size_t i = 0; i < 4; ++i) {
        Names[i]->setText(offer.received[i]);
        Names[i + 4]->setText(offer.given[i]);
    }
    // An empty pitch keeps the stock sentence set in the constructor.
    if (!offer.pitch.isEmpty())
        Label1->setText(offer.pitch);
    // A club without its manager's own picture shows one of the desk's generic managers.
    if (!Image1->setFile(AppPath(LeaguePicture(QStringLiteral("GM"), offer.team, QStringLiteral(".jpg")))))
        Image1->setFile(AppPath(frmTradeOfferManagerFallback(offer.team)));
    Image2->setFile(AppPath(LeaguePicture(QStringLiteral("Logos"), offer.team, QStringLiteral(".gif"))));
}

void frmTradeOffer::NameClick(int label)
{
    // Labels are numbered from 2, Names from 0: label 6 is Names[4], the first player asked of the
    // user.
    OfferPlaceLabel* clicked = Names[static_cast<size_t>(label - 2)];
    // A click on an empty place leaves the earlier choice standing.
    if (clicked->text().isEmpty())
        return;
    // All go white first, which keeps a single label green.
    for (OfferPlaceLabel* l : Names)
        l->setStyleSheet(frmTradeOfferWhite);
    clicked->setStyleSheet(frmTradeOfferGreen);
}

int frmTradeOffer::Selected() const
{
    for (size_t i = 0; i < Names.size(); ++i)
        if (Names[i]->styleSheet() == frmTradeOfferGreen)
            return static_cast<int>(i) + 2;
    return 0;
}

void frmTradeOffer::Command1_Click()
{
    const int selected = Selected();
    if (selected == 0)
        return;
    const QString nom = Names[static_cast<size_t>(selected - 2)]->text();
    RosterGuarded(frmTradeOfferCaption, [&] { ShowPlayerCard(nom, CallerTags::TradeOffer); });
}

void frmTradeOffer::Command2_Click()
{
    if (MsgBox(QStringLiteral("Êtes-vous sûr de vouloir accepter cette offre d'échange ?"), MsgButtons::YesNo,
               QStringLiteral("Confirmation Échange")) != MsgAnswer::Yes)
        return;
    // The trade is put together from the texts on screen, and unfilled places go through as empty
    // strings.
    OfferSide received, given;
    for (size_t i = 0; i < 4; ++i) {
        received[i] = Names[i]->text();
        given[i] = Names[i + 4]->text();
    }
    // Becomes true once AcceptTradeOffer has returned. If it stays false the window remains open
    // and the wait goes on, so the user can still choose another answer.
    bool done = false;
    RunGuarded(QStringLiteral("Erreur Échange"), [&] {
        AcceptTradeOffer(Run.TargetTeam, received, given);
        done = true;
    });
    if (!done)
        return;
    EndWait();
    close();
}

void frmTradeOffer::Command3_Click()
{
    // The sides change places: Run.OfferPlayerNames lists the user's players first, in 0 to 3, and
    // the club's in 4 to 7, with None for an empty place. An offer of B for the user's A gives A,
    // None, None, None, B, None, None, None.
    for (size_t i = 0; i < 4; ++i) {
        const QString mine = Names[i + 4]->text();
        const QString theirs = Names[i]->text();
        Run.OfferPlayerNames[i] = mine.isEmpty() ? QStringLiteral("None") : mine;
        Run.OfferPlayerNames[i + 4] = theirs.isEmpty() ? QStringLiteral("None") : theirs;
    }
    // Set for a counter-offer; Command2_Click does not set it. These fields are filled before
    // EndWait so that they are ready when the wait ends.
    Run.OfferAccepted = true;
    Run.TradeMode = QStringLiteral("Offer");
    EndWait();
    close();
}

void frmTradeOffer::Command4_Click()
{
    EndWait();
    close();
}

void frmTradeOffer::closeEvent(QCloseEvent* event)
{
    // close() leads here too, so after a button EndWait is called a second time. The call matters
    // when the window is shut by its frame, where no button has ended the wait; m_closed keeps
    // later close events from repeating it.
    if (!m_closed) {
        m_closed = true;
        StopMusic();
        EndWait();
    }
    QWidget::closeEvent(event);
}
