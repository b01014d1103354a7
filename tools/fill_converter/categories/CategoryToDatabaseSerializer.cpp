/*
 * Stores a converted category in two awaited steps, the second of which needs the id returned by
 * the first. The converter passed in must already have run its Convert().
 */
#include "tools/fill_converter/categories/CategoryToDatabaseSerializer.h"

#include "catalogue/DataBaseCommandExecutor.h"
#include "catalogue/categories/Category.h"
#include "catalogue/categories/InsertCategoryCommand.h"
#include "tools/fill_converter/LocalizationTableController.h"
#include "tools/fill_converter/categories/CategoryFilesConverter.h"

namespace fill_converter::categories {

CategoryToDatabaseSerializer::CategoryToDatabaseSerializer(
    std::shared_ptr<catalogue::DataBaseCommandExecutor> commandExecutor)
    : _commandExecutor(std::move(commandExecutor)) {}

engine::Task<void> CategoryToDatabaseSerializer::WriteToDatabase(const CategoryFilesConverter& converter) {
    // Held in the coroutine's frame, this keeps the object and its _commandExecutor alive across
    // both suspensions, even if the caller drops its pointer.
    auto self = shared_from_this();
    auto addName = LocalizationTableController::AddLocalization(_commandExecutor, converter.СategoryName);
    // The Category row refers to the name by this id, so the insert cannot be built earlier.
    const int nameId = co_await std::move(addName);

    auto insert = catalogue::Category::InsertCommand();
    insert->Value.Id = converter.CategoryId;
    insert->Value.CategoryNameLocalizationId = nameId;
    insert->Value.PreviewImageFileKey = converter.PreviewImageFileKey();
    auto run = _commandExecutor->ExecuteNonQueryAsync(insert);
    co_await std::move(run);
}

}  // namespace fill_converter::categories
