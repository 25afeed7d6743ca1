/*
 * Shows a sortable board of fighters with two featured ones beside it. The statement to run is
 * kept in the shared Run.QueryText: Form_Load puts the default there, a heading click puts its
 * own, and UpdateList runs whatever it finds. UpdateList then fills both the list and the two
 * panels from one ReadFighterBoard result.
 */
#include "stats/frmTarrock.h"
#include "platform/PictureFile.h"

#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/PictureBox.h"
#include "platform/TabListBox.h"
#include "stats/Fighters.h"
#include "stats/StatsLayout.h"
#include "desk/RosterSupport.h"
#include "desk/StaffCommon.h"

#include <QCloseEvent>

namespace {

const QString kTarrockCaption = QStringLiteral("Le Coin à Tarrock Zolto");
// In column order. The numbers jump from 7 to 14 because Label8 and Label11 to Label13 belong to
// the two fighter panels.
const char* const kTarrockHeadingNames[] = {"Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label14", "Label15"};

QFont boardFont()
{
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    return f;
}

QLabel* boardLabel(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setFont(boardFont());
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return label;
}

PictureBox* photo(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* box = new PictureBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    box->setFrameShape(QFrame::Box);
    return box;
}

}  // namespace

frmTarrock::frmTarrock(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmTarrock"));
    setWindowTitle(kTarrockCaption);
    setFixedSize(FightersWidth, FightersHeight);
    // The drawn fighter, the panel titles and the column titles are in the background picture.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmTarrock { background-color: rgb(30,30,40); background-image: url(\"%1\"); "
                                 "background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\Tarrock.jpg")))));

    Image1 = photo(this, "Image1", QRect(583, 8, 112, 140));
    Image1->setFile(AppPath(QStringLiteral("\\Images\\Autres\\TarrockZolto.jpg")));
    Image4 = photo(this, "Image4", QRect(FighterPhotoLeft, FighterFirstPhotoTop, 71, 104));
    Label8 = boardLabel(this, "Label8", QRect(FighterTextLeft, FighterFirstPhotoTop + 20, FighterTextWidth, 22));
    Label12 = boardLabel(this, "Label12", QRect(FighterTextLeft, FighterFirstPhotoTop + 50, FighterTextWidth, 22));
    Image6 = photo(this, "Image6", QRect(FighterPhotoLeft, FighterSecondPhotoTop, 71, 104));
    Label11 = boardLabel(this, "Label11", QRect(FighterTextLeft, FighterSecondPhotoTop + 20, FighterTextWidth, 22));
    Label13 = boardLabel(this, "Label13", QRect(FighterTextLeft, FighterSecondPhotoTop + 50, FighterTextWidth, 22));

    // Names, left edges and queries are matched by index, so the three must share one column order
    // and hold at least eight entries each.
    const QStringList& queries = FighterHeadingQueries();
    for (int c = 0; c < 8; ++c) {
        auto* h = new HeadLabel(QString::fromLatin1(kTarrockHeadingNames[c]), this);
        const int left = FighterHeadingLefts[size_t(c)];
        // Each heading reaches to the left edge of the next, and the last one to the right edge of
        // the list, so there are no dead gaps between them to click on.
        const int right = c + 1 < 8 ? FighterHeadingLefts[size_t(c + 1)] : FighterListLeft + FighterListWidth;
        h->setGeometry(left, FighterHeadingTop, right - left, 20);
        // The handler keeps its own copy of the statement, as this variable ends with each turn of
        // the loop.
        const QString query = queries[c];
        connect(h, &HeadLabel::clicked, this, [this, query] {
            // UpdateList takes no argument, so the statement has to be in Run.QueryText before the
            // call.
            Run.QueryText = query;
            UpdateList();
        });
        Headings.push_back(h);
    }

    List1 = new TabListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    QFont listFont(QStringLiteral("MS Sans Serif"));
    listFont.setPointSizeF(9.75);
    List1->setFont(listFont);
    List1->setGeometry(FighterListLeft, FighterListTop, FighterListWidth, 164);

    Form_Load();
}

void frmTarrock::Form_Load()
{
    Run.MusicPath = Run.AppFolder + QStringLiteral("\\Musique\\Tarrock.mp3");
    PlayMusic();
    // The default statement depends on the round. It must be set before UpdateList, because
    // QueryText is shared and may still hold the statement of another screen.
    Run.QueryText = FightersDefaultQuery(Run.CurrentRound);
    // Seven stops, one fewer than the eight headings, as the first column starts at the list's
    // edge.
    SetListTabStops(List1, {-74, -104, -121, -143, -182, -228, 288});
    UpdateList();
}

void frmTarrock::UpdateList()
{
    RunGuarded(kTarrockCaption, [this] {
        // Cleared before the read, so a failed query leaves an empty list rather than lines in the
        // old order.
        List1->clear();
        const FighterBoard board = ReadFighterBoard(Run.QueryText, Run.CurrentRound);
        List1->addItems(board.lines);
        // Selecting a row here does not touch the panels, which follow the board's featured
        // fighters and not the selection.
        if (List1->count() > 0)
            List1->setCurrentRow(0);
        const std::vector<FeaturedFighter>& featured = board.featured;
        // The three arrays run in step: index 0 is the upper panel with Image4, Label8 and
        // Label12, index 1 the lower one with Image6, Label11 and Label13.
        PictureBox* photos[] = {Image4, Image6};
        QLabel* names[] = {Label8, Label11};
        QLabel* records[] = {Label12, Label13};
        // With fewer than two skaters in the league, a panel without a fighter stays empty.
        for (size_t i = 0; i < 2; ++i) {
            if (i < featured.size()) {
                photos[i]->setFile(AppPath(featured[i].picture));
                names[i]->setText(featured[i].nameLine);
                records[i]->setText(featured[i].record);
            } else {
                // Emptied explicitly because the widgets live on between updates: with one
                // featured fighter, the lower panel would otherwise keep the photo and text of the
                // previous board.
                photos[i]->setFile(QString());
                names[i]->clear();
                records[i]->clear();
            }
        }
    });
}

void frmTarrock::Form_QueryUnload() { StopMusic(); }

// Stops the screen's music before the base class handles the closing.
void frmTarrock::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    QWidget::closeEvent(event);
}
