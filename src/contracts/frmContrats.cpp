/*
 * Lists the contracts of Run.UserTeam and, for the selected player, fills three panels with
 * comparable contracts. A click on one of the first three heads sets m_order and refills the list
 * through UpdateList1; a selection, by the user or after a refill, goes through List1_Click to
 * UpdateCompare and fillPanel. Each panel's picture carries the shown name in its "Tag" property,
 * which the panel's button reads back to open the card. Run.PlayerName is shared state and follows
 * the selection.
 */
#include "contracts/frmContrats.h"
#include "platform/PictureFile.h"

#include "desk/CardProtocol.h"

#include "platform/PictureButton.h"
#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/PictureBox.h"
#include "platform/TabListBox.h"
#include "team/FarmMoves.h"
#include "desk/RosterSupport.h"

#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QPushButton>

namespace {
const QString kCaption = QStringLiteral("Contrats...");
// Marks a panel without a comparable. It is stored in the picture's Tag, and the three panel
// buttons compare against it before opening a card.
const QString kNoPanel = QStringLiteral("Aucun");
// The list and its head labels are both placed from these stops, so a column and its click area
// move together when a value changes.
const std::vector<int> kStops{-106, -153, -210, 258};

// Twips of the original layout, 15 to a pixel.
QRect frmContratsTwips(int x, int y, int w, int h) { return QRect(x / 15, y / 15, w / 15, h / 15); }
}  // namespace

