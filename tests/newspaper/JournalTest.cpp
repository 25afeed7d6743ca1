/*
 * Opens the journal window on a small scripted league and checks its date line, music, page
 * turning, pictures, cards and text layout. The first three tests call helper functions directly,
 * while those built on JournalScreen share its league, audio recorder and fake card screens. The
 * league rows and the global Run state must be set before a frmJournal is built, because the
 * window already shows page one when its constructor returns. A story picture keeps a path as its
 * tag, and a double click goes from that path to a player's name and then to a card.
 */
#include "NewsFixture.h"
#include "data/DeskUtilities.h"
#include "newspaper/NewsViews.h"
#include "newspaper/frmJournal.h"
#include "platform/PictureBox.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedRandom.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <memory>

#include <gtest/gtest.h>

namespace {

// Training camp counts again from 1, so week 7 is 7 - 2 = #5, while the regular season shows the
// week itself. The playoffs are four rounds of seven weeks from 91: week 104 gives 104 - 91 = 13,
// so round 13 / 7 + 1 = 2 and match 13 % 7 + 1 = 7.
TEST(JournalDate, LineByWeek)
{
    // Rows sit at the limits between stages, such as 7 and 8 or 90 and 91, where a shift of one
    // week shows.
    const std::pair<int, const char*> cases[] = {
        {1, "Camp des recrues #1"},
        {2, "Camp des recrues #2"},
        {3, "Camp d'entraînement #1"},
        {7, "Camp d'entraînement #5"},
        {8, "Saison régulière Tour #8"},
        {90, "Saison régulière Tour #90"},
        {91, "Éliminatoires, 1ère ronde, Match #1"},
        {97, "Éliminatoires, 1ère ronde, Match #7"},
        {98, "Éliminatoires, 2ème ronde, Match #1"},
        {104, "Éliminatoires, 2ème ronde, Match #7"},
        {105, "Éliminatoires, Demi-finales, Match #1"},
        {112, "Éliminatoires, Finale, Match #1"},
        {118, "Éliminatoires, Finale, Match #7"},
        {119, "Fin de la saison"},
    };
    for (const auto& [week, text] : cases)
        EXPECT_EQ(JournalDateLine(week), QString::fromUtf8(text)) << week;
}

// A won cup comes first: the first row has FaithPrez 10 and still gets the champion track.
// FaithPrez 30 gives BadEvent, 31 does not. Week 71, Match 51 and RankConf 9 together lead to one
// of two fixed tracks, chosen by the gap to the eighth club: 46 - 40 = 6 points gives
// JournalImpossible, 45 - 40 = 5 gives JournalFaith. Lowering any one of the three values by one
// leads to a random track instead.
TEST(JournalMusic, ChosenFromTheClubsSituation)
{
    // The team fields go to the user's club, and eighthPoints to the club ranked eighth in the
    // same conference.
    struct Case {
        int week;
        Fields team;
        int eighthPoints;
        std::initializer_list<float> draws;
        const char* music;
    } cases[] = {
        {20, {{"WonCup", 1}, {"FaithPrez", 10}}, 0, {}, "\\Musique\\ChampMonde.mp3"},
        {20, {{"FaithPrez", 30}}, 0, {}, "\\Musique\\BadEvent.mp3"},
        {71, {{"FaithPrez", 31}, {"Match", 51}, {"RankConf", 9}, {"Points", 40}}, 46, {}, "\\Musique\\JournalImpossible.mp3"},
        {71, {{"FaithPrez", 31}, {"Match", 51}, {"RankConf", 9}, {"Points", 40}}, 45, {}, "\\Musique\\JournalFaith.mp3"},
        {70, {{"FaithPrez", 31}, {"Match", 51}, {"RankConf", 9}, {"Points", 40}}, 46, {0.1f}, "\\Musique\\Journal1.mp3"},
        {71, {{"FaithPrez", 31}, {"Match", 50}, {"RankConf", 9}, {"Points", 40}}, 46, {0.3f}, "\\Musique\\Journal2.mp3"},
        {71, {{"FaithPrez", 31}, {"Match", 51}, {"RankConf", 8}, {"Points", 40}}, 46, {0.9f}, "\\Musique\\Journal3.mp3"},
    };
    for (const Case& c : cases) {
        PaperLeague league(QStringLiteral("Boston"), c.week, false);
        // Copied because the case is const and the conference still has to be appended.
        Fields team = c.team;
        team.push_back({"Conference", "East"});
        league.AddTeam("Boston", team);
        league.AddTeam("Ottawa", {{"Conference", "East"}, {"RankConf", 8}, {"Points", c.eighthPoints}});
        // 0.1, 0.3 and 0.9 pick tracks 1, 2 and 3. Since 0.3 is below one third, the cuts are not
        // equal thirds. An empty list goes with a track that the club's state decides without a
        // draw.
        ScriptedRandom draws(c.draws);
        EXPECT_EQ(ChooseJournalMusic(), QString::fromUtf8(c.music)) << c.week;
    }
}

TEST(JournalPictures, NamesReadFromAPath)
{
    EXPECT_EQ(JournalPictureName("C:\\Jeu\\Images\\Joueurs\\Jean O'Neil.jpg"), "Jean O'Neil");
    // The extension starts at the last dot, so the dot after an initial stays in the name.
    EXPECT_EQ(JournalPictureName("C:\\Jeu\\Images\\Joueurs\\J. Doe.jpeg"), "J. Doe");
    EXPECT_EQ(JournalPictureName("Nom.jpg"), "Nom");
    // A free row stores the folder followed by one blank, and that blank comes back as the name,
    // not as an empty string.
    EXPECT_EQ(JournalPictureName("C:\\Jeu\\ "), " ");
}

// The newspaper opened on a small league, with fake cards that record who they show.
class JournalScreen : public ::testing::Test {
protected:
    // The rows cover the picture cases: page 1 has a logo, an existing photo and a missing photo,
    // and page 2 has a free row, a pick and a name with an apostrophe. The tests rely on these
    // positions.
    void SetUp() override
    {
        ::Run.SoundOn = true;
        // FaithPrez 20 is under the limit of 30, so the opening music is BadEvent.mp3 and no
        // random draw is involved.
        league.AddTeam("Boston", {{"FaithPrez", 20}});
        league.AddSkater("Bob Orr", "Boston", "D");
        league.AddSkater("Jean O'Neil", "Boston", "C");
        league.AddGoalie("Gerry Cheevers", "Boston");
        for (const char* sound : {"Musique/BadEvent.mp3", "Musique/Page.wav"})
            league.WriteFile(sound, "son");
        // The logo sizes differ from each other and from the 73 x 104 photo box, so a size check
        // tells whether a picture was stretched.
        league.Picture("Images/Logos/duv.gif", 60, 40);
        league.Picture("Images/Logos/Boston.gif", 50, 45);
        league.Picture("Images/Joueurs/Gerry Cheevers.jpg");
        // One generic picture for each letter of the alphabet; Bob Orr, who has no photo, gets
        // number 2 for his B.
        for (int n = 1; n <= 26; ++n)
            league.Picture(QStringLiteral("Images/CustomJoueurs/Joueur%1.jpg").arg(n));
        const QString f = league.folder();
        league.SetRow(1, 1, {{"Headline", "Un logo"}, {"Picture", f + "\\Images\\Logos\\Boston.gif"}});
        league.SetRow(1, 2, {{"Headline", "Gardien"}, {"Picture", f + "\\Images\\Joueurs\\Gerry Cheevers.jpg"}});
        league.SetRow(1, 3, {{"Headline", "Sans photo"}, {"Picture", f + "\\Images\\Joueurs\\Bob Orr.jpg"}});
        league.SetRow(2, 1, {{"Headline", " "}, {"Article", " "}, {"Picture", f + " "}});
        // The null headline checks that text from the page shown before does not stay in the
        // label.
        league.SetRow(2, 2, {{"Headline", Value()}, {"Picture", f + "\\Images\\Joueurs\\Choix Boston.jpg"}});
        league.SetRow(2, 3, {{"Headline", "Apostrophe"}, {"Picture", f + "\\Images\\Joueurs\\Jean O'Neil.jpg"}});
        for (const char* card : {"frmCarteJoueur", "frmCarteGardien"}) {
            // The registry outlives the test, so the earlier factory is saved before its name is
            // taken over.
            saved.emplace_back(card, RegisteredScreenFactory(card));
            // The lambda copies the pointer to a string literal, which stays valid after the loop
            // ends.
            RegisterScreen(card, [card] {
                auto* w = new QWidget;
                w->setObjectName(card);
                return w;
            });
        }
    }
    void TearDown() override
    {
        // A name that had no factory before is removed rather than registered with an empty one.
        for (auto& [name, factory] : saved) {
            if (factory)
                RegisterScreen(name, factory);
            else
                UnregisterScreen(name);
        }
    }
    // Joins the name of the first loaded card with the player and caller found in Run, or gives an
    // empty string when no card is loaded. A card left open would answer for the next double
    // click, hence the calls to UnloadChildScreens between steps.
    QString shownCard()
    {
        for (QWidget* w : LoadedScreens())
            if (w->objectName().startsWith("frmCarte"))
                return w->objectName() + ":" + ::Run.PlayerName + ":" + ::Run.CallerTag;
        return {};
    }

