/*
 * Shows the newspaper as pages 1 to 5 of three columns, each page filled from the tblHeadlines
 * rows in NoArticle order. The constructor lays out one set of widgets and Form_Load opens page 1;
 * after that, arrow clicks pass from eventFilter to turnPage, which has updatePage refill the same
 * widgets. For each column showPicture also records a tag, which a later double-click uses to open
 * a player's card. The music and the rumour rewrite may fail without stopping the page, unless
 * LeagueChangeLost() is true, when the error is thrown on.
 */
#include "newspaper/frmJournal.h"

#include "desk/CardProtocol.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/LeagueChangeLost.h"
#include "data/RunState.h"
#include "desk/NewsFitText.h"
#include "newspaper/NewsViews.h"
#include "platform/Desktop.h"
#include "platform/PictureBox.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>

namespace {

const QString kJournalAdvertiser = QStringLiteral("https://www.example.com/duv/publicite.html");
// The free place of an article's picture: left of its headline and byline, above its article.
const QSize kJournalPictureZone(84, 116);

// Adds the top alignment itself, so callers pass only the horizontal part. The point size is
// repeated in the fitting calls, for example 14.25 for headlines and 12 for articles.
QLabel* journalLabel(QWidget* parent, const char* name, QRect geometry, Qt::Alignment align, double points, bool bold,
                     bool italic = false)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAlignment(align | Qt::AlignTop);
    label->setWordWrap(true);
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    label->setFont(f);
    label->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    return label;
}

PictureBox* journalPicture(QWidget* parent, const char* name, QRect geometry)
{
    auto* picture = new PictureBox(parent);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setGeometry(geometry);
    return picture;
}

}  // namespace

frmJournal::frmJournal(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmJournal"));
    setWindowTitle(QStringLiteral("Journal"));
    setFixedSize(985, 460);
    setAutoFillBackground(true);
    QPalette bg = palette();
    bg.setColor(QPalette::Window, QColor(246, 243, 232));
    setPalette(bg);
    // The page's background picture, when the program's folder has one.
    auto* background = journalPicture(this, "Background", rect());
    background->setFile(AppPath(QStringLiteral("\\Images\\Journal\\Journal.jpg")));

    const auto center = Qt::AlignHCenter;
    const auto right = Qt::AlignRight;
    Label1 = journalLabel(this, "Label1", {888, 0, 97, 25}, right, 12, true);
    Label2 = journalLabel(this, "Label2", {688, 24, 297, 25}, right, 12, true);
    Label11 = journalLabel(this, "Label11", {224, 16, 537, 25}, center, 12, true);
    Image1 = journalPicture(this, "Image1", {8, 64, 73, 104});
    Label5 = journalLabel(this, "Label5", {96, 64, 209, 81}, center, 14.25, false);
    Label14 = journalLabel(this, "Label14", {94, 152, 209, 25}, right, 9.75, true, true);
    Label6 = journalLabel(this, "Label6", {8, 184, 291, 208}, center, 12, false);
    Image2 = journalPicture(this, "Image2", {336, 64, 73, 104});
    Label7 = journalLabel(this, "Label7", {432, 64, 209, 81}, center, 14.25, false);
    Label4 = journalLabel(this, "Label4", {440, 152, 209, 25}, right, 9.75, true, true);
    Label8 = journalLabel(this, "Label8", {344, 184, 291, 208}, center, 12, false);
    Image3 = journalPicture(this, "Image3", {680, 64, 73, 104});
    Label9 = journalLabel(this, "Label9", {768, 64, 209, 81}, center, 14.25, false);
    Label12 = journalLabel(this, "Label12", {768, 152, 209, 25}, right, 9.75, true, true);
    Label10 = journalLabel(this, "Label10", {672, 184, 291, 208}, center, 12, false);
    Image5 = journalPicture(this, "Image5", {24, 392, 125, 84});
    Image4 = journalPicture(this, "Image4", {216, 392, 561, 89});
    Image6 = journalPicture(this, "Image6", {832, 392, 125, 84});
    // The centring and the large font serve the arrow characters that Form_Load writes when an
    // arrow's picture can't be loaded.
    for (PictureBox* arrow : {Image5, Image6}) {
        arrow->setCursor(Qt::PointingHandCursor);
        arrow->setAlignment(Qt::AlignCenter);
        QFont f = arrow->font();
        f.setPointSize(28);
        arrow->setFont(f);
    }
    Image4->setCursor(Qt::PointingHandCursor);
    for (PictureBox* picture : {Image1, Image2, Image3, Image4, Image5, Image6})
        picture->installEventFilter(this);
    // Runs last because it fills the widgets created above.
    Form_Load();
}

