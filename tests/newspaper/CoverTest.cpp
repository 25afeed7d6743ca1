/*
 * Checks the newspaper's cover, from the small tables behind it to the loaded screen. Constructing
 * frmCover reads tblHeadlines, makes its random choices and starts the music; clicking its hot
 * area opens the newspaper and closes the cover. ChooseFeaturedPlayer, tested apart, picks the
 * player and the sentence printed about him according to the week. Audio, dialogs and random draws
 * are replaced by scripted ones, so the draws must be supplied in the order the load takes them.
 */
#include "NewsFixture.h"
#include "data/DeskUtilities.h"
#include "newspaper/NewsViews.h"
#include "newspaper/frmCover.h"
#include "newspaper/frmJournal.h"
#include "platform/AnimatedPicture.h"
#include "platform/PictureBox.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedRandom.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(CoverTables, WeatherHoroscopeAndRumourLine)
{
    EXPECT_EQ(CoverWeatherFor(6, "Dallas").tooltip, "Pluvieux");
    // Week 13 brings snow to Boston but rain to San Jose, so the city counts as well as the week.
    EXPECT_EQ(CoverWeatherFor(13, "Boston").tooltip, "Averses de neige");
    EXPECT_EQ(CoverWeatherFor(13, "San Jose").animation, "\\Images\\Animations\\MeteoPluie.gif");
    EXPECT_EQ(CoverWeatherFor(7, "Dallas").tooltip, "Venteux");
    EXPECT_EQ(CoverWeatherFor(8, "Boston").tooltip, "Nuageux avec éclaircis");
    EXPECT_EQ(CoverZodiacPicture(3), "\\Images\\Journal\\ZodiacBélier.gif");
    EXPECT_EQ(CoverHoroscope(12),
              "Vous gagnerez à la lotto et dans un geste de solidarité, enverrez votre lot à Norvane !!!");
    // A headline about trade rumours is swapped for a general line naming the club. Other
    // headlines pass unchanged.
    EXPECT_EQ(CoverHeadline("Jo affecté par des rumeurs d'échanges...", "Boston"), "Beaucoup d'action chez Boston!");
    EXPECT_EQ(CoverHeadline("Victoire", "Boston"), "Victoire");
}

// Holds what a cover needs to load: a league in week 2, recorded sound, scripted dialogs and a
// counter for the failure exit.
class CoverScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::Run.SoundOn = true;
        league.AddTeam("Boston", {{"FaithPrez", 60}});
        league.WriteFile("Musique/Cover.mp3", "mp3");
        // Failure is counted here instead of ending the test program, so a test can check that it
        // happened once or not at all.
        frmCover::SetFailureExit([this] { ++exits; });
    }
    void TearDown() override
    {
        // The hook is shared by all covers and captures this fixture, so it has to be cleared
        // before the fixture is destroyed.
        frmCover::SetFailureExit({});
    }
    PaperLeague league{QStringLiteral("Boston"), 2};
    RecordingAudio audio;
    ScriptedDialogs dialogs;
    int exits = 0;
};

// Draws of a load: sign, horoscope, poster, six lottery numbers.
std::initializer_list<float> kLoadDraws{0.0f, 0.99f, 0.5f, 0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f};