    // Declared first and so destroyed last, after the recorder, the dialogs and the saved
    // factories.
    PaperLeague league;
    RecordingAudio audio;
    ScriptedDialogs dialogs;
    std::vector<std::pair<QString, ScreenFactory>> saved;
};

TEST_F(JournalScreen, OpensOnPageOneWithItsMusicDateAndPictureRule)
{
    frmJournal journal;
    const QString f = league.folder();
    EXPECT_EQ(journal.Label2->text(), "Saison régulière Tour #20");
    EXPECT_EQ(journal.Label1->text(), "Page 1");
    EXPECT_EQ(journal.Label11->text(), "Nouvelles locales");
    EXPECT_EQ(journal.Label14->text(), "- Par Tomaz Croviel Jr");
    EXPECT_EQ(journal.Label5->text(), "Un logo");
    EXPECT_FALSE(journal.Image5->isVisible() && journal.isVisible());
    // isVisibleTo tells whether the child would show if the window were shown, so the answer does
    // not depend on the window being on screen.
    EXPECT_TRUE(journal.Image6->isVisibleTo(&journal));
    EXPECT_FALSE(journal.Image5->isVisibleTo(&journal));
    // Must be an ASSERT: calling back() on an empty list is undefined, so the test has to stop
    // here.
    ASSERT_FALSE(audio.events().empty());
    EXPECT_EQ(audio.events().back(),
              (RecordingAudio::Event{RecordingAudio::Verb::Play, AudioChannel::Music, AppPath("\\Musique\\BadEvent.mp3")}));
    // A logo that exists: its own size, its path as tag.
    EXPECT_EQ(journal.Image1->size(), QSize(50, 45));
    EXPECT_EQ(journal.pictureTag(1), f + "\\Images\\Logos\\Boston.gif");
    // A photo that exists: stretched to 73 x 104.
    EXPECT_EQ(journal.Image2->size(), QSize(73, 104));
    EXPECT_EQ(journal.Image2->file(), AppPath("\\Images\\Joueurs\\Gerry Cheevers.jpg"));
    // A missing photo: the generic picture of the initial, the photo's path kept as tag.
    EXPECT_EQ(journal.Image3->file(), AppPath("\\Images\\CustomJoueurs\\Joueur2.jpg"));
    // The tag names the real player although the generic picture is displayed, which lets a double
    // click still open Bob Orr's card.
    EXPECT_EQ(journal.pictureTag(3), f + "\\Images\\Joueurs\\Bob Orr.jpg");
    EXPECT_FALSE(journal.Image3->isBlank());
}

TEST_F(JournalScreen, PagesTurnWithTheirSoundAndFreeRowsShowTheLeaguePicture)
{
    frmJournal journal;
    // Drops the opening music, so the events that follow come from the page turn.
    audio.clear();
    journal.Image6_Click();
    EXPECT_EQ(journal.CurrentPage, 2);
    ASSERT_FALSE(audio.events().empty());
    EXPECT_EQ(audio.events().back(),
              (RecordingAudio::Event{RecordingAudio::Verb::Play, AudioChannel::Effect, AppPath("\\Musique\\Page.wav")}));
    EXPECT_EQ(journal.Label11->text(), "Ailleurs dans la Ligue");
    EXPECT_TRUE(journal.Image5->isVisibleTo(&journal));
    // A free row: blank texts, the league's picture stretched, its path as tag.
    EXPECT_EQ(journal.Label5->text(), " ");
    EXPECT_EQ(journal.Image1->size(), QSize(73, 104));
    EXPECT_EQ(journal.pictureTag(1), league.folder() + "\\Images\\Logos\\duv.gif");
    // An empty headline shows empty, never the previous page's; a pick's photo shows the league picture.
    EXPECT_EQ(journal.Label7->text(), "");
    // The pick's own path is replaced in the tag too, so a double click on it finds no player.
    EXPECT_EQ(journal.pictureTag(2), league.folder() + "\\Images\\Logos\\duv.gif");
    // Three more turns go from page 2 to page 5, the last, where the forward picture disappears.
    journal.Image6_Click();
    journal.Image6_Click();
    journal.Image6_Click();
    EXPECT_EQ(journal.CurrentPage, 5);
    EXPECT_FALSE(journal.Image6->isVisibleTo(&journal));
    EXPECT_EQ(journal.Label11->text(), "Rumeurs");
    for (int i = 0; i < 4; ++i)
        journal.Image5_Click();
    EXPECT_EQ(journal.CurrentPage, 1);
    EXPECT_FALSE(journal.Image5->isVisibleTo(&journal));
    journal.close();
    // Closing the window has to stop the music channel, and nothing may be played after that.
    EXPECT_EQ(audio.events().back().verb, RecordingAudio::Verb::Stop);
    EXPECT_EQ(audio.events().back().channel, AudioChannel::Music);
}

TEST_F(JournalScreen, DoubleClickOpensTheCardOfThePictureOnly)
{
    frmJournal journal;
    journal.Image_DblClick(1);  // a logo
    EXPECT_EQ(shownCard(), "");
    // The name is found among the goalies, so the goalie card opens; the skaters below get the
    // other card.
    journal.Image_DblClick(2);
    EXPECT_EQ(shownCard(), "frmCarteGardien:Gerry Cheevers:Journal");
    UnloadChildScreens();
    // Sends a real mouse event, which also checks that the picture is connected to the handler the
    // other lines call directly.
    QTest::mouseDClick(journal.Image3, Qt::LeftButton);  // the generic picture of a missing photo
    EXPECT_EQ(shownCard(), "frmCarteJoueur:Bob Orr:Journal");
    UnloadChildScreens();
    journal.Image6_Click();
    journal.Image_DblClick(3);  // a name with an apostrophe opens its own card
    EXPECT_EQ(shownCard(), "frmCarteJoueur:Jean O'Neil:Journal");
    UnloadChildScreens();
    journal.Image_DblClick(1);  // the league's picture
    journal.Image_DblClick(2);
    EXPECT_EQ(shownCard(), "");
}

TEST_F(JournalScreen, MissingMediaStillOpensThePaper)
{
    // SetUp has already written the pictures, so they are removed here, before the window loads
    // them.
    QDir(league.path("Images")).removeRecursively();
    frmJournal journal;
    EXPECT_EQ(journal.Label5->text(), "Un logo");
    EXPECT_TRUE(journal.Image4->isBlank());
    EXPECT_EQ(journal.BannerLinks[20], "https://www.example.com/duv/publicite.html");
    journal.Image6_Click();
    EXPECT_EQ(journal.Label9->text(), "Apostrophe");
}

// A stored rumour is reworded by where the player is now: a free agent gets the release story, a
// player at another club gets the story naming that club, and one still with the user's club keeps
// the text as written.
TEST_F(JournalScreen, RumourStoriesFollowThePlayer)
{
    const QString rumour = "On dirait bien qu'il y a eu des fuites. Il serait sur le marché.";
    league.AddSkater("Libre Leduc", "FA", "C");
    league.AddSkater("Parti Ailleurs", "Ottawa", "C");
    const QString f = league.folder();
    league.SetRow(1, 1, {{"Headline", "Libre Leduc affecté par des rumeurs d'échanges..."}, {"Article", rumour},
                         {"Picture", f + "\\Images\\Joueurs\\Libre Leduc.jpg"}});
    league.SetRow(1, 2, {{"Headline", "Parti"}, {"Article", rumour}, {"Picture", f + "\\Images\\Joueurs\\Parti Ailleurs.jpg"}});
    league.SetRow(1, 3, {{"Headline", "Resté"}, {"Article", rumour}, {"Picture", f + "\\Images\\Joueurs\\Bob Orr.jpg"}});
    frmJournal journal;
    EXPECT_EQ(journal.Label5->text(), "Le Renard aurait tenté d'échanger Libre Leduc.");
    EXPECT_TRUE(journal.Label6->text().startsWith("Avant de libérer Libre Leduc, on dirait bien que le DG de Boston"));
    EXPECT_EQ(journal.Label7->text(), "Ottawa n'était pas la 1ère destination de Parti Ailleurs...");
    EXPECT_EQ(journal.Label9->text(), "Resté");
    // The rewording touches the displayed text alone; the row in the table keeps its headline.
    EXPECT_EQ(league.Text(1, 1, "Headline"), "Libre Leduc affecté par des rumeurs d'échanges...");
    QString h = "x", a = "On dirait bien qu'il y a eu des fuites";
    // The player has left, but the article stops before the end of the rumour text, so it does not
    // count as that story and false comes back.
    EXPECT_FALSE(RewriteRumourStory(f + "\\Images\\Joueurs\\Parti Ailleurs.jpg", h, a));
}

TEST(JournalTitles, PageFourReadsTheColumnsTitle)
{
    EXPECT_EQ(JournalPageHeader(4, 1).title, "Ambrin Vollet : Recrues à surveiller Conférence de l'Est");
    EXPECT_EQ(JournalPageHeader(4, 107).title, JournalPageHeader(4, 60).title);
    EXPECT_EQ(JournalPageHeader(4, 120).title, "");  // the label keeps what it showed
    EXPECT_EQ(JournalPageHeader(3, 7).byline1, "- Par Thibalt Merovin");
}

}  // namespace

