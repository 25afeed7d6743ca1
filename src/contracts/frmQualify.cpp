/*
 * Puts one yes-or-no question to the user: whether to make the qualifying offer to the player
 * named in Run.PlayerName. The constructor builds the widgets and then calls Form_Load, which
 * finds the player's salary, prepares the offer from it and words the question from
 * Run.AskedSalary. OUI accepts the offer and NON releases the player, and either one closes the
 * window once its work has gone through. The card button leaves the question open. Closing ends
 * the shared wait.
 */
#include "desk/CardProtocol.h"
#include "contracts/frmQualify.h"
#include "platform/PictureFile.h"

#include "contracts/ContractTalk.h"
#include "contracts/QualifyingOffer.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "desk/ShellServices.h"
#include "desk/StaffCommon.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace {
const QString kQualifyErrorTitle = QStringLiteral("Erreur Offre qualificative");
}

frmQualify::frmQualify(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmQualify"));
    setWindowTitle(QStringLiteral("Offre qualificative"));
    setFixedSize(520, 260);
    // A plain QWidget subclass paints a style sheet background only with this attribute. The
    // frmQualify selector below keeps the picture off the child widgets.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("frmQualify { background-image: url(\"%1\"); background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\Qualification\\Fond.jpg")))));
    Image2 = new PictureBox(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(16, 16, 100, 130);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(132, 16, 372, 130);
    Label1->setWordWrap(true);
    Command1 = new QPushButton(QStringLiteral("OUI"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(16, 190, 150, 40);
    Command2 = new QPushButton(QStringLiteral("NON"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(184, 190, 150, 40);
    Command3 = new QPushButton(QStringLiteral("VOIR LA CARTE"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(352, 190, 150, 40);
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\Qualification\\BoutonOui.jpg")));
    SetButtonPicture(Command2, AppPath(QStringLiteral("\\Images\\Autres\\Qualification\\BoutonNon.jpg")));
    SetButtonPicture(Command3, AppPath(QStringLiteral("\\Images\\Autres\\Qualification\\BoutonCarte.jpg")));
    connect(Command1, &QPushButton::clicked, this, &frmQualify::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmQualify::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmQualify::Command3_Click);
    // Last, because Form_Load writes into Image2 and Label1.
    Form_Load();
}

void frmQualify::Form_Load()
{
    RunGuarded(kQualifyErrorTitle, [this] {
        Image2->setFile(AppPath(PortraitFallback(Run.PlayerName)));
        // The season-end sequence leaves the player, with his expiring salary, current on the main slot.
        const Recordset& current = Run.MainRecordset;
        double salaire = 0;
        // The main slot is shared, so its row counts only if it has a Salaire field and its Nom is
        // this player's. Otherwise the salary is read from the table PlayerTable finds, and
        // without such a table it stays 0.
        if (current.HasCurrent() && current.HasField(QStringLiteral("Salaire"))
            && current[QStringLiteral("Nom")].toString() == Run.PlayerName) {
            salaire = current[QStringLiteral("Salaire")].toDouble();
        } else if (const std::optional<QString> table = PlayerTable(Run.PlayerName)) {
            salaire = LeagueConnection()
                          ->Query(QStringLiteral("SELECT Salaire FROM \"%1\" WHERE Nom = ?").arg(*table),
                                  {Run.PlayerName})[QStringLiteral("Salaire")]
                          .toDouble();
        }
        PrepareQualifyingOffer(salaire);
        Label1->setText(QualifyingQuestion(Run.AskedSalary, Run.PlayerName));
    });
}

void frmQualify::Command1_Click()
{
    // Set as the last step of the guarded work: if AcceptQualifyingOffer does not return normally,
    // done stays false and the window stays open for another answer.
    bool done = false;
    RunGuarded(kQualifyErrorTitle, [&] {
        AcceptQualifyingOffer();
        done = true;
    });
    if (done)
        close();
}

void frmQualify::Command2_Click()
{
    bool done = false;
    RunGuarded(kQualifyErrorTitle, [&] {
        ReleaseExpiringPlayer(QStringLiteral("YYY"));
        done = true;
    });
    if (done)
        close();
}

void frmQualify::Command3_Click()
{
    RunGuarded(kQualifyErrorTitle, [] { ShowPlayerCard(Run.PlayerName, CallerTags::After); });
}

void frmQualify::closeEvent(QCloseEvent* event)
{
    // Both answers and the window's own close button pass through here, so the wait ends however
    // the window goes away.
    EndWait();
    QWidget::closeEvent(event);
}
