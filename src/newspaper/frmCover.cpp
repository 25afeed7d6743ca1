/*
 * Builds the newspaper's front page and fills it as part of construction: the constructor lays out
 * the widgets, then Form_Load runs loadSteps for the headlines and decorations and UpdateMire for
 * the featured player. League data comes through the shared Run.MainRecordset, and a failure there
 * becomes a DbError, which ends loadSteps, shows a message and runs the exit hook or
 * coverDefaultExit. The round in Run.CurrentRound selects the weather, the banner and its link.
 * Clicks on the hot area, poster and banner reach the screen through eventFilter, and closing it
 * releases the wait that Run.WaitFlag and EndWait stand for.
 */
#include "newspaper/frmCover.h"
#include "platform/LaunchValues.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/LeagueChangeLost.h"
#include "data/RunState.h"
#include "desk/NewsHelpers.h"
#include "desk/NewsFitText.h"
#include "newspaper/NewsViews.h"
#include "platform/AnimatedPicture.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

namespace {

const QString kCoverAdvertising = QStringLiteral("https://www.example.com/duv/publicite.html");
const QString kCoverPartnerLink = QStringLiteral("https://www.example.com/duv/partenaire.html");
const QString kCoverPartnerName = QStringLiteral("Brasserie du Vieux-Port");

// Holds the hook in a function-local static, built on first use, so a static initializer can call
// this without depending on the order in which globals are built.
std::function<void()>& coverFailureExit()
{
    static std::function<void()> exit;
    return exit;
}
// The lambda empties the hook; with it empty, a failed load goes through coverDefaultExit.
const LaunchReset coverFailureExitAtLaunch([] { coverFailureExit() = {}; });

// The program stops in order: the cover's music stopped, the league file closed, the run ended.
void coverDefaultExit()
{
    StopSoundEffect();
    StopMusic();
    CloseDatabases();
    EndRun();
}

// The secondary headlines' band and rules end short of the window's right edge.
constexpr int kCoverLineMargin = 8;

// The parent owns the label. The point size given here is passed again to the fitting calls for
// the labels that get fitted, such as 18 for Label2, so change both together. The transparent
// background lets the page picture show through.
QLabel* coverLabel(QWidget* parent, const char* name, QRect geometry, double points, bool bold, Qt::Alignment align)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAlignment(align);
    label->setWordWrap(true);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(points);
    f.setBold(bold);
    label->setFont(f);
    label->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    return label;
}

PictureBox* coverPicture(QWidget* parent, const char* name, QRect geometry, bool border = false)
{
    auto* picture = new PictureBox(parent);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setGeometry(geometry);
    if (border)
        picture->setFrameShape(QFrame::Box);
    return picture;
}

// A query of the load: a real failure of the league file stops the load; no row is no failure.
Recordset coverQuery(const QString& sql, const Params& params = {})
{
    // The result arrives in the shared Run.MainRecordset, so its error has to be checked before
    // another query goes through it. MoveFirst is called only when there are rows, and an empty
    // result is returned as it is for the caller to test with HasCurrent.
    OpenLeagueQuery(sql, params);
    if (!Run.MainRecordset.Error().isEmpty())
        throw DbError(Run.MainRecordset.Error());
    Recordset rs = Run.MainRecordset;
    if (rs.RecordCount() > 0)
        rs.MoveFirst();
    return rs;
}

// A missing row gives an empty string, not an error. The caller still adds its byline, so a
// missing page 2 headline leaves Label5 reading " - Par Mirek Galvert".
QString coverHeadlineOf(int page, int row)
{
    const Recordset rs =
        coverQuery(QStringLiteral("Select * From tblHeadlines Where Page = ? And NoArticle = ?"), {page, row});
    return rs.HasCurrent() ? rs[QStringLiteral("Headline")].toString() : QString();
}

}  // namespace