// The longest texts of a page, and a playoff week's date line, read whole inside their boxes.
TEST_F(JournalScreen, LongTextsFitTheirBoxes)
{
    ::Run.CurrentRound = 91;
    const QString mvp = QString::fromUtf8(
        "Le gardien D.Ferley est vraiment le joueur-clé de cette formation.Depuis le début de la saison, il a "
        "enregistré 6 victoires en 9 parties, maintenant une moyenne de buts accordés de 2,27 et un pourcentage "
        "d'arrêt de .924. Il tient son équipe dans le match à tous les soirs.Y.Lemberg et T.Treby sont aussi des "
        "éléments qui apporte une dimension interessante à Tampa Bay cette saison, en multipliant les bonnes "
        "performances.");
    league.SetRow(1, 2, {{"Headline", "I.Vermore, le prospect le plus prometteur chez Tampa Bay."}, {"Article", mvp}});
    frmJournal journal;
    for (QLabel* label : {journal.Label2, journal.Label7, journal.Label8}) {
        // Measures the wrapped text at the label's real width with a height that cannot limit it,
        // using the label's own alignment, so the result is the height the text truly needs.
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 100000),
                                                               int(label->alignment()) | Qt::TextWordWrap, label->text());
        EXPECT_LE(needed.height(), label->height()) << label->text().toStdString();
    }
}

