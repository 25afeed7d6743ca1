/*
 * Searches the skaters or the goalies by a name and a set of drop-down criteria, and starts a card
 * or a go-get from a result. The constructor places the controls from layout tables, then InitForm
 * fills the lists. A search passes Choices to RunSearch and stores each player's Nom in his list
 * item, where SelectedPlayer finds it again for the card and the go-get. A go-get that leads to a
 * trade sets TradeOnClose and closes the screen, and Form_Unload then opens the trade screen.
 */
#include "stats/FindScreen.h"

#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "platform/PictureButton.h"
#include "desk/ScreenBackground.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "stats/StatsLayout.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>
#include <iterator>

FindScreen::FindScreen(SearchTable table, const QString& name, const QString& caption, const QString& picture,
                       QWidget* parent)
    : QWidget(parent), m_table(table)
{
    setObjectName(name);
    setWindowTitle(caption);
    setFixedSize(SearchWidth, SearchHeight);
    new ScreenBackground(this, QColor(246, 244, 238), AppPath(picture));

    // The criteria at the places the background picture captions.
    for (const SearchControlPlace& place : SearchControlPlaces) {
        const QString control = QString::fromLatin1(place.control);
        if (control == QLatin1String("Text1")) {
            Text1 = new QLineEdit(this);
            Text1->setObjectName(control);
            Text1->setGeometry(place.x, place.y, place.width, 19);
        } else if (table == SearchTable::Skaters || control != QLatin1String("Combo5")) {
            addList(control, place.x, place.y, place.width);
        }
    }
    // The two arrays are paired by position, so a list added to one must be added at the same
    // place in the other; 21, 22 and 25 are not used. Looking up a name absent from m_lists gives
    // null, which is how Combo5 ends up null on the goalie search.
    QComboBox** members[] = {&Combo1,  &Combo2,  &Combo3,  &Combo4,  &Combo5,  &Combo6,  &Combo7,  &Combo8,
                             &Combo9,  &Combo10, &Combo11, &Combo12, &Combo13, &Combo14, &Combo15, &Combo16,
                             &Combo17, &Combo18, &Combo19, &Combo20, &Combo23, &Combo24, &Combo26};
    const int numbers[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 23, 24, 26};
    for (size_t i = 0; i < std::size(numbers); ++i)
        *members[i] = m_lists.value(QStringLiteral("Combo%1").arg(numbers[i]));
    // The captions are drawn in the picture; screen readers still get each control's name.
    for (const SearchCaption& c : table == SearchTable::Skaters ? PlayerSearchCaptions : GoalieSearchCaptions) {
        // Text1 is not in m_lists, so it is matched by name first. A caption whose control was not
        // built yields null and is skipped.
        QWidget* control = QLatin1String(c.control) == QLatin1String("Text1")
                               ? static_cast<QWidget*>(Text1)
                               : m_lists.value(QString::fromLatin1(c.control));
        if (control)
            control->setAccessibleName(QString::fromUtf8(c.text));
    }

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(SearchResultLeft, SearchResultTop, SearchResultWidth, SearchResultHeight);
    List1->setFont(QFont(QStringLiteral("MS Sans Serif"), 12));
    List1->setSortingEnabled(false);
    // A long name or a prospect's club goes on a second line rather than being cut.
    List1->setWordWrap(true);
    List1->setTextElideMode(Qt::ElideNone);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Picture buttons: the face carries the caption, the button keeps it for the keyboard.
    QPushButton** buttons[] = {&Command1, &Command4, &Command2, &Command3};
    // The pointers are paired with SearchButtons by position, in the order 1, 4, 2, 3. That table
    // must keep this order and hold no more than four entries, or a click would reach the wrong
    // handler.
    for (size_t i = 0; i < SearchButtons.size(); ++i) {
        const SearchButtonPlace& place = SearchButtons[i];
        auto* b = new QPushButton(QString::fromUtf8(place.words), this);
        b->setObjectName(QString::fromLatin1(place.control));
        b->setGeometry(place.x, place.y, place.width, place.height);
        SetButtonPicture(b, AppPath(QString::fromLatin1(place.picture)));
        *buttons[i] = b;
    }

    connect(Text1, &QLineEdit::returnPressed, this, [this] { Text1_KeyPress(13); });
    connect(Command1, &QPushButton::clicked, this, &FindScreen::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FindScreen::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &FindScreen::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &FindScreen::Command4_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });

    // Comes last because InitForm clears Text1 and List1 and fills the drop-down lists, which must
    // all exist by then. It also means the music starts on construction, before the screen is
    // shown.
    Form_Load();
}

