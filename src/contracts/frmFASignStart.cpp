/*
 * Pages through the rows of tblFASignings, three panels at a time, highest Overall first.
 * Form_Load counts the rows and goes to the first page; UpdateInterface then decides how many
 * panels to show, which background fits and which paging buttons work, and calls updatePanel for
 * each visible panel. The paging buttons only move m_pageFirst by three and redraw. Each panel
 * finds its row again by position, so the query in updatePanel must sort as the one in Form_Load
 * does.
 */
#include "contracts/frmFASignStart.h"
#include "platform/PictureFile.h"

#include "contracts/FASignings.h"
#include "platform/PictureButton.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/PictureBox.h"
#include "desk/ShellServices.h"
#include "desk/RosterSupport.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace {
const QString kFASignStartCaption = QStringLiteral("Signatures d'agents libres au début de la saison");
}  // namespace

frmFASignStart::frmFASignStart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmFASignStart"));
    setWindowTitle(kFASignStartCaption);
    setFixedSize(780, 560);
    setAttribute(Qt::WA_StyledBackground);

    QLabel** labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9};
    PictureBox** images[] = {&Image1, &Image2, &Image3, &Image4, &Image5, &Image6, &Image7, &Image8, &Image9};
    // Panel p takes labels and images 3p + 1 to 3p + 3, so the last panel has Label7 to Label9 and
    // Image7 to Image9. The panels are 170 pixels apart, with tops at 8, 178 and 348.
    for (int panel = 0; panel < 3; ++panel) {
        const int y = 8 + panel * 170;
        for (int i = 0; i < 3; ++i) {
            auto* l = new QLabel(this);
            l->setObjectName(QStringLiteral("Label%1").arg(panel * 3 + i + 1));
            // The third label holds the comment, which can wrap over several lines, so it is 80
            // pixels high against 24 for the others.
            l->setGeometry(250, y + i * 30, 520, i == 2 ? 80 : 24);
            l->setWordWrap(true);
            *labels[panel * 3 + i] = l;
            auto* p = new PictureBox(this);
            p->setObjectName(QStringLiteral("Image%1").arg(panel * 3 + i + 1));
            p->setGeometry(8 + i * 80, y, 73, 104);
            *images[panel * 3 + i] = p;
        }
    }
    auto button = [this](const char* name, const QString& text, int x) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, 520, 240, 32);
        return b;
    };
    Command1 = button("Command1", QStringLiteral("<< PRECEDENT"), 8);
    Command2 = button("Command2", QStringLiteral("QUITTER"), 270);
    Command3 = button("Command3", QStringLiteral("SUIVANT >>"), 532);
    connect(Command1, &QPushButton::clicked, this, &frmFASignStart::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmFASignStart::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmFASignStart::Command3_Click);
    // Picture buttons: the lettering is in the face; the text stays for the keyboard.
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\FASignPrecedent.jpg")),
                     AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\FASignPrecedentOff.jpg")));
    SetButtonPicture(Command2, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\FASignQuitter.jpg")));
    SetButtonPicture(Command3, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\FASignSuivant.jpg")),
                     AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\FASignSuivantOff.jpg")));
    Form_Load();
}

void frmFASignStart::Form_Load()
{
    PlayScreenMusic(QStringLiteral("\\Musique\\FASign.mp3"));
    RosterGuarded(kFASignStartCaption, [this] {
        // The result arrives in the shared Run.MainRecordset, so it is counted at once. If the
        // read fails on opening, the count stays 0 and the screen shows no panel.
        OpenLeagueQuery(QStringLiteral("SELECT * FROM tblFASignings ORDER BY Overall DESC"));
        m_signingCount = static_cast<qint16>(Run.MainRecordset.RecordCount());
    });
    m_pageFirst = 0;
    UpdateInterface();
}

void frmFASignStart::UpdateInterface()
{
    QWidget* panels[3][6] = {{Label1, Label2, Label3, Image1, Image2, Image3},
                             {Label4, Label5, Label6, Image4, Image5, Image6},
                             {Label7, Label8, Label9, Image7, Image8, Image9}};
    // Everything is hidden first, because a last page with one or two signings would otherwise
    // keep the panels of the page before.
    for (auto& panel : panels)
        for (QWidget* w : panel)
            w->hide();
    // Without a signing there is nothing to show: no panel, no paging.
    const int shown = m_signingCount == 0 ? 0 : SigningPanels(m_signingCount, m_pageFirst);
    // The picture's number follows the number of panels shown. With no signing it is raised from 0
    // to 1, so the first background is used.
    m_background = QStringLiteral("\\Images\\Autres\\FASignings\\FASignStart%1.jpg").arg(std::max(shown, 1));
    setStyleSheet(QStringLiteral("frmFASignStart { background-image: url(\"%1\"); background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(m_background))));
    for (int p = 0; p < shown; ++p) {
        for (QWidget* w : panels[p])
            w->show();
        updatePanel(p);
    }
    Command1->setEnabled(m_pageFirst != 0);
    // True while at least one signing lies beyond this page. With 7 signings the pages start at 0,
    // 3 and 6: 0 and 3 are below 4, so the button works, and 6 is not. With 6 signings it is
    // already off at 3. With none, 0 < -3 is false.
    Command3->setEnabled(m_pageFirst < m_signingCount - 3);
}

void frmFASignStart::UpdateFA1() { updatePanel(0); }
void frmFASignStart::UpdateFA2() { updatePanel(1); }
void frmFASignStart::UpdateFA3() { updatePanel(2); }

void frmFASignStart::updatePanel(int offset)
{
    // The arrays pick the controls for the panel, so offset must be 0 to 2. In each panel the
    // first image is the manager, the second the player and the third the club's logo.
    QLabel* name[] = {Label1, Label4, Label7};
    QLabel* contract[] = {Label2, Label5, Label8};
    QLabel* comment[] = {Label3, Label6, Label9};
    PictureBox* portrait[] = {Image2, Image5, Image8};
    PictureBox* logo[] = {Image3, Image6, Image9};
    PictureBox* manager[] = {Image1, Image4, Image7};
    RosterGuarded(kFASignStartCaption, [&] {
        // The query is opened again for every panel, since Run.MainRecordset is shared and its
        // position cannot be counted on between calls.
        OpenLeagueQuery(QStringLiteral("SELECT * FROM tblFASignings ORDER BY Overall DESC"));
        Recordset& rs = Run.MainRecordset;
        if (rs.RecordCount() == 0)
            return;
        rs.MoveFirst();
        // Counted from the first row: on the page starting at 3, the panel with offset 2 moves 5
        // rows on, to the sixth signing. If that is past the end, the panel keeps its old
        // contents.
        rs.Move(m_pageFirst + offset);
        if (!rs.HasCurrent())
            return;
        const QString nom = rs[QStringLiteral("Nom")].toString();
        const QString equipe = rs[QStringLiteral("Equipe")].toString();
        name[offset]->setText(SigningNameLine(rs));
        contract[offset]->setText(
            SigningContractLine(rs[QStringLiteral("Salaire")].toDouble(), rs[QStringLiteral("AnneeCont")].toInt()));
        comment[offset]->setText(EditGmComment(rs[QStringLiteral("Position")].toString(),
                                                rs[QStringLiteral("Overall")].toDouble(),
                                                rs[QStringLiteral("Age")].toDouble()));
        portrait[offset]->setFile(AppPath(PortraitFallback(nom)));
        logo[offset]->setFile(AppPath(LeaguePicture(QStringLiteral("Logos"), equipe, QStringLiteral(".gif"))));
        // A club without its manager's own picture shows one of the desk's generic managers rather
        // than an empty frame: always the same one for a club, the one the incoming offers show.
        if (equipe == Run.UserTeam) {
            // The user's own picture path is used as it stands, without AppPath.
            manager[offset]->setFile(Run.GMPicturePath);
        } else if (!manager[offset]->setFile(AppPath(LeaguePicture(QStringLiteral("GM"), equipe, QStringLiteral(".jpg"))))) {
            // The sum of the name's character codes picks one of five pictures, so it depends on
            // nothing but the name. For "ABC" the sum is 65 + 66 + 67 = 198, 198 % 5 is 3, and the
            // picture is DG4.jpg.
            int sum = 0;
            for (const QChar c : equipe)
                sum += c.unicode();
            manager[offset]->setFile(AppPath(QStringLiteral("\\Images\\CustomGM\\DG%1.jpg").arg(sum % 5 + 1)));
        }
    });
}

void frmFASignStart::Command1_Click()
{
    // No lower bound is tested here: UpdateInterface disables this button on the first page, which
    // keeps m_pageFirst from going below 0.
    m_pageFirst = static_cast<qint16>(m_pageFirst - 3);
    UpdateInterface();
}

void frmFASignStart::Command3_Click()
{
    m_pageFirst = static_cast<qint16>(m_pageFirst + 3);
    UpdateInterface();
}

void frmFASignStart::Command2_Click()
{
    EndWait();
    close();
}

void frmFASignStart::closeEvent(QCloseEvent* event)
{
    // Here rather than in Command2_Click, so the music also stops when the window is closed
    // without the button.
    StopMusic();
    QWidget::closeEvent(event);
}
