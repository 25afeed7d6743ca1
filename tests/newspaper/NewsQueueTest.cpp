/*
 * Checks how stories move from the article slots in Run to the page rows and the waiting queue,
 * and how the helpers around them repair pictures, rank players, replace repeated headlines and
 * draw numbers. The page and queue tests fill slots in the global Run, call the writer and read
 * the tables back. Run outlives a single test, so the page tests blank the slots before filling
 * them. Random results are made repeatable with scripted draws or a fixed seed.
 */
#include "NewsFixture.h"
#include "desk/NewsHelpers.h"
#include "desk/NewsQueue.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace {

// The article is derived from the headline, so a test names a story by its headline alone.
ArticleSlot slot(const QString& headline, const QString& picture, qint16 priority)
{
    return {headline, QStringLiteral("Corps de ") + headline, picture, priority};
}

// Slot n goes to row n + 1, and the folder is put in front of whatever the picture field holds,
// even None or the single blank of a free slot. Other pages keep their rows.
TEST(PageWriteOut, WritesTheThreeSlotsInOrderAndABlankSlotAsAFreeRow)
{
    PaperLeague league;
    // Slot 2 is not filled below, so it has to be blank here for row 3 to become a free row.
    BlankArticleSlots();
    ::Run.ArticleSlots[0] = slot(QStringLiteral("Un"), QStringLiteral("\\Images\\Joueurs\\Jo Ann.jpg"), 1);
    ::Run.ArticleSlots[1] = slot(QStringLiteral("Deux"), QStringLiteral("None"), 4);
    WritePageSlots(2);
    EXPECT_EQ(league.Text(2, 1, "Headline"), "Un");
    EXPECT_EQ(league.Text(2, 1, "Picture"), ::Run.AppFolder + "\\Images\\Joueurs\\Jo Ann.jpg");
    EXPECT_EQ(league.Cell(2, 1, "Priority").toInt(), 1);
    EXPECT_EQ(league.Text(2, 2, "Picture"), ::Run.AppFolder + "None");
    EXPECT_EQ(league.Text(2, 3, "Headline"), " ");
    EXPECT_EQ(league.Text(2, 3, "Article"), " ");
    EXPECT_EQ(league.Text(2, 3, "Picture"), ::Run.AppFolder + " ");
    EXPECT_EQ(league.Cell(2, 3, "Priority").toInt(), 0);
    EXPECT_EQ(league.Text(1, 1, "Headline"), "Ancienne 1-1");
}

TEST(PageWriteOut, KeepsTheRowsItIsToldToAndWritesAShortPageAsFarAsItGoes)
{
    PaperLeague league(QStringLiteral("Boston"), 58, false);
    league.AddRow(1, 1, QStringLiteral("Étoiles"), QStringLiteral("x"));
    league.AddRow(1, 2, QStringLiteral("Étoiles 2"), QStringLiteral("x"));
    league.AddRow(1, 3, QStringLiteral("Vieux"), QStringLiteral("x"));
    league.AddRow(3, 1, QStringLiteral("Seule"), QStringLiteral("x"));
    BlankArticleSlots();
    ::Run.ArticleSlots[2] = slot(QStringLiteral("Trois"), QStringLiteral("\\Images\\Logos\\DUV.gif"), 1);
    // The list names rows to leave alone. Slots still pair with rows by position: slot 2 lands in
    // row 3, and the blank slots 0 and 1 do not erase rows 1 and 2.
    WritePageSlots(1, {1, 2});
    EXPECT_EQ(league.Text(1, 1, "Headline"), "Étoiles");
    EXPECT_EQ(league.Text(1, 2, "Headline"), "Étoiles 2");
    EXPECT_EQ(league.Text(1, 3, "Headline"), "Trois");
    ::Run.ArticleSlots[0] = slot(QStringLiteral("Première"), QStringLiteral("None"), 6);
    // Page 3 has a single row, so slot 0 is written and slot 2, still holding Trois, has nowhere
    // to go. No row is added, and the count stays at 3 + 1 = 4.
    WritePageSlots(3);
    EXPECT_EQ(league.Text(3, 1, "Headline"), "Première");
    EXPECT_EQ(league.Count("tblHeadlines"), 4);
}

