#pragma once
// Owns one sqlite3 connection handle. Not thread-safe: the executor serialises every use.

#include <cstdint>
#include <string>

struct sqlite3;

namespace catalogue {

class SqliteConnection {
public:
    SqliteConnection() = default;
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Opens the file for reading and writing, creating it when missing. The path is taken as a plain
    // file name, never as a URI.
    void Open(const std::string& path);
    void Close();
    bool IsOpen() const { return _handle != nullptr; }
    sqlite3* Handle() const { return _handle; }

    std::int64_t TotalChanges() const;
    // Throws SqliteError for a failed result code, with the connection's message.
    [[noreturn]] void ThrowError(int resultCode) const;

private:
    sqlite3* _handle = nullptr;
};

}  // namespace catalogue
