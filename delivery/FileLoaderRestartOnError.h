#pragma once
// Retries a wrapped loader with a doubling pause on the game clock (1, 2, 4, ... up to the maximum)
// until it succeeds, is cancelled, or fails in a way a retry cannot mend (InternalError: a file
// missing from the package will not appear). A cancellation during a pause raises OperationCanceled.
//
// Make it with std::make_shared: a load keeps its loader alive until it ends.

#include <memory>

#include "delivery/IFileLoader.h"

namespace delivery {

class FileLoaderRestartOnError : public IFileLoader,
                                 public std::enable_shared_from_this<FileLoaderRestartOnError> {
public:
    explicit FileLoaderRestartOnError(std::shared_ptr<IFileLoader> fileLoader, int maxCooldown = 32);
    FileLoaderRestartOnError(const FileLoaderRestartOnError&) = delete;
    FileLoaderRestartOnError& operator=(const FileLoaderRestartOnError&) = delete;

    engine::Event<float>& OnProgressUpdate() override { return _onProgressUpdate; }
    bool IsLoading() const override { return _isLoading; }
    bool IsLoaded() const override { return _fileLoader->IsLoaded(); }
    bool IsOverwriteFile() const override { return _fileLoader->IsOverwriteFile(); }
    void SetIsOverwriteFile(bool overwrite) override { _fileLoader->SetIsOverwriteFile(overwrite); }
    std::filesystem::path PathToFile() const override { return _fileLoader->PathToFile(); }

    engine::Task<LoadStatus> Load(engine::CancellationToken token) override;
    engine::Task<LoadStatus> LoadWhileError(engine::CancellationToken token);
    // The pause after `cooldown` seconds: twice as long, at most the maximum.
    int UpCooldown(int cooldown) const;

private:
    std::shared_ptr<IFileLoader> _fileLoader;
    int _maxCooldown;
    engine::Event<float> _onProgressUpdate;
    bool _isLoading = false;
    engine::Connection _progressSubscription;
};

}  // namespace delivery
