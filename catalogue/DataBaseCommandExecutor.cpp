/*
 * Runs SQL texts against one database file, one execution at a time under a mutex. Each
 * synchronous method takes the lock, checks that the connection is open and walks the text with a
 * StatementSequence, differing only in what it keeps from the statements. The asynchronous
 * variants wrap the same methods in a lambda for the task pool, which holds a shared pointer to
 * the executor. OpenConnection has to come first, and after Dispose executions throw until it is
 * called again.
 */
#include "catalogue/DataBaseCommandExecutor.h"

#include "catalogue/sqlite/DatabaseFileHandle.h"
#include "catalogue/sqlite/SqliteConnection.h"
#include "catalogue/sqlite/StatementSequence.h"
#include "engine/core/Errors.h"
#include "engine/tasks/TaskPool.h"

namespace catalogue {

DataBaseCommandExecutor::DataBaseCommandExecutor(std::string pathToDatabase)
    : _connection(std::make_unique<SqliteConnection>()),
      _pathToDatabase(std::move(pathToDatabase)),
      _databaseStream(std::make_unique<DatabaseFileHandle>()) {}

DataBaseCommandExecutor::~DataBaseCommandExecutor() {
    Dispose();
}

void DataBaseCommandExecutor::RequireOpen() const {
    if (!_isOpen) throw engine::InvalidOperation("The database connection is not open: " + _pathToDatabase);
}

// The weak pointer yields nothing when no shared_ptr owns the object, and then a worker could
// outlive the executor, so this throws instead.
std::shared_ptr<DataBaseCommandExecutor> DataBaseCommandExecutor::Self() {
    auto self = weak_from_this().lock();
    if (!self)
        throw engine::InvalidOperation(
            "An executor that runs asynchronous commands must be owned by a shared_ptr.");
    return self;
}

void DataBaseCommandExecutor::OpenConnection() {
    std::lock_guard lock(_lock);
    if (_isOpen) return;
    // The file handle opens first. If the connection then fails, the handle is closed again, so a
    // failed open leaves nothing half open and can be retried. _isOpen is set last for the same
    // reason.
    _databaseStream->Open(_pathToDatabase);
    try {
        _connection->Open(_pathToDatabase);
    } catch (...) {
        _databaseStream->Close();
        throw;
    }
    _isOpen = true;
}

// The work lambdas are named locals on purpose: g++ 12 destroys a capturing lambda twice when it is a
// temporary inside a co_await expression.
engine::Task<void> DataBaseCommandExecutor::OpenConnectionAsync() {
    auto work = [self = Self()] { self->OpenConnection(); };
    auto task = engine::TaskPool::Run(std::move(work));
    co_await std::move(task);
}

int DataBaseCommandExecutor::ExecuteNonQuery(const ICommand& command) {
    std::lock_guard lock(_lock);
    RequireOpen();
    StatementSequence statements(*_connection, command.Command());
    std::int64_t changed = 0;
    while (auto statement = statements.Next()) {
        // Summing the growth of the running total per statement means that a SELECT adds 0. An
        // insert of one row, a SELECT and a delete of three rows give 4.
        const std::int64_t before = _connection->TotalChanges();
        statement->RunToEnd();
        changed += _connection->TotalChanges() - before;
    }
    return static_cast<int>(changed);
}

engine::Task<int> DataBaseCommandExecutor::ExecuteNonQueryAsync(std::shared_ptr<const ICommand> command) {
    // Capturing the shared pointer keeps the command alive until the worker has finished, even if
    // the caller drops it.
    auto work = [self = Self(), command] { return self->ExecuteNonQuery(*command); };
    auto task = engine::TaskPool::Run(std::move(work));
    co_return co_await std::move(task);
}

SqlValue DataBaseCommandExecutor::ExecuteScalar(const ICommand& command) {
    std::lock_guard lock(_lock);
    RequireOpen();
    StatementSequence statements(*_connection, command.Command());
    SqlValue result;
    bool found = false;
    while (auto statement = statements.Next()) {
        // A select that yields no row leaves found false, so the next one gets its chance. After a
        // value is found, later selects simply run to the end. The statement that gave the value
        // is dropped after its first row.
        if (!found && statement->ColumnCount() > 0) {
            if (statement->Step()) {
                result = statement->GetValue(0);
                found = true;
            }
            continue;
        }
        statement->RunToEnd();
    }
    return result;
}

engine::Task<SqlValue> DataBaseCommandExecutor::ExecuteScalarAsync(std::shared_ptr<const ICommand> command) {
    auto work = [self = Self(), command] { return self->ExecuteScalar(*command); };
    auto task = engine::TaskPool::Run(std::move(work));
    co_return co_await std::move(task);
}

void DataBaseCommandExecutor::ExecuteReader(const ICommand& command, const ReadAction& readAction) {
    std::lock_guard lock(_lock);
    RequireOpen();
    StatementSequence statements(*_connection, command.Command());
    DataBaseReader reader(statements);
    // The action runs with the lock held, and the mutex is not recursive, so it must not call back
    // into this executor. If it throws, Close is skipped and the statements after the read one
    // don't run.
    if (readAction) readAction(reader);
    reader.Close();
}

engine::Task<void> DataBaseCommandExecutor::ExecuteReaderAsync(std::shared_ptr<const ICommand> command,
                                                               ReadAction readAction) {
    auto work = [self = Self(), command, readAction = std::move(readAction)] {
        self->ExecuteReader(*command, readAction);
    };
    auto task = engine::TaskPool::Run(std::move(work));
    co_await std::move(task);
}

void DataBaseCommandExecutor::Dispose() {
    std::lock_guard lock(_lock);
    // Closes in the reverse order of opening. There is no check for an open connection, because
    // the destructor comes here even after an explicit Dispose.
    _connection->Close();
    _databaseStream->Close();
    _isOpen = false;
}

}  // namespace catalogue
