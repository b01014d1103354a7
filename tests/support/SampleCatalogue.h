#pragma once
// The sample catalogue the build converts (build/package/v1), opened from a copy in a temporary
// folder, for tests that read real rows: add-on 1 has four screenshots, every add-on one file.

#include <filesystem>
#include <memory>

#include "catalogue_store/DataBaseCommandExecutorsProvider.h"
#include "delivery/IFileLoader.h"
#include "engine/core/MainLoop.h"
#include "engine/tasks/RunUntilComplete.h"
#include "support/FileFaults.h"

namespace testsupport {

// Answers at once with the copied catalogue.
class CopiedCatalogueLoader final : public delivery::IFileLoader {
public:
    explicit CopiedCatalogueLoader(std::filesystem::path path) : _path(std::move(path)) {}
    engine::Event<float>& OnProgressUpdate() override { return _progress; }
    bool IsLoading() const override { return false; }
    bool IsLoaded() const override { return std::filesystem::exists(_path); }
    bool IsOverwriteFile() const override { return true; }
    void SetIsOverwriteFile(bool) override {}
    std::filesystem::path PathToFile() const override { return _path; }
    engine::Task<delivery::LoadStatus> Load(engine::CancellationToken) override {
        co_return delivery::LoadStatus::Success;
    }

private:
    std::filesystem::path _path;
    engine::Event<float> _progress;
};

inline std::filesystem::path SamplePackage() {
    return std::filesystem::path(APP_BINARY_DIR) / "package";
}

// A provider whose catalogue is open, over a copy of the sample's database in `folder`.
inline std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> OpenSampleCatalogue(
    engine::MainLoop& loop, const TempFolder& folder) {
    const auto copy = folder / "objectsList.db";
    std::filesystem::copy_file(SamplePackage() / "v1" / "objectsList.db", copy,
                               std::filesystem::copy_options::overwrite_existing);
    auto provider = std::make_shared<catalogue::DataBaseCommandExecutorsProvider>(
        std::make_shared<CopiedCatalogueLoader>(copy));
    auto init = provider->Init();
    engine::RunUntilComplete(loop, init);
    return provider;
}

}  // namespace testsupport
