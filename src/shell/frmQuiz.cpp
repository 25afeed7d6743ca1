#include "shell/frmQuiz.h"
#include "platform/PictureFile.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/DbError.h"
#include "platform/PictureButton.h"
#include "shell/ManagerProfile.h"
#include "shell/TurnScreens.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {
template <typename T>
T* frmQuizNamed(QWidget* parent, const char* name)
{
    T* w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
}  // namespace

frmQuiz::frmQuiz(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmQuiz");
    setWindowTitle("Quiz du débutant");
    setWindowFlags(Qt::Dialog);
    Label1 = frmQuizNamed<QLabel>(this, "Label1");
    Label2 = frmQuizNamed<QLabel>(this, "Label2");
    Label3 = frmQuizNamed<QLabel>(this, "Label3");
    Label4 = frmQuizNamed<QLabel>(this, "Label4");
    Label5 = frmQuizNamed<QLabel>(this, "Label5");
    Label6 = frmQuizNamed<QLabel>(this, "Label6");
    Image1 = frmQuizNamed<QPushButton>(this, "Image1");
    Image2 = frmQuizNamed<QPushButton>(this, "Image2");
    Image3 = frmQuizNamed<QPushButton>(this, "Image3");
    Image4 = frmQuizNamed<QPushButton>(this, "Image4");
    Image5 = frmQuizNamed<QPushButton>(this, "Image5");
    Image5->setText("Valider");
    Label2->setWordWrap(true);
    m_checks = {Image1, Image2, Image3, Image4};

    // The title is the background picture's; the number, the question and the options are labels
    // on its paper, each option right of its check mark.
    setFixedSize(520, 360);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmQuiz { background-color: rgb(246,244,238); background-image: url(\"%1\"); "
                                 "background-repeat: no-repeat; } frmQuiz QLabel { color: rgb(24,36,64); }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\FondQuiz.jpg")))));
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSize(11);
    Label1->setFont(bold);
    Label1->setGeometry(16, 44, 488, 24);
    QFont question = font();
    question.setPointSize(11);
    Label2->setFont(question);
    Label2->setGeometry(16, 70, 488, 66);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const std::array<QLabel*, 4> options = {Label3, Label4, Label5, Label6};
    for (int i = 0; i < 4; ++i) {
        const int y = 152 + 38 * i;
        m_checks[i]->setFlat(true);
        m_checks[i]->setIconSize(QSize(32, 32));
        m_checks[i]->setGeometry(16, y, 36, 36);
        options[i]->setGeometry(60, y, 444, 36);
        options[i]->setWordWrap(true);
        connect(m_checks[i], &QPushButton::clicked, this, [this, i] { SelectOption(i + 1); });
    }
    Image5->setGeometry(370, 312, 134, 36);
    SetButtonPicture(Image5, AppPath(QStringLiteral("\\Images\\Autres\\BoutonQuizValider.jpg")));
    connect(Image5, &QPushButton::clicked, this, &frmQuiz::Image5_Click);
    Form_Load();
}

void frmQuiz::Form_Load()
{
    Label1->setText(QStringLiteral("Question #%1 de 10").arg(Run.QuizQuestionNumber));
    RunTurnGuarded("Erreur Quiz", [&] {
        m_question = DrawQuizQuestion();
        if (!m_question)
            return;
        Recordset q = LeagueConnection()->Query("SELECT * FROM tblQuestionsDebut WHERE NoAuto = ?", {*m_question});
        q.MoveFirst();
        Label2->setText(q.Field("Question").toString());
        const std::array<QLabel*, 4> options = {Label3, Label4, Label5, Label6};
        for (int i = 0; i < 4; ++i)
            options[i]->setText(q.Field(QStringLiteral("Option%1").arg(i + 1)).toString());
    });
    SelectOption(1);
}

void frmQuiz::SelectOption(int option)
{
    m_selected = option;
    for (int i = 0; i < 4; ++i) {
        const bool checked = i + 1 == option;
        m_checks[i]->setProperty("Tag", checked ? "Checked" : "UnChecked");
        m_checks[i]->setIcon(QIcon(LoadPicture(AppPath(checked ? "\\Images\\Autres\\Checked.gif" : "\\Images\\Autres\\UnChecked.gif"))));
    }
}

void frmQuiz::Image5_Click()
{
    if (m_question)
        RunTurnGuarded("Erreur Quiz", [&] { ApplyQuizAnswer(*m_question, m_selected); });
    close();
}