// A free queue row has page 0 and None as its texts. The first one, rowid 2 here, is overwritten
// in place and the later one is left for the next story.
TEST(NewsQueue, ReusesTheFirstFreeRowElseAddsOne)
{
    PaperLeague league;
    league.Insert("tblHeadlinesAction", {{"Page", 2}, {"Headline", "Vraie"}, {"Article", "a"}});
    league.Insert("tblHeadlinesAction", {{"Page", 0}, {"Headline", "None"}, {"Article", "None"}});
    league.Insert("tblHeadlinesAction", {{"Page", 0}, {"Headline", "None"}, {"Article", "None"}});
    ::Run.ArticleSlots[0] = slot(QStringLiteral("Nouvelle"), QStringLiteral("\\Images\\Logos\\Boston.gif"), 2);
    ::Run.ArticleSlots[1] = slot(QStringLiteral("Jamais lue"), QStringLiteral("x"), 9);
    ::Run.ArticlePage = 1;
    // Takes slot 0 and the page in ArticlePage; slot 1 is filled to show that it is not queued.
    QueueActionArticle();
    EXPECT_EQ(league.Count("tblHeadlinesAction"), 3);
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Headline", "rowid = 2").toString(), "Nouvelle");
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Page", "rowid = 2").toInt(), 1);
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Priority", "rowid = 2").toInt(), 2);
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Picture", "rowid = 2").toString(),
              ::Run.AppFolder + "\\Images\\Logos\\Boston.gif");
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Headline", "rowid = 3").toString(), "None");
    // The slot is not cleared by queueing, which is why the two calls below can send the same
    // story again.
    EXPECT_EQ(::Run.ArticleSlots[0].Headline, "Nouvelle");

    ::Run.ArticlePage = 2;
    // The first of these calls uses up the free row 3; the second finds none left and adds row 4.
    QueueActionArticle();
    QueueActionArticle();
    EXPECT_EQ(league.Count("tblHeadlinesAction"), 4);
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Page", "rowid = 4").toInt(), 2);
    EXPECT_EQ(league.Count("tblHeadlinesAction", "Headline = 'Jamais lue'"), 0);
}

// The caller may be in the middle of walking Run.MainRecordset, so queueing must leave that
// recordset open on the same row. ArticlePage, by contrast, does take the page passed in.
TEST(NewsQueue, TheOneItemFormGivesBackTheCallersMainSlot)
{
    PaperLeague league;
    OpenLeagueQuery(QStringLiteral("Select * From tblHeadlines Where Page = 4 Order By NoArticle"));
    ::Run.MainRecordset.MoveNext();
    QueueActionArticle(1, slot(QStringLiteral("Retour"), QStringLiteral("\\Images\\Joueurs\\A.jpg"), 7));
    EXPECT_EQ(::Run.MainRecordset["Headline"].toString(), "Ancienne 4-2");
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Headline", "").toString(), "Retour");
    EXPECT_EQ(::Run.ArticlePage, 1);
}

TEST(NewsQueue, AnItemWithoutAPictureKeepsOneBlank)
{
    // Null, one blank and three blanks all end as a single blank, without the application folder
    // in front.
    for (const QString& picture : {QString(), QStringLiteral(" "), QStringLiteral("   ")}) {
        PaperLeague league;
        QueueActionArticle(2, slot(QStringLiteral("Sans image"), picture, 3));
        EXPECT_EQ(league.Get("tblHeadlinesAction", "Picture", "Headline = 'Sans image'").toString(), " ")
            << '"' << picture.toStdString() << '"';
    }
}

