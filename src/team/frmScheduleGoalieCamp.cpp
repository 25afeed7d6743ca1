/*
 * Plans two goalies and a substitution rule for each of four camp games, one column per game, and
 * stores each choice as it is made. InitForm fills the lists, repairs and reads the stored plan,
 * and enables the columns that may still change. Combo_Click then turns a list's number into its
 * column and place and writes that one value. CampPlanReady keeps the handler idle while code is
 * filling or restoring the lists. Lists are numbered 1 to 12 down each column in turn, and the
 * card buttons 1 to 8 along each row.
 */
#include "team/frmScheduleGoalieCamp.h"

#include "desk/CardProtocol.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "desk/CareerEndScreen.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "platform/PictureFile.h"
#include "team/CampGoaliePlan.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int frmScheduleGoalieCampTw(int twips) { return twips / 15; }
// Columns are 2880 twips apart and 2415 wide, which leaves a gap of 465; the last ends at 11295,
// inside the 11500-wide form.
constexpr std::array<int, 4> kScheduleGoalieCampColumnLefts{240, 3120, 6000, 8880};
constexpr int kColumnWidth = 2415;

// The substitution list's longest choice would be cut by the column's narrow box: its type is
// reduced by half points (not below 6) until every choice fits beside the arrow.
QFont frmScheduleGoalieCampFitFont(QFont font, const QStringList& items, int boxWidth)
{
    constexpr int kArrowAndFrame = 34;
    // The size goes down from the font's own by half points: 9.75, 9.25 and so on to 6.25, as 5.75
    // would be under the limit. If no size fits, the last one tried is returned. A box of 161
    // pixels leaves 127 for the text.
    for (double points = font.pointSizeF(); points >= 6.0; points -= 0.5) {
        font.setPointSizeF(points);
        const QFontMetrics metrics(font);
        const bool fits = std::all_of(items.begin(), items.end(), [&](const QString& item) {
            return metrics.horizontalAdvance(item) <= boxWidth - kArrowAndFrame;
        });
        if (fits)
            break;
    }
    return font;
}

// A list shows the stored text when it offers it, else nothing.
void setListText(QComboBox* list, const QString& text) { list->setCurrentIndex(list->findText(text, Qt::MatchExactly)); }

}  // namespace

