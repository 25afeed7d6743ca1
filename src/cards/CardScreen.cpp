/*
 * Builds the controls shared by the two player cards and fills them from the row on which
 * Run.MainRecordset stands. Form_Load drives the work: identity, pictures, bars and button rules
 * first, then the statistics of the chosen period, then the scouting report. Stepping to a
 * neighbour moves the main slot and Run.PlayerName and loads again. Because the slot is shared
 * with the rest of the program, code that queries on it puts it back on the shown player's row.
 * Closing, whatever its cause, passes through Form_Unload, which acts once.
 */
#include "cards/CardScreen.h"
#include "platform/PictureFile.h"

#include "cards/CardActions.h"
#include "cards/CardLayout.h"
#include "cards/GoalieScoutingReport.h"
#include "cards/ScoutingReport.h"
#include "desk/CardProtocol.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/AnimatedPicture.h"
#include "platform/DbError.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "desk/StaffCommon.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>

namespace {

constexpr int kBarHeight = CardBarHeight;

// A league-file failure is shown rather than escaping the event loop; the card shows what it read.
template <typename Work>
void guarded(Work&& work)
{
    RunGuarded(QStringLiteral("Erreur Carte"), work);
}

// The translucent background lets the card's picture show through, and the white text is set
// through the palette. Callers may override font and colour afterwards, as the banner does with
// its larger black type.
QLabel* makeLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(9);
    label->setFont(font);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(p);
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

}  // namespace

