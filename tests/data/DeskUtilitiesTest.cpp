/*
 * Exercises the small services the screens share: sending music and effects, looking for files,
 * setting list tab stops, locking the main menus, and choosing portraits and other league
 * pictures. Several of them take their input from the global ::Run or leave their result there, so
 * the tests set a path or a flag first, make the call, then read ::Run or the recorded audio
 * events. One fixture gives them a temporary program folder with three sound files, the other a
 * menu bar of its own.
 */
#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/TabListBox.h"

#include "support/RecordingAudio.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

namespace {

using Verb = RecordingAudio::Verb;
using Event = RecordingAudio::Event;

// Creates the parent folders first, so a test can name a deep path directly. A failed ASSERT
// leaves only this helper: the test is marked as failed but its body goes on.
void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

class DeskUtilitiesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without a valid temporary folder the paths below would point elsewhere, so the setup
        // stops here.
        ASSERT_TRUE(dir.isValid());
        ::Run.AppFolder = QDir::toNativeSeparators(dir.path());
        touch(dir.filePath("Musique/Depart.mp3"));
        touch(dir.filePath("Musique/Trade.mp3"));
        touch(dir.filePath("Musique/Jingle.wav"));
    }

    // The way screens name their music: the program's folder, then a "\"-separated tail.
    QString stored(const QString& tail) const { return ::Run.AppFolder + tail; }
    // The form in which the recorder is expected to report files: a clean full path with forward
    // slashes, whatever form the screen used.
    QString native(const QString& rel) const { return QDir::cleanPath(dir.filePath(rel)); }

    QTemporaryDir dir;
    RecordingAudio audio;
};

TEST_F(DeskUtilitiesTest, EachOperationSendsItsVerbOnItsChannelWithTheResolvedFile)
{
    ::Run.MusicPath = stored("\\Musique\\Depart.mp3");
    ::Run.EffectPath = "\\Musique\\Jingle.wav";
    // The music path holds the program folder and the effect path only a tail that begins with a
    // backslash; both must resolve to a full path.
    PlayMusic();
    PlaySoundEffect();
    StopSoundEffect();
    StopMusic();

    // The order matters as much as the content: the list has to match the four calls one for one,
    // and a stop names its file just as a play does.
    const std::vector<Event> expected = {
        {Verb::Play, AudioChannel::Music, native("Musique/Depart.mp3")},
        {Verb::Play, AudioChannel::Effect, native("Musique/Jingle.wav")},
        {Verb::Stop, AudioChannel::Effect, native("Musique/Jingle.wav")},
        {Verb::Stop, AudioChannel::Music, native("Musique/Depart.mp3")},
    };
    EXPECT_EQ(audio.events(), expected);
}

TEST_F(DeskUtilitiesTest, StopMusicStopsTheFileNamedNowNotTheOneThatPlays)
{
    ::Run.MusicPath = stored("\\Musique\\Depart.mp3");
    PlayMusic();
    ::Run.MusicPath = stored("\\Musique\\Trade.mp3");
    // The path is read at the moment of the call, so the stop goes out for Trade.mp3 although
    // Depart.mp3 was started. A caller has to stop the old music before it changes the path.
    StopMusic();

    const std::vector<Event> expected = {
        {Verb::Play, AudioChannel::Music, native("Musique/Depart.mp3")},
        {Verb::Stop, AudioChannel::Music, native("Musique/Trade.mp3")},
    };
    EXPECT_EQ(audio.events(), expected);
}

TEST_F(DeskUtilitiesTest, NothingIsSentWithSoundOffOrForAFileThatIsNotThere)
{
    // Any message box would fail the test through the default scripted dialogs.
    struct Case {
        const char* what;
        bool soundOn;
        QString path;
    } cases[] = {
        {"sound off, file present", false, "\\Musique\\Depart.mp3"},
        {"sound off, file missing", false, "\\Musique\\Absent.mp3"},
        {"sound on, file missing", true, "\\Musique\\Absent.mp3"},
        {"sound on, empty path", true, ""},
        {"sound on, a folder", true, "\\Musique"},
    };
    // An empty path is left empty instead of going through stored(), which would turn it into the
    // program folder and test another case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::Run.SoundOn = c.soundOn;
        ::Run.MusicPath = c.path.isEmpty() ? c.path : stored(c.path);
        ::Run.EffectPath = ::Run.MusicPath;
        PlayMusic();
        StopMusic();
        PlaySoundEffect();
        StopSoundEffect();
        // The recorder is not emptied between cases, so an event from any of the four calls would
        // show here.
        EXPECT_TRUE(audio.events().empty());
    }
}

