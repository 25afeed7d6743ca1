// The backgrounds of the season's staged screens and of the career screens carry their fixed
// words where the screens' labels leave room, never under a label that shows data, and every
// picture those screens build from a number or a word is in the set.
#include "art/DeskArt.h"

#include "career/CareerEpilogue.h"
#include "career/frmAbilities.h"
#include "career/frmAllStarSelect.h"
#include "career/frmAttribDG.h"
#include "career/frmConfPresse.h"
#include "career/frmDeathPlayer.h"
#include "career/frmQuizDUV.h"
#include "career/frmVoyage.h"
#include "career/ClickLabel.h"
#include "platform/Cp1252.h"
#include "platform/PictureBox.h"
#include "platform/TabListBox.h"
#include "season/Bracket.h"
#include "season/frmCeremonie.h"
#include "season/frmGagnantCoupe.h"
#include "season/frmVotes.h"
#include "season/frmPlayOffs.h"
#include "desk/ShellServices.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedDialogs.h"
#include "TestLeague.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QImageReader>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// Pixels of the box that stand out from its ground (the brightness most of the box shares).
int deskArtCareerTestInk(const QImage& image, const QRect& box)
{
    // QRect's bottom() and right() are the last row and column inside the box, hence the <= in
    // both loops. The box must lie within the image, since QImage::pixel has no valid answer
    // outside it, and must not be empty, since the median below needs at least one value.
    std::vector<int> grey;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            grey.push_back(qGray(image.pixel(x, y)));
    std::vector<int> sorted = grey;
    // The middle value stands for the ground as long as lettering covers less than half of the
    // box. With 70 pixels of grey 30 and 30 of grey 230, sorted[50] is 30, so the ground is 30 and
    // the ink comes to 30.
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
    const int ground = sorted[sorted.size() / 2];
    int ink = 0;
    // The distance counts in both directions, so white words on a dark picture and dark words on a
    // light one are both ink. A difference of exactly 60 is still ground.
    for (const int g : grey)
        ink += std::abs(g - ground) > 60 ? 1 : 0;
    return ink;
}

QImage deskArtCareerTestShot(QWidget* screen, const char* name)
{
    // grab() paints the widget with its children, so the image holds the labels' text as well as
    // the background.
    const QImage shot = screen->grab().toImage();
    // QImage::save doesn't create folders, so the folder is made first. The result of save is not
    // looked at: the file is there for a person to view, and the tests work on the returned image.
    QDir().mkpath(QStringLiteral(ORVALIS_BINARY_DIR "/art-shots"));
    shot.save(QStringLiteral(ORVALIS_BINARY_DIR "/art-shots/%1.png").arg(QLatin1String(name)));
    return shot;
}

bool deskArtCareerTestIsWhite(const QLabel* label)
{
    // The palette is read instead of the pixels, so the check also works for a label that has no
    // text at the moment.
    return label->palette().color(QPalette::WindowText) == QColor(Qt::white);
}