void frmJournal::Form_Load()
{
    // Stops whatever music was playing before the paper's own is chosen, so if that choice fails
    // the paper is silent.
    StopMusic();
    for (QLabel* label : {Label5, Label6, Label7, Label8, Label9, Label10})
        label->setText(QStringLiteral(" "));
    Label2->setText(JournalDateLine(Run.CurrentRound));
    FitNewsLabelLine(Label2, 12);
    try {
        // Choosing the piece can throw a DbError. In that case neither the path nor PlayMusic is
        // reached.
        Run.MusicPath = Run.AppFolder + ChooseJournalMusic();
        PlayMusic();
    } catch (const DbError&) {
        // The paper opens without its music rather than not at all, while its opening stands.
        if (LeagueChangeLost())
            throw;
    }
    EditBanner();
    // The arrows' own pictures, else a drawn arrow so the page can still be turned.
    if (!Image5->setFile(AppPath(QStringLiteral("\\Images\\Journal\\Precedent.gif"))))
        Image5->setText(QStringLiteral("◄"));
    if (!Image6->setFile(AppPath(QStringLiteral("\\Images\\Journal\\Suivant.gif"))))
        Image6->setText(QStringLiteral("►"));
    CurrentPage = 1;
    UpdatePage1();
    // Page 1 has nothing before it, so the back arrow starts hidden; turnPage keeps both arrows up
    // to date from here on.
    Image5->hide();
    Image6->show();
}

void frmJournal::EditBanner()
{
    Image4->setFile(AppPath(QStringLiteral("\\Images\\Journal\\Banner") + QString::number(Run.CurrentRound)
                            + QStringLiteral(".jpg")));
    // Cleared first, so a round outside 1..119 leaves no link behind. Image4_Click applies the
    // same limits before it reads the array.
    BannerLinks.fill(QString());
    if (Run.CurrentRound >= 1 && Run.CurrentRound <= 119)
        BannerLinks[size_t(Run.CurrentRound)] = kJournalAdvertiser;
}

// Takes column 1 to 3 and the picture name as stored in the row. The tag is recorded from that
// name even if the league's picture ends up shown, so a double-click still refers to the stored
// picture. The box is reused from page to page, so each branch sets both the scaling and the
// geometry; otherwise the previous page's size would remain.
void frmJournal::showPicture(int column, const QString& stored)
{
    PictureBox* box = column == 1 ? Image1 : column == 2 ? Image2 : Image3;
    const ArticlePicture rule = JournalPictureRule(stored);
    m_tags[size_t(column - 1)] = rule.tag;
    // The top left corner stays fixed; only the size changes below.
    const QPoint at = box->pos();
    // A file that cannot be read as a picture shows the league's picture, never the previous page's.
    bool shown = box->setFile(AppPath(rule.shown));
    bool natural = rule.natural;
    if (!shown) {
        box->setFile(AppPath(JournalLeaguePicture()));
        natural = false;
    }
    const QSize own = box->pixmap().size();
    // A natural picture of up to 84 by 116 keeps its own size. In the first column it then ends at
    // x 92 and y 180, just short of the headline at 96 and the article at 184.
    if (natural && !own.isEmpty() && own.width() <= kJournalPictureZone.width()
        && own.height() <= kJournalPictureZone.height()) {
        box->setScaledContents(false);
        box->setGeometry(QRect(at, own));
    } else if (natural && !own.isEmpty()) {
        // A logo larger than the picture's place would cover the headline and the article:
        // it is shrunk into the picture's box, keeping its proportions.
        box->setScaledContents(true);
        // For example, a logo of 146 by 104 is halved to 73 by 52.
        box->setGeometry(QRect(at, own.scaled(73, 104, Qt::KeepAspectRatio)));
    } else {
        box->setScaledContents(true);
        box->setGeometry(QRect(at, QSize(73, 104)));
    }
}

