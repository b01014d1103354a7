/*
 * Brings the catalogue from the package to an opened, checked executor with its lookup tables in
 * memory. Init awaits the file copy, creates the executor on the stored path and hands over to
 * OpenObjectsListDB. That step does the blocking open, check and table reads on a pool worker,
 * then publishes the results in the members and raises the event.
 */
#include "catalogue_store/DataBaseCommandExecutorsProvider.h"

#include "catalogue/FillFileNames.h"
#include "catalogue_store/CatalogueCheck.h"
#include "delivery/FileLoader.h"
#include "engine/core/Errors.h"
#include "engine/scene/KeepAlive.h"
#include "engine/tasks/TaskPool.h"

#include <utility>

namespace catalogue {

namespace {
// The catalogue's loader: copies at start only when the stored copy is not the packaged file already.
std::shared_ptr<delivery::IFileLoader> CatalogueLoader() {
    auto loader = std::make_shared<delivery::FileLoader>(FillFileNames::ObjectsListDataBaseFileName);
    loader->SetKeepIdenticalCopy(true);
    return loader;
}
}  // namespace

DataBaseCommandExecutorsProvider::DataBaseCommandExecutorsProvider()
    : DataBaseCommandExecutorsProvider(CatalogueLoader()) {}

DataBaseCommandExecutorsProvider::DataBaseCommandExecutorsProvider(
    std::shared_ptr<delivery::IFileLoader> fileLoader)
    : _fileLoader(std::move(fileLoader)) {
    if (!_fileLoader) throw engine::ArgumentError("The catalogue store needs a file loader.");
    // Applies to a passed-in loader too: without overwriting, FileLoader accepts whatever copy is
    // already stored, so a newer packaged catalogue would not replace it.
    _fileLoader->SetIsOverwriteFile(true);
}

engine::Task<void> DataBaseCommandExecutorsProvider::Init() {
    auto self = engine::KeepAlive(*this);
    // The flag is set only after the tables are read, so an Init that follows a failed copy or
    // open starts again from the copy.
    if (_isInitialized) co_return;
    _objectsListLoadResult = co_await _fileLoader->Load({});
    if (_objectsListLoadResult != delivery::LoadStatus::Success) co_return;
    _objectsListCommandExecutor =
        std::make_shared<DataBaseCommandExecutor>(_fileLoader->PathToFile().string());
    co_await OpenObjectsListDB();
}

engine::Task<void> DataBaseCommandExecutorsProvider::OpenObjectsListDB() {
    auto self = engine::KeepAlive(*this);
    // The worker's lambda shares ownership through this local, so the executor outlives the work
    // even if the member is replaced meanwhile.
    auto executor = _objectsListCommandExecutor;
    if (!executor) throw engine::InvalidOperation("There is no catalogue executor to open.");
    // A damaged copy fails the start (the loading-error popup) rather than showing empty lists.
    auto check = [executor] {
        CatalogueCheck::OpenChecked(*executor);
        return std::make_pair(std::make_shared<const AddonKeyTable>(AddonKeyTable::Read(*executor)),
                              std::make_shared<const AddonDetailsTable>(AddonDetailsTable::Read(*executor)));
    };
    auto checking = engine::TaskPool::Run(std::move(check));
    auto tables = co_await std::move(checking);
    // Both tables and the flag are set before the event, so a subscriber that asks the provider
    // finds them ready.
    _addonKeys = std::move(tables.first);
    _addonDetails = std::move(tables.second);
    _isInitialized = true;
    OnAddonKeysRead.Invoke(_addonKeys);
}

void DataBaseCommandExecutorsProvider::Close() {
    if (_objectsListCommandExecutor) _objectsListCommandExecutor->Dispose();
}

}  // namespace catalogue
