/*
 * Fills the two all-star rosters and lets one name at a time be picked to open its card.
 * allStarGroups drives both halves: the constructor lays out a ClickLabel for each number in it,
 * and UpdateInterface writes the players into those numbers by rank. The pick is kept only as a
 * text colour, set by LabelClick after ResetColor has whitened the labels, and Command1_Click
 * looks for that colour. The name is then cut back out of the label's text, so its format binds
 * UpdateInterface and AllStarLabelName together.
 */
#include "career/frmAllStarSelect.h"
#include "platform/PictureFile.h"

#include "platform/PictureButton.h"
#include "career/ClickLabel.h"
#include "desk/CardProtocol.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/ShellServices.h"
#include "desk/ModalScreen.h"

#include <QCloseEvent>
#include <QPushButton>
#include <vector>

namespace {
// Marks the picked label; Command1_Click compares against this colour, so it must stay different
// from allStarWhite.
const QColor allStarGreen(0x00, 0xFF, 0x00);
const QColor allStarWhite(0xFF, 0xFF, 0xFF);

struct AllStarGroup {
    QString conference;
    QString position;  // empty: goalies
    std::vector<int> labels;
};

// The ten groups in the order they are filled, with their labels from rank 1 down.
const std::vector<AllStarGroup>& allStarGroups()
{
    // East and West must alternate position by position, because the layout takes the block's
    // height from g / 2. Numbers rise with rank in some groups and fall in others: rank 1 is label
    // 3 for the East "C" group but 48 for the West one.
    static const std::vector<AllStarGroup> groups{
        {"East", "C", {3, 4, 5, 6}},          {"West", "C", {48, 47, 46, 45}},
        {"East", "RW", {8, 9, 10, 11}},       {"West", "RW", {43, 42, 41, 40}},
        {"East", "LW", {13, 14, 15, 16}},     {"West", "LW", {38, 37, 36, 35}},
        {"East", "D", {18, 19, 20, 21, 22, 23}}, {"West", "D", {33, 32, 31, 30, 29, 28}},
        {"East", "", {26, 25, 24}},           {"West", "", {53, 52, 51}},
    };
    return groups;
}
}  // namespace

QString AllStarLabelName(const QString& text)
{
    // In "2. Jean De Lisle, Boston" the blank at index 2 leaves "Jean De Lisle, Boston", whose
    // comma at index 13 ends the name. A name that held a comma itself would be cut there.
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    // The text of an empty label has no blank and gives an empty name.
    if (blank < 0)
        return QString();
    const QString rest = text.mid(blank + 1);
    const qsizetype comma = rest.indexOf(QLatin1Char(','));
    return comma < 0 ? rest : rest.left(comma);
}

