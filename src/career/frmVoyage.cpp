/*
 * Lets the player drag a transport onto each of up to five unfinished trips and writes the choices
 * when the window closes. voyageTrips reads the trips from tblVoyage in a fixed order, and row k
 * of the screen stands for the k-th of them. Between loading and closing, a choice lives only in
 * the row's tooltip, set by showChoice and read back by closeEvent. A drag passes its transport
 * through DraggedTransport: startDrag has it set on the press and RowDragDrop reads it on the
 * drop.
 */
#include "career/frmVoyage.h"

#include "career/Travel.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/ModalScreen.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>

namespace {
const QString voyagePresident = QStringLiteral("Choix du Président");
const QString voyageMime = QStringLiteral("application/x-orvalis-transport");

struct VoyageTrip {
    qint64 rowid;
    QString from, to, transport;
    double distance;
};

// Load, drop and close each use screen rows as indexes into this list, so its order must be the
// same every time. rowid is selected by name because * does not bring it along, and closeEvent
// needs it to update the right trip.
std::vector<VoyageTrip> voyageTrips()
{
    std::vector<VoyageTrip> trips;
    Recordset rows = LeagueConnection()->Query(
        QStringLiteral("SELECT rowid AS rid, * FROM tblVoyage WHERE Done = 0 ORDER BY NoAuto"));
    for (; !rows.IsEOF(); rows.MoveNext())
        trips.push_back({rows["rid"].toLongLong(), rows["FromCity"].toString(), rows["ToCity"].toString(),
                         rows["Transport"].toString(), rows["Distance"].toDouble()});
    return trips;
}

// Gives up to 15 significant digits, no trailing zeros and a decimal comma: 1800.5 becomes "1800,5
// kilomètres" and 1800.0 becomes "1800 kilomètres".
QString voyageDistanceText(double distance)
{
    QString number = QString::number(distance, 'g', 15);
    number.replace(QLatin1Char('.'), QLatin1Char(','));
    return number + QStringLiteral(" kilomètres");
}
}  // namespace

VoyagePicture::VoyagePicture(QWidget* parent) : PictureBox(parent) { setScaledContents(true); }

void VoyagePicture::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit pressed(event->position().toPoint());
}

void VoyagePicture::mouseDoubleClickEvent(QMouseEvent*) { emit doubleClicked(); }

void VoyagePicture::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(voyageMime))
        event->acceptProposedAction();
}

void VoyagePicture::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(voyageMime))
        event->acceptProposedAction();
}

void VoyagePicture::dropEvent(QDropEvent* event)
{
    event->acceptProposedAction();
    emit dropped();
}

frmVoyage::frmVoyage(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmVoyage");
    setWindowTitle(QStringLiteral("Organisation des voyages"));
    setFixedSize(640, 520);
    Background = new PictureBox(this);
    Background->setObjectName("Background");
    Background->setGeometry(0, 0, 640, 520);
    Background->setScaledContents(true);
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(12);
    // Keep the order of the names in TransportMouseDown, since the index i tells it which
    // transport was pressed.
    static const char* transportNames[] = {"Avion", "Train", "Autobus"};
    for (int i = 0; i < 3; ++i) {
        Transports[i] = new VoyagePicture(this);
        Transports[i]->setObjectName(QStringLiteral("Picture%1").arg(i + 1));
        Transports[i]->setGeometry(140 + 130 * i, 10, 100, 70);
        Transports[i]->setFile(AppPath(QStringLiteral("\\Images\\Autres\\%1.gif").arg(transportNames[i])));
        Transports[i]->setToolTip(QString::fromLatin1(transportNames[i]));
        connect(Transports[i], &VoyagePicture::pressed, this, [this, i](QPoint at) { startDrag(i, at); });
    }
    auto label = [&](const QString& name, int x, int y, int w) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        l->setGeometry(x, y, w, 24);
        l->setFont(font);
        QPalette palette = l->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(palette);
        return l;
    };
    for (int k = 0; k < 5; ++k) {
        // Row k = 2 sits at y = 264 and gets Picture6, Label5, Label6 and Label13. The sample
        // texts stay until Form_Load fills the rows that have a trip.
        const int y = 100 + 82 * k;
        Rows[k] = new VoyagePicture(this);
        Rows[k]->setObjectName(QStringLiteral("Picture%1").arg(k + 4));
        Rows[k]->setGeometry(10, y, 100, 70);
        Rows[k]->setAcceptDrops(true);
        connect(Rows[k], &VoyagePicture::dropped, this, [this, k] { RowDragDrop(k); });
        connect(Rows[k], &VoyagePicture::doubleClicked, this, [this, k] { RowDblClick(k); });
        Routes[k] = label(QStringLiteral("Label%1").arg(2 * k + 1), 130, y, 300);
        Routes[k]->setText(QStringLiteral("Detroit vers Montreal"));
        Distances[k] = label(QStringLiteral("Label%1").arg(2 * k + 2), 130, y + 26, 300);
        Distances[k]->setText(QStringLiteral("1800 kilomètres"));
        Times[k] = label(QStringLiteral("Label%1").arg(11 + k), 440, y + 13, 190);
        Times[k]->setText(QStringLiteral("Indéterminé"));
    }
    pctDrag = new PictureBox(this);
    pctDrag->setObjectName("pctDrag");
    pctDrag->setGeometry(0, 0, 50, 35);
    pctDrag->hide();
    Form_Load();
}