TEST_F(DeskUtilitiesTest, FileExistsFindsOnlyReadableFilesAndNeverCreatesOne)
{
    struct Case {
        const char* what;
        QString path;
        bool found;
    } cases[] = {
        {"stored path under the program's folder", "\\Musique\\Depart.mp3", true},
        {"the program's folder and a stored tail", stored("\\Musique\\Jingle.wav"), true},
        {"native path", native("Musique/Trade.mp3"), true},
        {"missing file", "\\Musique\\Absent.mp3", false},
        {"folder", "\\Musique", false},
        {"the program's folder itself", ::Run.AppFolder, false},
        {"empty text", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::Run.FileFound = !c.found;  // the previous result must be overwritten either way
        // The call's result is read from ::Run.FileFound, so a caller has to read it before the
        // next lookup replaces it.
        FileExists(c.path);
        EXPECT_EQ(::Run.FileFound, c.found);
    }
    // Looking for a missing file must not leave an empty one behind, as opening it for writing
    // would.
    EXPECT_FALSE(QFile::exists(native("Musique/Absent.mp3")));
}

TEST_F(DeskUtilitiesTest, TabStopsAreReplacedAllAtOnceAndOneEntrySetsOneStop)
{
    TabListBox list;
    // Two tabs make three columns, one more than the single stop set below can place.
    list.addItem("Nom\tC\t72");
    SetListTabStops(&list, {35, -98, 170});
    // The second call has to drop all three earlier stops. Had they been merged, column 1 would
    // still start at 35.
    SetListTabStops(&list, {60});
    EXPECT_EQ(list.tabStops(), std::vector<int>{60});

    const std::vector<TabColumn> cols = list.columnRects(0);
    ASSERT_EQ(cols.size(), 3u);
    // Stops are measured from where the text begins, not from the edge of the item, so the margin
    // is added before the converted 60 units.
    const int origin = list.visualItemRect(list.item(0)).left() + TabListBox::TextMargin;
    EXPECT_EQ(cols[1].rect.left(), origin + list.dluToPixels(60));
    EXPECT_FALSE(cols[1].flushRight);
    // Past the single stop, the column goes to the next default stop, never onto the previous text.
    EXPECT_GT(cols[2].rect.left(), cols[1].rect.right());

    SetListTabStops(nullptr, {10});  // no list: nothing to do, nothing breaks
}

class MainMenusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Menus made by the bar and menus made elsewhere and added to it are both found.
        for (const QString& name : MainMenuNames()) {
            // The help menu belongs to the window and the others to the bar. Since the bar is
            // itself a child of the window, a search from the window reaches both kinds.
            QMenu* menu = name == "mnuHelp" ? new QMenu("Aide", &window) : bar.addMenu(name);
            menu->setObjectName(name);
            if (name == "mnuHelp")
                bar.addMenu(menu);
        }
        // A further menu outside the locked names, there to show that the lock leaves it alone.
        other = bar.addMenu("Fenêtres");
        other->setObjectName("mnuWindow");
        SetMainMenuBar(&bar);
    }
    void TearDown() override
    {
        // The bar is about to be destroyed with the fixture, so the utilities must let go of it
        // first.
        SetMainMenuBar(nullptr);
    }

    // Gives one entry for each locked name, in their order; a menu that cannot be found counts as
    // hidden. The action is asked rather than the menu, because QMenu::isVisible tells whether the
    // menu is open, not whether the bar shows it.
    std::vector<bool> visibility() const
    {
        std::vector<bool> v;
        for (const QString& name : MainMenuNames()) {
            QMenu* menu = window.findChild<QMenu*>(name);
            v.push_back(menu && menu->menuAction()->isVisible());
        }
        return v;
    }

    // The window has to be declared before the bar. Members are destroyed in reverse order, so the
    // bar goes first and detaches itself, and the window does not try to delete it.
    QWidget window;
    QMenuBar bar{&window};
    QMenu* other = nullptr;
};

TEST_F(MainMenusTest, HidingTwiceStaysBusyAndOneShowUndoesIt)
{
    const std::vector<bool> allShown(8, true), allHidden(8, false);
    ASSERT_EQ(visibility(), allShown);

    // The lock is a plain flag, not a count: after two hides, a single show must clear it and
    // bring the menus back.
    HideMainMenus();
    HideMainMenus();
    EXPECT_TRUE(::Run.BusyFlag);
    EXPECT_EQ(visibility(), allHidden);
    EXPECT_TRUE(other->menuAction()->isVisible()) << "only the eight top menus are locked";

    ShowMainMenus();
    EXPECT_FALSE(::Run.BusyFlag);
    EXPECT_EQ(visibility(), allShown);
}