// The folder and the ending are dropped, then the player folder and .jpg are put around the name,
// so Boston.gif becomes Boston.jpg. The short text abc has no ending to remove and leaves an empty
// name.
TEST(Rebasing, PageThreePointsAtThePlayersPhotoWhateverItsEnding)
{
    struct Case {
        QString stored, expectedTail;
    } cases[] = {
        {"D:\\Autre\\Images\\Joueurs\\Luc Marois.jpg", "\\Images\\Joueurs\\Luc Marois.jpg"},
        {"D:\\Autre\\Images\\Logos\\Boston.gif", "\\Images\\Joueurs\\Boston.jpg"},
        {"Luc Marois.jpg", "\\Images\\Joueurs\\Luc Marois.jpg"},
        {"abc", "\\Images\\Joueurs\\.jpg"},
    };
    for (const Case& c : cases) {
        PaperLeague league;
        league.SetRow(3, 2, {{"Picture", c.stored}});
        RebasePage3Pictures();
        EXPECT_EQ(league.Text(3, 2, "Picture"), ::Run.AppFolder + c.expectedTail) << c.stored.toStdString();
        // Row 1 still holds the fixture's Old.gif, which shows that other rows of the page are
        // re-based too.
        EXPECT_EQ(league.Text(3, 1, "Picture"), ::Run.AppFolder + "\\Images\\Joueurs\\Old.jpg");
        // A second run has to give the same path, since the result is itself a valid input.
        RebasePage3Pictures();
        EXPECT_EQ(league.Text(3, 2, "Picture"), ::Run.AppFolder + c.expectedTail) << "already re-based";
    }
    EXPECT_EQ(Page3PictureName("C:\\a\\b\\Nom.jpg"), "Nom");
    EXPECT_EQ(Page3PictureName(".jpg"), "");
}

// Whatever follows the last backslash may still hold a slash or a colon, and such a name is not
// joined to the player folder. A generic picture takes its place: Luc:Marois starts with L, the
// twelfth letter, so Joueur12, while the name starting with a dot gets Player.jpg. Page 5 falls
// back to the DUV logo.
TEST(Rebasing, ANameOfTheLeagueFileNeverLeadsOutOfThePictureFolders)
{
    PaperLeague league;
    league.SetRow(3, 1, {{"Picture", "../../../../etc/passwd.jpg"}});
    league.SetRow(3, 2, {{"Picture", "C:\\Autre\\Luc:Marois.jpg"}});
    league.SetRow(5, 1, {{"Picture", "..\\..\\Sauvegarde\\Ligue.mdb"}});
    league.SetRow(5, 2, {{"Picture", "../Ligue.mdb"}});
    RebasePage3Pictures();
    RebasePage5Pictures();
    EXPECT_EQ(league.Text(3, 1, "Picture"), ::Run.AppFolder + "\\Images\\Joueurs\\Player.jpg");
    EXPECT_EQ(league.Text(3, 2, "Picture"), ::Run.AppFolder + "\\Images\\CustomJoueurs\\Joueur12.jpg");
    EXPECT_EQ(league.Text(5, 1, "Picture"), ::Run.AppFolder + "\\Images\\Logos\\DUV.gif");
    EXPECT_EQ(league.Text(5, 2, "Picture"), ::Run.AppFolder + "\\Images\\Logos\\DUV.gif");
}

// Unlike page 3, page 5 holds a bare file name with its ending, which is kept as it is.
TEST(Rebasing, PageFivePutsTheLogoFolderInFrontOfTheStoredName)
{
    PaperLeague league;
    league.SetRow(5, 1, {{"Picture", "Boston.gif"}});
    RebasePage5Pictures();
    EXPECT_EQ(league.Text(5, 1, "Picture"), ::Run.AppFolder + "\\Images\\Logos\\Boston.gif");
    EXPECT_EQ(league.Text(2, 1, "Picture"), "C:\\Jeu\\Images\\Logos\\Old.gif");
}

// Numbers the names in the order given and does not sort the scores, so a test can pass an
// unsorted ranking. The kind stays empty for the merge to fill.
std::vector<RankedEntry> ranked(std::initializer_list<float> scores, const char* prefix)
{
    std::vector<RankedEntry> out;
    int i = 0;
    for (float s : scores)
        out.push_back({QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(++i), s, QString()});
    return out;
}

QString placesText(const std::array<RankedEntry, 3>& places)
{
    QStringList parts;
    for (const RankedEntry& e : places)
        parts << QStringLiteral("%1:%2:%3").arg(e.Nom).arg(double(e.Score)).arg(e.Kind);
    return parts.join(QLatin1Char(' '));
}

