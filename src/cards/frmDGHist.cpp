/*
 * Shows the career lines from GMHistoryLines in a tabbed list under the club's logo. The
 * constructor builds the widgets and then calls Form_Load, which starts the music and fills the
 * list; closing the window stops the music.
 */
#include "cards/frmDGHist.h"
#include "platform/PictureFile.h"

#include "cards/AnalysisCommon.h"
#include "cards/GMHistory.h"
#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/PictureBox.h"
#include "platform/TabListBox.h"
#include "desk/StaffCommon.h"

#include <QCloseEvent>

frmDGHist::frmDGHist(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmDGHist"));
    setWindowTitle(QStringLiteral("Historique du DG"));
    // Wide enough for the coach's column, which starts far right at its tab stop.
    setFixedSize(1060, 420);
    // The title and the columns' titles are in the background picture.
    setAttribute(Qt::WA_StyledBackground);
    // The class selector keeps the picture on this window alone; without it the child widgets
    // would take the background rule too.
    setStyleSheet(QStringLiteral("frmDGHist { background-color: rgb(246,244,238); background-image: url(\"%1\"); "
                                 "background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\HistoriqueDG.jpg")))));

    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFrameShape(QFrame::Box);
    Image1->setGeometry(12, 12, 64, 64);

    List1 = new TabListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(12, 100, 1036, 308);
    Form_Load();
}

void frmDGHist::Form_Load()
{
    Run.MusicPath = Run.AppFolder + QStringLiteral("\\Musique\\Divers1.mp3");
    PlayMusic();
    // Without a logo file the box stays blank.
    Image1->setFile(AppPath(ClubLogoPath(Run.UserTeam)));
    List1->clear();
    SetListTabStops(List1, GMHistoryTabStops());
    RunGuarded(QStringLiteral("Erreur Historique du DG"), [this] { List1->addItems(GMHistoryLines()); });
    // A failed or empty history leaves no rows, and then there is nothing to select.
    if (List1->count() > 0)
        List1->setCurrentRow(0);
}

void frmDGHist::Form_QueryUnload() { StopMusic(); }

void frmDGHist::closeEvent(QCloseEvent* event)
{
    // Called directly so the music stops whenever a close event arrives, before the base class
    // handles it.
    Form_QueryUnload();
    QWidget::closeEvent(event);
}