// The table is built once and lives until the program ends, so references to its entries stay
// valid. Its size of 6 matches the clamp in loadSteps.
const std::array<CoverPoster, 6>& CoverPosters()
{
    static const std::array<CoverPoster, 6> posters{{
        {QStringLiteral("\\Images\\Journal\\Affiche1.jpg"), QStringLiteral("La Dernière Mise en échec"),
         QStringLiteral("https://www.example.com/norvane/derniere-mise-en-echec.html")},
        {QStringLiteral("\\Images\\Journal\\Affiche2.jpg"), QStringLiteral("Le Gardien de minuit"),
         QStringLiteral("https://www.example.com/norvane/gardien-de-minuit.html")},
        {QStringLiteral("\\Images\\Journal\\Affiche3.jpg"), QStringLiteral("Zamboni Express"),
         QStringLiteral("https://www.example.com/norvane/zamboni-express.html")},
        {QStringLiteral("\\Images\\Journal\\Affiche4.jpg"), QStringLiteral("Prolongation mortelle"),
         QStringLiteral("https://www.example.com/norvane/prolongation-mortelle.html")},
        {QStringLiteral("\\Images\\Journal\\Affiche5.jpg"), QStringLiteral("Le Repêchage"),
         QStringLiteral("https://www.example.com/norvane/le-repechage.html")},
        {QStringLiteral("\\Images\\Journal\\Affiche6.jpg"), QStringLiteral("Les Patins d'or"),
         QStringLiteral("https://www.example.com/norvane/les-patins-d-or.html")},
    }};
    return posters;
}

// Picks the weather by the week modulo 7, so a given week has the same weather each time. Week 13
// gives 6, snow; for a club in the warm list that becomes entry 2, "Pluvieux". The warm names have
// to match the user's team name exactly.
CoverWeather CoverWeatherFor(int week, const QString& userTeam)
{
    static const CoverWeather table[7] = {
        {QStringLiteral("\\Images\\Animations\\MeteoVenteux.gif"), QStringLiteral("Venteux")},
        {QStringLiteral("\\Images\\Animations\\MeteoNuageux.gif"), QStringLiteral("Nuageux avec éclaircis")},
        {QStringLiteral("\\Images\\Animations\\MeteoPluie.gif"), QStringLiteral("Pluvieux")},
        {QStringLiteral("\\Images\\Animations\\MeteoSoleil.gif"), QStringLiteral("Ensoleillé")},
        {QStringLiteral("\\Images\\Animations\\MeteoFaiblePluie.gif"), QStringLiteral("Faible pluie")},
        {QStringLiteral("\\Images\\Animations\\MeteoOrage.gif"), QStringLiteral("Orageux")},
        {QStringLiteral("\\Images\\Animations\\MeteoNeige.gif"), QStringLiteral("Averses de neige")},
    };
    static const QStringList warm{QStringLiteral("Anaheim"),   QStringLiteral("Dallas"),      QStringLiteral("Florida"),
                                  QStringLiteral("Los Angeles"), QStringLiteral("Nashville"), QStringLiteral("Tampa Bay"),
                                  QStringLiteral("Phoenix"),   QStringLiteral("San Jose")};
    // The second addition and modulo keep the index in 0..6 for a negative week, as % keeps the
    // sign in C++: -1 gives -1, then 6.
    const int m = ((week % 7) + 7) % 7;
    if (m == 6 && warm.contains(userTeam))
        return table[2];
    return table[m];
}

QString CoverZodiacPicture(int sign)
{
    static const char* const names[12] = {"Cancer", "Balance",   "Bélier",  "Gémaux",  "Lion",      "Sagittaire",
                                           "Scorpion", "Virgo", "Verseau", "Capricorne", "Poissons", "Taureau"};
    return QStringLiteral("\\Images\\Journal\\Zodiac") + QString::fromUtf8(names[qBound(1, sign, 12) - 1])
           + QStringLiteral(".gif");
}

// Takes 1..12 and clamps the rest to the nearest end, so that a stray draw can't index outside the
// table.
QString CoverHoroscope(int draw)
{
    static const char* const lines[12] = {
        "Vous allez mourir aujourd'hui !!!",
        "Vous allez trouver votre blonde au lit avec votre meilleur ami !!!",
        "Vous allez probablement manger aujourd'hui !!!",
        "Vos lacets risquent de se détacher aujourd'hui !!!",
        "Alertes aux gaz intestinaux aujourd'hui !!!",
        "Vous apprendrez aujourd'hui que vous êtes le père d'un garçon de 12 ans !!!",
        "Bonne journée pour les finances. Vous braquerez une banque !!!",
        "Bonne journée en amour. On vous proposera un trip à trois !!!",
        "Vous allez piler dans des excréments de chien aujourd'hui !!!",
        "Vous risquez de perdre trois cheveux aujourd'hui !!!",
        "Vous connaitrez une très mauvaise séquence à Rinkovar aujourd'hui !!!",
        "Vous gagnerez à la lotto et dans un geste de solidarité, enverrez votre lot à Norvane !!!",
    };
    return QString::fromUtf8(lines[qBound(1, draw, 12) - 1]);
}

