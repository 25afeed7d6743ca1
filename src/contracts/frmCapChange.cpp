/*
 * Applies the salary cap change and reports it in four lines of text. The constructor lays out the
 * labels in provisional colours and ends with Form_Load, which calls ApplySalaryCapChange and
 * copies the returned texts and colour to the labels. Opening the screen therefore does the work
 * as well as showing it, and the colour is kept in m_colour for colour() to return.
 */
#include "contracts/frmCapChange.h"

#include "platform/PictureButton.h"
#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "desk/NewsFitText.h"
#include "desk/RosterSupport.h"

#include <QLabel>

namespace {
QString colourCss(CapColour colour)
{
    switch (colour) {
    // AsDesigned has no colour of its own: it falls through to the green that the constructor also
    // gives the three upper lines.
    case CapColour::AsDesigned:
    case CapColour::Green: return QStringLiteral("rgb(0,255,0)");
    case CapColour::White: return QStringLiteral("rgb(255,255,255)");
    case CapColour::Red: return QStringLiteral("rgb(255,0,0)");
    }
    return {};
}

QString labelCss(const QString& colour, const char* size)
{
    return QStringLiteral("color: %1; font-family: \"Comic Sans MS\"; font-size: %2; font-weight: bold;")
        .arg(colour, QLatin1String(size));
}

QString capChangeColourCss(const QString& colour) { return QStringLiteral("color: %1;").arg(colour); }
}  // namespace

frmCapChange::frmCapChange(QWidget* parent)
    : SeasonEndScreen(QStringLiteral("frmCapChange"), QStringLiteral("Changement au cap salarial ?"), QSize(9600, 3555),
                      QRect(240, 240, 2655, 2415), QRect(3480, 3000, 2655, 495), parent)
{
    auto label = [this](const char* name, int y, int h) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(3240 / 15, y / 15, 6135 / 15, h / 15);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        return l;
    };
    Label1 = label("Label1", 360, 480);
    Label2 = label("Label2", 960, 360);
    Label3 = label("Label3", 1320, 360);
    Label4 = label("Label4", 1680, 855);
    // The headline's type is a font, not a style, so that a headline too long for its two lines can
    // be set smaller.
    QFont headlineFont(QStringLiteral("Comic Sans MS"));
    headlineFont.setPointSizeF(14.25);
    headlineFont.setBold(true);
    Label1->setFont(headlineFont);
    Label1->setStyleSheet(capChangeColourCss(colourCss(CapColour::Green)));
    Label2->setStyleSheet(labelCss(colourCss(CapColour::Green), "12pt"));
    Label3->setStyleSheet(labelCss(colourCss(CapColour::Green), "12pt"));
    Label4->setStyleSheet(labelCss(colourCss(CapColour::White), "9.75pt"));
    // Picture buttons: the lettering is in the face; the text stays for the keyboard.
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\CapOK.jpg")));
    Form_Load();
}

void frmCapChange::Form_Load()
{
    Run.MusicPath = Run.AppFolder + QStringLiteral("\\Musique\\Contrats.mp3");
    PlayMusic();
    showAnimation(QStringLiteral("\\Images\\Animations\\SalaryCap.gif"));
    RosterGuarded(windowTitle(), [this] {
        // This call makes the change and does not just read it, so running Form_Load again would
        // call for another one.
        const CapChange change = ApplySalaryCapChange();
        m_colour = change.colour;
        Label1->setText(change.headline);
        Label2->setText(change.minimumLine);
        Label3->setText(change.maximumLine);
        Label4->setText(change.explanation);
        // Only the colour goes into this style sheet. A font size here would take precedence over
        // the label's own font, and FitNewsLabelText could then no longer set a long headline
        // smaller.
        Label1->setStyleSheet(capChangeColourCss(colourCss(m_colour)));
        FitNewsLabelText(Label1, 14.25);
        Label2->setStyleSheet(labelCss(colourCss(m_colour), "12pt"));
        Label3->setStyleSheet(labelCss(colourCss(m_colour), "12pt"));
    });
}
