/*
 * Lets the user plan goalies for the coming games and swap starter with backup, writing each
 * change to the league data as it is made. Form_Load puts the stored order and plan in order, then
 * InitForm fills the game slots, the two statistics rows and the scrolling strip. The widgets
 * themselves hold the state: the selected row is read back from its text colour, and the plan is
 * written from the slot captions. A drag runs from a name label through DraggedGoalie to
 * Picture_DragDrop, which changes the caption and then calls UpdateSchedule.
 */
#include "team/frmScheduleGoalie.h"

#include "desk/CardProtocol.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "platform/PictureButton.h"
#include "desk/CareerEndScreen.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "platform/PictureFile.h"
#include "team/GoalieFacts.h"
#include "team/GoaliePlan.h"
#include "team/GoalieScheduleControls.h"

#include <QCloseEvent>
#include <QDrag>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

// Layout figures are in twips, at 15 to the pixel (1440 per inch at 96 dpi). The division is
// whole: 375 gives 25 pixels, and a remainder would be dropped.
constexpr int frmScheduleGoalieTw(int twips) { return twips / 15; }

// These colours are more than looks: the selected row is found by comparing a label's text colour
// with kSelected. Giving a row label this green for another reason would make it count as
// selected.
const QColor kSelected(0, 255, 0);
const QColor kUnselected(Qt::white);

// Left edges of the statistics columns, in twips: Nom, Matchs, Min, V, D, DP, DF, MBA, PCT, BL, Tirs.
constexpr std::array<int, 11> kColumnLefts{2400, 4200, 5040, 5760, 6120, 6480, 6960, 7440, 8160, 8760, 9240};
constexpr int kRow1Top = 570;
constexpr int kRow2Top = 960;
constexpr int kSlotLeft = 120;
// Slot k starts at 120 + 1440 * (k - 1) twips. Slot 8 starts at 10200 and, with its 1200-wide
// caption, ends at 11400, which is exactly the form's width; a wider step would push it off the
// edge.
constexpr int kSlotStep = 1440;

// Sets the colour in the palette and not by style sheet, because isSelectedColour reads it back
// from the palette.
void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

bool isSelectedColour(const QLabel* label) { return label->palette().color(QPalette::WindowText) == kSelected; }

void reportFailure(const QString& what, const DbError& e)
{
    MsgBox(what + QStringLiteral("\r\n") + e.message(), MsgButtons::OK, QStringLiteral("Erreur Gardiens"));
}

// A game's goalie is named in a narrow box: a long name gets smaller type (by half points, not
// below 6) rather than being cut at the box's edges.
void frmScheduleGoalieSlotName(QLabel* slot, const QString& name)
{
    // Starts from the parent's font and not the slot's own, so a slot shrunk for a long name
    // returns to full size when a shorter one follows. For an 80-pixel slot the name has to fit in
    // 74.
    QFont f = slot->parentWidget()->font();
    f.setBold(true);
    while (f.pointSizeF() > 6.0 && QFontMetrics(f).horizontalAdvance(name) > slot->width() - 6)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    slot->setFont(f);
    slot->setText(name);
}

QString coachChoicePicture() { return AppPath(QStringLiteral("\\Images\\Joueurs\\CoachChoice.jpg")); }

}  // namespace

