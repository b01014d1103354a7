/*
 * Stands in for the catalogue's file loader with results chosen by the test. It copies nothing:
 * Load() counts the call, runs the hook and takes the next status, which arrives one frame later.
 */
#pragma once
#include <filesystem>
#include <functional>
#include <vector>

#include "delivery/IFileLoader.h"
#include "engine/tasks/Waits.h"

namespace screen_tests {

using delivery::LoadStatus;

// The catalogue's file loader, scripted: each load ends after a frame with the next status.
class ScriptedCatalogueLoader final : public delivery::IFileLoader {
public:
    engine::Event<float>& OnProgressUpdate() override { return _progress; }
    bool IsLoading() const override { return false; }
    // Depends on the file system, not on the scripted status, so a load that reports Success does
    // not make this true.
    bool IsLoaded() const override { return std::filesystem::exists(path); }
    bool IsOverwriteFile() const override { return _overwrite; }
    void SetIsOverwriteFile(bool overwrite) override { _overwrite = overwrite; }
    std::filesystem::path PathToFile() const override { return path; }

    // Not a coroutine itself, so the count and the hook happen before the caller gets the task.
    // The cancellation token is ignored.
    engine::Task<LoadStatus> Load(engine::CancellationToken) override {
        ++loads;
        if (onLoad) onLoad();
        // With {NoAccess} the first load gives NoAccess, and later ones give Success.
        const LoadStatus status = statuses.empty() ? LoadStatus::Success : statuses.front();
        if (!statuses.empty()) statuses.erase(statuses.begin());
        return Finish(status);
    }

    std::vector<LoadStatus> statuses;
    std::filesystem::path path;
    std::function<void()> onLoad;
    int loads = 0;

private:
    static engine::Task<LoadStatus> Finish(LoadStatus status) {
        co_await engine::YieldFrame();
        co_return status;
    }
    engine::Event<float> _progress;
    bool _overwrite = false;
};

}  // namespace screen_tests
