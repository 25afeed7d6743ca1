/*
 * Asks the user questions on behalf of the desk, in message boxes and file-opening dialogs. MsgBox
 * and OpenFileDialog pack their arguments into a request and pass it to the current handler, which
 * is the installed one or, when none is set, the Qt one. The Qt handler builds a fresh dialog for
 * each request, owned by the desk's window, waits in exec, then turns the result into the desk's
 * own answer. QtFileFilter and MessageLines convert the desk's filter and line formats for it.
 */
#include "platform/Dialogs.h"
#include "platform/DeskWindows.h"
#include "platform/LaunchValues.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>

namespace {

class QtDialogs : public DialogHandler {
public:
    MsgAnswer messageBox(const MsgBoxRequest& r) override
    {
        // The box belongs to the desk's window it is about, even while another program's window
        // is active: a window manager then keeps it above that window. Its owner may close while
        // it waits: the box then goes with it, answered as a cancel (QDialog::exec is safe for that).
        QPointer<QMessageBox> guard = new QMessageBox(DeskOwnerWindow());
        // Runs on each way out of the method. If the owner has already destroyed the box, the
        // QPointer is null and the delete does nothing, so the box is never deleted twice.
        const auto release = qScopeGuard([&guard] { delete guard.data(); });
        QMessageBox& box = *guard;
        box.setWindowTitle(r.title.isEmpty() ? QApplication::applicationName() : r.title);
        box.setText(MessageLines(r.text));
        // Markup characters in a name or path, such as "<b>", are shown as typed.
        box.setTextFormat(Qt::PlainText);
        switch (r.icon) {
        case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        }
        switch (r.buttons) {
        case MsgButtons::OK:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MsgButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            break;
        case MsgButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Yes);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        }
        switch (box.exec()) {
        case QMessageBox::Yes: return MsgAnswer::Yes;
        case QMessageBox::No: return MsgAnswer::No;
        case QMessageBox::Cancel: return MsgAnswer::Cancel;
        // Reached when exec gives no button's value, as when the box went with its owner. A box
        // with only OK answers OK however it ended. This reads the request, not the box, which may
        // be gone.
        default: return r.buttons == MsgButtons::OK ? MsgAnswer::OK : MsgAnswer::Cancel;
        }
    }

    std::optional<QString> openFile(const FileDialogRequest& r) override
    {
        QPointer<QFileDialog> guard = new QFileDialog(DeskOwnerWindow(), r.title);
        const auto release = qScopeGuard([&guard] { delete guard.data(); });
        QFileDialog& dialog = *guard;
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // Without mustExist, the user may type the name of a file that does not exist.
        dialog.setFileMode(r.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        dialog.setNameFilter(QtFileFilter(r.filter));
        if (!r.initialName.isEmpty()) {
            const QFileInfo initial(r.initialName);
            dialog.setDirectory(initial.absolutePath());
            if (!initial.fileName().contains(QLatin1Char('*')) && !initial.fileName().contains(QLatin1Char('?')))
                dialog.selectFile(initial.fileName());
        }
        // The exec test must come first: a dialog destroyed with its owner gives Rejected, and
        // selectedFiles is then not called on it.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }
};

QtDialogs g_qtDialogs;
DialogHandler* g_handler = nullptr;
const LaunchReset dialogHandlerAtLaunch = KeptAtLaunch(g_handler);

DialogHandler& activeHandler()
{
    return g_handler ? *g_handler : g_qtDialogs;
}

}  // namespace

// The previous value may be nullptr; handing it back here restores the Qt dialogs.
DialogHandler* SetDialogHandler(DialogHandler* handler)
{
    DialogHandler* previous = g_handler;
    g_handler = handler;
    return previous;
}

MsgAnswer MsgBox(const QString& text, MsgButtons buttons, const QString& title, MsgIcon icon)
{
    return activeHandler().messageBox({text, buttons, title, icon});
}

std::optional<QString> OpenFileDialog(const QString& title, const QString& filter, const QString& initialName,
                                      bool mustExist)
{
    // The values follow the order of the struct's fields; the first three are all strings, so a
    // swap would still compile.
    return activeHandler().openFile({title, filter, initialName, mustExist});
}

QString QtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Takes description and patterns two by two. A last description without patterns is dropped,
    // and an empty filter gives an empty string.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString desc = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt reads the patterns from the last parentheses of the description.
        if (desc.endsWith(QLatin1Char(')')) && desc.contains(QLatin1Char('(')))
            out << desc.left(desc.lastIndexOf(QLatin1Char('('))).trimmed() + QStringLiteral(" (") + patterns
                       + QLatin1Char(')');
        else
            out << desc + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

QString MessageLines(const QString& text)
{
    QString lines = text;
    // Pairs go first; otherwise each "\r\n" would become two line breaks.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}
