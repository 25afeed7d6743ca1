/*
 * Tests how queued club news, filler stories and camp headlines reach the blank rows of the news
 * pages. A test seeds a small league, blanks rows, queues items, scripts the random draws,
 * publishes, and reads the rows back. Queued items go first, highest priority first; rows of page
 * 1 still blank then take a filler story, chosen by a draw and worded by a confidence figure,
 * while blank rows of page 2 get the missing-article text. The script must exist before publishing
 * and hold one draw for each filler row.
 */
#include "NewsFixture.h"

#include "shell/ActionNews.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace {

// The draw that PercentRoll turns into `roll`.
float DrawFor(int roll) { return static_cast<float>(roll - 1) / 99.0f; }

// Boston is the club whose news may go on page 1; Calgary stands for the other clubs. The skater,
// goalie and coach are there so that a picture file named after a person can be traced to his
// club. Dufour's Experience of 4 also keeps him from counting as a rookie in the camp tests.
struct MergeLeague : NewsLeague {
    // The default confidences fall in bands 1, 4 and 2, so a test that draws a filler without
    // setting them still knows its wording: 85 gives (100 - 85) / 10 = 1 in whole division.
    MergeLeague(int week, int faithPrez = 85, int faithPopu = 55, int faithPlayer = 75) : NewsLeague("Boston", week)
    {
        AddTeam("Boston", {{"FaithPrez", faithPrez}, {"FaithPopu", faithPopu}, {"FaithPlayer", faithPlayer}});
        AddTeam("Calgary");
        AddSkater("Paul Dufour", "Boston", "C", {{"Experience", 4}});
        AddGoalie("Yvan Gardien", "Calgary");
        Insert("tblCoach", {{"Nom", "Serge Tableau"}, {"Equipe", "Boston"}});
    }
    int QueueCount() { return Count("tblHeadlinesAction"); }
};

TEST(ActionNewsFiller, KindByRollAndBandByConfidence)
{
    // Both sides of each border are tried: 1 to 33 is the president, 34 to 66 the public, 67 to
    // 100 the players. DrawFor maps these rolls evenly onto 0 to 1, so roll 1 is draw 0.0 and roll
    // 100 is draw 1.0.
    struct RollCase { int roll; FillerKind kind; } rolls[] = {
        {1, FillerKind::President}, {33, FillerKind::President}, {34, FillerKind::Public},
        {66, FillerKind::Public}, {67, FillerKind::Players}, {100, FillerKind::Players},
    };
    for (const RollCase& c : rolls)
        EXPECT_EQ(FillerKindForRoll(c.roll), c.kind) << c.roll;

    // The expected bands agree with (100 - faith) / 10 in whole division: 91 gives 9 / 10 = 0, 90
    // gives 1, and 1 gives 99 / 10 = 9. A band therefore runs from a figure ending in 1 up to the
    // next multiple of ten, and a higher band means less confidence.
    struct BandCase { int faith; int band; } bands[] = {
        {100, 0}, {91, 0}, {90, 1}, {81, 1}, {80, 2}, {61, 3}, {51, 4}, {50, 5}, {31, 6}, {21, 7}, {11, 8}, {10, 9}, {1, 9},
    };
    for (const BandCase& c : bands)
        EXPECT_EQ(ConfidenceBand(c.faith), c.band) << c.faith;
}

