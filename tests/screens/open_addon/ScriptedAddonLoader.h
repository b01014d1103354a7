#pragma once
// A file loader of the open-add-on screen, scripted: it reports half progress, then runs until the
// test ends it with a status (or the token cancels it, which answers Cancel). A successful end
// writes the file first, as the real loader moves its complete copy into place before answering.

#include <filesystem>
#include <optional>
#include <string>

#include "delivery/IFileLoader.h"
#include "engine/tasks/Waits.h"
#include "support/FileFaults.h"

namespace screen_tests {

class ScriptedAddonLoader final : public delivery::IFileLoader {
public:
    ScriptedAddonLoader(std::string key, std::filesystem::path path)
        : key(std::move(key)), path(std::move(path)) {}

    engine::Event<float>& OnProgressUpdate() override { return _progress; }
    bool IsLoading() const override { return running; }
    bool IsLoaded() const override { return std::filesystem::exists(path); }
    bool IsOverwriteFile() const override { return true; }
    void SetIsOverwriteFile(bool) override {}
    std::filesystem::path PathToFile() const override { return path; }

    engine::Task<delivery::LoadStatus> Load(engine::CancellationToken token) override {
        running = true;
        co_await engine::YieldFrame();
        _progress.Invoke(0.5f);
        while (!finish && !token.IsCancellationRequested()) co_await engine::YieldFrame();
        running = false;
        if (token.IsCancellationRequested() && !finish) co_return delivery::LoadStatus::Cancel;
        if (*finish == delivery::LoadStatus::Success) testsupport::WriteFile(path, "add-on");
        co_return *finish;
    }

    std::string key;
    std::filesystem::path path;
    std::optional<delivery::LoadStatus> finish;
    bool running = false;

private:
    engine::Event<float> _progress;
};

}  // namespace screen_tests
