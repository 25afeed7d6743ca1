#pragma once
#include <QByteArray>
#include <QString>

#include <optional>

// An image of a database's first page, as written to a file or to a rollback journal (encrypted,
// its cipher salt in clear), read by the engine itself as the first page of a file of its own: a
// file layer of one read-only file held in memory. Nothing is written anywhere, and the image
// reads as it is even when the file it came from is shorter than its header says.

// What the page's header says: the two numbers a program may set for itself, and what the engine
// keeps there of the file's schema and free pages. (The file's size is not asked: the image is
// served as a file far longer than any, which its header's page count does not match.)
struct PageOneHeader {
    quint32 userVersion = 0;    // PRAGMA user_version
    quint32 applicationId = 0;  // PRAGMA application_id
    quint32 schemaVersion = 0;  // PRAGMA schema_version
    qint64 freePages = 0;       // PRAGMA freelist_count
    bool operator==(const PageOneHeader&) const = default;
};

// The header the image holds; nothing when the key does not open it (another key, or a page torn
// by a crash).
std::optional<PageOneHeader> ReadPageOneImage(const QByteArray& page, const QString& key);