TEST(ActionNewsFiller, StoriesWordedByConfidence)
{
    const QString gm = "Rémi Gagnon";
    // Faith 90 and 91 sit on either side of a band border, so the two president stories must
    // differ. A null article means that only the headline is compared for that case.
    struct Case { FillerKind kind; int faith; const char* headline; const char* article; } cases[] = {
        {FillerKind::President, 90, "Le président satisfait du travail de son DG",
         "Le président de Boston a effectué une visite impromptue sur la galerie de presse lors du dernier entraînement. "
         "Lorsque questionné sur son degré de satisfaction concernant Rémi Gagnon, le président a affirmé qu'il était "
         "très satisfait du travail du directeur-général..."},
        {FillerKind::President, 91, "Le président ravi !",
         "Nous avons rencontré le président de Boston et il a affirmé sans embage que Rémi Gagnon faisait un excellent "
         "travail à la barre de sa formation. Il a réitéré son choix envers l'homme de hockey qu'il a engagé..."},
        {FillerKind::President, 10, "Notre DG à ses derniers milles", nullptr},
        {FillerKind::Public, 55, "Rémi Gagnon controversé...",
         "Lorsqu'un sondage se termine 50-50, c'est qu'il y a source de conflit. Et lorsque ça concerne notre DG Rémi "
         "Gagnon, c'est un signe que la population commence à en avoir marre. Nous savons les fans éternels insatisfaits, "
         "mais ils sont parfois capables de faire éjecter des hommes de hockey compétents !"},
        {FillerKind::Public, 95, "Rémi Gagnon a la cote !",
         "Un sondage paru ce matin dans Norvel Sports laisse sous-entendre que le DG de Boston, Rémi Gagnon, est très "
         "populaire dans la population. Voilà ce qui facilite le travail d'un DG !"},
        {FillerKind::Public, 65, "Rémi Gagnon perd des appuis...",
         "Et ce ne sont pas les moindres.Rémi Gagnon commence à voir sa cote de popularité descendre dans la population, "
         "ce qui n'est pas sans l'inquiéter...Gageons qu'avec de bonnes performances en séries, les amateurs sauront se "
         "raviser..."},
        {FillerKind::Players, 75, "Rémi Gagnon a l'admiration de ses joueurs !",
         "Un joueur de Boston, désirant malgré tout rester dans l'anonymat, a affirmé que Rémi Gagnon était très respecté "
         "par l'ensemble des joueurs. La majorité lui faisait confiance et était convaincu qu'il allait trouver le moyen "
         "d'améliorer encore l'équipe à court terme..."},
        {FillerKind::Players, 5, "Rémi Gagnon appartient au passé ?", nullptr},
    };
    for (const Case& c : cases) {
        const ArticleSlot s = FillerStory(c.kind, c.faith, "Boston", gm);
        EXPECT_EQ(s.Headline, QString::fromUtf8(c.headline)) << c.faith;
        if (c.article) {
            EXPECT_EQ(s.Article, QString::fromUtf8(c.article)) << c.faith;
        }
    }
    // The two public stories that quote a radio host name him.
    EXPECT_TRUE(FillerStory(FillerKind::Public, 85, "Boston", gm).Article.startsWith(
        "Un sondage non-officiel sur les ondes de " + kPollHost + " laisse entendre que le DG de Boston, Rémi Gagnon, a"));
    EXPECT_TRUE(FillerStory(FillerKind::Public, 35, "Boston", gm).Article.contains(
        "participants de l'émission. " + kPhoneInHost + " pour un, a affirmé"));
}

