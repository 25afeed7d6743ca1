/*
 * Shows a fixed-size window with a picture, music and two labels that act as links. The labels
 * have no click or hover signals of their own here, so the form installs itself as their event
 * filter and turns raw mouse events into the hover and click handlers. Moves over the bare form
 * come through mouseMoveEvent and put both links back to white. Music starts at construction and
 * stops at the first close.
 */
#include "shell/frmAPropos.h"
#include "platform/PictureFile.h"

#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

const QString frmAPropos::SiteAddress = QStringLiteral("https://orvalis.example.org/");
const QString frmAPropos::ForumAddress = QStringLiteral("https://orvalis.example.org/forum/");

namespace {
// Green when lit, white otherwise. Only the text colour of the label's own palette is changed, so
// its other colours stay as they were.
void paint(QLabel* label, bool lit)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, lit ? QColor(0, 255, 0) : QColor(255, 255, 255));
    label->setPalette(pal);
}
}  // namespace

frmAPropos::frmAPropos(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAPropos"));
    setWindowTitle(QStringLiteral("À propos"));
    setFixedSize(500, 240);
    // The dark blue stays visible where the picture does not reach, or everywhere when it could
    // not be loaded and paintEvent skips it.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x13, 0x31, 0x5c));
    setPalette(pal);
    // Painted, not set by a style sheet: the links change colour through their palettes.
    m_background = LoadPicture(AppPath(QStringLiteral("\\Images\\Autres\\FondAPropos.jpg")));
    // Without tracking, Qt sends moves only while a button is held, and a lit link would not go
    // back to white when the pointer leaves it for the form.
    setMouseTracking(true);

    QFont font(QStringLiteral("Arial"), 12);
    font.setBold(true);
    Label1 = new QLabel(QStringLiteral("Cliquez ici pour visiter notre site internet"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("Cliquez ici pour visiter notre forum de discusion"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    // Under the desk's name in the background picture.
    int y = 130;
    // The first label sits at y = 130 and the second at 174; with a height of 30 that one ends at
    // 204, inside the 240 of the window.
    for (QLabel* label : {Label1, Label2}) {
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(10, y, 480, 30);
        label->setMouseTracking(true);
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
        paint(label, false);
        y += 44;
    }
    Form_Load();
}

void frmAPropos::Form_Load()
{
    Run.MusicPath = AppPath(QStringLiteral("Musique\\About.mp3"));
    PlayMusic();
}

void frmAPropos::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!m_background.isNull())
        QPainter(this).drawPixmap(0, 0, m_background);
}

void frmAPropos::Form_QueryUnload() { StopMusic(); }

void frmAPropos::closeEvent(QCloseEvent* event)
{
    // A widget can be closed more than once; the flag lets only the first close stop the music.
    if (!m_unloaded) {
        m_unloaded = true;
        Form_QueryUnload();
    }
    event->accept();
}

void frmAPropos::Form_MouseMove()
{
    paint(Label1, false);
    paint(Label2, false);
}

void frmAPropos::Label1_MouseMove()
{
    paint(Label1, true);
    paint(Label2, false);
}

void frmAPropos::Label2_MouseMove()
{
    paint(Label2, true);
    paint(Label1, false);
}

void frmAPropos::Label1_Click() { OpenUrl(SiteAddress); }
void frmAPropos::Label2_Click() { OpenUrl(ForumAddress); }

void frmAPropos::mouseMoveEvent(QMouseEvent* event)
{
    Form_MouseMove();
    QWidget::mouseMoveEvent(event);
}

// Sees the labels' events before they do. Returning true ends the event here, false lets the label
// have it; other objects and other events go to the base class.
bool frmAPropos::eventFilter(QObject* watched, QEvent* event)
{
    const bool isLabel1 = watched == Label1;
    if (watched != Label1 && watched != Label2)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        isLabel1 ? Label1_MouseMove() : Label2_MouseMove();
        // Kept here: a move the label ignores would reach the form and put both back in white.
        return event->type() == QEvent::MouseMove;
    } else if (event->type() == QEvent::MouseButtonRelease
               && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The click counts when the left button is released; other buttons fall through to the
        // base class.
        isLabel1 ? Label1_Click() : Label2_Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
