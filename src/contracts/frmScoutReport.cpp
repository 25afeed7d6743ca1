/*
 * Shows the scout's report on the prospect at the current row of the shared main recordset. The
 * constructor lays out labels, portrait and text box over a background picture, and Form_Load then
 * fills them from that row and leaves the long text to EditScoutText. Run.ScoutReportPopUp decides
 * the behaviour: as a pop-up the window plays its own music and ends the shared wait on QUITTER,
 * otherwise it closes itself when it loses activation. m_closing keeps that deactivation from
 * closing it a second time.
 */
#include "contracts/frmScoutReport.h"
#include "platform/PictureFile.h"

#include "contracts/ScoutReport.h"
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
#include <QTextEdit>

namespace {
const QString kScoutReportCaption = QStringLiteral("Rapport de l'éclaireur");

// Fifteen twips make one pixel here, with integer division: Label1 at (360, 600, 1815, 375)
// becomes (24, 40, 121, 25).
QRect scoutReportTwips(int x, int y, int w, int h) { return QRect(x / 15, y / 15, w / 15, h / 15); }
}  // namespace

frmScoutReport::frmScoutReport(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmScoutReport"));
    setWindowTitle(kScoutReportCaption);
    setFixedSize(6720 / 15, 7185 / 15);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    // The titles of the prospect's lines and of his grades are in the background picture.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmScoutReport { background-image: url(\"%1\"); background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\RapportEclaireur.jpg")))));

    QFont comic(QStringLiteral("Comic Sans MS"));
    comic.setPointSizeF(9.75);
    comic.setBold(true);
    auto label = [&](const char* name, QRect at) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(at);
        l->setFont(comic);
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->setStyleSheet(QStringLiteral("color: rgb(255,255,255);"));
        return l;
    };
    Label1 = label("Label1", scoutReportTwips(360, 600, 1815, 375));
    Label2 = label("Label2", scoutReportTwips(1920, 930, 1815, 375));
    Label3 = label("Label3", scoutReportTwips(1320, 1320, 1815, 375));
    // A text that stays when Form_Load finds no current row.
    Label3->setText(QStringLiteral("Gardien"));
    Label4 = label("Label4", scoutReportTwips(840, 1680, 1815, 375));
    const int rows[] = {3000, 3435, 3855, 4275};
    QLabel** left[] = {&Label5, &Label6, &Label7, &Label8};
    QLabel** right[] = {&Label9, &Label10, &Label11, &Label12};
    // Row i fills the left column with Label5+i and the right one with Label9+i. For i = 2, Label7
    // and Label11 share the height 3855 / 15 = 257.
    for (int i = 0; i < 4; ++i) {
        *left[i] = label(QStringLiteral("Label%1").arg(5 + i).toLatin1().constData(),
                         scoutReportTwips(2880, rows[i], 375, 255));
        *right[i] = label(QStringLiteral("Label%1").arg(9 + i).toLatin1().constData(),
                          scoutReportTwips(5520, rows[i], 375, 255));
    }

    Image2 = new PictureBox(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(scoutReportTwips(3480, 240, 855, 1200));
    Image2->setFrameShape(QFrame::Box);

    RichTextBox1 = new QTextEdit(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setGeometry(scoutReportTwips(240, 5160, 6135, 1095));
    RichTextBox1->setReadOnly(true);

    Command1 = new QPushButton(QStringLiteral("QUITTER"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(scoutReportTwips(1560, 6600, 3495, 495));
    connect(Command1, &QPushButton::clicked, this, &frmScoutReport::Command1_Click);
    m_deactivationWatch = WatchDeactivation(this, [this] { Form_Deactivate(); });
    // Picture buttons: the lettering is in the face; the text stays for the keyboard.
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\RapportQuitter.jpg")));
    Form_Load();
}

void frmScoutReport::Form_Load()
{
    // The sounds already playing are stopped before the pop-up's own music starts. The child
    // screen leaves them alone.
    if (Run.ScoutReportPopUp) {
        StopMusic();
        StopSoundEffect();
        PlayScreenMusic(QStringLiteral("\\Musique\\ReturnScout.mp3"));
    }
    RosterGuarded(kScoutReportCaption, [this] {
        const Recordset& rs = Run.MainRecordset;
        // Without a current row the labels keep what the constructor gave them.
        if (!rs.HasCurrent())
            return;
        const QString nom = rs[QStringLiteral("Nom")].toString();
        Label1->setText(ScoutReportLength(rs[QStringLiteral("Nationalite")].toString()));
        Label2->setText(nom);
        Label3->setText(ScoutReportPosition(rs[QStringLiteral("Position")].toString()));
        Label4->setText(rs[QStringLiteral("Age")].toString() + QStringLiteral(" ans"));
        // Parallel to labels below: the first four grades go down the left column and the last
        // four down the right, so Talent, at index 4, lands in Label9. Reordering one array
        // without the other puts grades under the wrong printed titles.
        const char* grades[] = {"EntrevParl", "EntrevEcrit", "Motiv", "Mature", "Talent", "Stress", "Perform", "Global"};
        QLabel* labels[] = {Label5, Label6, Label7, Label8, Label9, Label10, Label11, Label12};
        for (int i = 0; i < 8; ++i)
            labels[i]->setText(rs[QString::fromLatin1(grades[i])].toString());
        Image2->setFile(AppPath(PortraitFallback(nom)));
    });
    // Runs under its own guard, apart from the fields above, so the text is still attempted when
    // filling them fails.
    EditScoutText();
}

void frmScoutReport::EditScoutText()
{
    RosterGuarded(kScoutReportCaption, [this] {
        if (Run.MainRecordset.HasCurrent())
            RichTextBox1->setPlainText(ScoutReportText(Run.MainRecordset));
    });
}

void frmScoutReport::Command1_Click()
{
    // Raised before EndWait and close, since either may take activation away and Form_Deactivate
    // must then do nothing.
    m_closing = true;
    if (Run.ScoutReportPopUp)
        EndWait();
    close();
}

void frmScoutReport::Form_Deactivate()
{
    // A pop-up stays open when another window becomes active; it waits for its button.
    if (!Run.ScoutReportPopUp && !m_closing)
        close();
}

void frmScoutReport::Form_QueryUnload()
{
    // Form_Load started music for the pop-up alone, so the child screen must not stop what another
    // screen is playing.
    if (Run.ScoutReportPopUp)
        StopMusic();
}

void frmScoutReport::closeEvent(QCloseEvent* event)
{
    // Needed here too: the window frame's close button does not pass through Command1_Click.
    m_closing = true;
    Form_QueryUnload();
    QWidget::closeEvent(event);
}
