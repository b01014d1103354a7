/*
 * Checks the event log by driving a MainLoop by hand, writing through the static EventLog::Write,
 * and reading the JSON Lines file back after the log object has gone out of scope. The log is open
 * just as long as an EventLog object lives, so each inner block sets both what is recorded and
 * when the file is complete. The tests cover the layout of a line, the copying of log messages,
 * writes from several threads, and a path that cannot be created.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/automation/EventLog.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "support/FileFaults.h"

using namespace engine;

namespace {

// A malformed line makes parse throw and fails the test, so reading the file also proves that no
// line was torn or mixed with another.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(testsupport::ReadFile(file));
    std::string line;
    while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

}  // namespace

TEST(EventLogTest, LinesCarryTimeFrameEventAndFieldsInOrder) {
    testsupport::TempFolder folder;
    MainLoop loop;
    // With the scale at 0.5, two steps of 1.0 second give a scaled time of 2 x 1.0 x 0.5 = 1.0 on
    // frame 2, which is what the first line must show.
    loop.SetTimeScale(0.5);
    {
        EventLog log(folder / "events.jsonl", loop);
        EXPECT_TRUE(EventLog::IsOpen());
        loop.Step(1.0);
        loop.Step(1.0);
        EventLog::Write("screen_enter", {{"screen", "MainMenu"}});
        EventLog::Write("analytics", {{"name", "open"},
                                      {"params", EventValue::Strings{{"id", "7"}}},
                                      {"count", 3},
                                      {"ok", true},
                                      {"raw", EventValue::Json("[1,2]")},
                                      {"event", "ignored: reserved"}});
    }
    EXPECT_FALSE(EventLog::IsOpen());
    EventLog::Write("toast", {{"text", "not written: no log is open"}});

    const std::string text = testsupport::ReadFile(folder / "events.jsonl");
    // Compared as raw text because a parsed nlohmann::json object sorts its keys and would hide
    // the order in which the fields were written.
    EXPECT_EQ(text.substr(0, text.find('\n')),
              R"({"t":1.0,"frame":2,"event":"screen_enter","screen":"MainMenu"})");
    const auto lines = ReadLines(folder / "events.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    // The caller also passed a field named "event"; the line must keep the event's own name.
    EXPECT_EQ(lines[1]["event"], "analytics");
    EXPECT_EQ(lines[1]["params"]["id"], "7");
    EXPECT_EQ(lines[1]["count"], 3);
    EXPECT_EQ(lines[1]["ok"], true);
    EXPECT_EQ(lines[1]["raw"], nlohmann::json::parse("[1,2]"));
}

TEST(EventLogTest, WarningsAndErrorsAreCopiedAndLinesStayWholeAcrossThreads) {
    testsupport::TempFolder folder;
    MainLoop loop;
    {
        EventLog log(folder / "events.jsonl", loop);
        loop.Step(0.25);
        Log::Info("not copied");
        Log::Warning("disk almost full");
        // The byte 0xFF can't occur in valid UTF-8, so this message must be made valid before it
        // is written, or ReadLines would throw.
        Log::Error("broken \xFF byte");
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([t] {
                // Each thread repeats its own letter 50 times, from 'a' for thread 0 to 'd' for
                // thread 3.
                for (int i = 0; i < 100; ++i) EventLog::Write("toast", {{"text", std::string(50, 'a' + t)}});
            });
        for (auto& thread : threads) thread.join();
    }
    const auto lines = ReadLines(folder / "events.jsonl");  // every line parses
    // Two copied messages plus 4 threads x 100 events make 402; the Info message adds no line.
    ASSERT_EQ(lines.size(), 402u);
    EXPECT_EQ(lines[0]["event"], "log");
    EXPECT_EQ(lines[0]["level"], "warning");
    EXPECT_EQ(lines[0]["text"], "disk almost full");
    EXPECT_EQ(lines[0]["frame"], 1);
    EXPECT_EQ(lines[1]["level"], "error");
    EXPECT_EQ(lines[401]["t"], 0.25);  // written from worker threads: the frame's time
}

TEST(EventLogTest, AFileThatCannotBeMadeFailsClearly) {
    testsupport::TempFolder folder;
    testsupport::WriteFile(folder / "file", "x");
    MainLoop loop;
    // The parent of the path is a regular file, so no folder or file can be made beneath it.
    EXPECT_THROW({ EventLog log(folder / "file" / "events.jsonl", loop); }, IOError);
    EXPECT_FALSE(EventLog::IsOpen());
}
