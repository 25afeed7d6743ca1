#include "shell/frmInformations.h"
#include "platform/PictureFile.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "platform/PictureButton.h"
#include "shell/ManagerProfile.h"
#include "shell/TurnScreens.h"
#include "platform/SafeFileName.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <array>

namespace {
template <typename T>
T* named(QWidget* parent, const char* name)
{
    T* w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
}  // namespace

QRect InformationsFieldRect(int row) { return QRect(200, 58 + 38 * row, 264, 26); }

frmInformations::frmInformations(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmInformations");
    setWindowTitle("Informations");
    setWindowFlags(Qt::Dialog);
    Text1 = named<QLineEdit>(this, "Text1");
    Text2 = named<QLineEdit>(this, "Text2");
    Text3 = named<QLineEdit>(this, "Text3");
    Combo1 = named<QComboBox>(this, "Combo1");
    Combo2 = named<QComboBox>(this, "Combo2");
    Combo3 = named<QComboBox>(this, "Combo3");
    Combo4 = named<QComboBox>(this, "Combo4");
    Combo5 = named<QComboBox>(this, "Combo5");
    Command1 = named<QPushButton>(this, "Command1");
    Command1->setText("Valider");

    // The captions of the fields are drawn in the background picture, left of each field.
    setFixedSize(480, 420);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmInformations { background-color: rgb(246,244,238); background-image: url(\"%1\"); "
                                 "background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\FondInformations.jpg")))));
    const std::array<QWidget*, 8> fields{Text1, Text2, Text3, Combo1, Combo2, Combo3, Combo4, Combo5};
    for (int i = 0; i < 8; ++i)
        fields[size_t(i)]->setGeometry(InformationsFieldRect(i));
    Command1->setGeometry(200, 370, 150, 36);
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\BoutonValider.jpg")));

    // An apostrophe typed in a name shows and is kept as a backquote.
    for (QLineEdit* t : {Text1, Text2, Text3}) {
        connect(t, &QLineEdit::textEdited, this, [t](const QString& text) {
            if (!text.contains(QLatin1Char('\'')))
                return;
            const int cursor = t->cursorPosition();
            t->setText(BackquoteApostrophes(text));
            t->setCursorPosition(cursor);
        });
    }
    connect(Command1, &QPushButton::clicked, this, &frmInformations::Command1_Click);
    Form_Load();
}

void frmInformations::Form_Load()
{
    Run.MusicPath = Run.AppFolder + "\\Musique\\Infos.mp3";
    PlayMusic();
    QStringList teams;
    Recordset rs = LeagueConnection()->Query("SELECT Equipe FROM tblTeam");
    if (rs.RecordCount() > 0)
        for (rs.MoveFirst(); rs.HasCurrent(); rs.MoveNext())
            teams << rs.Field("Equipe").toString();
    teams.sort(Qt::CaseInsensitive);
    Combo1->addItems(teams);
    for (int age = 30; age <= 60; ++age)
        Combo2->addItem(QStringLiteral("%1 ans.").arg(age));
    Combo3->addItems(ProfileJobs());
    Combo4->addItems(ProfileMaritalStatuses());
    Combo5->addItems(ProfileChildren());
    for (QComboBox* c : {Combo1, Combo2, Combo3, Combo4, Combo5})
        c->setCurrentIndex(c->count() > 0 ? 0 : -1);
}

void frmInformations::Command1_Click()
{
    if (Text1->text().isEmpty() || Text2->text().isEmpty() || Text3->text().isEmpty()) {
        MsgBox("Veuillez remplir tous les champs", MsgButtons::OK, "Erreur Inscription");
        return;
    }
    // What the actions file could not carry as typed is refused here, not changed behind the manager's back.
    for (QLineEdit* t : {Text1, Text2, Text3}) {
        if (!IsStorableProfileName(t->text())) {
            MsgBox(QStringLiteral("« %1 » contient des caractères que la ligue ne peut pas enregistrer. "
                                  "Veuillez le corriger.")
                       .arg(ShownName(t->text())),
                   MsgButtons::OK, "Erreur Inscription");
            t->setFocus();
            return;
        }
    }
    ProfileChoices choices;
    choices.age = Combo2->currentIndex() + 30;
    choices.job = Combo3->currentText();
    choices.marital = Combo4->currentText();
    choices.children = Combo5->currentText();
    const ProfileResult result = ComputeProfile(choices);
    // Pasted text never went through the key filter: store it the same way all the same.
    RunTurnGuarded("Erreur Inscription", [&] {
        StoreProfileInSettings(BackquoteApostrophes(Text1->text()), BackquoteApostrophes(Text2->text()),
                               BackquoteApostrophes(Text3->text()), Combo1->currentText(), choices, result);
        close();
    });
}

void frmInformations::closeEvent(QCloseEvent* event)
{
    StopMusic();
    event->accept();
}
