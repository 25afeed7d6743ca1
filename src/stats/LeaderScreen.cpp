/*
 * Shows the league leaders, skaters or goalies, in a tabbed list with filter lists above it and
 * headings that sort it. The constructor only builds the controls; Form_Load must follow to fill
 * them and show the first list. A heading click and a filter change both go through ApplyOrder,
 * which stores a query built from the current filters and refreshes the list. When a card opened
 * from the list is hidden, eventFilter can run that stored query again.
 */
#include "stats/LeaderScreen.h"
#include "platform/PictureFile.h"

#include "desk/CardProtocol.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/PictureButton.h"
#include "platform/TabListBox.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "stats/StatsLayout.h"
#include "desk/RosterSupport.h"
#include "desk/StaffCommon.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

const char* const kHeadingNames[] = {"lblName", "lblTeam", "lblPos", "lblGames", "lblG",   "lblA",   "lblPTS",
                                     "lblPlusMinus", "lblPIM", "lblPPG", "lblSHG", "lblTG", "lblGWG", "lblShots"};
// Must equal the number of names above and of headingLefts entries, which the constructor reads by
// the same index. That index is also cast to LeaderColumn, so the names must stay in the order of
// that enum.
constexpr int kHeadingCount = 14;

QComboBox* filterList(QWidget* parent, const char* name, int left)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(false);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.75);
    combo->setFont(f);
    combo->setGeometry(left, LeaderFilterTop, LeaderFilterWidth, 24);
    return combo;
}

// Decoded once in the program's life: every opening shows the same picture. Kept as an image, which
// needs nothing of the application when the cache goes at the program's exit.
QPixmap leaderBackground(const QString& path)
{
    static QHash<QString, QImage> decoded;
    if (const auto known = decoded.constFind(path); known != decoded.cend())
        return QPixmap::fromImage(*known);
    const QPixmap picture = LoadPicture(path);
    // A picture that failed to load is not kept, so the next opening tries the file again.
    if (!picture.isNull())
        decoded.insert(path, picture.toImage());
    return picture;
}

}  // namespace

