#pragma once
// One executor per database file: it owns the SQLite connection and runs command texts one at a time
// under its lock, synchronously or on a worker thread of the task pool. A text may hold several
// statements separated by ";"; they run in order within one execution. Nothing opens a transaction, so
// every statement commits on its own.
//
// Make executors with std::make_shared: the asynchronous variants keep the executor alive until they end.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "catalogue/DataBaseReader.h"
#include "catalogue/ICommand.h"
#include "catalogue/SqlValue.h"
#include "engine/tasks/Task.h"

namespace catalogue {

class SqliteConnection;
class DatabaseFileHandle;

class DataBaseCommandExecutor : public std::enable_shared_from_this<DataBaseCommandExecutor> {
public:
    // Creates the connection for the file but does not open it.
    explicit DataBaseCommandExecutor(std::string pathToDatabase);
    ~DataBaseCommandExecutor();
    DataBaseCommandExecutor(const DataBaseCommandExecutor&) = delete;
    DataBaseCommandExecutor& operator=(const DataBaseCommandExecutor&) = delete;

    // Creates an empty file when none exists, holds a read handle on it and opens the connection.
    void OpenConnection();
    engine::Task<void> OpenConnectionAsync();

    // Rows changed, as SQLite counts them, summed over the statements of the text.
    int ExecuteNonQuery(const ICommand& command);
    engine::Task<int> ExecuteNonQueryAsync(std::shared_ptr<const ICommand> command);

    // The first column of the first row that any statement of the text yields; NULL when none does.
    // Every statement of the text runs.
    SqlValue ExecuteScalar(const ICommand& command);
    engine::Task<SqlValue> ExecuteScalarAsync(std::shared_ptr<const ICommand> command);

    // Calls the read action once with a reader standing before the first row of the first statement
    // that has a select list; without a read action the statements just run. The asynchronous variant
    // calls the read action on the worker thread, under the lock.
    void ExecuteReader(const ICommand& command, const ReadAction& readAction = {});
    engine::Task<void> ExecuteReaderAsync(std::shared_ptr<const ICommand> command,
                                          ReadAction readAction = {});

    // Closes the connection and the file handle. Waits for a running execution; later ones fail.
    void Dispose();

    bool IsOpen() const { return _isOpen.load(); }
    const std::string& PathToDatabase() const { return _pathToDatabase; }

private:
    void RequireOpen() const;
    std::shared_ptr<DataBaseCommandExecutor> Self();

    std::mutex _lock;
    std::unique_ptr<SqliteConnection> _connection;
    std::string _pathToDatabase;
    std::unique_ptr<DatabaseFileHandle> _databaseStream;
    std::atomic<bool> _isOpen{false};
};

}  // namespace catalogue
