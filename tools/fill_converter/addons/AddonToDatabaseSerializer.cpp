/*
 * Turns one converted add-on into catalogue rows. The texts and the Addon row are written first,
 * because the remaining rows need the Id that this insert yields. Static builders then make insert
 * commands carrying that Id without touching the database, and Run sends a list of them as one
 * batch. The public AddDataTo methods send a single builder's list by itself. Only the executor is
 * kept between calls, so one object can serve many add-ons in turn.
 */
#include "tools/fill_converter/addons/AddonToDatabaseSerializer.h"

#include "catalogue/DataBaseCommandExecutor.h"
#include "catalogue/addon_categories/AddonCategory.h"
#include "catalogue/addon_categories/InsertAddonsCategoriesCommand.h"
#include "catalogue/addon_files/AddonFile.h"
#include "catalogue/addon_files/InsertAddonFilesCommand.h"
#include "catalogue/addon_images/AddonImage.h"
#include "catalogue/addon_images/InsertAddonImageCommand.h"
#include "catalogue/addon_details/InsertAddonDetailsCommand.h"
#include "catalogue/addon_keys/AddonKey.h"
#include "catalogue/addon_keys/InsertAddonKeyCommand.h"
#include "catalogue/addons/Addon.h"
#include "catalogue/addons/InsertAddonCommand.h"
#include "catalogue/general_commands/LastInsertRowIdCommand.h"
#include "catalogue/general_commands/SeveralCommand.h"
#include "tools/fill_converter/LocalizationTableController.h"
#include "tools/fill_converter/addons/AddonFilesConverter.h"

