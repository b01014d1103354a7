/*
 * Starts loads from file URLs, steps the frame loop until the task completes, and checks the
 * result, the files left on disk and the progress reports. Run covers loads that can go straight
 * to their end, while tests that must act in the middle of one call Load themselves and step by
 * hand. Pipes keep a source open for as long as a test needs, which makes cancellation and unknown
 * sizes observable. Progress from successive loads in a test gathers in one list, so older values
 * remain until the test clears them.
 */
#include <gtest/gtest.h>

#include "delivery/WebRequestRawLoader.h"
#include "engine/core/Errors.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/RunUntilComplete.h"
#include "engine/web/FileUrl.h"
#include "tests/delivery/DeliveryFixture.h"

using namespace delivery;
using deliverytest::kFrame;
using deliverytest::PackagedPipe;
using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

class RawLoaderTest : public deliverytest::DeliveryTest {
protected:
    std::string Url(const std::string& key) const { return engine::FileUrl::FromPath(Packaged(key)); }

    LoadResult Run(const std::string& key, const std::filesystem::path& dest, bool overwrite) {
        auto task = loader->Load(Url(key), dest, overwrite, {});
        return engine::RunUntilComplete(loop, task);
    }

    std::shared_ptr<WebRequestRawLoader> loader = std::make_shared<WebRequestRawLoader>();
    std::vector<std::pair<std::uint64_t, float>> progress;  // frame, value
    // Declared last because its initializer uses loader, and because members are destroyed in
    // reverse: the subscription goes before the vector its callback writes to.
    engine::Connection subscription = loader->OnProgressUpdate.Subscribe([this](float p) {
        progress.push_back({loop.FrameCount(), p});
    });
};

}  // namespace

TEST_F(RawLoaderTest, CopiesThroughATemporaryFileAndEndsIdle) {
    // That is 5,242,883 bytes, an odd number and so no multiple of a power-of-two buffer. A copy
    // that lost its short last block would fail the comparison.
    const std::string body(5 * 1024 * 1024 + 3, 'q');
    Package("big.bin", body);
    const auto dest = folder / "out" / "deep" / "big.bin";
    auto task = loader->Load(Url("big.bin"), dest, true, {});
    const LoadResult result = engine::RunUntilComplete(loop, task);
    EXPECT_EQ(result.ResponseCode, 200);
    EXPECT_FALSE(result.Error);
    EXPECT_EQ(result.UrlToFile, Url("big.bin"));
    // Compared inside EXPECT_TRUE so that a mismatch does not print two strings of five megabytes.
    EXPECT_TRUE(ReadFile(dest) == body);
    EXPECT_EQ(TemporaryFiles(), 0);
    EXPECT_FALSE(loader->IsLoading());
    // Idle is -1, outside the range of real progress, so it cannot be confused with a load
    // standing at 0.
    EXPECT_FLOAT_EQ(loader->LastProgress(), -1.f);
    // What was reported while it ran: at most once per frame, each value above the one before, all
    // within [0, 1]. A copy this quick may end before the first poll, so how many reports come is
    // not fixed here; the pipe test below holds a copy open and requires them.
    if (!progress.empty()) {
        EXPECT_GE(progress.front().second, 0.f);
        EXPECT_LE(progress.back().second, 1.f);
    }
    // Starts at 1 to compare neighbours; with no report or a single one the body does not run.
    for (std::size_t i = 1; i < progress.size(); ++i) {
        EXPECT_LT(progress[i - 1].first, progress[i].first);
        EXPECT_LT(progress[i - 1].second, progress[i].second);
    }
}

