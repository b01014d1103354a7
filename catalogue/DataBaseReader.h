#pragma once
// The forward-only row cursor that a reader execution hands to its read action. It starts before the
// first row; columns are addressed by their 0-based position in the select list. It lives only for the
// duration of the read action.

#include <functional>
#include <optional>
#include <string>

#include "catalogue/sqlite/SqliteStatement.h"

namespace catalogue {

class StatementSequence;

class DataBaseReader {
public:
    // Runs the statements of the sequence up to the first one that has a select list.
    explicit DataBaseReader(StatementSequence& statements);
    DataBaseReader(const DataBaseReader&) = delete;
    DataBaseReader& operator=(const DataBaseReader&) = delete;

    // Advances to the next row; false when there is none.
    bool NextRow();
    // GetInt and GetText throw engine::InvalidCast on NULL; test IsNull first where NULL may occur.
    int GetInt(int column) const;
    std::string GetText(int column) const;
    bool IsNull(int column) const;
    // The column's whole number; none when it is NULL, not an integer or past 32 bits (a damaged row).
    std::optional<int> TryGetInt(int column) const;

    // Ends the reading and runs the statements that follow the read one.
    void Close();

private:
    const SqliteStatement& Current() const;

    StatementSequence& _statements;
    std::optional<SqliteStatement> _statement;
    bool _onRow = false;
    bool _finished = false;
};

using ReadAction = std::function<void(DataBaseReader&)>;

}  // namespace catalogue
