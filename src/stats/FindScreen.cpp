#include "stats/FindScreen.h"

#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "shell/ScreenRegistry.h"
#include "shell/ShellServices.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
constexpr int kListHeight = 21;
constexpr int kWideList = 121;
constexpr int kGradeList = 57;
}  // namespace

FindScreen::FindScreen(SearchTable table, const QString& name, const QString& caption,
                       const std::vector<Caption>& captions, QWidget* parent)
    : QWidget(parent), m_table(table)
{
    setObjectName(name);
    setWindowTitle(caption);
    setFixedSize(782, 504);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(112, 48, kWideList, 19);

    // Criteria, left column then right column.
    Combo20 = addList(QStringLiteral("Combo20"), 112, 72, kWideList);
    Combo3 = addList(QStringLiteral("Combo3"), 112, 96, kWideList);
    Combo8 = addList(QStringLiteral("Combo8"), 112, 120, kWideList);
    Combo4 = addList(QStringLiteral("Combo4"), 112, 144, kWideList);
    if (table == SearchTable::Skaters)
        Combo5 = addList(QStringLiteral("Combo5"), 112, 168, kWideList);
    Combo24 = addList(QStringLiteral("Combo24"), 384, 48, kWideList);
    Combo26 = addList(QStringLiteral("Combo26"), 384, 72, kWideList);
    Combo23 = addList(QStringLiteral("Combo23"), 384, 96, kWideList);
    Combo6 = addList(QStringLiteral("Combo6"), 384, 120, kWideList);
    Combo7 = addList(QStringLiteral("Combo7"), 384, 144, kWideList);
    // Attributes ("at least"), left column then right column.
    Combo1 = addList(QStringLiteral("Combo1"), 168, 240, kGradeList);
    Combo2 = addList(QStringLiteral("Combo2"), 168, 264, kGradeList);
    Combo10 = addList(QStringLiteral("Combo10"), 168, 288, kGradeList);
    Combo11 = addList(QStringLiteral("Combo11"), 168, 312, kGradeList);
    Combo12 = addList(QStringLiteral("Combo12"), 168, 336, kGradeList);
    Combo13 = addList(QStringLiteral("Combo13"), 168, 360, kGradeList);
    Combo14 = addList(QStringLiteral("Combo14"), 168, 384, kGradeList);
    Combo15 = addList(QStringLiteral("Combo15"), 440, 240, kGradeList);
    Combo16 = addList(QStringLiteral("Combo16"), 440, 264, kGradeList);
    Combo17 = addList(QStringLiteral("Combo17"), 440, 288, kGradeList);
    Combo18 = addList(QStringLiteral("Combo18"), 440, 312, kGradeList);
    Combo19 = addList(QStringLiteral("Combo19"), 440, 336, kGradeList);
    Combo9 = addList(QStringLiteral("Combo9"), 376, 360, kWideList);

    // The captions the background picture carried, each at the left of its control.
    for (const Caption& c : captions) {
        QWidget* control = QString::fromLatin1(c.control) == QLatin1String("Text1")
                               ? static_cast<QWidget*>(Text1)
                               : m_lists.value(QString::fromLatin1(c.control));
        if (!control)
            continue;
        auto* label = new QLabel(QString::fromUtf8(c.text), this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(control->x() - 108, control->y(), 104, kListHeight);
        label->setBuddy(control);
    }
    auto* atLeast = new QLabel(QStringLiteral("Au moins..."), this);
    atLeast->setGeometry(16, 212, 200, kListHeight);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(536, 16, 233, 224);
    List1->setFont(QFont(QStringLiteral("MS Sans Serif"), 12));
    List1->setSortingEnabled(false);

    const auto button = [this](const char* objectName, const QString& text, int x, int y, int w) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(objectName));
        b->setGeometry(x, y, w, 25);
        return b;
    };
    Command1 = button("Command1", QStringLiteral("VOIR LA CARTE"), 536, 248, 233);
    Command4 = button("Command4", QStringLiteral("TRANSACTION"), 536, 280, 233);
    Command2 = button("Command2", QStringLiteral("RECHERCHER"), 8, 432, 505);
    Command3 = button("Command3", QStringLiteral("REINITIALISER LA RECHERCHE"), 8, 464, 505);

    connect(Text1, &QLineEdit::returnPressed, this, [this] { Text1_KeyPress(13); });
    connect(Command1, &QPushButton::clicked, this, &FindScreen::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FindScreen::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &FindScreen::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &FindScreen::Command4_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });

    Form_Load();
}