frmScheduleGoalieCamp::frmScheduleGoalieCamp(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmScheduleGoalieCamp"));
    setWindowTitle(QStringLiteral("Scheduler les gardiens (Camp)"));
    setFixedSize(frmScheduleGoalieCampTw(11500), frmScheduleGoalieCampTw(6200));
    // The background picture names each game above its logo and the role of each list above it.
    setAttribute(Qt::WA_StyledBackground);
    // The class name as selector keeps the background on the form itself; a bare rule would pass
    // the picture on to the lists and buttons inside it.
    setStyleSheet(QStringLiteral("frmScheduleGoalieCamp { background-color: rgb(246,244,238); background-image: url(\"%1\"); "
                                 "background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\FondGardiensCamp.jpg")))));

    QFont listFont(QStringLiteral("MS Sans Serif"));
    listFont.setPointSizeF(9.75);
    std::array<PictureBox*, 4> logos{};
    std::array<QPushButton*, 8> buttons{};
    for (int j = 1; j <= 4; ++j) {
        const int left = kScheduleGoalieCampColumnLefts[j - 1];
        auto* logo = new PictureBox(this);
        logo->setFrameStyle(QFrame::Box | QFrame::Plain);
        logo->setGeometry(frmScheduleGoalieCampTw(left + (kColumnWidth - 1080) / 2), frmScheduleGoalieCampTw(360), frmScheduleGoalieCampTw(1080), frmScheduleGoalieCampTw(960));
        logos[j - 1] = logo;
        const int tops[3] = {2040, 3720, 5400};
        for (int i = 0; i < 3; ++i) {
            // Numbers run down a column: column 2 has lists 4, 5 and 6, with the substitution
            // last. Combo_Click undoes this formula, so the two must change together.
            const int index = 3 * (j - 1) + i + 1;
            auto* c = new QComboBox(this);
            c->setObjectName(QStringLiteral("Combo%1").arg(index));
            c->setEditable(false);
            c->setFont(i == 2 ? frmScheduleGoalieCampFitFont(listFont, CampSubstitutions(), frmScheduleGoalieCampTw(kColumnWidth))
                              : listFont);
            c->setGeometry(frmScheduleGoalieCampTw(left), frmScheduleGoalieCampTw(tops[i]), frmScheduleGoalieCampTw(kColumnWidth), frmScheduleGoalieCampTw(330));
            // activated fires when the user picks an entry, even the one already shown, and not
            // when code sets the index.
            connect(c, &QComboBox::activated, this, [this, index] { Combo_Click(index); });
            m_combos[index - 1] = c;
        }
        for (int second = 0; second < 2; ++second) {
            // Buttons are numbered along the rows: column 3 has button 3 under its first goalie
            // and 3 + 4 = 7 under its second.
            const int index = j + 4 * second;
            auto* b = new QPushButton(QStringLiteral("Fiche"), this);
            b->setObjectName(QStringLiteral("Command%1").arg(index));
            b->setGeometry(frmScheduleGoalieCampTw(left), frmScheduleGoalieCampTw(second ? 4200 : 2520), frmScheduleGoalieCampTw(kColumnWidth), frmScheduleGoalieCampTw(450));
            SetButtonPicture(b, AppPath(QStringLiteral("\\Images\\Autres\\BoutonCampFiche.jpg")));
            connect(b, &QPushButton::clicked, this, [this, index] { Command_Click(index); });
            buttons[index - 1] = b;
        }
    }
    // Column 1 shows Image2 and column 2 Image1.
    Image2 = logos[0];
    Image1 = logos[1];
    Image3 = logos[2];
    Image4 = logos[3];
    // Object names are set only now, so that each matches its member despite the exchange of the
    // first two columns.
    Image1->setObjectName(QStringLiteral("Image1"));
    Image2->setObjectName(QStringLiteral("Image2"));
    Image3->setObjectName(QStringLiteral("Image3"));
    Image4->setObjectName(QStringLiteral("Image4"));
    Command1 = buttons[0]; Command2 = buttons[1]; Command3 = buttons[2]; Command4 = buttons[3];
    Command5 = buttons[4]; Command6 = buttons[5]; Command7 = buttons[6]; Command8 = buttons[7];
    Combo1 = m_combos[0]; Combo2 = m_combos[1]; Combo3 = m_combos[2]; Combo4 = m_combos[3];
    Combo5 = m_combos[4]; Combo6 = m_combos[5]; Combo7 = m_combos[6]; Combo8 = m_combos[7];
    Combo9 = m_combos[8]; Combo10 = m_combos[9]; Combo11 = m_combos[10]; Combo12 = m_combos[11];

    // Needs the lists and logos in place, so it closes the constructor.
    Form_Load();
}

// Takes the list's number from 1 to 12 and does not check it; callers keep to that range.
QComboBox* frmScheduleGoalieCamp::combo(int index) const { return m_combos[index - 1]; }

// Repeats the constructor's exchange: column 1 is Image2 and column 2 is Image1. Any number other
// than 1 to 3 gives the fourth logo.
PictureBox* frmScheduleGoalieCamp::logo(int column) const
{
    switch (column) {
    case 1: return Image2;
    case 2: return Image1;
    case 3: return Image3;
    default: return Image4;
    }
}

void frmScheduleGoalieCamp::Form_Load()
{
    StartScreenMusic(QStringLiteral("\\Musique\\Gardiens.mp3"));
    InitForm();
}

