#pragma once
#include <QString>
#include <optional>

enum class MsgButtons { OK, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Question, Exclamation, Critical };
enum class MsgAnswer { OK, Yes, No, Cancel };

struct MsgBoxRequest {
    QString text;  // lines joined with "\r\n", as the desk writes them
    MsgButtons buttons = MsgButtons::OK;
    QString title;
    MsgIcon icon = MsgIcon::None;
};

struct FileDialogRequest {
    QString title;
    QString filter;       // "Description (*.ext)|*.ext", pairs joined with "|"
    QString initialName;  // a native path; may end with a wildcard such as "*.mdb"
    bool mustExist = false;
};

// Answers the desk's message boxes and file dialogs: Qt dialogs in the program, a scripted
// answerer in tests.
class DialogHandler {
public:
    virtual ~DialogHandler() = default;
    virtual MsgAnswer messageBox(const MsgBoxRequest& request) = 0;
    // The chosen file, or nothing when the user cancels.
    virtual std::optional<QString> openFile(const FileDialogRequest& request) = 0;
};

// Installs a handler (not owned; nullptr goes back to the Qt dialogs); returns the previous one.
DialogHandler* SetDialogHandler(DialogHandler* handler);

MsgAnswer MsgBox(const QString& text, MsgButtons buttons = MsgButtons::OK, const QString& title = {},
                 MsgIcon icon = MsgIcon::None);
// The chosen path; a cancel is a failure (nothing), never an empty name.
std::optional<QString> OpenFileDialog(const QString& title, const QString& filter, const QString& initialName,
                                      bool mustExist);

// "Desc (*.a)|*.a|Other|*.b;*.c" → "Desc (*.a);;Other (*.b *.c)".
QString QtFileFilter(const QString& filter);
// "\r\n"-joined lines as the box shows them.
QString MessageLines(const QString& text);
