/*
 * Drives a whole conversion: locks the output folder, builds the catalogue under a partial name,
 * fills it and renames it into place. Table creation and the two folder converters share one
 * command executor, whose database path is the partial file; the converters also share one
 * progress object. Convert calls the other methods in a fixed order, tables before rows and
 * categories before add-ons. An exception from those steps is stored rather than passed on at
 * once, so that disposal, removal of the partial file and release of the lock come before the
 * caller sees it.
 */
#include "tools/fill_converter/FillConverter.h"

#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <system_error>

#include "catalogue/DataBaseCommandExecutor.h"
#include "catalogue/addon_categories/AddonCategory.h"
#include "catalogue/addon_categories/CreateAddonCategoryCommand.h"
#include "catalogue/addon_files/AddonFile.h"
#include "catalogue/addon_files/CreateAddonFilesCommand.h"
#include "catalogue/addon_images/AddonImage.h"
#include "catalogue/addon_images/CreateAddonImageCommand.h"
#include "catalogue/addon_details/AddonDetails.h"
#include "catalogue/addon_details/CreateAddonDetailsCommand.h"
#include "catalogue/addon_keys/AddonKey.h"
#include "catalogue/addon_keys/CreateAddonKeyCommand.h"
#include "catalogue/addons/Addon.h"
#include "catalogue/addons/CreateAddonCommand.h"
#include "catalogue/categories/Category.h"
#include "catalogue/categories/CreateCategoryCommand.h"
#include "catalogue/general_commands/DropTableCommand.h"
#include "catalogue/general_commands/StringCommand.h"
#include "catalogue/localizations/CreateLocalizationCommand.h"
#include "catalogue/localizations/Localization.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "tools/fill_converter/AvailableLocalizationsGetter.h"
#include "tools/fill_converter/ConversionProgress.h"
#include "tools/fill_converter/addons/AddonsConverter.h"
#include "tools/fill_converter/categories/CategoriesConverter.h"
#include "tools/fill_converter/files/FileOperations.h"
#include "tools/fill_converter/files/FillLinks.h"
#include "engine/core/FolderLock.h"
#include "tools/fill_converter/files/InterruptCleanup.h"
#include "tools/fill_converter/files/TemporaryFolder.h"

