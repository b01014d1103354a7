#pragma once
// Owns one prepared sqlite3 statement.

#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/SqlValue.h"

struct sqlite3_stmt;

namespace catalogue {

class SqliteConnection;

class SqliteStatement {
public:
    // Prepares the first statement of the text (exactly text.size() bytes) and drops it from the
    // front of the text. The result is empty when the text held only white space or comments.
    static SqliteStatement PrepareNext(SqliteConnection& connection, std::string_view& text);

    SqliteStatement() = default;
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool Empty() const { return _handle == nullptr; }
    // True when a row is ready, false when the statement has finished; throws SqliteError on failure.
    bool Step();
    // Steps until the statement has finished, passing over its rows.
    void RunToEnd();
    int ColumnCount() const;

    bool IsNull(int column) const;
    std::int64_t GetInt64(int column) const;
    std::string GetText(int column) const;
    SqlValue GetValue(int column) const;

private:
    SqliteStatement(SqliteConnection* connection, sqlite3_stmt* handle)
        : _connection(connection), _handle(handle) {}
    void CheckColumn(int column) const;

    SqliteConnection* _connection = nullptr;
    sqlite3_stmt* _handle = nullptr;
};

}  // namespace catalogue
