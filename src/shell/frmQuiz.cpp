#include "shell/frmQuiz.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/DbError.h"
#include "shell/ManagerProfile.h"
#include "shell/TurnScreens.h"

#include <QGridLayout>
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
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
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
    Image5->setText("OK");
    Label2->setWordWrap(true);
    m_checks = {Image1, Image2, Image3, Image4};

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(Label2, 1, 0, 1, 2);
    const std::array<QLabel*, 4> options = {Label3, Label4, Label5, Label6};
    for (int i = 0; i < 4; ++i) {
        m_checks[i]->setFlat(true);
        grid->addWidget(m_checks[i], 2 + i, 0);
        grid->addWidget(options[i], 2 + i, 1);
        connect(m_checks[i], &QPushButton::clicked, this, [this, i] { SelectOption(i + 1); });
    }
    grid->addWidget(Image5, 6, 1);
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
        m_checks[i]->setIcon(QIcon(AppPath(checked ? "\\Images\\Autres\\Checked.gif" : "\\Images\\Autres\\UnChecked.gif")));
    }
}

void frmQuiz::Image5_Click()
{
    if (m_question)
        RunTurnGuarded("Erreur Quiz", [&] { ApplyQuizAnswer(*m_question, m_selected); });
    close();
}
