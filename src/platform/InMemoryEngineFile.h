#pragma once
#include <QByteArray>
#include <QString>

#include <optional>

// An image of a database's first page, as written to a file or to a rollback journal (encrypted,
// its cipher salt in clear), read by the engine itself as the first page of a file of its own: a
// file layer of one read-only file held in memory. Nothing is written anywhere, and the image
// reads as it is even when the file it came from is shorter than its header says.

// The two numbers of the page's header that a program may set for itself.
struct PageOneHeader {
    quint32 userVersion = 0;    // PRAGMA user_version
    quint32 applicationId = 0;  // PRAGMA application_id
};

// The header the image holds; nothing when the key does not open it (another key, or a page torn
// by a crash).
std::optional<PageOneHeader> ReadPageOneImage(const QByteArray& page, const QString& key);
