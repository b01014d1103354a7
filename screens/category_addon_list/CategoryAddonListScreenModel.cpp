/*
 * Reads the catalogue for the category list. Id lists go through the add-on list's ReadIds, while
 * each card takes a query of its own; GetCategoryCardsData joins the two, reading the ids first
 * and then the cards. The card coroutines are static and take the provider by value, so they do
 * not depend on the model once they are suspended.
 */
#include "screens/category_addon_list/CategoryAddonListScreenModel.h"

#include <optional>

#include "catalogue/addons/SelectAddonsIdCommand.h"
#include "catalogue/categories/SelectCategoriesIdCommand.h"
#include "catalogue/categories/SelectCategoryCommand.h"
#include "engine/core/Errors.h"
#include "screens/addon_list/AddonListScreenModel.h"

namespace screens {

CategoryAddonListScreenModel::CategoryAddonListScreenModel(
    std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider)
    : _provider(std::move(provider)) {
    if (!_provider) throw engine::ArgumentError("The category list needs the catalogue.");
}

// The token is not used: a read that has started is not cancelled through it.
engine::Task<std::vector<int>> CategoryAddonListScreenModel::GetCategoriesID(engine::CancellationToken) {
    return AddonListScreenModel::ReadIds(_provider, std::make_shared<catalogue::SelectCategoriesIdCommand>());
}

engine::Task<std::vector<int>> CategoryAddonListScreenModel::GetAddonsIdFromDB(int categoryID,
                                                                              engine::CancellationToken) {
    auto command = std::make_shared<catalogue::SelectAddonsIdCommand>();
    command->CategoryId = categoryID;
    return AddonListScreenModel::ReadIds(_provider, std::move(command));
}

engine::Task<std::vector<CategoryCardDto>> CategoryAddonListScreenModel::GetCategoryCardsData(
    engine::CancellationToken token) {
    // Copied before the first await, because the model, and _provider with it, may be gone when
    // the coroutine resumes.
    auto provider = _provider;
    auto read = GetCategoriesID(token);
    std::vector<int> ids = co_await std::move(read);
    auto cards = ReadCards(std::move(provider), std::move(ids));
    co_return co_await std::move(cards);
}

engine::Task<std::vector<CategoryCardDto>> CategoryAddonListScreenModel::ReadCards(
    std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider, std::vector<int> ids) {
    std::vector<CategoryCardDto> cards;
    // Each query starts after the one before has ended, so the cards keep the order of the ids: 3,
    // 1, 2 gives cards 3, 1, 2. One id without a row throws out of ReadCard and fails the whole
    // list; no ids give an empty list.
    for (const int id : ids) {
        auto read = ReadCard(provider, id);
        cards.push_back(co_await std::move(read));
    }
    co_return cards;
}

engine::Task<CategoryCardDto> CategoryAddonListScreenModel::GetCategoryCardData(int categoryId) {
    return ReadCard(_provider, categoryId);
}

engine::Task<CategoryCardDto> CategoryAddonListScreenModel::ReadCard(
    std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider, int categoryId) {
    if (!provider->ObjectsListCommandExecutor()) throw engine::InvalidOperation("The catalogue is not open.");
    auto command = std::make_shared<catalogue::SelectCategoryCommand>();
    command->CategoryId = categoryId;
    // Shared by the row callback and this coroutine. It stays empty when the query returns no row,
    // which tells a missing category apart from one whose icon key is empty.
    auto card = std::make_shared<std::optional<CategoryCardDto>>();
    // Only the first row is read: column 0 is the name's localization id, column 1 the icon key.
    // The category id comes from the argument, not from the row.
    auto query = provider->ObjectsListCommandExecutor()->ExecuteReaderAsync(
        command, [card, categoryId](catalogue::DataBaseReader& reader) {
            if (!reader.NextRow()) return;
            // A category without an icon (NULL key) still gets its card.
            card->emplace(categoryId, reader.GetInt(0), reader.IsNull(1) ? std::string() : reader.GetText(1));
        });
    co_await std::move(query);
    if (!*card) throw engine::KeyNotFound("Данных не оказалось");
    co_return std::move(**card);
}

}  // namespace screens
