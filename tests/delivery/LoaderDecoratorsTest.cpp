/*
 * Exercises the wrappers around a file loader, one that retries after growing pauses and one that
 * raises events, and then the stream copy with progress. Most tests put a ScriptedLoader inside
 * the wrapper; it answers at once, so any waiting comes from the wrapper itself. Time is the
 * loop's game clock, advanced by hand in steps of 0.125 s, which lets call times be compared
 * exactly. One test wraps a real FileLoader to see a refused copy recover.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "delivery/FileLoader.h"
#include "delivery/FileLoaderRestartOnError.h"
#include "delivery/FileLoaderWithEvents.h"
#include "delivery/StreamExtensions.h"
#include "engine/tasks/RunUntilComplete.h"
#include "tests/delivery/DeliveryFixture.h"

using namespace delivery;
using deliverytest::kFrame;

namespace {

// Answers each Load with the next status of its script, at once, and notes the game time of each call.
class ScriptedLoader : public IFileLoader {
public:
    ScriptedLoader(engine::MainLoop& loop, std::vector<LoadStatus> script)
        : _loop(loop), _script(std::move(script)) {}
    engine::Event<float>& OnProgressUpdate() override { return _progress; }
    // Constantly false, so a wrapper that reports a load in progress must be tracking that itself.
    bool IsLoading() const override { return false; }
    bool IsLoaded() const override { return false; }
    bool IsOverwriteFile() const override { return _overwrite; }
    void SetIsOverwriteFile(bool overwrite) override { _overwrite = overwrite; }
    std::filesystem::path PathToFile() const override { return "/scripted"; }
    engine::Task<LoadStatus> Load(engine::CancellationToken) override {
        calls.push_back(_loop.GameClock().Time());
        _progress.Invoke(0.5f);
        // The call was recorded just above, so the first one reads index 0. Past the end the last
        // status repeats, and a script of one ConnectionError fails for ever. An empty script
        // makes at() throw.
        const LoadStatus status = _script.at(std::min(calls.size() - 1, _script.size() - 1));
        return engine::FromResult(status);
    }
    std::vector<double> calls;

private:
    // Held by reference, so the loop must outlive the loader.
    engine::MainLoop& _loop;
    std::vector<LoadStatus> _script;
    engine::Event<float> _progress;
    bool _overwrite = true;
};

class DecoratorTest : public deliverytest::DeliveryTest {};

}  // namespace

TEST_F(DecoratorTest, RetriesAfterDoublingPausesOnTheGameClockUntilSuccess) {
    auto inner = std::make_shared<ScriptedLoader>(
        loop, std::vector{LoadStatus::ConnectionError, LoadStatus::DiskIsFull, LoadStatus::InProgress,
                          LoadStatus::Success});
    auto retry = std::make_shared<FileLoaderRestartOnError>(inner);
    int progress = 0;
    // Adds 1 only for the exact value the inner loader sends, so a total of 4 means that each of
    // the four attempts was forwarded unchanged.
    retry->OnProgressUpdate().Subscribe([&](float p) { progress += p == 0.5f; }).Release();
    auto task = retry->Load({});
    EXPECT_TRUE(retry->IsLoading());
    auto busy = retry->Load({});
    EXPECT_EQ(busy.Result(), LoadStatus::InProgress);

    // The pauses follow the game clock: nothing happens while it is frozen.
    loop.SetTimeScale(0.0);
    // Forty frames are 5 s of unscaled time, well beyond the first pause of 1 s, and still no
    // second attempt may happen. The count of one also shows that the busy Load above never
    // reached the inner loader.
    for (int i = 0; i < 40; ++i) loop.Step(kFrame);
    EXPECT_EQ(inner->calls.size(), 1u);
    loop.SetTimeScale(1.0);
    EXPECT_EQ(engine::RunUntilComplete(loop, task, kFrame), LoadStatus::Success);
    // Pauses of 1, 2 and 4 s put the attempts at 0, 0+1, 1+2 and 3+4. An InProgress answer from
    // the inner loader is retried like an error.
    EXPECT_EQ(inner->calls, (std::vector<double>{0.0, 1.0, 3.0, 7.0}));
    EXPECT_EQ(progress, 4);
    EXPECT_FALSE(retry->IsLoading());
}

TEST_F(DecoratorTest, StopsAtCancelAndAtInternalErrorWithoutAPause) {
    for (const auto status : {LoadStatus::Cancel, LoadStatus::InternalError, LoadStatus::Success}) {
        auto inner = std::make_shared<ScriptedLoader>(loop, std::vector{status});
        auto retry = std::make_shared<FileLoaderRestartOnError>(inner);
        auto task = retry->Load({});
        // The loop is never stepped here, so a pause of any length would leave the task
        // incomplete.
        ASSERT_TRUE(task.IsCompleted()) << LoadStatusName(status);
        EXPECT_EQ(task.Result(), status);
        EXPECT_EQ(inner->calls.size(), 1u);
        EXPECT_FALSE(retry->IsLoading());
    }
}

TEST_F(DecoratorTest, ACancellationDuringAPauseEndsTheLoadAndLeavesTheLoaderUsable) {
    auto inner = std::make_shared<ScriptedLoader>(loop, std::vector{LoadStatus::ConnectionError});
    auto retry = std::make_shared<FileLoaderRestartOnError>(inner);
    engine::CancellationTokenSource source;
    auto task = retry->Load(source.Token());
    for (int i = 0; i < 20; ++i) loop.Step(kFrame);  // 2.5 s: the second pause is under way
    // The attempts fell at 0 s and 1 s, and the third is not due before 3 s.
    EXPECT_EQ(inner->calls.size(), 2u);
    source.Cancel();
    loop.Step(kFrame);
    ASSERT_TRUE(task.IsCompleted());
    // A cancelled pause ends the task itself as cancelled; it does not return LoadStatus::Cancel
    // as a value.
    EXPECT_TRUE(task.IsCanceled() && task.Error());
    EXPECT_FALSE(retry->IsLoading());
    // The abandoned pause must not leave its timer behind in the loop.
    EXPECT_FALSE(loop.HasPendingTimers());

    // A source stays cancelled once it has been used, so the new load needs another.
    engine::CancellationTokenSource again;
    auto next = retry->Load(again.Token());
    EXPECT_FALSE(next.IsCompleted());  // a new load really started (it waits for its pause)
    EXPECT_EQ(inner->calls.size(), 3u);
    again.Cancel();
    loop.Step(kFrame);
    EXPECT_TRUE(next.IsCanceled() && next.Error());
}

TEST_F(DecoratorTest, CooldownDoublesUpToTheMaximum) {
    auto inner = std::make_shared<ScriptedLoader>(loop, std::vector{LoadStatus::Success});
    const FileLoaderRestartOnError byDefault(inner);
    const FileLoaderRestartOnError small(inner, 5);
    // Each case is a loader, the current pause and the next one. With a maximum of 5, a pause of 4
    // would double to 8 and is held at 5.
    const std::vector<std::tuple<const FileLoaderRestartOnError*, int, int>> cases = {
        {&byDefault, 1, 2}, {&byDefault, 8, 16}, {&byDefault, 16, 32}, {&byDefault, 32, 32},
        {&small, 2, 4},     {&small, 4, 5},      {&small, 5, 5},
    };
    for (const auto& [loader, from, to] : cases) EXPECT_EQ(loader->UpCooldown(from), to) << from;
    // Twice this value does not fit in an int, and the answer must still be the maximum.
    EXPECT_EQ(byDefault.UpCooldown(std::numeric_limits<int>::max()), 32);
    // The wrapper passes the file's properties through.
    EXPECT_EQ(byDefault.PathToFile(), "/scripted");
}

TEST_F(DecoratorTest, RetriesARealCopyUntilTheDestinationBecomesWritable) {
    Package("a.db", "data");
    std::filesystem::create_directories(Stored(""));
    // Only a folder's owner or root may change its mode, and the rights are dropped below. Without
    // this change of owner the later permissions call would be refused.
    testsupport::GiveToUnprivileged(Stored(""));
    testsupport::MakeReadOnly(Stored(""));
    auto retry = std::make_shared<FileLoaderRestartOnError>(std::make_shared<FileLoader>("a.db"));
    testsupport::Unprivileged user;
    auto task = retry->Load({});
    engine::RunUntil(
        loop, [&] { return loop.GameClock().Time() >= 2.0; }, kFrame);
    EXPECT_FALSE(task.IsCompleted());  // two attempts refused so far
    // At 2 s the attempts at 0 s and 1 s have failed and the next is due at 3 s, so the folder
    // becomes writable during a pause.
    std::filesystem::permissions(Stored(""), std::filesystem::perms(0755));
    EXPECT_EQ(engine::RunUntilComplete(loop, task, kFrame), LoadStatus::Success);
    EXPECT_EQ(testsupport::ReadFile(Stored("a.db")), "data");
}

TEST_F(DecoratorTest, EventsFrameTheLoad) {
    for (const auto status : {LoadStatus::Success, LoadStatus::NoAccess}) {
        auto inner = std::make_shared<ScriptedLoader>(loop, std::vector{status});
        auto loader = std::make_shared<FileLoaderWithEvents>(inner);
        std::vector<std::string> trace;
        loader->OnLoadingStart.Subscribe([&] { trace.push_back("start"); }).Release();
        loader->OnProgressUpdate().Subscribe([&](float) { trace.push_back("progress"); }).Release();
        loader->OnSuccessLoadEnd.Subscribe([&] { trace.push_back("success"); }).Release();
        loader->OnLoadEnd.Subscribe(
            [&](LoadStatus s) { trace.push_back(std::string("end ") + LoadStatusName(s)); }).Release();
        // The scripted loader finishes inside Load, so the result can be read without stepping the
        // loop.
        EXPECT_EQ(loader->Load({}).Result(), status);
        if (status == LoadStatus::Success) {
            EXPECT_EQ(trace, (std::vector<std::string>{"start", "progress", "success", "end Success"}));
        } else {
            EXPECT_EQ(trace, (std::vector<std::string>{"start", "progress", "end NoAccess"}));
        }
    }
}

TEST_F(DecoratorTest, StreamCopyReportsRunningTotalsAndHonoursCancellation) {
    std::istringstream source(std::string(10, 'x'));
    std::ostringstream destination;
    std::vector<std::int64_t> totals;
    // The lock allows the progress callback to run on a thread other than the test's.
    std::mutex mutex;
    auto copy =
        StreamExtensions::CopyToAsyncWithProgress(source, destination, 4, {}, [&](std::int64_t total) {
            std::lock_guard lock(mutex);
            totals.push_back(total);
        });
    engine::RunUntilComplete(loop, copy);
    EXPECT_EQ(destination.str(), std::string(10, 'x'));
    // Ten bytes through a buffer of 4 go in blocks of 4, 4 and 2, and the callback gets the sum so
    // far, not the block size.
    EXPECT_EQ(totals, (std::vector<std::int64_t>{4, 8, 10}));

    engine::CancellationTokenSource cancelled;
    // Cancelled before the copy begins, so not even the first block of 2 bytes may reach the
    // output.
    cancelled.Cancel();
    std::istringstream again("abc");
    std::ostringstream out;
    auto stopped = StreamExtensions::CopyToAsyncWithProgress(again, out, 2, cancelled.Token());
    engine::RunUntil(loop, [&] { return stopped.IsCompleted(); });
    EXPECT_TRUE(stopped.IsCanceled() && stopped.Error());
    EXPECT_EQ(out.str(), "");

    // A buffer size of 0 is refused through the task, not by a throw from the call, and the error
    // is there without a loop step.
    auto bad = StreamExtensions::CopyToAsyncWithProgress(again, out, 0, {});
    EXPECT_TRUE(bad.ErrorIs<engine::ArgumentError>() && bad.Error());
}
