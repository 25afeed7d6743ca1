/*
 * Builds the trade proposal window and runs it from its combos, lists and buttons. A change of
 * club, period or kind goes through sortSide, which prepares a side's query for players or
 * goalies, and then fillList, which loads the rows and places the headers. Double-clicking a row
 * stores its name in m_places, the one record of the offer; showPlaces copies it to the labels,
 * and Command1_Click hands both sides to WriteTradeOffer. InitForm holds m_ready false while it
 * sets the combos, so the lists are loaded only once everything is chosen.
 */
#include "trades/frmTrade.h"
#include "platform/SafeFileName.h"
#include "platform/PictureFile.h"

#include "desk/CardKind.h"
#include "desk/CardProtocol.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/Payroll.h"
#include "data/RunState.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/PictureButton.h"
#include "platform/TabListBox.h"
#include "desk/ShellServices.h"
#include "desk/RosterSupport.h"
#include "trades/OfferPlaceLabel.h"
#include "trades/TradeExecution.h"

#include <QCloseEvent>
#include <cstdlib>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QStyle>
#include <QPushButton>
#include <QSignalBlocker>

namespace {
const QString frmTradeCaption = QStringLiteral("Proposer des échanges");
// The 35 starts the name column, and the entries at index 3 to 8 are the right ends of the six
// figure columns; fillList flips their sign before asking for pixels. The last entry must stay the
// furthest one, because frmTradeFitStops measures only that stop.
const std::vector<int> frmTradeStops{35, -100, -130, -183, -203, -220, -241, -261, -278};

// Layout figures are in twips, 15 to a pixel: the list's width of 4920 becomes 328. The division
// drops any remainder.
QRect frmTradeTwips(int x, int y, int w, int h) { return QRect(x / 15, y / 15, w / 15, h / 15); }

// The stops are in dialog units of the list's own font: with a font too wide for the list, the last
// figures and their headers would fall past its right edge. The letters are narrowed first, down to
// two thirds of their width, and only then is the type made smaller: a narrow face of the desk's
// list size stays readable where a small one at its usual width is not.
void frmTradeFitStops(TabListBox* list)
{
    // What is left for text once the frame, a vertical scroll bar and the left margin are taken
    // off. The bar's width is set aside even when no bar shows, so a list that grows long enough
    // to need one does not cover its last figures.
    const int room = list->width() - 2 * list->frameWidth() - list->style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                     - TabListBox::TextMargin - 2;
    const int last = std::abs(frmTradeStops.back());
    QFont font = list->font();
    font.setPointSizeF(TabListBox::DefaultPointSize);
    auto fits = [&] { return TabListBox::dluToPixels(last, font) <= room; };
    // A stretch of 0 means the font has none set, so the count starts from the normal 100. Each
    // turn takes one percent off and stops at the first width that fits, or at 65.
    for (int stretch = font.stretch() > 0 ? font.stretch() : 100; stretch > 65 && !fits();)
        font.setStretch(--stretch);
    while (font.pointSizeF() > 5.0 && !fits())
        font.setPointSizeF(font.pointSizeF() - 0.25);
    list->setFont(font);
}

// A header stands over its column only, from the end of the previous column to its own stop: a
// caption wider than that (MBA beside D) is narrowed, then made smaller, rather than running into
// its neighbour.
void frmTradeFitHeader(QLabel* head, int right, int span, int y)
{
    // fillList refits the headers at each refill and their captions change with the kind shown, so
    // size and stretch restart from 7 points and 100. Otherwise a title once narrowed for a long
    // caption would stay narrow under a short one.
    QFont font = head->font();
    font.setPointSizeF(7);
    font.setStretch(100);
    auto fits = [&] { return QFontMetricsF(font).horizontalAdvance(head->text()) <= span; };
    for (int stretch = 100; stretch > 65 && !fits();)
        font.setStretch(--stretch);
    while (font.pointSizeF() > 5.0 && !fits())
        font.setPointSizeF(font.pointSizeF() - 0.25);
    head->setFont(font);
    // The column is anchored by its right edge: with a right end of 166 and a span of 14, the
    // title starts at 152.
    head->setGeometry(right - span, y, span, 16);
}
}  // namespace

