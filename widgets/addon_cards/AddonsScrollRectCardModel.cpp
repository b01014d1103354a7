/*
 * Reads one add-on's row from the catalogue and joins it with its favourite and installed state
 * and its type into an immutable card record. The row callback builds the record through ReadCard,
 * and the coroutine then sets the type before returning it. Favourite changes go straight to the
 * favourites system, so a record already returned keeps its old flag.
 */
#include "widgets/addon_cards/AddonsScrollRectCardModel.h"

#include "catalogue/addons/SelectAddonCommand.h"
#include "engine/core/Errors.h"

namespace widgets {

AddonsScrollRectCardModel::AddonsScrollRectCardModel(
    std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> dbCommandExecutorsProvider,
    std::shared_ptr<favorites::FavoriteAddonsSystem> favoriteAddonsSystem,
    std::shared_ptr<favorites::InstalledAddonsSystem> installedAddonsSystem)
    : _provider(std::move(dbCommandExecutorsProvider)),
      _favoriteAddonsSystem(std::move(favoriteAddonsSystem)),
      _installedAddonsSystem(std::move(installedAddonsSystem)) {
    // The installed add-ons system may be null: every card then reads as not installed.
    if (!_provider || !_favoriteAddonsSystem)
        throw engine::ArgumentError("An add-on card needs the catalogue and the favourites.");
}

// Expects the reader to stand on a row, with the name id in column 0 and the preview key in column
// 1. A null key becomes an empty string, while a missing name id throws.
std::shared_ptr<const AddonCardDto> AddonsScrollRectCardModel::ReadCard(int addonID, catalogue::DataBaseReader& reader,
                                                                        bool isFavorite, bool isInstalled) {
    const std::optional<int> nameId = reader.TryGetInt(0);
    if (!nameId) throw engine::InvalidCast("its name (AddonNameLocalizationId) is not a whole number");
    std::string previewKey = reader.IsNull(1) ? std::string() : reader.GetText(1);
    return std::make_shared<const AddonCardDto>(addonID, *nameId, std::move(previewKey), isFavorite,
                                                isInstalled);
}

engine::Task<std::shared_ptr<const AddonCardDto>> AddonsScrollRectCardModel::GetAddonCardData(
    int addonID, engine::CancellationToken token) {
    // Local copies keep these objects alive across the await, so nothing after it touches the
    // model's members.
    auto provider = _provider;
    auto favorites = _favoriteAddonsSystem;
    auto installed = _installedAddonsSystem;
    const auto& executor = provider->ObjectsListCommandExecutor();
    if (!executor) throw engine::InvalidOperation("The catalogue is not open.");
    auto command = std::make_shared<catalogue::SelectAddonCommand>();
    command->AddonId = addonID;
    // Shared by the callback, which fills it, and the coroutine, which reads it once the query has
    // ended.
    auto result = std::make_shared<std::shared_ptr<const AddonCardDto>>();
    auto query = executor->ExecuteReaderAsync(command, [result, favorites, installed,
                                                         addonID](catalogue::DataBaseReader& reader) {
        if (!reader.NextRow())
            throw engine::ArgumentError("Нет аддона с таким Id. ID - " + std::to_string(addonID));
        *result = ReadCard(addonID, reader, favorites->CheckIfAddonFavorite(addonID),
                           installed && installed->IsInstalled(addonID));
    });
    // The type comes from the table read when the catalogue opened (read here, on the main thread).
    const catalogue::AddonType type = provider->AddonDetails().TypeOf(addonID);
    co_await std::move(query);
    // The query doesn't get the token, so cancelling lets it finish and only discards its record.
    token.ThrowIfCancellationRequested();
    if (*result && (*result)->Type != type) {
        // The record is const, so a differing type goes into a copy.
        auto typed = std::make_shared<AddonCardDto>(**result);
        typed->Type = type;
        *result = std::move(typed);
    }
    co_return *result;
}

void AddonsScrollRectCardModel::SetAddonIsFavorite(int addonID, bool isFavorite) {
    if (isFavorite)
        _favoriteAddonsSystem->AddToFavorites(addonID);
    else
        _favoriteAddonsSystem->RemoveFromFavorites(addonID);
}

}  // namespace widgets
