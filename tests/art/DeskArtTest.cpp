// The desk's own picture set: every logo and bar the code names is in the shipped set, and the
// set fills the program folder's gaps without ever replacing a picture that is there.
#include "art/DeskArt.h"
#include "newspaper/frmCover.h"
#include "data/LeagueSchema.h"
#include "demo/DemoLeague.h"
#include "data/LeagueQuery.h"
#include "contracts/frmFinances.h"
#include "shell/frmLoad.h"
#include "platform/AnimatedPicture.h"
#include "platform/TabListBox.h"
#include "team/frmCoach.h"
#include "contracts/frmProcRep.h"
#include "team/frmDetermine.h"
#include "trades/frmLoterie.h"
#include "season/Bracket.h"
#include "desk/ShellServices.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedDialogs.h"
#include "TestLeague.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMovie>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace {

// Folders holding a player's, a coach's or a manager's own portrait, each with its fallback: there
// only the generic pictures are the desk's own.
const QStringList kDeskArtTestPortraitFolders{"Joueurs", "Coaches", "GM"};
// Paths relative to Images. The source scan keeps these few from the portrait folders and drops
// every other name found there, and a later test requires each of them to be named by the code.
const QStringList kDeskArtTestGeneric{"Joueurs/Player.jpg", "Joueurs/Vide.jpg", "Joueurs/CoachChoice.jpg",
                                      "Coaches/Unknown.jpg", "Coaches/Vacant.jpg"};

// Pictures whose name the code builds from a number or a word: the literal piece the sources hold
// and every picture it can name.
struct DeskArtTestTemplate {
    // A piece of source text to search for, in the form it has in the file. A backslash written
    // twice in the sources therefore appears four times here.
    const char* source;
    QStringList pictures;
};

// Both ends are included: the pattern Death%1.jpg from 1 to 5 gives Death1.jpg to Death5.jpg. A
// start above the end gives an empty list.
QStringList deskArtTestNumbered(const char* pattern, int from, int to)
{
    QStringList out;
    for (int n = from; n <= to; ++n)
        out << QString::fromUtf8(pattern).arg(n);
    return out;
}

const std::vector<DeskArtTestTemplate>& deskArtTestTemplates()
{
    // Built on the first call and kept, so later calls return the same list. When a numbered
    // picture is added or its range grows, the matching bounds here must follow, or the new
    // picture is not asked of the set.
    static const std::vector<DeskArtTestTemplate> templates = {
        {"\"Number%1.gif\"", deskArtTestNumbered("Images/Animations/Number%1.gif", 1, 4)},
        {"\\\\Images\\\\Journal\\\\Banner\")", deskArtTestNumbered("Images/Journal/Banner%1.jpg", 1, 119)},
        {"TradeDeadline\\\\TradeDeadline%1.jpg", deskArtTestNumbered("Images/Autres/TradeDeadline/TradeDeadline%1.jpg", 0, 4)},
        {"\"TradeHistory%1%2.jpg\"", [] {
             // All pairs of two numbers from 1 to 4, 16 pictures in all. The first arg() fills %1
             // and the second %2, so l = 2 and r = 3 give TradeHistory23.jpg.
             QStringList pictures;
             for (int l = 1; l <= 4; ++l)
                 for (int r = 1; r <= 4; ++r)
                     pictures << QStringLiteral("Images/Autres/TradeHistory/TradeHistory%1%2.jpg").arg(l).arg(r);
             return pictures;
         }()},
        {"FASignings\\\\FASignStart%1.jpg", deskArtTestNumbered("Images/Autres/FASignings/FASignStart%1.jpg", 1, 3)},
        {"\\\\Images\\\\Autres\\\\Death%1.jpg", deskArtTestNumbered("Images/Autres/Death%1.jpg", 1, 5)},
        {"\\\\Images\\\\Autres\\\\Voyage%1.jpg", deskArtTestNumbered("Images/Autres/Voyage%1.jpg", 0, 5)},
        {"\\\\Images\\\\Events\\\\%1.jpg", deskArtTestNumbered("Images/Events/%1.jpg", 1, 60)},
        {"\\\\Images\\\\Journal\\\\Zodiac\")", [] {
             // The names come from the cover's own function, so they cannot drift from it. mid(1)
             // drops the leading separator and the backslashes become slashes, which gives the
             // form used by the set.
             QStringList signs;
             for (int sign = 1; sign <= 12; ++sign)
                 signs << CoverZodiacPicture(sign).mid(1).replace(QLatin1Char('\\'), QLatin1Char('/'));
             return signs;
         }()},
    };
    return templates;
}

