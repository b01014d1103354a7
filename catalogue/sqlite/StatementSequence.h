#pragma once
// The statements of one command text, prepared and run one after another in text order.

#include <optional>
#include <string>
#include <string_view>

#include "catalogue/sqlite/SqliteStatement.h"

namespace catalogue {

class SqliteConnection;

class StatementSequence {
public:
    // Throws engine::ArgumentError for a text holding a NUL character: SQLite would stop reading there.
    StatementSequence(SqliteConnection& connection, std::string text);

    // The next non-empty statement, or nothing at the end of the text.
    std::optional<SqliteStatement> Next();
    // Runs every statement that is left, passing over their rows.
    void RunRemaining();

private:
    SqliteConnection& _connection;
    std::string _text;
    std::string_view _rest;
};

}  // namespace catalogue
