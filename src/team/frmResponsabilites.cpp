/*
 * Shows and edits the captain, the two assistants and five team rules of the user's club.
 * Form_Load fills the eight combo boxes from one LoadResponsibilities view, with m_loading raised
 * so that filling them writes nothing back. After that, each change of selection is stored at once
 * through WriteTeamRule or ChooseLeader. A locker-room vote changes the data outside the boxes, so
 * a successful one is followed by a fresh Form_Load.
 */
#include "team/frmResponsabilites.h"

#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "platform/PictureButton.h"
#include "platform/Random.h"
#include "team/Responsibilities.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

frmResponsabilites::frmResponsabilites(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmResponsabilites"));
    setWindowTitle(QStringLiteral("Responsabilités"));
    setFixedSize(520, 400);
    // Runs parallel to combos below: entry i labels box i, so the two arrays must keep the same
    // order. The text is UTF-8, hence fromUtf8.
    const char* captions[] = {"Capitaine",  "Assistant",      "Assistant",    "Visites aux hôpitaux",
                              "Médias",     "Compagnons de chambre", "Couvre-feu", "Code vestimentaire"};
    // Addresses of the members, so that the loop can assign the new widgets to Combo1 through
    // Combo8.
    QComboBox** combos[] = {&Combo1, &Combo2, &Combo3, &Combo4, &Combo5, &Combo6, &Combo7, &Combo8};
    for (int i = 0; i < 8; ++i) {
        // Rows are 36 pixels apart, with 16 more before the first rule. Row 2 is at 84 and row 3
        // at 136 instead of 120, which sets the leaders apart from the rules.
        const int y = 12 + i * 36 + (i >= 3 ? 16 : 0);
        auto* caption = new QLabel(QString::fromUtf8(captions[i]), this);
        caption->setGeometry(12, y, 170, 26);
        *combos[i] = new QComboBox(this);
        (*combos[i])->setObjectName(QStringLiteral("Combo%1").arg(i + 1));
        (*combos[i])->setGeometry(190, y, 240, 26);
    }
    Command1 = new QPushButton(QStringLiteral("Modifier"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Changer manuellement les responsabilités"));
    Command1->setGeometry(440, 12, 70, 60);
    Command2 = new QPushButton(QStringLiteral("Vote"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(QStringLiteral("Vote dans le vestiaire"));
    Command2->setGeometry(440, 80, 70, 26);
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\BoutonModifier.jpg")));
    SetButtonPicture(Command2, AppPath(QStringLiteral("\\Images\\Autres\\BoutonVote.jpg")));
    // leaders() and rules() copy the member pointers, so they may only be called once the loop
    // above has created the boxes. Each lambda captures i by value to keep its own role or rule
    // number.
    for (int i = 0; i < 3; ++i) {
        leaders()[size_t(i)]->setEnabled(false);
        connect(leaders()[size_t(i)], &QComboBox::currentIndexChanged, this, [this, i] { ComboLeader_Click(i); });
    }
    for (int i = 0; i < 5; ++i)
        connect(rules()[size_t(i)], &QComboBox::currentIndexChanged, this, [this, i] { ComboRule_Click(i); });
    connect(Command1, &QPushButton::clicked, this, &frmResponsabilites::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmResponsabilites::Command2_Click);
    Form_Load();
}

void frmResponsabilites::Form_Load()
{
    Run.MusicPath = Run.AppFolder + QStringLiteral("\\Musique\\Responsabilites.mp3");
    PlayMusic();
    // clear, addItems and setCurrentIndex all emit change signals. Without the flag, the handlers
    // would store half-filled selections over the club's real ones.
    m_loading = true;
    RunGuarded(QStringLiteral("Erreur Responsabilités"), [this] {
        // The boxes are emptied first because this method runs again after a vote; otherwise every
        // entry would appear twice.
        for (QComboBox* c : leaders())
            c->clear();
        for (QComboBox* c : rules())
            c->clear();
        const ResponsibilitiesView view = LoadResponsibilities(Run.UserTeam);
        for (QComboBox* c : leaders()) {
            // The "no leader" entry takes row 0, so the skaters start at row 1.
            c->addItem(kNoLeader);
            c->addItems(view.skaters);
        }
        for (size_t i = 0; i < 5; ++i) {
            rules()[i]->addItems(TeamRules()[i].values);
            // A stored value the list does not offer shows nothing rather than another value.
            rules()[i]->setCurrentIndex(view.hasRow ? rules()[i]->findText(view.rules[i]) : -1);
        }
        // findText gives -1 for a name not in the list, and max turns that into row 0, the "no
        // leader" entry. The rules above keep -1 and show a blank instead.
        for (size_t i = 0; i < 3; ++i)
            leaders()[i]->setCurrentIndex(std::max(0, leaders()[i]->findText(view.leaders[i])));
    });
    // Lowered outside the guarded block, so a load that breaks off inside it does not leave the
    // handlers muted.
    m_loading = false;
}

// The rule number counts from 0 at Combo4, in the same order as TeamRules().
void frmResponsabilites::ComboRule_Click(int rule)
{
    QComboBox* combo = rules()[size_t(rule)];
    if (m_loading || combo->currentIndex() < 0)
        return;
    RunGuarded(QStringLiteral("Erreur Responsabilités"),
               [&] { WriteTeamRule(Run.UserTeam, rule, combo->currentText()); });
}

void frmResponsabilites::ComboLeader_Click(int role)
{
    QComboBox* combo = leaders()[size_t(role)];
    if (m_loading || combo->currentIndex() < 0)
        return;
    RunGuarded(QStringLiteral("Erreur Responsabilités"), [&] {
        // ChooseLeader returns the name it actually stored, which can differ from the one picked.
        // The box is then set to that name, with m_loading raised so the correction does not come
        // back here as a new choice.
        const QString written = ChooseLeader(Run.UserTeam, role, combo->currentText());
        if (written != combo->currentText()) {
            m_loading = true;
            combo->setCurrentIndex(combo->findText(written));
            m_loading = false;
        }
    });
}

void frmResponsabilites::Command1_Click()
{
    if (MsgBox(QStringLiteral("Changer manuellement les responsabilités trop fréquemment peut avoir des conséquences "
                              "négatives. Voulez-vous continuer avec les modifications ?"),
               MsgButtons::YesNo, QStringLiteral("Confirmation Modifications Manuelles"))
        != MsgAnswer::Yes)
        return;
    // Only the leaders are unlocked; the rule boxes are never disabled.
    for (QComboBox* c : leaders())
        c->setEnabled(true);
}

void frmResponsabilites::Command2_Click()
{
    Randomize();
    if (MsgBox(QStringLiteral("Un vote est une procédure quelques fois risquée qui risque de séparer la chambre. "
                              "Utiliser avec modération et précaution. Voulez-vous procéder avec le vote ?"),
               MsgButtons::YesNo, QStringLiteral("Avertissement Vote"))
        != MsgAnswer::Yes)
        return;
    // Set only after the result has been shown. A return inside the lambda leaves just the lambda,
    // so this flag is what tells the code below whether the boxes need refilling.
    bool reload = false;
    RunGuarded(QStringLiteral("Erreur Vote"), [&] {
        const VoteResult result = RunLockerRoomVote(Run.UserTeam);
        if (!result.ok) {
            MsgBox(QStringLiteral("Erreur Vote"), MsgButtons::OK, QStringLiteral("Erreur Vote"));
            return;
        }
        MsgBox(VoteResultMessage(result), MsgButtons::OK, QStringLiteral("Résultat du vote"));
        reload = true;
    });
    if (reload)
        Form_Load();
}

void frmResponsabilites::Form_QueryUnload() { StopMusic(); }

void frmResponsabilites::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    QWidget::closeEvent(event);
}
