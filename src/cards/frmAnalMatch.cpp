/*
 * Compares the user's club with an opponent picked from a list or from the logos of up to five
 * coming games. Both ways set OpponentKey, and UpdateUI redraws the opponent's side and the
 * markers from that key, not from the list. Loading has a fixed order: the ratings are computed
 * before the ranks are read from tblTeam, the list is filled before the next opponent is searched
 * in it, and Ready holds back refreshes until all of it is done.
 */
#include "cards/frmAnalMatch.h"

#include "cards/AnalysisCommon.h"
#include "cards/HeadToHead.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "data/TeamRatings.h"
#include "platform/EngineOrder.h"
#include "platform/PictureBox.h"
#include "desk/StaffCommon.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>

namespace {
const QString kErrorTitle = QStringLiteral("Erreur Confrontations");

QPixmap markerPicture()
{
    // A new QPixmap has undefined content, hence the transparent fill. The circle keeps 2 pixels
    // from the edge so that its 1.5 wide outline is not cut off.
    QPixmap pm(22, 22);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 90, 20), 1.5));
    p.setBrush(QColor(60, 190, 60));
    p.drawEllipse(QRectF(2, 2, 18, 18));
    return pm;
}

// A club missing from tblTeam gives five zeros, which are not ranks; the caller has to look at
// `found` before using them.
std::array<int, 5> ranksOf(const QString& club, bool& found)
{
    std::array<int, 5> ranks{};
    const Recordset rs = LeagueConnection()->Query(QStringLiteral("Select * From tblTeam Where Equipe = ?"), {club});
    found = rs.RecordCount() > 0;
    if (found)
        for (int i = 0; i < 5; ++i)
            ranks[size_t(i)] = rs[MatchupRankFields()[i]].toInt();
    return ranks;
}
}  // namespace

