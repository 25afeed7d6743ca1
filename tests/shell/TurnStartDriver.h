#pragma once
// Plays a manager through a whole start-up of the desk without knowing the week's screens and
// boxes in advance.
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "desk/ShellServices.h"
#include "shell/frmDepart.h"
#include "shell/frmLoad.h"

#include <QApplication>
#include <QPushButton>
#include <QSet>
#include <QTimer>

#include <functional>

namespace {

// Answers whatever box the turn start shows (OK, or No to a question) and keeps the list, so a
// whole week can be played through without knowing its boxes in advance.
class TurnDemoAnswerer : public DialogHandler {
public:
    TurnDemoAnswerer() : m_previous(SetDialogHandler(this)) {}
    ~TurnDemoAnswerer() override { SetDialogHandler(m_previous); }
    MsgAnswer messageBox(const MsgBoxRequest& request) override
    {
        titles << request.title;
        texts << request.text;
        if (atBox)
            atBox(request);
        return request.buttons == MsgButtons::OK ? MsgAnswer::OK : MsgAnswer::No;
    }
    std::optional<QString> openFile(const FileDialogRequest&) override
    {
        if (atFileDialog)
            atFileDialog();
        return league;
    }
    QString league;
    std::function<void()> atFileDialog;  // as the league is picked, before the desk opens it
    std::function<void(const MsgBoxRequest&)> atBox;  // as each box shows, before it is answered
    QStringList titles, texts;

private:
    DialogHandler* m_previous;
};

// Plays the manager through the start-up: the start screen's load button, the splash's button,
// then every screen the turn start waits on (or shows modally) is recorded and closed as soon as it
// shows, unless `atScreen` takes it over (answers it as a manager would, or stops the run there).
class TurnDemoCloser {
public:
    TurnDemoCloser()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_timer.start();
    }
    QStringList shown;
    // Given each screen as it first shows, the splash included: true when it took the screen over.
    std::function<bool(QWidget*)> atScreen;

    // Each answer runs from its own event: an answer that opens a wait of its own must not hold
    // this timer, which has the later screens to answer.
    static void later(QPushButton* button)
    {
        QTimer::singleShot(0, button, [button] { button->click(); });
    }

private:
    bool takenOver(QWidget* w)
    {
        if (!atScreen || !atScreen(w))
            return false;
        done(w);
        return true;
    }
    // A screen gone leaves its address to the next one (each quiz question is a new screen).
    void done(QWidget* w)
    {
        m_done.insert(w);
        QObject::connect(w, &QObject::destroyed, &m_timer, [this, w] { m_done.remove(w); });
    }
    void tick()
    {
        if (auto* splash = qobject_cast<frmLoad*>(FindLoadedScreen("frmLoad")); splash && splash->isVisible()) {
            if (!m_done.contains(splash) && !takenOver(splash)) {
                done(splash);
                later(splash->Command1);
            }
            return;
        }
        if (auto* depart = qobject_cast<frmDepart*>(QApplication::activeModalWidget()); depart && !m_done.contains(depart)) {
            m_done.insert(depart);
            later(depart->Command5);
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        for (QWidget* w : QApplication::allWidgets()) {
            if (!w->isVisible() || !w->objectName().startsWith("frm") || m_done.contains(w))
                continue;
            if (w->objectName() == "frmDepart" || w->objectName() == "frmLoad")
                continue;
            if (!::Run.WaitFlag && w != modal)
                continue;
            shown << w->objectName();
            if (takenOver(w))
                return;
            done(w);
            QTimer::singleShot(0, w, [w] {
                EndWait();
                w->close();
            });
            return;
        }
    }
    QTimer m_timer;
    QSet<QWidget*> m_done;
};

}  // namespace
