/*
 * Lets the user split the roster between a club list and a farm list, then builds the lines once
 * the split is valid. A move is first written to the league data, after which both lists, the
 * counters and the payroll are read again, so the widgets show the stored split rather than keep
 * their own. The Continuer button checks the roster, then builds the lines and recomputes the
 * payroll in one transaction before closing. An error or a failed check keeps the screen open.
 */
#include "team/frmDetermine.h"

#include "desk/CardProtocol.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/Payroll.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "platform/PictureButton.h"
#include "desk/ShellServices.h"
#include "platform/PictureFile.h"
#include "team/FinalRoster.h"
#include "desk/RosterSupport.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <utility>

namespace {
const QString kCaption = QStringLiteral("Déterminer l'alignement partant");

// The figure is not compared with the limit here: the limit is only displayed, and the caller's
// flag decides the colour. With n = 23 and limit = 24 the text is "23/24", in red if ok is false.
void setCounter(QLabel* label, int n, int limit, bool ok)
{
    label->setText(QString::number(n) + QStringLiteral("/") + QString::number(limit));
    label->setStyleSheet(ok ? QStringLiteral("color: white; background: #203040;")
                            : QStringLiteral("color: red; background: #203040;"));
}
}  // namespace

frmDetermine::frmDetermine(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmDetermine"));
    setWindowTitle(kCaption);
    setFixedSize(640, 520);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmDetermine { background-image: url(\"%1\"); background-repeat: no-repeat; }").arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\Alignement.jpg")))));
    auto list = [this](const char* name, int x) {
        auto* l = new QListWidget(this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(x, 60, 250, 360);
        return l;
    };
    List1 = list("List1", 10);
    List2 = list("List2", 380);
    auto button = [this](const char* name, const QString& text, int x, int y, int w = 100) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, y, w, 30);
        return b;
    };
    Command1 = button("Command1", QStringLiteral("Mineures >>"), 270, 150);
    Command3 = button("Command3", QStringLiteral("<< Club"), 270, 190);
    Command2 = button("Command2", QStringLiteral("Carte"), 10, 428);
    Command4 = button("Command4", QStringLiteral("Carte"), 380, 428);
    Command5 = button("Command5", QStringLiteral("Continuer"), 500, 476, 130);
    auto label = [this](const char* name, int x, int y, int w) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(x, y, w, 24);
        return l;
    };
    Label3 = label("Label3", 10, 10, 60);
    Label4 = label("Label4", 80, 10, 60);
    Label5 = label("Label5", 150, 10, 60);
    Label6 = label("Label6", 220, 10, 60);
    Label1 = label("Label1", 10, 476, 200);
    Label2 = label("Label2", 220, 476, 120);
    const std::pair<QPushButton*, const char*> faces[] = {
        {Command1, "BoutonAlignementMineures"}, {Command3, "BoutonAlignementClub"}, {Command2, "BoutonAlignementCarte"},
        {Command4, "BoutonAlignementCarte"},    {Command5, "BoutonAlignementContinuer"}};
    for (const auto& [b, face] : faces)
        SetButtonPicture(b, AppPath(QStringLiteral("\\Images\\Autres\\%1.jpg").arg(QLatin1String(face))));
    // The counters stand in dark boxes: their figures are centred there.
    for (QLabel* counter : {Label3, Label4, Label5, Label6})
        counter->setAlignment(Qt::AlignCenter);
    connect(Command1, &QPushButton::clicked, this, &frmDetermine::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmDetermine::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmDetermine::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmDetermine::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &frmDetermine::Command5_Click);
    // A double click makes its row current first, so the button's handler, which works on the
    // current row, moves the right player.
    connect(List1, &QListWidget::itemDoubleClicked, this, &frmDetermine::Command1_Click);
    connect(List2, &QListWidget::itemDoubleClicked, this, &frmDetermine::Command3_Click);
    Form_Load();
}

// The stored split is reset before UpdateLists reads it; in the other order the lists would show
// the split as it stood before the reset.
void frmDetermine::Form_Load()
{
    PlayScreenMusic(QStringLiteral("\\Musique\\Determine.mp3"));
    RosterGuarded(kCaption, [this] {
        Label2->setText(CapBoundsText());
        ResetBuildTeam(Run.UserTeam);
    });
    UpdateLists();
    CalculateMassDet();
}

