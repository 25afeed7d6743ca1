/*
 * Shared helpers for the staff screens: run a handler with league errors shown in a box, cut a
 * line at a separator, add a coded action record, and reload a screen that is open.
 */
#include "desk/StaffCommon.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"

#include <QMdiSubWindow>
#include <QMetaObject>
#include <QWidget>

bool RunGuarded(const QString& title, const std::function<void()>& handler, const QString& before, MsgIcon icon)
{
    try {
        handler();
        return true;
    } catch (const DbError& e) {
        // A screen waited on inside a change the engine lost: its wait closes it, and the change's
        // holder tells the failure once.
        if (WaitedChangeLost())
            return false;
        MsgBox(before + e.message(), MsgButtons::OK, title, icon);
        return false;
    }
}

QString TextBefore(const QString& line, QChar separator)
{
    // With the separator '-', "12-Name" gives "12"; a line without it comes back whole.
    const qsizetype at = line.indexOf(separator);
    return at < 0 ? line : line.left(at);
}

void QueueActionRecord(int slot, const QString& code, const QStringList& values)
{
    static const QString sql = QStringLiteral("Select * From tblMultiGMActions");
    Recordset* rs = nullptr;
    if (slot == 2) {
        OpenLeagueQuery2(sql);
        rs = &Run.SecondRecordset;
    } else {
        OpenLeagueQuery(sql);
        // A failed query leaves its text in LastQueryError; thrown here, it reaches the caller's
        // guard before a record is added.
        if (!Run.LastQueryError.isEmpty())
            throw DbError(Run.LastQueryError);
        rs = &Run.MainRecordset;
    }
    rs->AddNew();
    rs->Set(QStringLiteral("UniqueIdent"), code);
    // The first value goes to Value1; values after the tenth are dropped.
    for (int i = 0; i < values.size() && i < 10; ++i)
        rs->Set(QStringLiteral("Value%1").arg(i + 1), values[i]);
    rs->Update();
}

void ReloadLoadedScreen(const QString& screenName)
{
    // InitForm is called by name, so it must be a slot or invokable; a screen that is not loaded
    // is passed over.
    if (QWidget* screen = FindLoadedScreen(screenName))
        QMetaObject::invokeMethod(screen, "InitForm", Qt::DirectConnection);
}