void frmScheduleGoalieCamp::InitForm()
{
    // Stays false until every list is filled and set, so that no half-built state is written back
    // as a choice.
    CampPlanReady = false;
    for (QComboBox* c : m_combos)
        c->clear();
    // List 3 * j is the third in column j. The goalie lists, 3 * j - 2 and 3 * j - 1, wait for the
    // names read below.
    for (int j = 1; j <= 4; ++j)
        combo(3 * j)->addItems(CampSubstitutions());

    // These defaults carry a failed read: with no games, each column below is emptied and
    // disabled.
    std::vector<CampGoalieGame> games;
    int left = 0;
    try {
        const QStringList goalies = HealthyGoalieNames();
        for (int j = 1; j <= 4; ++j) {
            combo(3 * j - 2)->addItems(goalies);
            combo(3 * j - 1)->addItems(goalies);
        }
        // The repair comes before the read, so the lists show the plan as corrected.
        RepairCampGoaliePlan();
        games = CampGoaliePlan();
        left = CampGamesLeft();
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Le plan des gardiens du camp n'a pas pu être lu.\r\n") + e.message(), MsgButtons::OK,
               QStringLiteral("Erreur Schéduler"));
    }

    for (int j = 1; j <= 4; ++j) {
        const bool hasRow = j <= static_cast<int>(games.size());
        if (hasRow) {
            const CampGoalieGame& g = games[j - 1];
            logo(j)->setFile(AppPath(LeaguePicture(QStringLiteral("Logos"), g.vs, QStringLiteral(".gif"))));
            // The goalie lists hold healthy goalies only. A stored name that is not among them
            // leaves its list with no selection.
            setListText(combo(3 * j - 2), g.gardien1);
            setListText(combo(3 * j - 1), g.gardien2);
            setListText(combo(3 * j), g.substitution);
        } else {
            logo(j)->setFile(QString());
            for (int i = 0; i < 3; ++i)
                combo(3 * j - 2 + i)->setCurrentIndex(-1);
        }
        // A column without its row in the league file has nothing to change.
        const bool enabled = hasRow && CampColumnEnabled(j, left);
        for (int i = 0; i < 3; ++i)
            combo(3 * j - 2 + i)->setEnabled(enabled);
    }
    CampPlanReady = true;
}

void frmScheduleGoalieCamp::Combo_Click(int index)
{
    if (!CampPlanReady || index < 1 || index > 12)
        return;
    // Undoes the numbering: list 8 gives 7 / 3 + 1 = column 3 and 7 % 3 = place 1, the second
    // goalie of the third game.
    const int column = (index - 1) / 3 + 1;
    const int place = (index - 1) % 3;  // 0 first goalie, 1 second goalie, 2 substitution
    QComboBox* list = combo(index);
    try {
        if (place == 2) {
            SetCampSubstitution(column, list->currentText());
            return;
        }
        // The other goalie of the same game is the next list for place 0 and the one before for
        // place 1. Both names are passed so that a pair can be checked.
        QComboBox* other = combo(place == 0 ? index + 1 : index - 1);
        QString stored;
        // The message needs both a refused write and two equal names; a refusal for another reason
        // passes without it. The list then goes back to the name handed out in stored.
        if (!SetCampGoalie(column, place == 1, list->currentText(), other->currentText(), &stored)
            && list->currentText() == other->currentText()) {
            MsgBox(QStringLiteral("Vous ne pouvez pas schéduler le même gardien aux deux endroits"), MsgButtons::OK,
                   QStringLiteral("Erreur Schéduler"));
            // The flag is lowered while the list is put back, so the correction cannot count as a
            // new choice.
            CampPlanReady = false;
            setListText(list, stored);
            CampPlanReady = true;
        }
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Le plan des gardiens du camp n'a pas pu être enregistré.\r\n") + e.message(),
               MsgButtons::OK, QStringLiteral("Erreur Schéduler"));
    }
}

void frmScheduleGoalieCamp::Command_Click(int index)
{
    if (index < 1 || index > 8)
        return;
    // Button 7 gives 6 % 4 + 1 = column 3; being above 4 it stands for the second goalie, list 3 *
    // 3 - 1 = 8.
    const int column = (index - 1) % 4 + 1;
    QComboBox* list = combo(index <= 4 ? 3 * column - 2 : 3 * column - 1);
    ShowPlayerCard(list->currentText(), CallerTags::ScheduleCamp, CardKind::Goalie);
}

// Runs its work once: the flag keeps a second call from stopping music that another screen may
// have started since.
void frmScheduleGoalieCamp::Form_QueryUnload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    StopMusic();
}

void frmScheduleGoalieCamp::closeEvent(QCloseEvent* event)
{
    // The music stops before the base class deals with the close.
    Form_QueryUnload();
    QWidget::closeEvent(event);
}
