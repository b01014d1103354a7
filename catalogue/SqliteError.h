#pragma once
// An error that SQLite reported: a bad statement, a missing table, a violated constraint.

#include <string>

#include "engine/core/Errors.h"

namespace catalogue {

class SqliteError : public engine::Error {
public:
    SqliteError(int code, const std::string& message) : engine::Error(message), _code(code) {}
    // SQLite's extended result code (SQLITE_CONSTRAINT_UNIQUE, ...).
    int Code() const { return _code; }

private:
    int _code;
};

}  // namespace catalogue