TEST_F(RawLoaderTest, AnExistingDestinationIsKeptWithoutOverwriteAndReplacedWithIt) {
    const auto dest = folder / "out" / "a.db";
    WriteFile(dest, "previous");
    // No request is made: the source does not even exist.
    const LoadResult kept = Run("missing.db", dest, false);
    // A kept file gives the same result as a finished download, so callers cannot tell the two
    // apart by code or status.
    EXPECT_EQ(kept.ResponseCode, 200);
    EXPECT_FALSE(kept.Error);
    EXPECT_EQ(kept.GetLoadStatus(), LoadStatus::Success);
    EXPECT_EQ(ReadFile(dest), "previous");
    EXPECT_TRUE(progress.empty());

    Package("a.db", "fresh");
    EXPECT_EQ(Run("a.db", dest, true).ResponseCode, 200);
    EXPECT_EQ(ReadFile(dest), "fresh");
}

TEST_F(RawLoaderTest, AFailedCopyLeavesThePreviousDestinationAndNoTemporary) {
    const auto dest = folder / "out" / "a.db";
    WriteFile(dest, "previous");
    const LoadResult missing = Run("missing.db", dest, true);
    EXPECT_EQ(missing.ResponseCode, 404);
    EXPECT_EQ(missing.Error, "HTTP/1.1 404 Not Found");
    EXPECT_EQ(ReadFile(dest), "previous");
    EXPECT_EQ(TemporaryFiles(), 0);

    // A directory does exist at this URL but has no bytes to deliver, so the outcome is code 0
    // with a receive error, not the 404 of an absent source.
    std::filesystem::create_directories(Packaged("folder.db"));
    const LoadResult unreadable = Run("folder.db", dest, true);
    EXPECT_EQ(unreadable.ResponseCode, 0);
    EXPECT_EQ(unreadable.Error, "Failed to receive data");
    EXPECT_EQ(ReadFile(dest), "previous");
    EXPECT_FALSE(std::filesystem::exists(folder / "out" / "missing.db"));
}

TEST_F(RawLoaderTest, CancellationLeavesNeitherTheTemporaryNorANewDestination) {
    // Both rounds use the same loader, so the second also shows that a cancelled loader accepts
    // another load.
    for (const bool existing : {false, true}) {
        PackagedPipe pipe(Packaged(existing ? "pipe-b" : "pipe-a"));
        const auto dest = folder / "out" / (existing ? "b.db" : "a.db");
        if (existing) WriteFile(dest, "previous");
        engine::CancellationTokenSource source;
        auto task = loader->Load(engine::FileUrl::FromPath(pipe.path), dest, true, source.Token());
        // The pipe is not closed, so the source has no end and the copy is still running when the
        // token is cancelled.
        pipe.Send("some bytes");
        for (int i = 0; i < 5; ++i) loop.Step(kFrame);
        EXPECT_TRUE(loader->IsLoading());
        source.Cancel();
        // One frame has to be enough for the cancellation to finish the task and clean up.
        loop.Step(kFrame);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_TRUE(task.IsCanceled() && task.Error());
        EXPECT_EQ(TemporaryFiles(), 0);
        EXPECT_EQ(std::filesystem::exists(dest), existing);
        if (existing) {
            EXPECT_EQ(ReadFile(dest), "previous");
        }
        EXPECT_FALSE(loader->IsLoading());
        EXPECT_FLOAT_EQ(loader->LastProgress(), -1.f);
    }
}

TEST_F(RawLoaderTest, ProgressIsReportedOncePerFrameOnlyOnChangeStartingAtZero) {
    PackagedPipe pipe(Packaged("stream"));
    auto task = loader->Load(engine::FileUrl::FromPath(pipe.path), folder / "out" / "s", true, {});
    // A pipe has no known size: the progress stays 0 until the end.
    for (int i = 0; i < 10; ++i) loop.Step(kFrame);
    // Ten polls at an unchanged 0 give one report, the first, which differs from the idle value.
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_FLOAT_EQ(progress[0].second, 0.f);
    pipe.Send("body");
    pipe.Close();
    engine::RunUntilComplete(loop, task);
    EXPECT_EQ(ReadFile(folder / "out" / "s"), "body");
    // The last poll may already see the finished body (1.0); nothing else is reported.
    ASSERT_LE(progress.size(), 2u);
    if (progress.size() == 2) {
        EXPECT_FLOAT_EQ(progress[1].second, 1.f);
    }

    // The comparison is approximate: values a millionth apart count as equal.
    progress.clear();
    // Traced from the idle -1 left by the finished load: 0 is reported, the second 0 dropped, 0.5
    // reported, its repeat and 0.5000001 dropped, then 0.75 and the first 1 reported. No frame
    // passes between these calls, so the limit of one report per frame belongs to the polling, not
    // to this method.
    for (const float p : {0.f, 0.f, 0.5f, 0.5f, 0.5000001f, 0.75f, 1.f, 1.f})
        loader->InvokeOnProgressUpdateIfProgressChanged(p);
    std::vector<float> values;
    for (const auto& [frame, value] : progress) values.push_back(value);
    EXPECT_EQ(values, (std::vector<float>{0.f, 0.5f, 0.75f, 1.f}));
}

