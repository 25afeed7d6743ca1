/*
 * Shows a player's arbitration case and lets the club submit an offer to the judge or release the
 * player. Form_Load prepares the demand and puts it in the amount box, which the arrows step.
 * Command2_Click has the offer judged, records the salary granted and announces the ruling;
 * Command3_Click lets the player go. Both close the window only after success, and closeEvent then
 * ends the wait of the season-end sequence. The player, the demand and the ceiling live in the
 * shared Run fields.
 */
#include "desk/CardProtocol.h"
#include "contracts/frmArbitrage.h"
#include "platform/PictureFile.h"

#include "contracts/Arbitration.h"
#include "contracts/ContractTalk.h"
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
#include <QPushButton>

namespace {
const QString kErrorTitle = QStringLiteral("Erreur Arbitrage");

QLabel* makeLabel(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setWordWrap(true);
    return label;
}
}  // namespace

frmArbitrage::frmArbitrage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmArbitrage"));
    setWindowTitle(QStringLiteral("Arbitrage"));
    setFixedSize(560, 380);
    // The judge, his speech bubble and the panel of the club's offer are the background's.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("frmArbitrage { background-image: url(\"%1\"); background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\Arbitrage\\Fond.jpg")))));

    Image2 = new PictureBox(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(16, 16, 100, 130);
    Label1 = makeLabel(this, QStringLiteral("Label1"), {132, 16, 400, 28});
    Label2 = makeLabel(this, QStringLiteral("Label2"), {132, 48, 400, 24});
    Label3 = makeLabel(this, QStringLiteral("Label3"), {132, 76, 400, 24});
    Label4 = makeLabel(this, QStringLiteral("Label4"), {132, 110, 400, 60});
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(16, 218, 200, 30);
    UpDown1 = new UpDownArrows(this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setGeometry(218, 218, 20, 30);
    // As the buddy, the amount box steps on its own Up and Down keys through the same two slots as
    // the buttons.
    UpDown1->setBuddy(Text1);
    Command1 = new QPushButton(QStringLiteral("VOIR LA CARTE"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(16, 300, 168, 40);
    Command2 = new QPushButton(QStringLiteral("SOUMETTRE"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(196, 300, 168, 40);
    Command3 = new QPushButton(QStringLiteral("LIBERER"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(376, 300, 168, 40);

    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\Arbitrage\\BoutonCarte.jpg")));
    SetButtonPicture(Command2, AppPath(QStringLiteral("\\Images\\Autres\\Arbitrage\\BoutonSoumettre.jpg")));
    SetButtonPicture(Command3, AppPath(QStringLiteral("\\Images\\Autres\\Arbitrage\\BoutonLiberer.jpg")));
    connect(UpDown1, &UpDownArrows::UpClick, this, &frmArbitrage::UpDown1_UpClick);
    connect(UpDown1, &UpDownArrows::DownClick, this, &frmArbitrage::UpDown1_DownClick);
    connect(Command1, &QPushButton::clicked, this, &frmArbitrage::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmArbitrage::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmArbitrage::Command3_Click);
    // Comes last because it writes into the labels, the box and the picture created above.
    Form_Load();
}

void frmArbitrage::Form_Load()
{
    RunGuarded(kErrorTitle, [this] {
        // The season-end sequence leaves the player current on the main slot.
        const Recordset& current = Run.MainRecordset;
        // The main slot may be empty or hold a row without a Nom column; the name in
        // Run.PlayerName then serves instead.
        const QString nom = current.HasCurrent() && current.HasField(QStringLiteral("Nom"))
                                ? current[QStringLiteral("Nom")].toString()
                                : Run.PlayerName;
        // Has to come first: the lines below read Run.AskedSalary and Run.PlayerName, not the
        // local name.
        PrepareArbitrationDemand(nom);
        Text1->setText(FormatCurrency(Run.AskedSalary));
        Image2->setFile(AppPath(PortraitFallback(Run.PlayerName)));
        const ArbitrationView view = DescribeArbitration(Run.PlayerName);
        Label1->setText(view.identity);
        Label2->setText(view.age);
        Label3->setText(view.demand);
        Label4->setText(view.judge);
    });
}

void frmArbitrage::UpDown1_UpClick()
{
    // Text that cannot be read as an amount is left as it is. The step starts from what the box
    // shows, typed figures included, and only the way up is given the salary ceiling.
    if (const std::optional<double> box = ReadAmount(Text1->text()))
        Text1->setText(FormatCurrency(SalaryArrowUp(*box, Run.SalaryCeiling)));
}

void frmArbitrage::UpDown1_DownClick()
{
    if (const std::optional<double> box = ReadAmount(Text1->text()))
        Text1->setText(FormatCurrency(SalaryArrowDown(*box)));
}

void frmArbitrage::Command1_Click()
{
    RunGuarded(kErrorTitle, [] { ShowPlayerCard(Run.PlayerName, CallerTags::After); });
}

void frmArbitrage::Command2_Click()
{
    const std::optional<double> offer = ReadAmount(Text1->text());
    // A nil or negative offer would have the judge rule at once for the player's full demand.
    if (!offer || *offer <= 0) {
        MsgBox(QStringLiteral("Veuillez inscrire un montant valide pour votre offre."), MsgButtons::OK, kErrorTitle);
        return;
    }
    // Set as the last step of the guarded block, so a failure while judging, writing or wording
    // the ruling leaves it false. The window then stays open with the offer still in the box.
    bool ruled = false;
    RulingTexts texts;
    RunGuarded(kErrorTitle, [&] {
        // Copied once, so the judge and the granted salary work from the same demand even if
        // recording the ruling changes Run.
        const double asked = Run.AskedSalary;
        const ArbitrationOutcome outcome = JudgeArbitration(*offer, asked, ArbitrationScore());
        // Recorded before the judge speaks: a ruling that could not be written is never announced.
        ApplyArbitrationRuling(GrantedSalary(outcome, *offer, asked));
        texts = DescribeRuling(outcome, Run.MainUserLastName, Run.PlayerName);
        ruled = true;
    });
    if (!ruled)
        return;
    // The current music stops before the path changes to the ruling's sound. The folder and
    // texts.sound are joined with nothing between them.
    StopMusic();
    Run.MusicPath = Run.AppFolder + texts.sound;
    PlayMusic();
    Label4->setText(texts.judge);
    MsgBox(texts.message, MsgButtons::OK, QStringLiteral("Décision du juge"));
    // Closing waits until the message is dismissed, because closeEvent stops the music and would
    // cut the ruling's sound short.
    close();
}

void frmArbitrage::Command3_Click()
{
    // Stays false when the release fails, so the window remains and the club can still choose
    // another way out.
    bool released = false;
    RunGuarded(kErrorTitle, [&] {
        ReleaseExpiringPlayer(QStringLiteral("WWW"));
        released = true;
    });
    if (released)
        close();
}

// The ruling, the release and the window's own close box all pass here, so the waiting sequence
// resumes whichever way the window goes.
void frmArbitrage::closeEvent(QCloseEvent* event)
{
    StopMusic();
    EndWait();
    QWidget::closeEvent(event);
}