// GoogleTest builds a new fixture for each test, so a row or file that one test adds to its league
// doesn't reach the next. Run is global and outlives the fixture, which is why SetUp assigns the
// team and round again each time.
class DeskArtCareerScreens : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::Run.UserTeam = QStringLiteral("Montreal");
        ::Run.CurrentRound = 20;
        league.AddTeams();
        league.SetSettings({{"MinPlafond", 40000000}, {"MaxPlafond", 60000000}});
        league.SetLeagueInfos({{"NomLigue", "Ligue"}});
        league.AddSkater("Subban", "Montreal", "D");
        league.AddGoalie("Price", "Montreal");
        // The pictures have to be in the league's folder before a test looks for them there. A
        // fatal failure in SetUp also keeps the test body from running, so no screen is checked
        // against an empty folder.
        ASSERT_GT(InstallDeskPictures(league.folder()), 0);
    }

    // The screen's background as installed: the same size as the screen, plain under each data
    // label, lettered in each heading box of the grab.
    void checkBackground(QWidget* screen, const char* shot, const QString& picture, const std::vector<QRect>& headings,
                         const std::vector<QRect>& dataLabels)
    {
        // Two images are used on purpose. Headings are looked for in the grab, as the player sees
        // them, while the ground under data labels is read from the picture file, because in the
        // grab the labels' own text would count as ink.
        const QImage grab = deskArtCareerTestShot(screen, shot);
        const QImage background(league.path(picture));
        // ASSERT returns from this helper, not from the test that called it. The calling test goes
        // on, so its later checks must not count on the picture having loaded.
        ASSERT_FALSE(background.isNull()) << picture.toStdString();
        // Label geometries are used below as pixel positions in the picture file, which is right
        // only when the picture and the screen have the same size.
        EXPECT_EQ(background.size(), screen->size()) << shot;
        for (const QRect& box : headings)
            EXPECT_GT(deskArtCareerTestInk(grab, box), 20) << shot << " heading at " << box.x() << "," << box.y();
        // Up to three odd pixels are let pass, so a speck in the picture doesn't fail the test but
        // a letter running under the label does.
        for (const QRect& box : dataLabels)
            EXPECT_LE(deskArtCareerTestInk(background, box), 3) << shot << " under a label at " << box.x() << "," << box.y();
    }

    TestLeague league;
    RecordingAudio audio;
    ScriptedDialogs dialogs;
};

}  // namespace

TEST_F(DeskArtCareerScreens, BracketHasItsRedTitleAndAPanelUnderEverySeries)
{
    auto* screen = new frmPlayOffs;
    screen->show();
    QApplication::processEvents();
    // Each series adds 16 boxes: two teams, with one code and seven game scores apiece.
    std::vector<QRect> codes;
    for (int series = 1; series <= kBracketSeries; ++series)
        for (int team = 1; team <= 2; ++team) {
            codes.push_back(screen->BracketLabel(TeamCodeLabel(series, team))->geometry());
            for (int game = 1; game <= 7; ++game)
                codes.push_back(screen->BracketLabel(ScoreLabel(series, team, game))->geometry());
        }
    checkBackground(screen, "bracket", QStringLiteral("Images/Autres/Series.jpg"), {QRect(600, 16, 290, 26)}, codes);
    // checkBackground keeps its grab to itself, so the colour checks below take their own.
    const QImage shot = screen->grab().toImage();
    // The title is red, at the top right.
    int red = 0;
    for (int y = 8; y < 48; ++y)
        for (int x = 453; x < 897; ++x) {
            // Asking for low green and blue as well as high red keeps white or gold lettering out
            // of the count. The area is 444 by 40 pixels, 17760 in all, of which more than 200
            // must be red.
            const QColor c = shot.pixelColor(x, y);
            red += c.red() > 140 && c.green() < 90 && c.blue() < 90 ? 1 : 0;
        }
    EXPECT_GT(red, 200);
    // Each series' codes and scores lie inside its panel, whose frame shows just outside them.
    for (int series = 1; series <= kBracketSeries; ++series) {
        const QRect panel = BracketSeriesPanel(series);
        // The first team's code and the second team's seventh score are taken as the two ends of
        // the series, and their union as the room that its labels fill.
        const QRect labels = screen->BracketLabel(TeamCodeLabel(series, 1))->geometry().united(
            screen->BracketLabel(ScoreLabel(series, 2, 7))->geometry());
        EXPECT_TRUE(panel.contains(labels)) << series;
        // The sample sits one pixel in from the panel's left edge at half height, on the frame and
        // clear of the labels.
        EXPECT_GT(shot.pixelColor(panel.left() + 1, panel.center().y()).red(), 120) << series;
    }
    screen->close();
    delete screen;
}