void frmDetermine::UpdateLists()
{
    List1->clear();
    List2->clear();
    // Declared outside the guarded block: if the read fails, the lists simply come out empty.
    // Names and counts come from the same call, so the counters agree with the rows shown.
    RosterLists lists;
    RosterGuarded(kCaption, [&] { lists = FinalRosterLists(Run.UserTeam); });
    List1->addItems(lists.club);
    if (List1->count() > 0)
        List1->setCurrentRow(0);
    const RosterCounts& c = lists.counts;
    setCounter(Label3, c.total, 24, c.totalOk());
    setCounter(Label4, c.goalies, 2, c.goaliesOk());
    setCounter(Label5, c.forwards, 14, c.forwardsOk());
    setCounter(Label6, c.defence, 8, c.defenceOk());
    List2->addItems(lists.farm);
    if (List2->count() > 0)
        List2->setCurrentRow(0);
}

void frmDetermine::CalculateMassDet()
{
    RosterGuarded(kCaption, [this] { Label1->setText(ClubPayrollText(Run.UserTeam)); });
}

// The leading :: reaches the free function of the same name; without it the name would resolve to
// this method. There is no guard here, so an error travels up to the caller's.
void frmDetermine::EditTeam()
{
    ::EditTeam(Run.UserTeam);
}

// Works in the opposite direction to UpdateLists: it hands over the rows as displayed, as whole
// lines and not bare names.
void frmDetermine::CorrectMissBuild()
{
    QStringList club, farm;
    for (int i = 0; i < List1->count(); ++i)
        club << List1->item(i)->text();
    for (int i = 0; i < List2->count(); ++i)
        farm << List2->item(i)->text();
    RosterGuarded(kCaption, [&] { ::CorrectMissBuild(club, farm); });
}

// Within this class the name hides QWidget::move, so positioning the window from here needs the
// qualified call.
void frmDetermine::move(QListWidget* list, bool toFarm)
{
    // Taken before UpdateLists, which clears the list and selects row 0.
    const int k = list->currentRow();
    if (list->count() > 0 && k >= 0)
        RosterGuarded(kCaption, [&] { SetBuildTeam(NameFromRosterLine(list->item(k)->text()), toFarm); });
    UpdateLists();
    // Keeps the selection near the moved player so that several can be moved in a row. From five
    // rows, moving row 2 selects the new row 2; moving row 4 leaves four rows, so the last one,
    // row 3, is selected.
    if (list->count() > 0)
        list->setCurrentRow(k >= 0 && k < list->count() ? k : list->count() - 1);
    CalculateMassDet();
}

void frmDetermine::Command1_Click() { move(List1, true); }
void frmDetermine::Command3_Click() { move(List2, false); }

// Serves both lists; with no current row it does nothing.
void frmDetermine::card(QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    if (!item)
        return;
    const QString nom = NameFromRosterLine(item->text());
    RosterGuarded(kCaption, [&] { ShowPlayerCard(nom, CallerTags::Determine); });
}

void frmDetermine::Command2_Click() { card(List1); }
void frmDetermine::Command4_Click() { card(List2); }

void frmDetermine::Command5_Click()
{
    QString problem;
    // Cleared only by the last statement of the guarded block, so an error leaves it true. Without
    // it, an empty message after an error would be taken for a valid roster.
    bool failed = true;
    RosterGuarded(kCaption, [&] {
        problem = RosterValidationMessage(Run.UserTeam);
        failed = false;
    });
    if (failed)
        return;
    if (!problem.isEmpty()) {
        MsgBox(problem, MsgButtons::OK, QStringLiteral("Erreur Alignement"));
        return;
    }
    // Same pattern: it turns true only after both steps have succeeded, and the screen closes on
    // that condition alone.
    bool done = false;
    RosterGuarded(kCaption, [&] {
        // Lives to the end of this block, so the line building and the payroll computation fall
        // within the same transaction.
        LeagueTransaction transaction;
        EditTeam();
        ComputePayroll();
        done = true;
    });
    if (!done)
        return;
    close();
}

// Runs for every way of closing the window, not just the Continuer button, so the music and the
// wait end in each case.
void frmDetermine::closeEvent(QCloseEvent* event)
{
    StopMusic();
    EndWait();
    QWidget::closeEvent(event);
}