LeaderScreen::LeaderScreen(const QString& name, const QString& caption, bool goalies, int width,
                           const std::vector<int>& headingLefts, const std::vector<int>& stops, QWidget* parent)
    : QWidget(parent), m_goalies(goalies), m_stops(stops)
{
    setObjectName(name);
    setWindowTitle(caption);
    setFixedSize(width, LeadersHeight);
    // The filter titles and the column titles are in the background picture. Painted by the
    // screen rather than by a style sheet, which would make every control a styled one to polish.
    m_background = leaderBackground(AppPath(goalies ? QStringLiteral("\\Images\\Autres\\MeneursGardiens.jpg")
                                                    : QStringLiteral("\\Images\\Autres\\MeneursJoueurs.jpg")));

    int left = 16;
    Combo1 = filterList(this, "Combo1", left);
    left += LeaderFilterStep;
    // The goalie screen has no position list, so the lists after it move one step to the left. The
    // null tests on Combo2 elsewhere rely on it being null there.
    if (!goalies) {
        Combo2 = filterList(this, "Combo2", left);
        left += LeaderFilterStep;
    }
    Combo3 = filterList(this, "Combo3", left);
    left += LeaderFilterStep;
    Combo4 = filterList(this, "Combo4", left);

    const int listLeft = (width - LeaderListWidth) / 2;
    for (int c = 0; c < kHeadingCount; ++c) {
        auto* h = new HeadLabel(QString::fromLatin1(kHeadingNames[c]), this);
        const int l = headingLefts[c];
        // A heading reaches to the left edge of the next one, and the last to the right edge of
        // the list: lefts of 100 and 160 give a width of 60. The lefts must therefore ascend.
        const int r = c + 1 < kHeadingCount ? headingLefts[c + 1] : listLeft + LeaderListWidth;
        h->setGeometry(l, LeaderHeadingTop, r - l, LeaderHeadingHeight);
        QFont f(QStringLiteral("Comic Sans MS"));
        f.setPointSizeF(9.75);
        f.setBold(true);
        h->setFont(f);
        const auto column = static_cast<LeaderColumn>(c);
        // The column is captured by value because the loop variable is gone when the click comes.
        // ApplyOrder guards only its list refresh, so the building of the query is guarded here.
        connect(h, &HeadLabel::clicked, this, [this, column] { RunGuarded(windowTitle(), [&] { ApplyOrder(column); }); });
        Headings.push_back(h);
    }

    List1 = new TabListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(listLeft, LeaderListTop, LeaderListWidth, LeaderListMaxHeight);

    Command1 = new QPushButton(QStringLiteral("Voir la carte"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry((width - LeaderButtonWidth) / 2, LeaderListTop + LeaderListMaxHeight + 24, LeaderButtonWidth,
                          LeaderButtonHeight);
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\BoutonVoirCarte.jpg")));

    for (QComboBox* combo : {Combo1, Combo2, Combo3, Combo4})
        if (combo)
            connect(combo, &QComboBox::currentIndexChanged, this, [this] { FilterClick(); });
    connect(Command1, &QPushButton::clicked, this, &LeaderScreen::Command1_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });
}

void LeaderScreen::Form_Load()
{
    // Done before InitForm runs the first list query, and under a guard of its own.
    RunGuarded(windowTitle(), [] { NormalizeProspectTime(); });
    InitForm();
}

void LeaderScreen::InitForm()
{
    RunGuarded(windowTitle(), [this] {
        // Clearing and filling the lists changes their current index, which calls FilterClick.
        // While this is false those calls return at once; otherwise queries would run on
        // half-filled filters.
        m_ready = false;
        SetListTabStops(List1, m_stops);
        Run.MusicPath = Run.AppFolder + QStringLiteral("\\Musique\\Divers2.mp3");
        PlayMusic();
        for (QComboBox* combo : {Combo1, Combo2, Combo3, Combo4})
            if (combo)
                combo->clear();
        // The clubs in name order; only their names are read.
        Run.QueryText = QStringLiteral("Select Equipe From tblTeam Order By Equipe");
        OpenLeagueQuery(Run.QueryText);
        // The catch-all entry must stay at index 0, which CurrentFilter reads as no club filter.
        QStringList teams{QStringLiteral("Toutes les équipes")};
        for (Recordset& rs = Run.MainRecordset; rs.HasCurrent(); rs.MoveNext())
            teams.append(rs["Equipe"].toString());
        Combo1->addItems(teams);
        if (Combo2)
            Combo2->addItems(LeaderPositions());
        Combo3->addItems(LeaderPeriods());
        Combo4->addItems(LeaderRookieChoices());
        Combo1->setCurrentIndex(0);
        if (Combo2)
            Combo2->setCurrentIndex(0);
        // The only list that may open on something other than its first entry: the starting period
        // depends on the current round.
        Combo3->setCurrentIndex(DefaultLeaderPeriod(Run.CurrentRound));
        Combo4->setCurrentIndex(0);
        m_ready = true;
        ApplyOrder(m_goalies ? GoalieOpeningColumn : SkaterDefaultColumn);
    });
    // Repeated outside the guarded block in case that block was left early; with the flag still
    // false, FilterClick would go on ignoring the lists.
    m_ready = true;
}

LeaderFilter LeaderScreen::CurrentFilter() const
{
    LeaderFilter f;
    // Index 0 is the catch-all and -1 an empty list, and both leave the club blank. The period and
    // rookie choices are passed as indexes, so -1 is raised to 0 for them.
    if (Combo1->currentIndex() > 0)
        f.team = Combo1->currentText();
    if (Combo2 && Combo2->currentIndex() > 0)
        f.position = Combo2->currentText();
    f.rookies = std::max(0, Combo4->currentIndex());
    f.period = std::max(0, Combo3->currentIndex());
    return f;
}

void LeaderScreen::ApplyOrder(LeaderColumn column)
{
    const LeaderFilter filter = CurrentFilter();
    // Must come before UpdateList, which is given no query.
    SetLeaderListQuery(m_goalies ? GoalieLeaderQuery(filter, column) : SkaterLeaderQuery(filter, column));
    UpdateList();
}

void LeaderScreen::FilterClick()
{
    if (!m_ready)
        return;
    // A filter change drops the order picked by a heading click. Skaters return to their opening
    // order, while goalies use a column constant separate from the one used at opening.
    RunGuarded(windowTitle(), [this] { ApplyOrder(m_goalies ? GoalieFilterColumn : SkaterDefaultColumn); });
}

void LeaderScreen::UpdateList()
{
    RunGuarded(windowTitle(), [this] {
        List1->clear();
        // The period comes from the same list as in CurrentFilter, so the figures shown belong to
        // the period the query was built for.
        const QStringList lines = LeaderListLines(m_goalies, std::max(0, Combo3->currentIndex()));
        List1->addItems(lines);
        if (!lines.isEmpty())
            List1->setCurrentRow(0);
        // The list is resized to its number of lines, while the button below keeps the place
        // worked out from the greatest height.
        List1->setFixedHeight(LeaderListHeight(static_cast<int>(lines.size())));
    });
}

void LeaderScreen::VoirCarte()
{
    const QListWidgetItem* item = List1->currentItem();
    if (List1->count() == 0 || !item)
        return;
    RunGuarded(windowTitle(), [&] {
        // The name is taken back out of the line's text, so LeaderLineName depends on how
        // LeaderListLines lays out a line. The screen's own kind decides which card is asked for.
        QWidget* card = ShowPlayerCard(LeaderLineName(item->text()), CallerTags::Leader,
                                       m_goalies ? CardKind::Goalie : CardKind::Skater);
        if (!card)
            return;
        // Once the card has gone the list's query is run again here too, whatever card was shown.
        m_card = card;
        card->installEventFilter(this);
    });
}

bool LeaderScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Acts only while this screen is itself visible, so a card hidden after the leaders have gone
    // runs no query. The filter is removed first, so the same card hiding again does not come back
    // here.
    if (watched == m_card && event->type() == QEvent::Hide && isVisible()) {
        m_card->removeEventFilter(this);
        m_card = nullptr;
        // Another screen may have put its own tag here since the card opened; the list's query is
        // then not run again.
        if (Run.CallerTag == CallerTags::Leader)
            RerunLeaderListQuery();
    }
    // The event is passed on in every case, so the card still handles its own hiding.
    return QWidget::eventFilter(watched, event);
}

void LeaderScreen::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // The shade under the picture is the screen's alone: the controls keep the desk's colours.
    QPainter painter(this);
    // Fills the whole screen first, because the picture is drawn at its own size and may be
    // absent; whatever it does not cover shows this shade.
    painter.fillRect(rect(), QColor(246, 244, 238));
    if (!m_background.isNull())
        painter.drawPixmap(0, 0, m_background);
}

void LeaderScreen::Form_QueryUnload() { StopMusic(); }

void LeaderScreen::closeEvent(QCloseEvent* event)
{
    // Runs on each close event, before the base class handles it.
    Form_QueryUnload();
    QWidget::closeEvent(event);
}
