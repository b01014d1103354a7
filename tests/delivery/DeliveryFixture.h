#pragma once
// A package folder and a data folder of their own for each test, a main loop driven by hand, and a
// record of what went to analytics.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

#include <mutex>

#include "engine/core/AppPaths.h"
#include "engine/core/MainLoop.h"
#include "engine/sdk/Analytics.h"
#include "support/FileFaults.h"

namespace deliverytest {

constexpr double kFrame = 0.125;  // exact in binary, so clock sums are exact

class DeliveryTest : public ::testing::Test {
protected:
    DeliveryTest() {
        engine::AppPaths::SetPackageFolder(folder / "package");
        engine::AppPaths::SetDataFolder(folder / "data");
        std::filesystem::create_directories(folder / "package" / "v1");
        _analytics = engine::Analytics::Subscribe([this](const engine::AnalyticsRecord& r) {
            std::lock_guard lock(_mutex);
            _records.push_back(r);
        });
    }
    ~DeliveryTest() override {
        _analytics.Disconnect();
        engine::AppPaths::SetPackageFolder({});
        engine::AppPaths::SetDataFolder({});
    }

    std::filesystem::path Packaged(const std::string& key) const { return folder / "package" / "v1" / key; }
    std::filesystem::path Stored(const std::string& key) const {
        return folder / "data" / "FillData" / "v1" / key;
    }
    void Package(const std::string& key, const std::string& contents) const {
        testsupport::WriteFile(Packaged(key), contents);
    }

    std::vector<engine::AnalyticsRecord> Records() {
        std::lock_guard lock(_mutex);
        return _records;
    }
    int AnalyticsCount(engine::AnalyticsRecord::Kind kind) {
        int n = 0;
        for (const auto& r : Records()) n += r.kind == kind;
        return n;
    }
    void ClearRecords() {
        std::lock_guard lock(_mutex);
        _records.clear();
    }

    // Files whose name ends in ".temp" anywhere below the folder.
    int TemporaryFiles() const {
        int n = 0;
        std::error_code ec;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path(), ec))
            n += entry.path().extension() == ".temp";
        return n;
    }

    testsupport::TempFolder folder;
    engine::MainLoop loop;

private:
    std::mutex _mutex;
    std::vector<engine::AnalyticsRecord> _records;
    engine::Connection _analytics;
};

// A pipe as a packaged file: the test decides when the body ends, so a load stays in progress for
// as many frames as the test wants. The test holds the only writer; a reader with no writer would see
// the end of the body at once.
struct PackagedPipe {
    explicit PackagedPipe(const std::filesystem::path& path) : path(path) {
        std::filesystem::create_directories(path.parent_path());
        if (::mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("mkfifo");
        const int placeholder = ::open(path.c_str(), O_RDWR);  // lets the writer open without a reader
        fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
        ::close(placeholder);
    }
    ~PackagedPipe() {
        if (fd >= 0) ::close(fd);
    }
    // Blocks until the loader's worker has opened the pipe (so that written data reaches it).
    void WaitForReader() const {
        for (int i = 0; i < 20000; ++i) {
            const int probe = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (probe >= 0) {
                ::close(probe);
                return;
            }
            ::usleep(500);
        }
        throw std::runtime_error("nobody opened the pipe");
    }
    void Send(const std::string& data) const {
        WaitForReader();
        (void)!::write(fd, data.data(), data.size());
    }
    // Ends the body once the reader has it open.
    void Close() {
        if (fd < 0) return;
        WaitForReader();
        ::close(fd);
        fd = -1;
    }
    std::filesystem::path path;
    int fd = -1;
};

}  // namespace deliverytest
