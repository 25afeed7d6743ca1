// The newspaper's pictures: every picture the paper, its cover and the events' windows can name is
// in the set, and the paper's and the cover's backgrounds leave clean paper under their boxes.
#include "art/DeskArt.h"
#include "demo/DemoLeague.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "newspaper/frmCover.h"
#include "newspaper/frmJournal.h"
#include "platform/AnimatedPicture.h"
#include "platform/PictureBox.h"
#include "shell/NewsStep.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "support/TestLeague.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <QHash>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMovie>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// A stored path ("\Images\Journal\X.gif") as the set names it ("Images/Journal/X.gif").
QString deskArtNewsTestSetPath(QString stored)
{
    stored.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (stored.startsWith(QLatin1Char('/')))
        stored.remove(0, 1);
    return stored;
}

void deskArtNewsTestExpectShipped(const QString& path)
{
    EXPECT_TRUE(DeskPicturePaths().contains(path)) << path.toStdString() << " is not in the set";
    EXPECT_FALSE(QImage(QStringLiteral(":/art/") + path).isNull()) << path.toStdString() << " is not in the resources";
}

// Ink in a box of a picture: the pixels darker than the paper's faintest rule.
int deskArtNewsTestInk(const QImage& picture, const QRect& box, int below = 150)
{
    int ink = 0;
    const QRect inside = box.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(picture.pixel(x, y)) < below)
                ++ink;
    return ink;
}

TEST(DeskArtNews, EveryPictureThePaperAndItsCoverCanNameIsShipped)
{
    for (const char* fixed : {"Images/Journal/Journal.jpg", "Images/Journal/Couverture.jpg", "Images/Journal/Loto.jpg",
                              "Images/Journal/Suivant.gif", "Images/Journal/Precedent.gif", "Images/Logos/duv.gif",
                              "Images/Logos/DUV.gif", "Images/Logos/DUV.jpg"})
        deskArtNewsTestExpectShipped(QString::fromLatin1(fixed));
    // Every week's banner: a missing one would stop the cover.
    for (int week = 1; week <= 119; ++week)
        deskArtNewsTestExpectShipped(QStringLiteral("Images/Journal/Banner%1.jpg").arg(week));
    for (int sign = 1; sign <= 12; ++sign)
        deskArtNewsTestExpectShipped(deskArtNewsTestSetPath(CoverZodiacPicture(sign)));
    EXPECT_EQ(deskArtNewsTestSetPath(CoverZodiacPicture(3)), QString::fromUtf8("Images/Journal/ZodiacBélier.gif"));
    for (const CoverPoster& poster : CoverPosters())
        deskArtNewsTestExpectShipped(deskArtNewsTestSetPath(poster.picture));
    for (int week = 0; week < 7; ++week)
        for (const char* club : {"Montreal", "Dallas"})
            deskArtNewsTestExpectShipped(deskArtNewsTestSetPath(CoverWeatherFor(week, QString::fromLatin1(club)).animation));
    // The weather plays; the page arrows are real GIFs.
    for (const char* gif : {"Images/Animations/MeteoNeige.gif", "Images/Journal/Suivant.gif"}) {
        QImageReader reader(QStringLiteral(":/art/") + QLatin1String(gif), "GIF");
        EXPECT_GT(reader.imageCount(), 1) << gif;
    }
}

// The demo league, its paper written by the turn's news step, with the desk's pictures installed.
class DeskArtNewsDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        DemoLeagueOptions o;
        o.folder = folder.path();
        o.week = 20;
        o.key = QStringLiteral("cle-demo-journal");
        const QString made = OpenDemoLeagueRun(o);
        ASSERT_TRUE(made.isEmpty()) << made.toStdString();
        ::Run.CurrentRound = 20;
        ::Run.MainUserNickName = QStringLiteral("Ti-Jean");
        ::Run.MainUserFirstName = QStringLiteral("Jean");
        ::Run.MainUserLastName = QStringLiteral("Tremblay");
        InstallDeskPictures(folder.path());
        // The turn's news step writes the paper with every page writer, as in the desk.
        RegisterAllScreens();
    }
    static QImage shot(QWidget* w, const char* name)
    {
        const QImage image = w->grab().toImage();
        QDir().mkpath(QStringLiteral(ORVALIS_BINARY_DIR "/art-shots"));
        image.save(QStringLiteral(ORVALIS_BINARY_DIR "/art-shots/%1.png").arg(QLatin1String(name)));
        return image;
    }

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    RecordingAudio audio;
};

