#pragma once
// A packaged catalogue for widget and screen tests: a temp package folder with "v1/objectsList.db"
// of the app's schema (ru and en texts), files below "v1/" for image keys, a data folder, and a
// provider that has copied and opened the catalogue. Rows are added with plain SQL.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/ICommand.h"
#include "catalogue/addon_categories/CreateAddonCategoryCommand.h"
#include "catalogue/addon_files/CreateAddonFilesCommand.h"
#include "catalogue/addon_images/CreateAddonImageCommand.h"
#include "catalogue/addons/CreateAddonCommand.h"
#include "catalogue/categories/CreateCategoryCommand.h"
#include "catalogue/localizations/CreateLocalizationCommand.h"
#include "catalogue_store/DataBaseCommandExecutorsProvider.h"
#include "engine/core/AppPaths.h"
#include "engine/core/MainLoop.h"
#include "engine/tasks/RunUntilComplete.h"
#include "support/FileFaults.h"

namespace testsupport {

// Creates the catalogue's tables, empty, in the database at the path (the check at start wants them).
inline void CreateCatalogueTables(catalogue::DataBaseCommandExecutor& builder) {
    catalogue::CreateLocalizationCommand localization;
    localization.Locales = {"ru", "en"};
    builder.ExecuteNonQuery(localization);
    builder.ExecuteNonQuery(catalogue::CreateAddonCommand());
    builder.ExecuteNonQuery(catalogue::CreateCategoryCommand());
    builder.ExecuteNonQuery(catalogue::CreateAddonCategoryCommand());
    builder.ExecuteNonQuery(catalogue::CreateAddonFilesCommand());
    builder.ExecuteNonQuery(catalogue::CreateAddonImageCommand());
}
inline void CreateEmptyCatalogue(const std::filesystem::path& path) {
    catalogue::DataBaseCommandExecutor builder(path.string());
    builder.OpenConnection();
    CreateCatalogueTables(builder);
    builder.Dispose();
}

class TestCatalogue {
public:
    struct Sql final : catalogue::ICommand {
        explicit Sql(std::string text) : text(std::move(text)) {}
        std::string Command() const override { return text; }
        std::string text;
    };

    TestCatalogue() {
        engine::AppPaths::SetPackageFolder(folder / "package");
        engine::AppPaths::SetDataFolder(folder / "data");
        std::filesystem::create_directories(folder / "package" / "v1");
        _builder = std::make_unique<catalogue::DataBaseCommandExecutor>(PackagedDatabase().string());
        _builder->OpenConnection();
        CreateCatalogueTables(*_builder);
    }
    ~TestCatalogue() {
        if (provider) provider->Close();
        if (_builder) _builder->Dispose();
        engine::AppPaths::SetPackageFolder({});
        engine::AppPaths::SetDataFolder({});
    }
    TestCatalogue(const TestCatalogue&) = delete;
    TestCatalogue& operator=(const TestCatalogue&) = delete;

    std::filesystem::path PackagedDatabase() const { return folder / "package" / "v1" / "objectsList.db"; }

    void Run(const std::string& sql) { _builder->ExecuteNonQuery(Sql(sql)); }
    // A text row; NULL where a text is "NULL".
    void Text(int id, const std::string& ru, const std::string& en) {
        auto quote = [](const std::string& t) { return t == "NULL" ? t : "'" + t + "'"; };
        Run("INSERT INTO Localization(Id, ruLocalizedString, enLocalizedString) VALUES(" + std::to_string(id) +
            ", " + quote(ru) + ", " + quote(en) + ")");
    }
    // An add-on named by text row nameId, with the preview key (NULL when empty).
    void Addon(int id, int nameId, const std::string& previewKey) {
        Run("INSERT INTO Addon(Id, AddonNameLocalizationId, PreviewImageFileKey, DescrtiptionLocalizationId, "
            "Versions) VALUES(" +
            std::to_string(id) + ", " + std::to_string(nameId) + ", " +
            (previewKey.empty() ? std::string("NULL") : "'" + previewKey + "'") + ", " + std::to_string(nameId) +
            ", '1.20')");
    }
    void Category(int id, int nameId, const std::string& previewKey) {
        Run("INSERT INTO Category(Id, CategoryNameLocalizationId, PreviewImageFileKey) VALUES(" +
            std::to_string(id) + ", " + std::to_string(nameId) + ", " +
            (previewKey.empty() ? std::string("NULL") : "'" + previewKey + "'") + ")");
    }
    void InCategory(int addonId, int categoryId) {
        Run("INSERT INTO AddonCategory(AddonId, CategoryId) VALUES(" + std::to_string(addonId) + ", " +
            std::to_string(categoryId) + ")");
    }
    // A packaged file below "v1/".
    void PackageFile(const std::string& key, const std::string& bytes) {
        WriteFile(folder / "package" / "v1" / key, bytes);
    }

    // Copies and opens the catalogue (after the rows are in) with the loop.
    std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> Open(engine::MainLoop& loop) {
        _builder->Dispose();
        _builder.reset();
        provider = std::make_shared<catalogue::DataBaseCommandExecutorsProvider>();
        auto init = provider->Init();
        engine::RunUntilComplete(loop, init);
        return provider;
    }

    TempFolder folder;
    std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider;

private:
    std::unique_ptr<catalogue::DataBaseCommandExecutor> _builder;
};

}  // namespace testsupport
