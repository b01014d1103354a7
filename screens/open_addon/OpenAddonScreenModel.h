#pragma once
// The install road's data side: looks up the add-on's file key, copies the packaged file to the
// save folder with progress (cancellable; a fresh loader and cancellation source per copy), and
// hands the copied file to the game. IsLoading is true exactly while a copy runs.
//
// Make it with std::make_shared: a copy keeps its model alive until it ends.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "catalogue_store/DataBaseCommandExecutorsProvider.h"
#include "delivery/IFileLoader.h"
#include "delivery/LoadStatus.h"
#include "device/AddonOpener.h"
#include "engine/core/Event.h"
#include "engine/di/Dependencies.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "favorites/InstalledAddonsSystem.h"
#include "frame/core/IModel.h"

namespace screens {

class OpenAddonScreenModel final : public frame::IScreenModel,
                                   public std::enable_shared_from_this<OpenAddonScreenModel> {
public:
    using LoaderFactory = std::function<std::shared_ptr<delivery::IFileLoader>(const std::string& fileKey)>;
    using Inject = engine::Dependencies<std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider>,
                                        std::shared_ptr<device::AddonOpener>,
                                        std::shared_ptr<favorites::InstalledAddonsSystem>>;

    // `installed` (optional) remembers each successful hand-off.
    OpenAddonScreenModel(
        std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> dbCommandExecutorsProvider,
        std::shared_ptr<device::AddonOpener> addonOpener,
        std::shared_ptr<favorites::InstalledAddonsSystem> installed = nullptr);
    ~OpenAddonScreenModel() override;

    // Copies the add-on's file. Never raises: a missing file key or an unreadable catalogue is
    // InternalError, a copy cancelled before or while it runs is Cancel. Raises OnLoadFailed for
    // every status but Success and Cancel.
    engine::Task<delivery::LoadStatus> LoadAddon(int addonID);
    // KeyNotFound "Данных не оказалось" when the add-on has no file row.
    engine::Task<std::string> GetAddonFileKey(int addonID);
    // The add-on's name in the language (locale code); empty when the catalogue has none.
    engine::Task<std::string> GetAddonName(int addonID, std::string locale);
    void CancelDownloading();
    // Hands over the file of the last successful copy; Deleted when there is none. Success marks the
    // add-on installed.
    device::OpenAddonResult OpenAddon();
    void Dispose() override;

    bool IsLoading() const { return _isLoading; }
    // The copied file, once a copy has succeeded (after the loader moved it into place).
    const std::optional<std::string>& PathToAddon() const { return _pathToAddon; }

    engine::Event<float> OnProgressUpdate;
    engine::Event<> OnLoadSuccess;
    engine::Event<delivery::LoadStatus> OnLoadFailed;

    // The loader made for each copy (FileLoader of the key unless a test says otherwise).
    void SetLoaderFactory(LoaderFactory factory) { _loaderFactory = std::move(factory); }

private:
    static engine::Task<delivery::LoadStatus> Copy(std::shared_ptr<OpenAddonScreenModel> self, int addonID);
    void EndCopy(delivery::LoadStatus status, const std::shared_ptr<delivery::IFileLoader>& loader);

    std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> _dbCommandExecutorsProvider;
    std::shared_ptr<device::AddonOpener> _addonOpener;
    std::shared_ptr<favorites::InstalledAddonsSystem> _installed;
    int _copiedAddonID = 0;
    LoaderFactory _loaderFactory;
    std::shared_ptr<engine::CancellationTokenSource> _loadCancellationTokenSource;
    engine::CancellationToken _loadCancellationToken;
    std::optional<std::string> _pathToAddon;
    bool _isLoading = false;
};

}  // namespace screens
