/*
 * Shows the holders of a chosen award and describes the selected one. Form_Load fills the award
 * box and triggers the first listing; each later choice reloads Holders and List1 together, so a
 * list row is also an index into Holders. Selecting a row looks the holder up and shows a picture
 * and two labels, and the Ready flag keeps both handlers quiet while the award box is filled.
 */
#include "cards/frmTrophees.h"
#include "platform/PictureFile.h"

#include "cards/AnalysisCommon.h"
#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/PictureBox.h"
#include "platform/TabListBox.h"
#include "desk/StaffCommon.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>

namespace {
const QString kTropheesErrorTitle = QStringLiteral("Erreur Trophés/Records");
}

frmTrophees::frmTrophees(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmTrophees"));
    setWindowTitle(QStringLiteral("Trophés/Records"));
    setFixedSize(760, 560);
    // The list's frame, the title and the holder's panel are in the background picture.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmTrophees { background-color: rgb(16,32,72); background-image: url(\"%1\"); "
                                 "background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\Trophees.jpg")))));

    QFont big = font();
    big.setPointSize(12);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(false);
    Combo1->setFont(big);
    Combo1->setGeometry(16, 16, 420, 30);

    List1 = new TabListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(big);
    List1->setGeometry(16, 56, 420, 340);

    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(456, 16, 288, 200);
    Image1->setFile(AppPath(QStringLiteral("\\Images\\Autres\\Coupe.jpg")));

    Image2 = new PictureBox(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setFrameShape(QFrame::Box);
    Image2->setGeometry(16, 410, 64, 64);
    // Logo and portrait share the same top left corner, so both start hidden and List1_Click shows
    // one of them at a time.
    Image2->hide();
    Image3 = new PictureBox(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setFrameShape(QFrame::Box);
    Image3->setGeometry(16, 410, 100, 130);
    Image3->hide();

    QFont label = big;
    label.setBold(true);
    // The loop takes the addresses of the members because it creates the labels as well as styling
    // them.
    for (QLabel** l : {&Label1, &Label2}) {
        *l = new QLabel(this);
        (*l)->setFont(label);
        (*l)->setStyleSheet(QStringLiteral("color: white"));
        (*l)->setWordWrap(true);
    }
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(130, 410, 614, 50);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(130, 466, 614, 74);

    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
    Form_Load();
}

void frmTrophees::Form_Load()
{
    Ready = false;
    Combo1->clear();
    // Combo1's index is later passed on to identify the award, so the captions must go in
    // unsorted, in the order of TrophyAwards.
    for (const TrophyAward& a : TrophyAwards())
        Combo1->addItem(a.caption);
    Ready = true;
    // Filling selected the first award while the screen was not ready: show it now.
    Combo1->setCurrentIndex(0);
    Combo1_Click();
    Run.MusicPath = Run.AppFolder + QStringLiteral("\\Musique\\Trophees.mp3");
    PlayMusic();
}

void frmTrophees::Combo1_Click()
{
    if (!Ready)
        return;
    // Held to the end of the method: clearing, filling and setting the row emit nothing, and the
    // direct call to List1_Click, which a blocker does not stop, describes the first holder once.
    const QSignalBlocker quiet(List1);
    List1->clear();
    Holders.clear();
    RunGuarded(kTropheesErrorTitle, [this] { Holders = TrophyHolders(Combo1->currentIndex()); });
    List1->addItems(TrophyHolderLines(Holders));
    if (List1->count() > 0) {
        List1->setCurrentRow(0);
        List1_Click();
    }
}

void frmTrophees::List1_Click()
{
    const int row = List1->currentRow();
    // An emptied list reports row -1, and the upper bound covers a list longer than Holders.
    if (!Ready || row < 0 || row >= int(Holders.size()))
        return;
    RunGuarded(kTropheesErrorTitle, [&] {
        const TrophyHolderView v = DescribeTrophyHolder(Combo1->currentIndex(), Holders[size_t(row)].name);
        // The same flag picks the box that is shown and the one that gets the picture, so an old
        // image can remain only in the hidden box.
        Image2->setVisible(v.showLogo);
        Image3->setVisible(!v.showLogo);
        (v.showLogo ? Image2 : Image3)->setFile(AppPath(v.picture));
        Label1->setText(v.label1);
        Label2->setText(v.label2);
    });
}

void frmTrophees::Form_QueryUnload() { StopMusic(); }

void frmTrophees::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    QWidget::closeEvent(event);
}