TEST_F(DeskArtNewsDemo, EveryEventOfTheCatalogueHasItsPicture)
{
    int events = 0;
    for (Recordset rs = LeagueConnection()->Query(QStringLiteral("SELECT NoAuto FROM tblEvents")); rs.HasCurrent();
         rs.MoveNext(), ++events) {
        const int n = rs[QStringLiteral("NoAuto")].toInt();
        deskArtNewsTestExpectShipped(QStringLiteral("Images/Events/%1.jpg").arg(n));
        EXPECT_EQ(QImage(folder.filePath(QStringLiteral("Images/Events/%1.jpg").arg(n))).size(), QSize(320, 240)) << n;
    }
    EXPECT_GT(events, 0);
    // A longer catalogue of the commissioner's still finds a picture for its numbers.
    for (int n = events + 1; n <= 60; ++n)
        deskArtNewsTestExpectShipped(QStringLiteral("Images/Events/%1.jpg").arg(n));
}

TEST_F(DeskArtNewsDemo, ThePaperShowsEveryPageOnCleanPaperWithItsPictures)
{
    ProceedWeek();
    auto* journal = new frmJournal;
    journal->show();
    QApplication::processEvents();
    const QImage first = shot(journal, "journal");
    const QImage background(folder.filePath("Images/Journal/Journal.jpg"));
    ASSERT_EQ(background.size(), journal->size());

    // The masthead in the free corner, rules between the columns; no ink under a text box.
    EXPECT_GE(deskArtNewsTestInk(background, QRect(8, 2, 210, 46), 100), 200);
    EXPECT_GE(deskArtNewsTestInk(background, QRect(318, 100, 5, 200), 100), 150);
    for (QLabel* label : journal->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<PictureBox*>(label))
            continue;
        EXPECT_EQ(deskArtNewsTestInk(background, label->geometry()), 0) << label->objectName().toStdString();
    }
    // The shown page carries the words of its labels over that paper.
    EXPECT_GE(deskArtNewsTestInk(first, journal->Label11->geometry(), 100), 30);
    EXPECT_FALSE(journal->Image6->isBlank()) << "the arrow's own picture";

    QLabel* const texts[3][3] = {{journal->Label5, journal->Label14, journal->Label6},
                                 {journal->Label7, journal->Label4, journal->Label8},
                                 {journal->Label9, journal->Label12, journal->Label10}};
    for (int page = 1; page <= 5; ++page) {
        if (page > 1)
            journal->Image6_Click();
        for (int k = 0; k < 3; ++k) {
            PictureBox* box = k == 0 ? journal->Image1 : k == 1 ? journal->Image2 : journal->Image3;
            EXPECT_FALSE(box->isBlank()) << "page " << page << " column " << k + 1 << " " << box->file().toStdString();
            // A logo never covers its column's headline, byline or article.
            for (QLabel* text : texts[k])
                EXPECT_FALSE(box->geometry().intersects(text->geometry()))
                    << "page " << page << " column " << k + 1 << " over " << text->objectName().toStdString();
        }
        if (page == 3 || page == 5)
            shot(journal, page == 3 ? "journal-page3" : "journal-page5");
    }
    EXPECT_TRUE(journal->Image6->isHidden());
    EXPECT_FALSE(journal->Image5->isBlank());
    journal->close();
    delete journal;
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(DeskArtNewsDemo, TheCoverFramesItsBoxesAndLeadsIntoThePaper)
{
    ProceedWeek();
    auto* cover = new frmCover;
    cover->show();
    QApplication::processEvents();
    cover->Timer1->stop();
    const QImage image = shot(cover, "cover");
    const QImage background(folder.filePath("Images/Journal/Couverture.jpg"));
    ASSERT_EQ(background.size(), cover->size());

    // Clean paper under every text, the hot area excepted: it sits on the plate that says where
    // it leads; and the blinking headline, on its band (below).
    for (QLabel* label : cover->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<PictureBox*>(label) || label == cover->Label9 || label == cover->Label2)
            continue;
        EXPECT_EQ(deskArtNewsTestInk(background, label->geometry()), 0) << label->objectName().toStdString();
    }
    const QRect hot = cover->Label9->geometry().intersected(cover->rect());
    int red = 0, white = 0;
    for (int y = hot.top(); y <= hot.bottom(); ++y)
        for (int x = hot.left(); x <= hot.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            red += qRed(c) > 150 && qGreen(c) < 90 ? 1 : 0;
            white += qGray(c) > 220 ? 1 : 0;
        }
    EXPECT_GT(red, hot.width() * hot.height() / 2) << "the plate fills the hot area";
    EXPECT_GT(white, 100) << "its lettering";
    // The masthead and the featured box's title band.
    EXPECT_GE(deskArtNewsTestInk(background, QRect(176, 0, 612, 46), 100), 500);
    int gold = 0;
    for (int y = 150; y < 167; ++y)
        for (int x = 8; x < 290; ++x)
            gold += qRed(background.pixel(x, y)) > 170 ? 1 : 0;
    EXPECT_GE(gold, 40) << "the featured box's title in its band";

    for (PictureBox* box : {cover->Image1, cover->Image2, cover->Image3, cover->Image4, cover->Image5})
        EXPECT_FALSE(box->isBlank()) << box->objectName().toStdString() << " " << box->file().toStdString();
    ASSERT_NE(cover->WebBrowser1->movie(), nullptr);
    EXPECT_GT(cover->WebBrowser1->movie()->frameCount(), 1);
    EXPECT_FALSE(cover->Label10->text().isEmpty());
    // Every picture of the cover shows whole inside the window.
    for (PictureBox* box : {cover->Image1, cover->Image2, cover->Image3, cover->Image4, cover->Image5})
        EXPECT_TRUE(cover->rect().contains(box->geometry())) << box->objectName().toStdString();
    cover->close();
    delete cover;
    EXPECT_TRUE(dialogs.shown().empty());
}

