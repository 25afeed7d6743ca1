/*
 * Conducts a contract talk with the player in Run.PlayerName, showing his demand and letting the
 * user accept it, propose other terms or break off. Run.ContractMode decides what a button does:
 * sign at once, test the user's terms, record an offer answered later, or place a free-agent bid.
 * The caller must fill the shared Run state before creating the window, since the constructor
 * reads it through Form_Load. Each action that writes closes the window only after the write has
 * succeeded. Two flags, m_busy and m_finished, keep the focus watch from closing it during an
 * action or a second time.
 */
#include "desk/CardProtocol.h"
#include "contracts/frmOffrirContrat.h"
#include "platform/PictureFile.h"

#include "contracts/ContractTalk.h"
#include "contracts/FreeAgentBids.h"
#include "contracts/UpDownArrows.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "platform/Formats.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "desk/ShellServices.h"
#include "desk/StaffCommon.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QPushButton>

namespace {

const QString kOffrirContratErrorTitle = QStringLiteral("Erreur Négociation");

// The windows that close as soon as another child window takes the focus.
bool closesWhenLeft(const QString& mode)
{
    return mode == ContractModes::FreeAgents || mode == ContractModes::Prospects
           || mode == ContractModes::FindPlayer;
}

// Refreshes another window only if it is loaded. The method is looked up by name at run time, so
// it must be invokable through Qt's meta-object system; renaming it there breaks this without a
// compile error.
void callLoadedScreen(const QString& screen, const char* method)
{
    if (QWidget* w = FindLoadedScreen(screen))
        QMetaObject::invokeMethod(w, method);
}

QLabel* frmOffrirContratMakeLabel(QWidget* parent, const QString& name, const QRect& geometry, const QString& text = {})
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setWordWrap(true);
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& lettering, const QRect& geometry)
{
    auto* button = new QPushButton(lettering, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

}  // namespace

// Builds and connects every control before Form_Load, which writes into the labels and boxes.
frmOffrirContrat::frmOffrirContrat(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmOffrirContrat"));
    setWindowTitle(QStringLiteral("Négociation de contrat"));
    setFixedSize(560, 400);
    // Two panels in the background: the player's side above, the club's offer below.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("frmOffrirContrat { background-image: url(\"%1\"); background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\Negociation\\Fond.jpg")))));
    // Calls Form_Deactivate when the window loses the focus; that method decides by mode and flags
    // whether to close.
    m_deactivationWatch = WatchDeactivation(this, [this] { Form_Deactivate(); });

    // The player's side.
    Image2 = new PictureBox(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(16, 16, 100, 130);
    Image3 = new PictureBox(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setGeometry(444, 16, 100, 100);
    Label1 = frmOffrirContratMakeLabel(this, QStringLiteral("Label1"), {132, 16, 300, 28});
    QFont big = Label1->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    Label1->setFont(big);
    Label3 = frmOffrirContratMakeLabel(this, QStringLiteral("Label3"), {132, 52, 300, 40});
    Label5 = frmOffrirContratMakeLabel(this, QStringLiteral("Label5"), {132, 100, 300, 46});

    // The user's side.
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    // Read-only, so the amount changes only through the arrows and keeps a format that ReadAmount
    // can read back.
    Text1->setReadOnly(true);
    Text1->setGeometry(16, 180, 200, 30);
    UpDown1 = new UpDownArrows(this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setGeometry(218, 180, 20, 30);
    UpDown1->setBuddy(Text1);
    Label4 = frmOffrirContratMakeLabel(this, QStringLiteral("Label4"), {250, 180, 40, 30}, QStringLiteral("pour"));
    Text3 = new QLineEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setReadOnly(true);
    Text3->setGeometry(292, 180, 40, 30);
    UpDown3 = new UpDownArrows(this);
    UpDown3->setObjectName(QStringLiteral("UpDown3"));
    UpDown3->setGeometry(334, 180, 20, 30);
    UpDown3->setBuddy(Text3);
    Label6 = frmOffrirContratMakeLabel(this, QStringLiteral("Label6"), {362, 180, 40, 30}, QStringLiteral("ans"));

    Command1 = makeButton(this, QStringLiteral("Command1"), QStringLiteral("ACCEPTER"), {16, 240, 250, 40});
    Command2 = makeButton(this, QStringLiteral("Command2"), QStringLiteral("VOIR CARTE"), {294, 240, 250, 40});
    Command3 = makeButton(this, QStringLiteral("Command3"), QStringLiteral("OFFRIR CE CONTRAT"), {16, 290, 250, 40});
    Command4 =
        makeButton(this, QStringLiteral("Command4"), QStringLiteral("ROMPRE LES NÉGOCIATIONS"), {294, 290, 250, 40});

    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\Negociation\\BoutonAccepter.jpg")));
    SetButtonPicture(Command2, AppPath(QStringLiteral("\\Images\\Autres\\Negociation\\BoutonCarte.jpg")));
    SetButtonPicture(Command3, AppPath(QStringLiteral("\\Images\\Autres\\Negociation\\BoutonOffrir.jpg")));
    SetButtonPicture(Command4, AppPath(QStringLiteral("\\Images\\Autres\\Negociation\\BoutonRompre.jpg")));
    connect(UpDown1, &UpDownArrows::UpClick, this, &frmOffrirContrat::UpDown1_UpClick);
    connect(UpDown1, &UpDownArrows::DownClick, this, &frmOffrirContrat::UpDown1_DownClick);
    connect(UpDown3, &UpDownArrows::UpClick, this, &frmOffrirContrat::UpDown3_UpClick);
    connect(UpDown3, &UpDownArrows::DownClick, this, &frmOffrirContrat::UpDown3_DownClick);
    connect(Command1, &QPushButton::clicked, this, &frmOffrirContrat::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmOffrirContrat::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmOffrirContrat::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmOffrirContrat::Command4_Click);
    Form_Load();
}

// The count starts at 0 and keeps that value only if InitForm cannot prepare the view.
void frmOffrirContrat::Form_Load()
{
    m_count = 0;
    InitForm();
}

// Reloads the player's side and puts his demand back in both boxes. It runs at opening and again
// after a refused offer, so terms set with the arrows are then lost.
void frmOffrirContrat::InitForm()
{
    RunGuarded(kOffrirContratErrorTitle, [this] {
        const NegotiationView view = PrepareNegotiationView();
        // Prepared first because the labels come from it, and so that the salary and years are
        // read from Run only after the preparation has run.
        m_count = view.tiredNego;
        Label5->setText(view.mood);
        Label1->setText(view.nom);
        Label3->setText(view.demand);
        Image3->setFile(AppPath(LeaguePicture(QStringLiteral("Logos"), view.equipe, QStringLiteral(".gif"))));
        Image2->setFile(AppPath(PortraitFallback(Run.PlayerName)));
        Text1->setText(FormatCurrency(Run.AskedSalary));
        Text3->setText(QString::number(Run.ContractYears));
    });
    // The card is for the season's end only.
    Command2->setVisible(Run.ContractMode == ContractModes::After);
}

void frmOffrirContrat::UpDown1_UpClick()
{
    // The box itself holds the current amount: it is read, moved one step under Run.SalaryCeiling
    // and formatted again. Text that is not an amount leaves the box as it is.
    if (const std::optional<double> box = ReadAmount(Text1->text()))
        Text1->setText(FormatCurrency(SalaryArrowUp(*box, Run.SalaryCeiling)));
}

void frmOffrirContrat::UpDown1_DownClick()
{
    if (const std::optional<double> box = ReadAmount(Text1->text()))
        Text1->setText(FormatCurrency(SalaryArrowDown(*box)));
}

// The upper limit on years depends on the club's Negociation value, read at each click; a missing
// club counts as 0.
void frmOffrirContrat::UpDown3_UpClick()
{
    RunGuarded(kOffrirContratErrorTitle, [this] {
        Recordset team =
            LeagueConnection()->Query(QStringLiteral("SELECT * FROM tblTeam WHERE Equipe = ?"), {Run.UserTeam});
        const int negociation = team.IsEOF() ? 0 : team[QStringLiteral("Negociation")].toInt();
        Text3->setText(QString::number(YearsArrowUp(Text3->text().toInt(), negociation)));
    });
}

void frmOffrirContrat::UpDown3_DownClick() { Text3->setText(QString::number(YearsArrowDown(Text3->text().toInt()))); }

// Accepts the player's own demand. The values come from Run, not from the boxes, so moving the
// arrows beforehand has no effect here.
void frmOffrirContrat::Command1_Click()
{
    // An agreed demand is signed directly in these two modes, while the others record it for a
    // later decision. A mode outside the chain does nothing.
    const QString mode = Run.ContractMode;
    if (mode == ContractModes::Prospects || mode == ContractModes::After)
        sign();
    else if (mode == ContractModes::FreeAgents || mode == ContractModes::FindPlayer)
        deferredOffer(QStringLiteral("BBB"), Run.AskedSalary, Run.ContractYears);
    else if (mode == ContractModes::ReNegociate)
        deferredOffer(QStringLiteral("CCC"), Run.AskedSalary, Run.ContractYears);
    else if (mode == ContractModes::NewFreeAgents)
        bid(Run.AskedSalary, Run.ContractYears);
}

// Proposes the terms in the boxes. The modes split as in Command1_Click, except that prospects and
// season-end players must first judge the offer in ownOffer.
void frmOffrirContrat::Command3_Click()
{
    const std::optional<double> salary = ReadAmount(Text1->text());
    const qint16 years = static_cast<qint16>(Text3->text().toInt());
    // Text that is not a number converts to 0 years, so this stops it along with an unreadable
    // salary.
    if (!salary || years < 1)
        return;
    const QString mode = Run.ContractMode;
    if (mode == ContractModes::Prospects || mode == ContractModes::After)
        ownOffer(*salary, years);
    else if (mode == ContractModes::FreeAgents || mode == ContractModes::FindPlayer)
        deferredOffer(QStringLiteral("BBB"), *salary, years);
    else if (mode == ContractModes::ReNegociate)
        deferredOffer(QStringLiteral("CCC"), *salary, years);
    else if (mode == ContractModes::NewFreeAgents)
        bid(*salary, years);
}

// Reached from an accepted demand and from an accepted own offer. It signs, tells the user,
// refreshes the prospects' list where needed and closes.
void frmOffrirContrat::sign()
{
    // Copied at the start so that the signing and the later test use the same mode even if the
    // shared state changes meanwhile.
    const QString mode = Run.ContractMode;
    bool signedUp = false;
    // The signing and its record are written before the player's word, so that no transaction
    // waits on the user and a failure is never followed by a success message.
    m_busy = true;
    RunGuarded(kOffrirContratErrorTitle, [&] {
        SignNegotiatedPlayer(mode);
        signedUp = true;
    });
    m_busy = false;
    // The flag is set after the signing call, so a failure there leaves it false and the window
    // stays open for another try.
    if (!signedUp)
        return;
    message(SigningMessage(m_count), QStringLiteral("Succès signature"));
    // The prospects' window still lists the signed player, so it is refreshed before this one
    // closes.
    if (mode == ContractModes::Prospects)
        callLoadedScreen(QStringLiteral("frmSignProspect"), "UpdateList1");
    finish();
}

// Records an offer that the player answers during the next turn. The code is BBB for free agents
// and found players, CCC for a renegotiation.
void frmOffrirContrat::deferredOffer(const QString& code, double salary, int years)
{
    // Only these offers are limited to one a turn, so only they ask before using up the right.
    if (code == QLatin1String("BBB")) {
        // The question takes the focus away from this window; without the flag Form_Deactivate
        // could close it while the user is answering.
        m_busy = true;
        const MsgAnswer answer =
            MsgBox(QStringLiteral("Vous ne pouvez offrir qu'à un agent libre par tour. Désirez-vous utiliser ce droit "
                                  "pour ")
                       + Run.PlayerName + QStringLiteral(" ?"),
                   MsgButtons::YesNo, QStringLiteral("Confirmation Offre"));
        m_busy = false;
        if (answer != MsgAnswer::Yes)
            return;
    }
    bool recorded = false;
    m_busy = true;
    RunGuarded(kOffrirContratErrorTitle, [&] {
        RecordDeferredOffer(code, salary, years);
        recorded = true;
    });
    m_busy = false;
    if (!recorded)
        return;
    message(QStringLiteral("Vous connaîtrez la décision du joueur au cours du prochain tour"),
            QStringLiteral("En attente de la décision..."));
    finish();
}

// Writes the bid for the priority list without a confirmation or a success message: the redrawn
// list in frmNewFreeAgents shows the result.
void frmOffrirContrat::bid(double salary, int years)
{
    bool written = false;
    m_busy = true;
    RunGuarded(kOffrirContratErrorTitle, [&] {
        WriteFreeAgentBid(Run.PlayerName, salary, years);
        written = true;
    });
    m_busy = false;
    if (!written)
        return;
    // Must follow the write, because the other window reads its slots back from the table.
    callLoadedScreen(QStringLiteral("frmNewFreeAgents"), "LoadOfferInterface");
    finish();
}

// Submits the user's terms to the player at once and acts on his verdict.
void frmOffrirContrat::ownOffer(double salary, qint16 years)
{
    // Stays empty if the test fails, which separates a failure from a refusal and leaves the talk
    // unchanged.
    std::optional<OfferAnswer> answer;
    m_busy = true;
    RunGuarded(kOffrirContratErrorTitle, [&] { answer = TestOwnOffer(salary, years, m_count); });
    m_busy = false;
    if (!answer)
        return;
    switch (answer->verdict) {
    // Too many years for a young player gets a message only: the boxes keep their terms and the
    // user can shorten the contract.
    case OfferVerdict::TooLongForAYoungPlayer:
        message(answer->message, QStringLiteral("Refus de l'offre"));
        return;
    case OfferVerdict::Accepted:
        sign();
        return;
    case OfferVerdict::Refused:
        ++m_count;
        message(answer->message, QStringLiteral("Refus de l'offre"));
        // Shows the mood and demand as they stand after the refusal. Outside the prospects' mode
        // the talk then goes on in the same window.
        InitForm();
        // A prospect's talk ends at the first refusal; the next one starts from his irritation.
        if (Run.ContractMode == ContractModes::Prospects)
            finish();
        return;
    }
}

// The button is visible only in the season-end mode, which is why the caller tag is fixed.
void frmOffrirContrat::Command2_Click()
{
    RunGuarded(kOffrirContratErrorTitle, [] { ShowPlayerCard(Run.PlayerName, CallerTags::After); });
}

// At the season's end, leaving the table has an effect of its own and must succeed before the
// window closes. In the other modes this button only closes it.
void frmOffrirContrat::Command4_Click()
{
    if (Run.ContractMode == ContractModes::After) {
        bool freed = false;
        RunGuarded(kOffrirContratErrorTitle, [&] {
            BreakOffSeasonEndTalks();
            freed = true;
        });
        if (!freed)
            return;
    }
    finish();
}

// Shows a notice with m_busy set, so that the focus lost to the box does not close this window.
void frmOffrirContrat::message(const QString& text, const QString& title)
{
    m_busy = true;
    MsgBox(text, MsgButtons::OK, title);
    m_busy = false;
}

// Common end of the talks. The flag goes up before close(), because closing also takes the focus
// away and would otherwise lead Form_Deactivate back here.
void frmOffrirContrat::finish()
{
    m_finished = true;
    close();
}

void frmOffrirContrat::Form_Deactivate()
{
    // Season-end talks, renegotiations and bids from the hunt stay open when the user moves to
    // another window; the modes in closesWhenLeft end there.
    if (!m_finished && !m_busy && closesWhenLeft(Run.ContractMode))
        finish();
}

// Runs however the window is closed, by finish() or by its frame, so the wait is released in both
// cases.
void frmOffrirContrat::closeEvent(QCloseEvent* event)
{
    // The season-end renegotiation goes on with the next expiring player.
    if (Run.ContractMode == ContractModes::After)
        EndWait();
    QWidget::closeEvent(event);
}
