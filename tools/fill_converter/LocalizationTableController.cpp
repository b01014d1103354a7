/*
 * Stores one localized text by batching its insert with a rowid query and reading the batch's
 * scalar result as the new id.
 */
#include "tools/fill_converter/LocalizationTableController.h"

#include "catalogue/DataBaseCommandExecutor.h"
#include "catalogue/general_commands/LastInsertRowIdCommand.h"
#include "catalogue/general_commands/SeveralCommand.h"
#include "catalogue/localizations/InsertLocalizationCommand.h"
#include "catalogue/localizations/Localization.h"

namespace fill_converter {

// Both parameters are taken by value, so the coroutine frame owns them while the task is
// suspended.
engine::Task<int> LocalizationTableController::AddLocalization(
    std::shared_ptr<catalogue::DataBaseCommandExecutor> commandExecutor, catalogue::LocalizedString value) {
    auto insert = catalogue::Localization::InsertCommand();
    insert->Value.LocalizedString = std::move(value);
    auto insertAndGetId = std::make_shared<catalogue::SeveralCommand>();
    // The rowid query must come second; ahead of the insert it would report an earlier row.
    insertAndGetId->Commands = {insert, std::make_shared<catalogue::LastInsertRowIdCommand>()};
    auto id = commandExecutor->ExecuteScalarAsync(insertAndGetId);
    const catalogue::SqlValue result = co_await std::move(id);
    co_return result.ToInt32();
}

}  // namespace fill_converter