// In the playoff weeks the longest date lines and the column's longest topics meet at the top of
// page 4: the date line holds on one line in its box and the centred title ends before its words.
TEST_F(JournalScreen, PageFourTitleClearsTheDateLine)
{
    // Week 100 is match 3 of round 2, from 100 - 91 = 9, and week 111 is match 7 of the
    // semifinals, from 111 - 91 = 20.
    for (int week : {100, 111}) {
        ::Run.CurrentRound = week;
        // Built anew for each week, after CurrentRound is set, so that the date line belongs to
        // that week.
        frmJournal journal;
        for (int turn = 0; turn < 3; ++turn)
            journal.Image6_Click();
        ASSERT_EQ(journal.Label1->text(), "Page 4");
        ASSERT_TRUE(journal.Label11->text().startsWith("Ambrin Vollet : ")) << week;
        const int dateWidth = QFontMetrics(journal.Label2->font()).horizontalAdvance(journal.Label2->text());
        EXPECT_LE(dateWidth, journal.Label2->width()) << week;
        // The date is taken as aligned to the right, so its words begin one text width before the
        // box's right edge.
        const int dateLeft = journal.Label2->x() + journal.Label2->width() - dateWidth;
        const int titleWidth = QFontMetrics(journal.Label11->font()).horizontalAdvance(journal.Label11->text());
        // A centred text ends at x + (width - text) / 2 + text, which is x + (width + text) / 2.
        // With x 100, a box of 400 and a text of 300, that is 450.
        const int titleRight = journal.Label11->x() + (journal.Label11->width() + titleWidth) / 2;
        EXPECT_LT(titleRight, dateLeft) << week;
        // Sets a floor on the font, so the gap cannot come from shrinking the title until it is
        // hard to read.
        EXPECT_GE(journal.Label11->font().pointSizeF(), 8.0) << week;
    }
}