frmAnalMatch::frmAnalMatch(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAnalMatch"));
    setWindowTitle(QStringLiteral("Confrontations"));
    setFixedSize(640, 560);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(false);
    Combo1->setGeometry(240, 12, 160, 26);

    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(40, 50, 128, 128);
    Image2 = new PictureBox(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(472, 50, 128, 128);

    // Same order as MatchupRankFields: row i shows the rank read from field i, so a change to one
    // list needs the same change in the other.
    static const char* const rows[] = {"Attaque", "Défense", "Robustesse", "Gardiens", "Esprit d'équipe"};
    const QPixmap marker = markerPicture();
    for (int i = 0; i < 5; ++i) {
        // Rows run from 196 to 356, and the last caption ends at 382, above Label6 at 400. The
        // markers are centred under the logos: 93 + 11 equals 40 + 64 on the left.
        const int y = 196 + i * 40;
        auto* caption = new QLabel(QString::fromUtf8(rows[i]), this);
        caption->setAlignment(Qt::AlignCenter);
        caption->setGeometry(220, y, 200, 26);
        UserMarkers[size_t(i)] = new QLabel(this);
        UserMarkers[size_t(i)]->setObjectName(QStringLiteral("Image%1").arg(3 + i));
        UserMarkers[size_t(i)]->setPixmap(marker);
        UserMarkers[size_t(i)]->setGeometry(93, y, 22, 22);
        OpponentMarkers[size_t(i)] = new QLabel(this);
        OpponentMarkers[size_t(i)]->setObjectName(QStringLiteral("Image%1").arg(8 + i));
        OpponentMarkers[size_t(i)]->setPixmap(marker);
        OpponentMarkers[size_t(i)]->setGeometry(525, y, 22, 22);
    }

    Label6 = new QLabel(this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setAlignment(Qt::AlignCenter);
    Label6->setGeometry(20, 400, 600, 22);
    QFont bold = Label6->font();
    bold.setBold(true);
    Label6->setFont(bold);
    Label7 = new QLabel(this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setAlignment(Qt::AlignCenter);
    Label7->setGeometry(20, 424, 600, 22);

    for (int k = 0; k < 5; ++k) {
        imggame[size_t(k)] = new PictureBox(this);
        imggame[size_t(k)]->setObjectName(QStringLiteral("imggame%1").arg(k + 1));
        imggame[size_t(k)]->setGeometry(60 + k * 108, 466, 80, 80);
        imggame[size_t(k)]->setCursor(Qt::PointingHandCursor);
        // The form receives the box's events itself, and eventFilter turns a release into a click.
        imggame[size_t(k)]->installEventFilter(this);
        imggame[size_t(k)]->hide();
    }

    // Connected before Form_Load runs, so loading has to keep the list quiet itself.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    Form_Load();
}

void frmAnalMatch::Form_Load()
{
    RunGuarded(kErrorTitle, [] { ComputeTeamRatings(); });
    // "None" marks a slot without a game, and imggame_Click ignores such a slot.
    GameSlots.fill(QStringLiteral("None"));
    Ready = false;
    QStringList opponents;
    RunGuarded(kErrorTitle, [&] {
        // Clearing and filling would otherwise signal a change of club while the list is half
        // built.
        const QSignalBlocker quiet(Combo1);
        Combo1->clear();
        Recordset rs = LeagueConnection()->Query(QStringLiteral("Select Equipe From tblTeam Order By Equipe"));
        for (int i = 0; i < rs.RecordCount(); ++i, rs.MoveNext()) {
            const QString club = rs["Equipe"].toString();
            if (!EngineSameKey(club, Run.UserTeam))
                Combo1->addItem(club);
        }
        Combo1->setCurrentIndex(Combo1->count() > 0 ? 0 : -1);
    });
    Run.MusicPath = Run.AppFolder + QStringLiteral("\\Musique\\AnalyseMatch.mp3");
    PlayMusic();
    RunGuarded(kErrorTitle, [&] { opponents = NextOpponents(Run.UserTeam, 5); });
    {
        const QSignalBlocker quiet(Combo1);
        // MatchFixedString ignores case, so a club spelled with other capitals is still found.
        // Without a coming game, or with a club the list lacks, this is -1 and the first entry is
        // chosen.
        const int next = opponents.isEmpty() ? -1 : Combo1->findText(opponents.first(), Qt::MatchFixedString);
        if (Combo1->count() > 0)
            Combo1->setCurrentIndex(next >= 0 ? next : 0);
    }
    // With three coming games, boxes 0 to 2 get a club and a logo, while 3 and 4 are hidden and
    // keep "None".
    for (int k = 0; k < 5; ++k) {
        if (k < opponents.size()) {
            GameSlots[size_t(k)] = opponents[k];
            imggame[size_t(k)]->setFile(AppPath(ClubLogoPath(opponents[k])));
            imggame[size_t(k)]->setToolTip(opponents[k]);
        }
        imggame[size_t(k)]->setVisible(k < opponents.size());
    }
    Image1->setFile(AppPath(ClubLogoPath(Run.UserTeam)));
    Ready = true;
    // The selection above was made in silence, so the first comparison has to be asked for here,
    // once Ready is true.
    Combo1_Click();
}

void frmAnalMatch::Combo1_Click()
{
    // The index is -1 when the list is empty.
    if (!Ready || Combo1->currentIndex() < 0)
        return;
    OpponentKey = Combo1->currentText();
    UpdateUI();
}

void frmAnalMatch::imggame_Click(int index)
{
    if (index < 0 || index >= 5 || GameSlots[size_t(index)] == QStringLiteral("None"))
        return;
    OpponentKey = GameSlots[size_t(index)];
    const int at = Combo1->findText(OpponentKey, Qt::MatchFixedString);
    // Qt signals only a real change of index. If the list stands at 4 and the clicked club is also
    // at 4, nothing would fire, so that case goes on to the direct refresh below.
    if (at >= 0 && at != Combo1->currentIndex()) {
        Combo1->setCurrentIndex(at);  // its click refreshes the screen
        return;
    }
    // The club already chosen, or one the list does not hold: shown as it is.
    UpdateUI();
}

void frmAnalMatch::UpdateUI()
{
    if (!Ready || OpponentKey.isEmpty())
        return;
    RunGuarded(kErrorTitle, [this] {
        Label6->setText(MatchupTitle(OpponentKey));
        Label7->setText(MatchupRecordText(ReadMatchup(Run.UserTeam, OpponentKey)));
        Image2->setFile(AppPath(ClubLogoPath(OpponentKey)));
        bool userFound = false, opponentFound = false;
        const auto user = ranksOf(Run.UserTeam, userFound);
        const auto opponent = ranksOf(OpponentKey, opponentFound);
        for (size_t i = 0; i < 5; ++i) {
            // Without both clubs' ranks there is nothing to compare: no marker.
            const bool known = userFound && opponentFound;
            // A result that favours neither side passes both tests below, so equal clubs show a
            // marker in both columns.
            const MarkerSide side = CompareRanks(user[i], opponent[i]);
            UserMarkers[i]->setVisible(known && side != MarkerSide::OpponentOnly);
            OpponentMarkers[i]->setVisible(known && side != MarkerSide::UserOnly);
        }
    });
}

bool frmAnalMatch::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true ends the handling of the release; other events, and releases on other
    // widgets, go on to QWidget.
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int k = 0; k < 5; ++k)
            if (watched == imggame[size_t(k)]) {
                imggame_Click(k);
                return true;
            }
    }
    return QWidget::eventFilter(watched, event);
}

void frmAnalMatch::Form_QueryUnload() { StopMusic(); }

void frmAnalMatch::closeEvent(QCloseEvent* event)
{
    // The music started in Form_Load would otherwise play on after the window closes.
    Form_QueryUnload();
    QWidget::closeEvent(event);
}
