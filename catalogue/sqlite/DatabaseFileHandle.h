#pragma once
// A read-only handle on the database file, held while the executor is open. Making it first leaves an
// empty file where none was, so SQLite opens an empty database there.

#include <string>

namespace catalogue {

class DatabaseFileHandle {
public:
    DatabaseFileHandle() = default;
    ~DatabaseFileHandle();
    DatabaseFileHandle(const DatabaseFileHandle&) = delete;
    DatabaseFileHandle& operator=(const DatabaseFileHandle&) = delete;

    // Creates an empty file when none exists, then opens the file for reading (others may read and
    // write it meanwhile). Throws engine::FileNotFound, UnauthorizedAccess, DiskFull or IOError.
    void Open(const std::string& path);
    void Close();
    bool IsOpen() const { return _descriptor >= 0; }

private:
    int _descriptor = -1;
};

}  // namespace catalogue
