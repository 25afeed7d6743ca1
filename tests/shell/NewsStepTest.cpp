/*
 * Drives ProceedWeek on small demo leagues and compares the newspaper rows it leaves with the
 * expected texts, pictures and priorities; the story builders and the page 2 picture repair are
 * also called directly. ::Run.FirstTurnFlag picks the path: when set, the appointment and
 * preseason stories are written, otherwise the registered page steps run in sequence. Those steps
 * sit in a registry that outlives a test, so a fake put there must be replaced before the locals
 * it refers to are gone. FirstTurn prepares a league for the first path, RecordedSteps swaps in
 * recording fakes for the second. The last tests make steps throw and check what was undone, what
 * was blanked and which faults are told.
 */
#include "NewsFixture.h"

#include "shell/NewsStep.h"
#include "shell/ActionNews.h"
#include "desk/ScreenRegistry.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// Begins with a space because it is appended straight to a story's last full stop; where there is
// no story, the article is this text with that space still in front.
const QString kClosing = QStringLiteral(
    " On souhaite bonne chance au nouveau-venu. Nous savons que la tâche sera loin d'être facile et on promet "
    "de ne pas trop être sévère...la première semaine !");

TEST(NewsStepStories, AppointmentByFormerJob)
{
    const ArticleSlot cook = AppointmentStory("Cuisinier", "Boston", "Rémi", "Gagnon");
    EXPECT_EQ(cook.Headline, "Le nouveau DG de Boston a-t-il la recette du succès ?");
    EXPECT_EQ(cook.Article,
              "Boston a fait une importante nomination hier. L'ancien cuisinier, Rémi Gagnon, a été nommé le nouveau "
              "directeur général de Boston. Son expérience dans les cuisines ne semble pas très bien adapté à son "
              "nouveau poste, mais au moins, les joueurs seront heureux autour de la table."
                  + kClosing);

    // The job is matched as a whole text, and the club's name goes into the headline that belongs
    // to it.
    struct Case { const char* job; const char* headline; } cases[] = {
        {"Étudiant", "Un étudiant à la tête de Boston?!?"},
        {"Agent de joueur", "D'agent de joueur à DG de Boston!"},
        {"Sans emploi", "Un sans-emploi devient DG de Boston?!?"},
        {"Joueur de hockey", "Un ancien joueur à la barre de Boston."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppointmentStory(c.job, "Boston", "Rémi", "Gagnon").Headline, c.headline) << c.job;

    // A job the profile screen does not offer: no headline, the closing sentence alone.
    for (const char* job : {"Astronaute", "", "cuisinier"}) {
        // The lower-case "cuisinier" is here to show that the match is case-sensitive: "Cuisinier"
        // above has its own headline, this one gets none.
        const ArticleSlot other = AppointmentStory(job, "Boston", "Rémi", "Gagnon");
        EXPECT_TRUE(other.Headline.isEmpty()) << job;
        EXPECT_EQ(other.Article, kClosing) << job;
    }
}

TEST(NewsStepStories, PresidentWelcomeOnlyForTheThreeStartingValues)
{
    // Only the opening of each article is compared, far enough to tell the three stories apart
    // and, for 100 and 80, to show the manager's family name in its place.
    struct Case { int faith; const char* headline; const char* articleStart; } cases[] = {
        {100, "Le Président de Boston est fier !", "Le Président de Boston a tout de suite défendu son nouveau protégé. Il a affirmé que Gagnon était"},
        {80, "Le Président de Boston satisfait", "Le Président de Boston a affirmé que son homme avait déjà signé ailleurs. Il s'est donc rabattu sur Gagnon , qu'il"},
        {60, "Le Président de Boston un peu inquiet", "Le Président de Boston ne semblait pas très à l'aise"},
    };
    for (const Case& c : cases) {
        const ArticleSlot s = PresidentWelcomeStory(c.faith, "Boston", "Gagnon");
        EXPECT_EQ(s.Headline, c.headline);
        EXPECT_TRUE(s.Article.startsWith(QString::fromUtf8(c.articleStart))) << s.Article.toStdString();
    }
    // The match is on the exact value, not on a band: 99 does not count as 100 and 70 does not
    // fall back to 60. Both headline and article stay empty then, unlike the captain's story,
    // where each value tried gives a headline.
    for (int faith : {90, 99, 70, 1}) {
        const ArticleSlot s = PresidentWelcomeStory(faith, "Boston", "Gagnon");
        EXPECT_TRUE(s.Headline.isEmpty() && s.Article.isEmpty()) << faith;
    }
}

TEST(NewsStepStories, CaptainByPlayersConfidence)
{
    // The values sit on both sides of each edge: 59 is still dissatisfied, 60 to 79 ambivalent, 80
    // and above very satisfied. Each word starts with a space since the captain's name is put
    // directly before it.
    struct Case { int faith; const char* word; } cases[] = {
        {1, " insatisfait de cette nomination !"}, {59, " insatisfait de cette nomination !"},
        {60, " ambivalent !"}, {79, " ambivalent !"}, {80, " très satisfait !"}, {100, " très satisfait !"},
    };
    for (const Case& c : cases) {
        const ArticleSlot s = CaptainStory(c.faith, "Boston", "Luc Brassard");
        EXPECT_EQ(s.Headline, QStringLiteral("Luc Brassard") + QString::fromUtf8(c.word)) << c.faith;
        EXPECT_TRUE(s.Article.startsWith("Le joueur de Boston ")) << c.faith;
    }
}

// A league on its first turn, managed from Boston. With the defaults the three page 1 stories are
// the cook's appointment, the proud president (100) and a very satisfied captain (90 falls in the
// band from 80 up).
struct FirstTurn : NewsLeague {
    FirstTurn(int week, const QString& job = QStringLiteral("Cuisinier"), int faithPrez = 100, int faithPlayer = 90)
        : NewsLeague(QStringLiteral("Boston"), week)
    {
        ::Run.FirstTurnFlag = true;
        AddTeam("Boston", {{"LastJob", job}, {"FaithPrez", faithPrez}, {"FaithPlayer", faithPlayer}, {"FaithPopu", 50}});
        AddTeam("Calgary", {{"LastJob", "Avocat"}, {"FaithPrez", 60}, {"FaithPlayer", 10}});
        // Calgary's captain goes in before Boston's, so code that took the first row instead of
        // the row of the managed club would print "Autre Capitaine" and fail the headline checks.
        Insert("tblResponsabilites", {{"Equipe", "Calgary"}, {"Capitaine", "Autre Capitaine"}});
        Insert("tblResponsabilites", {{"Equipe", "Boston"}, {"Capitaine", "Luc Brassard"}});
    }
};

TEST(NewsStepFirstTurn, WeekFiveWritesTheAppointmentAndChangesOnlyPageOne)
{
    FirstTurn league(5);
    // Taken before the call, as whole pages, so that a change to a text, a picture or a priority
    // on pages 2 to 5 shows up in the comparison at the end.
    const QStringList before{league.Page(2), league.Page(3), league.Page(4), league.Page(5)};

    ProceedWeek();

    EXPECT_EQ(league.Headline(1, 1), "Le nouveau DG de Boston a-t-il la recette du succès ?");
    EXPECT_EQ(league.Headline(1, 2), "Le Président de Boston est fier !");
    EXPECT_EQ(league.Headline(1, 3), "Luc Brassard très satisfait !");
    EXPECT_EQ(league.Picture(1, 1), ::Run.GMPicturePath);
    EXPECT_EQ(league.Picture(1, 2), ::Run.GMPicturePath);
    EXPECT_EQ(league.Picture(1, 3), league.Photo("Luc Brassard.jpg"));
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(league.Priority(1, row), 4);
    EXPECT_EQ((QStringList{league.Page(2), league.Page(3), league.Page(4), league.Page(5)}), before);
}

TEST(NewsStepFirstTurn, CaptainWordAtTheBandEdges)
{
    // Here the captain's word is checked through the stored FaithPlayer, not through a direct
    // call. The president's value stays at 80 throughout, so his headline must not move when the
    // players' confidence does.
    struct Case { int faithPlayer; const char* headline; } cases[] = {
        {60, "Luc Brassard ambivalent !"}, {80, "Luc Brassard très satisfait !"}, {59, "Luc Brassard insatisfait de cette nomination !"},
    };
    for (const Case& c : cases) {
        // A new league for each case: ProceedWeek has already rewritten page 1 of the former one.
        FirstTurn league(5, "Cuisinier", 80, c.faithPlayer);
        ProceedWeek();
        EXPECT_EQ(league.Headline(1, 3), QString::fromUtf8(c.headline)) << c.faithPlayer;
        EXPECT_EQ(league.Headline(1, 2), "Le Président de Boston satisfait");
    }
}

TEST(NewsStepFirstTurn, WeekOneWritesTheFixedPreseasonPages)
{
    FirstTurn league(1);
    ProceedWeek();

    EXPECT_EQ(league.Headline(2, 1), "Ouverture des camps des recrues dès aujourd'hui");
    // Picture paths are compared as text, so "duv.gif" here and "DUV.gif" on page 5 are different
    // values and must each keep the case used by its own story.
    EXPECT_EQ(league.Picture(2, 1), league.Logo("duv.gif"));
    EXPECT_EQ(league.Headline(5, 1), "Montréal atteint le fond du baril…");
    EXPECT_EQ(league.Picture(5, 2), league.Logo("Detroit.gif"));
    EXPECT_EQ(league.Headline(5, 3), "Un conflit qui pointe à l'horizon");
    EXPECT_EQ(league.Picture(5, 3), league.Logo("DUV.gif"));
    for (int page = 2; page <= 5; ++page)
        for (int row = 1; row <= 3; ++row) {
            // All twelve rows of pages 2 to 5 must have lost the fixture's old headline, and their
            // pictures must lie under this league's own folder, which the story table leaves out:
            // its paths begin at "\Images\".
            EXPECT_NE(league.Headline(page, row), NewsLeague::Old(page, row)) << page << "-" << row;
            EXPECT_EQ(league.Priority(page, row), 4);
            EXPECT_TRUE(league.Picture(page, row).startsWith(league.folder() + "\\Images\\"));
        }
    // The eight stories about players each name their player and show him by his key ("U.Brannvold":
    // initial, full stop, family name), the goalie pair by its club.
    for (const PreseasonStory& s : PreseasonStories()) {
        if (s.Picture.startsWith("\\Images\\Joueurs\\")) {
            // The prefix "\Images\Joueurs\" is 16 characters long and the extension with its full
            // stop is 4, so "\Images\Joueurs\U.Brannvold.jpg" gives "U.Brannvold".
            const QString nom = s.Picture.mid(16).chopped(4);
            // Everything after the first full stop is the family name, here " Brannvold"; the
            // space in front keeps it from matching in the middle of another word.
            const QString named = QStringLiteral(" ") + nom.section(QLatin1Char('.'), 1);
            const QString text = s.Headline + QLatin1Char(' ') + s.Article;
            const qsizetype at = text.indexOf(named);
            // Stops the test here, because a position of -1 would make the search for the first
            // name below meaningless.
            ASSERT_GE(at, 0) << nom.toStdString();
            // Finds where the word before the family name starts: one past the space that precedes
            // it, or 0 when there is no such space, since lastIndexOf then gives -1. Its first
            // letter must be the initial in the picture's key.
            const qsizetype first = text.lastIndexOf(QLatin1Char(' '), at - 1) + 1;
            EXPECT_EQ(text.mid(first, 1) + QLatin1Char('.'), nom.section(QLatin1Char('.'), 0, 0) + QLatin1Char('.'))
                << nom.toStdString();
        }
    }
}

TEST(NewsStepFirstTurn, RunsNoGeneratorNorMerge)
{
    FirstTurn league(20);
    bool called = false;
    // Registering returns the step that was there. It is kept and put back after the call, since
    // the fake holds a reference to the local `called`.
    NewsPageStep previous = RegisterNewsPageStep(NewsPageSteps::WritePage1LocalNews, [&] { called = true; });
    // A waiting piece of news that a merge could place on page 1; the appointment must still be in
    // row 1 afterwards.
    league.Queue(1, "Nouvelle du club", "x\\Boston.gif", 5);
    ScriptedRandom noDraw;
    ProceedWeek();
    RegisterNewsPageStep(NewsPageSteps::WritePage1LocalNews, previous);
    EXPECT_FALSE(called);
    EXPECT_EQ(league.Headline(1, 1), "Le nouveau DG de Boston a-t-il la recette du succès ?");
}

// Fake page steps that record the order in which the sequence calls them.
struct RecordedSteps {
    // Names in the order the fakes ran; a step that a test replaces once more after construction
    // is no longer recorded here.
    std::vector<QString> calls;
    std::vector<std::pair<QString, NewsPageStep>> previous;
    // Replaces every registered name with a fake that writes nothing to the league, keeping the
    // real step. The fakes hold `this`, so the object must stay where it was built; `name` is
    // captured by value because the loop variable is gone when the fake runs.
    RecordedSteps()
    {
        for (const QString& name : NewsPageStepNames())
            previous.emplace_back(name, RegisterNewsPageStep(name, [this, name] { calls.push_back(name); }));
    }
    // Puts back the steps saved at construction, even where a test has since registered its own
    // fake over a recorded one. Without this, later tests would call fakes that point to a
    // destroyed object.
    ~RecordedSteps()
    {
        for (auto& [name, step] : previous)
            RegisterNewsPageStep(name, step);
    }
};

TEST(NewsStepOrdinaryTurn, RunsThePageStepsInOrderByWeek)
{
    using namespace NewsPageSteps;
    // Shows what changes the sequence. In week 20 a flagged game of the week before takes page 2's
    // step out; week 58 also drops it and starts with the all-star article; week 7 writes page 3
    // where week 8 only rebases its pictures.
    struct Case {
        int week;
        bool specialGameLastWeek;
        std::vector<QString> expected;
    } cases[] = {
        {20, false, {WritePage1LocalNews, WritePage2LeagueNews, RebasePage3Pictures, WriteColumnistPage, RebasePage5Pictures}},
        {20, true, {WritePage1LocalNews, RebasePage3Pictures, WriteColumnistPage, RebasePage5Pictures}},
        {58, false, {WriteAllStarArticle, WritePage1LocalNews, RebasePage3Pictures, WriteColumnistPage, RebasePage5Pictures}},
        {7, false, {WritePage1LocalNews, WritePage2LeagueNews, WritePreseasonPage3, WriteColumnistPage, RebasePage5Pictures}},
        {8, false, {WritePage1LocalNews, WritePage2LeagueNews, RebasePage3Pictures, WriteColumnistPage, RebasePage5Pictures}},
    };
    for (const Case& c : cases) {
        NewsLeague league("Boston", c.week);
        league.AddTeam("Boston", {{"FaithPrez", 50}, {"FaithPopu", 50}, {"FaithPlayer", 50}});
        // A flagged game of another week must not count.
        league.AddGame(1, c.week, "Boston", "Calgary", false, {{"Semaine", 1}});
        // The game that decides: for week 20 it is played in week 19, and Semaine is 1 only in the
        // flagged case.
        league.AddGame(2, c.week - 1, "Boston", "Calgary", true, {{"Semaine", c.specialGameLastWeek ? 1 : 0}});
        // A second game of the same week without the flag, so in the flagged case one marked game
        // among several has to be enough.
        league.AddGame(3, c.week - 1, "Calgary", "Boston", true, {{"Semaine", 0}});
        RecordedSteps steps;
        ProceedWeek();
        EXPECT_EQ(steps.calls, c.expected) << "week " << c.week << (c.specialGameLastWeek ? " with a flagged game" : "");
    }
}

TEST(NewsStepOrdinaryTurn, PageTwoNotGeneratedKeepsItsStoriesWithRepointedPictures)
{
    // Two different reasons for page 2 not being generated: week 58 itself, and in week 20 a
    // flagged game in week 19. Both must end in the same repair of the pictures.
    for (int week : {58, 20}) {
        NewsLeague league("Boston", week);
        league.AddTeam("Boston");
        league.AddTeam("St.Louis");
        league.AddGoalie("Jean Portier", "Boston");
        league.AddSkater("Marc Vitesse", "St.Louis", "C");
        if (week == 20)
            league.AddGame(1, 19, "Boston", "St.Louis", true, {{"Semaine", 1}});
        // The stored paths name another league folder. Only the file name counts: a goalie's name
        // leads to his photo, a club's to its logo, and an unknown one to DUV.gif. "St.Louis.gif"
        // has a full stop inside the name, so only the last one may be taken as the start of the
        // extension.
        league.SetRow(2, 1, NewsLeague::Old(2, 1), "C:\\Ligue\\Images\\Joueurs\\Jean Portier.jpg");
        league.SetRow(2, 2, NewsLeague::Old(2, 2), "C:\\Ligue\\Images\\Logos\\St.Louis.gif");
        league.SetRow(2, 3, NewsLeague::Old(2, 3), "C:\\Ligue\\Images\\Autres\\Inconnu.jpg");
        // With fakes in place no step touches page 2, so the new pictures can only come from
        // ProceedWeek's own repair.
        RecordedSteps steps;
        ScriptedRandom noDraw;  // page 1 has no blank row: no filler draw
        ProceedWeek();
        EXPECT_EQ(league.Picture(2, 1), league.Photo("Jean Portier.jpg")) << week;
        EXPECT_EQ(league.Picture(2, 2), league.Logo("St.Louis.gif")) << week;
        EXPECT_EQ(league.Picture(2, 3), league.Logo("DUV.gif")) << week;
        for (int row = 1; row <= 3; ++row) {
            EXPECT_EQ(league.Headline(2, row), NewsLeague::Old(2, row));
            EXPECT_EQ(league.Priority(2, row), 3);
        }
    }
}

TEST(NewsStepPictures, PageTwoPictureNamesAreReadAndKeptInsideTheImagesFolder)
{
    NewsLeague league("Boston", 58);
    league.AddTeam("Boston");
    league.AddSkater("Ovide Lalonde", "Boston", "D");
    // The name runs from the last backslash to the extension and is then looked up in the league.
    // "Boston.bmp" becomes "Boston.gif", as the extension comes from the kind of picture found. A
    // forward slash does not separate, so "../../etc/passwd" is taken whole, matches nobody and
    // gives the league logo, as an empty name does.
    struct Case { const char* stored; QString expected; } cases[] = {
        {"Ovide Lalonde.jpg", league.Photo("Ovide Lalonde.jpg")},  // no "\": read from the start
        {"D:\\x\\Boston.bmp", league.Logo("Boston.gif")},
        {"D:\\x\\..\\..\\Boston.gif", league.Logo("Boston.gif")},
        {"D:\\x\\../../etc/passwd.jpg", league.Logo("DUV.gif")},
        {"D:\\x\\.gif", league.Logo("DUV.gif")},
        {"", league.Logo("DUV.gif")},
    };
    for (const Case& c : cases) {
        league.SetRow(2, 1, "x", QString::fromUtf8(c.stored));
        FixPageTwoPictures();
        EXPECT_EQ(league.Picture(2, 1), c.expected) << c.stored;
    }
    // A club key that could climb out of the folder never becomes a path.
    league.AddTeam("../Boston");
    league.SetRow(2, 1, "x", "D:\\x\\../Boston.gif");
    FixPageTwoPictures();
    EXPECT_EQ(league.Picture(2, 1), league.Logo("DUV.gif"));
}

TEST(NewsStepFirstTurn, CaptainNameThatIsNotAFileNameGetsTheLeagueLogo)
{
    FirstTurn league(5);
    // The captain's photo path is made from his name, so a name holding "..\" would lead out of
    // the images folder; row 3 must show the league logo instead.
    league.Update("tblResponsabilites", {{"Capitaine", "..\\..\\x"}}, "Equipe = ?", {"Boston"});
    ProceedWeek();
    EXPECT_EQ(league.Picture(1, 3), league.Logo("DUV.gif"));
}

TEST(NewsStepRegistry, EveryPageStepIsRegisteredAtStartUp)
{
    namespace S = NewsPageSteps;
    // The list also fixes the order of the names, which the two comparisons with
    // MissingNewsPageSteps below rely on.
    ASSERT_EQ(NewsPageStepNames(), (QStringList{S::WriteAllStarArticle, S::WritePage1LocalNews, S::WritePage2LeagueNews,
                                                S::RebasePage3Pictures, S::WritePreseasonPage3, S::WriteColumnistPage,
                                                S::RebasePage5Pictures}));
    // Only the subsystems' own registrations count, not a fake another test left.
    for (const QString& name : NewsPageStepNames())
        RegisterNewsPageStep(name, {});
    // An empty function counts as no step at all, so after the loop every name must be reported
    // missing.
    EXPECT_EQ(MissingNewsPageSteps(), NewsPageStepNames());
    // Fills the registry again, which both proves the real registrations and leaves the steps in
    // place for the tests that follow.
    RegisterAllScreens();
    EXPECT_EQ(MissingNewsPageSteps(), QStringList{});
}

// A page-1 step that fails leaves its rows free, never last week's stories: the week's event news
// and the fillers take them as they take any free row. In the all-star week the selections' step
// owns rows 1 and 2, and page 1's own step row 3.
TEST(NewsStepOrdinaryTurn, AFailedPageOneStepLeavesItsRowsToTheWeeksNews)
{
    struct Case {
        int week;
        QString failing;
        QList<int> rows;
        QString told;
    } cases[] = {
        {20, NewsPageSteps::WritePage1LocalNews, {1, 2, 3}, "La page 1 du journal de cette semaine n'a pas pu être écrite."},
        {58, NewsPageSteps::WriteAllStarArticle, {1, 2},
         "Les articles 1 et 2 de la page 1 du journal de cette semaine n'ont pas pu être écrits."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.week);
        NewsLeague league("Boston", c.week);
        league.AddTeam("Boston");
        RecordedSteps steps;
        // Stands in for a page 1 step that works, leaving rows 1 and 2 alone in week 58. In week
        // 20 the failing step below has the same name and replaces it at once; in week 58 both
        // stay registered.
        RegisterNewsPageStep(NewsPageSteps::WritePage1LocalNews, [&] {
            for (int row = 1; row <= 3; ++row)
                if (c.week != 58 || row == 3)
                    league.SetRow(1, row, "écrit par la page 1");
        });
        // Writes a row before it throws, so that an undo that did not happen would be seen as
        // "écrit puis annulé" in row 1.
        RegisterNewsPageStep(c.failing, [&] {
            league.SetRow(1, 1, "écrit puis annulé");
            throw DbError("panne");
        });
        std::vector<NewsPageFault> faults;
        try {
            ProceedWeek();
        } catch (const NewsPageFailure& e) {
            faults = e.Faults();
        }
        // The faults are indexed just below, so the test must stop here if ProceedWeek threw
        // nothing.
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(faults[0].told, c.told);
        EXPECT_EQ(faults[0].cause, "panne");
        for (int row = 1; row <= 3; ++row) {
            const QString headline = league.Headline(1, row);
            // A freed row may hold whatever the filler chose; it must only differ from last week's
            // story and from the undone one, and not be blank. In week 58 row 3 belongs to the
            // step that worked and keeps its text.
            if (c.rows.contains(row)) {
                EXPECT_NE(headline, NewsLeague::Old(1, row)) << row;
                EXPECT_NE(headline, "écrit puis annulé") << row;
                EXPECT_FALSE(headline.trimmed().isEmpty()) << row << ": the week's filler takes the free row";
            } else {
                EXPECT_EQ(headline, "écrit par la page 1") << row;
            }
        }
        // The sequence went on to its last step in spite of the failure on page 1.
        EXPECT_EQ(steps.calls.back(), NewsPageSteps::RebasePage5Pictures);
    }
}

}  // namespace

