/*
 * Runs a question-and-answer session whose answers are applied to the league as they are given.
 * QuestionNo carries the state: AskQuestions moves it to the next question that can be asked and
 * fills the labels, and Command1_Click applies the chosen answer to that number and asks again.
 * When no question is left, or preparing one fails, CorrectConfAttrib runs and the window closes.
 * The constructor calls Form_Load last, because the first question needs the labels and buttons in
 * place.
 */
#include "career/frmConfPresse.h"
#include "platform/PictureFile.h"

#include "platform/PictureButton.h"
#include "career/PressConference.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/ShellServices.h"
#include "desk/ModalScreen.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
const QString confPresseErrorTitle = QStringLiteral("Erreur Conférence de presse");

QLabel* confPresseLabel(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(x / 15, y / 15, w / 15, h / 15);
    label->setWordWrap(true);
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    label->setFont(font);
    // White on the dark background picture.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}
}  // namespace

frmConfPresse::frmConfPresse(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmConfPresse");
    setWindowTitle(QStringLiteral("Conférence de Presse annuelle"));
    setFixedSize(11505 / 15, 8460 / 15);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmConfPresse { background-color: rgb(20,34,66); background-image: url(\"%1\"); background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\ConfPresse.jpg")))));
    Label5 = confPresseLabel(this, "Label5", 120, 4650, 2775, 375);
    Label4 = confPresseLabel(this, "Label4", 2760, 5760, 4575, 2175);
    Label4->setAlignment(Qt::AlignCenter);
    Label1 = confPresseLabel(this, "Label1", 5280, 1080, 6015, 855);
    Label2 = confPresseLabel(this, "Label2", 5280, 2040, 6015, 855);
    Label3 = confPresseLabel(this, "Label3", 5280, 3000, 6015, 855);
    // Each answer's first line stands level with its choice's square.
    for (QLabel* answer : {Label1, Label2, Label3})
        answer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A button group is exclusive, so checking one choice clears the others. Command1_Click relies
    // on this when it takes answer 3 as what remains after 1 and 2.
    auto* group = new QButtonGroup(this);
    // Starts at the top of Label1 and steps by 960, giving 1080, 2040 and 3000, the tops of Label1
    // to Label3. If the labels move, this start and step must move with them.
    int y = 1080;
    for (QRadioButton** option : {&Option1, &Option2, &Option3}) {
        *option = new QRadioButton(this);
        group->addButton(*option);
        (*option)->setGeometry(4680 / 15, y / 15, 255 / 15, 255 / 15);
        // A light grey square under each choice, on the dark answer panel.
        (*option)->setAutoFillBackground(true);
        QPalette square = (*option)->palette();
        square.setColor(QPalette::Window, QColor(192, 192, 192));
        (*option)->setPalette(square);
        y += 960;
    }
    Option1->setObjectName("Option1");
    Option2->setObjectName("Option2");
    Option3->setObjectName("Option3");
    Command1 = new QPushButton(QStringLiteral("CONTINUER >>"), this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(6240 / 15, 4080 / 15, 3735 / 15, 495 / 15);
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\CarriereContinuer.jpg")));
    connect(Command1, &QPushButton::clicked, this, &frmConfPresse::Command1_Click);
    Form_Load();
}

void frmConfPresse::Form_Load()
{
    Run.MusicPath = Run.AppFolder + QStringLiteral("\\Musique\\Trade.mp3");
    PlayMusic();
    // Comes before the first question is prepared. A second call to Form_Load would apply it again
    // and restart at question 1.
    RunTurnGuarded(confPresseErrorTitle, [] { ApplyDifficultyMorale(); });
    QuestionNo = 1;
    AskQuestions();
}

// Searches upwards from QuestionNo and leaves it on the question found, because Command1_Click
// uses the same number to apply the answer. If question 2 yields nothing, the loop goes on to 3,
// and the answer is then applied to 3.
void frmConfPresse::AskQuestions()
{
    std::optional<PressQuestion> question;
    const bool ok = RunTurnGuarded(confPresseErrorTitle, [&] {
        for (; QuestionNo <= PressQuestionCount; ++QuestionNo) {
            // Set before it is known whether the question can be asked; if it is skipped, the next
            // pass overwrites the name.
            Label5->setText(PressJournalist(QuestionNo));
            question = PreparePressQuestion(QuestionNo);
            // Leaves the lambda before the increment, so QuestionNo still names this question.
            if (question)
                return;
        }
    });
    if (ok && question) {
        Label4->setText(question->text);
        Label1->setText(question->answers[0]);
        Label2->setText(question->answers[1]);
        Label3->setText(question->answers[2]);
        // Puts the choice back on the first answer, so the previous question's choice does not
        // carry over.
        Option1->setChecked(true);
        return;
    }
    // Past the last question, or the league file cannot be read: the conference ends.
    RunTurnGuarded(confPresseErrorTitle, [] { CorrectConfAttrib(); });
    close();
}

void frmConfPresse::Command1_Click()
{
    const int answer = Option1->isChecked() ? 1 : Option2->isChecked() ? 2 : 3;
    RunTurnGuarded(confPresseErrorTitle, [&] {
        // Lives until the lambda ends, so the whole of ApplyPressAnswer runs within its scope.
        LeagueTransaction transaction;
        ApplyPressAnswer(QuestionNo, answer);
    });
    // Must come before AskQuestions, whose search starts at QuestionNo itself and would otherwise
    // begin with the question just answered.
    ++QuestionNo;
    AskQuestions();
}

// The close() in AskQuestions and the window's own close button both lead here, so the music and
// the wait are ended in one place.
void frmConfPresse::closeEvent(QCloseEvent* event)
{
    StopMusic();
    EndWait();
    event->accept();
}