frmContrats::frmContrats(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmContrats"));
    setWindowTitle(kCaption);
    setFixedSize(7125 / 15, 9915 / 15);
    // The column titles and the comparables' plates are in the background picture.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmContrats { background-image: url(\"%1\"); background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\Contrats.jpg")))));

    List1 = new TabListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(frmContratsTwips(120, 600, 6855, 1980));
    QFont listFont = List1->font();
    listFont.setPointSizeF(9.75);
    List1->setFont(listFont);

    // Click areas over the titles of the background, each over its column's head.
    Label1 = new HeadLabel(QStringLiteral("Label1"), this);
    Label2 = new HeadLabel(QStringLiteral("Label2"), this);
    Label3 = new HeadLabel(QStringLiteral("Label3"), this);
    Label4 = new HeadLabel(QStringLiteral("Label4"), this);
    // The fourth head has no click handler and no sort order, hence the plain arrow cursor.
    Label4->setCursor(Qt::ArrowCursor);
    PlaceHeadLabels(List1, {Label1, Label2, Label3, Label4}, kStops, 22);

    auto button = [this](const char* name, const QString& text, const QRect& r) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(r);
        return b;
    };
    Command4 = button("Command4", QStringLiteral("VOIR LA CARTE"), frmContratsTwips(120, 2880, 6855, 375));

    auto label = [this](const char* name, int x, int y) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(frmContratsTwips(x, y, 5400, 330));
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("color: rgb(255,255,255); font-weight: bold;"));
        return l;
    };
    // Pointers to the members themselves, so that the loop below can assign the widgets it creates
    // to the named fields.
    PictureBox** images[] = {&Image1, &Image2, &Image3};
    QLabel** labels[] = {&Label5, &Label6, &Label7, &Label8, &Label9, &Label10, &Label11, &Label12, &Label13};
    QPushButton** buttons[] = {&Command1, &Command2, &Command3};
    const int panelY[] = {4080, 6165, 8280};
    // Panel k owns three consecutive labels, starting at Label(5 + 3k). For k = 1 these are
    // Label8, Label9 and Label10, held at places 3 to 5 of the array, beside Image2 and Command2.
    // fillPanel relies on the same grouping.
    for (int k = 0; k < 3; ++k) {
        auto* image = new PictureBox(this);
        image->setObjectName(QStringLiteral("Image%1").arg(k + 1));
        image->setGeometry(frmContratsTwips(240, panelY[k], 1095, 1560));
        image->setProperty("Tag", kNoPanel);
        *images[k] = image;
        for (int j = 0; j < 3; ++j)
            *labels[3 * k + j] = label(QStringLiteral("Label%1").arg(5 + 3 * k + j).toLatin1().constData(), 1560,
                                       panelY[k] + 120 + 390 * j);
        *buttons[k] = button(QStringLiteral("Command%1").arg(k + 1).toLatin1().constData(),
                             QStringLiteral("VOIR LA CARTE"), frmContratsTwips(1560, panelY[k] + 1290, 5400, 330));
    }

    connect(Label1, &HeadLabel::clicked, this, &frmContrats::Label1_Click);
    connect(Label2, &HeadLabel::clicked, this, &frmContrats::Label2_Click);
    connect(Label3, &HeadLabel::clicked, this, &frmContrats::Label3_Click);
    // Qt lets the slot drop the row number that the signal carries; List1_Click asks the list for
    // its current item instead.
    connect(List1, &QListWidget::currentRowChanged, this, &frmContrats::List1_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, &frmContrats::List1_DblClick);
    connect(Command1, &QPushButton::clicked, this, &frmContrats::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmContrats::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmContrats::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmContrats::Command4_Click);

    // Picture buttons: the lettering is in the face; the text stays for the keyboard.
    SetButtonPicture(Command4, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\ContratsCarte.jpg")));
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\ContratsComparable.jpg")));
    SetButtonPicture(Command2, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\ContratsComparable.jpg")));
    SetButtonPicture(Command3, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\ContratsComparable.jpg")));
    // Has to come last: loading fills the list and the panels, so the widgets must exist and the
    // selection signal must be connected.
    Form_Load();
}

void frmContrats::Form_Load() { InitForm(); }

void frmContrats::InitForm()
{
    // While the flag is down, List1_Click ignores selection changes, so setting up the list cannot
    // start a search for comparables. It must be up again before Label3_Click, or the first fill
    // would leave the panels empty.
    m_ready = false;
    PlayScreenMusic(QStringLiteral("\\Musique\\Contrats.mp3"));
    SetListTabStops(List1, kStops);
    m_ready = true;
    // The initial fill goes through the years head, so calling InitForm again also puts the order
    // back to AnneeCont.
    Label3_Click();
}

void frmContrats::sortBy(ContractListOrder order)
{
    // The order is remembered because UpdateList1 can also be called on its own and then has to
    // sort as before.
    m_order = order;
    UpdateList1();
}

void frmContrats::Label1_Click() { sortBy(ContractListOrder::Nom); }
void frmContrats::Label2_Click() { sortBy(ContractListOrder::Salaire); }
void frmContrats::Label3_Click() { sortBy(ContractListOrder::AnneeCont); }

void frmContrats::UpdateList1()
{
    QStringList lines;
    // Stays false if the guarded read does not run to its end. The list is then left with its old
    // lines instead of being emptied.
    bool read = false;
    RosterGuarded(kCaption, [&] {
        lines = ContractListLines(Run.UserTeam, m_order);
        read = true;
    });
    if (!read)
        return;
    // A refill with the same first row would not change the selection: the comparables follow
    // the list all the same.
    const QSignalBlocker block(List1);
    // Signals are blocked from here to the end of the method, so neither the clearing nor the new
    // selection triggers List1_Click. The direct call below runs it exactly once, and not at all
    // for an empty list, in which case the panels keep their contents.
    List1->clear();
    List1->addItems(lines);
    if (List1->count() > 0)
        List1->setCurrentRow(0);
    if (List1->count() > 0)
        List1_Click();
}

void frmContrats::List1_Click()
{
    if (m_ready)
        UpdateCompare();
}

void frmContrats::UpdateCompare()
{
    QListWidgetItem* item = List1->currentItem();
    if (!item)
        return;
    // The player's name is the part of the line before the first tab, so the name has to stay the
    // first column of the list's lines.
    Run.PlayerName = NameBefore(item->text(), QLatin1Char('\t'));
    RosterGuarded(kCaption, [this] {
        const auto panels = FindComparables(Run.PlayerName);
        for (int k = 0; k < 3; ++k)
            fillPanel(k, panels[k]);
    });
}

void frmContrats::fillPanel(int panel, const std::optional<Comparable>& row)
{
    PictureBox* images[] = {Image1, Image2, Image3};
    QLabel* labels[] = {Label5, Label6, Label7, Label8, Label9, Label10, Label11, Label12, Label13};
    // Start of this panel's three labels: panel 2 gives labels + 6, which is Label11, followed by
    // Label12 and Label13. The panel number is 0 to 2 here.
    QLabel* const* texts = labels + 3 * panel;
    if (row) {
        texts[0]->setText(row->nom);
        texts[1]->setText(ListSalaryText(row->salaire, QStringLiteral(" $")));
        texts[2]->setText(ComparableYearsText(row->anneeCont));
        images[panel]->setFile(AppPath(PortraitFallback(row->nom)));
        images[panel]->setProperty("Tag", row->nom);
    } else {
        texts[0]->setText(QStringLiteral("Aucune comparaison possible"));
        texts[1]->clear();
        texts[2]->clear();
        images[panel]->setFile(AppPath(QStringLiteral("\\Images\\Joueurs\\Player.jpg")));
        images[panel]->setProperty("Tag", kNoPanel);
    }
}

QString frmContrats::PanelTag(int panel) const
{
    const PictureBox* images[] = {Image1, Image2, Image3};
    // Unlike fillPanel, this counts panels from 1, as the buttons are numbered. A value outside 1
    // to 3 would read beyond the array.
    return images[panel - 1]->property("Tag").toString();
}

void frmContrats::ResetIndex()
{
    // The list may have become shorter since the row was remembered; a row that no longer exists
    // leaves the selection alone. Signals are not blocked here, so moving to another row also
    // refreshes the comparables.
    if (m_rememberedIndex >= 0 && m_rememberedIndex < List1->count())
        List1->setCurrentRow(m_rememberedIndex);
}

void frmContrats::openCard(const QString& nom)
{
    RosterGuarded(kCaption, [&] { ShowPlayerCard(nom, CallerTags::Contrat); });
}

void frmContrats::Command4_Click()
{
    QListWidgetItem* item = List1->currentItem();
    if (!item)
        return;
    // Remembered before the card opens, so that ResetIndex can return to this row after a refill
    // has moved the selection to the top.
    m_rememberedIndex = static_cast<qint16>(List1->currentRow());
    openCard(NameBefore(item->text(), QLatin1Char('\t')));
}

void frmContrats::List1_DblClick() { Command4_Click(); }

void frmContrats::Command1_Click()
{
    // An empty panel keeps its button enabled, but a click on it does nothing.
    if (PanelTag(1) != kNoPanel)
        openCard(PanelTag(1));
}

void frmContrats::Command2_Click()
{
    if (PanelTag(2) != kNoPanel)
        openCard(PanelTag(2));
}

void frmContrats::Command3_Click()
{
    if (PanelTag(3) != kNoPanel)
        openCard(PanelTag(3));
}

void frmContrats::Form_QueryUnload() { StopMusic(); }

void frmContrats::closeEvent(QCloseEvent* event)
{
    // The music stops on any close of the window, whichever way it was asked for.
    Form_QueryUnload();
    QWidget::closeEvent(event);
}