TEST(ActionNewsMerge, ClubNewsTakeTheBlankRowsOfPageOneByPriority)
{
    MergeLeague league(20);
    // The whole of page 1 is blanked, but only two rows of page 2; its row 1 keeps its old story
    // to show that placement skips written rows.
    for (int row = 1; row <= 3; ++row)
        league.Blank(1, row);
    league.Blank(2, 2);
    league.Blank(2, 3);
    // Queued out of priority order, and with the page asked for mixed, so that neither insertion
    // order nor page can explain the result. Priorities 5, 4 and 3 fill page 1, although 4 was
    // queued for page 2.
    league.Queue(2, "Club priorité 1", "C:\\x\\Boston.gif", 1);
    league.Queue(1, "Club priorité 5", "C:\\x\\Paul Dufour.jpg", 5);
    league.Queue(1, "Club priorité 3", "C:\\x\\Serge Tableau.jpg", 3);
    league.Queue(2, "Club priorité 4", "C:\\x\\Boston.gif", 4);
    league.Queue(1, "Libre", "C:\\x\\Boston.gif", 9);
    // An item whose Article is None is not news. With priority 9 it would head page 1 if it were
    // taken.
    league.Update("tblHeadlinesAction", {{"Article", "None"}}, "Headline = ?", {"Libre"});
    const int queued = league.QueueCount();
    ScriptedRandom noDraw;  // page 1 is full after the merge: no filler

    PublishActionNews();

    EXPECT_EQ(league.Headline(1, 1), "Club priorité 5");
    EXPECT_EQ(league.Headline(1, 2), "Club priorité 4");
    EXPECT_EQ(league.Headline(1, 3), "Club priorité 3");
    EXPECT_EQ(league.Priority(1, 1), 5);
    // A player's or a coach's picture gives his club's logo, never his photo.
    EXPECT_EQ(league.Picture(1, 1), league.Logo("Boston.gif"));
    EXPECT_EQ(league.Picture(1, 3), league.Logo("Boston.gif"));
    // The fourth, for page 2, takes its first blank row; the other blank row says the article is missing.
    EXPECT_EQ(league.Headline(2, 1), NewsLeague::Old(2, 1));
    EXPECT_EQ(league.Headline(2, 2), "Club priorité 1");
    EXPECT_EQ(league.Headline(2, 3), kMissingHeadline);
    EXPECT_EQ(league.Cell(2, 3, "Article").toString(), kMissingArticle);
    EXPECT_EQ(league.Picture(2, 3), league.Logo("Boston.gif"));
    EXPECT_EQ(league.Priority(2, 3), 1);
    // Publishing leaves the queue as it was: no row is removed, and the used items are not marked
    // None, so Libre stays the only one so marked.
    EXPECT_EQ(league.QueueCount(), queued);
    EXPECT_EQ(league.Count("tblHeadlinesAction", "Article = 'None'"), 1);
}

TEST(ActionNewsMerge, FourthClubItemForPageOneIsSkipped)
{
    MergeLeague league(20);
    for (int row = 1; row <= 3; ++row)
        league.Blank(1, row);
    league.Blank(2, 1);
    // Priorities 1 to 4 compete for three rows, so Club 4, 3 and 2 go in and Club 1 is left over.
    // As it was queued for page 1, it does not move to the blank row of page 2, unlike the
    // leftover item of the test above, which was queued for page 2.
    for (int p = 1; p <= 4; ++p)
        league.Queue(1, QStringLiteral("Club %1").arg(p), "C:\\x\\Boston.gif", p);
    ScriptedRandom noDraw;
    PublishActionNews();
    EXPECT_EQ(league.Headline(1, 1), "Club 4");
    EXPECT_EQ(league.Headline(1, 3), "Club 2");
    EXPECT_EQ(league.Headline(2, 1), kMissingHeadline);
}

