/*
 * Opens, closes and reports errors for one SQLite handle, which is stored only once opening has
 * succeeded.
 */
#include "catalogue/sqlite/SqliteConnection.h"

#include <sqlite3.h>

#include "catalogue/SqliteError.h"

namespace catalogue {

SqliteConnection::~SqliteConnection() {
    Close();
}

void SqliteConnection::Open(const std::string& path) {
    if (_handle) throw engine::InvalidOperation("The database connection is already open.");
    sqlite3* handle = nullptr;
    const int rc =
        sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc);
        // SQLite usually returns a handle even when opening fails, and it must be closed. The
        // message is copied first because its text belongs to the handle.
        sqlite3_close_v2(handle);
        throw SqliteError(rc, "SQLite cannot open " + path + ": " + message);
    }
    // Later failures then carry the detailed code, such as 2067 for a UNIQUE violation instead of
    // the general 19.
    sqlite3_extended_result_codes(handle, 1);
    _handle = handle;
}

void SqliteConnection::Close() {
    if (!_handle) return;
    // Statements are RAII-owned and finalized before this runs; close_v2 copes with stragglers.
    sqlite3_close_v2(_handle);
    _handle = nullptr;
}

std::int64_t SqliteConnection::TotalChanges() const {
    return sqlite3_total_changes64(_handle);
}

void SqliteConnection::ThrowError(int resultCode) const {
    // The handle's message describes its latest call, so throw before using the connection again.
    const std::string message = _handle ? sqlite3_errmsg(_handle) : sqlite3_errstr(resultCode);
    throw SqliteError(resultCode,
                      std::string("SQLite error (") + sqlite3_errstr(resultCode) + "): " + message);
}

}  // namespace catalogue
