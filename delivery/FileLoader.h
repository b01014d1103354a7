#pragma once
// Copies the packaged file "v1/<key>" to the same path below the save folder and answers with a
// LoadStatus; it never raises. Keys that could leave either folder are refused (FileKey).
//
// Make it with std::make_shared: a load keeps its loader alive until it ends.

#include <memory>
#include <string>

#include "delivery/IFileLoader.h"
#include "delivery/WebRequestRawLoader.h"

namespace delivery {

class FileLoader : public IFileLoader, public std::enable_shared_from_this<FileLoader> {
public:
    explicit FileLoader(std::string fileKey);
    FileLoader(const FileLoader&) = delete;
    FileLoader& operator=(const FileLoader&) = delete;

    engine::Event<float>& OnProgressUpdate() override { return _onProgressUpdate; }
    bool IsLoading() const override { return _loader->IsLoading(); }
    bool IsLoaded() const override;
    bool IsOverwriteFile() const override { return _isOverwriteFile; }
    void SetIsOverwriteFile(bool overwrite) override { _isOverwriteFile = overwrite; }
    // With overwrite: a stored copy whose bytes are the packaged file's is kept, not copied again (a
    // data folder that cannot be written still starts when its copy is current).
    void SetKeepIdenticalCopy(bool keep) { _keepIdenticalCopy = keep; }
    // Whether the stored copy holds exactly the packaged file's bytes (reads both; blocking).
    bool StoredMatchesPackaged() const;
    std::filesystem::path PathToFile() const override;

    engine::Task<LoadStatus> Load(engine::CancellationToken token) override;
    // The copy with every error turned into a status.
    engine::Task<LoadStatus> LoadWithTryCatch(engine::CancellationToken token);

    // "v1/" + the key.
    const std::string& FileKeyPath() const { return _fileKey; }

    // The status of an error a copy raised, logged (and reported when unexpected) as its kind asks.
    static LoadStatus Classify(std::exception_ptr error);

private:

    std::string _fileKey;
    std::shared_ptr<WebRequestRawLoader> _loader;
    engine::Event<float> _onProgressUpdate;
    engine::Connection _progressSubscription;
    bool _isOverwriteFile = true;
    bool _keepIdenticalCopy = false;
};

}  // namespace delivery
