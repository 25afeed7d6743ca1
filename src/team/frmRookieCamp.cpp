/*
 * Shows a team's rookies in a tab-aligned list, sorted by whichever column head was clicked. The
 * constructor builds the widgets and then runs Form_Load, which starts the music, aligns the heads
 * and shows the first list by name. Each later sort goes through fill, which reads the lines again
 * from the current run's team. The selected line's text is the only record of which player is
 * chosen, and the card button takes the name from it.
 */
#include "team/frmRookieCamp.h"

#include "desk/CardProtocol.h"
#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/PictureButton.h"
#include "platform/TabListBox.h"
#include "desk/ShellServices.h"
#include "team/FarmMoves.h"
#include "desk/RosterSupport.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>

namespace {
const QString kRookieCampCaption = QStringLiteral("Camp des recrues");
// Shared by the list's tab stops and the head placement, so a column is moved by changing it here
// once.
const std::vector<int> kStops{60, 92, 135, 188, 235};
}  // namespace

frmRookieCamp::frmRookieCamp(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRookieCamp"));
    setWindowTitle(kRookieCampCaption);
    setFixedSize(560, 440);
    List1 = new TabListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(10, 34, 540, 340);
    // The heads get no geometry here; PlaceHeadLabels sets it in Form_Load, once the tab stops are
    // known.
    auto head = [this](const char* name, const QString& text, const QString& tip) {
        auto* l = new HeadLabel(QLatin1String(name), this);
        l->setText(text);
        l->setToolTip(tip);
        return l;
    };
    Label5 = head("Label5", QStringLiteral("Pos"), QString());
    Label1 = head("Label1", QStringLiteral("Én"), QStringLiteral("Énergie"));
    Label2 = head("Label2", QStringLiteral("Mat"), QStringLiteral("Maturité"));
    Label3 = head("Label3", QStringLiteral("Perf"), QStringLiteral("Performance"));
    Label4 = head("Label4", QStringLiteral("Adap"), QStringLiteral("Adaptation"));
    const std::pair<HeadLabel*, RookieSort> heads[] = {
        {Label5, RookieSort::Position},    {Label1, RookieSort::Energie},    {Label2, RookieSort::Maturite},
        {Label3, RookieSort::Performance}, {Label4, RookieSort::Adaptation},
    };
    // The init-capture copies the sort by value, so each head keeps its own after the loop and the
    // local array are gone.
    for (const auto& [label, sort] : heads)
        connect(label, &HeadLabel::clicked, this, [this, sort = sort] { fill(sort); });
    Command1 = new QPushButton(QStringLiteral("Carte"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(10, 390, 120, 36);
    Command2 = new QPushButton(QStringLiteral("Fermer"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(430, 390, 120, 36);
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\BoutonRecruesCarte.jpg")));
    SetButtonPicture(Command2, AppPath(QStringLiteral("\\Images\\Autres\\BoutonRecruesFermer.jpg")));
    connect(Command1, &QPushButton::clicked, this, &frmRookieCamp::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmRookieCamp::Command2_Click);
    // Must stay last: it uses the list and the heads created above.
    Form_Load();
}

void frmRookieCamp::Form_Load()
{
    PlayScreenMusic(QStringLiteral("\\Musique\\Rookie.mp3"));
    SetListTabStops(List1, kStops);
    // The name column has no head: a placeholder takes its place in the layout only.
    HeadLabel nameHead(QStringLiteral("nameHead"), this);
    // nameHead is a local, so it leaves the form when Form_Load ends; its pointer must not be kept
    // after this call.
    PlaceHeadLabels(List1, {&nameHead, Label5, Label1, Label2, Label3, Label4}, kStops, 20);
    UpdateList1();
}

// Clears before the guarded read, so a failed read leaves an empty list rather than lines in the
// former order. Row 0 is selected only when there is one.
void frmRookieCamp::fill(RookieSort sort)
{
    List1->clear();
    RosterGuarded(kRookieCampCaption, [&] {
        List1->addItems(RookieCampLines(Run.UserTeam, sort));
        if (List1->count() > 0)
            List1->setCurrentRow(0);
    });
}

void frmRookieCamp::UpdateList1() { fill(RookieSort::Nom); }

// The leading :: is needed to reach the free function; without it the name would resolve to this
// method.
void frmRookieCamp::RookiesUpdate()
{
    // The screen stays painted during the draws; the user's clicks wait until the ratings are written.
    RosterGuarded(kRookieCampCaption, [] {
        ::RookiesUpdate(Run.UserTeam, [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    });
}

void frmRookieCamp::Command1_Click()
{
    const QListWidgetItem* item = List1->currentItem();
    if (!item)
        return;
    // A line is the name followed by tab-separated ratings, so the text before the tab is the name
    // to look up.
    const QString nom = NameBefore(item->text(), QLatin1Char('\t'));
    RosterGuarded(kRookieCampCaption, [&] { ShowPlayerCard(nom, CallerTags::Rookie); });
}

void frmRookieCamp::Command2_Click() { close(); }

void frmRookieCamp::closeEvent(QCloseEvent* event)
{
    // Music and wait state belong to the screen's life, so they end before the base class handles
    // the close.
    StopMusic();
    EndWait();
    QWidget::closeEvent(event);
}