QComboBox* FindScreen::addList(const QString& name, int x, int y, int width)
{
    auto* combo = new QComboBox(this);
    combo->setObjectName(name);
    combo->setEditable(false);
    combo->setGeometry(x, y, width, SearchListHeight);
    // InitForm and Choices reach the lists only through this table, so a list left out of it would
    // be neither filled nor searched on.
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
    // Drops a pending trade too, so that a close after a reset does not open the trade screen.
    TradeOnClose = 0;
    RunGuarded(QStringLiteral("Erreur Chargement"), [this] {
        // Each criterion must name a list the constructor built for this table. The blank entry
        // goes in first, so index 0 stands for no criterion and the old choices vanish with the
        // clear.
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
    // Every list is passed on by control name and displayed text, including those still on the
    // blank entry; telling a real criterion from a blank one is left to the search.
    for (auto it = m_lists.constBegin(); it != m_lists.constEnd(); ++it)
        choices.lists.insert(it.key(), it.value()->currentText());
    return choices;
}

QString FindScreen::SelectedPlayer() const
{
    const QListWidgetItem* item = List1->currentItem();
    // Qt tracks the current row apart from the selection, so a row can stay current after it is
    // deselected. That counts as no choice, and the callers then do nothing.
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
    // Cleared before the search runs, so an empty or failed search cannot leave the previous
    // results on screen.
    List1->clear();
    RunGuarded(QStringLiteral("Erreur Recherche"), [this] {
        const std::vector<SearchRow> rows = RunSearch(m_table, Choices());
        if (rows.empty()) {
            MsgBox(QStringLiteral("Vos arguments de recherche n'ont donné aucun résultat."), MsgButtons::OK,
                   QStringLiteral("Aucun résultat"));
            return;
        }
        const QFontMetrics metrics(List1->font());
        // The text is measured at the width the rows really have, less a small margin, because a
        // wrapped row needs its height set by hand. The 1000 is only headroom for the measuring: a
        // text that wraps to 40 pixels gets a row of 42.
        const int room = List1->viewport()->width() - 8;
        for (const SearchRow& row : rows) {
            auto* item = new QListWidgetItem(row.text, List1);
            // The Nom itself, so that the card and the go-get never depend on cutting the text.
            item->setData(Qt::UserRole, row.nom);
            const QRect needed = metrics.boundingRect(QRect(0, 0, room, 1000), Qt::TextWordWrap, row.text);
            item->setSizeHint(QSize(room, needed.height() + 2));
        }
        // Selecting the first result lets the card and go-get buttons work straight after a
        // search.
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
        // The player's row is read first, and when that fails no card opens and CallerTag keeps
        // its value. The tag is set ahead of CreateScreen so that it is in place while the card is
        // being built.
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
    // GoGetPlayer decides and the switch carries out its answer. A refusal shows its message and a
    // contract opens the offer, both leaving the search open; only a trade closes it.
    GoGetResult result;
    RunGuarded(QStringLiteral("Erreur Aller Chercher"), [&] { result = GoGetPlayer(m_table, nom); });
    switch (result.outcome) {
    case GoGetOutcome::Nothing: break;
    case GoGetOutcome::Refused: MsgBox(result.message.text, MsgButtons::OK, result.message.title); break;
    case GoGetOutcome::Trade:
        // Must be set before close(), which runs closeEvent and so Form_Unload, where the flag is
        // read, before it returns.
        TradeOnClose = 1;
        close();
        break;
    case GoGetOutcome::Contract: ShowAtTopLeft(CreateScreen(QStringLiteral("frmOffrirContrat"))); break;
    }
}

void FindScreen::Form_Unload()
{
    // Stopped before the trade screen is created, so that music started by that screen would not
    // be cut off.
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
        // Set before Form_Unload runs, so a close arriving while the trade screen opens goes
        // straight to the base class instead of unloading again.
        m_closed = true;
        Form_Unload();
    }
    QWidget::closeEvent(event);
}
