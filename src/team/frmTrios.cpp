/*
 * Lets the user place the club's players in a grid of four rows by three slots, by drag or
 * keyboard, and saves the grid at each drop. The label texts are the grid's state: EditLine fills
 * them from the league file, and a drop edits a copy, redraws and saves it. DraggedName,
 * DragSource and DragStarted carry a drag from start to drop, source 0 meaning the list.
 * LinesReady stays false while controls are filled, so their change signals neither reload the
 * grid nor write the plan. League work goes through guarded, which tells whether it succeeded.
 */
#include "team/frmTrios.h"

#include "desk/CardProtocol.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "data/TeamRatings.h"
#include "platform/AnimatedPicture.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/PictureFile.h"
#include "platform/TabListBox.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "team/LineBuilder.h"
#include "team/LinePlayerList.h"
#include "desk/StaffCommon.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDrag>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

// Marks a drag as this screen's own. The slots refuse drags without this format, and a drop takes
// the player from DraggedName, not from the data carried.
const QString kDragFormat = QStringLiteral("application/x-orvalis-line-player");
const QString kEmptyPicture = QStringLiteral("\\Images\\Joueurs\\Vide.jpg");

const QString kCampQuestion = QStringLiteral(
    "Voulez-vous éditer vos lignes en étant optimisées pour le camp d'entraînement ? (Si vous cliquez non, elles "
    "seront éditées en étant optimisées comme pour la saison régulière)");
const QString kSeasonQuestion = QStringLiteral("Êtes-vous sûr de vouloir éditer les lignes automatiquement ?");
const QString kBuilderTitle = QStringLiteral("Confirmation Éditer les lignes");

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

QComboBox* makeCombo(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setGeometry(geometry);
    return combo;
}

}  // namespace

frmTrios::frmTrios(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmTrios"));
    setWindowTitle(QStringLiteral("Faire les trios"));
    // The controls are placed by absolute coordinates, so the window has to keep this size.
    setFixedSize(1000, 720);
    // The paper of the desk's pictures, so that the row numbers sit on their own ground.
    setAutoFillBackground(true);
    QPalette paper = palette();
    paper.setColor(QPalette::Window, QColor(246, 244, 238));
    setPalette(paper);
    // The controls must exist before Form_Load, which fills them at once.
    buildControls();
    Form_Load();
}

