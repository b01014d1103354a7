/*
 * Walks the rows of one statement within a text that may hold several. Construction runs the
 * statements ahead of the first one with columns, NextRow steps that one, and the getters read the
 * current row through Current, which refuses when there is none. Close gives up the statement
 * before the rest of the sequence runs.
 */
#include "catalogue/DataBaseReader.h"

#include <limits>

#include "catalogue/SqlValue.h"
#include "catalogue/sqlite/StatementSequence.h"
#include "engine/core/Errors.h"

namespace catalogue {

DataBaseReader::DataBaseReader(StatementSequence& statements) : _statements(statements) {
    while (auto statement = _statements.Next()) {
        if (statement->ColumnCount() > 0) {
            _statement = std::move(statement);
            return;
        }
        // No columns means no rows to hand out, so the statement runs here for its effect, in text
        // order.
        statement->RunToEnd();
    }
    _finished = true;
}

bool DataBaseReader::NextRow() {
    // Also guards _statement, which is empty after Close or when no statement had columns.
    if (_finished) return false;
    _onRow = _statement->Step();
    if (!_onRow) _finished = true;
    return _onRow;
}

const SqliteStatement& DataBaseReader::Current() const {
    if (!_onRow) throw engine::InvalidOperation("The reader does not stand on a row; call NextRow first.");
    return *_statement;
}

int DataBaseReader::GetInt(int column) const {
    const std::int64_t value = Current().GetInt64(column);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw engine::InvalidCast("Column " + std::to_string(column) + " holds " + std::to_string(value) +
                                  ", which does not fit in 32 bits.");
    return static_cast<int>(value);
}

std::string DataBaseReader::GetText(int column) const {
    return Current().GetText(column);
}

std::optional<int> DataBaseReader::TryGetInt(int column) const {
    const SqlValue value = Current().GetValue(column);
    if (value.GetKind() != SqlValue::Kind::Integer) return std::nullopt;
    const std::int64_t number = value.AsInt64();
    // 2147483648 gives none here, while GetInt throws for it.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(number);
}

bool DataBaseReader::IsNull(int column) const {
    return Current().IsNull(column);
}

void DataBaseReader::Close() {
    _statement.reset();
    _onRow = false;
    _finished = true;
    _statements.RunRemaining();
}

}  // namespace catalogue