// The match is on the exact ending, dots included. The whole headline is then replaced and names
// the user's team, whichever team the story was about: with "Dallas" it becomes "Beaucoup d'action
// chez Dallas!".
QString CoverHeadline(const QString& headline, const QString& userTeam)
{
    if (headline.endsWith(QStringLiteral("affecté par des rumeurs d'échanges...")))
        return QStringLiteral("Beaucoup d'action chez ") + userTeam + QStringLiteral("!");
    return headline;
}

// The load runs inside the constructor, so a replacement has to be set before the cover is created
// to have an effect on it.
void frmCover::SetFailureExit(std::function<void()> exit) { coverFailureExit() = std::move(exit); }

frmCover::frmCover(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCover"));
    setWindowTitle(QStringLiteral("Page couverture du journal"));
    setFixedSize(985, 488);
    setAutoFillBackground(true);
    QPalette bg = palette();
    bg.setColor(QPalette::Window, Qt::white);
    setPalette(bg);
    // Created first so that it lies beneath its later siblings; Qt stacks children in the order of
    // their creation.
    auto* background = coverPicture(this, "Background", rect());
    background->setFile(AppPath(QStringLiteral("\\Images\\Journal\\Couverture.jpg")));

    const auto center = Qt::AlignHCenter | Qt::AlignTop;
    const auto left = Qt::AlignLeft | Qt::AlignTop;
    Label2 = coverLabel(this, "Label2", {144, 56, 657, 57}, 18, true, center);
    Label4 = coverLabel(this, "Label4", {152, 112, 657, 25}, 12, true, center);
    Label4->setText(QStringLiteral("Par Tomaz Croviel Jr"));
    Image3 = coverPicture(this, "Image3", {8, 24, 97, 89}, true);
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(856, 24, 129, 121);
    WebBrowser1 = new AnimatedPicture(Picture1);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    // The animation is larger than its frame and offset to the top left, so Picture1 clips its
    // edges: 16 pixels on the left, 24 on the right, 24 at the top and 16 at the bottom.
    WebBrowser1->setGeometry(-16, -24, 169, 161);
    Image1 = coverPicture(this, "Image1", {16, 176, 73, 104}, true);
    Label1 = coverLabel(this, "Label1", {104, 168, 177, 25}, 12, true, center);
    Label3 = coverLabel(this, "Label3", {104, 192, 177, 105}, 12, false, center);
    Label5 = coverLabel(this, "Label5", {320, 176, 665, 25}, 12, false, left);
    Label6 = coverLabel(this, "Label6", {320, 208, 665, 25}, 12, false, left);
    Label7 = coverLabel(this, "Label7", {320, 240, 665, 25}, 12, false, left);
    Label8 = coverLabel(this, "Label8", {320, 272, 665, 25}, 12, false, left);
    Image4 = coverPicture(this, "Image4", {24, 328, 121, 153});
    Image2 = coverPicture(this, "Image2", {184, 328, 561, 89});
    Label9 = coverLabel(this, "Label9", {360, 432, 209, 57}, 12, false, center);
    Label9->setCursor(Qt::PointingHandCursor);
    Label10 = coverLabel(this, "Label10", {768, 328, 201, 25}, 12, true, center);
    Image5 = coverPicture(this, "Image5", {768, 360, 201, 113});
    Image5->setFile(AppPath(QStringLiteral("\\Images\\Journal\\Loto.jpg")));
    // These three widgets act as buttons; their mouse presses are handled in this form's
    // eventFilter.
    for (QWidget* w : {static_cast<QWidget*>(Label9), static_cast<QWidget*>(Image4), static_cast<QWidget*>(Image2)})
        w->installEventFilter(this);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &frmCover::Timer1_Timer);
    // Comes after the widgets and the timer exist, since the load writes into them and its failure
    // path may run code that closes the program.
    Form_Load();
    Timer1->start();
}