frmAllStarSelect::frmAllStarSelect(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmAllStarSelect");
    setWindowTitle(QStringLiteral("Joueurs sélectionnés pour le match des étoiles"));
    setFixedSize(9045 / 15, 9645 / 15);
    setAttribute(Qt::WA_StyledBackground);
    // The selector is the class name, so the background applies to the screen and not to its
    // labels and buttons.
    setStyleSheet(QStringLiteral("frmAllStarSelect { background-color: rgb(20,34,66); background-image: url(\"%1\"); background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\AllStarSelect.jpg")))));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    static const int groupTop[] = {1320, 2880, 4440, 6120, 8040};
    for (size_t g = 0; g < allStarGroups().size(); ++g) {
        const AllStarGroup& group = allStarGroups()[g];
        const int x = group.conference == QLatin1String("East") ? 120 : 4800;
        for (size_t r = 0; r < group.labels.size(); ++r) {
            const int number = group.labels[r];
            auto* label = new ClickLabel(this);
            label->setObjectName(QStringLiteral("Label%1").arg(number));
            // For g = 2, East "RW", the block starts at groupTop[1]; its second rank lies at 2880
            // + 240 = 3120, which is pixel 208.
            label->setGeometry(x / 15, (groupTop[g / 2] + 240 * static_cast<int>(r)) / 15, 4095 / 15, 255 / 15);
            label->setFont(font);
            SetLabelTextColor(label, allStarWhite);
            // The label's number is captured, not its place in the group, since m_labels and
            // LabelClick go by number.
            connect(label, &ClickLabel::clicked, this, [this, number] { LabelClick(number); });
            m_labels[number] = label;
        }
    }
    Command1 = new QPushButton(QStringLiteral("VOIR LA CARTE"), this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(120 / 15, 9000 / 15, 4095 / 15, 495 / 15);
    Command2 = new QPushButton(QStringLiteral("CONTINUER >>"), this);
    Command2->setObjectName("Command2");
    Command2->setGeometry(4800 / 15, 9000 / 15, 4095 / 15, 495 / 15);
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\CarriereVoirCarte.jpg")));
    SetButtonPicture(Command2, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\CarriereContinuer.jpg")));
    connect(Command1, &QPushButton::clicked, this, &frmAllStarSelect::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmAllStarSelect::Command2_Click);
    Form_Load();
}

ClickLabel* frmAllStarSelect::NameLabel(int number) const
{
    // An unknown number gives null, which LabelClick tests for.
    auto it = m_labels.find(number);
    return it == m_labels.end() ? nullptr : it->second;
}

void frmAllStarSelect::Form_Load()
{
    Run.MusicPath = Run.AppFolder + QStringLiteral("\\Musique\\AllStarSelect.mp3");
    PlayMusic();
    UpdateInterface();
    // Rank 1 of the East "C" group starts out picked, so VOIR LA CARTE has a label to work from at
    // once.
    LabelClick(3);
}

void frmAllStarSelect::UpdateInterface()
{
    RunTurnGuarded(QStringLiteral("Erreur Match des étoiles"), [this] {
        auto db = LeagueConnection();
        for (const AllStarGroup& group : allStarGroups()) {
            // The conference is matched against the InjuryType column of the star tables. Goalies
            // have a table of their own and no position test. The highest CurStar comes first and
            // takes rank 1.
            Recordset rows =
                group.position.isEmpty()
                    ? db->Query(QStringLiteral("SELECT Nom, Equipe FROM tblGardiensStar WHERE InjuryType = ? ORDER BY "
                                               "CurStar DESC"),
                                {group.conference})
                    : db->Query(QStringLiteral("SELECT Nom, Equipe FROM tblJoueursStar WHERE InjuryType = ? AND "
                                               "Position = ? ORDER BY CurStar DESC"),
                                {group.conference, group.position});
            // A roster short of players leaves the rest of its labels empty.
            for (size_t r = 0; r < group.labels.size(); ++r) {
                // Starts empty for each label, so one without a player is blanked and does not
                // keep an older text.
                QString text;
                if (!rows.IsEOF()) {
                    // AllStarLabelName depends on this form: rank, blank, name, comma. Name and
                    // club go in through one arg call, so a "%3" inside a name would not be taken
                    // for a marker.
                    text = QStringLiteral("%1. %2, %3")
                               .arg(static_cast<int>(r) + 1)
                               .arg(rows["Nom"].toString(), rows["Equipe"].toString());
                    rows.MoveNext();
                }
                m_labels[group.labels[r]]->setText(text);
            }
        }
    });
}

void frmAllStarSelect::ResetColor()
{
    for (auto& [number, label] : m_labels)
        SetLabelTextColor(label, allStarWhite);
}

void frmAllStarSelect::LabelClick(int number)
{
    // Whitening first keeps the pick to one label; a number without a label leaves none picked.
    ResetColor();
    if (ClickLabel* label = NameLabel(number))
        SetLabelTextColor(label, allStarGreen);
}

void frmAllStarSelect::Command1_Click()
{
    QString text;
    bool any = false;
    for (auto& [number, label] : m_labels)
        if (LabelTextColor(label) == allStarGreen) {
            text = label->text();
            any = true;
            break;
        }
    // With no green label there is no player, and Run.PlayerName keeps its value.
    if (!any)
        return;
    const QString nom = AllStarLabelName(text);
    Run.PlayerName = nom;
    // A name found in neither table opens nothing.
    RunTurnGuarded(QStringLiteral("Erreur Match des étoiles"),
                   [&] { ShowPlayerCard(nom, CallerTags::AllStar, CardPlacement::Offset); });
}

void frmAllStarSelect::Command2_Click()
{
    // close() then leads to closeEvent, which stops the music.
    EndWait();
    close();
}

void frmAllStarSelect::closeEvent(QCloseEvent* event)
{
    StopMusic();
    // However the screen goes, the start-up turn must not stay waiting on it.
    EndWait();
    event->accept();
}