namespace {

// The write transactions the league file has counted in its header so far.
int NewsStepWriteTransactions() { return LeagueConnection()->Scalar(QStringLiteral("PRAGMA application_id")).toInt(); }

}  // namespace

// The week's pages are one change on the disk: each step writes in a savepoint of it, so a step
// that fails is undone alone and the pages of the others are kept. What the failed step writes is
// left empty rather than showing last week's: the stories of a page (page 2's free rows then say
// that the article is missing, as the event news marks every free row of it), or the pictures of a
// page whose texts came with the league. Each failure is told, and a failed emptying is said.
TEST(NewsStepOrdinaryTurn, TheWeeksPagesAreOneTransactionAndAFailingStepLeavesItsPartEmpty)
{
    namespace S = NewsPageSteps;
    // Steps in running order with the page each one writes. The cases refer to them by index from
    // 0, so {1, 3} means that the steps of pages 2 and 4 fail.
    const std::vector<std::pair<QString, int>> steps = {{S::WritePage1LocalNews, 1}, {S::WritePage2LeagueNews, 2},
                                                        {S::RebasePage3Pictures, 3}, {S::WriteColumnistPage, 4},
                                                        {S::RebasePage5Pictures, 5}};
    const QString page2 = QStringLiteral("La page 2 du journal de cette semaine n'a pas pu être écrite.");
    const QString page3 = QStringLiteral("Les photos de la page 3 du journal de cette semaine n'ont pas pu être mises en place.");
    const QString page4 = QStringLiteral("La page 4 du journal de cette semaine n'a pas pu être écrite.");
    const QString lastWeeks = QStringLiteral(" Ce qui y est montré date de la semaine dernière.");
    enum class Left { Empty, NoPictures, Missing, LastWeeks };  // how a failed step's page is left
    // `left` lists only the pages that are not as their step wrote them, and `told` has one
    // sentence per fault in page order. With an unreadable schedule no step fails, yet page 2 is
    // marked missing and told, because the choice to run its step could not be made.
    struct Case {
        std::vector<int> failing;  // indexes in `steps`
        bool emptyingRefused = false;  // the emptying of page 4 fails
        bool scheduleUnreadable = false;  // whether page 2 is this week's cannot be read
        std::map<int, Left> left;
        QStringList told;
    } cases[] = {
        {{}, false, false, {}, {}},
        {{3}, false, false, {{4, Left::Empty}}, {page4}},
        {{2}, false, false, {{3, Left::NoPictures}}, {page3}},
        {{1, 3}, false, false, {{2, Left::Missing}, {4, Left::Empty}}, {page2, page4}},
        {{3}, true, false, {{4, Left::LastWeeks}}, {page4 + lastWeeks}},
        {{}, false, true, {{2, Left::Missing}}, {page2}},
    };
    for (const Case& c : cases) {
        NewsLeague league("Boston", 20);
        league.AddTeam("Boston");
        // The trigger refuses just the blank headline on page 4, so the step's own write gets
        // through and only the later emptying fails. The undone step then leaves last week's
        // stories, and the message says so.
        if (c.emptyingRefused)
            LeagueConnection()->Exec(QStringLiteral(
                "CREATE TRIGGER noEmptying BEFORE UPDATE ON tblHeadlines WHEN NEW.Page = 4 AND NEW.Headline = ' ' "
                "BEGIN SELECT RAISE(ABORT, 'vidage refusé'); END"));
        if (c.scheduleUnreadable)
            LeagueConnection()->Exec(QStringLiteral("DROP TABLE tblSchedule"));
        // Counted as the desk's connection counts them (the league goes with the case).
        LeagueConnection()->CountWriteTransactions();
        SCOPED_TRACE(testing::Message() << "failing steps " << testing::PrintToString(c.failing)
                                        << (c.emptyingRefused ? ", emptying refused" : "")
                                        << (c.scheduleUnreadable ? ", schedule unreadable" : ""));
        RecordedSteps recorded;
        for (size_t i = 0; i < steps.size(); ++i) {
            const bool fails = std::find(c.failing.begin(), c.failing.end(), int(i)) != c.failing.end();
            const auto& [name, page] = steps[i];
            // The copies `page = page` and `name = name` are needed: C++17 does not let a lambda
            // capture a structured binding by its plain name, and the step runs after this pass of
            // the loop is over.
            RegisterNewsPageStep(name, [&league, page = page, fails, name = name] {
                // Both rows are written before the throw, so a partial undo would leave one of
                // them behind.
                league.SetRow(page, 1, QStringLiteral("écrit par ") + name);
                league.SetRow(page, 2, QStringLiteral("écrit aussi par ") + name);
                if (fails)
                    throw DbError(QStringLiteral("panne de ") + name);
            });
        }
        // Page 1's step fails in none of these cases and its rows are not blank, so no filler has
        // to be drawn.
        ScriptedRandom noDraw;
        // Read after all the setup, which writes too; the fakes have been registered but have not
        // yet written anything.
        const int before = NewsStepWriteTransactions();
        QStringList told;
        try {
            ProceedWeek();
        } catch (const NewsPageFailure& e) {
            for (const NewsPageFault& fault : e.Faults())
                told << fault.told;
            // The exception's own message is the cause of the first fault, for callers that show a
            // single error.
            EXPECT_EQ(e.message(), e.Faults().front().cause);
        }
        // The count goes up by one whether no step, one step or two fail: undoing a savepoint and
        // blanking a page stay inside the same transaction.
        EXPECT_EQ(NewsStepWriteTransactions(), before + 1) << "one write transaction for the week";
        EXPECT_EQ(told, c.told);
        for (const auto& [name, page] : steps) {
            SCOPED_TRACE(testing::Message() << "page " << page);
            const auto left = c.left.find(page);
            if (left == c.left.end()) {
                EXPECT_EQ(league.Headline(page, 1), QStringLiteral("écrit par ") + name);
                EXPECT_EQ(league.Headline(page, 2), QStringLiteral("écrit aussi par ") + name);
                continue;
            }
            if (left->second == Left::Empty) {
                // Three rows of four fields, with blanks for the texts and the picture and 0 for
                // the priority.
                EXPECT_EQ(league.Page(page), QStringLiteral(" | | |0|").repeated(3));
                continue;
            }
            for (int row = 1; row <= 3; ++row) {
                const QString headline = league.Headline(page, row);
                // For NoPictures and LastWeeks the old headlines prove that the failed step's
                // writes to rows 1 and 2 were undone; for Missing all three rows carry the notice,
                // including row 3, which the step never touched.
                EXPECT_EQ(headline, left->second == Left::Missing ? kMissingHeadline : NewsLeague::Old(page, row)) << row;
                if (left->second == Left::NoPictures) {
                    EXPECT_EQ(league.Picture(page, row), " ") << row;
                }
            }
        }
    }
}