frmScheduleGoalie::frmScheduleGoalie(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmScheduleGoalie"));
    setWindowTitle(QStringLiteral("Scheduler les gardiens"));
    setFixedSize(frmScheduleGoalieTw(11400), frmScheduleGoalieTw(6700));
    setAutoFillBackground(true);
    QPalette bg = palette();
    bg.setColor(QPalette::Window, QColor(16, 24, 48));
    setPalette(bg);
    // The background picture carries the column heads, the swap marks and the slots' title. It is
    // painted rather than set by a style sheet, which would override the rows' colours.
    m_background = LoadPicture(AppPath(QStringLiteral("\\Images\\Autres\\FondGardiens.jpg")));

    Picture9 = new QLabel(this);
    Picture9->setObjectName(QStringLiteral("Picture9"));
    Picture9->setGeometry(frmScheduleGoalieTw(120), frmScheduleGoalieTw(120), frmScheduleGoalieTw(2160), frmScheduleGoalieTw(1200));
    Label11 = new QLabel(this);
    Label11->setObjectName(QStringLiteral("Label11"));
    Label11->setGeometry(frmScheduleGoalieTw(240), frmScheduleGoalieTw(480), frmScheduleGoalieTw(1800), frmScheduleGoalieTw(300));

    QFont rowFont(QStringLiteral("Comic Sans MS"));
    rowFont.setPointSizeF(9.75);
    rowFont.setBold(true);
    const QStringList rowNames = {QStringLiteral("Nom"), QStringLiteral("Matchs"), QStringLiteral("Min"),
                                  QStringLiteral("V"),   QStringLiteral("D"),      QStringLiteral("DP"),
                                  QStringLiteral("DF"),  QStringLiteral("MBA"),    QStringLiteral("PCT"),
                                  QStringLiteral("BL"),  QStringLiteral("Tirs")};
    // Label numbers of each column, row 1 and row 2.
    constexpr std::array<int, 11> row1Numbers{21, 22, 26, 23, 24, 25, 27, 28, 29, 30, 31};
    // Label numbers do not follow the column order: the third column, Min, is label 26 in row 1
    // and 37 in row 2, while V, D and DP are 23 to 25 and 34 to 36.
    constexpr std::array<int, 11> row2Numbers{32, 33, 37, 34, 35, 36, 38, 39, 40, 41, 42};
    std::array<GoalieRowLabel*, 11> r1{}, r2{};
    for (int c = 0; c < 11; ++c) {
        // A column reaches to the next one's left edge, so Matchs is 5040 - 4200 = 840 twips, or
        // 56 pixels. The last column has no neighbour and takes 800.
        const int width = c == 0 ? 1800 : (c + 1 < 11 ? kColumnLefts[c + 1] - kColumnLefts[c] : 800);
        for (int row = 1; row <= 2; ++row) {
            auto* l = new GoalieRowLabel(this);
            const int number = row == 1 ? row1Numbers[c] : row2Numbers[c];
            l->setObjectName(QStringLiteral("Label%1").arg(number));
            l->setText(rowNames[c]);
            l->setFont(rowFont);
            l->setGeometry(frmScheduleGoalieTw(kColumnLefts[c]), frmScheduleGoalieTw(row == 1 ? kRow1Top : kRow2Top), frmScheduleGoalieTw(width), frmScheduleGoalieTw(300));
            if (c > 0)
                l->setAlignment(Qt::AlignCenter);
            setTextColour(l, kUnselected);
            // Every label of a row reports only its row number, so a click on any column selects
            // the whole row.
            connect(l, &GoalieRowLabel::clicked, this, [this, row] { Label_Click(row); });
            connect(l, &GoalieRowLabel::doubleClicked, this, [this, row] { Label_DblClick(row); });
            (row == 1 ? r1 : r2)[c] = l;
        }
    }
    // r1 and r2 are in column order. This mapping has to agree with the number arrays above, which
    // gave the object names, and with row1() and row2(), which rebuild the same order.
    Label21 = r1[0]; Label22 = r1[1]; Label26 = r1[2]; Label23 = r1[3]; Label24 = r1[4]; Label25 = r1[5];
    Label27 = r1[6]; Label28 = r1[7]; Label29 = r1[8]; Label30 = r1[9]; Label31 = r1[10];
    Label32 = r2[0]; Label33 = r2[1]; Label37 = r2[2]; Label34 = r2[3]; Label35 = r2[4]; Label36 = r2[5];
    Label38 = r2[6]; Label39 = r2[7]; Label40 = r2[8]; Label41 = r2[9]; Label42 = r2[10];
    // Only the two name labels start a drag. The press comes first and records the goalie that
    // startDrag will use.
    connect(Label21, &GoalieRowLabel::pressed, this, &frmScheduleGoalie::Label21_MouseDown);
    connect(Label32, &GoalieRowLabel::pressed, this, &frmScheduleGoalie::Label32_MouseDown);
    connect(Label21, &GoalieRowLabel::dragRequested, this, &frmScheduleGoalie::startDrag);
    connect(Label32, &GoalieRowLabel::dragRequested, this, &frmScheduleGoalie::startDrag);

    Label43 = new GoalieRowLabel(this);
    Label43->setObjectName(QStringLiteral("Label43"));
    Label43->setGeometry(frmScheduleGoalieTw(10080), frmScheduleGoalieTw(480), frmScheduleGoalieTw(375), frmScheduleGoalieTw(255));
    connect(Label43, &GoalieRowLabel::clicked, this, &frmScheduleGoalie::Label43_Click);
    Label44 = new GoalieRowLabel(this);
    Label44->setObjectName(QStringLiteral("Label44"));
    Label44->setGeometry(frmScheduleGoalieTw(10080), frmScheduleGoalieTw(1080), frmScheduleGoalieTw(375), frmScheduleGoalieTw(255));
    connect(Label44, &GoalieRowLabel::clicked, this, &frmScheduleGoalie::Label44_Click);

    Command1 = new QPushButton(QStringLiteral("Fiche du gardien"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(frmScheduleGoalieTw(2280), frmScheduleGoalieTw(1440), frmScheduleGoalieTw(7200), frmScheduleGoalieTw(600));
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\BoutonFicheGardien.jpg")));
    connect(Command1, &QPushButton::clicked, this, &frmScheduleGoalie::Command1_Click);

    QFont slotFont = font();
    slotFont.setBold(true);
    for (int k = 1; k <= 8; ++k) {
        const int left = kSlotLeft + kSlotStep * (k - 1);
        // The caption is data as well as display: UpdateSchedule stores the text of these labels
        // as the plan. Any other wording put here would be written as a goalie's name.
        auto* b = new QLabel(kGoalieEmptySlot, this);
        b->setObjectName(QStringLiteral("LabelB%1").arg(k));
        b->setGeometry(frmScheduleGoalieTw(left), frmScheduleGoalieTw(2520), frmScheduleGoalieTw(1200), frmScheduleGoalieTw(240));
        b->setFont(slotFont);
        b->setAlignment(Qt::AlignCenter);
        b->setStyleSheet(QStringLiteral("QLabel { color: white; background: black; border: 1px solid white; }"));
        LabelB[k - 1] = b;

        auto* p = new GoalieDropPicture(this);
        p->setObjectName(QStringLiteral("Picture%1").arg(k));
        p->setGeometry(frmScheduleGoalieTw(left), frmScheduleGoalieTw(2760), frmScheduleGoalieTw(975), frmScheduleGoalieTw(1455));
        connect(p, &GoalieDropPicture::dropped, this, [this, k] { Picture_DragDrop(k); });
        connect(p, &GoalieDropPicture::doubleClicked, this, [this, k] { Picture_DblClick(k); });
        // Clearing by request shares the double-click handler, so both ways give the game back to
        // the coach.
        connect(p, &GoalieDropPicture::clearRequested, this, [this, k] { Picture_DblClick(k); });
        connect(p, &GoalieDropPicture::assignRequested, this, [this, k] {
            // The keyboard's way of the drag: the selected row's goalie goes to this game.
            DraggedGoalie = SelectedRow() == 2 ? Label32->text() : Label21->text();
            Picture_DragDrop(k);
        });
        Picture[k - 1] = p;

        auto* img = new PictureBox(this);
        img->setObjectName(QStringLiteral("Image%1").arg(k));
        img->setGeometry(frmScheduleGoalieTw(left), frmScheduleGoalieTw(4320), frmScheduleGoalieTw(975), frmScheduleGoalieTw(975));
        // Tracking delivers mouse moves with no button held, and the event filter turns them into
        // Image_MouseMove, which sets the tooltip.
        img->setMouseTracking(true);
        img->installEventFilter(this);
        Image[k - 1] = img;

        auto* home = new QLabel(this);
        home->setObjectName(QStringLiteral("Label%1").arg(k));
        home->setGeometry(frmScheduleGoalieTw(left), frmScheduleGoalieTw(5400), frmScheduleGoalieTw(1200), frmScheduleGoalieTw(255));
        setTextColour(home, kUnselected);
        Label[k - 1] = home;

        // Slots start hidden and InitForm shows those that have a game, so near the season's end
        // the unused ones stay out of sight.
        for (QWidget* w : {static_cast<QWidget*>(b), static_cast<QWidget*>(p), static_cast<QWidget*>(img),
                           static_cast<QWidget*>(home)})
            w->setVisible(false);
    }

    lblFacts = new QLabel(QStringLiteral("lblFacts"), this);
    lblFacts->setObjectName(QStringLiteral("lblFacts"));
    QFont factsFont(QStringLiteral("Comic Sans MS"));
    factsFont.setPointSize(18);
    lblFacts->setFont(factsFont);
    lblFacts->setGeometry(frmScheduleGoalieTw(240), frmScheduleGoalieTw(6080), width() - frmScheduleGoalieTw(480), frmScheduleGoalieTw(480));
    setTextColour(lblFacts, kUnselected);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &frmScheduleGoalie::Timer1_Timer);

    // Never shown: its size bounds the portrait drawn under the pointer in startDrag, and
    // nameMouseDown moves it.
    pctDrag = new QLabel(this);
    pctDrag->setObjectName(QStringLiteral("pctDrag"));
    pctDrag->setGeometry(frmScheduleGoalieTw(240), frmScheduleGoalieTw(240), frmScheduleGoalieTw(1095), frmScheduleGoalieTw(1455));
    pctDrag->setVisible(false);

    // Runs last because it fills the labels, slots and timer created above.
    Form_Load();
}

// In column order, not label order: UpdateList1 pairs caption c with element c, so a reordering
// here would put figures under the wrong heads.
std::array<GoalieRowLabel*, 11> frmScheduleGoalie::row1() const
{
    return {Label21, Label22, Label26, Label23, Label24, Label25, Label27, Label28, Label29, Label30, Label31};
}

std::array<GoalieRowLabel*, 11> frmScheduleGoalie::row2() const
{
    return {Label32, Label33, Label37, Label34, Label35, Label36, Label38, Label39, Label40, Label41, Label42};
}

// The bench order and the plan are brought up to date before InitForm reads them. Both steps share
// one try, so if the renumbering fails the plan reset is skipped too.
void frmScheduleGoalie::Form_Load()
{
    try {
        RenumberGoalieBench();
        ResetStaleGoaliePlan();
    } catch (const DbError& e) {
        // The screen still shows the goalies as they stand.
        reportFailure(QStringLiteral("L'ordre des gardiens n'a pas pu être mis à jour."), e);
    }
    InitForm();
}

void frmScheduleGoalie::InitForm()
{
    StartScreenMusic(QStringLiteral("\\Musique\\Gardiens.mp3"));
    // The facts have to be built before InitScrolling picks one of them.
    EditTempScroll();
    InitScrolling();

    std::vector<GoaliePlanGame> games;
    try {
        games = GoaliePlanWindow();
    } catch (const DbError& e) {
        reportFailure(QStringLiteral("Le calendrier des gardiens n'a pas pu être lu."), e);
    }
    // All eight slots get a default first, since UpdateSchedule writes eight captions however many
    // games remain. The opponent defaults to the user's own team.
    for (int k = 1; k <= 8; ++k) {
        frmScheduleGoalieSlotName(LabelB[k - 1], kGoalieEmptySlot);
        SlotOpponents[k - 1] = Run.UserTeam;
    }
    // The slot arrays are indexed without a bounds check, so GoaliePlanWindow must give at most
    // eight games. After a failed read the vector is empty and the slots stay hidden.
    for (int k = 1; k <= static_cast<int>(games.size()); ++k) {
        const GoaliePlanGame& g = games[k - 1];
        SlotOpponents[k - 1] = g.opponent;
        Label[k - 1]->setText(g.atHome ? QStringLiteral("Domicile") : QStringLiteral("Étranger"));
        Image[k - 1]->setFile(AppPath(LeaguePicture(QStringLiteral("Logos"), g.opponent, QStringLiteral(".gif"))));
        if (g.goalie != kGoalieCoachChoice) {
            frmScheduleGoalieSlotName(LabelB[k - 1], g.goalie);
            showGoaliePicture(k, g.goalie);
        } else {
            // The caption needs no change here: the loop above has already set it to the
            // empty-slot text, which differs from the marker compared in the plan.
            showCoachChoice(k);
        }
        LabelB[k - 1]->setVisible(true);
        Label[k - 1]->setVisible(true);
        Image[k - 1]->setVisible(true);
        Picture[k - 1]->setVisible(true);
    }
    UpdateList1();
    SelectLine1();
}

void frmScheduleGoalie::UpdateList1()
{
    // The query's order decides the roles: the first record by BenchPos fills row 1 as starter and
    // the second fills row 2 as backup, with rowid settling ties. Further goalies are not shown.
    const auto rows = std::array{row1(), row2()};
    Recordset rs;
    try {
        rs = LeagueConnection()->Query(
            QStringLiteral("SELECT * FROM tblGardiens WHERE Equipe = ? ORDER BY BenchPos, rowid"), {Run.UserTeam});
    } catch (const DbError& e) {
        reportFailure(QStringLiteral("Les gardiens de l'équipe n'ont pas pu être lus."), e);
    }
    for (const auto& labels : rows) {
        // A club short of goalies leaves the missing row blank.
        const QStringList captions = rs.HasCurrent() ? GoalieStatsRow(rs, Run.CurrentRound) : QStringList();
        // value(c) gives an empty string past the end of the list, so an empty caption list blanks
        // the whole row. Colours are left alone, and the selection survives a refresh.
        for (int c = 0; c < 11; ++c)
            labels[c]->setText(captions.value(c));
        if (rs.HasCurrent())
            rs.MoveNext();
    }
}

// Writes the whole plan from the eight captions, hidden slots included. Callers must therefore set
// the caption before calling it.
void frmScheduleGoalie::UpdateSchedule()
{
    QStringList captions;
    for (QLabel* b : LabelB)
        captions << b->text();
    try {
        WriteGoaliePlan(captions);
    } catch (const DbError& e) {
        reportFailure(QStringLiteral("Le plan des gardiens n'a pas pu être enregistré."), e);
    }
}

// Colours both rows each time, so that at most one is ever green.
void frmScheduleGoalie::SelectLine1()
{
    for (QLabel* l : row1())
        setTextColour(l, kSelected);
    for (QLabel* l : row2())
        setTextColour(l, kUnselected);
}

void frmScheduleGoalie::SelectLine2()
{
    for (QLabel* l : row1())
        setTextColour(l, kUnselected);
    for (QLabel* l : row2())
        setTextColour(l, kSelected);
}

// The name label stands for its whole row, as SelectLine1 and SelectLine2 colour all eleven labels
// together. The result is 0 when neither row is green.
int frmScheduleGoalie::SelectedRow() const
{
    if (isSelectedColour(Label21))
        return 1;
    return isSelectedColour(Label32) ? 2 : 0;
}

void frmScheduleGoalie::EditTempScroll() { Facts = BuildGoalieFacts(Run.CurrentRound); }

void frmScheduleGoalie::InitScrolling()
{
    // The entry drawn counts from 1 while Facts counts from 0, so entry 10 is index 9. An entry
    // past the end gives an empty text.
    const int entry = DrawGoalieFactEntry();
    lblFacts->setText(GoalieStripText(Facts.value(entry - 1)));
    Timer1->setInterval(100);
    Timer1->start();
}

// GoalieStripTick changes the text in place. When it returns false the strip is finished, and
// InitScrolling puts up another fact instead of the changed text.
void frmScheduleGoalie::Timer1_Timer()
{
    QString text = lblFacts->text();
    if (!GoalieStripTick(text)) {
        InitScrolling();
        return;
    }
    lblFacts->setText(text);
}

void frmScheduleGoalie::Command1_Click()
{
    // Anything but a green first row means the second row's goalie.
    ShowPlayerCard(isSelectedColour(Label21) ? Label21->text() : Label32->text(), CallerTags::Schedule,
                   CardKind::Goalie);
}

void frmScheduleGoalie::Label_Click(int row)
{
    if (row == 1)
        SelectLine1();
    else
        SelectLine2();
}

void frmScheduleGoalie::Label_DblClick(int row)
{
    // The row has to be selected first, because Command1_Click finds the goalie by colour.
    Label_Click(row);
    Command1_Click();
}

// Remembers the goalie for a drag that may follow. y is measured inside the label, so adding the
// label's top and taking off half the text height centres the frame on the pointer: top 38, y 10
// and half-height 9 give 39.
void frmScheduleGoalie::nameMouseDown(GoalieRowLabel* name, int y)
{
    DraggedGoalie = name->text();
    const int halfA = name->fontMetrics().height() / 2;
    pctDrag->move(name->x(), name->y() + y - halfA);
}

void frmScheduleGoalie::Label21_MouseDown(int y)
{
    SelectLine1();
    nameMouseDown(Label21, y);
}

void frmScheduleGoalie::Label32_MouseDown(int y)
{
    SelectLine2();
    nameMouseDown(Label32, y);
}

void frmScheduleGoalie::startDrag()
{
    // A blank row still takes the press, but has nobody to drag.
    if (DraggedGoalie.isEmpty())
        return;
    auto* drag = new QDrag(this);
    auto* mime = new QMimeData;
    // The MIME data carries the name for the drop target, while Picture_DragDrop itself reads
    // DraggedGoalie. The drag takes ownership of the MIME object, and Qt deletes the drag once it
    // is over.
    mime->setData(kGoalieDragMime, DraggedGoalie.toUtf8());
    drag->setMimeData(mime);
    const QPixmap portrait = LoadPicture(AppPath(PortraitFallback(DraggedGoalie)));
    // A portrait that cannot be loaded only costs the drag its picture; the drag still goes ahead.
    if (!portrait.isNull())
        drag->setPixmap(portrait.scaled(pctDrag->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    drag->exec(Qt::CopyAction);
}

void frmScheduleGoalie::swapStarterAndBackup()
{
    try {
        SwapStarterAndBackup();
    } catch (const DbError& e) {
        reportFailure(QStringLiteral("Les gardiens n'ont pas pu être échangés."), e);
    }
    // The rows are read again even after a failed swap, so that they show what is stored.
    UpdateList1();
}

void frmScheduleGoalie::Label43_Click()
{
    // Moving up makes sense only for the backup, so the click does nothing unless row 2 is
    // selected. After the swap that goalie is in row 1, and the selection follows him there.
    if (!isSelectedColour(Label32))
        return;
    swapStarterAndBackup();
    SelectLine1();
}

void frmScheduleGoalie::Label44_Click()
{
    // The mirror case: only a selected starter can move down, and the selection goes with him to
    // row 2.
    if (!isSelectedColour(Label21))
        return;
    swapStarterAndBackup();
    SelectLine2();
}

void frmScheduleGoalie::showGoaliePicture(int k, const QString& goalie)
{
    Picture[k - 1]->setFile(AppPath(PortraitFallback(goalie)));
}

void frmScheduleGoalie::showCoachChoice(int k) { Picture[k - 1]->setFile(coachChoicePicture()); }

void frmScheduleGoalie::Picture_DragDrop(int k)
{
    // An empty row has no goalie to plan; a blank name would not be a plan entry.
    if (k < 1 || k > 8 || DraggedGoalie.isEmpty())
        return;
    showGoaliePicture(k, DraggedGoalie);
    // The caption has to change before UpdateSchedule, which reads the plan from it.
    frmScheduleGoalieSlotName(LabelB[k - 1], DraggedGoalie);
    UpdateSchedule();
}

// Returns the game to the coach's choice. The empty-slot caption is what UpdateSchedule passes on
// as "nobody planned".
void frmScheduleGoalie::Picture_DblClick(int k)
{
    if (k < 1 || k > 8)
        return;
    showCoachChoice(k);
    frmScheduleGoalieSlotName(LabelB[k - 1], kGoalieEmptySlot);
    UpdateSchedule();
}

void frmScheduleGoalie::Image_MouseMove(int k)
{
    if (k < 1 || k > 8)
        return;
    try {
        // The text is fetched on each move over a logo. If that fails the old tooltip stays and no
        // message appears, since a message box here could come back with every movement of the
        // mouse.
        Image[k - 1]->setToolTip(OpponentToolTip(SlotOpponents[k - 1]));
    } catch (const DbError&) {
    }
}

bool frmScheduleGoalie::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        for (int k = 1; k <= 8; ++k)
            if (watched == Image[k - 1])
                Image_MouseMove(k);
    }
    // The event is only observed: it goes on to the base class, so the logo still gets its mouse
    // moves.
    return QWidget::eventFilter(watched, event);
}

void frmScheduleGoalie::keyPressEvent(QKeyEvent* event)
{
    // Up and Down choose the row, as the mouse does on the captions.
    if (event->key() == Qt::Key_Up)
        SelectLine1();
    else if (event->key() == Qt::Key_Down)
        SelectLine2();
    else
        QWidget::keyPressEvent(event);
}

void frmScheduleGoalie::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // Drawn at its own size from the top left corner, beneath the child widgets. Without a picture
    // the dark palette colour remains.
    if (!m_background.isNull())
        QPainter(this).drawPixmap(0, 0, m_background);
}

// The flag makes the shutdown run once, however often it is called. The timer stops here so that
// the strip does not go on ticking behind a closed window.
void frmScheduleGoalie::Form_QueryUnload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    Timer1->stop();
    StopMusic();
}

void frmScheduleGoalie::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    QWidget::closeEvent(event);
}