TEST(ActionNewsMerge, ClubNewsWeeksAndPageTwoPlacement)
{
    // Weeks 9 and 57 are the first and last tried in which the club's news reaches page 1; 8 and
    // 58 lie just outside. The two flags are separate because week 8 still places another club's
    // item on page 2, while week 58 does not.
    struct Case {
        int week;
        bool clubOnPage1;
        bool otherOnPage2;
    } cases[] = {{8, false, true}, {58, false, false}, {9, true, true}, {57, true, true}};
    for (const Case& c : cases) {
        MergeLeague league(c.week);
        league.Blank(1, 2);
        league.Blank(2, 1);
        league.Queue(1, "Du club", "C:\\x\\Boston.gif", 7);
        league.Queue(2, "De Calgary", "C:\\x\\Yvan Gardien.jpg", 6);
        // Another club's item queued for page 1 must appear nowhere. Its priority of 8 is the
        // highest, so it would win a row if the club were not checked.
        league.Queue(1, "Calgary page 1", "C:\\x\\Calgary.gif", 8);
        ScriptedRandom rolls;
        // A draw is scripted only for the weeks when the club item stays out. Roll 20 picks the
        // president, whose default faith of 85 is in band 1, which gives the headline expected
        // below.
        if (!c.clubOnPage1)
            rolls.push({DrawFor(20)});  // the filler takes the row left blank
        PublishActionNews();
        EXPECT_EQ(league.Headline(1, 2) == "Du club", c.clubOnPage1) << c.week;
        if (!c.clubOnPage1) {
            EXPECT_EQ(league.Headline(1, 2), "Le président satisfait du travail de son DG") << c.week;
        }
        EXPECT_EQ(league.Headline(2, 1) == "De Calgary", c.otherOnPage2) << c.week;
        if (c.otherOnPage2)
            EXPECT_EQ(league.Picture(2, 1), league.Logo("Calgary.gif"));
        else
            EXPECT_EQ(league.Headline(2, 1), kMissingHeadline);
        EXPECT_EQ(league.Headline(1, 1), NewsLeague::Old(1, 1));
    }
}

TEST(ActionNewsMerge, ClubNewsNeverGoesOverAWrittenArticle)
{
    MergeLeague league(20);
    league.Queue(1, "Du club", "C:\\x\\Boston.gif", 7);
    // No row was blanked, so the whole page is captured beforehand and must come out identical,
    // even with an item waiting.
    const QString page1 = league.Page(1);
    ScriptedRandom noDraw;
    PublishActionNews();
    EXPECT_EQ(league.Page(1), page1);
}

TEST(ActionNewsMerge, UnknownOrUnsafePictureNamesGiveTheLeagueLogo)
{
    MergeLeague league(20);
    // This skater's club name holds path parts. Since the logo's file name comes from the club,
    // such a name must give the league's logo and not a path built from it.
    league.AddSkater("Sans Club", "../../x", "C");
    league.Blank(2, 1);
    league.Blank(2, 2);
    league.Blank(2, 3);
    // The priorities 3, 2 and 1 fix which row each item lands in. Personne matches nobody in the
    // league, and the last picture has no folder in front, yet still gives Calgary's logo.
    league.Queue(2, "Inconnu", "C:\\x\\Personne.jpg", 3);
    league.Queue(2, "Dangereux", "C:\\x\\Sans Club.jpg", 2);
    league.Queue(2, "Sans barre", "Calgary.gif", 1);
    PublishActionNews();
    EXPECT_EQ(league.Picture(2, 1), league.Logo("DUV.gif"));
    EXPECT_EQ(league.Picture(2, 2), league.Logo("DUV.gif"));
    EXPECT_EQ(league.Picture(2, 3), league.Logo("Calgary.gif"));
}

TEST(ActionNewsFiller, DrawsOneStoryPerBlankRowByTheBands)
{
    // Confidences 90, 55 and 80 give bands 1, 4 and 2, so each kind of filler has one known
    // headline.
    MergeLeague league(20, 90, 55, 80);
    league.Blank(1, 1);
    league.SetRow(1, 2, Value());  // no value: not for queued news, but for the filler
    league.Blank(1, 3);
    league.Queue(1, "Du club", "C:\\x\\Boston.gif", 7);
    // Two draws for two rows: the queued item takes row 1, then roll 33 gives row 2 the president
    // and roll 34 gives row 3 the public.
    ScriptedRandom rolls{DrawFor(33), DrawFor(34)};
    PublishActionNews();
    EXPECT_EQ(league.Headline(1, 1), "Du club");
    EXPECT_EQ(league.Headline(1, 2), "Le président satisfait du travail de son DG");
    EXPECT_EQ(league.Headline(1, 3), "Rémi Gagnon controversé...");
    EXPECT_EQ(league.Priority(1, 2), 1);
    EXPECT_EQ(league.Picture(1, 3), league.Logo("Boston.gif"));

    struct Case { int roll; const char* headline; } cases[] = {
        {66, "Rémi Gagnon controversé..."}, {67, "Rémi Gagnon a l'admiration de ses joueurs !"},
        {1, "Le président satisfait du travail de son DG"}, {100, "Rémi Gagnon a l'admiration de ses joueurs !"},
    };
    // Queued items survive publishing, so Du club would take the row again on each pass below.
    // Marking it None leaves the row to the filler, which then uses the single scripted draw.
    league.Update("tblHeadlinesAction", {{"Article", "None"}}, "");
    for (const Case& c : cases) {
        league.Blank(1, 2);
        ScriptedRandom one{DrawFor(c.roll)};
        PublishActionNews();
        EXPECT_EQ(league.Headline(1, 2), QString::fromUtf8(c.headline)) << c.roll;
    }
}

