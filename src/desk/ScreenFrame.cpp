#include "desk/ScreenFrame.h"

#include <QCloseEvent>
#include <QSet>
#include <QWidget>

namespace {
// The screens that keep their close box; every other screen shows none.
const QSet<QString>& screenFrameWithCloseBox()
{
    static const QSet<QString> names{
        QStringLiteral("frmPlayOffs"),      QStringLiteral("frmAnalMatch"),   QStringLiteral("frmAnalyseTeam"),
        QStringLiteral("frmArenaScreen"),   QStringLiteral("frmBlesse"),      QStringLiteral("frmSuspensions"),
        QStringLiteral("frmCoinChaud"),     QStringLiteral("frmCoinDG"),      QStringLiteral("frmContrats"),
        QStringLiteral("frmTermContract"),  QStringLiteral("frmFinances"),    QStringLiteral("frmMineurs"),
        QStringLiteral("frmMonter"),        QStringLiteral("frmNewFreeAgents"), QStringLiteral("frmReplaceInjury"),
        QStringLiteral("frmResponsabilites"),
    };
    return names;
}

// A window without a close box still gets the window system's close request: a window manager
// offers Alt+F4 and its own menu whatever the window asks for. The screen then stays up, as if
// nothing had been asked: what it waits for comes only through its own buttons, and a close from
// the program (its buttons, a menu command, the run's end) is never spontaneous.
class ScreenFrameSystemCloseRefused : public QObject {
public:
    static constexpr const char* kName = "ScreenFrameSystemCloseRefused";
    explicit ScreenFrameSystemCloseRefused(QWidget* screen) : QObject(screen)
    {
        setObjectName(QLatin1String(kName));
        screen->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != parent() || event->type() != QEvent::Close || !event->spontaneous())
            return false;
        event->ignore();
        return true;
    }
};
}  // namespace

bool ScreenHasCloseBox(const QString& name) { return screenFrameWithCloseBox().contains(name); }

Qt::WindowFlags ChildFrameFlags(const QWidget* screen)
{
    // The frame draws its close button from the system-menu hint: a frame without a close box
    // carries neither.
    if (screen && ScreenHasCloseBox(screen->objectName()))
        return Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

void FrameOwnWindow(QWidget* screen)
{
    if (!screen || screen->isVisible())
        return;
    if (!ScreenHasCloseBox(screen->objectName())
        && !screen->findChild<QObject*>(QLatin1String(ScreenFrameSystemCloseRefused::kName), Qt::FindDirectChildrenOnly))
        new ScreenFrameSystemCloseRefused(screen);
    const Qt::WindowFlags kind = screen->windowType() == Qt::Dialog ? Qt::Dialog : Qt::Window;
    const Qt::WindowFlags flags =
        ScreenHasCloseBox(screen->objectName())
            ? kind | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
            : kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | (screen->windowFlags() & Qt::WindowMinimizeButtonHint);
    if (screen->windowFlags() == flags)
        return;
    // A new set of flags makes a new window: it stays where its screen placed it.
    const QPoint at = screen->pos();
    screen->setWindowFlags(flags);
    screen->move(at);
}