TEST_F(MainMenusTest, WithoutAMainWindowOnlyTheFlagChanges)
{
    SetMainMenuBar(nullptr);
    HideMainMenus();
    EXPECT_TRUE(::Run.BusyFlag);
    // The menus still exist, but with no bar registered the call cannot reach them, so they stay
    // visible while the flag is set.
    EXPECT_EQ(visibility(), std::vector<bool>(8, true));
    ShowMainMenus();
    EXPECT_FALSE(::Run.BusyFlag);
}

TEST_F(DeskUtilitiesTest, PortraitIsThePlayersOwnElseTheGenericOneOfHisInitial)
{
    touch(native("Images/Joueurs/Alex Tremblay.jpg"));
    // Placed one folder above the portraits, exactly where "..\Secret" would lead. A lookup that
    // followed the name would find it and fail the case.
    touch(native("Images/Secret.jpg"));
    struct Case {
        QString nom;
        QString picture;
        bool found;
    } cases[] = {
        {"Alex Tremblay", "\\Images\\Joueurs\\Alex Tremblay.jpg", true},
        {"Alex Bouchard", "\\Images\\CustomJoueurs\\Joueur1.jpg", false},
        {"Zachary Roy", "\\Images\\CustomJoueurs\\Joueur26.jpg", false},
        // A name from the league file never reaches a file outside the players' pictures.
        {"..\\Secret", "\\Images\\Joueurs\\Player.jpg", false},
        {"M/Secret", "\\Images\\CustomJoueurs\\Joueur13.jpg", false},
        // An accented or small initial counts as its letter; no letter gives the default portrait.
        {"émile", "\\Images\\CustomJoueurs\\Joueur5.jpg", false},
        {"Émile Bouchard", "\\Images\\CustomJoueurs\\Joueur5.jpg", false},
        {"Łukasz", "\\Images\\CustomJoueurs\\Joueur12.jpg", false},
        {"zed", "\\Images\\CustomJoueurs\\Joueur26.jpg", false},
        {"Œuvray", "\\Images\\CustomJoueurs\\Joueur15.jpg", false},
        {"99 Gretzky", "\\Images\\Joueurs\\Player.jpg", false},
        {"", "\\Images\\Joueurs\\Player.jpg", false},
    };
    // The generic number is the place of the first letter in the alphabet: A gives 1, M 13, Z 26.
    // Accents and ligatures are reduced first, so É counts as E and gives 5, and Œ counts as O and
    // gives 15. FileFound is true only for the player's own picture.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nom.toStdString());
        ::Run.FileFound = !c.found;
        EXPECT_EQ(PortraitFallback(c.nom), c.picture);
        EXPECT_EQ(::Run.FileFound, c.found);
    }
}

TEST(LeaguePicture, ANameThatCouldLeaveItsFolderGivesTheFoldersGenericPicture)
{
    // A plain name is joined to its folder and ending as it stands, and the test creates no
    // picture, so the answer is a path and not proof of a file. A name with a slash, a colon or a
    // star gets its folder's substitute: for players the portrait of the initial (L gives 12) or
    // Player.jpg, DUV.gif for logos, Unknown.jpg for coaches, and an empty path for CustomGM.
    struct Case { QString folder, name, ending, picture; } cases[] = {
        {"Joueurs", "Luc Marois", ".jpg", "\\Images\\Joueurs\\Luc Marois.jpg"},
        {"Logos", "Boston.gif", "", "\\Images\\Logos\\Boston.gif"},
        {"Joueurs", "../../../../etc/passwd", ".jpg", "\\Images\\Joueurs\\Player.jpg"},
        {"Joueurs", "Luc\\..\\Marois", ".jpg", "\\Images\\CustomJoueurs\\Joueur12.jpg"},
        {"Logos", "..\\..\\Sauvegarde\\Ligue.mdb", "", "\\Images\\Logos\\DUV.gif"},
        {"Logos", "C:Boston", ".gif", "\\Images\\Logos\\DUV.gif"},
        {"Logos", "Bos*ton", ".gif", "\\Images\\Logos\\DUV.gif"},
        {"Coaches", "a/b", ".jpg", "\\Images\\Coaches\\Unknown.jpg"},
        {"CustomGM", "DG..\\..\\x", ".jpg", ""},
        {"GM", "Boston", ".jpg", "\\Images\\GM\\Boston.jpg"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LeaguePicture(c.folder, c.name, c.ending), c.picture) << c.name.toStdString();
}

}  // namespace