void frmJournal::updatePage(int page)
{
    const PageHeader header = JournalPageHeader(page, Run.CurrentRound);
    Label1->setText(header.number);
    // On page 4 an empty title leaves the label's present text in place; on the other pages it
    // clears it, so an old title doesn't remain.
    if (page != 4 || !header.title.isEmpty())
        Label11->setText(header.title);
    fitSectionTitle();
    Label14->setText(header.byline1);
    Label4->setText(header.byline2);
    Label12->setText(header.byline3);

    struct Column {
        QLabel* headline;
        QLabel* article;
    };
    const Column columns[3] = {{Label5, Label6}, {Label7, Label8}, {Label9, Label10}};
    Recordset rows;
    OpenLeagueQuery(QStringLiteral("Select * From tblHeadlines Where Page = ? Order By NoArticle"), {page});
    // The loop below walks this recordset and not the shared Run.MainRecordset, where other
    // queries also leave their results.
    rows = Run.MainRecordset;
    if (rows.RecordCount() > 0)
        rows.MoveFirst();
    // Columns are filled by row order, not by the value of NoArticle: rows numbered 1 and 3 go to
    // columns 1 and 2, and the third is left blank. Rows beyond the third aren't shown.
    for (int k = 1; k <= 3; ++k) {
        const Column& c = columns[k - 1];
        // A missing row shows as a free one: empty texts and the league's picture.
        QString headline, article, picture;
        if (rows.HasCurrent()) {
            headline = rows[QStringLiteral("Headline")].toString();
            article = rows[QStringLiteral("Article")].toString();
            picture = rows[QStringLiteral("Picture")].toString();
        }
        // The picture is set from the stored value before RewriteRumourStory receives the strings.
        showPicture(k, picture);
        if (page == 1 && rows.HasCurrent()) {
            try {
                RewriteRumourStory(picture, headline, article);
            } catch (const DbError&) {
                // The story is shown as stored, while the page's opening stands.
                if (LeagueChangeLost())
                    throw;
            }
        }
        c.headline->setText(headline);
        c.article->setText(article);
        // The boxes are fitted on each page, since the size that suited the last text may not suit
        // this one.
        FitNewsLabelText(c.headline, 14.25);
        FitNewsLabelText(c.article, 12);
        if (rows.HasCurrent())
            rows.MoveNext();
    }
}

// The section title's box reaches under the date line's: a long title (a column's topic) shrinks
// until, centred, it ends short of where the date line's words begin.
void frmJournal::fitSectionTitle()
{
    // The date is right-aligned, so its words begin at the box's right edge less their width. This
    // measures Label2's present font, so the date has to be set and fitted first, as Form_Load
    // does.
    const int dateLeft = Label2->x() + Label2->width() - QFontMetrics(Label2->font()).horizontalAdvance(Label2->text());
    const int centre = Label11->x() + Label11->width() / 2;
    // A centred title spreads equally both ways, hence the doubling; the 12 leaves 6 pixels free
    // on each side. With a date 260 wide, dateLeft is 725 and the centre 492, so room is 2 * 233 -
    // 12 = 454 and the margin passed on is 537 - 454 = 83.
    const int room = qMin(Label11->width(), 2 * (dateLeft - centre) - 12);
    FitNewsLabelLine(Label11, 12, Label11->width() - room);
}

// The column has to be 1 to 3; it is lowered by one for the array.
QString frmJournal::pictureTag(int column) const { return m_tags[size_t(column - 1)]; }

// The page is clamped to 1..5, so a step past either end shows the same page again. The arrow that
// would lead outside is hidden, which also keeps it from being clicked.
void frmJournal::turnPage(int delta)
{
    StopSoundEffect();
    Run.EffectPath = Run.AppFolder + QStringLiteral("\\Musique\\Page.wav");
    PlaySoundEffect();
    CurrentPage = qint16(qBound(1, CurrentPage + delta, 5));
    Image5->setVisible(CurrentPage != 1);
    Image6->setVisible(CurrentPage != 5);
    updatePage(CurrentPage);
}

void frmJournal::Image6_Click() { turnPage(1); }
void frmJournal::Image5_Click() { turnPage(-1); }

void frmJournal::Image4_Click()
{
    if (Run.CurrentRound >= 1 && Run.CurrentRound <= 119)
        OpenUrl(BannerLinks[size_t(Run.CurrentRound)]);
}

// Uses the tag that showPicture left for this column. A tag that yields no name does nothing.
void frmJournal::Image_DblClick(int column)
{
    const QString name = JournalPictureName(pictureTag(column));
    if (name.isEmpty())
        return;
    try {
        // Found by a bound query: a name with an apostrophe opens its own card, and a name found
        // nowhere (a logo, the league's picture) opens nothing.
        ShowPlayerCard(name, CallerTags::Journal, CardPlacement::Offset);
    } catch (const DbError&) {
    }
}

// Arrows and banner react to a press, the three article pictures to a double-click. Qt sends the
// second press of a double-click as MouseButtonDblClick, so double-clicking an arrow turns one
// page, not two.
bool frmJournal::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == Image6) {
            Image6_Click();
            return true;
        }
        if (watched == Image5) {
            Image5_Click();
            return true;
        }
        if (watched == Image4) {
            Image4_Click();
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        for (int k = 1; k <= 3; ++k) {
            if (watched == (k == 1 ? Image1 : k == 2 ? Image2 : Image3)) {
                Image_DblClick(k);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmJournal::closeEvent(QCloseEvent* event)
{
    // The flag limits this to the first close event, so a repeated one can't stop music started
    // since by another screen.
    if (!m_unloaded) {
        m_unloaded = true;
        StopMusic();
    }
    QWidget::closeEvent(event);
}
