#include "platform/Paths.h"

#include <QDir>
#include <optional>

namespace {
// The tail of `text` after `folder` when `text` lies under it, else nothing.
std::optional<QString> tailUnder(const QString& text, const QString& folder)
{
    if (folder.isEmpty() || !text.startsWith(folder))
        return std::nullopt;
    const QString tail = text.mid(folder.size());
    if (!tail.isEmpty() && tail.front() != QLatin1Char('\\') && tail.front() != QLatin1Char('/'))
        return std::nullopt;
    return tail;
}
}  // namespace

QString AppPath(const QString& stored, const QString& appFolder)
{
    if (stored.isEmpty())
        return {};
    const QString root = QDir::cleanPath(QDir::fromNativeSeparators(appFolder));
    QString rest;
    if (auto tail = tailUnder(stored, appFolder))
        rest = *tail;
    else if (auto cleanTail = tailUnder(stored, root))
        rest = *cleanTail;
    else if (!stored.contains(QLatin1Char('\\')) && QDir::isAbsolutePath(stored))
        return QDir::cleanPath(stored);
    else
        rest = stored;

    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (rest.startsWith(QLatin1Char('/')))
        rest.remove(0, 1);
    if (rest.isEmpty())
        return root;
    const QString rel = QDir::cleanPath(rest);
    if (rel == QLatin1String("..") || rel.startsWith(QLatin1String("../")))
        return {};
    // Before the program's folder is known, a stored path is relative to the working folder.
    if (root.isEmpty())
        return rel;
    return QDir::cleanPath(root + QLatin1Char('/') + rel);
}
