/*
 * Builds a fixed-size window where choosing a club in Combo1 lists its draft picks in List1, and a
 * button opens the scouting report on the prospect of the selected line. The constructor makes and
 * connects the widgets, then runs Form_Load, which fills the combo and picks the user's club. That
 * choice, like a later one by the user, reaches UpdateList through the combo's change signal,
 * which m_ready holds back while the clubs load.
 */
#include "contracts/frmPickProfile.h"
#include "platform/PictureFile.h"

#include "contracts/PickProfile.h"
#include "contracts/Scouting.h"
#include "platform/PictureButton.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "platform/TabListBox.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "desk/RosterSupport.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <cstdlib>
#include <QPushButton>

namespace {
const QString kPickProfileCaption = QStringLiteral("Profil des choix");
const std::vector<int> kPickProfileStops{35, -98, -170, 225, 289};

// Layout numbers are twips, 15 to a pixel; the integer division drops any remainder. The report
// button's 3720, 2760, 2775, 495 becomes x 248, y 184, 185 wide and 33 high.
QRect pickProfileTwips(int x, int y, int w, int h) { return QRect(x / 15, y / 15, w / 15, h / 15); }
}  // namespace

frmPickProfile::frmPickProfile(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPickProfile"));
    setWindowTitle(kPickProfileCaption);
    setFixedSize(10245 / 15, 3405 / 15);
    // The column titles are in the background picture, over the list's columns.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmPickProfile { background-image: url(\"%1\"); background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\ProfilChoix.jpg")))));
    QFont f = font();
    f.setPointSizeF(9.75);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(pickProfileTwips(240, 240, 2295, 360));
    Combo1->setFont(f);
    List1 = new TabListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(pickProfileTwips(240, 1080, 9735, 1260));
    QFont listFont = List1->font();
    listFont.setPointSizeF(9.75);
    List1->setFont(listFont);
    Command1 = new QPushButton(QStringLiteral("VOIR LE RAPPORT"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(pickProfileTwips(3720, 2760, 2775, 495));

    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] {
        // QComboBox makes the first added item current by itself, so the signal already fires
        // while Form_Load is adding clubs.
        if (m_ready)
            UpdateList();
    });
    connect(Command1, &QPushButton::clicked, this, &frmPickProfile::Command1_Click);
    // Picture buttons: the lettering is in the face; the text stays for the keyboard.
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\ProfilRapport.jpg")));
    Form_Load();
}

void frmPickProfile::Form_Load()
{
    m_ready = false;
    PlayScreenMusic(QStringLiteral("\\Musique\\HistoriqueRep.mp3"));
    SetListTabStops(List1, kPickProfileStops);
    RosterGuarded(kPickProfileCaption, [this] {
        Recordset teams = LeagueConnection()->Query(QStringLiteral("SELECT * FROM tblTeam ORDER BY Equipe"));
        for (; teams.HasCurrent(); teams.MoveNext())
            Combo1->addItem(teams[QStringLiteral("Equipe")].toString());
    });
    m_ready = true;
    // The combo signals only a real change of index. Going to -1 first makes the next line count
    // as a change even when the user's club is entry 0, which is current since the loading. A club
    // not found gives -1 again and no second signal.
    Combo1->setCurrentIndex(-1);
    Combo1->setCurrentIndex(Combo1->findText(Run.UserTeam));
}

void frmPickProfile::UpdateList()
{
    List1->clear();
    RosterGuarded(kPickProfileCaption, [this] { List1->addItems(PickProfileLines(Combo1->currentText(), Run.UserTeam)); });
    if (List1->count() > 0)
        List1->setCurrentRow(0);
}

void frmPickProfile::Command1_Click()
{
    const QListWidgetItem* item = List1->currentItem();
    if (!item)
        return;
    const QString line = item->text();
    // The line's own text tells whether a report exists: one that ends in exactly "Non" has none
    // to open.
    if (line.endsWith(QLatin1String("Non"))) {
        MsgBox(QStringLiteral("Vous n'avez aucun rapport d'éclaireur sur ce joueur."), MsgButtons::OK,
               QStringLiteral("Erreur Rapport"));
        return;
    }
    // Sections count from 0, so 4 is the fifth field, the text after the fourth tab. It must stay
    // in step with the column order of PickProfileLines.
    const QString nom = line.section(QLatin1Char('\t'), 4, 4);
    RosterGuarded(kPickProfileCaption, [&] { ShowScoutReport(nom, true); });
}

void frmPickProfile::Form_QueryUnload() { StopMusic(); }

void frmPickProfile::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    QWidget::closeEvent(event);
}