// At each place the next skater meets the next goalie, and a tie goes to the skater. With skaters
// 17, 15, 14 and goalies 17, 17, 17, S1 holds first place on the tie, then G1 and G2 each beat 15.
TEST(TopThree, GoaliesTakeOnlyPlacesTheyAreStrictlyAbove)
{
    EXPECT_EQ(placesText(MergeTopThree(ranked({17, 16, 16}, "S"), ranked({16, 16, 15}, "G"))),
              "S1:17:F S2:16:F S3:16:F");
    EXPECT_EQ(placesText(MergeTopThree(ranked({17, 15, 14}, "S"), ranked({18, 16, 15}, "G"))),
              "G1:18:G S1:17:F G2:16:G");
    EXPECT_EQ(placesText(MergeTopThree(ranked({17, 15, 14}, "S"), ranked({17, 17, 17}, "G"))),
              "S1:17:F G1:17:G G2:17:G");
    // The lists are trusted to be ranked already: 13 beats the leading 10, then 10 and 15 follow
    // in their given order.
    EXPECT_EQ(placesText(MergeTopThree(ranked({10, 15, 12}, "S"), ranked({13}, "G"))), "G1:13:G S1:10:F S2:15:F");
    // Fewer skaters than places: the places left empty go to the goalies, else stay empty.
    EXPECT_EQ(placesText(MergeTopThree(ranked({9}, "S"), ranked({3}, "G"))), "S1:9:F G1:3:G :0:");
}

TEST(TopThree, ReadsTheRankingsFromTheLeagueAndLeavesMissingPlacesEmpty)
{
    PaperLeague league;
    league.AddSkater("Ann", "Boston", "C", {{"CurPoints", 30}});
    league.AddSkater("Bob", "Boston", "C", {{"CurPoints", 20}});
    league.AddGoalie("Gil", "Boston", {{"CurPCT", 25}});
    // Each query comes with its own parameters, and the last argument names the column both scores
    // are read from. Scores 30, 25 and 20 put the goalie between the two skaters.
    TopThreeMerge(QStringLiteral("Select Nom, CurPoints As Score From tblJoueurs Order By CurPoints Desc"), {},
                  QStringLiteral("Select Nom, CurPCT As Score From tblGardiens Order By CurPCT Desc"), {},
                  QStringLiteral("Score"));
    EXPECT_EQ(::Run.TopThreeNames[0], "Ann");
    EXPECT_EQ(::Run.TopThreeNames[1], "Gil");
    EXPECT_EQ(::Run.TopThreeKinds[1], "G");
    EXPECT_EQ(::Run.TopThreeNames[2], "Bob");
    EXPECT_EQ(TopThreeCount(), 3);
    // No club matches and there is no goalie query, so the names and kinds left by the first merge
    // must be emptied.
    TopThreeMerge(QStringLiteral("Select * From tblJoueurs Where Equipe = ? Order By CurPoints Desc"), {"Nulle part"}, {},
                  {}, QStringLiteral("CurPoints"));
    EXPECT_EQ(TopThreeCount(), 0);
    EXPECT_EQ(::Run.TopThreeKinds[0], "");
}

// Row 1 is kept as it is. Row 2 repeating row 1 becomes the charity story; row 3 becomes the busy
// manager story when it repeats row 1, and the charity story when it repeats row 2. A single blank
// counts as a headline, an empty string does not.
TEST(DoubleArticle, RepeatedHeadlinesBecomeTheTwoStories)
{
    using R = PageOneRepair;
    const QString c = "Boston tiendra un souper de charité.";
    const QString b = "X très actif...";
    struct Case {
        std::array<QString, 3> h;
        std::array<R, 3> expected;
    } cases[] = {
        {{"A", "A", "A"}, {R::None, R::Charity, R::BusyManager}},
        {{"A", "B", "A"}, {R::None, R::None, R::BusyManager}},
        {{"A", "B", "B"}, {R::None, R::None, R::Charity}},
        {{" ", " ", "Z"}, {R::None, R::Charity, R::None}},
        {{" ", " ", " "}, {R::None, R::Charity, R::BusyManager}},
        {{"", "", ""}, {R::None, R::None, R::None}},
        {{"A", "B", c}, {R::None, R::None, R::None}},
        {{"A", "A", c}, {R::None, R::Charity, R::Charity}},
    };
    // The last case shows that row 3 is compared with row 2 after its repair: A, A, c turns row 2
    // into c, so row 3 now repeats it and is repaired as well.
    for (const Case& k : cases)
        EXPECT_EQ(DoubleArticleRepairs(k.h, c, b), k.expected) << k.h[0].toStdString() << "|" << k.h[1].toStdString();
}

