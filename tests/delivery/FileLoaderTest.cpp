/*
 * Checks how a packaged file is copied into the save folder: where a key leads, which status each
 * fault gives, and what is left on disk, in the log and in analytics. Run starts a load and drives
 * the loop until it ends, while tests that need a load caught halfway step the loop themselves and
 * feed the source through a pipe. Several tests finish by counting temporary files, because a load
 * must clean up after itself whether it succeeds, fails or is cancelled. The last test skips the
 * copy and hands errors straight to the classification.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "delivery/FileLoader.h"
#include "delivery/FillFileLoader.h"
#include "engine/core/Errors.h"
#include "engine/core/LogCapture.h"
#include "engine/tasks/RunUntilComplete.h"
#include "engine/web/WebRequestError.h"
#include "tests/delivery/DeliveryFixture.h"

using namespace delivery;
using deliverytest::kFrame;
using deliverytest::PackagedPipe;
using engine::LogLevel;
using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

class FileLoaderTest : public deliverytest::DeliveryTest {
protected:
    // Load only starts the work; the fixture's loop has to be stepped for the task to finish,
    // which RunUntilComplete does.
    LoadStatus Run(const std::shared_ptr<IFileLoader>& loader, engine::CancellationToken token = {}) {
        auto task = loader->Load(token);
        return engine::RunUntilComplete(loop, task);
    }
};

}  // namespace

TEST_F(FileLoaderTest, CopiesTheKeyFromThePackageToTheSameSubPathOfTheSaveFolder) {
    Package("objectsList.db", "catalogue v2");
    Package("scr/12/a b+c.png", "picture");
    auto loader = std::make_shared<FileLoader>("objectsList.db");
    EXPECT_EQ(loader->PathToFile(), folder / "data" / "FillData" / "v1" / "objectsList.db");
    EXPECT_TRUE(loader->IsOverwriteFile());
    EXPECT_FALSE(loader->IsLoaded());
    EXPECT_EQ(Run(loader), LoadStatus::Success);
    EXPECT_TRUE(loader->IsLoaded());
    EXPECT_EQ(ReadFile(Stored("objectsList.db")), "catalogue v2");

    // Segments are percent-encoded in the URL and decoded again by the request facility.
    auto nested = std::make_shared<FileLoader>("scr/12/a b+c.png");
    EXPECT_EQ(Run(nested), LoadStatus::Success);
    EXPECT_EQ(ReadFile(Stored("scr/12/a b+c.png")), "picture");

    auto fill = std::make_shared<FillFileLoader>("x.mcaddon");
    // The fill loader puts "v1/" before the name itself, so the folder appears twice: "x.mcaddon"
    // is the key "v1/x.mcaddon", which is then placed below FillData/v1.
    EXPECT_EQ(fill->PathToFile(), folder / "data" / "FillData" / "v1" / "v1" / "x.mcaddon");
    Package("v1/x.mcaddon", "addon");
    EXPECT_EQ(Run(fill), LoadStatus::Success);
    EXPECT_EQ(ReadFile(Stored("v1/x.mcaddon")), "addon");
    EXPECT_EQ(TemporaryFiles(), 0);
}

TEST_F(FileLoaderTest, AnEmptyPackagedFileOrAPipeThatGivesNothingIsAnErrorAndNothingIsStored) {
    Package("v1/empty.mcaddon", "");
    ASSERT_EQ(::mkfifo(Packaged("v1/pipe.mcaddon").c_str(), 0644), 0);  // no writer: reads end at once
    for (const char* name : {"empty.mcaddon", "pipe.mcaddon"}) {
        SCOPED_TRACE(name);
        engine::LogCapture log;
        auto loader = std::make_shared<FillFileLoader>(name);
        // Any status but Success will do here; the log count below asks for exactly one exception
        // entry that names the file.
        EXPECT_NE(Run(loader), LoadStatus::Success);
        EXPECT_FALSE(loader->IsLoaded());
        EXPECT_FALSE(std::filesystem::exists(Stored(std::string("v1/") + name)));
        EXPECT_EQ(log.Count(LogLevel::Exception, name), 1);
    }
    EXPECT_EQ(TemporaryFiles(), 0);
}

TEST_F(FileLoaderTest, WithoutOverwriteAPresentFileIsSuccessWithoutACopy) {
    // The package holds no "a.db", so an attempt to copy would fail and could not pass for the
    // Success expected below.
    WriteFile(Stored("a.db"), "kept");
    auto loader = std::make_shared<FileLoader>("a.db");
    loader->SetIsOverwriteFile(false);
    int events = 0;
    // Release keeps the handler subscribed after the returned connection, a temporary, is gone.
    loader->OnProgressUpdate().Subscribe([&](float) { ++events; }).Release();
    auto task = loader->Load({});
    ASSERT_TRUE(task.IsCompleted());  // no request, so not even a frame
    EXPECT_EQ(task.Result(), LoadStatus::Success);
    EXPECT_EQ(ReadFile(Stored("a.db")), "kept");
    EXPECT_EQ(events, 0);

    // With overwrite a failed copy no longer removes the previous file.
    loader->SetIsOverwriteFile(true);
    // The source is missing, so this load fails before it has anything to put in place of the kept
    // file.
    EXPECT_EQ(Run(loader), LoadStatus::InternalError);
    EXPECT_EQ(ReadFile(Stored("a.db")), "kept");
}

TEST_F(FileLoaderTest, RealFaultsGiveTheirStatuses) {
    Package("a.db", std::string(300 * 1024, 'a'));
    // A folder under the file's name: the path exists, so it is not a 404, but it cannot be read
    // as a file.
    std::filesystem::create_directories(Packaged("dir.db"));

    {  // A source missing from the package: a 404, no reports.
        engine::LogCapture log;
        EXPECT_EQ(Run(std::make_shared<FileLoader>("missing.db")), LoadStatus::InternalError);
        EXPECT_TRUE(Records().empty());
        EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
    }
    {  // A source that cannot be read: a connection error with its event.
        EXPECT_EQ(Run(std::make_shared<FileLoader>("dir.db")), LoadStatus::ConnectionError);
        // The connection error sends one analytics event, whereas the missing file above sent no
        // record.
        EXPECT_EQ(AnalyticsCount(engine::AnalyticsRecord::Kind::Event), 1);
    }
    {  // A read-only destination folder.
        // Made beforehand, so what fails is writing into the folder and not creating it.
        std::filesystem::create_directories(Stored(""));
        testsupport::MakeReadOnly(Stored(""));
        engine::LogCapture log;
        {
            // Permission bits do not stop root, so the load runs without privileges.
            testsupport::Unprivileged user;
            EXPECT_EQ(Run(std::make_shared<FileLoader>("a.db")), LoadStatus::NoAccess);
        }
        EXPECT_EQ(log.Count(LogLevel::Exception, "UnauthorizedAccess"), 1);
        // Made writable again, because the next block stores a file in the same folder.
        std::filesystem::permissions(Stored(""), std::filesystem::perms(0755));
    }
    {  // A destination path that is not a folder: an argument error.
        // "file" is a regular file in the save folder, while the key "file/a.db" needs a folder of
        // that name, so the destination cannot be created.
        WriteFile(Stored("file"), "x");
        Package("file/a.db", "x");
        engine::LogCapture log;
        EXPECT_EQ(Run(std::make_shared<FileLoader>("file/a.db")), LoadStatus::InternalError);
        EXPECT_EQ(log.Count(LogLevel::Exception, "ArgumentError"), 1);
    }
    EXPECT_EQ(TemporaryFiles(), 0);
}

TEST_F(FileLoaderTest, AFullDiskGivesDiskIsFullWithoutALogEntry) {
    testsupport::SmallTmpfs disk(folder / "data" / "FillData", 128 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    WriteFile(Stored("a.db"), "previous");
    // 512 KiB cannot fit on a disk of 128 KiB even when it is empty, so the write must run out of
    // space partway.
    Package("a.db", std::string(512 * 1024, 'a'));
    engine::LogCapture log;
    EXPECT_EQ(Run(std::make_shared<FileLoader>("a.db")), LoadStatus::DiskIsFull);
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
    EXPECT_EQ(log.Count(LogLevel::Exception, ""), 0);
    // The old contents survive only if the new ones are written elsewhere first and take the
    // file's place once complete.
    EXPECT_EQ(ReadFile(Stored("a.db")), "previous");
    EXPECT_EQ(TemporaryFiles(), 0);
}

TEST_F(FileLoaderTest, KeysThatCouldLeaveTheFoldersAreRefused) {
    // Gives the refused keys something to find: "./a.db" would copy this file if the key were
    // merely resolved.
    Package("a.db", "x");
    // Covers absolute paths, "." and ".." segments, empty segments, a trailing slash, backslashes,
    // drive letters and a zero byte. Keys that would resolve to a place inside the folder, such as
    // "x/./a.db", are refused too. The length 3 is given for the zero byte because a string made
    // from the literal alone would end at "a".
    const std::vector<std::string> keys = {"",
                                           "/etc/passwd",
                                           "../a.db",
                                           "x/../../a.db",
                                           "x/..",
                                           "./a.db",
                                           "x/./a.db",
                                           "x//a.db",
                                           "x/",
                                           "a\\b.db",
                                           "C:a.db",
                                           "c:/a.db",
                                           std::string("a\0b", 3),
                                           ".."};
    for (const auto& key : keys) {
        engine::LogCapture log;
        // Making a loader with a bad key does not throw; the refusal comes as the status of Load,
        // with one log entry for each key.
        auto loader = std::make_shared<FileLoader>(key);
        EXPECT_FALSE(loader->IsLoaded()) << key;
        EXPECT_EQ(Run(loader), LoadStatus::InternalError) << key;
        EXPECT_EQ(log.Count(LogLevel::Error, "Refused to load the file key"), 1) << key;
    }
    // From FillData/v1 both "../a.db" and "x/../../a.db" would end up here, one level above the
    // key's folder.
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "FillData" / "a.db"));
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "a.db"));
    // Names with dots inside a segment are ordinary names.
    Package("..a/b..c", "fine");
    EXPECT_EQ(Run(std::make_shared<FileLoader>("..a/b..c")), LoadStatus::Success);
}

TEST_F(FileLoaderTest, ABusyLoaderAnswersInProgressAndCancellationGivesCancel) {
    // The pipe's writer stays open and sends nothing, so the load can neither finish nor fail on
    // its own.
    PackagedPipe pipe(Packaged("stream.db"));
    auto loader = std::make_shared<FileLoader>("stream.db");
    engine::CancellationTokenSource source;
    engine::LogCapture log;
    auto first = loader->Load(source.Token());
    loop.Step(kFrame);
    EXPECT_TRUE(loader->IsLoading());
    auto second = loader->Load({});
    // Complete without another step of the loop: the busy loader answers at once and leaves the
    // first load running.
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(second.Result(), LoadStatus::InProgress);
    source.Cancel();
    // The body never ended, so only the cancellation can have finished this task.
    EXPECT_EQ(engine::RunUntilComplete(loop, first), LoadStatus::Cancel);
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_FALSE(loader->IsLoaded());
    // Neither the busy answer nor the cancellation counts as an error worth logging.
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(TemporaryFiles(), 0);
}

TEST_F(FileLoaderTest, TwoLoadsOfOneKeyNeverDeleteEachOthersFile) {
    Package("shared.db", std::string(4 * 1024 * 1024, 's'));
    auto a = std::make_shared<FileLoader>("shared.db");
    auto b = std::make_shared<FileLoader>("shared.db");
    auto ta = a->Load({});
    // Both loads start before the loop is stepped, and the 4 MiB body gives them time to overlap
    // while they write to the same target.
    auto tb = b->Load({});
    engine::RunUntil(loop, [&] { return ta.IsCompleted() && tb.IsCompleted(); });
    EXPECT_EQ(ta.Result(), LoadStatus::Success);
    EXPECT_EQ(tb.Result(), LoadStatus::Success);
    // A full size shows that the stored file is whole, whichever load finished last.
    EXPECT_EQ(std::filesystem::file_size(Stored("shared.db")), 4u * 1024 * 1024);
    EXPECT_EQ(TemporaryFiles(), 0);
}

TEST_F(FileLoaderTest, ProgressOfTheRawCopyIsForwardedUnchanged) {
    PackagedPipe pipe(Packaged("stream.db"));
    auto loader = std::make_shared<FileLoader>("stream.db");
    std::vector<float> progress;
    loader->OnProgressUpdate().Subscribe([&](float p) { progress.push_back(p); }).Release();
    auto task = loader->Load({});
    // The loop runs while the body is still empty, so progress can be reported before any data
    // arrives.
    for (int i = 0; i < 3; ++i) loop.Step(kFrame);
    // Waits until the loader has opened the pipe, so the data has a reader; Close then ends the
    // body and lets the load complete.
    pipe.Send("body");
    pipe.Close();
    EXPECT_EQ(engine::RunUntilComplete(loop, task), LoadStatus::Success);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress[0], 0.f);
    // With a single report the last one is also the first, hence 0; with more, the last must be 1.
    EXPECT_EQ(progress.back(), progress.size() == 1 ? 0.f : 1.f);
}

// Every error kind a copy can raise, as the loader turns it into a status: logged or not, and
// reported to analytics only when nothing expected it.
TEST_F(FileLoaderTest, EachErrorKindOfACopyBecomesItsStatus) {
    // An exception_ptr can hold a thrown value of any type, which lets the table include a plain
    // int.
    struct Case {
        const char* name;
        std::exception_ptr error;
        LoadStatus status;
        bool logged;
        bool reported;
    };
    // Expected faults are not reported; a full disk and a cancellation are not even logged. A
    // plain IOError, a foreign exception and a value that is no exception all end as UnknownError,
    // logged and reported.
    const std::vector<Case> cases = {
        {"request", std::make_exception_ptr(engine::WebRequestError("no route")), LoadStatus::ConnectionError,
         true, false},
        {"missing", std::make_exception_ptr(engine::FileNotFound("Not found. x")), LoadStatus::InternalError,
         true, false},
        {"argument", std::make_exception_ptr(engine::ArgumentError("Bad path. x")), LoadStatus::InternalError,
         true, false},
        {"access", std::make_exception_ptr(engine::UnauthorizedAccess("Access denied. x")),
         LoadStatus::NoAccess, true, false},
        {"disk", std::make_exception_ptr(engine::DiskFull("x")), LoadStatus::DiskIsFull, false, false},
        {"cancel", std::make_exception_ptr(engine::OperationCanceled()), LoadStatus::Cancel, false, false},
        {"io", std::make_exception_ptr(engine::IOError("device gone")), LoadStatus::UnknownError, true, true},
        {"other", std::make_exception_ptr(std::runtime_error("boom")), LoadStatus::UnknownError, true, true},
        {"non-exception", std::make_exception_ptr(42), LoadStatus::UnknownError, true, true},
    };
    for (const auto& c : cases) {
        // The counts below are for one case, so the records are cleared and a new log capture is
        // opened each time.
        ClearRecords();
        engine::LogCapture log;
        EXPECT_EQ(FileLoader::Classify(c.error), c.status) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Exception, ""), c.logged ? 1 : 0) << c.name;
        // Counts records of the Exception kind only; the event that a failed connection sends
        // during a real load is of another kind.
        EXPECT_EQ(AnalyticsCount(engine::AnalyticsRecord::Kind::Exception), c.reported ? 1 : 0) << c.name;
    }
}
