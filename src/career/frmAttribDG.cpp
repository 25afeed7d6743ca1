/*
 * Shows the general manager's office: his attributes and health as bars, the club's payroll
 * against its limits and his record, with buttons that praise or blame players and coaches. The
 * constructor builds the widgets through the attrib helpers, and Form_Load then fills them from
 * the settings, team, player and tblMultiGM tables. Each bar is an OfficeBar, a fixed box around a
 * picture whose width carries the value. The buttons hand their act to TakeGMStand with a GMStand
 * value, and closing the screen runs CorrectAttributes.
 */
#include "career/frmAttribDG.h"
#include "platform/PictureFile.h"

#include "platform/PictureButton.h"
#include "career/ClickLabel.h"
#include "career/GMOffice.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/Payroll.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "platform/Formats.h"
#include "platform/PictureBox.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "desk/ModalScreen.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace {
const QString attribErrorTitle = QStringLiteral("Erreur Bureau du DG");

// Takes units of which 15 make a pixel, so a w of 2775 gives a box 185 pixels wide. The box
// belongs to its parent, which deletes it.
QWidget* attribBox(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* box = new QWidget(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(x / 15, y / 15, w / 15, h / 15);
    return box;
}

// The picture is a child of the box, so it is placed from the box's corner and cut off at its
// edges. Scaled contents let OfficeBar::show stretch it to the width of the value; until then it
// has no file.
OfficeBar attribBar(QWidget* parent, const char* boxName, const char* imageName, int x, int y, int w, int h)
{
    OfficeBar bar;
    bar.box = attribBox(parent, boxName, x, y, w, h);
    bar.image = new PictureBox(bar.box);
    bar.image->setObjectName(QString::fromLatin1(imageName));
    bar.image->setScaledContents(true);
    return bar;
}

// Sets only a place and a least width, as most texts arrive later in Form_Load; the constructor
// raises the width where longer texts are expected.
QLabel* attribLabel(QWidget* parent, const char* name, int x, int y)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(x / 15, y / 15);
    label->setMinimumWidth(60);
    return label;
}

QPushButton* attribButton(QWidget* parent, const char* name, const char* text, int y)
{
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(5760 / 15, y / 15, 2775 / 15, 495 / 15);
    // The captions are long for the panel's width: the face's type is reduced until the whole caption fits.
    QFont font = button->font();
    // The button is 185 pixels wide, so a caption may take 175. The type shrinks by half a point a
    // turn, and the floor of 5 points ends the loop even if the caption is still wider.
    while (font.pointSizeF() > 5 && QFontMetrics(font).horizontalAdvance(button->text()) > button->width() - 10)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    button->setFont(font);
    return button;
}
}  // namespace

// Turns a value into a bar: the picture is stretched to the given width over the full height of
// the box, which keeps its own size.
void OfficeBar::show(const QString& storedPicture, int width)
{
    image->setFile(AppPath(storedPicture));
    // Keeps the path as it was passed in, before AppPath, so the widget can be asked which picture
    // it shows.
    image->setProperty("storedPicture", storedPicture);
    image->setGeometry(0, 0, width, box->height());
}

