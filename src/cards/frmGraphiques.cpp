/*
 * Draws one pie chart from two choices, a club and a way of dividing its players. Form_Load fills
 * both combo boxes, selects the user's club and draws once; after that a change in either box
 * calls UpdatePie, which replaces the whole series. The Ready flag holds back drawing while the
 * boxes are being filled, and Combo1's first entry stands for the entire league.
 */
#include "cards/frmGraphiques.h"
#include "platform/PictureFile.h"

#include "cards/AnalysisCommon.h"
#include "cards/RosterCharts.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/PictureBox.h"
#include "desk/StaffCommon.h"

#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QSignalBlocker>

frmGraphiques::frmGraphiques(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmGraphiques"));
    setWindowTitle(QStringLiteral("Graphiques..."));
    setFixedSize(820, 620);

    // The words beside the two lists are in the background picture.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmGraphiques { background-color: rgb(246,244,238); background-image: url(\"%1\"); "
                                 "background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\Graphiques.jpg")))));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(100, 18, 220, 28);
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setGeometry(100, 56, 220, 28);

    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFrameShape(QFrame::Box);
    Image1->setGeometry(716, 12, 88, 88);

    auto* c = new QChart;
    c->legend()->setVisible(true);
    c->legend()->setAlignment(Qt::AlignRight);
    MSChart1 = new QChartView(c, this);
    MSChart1->setObjectName(QStringLiteral("MSChart1"));
    MSChart1->setRenderHint(QPainter::Antialiasing);
    MSChart1->setGeometry(16, 108, 788, 496);

    // Connected before Form_Load fills the boxes, so the index changes made there arrive too;
    // UpdatePie drops them while Ready is false.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { UpdatePie(); });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { UpdatePie(); });
    Form_Load();
}

QChart* frmGraphiques::chart() const { return MSChart1->chart(); }

void frmGraphiques::Form_Load()
{
    Run.MusicPath = Run.AppFolder + QStringLiteral("\\Musique\\Graphiques.mp3");
    PlayMusic();
    Ready = false;
    Combo1->clear();
    Combo1->addItem(QStringLiteral("Toutes les équipes"));
    RunGuarded(QStringLiteral("Erreur Graphiques"), [this] {
        Recordset rs = LeagueConnection()->Query(QStringLiteral("Select Equipe From tblTeam Order By Equipe"));
        for (int i = 0; i < rs.RecordCount(); ++i, rs.MoveNext())
            Combo1->addItem(rs["Equipe"].toString());
    });
    Combo2->clear();
    Combo2->addItems(RosterChartCaptions());
    Combo1->setCurrentIndex(0);
    Combo2->setCurrentIndex(0);
    Ready = true;
    // The user's club by nationality.
    const int user = Combo1->findText(Run.UserTeam, Qt::MatchFixedString);
    // Selecting the club would redraw through the signal, and UpdatePie below would then draw a
    // second time; the blocker leaves one draw. A club that is not found gives -1 and the league
    // entry stays selected.
    const QSignalBlocker quiet(Combo1);
    if (user >= 0)
        Combo1->setCurrentIndex(user);
    UpdatePie();
}

void frmGraphiques::UpdatePie()
{
    if (!Ready || Combo2->currentIndex() < 0)
        return;
    // The index is cast straight to the enum, so RosterChartCaptions must list its captions in the
    // order of the RosterChart values.
    const auto which = static_cast<RosterChart>(Combo2->currentIndex());
    QChart* c = chart();
    // removeAllSeries deletes the series objects, so the pointer is cleared at once and series()
    // cannot return a dead one.
    c->removeAllSeries();
    m_series = nullptr;
    c->setTitle(RosterChartTitle(which));
    // Index 0 is the league entry and -1 an empty box; both pass an empty club name on.
    const bool allClubs = Combo1->currentIndex() <= 0;
    const QString club = allClubs ? QString() : Combo1->currentText();
    Image1->setFile(AppPath(allClubs ? QStringLiteral("\\Images\\Logos\\DUV.gif") : ClubLogoPath(club)));

    std::vector<PieSlice> slices;
    RunGuarded(QStringLiteral("Erreur Graphiques"), [&] { slices = RosterChartSlices(which, club); });
    // The shares need the full sum first: values 12, 6 and 6 give 24, and the first wedge asks for
    // the text of 12 out of 24.
    int total = 0;
    for (const PieSlice& s : slices)
        total += s.value;

    m_series = new QPieSeries;
    for (const PieSlice& s : slices) {
        QPieSlice* wedge = m_series->append(s.label, s.value);
        // The wedge shows its share outside the pie; the legend keeps its bucket's name.
        wedge->setLabel(SlicePercentText(s.value, total));
        wedge->setLabelPosition(QPieSlice::LabelOutside);
        QFont f = wedge->labelFont();
        f.setPointSize(12);
        wedge->setLabelFont(f);
        wedge->setLabelVisible(true);
    }
    c->addSeries(m_series);
    // Markers exist only once the series is in the chart, and they take over the slice labels,
    // which are percentages by now; the bucket names are put back by matching index.
    const QList<QLegendMarker*> markers = c->legend()->markers(m_series);
    for (int i = 0; i < markers.size() && i < int(slices.size()); ++i)
        markers[i]->setLabel(slices[size_t(i)].label);
    c->legend()->setVisible(true);
}

void frmGraphiques::Form_QueryUnload() { StopMusic(); }

void frmGraphiques::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    QWidget::closeEvent(event);
}