TEST_F(DeskArtCareerScreens, PressConferenceLabelsAreWhiteOnItsDarkPicture)
{
    auto* screen = new frmConfPresse;
    screen->show();
    QApplication::processEvents();
    ASSERT_TRUE(screen->isVisible()) << "the first question is put";
    for (const QLabel* label : {screen->Label1, screen->Label2, screen->Label3, screen->Label4, screen->Label5})
        EXPECT_TRUE(deskArtCareerTestIsWhite(label)) << label->objectName().toStdString();
    // The heading boxes are worked out from the labels' places, so they follow a label that moves.
    // The answer's heading starts 26 pixels above the label and is 22 high, which leaves 4 free
    // rows between them.
    const QRect answer = screen->Label1->geometry();
    const QRect question = screen->Label4->geometry();
    const QRect journalist = screen->Label5->geometry();
    checkBackground(screen, "press-conference", QStringLiteral("Images/Autres/ConfPresse.jpg"),
                    {QRect(answer.x() - 40, answer.y() - 26, 120, 22), QRect(journalist.x(), journalist.y() - 22, 90, 20),
                     QRect(question.x(), question.y() - 24, 120, 22)},
                    {answer, screen->Label2->geometry(), screen->Label3->geometry(), question, journalist});
    // checkBackground proves that the ground is even, not that it is dark: a plain pale picture
    // would pass it and swallow the white words. The file is sampled here, since the centre of a
    // label in the grab may fall on a letter.
    const QImage background(league.path(QStringLiteral("Images/Autres/ConfPresse.jpg")));
    for (const QLabel* label : {screen->Label1, screen->Label4, screen->Label5})
        EXPECT_LT(background.pixelColor(label->geometry().center()).lightness(), 90) << label->objectName().toStdString();
    screen->close();
    delete screen;
}

TEST_F(DeskArtCareerScreens, GMOfficeCaptionsStandLeftOfTheirValues)
{
    auto* screen = new frmAttribDG;
    screen->show();
    QApplication::processEvents();
    // The caption boxes run from x = 8 to 4 pixels before the value. For a label at x = 100 the
    // width is 88, so the box covers 8 to 95. Label10 differs: its own area is expected to show
    // lettering in the grab.
    std::vector<QRect> captions{QRect(8, screen->Label8->y() + 2, screen->Label8->x() - 12, 16),
                                QRect(8, screen->Health.box->y(), screen->Health.box->x() - 12, 16),
                                QRect(screen->Label10->geometry())};
    for (const OfficeBar* bar : {&screen->Popularite, &screen->Influence, &screen->Respect, &screen->Negociation})
        captions.push_back(QRect(8, bar->box->y(), bar->box->x() - 12, 16));
    std::vector<QRect> values{screen->Label8->geometry(), screen->Label9->geometry(), screen->Label5->geometry(),
                              screen->Label6->geometry()};
    for (const QLabel* column : {screen->Label26, screen->Label25, screen->Label24, screen->Label23, screen->Label22,
                                 screen->Label21, screen->Label20}) {
        // The caption box is 16 high and starts 20 above the column, so it ends 4 pixels short of
        // it. For the value, the first 60 by 18 pixels of the column are tested, not its whole
        // area.
        captions.push_back(QRect(column->x(), column->y() - 20, 30, 16));
        values.push_back(QRect(column->x(), column->y(), 60, 18));
    }
    checkBackground(screen, "gm-office", QStringLiteral("Images/Autres/BureauDG.jpg"), captions, values);
    // Each stand's button wears its face, and a grey one once the stand is taken.
    for (const QPushButton* stand : {screen->Command6, screen->Command7, screen->Command8, screen->Command9,
                                     screen->Command10}) {
        // A button without this property gives an empty path, which is not a file, so a missing
        // face fails here just as a missing picture does.
        const QString face = stand->property("facePicture").toString();
        EXPECT_TRUE(QFileInfo(face).isFile()) << stand->objectName().toStdString();
        // Qt applies a ":disabled" rule by itself once the button is disabled. Finding the rule is
        // enough here, so no stand has to be taken.
        EXPECT_TRUE(stand->styleSheet().contains(QStringLiteral(":disabled"))) << stand->objectName().toStdString();
    }
    screen->close();
    delete screen;
}