void frmCover::loadSteps()
{
    BlinkStep = 1;
    // PlaySoundEffect takes no argument, so the path has to be in Run.EffectPath before the call.
    Run.EffectPath = Run.AppFolder + QStringLiteral("\\Musique\\Cover.mp3");
    PlaySoundEffect();
    // Has to come before the headlines are read, or the cover could show a repeated page 1
    // headline that the repair is about to change.
    VerifyDoubleArticle();
    const QString user = Run.UserTeam;
    // Only the two headlines from page 1 pass through CoverHeadline; those from pages 2 and 5 are
    // shown as stored.
    Label2->setText(CoverHeadline(coverHeadlineOf(1, 1), user));
    Label5->setText(coverHeadlineOf(2, 1) + QStringLiteral(" - Par Mirek Galvert"));
    Label6->setText(CoverHeadline(coverHeadlineOf(1, 3), user) + QStringLiteral(" - Par Mirek Fontarel"));
    Label7->setText(coverHeadlineOf(5, 1) + QStringLiteral(" - Par Orsen Pavelot"));
    Label8->setText(coverHeadlineOf(5, 3) + QStringLiteral(" - Par Mirek Fontarel"));
    // The main headline holds within its two lines above the byline; each secondary headline holds on
    // its one line, inside the band and rule drawn under it.
    FitNewsLabelText(Label2, 18);
    for (QLabel* line : {Label5, Label6, Label7, Label8})
        FitNewsLabelLine(line, 12, kCoverLineMargin);
    EditBanner();
    // The sign and the horoscope text are drawn separately, so any text can go with any sign.
    const int sign = NewsDraw(11.0f, 1.0f);
    Image3->setFile(AppPath(CoverZodiacPicture(sign)));
    const int horoscope = NewsDraw(11.0f, 1.0f);
    Image3->setToolTip(CoverHoroscope(horoscope));
    const CoverWeather weather = CoverWeatherFor(Run.CurrentRound, user);
    WebBrowser1->setFile(AppPath(weather.animation));
    WebBrowser1->setToolTip(weather.tooltip);
    const int p = NewsDraw(5.0f, 1.0f);
    // The draw is clamped to 1..6 and then lowered by one for the array, so 6 reads index 5. The
    // picture, tooltip and link come from this same entry and so stay in step.
    const CoverPoster& poster = CoverPosters()[size_t(qBound(1, p, 6) - 1)];
    Image4->setFile(AppPath(poster.picture));
    Image4->setToolTip(poster.title + QStringLiteral(", une production Norvane. Cliquez ici pour le visionner."));
    PosterLink = poster.link;
    GenerateLoto();
}

// Only loadSteps is covered by the handler. After a failure the message comes first, then the hook
// if one is set, else the default exit; UpdateMire is skipped because the league data it needs
// couldn't be read.
void frmCover::Form_Load()
{
    try {
        loadSteps();
    } catch (const DbError&) {
        MsgBox(QStringLiteral("Une erreur s'est produite pour ce tour. Soit que vous avez installé le fichier ligue à "
                              "deux reprises ou qu'un problème est survenu pendant l'ouverture. Vous devrez patienter "
                              "un tour avant de générer vos actions ou communiquer avec votre commissaire pour obtenir "
                              "un fichier identité ajusté."),
               MsgButtons::OK, QStringLiteral("Erreur Ouverture"), MsgIcon::Critical);
        if (coverFailureExit())
            coverFailureExit()();
        else
            coverDefaultExit();
        return;
    }
    UpdateMire();
}

// Wraps the free function of the same name. The leading :: is essential, as without it the method
// would call itself without end. The free function's failure is read from the shared recordset and
// turned into a DbError for Form_Load to catch.
void frmCover::VerifyDoubleArticle()
{
    ::VerifyDoubleArticle();
    if (!Run.MainRecordset.Error().isEmpty())
        throw DbError(Run.MainRecordset.Error());
}

