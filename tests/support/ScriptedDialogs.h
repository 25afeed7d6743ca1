#pragma once
#include "platform/Dialogs.h"

#include <QString>
#include <deque>
#include <optional>
#include <vector>

// Answers message boxes and file dialogs from a script instead of showing them. A test pushes
// the boxes it expects, in order, each with its answer and optionally the title and text it
// must have. Every box shown is recorded. A box or dialog nobody expected fails the running
// test and gets a safe answer (OK, No, Cancel; a cancelled file dialog); a mismatched title or
// text fails it too; expectations left unanswered fail it when the script goes away.
// Installs itself for its lifetime and puts back the previous handler afterwards.
class ScriptedDialogs : public DialogHandler {
public:
    struct Shown {
        QString title;
        QString text;
        MsgButtons buttons;
        MsgIcon icon;
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    ScriptedDialogs& expectBox(MsgAnswer answer, std::optional<QString> title = std::nullopt,
                               std::optional<QString> text = std::nullopt);
    // The next file dialog returns `choice` (nothing: the user cancels).
    ScriptedDialogs& expectFile(std::optional<QString> choice, std::optional<QString> title = std::nullopt);

    const std::vector<Shown>& shown() const { return m_shown; }
    const std::vector<FileDialogRequest>& fileDialogs() const { return m_fileDialogs; }
    bool allAnswered() const { return m_boxes.empty() && m_files.empty(); }

    MsgAnswer messageBox(const MsgBoxRequest& request) override;
    std::optional<QString> openFile(const FileDialogRequest& request) override;

private:
    struct BoxScript {
        MsgAnswer answer;
        std::optional<QString> title, text;
    };
    struct FileScript {
        std::optional<QString> choice;
        std::optional<QString> title;
    };
    std::deque<BoxScript> m_boxes;
    std::deque<FileScript> m_files;
    std::vector<Shown> m_shown;
    std::vector<FileDialogRequest> m_fileDialogs;
    DialogHandler* m_previous;
};