TEST_F(DeskArtCareerScreens, QuizHeadingsFrameTheQuestionHintAndScores)
{
    // The quiz gets a single line holding one question and its answer, written before the screen
    // is made so that it is there to be read.
    ASSERT_TRUE(WriteCp1252Lines(league.path("Matchs/Pack.txt"), {"Le Gros Bill ?*Jean Béliveau"}));
    // The answer to the message box is set up before the code that may ask for it runs.
    dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Quiz DUV"));
    auto* screen = new frmQuizDUV;
    screen->show();
    QApplication::processEvents();
    EXPECT_TRUE(deskArtCareerTestIsWhite(screen->Label10));
    EXPECT_TRUE(deskArtCareerTestIsWhite(screen->Label11));
    const QRect question = screen->Label10->geometry();
    const QRect hint = screen->Label11->geometry();
    // Captions beside the scores start 80 pixels left of the label and are 76 wide, ending 4 short
    // of it. The first and last best scores stand for the whole column.
    checkBackground(screen, "league-quiz", QStringLiteral("Images/Autres/QuizDUV.jpg"),
                    {QRect(question.x(), question.y() - 24, 100, 22), QRect(hint.x(), hint.y() - 24, 80, 22),
                     QRect(screen->Label1->x() - 80, screen->Label1->y() + 2, 76, 20),
                     QRect(screen->Label2->x() - 80, screen->Label2->y() + 2, 76, 20),
                     QRect(screen->BestScores[0]->x(), screen->BestScores[0]->y() - 28, 160, 24)},
                    {question, hint, screen->Label8->geometry(), screen->Label1->geometry(), screen->Label2->geometry(),
                     screen->BestScores[0]->geometry(), screen->BestScores[4]->geometry(), screen->Label12->geometry()});
    // Stopping the timer first means no tick comes in while the screen is being closed and
    // deleted.
    screen->Timer1->stop();
    screen->close();
    delete screen;
}

TEST_F(DeskArtCareerScreens, AllStarsNameEachConferenceAndGroupAboveItsRows)
{
    auto* screen = new frmAllStarSelect;
    screen->show();
    QApplication::processEvents();
    std::vector<QRect> headings, names;
    // The first row of each group, East then West, from the centres down to the goalies.
    for (const int first : {3, 8, 13, 18, 26, 48, 43, 38, 33, 53}) {
        // A heading box is 16 high and starts 22 above its group's first row, which leaves 6 free
        // rows. A group whose first row changes number needs the list above changed too.
        const QRect row = screen->NameLabel(first)->geometry();
        headings.push_back(QRect(row.x(), row.y() - 22, 60, 16));
    }
    // The conference names share a fixed height and start where the rows of their centres do: row
    // 3 for the East, row 48 for the West.
    headings.push_back(QRect(screen->NameLabel(3)->x(), 14, 200, 24));
    headings.push_back(QRect(screen->NameLabel(48)->x(), 14, 200, 24));
    for (int number = 1; number <= 60; ++number)
        if (const ClickLabel* label = screen->NameLabel(number))
            names.push_back(label->geometry());
    // NameLabel gives null for the numbers from 1 to 60 that have no row, and those are skipped.
    // The count makes sure that 42 labels were found, so a lookup that fails can't quietly leave
    // fewer labels to check.
    EXPECT_EQ(names.size(), 42u);
    checkBackground(screen, "all-stars", QStringLiteral("Images/Autres/AllStarSelect.jpg"), headings, names);
    screen->close();
    delete screen;
}

TEST_F(DeskArtCareerScreens, SkillsContestTitlesEachListAndItsWinnersPanel)
{
    auto* screen = new frmAbilities;
    screen->show();
    QApplication::processEvents();
    std::vector<QRect> headings, values;
    for (int i = 0; i < 5; ++i) {
        const TabListBox* list = screen->Lists[i];
        // Two lines of lettering stand above the list without touching: the event covers the rows
        // from 33 to 20 above it, the column titles those from 15 to 2 above.
        headings.push_back(QRect(list->x(), list->y() - 33, 120, 14));  // the event
        headings.push_back(QRect(list->x() + 2, list->y() - 15, 30, 14));  // the name's column
        // The club's column title starts where the list starts the club.
        const int club = list->x() + list->contentsRect().left() + TabListBox::TextMargin + list->dluToPixels(100);
        headings.push_back(QRect(club, list->y() - 15, 12, 14));
        headings.push_back(QRect(screen->Images[i]->x(), screen->Images[i]->y() - 22, 60, 18));  // "Gagnant"
        values.push_back(screen->NameLabels[i]->geometry());
        values.push_back(screen->ResultLabels[i]->geometry());
        EXPECT_TRUE(deskArtCareerTestIsWhite(screen->NameLabels[i])) << i;
    }
    checkBackground(screen, "skills-contest", QStringLiteral("Images/Autres/Habiletes.jpg"), headings, values);
    screen->close();
    delete screen;
}