// The main headline blinks black, then white: on the band behind it both phases stand out.
TEST_F(DeskArtNewsDemo, TheBlinkingHeadlineReadsInBothPhases)
{
    ProceedWeek();
    auto* cover = new frmCover;
    cover->show();
    QApplication::processEvents();
    cover->Timer1->stop();
    ASSERT_FALSE(cover->Label2->text().isEmpty());
    const QRect box = cover->Label2->geometry();
    const QImage background(folder.filePath("Images/Journal/Couverture.jpg"));
    // The band's colour: the commonest in the headline's box of the picture.
    QHash<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[background.pixel(x, y) & 0xF0F0F0];
    const QRgb band = std::max_element(counts.begin(), counts.end()).key();
    const int bandGray = qGray(band);
    for (int phase = 0; phase < 2; ++phase) {
        cover->Timer1_Timer();
        QApplication::processEvents();
        const QImage image = shot(cover, phase == 0 ? "cover-headline-black" : "cover-headline-white");
        // Letters far from the band's grey, darker in the black phase and lighter in the white.
        int letters = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const int g = qGray(image.pixel(x, y));
                letters += phase == 0 ? (g < bandGray - 70 ? 1 : 0) : (g > bandGray + 70 ? 1 : 0);
            }
        EXPECT_GT(letters, 150) << (phase == 0 ? "black" : "white") << " phase over a band of grey " << bandGray;
    }
    cover->close();
    delete cover;
}

// The lottery picture under the week's printed numbers carries no numbers of its own.
TEST(DeskArtNews, TheLotteryBallsCarryNoNumbers)
{
    QTemporaryDir folder;
    ASSERT_GT(InstallDeskPictures(folder.path()), 0);
    const QImage lottery(QDir(folder.path()).filePath("Images/Journal/Loto.jpg"));
    ASSERT_FALSE(lottery.isNull());
    for (int i = 0; i < 6; ++i) {
        const QPoint centre(8 + i * 31 + 15, 18 + (i % 2) * 22 + 15);
        int dark = 0;
        for (int y = centre.y() - 10; y <= centre.y() + 10; ++y)
            for (int x = centre.x() - 10; x <= centre.x() + 10; ++x)
                dark += qGray(lottery.pixel(x, y)) < 50 ? 1 : 0;
        EXPECT_LE(dark, 4) << "ball " << i << " has figures drawn on it";
    }
}

}  // namespace
