/*
 * Draws a bar chart of present and future potential for one club and one position group. The two
 * combo boxes are the only input: a change in either one leads to UpdateChart, which reads the
 * rows afresh and replaces the whole chart. While Form_Load fills the boxes, m_loading holds those
 * redraws back, and one draw follows at the end. Closing the window stops the music it started.
 */
#include "team/frmProfondeur.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "desk/StaffCommon.h"
#include "desk/CareerEndScreen.h"
#include "platform/Formats.h"
#include "team/DepthChart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QValueAxis>

namespace {
// Twips to pixels at 15 twips each, as at 96 dpi (1440 / 96). A width of 12000 becomes 800; the
// values used here are multiples of 15, so the integer division loses nothing.
constexpr int frmProfondeurTw(int twips) { return twips / 15; }
}

frmProfondeur::frmProfondeur(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmProfondeur"));
    setWindowTitle(QStringLiteral("Profondeur"));
    setFixedSize(frmProfondeurTw(12000), frmProfondeurTw(8400));

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(frmProfondeurTw(240), frmProfondeurTw(240), frmProfondeurTw(3000), frmProfondeurTw(330));
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setGeometry(frmProfondeurTw(3480), frmProfondeurTw(240), frmProfondeurTw(3000), frmProfondeurTw(330));
    MSChart1 = new QChartView(this);
    MSChart1->setObjectName(QStringLiteral("MSChart1"));
    MSChart1->setGeometry(frmProfondeurTw(240), frmProfondeurTw(720), frmProfondeurTw(11520), frmProfondeurTw(7440));
    MSChart1->setRenderHint(QPainter::Antialiasing);

    // This signal also fires when code changes the index, not only on a user's choice, which is
    // why the handlers test m_loading.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { Combo2_Click(); });
    Form_Load();
}

void frmProfondeur::Form_Load()
{
    StartScreenMusic(QStringLiteral("\\Musique\\Divers2.mp3"));
    // Adding items to an empty combo box selects the first one and emits the change signal, so the
    // flag must be up before either box is filled.
    m_loading = true;
    RunGuarded(QStringLiteral("Erreur Profondeur"), [this] { Combo1->addItems(LeagueClubKeys()); },
               QStringLiteral("Les équipes n'ont pas pu être lues.\r\n"));
    Combo2->addItems(DepthChartGroups());
    Combo1->setCurrentIndex(Combo1->count() > 0 ? 0 : -1);
    Combo2->setCurrentIndex(0);
    m_loading = false;
    // Setting an index that is already current emits nothing. If the user's club is at row 3, the
    // change draws the chart; if it is at row 0 or not found, the chart has to be drawn directly.
    const int user = Combo1->findText(Run.UserTeam, Qt::MatchExactly);
    if (user >= 0 && user != Combo1->currentIndex())
        Combo1->setCurrentIndex(user);  // draws the chart
    else
        UpdateChart();
}

void frmProfondeur::Combo1_Click()
{
    if (!m_loading)
        UpdateChart();
}

void frmProfondeur::Combo2_Click()
{
    if (!m_loading)
        UpdateChart();
}

void frmProfondeur::UpdateChart()
{
    // Stays empty if the read fails. The code below then still runs and puts up an empty chart, so
    // the previous club's bars do not remain under the new selection.
    std::vector<DepthChartBar> bars;
    try {
        bars = DepthChartRows(Combo1->currentText(), Combo2->currentText());
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Les joueurs de l'équipe n'ont pas pu être lus.\r\n") + e.message(), MsgButtons::OK,
               QStringLiteral("Erreur Profondeur"));
    }
    // The two sets and names are filled in step: the value at position n in each set belongs to
    // the category at position n.
    auto* present = new QBarSet(QStringLiteral("Potentiel Présent"));
    auto* future = new QBarSet(QStringLiteral("Potentiel Futur"));
    QStringList names;
    for (const DepthChartBar& b : bars) {
        *present << b.present;
        *future << b.future;
        names << b.nom;
    }
    auto* series = new QBarSeries;
    series->append(present);
    series->append(future);

    // Ownership passes upward: the series takes the sets, the chart takes the series and the axes,
    // and the view takes the chart.
    auto* chart = new QChart;
    chart->addSeries(series);
    auto* categories = new QBarCategoryAxis;
    categories->append(names);
    // An axis must be added to the chart before the series can be attached to it.
    chart->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);
    auto* values = new QValueAxis;
    // A fixed scale keeps clubs comparable by eye. Six ticks over 0 to 100 give labels at 0, 20,
    // 40, 60, 80 and 100.
    values->setRange(0, 100);
    // Whole potentials, written as the desk writes numbers (never "100.0").
    values->setTickCount(6);
    values->setLabelFormat(QStringLiteral("%.0f"));
    chart->setLocale(DeskLocale());
    chart->setLocalizeNumbers(true);
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignBottom);

    // setChart releases the previous chart to the caller, so it is deleted here, after the view
    // has let go of it; otherwise each redraw would leak one.
    QChart* old = MSChart1->chart();
    MSChart1->setChart(chart);
    delete old;
}

void frmProfondeur::Form_QueryUnload()
{
    // Runs its work once, so a repeated close cannot stop music that something else has started
    // since.
    if (m_unloaded)
        return;
    m_unloaded = true;
    StopMusic();
}

void frmProfondeur::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    QWidget::closeEvent(event);
}
