/*
 * Offers the clubs in three lists filled from the manager's popularity and records the one he
 * confirms. The constructor builds and connects the widgets before it calls Form_Load, so the
 * first selection already goes through List1_Click. The three list handlers share
 * keepOnlySelection, which makes the lists act as one choice. Command1_Click then finds the
 * selected row, asks if needed, applies the choice and closes the window.
 */
#include "shell/frmChoixEquipe.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "desk/CareerEndScreen.h"
#include "shell/TeamChoice.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

frmChoixEquipe::frmChoixEquipe(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmChoixEquipe"));
    setWindowTitle(QStringLiteral("Choisissez votre destinée"));

    auto* layout = new QGridLayout(this);
    // Takes the pointers by reference, so it fills the members themselves. List n uses grid rows
    // 2(n-1) for its label and the next for the list: n = 3 gives rows 4 and 5, which leaves row 6
    // for the button.
    auto makeList = [this, layout](QLabel*& label, QListWidget*& list, int n, const QString& heading) {
        label = new QLabel(heading, this);
        label->setObjectName(QStringLiteral("Label%1").arg(n));
        list = new QListWidget(this);
        list->setObjectName(QStringLiteral("List%1").arg(n));
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setMinimumSize(560, 190);
        label->setBuddy(list);
        layout->addWidget(label, 2 * (n - 1), 0);
        layout->addWidget(list, 2 * (n - 1) + 1, 0);
    };
    makeList(Label1, List1, 1, QStringLiteral("Équipes correspondant à votre profil"));
    makeList(Label2, List2, 2, QStringLiteral("Équipes correspondant en partie à votre profil"));
    makeList(Label3, List3, 3, QStringLiteral("Équipes ne correspondant pas à votre profil"));
    Command1 = new QPushButton(QStringLiteral("Confirmer"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    layout->addWidget(Command1, 6, 0, Qt::AlignRight);

    // The selection signal also covers moves made with the keyboard or by code, which a click
    // signal would miss.
    connect(List1, &QListWidget::itemSelectionChanged, this, &frmChoixEquipe::List1_Click);
    connect(List2, &QListWidget::itemSelectionChanged, this, &frmChoixEquipe::List2_Click);
    connect(List3, &QListWidget::itemSelectionChanged, this, &frmChoixEquipe::List3_Click);
    connect(Command1, &QPushButton::clicked, this, &frmChoixEquipe::Command1_Click);
    Form_Load();
}

void frmChoixEquipe::Form_Load()
{
    StartScreenMusic(QStringLiteral("\\Musique\\ChoixEquipe.mp3"));
    // Keeps 0 when the read fails: after the error box the lists are still filled, as for a
    // popularity of 0.
    int popularity = 0;
    try {
        popularity = LeagueConnection()
                         ->Scalar(QStringLiteral("SELECT Popularity FROM tblSettings ORDER BY rowid LIMIT 1"))
                         .toInt();
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Lecture du profil impossible : ") + e.message(), MsgButtons::OK,
               QStringLiteral("Erreur Choix équipe"), MsgIcon::Critical);
    }
    const std::array<QStringList, 3> rows = TeamChoiceRows(popularity);
    List1->addItems(rows[0]);
    List2->addItems(rows[1]);
    List3->addItems(rows[2]);
    List1->setCurrentRow(0);
}

// Picking a row in List2 clears List1, whose own signal then calls this method with List1 empty.
// Without the early return, that second call would clear the row just picked in List2.
void frmChoixEquipe::keepOnlySelection(QListWidget* list)
{
    // Clearing the others raises their own selection change, with nothing selected: ignored.
    if (list->selectedItems().isEmpty())
        return;
    for (QListWidget* other : {List1, List2, List3})
        if (other != list)
            other->clearSelection();
}

void frmChoixEquipe::List1_Click() { keepOnlySelection(List1); }

void frmChoixEquipe::List2_Click() { keepOnlySelection(List2); }

void frmChoixEquipe::List3_Click() { keepOnlySelection(List3); }

void frmChoixEquipe::Command1_Click()
{
    int list = 0;
    QString row;
    // Reads the selected items, not the current one: clearSelection leaves a list's current item
    // in place, so a list the manager has left would still seem to hold a choice.
    const std::array<QListWidget*, 3> lists{List1, List2, List3};
    for (int i = 0; i < 3 && list == 0; ++i)
        if (!lists[i]->selectedItems().isEmpty()) {
            list = i + 1;
            row = lists[i]->selectedItems().first()->text();
        }
    if (list == 0)
        return;

    // An empty question means this list needs no confirmation, and the choice is applied directly.
    const QString question = TeamChoiceQuestion(list);
    if (!question.isEmpty()
        && MsgBox(question, MsgButtons::YesNo, QStringLiteral("Confirmation choix équipe")) != MsgAnswer::Yes)
        return;

    try {
        ApplyTeamChoice(list, TeamKeyFromChoiceRow(row));
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Le choix de l'équipe n'a pas pu être enregistré : ") + e.message(), MsgButtons::OK,
               QStringLiteral("Erreur Choix équipe"), MsgIcon::Critical);
        // The window stays open with its selection, so the manager can confirm again.
        return;
    }
    close();
}

void frmChoixEquipe::closeEvent(QCloseEvent* event)
{
    StopMusic();
    QWidget::closeEvent(event);
}