TEST_F(CoverScreen, LoadsHeadlinesDecorationsAndItsMusic)
{
    // The rumour headline is placed in the main spot to show that the screen applies
    // CoverHeadline.
    league.SetRow(1, 1, {{"Headline", "Jo affecté par des rumeurs d'échanges..."}});
    league.SetRow(1, 3, {{"Headline", "Trois"}});
    ScriptedRandom draws(kLoadDraws);
    frmCover cover;
    EXPECT_EQ(cover.Label2->text(), "Beaucoup d'action chez Boston!");
    // The numbers in these default headlines are the page and the article, so they show which row
    // feeds each label: 2-1 here, then 1-3, 5-1 and 5-3.
    EXPECT_EQ(cover.Label5->text(), "Ancienne 2-1 - Par Mirek Galvert");
    EXPECT_EQ(cover.Label6->text(), "Trois - Par Mirek Fontarel");
    EXPECT_EQ(cover.Label7->text(), "Ancienne 5-1 - Par Orsen Pavelot");
    EXPECT_EQ(cover.Label8->text(), "Ancienne 5-3 - Par Mirek Fontarel");
    EXPECT_EQ(cover.Label4->text(), "Par Tomaz Croviel Jr");
    // The second draw, 0.99, lands on the last horoscope, number 12.
    EXPECT_EQ(cover.Image3->toolTip(), CoverHoroscope(12));
    EXPECT_EQ(cover.Image3->file(), AppPath("\\Images\\Journal\\ZodiacCancer.gif"));
    EXPECT_EQ(cover.WebBrowser1->toolTip(), "Pluvieux");
    // The third draw, 0.5, picks poster 3, and the link must belong to the same poster as the
    // tooltip.
    EXPECT_EQ(cover.PosterLink, CoverPosters()[3].link);
    EXPECT_TRUE(cover.Image4->toolTip().endsWith(", une production Norvane. Cliquez ici pour le visionner."));
    // The six last draws, 0.0 to 0.5, fit 1 + 48r rounded to the nearest: 0.1 gives 5.8, shown as
    // 6, and 0.3 gives 15.4, shown as 15.
    EXPECT_EQ(cover.Label10->text(), "1-6-11-15-20-25");
    EXPECT_EQ(cover.Image2->toolTip(), "Achetez cette espace");
    // Fatal on purpose: reading the first event of an empty list would be undefined.
    ASSERT_FALSE(audio.events().empty());
    EXPECT_EQ(audio.events().front(),
              (RecordingAudio::Event{RecordingAudio::Verb::Play, AudioChannel::Effect, AppPath("\\Musique\\Cover.mp3")}));
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(dialogs.shown().empty());
    // The headline blinks black and white.
    cover.Timer1_Timer();
    const QString first = cover.Label2->styleSheet();
    cover.Timer1_Timer();
    EXPECT_NE(cover.Label2->styleSheet(), first);
    cover.Timer1_Timer();
    EXPECT_EQ(cover.Label2->styleSheet(), first);
    cover.close();
    // Closing the cover must stop the same file on the same channel that loading started.
    EXPECT_EQ(audio.events().back(),
              (RecordingAudio::Event{RecordingAudio::Verb::Stop, AudioChannel::Effect, AppPath("\\Musique\\Cover.mp3")}));
    EXPECT_FALSE(::Run.WaitFlag);
}

// A long secondary headline holds on its one line inside the band, and a long main headline stays
// above its byline, in smaller type.
TEST_F(CoverScreen, LongHeadlinesHoldInTheirBoxes)
{
    league.SetRow(1, 1, {{"Headline", "J.Lavette et A.Poiby nous représenteront parmis les étoiles au prochain match "
                                      "des étoiles de la ligue, une première pour le club !"}});
    league.SetRow(1, 3, {{"Headline", "J.Lavette, meilleur passeur pour Montreal avec 24 assistances!"}});
    league.SetRow(5, 1, {{"Headline", "J.Lavette a dominé Montreal avec 2 buts en désavantage numérique."}});
    ScriptedRandom draws(kLoadDraws);
    frmCover cover;
    // The four secondary headlines are measured with their byline included. Type may shrink to
    // fit, leaving 8 pixels free, but not below 8 points.
    for (QLabel* line : {cover.Label5, cover.Label6, cover.Label7, cover.Label8}) {
        EXPECT_LE(QFontMetrics(line->font()).horizontalAdvance(line->text()), line->width() - 8)
            << line->text().toStdString();
        EXPECT_GE(line->font().pointSizeF(), 8.0) << line->text().toStdString();
    }
    EXPECT_EQ(cover.Label5->font().pointSizeF(), 12.0);  // a short line keeps its type
    // The text is wrapped at the label's own width in a box of practically unlimited height. The
    // height it then needs can be compared with the height the label has.
    const QRect needed = cover.Label2->fontMetrics().boundingRect(
        QRect(0, 0, cover.Label2->width(), 100000), int(cover.Label2->alignment()) | Qt::TextWordWrap, cover.Label2->text());
    EXPECT_LE(needed.height(), cover.Label2->height());
}

TEST_F(CoverScreen, MissingMediaAndAMissingRowLeaveBlanks)
{
    // A missing row only blanks the main headline, with no failure exit. A missing table, in the
    // next test, is a failure.
    league.db().Exec("DELETE FROM tblHeadlines WHERE Page = 1 AND NoArticle = 1");
    ::Run.CurrentRound = 39;
    ScriptedRandom draws(kLoadDraws);
    frmCover cover;
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(cover.Label2->text(), "");
    // Week 39 has a banner with a link, but its picture is not there: the box stays blank while
    // the link and the tooltip are still set.
    EXPECT_TRUE(cover.Image2->isBlank());
    EXPECT_EQ(cover.BannerLinks[39], "https://www.example.com/duv/partenaire.html");
    EXPECT_NE(cover.Image2->toolTip(), "Achetez cette espace");
}

