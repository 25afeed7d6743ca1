#pragma once
#include "platform/Value.h"

#include <sqlcipher/sqlite3.h>

// A cell read as QueryCell reads it (platform/QueryRows.h), its text left as the engine's UTF-8
// bytes (valid until the statement steps on), for a reader that keeps the bytes as they are (the
// query slots).
struct QueryCellView {
    Value::Type type = Value::Type::Null;
    qint64 i = 0;
    double d = 0;
    const char* text = nullptr;
    int bytes = 0;
};

// Inline: it runs for every cell the desk reads.
inline QueryCellView QueryCellViewOf(sqlite3_value* cell)
{
    QueryCellView view;
    switch (sqlite3_value_type(cell)) {
    case SQLITE_NULL: break;
    case SQLITE_INTEGER:
        view.type = Value::Type::Int;
        view.i = sqlite3_value_int64(cell);
        break;
    case SQLITE_FLOAT:
        view.type = Value::Type::Real;
        view.d = sqlite3_value_double(cell);
        break;
    default:
        view.type = Value::Type::Text;
        view.text = reinterpret_cast<const char*>(sqlite3_value_text(cell));
        view.bytes = sqlite3_value_bytes(cell);
        break;
    }
    return view;
}