TEST_F(DeskArtCareerScreens, ChampionsCaptionTheirBestScorersAndFrameTheReward)
{
    league.SetSettings({{"GMAward", false}});
    // A Montreal centre with 20 playoff points gives the screen a best scorer to name, which the
    // check on Label1's text relies on.
    league.AddSkater("Avant", "Montreal", "C", {{"LineNormal", 1}, {"PlayOffsPoints", 20}});
    auto* screen = new frmGagnantCoupe;
    screen->show();
    QApplication::processEvents();
    ASSERT_FALSE(screen->Label1->text().isEmpty());
    std::vector<QRect> captions, values{screen->Label4->geometry()};
    for (const QLabel* scorer : {screen->Label1, screen->Label2, screen->Label3}) {
        // The caption's box starts 90 pixels left of the scorer and is 84 wide, so it stops 6
        // pixels before the name.
        captions.push_back(QRect(scorer->x() - 90, scorer->y() + 4, 84, 14));
        values.push_back(scorer->geometry());
    }
    // The box is centred on the screen: at a width of 800 it would run from x = 250 to 549.
    captions.push_back(QRect(screen->width() / 2 - 150, 20, 300, 40));  // the title
    checkBackground(screen, "champions", QStringLiteral("Images/Autres/Champions.jpg"), captions, values);
    screen->close();
    delete screen;
}

// The trips' background shows a band under each trip left to plan, the white labels on it.
TEST_F(DeskArtCareerScreens, TripsStandOnABandEachAndTheRestIsBare)
{
    // Three trips are planned against the five rows looked at below, so rows 0 to 2 must have a
    // band and rows 3 and 4 must not.
    for (int round = 10; round <= 12; ++round)
        league.Insert("tblVoyage", {{"Round", round}, {"FromCity", "StLouis"}, {"ToCity", "Boston"}, {"Distance", 1800},
                                    {"Transport", "None"}});
    auto* screen = new frmVoyage;
    screen->show();
    QApplication::processEvents();
    // The bands depend on how many trips there are, so this test samples the painted screen and
    // doesn't go through checkBackground.
    const QImage shot = deskArtCareerTestShot(screen, "trips");
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(deskArtCareerTestIsWhite(screen->Routes[k])) << k;
        // Just left of the route, between the transport's picture and the label.
        const QColor ground = shot.pixelColor(screen->Routes[k]->x() - 8, screen->Routes[k]->y() + 30);
        if (k < 3)
            EXPECT_GT(ground.blue(), 80) << "a band under trip " << k;
        else
            EXPECT_LT(ground.blue(), 80) << "no band under row " << k;
    }
    screen->close();
    delete screen;
}

// The death's announcement is white on a dark ground beside the scenario's scene.
TEST_F(DeskArtCareerScreens, DeathAnnouncementIsWhiteBesideItsScene)
{
    league.AddSkater("Victime", "Boston", "C");
    league.AddSkater("Autre", "Boston", "D");
    auto* screen = new frmDeathPlayer;
    screen->show();
    QApplication::processEvents();
    const QImage shot = deskArtCareerTestShot(screen, "death");
    EXPECT_TRUE(deskArtCareerTestIsWhite(screen->Label1));
    // Two pixels in from the label's corner the sample falls on the ground, not on a letter.
    EXPECT_LT(shot.pixelColor(screen->Label1->x() + 2, screen->Label1->y() + 2).lightness(), 80);
    // The scene depends on the scenario, so the test asks that its file exists and not which one
    // it is.
    EXPECT_TRUE(QFileInfo(screen->Image1->file()).isFile()) << screen->Image1->file().toStdString();
    screen->close();
    delete screen;
}