TEST_F(CoverScreen, ADatabaseFailureShowsTheMessageAndStopsInOrder)
{
    league.db().Exec("DROP TABLE tblHeadlines");
    // The expected box is registered before the cover is made, because the message appears while
    // the constructor runs.
    dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Ouverture"),
                      QStringLiteral("Une erreur s'est produite pour ce tour. Soit que vous avez installé le fichier "
                                     "ligue à deux reprises ou qu'un problème est survenu pendant l'ouverture. Vous "
                                     "devrez patienter un tour avant de générer vos actions ou communiquer avec votre "
                                     "commissaire pour obtenir un fichier identité ajusté."));
    frmCover cover;
    // The constructor returns only because the exit hook is replaced; the failure must be reported
    // once.
    EXPECT_EQ(exits, 1);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].icon, MsgIcon::Critical);
}

TEST_F(CoverScreen, HotAreaOpensTheNewspaperAndClosesTheCover)
{
    // The cover opens the newspaper by its name, so a factory has to be registered under that name
    // first.
    RegisterScreen("frmJournal", [] { return new frmJournal; });
    ScriptedRandom draws(kLoadDraws);
    // Appended after the nine draws of the cover, because the newspaper loads later and takes the
    // next one.
    draws.push({0.9f});  // the newspaper's music
    auto* cover = new frmCover;
    ShowAtTopLeft(cover);
    ::Run.WaitFlag = true;
    cover->Label9_Click();
    // The click must release whoever waits on the cover, while ScreenOpen stays true because the
    // newspaper has taken its place.
    EXPECT_FALSE(::Run.WaitFlag);
    EXPECT_TRUE(::Run.ScreenOpen);
    EXPECT_NE(FindLoadedScreen("frmJournal"), nullptr);
    EXPECT_TRUE(cover->isHidden());
}

TEST(FeaturedPlayer, WeekTwoAndAWeekWithNobody)
{
    PaperLeague league(QStringLiteral("Boston"), 2, false);
    // The best camp performance, 99, belongs to a player with 5 years of experience. He is not
    // eligible, so nobody is found although the sentence is still filled in.
    league.AddSkater("Vieux Routier", "Boston", "C", {{"Experience", 5}, {"RookPerformance", 99}});
    FeaturedPlayer f = ChooseFeaturedPlayer(2);
    EXPECT_FALSE(f.found);
    EXPECT_EQ(f.line, "Connaît un très bon début au camp des recrues.");
    // Prospects are eligible along with the club's own rookies, and the higher RookPerformance
    // wins, 80 over 70.
    league.AddSkater("Jeune Espoir", "Prospect Boston", "C", {{"Experience", 0}, {"RookPerformance", 80}});
    league.AddSkater("Autre Recrue", "Boston", "C", {{"Experience", 0}, {"RookPerformance", 70}});
    f = ChooseFeaturedPlayer(2);
    EXPECT_TRUE(f.found);
    EXPECT_EQ(f.nom, "Jeune Espoir");
    EXPECT_EQ(f.photo, "\\Images\\CustomJoueurs\\Joueur10.jpg");
    // In week 4 a goalie is looked for. With none in the league, the sentence is empty as well.
    f = ChooseFeaturedPlayer(4);  // no goalie: nobody, and no line
    EXPECT_FALSE(f.found);
    EXPECT_EQ(f.line, "");
}

