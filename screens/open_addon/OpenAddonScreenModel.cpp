#include "screens/open_addon/OpenAddonScreenModel.h"

#include <filesystem>

#include "catalogue/addon_files/AddonFile.h"
#include "catalogue/addon_files/SelectAddonFileKeysCommand.h"
#include "catalogue/SqlText.h"
#include "catalogue/general_commands/StringCommand.h"
#include "delivery/FileLoader.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/KeepAlive.h"
#include "engine/tasks/TaskPool.h"
#include "engine/tasks/Waits.h"

namespace screens {

OpenAddonScreenModel::OpenAddonScreenModel(
    std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> dbCommandExecutorsProvider,
    std::shared_ptr<device::AddonOpener> addonOpener, std::shared_ptr<favorites::InstalledAddonsSystem> installed)
    : _dbCommandExecutorsProvider(std::move(dbCommandExecutorsProvider)),
      _addonOpener(std::move(addonOpener)),
      _installed(std::move(installed)),
      _loaderFactory([](const std::string& key) { return std::make_shared<delivery::FileLoader>(key); }) {}

OpenAddonScreenModel::~OpenAddonScreenModel() {
    Dispose();
}

engine::Task<delivery::LoadStatus> OpenAddonScreenModel::LoadAddon(int addonID) {
    return Copy(engine::KeepAlive(*this), addonID);
}

engine::Task<delivery::LoadStatus> OpenAddonScreenModel::Copy(std::shared_ptr<OpenAddonScreenModel> self,
                                                              int addonID) {
    self->_isLoading = true;
    if (self->_loadCancellationTokenSource) {
        self->_loadCancellationTokenSource->Cancel();
        self->_loadCancellationTokenSource->Dispose();
    }
    auto source = std::make_shared<engine::CancellationTokenSource>();
    self->_loadCancellationTokenSource = source;
    self->_loadCancellationToken = source->Token();
    const engine::CancellationToken token = self->_loadCancellationToken;
    self->_pathToAddon.reset();
    self->_copiedAddonID = addonID;

    std::string key;
    std::exception_ptr keyError;
    try {
        key = co_await self->GetAddonFileKey(addonID);
    } catch (...) {
        keyError = std::current_exception();
    }
    if (keyError) {
        // A catalogue without the add-on's file is a failure the user can retry, not a dead screen.
        engine::Log::Exception(keyError);
        self->EndCopy(delivery::LoadStatus::InternalError, nullptr);
        co_return delivery::LoadStatus::InternalError;
    }

    // The copy starts on the main loop, whichever thread the catalogue answered on.
    co_await engine::YieldFrame();
    if (token.IsCancellationRequested()) {
        self->EndCopy(delivery::LoadStatus::Cancel, nullptr);
        co_return delivery::LoadStatus::Cancel;
    }

    std::shared_ptr<delivery::IFileLoader> loader;
    delivery::LoadStatus status = delivery::LoadStatus::UnknownError;
    try {
        loader = self->_loaderFactory(key);
        // The previous visit's copy goes first, on a worker: replacing it in the loader's final
        // rename would free a large file on the main thread, in the middle of a frame.
        const std::filesystem::path stored = loader->PathToFile();
        // Named before the await: g++ 12 mishandles lambdas made inside a co_await expression.
        std::function<void()> removePrevious = [stored] {
            std::error_code ignored;
            std::filesystem::remove(stored, ignored);
        };
        co_await engine::TaskPool::Run(std::move(removePrevious));
        const std::weak_ptr<OpenAddonScreenModel> weak = self;
        const engine::Connection forwarding = loader->OnProgressUpdate().Subscribe([weak](float progress) {
            if (auto model = weak.lock()) model->OnProgressUpdate.Invoke(progress);
        });
        status = co_await loader->Load(token);
    } catch (...) {
        engine::Log::Exception(std::current_exception());
        status = delivery::LoadStatus::UnknownError;
    }
    // A copy replaced by a newer one (retry) reports nothing: the newer one owns the display.
    if (self->_loadCancellationTokenSource != source) co_return status;
    self->EndCopy(status, loader);
    co_return status;
}

void OpenAddonScreenModel::EndCopy(delivery::LoadStatus status,
                                   const std::shared_ptr<delivery::IFileLoader>& loader) {
    if (status == delivery::LoadStatus::Success && loader) {
        // The loader has moved the complete copy into place by now.
        _pathToAddon = loader->PathToFile().string();
    } else {
        _pathToAddon.reset();
    }
    if (_loadCancellationTokenSource) _loadCancellationTokenSource->Cancel();
    _isLoading = false;
    if (status == delivery::LoadStatus::Success) {
        OnProgressUpdate.Invoke(1.f);
        OnLoadSuccess.Invoke();
    } else if (status != delivery::LoadStatus::Cancel) {
        OnLoadFailed.Invoke(status);
    }
}

engine::Task<std::string> OpenAddonScreenModel::GetAddonFileKey(int addonID) {
    auto self = engine::KeepAlive(*this);
    auto command = catalogue::AddonFile::SelectAddonFileKeyCommand();
    command->AddonId = addonID;
    const auto& executor = self->_dbCommandExecutorsProvider->ObjectsListCommandExecutor();
    if (!executor) throw engine::InvalidOperation("The catalogue is not open.");
    auto key = std::make_shared<std::optional<std::string>>();
    // Named before the await: g++ 12 mishandles lambdas made inside a co_await expression.
    catalogue::ReadAction read = [key](catalogue::DataBaseReader& reader) {
        if (reader.NextRow() && !reader.IsNull(0)) *key = reader.GetText(0);
    };
    co_await executor->ExecuteReaderAsync(command, std::move(read));
    if (!*key) throw engine::KeyNotFound("Данных не оказалось");
    co_return **key;
}

engine::Task<std::string> OpenAddonScreenModel::GetAddonName(int addonID, std::string locale) {
    auto self = shared_from_this();
    const auto& executor = self->_dbCommandExecutorsProvider->ObjectsListCommandExecutor();
    if (!executor) co_return std::string();
    const std::string column = catalogue::SqlText::LocaleColumn(locale, catalogue::SqlText::LetterCase::Any);
    auto command = std::make_shared<catalogue::StringCommand>(
        "SELECT NameText." + column + " FROM Addon LEFT JOIN Localization AS NameText ON NameText.Id = "
        "Addon.AddonNameLocalizationId " + catalogue::SqlText::WhereEquals("Addon.Id", addonID));
    auto name = std::make_shared<std::string>();
    catalogue::ReadAction read = [name](catalogue::DataBaseReader& reader) {
        if (reader.NextRow() && !reader.IsNull(0)) *name = reader.GetText(0);
    };
    co_await executor->ExecuteReaderAsync(command, std::move(read));
    co_return *name;
}

void OpenAddonScreenModel::CancelDownloading() {
    if (_loadCancellationTokenSource) _loadCancellationTokenSource->Cancel();
}

device::OpenAddonResult OpenAddonScreenModel::OpenAddon() {
    if (!_pathToAddon || _isLoading) return device::OpenAddonResult::Deleted;
    const device::OpenAddonResult result = _addonOpener->OpenAddon(*_pathToAddon);
    // Only a hand-off the game took counts: a reinstall then needs no second copy to be known.
    if (result == device::OpenAddonResult::Success && _installed) _installed->MarkInstalled(_copiedAddonID);
    return result;
}

void OpenAddonScreenModel::Dispose() {
    if (!_loadCancellationTokenSource) return;
    _loadCancellationTokenSource->Cancel();
    _loadCancellationTokenSource->Dispose();
    _loadCancellationTokenSource.reset();
}

}  // namespace screens
