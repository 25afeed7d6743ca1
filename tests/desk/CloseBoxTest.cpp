// Every registered screen, shown as the desk shows it: its title bar carries a close box only
// where the screen keeps one, and a close box shown closes the screen with its closing steps.
// Without one, nothing else closes it either: not the window system's close request to a window
// of its own, not the frame's close key to a child window.
#include "cards/CardActions.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/CardProtocol.h"
#include "desk/ModalScreen.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "platform/Dialogs.h"
#include "sound/DeskSound.h"
#include "support/RecordingAudio.h"
#include "TestLeague.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <set>

namespace {

struct CloseBoxCase {
    const char* screen;
    bool closeBox;
    const char* why;
    bool ownWindow = false;    // a window of its own, not a child of the main window
    bool lowersWait = false;   // its closing ends the wait of the procedure that opened it
};

// What each screen's description says of its window; "kept" where it says nothing and the
// screen keeps the frame it always had.
const CloseBoxCase kCloseBoxCases[] = {
    {"frm8Ball", false, "child window, no control box"},
    {"frmAPropos", false, "fixed border, no control box"},
    {"frmAbilities", false, "fixed border, no control box"},
    {"frmActionsFile", false, "no control box"},
    {"frmAdvancedStrat", false, "kept: never had one"},
    {"frmAgentsLibres", false, "no close button, closed by the next menu command"},
    {"frmAllStarSelect", false, "fixed border, no control box"},
    {"frmAnalMatch", true, "kept"},
    {"frmAnalyseTeam", true, "kept"},
    {"frmArbitrage", false, "no control box, no close box"},
    {"frmArenaScreen", true, "kept"},
    {"frmAttribDG", false, "fixed border, no control box"},
    {"frmBilanFin", false, "season-end screen, no close box"},
    {"frmBlesse", true, "kept"},
    {"frmBureauPrez", false, "fixed border, no control box"},
    {"frmCapChange", false, "season-end screen, no close box"},
    {"frmCarteGardien", false, "cards have no close box"},
    {"frmCarteJoueur", false, "cards have no close box"},
    {"frmCeremonie", false, "fixed border, no control box"},
    {"frmChangePosition", false, "the position-change dialog has no close box"},
    {"frmChoixEquipe", false, "no close box"},
    {"frmClassement", false, "no control box, minimise or maximise button"},
    {"frmClassement2", false, "same border and buttons as the conference standings"},
    {"frmCoach", false, "no close button of its own, closes when a menu command replaces it"},
    {"frmCoinChaud", true, "kept"},
    {"frmCoinDG", true, "kept"},
    {"frmConfPresse", false, "without minimise, maximise or close box"},
    {"frmContrats", true, "kept"},
    {"frmCover", false, "no minimise, maximise or close button"},
    {"frmDGHist", false, "fixed border, no control box"},
    {"frmDead", false, "career-end screen without a close box"},
    {"frmDeathPlayer", false, "no close box"},
    {"frmDepart", false, "own window, no control box", true},
    {"frmDestineeOff", false, "no close box"},
    {"frmDestineeOn", false, "no close box"},
    {"frmDetermine", false, "no close box"},
    {"frmEvent1", false, "fixed border, no control box"},
    {"frmEvent2", false, "same look as the message event"},
    {"frmFASignStart", false, "no control box: the close button is the only way out"},
    {"frmFax", false, "child window, no control box"},
    {"frmFinances", true, "kept"},
    {"frmFindGoalie", false, "same frame as the player search"},
    {"frmFindPlayer", false, "no system menu"},
    {"frmFired", false, "career-end screen without a close box"},
    {"frmGagnantCoupe", false, "without a close box"},
    {"frmGraphiques", false, "no close box"},
    {"frmHistRepechage", false, "fixed border, no control box"},
    {"frmHonneurs", false, "fixed border, no control box"},
    {"frmInformations", false, "own window, no control box", true},
    {"frmJournal", false, "no minimise, maximise or close button"},
    {"frmLoad", false, "fixed border, no control box"},
    {"frmLoterie", false, "fixed border, no control box"},
    {"frmLoterieDraft", false, "fixed border, no control box"},
    {"frmMeneursEquipes", false, "no control box, minimise or maximise button"},
    {"frmMeneursGardiens", false, "the skater leaders' twin: no system menu"},
    {"frmMeneursJoueurs", false, "no system menu, minimise or maximise box"},
    {"frmMineurs", true, "kept"},
    {"frmMonter", true, "kept"},
    {"frmNewFreeAgents", true, "kept"},
    {"frmOffrirContrat", false, "child without control box, no close box"},
    {"frmOptions", false, "fixed border, no control box"},
    {"frmPickProfile", false, "fixed border, no control box"},
    {"frmPlayOffs", true, "closed through the window's close box or by the next menu command"},
    {"frmPolice", false, "career-end screen without a close box"},
    {"frmPrepDraft", false, "fixed border, no control box"},
    {"frmProcRep", false, "fixed border, no control box"},
    {"frmProfondeur", false, "kept: never had one"},
    {"frmQualify", false, "no close box"},
    {"frmQuiz", false, "own window, no control box", true},
    {"frmQuizDUV", false, "fixed border, no control box"},
    {"frmReplaceInjury", true, "kept: ends on its button or any closing, which lowers the wait", false, true},
    {"frmResponsabilites", true, "kept"},
    {"frmRetirement", false, "season-end screen, no control box"},
    {"frmReturnInjury", false, "kept: ends only through its two buttons"},
    {"frmRookieCamp", false, "no close box"},
    {"frmScheduleGoalie", false, "without control box"},
    {"frmScheduleGoalieCamp", false, "without control box"},
    {"frmScoutReport", false, "no control box, no close box"},
    {"frmSignProspect", false, "fixed border, no control box"},
    {"frmSuspensions", true, "kept"},
    {"frmTarrock", false, "no system menu, minimise or maximise box"},
    {"frmTermContract", true, "kept"},
    {"frmTrade", false, "no close box"},
    {"frmTradeDeadline", false, "no control box: the close button is the only way out"},
    {"frmTradeHistory", false, "no close button and no control box"},
    {"frmTradeOffer", false, "no control box"},
    {"frmTrios", false, "fixed border, no control box"},
    {"frmTrophees", false, "fixed border, no control box"},
    {"frmUseless", false, "without a close box"},
    {"frmVotes", false, "without a close box"},
    {"frmVoyage", false, "no close box"},
    {"frmWait", false, "own window, no close box", true},
};

// Safe answers to whatever a screen asks while it loads (OK, No, Cancel), counted.
class CloseBoxDialogs : public DialogHandler {
public:
    CloseBoxDialogs() : m_previous(SetDialogHandler(this)) {}
    ~CloseBoxDialogs() override { SetDialogHandler(m_previous); }
    MsgAnswer messageBox(const MsgBoxRequest& r) override
    {
        ++boxes;
        switch (r.buttons) {
        case MsgButtons::OK: return MsgAnswer::OK;
        case MsgButtons::YesNo: return MsgAnswer::No;
        default: return MsgAnswer::Cancel;
        }
    }
    std::optional<QString> openFile(const FileDialogRequest&) override { return std::nullopt; }
    int boxes = 0;

private:
    DialogHandler* m_previous;
};

// The title bar as the frame lays it out for its style: where Qt draws the close button, or an
// empty rectangle when it draws none.
QRect closeBoxDrawn(QMdiSubWindow* frame)
{
    QStyleOptionTitleBar option;
    option.initFrom(frame);
    option.subControls = QStyle::SC_All;
    option.titleBarFlags = frame->windowFlags();
    option.titleBarState = frame->windowState();
    const int border = frame->style()->styleHint(QStyle::SH_TitleBar_NoBorder, &option, frame) ? 0 : 4;
    const int height = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, frame);
    option.rect = QRect(border, border, frame->width() - 2 * border, height - border);
    return frame->style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarCloseButton, frame);
}

