// A screen a procedure waits on and nobody answers ends the wait under a test's limit, reported by
// its name, instead of holding the test for ever; a screen answered in time is not reported.
#include "desk/ModalScreen.h"
#include "desk/ShellServices.h"
#include "data/RunState.h"

#include <gtest/gtest.h>

#include <memory>

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class ScreenWaitLimitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = SetScreenWaitLimit({200, [this](const QString& screen) { reported << screen; }});
    }
    void TearDown() override
    {
        SetScreenWaitLimit(m_previous);
    }
    QStringList reported;

private:
    ScreenWaitLimit m_previous;
};

// Long past the 200 ms limit the tests give, on a machine however loaded.
constexpr int kScreenWaitHeldCeiling = 60000;

QWidget* Screen(const char* name)
{
    auto* w = new QWidget;
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

TEST_F(ScreenWaitLimitTest, AnUnansweredWaitEndsReportedAndAnAnsweredOneIsNot)
{
    struct Case {
        const char* what;
        void (*wait)(QWidget*);
        bool answered;
    } cases[] = {
        {"ModalWait, nobody", [](QWidget* w) { ModalWait(w); }, false},
        {"ShowModalScreen, nobody", [](QWidget* w) { ShowModalScreen(w); }, false},
        {"ModalWait, closed in time", [](QWidget* w) { ModalWait(w); }, true},
        {"ShowModalScreen, closed in time", [](QWidget* w) { ShowModalScreen(w); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reported.clear();
        QWidget* screen = Screen("frmNobody");
        QPointer<QWidget> alive(screen);
        if (c.answered)
            QTimer::singleShot(50, screen, [screen] {
                ::Run.WaitFlag = false;
                screen->close();
            });
        // A wait still held long after its limit is ended here and told as held.
        auto held = std::make_shared<bool>(false);
        QTimer::singleShot(kScreenWaitHeldCeiling, screen, [held, screen] {
            *held = true;
            ::Run.WaitFlag = false;
            screen->close();
        });
        c.wait(screen);
        EXPECT_FALSE(*held) << "the wait outlasted its limit";
        EXPECT_EQ(reported.join(u',').toStdString(), c.answered ? "" : "frmNobody");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(alive.isNull()) << "the screen is closed";
    }
}

// A wait with another screen above it is not the unanswered one: only the innermost is reported.
TEST_F(ScreenWaitLimitTest, OnlyTheInnermostWaitIsReported)
{
    QWidget* outer = Screen("frmOuter");
    QTimer::singleShot(0, outer, [] { ModalWait(Screen("frmInner")); });
    ModalWait(outer);
    EXPECT_EQ(reported.join(u',').toStdString(), "frmInner");
}

}  // namespace
