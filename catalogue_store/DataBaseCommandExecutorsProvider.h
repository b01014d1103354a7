#pragma once
// Copies the packaged catalogue to the save folder at start and opens the copy; every catalogue
// reader of the run takes its executor from here. One instance for the whole app.
//
// Make it with std::make_shared: Init keeps the provider alive until it ends.

#include <memory>

#include "catalogue/DataBaseCommandExecutor.h"
#include "catalogue/addon_details/AddonDetailsTable.h"
#include "catalogue/addon_keys/AddonKeyTable.h"
#include "delivery/IFileLoader.h"
#include "delivery/LoadStatus.h"
#include "engine/core/Event.h"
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
    // The opened catalogue's add-on keys (read with the check); null until it opened.
    const std::shared_ptr<const AddonKeyTable>& AddonKeys() const { return _addonKeys; }
    // The opened catalogue's add-on types and sizes; an empty table until it opened. Read-only after.
    const AddonDetailsTable& AddonDetails() const { return *_addonDetails; }
    // Raised on the main thread once the catalogue opened, with its keys.
    engine::Event<std::shared_ptr<const AddonKeyTable>> OnAddonKeysRead;
    bool IsInitialized() const { return _isInitialized; }

private:
    std::shared_ptr<delivery::IFileLoader> _fileLoader;
    bool _isInitialized = false;
    std::shared_ptr<DataBaseCommandExecutor> _objectsListCommandExecutor;
    std::shared_ptr<const AddonKeyTable> _addonKeys;
    std::shared_ptr<const AddonDetailsTable> _addonDetails = std::make_shared<const AddonDetailsTable>();
    delivery::LoadStatus _objectsListLoadResult = delivery::LoadStatus::InProgress;
};

}  // namespace catalogue