// A window of its own gets its title bar from the window manager, which shows a close box unless
// the window asks for its own set of buttons without one.
bool ownWindowHasCloseBox(const QWidget* w)
{
    const Qt::WindowFlags f = w->windowFlags();
    return !f.testFlag(Qt::CustomizeWindowHint) || f.testFlag(Qt::WindowCloseButtonHint);
}

// The screens about one player open on the user's best player, as the desk opens them from a list.
void closeBoxChoosePlayer(const QString& screen)
{
    ::Run.TradeMode = QStringLiteral("Normal");
    const bool goalie = screen == QLatin1String("frmCarteGardien");
    const bool onePlayer = goalie || screen == QLatin1String("frmCarteJoueur") || screen == QLatin1String("frmArbitrage")
                           || screen == QLatin1String("frmOffrirContrat") || screen == QLatin1String("frmChangePosition")
                           || screen == QLatin1String("frmReplaceInjury") || screen == QLatin1String("frmReturnInjury");
    if (!onePlayer)
        return;
    const QString sql = goalie ? QStringLiteral("SELECT Nom FROM tblGardiens WHERE Equipe = ? ORDER BY Overall DESC")
                               : QStringLiteral("SELECT Nom FROM tblJoueurs WHERE Equipe = ? ORDER BY Overall DESC");
    Recordset rs = LeagueConnection()->Query(sql, {::Run.UserTeam});
    if (rs.RecordCount() == 0)
        return;
    ::Run.PlayerName = rs["Nom"].toString();
    OpenCardRow(goalie ? CardKind::Goalie : CardKind::Skater, ::Run.PlayerName);
}

void closeBoxSettle()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool musicStopped(const RecordingAudio& audio, size_t from)
{
    for (size_t i = from; i < audio.events().size(); ++i)
        if (audio.events()[i].verb == RecordingAudio::Verb::Stop)
            return true;
    return false;
}

bool musicPlayed(const RecordingAudio& audio)
{
    for (const auto& e : audio.events())
        if (e.verb == RecordingAudio::Verb::Play)
            return true;
    return false;
}

class CloseBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(league.UseDemoLeague(QStringLiteral("cle-demo-boites")), QString());
        ::Run.AppFolder = league.folder();
        // Music is sent only for a file that is there, with the sound on.
        InstallDeskSounds(league.folder());
        ::Run.SoundOn = true;
        RegisterAllScreens();
        area.resize(1200, 900);
        area.show();
        SetScreenHost(&area);
    }
    void TearDown() override
    {
        UnloadChildScreens();
        closeBoxSettle();
    }

    // The screen as the desk shows it: child screens in the main window's frame, the others in a
    // window of their own (inspected and closed from inside their modal wait).
    void check(const CloseBoxCase& c)
    {
        SCOPED_TRACE(std::string(c.screen) + ": " + c.why);
        const QString name = QString::fromLatin1(c.screen);
        closeBoxChoosePlayer(name);
        audio.clear();
        if (c.ownWindow) {
            bool shown = true, inspected = false, closedByRequest = true;
            QTimer::singleShot(0, [&] {
                QWidget* w = QApplication::activeModalWidget();
                if (!w)
                    return;
                inspected = true;
                shown = ownWindowHasCloseBox(w);
                // A window manager offers a close (Alt+F4, its menu) whatever the window shows:
                // the request it sends (WM_DELETE_WINDOW) reaches the window as this one.
                QPointer<QWidget> window(w);
                QCloseEvent request;
                QCoreApplication::sendEvent(w->windowHandle(), &request);
                closeBoxSettle();
                closedByRequest = !window || !window->isVisible();
                // The start screen refuses any close but its own: the window goes all the same.
                if (window)
                    window->deleteLater();
            });
            ShowModalScreen(CreateScreen(name));
            ASSERT_TRUE(inspected);
            EXPECT_EQ(shown, c.closeBox);
            EXPECT_EQ(closedByRequest, c.closeBox) << "the window system's close request";
            ::Run.WaitFlag = false;
            return;
        }
        QPointer<QWidget> screen = CreateScreen(name);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->objectName(), name) << "the frame is chosen by the screen's name";
        if (c.lowersWait) {
            // Waited on as its opener waits on it: the close box must end that wait.
            QTimer::singleShot(0, [&] { clickCloseBoxOf(screen, c); });
            ModalWait(screen);
            EXPECT_FALSE(::Run.WaitFlag) << "the wait on it ended";
        } else {
            ShowAtTopLeft(screen);
            clickCloseBoxOf(screen, c);
        }
        if (screen)
            screen->close();
        UnloadChildScreens();
        closeBoxSettle();
        ::Run.WaitFlag = false;
    }

    void clickCloseBoxOf(const QPointer<QWidget>& screen, const CloseBoxCase& c)
    {
        closeBoxSettle();
        ASSERT_TRUE(screen) << "closed itself on opening";
        QPointer<QMdiSubWindow> frame = qobject_cast<QMdiSubWindow*>(screen->parentWidget());
        ASSERT_TRUE(frame);
        const QRect box = closeBoxDrawn(frame);
        EXPECT_EQ(!box.isEmpty(), c.closeBox) << "close box drawn";
        if (!c.closeBox) {
            // The frame's own close key is the close box's: without the box, the key does nothing.
            QTest::keyClick(frame, Qt::Key_F4, Qt::ControlModifier);
            QTest::keyClick(screen, Qt::Key_F4, Qt::ControlModifier);
            closeBoxSettle();
            EXPECT_TRUE(screen && screen->isVisible() && frame) << "Ctrl+F4 closed a screen without a close box";
        }
        if (box.isEmpty() || !c.closeBox)
            return;
        const bool played = musicPlayed(audio);
        const size_t before = audio.events().size();
        QTest::mouseMove(frame, box.center());
        QTest::mouseClick(frame, Qt::LeftButton, {}, box.center());
        closeBoxSettle();
        EXPECT_TRUE(screen.isNull() || !screen->isVisible()) << "the close box closed the screen";
        EXPECT_TRUE(frame.isNull()) << "and its frame";
        if (played) {
            EXPECT_TRUE(musicStopped(audio, before)) << "its closing stopped its music";
        }
    }

    TestLeague league;
    CloseBoxDialogs dialogs;
    RecordingAudio audio;
    QMdiArea area;
};

TEST_F(CloseBox, EveryRegisteredScreenIsInTheTable)
{
    std::set<QString> table;
    for (const CloseBoxCase& c : kCloseBoxCases)
        table.insert(QString::fromLatin1(c.screen));
    for (const QString& name : RegisteredScreenNames())
        EXPECT_TRUE(table.count(name)) << name.toStdString() << " has no line in the table";
    for (const QString& name : table)
        EXPECT_TRUE(IsScreenRegistered(name)) << name.toStdString() << " is not registered";
}

TEST_F(CloseBox, ShownOnlyWhereTheScreenKeepsOneAndThenItClosesTheScreen)
{
    for (const CloseBoxCase& c : kCloseBoxCases)
        check(c);
}

}  // namespace