void frmTrios::buildControls()
{
    Combo1 = makeCombo(this, QStringLiteral("Combo1"), QRect(70, 8, 240, 26));

    // Four rows of three slots: left, middle, right are screen slots 3r+2, 3r+1, 3r+3.
    const int columnX[3] = {80, 190, 300};
    for (int row = 0; row < 4; ++row) {
        const int y = 44 + row * 150;
        // Row 1, for example, sits at y 194 and shows slots 5, 4 and 6 from left to right: the
        // first number of each row is its middle slot.
        const int inRow[3] = {3 * row + 2, 3 * row + 1, 3 * row + 3};
        for (int c = 0; c < 3; ++c) {
            const int n = inRow[c];
            auto* pic = new PictureBox(this);
            pic->setObjectName(QStringLiteral("Picture%1").arg(n));
            pic->setGeometry(columnX[c], y, 90, 100);
            pic->setFrameShape(QFrame::Box);
            pic->setFocusPolicy(Qt::StrongFocus);
            pic->setStyleSheet(QStringLiteral("QLabel:focus { border: 2px solid #3070c0; }"));
            pic->setMouseTracking(true);
            pic->setAcceptDrops(true);
            pic->installEventFilter(this);
            // Stored right after the filter is installed, because eventFilter recognises a slot by
            // comparing this pointer.
            Picture[static_cast<size_t>(n - 1)] = pic;
            QLabel* name = makeLabel(this, QStringLiteral("Label%1").arg(n), EmptySlotName, QRect(columnX[c] - 10, y + 102, 110, 20));
            name->setAlignment(Qt::AlignCenter);
            Label[static_cast<size_t>(n - 1)] = name;
        }
        // The object names continue past the slots: row 0 gets Picture14 and WebBrowser2, row 3
        // gets Picture17 and WebBrowser5. The marker is a child of the holder, so hiding the
        // holder hides both.
        auto* holder = new QWidget(this);
        holder->setObjectName(QStringLiteral("Picture%1").arg(14 + row));
        holder->setGeometry(10, y + 20, 56, 56);
        auto* marker = new AnimatedPicture(holder);
        marker->setObjectName(QStringLiteral("WebBrowser%1").arg(2 + row));
        marker->setGeometry(0, 0, 56, 56);
        RowPicture[static_cast<size_t>(row)] = holder;
        RowWebBrowser[static_cast<size_t>(row)] = marker;
    }

    Combo7 = makeCombo(this, QStringLiteral("Combo7"), QRect(420, 8, 160, 26));
    List1 = new TabListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(420, 62, 570, 330);
    // An item view receives its mouse events on the viewport, so the filter goes there and not on
    // List1 itself.
    List1->viewport()->installEventFilter(this);

    // A title over every column, each as wide as its column: the position's and the eight numeric
    // ones sort the list; the name, height and weight only name their columns.
    const std::vector<int>& stops = ListTabStops();
    // Left edges of the columns: the first starts at 0 and each tab stop opens the next, so n
    // stops make n + 1 columns.
    std::vector<int> titleX{List1->stopX(0)};
    for (int dlu : stops)
        titleX.push_back(List1->stopX(dlu));
    const int listRight = List1->x() + List1->width() - List1->contentsRect().left();
    auto columnTitle = [&](size_t column, const QString& name, const QString& caption) {
        // A column ends where the next begins; the last has no next stop and runs to the inner
        // edge of the list.
        const int right = column + 1 < titleX.size() ? titleX[column + 1] : listRight;
        return makeLabel(this, name, caption, QRect(titleX[column], 40, right - titleX[column], 20));
    };
    lblListName = columnTitle(1, QStringLiteral("lblListName"), QStringLiteral("Nom"));
    lblListHeight = columnTitle(2, QStringLiteral("lblListHeight"), QStringLiteral("Taille"));
    lblListWeight = columnTitle(3, QStringLiteral("lblListWeight"), QStringLiteral("Poids"));
    // The height's column is barely wider than its word: smaller type keeps a gap before the
    // weight's title instead of reading as one word.
    for (QLabel* narrow : {lblListHeight, lblListWeight}) {
        QFont f = narrow->font();
        // The type shrinks by half points until the word leaves 6 pixels free or the size is down
        // to 6 points. In a column 40 pixels wide the word must come down to 34.
        while (f.pointSizeF() > 6 && QFontMetrics(f).horizontalAdvance(narrow->text()) > narrow->width() - 6)
            f.setPointSizeF(f.pointSizeF() - 0.5);
        narrow->setFont(f);
    }
    std::array<QLabel**, 9> headers{&Label13, &Label18, &Label25, &Label28, &Label30,
                                    &Label31, &Label32, &Label33, &Label34};
    for (size_t i = 0; i < headers.size(); ++i) {
        const QString caption = i == 0 ? QStringLiteral("Pos") : DesignHeaderCaptions().at(static_cast<int>(i - 1));
        // Header 0 stands over column 0. The others skip the three text columns, so header 1 lands
        // on column 4 and header 8 on column 11. Combo7_Click finds these labels again by object
        // name, so both must use the names in ListHeaders.
        QLabel* header = columnTitle(i == 0 ? 0 : i + 3, ListHeaders()[i].label, caption);
        header->setCursor(Qt::PointingHandCursor);
        header->setFocusPolicy(Qt::StrongFocus);
        header->installEventFilter(this);
        *headers[i] = header;
    }

    pctDrag = new PictureBox(this);
    pctDrag->setObjectName(QStringLiteral("pctDrag"));
    pctDrag->setGeometry(420, 62, 48, 48);
    pctDrag->hide();

    cmdCard = new QPushButton(QStringLiteral("Carte du joueur"), this);
    cmdCard->setObjectName(QStringLiteral("cmdCard"));
    cmdCard->setGeometry(420, 400, 150, 30);
    Command1 = new QPushButton(QStringLiteral("Lignes automatiques"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(580, 400, 170, 30);

    // The game plan.
    const QString planCaptions[5] = {QStringLiteral("Plan de match"), QStringLiteral("Avantage numérique"),
                                     QStringLiteral("Début de match"), QStringLiteral("Milieu de match"),
                                     QStringLiteral("Fin de match")};
    std::array<QComboBox**, 5> plan{&Combo2, &Combo3, &Combo4, &Combo5, &Combo6};
    // The combos take their object names from GamePlanChoices, and GamePlan_Click looks them up by
    // the same names.
    for (int i = 0; i < 5; ++i) {
        const int y = 444 + i * 40;
        makeLabel(this, QStringLiteral("lblPlan%1").arg(i + 2), planCaptions[i], QRect(420, y, 130, 26));
        *plan[static_cast<size_t>(i)] = makeCombo(this, GamePlanChoices()[static_cast<size_t>(i)].combo, QRect(550, y, 200, 26));
    }

    // The club's ranks.
    const std::pair<QLabel**, const char*> ranks[] = {
        {&lblOffense, "Offensive"}, {&lblDefense, "Défensive"},   {&lblRoughness, "Robustesse"},
        {&lblAge, "Âge"},           {&lblSpirit, "Esprit"},       {&lblProspects, "Prospects"},
        {&lblPotential, "Potentiel"}, {&lblGoalies, "Gardiens"}, {&lblAverage, "Âge moyen"},
    };
    // Runs parallel to the table above: entry i is the object name of the label that ranks[i]
    // points to, so both must keep one order.
    const char* rankNames[] = {"lblOffense", "lblDefense",   "lblRoughness", "lblAge",    "lblSpirit",
                               "lblProspects", "lblPotential", "lblGoalies",  "lblAverage"};
    for (int i = 0; i < 9; ++i) {
        const int y = 440 + i * 22;
        // The captions contain accented letters and need UTF-8 decoding; the object names are
        // plain ASCII.
        makeLabel(this, QStringLiteral("lblRankCaption%1").arg(i), QString::fromUtf8(ranks[i].second),
                  QRect(770, y, 90, 20));
        *ranks[i].first = makeLabel(this, QString::fromLatin1(rankNames[i]), QString(), QRect(860, y, 70, 20));
    }
    Picture13 = new QWidget(this);
    Picture13->setObjectName(QStringLiteral("Picture13"));
    Picture13->setGeometry(930, 440, 64, 64);
    WebBrowser1 = new AnimatedPicture(Picture13);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setGeometry(0, 0, 64, 64);

    // The facts strip across the foot of the screen.
    auto* foot = new QFrame(this);
    // Created before lblFacts so that it lies behind it: later siblings are stacked on top, and
    // the label's own background is transparent.
    foot->setGeometry(0, 672, 1000, 48);
    foot->setStyleSheet(QStringLiteral("background-color: #10243c;"));
    lblFacts = makeLabel(this, QStringLiteral("lblFacts"), QString(), QRect(6, 674, 988, 44));
    // Timer1_Timer cuts the text one character at a time, so Qt must not try to read it as rich
    // text.
    lblFacts->setTextFormat(Qt::PlainText);
    lblFacts->setFont(QFont(QStringLiteral("Comic Sans MS"), 18));
    lblFacts->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(Combo7, &QComboBox::currentIndexChanged, this, [this] { Combo7_Click(); });
    // k is the combo's number and the array starts at 0: Combo4 is plan[2]. GamePlan_Click takes
    // off the same 2.
    for (int k = 2; k <= 6; ++k)
        connect(*plan[static_cast<size_t>(k - 2)], &QComboBox::currentIndexChanged, this, [this, k] { GamePlan_Click(k); });
    // This signal also fires when code changes the row, so a hover over a slot reaches List1_Click
    // through FindinList.
    connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
    connect(cmdCard, &QPushButton::clicked, this, &frmTrios::cmdCard_Click);
    connect(Command1, &QPushButton::clicked, this, &frmTrios::Command1_Click);
    connect(Timer1, &QTimer::timeout, this, &frmTrios::Timer1_Timer);
}

bool frmTrios::guarded(const QString& what, const std::function<void()>& work)
{
    // The name of the step goes in front of the error text. The result matters to
    // Picture_DragDrop, which reads the grid again after a failed save; an early return inside the
    // work counts as success.
    return RunGuarded(QStringLiteral("Erreur Lignes"), work, what + QStringLiteral(" : "));
}

QString frmTrios::SlotName(int slot) const
{
    // Slots are numbered from 1 and the arrays from 0, here and throughout the grid code.
    return Label[static_cast<size_t>(slot - 1)]->text();
}

SlotLabels frmTrios::slotLabels() const
{
    SlotLabels labels;
    for (int n = 1; n <= ScreenSlotCount; ++n)
        labels[static_cast<size_t>(n - 1)] = SlotName(n);
    return labels;
}

QString frmTrios::portrait(const QString& name)
{
    if (name == EmptySlotName)
        return kEmptyPicture;
    // EditLine fills the cache with the whole club, not just the players in the grid, so list
    // drags find their picture too. A name outside it is resolved on the spot.
    auto it = m_pictures.constFind(name);
    return it != m_pictures.constEnd() ? *it : PortraitFallback(name);
}

void frmTrios::showInSlot(int slot, const QString& name)
{
    // Neighbouring name boxes touch: a long name gets smaller type (by half points, not below 6)
    // rather than running into the next slot's name.
    QLabel* label = Label[static_cast<size_t>(slot - 1)];
    // Each call starts again from the form's font, so a short name gets its full size back after a
    // long one. With a label 110 pixels wide, the name may take up to 106.
    QFont f = font();
    while (f.pointSizeF() > 6.0 && QFontMetrics(f).horizontalAdvance(name) > label->width() - 4)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    label->setFont(f);
    label->setText(name);
    Picture[static_cast<size_t>(slot - 1)]->setFile(AppPath(portrait(name)));
}

bool frmTrios::attributesShown() const
{
    return Combo7->currentIndex() == 1;
}

// --- Opening and filling ---

void frmTrios::Form_Load()
{
    Run.LineCardOpen = false;
    // The ratings are computed before InitForm, whose last call, Combo1_Click, goes on to read the
    // club's ranks through UpdateRank.
    guarded(QStringLiteral("Calcul des forces des équipes"), [] { ComputeTeamRatings(); });
    // Lowered before Combo7 is touched: clearing and filling it emits change signals, and
    // Combo7_Click must ignore them.
    LinesReady = false;
    Combo7->clear();
    Combo7->addItems({QStringLiteral("Statistiques"), QStringLiteral("Attributs")});
    Combo7->setCurrentIndex(0);
    InitForm();
}

void frmTrios::InitForm()
{
    // Adding items to an empty combo box selects the first one and emits the change signal. Were
    // the flag still up, filling the plan combos would save that first choice over the stored
    // plan.
    LinesReady = false;
    WebBrowser1->setVisible(true);
    WebBrowser1->setFile(AppPath(Run.AppFolder + QStringLiteral("\\Images\\Animations\\Charte.gif")));

    Combo1->clear();
    Combo1->addItems(LineModeNames());
    Combo1->setCurrentIndex(0);
    LineMode = Combo1->currentText();

    // The stored game plan; a text that is none of a combo's items leaves it unselected.
    std::array<QComboBox*, 5> plan{Combo2, Combo3, Combo4, Combo5, Combo6};
    for (size_t i = 0; i < plan.size(); ++i) {
        plan[i]->clear();
        plan[i]->addItems(GamePlanChoices()[i].items);
        // Undoes the selection made by addItems, so that a club not found or a failed read shows
        // no plan rather than a false one.
        plan[i]->setCurrentIndex(-1);
    }
    guarded(QStringLiteral("Lecture du plan de match"), [&] {
        Recordset team = LeagueConnection()->Query(QStringLiteral("SELECT * FROM tblTeam WHERE Equipe = ? ORDER BY rowid"),
                                                   {Run.UserTeam});
        if (team.IsEOF())
            return;
        for (size_t i = 0; i < plan.size(); ++i)
            plan[i]->setCurrentIndex(plan[i]->findText(team[GamePlanChoices()[i].field].toString(), Qt::MatchExactly));
    });

    Run.MusicPath = Run.AppFolder + QStringLiteral("\\Musique\\EditLines.mp3");
    PlayMusic();

    // The facts have to be read before InitScrolling draws one of them.
    EditTempScroll();
    InitScrolling();
    // Raised before the calls below because Combo1_Click stops short without it. Label30_Click
    // loads the list, sorted by header 4; Combo1_Click then draws the markers, ranks and grid.
    LinesReady = true;
    Label30_Click();
    Combo1_Click();
}

void frmTrios::Form_QueryUnload()
{
    Timer1->stop();
    StopMusic();
}

void frmTrios::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    QWidget::closeEvent(event);
}

// --- The grid ---

void frmTrios::Combo1_Click()
{
    // The mode's name follows the combo even during loading; the redraw alone waits for
    // LinesReady.
    LineMode = Combo1->currentText();
    if (!LinesReady)
        return;
    const auto markers = RowMarkers(LineModeFromName(LineMode));
    for (size_t r = 0; r < markers.size(); ++r) {
        // An empty picture name hides the row's marker; the slots of the row are handled
        // separately in UpdateVisible.
        const bool shown = !markers[r].picture.isEmpty();
        RowPicture[r]->setVisible(shown);
        if (!shown)
            continue;
        RowWebBrowser[r]->setFile(AppPath(Run.AppFolder + QStringLiteral("\\Images\\Animations\\") + markers[r].picture));
        RowPicture[r]->setToolTip(markers[r].tooltip);
        RowWebBrowser[r]->setToolTip(markers[r].tooltip);
    }
    UpdateVisible();
    EditLine();
}

void frmTrios::UpdateVisible()
{
    UpdateRank();
    // The member LineMode, a string, hides the enum of the same name inside the class, hence the
    // leading colons.
    const ::LineMode mode = LineModeFromName(LineMode);
    for (int n = 1; n <= ScreenSlotCount; ++n) {
        // A value of 0 means that the slot has no place in this mode. PlaceSelectedPlayer relies
        // on the visibility set here to refuse such slots.
        const bool shown = SlotValue(mode, n) != 0;
        Picture[static_cast<size_t>(n - 1)]->setVisible(shown);
        Label[static_cast<size_t>(n - 1)]->setVisible(shown);
    }
}

void frmTrios::EditLine()
{
    const ::LineMode mode = LineModeFromName(LineMode);
    const QString field = LineModeField(mode);
    // Every slot starts empty, so that no name left from another mode is saved by the next drop.
    for (int n = 1; n <= ScreenSlotCount; ++n)
        showInSlot(n, EmptySlotName);
    guarded(QStringLiteral("Lecture des lignes"), [&] {
        Recordset club = LeagueConnection()->Query(
            QStringLiteral("SELECT * FROM tblJoueurs WHERE Equipe = ? ORDER BY Overall DESC, rowid"), {Run.UserTeam});
        m_pictures.clear();
        for (; !club.IsEOF(); club.MoveNext()) {
            const QString nom = club[QStringLiteral("Nom")].toString();
            // Entered before showInSlot, which looks the portrait up in this cache.
            m_pictures.insert(nom, PortraitFallback(nom));
            // Of two skaters holding one value, the later (lower Overall) is shown.
            const int slot = ScreenSlotForValue(mode, club[field].toInt());
            // 0 means that the stored value belongs to no slot of this mode, so the player is left
            // out of the grid.
            if (slot)
                showInSlot(slot, nom);
        }
    });
}

void frmTrios::FindinList()
{
    // The first row with the name wins, and without a match the selection stays where it was. A
    // change of row runs List1_Click, with its sound and tooltip.
    for (int i = 0; i < List1->count(); ++i) {
        if (ListLineName(List1->item(i)->text()) == HoveredName) {
            List1->setCurrentRow(i);
            return;
        }
    }
}

void frmTrios::Picture_MouseMove(int Index)
{
    // While a card is open, moving over the slots changes neither the selection nor the names held
    // for a drag.
    if (Run.LineCardOpen)
        return;
    HoveredName = SlotName(Index);
    DraggedName = HoveredName;
    FindinList();
}

void frmTrios::Picture_DragOver(int Index)
{
    // The first drag-over of a drag comes from its source slot.
    if (DragStarted)
        return;
    // Dragging from slot 4 across 5 to 6, the press on 4 records source 4 and raises the flag, so
    // the calls for 5 and 6 return above. A drag from the list has already raised it with source
    // 0.
    DraggedName = SlotName(Index);
    HoveredName = DraggedName;
    DragSource = Index;
    DragStarted = true;
}

bool frmTrios::List1_MouseDown(const QPoint& pos)
{
    QListWidgetItem* item = List1->itemAt(pos);
    return item && beginListDrag(List1->row(item), pos.y());
}

bool frmTrios::beginListDrag(int row, int pressY)
{
    // On false the drag fields are untouched, so the callers start or drop nothing.
    QListWidgetItem* item = List1->item(row);
    if (!item || item->text().isEmpty())
        return false;
    const QString line = item->text();
    const ::LineMode mode = LineModeFromName(LineMode);
    // A list line begins with the position, and a leading D marks a defenceman. The attack mode
    // refuses these, the defence mode takes nobody else, and the other modes accept both.
    const bool defenceman = line.startsWith(QLatin1Char('D'));
    if ((mode == ::LineMode::Attack && defenceman) || (mode == ::LineMode::Defence && !defenceman))
        return false;
    DraggedName = ListLineName(line);
    HoveredName = DraggedName;
    // Slots start at 1, so 0 tells Picture_DragDrop that the player comes from the list.
    DragSource = 0;
    DragStarted = true;
    const int letter = List1->fontMetrics().height() / 2;
    pctDrag->move(List1->x(), List1->y() + pressY - letter);
    pctDrag->setFile(AppPath(portrait(DraggedName)));
    return true;
}

void frmTrios::PlaceSelectedPlayer(int slot)
{
    // The keyboard's way to the same result: it begins a list drag for the selected row and drops
    // it at once, so the position rule and the saving are shared with the mouse. No selection or a
    // hidden slot does nothing.
    const int row = List1->currentRow();
    if (row < 0 || !Picture[static_cast<size_t>(slot - 1)]->isVisible())
        return;
    if (beginListDrag(row, List1->visualItemRect(List1->item(row)).center().y()))
        Picture_DragDrop(slot);
}

void frmTrios::Picture_DragDrop(int Index)
{
    DropSlot = Index;
    SlotLabels labels = slotLabels();
    const SlotLabels before = labels;
    // Changes the copy in place and returns the name that had to make way. Comparing with the
    // earlier state then limits the redraw to the slots that changed, plus the drop slot.
    DisplacedName = ApplyDropToGrid(labels, DropSlot, DraggedName, DragSource);
    for (int n = 1; n <= ScreenSlotCount; ++n)
        if (labels[static_cast<size_t>(n - 1)] != before[static_cast<size_t>(n - 1)] || n == DropSlot)
            showInSlot(n, labels[static_cast<size_t>(n - 1)]);
    DragStarted = false;

    const ::LineMode mode = LineModeFromName(LineMode);
    // An exchange is needed when a player from the list pushes somebody out. For a move between
    // slots, or a drop on an empty slot, saving the grid is enough.
    const bool fromList = DragSource == 0 && DisplacedName != EmptySlotName;
    const QString dragged = DraggedName;
    const QString displaced = DisplacedName;
    const bool saved = guarded(QStringLiteral("Enregistrement des lignes"), [&] {
        // The exchange and the grid's new values are one change.
        LeagueTransaction transaction;
        if (fromList)
            TransferFromList(mode, dragged, displaced);
        if (LinesReady)
            SaveGrid(mode, labels, Run.UserTeam);
    });
    // A drop that could not be written leaves the league file as it was: show that again.
    if (!saved)
        EditLine();
    // Replays the hover, so that the list selects the player now in the slot unless a card is
    // open.
    Picture_MouseMove(Index);
}

// --- The automatic builder ---

void frmTrios::Command1_Click()
{
    // Below round 8 there are three answers: Yes builds for the camp, No builds as for the regular
    // season, and Cancel changes nothing. From round 8 on there is one kind of build, and it needs
    // a Yes.
    if (Run.CurrentRound < 8) {
        const MsgAnswer answer = MsgBox(kCampQuestion, MsgButtons::YesNoCancel, kBuilderTitle);
        if (answer == MsgAnswer::Yes)
            AutoUserLineCamp();
        else if (answer == MsgAnswer::No)
            AutoUserLineCampOverall();
    } else if (MsgBox(kSeasonQuestion, MsgButtons::YesNo, kBuilderTitle) == MsgAnswer::Yes) {
        AutoUserLine();
    }
}

void frmTrios::runBuilder(int kind)
{
    // InitForm runs whether the build succeeded or not. It reads the list, grid, ranks and plan
    // again, and puts the mode back to its first entry.
    guarded(QStringLiteral("Composition automatique des lignes"), [kind] { BuildUserLines(static_cast<LineBuild>(kind)); });
    InitForm();
}

void frmTrios::AutoUserLine()
{
    runBuilder(static_cast<int>(LineBuild::Season));
}

void frmTrios::AutoUserLineCamp()
{
    runBuilder(static_cast<int>(LineBuild::Camp));
}

void frmTrios::AutoUserLineCampOverall()
{
    runBuilder(static_cast<int>(LineBuild::CampOverall));
}

// --- The facts strip ---

void frmTrios::EditTempScroll()
{
    // Cleared first, so that a failed read leaves empty entries and not those of an earlier load.
    Facts = {};
    guarded(QStringLiteral("Lecture des faits"), [this] { Facts = BuildLineFacts(Run.UserTeam, Run.CurrentRound); });
}

void frmTrios::InitScrolling()
{
    const int entry = DrawFactEntry();
    // Entries count from 1 and the array from 0. The clamp keeps a number out of range inside the
    // table: 0 gives the first entry, 25 the twentieth.
    lblFacts->setText(StripText(Facts[static_cast<size_t>(std::clamp(entry, 1, 20) - 1)]));
    Timer1->start(100);
}

void frmTrios::Timer1_Timer()
{
    // Each tick, a tenth of a second, drops the first character: \"ABC\" becomes \"BC\", then
    // \"C\", and the next tick draws a new entry. A strip of 120 characters therefore lasts about
    // 12 seconds.
    const QString text = lblFacts->text();
    // An empty entry (a club with too few skaters) is drawn again at the next tick.
    if (text.size() <= 1)
        InitScrolling();
    else
        lblFacts->setText(text.mid(1));
}

// --- The list, its headers, ranks, game plan and card ---

void frmTrios::sortBy(int header)
{
    guarded(QStringLiteral("Lecture de la liste des joueurs"), [&] {
        OpenLeagueQuery(ListQuerySql(Run.CurrentRound, ListSortOrder(header, attributesShown(), Run.CurrentRound)),
                        {Run.UserTeam});
        // The query reports failure through this text. Throwing it hands the error to guarded and
        // skips LoadList, so the list on screen stays as it was.
        if (!Run.LastQueryError.isEmpty())
            throw DbError(Run.LastQueryError);
        LoadList();
    });
}

void frmTrios::LoadList()
{
    // Clearing a list with a selected row changes the current row; the flag keeps List1_Click from
    // reading a player for that.
    m_filling = true;
    List1->clear();
    SetListTabStops(List1, ListTabStops());
    const bool attributes = attributesShown();
    for (; !Run.MainRecordset.IsEOF(); Run.MainRecordset.MoveNext())
        List1->addItem(ListLine(Run.MainRecordset, attributes, Run.CurrentRound));
    m_filling = false;
    // Done with the flag down, so that List1_Click runs once for the first player and sets the
    // tooltip.
    if (List1->count() > 0)
        List1->setCurrentRow(0);
}

void frmTrios::List1_Click()
{
    if (m_filling)
        return;
    QListWidgetItem* item = List1->currentItem();
    if (!item || item->text().isEmpty())
        return;
    const QString name = ListLineName(item->text());
    guarded(QStringLiteral("Lecture du joueur"), [&] {
        // Uses the second recordset, leaving the rows of the list query in Run.MainRecordset
        // alone.
        OpenLeagueQuery2(QStringLiteral("SELECT * FROM tblJoueurs WHERE Nom = ? ORDER BY rowid LIMIT 1"), {name});
        Recordset& player = Run.SecondRecordset;
        if (player.IsEOF())
            return;
        const int emotion = player[QStringLiteral("Emotion")].toInt();
        const QString effect = MoodEffect(emotion);
        // Emotion 0 silences the effect. Another value without an effect of its own starts nothing
        // and lets a sound already playing go on.
        if (emotion == 0) {
            StopSoundEffect();
        } else if (!effect.isEmpty()) {
            Run.EffectPath = Run.AppFolder + effect;
            PlaySoundEffect();
        }
        List1->setToolTip(AttributeTooltip(player));
    });
}

void frmTrios::Combo7_Click()
{
    if (!LinesReady)
        return;
    const bool attributes = attributesShown();
    // Starts at 1 because the position header reads the same in both views.
    for (size_t i = 1; i < ListHeaders().size(); ++i) {
        const ListHeader& h = ListHeaders()[i];
        QLabel* header = findChild<QLabel*>(h.label);
        header->setText(attributes ? h.attrCaption : h.statCaption);
        header->setToolTip(attributes ? h.attrTooltip : h.statTooltip);
    }
    // The rows must be built again for the other view. The sort goes back to header 4, whichever
    // header was used before.
    Label30_Click();
}

// The numbers 0 to 8 follow the order in which buildControls creates the headers, so the two lists
// must change together.
void frmTrios::Label13_Click() { sortBy(0); }
void frmTrios::Label18_Click() { sortBy(1); }
void frmTrios::Label25_Click() { sortBy(2); }
void frmTrios::Label28_Click() { sortBy(3); }
void frmTrios::Label30_Click() { sortBy(4); }
void frmTrios::Label31_Click() { sortBy(5); }
void frmTrios::Label32_Click() { sortBy(6); }
void frmTrios::Label33_Click() { sortBy(7); }
void frmTrios::Label34_Click() { sortBy(8); }

void frmTrios::UpdateRank()
{
    guarded(QStringLiteral("Lecture des rangs"), [this] {
        Recordset team = LeagueConnection()->Query(QStringLiteral("SELECT * FROM tblTeam WHERE Equipe = ? ORDER BY rowid"),
                                                   {Run.UserTeam});
        // A club without a row keeps the texts already shown.
        if (team.IsEOF())
            return;
        const std::pair<QLabel*, const char*> ranks[] = {
            {lblOffense, "OffenseRank"},     {lblDefense, "DefenseRank"},     {lblRoughness, "RoughnessRank"},
            {lblSpirit, "SpiritRank"},       {lblAge, "AgeRank"},             {lblProspects, "ProspectsRank"},
            {lblPotential, "PotentialRank"}, {lblGoalies, "GoaliesRank"},
        };
        for (const auto& [label, field] : ranks)
            label->setText(RankText(team[QString::fromLatin1(field)].toInt()));
        // The Age field is the average itself, while AgeRank above fills lblAge.
        lblAverage->setText(AverageAgeText(team[QStringLiteral("Age")].toDouble()));
    });
}

void frmTrios::GamePlan_Click(int combo)
{
    if (!LinesReady)
        return;
    const GamePlanChoice& choice = GamePlanChoices()[static_cast<size_t>(combo - 2)];
    auto* box = findChild<QComboBox*>(choice.combo);
    if (!box || box->currentIndex() < 0)
        return;
    // The item's text is what gets stored, and InitForm selects it again by exact match. Rewording
    // an item would leave plans saved under the old text unselected.
    const QString text = box->currentText();
    guarded(QStringLiteral("Enregistrement du plan de match"),
            [&] { WriteGamePlan(Run.UserTeam, choice.field, text); });
}

void frmTrios::cmdCard_Click()
{
    QListWidgetItem* item = List1->currentItem();
    if (!item || item->text().isEmpty())
        return;
    // Without a card shown the hover stays on. Set once the card is up: a card closing first clears it.
    if (ShowPlayerCard(ListLineName(item->text()), CallerTags::Trios, CardKind::Skater))
        Run.LineCardOpen = true;
}

// --- Pointer and keyboard events of the slots, the list and the headers ---

void frmTrios::startDrag(QWidget* source, const QPixmap& pixmap)
{
    // exec below runs its own event loop until the button is released, and the form may be
    // destroyed in that time. The pointer then turns null and the flag is not touched.
    QPointer<frmTrios> self(this);
    auto* drag = new QDrag(source);
    auto* mime = new QMimeData;
    mime->setData(kDragFormat, DraggedName.toUtf8());
    // The drag takes ownership of the data, and Qt disposes of the drag itself once it has ended.
    drag->setMimeData(mime);
    if (!pixmap.isNull())
        drag->setPixmap(pixmap.scaled(48, 48, Qt::KeepAspectRatio));
    drag->exec(Qt::MoveAction);
    // Released anywhere but on a slot: this drag's source is forgotten, so the next drag records its own.
    if (self)
        self->DragStarted = false;
}

bool frmTrios::eventFilter(QObject* watched, QEvent* event)
{
    for (int n = 1; n <= ScreenSlotCount; ++n) {
        PictureBox* pic = Picture[static_cast<size_t>(n - 1)];
        if (watched != pic)
            continue;
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* me = static_cast<QMouseEvent*>(event);
            // A drag from a slot begins with the press itself, without the minimum distance asked
            // of a list drag.
            if (me->button() == Qt::LeftButton) {
                Picture_DragOver(n);  // the source slot's own drag-over
                startDrag(pic, pic->pixmap());
                return true;
            }
            break;
        }
        case QEvent::MouseMove:
            // The slots track the mouse, so moves arrive with no button held, and those are the
            // ones that count as hovering.
            if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)
                Picture_MouseMove(n);
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                PlaceSelectedPlayer(n);
                return true;
            }
            break;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both. The enter
            // event must be accepted, or Qt sends the slot neither moves nor the drop.
            auto* de = static_cast<QDragMoveEvent*>(event);
            if (!de->mimeData()->hasFormat(kDragFormat))
                return false;
            Picture_DragOver(n);
            de->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* de = static_cast<QDropEvent*>(event);
            if (!de->mimeData()->hasFormat(kDragFormat))
                return false;
            de->acceptProposedAction();
            // Runs while startDrag is still inside exec, so the name and source recorded at the
            // start are still in place.
            Picture_DragDrop(n);
            return true;
        }
        default:
            break;
        }
        return false;
    }

    if (watched == List1->viewport()) {
        // The viewport also receives paint, resize, wheel and drag events: only mouse events are read as such.
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
            return false;
        auto* me = static_cast<QMouseEvent*>(event);
        if (type == QEvent::MouseButtonPress && me->button() == Qt::LeftButton) {
            // Only the point is kept here and the event passes on, so that a plain click still
            // selects its row.
            m_listPress = me->position().toPoint();
            m_listPressed = true;
        } else if (type == QEvent::MouseButtonRelease) {
            m_listPressed = false;
        } else if (type == QEvent::MouseMove && m_listPressed && (me->buttons() & Qt::LeftButton)
                   && (me->position().toPoint() - m_listPress).manhattanLength() >= QApplication::startDragDistance()) {
            // With a start distance of 10, a move of 6 across and 5 down makes 11 and begins the
            // drag. The press is forgotten first, since the drag takes over the mouse and the
            // release may not arrive here.
            m_listPressed = false;
            // The press point decides the row, not the pointer's present place, which may already
            // be over a neighbour.
            if (List1_MouseDown(m_listPress))
                startDrag(List1, LoadPicture(AppPath(portrait(DraggedName))));
            return true;
        }
        return false;
    }

    using Click = void (frmTrios::*)();
    const std::pair<QLabel*, Click> headers[] = {
        {Label13, &frmTrios::Label13_Click}, {Label18, &frmTrios::Label18_Click}, {Label25, &frmTrios::Label25_Click},
        {Label28, &frmTrios::Label28_Click}, {Label30, &frmTrios::Label30_Click}, {Label31, &frmTrios::Label31_Click},
        {Label32, &frmTrios::Label32_Click}, {Label33, &frmTrios::Label33_Click}, {Label34, &frmTrios::Label34_Click},
    };
    for (const auto& [header, click] : headers) {
        if (watched != header)
            continue;
        if (event->type() == QEvent::MouseButtonRelease) {
            (this->*click)();
            return true;
        }
        // A header can hold the focus, and these keys then sort just as a click does.
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                (this->*click)();
                return true;
            }
        }
        return false;
    }
    return QWidget::eventFilter(watched, event);
}
