/*
 * Runs the skills contest screen, which opens on an earlier champion and the entrants of each
 * event, then reveals the results one event at a time. A single index ties it together: Lists,
 * Images, NameLabels, ResultLabels and SkillsEvents() use the same position for the same event.
 * Command2_Click raises RevealStep and DealCompetition acts on it, with 2 to 6 dealing an event
 * and 7 closing the screen. ListClick keeps the selection to one list, which Command1_Click relies
 * on, and m_reentry silences it while lists are emptied or refilled.
 */
#include "career/frmAbilities.h"
#include "platform/PictureFile.h"

#include "platform/PictureButton.h"
#include "career/SkillsContest.h"
#include "desk/CardProtocol.h"
#include "career/ClickLabel.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/PictureBox.h"
#include "platform/TabListBox.h"
#include "desk/ShellServices.h"
#include "desk/ModalScreen.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace {
const QString abilitiesErrorTitle = QStringLiteral("Erreur Concours d'habiletés");
constexpr int abilitiesEntrants = 6;
}  // namespace

frmAbilities::frmAbilities(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmAbilities");
    setWindowTitle(QStringLiteral("Concours d'habiletés"));
    // Sizes are written in units of which 15 make a pixel, so the window is 715 by 670 pixels.
    setFixedSize(10725 / 15, 10050 / 15);
    // Without this attribute a QWidget subclass does not paint the background given by its style
    // sheet.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmAbilities { background-color: rgb(20,34,66); background-image: url(\"%1\"); background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\Habiletes.jpg")))));
    static const int listY[] = {645, 2400, 4200, 6030, 7800};
    static const int photoY[] = {960, 2760, 4560, 6360, 8160};
    static const int nameY[] = {1200, 2880, 4680, 6480, 8280};
    static const int resultY[] = {1680, 3480, 5280, 7080, 8880};
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    for (int i = 0; i < 5; ++i) {
        Lists[i] = new TabListBox(this);
        Lists[i]->setObjectName(QStringLiteral("List%1").arg(i + 1));
        Lists[i]->setGeometry(1920 / 15, listY[i] / 15, 4215 / 15, 1230 / 15);
        // The index is captured by value, because the loop variable is gone by the time the signal
        // arrives.
        connect(Lists[i], &QListWidget::itemSelectionChanged, this, [this, i] { ListClick(i); });
        Images[i] = new PictureBox(this);
        Images[i]->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        Images[i]->setGeometry(6480 / 15, photoY[i] / 15, 975 / 15, 1200 / 15);
        NameLabels[i] = new QLabel(this);
        NameLabels[i]->setObjectName(QStringLiteral("Label%1").arg(21 + i));
        NameLabels[i]->setGeometry(7800 / 15, nameY[i] / 15, 2775 / 15, 375 / 15);
        ResultLabels[i] = new QLabel(this);
        ResultLabels[i]->setObjectName(QStringLiteral("Label%1").arg(26 + i));
        ResultLabels[i]->setGeometry(7800 / 15, resultY[i] / 15, 2775 / 15, 375 / 15);
        for (QLabel* l : {NameLabels[i], ResultLabels[i]}) {
            l->setAlignment(Qt::AlignCenter);
            l->setFont(font);
            SetLabelTextColor(l, Qt::white);
        }
    }
    Command1 = new QPushButton(QStringLiteral("VOIR LA CARTE"), this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(1920 / 15, 9510 / 15, 4215 / 15, 495 / 15);
    Command2 = new QPushButton(QStringLiteral("CONTINUER >>"), this);
    Command2->setObjectName("Command2");
    Command2->setGeometry(6360 / 15, 9510 / 15, 4215 / 15, 495 / 15);
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\CarriereVoirCarte.jpg")));
    SetButtonPicture(Command2, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\CarriereContinuer.jpg")));
    connect(Command1, &QPushButton::clicked, this, &frmAbilities::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmAbilities::Command2_Click);
    // Comes last because it fills the lists and labels made above.
    Form_Load();
}

void frmAbilities::Form_Load()
{
    Run.MusicPath = Run.AppFolder + QStringLiteral("\\Musique\\Abilities.mp3");
    PlayMusic();
    RevealStep = 1;
    showChampions();
    for (TabListBox* list : Lists)
        SetListTabStops(list, {100, -178});
    EditLists();
}

void frmAbilities::showChampions()
{
    RunTurnGuarded(abilitiesErrorTitle, [this] {
        for (size_t i = 0; i < SkillsEvents().size(); ++i) {
            const SkillsEvent& event = SkillsEvents()[i];
            Recordset history = LeagueConnection()->Query(
                QStringLiteral("SELECT * FROM tblTrophees WHERE Award = ? ORDER BY Year DESC"), {event.key});
            // Fewer than two rows of history: the panel stays empty.
            if (history.RecordCount() < 2)
                continue;
            // Rows run from the latest year back, so this steps over the latest and shows the one
            // before: with 2006 and 2005 stored, the panel reads "2005 : " and that year's name.
            history.MoveNext();
            const QString name = history["Name1"].toString();
            Images[i]->setFile(AppPath(PortraitFallback(name)));
            NameLabels[i]->setText(history["Year"].toString() + QStringLiteral(" : ") + name);
            const QString starType = history["StarType"].toString();
            // ASFastest gets a unit and ASControl shows no result; the other events show StarType
            // as stored.
            if (event.key == QLatin1String("ASFastest"))
                ResultLabels[i]->setText(starType + QStringLiteral(" sec"));
            else if (event.key != QLatin1String("ASControl"))
                ResultLabels[i]->setText(starType);
        }
    });
}

void frmAbilities::EditLists()
{
    // Once a result has been dealt, a refill would put the dashes back over it, so the lists are
    // filled at step 1 only.
    if (RevealStep != 1)
        return;
    m_reentry = true;
    for (TabListBox* list : Lists)
        list->clear();
    RunTurnGuarded(abilitiesErrorTitle, [this] {
        for (size_t i = 0; i < SkillsEvents().size(); ++i) {
            Recordset rows = LeagueConnection()->Query(
                QStringLiteral("SELECT * FROM tblAbilities WHERE Competition = ? ORDER BY Equipe, Nom"),
                {SkillsEvents()[i].key});
            // The order is by club and name, so it does not give the ranking away; the dashes hold
            // the place of the result until DealCompetition rewrites the list. At most six rows
            // are taken.
            for (int k = 0; k < abilitiesEntrants && !rows.IsEOF(); ++k, rows.MoveNext())
                Lists[i]->addItem(rows["Nom"].toString() + QLatin1Char('\t') + rows["Equipe"].toString() +
                                  QStringLiteral("\t------------"));
        }
    });
    // Lowered before the row is selected, so that ListClick runs for this selection and clears the
    // other lists.
    m_reentry = false;
    if (Lists[0]->count() > 0)
        Lists[0]->setCurrentRow(0);
}

void frmAbilities::DealCompetition()
{
    if (RevealStep == 7) {
        EndWait();
        close();
        return;
    }
    if (RevealStep < 2 || RevealStep > 6)
        return;
    // The first press raises RevealStep from 1 to 2 and deals event 0; step 6 deals event 4, the
    // last panel.
    const size_t i = static_cast<size_t>(RevealStep - 2);
    const SkillsEvent& event = SkillsEvents()[i];
    struct Entry {
        QString nom, equipe;
        float result = 0.0f;
    };
    std::vector<Entry> entries;
    RunTurnGuarded(abilitiesErrorTitle, [&] {
        // The best result has to come first because the front entry is taken as the winner: the
        // lowest Result1 in an ascending event, the highest in the others.
        Recordset rows = LeagueConnection()->Query(
            QStringLiteral("SELECT * FROM tblAbilities WHERE Competition = ? ORDER BY Result1") +
                (event.ascending ? QString() : QStringLiteral(" DESC")),
            {event.key});
        for (int k = 0; k < abilitiesEntrants && !rows.IsEOF(); ++k, rows.MoveNext())
            entries.push_back({rows["Nom"].toString(), rows["Equipe"].toString(), rows["Result1"].toFloat()});
    });
    // With no entrants the panel keeps its earlier champion; RevealStep has already moved, so the
    // next press goes on to the following event.
    if (entries.empty())
        return;
    const Entry& winner = entries.front();
    Images[i]->setFile(AppPath(PortraitFallback(winner.nom)));
    // The year shown is one more than SeasonYear: 2005 gives "2006 : ".
    NameLabels[i]->setText(QString::number(Run.SeasonYear + 1) + QStringLiteral(" : ") + winner.nom);
    if (event.key != QLatin1String("ASControl"))
        ResultLabels[i]->setText(SkillsResultText(event.key, winner.result));
    m_reentry = true;
    Lists[i]->clear();
    for (const Entry& e : entries)
        Lists[i]->addItem(e.nom + QLatin1Char('\t') + e.equipe + QLatin1Char('\t') + SkillsResultText(event.key, e.result));
    m_reentry = false;
    // ListClick is active again here, so selecting the winner's row clears the other lists, and
    // VOIR LA CARTE then opens the winner's card.
    Lists[i]->setCurrentRow(0);
}

void frmAbilities::Command2_Click()
{
    ++RevealStep;
    DealCompetition();
}

void frmAbilities::ListClick(int index)
{
    if (m_reentry)
        return;
    // Losing a selection raises the same signal as gaining one; a list left empty-handed must not
    // clear the others.
    if (Lists[static_cast<size_t>(index)]->selectedItems().isEmpty())
        return;
    m_reentry = true;
    for (int k = 0; k < 5; ++k)
        if (k != index) {
            // The selection itself is dropped along with the current row, so that a later click on
            // the same row counts as a change and raises the signal again.
            Lists[static_cast<size_t>(k)]->setCurrentRow(-1);
            Lists[static_cast<size_t>(k)]->clearSelection();
        }
    m_reentry = false;
}

void frmAbilities::Command1_Click()
{
    for (int k = 0; k < 5; ++k) {
        TabListBox* list = Lists[static_cast<size_t>(k)];
        // At most one list has a selection, so the first found holds the player wanted; with none,
        // the press does nothing.
        const QList<QListWidgetItem*> selected = list->selectedItems();
        if (selected.isEmpty())
            continue;
        const QString text = selected.front()->text();
        // EditLists and DealCompetition both write the name, a tab, then the club, so the name
        // ends at the first tab.
        const QString nom = text.left(text.indexOf(QLatin1Char('\t')));
        Run.PlayerName = nom;
        // The entrants of the fifth list are goalies, so the kind of card follows from the list's
        // index.
        RunTurnGuarded(abilitiesErrorTitle, [&] {
            ShowPlayerCard(nom, CallerTags::Ability, CardPlacement::TopLeft,
                           k == 4 ? CardKind::Goalie : CardKind::Skater);
        });
        return;
    }
}

void frmAbilities::closeEvent(QCloseEvent* event)
{
    // The window's own close button comes through here without passing step 7, so the wait has to
    // be ended here too.
    StopMusic();
    EndWait();
    event->accept();
}