namespace fill_converter {
namespace fs = std::filesystem;
using catalogue::FillFileNames;

namespace {

// The catalogue is built under this name beside its final one and renamed when whole.
fs::path PartialDatabase(const fs::path& output) {
    // objectsList.db gives .objectsList.db.part. Being in the same folder as the final file keeps
    // the later rename inside one file system, which rename requires.
    return output / ("." + std::string(FillFileNames::ObjectsListDataBaseFileName) + ".part");
}

// Serves only the progress total. Errors land in the error code instead of being thrown, so a
// missing folder counts as 0 here and does not end the run.
int CountSubFolders(const fs::path& folder) {
    std::error_code error;
    int count = 0;
    // Stepping with increment(error) matters: the ++ of a range-for would throw when reading the
    // folder fails.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_directory(error)) ++count;
    return count;
}

}  // namespace

// Members are initialised in the order the header declares them, so the output path must stay
// declared before the executor, whose database path is built from it. A null progress is replaced
// by a private object, so later code uses it without a check.
FillConverter::FillConverter(fs::path fillFolderPath, fs::path convertedFillFolderPath,
                             std::string availableLocalesFilePath,
                             std::shared_ptr<ConversionProgress> progress)
    // Absolute once here, so that file keys need no look-up of the working folder each.
    : _fillFolderPath(fs::absolute(fillFolderPath)),
      _convertedFillFolderPath(fs::absolute(convertedFillFolderPath)),
      _commandExecutor(std::make_shared<catalogue::DataBaseCommandExecutor>(
          PartialDatabase(_convertedFillFolderPath).string())),
      _availableLocalesFilePath(std::move(availableLocalesFilePath)),
      _progress(progress ? std::move(progress) : std::make_shared<ConversionProgress>()) {}

engine::Task<void> FillConverter::Convert() {
    // Throws std::bad_weak_ptr when no shared_ptr owns the object.
    auto self = shared_from_this();
    TemporaryFolder::RemoveAbandonedRunFolders();
    // Each category folder and each add-on folder is one unit of the total: 4 categories and 30
    // add-ons give 34.
    _progress->SetTotalFolders(
        CountSubFolders(_fillFolderPath / FillFileNames::SourceCategoriesDirectoryName) +
        CountSubFolders(_fillFolderPath / FillFileNames::SourceAddonsDirectoryName));
    const fs::path partial = _commandExecutor->PathToDatabase();
    const fs::path database = _convertedFillFolderPath / FillFileNames::ObjectsListDataBaseFileName;
    // Records that this run has claimed the partial file. If the lock is refused it stays false,
    // and the clean-up below leaves alone a file that belongs to the other run.
    bool registered = false;
    std::exception_ptr failure;
    std::unique_ptr<engine::FolderLock> outputLock;
    try {
        outputLock = LockOutput();
        FillLinks::RefuseLinksOutOf(_fillFolderPath);
        {
            // What a killed run left, or nothing; an interrupted run removes it.
            auto guard = InterruptCleanup::Guard();
            ::unlink(partial.c_str());
            // Registered before the database is opened, so the file is already known when it comes
            // into being. The block ends before the first co_await, so the guard is not held while
            // the coroutine is suspended.
            InterruptCleanup::Register(partial);
            registered = true;
        }
        auto create = CreateDatabase();
        co_await std::move(create);
        auto convert = ConvertFill();
        co_await std::move(convert);
    } catch (...) {
        failure = std::current_exception();
    }
    // Asked before Dispose, so that it tells whether this run got its database open. Disposal
    // comes before the sync and the rename, which work on the file by its path.
    const bool opened = _commandExecutor->IsOpen();
    _commandExecutor->Dispose();
    if (opened && !failure) {
        // Statements ran without syncs (see CreateDatabase): one sync makes the file durable before it
        // takes the final name, so that the name only ever stands for a whole catalogue.
        try {
            FileOperations::SyncFile(partial);
            // POSIX rename replaces an existing catalogue in one step, so a reader opening the
            // name finds either the old file or the new one.
            if (::rename(partial.c_str(), database.c_str()) != 0)
                FileOperations::ThrowError(
                    std::error_code(errno, std::generic_category()),
                    "Не удалось переименовать " + partial.string() + " в " + database.string());
            FileOperations::SyncFile(database);
        } catch (...) {
            // Stored like the earlier failures, so that a failed sync or rename goes through the
            // same clean-up.
            failure = std::current_exception();
        }
    }
    // After a successful rename the partial name no longer exists, so only a failed run unlinks
    // it. The file stays registered until that is done.
    if (registered) {
        auto guard = InterruptCleanup::Guard();
        if (failure) ::unlink(partial.c_str());
        InterruptCleanup::Unregister(partial);
    }
    // The lock goes last: released earlier, another run could create the same partial file just
    // before this one unlinks it. When LockOutput threw, the pointer is null and reset does
    // nothing.
    outputLock.reset();
    if (failure) std::rethrow_exception(failure);
}

// Tells three failures apart: the folder is missing, it cannot be opened for another reason, or it
// opened but the lock is held elsewhere. Held is asked only once the open is known to have worked.
// The caller owns the result and keeps the lock for as long as it lives.
std::unique_ptr<engine::FolderLock> FillConverter::LockOutput() const {
    auto lock = std::make_unique<engine::FolderLock>(_convertedFillFolderPath);
    if (lock->OpenError() == ENOENT)
        throw engine::FileNotFound("Папка результата " + _convertedFillFolderPath.string() + " не найдена");
    if (lock->OpenError() != 0)
        FileOperations::ThrowError(
            std::error_code(lock->OpenError(), std::generic_category()),
            "Не удалось открыть папку результата " + _convertedFillFolderPath.string());
    if (!lock->Held())
        throw engine::InvalidOperation("В папку " + _convertedFillFolderPath.string() +
                                       " уже пишет другой запуск преобразования; дождитесь его конца");
    return lock;
}

engine::Task<void> FillConverter::CreateDatabase() {
    auto self = shared_from_this();
    auto open = _commandExecutor->OpenConnectionAsync();
    co_await std::move(open);

    // The catalogue is built under a name of its own and renamed when whole, so a crash mid-way costs
    // nothing: each statement still commits on its own, but without a sync or a journal file per statement.
    for (const char* pragma :
         {"PRAGMA synchronous=OFF", "PRAGMA journal_mode=MEMORY", "PRAGMA locking_mode=EXCLUSIVE"}) {
        // These settings belong to the connection, so they must follow the opening and come before
        // the first table statement.
        auto run = _commandExecutor->ExecuteNonQueryAsync(std::make_shared<catalogue::StringCommand>(pragma));
        co_await std::move(run);
    }

    // Exactly the reverse of the creation order below, so tables whose rows carry another table's
    // Id go before that table. A new table needs an entry in both lists, in mirrored places.
    for (const char* table :
         {"AddonDetails", "AddonKey", "AddonFile", "AddonImage", "AddonCategory", "Addon", "Category", "Localization"}) {
        auto drop =
            _commandExecutor->ExecuteNonQueryAsync(std::make_shared<catalogue::DropTableCommand>(table));
        co_await std::move(drop);
    }

    // The list is complete before the first command runs, so a bad locale list throws while no
    // table has been created yet.
    std::vector<std::shared_ptr<const catalogue::ICommand>> creates;
    creates.push_back(
        GetCreateLocalizationTableCommand());  // reads the locale list only now, after the drops
    creates.push_back(catalogue::Category::CreateTableCommand());
    creates.push_back(catalogue::Addon::CreateTableCommand());
    creates.push_back(catalogue::AddonCategory::CreateTableCommand());
    creates.push_back(catalogue::AddonImage::CreateTableCommand());
    creates.push_back(catalogue::AddonFile::CreateTableCommand());
    creates.push_back(catalogue::AddonKey::CreateTableCommand());
    creates.push_back(catalogue::AddonDetails::CreateTableCommand());
    for (const auto& create : creates) {
        auto run = _commandExecutor->ExecuteNonQueryAsync(create);
        co_await std::move(run);
    }
}

// The locale list decides the shape of the table: a file holding "EN, ru" gives the Locales en and
// ru, in that order. Errors from reading it pass through to the caller.
std::shared_ptr<catalogue::CreateLocalizationCommand> FillConverter::GetCreateLocalizationTableCommand()
    const {
    auto command = catalogue::Localization::CreateTableCommand();
    command->Locales = AvailableLocalizationsGetter(_availableLocalesFilePath).GetAvailableLocales();
    return command;
}

// Each converter is awaited to its end before the next is made, so a failure among the categories
// means that no add-on is started.
engine::Task<void> FillConverter::ConvertFill() {
    auto self = shared_from_this();
    auto categoryFolders = std::make_shared<categories::CategoriesConverter>(
        _fillFolderPath, _convertedFillFolderPath, _commandExecutor, _progress);
    auto convertCategories = categoryFolders->Convert();
    co_await std::move(convertCategories);

    auto addonFolders = std::make_shared<addons::AddonsConverter>(_fillFolderPath, _convertedFillFolderPath,
                                                                  _commandExecutor, _progress);
    auto convertAddons = addonFolders->Convert();
    co_await std::move(convertAddons);
}

}  // namespace fill_converter