// The opener's word is copied from Run.CallerTag at construction, so the button rules and the
// closing steps still use it if the tag changes while the card is open.
CardScreen::CardScreen(CardKind kind, const QString& name, const QString& caption, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_word(Run.CallerTag)
{
    setObjectName(name);
    setWindowTitle(caption);
    setFixedSize(CardLayoutOf().width, CardLayoutOf().height);
    // Escape closes the card, as losing the activation does, with the same closing steps.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // This context lets Escape work while the focus is in a child such as the period list or the
    // report, without catching it in other windows.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // White under the background picture, which draws the five panels and every field's caption.
    setAttribute(Qt::WA_StyledBackground);
    // A plain QWidget subclass paints a style sheet background only with WA_StyledBackground set.
    // The CardScreen selector also matches the derived cards and keeps the picture off the child
    // widgets.
    setStyleSheet(QStringLiteral("CardScreen { background-color: white; background-image: url(\"%1\"); "
                                 "background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(kind == CardKind::Goalie ? QStringLiteral("\\Images\\Autres\\CarteGardien.jpg")
                                                            : QStringLiteral("\\Images\\Autres\\CarteJoueur.jpg")))));

    Label1 = makeLabel(this, QStringLiteral("Label1"));
    QFont banner(QStringLiteral("Comic Sans MS"));
    banner.setPointSize(12);
    banner.setBold(true);
    Label1->setFont(banner);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(CardLayoutOf().banner);
    QPalette bannerPalette = Label1->palette();
    bannerPalette.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(bannerPalette);
    // The two arrays run in parallel and there is no Label10: index 7 creates Label9 and index 8
    // creates Label11. A label added to one array must be added to the other, and to the loop's
    // count.
    QLabel** labels[] = {&Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9, &Label11};
    const int numbers[] = {2, 3, 4, 5, 6, 7, 8, 9, 11};
    for (int i = 0; i < 9; ++i)
        *labels[i] = makeLabel(this, QStringLiteral("Label%1").arg(numbers[i]));

    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 6, 116, 146);
    // Without tracking, Qt reports mouse moves only while a button is held. The event filter then
    // passes them to Image1_MouseMove.
    Image1->setMouseTracking(true);
    Image1->installEventFilter(this);
    Image2 = new PictureBox(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(8, 158, 116, 82);

    // Each web view is larger than its frame and sits 120 twips above it: only the animation shows.
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(520, 44, 90, 60);
    WebBrowser1 = new AnimatedPicture(Picture1);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setGeometry(0, -8, 100, 76);
    Picture13 = new QFrame(this);
    Picture13->setObjectName(QStringLiteral("Picture13"));
    Picture13->setGeometry(520, 120, 90, 90);
    WebBrowser2 = new AnimatedPicture(Picture13);
    WebBrowser2->setObjectName(QStringLiteral("WebBrowser2"));
    WebBrowser2->setGeometry(0, -8, 100, 106);

    // Bars in the order of the attributes: the left column top to bottom, then the right one.
    const int images[] = {6, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14};
    // BarBoxes and BarImages are filled in the same order that attributeFields is read. For i = 0
    // the box is Picture2 and its bar Image6; for i = 10 they are Picture12 and Image14.
    for (int i = 0; i < 11; ++i) {
        auto* box = new QFrame(this);
        box->setObjectName(QStringLiteral("Picture%1").arg(i + 2));
        box->setGeometry(CardBarBoxRect(i));
        auto* bar = new PictureBox(box);
        bar->setObjectName(QStringLiteral("Image%1").arg(images[i]));
        bar->setScaledContents(true);
        // A bar starts with no width; Form_Load gives it the width for the attribute's value.
        bar->setGeometry(0, 0, 0, kBarHeight);
        BarBoxes.push_back(box);
        BarImages.push_back(bar);
    }

    Command1 = makeButton(this, QStringLiteral("Command1"), QString(), {12, 410, 90, 36});
    Command1->setIconSize({86, 32});
    Command2 = makeButton(this, QStringLiteral("Command2"), QStringLiteral("Rachat"), {112, 410, 90, 36});
    Command3 = makeButton(this, QStringLiteral("Command3"), QStringLiteral("Renégocier"), {212, 410, 90, 36});
    Command6 = makeButton(this, QStringLiteral("Command6"), QStringLiteral("Augmentation"), {312, 410, 100, 36});
    Command4 = makeButton(this, QStringLiteral("Command4"), QStringLiteral("<<"), {470, 410, 60, 36});
    Command5 = makeButton(this, QStringLiteral("Command5"), QStringLiteral(">>"), {540, 410, 60, 36});
    // The action and walk buttons wear faces of their own; they keep their words for the keyboard.
    SetButtonPicture(Command2, AppPath(QStringLiteral("\\Images\\Autres\\CarteRachat.jpg")));
    SetButtonPicture(Command3, AppPath(QStringLiteral("\\Images\\Autres\\CarteRenegocier.jpg")));
    SetButtonPicture(Command6, AppPath(QStringLiteral("\\Images\\Autres\\CarteAugmentation.jpg")));
    SetButtonPicture(Command4, AppPath(QStringLiteral("\\Images\\Autres\\CartePrecedent.jpg")));
    SetButtonPicture(Command5, AppPath(QStringLiteral("\\Images\\Autres\\CarteSuivant.jpg")));

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(12, 464, 200, 24);

    RichTextBox1 = new QTextEdit(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setReadOnly(true);
    RichTextBox1->setGeometry(12, 544, 596, 145);

    // The signal also fires when code clears, fills or sets the list, so loading the card reaches
    // Combo1_Click too. The m_ready test in UpdateStats holds those calls back.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(Command1, &QPushButton::clicked, this, &CardScreen::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &CardScreen::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &CardScreen::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &CardScreen::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &CardScreen::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &CardScreen::Command6_Click);
    // QLabel has no double-click signal, so the card filters the label's events.
    Label9->installEventFilter(this);
}

// StatLabels must be filled before this is called, as only the labels already in it are placed.
// Identity rows are 21 pixels apart (row 0 at y = 46, row 2 at y = 88) and statistics 50 pixels
// apart (column 0 at x = 12, column 11 at x = 562).
void CardScreen::layOut(const std::vector<QLabel*>& identity)
{
    for (size_t row = 0; row < identity.size(); ++row)
        identity[row]->setGeometry(CardIdentityValueRect(static_cast<int>(row)));
    QFont statFont(QStringLiteral("Comic Sans MS"));
    statFont.setPointSizeF(9.75);
    statFont.setBold(true);
    for (size_t i = 0; i < StatLabels.size(); ++i) {
        StatLabels[i]->setGeometry(CardStatValueRect(static_cast<int>(i)));
        StatLabels[i]->setFont(statFont);
        StatLabels[i]->setAlignment(Qt::AlignCenter);
    }
}

// The main slot must already stand on the player's row and Run.PlayerName must name him. The same
// card can be loaded repeatedly, so each field is set afresh instead of relying on its initial
// state.
void CardScreen::Form_Load()
{
    WebBrowser1->setVisible(true);
    // While this is false, the list changes below draw no statistics. If a read fails before it is
    // set again, it stays false and later period changes do nothing.
    m_ready = false;
    guarded([this] {
        const Recordset& row = Run.MainRecordset;
        Combo1->clear();
        Combo1->addItems(CardPeriodCaptions(Run.CurrentRound));
        Combo1->setCurrentIndex(0);

        // The subclass's texts must be in place before the loop below, which measures them to
        // choose the type size.
        fillIdentity();
        Label8->setText(CardContractLine(row[QStringLiteral("Salaire")].toDouble(),
                                         row[QStringLiteral("AnneeCont")].toInt()));
        ShowTradeState(row[QStringLiteral("TradeAvail")].toBool());
        // A long line (the position with its double-click hint, a draft line) would be cut at the
        // panel's edge: its type gets smaller instead.
        for (QLabel* line : {Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label11}) {
            // Each line restarts at 9 points, so a size reduced for an earlier player does not
            // stick. It then loses 0.25 at a time, twelve steps at most, and stops at 6 even if
            // the text is still too wide.
            QFont f = line->font();
            f.setPointSizeF(9);
            while (f.pointSizeF() > 6 && QFontMetrics(f).horizontalAdvance(line->text()) > line->width())
                f.setPointSizeF(f.pointSizeF() - 0.25);
            line->setFont(f);
        }

        const QString equipe = row[QStringLiteral("Equipe")].toString();
        // A walk to a player without a mood or a flag leaves no earlier player's animation behind.
        const CardAnimation status = CardStatusAnimation(
            row[QStringLiteral("Injury")].toBool(), row[QStringLiteral("InjuryType")].toString(),
            row[QStringLiteral("InjuryTime")].toInt(), equipe, row[QStringLiteral("Emotion")].toInt());
        WebBrowser2->setFile(status.file.isEmpty() ? QString() : AppPath(status.file));
        WebBrowser2->setToolTip(status.tooltip);

        Image2->setFile(AppPath(LeaguePicture(QStringLiteral("Logos"), equipe, QStringLiteral(".gif"))));
        const QString portrait = PortraitFallback(Run.PlayerName);
        Image1->setFile(AppPath(portrait));
        // Image1_MouseMove compares this full path, built with Run.AppFolder, with the generic
        // portraits, so both must be composed the same way.
        Image1->setProperty("Tag", Run.AppFolder + portrait);

        const QStringList fields = attributeFields();
        // The shorter of the two lists sets the limit, so a subclass naming fewer attributes than
        // there are bars leaves the remaining bars untouched.
        for (int i = 0; i < fields.size() && i < static_cast<int>(BarImages.size()); ++i) {
            const int value = row[fields[i]].toInt();
            PictureBox* bar = BarImages[static_cast<size_t>(i)];
            bar->setFile(AppPath(CardBarPicture(value)));
            bar->setProperty("Picture", CardBarPicture(value));
            bar->resize(CardBarWidth(value, CardBarBoxWidth), kBarHeight);
        }

        const CardAnimation flag = CardFlagAnimation(row[QStringLiteral("Nationalite")].toString());
        WebBrowser1->setFile(flag.file.isEmpty() ? QString() : AppPath(flag.file));
        WebBrowser1->setToolTip(flag.tooltip);

        applyButtonRules();
        // Set before the period is chosen, so that the index change below can already draw the
        // statistics.
        m_ready = true;
        const int period = CardDefaultPeriod(Run.SeasonOver, Run.CurrentRound, row[QStringLiteral("CurMatch")].toInt(),
                                             row[QStringLiteral("PlayoffsMatch")].toInt());
        Combo1->setCurrentIndex(period);
        // Needed when the opening period is 0: the list already stands there, so setCurrentIndex
        // emits nothing and the row would keep its old figures.
        UpdateStats();
    });
    // Comes last because composing the report may move the main slot, from which everything above
    // is read. It has its own guard and therefore runs even after a failed load.
    EditCardText();
}

void CardScreen::applyButtonRules()
{
    const Recordset& row = Run.MainRecordset;
    CardButtons b;
    // isHidden tells whether a button was hidden explicitly, whereas isVisible would be false for
    // all of them until the card itself is on screen. The present states go in, so a flag the
    // rules leave alone keeps its value.
    b.Command1 = !Command1->isHidden();
    b.Command2 = !Command2->isHidden();
    b.Command3 = !Command3->isHidden();
    b.Command6 = !Command6->isHidden();
    b.Command4 = !Command4->isHidden();
    b.Command5 = !Command5->isHidden();
    ApplyCardButtonRules(b, {row[QStringLiteral("Equipe")].toString(), row[QStringLiteral("AnneeCont")].toInt(),
                             row[QStringLiteral("Ballot")].toBool(), m_word, Run.UserTeam, Run.CurrentRound, m_kind});
    Command1->setVisible(b.Command1);
    Command2->setVisible(b.Command2);
    Command3->setVisible(b.Command3);
    Command6->setVisible(b.Command6);
    Command4->setVisible(b.Command4);
    Command5->setVisible(b.Command5);
}

void CardScreen::UpdateStats()
{
    if (!m_ready)
        return;
    guarded([this] {
        // The main slot must be on the player's row here, which is why EditCardText and walk
        // reopen it after their own queries.
        const QStringList shown = CardStatsRow(Run.MainRecordset, m_kind, Combo1->currentIndex(), Run.CurrentRound);
        if (shown.isEmpty())
            return;
        // value() gives an empty string past the end of the list, so a shorter row blanks the
        // remaining labels instead of failing.
        for (size_t i = 0; i < StatLabels.size(); ++i)
            StatLabels[i]->setText(shown.value(static_cast<int>(i)));
    });
}

void CardScreen::EditCardText()
{
    guarded([this] {
        RichTextBox1->setPlainText(m_kind == CardKind::Goalie ? GoalieScoutingReport() : SkaterScoutingReport());
        // The period changes, the actions and the walk read the player from his own row.
        OpenCardRow(m_kind, Run.PlayerName);
        // An error recorded as text is turned into an exception, so that guarded reports it like
        // any other failure.
        if (!Run.LastQueryError.isEmpty())
            throw DbError(Run.LastQueryError);
    });
}

void CardScreen::ShowTradeState(bool tradeAvail)
{
    const QString stored = CardTradePicture(tradeAvail);
    Command1->setIcon(QIcon(LoadPicture(AppPath(stored))));
    // Keeps the stored path, without the program folder, readable from the button, since a QIcon
    // does not tell which file it came from.
    Command1->setProperty("Picture", stored);
}

void CardScreen::Combo1_Click() { UpdateStats(); }

// The actions make their own checks and show their own messages; the card shows their outcome.
void CardScreen::Command1_Click()
{
    // The picture follows the state returned by the action rather than flipping the one shown, so
    // the button agrees with what the action reports.
    ShowTradeState(ToggleTradeAvailability(m_kind, Run.PlayerName).onMarket);
}

void CardScreen::Command2_Click()
{
    // A buy-out asked for closes the card, giving the opener back what it needs.
    if (BuyOutPlayer(m_kind, Run.PlayerName) == CardActionOutcome::Done)
        close();
}

void CardScreen::Command3_Click() { RenegotiateContract(m_kind, Run.PlayerName); }

void CardScreen::Command6_Click()
{
    // The new salary shows at once: the card loads again on the player's row.
    if (RaisePlayerSalary(m_kind, Run.PlayerName) == CardActionOutcome::Done)
        Form_Load();
}

void CardScreen::Command4_Click() { walk(false); }
void CardScreen::Command5_Click() { walk(true); }

// Looks for the neighbour in the club's list sorted by name, within the table of this card's kind.
// With players A, B and C, next from B lands on C and loads him; next from C finds him already
// last, so nothing moves.
void CardScreen::walk(bool next)
{
    bool moved = false;
    guarded([&] {
        const QString table = m_kind == CardKind::Goalie ? QStringLiteral("tblGardiens") : QStringLiteral("tblJoueurs");
        // Read before the query, which puts the club's list in the main slot in place of the
        // player's row. The club is passed as a parameter; only the table name, one of two
        // constants, is written into the SQL.
        const QString equipe = Run.MainRecordset[QStringLiteral("Equipe")].toString();
        const QString sql = QStringLiteral("Select * From %1 Where Equipe = ? Order By Nom").arg(table);
        Run.QueryText = sql;
        OpenLeagueQuery(sql, {equipe});
        Recordset& rs = Run.MainRecordset;
        const QString nom = Run.PlayerName;
        if (rs.RecordCount() > 0) {
            // Goes to the end towards which the walk heads. If the shown player is already there,
            // moved stays false and the search is skipped.
            if (next)
                rs.MoveLast();
            else
                rs.MoveFirst();
            if (rs[QStringLiteral("Nom")].toString() != nom) {
                rs.MoveFirst();
                rs.FindFirst(QStringLiteral("Nom = ?"), {nom});
                // A player no longer in the list has no neighbour, so the card stays on him.
                if (!rs.NoMatch()) {
                    if (next)
                        rs.MoveNext();
                    else
                        rs.MovePrevious();
                    moved = rs.HasCurrent();
                }
            }
        }
        if (moved) {
            Run.PlayerName = rs[QStringLiteral("Nom")].toString();
            return;
        }
        // At either end the slot goes back to the shown player and the card stays as it is.
        OpenCardRow(m_kind, nom);
    });
    // Runs outside the guard above because Form_Load guards itself. The slot now stands on the
    // neighbour's row and Run.PlayerName holds his name, as loading requires.
    if (moved)
        Form_Load();
}

void CardScreen::Image1_MouseMove()
{
    // The generic pictures of the initials K and Y play their effect.
    const QString tag = Image1->property("Tag").toString();
    const QString generic = Run.AppFolder + QStringLiteral("\\Images\\CustomJoueurs\\Joueur");
    if (tag != generic + QStringLiteral("11.jpg") && tag != generic + QStringLiteral("25.jpg"))
        return;
    // The music stops first, and the path is set before the call because PlaySoundEffect takes no
    // argument.
    StopMusic();
    Run.EffectPath = Run.AppFolder + QStringLiteral("\\Musique\\Moustache.mp3");
    PlaySoundEffect();
}

void CardScreen::Form_Unload()
{
    if (m_unloaded)
        return;
    // Set before the opener is restored: should that activate another screen, the activation
    // handler sees the flag and does not close the card a second time.
    m_unloaded = true;
    RestoreCardOpener(m_word, m_kind);
    // The remaining steps concern the player card only; a goalie card leaves Run.LineCardOpen and
    // any playing effect as they are.
    if (m_kind == CardKind::Goalie)
        return;
    Run.LineCardOpen = false;
    StopSoundEffect();
}

void CardScreen::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    QWidget::closeEvent(event);
}

void CardScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    watchActivation();
}

// Called on every show, since the card needs its QMdiSubWindow parent before it can find the desk
// area. Without one it does nothing and tries again at the next show; m_watching prevents a second
// connection.
void CardScreen::watchActivation()
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (m_watching || !sub || !sub->mdiArea())
        return;
    m_watching = true;
    // The card closes as soon as another screen of the desk becomes the active one; a message box
    // over the desk activates no screen and leaves it open.
    connect(sub->mdiArea(), &QMdiArea::subWindowActivated, this, [this, sub](QMdiSubWindow* active) {
        // Qt sends a null window when no subwindow is active any more, for instance when the whole
        // application loses the focus; that does not close the card.
        if (active && active != sub && !m_unloaded)
            close();
    });
}

// The handlers only observe: the event still goes to the base class and on to the widget. On a
// card that does not override Label9_DblClick, the double click has no effect.
bool CardScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1 && event->type() == QEvent::MouseMove)
        Image1_MouseMove();
    else if (watched == Label9 && event->type() == QEvent::MouseButtonDblClick)
        Label9_DblClick();
    return QWidget::eventFilter(watched, event);
}

// Reads whichever row the main slot stands on, so it must run before anything moves the slot.
// Label6, Label7, Label9 and Label11 are left untouched.
void CardScreen::fillNameAndBody()
{
    const Recordset& row = Run.MainRecordset;
    Label1->setText(row[QStringLiteral("Nom")].toString());
    Label2->setText(row[QStringLiteral("Poids")].toString());
    Label3->setText(row[QStringLiteral("Grandeur")].toString());
    Label4->setText(row[QStringLiteral("Age")].toString() + QStringLiteral(" ans"));
    Label5->setText(row[QStringLiteral("Nationalite")].toString());
}
