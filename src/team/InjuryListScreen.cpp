/*
 * Builds the common screen of the injured and suspended lists and keeps it in step with the chosen
 * club. The constructor creates only the widgets; InitForm must run to fill them, and by selecting
 * the user's club it triggers Combo1_Click, which loads the players. The m_suspensions flag
 * decides which lines are read, which button sends requests and which tag goes with a card.
 */
#include "team/InjuryListScreen.h"

#include "desk/CardProtocol.h"
#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "platform/TabListBox.h"
#include "team/Injuries.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QPushButton>

InjuryListScreen::InjuryListScreen(const QString& name, const QString& caption, const QString& music,
                                   bool suspensions, QWidget* parent)
    : QWidget(parent), m_music(music), m_suspensions(suspensions)
{
    setObjectName(name);
    setWindowTitle(caption);
    setFixedSize(460, 360);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(12, 12, 220, 26);
    List1 = new TabListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(12, 48, 436, 250);
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(12, 310, 200, 38);
    Command2 = new QPushButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(248, 310, 200, 38);
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
}

void InjuryListScreen::InitForm()
{
    RunGuarded(QStringLiteral("Erreur Chargement"), [this] {
        // Filling the combo changes its index and would load a list for a passing club; the flag
        // makes Combo1_Click ignore this.
        m_loading = true;
        Combo1->clear();
        Combo1->addItems(InjuryClubList());
        // From -1, choosing the user's club is a change even when it is row 0, so the signal fires
        // and the list loads.
        Combo1->setCurrentIndex(-1);
        Run.MusicPath = Run.AppFolder + m_music;
        PlayMusic();
        m_loading = false;
        Combo1->setCurrentIndex(Combo1->findText(Run.UserTeam, Qt::MatchFixedString));
    });
}

void InjuryListScreen::Combo1_Click()
{
    if (m_loading)
        return;
    RunGuarded(QStringLiteral("Erreur Chargement"), [this] {
        List1->clear();
        const QString club = Combo1->currentText();
        if (Combo1->currentIndex() < 0) {
            requestButton()->setEnabled(false);
            return;
        }
        List1->addItems(m_suspensions ? SuspendedListLines(club) : InjuredListLines(club));
        if (List1->count() > 0)
            List1->setCurrentRow(0);
        // Requests are queued for Run.UserTeam, so another club's players can be viewed but not
        // acted on.
        requestButton()->setEnabled(club == Run.UserTeam);
    });
}

QString InjuryListScreen::SelectedPlayer() const
{
    const QListWidgetItem* item = List1->currentItem();
    // In Qt the current item may be unselected, so both are checked.
    if (!item || !item->isSelected())
        return {};
    return InjuryLinePlayer(item->text());
}

void InjuryListScreen::OpenCard()
{
    const QString name = SelectedPlayer();
    if (name.isEmpty())
        return;
    RunGuarded(QStringLiteral("Erreur Carte"), [&] {
        ShowPlayerCard(name, m_suspensions ? CallerTags::Suspension : CallerTags::Blesse);
    });
}

void InjuryListScreen::Form_QueryUnload() { StopMusic(); }

void InjuryListScreen::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    QWidget::closeEvent(event);
}
