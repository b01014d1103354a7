/*
 * Exercises the analytics recorder against a real file in a temporary folder, the captured log and
 * a subscribed listener. The file tests point the application's data folder at their own temporary
 * folder, report through the static Analytics functions and read the file back as one JSON object
 * per line. The data folder is shared state, so it has to be set before the first report and reset
 * when the test ends.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/core/AppPaths.h"
#include "engine/core/Errors.h"
#include "engine/core/LogCapture.h"
#include "engine/sdk/Analytics.h"
#include "support/FileFaults.h"

using engine::Analytics;
using engine::AnalyticsRecord;

namespace {

// parse throws on a line that is not complete JSON, so a torn or interleaved record fails the test
// here, before the line count is compared.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(testsupport::ReadFile(file));
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// The folder member exists before the constructor body asks for its path, and the destructor body
// resets the data folder before the member is destroyed.
struct DataFolder {
    testsupport::TempFolder folder;
    DataFolder() { engine::AppPaths::SetDataFolder(folder.path()); }
    ~DataFolder() { engine::AppPaths::SetDataFolder({}); }
};

}  // namespace

TEST(Analytics, RecordsGoToTheFileTheLogAndTheListeners) {
    DataFolder data;
    engine::LogCapture log;
    std::vector<AnalyticsRecord> heard;
    engine::Connection id = Analytics::Subscribe([&](const AnalyticsRecord& r) { heard.push_back(r); });

    Analytics::LogEvent("Connection error",
                        {{"Error", "Failed to receive data"}, {"UrlToFile", "file:///p/v1/a"}});
    Analytics::ReportError("0 boom file:///x", "");
    Analytics::ReportUnhandledException(engine::IOError("disk on fire"));
    // Disconnecting before the last event separates the outputs: the file ends with four records,
    // the listener with three.
    id.Disconnect();
    Analytics::LogEvent("after");

    const auto lines = Lines(data.folder / Analytics::FileName);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["type"], "event");
    EXPECT_EQ(lines[0]["name"], "Connection error");
    EXPECT_EQ(lines[0]["params"],
              (nlohmann::json{{"Error", "Failed to receive data"}, {"UrlToFile", "file:///p/v1/a"}}));
    EXPECT_EQ(lines[1]["type"], "error");
    EXPECT_EQ(lines[1]["message"], "0 boom file:///x");
    EXPECT_EQ(lines[1]["stackTrace"], "");
    EXPECT_EQ(lines[2]["type"], "exception");
    EXPECT_NE(lines[2]["message"].get<std::string>().find("disk on fire"), std::string::npos);
    EXPECT_TRUE(lines[3]["params"].empty());

    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].params[1], (std::pair<std::string, std::string>{"UrlToFile", "file:///p/v1/a"}));
    EXPECT_EQ(heard[2].kind, AnalyticsRecord::Kind::Exception);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Analytics event: "), 2);
    EXPECT_EQ(log.Count("Analytics error: "), 1);
}

TEST(Analytics, ConcurrentReportersWriteWholeLines) {
    DataFolder data;
    engine::Log::SetConsoleEnabled(false);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            // Four threads with 50 events each must give 200 lines that all parse.
            for (int i = 0; i < 50; ++i) Analytics::LogEvent("e", {{"thread", std::to_string(t)}});
        });
    for (auto& thread : threads) thread.join();
    engine::Log::SetConsoleEnabled(true);
    EXPECT_EQ(Lines(data.folder / Analytics::FileName).size(), 200u);
}

TEST(Analytics, AnUnwritableFileIsWarnedAboutOnceAndListenersStillHear) {
    DataFolder data;
    testsupport::MakeReadOnly(data.folder.path());
    engine::LogCapture log;
    int heard = 0;
    engine::Connection id = Analytics::Subscribe([&](const AnalyticsRecord&) { ++heard; });
    {
        // The inner scope limits the changed rights to the two reports.
        testsupport::Unprivileged user;
        Analytics::LogEvent("a");
        Analytics::LogEvent("b");
    }
    id.Disconnect();
    EXPECT_EQ(heard, 2);
    // Two failed writes give one warning, while both records still reach the listener.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "cannot be written"), 1);
}