void frmCover::EditBanner()
{
    Image2->setFile(AppPath(QStringLiteral("\\Images\\Journal\\Banner") + QString::number(Run.CurrentRound)
                            + QStringLiteral(".jpg")));
    // Clearing all the entries before the range check leaves a round outside 1..119 with no link
    // at all. The array has 120 places, so 119 is its last valid index and place 0 stays empty.
    BannerLinks.fill(QString());
    if (Run.CurrentRound < 1 || Run.CurrentRound > 119)
        return;
    // Round 39 carries the partner's link and name; the other rounds from 1 to 119 carry the
    // advertising page.
    if (Run.CurrentRound == 39) {
        BannerLinks[39] = kCoverPartnerLink;
        Image2->setToolTip(kCoverPartnerName);
    } else {
        BannerLinks[size_t(Run.CurrentRound)] = kCoverAdvertising;
        Image2->setToolTip(QStringLiteral("Achetez cette espace"));
    }
}

void frmCover::GenerateLoto()
{
    LotoNumbers = GenerateLotoNumbers();
    Label10->setText(LotoLine(LotoNumbers));
}

// A failed choice counts as nobody featured, so the cover still opens. The exception is when
// LeagueChangeLost() is true: the error is then thrown on and leaves Form_Load too, as this call
// stands outside its try block.
void frmCover::UpdateMire()
{
    FeaturedPlayer featured;
    try {
        featured = ChooseFeaturedPlayer(Run.CurrentRound);
    } catch (const DbError&) {
        if (LeagueChangeLost())
            throw;
        featured = {};
    }
    // Nobody featured: the box is cleared rather than showing another week's player.
    Label1->setText(featured.nom);
    // Fitting follows setText because it works on the text the label holds at that moment.
    FitNewsLabelLine(Label1, 12);
    Label3->setText(featured.line);
    FitNewsLabelText(Label3, 12);
    if (featured.found)
        Image1->setFile(AppPath(featured.photo));
    else
        Image1->setFile(QString());
}

// Alternates the headline between black and white at each 200 ms tick. From step 1 the text is set
// black and the step becomes 2; the next tick sets white and makes it 3; the third goes back to 1
// and black. White on the page makes the text seem to vanish, and a full cycle takes 400 ms.
void frmCover::Timer1_Timer()
{
    if (BlinkStep == 3)
        BlinkStep = 1;
    Label2->setStyleSheet(BlinkStep == 1 ? QStringLiteral("color: black; background: transparent;")
                                         : QStringLiteral("color: white; background: transparent;"));
    ++BlinkStep;
}

// Opens the newspaper, then closes the cover. The journal is shown first so that it is already up
// when the cover goes. If CreateScreen returns null the cover closes all the same, so the wait on
// it still ends.
void frmCover::Label9_Click()
{
    Run.WaitFlag = false;
    if (QWidget* journal = CreateScreen(QStringLiteral("frmJournal")))
        ShowAtTopLeft(journal);
    Run.ScreenOpen = true;
    // close() runs closeEvent before it returns, so on a first close EndWait has already been
    // called there when the call below repeats it.
    close();
    EndWait();
}

void frmCover::Image4_Click() { OpenUrl(PosterLink); }

void frmCover::Image2_Click()
{
    // The same limits as in EditBanner keep the index inside BannerLinks.
    if (Run.CurrentRound >= 1 && Run.CurrentRound <= 119)
        OpenUrl(BannerLinks[size_t(Run.CurrentRound)]);
}

// Any mouse button counts. Returning true consumes the press, which matters for Label9, whose
// handler has closed the form by then. Qt sends the second press of a double-click as another
// event type, so a double-click opens a link once.
bool frmCover::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == Label9) {
            Label9_Click();
            return true;
        }
        if (watched == Image4) {
            Image4_Click();
            return true;
        }
        if (watched == Image2) {
            Image2_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmCover::closeEvent(QCloseEvent* event)
{
    // A form can receive more than one close event; the flag lets the timer, the sound and the
    // wait be ended only on the first one.
    if (!m_unloaded) {
        m_unloaded = true;
        Timer1->stop();
        Run.WaitFlag = false;
        StopSoundEffect();
        EndWait();
    }
    QWidget::closeEvent(event);
}
