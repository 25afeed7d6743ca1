/*
 * Lists the honours of a chosen period and category and describes the selected player. Choosing a
 * period rebuilds the categories and then the list; choosing a category refills only the list;
 * selecting a row fills the portrait and three labels. Rows and List1 are filled together, so a
 * list row is also an index into Rows, and Ready mutes the handlers while the boxes are changed by
 * code.
 */
#include "cards/frmHonneurs.h"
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
const QString kHonneursErrorTitle = QStringLiteral("Erreur Joueurs Semaine/Mois");
}

frmHonneurs::frmHonneurs(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmHonneurs"));
    setWindowTitle(QStringLiteral("Joueurs Semaine/Mois"));
    setFixedSize(720, 520);
    // The list's frame, the medal, the title and the player's panel are in the background picture.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmHonneurs { background-color: rgb(16,32,72); background-image: url(\"%1\"); "
                                 "background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\Honneurs.jpg")))));

    QFont big = font();
    big.setPointSize(12);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setFont(big);
    Combo1->setGeometry(16, 16, 200, 30);
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setFont(big);
    Combo2->setGeometry(232, 16, 200, 30);

    List1 = new TabListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(big);
    List1->setGeometry(16, 56, 416, 300);

    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFrameShape(QFrame::Box);
    Image1->setGeometry(16, 370, 100, 130);

    QFont label = font();
    label.setPointSizeF(9.75);
    label.setBold(true);
    QLabel** labels[] = {&Label1, &Label2, &Label3};
    // Each label sits 44 pixels below the one before: tops at 370, 414 and 458.
    for (int i = 0; i < 3; ++i) {
        *labels[i] = new QLabel(this);
        (*labels[i])->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        (*labels[i])->setFont(label);
        (*labels[i])->setStyleSheet(QStringLiteral("color: white"));
        (*labels[i])->setWordWrap(true);
        (*labels[i])->setGeometry(130, 370 + i * 44, 574, 40);
    }

    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { Combo2_Click(); });
    connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
    Form_Load();
}

void frmHonneurs::Form_Load()
{
    // The signals are already connected, and adding items to an empty box selects its first entry;
    // the flag stops that from querying half-filled boxes.
    Ready = false;
    Combo1->addItems(HonourPeriods());
    Combo2->addItems(HonourCategories(0));
    Combo2->setCurrentIndex(0);
    Ready = true;
    Combo1->setCurrentIndex(0);
    // The first period is already current, so setCurrentIndex emits nothing and the first fill has
    // to be asked for.
    Combo1_Click();
    Run.MusicPath = Run.AppFolder + QStringLiteral("\\Musique\\HonneursInd.mp3");
    PlayMusic();
    SetListTabStops(List1, {24, 100});
}

void frmHonneurs::Combo1_Click()
{
    if (!Ready)
        return;
    List1->clear();
    // Clearing and refilling Combo2 moves its index more than once; with the flag down these moves
    // are ignored and FillList runs once, with the new period's first category.
    Ready = false;
    Combo2->clear();
    Combo2->addItems(HonourCategories(Combo1->currentIndex()));
    Combo2->setCurrentIndex(0);
    Ready = true;
    FillList();
}

void frmHonneurs::Combo2_Click()
{
    if (!Ready)
        return;
    FillList();
}

void frmHonneurs::FillList()
{
    {
        const QSignalBlocker quiet(List1);
        List1->clear();
    }
    // Emptied before the read, so a failing one cannot leave the previous choice's honours under
    // the new period or category.
    Rows.clear();
    RunGuarded(kHonneursErrorTitle, [this] { Rows = Honours(Combo1->currentIndex(), Combo2->currentIndex()); });
    {
        // Filling with signals blocked keeps List1_Click from running by itself; the direct call
        // below describes the first row exactly once.
        const QSignalBlocker quiet(List1);
        List1->addItems(HonourLines(Rows));
        if (List1->count() > 0)
            List1->setCurrentRow(0);
    }
    if (List1->count() > 0) {
        List1_Click();
    } else {
        Label1->setText(QString());
        Label2->setText(QString());
        Label3->setText(QString());
    }
}

void frmHonneurs::List1_Click()
{
    const int row = List1->currentRow();
    if (!Ready || row < 0 || row >= int(Rows.size()))
        return;
    RunGuarded(kHonneursErrorTitle, [&] {
        // Read in full before a widget is touched, so a failure here leaves the panel as it was.
        const HonoureeView v = DescribeHonouree(Rows[size_t(row)].nom);
        Image1->setFile(AppPath(v.portrait));
        Label1->setText(v.label1);
        Label2->setText(v.label2);
        Label3->setText(v.label3);
    });
}

void frmHonneurs::Form_QueryUnload() { StopMusic(); }

void frmHonneurs::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    QWidget::closeEvent(event);
}
