/*
 * Shows the coming draft class in three lists: the prospects in List1, and the shares by
 * nationality in List3 and by position in List4. Form_Load first fills List1 through
 * UpdateList1Alt; a click on the name or position title goes through sortBy, which opens an
 * ordered query and has UpdateList1 build the lines from Run.MainRecordset. Both ways use
 * m_rankBase, so Form_Load reads it before filling the list. The constructor places the titles
 * after Form_Load, because their positions come from the tab stops set there.
 */
#include "contracts/frmProcRep.h"
#include "platform/PictureFile.h"

#include "contracts/DraftClass.h"
#include "contracts/Scouting.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/TabListBox.h"
#include "desk/RosterSupport.h"

#include <QCloseEvent>
#include <cstdlib>
#include <iterator>
#include <QListWidget>

namespace {
const QString kProcRepCaption = QStringLiteral("Prochain repêchage");
// Nine stops make ten columns: the name starts at the left edge, the first stop begins the
// position and the other eight begin the grades.
const std::vector<int> kProcRepStops{77, 108, 139, 173, 205, 234, 260, 296, 334};

QRect procRepTwips(int x, int y, int w, int h) { return QRect(x / 15, y / 15, w / 15, h / 15); }
}  // namespace

frmProcRep::frmProcRep(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmProcRep"));
    setWindowTitle(kProcRepCaption);
    setFixedSize(11190 / 15, 8505 / 15);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmProcRep { background-image: url(\"%1\"); background-repeat: no-repeat; }").arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\ProcRep.jpg")))));
    QFont listFont = font();
    listFont.setPointSizeF(9.75);

    List3 = new QListWidget(this);
    List3->setObjectName(QStringLiteral("List3"));
    List3->setGeometry(procRepTwips(240, 1080, 3015, 1980));
    List3->setFont(listFont);
    List4 = new QListWidget(this);
    List4->setObjectName(QStringLiteral("List4"));
    List4->setGeometry(procRepTwips(4080, 1080, 3015, 1260));
    List4->setFont(listFont);
    List1 = new TabListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(procRepTwips(240, 4080, 10695, 4140));
    List1->setFont(listFont);

    QFont comic(QStringLiteral("Comic Sans MS"));
    comic.setPointSizeF(8.25);
    comic.setBold(true);
    // Every title gets y 248, 24 pixels above the top of List1 at 272. The x given here stays only
    // for the name; the other titles are moved over their columns once the tab stops are set.
    auto head = [&](const char* name, const QString& title, const QString& tip, int x) {
        auto* l = new HeadLabel(QLatin1String(name), this);
        l->setText(title);
        l->setToolTip(tip);
        l->setFont(comic);
        l->move(x / 15, 3720 / 15);
        return l;
    };
    Label4 = head("Label4", QStringLiteral("NOM"), QStringLiteral("Nom"), 360);
    Label5 = head("Label5", QStringLiteral("POS"), QStringLiteral("Position"), 2280);
    Label7 = head("Label7", QStringLiteral("PARL"), QStringLiteral("Entrevue parlée"), 3000);
    Label8 = head("Label8", QStringLiteral("ÉCRIT"), QStringLiteral("Entrevue écrite"), 3600);
    Label9 = head("Label9", QStringLiteral("MOTIV"), QStringLiteral("Motivation"), 4200);
    Label10 = head("Label10", QStringLiteral("MATU"), QStringLiteral("Maturité"), 4800);
    Label11 = head("Label11", QStringLiteral("TAL"), QStringLiteral("Talent"), 5400);
    Label12 = head("Label12", QStringLiteral("STRESS"), QStringLiteral("Gestion du stress"), 6000);
    Label6 = head("Label6", QStringLiteral("PERF"), QStringLiteral("Performance"), 6600);
    Label13 = head("Label13", QStringLiteral("GLOB"), QStringLiteral("Évaluation globale"), 7200);

    connect(Label4, &HeadLabel::clicked, this, [this] { sortBy(QStringLiteral("Nom")); });
    connect(Label5, &HeadLabel::clicked, this, [this] { sortBy(QStringLiteral("Position")); });
    Form_Load();

    // The grade titles stand over the columns the list's tab stops make, not at a fixed pitch
    // that drifts away from them.
    const std::vector<int>& stops = List1->tabStops();
    HeadLabel* grades[] = {Label7, Label8, Label9, Label10, Label11, Label12, Label6, Label13};
    // The array is in screen order, hence Label6 before Label13. Title i takes stop i + 1, as stop
    // 0 belongs to the position: Label7 uses 108 and Label13 uses 334. Testing i + 1 against the
    // size keeps the index inside a shorter table and, unlike size() - 1, does not wrap round on
    // an empty one.
    for (size_t i = 0; i < std::size(grades) && i + 1 < stops.size(); ++i)
        grades[i]->move(List1->x() + List1->frameWidth() + TabListBox::TextMargin + List1->dluToPixels(std::abs(stops[i + 1])),
                        grades[i]->y());
    // So does the position's title, over the column of the first stop.
    if (!stops.empty())
        Label5->move(List1->x() + List1->frameWidth() + TabListBox::TextMargin + List1->dluToPixels(std::abs(stops[0])),
                     Label5->y());
}

void frmProcRep::Form_Load()
{
    SetListTabStops(List1, kProcRepStops);
    PlayScreenMusic(QStringLiteral("\\Musique\\Repechage.mp3"));
    RosterGuarded(kProcRepCaption, [this] { m_rankBase = DraftRankBase(); });
    UpdateList1Alt();
    UpdateList3();
    UpdateList4();
    // The braced list needs one common pointer type, so List1, a TabListBox, is cast to its base
    // class.
    for (QListWidget* l : {static_cast<QListWidget*>(List1), List3, List4})
        if (l->count() > 0)
            l->setCurrentRow(0);
}

void frmProcRep::UpdateList1Alt()
{
    List1->clear();
    // No query is opened first, unlike for UpdateList1: the lines come ready-made from
    // DraftClassReportedFirst.
    RosterGuarded(kProcRepCaption, [this] { List1->addItems(DraftClassReportedFirst(Run.UserTeam, m_rankBase)); });
}

// Expects the query to be open already, as sortBy does. It selects no line, so after a sort none
// is current until the user picks one.
void frmProcRep::UpdateList1()
{
    List1->clear();
    RosterGuarded(kProcRepCaption, [this] {
        Recordset& rs = Run.MainRecordset;
        if (rs.RecordCount() == 0)
            return;
        for (rs.MoveFirst(); rs.HasCurrent(); rs.MoveNext())
            List1->addItem(DraftClassLine(rs, m_rankBase, Run.UserTeam));
    });
}

void frmProcRep::UpdateList3()
{
    List3->clear();
    RosterGuarded(kProcRepCaption, [this] { List3->addItems(DraftClassNationalityShares()); });
}

void frmProcRep::UpdateList4()
{
    List4->clear();
    RosterGuarded(kProcRepCaption, [this] { List4->addItems(DraftClassPositionShares()); });
}

void frmProcRep::sortBy(const QString& order)
{
    // One of the screen's own column names, never a text from the data.
    Run.QueryText = QStringLiteral("SELECT * FROM tblProspects ORDER BY ") + order;
    // Opened first because UpdateList1 reads the recordset. frmPrepDraft sorts through the same
    // Run.QueryText and Run.MainRecordset, so neither window can count on finding its own rows
    // there later; lines already in a list are text and stay.
    OpenLeagueQuery(Run.QueryText);
    UpdateList1();
}

void frmProcRep::Form_QueryUnload() { StopMusic(); }

void frmProcRep::closeEvent(QCloseEvent* event)
{
    // Ends the music started in Form_Load before the base class handles the event.
    Form_QueryUnload();
    QWidget::closeEvent(event);
}