// The ballot's white questions and the ceremony's white nominees stand on plain parts of their
// pictures; the ballot's cup sits between the choice list and the buttons.
TEST_F(DeskArtCareerScreens, BallotAndCeremonyLeaveTheirWhiteWordsOnPlainGround)
{
    auto* ballot = new frmVotes;
    ballot->show();
    QApplication::processEvents();
    // The cup's box keeps 10 pixels clear at both ends. With the choice list ending at 200 and the
    // button at 400, cupTop is 208 and the box starts at 218 with a height of 172, ending 10 above
    // the button.
    const int cupTop = ballot->Combo1->geometry().bottom() + 8;
    // The cup is passed as a heading although it is no lettering: the ink count takes anything
    // that stands out from its ground.
    checkBackground(ballot, "ballot", QStringLiteral("Images/Autres/Votes.jpg"),
                    {QRect(ballot->width() / 2 - 30, cupTop + 10, 60, ballot->Command1->y() - cupTop - 20)},
                    {ballot->Label1->geometry(), ballot->Label2->geometry()});
    ballot->close();
    delete ballot;

    auto* ceremony = new frmCeremonie;
    ceremony->show();
    QApplication::processEvents();
    std::vector<QRect> nominees;
    // The lowest 8 rows of each nominee's label are left out of the check, so the picture may have
    // something there.
    for (const QLabel* label : {ceremony->Label2, ceremony->Label3, ceremony->Label4, ceremony->Label5, ceremony->Label6,
                                ceremony->Label7})
        nominees.push_back(label->geometry().adjusted(0, 0, 0, -8));
    const QImage stage(league.path(QStringLiteral("Images/Autres/Ceremonie.jpg")));
    // This picture carries no fixed words to look for, hence the empty list of headings.
    checkBackground(ceremony, "ceremony", QStringLiteral("Images/Autres/Ceremonie.jpg"), {}, nominees);
    for (const QRect& nominee : nominees)
        EXPECT_LT(stage.pixelColor(nominee.center()).lightness(), 100);
    ceremony->close();
    delete ceremony;
}

// The pictures the career screens build from a number or a word: every one they can name is in
// the set, and the epilogues play.
TEST(DeskArtCareer, EveryNumberedPictureTheScreensCanNameIsDrawn)
{
    // The names are checked against the list of the set, so this test needs neither a league nor a
    // screen.
    const QStringList set = DeskPicturePaths();
    for (int n = 1; n <= 5; ++n)
        EXPECT_TRUE(set.contains(QStringLiteral("Images/Autres/Death%1.jpg").arg(n))) << n;
    for (int n = 0; n <= 5; ++n)
        EXPECT_TRUE(set.contains(QStringLiteral("Images/Autres/Voyage%1.jpg").arg(n))) << n;
    // The 17 jobs with six pictures each come to 102 paths. A job added to the game must be added
    // here as well, or its pictures go unchecked.
    const QStringList jobs{"Joueur de hockey", "Agent de joueur", "Avocat",     "Cuisinier",  "Programmeur", "Étudiant",
                           "Policier",         "Pompier",         "Serveur",    "Fonctionnaire", "Entraîneur", "Politicien",
                           "Comédien",         "Écrivain",        "Journaliste", "Sans emploi", "Inconnu"};
    for (const QString& job : jobs) {
        // With an empty stem the paths below would name no job at all, so the test stops here
        // instead of reporting six misleading names.
        ASSERT_FALSE(EpilogueStem(job).isEmpty()) << job.toStdString();
        for (int n = 1; n <= 6; ++n) {
            const QString path = QStringLiteral("Images/Destinees/%1%2.gif").arg(EpilogueStem(job)).arg(n);
            EXPECT_TRUE(set.contains(path)) << path.toStdString();
        }
    }
    // The ":/art/" prefix reads the copy built into the program as a Qt resource, not one
    // installed in a league's folder. More than one image in the GIF means that it is animated.
    QImageReader epilogue(QStringLiteral(":/art/Images/Destinees/Joueur5.gif"), "GIF");
    EXPECT_GT(epilogue.imageCount(), 1);
    EXPECT_EQ(QImage(QStringLiteral(":/art/Images/Autres/Voyage5.jpg")).size(), QSize(640, 520));
}