TEST(ActionNewsCamp, FillsTheFirstBlankRowByWeekAndNumber)
{
    {
        // Week 12 has no camp story to tell, so the row gets the missing-article headline with
        // priority 1. No draw is scripted for it.
        MergeLeague league(12);
        league.Blank(1, 2);
        FillCampHeadline(1);
        EXPECT_EQ(league.Headline(1, 2), kMissingHeadline);
        EXPECT_EQ(league.Priority(1, 2), 1);
    }
    {
        MergeLeague league(4);
        // Two goalies compete on MonthStar, 9 against 2, so Portier is named. The article must
        // turn 2.5 into 2,50 and 915 into .915.
        league.AddGoalie("Jean Portier", "Boston", {{"MonthStar", 9}, {"MonthV", 3}, {"MonthMatch", 4},
                                                    {"MonthMBA", 2.5}, {"MonthPCT", 915}});
        league.AddGoalie("Autre Gardien", "Boston", {{"MonthStar", 2}});
        league.Blank(1, 3);
        ScriptedRandom roll{DrawFor(80)};  // a rookie would be chosen, but the club has none
        FillCampHeadline(1);
        EXPECT_EQ(league.Headline(1, 3), "Jean Portier, meilleur gardien de Boston jusqu'ici au camp !");
        EXPECT_EQ(league.Cell(1, 3, "Article").toString(),
                  "S'il y a un gardien qui se démarque jusqu'ici au camp d'entraînement de Boston, c'est bien Jean "
                  "Portier. Jusqu'à maintenant, il a récolté 3 victoires en 4 parties, présentant une moyenne de buts "
                  "accordés de 2,50 et un pourcentage d'arrêt de .915.");
        // A camp story shows the player's own photo, whereas merged club news replaces it with the
        // club's logo.
        EXPECT_EQ(league.Picture(1, 3), league.Photo("Jean Portier.jpg"));
        EXPECT_EQ(league.Priority(1, 3), 2);
    }
    {
        MergeLeague league(4);
        // Experience 0 makes him the club's only rookie. The goalie's MonthStar of 9 beats his 5,
        // so the headline proves that the draw chose the rookie story and not the better figure.
        league.AddSkater("Jeune Loup", "Boston", "C", {{"Experience", 0}, {"MonthStar", 5}, {"MonthButs", 2},
                                                       {"MonthPasses", 3}, {"CurPoints", 5}});
        league.AddGoalie("Jean Portier", "Boston", {{"MonthStar", 9}});
        league.Blank(1, 1);
        // Roll 51 must already choose the rookie; the draw is 50 / 99, just above one half.
        ScriptedRandom roll{DrawFor(51)};
        FillCampHeadline(1);
        EXPECT_EQ(league.Headline(1, 1), "Jeune Loup, meilleure recrue de Boston jusqu'ici au camp !");
        EXPECT_TRUE(league.Cell(1, 1, "Article").toString().contains("il a enregistré 2 buts et ajouté 3 assistances pour 5 points."));
    }
}

}  // namespace
