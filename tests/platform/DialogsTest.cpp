/*
 * Checks message boxes, file dialogs and the opening of addresses, with nobody there to answer.
 * Most tests queue answers in a ScriptedDialogs before the call that shows a dialog, then look at
 * what it recorded. The test of the real Qt box takes the installed handler away for a moment and
 * presses a button from a timer. The desktop tests swap the URL opener for one that records, so
 * nothing is launched.
 */
#include "platform/Desktop.h"
#include "platform/Dialogs.h"

#include "support/ScriptedDialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

namespace {

TEST(ScriptedDialogsTest, BoxesAreAnsweredInOrderAndRecorded)
{
    ScriptedDialogs dialogs;
    // The title and text are optional: the second expectation gives only an answer and accepts the
    // box whatever it says.
    dialogs.expectBox(MsgAnswer::Yes, "Confirmation Échange", "Voulez-vous vraiment ?\r\nC'est définitif.")
        .expectBox(MsgAnswer::Cancel);

    EXPECT_EQ(MsgBox("Voulez-vous vraiment ?\r\nC'est définitif.", MsgButtons::YesNo, "Confirmation Échange"),
              MsgAnswer::Yes);
    EXPECT_EQ(MsgBox("Sauvegarder ?", MsgButtons::YesNoCancel, "Confirmation", MsgIcon::Question),
              MsgAnswer::Cancel);

    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[0].title, "Confirmation Échange");
    EXPECT_EQ(dialogs.shown()[0].text, "Voulez-vous vraiment ?\r\nC'est définitif.");
    EXPECT_EQ(dialogs.shown()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(dialogs.shown()[1].icon, MsgIcon::Question);
    EXPECT_TRUE(dialogs.allAnswered());
}

// With nothing queued, a box still has to return, so it gets the answer that commits to least: No
// for YesNo, Cancel for YesNoCancel, and OK where that is the only button. The local scripted
// object gives each case an empty queue and a record of its own.
TEST(ScriptedDialogsTest, AnUnexpectedBoxFailsTheTestAndGetsTheSafeAnswer)
{
    struct Case {
        MsgButtons buttons;
        MsgAnswer safe;
    } cases[] = {{MsgButtons::OK, MsgAnswer::OK}, {MsgButtons::YesNo, MsgAnswer::No},
                 {MsgButtons::YesNoCancel, MsgAnswer::Cancel}};
    for (const Case& c : cases) {
        ScriptedDialogs dialogs;
        MsgAnswer answer = MsgAnswer::Yes;
        // The macro catches the failure that the unexpected box raises and demands exactly one, so
        // this test itself passes.
        EXPECT_NONFATAL_FAILURE(answer = MsgBox("Quitter ?", c.buttons, "Confirmation"),
                                "Unexpected message box titled \"Confirmation\"");
        EXPECT_EQ(answer, c.safe);
        EXPECT_EQ(dialogs.shown().size(), 1u);
    }
}

void showBoxUnderAnotherTitle()
{
    ScriptedDialogs dialogs;
    dialogs.expectBox(MsgAnswer::OK, "Erreur Ouverture");
    MsgBox("Fichier introuvable", MsgButtons::OK, "Erreur Échange");
}

// The failure is raised when the scripted object is destroyed with its answer unused. That object
// therefore has to live and die inside this function, within the statement the caller's macro
// watches.
void expectBoxNeverShown()
{
    ScriptedDialogs dialogs;
    dialogs.expectBox(MsgAnswer::OK);
}

TEST(ScriptedDialogsTest, AWrongTitleOrABoxNeverShownFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(showBoxUnderAnotherTitle(), "title of a message box");
    EXPECT_NONFATAL_FAILURE(expectBoxNeverShown(), "never shown");
}

TEST(ScriptedDialogsTest, TheFileDialogGivesTheScriptedChoiceAndACancelIsNoName)
{
    ScriptedDialogs dialogs;
    dialogs.expectFile(QString("/ligues/Ligue.mdb"), "Charger une partie...").expectFile(std::nullopt);

    const auto chosen = OpenFileDialog("Charger une partie...", "Fichiers Quillmere MultiJoueur (*.mdb)|*.mdb",
                                       "/ligues/Sauvegarde/*.mdb", true);
    EXPECT_EQ(chosen, std::optional<QString>("/ligues/Ligue.mdb"));
    EXPECT_EQ(OpenFileDialog("Charger", "Tout|*.*", "", false), std::nullopt);

    ASSERT_EQ(dialogs.fileDialogs().size(), 2u);
    EXPECT_TRUE(dialogs.fileDialogs()[0].mustExist);
    EXPECT_EQ(dialogs.fileDialogs()[0].initialName, "/ligues/Sauvegarde/*.mdb");
    // The inner comparison must hold: a result other than no name would add a second failure, and
    // the macro accepts only one.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(OpenFileDialog("Autre", "", "", true), std::nullopt),
                            "Unexpected file dialog");
}