TEST(FeaturedPlayer, RegularSeasonWeekMonthAndSeason)
{
    PaperLeague league(QStringLiteral("Boston"), 30, false);
    league.AddSkater("Sam", "Boston", "C",
                     {{"WeekStar", 5}, {"WeekMatch", 2}, {"WeekButs", 1}, {"WeekPasses", 3}, {"CurButs", 9}});
    // Both players have 5 stars. The tie goes to the skater, and the goalie needs 6 to be chosen.
    league.AddGoalie("Gus", "Boston", {{"WeekStar", 5}, {"WeekMatch", 2}, {"WeekV", 2}, {"WeekMBA", 1.5}, {"WeekPCT", 935}});
    EXPECT_EQ(ChooseFeaturedPlayer(30).line, "A récolté 1 buts et 3 assistances à ses 2 derniers matchs.");
    league.Update("tblGardiens", {{"WeekStar", 6}}, "");
    FeaturedPlayer f = ChooseFeaturedPlayer(30);
    EXPECT_EQ(f.nom, "Gus");
    // The average is written with a decimal comma and two places, 1.5 as 1,50, while the
    // percentage of 935 keeps a point.
    EXPECT_EQ(f.line, "A récolté 2 victoires, tout en maintenant une MBA de 1,50 et un PCT d'arrêt de .935 à ses 2 "
                      "derniers matchs.");
    // With no skater's games this week the month is used, even though Gus still has his 6 stars.
    // One game also changes the ending to the singular.
    league.Update("tblJoueurs", {{"WeekMatch", 0}, {"MonthMatch", 1}, {"MonthButs", 2}, {"MonthPasses", 0}}, "");
    EXPECT_EQ(ChooseFeaturedPlayer(30).line, "A récolté 2 buts et 0 assistances à son dernier match.");
    league.Update("tblJoueurs", {{"MonthMatch", 0}, {"CurPasses", 4}}, "");
    // With no games in the week or the month, the season's totals are used, and the week number
    // chooses the subject: points in week 20, goals in week 21.
    EXPECT_EQ(ChooseFeaturedPlayer(20).line,
              "Meilleur pointeur parmis les joueurs de l'équipe cette saison avec 9 buts et 4 assistances.");
    EXPECT_EQ(ChooseFeaturedPlayer(21).line, "Meilleur buteur parmis les joueurs de l'équipe cette saison avec 9 buts.");
    // In week 98 the choice covers the whole league, so a player from another club can be
    // featured.
    league.AddSkater("Autre Club", "Ottawa", "D", {{"PlayOffsPoints", 12}});
    f = ChooseFeaturedPlayer(98);
    EXPECT_EQ(f.nom, "Autre Club");
    EXPECT_EQ(f.line, "Meilleur pointeur de la DUV depuis le début des séries avec 12 points.");
}

// A goalie who stopped every shot of his week has a perfect save percentage, written "1.000".
TEST(FeaturedPlayer, AGoaliesWeekWritesHisSavePercentage)
{
    PaperLeague league(QStringLiteral("Boston"), 30, false);
    league.AddSkater("Sam", "Boston", "C", {{"WeekStar", 5}, {"WeekMatch", 2}});
    league.AddGoalie("Gus", "Boston", {{"WeekStar", 6}, {"WeekMatch", 2}, {"WeekV", 2}, {"WeekMBA", 0.0}});
    // The percentage is stored in thousandths. Below 1000 the leading zero is dropped and three
    // digits are kept, so 0 reads ".000"; only 1000 has a digit before the point.
    struct Case { int pct; const char* text; } cases[] = {{1000, "1.000"}, {999, ".999"}, {915, ".915"}, {0, ".000"}};
    for (const Case& c : cases) {
        league.Update("tblGardiens", {{"WeekPCT", c.pct}}, "");
        EXPECT_EQ(ChooseFeaturedPlayer(30).line, QStringLiteral("A récolté 2 victoires, tout en maintenant une MBA de 0,00 "
                                                                "et un PCT d'arrêt de %1 à ses 2 derniers matchs.")
                                                     .arg(QLatin1String(c.text)));
    }
}

}  // namespace

// The featured player's longest line, a goalie's week, reads whole inside its box.
TEST(FeaturedPlayer, TheLongestLineFitsItsBox)
{
    PaperLeague league(QStringLiteral("Boston"), 30, false);
    league.AddTeam("Boston", {{"FaithPrez", 60}});
    league.AddSkater("Sam", "Boston", "C", {{"WeekStar", 5}, {"WeekMatch", 2}, {"WeekButs", 1}, {"WeekPasses", 3}});
    // Six stars against five make the goalie the featured player, which brings the long sentence.
    league.AddGoalie("Gus", "Boston", {{"WeekStar", 6}, {"WeekMatch", 2}, {"WeekV", 2}, {"WeekMBA", 1.5}, {"WeekPCT", 935}});
    RecordingAudio audio;
    ScriptedDialogs dialogs;
    ScriptedRandom draws(kLoadDraws);
    frmCover cover;
    // Fatal, since measuring a different sentence would prove nothing about the longest one.
    ASSERT_TRUE(cover.Label3->text().startsWith("A récolté 2 victoires")) << cover.Label3->text().toStdString();
    const QRect needed = cover.Label3->fontMetrics().boundingRect(QRect(0, 0, cover.Label3->width(), 100000),
                                                                  int(cover.Label3->alignment()) | Qt::TextWordWrap,
                                                                  cover.Label3->text());
    EXPECT_LE(needed.height(), cover.Label3->height());
    cover.Timer1->stop();
}