frmTrade::frmTrade(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmTrade"));
    setWindowTitle(frmTradeCaption);
    setFixedSize(11040 / 15, 8280 / 15);
    // The background frames both sides and carries the bars the offer's places stand on.
    setStyleSheet(QStringLiteral("frmTrade { background-color: rgb(20,40,80); background-image: url(\"%1\"); "
                                 "background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\Trade\\Fond.jpg")))));
    // A plain QWidget subclass does not paint a style sheet background unless this attribute is
    // set. The sheet's selector names the window's class, so the picture is not repeated behind
    // the combos and labels.
    setAttribute(Qt::WA_StyledBackground, true);

    auto combo = [this](const char* name, const QRect& r) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->setGeometry(r);
        return c;
    };
    Combo2 = combo("Combo2", frmTradeTwips(240, 120, 2400, 315));
    Combo3 = combo("Combo3", frmTradeTwips(2760, 120, 2400, 315));
    Combo1 = combo("Combo1", frmTradeTwips(5760, 120, 2400, 315));

    auto list = [this](const char* name, int x) {
        auto* l = new TabListBox(this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(frmTradeTwips(x, 840, 4920, 2400));
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return l;
    };
    List1 = list("List1", 240);
    List2 = list("List2", 5760);
    // Must follow setGeometry, since the fit is worked out from the list's width. The horizontal
    // scroll bar is off, so a figure past the right edge could not be scrolled to.
    frmTradeFitStops(List1);
    frmTradeFitStops(List2);

    HeadLabel** heads1[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6};
    // The second list's labels are numbered backwards: Label12 heads its first figure column and
    // Label7 its last. Both arrays run in screen order, so index k means the same column on either
    // side, and a click on Label12 arrives as HeaderClick(2, 1).
    HeadLabel** heads2[] = {&Label12, &Label11, &Label10, &Label9, &Label8, &Label7};
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < 6; ++k) {
            HeadLabel** slot = side == 0 ? heads1[k] : heads2[k];
            const int number = side == 0 ? k + 1 : 12 - k;
            auto* head = new HeadLabel(QStringLiteral("Label%1").arg(number), this);
            head->setStyleSheet(QStringLiteral("color: white;"));
            head->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            *slot = head;
            connect(head, &HeadLabel::clicked, this, [this, side, k] { HeaderClick(side + 1, k + 1); });
        }
    QLabel** leftTitles[2][2] = {{&lblPos1, &lblName1}, {&lblPos2, &lblName2}};
    const char* const leftNames[2][2] = {{"lblPos1", "lblName1"}, {"lblPos2", "lblName2"}};
    for (int side = 0; side < 2; ++side)
        for (int c = 0; c < 2; ++c) {
            auto* title = new QLabel(this);
            title->setObjectName(QLatin1String(leftNames[side][c]));
            title->setStyleSheet(QStringLiteral("color: white;"));
            *leftTitles[side][c] = title;
        }

    auto button = [this](const char* name, const QString& text, const QRect& r) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(r);
        return b;
    };
    Command3 = button("Command3", QStringLiteral("VOIR LA CARTE"), frmTradeTwips(240, 3360, 4920, 375));
    Command4 = button("Command4", QStringLiteral("VOIR LA CARTE"), frmTradeTwips(5760, 3360, 4920, 375));
    Command1 = button("Command1", QStringLiteral("OFFRIR"), frmTradeTwips(4080, 6840, 2880, 495));
    Command2 = button("Command2", QStringLiteral("REINITIALISER"), frmTradeTwips(4080, 7440, 2880, 495));
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\Trade\\BoutonOffrir.jpg")));
    SetButtonPicture(Command3, AppPath(QStringLiteral("\\Images\\Autres\\Trade\\BoutonCarte.jpg")));
    SetButtonPicture(Command4, AppPath(QStringLiteral("\\Images\\Autres\\Trade\\BoutonCarte.jpg")));

    // Offered places top to bottom: Label14, Label13, Label15, Label16; requested: Label17 … Label20.
    const int offeredNumbers[] = {14, 13, 15, 16};
    // Index i in these arrays is also the index in m_places and in m_placeLabels. On the offered
    // side the second place is Label13, not Label14, so the label's number must not be used to
    // work out the index.
    OfferPlaceLabel** offered[] = {&Label14, &Label13, &Label15, &Label16};
    OfferPlaceLabel** requested[] = {&Label17, &Label18, &Label19, &Label20};
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 4; ++i) {
            const int number = side == 0 ? offeredNumbers[i] : 17 + i;
            auto* place = new OfferPlaceLabel(QStringLiteral("Label%1").arg(number), this);
            place->setGeometry(frmTradeTwips(side == 0 ? 240 : 5760, 3960 + 600 * i, 4920, 450));
            place->setAlignment(Qt::AlignCenter);
            place->setStyleSheet(QStringLiteral("color: white; font-weight: bold; background: transparent;"));
            *(side == 0 ? offered[i] : requested[i]) = place;
            m_placeLabels[side].push_back(place);
            connect(place, &OfferPlaceLabel::doubleClicked, this, [this, side, i] { PlaceDblClick(side, i); });
        }

    // These signals fire only when the index really changes. InitForm therefore blocks them while
    // it fills the combos and calls the handlers itself, which works the same whether or not the
    // index moved.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { Combo2_Click(); });
    connect(Combo3, &QComboBox::currentIndexChanged, this, [this] { Combo3_Click(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, &frmTrade::List1_DblClick);
    connect(List2, &QListWidget::itemDoubleClicked, this, &frmTrade::List2_DblClick);
    connect(Command1, &QPushButton::clicked, this, &frmTrade::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmTrade::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmTrade::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmTrade::Command4_Click);

    // Comes last because loading writes to the combos, lists, headers and place labels created
    // above.
    Form_Load();
}

void frmTrade::Form_Load()
{
    RosterGuarded(frmTradeCaption, [] { ComputePayroll(); });
    InitForm();
}

// A combo without a selection reports -1, which is read here as the first kind. The index is cast
// directly, so the order of Combo3's entries has to match the order of TradeKind's values.
TradeKind frmTrade::Kind() const { return static_cast<TradeKind>(qMax(0, Combo3->currentIndex())); }

void frmTrade::InitForm()
{
    PlayScreenMusic(QStringLiteral("\\Musique\\Trade.mp3"));
    // From here to the end of InitForm, fillList returns at once. The handlers called on the way
    // still build queries and set captions, but no list is read for a half-made selection. This
    // also matters on a later call, when the flag is still true from the previous one.
    m_ready = false;
    {
        const QSignalBlocker b1(Combo1), b2(Combo2), b3(Combo3);
        List1->clear();
        List2->clear();
        Combo1->clear();
        Combo2->clear();
        Combo3->clear();
        SetListTabStops(List1, frmTradeStops);
        SetListTabStops(List2, frmTradeStops);
        Combo2->addItems({QStringLiteral("Présente"), QStringLiteral("Dernière"), QStringLiteral("Carrière")});
        Combo3->addItems({QStringLiteral("Joueurs"), QStringLiteral("Gardiens"), QStringLiteral("Choix")});
        Combo2->setCurrentIndex(-1);
        Combo3->setCurrentIndex(-1);
        RosterGuarded(frmTradeCaption, [this] {
            // Combo1 offers each club except the user's own, in alphabetical order. The count is
            // tested before MoveFirst, so an empty table simply leaves the combo empty.
            OpenLeagueQuery(QStringLiteral("Select * From tblTeam Order By Equipe"));
            Recordset& rs = Run.MainRecordset;
            if (rs.RecordCount() == 0)
                return;
            for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
                if (rs["Equipe"].toString() != Run.UserTeam)
                    Combo1->addItem(rs["Equipe"].toString());
        });
        Combo1->setCurrentIndex(-1);
    }
    // Selecting entries runs their change handling, as a click would.
    auto selectClub = [this](const QString& club) {
        const QSignalBlocker block(Combo1);
        // MatchFixedString ignores case. A club that is not found gives -1, which leaves the combo
        // without a selection and its current text empty.
        Combo1->setCurrentIndex(Combo1->findText(club, Qt::MatchFixedString));
        Combo1_Click();
    };
    // The offer mode below hides this combo, so a later InitForm in another mode has to bring it
    // back.
    Combo1->setVisible(true);
    // The button's words follow what it does: it quits in the offer mode, resets otherwise.
    Command2->setText(Run.TradeMode == QLatin1String("Normal") || Run.TradeMode == QLatin1String("FindPlayer")
                          ? QStringLiteral("REINITIALISER")
                          : QStringLiteral("QUITTER"));
    if (Run.TradeMode == QLatin1String("FindPlayer")) {
        selectClub(Run.TargetTeam);
        // Has to come after selectClub: Combo1_Click empties the requested side, and would wipe
        // this name if it ran later.
        m_places[1][0] = Run.PlayerName;
        const QString picture = AppPath(QStringLiteral("\\Images\\Autres\\Trade\\BoutonReinitialiser.jpg"));
        Command2->setProperty("Picture", QString());
        SetButtonPicture(Command2, picture);
    } else if (Run.TradeMode == QLatin1String("Normal")) {
        {
            const QSignalBlocker block(Combo1);
            Combo1->setCurrentIndex(Combo1->count() > 0 ? 0 : -1);
        }
        Combo1_Click();
        const QString picture = AppPath(QStringLiteral("\\Images\\Autres\\ButtonTradeClear.jpg"));
        Command2->setProperty("Picture", picture);
        SetButtonPicture(Command2, picture);
    } else {
        selectClub(Run.TargetTeam);
        Combo1->setVisible(false);
        const QString picture = AppPath(QStringLiteral("\\Images\\Autres\\ButtonTradeQuit.jpg"));
        Command2->setProperty("Picture", picture);
        SetButtonPicture(Command2, picture);
        // The eight names are the offered four followed by the requested four: k = 5 gives side 1,
        // place 1. "None" marks an unused entry and is skipped. As above, this waits until the
        // club is selected, because selecting it clears side 1.
        for (size_t k = 0; k < 8; ++k)
            if (Run.OfferPlayerNames[k] != QLatin1String("None"))
                m_places[k / 4][k % 4] = Run.OfferPlayerNames[k];
    }
    {
        const QSignalBlocker b2(Combo2), b3(Combo3);
        // Before round 8 the lists open on "Dernière", from round 8 on "Présente": 7 gives index
        // 1, 8 gives index 0.
        Combo2->setCurrentIndex(Run.CurrentRound < 8 ? 1 : 0);
        Combo3->setCurrentIndex(0);
    }
    Combo2_Click();
    Combo3_Click();
    showPlaces();
    // Only now may the lists be read. The two sorts that follow do the first real filling, on the
    // fourth header; the handlers called before this line left both lists empty.
    m_ready = true;
    sortSide(1, 4);
    sortSide(2, 4);
}

void frmTrade::Combo1_Click()
{
    sortSide(1, 4);
    sortSide(2, 4);
    // The requested items belonged to the club just left, so they are dropped. The offered side
    // comes from the user's club and is kept.
    m_places[1] = OfferSide{};
    showPlaces();
}

void frmTrade::Combo2_Click()
{
    sortSide(1, 4);
    sortSide(2, 4);
}

void frmTrade::Combo3_Click()
{
    // The captions depend on the kind and are the same on both sides. The places are left alone,
    // so one offer can mix skaters, goalies and picks gathered under different kinds.
    const QStringList captions = TradeHeaderCaptions(Kind());
    HeadLabel* heads1[] = {Label1, Label2, Label3, Label4, Label5, Label6};
    HeadLabel* heads2[] = {Label12, Label11, Label10, Label9, Label8, Label7};
    for (int k = 0; k < 6; ++k) {
        heads1[k]->setText(captions[k]);
        heads2[k]->setText(captions[k]);
    }
    const bool picks = Kind() == TradeKind::Picks;
    for (QLabel* title : {lblPos1, lblPos2})
        title->setText(picks ? QStringLiteral("Choix") : QStringLiteral("Pos"));
    for (QLabel* title : {lblName1, lblName2})
        title->setText(picks ? QString() : QStringLiteral("Nom"));
    sortSide(1, 4);
    sortSide(2, 4);
}

void frmTrade::HeaderClick(int side, int header) { sortSide(side, header); }

void frmTrade::sortSide(int side, int header)
{
    // Picks need no query: fillList asks TradePickRows for them by club, and the side's stored
    // query keeps its previous value until a player kind is chosen again. The user's side also
    // publishes its SQL in Run.QueryText.
    if (Kind() != TradeKind::Picks) {
        const QString club = side == 1 ? Run.UserTeam : Combo1->currentText();
        TradeListQuery& q = m_queries[static_cast<size_t>(side - 1)];
        q = TradePlayerQuery(Kind(), club, TradeOrderClause(Kind(), header, TradePeriodPrefix(Combo2->currentIndex())));
        if (side == 1)
            Run.QueryText = q.sql;
    }
    fillList(side);
}

void frmTrade::UpdateList1() { fillList(1); }
void frmTrade::UpdateList2() { fillList(2); }

void frmTrade::fillList(int side)
{
    // The sides are numbered 1 and 2 here and in sortSide, but 0 and 1 in addItem, openCard and
    // m_places, hence the side - 1 when the query is looked up.
    if (!m_ready)
        return;
    TabListBox* list = side == 1 ? List1 : List2;
    list->clear();
    QStringList rows;
    RosterGuarded(frmTradeCaption, [&] {
        if (Kind() == TradeKind::Picks)
            rows = TradePickRows(side == 1 ? Run.UserTeam : Combo1->currentText());
        else
            rows = TradePlayerRows(Kind(), m_queries[static_cast<size_t>(side - 1)],
                                   TradePeriodPrefix(Combo2->currentIndex()));
    });
    list->addItems(rows);
    list->setFixedHeight(TradeListHeight(list->count()));
    // A first row is made current so that the card button has a player to show without a click in
    // the list.
    if (list->count() > 0)
        list->setCurrentRow(0);
    // The headers stand over the six figure columns, ending where their stops put them.
    HeadLabel* heads1[] = {Label1, Label2, Label3, Label4, Label5, Label6};
    HeadLabel* heads2[] = {Label12, Label11, Label10, Label9, Label8, Label7};
    HeadLabel** heads = side == 1 ? heads1 : heads2;
    for (int k = 0; k < 6; ++k) {
        // Figure k ends at stop 3 + k, and its title may spread back to the stop before it, less 2
        // pixels: with stops falling at 150 and 166 the span is 14. The first figure follows the
        // wide name column, so it gets a fixed 30 pixels instead.
        const int right = list->stopX(-frmTradeStops[static_cast<size_t>(3 + k)]);
        const int span = k == 0 ? 30 : right - list->stopX(-frmTradeStops[static_cast<size_t>(2 + k)]) - 2;
        frmTradeFitHeader(heads[k], right, span, list->y() - 18);
    }
    // The position's and the name's titles start where their columns do; the name's reaches the
    // first figure's title.
    QLabel* pos = side == 1 ? lblPos1 : lblPos2;
    QLabel* name = side == 1 ? lblName1 : lblName2;
    const int nameLeft = list->stopX(frmTradeStops[0]);
    pos->setGeometry(list->stopX(0), list->y() - 18, nameLeft - list->stopX(0), 16);
    // Uses the first figure title's left edge, so the loop above must have placed the headers
    // already.
    name->setGeometry(nameLeft, list->y() - 18, heads[0]->x() - nameLeft, 16);
}

void frmTrade::showPlaces()
{
    // Copies the stored offer to the labels. Any change to m_places needs this call afterwards,
    // since the labels do not follow it by themselves.
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 4; ++i)
            m_placeLabels[side][static_cast<size_t>(i)]->setText(m_places[static_cast<size_t>(side)][static_cast<size_t>(i)]);
}