namespace fill_converter::addons {

// Tasks and commands are named locals before they are awaited: g++ 12 mishandles temporaries with
// destructors inside a co_await expression.

AddonToDatabaseSerializer::AddonToDatabaseSerializer(
    std::shared_ptr<catalogue::DataBaseCommandExecutor> commandExecutor)
    : _commandExecutor(std::move(commandExecutor)) {}

// The key and the details are taken by value, so they live in the coroutine's frame across its
// suspensions; the converter is only referred to.
engine::Task<void> AddonToDatabaseSerializer::WriteToDatabase(const AddonFilesConverter& filesСonverter,
                                                               std::string key,
                                                               catalogue::AddonDetails details) {
    auto self = shared_from_this();
    auto addToAddons = AddToAddonsTable(filesСonverter);
    const int addonId = co_await std::move(addToAddons);
    // Three screenshots and two categories make 3 + 1 + 2 + 2 = 8 statements: images, file,
    // categories, then key and details. The lists are temporaries that last until their loop ends,
    // so their commands can be moved out.
    Commands rows = ImagesCommands(filesСonverter, addonId);
    for (auto& command : FilesCommands(filesСonverter, addonId)) rows.push_back(std::move(command));
    for (auto& command : CategoriesCommands(filesСonverter, addonId)) rows.push_back(std::move(command));
    for (auto& command : KeyCommands(addonId, std::move(key), details)) rows.push_back(std::move(command));
    auto run = Run(std::move(rows));
    co_await std::move(run);
}

// Both texts are inserted before the add-on because its row stores their Ids. If a later insert
// fails, nothing here takes the earlier ones back.
engine::Task<int> AddonToDatabaseSerializer::AddToAddonsTable(const AddonFilesConverter& converter) {
    auto self = shared_from_this();
    auto addName = LocalizationTableController::AddLocalization(_commandExecutor, converter.AddonName);
    const int nameId = co_await std::move(addName);
    auto addDescription =
        LocalizationTableController::AddLocalization(_commandExecutor, converter.Description);
    const int descriptionId = co_await std::move(addDescription);

    auto insert = catalogue::Addon::InsertCommand();
    insert->Value.AddonNameLocalizationId = nameId;
    insert->Value.PreviewImageFileKey = converter.PreviewImageFileKey();
    insert->Value.DescrtiptionLocalizationId = descriptionId;
    insert->Value.Versions = converter.Versions;
    // The insert and the row id query share one execution, so that no other insert can come
    // between them and change the last row id.
    auto insertAndGetId = std::make_shared<catalogue::SeveralCommand>();
    insertAndGetId->Commands = {insert, std::make_shared<catalogue::LastInsertRowIdCommand>()};
    auto run = _commandExecutor->ExecuteScalarAsync(insertAndGetId);
    const catalogue::SqlValue id = co_await std::move(run);
    co_return id.ToInt32();
}

// Not a coroutine itself: the commands are built during the call and handed to the task, so the
// converter is no longer needed once this returns. The two methods below work the same way.
engine::Task<void> AddonToDatabaseSerializer::AddDataToAddonsImagesTable(const AddonFilesConverter& converter,
                                                                         int addonId) {
    return Run(ImagesCommands(converter, addonId));
}

engine::Task<void> AddonToDatabaseSerializer::AddDataToAddonFilesTable(const AddonFilesConverter& converter,
                                                                       int addonId) {
    return Run(FilesCommands(converter, addonId));
}

// For an add-on without categories the task ends without running a statement.
engine::Task<void> AddonToDatabaseSerializer::AddDataToAddonsCategoriesTable(
    const AddonFilesConverter& converter, int addonId) {
    return Run(CategoriesCommands(converter, addonId));
}

// Gives one insert per screenshot, in the order of the file keys, and an empty list when there are
// none.
AddonToDatabaseSerializer::Commands AddonToDatabaseSerializer::ImagesCommands(
    const AddonFilesConverter& converter, int addonId) {
    Commands commands;
    for (const auto& key : converter.ImageFileKeys()) {
        auto insert = catalogue::AddonImage::InsertCommand();
        insert->Value.AddonId = addonId;
        insert->Value.ImageFileKey = key;
        commands.push_back(std::move(insert));
    }
    return commands;
}

// The list holds exactly one command, as an add-on has a single packed file.
AddonToDatabaseSerializer::Commands AddonToDatabaseSerializer::FilesCommands(
    const AddonFilesConverter& converter, int addonId) {
    auto insert = catalogue::AddonFile::InsertCommand();
    insert->Value.AddonId = addonId;
    insert->Value.FileKey = converter.AddonFileKey();
    return {std::move(insert)};
}

AddonToDatabaseSerializer::Commands AddonToDatabaseSerializer::CategoriesCommands(
    const AddonFilesConverter& converter, int addonId) {
    Commands commands;
    // An unset optional must be caught here, since reading through it is undefined. A set but
    // empty list also gives no rows.
    if (!converter.AddonCategories) return commands;
    for (int categoryId : *converter.AddonCategories) {
        auto insert = catalogue::AddonCategory::InsertCommand();
        insert->Value.AddonId = addonId;
        insert->Value.CategoryId = categoryId;
        commands.push_back(std::move(insert));
    }
    return commands;
}

AddonToDatabaseSerializer::Commands AddonToDatabaseSerializer::KeyCommands(int addonId, std::string key,
                                                                       catalogue::AddonDetails details) {
    auto insert = catalogue::AddonKey::InsertCommand();
    insert->Value.AddonId = addonId;
    insert->Value.Key = std::move(key);
    auto insertDetails = catalogue::AddonDetails::InsertCommand();
    insertDetails->Value = details;
    // Must follow the assignment of the whole struct, which would otherwise overwrite the Id with
    // whatever the caller's details held.
    insertDetails->Value.AddonId = addonId;
    return {std::move(insert), std::move(insertDetails)};
}

// The list is a by-value parameter, so the task owns the commands until they move into the batch.
engine::Task<void> AddonToDatabaseSerializer::Run(Commands commands) {
    auto self = shared_from_this();
    // Saves a trip to the executor when there is nothing to insert.
    if (commands.empty()) co_return;
    auto batch = std::make_shared<catalogue::SeveralCommand>(std::move(commands));
    auto run = _commandExecutor->ExecuteNonQueryAsync(batch);
    co_await std::move(run);
}

}  // namespace fill_converter::addons
