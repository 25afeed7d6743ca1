/*
 * Checks the newspaper's player profiles at three levels: band functions and French sentences on
 * chosen values, the same sentences against the scouting tables over a full sweep, and finished
 * articles read back from a league's tables. The last two tests build a league of skaters first,
 * then call a writer that takes no arguments, so the league and the global run state carry all its
 * input and output.
 */
#include "NewsFixture.h"
#include "newspaper/Page3Preseason.h"
#include "cards/ScoutingSentences.h"
#include "newspaper/PlayerProfile.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayerProfile, BandsAndSentences)
{
    EXPECT_EQ(ProfileOverallBand(83, true), 1);
    EXPECT_EQ(ProfileOverallBand(82, false), 2);
    EXPECT_EQ(ProfileTradeBand(90, false, 25), 2);
    // The same rating of 70 gives band 3 at age 21 and band 5 at 22: the trade band depends on age
    // as well as rating.
    EXPECT_EQ(ProfileTradeBand(70, true, 21), 3);
    EXPECT_EQ(ProfileTradeBand(70, true, 22), 5);
    // Each pair of neighbours sits on both sides of a limit: 21 and 22, 28 and 29, 34 and 35.
    const std::pair<int, int> ages[] = {{21, 0}, {22, 1}, {28, 1}, {29, 2}, {34, 2}, {35, 3}};
    for (const auto& [age, band] : ages)
        EXPECT_EQ(ProfileAgeBand(age), band) << age;
    EXPECT_EQ(ProfileMarketSentence("X", true, 25, 1),
              "Nos éclaireurs disent que sa valeur marchande est incroyable, dû à son relatif jeune âge.");
    // Sentences are compared character for character, so the trailing space counts too.
    EXPECT_EQ(ProfileMarketSentence("X", false, 36, 5),
              "Nos éclaireurs disent que sa valeur marchande est bonne Assez impressionnant pour un joueur en fin de carrière ! ");
    EXPECT_EQ(ProfileMarketSentence("X", false, 30, 7),
              "Nos éclaireurs disent que sa valeur marchande n'est pas très bonne, sûrement car il ne se fait plus jeune. ");
    EXPECT_EQ(ProfileLevelSentence("Vieux", true, 36, 70),
              "Le poids des années commence à se faire sentir mais Vieux est toujours un défenseur dominant. Sa seule "
              "présence dans le vestiaire intimide. Un joueur très important pour votre club. ");
    EXPECT_TRUE(ProfileLevelSentence("Jo", false, 25, 90).startsWith("Jo "));
    EXPECT_EQ(ProfileMarketSentence("Jo", false, 19, 2),
              "Nos éclaireurs voient en ce joueur d'avant un prochain MVP. Son potentiel ne fait aucun doute. Il est "
              "destiné à devenir l'une des prochaines stars de la Ligue. ");
}

// The newspaper's profile and the card's scouting report say the same of the same skater: every
// level and market sentence of the profile is the report's, for every age, position and rating.
TEST(PlayerProfile, SaysWhatTheScoutingReportSays)
{
    // The ages include both ends of the two middle bands, 22 to 28 and 29 to 34, so a limit moved
    // on one side only shows up here.
    for (const bool defenceman : {true, false})
        for (const int age : {19, 21, 22, 28, 29, 34, 35, 38})
            for (int rating = 0; rating <= 100; ++rating) {
                SCOPED_TRACE(testing::Message() << (defenceman ? "D " : "F ") << age << " " << rating);
                const AgeBand band = ScoutingAgeBand(age);
                EXPECT_EQ(ProfileLevelSentence("Jo Nom", defenceman, age, rating),
                          PickSentence(SkaterCareerSentences(band, defenceman), rating, "Jo Nom"));
                // The profile gets its market sentence through a trade band, while the report
                // picks by the rating itself; the two agree only if the band limits match the
                // table's.
                EXPECT_EQ(ProfileMarketSentence("Jo Nom", defenceman, age, ProfileTradeBand(rating, defenceman, age)),
                          PickSentence(SkaterTradeValueSentences(band, defenceman), rating, "Jo Nom"));
            }
}

TEST(PlayerProfile, QueuedForTheWeeksSkaterWithAComparable)
{
    PaperLeague league(QStringLiteral("Boston"), 91);
    league.AddSkater("Premier", "Boston", "C", {{"CurMatch", 80}, {"Age", 25}, {"Overall", 70}, {"OverallTrade", 66},
                                                {"AnneeCont", 1}, {"Experience", 6}});
    league.AddSkater("Pareil", "FA", "LW", {{"Age", 26}, {"OverallTrade", 66}});
    // Shares the trade rating of 66 and even the age of 25, but is a defenceman; the article must
    // name Pareil, the other forward, instead.
    league.AddSkater("Defense", "Ottawa", "D", {{"Age", 25}, {"OverallTrade", 66}});
    QueuePlayoffPlayerProfile();
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Headline", "").toString(), "Profil de joueur : Premier, Boston");
    const QString article = league.Get("tblHeadlinesAction", "Article", "").toString();
    EXPECT_TRUE(article.startsWith(ProfileLevelSentence("Premier", false, 25, 70))) << article.toStdString();
    EXPECT_FALSE(article.contains("autonome"));  // never in the queued profile
    EXPECT_TRUE(article.endsWith(" Pour vous donner une idée, voici un joueur ayant une valeur marchande semblable : Pareil. "));
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Priority", "").toInt(), 4);
    EXPECT_EQ(::Run.PlayerName, "Premier");
    ::Run.CurrentRound = 95;
    QueuePlayoffPlayerProfile();
    // Counts the whole table: the first call added one headline, the second, at round 95, none.
    EXPECT_EQ(league.Count("tblHeadlinesAction"), 1);
}

TEST(PlayerProfile, PageThreeOfEvenPlayoffWeeksHoldsThreeProfiles)
{
    // The eight skaters alternate centre and defenceman, aged 20 to 34, rated 40 to 75.
    PaperLeague league(QStringLiteral("Boston"), 100);
    for (int i = 0; i < 8; ++i)
        league.AddSkater(QStringLiteral("Joueur %1").arg(i), "Boston", i % 2 ? "D" : "C",
                         {{"Age", 20 + 2 * i}, {"Overall", 40 + 5 * i}});
    ScriptedRandom draws{0.5f, 0.9f, 0.1f};
    WritePreseasonPage3();
    for (int row = 1; row <= 3; ++row) {
        // Only the start of the name is checked, so the test holds whichever skaters are drawn.
        EXPECT_TRUE(league.Text(3, row, "Headline").startsWith("Profil de joueur : Joueur ")) << row;
        EXPECT_EQ(league.Cell(3, row, "Priority").toInt(), 4);
    }
}

}  // namespace
