/*
 * Shows the user's club staff above a list of free-agent coaches, and sends a replacement request
 * for the pair of rows selected. The constructor builds every widget and then calls Form_Load,
 * which fills both lists. A row change in the staff list stores the name in Run and reads that
 * coach's record to redraw the portrait and rating bars. Staff details and candidates both pass
 * through the league's main record slot, so the candidate list must be filled right after its own
 * query is opened. Clicking a candidate column zone repeats that query in another order.
 */
#include "team/frmCoach.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/PictureFile.h"
#include "platform/TabListBox.h"
#include "team/CoachingStaff.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {
// Full length of a rating bar: List1_Click scales each picture to the width of its frame.
constexpr int kBarFrameWidth = 160;
}

frmCoach::frmCoach(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCoach"));
    setWindowTitle(QStringLiteral("Équipe d'entraîneurs"));
    setFixedSize(860, 560);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmCoach { background-image: url(\"%1\"); background-repeat: no-repeat; }").arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\Coach.jpg")))));

    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(12, 12, 120, 150);

    // Frames and bars: left column Offensif, Defensif, Rudesse, Jeunes; right column Vétérans, PP, SH, Leadership.
    const char* frameNames[] = {"Picture7", "Picture1", "Picture2", "Picture3",
                                "Picture4", "Picture5", "Picture6", "Picture8"};
    // These arrays run in parallel, and index i picks the frame, bar and caption of one rating.
    // Widget numbers do not follow that order: index 0 is Image6 inside Picture7.
    const char* barNames[] = {"Image6", "Image2", "Image3", "Image4", "Image5", "Image7", "Image8", "Image9"};
    const char* captions[] = {"Offensif", "Défensif", "Rudesse", "Jeunes", "Vétérans", "PP", "SH", "Leadership"};
    QFrame** frames[] = {&Picture7, &Picture1, &Picture2, &Picture3, &Picture4, &Picture5, &Picture6, &Picture8};
    PictureBox** images[] = {&Image6, &Image2, &Image3, &Image4, &Image5, &Image7, &Image8, &Image9};
    for (int i = 0; i < 8; ++i) {
        const int x = i < 4 ? 240 : 560;
        // Four rows to a column, 36 pixels apart: i = 5 is the second row of the right column, at
        // x 560 and y 20 + 1 * 36 = 56.
        const int y = 20 + (i % 4) * 36;
        auto* caption = new QLabel(QString::fromUtf8(captions[i]), this);
        caption->setGeometry(x - 90, y, 86, 22);
        *frames[i] = new QFrame(this);
        (*frames[i])->setObjectName(QString::fromLatin1(frameNames[i]));
        (*frames[i])->setFrameShape(QFrame::Box);
        (*frames[i])->setGeometry(x, y, kBarFrameWidth, 22);
        *images[i] = new PictureBox(*frames[i]);
        (*images[i])->setObjectName(QString::fromLatin1(barNames[i]));
        (*images[i])->setGeometry(0, 0, 0, 22);
    }

    List1 = new TabListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(12, 200, 836, 130);
    Command1 = new QPushButton(QStringLiteral("Demander un remplacement"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(12, 338, 220, 34);
    List2 = new TabListBox(this);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setGeometry(12, 404, 836, 144);

    // Transparent zones over the column heads; those of the candidate list sort it.
    const std::vector<int>& stops1 = StaffTabStops();
    const std::vector<int>& stops2 = CandidateTabStops();
    for (int i = 0; i < 12; ++i) {
        // Zone i spans stop i - 1 to stop i. The first starts at the list's left edge and the
        // twelfth ends at its width, so the loop reads eleven stops from each vector.
        const int from1 = i == 0 ? 0 : List1->dluToPixels(stops1[size_t(i - 1)]);
        const int to1 = i < 11 ? List1->dluToPixels(stops1[size_t(i)]) : List1->width();
        StaffZones[size_t(i)] = new QLabel(this);
        StaffZones[size_t(i)]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        // A zone stays at least 8 pixels wide even when two stops nearly coincide.
        StaffZones[size_t(i)]->setGeometry(12 + from1, 180, std::max(8, to1 - from1), 18);
        const int from2 = i == 0 ? 0 : List2->dluToPixels(stops2[size_t(i - 1)]);
        const int to2 = i < 11 ? List2->dluToPixels(stops2[size_t(i)]) : List2->width();
        CandidateZones[size_t(i)] = new QLabel(this);
        // The offset of 14 must match the one eventFilter adds when it turns a zone index back
        // into a label number.
        CandidateZones[size_t(i)]->setObjectName(QStringLiteral("Label%1").arg(i + 14));
        CandidateZones[size_t(i)]->setGeometry(12 + from2, 384, std::max(8, to2 - from2), 18);
        CandidateZones[size_t(i)]->setCursor(Qt::PointingHandCursor);
        // QLabel has no clicked signal, so clicks are picked up by eventFilter.
        CandidateZones[size_t(i)]->installEventFilter(this);
    }

    connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
    // Clicking the row that is already current changes no row, so this second signal is what
    // redraws it.
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(Command1, &QPushButton::clicked, this, &frmCoach::Command1_Click);
    // Comes last because selecting the first row runs List1_Click, which needs the portrait, bars,
    // frames and connections made above.
    Form_Load();
}

// Must keep the same order as barFrames(): List1_Click pairs entry i of both arrays with rating
// field i, so a change in one order alone would draw a rating in the wrong frame.
std::array<PictureBox*, 8> frmCoach::bars() const
{
    return {Image6, Image2, Image3, Image4, Image5, Image7, Image8, Image9};
}

std::array<QFrame*, 8> frmCoach::barFrames() const
{
    return {Picture7, Picture1, Picture2, Picture3, Picture4, Picture5, Picture6, Picture8};
}

void frmCoach::Form_Load()
{
    Run.MusicPath = Run.AppFolder + QStringLiteral("\\Musique\\Coach.mp3");
    PlayMusic();
    RunGuarded(QStringLiteral("Erreur Entraîneurs"), [this] {
        // While this is false List1_Click returns at once, so clearing and filling the list
        // triggers no coach query.
        ListsReady = false;
        UpdateList1();
        // UpdateList2 takes its rows from the slot this query fills, so no other query may come
        // between the two.
        OpenLeagueQuery(QStringLiteral("Select * From tblCoach Where Equipe = 'FA' Order By Nom"));
        UpdateList2();
        ListsReady = true;
    });
    // Repeated outside the guarded block: an error inside would skip the line above and leave the
    // staff list deaf to clicks.
    ListsReady = true;
    if (List1->count() > 0) {
        // Going through -1 makes the selection of row 0 a real change, so its signal fires even if
        // that row was already current. The step to -1 itself does nothing, as there is no current
        // item.
        List1->setCurrentRow(-1);
        List1->setCurrentRow(0);
    }
    if (List2->count() > 0)
        List2->setCurrentRow(0);
}

void frmCoach::EditTeamFarm()
{
    // An empty answer leaves the previous FarmCity in place.
    const QString city = FarmCityOf(Run.UserTeam);
    if (!city.isEmpty())
        FarmCity = city;
}

void frmCoach::UpdateList1()
{
    List1->clear();
    SetListTabStops(List1, StaffTabStops());
    EditTeamFarm();
    List1->addItems(StaffListLines(Run.UserTeam));
}

// Precondition: the main slot holds the candidate query, opened by Form_Load or LabelZone_Click
// just before. The first row is selected so that a replacement request has a candidate from the
// start.
void frmCoach::UpdateList2()
{
    List2->clear();
    SetListTabStops(List2, CandidateTabStops());
    List2->addItems(CandidateLinesFromMainSlot());
    if (List2->count() > 0)
        List2->setCurrentRow(0);
}

void frmCoach::List1_Click()
{
    if (!ListsReady || !List1->currentItem())
        return;
    // The name is the text before the first tab, so it must remain the first column of the staff
    // lines.
    const QString name = TextBefore(List1->currentItem()->text(), QLatin1Char('\t'));
    Run.PlayerName = name;
    RunGuarded(QStringLiteral("Erreur Entraîneurs"), [&] {
        // An empty post has no coach record to read: it gets its own picture, and its bars shrink
        // to zero width.
        if (name == QStringLiteral("Vacant")) {
            Image1->setFile(AppPath(QStringLiteral("\\Images\\Coaches\\Vacant.jpg")));
            Image1->setToolTip(QStringLiteral("Vacant"));
            for (PictureBox* bar : bars())
                bar->resize(0, bar->height());
            return;
        }
        OpenLeagueQuery(QStringLiteral("Select * From tblCoach Where Nom = ?"), {name});
        Recordset& rs = Run.MainRecordset;
        if (rs.RecordCount() == 0)
            return;
        rs.MoveFirst();
        const QString own =
            Run.AppFolder + LeaguePicture(QStringLiteral("Coaches"), rs["Nom"].toString(), QStringLiteral(".jpg"));
        // The answer is left in Run.FileFound, which the next line reads to choose between the
        // coach's own portrait and the generic one.
        FileExists(own);
        Image1->setFile(Run.FileFound ? AppPath(own) : AppPath(QStringLiteral("\\Images\\Coaches\\Unknown.jpg")));
        Image1->setToolTip(CoachToolTip(rs));
        const auto fields = CoachRatingFields();
        const auto frames = barFrames();
        const auto images = bars();
        for (size_t i = 0; i < 8; ++i) {
            const int rating = rs[fields[i]].toInt();
            images[i]->setFile(AppPath(RatingBarPicture(rating)));
            // A negative result is raised to 0 before it is used as a width; the height is kept.
            images[i]->resize(std::max(0, RatingBarWidth(rating, frames[i]->width())), images[i]->height());
        }
    });
}

// Nothing is requested until four gates are passed in turn: the turn's action is unused, both
// lists have a current row, and two separate questions are answered Yes.
void frmCoach::Command1_Click()
{
    RunGuarded(QStringLiteral("Erreur Entraîneurs"), [this] {
        if (CoachReplacementUsed()) {
            MsgBox(QStringLiteral("Vous avez déjà utilisé votre action de remplacement d'entraîneur pour ce tour"),
                   MsgButtons::OK, QStringLiteral("Action utilisée"));
            return;
        }
        const QListWidgetItem* staff = List1->currentItem();
        const QListWidgetItem* free = List2->currentItem();
        if (!staff || !free) {
            MsgBox(QStringLiteral("Choisissez d'abord un poste de votre équipe et un entraîneur parmi les agents libres."),
                   MsgButtons::OK, QStringLiteral("Erreur Remplacement"));
            return;
        }
        const QString current = TextBefore(staff->text(), QLatin1Char('\t'));
        const QString candidate = TextBefore(free->text(), QLatin1Char('\t'));
        if (MsgBox(CoachReplacementQuestion(current, candidate), MsgButtons::YesNo, QStringLiteral("Confirmation"))
            != MsgAnswer::Yes)
            return;
        if (MsgBox(CoachReplacementReconfirmation(), MsgButtons::YesNo, QStringLiteral("ReConfirmation"))
            != MsgAnswer::Yes)
            return;
        // Both names were copied out of the rows before the questions were asked. The request
        // returns its own text and title, shown whatever the outcome.
        const DeskMessage done = RequestCoachReplacement(current, candidate);
        MsgBox(done.text, MsgButtons::OK, done.title);
    });
}

// CandidateOrder turns the label number, 14 to 25, into the text after Order By. Only the
// candidate list is refilled; its selection returns to the first row.
void frmCoach::LabelZone_Click(int labelNumber)
{
    RunGuarded(QStringLiteral("Erreur Entraîneurs"), [&] {
        OpenLeagueQuery(QStringLiteral("Select * From tblCoach Where Equipe = 'FA' Order By ")
                        + CandidateOrder(labelNumber));
        UpdateList2();
    });
}

bool frmCoach::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        for (size_t i = 0; i < CandidateZones.size(); ++i)
            if (watched == CandidateZones[i]) {
                // Zone index 3, for instance, becomes label 17. Returning true ends the event
                // here, while everything else goes on to QWidget.
                LabelZone_Click(int(i) + 14);
                return true;
            }
    }
    return QWidget::eventFilter(watched, event);
}

void frmCoach::Form_QueryUnload() { StopMusic(); }

void frmCoach::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    QWidget::closeEvent(event);
}