// The picture paths the sources name: literal names, a club's logo built from its key
// ("Images\\Logos\\" + club + ".gif") and the templates above.
QSet<QString> deskArtNamedPictures()
{
    // Works on source text, where each separator is two backslashes. The captures are the folder,
    // then the name with at most one subfolder, then the extension. Names holding a percent sign
    // do not match, which leaves the numbered ones to the templates.
    static const QRegularExpression literal(
        QStringLiteral(R"re(Images\\\\(\w+)\\\\((?:\w+\\\\)?[^"\\/%]+)\.(gif|jpg)")re"));
    // Catches a logo path joined from the folder, an expression for the club and an extension.
    // Only the extension is captured, since the club is known only when the program runs.
    static const QRegularExpression byClub(
        QStringLiteral(R"re(Images\\\\Logos\\\\"\)\s*\+\s*[\w.]+\s*\+\s*QStringLiteral\("\.(gif|jpg)"\))re"));
    QSet<QString> named;
    QDirIterator it(QStringLiteral(ORVALIS_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    // Gathers the text of every file, because the templates are looked up after the loop and may
    // sit in any of them.
    QString all;
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        all += text;
        for (auto m = literal.globalMatch(text); m.hasNext();) {
            const auto hit = m.next();
            // The captured name still has doubled backslashes, and each pair becomes one slash:
            // FASignings\\Name in Autres becomes Autres/FASignings/Name.jpg. All three parts are
            // filled in by one arg() call, so a captured text is never taken for a marker.
            const QString inFolder =
                QStringLiteral("%1/%2.%3").arg(hit.captured(1), QString(hit.captured(2)).replace("\\\\", "/"), hit.captured(3));
            // In the three portrait folders only the generic pictures pass: Joueurs/Player.jpg is
            // kept, any other name in Joueurs is dropped. Names from other folders are always
            // kept.
            if (!kDeskArtTestPortraitFolders.contains(hit.captured(1)) || kDeskArtTestGeneric.contains(inFolder))
                named << QStringLiteral("Images/") + inFolder;
        }
        for (auto m = byClub.globalMatch(text); m.hasNext();) {
            const QString ext = m.next().captured(1);
            // One match stands for every club, so each key is added with the extension found.
            // Repeats from several matches disappear in the set.
            for (const QString& key : TeamKeys())
                named << QStringLiteral("Images/Logos/%1.%2").arg(key, ext);
        }
    }
    for (const DeskArtTestTemplate& t : deskArtTestTemplates()) {
        // Ties each template to the sources: if the code that builds the name is reworded, this
        // fails and the entry must be brought up to date. EXPECT is used because a fatal ASSERT
        // cannot stand in a function that returns a value.
        EXPECT_TRUE(all.contains(QString::fromUtf8(t.source))) << t.source << " is no longer in the sources";
        for (const QString& picture : t.pictures)
            named << picture;
    }
    return named;
}

TEST(DeskArt, EveryPictureOfTheSetHasOnePath)
{
    const QStringList set = DeskPicturePaths();
    QSet<QString> seen;
    for (const QString& path : set) {
        EXPECT_FALSE(seen.contains(path)) << path.toStdString() << " is drawn twice";
        seen << path;
    }
}

TEST(DeskArt, EveryPictureTheCodeNamesIsShipped)
{
    const QSet<QString> named = deskArtNamedPictures();
    ASSERT_GE(named.size(), 90) << "the scan found the logos, moods and animations";
    // From the portrait folders the scan adds a name only when a source file spells it out, so
    // presence here means that the code still uses the fallback.
    for (const QString& generic : kDeskArtTestGeneric)
        EXPECT_TRUE(named.contains("Images/" + generic)) << generic.toStdString() << " is named by the code";
    const QStringList set = DeskPicturePaths();
    for (const QString& path : named) {
        EXPECT_TRUE(set.contains(path)) << path.toStdString() << " is not in the set";
        // Being listed and being loadable are separate conditions: the list could name a picture
        // that the resources do not hold. Neither check is fatal, so one run reports every missing
        // picture.
        const QImage shipped(QStringLiteral(":/art/") + path);
        EXPECT_FALSE(shipped.isNull()) << path.toStdString() << " is not in the resources";
    }
    // The league's own logo, named through a constant; the fallback portraits by initial.
    EXPECT_TRUE(set.contains("Images/Logos/DUV.gif"));
    // The comparison respects case, so both spellings of this logo have to be listed.
    EXPECT_TRUE(set.contains("Images/Logos/duv.gif"));
    for (int n = 1; n <= 26; ++n)
        EXPECT_TRUE(set.contains(QStringLiteral("Images/CustomJoueurs/Joueur%1.jpg").arg(n))) << n;
}

