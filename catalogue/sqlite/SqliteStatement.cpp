/*
 * Takes one SQLite statement from its text through stepping to reading columns. PrepareNext makes
 * it, Step moves to a row, and the getters read that row, so call them only after Step has
 * returned true. An empty object has no handle: it finishes at once and has no columns. The
 * connection is borrowed and must outlive the stepping, since Step takes its error text from
 * there.
 */
#include "catalogue/sqlite/SqliteStatement.h"

#include <sqlite3.h>

#include <climits>
#include <utility>

#include "catalogue/sqlite/SqliteConnection.h"
#include "engine/core/Errors.h"

namespace catalogue {

SqliteStatement SqliteStatement::PrepareNext(SqliteConnection& connection, std::string_view& text) {
    if (!connection.IsOpen()) throw engine::InvalidOperation("The database connection is not open.");
    // SQLite takes the length as an int, so a longer text would be cut or turn negative in the
    // cast.
    if (text.size() > static_cast<std::size_t>(INT_MAX))
        throw engine::ArgumentError("The statement text is too long.");
    sqlite3_stmt* handle = nullptr;
    const char* tail = nullptr;
    const int rc =
        sqlite3_prepare_v2(connection.Handle(), text.data(), static_cast<int>(text.size()), &handle, &tail);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(handle);
        connection.ThrowError(rc);
    }
    // The tail points just past the first statement. For "SELECT 1; SELECT 2" used is 9, which
    // leaves " SELECT 2" for the next call.
    const auto used = static_cast<std::size_t>(tail - text.data());
    text.remove_prefix(used);
    return SqliteStatement(&connection, handle);
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(_handle);
}

// Emptying the source leaves one owner, so the handle is finalized once.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : _connection(other._connection), _handle(std::exchange(other._handle, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    // Without this test a self-move would finalize the handle and then keep it.
    if (this != &other) {
        sqlite3_finalize(_handle);
        _connection = other._connection;
        _handle = std::exchange(other._handle, nullptr);
    }
    return *this;
}

// Do not step again after false: SQLite would start the statement over.
bool SqliteStatement::Step() {
    if (!_handle) return false;
    const int rc = sqlite3_step(_handle);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    _connection->ThrowError(rc);
}

void SqliteStatement::RunToEnd() {
    while (Step()) {
    }
}

int SqliteStatement::ColumnCount() const {
    return _handle ? sqlite3_column_count(_handle) : 0;
}

// An empty statement has 0 columns, so any index is refused here and the getters never pass a null
// handle to SQLite.
void SqliteStatement::CheckColumn(int column) const {
    if (column < 0 || column >= ColumnCount())
        throw engine::ArgumentError("Column " + std::to_string(column) + " is not in the select list.");
}

bool SqliteStatement::IsNull(int column) const {
    CheckColumn(column);
    return sqlite3_column_type(_handle, column) == SQLITE_NULL;
}

// Reads the stored type without converting: a REAL 3.0 or a TEXT "3" throws.
std::int64_t SqliteStatement::GetInt64(int column) const {
    CheckColumn(column);
    switch (sqlite3_column_type(_handle, column)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int64(_handle, column);
        case SQLITE_NULL:
            throw engine::InvalidCast("Column " + std::to_string(column) +
                                      " is NULL; test it with IsNull first.");
        default:
            throw engine::InvalidCast("Column " + std::to_string(column) + " does not hold an integer.");
    }
}

std::string SqliteStatement::GetText(int column) const {
    CheckColumn(column);
    if (sqlite3_column_type(_handle, column) == SQLITE_NULL)
        throw engine::InvalidCast("Column " + std::to_string(column) +
                                  " is NULL; test it with IsNull first.");
    // The text call comes first because it may convert the value, and the byte count must describe
    // the converted form. An integer 5 gives "5" with size 1. The copy is needed since SQLite's
    // buffer lasts only until the next step or conversion.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_handle, column));
    const int size = sqlite3_column_bytes(_handle, column);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

SqlValue SqliteStatement::GetValue(int column) const {
    CheckColumn(column);
    switch (sqlite3_column_type(_handle, column)) {
        case SQLITE_INTEGER:
            return SqlValue::Integer(sqlite3_column_int64(_handle, column));
        case SQLITE_FLOAT:
            return SqlValue::Real(sqlite3_column_double(_handle, column));
        case SQLITE_TEXT:
            return SqlValue::Text(GetText(column));
        case SQLITE_BLOB: {
            const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(_handle, column));
            const int size = sqlite3_column_bytes(_handle, column);
            // SQLite returns a null pointer for a zero-length blob; it stays an empty blob and
            // does not become NULL.
            return SqlValue::Blob(data ? std::vector<std::uint8_t>(data, data + size)
                                       : std::vector<std::uint8_t>());
        }
        default:
            return SqlValue();
    }
}

}  // namespace catalogue
