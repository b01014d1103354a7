/*
 * Splits a command text into statements, preparing each only when Next is called. RunRemaining
 * finishes one before preparing the next, so a statement can use a table created earlier in the
 * same text.
 */
#include "catalogue/sqlite/StatementSequence.h"

#include "engine/core/Errors.h"

namespace catalogue {

StatementSequence::StatementSequence(SqliteConnection& connection, std::string text)
    : _connection(connection), _text(std::move(text)), _rest(_text) {
    if (_text.find('\0') != std::string::npos)
        throw engine::ArgumentError("Текст команды базы данных содержит символ NUL.");
}

std::optional<SqliteStatement> StatementSequence::Next() {
    while (!_rest.empty()) {
        const std::size_t before = _rest.size();
        SqliteStatement statement = SqliteStatement::PrepareNext(_connection, _rest);
        if (!statement.Empty()) return statement;
        if (_rest.size() == before) break;  // nothing left that SQLite reads as a statement
    }
    return std::nullopt;
}

void StatementSequence::RunRemaining() {
    while (auto statement = Next()) statement->RunToEnd();
}

}  // namespace catalogue
