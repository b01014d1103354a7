#pragma once
// Adds start and end events around a wrapped loader's load.
//
// Make it with std::make_shared: a load keeps its loader alive until it ends.

#include <memory>

#include "delivery/IFileLoader.h"

namespace delivery {

class FileLoaderWithEvents : public IFileLoader, public std::enable_shared_from_this<FileLoaderWithEvents> {
public:
    explicit FileLoaderWithEvents(std::shared_ptr<IFileLoader> fileLoader);
    FileLoaderWithEvents(const FileLoaderWithEvents&) = delete;
    FileLoaderWithEvents& operator=(const FileLoaderWithEvents&) = delete;

    engine::Event<> OnLoadingStart;
    engine::Event<LoadStatus> OnLoadEnd;
    engine::Event<> OnSuccessLoadEnd;

    engine::Event<float>& OnProgressUpdate() override { return _onProgressUpdate; }
    bool IsLoading() const override { return _fileLoader->IsLoading(); }
    bool IsLoaded() const override { return _fileLoader->IsLoaded(); }
    bool IsOverwriteFile() const override { return _fileLoader->IsOverwriteFile(); }
    void SetIsOverwriteFile(bool overwrite) override { _fileLoader->SetIsOverwriteFile(overwrite); }
    std::filesystem::path PathToFile() const override { return _fileLoader->PathToFile(); }

    // What the wrapped loader raises passes on, without the end events.
    engine::Task<LoadStatus> Load(engine::CancellationToken token) override;

private:
    std::shared_ptr<IFileLoader> _fileLoader;
    engine::Event<float> _onProgressUpdate;
    engine::Connection _progressSubscription;
};

}  // namespace delivery
