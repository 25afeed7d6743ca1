#pragma once
#include "platform/Dialogs.h"

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// What the injury, position, staff and responsibilities screens share.

// A message box to show: its text and its title.
struct DeskMessage {
    QString text;
    QString title;
    bool empty() const { return text.isEmpty(); }
};

// Runs a handler; a league-file failure is shown in a box titled `title` (`before`, then the
// failure's own text, with `icon`) instead of escaping the event loop. False after a failure.
// Every screen's guard is this one, with its own title and words.
bool RunGuarded(const QString& title, const std::function<void()>& handler, const QString& before = {},
                MsgIcon icon = MsgIcon::None);

// The text of a list line before the first `separator` (the whole line when there is none).
QString TextBefore(const QString& line, QChar separator);

// Adds one action record for the commissioner: `code` in UniqueIdent, `values` in Value1,
// Value2… (the rest stay empty). `slot` is the query slot that carries it (1 main, 2 second),
// so that a caller can keep its row current on the main slot.
void QueueActionRecord(int slot, const QString& code, const QStringList& values);

// Reloads a loaded screen through its public InitForm; nothing when it is not loaded.
void ReloadLoadedScreen(const QString& screenName);

// Pixels of a distance in twips (15 twips a pixel).
constexpr int TwipsToPixels(int twips) { return twips / 15; }
