/*
 * Gathers what the page shows of one add-on. A load runs in sequence: the add-on's row, then type
 * and size from the details table already in memory, then the screenshot keys. The parts are
 * written into one DTO that the model shares with the reader actions, and the caller receives a
 * copy. The DTO is not reset between loads, so the code relies on one model serving one add-on.
 */
#include "screens/addon_page/AddonScreenModel.h"

#include "catalogue/addon_images/AddonImage.h"
#include "catalogue/addon_images/SelectAddonImageFileKeysCommand.h"
#include "catalogue/addons/Addon.h"
#include "catalogue/addons/SelectAddonCommand.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/KeepAlive.h"

namespace screens {
namespace {

// The captures are shared pointers held by value, so the DTO and both systems outlive the query
// even when the model's other owners have let go.
catalogue::ReadAction GeneralDataReader(std::shared_ptr<AddonScreenDto> dto,
                                        std::shared_ptr<favorites::FavoriteAddonsSystem> favorites,
                                        std::shared_ptr<favorites::InstalledAddonsSystem> installed, int addonID) {
    return
        [dto = std::move(dto), favorites = std::move(favorites), installed = std::move(installed),
         addonID](catalogue::DataBaseReader& reader) {
            // The page keeps the id it was opened with, also for an add-on the catalogue has no row of.
            dto->AddonId = addonID;
            // Without a row the flags, text ids and versions keep what the DTO held, which on a
            // new model are the defaults.
            if (!reader.NextRow()) return;
            // A null system counts as "no"; the installed one may be null, since the model's
            // constructor defaults it.
            dto->IsFavorite = favorites && favorites->CheckIfAddonFavorite(addonID);
            dto->IsInstalled = installed && installed->IsInstalled(addonID);
            // A text id that cannot be read leaves its label empty; the rest of the page still shows.
            const std::optional<int> name = reader.TryGetInt(0);
            // Columns are read by position: 0 name, 2 description, 3 versions. A change to the
            // query's column order has to be followed here.
            const std::optional<int> description = reader.TryGetInt(2);
            if (!name || !description)
                engine::Log::Warning("The add-on " + std::to_string(addonID) + " has no whole-number " +
                                     (name ? "DescrtiptionLocalizationId" : "AddonNameLocalizationId") +
                                     " in the catalogue; that text stays empty.");
            // Each id falls back on its own: name 12 with an unreadable description gives 12 and
            // 0.
            dto->AddonNameLocalizationId = name.value_or(0);
            dto->AddonDescriptionLocalizationId = description.value_or(0);
            // NULL has to stay nullopt and not become an empty string, because the view hides the
            // versions button on has_value().
            if (!reader.IsNull(3)) dto->Versions = reader.GetText(3);
        };
}

// Appends one key per row, so the vector should start empty; a query with no rows leaves it as it
// was.
catalogue::ReadAction ImageKeysReader(std::shared_ptr<std::vector<std::string>> keys) {
    return [keys = std::move(keys)](catalogue::DataBaseReader& reader) {
        while (reader.NextRow()) keys->push_back(reader.GetText(0));
    };
}

}  // namespace

AddonScreenModel::AddonScreenModel(
    std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> dbCommandExecutorsProvider,
    std::shared_ptr<favorites::FavoriteAddonsSystem> favoriteAddonsSystem,
    std::shared_ptr<favorites::InstalledAddonsSystem> installedAddonsSystem)
    : _dbCommandExecutorsProvider(std::move(dbCommandExecutorsProvider)),
      _favoriteAddonsSystem(std::move(favoriteAddonsSystem)),
      _installedAddonsSystem(std::move(installedAddonsSystem)) {
    // Replaces the field's default for the whole visit: a draw of 49 gives RewardAd, a draw of 50
    // InterAd.
    rewardAdType = engine::Random::Range(0, 100) < 50 ? RewardAdType::RewardAd : RewardAdType::InterAd;
}

const std::shared_ptr<catalogue::DataBaseCommandExecutor>& AddonScreenModel::Executor() const {
    // Asked of the provider for each query, not cached, so a closed catalogue is noticed each
    // time. Inside the coroutines the exception surfaces where their task is awaited.
    const auto& executor = _dbCommandExecutorsProvider->ObjectsListCommandExecutor();
    if (!executor) throw engine::InvalidOperation("The catalogue is not open.");
    return executor;
}

engine::Task<AddonScreenDto> AddonScreenModel::GetAddonData(int addonID, engine::CancellationToken token) {
    // Held in the coroutine's frame, so the model survives the suspensions below.
    auto self = engine::KeepAlive(*this);
    // Has to finish before the writes below: its reader fills the same DTO on the worker thread.
    co_await self->SetGeneralAddonData(addonID, token);
    // From the table read when the catalogue opened: no query of its own.
    if (const auto details = self->_dbCommandExecutorsProvider->AddonDetails().Find(addonID)) {
        // An add-on missing from the table keeps the default type and no size.
        self->_addonScreenDto->Type = details->Type;
        self->_addonScreenDto->FileSize = details->FileSize;
    }
    self->_addonScreenDto->DescriptionImageKeys = co_await self->GetDescriptionImagesKeys(addonID, token);
    if (self->_addonScreenDto->DescriptionImageKeys.empty())
        engine::Log::Warning("The add-on " + std::to_string(addonID) + " has no screenshots.");
    co_return *self->_addonScreenDto;
}

engine::Task<void> AddonScreenModel::SetGeneralAddonData(int addonID, engine::CancellationToken token) {
    auto self = engine::KeepAlive(*this);
    auto command = catalogue::Addon::SelectAddonCommand();
    command->AddonId = addonID;
    // Runs on the worker thread; only the first row counts. Made outside the coroutine: g++ 12
    // mishandles lambdas made inside a co_await expression.
    catalogue::ReadAction read =
        GeneralDataReader(self->_addonScreenDto, self->_favoriteAddonsSystem, self->_installedAddonsSystem, addonID);
    co_await self->Executor()->ExecuteReaderAsync(command, std::move(read));
    // The query itself does not get the token. A cancelled load therefore ends here only after the
    // read is done, and the exception skips the remaining steps of GetAddonData.
    token.ThrowIfCancellationRequested();
}

engine::Task<std::vector<std::string>> AddonScreenModel::GetDescriptionImagesKeys(
    int addonID, engine::CancellationToken token) {
    auto self = engine::KeepAlive(*this);
    auto command = catalogue::AddonImage::SelectAddonImageFileKeysCommand();
    command->AddonId = addonID;
    // Shared with the read action, so the worker thread has a live vector to write to whatever
    // happens to this coroutine.
    auto keys = std::make_shared<std::vector<std::string>>();
    catalogue::ReadAction read = ImageKeysReader(keys);
    co_await self->Executor()->ExecuteReaderAsync(command, std::move(read));
    token.ThrowIfCancellationRequested();
    co_return *keys;
}

// Goes to the favourites system only; the DTO's IsFavorite stays as it was read at load.
void AddonScreenModel::SetAddonIsFavorite(int addonID, bool isFavorite) {
    if (isFavorite)
        _favoriteAddonsSystem->AddToFavorites(addonID);
    else
        _favoriteAddonsSystem->RemoveFromFavorites(addonID);
}

}  // namespace screens
