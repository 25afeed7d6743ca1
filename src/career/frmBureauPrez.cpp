/*
 * Shows three confidence gauges, read from the user's row in tblTeam, beside an animated picture
 * and with music of its own. The constructor builds the animation and the bars and then calls
 * Form_Load itself, so the values are read while the screen is being built. Closing the window
 * stops the music.
 */
#include "career/frmBureauPrez.h"
#include "platform/PictureFile.h"

#include "career/GMOffice.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/AnimatedPicture.h"
#include "platform/PictureBox.h"
#include "desk/ModalScreen.h"

#include <QCloseEvent>

namespace {
// Positions and sizes are divided by 15: a y of 600 puts the box at pixel 40, and the box is 393
// pixels wide. The image gets no size here, since show() receives the width once the value is
// known.
OfficeBar prezBar(QWidget* parent, const char* boxName, const char* imageName, int y)
{
    OfficeBar bar;
    bar.box = new QWidget(parent);
    bar.box->setObjectName(QString::fromLatin1(boxName));
    bar.box->setGeometry(2520 / 15, y / 15, 5895 / 15, 375 / 15);
    bar.image = new PictureBox(bar.box);
    bar.image->setObjectName(QString::fromLatin1(imageName));
    bar.image->setScaledContents(true);
    return bar;
}
}  // namespace

frmBureauPrez::frmBureauPrez(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmBureauPrez");
    setWindowTitle(QStringLiteral("Bureau du Président"));
    setFixedSize(8640 / 15, 3000 / 15);
    // A QWidget subclass without its own paintEvent needs this attribute to draw the background
    // from its style sheet.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmBureauPrez { background-image: url(\"%1\"); background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\BureauPrez.jpg")))));
    Picture1 = new QWidget(this);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(120 / 15, 120 / 15, 2175 / 15, 2295 / 15);
    WebBrowser1 = new AnimatedPicture(Picture1);
    WebBrowser1->setObjectName("WebBrowser1");
    WebBrowser1->setGeometry(0, 0, Picture1->width(), Picture1->height());
    WebBrowser1->setScaledContents(true);
    Prez = prezBar(this, "Picture3", "Image3", 600);
    Popu = prezBar(this, "Picture2", "Image1", 1440);
    Player = prezBar(this, "Picture4", "Image2", 2280);
    Form_Load();
}

void frmBureauPrez::Form_Load()
{
    WebBrowser1->setVisible(true);
    WebBrowser1->setFile(AppPath(QStringLiteral("\\Images\\Animations\\President.gif")));
    Run.MusicPath = Run.AppFolder + QStringLiteral("\\Musique\\President.mp3");
    PlayMusic();
    RunTurnGuarded(QStringLiteral("Erreur Bureau du Président"), [this] {
        Recordset team =
            LeagueConnection()->Query(QStringLiteral("SELECT * FROM tblTeam WHERE Equipe = ?"), {Run.UserTeam});
        // With no row for the team the bars stay as built, without a picture.
        if (team.IsEOF())
            return;
        const int w = Prez.box->width();
        // Pairs a bar with its tblTeam column. The value picks the picture and, together with 100
        // and the box width of 393, sets the width of the bar.
        for (auto [bar, field] : {std::pair{&Prez, "FaithPrez"}, {&Popu, "FaithPopu"}, {&Player, "FaithPlayer"}}) {
            const int v = team[QString::fromLatin1(field)].toInt();
            bar->show(PresidentBarPicture(v), BarWidth(v, 100, w));
        }
    });
}

void frmBureauPrez::closeEvent(QCloseEvent* event)
{
    StopMusic();
    event->accept();
}
