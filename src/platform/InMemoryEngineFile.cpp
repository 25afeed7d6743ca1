#include "platform/InMemoryEngineFile.h"

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cstring>

namespace {

// SQLite allocates szOsFile bytes and hands them over as a sqlite3_file, so base must stay the
// first member for the casts to hold. page is borrowed, not owned.
struct InMemoryEngineFilePage {
    sqlite3_file base;
    const char* page;
    qint64 size;
};

// The image the next opening serves; set only for the length of one reading.
const QByteArray*& inMemoryEngineFileServed()
{
    static const QByteArray* page = nullptr;
    return page;
}

const char* inMemoryEngineFileVfsName() { return "orvalis-page-one"; }

void inMemoryEngineFileRegister()
{
    static bool registered = false;
    if (registered)
        return;
    // As long as any header may say: pages other than the first are never read.
    static const sqlite3_io_methods methods = {
        1,
        [](sqlite3_file*) { return SQLITE_OK; },
        [](sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
            const auto* file = reinterpret_cast<InMemoryEngineFilePage*>(f);
            char* out = static_cast<char*>(buffer);
            // With a 4096-byte page, 100 bytes asked at 4050 copy 46 and zero 54; past the end
            // nothing is copied. SQLite requires the missing part to be zeroed on a short read.
            const qint64 from = std::min<qint64>(offset, file->size);
            const qint64 copied = std::min<qint64>(amount, file->size - from);
            std::memcpy(out, file->page + from, static_cast<size_t>(copied));
            std::memset(out + copied, 0, static_cast<size_t>(amount - copied));
            return copied == amount ? SQLITE_OK : SQLITE_IOERR_SHORT_READ;
        },
        [](sqlite3_file*, const void*, int, sqlite3_int64) { return SQLITE_READONLY; },
        [](sqlite3_file*, sqlite3_int64) { return SQLITE_READONLY; },
        [](sqlite3_file*, int) { return SQLITE_OK; },
        [](sqlite3_file*, sqlite3_int64* size) {
            *size = sqlite3_int64(1) << 36;
            return SQLITE_OK;
        },
        [](sqlite3_file*, int) { return SQLITE_OK; },
        [](sqlite3_file*, int) { return SQLITE_OK; },
        [](sqlite3_file*, int* reserved) {
            *reserved = 0;
            return SQLITE_OK;
        },
        [](sqlite3_file*, int, void*) { return SQLITE_NOTFOUND; },
        [](sqlite3_file*) { return 512; },
        [](sqlite3_file*) { return 0; },
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    // Starts from a copy of the default layer, so the calls not replaced below, such as time and
    // randomness, stay the system's.
    static sqlite3_vfs vfs = *sqlite3_vfs_find(nullptr);
    vfs.pNext = nullptr;
    vfs.zName = inMemoryEngineFileVfsName();
    vfs.szOsFile = sizeof(InMemoryEngineFilePage);
    vfs.xOpen = [](sqlite3_vfs*, const char*, sqlite3_file* f, int flags, int* outFlags) {
        // With pMethods null, SQLite does not call xClose on a file whose opening failed.
        f->pMethods = nullptr;
        const QByteArray* page = inMemoryEngineFileServed();
        if (!(flags & SQLITE_OPEN_MAIN_DB) || !page)
            return SQLITE_CANTOPEN;
        auto* file = reinterpret_cast<InMemoryEngineFilePage*>(f);
        file->page = page->constData();
        file->size = page->size();
        f->pMethods = &methods;
        if (outFlags)
            *outFlags = SQLITE_OPEN_READONLY;
        return SQLITE_OK;
    };
    vfs.xDelete = [](sqlite3_vfs*, const char*, int) { return SQLITE_OK; };
    // Says that no file exists, so the engine finds no journal to play back beside the page.
    vfs.xAccess = [](sqlite3_vfs*, const char*, int, int* out) {
        *out = 0;
        return SQLITE_OK;
    };
    vfs.xFullPathname = [](sqlite3_vfs*, const char* name, int size, char* out) {
        sqlite3_snprintf(size, out, "%s", name);
        return SQLITE_OK;
    };
    // The 0 leaves the default layer as it is for other connections. If registering fails, the
    // next call tries again.
    registered = sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
}

template <typename Number>
bool inMemoryEngineFilePragma(sqlite3* db, const char* pragma, Number* value)
{
    sqlite3_stmt* st = nullptr;
    const bool read = sqlite3_prepare_v2(db, pragma, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW;
    if (read)
        *value = static_cast<Number>(sqlite3_column_int64(st, 0));
    sqlite3_finalize(st);
    return read;
}

}  // namespace

std::optional<PageOneHeader> ReadPageOneImage(const QByteArray& page, const QString& key)
{
    inMemoryEngineFileRegister();
    inMemoryEngineFileServed() = &page;
    sqlite3* db = nullptr;
    std::optional<PageOneHeader> header;
    if (sqlite3_open_v2("file:page-one?immutable=1", &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                        inMemoryEngineFileVfsName())
        == SQLITE_OK) {
        const QByteArray k = key.toUtf8();
        sqlite3_key(db, k.constData(), static_cast<int>(k.size()));
        // Each read stops at the first the page refuses.
        PageOneHeader read;
        bool whole = inMemoryEngineFilePragma(db, "PRAGMA user_version", &read.userVersion);
        whole = whole && inMemoryEngineFilePragma(db, "PRAGMA application_id", &read.applicationId);
        whole = whole && inMemoryEngineFilePragma(db, "PRAGMA schema_version", &read.schemaVersion);
        whole = whole && inMemoryEngineFilePragma(db, "PRAGMA freelist_count", &read.freePages);
        if (whole)
            header = read;
    }
    // Closed even when the opening failed, since SQLite usually hands back a handle then too;
    // closing a null one does nothing.
    sqlite3_close(db);
    inMemoryEngineFileServed() = nullptr;
    return header;
}