// With three equal headlines both stories are used, and they carry the club and nickname that the
// fixture put in Run.
TEST(DoubleArticle, RewritesTheRowsInPlace)
{
    PaperLeague league;
    for (int row = 1; row <= 3; ++row)
        league.SetRow(1, row, {{"Headline", "Même"}});
    VerifyDoubleArticle();
    EXPECT_EQ(league.Text(1, 1, "Headline"), "Même");
    EXPECT_EQ(league.Text(1, 2, "Headline"), "Boston tiendra un souper de charité.");
    EXPECT_TRUE(league.Text(1, 2, "Article").startsWith("Le Président de l'équipe a annoncé"));
    EXPECT_EQ(league.Text(1, 3, "Headline"), "Le Renard très actif...");
    EXPECT_EQ(league.Text(1, 3, "Article"),
              "Le DG de Boston pourrait remplir à lui-seul 4 pages de journal avec toutes les rumeurs qui circulent. "
              "Cela mérite de se poser la question : Est-ce que cela affectera l'esprit d'équipe ? C'est à suivre...");
    EXPECT_EQ(league.Text(1, 3, "Picture"), ::Run.AppFolder + "\\Images\\Logos\\Boston.gif");
    EXPECT_EQ(league.Cell(1, 3, "Priority").toInt(), 3);
}

TEST(Lotto, SixDifferentNumbersAscendingRedrawingRepeats)
{
    // 1 + 48u: 0 → 1, 0.5 → 25, 0.5 again (redrawn), 0.99999 → 49, then 0.25 → 13, 0.75 → 37, 0.1 → 5.8 → 6.
    ScriptedRandom draws{0.0f, 0.5f, 0.5f, 0.99999f, 0.25f, 0.75f, 0.1f};
    // Seven draws give six numbers because the repeated 25 is drawn again; the line is then
    // sorted, so 6, drawn last, comes second.
    const auto numbers = GenerateLotoNumbers();
    EXPECT_EQ(LotoLine(numbers), "1-6-13-25-37-49");
}

TEST(Lotto, InvariantsHoldOnTheGenerator)
{
    // A fixed seed makes the 200 lines the same on each run, so a failure can be repeated.
    SetRandomState(12345);
    for (int i = 0; i < 200; ++i) {
        const auto n = GenerateLotoNumbers();
        for (size_t k = 0; k < 6; ++k) {
            EXPECT_GE(n[k], 1);
            EXPECT_LE(n[k], 49);
            if (k > 0) {
                // Strictly less checks the order and the absence of repeats in one comparison.
                EXPECT_LT(n[k - 1], n[k]);
            }
        }
    }
}

// The draw is multiplied by the first argument, the second is added, and the sum is rounded. The
// order matters: 0.75 x 2 + 1 = 2.5 gives 2, while rounding 1.5 before adding 1 would give 3.
TEST(NewsDraw, RoundsHalfToEvenInSinglePrecision)
{
    ScriptedRandom draws{0.5f, 0.25f, 0.75f, 0.0f};
    EXPECT_EQ(NewsDraw(3.0f), 2);        // 1.5 → 2
    EXPECT_EQ(NewsDraw(2.0f), 0);        // 0.5 → 0
    EXPECT_EQ(NewsDraw(2.0f, 1.0f), 2);  // 2.5 → 2
    EXPECT_EQ(NewsDraw(11.0f, 1.0f), 1);
}

TEST(NewsText, NumbersAsAStoryJoinsThem)
{
    EXPECT_EQ(NewsText(Value(qint64(12))), "12");
    EXPECT_EQ(NewsText(Value(2.5)), "2,5");
    EXPECT_EQ(NewsText(Value(3.0)), "3");
    // A float must keep its short form: widened to double, 2.3f would otherwise show digits such
    // as 2,2999999.
    EXPECT_EQ(NewsText(Value(2.3f)), "2,3");
    // MbaText keeps two decimals, where NewsText drops trailing zeros.
    EXPECT_EQ(MbaText(Value(2.5)), "2,50");
}

}  // namespace