TEST_F(RawLoaderTest, DestinationFaultsRaiseTheirErrorKinds) {
    Package("a.db", std::string(200 * 1024, 'x'));
    WriteFile(folder / "plain", "x");
    // Waits for completion alone and returns the stored exception, so that each caller can check
    // its type.
    auto Fails = [&](const std::filesystem::path& dest) {
        auto task = loader->Load(Url("a.db"), dest, true, {});
        engine::RunUntil(loop, [&] { return task.IsCompleted(); });
        EXPECT_TRUE(task.IsFaulted());
        EXPECT_EQ(TemporaryFiles(), 0);
        return task.Error();
    };
    // The second argument serves only to name a type; its value is unused. Classes derived from
    // that type match as well.
    auto Is = [](std::exception_ptr e, auto kind) {
        try {
            std::rethrow_exception(e);
        } catch (const decltype(kind)&) {
            return true;
        } catch (...) {
        }
        return false;
    };
    std::filesystem::create_directories(folder / "ro");
    testsupport::MakeReadOnly(folder / "ro");
    {
        // Permission bits do not hold back root on POSIX systems, so these cases run under this
        // guard, which ends with the braces before the next case.
        testsupport::Unprivileged user;
        EXPECT_TRUE(Is(Fails(folder / "ro" / "a.db"), engine::UnauthorizedAccess("")));
        // Here the missing parent folder is what cannot be created; in the line above it is the
        // file itself.
        EXPECT_TRUE(Is(Fails(folder / "ro" / "sub" / "a.db"), engine::UnauthorizedAccess("")));
    }
    EXPECT_TRUE(Is(Fails(folder / "plain" / "a.db"), engine::ArgumentError("")));
}

TEST_F(RawLoaderTest, RemoveLeftoversTakesOnlyTheLoadersOwnTemporaryNames) {
    const auto root = folder / "data";
    const std::string ours = WebRequestRawLoader::RandomFileName() + ".temp";
    WriteFile(root / "v1" / ours, "half a catalogue");
    WriteFile(root / "v1" / "addons" / "deep" / (WebRequestRawLoader::RandomFileName() + ".temp"), "half");
    // Near misses in form, letter case, ending, inner dot and length. Four of the six end in
    // .temp, so matching by extension alone would delete them.
    const std::vector<std::string> others = {"notes.temp", "ABCDEFGH.abcd.temp", "abcdefgh.abcd.tmp",
                                             "abcdefgh.abcd", "abcdefghabcde.temp", "x" + ours};
    for (const auto& name : others) WriteFile(root / "v1" / name, "kept");
    // One leftover lies directly in v1 and one two folders below it, so the search must be
    // recursive.
    EXPECT_EQ(WebRequestRawLoader::RemoveLeftovers(root), 2);
    EXPECT_FALSE(std::filesystem::exists(root / "v1" / ours));
    for (const auto& name : others) EXPECT_EQ(ReadFile(root / "v1" / name), "kept") << name;
    EXPECT_EQ(WebRequestRawLoader::RemoveLeftovers(folder / "missing"), 0);
}