void frmTrade::addItem(int side)
{
    TabListBox* list = side == 0 ? List1 : List2;
    QListWidgetItem* item = list->currentItem();
    if (!item)
        return;
    // A pick's row is itself the item's name, while a player's row also carries the figures, so
    // TradeRowName takes the name out of it. Run.PlayerName is overwritten even if the item is
    // then refused.
    const QString row = item->text();
    if (Kind() == TradeKind::Picks) {
        Run.PlayerName = row;
    } else {
        Run.PlayerName = TradeRowName(row);
        // Only the user's own side has the waiver test.
        if (side == 0) {
            bool onWaivers = false;
            RosterGuarded(frmTradeCaption, [&] {
                OpenCardRow(Kind() == TradeKind::Goalies ? CardKind::Goalie : CardKind::Skater, Run.PlayerName);
                // A name without a matching row leaves onWaivers false and goes on to the offer
                // like any other.
                if (Run.MainRecordset.RecordCount() > 0) {
                    Run.MainRecordset.MoveFirst();
                    onWaivers = Run.MainRecordset["Ballot"].toBool();
                }
            });
            if (onWaivers) {
                MsgBox(Run.PlayerName +
                           QStringLiteral(" est présentement au ballottage. Il ne peut être inclus dans une offre de transaction."),
                       MsgButtons::OK, QStringLiteral("Erreur Offre d'échange"));
                return;
            }
        }
    }
    // AddOfferItem decides between the three results and changes the side itself; only an added
    // item needs the labels redrawn, the two refusals just tell the user why.
    switch (AddOfferItem(m_places[static_cast<size_t>(side)], Run.PlayerName)) {
    case OfferAdd::Added: showPlaces(); break;
    case OfferAdd::Duplicate:
        MsgBox(QStringLiteral("Ce joueur fait déjà parti de votre offre de transaction"), MsgButtons::OK,
               QStringLiteral("Erreur Transaction"));
        break;
    case OfferAdd::Full:
        MsgBox(QStringLiteral("Votre offre compte déjà le nombre maximum de joueurs."), MsgButtons::OK,
               QStringLiteral("Maximum atteint"));
        break;
    }
}

