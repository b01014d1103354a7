/*
 * Exercises DataBaseCommandExecutor on real database files: running several statements from one
 * text, returning a scalar, reading rows, failing, and moving between closed and open. The fixture
 * gives each test its own file with a small table T, and Names reads that table back as the common
 * way to see what was stored. Synchronous calls run on the test's thread, while the async ones
 * return tasks that the tests drive with a MainLoop. The last two tests skip the fixture because
 * they need an executor that isn't open yet.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/DataBaseCommandExecutor.h"
#include "catalogue/SqliteError.h"
#include "catalogue/general_commands/LastInsertRowIdCommand.h"
#include "catalogue/general_commands/SeveralCommand.h"
#include "catalogue/general_commands/StringCommand.h"
#include "engine/core/MainLoop.h"
#include "engine/tasks/RunUntilComplete.h"
#include "engine/tasks/WhenAll.h"
#include "support/FileFaults.h"

using namespace catalogue;

namespace {

// The async methods and SeveralCommand are given shared pointers, while the synchronous calls take
// a command by reference.
std::shared_ptr<StringCommand> Sql(std::string text) {
    return std::make_shared<StringCommand>(std::move(text));
}

class ExecutorTest : public ::testing::Test {
protected:
    void SetUp() override {
        executor = std::make_shared<DataBaseCommandExecutor>((folder / "test.db").string());
        executor->OpenConnection();
        executor->ExecuteNonQuery(
            StringCommand("CREATE TABLE T(Id INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT)"));
    }

    // Sorting by the AUTOINCREMENT id gives insertion order. A NULL name appears as "<null>", so
    // it can't be mistaken for an empty string.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        executor->ExecuteReader(StringCommand("SELECT Name FROM T ORDER BY Id"), [&](DataBaseReader& reader) {
            while (reader.NextRow()) names.push_back(reader.IsNull(0) ? "<null>" : reader.GetText(0));
        });
        return names;
    }

    testsupport::TempFolder folder;
    std::shared_ptr<DataBaseCommandExecutor> executor;
};

}  // namespace

TEST_F(ExecutorTest, RunsTheStatementsOfOneTextInOrder) {
    const int changed = executor->ExecuteNonQuery(
        StringCommand("INSERT INTO T(Name) VALUES('a'); INSERT INTO T(Name) VALUES('b');"
                      "UPDATE T SET Name = Name || '!' WHERE Name = 'a';"));
    // The count is summed over the whole text: two inserts of one row and an update that matches
    // just 'a' give 1 + 1 + 1 = 3.
    EXPECT_EQ(changed, 3);
    EXPECT_EQ(Names(), (std::vector<std::string>{"a!", "b"}));
}

TEST_F(ExecutorTest, ScalarPassesOverStatementsWithoutRowsAndRunsEveryStatement) {
    SeveralCommand insertAndId(
        {Sql("INSERT INTO T(Name) VALUES('x')"), std::make_shared<LastInsertRowIdCommand>()});
    EXPECT_EQ(executor->ExecuteScalar(insertAndId), SqlValue::Integer(1));
    // Running the same object again inserts a second row, so the id moves from 1 to 2.
    EXPECT_EQ(executor->ExecuteScalar(insertAndId).ToInt32(), 2);

    // Statements after the one that yields the value still run.
    EXPECT_EQ(
        executor->ExecuteScalar(StringCommand("SELECT Name FROM T; INSERT INTO T(Name) VALUES('after')")),
        SqlValue::Text("x"));
    EXPECT_EQ(Names().back(), "after");

    // No row at all and a row holding NULL both come back as a null value, so a caller can't tell
    // them apart by the result.
    EXPECT_TRUE(executor->ExecuteScalar(StringCommand("SELECT Name FROM T WHERE Id = 99")).IsNull());
    EXPECT_TRUE(executor->ExecuteScalar(StringCommand("SELECT NULL")).IsNull());
    EXPECT_EQ(executor->ExecuteScalar(StringCommand("SELECT 2.5")), SqlValue::Real(2.5));
}

TEST_F(ExecutorTest, ReaderCallsItsActionOnceEvenWithoutRowsAndRunsWithoutAction) {
    int calls = 0;
    // Starts as true so that the later false proves the action ran and saw no row.
    bool firstRow = true;
    executor->ExecuteReader(StringCommand("SELECT Name FROM T"), [&](DataBaseReader& reader) {
        ++calls;
        firstRow = reader.NextRow();
        // Asking again after the end is allowed and still answers false.
        EXPECT_FALSE(reader.NextRow());
    });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(firstRow);

    // Without an action the statement is still stepped, so the insert takes effect.
    executor->ExecuteReader(StringCommand("INSERT INTO T(Name) VALUES('silent')"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"silent"}));
}

TEST_F(ExecutorTest, ReaderReadsIntegersTextsAndNulls) {
    executor->ExecuteNonQuery(
        StringCommand("INSERT INTO T(Name) VALUES('Steve''s house'); INSERT INTO T(Name) "
                      "VALUES(NULL)"));
    executor->ExecuteReader(StringCommand("SELECT Id, Name FROM T ORDER BY Id"), [](DataBaseReader& reader) {
        EXPECT_THROW(reader.GetInt(0), engine::InvalidOperation);  // before the first row
        ASSERT_TRUE(reader.NextRow());
        EXPECT_EQ(reader.GetInt(0), 1);
        EXPECT_EQ(reader.GetText(1), "Steve's house");
        EXPECT_FALSE(reader.IsNull(1));
        // Reading a text column as an integer throws; the reader doesn't try to convert.
        EXPECT_THROW(reader.GetInt(1), engine::InvalidCast);
        // The select has columns 0 and 1, so index 2 is out of range.
        EXPECT_THROW(reader.GetText(2), engine::ArgumentError);
        ASSERT_TRUE(reader.NextRow());
        EXPECT_TRUE(reader.IsNull(1));
        EXPECT_THROW(reader.GetText(1), engine::InvalidCast);
        EXPECT_THROW(reader.GetInt(1), engine::InvalidCast);
        EXPECT_FALSE(reader.NextRow());
    });
}

TEST_F(ExecutorTest, AFailedCommandLeavesTheExecutorUsable) {
    EXPECT_THROW(executor->ExecuteNonQuery(StringCommand("SELECT * FROM Missing")), SqliteError);
    EXPECT_THROW(executor->ExecuteScalar(StringCommand("INSERT INTO T(Nope) VALUES(1)")), SqliteError);
    EXPECT_THROW(
        executor->ExecuteReader(StringCommand("SELECT Name FROM T"),
                                [](DataBaseReader&) { throw engine::KeyNotFound("Данных не оказалось"); }),
        engine::KeyNotFound);
    // A failure part-way through a text keeps what the statements before it wrote: each commits on its own.
    EXPECT_THROW(
        executor->ExecuteNonQuery(StringCommand("INSERT INTO T(Name) VALUES('kept'); INSERT INTO Missing "
                                                "VALUES(1); INSERT INTO T(Name) VALUES('never')")),
        SqliteError);
    EXPECT_EQ(Names(), (std::vector<std::string>{"kept"}));

    engine::MainLoop loop;
    // Runs on a worker after four failures, so it would hang or throw if one of them had left the
    // executor locked or a statement open. The count of 1 is the row 'kept'.
    auto next = executor->ExecuteScalarAsync(Sql("SELECT COUNT(*) FROM T"));
    EXPECT_EQ(engine::RunUntilComplete(loop, next), SqlValue::Integer(1));
}

TEST_F(ExecutorTest, TextsHoldingANulCharacterAreRejected) {
    EXPECT_THROW(
        executor->ExecuteNonQuery(StringCommand(std::string("INSERT INTO T(Name) VALUES('a\0b')", 34))),
        engine::ArgumentError);
    // The text is refused as a whole before it reaches the table, so no shortened name was
    // inserted.
    EXPECT_TRUE(Names().empty());
}

TEST_F(ExecutorTest, AsyncVariantsRunOnWorkersAndReportFailuresWhereAwaited) {
    engine::MainLoop loop;
    const auto mainThread = std::this_thread::get_id();
    std::thread::id readerThread;
    auto insert = executor->ExecuteNonQueryAsync(Sql("INSERT INTO T(Name) VALUES('async')"));
    EXPECT_EQ(engine::RunUntilComplete(loop, insert), 1);

    auto read = executor->ExecuteReaderAsync(Sql("SELECT Name FROM T"), [&](DataBaseReader& reader) {
        // The action runs on the worker thread. Reading the variable afterwards is sound because
        // the task has completed by then.
        readerThread = std::this_thread::get_id();
        EXPECT_TRUE(reader.NextRow());
    });
    engine::RunUntilComplete(loop, read);
    EXPECT_NE(readerThread, mainThread);

    auto failing = executor->ExecuteScalarAsync(Sql("SELECT * FROM Missing"));
    // Waits for completion without asking for the result, so the error stays in the task and can
    // be examined with ErrorIs.
    engine::RunUntil(loop, [&] { return failing.IsCompleted(); });
    EXPECT_TRUE(failing.ErrorIs<SqliteError>());
}

// Starts 32 tasks on one executor and records how many reader actions overlap. The peak must be 1,
// which means the executor holds its lock through the action and not just through the SQLite
// calls.
TEST_F(ExecutorTest, ConcurrentAsyncExecutionsAreSerialised) {
    engine::MainLoop loop;
    std::atomic<int> inside{0};
    std::atomic<int> mostInside{0};
    std::vector<engine::Task<void>> tasks;
    constexpr int kTasks = 32;
    for (int i = 0; i < kTasks; ++i) {
        // Insert and count travel in one text, so each task both writes a row and has a row to
        // read.
        auto insertAndRead =
            Sql("INSERT INTO T(Name) VALUES('n" + std::to_string(i) + "'); SELECT COUNT(*) FROM T");
        tasks.push_back(executor->ExecuteReaderAsync(insertAndRead, [&](DataBaseReader& reader) {
            const int now = ++inside;
            int seen = mostInside.load();
            // Raises the stored maximum without a lock. When the exchange fails, seen is refreshed
            // with the current value, so the loop ends once the maximum is at least now.
            while (now > seen && !mostInside.compare_exchange_weak(seen, now)) {
            }
            // Stretches the time spent inside the action, so that missing serialisation would very
            // likely show as an overlap.
            for (int spin = 0; spin < 2000; ++spin) std::this_thread::yield();
            EXPECT_TRUE(reader.NextRow());
            --inside;
        }));
    }
    auto all = engine::WhenAll(std::move(tasks));
    // The actions capture the counters by reference, so the tasks have to finish before this
    // function returns.
    engine::RunUntilComplete(loop, all);
    EXPECT_EQ(mostInside.load(), 1);
    EXPECT_EQ(Names().size(), static_cast<std::size_t>(kTasks));
}

TEST(Executor, OpeningCreatesAnEmptyFileAndAMissingFolderIsAnError) {
    testsupport::TempFolder folder;
    const auto path = folder / "new.db";
    auto executor = std::make_shared<DataBaseCommandExecutor>(path.string());
    EXPECT_FALSE(executor->IsOpen());
    // Constructing the executor touches no file; opening is what creates it.
    EXPECT_FALSE(std::filesystem::exists(path));
    executor->OpenConnection();
    EXPECT_TRUE(executor->IsOpen());
    ASSERT_TRUE(std::filesystem::exists(path));
    // SQLite writes its header with the first change to the database, so a file that was just
    // opened has zero length.
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    // An empty database: the first query fails on its missing table.
    EXPECT_THROW(executor->ExecuteReader(StringCommand("SELECT Id FROM Addon")), SqliteError);

    auto nowhere = std::make_shared<DataBaseCommandExecutor>((folder / "no" / "such.db").string());
    // Opening creates the file but not its parent folder, and a failed open leaves the executor
    // closed.
    EXPECT_THROW(nowhere->OpenConnection(), engine::FileNotFound);
    EXPECT_FALSE(nowhere->IsOpen());
}

TEST(Executor, CommandsFailBeforeOpenAndAfterDispose) {
    testsupport::TempFolder folder;
    auto executor = std::make_shared<DataBaseCommandExecutor>((folder / "x.db").string());
    EXPECT_THROW(executor->ExecuteNonQuery(StringCommand("SELECT 1")), engine::InvalidOperation);
    executor->Dispose();  // never opened: nothing to release

    engine::MainLoop loop;
    // The earlier Dispose on an unopened executor doesn't prevent it from being opened now.
    auto open = executor->OpenConnectionAsync();
    engine::RunUntilComplete(loop, open);
    EXPECT_TRUE(executor->IsOpen());
    EXPECT_EQ(executor->ExecuteScalar(StringCommand("SELECT 1")), SqlValue::Integer(1));
    executor->Dispose();
    EXPECT_FALSE(executor->IsOpen());
    EXPECT_THROW(executor->ExecuteScalar(StringCommand("SELECT 1")), engine::InvalidOperation);
    // A repeated Dispose must do nothing, so owners needn't track whether it has already been
    // called.
    executor->Dispose();
}
