#pragma once
// Copies the packaged catalogue to the save folder at start and opens the copy; every catalogue
// reader of the run takes its executor from here. One instance for the whole app.
//
// Make it with std::make_shared: Init keeps the provider alive until it ends.

#include <memory>

#include "catalogue/DataBaseCommandExecutor.h"
#include "delivery/IFileLoader.h"
#include "delivery/LoadStatus.h"
#include "engine/tasks/Task.h"

namespace catalogue {

class DataBaseCommandExecutorsProvider
    : public std::enable_shared_from_this<DataBaseCommandExecutorsProvider> {
public:
    // Loads FillFileNames::ObjectsListDataBaseFileName with a FileLoader that always overwrites.
    DataBaseCommandExecutorsProvider();
    // With another loader of the catalogue file (tests).
    explicit DataBaseCommandExecutorsProvider(std::shared_ptr<delivery::IFileLoader> fileLoader);

    // Copies and opens the catalogue once; a failed copy completes normally with the status in
    // ObjectsListLoadResult() and no executor, so a later Init copies again. An error while opening
    // the copy fails the task and leaves the provider uninitialized.
    engine::Task<void> Init();
    engine::Task<void> OpenObjectsListDB();
    // Disposes the executor, if there is one.
    void Close();

    const std::shared_ptr<DataBaseCommandExecutor>& ObjectsListCommandExecutor() const {
        return _objectsListCommandExecutor;
    }
    delivery::LoadStatus ObjectsListLoadResult() const { return _objectsListLoadResult; }
    bool IsInitialized() const { return _isInitialized; }

private:
    std::shared_ptr<delivery::IFileLoader> _fileLoader;
    bool _isInitialized = false;
    std::shared_ptr<DataBaseCommandExecutor> _objectsListCommandExecutor;
    delivery::LoadStatus _objectsListLoadResult = delivery::LoadStatus::InProgress;
};

}  // namespace catalogue
