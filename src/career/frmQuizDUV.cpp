/*
 * Runs a timed quiz: it draws a question, counts thirty seconds down while the hint level rises,
 * and adds the value of a right answer to the score. Form_Load starts a game and GenerateQuestion
 * each round; a round ends in Command1_Click on a right answer or in Timer1_Timer when time is
 * out. Both stop Timer1 and advance QuestionNo, then lead to the next question or to
 * GenerateEnding, which stores the score and may call Form_Load again. CurrentLine ties these
 * steps together as the 1-based place in Questions of the one being asked.
 */
#include "career/frmQuizDUV.h"
#include "platform/PictureFile.h"

#include "platform/PictureButton.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "desk/ModalScreen.h"

#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {
const QString quizErrorTitle = QStringLiteral("Erreur Quiz DUV");

QLabel* quizLabel(QWidget* parent, const QString& name, int x, int y, int w, int h)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Callers pass positions in units of which 15 make a pixel; the division is integral, so 5685
    // gives 379.
    label->setGeometry(x / 15, y / 15, w / 15, h / 15);
    label->setWordWrap(true);
    return label;
}
}  // namespace

frmQuizDUV::frmQuizDUV(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmQuizDUV");
    setWindowTitle(QStringLiteral("Quiz DUV"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    setFixedSize(14025 / 15, 8835 / 15);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmQuizDUV { background-color: rgb(20,34,66); background-image: url(\"%1\"); background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\QuizDUV.jpg")))));
    Label10 = quizLabel(this, "Label10", 5040, 1440, 8655, 975);
    Label9 = quizLabel(this, "Label9", 2640, 1560, 975, 855);
    Label8 = quizLabel(this, "Label8", 4800, 2880, 9015, 495);
    Label11 = quizLabel(this, "Label11", 5040, 4440, 8655, 615);
    Label1 = quizLabel(this, "Label1", 6240, 5685, 4000, 375);
    Label2 = quizLabel(this, "Label2", 6240, 6165, 4000, 375);
    Label12 = quizLabel(this, "Label12", 11400, 120, 2400, 375);
    Label12->setAlignment(Qt::AlignRight);
    for (QLabel* l : {Label10, Label9, Label8, Label11})
        l->setAlignment(Qt::AlignCenter);
    // The question, the hint and the question's number stand on the dark stage of the background.
    for (QLabel* l : {Label10, Label11, Label12}) {
        QPalette palette = l->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(palette);
    }
    for (int i = 0; i < 5; ++i)
        BestScores[i] = quizLabel(this, QStringLiteral("Label%1").arg(3 + i), 240, 6240 + 480 * i, 5000, 375);
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setGeometry(6240 / 15, 7440 / 15, 7095 / 15, 495 / 15);
    Command1 = new QPushButton(QStringLiteral("SOUMETTRE"), this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(7800 / 15, 8040 / 15, 3735 / 15, 495 / 15);
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\CarriereSoumettre.jpg")));
    Command2 = new QPushButton(QStringLiteral("QUESTION SUIVANTE >>"), this);
    Command2->setObjectName("Command2");
    Command2->setGeometry(7440 / 15, 120 / 15, 3735 / 15, 495 / 15);
    SetButtonPicture(Command2, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\CarriereQuestionSuivante.jpg")));
    Command2->hide();
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    connect(Command1, &QPushButton::clicked, this, &frmQuizDUV::Command1_Click);
    connect(Text1, &QLineEdit::returnPressed, this, &frmQuizDUV::Command1_Click);
    connect(Timer1, &QTimer::timeout, this, &frmQuizDUV::Timer1_Timer);
    // Timer2 serves pause(): its fourth tick ends the wait, so the default PauseInterval of 1000
    // makes about four seconds.
    connect(Timer2, &QTimer::timeout, this, [this] {
        if (++m_pauseCount >= 4) {
            Timer2->stop();
            m_pauseDone = true;
        }
    });
    // Must stay last: it fills the labels and starts Timer1, so the widgets and connections above
    // have to exist.
    Form_Load();
}

// Starts a game from zero, from the constructor or after a yes in GenerateEnding. The best scores
// are read again each time, and GenerateEnding stores its score before asking, so the new list can
// include it.
void frmQuizDUV::Form_Load()
{
    setEnabled(true);
    MsgBox(QStringLiteral("Bienvenue dans le Quiz de la DUV contenant plus de 10000 questions !\r\n25 questions "
                          "défileront. Vous aurez 30 secondes pour répondre. Plus vous attendez, plus le total de "
                          "points descend.\r\nTentez de battre vos propres records...Êtes-vous prêt ???"),
           MsgButtons::OK, QStringLiteral("Quiz DUV"));
    Questions = ReadQuizQuestions(AppPath(QStringLiteral("\\Matchs\\Pack.txt")));
    RunTurnGuarded(quizErrorTitle, [this] {
        Recordset scores = LeagueConnection()->Query(QStringLiteral("SELECT * FROM tblQuizScore ORDER BY Score DESC"));
        // Fewer than five scores leave the last labels empty.
        for (int i = 0; i < 5; ++i) {
            QString text;
            if (!scores.IsEOF()) {
                text = QStringLiteral("%1. %2 PTS - %3").arg(i + 1).arg(scores["Score"].toInt()).arg(scores["Nom"].toString());
                scores.MoveNext();
            }
            BestScores[i]->setText(text);
        }
    });
    Score = 0;
    Label1->setText(Run.MainUserNickName);
    Label2->setText(QStringLiteral("0 PTS"));
    QuestionNo = 1;
    if (Questions.empty()) {
        // Nothing to ask: the screen stays with nothing to answer; its player, points and best
        // scores stay legible rather than greyed out.
        Text1->setEnabled(false);
        Command1->setEnabled(false);
        return;
    }
    GenerateQuestion();
}

void frmQuizDUV::GenerateQuestion()
{
    Timer1->stop();
    Text1->clear();
    const int count = static_cast<int>(Questions.size());
    // Lines run from 1 to count. With 4 questions a draw of 0.95 gives 3.8, rounded to 4, plus 1
    // is 5, which std::min brings back to 4; without it the lookup below would run past the end.
    // An empty list must not get here, which Form_Load sees to.
    CurrentLine = std::min(1 + CIntRound(static_cast<double>(Rnd()) * count), count);
    Label10->setText(Questions[static_cast<size_t>(CurrentLine - 1)].question);
    GenerateHint(1);
    SecondsLeft = 30;
    // An answer before the first tick is worth the question's full value.
    Value = QuizPoints(QuestionNo, SecondsLeft);
    Label9->setText(QString::number(SecondsLeft));
    showValue();
    Label12->setText(QStringLiteral("Question #") + QString::number(QuestionNo));
    Timer1->start(1000);
}

void frmQuizDUV::GenerateHint(qint16 level)
{
    if (CurrentLine < 1 || CurrentLine > static_cast<int>(Questions.size()))
        return;
    Label11->setText(QuizHint(Questions[static_cast<size_t>(CurrentLine - 1)].answer, level));
}

void frmQuizDUV::showValue()
{
    Label8->setText(QStringLiteral("Valeur de la question : ") + QString::number(Value) + QStringLiteral(" PTS"));
    const QColor colour = SecondsLeft >= 20 ? QColor(0, 255, 0) : SecondsLeft >= 10 ? QColor(255, 255, 0) : QColor(255, 0, 0);
    QPalette palette = Label8->palette();
    palette.setColor(QPalette::WindowText, colour);
    Label8->setPalette(palette);
}

// Thirty ticks bring SecondsLeft from 30 to 0, and it is the tick after that which ends the round,
// so an answer still counts while 0 is shown.
void frmQuizDUV::Timer1_Timer()
{
    if (SecondsLeft > 0) {
        --SecondsLeft;
        Label9->setText(QString::number(SecondsLeft));
        Value = QuizPoints(QuestionNo, SecondsLeft);
        // Level 2 is asked for on the ticks at 19 to 15 and level 3 at 9 to 7; in between, the
        // last hint stays on screen.
        if (SecondsLeft >= 15 && SecondsLeft <= 19)
            GenerateHint(2);
        else if (SecondsLeft >= 7 && SecondsLeft <= 9)
            GenerateHint(3);
        showValue();
        return;
    }
    Timer1->stop();
    // noted keeps the number of the round just lost while QuestionNo moves on. After the last
    // question the game ends at once, without showing the answer or pausing.
    const int noted = QuestionNo++;
    if (noted == QuizQuestionsPerGame) {
        GenerateEnding();
        return;
    }
    // pause() keeps handling events, so the window is disabled first; otherwise a click or Enter
    // during the wait could score the question whose answer is on display.
    setEnabled(false);
    Run.EffectPath = Run.AppFolder + QStringLiteral("\\Musique\\AnswerShown.mp3");
    PlaySoundEffect();
    Label11->setText(Questions[static_cast<size_t>(CurrentLine - 1)].answer);
    pause();
    GenerateQuestion();
    setEnabled(true);
}

void frmQuizDUV::Command1_Click()
{
    if (!isEnabled() || CurrentLine < 1 || CurrentLine > static_cast<int>(Questions.size()))
        return;
    // A wrong answer costs only time: the clock runs on, the text stays and the player may try
    // again.
    if (!QuizAnswerMatches(Text1->text(), Questions[static_cast<size_t>(CurrentLine - 1)].answer)) {
        Run.EffectPath = Run.AppFolder + QStringLiteral("\\Musique\\WrongAnswer.mp3");
        PlaySoundEffect();
        return;
    }
    // Timer1 must stop before pause(), whose event loop would otherwise deliver its ticks and let
    // time run out on a question already answered.
    setEnabled(false);
    Timer1->stop();
    Score = static_cast<qint16>(Score + Value);
    Label2->setText(QString::number(Score) + QStringLiteral(" PTS"));
    Run.EffectPath = Run.AppFolder + QStringLiteral("\\Musique\\GoodAnswer.mp3");
    PlaySoundEffect();
    Label11->setText(QStringLiteral("Bonne réponse !"));
    pause();
    ++QuestionNo;
    setEnabled(true);
    if (QuestionNo == QuizQuestionsPerGame + 1)
        GenerateEnding();
    else
        GenerateQuestion();
}

// Waits without freezing the screen: a local event loop keeps painting and timers going until
// Timer2's handler sets m_pauseDone, which poll looks at every 20 milliseconds, or every
// PauseInterval if that is shorter. The flag must be cleared before Timer2 starts.
void frmQuizDUV::pause()
{
    m_pauseDone = false;
    m_pauseCount = 0;
    Timer2->start(PauseInterval);
    QEventLoop loop;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [&] {
        if (m_pauseDone)
            loop.quit();
    });
    poll.start(qMin(PauseInterval, 20));
    if (!m_pauseDone)
        loop.exec();
}

void frmQuizDUV::GenerateEnding()
{
    Timer1->stop();
    Timer2->stop();
    RunTurnGuarded(quizErrorTitle, [this] {
        LeagueConnection()->Exec(QStringLiteral("INSERT INTO tblQuizScore (Nom, Score) VALUES (?, ?)"),
                                 {Run.MainUserNickName, Score});
    });
    const MsgAnswer again = MsgBox(QStringLiteral("Vous avez accumulé ") + QString::number(Score) +
                                       QStringLiteral(" points. Voulez-vous jouer une autre ronde ?"),
                                   MsgButtons::YesNo, QStringLiteral("Fin du Quiz"));
    if (again == MsgAnswer::Yes)
        Form_Load();
    else
        setEnabled(false);
}
