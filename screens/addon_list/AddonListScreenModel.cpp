/*
 * Reads add-on ids from the catalogue through an asynchronous command, whose reader callback
 * collects them in a list. GetAddonsIdFromDataBase supplies the command for the full list, and
 * ReadIds runs whatever command it is given, taking the id from the first column.
 */
#include "screens/addon_list/AddonListScreenModel.h"

#include "catalogue/addons/SelectAddonsIdCommand.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace screens {

AddonListScreenModel::AddonListScreenModel(
    std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider)
    : _provider(std::move(provider)) {
    if (!_provider) throw engine::ArgumentError("The add-on list needs the catalogue.");
}

// The token is not used: the read runs to its end, so a caller checks for cancellation after the
// wait, as the view-model's Update does.
engine::Task<std::vector<int>> AddonListScreenModel::GetAddonsIdFromDataBase(engine::CancellationToken) {
    return ReadIds(_provider, std::make_shared<catalogue::SelectAddonsIdCommand>());
}

engine::Task<std::vector<int>> AddonListScreenModel::ReadIds(
    std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider,
    std::shared_ptr<const catalogue::ICommand> command) {
    if (!provider->ObjectsListCommandExecutor()) throw engine::InvalidOperation("The catalogue is not open.");
    // Owned by both this coroutine and the reader callback, so the list lives as long as either
    // needs it.
    auto ids = std::make_shared<std::vector<int>>();
    auto query = provider->ObjectsListCommandExecutor()->ExecuteReaderAsync(
        std::move(command), [ids](catalogue::DataBaseReader& reader) {
            // A row whose Id cannot be read is left out; the others still make the list.
            for (int row = 1; reader.NextRow(); ++row) {
                // `row` counts the skipped rows too, so the logged number is the row's place in
                // the result.
                if (const std::optional<int> id = reader.TryGetInt(0))
                    ids->push_back(*id);
                else
                    engine::Log::Warning("Row " + std::to_string(row) +
                                         " of the add-on list has no whole-number Id; it is left out.");
            }
        });
    co_await std::move(query);
    co_return std::move(*ids);
}

}  // namespace screens