QComboBox* FindScreen::addList(const QString& name, int x, int y, int width)
{
    auto* combo = new QComboBox(this);
    combo->setObjectName(name);
    combo->setEditable(false);
    combo->setGeometry(x, y, width, kListHeight);
    m_lists.insert(name, combo);
    return combo;
}

void FindScreen::Form_Load() { InitForm(); }

void FindScreen::InitForm()
{
    Run.MusicPath = Run.AppFolder + QStringLiteral("\\Musique\\Rechercher.mp3");
    PlayMusic();
    List1->clear();
    Text1->clear();
    TradeOnClose = 0;
    RunGuarded(QStringLiteral("Erreur Chargement"), [this] {
        for (const SearchCriterion& c : SearchCriteria(m_table)) {
            QComboBox* combo = m_lists.value(c.control);
            combo->clear();
            combo->addItem(kNoCriterion);
            combo->addItems(SearchEntries(c));
            combo->setCurrentIndex(0);
        }
    });
}

SearchChoices FindScreen::Choices() const
{
    SearchChoices choices;
    choices.name = Text1->text();
    for (auto it = m_lists.constBegin(); it != m_lists.constEnd(); ++it)
        choices.lists.insert(it.key(), it.value()->currentText());
    return choices;
}

QString FindScreen::SelectedPlayer() const
{
    const QListWidgetItem* item = List1->currentItem();
    if (!item || !item->isSelected())
        return {};
    return item->data(Qt::UserRole).toString();
}

void FindScreen::Text1_KeyPress(int keyAscii)
{
    if (keyAscii == 13)
        Command2_Click();
}

void FindScreen::Command2_Click()
{
    List1->clear();
    RunGuarded(QStringLiteral("Erreur Recherche"), [this] {
        const std::vector<SearchRow> rows = RunSearch(m_table, Choices());
        if (rows.empty()) {
            MsgBox(QStringLiteral("Vos arguments de recherche n'ont donné aucun résultat."), MsgButtons::OK,
                   QStringLiteral("Aucun résultat"));
            return;
        }
        for (const SearchRow& row : rows) {
            auto* item = new QListWidgetItem(row.text, List1);
            // The Nom itself, so that the card and the go-get never depend on cutting the text.
            item->setData(Qt::UserRole, row.nom);
        }
        List1->setCurrentRow(0);
    });
}

void FindScreen::Command3_Click() { InitForm(); }

void FindScreen::Command1_Click()
{
    const QString nom = SelectedPlayer();
    if (nom.isEmpty())
        return;
    RunGuarded(QStringLiteral("Erreur Carte"), [&] {
        if (!ReadSearchedPlayer(m_table, nom))
            return;
        Run.CallerTag = CallerTags::FindPlayer;
        ShowAtTopLeft(CreateScreen(m_table == SearchTable::Skaters ? QStringLiteral("frmCarteJoueur")
                                                                   : QStringLiteral("frmCarteGardien")));
    });
}

void FindScreen::List1_DblClick() { Command1_Click(); }

void FindScreen::Command4_Click()
{
    const QString nom = SelectedPlayer();
    if (nom.isEmpty())
        return;
    GoGetResult result;
    RunGuarded(QStringLiteral("Erreur Aller Chercher"), [&] { result = GoGetPlayer(m_table, nom); });
    switch (result.outcome) {
    case GoGetOutcome::Nothing: break;
    case GoGetOutcome::Refused: MsgBox(result.message.text, MsgButtons::OK, result.message.title); break;
    case GoGetOutcome::Trade:
        TradeOnClose = 1;
        close();
        break;
    case GoGetOutcome::Contract: ShowAtTopLeft(CreateScreen(QStringLiteral("frmOffrirContrat"))); break;
    }
}

void FindScreen::Form_Unload()
{
    StopMusic();
    if (TradeOnClose == 1) {
        TradeOnClose = 0;
        ShowAtTopLeft(CreateScreen(QStringLiteral("frmTrade")));
        Run.ScreenOpen = true;
    }
}

void FindScreen::closeEvent(QCloseEvent* event)
{
    // A child window may be asked to close twice (its own close, then its frame's).
    if (!m_closed) {
        m_closed = true;
        Form_Unload();
    }
    QWidget::closeEvent(event);
}
