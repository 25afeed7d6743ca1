/*
 * Answers dialogs from two queues, one for message boxes and one for file dialogs, each used up
 * front first, so the order between a box and a file dialog is not checked. Failures are reported
 * without leaving the function, and the code under test always gets an answer to go on with.
 */
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

ScriptedDialogs::ScriptedDialogs() : m_previous(SetDialogHandler(this)) {}

ScriptedDialogs::~ScriptedDialogs()
{
    SetDialogHandler(m_previous);
    if (!m_boxes.empty())
        ADD_FAILURE() << m_boxes.size() << " expected message box(es) never shown; first expected title: "
                      << m_boxes.front().title.value_or(QStringLiteral("(any)")).toStdString();
    if (!m_files.empty())
        ADD_FAILURE() << m_files.size() << " expected file dialog(s) never shown";
}

ScriptedDialogs& ScriptedDialogs::expectBox(MsgAnswer answer, std::optional<QString> title, std::optional<QString> text)
{
    m_boxes.push_back({answer, std::move(title), std::move(text)});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectFile(std::optional<QString> choice, std::optional<QString> title)
{
    m_files.push_back({std::move(choice), std::move(title)});
    return *this;
}

MsgAnswer ScriptedDialogs::messageBox(const MsgBoxRequest& r)
{
    // Recorded before the script is looked at, so an unexpected box appears in shown() too.
    m_shown.push_back({r.title, r.text, r.buttons, r.icon});
    if (m_boxes.empty()) {
        ADD_FAILURE() << "Unexpected message box titled \"" << r.title.toStdString() << "\": " << r.text.toStdString();
        // The answer must be one the box's buttons offer: a YesNo box gets No, not Cancel.
        switch (r.buttons) {
        case MsgButtons::OK: return MsgAnswer::OK;
        case MsgButtons::YesNo: return MsgAnswer::No;
        case MsgButtons::YesNoCancel: return MsgAnswer::Cancel;
        }
        return MsgAnswer::Cancel;
    }
    BoxScript script = m_boxes.front();
    m_boxes.pop_front();
    // An absent title or text matches anything. A mismatch still returns the scripted answer, and
    // the entry is used up, so later boxes keep their places in the script.
    if (script.title) {
        EXPECT_EQ(script.title->toStdString(), r.title.toStdString()) << "title of a message box";
    }
    if (script.text) {
        EXPECT_EQ(script.text->toStdString(), r.text.toStdString()) << "text of a message box";
    }
    return script.answer;
}

std::optional<QString> ScriptedDialogs::openFile(const FileDialogRequest& r)
{
    m_fileDialogs.push_back(r);
    if (m_files.empty()) {
        ADD_FAILURE() << "Unexpected file dialog titled \"" << r.title.toStdString() << "\"";
        return std::nullopt;
    }
    FileScript script = m_files.front();
    m_files.pop_front();
    if (script.title) {
        EXPECT_EQ(script.title->toStdString(), r.title.toStdString()) << "title of a file dialog";
    }
    return script.choice;
}
