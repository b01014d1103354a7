#pragma once
// The category list reads the categories' cards and the add-on ids of one category.

#include <memory>
#include <vector>

#include "catalogue_store/DataBaseCommandExecutorsProvider.h"
#include "engine/di/Dependencies.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "frame/core/IModel.h"
#include "screens/category_addon_list/CategoryCardDto.h"

namespace screens {

class CategoryAddonListScreenModel final : public frame::IScreenModel {
public:
    using Inject = engine::Dependencies<std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider>>;
    explicit CategoryAddonListScreenModel(std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider);

    engine::Task<std::vector<int>> GetCategoriesID(engine::CancellationToken token);
    // Every category's card, in the catalogue's order; a category without an icon gets no key.
    engine::Task<std::vector<CategoryCardDto>> GetCategoryCardsData(engine::CancellationToken token);
    // KeyNotFound "Данных не оказалось" when the category has no row.
    engine::Task<CategoryCardDto> GetCategoryCardData(int categoryId);
    engine::Task<std::vector<int>> GetAddonsIdFromDB(int categoryID, engine::CancellationToken token);
    void Dispose() override {}

private:
    static engine::Task<std::vector<CategoryCardDto>> ReadCards(
        std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider, std::vector<int> ids);
    static engine::Task<CategoryCardDto> ReadCard(std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider,
                                                  int categoryId);

    std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> _provider;
};

}  // namespace screens