void frmTrade::List1_DblClick() { addItem(0); }
void frmTrade::List2_DblClick() { addItem(1); }

void frmTrade::PlaceDblClick(int side, int index)
{
    // The index is the label's place on screen, the same order as m_places.
    RemoveOfferItem(m_places[static_cast<size_t>(side)], index);
    showPlaces();
}

void frmTrade::Command1_Click()
{
    TradeOfferOutcome outcome;
    bool done = false;
    RunGuarded(QStringLiteral("Erreur offre d'échange"), [&] {
        outcome = WriteTradeOffer(Combo1->currentText(), m_places[0], m_places[1]);
        // Set as the last step inside the guard, so an offer that was cut short ends at the test
        // below and its empty outcome is not taken for a success.
        done = true;
    });
    if (!done)
        return;
    // A message in the outcome means there is no file to open: it is shown and the offer stays on
    // screen to be corrected.
    if (!outcome.message.empty()) {
        MsgBox(outcome.message.text, MsgButtons::OK, outcome.message.title);
        return;
    }
    // The desktop's text editor opens the file; no command line is involved. The offer is made
    // either way: without an editor the manager is told where to find it.
    if (!OpenFileWithDefaultApp(outcome.path))
        MsgBox(QStringLiteral("Votre offre d'échange est prête dans le fichier\r\n") +
                   ShownPath(outcome.path) +
                   QStringLiteral("\r\nAucun éditeur de texte n'a pu l'ouvrir : ouvrez ce fichier vous-même et copiez "
                                  "son contenu dans un courriel au DG de ") +
                   Combo1->currentText() + QStringLiteral("."),
               MsgButtons::OK, QStringLiteral("Offre d'échange"), MsgIcon::Information);
}