void frmVoyage::Form_Load()
{
    Run.MusicPath = Run.AppFolder + QStringLiteral("\\Musique\\Voyage.mp3");
    PlayMusic();
    RunTurnGuarded(QStringLiteral("Erreur Organisation des voyages"), [this] {
        // UpdateInterface must come first, as it sets m_shown, the bound of the loop below.
        UpdateInterface();
        const auto trips = voyageTrips();
        for (int k = 0; k < m_shown; ++k) {
            const VoyageTrip& t = trips[static_cast<size_t>(k)];
            Routes[k]->setText(t.from + QStringLiteral(" vers ") + t.to);
            Distances[k]->setText(voyageDistanceText(t.distance));
            // "None" in the table is the president's choice on screen, and closeEvent translates
            // it back. A value outside these four leaves the tooltip empty, which tells closeEvent
            // not to touch the trip.
            if (t.transport == QLatin1String("None"))
                showChoice(k, voyagePresident, t.distance);
            else if (t.transport == QLatin1String("Autobus") || t.transport == QLatin1String("Train") ||
                     t.transport == QLatin1String("Avion"))
                showChoice(k, t.transport, t.distance);
        }
    });
}

// Shows at most five trips and picks the background to match: 7 trips give m_shown = 5 and
// Voyage5.jpg, 2 give Voyage2.jpg with the last three rows hidden, and none gives Voyage0.jpg.
void frmVoyage::UpdateInterface()
{
    const int n = static_cast<int>(voyageTrips().size());
    m_shown = std::min(n, 5);
    Background->setFile(AppPath(QStringLiteral("\\Images\\Autres\\Voyage%1.jpg").arg(m_shown)));
    Background->setProperty("storedPicture", QStringLiteral("\\Images\\Autres\\Voyage%1.jpg").arg(m_shown));
    for (int k = 0; k < 5; ++k) {
        const bool shown = k < m_shown;
        Rows[k]->setVisible(shown);
        Routes[k]->setVisible(shown);
        Distances[k]->setVisible(shown);
        Times[k]->setVisible(shown);
    }
}

// The tooltip set here is the record of the choice, so it has to be either voyagePresident or a
// transport name fit for the table. distance counts only for a real transport.
void frmVoyage::showChoice(int row, const QString& transport, double distance)
{
    const bool president = transport == voyagePresident;
    const QString stored = president ? QStringLiteral("\\Images\\Autres\\ChoixPrez.gif")
                                     : QStringLiteral("\\Images\\Autres\\") + transport + QStringLiteral(".gif");
    Rows[row]->setFile(AppPath(stored));
    Rows[row]->setToolTip(transport);
    Times[row]->setText(president ? QStringLiteral("Indéterminée") : TravelTimeText(distance, transport));
}

void frmVoyage::TransportMouseDown(int index)
{
    static const char* names[] = {"Avion", "Train", "Autobus"};
    StopSoundEffect();
    DraggedTransport = QString::fromLatin1(names[index]);
    Run.EffectPath = Run.AppFolder + QStringLiteral("\\Musique\\Voyage\\") + DraggedTransport + QStringLiteral(".mp3");
    PlaySoundEffect();
}

// TransportMouseDown comes first because DraggedTransport has to be set before exec, which returns
// only when the drag is over, so the drop happens inside it. The drop reads that member, not the
// mime data, which serves the rows just to recognise the drag.
void frmVoyage::startDrag(int index, QPoint at)
{
    TransportMouseDown(index);
    VoyagePicture* source = Transports[index];
    const QPixmap image = source->grab().scaled(pctDrag->size(), Qt::KeepAspectRatio);
    pctDrag->setPixmap(image);
    auto* drag = new QDrag(source);
    auto* mime = new QMimeData;
    mime->setData(voyageMime, DraggedTransport.toUtf8());
    drag->setMimeData(mime);
    drag->setPixmap(image);
    // The image hangs from the picture's left edge, at the pointer's height less half a line.
    drag->setHotSpot(QPoint(at.x(), fontMetrics().height() / 2));
    drag->exec(Qt::CopyAction);
}

void frmVoyage::RowDragDrop(int row)
{
    // DraggedTransport is empty until the first press on this screen, so a drop of the right
    // format from elsewhere changes nothing before then.
    if (row < 0 || row >= m_shown || DraggedTransport.isEmpty())
        return;
    RunTurnGuarded(QStringLiteral("Erreur Organisation des voyages"), [&] {
        const auto trips = voyageTrips();
        if (static_cast<size_t>(row) < trips.size())
            showChoice(row, DraggedTransport, trips[static_cast<size_t>(row)].distance);
    });
}

void frmVoyage::RowDblClick(int row)
{
    if (row < 0 || row >= 5)
        return;
    // The 0.0 has no effect: showChoice takes the president's branch and skips the travel time.
    showChoice(row, voyagePresident, 0.0);
}

void frmVoyage::closeEvent(QCloseEvent* event)
{
    RunTurnGuarded(QStringLiteral("Erreur Organisation des voyages"), [this] {
        const auto trips = voyageTrips();
        LeagueTransaction transaction;
        // Bounded by the rows on show and by the trips as they are now, because the list has been
        // read again since loading. Trips beyond the fifth keep their stored transport.
        for (int k = 0; k < m_shown && static_cast<size_t>(k) < trips.size(); ++k) {
            const QString tip = Rows[k]->toolTip();
            if (tip.isEmpty())
                continue;  // a transport this screen does not know stays as stored
            LeagueConnection()->Exec(QStringLiteral("UPDATE tblVoyage SET Transport = ? WHERE rowid = ?"),
                                     {tip == voyagePresident ? QStringLiteral("None") : tip, trips[static_cast<size_t>(k)].rowid});
        }
    });
    StopMusic();
    QCoreApplication::processEvents();
    StopSoundEffect();
    event->accept();
}