TEST(DeskArt, EveryNationalityTheCardsKnowHasItsFlag)
{
    // Reads the source of the cards, not the running function, because the test needs the whole
    // table of nationalities and not the answer for one of them.
    QFile f(QStringLiteral(ORVALIS_SOURCE_DIR "/src/cards/CardContent.cpp"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // Finds the function by a piece of its signature. If that wording changes, indexOf gives -1
    // and the fatal check stops the test.
    const int from = text.indexOf("CardFlagAnimation(const QString");
    ASSERT_GE(from, 0);
    // Cuts the text at the first closing brace standing alone at the start of a line. Indented
    // braces inside the function do not end it, so this relies on the source's layout.
    const QString table = text.mid(from, text.indexOf("\n}\n", from) - from);
    // Matches a pair of quoted strings in braces and keeps the first, which is the file name of
    // the flag without its extension. A pair starting with Canada leads to
    // Images/Animations/Canada.gif.
    static const QRegularExpression pair(QStringLiteral(R"re(\{"([^"]+)",\s*"[^"]*"\})re"));
    const QStringList set = DeskPicturePaths();
    int flags = 0;
    for (auto m = pair.globalMatch(table); m.hasNext(); ++flags) {
        const QString path = QStringLiteral("Images/Animations/%1.gif").arg(m.next().captured(1));
        EXPECT_TRUE(set.contains(path)) << path.toStdString();
    }
    // An exact total: a nationality added to the table needs this number raised. It also fails if
    // the pattern stops matching, when the loop above would have nothing to check.
    EXPECT_EQ(flags, 20);
}

// A club's logo names it as the playoff bracket does, and no two clubs share a code.
TEST(DeskArt, EveryLogoShowsTheBracketsCodeOfItsClub)
{
    QSet<QString> codes;
    for (const QString& key : TeamKeys()) {
        // The bracket's code is optional. value_or turns a missing one into an empty text, so a
        // club without a code shows up as a mismatch with its key.
        EXPECT_EQ(DeskLogoCode(key).toStdString(), BracketTeamCode(key).value_or(QString()).toStdString())
            << key.toStdString();
        codes.insert(DeskLogoCode(key));
    }
    EXPECT_EQ(TeamKeys().size(), 30);
    // The set drops repeats, so equal sizes mean that every code is different: two clubs sharing
    // one would leave 29 codes for 30 keys.
    EXPECT_EQ(codes.size(), TeamKeys().size());
}

TEST(DeskArt, AnimationsAreRealAnimatedGifs)
{
    for (const char* path : {"Images/Animations/Fax.gif", "Images/Mood/Content.gif", "Images/Animations/Load.gif",
                             "Images/Animations/Canada.gif"}) {
        // The format is named outright, so a file of another kind under a .gif name is not
        // accepted. The frame count is needed as well, since a GIF with one frame is still of a
        // format that supports animation.
        QImageReader reader(QStringLiteral(":/art/") + QLatin1String(path), "GIF");
        EXPECT_TRUE(reader.supportsAnimation()) << path;
        EXPECT_GT(reader.imageCount(), 1) << path;
    }
}

TEST(DeskArt, InstallingFillsTheGapsAndKeepsTheCommissionersPictures)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The picture already in place is plain text and not a valid GIF. The test thus shows that a
    // file's presence is enough for it to be kept, whatever it holds.
    const QString own = dir.filePath("Images/Logos/Montreal.gif");
    QDir().mkpath(QFileInfo(own).absolutePath());
    {
        // The inner block closes the file, and so writes its bytes out, before the installation
        // looks at the folder.
        QFile f(own);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("le logo du commissaire");
    }
    const int written = InstallDeskPictures(dir.path());
    // The return value counts the pictures written, so it is one less than the set: the logo put
    // there beforehand is passed over.
    EXPECT_EQ(written, DeskPicturePaths().size() - 1);
    QFile f(own);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("le logo du commissaire"));

    const QImage logo(dir.filePath("Images/Logos/NY Igloos.gif"), "GIF");
    EXPECT_EQ(logo.size(), QSize(120, 120)) << "a real GIF the desk can read";
    EXPECT_FALSE(QImage(dir.filePath("Images/Barres/Verte.jpg")).isNull());
    // Files copied out of Qt resources come out read-only, so write access has to be checked
    // separately from the content.
    EXPECT_TRUE(QFileInfo(dir.filePath("Images/Barres/Verte.jpg")).isWritable());
    EXPECT_EQ(InstallDeskPictures(dir.path()), 0) << "a second start writes nothing";
}

// Saves a screen's rendering under the build folder for a look (kept samples go to the artefacts).
QImage deskArtTestShot(QWidget* screen, const char* name)
{
    // Only grabs and saves: the caller must already have shown the screen and let its events run.
    const QImage shot = screen->grab().toImage();
    QDir().mkpath(QStringLiteral(ORVALIS_BINARY_DIR "/art-shots"));
    shot.save(QStringLiteral(ORVALIS_BINARY_DIR "/art-shots/%1.png").arg(QLatin1String(name)));
    return shot;
}

// Whether the box holds lettering (white or gold) over the dark background.
bool deskArtTestHasWords(const QImage& shot, const QRect& box)
{
    // Only the red channel is tested, as white and gold are both strong in it; 12 pixels above 170
    // are enough. The box is not clipped, so callers must pass one that lies inside the shot, and
    // the background must stay below that level.
    int light = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (qRed(shot.pixel(x, y)) > 170)
                ++light;
    return light >= 12;
}

TEST(DeskArtScreens, FinancesNamesEachLineInItsBackground)
{
    // Declared before everything else, so the league outlives the screen, which is closed and
    // deleted at the end of the test.
    TestLeague league;
    ScriptedDialogs dialogs;
    RecordingAudio audio;
    ::Run.UserTeam = QStringLiteral("Montreal");
    league.AddTeams({{"PrixBiere", 7.5}, {"PrixHotDog", 4.25}, {"PrixPopcorn", 5.0}, {"PrixRouge", 120.0},
                     {"PrixBlanc", 85.0}, {"PrixBleu", 55.0}, {"PrixConc", 12.5}, {"ActifInitial", 25000000.0},
                     {"RevBillets", 31250000.0}, {"Passif", 48000000.0}, {"Balance", -1250000.0}});
    // Must come before the screen is made, so that its background is there to be loaded.
    ASSERT_GT(InstallDeskPictures(league.folder()), 0);
    auto* screen = new frmFinances;
    screen->show();
    QApplication::processEvents();
    const QImage shot = deskArtTestShot(screen, "finances");
    ASSERT_EQ(shot.size(), QSize(687, 537));
    // Each price row's words sit left of its text box, each statement line's left of its amount,
    // and none of them under a label.
    for (int i = 0; i < 7; ++i) {
        // The words are searched from x = 6 to 3 pixels before the text box: with a left edge of
        // 200 the strip is 192 wide and ends at 197.
        const QRect box = screen->Text[i]->geometry();
        EXPECT_TRUE(deskArtTestHasWords(shot, QRect(6, box.top(), box.left() - 8, box.height()))) << "price " << i;
    }
    for (int i = 0; i < 15; ++i) {
        const QRect amount = screen->StatementLabel[i]->geometry();
        // The statement's words start at x = 376 and the strip ends 5 pixels before the amount:
        // for an amount at x = 560 it covers 376 to 555.
        const QRect words(376, amount.top(), amount.left() - 380, amount.height());
        EXPECT_TRUE(deskArtTestHasWords(shot, words)) << "statement " << i;
        // Compares positions and not pixels: every rank label must stay clear of every line's
        // words, since a label laid there could cover them.
        for (const QLabel* rank : screen->RankLabel)
            EXPECT_FALSE(rank->geometry().intersects(words)) << "statement " << i << " under " << rank->objectName().toStdString();
    }
    screen->close();
    delete screen;
}

TEST(DeskArtScreens, CoachingStaffTitlesEveryColumnOverItsZone)
{
    TestLeague league;
    ScriptedDialogs dialogs;
    RecordingAudio audio;
    ::Run.UserTeam = QStringLiteral("Montreal");
    league.AddTeams();
    ASSERT_GT(InstallDeskPictures(league.folder()), 0);
    auto* screen = new frmCoach;
    screen->show();
    QApplication::processEvents();
    const QImage shot = deskArtTestShot(screen, "coach");
    // Every column zone of both lists lies over a drawn title that starts at the zone's left,
    // where the list draws the column's values.
    for (const auto* zones : {&screen->StaffZones, &screen->CandidateZones})
        for (const QLabel* zone : *zones) {
            const QRect z = zone->geometry();
            EXPECT_TRUE(deskArtTestHasWords(shot, z)) << zone->objectName().toStdString();
            // Starts one past the right edge, meaning nothing found yet, and the outer loop stops
            // at the first column with a light pixel. The inner loop may run on, but it only
            // stores the same x again.
            int first = z.right() + 1;
            for (int x = z.left(); x <= z.right() && first > z.right(); ++x)
                for (int y = z.top(); y <= z.bottom(); ++y)
                    if (qRed(shot.pixel(x, y)) > 170)
                        first = x;
            // The title may begin at most 7 pixels into its zone. With a zone starting at x = 100,
            // lettering first met at 106 passes and at 108 fails.
            EXPECT_LE(first - z.left(), 7) << zone->objectName().toStdString();
        }
    screen->close();
    delete screen;
}

TEST(DeskArtScreens, FinalRosterNamesEachCounterUnderIt)
{
    TestLeague league;
    ScriptedDialogs dialogs;
    RecordingAudio audio;
    ::Run.UserTeam = QStringLiteral("Montreal");
    league.AddTeams();
    league.AddGoalie("Gardien Un", "Montreal");
    league.AddGoalie("Gardien Deux", "Montreal");
    // The running count of tblJoueurs is added to each name so that the two D entries do not end
    // up with the same one.
    for (const char* pos : {"C", "LW", "RW", "D", "D"})
        league.AddSkater(QStringLiteral("Joueur %1").arg(QLatin1String(pos)) + QString::number(league.Count("tblJoueurs")),
                         "Montreal", pos);
    ASSERT_GT(InstallDeskPictures(league.folder()), 0);
    ::Run.WaitFlag = true;
    auto* screen = new frmDetermine;
    screen->show();
    QApplication::processEvents();
    const QImage shot = deskArtTestShot(screen, "roster-counters");
    // Dark lettering on the paper right under each counter, above the lists.
    for (const QLabel* counter : {screen->Label3, screen->Label4, screen->Label5, screen->Label6}) {
        // The strip starts 2 pixels under the counter and ends 3 above the list. With the
        // counter's bottom at 100 and the list at 140 it is 36 high and covers rows 102 to 137.
        const QRect under(counter->x(), counter->geometry().bottom() + 2, counter->width(),
                          screen->List1->y() - counter->geometry().bottom() - 4);
        // Counted here and not with deskArtTestHasWords, which looks for light lettering and would
        // take the paper itself for words.
        int ink = 0;
        for (int y = under.top(); y <= under.bottom(); ++y)
            for (int x = under.left(); x <= under.right(); ++x)
                if (qGray(shot.pixel(x, y)) < 100)
                    ++ink;
        EXPECT_GE(ink, 12) << counter->objectName().toStdString();
    }
    screen->close();
    delete screen;
}

TEST(DeskArtScreens, BothLotteriesCarryTheirTitleAboveTheFirstName)
{
    TestLeague league;
    ScriptedDialogs dialogs;
    RecordingAudio audio;
    ::Run.UserTeam = QStringLiteral("Montreal");
    league.AddTeams();
    ASSERT_GT(InstallDeskPictures(league.folder()), 0);
    for (const bool initial : {false, true}) {
        // The two classes differ, so one branch is cast to the shared base to give the conditional
        // a common type; the other pointer then converts by itself.
        LotteryScreen* screen = initial ? static_cast<LotteryScreen*>(new frmLoterieDraft) : new frmLoterie;
        screen->show();
        QApplication::processEvents();
        const QImage shot = deskArtTestShot(screen, initial ? "lottery-initial" : "lottery");
        const QLabel* first = screen->Label[0];
        // The positions below are meant relative to a name that is really shown, so an empty first
        // label ends the test.
        ASSERT_FALSE(first->text().isEmpty());
        // Gold lettering across the band above the first name, over the name's own column too,
        // and nothing of it left under that name.
        EXPECT_TRUE(deskArtTestHasWords(shot, QRect(first->x(), 8, first->width(), first->y() - 16)));
        // The title must also reach into the 200 pixels to the right of the name's column, so one
        // drawn only above the names would not pass. Both boxes cover the rows from 8 to 9 above
        // the name.
        EXPECT_TRUE(deskArtTestHasWords(shot, QRect(first->x() + first->width(), 8, 200, first->y() - 16)));
        // With the first name at y = 43, the lowest position allowed, the band searched above it
        // is still 27 rows high.
        EXPECT_GT(first->y(), 42);
        screen->close();
        delete screen;
    }
}

TEST(DeskArtScreens, SplashFramePlaysTheLoadingAnimation)
{
    TestLeague league;
    ScriptedDialogs dialogs;
    RecordingAudio audio;
    ::Run.UserTeam = QStringLiteral("Montreal");
    ASSERT_GT(InstallDeskPictures(league.folder()), 0);
    auto* screen = new frmLoad;
    screen->show();
    QApplication::processEvents();
    deskArtTestShot(screen, "splash");
    EXPECT_FALSE(screen->WebBrowser1->isBlank());
    // Fatal, because the next line reads the movie. A frame count above 1 shows that an animation
    // is loaded and not a still picture.
    ASSERT_NE(screen->WebBrowser1->movie(), nullptr);
    EXPECT_GT(screen->WebBrowser1->movie()->frameCount(), 1);
    screen->close();
    delete screen;
}

// The demo league in week 20: the screens whose background pictures carry their words, as the
// manager sees them.
TEST(DeskArtScreens, DemoLeagueShowsTheWordsOfItsBackgrounds)
{
    TestLeague league;
    ScriptedDialogs dialogs;
    RecordingAudio audio;
    // The only setup in this test: it calls neither AddTeams nor InstallDeskPictures itself, so
    // the clubs and the pictures on screen must come with the demo league.
    ASSERT_EQ(league.UseDemoLeague(QStringLiteral("cle-demo-art")), QString());

    auto* finances = new frmFinances;
    finances->show();
    QApplication::processEvents();
    const QImage shot = deskArtTestShot(finances, "demo-finances");
    // A fixed box of 120 by 24 beside the first price. This is a spot check; every line of the
    // screen is covered by the finances test above.
    EXPECT_TRUE(deskArtTestHasWords(shot, QRect(6, finances->Text[0]->y(), 120, 24)));
    EXPECT_FALSE(finances->StatementLabel[1]->text().isEmpty());
    finances->close();
    delete finances;

    auto* coach = new frmCoach;
    coach->show();
    QApplication::processEvents();
    const QImage coachShot = deskArtTestShot(coach, "demo-coach");
    EXPECT_TRUE(deskArtTestHasWords(coachShot, coach->StaffZones[0]->geometry()));
    EXPECT_EQ(coach->List1->count(), 6);
    coach->close();
    delete coach;

    // The next draft: each share list's title in dark lettering on the white above it.
    auto* draft = new frmProcRep;
    draft->show();
    QApplication::processEvents();
    const QImage draftShot = deskArtTestShot(draft, "demo-procrep");
    for (const QListWidget* list : {draft->List3, draft->List4}) {
        int ink = 0;
        // Covers rows 26 to 5 above the list and only the left half of its width, where the title
        // begins. The lettering is dark on white, so dark pixels are counted.
        for (int y = list->y() - 26; y < list->y() - 4; ++y)
            for (int x = list->x(); x < list->x() + list->width() / 2; ++x)
                if (qGray(draftShot.pixel(x, y)) < 100)
                    ++ink;
        EXPECT_GE(ink, 40) << list->objectName().toStdString();
        EXPECT_GT(list->count(), 0) << list->objectName().toStdString();
    }
    draft->close();
    delete draft;

    auto* lottery = new frmLoterie;
    lottery->show();
    QApplication::processEvents();
    const QImage lotteryShot = deskArtTestShot(lottery, "demo-lottery");
    EXPECT_TRUE(deskArtTestHasWords(lotteryShot, QRect(lottery->Label[0]->x(), 8, 200, lottery->Label[0]->y() - 16)));
    // Index 29 is the thirtieth place, so with 30 clubs the lottery must have filled its list to
    // the end.
    EXPECT_FALSE(lottery->Label[29]->text().isEmpty());
    lottery->close();
    delete lottery;
}

}  // namespace