void frmTrade::Command2_Click()
{
    if (Run.TradeMode == QLatin1String("Normal") || Run.TradeMode == QLatin1String("FindPlayer")) {
        // Both sides are emptied, but the club, period, kind and lists stay as they are.
        m_places = {};
        showPlaces();
        return;
    }
    EndWait();
    close();
}

void frmTrade::openCard(int side)
{
    TabListBox* list = side == 0 ? List1 : List2;
    // A pick has no card, and an empty list has no row to read a name from; in both cases the
    // button does nothing.
    if (list->count() == 0 || Kind() == TradeKind::Picks || !list->currentItem())
        return;
    const QString nom = TradeRowName(list->currentItem()->text());
    RosterGuarded(frmTradeCaption, [&] {
        ShowPlayerCard(nom, CallerTags::Trade, CardPlacement::TopLeft,
                       Kind() == TradeKind::Goalies ? CardKind::Goalie : CardKind::Skater);
    });
}

void frmTrade::Command3_Click() { openCard(0); }
void frmTrade::Command4_Click() { openCard(1); }

OfferSlotTexts frmTrade::slotTexts() const
{
    OfferSlotTexts texts;
    for (size_t i = 0; i < 4; ++i) {
        // Slots 0 to 3 are the offered places and 4 to 7 the requested ones, in screen order: slot
        // 1 is Label13's text and slot 4 Label17's.
        texts[i] = m_places[0][i];
        texts[i + 4] = m_places[1][i];
    }
    return texts;
}

