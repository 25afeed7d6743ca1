/*
 * Shows the players drafted by one club in one year, with a button that opens the card of the
 * selected player. The constructor builds the controls, connects them and then calls Form_Load,
 * which fills the club and year combos and triggers the first fill of the list. From then on a
 * change in either combo goes through UpdateList, which rebuilds the list from the two current
 * texts. The card button works from the text of the selected row.
 */
#include "contracts/frmHistRepechage.h"
#include "platform/PictureFile.h"

#include "desk/CardProtocol.h"
#include "contracts/DraftHistory.h"
#include "platform/PictureButton.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/TabListBox.h"
#include "team/FarmMoves.h"
#include "desk/RosterSupport.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <cstdlib>
#include <QPushButton>

namespace {
const QString kHistRepechageCaption = QStringLiteral("Historique du repêchage");
// Stops between the list's columns, applied by UpdateList. Their positions must agree with the
// column titles drawn in the background picture.
const std::vector<int> kHistRepechageStops{64, 114, 158, -229, 278, -351, -400, 450, 500};

// Converts twips to pixels at 15 to 1, cutting fractions: the list's height of 2000 becomes 133.
QRect histRepechageTwips(int x, int y, int w, int h) { return QRect(x / 15, y / 15, w / 15, h / 15); }
}  // namespace

frmHistRepechage::frmHistRepechage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmHistRepechage"));
    setWindowTitle(kHistRepechageCaption);
    setFixedSize(13065 / 15, 4365 / 15);
    // The column titles are in the background picture, over the list's columns.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmHistRepechage { background-image: url(\"%1\"); background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\HistRepechage.jpg")))));

    auto combo = [this](const char* name, int y) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->setGeometry(histRepechageTwips(9840, y, 3135, 360));
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(9.75);
        c->setFont(f);
        return c;
    };
    Combo1 = combo("Combo1", 120);
    Combo2 = combo("Combo2", 600);

    List1 = new TabListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(histRepechageTwips(120, 1710, 12855, 2000));
    QFont listFont = List1->font();
    listFont.setPointSizeF(9.75);
    List1->setFont(listFont);

    Command1 = new QPushButton(QStringLiteral("VOIR LA CARTE"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(histRepechageTwips(5160, 3765, 2775, 495));

    // The m_ready test keeps both combos quiet while Form_Load is still filling them; without it,
    // adding the first club would already query.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] {
        if (m_ready)
            UpdateList();
    });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] {
        if (m_ready)
            UpdateList();
    });
    connect(Command1, &QPushButton::clicked, this, &frmHistRepechage::Command1_Click);
    // Picture buttons: the lettering is in the face; the text stays for the keyboard.
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\HistRepCarte.jpg")));
    Form_Load();
}

// Expects empty combos, since it appends without clearing them.
void frmHistRepechage::Form_Load()
{
    m_ready = false;
    PlayScreenMusic(QStringLiteral("\\Musique\\HistoriqueRep.mp3"));
    RosterGuarded(kHistRepechageCaption, [this] {
        Recordset teams = LeagueConnection()->Query(QStringLiteral("SELECT * FROM tblTeam ORDER BY Equipe"));
        for (; teams.HasCurrent(); teams.MoveNext())
            Combo1->addItem(teams[QStringLiteral("Equipe")].toString());
    });
    Combo2->addItems(DraftHistoryYears(Run.SeasonYear));
    // A club that is not found gives index -1, which leaves the combo without a selection.
    Combo1->setCurrentIndex(Combo1->findText(Run.UserTeam));
    m_ready = true;
    // Selecting the first year fills the list once, whatever was selected before.
    Combo2->setCurrentIndex(-1);
    // Qt signals only a real change of index, and addItems had already selected entry 0, so the
    // step through -1 is what makes this line reach UpdateList.
    Combo2->setCurrentIndex(0);
}

void frmHistRepechage::UpdateList()
{
    List1->clear();
    SetListTabStops(List1, kHistRepechageStops);
    RosterGuarded(kHistRepechageCaption, [this] {
        List1->addItems(DraftHistoryLines(Combo1->currentText(), Combo2->currentText().toInt()));
    });
    // The height follows the number of lines and replaces the one set in the constructor.
    List1->setFixedHeight(DraftHistoryListHeight(List1->count()));
    if (List1->count() > 0)
        List1->setCurrentRow(0);
}

void frmHistRepechage::Command1_Click()
{
    QListWidgetItem* item = List1->currentItem();
    if (!item)
        return;
    // The name is the row's first column, so the line format must keep it ahead of the first tab.
    const QString nom = NameBefore(item->text(), QLatin1Char('\t'));
    RosterGuarded(kHistRepechageCaption, [&] { ShowPlayerCard(nom, CallerTags::DraftReview); });
}

void frmHistRepechage::Form_QueryUnload() { StopMusic(); }

void frmHistRepechage::closeEvent(QCloseEvent* event)
{
    // Stops the music started by Form_Load before the base class handles the close.
    Form_QueryUnload();
    QWidget::closeEvent(event);
}