// A failure that cost the week's transaction itself (the engine rolls a whole transaction back on
// a full disk or an I/O error) ends the week's pages there: none of them is written, no later step
// runs outside the transaction, and the failure is told.
TEST(NewsStepOrdinaryTurn, AFailureThatLostTheWeeksTransactionWritesNoPage)
{
    NewsLeague league("Boston", 20);
    league.AddTeam("Boston");
    RecordedSteps recorded;
    // This step succeeds before the failure, and its row must still be lost with the transaction.
    RegisterNewsPageStep(NewsPageSteps::WritePage1LocalNews, [&] { league.SetRow(1, 1, "écrit"); });
    RegisterNewsPageStep(NewsPageSteps::WritePage2LeagueNews, [&] {
        league.SetRow(2, 1, "écrit");
        // Ends the transaction beneath ProceedWeek's savepoints, so there is nothing left to roll
        // back to when the exception arrives.
        LeagueConnection()->Exec(QStringLiteral("ROLLBACK"));  // as the engine does on a full disk
        throw DbError(QStringLiteral("disque plein"));
    });
    // If this step still ran, its write would be committed on its own, outside any transaction,
    // and page 3 would show "écrit" in the check below.
    RegisterNewsPageStep(NewsPageSteps::RebasePage3Pictures, [&] { league.SetRow(3, 1, "écrit"); });
    ScriptedRandom noDraw;
    try {
        ProceedWeek();
        ADD_FAILURE() << "no failure told";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("disque plein"));
    }
    // Two separate states must agree: whether a transaction is open, and the connection's count of
    // nested ones. A depth left above 0 would make the next transaction look like an inner one.
    EXPECT_FALSE(LeagueConnection()->InTransaction());
    EXPECT_EQ(LeagueConnection()->TransactionDepth(), 0);
    for (int page = 1; page <= 3; ++page)
        EXPECT_EQ(league.Headline(page, 1), NewsLeague::Old(page, 1)) << page;
}