// The leading :: is needed here and in the wrappers below: inside the class the plain name would
// find the member itself, not the free function.
void frmTrade::EditPlayerValue(const QString& name) { ::EditPlayerValue(Evaluation, name); }

void frmTrade::EditChoiceValue(const QString& slotName)
{
    for (int side = 0; side < 2; ++side)
        for (size_t i = 0; i < 4; ++i)
            if (m_placeLabels[side][i]->objectName() == slotName)
                ::EditChoiceValue(Evaluation, m_places[static_cast<size_t>(side)][i]);
}

void frmTrade::VerifyAmountChoice() { ::VerifyAmountChoice(Evaluation, slotTexts()); }
void frmTrade::VerifyIf1Choix() { ::VerifyIf1Choix(Evaluation, slotTexts()); }
void frmTrade::VerifyIfOverChoice() { ::VerifyIfOverChoice(Evaluation, slotTexts()); }

void frmTrade::TransferPlayers()
{
    const QString other = Combo1->currentText();
    bool done = false;
    RunGuarded(QStringLiteral("Erreur Échange"), [&] {
        // Both directions and the news article share one transaction, and Commit comes after them
        // all, so the clubs never keep half a trade. The other club's name is read once
        // beforehand, so every step uses the same one.
        LeagueTransaction tx;
        for (const QString& item : m_places[0])
            TransferTradeItem(item, Run.UserTeam, other);
        for (const QString& item : m_places[1])
            TransferTradeItem(item, other, Run.UserTeam);
        WriteTradeNews(TradeNewsScreen::Trade, other, m_places[0], m_places[1]);
        tx.Commit();
        done = true;
    });
    // The reset waits until the guarded block is over and the transaction object gone, because
    // InitForm queries the league again. After a failure the places are kept as they were.
    if (done)
        ResetAfterTrade();
}

void frmTrade::ResetAfterTrade()
{
    // InitForm clears only the requested side by itself, so the offered side has to be emptied
    // here.
    m_places = {};
    showPlaces();
    InitForm();
}

void frmTrade::EditInsulted()
{
    RunGuarded(QStringLiteral("Erreur Échange"), [this] { ::EditInsulted(m_places[0]); });
}

void frmTrade::CreateTradePlayer()
{
    RunGuarded(QStringLiteral("Erreur Échange"), [this] {
        // The transaction covers the whole top-up, and Commit is reached only if CreateTradePlayer
        // returns normally.
        LeagueTransaction tx;
        ::CreateTradePlayer(Combo1->currentText());
        tx.Commit();
    });
}

void frmTrade::Form_QueryUnload() { StopMusic(); }

void frmTrade::closeEvent(QCloseEvent* event)
{
    // A window can receive more than one close event; the flag lets the music be stopped for the
    // first one only.
    if (!m_closed) {
        m_closed = true;
        Form_QueryUnload();
    }
    QWidget::closeEvent(event);
}