frmAttribDG::frmAttribDG(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmAttribDG");
    setWindowTitle(QStringLiteral("Bureau du DG"));
    setFixedSize(9075 / 15, 7635 / 15);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmAttribDG { background-image: url(\"%1\"); background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\BureauDG.jpg")))));
    Label8 = attribLabel(this, "Label8", 1680, 480);
    Label8->setMinimumWidth(200);
    Health = attribBar(this, "Picture5", "Image5", 1080, 960, 2775, 255);
    Popularite = attribBar(this, "Picture7", "Image6", 1800, 2040, 2775, 255);
    Influence = attribBar(this, "Picture2", "Image2", 1800, 2400, 2775, 255);
    Respect = attribBar(this, "Picture3", "Image3", 1800, 2760, 2775, 255);
    Negociation = attribBar(this, "Picture4", "Image4", 1800, 3120, 2775, 255);
    Label9 = attribLabel(this, "Label9", 600, 4080);
    Label9->setMinimumWidth(300);
    Payroll = attribBar(this, "Picture1", "Image1", 240, 4560, 4935, 495);
    Label5 = attribLabel(this, "Label5", 240, 5280);
    Label6 = attribLabel(this, "Label6", 3120, 5280);
    Label5->setMinimumWidth(150);
    Label6->setMinimumWidth(150);
    int x = 240;
    // Places the record from left to right with falling numbers: Label26 at 240 and Label20 at 240
    // + 6 × 1200 = 7440, pixels 16 and 496. The pairs hold the addresses of the members, so each
    // new label is stored in its own. The first std::pair sets the element type for the bare
    // braces that follow.
    for (auto [label, name] : {std::pair{&Label26, "Label26"}, {&Label25, "Label25"}, {&Label24, "Label24"},
                               {&Label23, "Label23"}, {&Label22, "Label22"}, {&Label21, "Label21"},
                               {&Label20, "Label20"}}) {
        *label = attribLabel(this, name, x, 6960);
        x += 1200;
    }
    Command6 = attribButton(this, "Command6", "DESCENDRE DANS LE VESTIAIRE", 840);
    Command7 = attribButton(this, "Command7", "BLAMER UN JOUEUR DANS LE JOURNAL", 1560);
    Command9 = attribButton(this, "Command9", "FELICITER UN JOUEUR DANS LE JOURNAL", 2640);
    Command8 = attribButton(this, "Command8", "BLAMER UN COACH DANS LE JOURNAL", 3720);
    Command10 = attribButton(this, "Command10", "FELICITER UN COACH DANS LE JOURNAL", 4440);
    SetButtonPicture(Command6,
                     AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\CarriereVestiaire.jpg")),
                     AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\CarriereVestiaireOff.jpg")));
    SetButtonPicture(Command7,
                     AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\CarriereBlamerJoueur.jpg")),
                     AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\CarriereBlamerJoueurOff.jpg")));
    SetButtonPicture(Command9,
                     AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\CarriereFeliciterJoueur.jpg")),
                     AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\CarriereFeliciterJoueurOff.jpg")));
    SetButtonPicture(Command8,
                     AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\CarriereBlamerCoach.jpg")),
                     AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\CarriereBlamerCoachOff.jpg")));
    SetButtonPicture(Command10,
                     AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\CarriereFeliciterCoach.jpg")),
                     AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\CarriereFeliciterCoachOff.jpg")));
    // Combo4 sits under Command7 and supplies the player to blame; Combo5 sits under Command9 and
    // supplies the player to praise.
    Combo4 = new QComboBox(this);
    Combo4->setObjectName("Combo4");
    Combo4->setGeometry(5760 / 15, 2160 / 15, 2775 / 15, 315 / 15);
    Combo5 = new QComboBox(this);
    Combo5->setObjectName("Combo5");
    Combo5->setGeometry(5760 / 15, 3240 / 15, 2775 / 15, 315 / 15);
    Label10 = new ClickLabel(this);
    Label10->setObjectName("Label10");
    Label10->setGeometry(5640 / 15, 120 / 15, 3015 / 15, 495 / 15);
    connect(Command6, &QPushButton::clicked, this, &frmAttribDG::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &frmAttribDG::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &frmAttribDG::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &frmAttribDG::Command9_Click);
    connect(Command10, &QPushButton::clicked, this, &frmAttribDG::Command10_Click);
    connect(Label10, &ClickLabel::doubleClicked, this, &frmAttribDG::Label10_DblClick);
    // Must stay last, since Form_Load writes to the labels, bars and lists created above.
    Form_Load();
}

void frmAttribDG::Form_Load()
{
    // Runs ahead of the reading below, which takes SalaryMass from tblTeam for the payroll text
    // and bar.
    RunTurnGuarded(attribErrorTitle, [] { ComputePayroll(); });
    Run.MusicPath = Run.AppFolder + QStringLiteral("\\Musique\\AttribDG.mp3");
    PlayMusic();
    RunTurnGuarded(attribErrorTitle, [this] {
        auto db = LeagueConnection();
        Recordset settings = db->Query(QStringLiteral("SELECT * FROM tblSettings"));
        // Without a settings row both limits count as 0. They are read before the team because the
        // payroll bar needs them for its picture and its width.
        const double floor = settings.IsEOF() ? 0.0 : settings["MinPlafond"].toDouble();
        const double ceiling = settings.IsEOF() ? 0.0 : settings["MaxPlafond"].toDouble();
        Label5->setText(PlafondText(QStringLiteral("Min : "), floor));
        Label6->setText(PlafondText(QStringLiteral("Max : "), ceiling));

        Recordset team = db->Query(QStringLiteral("SELECT * FROM tblTeam WHERE Equipe = ?"), {Run.UserTeam});
        // Without a row for the club, the name, the payroll text and the bars stay as the
        // constructor left them.
        if (!team.IsEOF()) {
            Label8->setText(team["MainUserFirstName"].toString() + QLatin1Char(' ') +
                            team["MainUserLastName"].toString());
            const double mass = team["SalaryMass"].toDouble();
            Label9->setText(QStringLiteral("Masse salariale : ") + FormatCurrency(mass));
            Payroll.show(PayrollBarPicture(mass, floor, ceiling),
                         PayrollBarWidth(mass, floor, ceiling, Payroll.box->width()));
            // The four attribute boxes and the Health box are all built 2775 wide, so this one
            // width of 185 pixels serves the five of them.
            const int w = Popularite.box->width();
            for (auto [bar, field] : {std::pair{&Popularite, "Popularite"}, {&Influence, "Influence"},
                                      {&Respect, "Respect"}, {&Negociation, "Negociation"}}) {
                // Each column has the same name as its bar's member; the value is measured against
                // a maximum of 10.
                const int v = team[QString::fromLatin1(field)].toInt();
                bar->show(AttributeBarPicture(v), BarWidth(v, 10, w));
            }
            // Health is measured out of 100, unlike the attributes, and has its own choice of
            // picture.
            const int sante = team["Sante"].toInt();
            Health.show(HealthBarPicture(sante), BarWidth(sante, 100, w));
        }

        // Emptied first, so that running Form_Load again would not list the players twice.
        Combo4->clear();
        Combo5->clear();
        // Skaters and goalies are gathered before sorting, so they end up mixed in one
        // alphabetical list regardless of case. Both combos receive the same names.
        QStringList names;
        for (const char* table : {"tblJoueurs", "tblGardiens"}) {
            Recordset rows =
                db->Query(QStringLiteral("SELECT Nom FROM %1 WHERE Equipe = ?").arg(QLatin1String(table)), {Run.UserTeam});
            for (; !rows.IsEOF(); rows.MoveNext())
                names << rows["Nom"].toString();
        }
        names.sort(Qt::CaseInsensitive);
        Combo4->addItems(names);
        Combo5->addItems(names);

        // A club without a career row shows an empty record.
        Recordset gm = db->Query(QStringLiteral("SELECT * FROM tblMultiGM WHERE Equipe = ?"), {Run.UserTeam});
        if (!gm.IsEOF()) {
            Label26->setText(gm["Match"].toString());
            Label25->setText(gm["V"].toString());
            Label24->setText(gm["D"].toString());
            // Worked out from Match and V, not read from a column; a manager without games passes
            // 0 for Match.
            Label23->setText(WinPercentText(gm["Match"].toInt(), gm["V"].toInt()));
            Label22->setText(gm["Years"].toString());
            Label21->setText(gm["PlayOffs"].toString());
            Label20->setText(gm["Cup"].toString());
        }
    });
    Command7->setEnabled(false);
    Combo4->setEnabled(false);
    // Rounds up to and including 7 count as pre-season; from 8 on, neither the estimate nor the
    // message is made. Since Form_Load runs inside the constructor, the message is raised before
    // the caller has the screen in hand.
    if (Run.CurrentRound <= 7) {
        RunTurnGuarded(attribErrorTitle, [this] { PreMass = CalculatePreMass(); });
        MsgBox(QStringLiteral("En pré-saison, la masse salariale indiquée ici n'est pas représentative de la réalité. "
                              "Cependant, en calculant les salaires de vos meilleurs joueurs à chaque position, on "
                              "estime que la masse salariale du grand club se situera aux alentours de ") +
                   FormatNumber(PreMass, QStringLiteral("###,000,000")) + QStringLiteral(" $. "),
               MsgButtons::OK, QStringLiteral("Avertissement Masse"));
    }
}

// The locker and coach stands pass no name; only the two player stands add one.
void frmAttribDG::Command6_Click() { TakeGMStand(GMStand::Locker); }
void frmAttribDG::Command10_Click() { TakeGMStand(GMStand::PraiseCoach); }
void frmAttribDG::Command8_Click() { TakeGMStand(GMStand::BlameCoach); }
// The name is read from the list at the moment of the click and is empty when the club has no
// players to list.
void frmAttribDG::Command9_Click() { TakeGMStand(GMStand::PraisePlayer, Combo5->currentText()); }
void frmAttribDG::Command7_Click() { TakeGMStand(GMStand::BlamePlayer, Combo4->currentText()); }

void frmAttribDG::Label10_DblClick()
{
    StopMusic();
    Run.EffectPath = Run.AppFolder + QStringLiteral("\\Musique\\8Ball.mp3");
    PlaySoundEffect();
    // The new screen is shown before this one closes, so one of them is up throughout. close()
    // runs closeEvent on the spot, which means Run.ScreenOpen is already true when
    // CorrectAttributes is called.
    ShowAtTopLeft(CreateScreen(QStringLiteral("frm8Ball")));
    Run.ScreenOpen = true;
    close();
}

void frmAttribDG::closeEvent(QCloseEvent* event)
{
    // Placed here and not in a click handler, so that the window's own close button and the double
    // click on Label10 both pass through it.
    RunTurnGuarded(attribErrorTitle, [] { CorrectAttributes(); });
    StopMusic();
    event->accept();
}
