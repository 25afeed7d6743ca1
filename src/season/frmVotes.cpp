/*
 * Walks the manager through the ballot one step at a time, with m_step as the only record of
 * progress. UpdateInterface loads the title, question and candidates of the current step, and
 * Command1_Click records the answer and moves on only if it was accepted. After the last step the
 * nominees are computed and the window closes. Closing at any step stops the music and ends the
 * wait, and answers already recorded are not undone here.
 */
#include "season/frmVotes.h"
#include "platform/PictureFile.h"

#include "platform/PictureButton.h"
#include "desk/CardProtocol.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "season/Ballot.h"
#include "season/SeasonCommon.h"
#include "desk/ShellServices.h"
#include "desk/StaffCommon.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace {
const QString kVotesErrorTitle = QStringLiteral("Erreur Vote");
}

frmVotes::frmVotes(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmVotes"));
    setWindowTitle(QStringLiteral("Votes de fin de saison"));
    setFixedSize(TwipsToPixels(9060), TwipsToPixels(5400));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmVotes { background-color: rgb(110,110,110); background-image: url(\"%1\"); background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\Votes.jpg")))));
    // Shared look of the two labels; word wrap lets a long question run over several lines within
    // its fixed box.
    auto whiteBold = [](QLabel* label) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
        label->setStyleSheet(QStringLiteral("color: white;"));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
    };
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 16, width() - 32, 28);
    whiteBold(Label1);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(16, 52, width() - 32, 80);
    whiteBold(Label2);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(false);
    Combo1->setGeometry(16, 150, width() - 32, 26);
    Command2 = new QPushButton(QStringLiteral("VOIR LA CARTE"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(width() / 2 - 200, height() - 60, 180, 36);
    Command1 = new QPushButton(QStringLiteral("CONTINUER >>"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(width() / 2 + 20, height() - 60, 180, 36);
    SetButtonPicture(Command2, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\CarriereVoteCarte.jpg")));
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\CarriereVoteContinuer.jpg")));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &frmVotes::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmVotes::Command2_Click);
    // The first question is shown from here, so the labels and the combo box must already exist.
    Form_Load();
}

void frmVotes::Form_Load()
{
    m_step = 0;
    Run.MusicPath = Run.AppFolder + QStringLiteral("\\Musique\\Quiz.mp3");
    PlayMusic();
    UpdateInterface();
}

void frmVotes::UpdateInterface()
{
    m_field = BallotField(m_step);
    // Steps are counted from 0, so the tune starts afresh on the tenth and the eighteenth
    // question. On the other steps it is left playing.
    if (m_step == 9 || m_step == 17) {
        StopMusic();
        Run.MusicPath = Run.AppFolder + QStringLiteral("\\Musique\\Quiz.mp3");
        PlayMusic();
    }
    Label1->setText(BallotTitle(m_step));
    Label2->setText(BallotQuestion(m_step));
    Combo1->clear();
    // The combo box was cleared beforehand, so if the candidates cannot be read it stays empty and
    // the step is handled as one without a candidate.
    RunGuarded(kVotesErrorTitle, [this] {
        std::vector<BallotLine> lines = BallotCandidates(m_step, Run.UserTeam);
        QStringList texts;
        for (const BallotLine& line : lines)
            texts << line.text;
        SortAlphabetically(texts);
        // The name goes with its line, so that a name holding a blank is read whole.
        for (const QString& text : texts) {
            // Texts are sorted apart from their lines, so each one is matched back to its line to
            // recover the name. Erasing the match keeps duplicates apart: if two candidates share
            // the same text, the first entry takes the first line and the second entry takes the
            // other. The sort may only reorder the texts, since each must still be found.
            const auto it = std::find_if(lines.begin(), lines.end(), [&](const BallotLine& l) { return l.text == text; });
            Combo1->addItem(text, it->nom);
            lines.erase(it);
        }
    });
    if (Combo1->count() > 0)
        Combo1->setCurrentIndex(0);
}

// Gives the name stored as item data rather than the displayed text, and an empty string when
// nothing is selected.
QString frmVotes::chosenName() const
{
    return Combo1->currentIndex() < 0 ? QString() : Combo1->currentData().toString();
}

void frmVotes::Command1_Click()
{
    // A step without a candidate records 'NA', so that the ballot can still be finished.
    const QString nom = Combo1->count() == 0 ? QStringLiteral("NA") : chosenName();
    Run.PlayerName = nom;
    // Set only at the end of the guarded block, so both a refusal and an error leave it false and
    // the same question stays on screen for another try.
    bool recorded = false;
    RunGuarded(kVotesErrorTitle, [&] {
        if (RecordBallotAnswer(m_step, nom, Run.UserTeam) == BallotAnswer::OwnTeamRefused) {
            MsgBox(QString::fromUtf8("Pour les trophées + beau retour et implication dans la communauté, vous ne "
                                     "pouvez pas voter pour un joueur de votre équipe"),
                   MsgButtons::OK, QStringLiteral("Erreur Vote"));
            return;
        }
        recorded = true;
    });
    if (!recorded)
        return;
    ++m_step;
    // With 23 steps the valid ones are 0 to 22; the increment after step 22 gives 23 and ends the
    // ballot. UpdateInterface must not run for that value, hence the return.
    if (m_step >= kBallotSteps) {
        UpdateLastData();
        close();
        return;
    }
    UpdateInterface();
}

// Runs after the last answer is stored and before the window closes, so whoever waits on the
// ballot resumes after the nominees' computation has been tried.
void frmVotes::UpdateLastData()
{
    RunGuarded(kVotesErrorTitle, [] { ComputeBallotNominees(Run.UserTeam); });
}

void frmVotes::Command2_Click()
{
    // Without candidates there is no name to look up, so the button does nothing.
    if (Combo1->count() == 0)
        return;
    const QString nom = chosenName();
    RunGuarded(QStringLiteral("Erreur Carte"), [&] { ShowPlayerCard(nom, CallerTags::Votes); });
}

// Called from closeEvent, so finishing the ballot and closing it early both release the waiting
// sequence.
void frmVotes::Form_QueryUnload()
{
    StopMusic();
    EndWait();
}

void frmVotes::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    QWidget::closeEvent(event);
}