TEST(QtDialogsTest, TheRealBoxShowsTheLinesAndReturnsTheButtonPressed)
{
    // Without a handler MsgBox shows a real QMessageBox. The previous handler is kept and put back
    // straight after, for the tests that follow.
    DialogHandler* scripted = SetDialogHandler(nullptr);
    QString shownText, shownTitle;
    int buttonCount = 0;
    // MsgBox blocks until the box is answered, so the click is queued first. The timer fires once
    // the box runs its own event loop, and clicking No there lets MsgBox return.
    QTimer::singleShot(0, [&] {
        QMessageBox* box = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible())
                box = b;
        ASSERT_NE(box, nullptr);
        shownText = box->text();
        shownTitle = box->windowTitle();
        buttonCount = int(box->buttons().size());
        box->button(QMessageBox::No)->click();
    });
    const MsgAnswer answer = MsgBox("Première ligne\r\nDeuxième ligne", MsgButtons::YesNo, "Confirmation");
    SetDialogHandler(scripted);

    EXPECT_EQ(answer, MsgAnswer::No);
    EXPECT_EQ(shownText, "Première ligne\nDeuxième ligne");
    EXPECT_EQ(shownTitle, "Confirmation");
    EXPECT_EQ(buttonCount, 2);
}

TEST(DialogTextsTest, FiltersAndLinesAreTranslatedForQt)
{
    EXPECT_EQ(QtFileFilter("Fichiers Quillmere MultiJoueur (*.mdb)|*.mdb"), "Fichiers Quillmere MultiJoueur (*.mdb)");
    // Names and patterns alternate between bars. Qt wants the patterns in parentheses, separated
    // by spaces, with ";;" between filters. In "Tout (*.*)|*.*" the name already shows its
    // pattern, which is not added twice.
    EXPECT_EQ(QtFileFilter("Images|*.jpg;*.gif|Tout (*.*)|*.*"), "Images (*.jpg *.gif);;Tout (*.*)");
    EXPECT_EQ(MessageLines("Un\r\nDeux\rTrois"), "Un\nDeux\nTrois");
}

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The opener reads openerSucceeds at each call, so a test can make it fail halfway
        // through.
        previous = SetUrlOpener([this](const QUrl& url) {
            opened.push_back(url);
            return openerSucceeds;
        });
    }
    // The recording opener captures this fixture and must not stay installed after it is gone.
    void TearDown() override { SetUrlOpener(previous); }

    UrlOpener previous;
    std::vector<QUrl> opened;
    bool openerSucceeds = true;
};

TEST_F(DesktopTest, OnlyWebAddressesAreOpened)
{
    for (const char* address : {"http://www.ligue.example/CalendrierComplet.html#Current",
                                "HTTPS://ligue.example/AllStarGame.html"}) {
        SCOPED_TRACE(address);
        opened.clear();
        EXPECT_TRUE(OpenUrl(address));
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], QUrl(address));
    }
}

TEST_F(DesktopTest, AnythingElseIsRefusedAndReported)
{
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "ftp://ligue.example/x",
                                "C:\\Windows\\notepad.exe", "calc.exe", "http://", "", "mailto:dg@ligue.example"}) {
        SCOPED_TRACE(address);
        ScriptedDialogs dialogs;
        // A refusal shows one box with this title. The scripted object is made anew for each
        // address, so an address refused without a box fails on its own turn.
        dialogs.expectBox(MsgAnswer::OK, "Erreur Adresse Web");
        EXPECT_FALSE(OpenUrl(address));
    }
    // This comes before the failing opener below, which records its address as well.
    EXPECT_TRUE(opened.empty());

    // A valid address that the desktop fails to open is reported with the same box as a refused
    // one.
    openerSucceeds = false;
    ScriptedDialogs dialogs;
    dialogs.expectBox(MsgAnswer::OK, "Erreur Adresse Web");
    EXPECT_FALSE(OpenUrl("https://ligue.example/"));
}

TEST_F(DesktopTest, AFileIsHandedOverAsALocalFileAddress)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("GeneratedEmail.txt");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    EXPECT_TRUE(OpenFileWithDefaultApp(path));
    EXPECT_FALSE(OpenFileWithDefaultApp(dir.filePath("Absent.txt")));
    EXPECT_FALSE(OpenFileWithDefaultApp(dir.path()));
    // Of the three calls only the existing file reached the opener; the absent name and the folder
    // were turned away before it.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(path));
}

}  // namespace
